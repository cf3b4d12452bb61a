// Fixture of the DB2 LUW lexer and grammar tests: one chunk of a DB2 LUW
// shell, lexed token by token or deep-parsed, shown as text.
#ifndef ZK7_TESTS_DIALECTS_DB2_UDB_FIXTURE_H
#define ZK7_TESTS_DIALECTS_DB2_UDB_FIXTURE_H

#include <fstream>
#include <string>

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

// Calls fn with every statement of a script of the source tree and returns
// how many there were: a statement ends with the line that ends with ";"
// (the ";" is dropped); blank and comment lines before a statement are
// skipped.
template <typename Fn>
int ForEachScriptStatement(const std::string& script, Fn fn) {
  std::ifstream in(std::string(ZK7_SOURCE_DIR) + "/" + script);
  EXPECT_TRUE(in.good()) << script;
  std::string line, statement;
  int statements = 0;
  while (std::getline(in, line)) {
    if (statement.empty() && (line.empty() || line.compare(0, 2, "--") == 0)) continue;
    statement += (statement.empty() ? "" : "\n") + line;
    if (line.empty() || line.back() != ';') continue;
    statement.pop_back();
    fn(statement);
    statement.clear();
    ++statements;
  }
  EXPECT_TRUE(statement.empty()) << script << ": " << statement;
  return statements;
}

}  // namespace zk7test

#endif
