// The Sybase statement grammar: control flow, cursors and DECLARE; calls,
// PRINT, RAISERROR and assignments; SET options; transactions, server
// commands, USE, CONNECT and DISCONNECT; the stand-alone CREATE statements,
// CREATE DATABASE, FUNCTION, SERVICE and the Java procedure. Trees are shown
// as outlines (expressions and data types by their text) unless a test is
// about an expression's category.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/chunk.h"
#include "sybase_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

using SybaseStatements = SybaseFixture;

// Most tests here are tables whose rows hold the input, the expected outline, the version notes
// and the messages, with an empty string where no note or message is expected. The outlines start
// at the statement node itself, without the Chunk and StmtList around it; tests that care about
// that frame compare Outline() directly. Tokens stand in the outline as written, so a keyword,
// comma or semicolon that moves to another node changes the expected text.
TEST_F(SybaseStatements, ControlFlow) {
  // A body is a StmtList even when it is one statement, and semicolons are separate entries of
  // that list beside the Stmt, not inside it: "PRINT 'x';;" ends its list with "; ;", and "BEGIN ;
  // BREAK" starts its list with one. GOTO done and the label done: are parsed in separate chunks
  // and neither gives a message, so the parser does not look for the jump's target.
  RunOutlines(*this, {
      {"IF @a = 1 BEGIN PRINT 'x' END",
       "IfStmt(IF Expr{@a = 1} StmtList(Stmt(Block(BEGIN StmtList(Stmt(PrintStmt(PRINT Expr{'x'}))) END))))", "", ""},
      {"IF @a = 1 PRINT 'x' ELSE PRINT 'y'",
       "IfStmt(IF Expr{@a = 1} StmtList(Stmt(PrintStmt(PRINT Expr{'x'}))) "
       "Else(ELSE StmtList(Stmt(PrintStmt(PRINT Expr{'y'})))))",
       "", ""},
      // The ELSE belongs to the nearest IF.
      {"IF @a = 1 IF @b = 2 PRINT 'x' ELSE PRINT 'y'",
       "IfStmt(IF Expr{@a = 1} StmtList(Stmt(IfStmt(IF Expr{@b = 2} StmtList(Stmt(PrintStmt(PRINT Expr{'x'}))) "
       "Else(ELSE StmtList(Stmt(PrintStmt(PRINT Expr{'y'}))))))))",
       "", ""},
      // The semicolons belong to the body statement.
      {"WHILE @a > 1 PRINT 'x';;", "WhileStmt(WHILE Expr{@a > 1} StmtList(Stmt(PrintStmt(PRINT Expr{'x'})) ; ;))", "", ""},
      {"BEGIN ; BREAK CONTINUE END", "Block(BEGIN StmtList(; Stmt(BreakStmt(BREAK)) Stmt(ContinueStmt(CONTINUE))) END)", "",
       ""},
      {"GOTO done", "GotoStmt(GOTO QName(done))", "", ""},
      {"done:", "Label(done :)", "", ""},
      {"WAITFOR ERROREXIT", "WaitforStmt(WAITFOR ERROREXIT)", "", ""},
      {"RETURN", "ReturnStmt(RETURN)", "", ""},
      {"RETURN @a", "ReturnStmt(RETURN Expr{@a})", "", ""},
  });
}

TEST_F(SybaseStatements, WaitforOperandCategories) {
  // With this flag an expression prints its category after a #, which Outline() would hide because
  // it shows expressions by their text. That is why this test reads Tree(). The string operand
  // must come out as 209 and the variable as 220, the same numbers the call parameter test expects
  // for 'str' and @x.
  show_categories = true;
  EXPECT_TRUE(Parse("WAITFOR DELAY '00:00:05'"));
  EXPECT_EQ(Inner(Tree()), "WaitforStmt(WAITFOR DELAY Expr#209('00:00:05'))");
  EXPECT_TRUE(Parse("WAITFOR TIME @t"));
  EXPECT_EQ(Inner(Tree()), "WaitforStmt(WAITFOR TIME Expr#220(QName(@t)))");
}

