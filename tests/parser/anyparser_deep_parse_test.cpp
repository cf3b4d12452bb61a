// The common parser over a small query grammar: token wrapper, messages,
// error-token recovery, autocompletion, dangling tokens and statement cuts.
#if __has_include("test_anyparser_complete_decl.inc")
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "anyparser_chunk_fixture.h"
#include "anyparser_complete_parser.h"
#include "model/message.h"
#include "model/node.h"
#include "model/token.h"

using namespace ZK7NS;

namespace {

unsigned int Kind(const Token* t) { return t != nullptr ? t->m_id : 0; }
// Offset 0 is a real position, that of the first token, so a missing token answers with the
// largest unsigned value.
unsigned int Offset(const Token* t) { return t != nullptr ? t->ByteOffset() : ~0u; }
unsigned long Len(const Token* t) { return t != nullptr ? t->m_textlen : 0; }
Node* Leaf(const Token* t) { return t != nullptr ? t->GetNode() : nullptr; }
unsigned int NodeKind(const Node* n) { return n != nullptr ? n->GetID() : 0; }
unsigned int Children(const Node* n) { return n != nullptr ? n->GetChildCount() : 0; }
// Walks the sibling chain and gives null when i is past the end. This also covers a call with
// Children(n) - 1 on a node without children: the index wraps to the largest value and the walk
// runs out at once.
Node* ChildAt(const Node* n, unsigned int i) {
  Node* c = n != nullptr ? n->GetFirstChildNode() : nullptr;
  for (; c != nullptr && i > 0; --i) c = c->GetNextSibling();
  return c;
}

// The order of the members matters: chunk and list are taken from real, which must therefore come
// first, and since members are destroyed in reverse order the parser goes before the chunk it
// points to.
struct DeepParseFixture : ::testing::Test {
  zk7test::ParserChunk real{40};
  Chunk* chunk = real.chunk();
  ChunkList* list = real.list();
  CompleteParser p;
  std::string text;
  // The parser gets a pointer and a length, so the text is kept in the fixture to stay alive for
  // checks after the parse. Old tokens and messages are not dropped here; a test that parses twice
  // into one chunk has to do that.
  bool Parse(const std::string& t, bool autocompletion) {
    text = t;
    p.SetInputStream(text.c_str(), text.size());
    p.SetStartLineno(1);
    p.SetStartByteCol(1);
    p.SetUTF8(true);
    return p.DeepParse(autocompletion, chunk, 0);
  }
  // The text is built from pointer and length because a token points to a stretch of characters
  // that need not end in a zero byte. A ghost token gives an empty string, just as a missing one
  // does, so tests check its length separately.
  std::string TokenText(unsigned int i) {
    Token* t = ap_chunk_TokenAt(chunk, i);
    return t != nullptr ? std::string(t->m_text, t->m_textlen) : std::string();
  }
  // Severity 1 is a syntax error, 4 a "TEST:" note.
  unsigned int Messages(int severity) {
    unsigned int n = 0;
    for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i)
      if (ap_chunk_MessageAt(chunk, i)->m_severity == severity) ++n;
    return n;
  }
};

TEST_F(DeepParseFixture, CompleteStatementBuildsTokensAndTree) {
  ASSERT_TRUE(Parse("SELECT a, b FROM t WHERE x = 1", false));
  Node* root = ap_chunk_Root(chunk);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(NodeKind(root), 40100u);
  ASSERT_EQ(ap_chunk_TokenCount(chunk), 10u);
  EXPECT_EQ(TokenText(0), "SELECT");
  EXPECT_EQ(Kind(ap_chunk_TokenAt(chunk, 0)), 21500u);
  EXPECT_EQ(Offset(ap_chunk_TokenAt(chunk, 0)), 0u);
  // Counting from 0, WHERE starts at 19, x at 25, "=" at 27 and the final 1 at 29.
  EXPECT_EQ(Offset(ap_chunk_TokenAt(chunk, 9)), 29u);
  EXPECT_EQ(TokenText(9), "1");
  EXPECT_EQ(ap_chunk_MessageCount(chunk), 0u);
  EXPECT_FALSE(p.IsAutocompleted());
  EXPECT_EQ(p.GetPreviousTokenType(1), 0);  // the end of input is recorded last
}

