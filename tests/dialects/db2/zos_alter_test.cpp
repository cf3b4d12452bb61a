// The DB2 for z/OS ALTER FUNCTION, PROCEDURE, SEQUENCE, TABLE and TRUSTED
// CONTEXT grammar: trees, version notes, duplicate-clause entries and the
// value checks of DECIMAL, DEGREE and ENCRYPTION.
#include <string>

#include "zos_fixture.h"

namespace zk7test {
namespace {

// Checks the ALTER statements of DB2 for z/OS, and CREATE TRUSTED CONTEXT with them, mostly
// through RunCases tables of statement, tree, notes and messages. Two kinds of severity 1 result
// must be kept apart. A duplicate clause or a bad value is reported while the tree is still built,
// so those rows expect both. A syntax error makes Parse return false, and the versioning test
// checks that by hand because it also wants the word at which parsing failed.
TEST_F(ZosFixture, AlterSequence) {
  // Plain RESTART and RESTART WITH count as the same clause, and NOCACHE conflicts with CACHE.
  // Both messages point at the earlier clause: "ALTER SEQUENCE s " is 17 characters, which gives
  // offset 17 and column 18.
  RunCases(*this, {
                      {"ALTER SEQUENCE s RESTART WITH 10 INCREMENT BY 2, NO MAXVALUE CYCLE",
                       "AlterSequence(ALTER SEQUENCE QName(s) Sequence(Restart(RESTART "
                       "WITH Expr(10)) INCREMENT BY Expr(2) , NO MAXVALUE CYCLE))",
                       "/7.2.0//ALTER SEQUENCE", ""},
                      {"ALTER SEQUENCE s RESTART", "AlterSequence(ALTER SEQUENCE QName(s) Sequence(Restart(RESTART)))",
                       "/7.2.0//ALTER SEQUENCE", ""},
                      {"ALTER SEQUENCE s RESTART RESTART WITH 5",
                       "AlterSequence(ALTER SEQUENCE QName(s) Sequence(Restart(RESTART) "
                       "Restart(RESTART WITH Expr(5))))",
                       "/7.2.0//ALTER SEQUENCE",
                       "1:duplicate or conflicting clause, which is (already) specified on "
                       "line 1, col 18, offset 17"},
                      {"ALTER SEQUENCE s NOCACHE CACHE 20",
                       "AlterSequence(ALTER SEQUENCE QName(s) Sequence(NOCACHE CACHE 20))", "/7.2.0//ALTER SEQUENCE",
                       "1:duplicate or conflicting clause, which is (already) specified on "
                       "line 1, col 18, offset 17"},
                  });
}

TEST_F(ZosFixture, AlterProcedure) {
  // The two numbers of DECIMAL are checked independently. DECIMAL(15, 5) passes, whereas in
  // DECIMAL(16, 0) the 16 is neither 31 nor 15 and the 0 lies outside 1 to 9, so two messages are
  // expected, in that order. EXTERNAL has a note only when no NAME follows.
  RunCases(
      *this,
      {
          {"ALTER PROCEDURE p LANGUAGE C EXTERNAL NAME 'x' 'y' DYNAMIC RESULT "
           "SETS 2",
           "AlterProcedure(ALTER PROCEDURE QName(p) Todo(LANGUAGE C) "
           "ExternalName(EXTERNAL NAME 'x' 'y') DynamicResultSet(DYNAMIC "
           "RESULT SETS 2))",
           "", ""},
          {"ALTER PROCEDURE p EXTERNAL", "AlterProcedure(ALTER PROCEDURE QName(p) ExternalName(EXTERNAL))",
           "/0/8.1.0/EXTERNAL", ""},
          {"ALTER PROCEDURE p DEGREE 1 DEGREE ANY",
           "AlterProcedure(ALTER PROCEDURE QName(p) Todo(DEGREE 1) Todo(DEGREE "
           "ANY))",
           "/9.1.0//DEGREE {ANY|1}|/9.1.0//DEGREE {ANY|1}",
           "1:duplicate or conflicting clause, which is (already) specified on "
           "line 1, col 19, offset 18"},
          {"ALTER PROCEDURE p DEGREE 2", "AlterProcedure(ALTER PROCEDURE QName(p) Todo(DEGREE 2))",
           "/9.1.0//DEGREE {ANY|1}", "1:Expecting: 1"},
          {"ALTER PROCEDURE p DECIMAL(15, 5) ISOLATION LEVEL CS",
           "AlterProcedure(ALTER PROCEDURE QName(p) Todo(DECIMAL ( 15 , 5 )) "
           "Todo(ISOLATION LEVEL CS))",
           "/9.1.0//DECIMAL clause|/9.1.0//ISOLATION LEVEL clause", ""},
          {"ALTER PROCEDURE p DECIMAL(16, 0)", "AlterProcedure(ALTER PROCEDURE QName(p) Todo(DECIMAL ( 16 , 0 )))",
           "/9.1.0//DECIMAL clause",
           "1:Expecting: Valid values are 31 or 15|1:Expecting: Valid values "
           "are from 1 to 9"},
          {"ALTER PROCEDURE p ACTIVATE VERSION v2",
           "AlterProcedure(ALTER PROCEDURE QName(p) Todo(ACTIVATE VERSION v2))", "/9.1.0//ACTIVATE VERSION", ""},
          {"ALTER PROCEDURE p ALTER ACTIVE VERSION WITH EXPLAIN",
           "AlterProcedure(ALTER PROCEDURE QName(p) Todo(ALTER ACTIVE VERSION "
           "WITH EXPLAIN))",
           "/9.1.0//{WITH|WITHOUT} EXPLAIN|/9.1.0//ALTER VERSION", ""},
          {"ALTER PROCEDURE p NO WLM ENVIRONMENT", "AlterProcedure(ALTER PROCEDURE QName(p) Todo(NO WLM ENVIRONMENT))",
           "/0/8.1.0/NO  WLM  ENVIRONMENT", ""},
      });
}

// RETURNS NULL ON NULL INPUT and CALLED ON NULL INPUT fill the same slot, so using both is
// reported as a conflict at the first one, offset 26.
TEST_F(ZosFixture, AlterFunction) {
  RunCases(*this, {
                      {"ALTER FUNCTION f (INTEGER) NOT DETERMINISTIC QUALIFIER q",
                       "AlterFunction(ALTER FUNCTION QName(f) ( DataType(QName(INTEGER)) ) "
                       "Todo(NOT DETERMINISTIC) Todo(QUALIFIER q))",
                       "/9.1.0//QUALIFIER clause|/10.0.0//QUALIFIER clause in ALTER "
                       "FUNCTION",
                       ""},
                      {"ALTER SPECIFIC FUNCTION f RETURNS NULL ON NULL INPUT CALLED ON "
                       "NULL INPUT",
                       "AlterFunction(ALTER SPECIFIC FUNCTION QName(f) OnNullInput(RETURNS "
                       "NULL ON NULL INPUT) OnNullInput(CALLED ON NULL INPUT))",
                       "",
                       "1:duplicate or conflicting clause, which is (already) specified on "
                       "line 1, col 27, offset 26"},
                      {"ALTER FUNCTION f ADD VERSION v2 (a INTEGER) RETURNS INTEGER "
                       "LANGUAGE SQL RETURN a + 1",
                       "AlterFunction(ALTER FUNCTION QName(f) Todo(ADD VERSION v2 ( "
                       "ParamDeclList(ParamDeclItem(a DataType(QName(INTEGER)))) ) RETURNS "
                       "DataType(QName(INTEGER)) Todo(LANGUAGE SQL) "
                       "Stmt(ReturnStmt(RETURN Expr(Expr(QName(a)) + Expr(1))))))",
                       "/10.0.0//ADD VERSION", ""},
                      {"ALTER FUNCTION f DROP VERSION v1", "AlterFunction(ALTER FUNCTION QName(f) DROP VERSION v1)",
                       "/10.0.0//DROP VERSION", ""},
                      {"ALTER FUNCTION f RESTRICT NO SQL",
                       "AlterFunction(ALTER FUNCTION QName(f) RESTRICT "
                       "ReadsModifiesSqlData(NO SQL))",
                       "/10.0.0//RESTRICT function", ""},
                  });
}

// Alterations follow one another without commas, and COLUMN is optional after ADD and ALTER.
// Unlike in ALTER SEQUENCE, a plain RESTART followed by RESTART WITH 5 is silent here; a second
// plain RESTART is what gets reported.
TEST_F(ZosFixture, AlterTable) {
  // The duplicate message names the keyword and gives the place of its first use: "ALTER TABLE t
  // ALTER COLUMN c " is 29 characters, hence offset 29 and column 30. The SET CACHE 5 between the
  // two does not reset the check.
  RunCases(
      *this,
      {
          {"ALTER TABLE t ADD COLUMN c1 INTEGER NOT NULL ADD c2 CHAR(5)",
           "AlterTable(ALTER TABLE QName(t) ADD COLUMN ColumnSpec(c1 DataType(QName(INTEGER)) Constraint(NOT NULL)) "
           "ADD ColumnSpec(c2 DataType(QName(CHAR) ( Size(5) ))))",
           "", ""},
          {"ALTER TABLE t DROP PRIMARY KEY DROP FOREIGN KEY fk1 DROP CHECK ck DROP CONSTRAINT c DROP UNIQUE u",
           "AlterTable(ALTER TABLE QName(t) DropConstraint(DROP Constraint(PRIMARY KEY)) DropConstraint(DROP "
           "Constraint(FOREIGN KEY fk1)) DropConstraint(DROP Constraint(CHECK ck)) DropConstraint(DROP "
           "Constraint(CONSTRAINT c)) DropConstraint(DROP Constraint(UNIQUE u)))",
           "", ""},
          {"ALTER TABLE t ALTER COLUMN c SET DATA TYPE VARCHAR(20)",
           "AlterTable(ALTER TABLE QName(t) ALTER COLUMN c SET DATA TYPE DataType(QName(VARCHAR) ( Size(20) )))", "",
           ""},
          {"ALTER TABLE t ALTER c RESTART RESTART WITH 5, SET INCREMENT BY 2 SET NO CYCLE",
           "AlterTable(ALTER TABLE QName(t) ALTER c RESTART RESTART WITH Expr(5) , SET INCREMENT BY Expr(2) SET NO "
           "CYCLE)",
           "", ""},
          {"ALTER TABLE t ALTER COLUMN c RESTART SET CACHE 5 RESTART",
           "AlterTable(ALTER TABLE QName(t) ALTER COLUMN c RESTART SET CACHE 5 RESTART)", "",
           "1:duplicate keyword, RESTART is already specified on line 1, col 30, offset 29"},
          {"ALTER TABLE t ADD CLONE s.tc DROP CLONE RENAME COLUMN a TO b",
           "AlterTable(ALTER TABLE QName(t) ADD CLONE QName(s . tc) DROP CLONE RENAME COLUMN a TO b)",
           "/9.1.0//ADD CLONE|/9.1.0//DROP CLONE|/9.1.0//RENAME COLUMN", ""},
          {"ALTER TABLE t ADD VERSIONING USE HISTORY TABLE h ACTIVATE ROW ACCESS CONTROL",
           "AlterTable(ALTER TABLE QName(t) ADD VERSIONING USE HISTORY TABLE QName(h) ACTIVATE ROW ACCESS CONTROL)",
           "/10.0.0//ADD VERSIONING|/10.0.0//{ACTIVATE|DEACTIVATE} {ROW|COLUMN} ACCESS CONTROL", ""},
          {"ALTER TABLE t AUDIT CHANGES DATA CAPTURE NONE NOT VOLATILE CARDINALITY APPEND YES VALIDPROC NULL",
           "AlterTable(ALTER TABLE QName(t) AUDIT CHANGES DATA CAPTURE NONE NOT VOLATILE CARDINALITY APPEND YES "
           "VALIDPROC NULL)",
           "", ""},
      });
}

// ADD VERSIONING names the history table after USE HISTORY TABLE and DROP
// VERSIONING stands alone; each carries its note, also among other
// alterations. A FOR after USE, a missing or misplaced table name is a
// syntax error at the word that does not fit.
TEST_F(ZosFixture, AlterTableVersioning) {
  RunCases(*this, {
                      {"ALTER TABLE EMP ADD VERSIONING USE HISTORY TABLE HIST",
                       "AlterTable(ALTER TABLE QName(EMP) ADD VERSIONING USE HISTORY TABLE QName(HIST))",
                       "/10.0.0//ADD VERSIONING", ""},
                      {"ALTER TABLE EMP DROP VERSIONING", "AlterTable(ALTER TABLE QName(EMP) DROP VERSIONING)",
                       "/10.0.0//DROP VERSIONING", ""},
                      {"ALTER TABLE EMP DROP VERSIONING ADD VERSIONING USE HISTORY TABLE S.HIST",
                       "AlterTable(ALTER TABLE QName(EMP) DROP VERSIONING ADD VERSIONING USE HISTORY TABLE "
                       "QName(S . HIST))",
                       "/10.0.0//DROP VERSIONING|/10.0.0//ADD VERSIONING", ""},
                  });
  struct Row {
    const char* sql;
    const char* found;  // the word the syntax error points at
  };
  // Each row breaks the clause at a different point. In "USE HISTORY HIST" the word TABLE is
  // missing, so the error falls on HIST, the first word that does not fit; after DROP VERSIONING
  // the same name is simply one word too many.
  const Row refused[] = {
      {"ALTER TABLE EMP ADD VERSIONING USE FOR HISTORY TABLE HIST", "FOR"},
      {"ALTER TABLE EMP ADD VERSIONING HISTORY TABLE HIST", "HISTORY"},
      {"ALTER TABLE EMP ADD VERSIONING USE HISTORY HIST", "HIST"},
      {"ALTER TABLE EMP DROP VERSIONING HIST", "HIST"},
  };
  for (const Row& r : refused) {
    EXPECT_FALSE(Parse(r.sql)) << r.sql;
    // Fatal on purpose, since the next line reads message 0. A wrong count ends the test here and
    // leaves the remaining rows unchecked.
    ASSERT_EQ(ap_chunk_MessageCount(chunk), 1u) << r.sql;
    const Message* m = ap_chunk_MessageAt(chunk, 0);
    EXPECT_EQ(m->m_severity, 1) << r.sql;
    // Compares the characters of the two C strings; a plain EXPECT_EQ on char pointers would
    // compare addresses.
    EXPECT_STREQ(m->m_errortoken.data(), r.found) << r.sql;
  }
}

// The integer form of ADD PARTITION warns with severity 2, while the ENDING AT form is silent.
TEST_F(ZosFixture, AlterTablePartitions) {
  // PERIOD is kept as a Constraint node under ADD. Its note comes after the one for DROP
  // ORGANIZATION, although PERIOD is written first.
  RunCases(*this, {
                      {"ALTER TABLE t ADD PARTITION 3", "AlterTable(ALTER TABLE QName(t) ADD PARTITION 3)", "",
                       "2:Some servers reject the integer parameter"},
                      {"ALTER TABLE t ADD PARTITION ENDING AT (100)",
                       "AlterTable(ALTER TABLE QName(t) ADD PARTITION Todo(ENDING AT ( Expr(100) )))", "", ""},
                      {"ALTER TABLE t ROTATE PARTITION 2 TO LAST ENDING AT (9) RESET",
                       "AlterTable(ALTER TABLE QName(t) ROTATE PARTITION 2 TO LAST Todo(ENDING AT ( Expr(9) )) RESET)",
                       "/10.0.0//First partition number", ""},
                      {"ALTER TABLE t ADD PERIOD BUSINESS_TIME (b, e) DROP RESTRICT ON DROP DROP ORGANIZATION",
                       "AlterTable(ALTER TABLE QName(t) ADD Constraint(PERIOD BusinessTime(BUSINESS_TIME) ( "
                       "ColumnList(b , e) )) Todo(DROP RESTRICT ON DROP) DROP ORGANIZATION)",
                       "/10.0.0//DROP ORGANIZATION|/10.0.0//PERIOD", ""},
                  });
}

// The ENCRYPTION value is compared without regard to case or trailing blanks, so 'low ' passes,
// and the tree keeps the string as written. 'medium' gives a severity 1 message but still a full
// tree.
TEST_F(ZosFixture, TrustedContext) {
  // A comma inside ATTRIBUTES can start a new attribute, as before ENCRYPTION, or add another
  // value to the current one, as in JOBNAME 'J1', 'J2'.
  RunCases(*this, {
                      {"ALTER TRUSTED CONTEXT ctx ALTER SYSTEM AUTHID adm ENABLE ADD ATTRIBUTES (ADDRESS '1.2.3.4', "
                       "ENCRYPTION 'low ')",
                       "AlterTrustedContext(ALTER TRUSTED CONTEXT QName(ctx) ALTER SYSTEM AUTHID adm ENABLE ADD "
                       "ATTRIBUTES ( ADDRESS '1.2.3.4' , ENCRYPTION 'low ' ))",
                       "/9.1.0//ALTER TRUSTED CONTEXT", ""},
                      {"ALTER TRUSTED CONTEXT ctx ADD ATTRIBUTES (ENCRYPTION 'medium')",
                       "AlterTrustedContext(ALTER TRUSTED CONTEXT QName(ctx) ADD ATTRIBUTES ( ENCRYPTION 'medium' ))",
                       "/9.1.0//ALTER TRUSTED CONTEXT", "1:Expecting: NONE LOW or HIGH"},
                      {"CREATE TRUSTED CONTEXT ctx BASED UPON CONNECTION USING SYSTEM AUTHID adm ATTRIBUTES (JOBNAME "
                       "'J1', 'J2') DEFAULT ROLE r WITH ROLE AS OBJECT OWNER AND QUALIFIER ENABLE WITH USE FOR u1 ROLE "
                       "r2 WITH AUTHENTICATION, PUBLIC WITHOUT AUTHENTICATION",
                       "CreateTrustedContext(CREATE TRUSTED CONTEXT QName(ctx) BASED UPON CONNECTION USING SYSTEM "
                       "AUTHID adm ATTRIBUTES ( JOBNAME 'J1' , 'J2' ) DEFAULT ROLE r WITH ROLE AS OBJECT OWNER AND "
                       "QUALIFIER ENABLE WITH USE FOR u1 ROLE r2 WITH AUTHENTICATION , PUBLIC WITHOUT AUTHENTICATION)",
                       "/9.1.0//CREATE TRUSTED CONTEXT", ""},
                      {"ALTER TRUSTED CONTEXT ctx DROP USE FOR u1, EXTERNAL SECURITY PROFILE p1 REPLACE USE FOR PUBLIC",
                       "AlterTrustedContext(ALTER TRUSTED CONTEXT QName(ctx) DROP USE FOR u1 , EXTERNAL SECURITY "
                       "PROFILE p1 REPLACE USE FOR PUBLIC)",
                       "/9.1.0//ALTER TRUSTED CONTEXT", ""},
                  });
}

}  // namespace
}  // namespace zk7test
