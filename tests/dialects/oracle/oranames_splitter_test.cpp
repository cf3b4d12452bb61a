// The network-names splitter: entries cut by layout, comment, directive and
// unknown lines, the chunk names, texts and terminators, and hostile layouts.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dialects/oracle/oranames_separator_parser.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"

namespace ZK7NS {
namespace {

struct Cut {
  int type;
  std::string name, text, term;
  bool operator==(const Cut& o) const { return type == o.type && name == o.name && text == o.text && term == o.term; }
};

std::ostream& operator<<(std::ostream& os, const Cut& c) {
  return os << "{" << c.type << ", \"" << c.name << "\", \"" << c.text << "\", \"" << c.term << "\"}";
}

std::vector<Cut> Split(const std::string& script) {
  Shell shell(12, true);
  ChunkList* list = shell.SeparateChunks(0, script.c_str(), static_cast<unsigned long>(script.size()));
  std::vector<Cut> cuts;
  for (Chunk* c = list->GetFirstChunk(); c != nullptr && cuts.size() < 100000; c = list->GetNextChunk(c))
    cuts.push_back(Cut{static_cast<int>(c->m_type), std::string(c->Name().data()),
                       std::string(c->m_text.text != nullptr ? c->m_text.text : "", c->m_text.length),
                       std::string(c->m_terminator.data())});
  list->Delete();
  return cuts;
}

struct SplitCase {
  std::string script;
  std::vector<Cut> cuts;
};

void RunCases(const std::vector<SplitCase>& cases) {
  for (const SplitCase& c : cases) EXPECT_EQ(Split(c.script), c.cuts) << c.script;
}

const char kEntryA[] =
    "A = (DESCRIPTION = (ADDRESS = (PROTOCOL = TCP)(HOST = h)(PORT = 1521)) (CONNECT_DATA = (SID = s)))";

TEST(OranamesSplitter, EntriesEndByLayout) {
  RunCases({
      {std::string(kEntryA) + "\nB = (ADDRESS = (HOST = b))\n",
       {{1170, "A", kEntryA, ""}, {1170, "B", "B = (ADDRESS = (HOST = b))", ""}}},
      // The usual layout: continuation lines begin with a parenthesis; blank
      // and comment lines between the groups do not end the entry.
      {"ORCL.WORLD =\n  (DESCRIPTION =\n    (ADDRESS_LIST =\n      (ADDRESS = (PROTOCOL = TCP)(HOST = db1)(PORT = 1521))\n"
       "\n      # the standby\n      (ADDRESS = (PROTOCOL = TCP)(HOST = db2)(PORT = 1521))\n    )\n"
       "    (CONNECT_DATA = (SERVICE_NAME = orcl))\n  )\nNEXT = (ADDRESS = (HOST = n))",
       {{1170, "ORCL.WORLD",
         "ORCL.WORLD =\n  (DESCRIPTION =\n    (ADDRESS_LIST =\n      (ADDRESS = (PROTOCOL = TCP)(HOST = db1)(PORT = 1521))\n"
         "\n      # the standby\n      (ADDRESS = (PROTOCOL = TCP)(HOST = db2)(PORT = 1521))\n    )\n"
         "    (CONNECT_DATA = (SERVICE_NAME = orcl))\n  )",
         ""},
        {1170, "NEXT", "NEXT = (ADDRESS = (HOST = n))", ""}}},
      // A ')' whose next line begins with a word ends the entry there, even
      // inside an open group; the text after it on its line stays with it.
      {"A = (DESCRIPTION = (ADDRESS = (HOST = h)) junk\nB = (ADDRESS = (HOST = b))",
       {{1170, "A", "A = (DESCRIPTION = (ADDRESS = (HOST = h)) junk", ""},
        {1170, "B", "B = (ADDRESS = (HOST = b))", ""}}},
      // The outermost group closes before the line ends: the rest is Unknown.
      {"A = (X)(Y)\n", {{1170, "A", "A = (X)", ""}, {1, "", "(Y)", ""}}},
      // A comment after the closing parenthesis is a chunk of its own.
      {"A = (X) # note\nB = (Y)", {{1170, "A", "A = (X)", ""}, {4, "", "# note", ""}, {1170, "B", "B = (Y)", ""}}},
      {"ORCL.WORLD=(ADDRESS=(HOST=h))", {{1170, "ORCL.WORLD", "ORCL.WORLD=(ADDRESS=(HOST=h))", ""}}},
      // A first entry indented on the first line.
      {"   A = (X)", {{1170, "A", "A = (X)", ""}}},
      // Quoted parentheses do not count as group parentheses.
      {"A = (ADDRESS = (HOST = 'a)b')(KEY = \"k) = (x\"))\nB = (Y)",
       {{1170, "A", "A = (ADDRESS = (HOST = 'a)b')(KEY = \"k) = (x\"))", ""}, {1170, "B", "B = (Y)", ""}}},
  });
}

TEST(OranamesSplitter, NamesWithoutDescriptionMergeIntoTheNextEntry) {
  RunCases({
      {"A\nB = (ADDRESS = (HOST = b))\nC = (Z)", {{1170, "A", "A\nB = (ADDRESS = (HOST = b))", ""}, {1170, "C", "C = (Z)", ""}}},
      {"A = word\nB = (Y)\nC = (Z)", {{1170, "A", "A = word\nB = (Y)", ""}, {1170, "C", "C = (Z)", ""}}},
      // A name without anything after it: the chunk runs to the end.
      {"A = ", {{1170, "A", "A =", ""}}},
      {"A", {{1, "", "A", ""}}},
  });
}

TEST(OranamesSplitter, CommentDirectiveAndUnknownLines) {
  RunCases({
      {"# one\n# two\nA = (X)", {{4, "", "# one", ""}, {4, "", "# two", ""}, {1170, "A", "A = (X)", ""}}},
      {"zk7pragma anything; A = (X)\nB = (Y)",
       {{295, "", "zk7pragma anything", ";"}, {1, "", "A = (X)", ""}, {1170, "B", "B = (Y)", ""}}},
      {"ZK7Pragma generate_message severity = info\nB = (Y)",
       {{295, "", "ZK7Pragma generate_message severity = info", ""}, {1170, "B", "B = (Y)", ""}}},
      {"zk7pragma;\nzk7pragma\nB = (Y)", {{295, "", "zk7pragma", ";"}, {295, "", "zk7pragma", ""}, {1170, "B", "B = (Y)", ""}}},
      // A word that only begins with the keyword is a name.
      {"zk7pragmas = (X)", {{1170, "zk7pragmas", "zk7pragmas = (X)", ""}}},
      {"", {}},
      {" \t\r\n \n", {}},
  });
}

TEST(OranamesSplitter, HostileLayouts) {
  const std::string long_value(200000, 'v');
  RunCases({
      // CRLF line ends and tabs.
      {"A =\r\n\t(ADDRESS =\r\n\t\t(HOST = h))\r\n# c\r\nB = (Y)\r\n",
       {{1170, "A", "A =\r\n\t(ADDRESS =\r\n\t\t(HOST = h))", ""}, {4, "", "# c", ""}, {1170, "B", "B = (Y)", ""}}},
      // Unbalanced parentheses: the open entry runs to the end; the
      // unopened ones end at the layout terminator.
      {"A = ((((\n  (x", {{1170, "A", "A = ((((\n  (x", ""}}},
      {"A = (X)))\nB = (Y)", {{1170, "A", "A = (X)", ""}, {1, "", "))", ""}, {1170, "B", "B = (Y)", ""}}},
      // An unclosed quote runs to the end of the text.
      {"A = (HOST = 'x)\nB = (Y)", {{1170, "A", "A = (HOST = 'x)\nB = (Y)", ""}}},
      // A very long line without a trailing newline.
      {"A = (HOST = " + long_value + ")", {{1170, "A", "A = (HOST = " + long_value + ")", ""}}},
      // A line that begins with '=' names nothing.
      {"=(X)", {{1170, "", "=(X)", ""}}},
  });
}

TEST(OranamesSplitter, ClassConstants) {
  OranamesSeparatorParser p;
  EXPECT_EQ(p.GetType(), 1);
  EXPECT_STREQ(p.GetName(), "ORANAMES SEPARATOR");
  EXPECT_STREQ(p.GetFreeTextModeDescription(0), "NONE");
  EXPECT_STREQ(p.GetFreeTextModeDescription(1), "TERMINATOR");
  EXPECT_STREQ(p.GetFreeTextModeDescription(2), "");
  EXPECT_EQ(static_cast<int>(OranamesSeparatorParser::yymaxtoken), 270);
}

}  // namespace
}  // namespace ZK7NS
