// The common parser over a small query grammar: token wrapper, messages,
// error-token recovery, autocompletion, dangling tokens and statement cuts.
#if __has_include("test_anyparser_complete_decl.inc")
#include <gtest/gtest.h>

#include <string>

#include "anyparser_complete_parser.h"

using namespace ZK7NS;

namespace {

struct DeepParseFixture : ::testing::Test {
  int chunk_storage = 0, list_storage = 0;
  Chunk* chunk = reinterpret_cast<Chunk*>(&chunk_storage);
  ChunkList* list = reinterpret_cast<ChunkList*>(&list_storage);
  CompleteParser p;
  std::string text;

  void SetUp() override { ap_chunk_Register_standin(chunk, 40, list); }
  void TearDown() override {
    ap_chunk_Release_standin(chunk);
    ap_chunklist_SetCancel_standin(list, false);
  }
  bool Parse(const std::string& t, bool autocompletion) {
    text = t;
    p.SetInputStream(text.c_str(), text.size());
    p.SetStartLineno(1);
    p.SetStartByteCol(1);
    p.SetUTF8(true);
    return p.DeepParse(autocompletion, chunk, 0);
  }
  std::string TokenText(unsigned int i) {
    Token* t = ap_chunk_TokenAt_standin(chunk, i);
    return std::string(ap_token_Text_standin(t), ap_token_TextLength_standin(t));
  }
  unsigned int Messages(int severity) {
    unsigned int n = 0;
    for (unsigned int i = 0; i < ap_chunk_MessageCount_standin(chunk); ++i)
      if (ap_message_Severity_standin(ap_chunk_MessageAt_standin(chunk, i)) == severity) ++n;
    return n;
  }
};

TEST_F(DeepParseFixture, CompleteStatementBuildsTokensAndTree) {
  ASSERT_TRUE(Parse("SELECT a, b FROM t WHERE x = 1", false));
  Node* root = ap_chunk_Root_standin(chunk);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(ap_node_Kind_standin(root), 40100u);
  ASSERT_EQ(ap_chunk_TokenCount_standin(chunk), 10u);
  EXPECT_EQ(TokenText(0), "SELECT");
  EXPECT_EQ(ap_token_Kind_standin(ap_chunk_TokenAt_standin(chunk, 0)), 21500u);
  EXPECT_EQ(ap_token_Number_standin(ap_chunk_TokenAt_standin(chunk, 0)), 1u);
  EXPECT_EQ(ap_token_Number_standin(ap_chunk_TokenAt_standin(chunk, 9)), 10u);
  EXPECT_EQ(TokenText(9), "1");
  EXPECT_EQ(ap_chunk_MessageCount_standin(chunk), 0u);
  EXPECT_FALSE(p.IsAutocompleted());
  EXPECT_EQ(ap_chunk_CheckRuns_standin(chunk), 1u);
  EXPECT_EQ(p.GetPreviousTokenType(1), 0);  // the end of input is recorded last
}

TEST_F(DeepParseFixture, FailedParseReportsOnceAndKeepsAllTokens) {
  EXPECT_FALSE(Parse("SELECT a FROM , x y", false));
  EXPECT_EQ(ap_chunk_Root_standin(chunk), nullptr);
  EXPECT_EQ(ap_chunk_TokenCount_standin(chunk), 6u);  // drained to the end
  ASSERT_EQ(ap_chunk_MessageCount_standin(chunk), 1u);
  Message* m = ap_chunk_MessageAt_standin(chunk, 0);
  EXPECT_EQ(ap_message_Severity_standin(m), 1);
  EXPECT_STREQ(ap_message_Source_standin(m), "yacc COMPLETE");
  EXPECT_STREQ(ap_message_ErrorToken_standin(m), ",");
  EXPECT_STREQ(ap_message_OneLine_standin(m), "ERROR line 1, col 15, ending_line 1, ending_col 15, Found ',', Expecting: {etl}");
  GLRExpectedTokenList* l = ap_message_ExpectedTokens_standin(m);
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->GetCount(), 1u);
  EXPECT_STREQ(l->GetToken(0)->m_name.data(), "Identifier");
  EXPECT_EQ(ap_chunk_CheckRuns_standin(chunk), 1u);
}

