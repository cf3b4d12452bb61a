// The deep lexers' operator table: the longest operator at a position
// whatever the order of its rows, rows before lone characters, the lookup
// byte of a NOT sign, and no look past the end of the text.
#include "parser/deep_lexer_steps.h"

#include <gtest/gtest.h>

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

TEST(DeepLexerOperatorTable, LongestRowThenLoneCharacter) {
  struct Case {
    const char* text;
    std::uint64_t at;
    int first;  // the lookup byte; -1: the byte at the position
    int token;  // 0: no operator
    std::uint32_t kind;
    unsigned int len;
  } cases[] = {
      {"a<b", 1, -1, kLess, RPT_LessThan, 1},
      {"a<=b", 1, -1, kLessEqual, RPT_LessThanOrEqual, 2},
      {"a<=>b", 1, -1, kSpaceship, RPT_Equality, 3},
      {"<=", 0, -1, kLessEqual, RPT_LessThanOrEqual, 2},  // the three-byte row cut by the end
      {"||", 0, -1, kCat, RPT_Cat, 2},
      {"|x", 0, -1, '|', RPT_VerticalBar, 1},        // a lone character: its own kind
      {"(", 0, -1, '(', RPT_LeftParen, 1},
      {"^", 0, -1, kCaretKind, RPT_ExponentSign, 1},  // a row wins over the lone character
      {"!", 0, -1, 0, 0, 0},                          // '!' is neither a row alone nor lone
      {"!=", 0, -1, kNotEqual, RPT_NotEqual, 2},
      {"\xAC=", 0, '!', kNotEqual, RPT_NotEqual, 2},  // an 8-bit NOT sign looked up as '!'
      {"\xAC", 0, '!', 0, 0, 0},
      {"x", 0, -1, 0, 0, 0},
      {";", 3, -1, 0, 0, 0},                          // past the end
  };
  for (const Case& c : cases) {
    const std::string text = c.text;
    ScanView v{text.c_str(), text.size(), 0};
    unsigned char first = static_cast<unsigned char>(c.first < 0 ? v.At(c.at) : c.first);
    const deep_lex::OperatorTable::Entry* e = kTable.Match(v, c.at, first);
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

TEST(DeepLexerOperatorTable, NulByteEndsNoRow) {
  const std::string text("<\0=", 3);
  ScanView v{text.data(), text.size(), 0};
  const deep_lex::OperatorTable::Entry* e = kTable.Match(v, 0, '<');
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->len, 1u);
}

}  // namespace
