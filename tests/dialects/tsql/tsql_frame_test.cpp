// The T-SQL grammar's frame: the chunk and its statement list, the
// semicolons, the in-script directives and their effects on the chunk
// settings, and the action dispatcher's bounds.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"
#include "tsql_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

using TSqlFrame = TSqlFixture;
using AzureFrame = AzureFixture;

// Input without a single token gives no tree, shown as "-", while a lone semicolon is enough for a
// statement list. A stray operator hangs directly under the chunk, without a list, and brings a
// message of severity 1.
TEST_F(TSqlFrame, ChunkShapes) {
  struct Row {
    const char* input;
    const char* tree;
    const char* messages;
  };
  const Row rows[] = {
      {"", "-", ""},
      {"  -- only a comment\n", "-", ""},
      {";", "Chunk(StmtList(;))", ""},
      {"; ;", "Chunk(StmtList(; ;))", ""},
      {"*", "Chunk(*)", "1:Invalid identifier: *"},
      {"+", "Chunk(+)", "1:Invalid identifier: +"},
  };
  for (const Row& r : rows) {
    Parse(r.input);
    EXPECT_EQ(Tree(), r.tree) << r.input;
    EXPECT_EQ(Messages(), r.messages) << r.input;
  }
}

TEST_F(TSqlFrame, StatementListKeepsEverySemicolon) {
  // Two semicolons in a row make no empty statement between them: both become direct children of
  // the list, beside the Stmt nodes.
  Parse("SELECT 1;; SELECT 2");
  EXPECT_EQ(Tree(), "Chunk(StmtList(Stmt(Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(1)))))))) "
                    "; ; Stmt(Select(Expr(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr(2))))))))))");
  ASSERT_NE(ap_chunk_Root(chunk), nullptr);
  // Takes exactly one character from the token's text pointer, so the comparison does not depend
  // on what follows the token.
  EXPECT_EQ(std::string(ap_chunk_Root(chunk)->GetLastToken()->GetTextPtr(), 1), "2");
}

// The root is set at the first statement: a batch that fails later keeps
// the statements before the fault under it.
TEST_F(TSqlFrame, RootStandsBeforeALaterFault) {
  // The second PRINT has no operand, so Parse returns false although the first statement is
  // complete.
  EXPECT_FALSE(Parse("PRINT 1 PRINT"));
  EXPECT_EQ(Tree(), "Chunk(StmtList(Stmt(PrintStmt(PRINT Expr(1)))))");
  EXPECT_NE(Messages(), "");
}

// A batch opening with a parenthesised parameter list: the declaration is
// the first statement of the list.
TEST_F(TSqlFrame, BatchParameters) {
  // Adds the category number to each Expr in the printed tree, so it must be set before Tree() is
  // called. The variable @w as a default value prints 220; @a as a select item prints 16777436,
  // which is 16777216 + 220, the same number with bit 24 set.
  show_categories = true;
  struct Row {
    const char* input;
    const char* tree;
    const char* notes;
  };
  const Row rows[] = {
      {"()", "Chunk(StmtList(Stmt(BatchParameterDeclaration(( )))))", ""},
      {"(@a int, @b AS varchar(10) = DEFAULT OUTPUT) SELECT @a",
       "Chunk(StmtList(Stmt(BatchParameterDeclaration(( BatchParameterList(VariableDecl(QName(@a) DataType(QName(int))) , "
       "VariableDecl(QName(@b) AS DataType(QName(varchar) ( Size(10) )) Default(= Expr#218(Default(DEFAULT))) OUTPUT)) "
       "))) Stmt(Select(Expr#232(SelectClause(SELECT SelectListClause(SelectList(SelectItem(Expr#16777436(QName(@a)))))))))))",
       "/8.0.0//AS"},
      {"(@a int READONLY, @h varbinary(8) = 0x1F, @v int = @w, @g int = @@spid)",
       "Chunk(StmtList(Stmt(BatchParameterDeclaration(( BatchParameterList(VariableDecl(QName(@a) DataType(QName(int)) "
       "READONLY) , VariableDecl(QName(@h) DataType(QName(varbinary) ( Size(8) )) Default(= 0x1F)) , VariableDecl(QName(@v) "
       "DataType(QName(int)) Default(= Expr#220(QName(@w)))) , VariableDecl(QName(@g) DataType(QName(int)) "
       "Default(= Expr#221(QName(@@spid))))) )))))",
       ""},
      {"(@n sysname = bare)",
       "Chunk(StmtList(Stmt(BatchParameterDeclaration(( BatchParameterList(VariableDecl(QName(@n) DataType(QName(sysname)) "
       "Default(= Expr#209(bare)))) )))))",
       "///string constant without quotes"},
  };
  for (const Row& r : rows) {
    EXPECT_TRUE(Parse(r.input)) << r.input;
    EXPECT_EQ(Tree(), r.tree) << r.input;
    EXPECT_EQ(Notes(), r.notes) << r.input;
    EXPECT_EQ(Messages(), "") << r.input;
  }
  // Parsed again so that the token check does not depend on which row of the table comes last. The
  // unquoted word counts as a string literal, in line with its category 209 and its note.
  Parse("(@n sysname = bare)");
  EXPECT_EQ(KindOf("bare"), "StringLiteral");
}

