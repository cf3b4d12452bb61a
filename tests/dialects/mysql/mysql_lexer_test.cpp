// The MySQL deep lexer: where words, labels, numbers and quoted texts end,
// whatever follows them (blanks, line ends, the end of the input).
#include "dialects/mysql/mysql_fixture.h"

namespace zk7test {
namespace {

using MySqlLexer = MySqlFixture;

TEST_F(MySqlLexer, TokensEndWhereTheirTextEnds) {
  struct C {
    const char* text;
    const char* tokens;
  } cases[] = {
      // Words: the blanks after a word are no part of it, and a label's
      // colon is looked for past them (':=' is an assignment).
      {"abc def", "Identifier[abc] Identifier[def]"},
      {"abc   \r\n\t def", "Identifier[abc] Identifier[def]"},
      {"abc\r\ndef\rghi\n", "Identifier[abc] Identifier[def] Identifier[ghi]"},
      {"abc   ", "Identifier[abc]"},
      {"abc", "Identifier[abc]"},
      {"lbl: x", "Label[lbl] ':'[:] Identifier[x]"},
      {"lbl \r\n  : x", "Label[lbl] ':'[:] Identifier[x]"},
      {"v := 1", "Identifier[v] Assign[:=] IntegerLiteral[1]"},
      {"v  :=1", "Identifier[v] Assign[:=] IntegerLiteral[1]"},
      // Numbers and quoted texts before a carriage return and line feed end
      // before both.
      {"12 3.5\r\n0x1F 1e5 2e 7abc", "IntegerLiteral[12] DecimalLiteral[3.5] HexDigitLiteral[0x1F] FloatLiteral[1e5] "
                                     "Identifier[2e] Identifier[7abc]"},
      {"42", "IntegerLiteral[42]"},
      {"42  ", "IntegerLiteral[42]"},
      {"1\n2\r3\r\n'a'\n'b'\r'c'\r\n", "IntegerLiteral[1] IntegerLiteral[2] IntegerLiteral[3] StringLiteral['a'] "
                                       "StringLiteral['b'] StringLiteral['c']"},
      // Quoted texts up to their closing quote; an unclosed one to the end.
      {"'a b'  'c''d' N'x'", "StringLiteral['a b'] StringLiteral['c''d'] StringLiteral[N'x']"},
      {"'a\\'b'\r\n'z'", "StringLiteral['a\\'b'] StringLiteral['z']"},
      {"'open \r\n", "StringLiteral['open]"},
  };
  for (const C& c : cases) EXPECT_EQ(Lex(c.text), c.tokens) << c.text;
}

}  // namespace
}  // namespace zk7test