TEST_F(DeepParseFixture, FailedParseReportsOnceAndKeepsAllTokens) {
  EXPECT_FALSE(Parse("SELECT a FROM , x y", false));
  EXPECT_EQ(ap_chunk_Root(chunk), nullptr);
  // The error is at the fourth token, the comma, yet x and y behind it are stored as well.
  EXPECT_EQ(ap_chunk_TokenCount(chunk), 6u);  // drained to the end
  ASSERT_EQ(ap_chunk_MessageCount(chunk), 1u);
  Message* m = ap_chunk_MessageAt(chunk, 0);
  EXPECT_EQ(m->m_severity, 1);
  EXPECT_STREQ(m->m_source.data(), "yacc COMPLETE");
  EXPECT_STREQ(m->m_errortoken.data(), ",");
  // The text keeps the marker {etl} as it is; the names for it are held apart, in the message's
  // expected-token list.
  EXPECT_STREQ(m->m_onelinetext.data(), "ERROR line 1, col 15, ending_line 1, ending_col 15, Found ',', Expecting: {etl}");
  GLRExpectedTokenList* l = m->GetExpectedTokens();
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->GetCount(), 1u);
  EXPECT_STREQ(l->GetToken(0)->m_name.data(), "Identifier");
}

TEST_F(DeepParseFixture, TranslatedTableTextsReachNewMessages) {
  const char* dir = std::getenv("ZK7_TEST_TMP");
  std::string d = dir != nullptr ? dir : "/tmp";
  std::string mkdir = "mkdir -p '" + d + "'";
  ASSERT_EQ(std::system(mkdir.c_str()), 0);
  std::FILE* f = std::fopen((d + "/ZK7messages_de.txt").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  // Just the two table entries 15 and 26 are translated, so "ending_line" and "Expecting" must
  // still appear in the built-in wording. The file has to be closed before SetLanguage() so that
  // the buffered text is on disk.
  std::fputs("15 \"Zeile %d, Spalte %d\"\n26 \"Gefunden\"\n", f);
  std::fclose(f);
  ASSERT_EQ(Message::SetLanguage("de", d.c_str()), 0);
  EXPECT_FALSE(Parse("SELECT a FROM , x y", false));
  // The language is set for the whole process and a failing ASSERT leaves the test at once, so it
  // is put back before the first check that could do so.
  Message::SetLanguage("zz", "/nonexistent");  // back to the built-in texts
  ASSERT_EQ(ap_chunk_MessageCount(chunk), 1u);
  EXPECT_STREQ(ap_chunk_MessageAt(chunk, 0)->m_onelinetext.data(),
               "ERROR Zeile 1, Spalte 15, ending_line 1, ending_col 15, Gefunden ',', Expecting: {etl}");
}

TEST_F(DeepParseFixture, ErrorTokenRecoversWithoutAutocompletion) {
  // The lone comma fits no expression, but the grammar has an error rule for the parentheses. That
  // rule takes it in, so completion has nothing to do even though it is switched on.
  EXPECT_TRUE(Parse("SELECT (,) FROM t", true));
  EXPECT_FALSE(p.IsAutocompleted());
  Node* root = ap_chunk_Root(chunk);
  ASSERT_NE(root, nullptr);
  bool recovered = false;
  for (unsigned int i = 0; i < Children(root); ++i)
    if (NodeKind(ChildAt(root, i)) == 40103u) recovered = true;
  EXPECT_TRUE(recovered);
}

TEST_F(DeepParseFixture, AutocompletionAddsGhostTokenAtTheEnd) {
  EXPECT_TRUE(Parse("SELECT a FROM", true));
  EXPECT_TRUE(p.IsAutocompleted());
  EXPECT_FALSE(p.IsAutocompletionInProgress());
  // Three tokens come from the input and the fourth is the completed identifier, with an
  // identifier's kind but no text.
  ASSERT_EQ(ap_chunk_TokenCount(chunk), 4u);
  Token* ghost = ap_chunk_TokenAt(chunk, 3);
  EXPECT_EQ(Len(ghost), 0u);
  EXPECT_EQ(Kind(ghost), 10068u);
  Node* root = ap_chunk_Root(chunk);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(NodeKind(root), 40100u);
  EXPECT_EQ(p.GetAutocompletionRetryCount(), 1);
  EXPECT_LE(Messages(1), 1u);  // at most the one syntax error, before completing
}

TEST_F(DeepParseFixture, AutocompletionCutsBeforeTheOffendingToken) {
  EXPECT_TRUE(Parse("SELECT a b FROM t", true));
  EXPECT_TRUE(p.IsAutocompleted());
  // SELECT a, the ghosts FROM and Identifier, then b FROM t drained.
  ASSERT_EQ(ap_chunk_TokenCount(chunk), 7u);
  EXPECT_EQ(TokenText(0), "SELECT");
  EXPECT_EQ(TokenText(1), "a");
  EXPECT_EQ(Len(ap_chunk_TokenAt(chunk, 2)), 0u);
  EXPECT_EQ(Len(ap_chunk_TokenAt(chunk, 3)), 0u);
  EXPECT_EQ(TokenText(4), "b");
  EXPECT_EQ(TokenText(5), "FROM");
  EXPECT_EQ(TokenText(6), "t");
  Node* root = ap_chunk_Root(chunk);
  ASSERT_NE(root, nullptr);
  // The tokens that no longer fit, "b FROM t", hang under one node of their own that is added as
  // the last child of the root.
  Node* last = ChildAt(root, Children(root) - 1);
  EXPECT_EQ(NodeKind(last), 40004u);
  EXPECT_EQ(Children(last), 3u);
  EXPECT_FALSE(p.CollectDanglingTokensToRootNode());  // nothing left to collect
  // The count goes up by one for each completed token, here FROM and the identifier.
  EXPECT_EQ(p.GetAutocompletionRetryCount(), 2);
  EXPECT_EQ(Messages(1), 1u);
}

// A nest left open by one bracket: autocompletion saves the deep stack
// before exploring (shared with the live one, not copied), explores, and
// the replay restores it, at a depth where the stack has frozen its bottom
// (300) and where it has spilled whole blocks (20,000). The tree must hold
// every level.
TEST_F(DeepParseFixture, AutocompletionClosesADeepNestLeftOpen) {
  for (int depth : {300, 20000}) {
    SCOPED_TRACE(depth);
    std::string t = "SELECT ";
    for (int i = 0; i < depth; ++i) t += "[ ";
    t += "a";
    // Starting at 1 writes one "]" fewer than "[", for depth 300 that is 299 against 300, so FROM
    // arrives while the outermost bracket is still open.
    for (int i = 1; i < depth; ++i) t += " ]";
    t += " FROM t";
    // Both depths use the same chunk, so the tokens, tree and messages of the first round must go
    // before the second.
    ap_chunk_RemoveMessages(chunk);
    ap_chunk_CleanupAstAndTokens(chunk);
    EXPECT_TRUE(Parse(t, true));
    EXPECT_TRUE(p.IsAutocompleted());
    Node* root = ap_chunk_Root(chunk);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(NodeKind(root), 40100u);
    Node* n = ChildAt(root, 1);
    int levels = 0;
    // A level has three children, the bracket, the inner expression and the closing bracket, and
    // the middle one leads further in. The outermost level counts as well because the completed
    // "]" gets a leaf too. The walk is a loop, so 20,000 levels cost no call stack.
    while (NodeKind(n) == 40107u && Children(n) == 3u) {
      ++levels;
      n = ChildAt(n, 1);
    }
    EXPECT_EQ(levels, depth);
    EXPECT_EQ(Children(n), 0u);  // the leaf of a
    EXPECT_EQ(Messages(1), 1u);
  }
}

TEST_F(DeepParseFixture, CommentsGetLeadingOrTrailingKindsAndNoLeaf) {
  ASSERT_TRUE(Parse("SELECT a -- one\n         -- two\n-- three\nFROM t", false));
  ASSERT_EQ(ap_chunk_TokenCount(chunk), 7u);
  Token* c1 = ap_chunk_TokenAt(chunk, 2);
  EXPECT_EQ(Kind(c1), 10025u);
  EXPECT_EQ(Offset(c1), 9u);
  EXPECT_EQ(Leaf(c1), nullptr);
  EXPECT_EQ(TokenText(2), "-- one");
  // "-- two" is indented by nine blanks and so starts in column 10, right under "-- one"; it
  // continues that trailing comment. "-- three" starts in column 1 and gets the kind of a leading
  // comment.
  EXPECT_EQ(Kind(ap_chunk_TokenAt(chunk, 3)), 10025u);  // same column
  EXPECT_EQ(Kind(ap_chunk_TokenAt(chunk, 4)), 10016u);
  EXPECT_EQ(Offset(ap_chunk_TokenAt(chunk, 5)), 41u);
}

TEST_F(DeepParseFixture, SplitterRecordsNoMessagesAndCreatesNoTree) {
  // Type 1 makes the parser act as the splitter, for which a failed parse is a plain false without
  // a message.
  p.m_type = 1;
  EXPECT_FALSE(Parse("SELECT a FROM , x", false));
  EXPECT_EQ(ap_chunk_MessageCount(chunk), 0u);
}

TEST_F(DeepParseFixture, LexerErrorTakesTheValuePosition) {
  text = "SELECT";
  p.SetInputStream(text.c_str(), text.size());
  p.SetCurrentChunk(chunk);
  p.Init();
  p.CurrentValue().line = 2;
  p.CurrentValue().bytecol = 5;
  // The token text looks like printf directives. It has to come out unchanged in the message,
  // which shows that it is inserted as data and never used as a format.
  p.CurrentValue().text = "%s%n";
  p.CurrentValue().len = 4;
  p.LexerError(GLRString("Unbalanced parameter marker near end of chunk"));
  ASSERT_EQ(ap_chunk_MessageCount(chunk), 1u);
  Message* m = ap_chunk_MessageAt(chunk, 0);
  EXPECT_STREQ(m->m_source.data(), "lexer COMPLETE");
  EXPECT_STREQ(m->m_text.data(),
               "ERROR line 2, col 5, ending_line 2, ending_col 5,\nFound:  '%s%n'\n"
               "Unbalanced parameter marker near end of chunk");
  // Without a line and a length, the ending position and the "Found" part are left out, and the
  // message follows directly on the column.
  p.CurrentValue().line = 0;
  p.CurrentValue().len = 0;
  p.LexerError(GLRString("x"));
  EXPECT_STREQ(ap_chunk_MessageAt(chunk, 1)->m_onelinetext.data(), "ERROR line 0, col 5x");
}

// A length known to the lexer is taken as it is only when the token ends
// right before the current character; any other length gives SetToken's
// count (trailing blanks left out).
TEST_F(DeepParseFixture, TokenOfKnownLengthEndsAtTheReader) {
  // For "ab  c" four characters are read. A given length of 4 ends at the reader and is kept,
  // blanks included; a length of 3 does not, so the count is taken anew without the two trailing
  // blanks and gives 2.
  struct Row {
    const char* input;
    int skip;  // characters taken before the token starts (-1: nothing read yet)
    int read;  // characters read for the token
    std::uint64_t n;
    std::uint32_t len;
  } rows[] = {
      {"abc def", 0, 3, 3, 3},  {"abc def", 0, 3, 2, 3}, {"abc def", 0, 3, 4, 3},
      {"abc def", 4, 3, 3, 3},  {"abc def", 4, 2, 2, 2}, {"ab  c", 0, 4, 4, 4},
      {"ab  c", 0, 4, 3, 2},    {"abc", 0, 0, 0, 0},     {"abc", 1, 0, 1, 0},
      {"abc", 0, 3, 3, 3},      {"abc", 0, 3, 0, 3},     {"abc", -1, 0, 0, 0},
      {"abc", -1, 0, 1, 0},
  };
  for (const Row& r : rows) {
    text = r.input;
    p.SetInputStream(text.c_str(), text.size());
    p.SetCurrentChunk(chunk);
    p.Init();
    // The first read makes the input's first byte the current character.
    for (int i = 0; i < r.skip + 1; ++i) p.Getc();
    p.BeginToken();
    for (int i = 0; i < r.read; ++i) p.Getc();
    // A different kind is set first, so that the 10068 checked below can only come from
    // SetTokenOfLength().
    p.SetTokenKind(1);
    p.SetTokenOfLength(10068, r.n);
    EXPECT_EQ(p.CurrentValue().len, r.len) << r.input << " " << r.skip << "+" << r.read << ", n = " << r.n;
    EXPECT_EQ(p.GetTokenKind(), 10068u) << r.input;
  }
}

TEST_F(DeepParseFixture, CancelStopsTheParse) {
  // The flag belongs to the chunk list, not to the parser, and is set before the parse starts. The
  // input itself is a complete statement, so the failure comes from the flag.
  list->m_cancel = 1;
  EXPECT_FALSE(Parse("SELECT a FROM t", false));
}

TEST_F(DeepParseFixture, SeparatorParseMeasuresTheStatement) {
  p.m_type = 1;
  Chunk* f = chunk;
  text = "  SELECT a FROM t  \n";
  p.SetInputStream(text.c_str(), text.size());
  p.SetStartLineno(1);
  p.SetStartByteCol(1);
  // The parser is given the address of this variable, so it has to live until SeparatorParse() has
  // returned.
  ZK7NSRK::TextRef span;
  p.SetCopySpanTarget(&span);
  EXPECT_TRUE(p.SeparatorParse(chunk));
  EXPECT_EQ(f->m_start_line, 1u);
  EXPECT_EQ(f->m_start_byte_col, 3u);
  // The two leading blanks give offset 2, counted from 0, and column 3, counted from 1. The blanks
  // and the newline behind t are not part of the measured text.
  EXPECT_EQ(f->m_start_byte_offset, 2u);
  EXPECT_EQ(f->m_start_col, 3u);
  EXPECT_EQ(std::string(f->m_text.text, f->m_text.length), "SELECT a FROM t");
  EXPECT_STREQ(f->m_terminator.data(), "");
  EXPECT_EQ(f->GetTerminatorLine(), 0u);
}

TEST_F(DeepParseFixture, InjectedTokenWithoutKindNameIsReported) {
  EXPECT_TRUE(Parse("SELECT a FROM t WHERE x", true));
  // The input has six tokens and two are completed, so the ghosts are at 6 and 7. The first has no
  // known kind: it gets the fallback kind and a note, and the parse still succeeds.
  ASSERT_EQ(ap_chunk_TokenCount(chunk), 8u);
  Token* ghost = ap_chunk_TokenAt(chunk, 6);
  EXPECT_EQ(Len(ghost), 0u);
  EXPECT_EQ(Kind(ghost), 10002u);  // RPT_Garbage
  bool reported = false;
  for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i) {
    Message* m = ap_chunk_MessageAt(chunk, i);
    if (m->m_severity == 4 &&
        std::string(m->m_text.data()) ==
            "TEST: Autocompletion: Not finding RPx_ name for tokname \", please add.")
      reported = true;
  }
  EXPECT_TRUE(reported);
}

