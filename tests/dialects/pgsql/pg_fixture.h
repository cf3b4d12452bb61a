// Fixture of the PostgreSQL lexer and grammar tests: one chunk of a
// PostgreSQL shell, lexed token by token or deep-parsed, shown as text.
#ifndef ZK7_TESTS_DIALECTS_PGSQL_PG_FIXTURE_H
#define ZK7_TESTS_DIALECTS_PGSQL_PG_FIXTURE_H

#include "dialects/pgsql/pg_parser.h"
#include "dialects/dialect_fixture.h"

namespace zk7test {

using PgFixture = DialectFixture<ZK7NS::PgSqlParser, 60>;

}  // namespace zk7test

#endif
