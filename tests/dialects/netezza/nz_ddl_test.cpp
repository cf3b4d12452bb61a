// The Netezza DDL grammar: ALTER statements, CREATE statements (external
// tables with their load options and field layouts included) and COMMENT
// ON: trees, categories, version notes, messages and duplicate clauses.
#include "nz_fixture.h"

namespace {

using zk7test::Case;
using zk7test::NzFixture;
using zk7test::RunCases;
using namespace ZK7NS;

// Each row parses one ALTER statement and compares three renderings of the result. For "ALTER
// GROUP g" Tree() gives "Chunk(StmtList(Stmt(AlterGroup(ALTER GROUP QName(g)))))", and Inner()
// drops the 20 characters of the frame and the last three brackets, which leaves the text in the
// row. A tree without that frame comes back whole, so the mismatch shows all of it. RunCases
// ignores what Parse returns, so a row pins the tree, the notes and the messages, but not the
// verdict of the parse itself.
TEST_F(NzFixture, AlterStatementTrees) {
  // A row's strings are input, tree, notes and messages, in that order, so a message put in the
  // third place would be compared with the notes. A note prints its four fields with slashes
  // between them: "0///LOCK" has m_undoc "0", no supported or deprecated text, and LOCK as its
  // text. A sign shows up in two ways: VALUE -2 is an expression, "Expr(- Expr(2))", while JOB
  // MAXIMUM -3 stays as the bare tokens "- 3". Rows don't depend on one another, because Parse
  // resets the chunk first.
  RunCases(*this, {
      // ALTER SECURITY LEVEL has no node kind of its own.
      {"ALTER SECURITY LEVEL s RENAME TO t", "AlterLibrary(ALTER SECURITY LEVEL QName(s) RenameTo(RENAME TO QName(t)))", "",
       ""},
      {"ALTER SECURITY LEVEL s VALUE -2", "AlterLibrary(ALTER SECURITY LEVEL QName(s) VALUE Expr(- Expr(2)))", "", ""},
      {"ALTER AGGREGATE a(INT) OWNER TO u",
       "AlterAggregate(ALTER AGGREGATE QName(a) ( ParamDeclList(ParamDeclItem(DataType(QName(INT)))) ) OwnerTo(OWNER TO QName(u)))",
       "", ""},
      {"ALTER FUNCTION f() RETURNS INT NOT FENCED LOGMASK DEBUGL, TRACE DEPENDENCIES a.b, c",
       "AlterFunction(ALTER FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS DataType(QName(INT))) NOT FENCED "
       "LOGMASK DEBUGL , TRACE DEPENDENCIES QName(a . b) , QName(c))",
       "", ""},
      {"ALTER CATEGORY c RENAME TO d", "AlterCategory(ALTER CATEGORY QName(c) RenameTo(RENAME TO QName(d)))", "", ""},
      {"ALTER DATABASE d SET DEFAULT CHARACTER SET latin1",
       "AlterDatabase(ALTER DATABASE QName(d) SET DEFAULT CHARACTER SET latin1)", "", ""},
      // The LOCK group's note moves to the statement node.
      {"ALTER DATABASE d LOCK EXCLUSIVE", "AlterDatabase(ALTER DATABASE QName(d) LOCK EXCLUSIVE)", "0///LOCK", ""},
      {"ALTER DATABASE d LOCK FOR UPDATE", "AlterDatabase(ALTER DATABASE QName(d) LOCK FOR UPDATE)", "0///LOCK", ""},
      {"ALTER GROUP g", "AlterGroup(ALTER GROUP QName(g))", "", ""},
      {"ALTER GROUP g DROP USER a, b", "AlterGroup(ALTER GROUP QName(g) DROP USER QName(a) , QName(b))", "", ""},
      {"ALTER GROUP g WITH JOB MAXIMUM -3 RESOURCE MINIMUM 0 DEFPRIORITY NONE USER x",
       "AlterGroup(ALTER GROUP QName(g) WITH JOB MAXIMUM - 3 RESOURCE MINIMUM 0 DEFPRIORITY NONE USER QName(x))", "", ""},
      {"ALTER HISTORY CONFIGURATION h ENABLEHIST ON COLLECT QUERY, PLAN",
       "AlterHistoryConfiguration(ALTER HISTORY CONFIGURATION QName(h) ENABLEHIST Expr(ON) COLLECT QUERY , PLAN)", "", ""},
      {"ALTER KEYSTORE k PASSWORD NULL 'n'", "AlterKeystore(ALTER KEYSTORE QName(k) PASSWORD Expr(NULL) Expr('n'))", "", ""},
      {"ALTER LIBRARY l", "AlterLibrary(ALTER LIBRARY QName(l))", "", ""},
      {"ALTER LIBRARY l AUTOMATIC LOAD EXTERNAL SPU OBJECT 's'",
       "AlterLibrary(ALTER LIBRARY QName(l) AUTOMATIC LOAD EXTERNAL SPU OBJECT Expr('s'))", "", ""},
      {"ALTER PROCEDURE p(INT) RETURNS INT EXECUTE AS CALLER AS 'body'",
       "AlterProcedure(ALTER ProcedureBody(PROCEDURE QName(p) ( ParamDeclList(ParamDeclItem(DataType(QName(INT)))) ) "
       "Returns(RETURNS DataType(QName(INT))) Authid(EXECUTE AS CALLER) AS 'body'))",
       "", ""},
      {"ALTER PROCEDURE p() OWNER TO u",
       "AlterProcedure(ALTER ProcedureBody(PROCEDURE QName(p) ParamDeclListEmpty(( )) OwnerTo(OWNER TO QName(u))))", "", ""},
      // Without options no Sequence node.
      {"ALTER SEQUENCE s", "AlterSequence(ALTER SEQUENCE QName(s))", "", ""},
      {"ALTER SEQUENCE d.s RESTART WITH 5 NO CYCLE OWNER TO u",
       "AlterSequence(ALTER SEQUENCE QName(d . s) Sequence(Restart(RESTART WITH Expr(5)) Cycle(NO CYCLE) OwnerTo(OWNER TO QName(u))))",
       "", ""},
      {"ALTER SESSION 12 SET PRIORITY TO HIGH", "AlterSession(ALTER SESSION 12 SET PRIORITY TO HIGH)", "", ""},
      {"ALTER SESSION ROLLBACK TRANSACTION", "AlterSession(ALTER SESSION ROLLBACK TRANSACTION)", "", ""},
      {"ALTER SYNONYM s OWNER TO u", "AlterSynonym(ALTER SYNONYM QName(s) OwnerTo(OWNER TO QName(u)))", "", ""},
      {"ALTER USER u RESET ACCOUNT", "AlterUser(ALTER USER QName(u) Todo(RESET ACCOUNT))", "", ""},
      {"ALTER USER u WITH PASSWORD 'x' VALID UNTIL '2030-01-01'",
       "AlterUser(ALTER USER QName(u) WITH Todo(PASSWORD 'x') Todo(VALID UNTIL '2030-01-01'))", "", ""},
      {"ALTER VIEW s.v MATERIALIZE REFRESH", "AlterView(ALTER VIEW QName(s . v) MATERIALIZE REFRESH)", "", ""},
      {"ALTER VIEWS ON d MATERIALIZE SUSPEND", "AlterView(ALTER VIEWS ON QName(d) MATERIALIZE SUSPEND)", "", ""},
  });
}

// The changes to a table share node kinds but place their keywords differently, and code that
// walks these trees depends on it. ALTER COLUMN has its verb inside ModifyColumn and the column in
// a ColumnSpec. MODIFY COLUMN leaves the verb beside ModifyColumn and puts the column name and its
// type directly in it, with no ColumnSpec or DataType around them. ADD COLUMN with several columns
// yields one AddColumnOrConstraint whose RelationalProperties holds all the specs.
TEST_F(NzFixture, AlterTableChanges) {
  // Blanks tell the two kinds of bracket apart. A bracket joined to a node name belongs to the
  // rendering, while one set off by blanks is a token of the statement. In "ModifyColumn((
  // QName(c) QName(VARCHAR) ( Size(20) ) ))" the second bracket is the one typed after MODIFY, and
  // the pair around Size(20) is the one typed after VARCHAR.
  RunCases(*this, {
      // SET DEFAULT sits inside the column spec, DROP DEFAULT beside it.
      {"ALTER TABLE t ALTER COLUMN col SET DEFAULT 1",
       "AlterTable(ALTER TABLE QName(t) ModifyColumn(ALTER COLUMN ColumnSpec(QName(col) SetDefault(SET Default(DEFAULT Expr(1))))))",
       "", ""},
      {"ALTER TABLE t ALTER col DROP DEFAULT",
       "AlterTable(ALTER TABLE QName(t) ModifyColumn(ALTER ColumnSpec(QName(col)) DropDefault(DROP DEFAULT)))", "", ""},
      {"ALTER TABLE t DROP COLUMN a, b CASCADE",
       "AlterTable(ALTER TABLE QName(t) DROP DropColumn(COLUMN QName(a) , QName(b) CASCADE))", "", ""},
      {"ALTER TABLE t MODIFY COLUMN c VARCHAR(20)",
       "AlterTable(ALTER TABLE QName(t) MODIFY ModifyColumn(COLUMN QName(c) QName(VARCHAR) ( Size(20) )))", "", ""},
      {"ALTER TABLE t MODIFY (c VARCHAR(20))",
       "AlterTable(ALTER TABLE QName(t) MODIFY ModifyColumn(( QName(c) QName(VARCHAR) ( Size(20) ) )))", "", ""},
      {"ALTER TABLE t RENAME COLUMN a TO b",
       "AlterTable(ALTER TABLE QName(t) RenameColumn(RENAME COLUMN QName(a) TO NewName(QName(b))))", "", ""},
      {"ALTER TABLE t RENAME TO u", "AlterTable(ALTER TABLE QName(t) RenameTo(RENAME TO QName(u)))", "", ""},
      {"ALTER TABLE t ORGANIZE ON NONE", "AlterTable(ALTER TABLE QName(t) ORGANIZE ON NONE)", "", ""},
      {"ALTER TABLE t ORGANIZE ON (a, b)",
       "AlterTable(ALTER TABLE QName(t) ORGANIZE ON ( ColumnList(Column(QName(a)) , Column(QName(b))) ))", "", ""},
      {"ALTER TABLE t ADD COLUMN a INT NOT NULL, b INT",
       "AlterTable(ALTER TABLE QName(t) AddColumnOrConstraint(ADD COLUMN RelationalProperties(ColumnSpec(QName(a) "
       "DataType(QName(INT)) Constraint(NOT NULL)) , ColumnSpec(QName(b) DataType(QName(INT))))))",
       "", ""},
      {"ALTER TABLE t ADD CONSTRAINT pk PRIMARY KEY (a)",
       "AlterTable(ALTER TABLE QName(t) AddColumnOrConstraint(ADD Constraint(CONSTRAINT QName(pk) PRIMARY KEY ( "
       "ColumnList(Column(QName(a))) ))))",
       "", ""},
      {"ALTER TABLE t DROP CONSTRAINT pk RESTRICT",
       "AlterTable(ALTER TABLE QName(t) DropConstraint(DROP CONSTRAINT QName(pk) RESTRICT))", "", ""},
      {"ALTER TABLE t SET PRIVILEGES TO u", "AlterTable(ALTER TABLE QName(t) SET PRIVILEGES TO QName(u))", "", ""},
  });
  // DROP COLUMN needs CASCADE or RESTRICT.
  EXPECT_FALSE(Parse("ALTER TABLE t DROP COLUMN a"));
  // The blank at the end belongs to the expected text. Messages() keeps what follows the last line
  // end and cuts out the five characters "{etl}", so a last line "Expecting: {etl}" becomes
  // "Expecting: ", with the severity 1 put in front. This check has to follow its Parse directly,
  // since the next Parse clears the chunk's messages.
  EXPECT_EQ(Messages(), "1:Expecting: ");
}

// These statements fit the grammar, and the message comes from a check on an option or its value,
// so each row expects the full tree next to the message. Severity 1 marks a refused option or
// value, severity 2 a value that is only doubtful. Limits are tested from both sides where a pair
// of rows allows it: LOADINTERVAL 60 is silent and 61 warns, ROWSETLIMIT 0 is silent and -5 is
// refused. The boolean strings here follow a narrower list than the external table options: 'yes'
// is refused for ENABLEHIST, while IGNOREZERO takes 'YES'.
TEST_F(NzFixture, AlterMessagesAndTheirBounds) {
  RunCases(*this, {
      // The option stays in the tree; CREATE FUNCTION takes it silently.
      {"ALTER FUNCTION f() LANGUAGE CPP", "AlterFunction(ALTER FUNCTION QName(f) ParamDeclListEmpty(( )) LANGUAGE CPP)", "",
       "1:Can't specify LANGUAGE"},
      {"ALTER AGGREGATE a() TYPE ANY LANGUAGE CPP",
       "AlterAggregate(ALTER AGGREGATE QName(a) ParamDeclListEmpty(( )) TYPE ANY LANGUAGE CPP)", "",
       "1:Can't specify LANGUAGE"},
      {"ALTER FUNCTION f() PARAMETER STYLE NPSGENERIC",
       "AlterFunction(ALTER FUNCTION QName(f) ParamDeclListEmpty(( )) PARAMETER STYLE NPSGENERIC)", "",
       "1:Can't specify PARAMETER STYLE"},
      {"ALTER COHORT c IN COHORT d", "AlterCohort(ALTER COHORT QName(c) IN COHORT QName(d))", "",
       "1:ALTER COHORT is currently not supported"},
      {"ALTER DATABASE d COLLECT HISTORY OFF", "AlterDatabase(ALTER DATABASE QName(d) COLLECT HISTORY OFF)", "",
       "1:COLLECT HISTORY is currently not supported"},
      // Negative limits are refused; zero and UNLIMITED pass.
      {"ALTER GROUP g WITH ROWSETLIMIT -5", "AlterGroup(ALTER GROUP QName(g) WITH ROWSETLIMIT - 5)", "",
       "1:The value should be positive"},
      {"ALTER GROUP g WITH ROWSETLIMIT 0", "AlterGroup(ALTER GROUP QName(g) WITH ROWSETLIMIT 0)", "", ""},
      {"ALTER GROUP g QUERYTIMEOUT UNLIMITED", "AlterGroup(ALTER GROUP QName(g) QUERYTIMEOUT UNLIMITED)", "", ""},
      {"ALTER GROUP g RESOURCE MAXIMUM -1", "AlterGroup(ALTER GROUP QName(g) RESOURCE MAXIMUM - 1)", "",
       "1:The value should be positive"},
      {"ALTER USER u SESSIONTIMEOUT -1", "AlterUser(ALTER USER QName(u) Todo(SESSIONTIMEOUT - 1))", "",
       "1:The value should be positive"},
      // Range warnings at their limits.
      {"ALTER HISTORY CONFIGURATION h LOADINTERVAL 60",
       "AlterHistoryConfiguration(ALTER HISTORY CONFIGURATION QName(h) LOADINTERVAL 60)", "", ""},
      {"ALTER HISTORY CONFIGURATION h LOADINTERVAL 61",
       "AlterHistoryConfiguration(ALTER HISTORY CONFIGURATION QName(h) LOADINTERVAL 61)", "",
       "2:Value is probably out of range"},
      {"ALTER HISTORY CONFIGURATION h LOADRETRY 3", "AlterHistoryConfiguration(ALTER HISTORY CONFIGURATION QName(h) LOADRETRY 3)",
       "", "2:Value is probably out of range"},
      {"ALTER HISTORY CONFIGURATION h STORAGELIMIT 102400 DISKFULLTHRESHOLD 999999 VERSION 999999",
       "AlterHistoryConfiguration(ALTER HISTORY CONFIGURATION QName(h) STORAGELIMIT 102400 DISKFULLTHRESHOLD 999999 VERSION 999999)",
       "", ""},
      // A value beyond the int range is still over the limit (not wrapped).
      {"ALTER HISTORY CONFIGURATION h LOADINTERVAL 4294967357",
       "AlterHistoryConfiguration(ALTER HISTORY CONFIGURATION QName(h) LOADINTERVAL 4294967357)", "",
       "2:Value is probably out of range"},
      // Boolean strings: case ignored; other words refused.
      {"ALTER HISTORY CONFIGURATION h ENABLEHIST 'TRUE'",
       "AlterHistoryConfiguration(ALTER HISTORY CONFIGURATION QName(h) ENABLEHIST Expr('TRUE'))", "", ""},
      {"ALTER HISTORY CONFIGURATION h ENABLESYSTEM '0'",
       "AlterHistoryConfiguration(ALTER HISTORY CONFIGURATION QName(h) ENABLESYSTEM Expr('0'))", "", ""},
      {"ALTER HISTORY CONFIGURATION h ENABLEHIST 'yes'",
       "AlterHistoryConfiguration(ALTER HISTORY CONFIGURATION QName(h) ENABLEHIST Expr('yes'))", "",
       "1:Bad boolean external representation"},
  });
}

// A repeated clause yields the uniqueness error at the repeated clause,
// naming the first one; both clauses stay in the tree.
TEST_F(NzFixture, DuplicateClausesPerStatementAndConstraint) {
  // The rows show only where the first clause stands, because Messages() drops the line above it
  // that locates the repeated one. Columns count from 1 and offsets from 0: "ALTER SEQUENCE s " is
  // 17 characters long, so the first INCREMENT BY stands at column 18, offset 17. A clause and its
  // negated or opposite form count as the same item, as with DEFERRABLE and NOT DEFERRABLE, or
  // INITIALLY IMMEDIATE and INITIALLY DEFERRED.
  RunCases(*this, {
      {"ALTER SEQUENCE s INCREMENT BY 2 INCREMENT BY 3",
       "AlterSequence(ALTER SEQUENCE QName(s) Sequence(IncrementBy(INCREMENT BY Expr(2)) IncrementBy(INCREMENT BY Expr(3))))", "",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 18, offset 17"},
      {"ALTER PROCEDURE p() RETURNS INT RETURNS INT",
       "AlterProcedure(ALTER ProcedureBody(PROCEDURE QName(p) ParamDeclListEmpty(( )) Returns(RETURNS DataType(QName(INT))) "
       "Returns(RETURNS DataType(QName(INT)))))",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 21, offset 20"},
      {"CREATE SEQUENCE s START WITH 1 START WITH 2",
       "CreateSequence(CREATE SEQUENCE QName(s) Sequence(StartWith(START WITH Expr(1)) StartWith(START WITH Expr(2))))", "",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 19, offset 18"},
      // NO MINVALUE and MINVALUE are one item.
      {"CREATE SEQUENCE s NO MINVALUE MINVALUE 5",
       "CreateSequence(CREATE SEQUENCE QName(s) Sequence(Minvalue(NO MINVALUE) Minvalue(MINVALUE Expr(5))))", "",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 19, offset 18"},
      {"CREATE TABLE t (a INT UNIQUE DEFERRABLE NOT DEFERRABLE)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT)) Constraint(UNIQUE "
       "ConstraintAttributes(Deferrable(DEFERRABLE) Deferrable(NOT DEFERRABLE))))) ))",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 30, offset 29"},
      // Each constraint has its own set; a NOT after an attribute may begin NOT NULL.
      {"CREATE TABLE t (a INT UNIQUE DEFERRABLE NOT NULL DEFERRABLE)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT)) Constraint(UNIQUE "
       "ConstraintAttributes(Deferrable(DEFERRABLE))) Constraint(NOT NULL ConstraintAttributes(Deferrable(DEFERRABLE))))) ))",
       "", ""},
      {"CREATE TABLE t (a INT, UNIQUE (a) INITIALLY IMMEDIATE INITIALLY DEFERRED)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT))) , Constraint(UNIQUE ( "
       "ColumnList(Column(QName(a))) ) ConstraintAttributes(Initially(INITIALLY IMMEDIATE) Initially(INITIALLY DEFERRED)))) ))",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 35, offset 34"},
      // Function options repeat without a message.
      {"CREATE FUNCTION f(INT) RETURNS INT FENCED FENCED",
       "CreateFunction(CREATE FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(DataType(QName(INT)))) ) Returns(RETURNS "
       "DataType(QName(INT))) FENCED FENCED)",
       "", ""},
  });
  // One duplicate is checked in full, outside RunCases, because Messages() leaves out the
  // message's first line and its source. CYCLE and NO CYCLE count as one item, so the second word
  // pair is the repeated clause although its text differs.
  Parse("ALTER SEQUENCE s CYCLE NO CYCLE");
  // ASSERT rather than EXPECT: with no message in the chunk the test must end here, before the
  // lines below read the message at index 0. The exact count also shows that the clash is reported
  // once.
  ASSERT_EQ(ap_chunk_MessageCount(chunk), 1u);
  // The message is the chunk's, not the test's. The next Parse removes the chunk's messages, so
  // every check through this pointer has to come before it.
  Message* m = ap_chunk_MessageAt(chunk, 0);
  // The text has two lines with a position each. The first line locates the repeated clause: 17
  // characters up to CYCLE and six more for "CYCLE " give offset 23, column 24. The second line
  // names the first clause, at offset 17, column 18. Swapping the two would still read well, so
  // the numbers are what pins their roles.
  EXPECT_STREQ(m->m_text.data(),
               "ERROR line 1, col 24, offset 23,\nduplicate or conflicting clause, which is (already) specified on line 1, "
               "col 18, offset 17");
  // The source is no part of what Messages() returns, so the rows above can't notice a change to
  // it.
  EXPECT_STREQ(m->m_source.data(), "USeq");
  // This is the number that stands before the colon in the rows, as in "1:duplicate or conflicting
  // clause".
  EXPECT_EQ(m->GetSeverity(), 1);
}

// The first table of rows covers CREATE TABLE with a column list, the second the forms built on a
// query or on another object. In both, a message that refuses part of a statement doesn't cost the
// tree: GLOBAL, ON COMMIT DELETE ROWS and CHECK draw severity 1 and still appear as nodes or
// tokens.
TEST_F(NzFixture, CreateTableForms) {
  // The extra-dot warning concerns the name of the object being created. The table a.b.c and the
  // view d.s.v draw it, but the synonym's target d.s.t, which has just as many parts, doesn't.
  // Notes and messages are independent of each other: both ON COMMIT actions carry the same note,
  // and only DELETE ROWS adds a message. LOCAL carries a note while plain TEMP carries none.
  RunCases(*this, {
      {"CREATE TABLE a.b.c (x int)",
       "CreateTable(CREATE TABLE QName(a . b . c) ( RelationalProperties(ColumnSpec(QName(x) DataType(QName(int)))) ))", "",
       "2:Probably an extra dot in the name"},
      {"CREATE TABLE t (a INT) DISTRIBUTE ON (a) ORGANIZE ON (a, b)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT)))) ) DISTRIBUTE ON ( "
       "ColumnList(Column(QName(a))) ) ORGANIZE ON ( ColumnList(Column(QName(a)) , Column(QName(b))) ))",
       "", ""},
      {"CREATE TABLE t (a INT) ORGANIZE ON NONE",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT)))) ) ORGANIZE ON NONE)",
       "", ""},
      // Keywords stand as column names without a message.
      {"CREATE TABLE t (name VARCHAR(10), value INT, date DATE) DISTRIBUTE ON (name)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(name) DataType(QName(VARCHAR) ( Size(10) ))) , "
       "ColumnSpec(QName(value) DataType(QName(INT))) , ColumnSpec(QName(date) DataType(QName(DATE)))) ) DISTRIBUTE ON ( "
       "ColumnList(Column(QName(name))) ))",
       "", ""},
      // GLOBAL is refused but the table is built; LOCAL carries a note.
      {"CREATE GLOBAL TEMP TABLE t (a INT)",
       "CreateTable(CREATE GLOBAL TEMP TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT)))) ))", "",
       "1:GLOBAL is not supported"},
      {"CREATE LOCAL TEMPORARY TABLE t (a INT)",
       "CreateTable(CREATE LOCAL TEMPORARY TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT)))) ))",
       "0///LOCAL", ""},
      {"CREATE TEMP TABLE t (a INT) ON COMMIT PRESERVE ROWS",
       "CreateTable(CREATE TEMP TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT)))) ) "
       "OnCommit(ON COMMIT PRESERVE ROWS))",
       "0///ON COMMIT action", ""},
      {"CREATE TABLE t (a INT) ON COMMIT DELETE ROWS",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT)))) ) "
       "OnCommit(ON COMMIT DELETE ROWS))",
       "0///ON COMMIT action",
       "1:On commit of a transaction, inserted rows will be preserved and not deleted in Netezza"},
      {"CREATE TABLE t (a INT CONSTRAINT c CHECK (a = 1))",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT)) Constraint(CONSTRAINT "
       "QName(c) CHECK ( Expr(Expr(QName(a)) = Expr(1)) )))) ))",
       "", "1:NOTICE:  check constraints not supported"},
      {"CREATE TABLE t (a INT DEFAULT 5 NOT NULL, CONSTRAINT fk FOREIGN KEY (a) REFERENCES r MATCH FULL ON DELETE SET NULL "
       "INITIALLY DEFERRED)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT)) Default(DEFAULT Expr(5)) "
       "Constraint(NOT NULL)) , Constraint(CONSTRAINT QName(fk) FOREIGN KEY ( ColumnList(Column(QName(a))) ) "
       "References(REFERENCES QName(r) ReferencesMatch(MATCH FULL) ReferencesAction(ON DELETE SET NULL)) "
       "ConstraintAttributes(Initially(INITIALLY DEFERRED)))) ))",
       "", ""},
  });
  // The query forms take the query expression; a materialized view admits no WHERE.
  RunCases(*this, {
      {"CREATE TABLE t (a, b) AS SELECT x, y FROM s DISTRIBUTE ON (a)",
       "CreateTable(CREATE TABLE QName(t) ( ColumnList(Column(QName(a)) , Column(QName(b))) ) AS Expr(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr(QName(x))) , SelectItem(Expr(QName(y)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(s)))))) DISTRIBUTE ON ( ColumnList(Column(QName(a))) ))",
       "", ""},
      {"CREATE OR REPLACE VIEW d.s.v AS SELECT 1",
       "CreateView(CREATE OR REPLACE VIEW QName(d . s . v) AS Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem("
       "Expr(1)))))))",
       "", "2:Probably an extra dot in the name"},
      {"CREATE MATERIALIZED VIEW s.v AS SELECT a FROM t ORDER BY a",
       "CreateMaterializedView(CREATE MATERIALIZED VIEW QName(s . v) AS Select(Expr(SelectClause(SELECT SelectListClause("
       "SelectList(SelectItem(Expr(QName(a)))))) From(FROM TableRefList(TableRef(Expr(QName(t))))) OrderByClause(ORDER BY "
       "OrderByList(OrderByItem(Expr(QName(a))))))))",
       "", ""},
      {"CREATE SYNONYM s FOR d.s.t", "CreateAlias(CREATE SYNONYM QName(s) ForObject(FOR QName(d . s . t)))", "", ""},
  });
  // Refused statements are tested with EXPECT_FALSE, since RunCases doesn't look at the result of
  // Parse. The materialized view among the rows above has the same shape with ORDER BY in place of
  // WHERE, so it is the WHERE clause that this line tests. In the same way a query form may end in
  // DISTRIBUTE ON, as the first row of that table shows, but not in ON COMMIT.
  EXPECT_FALSE(Parse("CREATE MATERIALIZED VIEW v AS SELECT a FROM t WHERE a = 1"));
  // ON COMMIT follows only the column-list form.
  EXPECT_FALSE(Parse("CREATE TABLE t AS SELECT 1 ON COMMIT PRESERVE ROWS"));
}