TEST_F(SybaseStatements, CursorsAndDeclare) {
  // Notes depend on what is written, not only on the statement: DEALLOCATE c carries a 15.0.0 note
  // for the omitted CURSOR, while DEALLOCATE CURSOR c carries none. In FETCH, NEXT stays a plain
  // token, but ABSOLUTE 5 is grouped in a FetchParam because it has an operand.
  RunOutlines(*this, {
      {"CLOSE c", "CloseStmt(CLOSE QName(c))", "", ""},
      {"OPEN c", "OpenStmt(OPEN QName(c))", "", ""},
      {"DEALLOCATE c", "DeallocateCursorStmt(DEALLOCATE QName(c))", "/15.0.0//Optional CURSOR keyword", ""},
      {"DEALLOCATE CURSOR c", "DeallocateCursorStmt(DEALLOCATE CURSOR QName(c))", "", ""},
      {"FETCH c", "FetchStmt(FETCH QName(c))", "", ""},
      {"FETCH FROM c", "FetchStmt(FETCH FROM QName(c))", "/15.0.0//FROM", ""},
      {"FETCH NEXT c", "FetchStmt(FETCH NEXT QName(c))", "/15.0.0//Fetch options in FETCH statement", ""},
      {"FETCH ABSOLUTE 5 c", "FetchStmt(FETCH FetchParam(ABSOLUTE Integer(5)) QName(c))",
       "/15.0.0//Fetch options in FETCH statement", ""},
      {"FETCH c INTO @a, @b", "FetchStmt(FETCH QName(c) IntoListClause(INTO QName(@a) , QName(@b)))", "", ""},
      {"DECLARE @a INT, @b VARCHAR(10)",
       "DeclSet(DECLARE VariableDecl(QName(@a) DataType{INT}) , VariableDecl(QName(@b) DataType{VARCHAR ( 10 )}))", "",
       ""},
  });
}

// The options node stands only when an option is written.
TEST_F(SybaseStatements, CursorOptions) {
  // cursor_spec is only the beginning of the expected outline. It stops after FOR, so changes to
  // the way the SELECT is shown do not touch this test.
  struct Row {
    const char* input;
    const char* cursor_spec;
    const char* notes;
  };
  // Several notes are joined by a bar without spaces, while a bar with spaces belongs to a note's
  // own text. The last row therefore expects two notes, not four. Their order is not the order of
  // the words: INSENSITIVE is written before NO SCROLL, yet the scroll note comes first.
  const Row rows[] = {
      {"DECLARE c CURSOR FOR SELECT 1", "CursorSpec(QName(c) CURSOR FOR ", ""},
      {"DECLARE c SCROLL CURSOR FOR SELECT 1", "CursorSpec(QName(c) CursorOptions(SCROLL) CURSOR FOR ",
       "/15.0.0//SCROLL | NO SCROLL"},
      {"DECLARE c INSENSITIVE NO SCROLL CURSOR FOR SELECT 1",
       "CursorSpec(QName(c) CursorOptions(INSENSITIVE NO SCROLL) CURSOR FOR ",
       "/15.0.0//SCROLL | NO SCROLL|/15.0.0//SEMI_SENSITIVE | INSENSITIVE"},
  };
  for (const Row& r : rows) {
    EXPECT_TRUE(Parse(r.input)) << r.input;
    const std::string outline = Inner(Outline());
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test:
    // the result is 0 on a match and npos otherwise.
    EXPECT_EQ(outline.rfind(std::string("DeclSet(DECLARE ") + r.cursor_spec, 0), 0u) << outline;
    EXPECT_EQ(Notes(), r.notes) << r.input;
  }
}

