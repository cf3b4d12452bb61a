// T-SQL control flow, PRINT, RAISERROR, WAITFOR and the cursor statements:
// the trees the grammar builds, their version notes and messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tsql_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

using TSqlControl = TSqlFixture;

TEST_F(TSqlControl, Statements) {
  // With this flag on, the expected trees carry a category number after Expr: #209 on the quoted
  // strings, #212 on the whole numbers and #171 on a minus, so -1 reads Expr#171(- Expr#212(1)),
  // two nested nodes. gtest builds a fresh fixture object for each test, and the tests below leave
  // the flag alone and compare plain Expr.
  show_categories = true;
  // A case gives the input, the tree of its statement, the version notes and the messages. The
  // tree starts below the Chunk, StmtList and Stmt levels that Tree() prints. An empty CATCH part
  // has no StmtList, while CONTINUE; in it gives a list holding both the Stmt and the ';'.
  const std::vector<Case> cases = {
      {"BREAK", "BreakStmt(BREAK)", "", ""},
      {"CONTINUE", "ContinueStmt(CONTINUE)", "", ""},
      {"GOTO done", "GotoStmt(GOTO done)", "", ""},
      {"done:", "Label(done :)", "", ""},
      {"RETURN", "ReturnStmt(RETURN)", "", ""},
      {"BEGIN BREAK END", "Block(BEGIN StmtList(Stmt(BreakStmt(BREAK))) END)", "", ""},
      {"BEGIN RECONFIGURE END", "Block(BEGIN StmtList(Stmt(Reconfigure(RECONFIGURE))) END)", "", ""},
      {"BEGIN TRY BREAK END TRY BEGIN CATCH END CATCH",
       "Block(BEGIN TRY StmtList(Stmt(BreakStmt(BREAK))) END TRY ExceptionBlock(BEGIN CATCH END CATCH))",
       "/9.0.0//BEGIN TRY ... END TRY BEGIN CATCH ... END CATCH", ""},
      {"BEGIN TRY BREAK END TRY BEGIN CATCH CONTINUE; END CATCH",
       "Block(BEGIN TRY StmtList(Stmt(BreakStmt(BREAK))) END TRY ExceptionBlock(BEGIN CATCH "
       "StmtList(Stmt(ContinueStmt(CONTINUE)) ;) END CATCH))",
       "/9.0.0//BEGIN TRY ... END TRY BEGIN CATCH ... END CATCH", ""},
      {"WAITFOR DELAY '00:00:05'", "WaitforStmt(WAITFOR DELAY Expr#209('00:00:05'))", "", ""},
      {"WAITFOR TIME '22:00'", "WaitforStmt(WAITFOR TIME Expr#209('22:00'))", "", ""},
      {"RAISERROR 50001 'old form'", "RaiseStmt(RAISERROR Expr#212(50001) Expr#209('old form'))", "", ""},
      {"RAISERROR(50001, -1, -1)",
       "RaiseStmt(RAISERROR ( Expr#212(50001) , Expr#171(- Expr#212(1)) , Expr#171(- Expr#212(1)) ))", "", ""},
      {"RAISERROR('m', 16, 1) WITH LOG, NOWAIT",
       "RaiseStmt(RAISERROR ( Expr#209('m') , Expr#212(16) , Expr#212(1) ) WITH LOG , NOWAIT)", "", ""},
  };
  RunCases(*this, cases);
}

