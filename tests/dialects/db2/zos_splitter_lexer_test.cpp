// The DB2 for z/OS splitter's lexer token by token: literals, words,
// labels and block keywords, comments, the recognition string, IMS
// commands, the decimal comma and the bounds on words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialects/db2/zos_separator_parser.h"
#include "dialects/dialect_fixture.h"

namespace zk7test {
namespace {

using ZosSepFixture = DialectFixture<ZK7NS::zOSSeparatorParser, 41>;

// The expected side is one string: each token as its kind and, in brackets, its exact source text,
// separated by blanks.
struct LexCase {
  std::string input, tokens;
};

// The input is streamed into the assertion, so a failure names the row that broke.
void RunLex(ZosSepFixture& f, const std::vector<LexCase>& cases) {
  for (const LexCase& c : cases) EXPECT_EQ(f.Lex(c.input), c.tokens) << c.input;
}

TEST_F(ZosSepFixture, LiteralsAndWords) {
  // An exponent needs digits: "1e" falls apart into 1 and the word e, while "1.5 E +3" stays one
  // literal with its blanks kept in the text.
  RunLex(*this, {
      {"x'0AFF'", "HexLiteral[x'0AFF']"},
      {"n'abc'", "StringLiteral[n'abc']"},
      {"'a''b'", "StringLiteral['a''b']"},
      {"1.2.3", "VersionLiteral[1.2.3]"},
      {"1..5", "IntegerLiteral[1] DotDot[..] IntegerLiteral[5]"},
      {"1.5e3", "FloatLiteral[1.5e3]"},
      {"1.5 E +3", "FloatLiteral[1.5 E +3]"},
      // A version takes no exponent (DB2 LUW's does); a fraction after a
      // lone point may stand after blanks, its exponent too.
      {"1.2.3e4", "VersionLiteral[1.2.3] Identifier[e4]"},
      {". 5 e 2", "FloatLiteral[. 5 e 2]"},
      {"1e", "IntegerLiteral[1] Identifier[e]"},
      {"\"MY SCHEMA\".T1", "Identifier[\"MY SCHEMA\"] '.'[.] Identifier[T1]"},
      {"/DISPLAY /dis", "Slash_DISPLAY[/DISPLAY] OtherToken[/d] Identifier[is]"},
      {"SELECT /* c */ 1 -- d", "SELECT[SELECT] IntegerLiteral[1]"},
  });
}

TEST_F(ZosSepFixture, FirstTokenCommentsAndRecognition) {
  // A comment yields a token when it comes first in the input; later ones are dropped. Likewise
  // "-" becomes the recognition character in first place before a command word, but stays a minus
  // in "-5" and "X - Y".
  RunLex(*this, {
      {"/* c */", "Block_Comment[/* c */]"},
      {"-- c\nSELECT", "Dash_Comment[-- c] SELECT[SELECT]"},
      {"-DISPLAY DB", "RecognitionCharacter[-] DISPLAY[DISPLAY] DATABASE[DB]"},
      {"- DIS", "RecognitionCharacter[-] DISPLAY[DIS]"},
      {"-5", "'-'[-] IntegerLiteral[5]"},
      {"X - Y", "Identifier[X] '-'[-] Identifier[Y]"},
  });
}

TEST_F(ZosSepFixture, BlockKeywordsByContext) {
  // A word before ":" is a Label if a block keyword follows: L1 before LOOP is one, X before 1 is
  // not. The kinds ending in 2 mark words that belong to a block in that position; CASE before a
  // comma is a plain name.
  RunLex(*this, {
      {"; L1: BEGIN", "';'[;] Label[L1] ':'[:] BEGIN2[BEGIN]"},
      {"X : 1", "Identifier[X] ':'[:] IntegerLiteral[1]"},
      {"X L1: LOOP SET", "Identifier[X] Label[L1] ':'[:] LOOP2[LOOP] SET[SET]"},
      {"; IF X THEN IF", "';'[;] IF2[IF] Identifier[X] THEN[THEN] IF2[IF]"},
      {"SET X = CASE WHEN", "SET[SET] Identifier[X] OtherToken[=] CASE[CASE] WHEN[WHEN]"},
      {"SELECT CASE, 1", "SELECT[SELECT] Identifier[CASE] OtherToken[,] IntegerLiteral[1]"},
      {"; END", "';'[;] END[END]"},
      {"; BEGIN NOT ATOMIC", "';'[;] BEGIN2[BEGIN] NOT2[NOT] ATOMIC2[ATOMIC]"},
  });
}

TEST_F(ZosSepFixture, DecimalCommaOnlyBetweenDigits) {
  // The lexer reads this setting from the chunk, so it must be in place before the first Lex call.
  chunk->m_decimal_point_is_comma = true;
  RunLex(*this, {
      {"1,5", "DecimalLiteral[1,5]"},
      {"1, 2", "IntegerLiteral[1] OtherToken[,] IntegerLiteral[2]"},
      {"1,x", "IntegerLiteral[1] OtherToken[,] Identifier[x]"},
      {",5", "DecimalLiteral[,5]"},
      {"1 ,5", "IntegerLiteral[1] DecimalLiteral[,5]"},
      {"1,5e3", "FloatLiteral[1,5e3]"},
      {"a.b", "Identifier[a] '.'[.] Identifier[b]"},
  });
  // Put back so that the changed setting does not outlast the rows above.
  chunk->m_decimal_point_is_comma = false;
}

TEST_F(ZosSepFixture, LongWordsAreCut) {
  // 1500 letters pass the limit of 1000 once: the first token takes 1000, the next the other 500,
  // and no letter is lost.
  std::string word(1500, 'A');
  std::string tokens = Lex(word);
  EXPECT_EQ(tokens, "Identifier[" + std::string(1000, 'A') + "] Identifier[" + std::string(500, 'A') + "]");
}

}  // namespace
}  // namespace zk7test