// With show_categories set, Shape() adds "#" and the category's value to each node that has a
// category. The flag must be set before RunCases, which renders the trees, and it ends with this
// test, because GoogleTest builds a new fixture for each one. A value has meaning only together
// with its node kind: 35 is NULL on a Constraint but ON DELETE CASCADE on a ReferencesAction. NOT
// NULL is 2147483683, which is 2147483648 + 35, the value of NULL with the top bit of 32 set, so
// it must not pass through a signed int. A column constraint that only wraps References has no
// category of its own.
TEST_F(NzFixture, ConstraintAndActionCategories) {
  show_categories = true;
  RunCases(*this, {
      {"CREATE TABLE t (a INT NOT NULL NULL UNIQUE PRIMARY KEY REFERENCES r (k) ON DELETE CASCADE ON UPDATE RESTRICT)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT)) "
       "Constraint#2147483683(NOT NULL) Constraint#35(NULL) Constraint#36(UNIQUE) Constraint#37(PRIMARY KEY) "
       "Constraint(References#39(REFERENCES QName(r) ( ColumnList(Column(QName(k))) ) ReferencesAction#35(ON DELETE CASCADE) "
       "ReferencesAction#34(ON UPDATE RESTRICT))))) ))",
       "", ""},
      {"CREATE TABLE t (a INT REFERENCES r ON DELETE NO ACTION ON UPDATE SET DEFAULT, FOREIGN KEY (a) REFERENCES r)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT)) "
       "Constraint(References#39(REFERENCES QName(r) ReferencesAction#37(ON DELETE NO ACTION) ReferencesAction#38(ON UPDATE SET "
       "DEFAULT)))) , Constraint#39(FOREIGN KEY ( ColumnList(Column(QName(a))) ) References#39(REFERENCES QName(r)))) ))",
       "", ""},
      // Sequence values: num_literal with nonboolean, the sign as unary_minus.
      {"CREATE SEQUENCE s START WITH -5 INCREMENT BY 3",
       "CreateSequence(CREATE SEQUENCE QName(s) Sequence(StartWith(START WITH Expr#171(- Expr#16777428(5))) "
       "IncrementBy(INCREMENT BY Expr#16777428(3))))",
       "", ""},
      {"COMMENT ON VIEW v IS 'x'", "CommentOn(COMMENT ON VIEW QName(v) IS ObjectComment(Expr#209('x')))", "", ""},
      {"COMMENT ON TABLE t IS NULL", "CommentOn(COMMENT ON TABLE QName(t) IS ObjectComment(Expr#211(NULL)))", "", ""},
  });
  // A table-level CHECK carries the check category (the condition's own
  // categories are the expression grammar's).
  Parse("CREATE TABLE t (a INT, CHECK (a = 1))");
  // Only the start of the constraint is searched for, up to its first Expr, so the numbers inside
  // the condition can change without breaking this test. The comma in front matters: it shows that
  // the constraint is an element of the table's list beside the column, not part of the column's
  // spec.
  EXPECT_NE(Tree().find(", Constraint#40(CHECK ( Expr"), std::string::npos) << Tree();
  // This reads the messages of the same Parse as the line above. A CHECK at table level must draw
  // the same single message as the one on a column in CreateTableForms.
  EXPECT_EQ(Messages(), "1:NOTICE:  check constraints not supported");
}

