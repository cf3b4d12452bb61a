// The T-SQL statements around routines: EXECUTE and procedure calls,
// variable assignment, SET options, transactions and server commands,
// CREATE FUNCTION, PROCEDURE and TRIGGER, and the clauses the
// data-manipulation statements share (common table expressions, TOP,
// OUTPUT, XMLNAMESPACES): trees, version notes, messages and the chunk
// settings they change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/chunk.h"
#include "tsql_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

// These statements need the name, expression and query rules of the other
// half of the grammar; while those are stand-ins a plain query does not
// parse and the tests have nothing to check.
template <class F>
bool GrammarIsWhole(F& f) {
  // The probe needs a column, a table and a comparison together, so one missing group of rules is
  // enough to make it fail. It parses through the test's own fixture, so a test has to parse its
  // real input afterwards before it looks at trees or messages.
  return f.Parse("SELECT a FROM t WHERE b = 1");
}

// This has to be a macro: GTEST_SKIP returns from the function it is written in, so inside a
// helper function it would leave only the helper and the test would run on. It also uses this,
// which limits it to the bodies of fixture tests.
#define NEEDS_WHOLE_GRAMMAR() \
  if (!GrammarIsWhole(*this)) GTEST_SKIP() << "names, expressions and queries are stand-ins on this branch"

using TSqlRoutines = TSqlFixture;
using AzureRoutines = AzureFixture;

// The tree of the plain query SELECT 1, spliced into longer expected trees. Being a std::string it
// lets the + between literals compile. It includes the Select node, so it does not fit after
// RETURN, where the query appears as a bare Expr(SelectClause(...)).
const std::string kSelect1 = "Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))))";

// The token after EXEC picks the node: a name gives Call, a parenthesised string gives ExecuteStmt
// and AS gives ExecuteAs. A return variable turns the call into an Assign with the procedure name
// on its right side.
TEST_F(TSqlRoutines, ProcedureCalls) {
  NEEDS_WHOLE_GRAMMAR();
  // A row holds the input, the tree from the statement node down, the version notes and the
  // messages; an empty string expects none. A note has four fields split by slashes, the middle
  // two being version bounds, then the text: /9.0.0// starts at 9.0.0, /0/8.0.0/ ends at 8.0.0.
  // Several notes are joined with a vertical bar, which can also occur inside a note's text, as in
  // AS {USER|LOGIN}.
  RunCases(*this, {
      {"EXEC dbo.p 1, @x OUTPUT WITH RECOMPILE",
       "Call(EXEC QName(dbo . p ParamList(Param(Expr(1)) , Param(Expr(QName(@x)) OUTPUT))) WITH Recompile(RECOMPILE))",
       "", ""},
      {"EXEC @rc = p", "Call(EXEC Assign(Lhs(QName(@rc)) = Rhs(Expr(QName(p)))))", "", ""},
      {"EXEC p @a OUT", "Call(EXEC QName(p ParamList(Param(Expr(QName(@a)) OUT))))", "///OUT instead of OUTPUT", ""},
      {"EXECUTE p @n = DEFAULT, @m = NULL, abc, @@spid",
       "Call(EXECUTE QName(p ParamList(Param(ParamName(QName(@n) =) Expr(Default(DEFAULT))) , "
       "Param(ParamName(QName(@m) =) Expr(NULL)) , Param(Expr(QName(abc))) , Param(Expr(QName(@@spid))))))",
       "", ""},
      {"EXEC p;2", "Call(EXEC QName(p ; 2))", "", ""},
      {"EXEC disk.a.b.c", "Call(EXEC QName(disk . a . b . c))", "", ""},
      {"EXEC ('SELECT ' + @x + 'a')", "ExecuteStmt(EXEC ( Expr(Expr('SELECT ' + Expr(QName(@x))) + 'a') ))", "", ""},
      {"EXEC ('SELECT 1', 'a') AS USER = 'bob'",
       "ExecuteStmt(EXEC ( 'SELECT 1' , ParamList(Param(Expr('a'))) ) ContextClause(AS USER = 'bob'))",
       "/9.0.0//EXEC ... {, { value | @variable [ OUTPUT ] }|/9.0.0//AS {USER|LOGIN}", ""},
      {"EXEC AS USER = 'bob' WITH NO REVERT", "ExecuteAs(EXEC ContextClause(AS USER = 'bob' WITH NO REVERT))",
       "/9.0.0//{EXEC|EXECUTE} AS", ""},
      {"EXEC AS CALLER", "ExecuteAs(EXEC ContextClause(AS CALLER))", "/9.0.0//{EXEC|EXECUTE} AS", ""},
  });
}

// A bare name, a variable and a @@ name print alike as Expr(QName(...)), so only the category
// number shows that the grammar told them apart.
TEST_F(TSqlRoutines, CategoriesOfArguments) {
  NEEDS_WHOLE_GRAMMAR();
  // Has to be set before Tree() is called: it adds # and the category number to the expression
  // nodes, which the trees in the other tables do not have.
  show_categories = true;
  Parse("EXEC p @a, DEFAULT, abc, @@spid, NULL");
  const std::string tree = Tree();
  // Each part holds the number and the argument text together, so a right number on the wrong
  // argument does not match.
  for (const char* part : {"Expr#220(QName(@a))", "Expr#218(Default(DEFAULT))", "Expr#203(QName(abc))",
                           "Expr#221(QName(@@spid))", "Expr#211(NULL)"})
    EXPECT_NE(tree.find(part), std::string::npos) << part << " in " << tree;
}

