// The DB2 LUW grammar of event monitors, user-defined type definitions,
// CREATE TRANSFORM and global temporary tables: trees, categories, version
// notes, duplicate-clause and other messages.
#include "udb_fixture.h"

namespace {

using zk7test::RunCases;
using zk7test::UdbFixture;

// Each row pairs one statement with what the parser must give back for it. The monitor's event
// type decides which option checks apply: MANUALSTART followed by AUTOSTART passes without a
// message for DATABASE but is reported as a conflict for ACTIVITIES, so moving a row to another
// event type can change its expected message. BLOCKED is likewise remarked on for ACTIVITIES, with
// different wording for a FILE target and a TABLE target, while the DEADLOCKS row accepts it
// without a message.
TEST_F(UdbFixture, CreateEventMonitor) {
  // A row holds the SQL text, the expected tree, the version notes joined with a bar, and the
  // messages; an empty string expects none. A tree of "-" marks input that must be rejected, as
  // when DATABASE has no WRITE TO part. Duplicate messages point at the earlier clause, not the
  // repeated one, with the column one above the offset: in the first row 27 characters precede the
  // first DEADLOCKS, giving offset 27 and col 28. Editing the text before that clause therefore
  // means recounting both numbers.
  RunCases(*this, {
      {"CREATE EVENT MONITOR m FOR DEADLOCKS, DEADLOCKS WITH DETAILS WRITE TO FILE '/tmp/m'",
       "CreateEventMonitor(CREATE EVENT MONITOR QName(m) FOR DEADLOCKS , DEADLOCKS WITH DETAILS WRITE TO FILE Expr('/tmp/m'))",
       "/8.1.0//WITH DETAILS", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 28, offset 27"},
      {"CREATE EVENT MONITOR m FOR DATABASE WRITE TO FILE '/tmp/m' MAXFILES 2 MAXFILES 3",
       "CreateEventMonitor(CREATE EVENT MONITOR QName(m) FOR DATABASE WRITE TO FILE Expr('/tmp/m') MAXFILES 2 MAXFILES 3)",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 60, offset 59"},
      {"CREATE EVENT MONITOR m FOR DATABASE WRITE TO FILE 'x' MANUALSTART AUTOSTART",
       "CreateEventMonitor(CREATE EVENT MONITOR QName(m) FOR DATABASE WRITE TO FILE Expr('x') MANUALSTART AUTOSTART)",
       "", ""},
      {"CREATE EVENT MONITOR m FOR ACTIVITIES WRITE TO FILE 'x' MANUALSTART AUTOSTART",
       "CreateEventMonitor(CREATE EVENT MONITOR QName(m) FOR ACTIVITIES WRITE TO FILE Expr('x') MANUALSTART AUTOSTART)",
       "/9.5.0//CREATE EVENT MONITOR FOR ACTIVITIES", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 57, offset 56"},
      {"CREATE EVENT MONITOR m FOR ACTIVITIES WRITE TO FILE 'x' BLOCKED",
       "CreateEventMonitor(CREATE EVENT MONITOR QName(m) FOR ACTIVITIES WRITE TO FILE Expr('x') BLOCKED)",
       "/9.5.0//CREATE EVENT MONITOR FOR ACTIVITIES", "2:BLOCKED - documented but causes a syntax error for 9.5 and 9.7"},
      {"CREATE EVENT MONITOR m FOR ACTIVITIES WRITE TO TABLE AUTOSTART",
       "CreateEventMonitor(CREATE EVENT MONITOR QName(m) FOR ACTIVITIES WRITE TO TABLE AUTOSTART)",
       "/9.5.0//CREATE EVENT MONITOR FOR ACTIVITIES", ""},
      {"CREATE EVENT MONITOR m FOR UNIT   OF WORK WRITE TO UNFORMATTED EVENT TABLE",
       "CreateEventMonitor(CREATE EVENT MONITOR QName(m) FOR UNIT OF WORK WRITE TO UNFORMATTED EVENT TABLE)",
       "/9.7.0//CREATE EVENT MONITOR FOR UNIT OF WORK", ""},
      {"CREATE EVENT MONITOR m FOR CONNECTIONS WHERE APPL_NAME = 'x' OR NOT (AUTH_ID LIKE 'A%') WRITE TO PIPE '/p'",
       "CreateEventMonitor(CREATE EVENT MONITOR QName(m) FOR CONNECTIONS Where(WHERE Expr(Expr(Expr(QName(APPL_NAME)) = Expr('x')) OR Expr(NOT Expr(( Expr(Expr(QName(AUTH_ID)) LIKE Expr('A%')) ))))) WRITE TO PIPE Expr('/p'))",
       "", ""},
      {"CREATE EVENT MONITOR m FOR STATEMENTS WRITE TO FILE 'x' UNBLOCKED",
       "CreateEventMonitor(CREATE EVENT MONITOR QName(m) FOR STATEMENTS WRITE TO FILE Expr('x') UNBLOCKED)",
       "/0/?/UNBLOCKED", ""},
      {"CREATE EVENT MONITOR m FOR DEADLOCKS WITH DETAILS HISTORY VALUES, TABLES WRITE TO TABLE CONN (TABLE s.c IN ts1 PCTDEACTIVATE 90), DLLOCK (INCLUDES (a, b) TRUNC) BUFFERSIZE 8 BLOCKED ON DBPARTITIONNUM 2 LOCAL",
       "CreateEventMonitor(CREATE EVENT MONITOR QName(m) FOR DEADLOCKS WITH DETAILS HISTORY VALUES , TABLES WRITE TO TABLE CONN ( TABLE QName(s . c) IN QName(ts1) PCTDEACTIVATE 90 ) , DLLOCK ( INCLUDES ( QName(a) , QName(b) ) TRUNC ) BUFFERSIZE 8 BLOCKED ON DBPARTITIONNUM 2 LOCAL)",
       "/8.1.0//WITH DETAILS|/8.2.2//HISTORY [VALUES]|/8.1.0//WRITE TO TABLE|/8.1.0//DBPARTITIONNUM", ""},
      {"CREATE EVENT MONITOR m FOR THRESHOLD VIOLATIONS WRITE TO TABLE THRESHOLDVIOLATIONS (TABLE tv, IN ts) NONBLOCKED AUTOSTART",
       "CreateEventMonitor(CREATE EVENT MONITOR QName(m) FOR THRESHOLD VIOLATIONS WRITE TO TABLE THRESHOLDVIOLATIONS ( TABLE QName(tv) , IN QName(ts) ) NONBLOCKED AUTOSTART)",
       "/8.1.0//WRITE TO TABLE|/9.5.0//CREATE EVENT MONITOR FOR THRESHOLD VIOLATIONS", ""},
      {"CREATE EVENT MONITOR m FOR STATISTICS WRITE TO FILE 'x' BUFFERSIZE 4 REPLACE APPEND",
       "CreateEventMonitor(CREATE EVENT MONITOR QName(m) FOR STATISTICS WRITE TO FILE Expr('x') BUFFERSIZE 4 REPLACE APPEND)",
       "/9.5.0//CREATE EVENT MONITOR FOR STATISTICS", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 70, offset 69"},
      {"CREATE EVENT MONITOR m FOR LOCKING WRITE TO UNFORMATTED EVENT TABLE (TABLE lk, IN ts PCTDEACTIVATE 80) MANUALSTART",
       "CreateEventMonitor(CREATE EVENT MONITOR QName(m) FOR LOCKING WRITE TO UNFORMATTED EVENT TABLE ( TABLE QName(lk) , IN QName(ts) PCTDEACTIVATE 80 ) MANUALSTART)",
       "/9.7.0//CREATE EVENT MONITOR FOR LOCKING", ""},
      {"CREATE EVENT MONITOR m FOR ACTIVITIES WRITE TO TABLE ACTIVITY (TABLE a) BLOCKED",
       "CreateEventMonitor(CREATE EVENT MONITOR QName(m) FOR ACTIVITIES WRITE TO TABLE ACTIVITY ( TABLE QName(a) ) BLOCKED)",
       "/9.5.0//CREATE EVENT MONITOR FOR ACTIVITIES", "2:Documented but wrong for a real server"},
      {"CREATE EVENT MONITOR m FOR DATABASE",
       "-",
       "", "1:Expecting: "},
  });
}

// The first statement here also appears in CreateEventMonitor, so the two rows together pin both
// the shape of the condition and the category of every Expr in it. The second covers AND, the
// unequal comparison and NOT LIKE, which the first lacks. A change to expression categories should
// show up here even when the tree shape stays the same.
TEST_F(UdbFixture, EventConditionCategories) {
  // Has to be set before RunCases, because the expected trees below contain the "#" numbers.
  // GoogleTest builds a new fixture object for each test, so a test that wants the numbers
  // switches them on itself, and tests that leave this out compare trees without them.
  show_categories = true;
  // The numbers depend on where an expression stands as well as on its form. The pipe name '/p'
  // prints 209, while the compared literal 'x' prints 16777425, which is 209 + 16777216. NOT LIKE
  // prints 2181038183, which is the 33554535 of LIKE plus 2147483648. That value is above the
  // largest signed 32-bit integer, so a change that prints categories as signed 32-bit numbers
  // would turn it negative and break the second row.
  RunCases(*this, {
      {"CREATE EVENT MONITOR m FOR CONNECTIONS WHERE APPL_NAME = 'x' OR NOT (AUTH_ID LIKE 'A%') WRITE TO PIPE '/p'",
       "CreateEventMonitor(CREATE EVENT MONITOR QName(m) FOR CONNECTIONS Where(WHERE Expr#33554583(Expr#100663336(Expr#203(QName(APPL_NAME)) = Expr#16777425('x')) OR Expr#154(NOT Expr#35(( Expr#33554535(Expr#203(QName(AUTH_ID)) LIKE Expr#16777425('A%')) ))))) WRITE TO PIPE Expr#209('/p'))",
       "", ""},
      {"CREATE EVENT MONITOR m FOR TRANSACTIONS WHERE APPL_ID <> 'a' AND AUTH_ID NOT LIKE 'b%' WRITE TO TABLE",
       "CreateEventMonitor(CREATE EVENT MONITOR QName(m) FOR TRANSACTIONS Where(WHERE Expr#33554585(Expr#33554475(Expr#203(QName(APPL_ID)) <> Expr#16777425('a')) AND Expr#2181038183(Expr#203(QName(AUTH_ID)) NOT LIKE Expr#16777425('b%')))) WRITE TO TABLE)",
       "/8.1.0//WRITE TO TABLE", ""},
  });
}

// A deeply parenthesised event condition and a long group list parse in
// one pass, with nothing reported.
TEST_F(UdbFixture, EventMonitorLongInput) {
  // Deep enough to show up a parser whose stack use or running time grows badly with nesting. The
  // parentheses must balance, so the same constant builds both the opening and the closing run.
  const int depth = 2000;
  // The round brackets of the std::string constructor matter: they select the form that takes a
  // count and a character. With braces the compiler would prefer a list of characters, and 2000
  // does not fit in an ordinary 8-bit char.
  std::string where = std::string(depth, '(') + "APPL_ID = 'a'" + std::string(depth, ')');
  EXPECT_TRUE(Parse("CREATE EVENT MONITOR m FOR CONNECTIONS WHERE " + where + " WRITE TO PIPE '/p'"));
  // Messages() is read after each Parse, so that a message from the first statement cannot be
  // missed once the second one has been parsed. Neither the tree nor the version notes are
  // compared in this test.
  EXPECT_EQ(Messages(), "");
  std::string groups = "CONN";
  // Starting from the bare CONN, the loop adds c0 to c4999, which makes 5001 groups in one list.
  // The group keyword is the same each time and only the table name differs, so the input also
  // shows that a repeated group is not treated as a duplicate clause, unlike a repeated event type
  // or MAXFILES.
  for (int i = 0; i < 5000; ++i) groups += ", CONN (TABLE c" + std::to_string(i) + ")";
  EXPECT_TRUE(Parse("CREATE EVENT MONITOR m FOR DATABASE WRITE TO TABLE " + groups));
  EXPECT_EQ(Messages(), "");
}

// Covers the CREATE TYPE forms whose definition follows AS without an attribute list: arrays,
// cursors, rows and a type based on a built-in one. The forms with attributes, which need MODE
// DB2SQL, are in CreateStructuredType.
TEST_F(UdbFixture, CreateTypeDefinitions) {
  // The category is what separates an ordinary array from an associative one in these trees, so
  // the numbers have to be switched on before the rows run.
  show_categories = true;
  // Only the outermost DataType carries a number; the element, index and column types nested in it
  // print without one. What stands in the brackets decides the array category: ARRAY[100] and the
  // empty ARRAY[] both give 51, whereas ARRAY[VARCHAR(10)] gives 44 and adds a second version note
  // for the index type. CURSOR gives 53 with or without a row type in front, and ROW gives 46 for
  // both a column list and an anchored row. DECIMAL(9,2) has no inner DataType node, as its name
  // and sizes sit directly under the numbered one.
  RunCases(*this, {
      {"CREATE TYPE t AS INTEGER ARRAY[100]",
       "CreateType(CREATE TypeSpec(TYPE QName(t) AS DataType#51(DataType(QName(INTEGER)) ARRAY [ Size(100) ])))",
       "/9.5.0//ARRAY datatype declaration", ""},
      {"CREATE TYPE t AS VARCHAR(20) ARRAY[VARCHAR(10)]",
       "CreateType(CREATE TypeSpec(TYPE QName(t) AS DataType#44(DataType(QName(VARCHAR) ( Size(20) )) ARRAY [ Index(DataType(QName(VARCHAR) ( Size(10) ))) ])))",
       "/9.5.0//ARRAY datatype declaration|/9.7.0//Index datatype for an associative ARRAY", ""},
      {"CREATE TYPE t AS s.money ARRAY[]",
       "CreateType(CREATE TypeSpec(TYPE QName(t) AS DataType#51(DataType(QName(s . money)) ARRAY [ ])))",
       "/9.5.0//ARRAY datatype declaration", ""},
      {"CREATE TYPE c AS CURSOR",
       "CreateType(CREATE TypeSpec(TYPE QName(c) AS DataType#53(CURSOR)))",
       "/9.7.0//CURSOR datatype declaration", ""},
      {"CREATE TYPE c AS r CURSOR",
       "CreateType(CREATE TypeSpec(TYPE QName(c) AS DataType#53(DataType(QName(r)) CURSOR)))",
       "/9.7.0//CURSOR datatype declaration", ""},
      {"CREATE TYPE r AS ROW (a INT, b CHAR(1))",
       "CreateType(CREATE TypeSpec(TYPE QName(r) AS DataType#46(ROW ( ColumnSpec(QName(a) DataType(QName(INT))) , ColumnSpec(QName(b) DataType(QName(CHAR) ( Size(1) ))) ))))",
       "/9.7.0//ROW datatype declaration", ""},
      {"CREATE TYPE r AS ROW ANCHOR ROW OF emp",
       "CreateType(CREATE TypeSpec(TYPE QName(r) AS DataType#46(ROW DataType(DataTypeAnchor(ANCHOR ROW OF QName(emp))))))",
       "/9.7.0//ROW datatype declaration|/9.7.0//ANCHOR (Anchored datatype)", ""},
      {"CREATE TYPE money AS DECIMAL(9,2) WITH COMPARISONS",
       "CreateType(CREATE TypeSpec(TYPE QName(money) AS DataType#35(QName(DECIMAL) ( Size(9) , Scale(2) )) WITH COMPARISONS))",
       "/9.5.0//CREATE TYPE", ""},
  });
}

// The clauses after the attribute list may stand on either side of MODE DB2SQL: NOT FINAL and WITH
// FUNCTION ACCESS come before it, INLINE LENGTH, REF USING and the casts after it. Because the
// order is loose, a missing MODE DB2SQL is reported as a message while the tree is still built,
// and that message carries no position since there is no clause to point at.
TEST_F(UdbFixture, CreateStructuredType) {
  // Repetition is judged by the kind of clause, not its content, so REF USING INTEGER followed by
  // REF USING BIGINT is a duplicate, reported at the first one, offset 37. LOB options are tracked
  // for each attribute separately: LOGGED and NOT LOGGED clash on column a, while the LOGGED of
  // column b brings no further message. The DATALINK row gets its version note for something left
  // out, as the input has no LINKTYPE URL. A first METHOD follows the other clauses without a
  // comma, and the next one needs it.
  RunCases(*this, {
      {"CREATE TYPE person AS (name VARCHAR(30), photo BLOB(1M) NOT LOGGED COMPACT) NOT FINAL MODE DB2SQL",
       "CreateType(CREATE TypeSpec(TYPE QName(person) DataType(AS ( AttributeSpec(QName(name) DataType(QName(VARCHAR) ( Size(30) ))) , AttributeSpec(QName(photo) DataType(QName(BLOB) ( Size(1 M) )) LobOption(NOT LOGGED) LobOption(COMPACT)) ) NOT FINAL ModeDb2sql(MODE DB2SQL))))",
       "", ""},
      {"CREATE TYPE emp UNDER person AS (salary DECIMAL(9,2)) INSTANTIABLE WITH FUNCTION ACCESS MODE DB2SQL",
       "CreateType(CREATE TypeSpec(TYPE QName(emp) BaseDataType(UNDER DataType(QName(person))) DataType(AS ( AttributeSpec(QName(salary) DataType(QName(DECIMAL) ( Size(9) , Scale(2) ))) ) INSTANTIABLE WithFunctionAccess(WITH FUNCTION ACCESS) ModeDb2sql(MODE DB2SQL))))",
       "", ""},
      {"CREATE TYPE t AS (a INT) NOT FINAL",
       "CreateType(CREATE TypeSpec(TYPE QName(t) DataType(AS ( AttributeSpec(QName(a) DataType(QName(INT))) ) NOT FINAL)))",
       "", "1:MODE DB2SQL is missing"},
      {"CREATE TYPE t AS (a INT) MODE DB2SQL MODE DB2SQL",
       "CreateType(CREATE TypeSpec(TYPE QName(t) DataType(AS ( AttributeSpec(QName(a) DataType(QName(INT))) ) ModeDb2sql(MODE DB2SQL) ModeDb2sql(MODE DB2SQL))))",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 26, offset 25"},
      {"CREATE TYPE t AS (a INT) MODE DB2SQL REF USING INTEGER CAST (SOURCE AS REF) WITH f1",
       "CreateType(CREATE TypeSpec(TYPE QName(t) DataType(AS ( AttributeSpec(QName(a) DataType(QName(INT))) ) ModeDb2sql(MODE DB2SQL) RefUsingType(REF USING DataType(QName(INTEGER))) DatatypeCast(CAST ( SOURCE AS REF ) WITH QName(f1)))))",
       "", ""},
      {"CREATE TYPE t AS (a INT) MODE DB2SQL REF USING INTEGER REF USING BIGINT",
       "CreateType(CREATE TypeSpec(TYPE QName(t) DataType(AS ( AttributeSpec(QName(a) DataType(QName(INT))) ) ModeDb2sql(MODE DB2SQL) RefUsingType(REF USING DataType(QName(INTEGER))) RefUsingType(REF USING DataType(QName(BIGINT))))))",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 38, offset 37"},
      {"CREATE TYPE t AS (a CLOB(1K) LOGGED NOT LOGGED, b CLOB(1K) LOGGED) MODE DB2SQL",
       "CreateType(CREATE TypeSpec(TYPE QName(t) DataType(AS ( AttributeSpec(QName(a) DataType(QName(CLOB) ( Size(1 K) )) LobOption(LOGGED) LobOption(NOT LOGGED)) , AttributeSpec(QName(b) DataType(QName(CLOB) ( Size(1 K) )) LobOption(LOGGED)) ) ModeDb2sql(MODE DB2SQL))))",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 30, offset 29"},
      {"CREATE TYPE t AS (d DATALINK NO LINK CONTROL) MODE DB2SQL",
       "CreateType(CREATE TypeSpec(TYPE QName(t) DataType(AS ( AttributeSpec(QName(d) DataType(QName(DATALINK)) FileLinkControlClause(NO LINK CONTROL)) ) ModeDb2sql(MODE DB2SQL))))",
       "/8.1.0//Optional LINKTYPE URL", ""},
      {"CREATE TYPE t AS (a INT) MODE DB2SQL INLINE LENGTH 200 WITHOUT COMPARISONS CAST (REF AS SOURCE) WITH s.f2",
       "CreateType(CREATE TypeSpec(TYPE QName(t) DataType(AS ( AttributeSpec(QName(a) DataType(QName(INT))) ) ModeDb2sql(MODE DB2SQL) InlineLenghtClause(INLINE LENGTH Size(200)) WITHOUT COMPARISONS DatatypeCast(CAST ( REF AS SOURCE ) WITH QName(s . f2)))))",
       "", ""},
      {"CREATE TYPE t AS (a INT) MODE DB2SQL OVERRIDING METHOD m (x INTEGER) RETURNS INTEGER SELF AS RESULT, METHOD n () RETURNS t SPECIFIC n1",
       "CreateType(CREATE TypeSpec(TYPE QName(t) DataType(AS ( AttributeSpec(QName(a) DataType(QName(INT))) ) ModeDb2sql(MODE DB2SQL) MethodSpec(OVERRIDING METHOD QName(m) ( ParamDeclList(ParamDeclItem(x DataType(QName(INTEGER)))) ) Returns(RETURNS DataType(QName(INTEGER))) RetuningDataType(SelfDataType(SELF AS RESULT))) , MethodSpec(METHOD QName(n) ParamDeclListEmpty(( )) Returns(RETURNS DataType(QName(t))) SpecificName(SPECIFIC QName(n1))))))",
       "/8.1.0//OVERRIDING option", ""},
  });
}

// A transform group has to give both directions, FROM SQL and TO SQL, in either order. The last
// row has FROM SQL alone and must be rejected, so it guards against making the second half
// optional. TRANSFORM and TRANSFORMS are both accepted, whatever the number of groups.
TEST_F(UdbFixture, CreateTransform) {
  // Version notes are not merged when they repeat. The second row names two methods, m3 through
  // SPECIFIC METHOD and m4 through METHOD, and so expects the method note twice, while its two
  // functions add none. Groups follow one another without a comma; the comma belongs inside the
  // brackets, between the two directions. The trailing FOR t belongs to the method m4 and stays
  // inside the brackets of g2.
  RunCases(*this, {
      {"CREATE TRANSFORMS FOR t g1 (FROM SQL WITH FUNCTION f1, TO SQL WITH METHOD m2)",
       "CreateTransform(CREATE TRANSFORMS FOR QName(t) QName(g1) ( FROM SQL WITH FUNCTION QName(f1) , TO SQL WITH METHOD QName(m2) ))",
       "/8.1.0//Method specification", ""},
      {"CREATE TRANSFORM FOR s.t g1 (TO SQL WITH FUNCTION f1 (INTEGER), FROM SQL WITH SPECIFIC FUNCTION s.f2) g2 (FROM SQL WITH SPECIFIC METHOD m3, TO SQL WITH METHOD m4 (INTEGER) FOR t)",
       "CreateTransform(CREATE TRANSFORM FOR QName(s . t) QName(g1) ( TO SQL WITH FUNCTION QName(f1) ( ParamDeclList(ParamDeclItem(DataType(QName(INTEGER)))) ) , FROM SQL WITH SPECIFIC FUNCTION QName(s . f2) ) QName(g2) ( FROM SQL WITH SPECIFIC METHOD QName(m3) , TO SQL WITH METHOD QName(m4) ( ParamDeclList(ParamDeclItem(DataType(QName(INTEGER)))) ) FOR QName(t) ))",
       "/8.1.0//Method specification|/8.1.0//Method specification", ""},
      {"CREATE TRANSFORM FOR t g1 (FROM SQL WITH FUNCTION f1)",
       "-",
       "", "1:Expecting: "},
  });
}

// DECLARE and CREATE share most clauses but not the root node: the first yields
// DeclareTemporaryTable, the second CreateTable, and only the CREATE row expects a version note
// for the statement itself. Columns may have NOT NULL, a default or an identity, but a CHECK
// constraint is rejected, as the last row shows.
TEST_F(UdbFixture, GlobalTemporaryTables) {
  // Columns listed ahead of AS (fullselect) have names only, so their ColumnSpec nodes hold no
  // DataType. ON ROLLBACK belongs to the NOT LOGGED before it and is nested in that LoggingClause,
  // and the later LOGGED forms a clause of its own without a duplicate message. PARTITIONING KEY
  // and DISTRIBUTE BY HASH may likewise appear together, each with its own note. A bare REF as a
  // column type is read as an ordinary type name, which is why that row expects the keyword
  // warning.
  RunCases(*this, {
      {"DECLARE GLOBAL TEMPORARY TABLE t (c INTEGER NOT NULL) ON COMMIT PRESERVE ROWS NOT LOGGED",
       "DeclareTemporaryTable(DECLARE GLOBAL TEMPORARY TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INTEGER)) Constraint(NOT NULL))) ) OnCommit(ON COMMIT PRESERVE ROWS) LoggingClause(NOT LOGGED))",
       "", ""},
      {"CREATE GLOBAL TEMPORARY TABLE t LIKE s INCLUDING IDENTITY EXCLUDING DEFAULTS",
       "CreateTable(CREATE GLOBAL TEMPORARY TABLE QName(t) CreateLike(LIKE QName(s)) ColumnCopyOption(INCLUDING IDENTITY) ColumnCopyOption(EXCLUDING DEFAULTS))",
       "/9.7.0//CREATE GLOBAL TEMPORARY TABLE", ""},
      {"DECLARE GLOBAL TEMPORARY TABLE t (a, b) AS (SELECT x, y FROM s) DEFINITION ONLY",
       "DeclareTemporaryTable(DECLARE GLOBAL TEMPORARY TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a)) , ColumnSpec(QName(b))) ) CreateAs(AS ( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(x))) , SelectItem(Expr(QName(y)))))) From(FROM TableRefList(TableRef(Expr(QName(s)))))) )) DefinitionOnly(DEFINITION ONLY))",
       "0///Column names specs for temporary tables with AS (fullselect)", ""},
      {"DECLARE GLOBAL TEMPORARY TABLE session.t AS (SELECT x FROM s) DEFINITION ONLY INCLUDING COLUMN DEFAULTS WITH REPLACE",
       "DeclareTemporaryTable(DECLARE GLOBAL TEMPORARY TABLE QName(session . t) CreateAs(AS ( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(x)))))) From(FROM TableRefList(TableRef(Expr(QName(s)))))) )) DefinitionOnly(DEFINITION ONLY) ColumnCopyOption(INCLUDING COLUMN DEFAULTS) WithReplace(WITH REPLACE))",
       "", ""},
      {"DECLARE GLOBAL TEMPORARY TABLE t (c INT) NOT LOGGED ON ROLLBACK DELETE ROWS LOGGED IN ts1",
       "DeclareTemporaryTable(DECLARE GLOBAL TEMPORARY TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)))) ) LoggingClause(NOT LOGGED OnRollback(ON ROLLBACK DELETE ROWS)) LoggingClause(LOGGED) TablespaceAttribute(IN QName(ts1)))",
       "/8.1.0//NOT LOGGED ON ROLLBACK DELETE/PRESERVE ROWS|/9.7.0//LOGGED", ""},
      {"DECLARE GLOBAL TEMPORARY TABLE t (c INT) PARTITIONING KEY (c) CCSID UNICODE DISTRIBUTE BY HASH (c)",
       "DeclareTemporaryTable(DECLARE GLOBAL TEMPORARY TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)))) ) PartitioningKey(PARTITIONING KEY ( ColumnList(Column(QName(c))) )) EncodingScheme(CCSID UNICODE) TableDistribution(DISTRIBUTE BY HASH ( ColumnList(Column(QName(c))) )))",
       "/0/9.7.0/PARTITIONING KEY clause|/0/7.?.?/Compatibility with DB2 for OS/390 and z/OS|/9.7.0//DISTRIBUTE BY HASH clause", ""},
      {"DECLARE GLOBAL TEMPORARY TABLE t (c REF, d INT DEFAULT 1, e INT GENERATED ALWAYS AS IDENTITY)",
       "DeclareTemporaryTable(DECLARE GLOBAL TEMPORARY TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(REF))) , ColumnSpec(QName(d) DataType(QName(INT)) Default(DEFAULT Expr(1))) , ColumnSpec(QName(e) DataType(QName(INT)) Identity(GENERATED ALWAYS AS IDENTITY))) ))",
       "", "3:The name of the identifier might conflict with a keyword"},
      {"DECLARE GLOBAL TEMPORARY TABLE t (c INT CHECK (c > 0))",
       "-",
       "", "1:Expecting: "},
  });
}

// The rows come in contrasting pairs. DISTINCT inside max is accepted under sysibm and rejected
// under myschema, yet myschema.max(x) without DISTINCT parses as a plain function call, so it is
// the special argument syntax that depends on the schema. The schema name is matched without
// regard to case, as sysibm.max and SYSIBM.COUNT show.
TEST_F(UdbFixture, SysibmQualifiedFunctions) {
  // XMLFORESTX expects no notes, which proves that the function name is compared whole and not by
  // its beginning. In the last row two of the three notes come from what is absent: CONTENT is
  // left out, and CLOB has no size. The earlier XMLSERIALIZE row supplies both, CONTENT and
  // CLOB(1K), and expects the function note alone.
  RunCases(*this, {
      {"SELECT sysibm.max(DISTINCT x), SYSIBM.COUNT(*) FROM t",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(sysibm . max ( ParamList(Param(ParamMode(DISTINCT) Expr(QName(x)))) )))) , SelectItem(Expr(QName(SYSIBM . COUNT ( ParamList(Param(Expr(QName(*)))) ))))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))))",
       "", ""},
      {"SELECT myschema.max(DISTINCT x) FROM t",
       "-",
       "", "1:Expecting: "},
      {"SELECT MYSCHEMA.XMLFOREST(a) FROM t",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(MYSCHEMA . XMLFOREST ( ParamList(Param(Expr(QName(a)))) ))))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))))",
       "/8.1.2//XMLFOREST function|/0/9.1.0/SYSIBM.XMLFOREST", ""},
      // Any schema may qualify XML2CLOB, XMLSERIALIZE and XMLFOREST.
      {"SELECT MYSCHEMA.XML2CLOB(x) FROM t",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(MYSCHEMA . XML2CLOB ( ParamList(Param(Expr(QName(x)))) ))))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))))",
       "/8.1.0//XML2CLOB function|/0/8.2.0/XML2CLOB function", ""},
      {"SELECT myschema.XMLSERIALIZE(CONTENT x AS CLOB(1K)) FROM t",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(myschema . XMLSERIALIZE ( ParamList(Param(ParamMode(CONTENT) Expr(QName(x)) AS DataType(QName(CLOB) ( Size(1 K) )))) ))))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))))",
       "/8.2.0//XMLSERIALIZE function", ""},
      {"SELECT MYSCHEMA.XMLFORESTX(a) FROM t",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(MYSCHEMA . XMLFORESTX ( ParamList(Param(Expr(QName(a)))) ))))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))))",
       "", ""},
      {"SELECT myschema.max(x) FROM t",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(myschema . max ( ParamList(Param(Expr(QName(x)))) ))))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))))",
       "", ""},
      {"SELECT SYSIBM.XMLSERIALIZE(x AS CLOB) FROM t",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(SYSIBM . XMLSERIALIZE ( ParamList(Param(Expr(QName(x)) AS DataType(QName(CLOB)))) ))))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))))",
       "/8.2.0//XMLSERIALIZE function|/9.1.0//Optional CONTENT keyword|/8.1.2//Default size for LOB object", ""},
  });
}

