// The DB2 LUW routine statements: CREATE FUNCTION (with PREDICATES and the
// function options), CREATE PROCEDURE, CREATE TRIGGER, CREATE METHOD, CREATE
// NICKNAME, ALTER PACKAGE, CREATE and ALTER MODULE, CREATE ALIAS, the ALTER
// statements of routines, sequences, types, views and XSR objects, and the
// condition declaration of compound statements: their trees, notes,
// duplicate-clause and other messages.
#include "udb_fixture.h"

namespace {

using zk7test::RunCases;
using zk7test::UdbFixture;

// Rows here and in the later tests have four parts: the source, the expected tree, the notes and
// the messages, with "-" as the tree where the source is refused. Notes and messages are lists
// joined by "|", but a note may hold that sign in its own text, as "PARAMETER CCSID ASCII|UNICODE"
// does. Adjacent literals form one string, so the space that opens a continued piece counts:
// without it RETURNS and DataType would run together. The refused rows show that a bare name is no
// definition and that RETURN 1 cannot replace a missing RETURNS clause; the WRAPPED row needs
// neither.
TEST_F(UdbFixture, FunctionDefinitions) {
  // RETURN, BEGIN ATOMIC and compiled bodies; OR REPLACE moves onto the
  // statement node; the wrapped form; a definition needs one option.
  RunCases(*this, {
      {"CREATE FUNCTION f() RETURNS INT LANGUAGE SQL RETURN 1",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS"
       " DataType(QName(INT))) ExternalLanguage(LANGUAGE SQL) StmtList(Stmt(ReturnStmt(RETURN"
       " Expr(1))))))",
       "/7.2.0//LANGUAGE SQL",
       ""},
      {"CREATE OR REPLACE FUNCTION s.f(x INT) RETURNS INT NOT DETERMINISTIC NO EXTERNAL ACTION CONTAINS"
       " SQL RETURN x",
       "CreateFunction(CREATE OR REPLACE FunctionBody(FUNCTION QName(s . f) ("
       " ParamDeclList(ParamDeclItem(x DataType(QName(INT)))) ) Returns(RETURNS DataType(QName(INT)))"
       " Deterministic(NOT DETERMINISTIC) ExternalAction(NO EXTERNAL ACTION) ProcedureSqlState(CONTAINS"
       " SQL) StmtList(Stmt(ReturnStmt(RETURN Expr(QName(x)))))))",
       "/9.7.0//OR REPLACE|/7.2.0//[NOT] DETERMENISTIC|/7.2.0//[NO] EXTERNAL ACTION",
       ""},
      {"CREATE FUNCTION f() RETURNS INT BEGIN ATOMIC RETURN 1; END",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS"
       " DataType(QName(INT))) StmtList(Stmt(Block(BEGIN ATOMIC StmtList(Stmt(ReturnStmt(RETURN"
       " Expr(1))) ;) END)))))",
       "/7.1.0?//SQL function body, BEGIN ATOMIC...END|/0/9.7.4/ATOMIC is not recommended for new"
       " functions",
       ""},
      {"CREATE FUNCTION f() RETURNS INT l1: BEGIN RETURN 1; END l1",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS"
       " DataType(QName(INT))) StmtList(Label(l1 :) Stmt(Block(BEGIN StmtList(Stmt(ReturnStmt(RETURN"
       " Expr(1))) ;) END EndLabel(l1))))))",
       "/9.7.0//Compiled compound as a SQL function body, BEGIN [NOT ATOMIC]...END",
       ""},
      {"CREATE FUNCTION f(x INT) WRAPPED SQL09074 'a1b2c3'",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(x"
       " DataType(QName(INT)))) ) Wrapped(WRAPPED ServerVersion(SQL09074) 'a1b2c3')))",
       "",
       ""},
      {"CREATE FUNCTION f() RETURNS TABLE (c1 INT AS LOCATOR) RETURN SELECT 1 FROM t",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS"
       " DataType(Table(TABLE ( RelationalProperties(ColumnSpec(QName(c1) DataType(QName(INT)) AS"
       " LOCATOR)) )))) StmtList(Stmt(ReturnStmt(RETURN Expr(SelectClause(SELECT"
       " SelectListClause(SelectList(SelectItem(Expr(1))))) From(FROM"
       " TableRefList(TableRef(Expr(QName(t)))))))))))",
       "",
       ""},
      {"CREATE FUNCTION f() RETURNS TABLE (c1 REF, c2 LONG) RETURN 1",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS"
       " DataType(Table(TABLE ( RelationalProperties(ColumnSpec(QName(c1) DataType(QName(REF))) ,"
       " ColumnSpec(QName(c2) DataType(QName(LONG)))) )))) StmtList(Stmt(ReturnStmt(RETURN Expr(1))))))",
       "",
       "3:The name of the identifier might conflict with a keyword|3:The name of the identifier might"
       " conflict with a keyword"},
      {"CREATE FUNCTION f() RETURNS ROW (a INT, b INT) RETURN 1",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS"
       " DataType(ROW ( ColumnSpec(QName(a) DataType(QName(INT))) , ColumnSpec(QName(b)"
       " DataType(QName(INT))) ))) StmtList(Stmt(ReturnStmt(RETURN Expr(1))))))",
       "",
       ""},
      {"CREATE FUNCTION f",
       "-",
       "",
       "1:Expecting: "},
      {"CREATE FUNCTION f() RETURN 1",
       "-",
       "",
       "1:Expecting: "},
  });
}

// RETURNS is itself among the clauses checked for repeats, and a repeat leaves the tree whole:
// both clauses stay as nodes and the message points at the first one. The position is a column
// from 1 and an offset from 0. In the first row "CREATE FUNCTION f() " fills 20 characters, so
// RETURNS is at col 21, offset 20; "RETURNS INT " adds 12, which puts the first of two clashing
// options in later rows at col 33, offset 32. Differently worded clauses can clash too, such as
// DETERMINISTIC with NOT VARIANT. CCSID and PARAMETER CCSID do not.
TEST_F(UdbFixture, FunctionOptions) {
  // Each option once; a second one with the same id is a duplicate clause.
  RunCases(*this, {
      {"CREATE FUNCTION f() RETURNS INT LANGUAGE SQL RETURNS INT RETURN 1",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS"
       " DataType(QName(INT))) ExternalLanguage(LANGUAGE SQL) Returns(RETURNS DataType(QName(INT)))"
       " StmtList(Stmt(ReturnStmt(RETURN Expr(1))))))",
       "/7.2.0//LANGUAGE SQL",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 21, offset 20"},
      {"CREATE FUNCTION f(x INT) RETURNS INT EXTERNAL NAME 'lib!fn' LANGUAGE C PARAMETER STYLE DB2SQL"
       " NOT FENCED THREADSAFE NULL CALL SCRATCHPAD 100 FINAL CALL ALLOW PARALLEL EXECUTE ON ALL"
       " DATABASE PARTITIONS RESULT TABLE DISTRIBUTED DBINFO",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(x"
       " DataType(QName(INT)))) ) Returns(RETURNS DataType(QName(INT))) ExternalName(EXTERNAL NAME"
       " Expr('lib!fn')) ExternalLanguage(LANGUAGE C) ExternalCallingConvention(PARAMETER STYLE DB2SQL)"
       " Fenced(NOT FENCED) Threadsafe(THREADSAFE) OnNullInput(NULL CALL) Scratchpad(SCRATCHPAD 100)"
       " FinalCall(FINAL CALL) AllowParallel(ALLOW PARALLEL EXECUTE ON ALL DATABASE PARTITIONS RESULT"
       " TABLE DISTRIBUTED) Dbinfo(DBINFO)))",
       "/0/8.1.0/PARAMETER STYLE DB2SQL|/8.1.0//[NOT] THREADSAFE|/0//Compatibility with previous"
       " versions of DB2:  [NOT] NULL CALL|/9.1.0//EXECUTE ON ALL DATABASE PARTITIONS RESULT TABLE"
       " DISTRIBUTED",
       ""},
      {"CREATE FUNCTION f(x INT) RETURNS INT EXTERNAL LANGUAGE CLR NO SCRATCHPAD NO FINAL CALL DISALLOW"
       " PARALLEL NO DBINFO STATIC DISPATCH CARDINALITY 10 NOT FEDERATED VARIANT TRANSFORM GROUP g",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(x"
       " DataType(QName(INT)))) ) Returns(RETURNS DataType(QName(INT))) ExternalName(EXTERNAL)"
       " ExternalLanguage(LANGUAGE CLR) Scratchpad(NO SCRATCHPAD) FinalCall(NO FINAL CALL)"
       " AllowParallel(DISALLOW PARALLEL) Dbinfo(NO DBINFO) STATIC DISPATCH Cardinality(CARDINALITY 10)"
       " Federated(NOT FEDERATED) Variant(VARIANT) TransformGroup(TRANSFORM GROUP g)))",
       "/8.2.0//LANGUAGE CLR",
       ""},
      {"CREATE FUNCTION f(x INT) RETURNS INT LANGUAGE SQL INHERIT ISOLATION LEVEL WITH LOCK REQUEST"
       " ASUTIME NO LIMIT NO COLLID STAY RESIDENT NO PROGRAM TYPE SUB CCSID ASCII PARAMETER CCSID"
       " UNICODE RETURN 1",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(x"
       " DataType(QName(INT)))) ) Returns(RETURNS DataType(QName(INT))) ExternalLanguage(LANGUAGE SQL)"
       " InheritIsolationLevel(INHERIT ISOLATION LEVEL WITH LOCK REQUEST) AsutimeNoLimit(ASUTIME NO"
       " LIMIT) NoCollid(NO COLLID) StayResident(STAY RESIDENT NO) ProgramType(PROGRAM TYPE SUB)"
       " EncodingScheme(CCSID ASCII) PARAMETER EncodingScheme(CCSID UNICODE)"
       " StmtList(Stmt(ReturnStmt(RETURN Expr(1))))))",
       "/8.1.3//PARAMETER CCSID ASCII|UNICODE|/7.2.0//LANGUAGE SQL|/8.2.0//INHERIT ISOLATION"
       " clause|/0//Compatibility with DB2 UDB for OS/390 and z/OS: ASUTIME NO LIMIT|/0//Compatibility"
       " with DB2 UDB for OS/390 and z/OS: NO COLLID|/0//Compatibility with DB2 UDB for OS/390 and"
       " z/OS: STAY RESIDENT NO|/0//Compatibility with DB2 UDB for OS/390 and z/OS: PROGRAM TYPE"
       " SUB|/0//Compatibility with DB2 UDB for OS/390 and z/OS: CCSID ASCII|UNICODE",
       ""},
      {"CREATE FUNCTION f() RETURNS INT RETURNS NULL ON NULL INPUT SPECIFIC f1 INHERIT SPECIAL"
       " REGISTERS MODIFIES SQL DATA DETERMINISTIC RETURN 1",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS"
       " DataType(QName(INT))) OnNullInput(RETURNS NULL ON NULL INPUT) SpecificName(SPECIFIC QName(f1))"
       " InheritSpecialRegisters(INHERIT SPECIAL REGISTERS) ProcedureSqlState(MODIFIES SQL DATA)"
       " Deterministic(DETERMINISTIC) StmtList(Stmt(ReturnStmt(RETURN Expr(1))))))",
       "/8.1.0//INHERIT SPESIAL REGISTERS|/7.2.0//[NOT] DETERMENISTIC",
       ""},
      {"CREATE FUNCTION f() RETURNS INT NOT NULL CALL CALLED ON NULL INPUT RETURN 1",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS"
       " DataType(QName(INT))) OnNullInput(NOT NULL CALL) OnNullInput(CALLED ON NULL INPUT)"
       " StmtList(Stmt(ReturnStmt(RETURN Expr(1))))))",
       "/0//Compatibility with previous versions of DB2:  [NOT] NULL CALL",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 33, offset 32"},
      {"CREATE FUNCTION f() RETURNS INT DETERMINISTIC NOT VARIANT RETURN 1",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS"
       " DataType(QName(INT))) Deterministic(DETERMINISTIC) Variant(NOT VARIANT)"
       " StmtList(Stmt(ReturnStmt(RETURN Expr(1))))))",
       "/7.2.0//[NOT] DETERMENISTIC",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 33, offset 32"},
      {"CREATE FUNCTION f() RETURNS INT FENCED NOT FENCED RETURN 1",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS"
       " DataType(QName(INT))) Fenced(FENCED) Fenced(NOT FENCED) StmtList(Stmt(ReturnStmt(RETURN"
       " Expr(1))))))",
       "",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 33, offset 32"},
      {"CREATE FUNCTION f() RETURNS INT ALLOW PARALLEL EXECUTE ON ALL RESULT TABLE DISTRIBUTED AS"
       " TEMPLATE",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS"
       " DataType(QName(INT))) AllowParallel(ALLOW PARALLEL EXECUTE ON ALL RESULT TABLE DISTRIBUTED)"
       " AsTemplate(AS TEMPLATE)))",
       "/9.1.0//EXECUTE ON ALL RESULT TABLE DISTRIBUTED",
       ""},
  });
}

// A function can take its work from another one through SOURCE or describe index use through
// PREDICATES, and both are read among the function options, as FunctionSource and Predicates
// nodes. SPECIFIC is the hard word in SOURCE: followed by a parameter list it is the function's
// own name and gives QName(SPECIFIC), while followed by a name it stays a keyword outside the
// QName. A parser that took it as a keyword at once would fail on SPECIFIC (INT), as no name would
// be left. The parameter list after the name is optional, as SOURCE s.g shows.
TEST_F(UdbFixture, FunctionSourcesAndPredicates) {
  // SPECIFIC used as a name draws no message here, though returns after the keyword SPECIFIC draws
  // the keyword-conflict one. The PREDICATES row without parentheses, which also uses EXPRESSION
  // AS, carries a note; the parenthesised rows carry none. WHEN has three roles in these rows: it
  // opens the comparison, it opens a KEY rule, and it belongs to the CASE of a filter, where it
  // must end up in CaseWhen and not start a new rule. Two WHEN KEY clauses become two
  // ExploitationRule nodes under one SearchBy. EXTERNAL NAME comes last to show that options go on
  // after the predicates.
  RunCases(*this, {
      {"CREATE FUNCTION f(x INT) RETURNS INT SOURCE g(INT)",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(x"
       " DataType(QName(INT)))) ) Returns(RETURNS DataType(QName(INT))) FunctionSource(SOURCE QName(g)"
       " ( ParamDeclList(ParamDeclItem(DataType(QName(INT)))) ))))",
       "",
       ""},
      {"CREATE FUNCTION f(x INT) RETURNS INT SOURCE s.g",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(x"
       " DataType(QName(INT)))) ) Returns(RETURNS DataType(QName(INT))) FunctionSource(SOURCE QName(s ."
       " g))))",
       "",
       ""},
      {"CREATE FUNCTION f(x INT) RETURNS INT SOURCE SPECIFIC (INT)",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(x"
       " DataType(QName(INT)))) ) Returns(RETURNS DataType(QName(INT))) FunctionSource(SOURCE"
       " QName(SPECIFIC) ( ParamDeclList(ParamDeclItem(DataType(QName(INT)))) ))))",
       "",
       ""},
      {"CREATE FUNCTION f(x INT) RETURNS INT SOURCE SPECIFIC returns",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(x"
       " DataType(QName(INT)))) ) Returns(RETURNS DataType(QName(INT))) FunctionSource(SOURCE SPECIFIC"
       " QName(returns))))",
       "",
       "3:The name of the identifier might conflict with a keyword"},
      {"CREATE FUNCTION f(x INT) RETURNS INT SOURCE SPECIFIC s.g1",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(x"
       " DataType(QName(INT)))) ) Returns(RETURNS DataType(QName(INT))) FunctionSource(SOURCE SPECIFIC"
       " QName(s . g1))))",
       "",
       ""},
      {"CREATE FUNCTION f(x INT) RETURNS INT PREDICATES WHEN = EXPRESSION AS e SEARCH BY INDEX"
       " EXTENSION x WHEN KEY (k) USE m (k) EXTERNAL NAME 'a'",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(x"
       " DataType(QName(INT)))) ) Returns(RETURNS DataType(QName(INT))) Predicates(PREDICATES WHEN ="
       " EXPRESSION AS e SearchBy(SEARCH BY SearchIndexExtension(INDEX EXTENSION QName(x))"
       " ExploitationRule(WHEN KEY ( k ) USE m ( k )))) ExternalName(EXTERNAL NAME Expr('a'))))",
       "0///PREDICATE Specification",
       ""},
      {"CREATE FUNCTION f(x INT) RETURNS INT PREDICATES (WHEN > 1 FILTER USING g(x) SEARCH BY EXACT"
       " INDEX EXTENSION s.x WHEN KEY (k) USE m (k, x) WHEN KEY (x) USE n (x)) EXTERNAL NAME 'a'",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(x"
       " DataType(QName(INT)))) ) Returns(RETURNS DataType(QName(INT))) Predicates(PREDICATES ( WHEN >"
       " Expr(1) FilterUsing(FILTER USING Expr(QName(g ( ParamList(Param(Expr(QName(x)))) ))))"
       " SearchBy(SEARCH BY EXACT SearchIndexExtension(INDEX EXTENSION QName(s . x))"
       " ExploitationRule(WHEN KEY ( k ) USE m ( k , x )) ExploitationRule(WHEN KEY ( x ) USE n ( x )))"
       " )) ExternalName(EXTERNAL NAME Expr('a'))))",
       "",
       ""},
      {"CREATE FUNCTION f(x INT) RETURNS INT PREDICATES (WHEN <> 0 FILTER USING CASE WHEN x > 0 THEN 1"
       " ELSE 0 END) EXTERNAL NAME 'a'",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(x"
       " DataType(QName(INT)))) ) Returns(RETURNS DataType(QName(INT))) Predicates(PREDICATES ( WHEN <>"
       " Expr(0) FilterUsing(FILTER USING Expr(Case(CASE CaseWhen(WHEN Expr(Expr(QName(x)) > Expr(0))"
       " THEN Expr(1)) CaseElse(ELSE Expr(0)) END))) )) ExternalName(EXTERNAL NAME Expr('a'))))",
       "",
       ""},
  });
}

// CREATE FUNCTION MAPPING: the designator forms, the remote-server clause,
// [ADD] options and WITH INFIX spliced into the statement node.
TEST_F(UdbFixture, FunctionMappings) {
  // The word after MAPPING separates a named from an unnamed mapping: ora_avg becomes a QName
  // before FOR, whereas an immediate FOR leaves no name node. SPECIFIC is settled by what follows
  // it: "(" makes it the function name, with the keyword-conflict message, and fin.spec_balance
  // makes it a keyword outside the QName. RemoteServer holds either a server name or a type with
  // version and wrapper, so SERVER TYPE ORACLE must not be read as a server named TYPE. In
  // OPTIONS, ADD stays with its own entry: REMOTE_NAME has none and INITIAL_INSTS has it.
  RunCases(*this, {
      {"CREATE FUNCTION MAPPING ora_avg FOR SYSFUN.AVG (INTEGER) SERVER ora_sales"
       " OPTIONS (REMOTE_NAME 'AVG', ADD INITIAL_INSTS '100') WITH INFIX",
       "CreateFunctionMapping(CREATE FUNCTION MAPPING QName(ora_avg) FOR QName(SYSFUN . AVG) ("
       " ParamDeclList(ParamDeclItem(DataType(QName(INTEGER)))) ) RemoteServer(SERVER QName(ora_sales)) OPTIONS ("
       " REMOTE_NAME Expr('AVG') , ADD INITIAL_INSTS Expr('100') ) WITH INFIX)",
       "", ""},
      // A function named SPECIFIC, in an unnamed mapping, for a server type.
      {"CREATE FUNCTION MAPPING FOR SPECIFIC (INT) SERVER TYPE ORACLE VERSION 9 WRAPPER NET8",
       "CreateFunctionMapping(CREATE FUNCTION MAPPING FOR QName(SPECIFIC) ("
       " ParamDeclList(ParamDeclItem(DataType(QName(INT)))) ) RemoteServer(SERVER ServerType(TYPE ORACLE)"
       " ServerVersion(VERSION 9) ServerWrapper(WRAPPER QName(NET8))))",
       "", "3:The name of the identifier might conflict with a keyword"},
      {"CREATE FUNCTION MAPPING m1 FOR SPECIFIC fin.spec_balance SERVER s OPTIONS (DISABLE 'Y')",
       "CreateFunctionMapping(CREATE FUNCTION MAPPING QName(m1) FOR SPECIFIC QName(fin . spec_balance)"
       " RemoteServer(SERVER QName(s)) OPTIONS ( DISABLE Expr('Y') ))",
       "", ""},
      // The server clause is required.
      {"CREATE FUNCTION MAPPING m3 FOR f (INT) OPTIONS (DISABLE 'Y')", "-", "", "1:Expecting: "},
  });
}

// A procedure needs less than a function: CREATE PROCEDURE p is complete with neither parentheses,
// options nor body. Where the parentheses are written but empty, the tree has ParamDeclListEmpty,
// so the two spellings stay apart. The body, when there is one, comes last in ProcedureBody as a
// StmtList, which may hold a single SET as well as a block. The sourced and wrapped rows and those
// with LANGUAGE C, COBOL or JAVA have no StmtList. An empty BEGIN END is accepted and adds a pair
// of "Empty statement-list" notes, which recurs in many rows whatever clause they test.
TEST_F(UdbFixture, Procedures) {
  // AUTONOMOUS followed by COMMIT ON RETURN YES is a conflict although the words differ, and the
  // message points at AUTONOMOUS: "CREATE PROCEDURE p() " is 21 characters, hence col 22, offset
  // 21. A parameter name is a bare word, as in IN a, while a type word gives IN QName(date) and a
  // message. WITH RETURN TO CLIENT (1, 2) lies directly in ProcedureBody, but WITH RETURN TO
  // CALLER ALL is wrapped in ReturnTarget, so code that walks the tree must handle both. Notes
  // need not match those of functions: LANGUAGE SQL has none here and has one in CREATE FUNCTION.
  RunCases(*this, {
      // DEFAULT before "(" reaches the parser as a name; a type word may
      // name the parameter; any other name there is a syntax error.
      {"CREATE PROCEDURE p (IN a INT DEFAULT (1)) BEGIN END",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ( ParamDeclList(ParamDeclItem(IN a DataType(QName(INT)) "
       "Default(DEFAULT Expr(( Expr(1) ))))) ) StmtList(Stmt(Block(BEGIN END)))))",
       "/9.7.0//DEFAULT clause|0///Empty statement-list|/9.1.0//Empty statement-list", ""},
      {"CREATE PROCEDURE p (IN date DATE DEFAULT (CURRENT DATE)) BEGIN END",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ( ParamDeclList(ParamDeclItem(IN QName(date) "
       "DataType(QName(DATE)) Default(DEFAULT Expr(( Expr(QName(Identifier(CURRENT DATE))) ))))) ) "
       "StmtList(Stmt(Block(BEGIN END)))))",
       "/9.7.0//DEFAULT clause|0///Empty statement-list|/9.1.0//Empty statement-list",
       "3:The name of the identifier might conflict with a keyword"},
      {"CREATE PROCEDURE p (IN a INT foo (1)) BEGIN END", "-", "", "1:Expecting: "},
      {"CREATE PROCEDURE p",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p)))",
       "",
       ""},
      {"CREATE PROCEDURE p() LANGUAGE SQL SET x = 1",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ParamDeclListEmpty(( ))"
       " ExternalLanguage(LANGUAGE SQL) StmtList(Stmt(AssignStmt(SET AssignList(Assign(Lhs(QName(x)) ="
       " Rhs(Expr(1)))))))))",
       "",
       ""},
      {"CREATE OR REPLACE PROCEDURE p (IN a INT, OUT b INT) SPECIFIC p1 LANGUAGE SQL MODIFIES SQL DATA"
       " RESULT SETS 2 PARAMETER STYLE SIMPLE CALL WITH NULLS OLD SAVEPOINT LEVEL p1: BEGIN SET b = a;"
       " END p1",
       "CreateProcedure(CREATE OR REPLACE ProcedureBody(PROCEDURE QName(p) ("
       " ParamDeclList(ParamDeclItem(IN a DataType(QName(INT))) , ParamDeclItem(OUT b"
       " DataType(QName(INT)))) ) SpecificName(SPECIFIC QName(p1)) ExternalLanguage(LANGUAGE SQL)"
       " ProcedureSqlState(MODIFIES SQL DATA) ResultSets(RESULT SETS 2)"
       " ExternalCallingConvention(PARAMETER STYLE SIMPLE CALL WITH NULLS) ProcedureSavepointLevel(OLD"
       " SAVEPOINT LEVEL) StmtList(Label(p1 :) Stmt(Block(BEGIN StmtList(Stmt(AssignStmt(SET"
       " AssignList(Assign(Lhs(QName(b)) = Rhs(Expr(QName(a))))))) ;) END EndLabel(p1))))))",
       "/9.7.0//OR REPLACE|/0//Compatibility with previous versions of DB2.|/0/8.1.0/Compatibility with"
       " previous versions of DB2: 'SIMPLE  CALL  WITH  NULLS'|/8.2.0//SAVEPOINT clause",
       ""},
      {"CREATE PROCEDURE p() LANGUAGE SQL LANGUAGE SQL BEGIN END",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ParamDeclListEmpty(( ))"
       " ExternalLanguage(LANGUAGE SQL) ExternalLanguage(LANGUAGE SQL) StmtList(Stmt(Block(BEGIN"
       " END)))))",
       "0///Empty statement-list|/9.1.0//Empty statement-list",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 22, offset 21"},
      {"CREATE PROCEDURE p() COMMIT ON RETURN NO BEGIN END",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ParamDeclListEmpty(( ))"
       " CommitOnReturn(COMMIT ON RETURN NO) StmtList(Stmt(Block(BEGIN END)))))",
       "/9.7.0//COMMIT ON RETURN NO|/0//Compatibility with DB2 UDB for OS/390 and z/OS: COMMIT ON"
       " RETURN NO|0///Empty statement-list|/9.1.0//Empty statement-list",
       ""},
      {"CREATE PROCEDURE p() AUTONOMOUS COMMIT ON RETURN YES BEGIN END",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ParamDeclListEmpty(( )) AUTONOMOUS"
       " CommitOnReturn(COMMIT ON RETURN YES) StmtList(Stmt(Block(BEGIN END)))))",
       "/9.7.0//AUTONOMOUS|/9.7.0//COMMIT ON RETURN YES|0///Empty statement-list|/9.1.0//Empty"
       " statement-list",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 22, offset 21"},
      {"CREATE PROCEDURE p() DYNAMIC RESULT SETS 1 WITH RETURN TO CLIENT (1, 2) BEGIN END",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ParamDeclListEmpty(( ))"
       " ResultSets(DYNAMIC RESULT SETS 1) WITH RETURN TO CLIENT ( 1 , 2 ) StmtList(Stmt(Block(BEGIN"
       " END)))))",
       "/9.7.0//( result-set-element-number, ... )|0///Empty statement-list|/9.1.0//Empty statement-list",
       ""},
      {"CREATE PROCEDURE p() WITH RETURN TO CALLER ALL NULL CALL NOT DETERMINISTIC EXTERNAL ACTION"
       " BEGIN END",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ParamDeclListEmpty(( ))"
       " ReturnTarget(WITH RETURN TO CALLER ALL) OnNullInput(NULL CALL) Deterministic(NOT"
       " DETERMINISTIC) ExternalAction(EXTERNAL ACTION) StmtList(Stmt(Block(BEGIN END)))))",
       "/9.1.0//WITH RETURN TO {CALLER|CLIENT} ALL|/0//Compatibility with previous versions of DB2: "
       " [NOT] NULL CALL|/8.2.0//[NO] EXTERNAL ACTION|0///Empty statement-list|/9.1.0//Empty"
       " statement-list",
       ""},
      {"CREATE PROCEDURE p() SOURCE sp NUMBER OF PARAMETERS 3 FOR SERVER s",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ParamDeclListEmpty(( ))"
       " ProcedureSource(SOURCE QName(sp) NUMBER OF PARAMETERS Expr(3) FOR ServerName(SERVER"
       " QName(s)))))",
       "/9.1.0//Sourced procedure declaration",
       ""},
      {"CREATE PROCEDURE p() SOURCE a.b.c () UNIQUE ID 'x' FOR SERVER s",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ParamDeclListEmpty(( ))"
       " ProcedureSource(SOURCE QName(a . b . c) ( ) UNIQUE ID Expr('x') FOR ServerName(SERVER"
       " QName(s)))))",
       "/9.1.0//Sourced procedure declaration",
       ""},
      {"CREATE PROCEDURE p(IN a INT) LANGUAGE C EXTERNAL NAME 'lib!p' PARAMETER STYLE DB2GENRL PROGRAM"
       " TYPE MAIN NEW SAVEPOINT LEVEL DBINFO FEDERATED THREADSAFE",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ( ParamDeclList(ParamDeclItem(IN a"
       " DataType(QName(INT)))) ) ExternalLanguage(LANGUAGE C) ExternalName(EXTERNAL NAME"
       " Expr('lib!p')) ExternalCallingConvention(PARAMETER STYLE DB2GENRL) ProgramType(PROGRAM TYPE"
       " MAIN) ProcedureSavepointLevel(NEW SAVEPOINT LEVEL) Dbinfo(DBINFO) Federated(FEDERATED)"
       " Threadsafe(THREADSAFE)))",
       "/0/8.1.0/Compatibility with previous versions of DB2: PARAMETER STYLE SQL"
       " DB2GENRL|/8.2.0//SAVEPOINT clause|/8.1.0//[NOT] THREADSAFE",
       ""},
      {"CREATE PROCEDURE p() LANGUAGE COBOL PARAMETER STYLE DB2SQL",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ParamDeclListEmpty(( ))"
       " ExternalLanguage(LANGUAGE COBOL) ExternalCallingConvention(PARAMETER STYLE DB2SQL)))",
       "/0/8.1.0/Compatibility with previous versions of DB2: PARAMETER STYLE SQL DB2SQL",
       ""},
      {"CREATE PROCEDURE p() LANGUAGE JAVA PARAMETER STYLE SIMPLE CALL",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ParamDeclListEmpty(( ))"
       " ExternalLanguage(LANGUAGE JAVA) ExternalCallingConvention(PARAMETER STYLE SIMPLE CALL)))",
       "/0/8.1.0/Compatibility with previous versions of DB2: 'SIMPLE  CALL",
       ""},
      {"CREATE PROCEDURE p() PARAMETER STYLE DB2DARI PARAMETER STYLE SQL",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ParamDeclListEmpty(( ))"
       " ExternalCallingConvention(PARAMETER STYLE DB2DARI) ExternalCallingConvention(PARAMETER STYLE"
       " SQL)))",
       "/0/8.1.0/Compatibility with previous versions of DB2: DB2DARI|/8.1.0//PARAMETER STYLE SQL",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 22, offset 21"},
      {"CREATE PROCEDURE p() WRAPPED SQL09074 'a1b2c3'",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ParamDeclListEmpty(( )) Wrapped(WRAPPED"
       " ServerVersion(SQL09074) 'a1b2c3')))",
       "",
       ""},
  });
}

// The tree keeps a trigger's parts in source order: timing, events, table, referencing, row or
// statement type, condition, body. Events joined with OR share one TriggerEvent node, and the
// columns after UPDATE OF sit inside it. Whether FOR EACH may be left out depends on the timing:
// NO CASCADE BEFORE DELETE passes, while AFTER DELETE gets a message and still keeps its full
// tree. That message covers the statement from col 1 to its last character, which is col 59 for
// the 59-character source, so editing the source text also changes the expected ending_col.
TEST_F(UdbFixture, Triggers) {
  // Notes depend on what is absent as well as on what is written. Without MODE DB2SQL an accepted
  // row starts with the "Usage not of MODE DB2SQL" note; with it, a different note comes at the
  // end. Plain BEFORE adds two notes that NO CASCADE BEFORE does not. The wrapped trigger stops
  // after its name and has none of these, and the refused LOOP row has no notes either. DEFAULTS
  // NULL belongs to REFERENCING as a whole and follows both items, not the NEW item just before
  // it. A correlation name may come with or without AS, and both give an Alias node.
  RunCases(*this, {
      {"CREATE TRIGGER t BEFORE INSERT ON x FOR EACH ROW MODE DB2SQL SET n.a = 1",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(t) TriggerTiming(BEFORE)"
       " TriggerEvents(TriggerEvent(INSERT)) TriggerOn(ON QName(x)) TriggerType(FOR EACH ROW)"
       " ModeDb2sql(MODE DB2SQL) StmtList(Stmt(AssignStmt(SET AssignList(Assign(Lhs(QName(n . a)) ="
       " Rhs(Expr(1)))))))))",
       "0///BEFORE instead of NO CASCADE BEFORE|/9.1.0//BEFORE instead of NO CASCADE"
       " BEFORE|/0/8.2.0/MODE DB2SQL",
       ""},
      {"CREATE TRIGGER t BEFORE INSERT ON x FOR EACH ROW SET n.a = 1",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(t) TriggerTiming(BEFORE)"
       " TriggerEvents(TriggerEvent(INSERT)) TriggerOn(ON QName(x)) TriggerType(FOR EACH ROW)"
       " StmtList(Stmt(AssignStmt(SET AssignList(Assign(Lhs(QName(n . a)) = Rhs(Expr(1)))))))))",
       "/8.2.0//Usage not of MODE DB2SQL in CREATE TRIGGER|0///BEFORE instead of NO CASCADE"
       " BEFORE|/9.1.0//BEFORE instead of NO CASCADE BEFORE",
       ""},
      {"CREATE TRIGGER t NO CASCADE BEFORE INSERT ON x REFERENCING NEW AS n FOR EACH ROW SET n.a = 1",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(t) TriggerTiming(NO CASCADE BEFORE)"
       " TriggerEvents(TriggerEvent(INSERT)) TriggerOn(ON QName(x)) TriggerReferencing(REFERENCING"
       " TriggerReferencingItem(NEW Alias(AS QName(n)))) TriggerType(FOR EACH ROW)"
       " StmtList(Stmt(AssignStmt(SET AssignList(Assign(Lhs(QName(n . a)) = Rhs(Expr(1)))))))))",
       "/8.2.0//Usage not of MODE DB2SQL in CREATE TRIGGER",
       ""},
      {"CREATE OR REPLACE TRIGGER t INSTEAD OF UPDATE ON v REFERENCING OLD AS o NEW n DEFAULTS NULL FOR"
       " EACH ROW BEGIN ATOMIC UPDATE t SET a = n.a; END",
       "CreateTrigger(CREATE OR REPLACE TriggerBody(TRIGGER QName(t) TriggerTiming(INSTEAD OF)"
       " TriggerEvents(TriggerEvent(UPDATE)) TriggerOn(ON QName(v)) TriggerReferencing(REFERENCING"
       " TriggerReferencingItem(OLD Alias(AS QName(o))) TriggerReferencingItem(NEW Alias(QName(n)))"
       " DEFAULTS NULL) TriggerType(FOR EACH ROW) StmtList(Stmt(Block(BEGIN ATOMIC"
       " StmtList(Stmt(Update(UPDATE TableRefList(TableRef(Expr(QName(t)))) SET"
       " AssignList(Assign(Lhs(QName(a)) = Rhs(Expr(QName(n . a))))))) ;) END)))))",
       "/8.2.0//Usage not of MODE DB2SQL in CREATE TRIGGER|/9.7.0//OR REPLACE|/8.1.0//INSTEAD"
       " OF|/8.1.0/8.2.0/DEFAULTS NULL|/0/8.1.0/Compatibility with DB2 for OS/390",
       ""},
      {"CREATE TRIGGER t AFTER INSERT OR UPDATE OF a, b ON x REFERENCING NEW TABLE AS nt OLD_TABLE ot"
       " FOR EACH STATEMENT WHEN (1 = 1) INSERT INTO l VALUES (1)",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(t) TriggerTiming(AFTER)"
       " TriggerEvents(TriggerEvent(INSERT OR UPDATE OF Column(QName(a)) , Column(QName(b))))"
       " TriggerOn(ON QName(x)) TriggerReferencing(REFERENCING TriggerReferencingItem(NEW TABLE"
       " Alias(AS QName(nt))) TriggerReferencingItem(OLD_TABLE Alias(QName(ot)))) TriggerType(FOR EACH"
       " STATEMENT) TriggerWhen(WHEN Expr(( Expr(Expr(1) = Expr(1)) ))) StmtList(Stmt(Insert(INSERT"
       " InsertInto(INTO TableRefList(TableRef(Expr(QName(l))))) Expr(ValuesClause(VALUES ("
       " Expr(Expr(1)) ))))))))",
       "/8.2.0//Usage not of MODE DB2SQL in CREATE TRIGGER|/9.7.4//Multiple trigger events",
       ""},
      // Without FOR EACH the deferred check asks for BEFORE or INSTEAD OF.
      {"CREATE TRIGGER t AFTER DELETE ON x INSERT INTO l VALUES (1)",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(t) TriggerTiming(AFTER)"
       " TriggerEvents(TriggerEvent(DELETE)) TriggerOn(ON QName(x)) StmtList(Stmt(Insert(INSERT"
       " InsertInto(INTO TableRefList(TableRef(Expr(QName(l))))) Expr(ValuesClause(VALUES ("
       " Expr(Expr(1)) ))))))))",
       "/8.2.0//Usage not of MODE DB2SQL in CREATE TRIGGER",
       "1:ERROR line 1, col 1, ending_line 1, ending_col 59: Optional FOR EACH STATEMENT clause may be"
       " for BEFORE or INSTEAD OF triggers only"},
      {"CREATE TRIGGER t NO CASCADE BEFORE DELETE ON x SIGNAL SQLSTATE '75001'",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(t) TriggerTiming(NO CASCADE BEFORE)"
       " TriggerEvents(TriggerEvent(DELETE)) TriggerOn(ON QName(x)) StmtList(Stmt(SignalStmt(SIGNAL"
       " SqlState(SQLSTATE Expr('75001')))))))",
       "/8.2.0//Usage not of MODE DB2SQL in CREATE TRIGGER",
       ""},
      // The trigger-body statement set: BEGIN ATOMIC takes the parenthesised
      // SIGNAL of triggers, a labelled BEGIN ATOMIC the compound statement's
      // handlers; a lone IF and a labelled WHILE are bodies; LOOP is not.
      {"CREATE TRIGGER t NO CASCADE BEFORE INSERT ON x FOR EACH ROW BEGIN ATOMIC SIGNAL SQLSTATE '75001' ('bad'); END",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(t) TriggerTiming(NO CASCADE BEFORE)"
       " TriggerEvents(TriggerEvent(INSERT)) TriggerOn(ON QName(x)) TriggerType(FOR EACH ROW) StmtList(Stmt(Block(BEGIN"
       " ATOMIC StmtList(Stmt(SignalStmt(SIGNAL SqlState(SQLSTATE Expr('75001')) ( SignalMessage(Expr('bad')) ))) ;)"
       " END)))))",
       "/8.2.0//Usage not of MODE DB2SQL in CREATE TRIGGER|/0/7.1.0/SIGNAL with 'diagnostic-string-constant' in"
       " parens, allowed in triggers only",
       ""},
      {"CREATE TRIGGER t AFTER INSERT ON x FOR EACH ROW b1: BEGIN ATOMIC DECLARE CONTINUE HANDLER FOR SQLEXCEPTION"
       " SET a = 1; END b1",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(t) TriggerTiming(AFTER) TriggerEvents(TriggerEvent(INSERT))"
       " TriggerOn(ON QName(x)) TriggerType(FOR EACH ROW) StmtList(Label(b1 :) Stmt(Block(BEGIN ATOMIC"
       " StmtList(Stmt(DeclSet(DECLARE ExceptionHandlerDecl(CONTINUE HANDLER FOR ConditionValue(SQLEXCEPTION)"
       " Stmt(AssignStmt(SET AssignList(Assign(Lhs(QName(a)) = Rhs(Expr(1))))))) ;))) END EndLabel(b1))))))",
       "/8.2.0//Usage not of MODE DB2SQL in CREATE TRIGGER", ""},
      {"CREATE TRIGGER t AFTER INSERT ON x FOR EACH ROW IF 1 = 1 THEN INSERT INTO l VALUES (1); END IF",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(t) TriggerTiming(AFTER) TriggerEvents(TriggerEvent(INSERT))"
       " TriggerOn(ON QName(x)) TriggerType(FOR EACH ROW) StmtList(Stmt(IfStmt(IF Expr(Expr(1) = Expr(1)) THEN"
       " StmtList(Stmt(Insert(INSERT InsertInto(INTO TableRefList(TableRef(Expr(QName(l))))) Expr(ValuesClause(VALUES"
       " ( Expr(Expr(1)) ))))) ;) END IF)))))",
       "/8.2.0//Usage not of MODE DB2SQL in CREATE TRIGGER", ""},
      {"CREATE TRIGGER t AFTER INSERT ON x FOR EACH ROW l1: WHILE 1 = 0 DO SET a = 1; END WHILE l1",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(t) TriggerTiming(AFTER) TriggerEvents(TriggerEvent(INSERT))"
       " TriggerOn(ON QName(x)) TriggerType(FOR EACH ROW) StmtList(Label(l1 :) Stmt(WhileStmt(WHILE Expr(Expr(1) ="
       " Expr(0)) DO StmtList(Stmt(AssignStmt(SET AssignList(Assign(Lhs(QName(a)) = Rhs(Expr(1)))))) ;) END WHILE"
       " EndLabel(l1))))))",
       "/8.2.0//Usage not of MODE DB2SQL in CREATE TRIGGER", ""},
      {"CREATE TRIGGER t AFTER INSERT ON x FOR EACH ROW LOOP SET a = 1; END LOOP", "-", "", "1:Expecting: "},
      {"CREATE TRIGGER t WRAPPED SQL09074 'abcdef'",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(t) Wrapped(WRAPPED ServerVersion(SQL09074) 'abcdef')))",
       "",
       ""},
  });
}

// The PL/SQL form: a DECLARE or BEGIN block as the action, read in PL/SQL
// mode; its notes sit on CREATE and FOR EACH STATEMENT; without the chunk's
// PL/SQL extension the statement gets the extension error.
TEST_F(UdbFixture, PlSqlTriggers) {
  // The extension setting must be in place before RunCases, as it decides whether a PL/SQL body is
  // accepted. With 8 the rows below get their trees; with 0 a body of the same kind ends in the
  // extension error at the end of this test. The setting is held by the chunk and not by a row, so
  // it applies to the whole table. A case that needs another setting cannot be mixed in as a row;
  // it has to follow after a new call, as the last case does.
  chunk->SetLanguageExtensions(8);
  // The mode note tells which form a body was taken for: the last row, read as SQL, has "Usage not
  // of MODE DB2SQL", and the PL/SQL rows lack it. A ";" after END tips a body that suits both
  // forms to PL/SQL, and it stays in the outer StmtList after the Stmt. A body with NULL; or
  // :NEW.a := 1 is read as PL/SQL without that ";". The := form gives AssignStmt(Assign(...)) with
  // no AssignList, unlike SET. INSTEAD OF has a 9.7.4 note in this form and an 8.1.0 note in the
  // SQL form.
  RunCases(*this, {
      {"CREATE TRIGGER t BEFORE INSERT ON x FOR EACH ROW BEGIN :NEW.a := 1; END",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(t) TriggerTiming(BEFORE) TriggerEvents(TriggerEvent(INSERT))"
       " TriggerOn(ON QName(x)) TriggerType(FOR EACH ROW) StmtList(Stmt(Block(BEGIN StmtList(Stmt(AssignStmt("
       "Assign(Lhs(QName(HostVariable(: NEW . a))) := Rhs(Expr(1))))) ;) END)))))",
       "", ""},
      {"CREATE OR REPLACE TRIGGER t INSTEAD OF UPDATE ON v FOR EACH STATEMENT DECLARE n INTEGER; BEGIN n := 1; END;",
       "CreateTrigger(CREATE OR REPLACE TriggerBody(TRIGGER QName(t) TriggerTiming(INSTEAD OF)"
       " TriggerEvents(TriggerEvent(UPDATE)) TriggerOn(ON QName(v)) TriggerType(FOR EACH STATEMENT)"
       " StmtList(Stmt(Block(StmtList(Stmt(DeclSet(DECLARE VariableDecl(n DataType(QName(INTEGER))) ;))) BEGIN"
       " StmtList(Stmt(AssignStmt(Assign(Lhs(QName(n)) := Rhs(Expr(1))))) ;) END)) ;)))",
       "/9.7.0//OR REPLACE|/9.7.4//INSTEAD OF|/9.7.4//FOR EACH STATEMENT", ""},
      {"CREATE TRIGGER t AFTER INSERT OR DELETE ON x REFERENCING OLD AS o FOR EACH ROW BEGIN NULL; END t",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(t) TriggerTiming(AFTER) TriggerEvents(TriggerEvent(INSERT OR"
       " DELETE)) TriggerOn(ON QName(x)) TriggerReferencing(REFERENCING TriggerReferencingItem(OLD Alias(AS"
       " QName(o)))) TriggerType(FOR EACH ROW) StmtList(Stmt(Block(BEGIN StmtList(Stmt(NullStmt(NULL)) ;) END"
       " EndLabel(t))))))",
       "/9.7.4//Multiple trigger events", ""},
      // Without FOR EACH the deferred check runs as in the SQL form.
      {"CREATE TRIGGER t AFTER DELETE ON x BEGIN NULL; END",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(t) TriggerTiming(AFTER) TriggerEvents(TriggerEvent(DELETE))"
       " TriggerOn(ON QName(x)) StmtList(Stmt(Block(BEGIN StmtList(Stmt(NullStmt(NULL)) ;) END)))))",
       "",
       "1:ERROR line 1, col 1, ending_line 1, ending_col 50: Optional FOR EACH STATEMENT clause may be"
       " for BEFORE or INSTEAD OF triggers only"},
      // A body that also reads as the compound statement is the PL/SQL form
      // when a ";" follows it.
      {"CREATE TRIGGER t AFTER INSERT ON x FOR EACH ROW BEGIN INSERT INTO l VALUES (:NEW.a); END;",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(t) TriggerTiming(AFTER) TriggerEvents(TriggerEvent(INSERT))"
       " TriggerOn(ON QName(x)) TriggerType(FOR EACH ROW) StmtList(Stmt(Block(BEGIN StmtList(Stmt(Insert(INSERT"
       " InsertInto(INTO TableRefList(TableRef(Expr(QName(l))))) Expr(ValuesClause(VALUES ("
       " Expr(Expr(QName(HostVariable(: NEW . a)))) ))))) ;) END)) ;)))",
       "", ""},
      // A body that is also an SQL PL compound statement is the SQL form.
      {"CREATE TRIGGER t AFTER INSERT ON x FOR EACH ROW BEGIN UPDATE y SET a = 1; END",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(t) TriggerTiming(AFTER) TriggerEvents(TriggerEvent(INSERT))"
       " TriggerOn(ON QName(x)) TriggerType(FOR EACH ROW) StmtList(Stmt(Block(BEGIN StmtList(Stmt(Update(UPDATE"
       " TableRefList(TableRef(Expr(QName(y)))) SET AssignList(Assign(Lhs(QName(a)) = Rhs(Expr(1)))))) ;) END)))))",
       "/8.2.0//Usage not of MODE DB2SQL in CREATE TRIGGER", ""},
  });
  // Clearing the setting must come after the table, whose rows rely on it, and before the single
  // Parse below. If it stayed at 8, the trigger would be accepted as PL/SQL, as the row with BEGIN
  // NULL; END t is, and the expected error would not appear.
  chunk->SetLanguageExtensions(0);
  // Parse is called directly because this case looks at messages alone; neither the tree nor the
  // notes are compared. The NULL statement matters: a body such as BEGIN UPDATE y SET a = 1; END
  // is taken for the SQL form in the table above and carries no message, so it would be a poor
  // probe for a missing extension. No ";" follows END, so the error comes from the body itself and
  // not from a terminator.
  Parse("CREATE TRIGGER t AFTER INSERT ON x FOR EACH ROW BEGIN NULL; END");
  // Equality with the whole message text means that a further message, or the same one twice,
  // fails the test too. Rows run earlier in this test did produce a message, such as the one for
  // AFTER DELETE without FOR EACH, so this can match only if the list holds the messages of the
  // last Parse alone. The leading "1:" has the same form as in the rows.
  EXPECT_EQ(Messages(), "1:IBM DB2 UDB LUW 9.7 and later PL/SQL support found, not supported unless appropriate language"
                        " extension flag set");
}

// The two kinds of CREATE METHOD differ in how the type is given: METHOD m names it with FOR t,
// ahead of the options, and SPECIFIC METHOD m has no FOR. RETURNS stands before FOR, so it has a
// fixed place here and does not mix with the options as it does for a function. The body is a
// RETURN or a BEGIN ATOMIC block, and the block adds a note. A label need not be repeated after
// END: l1 gives a Label node and no EndLabel. In external methods TRANSFORM GROUP may come before
// or after EXTERNAL, and EXTERNAL may stand without NAME.
TEST_F(UdbFixture, MethodsAndNicknames) {
  // A nickname has two shapes: FOR a remote object with a dotted name such as s.o.t, or a column
  // list followed by FOR SERVER. In the second shape the column type picks the note: GRAPHIC,
  // CLOB, SYSIBM.DATE and mytype have four different ones, INT has none, and LONG gives the
  // keyword-conflict message instead. The schema in SYSIBM.DATE does not hide the type, and an
  // unknown name such as mytype counts as a distinct type. CLOB(1M) is split into Size(1 M).
  // Column options are wrapped in FederatedColumnOptions, while the statement's own OPTIONS are
  // spliced in unwrapped.
  RunCases(*this, {
      {"CREATE METHOD m FOR t RETURN 1",
       "CreateMethod(CREATE MethodBody(METHOD QName(m) AssociatedType(FOR QName(t))"
       " StmtList(Stmt(ReturnStmt(RETURN Expr(1))))))",
       "",
       ""},
      {"CREATE METHOD m (x INT) RETURNS INT FOR t BEGIN ATOMIC RETURN x; END",
       "CreateMethod(CREATE MethodBody(METHOD QName(m) ( ParamDeclList(ParamDeclItem(x"
       " DataType(QName(INT)))) ) Returns(RETURNS DataType(QName(INT))) AssociatedType(FOR QName(t))"
       " StmtList(Stmt(Block(BEGIN ATOMIC StmtList(Stmt(ReturnStmt(RETURN Expr(QName(x)))) ;) END)))))",
       "/7.2.0//Dynamic compound statement as method body",
       ""},
      {"CREATE METHOD m () RETURNS INT FOR s.t INHERIT ISOLATION LEVEL WITHOUT LOCK REQUEST l1: BEGIN"
       " ATOMIC RETURN 1; END",
       "CreateMethod(CREATE MethodBody(METHOD QName(m) ParamDeclListEmpty(( )) Returns(RETURNS"
       " DataType(QName(INT))) AssociatedType(FOR QName(s . t)) InheritIsolationLevel(INHERIT ISOLATION"
       " LEVEL WITHOUT LOCK REQUEST) StmtList(Label(l1 :) Stmt(Block(BEGIN ATOMIC"
       " StmtList(Stmt(ReturnStmt(RETURN Expr(1))) ;) END)))))",
       "/8.2.0//INHERIT ISOLATION clause|/7.2.0//Dynamic compound statement as method body",
       ""},
      {"CREATE SPECIFIC METHOD m EXTERNAL NAME 'lib!fn'",
       "CreateMethod(CREATE MethodBody(SPECIFIC METHOD QName(m) ExternalName(EXTERNAL NAME"
       " Expr('lib!fn'))))",
       "",
       ""},
      {"CREATE SPECIFIC METHOD m TRANSFORM GROUP g EXTERNAL NAME 'lib!fn'",
       "CreateMethod(CREATE MethodBody(SPECIFIC METHOD QName(m) TransformGroup(TRANSFORM GROUP g)"
       " ExternalName(EXTERNAL NAME Expr('lib!fn'))))",
       "",
       ""},
      {"CREATE SPECIFIC METHOD m EXTERNAL TRANSFORM GROUP g",
       "CreateMethod(CREATE MethodBody(SPECIFIC METHOD QName(m) ExternalName(EXTERNAL)"
       " TransformGroup(TRANSFORM GROUP g)))",
       "",
       ""},
      {"CREATE NICKNAME n FOR s.t",
       "CreateNickname(CREATE NICKNAME QName(n) FOR QName(s . t))",
       "",
       ""},
      {"CREATE OR REPLACE NICKNAME n FOR s.o.t OPTIONS (REMOTE_SERVER 'x', ADD REMOTE_OBJECT 10)",
       "CreateNickname(CREATE OR REPLACE NICKNAME QName(n) FOR QName(s . o . t) OPTIONS ( REMOTE_SERVER"
       " Expr('x') , ADD REMOTE_OBJECT Expr(10) ))",
       "/9.7.0//OR REPLACE|/7.2.0//Nickname OPTIONS clause|0///Integer instead of String",
       ""},
      {"CREATE NICKNAME n (unique INT NOT NULL) FOR SERVER s",
       "CreateNickname(CREATE NICKNAME QName(n) ( RelationalProperties(ColumnSpec(QName(unique)"
       " DataType(QName(INT)) Constraint(NOT NULL))) ) FOR SERVER QName(s))",
       "/7.2.0//CREATE NICKNAME with data definition",
       "3:The name of the identifier might conflict with a keyword"},
      {"CREATE NICKNAME n (c1 INT CONSTRAINT fk REFERENCES t (k)) FOR SERVER s",
       "CreateNickname(CREATE NICKNAME QName(n) ( RelationalProperties(ColumnSpec(QName(c1)"
       " DataType(QName(INT)) Constraint(CONSTRAINT QName(fk) References(REFERENCES QName(t) ("
       " ColumnList(Column(QName(k))) ))))) ) FOR SERVER QName(s))",
       "/7.2.0//CREATE NICKNAME with data definition|/8.2.0//CONSTRAINT",
       ""},
      {"CREATE NICKNAME n (c1 GRAPHIC(10), c2 CLOB(1M), c3 SYSIBM.DATE, c4 mytype, c5 LONG OPTIONS"
       " (REMOTE_NAME 'x'), PRIMARY KEY (c1)) FOR SERVER s",
       "CreateNickname(CREATE NICKNAME QName(n) ( RelationalProperties(ColumnSpec(QName(c1)"
       " DataType(QName(GRAPHIC) ( Size(10) ))) , ColumnSpec(QName(c2) DataType(QName(CLOB) ( Size(1 M)"
       " ))) , ColumnSpec(QName(c3) DataType(QName(SYSIBM . DATE))) , ColumnSpec(QName(c4)"
       " DataType(QName(mytype))) , ColumnSpec(QName(c5) DataType(QName(LONG))"
       " FederatedColumnOptions(OPTIONS ( REMOTE_NAME Expr('x') ))) , Constraint(PRIMARY KEY ("
       " ColumnList(Column(QName(c1))) ))) ) FOR SERVER QName(s))",
       "/7.2.0//CREATE NICKNAME with data definition|/8.2.0//GRAPHIC datatype|/8.1.2//LOB"
       " datatype|/8.1.0//DATE, TIME or TIMESTAMP datatype|/8.2.0//Distinct type|/8.1.0//column OPTIONS"
       " clause|/8.2.0//ADD CONSTRAINT",
       "3:The name of the identifier might conflict with a keyword"},
  });
}

// The constraint categories of nickname columns: foreign key, unique with
// its attributes beside NOT NULL.
TEST_F(UdbFixture, NicknameColumnConstraints) {
  // Turning this on before RunCases makes a Constraint node print with "#" and its category
  // number, whereas the same kind of node prints as plain Constraint( in the nickname rows of the
  // previous test. Without the number a wrong category would go unseen there, since the node name
  // and children stay the same. The expected tree below holds the numbers, so it would not match
  // with the switch off.
  show_categories = true;
  // Three constraints on two columns must get three different categories. The one for NOT NULL,
  // 2147483683, is above 2147483647, the largest signed 32-bit value, so a category has to be
  // printed as unsigned or in a wider type. NOT ENFORCED and NOT NULL start with the same word, so
  // the parser must look at the next one: ENFORCED goes into ConstraintAttributes under the UNIQUE
  // node, and NULL opens a Constraint beside it. The CONSTRAINT note comes twice although the word
  // is written once; the plain NOT NULL column of the previous test has no such note.
  RunCases(*this, {
      {"CREATE NICKNAME n (c1 INT CONSTRAINT fk REFERENCES t (k), c2 INT UNIQUE NOT ENFORCED NOT NULL) FOR SERVER s",
       "CreateNickname(CREATE NICKNAME QName(n) ( RelationalProperties(ColumnSpec(QName(c1) DataType(QName(INT)) "
       "Constraint#39(CONSTRAINT QName(fk) References(REFERENCES QName(t) ( ColumnList(Column(QName(k))) )))) , "
       "ColumnSpec(QName(c2) DataType(QName(INT)) Constraint#36(UNIQUE ConstraintAttributes(NOT ENFORCED)) "
       "Constraint#2147483683(NOT NULL))) ) FOR SERVER QName(s))",
       "/7.2.0//CREATE NICKNAME with data definition|/8.2.0//CONSTRAINT|/8.2.0//CONSTRAINT|/8.1.0//Constraint attributes",
       ""},
  });
}

// Module members reuse the nodes of the stand-alone statements, such as ProcedureBody and
// FunctionBody, with ADD or PUBLISH kept as a plain keyword before them. PUBLISH PROCEDURE q(IN a
// INT) is complete without a body. Notes do depend on the container: BEGIN ATOMIC in a module
// function gets the same "Compiled compound" note as a plain BEGIN, whereas CREATE FUNCTION gives
// BEGIN ATOMIC two other notes. The duplicate check works in modules too, with positions counted
// from ALTER: "ALTER MODULE m PUBLISH FUNCTION f() " is 36 characters, so RETURNS is at col 37,
// offset 36.
TEST_F(UdbFixture, PackagesModulesAliases) {
  // The short spellings APREUSE and OPTPROFILE add a note that the long ones do not, yet both give
  // the same node. In types the place of AS matters: it stands in TypeSpec for scalar, array,
  // cursor and row types, but inside DataType for a structured type, where "(" follows it at once.
  // The brackets of ARRAY are read by content: 100 gives Size, while VARCHAR(10) gives Index and
  // the associative-array note. CREATE SYNONYM and CREATE ALIAS share the CreateAlias node, so the
  // keyword has to be read to tell them apart. SEQUENCE and MODULE share a note; TABLE has its
  // own.
  RunCases(*this, {
      {"ALTER PACKAGE p APREUSE YES OPTPROFILE NONE",
       "AlterPackage(ALTER PACKAGE QName(p) AccessPlanReuse(APREUSE YES) OptimizationProfile(OPTPROFILE"
       " NONE))",
       "/9.7.0//ALTER PACKAGE|/0/0/APREUSE|/0/0/OPTPROFILE",
       ""},
      {"ALTER PACKAGE s.p VERSION v1 ACCESS PLAN REUSE NO",
       "AlterPackage(ALTER PACKAGE QName(s . p) RoutineVersion(VERSION v1) AccessPlanReuse(ACCESS PLAN"
       " REUSE NO))",
       "/9.7.0//ALTER PACKAGE",
       ""},
      {"ALTER PACKAGE p OPTIMIZATION PROFILE s.prof",
       "AlterPackage(ALTER PACKAGE QName(p) OptimizationProfile(OPTIMIZATION PROFILE QName(s . prof)))",
       "/9.7.0//ALTER PACKAGE",
       ""},
      {"CREATE MODULE m",
       "CreateModule(CREATE MODULE QName(m))",
       "/9.7.0//CREATE MODULE",
       ""},
      {"CREATE OR REPLACE MODULE s.m",
       "CreateModule(CREATE OR REPLACE MODULE QName(s . m))",
       "/9.7.0//CREATE MODULE|/9.7.0//OR REPLACE",
       ""},
      {"ALTER MODULE m ADD PROCEDURE q() BEGIN END",
       "AlterModule(ALTER MODULE QName(m) ADD ProcedureBody(PROCEDURE QName(q) ParamDeclListEmpty(( ))"
       " StmtList(Stmt(Block(BEGIN END)))))",
       "/9.7.0//ALTER MODULE|0///Empty statement-list|/9.1.0//Empty statement-list",
       ""},
      {"ALTER MODULE m PUBLISH PROCEDURE q(IN a INT)",
       "AlterModule(ALTER MODULE QName(m) PUBLISH ProcedureBody(PROCEDURE QName(q) ("
       " ParamDeclList(ParamDeclItem(IN a DataType(QName(INT)))) )))",
       "/9.7.0//ALTER MODULE",
       ""},
      {"ALTER MODULE m PUBLISH FUNCTION f() RETURNS INT LANGUAGE SQL RETURNS INT BEGIN RETURN 1; END",
       "AlterModule(ALTER MODULE QName(m) PUBLISH FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(("
       " )) Returns(RETURNS DataType(QName(INT))) ExternalLanguage(LANGUAGE SQL) Returns(RETURNS"
       " DataType(QName(INT))) StmtList(Stmt(Block(BEGIN StmtList(Stmt(ReturnStmt(RETURN Expr(1))) ;)"
       " END)))))",
       "/9.7.0//ALTER MODULE|/7.2.0//LANGUAGE SQL|/9.7.0//Compiled compound as a SQL function body,"
       " BEGIN [[NOT] ATOMIC]]...END",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 37, offset 36"},
      {"ALTER MODULE m ADD FUNCTION f() RETURNS INT BEGIN ATOMIC RETURN 1; END",
       "AlterModule(ALTER MODULE QName(m) ADD FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( ))"
       " Returns(RETURNS DataType(QName(INT))) StmtList(Stmt(Block(BEGIN ATOMIC"
       " StmtList(Stmt(ReturnStmt(RETURN Expr(1))) ;) END)))))",
       "/9.7.0//ALTER MODULE|/9.7.0//Compiled compound as a SQL function body, BEGIN [[NOT]"
       " ATOMIC]]...END",
       ""},
      {"ALTER MODULE m ADD CONDITION c FOR SQLSTATE VALUE '01234'",
       "AlterModule(ALTER MODULE QName(m) ADD ExceptionConditionDecl(CONDITION QName(c) FOR"
       " ConditionValue(SQLSTATE VALUE Expr('01234'))))",
       "/9.7.0//ALTER MODULE",
       ""},
      {"ALTER MODULE m ADD VARIABLE v INT DEFAULT 1",
       "AlterModule(ALTER MODULE QName(m) ADD VARIABLE QName(v) DataType(QName(INT)) Default(DEFAULT"
       " Expr(1)))",
       "/9.7.0//ALTER MODULE",
       ""},
      {"ALTER MODULE m ADD TYPE t AS INTEGER",
       "AlterModule(ALTER MODULE QName(m) ADD TypeSpec(TYPE QName(t) AS DataType(QName(INTEGER))))",
       "/9.7.0//ALTER MODULE",
       ""},
      // Array, cursor, row and structured types, as CREATE TYPE defines them.
      {"ALTER MODULE m PUBLISH TYPE t AS INTEGER ARRAY[100]",
       "AlterModule(ALTER MODULE QName(m) PUBLISH TypeSpec(TYPE QName(t) AS DataType(DataType(QName(INTEGER)) ARRAY ["
       " Size(100) ])))",
       "/9.7.0//ALTER MODULE", ""},
      {"ALTER MODULE m ADD TYPE t AS VARCHAR(20) ARRAY[VARCHAR(10)]",
       "AlterModule(ALTER MODULE QName(m) ADD TypeSpec(TYPE QName(t) AS DataType(DataType(QName(VARCHAR) ( Size(20) ))"
       " ARRAY [ Index(DataType(QName(VARCHAR) ( Size(10) ))) ])))",
       "/9.7.0//ALTER MODULE|/9.7.0//Index datatype for an associative ARRAY", ""},
      {"ALTER MODULE m PUBLISH TYPE c AS CURSOR",
       "AlterModule(ALTER MODULE QName(m) PUBLISH TypeSpec(TYPE QName(c) AS DataType(CURSOR)))", "/9.7.0//ALTER MODULE",
       ""},
      {"ALTER MODULE m ADD TYPE r AS ROW (id INTEGER, name VARCHAR(40))",
       "AlterModule(ALTER MODULE QName(m) ADD TypeSpec(TYPE QName(r) AS DataType(ROW ( ColumnSpec(QName(id)"
       " DataType(QName(INTEGER))) , ColumnSpec(QName(name) DataType(QName(VARCHAR) ( Size(40) ))) ))))",
       "/9.7.0//ALTER MODULE", ""},
      {"ALTER MODULE m ADD TYPE a AS (street VARCHAR(40)) MODE DB2SQL",
       "AlterModule(ALTER MODULE QName(m) ADD TypeSpec(TYPE QName(a) DataType(AS ( AttributeSpec(QName(street)"
       " DataType(QName(VARCHAR) ( Size(40) ))) ) ModeDb2sql(MODE DB2SQL))))",
       "/9.7.0//ALTER MODULE", ""},
      {"ALTER MODULE m DROP BODY",
       "AlterModule(ALTER MODULE QName(m) DROP BODY)",
       "/9.7.0//ALTER MODULE",
       ""},
      {"ALTER MODULE m DROP SPECIFIC FUNCTION f1",
       "AlterModule(ALTER MODULE QName(m) DROP SPECIFIC FUNCTION QName(f1))",
       "/9.7.0//ALTER MODULE",
       ""},
      {"ALTER MODULE m DROP PROCEDURE p (INT)",
       "AlterModule(ALTER MODULE QName(m) DROP PROCEDURE QName(p) ("
       " ParamDeclList(ParamDeclItem(DataType(QName(INT)))) ))",
       "/9.7.0//ALTER MODULE",
       ""},
      {"ALTER MODULE m DROP CONDITION c",
       "AlterModule(ALTER MODULE QName(m) DROP CONDITION QName(c))",
       "/9.7.0//ALTER MODULE",
       ""},
      {"CREATE ALIAS a FOR t",
       "CreateAlias(CREATE ALIAS QName(a) ForObject(FOR QName(t)))",
       "",
       ""},
      {"CREATE PUBLIC ALIAS a FOR TABLE s.t",
       "CreateAlias(CREATE PUBLIC ALIAS QName(a) ForObject(FOR TABLE QName(s . t)))",
       "/9.7.0//PUBLIC|/9.7.0//TABLE",
       ""},
      {"CREATE SYNONYM s FOR MODULE m",
       "CreateAlias(CREATE SYNONYM QName(s) ForObject(FOR MODULE QName(m)))",
       "/9.7.0//SEQUENCE | MODULE",
       ""},
      {"CREATE PUBLIC SYNONYM s FOR SEQUENCE q",
       "CreateAlias(CREATE PUBLIC SYNONYM QName(s) ForObject(FOR SEQUENCE QName(q)))",
       "/9.7.0//PUBLIC|/9.7.0//SEQUENCE | MODULE",
       ""},
  });
}

// Alterations take options known from the definitions, but their notes and node names can differ:
// THREADSAFE has no note under ALTER FUNCTION and one under CREATE FUNCTION, and the savepoint
// clause gives SavepointLevel here but ProcedureSavepointLevel in CREATE PROCEDURE. Duplicates are
// found by kind and not by text: FENCED repeats NOT FENCED, RESTART repeats RESTART WITH 5,
// NOCACHE repeats NO CACHE, and two EXTERNAL NAME clauses clash though their names differ. "ALTER
// SPECIFIC FUNCTION f1 " is 27 characters, so the first of those names is reported at col 28,
// offset 27.
TEST_F(UdbFixture, RoutineAlterations) {
  // Sequence options are gathered in a Sequence node, while routine options lie directly under the
  // statement. A comma between them is accepted with a note and stays in the tree. MINVALUE -5 is
  // a minus applied to 5, Expr(- Expr(5)), and not a negative literal. NO MAXVALUE is a Maxvalue
  // node as well, so code has to look for NO to tell it from a bound. ALTER TYPE takes several
  // actions in a row with no separator, so the next ADD or DROP opens another one. LOGGED and
  // COMPACT give two LobOption nodes and no duplicate message.
  RunCases(*this, {
      {"ALTER FUNCTION f NOT FENCED THREADSAFE",
       "AlterFunction(ALTER FUNCTION QName(f) Fenced(NOT FENCED) Threadsafe(THREADSAFE))",
       "",
       ""},
      {"ALTER SPECIFIC FUNCTION f1 EXTERNAL NAME 'lib!g' EXTERNAL NAME 'lib!h'",
       "AlterFunction(ALTER SPECIFIC FUNCTION QName(f1) ExternalName(EXTERNAL NAME Expr('lib!g'))"
       " ExternalName(EXTERNAL NAME Expr('lib!h')))",
       "",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 28, offset 27"},
      {"ALTER FUNCTION f(INT) FENCED",
       "AlterFunction(ALTER FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(DataType(QName(INT)))) )"
       " Fenced(FENCED))",
       "",
       ""},
      {"ALTER PROCEDURE p NOT FENCED FENCED",
       "AlterProcedure(ALTER PROCEDURE QName(p) Fenced(NOT FENCED) Fenced(FENCED))",
       "",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 19, offset 18"},
      {"ALTER PROCEDURE p NEW SAVEPOINT LEVEL NO EXTERNAL ACTION",
       "AlterProcedure(ALTER PROCEDURE QName(p) SavepointLevel(NEW SAVEPOINT LEVEL) ExternalAction(NO"
       " EXTERNAL ACTION))",
       "/8.2.0//NEW SAVEPOINT LEVEL|/8.2.0//[NO] EXTERNAL ACTION",
       ""},
      {"ALTER METHOD m (INT) FOR t EXTERNAL NAME 'lib!m'",
       "AlterMethod(ALTER METHOD QName(m) ( ParamDeclList(ParamDeclItem(DataType(QName(INT)))) ) FOR"
       " QName(t) ExternalName(EXTERNAL NAME Expr('lib!m')))",
       "",
       ""},
      {"ALTER SPECIFIC METHOD m1 EXTERNAL NAME 'lib!m'",
       "AlterMethod(ALTER SPECIFIC METHOD QName(m1) ExternalName(EXTERNAL NAME Expr('lib!m')))",
       "",
       ""},
      {"ALTER SEQUENCE s RESTART WITH 5 RESTART",
       "AlterSequence(ALTER SEQUENCE QName(s) Sequence(Restart(RESTART WITH Expr(5)) Restart(RESTART)))",
       "/7.2.0//ALTER SEQUENCE",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 18, offset 17"},
      {"ALTER SEQUENCE s NO CACHE NOCACHE",
       "AlterSequence(ALTER SEQUENCE QName(s) Sequence(Cache(NO CACHE) Cache(NOCACHE)))",
       "/7.2.0//ALTER SEQUENCE",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 18, offset 17"},
      {"ALTER SEQUENCE s.q INCREMENT BY 2, NO CYCLE",
       "AlterSequence(ALTER SEQUENCE QName(s . q) Sequence(IncrementBy(INCREMENT BY Expr(2)) , Cycle(NO"
       " CYCLE)))",
       "/7.2.0//ALTER SEQUENCE|/0/7.1.0/Comma in ALTER SEQUENCE options",
       ""},
      {"ALTER SEQUENCE s MINVALUE -5 NO MAXVALUE CACHE 20 NOORDER",
       "AlterSequence(ALTER SEQUENCE QName(s) Sequence(Minvalue(MINVALUE Expr(- Expr(5))) Maxvalue(NO"
       " MAXVALUE) Cache(CACHE Expr(20)) Order(NOORDER)))",
       "/7.2.0//ALTER SEQUENCE",
       ""},
      {"ALTER TYPE t ALTER METHOD m THREADSAFE FENCED",
       "AlterType(ALTER TYPE QName(t) ALTER METHOD QName(m) Threadsafe(THREADSAFE) Fenced(FENCED))",
       "/8.1.0//ALTER METHOD",
       ""},
      {"ALTER TYPE t DROP ATTRIBUTE a RESTRICT DROP SPECIFIC METHOD m1",
       "AlterType(ALTER TYPE QName(t) DROP ATTRIBUTE QName(a) RESTRICT DROP SPECIFIC METHOD QName(m1))",
       "",
       ""},
      // ADD ATTRIBUTE and ADD method take the definitions of CREATE TYPE.
      {"ALTER TYPE t ADD ATTRIBUTE note CLOB(1M) LOGGED COMPACT DROP ATTRIBUTE city RESTRICT",
       "AlterType(ALTER TYPE QName(t) ADD ATTRIBUTE AttributeSpec(QName(note) DataType(QName(CLOB) ( Size(1 M) ))"
       " LobOption(LOGGED) LobOption(COMPACT)) DROP ATTRIBUTE QName(city) RESTRICT)",
       "", ""},
      {"ALTER TYPE t ADD METHOD full_text () RETURNS VARCHAR(300) LANGUAGE SQL CONTAINS SQL DETERMINISTIC",
       "AlterType(ALTER TYPE QName(t) ADD MethodSpec(METHOD QName(full_text) ParamDeclListEmpty(( ))"
       " Returns(RETURNS DataType(QName(VARCHAR) ( Size(300) ))) ExternalLanguage(LANGUAGE SQL)"
       " DataAccessLevel(CONTAINS SQL) Deterministic(DETERMINISTIC)))",
       "/7.2.0//[NOT] DETERMENISTIC", ""},
      {"ALTER TYPE t ADD OVERRIDING METHOD full_text () RETURNS VARCHAR(300) DROP METHOD m RESTRICT",
       "AlterType(ALTER TYPE QName(t) ADD MethodSpec(OVERRIDING METHOD QName(full_text) ParamDeclListEmpty(( ))"
       " Returns(RETURNS DataType(QName(VARCHAR) ( Size(300) )))) DROP METHOD QName(m) RESTRICT)",
       "/8.1.0//OVERRIDING option", ""},
      {"ALTER VIEW v ALTER COLUMN c ADD SCOPE t ENABLE QUERY OPTIMIZATION",
       "AlterView(ALTER VIEW QName(v) ALTER COLUMN QName(c) ADD ScopeOfRefClause(SCOPE QName(t))"
       " EnableQueryOptimization(ENABLE QUERY OPTIMIZATION))",
       "/9.1.0//{ENABLE|DISABLE} QUERY OPTIMIZATION",
       ""},
      {"ALTER XSROBJECT x ENABLE COMPOSITION",
       "AlterXsrobject(ALTER XSROBJECT QName(x) ENABLE COMPOSITION)",
       "/9.1.0//ALTER XSROBJECT|/9.1.0/9.1.2/COMPOSITION",
       ""},
      {"ALTER XSROBJECT x DISABLE DECOMPOSITION",
       "AlterXsrobject(ALTER XSROBJECT QName(x) DISABLE DECOMPOSITION)",
       "/9.1.0//ALTER XSROBJECT",
       ""},
  });
}

// A declared condition puts its name first, QName(c) CONDITION, whereas ALTER MODULE ADD puts the
// word CONDITION first. Both use ExceptionConditionDecl, so code that reads this node cannot rely
// on the name being its first child. FOR and its value may be left out, as d shows. Within the
// value the word SQLSTATE is optional too, and the state is an Expr inside ConditionValue either
// way: '01234' after the keyword, '01235' without it.
TEST_F(UdbFixture, ConditionDeclarations) {
  // The third declaration is the delicate one: sqlstate is its name, yet the same word opens the
  // value in the first. Position decides: between DECLARE and CONDITION it is a name, after FOR a
  // keyword. It brings no keyword-conflict message, unlike the parameter named date in the
  // procedure test. The three declarations and their ";" share one DeclSet inside a Stmt, and that
  // counts as content of the block: the row lacks the "Empty statement-list" notes that a bare
  // BEGIN END would add. The procedure has no parentheses, so its body follows the name directly.
  RunCases(*this, {
      {"CREATE PROCEDURE p BEGIN DECLARE c CONDITION FOR SQLSTATE '01234'; DECLARE d CONDITION; DECLARE"
       " sqlstate CONDITION FOR '01235'; END",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) StmtList(Stmt(Block(BEGIN"
       " StmtList(Stmt(DeclSet(DECLARE ExceptionConditionDecl(QName(c) CONDITION FOR"
       " ConditionValue(SQLSTATE Expr('01234'))) ; DECLARE ExceptionConditionDecl(QName(d) CONDITION) ;"
       " DECLARE ExceptionConditionDecl(QName(sqlstate) CONDITION FOR ConditionValue(Expr('01235')))"
       " ;))) END)))))",
       "",
       ""},
  });
}
}  // namespace
