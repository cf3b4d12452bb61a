// The DB2 LUW CREATE TABLE grammar: table kinds, column definitions and
// options, defaults, constraints and table attributes, with their notes,
// categories, duplicate-clause and other messages.
#include "udb_fixture.h"

namespace {

using zk7test::RunCases;
using zk7test::UdbFixture;

// A row holds four strings: the statement, the tree it should build, its notes and its messages.
// Notes and messages are each joined with a bar, but a bar can also belong to a note's text, as in
// "MAINTAINED BY SYSTEM|USER", so counting bars does not count notes. A message starts with a
// number and a colon: 1 on syntax errors and duplicate clauses, 3 on names that might conflict
// with a keyword. A tree of "-" goes with a syntax error. Duplicate and keyword messages come with
// a full tree, so those statements are still parsed to the end.
TEST_F(UdbFixture, TableKinds) {
  // Column lists, tables defined by a query, typed, staging and LIKE tables and the
  // remote OPTIONS list: a copy option kind given twice and OPTIONS after SUMMARY
  // or after table attributes are syntax errors.
  RunCases(*this, {
      {"CREATE TABLE s.t (c INT, d VARCHAR(10))",
       "CreateTable(CREATE TABLE QName(s . t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT))) , ColumnSpec(QName(d) DataType(QName(VARCHAR) ( Size(10) )))) ))",
       "", ""},
      {"CREATE SUMMARY TABLE t AS (SELECT a FROM s) DATA INITIALLY DEFERRED REFRESH DEFERRED",
       "CreateTable(CREATE SUMMARY TABLE QName(t) CreateAs(AS ( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM TableRefList(TableRef(Expr(QName(s)))))) )) Initially(DATA INITIALLY DEFERRED) TableRefresh(REFRESH DEFERRED))",
       "/0/8.1.0/SUMMARY", ""},
      {"CREATE TABLE t AS (SELECT a FROM s) DATA INITIALLY DEFERRED REFRESH IMMEDIATE ENABLE QUERY OPTIMIZATION MAINTAINED BY FEDERATED_TOOL",
       "CreateTable(CREATE TABLE QName(t) CreateAs(AS ( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM TableRefList(TableRef(Expr(QName(s)))))) )) Initially(DATA INITIALLY DEFERRED) TableRefresh(REFRESH IMMEDIATE) EnableQueryOptimization(ENABLE QUERY OPTIMIZATION) TableMaintaining(MAINTAINED BY FEDERATED_TOOL))",
       "/8.2.0//MAINTAINED BY FEDERATED_TOOL", ""},
      {"CREATE TABLE t AS (SELECT a FROM s) DATA INITIALLY DEFERRED REFRESH DEFERRED MAINTAINED BY USER",
       "CreateTable(CREATE TABLE QName(t) CreateAs(AS ( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM TableRefList(TableRef(Expr(QName(s)))))) )) Initially(DATA INITIALLY DEFERRED) TableRefresh(REFRESH DEFERRED) TableMaintaining(MAINTAINED BY USER))",
       "/8.1.1//MAINTAINED BY SYSTEM|USER", ""},
      {"CREATE TABLE t LIKE s INCLUDING DEFAULTS EXCLUDING IDENTITY",
       "CreateTable(CREATE TABLE QName(t) CreateLike(LIKE QName(s) ColumnCopyOption(INCLUDING DEFAULTS) ColumnCopyOption(EXCLUDING IDENTITY)))",
       "", ""},
      {"CREATE TABLE t LIKE s EXCLUDING IDENTITY COLUMN ATTRIBUTES INCLUDING COLUMN DEFAULTS",
       "CreateTable(CREATE TABLE QName(t) CreateLike(LIKE QName(s) ColumnCopyOption(EXCLUDING IDENTITY COLUMN ATTRIBUTES) ColumnCopyOption(INCLUDING COLUMN DEFAULTS)))",
       "", ""},
      {"CREATE TABLE t LIKE s INCLUDING DEFAULTS EXCLUDING DEFAULTS",
       "-",
       "", "1:Expecting: "},
      {"CREATE TABLE t AS (SELECT a FROM s) DEFINITION ONLY",
       "CreateTable(CREATE TABLE QName(t) CreateAs(AS ( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM TableRefList(TableRef(Expr(QName(s)))))) )) DefinitionOnly(DEFINITION ONLY))",
       "/8.1.1//WITH NO DATA|/0//Compatibility with previous versions of DB2: DEFINITION ONLY", ""},
      {"CREATE TABLE t (a, b) AS (SELECT a, b FROM s) WITH NO DATA INCLUDING IDENTITY",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a)) , ColumnSpec(QName(b))) ) CreateAs(AS ( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a))) , SelectItem(Expr(QName(b)))))) From(FROM TableRefList(TableRef(Expr(QName(s)))))) )) WithNoData(WITH NO DATA) ColumnCopyOption(INCLUDING IDENTITY))",
       "/8.1.1//WITH NO DATA", ""},
      {"CREATE TABLE t OF ty UNDER s INHERIT SELECT PRIVILEGES (c WITH OPTIONS NOT NULL)",
       "CreateTable(CREATE TABLE QName(t) OF DataType(QName(ty) BaseTable(UNDER QName(s) INHERIT SELECT PRIVILEGES)) ( ColumnSpec(QName(c) WITH OPTIONS Constraint(NOT NULL)) ))",
       "", ""},
      {"CREATE TABLE t OF ty HIERARCHY h (REF IS oid USER GENERATED, unique WITH OPTIONS NOT NULL, UNIQUE (a))",
       "CreateTable(CREATE TABLE QName(t) OF DataType(QName(ty)) TableHierarchy(HIERARCHY QName(h)) ( ColumnSpec(REF IS QName(oid) USER GENERATED) , ColumnSpec(QName(unique) WITH OPTIONS Constraint(NOT NULL)) , Constraint(UNIQUE ( ColumnList(Column(QName(a))) )) ))",
       "", "3:The name of the identifier might conflict with a keyword"},
      {"CREATE TABLE t (a, unique) FOR s PROPAGATE IMMEDIATE",
       "CreateTable(CREATE TABLE QName(t) ( ColumnSpec(QName(a)) , ColumnSpec(QName(unique)) ) CreateFor(FOR QName(s) PROPAGATE IMMEDIATE))",
       "/8.1.0//Staging Table Definition", "3:The name of the identifier might conflict with a keyword"},
      {"CREATE TABLE t FOR s PROPAGATE IMMEDIATE",
       "CreateTable(CREATE TABLE QName(t) CreateFor(FOR QName(s) PROPAGATE IMMEDIATE))",
       "/8.1.0//Staging Table Definition", ""},
      {"CREATE TABLE t (c INT) OPTIONS (REMOTE_SERVER 's', ADD REMOTE_SCHEMA 'x')",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)))) ) TableOptions(OPTIONS ( TableOption(REMOTE_SERVER Expr('s')) , TableOption(ADD REMOTE_SCHEMA Expr('x')) )))",
       "/8.1.0//OPTIONS clause", ""},
      {"CREATE SUMMARY TABLE t (c INT) OPTIONS (REMOTE_SERVER 's')",
       "-",
       "", "1:Expecting: "},
      {"CREATE TABLE t (c INT) IN ts OPTIONS (REMOTE_SERVER 's')",
       "-",
       "", "1:Expecting: "},
  });
}

