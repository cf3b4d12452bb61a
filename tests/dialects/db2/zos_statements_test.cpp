// The DB2 for z/OS statement grammar: procedure statements and compound
// statements, embedded statements, DROP and transactions: trees, version
// notes and messages.
#include <string>

#include "zos_fixture.h"

namespace zk7test {
namespace {

// A row holds the SQL, the tree, the version notes and the messages; several notes or messages in
// one field are joined by "|". The tree is that of the statement without its Chunk, StmtList and
// Stmt wrappers. Words that differ may share a node: SYNONYM is dropped as DropAlias and PROGRAM
// as DropPackage, with the written word kept as a token inside.
TEST_F(ZosFixture, DropStatements) {
  // The length check allows eight characters: ABCDEFGH passes and the nine letters of ABCDEFGHI
  // give a message. A qualified name is exempt, so the twenty letters after "DB." bring none. The
  // symbol check is separate: \"AB\"\"C\" is short enough but contains a quote. In each case the
  // tree is still built in full, so a message does not mean that the parse was given up.
  RunCases(*this, {
      {"DROP TABLE s.t", "DropTable(DROP TABLE QName(s . t))", "", ""},
      {"DROP SYNONYM a", "DropAlias(DROP SYNONYM QName(a))", "", ""},
      {"DROP TABLESPACE db.ts", "DropTablespace(DROP TABLESPACE QName(db . ts))", "", ""},
      // An unqualified name is checked as CREATE and ALTER TABLESPACE check it.
      {"DROP TABLESPACE ABCDEFGHI", "DropTablespace(DROP TABLESPACE QName(ABCDEFGHI))", "",
       "1:Tablespace name is too long, it exeeds 8"},
      {"DROP TABLESPACE ABCDEFGH", "DropTablespace(DROP TABLESPACE QName(ABCDEFGH))", "", ""},
      {"DROP TABLESPACE \"AB\"\"C\"", "DropTablespace(DROP TABLESPACE QName(\"AB\"\"C\"))", "",
       "1:Tablespace name contains a wrong symbol"},
      {"DROP TABLESPACE DB.ABCDEFGHIJKLMNOPQRST",
       "DropTablespace(DROP TABLESPACE QName(DB . ABCDEFGHIJKLMNOPQRST))", "", ""},
      {"DROP SPECIFIC FUNCTION f RESTRICT", "DropFunction(DROP SPECIFIC FUNCTION QName(f) RESTRICT)", "", ""},
      {"DROP PACKAGE c.p VERSION v1", "DropPackage(DROP PACKAGE QName(c . p) VERSION v1)", "", ""},
      {"DROP PROGRAM c.p", "DropPackage(DROP PROGRAM QName(c . p))", "", ""},
      // DISTINCT and DATA are compatibility words, both noted as DISTINCT.
      {"DROP DATA TYPE t", "DropType(DROP DATA TYPE QName(t))", "/0/9.1.0/DISTINCT", ""},
      {"DROP DISTINCT TYPE s.t RESTRICT", "DropType(DROP DISTINCT TYPE QName(s . t) RESTRICT)", "/0/9.1.0/DISTINCT", ""},
      {"DROP TYPE t RESTRICT", "DropType(DROP TYPE QName(t) RESTRICT)", "", ""},
      {"DROP ROLE r", "DropRole(DROP ROLE QName(r))", "/9.1.0//DROP ROLE", ""},
      {"DROP MASK m", "DropMask(DROP MASK QName(m))", "/10.0.0//DROP MASK", ""},
      {"DROP PERMISSION p", "DropPermission(DROP PERMISSION QName(p))", "/10.0.0//DROP PERMISSION", ""},
      {"DROP TRUSTED CONTEXT c", "DropTrustedContext(DROP TRUSTED CONTEXT QName(c))", "/9.1.0//DROP TRUSTED CONTEXT",
       ""},
      {"DROP SEQUENCE s RESTRICT", "DropSequence(DROP SEQUENCE QName(s) RESTRICT)", "", ""},
  });
}

// The savepoint clause of ROLLBACK has a node of its own and keeps it when the name is left out,
// so code that reads the name has to allow for a TransactionSavepointName holding just TO
// SAVEPOINT.
TEST_F(ZosFixture, TransactionStatements) {
  // PART 3 of LOCK TABLE goes into the TableRef as TableRefPartition, not beside the list, while
  // the mode word is wrapped in LockMode between the bare IN and MODE. CALL p() differs from CALL
  // s.p: empty parentheses leave a ParamListEmpty inside the name's QName, and without parentheses
  // there is no such node. Rows whose statement has no Stmt around it spell out the whole tree
  // from Chunk down.
  RunCases(*this, {
      {"COMMIT WORK", "Commit(COMMIT WORK)", "", ""},
      {"ROLLBACK TO SAVEPOINT s1", "Rollback(ROLLBACK TransactionSavepointName(TO SAVEPOINT s1))", "", ""},
      {"ROLLBACK WORK TO SAVEPOINT", "Rollback(ROLLBACK WORK TransactionSavepointName(TO SAVEPOINT))", "", ""},
      // The two RETAIN clauses in either order.
      {"SAVEPOINT s1 UNIQUE ON ROLLBACK RETAIN LOCKS ON ROLLBACK RETAIN CURSORS",
       "Savepoint(SAVEPOINT s1 UNIQUE ON ROLLBACK RETAIN LOCKS ON ROLLBACK RETAIN CURSORS)", "", ""},
      {"SAVEPOINT s1 ON ROLLBACK RETAIN CURSORS", "Savepoint(SAVEPOINT s1 ON ROLLBACK RETAIN CURSORS)", "", ""},
      // RELEASE SAVEPOINT is not wrapped as a statement.
      {"RELEASE SAVEPOINT s1", "Chunk(StmtList(Todo(RELEASE SAVEPOINT s1)))", "", ""},
      {"RELEASE TO SAVEPOINT s1", "Chunk(StmtList(Todo(RELEASE TO SAVEPOINT s1)))", "", ""},
      {"LOCK TABLE t PART 3 IN SHARE MODE",
       "LockTable(LOCK TABLE LockTableItem(TableRefList(TableRef(Expr(QName(t)) TableRefPartition(PART Expr(3)))) IN "
       "LockMode(SHARE) MODE))",
       "", ""},
      {"LOCK TABLE s.t IN EXCLUSIVE MODE",
       "LockTable(LOCK TABLE LockTableItem(TableRefList(TableRef(Expr(QName(s . t)))) IN LockMode(EXCLUSIVE) MODE))", "",
       ""},
      // The argument list becomes part of the procedure name's node.
      {"CALL p()", "Call(CALL QName(p ParamListEmpty(( ))))", "", ""},
      {"CALL s.p USING DESCRIPTOR d", "Call(CALL QName(s . p) USING DESCRIPTOR d)", "", ""},
  });
}

TEST_F(ZosFixture, LockTableCategories) {
  // Turned on before the tree is printed, so that nodes with a category show it as "#number";
  // nodes without one, such as LockMode here, print as before.
  show_categories = true;
  Parse("LOCK TABLE t PARTITION 2 IN SHARE MODE");
  // Inner takes off the outer wrappers, which gives the same form that the rows of RunCases use.
  // The table name's Expr and the partition number's Expr differ in category, 203 against 212,
  // although both print as plain Expr when categories are off.
  EXPECT_EQ(Inner(Tree()),
            "LockTable(LOCK TABLE LockTableItem(TableRefList(TableRef(Expr#203(QName(t)) TableRefPartition(PARTITION "
            "Expr#212(2)))) IN LockMode(SHARE) MODE))");
}

// These statements mostly keep their words as a flat list of tokens under one node, so the
// expected tree is almost the input itself. What matters is which node is chosen and which words
// are accepted.
TEST_F(ZosFixture, EmbeddedStatements) {
  RunCases(*this, {
      {"CONNECT", "Connect(CONNECT)", "", ""},
      {"CONNECT RESET", "Connect(CONNECT RESET)", "", ""},
      {"CONNECT TO loc1 USER u USING pw", "Connect(CONNECT TO loc1 USER u USING pw)", "", ""},
      {"DISCONNECT ALL SQL", "Disconnect(DISCONNECT ALL SQL)", "", ""},
      {"RELEASE ALL PRIVATE", "Release(RELEASE ALL PRIVATE)", "", ""},
      {"RELEASE CURRENT", "Release(RELEASE CURRENT)", "", ""},
      // AT is accepted, with an error.
      {"DISCONNECT AT", "Disconnect(DISCONNECT AT)", "", "1:AT is a reserved word from 9.1"},
      {"RELEASE AT", "Release(RELEASE AT)", "", "1:AT is a reserved word from 9.1"},
      {"INCLUDE SQLCA", "Include(INCLUDE SQLCA)", "", ""},
      {"INCLUDE member1", "Include(INCLUDE member1)", "", ""},
      {"BEGIN DECLARE SECTION", "Todo(BEGIN DECLARE SECTION)", "", ""},
      {"END DECLARE SECTION", "Todo(END DECLARE SECTION)", "", ""},
      {"DESCRIBE CURSOR c1 INTO d", "Describe(DESCRIBE CURSOR c1 INTO d)", "/9.1.0//DESCRIBE CURSOR", ""},
      {"DESCRIBE OUTPUT s1 INTO d USING NAMES", "Describe(DESCRIBE OUTPUT s1 INTO d USING NAMES)", "", ""},
      {"DESCRIBE s1 INTO d", "Describe(DESCRIBE s1 INTO d)", "", ""},
      {"DESCRIBE INPUT s1 INTO d", "Describe(DESCRIBE INPUT s1 INTO d)", "", ""},
      {"DESCRIBE PROCEDURE p INTO d", "Describe(DESCRIBE PROCEDURE p INTO d)", "", ""},
      // Host-language names read as one word after DECLARE, OPEN, FETCH and CLOSE.
      {"DECLARE s1, my-stmt STATEMENT", "Todo(DECLARE s1 , my-stmt STATEMENT)", "", ""},
      {"OPEN my-cur USING DESCRIPTOR d", "OpenStmt(OPEN my-cur Todo(USING DESCRIPTOR d))", "", ""},
      {"FETCH SENSITIVE WITH CONTINUE CURRENT CONTINUE FROM my-cur FOR 10 ROWS USING DESCRIPTOR d",
       "FetchStmt(FETCH SENSITIVE WITH CONTINUE CURRENT CONTINUE FROM my-cur FOR 10 ROWS USING DESCRIPTOR d)",
       "/9.1.0//WITH CONTINUE|/9.1.0//CONTINUE", ""},
      {"FETCH ROWSET STARTING AT ABSOLUTE 5 c1", "FetchStmt(FETCH ROWSET STARTING AT ABSOLUTE 5 c1)", "", ""},
      {"FETCH NEXT ROWSET FROM c1", "FetchStmt(FETCH NEXT ROWSET FROM c1)", "", ""},
      {"CLOSE my-cur", "CloseStmt(CLOSE my-cur)", "", ""},
  });
}

// Wherever a descriptor stands, a host variable may name it.
TEST_F(ZosFixture, HostVariableDescriptors) {
  RunCases(*this, {
      {"DESCRIBE s1 INTO :d",
       "Describe(DESCRIBE s1 INTO QName(HostVariable(: d)))",
       "", ""},
      {"DESCRIBE OUTPUT s1 INTO :d USING NAMES",
       "Describe(DESCRIBE OUTPUT s1 INTO QName(HostVariable(: d)) USING NAMES)",
       "", ""},
      {"DESCRIBE CURSOR c1 INTO :d",
       "Describe(DESCRIBE CURSOR c1 INTO QName(HostVariable(: d)))",
       "/9.1.0//DESCRIBE CURSOR", ""},
      {"DESCRIBE INPUT s1 INTO :d",
       "Describe(DESCRIBE INPUT s1 INTO QName(HostVariable(: d)))",
       "", ""},
      {"DESCRIBE PROCEDURE p INTO :d",
       "Describe(DESCRIBE PROCEDURE p INTO QName(HostVariable(: d)))",
       "", ""},
      {"PREPARE s1 INTO :d FROM :txt",
       "PrepareStmt(PREPARE s1 INTO QName(HostVariable(: d)) FROM QName(HostVariable(: txt)))",
       "", ""},
      {"PREPARE s1 INTO :d USING LABELS FROM :txt",
       "PrepareStmt(PREPARE s1 INTO QName(HostVariable(: d)) USING LABELS FROM QName(HostVariable(: txt)))",
       "", ""},
      {"OPEN c1 USING DESCRIPTOR :d",
       "OpenStmt(OPEN c1 Todo(USING DESCRIPTOR QName(HostVariable(: d))))",
       "", ""},
      {"FETCH c1 INTO DESCRIPTOR :d",
       "FetchStmt(FETCH c1 INTO DESCRIPTOR QName(HostVariable(: d)))",
       "", ""},
      {"FETCH NEXT ROWSET FROM c1 FOR 10 ROWS USING DESCRIPTOR :d",
       "FetchStmt(FETCH NEXT ROWSET FROM c1 FOR 10 ROWS USING DESCRIPTOR QName(HostVariable(: d)))",
       "", ""},
      {"EXECUTE s1 USING DESCRIPTOR :d FOR 5 ROWS",
       "ExecuteStmt(EXECUTE s1 ExecuteUsingClause(USING DESCRIPTOR QName(HostVariable(: d)) FOR 5 ROWS))",
       "", ""},
      {"CALL p USING DESCRIPTOR :d",
       "Call(CALL QName(p) USING DESCRIPTOR QName(HostVariable(: d)))",
       "", ""},
      {"CALL :pn USING DESCRIPTOR :d",
       "Call(CALL QName(HostVariable(: pn)) USING DESCRIPTOR QName(HostVariable(: d)))",
       "", ""},
  });
}

// The target may be introduced by GOTO or by the two words GO TO, and the tree keeps the spelling
// that was used. The colon before the target is kept as a token too, so "goto : err1" and "GOTO
// err1" give different trees for the same action.
TEST_F(ZosFixture, WheneverActions) {
  // Because the lexer turns the word before ":" into a label token, the grammar accepts any word
  // there and compares it afterwards. GOTX and TX show the failing side: the message names the
  // word that was expected, and the statement still keeps its tree. The comparison ignores letter
  // case, since goto passes without a message.
  RunCases(*this, {
      {"WHENEVER NOT FOUND CONTINUE", "WheneverStmt(WHENEVER NOT FOUND CONTINUE)", "", ""},
      {"WHENEVER SQLERROR GOTO err1", "WheneverStmt(WHENEVER SQLERROR GOTO err1)", "", ""},
      {"WHENEVER SQLERROR GO TO err1", "WheneverStmt(WHENEVER SQLERROR GO TO err1)", "", ""},
      // A word directly before ":" is a label token: checked, then read as the keyword.
      {"WHENEVER SQLERROR goto: err1", "WheneverStmt(WHENEVER SQLERROR goto : err1)", "", ""},
      {"WHENEVER SQLERROR GOTX: err1", "WheneverStmt(WHENEVER SQLERROR GOTX : err1)", "", "1:Expecting: GOTO"},
      {"WHENEVER SQLWARNING GO TO: err1", "WheneverStmt(WHENEVER SQLWARNING GO TO : err1)", "", ""},
      {"WHENEVER SQLWARNING GO TX: err1", "WheneverStmt(WHENEVER SQLWARNING GO TX : err1)", "", "1:Expecting: TO"},
  });
  // Parsed again on its own, because the last row above ends with TX and holds no GOTX to ask
  // about.
  Parse("WHENEVER SQLERROR GOTX: err1");
  // The token's kind becomes GOTO even though the spelling was rejected, so later code that goes
  // by kinds sees a normal statement.
  EXPECT_EQ(KindOf("GOTX"), "GOTO");
  // The second word of GO TO takes the same path, here with a correct lower-case spelling: the
  // kind must not depend on the letter case.
  Parse("WHENEVER SQLERROR GO to: err1");
  EXPECT_EQ(KindOf("to"), "TO");
}

// Inside a block the label is a node of its own in front of the statement, while the label after
// END LOOP is an EndLabel within the loop. Semicolons are tokens of the list that holds the
// statement or declaration they end, so a change in how lists are built shows up as a moved ";".
TEST_F(ZosFixture, CompoundStatements) {
  // Neighbouring declarations are gathered in one DeclSet together with their semicolons: the
  // second row has three DECLAREs in a single DeclSet, and GOTO follows as a separate Stmt.
  // SQLSTATE and SQLCODE are wrapped in a QName where v1 and v2 stay bare tokens. In the handler
  // each of the three conditions gets its own ConditionValue, and the action, RESIGNAL, is a full
  // Stmt within the declaration. A condition name in a handler or SIGNAL is an Expr, while an
  // SQLSTATE string stays a token.
  RunCases(*this, {
      {"BEGIN L1: LOOP LEAVE L1; END LOOP L1; END",
       "Block(BEGIN StmtList(Label(L1 :) Stmt(LoopStmt(LOOP StmtList(Stmt(LeaveStmt(LEAVE L1)) ;) END LOOP "
       "EndLabel(L1))) ;) END)",
       "", ""},
      {"BEGIN NOT ATOMIC DECLARE v1, v2 RESULT_SET_LOCATOR VARYING; DECLARE SQLSTATE CHAR(5) DEFAULT '00000'; "
       "DECLARE SQLCODE INT DEFAULT -1; GOTO x; END",
       "Block(BEGIN NOT ATOMIC StmtList(Stmt(DeclSet(DECLARE VariableDecl(v1 , v2 "
       "DataType(QName(Identifier(RESULT_SET_LOCATOR VARYING)))) ; DECLARE VariableDecl(QName(SQLSTATE) "
       "DataType(QName(CHAR) ( Size(5) )) Default(DEFAULT '00000')) ; DECLARE VariableDecl(QName(SQLCODE) "
       "DataType(QName(INT)) Default(DEFAULT Expr(- 1))) ;)) Stmt(GotoStmt(GOTO x)) ;) END)",
       "", ""},
      {"BEGIN DECLARE c1 CONDITION FOR SQLSTATE VALUE '02000'; "
       "DECLARE EXIT HANDLER FOR SQLEXCEPTION, NOT FOUND, c1 RESIGNAL; END",
       "Block(BEGIN StmtList(Stmt(DeclSet(DECLARE ExceptionConditionDecl(c1 CONDITION FOR ConditionValue(SQLSTATE "
       "VALUE '02000')) ; DECLARE ExceptionHandlerDecl(EXIT HANDLER FOR ConditionValue(SQLEXCEPTION) , "
       "ConditionValue(NOT FOUND) , ConditionValue(Expr(c1)) Stmt(ResignalStmt(RESIGNAL))) ;))) END)",
       "", ""},
      {"BEGIN SIGNAL SQLSTATE '70001'; SIGNAL c1; SIGNAL SQLSTATE VALUE s1; RESIGNAL SQLSTATE '70002'; RETURN; "
       "ITERATE L1; END",
       "Block(BEGIN StmtList(Stmt(SignalStmt(SIGNAL SqlState(SQLSTATE '70001'))) ; Stmt(SignalStmt(SIGNAL "
       "SqlState(Expr(c1)))) ; Stmt(SignalStmt(SIGNAL SqlState(SQLSTATE VALUE Expr(s1)))) ; "
       "Stmt(ResignalStmt(RESIGNAL SQLSTATE '70002')) ; Stmt(ReturnStmt(RETURN)) ; Stmt(IterateStmt(ITERATE L1)) ;) "
       "END)",
       "", ""},
      // Procedure-body OPEN, FETCH and CLOSE; GET DIAGNOSTICS is not wrapped.
      {"BEGIN GET DIAGNOSTICS v = RETURN_STATUS; OPEN c1; FETCH c1 INTO v1, v2; CLOSE c1; COMMIT; END",
       "Block(BEGIN StmtList(Todo(GET DIAGNOSTICS v = RETURN_STATUS) ; Stmt(OpenStmt(OPEN c1)) ; "
       "Stmt(FetchStmt(FETCH c1 INTO v1 , v2)) ; Stmt(CloseStmt(CLOSE c1)) ; Stmt(Commit(COMMIT)) ;) END)",
       "/0/9.1.0/RETURN_STATUS", ""},
  });
}

// An item name goes one of three ways: a word the grammar knows, such as ROW_COUNT, stays a bare
// token; an unknown word with the DB2_ prefix becomes a QName; any other word is reported and
// stays bare.
TEST_F(ZosFixture, GetDiagnosticsItems) {
  // The lower-case db2_number_rows passes the prefix test, FOO does not. DB2_SQL_NESTING_LEVEL has
  // the prefix but is a known word, so it stays a token and brings both a version note and a
  // message starting with "2:", where the one for FOO starts with "1:". In the fourth row the two
  // kinds of item stand in one list, and the note belongs to EXCEPTION, not to the items.
  RunCases(*this, {
      // An item name beginning with DB2_ in any letter case becomes a name.
      {"BEGIN GET DIAGNOSTICS v = ROW_COUNT, w = db2_number_rows; END",
       "Block(BEGIN StmtList(Todo(GET DIAGNOSTICS v = ROW_COUNT , w = QName(db2_number_rows)) ;) END)", "", ""},
      {"BEGIN GET DIAGNOSTICS v = FOO; END", "Block(BEGIN StmtList(Todo(GET DIAGNOSTICS v = FOO) ;) END)", "",
       "1:Item name must begin with 'DB2_'"},
      {"BEGIN GET DIAGNOSTICS v = DB2_SQL_NESTING_LEVEL; END",
       "Block(BEGIN StmtList(Todo(GET DIAGNOSTICS v = DB2_SQL_NESTING_LEVEL) ;) END)", "/10.0.0//DB2_SQL_NESTING_LEVEL",
       "2:DB2_SQL_NESTING_LEVEL is not supported by some DB2 servers"},
      {"BEGIN GET DIAGNOSTICS EXCEPTION 1 v = MESSAGE_TEXT, w = DB2_REASON_CODE; END",
       "Block(BEGIN StmtList(Todo(GET DIAGNOSTICS EXCEPTION 1 v = MESSAGE_TEXT , w = QName(DB2_REASON_CODE)) ;) END)",
       "/0/9.1.0/EXCEPTION", ""},
      {"BEGIN GET DIAGNOSTICS v = ALL STATEMENT, CONDITION 2; END",
       "Block(BEGIN StmtList(Todo(GET DIAGNOSTICS v = ALL STATEMENT , CONDITION 2) ;) END)", "", ""},
  });
}

// DROP FUNCTION and DROP PROCEDURE serve as carriers here, because their parameter lists accept a
// type in each position and need nothing else around it.
TEST_F(ZosFixture, BuiltInDataTypes) {
  // A type name of several words is folded into one Identifier inside the QName, as with CHAR
  // VARYING and DOUBLE PRECISION, so that the name remains a single child like any other. The
  // length goes into Size, while empty parentheses after DECIMAL give no Size. CCSID, FOR BIT DATA
  // and the time zone belong to the DataType, but AS LOCATOR follows after it. Notes depend on the
  // type: BIGINT and DECFLOAT have one, INTEGER and CHAR have none, and TIMESTAMP has two in the
  // form with size and time zone.
  RunCases(*this, {
      {"DROP FUNCTION f(INTEGER, SYSIBM.BIGINT, DECIMAL(), VARCHAR(10) CCSID UNICODE, CLOB(1 M) AS LOCATOR, s.udt)",
       "DropFunction(DROP FUNCTION QName(f) ( DataType(QName(INTEGER)) , DataType(QName(SYSIBM . BIGINT)) , "
       "DataType(QName(DECIMAL) ( )) , DataType(QName(VARCHAR) ( Size(10) ) CCSID UNICODE) , "
       "DataType(QName(CLOB) ( Size(1 M) )) AS LOCATOR , DataType(QName(s . udt)) ))",
       "/9.1.0//BIGINT", ""},
      // Size and time zone of TIMESTAMP are noted apart; TIMESTAMP alone has no note.
      {"DROP FUNCTION f(TIMESTAMP(12) WITH TIME ZONE, TIMESTAMP)",
       "DropFunction(DROP FUNCTION QName(f) ( DataType(QName(TIMESTAMP) ( Size(12) ) WITH TIME ZONE) , "
       "DataType(QName(TIMESTAMP)) ))",
       "/10.0.0//Size modifier for TIMESTAMP|/10.0.0//{WITH|WITHOUT} TIME ZONE", ""},
      {"DROP FUNCTION f(CHAR VARYING (5) FOR BIT DATA, BINARY VARYING(3), DOUBLE PRECISION, BINARY, DECFLOAT(16))",
       "DropFunction(DROP FUNCTION QName(f) ( DataType(QName(Identifier(CHAR VARYING)) ( Size(5) ) FOR BIT DATA) , "
       "DataType(QName(Identifier(BINARY VARYING)) ( Size(3) )) , DataType(QName(Identifier(DOUBLE PRECISION))) , "
       "DataType(QName(BINARY)) , DataType(QName(DECFLOAT) ( Size(16) )) ))",
       "/9.1.0//BINARY VARYING|/9.1.0//BINARY|/9.1.0//DECFLOAT", ""},
      {"DROP PROCEDURE p(XML(XMLSCHEMA ID SYSXSR.s1 ELEMENT e, URI 'u' LOCATION 'l', NO NAMESPACE), BLOB(2K))",
       "DropProcedure(DROP PROCEDURE QName(p) ( DataType(QName(XML ( XMLSCHEMA ID QName(SYSXSR . s1) ELEMENT e , "
       "URI 'u' LOCATION 'l' , NO NAMESPACE ))) , DataType(QName(BLOB) ( Size(2 K) )) ))",
       "/10.0.0//XMLSCHEMA type modifier", ""},
  });
}

// The printed tree shows names but not token kinds, so the kinds are asked for separately.
TEST_F(ZosFixture, DataTypeWordKinds) {
  // One parse holds all the words examined below, each in a different role: a qualifier, a type
  // after a qualifier, single-word types and the middle word of a three-word type.
  Parse("DROP FUNCTION f(SYSIBM.BIGINT, XML, ROWID, BINARY LARGE OBJECT)");
  EXPECT_EQ(KindOf("SYSIBM"), "KeywordIdentifier");
  EXPECT_EQ(KindOf("BIGINT"), "KeywordIdentifier");
  // XML and ROWID end up with the plain identifier kind, unlike BIGINT above, so code that tells
  // built-in types by kind cannot treat them all alike.
  EXPECT_EQ(KindOf("XML"), "Identifier_");
  EXPECT_EQ(KindOf("ROWID"), "Identifier_");
  EXPECT_EQ(KindOf("LARGE"), "KeywordIdentifier");
}

// The clauses between the cursor name and FOR have a node each, which lets a reader find WITH HOLD
// or WITH RETURN without scanning tokens. What follows FOR is either a bare statement name, S1, or
// a complete Stmt.
TEST_F(ZosFixture, CursorDeclarations) {
  // Reading a name with hyphens as one word must stop at CURSOR. If that mode went on into the
  // query, T.A or A=1 could be swallowed as a single name instead of giving QName(T . A) and a
  // comparison. TO CLIENT draws both a note and a message, TO CALLER neither. In the last row the
  // semicolon after the declaration is inside DeclSet, and OPEN starts a new Stmt.
  RunCases(*this, {
      {"DECLARE C1 CURSOR FOR S1", "DeclSet(DECLARE CursorSpec(C1 CURSOR FOR S1))", "", ""},
      // A host-language cursor name reads as one word.
      {"DECLARE my-cur SENSITIVE STATIC SCROLL CURSOR WITH HOLD WITH RETURN TO CLIENT WITH ROWSET POSITIONING FOR S1",
       "DeclSet(DECLARE CursorSpec(my-cur CursorScroll(SENSITIVE STATIC SCROLL) CURSOR CursorWithHold(WITH HOLD) "
       "CursorWithReturn(WITH RETURN TO CLIENT) RowsetPositioning(WITH ROWSET POSITIONING) FOR S1))",
       "/10.0.0//TO CLIENT", "2:CLIENT is not supported by some DB2 servers"},
      // The host-language name ends at CURSOR: T.A and A=1 are read as a query's tokens.
      {"DECLARE C1 CURSOR FOR SELECT T.A FROM T WHERE A=1",
       "DeclSet(DECLARE CursorSpec(C1 CURSOR FOR Stmt(Select(Expr(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr(QName(T . A)))))) From(FROM TableRefList(TableRef(Expr(QName(T))))) "
       "Where(WHERE Expr(Expr(QName(A)) = Expr(1))))))))",
       "", ""},
      {"DECLARE C1 CURSOR WITH RETURN TO CALLER FOR S1",
       "DeclSet(DECLARE CursorSpec(C1 CURSOR CursorWithReturn(WITH RETURN TO CALLER) FOR S1))", "", ""},
      // In a procedure body the declaration joins the body's declarations.
      {"BEGIN DECLARE C1 CURSOR WITH RETURN FOR S1; OPEN C1; END",
       "Block(BEGIN StmtList(Stmt(DeclSet(DECLARE CursorSpec(C1 CURSOR CursorWithReturn(WITH RETURN) FOR S1) ;)) "
       "Stmt(OpenStmt(OPEN C1)) ;) END)",
       "", ""},
  });
}

// Several of these are noted as a whole statement, so the note appears for the shortest form too:
// TRUNCATE t has the same one as the version with all its options.
TEST_F(ZosFixture, DynamicStatements) {
  // TABLE is optional after TRUNCATE and is missing from the tree when it is not written. The
  // options of TRUNCATE stay flat tokens in the order given. REFRESH TABLE wraps its single table
  // in a list and an item, and its QUERYNO is a QueryNo node, unlike the bare QUERYNO 7 of a
  // query.
  RunCases(*this, {
      {"EXECUTE S1 USING DESCRIPTOR d FOR 5 ROWS",
       "ExecuteStmt(EXECUTE S1 ExecuteUsingClause(USING DESCRIPTOR d FOR 5 ROWS))", "", ""},
      {"EXCHANGE DATA BETWEEN TABLE t1 AND t2", "Todo(EXCHANGE DATA BETWEEN TABLE QName(t1) AND QName(t2))",
       "/9.1.0//EXCHANGE statement", ""},
      {"TRUNCATE TABLE t REUSE STORAGE RESTRICT WHEN DELETE TRIGGERS IMMEDIATE",
       "TruncateTable(TRUNCATE TABLE QName(t) REUSE STORAGE RESTRICT WHEN DELETE TRIGGERS IMMEDIATE)",
       "/9.1.0//TRUNCATE statement", ""},
      {"TRUNCATE t", "TruncateTable(TRUNCATE QName(t))", "/9.1.0//TRUNCATE statement", ""},
      {"REFRESH TABLE s.m QUERYNO 4",
       "RefreshTableStmt(REFRESH TABLE RefreshTableList(RefreshTableItem(QName(s . m))) QueryNo(QUERYNO 4))", "", ""},
      {"PREPARE s1 INTO d USING BOTH FROM 'SELECT 1'", "PrepareStmt(PREPARE s1 INTO d USING BOTH FROM 'SELECT 1')", "",
       ""},
  });
}

// The object kind stays a bare token, and the name after it is a QName except in the column form,
// where no kind is written and each column is a plain token with its own IS text.
TEST_F(ZosFixture, CommentOn) {
  // The note on types works the opposite way from DROP: here leaving DISTINCT out is noted and
  // writing it is not. VERSION brings different notes by object: 10.0.0 for a function with
  // VERSION v2, 9.1.0 for ACTIVE VERSION of a procedure, and none for a package, whose version
  // also has a RoutineVersion node of its own.
  RunCases(*this, {
      {"COMMENT ON TYPE t IS 'x'", "CommentOn(COMMENT ON TYPE QName(t) IS 'x')", "/9.1.0//Optional DISTINCT", ""},
      {"COMMENT ON DISTINCT TYPE t IS 'x'", "CommentOn(COMMENT ON DISTINCT TYPE QName(t) IS 'x')", "", ""},
      {"COMMENT ON FUNCTION f(INT) VERSION v2 IS 'x'",
       "CommentOn(COMMENT ON FUNCTION QName(f) ( DataType(QName(INT)) ) VERSION v2 IS 'x')", "/10.0.0//VERSION", ""},
      // No version part, no VERSION note.
      {"COMMENT ON FUNCTION f IS 'x'", "CommentOn(COMMENT ON FUNCTION QName(f) IS 'x')", "", ""},
      {"COMMENT ON PROCEDURE p ACTIVE VERSION IS 'x'", "CommentOn(COMMENT ON PROCEDURE QName(p) ACTIVE VERSION IS 'x')",
       "/9.1.0//VERSION", ""},
      {"COMMENT ON PACKAGE c.p VERSION 'v1' IS 'x'",
       "CommentOn(COMMENT ON PACKAGE QName(c . p) RoutineVersion(VERSION 'v1') IS 'x')", "", ""},
      {"COMMENT ON ROLE r IS 'x'", "CommentOn(COMMENT ON ROLE QName(r) IS 'x')", "/9.1.0//ROLE", ""},
      {"COMMENT ON TRUSTED CONTEXT c IS 'x'", "CommentOn(COMMENT ON TRUSTED CONTEXT QName(c) IS 'x')",
       "/9.1.0//TRUSTED CONTEXT", ""},
      {"COMMENT ON t (a IS 'x', b IS 'y')", "CommentOn(COMMENT ON QName(t) ( a IS 'x' , b IS 'y' ))", "", ""},
  });
}

// Whether a column is complete is judged over all its parts, not by whether something follows the
// name: C1 NOT NULL has a constraint and is still reported. GENERATED ... AS ROW CHANGE TIMESTAMP
// is enough without a data type.
TEST_F(ZosFixture, CreateTableColumns) {
  // Leaving out ALWAYS in GENERATED AS IDENTITY is noted, and so is the NO CYCLE inside the
  // parentheses, giving two notes in the order of the text. The comma between START WITH and
  // INCREMENT BY is optional as a separator: NO CYCLE follows without one. A default may be a
  // special register, a word pair such as CURRENT SQLID folded into one Identifier, or a call such
  // as F(1), which is read like any function call with a ParamList.
  RunCases(*this, {
      // A column needs a data type or a GENERATED clause; NOT NULL is neither.
      {"CREATE TABLE T (C1)", "CreateTable(CREATE TABLE QName(T) ( RelationalProperties(ColumnSpec(C1)) ))", "",
       "1:Data type or as-row-change-timestamp-clause is not specified "},
      {"CREATE TABLE T (C1 NOT NULL)",
       "CreateTable(CREATE TABLE QName(T) ( RelationalProperties(ColumnSpec(C1 Constraint(NOT NULL))) ))", "",
       "1:Data type or as-row-change-timestamp-clause is not specified "},
      {"CREATE TABLE T (C1 GENERATED ALWAYS FOR EACH ROW ON UPDATE AS ROW CHANGE TIMESTAMP)",
       "CreateTable(CREATE TABLE QName(T) ( RelationalProperties(ColumnSpec(C1 Identity(GENERATED ALWAYS FOR EACH ROW "
       "ON UPDATE AS ROW CHANGE TIMESTAMP))) ))",
       "/9.1.0//FOR EACH ROW ON UPDATE AS ROW CHANGE TIMESTAMP", ""},
      {"CREATE TABLE T (C1 INTEGER GENERATED AS IDENTITY (START WITH 1, INCREMENT BY 1 NO CYCLE))",
       "CreateTable(CREATE TABLE QName(T) ( RelationalProperties(ColumnSpec(C1 DataType(QName(INTEGER)) "
       "Identity(GENERATED AS IDENTITY ( Sequence(StartWith(START WITH Expr(1)) , IncrementBy(INCREMENT BY "
       "Expr(1)) Cycle(NO CYCLE)) )))) ))",
       "/10.0.0//Optional ALWAYS keyword|/8.1.0//[NO] CYCLE", ""},
      {"CREATE TABLE T (C1 INT GENERATED BY DEFAULT AS ROW BEGIN)",
       "CreateTable(CREATE TABLE QName(T) ( RelationalProperties(ColumnSpec(C1 DataType(QName(INT)) "
       "Identity(GENERATED BY DEFAULT AS ROW BEGIN))) ))",
       "/10.0.0//AS ROW {BEGIN|END}", ""},
      {"CREATE TABLE T (C3 CHAR(8) WITH DEFAULT SESSION_USER, C4 VARCHAR(10) DEFAULT CURRENT SQLID, "
       "C7 DATE DEFAULT F(1) IMPLICITLY HIDDEN)",
       "CreateTable(CREATE TABLE QName(T) ( RelationalProperties(ColumnSpec(C3 DataType(QName(CHAR) ( Size(8) )) "
       "Default(WITH DEFAULT Expr(QName(SESSION_USER)))) , ColumnSpec(C4 DataType(QName(VARCHAR) ( Size(10) )) "
       "Default(DEFAULT Expr(QName(Identifier(CURRENT SQLID))))) , ColumnSpec(C7 DataType(QName(DATE)) "
       "Default(DEFAULT Expr(QName(F ( ParamList(Param(Expr(1))) )))) IMPLICITLY HIDDEN)) ))",
       "/9.1.0//SESSION_USER|/9.1.0//IMPLICITLY HIDDEN", ""},
  });
  // This reads the tokens of the last row above, the one with the three columns, so a row added
  // after it would need to contain SESSION_USER and SQLID as well.
  EXPECT_EQ(KindOf("SESSION_USER"), "Identifier_");
  // SQLID is the second half of the folded CURRENT SQLID and keeps the keyword kind, while the
  // single word SESSION_USER is turned into a plain identifier.
  EXPECT_EQ(KindOf("SQLID"), "KeywordIdentifier");
}

// All constraints print as the same Constraint node, so the category is what separates NOT NULL,
// UNIQUE, PRIMARY KEY and REFERENCES for later code.
TEST_F(ZosFixture, CreateTableConstraintCategories) {
  show_categories = true;
  // The same kind of constraint is written both on a column (C5) and at table level (F1), to see
  // that the place does not change the category. C1 has two constraints in a row, one without a
  // name and one named K1.
  Parse("CREATE TABLE T (C1 INT NOT NULL CONSTRAINT K1 PRIMARY KEY, C5 INT REFERENCES P (A) ON DELETE CASCADE, "
        "C6 INT UNIQUE, CONSTRAINT F1 FOREIGN KEY (C6) REFERENCES P ON DELETE SET NULL)");
  // Both foreign keys print 39. NOT NULL prints 2147483683, which is 35 plus 2 to the power of 31,
  // so it needs an unsigned 32-bit value or a wider one: in a signed 32-bit integer it would turn
  // negative. A number has meaning only together with its node: 36 is UNIQUE on a Constraint but
  // SET NULL on a ReferencesAction.
  EXPECT_EQ(Inner(Tree()),
            "CreateTable(CREATE TABLE QName(T) ( RelationalProperties(ColumnSpec(C1 DataType(QName(INT)) "
            "Constraint#2147483683(NOT NULL) Constraint#37(CONSTRAINT K1 PRIMARY KEY)) , ColumnSpec(C5 "
            "DataType(QName(INT)) Constraint#39(References(REFERENCES QName(P) ( A ) ReferencesAction#35(ON DELETE "
            "CASCADE)))) , ColumnSpec(C6 DataType(QName(INT)) Constraint#36(UNIQUE)) , Constraint#39(CONSTRAINT F1 "
            "FOREIGN KEY ( C6 ) References(REFERENCES QName(P) ReferencesAction#36(ON DELETE SET NULL)))) ))");
  EXPECT_EQ(Messages(), "");
}

TEST_F(ZosFixture, CreateTableOptions) {
  // The duplicate message points to the first occurrence, not the second. In \"CREATE TABLE T (A
  // INT) IN\" the word IN starts at column 24 counted from 1, which is offset 23 counted from 0.
  // VOLATILE and NOT VOLATILE share one slot, so the contradiction is reported with the same
  // words. A name after IN goes through the table-space check: DB1.TS1 is qualified and passes,
  // the nine letters of ABCDEFGHI do not.
  RunCases(*this, {
      {"CREATE TABLE T LIKE S.U INCLUDING IDENTITY COLUMN ATTRIBUTES",
       "CreateTable(CREATE TABLE QName(T) CreateLike(LIKE QName(S . U) Todo(INCLUDING IDENTITY COLUMN ATTRIBUTES)))", "",
       ""},
      {"CREATE TABLE T (A INT, PRIMARY KEY (A)) APPEND YES PARTITION BY SIZE EVERY 4 G",
       "CreateTable(CREATE TABLE QName(T) ( RelationalProperties(ColumnSpec(A DataType(QName(INT))) , "
       "Constraint(PRIMARY KEY ( A ))) ) Todo(APPEND YES PARTITION BY SIZE EVERY 4 G))",
       "/9.1.0//APPEND {NO|YES}|/9.1.0//PARTITION BY SIZE [EVERY n G]", ""},
      // IN table space and IN DATABASE are one option.
      {"CREATE TABLE T (A INT) IN DB1.TS1 IN DATABASE DB2",
       "CreateTable(CREATE TABLE QName(T) ( RelationalProperties(ColumnSpec(A DataType(QName(INT)))) ) "
       "Todo(IN QName(DB1 . TS1) IN DATABASE DB2))",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 24, offset 23"},
      {"CREATE TABLE T (A INT) VOLATILE NOT VOLATILE",
       "CreateTable(CREATE TABLE QName(T) ( RelationalProperties(ColumnSpec(A DataType(QName(INT)))) ) "
       "Todo(VOLATILE NOT VOLATILE))",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 24, offset 23"},
      {"CREATE AUX TABLE A1 IN DB.TS STORES T COLUMN C PART 2",
       "CreateTable(CREATE AUX TABLE QName(A1) Todo(IN QName(DB . TS) STORES QName(T) COLUMN C PART 2))", "", ""},
      {"CREATE TABLE T (C INT) IN ABCDEFGHI",
       "CreateTable(CREATE TABLE QName(T) ( RelationalProperties(ColumnSpec(C DataType(QName(INT)))) ) "
       "Todo(IN QName(ABCDEFGHI)))",
       "", "1:Tablespace name is too long, it exeeds 8"},
  });
}

// A completing parse explores past the end of the input and replays it: a
// tablespace name read last is reduced twice and still reported once.
TEST_F(ZosFixture, TablespaceNameReportedOnceWhenCompleting) {
  // Must be set before the rows are parsed, since it changes how the parser treats the end of the
  // input.
  completing = true;
  // In each CREATE and DROP row the name is the last thing read, which is where a second reduction
  // happens; a check that reported on every reduction would list its message twice. The quoted
  // name fails both checks, length first and then symbol, and each may appear once. In the GRANT
  // row more words follow the name, so it covers the ordinary path in the same mode.
  RunCases(*this, {
      {"CREATE TABLE T (C INT) IN ABCDEFGHI",
       "CreateTable(CREATE TABLE QName(T) ( RelationalProperties(ColumnSpec(C DataType(QName(INT)))) ) "
       "Todo(IN QName(ABCDEFGHI)))",
       "", "1:Tablespace name is too long, it exeeds 8"},
      {"CREATE TABLESPACE ABCDEFGHI", "CreateTablespace(CREATE TABLESPACE QName(ABCDEFGHI))", "",
       "1:Tablespace name is too long, it exeeds 8"},
      {"DROP TABLESPACE \"ABCDEFGH\"\"I\"", "DropTablespace(DROP TABLESPACE QName(\"ABCDEFGH\"\"I\"))", "",
       "1:Tablespace name is too long, it exeeds 8|1:Tablespace name contains a wrong symbol"},
      {"GRANT USE OF TABLESPACE ABCDEFGHI TO U", "Grant(GRANT USE OF TABLESPACE QName(ABCDEFGHI) TO U)", "",
       "1:Tablespace name is too long, it exeeds 8"},
  });
}

// A trigger's parts are children of TriggerBody, and the CREATE keyword stands outside it. The
// triggered statement is placed in a StmtList even when it is a single one without BEGIN, so
// readers of the body can treat both forms alike.
TEST_F(ZosFixture, CreateTriggerAndTablespace) {
  // The table-space options are flat tokens under CreateTablespace, and the partition list keeps
  // its parentheses and comma the same way. In SECQTY -1 the sign is a token of its own, so code
  // that reads the value has to join the two. Of all the options in the long row DSETPASS alone
  // brings a note.
  RunCases(*this, {
      {"CREATE TRIGGER TR3 INSTEAD OF DELETE ON V FOR EACH ROW MODE DB2SQL COMMIT",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(TR3) TriggerTiming(INSTEAD OF) "
       "TriggerEvents(TriggerEvent(DELETE)) TriggerOn(ON QName(V)) TriggerType(FOR EACH ROW) ModeDb2sql(MODE DB2SQL) "
       "StmtList(Stmt(Commit(COMMIT)))))",
       "/9.1.0//INSTEAD OF", ""},
      {"CREATE LARGE TABLESPACE TS IN DB", "CreateTablespace(CREATE LARGE TABLESPACE QName(TS) IN DB)",
       "/0/10.0.0/Removed from the doc", ""},
      {"CREATE LOB TABLESPACE TS IN DB LOG NO", "CreateTablespace(CREATE LOB TABLESPACE QName(TS) IN DB LOG NO)", "",
       ""},
      {"CREATE TABLESPACE TS1 IN DB1 USING STOGROUP SG1 PRIQTY 100 SECQTY -1 NUMPARTS 2 (PART 1 COMPRESS YES, "
       "PARTITION 2) SEGSIZE 32 LOCKSIZE ROW DSETPASS pw MEMBER CLUSTER",
       "CreateTablespace(CREATE TABLESPACE QName(TS1) IN DB1 USING STOGROUP SG1 PRIQTY 100 SECQTY - 1 NUMPARTS 2 ( "
       "PART 1 COMPRESS YES , PARTITION 2 ) SEGSIZE 32 LOCKSIZE ROW DSETPASS pw MEMBER CLUSTER)",
       "/0/7.0.0/DSETPASS", ""},
  });
}

// The left side is a single name or a list in parentheses, and Lhs and Rhs wrap either form. The
// right side is an Expr even for DEFAULT and NULL, with a Default node inside it for DEFAULT.
TEST_F(ZosFixture, AssignmentStatements) {
  // The counts must agree: (A, B) against (VALUES (1, 2)) is two and two, while (A, B) against (1,
  // 2, 3) is two and three and brings a warning. Its position covers the right side, from the
  // opening parenthesis at column 20 to the closing one at column 28. This remains a warning: the
  // tree is complete.
  RunCases(*this, {
      {"BEGIN SET A = DEFAULT, :hv = NULL; END",
       "Block(BEGIN StmtList(Stmt(AssignStmt(SET AssignList(Assign(Lhs(QName(A)) = Rhs(Expr(Default(DEFAULT)))) , "
       "Assign(Lhs(QName(HostVariable(: hv))) = Rhs(Expr(NULL)))))) ;) END)",
       "", ""},
      {"BEGIN SET (A) = (VALUES 1); END",
       "Block(BEGIN StmtList(Stmt(AssignStmt(SET AssignList(Assign(Lhs(( QName(A) )) = Rhs(Expr(( "
       "Expr(ValuesClause(VALUES Expr(Expr(1)))) ))))))) ;) END)",
       "", ""},
      {"BEGIN SET (A, B) = (VALUES (1, 2)); END",
       "Block(BEGIN StmtList(Stmt(AssignStmt(SET AssignList(Assign(Lhs(( QName(A) , QName(B) )) = Rhs(Expr(( "
       "Expr(ValuesClause(VALUES ( Expr(Expr(1) , Expr(2)) ))) ))))))) ;) END)",
       "", ""},
      // The item counts of both sides are compared after the parse.
      {"BEGIN SET (A, B) = (1, 2, 3); END",
       "Block(BEGIN StmtList(Stmt(AssignStmt(SET AssignList(Assign(Lhs(( QName(A) , QName(B) )) = Rhs(Expr(( "
       "Expr(Expr(1) , Expr(2) , Expr(3)) ))))))) ;) END)",
       "", "2:WARNING line 1, col 20, ending_line 1, ending_col 28: Number of items in right and left sides of the SET "
           "statement does not match"},
      // A fullselect on the right is not counted as one item.
      {"BEGIN SET (A, B) = (SELECT X, Y FROM T); END",
       "Block(BEGIN StmtList(Stmt(AssignStmt(SET AssignList(Assign(Lhs(( QName(A) , QName(B) )) = Rhs(Expr(( "
       "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(X))) , "
       "SelectItem(Expr(QName(Y)))))) From(FROM TableRefList(TableRef(Expr(QName(T)))))) ))))))) ;) END)",
       "", ""},
  });
  // Set after the rows above, whose expected trees have no category numbers.
  show_categories = true;
  // One list mixes a single assignment with a multiple one, so both forms are checked under the
  // same AssignList.
  Parse("BEGIN SET A = DEFAULT, (B, C) = (1, 2); END");
  // The list prints 35, the same as the SET list of UPDATE. The items 1 and 2 of the right side
  // print 16777428, which is 212 plus 2 to the power of 24, where 212 is what the number in LOCK
  // TABLE ... PARTITION 2 prints; being in a list adds one bit and leaves the rest as it was.
  EXPECT_EQ(Inner(Tree()),
            "Block(BEGIN StmtList(Stmt(AssignStmt(SET AssignList#35(Assign(Lhs(QName(A)) = "
            "Rhs(Expr#218(Default(DEFAULT)))) , Assign(Lhs(( QName(B) , QName(C) )) = Rhs(Expr#35(( Expr#225(Expr#16777428(1) "
            ", Expr#16777428(2)) ))))))) ;) END)");
}

// Every branch and loop body is a StmtList that contains its own semicolons, and the semicolon
// after END IF or END LOOP belongs to the enclosing list. Bodies can therefore be walked in the
// same way at each depth.
TEST_F(ZosFixture, ControlStatements) {
  // CASE comes in two forms: with a value after CASE that value is an Expr in front of the WHEN
  // parts, without one each WHEN holds a full comparison. RETURN (SELECT ...) is noted while
  // RETURN 1 is not. The FOR loop splits its cursor into the clause up to FOR and the query as a
  // Stmt. Both ways of giving SIGNAL a message produce a SignalMessage: after SET it includes the
  // words MESSAGE_TEXT =, in parentheses it is the expression alone. R1 and F1 are accepted as end
  // labels without a label at the start.
  RunCases(*this, {
      {"BEGIN IF A > 1 THEN SET A = 1; ELSEIF A < 0 THEN SET A = 2; ELSE SET A = 3; END IF; END",
       "Block(BEGIN StmtList(Stmt(IfStmt(IF Expr(Expr(QName(A)) > Expr(1)) THEN StmtList(Stmt(AssignStmt(SET "
       "AssignList(Assign(Lhs(QName(A)) = Rhs(Expr(1)))))) ;) Elsif(ELSEIF Expr(Expr(QName(A)) < Expr(0)) THEN "
       "StmtList(Stmt(AssignStmt(SET AssignList(Assign(Lhs(QName(A)) = Rhs(Expr(2)))))) ;)) Else(ELSE "
       "StmtList(Stmt(AssignStmt(SET AssignList(Assign(Lhs(QName(A)) = Rhs(Expr(3)))))) ;)) END IF)) ;) END)",
       "", ""},
      {"BEGIN WHILE A < 5 DO COMMIT; END WHILE; REPEAT COMMIT; UNTIL A = 0 END REPEAT R1; END",
       "Block(BEGIN StmtList(Stmt(WhileStmt(WHILE Expr(Expr(QName(A)) < Expr(5)) DO StmtList(Stmt(Commit(COMMIT)) ;) "
       "END WHILE)) ; Stmt(RepeatUntilStmt(REPEAT StmtList(Stmt(Commit(COMMIT)) ;) UNTIL Expr(Expr(QName(A)) = "
       "Expr(0)) END REPEAT EndLabel(R1))) ;) END)",
       "", ""},
      {"BEGIN CASE WHEN A = 1 THEN RETURN 1; ELSE RETURN (SELECT MAX(X) FROM T); END CASE; END",
       "Block(BEGIN StmtList(Stmt(CaseStmt(CASE CaseStmtWhen(WHEN Expr(Expr(QName(A)) = Expr(1)) THEN "
       "StmtList(Stmt(ReturnStmt(RETURN Expr(1))) ;)) CaseStmtElse(ELSE StmtList(Stmt(ReturnStmt(RETURN Expr(( "
       "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(MAX ( "
       "ParamList(Param(Expr(QName(X)))) ))))))) From(FROM TableRefList(TableRef(Expr(QName(T)))))) )))) ;)) END "
       "CASE)) ;) END)",
       "/10.0.0//Fullselect as return value", ""},
      {"BEGIN CASE A WHEN 1 THEN LEAVE L; WHEN 2 THEN ITERATE L; END CASE; END",
       "Block(BEGIN StmtList(Stmt(CaseStmt(CASE Expr(QName(A)) CaseStmtWhen(WHEN Expr(1) THEN "
       "StmtList(Stmt(LeaveStmt(LEAVE L)) ;)) CaseStmtWhen(WHEN Expr(2) THEN StmtList(Stmt(IterateStmt(ITERATE L)) ;)) "
       "END CASE)) ;) END)",
       "", ""},
      {"BEGIN FOR V AS C1 CURSOR WITH HOLD FOR SELECT X FROM T DO COMMIT; END FOR F1; END",
       "Block(BEGIN StmtList(Stmt(CursorForStmt(FOR LoopIndexDecl(V) AS ForLoopCursor(CursorForClause(C1 CURSOR WITH "
       "HOLD FOR) Stmt(Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(X)))))) "
       "From(FROM TableRefList(TableRef(Expr(QName(T))))))))) DO StmtList(Stmt(Commit(COMMIT)) ;) END FOR "
       "EndLabel(F1))) ;) END)",
       "", ""},
      {"BEGIN SIGNAL SQLSTATE '70001' SET MESSAGE_TEXT = 'bad'; SIGNAL SQLSTATE '70002' ('why'); END",
       "Block(BEGIN StmtList(Stmt(SignalStmt(SIGNAL SqlState(SQLSTATE '70001') SignalMessage(SET MESSAGE_TEXT = "
       "Expr('bad')))) ; Stmt(SignalStmt(SIGNAL SqlState(SQLSTATE '70002') ( SignalMessage(Expr('why')) ))) ;) END)",
       "", ""},
  });
}

// A host variable has one shape wherever it appears, a QName around HostVariable, so a search for
// that node finds them in argument lists, locator lists and FETCH targets alike.
TEST_F(ZosFixture, HostProgramStatements) {
  // In \":a-b\" the hyphen belongs to the name, which has to come out as a single token and not as
  // a minus b. EXECUTE IMMEDIATE wraps its operand in an Expr, whereas the locators of HOLD
  // LOCATOR stand directly under the statement. In CALL the argument TABLE T is one Param that
  // contains both the word and the table's Expr, so the parameter count of that row is three.
  RunCases(*this, {
      {"HOLD LOCATOR :L1, :L2", "HoldLocator(HOLD LOCATOR QName(HostVariable(: L1)) , QName(HostVariable(: L2)))", "",
       ""},
      {"ALLOCATE C1 CURSOR FOR RESULT SET :LOC1",
       "AllocateCursor(ALLOCATE C1 CURSOR FOR RESULT SET QName(HostVariable(: LOC1)))", "", ""},
      // ASSOCIATE LOCATORS is not wrapped as a statement.
      {"ASSOCIATE RESULT SET LOCATORS (:L1, :L2) WITH PROCEDURE P1",
       "Chunk(StmtList(Todo(ASSOCIATE Todo(RESULT SET) LOCATORS ( QName(HostVariable(: L1)) , "
       "QName(HostVariable(: L2)) ) WITH PROCEDURE P1)))",
       "", ""},
      {"EXECUTE IMMEDIATE :stmt", "ExecuteStmt(EXECUTE IMMEDIATE Expr(QName(HostVariable(: stmt))))", "", ""},
      {"CALL P(1, :hv, TABLE T)",
       "Call(CALL QName(P ( ParamList(Param(Expr(1)) , Param(Expr(QName(HostVariable(: hv)))) , Param(TABLE "
       "Expr(QName(T)))) )))",
       "", ""},
      {"CALL P()", "Call(CALL QName(P ParamListEmpty(( ))))", "", ""},
      {"FETCH C1 INTO :a-b, :c", "FetchStmt(FETCH C1 INTO QName(HostVariable(: a-b)) , QName(HostVariable(: c)))", "",
       ""},
  });
}

// Views, tables made from a query and triggers all contain other statements or queries, and these
// inner parts must have the same trees as when they stand alone.
TEST_F(ZosFixture, CreateViewsAndTriggers) {
  // Two aliases against one select item give the warning, whose range runs from AS at column 22 to
  // the end of the query at column 39. CREATE TABLE T (A, B) with SELECT X, Y has two of each and
  // stays silent, and a view without an alias list has nothing to compare. In REFERENCING each NEW
  // or OLD part is its own item, and AS is optional before the alias. The old wording DEFINITION
  // ONLY is accepted with a note, while WITH NO DATA has none.
  RunCases(*this, {
      // The alias list and the select list are compared after the parse.
      {"CREATE VIEW V (A, B) AS SELECT X FROM T",
       "CreateView(CREATE VIEW QName(V) ( RelationalProperties(ColumnSpec(A) , ColumnSpec(B)) ) CreateAs(AS "
       "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(X)))))) From(FROM "
       "TableRefList(TableRef(Expr(QName(T))))))))",
       "", "2:WARNING line 1, col 22, ending_line 1, ending_col 39: Number of items in alias-list and query does not match"},
      {"CREATE VIEW V AS SELECT X FROM T WITH CASCADED CHECK OPTION",
       "CreateView(CREATE VIEW QName(V) CreateAs(AS Expr(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr(QName(X)))))) From(FROM TableRefList(TableRef(Expr(QName(T))))))) "
       "WithCheckOption(WITH CASCADED CHECK OPTION))",
       "", ""},
      {"CREATE TRIGGER TR1 NO CASCADE BEFORE UPDATE OF A, B ON T REFERENCING NEW AS N OLD TABLE O FOR EACH ROW MODE "
       "DB2SQL WHEN (N.A > 0) SIGNAL SQLSTATE '70001'",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(TR1) TriggerTiming(NO CASCADE BEFORE) "
       "TriggerEvents(TriggerEvent(UPDATE OF A , B)) TriggerOn(ON QName(T)) "
       "TriggerReferencing(REFERENCING TriggerReferencingItem(NEW Alias(AS QName(N))) TriggerReferencingItem(OLD TABLE "
       "Alias(QName(O)))) TriggerType(FOR EACH ROW) ModeDb2sql(MODE DB2SQL) TriggerWhen(WHEN ( Expr(Expr(QName(N . "
       "A)) > Expr(0)) )) StmtList(Stmt(SignalStmt(SIGNAL SqlState(SQLSTATE '70001'))))))",
       "", ""},
      // A SELECT inside BEGIN ATOMIC is a statement of its own.
      {"CREATE TRIGGER TR2 AFTER INSERT ON T FOR EACH STATEMENT MODE DB2SQL BEGIN ATOMIC CALL P(); SELECT 1 FROM T; END",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(TR2) TriggerTiming(AFTER) TriggerEvents(TriggerEvent(INSERT)) "
       "TriggerOn(ON QName(T)) TriggerType(FOR EACH STATEMENT) ModeDb2sql(MODE DB2SQL) StmtList(Stmt(Block(BEGIN "
       "ATOMIC StmtList(Stmt(Call(CALL QName(P ParamListEmpty(( ))))) ; Stmt(Select(Expr(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr(1))))) From(FROM TableRefList(TableRef(Expr(QName(T)))))))) ;) "
       "END)))))",
       "", ""},
      {"CREATE TABLE T (A, B) AS (SELECT X, Y FROM U) WITH NO DATA",
       "CreateTable(CREATE TABLE QName(T) ( RelationalProperties(ColumnSpec(A) , ColumnSpec(B)) ) CreateAs(AS ( "
       "Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(X))) , SelectItem(Expr(QName(Y)))))) "
       "From(FROM TableRefList(TableRef(Expr(QName(U)))))) ) WITH NO DATA))",
       "", ""},
      {"CREATE TABLE T AS (SELECT X FROM U) DEFINITION ONLY",
       "CreateTable(CREATE TABLE QName(T) CreateAs(AS ( Expr(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr(QName(X)))))) From(FROM TableRefList(TableRef(Expr(QName(U)))))) ) "
       "DEFINITION ONLY))",
       "/0//Compatibility with previous versions of DB2: DEFINITION ONLY", ""},
  });
}

// Setting a special register gives a Set node with flat tokens, an assignment gives an AssignStmt
// with an AssignList. The words after SET decide which, so a new register name also changes how a
// body's SET is read.
TEST_F(ZosFixture, SpecialRegisterSetAndExplain) {
  // Words such as SESSION_USER stay bare tokens here, although as a column default the same word
  // is wrapped in a QName and an Expr; a host variable is wrapped in both places. The older
  // spellings CURRENT_PATH and CURRENT FUNCTION PATH are accepted and noted. EXPLAIN holds the
  // explained query as a complete Stmt.
  RunCases(*this, {
      {"SET CURRENT SQLID = SESSION_USER", "Set(SET CURRENT SQLID = SESSION_USER)", "/9.1.0//SESSION_USER", ""},
      {"SET SCHEMA 'S1'", "Set(SET SCHEMA 'S1')", "", ""},
      {"SET CURRENT PATH = SYSIBM, SYSTEM PATH, CURRENT FUNCTION PATH, :hv",
       "Set(SET CURRENT PATH = SYSIBM , SYSTEM PATH , CURRENT FUNCTION PATH , QName(HostVariable(: hv)))",
       "/0/0/FUNCTION", ""},
      {"SET CURRENT_PATH = A", "Set(SET CURRENT_PATH = A)", "/0/0/CURRENT_PATH", ""},
      {"SET SESSION TIME ZONE = '+01:00'", "Set(SET SESSION TIME ZONE = '+01:00')",
       "/10.0.0//SET SESSION TIME ZONE statement", ""},
      {"SET CURRENT DECFLOAT ROUNDING MODE ROUND_UP", "Set(SET CURRENT DECFLOAT ROUNDING MODE ROUND_UP)",
       "/9.1.0//SET CURRENT DECFLOAT ROUNDING MODE statement", ""},
      {"SET ENCRYPTION PASSWORD = :pw WITH HINT 'h'",
       "Set(SET ENCRYPTION PASSWORD = QName(HostVariable(: pw)) WITH HINT 'h')", "", ""},
      // In a procedure body a register SET and an assignment stand side by side.
      {"BEGIN SET CURRENT DEGREE = 'ANY'; SET A = 1; END",
       "Block(BEGIN StmtList(Stmt(Set(SET CURRENT DEGREE = 'ANY')) ; Stmt(AssignStmt(SET "
       "AssignList(Assign(Lhs(QName(A)) = Rhs(Expr(1)))))) ;) END)",
       "", ""},
      {"EXPLAIN PLAN SET QUERYNO = 13 FOR SELECT 1 FROM T",
       "Explain(EXPLAIN PLAN SET QUERYNO = 13 FOR Stmt(Select(Expr(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr(1))))) From(FROM TableRefList(TableRef(Expr(QName(T)))))))))",
       "", ""},
  });
  // From here the printed tree has category numbers, so no row with a plain expectation may follow
  // in this test.
  show_categories = true;
  Parse("EXPLAIN STMTCACHE STMTID :id");
  // The statement id is wrapped in an Expr with category 222 around the usual host-variable shape,
  // which differs from the 203 of a plain name in LOCK TABLE.
  EXPECT_EQ(Inner(Tree()), "Explain(EXPLAIN STMTCACHE STMTID Expr#222(QName(HostVariable(: id))))");
}

TEST_F(ZosFixture, DeclaredTables) {
  // Columns of DECLARE my-tab TABLE stand directly in the parentheses, while those of a temporary
  // table have a ColumnSpec each. NOT NULL stays as bare tokens in both, not as the Constraint
  // node that CREATE TABLE builds. The repeated ON COMMIT is reported at the first one: column 50,
  // offset 49. In my-tab and my-var the hyphen is part of the name.
  RunCases(*this, {
      {"DECLARE :hv1, :my-var VARIABLE CCSID 1208",
       "Todo(DECLARE QName(HostVariable(: hv1)) , QName(HostVariable(: my-var)) VARIABLE CCSID 1208)",
       "/9.1.0//DECLARE VARIABLE", ""},
      {"DECLARE my-tab TABLE (A INT NOT NULL WITH DEFAULT, B CHAR(3))",
       "Todo(DECLARE QName(my-tab) TABLE ( A DataType(QName(INT)) NOT NULL WITH DEFAULT , B DataType(QName(CHAR) ( "
       "Size(3) )) ))",
       "", ""},
      // ON COMMIT may be written once.
      {"DECLARE GLOBAL TEMPORARY TABLE SESSION.T (C INT) ON COMMIT DELETE ROWS ON COMMIT PRESERVE ROWS",
       "Todo(DECLARE GLOBAL TEMPORARY TABLE QName(SESSION . T) ( ColumnSpec(C DataType(QName(INT))) ) ON COMMIT DELETE "
       "ROWS ON COMMIT PRESERVE ROWS)",
       "", "1:duplicate or conflicting clause, which is (already) specified on line 1, col 50, offset 49"},
      {"DECLARE GLOBAL TEMPORARY TABLE SESSION.T (C INT NOT NULL GENERATED AS IDENTITY) CCSID UNICODE ON COMMIT DROP "
       "TABLE",
       "Todo(DECLARE GLOBAL TEMPORARY TABLE QName(SESSION . T) ( ColumnSpec(C DataType(QName(INT)) NOT NULL "
       "Identity(GENERATED AS IDENTITY)) ) CCSID UNICODE ON COMMIT DROP TABLE)",
       "/10.0.0//Optional ALWAYS keyword", ""},
      {"CREATE GLOBAL TEMPORARY TABLE T (A INT NOT NULL) CCSID EBCDIC",
       "Todo(CREATE GLOBAL TEMPORARY TABLE QName(T) ( ColumnSpec(A DataType(QName(INT)) NOT NULL) ) CCSID EBCDIC)", "",
       ""},
  });
}

// GRANT and REVOKE keep privileges and receivers as flat tokens; just the objects become QName
// nodes. A reader of the tree therefore has to use the words ON, TO and FROM to find where each
// part begins.
TEST_F(ZosFixture, GrantAndRevoke) {
  // The same privilege word is valid for different objects: BIND appears with PACKAGE and with
  // PLAN, EXECUTE with PROCEDURE and with FUNCTION. The star is not treated alike: C1.* of a
  // package is one QName, while S.* of a procedure stays three bare tokens. In the table-space
  // list DB.TS1 passes as a qualified name and ABCDEFGHI is reported, so the check reaches the
  // second name of a list and not just the first.
  RunCases(*this, {
      {"GRANT SELECT, UPDATE (A, B) ON TABLE T1, T2 TO U1, PUBLIC WITH GRANT OPTION",
       "Grant(GRANT SELECT , UPDATE ( A , B ) ON TABLE QName(T1) , QName(T2) TO U1 , PUBLIC WITH GRANT OPTION)", "", ""},
      {"GRANT ALL PRIVILEGES ON T TO ROLE R1", "Grant(GRANT ALL PRIVILEGES ON QName(T) TO ROLE R1)", "/9.1.0//ROLE", ""},
      {"REVOKE DBADM, CREATETAB ON DATABASE D1 FROM U1 BY ALL NOT INCLUDING DEPENDENT PRIVILEGES",
       "Revoke(REVOKE DBADM , CREATETAB ON DATABASE QName(D1) FROM U1 BY ALL NOT INCLUDING DEPENDENT PRIVILEGES)", "",
       ""},
      {"GRANT DBADM WITHOUT ACCESSCTRL WITH DATAACCESS ON SYSTEM TO U1",
       "Grant(GRANT DBADM WITHOUT ACCESSCTRL WITH DATAACCESS ON SYSTEM TO U1)", "", ""},
      // The privilege words are told apart by the object that follows ON.
      {"GRANT EXECUTE ON PROCEDURE S.P1, S.* TO PUBLIC AT ALL LOCATIONS",
       "Grant(GRANT EXECUTE ON PROCEDURE QName(S . P1) , S . * TO PUBLIC AT ALL LOCATIONS)", "", ""},
      {"GRANT BIND, COPY ON PACKAGE C1.* TO U2", "Grant(GRANT BIND , COPY ON PACKAGE QName(C1 . *) TO U2)", "", ""},
      {"GRANT BIND ON PLAN P1 TO U2", "Grant(GRANT BIND ON PLAN QName(P1) TO U2)", "", ""},
      {"GRANT ALTER ON SEQUENCE S1 TO U2", "Grant(GRANT ALTER ON SEQUENCE QName(S1) TO U2)", "", ""},
      {"GRANT CREATEIN ON SCHEMA * TO U3", "Grant(GRANT CREATEIN ON SCHEMA * TO U3)", "", ""},
      {"GRANT USE OF BUFFERPOOL BP1 TO U4", "Grant(GRANT USE OF BUFFERPOOL QName(BP1) TO U4)", "", ""},
      // Table-space names are checked in the list as elsewhere.
      {"GRANT USE OF TABLESPACE DB.TS1, ABCDEFGHI TO U4",
       "Grant(GRANT USE OF TABLESPACE QName(DB . TS1) , QName(ABCDEFGHI) TO U4)", "",
       "1:Tablespace name is too long, it exeeds 8"},
      {"GRANT EXECUTE ON FUNCTION F(INT) TO U5", "Grant(GRANT EXECUTE ON FUNCTION QName(F) ( DataType(QName(INT)) ) TO U5)",
       "", ""},
      {"REVOKE EXECUTE ON SPECIFIC FUNCTION S.F1 FROM U7 RESTRICT",
       "Revoke(REVOKE EXECUTE ON SPECIFIC FUNCTION QName(S . F1) FROM U7 RESTRICT)", "", ""},
  });
}

// Older spellings are accepted with a note instead of an error, which keeps old scripts parsing;
// the note field is where the difference from the newer spelling shows.
TEST_F(ZosFixture, AlterStorageStatements) {
  // The name LONGCLASS1 has ten characters and gives a message, the one-letter class names do not.
  // The second DATACLAS is reported at the position of the first, column 20 and offset 19. ALTER
  // INDEX IX1 PART 1 VALUES (10) collects three notes from one short clause: the missing ALTER,
  // the word PART and the word VALUES. In the long ALTER INDEX the attributes before the
  // partitions have an IndexAttribute each, the partition parts are flat, and the comma between
  // two partitions is itself noted.
  RunCases(*this, {
      {"ALTER STOGROUP SG1 ADD VOLUMES ('V1', V2) DATACLAS LONGCLASS1 PASSWORD pw",
       "AlterStogroup(ALTER STOGROUP QName(SG1) ADD VOLUMES ( 'V1' , V2 ) DATACLAS LONGCLASS1 Todo(PASSWORD pw))",
       "0///PASSWORD identifier", "2:Name is too long"},
      {"ALTER STOGROUP SG1 DATACLAS A DATACLAS B", "AlterStogroup(ALTER STOGROUP QName(SG1) DATACLAS A DATACLAS B)", "",
       "1:duplicate or conflicting clause, which is (already) specified on line 1, col 20, offset 19"},
      {"ALTER INDEX IX1 PART 1 VALUES (10)", "AlterIndex(ALTER INDEX QName(IX1) PART 1 Todo(VALUES ( Expr(10) )))",
       "/0/0/Non-specified ALTER keyword|/0/0/PART|/0/0/VALUES synonym for ENDING AT", ""},
      {"ALTER INDEX IX1 BUFFERPOOL BP1 COMPRESS YES ADD INCLUDE COLUMN (C1) ALTER PARTITION 1 ENDING AT (MINVALUE) "
       "INCLUSIVE FREEPAGE 5, ALTER PARTITION 2",
       "AlterIndex(ALTER INDEX QName(IX1) IndexAttribute(BUFFERPOOL BP1) IndexAttribute(COMPRESS YES) "
       "IndexAttribute(AddColumn(ADD INCLUDE COLUMN ( C1 ))) ALTER PARTITION 1 Todo(ENDING AT ( MINVALUE ) INCLUSIVE) "
       "FREEPAGE 5 , ALTER PARTITION 2)",
       "/9.1.0//COMPRESS {NO|YES}|/10.0.0//ADD INCLUDE COLUMN|/9.1.0//MINVALUE|/0/0/The comma as delimiter", ""},
      {"ALTER INDEX IX1 REGENERATE", "AlterIndex(ALTER INDEX QName(IX1) REGENERATE)", "/9.1.0//REGENERATE", ""},
      {"ALTER MASK M1 ENABLE", "AlterMask(ALTER MASK QName(M1) ENABLE)", "/10.0.0//ALTER MASK", ""},
      {"ALTER PERMISSION P1 DISABLE", "AlterPermission(ALTER PERMISSION QName(P1) DISABLE)", "/10.0.0//ALTER PERMISSION",
       ""},
      {"ALTER DATABASE D1 BUFFERPOOL BP1 STOGROUP SG2", "AlterDatabase(ALTER DATABASE QName(D1) BUFFERPOOL BP1 STOGROUP SG2)",
       "", ""},
      {"RENAME INDEX I1 TO I2", "RenameIndex(RENAME INDEX QName(I1) TO I2)", "/9.1.0//RENAME INDEX", ""},
      {"RENAME TABLE T1 TO T2", "RenameTable(RENAME TABLE QName(T1) TO T2)", "", ""},
  });
}

}  // namespace
}  // namespace zk7test
