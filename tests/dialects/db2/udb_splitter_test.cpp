// The DB2 LUW splitter: chunk types, names, texts and terminators of
// statement heads, DB2 commands, directives, routine bodies and blocks, and
// the terminator rules.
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
using split_cases::Extra;
using split_cases::Settings;
using split_cases::SplitCase;

// Runs scripts through the DB2 LUW splitter and compares the chunks it cuts with expected ones. A
// Cut holds a chunk's type number, its name (often empty), its text and the terminator that
// followed it; the terminator is left out of the text. Table tests go through RunCases, where one
// Settings value holds for the whole table, so another terminator needs another call. Tests that
// look at counts, sizes or the Extra values of a chunk (subtype, parseability, extension bits)
// call Split themselves and index its results.
std::vector<Cut> Split(const std::string& script, Settings s = Settings(), std::vector<Extra>* extra = nullptr) {
  return split_cases::Split(40, script, s, extra);
}

// Fixes the first argument of the shared runner to the 40 that Split passes too, so that both look
// at the same splitter. The tests for line ends call the shared helper directly and have to repeat
// that number.
void RunCases(const std::vector<SplitCase>& cases, Settings s = Settings()) { split_cases::RunCases(40, cases, s); }

// A ";" counts as a terminator when just blanks stand between it and the end of its line, so two
// statements on one line come out as one chunk with the first ";" inside its text. The NUL check
// builds its string with an explicit length of 12 (ten bytes of comment, the NUL and the x);
// without the length the string would stop at the NUL and the check would prove nothing.
TEST(UdbSplitter, SemicolonEndsAStatementOnlyAtTheEndOfItsLine) {
  // In the fifth row both rules meet: the first line ends in a line feed, so "VALUES 1; VALUES 2"
  // stays whole, while the last line has none and is cut at both its semicolons. A run such as
  // ";;;" is one terminator and makes no empty chunks, but a ";" with nothing before it is a chunk
  // of type 2 with empty text. Comments ahead of a statement become chunks of their own, type 3
  // for the block form and 4 for the dash form. Blank text gives no chunk, and an unclosed quote
  // runs to the end of the text.
  RunCases({
      {"SELECT 1 FROM t; SELECT 2 FROM t;\n", {{140, "", "SELECT 1 FROM t; SELECT 2 FROM t", ";"}}},
      {"SELECT 1 FROM t;\nSELECT 2 FROM t;\n", {{140, "", "SELECT 1 FROM t", ";"}, {140, "", "SELECT 2 FROM t", ";"}}},
      // On the last line of a text without a final line feed the end of the
      // text stands for the end of the line.
      {"SELECT 1 FROM t; SELECT 2 FROM t;", {{140, "", "SELECT 1 FROM t", ";"}, {140, "", "SELECT 2 FROM t", ";"}}},
      {"SELECT 1 FROM t; SELECT 2 FROM t", {{140, "", "SELECT 1 FROM t", ";"}, {140, "", "SELECT 2 FROM t", ""}}},
      {"VALUES 1; VALUES 2;\nVALUES 3; VALUES 4;",
       {{140, "", "VALUES 1; VALUES 2", ";"}, {140, "", "VALUES 3", ";"}, {140, "", "VALUES 4", ";"}}},
      {"VALUES 1; -- note", {{140, "", "VALUES 1", ";"}, {4, "", "-- note", ""}}},
      {"SELECT 1 FROM t;;;\nVALUES 2;", {{140, "", "SELECT 1 FROM t", ";;;"}, {140, "", "VALUES 2", ";"}}},
      {"SELECT 1 FROM t; -- note\nVALUES 2;\n", {{140, "", "SELECT 1 FROM t; -- note\nVALUES 2", ";"}}},
      {"SELECT ';' FROM t;\nVALUES 2;", {{140, "", "SELECT ';' FROM t", ";"}, {140, "", "VALUES 2", ";"}}},
      {"SELECT 1 /* ;\n */ FROM t;\n", {{140, "", "SELECT 1 /* ;\n */ FROM t", ";"}}},
      {"SELECT 'it''s;\n' FROM t;\n", {{140, "", "SELECT 'it''s;\n' FROM t", ";"}}},
      {";\n", {{2, "", "", ";"}}},
      {"-- note\nSELECT 1 FROM t;\n", {{4, "", "-- note", ""}, {140, "", "SELECT 1 FROM t", ";"}}},
      {"/* note */ SELECT 1 FROM t;\n", {{3, "", "/* note */", ""}, {140, "", "SELECT 1 FROM t", ";"}}},
      {"SELECT 1 FROM t;\n/* last */", {{140, "", "SELECT 1 FROM t", ";"}, {3, "", "/* last */", ""}}},
      {"SELECT 'abc", {{140, "", "SELECT 'abc", ""}}},
      {"   \n  ", {}},
  });
  // A NUL byte ends the text: it is no part of a head comment's chunk.
  EXPECT_EQ(Split(std::string("/* note */\0x", 12)), (std::vector<Cut>{{3, "", "/* note */", ""}}));
}

