// The catalogue's documents and the built-in catalogue.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "parseinfo/pi_names.h"
#include "parseinfo/pit_rules.h"
#include "xspecs/xspecs_engine.h"

namespace ZK7NS {
namespace {

// Parses a small catalogue into an engine of its own. The scope is declared after the engine it
// points to and is therefore destroyed before it. Standard output is captured while parsing to
// keep it out of the test log, and AfterParse comes last because it follows a finished parse.
struct Fixture {
  XSpecsEngine e;
  XSpecsEngine::Scope scope;
  explicit Fixture(const char* text) : scope(&e) {
    testing::internal::CaptureStdout();
    e.ParseText(text);
    testing::internal::GetCapturedStdout();
    e.AfterParse();
  }
};

// X is limited to ORA from version 30, while Y also names TSQL, so the choice of language changes
// what is printed. The last two titles have no definition under them, which the check of the table
// of contents needs.
const char* kCatalogue =
    "T1: \"First Part\"\n"
    "T2: \"Top Structures\"\n"
    "E: X ORA 30\n"
    "I: \"abc\\sdef\"\n"
    "A: a #1\n"
    "V: \"12\"\n"
    "V: integer\n"
    "CE: Y ...\n"
    "E: Y ORA, TSQL\n"
    "V: empty\n"
    "M: Mac ORA 30\n"
    "CE: X ...\n"
    "T1: \"Empty Part\"\n"
    "T2: \"Nothing\"\n";

TEST(XSpecsDocument, ParameterWords) {
  Fixture f(kCatalogue);
  // Comma, blank and hyphen all separate words, which is why -5 gives version 5. A second language
  // or number turns comparison on, and whatever the second side lacks is taken from the first:
  // tsql mysql 33 compares 20 at 33 with 30 at 33.
  struct Case {
    const char* words;
    unsigned int language;
    int version;
    bool compare;
    unsigned int cmp_language;
    int cmp_version;
  } cases[] = {{"ora, 32", 10, 32, false, 10, 32}, {"ORA 32", 10, 32, false, 10, 32},
               {"ora-32", 10, 32, false, 10, 32},  {"0", 0, 0, false, 0, 0},
               {"-5", 0, 5, false, 0, 5},          {"abc", 0, 0, false, 0, 0},
               {"ora 32 31", 10, 32, true, 10, 31}, {"tsql mysql 33", 20, 33, true, 30, 33}};
  for (const Case& c : cases) {
    // All rows share one engine, so each call must also clear what the row before it set; the row
    // 0, for example, has to undo ora-32.
    f.e.SetParameters(c.words);
    EXPECT_EQ(f.e.m_language, c.language) << c.words;
    EXPECT_EQ(f.e.m_version, c.version) << c.words;
    EXPECT_EQ(f.e.m_compare, c.compare) << c.words;
    EXPECT_EQ(f.e.m_cmp_language, c.cmp_language) << c.words;
    EXPECT_EQ(f.e.m_cmp_version, c.cmp_version) << c.words;
  }
}

TEST(XSpecsDocument, HtmlFrameAndBody) {
  Fixture f(kCatalogue);
  f.e.SetParameters("ora 32 info");
  std::string html = f.e.PrintHTML("img/").data();
  EXPECT_EQ(html.find("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "), 0u);
  EXPECT_NE(html.find("<title>ZK7 ORA 32</title>"), std::string::npos);
  EXPECT_NE(html.find("href=\"img/pispecs.css\"><!-- for web app -->"), std::string::npos);
  EXPECT_NE(html.find("<h3><a href=\"#TOC_First_Part\">First Part</a></h3>"), std::string::npos);
  EXPECT_EQ(html.find("#TOC_Empty_Part"), std::string::npos);  // nothing active under it
  EXPECT_NE(html.find("&lt;<a name=\"X\" href=\"#XREF_X\">X</a>"), std::string::npos);
  // The first letter of the information text is raised to a capital, and the \s of the catalogue
  // becomes two hard blanks.
  EXPECT_NE(html.find(" <span class=\"Info\">Abc&nbsp;&nbsp;def"), std::string::npos) << html;
  EXPECT_NE(html.find("<span class=\"Value\">\"12\"</span>"), std::string::npos);
  EXPECT_NE(html.find("<span class=\"Value\"><i>\"integer\"</i></span>"), std::string::npos);
  EXPECT_NE(html.find("CROSS REFERENCE"), std::string::npos);
  EXPECT_NE(html.find(":</b>&nbsp;[<a href=\"#Mac\">Mac</a>]"), std::string::npos);
  EXPECT_NE(html.find("</body>\n</html>\n"), std::string::npos);
  // Comparison: the title and the comparing paragraphs.
  f.e.SetParameters("ora 32 31");
  html = f.e.PrintHTML(nullptr).data();
  EXPECT_NE(html.find("<title>ZK7 ORA 32 vs. ORA 31</title>"), std::string::npos);
  EXPECT_NE(html.find("*** COMPARING WITH"), std::string::npos);
  EXPECT_NE(html.find("href=\"img/pispecs.css\""), std::string::npos);  // the prefix of the earlier call stays
}

TEST(XSpecsDocument, ImagePrefixCannotLeaveTheAttribute) {
  Fixture f(kCatalogue);
  f.e.SetParameters("");
  std::string html = f.e.PrintHTML("x\"><script>alert(1)</script><a href=\"").data();
  // The prefix is written into an href value, so its quote and angle brackets have to come out as
  // entities; a bare quote would end the attribute early.
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  EXPECT_NE(html.find("x&quot;&gt;&lt;script&gt;"), std::string::npos);
}

TEST(XSpecsDocument, TextListing) {
  Fixture f(kCatalogue);
  // Without words no language or version is chosen: the listing is headed all and shows X and Y
  // together.
  f.e.SetParameters("");
  std::string text = f.e.PrintText().data();
  EXPECT_EQ(text.find("all"), 0u);
  EXPECT_NE(text.find("\n\n\n\n\n\n\n\nT1: \"First Part\"\n"), std::string::npos);
  EXPECT_NE(text.find("\nE: X"), std::string::npos) << text;
  EXPECT_NE(text.find("\n    CE: Y ..."), std::string::npos) << text;
  EXPECT_NE(text.find("\nM: Mac "), std::string::npos);
  f.e.SetParameters("ora 32");
  EXPECT_NE(std::string(f.e.PrintText().data()).find("\n    A: a  #1"), std::string::npos);
  f.e.SetParameters("tsql 32 info");
  text = f.e.PrintText().data();
  EXPECT_EQ(text.find("TSQL 32"), 0u);
  // X names only ORA, so a listing for TSQL must leave it out.
  EXPECT_EQ(text.find("E: X"), std::string::npos);
}

TEST(XSpecsDocument, ExampleWrapping) {
  // A fragment is wrapped into a whole script, and outer names the element that will surround it.
  // With no kind, only a missing semicolon is added, on a line of its own. A declaration gets
  // declare in front, a statement for language 10 goes into a block, and an expression for 30
  // becomes the right side of a set inside a procedure.
  struct Case {
    unsigned int language;
    const char* kind;
    const char* text;
    unsigned int version;
    const char* script;
    const char* outer;
  } cases[] = {
      {10, "", "select 1 from dual;", 32, "select 1 from dual;", "CHUNK"},
      {10, "", "select 1 from dual", 32, "select 1 from dual\n;", "CHUNK"},
      {20, "decl", "@x int", 32, "declare @x int", "VAR_DECL"},
      {20, "stmt", "print 1", 19, "print 1", "MODULE"},
      {10, "stmt", "null;", 20, "begin null;\n; end;", "BLOCK"},
      {30, "expr", "1", 32, "create procedure p_mysql () begin set x = 1\n; end;", "RHS"},
  };
  for (const Case& c : cases) {
    String script, outer;
    ASSERT_TRUE(XSpecsExample::Wrap(c.language, c.kind, c.text, c.version, script, outer));
    EXPECT_EQ(std::string(script.data()), c.script);
    EXPECT_EQ(std::string(outer.data()), c.outer);
  }
  String s, o;
  EXPECT_FALSE(XSpecsExample::Wrap(11, "stmt", "x", 32, s, o));
}

TEST(XSpecsDocument, MatchElementInIndentedXml) {
  String xml("<A>\n  <B x=\"1\">\n    <C/>\n  </B>\n  <C v=\"2\" />\n</A>\n");
  long long s = 0, t = 0;
  ASSERT_TRUE(XSpecsExample::MatchElement(xml, 0, "B", s, t));
  EXPECT_EQ(xml.Mid(static_cast<long>(s), 2), String("<B"));
  // For an element with content, t is where the content ends, here the newline before the indented
  // end tag.
  EXPECT_EQ(xml.Mid(static_cast<long>(t), 7), String("\n  </B>"));
  // Starting from t passes over the C inside B and finds the one with the attribute. As that is an
  // empty element, t is now the closing bracket of its only tag.
  ASSERT_TRUE(XSpecsExample::MatchElement(xml, static_cast<unsigned long>(t), "C", s, t));
  EXPECT_EQ(xml.data()[t], '>');
  EXPECT_FALSE(XSpecsExample::MatchElement(xml, 0, "D", s, t));
}

TEST(XSpecsBuiltin, ParsesWithoutMessages) {
  XSpecsEngine e;
  XSpecsEngine::Scope scope(&e);
  testing::internal::CaptureStdout();
  EXPECT_TRUE(e.Parse());
  e.AfterParse();
  testing::internal::GetCapturedStdout();
  // Each message becomes a failure with its own text, so one run shows them all.
  for (const std::string& m : e.Messages()) ADD_FAILURE() << m;
  EXPECT_NE(e.FindAnyCatalogItem("PARSEINFO", ""), nullptr);
  EXPECT_NE(e.FindAnyCatalogItem("CHUNK", ""), nullptr);
}

TEST(XSpecsBuiltin, InstanceIsBuiltOnceAndReleased) {
  XSpecsEngine* a = XSpecsEngine::Instance();
  EXPECT_EQ(XSpecsEngine::Instance(), a);
  XSpecsEngine::Release();
  EXPECT_FALSE(XSpecsEngine::Exists());
  // Only null is ruled out here: a newly built engine may get the same address as the released
  // one, so comparing with a would prove nothing.
  EXPECT_NE(XSpecsEngine::Instance(), nullptr);
  // Leaves no built instance behind for the tests that follow.
  XSpecsEngine::Release();
}

}  // namespace
}  // namespace ZK7NS

