// The chunk's XML description, the leaf check of its tree and the caret
// display of a location.
#include <gtest/gtest.h>

#include <string>

#include "fake_parsers.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/node.h"
#include "model/shell.h"
#include "model/token.h"
#include "rusk/rk_channel.h"

using namespace ZK7NS;

namespace {

// The fake parsers are declared first, so they are registered before the constructor cuts the
// script and put back after the list and shell are gone. The chunk belongs to the list and is not
// deleted here.
struct Fixture {
  zk7test::FakeParserScope parsers;
  Shell shell;
  ChunkList* list;
  Chunk* chunk;
  Fixture(bool utf8, const char* script) : shell(10, utf8) {
    list = shell.SeparateChunks(0, script, 0);
    chunk = list->GetFirstChunk();
  }
  ~Fixture() { list->Delete(); }
};

TEST(ChunkXml, DescribesTypePositionTextAndTerminator) {
  // The literal is split after \xa9 because a hex escape would otherwise swallow the following c.
  Fixture f(true, "\n  sel\xc3\xa9" "ct 1;");
  ASSERT_NE(f.chunk, nullptr);
  f.chunk->m_type = 140;
  f.chunk->AppendName("a<b");
  std::string xml = static_cast<const char*>(f.chunk->MakeXML(0, 0));
  EXPECT_NE(xml.find("<CHUNK version=\"10\" type=\"Select\" content=\"Select\" name=\"a&lt;b\" line=\"2\" "
                     "col=\"3\" size=\"8\" offset=\"3\""),
            std::string::npos)
      << xml;
  EXPECT_EQ(xml.find("subtype="), std::string::npos);
  EXPECT_NE(xml.find("<TEXT>"), std::string::npos);
  EXPECT_NE(xml.find("<TERMINATOR>;</TERMINATOR>"), std::string::npos) << xml;

  f.chunk->m_subtype = 74;
  f.chunk->m_terminator = "";
  xml = static_cast<const char*>(f.chunk->MakeXML(1, 0));
  EXPECT_NE(xml.find("subtype=\"Dbcc\""), std::string::npos);
  // A first argument of 1 leaves out the text element, while the terminator element is written
  // even when empty.
  EXPECT_EQ(xml.find("<TEXT"), std::string::npos);
  EXPECT_NE(xml.find("<TERMINATOR"), std::string::npos);
}

TEST(ChunkDump, LeafCheckReportsMissingAndMismatchedTokens) {
  Fixture f(false, "a b");
  Chunk* c = f.chunk;
  Token* a = new (c) Token(c);
  a->m_id = 10068;
  Token* comment = new (c) Token(c);
  comment->m_id = 10011;
  Token* b = new (c) Token(c);
  b->m_id = 10054;
  c->AppendToken(a);
  c->AppendToken(comment);
  c->AppendToken(b);
  Node* root = new (c) Node(RPN_CHUNK, c);
  Node* leaf_a = new (c) Node(a, c);
  root->AddNode(leaf_a);
  c->SetRootNode(root);

  const Token* t = a;
  // The check moves t forward through the reference: past a, which has a leaf, and over the 10011
  // token, which needs none. It stops at b without reporting it; the dump below names such a
  // leftover.
  String report = c->sss_check_node(root, t);
  EXPECT_STREQ(report, "");
  ASSERT_EQ(t, b);

  ZK7NSRK::CChannel out;
  c->Serialize_Structure_Save(out, 0, false, 1);
  std::string text = static_cast<const char*>(out.GetData());
  EXPECT_NE(text.find("*** AST: MORE TOKENS than token-nodes, first extra token = 10054"), std::string::npos)
      << text;

  // Only the leaf changes, so it disagrees with its token, still 10068. The new leaf for b then
  // uses up the last token and t ends as null.
  leaf_a->m_id = 10054;
  Node* leaf_b = new (c) Node(b, c);
  root->AddNode(leaf_b);
  t = a;
  report = c->sss_check_node(root, t);
  EXPECT_NE(std::string(report).find("*** AST: token-node 10054"), std::string::npos);
  EXPECT_NE(std::string(report).find("WHILE token 10068"), std::string::npos);
  EXPECT_EQ(t, nullptr);
  Node* extra = new (c) Node(10068u, c);
  root->AddNode(extra);
  t = a;
  report = c->sss_check_node(root, t);
  EXPECT_NE(std::string(report).find("MORE TOKEN-NODES than tokens"), std::string::npos);
}

TEST(ChunkDump, WithoutTreeNothingIsWritten) {
  Fixture f(false, "a");
  ZK7NSRK::CChannel out;
  f.chunk->Serialize_Structure_Save(out, 0, false, 1);
  EXPECT_EQ(out.DataSize(), 0u);
}

TEST(ChunkDump, TokenListSkipsEmptyTokens) {
  Fixture f(false, "x");
  Chunk* c = f.chunk;
  Token* x = new (c) Token(c);
  x->m_id = 10068;
  x->SetText("x", 1);
  Token* ghost = new (c) Token(c);
  // This token has an id but no text; the exact comparison below shows that it leaves no line.
  ghost->m_id = 10054;
  c->AppendToken(x);
  c->AppendToken(ghost);
  ZK7NSRK::CChannel out;
  c->DumpTokenList(out);
  EXPECT_STREQ(out.GetData(), "10068 RPT_Identifier_\t\tx\n");
}

TEST(ShowLocation, CaretUnderTheOffset) {
  String shown = Chunk::ShowLocation("ab\ncd\nef", 4, 1, 0, "");
  std::string s = static_cast<const char*>(shown);
  // Offset 4 is the d, second character of its line, so one dash precedes the caret.
  EXPECT_EQ(s.find("\ncd\n-^--"), 0u) << s;
  EXPECT_EQ(s.find("ef"), std::string::npos);
}

}  // namespace