TEST_F(DeepParseFixture, AutocompletionGivesUpAfter51Tokens) {
  // No completion of "{" is reached within the limit. The attempt ends when the count stands at
  // 51, and just the "{" from the input is left in the chunk.
  EXPECT_FALSE(Parse("{", true));
  EXPECT_EQ(p.GetAutocompletionRetryCount(), 51);
  EXPECT_EQ(ap_chunk_TokenCount(chunk), 1u);  // the ghosts are removed
  bool reported = false;
  for (unsigned int i = 0; i < ap_chunk_MessageCount(chunk); ++i) {
    Message* m = ap_chunk_MessageAt(chunk, i);
    if (m->m_severity == 4 &&
        std::string(m->m_text.data()).find("TEST: Autocompletion retry count exceeded") != std::string::npos)
      reported = true;
  }
  EXPECT_TRUE(reported);
  EXPECT_FALSE(p.IsAutocompletionInProgress());
}

TEST_F(DeepParseFixture, ExpectedTokenListsOfMessagesShowDisplayNames) {
  EXPECT_FALSE(Parse("SELECT a FROM , x", false));
  ASSERT_EQ(ap_chunk_MessageCount(chunk), 1u);
  GLRExpectedTokenList* l = ap_chunk_MessageAt(chunk, 0)->GetExpectedTokens();
  ASSERT_NE(l, nullptr);
  ZK7NSRK::DLList<GLRString>* names = l->GetOrderedTokenList();
  ASSERT_NE(names->GetFirst(), nullptr);
  // The stored name of the entry is the grammar's "Identifier"; the ordered list gives the form
  // shown to users.
  EXPECT_STREQ(names->GetFirst()->data(), "identifier");
}

