// Layouts of the statements that have templates of their own beyond
// queries, DML and routines: PostgreSQL's DDL and utility statements (GRANT,
// REVOKE, ALTER, CREATE INDEX, TRIGGER, RULE, SEQUENCE, TYPE, DOMAIN, SCHEMA,
// COMMENT ON, COPY), its operators that share a character with a mark
// written against its neighbours, and MySQL's ALTER TABLE, LOAD DATA,
// SELECT ... INTO OUTFILE and routine characteristics. A statement that fits
// stays on one line; one that does not puts each clause on a line of its own.
#include <gtest/gtest.h>

#include <string>

#include "formatter/layout_helpers.h"

namespace {

struct Case {
  const char* sql;
  const char* out;
};

void expect_layouts(unsigned int language, const Case* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    std::string status;
    EXPECT_EQ(format_first_statement(language, cases[i].sql, nullptr, &status), cases[i].out) << cases[i].sql;
    EXPECT_EQ(status, "fully_formatted") << cases[i].sql;
  }
}

TEST(LayoutStatements, PostgreSqlDdlAndUtility) {
  const Case cases[] = {
      // A statement that fits stays on one line; GRANT and REVOKE put ON, TO and FROM
      // on lines of their own.
      {"grant select on t to u;\n",
       "GRANT SELECT ON t TO u;"},
      {"grant select, insert, update on table library.books, library.authors to librarian, assistant with grant option;\n",
       "GRANT SELECT, INSERT, UPDATE\n   ON TABLE library.books, library.authors\n   TO librarian, assistant WITH GRANT OPTION;"},
      {"revoke grant option for all privileges on all tables in schema library from library_admin cascade;\n",
       "REVOKE GRANT OPTION FOR ALL PRIVILEGES\n   ON ALL TABLES IN SCHEMA library\n   FROM library_admin CASCADE;"},
      {"alter default privileges for role library_owner in schema library grant usage, select on sequences to library_app;\n",
       "ALTER DEFAULT PRIVILEGES FOR ROLE library_owner IN SCHEMA library\n   GRANT USAGE, SELECT ON SEQUENCES TO library_app;"},
      // One ALTER TABLE alteration per line.
      {"alter table t add column c int;\n",
       "ALTER TABLE t ADD COLUMN c int;"},
      {"alter table library.books add column isbn varchar(20) not null default '', alter column title set not null, drop constraint books_old_fk;\n",
       "ALTER TABLE library.books\n   ADD COLUMN isbn varchar(20) NOT NULL DEFAULT '',\n   ALTER COLUMN title SET NOT NULL,\n   DROP CONSTRAINT books_old_fk;"},
      // CREATE INDEX, TRIGGER and RULE: a clause per line.
      {"create unique index concurrently loans_open_idx on library.loans (member_id, due_on) where returned_on is null;\n",
       "CREATE UNIQUE INDEX CONCURRENTLY loans_open_idx\n   ON library.loans (member_id, due_on)\n   WHERE returned_on IS NULL;"},
      {"create trigger branches_touch before update on library.branches for each row when (old.* is distinct from new.*) execute procedure library.touch_updated();\n",
       "CREATE TRIGGER branches_touch\n   BEFORE UPDATE ON library.branches\n   FOR EACH ROW\n   WHEN (old.* IS DISTINCT FROM new.*)\n   EXECUTE PROCEDURE library.touch_updated();"},
      {"create rule branches_protect as on delete to library.branches do instead nothing;\n",
       "CREATE RULE branches_protect AS\n   ON DELETE TO library.branches\n   DO INSTEAD NOTHING;"},
      {"create rule log_price as on update to shop.products do also (insert into shop.price_log values (old.id); notify price_changed);\n",
       "CREATE RULE log_price AS\n   ON UPDATE TO shop.products\n   DO ALSO (\n      INSERT INTO shop.price_log\n      VALUES (old.id);\n\n      NOTIFY price_changed\n   );"},
      // Sequence options, COMMENT ON, COPY, composite types, domains, schemas.
      {"create sequence s start 1;\n",
       "CREATE SEQUENCE s START 1;"},
      {"create sequence library.invoice_seq start with 1000 increment by 1 no minvalue no maxvalue cache 20;\n",
       "CREATE SEQUENCE library.invoice_seq\n   START WITH 1000\n   INCREMENT BY 1\n   NO MINVALUE\n   NO MAXVALUE\n   CACHE 20;"},
      {"alter sequence library.fine_seq increment by 5 maxvalue 9999999 no cycle owned by library.fines.id;\n",
       "ALTER SEQUENCE library.fine_seq\n   INCREMENT BY 5\n   MAXVALUE 9999999\n   NO CYCLE\n   OWNED BY library.fines.id;"},
      {"comment on constraint fk_orders_customer on orders is 'Every order has a customer';\n",
       "COMMENT ON CONSTRAINT fk_orders_customer ON orders\n   IS 'Every order has a customer';"},
      {"copy orders from '/var/lib/shop/orders.csv' with csv header quote as '\"' force not null customer_id;\n",
       "COPY orders\n   FROM '/var/lib/shop/orders.csv' WITH CSV HEADER QUOTE AS '\"' FORCE NOT\n   NULL customer_id;"},
      {"create type library.address as (street text, city varchar(80), postcode char(8));\n",
       "CREATE TYPE library.address AS\n(\n   street     text,\n   city       varchar(80),\n   postcode   char(8)\n);"},
      {"create domain library.email as varchar(254) constraint email_has_at check (value like '%@%');\n",
       "CREATE DOMAIN library.email AS varchar(254)\n   CONSTRAINT email_has_at CHECK (value LIKE '%@%');"},
      {"create schema staging create table import_batches (id integer primary key) create view v as select 1;\n",
       "CREATE SCHEMA staging\n   CREATE TABLE import_batches\n   (\n      id integer PRIMARY KEY\n   )\n   CREATE VIEW v AS\n   SELECT 1;"},
      // VACUUM and ANALYZE: after options, the tables on the next line when they do not fit.
      {"vacuum full freeze verbose analyze library.books;\n",
       "VACUUM FULL FREEZE VERBOSE ANALYZE library.books;"},
      {"vacuum (verbose, analyze) library.loans (member_id, due_on, returned_on, branch_id, lent_on);\n",
       "VACUUM (VERBOSE, ANALYZE)\n   library.loans (member_id, due_on, returned_on, branch_id, lent_on);"},
      {"analyze library.loans (member_id, due_on, returned_on, branch_id, lent_on, fine_total);\n",
       "ANALYZE library.loans (member_id,\n                       due_on,\n                       returned_on,\n                       branch_id,\n                       lent_on,\n                       fine_total);"},
      // Definition lists of base types, aggregates and operators line up after
      // "("; role options one per line; a prepared statement starts on the next line.
      {"create type library.shelf_mark (input = shelf_in, output = shelf_out, internallength = variable, storage = extended);\n",
       "CREATE TYPE library.shelf_mark(INPUT = shelf_in,\n                               OUTPUT = shelf_out,\n                               INTERNALLENGTH = VARIABLE,\n                               STORAGE = EXTENDED);"},
      {"create aggregate library.first_loan(basetype = date, sfunc = library.first_date, stype = date, sortop = <);\n",
       "CREATE AGGREGATE library.first_loan(BASETYPE = date,\n                                    SFUNC = library.first_date,\n                                    STYPE = date,\n                                    SORTOP = <);"},
      {"create role library_app login encrypted password 'md5a3556571e93b0d20722ba62be61e8c2d' connection limit 50;\n",
       "CREATE ROLE library_app\n   LOGIN\n   ENCRYPTED PASSWORD 'md5a3556571e93b0d20722ba62be61e8c2d'\n   CONNECTION LIMIT 50;"},
      {"prepare find_product(integer) as select * from products where id = $1;\n",
       "PREPARE find_product(integer) AS\n   SELECT *\n     FROM products\n    WHERE id = $1;"},
      // Databases, languages, casts, conversions, operator classes and families,
      // text-search configurations: a clause per line.
      {"create database library with owner = library_owner template template0 encoding 'UTF8' lc_collate 'C' connection limit 200;\n",
       "CREATE DATABASE library WITH\n   OWNER = library_owner\n   TEMPLATE template0\n   ENCODING 'UTF8'\n   LC_COLLATE 'C'\n   CONNECTION LIMIT 200;"},
      {"create trusted procedural language plperl handler plperl_call_handler validator plperl_validator;\n",
       "CREATE TRUSTED PROCEDURAL LANGUAGE plperl\n   HANDLER plperl_call_handler VALIDATOR plperl_validator;"},
      {"create cast (library.isbn13 as text) with function library.isbn13_text(library.isbn13) as implicit;\n",
       "CREATE CAST (library.isbn13 AS text)\n   WITH FUNCTION library.isbn13_text(library.isbn13)\n   AS IMPLICIT;"},
      {"create default conversion library.latin1_to_utf8 for 'LATIN1' to 'UTF8' from iso8859_1_to_utf8;\n",
       "CREATE DEFAULT CONVERSION library.latin1_to_utf8\n   FOR 'LATIN1' TO 'UTF8'\n   FROM iso8859_1_to_utf8;"},
      {"create operator class library.isbn13_ops default for type library.isbn13 using btree family library.isbn13_ops as operator 1 <, operator 3 = (library.isbn13, library.isbn13), function 1 library.isbn13_cmp(library.isbn13, library.isbn13);\n",
       "CREATE OPERATOR CLASS library.isbn13_ops\n   DEFAULT FOR TYPE library.isbn13 USING btree FAMILY library.isbn13_ops AS\n   OPERATOR 1 <,\n   OPERATOR 3 =(library.isbn13, library.isbn13),\n   FUNCTION 1 library.isbn13_cmp(library.isbn13, library.isbn13);"},
      {"alter operator family library.isbn13_ops using btree drop operator 2 (library.isbn13, library.isbn13);\n",
       "ALTER OPERATOR FAMILY library.isbn13_ops USING btree\n   DROP OPERATOR 2 (library.isbn13, library.isbn13);"},
      {"alter text search configuration library.books_english alter mapping for asciiword, word with english_stem_nostop, simple;\n",
       "ALTER TEXT SEARCH CONFIGURATION library.books_english\n   ALTER MAPPING FOR asciiword, word WITH english_stem_nostop, simple;"},
      // Text-search objects: the name with its definitions on the next line.
      {"create text search dictionary library.english_stem_nostop (template = snowball, language = english);\n",
       "CREATE TEXT SEARCH DICTIONARY\n   library.english_stem_nostop(template = snowball, language = english);"},
      {"create text search template library.simple_template (init = dsimple_init, lexize = dsimple_lexize);\n",
       "CREATE TEXT SEARCH TEMPLATE\n   library.simple_template(INIT = dsimple_init, LEXIZE = dsimple_lexize);"},
      // Operators that are also marks: blanks kept (no "@-5", "x%2").
      {"select 7 % 3, @ -5, 5 !, !! 5, |/ 16, ||/ 27;\n",
       "SELECT 7 % 3, @ -5, 5 !, !! 5, |/ 16, ||/ 27;"},
      // A run of operator characters is one operator name: written together, it
      // stays together (a sign after "=" is apart in any case).
      {"create operator library.=== (procedure = library.isbn13_eq, commutator = ===, negator = operator(library.!==));\n",
       "CREATE OPERATOR library.===(PROCEDURE = library.isbn13_eq,\n                            COMMUTATOR = ===,\n                            NEGATOR = OPERATOR(library.!==));"},
      {"select a=-1, c @ -3, @x, x%2 from t where y @> z;\n",
       "SELECT a = -1, c @ -3, @x, x%2\n  FROM t\n WHERE y @> z;"},
  };
  expect_layouts(60, cases, sizeof cases / sizeof cases[0]);
}