TEST_F(DeepParseFixture, ErrorTokenRecoversWithoutAutocompletion) {
  EXPECT_TRUE(Parse("SELECT (,) FROM t", true));
  EXPECT_FALSE(p.IsAutocompleted());
  Node* root = ap_chunk_Root_standin(chunk);
  ASSERT_NE(root, nullptr);
  bool recovered = false;
  for (unsigned int i = 0; i < ap_node_ChildCount_standin(root); ++i)
    if (ap_node_Kind_standin(ap_node_ChildAt_standin(root, i)) == 40103u) recovered = true;
  EXPECT_TRUE(recovered);
}

TEST_F(DeepParseFixture, AutocompletionAddsGhostTokenAtTheEnd) {
  EXPECT_TRUE(Parse("SELECT a FROM", true));
  EXPECT_TRUE(p.IsAutocompleted());
  EXPECT_FALSE(p.IsAutocompletionInProgress());
  ASSERT_EQ(ap_chunk_TokenCount_standin(chunk), 4u);
  Token* ghost = ap_chunk_TokenAt_standin(chunk, 3);
  EXPECT_EQ(ap_token_TextLength_standin(ghost), 0u);
  EXPECT_EQ(ap_token_Kind_standin(ghost), 10068u);
  Node* root = ap_chunk_Root_standin(chunk);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(ap_node_Kind_standin(root), 40100u);
  EXPECT_EQ(p.GetAutocompletionRetryCount(), 1);
  EXPECT_LE(Messages(1), 1u);  // at most the one syntax error, before completing
}

TEST_F(DeepParseFixture, AutocompletionCutsBeforeTheOffendingToken) {
  EXPECT_TRUE(Parse("SELECT a b FROM t", true));
  EXPECT_TRUE(p.IsAutocompleted());
  // SELECT a, the ghosts FROM and Identifier, then b FROM t drained.
  ASSERT_EQ(ap_chunk_TokenCount_standin(chunk), 7u);
  EXPECT_EQ(TokenText(0), "SELECT");
  EXPECT_EQ(TokenText(1), "a");
  EXPECT_EQ(ap_token_TextLength_standin(ap_chunk_TokenAt_standin(chunk, 2)), 0u);
  EXPECT_EQ(ap_token_TextLength_standin(ap_chunk_TokenAt_standin(chunk, 3)), 0u);
  EXPECT_EQ(TokenText(4), "b");
  EXPECT_EQ(TokenText(5), "FROM");
  EXPECT_EQ(TokenText(6), "t");
  Node* root = ap_chunk_Root_standin(chunk);
  ASSERT_NE(root, nullptr);
  Node* last = ap_node_ChildAt_standin(root, ap_node_ChildCount_standin(root) - 1);
  EXPECT_EQ(ap_node_Kind_standin(last), 40004u);
  EXPECT_EQ(ap_node_ChildCount_standin(last), 3u);
  EXPECT_FALSE(p.CollectDanglingTokensToRootNode());  // nothing left to collect
  EXPECT_EQ(p.GetAutocompletionRetryCount(), 2);
  EXPECT_EQ(Messages(1), 1u);
}

TEST_F(DeepParseFixture, CommentsGetLeadingOrTrailingKindsAndNoLeaf) {
  ASSERT_TRUE(Parse("SELECT a -- one\n         -- two\n-- three\nFROM t", false));
  ASSERT_EQ(ap_chunk_TokenCount_standin(chunk), 7u);
  Token* c1 = ap_chunk_TokenAt_standin(chunk, 2);
  EXPECT_EQ(ap_token_Kind_standin(c1), 10025u);
  EXPECT_EQ(ap_token_Number_standin(c1), 0u);
  EXPECT_EQ(ap_token_Leaf_standin(c1), nullptr);
  EXPECT_EQ(TokenText(2), "-- one");
  EXPECT_EQ(ap_token_Kind_standin(ap_chunk_TokenAt_standin(chunk, 3)), 10025u);  // same column
  EXPECT_EQ(ap_token_Kind_standin(ap_chunk_TokenAt_standin(chunk, 4)), 10016u);
  EXPECT_EQ(ap_token_Number_standin(ap_chunk_TokenAt_standin(chunk, 5)), 3u);
}

TEST_F(DeepParseFixture, SplitterRecordsNoMessagesAndCreatesNoTree) {
  p.m_type = 1;
  EXPECT_FALSE(Parse("SELECT a FROM , x", false));
  EXPECT_EQ(ap_chunk_MessageCount_standin(chunk), 0u);
}

