// Messages and the message table: texts with expected tokens, widths,
// comparison, locations, and translation files with their guards.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "model/message.h"
#include "rusk/rk_list.h"
#include "rusk/rk_xml.h"

namespace zk7test {

using namespace ZK7NS;
using ZK7NSRK::DLList;

// Copies by length, so a NUL byte inside a text survives into the comparison.
static std::string S(const String& s) { return std::string(s.data(), s.length()); }

// Ordered expected-token entries: a null pointer stands for the empty
// entry between two groups.
DLList<String>* Ordered(std::initializer_list<const char*> entries) {
  // The caller owns the list and deletes it.
  DLList<String>* list = new DLList<String>();
  for (const char* e : entries) list->AddTail(new String(e != nullptr ? e : ""));
  return list;
}

// Each test gets a directory of its own for translation files. The message table is shared by the
// whole process, so it has to be reset after each test.
class MessageTableFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char templ[] = "/tmp/zk7msgXXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    m_dir = templ;
  }
  void TearDown() override {
    // No file exists for this language, so the load fails, and a failed load brings the built-in
    // texts back. It has to come before the directory is removed only in the sense that either way
    // no such file is found.
    Message::SetLanguage("none_at_all", m_dir.c_str());  // back to the built-in texts
    std::string cmd = "rm -rf '" + m_dir + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  void Write(const char* language, const std::string& content) {
    // SetLanguage builds this same name from its language code and directory, so the pattern must
    // stay in step with it.
    std::string path = m_dir + "/ZK7messages_" + language + ".txt";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // Writing by size keeps a NUL byte in the content, which one test relies on.
    std::fwrite(content.data(), 1, content.size(), f);
    std::fclose(f);
  }
  std::string m_dir;
};

TEST(MessageTable, LookupByNumber) {
  EXPECT_EQ(S(Message::Lookup(42)), "OTHER");
  EXPECT_EQ(S(Message::Lookup(28)), "Expecting: {etl}");
  // A number without a text and numbers outside the table, such as 0 and 43, give an empty text
  // and no failure.
  EXPECT_EQ(S(Message::Lookup(5)), "");
  EXPECT_EQ(S(Message::Lookup(0)), "");
  EXPECT_EQ(S(Message::Lookup(43)), "");
  EXPECT_EQ(S(FormatMessageText(MSGTXT_LINE_COL_OFFSET, 3, 10, 25)), "line 3, col 10, offset 25");
}

TEST_F(MessageTableFile, TranslationReplacesTextsUntilTheNextLoad) {
  // Comment lines and blank lines are passed over, single and double quotes both work, and blanks
  // or a CR after the closing quote are ignored. The byte order mark is skipped even here, in the
  // middle of the file. Its literal is split because the escape would otherwise take in the digit
  // 1.
  Write("de", "// comment\n   // indented comment\n\n \t \n"
              "30 \"...\"\r\n"
              "31   'Nur Semikolons  gefunden'  \n"
              "\xEF\xBB\xBF" "1 FEHLER mit Rest\n"
              "23\n"
              "15\n");
  EXPECT_EQ(Message::SetLanguage("de", m_dir.c_str()), 0);
  EXPECT_EQ(S(Message::Lookup(30)), "...");
  EXPECT_EQ(S(Message::Lookup(31)), "Nur Semikolons  gefunden");
  EXPECT_EQ(S(Message::Lookup(1)), "FEHLER") << "without quotes only the first word";
  EXPECT_EQ(S(Message::Lookup(23)), "") << "a number alone sets the empty text";
  // The built-in text needs two %d, and an empty text has none, so the line is refused.
  EXPECT_EQ(S(Message::Lookup(15)), "line %d, col %d") << "but not where placeholders are due";
  EXPECT_EQ(S(Message::Lookup(2)), "WARNING");

  Message m;
  m.m_severity = 4;
  EXPECT_EQ(S(m.GetSeverityString()), "TEST");
  DLList<String>* groups = Ordered({"A", "B", nullptr, "C"});
  // The text between two groups is message 30, so its translation "..." shows up here; the two
  // blanks inside a group are not translated.
  EXPECT_EQ(S(Message::FormatExpectedTokenText(groups)), "A  B...C");
  delete groups;

  EXPECT_EQ(Message::SetLanguage("missing", m_dir.c_str()), -1);
  EXPECT_EQ(S(Message::Lookup(30)), "   -or-   ") << "a failed load leaves the built-in texts";
}