// A composite type's attribute list follows the CREATE TYPE list options:
// stacked between parentheses on lines of their own by default, stacked on
// overflow or wrapped after "(" when asked.
TEST(LayoutStatements, PostgreSqlCompositeTypesFollowTheCreateTypeListOptions) {
  const char* sql = "create type library.address as (street text, city varchar(80), postcode char(8));\n";
  const struct {
    const char* options;
    const char* out;
  } cases[] = {
      {nullptr, "CREATE TYPE library.address AS\n(\n   street     text,\n   city       varchar(80),\n"
                "   postcode   char(8)\n);"},
      {"CreateTypeArrangement=SO\nCreateTypeListParens=0\n",
       "CREATE TYPE library.address AS (street text,\n                                city varchar(80),\n"
       "                                postcode char(8));"},
      {"CreateTypeArrangement=W\nCreateTypeListParens=0\n",
       "CREATE TYPE library.address AS (street text, city varchar(80),\n                                postcode char(8));"},
  };
  for (const auto& c : cases) {
    std::string status;
    EXPECT_EQ(format_first_statement(60, sql, c.options, &status), c.out) << (c.options ? c.options : "");
    EXPECT_EQ(status, "fully_formatted");
  }
}

// GRANT, REVOKE, COMMENT ON, ALTER INDEX and ALTER VIEW share their layouts
// with Oracle; a privilege list fills its lines, each privilege kept whole.
TEST(LayoutStatements, OracleGrantCommentOnAndAlterIndex) {
  const Case cases[] = {
      {"grant create session, create table, create view, create sequence, create synonym, create materialized view to app_owner;\n",
       "GRANT CREATE SESSION, CREATE TABLE, CREATE VIEW, CREATE SEQUENCE,\n   CREATE SYNONYM, CREATE MATERIALIZED VIEW\n   TO app_owner;"},
      {"revoke select on hr.employees from app_reader;\n",
       "REVOKE SELECT ON hr.employees FROM app_reader;"},
      {"comment on table customers is 'Customers of all channels, one row per legal person';\n",
       "COMMENT ON TABLE customers\n   IS 'Customers of all channels, one row per legal person';"},
      {"alter index orders_cust_ix rebuild partition p_2019 tablespace sales_idx online parallel 4;\n",
       "ALTER INDEX orders_cust_ix\n   REBUILD PARTITION p_2019 TABLESPACE sales_idx ONLINE PARALLEL 4;"},
  };
  expect_layouts(10, cases, sizeof cases / sizeof cases[0]);
}