TEST_F(SybaseStatements, CallsPrintAndRaiserror) {
  // Parameters sit inside the procedure's QName, but WITH RECOMPILE follows it as part of the
  // Call. In "EXEC p;2" the semicolon and number also belong to the name, so here the semicolon is
  // not a statement separator. With a return variable the procedure moves to the right side of an
  // Assign and is shown as an expression. RAISERROR's number and text stand side by side without a
  // comma; a comma comes only before the further arguments.
  RunOutlines(*this, {
      {"EXEC p 1, @v OUTPUT", "Call(EXEC QName(p ParamList(Param(Expr{1}) , Param(Expr{@v} OUTPUT))))", "", ""},
      {"EXECUTE p @v OUT", "Call(EXECUTE QName(p ParamList(Param(Expr{@v} OUT))))", "///OUT instead of OUTPUT", ""},
      {"EXEC p;2", "Call(EXEC QName(p ; 2))", "", ""},
      {"EXEC p WITH RECOMPILE", "Call(EXEC QName(p) WITH Recompile(RECOMPILE))", "", ""},
      {"EXEC @rc = p", "Call(EXEC Assign(Lhs(QName(@rc)) = Rhs(Expr{p})))", "", ""},
      {"EXEC p @a = DEFAULT", "Call(EXEC QName(p ParamList(Param(ParamName(QName(@a) =) Expr{DEFAULT}))))", "", ""},
      {"PRINT 'x'", "PrintStmt(PRINT Expr{'x'})", "", ""},
      {"RAISERROR 20001 'bad', @a", "RaiseStmt(RAISERROR Expr{20001} Expr{'bad'} , Expr{@a})", "", ""},
      {"RAISERROR 20001 @m WITH ERRORDATA @a = 1",
       "RaiseStmt(RAISERROR Expr{20001} Expr{@m} ErrorData(WITH ERRORDATA AssignList(Assign(Lhs(QName(@a)) = Rhs(Expr{1})))))",
       "", ""},
  });
}

TEST_F(SybaseStatements, CallParameterCategories) {
  show_categories = true;
  struct Row {
    const char* input;
    const char* tree;
  };
  // The minus of -1 is an expression of its own (171) around the constant 1 (212), not part of the
  // number. The + and || operators have different categories, 164 and 167, even though both join
  // strings here. A parenthesised text gives an ExecuteStmt, whereas a procedure name gives a
  // Call. @@spid (221) is kept apart from an ordinary variable (220).
  const Row rows[] = {
      {"EXEC p -1, 'str', abc, @@spid, DEFAULT",
       "Call(EXEC QName(p ParamList(Param(Expr#171(- Expr#212(1))) , Param(Expr#209('str')) , "
       "Param(Expr#203(QName(abc))) , Param(Expr#221(QName(@@spid))) , Param(Expr#218(Default(DEFAULT))))))"},
      {"EXEC @rc = p", "Call(EXEC Assign(Lhs(QName(@rc)) = Rhs(Expr#203(QName(p)))))"},
      {"EXEC ('select ' + @x)", "ExecuteStmt(EXEC ( Expr#164(Expr#209('select ') + Expr#220(QName(@x))) ))"},
      {"EXEC ('a' || 'b')", "ExecuteStmt(EXEC ( Expr#167(Expr#209('a') || Expr#209('b')) ))"},
  };
  for (const Row& r : rows) {
    EXPECT_TRUE(Parse(r.input)) << r.input;
    // Tree() is needed here because the outline would print all of these parameters as Expr with
    // their text, and a changed category would go unnoticed.
    EXPECT_EQ(Inner(Tree()), r.tree) << r.input;
  }
}

// A call without EXEC opens the chunk: alone, or as the first statement of
// the batch's one statement list.
TEST_F(SybaseStatements, CallWithoutExec) {
  // These checks use the full Outline(), since the point is where the call is attached: it must be
  // wrapped in Stmt and StmtList under Chunk like any other statement.
  EXPECT_TRUE(Parse("p 1"));
  EXPECT_EQ(Outline(), "Chunk(StmtList(Stmt(Call(QName(p ParamList(Param(Expr{1})))))))");
  // The semicolon after the call is an entry of the batch's list, and both PRINT statements follow
  // in that same list. A second StmtList beside the call's would break this outline.
  EXPECT_TRUE(Parse("p 1; PRINT 'x' PRINT 'y'"));
  EXPECT_EQ(Outline(),
            "Chunk(StmtList(Stmt(Call(QName(p ParamList(Param(Expr{1}))))) ; Stmt(PrintStmt(PRINT Expr{'x'})) "
            "Stmt(PrintStmt(PRINT Expr{'y'}))))");
  EXPECT_EQ(Messages(), "");
}

