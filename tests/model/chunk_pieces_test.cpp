// Pieces of a chunk made from hand-built trees, and snippets.
#include <gtest/gtest.h>

#include "fake_parsers.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/node.h"
#include "model/piece.h"
#include "model/shell.h"
#include "model/snippet.h"
#include "model/token.h"

using namespace ZK7NS;

namespace {

constexpr unsigned int KW_SELECT = 21783;
constexpr unsigned int INT_LITERAL = 10054;
constexpr unsigned int DASH_COMMENT = 10012;

// A parsed chunk whose deep parser does nothing: the test builds the tree.
struct Fixture {
  // Members are destroyed in reverse order, so the fake parsers declared first outlive the shell.
  zk7test::FakeParserScope parsers;
  Shell shell;
  ChunkList* list;
  Chunk* chunk;
  // The chunk is made apart from the split and given the whole script, so a text with several
  // semicolons stays one chunk. It is parsed before the test adds tokens and nodes.
  Fixture(unsigned int language, const char* script) : shell(language, false) {
    list = shell.SeparateChunks(0, script, 0);
    chunk = list->CreateChunk();
    chunk->SetOwnText(script);
    chunk->m_start_line = 1;
    chunk->m_start_col = 1;
    chunk->ParseChunk(true);
  }
  // Runs before the members are destroyed, so the list goes while its shell still exists.
  ~Fixture() { list->Delete(); }
  Token* token(unsigned int id, unsigned long from, unsigned long len) {
    Token* t = new (chunk) Token(chunk);
    t->m_id = id;
    t->SetText(chunk->m_text.text + from, len);
    t->SetPosition(1, from + 1, from, from + 1, len, from);
    chunk->AppendToken(t);
    return t;
  }
  // Only the first and last token become leaves; a statement of one token gets a single leaf, so
  // that the token is not in the tree twice.
  Node* stmt(Token* first, Token* last) {
    Node* n = new (chunk) Node(RPN_STMT, chunk);
    Node* head = new (chunk) Node(first, chunk);
    n->AddNode(head);
    if (last != first) n->AddNode(new (chunk) Node(last, chunk));
    return n;
  }
  // Keeps the tree as the parse result.
  void root(Node* r) {
    // The parse state is put back after SetRootNode, so the chunk still counts as parsed and the
    // hand-built tree is used.
    int state = chunk->m_state.m_state;
    chunk->SetRootNode(r);
    chunk->m_state.m_state = state;
  }
};

TEST(ChunkPieces, BatchOfTwoStatementsWithCommentBetween) {
  Fixture f(20, "select 1; -- c\nselect 2;");
  Token* s1 = f.token(KW_SELECT, 0, 6);
  Token* one = f.token(INT_LITERAL, 7, 1);
  Token* semi1 = f.token(RPT_SEMICOLON, 8, 1);
  Token* comment = f.token(DASH_COMMENT, 10, 4);
  Token* s2 = f.token(KW_SELECT, 15, 6);
  Token* two = f.token(INT_LITERAL, 22, 1);
  Token* semi2 = f.token(RPT_SEMICOLON, 23, 1);
  Node* root = new (f.chunk) Node(RPN_CHUNK, f.chunk);
  Node* list = new (f.chunk) Node(RPN_STMTLIST, f.chunk);
  // The semicolons are siblings of the statements in the list, and the comment is in the token
  // list only.
  list->AddNode(f.stmt(s1, one));
  list->AddNode(new (f.chunk) Node(semi1, f.chunk));
  list->AddNode(f.stmt(s2, two));
  list->AddNode(new (f.chunk) Node(semi2, f.chunk));
  root->AddNode(list);
  f.root(root);
  (void)comment;

  // Pieces are made on demand: asking for the count builds them, which is why HavingPieces changes
  // between here and the end.
  EXPECT_FALSE(f.chunk->HavingPieces());
  ASSERT_EQ(f.chunk->GetPieceCount(), 3u);
  Piece* p1 = f.chunk->GetFirstPiece();
  Piece* p2 = p1->GetNextPiece();
  Piece* p3 = p2->GetNextPiece();
  EXPECT_EQ(p1->m_lasttoken, semi1);
  EXPECT_EQ(p2->m_firsttoken, comment);
  EXPECT_EQ(p3->m_lasttoken, semi2);
  EXPECT_TRUE(f.chunk->HavingPieces());
}

TEST(ChunkPieces, SemicolonOfDanglingTokensDoesNotJoinTheStatement) {
  Fixture f(50, "select 1 ;");
  Token* s1 = f.token(KW_SELECT, 0, 6);
  Token* one = f.token(INT_LITERAL, 7, 1);
  Token* semi = f.token(RPT_SEMICOLON, 9, 1);
  Node* root = new (f.chunk) Node(RPN_CHUNK, f.chunk);
  Node* list = new (f.chunk) Node(RPN_STMTLIST, f.chunk);
  list->AddNode(f.stmt(s1, one));
  root->AddNode(list);
  // The semicolon hangs beside the statement list instead of in it. It makes no piece of its own:
  // the count stays 1 and the piece's last token moves on from the literal.
  Node* dangling = new (f.chunk) Node(RPN_DANGLINGTOKENS, f.chunk);
  dangling->AddNode(new (f.chunk) Node(semi, f.chunk));
  root->AddNode(dangling);
  f.root(root);
  ASSERT_EQ(f.chunk->GetPieceCount(), 1u);
  Piece* p = f.chunk->GetFirstPiece();
  EXPECT_EQ(p->m_lasttoken, semi);  // extended over the dangling tokens
  EXPECT_EQ(p->m_dangling, dangling);
}

TEST(ChunkPieces, OtherLanguagesHaveOnePieceOrNone) {
  Fixture f(10, "select 1 -- c");
  Token* s1 = f.token(KW_SELECT, 0, 6);
  Token* one = f.token(INT_LITERAL, 7, 1);
  Token* comment = f.token(DASH_COMMENT, 9, 4);
  Node* root = new (f.chunk) Node(RPN_CHUNK, f.chunk);
  Node* list = new (f.chunk) Node(RPN_STMTLIST, f.chunk);
  list->AddNode(f.stmt(s1, one));
  root->AddNode(list);
  f.root(root);
  ASSERT_EQ(f.chunk->GetPieceCount(), 1u);
  // The piece reaches to the trailing comment, although the tree ends at the literal.
  EXPECT_EQ(f.chunk->GetFirstPiece()->m_lasttoken, comment);

  Fixture g(10, "x");
  EXPECT_EQ(g.chunk->GetPieceCount(), 0u);
}

TEST(ChunkPieces, BatchWithoutTreeHasOnlyLeadingComments) {
  Fixture f(21, "-- a\n-- b\nselect");
  f.token(DASH_COMMENT, 0, 4);
  f.token(DASH_COMMENT, 5, 4);
  f.token(KW_SELECT, 10, 6);
  // Each comment before the first other token is a piece; the select token has no statement node
  // and adds none.
  EXPECT_EQ(f.chunk->GetPieceCount(), 2u);
}

TEST(Snippets, OffsetTextAndClearing) {
  zk7test::FakeParserScope parsers;
  Shell shell(10, true);
  const char script[] = "\xc3\xa9\xc3\xa9;\nab cd;";
  ChunkList* list = shell.SeparateChunks(0, script, 0);
  Chunk* first = list->GetFirstChunk();
  Chunk* chunk = list->GetNextChunk(first);
  ASSERT_NE(chunk, nullptr);
  // The second chunk's text starts at "ab", so three bytes on lies "cd".
  TextRef span(2, chunk->m_text.text + 3);
  Snippet* s = new Snippet(chunk, 2, 4, 2, span, nullptr, nullptr);
  chunk->AddSnippet(s);
  Snippet* at_start = new Snippet(chunk, 1, 1, 1, TextRef(1, script), nullptr, nullptr);
  chunk->AddSnippet(at_start);
  EXPECT_EQ(at_start->GetSourceCharOffset(), 0u);
  // Line 2 starts after two characters, the semicolon and the line feed.
  EXPECT_EQ(s->GetSourceCharOffset(), 4u + 3);
  EXPECT_STREQ(s->GetText(0), "cd");
  const unsigned short* wide = reinterpret_cast<const unsigned short*>(s->GetText(16));
  EXPECT_EQ(wide[0], 'c');
  // Reading the 16-bit text in between leaves the 8-bit text intact.
  EXPECT_STREQ(s->GetText(0), "cd");
  // Snippets stay in the order they were added, not by position: offset 7 comes before offset 0.
  EXPECT_EQ(s->GetNextSnippet(), at_start);
  chunk->clear_all_snippets();
  EXPECT_EQ(chunk->GetFirstSnippet(), nullptr);
  list->Delete();
}

}  // namespace
