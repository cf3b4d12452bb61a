// What a chunk of a tiny statement costs once cut and deep-parsed: no result
// texts until one is asked for, a heap of one small block that also holds
// the heap's own record, and narrow tokens and nodes.
#include <gtest/gtest.h>

#include <string>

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
      {";\n", 784},
      {";\n;\n;\n", 784},
      {"COMMIT;\n", 784 + 1568},
  };
  for (const TinyChunk& c : cases) {
    Shell shell(10, false);
    ChunkList* list = shell.SeparateChunks(0, c.script, 0);
    int chunks = 0;
    for (Chunk* chunk = list->GetFirstChunk(); chunk != nullptr; chunk = list->GetNextChunk(chunk)) {
      ++chunks;
      chunk->ParseChunk(false);
      // Nothing of the rarely used state was made.
      EXPECT_EQ(chunk->SideIfMade(), nullptr) << c.script;
      ZK7NSRK::RkHeap* heap = chunk->GetHeap(false);
      ASSERT_NE(heap, nullptr) << c.script;
      EXPECT_LE(heap->Total(), c.max_heap) << c.script;
      // The texts come when asked for, as before.
      std::string text(chunk->m_text.text, chunk->m_text.length);
      EXPECT_EQ(std::string(chunk->GetText(0).data()), text) << c.script;
      ASSERT_NE(chunk->SideIfMade(), nullptr) << c.script;
      EXPECT_NE(chunk->SideIfMade()->m_texts, nullptr) << c.script;
    }
    EXPECT_GT(chunks, 0) << c.script;
    list->Delete();
  }
}

TEST(ChunkCost, TreeObjectsAreNarrowAndTheHeapLivesInItsBlock) {
  if (sizeof(void*) == 8) {
    EXPECT_EQ(sizeof(Node), 88u);
    EXPECT_EQ(sizeof(Token), 104u);
  }
  Shell shell(10, false);
  ChunkList* list = shell.SeparateChunks(0, ";\n", 0);
  Chunk* chunk = list->GetFirstChunk();
  ASSERT_NE(chunk, nullptr);
  EXPECT_EQ(chunk->GetHeap(false), nullptr);  // cutting makes no heap
  ASSERT_TRUE(chunk->ParseChunk(false));
  ZK7NSRK::RkHeap* heap = chunk->GetHeap(false);
  ASSERT_NE(heap, nullptr);
  EXPECT_EQ(heap->Total(), 784u);
  // The tree is in the heap's one block, after the heap's record.
  const char* block = reinterpret_cast<const char*>(heap);
  for (Node* n = chunk->m_root; n != nullptr; n = chunk->m_root->NextInSubtree(n, true)) {
    const char* at = reinterpret_cast<const char*>(n);
    EXPECT_GT(at, block);
    EXPECT_LE(at + sizeof(Node), block + 784);
  }
  // Dropping the heap gives the block back; a new parse takes a fresh one.
  chunk->DeleteHeap();
  EXPECT_EQ(chunk->GetHeap(false), nullptr);
  ASSERT_TRUE(chunk->ParseChunk(false));
  ASSERT_NE(chunk->GetHeap(false), nullptr);
  EXPECT_EQ(chunk->GetHeap(false)->Total(), 784u);
  EXPECT_EQ(chunk->m_root->GetFirstChildNode()->GetID(), RPN_STMTLIST);
  list->Delete();
}

}  // namespace
}  // namespace ZK7NS