// A duplicate message points at the earlier clause, with a column counted from 1 and an offset
// counted from 0. In the BLOB row the first LOGGED begins after 23 characters, hence col 24,
// offset 23. The second message names col 73, offset 72, which is the COMPACT of column e. Column
// d repeats LOGGED from c without a message, so the record of seen options must start afresh for
// each column. LOGGED and COMPACT are tracked apart, as d uses both, but a word and its NOT form
// share one slot.
TEST_F(UdbFixture, ColumnOptions) {
  // Column options: duplicates per column and per identity clause, the comma
  // between identity attributes, keywords as column and type names, generated
  // columns (only a few options may follow them) and the DATALINK options.
  RunCases(*this, {
      {"CREATE TABLE t (c BLOB LOGGED NOT LOGGED, d BLOB LOGGED COMPACT, e BLOB COMPACT NOT COMPACT)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(BLOB)) LobOption(LOGGED) LobOption(NOT LOGGED)) , ColumnSpec(QName(d) DataType(QName(BLOB)) LobOption(LOGGED) LobOption(COMPACT)) , ColumnSpec(QName(e) DataType(QName(BLOB)) LobOption(COMPACT) LobOption(NOT COMPACT))) ))",
       "/8.1.2//Default size for LOB object|/8.1.2//Default size for LOB object|/8.1.2//Default size for LOB object", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 24, offset 23|1:duplicate or conflicting clause, which is (already) specified on line 1, col 73, offset 72"},
      {"CREATE TABLE t (c INT GENERATED BY DEFAULT AS IDENTITY (START WITH 1, INCREMENT BY 1))",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)) Identity(GENERATED BY DEFAULT AS IDENTITY ( Sequence(StartWith(START WITH Expr(1)) , IncrementBy(INCREMENT BY Expr(1))) )))) ))",
       "/0/7.1.0/Comma as internal delimiter in IDENTITY attributes", ""},
      {"CREATE TABLE t (c INT GENERATED ALWAYS AS IDENTITY (START WITH 1 START WITH 2))",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)) Identity(GENERATED ALWAYS AS IDENTITY ( Sequence(StartWith(START WITH Expr(1)) StartWith(START WITH Expr(2))) )))) ))",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 53, offset 52"},
      {"CREATE TABLE t (c INT GENERATED ALWAYS AS IDENTITY (START WITH 1), d INT GENERATED AS IDENTITY (START WITH -1 MINVALUE -5 NO MAXVALUE NO CYCLE CACHE 20 NO ORDER))",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)) Identity(GENERATED ALWAYS AS IDENTITY ( Sequence(StartWith(START WITH Expr(1))) ))) , ColumnSpec(QName(d) DataType(QName(INT)) Identity(GENERATED AS IDENTITY ( Sequence(StartWith(START WITH Expr(- Expr(1))) Minvalue(MINVALUE Expr(- Expr(5))) Maxvalue(NO MAXVALUE) Cycle(NO CYCLE) Cache(CACHE Expr(20)) Order(NO ORDER)) )))) ))",
       "/8.1.0//[NO] MINVALUE|/8.1.0//[NO] MAXVALUE|/8.1.0//[NO] CYCLE|/8.1.0//[NO] ORDER", ""},
      {"CREATE TABLE t (c INT GENERATED AS IDENTITY (CYCLE NO CYCLE))",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)) Identity(GENERATED AS IDENTITY ( Sequence(Cycle(CYCLE) Cycle(NO CYCLE)) )))) ))",
       "/8.1.0//[NO] CYCLE|/8.1.0//[NO] CYCLE", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 46, offset 45"},
      {"CREATE TABLE t (check INT, d GENERATED, primary LONG)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(check) DataType(QName(INT))) , ColumnSpec(QName(d) DataType(QName(GENERATED))) , ColumnSpec(QName(primary) DataType(QName(LONG)))) ))",
       "", "3:The name of the identifier might conflict with a keyword|3:The name of the identifier might conflict with a keyword|3:The name of the identifier might conflict with a keyword|3:The name of the identifier might conflict with a keyword"},
      {"CREATE TABLE t (a INT, b INT GENERATED AS (a + 1), c INT GENERATED ALWAYS AS (a * 2) NOT NULL)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT))) , ColumnSpec(QName(b) DataType(QName(INT)) GeneratedColumn(GENERATED AS ( Expr(Expr(QName(a)) + Expr(1)) ))) , ColumnSpec(QName(c) DataType(QName(INT)) GeneratedColumn(GENERATED ALWAYS AS ( Expr(Expr(QName(a)) * Expr(2)) )) Constraint(NOT NULL))) ))",
       "8.1.0///without keyword ALWAYS|/9.1.0//without keyword ALWAYS", ""},
      {"CREATE TABLE t (b GENERATED ALWAYS AS (a + 1) NOT NULL)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(b) GeneratedColumn(GENERATED ALWAYS AS ( Expr(Expr(QName(a)) + Expr(1)) )) Constraint(NOT NULL))) ))",
       "", ""},
      {"CREATE TABLE t (b GENERATED ALWAYS AS (a + 1) LOGGED)",
       "-",
       "", "1:Expecting: "},
      {"CREATE TABLE t (c CLOB INLINE LENGTH 1000 COMPRESS SYSTEM DEFAULT SECURED WITH lbl)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(CLOB)) InlineLenghtClause(INLINE LENGTH Size(1000)) CompressSystemDefaultClause(COMPRESS SYSTEM DEFAULT) ColumnSecured(SECURED WITH QName(lbl)))) ))",
       "/8.1.2//Default size for LOB object|/8.1.0//COMPRESS SYSTEM DEFAULT|/9.1.0//[COLUMN] SECURED WITH", ""},
      {"CREATE TABLE t (c DATALINK LINKTYPE URL FILE LINK CONTROL INTEGRITY ALL READ PERMISSION DB WRITE PERMISSION ADMIN NOT REQUIRING TOKEN FOR UPDATE RECOVERY YES ON UNLINK RESTORE)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(DATALINK)) LinkUrlClause(LINKTYPE URL) FileLinkControlClause(FILE LINK CONTROL INTEGRITY ALL READ PERMISSION DB WRITE PERMISSION ADMIN NOT REQUIRING TOKEN FOR UPDATE RECOVERY YES ON UNLINK RESTORE))) ))",
       "/8.1.0//ADMIN [NOT] REQUIRING TOKEN FOR UPDATE", ""},
      {"CREATE TABLE t (c DATALINK LINKTYPE URL NOT NULL, d DATALINK NO LINK CONTROL, e DATALINK FILE LINK CONTROL MODE DB2OPTIONS)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(DATALINK)) LinkUrlClause(LINKTYPE URL) Constraint(NOT NULL)) , ColumnSpec(QName(d) DataType(QName(DATALINK)) FileLinkControlClause(NO LINK CONTROL)) , ColumnSpec(QName(e) DataType(QName(DATALINK)) FileLinkControlClause(FILE LINK CONTROL MODE DB2OPTIONS))) ))",
       "/8.1.0//Optional LINKTYPE URL|/8.1.0//Optional LINKTYPE URL", ""},
      {"CREATE TABLE t (c DATALINK NO LINK CONTROL LINKTYPE URL)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(DATALINK)) FileLinkControlClause(NO LINK CONTROL) LinkUrlClause(LINKTYPE URL))) ))",
       "/8.1.0//Optional LINKTYPE URL", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 28, offset 27"},
      {"CREATE TABLE t (c REF(ty) SCOPE s.v)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(REF ( QName(ty) )) ScopeOfRefClause(SCOPE QName(s . v)))) ))",
       "", ""},
  });
}

