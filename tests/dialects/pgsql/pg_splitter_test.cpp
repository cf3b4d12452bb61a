// The PostgreSQL splitter: chunk types, names, texts and terminators of
// statement heads, quoted texts, dollar bodies, comments, rule definitions,
// \g, DELIMITER, directives and inline COPY data; the tokens of dotted names.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/message.h"
#include "model/shell.h"
#include "dialects/pgsql/pg_separator_parser.h"
#include "dialects/split_cases.h"
#include "model/token.h"

namespace ZK7NS {
namespace {

using split_cases::Cut;
using split_cases::SplitCase;

std::vector<Cut> Split(const std::string& script) { return split_cases::Split(60, script); }

void RunCases(const std::vector<SplitCase>& cases) { split_cases::RunCases(60, cases); }

TEST(PgSplitter, StatementHeadsGiveTypesAndNames) {
  RunCases({
      {"SELECT 1;", {{140, "", "SELECT 1", ";"}}},
      {"SELECT 1; SELECT 2;", {{140, "", "SELECT 1", ";"}, {140, "", "SELECT 2", ";"}}},
      {"DROP TABLE IF EXISTS a.b, c CASCADE;", {{107, "a.b\nc", "DROP TABLE IF EXISTS a.b, c CASCADE", ";"}}},
      {"DROP TABLE;", {{107, "", "DROP TABLE", ";"}}},
      {"ROLLBACK;", {{138, "", "ROLLBACK", ";"}}},
      {"UNLOCK TABLES;", {{1, "", "UNLOCK TABLES", ";"}}},
      {"CREATE OR REPLACE FUNCTION f(a int) RETURNS int AS 'select 1' LANGUAGE sql;",
       {{50, "f", "CREATE OR REPLACE FUNCTION f(a int) RETURNS int AS 'select 1' LANGUAGE sql", ";"}}},
      {"CREATE TEMP TABLE t (a int);", {{69, "t", "CREATE TEMP TABLE t (a int)", ";"}}},
      {"CREATE TEMP VIEW v AS SELECT 1;", {{73, "v", "CREATE TEMP VIEW v AS SELECT 1", ";"}}},
      {"(SELECT 1);", {{140, "", "(SELECT 1)", ";"}}},
      {"((TABLE t));", {{140, "", "((TABLE t))", ";"}}},
      {"TABLE t;", {{140, "", "TABLE t", ";"}}},
      {";", {{2, "", "", ";"}}},
      {"zk7pragma chunk_terminator '//'", {{295, "", "zk7pragma chunk_terminator '//'", ""}}},
      {"FOO bar baz;", {{1, "", "FOO bar baz", ";"}}},
      {"DELETE FROM ONLY s.t WHERE a = 1;", {{78, "s.t", "DELETE FROM ONLY s.t WHERE a = 1", ";"}}},
      {"COPY t (a, b) FROM 'f';", {{752, "t", "COPY t (a, b) FROM 'f'", ";"}}},
      {"TRUNCATE TABLE ONLY a, b;", {{145, "a\nb", "TRUNCATE TABLE ONLY a, b", ";"}}},
      {"SET search_path TO a;", {{141, "search_path", "SET search_path TO a", ";"}}},
      {"SET SESSION AUTHORIZATION joe;", {{1138, "joe", "SET SESSION AUTHORIZATION joe", ";"}}},
      {"START TRANSACTION;", {{35, "", "START TRANSACTION", ";"}}},
      {"CREATE UNIQUE INDEX CONCURRENTLY i ON t (a);", {{51, "i", "CREATE UNIQUE INDEX CONCURRENTLY i ON t (a)", ";"}}},
      {"ALTER TABLE ONLY t ADD x int;", {{22, "t", "ALTER TABLE ONLY t ADD x int", ";"}}},
      {"DROP TEXT SEARCH PARSER p;", {{1135, "p", "DROP TEXT SEARCH PARSER p", ";"}}},
      {"VACUUM FULL t;", {{772, "", "VACUUM FULL t", ";"}}},
  });
}

// A name's words and dots give the same name, type and cut whether the
// lexer reads them one by one or joined, next to every byte and head that
// reads them differently.
TEST(PgSplitter, DottedNamesReadAsTheirWordsAndDots) {
  RunCases({
      {"CREATE TABLE a.b.c (x int);", {{69, "a.b.c", "CREATE TABLE a.b.c (x int)", ";"}}},
      {"CREATE TABLE a . b (x int);", {{69, "a.b", "CREATE TABLE a . b (x int)", ";"}}},
      {"CREATE TABLE a..b (x int);", {{69, "a..b", "CREATE TABLE a..b (x int)", ";"}}},
      {"DROP VIEW a.b, c.d.e;", {{112, "a.b\nc.d.e", "DROP VIEW a.b, c.d.e", ";"}}},
      {"CREATE TABLE t.public (x int);", {{69, "t.public", "CREATE TABLE t.public (x int)", ";"}}},
      {"CREATE TABLE a.b$c.d (x int);", {{69, "a.b$c.d", "CREATE TABLE a.b$c.d (x int)", ";"}}},
      {"CREATE TABLE a.\xc3\xa9.c (x int);", {{69, "a.\xc3\xa9.c", "CREATE TABLE a.\xc3\xa9.c (x int)", ";"}}},
      {"REINDEX x.y z;", {{766, ".y", "REINDEX x.y z", ";"}}},
      {"CREATE TEXT SEARCH foo.bar baz;", {{1130, ".bar", "CREATE TEXT SEARCH foo.bar baz", ";"}}},
      {"CREATE TEXT SEARCH CONFIGURATION foo.bar (PARSER = p);",
       {{1130, "foo.bar", "CREATE TEXT SEARCH CONFIGURATION foo.bar (PARSER = p)", ";"}}},
      {"ZK7PRAGMA a.b c;", {{295, "", "ZK7PRAGMA a.b c", ";"}}},
      {"DROP TABLE a.b  \n : x;", {{107, "a.b", "DROP TABLE a.b  \n : x", ";"}}},
      {"ALTER TABLE s.x'1' ADD c int;", {{22, "s.x'1'", "ALTER TABLE s.x'1' ADD c int", ";"}}},
      {"CREATE TABLE a.\"B\".c (x int);", {{69, "a.\"B\".c", "CREATE TABLE a.\"B\".c (x int)", ";"}}},
      {"CREATE TABLE a.b/* c */.d (x int);", {{69, "a.b.d", "CREATE TABLE a.b/* c */.d (x int)", ";"}}},
      {"CREATE TABLE s.do (a int); SELECT 1;",
       {{69, "s.do", "CREATE TABLE s.do (a int)", ";"}, {140, "", "SELECT 1", ";"}}},
      {"CREATE RULE r AS ON INSERT TO s.t DO INSTEAD (INSERT INTO u VALUES (1); SELECT 2);",
       {{61, "r", "CREATE RULE r AS ON INSERT TO s.t DO INSTEAD (INSERT INTO u VALUES (1); SELECT 2)", ";"}}},
      {"DELIMITER .\nDROP TABLE a.b.c.",
       {{179, "", "DELIMITER .", ""}, {107, "a", "DROP TABLE a", "."}, {1, "", "b", "."}, {1, "", "c", "."}}},
      {"DELIMITER b\nDROP TABLE a.b.c b",
       {{179, "", "DELIMITER b", ""}, {107, "a.", "DROP TABLE a.", "b"}, {1, "", ".c", "b"}}},
      // A first word that is a keyword no head rule reads joins as a plain
      // word does; one that a rule reads (TABLE) and one after TABLE, whose
      // rule reads an Identifier, do not.
      {"CREATE TABLE library.books (x int);", {{69, "library.books", "CREATE TABLE library.books (x int)", ";"}}},
      {"CREATE TABLE order.where.x (a int);", {{69, "order.where.x", "CREATE TABLE order.where.x (a int)", ";"}}},
      {"CREATE TABLE table.x (a int);", {{69, "table.x", "CREATE TABLE table.x (a int)", ";"}}},
      {"CREATE TABLE library . b (x int);", {{69, "library.b", "CREATE TABLE library . b (x int)", ";"}}},
      {"DROP TABLE public.a, library.b.c;", {{107, "public.a\nlibrary.b.c", "DROP TABLE public.a, library.b.c", ";"}}},
      {"ALTER TABLE library.x'1' ADD c int;", {{22, "library.x'1'", "ALTER TABLE library.x'1' ADD c int", ";"}}},
      {"SET library.x TO 1;", {{141, "library.x", "SET library.x TO 1", ";"}}},
      {"TABLE library.x;", {{140, "", "TABLE library.x", ";"}}},
      {"(TABLE library.x);", {{140, "", "(TABLE library.x)", ";"}}},
      {"library.x y;", {{1, "", "library.x y", ";"}}},
      {"REINDEX library.y z;", {{766, ".y", "REINDEX library.y z", ";"}}},
      {"CREATE TEXT SEARCH library.bar baz;", {{1130, ".bar", "CREATE TEXT SEARCH library.bar baz", ";"}}},
      {"CREATE RULE r AS ON INSERT TO library.t DO (SELECT 4; SELECT 5);",
       {{61, "r", "CREATE RULE r AS ON INSERT TO library.t DO (SELECT 4; SELECT 5)", ";"}}},
  });
}

// The tokens the splitter's lexer hands over for a statement's head, each
// "text" or "text:kind" where the kind is not an Identifier: a dotted name
// joined into one Identifier reads as one entry, its words and dots one by
// one as several (the cuts above come out the same either way).
struct HeadTokens {
  Shell shell{60, false};
  ChunkList* list = shell.SeparateChunks(0, "x", 0);
  Chunk* chunk = list->CreateChunk();
  PgSqlSeparatorParser p;
  ~HeadTokens() { list->Delete(); }
  std::vector<std::string> Read(const std::string& text, int count) {
    p.SetCurrentChunk(chunk);
    p.SetInputStream(text.c_str(), text.size());
    p.SetStartLineno(1);
    p.SetStartByteCol(1);
    p.SetAtEnd(false);
    p.RewindFile();
    p.Init();
    p.ReadCharacter();
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
      const int t = p.yylex();
      if (t == 0) break;
      std::string s(p.CurrentValue().text, static_cast<std::size_t>(p.CurrentValue().len));
      out.push_back(t == PgSqlSeparatorParser::Identifier ? s : s + ":" + PgSqlSeparatorParser::yyname[t]);
    }
    return out;
  }
};

TEST(PgSplitter, DottedNamesJoinOnlyWhereTheGrammarReadsThemAlike) {
  struct Case {
    const char* text;
    std::vector<std::string> tokens;  // the first ones
  };
  const Case cases[] = {
      {"CREATE TABLE a.b.c (x int)", {"CREATE:CREATE", "TABLE:TABLE", "a.b.c"}},
      {"DROP VIEW public.a", {"DROP:DROP", "VIEW:VIEW", "public.a"}},
      {"SET library.x TO 1", {"SET:SET", "library.x"}},
      {"library.x y", {"library.x"}},
      // After TABLE a keyword first word stays a word of its own.
      {"CREATE TABLE library.books (x int)", {"CREATE:CREATE", "TABLE:TABLE", "library:LIBRARY", ".:'.'"}},
      {"TABLE library.x", {"TABLE:TABLE", "library:LIBRARY", ".:'.'"}},
      // A first word the grammar reads stays one anywhere.
      {"CREATE TABLE table.x (a int)", {"CREATE:CREATE", "TABLE:TABLE", "table:TABLE", ".:'.'"}},
  };
  for (const Case& c : cases) {
    HeadTokens h;
    EXPECT_EQ(c.tokens, h.Read(c.text, static_cast<int>(c.tokens.size()))) << c.text;
  }
}

TEST(PgSplitter, QuotedTextsBodiesAndCommentsHideTerminators) {
  RunCases({
      {"SELECT ';' AS x; SELECT 2;", {{140, "", "SELECT ';' AS x", ";"}, {140, "", "SELECT 2", ";"}}},
      {"SELECT $$a;b$$; SELECT 2;", {{140, "", "SELECT $$a;b$$", ";"}, {140, "", "SELECT 2", ";"}}},
      {"SELECT $q$a;$$;b$q$; SELECT 2;", {{140, "", "SELECT $q$a;$$;b$q$", ";"}, {140, "", "SELECT 2", ";"}}},
      {"SELECT $$$$; SELECT 2;", {{140, "", "SELECT $$$$", ";"}, {140, "", "SELECT 2", ";"}}},
      // A body closes after a partial match of its tag.
      {"SELECT $ab$ x $a$ab$; SELECT 2;", {{140, "", "SELECT $ab$ x $a$ab$", ";"}, {140, "", "SELECT 2", ";"}}},
      // A '$' inside a word opens no body.
      {"SELECT a$b FROM t; SELECT 2;", {{140, "", "SELECT a$b FROM t", ";"}, {140, "", "SELECT 2", ";"}}},
      {"SELECT 1 /* a /* b */ ; */; SELECT 2;", {{140, "", "SELECT 1 /* a /* b */ ; */", ";"}, {140, "", "SELECT 2", ";"}}},
      // Quotes, '$' and '/*' in a trailing dash comment do not run away.
      {"SELECT 1 -- it's $x /* \n;\nSELECT 2;", {{140, "", "SELECT 1 -- it's $x /*", ";"}, {140, "", "SELECT 2", ";"}}},
      {"SELECT $1, $2;", {{140, "", "SELECT $1, $2", ";"}}},
      {"-- lead\nSELECT 1;", {{4, "", "-- lead", ""}, {140, "", "SELECT 1", ";"}}},
      {"/* lead */ SELECT 1;", {{3, "", "/* lead */", ""}, {140, "", "SELECT 1", ";"}}},
      {"SELECT 1 \\g SELECT 2 \\G", {{140, "", "SELECT 1", "\\g"}, {140, "", "SELECT 2", "\\G"}}},
      {"SELECT 'abc", {{140, "", "SELECT 'abc", ""}}},
      // Doubled quotes and backslashes of each quote keep the text open.
      {"SELECT 'a;''b', \"c;\"\"d\", `e;``f`, 'g\\';h', \"i\\\";j\"; SELECT 2;",
       {{140, "", "SELECT 'a;''b', \"c;\"\"d\", `e;``f`, 'g\\';h', \"i\\\";j\"", ";"}, {140, "", "SELECT 2", ";"}}},
      {"SELECT x'0A;", {{140, "", "SELECT x'0A;", ""}}},
      // Hex and bit texts of either case: a closed one hides its terminator,
      // an unclosed one runs to the end.
      {"SELECT X'0;1', b'1;0', B';'; SELECT 2;",
       {{140, "", "SELECT X'0;1', b'1;0', B';'", ";"}, {140, "", "SELECT 2", ";"}}},
      {"SELECT B'01; SELECT 2;", {{140, "", "SELECT B'01; SELECT 2;", ""}}},
      // So does an unclosed quoted name, a doubled quote inside it too.
      {"SELECT \"ab; SELECT 2;", {{140, "", "SELECT \"ab; SELECT 2;", ""}}},
      {"SELECT U&\"a\"\"b; SELECT 2;", {{140, "", "SELECT U&\"a\"\"b; SELECT 2;", ""}}},
      {"SELECT U&\"a;b\"; SELECT 2;", {{140, "", "SELECT U&\"a;b\"", ";"}, {140, "", "SELECT 2", ";"}}},
  });
}

TEST(PgSplitter, RuleActionListKeepsItsSemicolons) {
  RunCases({
      {"CREATE RULE r AS ON INSERT TO t DO INSTEAD (INSERT INTO u VALUES (1); UPDATE v SET a = 1); SELECT 1;",
       {{61, "r", "CREATE RULE r AS ON INSERT TO t DO INSTEAD (INSERT INTO u VALUES (1); UPDATE v SET a = 1)", ";"},
        {140, "", "SELECT 1", ";"}}},
      {"CREATE RULE r AS ON INSERT TO t DO (INSERT INTO u VALUES (1) ; DELETE FROM w ; UPDATE v SET a = 1 ); SELECT 1;",
       {{61, "r", "CREATE RULE r AS ON INSERT TO t DO (INSERT INTO u VALUES (1) ; DELETE FROM w ; UPDATE v SET a = 1 )", ";"},
        {140, "", "SELECT 1", ";"}}},
      {"CREATE RULE r AS ON UPDATE TO t DO (UPDATE v SET a = 1;); SELECT 1;",
       {{61, "r", "CREATE RULE r AS ON UPDATE TO t DO (UPDATE v SET a = 1;)", ";"}, {140, "", "SELECT 1", ";"}}},
      {"CREATE OR REPLACE RULE r AS ON DELETE TO t DO ALSO NOTHING; SELECT 1;",
       {{61, "r", "CREATE OR REPLACE RULE r AS ON DELETE TO t DO ALSO NOTHING", ";"}, {140, "", "SELECT 1", ";"}}},
      {"CREATE RULE r AS ON DELETE TO t DO\n -- why\n INSTEAD ( DELETE FROM u; SELECT 3 ); SELECT 1;",
       {{61, "r", "CREATE RULE r AS ON DELETE TO t DO\n -- why\n INSTEAD ( DELETE FROM u; SELECT 3 )", ";"},
        {140, "", "SELECT 1", ";"}}},
      {"CREATE RULE r AS ON INSERT TO t DO /* c */ (SELECT 4; SELECT 5); SELECT 1;",
       {{61, "r", "CREATE RULE r AS ON INSERT TO t DO /* c */ (SELECT 4; SELECT 5)", ";"}, {140, "", "SELECT 1", ";"}}},
      // A statement that starts with DO has no action list: its free text
      // ends at the first terminator.
      {"DO (a; b);", {{150, "", "DO (a", ";"}, {1, "", "b)", ";"}}},
      {"SELECT 1;\n  DO INSTEAD (x; y);", {{140, "", "SELECT 1", ";"}, {150, "", "DO INSTEAD (x", ";"}, {1, "", "y)", ";"}}},
      {"/* c */ DO (a; b);", {{3, "", "/* c */", ""}, {150, "", "DO (a", ";"}, {1, "", "b)", ";"}}},
  });
}

TEST(PgSplitter, DollarQuotedRoutinesAndDoBlocks) {
  RunCases({
      {"CREATE FUNCTION f() RETURNS int AS $$ BEGIN RETURN 1; END; $$ LANGUAGE plpgsql;\nDO $$BEGIN NULL; END$$;",
       {{50, "f", "CREATE FUNCTION f() RETURNS int AS $$ BEGIN RETURN 1; END; $$ LANGUAGE plpgsql", ";"},
        {150, "", "DO $$BEGIN NULL; END$$", ";"}}},
      {"CREATE FUNCTION g() RETURNS text AS 'BEGIN RETURN ''x;''; END;' LANGUAGE plpgsql; SELECT 1;",
       {{50, "g", "CREATE FUNCTION g() RETURNS text AS 'BEGIN RETURN ''x;''; END;' LANGUAGE plpgsql", ";"},
        {140, "", "SELECT 1", ";"}}},
  });
}

TEST(PgSplitter, DelimiterChangesTheTerminator) {
  RunCases({
      {"DELIMITER //\nSELECT 1; SELECT 2//\nSELECT 3//",
       {{179, "", "DELIMITER //", ""}, {140, "", "SELECT 1; SELECT 2", "//"}, {140, "", "SELECT 3", "//"}}},
      {"DELIMITER //;SELECT 1//", {{179, "", "DELIMITER //", ";"}, {140, "", "SELECT 1", "//"}}},
      {"DELIMITER\nSELECT 1;", {{179, "", "DELIMITER", ""}, {140, "", "SELECT 1", ";"}}},
  });
}

TEST(PgSplitter, HeadsNoRuleReadsStayWhole) {
  RunCases({
      {"ROLLBACK WORK; SELECT 1;", {{138, "", "ROLLBACK WORK", ";"}, {140, "", "SELECT 1", ";"}}},
      {"TABLE select; SELECT 1;", {{140, "", "TABLE select", ";"}, {140, "", "SELECT 1", ";"}}},
      {"START x 'a;b'; SELECT 1;", {{35, "", "START x 'a;b'", ";"}, {140, "", "SELECT 1", ";"}}},
  });
}

TEST(PgSplitter, InlineCopyDataStaysWithItsStatement) {
  RunCases({
      {"COPY t (a, b) FROM stdin;\n1\tx;y\n2\t'z\n\\.\nSELECT 1;",
       {{752, "t", "COPY t (a, b) FROM stdin", ";\n1\tx;y\n2\t'z\n\\."}, {140, "", "SELECT 1", ";"}}},
      {"COPY t FROM STDIN;\n1\n", {{752, "t", "COPY t FROM STDIN", ";\n1"}}},
      {"COPY t TO stdout; SELECT 1;", {{752, "t", "COPY t TO stdout", ";"}, {140, "", "SELECT 1", ";"}}},
  });
}

// Lines after a leading comment of several lines: the chunk after it starts
// on its own line, and so do its tokens and its messages.
TEST(PgSplitter, LinesCountOnAfterLeadingComments) {
  struct LineCase {
    const char* script;
    std::vector<unsigned int> start_lines;
  };
  const std::vector<LineCase> cases = {
      {"/* a\nb */\n\n\nSELECT 1 +;", {1, 5}},
      {"/* a\r\nb\r\nc */\r\nSELECT 1 +;", {1, 4}},
      {"/* a\n/* b\n*/\n*/ SELECT 1 +;", {1, 4}},
      {"-- a\n/* b\nc */\nSELECT 1 +;", {1, 2, 4}},
      {"SELECT 2;\n/* a\nb */\nSELECT 1 +;", {1, 2, 4}},
  };
  for (const LineCase& c : cases) {
    Shell shell(60, true);
    std::string script = c.script;
    ChunkList* list = shell.SeparateChunks(0, script.c_str(), static_cast<unsigned long>(script.size()));
    std::vector<unsigned int> lines;
    Chunk* last = nullptr;
    for (Chunk* ch = list->GetFirstChunk(); ch != nullptr; ch = list->GetNextChunk(ch)) {
      lines.push_back(ch->m_start_line);
      last = ch;
    }
    EXPECT_EQ(lines, c.start_lines) << c.script;
    ASSERT_NE(last, nullptr) << c.script;
    unsigned int line = c.start_lines.back();
    last->ParseChunk(true);
    ASSERT_NE(last->GetFirstMessage(), nullptr) << c.script;
    EXPECT_EQ(last->GetFirstMessage()->m_start.line, line) << c.script;
    ASSERT_NE(last->GetLastNonCommentToken(), nullptr) << c.script;
    EXPECT_EQ(last->GetLastNonCommentToken()->GetCharLoc().line, line) << c.script;
    list->Delete();
  }
}

// The statement text is scanned in runs up to the bytes that may end it: a
// terminator of a letter ends it in either case, and every chunk after runs
// with line ends of each kind starts on its own line and column.
TEST(PgSplitter, FreeTextRunsStopAtEachTerminatorStart) {
  split_cases::Settings x;
  x.terminator = "x";
  EXPECT_EQ(split_cases::Split(60, "SELECT 1 X SELECT 'x' x", x),
            (std::vector<Cut>{{140, "", "SELECT 1", "X"}, {140, "", "SELECT 'x'", "x"}}));
  split_cases::Settings two;
  two.terminator = "//";
  EXPECT_EQ(split_cases::Split(60, "SELECT 1 / 2 // SELECT 2 //", two),
            (std::vector<Cut>{{140, "", "SELECT 1 / 2", "//"}, {140, "", "SELECT 2", "//"}}));
  // Runs longer than sixteen bytes, with the stops and line ends at every
  // place within them.
  std::string runs, runs_semicolon;
  std::vector<Cut> run_cuts;
  for (int k = 0; k < 40; ++k) {
    std::string body = "SELECT " + std::string(static_cast<std::size_t>(k), 'a') + (k % 2 != 0 ? "\r\n" : "\n") +
                       std::string(static_cast<std::size_t>(k % 17), 'b') + " 'X' $$x$$ -" + (k % 3 == 0 ? "\r" : "");
    const char* term = k % 2 != 0 ? "X" : "x";
    runs += body + term + " ";
    runs_semicolon += body + "; ";
    while (!body.empty() && (body.back() == '\r' || body.back() == '\n')) body.pop_back();
    run_cuts.push_back({140, "", body, term});
  }
  EXPECT_EQ(split_cases::Split(60, runs, x), run_cuts);
  const std::vector<std::string> scripts = {
      runs_semicolon,
      "SELECT 'a\r\nb', \"c\r\nd\" /* e\r\nf */ -- g\r\n;\r\n  SELECT 2;\rSELECT 3;",
      "SELECT $$a\r\n;b$$\n\n;\tSELECT\r\n4;\r\n\r\nSELECT 5",
      "SELECT 'a'\r\n, \"b\"\n;\nSELECT `c`\r;SELECT 'd''\n;' ;SELECT 'e'",
      // Dollar bodies of line feeds only, shorter and longer than sixteen bytes.
      "SELECT $$a\nbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n\nc$$ ; SELECT $q$\n$q$ ;SELECT $$\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n$$;"
      "SELECT $$\nbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb$$; SELECT 2;",
      std::string("SELECT 6;\n SELECT 7 ") + '\0' + "; SELECT 8;",
      // Head words followed by one blank of each kind, several blanks, line
      // ends and the terminator, with the next statements on the same line.
      "DROP TABLE a; DROP\tTABLE  b\t;DROP\x0b" "TABLE c \n;SET x\r\n TO 1; ALTER TABLE t\tADD c int;  BEGIN;COMMIT ; "
      "DROP TABLE s.t\f;CREATE TABLE library.x\t(a int);\tSELECT 9;",
      // Tabs and other control bytes, lone minus and slash signs in runs
      // longer than sixteen bytes.
      "SELECT a\t-\tb /\t2,\x01\x0c\tc\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\td & e # f - g / h\n;\tSELECT\t9;\x0b\tSELECT 10;",
  };
  for (const std::string& script : scripts) {
    Shell shell(60, true);
    ChunkList* list = shell.SeparateChunks(0, script.c_str(), static_cast<unsigned long>(script.size()));
    unsigned int count = 0;
    for (Chunk* ch = list->GetFirstChunk(); ch != nullptr; ch = list->GetNextChunk(ch)) {
      ++count;
      std::size_t offset = static_cast<std::size_t>(ch->m_start_byte_offset);
      ASSERT_LE(offset, script.size());
      unsigned int line = 1;
      std::size_t line_start = 0;
      for (std::size_t i = 0; i < offset; ++i) {
        if (script[i] == '\r' && i + 1 < script.size() && script[i + 1] == '\n') ++i;
        if (script[i] == '\n' || script[i] == '\r') {
          ++line;
          line_start = i + 1;
        }
      }
      EXPECT_EQ(ch->m_start_line, line) << script << " chunk " << count;
      EXPECT_EQ(ch->m_start_byte_col, offset - line_start + 1) << script << " chunk " << count;
    }
    EXPECT_GE(count, 2u) << script;
    list->Delete();
  }
}

// Long words and tags are cut without reading past the input.
TEST(PgSplitter, LongWordsAndTagsAreBounded) {
  std::string word(1500, 'a');
  std::vector<Cut> cuts = Split("DROP TABLE " + word + ";");
  ASSERT_EQ(cuts.size(), 1u);
  EXPECT_EQ(cuts[0].type, 107);
  EXPECT_EQ(cuts[0].term, ";");
  std::string tag = "$" + std::string(70000, 't');
  cuts = Split("SELECT " + tag + "$ x " + tag + "$; SELECT 2;");
  ASSERT_EQ(cuts.size(), 2u);
  EXPECT_EQ(cuts[1].text, "SELECT 2");
}

}  // namespace
}  // namespace ZK7NS