TEST_F(MessageTableFile, UnknownNumberStopsReadingAndIsReturned) {
  Write("xx", "2 \"Warnung\"\n3 \"Hinweis\"\n99 \"x\"\n11 \"Syntax\"\n");
  // The lines are applied as they are read: 2 and 3 are in force before 99 stops the reading, and
  // 11 is not reached.
  EXPECT_EQ(Message::SetLanguage("xx", m_dir.c_str()), 99);
  EXPECT_EQ(S(Message::Lookup(2)), "Warnung");
  EXPECT_EQ(S(Message::Lookup(3)), "Hinweis");
  EXPECT_EQ(S(Message::Lookup(11)), "SYNTAX");
}

TEST_F(MessageTableFile, UnreadableNumberIsAFailure) {
  Write("bad", "2 \"Warnung\"\nabc \"x\"\n3 \"Hinweis\"\n");
  // Unlike a file that cannot be opened, a file that fails halfway does not bring the built-in
  // texts back.
  EXPECT_EQ(Message::SetLanguage("bad", m_dir.c_str()), -1);
  EXPECT_EQ(S(Message::Lookup(2)), "Warnung") << "lines before it stay in force";
  EXPECT_EQ(S(Message::Lookup(3)), "INFO");
  // Zero counts as an unreadable number, so the result is -1 and not the number itself.
  Write("zero", "0 \"x\"\n");
  EXPECT_EQ(Message::SetLanguage("zero", m_dir.c_str()), -1);
}

TEST_F(MessageTableFile, LanguageCodeCannotNameAnotherPath) {
  Write("ok-1_B", "2 \"W\"\n");
  // Letters, digits, hyphen and underscore are accepted in a code.
  EXPECT_EQ(Message::SetLanguage("ok-1_B", m_dir.c_str()), 0);
  EXPECT_EQ(S(Message::Lookup(2)), "W");
  // A file that a path in the code would reach exists, but is refused.
  Write("de", "2 \"Warnung\"\n");
  std::string sub = m_dir + "/sub";
  ASSERT_EQ(mkdir(sub.c_str(), 0700), 0);
  const char* const codes[] = {"../de", "sub/../de", "de.txt", "d e", "/de", nullptr};
  for (const char* code : codes) {
    EXPECT_EQ(Message::SetLanguage(code, sub.c_str()), -1) << (code ? code : "null");
    // A refused code acts like any failed load: the "W" loaded above is gone and the built-in text
    // is back.
    EXPECT_EQ(S(Message::Lookup(2)), "WARNING");
  }
  rmdir(sub.c_str());
}

TEST_F(MessageTableFile, TranslationWithOtherPlaceholdersIsRefused) {
  Write("fmt",
        "15 \"Zeile %d, Spalte %d\"\n"      // same placeholders: taken
        "16 \" in Zeile %s\"\n"             // wrong type
        "17 \"Zeile %d, Spalte %d\"\n"      // one missing
        "18 \" %d %d %d %n\"\n"             // %n is never accepted
        "21 \"doppelt %s, schon \"\n"
        "23 \" %s\"\n"                      // a placeholder where there is none
        "38 \"%2$s %1$s\"\n"                // positional
        "40 \"%*d.%d.%d\"\n");              // an extra argument
  // Refusing a text neither stops the reading nor changes the result: 21 is taken although 16 to
  // 18 before it were refused.
  EXPECT_EQ(Message::SetLanguage("fmt", m_dir.c_str()), 0);
  EXPECT_EQ(S(Message::Lookup(15)), "Zeile %d, Spalte %d");
  EXPECT_EQ(S(Message::Lookup(16)), " on line %d, col %d");
  EXPECT_EQ(S(Message::Lookup(17)), "line %d, col %d, offset %d");
  EXPECT_EQ(S(Message::Lookup(18)), " on line %d, col %d, offset %d");
  EXPECT_EQ(S(Message::Lookup(21)), "doppelt %s, schon ");
  EXPECT_EQ(S(Message::Lookup(23)), " is not allowed");
  // The translation names two strings, as the built-in text does, but numbered placeholders are
  // refused all the same.
  EXPECT_EQ(S(Message::Lookup(38)), "USeq consistency error: USeq of node %s is not in domain %s");
  // The star would make the formatter read one more argument than the callers pass.
  EXPECT_EQ(S(Message::Lookup(40)), "Executed from %d.%d.%d");
  EXPECT_EQ(S(FormatMessageText(MSGTXT_LINE_COL, 4, 7)), "Zeile 4, Spalte 7");
}

