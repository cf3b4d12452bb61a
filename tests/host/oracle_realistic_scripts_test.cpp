// Realistic Oracle scripts cut and deep-parsed through the shipped library:
// every script under tests/scripts/oracle/valid must give no error and no
// warning in any chunk, and each broken statement of the table below must
// give exactly its error, at its place, with its expected tokens.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_api.h"
#include "host/realistic_scripts.h"

namespace {

using zk7host::ProcFn;

using namespace zk7fuzz;  // the API function numbers

// kOracle is the language number given to every script in this file, the counterpart of 70 in the
// Netezza tests. It selects the grammar, so the error texts in the table below hold for this
// number only.
enum : int { kOracle = 10, kSevInfo = 3 };

// The valid scripts: the test scripts and the benchmark's scripts, as paths
// relative to the source tree.
std::vector<std::string> valid_scripts() { return zk7host::sql_files({"tests/scripts/oracle/valid", "bench/scripts/oracle"}); }

// Both tests get their verdict here, so valid and broken scripts are judged by the same rules. An
// empty result means a clean script: the test of valid scripts then has nothing to count, while
// the test of broken statements treats it as a failure, since an error was expected.
std::vector<std::string> problems_of(ProcFn p, const std::string& script) {
  return zk7host::script_problems(p, kOracle, script);
}

// Message handler in the shape the library is given through function 5046: two pointers and an
// unsigned number in, an int out. The signature has to stay like this, because the address is
// passed as a plain long and the compiler cannot check it against what the library calls. The
// answer of zk7host::quiet_messages is handed back unchanged.
int quiet(const void* a, const void* b, unsigned int c) { return zk7host::quiet_messages(a, b, c); }

// The parameter is the path of one script, relative to the source tree. The fixture holds no state
// of its own; what a test needs is set up in its body, so scripts can be run singly or in any
// order.
class OracleRealisticScript : public ::testing::TestWithParam<std::string> {};

// Reads one script whole, parses it in a library set up for this test alone and counts each
// problem reported. The script passes only when that count stays at zero, so a single warning is
// as fatal as an error.
TEST_P(OracleRealisticScript, ParsesWithNoFalseError) {
  // The parameter is a relative path, so the source directory is put in front of it rather than
  // relying on the directory the test is started from. Binary mode keeps the bytes as they are
  // stored, line ends included, which matters because the library places its messages by line and
  // column.
  std::ifstream in(std::string(ZK7_SOURCE_DIR) + "/" + GetParam(), std::ios::binary);
  // A script that cannot be opened ends the test here, before the library is involved. Without
  // this check the text would be empty and the failure to read it could pass for a script without
  // problems.
  ASSERT_TRUE(in.good()) << GetParam();
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string script = ss.str();
  // The lambda raises this counter through its reference capture, and in_fresh_library receives
  // the address of the same variable. Both must go on naming one counter, or problems found inside
  // the lambda would not reach the helper.
  int failures = 0;
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        // The handler is installed before the first parse and again in each fresh library, since
        // the setting is made through that library's own entry point. quiet is an ordinary
        // function, so its address stays valid for as long as the library may call it.
        e.p8(5046, nullptr, reinterpret_cast<long>(&quiet), 0);
        // The loop does not stop at the first problem. A script with three problems prints three
        // lines and adds three to failures, so one run shows everything that has to be looked at.
        for (const std::string& problem : problems_of(e.p8, script)) {
          // The path leads the line because the problem text gives a place within a script but
          // need not say which script it is.
          fprintf(stderr, "%s: %s\n", GetParam().c_str(), problem.c_str());
          ++failures;
        }
      },
      &failures);
}

// Makes one test out of each path that valid_scripts returns, so a failure is reported under its
// own script and a single script can be picked with a test filter. The list is built when the
// tests are registered, before any of them runs.
INSTANTIATE_TEST_SUITE_P(Scripts, OracleRealisticScript, ::testing::ValuesIn(valid_scripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter's name and wants each name to be unique within the suite. A
                           // raw path with its slashes and dots would be refused, so it is turned
                           // into a test name first.
                           return zk7host::script_test_name(info.param);
                         });

