--
-- Library privileges: roles, table and routine grants, revokes
--

GRANT SELECT ON library.books, library.authors, library.publishers TO library_reader;

GRANT SELECT, INSERT, UPDATE, DELETE ON TABLE library.loans TO library_clerk;

GRANT SELECT (member_id, email), UPDATE (email) ON library.members TO library_clerk;

GRANT USAGE, SELECT ON SEQUENCE library.loans_loan_id_seq TO library_clerk;

GRANT ALL PRIVILEGES ON ALL TABLES IN SCHEMA library TO library_admin WITH GRANT OPTION;

GRANT USAGE ON ALL SEQUENCES IN SCHEMA library TO library_admin;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA library TO library_admin;

GRANT USAGE ON SCHEMA library TO PUBLIC;

GRANT CREATE ON SCHEMA library TO library_admin;

GRANT CONNECT, TEMPORARY ON DATABASE librarydb TO library_reader, library_clerk;

GRANT CREATE ON TABLESPACE fast_disk TO library_admin;

GRANT USAGE ON LANGUAGE plpgsql TO library_admin;

GRANT USAGE ON FOREIGN DATA WRAPPER postgres_fdw TO library_admin;

GRANT USAGE ON FOREIGN SERVER archive_server TO library_admin;

GRANT EXECUTE ON FUNCTION library.overdue_fee(integer, date), library.refresh_popular() TO library_clerk;

GRANT SELECT ON LARGE OBJECT 1234 TO library_reader;

GRANT TRUNCATE, REFERENCES, TRIGGER ON library.audit_trail TO library_admin;

GRANT library_reader, library_clerk TO alice WITH ADMIN OPTION;

GRANT library_reader TO GROUP night_staff;

REVOKE ALL ON library.members FROM PUBLIC;

REVOKE GRANT OPTION FOR ALL PRIVILEGES ON ALL TABLES IN SCHEMA library FROM library_admin CASCADE;

REVOKE INSERT, UPDATE ON library.loans FROM library_clerk RESTRICT;

REVOKE EXECUTE ON FUNCTION library.overdue_fee(integer, date) FROM PUBLIC;

REVOKE ADMIN OPTION FOR library_clerk FROM alice;

REVOKE library_reader FROM bob, carol;
