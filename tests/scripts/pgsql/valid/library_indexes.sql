--
-- Library indexes
--

CREATE INDEX books_title_idx ON library.books (title);

CREATE UNIQUE INDEX members_email_lower_idx ON library.members (lower(email));

CREATE INDEX CONCURRENTLY loans_open_idx ON library.loans (due_on) WHERE returned_on IS NULL;

CREATE INDEX books_title_pattern_idx ON library.books USING btree (title text_pattern_ops);

CREATE INDEX loans_member_recent_idx ON library.loans (member_id, lent_on DESC NULLS LAST) TABLESPACE fast_disk;

CREATE INDEX audit_trail_happened_idx ON library.audit_trail USING brin (happened) WITH (pages_per_range = 32);

CREATE INDEX books_summary_fts_idx ON library.books USING gin (to_tsvector('english', summary));