// A broken statement and the one error it must give, as the message's
// one-line text ("ERROR line L, col C, ... Found 'X', Expecting: ...").
struct Broken {
  // The whole text handed to the library, which may hold more than one statement. In the row with
  // a block followed by a SELECT, the block must parse without a message, because the row allows
  // one problem in total. PL/SQL rows mostly end with a slash on its own line, as a script would.
  const char* sql;
  // Compared as a prefix, so a row may stop partway through a long token list but must be exact up
  // to there. Lines and columns count from 1 and the ending column is inclusive: in SELECT COUNT(*
  // FROM t; the word FROM fills columns 16 to 19. When a plain statement ends too soon there is no
  // Found part and the place is the last character before the semicolon: in DELETE FROM t WHERE a
  // =; that is the equals sign at column 23. Inside a block the semicolon is itself a token and is
  // named, as in the first row.
  const char* error;
};

// Where a keyword stands in the place of a name it is taken as that name
// unless the chunk has a target version of its own that reserves it (only
// SELECT is always refused), so a forgotten column before FROM shows up at the
// end of the statement.
const Broken kBroken[] = {
    {"BEGIN IF x THEN NULL; END;\n/\n", "ERROR line 1, col 26, ending_line 1, ending_col 26, Found ';', Expecting: IF"},
    // A statement right after a block (no slash) is placed on its own line.
    {"BEGIN NULL; END;\nSELECT a FROM t WHERE b = ;\n",
     "ERROR line 2, col 25, ending_line 2, ending_col 25,Expecting: (  +  -  :  ALL  ANY"},
    {"SELECT a b c FROM t;\n",
     "ERROR line 1, col 12, ending_line 1, ending_col 12, Found 'c', Expecting: FROM   -or-   BULK  INTO   -or-   ,"},
    {"SELECT a, b FROM t WHERE a = 1 AND;\n",
     "ERROR line 1, col 34, ending_line 1, ending_col 34,Expecting: (  +  -  :  CASE  CONNECT_BY_ROOT  DATE  decimal-number  EXISTS  FALSE  float  identifier  integer  INTERVAL  LEVEL  NEW  NOT  NULL  PRIOR  ROWID  SQL  string  TRUE  USER"},
    {"SELECT a FROM t WHERE (a = 1;\n",
     "ERROR line 1, col 28, ending_line 1, ending_col 28,Expecting: )   -or-   ,"},
    {"SELECT a FORM t;\n",
     "ERROR line 1, col 15, ending_line 1, ending_col 15, Found 't', Expecting: FROM   -or-   BULK  INTO   -or-   ,"},
    {"SELECT a FROM t WHER a = 1;\n",
     "ERROR line 1, col 22, ending_line 1, ending_col 22, Found 'a', Expecting: end-of-input   -or-   FOR  ORDER   -or-   INTERSECT  MINUS  UNION   -or-   CONNECT  GROUP  HAVING  MODEL  START   -or-   ,  FULL  INNER  JOIN  LEFT  RIGHT  WHERE   -or-   CROSS  NATURAL  PARTITION"},
    {"SELECT a FROM t ORDER a;\n",
     "ERROR line 1, col 23, ending_line 1, ending_col 23, Found 'a', Expecting: BY   -or-   SIBLINGS"},
    {"SELECT COUNT(* FROM t;\n",
     "ERROR line 1, col 16, ending_line 1, ending_col 19, Found 'FROM', Expecting: )"},
    {"SELECT a FROM t WHERE a IN (1, 2;\n",
     "ERROR line 1, col 32, ending_line 1, ending_col 32,Expecting: )   -or-   ,"},
    {"SELECT a FROM t WHERE a BETWEEN 1;\n",
     "ERROR line 1, col 33, ending_line 1, ending_col 33,Expecting: AND"},
    {"SELECT CASE WHEN a = 1 THEN 'x' FROM t;\n",
     "ERROR line 1, col 33, ending_line 1, ending_col 36, Found 'FROM', Expecting: ELSE  END   -or-   WHEN   -or-   OR"},
    {"SELECT a FROM t t1 LEFT JOIN u t2 t1.a = t2.a;\n",
     "ERROR line 1, col 35, ending_line 1, ending_col 36, Found 't1', Expecting: FULL  INNER  JOIN  LEFT  ON  RIGHT  USING   -or-   CROSS  NATURAL  PARTITION"},
    {"SELECT a FROM t UNION;\n",
     "ERROR line 1, col 21, ending_line 1, ending_col 21,Expecting: (  SELECT   -or-   ALL"},
    {"SELECT * FROM (SELECT a FROM t;\n",
     "ERROR line 1, col 30, ending_line 1, ending_col 30,Expecting: )   -or-   FOR  ORDER"},
    {"SELECT a FROM t WHERE EXISTS SELECT 1 FROM u;\n",
     "ERROR line 1, col 30, ending_line 1, ending_col 35, Found 'SELECT', Expecting: ("},
    {"SELECT select FROM t;\n",
     "ERROR line 1, col 8, ending_line 1, ending_col 13, Found 'select', Invalid identifier: select"},
    {"INSERT INTO t (a, b VALUES (1, 2);\n",
     "ERROR line 1, col 21, ending_line 1, ending_col 26, Found 'VALUES', Expecting: )  ,"},
    {"INSERT INTO t (a, b) VALUE (1, 2);\n",
     "ERROR line 1, col 22, ending_line 1, ending_col 26, Found 'VALUE', Expecting: (  SELECT  VALUES  WITH"},
    {"UPDATE t SET a = 1 b = 2;\n",
     "ERROR line 1, col 20, ending_line 1, ending_col 20, Found 'b', Expecting: end-of-input   -or-   LOG   -or-   RETURN  RETURNING   -or-   ,  WHERE"},
    {"UPDATE t SET a = 1, WHERE b = 2;\n",
     "ERROR line 1, col 27, ending_line 1, ending_col 27, Found 'b', Expecting: =   -or-   ."},
    {"UPDATE t a = 1;\n",
     "ERROR line 1, col 12, ending_line 1, ending_col 12, Found '=', Expecting: SET"},
    {"DELETE FROM t WHERE a =;\n",
     "ERROR line 1, col 23, ending_line 1, ending_col 23,Expecting: (  +  -  :  ALL  ANY  CASE  CONNECT_BY_ROOT  DATE  decimal-number  FALSE  float  identifier  integer  INTERVAL  LEVEL  NEW  NULL  PRIOR  ROWID  SOME  SQL  string  TRUE  USER"},
    {"MERGE INTO t USING s ON (t.a = s.a) WHEN MATCHED UPDATE SET t.b = s.b;\n",
     "ERROR line 1, col 50, ending_line 1, ending_col 55, Found 'UPDATE', Expecting: THEN"},
    {"CREATE TABLE t (a NUMBER b VARCHAR2(10));\n",
     "ERROR line 1, col 26, ending_line 1, ending_col 26, Found 'b', Expecting: )   -or-   ,   -or-   CHECK  NOT  NULL  PRIMARY  REFERENCES  REFERENCING  UNIQUE   -or-   CONSTRAINT  CONSTRAINTS   -or-   AS  ENCRYPT  SCOPE  WITH   -or-   DECRYPT  DEFAULT  GENERATED  SORT   -or-   CHARACTER   -or-   ("},
    {"CREATE TABLE t (a NUMBER, b VARCHAR2(10);\n",
     "ERROR line 1, col 40, ending_line 1, ending_col 40,Expecting: )   -or-   ,   -or-   CHECK  NOT  NULL  PRIMARY  REFERENCES  REFERENCING  UNIQUE   -or-   CONSTRAINT  CONSTRAINTS   -or-   AS  ENCRYPT  SCOPE  WITH   -or-   DECRYPT  DEFAULT  GENERATED  SORT"},
    {"CREATE INDEX i ON t a;\n",
     "ERROR line 1, col 21, ending_line 1, ending_col 21,Expecting: ("},
    {"CREATE VIEW v SELECT a FROM t;\n",
     "ERROR line 1, col 15, ending_line 1, ending_col 20, Found 'SELECT', Expecting: AS   -or-   (  OF"},
    {"CREATE SEQUENCE s START 1;\n",
     "ERROR line 1, col 25, ending_line 1, ending_col 25, Found '1', Expecting: WITH"},
    {"ALTER TABLE t ADD (a NUMBER;\n",
     "ERROR line 1, col 27, ending_line 1, ending_col 27,Expecting: )  ,"},
    {"DROP TABEL t;\n",
     "ERROR line 1, col 6, ending_line 1, ending_col 10, Found 'TABEL', Expecting: CLUSTER  CONTEXT  DATABASE  DIMENSION  DIRECTORY  DISKGROUP  EDITION  FLASHBACK  FUNCTION  INDEX  INDEXTYPE  JAVA  LIBRARY  MATERIALIZED  OPERATOR  OUTLINE  PACKAGE  PROCEDURE  PROFILE  PUBLIC  RESTORE  ROLE  ROLES  ROLLBACK  SEQUENCE  SNAPSHOT  SYNONYM  TABLE  TABLESPACE  TRIGGER  TYPE  USER  VIEW"},
    {"GRANT SELECT ON t;\n",
     "ERROR line 1, col 17, ending_line 1, ending_col 17,Expecting: TO"},
    {"SELECT a FROM t WHERE a = 'abc;\n",
     "ERROR line 1, col 27, ending_line 1, ending_col 27, Found ''abc;', Unbalanced string literal near end of chunk"},
    {"BEGIN IF x NULL; END IF; END;\n/\n",
     "ERROR line 1, col 12, ending_line 1, ending_col 15, Found 'NULL', Expecting: THEN   -or-   OR"},
    {"BEGIN LOOP NULL; END; END;\n/\n",
     "ERROR line 1, col 21, ending_line 1, ending_col 21, Found ';', Expecting: LOOP"},
    {"BEGIN FOR i IN 1..10 NULL; END LOOP; END;\n/\n",
     "ERROR line 1, col 22, ending_line 1, ending_col 25, Found 'NULL', Expecting: LOOP"},
    {"BEGIN x = 1; END;\n/\n",
     "ERROR line 1, col 9, ending_line 1, ending_col 9, Found '=', Expecting: ;   -or-   :=   -or-   .   -or-   @  ROW   -or-   ("},
    {"BEGIN NULL; END\n/\n",
     "ERROR line 1, col 15, ending_line 1, ending_col 15,Expecting: ;   -or-   identifier  string"},
    {"DECLARE x NUMBER BEGIN NULL; END;\n/\n",
     "ERROR line 1, col 18, ending_line 1, ending_col 22, Found 'BEGIN', Expecting: ;   -or-   :=  DEFAULT  NOT  NULL  RANGE   -or-   CHARACTER   -or-   ("},
    {"DECLARE x NUMBER; BEGIN x := 1 END;\n/\n",
     "ERROR line 1, col 32, ending_line 1, ending_col 34, Found 'END', Expecting: ;"},
    {"DECLARE CURSOR c IS SELECT a FROM t BEGIN NULL; END;\n/\n",
     "ERROR line 1, col 43, ending_line 1, ending_col 46, Found 'NULL', Expecting: ;   -or-   FOR  ORDER   -or-   INTERSECT  MINUS  UNION   -or-   CONNECT  GROUP  HAVING  MODEL  START   -or-   ,  FULL  INNER  JOIN  LEFT  RIGHT  WHERE   -or-   CROSS  NATURAL  PARTITION"},
    {"BEGIN CASE x WHEN 1 THEN NULL; END; END;\n/\n",
     "ERROR line 1, col 35, ending_line 1, ending_col 35, Found ';', Expecting: CASE"},
    {"BEGIN IF x THEN NULL; ELSE IF y THEN NULL; END IF; END;\n/\n",
     "ERROR line 1, col 55, ending_line 1, ending_col 55, Found ';', Expecting: IF"},
    {"CREATE OR REPLACE PROCEDURE p (a NUMBER IS BEGIN NULL; END;\n/\n",
     "ERROR line 1, col 41, ending_line 1, ending_col 42, Found 'IS', Expecting: )  ,   -or-   :=  DEFAULT"},
    {"CREATE OR REPLACE FUNCTION f (a NUMBER) IS BEGIN RETURN 1; END;\n/\n",
     "ERROR line 1, col 41, ending_line 1, ending_col 42, Found 'IS', Expecting: RETURN"},
    {"BEGIN EXCEPTION WHEN OTHERS THEN NULL; END;\n/\n",
     "ERROR line 1, col 17, ending_line 1, ending_col 20, Found 'WHEN', Expecting: ;   -or-   :=   -or-   .   -or-   @  ROW   -or-   ("},
    {"BEGIN NULL; EXCEPTION WHEN OTHERS NULL; END;\n/\n",
     "ERROR line 1, col 35, ending_line 1, ending_col 38, Found 'NULL', Expecting: THEN"},
    {"BEGIN FETCH c x; END;\n/\n",
     "ERROR line 1, col 15, ending_line 1, ending_col 15, Found 'x', Expecting: BULK  INTO   -or-   ."},
    {"DECLARE TYPE t IS TABLE NUMBER; BEGIN NULL; END;\n/\n",
     "ERROR line 1, col 25, ending_line 1, ending_col 30, Found 'NUMBER', Expecting: OF"},
    {"CREATE OR REPLACE PACKAGE pk AS PROCEDURE p; END pk\n/\n",
     "ERROR line 2, col 1, ending_line 2, ending_col 1, Found '/', Expecting: ;"},
    {"CREATE OR REPLACE TRIGGER tr BEFORE INSERT t FOR EACH ROW BEGIN NULL; END;\n/\n",
     "ERROR line 1, col 44, ending_line 1, ending_col 44, Found 't', Expecting: ON  OR   -or-   OF"},
    {"SELECT a FROM t WHERE a IS NUL;\n",
     "ERROR line 1, col 28, ending_line 1, ending_col 30, Found 'NUL', Expecting: A  ANY  DANGLING  EMPTY  INFINITE  NAN  NOT  NULL  OF  PRESENT"},
    {"SELECT a FROM t WHERE a NOT 1;\n",
     "ERROR line 1, col 29, ending_line 1, ending_col 29, Found '1', Expecting: BETWEEN  IN  LIKE  LIKE2  LIKE4  LIKEC  MEMBER  SUBMULTISET"},
    {"WITH q AS SELECT 1 FROM dual SELECT * FROM q;\n",
     "ERROR line 1, col 11, ending_line 1, ending_col 16, Found 'SELECT', Expecting: ("},
    {"INSERT INTO t SELECT FROM u;\n",
     "ERROR line 1, col 27, ending_line 1, ending_col 27,Expecting: FROM   -or-   BULK  INTO   -or-   ,"},
    {"DELETE FROM WHERE a = 1;\n",
     "ERROR line 1, col 21, ending_line 1, ending_col 21, Found '=', Expecting: end-of-input   -or-   LOG   -or-   RETURN  RETURNING   -or-   WHERE"},
    {"SELECT a FROM t WHERE a = 1 ORDER BY a DESC,;\n",
     "ERROR line 1, col 44, ending_line 1, ending_col 44,Expecting: (  +  -  :  CASE  CONNECT_BY_ROOT  CONTINUE  CURSOR  DATE  decimal-number  EXECUTE  FALSE  float  FORALL  identifier  integer  INTERVAL  LEVEL  MERGE  MULTISET  NEW  NULL  PRIOR  ROWID  SQL  string  THE  TRUE  USER"},
    {"SELECT a FROM t t1 JOIN u t2 USING a;\n",
     "ERROR line 1, col 36, ending_line 1, ending_col 36, Found 'a', Expecting: ("},
    {"CREATE TABLE t (a NUMBER(10,));\n",
     "ERROR line 1, col 29, ending_line 1, ending_col 29, Found ')', Expecting: +  -  float  integer"},
    {"CREATE TABLE t (a NUMBER PRIMARY);\n",
     "ERROR line 1, col 33, ending_line 1, ending_col 33, Found ')', Expecting: KEY"},
    {"CREATE TABLE t (a NUMBER, CONSTRAINT pk PRIMARY KEY a);\n",
     "ERROR line 1, col 53, ending_line 1, ending_col 53, Found 'a', Expecting: )   -or-   ,   -or-   CHECK  NULL  PRIMARY  REFERENCES  REFERENCING  UNIQUE   -or-   CONSTRAINT  CONSTRAINTS   -or-   (  DEFERRABLE  DISABLE  ENABLE  EXCEPTIONS  INITIALLY  NORELY  NOT  NOVALIDATE  RELY  USING  VALIDATE"},
    {"ALTER TABLE t RENAME COLUMN a b;\n",
     "ERROR line 1, col 31, ending_line 1, ending_col 31, Found 'b', Expecting: TO   -or-   ."},
    {"CREATE USER u IDENTIFIED 'x';\n",
     "ERROR line 1, col 26, ending_line 1, ending_col 28, Found ''x'', Expecting: BY  EXTERNALLY  GLOBALLY"},
    {"GRANT SELECT t TO u;\n",
     "ERROR line 1, col 14, ending_line 1, ending_col 14, Found 't', Expecting: ,  ON   -or-   (   -or-   ANY"},
    {"COMMENT ON TABLE t 'x';\n",
     "ERROR line 1, col 20, ending_line 1, ending_col 22, Found ''x'', Expecting: IS"},
    {"CREATE OR REPLACE VIEW v AS SELECT a FROM t WITH READ;\n",
     "ERROR line 1, col 53, ending_line 1, ending_col 53,Expecting: ONLY"},
    {"BEGIN FOR i IN 1..10 LOOP NULL; END; END;\n/\n",
     "ERROR line 1, col 36, ending_line 1, ending_col 36, Found ';', Expecting: LOOP"},
    {"BEGIN IF x THEN NULL; ELSEIF y THEN NULL; END IF; END;\n/\n",
     "ERROR line 1, col 30, ending_line 1, ending_col 30, Found 'y', Expecting: ;   -or-   :=   -or-   .   -or-   @  ROW   -or-   ("},
    {"DECLARE x VARCHAR2(10 BEGIN NULL; END;\n/\n",
     "ERROR line 1, col 23, ending_line 1, ending_col 27, Found 'BEGIN', Expecting: )   -or-   BYTE  CHAR"},
    {"BEGIN CASE WHEN x THEN NULL END CASE; END;\n/\n",
     "ERROR line 1, col 29, ending_line 1, ending_col 31, Found 'END', Expecting: ;"},
    {"BEGIN CASE x WHEN 1 THEN NULL; END CASE END;\n/\n",
     "ERROR line 1, col 44, ending_line 1, ending_col 44,Expecting: END   -or-   $IF  (  :  BEGIN  CASE  CLOSE  COMMIT  CONTINUE  CURSOR  DECLARE  DELETE  EXCEPTION  EXECUTE  EXIT  FALSE  FETCH  FOR  FORALL  GOTO  identifier  IF  INSERT  LEVEL  LOCK  LOOP  MERGE  MULTISET  NULL  OPEN  PIPE  PRAGMA  RAISE  RETURN  ROLLBACK  ROWID  SAVEPOINT  SELECT  SET  SQL  THE  TRUE  UPDATE  USER  WHILE  WITH   -or-   <<"},
    {"CREATE OR REPLACE PROCEDURE p IS x NUMBER BEGIN NULL; END;\n/\n",
     "ERROR line 1, col 43, ending_line 1, ending_col 47, Found 'BEGIN', Expecting: ;   -or-   :=  DEFAULT  NOT  NULL  RANGE   -or-   CHARACTER   -or-   ("},
    {"BEGIN FOR r IN (SELECT a FROM t LOOP NULL; END LOOP; END;\n/\n",
     "ERROR line 1, col 38, ending_line 1, ending_col 41, Found 'NULL', Expecting: )  FOR  ORDER   -or-   INTERSECT  MINUS  UNION   -or-   CONNECT  GROUP  HAVING  MODEL  START   -or-   ,  FULL  INNER  JOIN  LEFT  RIGHT  WHERE   -or-   CROSS  NATURAL  PARTITION"},
    {"BEGIN IF x > 1 THEN y := 2; END IF END;\n/\n",
     "ERROR line 1, col 36, ending_line 1, ending_col 38, Found 'END', Expecting: ;"},
    {"DECLARE CURSOR c IS; BEGIN NULL; END;\n/\n",
     "ERROR line 1, col 20, ending_line 1, ending_col 20, Found ';', Expecting: (  SELECT  WITH"},
    {"BEGIN INSERT INTO t VALUES (1; END;\n/\n",
     "ERROR line 1, col 30, ending_line 1, ending_col 30, Found ';', Expecting: )  ,"},
    {"CREATE OR REPLACE FUNCTION f RETURN IS BEGIN RETURN 1; END;\n/\n",
     "ERROR line 1, col 40, ending_line 1, ending_col 44, Found 'BEGIN', Expecting: AS  IS   -or-   $IF  AGGREGATE  AUTHID  CLUSTER  DETERMINISTIC  EXTERNAL  ORDER  PARALLEL_ENABLE  PIPELINED  RESULT_CACHE   -or-   %   -or-   (  @   -or-   ."},
    {"CREATE OR REPLACE TRIGGER tr BEFORE INSERT ON t FOR EACH BEGIN NULL; END;\n/\n",
     "ERROR line 1, col 58, ending_line 1, ending_col 62, Found 'BEGIN', Expecting: ROW"},
    {"BEGIN x := CASE WHEN y = 1 THEN 2 END CASE; END;\n/\n",
     "ERROR line 1, col 39, ending_line 1, ending_col 42, Found 'CASE', Expecting: ;"},
    {"BEGIN NULL; EXCEPTION WHEN THEN NULL; END;\n/\n",
     "ERROR line 1, col 33, ending_line 1, ending_col 36, Found 'NULL', Expecting: OR  THEN   -or-   ."},
    {"SELECT a, FROM t;\n",
     "ERROR line 1, col 16, ending_line 1, ending_col 16,Expecting: FROM   -or-   BULK  INTO   -or-   ,"},
};