// A carriage return, alone or before a line feed, ends a line as a line
// feed does: a ";" with a comment after it on its line ends nothing, and a
// dash comment ends there.
TEST(UdbSplitter, EveryLineEndEndsCommentsAndTerminatorLines) {
  // Blanks and a tab between ";" and the line end do not keep it from terminating, as the fourth
  // row shows. In the fifth the ";" closes its line but lies inside a dash comment, so the
  // statement runs on to the next one. That row also shows both fates of a dash comment: ahead of
  // the statement it is a chunk, inside the statement it is part of the text.
  split_cases::RunCasesWithEveryLineEnd(
      40, {
              {"SELECT 1 FROM t; -- note\nVALUES 2;\n", {{140, "", "SELECT 1 FROM t; -- note\nVALUES 2", ";"}}},
              {"SELECT 1 FROM t; -- note\nVALUES 2;", {{140, "", "SELECT 1 FROM t; -- note\nVALUES 2", ";"}}},
              {"VALUES 1; VALUES 2;\nVALUES 3; VALUES 4;",
               {{140, "", "VALUES 1; VALUES 2", ";"}, {140, "", "VALUES 3", ";"}, {140, "", "VALUES 4", ";"}}},
              {"SELECT 1 FROM t;  \t\nVALUES 2;;\n", {{140, "", "SELECT 1 FROM t", ";"}, {140, "", "VALUES 2", ";;"}}},
              {"-- first query\nSELECT 1 FROM t -- ;\nWHERE a = 1;\n",
               {{4, "", "-- first query", ""}, {140, "", "SELECT 1 FROM t -- ;\nWHERE a = 1", ";"}}},
              // After the literal a comment, then more text: the directive does not act.
              {"zk7pragma chunk_terminator '@' -- next\nx;\nVALUES 1@\nVALUES 2;\n",
               {{295, "", "zk7pragma chunk_terminator '@' -- next\nx", ";"}, {140, "", "VALUES 1@\nVALUES 2", ";"}}},
              // An empty literal: either line end terminates.
              {"zk7pragma chunk_terminator '';\nVALUES 1 -- one\nVALUES 2\n",
               {{295, "", "zk7pragma chunk_terminator ''", ";"},
                {140, "", "VALUES 1 -- one", ""},
                {140, "", "VALUES 2", ""}}},
          });
  // The same rules hold for a terminator other than ";", which from here on is ordinary text.
  Settings at;
  at.terminator = "@";
  // The script has four "@" and one chunk. The first two lie in dash comments, the third follows
  // END but has a comment after it on its line, and so the block and VALUES 2 stay together until
  // the last one.
  split_cases::RunCasesWithEveryLineEnd(
      40,
      {{"BEGIN -- block @\n  VALUES 1; -- @\nEND@ -- x\nVALUES 2@\n",
        {{36, "", "BEGIN -- block @\n  VALUES 1; -- @\nEND@ -- x\nVALUES 2", "@"}}}},
      at);
  // A carriage return at the very end of the text.
  RunCases({{"VALUES 1; -- c\r", {{140, "", "VALUES 1; -- c", ""}}}, {"VALUES 1;\r", {{140, "", "VALUES 1", ";"}}}});
  // With the line feed itself as terminator, a lone carriage return has to end a chunk as well.
  Settings line;
  line.terminator = "\n";
  // The bytes "\r\r\n" make two line ends, yet no empty chunk appears between the two statements.
  // The terminator is reported as empty, not as the line end that was found.
  RunCases({{"VALUES 1\r", {{140, "", "VALUES 1", ""}}},
            {"VALUES 1\r\r\nVALUES 2", {{140, "", "VALUES 1", ""}, {140, "", "VALUES 2", ""}}}},
           line);
}