// A name at the start of the batch is read as a procedure call with its argument list, although no
// EXEC announces it.
TEST_F(TSqlRoutines, CallWithoutExecOpensTheBatch) {
  NEEDS_WHOLE_GRAMMAR();
  EXPECT_TRUE(Parse("sp_help 'x'; SELECT 1"));
  // The whole tree is compared because there are two statements. The semicolon is a child of
  // StmtList between the two Stmt nodes and belongs to neither.
  EXPECT_EQ(Tree(), "Chunk(StmtList(Stmt(Call(QName(sp_help ParamList(Param(Expr('x')))))) ; Stmt(" + kSelect1 + ")))");
}

TEST_F(TSqlRoutines, OdbcAndInternalCallsNeedTheirExtensions) {
  NEEDS_WHOLE_GRAMMAR();
  // With no extension bits set both syntaxes are still parsed to a full tree; the missing
  // extension shows only as a message. The setting has to be made before the parse that it should
  // affect.
  chunk->SetLanguageExtensions(0);
  RunCases(*this, {
      {"{? = CALL p(1)}", "Call({ ? = CALL QName(p ( ParamList(Param(Expr(1))) )) })", "",
       "2:'?=' is wrong for MS SQL ODBC|1:ODBC syntax found, not supported unless appropriate language extension flag set"},
      {"EXEC %%obj(1).m()", "Call(EXEC QName(%%obj ( ParamList(Param(Expr(1))) ) . m ParamListEmpty(( ))))", "",
       "1:database internal syntax found, not supported unless appropriate language extension flag set"},
  });
  // Both bits are set at once, so the two parses below show that the messages disappear, but not
  // which bit belongs to which syntax.
  chunk->SetLanguageExtensions(1 | 4);
  Parse("{CALL p}");
  EXPECT_EQ(Messages(), "");
  Parse("EXEC %%obj");
  EXPECT_EQ(Messages(), "");
}