namespace ZK7NS {
namespace {

// Every element of the name table has a definition; every element a handler
// row opens is active in each language of the row at a version the row
// covers; every attribute the rule handlers write with an element is listed.
TEST(XSpecsBuiltin, EveryElementAndHandlerAttributeIsDefined) {
  XSpecsEngine e;
  XSpecsEngine::Scope scope(&e);
  testing::internal::CaptureStdout();
  e.Parse();
  e.AfterParse();
  testing::internal::GetCapturedStdout();
  std::FILE* f = std::fopen(ZK7_SOURCE_DIR "/src/xspecs/catalogue/pi_names.txt", "r");
  ASSERT_NE(f, nullptr);
  // fgets returns a line of more than 255 characters in pieces, so the lines of both files read
  // here have to be shorter than that.
  char line[256];
  int elements = 0;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    std::string n(line);
    while (!n.empty() && (n.back() == '\n' || n.back() == '\r')) n.pop_back();
    if (n.rfind("PIE_", 0) != 0) continue;
    ++elements;
    EXPECT_NE(e.FindAnyCatalogItem(n.substr(4).c_str(), ""), nullptr) << n;
  }
  std::fclose(f);
  // The exact number also catches a file that is empty or cut short, which the loop alone would
  // pass. It has to be changed whenever a PIE_ line is added or removed.
  EXPECT_EQ(elements, 992);