// The root stands from the first statement on and its end follows the list.
TEST_F(SybaseStatements, RootFollowsTheBatch) {
  // The leading semicolon comes before any statement and must still be the first entry of the
  // list, not be dropped or given a list of its own.
  EXPECT_TRUE(Parse(";PRINT 'a' PRINT 'b'; PRINT 'c'"));
  EXPECT_EQ(Outline(),
            "Chunk(StmtList(; Stmt(PrintStmt(PRINT Expr{'a'})) Stmt(PrintStmt(PRINT Expr{'b'})) ; "
            "Stmt(PrintStmt(PRINT Expr{'c'}))))");
  const Node* root = ap_chunk_Root(chunk);
  // The next check reads through the root pointer, so a null root has to end the test here.
  ASSERT_NE(root, nullptr);
  // The token gives its text as a pointer and a length, and the string is built from both so that
  // it stops at the token's end. Expecting 'c' shows that the root's end moved past 'a' and 'b' as
  // statements were added; the outline alone would not reveal a stale end.
  EXPECT_EQ(std::string(root->GetLastToken()->GetTextPtr(), root->GetLastToken()->GetTextLength()), "'c'");
  // A later fault keeps the statements before it under the root.
  EXPECT_FALSE(Parse("PRINT 'a' PRINT"));
  // The second PRINT has no operand, so nothing of it may appear: the list holds the finished
  // first statement and no half-built node.
  EXPECT_EQ(Outline(), "Chunk(StmtList(Stmt(PrintStmt(PRINT Expr{'a'}))))");
}

TEST_F(SybaseStatements, Assignments) {
  // The two forms build different shapes. SET places its Assign nodes directly in the AssignStmt
  // with the commas between them, while SELECT reaches its assignment through the select clause,
  // the select list and an AssignList.
  RunOutlines(*this, {
      {"SET @a = 1, @b = 2", "AssignStmt(SET Assign(Lhs(QName(@a)) = Rhs(Expr{1})) , Assign(Lhs(QName(@b)) = Rhs(Expr{2})))",
       "", ""},
      {"SELECT @a = 1",
       "SelectAssign(SelectClause(SELECT SelectListClause(SelectList(AssignList(Assign(Lhs(QName(@a)) = Rhs(Expr{1})))))))",
       "", ""},
  });
}

