// The Netezza splitter: chunk types, names, texts and terminators of
// statement heads, procedures, backslash commands, comments, directives and
// other terminators.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"
#include "dialects/split_cases.h"

namespace ZK7NS {
namespace {

using split_cases::Cut;
using split_cases::SplitCase;

// Returns the cuts themselves, for a test that checks sizes rather than whole expected rows. With
// the defaults a null terminator goes through, and the cases below show that ";" then ends a
// statement. The 70 passed on is the value the line and column test gives to Shell; keep them
// equal so that all tests here drive the same splitter.
std::vector<Cut> Split(const std::string& script, const char* terminator = nullptr, bool decimal_comma = false) {
  return split_cases::Split(70, script, split_cases::Settings{terminator, nullptr, decimal_comma});
}

// Takes the same settings as Split and applies them to all rows of the call, so a test that needs
// another terminator or the decimal comma makes a separate call.
void RunCases(const std::vector<SplitCase>& cases, const char* terminator = nullptr, bool decimal_comma = false) {
  split_cases::RunCases(70, cases, split_cases::Settings{terminator, nullptr, decimal_comma});
}

// A row is a script and its expected cuts, each as type, name, text and terminator. The text
// leaves out the terminator, and a cut that runs to the end of the script, such as the unclosed
// string, has an empty one. Several objects give one name joined by line feeds: "DROP TABLE a,
// b.c;" gives "a\nb.c". Quotes and empty parts stay, as in "db..t". Type 1 is the result for heads
// that match no statement here, such as "CREATE;" or "( 1 );", yet "(( SELECT 1 ));" is seen
// through its parentheses and gets 140. A lone ";" is still a cut, with empty text.
TEST(NzSplitter, StatementHeadsGiveTypesAndNames) {
  RunCases({
      {"select 1; select 2;", {{140, "", "select 1", ";"}, {140, "", "select 2", ";"}}},
      {"CREATE TABLE a.b.c (x int);", {{69, "a.b.c", "CREATE TABLE a.b.c (x int)", ";"}}},
      {"DROP TABLE a, b.c;", {{107, "a\nb.c", "DROP TABLE a, b.c", ";"}}},
      {"DROP TABLE x;", {{107, "x", "DROP TABLE x", ";"}}},
      {"CREATE TABLE db..t (x int);", {{69, "db..t", "CREATE TABLE db..t (x int)", ";"}}},
      {"CREATE TABLE \"My T\" (x int);", {{69, "\"My T\"", "CREATE TABLE \"My T\" (x int)", ";"}}},
      {"CREATE;", {{1, "", "CREATE", ";"}}},
      {"ALTER SESSION SET x = 1;", {{19, "", "ALTER SESSION SET x = 1", ";"}}},
      {"(( SELECT 1 ));", {{140, "", "(( SELECT 1 ))", ";"}}},
      {"( 1 );", {{1, "", "( 1 )", ";"}}},
      {"TRUNCATE t;", {{145, "t", "TRUNCATE t", ";"}}},
      {"TRUNCATE TABLE s.t;", {{145, "s.t", "TRUNCATE TABLE s.t", ";"}}},
      {"GROOM TABLE t RECORDS ALL;", {{1171, "t", "GROOM TABLE t RECORDS ALL", ";"}}},
      {"GENERATE STATISTICS ON t;", {{1147, "", "GENERATE STATISTICS ON t", ";"}}},
      {"CREATE EXTERNAL TABLE ext USING (DATAOBJECT ('/tmp/a'));",
       {{69, "ext", "CREATE EXTERNAL TABLE ext USING (DATAOBJECT ('/tmp/a'))", ";"}}},
      {"CREATE TEMP TABLE t AS SELECT 1;", {{69, "t", "CREATE TEMP TABLE t AS SELECT 1", ";"}}},
      {"CREATE GLOBAL TEMPORARY TABLE t (a int);", {{69, "t", "CREATE GLOBAL TEMPORARY TABLE t (a int)", ";"}}},
      {"CREATE OR REPLACE VIEW v AS SELECT 1;", {{73, "v", "CREATE OR REPLACE VIEW v AS SELECT 1", ";"}}},
      {"CREATE MATERIALIZED VIEW mv AS SELECT a FROM t;", {{73, "mv", "CREATE MATERIALIZED VIEW mv AS SELECT a FROM t", ";"}}},
      {"CREATE HISTORY CONFIGURATION hc HISTTYPE NONE;", {{1143, "hc", "CREATE HISTORY CONFIGURATION hc HISTTYPE NONE", ";"}}},
      {"CREATE SECURITY LEVEL s;", {{1155, "s", "CREATE SECURITY LEVEL s", ";"}}},
      {"ALTER TABLE t ADD COLUMN c int;", {{22, "t", "ALTER TABLE t ADD COLUMN c int", ";"}}},
      {"ALTER VIEWS ON db1 MATERIALIZE REFRESH;", {{1142, "db1", "ALTER VIEWS ON db1 MATERIALIZE REFRESH", ";"}}},
      {"DROP VIEW v1, v2;", {{112, "v1\nv2", "DROP VIEW v1, v2", ";"}}},
      {"DROP CRYPTO KEY k;", {{1163, "k", "DROP CRYPTO KEY k", ";"}}},
      {"DROP SESSION 12;", {{1146, "12", "DROP SESSION 12", ";"}}},
      {"DROP INDEX i;", {{1, "", "DROP INDEX i", ";"}}},
      {"SET CATALOG db1;", {{141, "", "SET CATALOG db1", ";"}}},
      {"EXECUTE p(1);", {{38, "", "EXECUTE p(1)", ";"}}},
      {"GO;", {{1, "", "GO", ";"}}},
      {"-x;", {{1, "", "-x", ";"}}},
      {";", {{2, "", "", ";"}}},
      {"zk7pragma chunk_terminator '/'", {{295, "", "zk7pragma chunk_terminator '/'", ""}}},
      {"select 'abc", {{140, "", "select 'abc", ""}}},
  });
}

TEST(NzSplitter, QuotesAndCommentsHideTerminators) {
  RunCases({
      {"select ';' as x; select 2;", {{140, "", "select ';' as x", ";"}, {140, "", "select 2", ";"}}},
      {"select 'it''s;' ; select 2;", {{140, "", "select 'it''s;'", ";"}, {140, "", "select 2", ";"}}},
      {"select 1 -- a;b\n, 2; select 3;", {{140, "", "select 1 -- a;b\n, 2", ";"}, {140, "", "select 3", ";"}}},
      {"select 1 /* ; */; select 2;", {{140, "", "select 1 /* ; */", ";"}, {140, "", "select 2", ";"}}},
      {"-- lead\nselect 1;", {{4, "", "-- lead", ""}, {140, "", "select 1", ";"}}},
      {"/* lead */ select 1;", {{3, "", "/* lead */", ""}, {140, "", "select 1", ";"}}},
      {"select /* c */ 1;", {{140, "", "select /* c */ 1", ";"}}},
  });
}

// Free texts longer than a search step, over line feeds, CR LF pairs and
// lone carriage returns: each statement's text and where the next one
// starts (line, column from 1).
TEST(NzSplitter, LongFreeTextsKeepLinesAndColumns) {
  // One statement as the splitter placed it: its text and the position of its first character, not
  // of the blanks before it.
  struct Start {
    std::string text;
    unsigned int line, col;
  };
  const std::string script =
      "select aaaaaaaaaaaaaaaaaaaaaaaaa,\r\n  bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb from t;\n"
      "select 'x;yyyyyyyyyyyyyyyyyyyy' from u;   select 3;\r  select 4 -- zzzzzzzzzzzzzzzzzzzz;\n, 5";
  Shell shell(70, true);
  ChunkList* list = shell.SeparateChunks(0, script.c_str(), static_cast<unsigned long>(script.size()));
  std::vector<Start> starts;
  // Each text is copied by its length into a std::string, so the comparisons below need nothing
  // from the list once it is deleted.
  for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = list->GetNextChunk(c))
    starts.push_back(Start{std::string(c->m_text.text, c->m_text.length), c->m_start_line, c->m_start_col});
  list->Delete();
  const std::vector<Start> expected = {
      {"select aaaaaaaaaaaaaaaaaaaaaaaaa,\r\n  bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb from t", 1, 1},
      {"select 'x;yyyyyyyyyyyyyyyyyyyy' from u", 3, 1},
      {"select 3", 3, 43},
      {"select 4 -- zzzzzzzzzzzzzzzzzzzz;\n, 5", 4, 3},
  };
  // This must stop the test on a mismatch, because the loop indexes starts by the size of
  // expected.
  ASSERT_EQ(starts.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(starts[i].text, expected[i].text) << i;
    EXPECT_EQ(starts[i].line, expected[i].line) << i;
    EXPECT_EQ(starts[i].col, expected[i].col) << i;
  }
}

// The line feed ends the command and is not part of its text, and no terminator is reported. A
// semicolon does not cut either: "\echo a; b" stays whole. The command "\!" gets type 220, the
// others here 1148.
TEST(NzSplitter, BackslashCommandsEndAtTheLineEnd) {
  RunCases({
      {"\\d t\nselect 1;", {{1148, "", "\\d t", ""}, {140, "", "select 1", ";"}}},
      {"\\! ls -l\nselect 1;", {{220, "", "\\! ls -l", ""}, {140, "", "select 1", ";"}}},
      {"\\echo a; b\n", {{1148, "", "\\echo a; b", ""}}},
  });
}

// Semicolons between BEGIN_PROC and END_PROC do not cut, so the statement ends at the one after
// END_PROC. A quoted body is protected as a string. ALTER and DROP PROCEDURE have no body and end
// at their first semicolon. The name leaves out the argument list: "p(int)" gives "p".
TEST(NzSplitter, ProcedureBodiesKeepTheirSemicolons) {
  RunCases({
      {"CREATE OR REPLACE PROCEDURE p(int) RETURNS int LANGUAGE NZPLSQL AS\nBEGIN_PROC\n"
       "DECLARE x int; BEGIN x := 1; RETURN x; END;\nEND_PROC;\nselect 2;",
       {{57, "p",
         "CREATE OR REPLACE PROCEDURE p(int) RETURNS int LANGUAGE NZPLSQL AS\nBEGIN_PROC\n"
         "DECLARE x int; BEGIN x := 1; RETURN x; END;\nEND_PROC",
         ";"},
        {140, "", "select 2", ";"}}},
      {"CREATE PROCEDURE s.p() RETURNS int LANGUAGE NZPLSQL AS 'BEGIN RETURN 1; END;'; select 2;",
       {{57, "s.p", "CREATE PROCEDURE s.p() RETURNS int LANGUAGE NZPLSQL AS 'BEGIN RETURN 1; END;'", ";"},
        {140, "", "select 2", ";"}}},
      {"ALTER PROCEDURE p(int) OWNER TO bob; select 2;",
       {{14, "p", "ALTER PROCEDURE p(int) OWNER TO bob", ";"}, {140, "", "select 2", ";"}}},
      {"DROP PROCEDURE p(int);", {{97, "p", "DROP PROCEDURE p(int)", ";"}}},
  });
  // With "/" as terminator the semicolons are plain text, inside the body and out. The slash may
  // stand on its own line or right after the statement, and the line feed before it is not kept in
  // the text.
  RunCases({{"CREATE PROCEDURE p() RETURNS int LANGUAGE NZPLSQL AS BEGIN_PROC BEGIN RETURN 1; END; END_PROC\n/\nselect 2/",
             {{57, "p", "CREATE PROCEDURE p() RETURNS int LANGUAGE NZPLSQL AS BEGIN_PROC BEGIN RETURN 1; END; END_PROC", "/"},
              {140, "", "select 2", "/"}}}},
           "/");
}

// In the last script the division splits "select 4/2/" into "select 4" and "2", and the second,
// having no statement head, gets type 1.
TEST(NzSplitter, OtherTerminators) {
  // A word terminator matches whole, in its exact case.
  RunCases({{"select 1 GO select CARGO GO select go GO", {{140, "", "select 1", "GO"}, {140, "", "select CARGO", "GO"},
                                                     {140, "", "select go", "GO"}}}},
           "GO");
  // With "/", a slash before a star opens a comment, and a division cuts.
  RunCases({{"/* c */ select 1/\nselect 4/2/", {{3, "", "/* c */", ""}, {140, "", "select 1", "/"},
                                              {140, "", "select 4", "/"}, {1, "", "2", "/"}}}},
           "/");
}

// DROP TABLE serves as a probe: its name field shows how the characters were grouped into numbers.
// "1,5" is one name with the decimal comma but "1\n5" without it. The name keeps the script's
// spelling, blanks included, and what is no part of the number is missing from the name but stays
// in the text. An exponent that directly follows its digits is kept even before a word: "1e5x"
// gives "1e5", while "1 e5x" gives "1".
TEST(NzSplitter, NumbersAndDecimalComma) {
  // With a decimal comma, "1, 2" is two numbers and keeps its comma visible;
  // a comma after blanks still takes the digits right after it; an exponent
  // after white space that runs into a word is no part of the number.
  RunCases({{"DROP TABLE 1,5; DROP TABLE 1, 2;", {{107, "1,5", "DROP TABLE 1,5", ";"}, {107, "1\n2", "DROP TABLE 1, 2", ";"}}},
            {"DROP TABLE 1 ,5;", {{107, "1 ,5", "DROP TABLE 1 ,5", ";"}}},
            {"DROP TABLE 1,5 e 3;", {{107, "1,5 e 3", "DROP TABLE 1,5 e 3", ";"}}},
            {"DROP TABLE 1,5 e 3x;", {{107, "1,5", "DROP TABLE 1,5 e 3x", ";"}}},
            {"DROP TABLE ,5 e3x;", {{107, ",5", "DROP TABLE ,5 e3x", ";"}}}},
           nullptr, true);
  // With the decimal point: the number's parts may stand apart, a version
  // takes no exponent, and the same exponent rule holds.
  RunCases({{"DROP TABLE 1,5;", {{107, "1\n5", "DROP TABLE 1,5", ";"}}},
            {"DROP TABLE 1 e5;", {{107, "1 e5", "DROP TABLE 1 e5", ";"}}},
            {"DROP TABLE 1 e5x;", {{107, "1", "DROP TABLE 1 e5x", ";"}}},
            {"DROP TABLE 1e5x;", {{107, "1e5", "DROP TABLE 1e5x", ";"}}},
            {"DROP TABLE 1.5 . 3;", {{107, "1.5 . 3", "DROP TABLE 1.5 . 3", ";"}}},
            {"DROP TABLE 1.5.3e4;", {{107, "1.5.3", "DROP TABLE 1.5.3e4", ";"}}},
            {"DROP TABLE 1..3;", {{107, "1..3", "DROP TABLE 1..3", ";"}}}});
}

// The 500 letters past the bound must neither start another cut nor add a second name, which would
// make the name longer than 1,000 characters. The semicolon after them must still be found as the
// terminator.
TEST(NzSplitter, LongWordsAreBounded) {
  std::string word(1500, 'a');
  std::vector<Cut> cuts = Split("DROP TABLE " + word + ";");
  ASSERT_EQ(cuts.size(), 1u);
  EXPECT_EQ(cuts[0].type, 107);
  EXPECT_EQ(cuts[0].name.size(), 1000u);  // the 1,000th character ends the word
  EXPECT_EQ(cuts[0].term, ";");
}

}  // namespace
}  // namespace ZK7NS