// The check on default functions applies to calls with empty parentheses. foo() and s.foo() give
// the "Expecting: EMPTY_CLOB, EMPTY_BLOB or EMPTY_DBLOB" message, yet their trees are complete,
// unlike an ordinary syntax error whose tree is "-". The three permitted names match in any letter
// case, as empty_blob and Empty_DBlob show. A call with arguments is not checked: f(1) passes
// silently, and DROP(1) gets just the keyword message because the parenthesis makes DROP a
// function name. A second DEFAULT on the same column adds another node and no message.
TEST_F(UdbFixture, Defaults) {
  // DEFAULT values: the empty-parentheses call is checked (and still built), the
  // registers with their notes, the cursor value constructor, keyword names.
  show_categories = true;
  // The flag must be set before this call, because the expected trees below contain the category
  // after "#", which the trees of the tests without the flag do not show. Here the category
  // separates forms that would otherwise look alike: a function call is 201, a register is 208,
  // NULL is 211 and a cursor constructor is 249. Two-word registers such as CURRENT SQLID are
  // joined into one Identifier node and share 208 with USER and CURRENT_DATE, so CURRENT is not
  // read as a name of its own.
  RunCases(*this, {
      {"CREATE TABLE t (c CLOB DEFAULT foo())",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(CLOB)) Default(DEFAULT Expr#201(QName(foo ParamListEmpty(( ))))))) ))",
       "/8.1.2//Default size for LOB object", "1:Expecting: EMPTY_CLOB, EMPTY_BLOB or EMPTY_DBLOB"},
      {"CREATE TABLE t (c CLOB DEFAULT EMPTY_CLOB(), d BLOB DEFAULT empty_blob(), e DBCLOB DEFAULT Empty_DBlob())",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(CLOB)) Default(DEFAULT Expr#201(QName(EMPTY_CLOB ParamListEmpty(( )))))) , ColumnSpec(QName(d) DataType(QName(BLOB)) Default(DEFAULT Expr#201(QName(empty_blob ParamListEmpty(( )))))) , ColumnSpec(QName(e) DataType(QName(DBCLOB)) Default(DEFAULT Expr#201(QName(Empty_DBlob ParamListEmpty(( ))))))) ))",
       "/8.1.2//Default size for LOB object|/8.1.2//Default size for LOB object|/8.1.2//Default size for LOB object", ""},
      {"CREATE TABLE t (c CLOB DEFAULT s.foo())",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(CLOB)) Default(DEFAULT Expr#201(QName(s . foo ParamListEmpty(( ))))))) ))",
       "/8.1.2//Default size for LOB object", "1:Expecting: EMPTY_CLOB, EMPTY_BLOB or EMPTY_DBLOB"},
      {"CREATE TABLE t (c VARCHAR(8) DEFAULT CURRENT SQLID, d VARCHAR(8) DEFAULT CURRENT SCHEMA)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(VARCHAR) ( Size(8) )) Default(DEFAULT Expr#208(QName(Identifier(CURRENT SQLID))))) , ColumnSpec(QName(d) DataType(QName(VARCHAR) ( Size(8) )) Default(DEFAULT Expr#208(QName(Identifier(CURRENT SCHEMA)))))) ))",
       "/8.1.0//CURRENT SQLID register|/0/8.1.0/Compatibility with DB2 for OS/390: SQLID|/8.1.0//CURRENT SCHEMA register", ""},
      {"CREATE TABLE t (c VARCHAR(8) DEFAULT USER, d DATE DEFAULT CURRENT_DATE, e VARCHAR(8) WITH DEFAULT SESSION_USER)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(VARCHAR) ( Size(8) )) Default(DEFAULT Expr#208(QName(USER)))) , ColumnSpec(QName(d) DataType(QName(DATE)) Default(DEFAULT Expr#208(QName(CURRENT_DATE)))) , ColumnSpec(QName(e) DataType(QName(VARCHAR) ( Size(8) )) Default(WITH DEFAULT Expr#208(QName(SESSION_USER))))) ))",
       "/8.2.0//SESSION_USER register", ""},
      {"CREATE TABLE t (c VARCHAR(8) DEFAULT CURRENT USER, d TIMESTAMP DEFAULT CURRENT TIMESTAMP)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(VARCHAR) ( Size(8) )) Default(DEFAULT Expr#208(QName(Identifier(CURRENT USER))))) , ColumnSpec(QName(d) DataType(QName(TIMESTAMP)) Default(DEFAULT Expr#208(QName(Identifier(CURRENT TIMESTAMP)))))) ))",
       "/8.2.0//CURRENT USER register", ""},
      {"CREATE TABLE t (c INT DEFAULT (CURSOR WITH HOLD FOR SELECT a FROM s))",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)) Default(DEFAULT ( Expr#249(CURSOR CursorWithHold(WITH HOLD) FOR Expr#232(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr#16777422(QName(a)))))) From(FROM TableRefList(TableRef(Expr#203(QName(s))))))) )))) ))",
       "/9.7.0//Cursor value constructor|/9.7.0//CURSOR", ""},
      {"CREATE TABLE t (c INT DEFAULT DROP(1), d INT WITH DEFAULT, e INT DEFAULT -1, f INT DEFAULT NULL)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)) Default(DEFAULT Expr#201(QName(DROP ( ParamList(Param(Expr#16777428(1))) ))))) , ColumnSpec(QName(d) DataType(QName(INT)) Default(WITH DEFAULT)) , ColumnSpec(QName(e) DataType(QName(INT)) Default(DEFAULT Expr#171(- Expr#212(1)))) , ColumnSpec(QName(f) DataType(QName(INT)) Default(DEFAULT Expr#211(NULL)))) ))",
       "", "3:The name of the identifier might conflict with a keyword"},
      {"CREATE TABLE t (c INT DEFAULT f(1) DEFAULT)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)) Default(DEFAULT Expr#201(QName(f ( ParamList(Param(Expr#16777428(1))) )))) Default(DEFAULT))) ))",
       "", ""},
  });
}

