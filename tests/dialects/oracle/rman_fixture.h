// Fixture of the RMAN lexer and grammar tests: one chunk of an
// RMAN shell, lexed token by token or deep-parsed, shown as text.
#ifndef ZK7_TESTS_DIALECTS_ORACLE_RMAN_FIXTURE_H
#define ZK7_TESTS_DIALECTS_ORACLE_RMAN_FIXTURE_H

#include "dialects/oracle/ora_rman_parser.h"
#include "dialects/dialect_fixture.h"

namespace zk7test {

using RManFixture = DialectFixture<ZK7NS::OraRManParser, 11>;

}  // namespace zk7test

#endif