TEST_F(TSqlControl, ConditionsAndLoops) {
  // The semicolons in PRINT 1;; ELSE stay in the IF's statement list and do not cut off the ELSE,
  // which still joins the same IfStmt. Operand nodes differ by place: @sev in RAISERROR and @d in
  // WAITFOR are bare QName nodes, while @msg and @a are wrapped in Expr.
  const std::vector<Case> cases = {
      {"IF @a = 1 PRINT 1;; ELSE BEGIN PRINT 2 END",
       "IfStmt(IF Expr(Expr(QName(@a)) = Expr(1)) StmtList(Stmt(PrintStmt(PRINT Expr(1))) ; ;) "
       "Else(ELSE StmtList(Stmt(Block(BEGIN StmtList(Stmt(PrintStmt(PRINT Expr(2)))) END)))))",
       "", ""},
      // ELSE binds to the nearest IF.
      {"IF @a = 1 IF @b = 2 PRINT 'x' ELSE PRINT 'y'",
       "IfStmt(IF Expr(Expr(QName(@a)) = Expr(1)) StmtList(Stmt(IfStmt(IF Expr(Expr(QName(@b)) = Expr(2)) "
       "StmtList(Stmt(PrintStmt(PRINT Expr('x')))) Else(ELSE StmtList(Stmt(PrintStmt(PRINT Expr('y')))))))))",
       "", ""},
      {"WHILE @i < 3 BREAK", "WhileStmt(WHILE Expr(Expr(QName(@i)) < Expr(3)) StmtList(Stmt(BreakStmt(BREAK))))", "", ""},
      {"IF 1=1 RECONFIGURE", "IfStmt(IF Expr(Expr(1) = Expr(1)) StmtList(Stmt(Reconfigure(RECONFIGURE))))", "", ""},
      // After RETURN a '(' opens the returned expression.
      {"RETURN (SELECT 1)",
       "ReturnStmt(RETURN Expr(( Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))) )))", "",
       ""},
      {"PRINT 'a' + @b", "PrintStmt(PRINT Expr(Expr('a') + Expr(QName(@b))))", "", ""},
      {"RAISERROR(@msg, @sev, 1, @a, 'b') WITH SETERROR",
       "RaiseStmt(RAISERROR ( Expr(QName(@msg)) , QName(@sev) , Expr(1) , Expr(QName(@a)) , Expr('b') ) WITH SETERROR)",
       "", ""},
      {"WAITFOR DELAY @d", "WaitforStmt(WAITFOR DELAY QName(@d))", "", ""},
      {"WAITFOR (GET CONVERSATION GROUP @g FROM dbo.q), TIMEOUT 500",
       "WaitforStmt(WAITFOR ( Stmt(GetConversation(GET CONVERSATION GROUP QName(@g) FROM QName(dbo . q))) ) , TIMEOUT "
       "500)",
       "/9.0.0//WAITFOR (GET CONVERSATION GROUP ...) ...", ""},
  };
  RunCases(*this, cases);
  // A label is a statement of its own and needs no ';' after it, so this gives two Stmt siblings
  // instead of a label wrapped round the PRINT.
  Parse("lbl: PRINT 1");
  EXPECT_EQ(Tree(), "Chunk(StmtList(Stmt(Label(lbl :)) Stmt(PrintStmt(PRINT Expr(1)))))");
}

