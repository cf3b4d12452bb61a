// Fixture of the Netezza lexer and grammar tests: one chunk of a
// Netezza shell, lexed token by token or deep-parsed, shown as text.
#ifndef ZK7_TESTS_DIALECTS_NETEZZA_NZ_FIXTURE_H
#define ZK7_TESTS_DIALECTS_NETEZZA_NZ_FIXTURE_H

#include "dialects/netezza/netezza_parser.h"
#include "dialects/dialect_fixture.h"

namespace zk7test {

using NzFixture = DialectFixture<ZK7NS::NetezzaParser, 70>;

}  // namespace zk7test

#endif
