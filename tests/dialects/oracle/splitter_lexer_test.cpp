// Oracle splitter lexer: keyword cuts, long words, conditional compilation,
// PL/SQL re-typing and the terminator tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "splitter_harness.h"

namespace ZK7NS {
namespace {

struct LexerFixture : ::testing::Test {
  int chunk_storage = 0, list_storage = 0;
  Chunk* chunk = reinterpret_cast<Chunk*>(&chunk_storage);
  OraSeparatorParser p;
  std::string text;

  void SetUp() override { ap_chunk_Register_standin(chunk, 10, reinterpret_cast<ChunkList*>(&list_storage)); }
  void TearDown() override {
    ap_chunk_Release_standin(chunk);
    ora_chunk_ReleaseInfo_standin(chunk);
  }
  void Start(const std::string& t) {
    text = t;
    p.SetCurrentChunk(chunk);
    p.SetInputStream(text.c_str(), text.size());
    p.SetStartLineno(1);
    p.SetStartByteCol(1);
    p.SetAtEnd(false);
    p.RewindFile();
    p.Init();
    p.ReadCharacter();
  }
  int Next(std::string* token_text = nullptr) {
    int t = p.yylex1();
    if (token_text != nullptr)
      *token_text = std::string(p.CurrentValue().m_text, static_cast<std::size_t>(p.CurrentValue().m_textlen));
    return t;
  }
};

TEST_F(LexerFixture, RunTogetherSqlPlusWordsAreLookedUpByTheirLetters) {
  Start("desc1 emp");
  p.accept_sqlplus();
  std::string s;
  EXPECT_EQ(Next(&s), OraSeparatorParser::DESCRIBE);
  EXPECT_EQ(s, "desc1");
  Start("desc1 emp");  // without the SQL*Plus cut the word is a name
  EXPECT_EQ(Next(&s), OraSeparatorParser::Identifier);
}

TEST_F(LexerFixture, WordsLongerThanTheLimitAreSplit) {
  Start(std::string(1200, 'x'));
  std::string s;
  EXPECT_EQ(Next(&s), OraSeparatorParser::Identifier);
  EXPECT_EQ(s.size(), 1000u);
  EXPECT_EQ(Next(&s), OraSeparatorParser::Identifier);
  EXPECT_EQ(s.size(), 200u);
}

TEST_F(LexerFixture, ConditionalCompilationKeepsOnlyTheChosenTokens) {
  Start("$if x $then select $end");
  EXPECT_EQ(Next(), OraSeparatorParser::SELECT);
  EXPECT_EQ(Next(), OraSeparatorParser::TerminatorToken);
}

TEST_F(LexerFixture, PlsqlContextRetypesKeywords) {
  Start("is begin null; end if");
  p.block_stack = "I";
  p.no_sql_terminator = true;  // inside a unit, as the grammar sets it
  EXPECT_EQ(Next(), OraSeparatorParser::IS);
  EXPECT_EQ(Next(), OraSeparatorParser::BEGIN2);
  EXPECT_EQ(Next(), OraSeparatorParser::Identifier);
  EXPECT_EQ(Next(), ';');
  EXPECT_EQ(Next(), OraSeparatorParser::ENDIF2);
  EXPECT_EQ(Next(), OraSeparatorParser::Identifier);
}

TEST_F(LexerFixture, LoneSemicolonAtTheStart) {
  Start(";\n");
  EXPECT_EQ(Next(), OraSeparatorParser::LIST);
  Start(";x");
  EXPECT_EQ(Next(), OraSeparatorParser::UnknownToken);
}

TEST_F(LexerFixture, SqlTerminatorFollowedByACommentAndMoreText) {
  Start(";/* c */ x");
  EXPECT_TRUE(p.HaveSqlTerminator());
  p.middle_of_line_terminator = false;
  EXPECT_FALSE(p.HaveSqlTerminator());
  Start("; -- c");
  EXPECT_TRUE(p.HaveSqlTerminator());
  p.middle_of_line_terminator = true;
}

TEST_F(LexerFixture, SlashAndDotPlacement) {
  Start("  /");
  for (int i = 0; i < 2; ++i) p.ReadCharacter();
  EXPECT_TRUE(p.HaveTerminatingSlash());
  ap_chunk_Fields_standin(chunk)->sqlplus_version = 80107;
  EXPECT_FALSE(p.HaveTerminatingSlash());
  Start("/");
  EXPECT_TRUE(p.HaveTerminatingSlash());
  ap_chunk_Fields_standin(chunk)->sqlplus_version = 90000;
  Start(" .");
  p.ReadCharacter();
  EXPECT_FALSE(p.HaveTerminatingDot());
  Start(".  ");
  EXPECT_TRUE(p.HaveTerminatingDot());
}

TEST_F(LexerFixture, EmptyLineTestFollowsTheBlankLineSetting) {
  Start("a\n\n");
  p.ReadCharacter();
  p.ReadCharacter();  // the line end of the empty second line
  EXPECT_FALSE(p.HaveTerminatingEmptyLine());
  ap_chunk_Fields_standin(chunk)->blankline_term = true;
  EXPECT_TRUE(p.HaveTerminatingEmptyLine());
  p.in_plsql_block = true;
  EXPECT_FALSE(p.HaveTerminatingEmptyLine());
}

TEST_F(LexerFixture, WordFollowedByGreaterThanIsNoToken) {
  Start("end >");
  EXPECT_TRUE(p.have_token("end"));
  Start("x >");
  EXPECT_FALSE(p.have_token("x"));
  Start("xy");
  EXPECT_FALSE(p.have_token("x"));
  Start("x y");
  EXPECT_TRUE(p.have_token("x"));
}

TEST(SplitterTrace, TraceLiteralWithoutValueDoesNothing) {
  SplitterHarness h;
  EXPECT_EQ(h.Split("zk7pragma trace '../../x';"),
            (std::vector<Cut>{{295, "", "zk7pragma trace '../../x'", ";"}}));
}

}  // namespace
}  // namespace ZK7NS
