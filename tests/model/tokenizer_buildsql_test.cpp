// The line tokenizer and SQL rebuilt from token XML.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shell.h"
#include "model/token.h"
#include "model/tokenizer.h"

using namespace ZK7NS;

namespace {

// Holds its own copy of the text, so a list stays valid after the next TokenizeLine call
// overwrites the Token objects.
struct Tok {
  std::string text;
  unsigned int kind;
  unsigned long col;
};

// Follows the chain until GetNext gives null, so a line without tokens yields an empty vector. The
// text is cut by m_textlen, not by a terminator.
std::vector<Tok> tokens_of(Tokenizer* tk) {
  std::vector<Tok> v;
  for (Token* t = tk->GetFirstToken(); t != nullptr; t = t->GetNext(0))
    v.push_back({std::string(t->m_text, t->m_textlen), t->m_id, t->CharCol()});
  return v;
}

TEST(Tokenizer, SplitsLinesIntoSimpleTokens) {
  Shell shell(10, false);
  Tokenizer* tk = shell.CreateTokenizer();
  // The result is the passed number plus one, for blank and empty lines too: 41 gives 42 below.
  EXPECT_EQ(tk->TokenizeLine("  select a,b FROM t1", 7), 8);
  std::vector<Tok> v = tokens_of(tk);
  ASSERT_EQ(v.size(), 5u);
  // Columns count from 1 and offsets from 0, so two leading blanks put select at column 3, offset
  // 2. The comma takes column 11 without giving a token, hence b at 12.
  const Tok expected[] = {{"select", RPT_SELECT, 3}, {"a", RPT_IDENTIFIER_, 10}, {"b", RPT_IDENTIFIER_, 12},
                          {"FROM", RPT_FROM, 14},    {"t1", RPT_IDENTIFIER_, 19}};
  for (unsigned int i = 0; i < 5; ++i) {
    EXPECT_EQ(v[i].text, expected[i].text);
    EXPECT_EQ(v[i].kind, expected[i].kind);
    EXPECT_EQ(v[i].col, expected[i].col);
  }
  Token* first = tk->GetFirstToken();
  EXPECT_EQ(first->CharOffset(), 2u);
  EXPECT_EQ(first->m_line, 1u);

  // Periods stay inside the number, and the x that touches it ends up in neither token.
  tk->TokenizeLine("12.5.3x y", 0);
  v = tokens_of(tk);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].text, "12.5.3");
  EXPECT_EQ(v[0].kind, RPT_INTEGER_LITERAL);
  EXPECT_EQ(v[1].text, "y");

  tk->TokenizeLine("(a) ;", 0);
  v = tokens_of(tk);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].text, "(a)");
  EXPECT_EQ(v[0].kind, RPT_COMMA);
  EXPECT_EQ(v[1].text, ";");

  EXPECT_EQ(tk->TokenizeLine("   ", 41), 42);
  EXPECT_EQ(tk->GetFirstToken(), nullptr);
  EXPECT_EQ(tk->TokenizeLine("", 1), 2);
  tk->Delete();
}

TEST(Tokenizer, ReusesTokensOfEarlierLines) {
  Tokenizer* tk = new Tokenizer();
  tk->TokenizeLine("a b c d", 0);
  Token* old_first = tk->GetFirstToken();
  // The shorter line overwrites the first token in place, so a Token pointer kept across calls
  // shows the new line's text.
  tk->TokenizeLine("x", 1);
  EXPECT_EQ(tk->GetFirstToken(), old_first);
  EXPECT_EQ(tk->GetTokenCount(), 1u);
  EXPECT_EQ(std::string(old_first->m_text, old_first->m_textlen), "x");
  tk->Delete();
}

struct BuildCase {
  const char* name;
  const char* xml;
  const char* sql;
};

TEST(BuildSqlFromXml, PlacesValuesAtTheirLinesAndColumns) {
  const BuildCase cases[] = {
      {"same line", "<TOKEN line=\"1\" col=\"1\" value=\"SELECT\"/><TOKEN line=\"1\" col=\"8\" value=\"x\"/>",
       "SELECT x"},
      {"later line", "<TOKEN line=\"1\" col=\"1\" value=\"a\"/><TOKEN line=\"3\" col=\"2\" value=\"b\"/>", "a\n\n b"},
      {"overlap", "<TOKEN line=\"1\" col=\"1\" value=\"abc\"/><TOKEN line=\"1\" col=\"2\" value=\"d\"/>", "abc d"},
      {"earlier line", "<TOKEN line=\"2\" col=\"1\" value=\"a\"/><TOKEN line=\"1\" col=\"3\" value=\"b\"/>",
       "\na\n  b"},
      {"comment without line", "<TOKEN line=\"1\" col=\"1\" value=\"a\"/><COMMENT>--c</COMMENT>", "a--c"},
      {"content value", "<TOKEN line=\"1\" col=\"2\">v</TOKEN>", " v"},
      {"attribute wins", "<TOKEN line=\"1\" col=\"1\" value=\"w\">v</TOKEN>", "w"},
      {"entities", "<TOKEN line=\"1\" col=\"1\" value=\"&lt;&amp;\"/>", "<&"},
      {"not a token", "<TOKENS line=\"1\" col=\"1\" value=\"a\"/><TOKEN_LIST value=\"b\"/>", ""},
      {"empty", "", ""},
      {"value with line break", "<TOKEN line=\"1\" col=\"1\">a\r\nb</TOKEN><TOKEN line=\"3\" col=\"2\" value=\"c\"/>",
       "a\n\nbc"},
  };
  for (const BuildCase& c : cases) {
    Shell shell(10, false);
    EXPECT_STREQ(shell.BuildSqlFromXml(c.xml, 0), c.sql) << c.name;
  }
}

TEST(BuildSqlFromXml, Utf8ModeCountsCharacters) {
  // The accented letter is two bytes. Counted in bytes it fills columns 1 and 2, so x follows
  // directly; counted as one character it leaves column 2 to be padded. The 16-bit output pads as
  // well, even from the byte-counting shell.
  const char* xml = "<TOKEN line=\"1\" col=\"1\" value=\"\xc3\xa9\"/><TOKEN line=\"1\" col=\"3\" value=\"x\"/>";
  Shell bytes(10, false);
  EXPECT_STREQ(bytes.BuildSqlFromXml(xml, 0), "\xc3\xa9x");
  Shell chars(10, true);
  EXPECT_STREQ(chars.BuildSqlFromXml(xml, 0), "\xc3\xa9 x");
  const unsigned short* wide = reinterpret_cast<const unsigned short*>(bytes.BuildSqlFromXml(xml, 16));
  EXPECT_EQ(wide[0], 0xe9);
  EXPECT_EQ(wide[1], ' ');
  EXPECT_EQ(wide[2], 'x');
}

TEST(BuildSqlFromXml, HostilePositionsAreCapped) {
  Shell shell(10, false);
  std::string xml;
  for (int i = 0; i < 200; ++i)
    xml += "<TOKEN line=\"1\" col=\"1\" value=\"a\"/><TOKEN line=\"-1\" col=\"4000000000\" value=\"b\"/>";
  const char* out = shell.BuildSqlFromXml(xml.c_str(), 0);
  EXPECT_LE(strlen(out), BUILDSQL_MAX_OUTPUT + 1000);
  EXPECT_EQ(out[0], 'a');
}

}  // namespace
