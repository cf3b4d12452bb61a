// A message as a MESSAGE element: its texts and expected tokens are those
// the message's own accessors give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/chunk.h"
#include "model/message.h"
#include "parseinfo/pi_names.h"
#include "parseinfo/pit.h"
#include "parser/expected_tokens.h"
#include "rusk/rk_xml.h"

using namespace ZK7NS;

namespace {

std::string ParseInfoOf(const Message& m) {
  Chunk chunk(nullptr, 8192);
  Pit pit(&chunk, 32, 0);
  m.AddPIT(pit);
  ZK7NSRK::CXmlDoc doc;
  pit.GenerateXML(doc);
  return static_cast<const char*>(doc);
}

// A text element alone, as the same writer writes it.
std::string ElementXml(unsigned int id, const char* text) {
  Chunk chunk(nullptr, 8192);
  Pit pit(&chunk, 32, 0);
  pit.AddTextElement(id, text);
  ZK7NSRK::CXmlDoc doc;
  pit.GenerateXML(doc);
  std::string xml = static_cast<const char*>(doc);
  std::size_t open = xml.find('<', xml.find("?>") == std::string::npos ? 0 : xml.find("?>") + 2);
  return open == std::string::npos ? xml : xml.substr(open);
}

TEST(MessageParseInfo, TextsAndExpectedTokensAsTheAccessorsGiveThem) {
  const std::string long_text(700, 'w');
  const std::string long_with_lines = long_text + "\n{etl}\n" + long_text;
  struct Case {
    const char* one_line;
    const char* text;
    bool with_list;
    // Whether a name in the list has a line feed (the one-line text then
    // differs from the text).
    bool feed_in_list = true;
    // Names long enough for an expected-token text of over 1,024 bytes.
    bool long_names = false;
  } cases[] = {
      {"Expecting: {etl}", "", true},
      {"a {etl} and {etl} again", "first line\n{etl}\nlast {etl}", true},
      {"no place holder", "two\nlines", true},
      {"{etl}", "{etl}{etl}", false},  // no list: the place holder goes
      {"", "", true},
      {long_text.c_str(), long_with_lines.c_str(), true},
      // The text is the one-line text: the same, or its line feeds kept.
      {"Expecting: {etl} or {etl}", "", true, false},
      {"first\nline {etl}", "", true, false},
      {"", "", true, false},
      {"Expecting: {etl}", "Found\n{etl}", true, true, true},
      {"Expecting: {etl}", "", true, false, true},
  };
  // A list keeps the names it is given (grammar constants): they outlive it.
  std::vector<std::string> names;
  std::vector<std::string> long_names;
  for (int i = 0; i < 40; ++i) {
    names.push_back("NAME" + std::to_string(i));
    long_names.push_back("NAME" + std::string(30, 'X') + std::to_string(i));
  }
  for (const Case& c : cases) {
    Message m;
    m.m_severity = Message::SEV_ERROR;
    m.m_onelinetext = c.one_line;
    m.m_text = c.text;
    if (c.with_list) {
      GLRExpectedTokenList* list = new GLRExpectedTokenList;
      list->AddToken("FROM", 1, 0, 1);
      list->AddToken("WHERE", 2, 1, 2);
      if (c.feed_in_list) list->AddToken("line\nfeed", 3, 1, 2);
      const std::vector<std::string>& given = c.long_names ? long_names : names;
      for (int i = 0; i < 40; ++i) list->AddToken(given[static_cast<std::size_t>(i)].c_str(), 10 + i, 2, 2);
      m.SetExpectedTokens(list);
    }
    std::string xml = ParseInfoOf(m);
    std::string one_line = ElementXml(PIE_TEXT_ONELINE, *m.GetMsgOneLine(0));
    std::string text = ElementXml(PIE_TEXT, *m.GetMsg(0));
    EXPECT_NE(xml.find(one_line), std::string::npos) << c.one_line << "\n" << xml;
    EXPECT_NE(xml.find(text), std::string::npos) << c.text << "\n" << xml;
    EXPECT_EQ(xml.find("{etl}"), std::string::npos) << xml;
    if (c.with_list) {
      EXPECT_NE(xml.find(c.long_names ? "<EXPECTED_TOKEN value=\"NAME" + std::string(30, 'X') + "0\" />"
                                      : std::string("<EXPECTED_TOKEN value=\"NAME0\" />")),
                std::string::npos)
          << xml;
      EXPECT_NE(xml.find("<SEPARATOR"), std::string::npos) << xml;
    } else {
      EXPECT_EQ(xml.find("EXPECTED_TOKENS"), std::string::npos) << xml;
    }
  }
}

// The severity attribute is the severity name in lower case.
TEST(MessageParseInfo, SeverityNameInLowerCase) {
  const struct {
    int severity;
    const char* attribute;
  } rows[] = {{Message::SEV_ERROR, "severity=\"error\""}, {Message::SEV_WARNING, "severity=\"warning\""},
              {Message::SEV_INFO, "severity=\"info\""},   {Message::SEV_TEST, "severity=\"test\""},
              {0, "severity=\"\""},                      {7, "severity=\"\""}};
  for (const auto& row : rows) {
    Message m;
    m.m_severity = row.severity;
    m.m_onelinetext = "x";
    const std::string xml = ParseInfoOf(m);
    EXPECT_NE(xml.find(row.attribute), std::string::npos) << row.severity << "\n" << xml;
  }
}

// A tree that no reader meets (made to be written once) writes a message as
// an ordinary tree does: the expected tokens from their list, the location
// numbers (up to the largest an int holds and past it) from integer
// attributes; an ordinary tree keeps the numbers as text attributes.
TEST(MessageParseInfo, TreeWrittenOnceWritesTheMessageAsAnOrdinaryTree) {
  struct Row {
    unsigned int line;
    unsigned long column;
    unsigned long offset;
    bool ending;
    bool with_list;
  };
  const Row rows[] = {
      {1, 1, 0, false, true},
      {26, 15, 981, true, true},
      {2147483647u, 2147483647ul, 2147483648ul, true, false},
      {4294967295u, 99999999999ul, 18446744073709551615ul, true, true},
  };
  for (const Row& row : rows) {
    Message m;
    m.m_severity = Message::SEV_ERROR;
    m.m_onelinetext = "Expecting: {etl}";
    m.m_text = "Found 'x'\nExpecting: {etl}";
    m.m_start = Location(row.line, row.column, row.offset);
    m.m_hasending = row.ending;
    m.m_ending = Location(row.line, row.column + 1, row.offset + 1);
    if (row.with_list) {
      GLRExpectedTokenList* list = new GLRExpectedTokenList;
      list->AddToken("FROM", 1, 0, 1);
      list->AddToken("a<b", 2, 1, 2);
      list->AddToken("WHERE", 3, 1, 2);
      m.SetExpectedTokens(list);
    }
    const std::string ordinary = ParseInfoOf(m);
    Chunk chunk(nullptr, 8192);
    Pit* once = Pit::MakeForXml(&chunk, 32, 0);
    ASSERT_NE(once, nullptr);
    ASSERT_TRUE(once->WrittenOnce());
    m.AddPIT(*once);
    if (row.with_list) {
      // Kept as one list: the expected tokens are no child elements.
      const PiElem* expected = once->GetFirstWithID(PIE_EXPECTED_TOKENS);
      ASSERT_NE(expected, nullptr) << row.line;
      EXPECT_EQ(expected->GetChildElementCount(), 0u) << row.line;
    }
    ZK7NSRK::CXmlDoc doc;
    once->GenerateXML(doc);
    EXPECT_EQ(std::string(static_cast<const char*>(doc)), ordinary) << row.line;
    EXPECT_TRUE(once->Hollow());
    Pit::Release(once);
    Chunk other(nullptr, 8192);
    Pit pit(&other, 32, 0);
    EXPECT_FALSE(pit.WrittenOnce());
    m.AddPIT(pit);
    const PiAttr* line = pit.GetRoot()->GetAttributeByID(PIA_line);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetValueType(), static_cast<unsigned int>(PiAttr::VT_TEXT)) << row.line;
    EXPECT_EQ(std::string(line->GetTextValue(8)), std::to_string(row.line));
  }
}

}  // namespace