TEST_F(DeepParseFixture, RankingListSkipsTokensTriedAtTheSamePosition) {
  ZK7NSRK::SLList<AutoCompletionStep> history;
  // The history deletes its steps itself, which is why the step below is created with new and not
  // deleted here.
  history.SetDestroyObjects(true);
  AnyParserTokenList list(chunk, &history);
  list.AddToken("Identifier", 300, 0, 1);
  list.AddToken("')'", 41, 0, 1);
  list.m_stack_size = 4;
  list.m_stack_hash = 9;
  list.m_state = 7;
  EXPECT_EQ(list.GetBestAutoCompletionTokenIndex(), 1);
  // The step repeats the list's stack size 4, hash 9 and state 7 and names token 1. Since all
  // three agree, ")" counts as tried and its rank goes to 888, so the identifier with 15 wins.
  history.AddTail(new AutoCompletionStep{4, 9, 7, 1});
  EXPECT_EQ(list.get_autocompletion_token_rank(1), 888);
  EXPECT_EQ(list.GetBestAutoCompletionTokenIndex(), 0);
  ZK7NSRK::DLList<GLRString>* debug = list.GetDebugTokenList();
  ASSERT_NE(debug->GetFirst(), nullptr);
  // The entry starts with the rank padded to three digits, followed by the display name. The
  // caller owns this list and deletes it.
  EXPECT_STREQ(debug->GetFirst()->data(), "015-identifier-s");
  delete debug;
}