TEST_F(SybaseStatements, SetOptions) {
  // A message does not prevent the tree: BUILTIN_DATE_STRINGS 1 and TRACEFILE 'f' OFF each expect
  // a complete Set node together with a message. The position of the version inside a note
  // matters, since SORT_MERGE has 15.0.0 in the slot after the one where FMTONLY has 15.5.0. One
  // ON or OFF closes a whole option list, as in "FMTONLY, NOCOUNT OFF", while DATEFIRST and
  // DATEFORMAT each bring their own value.
  RunOutlines(*this, {
      {"SET ANSINULL ON", "Set(SET ANSINULL ON)", "", ""},
      {"SET OPTION SHOW_BEST_PLAN ON", "Set(SET OPTION SHOW_BEST_PLAN ON)", "/15.0.1//SET OPTION show", ""},
      {"SET BUILTIN_DATE_STRINGS ON", "Set(SET BUILTIN_DATE_STRINGS ON)", "/15.5.0//BUILTIN_DATE_STRINGS", ""},
      {"SET BUILTIN_DATE_STRINGS 1", "Set(SET BUILTIN_DATE_STRINGS Expr{1})", "/15.5.0//BUILTIN_DATE_STRINGS",
       "2:{ON|OFF} are legal for Sybase 15.5.0"},
      {"SET TRACEFILE 'f'", "Set(SET TRACEFILE Expr{'f'})", "/15.5.0//SET TRACEFILE", ""},
      {"SET TRACEFILE 'f' OFF", "Set(SET TRACEFILE Expr{'f'} OFF)", "/15.5.0//SET TRACEFILE",
       "2:OFF might be wrong for a real Sybase server."},
      {"SET TRACEFILE OFF FOR 12", "Set(SET TRACEFILE OFF FOR Expr{12})", "/15.5.0//SET TRACEFILE", ""},
      {"SET TRANSACTION ISOLATION LEVEL 1", "SetTransaction(SET TRANSACTION ISOLATION LEVEL Expr{1})", "", ""},
      {"SET SORT_MERGE ON", "Set(SET SORT_MERGE ON)", "/0/15.0.0/SORT_MERGE", ""},
      {"SET FMTONLY, NOCOUNT OFF", "Set(SET FMTONLY , NOCOUNT OFF)", "/15.5.0//FMTONLY", ""},
      {"SET OPTTIMEOUTLIMIT", "Set(SET OPTTIMEOUTLIMIT)", "/15.5.0//OPTTIMEOUTLIMIT",
       "2:Probably an error in the doc. Does not work on a real 15.5 server."},
      {"SET PRINT_MINLOGGED_MODE_OVERRIDE ON", "Set(SET PRINT_MINLOGGED_MODE_OVERRIDE ON)",
       "/15.5.0//PRINT_MINLOGGED_MODE_OVERRIDE", "2:Probably errors in the doc. Does not work on a real 15.5 server."},
      {"SET PLAN FOR a, b TO CLIENT ON", "Set(SET PLAN FOR a , b TO CLIENT ON)", "", ""},
      {"SET DATEFIRST 1, DATEFORMAT 'mdy'", "Set(SET DATEFIRST Expr{1} , DATEFORMAT Expr{'mdy'})", "", ""},
      {"SET STATISTICS IO ON", "Set(SET STATISTICS IO ON)", "", ""},
      {"SET CHAR_CONVERT 'utf8' WITH NO_ERROR", "Set(SET CHAR_CONVERT Expr{'utf8'} WITH NO_ERROR)", "", ""},
      {"SET ARITHABORT ARITH_OVERFLOW OFF", "Set(SET ARITHABORT ARITH_OVERFLOW OFF)", "", ""},
      {"SET ROWCOUNT 10", "Set(SET ROWCOUNT Expr{10})", "", ""},
  });
}

// SET QUOTED_IDENTIFIER acts at once, without the directives' end test.
TEST_F(SybaseStatements, QuotedIdentifierOption) {
  EXPECT_TRUE(Parse("SET QUOTED_IDENTIFIER ON"));
  EXPECT_TRUE(chunk->m_double_quoted_identifier);
  // This second parse does not mention QUOTED_IDENTIFIER. The flag must still be on afterwards, so
  // it outlasts a parse on the fixture's chunk, and setting another option to ON does not change
  // it.
  EXPECT_TRUE(Parse("SET ANSINULL ON"));
  EXPECT_TRUE(chunk->m_double_quoted_identifier);
  // QUOTED_IDENTIFIER is second in the list and shares the OFF with ANSINULL, so the option has to
  // be recognised at any place in the list, not only when it stands alone. The PRINT behind it
  // shows that more statements may follow in the same chunk.
  EXPECT_TRUE(Parse("SET ANSINULL, QUOTED_IDENTIFIER OFF PRINT 'x'"));
  EXPECT_FALSE(chunk->m_double_quoted_identifier);
  // Only the start is compared, because the PRINT statement's outline comes after the Set node.
  EXPECT_EQ(Inner(Outline()).rfind("Set(SET ANSINULL , QUOTED_IDENTIFIER OFF)", 0), 0u) << Outline();
  Parse("SET TRACEFILE 'f'");
  // The outline shows the file name as Expr{'f'} either way, so the token's kind is checked
  // separately. The quotes are single and the flag is off at this point, so the identifier kind
  // does not come from the quoted identifier setting.
  EXPECT_EQ(KindOf("'f'"), "Identifier_");
}