// The texts read in place are those Lookup and GetSeverityString give (a
// severity name lowered up to a NUL byte in it), with the built-in table,
// a translation, and the built-in table again.
TEST_F(MessageTableFile, TextsReadInPlaceFollowTheLoadedTable) {
  // The NUL is appended as a character because a literal holding it would end there when turned
  // into a string.
  Write("in", std::string("1 'f\xC3\x84Hler X'\n2 \"\"\n30 '<OR>'\n3 'Hin") + '\0' + "Weis'\n");
  auto lowered = [](const String& s) {
    // Built from the bare pointer, so the copy ends at the first NUL, as the lowered name does.
    // Only A to Z change: the two bytes of the Ä stay, and "fÄHler X" becomes "fÄhler x".
    std::string out(s.data());
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
  };
  // The third pass would show lowered names or lengths left over from the translation.
  for (const char* language : {"none_at_all", "in", "none_at_all"}) {
    Message::SetLanguage(language, m_dir.c_str());
    for (int id : {-1, 0, 1, 2, 3, 4, 5, 28, 30, 42, 43, 63, 64, 1000}) {
      // The odd starting value exposes a call that leaves the length unset.
      unsigned long length = 99;
      const char* text = Message::LookupText(id, length);
      ASSERT_NE(text, nullptr) << language << " " << id;
      EXPECT_EQ(std::string(text, length), S(Message::Lookup(id))) << language << " " << id;
    }
    Message m;
    for (int severity = 0; severity <= 5; ++severity) {
      m.m_severity = severity;
      unsigned long length = 99;
      const char* text = m.GetSeverityLowercase(length);
      EXPECT_EQ(std::string(text, length), lowered(m.GetSeverityString())) << language << " " << severity;
    }
  }
  unsigned long length = 0;
  EXPECT_EQ(std::string(Message::LookupText(MSGTXT_OR, length)), "   -or-   ");
}

TEST(MessageText, ExpectedTokenGroups) {
  struct Case {
    std::initializer_list<const char*> entries;
    const char* text;
  } cases[] = {
      {{"SELECT", "INSERT", nullptr, "BEGIN"}, "SELECT  INSERT   -or-   BEGIN"},
      {{nullptr, "A", "B"}, "A  B"},
      {{"A", nullptr, nullptr, "B"}, "A   -or-      -or-   B"},
      {{}, ""},
  };
  // A separator is written only once some token has come before it, so a leading empty entry adds
  // nothing, while two in a row after "A" give two separators.
  for (const Case& c : cases) {
    DLList<String>* list = Ordered(c.entries);
    EXPECT_EQ(S(Message::FormatExpectedTokenText(list)), c.text);
    delete list;
  }
  EXPECT_EQ(S(Message::FormatExpectedTokenText(nullptr)), "");
  DLList<String>* list = Ordered({" A\t", nullptr, "<b>"});
  // Blanks and tabs around a token are trimmed, markup characters are escaped, and the empty entry
  // turns into a separator element.
  EXPECT_EQ(S(Message::FormatExpectedTokenXml(list)),
            "<EXPECTED_TOKENS>\n  <TOKEN value=\"A\" />\n  <SEPARATOR />\n"
            "  <TOKEN value=\"&lt;b&gt;\" />\n</EXPECTED_TOKENS>\n");
  delete list;
}