// With leading commas a broken alteration or definition list breaks
// before its commas.
TEST(LayoutStatements, LeadingCommasInStatementLists) {
  const struct {
    unsigned int language;
    const char* sql;
    const char* out;
  } cases[] = {
      {60,
       "alter table library.books add column isbn varchar(20) not null default '', alter column title set not "
       "null, drop constraint books_old_fk;\n",
       "ALTER TABLE library.books\n   ADD COLUMN isbn varchar(20) NOT NULL DEFAULT ''\n   , ALTER COLUMN title SET "
       "NOT NULL\n   , DROP CONSTRAINT books_old_fk;"},
      {60, "create operator library.=== (procedure = library.isbn13_eq, commutator = ===, negator = operator(library.!==));\n",
       "CREATE OPERATOR library.===(PROCEDURE = library.isbn13_eq\n                            , COMMUTATOR = ===\n"
       "                            , NEGATOR = OPERATOR(library.!==));"},
      {30,
       "alter table account add column region char(2) not null default 'EU' after name, add index idx_account_region "
       "(region), engine = InnoDB;\n",
       "ALTER TABLE account\n   ADD COLUMN region char(2) NOT NULL DEFAULT 'EU' AFTER name\n   , ADD INDEX "
       "idx_account_region(region)\n   , ENGINE = InnoDB;"},
  };
  for (const auto& c : cases) {
    std::string status;
    EXPECT_EQ(format_first_statement(c.language, c.sql, "CommaStyle=2\n", &status), c.out) << c.sql;
    EXPECT_EQ(status, "fully_formatted") << c.sql;
  }
}