// Constraints are written at column level without a column list and at table level with one, and
// both forms must give the same category: UNIQUE is 36 and PRIMARY KEY is 37 either way. A foreign
// key differs in its inner node, since References carries 39 when it stands inline but no category
// under FOREIGN KEY (a). The parentheses are compulsory at table level, so PRIMARY KEY a is a
// syntax error. Columns are not looked up: PRIMARY KEY (a, b) passes in a table that defines only
// a.
TEST_F(UdbFixture, Constraints) {
  // Inline and table constraints with their constraint and referential-action
  // categories (35 null with the negation bit, 36 unique, 37 primary key, 39
  // foreign key, 40 check), functional dependencies and constraint attributes.
  show_categories = true;
  // NOT NULL is printed as 2147483683, which is 2147483648 + 35, the null category with bit 31
  // set. The value is expected as a positive decimal, so it has to be held and printed as unsigned
  // if it is 32 bits wide. A CONSTRAINT name in front leaves it unchanged. Numbers are only
  // meaningful within their node type: in ReferencesAction, 34 is RESTRICT, 35 CASCADE, 36 SET
  // NULL and 37 NO ACTION, the same for ON DELETE and ON UPDATE, while in Constraint 37 is a
  // primary key.
  RunCases(*this, {
      {"CREATE TABLE t (c INT NOT NULL PRIMARY KEY, d INT CONSTRAINT fk REFERENCES p, e INT CONSTRAINT nn NOT NULL UNIQUE)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)) Constraint#2147483683(NOT NULL) Constraint#37(PRIMARY KEY)) , ColumnSpec(QName(d) DataType(QName(INT)) Constraint#39(CONSTRAINT QName(fk) References#39(REFERENCES QName(p)))) , ColumnSpec(QName(e) DataType(QName(INT)) Constraint#2147483683(CONSTRAINT QName(nn) NOT NULL) Constraint#36(UNIQUE))) ))",
       "", ""},
      {"CREATE TABLE t (a INT, CONSTRAINT pk PRIMARY KEY (a, b), UNIQUE (b))",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT))) , Constraint#37(CONSTRAINT QName(pk) PRIMARY KEY ( ColumnList(Column(QName(a)) , Column(QName(b))) )) , Constraint#36(UNIQUE ( ColumnList(Column(QName(b))) ))) ))",
       "", ""},
      {"CREATE TABLE t (a INT, FOREIGN KEY (a) REFERENCES p (x) ON DELETE CASCADE ON UPDATE RESTRICT)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT))) , Constraint#39(FOREIGN KEY ( ColumnList(Column(QName(a))) ) References(REFERENCES QName(p) ( ColumnList(Column(QName(x))) ) ReferencesAction#35(ON DELETE CASCADE) ReferencesAction#34(ON UPDATE RESTRICT)))) ))",
       "", ""},
      {"CREATE TABLE t (a INT, CONSTRAINT f1 FOREIGN KEY fk1 (a) REFERENCES s.p ON DELETE SET NULL ON UPDATE NO ACTION)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT))) , Constraint#39(CONSTRAINT QName(f1) FOREIGN KEY QName(fk1) ( ColumnList(Column(QName(a))) ) References(REFERENCES QName(s . p) ReferencesAction#36(ON DELETE SET NULL) ReferencesAction#37(ON UPDATE NO ACTION)))) ))",
       "/0//Compatibility with Version 1: FOREIGN KEY constraint-name", ""},
      {"CREATE TABLE t (a INT, FOREIGN KEY (a) REFERENCES p NOT ENFORCED)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT))) , Constraint#39(FOREIGN KEY ( ColumnList(Column(QName(a))) ) References(REFERENCES QName(p)) ConstraintAttributes(NOT ENFORCED))) ))",
       "/8.1.0//Constraint attributes|/8.1.0//Referential constraint's attribute", ""},
      {"CREATE TABLE t (a INT, CHECK (a > 0), CONSTRAINT c1 CHECK (a DETERMINED BY (b, c)) NOT ENFORCED ENABLE QUERY OPTIMIZATION)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT))) , Constraint#40(CHECK Expr#35(( Expr#33554478(Expr#16777422(QName(a)) > Expr#16777428(0)) ))) , Constraint#40(CONSTRAINT QName(c1) CHECK Expr#35(( Expr#125(ColumnList(Column(QName(a))) DETERMINED BY ( ColumnList(Column(QName(b)) , Column(QName(c))) )) )) ConstraintAttributes(NOT ENFORCED ENABLE QUERY OPTIMIZATION))) ))",
       "/8.2.0//Functional dependency|/8.1.0//Constraint attributes", ""},
      {"CREATE TABLE t (a INT CHECK (a > 0) DISABLE QUERY OPTIMIZATION, b INT REFERENCES p ON DELETE RESTRICT ENFORCED)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(INT)) Constraint#40(CHECK Expr#35(( Expr#33554478(Expr#16777422(QName(a)) > Expr#16777428(0)) )) ConstraintAttributes(EnableQueryOptimization(DISABLE QUERY OPTIMIZATION)))) , ColumnSpec(QName(b) DataType(QName(INT)) Constraint#39(References#39(REFERENCES QName(p) ReferencesAction#34(ON DELETE RESTRICT)) ConstraintAttributes(ENFORCED)))) ))",
       "/8.1.0//Constraint attributes|/8.1.0//Constraint attributes|/8.1.0//Referential constraint's attribute", ""},
      {"CREATE TABLE t (a INT, PRIMARY KEY a)",
       "-",
       "", "1:Expecting: "},
  });
}