TEST_F(DeepParseFixture, LexerErrorTakesTheValuePosition) {
  text = "SELECT";
  p.SetInputStream(text.c_str(), text.size());
  p.SetCurrentChunk(chunk);
  p.Init();
  p.CurrentValue().m_line = 2;
  p.CurrentValue().m_column = 5;
  p.CurrentValue().m_text = "%s%n";
  p.CurrentValue().m_textlen = 4;
  p.LexerError(GLRString("Unbalanced parameter marker near end of chunk"));
  ASSERT_EQ(ap_chunk_MessageCount_standin(chunk), 1u);
  Message* m = ap_chunk_MessageAt_standin(chunk, 0);
  EXPECT_STREQ(ap_message_Source_standin(m), "lexer COMPLETE");
  EXPECT_STREQ(ap_message_Text_standin(m),
               "ERROR line 2, col 5, ending_line 2, ending_col 5,\nFound:  '%s%n'\n"
               "Unbalanced parameter marker near end of chunk");
  p.CurrentValue().m_line = 0;
  p.CurrentValue().m_textlen = 0;
  p.LexerError(GLRString("x"));
  EXPECT_STREQ(ap_message_OneLine_standin(ap_chunk_MessageAt_standin(chunk, 1)), "ERROR line 0, col 5x");
}

TEST_F(DeepParseFixture, CancelStopsTheParse) {
  ap_chunklist_SetCancel_standin(list, true);
  EXPECT_FALSE(Parse("SELECT a FROM t", false));
  EXPECT_EQ(ap_chunk_CheckRuns_standin(chunk), 1u);
}

TEST_F(DeepParseFixture, SeparatorParseMeasuresTheStatement) {
  p.m_type = 1;
  ChunkParserFields_standin* f = ap_chunk_Fields_standin(chunk);
  text = "  SELECT a FROM t  \n";
  p.SetInputStream(text.c_str(), text.size());
  p.SetStartLineno(1);
  p.SetStartByteCol(1);
  p.SetStringToCopyBufferTo(&f->text_copy);
  EXPECT_TRUE(p.SeparatorParse(chunk));
  EXPECT_EQ(f->start_line, 1u);
  EXPECT_EQ(f->start_byte_col, 3u);
  EXPECT_EQ(f->start_byte_offset, 2u);
  EXPECT_EQ(f->start_col, 3u);
  EXPECT_EQ(std::string(f->text, f->text_len), "SELECT a FROM t");
  EXPECT_STREQ(f->terminator.data(), "");
  EXPECT_EQ(f->term_line, 0u);
}

TEST_F(DeepParseFixture, InjectedTokenWithoutKindNameIsReported) {
  EXPECT_TRUE(Parse("SELECT a FROM t WHERE x", true));
  ASSERT_EQ(ap_chunk_TokenCount_standin(chunk), 8u);
  Token* ghost = ap_chunk_TokenAt_standin(chunk, 6);
  EXPECT_EQ(ap_token_TextLength_standin(ghost), 0u);
  EXPECT_EQ(ap_token_Kind_standin(ghost), 10002u);  // RPT_Garbage
  bool reported = false;
  for (unsigned int i = 0; i < ap_chunk_MessageCount_standin(chunk); ++i) {
    Message* m = ap_chunk_MessageAt_standin(chunk, i);
    if (ap_message_Severity_standin(m) == 4 &&
        std::string(ap_message_Text_standin(m)) ==
            "TEST: Autocompletion: Not finding RPx_ name for tokname \", please add.")
      reported = true;
  }
  EXPECT_TRUE(reported);
}

TEST_F(DeepParseFixture, AutocompletionGivesUpAfter51Tokens) {
  EXPECT_FALSE(Parse("{", true));
  EXPECT_EQ(p.GetAutocompletionRetryCount(), 51);
  EXPECT_EQ(ap_chunk_TokenCount_standin(chunk), 1u);  // the ghosts are removed
  bool reported = false;
  for (unsigned int i = 0; i < ap_chunk_MessageCount_standin(chunk); ++i) {
    Message* m = ap_chunk_MessageAt_standin(chunk, i);
    if (ap_message_Severity_standin(m) == 4 &&
        std::string(ap_message_Text_standin(m)).find("TEST: Autocompletion retry count exceeded") != std::string::npos)
      reported = true;
  }
  EXPECT_TRUE(reported);
  EXPECT_FALSE(p.IsAutocompletionInProgress());
}

