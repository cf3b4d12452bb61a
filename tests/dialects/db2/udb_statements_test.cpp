// The DB2 LUW statement grammar: cursor declarations, dynamic SQL, EXPLAIN,
// the SET statements of special registers, paths, schemas and
// authorization, REFRESH TABLE and SET INTEGRITY, OPEN, FETCH, CLOSE,
// CONNECT, DISCONNECT, CALL with its argument lists, transactions and LOCK
// TABLE, with their notes and messages.
#include "udb_fixture.h"

namespace {

using zk7test::RunCases;
using zk7test::UdbFixture;

// Parses single statements with the DB2 LUW fixture and compares the tree, the release notes and
// the messages with literal strings. Most tests hand RunCases a table whose rows hold the SQL text
// and those three results in that order; the test of declaration chunks calls Parse itself,
// because its rows also choose the chunk type. A statement that is refused has "-" for its tree,
// while one that is merely complained about keeps its full tree beside the message. Many rows
// probe a word that is a keyword in one place and a name in another, where QName around it marks
// the name.
TEST_F(UdbFixture, CursorDeclarationsAndDynamicSql) {
  // Cursor declarations, EXECUTE IMMEDIATE, EXECUTE, PREPARE and EXPLAIN: keywords
  // taken as names, the notes on expressions in place of variables.
  RunCases(*this, {
      {"DECLARE c1 CURSOR WITH HOLD FOR SELECT * FROM t",
       "DeclSet(DECLARE CursorSpec(QName(c1) CURSOR CursorWithHold(WITH HOLD) FOR Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(*)))))) From(FROM TableRefList(TableRef(Expr(QName(t))))))))",
       "", ""},
      {"DECLARE c1 CURSOR WITH HOLD WITH RETURN TO CLIENT FOR s1",
       "DeclSet(DECLARE CursorSpec(QName(c1) CURSOR CursorWithHold(WITH HOLD) CursorWithReturn(WITH RETURN TO CLIENT) FOR QName(s1)))",
       "", ""},
      {"DECLARE c1 CURSOR WITHOUT RETURN FOR select",
       "DeclSet(DECLARE CursorSpec(QName(c1) CURSOR CursorWithReturn(WITHOUT RETURN) FOR QName(select)))",
       "", "3:The name of the identifier might conflict with a keyword"},
      {"EXECUTE IMMEDIATE :stmt",
       "ExecuteStmt(EXECUTE IMMEDIATE Expr(QName(HostVariable(: stmt))))",
       "", ""},
      {"EXECUTE IMMEDIATE 'DROP TABLE t'",
       "ExecuteStmt(EXECUTE IMMEDIATE Expr('DROP TABLE t'))",
       "/9.7.0//An expression as an EXECUTE IMMEDIATE source", ""},
      {"EXECUTE s1 INTO :a, :b USING :c",
       "ExecuteStmt(EXECUTE QName(s1) IntoListClause(INTO QName(HostVariable(: a)) , QName(HostVariable(: b))) ExecuteUsingClause(USING Expr(QName(HostVariable(: c)))))",
       "/8.1.0//INTO clause", ""},
      {"EXECUTE s1 USING 1 + 2",
       "ExecuteStmt(EXECUTE QName(s1) ExecuteUsingClause(USING Expr(Expr(1) + Expr(2))))",
       "/9.7.0//Expression in place of a variable", ""},
      {"EXECUTE s1 INTO DESCRIPTOR",
       "ExecuteStmt(EXECUTE QName(s1) IntoListClause(INTO QName(DESCRIPTOR)))",
       "/8.1.0//INTO clause", "3:The name of the identifier might conflict with a keyword"},
      {"EXECUTE s1 INTO DESCRIPTOR dd USING DESCRIPTOR ee",
       "ExecuteStmt(EXECUTE QName(s1) IntoListClause(INTO DESCRIPTOR QName(dd)) ExecuteUsingClause(USING DESCRIPTOR QName(ee)))",
       "/8.1.0//INTO clause", ""},
      {"PREPARE s1 OUTPUT INTO d1 INPUT INTO d2 FROM :txt",
       "PrepareStmt(PREPARE QName(s1) OUTPUT INTO QName(d1) INPUT INTO QName(d2) FROM Expr(QName(HostVariable(: txt))))",
       "/8.1.0//INPUT INTO|/8.1.0//OUTPUT", ""},
      {"PREPARE s1 FROM 'SELECT 1 FROM t'",
       "PrepareStmt(PREPARE QName(s1) FROM Expr('SELECT 1 FROM t'))",
       "/9.7.0//Expression in place of a variable", ""},
      {"EXPLAIN PLAN WITH REOPT ONCE FOR SELECT 1 FROM t",
       "Explain(EXPLAIN PLAN WITH REOPT ONCE FOR ExplainFor(Stmt(Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1))))) From(FROM TableRefList(TableRef(Expr(QName(t))))))))))",
       "/8.2.0//WITH REOPT ONCE", ""},
      {"EXPLAIN ALL FOR XQUERY 'x'",
       "Explain(EXPLAIN ALL FOR Xquery(XQUERY 'x'))",
       "/9.1.0//XQUERY 'explainable-xquery-statement'", ""},
      {"EXPLAIN PLAN SELECTION FOR SNAPSHOT SET QUERYNO = 1 SET QUERYTAG = 'q' FOR DELETE FROM t",
       "Explain(EXPLAIN PLAN SELECTION FOR SNAPSHOT SET QUERYNO = 1 SET QUERYTAG = 'q' FOR ExplainFor(Stmt(Delete(DELETE FROM TableRefList(TableRef(Expr(QName(t))))))))",
       "", ""},
  });
}

// Literals are checked by their spelling, not by their value: 05 is refused for QUERY OPTIMIZATION
// although 5 is in the list. The XMLPARSE string is compared without regard to case, so 'Strip
// WhiteSpace' passes, but its blanks count and the one with two of them is refused. Host variables
// go unchecked. What follows a keyword decides how it is read: RECOMMEND alone is a name with a
// conflict message, before PARTITIONINGS it is a keyword, and a TO with nothing after it becomes
// the name of the timeout value.
TEST_F(UdbFixture, SetSpecialRegisters) {
  // The SET statements of single registers: refused literal values keep the
  // statement and carry the message; deprecated spellings carry notes.
  RunCases(*this, {
      {"SET CURRENT QUERY OPTIMIZATION = 4",
       "Set(SET CURRENT QUERY OPTIMIZATION = 4)",
       "", "1:Expecting: 0, 1, 2, 3, 5, 7, 9"},
      {"SET CURRENT QUERY OPTIMIZATION = 05",
       "Set(SET CURRENT QUERY OPTIMIZATION = 05)",
       "", "1:Expecting: 0, 1, 2, 3, 5, 7, 9"},
      {"SET CURRENT QUERY OPTIMIZATION = :lvl",
       "Set(SET CURRENT QUERY OPTIMIZATION = QName(HostVariable(: lvl)))",
       "", ""},
      {"SET EVENT MONITOR em STATE 2",
       "Set(SET EVENT MONITOR QName(em) STATE 2)",
       "", "1:Expecting: 0, 1"},
      {"SET EVENT MONITOR em STATE :s",
       "Set(SET EVENT MONITOR QName(em) STATE QName(HostVariable(: s)))",
       "", ""},
      {"SET CURRENT IMPLICIT XMLPARSE OPTION = 'Strip WhiteSpace'",
       "Set(SET CURRENT IMPLICIT XMLPARSE OPTION = 'Strip WhiteSpace')",
       "/9.1.0//SET CURRENT IMPLICIT XMLPARSE OPTION", ""},
      {"SET CURRENT IMPLICIT XMLPARSE OPTION = 'strip  whitespace'",
       "Set(SET CURRENT IMPLICIT XMLPARSE OPTION = 'strip  whitespace')",
       "/9.1.0//SET CURRENT IMPLICIT XMLPARSE OPTION", "1:Expecting: 'PRESERVE WHITESPACE', 'STRIP WHITESPACE'"},
      // Only a string literal is checked; a variable is taken as it is.
      {"SET CURRENT IMPLICIT XMLPARSE OPTION = :opt",
       "Set(SET CURRENT IMPLICIT XMLPARSE OPTION = QName(HostVariable(: opt)))",
       "/9.1.0//SET CURRENT IMPLICIT XMLPARSE OPTION", ""},
      {"SET ISOLATION TO DIRTY READ",
       "Set(SET ISOLATION TO DIRTY READ)",
       "/8.1.2//SET ISOLATION|/0//Compatibility: 'DIRTY READ'|/0//Compatibility: 'TO' instead of assignment sign", ""},
      {"SET LOCK MODE TO NOT WAIT",
       "Set(SET LOCK MODE TO NOT WAIT)",
       "/8.2.0//SET LOCK TIMEOUT|/0//Compatibility with Informix: MODE|/0//Compatibility: 'TO' instead of assignment sign", ""},
      {"SET LOCK NO WAIT",
       "Set(SET LOCK NO WAIT)",
       "/8.2.0//SET LOCK TIMEOUT|/0//Compatibility with Informix: SET LOCK [NO] WAIT", ""},
      {"SET CURRENT LOCK TIMEOUT TO",
       "Set(SET CURRENT LOCK TIMEOUT QName(TO))",
       "/8.2.0//SET LOCK TIMEOUT", ""},
      {"SET CURRENT MAINTAINED TYPES = SYSTEM, USER",
       "Set(SET CURRENT MAINTAINED TYPES = SYSTEM , USER)",
       "/8.2.0//SET CURRENT MAINTAINED [TABLE] TYPES [FOR OPTIMIZATION]|/8.2.0//List of sources in assignment clause", ""},
      {"SET CURRENT MAINTAINED TABLE TYPES FOR OPTIMIZATION = SYSTEM",
       "Set(SET CURRENT MAINTAINED TABLE TYPES FOR OPTIMIZATION = SYSTEM)",
       "/8.1.0//SET CURRENT MAINTAINED TABLE TYPES FOR OPTIMIZATION", ""},
      {"SET CURRENT EXPLAIN MODE = RECOMMEND",
       "Set(SET CURRENT EXPLAIN MODE = QName(RECOMMEND))",
       "", "3:The name of the identifier might conflict with a keyword"},
      {"SET CURRENT EXPLAIN MODE RECOMMEND PARTITIONINGS",
       "Set(SET CURRENT EXPLAIN MODE RECOMMEND PARTITIONINGS)",
       "/8.2.0//RECOMMEND PARTITIONINGS", ""},
      {"SET CURRENT MDC ROLLOUT MODE DEFERRED",
       "Set(SET CURRENT MDC ROLLOUT MODE DEFERRED)",
       "/9.5.0//SET CURRENT MDC ROLLOUT MODE", ""},
      {"SET CURRENT DECFLOAT ROUNDING MODE = ROUND_HALF_UP",
       "Set(SET CURRENT DECFLOAT ROUNDING MODE = ROUND_HALF_UP)",
       "/9.5.0//SET CURRENT DECFLOAT ROUNDING MODE", ""},
      {"SET CURRENT FEDERATED ASYNCHRONY ANY",
       "Set(SET CURRENT FEDERATED ASYNCHRONY ANY)",
       "/9.1.0//SET CURRENT FEDERATED ASYNCHRONY", ""},
  });
}

// Path entries keep their keywords bare (SYSTEM PATH, USER, CURRENT_PATH) and wrap schema names in
// QName. CURRENT with a comma right after it cannot start CURRENT FUNCTION PATH, so it is taken as
// a name and draws the conflict message. A note is recorded for each occurrence: FUNCTION stands
// on both sides of the assignment, and its note appears twice. The refused PACKAGE PATH row
// expects a message whose list after "Expecting: " is empty, and the trailing blank there is part
// of the comparison.
TEST_F(UdbFixture, SetPathsSchemasAndAuthorization) {
  // SET PACKAGE PATH is a procedure statement only.
  RunCases(*this, {
      {"SET PATH = SYSTEM PATH, USER, CURRENT_PATH",
       "Set(SET PATH = SYSTEM PATH , USER , CURRENT_PATH)",
       "/8.1.0//CURRENT_PATH", ""},
      {"SET CURRENT FUNCTION PATH = CURRENT FUNCTION PATH, s1",
       "Set(SET CURRENT FUNCTION PATH = CURRENT FUNCTION PATH , QName(s1))",
       "/0/8.1.0/FUNCTION|/0/8.1.0/FUNCTION", ""},
      {"SET PATH = CURRENT, s1",
       "Set(SET PATH = QName(CURRENT) , QName(s1))",
       "", "3:The name of the identifier might conflict with a keyword"},
      {"SET SCHEMA = SESSION_USER",
       "Set(SET SCHEMA = SESSION_USER)",
       "/8.1.4//SESSION_USER", ""},
      {"SET SCHEMA = USER",
       "Set(SET SCHEMA = USER)",
       "", ""},
      {"SET SESSION AUTHORIZATION = :u ALLOW ADMINISTRATION",
       "Set(SET SESSION AUTHORIZATION = QName(HostVariable(: u)) ALLOW ADMINISTRATION)",
       "/8.1.4//SET SESSION authorization", ""},
      {"SET SERVER OPTION timeout TO '5' FOR SERVER srv",
       "Set(SET SERVER OPTION QName(timeout) TO '5' FOR SERVER QName(srv))",
       "", ""},
      {"SET CURRENT PACKAGE PATH = s1",
       "-",
       "", "1:Expecting: "},
      {"SET ROLE = r1",
       "Set(SET ROLE = QName(r1))",
       "/9.5.0//SET ROLE", ""},
      {"SET ENCRYPTION PASSWORD = 'pw'",
       "Set(SET ENCRYPTION PASSWORD = 'pw')",
       "/7.2.0//SET ENCRYPTION PASSWORD", ""},
  });
}

// A bar in the expected notes is not a safe place to count them, since the note texts hold bars
// too: "NO|READ ACCESS" is one note, and that row has two in all. In REFRESH TABLE the access
// clause hangs on its own table, while NOT INCREMENTAL hangs on the statement though it is written
// after mqt2. In SET INTEGRITY a comma starts the next table with options of its own. Notes need
// not follow the order of the text: in the last row NOT INCREMENTAL comes before the query
// optimisation note.
TEST_F(UdbFixture, RefreshAndSetIntegrity) {
  // [NOT] INCREMENTAL carries its note twice, as the clause and the statement
  // record it.
  RunCases(*this, {
      {"REFRESH TABLE mqt1 ALLOW READ ACCESS, mqt2 NOT INCREMENTAL",
       "RefreshTableStmt(REFRESH TABLE RefreshTableList(RefreshTableItem(QName(mqt1) RefreshOnlineOptions(ALLOW READ ACCESS)) , RefreshTableItem(QName(mqt2))) RefreshIncremental(NOT INCREMENTAL))",
       "/9.1.0//ALLOW {NO|READ|WRITE} ACCESS|/8.1.0//[NOT] INCREMENTAL|/8.1.0//[NOT] INCREMENTAL", ""},
      {"REFRESH TABLE t",
       "RefreshTableStmt(REFRESH TABLE RefreshTableList(RefreshTableItem(QName(t))))",
       "", ""},
      {"SET CONSTRAINTS FOR t OFF",
       "Set(SET CONSTRAINTS FOR QName(t) OFF)",
       "/0//Compatibility with previous versions of DB2: CONSTRAINTS", ""},
      {"SET INTEGRITY FOR t OFF NO ACCESS CASCADE DEFERRED",
       "Set(SET INTEGRITY FOR QName(t) OFF NO ACCESS CASCADE DEFERRED)",
       "/8.1.0//NO|READ ACCESS|/8.1.0//CASCADE IMMEDIATE|DEFERRED", ""},
      {"SET INTEGRITY FOR t1 ALL FULL ACCESS, t2 STAGING IMMEDIATE UNCHECKED",
       "Set(SET INTEGRITY FOR QName(t1) ALL FULL ACCESS , QName(t2) STAGING IMMEDIATE UNCHECKED)",
       "/8.1.0//FULL ACCESS|/8.1.0//STAGING", ""},
      {"SET INTEGRITY FOR t IMMEDIATE CHECKED FOR EXCEPTION IN t USE e1 INCREMENTAL",
       "Set(SET INTEGRITY FOR QName(t) IMMEDIATE CHECKED FOR EXCEPTION IN QName(t) USE QName(e1) INCREMENTAL)",
       "", ""},
      {"SET INTEGRITY FOR t OFF CASCADE IMMEDIATE TO SUMMARY TABLES",
       "Set(SET INTEGRITY FOR QName(t) OFF CASCADE IMMEDIATE TO SUMMARY TABLES)",
       "/8.1.0//CASCADE IMMEDIATE|DEFERRED|/0/8.1.0/SUMMARY", ""},
      {"SET INTEGRITY FOR t ALLOW QUERY OPTIMIZATION USING REFRESH DEFERRED TABLES IMMEDIATE CHECKED NOT INCREMENTAL PRUNE",
       "Set(SET INTEGRITY FOR QName(t) RefreshQueryOptimization(ALLOW QUERY OPTIMIZATION USING REFRESH DEFERRED TABLES) IMMEDIATE CHECKED NOT INCREMENTAL PRUNE)",
       "/8.1.0//NOT INCREMENTAL|/9.1.0//Query optimisation options|/8.1.0//PRUNE", ""},
  });
}

// DESCRIPTOR is a keyword when a name follows it and a name when a comma does, which the two USING
// rows set side by side. CALL keeps its arguments inside the QName of the procedure, even the
// empty list of p(), whereas OPEN puts its parameters next to the cursor name. The last row
// carries four notes: one for CALL itself, one for each of the two named arguments and one for
// DEFAULT. CONNECT takes its password as a name or as a string, and the string stays a bare
// literal in the tree.
TEST_F(UdbFixture, CursorsConnectionsAndCall) {
  RunCases(*this, {
      {"OPEN c1",
       "OpenStmt(OPEN QName(c1))",
       "", ""},
      {"OPEN c1 (1, 2)",
       "OpenStmt(OPEN QName(c1) ( ParamList(Param(Expr(1)) , Param(Expr(2))) ))",
       "/9.7.0//Parameters", ""},
      {"OPEN c USING DESCRIPTOR d",
       "OpenStmt(OPEN QName(c) Todo(USING DESCRIPTOR QName(d)))",
       "", ""},
      {"OPEN c USING descriptor, x",
       "OpenStmt(OPEN QName(c) Todo(USING QName(descriptor) , Expr(QName(x))))",
       "", "3:The name of the identifier might conflict with a keyword"},
      {"FETCH FROM c1",
       "FetchStmt(FETCH FROM QName(c1))",
       "", ""},
      {"CLOSE c WITH RELEASE",
       "CloseStmt(CLOSE QName(c) WITH RELEASE)",
       "", ""},
      {"CONNECT TO db USER u USING p NEW n CONFIRM n",
       "Connect(CONNECT TO QName(db) USER QName(u) USING QName(p) NEW QName(n) CONFIRM QName(n))",
       "", ""},
      {"CONNECT TO orderdb USER ordadm USING 'secret'",
       "Connect(CONNECT TO QName(orderdb) USER QName(ordadm) USING 'secret')",
       "", ""},
      {"CONNECT RESET",
       "Connect(CONNECT RESET)",
       "", ""},
      {"DISCONNECT ALL SQL",
       "Disconnect(DISCONNECT ALL SQL)",
       "", ""},
      {"RELEASE CURRENT",
       "Release(RELEASE CURRENT)",
       "", ""},
      {"CALL p",
       "Call(CALL QName(p))",
       "/8.1.0//Dynamically prepared CALL statement", ""},
      {"CALL p()",
       "Call(CALL QName(p ParamListEmpty(( ))))",
       "/8.1.0//Dynamically prepared CALL statement", ""},
      {"CALL :hv",
       "Call(CALL QName(HostVariable(: hv)))",
       "/8.1.0//Dynamically prepared CALL statement|/0/8.1.0/CALL host_variable", ""},
      {"CALL p (a => 1, b => DEFAULT)",
       "Call(CALL QName(p ( ParamList(Param(ParamName(a =>) Expr(1)) , Param(ParamName(b =>) Expr(QName(DEFAULT)))) )))",
       "/8.1.0//Dynamically prepared CALL statement|/9.7.0//Named parameter for procedures|/9.7.0//Named parameter for procedures|/9.7.0//Default value for a parameter", ""},
  });
}

// The savepoint name may be left out of ROLLBACK TO SAVEPOINT, and the TransactionSavepointName
// node is there all the same. SAVEPOINT accepts its two retain clauses in either order, but with
// the lock clause alone the statement is refused. The doubled blanks in the note on the order are
// part of the expected text. RELEASE has two results: with TO SAVEPOINT it becomes
// ReleaseSavepoint, whereas RELEASE CURRENT in the test above becomes Release.
TEST_F(UdbFixture, TransactionsAndLockTable) {
  // The retain clauses in the other order carry an undocumented note; the
  // cursor clause is required.
  RunCases(*this, {
      {"COMMIT",
       "Commit(COMMIT)",
       "", ""},
      {"COMMIT WORK",
       "Commit(COMMIT WORK)",
       "", ""},
      {"ROLLBACK TO SAVEPOINT",
       "Rollback(ROLLBACK TransactionSavepointName(TO SAVEPOINT))",
       "", ""},
      {"ROLLBACK WORK TO SAVEPOINT s",
       "Rollback(ROLLBACK WORK TransactionSavepointName(TO SAVEPOINT QName(s)))",
       "", ""},
      {"SAVEPOINT s ON ROLLBACK RETAIN LOCKS ON ROLLBACK RETAIN CURSORS",
       "Savepoint(SAVEPOINT QName(s) ON ROLLBACK RETAIN LOCKS ON ROLLBACK RETAIN CURSORS)",
       "0///Wrong order: 'ON  ROLLBACK  RETAIN  LOCKS' before  'ON  ROLLBACK  RETAIN  CURSORS'", ""},
      {"SAVEPOINT s UNIQUE ON ROLLBACK RETAIN CURSORS ON ROLLBACK RETAIN LOCKS",
       "Savepoint(SAVEPOINT QName(s) UNIQUE ON ROLLBACK RETAIN CURSORS ON ROLLBACK RETAIN LOCKS)",
       "", ""},
      {"SAVEPOINT s ON ROLLBACK RETAIN LOCKS",
       "-",
       "", "1:Expecting: "},
      {"RELEASE TO SAVEPOINT s",
       "ReleaseSavepoint(RELEASE TO SAVEPOINT QName(s))",
       "", ""},
      {"LOCK TABLE sch.t IN EXCLUSIVE MODE",
       "LockTable(LOCK TABLE LockTableItem(TableRefList(TableRef(Expr(QName(sch . t)))) IN LockMode(EXCLUSIVE) MODE))",
       "", ""},
  });
}

// A cursor name of OPEN, FETCH and CLOSE takes the characters of
// host-language names; after the name OPEN reads expressions again.
TEST_F(UdbFixture, CursorNameWords) {
  // The hyphen shows which reading is in force. In the first three rows c1-x is one QName; read as
  // an expression it would be c1 minus x. The last row checks that the special reading stops after
  // the name: a-b behind USING is a subtraction of two names. If it lasted longer, a-b would come
  // out as one name and the tree would lose its minus.
  RunCases(*this, {
      {"OPEN c1-x", "OpenStmt(OPEN QName(c1-x))", "", ""},
      {"FETCH FROM c1-x", "FetchStmt(FETCH FROM QName(c1-x))", "", ""},
      {"CLOSE c1-x WITH RELEASE", "CloseStmt(CLOSE QName(c1-x) WITH RELEASE)", "", ""},
      {"OPEN c1 USING a-b", "OpenStmt(OPEN QName(c1) Todo(USING Expr(Expr(QName(a)) - Expr(QName(b)))))", "", ""},
  });
}

// In a declaration chunk (type 77) DECLARE reads the cursor name as such a
// word too, until FOR or the TABLE of a temporary table; in any other chunk
// the name is an ordinary word.
TEST_F(UdbFixture, DeclareWordsInDeclarationChunks) {
  // The chunk type is an input of this test, and the four strings of a RunCases row have no place
  // for it, hence a row type of its own and the loop below.
  struct Row {
    const char* input;
    unsigned int chunk_type;
    const char* tree;
    const char* messages;
  };
  // The first row holds both readings in one statement: c-2 before FOR is a single name, a-b after
  // it is a subtraction. In the second the TABLE keyword ends the special reading, so session.t1
  // is split at its dot into "session . t1" as elsewhere. The third begins with the same words as
  // the first but comes in a chunk of type 1, where the hyphen is not part of a name and the
  // declaration is refused. The splitter test expects 77 for just these two kinds of DECLARE.
  const Row rows[] = {
      {"DECLARE c-2 CURSOR FOR SELECT a-b FROM s.t", 77,
       "DeclSet(DECLARE CursorSpec(QName(c-2) CURSOR FOR Expr(SelectClause(SELECT SelectListClause(SelectList("
       "SelectItem(Expr(Expr(QName(a)) - Expr(QName(b))))))) From(FROM TableRefList(TableRef(Expr(QName(s . t))))))))",
       ""},
      {"DECLARE GLOBAL TEMPORARY TABLE session.t1 (id INTEGER) ON COMMIT PRESERVE ROWS", 77,
       "DeclareTemporaryTable(DECLARE GLOBAL TEMPORARY TABLE QName(session . t1) ( RelationalProperties(ColumnSpec("
       "QName(id) DataType(QName(INTEGER)))) ) OnCommit(ON COMMIT PRESERVE ROWS))",
       ""},
      {"DECLARE c-2 CURSOR FOR SELECT 1 FROM t", 1, "-", "1:Invalid identifier: -|1:Expecting: "},
  };
  for (const Row& r : rows) {
    // The tree and messages read below belong to this call, so both checks have to come before the
    // next row is parsed.
    Parse(r.input, r.chunk_type);
    // EXPECT lets the remaining rows run after a mismatch, and the streamed input names the row
    // that failed, which the loop alone would not show.
    EXPECT_EQ(zk7test::Inner(Tree()), r.tree) << r.input;
    EXPECT_EQ(Messages(), r.messages) << r.input;
  }
}

// Argument lists of function calls: named arguments and DEFAULT carry their
// notes (for CALL see above).
TEST_F(UdbFixture, FunctionArguments) {
  // The FROM part is the same in both trees. Its closing brackets include those of the outer Expr
  // and Select, which the first part of each expected string leaves open; a change to either piece
  // must keep the two in balance.
  const std::string from = " From(FROM TableRefList(TableRef(Expr(QName(t)))))))";
  // The named-argument note of a function has its own text and release, 9.7.2, where CALL has
  // 9.7.0 for procedures; the note on DEFAULT is the same for both. DEFAULT appears in the tree as
  // a name inside Expr, so the note is what sets it apart from a column. The plain 2 beside it
  // adds no note.
  RunCases(*this, {
      {"SELECT f(x => 1) FROM t",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(f ( ParamList(Param("
       "ParamName(x =>) Expr(1))) )))))))" + from,
       "/9.7.2//Named parameter for functions", ""},
      {"SELECT f(DEFAULT, 2) FROM t",
       "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(f ( ParamList(Param("
       "Expr(QName(DEFAULT))) , Param(Expr(2))) )))))))" + from,
       "/9.7.0//Default value for a parameter", ""},
  });
}

}  // namespace
