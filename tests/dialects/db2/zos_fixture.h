// Fixture of the DB2 for z/OS lexer and grammar tests: one chunk of a z/OS
// shell, lexed token by token or deep-parsed, shown as text.
#ifndef ZK7_TESTS_DIALECTS_DB2_ZOS_FIXTURE_H
#define ZK7_TESTS_DIALECTS_DB2_ZOS_FIXTURE_H

#include "dialects/db2/zos_parser.h"
#include "dialects/dialect_fixture.h"

namespace zk7test {

using ZosFixture = DialectFixture<ZK7NS::zOSParser, 41>;

}  // namespace zk7test

#endif
