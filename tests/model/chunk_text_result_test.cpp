// The chunk's text result: reading the texts of many chunks costs the
// texts' bytes (no side record per chunk), and each result stays valid until
// the next read of the same buffer or the chunk's deletion, also when the
// chunk makes its side record later.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's count of the bytes in allocated blocks.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"

namespace ZK7NS {
namespace {

// Bytes the process holds in allocated blocks now, and what one block of n
// bytes adds to it: the sanitizer counts the bytes asked for; the C
// library counts its blocks, each with a header, rounded to 16 bytes and at
// least 32. Outside the sanitizer the C library may also take a block or
// two of its own, so re-reads allow that much.
#if defined(__SANITIZE_ADDRESS__)
std::size_t allocated_bytes() { return __sanitizer_get_current_allocated_bytes(); }
constexpr std::size_t block_bytes(std::size_t n) { return n; }
constexpr std::size_t kAllocatorSlack = 0;
#else
std::size_t allocated_bytes() { return mallinfo2().uordblks; }
constexpr std::size_t block_bytes(std::size_t n) {
  return (n + 8 + 15) / 16 * 16 < 32 ? 32 : (n + 8 + 15) / 16 * 16;
}
constexpr std::size_t kAllocatorSlack = 64;
#endif

std::vector<Chunk*> all_chunks(ChunkList* list) {
  std::vector<Chunk*> out;
  for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = list->GetNextChunk(c)) out.push_back(c);
  return out;
}

TEST(ChunkTextResult, ReadingTextsCostsTheirBytesNotARecordPerChunk) {
  std::string script;
  for (int i = 0; i < 2000; ++i) script += ";\n";
  Shell shell(10, false);
  ChunkList* list = shell.SeparateChunks(0, script.c_str(), 0);
  std::vector<Chunk*> chunks = all_chunks(list);
  ASSERT_EQ(chunks.size(), 2000u);
  struct Read {
    int width;
    std::size_t most_per_chunk;  // the result block, the text and its copy, rounded
  } reads[] = {{0, block_bytes(sizeof(ChunkTextResult) + 8)},
               {16, block_bytes(sizeof(ChunkTextResult) + 8 + 16)}};
  for (const Read& r : reads) {
    SCOPED_TRACE(r.width);
    std::size_t before = allocated_bytes();
    for (Chunk* c : chunks) ASSERT_NE(c->GetText(r.width), nullptr);
    std::size_t after = allocated_bytes();
    std::size_t grown = after > before ? after - before : 0;
    EXPECT_LE(grown / chunks.size(), r.most_per_chunk);
    for (Chunk* c : chunks) EXPECT_EQ(c->SideIfMade(), nullptr);
    // Reading again reuses the results.
    before = allocated_bytes();
    for (Chunk* c : chunks) c->GetText(r.width);
    EXPECT_LE(allocated_bytes(), before + kAllocatorSlack);
  }
  list->Delete();
}

TEST(ChunkTextResult, ResultsStayValidUntilTheSameBufferIsWritten) {
  Shell shell(10, false);
  ChunkList* list = shell.SeparateChunks(0, "select 1 from dual;\nselect 22 from dual;\n", 0);
  std::vector<Chunk*> chunks = all_chunks(list);
  ASSERT_EQ(chunks.size(), 2u);
  Chunk* a = chunks[0];
  Chunk* b = chunks[1];
  const std::string text_a(a->m_text.text, a->m_text.length);
  const std::string text_b(b->m_text.text, b->m_text.length);
  const char* narrow = a->GetText(0);
  EXPECT_EQ(std::string(narrow), text_a);
  // Another chunk's read and a read in another width leave it alone.
  EXPECT_EQ(std::string(b->GetText(0)), text_b);
  const std::uint16_t* wide = reinterpret_cast<const std::uint16_t*>(a->GetText(16));
  EXPECT_EQ(std::string(narrow), text_a);
  std::string from_wide;
  for (const std::uint16_t* q = wide; *q != 0; ++q) from_wide += static_cast<char>(*q);
  EXPECT_EQ(from_wide, text_a);
  EXPECT_EQ(a->GetText(0), narrow);
  // The side record made afterwards takes the results over where they are.
  a->GetName(16);
  ASSERT_NE(a->SideIfMade(), nullptr);
  EXPECT_EQ(a->TextResultIfMade(), a->SideIfMade()->m_text_result);
  EXPECT_EQ(std::string(narrow), text_a);
  EXPECT_EQ(wide[0], static_cast<std::uint16_t>(text_a[0]));
  EXPECT_EQ(a->GetText(0), narrow);
  // A text of another length gets a new result; the wide one stays.
  a->SetOwnText("select 333 from dual;");
  EXPECT_EQ(std::string(a->GetText(0)), "select 333 from dual;");
  EXPECT_EQ(wide[0], static_cast<std::uint16_t>(text_a[0]));
  list->Delete();
}

}  // namespace
}  // namespace ZK7NS
