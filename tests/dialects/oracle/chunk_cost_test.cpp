// What a chunk of a tiny statement costs once cut and deep-parsed: no result
// texts until one is asked for, and a heap of one small block.
#include <gtest/gtest.h>

#include <string>

#include "model/chunk.h"
#include "model/chunklist.h"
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
      {";\n", 1088},
      {";\n;\n;\n", 1088},
      {"COMMIT;\n", 1088 + 2176},
  };
  for (const TinyChunk& c : cases) {
    Shell shell(10, false);
    ChunkList* list = shell.SeparateChunks(0, c.script, 0);
    int chunks = 0;
    for (Chunk* chunk = list->GetFirstChunk(); chunk != nullptr; chunk = list->GetNextChunk(chunk)) {
      ++chunks;
      chunk->ParseChunk(false);
      EXPECT_EQ(chunk->m_texts, nullptr) << c.script;
      ZK7NSRK::RkHeap* heap = chunk->GetHeap(false);
      ASSERT_NE(heap, nullptr) << c.script;
      EXPECT_LE(heap->Total(), c.max_heap) << c.script;
      // The texts come when asked for, as before.
      std::string text(chunk->m_text.text, chunk->m_text.length);
      EXPECT_EQ(std::string(chunk->GetText(0).data()), text) << c.script;
      EXPECT_NE(chunk->m_texts, nullptr) << c.script;
    }
    EXPECT_GT(chunks, 0) << c.script;
    list->Delete();
  }
}

}  // namespace
}  // namespace ZK7NS