TEST_F(SybaseStatements, Transactions) {
  // BEGIN, COMMIT and ROLLBACK wrap a transaction name in TransactionSavepointName, but SAVE TRAN
  // holds the QName directly. ROLLBACK TRIGGER contains its RAISERROR as a full Stmt, so code that
  // walks statements meets one nested inside another here.
  RunOutlines(*this, {
      {"BEGIN TRAN t1", "BeginTransaction(BEGIN TRAN TransactionSavepointName(QName(t1)))", "", ""},
      {"BEGIN TRANSACTION", "BeginTransaction(BEGIN TRANSACTION)", "", ""},
      {"SAVE TRAN s1", "Savepoint(SAVE TRAN QName(s1))", "", ""},
      {"COMMIT", "Commit(COMMIT)", "", ""},
      {"COMMIT WORK", "Commit(COMMIT WORK)", "", ""},
      {"COMMIT TRAN @t", "Commit(COMMIT TRAN TransactionSavepointName(QName(@t)))", "", ""},
      {"ROLLBACK", "Rollback(ROLLBACK)", "", ""},
      {"ROLLBACK TRAN", "Rollback(ROLLBACK TRAN)", "", ""},
      {"ROLLBACK TRAN t1", "Rollback(ROLLBACK TRAN TransactionSavepointName(QName(t1)))", "", ""},
      {"ROLLBACK TRIGGER WITH RAISERROR 20001",
       "RollbackTrigger(ROLLBACK TRIGGER WITH Stmt(RaiseStmt(RAISERROR Expr{20001})))", "", ""},
      {"PREPARE TRAN", "PrepareTransaction(PREPARE TRAN)", "", ""},
  });
}

TEST_F(SybaseStatements, ServerCommands) {
  // Not every name becomes a QName: the index in "REORG REBUILD t i1" and the user in SETUSER
  // 'joe' stay plain tokens. SETUSER also shares the Set node with the SET options. A JAVA class
  // may be quoted or bare, and both forms are names in the tree.
  RunOutlines(*this, {
      {"KILL 12", "Kill(KILL Expr{12})", "", ""},
      {"KILL 12 WITH STATUSONLY", "Kill(KILL Expr{12} WITH STATUSONLY)", "/15.0.0//WITH STATUSONLY", ""},
      {"CHECKPOINT", "Checkpoint(CHECKPOINT)", "", ""},
      {"CHECKPOINT ALL", "Checkpoint(CHECKPOINT ALL)", "/15.0.0//ALL", ""},
      {"CHECKPOINT db1, db2", "Checkpoint(CHECKPOINT QName(db1) , QName(db2))", "/15.0.0//DB-names in CHECKPOINT statement",
       ""},
      {"SHUTDOWN", "Shutdown(SHUTDOWN)", "", ""},
      {"SHUTDOWN srv WITH WAIT = '00:10'", "Shutdown(SHUTDOWN QName(srv) WITH WAIT = Expr{'00:10'})",
       "/15.5.0//Waiting time", ""},
      {"SHUTDOWN WITH NOWAIT", "Shutdown(SHUTDOWN WITH NOWAIT)", "", ""},
      {"SETUSER 'joe'", "Set(SETUSER 'joe')", "", ""},
      {"SETUSER", "Set(SETUSER)", "", ""},
      {"REORG REBUILD t i1", "Reorg(REORG REBUILD QName(t) i1)", "", ""},
      {"REORG COMPACT t PARTITION p1 WITH RESUME, TIME = 10",
       "Reorg(REORG COMPACT QName(t) Todo(PARTITION QName(p1)) WITH RESUME , TIME = Expr{10})", "", ""},
      {"REMOVE JAVA CLASS 'a.b', c RETAIN CLASSES", "DropJava(REMOVE JAVA CLASS QName('a.b') , QName(c) RETAIN CLASSES)", "",
       ""},
      {"USE db1", "UseDb(USE QName(db1))", "", ""},
      {"USE @db", "UseDb(USE QName(@db))", "", ""},
      {"DISCONNECT", "Disconnect(DISCONNECT)", "", ""},
      {"DISCONNECT ALL", "Disconnect(DISCONNECT ALL)", "/15.0.0//Disconnect options", ""},
      {"CONNECT TO srv", "Connect(CONNECT TO QName(srv))", "", ""},
      {"CONNECT TO ASE srv DATABASE db USER u IDENTIFIED BY 'pw'",
       "Connect(CONNECT TO ASE QName(srv) DATABASE QName(db) USER QName(u) IDENTIFIED BY Expr{'pw'})",
       "/15.0.0//JDBC connect type", ""},
  });
  // KindOf looks at the tokens of a parsed chunk, and the table above ended with a CONNECT, so the
  // statement is parsed again. The outline prints 'a.b' with its quotes and cannot show that the
  // token's kind became an identifier.
  Parse("REMOVE JAVA CLASS 'a.b'");
  EXPECT_EQ(KindOf("'a.b'"), "Identifier_");
}

