// The MySQL deep lexer: where words, labels, numbers and quoted texts end,
// whatever follows them (blanks, line ends, the end of the input), and what
// the "--" warning quotes.
#include <string>

#include "dialects/mysql/mysql_fixture.h"
#include "model/chunklist.h"
#include "model/shell.h"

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

const char kDashDash[] = "'--' without a space is not a comment but an expression with value -(-(...))";

// The "--" warnings of a chunk as line:column@offset[error token], "|"-separated;
// every one must be a lexer warning that starts and ends at one place.
std::string DashDashWarnings(ZK7NS::Chunk* chunk) {
  std::string out;
  for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i) {
    const ZK7NS::Message* m = ap_chunk_MessageAt(chunk, i);
    if (std::string(m->m_text.data()).find(kDashDash) == std::string::npos) continue;
    EXPECT_EQ(m->m_type, ZK7NS::Message::TYPE_SYNTAX);
    EXPECT_EQ(m->GetSeverity(), ZK7NS::Message::SEV_WARNING);
    EXPECT_EQ(m->m_source.data(), std::string("lexer MySQL"));
    EXPECT_EQ(m->m_ending, m->m_start);
    if (!out.empty()) out += "|";
    out += std::to_string(m->m_start.line) + ":" + std::to_string(m->m_start.column) + "@" +
           std::to_string(m->m_start.offset) + "[" + m->m_errortoken.data() + "]";
  }
  return out;
}

// The warning quotes the two dashes where they stand, whatever the token
// before them left in the lexer's value (its length, its leaf node): after
// a long backquoted name the quote once ran past the end of the text.
TEST_F(MySqlLexer, DashDashWarningQuotesTheDashes) {
  const std::string name = "`" + std::string(1100, 'n') + "`";
  struct Row {
    std::string input;
    const char* warnings;
  };
  const Row rows[] = {
      {"SELECT 1--1", "1:9@8[--]"},
      {"--x", "1:1@0[--]"},
      {"SELECT a ---b", "1:10@9[--]"},
      {"SELECT a, 'long text' --b", "1:23@22[--]"},
      {"SELECT " + name + "\n\t--x", "2:2@1111[--]"},
      // A failed statement: the completion accepts it, and the rest of the
      // chunk is read into tokens afterwards.
      {"CREATE INFUNCTION f (IN a" + name + "\n\t--x", "2:2@1129[--]"},
      // Dashes that open a comment, or follow one another, warn nowhere else.
      {"SELECT 1 -- c\n--c\n, 2", ""},
  };
  for (const Row& r : rows) {
    for (bool with_completion : {false, true}) {
      completing = with_completion;
      Parse(r.input);
      EXPECT_EQ(DashDashWarnings(chunk), r.warnings) << r.input.substr(0, 40) << " completion " << with_completion;
    }
  }
}

// The same through the library's own chunk, in a buffer of the text's exact
// size, so that the address sanitizer sees a read past the text: the long
// name is the last token of a failed statement, the dashes a few bytes
// before the end.
TEST(MySqlLexerChunk, DashDashWarningAfterALongNameStaysInTheText) {
  const std::string script = "CREATE INFUNCTION f (IN a`" + std::string(1100, 'n') + "`\n\t--x";
  char* text = new char[script.size() + 1];
  script.copy(text, script.size());
  text[script.size()] = 0;
  ZK7NS::Shell shell(30, false);
  ZK7NS::ChunkList* list = shell.SeparateChunks(0, text, 0);
  ZK7NS::Chunk* chunk = list->GetFirstChunk();
  ASSERT_NE(chunk, nullptr);
  for (bool with_completion : {true, false}) {
    EXPECT_FALSE(chunk->ParseChunk(with_completion));
    EXPECT_EQ(DashDashWarnings(chunk), "2:2@1129[--]") << with_completion;
  }
  list->Delete();
  delete[] text;
}

}  // namespace
}  // namespace zk7test