TEST(LayoutStatements, MySqlAlterLoadOutfileAndRoutineCharacteristics) {
  const Case cases[] = {
      // One ALTER TABLE alteration per line when the statement is broken.
      {"alter table t add column c int;\n",
       "ALTER TABLE t ADD COLUMN c int;"},
      {"alter table account add column region char(2) not null default 'EU' after name, add index idx_account_region (region), drop index idx_account_name, engine = InnoDB;\n",
       "ALTER TABLE account\n   ADD COLUMN region char(2) NOT NULL DEFAULT 'EU' AFTER name,\n   ADD INDEX idx_account_region(region),\n   DROP INDEX idx_account_name,\n   ENGINE = InnoDB;"},
      {"alter table visits drop primary key, add primary key (id, visited);\n",
       "ALTER TABLE visits DROP PRIMARY KEY, ADD PRIMARY KEY (id, visited);"},
      // GRANT and REVOKE as in PostgreSQL.
      {"grant all privileges on logs.* to 'admin'@'localhost' identified by 'pw' with grant option;\n",
       "GRANT ALL PRIVILEGES\n   ON logs.*\n   TO 'admin'@'localhost' IDENTIFIED BY 'pw' WITH GRANT OPTION;"},
      {"revoke delete on shop.* from 'app'@'%';\n",
       "REVOKE DELETE ON shop.* FROM 'app'@'%';"},
      // LOAD DATA: a clause per line, its FIELDS and LINES options together.
      {"load data infile '/tmp/a.csv' into table a;\n",
       "LOAD DATA INFILE '/tmp/a.csv' INTO TABLE a;"},
      {"load data local infile '/tmp/customers.csv' replace into table customer fields terminated by ',' optionally enclosed by '\"' lines starting by '>' terminated by '\\n' ignore 1 lines (email, name, @created) set created = str_to_date(@created, '%Y-%m-%d');\n",
       "LOAD DATA LOCAL INFILE '/tmp/customers.csv'\n   REPLACE INTO TABLE customer\n   FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"'\n   LINES STARTING BY '>' TERMINATED BY '\\n'\n   IGNORE 1 LINES\n   (email, name, @created)\n   SET created = str_to_date(@created, '%Y-%m-%d');"},
      // INTO OUTFILE/DUMPFILE in the keyword column, its options under the file name.
      {"select id, name into outfile '/tmp/customers.csv' fields terminated by ',' optionally enclosed by '\"' lines terminated by '\\n' from customer;\n",
       "SELECT id, name\n  INTO OUTFILE '/tmp/customers.csv'\n               FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"'\n               LINES TERMINATED BY '\\n'\n  FROM customer;"},
      {"select id into outfile '/tmp/ids.txt' from t;\n",
       "SELECT id\n  INTO OUTFILE '/tmp/ids.txt'\n  FROM t;"},
      {"select doc from docs where id = 1 into dumpfile '/tmp/doc.bin';\n",
       "SELECT doc\n  FROM docs\n WHERE id = 1\n  INTO DUMPFILE '/tmp/doc.bin';"},
      // Routine characteristics: one per line once there are several or the head is broken.
      {"create function twice(x int) returns int deterministic return x * 2;\n",
       "CREATE FUNCTION twice(x int) RETURNS int DETERMINISTIC\nRETURN x * 2;"},
      {"create function fn_tier(p_revenue decimal(15,2)) returns char(1) deterministic no sql begin return 'A'; end;\n",
       "CREATE FUNCTION fn_tier(p_revenue decimal(15, 2))\n   RETURNS char(1)\n   DETERMINISTIC\n   NO SQL\nBEGIN\n   RETURN 'A';\nEND;"},
      {"create procedure p() language sql not deterministic contains sql sql security invoker comment 'nightly clean-up' begin end;\n",
       "CREATE PROCEDURE p()\n   LANGUAGE SQL\n   NOT DETERMINISTIC\n   CONTAINS SQL\n   SQL SECURITY INVOKER\n   COMMENT 'nightly clean-up'\nBEGIN END;"},
      {"alter procedure cleanup comment 'nightly clean-up of the event log and its archive' sql security invoker;\n",
       "ALTER PROCEDURE cleanup\n   COMMENT 'nightly clean-up of the event log and its archive'\n   SQL SECURITY INVOKER;"},
      // The remainder keeps its blanks.
      {"select 7 % 3, x % 2 from t;\n",
       "SELECT 7 % 3, x % 2\n  FROM t;"},
  };
  expect_layouts(30, cases, sizeof cases / sizeof cases[0]);
}

}  // namespace
