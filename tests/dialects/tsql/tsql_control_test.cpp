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
  show_categories = true;
  const std::vector<Case> cases = {
      {"BREAK", "BreakStmt(BREAK)", "", ""},
      {"CONTINUE", "ContinueStmt(CONTINUE)", "", ""},
      {"GOTO done", "GotoStmt(GOTO done)", "", ""},
      {"done:", "Label(done :)", "", ""},
      {"RETURN", "ReturnStmt(RETURN)", "", ""},
      {"BEGIN BREAK END", "Block(BEGIN StmtList(Stmt(BreakStmt(BREAK))) END)", "", ""},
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

TEST_F(TSqlControl, SemicolonsStayInTheList) {
  Parse("BREAK;; CONTINUE");
  EXPECT_EQ(Tree(), "Chunk(StmtList(Stmt(BreakStmt(BREAK)) ; ; Stmt(ContinueStmt(CONTINUE))))");
  Parse(";BREAK");
  EXPECT_EQ(Tree(), "Chunk(StmtList(; Stmt(BreakStmt(BREAK))))");
}

TEST_F(TSqlControl, CursorStatements) {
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

  Parse("GOTO 12");
  EXPECT_EQ(Inner(Tree()), "GotoStmt(GOTO 12)");
  EXPECT_EQ(Messages(), "1:Invalid identifier: 12");

  Parse("GOTO *");
  EXPECT_EQ(Inner(Tree()), "GotoStmt(GOTO *)");
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(KindOf("*"), "Identifier_");

  EXPECT_FALSE(Parse("GOTO"));  // the end of the input is never a name

  EXPECT_FALSE(Parse("GOTO zk7_stop_parsing_here"));
  EXPECT_EQ(Messages().find("Invalid identifier"), std::string::npos) << Messages();
  EXPECT_NE(Messages(), "");
}

TEST_F(TSqlControl, ReservedNameOfTheTargetVersion) {
  chunk->m_target_sql_version = 0x0A0000;  // 10.0.0
  Parse("GOTO Select");
  EXPECT_EQ(Messages(), "1:Invalid identifier in this Sql Server version: Select");
  EXPECT_EQ(Inner(Tree()), "GotoStmt(GOTO Select)");
  EXPECT_TRUE(p.ForbiddenIdentifier("SELECT"));
  EXPECT_FALSE(p.ForbiddenIdentifier("nosuchword"));
  // Reserved since 10.0: free in 9.0, refused from 10.0 on.
  chunk->m_target_sql_version = 0x090000;
  EXPECT_FALSE(p.ForbiddenIdentifier("merge"));
  Parse("GOTO pivot");
  EXPECT_EQ(Messages(), "1:Invalid identifier in this Sql Server version: pivot");
  chunk->m_target_sql_version = 0x0A0000;
  EXPECT_TRUE(p.ForbiddenIdentifier("MERGE"));
  chunk->m_target_sql_version = 0;
  EXPECT_FALSE(p.ForbiddenIdentifier("select"));
}

}  // namespace
}  // namespace zk7test