TEST_F(DeepParseFixture, ExpectedTokenListsOfMessagesShowDisplayNames) {
  EXPECT_FALSE(Parse("SELECT a FROM , x", false));
  ASSERT_EQ(ap_chunk_MessageCount_standin(chunk), 1u);
  GLRExpectedTokenList* l = ap_message_ExpectedTokens_standin(ap_chunk_MessageAt_standin(chunk, 0));
  ASSERT_NE(l, nullptr);
  ZK7NSRK::DLList<GLRString>* names = l->GetOrderedTokenList();
  ASSERT_NE(names->GetFirst(), nullptr);
  EXPECT_STREQ(names->GetFirst()->data(), "identifier");
}

TEST_F(DeepParseFixture, RankingListSkipsTokensTriedAtTheSamePosition) {
  ZK7NSRK::SLList<AutoCompletionStep> history;
  history.SetDestroyObjects(true);
  AnyParserTokenList list(chunk, &history);
  list.AddToken("Identifier", 300, 0, 1);
  list.AddToken("')'", 41, 0, 1);
  list.m_stack_size = 4;
  list.m_stack_hash = 9;
  list.m_state = 7;
  EXPECT_EQ(list.GetBestAutoCompletionTokenIndex(), 1);
  history.AddTail(new AutoCompletionStep{4, 9, 7, 1});
  EXPECT_EQ(list.get_autocompletion_token_rank(1), 888);
  EXPECT_EQ(list.GetBestAutoCompletionTokenIndex(), 0);
  ZK7NSRK::DLList<GLRString>* debug = list.GetDebugTokenList();
  ASSERT_NE(debug->GetFirst(), nullptr);
  EXPECT_STREQ(debug->GetFirst()->data(), "015-identifier-s");
  delete debug;
}

TEST_F(DeepParseFixture, StartColumnCountsCharactersBeforeTheStatement) {
  p.m_type = 1;
  ChunkParserFields_standin* f = ap_chunk_Fields_standin(chunk);
  text = "\xc3\xa9x SELECT a FROM t";  // a two-byte character and one ASCII byte
  p.SetInputStream(text.c_str(), text.size());
  p.SetStartLineno(1);
  p.SetStartByteCol(1);
  for (int i = 0; i < 3; ++i) p.ReadCharacter();  // the cut starts after them
  p.SetStringToCopyBufferTo(&f->text_copy);
  EXPECT_TRUE(p.SeparatorParse(chunk));
  EXPECT_EQ(f->start_byte_col, 5u);
  EXPECT_EQ(f->start_col, 4u);
  text = "\xffx SELECT a FROM t";  // not UTF-8: the byte column stays
  p.SetInputStream(text.c_str(), text.size());
  p.SetAtEnd(false);
  p.SetStartLineno(1);
  p.SetStartByteCol(1);
  for (int i = 0; i < 2; ++i) p.ReadCharacter();
  EXPECT_TRUE(p.SeparatorParse(chunk));
  EXPECT_EQ(f->start_byte_col, 4u);
  EXPECT_EQ(f->start_col, 4u);
}

TEST_F(DeepParseFixture, BatchLanguagesStartTheirCutWithTheCannedToken) {
  p.m_type = 1;
  ChunkParserFields_standin* f = ap_chunk_Fields_standin(chunk);
  f->batch_chunk_type_is_batch = true;
  text = "SELECT a FROM t";
  p.SetInputStream(text.c_str(), text.size());
  p.SeparatorParse(chunk);
  EXPECT_EQ(p.m_canned_asked, 0);  // DB2 LUW has no batches
  int tsql_storage = 0;
  Chunk* tsql = reinterpret_cast<Chunk*>(&tsql_storage);
  ap_chunk_Register_standin(tsql, 20, list);
  ap_chunk_Fields_standin(tsql)->batch_chunk_type_is_batch = true;
  p.SetInputStream(text.c_str(), text.size());
  p.SeparatorParse(tsql);
  EXPECT_EQ(p.m_canned_asked, 4);
  ap_chunk_Release_standin(tsql);
}

TEST(InjectedTokens, KindsFromTheTableOrTheKindNames) {
  GLRString name;
  EXPECT_EQ(AnyParser::InjectedTokenKind("'<'", &name), 10109);
  EXPECT_STREQ(name.data(), "<");
  EXPECT_EQ(AnyParser::InjectedTokenKind("'*'", nullptr), 10087);
  EXPECT_EQ(AnyParser::InjectedTokenKind("Identifier__", &name), 10068);
  EXPECT_STREQ(name.data(), "Identifier");
  EXPECT_EQ(AnyParser::InjectedTokenKind("NoSuchTokenName", nullptr), -1);
}

}  // namespace
#endif