TEST_F(NzFixture, CreateSequenceDatabaseUserAndComment) {
  RunCases(*this, {
      {"CREATE SEQUENCE s", "CreateSequence(CREATE SEQUENCE QName(s))", "", ""},
      {"CREATE SEQUENCE d.s AS BIGINT MINVALUE -5 NO MAXVALUE CYCLE",
       "CreateSequence(CREATE SEQUENCE QName(d . s) Sequence(AS QName(BIGINT) Minvalue(MINVALUE Expr(- Expr(5))) Maxvalue(NO "
       "MAXVALUE) Cycle(CYCLE)))",
       "", ""},
      {"CREATE DATABASE d", "CreateDatabase(CREATE DATABASE QName(d))", "", ""},
      {"CREATE DATABASE d WITH DEFAULT CHARACTER SET latin1 COLLATION bin",
       "CreateDatabase(CREATE DATABASE QName(d) WITH DEFAULT CHARACTER SET latin1 COLLATION bin)", "", ""},
      {"CREATE DATABASE d CHARACTER SET 'x'", "CreateDatabase(CREATE DATABASE QName(d) CHARACTER SET 'x')", "0///CHARACTER SET",
       ""},
      {"CREATE DATABASE d NATIONAL CHARACTER SET 5", "CreateDatabase(CREATE DATABASE QName(d) NATIONAL CHARACTER SET Expr(5))",
       "", "1:National Character Set cannot be set in Netezza"},
      {"CREATE USER u", "CreateUser(CREATE USER QName(u))", "", ""},
      {"CREATE USER u WITH PASSWORD NULL IN GROUP a, b SYSID 5 AUTH LOCAL EXPIRE PASSWORD",
       "CreateUser(CREATE USER QName(u) WITH Todo(PASSWORD NULL) Todo(IN GROUP QName(a) , QName(b)) Todo(SYSID 5) Todo(AUTH "
       "LOCAL) Todo(EXPIRE PASSWORD))",
       "", ""},
      {"CREATE USER u ROWSETLIMIT -2", "CreateUser(CREATE USER QName(u) Todo(ROWSETLIMIT - 2))", "",
       "1:The value should be positive"},
      {"CREATE FUNCTION f() RETURNS NULL ON NULL INPUT TABLE , TABLE FINAL ALLOWED PARALLEL NOT ALLOWED LANGUAGE CPP",
       "CreateFunction(CREATE FUNCTION QName(f) ParamDeclListEmpty(( )) RETURNS NULL ON NULL INPUT TABLE , TABLE FINAL ALLOWED "
       "PARALLEL NOT ALLOWED LANGUAGE CPP)",
       "", ""},
      {"CREATE OR REPLACE FUNCTION f() ENVIRONMENT 'a' = 'b', 'c' = 'd'",
       "CreateFunction(CREATE OR REPLACE FUNCTION QName(f) ParamDeclListEmpty(( )) ENVIRONMENT Expr('a') = Expr('b') , Expr('c') "
       "= Expr('d'))",
       "", ""},
      {"COMMENT ON COLUMN t.c IS 'text'", "CommentOn(COMMENT ON COLUMN QName(t . c) IS ObjectComment(Expr('text')))", "", ""},
      {"COMMENT ON TRIGGER tr ON d.t IS 'x'",
       "CommentOn(COMMENT ON TRIGGER QName(tr) ON QName(d . t) IS ObjectComment(Expr('x')))", "", ""},
  });
  // COLLATION follows DEFAULT CHARACTER SET only; one database option at most;
  // a column comment names the column with its table.
  EXPECT_FALSE(Parse("CREATE DATABASE d CHARACTER SET 'x' COLLATION y"));
  // The first DEFAULT stands where the value of CHARACTER SET goes, and the second one opens
  // another option. Two options in a row must fail even when both concern the character set.
  EXPECT_FALSE(Parse("CREATE DATABASE d CHARACTER SET DEFAULT DEFAULT CHARACTER SET x"));
  // The row above with t.c is the accepted counterpart; a single name part is not enough here.
  EXPECT_FALSE(Parse("COMMENT ON COLUMN c IS 'x'"));
}