// Statements inside CREATE SCHEMA follow one another with no separator, so the parser has to find
// the end of each from the grammar alone. The owner name joe is followed directly by CREATE, which
// must start the statement list and not be taken as part of the AUTHORIZATION clause.
TEST_F(UdbFixture, CreateSchemaStatements) {
  // The two rows fix both readings of GRANT. After a complete CREATE INDEX it opens a new
  // statement in the StmtList; straight after AUTHORIZATION, where a name is required, it is the
  // owner's name and brings the keyword warning. The second row also leaves out the schema name
  // and the statements, so its tree has neither a schema QName nor a StmtList.
  RunCases(*this, {
      {"CREATE SCHEMA s AUTHORIZATION joe CREATE TABLE t (c INT) CREATE INDEX i ON t (c) GRANT SELECT ON t TO PUBLIC",
       "CreateSchema(CREATE SCHEMA QName(s) AuthorizationOwner(AUTHORIZATION QName(joe)) StmtList(Stmt(CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)))) ))) Stmt(CreateIndex(CREATE INDEX QName(i) IndexOn(ON QName(t) ( IndexItemList(IndexItem(Expr(QName(c)))) )))) Stmt(Grant(GRANT GrantPrivilegeList(GrantPrivilege(SELECT)) ON GrantOnObjects(GrantOnObject(QName(t))) TO GranteeList(Grantee(PUBLIC))))))",
       "", ""},
      {"CREATE SCHEMA AUTHORIZATION GRANT",
       "CreateSchema(CREATE SCHEMA AuthorizationOwner(AUTHORIZATION QName(GRANT)))",
       "", "3:The name of the identifier might conflict with a keyword"},
  });
}

}  // namespace