TEST(MessageText, FullAndOneLineTexts) {
  Message m;
  m.SetMsgOneLine("%s at %d\nnext", "oops", 3);
  // The arguments are filled in first, then the line feed becomes a blank, which keeps the text on
  // one line.
  EXPECT_EQ(S(m.m_onelinetext), "oops at 3 next");
  EXPECT_EQ(S(*m.GetMsg(0)), "oops at 3 next") << "empty text: the one-line text";
  m.m_text = "Expecting: {etl}\nsecond line";
  EXPECT_EQ(S(*m.GetMsg(0)), "Expecting: \nsecond line") << "no list: empty expected text";
  m.m_onelinetext = "one\ntwo {etl}";
  EXPECT_EQ(S(*m.GetMsgOneLine(0)), "one two ");
  String* wide = m.GetMsgOneLine(16);
  EXPECT_EQ(wide->DoubleByte(0), 'o');
  // The index counts 16-bit units, not bytes: in "one two" unit 4 is the t.
  EXPECT_EQ(wide->DoubleByte(4), 't');
  EXPECT_EQ(m.GetMsgOneLine(16), wide) << "the same result field each time";
  String* w32 = m.GetMsg(32);
  // "Expecting: " has 11 characters and the line feed is unit 11, so the s of "second" is unit 12.
  EXPECT_EQ(w32->QuadByte(12), 's');
  EXPECT_EQ(S(*m.GetExpectedTokenListText(0)), "");
  EXPECT_EQ(S(*m.GetExpectedTokenListXML(0)), "");
  m.m_errortoken = "\xC3\xA9x";
  EXPECT_EQ(S(*m.GetErrorTokenAsString(0)), "\xC3\xA9x");
  // The two UTF-8 bytes of the é become one 16-bit unit.
  EXPECT_EQ(m.GetErrorTokenAsString(16)->DoubleByte(0), 0xE9);
}

TEST(MessageText, SeverityAndTypeNames) {
  Message m;
  const char* severities[] = {"", "ERROR", "WARNING", "INFO", "TEST", ""};
  // The loop index is the severity, and the two ends of the range have an empty name.
  for (int i = 0; i <= 5; ++i) {
    m.m_severity = i;
    EXPECT_EQ(S(m.GetSeverityString()), severities[i]);
  }
  struct {
    int type;
    const char* name;
  } types[] = {{1, "SYNTAX"}, {2, "VERSION_DEPENDENCY"}, {3, "FORMATTER"},
               {4, "CANNOT_BE_PARSED"}, {9, "OTHER"}, {5, ""}, {0, ""}};
  for (auto& t : types) {
    m.m_type = t.type;
    EXPECT_EQ(S(m.GetTypeString()), t.name);
  }
}

TEST(MessageText, EndingBeforeStartBecomesStart) {
  Message m;
  m.m_start = Location(3, 5, 40);
  // The order is judged by offset: 39 lies before 40 although column 9 is beyond column 5. The
  // message still counts as having an ending.
  m.SetEndingSourceCharLoc(Location(3, 9, 39));
  EXPECT_TRUE(m.m_hasending);
  EXPECT_EQ(m.m_ending, m.m_start);
  m.SetEndingSourceCharLoc(Location(4, 2, 50));
  EXPECT_EQ(m.m_ending, Location(4, 2, 50));
}

TEST(MessageText, EqualityIgnoresTypeAndErrorToken) {
  Message a, b;
  a.m_text = b.m_text = "t";
  a.m_type = 1;
  b.m_type = 9;
  a.m_errortoken = "x";
  EXPECT_TRUE(a == b);
  b.m_ending.line = 7;  // compared whatever the flag
  EXPECT_FALSE(a == b);
  Message c;
  c = a;
  EXPECT_TRUE(c == a);
  // Set by hand, since the equality above ignores the type and so does not show whether the
  // assignment copied it.
  c.m_type = 1;
  c.Clear();
  EXPECT_EQ(c.m_severity, 0);
  EXPECT_EQ(S(c.m_text), "");
  EXPECT_EQ(c.m_type, 1) << "Clear keeps the type";
}

}  // namespace zk7test