// Checks how the first words of a statement choose the type, and whether a name is taken from it.
// A name is reported as written, with its schema: "s.t", not "t". Several heads give no name
// though one stands in the text, such as CREATE DATABASE sample, INSERT INTO t and CALL s.proc. A
// changed type number here also touches the other tests, which repeat the same numbers.
TEST(UdbSplitter, StatementHeadsGiveTypesAndNames) {
  // Many rows come in pairs that differ in one word or mark. CREATE TYPE MAPPING FROM gives 243
  // without a name, while CREATE TYPE mapping.money gives 242 with mapping.money as the name. DROP
  // TABLE HIERARCHY h gives 263 and h, while DROP TABLE hierarchy drops a table of that name and
  // gives 107. UPDATE DB CFG is 638, but UPDATE admin a remains the ordinary 146. Text with no
  // known head, like "frobnicate the table", falls back to type 1, and so do the incomplete SET
  // and LOAD frm.x.
  RunCases({
      {"CREATE TABLE s.t (a INT);\n", {{69, "s.t", "CREATE TABLE s.t (a INT)", ";"}}},
      {"CREATE TABLE s.t;\n", {{69, "s.t", "CREATE TABLE s.t", ";"}}},
      {"CREATE TABLE;\n", {{69, "", "CREATE TABLE", ";"}}},
      {"CREATE DB;\n", {{1, "", "CREATE DB", ";"}}},
      {"CREATE DATABASE sample;\n", {{44, "", "CREATE DATABASE sample", ";"}}},
      {"CREATE GLOBAL TEMPORARY TABLE g (a INT);\n", {{69, "g", "CREATE GLOBAL TEMPORARY TABLE g (a INT)", ";"}}},
      {"CREATE UNIQUE INDEX s.ix ON t (a);\n", {{51, "s.ix", "CREATE UNIQUE INDEX s.ix ON t (a)", ";"}}},
      {"CREATE OR REPLACE VIEW v AS SELECT 1 FROM t;\n", {{73, "v", "CREATE OR REPLACE VIEW v AS SELECT 1 FROM t", ";"}}},
      {"CREATE LARGE TABLESPACE ts1 MANAGED BY AUTOMATIC STORAGE;\n",
       {{70, "ts1", "CREATE LARGE TABLESPACE ts1 MANAGED BY AUTOMATIC STORAGE", ";"}}},
      {"CREATE TYPE MAPPING FROM LOCAL TYPE INT TO SERVER s REMOTE TYPE NUMBER;\n",
       {{243, "", "CREATE TYPE MAPPING FROM LOCAL TYPE INT TO SERVER s REMOTE TYPE NUMBER", ";"}}},
      {"CREATE TYPE mapping.money AS DECIMAL(9,2);\n", {{242, "mapping.money", "CREATE TYPE mapping.money AS DECIMAL(9,2)", ";"}}},
      {"CREATE FUNCTION MAPPING fm FOR f SERVER s;\n", {{236, "fm", "CREATE FUNCTION MAPPING fm FOR f SERVER s", ";"}}},
      {"CREATE WORK CLASS SET wcs (WORK CLASS c WORK TYPE ALL);\n",
       {{1006, "wcs", "CREATE WORK CLASS SET wcs (WORK CLASS c WORK TYPE ALL)", ";"}}},
      {"CREATE SEQUENCE s.q START WITH 1;\n", {{63, "s.q", "CREATE SEQUENCE s.q START WITH 1", ";"}}},
      {"ALTER TABLE s.t ADD COLUMN b INT;\n", {{22, "s.t", "ALTER TABLE s.t ADD COLUMN b INT", ";"}}},
      {"ALTER SECURITY POLICY p ADD SECURITY LABEL COMPONENT c;\n",
       {{875, "p", "ALTER SECURITY POLICY p ADD SECURITY LABEL COMPONENT c", ";"}}},
      {"DROP TABLE HIERARCHY h;\n", {{263, "h", "DROP TABLE HIERARCHY h", ";"}}},
      {"DROP TABLE hierarchy;\n", {{107, "hierarchy", "DROP TABLE hierarchy", ";"}}},
      {"DROP PACKAGE BODY p;\n", {{286, "p", "DROP PACKAGE BODY p", ";"}}},
      {"DROP DATABASE sample;\n", {{82, "", "DROP DATABASE sample", ";"}}},
      {"TRUNCATE TABLE s.t IMMEDIATE;\n", {{145, "s.t", "TRUNCATE TABLE s.t IMMEDIATE", ";"}}},
      {"INSERT INTO t VALUES (1);\n", {{117, "", "INSERT INTO t VALUES (1)", ";"}}},
      {"((SELECT 1 FROM t));\n", {{140, "", "((SELECT 1 FROM t))", ";"}}},
      {"( 1 );\n", {{1, "", "( 1 )", ";"}}},
      {"UPDATE t SET a = 1;\n", {{146, "", "UPDATE t SET a = 1", ";"}}},
      {"UPDATE admin a SET a.x = 1;\n", {{146, "", "UPDATE admin a SET a.x = 1", ";"}}},
      {"UPDATE DB CFG FOR sample USING LOGPRIMARY 10;\n", {{638, "", "UPDATE DB CFG FOR sample USING LOGPRIMARY 10", ";"}}},
      {"RENAME TABLE a TO b;\n", {{155, "", "RENAME TABLE a TO b", ";"}}},
      {"RELEASE SAVEPOINT sp1;\n", {{229, "", "RELEASE SAVEPOINT sp1", ";"}}},
      {"FLUSH PACKAGE CACHE DYNAMIC;\n", {{222, "", "FLUSH PACKAGE CACHE DYNAMIC", ";"}}},
      {"CALL s.proc(1, 'x');\n", {{38, "", "CALL s.proc(1, 'x')", ";"}}},
      {"GET DATABASE MANAGER CONFIGURATION;\n", {{564, "", "GET DATABASE MANAGER CONFIGURATION", ";"}}},
      {"LIST TABLESPACES SHOW DETAIL;\n", {{595, "", "LIST TABLESPACES SHOW DETAIL", ";"}}},
      {"LOAD FROM c OF CURSOR INSERT INTO t;\n", {{597, "", "LOAD FROM c OF CURSOR INSERT INTO t", ";"}}},
      // FROM before a path that starts with "." is still LOAD's FROM.
      {"LOAD FROM ./x.del OF DEL INSERT INTO t;\n", {{597, "", "LOAD FROM ./x.del OF DEL INSERT INTO t", ";"}}},
      {"LOAD FROM /tmp/x.del OF DEL INSERT INTO t;\n", {{597, "", "LOAD FROM /tmp/x.del OF DEL INSERT INTO t", ";"}}},
      {"LOAD CLIENT FROM ./x.del OF DEL INSERT INTO t;\n", {{597, "", "LOAD CLIENT FROM ./x.del OF DEL INSERT INTO t", ";"}}},
      {"LOAD frm.x;\n", {{1, "", "LOAD frm.x", ";"}}},
      {"DROP THRESHOLD t;\n", {{883, "t", "DROP THRESHOLD t", ";"}}},
      {"ALTER THRESHOLD t DISABLE;\n", {{882, "t", "ALTER THRESHOLD t DISABLE", ";"}}},
      {"ALTER DATABASE PARTITION GROUP g ADD DBPARTITIONNUM (3);\n",
       {{247, "g", "ALTER DATABASE PARTITION GROUP g ADD DBPARTITIONNUM (3)", ";"}}},
      {"ALTER DATABASE PARTITION x;\n", {{6, "", "ALTER DATABASE PARTITION x", ";"}}},
      {"ALTER NODEGROUP g ADD DBPARTITIONNUM (3);\n", {{6, "g", "ALTER NODEGROUP g ADD DBPARTITIONNUM (3)", ";"}}},
      {"START DATABASE MANAGER;\n", {{537, "", "START DATABASE MANAGER", ";"}}},
      {"!ls -l;\n", {{220, "", "!ls -l", ";"}}},
      {"#sync 10;\n", {{890, "", "#sync 10", ";"}}},
      {"#sync;\n", {{890, "", "#sync", ";"}}},
      {"#fenkdb2 x y;\n", {{1139, "", "#fenkdb2 x y", ";"}}},
      {"XQUERY for $x in db2-fn:xmlcolumn('T.X') return $x;\n",
       {{787, "", "XQUERY for $x in db2-fn:xmlcolumn('T.X') return $x", ";"}}},
      {"SET;\n", {{1, "", "SET", ";"}}},
      {"SET CURRENT SCHEMA = app;\n", {{141, "", "SET CURRENT SCHEMA = app", ";"}}},
      {"frobnicate the table;\n", {{1, "", "frobnicate the table", ";"}}},
  });
}