// The statements reported as not supported, CREATE COHORT and CREATE CATEGORY, still give complete
// trees. The message goes with the statement and not with the object kind: ALTER CATEGORY with
// RENAME TO draws none in AlterStatementTrees. LOADRETRY 3 warns here just as it does under ALTER
// HISTORY CONFIGURATION, so a changed limit shows in both tests. The name of a crypto key is the
// exception among the names: ks.k appears as the loose tokens "ks . k", without a QName, so code
// that looks for a QName finds none there.
TEST_F(NzFixture, CreateFirstGroup) {
  RunCases(*this, {
      {"CREATE HISTORY CONFIGURATION h HISTTYPE QUERY LOADRETRY 3",
       "CreateHistoryConfiguration(CREATE HISTORY CONFIGURATION QName(h) HISTTYPE QUERY LOADRETRY 3)", "",
       "2:Value is probably out of range"},
      {"CREATE CRYPTO KEY ks.k TYPE AES_256", "CreateCryptoKey(CREATE CRYPTO KEY ks . k TYPE AES_256)", "", ""},
      {"CREATE CRYPTO KEY ks.k TYPE DSA_KEYPAIR KEYGEN 'g' PASSWORD 'p'",
       "CreateCryptoKey(CREATE CRYPTO KEY ks . k TYPE DSA_KEYPAIR KEYGEN Expr('g') PASSWORD Expr('p'))", "", ""},
      {"CREATE GROUP g", "CreateGroup(CREATE GROUP QName(g))", "", ""},
      {"CREATE GROUP g WITH SYSID -1", "CreateGroup(CREATE GROUP QName(g) WITH SYSID - 1)", "",
       "1:The value should be positive"},
      {"CREATE GROUP g USER a, b", "CreateGroup(CREATE GROUP QName(g) USER QName(a) , QName(b))", "", ""},
      {"CREATE COHORT c IN NONE", "CreateCohort(CREATE COHORT QName(c) IN NONE)", "",
       "1:CREATE COHORT is currently not supported"},
      {"CREATE CATEGORY c", "CreateCategory(CREATE CATEGORY QName(c))", "", "1:CREATE CATEGORY is currently not supported"},
      {"CREATE KEYSTORE k TYPE LOCAL PASSWORD 'p'", "CreateKeystore(CREATE KEYSTORE QName(k) TYPE LOCAL PASSWORD Expr('p'))", "",
       ""},
      {"CREATE OR REPLACE LIBRARY l MANUAL LOAD EXTERNAL HOST OBJECT 'h'",
       "CreateLibrary(CREATE OR REPLACE LIBRARY QName(l) MANUAL LOAD EXTERNAL HOST OBJECT Expr('h'))", "", ""},
      {"CREATE SECURITY LEVEL s VALUE 3", "CreateSecurityLevel(CREATE SECURITY LEVEL QName(s) VALUE Expr(3))", "", ""},
      // LANGUAGE and PARAMETER STYLE draw no message here.
      {"CREATE OR REPLACE AGGREGATE a(INT) RETURNS INT STATE (INT) LANGUAGE CPP PARAMETER STYLE NPSGENERIC",
       "CreateAggregate(CREATE OR REPLACE AGGREGATE QName(a) ( ParamDeclList(ParamDeclItem(DataType(QName(INT)))) ) "
       "Returns(RETURNS DataType(QName(INT))) STATE ( ParamDeclList(ParamDeclItem(DataType(QName(INT)))) ) LANGUAGE CPP "
       "PARAMETER STYLE NPSGENERIC)",
       "", ""},
  });
  // ALTER LIBRARY differs: "ALTER LIBRARY l" without options is an accepted row in
  // AlterStatementTrees, so the two option lists can't be treated as the same rule.
  EXPECT_FALSE(Parse("CREATE LIBRARY l"));  // at least one option
}

