// Fixture of the DB2 LUW lexer and grammar tests: one chunk of a DB2 LUW
// shell, lexed token by token or deep-parsed, shown as text.
#ifndef ZK7_TESTS_DIALECTS_DB2_UDB_FIXTURE_H
#define ZK7_TESTS_DIALECTS_DB2_UDB_FIXTURE_H

#include "dialects/db2/udb_parser.h"
#include "dialects/dialect_fixture.h"

namespace zk7test {

using UdbFixture = DialectFixture<ZK7NS::UdbParser, 40>;

struct UdbLexCase {
  const char* input;
  const char* tokens;
};

inline void RunUdbLex(UdbFixture& f, const std::vector<UdbLexCase>& cases, unsigned int chunk_type = 1) {
  for (const UdbLexCase& c : cases) EXPECT_EQ(f.Lex(c.input, chunk_type), c.tokens) << c.input;
}

}  // namespace zk7test

#endif