TEST_F(TSqlFrame, DirectiveTrees) {
  struct Row {
    const char* input;
    const char* tree;
  };
  const Row rows[] = {
      {"zk7pragma extension sql_azure on", "ZK7Pragma(zk7pragma extension sql_azure on)"},
      {"zk7pragma set_quoted_identifier off", "ZK7Pragma(zk7pragma set_quoted_identifier off)"},
      {"zk7pragma chunk_terminator '$$'", "ZK7Pragma(zk7pragma chunk_terminator '$$')"},
      {"zk7pragma parameter_marker_prefix ':'", "ZK7Pragma(zk7pragma parameter_marker_prefix ':')"},
      {"zk7pragma generate_message severity = info", "ZK7Pragma(zk7pragma generate_message severity = info)"},
  };
  // Inner() drops the outer nodes, so the expected text starts at ZK7Pragma, where the words of
  // the directive lie flat as tokens.
  for (const Row& r : rows) {
    EXPECT_TRUE(Parse(r.input)) << r.input;
    EXPECT_EQ(Inner(Tree()), r.tree) << r.input;
  }
}

TEST_F(TSqlFrame, SqlAzureDirectiveSetsAndClearsOnlyItsBit) {
  // The mask starts at 7, becomes 23 when the directive adds 16, and returns to 7 when it is
  // switched off. The second Parse builds on the mask the first one left, and its trailing comment
  // does not count as text after the directive.
  chunk->SetLanguageExtensions(1 | 2 | 4);
  Parse("zk7pragma extension sql_azure on");
  EXPECT_EQ(chunk->GetLanguageExtensions(), 1u | 2u | 4u | 16u);
  Parse("zk7pragma extension sql_azure off -- trailing comment\n");
  EXPECT_EQ(chunk->GetLanguageExtensions(), 1u | 2u | 4u);
}

TEST_F(AzureFrame, AzureChunkClearsBitSixteenOnly) {
  chunk->SetLanguageExtensions(chunk->GetLanguageExtensions() | 1 | 4);
  // Bit 16 must already be set here, or clearing it would prove nothing. The exact result 5 below
  // also shows that bits 1 and 4 survive.
  ASSERT_NE(chunk->GetLanguageExtensions() & 16u, 0u);
  Parse("zk7pragma extension sql_azure off");
  EXPECT_EQ(chunk->GetLanguageExtensions(), 1u | 4u);
}

TEST_F(TSqlFrame, QuotedIdentifierDirectiveSwitchesTheFlag) {
  // Switching on first makes the later "off" a real change, whatever value the flag had at the
  // start.
  Parse("zk7pragma set_quoted_identifier on");
  EXPECT_TRUE(chunk->m_double_quoted_identifier);
  Parse("zk7pragma set_quoted_identifier off");
  EXPECT_FALSE(chunk->m_double_quoted_identifier);
}

TEST_F(TSqlFrame, TerminatorDirectiveSetsTheNextTerminatorOnly) {
  Parse("zk7pragma chunk_terminator '$$'");
  EXPECT_STREQ(chunk->Settings().next_terminator.data(), "$$");
}

TEST_F(TSqlFrame, ParameterMarkerDirectives) {
  Parse("zk7pragma parameter_marker_prefix ':'");
  EXPECT_STREQ(chunk->Settings().param_marker_prefix.data(), ":");
  EXPECT_EQ(Messages(), "");
  // A prefix of two characters is stored whole and only draws a warning. Each Messages() check
  // sees the latest Parse alone: the suffix warning further down comes without this one.
  Parse("zk7pragma parameter_marker_prefix '::'");
  EXPECT_STREQ(chunk->Settings().param_marker_prefix.data(), "::");
  EXPECT_EQ(Messages(), "2:Parameter marker prefix: only the first character is used");
  Parse("zk7pragma parameter_marker_suffix '}}'");
  EXPECT_EQ(Messages(), "2:Parameter marker suffix: only the first character is used");
  // The C++ literal holds two backslashes between the SQL quotes, hence the warning about more
  // than one character.
  Parse("zk7pragma parameter_marker_escape '\\\\'");
  EXPECT_EQ(Messages(), "2:Parameter marker escape: only the first character is used");
}

