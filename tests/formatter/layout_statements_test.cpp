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
      {"grant select on t to u;\n",
       "GRANT SELECT ON t TO u;"},
      {"grant select, insert, update on table library.books, library.authors to librarian, assistant with grant option;\n",
       "GRANT SELECT, INSERT, UPDATE\n   ON TABLE library.books, library.authors\n   TO librarian, assistant WITH GRANT OPTION;"},
      {"revoke grant option for all privileges on all tables in schema library from library_admin cascade;\n",
       "REVOKE GRANT OPTION FOR ALL PRIVILEGES\n   ON ALL TABLES IN SCHEMA library\n   FROM library_admin CASCADE;"},
      {"alter default privileges for role library_owner in schema library grant usage, select on sequences to library_app;\n",
       "ALTER DEFAULT PRIVILEGES FOR ROLE library_owner IN SCHEMA library\n   GRANT USAGE, SELECT ON SEQUENCES TO library_app;"},
      {"alter table t add column c int;\n",
       "ALTER TABLE t ADD COLUMN c int;"},
      {"alter table library.books add column isbn varchar(20) not null default '', alter column title set not null, drop constraint books_old_fk;\n",
       "ALTER TABLE library.books\n   ADD COLUMN isbn varchar(20) NOT NULL DEFAULT '',\n   ALTER COLUMN title SET NOT NULL,\n   DROP CONSTRAINT books_old_fk;"},
      {"create unique index concurrently loans_open_idx on library.loans (member_id, due_on) where returned_on is null;\n",
       "CREATE UNIQUE INDEX CONCURRENTLY loans_open_idx\n   ON library.loans(member_id, due_on)\n   WHERE returned_on IS NULL;"},
      {"create trigger branches_touch before update on library.branches for each row when (old.* is distinct from new.*) execute procedure library.touch_updated();\n",
       "CREATE TRIGGER branches_touch\n   BEFORE UPDATE ON library.branches\n   FOR EACH ROW\n   WHEN (old.* IS DISTINCT FROM new.*)\n   EXECUTE PROCEDURE library.touch_updated();"},
      {"create rule branches_protect as on delete to library.branches do instead nothing;\n",
       "CREATE RULE branches_protect AS\n   ON DELETE TO library.branches\n   DO INSTEAD NOTHING;"},
      {"create rule log_price as on update to shop.products do also (insert into shop.price_log values (old.id); notify price_changed);\n",
       "CREATE RULE log_price AS\n   ON UPDATE TO shop.products\n   DO ALSO (\n      INSERT INTO shop.price_log\n      VALUES (old.id);\n\n      NOTIFY price_changed\n   );"},
      {"create sequence s start 1;\n",
       "CREATE SEQUENCE s START 1;"},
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
      {"select 7 % 3, @ -5, 5 !, !! 5, |/ 16, ||/ 27;\n",
       "SELECT 7 % 3, @ -5, 5 !, !! 5, |/ 16, ||/ 27;"},
  };
  expect_layouts(60, cases, sizeof cases / sizeof cases[0]);
}

}  // namespace