TEST_F(TSqlControl, Declarations) {
  // A variable @c AS CURSOR is a VariableDecl whose type is CURSOR, while a plain c followed by
  // CURSOR builds a CursorSpec. AS before a scalar or cursor type adds the 8.0.0 note, but the @t
  // AS TABLE case expects only the COLLATE note. In FETCH ABSOLUTE -2 the sign and the number stay
  // loose tokens in FetchParam, unlike the -1 of RAISERROR, which becomes an expression.
  const std::vector<Case> cases = {
      {"DECLARE @a int = 5, @b AS varchar(10)",
       "DeclSet(DECLARE VariableDecl(QName(@a) DataType(QName(int)) Default(= Expr(5))) , "
       "VariableDecl(QName(@b) AS DataType(QName(varchar) ( Size(10) ))))",
       "/10.0.0//Default value in a declaration|/8.0.0//AS", ""},
      {"DECLARE @c AS CURSOR", "DeclSet(DECLARE VariableDecl(QName(@c) AS DataType(QName(CURSOR))))", "/8.0.0//AS", ""},
      // The FOR clause becomes the select statement's last child; the
      // select trailer and the cursor's FOR fork, and the survivor builds once.
      {"DECLARE c SCROLL CURSOR LOCAL STATIC FOR SELECT a FROM t FOR READ ONLY",
       "DeclSet(DECLARE CursorSpec(QName(c) SCROLL CURSOR CursorOptions(LOCAL STATIC) FOR Stmt(Select(Expr(SelectClause("
       "SELECT SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))"
       ")) WithReadOnly(FOR READ ONLY))))",
       "", ""},
      {"DECLARE c INSENSITIVE SCROLL CURSOR FOR SELECT a FROM t FOR UPDATE OF a",
       "DeclSet(DECLARE CursorSpec(QName(c) INSENSITIVE SCROLL CURSOR FOR Stmt(Select(Expr(SelectClause(SELECT "
       "SelectListClause(SelectList(SelectItem(Expr(QName(a)))))) From(FROM TableRefList(TableRef(Expr(QName(t)))))))"
       " ForUpdate(FOR UPDATE OF ColumnList(Column(QName(a)))))))",
       "", ""},
      // The storage clauses after a table variable's definition are kept in no node.
      {"DECLARE @t TABLE (id int, total AS id * 2 PERSISTED) ON [PRIMARY] TEXTIMAGE_ON \"default\"",
       "DeclSet(DECLARE VariableDecl(QName(@t) Table(TABLE ( RelationalProperties(ColumnSpec(QName(id) "
       "DataType(QName(int))) , ColumnSpec(QName(total) GeneratedColumn(AS Expr(Expr(QName(id)) * Expr(2))) PERSISTED)) "
       "))))",
       "", ""},
      {"DECLARE @t AS TABLE (name varchar(10) COLLATE Latin1_General_CI_AS)",
       "DeclSet(DECLARE VariableDecl(QName(@t) AS Table(TABLE ( RelationalProperties(ColumnSpec(QName(name) "
       "DataType(QName(varchar) ( Size(10) )) Collation(COLLATE QName(Latin1_General_CI_AS)))) ))))",
       "/8.0.0//COLLATE  collation_name", ""},
      // Column properties and constraints dissolve into the column; a DEFAULT
      // among them is wrapped in RPN_Default; a table constraint stands alone.
      {"DECLARE @t TABLE (id int NOT NULL PRIMARY KEY, n char(2) DEFAULT 'x', CHECK (id > 0))",
       "DeclSet(DECLARE VariableDecl(QName(@t) Table(TABLE ( RelationalProperties(ColumnSpec(QName(id) "
       "DataType(QName(int)) Constraint(NOT NULL) Constraint(PRIMARY KEY)) , ColumnSpec(QName(n) DataType(QName(char) ( "
       "Size(2) )) Default(DEFAULT Expr('x'))) , Constraint(CHECK ( Expr(Expr(QName(id)) > Expr(0)) ))) ))))",
       "", ""},
      {"FETCH ABSOLUTE -2 FROM GLOBAL c INTO @x, @y",
       "FetchStmt(FETCH FetchParam(ABSOLUTE - 2) FROM GLOBAL QName(c) IntoListClause(INTO QName(@x) , QName(@y)))", "",
       ""},
      {"FETCH RELATIVE @n FROM @cur", "FetchStmt(FETCH FetchParam(RELATIVE QName(@n)) FROM QName(@cur))", "", ""},
      {"OPEN c", "OpenStmt(OPEN QName(c))", "", ""},
  };
  RunCases(*this, cases);
}

// Each ';' is a direct child of StmtList with no Stmt around it: BREAK;; CONTINUE gives four
// children, two of them statements. Code that walks the list to count statements has to skip these
// tokens.
TEST_F(TSqlControl, SemicolonsStayInTheList) {
  Parse("BREAK;; CONTINUE");
  EXPECT_EQ(Tree(), "Chunk(StmtList(Stmt(BreakStmt(BREAK)) ; ; Stmt(ContinueStmt(CONTINUE))))");
  Parse(";BREAK");
  EXPECT_EQ(Tree(), "Chunk(StmtList(; Stmt(BreakStmt(BREAK))))");
}

TEST_F(TSqlControl, CursorStatements) {
  // Words that are keywords elsewhere serve as cursor names here. DEALLOCATE GLOBAL has nothing
  // after GLOBAL, so the word is the name and not the scope it is in FETCH ... FROM GLOBAL c.
  // FETCH next likewise names a cursor, while in FETCH PRIOR FROM last the direction is PRIOR and
  // last is the name.
  const std::vector<Case> cases = {
      {"CLOSE master", "CloseStmt(CLOSE QName(master))", "", ""},
      {"OPEN symmetric", "OpenStmt(OPEN QName(symmetric))", "", ""},
      {"DEALLOCATE GLOBAL", "DeallocateCursorStmt(DEALLOCATE QName(GLOBAL))", "", ""},
      {"FETCH next", "FetchStmt(FETCH QName(next))", "", ""},
      {"FETCH PRIOR FROM last", "FetchStmt(FETCH PRIOR FROM QName(last))", "", ""},
  };
  RunCases(*this, cases);
  Parse("CLOSE master");
  EXPECT_EQ(KindOf("master"), "Identifier_");
}

