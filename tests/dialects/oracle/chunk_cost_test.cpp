// What a chunk of a tiny statement costs once cut and deep-parsed: no result
// texts, message lists or text copy of its own until one is needed, a heap
// of one small block that also holds the heap's own record, and narrow
// tokens and nodes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/node.h"
#include "model/shell.h"
#include "rusk/rk_heap.h"

namespace ZK7NS {
namespace {

struct TinyChunk {
  const char* script;
  unsigned long max_heap;  // bytes the chunk's heap takes from the C library
};

TEST(ChunkCost, TinyStatementsCarryNoResultTextsAndOneSmallHeapBlock) {
  const TinyChunk cases[] = {
      {";\n", 696},
      {";\n;\n;\n", 696},
      {"COMMIT;\n", 696 + 1392},
  };
  for (const TinyChunk& c : cases) {
    Shell shell(10, false);
    ChunkList* list = shell.SeparateChunks(0, c.script, 0);
    int chunks = 0;
    for (Chunk* chunk = list->GetFirstChunk(); chunk != nullptr; chunk = list->GetNextChunk(chunk)) {
      ++chunks;
      chunk->ParseChunk(false);
      // Nothing of the rarely used state was made, and the text is the
      // list's own.
      EXPECT_EQ(chunk->SideIfMade(), nullptr) << c.script;
      // The message lists' heads come with the first message, all three at once.
      EXPECT_EQ(chunk->m_message_heads != nullptr, !chunk->AllMessages().IsEmpty()) << c.script;
      EXPECT_EQ(chunk->m_message_heads != nullptr,
                !chunk->ChunkerMessages().IsEmpty() || !chunk->SyntaxMessages().IsEmpty())
          << c.script;
      EXPECT_GE(chunk->m_text.text, list->m_text) << c.script;
      EXPECT_LE(chunk->m_text.text + chunk->m_text.length, list->m_text + list->m_length) << c.script;
      ZK7NSRK::RkHeap* heap = chunk->GetHeap(false);
      ASSERT_NE(heap, nullptr) << c.script;
      EXPECT_LE(heap->Total(), c.max_heap) << c.script;
      // The text comes when asked for, in a result of its own: still no
      // side record.
      std::string text(chunk->m_text.text, chunk->m_text.length);
      EXPECT_EQ(std::string(chunk->GetText(0)), text) << c.script;
      EXPECT_EQ(chunk->SideIfMade(), nullptr) << c.script;
      EXPECT_NE(chunk->TextResultIfMade(), nullptr) << c.script;
    }
    EXPECT_GT(chunks, 0) << c.script;
    list->Delete();
  }
}

// A million chunks of `;` are held at once: the chunk record stays small.
static_assert(sizeof(void*) != 8 || sizeof(Chunk) <= 224, "a chunk record of at most 224 bytes");

TEST(ChunkCost, TreeObjectsAreNarrowAndTheHeapLivesInItsBlock) {
  if (sizeof(void*) == 8) {
    EXPECT_EQ(sizeof(Node), 40u);
    EXPECT_EQ(sizeof(Token), 48u);
  }
  Shell shell(10, false);
  ChunkList* list = shell.SeparateChunks(0, ";\n", 0);
  Chunk* chunk = list->GetFirstChunk();
  ASSERT_NE(chunk, nullptr);
  EXPECT_EQ(chunk->GetHeap(false), nullptr);  // cutting makes no heap
  ASSERT_TRUE(chunk->ParseChunk(false));
  ZK7NSRK::RkHeap* heap = chunk->GetHeap(false);
  ASSERT_NE(heap, nullptr);
  // The first parse's heap, on the list's arena, keeps only what it used.
  EXPECT_LE(heap->Total(), 696u);
  // The tree is in the heap's one block, after the heap's record.
  const char* block = reinterpret_cast<const char*>(heap);
  for (Node* n = chunk->m_root; n != nullptr; n = chunk->m_root->NextInSubtree(n, true)) {
    const char* at = reinterpret_cast<const char*>(n);
    EXPECT_GT(at, block);
    EXPECT_LE(at + sizeof(Node), block + heap->Total());
  }
  // Dropping the heap gives the block back; a new parse takes a fresh one
  // from the pool (a chunk takes the list's arena once).
  chunk->DeleteHeap();
  EXPECT_EQ(chunk->GetHeap(false), nullptr);
  ASSERT_TRUE(chunk->ParseChunk(false));
  ASSERT_NE(chunk->GetHeap(false), nullptr);
  EXPECT_EQ(chunk->GetHeap(false)->Total(), 696u);
  EXPECT_EQ(chunk->m_root->GetFirstChildNode()->GetID(), RPN_STMTLIST);
  list->Delete();
}

// The heaps of a list's chunks, made by their first parses, follow each
// other in the list's arena: each begins where the one before ends (past
// the word that links a piece to its slab), with nothing unused between.
TEST(ChunkCost, FirstParsesFillTheListArenaWithoutGaps) {
  const char* scripts[] = {
      "SELECT 1 FROM t;\nSELECT 1 FROM t;\nSELECT 1 FROM t;\n",
      "INSERT INTO t (a, b) VALUES (1, 2);\nCOMMIT;\n;\nSELECT a, b, c FROM t WHERE a = 1 AND b = 2;\n",
      "BEGIN\n  x := 1;\nEND;\n/\nSELECT 1 FROM t;\n",
  };
  for (const char* script : scripts) {
    Shell shell(10, false);
    ChunkList* list = shell.SeparateChunks(0, script, 0);
    const char* end = nullptr;
    int chunks = 0;
    for (Chunk* chunk = list->GetFirstChunk(); chunk != nullptr; chunk = list->GetNextChunk(chunk)) {
      chunk->ParseChunk(false);
      ZK7NSRK::RkHeap* heap = chunk->GetHeap(false);
      if (heap == nullptr) continue;
      const char* at = reinterpret_cast<const char*>(heap);
      // A heap of one piece (the first is 4 x 696 bytes before the seal)
      // ends at its record plus its total.
      bool one_piece = heap->Total() <= 4 * 696;
      if (end != nullptr) EXPECT_EQ(at, end + 8) << script << " chunk " << chunks;
      end = one_piece ? at + heap->Total() : nullptr;
      ++chunks;
    }
    EXPECT_GE(chunks, 2) << script;
    // A heap made again comes from the pool, in its standard first block.
    Chunk* first = list->GetFirstChunk();
    first->DeleteHeap();
    ASSERT_TRUE(first->ParseChunk(false)) << script;
    ASSERT_NE(first->GetHeap(false), nullptr) << script;
    EXPECT_GE(first->GetHeap(false)->Total(), 696u) << script;
    list->Delete();
  }
}

// A statement with deferred checks (the INSERT's column and value counts)
// hangs their list from the chunk alone: no side record until something else
// needs one, which then takes the list over; a new parse starts it afresh.
TEST(ChunkCost, DeferredChecksNeedNoSideRecord) {
  struct Case {
    const char* script;
    unsigned int messages;
  };
  const Case cases[] = {
      {"INSERT INTO t (a, b) VALUES (1, 2);\n", 0},
      {"INSERT INTO t (a, b) VALUES (1);\n", 1},
  };
  for (const Case& c : cases) {
    Shell shell(10, false);
    ChunkList* list = shell.SeparateChunks(0, c.script, 0);
    Chunk* chunk = list->GetFirstChunk();
    ASSERT_NE(chunk, nullptr);
    chunk->ParseChunk(false);
    unsigned int events = chunk->GetAstCheckEventCount();
    EXPECT_GT(events, 0u) << c.script;
    EXPECT_EQ(chunk->SideIfMade(), nullptr) << c.script;
    EXPECT_EQ(chunk->AllMessages().GetCount(), c.messages) << c.script;
    // The text result needs the word too: the side record takes both.
    std::string text(chunk->m_text.text, chunk->m_text.length);
    EXPECT_EQ(std::string(chunk->GetText(0)), text) << c.script;
    ASSERT_NE(chunk->SideIfMade(), nullptr) << c.script;
    EXPECT_EQ(chunk->GetAstCheckEventCount(), events) << c.script;
    EXPECT_EQ(chunk->CheckEventsIfMade(), chunk->SideIfMade()->m_ast_check_events) << c.script;
    chunk->DeleteHeap();
    EXPECT_EQ(chunk->GetAstCheckEventCount(), 0u) << c.script;
    chunk->ParseChunk(false);
    EXPECT_EQ(chunk->GetAstCheckEventCount(), events) << c.script;
    EXPECT_EQ(chunk->AllMessages().GetCount(), c.messages) << c.script;
    list->Delete();
  }
}

// A list that only cuts makes no deep parser; each is made by the first parse
// that needs it (SQL*Plus commands take the alternate one).
TEST(ChunkCost, DeepParsersAreMadeByTheFirstParseThatNeedsOne) {
  Shell shell(10, false);
  ChunkList* list = shell.SeparateChunks(0, "SELECT 1 FROM dual;\nSET ECHO ON\n", 0);
  std::vector<Chunk*> chunks;
  for (Chunk* chunk = list->GetFirstChunk(); chunk != nullptr; chunk = list->GetNextChunk(chunk))
    chunks.push_back(chunk);
  ASSERT_EQ(chunks.size(), 2u);
  EXPECT_EQ(list->GetStandardDeepParser(), nullptr);
  EXPECT_EQ(list->GetAlternateDeepParser(), nullptr);
  EXPECT_TRUE(chunks[0]->ParseChunk(false));
  EXPECT_NE(list->GetStandardDeepParser(), nullptr);
  EXPECT_EQ(list->GetAlternateDeepParser(), nullptr);
  chunks[1]->ParseChunk(false);
  EXPECT_NE(list->GetAlternateDeepParser(), nullptr);
  EXPECT_NE(chunks[1]->m_root, nullptr);
  list->Delete();
}

}  // namespace
}  // namespace ZK7NS
