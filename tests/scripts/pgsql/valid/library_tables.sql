--
-- Library schema: tables, constraints and temporary work tables
--

CREATE TABLE library.publishers (
    publisher_id integer NOT NULL,
    name varchar(200) NOT NULL,
    country char(2) DEFAULT 'GB',
    founded date,
    CONSTRAINT publishers_pkey PRIMARY KEY (publisher_id),
    CONSTRAINT publishers_name_key UNIQUE (name)
);

CREATE TABLE library.authors (
    author_id serial PRIMARY KEY,
    first_name text NOT NULL,
    last_name text NOT NULL,
    born integer CHECK (born > 1000),
    died integer,
    CONSTRAINT authors_life CHECK (died IS NULL OR died >= born)
);

CREATE TABLE library.books (
    book_id bigserial PRIMARY KEY,
    isbn varchar(17) UNIQUE NOT NULL,
    title text NOT NULL,
    publisher_id integer REFERENCES library.publishers (publisher_id) ON DELETE RESTRICT ON UPDATE CASCADE,
    published date DEFAULT current_date,
    pages integer CONSTRAINT positive_pages CHECK (pages > 0),
    price numeric(8,2) DEFAULT 0.00 NOT NULL,
    summary text NULL
) WITH (fillfactor = 90);

CREATE TABLE library.book_authors (
    book_id bigint NOT NULL,
    author_id integer NOT NULL,
    position smallint DEFAULT 1,
    PRIMARY KEY (book_id, author_id),
    FOREIGN KEY (book_id) REFERENCES library.books (book_id) ON DELETE CASCADE,
    CONSTRAINT book_authors_author_fkey FOREIGN KEY (author_id) REFERENCES library.authors (author_id)
        MATCH FULL ON DELETE NO ACTION DEFERRABLE INITIALLY DEFERRED
);

CREATE TABLE library.members (
    member_id integer PRIMARY KEY USING INDEX TABLESPACE fast_disk,
    email text UNIQUE,
    joined timestamp with time zone DEFAULT now() NOT NULL,
    referrer integer REFERENCES library.members ON DELETE SET NULL
) TABLESPACE library_data;

CREATE TABLE library.loans (
    loan_id bigserial,
    book_id bigint NOT NULL REFERENCES library.books,
    member_id integer NOT NULL REFERENCES library.members (member_id) ON DELETE SET DEFAULT,
    lent_on date NOT NULL DEFAULT current_date,
    due_on date NOT NULL,
    returned_on date,
    CONSTRAINT loans_pkey PRIMARY KEY (loan_id) WITH (fillfactor = 80),
    CONSTRAINT loans_dates CHECK (due_on >= lent_on),
    CONSTRAINT loans_no_overlap EXCLUDE USING gist (book_id WITH =, lent_on WITH &&) WHERE (returned_on IS NULL)
);

CREATE TABLE library.loans_archive (LIKE library.loans INCLUDING DEFAULTS INCLUDING CONSTRAINTS INCLUDING INDEXES);

CREATE TABLE library.loans_2012 () INHERITS (library.loans);

CREATE TABLE library.loans_2013 (
    CHECK (lent_on >= DATE '2013-01-01' AND lent_on < DATE '2014-01-01')
) INHERITS (library.loans);

CREATE TABLE library.audit_trail (
    id serial,
    happened timestamp without time zone DEFAULT now(),
    detail text
) WITHOUT OIDS;

CREATE TABLE library.legacy_codes (code integer, label text) WITH OIDS;

CREATE TABLE library.addresses OF library.address_type (
    street WITH OPTIONS NOT NULL,
    PRIMARY KEY (street)
);

CREATE TEMPORARY TABLE overdue_work (
    loan_id bigint,
    days_late integer
) ON COMMIT DELETE ROWS;

CREATE GLOBAL TEMPORARY TABLE session_notes (note text) ON COMMIT PRESERVE ROWS;

CREATE LOCAL TEMP TABLE tmp_ids (id bigint) ON COMMIT DROP;

CREATE TABLE library.popular_books AS
    SELECT b.book_id, b.title, count(*) AS loans
    FROM library.books b JOIN library.loans l ON l.book_id = b.book_id
GROUP BY b.book_id, b.title;

CREATE TABLE library.empty_copy (book_id, title) AS SELECT book_id, title FROM library.books WITH NO DATA;

CREATE TEMP TABLE recent_loans ON COMMIT DROP AS SELECT * FROM library.loans WHERE lent_on > current_date - 30;

PREPARE late_members AS SELECT member_id FROM library.loans WHERE returned_on IS NULL;

CREATE TABLE library.late_members AS EXECUTE late_members;

CREATE TABLE library.toast_tuned (payload text) WITH (autovacuum_enabled = true, toast.autovacuum_enabled = false);