namespace zk7test {

TEST(MessageXml, WriterFormCarriesLocationsAndTexts) {
  Message m;
  m.m_severity = 2;
  m.m_start = Location(3, 5, 42);
  m.m_text = "a < b\nsecond";
  m.m_errortoken = "<x>";
  ZK7NSRK::CXmlDoc doc;
  m.PrintToCXmlDoc(doc);
  std::string xml = S(doc.GetText());
  EXPECT_NE(xml.find("<MESSAGE severity=\"warning\" line=\"3\" col=\"5\" offset=\"42\">"),
            std::string::npos)
      << xml;
  // The ending attributes depend on the flag that SetEndingSourceCharLoc sets, so none appear yet.
  EXPECT_EQ(xml.find("ending_line"), std::string::npos);
  EXPECT_NE(xml.find("<TEXT>a &lt; b\nsecond</TEXT>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<ERROR_TOKEN>&lt;x&gt;</ERROR_TOKEN>"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("EXPECTED_TOKENS"), std::string::npos);
  m.SetEndingSourceCharLoc(Location(4, 1, 50));
  // A fresh document keeps the first output out of the second search.
  ZK7NSRK::CXmlDoc doc2;
  m.PrintToCXmlDoc(doc2);
  EXPECT_NE(S(doc2.GetText()).find("ending_line=\"4\" ending_col=\"1\" ending_offset=\"50\""),
            std::string::npos);
}

}  // namespace zk7test

#include "parser/expected_tokens.h"

namespace zk7test {

TEST(MessageText, ExpectedTokensFromTheParsersList) {
  Message m;
  m.m_text = "Expecting: {etl}";
  GLRExpectedTokenList* list = new GLRExpectedTokenList();
  list->AddToken("SELECT", 1, 0, 1);
  list->AddToken("INSERT", 2, 0, 1);
  list->AddToken("BEGIN", 3, 2, 2);
  m.SetExpectedTokens(list);
  std::string text = S(*m.GetMsg(0));
  EXPECT_EQ(text.rfind("Expecting: ", 0), 0u) << text;
  EXPECT_NE(text.find("   -or-   "), std::string::npos) << text;
  // INSERT was added after SELECT but comes first, so the tokens of a group are put in order and
  // not listed as they were added.
  EXPECT_NE(text.find("INSERT  SELECT"), std::string::npos) << text;
  std::string xml = S(*m.GetExpectedTokenListXML(0));
  EXPECT_NE(xml.find("<SEPARATOR />"), std::string::npos) << xml;
  ZK7NSRK::CXmlDoc doc;
  m.PrintToCXmlDoc(doc);
  // The writer form puts the whole list text into one attribute, where GetExpectedTokenListXML
  // gives each token its own element.
  EXPECT_NE(S(doc.GetText()).find("<EXPECTED_TOKEN value=\"" + S(*m.GetExpectedTokenListText(0)) + "\""),
            std::string::npos)
      << S(doc.GetText());
  m.Clear();  // the list goes with it
  EXPECT_EQ(m.GetExpectedTokens(), nullptr);
  EXPECT_EQ(S(m.MakeExpectedTokenListText()), "");
}

// A quoted stretch of script is cut at a character boundary with "..."
// after it; a shorter one stays whole.
TEST(MessageText, QuotedTextIsCutAtACharacterBoundary) {
  const struct {
    std::string text;
    // The limit is in bytes and does not include the three dots.
    unsigned long max;
    std::string want;
  } cases[] = {
      {"", 4, ""},
      {"abcd", 4, "abcd"},
      {"abcde", 4, "abcd..."},
      {"ab\xc3\xa9z", 3, "ab..."},      // the cut would split the e-acute
      {"ab\xc3\xa9z", 4, "ab\xc3\xa9..."},
      {"\xe2\x82\xac\xe2\x82\xac", 4, "\xe2\x82\xac..."},  // euro signs
  };
  // For "ab\xc3\xa9z" with a limit of 3, the cut would fall after \xc3, so it moves back to 2 and
  // leaves "ab...". With two euro signs of three bytes each, a limit of 4 moves back to 3. A text
  // of exactly the limit gets no dots.
  for (const auto& c : cases)
    EXPECT_EQ(S(QuotedText(c.text.data(), c.text.size(), c.max)), c.want) << c.text << " / " << c.max;
  std::string rest(50000, 'x');
  // Without a third argument the limit is kMaxQuotedText, and the dots make the result three bytes
  // longer than that.
  EXPECT_EQ(QuotedText(rest.data(), rest.size()).length(), kMaxQuotedText + 3);
}

}  // namespace zk7test