// The ranking looks at the chunk's last two non-comment tokens: comments
// after and between them are skipped.
TEST_F(DeepParseFixture, RankingContextSkipsCommentTokens) {
  const unsigned int kComment = 10011, kOther = 41;
  // The kinds are listed in input order, so the last code token is the rightmost one that is not a
  // comment.
  struct Case {
    std::vector<unsigned int> kinds;
    int identifier_rank;
  } cases[] = {
      {{kRankKindEnd, kRankKindLoop, kComment, kComment}, 999},          // after END LOOP
      {{kRankKindEnd, kComment, kRankKindLoop, kComment}, 999},          // END and LOOP apart
      {{kRankKindEnd, kRankKindLoop, kOther, kComment}, 15},             // LOOP is not the last
      {{kComment, kComment}, 15},                                        // no code token at all
  };
  for (const Case& c : cases) {
    // The tokens of the previous row would otherwise still count as context for this one.
    ap_chunk_CleanupAstAndTokens(chunk);
    for (unsigned int kind : c.kinds) {
      Token* t = new (chunk) Token(chunk);
      t->SetID(kind);
      chunk->AppendToken(t);
    }
    AnyParserTokenList list(chunk, nullptr);
    list.AddToken("Identifier", 300, 0, 1);
    EXPECT_EQ(list.get_autocompletion_token_rank(0), c.identifier_rank) << &c - cases;
  }
  ap_chunk_CleanupAstAndTokens(chunk);
}