TEST_F(SybaseStatements, CreateDefaultRuleDatabase) {
  // The options after WITH may be separated by a comma or by nothing: the last row has a comma
  // before DBID and none before DURABILITY. The comma is kept in the outline, and each of the two
  // options adds its own note, in the order written.
  RunOutlines(*this, {
      {"CREATE DEFAULT d AS 0", "CreateDefault(CREATE DEFAULT QName(d) AS Expr{0})", "", ""},
      {"CREATE AND ACCESS RULE r AS @x > 0", "CreateRule(CREATE AND ACCESS RULE QName(r) AS Expr{@x > 0})", "", ""},
      {"CREATE DATABASE db", "CreateDatabase(CREATE DATABASE QName(db))", "", ""},
      {"CREATE INMEMORY TEMPORARY DATABASE db", "CreateDatabase(CREATE INMEMORY TEMPORARY DATABASE QName(db))",
       "/15.5.0//INMEMORY", ""},
      {"CREATE ARCHIVE DATABASE a WITH SCRATCH_DATABASE = s",
       "CreateDatabase(CREATE ARCHIVE DATABASE QName(a) WITH SCRATCH_DATABASE = QName(s))", "/15.5.0//ARCHIVE", ""},
      {"CREATE DATABASE db FOR INSTANCE i1", "CreateDatabase(CREATE DATABASE QName(db) FOR INSTANCE QName(i1))",
       "/15.5.0//FOR INSTANCE instance_name", ""},
      {"CREATE DATABASE db WITH OVERRIDE, DBID = 7 DURABILITY = FULL",
       "CreateDatabase(CREATE DATABASE QName(db) WITH OVERRIDE , DBID = Expr{7} DURABILITY = FULL)",
       "/15.5.0//DBID = number|/15.5.0//DURABILITY", ""},
  });
}

// CREATE DEFAULT stands alone: trailing semicolons join it, a further
// statement is refused.
TEST_F(SybaseStatements, StandaloneCreateIsTheWholeChunk) {
  EXPECT_TRUE(Parse("CREATE DEFAULT d AS 0;"));
  // The semicolon is a sibling of the Stmt in the batch's list, so the CreateDefault node ends
  // with its expression.
  EXPECT_EQ(Outline(), "Chunk(StmtList(Stmt(CreateDefault(CREATE DEFAULT QName(d) AS Expr{0})) ;))");
  EXPECT_FALSE(Parse("CREATE DEFAULT d AS 0 PRINT 'x'"));
  EXPECT_NE(Messages(), "");
}

