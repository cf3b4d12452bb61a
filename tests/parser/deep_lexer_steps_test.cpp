// The deep lexers' operator table: the longest operator at a position
// whatever the order of its rows, rows before lone characters, the NOT signs
// that take the rows of '!', and no look past the end of the text; the
// index of the next text after blanks and comments.
#include "parser/deep_lexer_steps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace ZK7NS;

constexpr int kLess = 300, kLessEqual = 301, kNotEqual = 302, kSpaceship = 303, kCat = 304, kCaretKind = 305;

// Rows of one first byte given shortest first: the table still tries the
// longest first.
constexpr deep_lex::OperatorRow kRows[] = {
    {"<", kLess, RPT_LessThan},
    {"<=", kLessEqual, RPT_LessThanOrEqual},
    {"<=>", kSpaceship, RPT_Equality},
    {"!=", kNotEqual, RPT_NotEqual},
    {"||", kCat, RPT_Cat},
    {"^", kCaretKind, RPT_ExponentSign}};
constexpr deep_lex::OperatorTable kTable("(|^;", kRows);
// The same rows with '^' and the 8-bit NOT signs read as '!'.
constexpr deep_lex::OperatorTable kNotSignTable("(|;", kRows, deep_lex::kNotSigns);

TEST(DeepLexerOperatorTable, LongestRowThenLoneCharacter) {
  struct Case {
    const char* text;
    std::uint64_t at;
    const deep_lex::OperatorTable* table;
    int token;  // 0: no operator
    std::uint32_t kind;
    unsigned int len;
  } cases[] = {
      {"a<b", 1, &kTable, kLess, RPT_LessThan, 1},
      {"a<=b", 1, &kTable, kLessEqual, RPT_LessThanOrEqual, 2},
      {"a<=>b", 1, &kTable, kSpaceship, RPT_Equality, 3},
      {"<=", 0, &kTable, kLessEqual, RPT_LessThanOrEqual, 2},  // the three-byte row cut by the end
      {"||", 0, &kTable, kCat, RPT_Cat, 2},
      {"|x", 0, &kTable, '|', RPT_VerticalBar, 1},        // a lone character: its own kind
      {"(", 0, &kTable, '(', RPT_LeftParen, 1},
      {"^", 0, &kTable, kCaretKind, RPT_ExponentSign, 1},  // a row wins over the lone character
      {"!", 0, &kTable, 0, 0, 0},                          // '!' is neither a row alone nor lone
      {"!=", 0, &kTable, kNotEqual, RPT_NotEqual, 2},
      {"^=", 0, &kTable, kCaretKind, RPT_ExponentSign, 1},  // '^' has only its own row here
      {"\xAC=", 0, &kTable, 0, 0, 0},
      {"^=", 0, &kNotSignTable, kNotEqual, RPT_NotEqual, 2},  // the NOT signs take the rows of '!'
      {"\xAC=", 0, &kNotSignTable, kNotEqual, RPT_NotEqual, 2},
      {"\xAA=", 0, &kNotSignTable, kNotEqual, RPT_NotEqual, 2},
      {"^", 0, &kNotSignTable, 0, 0, 0},                   // a lone NOT sign is no operator
      {"\xAC", 0, &kNotSignTable, 0, 0, 0},
      {"x", 0, &kTable, 0, 0, 0},
      {";", 3, &kTable, 0, 0, 0},                          // past the end
  };
  for (const Case& c : cases) {
    const std::string text = c.text;
    ScanView v{text.c_str(), text.size(), 0};
    const deep_lex::OperatorTable::Entry* e = c.table->Match(v, c.at, v.At(c.at));
    if (c.token == 0) {
      EXPECT_EQ(e, nullptr) << c.text;
      continue;
    }
    ASSERT_NE(e, nullptr) << c.text;
    EXPECT_EQ(e->token, c.token) << c.text;
    EXPECT_EQ(e->kind, c.kind) << c.text;
    EXPECT_EQ(e->len, c.len) << c.text;
  }
}

TEST(DeepLexerOperatorTable, SingleByteTokensAnsweredWithoutLookAhead) {
  struct Case {
    unsigned char c;
    int token;  // 0: the byte starts a longer operator or none
  } cases[] = {{'(', '('}, {';', ';'}, {'<', 0}, {'|', 0}, {'^', kCaretKind}, {'x', 0}, {'!', 0}};
  for (const Case& c : cases) {
    if (c.token == 0) {
      EXPECT_EQ(kTable.SingleKind(c.c), 0u) << c.c;
    } else {
      EXPECT_NE(kTable.SingleKind(c.c), 0u) << c.c;
      EXPECT_EQ(kTable.SingleToken(c.c), c.token) << c.c;
    }
  }
}

TEST(DeepLexerOperatorTable, NulByteEndsNoRow) {
  const std::string text("<\0=", 3);
  ScanView v{text.data(), text.size(), 0};
  const deep_lex::OperatorTable::Entry* e = kTable.Match(v, 0, '<');
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->len, 1u);
}

TEST(DeepLexerNextText, BlanksAndCommentsByIndex) {
  struct Case {
    const char* text;
    std::size_t size;  // 0: the text's length
    std::uint64_t from;
    bool nested;
    bool line_feed_only;
    bool nul_ends;
    std::uint64_t next;
  } cases[] = {
      {"  x", 0, 0, true, false, true, 2},
      {"x", 0, 0, true, false, true, 0},
      {"-- a\nx", 0, 0, true, false, true, 5},
      {"-- a\rx", 0, 0, true, false, true, 5},          // either line end ends a dash comment
      {"-- a\rx\ny", 0, 0, true, true, true, 7},      // only a line feed
      {"/* a */x", 0, 0, true, false, true, 7},
      {"/* /* */ */x", 0, 0, true, false, true, 11},    // nested
      {"/* /* */ */x", 0, 0, false, false, true, 9},    // not nested: the first close ends it
      {"/* a", 0, 0, true, false, true, 4},             // unclosed: the end
      {"- -x", 0, 0, true, false, true, 0},             // a lone dash is text
      {"  \0  x", 6, 0, true, false, true, 2},          // a NUL byte ends the text
      {"-- a\0\nx", 7, 0, true, false, true, 4},
      {"/* \0 */x", 8, 0, true, false, true, 3},
      {"-- a\0\nx", 7, 0, true, false, false, 6},       // or only the view's end does
      {"/* \0 */x", 8, 0, true, false, false, 7},
      {"  \0  x", 6, 0, true, false, false, 2},         // a NUL byte outside comments is text
      {"ab  ", 0, 2, true, false, true, 4},             // blanks up to the end
  };
  for (const Case& c : cases) {
    const std::string text(c.text, c.size != 0 ? c.size : std::strlen(c.text));
    ScanView v{text.data(), text.size(), 0};
    const scan_kit::ByteSet& ends = c.line_feed_only ? scan_kit::kLineFeed : scan_kit::kLineEnds;
    EXPECT_EQ(deep_lex::NextText(v, c.from, c.nested, ends, c.nul_ends), c.next) << c.text << " nul_ends " << c.nul_ends;
  }
}

}  // namespace