TEST_F(DeepParseFixture, StartColumnCountsCharactersBeforeTheStatement) {
  p.m_type = 1;
  Chunk* f = chunk;
  text = "\xc3\xa9x SELECT a FROM t";  // a two-byte character and one ASCII byte
  p.SetInputStream(text.c_str(), text.size());
  p.SetStartLineno(1);
  p.SetStartByteCol(1);
  for (int i = 0; i < 3; ++i) p.ReadCharacter();  // the cut starts after them
  ZK7NSRK::TextRef span;
  p.SetCopySpanTarget(&span);
  EXPECT_TRUE(p.SeparatorParse(chunk));
  // The two-byte character, x and the blank take four bytes but three characters, so SELECT starts
  // at byte column 5 and character column 4.
  EXPECT_EQ(f->m_start_byte_col, 5u);
  EXPECT_EQ(f->m_start_col, 4u);
  text = "\xffx SELECT a FROM t";  // not UTF-8: the byte column stays
  p.SetInputStream(text.c_str(), text.size());
  // The same parser goes on to a second input, so its end-of-input state is put back by hand
  // before characters are read again.
  p.SetAtEnd(false);
  p.SetStartLineno(1);
  p.SetStartByteCol(1);
  for (int i = 0; i < 2; ++i) p.ReadCharacter();
  EXPECT_TRUE(p.SeparatorParse(chunk));
  EXPECT_EQ(f->m_start_byte_col, 4u);
  EXPECT_EQ(f->m_start_col, 4u);
}