TEST_F(SybaseStatements, CreateFunctionServiceProcedure) {
  RunOutlines(*this, {
      {"CREATE FUNCTION f RETURNS INT AS RETURN @a",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) Returns(RETURNS DataType{INT}) AS "
       "StmtList(Stmt(ReturnStmt(RETURN Expr{@a})))))",
       "/15.5.0//Create Transact-SQL function", ""},
      {"CREATE FUNCTION f() RETURNS INT LANGUAGE JAVA PARAMETER STYLE JAVA EXTERNAL NAME 'c.m'",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS DataType{INT}) "
       "Todo(LANGUAGE JAVA) ExternalCallingConvention(PARAMETER STYLE JAVA) ExternalName(EXTERNAL NAME 'c.m')))",
       "", ""},
      {"CREATE FUNCTION .f(a INT, b AS INT = 1) RETURNS INT DETERMINISTIC RETURNS NULL ON NULL INPUT "
       "LANGUAGE JAVA PARAMETER STYLE JAVA EXTERNAL NAME 'c.m'",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(. f) ( ParamDeclList(ParamDeclItem(QName(a) DataType{INT}) , "
       "ParamDeclItem(QName(b) AS DataType{INT} Default(= Expr{1}))) ) Returns(RETURNS DataType{INT}) Todo(DETERMINISTIC) "
       "OnNullInput(RETURNS NULL ON NULL INPUT) Todo(LANGUAGE JAVA) ExternalCallingConvention(PARAMETER STYLE JAVA) "
       "ExternalName(EXTERNAL NAME 'c.m')))",
       "/9.0.0//RETURNS NULL ON NULL INPUT", ""},
      {"CREATE PROCEDURE p (IN a INT = DEFAULT, OUT b INT) LANGUAGE JAVA PARAMETER STYLE JAVA EXTERNAL NAME 'c.m'",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ( ParamDeclList(ParamDeclItem(IN QName(a) DataType{INT} "
       "Default(= Expr{DEFAULT})) , ParamDeclItem(OUT QName(b) DataType{INT})) ) Todo(LANGUAGE JAVA) "
       "ExternalCallingConvention(PARAMETER STYLE JAVA) ExternalName(EXTERNAL NAME 'c.m')))",
       "", ""},
      {"CREATE PROCEDURE p () LANGUAGE JAVA PARAMETER STYLE JAVA EXTERNAL NAME 'c.m'",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ( ) Todo(LANGUAGE JAVA) "
       "ExternalCallingConvention(PARAMETER STYLE JAVA) ExternalName(EXTERNAL NAME 'c.m')))",
       "", ""},
      {"CREATE SERVICE s SECURE SSL, USERPATH 'u' TYPE SOAP AS PRINT 'x'",
       "CreateService(CREATE SERVICE QName(s) SECURE SSL , USERPATH Expr{'u'} TYPE SOAP AS "
       "StmtList(Stmt(PrintStmt(PRINT Expr{'x'}))))",
       "/15.5.0//CREATE SERVICE", ""},
  });
}

TEST_F(SybaseStatements, JavaParameterDefault) {
  // The outline of the same kind of procedure shows only Expr{DEFAULT}. With categories on, the
  // tree must contain category 218 around a Default node, just as for EXEC p with DEFAULT as its
  // parameter.
  show_categories = true;
  EXPECT_TRUE(Parse("CREATE PROCEDURE p (IN a INT = DEFAULT) LANGUAGE JAVA PARAMETER STYLE JAVA EXTERNAL NAME 'c.m'"));
  const std::string tree = Tree();
  // Only the parameter is searched for, so the rest of the procedure's tree may change freely; the
  // whole tree is printed if the search fails.
  EXPECT_NE(tree.find("ParamDeclItem(IN QName(a) DataType(INT) Default(= Expr#218(Default(DEFAULT))))"), std::string::npos)
      << tree;
}

}  // namespace
}  // namespace zk7test

namespace zk7test {
namespace {

// Deeply nested blocks and IF/ELSE chains parse without a message.
TEST_F(SybaseStatements, DeepNesting) {
  const int depth = 5000;
  std::string blocks, ifs;
  // Each BEGIN is left open until all 5000 are read, so the parser has to hold them all at once. A
  // fixed limit below that depth would make the parse fail.
  for (int i = 0; i < depth; ++i) blocks += "BEGIN ";
  blocks += "PRINT 'x'";
  for (int i = 0; i < depth; ++i) blocks += " END";
  // Each ELSE takes the next IF as its body, so this text looks flat but nests as deeply as the
  // blocks do. The final ELSE still needs a body, which the PRINT 'y' supplies.
  for (int i = 0; i < depth; ++i) ifs += "IF @a = 1 PRINT 'x' ELSE ";
  ifs += "PRINT 'y'";
  for (const std::string& input : {blocks, ifs}) {
    EXPECT_TRUE(Parse(input));
    EXPECT_EQ(Messages(), "");
    // Only the presence of a root is checked, since an outline of this depth would be too long to
    // compare.
    ASSERT_NE(ap_chunk_Root(chunk), nullptr);
  }
}

}  // namespace
}  // namespace zk7test
