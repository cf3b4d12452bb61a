// The built-in template on procedural code and MySQL: blank lines around
// statements in statement lists and their options; MySQL stored programs
// (declarations, handlers, labels, IF/ELSEIF, WHILE, REPEAT, triggers,
// events), the MySQL clauses of queries and DML, and extension comments kept
// on their lines; PostgreSQL routine bodies; qualified names folded at their
// dots.
#include <gtest/gtest.h>

#include <string>

#include "formatter/layout_helpers.h"
#include "formatter/tbf.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"

namespace {

using ZK7NS::Chunk;
using ZK7NS::ChunkList;
using ZK7NS::Formatter;
using ZK7NS::Shell;

// Formats a script and returns the output of its first chunk that is no
// DELIMITER command, leading line ends dropped; the status in `status`.
std::string format_first(unsigned int language, const std::string& sql, const char* options, std::string* status) {
  return format_first_statement(language, sql, options, status);
}

// Blank lines stand around DML, IF and CASE, loops and blocks, before a
// label (and after it unless it goes with its statement), after GOTO and
// around declarations of types, cursors and program units; none right after
// BEGIN or before END. Each option takes its own away.
TEST(LayoutBlankLines, AroundStatements) {
  const char* block = "begin x := 1; update t set a = 1; y := 2; end;\n/";
  const char* with_dml = "BEGIN\n   x := 1;\n\n   UPDATE t\n      SET a = 1;\n\n   y := 2;\nEND;\n/\n";
  const struct {
    const char* sql;
    const char* options;
    const char* out;
  } cases[] = {
      {block, nullptr, with_dml},
      {block, "LF_DMLStmts=0\n", "BEGIN\n   x := 1;\n   UPDATE t\n      SET a = 1;\n   y := 2;\nEND;\n/\n"},
      {"begin if a then x := 1; end if; y := 2; end;\n/", nullptr,
       "BEGIN\n   IF a\n   THEN\n      x := 1;\n   END IF;\n\n   y := 2;\nEND;\n/\n"},
      {"begin if a then x := 1; end if; y := 2; end;\n/", "LF_IF=0\n",
       "BEGIN\n   IF a\n   THEN\n      x := 1;\n   END IF;\n   y := 2;\nEND;\n/\n"},
      {"begin x := 1; loop exit; end loop; end;\n/", nullptr,
       "BEGIN\n   x := 1;\n\n   LOOP\n      EXIT;\n   END LOOP;\nEND;\n/\n"},
      {"begin x := 1; loop exit; end loop; end;\n/", "LF_LOOP=0\n",
       "BEGIN\n   x := 1;\n   LOOP\n      EXIT;\n   END LOOP;\nEND;\n/\n"},
      {"begin x := 1; begin null; end; end;\n/", nullptr,
       "BEGIN\n   x := 1;\n\n   BEGIN\n      NULL;\n   END;\nEND;\n/\n"},
      {"begin x := 1; begin null; end; end;\n/", "LF_PLSQLBlock=0\n",
       "BEGIN\n   x := 1;\n   BEGIN\n      NULL;\n   END;\nEND;\n/\n"},
      {"begin x := 1; <<l>> y := 2; goto l; z := 3; end;\n/", nullptr,
       "BEGIN\n   x := 1;\n\n   <<l>>\n   y := 2;\n   GOTO l;\n\n   z := 3;\nEND;\n/\n"},
      {"begin x := 1; <<l>> y := 2; goto l; z := 3; end;\n/", "LF_AssociateLabel=0\n",
       "BEGIN\n   x := 1;\n\n   <<l>>\n\n   y := 2;\n   GOTO l;\n\n   z := 3;\nEND;\n/\n"},
      {"begin x := 1; <<l>> y := 2; goto l; z := 3; end;\n/", "LF_Label=0\nLF_AfterGoto=0\n",
       "BEGIN\n   x := 1;\n   <<l>>\n   y := 2;\n   GOTO l;\n   z := 3;\nEND;\n/\n"},
      // A labelled loop keeps its label; the blank line goes before both.
      {"begin x := 1; <<l>> loop exit; end loop; end;\n/", "LF_Label=0\n",
       "BEGIN\n   x := 1;\n\n   <<l>>\n   LOOP\n      EXIT;\n   END LOOP;\nEND;\n/\n"},
      // Declarations of types, cursors and program units.
      {"create package k is x number; type t is table of number; end;\n/", nullptr,
       "CREATE PACKAGE k IS\n   x   number;\n\n   TYPE t IS TABLE OF number;\nEND;\n/\n"},
      {"create package k is x number; type t is table of number; end;\n/", "LF_Type=0\n",
       "CREATE PACKAGE k IS\n   x   number;\n   TYPE t IS TABLE OF number;\nEND;\n/\n"},
      {"create package k is x number; cursor c is select 1 from dual; end;\n/", nullptr,
       "CREATE PACKAGE k IS\n   x   number;\n\n   CURSOR c IS SELECT 1\n                 FROM DUAL;\nEND;\n/\n"},
      {"create package k is x number; cursor c is select 1 from dual; end;\n/", "LF_CursorBody=0\n",
       "CREATE PACKAGE k IS\n   x   number;\n   CURSOR c IS SELECT 1\n                 FROM DUAL;\nEND;\n/\n"},
      {"create package k is x number; procedure p; end;\n/", nullptr,
       "CREATE PACKAGE k IS\n   x   number;\n\n   PROCEDURE p;\nEND;\n/\n"},
      {"create package k is x number; procedure p; end;\n/", "LF_PUDecl=0\n",
       "CREATE PACKAGE k IS\n   x   number;\n   PROCEDURE p;\nEND;\n/\n"},
      // No blank line before the ";" or the END after the last statement.
      {"create package body k is procedure p is begin update t set a = 1; end; end;\n/", "LF_PUBody=0\n",
       "CREATE PACKAGE BODY k IS\n   PROCEDURE p\n   IS\n   BEGIN\n      UPDATE t\n         SET a = 1;\n   END;\nEND;\n/\n"},
  };
  for (const auto& c : cases) {
    std::string status;
    EXPECT_EQ(format_first(10, c.sql, c.options, &status), c.out) << c.sql << " / " << (c.options ? c.options : "");
    EXPECT_EQ(status, "fully_formatted") << c.sql;
  }
}

TEST(LayoutMySql, StoredPrograms) {
  const struct {
    const char* sql;
    const char* out;
  } cases[] = {
      // Declarations line their types up; a handler's block stands under it.
      {"DELIMITER $$\nCREATE PROCEDURE p(IN a INT)\nBEGIN\n  DECLARE v INT DEFAULT 0;\n"
       "  DECLARE total_amount DECIMAL(10,2);\n  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v = 1;\n"
       "  DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; END;\n  SET v = 2;\nEND$$\n",
       "CREATE PROCEDURE p(IN a INT)\nBEGIN\n   DECLARE v              INT DEFAULT 0;\n"
       "   DECLARE total_amount   DECIMAL(10, 2);\n   DECLARE CONTINUE HANDLER FOR NOT FOUND SET v = 1;\n"
       "   DECLARE EXIT HANDLER FOR SQLEXCEPTION\n   BEGIN\n      ROLLBACK;\n   END;\n   SET v = 2;\nEND\n$$\n"},
      // A label stays before its loop; ELSEIF, WHILE ... DO and REPEAT ... UNTIL.
      {"DELIMITER $$\nCREATE PROCEDURE p() BEGIN lbl: LOOP IF v THEN LEAVE lbl; ELSEIF a > 2 THEN SET a = 1; "
       "ELSE SET a = 2; END IF; END LOOP lbl; WHILE v < 10 DO SET v = v + 1; END WHILE; "
       "REPEAT SET v = v - 1; UNTIL v <= 0 END REPEAT; END$$\n",
       "CREATE PROCEDURE p()\nBEGIN\n   lbl: LOOP\n      IF v\n      THEN\n         LEAVE lbl;\n      ELSEIF a > 2\n"
       "      THEN\n         SET a = 1;\n      ELSE\n         SET a = 2;\n      END IF;\n   END LOOP lbl;\n\n"
       "   WHILE v < 10 DO\n      SET v = v + 1;\n   END WHILE;\n\n   REPEAT\n      SET v = v - 1;\n   UNTIL v <= 0\n"
       "   END REPEAT;\nEND\n$$\n"},
      // A searched CASE statement: every WHEN on a line of its own.
      {"DELIMITER $$\nCREATE FUNCTION f(x INT) RETURNS INT DETERMINISTIC BEGIN CASE WHEN x > 1 THEN RETURN 1; "
       "WHEN x > 0 THEN RETURN 0; END CASE; RETURN 2; END$$\n",
       "CREATE FUNCTION f(x INT) RETURNS INT DETERMINISTIC\nBEGIN\n   CASE\n      WHEN x > 1\n      THEN\n"
       "         RETURN 1;\n      WHEN x > 0\n      THEN\n         RETURN 0;\n   END CASE;\n\n   RETURN 2;\nEND\n$$\n"},
      {"CREATE TRIGGER t_bu BEFORE UPDATE ON t FOR EACH ROW BEGIN SET NEW.b = NOW(); END;",
       "CREATE TRIGGER t_bu BEFORE UPDATE ON t FOR EACH ROW\nBEGIN\n   SET NEW.b = NOW();\nEND;"},
      {"CREATE EVENT e ON SCHEDULE EVERY 1 DAY DO DELETE FROM t WHERE d < NOW();",
       "CREATE EVENT e ON SCHEDULE EVERY 1 DAY\nDO\n   DELETE FROM t\n    WHERE d < NOW();"},
  };
  for (const auto& c : cases) {
    std::string status;
    EXPECT_EQ(format_first(30, c.sql, nullptr, &status), c.out) << c.sql;
    EXPECT_EQ(status, "fully_formatted") << c.sql;
  }
}

TEST(LayoutMySql, QueriesAndDml) {
  const struct {
    const char* sql;
    const char* out;
  } cases[] = {
      {"select a, count(*) from t group by a with rollup limit 10;",
       "SELECT a, COUNT(*)\n  FROM t\n GROUP BY a WITH ROLLUP\n LIMIT 10;"},
      {"select a from t where b = 1 for update;", "SELECT a\n  FROM t\n WHERE b = 1\n   FOR UPDATE;"},
      {"insert into t set a = 1, b = 2;", "INSERT INTO t\n   SET a = 1, b = 2;"},
      {"insert into t (a) select a from u on duplicate key update a = values(a);",
       "INSERT INTO t (a)\nSELECT a\n  FROM u\n    ON DUPLICATE KEY UPDATE a = VALUES(a);"},
      {"delete quick from s where x < 1 order by x limit 100;",
       "DELETE QUICK FROM s\n WHERE x < 1\n ORDER BY x\n LIMIT 100;"},
      {"create table s engine = MyISAM select a from t;", "CREATE TABLE s ENGINE = MyISAM\nSELECT a\n  FROM t;"},
      // An extension comment keeps its statement on its line.
      {"/*!40101 SET @OLD_CHARACTER_SET_CLIENT=@@CHARACTER_SET_CLIENT */;",
       "/*!40101 SET @OLD_CHARACTER_SET_CLIENT = @@CHARACTER_SET_CLIENT */;"},
      {"CREATE DATABASE /*!32312 IF NOT EXISTS*/ `crm`;", "CREATE DATABASE /*!32312 IF NOT EXISTS */ `crm`;"},
      {"/*!40000 */ /*!40001 */ SELECT 1;", "/*!40000 */ /*!40001 */ SELECT 1;"},
      {"SELECT /*!40000 SQL_NO_CACHE */ a FROM t;", "SELECT /*!40000 SQL_NO_CACHE */ a\n  FROM t;"},
      // A user's host stays joined to its name.
      {"GRANT SELECT ON db.* TO 'app'@'%';", "GRANT SELECT ON db.* TO 'app'@'%';"},
  };
  for (const auto& c : cases) {
    std::string status;
    EXPECT_EQ(format_first(30, c.sql, nullptr, &status), c.out) << c.sql;
    EXPECT_EQ(status, "fully_formatted") << c.sql;
  }
}

// With QNameFold a qualified name that does not fit ends its lines after its
// dots, or before them with leading dots, its continuation lines indented by
// the qualified-name indentation; formatting the output again changes nothing.
// FORALL keeps its head on its line and puts its statement on the next,
// indented, laid out as that statement is anywhere else.
TEST(LayoutPrograms, ForallPutsItsStatementOnTheNextLine) {
  const LayoutCase cases[] = {
      {10, nullptr,
       "begin forall i in 1 .. l_ids.count insert into orders_archive (id, status, amount) values (l_ids(i), "
       "l_status(i), l_amount(i)); end;\n/",
       "BEGIN\n   FORALL i IN 1 .. l_ids.count\n      INSERT INTO orders_archive (id, status, amount)\n"
       "      VALUES (l_ids(i), l_status(i), l_amount(i));\nEND;\n/\n"},
      {10, nullptr, "begin forall i in 1 .. n insert into t_hist select * from t where id = l_ids(i); end;\n/",
       "BEGIN\n   FORALL i IN 1 .. n\n      INSERT INTO t_hist\n      SELECT *\n        FROM t\n"
       "       WHERE id = l_ids(i);\nEND;\n/\n"},
      {10, nullptr, "begin forall j in indices of l_ids save exceptions update t set a = 0 where id = l_ids(j); end;\n/",
       "BEGIN\n   FORALL j IN INDICES OF l_ids SAVE EXCEPTIONS\n      UPDATE t\n         SET a = 0\n"
       "       WHERE id = l_ids(j);\nEND;\n/\n"},
      {10, nullptr, "begin forall k in values of l_idx execute immediate 'delete t where id = :1' using l_ids(k); end;\n/",
       "BEGIN\n   FORALL k IN VALUES OF l_idx\n      EXECUTE IMMEDIATE 'delete t where id = :1' USING l_ids(k);\nEND;\n/\n"},
  };
  check_layouts(cases, sizeof cases / sizeof cases[0]);
}

TEST(LayoutQualifiedNames, FoldAtDots) {
  const char* call = "begin very_long_schema_name.very_long_package_name.very_long_procedure_name(1); end;\n/";
  const struct {
    const char* options;
    const char* out;
  } cases[] = {
      {"RightMargin=40\n",
       "BEGIN\n   very_long_schema_name.very_long_package_name.very_long_procedure_name(1);\nEND;\n/\n"},
      {"RightMargin=40\nQNameFold=1\n",
       "BEGIN\n   very_long_schema_name.\n    very_long_package_name.\n    very_long_procedure_name(1);\nEND;\n/\n"},
      {"RightMargin=40\nQNameFold=1\nQNameLeadingDots=1\nQNameIndentSpaces=4\n",
       "BEGIN\n   very_long_schema_name\n       .very_long_package_name\n       .very_long_procedure_name(1);\nEND;\n/\n"},
      // A name that fits stays whole.
      {"QNameFold=1\n", "BEGIN\n   very_long_schema_name.very_long_package_name.very_long_procedure_name(1);\nEND;\n/\n"},
  };
  for (const auto& c : cases) {
    std::string status;
    std::string out = format_first(10, call, c.options, &status);
    EXPECT_EQ(out, c.out) << c.options;
    EXPECT_EQ(status, "fully_formatted") << c.options;
    EXPECT_EQ(format_first(10, out, c.options, &status), out) << c.options;
  }
}

// PostgreSQL routines: the header ends with AS and the body's opening quote,
// the closing quote starts the line after the body.
TEST(LayoutPostgreSql, RoutineBodies) {
  const struct {
    const char* sql;
    const char* out;
  } cases[] = {
      {"CREATE OR REPLACE FUNCTION inv.touch_updated() RETURNS trigger AS $$\nBEGIN\n  NEW.updated_at := now();\n"
       "  RETURN NEW;\nEND;\n$$ LANGUAGE plpgsql;\n",
       "CREATE OR REPLACE FUNCTION inv.touch_updated() RETURNS trigger AS $$\nBEGIN\n   NEW.updated_at := now();\n"
       "   RETURN NEW;\nEND;\n$$ LANGUAGE plpgsql;"},
      {"create function f() returns trigger language plpgsql as $a$ declare v integer := 0; begin "
       "if v = 0 then v := 1; end if; return null; end $a$;\n",
       "CREATE FUNCTION f() RETURNS trigger LANGUAGE plpgsql AS $a$\nDECLARE\n   v   integer := 0;\nBEGIN\n"
       "   IF v = 0\n   THEN\n      v := 1;\n   END IF;\n\n   RETURN NULL;\nEND\n$a$;"},
  };
  for (const auto& c : cases) {
    std::string status;
    EXPECT_EQ(format_first(60, c.sql, nullptr, &status), c.out) << c.sql;
    EXPECT_EQ(status, "fully_formatted") << c.sql;
  }
}

}  // namespace
