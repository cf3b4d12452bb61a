// The catalogue language: what the scanner and the grammar accept, the
// objects they build, and the messages that end a parse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xspecs/xspecs_engine.h"
#include "xspecs/xspecs_parser.h"

namespace ZK7NS {
namespace {

// Feeds small catalogue texts to an engine and compares the verdict, the messages and the built
// objects with what is expected. parse hides what ParseText prints and copies the outcome into a
// Parsed, which the checks read directly or through has_message. The caller owns the engine, so a
// test can go on using the catalogue after the parse; the object test does so, opening a Scope and
// running AfterParse before it looks items up.
struct Parsed {
  bool ok;
  std::vector<std::string> messages;
  std::size_t items;
};

Parsed parse(const char* text, XSpecsEngine& e) {
  // Google Test allows one stdout capture at a time, so this one is closed right after ParseText,
  // before another parse can open the next.
  testing::internal::CaptureStdout();
  bool ok = e.ParseText(text);
  testing::internal::GetCapturedStdout();
  return Parsed{ok, e.Messages(), e.Catalogue().GetCount()};
}

bool has_message(const Parsed& p, const std::string& part) {
  for (const std::string& m : p.messages)
    if (m.find(part) != std::string::npos) return true;
  return false;
}

struct AcceptCase {
  const char* text;
  bool ok;
  const char* message;  // part of a message, or "" for none
};

TEST(XSpecsLanguage, AcceptsAndRefusesAsTheLanguageSays) {
  // Some cases work as pairs: a quoted text with | is refused after A: but accepted after I:, and
  // a >0 group takes 33 but not #1. What follows STOP: is not held to the grammar, so its stray
  // brackets cause no error.
  const AcceptCase cases[] = {
      {"e: X\nA: a\nV: string", true, ""},
      {"E:PARSEINFO\nA: a\nV: string", true, ""},
      {"E: X\nCE: STMT 33\nE: STMT\nA: a\nV: integer", true, ""},
      {"E: X\nCE: Y ....\nCE: Z ...\nE: Y\nA: a\nV: string\nE: Z\nA: a\nV: string", true, ""},
      {"E: X\nCE: Y ..\n", false, "ERROR line 2"},
      {"E: X\nCE: Y #0\n", false, "ERROR"},
      {"E: X\nCE: Y #2\n", false, "ERROR"},
      {"E: X\nCG: >0 33\nCCE: Y\nA: a\nV: string", true, ""},
      {"E: X\nCG: >0 #1\nCCE: Y\n", false, "Cardinality #N not supported with group of type >0"},
      {"M: L\nCE: A ...\nM: L\nCE: B ...\n", false, "Duplicate macro 'L'"},
      {"E: X\nA: a\nV: string\nSTOP:\nthis is ) not ( the language", true, ""},
      {"", false, "ERROR"},
      {"E: X\nA: a \"with | bar\"\nV: string", false, "ERROR"},
      {"E: X\nI: \"with | bar\"\nA: a\nV: string", true, ""},
      {"E: X\nCG: =1, ORA\nCCE: Y\nA: a\nV: string", false, "ERROR"},
  };
  for (const AcceptCase& c : cases) {
    XSpecsEngine e;
    Parsed p = parse(c.text, e);
    EXPECT_EQ(p.ok, c.ok) << c.text;
    // An empty message means the parse must leave no messages at all. Streamed text is evaluated
    // only when a check fails, so messages[0] is not read from an empty list.
    if (*c.message != 0)
      EXPECT_TRUE(has_message(p, c.message)) << c.text << " -> " << (p.messages.empty() ? "" : p.messages[0]);
    else
      EXPECT_TRUE(p.messages.empty()) << c.text << " -> " << p.messages[0];
  }
}

TEST(XSpecsLanguage, ItemsBeforeAFailureStayCatalogued) {
  XSpecsEngine e;
  Parsed p = parse("M: StatementList\nCE: A ...\nE: A\nA: a\nV: string\nM: StatementList\nCE: B ...\n", e);
  EXPECT_FALSE(p.ok);
  EXPECT_TRUE(has_message(p, "Duplicate macro 'StatementList'"));
  // The two are the first StatementList and E: A; the refused second macro is not counted.
  EXPECT_EQ(p.items, 2u);
}

TEST(XSpecsLanguage, TooLongWordIsReportedAndSplit) {
  std::string word(1200, 'w');
  std::string text = "E: X\nA: a\nV: string\nE: " + word + "\nA: b\nV: string";
  XSpecsEngine e;
  Parsed p = parse(text.c_str(), e);
  // The quotes on both sides make the check exact: 999 of the 1200 characters are reported.
  EXPECT_TRUE(has_message(p, "Token too long: '" + std::string(999, 'w') + "'"));
}

TEST(XSpecsLanguage, BuildsTheObjectsOfEachConstruct) {
  XSpecsEngine e;
  Parsed p = parse(
      "T1: \"Top\"\n"
      "e: LITERAL $boolean(type) ORA, TSQL 30-32 blue fluor \"new\"\n"
      "I: \"a note\" ORA\n"
      "A: type #1\n"
      "V: \"boolean\"\n"
      "V: ci \"ASC\"\n"
      "V: q_quoted string 33\n"
      "X: 'a.b.c' expr with_context\n",
      e);
  ASSERT_TRUE(p.ok);
  XSpecsEngine::Scope scope(&e);
  e.AfterParse();
  XSpecsItem* t = e.Catalogue().GetFirst();
  ASSERT_TRUE(t->IsOfClass(XS_TITLE));
  EXPECT_EQ(std::string(static_cast<XSpecsTitle*>(t)->m_title.data()), "Top");
  XSpecsItem* item = e.FindAnyCatalogItem("LITERAL", "boolean");
  ASSERT_NE(item, nullptr);
  XSpecsElement* el = static_cast<XSpecsElement*>(item);
  EXPECT_EQ(el->m_line, 2u);
  ASSERT_NE(el->m_tag, nullptr);
  EXPECT_EQ(std::string(el->m_tag->m_params.at(0).data()), "type");
  EXPECT_EQ(std::string(el->GetLinkName().data()), "LITERAL_boolean");
  ASSERT_NE(el->m_props, nullptr);
  EXPECT_EQ(std::string(el->m_props->m_fluor.data()), "new");
  // The comma separates two properties, ORA and TSQL 30-32. The colour belongs to the second,
  // while the fluor text sits on the set as a whole.
  ASSERT_EQ(el->m_props->m_properties.size(), 2u);
  EXPECT_EQ(el->m_props->m_properties[1]->m_language, 20u);
  EXPECT_EQ(el->m_props->m_properties[1]->m_color, 4u);
  ASSERT_NE(el->m_attrs, nullptr);
  XSpecsAttribute* a = el->m_attrs->m_attributes.at(0);
  // #1 is stored as the code 4, not as the number 1.
  EXPECT_EQ(a->GetCardinality(), 4u);
  // The three V: lines gather under the one A: before them; ci gives kind 2 and q_quoted kind 7.
  ASSERT_EQ(a->m_values->m_values.size(), 3u);
  EXPECT_EQ(a->m_values->m_values[1]->m_kind, 2u);
  EXPECT_EQ(a->m_values->m_values[2]->m_kind, 7u);
  ASSERT_NE(el->m_examples, nullptr);
  XSpecsExample* x = el->m_examples->m_examples.at(0);
  EXPECT_EQ(std::string(x->m_kind.data()), "expr");
  EXPECT_TRUE(x->m_with_context);
  EXPECT_EQ(x->m_line, 8u);
}

TEST(XSpecsLanguage, NiceTokenNames) {
  XSpecsTokenList l;
  const char* cases[][2] = {{"end-of-file", "statement_terminator"}, {"StringLiteral", "string"},
                            {"Identifier", "identifier"},            {"CE_", "CE:"},
                            {"I2_", "I2:"},                          {"'$'", " $ "},
                            {"ORA", "ORA"},                          {"with_context", "WITH_CONTEXT"}};
  for (auto& c : cases) EXPECT_EQ(std::string(l.NiceToken(GLRString(c[0])).data()), c[1]) << c[0];
}

}  // namespace
}  // namespace ZK7NS