  // Azure is validated as T-SQL.
  static const unsigned int kLanguages[] = {10, 11, 12, 20, 30, 40, 41, 50, 60, 70};
  for (unsigned int r = 0; r < kPitRowCount; ++r) {
    const PitRow& row = kPitRows[r];
    // Picks 32 if the row covers it, otherwise the nearest end of its range: a vmin of 33 gives
    // 33, a vmax of 29 gives 29.
    unsigned int version = row.vmin > 32 ? row.vmin : (row.vmax < 32 ? row.vmax : 32);
    for (unsigned int language : kLanguages) {
      // 21 is not in kLanguages, so a row that has only its bit is checked under 20.
      if ((row.langs & (PitLangBit(language) | (language == 20 ? PitLangBit(21) : 0))) == 0) continue;
      // The lookup below takes no language or version as arguments, so both are set on the engine
      // first.
      e.m_language = language;
      e.m_version = version;
      // A program carries no length; OP_END alone ends this loop, so every row's program must have
      // one.
      for (const PitStep* s = row.program; s->op != OP_END; ++s) {
        if (s->op != OP_OPEN && s->op != OP_OPEN_NOLOC && s->op != OP_OPEN_SIZED_ZERO) continue;
        ASSERT_NE(PieNameOfId(s->a), nullptr);
        const char* name = PieXmlName(s->a);
        EXPECT_NE(e.FindActiveCatalogItem(name, ""), nullptr) << name << " language " << language << " version "
                                                               << version << " row " << r;
      }
    }
  }