// Looks at what RunCases does not compare: the Extra values. SET SQLCOMPAT matters most, since it
// changes a state that later chunks inherit until the next SET SQLCOMPAT.
TEST(UdbSplitter, SubtypesParseabilityAndExtensions) {
  std::vector<Extra> extra;
  // The six statements must be split in one call, because the compatibility mode is handed from
  // chunk to chunk within a script. Their order fixes the indexes used below: 2 and 4 switch the
  // mode, 3 and 5 are the queries that show its effect.
  std::vector<Cut> cuts = Split(
      "SET INTEGRITY FOR t IMMEDIATE CHECKED;\nUPDATE DBM CFG USING x 1;\nSET SQLCOMPAT PLSQL;\nSELECT 1 FROM t;\n"
      "SET SQLCOMPAT DB2;\nVALUES 1;\n",
      Settings(), &extra);
  // The checks below read by index, so a wrong count has to leave the test here; with EXPECT it
  // would go on and read past the end of a short vector.
  ASSERT_EQ(cuts.size(), 6u);
  EXPECT_EQ(cuts[0].type, 141);
  // Type 141 is shared with other SET statements, such as SET CURRENT SCHEMA, and the subtype sets
  // SET INTEGRITY apart from them.
  EXPECT_EQ(extra[0].subtype, 1002);
  EXPECT_EQ(cuts[1].type, 639);
  EXPECT_FALSE(extra[1].parseable);
  // The mode word takes the place of the name, so PLSQL and DB2 can be told apart without reading
  // the text again.
  EXPECT_EQ(cuts[2], (Cut{1122, "PLSQL", "SET SQLCOMPAT PLSQL", ";"}));
  EXPECT_FALSE(extra[2].parseable);
  // Masking with 8 leaves the other extension bits free to change. The switching statement already
  // carries the bit itself.
  EXPECT_EQ(extra[2].extensions & 8u, 8u);
  EXPECT_EQ(extra[3].extensions & 8u, 8u);  // passed on to the following chunks
  EXPECT_TRUE(extra[3].parseable);
  EXPECT_EQ(cuts[4], (Cut{1122, "DB2", "SET SQLCOMPAT DB2", ";"}));
  // VALUES 1 comes after the switch back to DB2, so the bit must be gone again and not stick to
  // the rest of the script.
  EXPECT_EQ(extra[5].extensions & 8u, 0u);
}