TEST_F(TSqlFrame, GeneratedMessages) {
  // The two arrays run in parallel, and their order fixes the expected severity: index 0 is error
  // with number 1, index 3 is test with number 4. The leading digit in the message strings of the
  // other tests is this same number.
  const char* const words[] = {"error", "warning", "info", "test"};
  const char* const names[] = {"ERROR", "WARNING", "INFO", "TEST"};
  for (int i = 0; i < 4; ++i) {
    Parse(std::string("zk7pragma generate_message severity = ") + words[i]);
    EXPECT_EQ(Messages(), std::to_string(i + 1) + ":ZK7PRAGMA generated syntax message with severity " + names[i]);
    // Stops the test before index 0 is read from an empty message list.
    ASSERT_EQ(ap_chunk_MessageCount(chunk), 1u);
    EXPECT_STREQ(ap_chunk_MessageAt(chunk, 0)->m_source.data(), "zk7pragma T-SQL");
  }
}

TEST_F(TSqlFrame, DirectiveNotEndingItsChunkChangesNothing) {
  // Starting from an empty mask, even one bit set by the rejected directive would show. A
  // semicolon is already enough to reject it.
  chunk->SetLanguageExtensions(0);
  EXPECT_FALSE(Parse("zk7pragma extension sql_azure on ;"));
  EXPECT_EQ(chunk->GetLanguageExtensions(), 0u);
  EXPECT_FALSE(Parse("zk7pragma generate_message severity = error x"));
  EXPECT_EQ(Messages().find("ZK7PRAGMA generated"), std::string::npos) << Messages();
}

// The batches of the realistic script of directives, parameter lists,
// labels and GO counts, as the splitter cuts them, parse without message
// (the directive's quoted-identifier setting reaches the later batches).
TEST_F(TSqlFrame, RealisticBatchScriptParsesSilently) {
  std::ifstream in(std::string(ZK7_SOURCE_DIR) + "/tests/scripts/tsql/valid/sales_parameterised.sql");
  // Stops here if the script cannot be opened; otherwise an empty text would go to the splitter.
  ASSERT_TRUE(in.good());
  std::stringstream text;
  text << in.rdbuf();
  const std::string script = text.str();
  Shell shell(20, true);
  ChunkList* list = shell.SeparateChunks(0, script.c_str(), script.size());
  ASSERT_NE(list, nullptr);
  int batches = 0;
  // The list only supplies text: every batch is copied into a string and parsed in the fixture's
  // own chunk. That shared chunk is what carries a setting from one batch to the next.
  for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = list->GetNextChunk(c), ++batches) {
    const std::string batch = c->GetText(0);
    EXPECT_TRUE(Parse(batch)) << batch;
    EXPECT_EQ(Messages(), "") << batch;
  }
  list->Delete();
  // Without a lower bound, a splitter that returned few or no batches would let the loop pass with
  // little or nothing checked.
  EXPECT_GT(batches, 8);
  EXPECT_TRUE(chunk->m_double_quoted_identifier);
}

// The tables hold rules 0 to 4412 and nothing more: the last rule is the
// error alternative of identifier, the rule before it a name alternative of
// the same symbol; rule count and accessor agree.
TEST_F(TSqlFrame, TablesEndWithTheErrorAlternativeOfIdentifier) {
  EXPECT_EQ(TSqlParser::yyrule_count, 4413);
  EXPECT_EQ(p.yynrules(), 4413);
  EXPECT_EQ(TSqlParser::yylen[4412], 1);
  // Rule 4409 has the same left side as the last rule and 4408 a different one, so the
  // alternatives of the last symbol start at 4409. Adding or removing grammar rules shifts these
  // numbers, and they must then be updated together.
  EXPECT_EQ(TSqlParser::yylhs[4412], TSqlParser::yylhs[4409]);
  EXPECT_NE(TSqlParser::yylhs[4408], TSqlParser::yylhs[4409]);
}

TEST_F(TSqlFrame, DispatcherBounds) {
  // With a null parser state, numbers outside 0 to 4412 have to yield 0 without the state being
  // read.
  YYparsestate<AnyParserValue>* none = nullptr;
  for (int rule : {-200, -1, 100000, 1 << 30}) EXPECT_EQ(p.action_code(rule, none), 0) << rule;
}

}  // namespace
}  // namespace zk7test