  // An element's attributes, looked up where the element is active.
  auto active = [&e](const char* name) -> XSpecsItem* {
    // 32 is tried first in all the languages, and the other versions serve only names that are not
    // active there. The first hit returns at once, so its language and version stay set on the
    // engine.
    for (unsigned int version : {32u, 33u, 30u, 77u, 88u, 99u, 29u})
      for (unsigned int language : kLanguages) {
        e.m_language = language;
        e.m_version = version;
        if (XSpecsItem* d = e.FindActiveCatalogItem(name, "")) return d;
      }
    return nullptr;
  };
  f = std::fopen(ZK7_SOURCE_DIR "/src/xspecs/catalogue/handler_attributes.tsv", "r");
  ASSERT_NE(f, nullptr);
  while (std::fgets(line, sizeof line, f) != nullptr) {
    std::string l(line);
    if (l[0] == '#') continue;
    // The columns are separated by tabs, and the first two start with a prefix of four characters.
    // In a line that begins PIE_QNAME, tab, PIA_line, the tab is at 9, so 5 characters from 4 give
    // QNAME, and the rest starts at 14, behind the second prefix.
    std::string el = l.substr(4, l.find('\t') - 4);
    std::string rest = l.substr(l.find('\t') + 5);
    std::string at = rest.substr(0, rest.find('\t'));
    XSpecsItem* d = active(el.c_str());
    ASSERT_NE(d, nullptr) << el;
    // The class is checked first because the cast further down is static and would not notice
    // another kind of item.
    if (d->IsOfClass(XS_ELEMENT)) {
      // The hand-kept top structures list their own attributes.
      if (el == "PARSEINFO" || el == "CHUNK" || el == "TOKEN" || el == "COMMENT" || el.rfind("MESSAGE", 0) == 0 ||
          el.rfind("EXPECTED", 0) == 0)
        continue;
      EXPECT_NE(static_cast<XSpecsElement*>(d)->FindAttribute(at.c_str()), nullptr) << el << "/" << at;
    }
  }
  std::fclose(f);
}

}  // namespace
}  // namespace ZK7NS

