// The DB2 LUW splitter's lexer token by token: the numbers whose parts
// blanks may separate, by the rules that set them apart from DB2 for z/OS's
// (any decimal comma takes a fraction, a version may take an exponent).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialects/db2/udb_separator_parser.h"
#include "dialects/dialect_fixture.h"

namespace zk7test {
namespace {

using UdbSepFixture = DialectFixture<ZK7NS::UdbSeparatorParser, 40>;

struct LexCase {
  std::string input, tokens;
};

// Every text ends with the empty terminator the splitter gives its end.
void RunLex(UdbSepFixture& f, const std::vector<LexCase>& cases) {
  for (const LexCase& c : cases) EXPECT_EQ(f.Lex(c.input), c.tokens + " TerminatorToken[]") << c.input;
}

TEST_F(UdbSepFixture, NumbersWithBlanksBetweenParts) {
  RunLex(*this, {
      {"12", "IntegerLiteral[12]"},
      {"1.5", "DecimalLiteral[1.5]"},
      {"1 . 5", "DecimalLiteral[1 . 5]"},
      {"1.2.3", "VersionLiteral[1.2.3]"},
      {"1.2.3e4", "FloatLiteral[1.2.3e4]"},
      {"1..5", "IntegerLiteral[1] DotDot[..] IntegerLiteral[5]"},
      {"1.5 E +3", "FloatLiteral[1.5 E +3]"},
      {"1e", "IntegerLiteral[1] E[e]"},
      {". 5", "DecimalLiteral[. 5]"},
      {". 5 e 2", "FloatLiteral[. 5 e 2]"},
  });
}

TEST_F(UdbSepFixture, NumbersWithDecimalComma) {
  chunk->m_decimal_point_is_comma = true;
  RunLex(*this, {
      {"1,5", "DecimalLiteral[1,5]"},
      {"1 ,5", "DecimalLiteral[1 ,5]"},
      {",5", "DecimalLiteral[,5]"},
      {",5e3", "FloatLiteral[,5e3]"},
      {"1,5.6", "VersionLiteral[1,5.6]"},
  });
  chunk->m_decimal_point_is_comma = false;
}

}  // namespace
}  // namespace zk7test