// DECLARE opens two different things. Before a cursor or a temporary table it is a statement of
// type 77 that ends at its own ";". Before a variable it opens a block of type 36 that lasts until
// the END after its BEGIN. If a cursor declaration were taken for a block, it would swallow the
// LOAD or OPEN on the next line; if a block were taken for a declaration, it would be cut after "v
// NUMBER := 0;".
TEST(UdbSplitter, DeclareCursorIsADeclarationOfItsOwn) {
  RunCases({
      {"DECLARE c CURSOR FOR SELECT * FROM t;\nLOAD FROM c OF CURSOR INSERT INTO t2;\n",
       {{77, "", "DECLARE c CURSOR FOR SELECT * FROM t", ";"}, {597, "", "LOAD FROM c OF CURSOR INSERT INTO t2", ";"}}},
      {"DECLARE c1 CURSOR WITH HOLD FOR SELECT a FROM t;\nOPEN c1;\n",
       {{77, "", "DECLARE c1 CURSOR WITH HOLD FOR SELECT a FROM t", ";"}, {199, "", "OPEN c1", ";"}}},
      {"DECLARE GLOBAL TEMPORARY TABLE session.g (a INT) ON COMMIT PRESERVE ROWS;\nVALUES 1;\n",
       {{77, "", "DECLARE GLOBAL TEMPORARY TABLE session.g (a INT) ON COMMIT PRESERVE ROWS", ";"},
        {140, "", "VALUES 1", ";"}}},
      {"DECLARE\n  v NUMBER := 0;\nBEGIN\n  v := v + 1;\nEND;\nVALUES 1;\n",
       {{36, "", "DECLARE\n  v NUMBER := 0;\nBEGIN\n  v := v + 1;\nEND", ";"}, {140, "", "VALUES 1", ";"}}},
  });
}