// Runs the whole table in one library, unlike the valid scripts, which get a library each. Every
// row is checked even after one has failed, so a grammar change that shifts several token lists
// shows all of them in one run.
TEST(OracleBrokenStatements, GiveTheirErrorAndExpectedTokens) {
  int failures = 0;
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        // Same handler as for the valid scripts, installed once before the first row and in force
        // for the whole table.
        e.p8(5046, nullptr, reinterpret_cast<long>(&quiet), 0);
        for (const Broken& b : kBroken) {
          // The text is converted to a std::string for the call, and the problems come back as
          // strings of their own, so they can still be printed after the parse is over.
          std::vector<std::string> got = problems_of(e.p8, b.sql);
          // The size test comes first because got[0] exists only if there is a problem. Exactly
          // one is required: a second message caused by the first error fails the row even when
          // the first text is right. The comparison covers only the length of the expected text. A
          // row ending in ALL  ANY therefore also accepts a message that goes on with CASE and
          // further tokens, while a message shorter than the expected text never matches.
          bool ok = got.size() == 1 && got[0].compare(0, strlen(b.error), b.error) == 0;
          if (!ok) {
            fprintf(stderr, "%s\n  want: %s\n", b.sql, b.error);
            // Prints every problem received, so an extra message can be told from a changed one.
            // If the statement parsed cleanly, no got line follows the want line.
            for (const std::string& g : got) fprintf(stderr, "  got:  %s\n", g.c_str());
            // A row adds one however many problems it gave, so here the counter is the number of
            // failed rows, whereas for the valid scripts it is the number of problems.
            ++failures;
          }
        }
      },
      &failures);
}

}  // namespace