// The external table may be named by an identifier, by a file string, or by both in turn, which
// gives a QName, an Expr or one after the other. Options inside USING have no node of their own:
// name and value follow each other as siblings, and only expression values are wrapped. "&&"
// arrives as two "&" tokens and 24HOUR as a single one. Messages() joins several messages with
// "|", so a row that expects one text also fails if the same error is reported twice, which is
// what the 'maybe' row relies on. An unknown option name is reported but stays in the tree with
// its value.
TEST_F(NzFixture, ExternalTableFormsAndLoadOptions) {
  RunCases(*this, {
      {"CREATE EXTERNAL TABLE e SAMEAS t USING (DELIM '|')",
       "CreateTable(CREATE EXTERNAL TABLE QName(e) SAMEAS QName(t) USING ( DELIM Expr('|') ))", "", ""},
      {"CREATE EXTERNAL TABLE e (a INT, b VARCHAR(10)) USING (DATAOBJECT ('/tmp/x') DELIMITER ',')",
       "CreateTable(CREATE EXTERNAL TABLE QName(e) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT))) , "
       "ColumnSpec(QName(b) DataType(QName(VARCHAR) ( Size(10) )))) ) USING ( DATAOBJECT ( Expr('/tmp/x') ) DELIMITER Expr(',') ))",
       "", ""},
      {"CREATE EXTERNAL TABLE d.s.e (a INT)",
       "CreateTable(CREATE EXTERNAL TABLE QName(d . s . e) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT)))) ))",
       "", "2:Probably an extra dot in the name"},
      {"CREATE EXTERNAL TABLE e SAMEAS t USING (ENCODING US7ASCII FORMAT 'text' MAXERRORS -1 BOOLSTYLE Y_N QUOTEDVALUE NO "
       "TIMESTYLE 24HOUR RECORDLENGTH && 5 LOGDIR '/var/log')",
       "CreateTable(CREATE EXTERNAL TABLE QName(e) SAMEAS QName(t) USING ( ENCODING US7ASCII FORMAT Expr('text') MAXERRORS "
       "Expr(- Expr(1)) BOOLSTYLE Y_N QUOTEDVALUE NO TIMESTYLE 24HOUR RECORDLENGTH & & 5 LOGDIR Expr('/var/log') ))",
       "0///US7ASCII", ""},
      // Load booleans: the keywords, and strings of either word list in any case.
      {"CREATE EXTERNAL TABLE e SAMEAS t USING (COMPRESS TRUE CTRLCHARS OFF)",
       "CreateTable(CREATE EXTERNAL TABLE QName(e) SAMEAS QName(t) USING ( COMPRESS Expr(TRUE) CTRLCHARS Expr(OFF) ))", "", ""},
      {"CREATE EXTERNAL TABLE e SAMEAS t USING (COMPRESS 'on' CRINSTRING 'FALSE' FILLRECORD '1' IGNOREZERO 'YES' "
       "TRUNCSTRING 'n' TIMEEXTRAZEROS 'Y')",
       "CreateTable(CREATE EXTERNAL TABLE QName(e) SAMEAS QName(t) USING ( COMPRESS Expr('on') CRINSTRING Expr('FALSE') "
       "FILLRECORD Expr('1') IGNOREZERO Expr('YES') TRUNCSTRING Expr('n') TIMEEXTRAZEROS Expr('Y') ))",
       "", ""},
      // A word in neither list: one error once the surviving reading is replayed.
      {"CREATE EXTERNAL TABLE e SAMEAS t USING (COMPRESS 'maybe')",
       "CreateTable(CREATE EXTERNAL TABLE QName(e) SAMEAS QName(t) USING ( COMPRESS Expr('maybe') ))", "",
       "1:Bad boolean external representation"},
      {"CREATE EXTERNAL TABLE '/tmp/out' USING (REMOTESOURCE 'odbc' DELIM '|') AS SELECT 1",
       "CreateTable(CREATE EXTERNAL TABLE Expr('/tmp/out') USING ( REMOTESOURCE Expr('odbc') DELIM Expr('|') ) AS "
       "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))))",
       "", ""},
      {"CREATE EXTERNAL TABLE e '/tmp/out' AS SELECT 1",
       "CreateTable(CREATE EXTERNAL TABLE QName(e) Expr('/tmp/out') AS Expr(SelectClause(SELECT SelectListClause(SelectList("
       "SelectItem(Expr(1)))))))",
       "", ""},
      {"CREATE EXTERNAL TABLE e SAMEAS t USING (FOO 1)",
       "CreateTable(CREATE EXTERNAL TABLE QName(e) SAMEAS QName(t) USING ( FOO Expr(1) ))", "", "1:Unknown load option name"},
  });
  // The SAMEAS form needs its USING clause.
  EXPECT_FALSE(Parse("CREATE EXTERNAL TABLE e SAMEAS t"));
}