// A body that nests most of the block forms, so that each END has to be matched with the right
// opener. The CASE expression in the IF closes with a bare END, the CASE statement with END CASE,
// and the loops with END WHILE, END FOR, END REPEAT and END LOOP. Two inner blocks close with
// "END;" at the end of a line, where a depth that is one too low would cut the procedure. No
// terminator follows the last END, so that the tests can append their own.
const char kProcedure[] =
    "CREATE PROCEDURE p (IN a INT, OUT b INT)\n"
    "LANGUAGE SQL\n"
    "BEGIN\n"
    "  DECLARE x INT DEFAULT 0;\n"
    "  DECLARE CONTINUE HANDLER FOR NOT FOUND SET x = 1;\n"
    "  IF a > 0 THEN\n"
    "    SET b = CASE WHEN a > 9 THEN 2 ELSE 1 END;\n"
    "  ELSEIF a < 0 THEN\n"
    "    BEGIN\n"
    "      SET b = -1;\n"
    "    END;\n"
    "  ELSE\n"
    "    CASE a WHEN 0 THEN SET b = 0; ELSE SET b = 5; END CASE;\n"
    "  END IF;\n"
    "  WHILE x < 3 DO SET x = x + 1; END WHILE;\n"
    "  FOR r AS SELECT c FROM t DO SET x = r.c; END FOR;\n"
    "  REPEAT SET x = x - 1; UNTIL x <= 0 END REPEAT;\n"
    "  l1: LOOP\n"
    "    BEGIN\n"
    "      LEAVE l1;\n"
    "    END;\n"
    "  END LOOP l1;\n"
    "END";

// Semicolons at line ends inside a body must not cut it. The rows put another statement after the
// routine to check the opposite mistake too: with a depth left too high, that statement would
// vanish into the routine's chunk.
TEST(UdbSplitter, RoutineBodiesKeepTheirSemicolons) {
  const std::string body = kProcedure;
  // Some words look like openers and are not: FOR in FOR BIT DATA and FOR EACH ROW starts no loop,
  // and AS in REFERENCING NEW AS n starts no body. A function whose body is a single RETURN has no
  // block, so its first ";" at a line end finishes it. In the forms with IS or DECLARE, "v
  // NUMBER;" comes before BEGIN and still must not cut. The strings behind c_str() are temporaries
  // that live until the end of this full expression, so the concatenations belong inside the call.
  RunCases({
      {(body + ";\nVALUES 1;\n").c_str(), {{57, "p", body, ";"}, {140, "", "VALUES 1", ";"}}},
      {(body + " -- done\n;\nVALUES 1;\n").c_str(), {{57, "p", body + " -- done", ";"}, {140, "", "VALUES 1", ";"}}},
      {"BEGIN ATOMIC\n  INSERT INTO t VALUES (1);\nEND;\nVALUES 1;\n",
       {{36, "", "BEGIN ATOMIC\n  INSERT INTO t VALUES (1);\nEND", ";"}, {140, "", "VALUES 1", ";"}}},
      {"CREATE FUNCTION f (a INT) RETURNS INT\nLANGUAGE SQL\nRETURN a + 1;\nVALUES f(1);\n",
       {{50, "f", "CREATE FUNCTION f (a INT) RETURNS INT\nLANGUAGE SQL\nRETURN a + 1", ";"},
        {140, "", "VALUES f(1)", ";"}}},
      {"CREATE OR REPLACE FUNCTION s.f RETURN NUMBER IS\n  v NUMBER;\nBEGIN\n  v := 1;\n  RETURN v;\nEND;\nVALUES 1;\n",
       {{50, "s.f", "CREATE OR REPLACE FUNCTION s.f RETURN NUMBER IS\n  v NUMBER;\nBEGIN\n  v := 1;\n  RETURN v;\nEND", ";"},
        {140, "", "VALUES 1", ";"}}},
      {"CREATE FUNCTION g (a VARCHAR(10) FOR BIT DATA) RETURNS INT\nLANGUAGE SQL\nRETURN 1;\nVALUES 2;\n",
       {{50, "g", "CREATE FUNCTION g (a VARCHAR(10) FOR BIT DATA) RETURNS INT\nLANGUAGE SQL\nRETURN 1", ";"},
        {140, "", "VALUES 2", ";"}}},
      {"CREATE TRIGGER trg AFTER INSERT ON t REFERENCING NEW AS n FOR EACH ROW\nBEGIN ATOMIC\n  INSERT INTO log "
       "VALUES (n.a);\nEND;\nVALUES 1;\n",
       {{71, "trg",
         "CREATE TRIGGER trg AFTER INSERT ON t REFERENCING NEW AS n FOR EACH ROW\nBEGIN ATOMIC\n  INSERT INTO log "
         "VALUES (n.a);\nEND",
         ";"},
        {140, "", "VALUES 1", ";"}}},
      {"CREATE TRIGGER trg BEFORE INSERT ON t FOR EACH ROW\nDECLARE\n  v INT;\nBEGIN\n  v := 1;\nEND;\nVALUES 1;\n",
       {{71, "trg", "CREATE TRIGGER trg BEFORE INSERT ON t FOR EACH ROW\nDECLARE\n  v INT;\nBEGIN\n  v := 1;\nEND", ";"},
        {140, "", "VALUES 1", ";"}}},
      {"CREATE OR REPLACE PACKAGE pk AS\n  PROCEDURE p1 (a INT);\n  FUNCTION f1 RETURN INT;\nEND pk;\nVALUES 1;\n",
       {{288, "pk", "CREATE OR REPLACE PACKAGE pk AS\n  PROCEDURE p1 (a INT);\n  FUNCTION f1 RETURN INT;\nEND pk", ";"},
        {140, "", "VALUES 1", ";"}}},
      {"CREATE PACKAGE BODY pk AS\n  PROCEDURE p1 (a INT) IS\n  BEGIN\n    NULL;\n  END p1;\n"
       "  FUNCTION f1 RETURN INT IS\n  BEGIN\n    RETURN 1;\n  END f1;\nEND pk;\nVALUES 1;\n",
       {{289, "pk",
         "CREATE PACKAGE BODY pk AS\n  PROCEDURE p1 (a INT) IS\n  BEGIN\n    NULL;\n  END p1;\n"
         "  FUNCTION f1 RETURN INT IS\n  BEGIN\n    RETURN 1;\n  END f1;\nEND pk",
         ";"},
        {140, "", "VALUES 1", ";"}}},
      {"CREATE PROCEDURE w WRAPPED SQL09072 aBcD;x;\nVALUES 1;\n",
       {{57, "w", "CREATE PROCEDURE w WRAPPED SQL09072 aBcD;x", ";"}, {140, "", "VALUES 1", ";"}}},
      {"CREATE PROCEDURE q ()\nLANGUAGE SQL\nBEGIN\n  LOOP\n  BEGIN\n    LEAVE;\n  END;\n  END LOOP;\nEND;\nVALUES 1;\n",
       {{57, "q", "CREATE PROCEDURE q ()\nLANGUAGE SQL\nBEGIN\n  LOOP\n  BEGIN\n    LEAVE;\n  END;\n  END LOOP;\nEND", ";"},
        {140, "", "VALUES 1", ";"}}},
  });
}

