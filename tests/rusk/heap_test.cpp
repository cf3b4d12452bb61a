// Tests of the pool heap RkHeap: chunks, size classes, free lists and reports.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "rusk/rk_heap.h"

using namespace ZK7NSRK;

namespace {

// Captures what heaps report while installed.
class HeapTest : public ::testing::Test {
 protected:
  static std::vector<unsigned long> requests;
  static std::vector<std::string> notes;
  static int alloc_times, release_times;
  static bool tracing;

  static void OnRequest(unsigned long n) { requests.push_back(n); }
  static void OnAllocTime(long long) { ++alloc_times; }
  static void OnReleaseTime(long long) { ++release_times; }
  static bool OnTracing() { return tracing; }
  static void OnNote(const char* text) { notes.push_back(text); }

  void SetUp() override {
    requests.clear();
    notes.clear();
    alloc_times = release_times = 0;
    tracing = true;
    setenv("ZK7TRACEVM", "1", 1);
    static const RkHeapHooks hooks = {OnRequest, OnAllocTime, OnReleaseTime, OnTracing, OnNote};
    SetRkHeapHooks(&hooks);
  }
  void TearDown() override {
    SetRkHeapHooks(nullptr);
    unsetenv("ZK7TRACEVM");
  }

  // Size and address of every chunk obtained so far, from the trace notes.
  struct ChunkNote {
    int size;
    uintptr_t addr;
  };
  static std::vector<ChunkNote> Chunks() {
    std::vector<ChunkNote> out;
    for (const std::string& n : notes) {
      int size = 0;
      void* addr = nullptr;
      if (sscanf(n.c_str(), "malloc(%d) -> 0x%p", &size, &addr) == 2)
        out.push_back({size, reinterpret_cast<uintptr_t>(addr)});
    }
    return out;
  }
};
std::vector<unsigned long> HeapTest::requests;
std::vector<std::string> HeapTest::notes;
int HeapTest::alloc_times, HeapTest::release_times;
bool HeapTest::tracing;

uintptr_t Addr(void* p) { return reinterpret_cast<uintptr_t>(p); }

TEST_F(HeapTest, AllocateZeroGivesNullAndReportsNothing) {
  RkHeap heap(0);
  EXPECT_EQ(heap.Allocate(0), nullptr);
  EXPECT_TRUE(requests.empty());
  EXPECT_TRUE(notes.empty());
}

TEST_F(HeapTest, FirstRequestCreatesChunkAndBlocksFollowEachOther) {
  RkHeap heap(0);
  void* p = heap.Allocate(100);
  void* q = heap.Allocate(100);
  auto chunks = Chunks();
  ASSERT_EQ(chunks.size(), 1u);
  EXPECT_EQ(chunks[0].size, 8016);
  // 16 bytes of chunk header, 8 of block header; 100 + 8 bytes need a 128-byte block.
  EXPECT_EQ(Addr(p), chunks[0].addr + 24);
  EXPECT_EQ(Addr(q), Addr(p) + 128);
  EXPECT_EQ(Addr(p) % 8, 0u);
  EXPECT_EQ(requests, (std::vector<unsigned long>{100, 100}));
  EXPECT_EQ(alloc_times, 1);
}

TEST_F(HeapTest, LargeRequestGetsChunkOfItsOwnBlockLength) {
  RkHeap heap(0);
  void* p = heap.Allocate(8185);  // need 8193, block 16384
  ASSERT_NE(p, nullptr);
  auto chunks = Chunks();
  ASSERT_EQ(chunks.size(), 1u);
  EXPECT_EQ(chunks[0].size, 16400);
  memset(p, 0, 8185);
}

TEST_F(HeapTest, BlockThatDoesNotFitStartsNewChunkAndAbandonsRest) {
  RkHeap heap(0);
  // 4096 + 512 + 256 + 128 + 8 bytes used by blocks: about 3000 bytes left.
  heap.Allocate(4000);
  heap.Allocate(400);
  heap.Allocate(200);
  heap.Allocate(100);
  void* small = heap.Allocate(1000);  // 1024 still fits
  ASSERT_EQ(Chunks().size(), 1u);
  void* big = heap.Allocate(4000);    // 4096 does not fit the ~1900 left
  auto chunks = Chunks();
  ASSERT_EQ(chunks.size(), 2u);
  EXPECT_EQ(Addr(big), chunks[1].addr + 24);
  // The rest of the first chunk is never carved again.
  void* after = heap.Allocate(100);
  EXPECT_EQ(Addr(after), Addr(big) + 4096);
  EXPECT_GT(Addr(small), chunks[0].addr);
}

TEST_F(HeapTest, FreedBlockIsReusedOnlyBySameClass) {
  RkHeap heap(0);
  void* p = heap.Allocate(100);
  EXPECT_EQ(heap.Free(p), 100u);  // the size asked for, not the block length
  void* other = heap.Allocate(200);  // another class
  EXPECT_NE(other, p);
  EXPECT_EQ(heap.Allocate(112), p);  // same class: 128-byte blocks
  EXPECT_EQ(requests.size(), 3u);   // free-list hits are reported too
}

TEST_F(HeapTest, FreedBlocksComeBackLastInFirstOut) {
  RkHeap heap(0);
  void* p = heap.Allocate(50);
  void* q = heap.Allocate(50);
  heap.Free(p);
  heap.Free(q);
  EXPECT_EQ(heap.Allocate(50), q);
  EXPECT_EQ(heap.Allocate(50), p);
  EXPECT_NE(heap.Allocate(50), p);
}

TEST_F(HeapTest, FreeOfNullReturnsZero) {
  RkHeap heap(0);
  EXPECT_EQ(heap.Free(nullptr), 0u);
}

TEST_F(HeapTest, SizeClassesFollowPowersOfTwo) {
  // Consecutive fresh blocks lie one block length apart.
  const struct {
    unsigned long size, block;
  } cases[] = {{1, 16},     {8, 16},     {9, 32},       {24, 32},      {25, 64},
               {56, 64},    {57, 128},   {120, 128},    {121, 256},    {248, 256},
               {1016, 1024}, {1017, 2048}, {2040, 2048}};
  for (const auto& c : cases) {
    RkHeap heap(0);
    char* a = static_cast<char*>(heap.Allocate(c.size));
    char* b = static_cast<char*>(heap.Allocate(c.size));
    EXPECT_EQ(static_cast<unsigned long>(b - a), c.block) << c.size;
  }
}

TEST_F(HeapTest, DeallocateAllGivesEveryChunkBackAndIsTraced) {
  {
    RkHeap heap(0);
    heap.Allocate(4000);
    heap.Allocate(4000);  // 4096 bytes do not fit the 3904 left
    heap.Allocate(10);
  }
  auto chunks = Chunks();
  ASSERT_EQ(chunks.size(), 2u);
  std::vector<std::string> frees;
  for (const std::string& n : notes)
    if (n.rfind("free(", 0) == 0) frees.push_back(n);
  ASSERT_EQ(frees.size(), 2u);
  char expect[64];
  snprintf(expect, sizeof(expect), "free(0x%p)", reinterpret_cast<void*>(chunks[1].addr));
  EXPECT_EQ(frees[0], expect);  // newest chunk first
  EXPECT_EQ(release_times, 1);
}

TEST_F(HeapTest, NoTraceNotesWhenTracingIsOffOrVariableUnset) {
  tracing = false;
  { RkHeap(0).Allocate(10); }
  tracing = true;
  unsetenv("ZK7TRACEVM");
  { RkHeap(0).Allocate(10); }
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(requests.size(), 2u);
}

TEST_F(HeapTest, HeapIsUsableAgainAfterDeallocateAll) {
  RkHeap heap(0);
  void* p = heap.Allocate(30);
  heap.Free(p);
  heap.DeallocateAll();
  char* q = static_cast<char*>(heap.Allocate(30));
  ASSERT_NE(q, nullptr);
  memset(q, 1, 30);  // fresh memory, not a block of a released chunk
}

TEST_F(HeapTest, OversizedRequestIsRefused) {
  RkHeap heap(0);
  EXPECT_EQ(heap.Allocate(0x80000000UL), nullptr);
  EXPECT_EQ(heap.Allocate(~0UL), nullptr);
  EXPECT_TRUE(Chunks().empty());
}

TEST_F(HeapTest, ManyBlocksKeepTheirContents) {
  RkHeap heap(0);
  std::vector<unsigned char*> blocks;
  for (int i = 0; i < 2000; ++i) {
    unsigned long n = 1 + (i * 37) % 700;
    auto* b = static_cast<unsigned char*>(heap.Allocate(n));
    ASSERT_NE(b, nullptr);
    memset(b, i & 0xff, n);
    blocks.push_back(b);
    if (i % 3 == 0) {
      heap.Free(blocks[i / 2]);
      blocks[i / 2] = nullptr;
    }
  }
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i] == nullptr) continue;
    unsigned long n = 1 + (i * 37) % 700;
    for (unsigned long k = 0; k < n; ++k) ASSERT_EQ(blocks[i][k], i & 0xff) << i;
  }
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __asan_address_is_poisoned(void const volatile* addr);

namespace {

TEST(HeapSanitizerTest, OnlyTheBytesAskedForAreAddressable) {
  RkHeap heap(0);
  char* p = static_cast<char*>(heap.Allocate(20));  // a 32-byte block
  EXPECT_FALSE(__asan_address_is_poisoned(p));
  EXPECT_FALSE(__asan_address_is_poisoned(p + 19));
  EXPECT_TRUE(__asan_address_is_poisoned(p + 24));
  EXPECT_TRUE(__asan_address_is_poisoned(p + 200));  // not carved yet
  heap.Free(p);
  EXPECT_TRUE(__asan_address_is_poisoned(p));
  char* q = static_cast<char*>(heap.Allocate(24));  // the same block again
  ASSERT_EQ(q, p);
  EXPECT_FALSE(__asan_address_is_poisoned(q + 23));
}

}  // namespace
#endif
