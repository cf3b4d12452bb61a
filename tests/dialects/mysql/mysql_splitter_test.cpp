// The MySQL splitter's statement text: where each chunk and its terminator
// start (line and column) after quoted texts that hold line ends, escapes
// and doubled quotes, after plain text over several lines, and where a
// terminator, a comment, a NUL byte or the end stops the text.
#include <gtest/gtest.h>

#include <string>

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"

namespace ZK7NS {
namespace {

// Each chunk as "text|terminator|start line:column|terminator line:column";
// the terminator's byte offset, derived from its line and column, must
// point at its text in the script (0 when there is none; the end of the
// input for a location without text).
std::string Cuts(const std::string& script) {
  Shell shell(30, true);
  ChunkList* list = shell.SeparateChunks(0, script.c_str(), static_cast<unsigned long>(script.size()));
  std::string out;
  for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = list->GetNextChunk(c)) {
    if (!out.empty()) out += " / ";
    out += std::string(c->m_text.text != nullptr ? c->m_text.text : "", c->m_text.length) + "|" +
           c->m_terminator.data() + "|" + std::to_string(c->m_start_line) + ":" + std::to_string(c->m_start_col) +
           "|" + std::to_string(c->GetTerminatorLine()) + ":" + std::to_string(c->GetTerminatorByteCol());
    const unsigned long offset = c->GetTerminatorByteOffset();
    if (c->GetTerminatorLine() == 0)
      EXPECT_EQ(offset, 0u) << script;
    else if (!c->m_terminator.IsEmpty())
      EXPECT_EQ(script.compare(offset, std::string(c->m_terminator.data()).size(), c->m_terminator.data()), 0)
          << script << " at " << offset;
    else  // a location without terminator text: where the input ends
      EXPECT_TRUE(offset == script.size() || (offset < script.size() && script[offset] == '\0'))
          << script << " at " << offset;
  }
  list->Delete();
  return out;
}

TEST(MySqlSplitter, StatementTextEndsWhereItsStepsEnd) {
  struct C {
    std::string script;
    const char* cuts;
  } cases[] = {
      // Quoted texts: terminators inside, line ends of every kind inside
      // and after them, escaped line ends, escapes and doubled quotes of
      // each quote, tabs and escapes past the first sixteen bytes.
      {"INSERT INTO t VALUES (1,'a;b'),(2,'c');\nSELECT 2;",
       "INSERT INTO t VALUES (1,'a;b'),(2,'c')|;|1:1|1:39 / SELECT 2|;|2:1|2:9"},
      {"SELECT 'a\nb;c' , x;\nSELECT 2;",
       "SELECT 'a\nb;c' , x|;|1:1|2:9 / SELECT 2|;|3:1|3:9"},
      {"SELECT 'a\r\nb', \"c\r\nd\"\r\n, `e` ;\r\nSELECT 2;",
       "SELECT 'a\r\nb', \"c\r\nd\"\r\n, `e`|;|1:1|4:7 / SELECT 2|;|5:1|5:9"},
      {"SELECT 'a\rb'\r, 1;\rSELECT 2;",
       "SELECT 'a\rb'\r, 1|;|1:1|3:4 / SELECT 2|;|4:1|4:9"},
      {"SELECT 'a\\\nb', 'c\\\r\nd', 'e\\\rf';\nSELECT 2;",
       "SELECT 'a\\\nb', 'c\\\r\nd', 'e\\\rf'|;|1:1|4:3 / SELECT 2|;|5:1|5:9"},
      {"SELECT 'it''s', 'l\\'x', \"q\"\"r\", `b``c`, `d\\`e`;\nSELECT 2;",
       "SELECT 'it''s', 'l\\'x', \"q\"\"r\", `b``c`, `d\\`e`|;|1:1|1:47 / SELECT 2|;|2:1|2:9"},
      {"SELECT 'a'\n'b'\r\n\n;\nSELECT 2;",
       "SELECT 'a'\n'b'|;|1:1|4:1 / SELECT 2|;|5:1|5:9"},
      {"INSERT INTO t VALUES (1,'0123456789abcdef\tghij\\'k'),\r\n(2,'x');\r\nSELECT 2;",
       "INSERT INTO t VALUES (1,'0123456789abcdef\tghij\\'k'),\r\n(2,'x')|;|1:1|2:8 / SELECT 2|;|3:1|3:9"},
      {"SELECT 'a';SELECT 'b'\n;",
       "SELECT 'a'|;|1:1|1:11 / SELECT 'b'|;|1:12|2:1"},
      // Unclosed texts and the end of the input, a NUL byte in and after a
      // quoted text.
      {"SELECT 'abc\ndef",
       "SELECT 'abc\ndef||1:1|2:3"},
      {"SELECT 'abc\\",
       "SELECT 'abc\\||1:1|1:12"},
      {"SELECT 'a'\n  , b\n",
       "SELECT 'a'\n  , b||1:1|3:0"},
      {std::string("SELECT 'a', b\0c;\nSELECT 2;", 26),
       "SELECT 'a', b||1:1|1:13"},
      {std::string("SELECT 'a\0b';\nSELECT 2;", 23),
       "SELECT 'a||1:1|1:9"},
      // Comments, backslashes and other terminators in statement text.
      {"SELECT 1, -- x;\n 2 # y;\n, 3 /* ; */ -1;\nSELECT 2;",
       "SELECT 1, -- x;\n 2 # y;\n, 3 /* ; */ -1|;|1:1|3:15 / SELECT 2|;|4:1|4:9"},
      {"SELECT 'a', b\\g\nSELECT 2;",
       "SELECT 'a', b|\\g|1:1|1:14 / SELECT 2|;|2:1|2:9"},
      {"SELECT 'a' \\n b;\nSELECT 2;",
       "SELECT 'a' \\n b|;|1:1|1:16 / SELECT 2|;|2:1|2:9"},
      {"DELIMITER //\nSELECT 'a;b'; SELECT 1 //\nSELECT 2//\nDELIMITER ;\nSELECT 3;",
       "DELIMITER //||1:1|0:0 / SELECT 'a;b'; SELECT 1|//|2:1|2:24 / SELECT 2|//|3:1|3:9 / DELIMITER ;||4:1|0:0 / SELECT 3|;|5:1|5:9"},
      {"DELIMITER $$\nSELECT '$$' $$\nSELECT\n'x' $\n$$",
       "DELIMITER $$||1:1|0:0 / SELECT '$$'|$$|2:1|2:13 / SELECT\n'x' $|$$|3:1|5:1"},
      {"CREATE PROCEDURE p() BEGIN SELECT 'x;y'; SELECT 1; END;\nSELECT 2;",
       "CREATE PROCEDURE p() BEGIN SELECT 'x;y'; SELECT 1; END|;|1:1|1:55 / SELECT 2|;|2:1|2:9"},
      {"/*!40101 SET NAMES 'utf8' */;\nSELECT 2;",
       "/*!40101 SET NAMES 'utf8' */|;|1:1|1:29 / SELECT 2|;|2:1|2:9"},
      // Byte columns count bytes: terminators after multi-byte characters
      // on the chunk's first line and on a later one.
      {"SELECT '\xc3\xa9';\nSELECT 2;",
       "SELECT '\xc3\xa9'|;|1:1|1:12 / SELECT 2|;|2:1|2:9"},
      {"SELECT '\xc3\xa9',\r\n  '\xc3\xbc\xe2\x82\xac' ;\nSELECT 2;",
       "SELECT '\xc3\xa9',\r\n  '\xc3\xbc\xe2\x82\xac'|;|1:1|2:11 / SELECT 2|;|3:1|3:9"},
      {"DELIMITER //\nSELECT '\xc3\xa9' //",
       "DELIMITER //||1:1|0:0 / SELECT '\xc3\xa9'|//|2:1|2:13"},
  };
  for (const C& c : cases) EXPECT_EQ(Cuts(c.script), c.cuts) << c.script;
}

}  // namespace
}  // namespace ZK7NS