// A layout is a flat run of tokens in which only sizes and values are nodes, so the commas are the
// sole borders between its fields. NULLIF takes a lone value, as in "NULLIF 0", or a comparison,
// as in "NULLIF 3 = -1"; in the comparison the left side is a bare token and the right side an
// Expr. "&=" is split into "&" and "=". The rows also place BYTES both before and after NULLIF, so
// neither order may be refused.
TEST_F(NzFixture, ExternalTableLayoutFields) {
  RunCases(*this, {
      // An empty element is reported and contributes nothing.
      {"CREATE EXTERNAL TABLE e SAMEAS t USING (LAYOUT ( , CHAR(10) ))",
       "CreateTable(CREATE EXTERNAL TABLE QName(e) SAMEAS QName(t) USING ( LAYOUT ( , CHAR ( Size(10) ) ) ))", "",
       "1:Definition expected"},
      {"CREATE EXTERNAL TABLE e SAMEAS t USING (LAYOUT (f1 DATE YDM '-', FILLER CHAR(3) BYTES 3 NULLIF &=' '))",
       "CreateTable(CREATE EXTERNAL TABLE QName(e) SAMEAS QName(t) USING ( LAYOUT ( f1 DATE YDM Expr('-') , FILLER CHAR ( "
       "Size(3) ) BYTES 3 NULLIF & = Expr(' ') ) ))",
       "0///YDM", ""},
      // A time word takes none, one or two strings.
      {"CREATE EXTERNAL TABLE e SAMEAS t USING (LAYOUT (a INT 12HOUR, b TIME 12HOUR ':', c TIME MDY '/' 24HOUR ':' '.'))",
       "CreateTable(CREATE EXTERNAL TABLE QName(e) SAMEAS QName(t) USING ( LAYOUT ( a INT 12HOUR , b TIME 12HOUR Expr(':') , c "
       "TIME MDY Expr('/') 24HOUR Expr(':') Expr('.') ) ))",
       "", ""},
      {"CREATE EXTERNAL TABLE e SAMEAS t USING (LAYOUT (REF x BOOL T_F CHARACTERS @ NULLIF 0, y DECIMAL ',' NULLIF 3 = -1 BYTES 2))",
       "CreateTable(CREATE EXTERNAL TABLE QName(e) SAMEAS QName(t) USING ( LAYOUT ( REF x BOOL T_F CHARACTERS @ NULLIF Expr(0) , "
       "y DECIMAL Expr(',') NULLIF 3 = Expr(- Expr(1)) BYTES 2 ) ))",
       "", ""},
      {"CREATE EXTERNAL TABLE e SAMEAS t USING (LAYOUT (c SCIENTIFIC))",
       "CreateTable(CREATE EXTERNAL TABLE QName(e) SAMEAS QName(t) USING ( LAYOUT ( c SCIENTIFIC ) ))", "",
       "1:Scientific style is not yet supported"},
  });
  // An empty element has no text: it is reported at the "," (or "(") before it.
  Parse("CREATE EXTERNAL TABLE e SAMEAS t USING (LAYOUT (CHAR(10),))");
  // The test must stop here if the count is wrong, since the next two lines read the message at
  // index 0. The exact count also shows that CHAR(10), the element before the empty one, draws no
  // message.
  ASSERT_EQ(ap_chunk_MessageCount(chunk), 1u);
  // Messages() doesn't print positions, so m_start is read directly. Reset() starts the line
  // numbers at 1, and the statement is all on one line.
  EXPECT_EQ(ap_chunk_MessageAt(chunk, 0)->m_start.line, 1u);
  // Columns count from 1. The text up to and including "LAYOUT (" takes 48 characters and
  // "CHAR(10)" another eight, so the comma is character 57. A report at the closing bracket that
  // follows would give 58.
  EXPECT_EQ(ap_chunk_MessageAt(chunk, 0)->m_start.column, 57u);
  // Three strings after a time word fit no reading.
  EXPECT_FALSE(Parse("CREATE EXTERNAL TABLE e SAMEAS t USING (LAYOUT (a 12HOUR 'a' 'b' 'c'))"));
}

}  // namespace
