// Fixture of the MySQL lexer tests: one chunk of a MySQL shell, lexed token
// by token by MySqlParser, shown as text.
#ifndef ZK7_TESTS_DIALECTS_MYSQL_MYSQL_FIXTURE_H
#define ZK7_TESTS_DIALECTS_MYSQL_MYSQL_FIXTURE_H

#include "dialects/dialect_fixture.h"
#include "dialects/mysql/mysql_parser.h"

namespace zk7test {

using MySqlFixture = DialectFixture<ZK7NS::MySqlParser, 30>;

}  // namespace zk7test

#endif
