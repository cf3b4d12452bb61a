// Fixture of the Sybase grammar tests: one chunk of a Sybase shell
// (language 50), lexed token by token or deep-parsed by SybaseParser, shown
// as text.
#ifndef ZK7_TESTS_DIALECTS_TSQL_SYBASE_FIXTURE_H
#define ZK7_TESTS_DIALECTS_TSQL_SYBASE_FIXTURE_H

#include "dialects/dialect_fixture.h"
#include "dialects/tsql/sybase_parser.h"

namespace zk7test {

using SybaseFixture = DialectFixture<ZK7NS::SybaseParser, 50>;

}  // namespace zk7test

#endif