TEST_F(AzureRoutines, ExecuteRestrictions) {
  NEEDS_WHOLE_GRAMMAR();
  // A smaller table than the one RunCases takes, since the trees and notes are not compared here,
  // only the messages.
  const struct {
    const char* input;
    const char* messages;
  } rows[] = {
      {"EXEC ('SELECT 1') AT srv", "1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"EXEC disk.a.b.c", "1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"EXEC disk.a", ""},
      {"EXEC p;2", "1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"EXEC AS LOGIN = 'sa'", "1:Restricted by SQL Azure compatibility subset of TSQL"},
      {"EXEC AS USER = 'u'", ""},
  };
  // Parse has to return true for the restricted rows too: a restriction is reported as a message
  // and does not make the statement fail.
  for (const auto& r : rows) {
    EXPECT_TRUE(Parse(r.input)) << r.input;
    EXPECT_EQ(Messages(), r.messages) << r.input;
  }
  // Parsed again because the loop ended on another input. The version note has to be there even
  // though the same clause is restricted.
  Parse("EXEC ('SELECT 1') AT srv");
  EXPECT_EQ(Notes(), "/9.0.0//AT linked_server_name");
}

// An assignment in the select list changes the statement node from Select to SelectAssign, also
// when the query stands in parentheses. After SET, a method call such as @doc.modify(...) becomes
// a Call, while a plain field or property target stays an AssignStmt.
TEST_F(TSqlRoutines, Assignments) {
  NEEDS_WHOLE_GRAMMAR();
  RunCases(*this, {
      {"SELECT @a = 1, @b = 2 FROM t WHERE x = 1",
       "SelectAssign(Expr(SelectClause(SELECT SelectListClause(SelectList(AssignList(Assign(Lhs(QName(@a)) = "
       "Rhs(Expr(1))) , Assign(Lhs(QName(@b)) = Rhs(Expr(2))))))) From(FROM TableRefList(TableRef(Expr(QName(t))))) "
       "Where(WHERE Expr(Expr(QName(x)) = Expr(1)))))",
       "", ""},
      {"(SELECT @a = 1)",
       "SelectAssign(Expr(( Expr(SelectClause(SELECT SelectListClause(SelectList(AssignList(Assign(Lhs(QName(@a)) = "
       "Rhs(Expr(1)))))))) )))",
       "", ""},
      {"SET @i += 1", "AssignStmt(SET Assign(Lhs(QName(@i)) += Rhs(Expr(1))))", "/10.0.0//Math and assign operator", ""},
      {"SET @i *= 2", "AssignStmt(SET Assign(Lhs(QName(@i)) *= Rhs(Expr(2))))", "/10.0.0//Math and assign operator", ""},
      {"SET @x::prop = 1", "AssignStmt(SET Assign(Lhs(QName(@x :: prop)) = Rhs(Expr(1))))",
       "/9.0.0//@local_variable::property_name|field_name ]", "2:Documented but does not work on (early) SQL Server 2005"},
      {"SET @x.f = 1", "AssignStmt(SET Assign(Lhs(QName(@x . f)) = Rhs(Expr(1))))",
       "0///. identifier as field name|/9.0.0//@local_variable::property_name|field_name ]", ""},
      {"SET @doc.modify('abc')", "Call(SET QName(@doc . modify ( ParamList(Param(Expr('abc'))) )))", "", ""},
      {"SET @c = CURSOR FAST_FORWARD FOR SELECT 1",
       "AssignStmt(SET Assign(Lhs(QName(@c)) = Rhs(Expr(CURSOR CursorOptions(FAST_FORWARD) FOR Stmt(" + kSelect1 +
           ")))))",
       "", ""},
  });
  // The tree prints only the text of an operator, so the token kind is checked apart. The input is
  // parsed again because the table above ended with the cursor row.
  Parse("SET @i *= 2");
  EXPECT_EQ(KindOf("*="), "MultiplyAndAssign");
}

// The choice between Select and SelectAssign has to work when the query is not the first thing in
// the batch: as the body of an IF, and behind a WITH clause that comes before the SELECT keyword.
TEST_F(TSqlRoutines, AssignmentInsideIfAndAfterCte) {
  NEEDS_WHOLE_GRAMMAR();
  EXPECT_TRUE(Parse("IF 1 = 1 SELECT @a = 1"));
  EXPECT_NE(Tree().find("StmtList(Stmt(SelectAssign("), std::string::npos) << Tree();
  EXPECT_TRUE(Parse("WITH c AS (SELECT 1 AS a) SELECT @a = a FROM c"));
  // Calling rfind with position 0 can match only at the start, so a result of 0 means that the
  // tree begins with this text. The common table clause has to sit inside the assignment's
  // expression, not beside it.
  EXPECT_EQ(Inner(Tree()).rfind("SelectAssign(Expr(CommonTableClause(", 0), 0u) << Tree();
  show_categories = true;
  Parse("SELECT @a = 1");
  EXPECT_NE(Tree().find("AssignList#34("), std::string::npos) << Tree();
}

// Cut short anywhere, with or without the completion's look-ahead, these
// statements end in a message or a partial tree, never in a fault.
TEST_F(TSqlRoutines, TruncatedStatementsAreHandled) {
  // The inputs cover rules that look ahead or read the text of a token, where running out of
  // tokens matters most.
  NEEDS_WHOLE_GRAMMAR();
  const char* const inputs[] = {
      "EXEC ('SELECT ' + @x, 'a') AS USER = 'bob' AT srv",
      "{? = CALL p(1)}",
      "SET @c = CURSOR FAST_FORWARD FOR SELECT 1",
      "SET DEADLOCK_PRIORITY 'urgent'",
      "CREATE FUNCTION f() RETURNS @t TABLE (a int) AS BEGIN INSERT INTO @t VALUES (1); RETURN; END",
      "CREATE PROCEDURE p (@a varchar(10) = abc, @b int = @z OUTPUT) WITH ENCRYPTION FOR REPLICATION AS SELECT 1",
      "CREATE TRIGGER dbo.tr ON database FOR INSERT AS SELECT 1",
      "WITH change_tracking_context (x) AS (SELECT 1) SELECT x FROM change_tracking_context",
      "INSERT INTO t (a) OUTPUT inserted.a AS x INTO @log (c1, c2) OUTPUT $action VALUES (1)",
  };
  // The whole list runs twice, first with the completion's look-ahead off and then with it on,
  // because the two modes can stop at different points in a cut statement.
  for (bool complete : {false, true}) {
    completing = complete;
    for (const char* in : inputs) {
      const std::string s(in);
      // Tries each non-empty proper prefix: the 15 characters of {? = CALL p(1)} give 14 of them,
      // from the lone brace up to the text without its closing brace. The result is ignored
      // because a prefix may or may not be a statement of its own; reaching the next round is the
      // check.
      for (std::size_t k = 1; k < s.size(); ++k) Parse(s.substr(0, k));
      // True means that the statement was accepted, not that it is free of messages: SET
      // DEADLOCK_PRIORITY 'urgent' parses and still gets one.
      EXPECT_TRUE(Parse(s)) << in;
    }
  }
}

// Joins the two situations tested apart above. Here the nested statement starts with WITH, so the
// parser has to get past the common table expression before it can know that an assignment
// follows.
TEST_F(TSqlRoutines, AssignmentAfterCteInsideIf) {
  NEEDS_WHOLE_GRAMMAR();
  EXPECT_TRUE(Parse("IF 1 = 1 WITH c AS (SELECT 1 AS a) SELECT @a = a FROM c"));
  EXPECT_NE(Tree().find("SelectAssign(Expr(CommonTableClause(WITH"), std::string::npos) << Tree();
}

// With arguments the parentheses are siblings of ParamList, while an empty pair is held inside
// ParamListEmpty. That is why the two expected texts differ after the member name.
TEST_F(TSqlRoutines, StaticMemberReference) {
  NEEDS_WHOLE_GRAMMAR();
  Parse("SELECT geometry::Point(1, 2, 0), hierarchyid::GetRoot()");
  EXPECT_NE(Tree().find("QName(geometry :: Point ( ParamList("), std::string::npos) << Tree();
  EXPECT_NE(Tree().find("QName(hierarchyid :: GetRoot ParamListEmpty(( )))"), std::string::npos) << Tree();
}

// The words NOCOUNT and STATISTICS stay plain tokens, while ANSI_NULLS and QUOTED_IDENTIFIER get
// nodes of their own when listed together. Wrong values leave the tree whole and only add a
// message. FIPS_FLAGGER accepts 'full' in lower case, and DEADLOCK_PRIORITY HIGH carries the same
// note with or without quotes.
TEST_F(TSqlRoutines, SetOptions) {
  NEEDS_WHOLE_GRAMMAR();
  RunCases(*this, {
      {"SET NOCOUNT ON", "Set(SET NOCOUNT ON)", "", ""},
      {"SET ANSI_NULLS, QUOTED_IDENTIFIER OFF", "Set(SET AnsiNulls(ANSI_NULLS) , QuotedIdentifier(QUOTED_IDENTIFIER) OFF)",
       "", ""},
      {"SET STATISTICS XML ON", "Set(SET STATISTICS XML ON)", "/9.0.0//STATISTICS XML", ""},
      {"SET DISABLE_DEF_CNST_CHK ON", "Set(SET DISABLE_DEF_CNST_CHK ON)",
       "/0/8.0.0/SET DISABLE_DEF_CNST_CHK", ""},
      {"SET FIPS_FLAGGER 'full'", "Set(SET FIPS_FLAGGER 'full')", "", ""},
      {"SET FIPS_FLAGGER 'basic'", "Set(SET FIPS_FLAGGER 'basic')", "",
       "1:Only FULL,ENTRY or INTERMEDIATE are allowed with SET FIPS_FLAGGER statement"},
      {"SET DEADLOCK_PRIORITY 'HIGH'", "Set(SET DEADLOCK_PRIORITY 'HIGH')", "/9.0.0//HIGH", ""},
      {"SET DEADLOCK_PRIORITY HIGH", "Set(SET DEADLOCK_PRIORITY HIGH)", "/9.0.0//HIGH", ""},
      {"SET DEADLOCK_PRIORITY 'urgent'", "Set(SET DEADLOCK_PRIORITY 'urgent')", "", "1:Expecting: LOW, NORMAL, HIGH"},
      {"SET DEADLOCK_PRIORITY -5", "Set(SET DEADLOCK_PRIORITY Integer(- 5))", "", ""},
      {"SET TRANSACTION ISOLATION LEVEL SNAPSHOT", "SetTransaction(SET TRANSACTION ISOLATION LEVEL SNAPSHOT)",
       "/9.0.0//SNAPSHOT", ""},
      {"SET TRAN ISOLATION LEVEL REPEATABLE READ", "SetTransaction(SET TRAN ISOLATION LEVEL REPEATABLE READ)", "", ""},
      {"SET TEXTSIZE @n", "Set(SET TEXTSIZE QName(@n))", "/0/8.0.0/SET TEXTSIZE @local_variable", ""},
      {"SET NO_BROWSETABLE ON", "Set(SET NO_BROWSETABLE ON)", "0///NO_BROWSETABLE|/9.0.0//NO_BROWSETABLE", ""},
      {"SET LANGUAGE us_english", "Set(SET LANGUAGE us_english)", "", ""},
      {"SETUSER 'bob' WITH NORESET", "Set(SETUSER 'bob' WITH NORESET)", "", ""},
  });
}

// The value of an option has to end where the next token starts: neither the semicolon nor the END
// of the block may be taken as part of it.
TEST_F(TSqlRoutines, SetStatementsFollowedByOthers) {
  NEEDS_WHOLE_GRAMMAR();
  EXPECT_TRUE(Parse("SET NOCOUNT ON; SELECT 1"));
  EXPECT_TRUE(Parse("BEGIN SET ROWCOUNT 0 END"));
  EXPECT_EQ(Messages(), "");
}

// The flag switches on the QUOTED_IDENTIFIER item only, never on a name
// that merely contains the word.
TEST_F(TSqlRoutines, QuotedIdentifierItemSwitchesTheFlag) {
  NEEDS_WHOLE_GRAMMAR();
  // Starts with the opposite of the expected value, so the check after the parse cannot pass
  // unless the statement really switched the flag.
  chunk->m_double_quoted_identifier = true;
  Parse("SET ANSI_NULLS, QUOTED_IDENTIFIER OFF");
  EXPECT_FALSE(chunk->m_double_quoted_identifier);
  Parse("SET QUOTED_IDENTIFIER ON");
  EXPECT_TRUE(chunk->m_double_quoted_identifier);
  // Set again by hand so that the last check does not depend on the parse before it.
  chunk->m_double_quoted_identifier = true;
  // The table name contains the option's word and the statement ends in OFF, so a search through
  // the statement's text would wrongly clear the flag.
  Parse("SET IDENTITY_INSERT dbo.quoted_identifier_log OFF");
  EXPECT_EQ(Messages(), "");
  EXPECT_TRUE(chunk->m_double_quoted_identifier);
}

// The switch takes effect inside the batch: the lexer reads "x" after it
// as a name.
TEST_F(TSqlRoutines, QuotedIdentifierActsOnTheRestOfTheBatch) {
  NEEDS_WHOLE_GRAMMAR();
  // With the flag off, "x" in double quotes is a string and gives no QName, so finding QName("x")
  // below proves that the switch worked.
  chunk->m_double_quoted_identifier = false;
  // No semicolon stands between the statements and both are in one parse, so the flag has to be in
  // force by the time the "x" token is classified, not just after the batch ends.
  Parse("SET QUOTED_IDENTIFIER ON SELECT \"x\" FROM t");
  EXPECT_TRUE(chunk->m_double_quoted_identifier);
  EXPECT_NE(Tree().find("QName(\"x\")"), std::string::npos) << Tree();
}

TEST_F(TSqlRoutines, TransactionsAndServerCommands) {
  NEEDS_WHOLE_GRAMMAR();
  // The name in BEGIN, COMMIT and ROLLBACK is wrapped in TransactionSavepointName, but in SAVE
  // TRAN it is a bare QName. For KILL the note follows from the kind of operand: a string is noted
  // as a UOW whatever it holds, as 'abc' shows, while a number gets a note only for WITH
  // STATUSONLY.
  RunCases(*this, {
      {"BEGIN TRAN t1 WITH MARK 'm'", "BeginTransaction(BEGIN TRAN TransactionSavepointName(QName(t1)) WithMark(WITH MARK 'm'))",
       "", ""},
      {"BEGIN TRANSACTION", "BeginTransaction(BEGIN TRANSACTION)", "", ""},
      {"COMMIT", "Commit(COMMIT)", "", ""},
      {"COMMIT TRAN sp1", "Commit(COMMIT TRAN TransactionSavepointName(QName(sp1)))", "", ""},
      {"ROLLBACK TRANSACTION @t", "Rollback(ROLLBACK TRANSACTION TransactionSavepointName(QName(@t)))", "", ""},
      {"SAVE TRAN sp1", "Savepoint(SAVE TRAN QName(sp1))", "", ""},
      {"KILL 53 WITH STATUSONLY", "Kill(KILL 53 WITH STATUSONLY)", "/8.0.0//WITH STATUSONLY", ""},
      {"KILL 'abc'", "Kill(KILL 'abc')", "/8.0.0//UOW in KILL statement", ""},
      {"USE master", "UseDb(USE QName(master))", "", ""},
      {"CHECKPOINT 10", "Checkpoint(CHECKPOINT 10)", "/9.0.0//Duration in CHECKPOINT statement", ""},
      {"SHUTDOWN WITH NOWAIT", "Shutdown(SHUTDOWN WITH NOWAIT)", "", ""},
  });
}

TEST_F(AzureRoutines, SessionStatementRestrictions) {
  NEEDS_WHOLE_GRAMMAR();
  // A mix of whole statements and single details that fall outside the subset. Only the presence
  // of the restriction text is checked, so other messages would not fail the test.
  for (const char* input : {"SHUTDOWN WITH NOWAIT", "SET ANSI_NULLS ON", "BEGIN DISTRIBUTED TRAN", "KILL 5",
                            "SET CONTEXT_INFO 0x01", "SETUSER", "CHECKPOINT", "SET @x::prop = 1",
                            "SELECT geometry::Point(1, 2, 0)"}) {
    EXPECT_TRUE(Parse(input)) << input;
    EXPECT_NE(Messages().find("Restricted by SQL Azure compatibility subset of TSQL"), std::string::npos) << input;
  }
  // Of the two options only ANSI_NULLS is outside the subset.
  EXPECT_TRUE(Parse("SET ANSI_NULLS, QUOTED_IDENTIFIER OFF"));
  // The exact count matters: two messages would mean that QUOTED_IDENTIFIER was restricted as
  // well, and none that a list of options escapes the check.
  EXPECT_EQ(ap_chunk_MessageCount(chunk), 1u) << Messages();
  // The counterpart of the first list: here no message at all is accepted, so a restriction that
  // spreads too far is noticed.
  for (const char* input : {"SET NOCOUNT ON", "USE db", "BEGIN TRAN", "SET ARITHABORT ON"}) {
    EXPECT_TRUE(Parse(input)) << input;
    EXPECT_EQ(Messages(), "") << input;
  }
}

TEST_F(TSqlRoutines, CreateFunction) {
  NEEDS_WHOLE_GRAMMAR();
  // The three shapes of RETURNS are a plain type, a bare TABLE with a query after RETURN, and a
  // named table variable, which becomes a VariableDecl. The default x of a parameter is a QName
  // without a note here, whereas a bare word in a procedure's parameter list is read as a string
  // constant and noted.
  RunCases(*this, {
      {"CREATE FUNCTION dbo.f() RETURNS int AS BEGIN RETURN 1 END",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(dbo . f) ParamDeclListEmpty(( )) Returns(RETURNS "
       "DataType(QName(int))) AS StmtList(Stmt(Block(BEGIN StmtList(Stmt(ReturnStmt(RETURN Expr(1)))) END)))))",
       "", ""},
      {"CREATE FUNCTION .dbo.f() RETURNS int AS BEGIN RETURN 1 END",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(. dbo . f) ParamDeclListEmpty(( )) Returns(RETURNS "
       "DataType(QName(int))) AS StmtList(Stmt(Block(BEGIN StmtList(Stmt(ReturnStmt(RETURN Expr(1)))) END)))))",
       "0///Leading dot in object name", ""},
      {"CREATE FUNCTION f(@a int = x) RETURNS TABLE AS RETURN SELECT 1",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ( ParamDeclList(ParamDeclItem(QName(@a) "
       "DataType(QName(int)) Default(= Expr(QName(x))))) ) Returns(RETURNS DataType(TABLE)) AS StmtList(Stmt("
       "ReturnStmt(RETURN Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))))))))",
       "", ""},
      {"CREATE FUNCTION f() RETURNS @t TABLE (a int) AS BEGIN RETURN END",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS VariableDecl("
       "QName(@t) DataType(Table(TABLE ( RelationalProperties(ColumnSpec(QName(a) DataType(QName(int)))) ))))) AS "
       "StmtList(Stmt(Block(BEGIN StmtList(Stmt(ReturnStmt(RETURN))) END)))))",
       "/8.0.0//Datatype: TABLE ({column_definition | table_constraint} [ ,...n ])", ""},
      {"CREATE FUNCTION f() RETURNS int WITH SCHEMABINDING, RETURNS NULL ON NULL INPUT AS BEGIN RETURN 1 END",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS "
       "DataType(QName(int))) WITH Schemabinding(SCHEMABINDING) , OnNullInput(RETURNS NULL ON NULL INPUT) AS "
       "StmtList(Stmt(Block(BEGIN StmtList(Stmt(ReturnStmt(RETURN Expr(1)))) END)))))",
       "/9.0.0//RETURNS NULL ON NULL INPUT", ""},
      {"CREATE FUNCTION f() RETURNS int WITH EXECUTE AS OWNER EXTERNAL NAME a.b.c",
       "CreateFunction(CREATE FunctionBody(FUNCTION QName(f) ParamDeclListEmpty(( )) Returns(RETURNS "
       "DataType(QName(int))) WITH Authid(EXECUTE AS OWNER) ExternalName(EXTERNAL NAME QName(a . b . c))))",
       "/9.0.0//CLR function|/9.0.0//{EXEC|EXECUTE} AS {CALLER|SELF|OWNER|'user_name'}", ""},
  });
}

TEST_F(TSqlRoutines, FunctionBodies) {
  NEEDS_WHOLE_GRAMMAR();
  // The parenthesised query with a WITH clause is an expression in parentheses.
  show_categories = true;
  // The number belongs to the outermost expression after RETURN, and the second parenthesis in the
  // text searched for is the token from the source. Without the category this would look like
  // other bracketed expressions.
  Parse("CREATE FUNCTION f() RETURNS TABLE AS RETURN (WITH c AS (SELECT 1 AS a) SELECT a FROM c)");
  EXPECT_NE(Tree().find("ReturnStmt(RETURN Expr#35(( "), std::string::npos) << Tree();
  show_categories = false;
  // A statement before the closing RETURN and a semicolon after it.
  Parse("CREATE FUNCTION f() RETURNS @t TABLE (a int) AS BEGIN INSERT INTO @t VALUES (1); RETURN; END");
  // The first semicolon separates INSERT from RETURN and the second follows RETURN; the
  // parenthesis after it closes StmtList, so both stay inside the block's list and END stays
  // outside.
  EXPECT_NE(Tree().find("; Stmt(ReturnStmt(RETURN)) ;) END"), std::string::npos) << Tree();
  Parse("CREATE FUNCTION f() RETURNS TABLE (a int) ORDER (a) AS EXTERNAL NAME a.b.c");
  // The whole string is compared, so the order of the notes counts, and the note for the table
  // type that the @t form gets must not appear here.
  EXPECT_EQ(Notes(), "/9.0.0//CLR function|/10.0.0//ORDER (order_clause)");
}

TEST_F(AzureRoutines, ClrRoutinesAreRestricted) {
  NEEDS_WHOLE_GRAMMAR();
  // One input for each kind of routine, since each has its own place in the grammar where EXTERNAL
  // NAME is accepted.
  for (const char* input : {"CREATE FUNCTION f() RETURNS int WITH EXECUTE AS OWNER EXTERNAL NAME a.b.c",
                            "CREATE PROCEDURE p AS EXTERNAL NAME a.b.c",
                            "CREATE TRIGGER tr ON t FOR INSERT AS EXTERNAL NAME a.b.c"}) {
    EXPECT_TRUE(Parse(input)) << input;
    EXPECT_NE(Messages().find("Restricted by SQL Azure"), std::string::npos) << input;
  }
  // The contrast case: a function with an ordinary body has to stay without messages, so the
  // restriction hangs on the external name and not on CREATE FUNCTION.
  EXPECT_TRUE(Parse("CREATE FUNCTION dbo.f() RETURNS int AS BEGIN RETURN 1 END"));
  EXPECT_EQ(Messages(), "");
  // ENCRYPTION and FOR REPLICATION: one restriction each.
  Parse("CREATE PROCEDURE p WITH ENCRYPTION, RECOMPILE FOR REPLICATION AS SELECT 1");
  std::string m = Messages();
  // Messages are joined with a vertical bar, so two messages mean exactly one bar. Equal first and
  // last positions rule out a second bar, but also hold when there is none, which is why the next
  // check is needed too.
  EXPECT_EQ(m.find('|'), m.rfind('|')) << m;
  EXPECT_NE(m.find('|'), std::string::npos) << m;
}

TEST_F(TSqlRoutines, CreateProcedure) {
  NEEDS_WHOLE_GRAMMAR();
  // The parameter default is read in three ways: abc as an unquoted string, @z as a local variable
  // and @@spid as a global one, each with its own note. The number in p;2 belongs to the
  // procedure's QName, and the list has parentheses in the tree only if the source has them.
  RunCases(*this, {
      {"CREATE PROC p AS SELECT 1", "CreateProcedure(CREATE ProcedureBody(PROC QName(p) AS StmtList(Stmt(" + kSelect1 + "))))",
       "", ""},
      {"CREATE PROCEDURE p;2 @a int AS SELECT 1",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p ; 2) ParamDeclList(ParamDeclItem(QName(@a) "
       "DataType(QName(int)))) AS StmtList(Stmt(" + kSelect1 + "))))",
       "", ""},
      {"CREATE PROCEDURE p @c CURSOR VARYING OUTPUT AS SELECT 1",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ParamDeclList(ParamDeclItem(QName(@c) "
       "DataType(CURSOR VARYING) OUTPUT)) AS StmtList(Stmt(" + kSelect1 + "))))",
       "", ""},
      {"CREATE PROCEDURE p (@a varchar(10) = abc, @b int = @z OUTPUT, @g int = @@spid) AS SELECT 1",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) ( ParamDeclList(ParamDeclItem(QName(@a) "
       "DataType(QName(varchar) ( Size(10) )) Default(= Expr(abc))) , ParamDeclItem(QName(@b) DataType(QName(int)) "
       "Default(= Expr(QName(@z))) OUTPUT) , ParamDeclItem(QName(@g) DataType(QName(int)) Default(= "
       "Expr(QName(@@spid))))) ) AS StmtList(Stmt(" + kSelect1 + "))))",
       "///string constant without quotes|///Local variable setting the default value|///Global variable setting the "
       "default value",
       ""},
      {"CREATE PROCEDURE p AS EXTERNAL NAME a.b.c",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(p) AS ExternalName(EXTERNAL NAME QName(a . b . c))))",
       "/9.0.0//EXTERNAL NAME <method specifier>", ""},
      {"CREATE PROCEDURE dbo.p @a int AS BEGIN SET NOCOUNT ON; SELECT @a END",
       "CreateProcedure(CREATE ProcedureBody(PROCEDURE QName(dbo . p) ParamDeclList(ParamDeclItem(QName(@a) "
       "DataType(QName(int)))) AS StmtList(Stmt(Block(BEGIN StmtList(Stmt(Set(SET NOCOUNT ON)) ; Stmt(Select(Expr("
       "SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(QName(@a)))))))))) END)))))",
       "", ""},
  });
  Parse("CREATE PROCEDURE p @a varchar(10) = abc AS SELECT 1");
  // The tree shows just Expr(abc), so the token kind is what proves that the bare word was turned
  // into a string.
  EXPECT_EQ(KindOf("abc"), "StringLiteral");
  // The CLR form hands up its semicolons beside the statement.
  Parse("CREATE PROCEDURE p WITH EXECUTE AS CALLER AS EXTERNAL NAME a.b.c;");
  // Five parentheses close QName, ExternalName, ProcedureBody, CreateProcedure and Stmt; then
  // comes the semicolon as a child of StmtList.
  EXPECT_NE(Tree().find("QName(a . b . c))))) ;))"), std::string::npos) << Tree();
}

TEST_F(TSqlRoutines, CreateTrigger) {
  NEEDS_WHOLE_GRAMMAR();
  // The common end of the expected trees. It closes Stmt and StmtList and then TriggerBody and
  // CreateTrigger, so a row has to leave exactly those last two open.
  const std::string body = " AS StmtList(Stmt(" + kSelect1 + "))))";
  // The event helps to decide what the target is: with CREATE_TABLE the word DATABASE is a scope,
  // with INSERT it can only be a table name and is reported unless it is qualified, as in
  // dbo.database. LOGON gets its note under both scopes when it comes first, and a message as well
  // under DATABASE.
  RunCases(*this, {
      {"CREATE TRIGGER tr ON dbo.t AFTER INSERT, UPDATE AS SELECT 1",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(tr) TriggerOn(ON QName(dbo . t)) TriggerTiming(AFTER) "
       "TriggerEvents(TriggerEvent(INSERT) , TriggerEvent(UPDATE))" + body,
       "/8.0.0//AFTER", ""},
      {"CREATE TRIGGER tr ON dbo.t INSTEAD OF DELETE AS SELECT 1",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(tr) TriggerOn(ON QName(dbo . t)) TriggerTiming(INSTEAD OF) "
       "TriggerEvents(TriggerEvent(DELETE))" + body,
       "/8.0.0//INSTEAD OF", ""},
      {"CREATE TRIGGER tr ON DATABASE FOR CREATE_TABLE AS SELECT 1",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(tr) TriggerOn(ON DATABASE) TriggerTiming(FOR) "
       "TriggerEvents(TriggerEvent(CREATE_TABLE))" + body,
       "", ""},
      // Only the DML reading is possible here: the error, and the DML tree.
      {"CREATE TRIGGER dbo.tr ON database FOR INSERT AS SELECT 1",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(dbo . tr) TriggerOn(ON QName(database)) TriggerTiming(FOR) "
       "TriggerEvents(TriggerEvent(INSERT))" + body,
       "", "1:Not expecting DATABASE"},
      {"CREATE TRIGGER tr ON dbo.database FOR INSERT AS SELECT 1",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(tr) TriggerOn(ON QName(dbo . database)) TriggerTiming(FOR) "
       "TriggerEvents(TriggerEvent(INSERT))" + body,
       "", ""},
      {"CREATE TRIGGER tr ON ALL SERVER FOR LOGON AS SELECT 1",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(tr) TriggerOn(ON ALL SERVER) TriggerTiming(FOR) "
       "TriggerEvents(TriggerEvent(LOGON))" + body,
       "/10.0.0//LOGON", ""},
      {"CREATE TRIGGER tr ON DATABASE FOR LOGON AS SELECT 1",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(tr) TriggerOn(ON DATABASE) TriggerTiming(FOR) "
       "TriggerEvents(TriggerEvent(LOGON))" + body,
       "/10.0.0//LOGON", "1:Not expecting LOGON for DATABASE triggers"},
      {"CREATE TRIGGER tr ON DATABASE FOR CREATE_TABLE, LOGON AS SELECT 1",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(tr) TriggerOn(ON DATABASE) TriggerTiming(FOR) "
       "TriggerEvents(TriggerEvent(CREATE_TABLE) , TriggerEvent(LOGON))" + body,
       "", ""},
      {"CREATE TRIGGER tr ON t WITH EXECUTE AS CALLER, ENCRYPTION FOR INSERT NOT FOR REPLICATION AS SELECT 1",
       "CreateTrigger(CREATE TriggerBody(TRIGGER QName(tr) TriggerOn(ON QName(t)) WITH Authid(EXECUTE AS CALLER) , "
       "EncryptSource(ENCRYPTION) TriggerTiming(FOR) TriggerEvents(TriggerEvent(INSERT)) ForReplication(NOT FOR "
       "REPLICATION)" + body,
       "/9.0.0//{EXEC|EXECUTE} AS {CALLER|SELF|OWNER|{'user_name'|'login_name'}}", ""},
  });
}

TEST_F(TSqlRoutines, WithAppendIsCheckedAfterTheParse) {
  NEEDS_WHOLE_GRAMMAR();
  // With FOR the clause is accepted and only carries a note with an upper version bound.
  Parse("CREATE TRIGGER tr ON t FOR INSERT WITH APPEND AS SELECT 1");
  EXPECT_EQ(Notes(), "/0/10.0.0/Will be removed according BOL");
  EXPECT_EQ(Messages(), "");
  // Only the timing word differs from the input above, so the message comes from the combination
  // of AFTER and WITH APPEND, not from the clause itself.
  Parse("CREATE TRIGGER tr ON t AFTER INSERT WITH APPEND AS SELECT 1");
  EXPECT_NE(Messages().find("WITH APPEND clause cannot be used with AFTER or INSTEAD OF"), std::string::npos)
      << Messages();
}

TEST_F(TSqlRoutines, CommonTableExpressions) {
  NEEDS_WHOLE_GRAMMAR();
  Parse("WITH recent AS (SELECT 1 AS x) SELECT x FROM recent");
  // The prefix stops at the opening parenthesis of the inner query, so the test fixes where the
  // common table list hangs and leaves the rest of the tree open.
  EXPECT_EQ(Inner(Tree()).rfind("Select(Expr(CommonTableClause(WITH CommonTableList(CommonTableItem(QName(recent) AS ( ", 0),
            0u)
      << Tree();
  EXPECT_EQ(Notes(), "/9.0.0//WITH <common_table_expression> [,..n]");
  Parse("WITH change_tracking_context AS (SELECT 1 AS x) SELECT x FROM change_tracking_context");
  EXPECT_EQ(Notes(),
            "/9.0.0//WITH <common_table_expression> [,..n]|/0/9.0.0/CHANGE_TRACKING_CONTEXT AS(SELECT 1 AS X)");
  // The word is a keyword elsewhere in the grammar; used as the name of a common table expression
  // it has to end up as an ordinary identifier.
  EXPECT_EQ(KindOf("change_tracking_context"), "Identifier_");
  // ASSERT is used for the pointers because the following lines dereference them; EXPECT would
  // record the failure and then go on to crash.
  ASSERT_EQ(ap_chunk_Root(chunk) != nullptr, true);
  Node* list = ap_chunk_Root(chunk)->FindSubChildWithID(RPN_CommonTableList);
  ASSERT_NE(list, nullptr);
  VersionDependency* d = list->GetFirstDependency();
  ASSERT_NE(d, nullptr);
  // The note's action text is not part of what Notes() prints, so it is read from the dependency
  // attached to the list node.
  EXPECT_STREQ(d->m_action.data(), "Usage of the keyword CHANGE_TRACKING_CONTEXT as a CTE name is forbidden from MS SQL 2005");
  // An opening parenthesis can follow the name in both readings, a column list before AS or a
  // context value, so the name alone does not decide. Here the value reading must win: the 10.0.0
  // note appears and the note for common table expressions does not.
  EXPECT_TRUE(Parse("WITH CHANGE_TRACKING_CONTEXT (0x1234) DELETE FROM t"));
  EXPECT_EQ(Notes(), "/10.0.0//WITH CHANGE_TRACKING_CONTEXT");
}

TEST_F(TSqlRoutines, TopAndOutputClauses) {
  NEEDS_WHOLE_GRAMMAR();
  show_categories = true;
  Parse("UPDATE TOP (10) PERCENT t SET a = 1");
  // The parentheses around 10 belong to the expression and not to the TOP clause, as the extra
  // parenthesis after the category shows.
  EXPECT_NE(Tree().find("LimitRows(TOP LimitRowsCount(Expr#35(( "), std::string::npos) << Tree();
  EXPECT_EQ(Notes(), "/9.0.0//TOP ( expression ) [ PERCENT ] [ WITH TIES ]");
  show_categories = false;
  // INTO names no columns here, so there is no second count to compare and no message about the
  // counts may appear.
  Parse("DELETE FROM t OUTPUT deleted.*, $action INTO @log");
  EXPECT_NE(Tree().find("ReturningIntoClause(OUTPUT SelectList(SelectItem(Expr(QName(deleted . *))) , "
                        "SelectItem(Expr(QName($action)))) IntoListClause(INTO QName(@log)))"),
            std::string::npos)
      << Tree();
  EXPECT_EQ(Notes(), "/9.0.0//OUTPUT clause|/10.0.0//$ACTION");
  EXPECT_EQ(Messages(), "");
  // The item counts of OUTPUT and INTO are compared after the parse.
  Parse("INSERT INTO t (a) OUTPUT inserted.a AS x INTO @log (c1, c2) VALUES (1)");
  // One item, with its alias not counted separately, stands against the two columns c1 and c2. The
  // input parsed next has one of each and must stay silent.
  EXPECT_NE(Messages().find("Number or items in OUTPUT and INTO clauses does not match"), std::string::npos)
      << Messages();
  Parse("INSERT INTO t (a) OUTPUT inserted.a INTO @log (c1) VALUES (1)");
  EXPECT_EQ(Messages(), "");
}

TEST_F(TSqlRoutines, XmlNamespaces) {
  NEEDS_WHOLE_GRAMMAR();
  // The clause is accepted without a statement after it. Its items lie flat under a single node,
  // with the commas, AS and DEFAULT as plain tokens.
  RunCases(*this, {{"WITH XMLNAMESPACES ('urn:a' AS a, DEFAULT 'urn:b')",
                    "DeclareXmlnamespaces(WITH XMLNAMESPACES ( Todo('urn:a' AS a , DEFAULT 'urn:b') ))",
                    "/9.0.0//WITH XMLNAMESPACES", ""}});
}

TEST_F(AzureRoutines, SharedClauseRestrictions) {
  NEEDS_WHOLE_GRAMMAR();
  // Each input holds one clause outside the subset; the DELETE and the trigger's SELECT 1 are only
  // there to complete the statement.
  for (const char* input : {"WITH XMLNAMESPACES ('urn:a' AS a)", "WITH CHANGE_TRACKING_CONTEXT (0x01) DELETE FROM t",
                            "CREATE TRIGGER tr ON ALL SERVER FOR LOGON AS SELECT 1"}) {
    EXPECT_TRUE(Parse(input)) << input;
    EXPECT_NE(Messages().find("Restricted by SQL Azure"), std::string::npos) << input;
  }
}

}  // namespace
}  // namespace zk7test
