// The DB2 LUW splitter's lexer token by token: the numbers whose parts
// blanks may separate, by the rules that set them apart from DB2 for z/OS's
// (any decimal comma takes a fraction, a version may take an exponent).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialects/db2/udb_separator_parser.h"
#include "dialects/dialect_fixture.h"

namespace ZK7NS {

// keyword_token run directly on the fixture's text: its terminal for token
// after context, the text after the keyword at next, and the context it
// leaves in *left.
struct UdbSeparatorKeywordProbe {
  static bool HasRule(int token) { return UdbSeparatorParser::has_keyword_rule(token); }
  static int Run(UdbSeparatorParser& p, int context, int token, const char* next, int* left) {
    p.m_keyword_context = context;
    const int out = p.keyword_token(token, next);
    *left = p.m_keyword_context;
    return out;
  }
};

}  // namespace ZK7NS

namespace zk7test {
namespace {

using UdbSepFixture = DialectFixture<ZK7NS::UdbSeparatorParser, 40>;

// A keyword outside has_keyword_rule's list never reaches keyword_token: a
// case for it there would never run. Every such token, after every context
// (the contexts are tokens) and before the texts the cases look at, keeps
// its terminal and leaves no context.
TEST_F(UdbSepFixture, KeywordRulesHaveNoCaseOutsideTheirList) {
  using Probe = ZK7NS::UdbSeparatorKeywordProbe;
  const std::vector<std::string> nexts = {"", ";", "(", ",", "x", "\"x\"", "c", "LOCATOR", "JAVA", "NAME",
                                          "LIBRARY", "EACH", "REPEAT"};
  for (const std::string& next : nexts) {
    Reset("x " + next, 1);
    p.Init();
    p.Getc();
    const char* at = text.c_str() + 2;
    for (int token = 0; token <= static_cast<int>(ZK7NS::UdbSeparatorParser::yymaxtoken); ++token) {
      if (Probe::HasRule(token)) continue;
      for (int context = 0; context <= static_cast<int>(ZK7NS::UdbSeparatorParser::yymaxtoken); ++context) {
        int left = -1;
        const int out = Probe::Run(p, context, token, at, &left);
        if (out != token || left != 0) {
          ADD_FAILURE() << "token " << token << " context " << context << " next \"" << next << "\": " << out
                        << ", context " << left;
        }
      }
    }
  }
}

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