// The error alternative of a name: a token that cannot go on there is
// taken as the name, with a message where it cannot be one.
TEST_F(TSqlControl, IdentifierRecovery) {
  Parse("GOTO select");
  EXPECT_EQ(Inner(Tree()), "GotoStmt(GOTO select)");
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(KindOf("select"), "Identifier_");

  // A number is still put in the tree as the name, but with a message, unlike select above and *
  // below, which become Identifier_ silently.
  Parse("GOTO 12");
  EXPECT_EQ(Inner(Tree()), "GotoStmt(GOTO 12)");
  EXPECT_EQ(Messages(), "1:Invalid identifier: 12");

  Parse("GOTO *");
  EXPECT_EQ(Inner(Tree()), "GotoStmt(GOTO *)");
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(KindOf("*"), "Identifier_");

  EXPECT_FALSE(Parse("GOTO"));  // the end of the input is never a name

  // This word makes the parse fail instead of being taken as the label. An empty message string
  // would also lack the invalid-identifier text, so the last check asks for some message as well.
  EXPECT_FALSE(Parse("GOTO zk7_stop_parsing_here"));
  EXPECT_EQ(Messages().find("Invalid identifier"), std::string::npos) << Messages();
  EXPECT_NE(Messages(), "");
}

TEST_F(TSqlControl, ReservedNameOfTheTargetVersion) {
  // The major version sits in the third byte from the right: 10 is 0x0A, giving 0x0A0000, and 9
  // gives 0x090000. With a target set, a reserved word gets a message, but the tree is still built
  // with the word as its name.
  chunk->SetOwnTargetSqlVersion(0x0A0000);  // 10.0.0
  Parse("GOTO Select");
  EXPECT_EQ(Messages(), "1:Invalid identifier in this Sql Server version: Select");
  EXPECT_EQ(Inner(Tree()), "GotoStmt(GOTO Select)");
  // The lookup ignores case: Select in the source, SELECT here and MERGE below are all refused.
  EXPECT_TRUE(p.ForbiddenIdentifier("SELECT"));
  EXPECT_FALSE(p.ForbiddenIdentifier("nosuchword"));
  // Reserved since 10.0: free in 9.0, refused from 10.0 on.
  chunk->SetOwnTargetSqlVersion(0x090000);
  // The new target takes effect with no parse in between. At 9.0 merge is still free while pivot
  // is refused, so the answer depends on both the word and the version.
  EXPECT_FALSE(p.ForbiddenIdentifier("merge"));
  Parse("GOTO pivot");
  EXPECT_EQ(Messages(), "1:Invalid identifier in this Sql Server version: pivot");
  chunk->SetOwnTargetSqlVersion(0x0A0000);
  EXPECT_TRUE(p.ForbiddenIdentifier("MERGE"));
  // With a target of 0 even select is not forbidden.
  chunk->SetOwnTargetSqlVersion(0);
  EXPECT_FALSE(p.ForbiddenIdentifier("select"));
}

using AzureControl = AzureFixture;

// The SQL Azure subset: the statement is built and the restriction reported.
TEST_F(AzureControl, GetConversationGroupIsOutsideTheSubset) {
  // Parse must return true although a message follows: the restriction is not a syntax error. The
  // prefix test checks just the outer node, as ConditionsAndLoops compares the full tree.
  EXPECT_TRUE(Parse("WAITFOR (GET CONVERSATION GROUP @g FROM dbo.q)"));
  EXPECT_EQ(Inner(Tree()).rfind("WaitforStmt(", 0), 0u) << Tree();
  EXPECT_EQ(Messages(), "1:Restricted by SQL Azure compatibility subset of TSQL");
}

TEST_F(TSqlControl, GetConversationGroupOutsideAzureIsSilent) {
  Parse("WAITFOR (GET CONVERSATION GROUP @g FROM dbo.q)");
  EXPECT_EQ(Messages(), "");
}

}  // namespace
}  // namespace zk7test
