// The DB2 for z/OS splitter: chunk types, names, texts and terminators of
// statement heads, routine and trigger bodies, utilities, operator commands
// with their recognition character, IMS and shell commands, directives,
// comments and the terminator rules.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"
#include "dialects/db2/zos_separator_parser.h"
#include "dialects/split_cases.h"

namespace ZK7NS {
namespace {

using split_cases::Cut;
using split_cases::SplitCase;

// Returns the cuts for a script under the given settings. Leaving the terminator null selects the
// default, which the rows below show to be ";". The 41 has to stay the same number that RunCases
// and the Shell in this file use, or the helpers would test different dialects.
std::vector<Cut> Split(const std::string& script, const char* terminator = nullptr, bool decimal_comma = false) {
  return split_cases::Split(41, script, split_cases::Settings{terminator, nullptr, decimal_comma});
}

// Takes the same settings as Split but compares whole rows: a script and the list of cuts it must
// give, each cut being type, name, text and terminator. The text leaves the terminator out, and
// the terminator is empty when the script ends without one.
void RunCases(const std::vector<SplitCase>& cases, const char* terminator = nullptr, bool decimal_comma = false) {
  split_cases::RunCases(41, cases, split_cases::Settings{terminator, nullptr, decimal_comma});
}

// A terminator cuts when nothing but blanks stands between it and the end of the line or of the
// script. Therefore "SELECT 1; SELECT 2;" is a single chunk whose first semicolon is text, and a
// comment after the semicolon also prevents the cut.
TEST(ZosSplitter, TerminatorEndsOnlyAtTheLineEnd) {
  // Semicolons in a row count as one terminator, ";;;". A semicolon inside a string or a block
  // comment does not cut even with a line break right after it. A lone ";" still gives a chunk,
  // with empty text, so the chunks together account for the script.
  RunCases({
      {"SELECT 1; SELECT 2;", {{140, "", "SELECT 1; SELECT 2", ";"}}},
      {"SELECT 1;\nSELECT 2;", {{140, "", "SELECT 1", ";"}, {140, "", "SELECT 2", ";"}}},
      {"SELECT 1;;;\nSELECT 2;", {{140, "", "SELECT 1", ";;;"}, {140, "", "SELECT 2", ";"}}},
      {"SELECT 1; -- note\nFROM T;\nCOMMIT;", {{140, "", "SELECT 1; -- note\nFROM T", ";"}, {40, "", "COMMIT", ";"}}},
      {"SELECT ';\n' FROM T;\nCOMMIT;", {{140, "", "SELECT ';\n' FROM T", ";"}, {40, "", "COMMIT", ";"}}},
      {"SELECT 1 /* ;\n */ FROM T;", {{140, "", "SELECT 1 /* ;\n */ FROM T", ";"}}},
      {";\nCOMMIT;", {{2, "", "", ";"}, {40, "", "COMMIT", ";"}}},
      {"COMMIT", {{40, "", "COMMIT", ""}}},
      {"SELECT 1;   \t\r\nSELECT 2", {{140, "", "SELECT 1", ";"}, {140, "", "SELECT 2", ""}}},
  });
}

// A carriage return, alone or before a line feed, ends a line as a line
// feed does: a dash comment ends there, and so does a terminator's line.
TEST(ZosSplitter, EveryLineEndEndsCommentsAndTerminatorLines) {
  // Scripts and expected texts are both written with "\n". The rows with "-- body ;" and "L1: --
  // ;" depend on the comment stopping at its line end: if it ran on, the LOOP or END on the next
  // line would vanish, the block count would be wrong and the procedure would be cut in the wrong
  // place.
  split_cases::RunCasesWithEveryLineEnd(
      41, {
              {"-- first query\nSELECT 1 FROM T;\nSELECT 2 FROM T;\n",
               {{4, "", "-- first query", ""}, {140, "", "SELECT 1 FROM T", ";"}, {140, "", "SELECT 2 FROM T", ";"}}},
              {"SELECT 1 -- ;\nFROM T;\nCOMMIT;\n", {{140, "", "SELECT 1 -- ;\nFROM T", ";"}, {40, "", "COMMIT", ";"}}},
              {"SELECT 1; -- note\nFROM T;\nCOMMIT;",
               {{140, "", "SELECT 1; -- note\nFROM T", ";"}, {40, "", "COMMIT", ";"}}},
              {"SELECT 1;  \t\nSELECT 2;;\n", {{140, "", "SELECT 1", ";"}, {140, "", "SELECT 2", ";;"}}},
              {"-DISPLAY DATABASE(DB1); -- all\n-STOP DB2 MODE(QUIESCE);\n",
               {{421, "", "-DISPLAY DATABASE(DB1); -- all\n-STOP DB2 MODE(QUIESCE)", ";"}}},
              {"-DISPLAY DATABASE(DB1);\n-STOP DB2 MODE(QUIESCE);\n",
               {{421, "", "-DISPLAY DATABASE(DB1)", ";"}, {444, "", "-STOP DB2 MODE(QUIESCE)", ";"}}},
              {"#sync 10; -- wait\n#sync 20;\n", {{890, "", "#sync 10; -- wait\n#sync 20", ";"}}},
              {"CREATE PROCEDURE P1 ()\n  LANGUAGE SQL\nBEGIN -- body ;\n  L1: -- ;\n  LOOP\n    LEAVE L1; -- x\n"
               "  END -- ;\n  LOOP L1;\nEND;\nCOMMIT;\n",
               {{57, "P1",
                 "CREATE PROCEDURE P1 ()\n  LANGUAGE SQL\nBEGIN -- body ;\n  L1: -- ;\n  LOOP\n    LEAVE L1; -- x\n"
                 "  END -- ;\n  LOOP L1;\nEND",
                 ";"},
                {40, "", "COMMIT", ";"}}},
              {"zk7pragma set_recognition_character '#';\n#DISPLAY DATABASE(D1);\n",
               {{295, "", "zk7pragma set_recognition_character '#'", ";"}, {421, "", "#DISPLAY DATABASE(D1)", ";"}}},
          });
  // A line-break terminator: either line end ends the statement.
  split_cases::Settings line;
  // With a line break as terminator the cut's terminator text is empty. In "SELECT 1.\n5" the
  // number must not reach over the break: the lexer accepts blanks between a point and its
  // fraction, yet here the 5 has to become a chunk of its own.
  line.terminator = "\n";
  split_cases::RunCasesWithEveryLineEnd(
      41,
      {{"SELECT 1 -- a\nSELECT 2\n\nCOMMIT",
        {{140, "", "SELECT 1 -- a", ""}, {140, "", "SELECT 2", ""}, {40, "", "COMMIT", ""}}},
       {"SELECT 1.\n5\nCOMMIT\n", {{140, "", "SELECT 1.", ""}, {1, "", "5", ""}, {40, "", "COMMIT", ""}}}},
      line);
  // A carriage return at the very end of the text.
  RunCases({{"SELECT 1;\r", {{140, "", "SELECT 1", ";"}}}, {"-- c\r", {{4, "", "-- c", ""}}}});
  // "\r\r\n" holds two line ends, a lone carriage return and a pair. The second one ends an empty
  // line, which must not produce an extra chunk.
  RunCases({{"COMMIT\r", {{40, "", "COMMIT", ""}}}, {"COMMIT\r\r\n", {{40, "", "COMMIT", ""}}}}, "\n");
}

TEST(ZosSplitter, OtherTerminators) {
  // A word terminator is matched as a whole word: the END-EXEC inside XEND-EXEC is text. At the
  // end of the script a cut-off END-EX is taken as the terminator too, but the final E of ABCDE,
  // though it is also the first letter of END-EXEC, stays in its word.
  RunCases({{"SELECT 1\nEND-EXEC\nSELECT 2 END-EXEC", {{140, "", "SELECT 1", "END-EXEC"}, {140, "", "SELECT 2", "END-EXEC"}}},
            {"SELECT 1 END-EX", {{140, "", "SELECT 1", "END-EX"}}},
            {"SELECT ABCDE", {{140, "", "SELECT ABCDE", ""}}},
            {"SELECT 1 XEND-EXEC\nEND-EXEC", {{140, "", "SELECT 1 XEND-EXEC", "END-EXEC"}}}},
           "END-EXEC");
  // CARGO ends with the letters of the terminator and must come through whole; GO ends a statement
  // both on a line of its own and after a blank on the statement's line.
  RunCases({{"SELECT CARGO FROM T\nGO\nCOMMIT GO", {{140, "", "SELECT CARGO FROM T", "GO"}, {40, "", "COMMIT", "GO"}}}},
           "GO");
  // A line break ends every statement (the chunk keeps no blank terminator text).
  RunCases({{"SELECT 1\nSELECT 2\n\nCOMMIT", {{140, "", "SELECT 1", ""}, {140, "", "SELECT 2", ""}, {40, "", "COMMIT", ""}}},
            {"COMMIT\nSELECT 2", {{40, "", "COMMIT", ""}, {140, "", "SELECT 2", ""}}}},
           "\n");
  // Once another terminator is set, a semicolon at a line end is plain text, so the two SELECT
  // lines form one chunk.
  RunCases({{"SELECT 1;\nSELECT 2@\nCOMMIT@", {{140, "", "SELECT 1;\nSELECT 2", "@"}, {40, "", "COMMIT", "@"}}}}, "@");
}

// The type follows from the leading words and the name from the first object name after them. A
// head that is not recognised, such as CREATE GLOBAL X Y or a bare CREATE, falls back to type 1
// with an empty name instead of failing.
TEST(ZosSplitter, StatementHeadsGiveTypesAndNames) {
  // The name is rebuilt from tokens while the text is kept as written: "S1 . T1" is named S1.T1
  // but keeps its blanks in the text, and quotes stay in both. Words between CREATE and the object
  // kind are passed over, so UNIQUE WHERE NOT NULL INDEX and TYPE 2 INDEX get the same type. For
  // RENAME the old name is reported. LOCK TABLE, RELEASE and FREE LOCATOR report no name although
  // one is written.
  RunCases({
      {"CREATE TABLE S1.T1 (A INT);", {{69, "S1.T1", "CREATE TABLE S1.T1 (A INT)", ";"}}},
      {"CREATE TABLE S1 . T1 (A INT);", {{69, "S1.T1", "CREATE TABLE S1 . T1 (A INT)", ";"}}},
      {"CREATE TABLE \"MY SCHEMA\".T1 (A INT);", {{69, "\"MY SCHEMA\".T1", "CREATE TABLE \"MY SCHEMA\".T1 (A INT)", ";"}}},
      {"ALTER STOGROUP SG1 ADD VOLUMES (V1);", {{6, "SG1", "ALTER STOGROUP SG1 ADD VOLUMES (V1)", ";"}}},
      {"CREATE SYNONYM S1 FOR T1;", {{232, "S1", "CREATE SYNONYM S1 FOR T1", ";"}}},
      {"DROP SYNONYM S1;", {{253, "S1", "DROP SYNONYM S1", ";"}}},
      {"CREATE UNIQUE WHERE NOT NULL INDEX X1 ON T1 (A);", {{51, "X1", "CREATE UNIQUE WHERE NOT NULL INDEX X1 ON T1 (A)", ";"}}},
      {"CREATE TYPE 2 INDEX X2 ON T1 (A);", {{51, "X2", "CREATE TYPE 2 INDEX X2 ON T1 (A)", ";"}}},
      {"CREATE DISTINCT TYPE S1.MONEY AS DECIMAL(9,2);", {{242, "S1.MONEY", "CREATE DISTINCT TYPE S1.MONEY AS DECIMAL(9,2)", ";"}}},
      {"CREATE GLOBAL TEMPORARY TABLE G1 (A INT);", {{69, "G1", "CREATE GLOBAL TEMPORARY TABLE G1 (A INT)", ";"}}},
      {"CREATE GLOBAL X Y;", {{1, "", "CREATE GLOBAL X Y", ";"}}},
      {"CREATE LOB TABLESPACE LS1 IN DB1;", {{70, "LS1", "CREATE LOB TABLESPACE LS1 IN DB1", ";"}}},
      {"CREATE AUXILIARY TABLE AX1 IN DB1.LS1;", {{408, "AX1", "CREATE AUXILIARY TABLE AX1 IN DB1.LS1", ";"}}},
      {"CREATE TRUSTED CONTEXT CTX1 BASED UPON CONNECTION USING SYSTEM AUTHID U1;",
       {{961, "CTX1", "CREATE TRUSTED CONTEXT CTX1 BASED UPON CONNECTION USING SYSTEM AUTHID U1", ";"}}},
      {"CREATE OR REPLACE VIEW V1 AS SELECT 1;", {{1, "", "CREATE OR REPLACE VIEW V1 AS SELECT 1", ";"}}},
      {"ALTER SPECIFIC FUNCTION SF1 RESTRICT;", {{8, "SF1", "ALTER SPECIFIC FUNCTION SF1 RESTRICT", ";"}}},
      {"DROP DATA TYPE S1.MONEY;", {{110, "S1.MONEY", "DROP DATA TYPE S1.MONEY", ";"}}},
      {"DROP PROGRAM P1;", {{95, "P1", "DROP PROGRAM P1", ";"}}},
      {"DROP TABLE ..T1;", {{107, "..T1", "DROP TABLE ..T1", ";"}}},
      {"TRUNCATE TABLE S1.T1;", {{145, "S1.T1", "TRUNCATE TABLE S1.T1", ";"}}},
      {"RENAME INDEX X1 TO X2;", {{230, "X1", "RENAME INDEX X1 TO X2", ";"}}},
      {"RENAME T1 TO T2;", {{155, "T1", "RENAME T1 TO T2", ";"}}},
      {"(( SELECT 1 FROM T ));", {{140, "", "(( SELECT 1 FROM T ))", ";"}}},
      {"( 1 );", {{1, "", "( 1 )", ";"}}},
      {"WITH X AS (SELECT 1 FROM T) SELECT * FROM X;", {{140, "", "WITH X AS (SELECT 1 FROM T) SELECT * FROM X", ";"}}},
      {"RELEASE TO SAVEPOINT SP1;", {{229, "", "RELEASE TO SAVEPOINT SP1", ";"}}},
      {"RELEASE CURRENT;", {{228, "", "RELEASE CURRENT", ";"}}},
      {"BEGIN DECLARE SECTION;", {{412, "", "BEGIN DECLARE SECTION", ";"}}},
      {"END DECLARE SECTION;", {{413, "", "END DECLARE SECTION", ";"}}},
      {"FREE LOCATOR :L1;", {{226, "", "FREE LOCATOR :L1", ";"}}},
      {"LOCK TABLE T1 IN SHARE MODE;", {{121, "", "LOCK TABLE T1 IN SHARE MODE", ";"}}},
      {"CREATE;", {{1, "", "CREATE", ";"}}},
      {"CREATE TABLE T1", {{69, "T1", "CREATE TABLE T1", ""}}},
  });
}

// None of these chunks carries a name, even where the command names an object, so the type is all
// that tells them apart.
TEST(ZosSplitter, UtilitiesAndCommands) {
  // The word after the verb decides: RUNSTATS INDEX (ALL) TABLESPACE gives 507 and RUNSTATS
  // TABLESPACE ... TABLE(ALL) gives 508, though both contain TABLESPACE. DISPLAY DATABASE needs
  // its leading "-" and is type 1 without it, and a "-" before a number is no command either. The
  // short forms count as the full words: "- DIS DB" has the type of "-DISPLAY DATABASE".
  RunCases({
      {"REORG INDEX X1 SHRLEVEL CHANGE;", {{502, "", "REORG INDEX X1 SHRLEVEL CHANGE", ";"}}},
      {"REORG TABLESPACE DB1.TS1;", {{503, "", "REORG TABLESPACE DB1.TS1", ";"}}},
      {"RUNSTATS INDEX (ALL) TABLESPACE DB1.TS1;", {{507, "", "RUNSTATS INDEX (ALL) TABLESPACE DB1.TS1", ";"}}},
      {"RUNSTATS TABLESPACE DB1.TS1 TABLE(ALL);", {{508, "", "RUNSTATS TABLESPACE DB1.TS1 TABLE(ALL)", ";"}}},
      {"RUNSTATS X;", {{1, "", "RUNSTATS X", ";"}}},
      {"CHECK INDEX (ALL) TABLESPACE DB1.TS1;", {{487, "", "CHECK INDEX (ALL) TABLESPACE DB1.TS1", ";"}}},
      {"MODIFY RECOVERY TABLESPACE DB1.TS1 DELETE AGE(90);", {{496, "", "MODIFY RECOVERY TABLESPACE DB1.TS1 DELETE AGE(90)", ";"}}},
      {"MODIFY IRLMPROC,STATUS;", {{461, "", "MODIFY IRLMPROC,STATUS", ";"}}},
      {"-DISPLAY DATABASE(DB1);", {{421, "", "-DISPLAY DATABASE(DB1)", ";"}}},
      {"- DIS DB(DB1) SPACENAM(*);", {{421, "", "- DIS DB(DB1) SPACENAM(*)", ";"}}},
      {"DISPLAY DATABASE(DB1);", {{1, "", "DISPLAY DATABASE(DB1)", ";"}}},
      {"-5;", {{1, "", "-5", ";"}}},
      {"-STA DB(DB1) SPACENAM(TS1) ACCESS(RO);", {{435, "", "-STA DB(DB1) SPACENAM(TS1) ACCESS(RO)", ";"}}},
      {"-STOP DB2 MODE(QUIESCE);", {{444, "", "-STOP DB2 MODE(QUIESCE)", ";"}}},
      {"-TERM UTILITY(REORG1);", {{481, "", "-TERM UTILITY(REORG1)", ";"}}},
      {"-ALTER BUFFERPOOL(BP1) VPSIZE(2000);", {{246, "", "-ALTER BUFFERPOOL(BP1) VPSIZE(2000)", ";"}}},
      {"-RECOVER INDOUBT ACTION(COMMIT) ID(*);", {{467, "", "-RECOVER INDOUBT ACTION(COMMIT) ID(*)", ";"}}},
      {"-SET LOG SUSPEND;", {{817, "", "-SET LOG SUSPEND", ";"}}},
      {"-FOO BAR;", {{1, "", "-FOO BAR", ";"}}},
      {"DSNC DISCONNECT PLAN1;", {{453, "", "DSNC DISCONNECT PLAN1", ";"}}},
      {"DSNC -DIS TRAN;", {{452, "", "DSNC -DIS TRAN", ";"}}},
      {"DSNC STRT A;", {{457, "", "DSNC STRT A", ";"}}},
      {"BIND PACKAGE(COLL1) MEMBER(PGM1);", {{472, "", "BIND PACKAGE(COLL1) MEMBER(PGM1)", ";"}}},
      {"REBIND PLAN(PLAN1);", {{464, "", "REBIND PLAN(PLAN1)", ";"}}},
      {"FREE PACKAGE(COLL1.*);", {{459, "", "FREE PACKAGE(COLL1.*)", ";"}}},
      {"START IRLMPROC;", {{434, "", "START IRLMPROC", ";"}}},
      {"STOP PROFILE;", {{815, "", "STOP PROFILE", ";"}}},
      {"/START DC;", {{515, "", "/START DC", ";"}}},
      {"/DISPLAY ACTIVE;", {{513, "", "/DISPLAY ACTIVE", ";"}}},
      {"!ls -l;", {{220, "", "!ls -l", ";"}}},
      {"#sync 10;", {{890, "", "#sync 10", ";"}}},
      {"#fenkdb2;", {{1139, "", "#fenkdb2", ";"}}},
  });
}

// The directive replaces the recognition string for the chunks after it in the same script, so the
// splitter has to act on it before it classifies the next chunk.
TEST(ZosSplitter, RecognitionCharacterDirective) {
  // After '#' is set, "-DISPLAY" drops to type 1, which shows that the new string replaces "-" and
  // does not join it. From '12345678AB' just the first eight characters count: "12345678 DISPLAY"
  // is recognised without the AB.
  RunCases({
      {"zk7pragma set_recognition_character '#';\n#DISPLAY DATABASE(DB1);\n-DISPLAY DATABASE(DB1);",
       {{295, "", "zk7pragma set_recognition_character '#'", ";"},
        {421, "", "#DISPLAY DATABASE(DB1)", ";"},
        {1, "", "-DISPLAY DATABASE(DB1)", ";"}}},
      {"zk7pragma set_recognition_character '12345678AB';\n12345678 DISPLAY DATABASE(DB1);\n",
       {{295, "", "zk7pragma set_recognition_character '12345678AB'", ";"},
        {421, "", "12345678 DISPLAY DATABASE(DB1)", ";"}}},
      // An empty recognition string recognises no command.
      {"zk7pragma set_recognition_character '';\n-DISPLAY DATABASE(DB1);",
       {{295, "", "zk7pragma set_recognition_character ''", ";"}, {1, "", "-DISPLAY DATABASE(DB1)", ";"}}},
      // The directive at the end of the script, followed only by a comment, acts too.
      {"zk7pragma set_recognition_character '+' /* c */", {{295, "", "zk7pragma set_recognition_character '+' /* c */", ""}}},
  });
}

// Commands, utilities, directives and shell commands keep no tree; SQL does.
TEST(ZosSplitter, CommandChunksAreNotDeepParsed) {
  // Six chunks, each ended by ";" at its line end: five commands and then one SELECT. The expected
  // list below follows this order.
  const std::string script = "-DISPLAY DATABASE(DB1);\nREORG INDEX X1;\n#sync;\n!ls;\n/START DC;\nSELECT 1;\n";
  Shell shell(41, true);
  ChunkList* list = shell.SeparateChunks(0, script.c_str(), static_cast<unsigned long>(script.size()));
  std::vector<bool> parsed;
  for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = list->GetNextChunk(c)) parsed.push_back(c->CanBeParsed());
  // The flags were copied into the vector in the loop, so the comparison can follow the deletion;
  // no chunk pointer may be used from here on.
  list->Delete();
  EXPECT_EQ(parsed, (std::vector<bool>{false, false, false, false, false, true}));
}

// A comment in front of a statement becomes a chunk of its own with an empty terminator, of type 3
// for the block form and 4 for the dash form. A comment within a statement stays in that
// statement's text. Empty input and input of nothing but blanks give no chunk at all.
TEST(ZosSplitter, CommentsAndEmptyInput) {
  RunCases({
      {"/* note */ SELECT 1;", {{3, "", "/* note */", ""}, {140, "", "SELECT 1", ";"}}},
      {"-- note\nSELECT 1;", {{4, "", "-- note", ""}, {140, "", "SELECT 1", ";"}}},
      {"SELECT /* c */ 1;", {{140, "", "SELECT /* c */ 1", ";"}}},
      {"", {}},
      {"  \n\t ", {}},
  });
}

// The text has no final terminator, so that a test can append its own. It mixes the constructs
// that end with END: a handler's inner block, a CASE expression, IF and a labelled LOOP. Each END
// must close its own opener. If the END of the CASE expression closed the outer BEGIN, the
// procedure could be cut at a later semicolon inside the body.
const char* const kProcedure =
    "CREATE PROCEDURE P1 (IN X INT, OUT Y VARCHAR(10))\n"
    "  LANGUAGE SQL\n"
    "BEGIN\n"
    "  DECLARE C INT DEFAULT 0;\n"
    "  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION\n"
    "    BEGIN\n"
    "      SET Y = 'E';\n"
    "    END;\n"
    "  IF X > 0 THEN\n"
    "    SET Y = 'P';\n"
    "  ELSE\n"
    "    SET Y = CASE WHEN X = 0 THEN 'Z' ELSE 'N' END;\n"
    "  END IF;\n"
    "  L1: LOOP\n"
    "    SET C = C + 1;\n"
    "    IF C > 10 THEN\n"
    "      LEAVE L1;\n"
    "    END IF;\n"
    "  END LOOP L1;\n"
    "END";

// Inside a body a semicolon at a line end does not cut until every open block is closed. FOR BIT
// DATA and FOR EACH ROW contain a word that can also open a loop and must not count as one.
TEST(ZosSplitter, RoutineBodiesStayWhole) {
  const std::string proc = kProcedure;
  // The concatenated script is a temporary that lives until the RunCases call is finished, so the
  // pointer from c_str() holds while the rows run. P2 has a WHILE loop as its whole body and P4
  // has no body, so blocks are counted from whichever opener appears, not from a BEGIN that must
  // be there; P4 ends at its first semicolon.
  RunCases({
      {(proc + ";\nSELECT 1;").c_str(), {{57, "P1", proc, ";"}, {140, "", "SELECT 1", ";"}}},
      {"CREATE FUNCTION F1 (X INT) RETURNS VARCHAR(4) FOR BIT DATA\n  LANGUAGE SQL\n  RETURN 'A';\nCOMMIT;",
       {{50, "F1", "CREATE FUNCTION F1 (X INT) RETURNS VARCHAR(4) FOR BIT DATA\n  LANGUAGE SQL\n  RETURN 'A'", ";"},
        {40, "", "COMMIT", ";"}}},
      {"CREATE TRIGGER S1.TR1 AFTER INSERT ON T1\n  REFERENCING NEW AS N\n  FOR EACH ROW MODE DB2SQL\n"
       "  BEGIN ATOMIC\n    INSERT INTO T2 VALUES (N.A);\n    UPDATE T3 SET B = 1;\n  END;\nCOMMIT;",
       {{71, "S1.TR1",
         "CREATE TRIGGER S1.TR1 AFTER INSERT ON T1\n  REFERENCING NEW AS N\n  FOR EACH ROW MODE DB2SQL\n"
         "  BEGIN ATOMIC\n    INSERT INTO T2 VALUES (N.A);\n    UPDATE T3 SET B = 1;\n  END",
         ";"},
        {40, "", "COMMIT", ";"}}},
      {"CREATE PROCEDURE P2 ()\n  LANGUAGE SQL\n  WHILE X < 3 DO\n    SET X = X + 1;\n  END WHILE;\nCOMMIT;",
       {{57, "P2", "CREATE PROCEDURE P2 ()\n  LANGUAGE SQL\n  WHILE X < 3 DO\n    SET X = X + 1;\n  END WHILE", ";"},
        {40, "", "COMMIT", ";"}}},
      {"CREATE PROCEDURE P3 ()\n  LANGUAGE SQL\nBEGIN\n  REPEAT\n    SET X = X + 1;\n  UNTIL X > 3\n  END REPEAT;\nEND;\nCOMMIT;",
       {{57, "P3", "CREATE PROCEDURE P3 ()\n  LANGUAGE SQL\nBEGIN\n  REPEAT\n    SET X = X + 1;\n  UNTIL X > 3\n  END REPEAT;\nEND", ";"},
        {40, "", "COMMIT", ";"}}},
      {"CREATE PROCEDURE P4 (IN X INT) LANGUAGE COBOL EXTERNAL NAME P4;\nCOMMIT;",
       {{57, "P4", "CREATE PROCEDURE P4 (IN X INT) LANGUAGE COBOL EXTERNAL NAME P4", ";"}, {40, "", "COMMIT", ";"}}},
      {"ALTER PROCEDURE P1 REPLACE VERSION V2 (IN X INT)\nBEGIN\n  SET X = 1;\nEND;\nCOMMIT;",
       {{14, "P1", "ALTER PROCEDURE P1 REPLACE VERSION V2 (IN X INT)\nBEGIN\n  SET X = 1;\nEND", ";"}, {40, "", "COMMIT", ";"}}},
      // A body missing its END swallows the rest of the script.
      {"CREATE PROCEDURE P5 () BEGIN\n  SET X = 1;\nSELECT 1;\nCOMMIT;",
       {{57, "P5", "CREATE PROCEDURE P5 () BEGIN\n  SET X = 1;\nSELECT 1;\nCOMMIT;", ""}}},
  });
  // With another terminator the body's semicolons are plain text.
  RunCases({{(proc + "\n@\nSELECT 1@").c_str(), {{57, "P1", proc, "@"}, {140, "", "SELECT 1", "@"}}}}, "@");
}

// A procedure body nested `depth` blocks deep: BEGIN only, or BEGIN and IF
// in turn; the outermost END is left for the terminator.
std::string NestedBody(int depth, bool mixed) {
  // The openers are appended and the closers prepended, which puts the innermost END first. Mixed
  // with depth 3 opens BEGIN, IF, BEGIN and closes with "END;", "END IF;" and "END".
  std::string open, close;
  for (int i = 0; i < depth; ++i) {
    // Odd levels are IF blocks and even ones BEGIN, so level 0 is a BEGIN in both modes.
    bool is_if = mixed && i % 2 == 1;
    open += is_if ? "IF X = 1 THEN\n" : "BEGIN\n";
    std::string end = is_if ? "END IF" : "END";
    // Level 0 gets no semicolon: the caller adds the one that is meant to cut.
    close = (i == 0 ? end : end + ";\n") + close;
  }
  return "CREATE PROCEDURE P1 ()\n  LANGUAGE SQL\n" + open + "SET X = 1;\n" + close;
}

// The block stack keeps any depth: the body's inner semicolons never cut.
TEST(ZosSplitter, DeepBodiesStayWhole) {
  // 255, 256 and 257 lie around the range of a single byte, where a counter of that size would
  // wrap; 300 and 5000 lie well past it.
  for (int depth : {255, 256, 257, 300, 5000}) {
    for (bool mixed : {false, true}) {
      std::string body = NestedBody(depth, mixed);
      // Each inner "SET X = 1;" and "END;" stands at a line end, where it would cut outside a
      // body. The first semicolon allowed to cut is the one appended here, and COMMIT after it
      // shows that the splitter has left the body.
      std::vector<Cut> cuts = Split(body + ";\nCOMMIT;");
      std::vector<Cut> want = {{57, "P1", body, ";"}, {40, "", "COMMIT", ";"}};
      // The depth and the mode go into the failure text because all ten combinations share this
      // line.
      EXPECT_EQ(cuts, want) << depth << (mixed ? " mixed" : "");
    }
  }
}

// Pushes and pops of the block stack, innermost letter after each step.
TEST(ZosSplitter, BlockStackKeepsEveryLevel) {
  // An empty stack answers 0 from Top, a value different from the letters pushed here, so callers
  // can ask without checking for emptiness first.
  zOSSeparatorParser::ContainerStack st;
  EXPECT_EQ(st.Top(), 0);
  const int kDeep = 100000;
  // The letter depends on the index, 'I' for 0, 3, 6 and so on and 'B' otherwise, so the loop
  // below can work out what each level must hold without keeping a copy.
  for (int i = 0; i < kDeep; ++i) st.Push(i % 3 == 0 ? 'I' : 'B');
  for (int i = kDeep - 1; i >= 0; --i) {
    // A fatal assertion, because after one wrong level the remaining ones, up to 100000, would
    // probably fail too and flood the output.
    ASSERT_EQ(st.Top(), i % 3 == 0 ? 'I' : 'B') << i;
    st.Pop();
  }
  EXPECT_EQ(st.Top(), 0);
  st.Pop();  // one pop too many leaves it empty
  // A push after the surplus pop must land on a usable stack; had the pop moved the depth below
  // empty, 'L' would not come back on top.
  st.Push('L');
  EXPECT_EQ(st.Top(), 'L');
  st.Clear();
  EXPECT_EQ(st.Top(), 0);
}

TEST(ZosSplitter, DecimalCommaSeparatesUnlessBetweenDigits) {
  // The null keeps the default terminator while the last argument turns the decimal comma on. In
  // "T1,X" no digit follows the comma, so it ends the name and the chunk is called T1, not "T1,X".
  RunCases({{"SELECT 1,5 FROM T;", {{140, "", "SELECT 1,5 FROM T", ";"}}},
            {"CREATE TABLE T1,X;", {{69, "T1", "CREATE TABLE T1,X", ";"}}}},
           nullptr, true);
}

}  // namespace
}  // namespace ZK7NS