namespace ZK7NS {
namespace {

// Loads the built-in catalogue in the same steps as Fixture. The result of Parse is not looked at,
// as ParsesWithoutMessages checks it.
struct Builtin {
  XSpecsEngine e;
  XSpecsEngine::Scope scope;
  Builtin() : scope(&e) {
    testing::internal::CaptureStdout();
    e.Parse();
    e.AfterParse();
    testing::internal::GetCapturedStdout();
  }
};

// Takes off one pair of surrounding quotes. Only the first character is tested; the last one is
// dropped with it, whatever it is. A text of one character is returned unchanged.
std::string unquoted(const String& text) {
  std::string s = text.data();
  if (s.size() >= 2 && (s[0] == '"' || s[0] == '\'')) s = s.substr(1, s.size() - 2);
  return s;
}

// Reads the first information text only. A null item, one without infos and one with an empty list
// all give an empty string, so callers can treat these cases as one.
std::string description(const XSpecsItem* item) {
  if (item == nullptr || item->m_infos == nullptr || item->m_infos->m_infos.empty()) return "";
  return unquoted(item->m_infos->m_infos[0]->m_text);
}

// The top-level definition of a name and tag (empty: none), and the title
// it stands under.
const XSpecsItem* find_definition(Builtin& b, const char* name, const char* tag,
                                  const XSpecsTitle** under = nullptr) {
  // The walk meets titles and definitions in one sequence, so the title passed last is the one a
  // definition stands under. It stays null for a definition that comes before the first title.
  const XSpecsTitle* title = nullptr;
  XSpecsIter it(&b.e.Catalogue());
  for (XSpecsItem* i = it.GetFirst(); i != nullptr; i = it.GetNext()) {
    if (i->IsOfClass(XS_TITLE)) {
      title = static_cast<const XSpecsTitle*>(i);
      continue;
    }
    // Only elements have a tag name; items of other classes match just the empty tag.
    std::string t = i->IsOfClass(XS_ELEMENT) ? static_cast<XSpecsElement*>(i)->TagName().data() : "";
    if (i->m_name == name && t == tag) {
      // Written only on a match, so a caller's pointer keeps its former value when nothing is
      // found.
      if (under != nullptr) *under = title;
      return i;
    }
  }
  return nullptr;
}

// The built-in catalogue's titles run from level 1 to level 4, each with an
// anchor of its own and a definition under it that some language and version
// print; every definition the documents print has a description.
TEST(XSpecsBuiltin, TitlesAndDescriptionsOfEveryDefinition) {
  Builtin b;
  std::set<std::string> anchors;
  std::set<unsigned int> levels;
  XSpecsIter it(&b.e.Catalogue());
  for (XSpecsItem* i = it.GetFirst(); i != nullptr; i = it.GetNext()) {
    if (i->IsOfClass(XS_TITLE)) {
      XSpecsTitle* t = static_cast<XSpecsTitle*>(i);
      levels.insert(t->m_level);
      // The second member of insert's result is false if the anchor is already in the set, so a
      // repeated anchor fails at the title that repeats it.
      EXPECT_TRUE(anchors.insert(t->Anchor().data()).second) << t->m_title.data();
      bool active = false;
      for (unsigned int language : {10u, 11u, 12u, 20u, 30u, 40u, 41u, 50u, 60u, 70u})
        for (int version : {0, 30, 31, 32, 33, 77, 99}) {
          b.e.m_language = language;
          b.e.m_version = version;
          // Once one combination has shown the title active, the short circuit skips the call for
          // the remaining ones.
          active = active || t->IsActiveTitle(it);
        }
      EXPECT_TRUE(active) << t->m_title.data();
    } else {
      EXPECT_FALSE(description(i).empty()) << i->m_name.data() << " line " << i->m_line;
    }
  }
  // Comparing whole sets fails on a level that is missing as well as on one beyond 4.
  EXPECT_EQ(levels, (std::set<unsigned int>{1, 2, 3, 4}));
}

// Definitions stand under the title of their subject: each SQL*Plus command
// under a level-2 title of its own, "@" and "@@" last.
TEST(XSpecsBuiltin, DefinitionsStandUnderTheirTitles) {
  Builtin b;
  // SQLPLUS occurs with several tags, so name and tag together pick a definition. The two WHENEVER
  // commands share one title, while the definition without a tag stands under a title of its own
  // at level 3.
  struct Case {
    const char* name;
    const char* tag;
    const char* title;
    unsigned int level;
  } cases[] = {
      {"PARSEINFO", "", "ParseInfo Top Structure", 3},
      {"AnyElement", "", "Shared Child Lists", 3},
      {"SQLPLUS", "", "Command Element", 3},
      {"SQLPLUS", "ACCEPT", "ACCEPT", 2},
      {"SQLPLUS", "ARCHIVE_LOG", "ARCHIVE LOG", 2},
      {"SQLPLUS", "WHENEVER_OSERROR", "WHENEVER", 2},
      {"SQLPLUS", "WHENEVER_SQLERROR", "WHENEVER", 2},
      {"SQLPLUS", "AtSign", "@", 2},
      {"SQLPLUS", "AtAtSign", "@@", 2},
      {"PRINTSPEC", "", "Printspec", 2},
      {"ALTER_TABLE", "", "TABLE (DDL Statements)", 3},
      {"DROP_TABLE", "", "TABLE (DDL Statements)", 3},
      {"SELECT", "", "SELECT (DML Statements)", 3},
      {"ACCENT_SENSITIVITY", "", "Further Common Elements, A", 4},
  };
  for (const Case& c : cases) {
    const XSpecsTitle* under = nullptr;
    ASSERT_NE(find_definition(b, c.name, c.tag, &under), nullptr) << c.name << " " << c.tag;
    ASSERT_NE(under, nullptr) << c.name;
    EXPECT_EQ(std::string(under->m_title.data()), c.title) << c.name << " " << c.tag;
    EXPECT_EQ(under->m_level, c.level) << c.name << " " << c.tag;
  }
  std::vector<std::string> commands;
  bool sqlplus = false;
  XSpecsIter it(&b.e.Catalogue());
  for (XSpecsItem* i = it.GetFirst(); i != nullptr; i = it.GetNext()) {
    if (!i->IsOfClass(XS_TITLE)) continue;
    const XSpecsTitle* t = static_cast<const XSpecsTitle*>(i);
    // Each level-1 title sets the flag anew, so titles are collected from the SQL*Plus part up to
    // the next level-1 title and no further.
    if (t->m_level == 1) sqlplus = t->m_title == "Oracle SQL*Plus Commands";
    if (sqlplus && t->m_level == 2) commands.push_back(t->m_title.data());
  }
  // The slices below take three titles from each end and would reach outside a shorter vector.
  ASSERT_GT(commands.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(commands.begin(), commands.begin() + 3),
            (std::vector<std::string>{"Common", "Printspec", "ACCEPT"}));
  EXPECT_EQ(std::vector<std::string>(commands.end() - 3, commands.end()),
            (std::vector<std::string>{"XQUERY", "@", "@@"}));
}

// The descriptions say what the data holds: the node kind an element stands
// for, where it is written, a SQL*Plus command's spellings.
TEST(XSpecsBuiltin, DescriptionsComeFromTheData) {
  Builtin b;
  // part may stand anywhere in the description, so a row pins one statement and leaves the wording
  // around it free. Some definitions have several rows for this reason.
  struct Case {
    const char* name;
    const char* tag;
    const char* part;
  } cases[] = {
      {"ALTER_TABLE", "", "Stands for the alter table node (RPN_AlterTable) of the grammar."},
      {"ALTER_TABLE", "", "A statement of its own in Oracle"},
      {"SHOW", "", "Written in MySQL from version 77."},
      {"SHOW", "", "Its content is the node's own tokens and comments."},
      {"QNAME", "", "Also opened by the parse-info writer's own code"},
      {"SQLPLUS", "ACCEPT", "The SQL*Plus command ACCEPT, also written ACC, ACCE or ACCEP:"},
      {"SQLPLUS", "SPOOL", "The SQL*Plus command SPOOL, also written SPO or SPOO:"},
      {"SQLPLUS", "WHENEVER_SQLERROR", "The SQL*Plus command WHENEVER SQLERROR: the SQLPLUS element"},
      {"SQLPLUS", "COPY", "written in Oracle from version 32."},
      {"SQLPLUS", "", "COPY, DOCUMENT, MONITOR and NEWPAGE below version 32"},
      {"SQLPLUS", "", "carries no name attribute"},
      {"ChildrenOf_ADD_ATTRIBUTE", "", "The child elements that ADD_ATTRIBUTE and MODIFY_ATTRIBUTE share"},
      {"EXPECTED_TOKEN", "", "One token the parser expected"},
  };
  for (const Case& c : cases) {
    const XSpecsItem* item = find_definition(b, c.name, c.tag);
    ASSERT_NE(item, nullptr) << c.name << " " << c.tag;
    EXPECT_NE(description(item).find(c.part), std::string::npos) << c.name << ": " << description(item);
  }
}

}  // namespace
}  // namespace ZK7NS