// Under another terminator the semicolon loses its meaning: body + ";" followed by "@" on the next
// line keeps the ";" as the last byte of the chunk's text.
TEST(UdbSplitter, OtherTerminatorsAndBlocks) {
  const std::string body = kProcedure;
  Settings at;
  at.terminator = "@";
  // "VALUES 2 @ x@" is cut at its second "@", since the first has text after it on its line. A run
  // of "@@@" is one terminator, just as a run of semicolons is.
  RunCases({
               {(body + "@\nVALUES 1@\n").c_str(), {{57, "p", body, "@"}, {140, "", "VALUES 1", "@"}}},
               {(body + ";\n@\nVALUES 1@\n").c_str(), {{57, "p", body + ";", "@"}, {140, "", "VALUES 1", "@"}}},
               {"VALUES 1@@@\nVALUES 2 @ x@\n", {{140, "", "VALUES 1", "@@@"}, {140, "", "VALUES 2 @ x", "@"}}},
               {"BEGIN\n  VALUES 1;\nEND@", {{36, "", "BEGIN\n  VALUES 1;\nEND", "@"}}},
               // '@' is a word byte: the terminator ends a head word.
               {"COMMIT@\nVALUES 1@\n", {{40, "", "COMMIT", "@"}, {140, "", "VALUES 1", "@"}}},
           },
           at);
  // A terminator made of letters has to match as a whole word and in the same case.
  Settings go;
  go.terminator = "GO";
  // CARGO ends in the letters GO right before a line end and is not cut there; the lower-case go
  // and the longer GOTO are plain text as well. In the last row the script stops after a G, and
  // that G is reported as the terminator and kept out of the text.
  RunCases({
               {"SELECT * FROM CARGO\nGO\n", {{140, "", "SELECT * FROM CARGO", "GO"}}},
               {"SELECT 1 FROM t\ngo\nVALUES 2\nGO\n", {{140, "", "SELECT 1 FROM t\ngo\nVALUES 2", "GO"}}},
               {"SELECT 1 FROM t\nGOTO x\nGO\n", {{140, "", "SELECT 1 FROM t\nGOTO x", "GO"}}},
               {"SELECT 1 FROM t\nG", {{140, "", "SELECT 1 FROM t", "G"}}},
           },
           go);
  Settings section;
  // The section sign in UTF-8, two bytes long. Both bytes have to be matched together and reported
  // together as the terminator.
  section.terminator = "\xC2\xA7";
  RunCases({{"VALUES 1\xC2\xA7\nVALUES 2\xC2\xA7\n", {{140, "", "VALUES 1", "\xC2\xA7"}, {140, "", "VALUES 2", "\xC2\xA7"}}}},
           section);
}

