// Fixture of the T-SQL grammar tests: one chunk of a T-SQL (or Azure) shell,
// lexed token by token or deep-parsed by TSqlParser, shown as text.
#ifndef ZK7_TESTS_DIALECTS_TSQL_TSQL_FIXTURE_H
#define ZK7_TESTS_DIALECTS_TSQL_TSQL_FIXTURE_H

#include "dialects/dialect_fixture.h"
#include "dialects/tsql/tsql_parser.h"

namespace zk7test {

using TSqlFixture = DialectFixture<ZK7NS::TSqlParser, 20>;
using AzureFixture = DialectFixture<ZK7NS::TSqlParser, 21>;

}  // namespace zk7test

#endif