// Duplicates are found by the id of a clause, not by its node type. COMPRESS YES and VALUE
// COMPRESSION both build a CompressionClause and do not clash, while COMPRESS NO with COMPRESS YES
// does. IN, INDEX IN and LONG IN are separate too, so one of each is fine, but IN ts1 IN ts2 is
// reported at col 24, where the first IN starts. REPLICATED after PARTITIONING KEY meets an id
// already taken, and this pair has its own message text in place of the usual duplicate wording.
TEST_F(UdbFixture, TableAttributes) {
  // Table attributes: duplicate ids per statement (REPLICATED shares one with
  // PARTITIONING KEY), the notes with their exact texts, keyword names after IN,
  // the clauses kept for z/OS scripts (no ids), partitions.
  RunCases(*this, {
      {"CREATE TABLE t (c INT) IN ts1 INDEX IN ts2 LONG IN ts3",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)))) ) TablespaceAttributes(IN TablespaceAttribute(QName(ts1))) IndexTablespace(INDEX TablespaceAttributes(IN QName(ts2))) LongDataTablespace(LONG TablespaceAttributes(IN QName(ts3))))",
       "", ""},
      {"CREATE TABLE t (c INT) IN ts1 IN ts2",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)))) ) TablespaceAttributes(IN TablespaceAttribute(QName(ts1))) TablespaceAttributes(IN TablespaceAttribute(QName(ts2))))",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 24, offset 23"},
      {"CREATE TABLE t (c INT) IN ts1, ts2 NO CYCLE LONG IN ts3, ts4",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)))) ) TablespaceAttributes(IN TablespaceAttribute(QName(ts1)) , TablespaceAttribute(QName(ts2)) NO CYCLE) LongDataTablespace(LONG TablespaceAttributes(IN QName(ts3) , QName(ts4))))",
       "/9.1.0//Two or more tablespace names after IN|/9.1.0//[NO] CYCLE|/9.1.0//Two or more tablespace names after IN", ""},
      {"CREATE TABLE t (c INT) IN ts1 CYCLE",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)))) ) TablespaceAttributes(IN TablespaceAttribute(QName(ts1)) CYCLE))",
       "/9.1.0//[NO] CYCLE", ""},
      {"CREATE TABLE t (c INT) PARTITIONING KEY (c) USING HASHING REPLICATED",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)))) ) PartitioningKey(PARTITIONING KEY ( ColumnList(Column(QName(c))) ) USING HASHING) REPLICATED)",
       "/0/9.1.0/PARTITIONING KEY ...", "1:using REPLICATED together with PARTITIONING on line 1, col 24, offset 23 is not allowed"},
      {"CREATE TABLE t (c INT) DISTRIBUTE BY HASH (c) COMPRESS YES VALUE COMPRESSION",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)))) ) TableDistribution(DISTRIBUTE BY HASH ( ColumnList(Column(QName(c))) )) CompressionClause(COMPRESS YES) CompressionClause(VALUE COMPRESSION))",
       "/9.1.0//DISTRIBUTE  BY clause|/9.1.0//COMPRESS {NO|YES}|/8.1.0//VALUE COMPRESSION", ""},
      {"CREATE TABLE t (c INT) DISTRIBUTE BY REPLICATION NOT LOGGED INITIALLY WITH RESTRICT ON DROP",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)))) ) TableDistribution(DISTRIBUTE BY REPLICATION) LoggingClause(NOT LOGGED INITIALLY) WITH RESTRICT ON DROP)",
       "/8.1.0//WITH RESTRICT ON DROP|/9.1.0//DISTRIBUTE  BY clause", ""},
      {"CREATE TABLE t (c INT) COMPRESS NO COMPRESS YES",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)))) ) CompressionClause(COMPRESS NO) CompressionClause(COMPRESS YES))",
       "/9.1.0//COMPRESS {NO|YES}|/9.1.0//COMPRESS {NO|YES}", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 24, offset 23"},
      {"CREATE TABLE t (c INT) IN DATABASE data",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)))) ) DatabaseAttribute(IN DATABASE QName(data)))",
       "/0//Compatibility with DB2 UDB for OS/390 and z/OS: IN DATABASE database-name", "3:The name of the identifier might conflict with a keyword"},
      {"CREATE TABLE t (c INT) IN database",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)))) ) TablespaceAttributes(IN TablespaceAttribute(QName(database))))",
       "", "3:The name of the identifier might conflict with a keyword"},
      {"CREATE TABLE t (c INT) FOR MIXED DATA IN db.ts IN ts FOR SBCS DATA",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)))) ) FOR MIXED DATA TablespaceAttributes(IN QName(db . ts)) TablespaceAttributes(IN TablespaceAttribute(QName(ts))) FOR SBCS DATA)",
       "/0//Compatibility with DB2 UDB for OS/390 and z/OS: FOR MIXED DATA|/0//Compatibility with DB2 UDB for OS/390 and z/OS: FOR SBCS DATA|/0//Compatibility with DB2 UDB for OS/390 and z/OS: IN database-tablespace-name", ""},
      {"CREATE TABLE t (c INT) NOT FEDERATED DATA CAPTURE CHANGES CCSID UNICODE SECURITY POLICY p",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)))) ) Federated(NOT FEDERATED) DataCapture(DATA CAPTURE CHANGES) EncodingScheme(CCSID UNICODE) SecurityPolicy(SECURITY POLICY QName(p)))",
       "/8.1.0/8.2.0/[NOT] FEDERATED|/8.1.3//CCSID ASCII|UNICODE|/9.1.0//SECURITY POLICY", ""},
      {"CREATE TABLE t (c INT) FEDERATED DATA CAPTURE NONE DATA CAPTURE CHANGES",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)))) ) Federated(FEDERATED) DataCapture(DATA CAPTURE NONE) DataCapture(DATA CAPTURE CHANGES))",
       "/8.1.0/8.2.0/[NOT] FEDERATED", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 34, offset 33"},
      {"CREATE TABLE t (c INT) ORGANIZE BY DIMENSIONS (c, (d, e))",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)))) ) DataOrganization(ORGANIZE BY DIMENSIONS ( Column(QName(c)) , ( ColumnList(Column(QName(d)) , Column(QName(e))) ) )))",
       "/8.1.0//ORGANIZE BY", ""},
      {"CREATE TABLE t (c INT) ORGANIZE BY KEY SEQUENCE (c STARTING FROM 1 ENDING AT 100, d ENDING 5) ALLOW OVERFLOW",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)))) ) DataOrganization(ORGANIZE BY KEY SEQUENCE ( SequenceColumnList(SequenceColumn(Column(QName(c)) StartingFrom(STARTING FROM Expr(1)) EndingAt(ENDING AT Expr(100))) , SequenceColumn(Column(QName(d)) EndingAt(ENDING Expr(5)))) ) ALLOW OVERFLOW))",
       "/8.1.4//ORGANIZE BY KEY SEQUENCE (...) ...|/8.1.0//ORGANIZE BY", ""},
      {"CREATE TABLE t (c DATE) PARTITION BY RANGE (c NULLS LAST) (PARTITION p1 STARTING FROM ('2001-01-01') ENDING AT ('2001-12-31') INCLUSIVE IN ts1, STARTING MINVALUE ENDING 10 EVERY 5 DAYS)",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(DATE)))) ) TablePartitioning(PARTITION BY RANGE ( Column(QName(c)) NULLS LAST ) ( PartitionDefinitionList(PartitionDefinition(PARTITION QName(p1) STARTING FROM ( Expr('2001-01-01') ) ENDING AT ( Expr('2001-12-31') ) INCLUSIVE IN QName(ts1)) , PartitionDefinition(STARTING MINVALUE ENDING Expr(10) EVERY 5 DAYS)) )))",
       "/9.1.0//PARTITION BY RANGE", ""},
      {"CREATE TABLE t (c INT) PARTITION BY (c) (STARTING 1 ENDING 10 EVERY (2))",
       "CreateTable(CREATE TABLE QName(t) ( RelationalProperties(ColumnSpec(QName(c) DataType(QName(INT)))) ) TablePartitioning(PARTITION BY ( Column(QName(c)) ) ( PartitionDefinitionList(PartitionDefinition(STARTING Expr(1) ENDING Expr(10) EVERY ( 2 ))) )))",
       "/9.1.0//PARTITION BY RANGE", ""},
  });
}

}  // namespace