// The directive changes the terminator for the chunks after it, while its own chunk is still ended
// by the old one. In the first row the directive ends at ";", and from then on the ";" after
// VALUES 1 is plain text and "@" ends the procedure.
TEST(UdbSplitter, TerminatorDirective) {
  RunCases({
      {"zk7pragma chunk_terminator '@';\nCREATE PROCEDURE p ()\nBEGIN\n  VALUES 1;\nEND@\nVALUES 2@\n",
       {{295, "", "zk7pragma chunk_terminator '@'", ";"},
        {57, "p", "CREATE PROCEDURE p ()\nBEGIN\n  VALUES 1;\nEND", "@"},
        {140, "", "VALUES 2", "@"}}},
      // Only blanks and comments after the literal: it still acts.
      {"zk7pragma chunk_terminator '@' /* next */ ;\nVALUES 1@\n",
       {{295, "", "zk7pragma chunk_terminator '@' /* next */", ";"}, {140, "", "VALUES 1", "@"}}},
      // Anything else after it: it does not.
      {"zk7pragma chunk_terminator '@' x;\nVALUES 1@\nVALUES 2;\n",
       {{295, "", "zk7pragma chunk_terminator '@' x", ";"}, {140, "", "VALUES 1@\nVALUES 2", ";"}}},
      // An empty literal: the end of the line terminates.
      {"zk7pragma chunk_terminator '';\nVALUES 1\nVALUES 2\n",
       {{295, "", "zk7pragma chunk_terminator ''", ";"}, {140, "", "VALUES 1", ""}, {140, "", "VALUES 2", ""}}},
      {"zk7pragma new templates x\n#end;\nVALUES 1;\n",
       {{295, "", "zk7pragma new templates x\n#end", ";"}, {140, "", "VALUES 1", ";"}}},
  });
  // An empty string-delimiter setting reads strings as the single quote does.
  Settings none;
  none.string_delimiter = "";
  // The second cut proves that the directive acted: had it been ignored, "@" would be part of the
  // text and the chunk would have no terminator.
  RunCases({{"zk7pragma chunk_terminator '@';\nVALUES 1@\n",
             {{295, "", "zk7pragma chunk_terminator '@'", ";"}, {140, "", "VALUES 1", "@"}}}},
           none);
}

// Large or unfinished scripts have to give the right number of chunks without the work growing
// with the square of their length.
TEST(UdbSplitter, HostileInputEndsInOnePass) {
  // Unclosed blocks, quotes and comments and long terminator runs end at
  // the end of the text.
  std::string deep;
  // 3000 blocks are opened and none is closed, so nothing can end the chunk before the text does.
  for (int i = 0; i < 3000; ++i) deep += "BEGIN ";
  EXPECT_EQ(Split(deep).size(), 1u);
  // No ";" of this run ends anything, because the x follows on the same line. A splitter that
  // looked ahead afresh from each of the 200000 would take about twenty billion steps.
  std::string semis = "VALUES 1" + std::string(200000, ';') + "x\n";
  std::vector<Cut> cuts = Split(semis);
  ASSERT_EQ(cuts.size(), 1u);
  // Just the line feed is missing from the text: 200010 bytes go in and 200009 come out, the whole
  // run included.
  EXPECT_EQ(cuts[0].text.size(), semis.size() - 1);
  // Many statements on one last line without a line feed: each ";" ends one,
  // and the line is searched for a line feed once.
  std::string line;
  // Each piece is ten bytes with its trailing blank, which makes a line of 200000 bytes. The blank
  // after the last ";" must not add a chunk to the 20000.
  for (int i = 0; i < 20000; ++i) line += "VALUES 1; ";
  cuts = Split(line);
  ASSERT_EQ(cuts.size(), 20000u);
  EXPECT_EQ(cuts.back(), (Cut{140, "", "VALUES 1", ";"}));
  // Here an open quote lies inside an open block; both are given up at the end of the text and
  // leave one chunk.
  EXPECT_EQ(Split("CREATE PROCEDURE p BEGIN 'x").size(), 1u);
  EXPECT_EQ(Split("SELECT /* x").size(), 1u);
}

}  // namespace
}  // namespace ZK7NS