TEST_F(DeepParseFixture, BatchLanguagesStartTheirCutWithTheCannedToken) {
  p.m_type = 1;
  list->m_batch_is_batch = true;
  text = "SELECT a FROM t";
  p.SetInputStream(text.c_str(), text.size());
  p.SeparatorParse(chunk);
  // The field starts at -1, so 0 proves that the hook was called, and with code 0.
  EXPECT_EQ(p.m_canned_asked, 0);  // DB2 LUW has no batches
  zk7test::ParserChunk tsql(20);
  tsql.list()->m_batch_is_batch = true;
  p.SetInputStream(text.c_str(), text.size());
  // The language belongs to the chunk's shell, so the same parser asks for code 4 as soon as it
  // works on a chunk of language 20.
  p.SeparatorParse(tsql.chunk());
  EXPECT_EQ(p.m_canned_asked, 4);
}

// InjectedTokenKind() is static and needs no parser. It cleans a grammar name, looks up its kind
// and also hands back the cleaned name if a target is given; null is allowed there. Trailing
// underscores or one pair of quotes are removed, but not both, so "'|'_" becomes "'|'" with its
// quotes and is not found. An unknown name gives -1, and the cleaned name is written even then.
TEST(InjectedTokens, KindsFromTheTableOrTheKindNames) {
  GLRString name;
  EXPECT_EQ(AnyParser::InjectedTokenKind("'<'", &name), 10109);
  EXPECT_STREQ(name.data(), "<");
  EXPECT_EQ(AnyParser::InjectedTokenKind("'*'", nullptr), 10087);
  EXPECT_EQ(AnyParser::InjectedTokenKind("Identifier__", &name), 10068);
  EXPECT_STREQ(name.data(), "Identifier");
  EXPECT_EQ(AnyParser::InjectedTokenKind("NoSuchTokenName", nullptr), -1);
  // Of two rows with one name the first one counts.
  struct Row {
    const char* grammar_name;
    int kind;
    const char* cleaned;
  } rows[] = {
      {"'||'", 10089, "||"}, {"'*='", 10107, "*="}, {"'\\'", 10046, "\\"}, {"NEW_nonalpha", 21239, "NEW_nonalpha"},
      {"BackSlash_N_", 10046, "BackSlash_N"}, {"'('", 10108, "("}, {"''", -1, ""}, {"'|'_", -1, "'|'"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(AnyParser::InjectedTokenKind(r.grammar_name, &name), r.kind) << r.grammar_name;
    EXPECT_STREQ(name.data(), r.cleaned) << r.grammar_name;
  }
}

}  // namespace
#endif
