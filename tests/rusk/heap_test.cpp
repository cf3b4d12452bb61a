// Tests of the pool heap RkHeap: chunks, size classes, free lists, the
// process-level chunk pool and reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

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
    // Every test starts with an empty pool, so that each chunk is a malloc.
    RkHeapPoolRelease();
  }
  void TearDown() override {
    RkHeapPoolRelease();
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
  EXPECT_EQ(chunks[0].size, 696);  // a short statement's heap stays small
  // 16 bytes of chunk header, 8 of block header; 100 + 8 bytes need a 112-byte block.
  EXPECT_EQ(Addr(p), chunks[0].addr + 24);
  EXPECT_EQ(Addr(q), Addr(p) + 112);
  EXPECT_EQ(Addr(p) % 8, 0u);
  EXPECT_EQ(requests, (std::vector<unsigned long>{100, 100}));
  EXPECT_EQ(alloc_times, 1);
}

TEST_F(HeapTest, LargeRequestGetsChunkOfItsOwnBlockLength) {
  RkHeap heap(0);
  void* p = heap.Allocate(8185);  // need 8193, block 10240
  ASSERT_NE(p, nullptr);
  auto chunks = Chunks();
  ASSERT_EQ(chunks.size(), 1u);
  EXPECT_EQ(chunks[0].size, 10256);
  memset(p, 0, 8185);
}

TEST_F(HeapTest, BlockThatDoesNotFitStartsNewChunkAndAbandonsRest) {
  RkHeap heap(0);
  void* first = heap.Allocate(600);  // a 640-byte block; 40 bytes of the first chunk are left
  ASSERT_EQ(Chunks().size(), 1u);
  void* next = heap.Allocate(150);    // 160 bytes do not fit
  auto chunks = Chunks();
  ASSERT_EQ(chunks.size(), 2u);
  EXPECT_EQ(chunks[1].size, 1392);
  EXPECT_EQ(Addr(next), chunks[1].addr + 24);
  // The rest of the first chunk is never carved again.
  void* after = heap.Allocate(100);
  EXPECT_EQ(Addr(after), Addr(next) + 160);
  EXPECT_EQ(Addr(first), chunks[0].addr + 24);
}

TEST_F(HeapTest, ChunksDoubleUpToTheLargestSize) {
  RkHeap heap(0);
  for (int i = 0; i < 20; ++i) heap.Allocate(500);  // 512-byte blocks, 1 or 2 per chunk
  std::vector<int> sizes;
  for (const ChunkNote& c : Chunks()) sizes.push_back(c.size);
  std::vector<int> expected(1, 696);
  expected.resize(11, 1392);
  EXPECT_EQ(sizes, expected);
  EXPECT_EQ(heap.Total(), 696ul * (1 + 2 * 10));
}

TEST_F(HeapTest, SizeHintChoosesTheFirstChunk) {
  struct Case {
    unsigned long hint;
    int first;
  };
  const Case cases[] = {{0, 696},
                        {696, 696},
                        {697, 1392},
                        {5000, 5568},
                        {1000000, 11136},
                        {RkHeap::kLargestFirstChunk, RkHeap::kLargestFirstChunk},
                        {RkHeap::kLargestFirstChunk + 1, RkHeap::kLargestFirstChunk}};
  for (const Case& c : cases) {
    {
      RkHeap heap(c.hint);
      heap.Allocate(100);
      auto chunks = Chunks();
      ASSERT_EQ(chunks.size(), 1u) << c.hint;
      EXPECT_EQ(chunks[0].size, c.first) << c.hint;
    }
    RkHeapPoolRelease();
    notes.clear();
  }
}

TEST_F(HeapTest, ChunksOfADeletedHeapServeTheNextHeapFromThePool) {
  void* old_block;
  {
    RkHeap heap(0);
    old_block = heap.Allocate(100);
  }
  EXPECT_EQ(RkHeapPoolBytes(), 696u);
  {
    RkHeap heap(0);
    EXPECT_EQ(heap.Allocate(100), old_block);  // the same chunk, not a new malloc
    EXPECT_EQ(RkHeapPoolBytes(), 0u);
  }
  EXPECT_EQ(Chunks().size(), 1u);
  RkHeapPoolRelease();
  EXPECT_EQ(RkHeapPoolBytes(), 0u);
}

#if defined(__SANITIZE_ADDRESS__)
// Pooled chunks are linked through their first word. With the link hidden
// from the leak checker, every pooled chunk but the first of its size looked
// leaked to a process that exits without the clean-up. The heaps live and die
// on a thread of their own, so that no stale copy on a stack keeps a chunk
// reachable.
TEST_F(HeapTest, PooledChunksStayReachable) {
  for (int count : {2, 5}) {
    std::thread worker([count] {
      std::vector<RkHeap*> heaps;
      for (int i = 0; i < count; ++i) {
        heaps.push_back(new RkHeap(0));
        heaps.back()->Allocate(100);
        heaps.back()->Allocate(1000);  // a second, larger chunk
      }
      for (RkHeap* heap : heaps) delete heap;
    });
    worker.join();
    EXPECT_EQ(RkHeapPoolBytes(), static_cast<unsigned long>(count) * (696 + 1392)) << count;
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << count;
    RkHeapPoolRelease();
  }
}
#endif

TEST_F(HeapTest, FreedBlockIsReusedOnlyBySameClass) {
  RkHeap heap(0);
  void* p = heap.Allocate(100);
  EXPECT_EQ(heap.Free(p), 100u);  // the size asked for, not the block length
  void* other = heap.Allocate(200);  // another class
  EXPECT_NE(other, p);
  EXPECT_EQ(heap.Allocate(104), p);  // same class: 112-byte blocks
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

TEST_F(HeapTest, SizeClassesAreTwoPerPowerOfTwo) {
  // Block lengths are 16, 24, 32 and then quarters of each power of two. A
  // freed block serves the largest request of its class (block length less
  // the 8-byte header) and no request of the next class.
  const struct {
    unsigned long size, block;
  } cases[] = {{1, 16},     {8, 16},      {9, 24},      {16, 24},     {17, 32},     {25, 40},
               {33, 48},    {57, 80},     {120, 128},   {121, 160},   {136, 160},   {153, 192},
               {248, 256},  {1016, 1024}, {1017, 1280}, {1529, 1792}, {2040, 2048}};

  for (const auto& c : cases) {
    RkHeap heap(0);
    void* p = heap.Allocate(c.size);
    heap.Free(p);
    EXPECT_NE(heap.Allocate(c.block - 7), p) << c.size;
    EXPECT_EQ(heap.Allocate(c.block - 8), p) << c.size;
  }
}

TEST_F(HeapTest, DeallocateAllKeepsStandardChunksAndFreesTheRestTraced) {
  {
    RkHeap heap(0);
    heap.Allocate(20000);  // a 20480-byte block: a chunk of its own size
    heap.Allocate(10);     // the next standard chunk
  }
  auto chunks = Chunks();
  ASSERT_EQ(chunks.size(), 2u);
  std::vector<std::string> frees;
  for (const std::string& n : notes)
    if (n.rfind("free(", 0) == 0) frees.push_back(n);
  ASSERT_EQ(frees.size(), 1u);
  char expect[64];
  snprintf(expect, sizeof(expect), "free(0x%p)", reinterpret_cast<void*>(chunks[0].addr));
  EXPECT_EQ(frees[0], expect);
  EXPECT_EQ(RkHeapPoolBytes(), static_cast<unsigned long>(chunks[1].size));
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

TEST_F(HeapTest, FixedBlocksHaveNoHeaderAndFollowEachOther) {
  struct Case {
    unsigned long size;
    unsigned long step;  // distance to the next fixed block
  };
  const Case cases[] = {{1, 8}, {8, 8}, {88, 88}, {100, 104}, {104, 104}};
  for (const Case& c : cases) {
    {
      RkHeap heap(0);
      char* a = static_cast<char*>(heap.AllocateFixed(c.size));
      char* b = static_cast<char*>(heap.AllocateFixed(c.size));
      auto chunks = Chunks();
      ASSERT_EQ(chunks.size(), 1u) << c.size;
      EXPECT_EQ(Addr(a), chunks[0].addr + 16) << c.size;
      EXPECT_EQ(Addr(b), Addr(a) + c.step) << c.size;
      memset(a, 1, c.size);
      memset(b, 2, c.size);
      EXPECT_EQ(a[c.size - 1], 1) << c.size;
      // A headed block carries on where the fixed ones end.
      EXPECT_EQ(Addr(heap.Allocate(8)), Addr(b) + c.step + 8) << c.size;
    }
    RkHeapPoolRelease();
    notes.clear();
  }
  RkHeap heap(0);
  EXPECT_EQ(heap.AllocateFixed(0), nullptr);
  EXPECT_EQ(heap.AllocateFixed(0x80000001UL), nullptr);
  EXPECT_TRUE(Chunks().empty());
}

// Without hooks the common case is taken inline: the same blocks, the same
// refusals, and a new chunk once the current one is full.
TEST(HeapWithoutHooks, FixedBlocksFollowEachOtherUntilTheChunkIsFull) {
  const struct {
    unsigned long size, step;
  } cases[] = {{1, 8}, {8, 8}, {88, 88}, {100, 104}, {248, 248}};
  for (const auto& c : cases) {
    RkHeap* heap = RkHeap::Create(0);
    ASSERT_NE(heap, nullptr);
    char* first = static_cast<char*>(heap->AllocateFixed(c.size));
    unsigned long in_first = 1;
    for (int i = 0; i < 40; ++i) {
      char* p = static_cast<char*>(heap->AllocateFixed(c.size));
      ASSERT_NE(p, nullptr) << c.size;
      memset(p, 3, c.size);
      if (Addr(p) < Addr(heap) || Addr(p) >= Addr(heap) + 696) continue;
      EXPECT_EQ(Addr(p), Addr(first) + in_first * c.step) << c.size;
      ++in_first;
    }
    // The home chunk holds as many as fit after the record; the rest went on.
    // (The home chunk has no chunk header: its blocks follow the record.)
    unsigned long room = 696 - ((sizeof(RkHeap) + 7) & ~7UL);
    EXPECT_EQ(in_first, std::min<unsigned long>(41, room / c.step)) << c.size;
    EXPECT_EQ(heap->Total() > 696u, 41 * c.step > room) << c.size;
    EXPECT_EQ(heap->AllocateFixed(0), nullptr);
    EXPECT_EQ(heap->AllocateFixed(0x80000001UL), nullptr);
    RkHeap::Destroy(heap);
  }
  RkHeapPoolRelease();
}

TEST_F(HeapTest, DeallocateAllFreesOversizedChunksInChainOrderAndPoolsTheRest) {
  {
    RkHeap heap(0);
    heap.Allocate(20000);  // chunks of their own sizes
    heap.Allocate(10);     // a standard chunk
    heap.Allocate(30000);
    heap.Allocate(10);
    heap.Allocate(40000);
  }
  auto chunks = Chunks();
  ASSERT_EQ(chunks.size(), 5u);
  std::vector<std::string> frees;
  for (const std::string& n : notes)
    if (n.rfind("free(", 0) == 0) frees.push_back(n);
  std::vector<std::string> expect;
  for (int k : {4, 2, 0}) {  // the newest chunk first, as the chain holds them
    char text[64];
    snprintf(text, sizeof(text), "free(0x%p)", reinterpret_cast<void*>(chunks[k].addr));
    expect.push_back(text);
  }
  EXPECT_EQ(frees, expect);
  EXPECT_EQ(RkHeapPoolBytes(), static_cast<unsigned long>(chunks[1].size + chunks[3].size));
  EXPECT_EQ(release_times, 1);
}

TEST_F(HeapTest, HeapHousedInItsFirstChunkTakesOneBlockAndGivesItBack) {
  RkHeap* heap = RkHeap::Create(0);
  ASSERT_NE(heap, nullptr);
  auto chunks = Chunks();
  ASSERT_EQ(chunks.size(), 1u);
  EXPECT_EQ(chunks[0].size, 696);
  EXPECT_EQ(Addr(heap), chunks[0].addr);  // the owner holds the block itself
  EXPECT_EQ(heap->Total(), 696u);
  // A token and six nodes of a lone `;` fit beside the record.
  unsigned long room = 696 - ((sizeof(RkHeap) + 7) & ~7UL);
  EXPECT_GE(room, 104u + 6 * 88u);
  char* first = static_cast<char*>(heap->AllocateFixed(104));
  for (int i = 0; i < 6; ++i) ASSERT_NE(heap->AllocateFixed(88), nullptr);
  EXPECT_EQ(Chunks().size(), 1u);
  // The blocks follow the record: the home chunk has no chunk header.
  EXPECT_EQ(Addr(first), Addr(heap) + ((sizeof(RkHeap) + 7) & ~7UL));
  // More goes to further chunks; DeallocateAll keeps the home chunk usable.
  void* more = heap->Allocate(1000);
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(Chunks().size(), 2u);
  heap->DeallocateAll();
  EXPECT_EQ(heap->Total(), 696u);
  EXPECT_EQ(heap->AllocateFixed(104), first);
  void* p = heap->Allocate(30);
  heap->Free(p);
  EXPECT_EQ(heap->Allocate(30), p);
  RkHeap::Destroy(heap);
  EXPECT_EQ(RkHeapPoolBytes(), 696u + 1392u);
  // The next heap's home comes from the pool.
  RkHeap* again = RkHeap::Create(0);
  EXPECT_EQ(Addr(again), chunks[0].addr);
  RkHeap::Destroy(again);
  RkHeap::Destroy(nullptr);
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

// Heaps filled one after the other from an arena: sealing a heap gives the
// unused end of its last chunk back, so the next heap begins right after
// what the sealed one used (and the word that links a piece to its slab).
// Each case fills `count` header-less blocks of `size` bytes.
TEST(HeapArenaTest, ASealedHeapGivesTheUnusedEndToTheNextHeap) {
  // `home`: every block in the home piece; `first_slab`: every piece in
  // the arena's first slab, after the home piece.
  const struct {
    unsigned long size, count;
    bool home, first_slab;
  } cases[] = {
      {80, 1, true, true},      // far less than the first chunk
      {64, 19, true, true},     // a small statement's tree
      {64, 60, false, true},    // more than the first chunk: a second piece
      {1000, 40, false, false}, // several pieces
      {12000, 3, false, false}, // blocks near the largest piece
  };
  const unsigned long record = (sizeof(RkHeap) + 7) & ~7UL;
  for (const auto& c : cases) {
    RkHeapArena arena;
    RkHeap* a = RkHeap::Create(0, &arena);
    ASSERT_NE(a, nullptr) << c.size;
    std::vector<char*> blocks;
    for (unsigned long i = 0; i < c.count; ++i) {
      char* p = static_cast<char*>(a->AllocateFixed(c.size));
      ASSERT_NE(p, nullptr) << c.size;
      memset(p, static_cast<int>(i & 0xff), c.size);
      blocks.push_back(p);
    }
    char* last_end = blocks.back() + c.size;
    // The home piece (4 x 696 bytes) has no chunk header: its blocks follow
    // the record.
    if (record + c.size <= 4 * 696) EXPECT_EQ(Addr(blocks[0]), Addr(a) + record) << c.size;
    // While it is filled, the heap grows on its arena.
    if (c.first_slab) {
      EXPECT_GT(Addr(blocks.back()), Addr(a)) << c.size;
      EXPECT_LT(Addr(last_end), Addr(a) + RkHeapArena::kFirstSlab) << c.size;
    }
    unsigned long before = a->Total();
    a->Seal();
    EXPECT_LE(a->Total(), before) << c.size;
    // A heap of one piece keeps its record and its blocks, nothing more.
    if (c.home) EXPECT_EQ(a->Total(), record + c.count * ((c.size + 7) & ~7UL)) << c.size;
    RkHeap* b = RkHeap::Create(0, &arena);
    ASSERT_NE(b, nullptr) << c.size;
    EXPECT_EQ(Addr(b), Addr(last_end) + 8) << c.size;
    // After the seal, `a` grows from the pool, never into `b`.
    unsigned long taken = arena.Taken();
    char* later = static_cast<char*>(a->AllocateFixed(c.size));
    ASSERT_NE(later, nullptr) << c.size;
    EXPECT_TRUE(Addr(later) + c.size <= Addr(b) || Addr(later) >= Addr(b) + b->Total()) << c.size;
    EXPECT_EQ(arena.Taken(), taken) << c.size;
    memset(later, 0x5a, c.size);
    for (unsigned long i = 0; i < c.count; ++i)
      for (unsigned long k = 0; k < c.size; k += 97) ASSERT_EQ(blocks[i][k], static_cast<char>(i & 0xff)) << c.size;
    RkHeap::Destroy(a);
    RkHeap::Destroy(b);
  }
  RkHeapPoolRelease();
}

// The end of a heap's chunk goes back only while nothing was carved after
// it; the pieces outlive the arena, and the slabs go with the last piece
// (the leak checker and the address checker see any slab kept or freed
// too early).
TEST(HeapArenaTest, OnlyTheLastPieceIsShortenedAndPiecesOutliveTheArena) {
  RkHeap* a;
  RkHeap* b;
  RkHeap* c;
  {
    RkHeapArena arena;
    a = RkHeap::Create(0, &arena);
    b = RkHeap::Create(0, &arena);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(a->AllocateFixed(64), nullptr);
    unsigned long full = a->Total();
    a->Seal();  // b was carved after a's chunk: nothing given back
    EXPECT_EQ(a->Total(), full);
    b->Seal();  // b's end is the arena's last: shortened
    EXPECT_LT(b->Total(), full);
    b->Seal();  // a second seal changes nothing
    c = RkHeap::Create(0, &arena);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Addr(c), Addr(b) + b->Total() + 8);
    // A block larger than any piece takes a chunk of its own.
    char* big = static_cast<char*>(c->Allocate(100000));
    ASSERT_NE(big, nullptr);
    memset(big, 1, 100000);
    EXPECT_GE(c->Total(), 100000u);
    c->Seal();  // the arena is needed until then
  }
  RkHeap::Destroy(b);
  RkHeap::Destroy(a);
  ASSERT_NE(c->AllocateFixed(64), nullptr);
  RkHeap::Destroy(c);
  RkHeapPoolRelease();
}

// Many heaps of one arena, given back in an order unlike the one they came
// in: every block keeps its contents until its heap goes.
TEST(HeapArenaTest, ManyHeapsKeepTheirBlocksWhileOthersGo) {
  std::vector<RkHeap*> heaps;
  std::vector<char*> firsts;
  {
    RkHeapArena arena;
    unsigned long used = 0;  // the sealed heaps' bytes and the links of their pieces
    for (int i = 0; i < 3000; ++i) {
      RkHeap* h = RkHeap::Create(0, &arena);
      ASSERT_NE(h, nullptr);
      unsigned long n = 16 + (i * 53) % 3000;
      char* p = static_cast<char*>(h->AllocateFixed(n));
      ASSERT_NE(p, nullptr);
      memset(p, i & 0xff, n);
      h->Seal();
      used += h->Total() + 16;
      heaps.push_back(h);
      firsts.push_back(p);
      if (i % 3 == 1) {
        RkHeap::Destroy(heaps[i / 2]);
        heaps[i / 2] = nullptr;
      }
    }
    // What the arena took is what the heaps used, but for the ends of slabs.
    EXPECT_LT(arena.Taken(), used + 2 * RkHeapArena::kLargestSlab);
  }
  for (size_t i = 0; i < heaps.size(); ++i) {
    if (heaps[i] == nullptr) continue;
    unsigned long n = 16 + (i * 53) % 3000;
    for (unsigned long k = 0; k < n; k += 31) ASSERT_EQ(firsts[i][k], static_cast<char>(i & 0xff)) << i;
    RkHeap::Destroy(heaps[i]);
  }
  RkHeapPoolRelease();
}

// Recycled header-less blocks wait, their contents but the first word kept,
// until EndRecycledWait; then they serve the next AllocateFixed of their
// length (rounded up to 8), the last one recycled first, on the inline way
// (no hooks) and the general one alike; a request of another length carves
// anew and leaves them; the list keeps one length (the first one's), never
// a block of 32 KB or more, and the heap's reset forgets it.
TEST(HeapRecycleTest, RecycledBlocksServeOnlyTheirLength) {
  enum Got { kSecond, kFirst, kFresh };
  const struct {
    const char* what;
    unsigned long first, second;  // sizes of the two blocks recycled, in this order
    unsigned long asked;
    Got got;
  } cases[] = {
      {"the last recycled first", 64, 64, 64, kSecond},
      {"lengths rounded up to 8", 60, 64, 57, kSecond},
      {"a second length is not kept", 64, 32, 64, kFirst},
      {"another length carves anew", 64, 64, 48, kFresh},
      {"the smallest block", 8, 8, 8, kSecond},
  };
  for (bool hooks : {false, true}) {
    static const RkHeapHooks counting = {[](unsigned long) {}, nullptr, nullptr, nullptr, nullptr};
    SetRkHeapHooks(hooks ? &counting : nullptr);
    for (const auto& c : cases) {
      RkHeap* heap = RkHeap::Create(0);
      ASSERT_NE(heap, nullptr) << c.what;
      char* a = static_cast<char*>(heap->AllocateFixed(c.first));
      char* b = static_cast<char*>(heap->AllocateFixed(c.second));
      char* end = static_cast<char*>(heap->AllocateFixed(8));
      memset(a, 0x11, c.first);
      memset(b, 0x22, c.second);
      heap->RecycleFixed(a, c.first);
      heap->RecycleFixed(b, c.second);
      // While they wait: a fresh block, and theirs as they were past the link.
      char* waiting = static_cast<char*>(heap->AllocateFixed(c.asked));
      EXPECT_EQ(Addr(waiting), Addr(end) + 8) << c.what;
      if (c.first > sizeof(char*)) EXPECT_EQ(a[c.first - 1], 0x11) << c.what;
      if (c.second > sizeof(char*)) EXPECT_EQ(b[c.second - 1], 0x22) << c.what;
      end = waiting + ((c.asked + 7) & ~7UL) - 8;
      heap->EndRecycledWait();
      char* got = static_cast<char*>(heap->AllocateFixed(c.asked));
      char* expected = c.got == kSecond ? b : c.got == kFirst ? a : end + 8;
      EXPECT_EQ(Addr(got), Addr(expected)) << c.what << (hooks ? " with hooks" : "");
      memset(got, 0x6b, c.asked);
      if (c.got == kSecond) {
        // Then the first, then the bump pointer again.
        EXPECT_EQ(Addr(heap->AllocateFixed(c.asked)), Addr(a)) << c.what;
        EXPECT_EQ(Addr(heap->AllocateFixed(c.asked)), Addr(end) + 8) << c.what;
        // The emptied list takes a block of another length.
        char* other = static_cast<char*>(heap->AllocateFixed(c.asked + 24));
        heap->RecycleFixed(other, c.asked + 24);
        heap->EndRecycledWait();
        EXPECT_EQ(Addr(heap->AllocateFixed(c.asked + 24)), Addr(other)) << c.what;
      }
      RkHeap::Destroy(heap);
    }
    // The reset forgets the recycled blocks: the home chunk starts over.
    RkHeap* heap = RkHeap::Create(0);
    ASSERT_NE(heap, nullptr);
    char* first = static_cast<char*>(heap->AllocateFixed(64));
    char* second = static_cast<char*>(heap->AllocateFixed(64));
    heap->RecycleFixed(second, 64);
    heap->EndRecycledWait();
    heap->DeallocateAll();
    EXPECT_EQ(Addr(heap->AllocateFixed(64)), Addr(first));
    EXPECT_EQ(Addr(heap->AllocateFixed(64)), Addr(second));
    EXPECT_NE(Addr(heap->AllocateFixed(64)), Addr(second));
    heap->RecycleFixed(nullptr, 64);
    // A block of 32 KB is not kept.
    char* large = static_cast<char*>(heap->AllocateFixed(0x8000));
    ASSERT_NE(large, nullptr);
    heap->RecycleFixed(large, 0x8000);
    heap->EndRecycledWait();
    char* again = static_cast<char*>(heap->AllocateFixed(0x8000));
    EXPECT_NE(Addr(again), Addr(large));
    memset(again, 0x3c, 0x8000);
    memset(large, 0x3d, 0x8000);
    RkHeap::Destroy(heap);
  }
  SetRkHeapHooks(nullptr);
  RkHeapPoolRelease();
}

// A housed heap whose blocks all fit its home chunk gives nothing back on
// DeallocateAll (without hooks it takes a shorter way): the blocks start over
// after the record, and the free lists, which lived in the home chunk, are
// forgotten, so that a freed block is not handed out over a newer one.
TEST(HeapRecycleTest, AHomeOnlyHeapStartsOverWithItsFreeListsForgotten) {
  for (bool hooks : {false, true}) {
    static const RkHeapHooks counting = {[](unsigned long) {}, nullptr, nullptr, nullptr, nullptr};
    SetRkHeapHooks(hooks ? &counting : nullptr);
    // A home chunk large enough for the free-list heads as well.
    RkHeap* heap = RkHeap::Create(11000);
    ASSERT_NE(heap, nullptr);
    const unsigned long home = heap->Total();
    const unsigned long kClassHeads = 1024;  // past the freed block and the heads
    char* first = static_cast<char*>(heap->AllocateFixed(64));
    void* freed = heap->Allocate(30);
    ASSERT_NE(freed, nullptr);
    heap->Free(freed);
    ASSERT_EQ(heap->Total(), home);
    heap->DeallocateAll();
    EXPECT_EQ(heap->Total(), home) << hooks;
    char* again = static_cast<char*>(heap->AllocateFixed(64));
    EXPECT_EQ(Addr(again), Addr(first)) << hooks;
    // The free-list heads and the freed block lie where the fixed blocks go
    // now: a block of the freed one's class is carved anew after them.
    char* fixed = static_cast<char*>(heap->AllocateFixed(kClassHeads));
    ASSERT_NE(fixed, nullptr);
    memset(fixed, 0x5a, kClassHeads);
    char* next = static_cast<char*>(heap->Allocate(30));
    ASSERT_NE(next, nullptr);
    EXPECT_GE(Addr(next), Addr(fixed) + kClassHeads) << hooks;
    memset(next, 0x11, 30);
    EXPECT_EQ(static_cast<unsigned char>(fixed[kClassHeads - 1]), 0x5a) << hooks;
    RkHeap::Destroy(heap);
  }
  SetRkHeapHooks(nullptr);
  RkHeapPoolRelease();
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

// In an arena only the pieces' links, headers and carved blocks are
// addressable; a sealed heap's end given back is not, until the next heap
// takes it.
TEST(HeapSanitizerTest, AnArenaIsAddressableOnlyWhereCarved) {
  RkHeapArena arena;
  RkHeap* a = RkHeap::Create(0, &arena);
  ASSERT_NE(a, nullptr);
  char* p = static_cast<char*>(a->AllocateFixed(40));
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(__asan_address_is_poisoned(p + 39));
  EXPECT_TRUE(__asan_address_is_poisoned(p + 40));
  a->Seal();
  EXPECT_TRUE(__asan_address_is_poisoned(p + 40));
  EXPECT_TRUE(__asan_address_is_poisoned(p + 200));
  RkHeap* b = RkHeap::Create(0, &arena);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(reinterpret_cast<char*>(b), p + 48);  // past the link word of b's piece
  char* q = static_cast<char*>(b->AllocateFixed(16));
  EXPECT_FALSE(__asan_address_is_poisoned(q + 15));
  RkHeap::Destroy(a);
  EXPECT_TRUE(__asan_address_is_poisoned(p));    // a's blocks went with it
  EXPECT_FALSE(__asan_address_is_poisoned(q));  // the slab stays for b
  b->Seal();
  RkHeap::Destroy(b);
}

}  // namespace
#endif

namespace {

// Heaps housed in chunks of the given hint's size until the process has
// taken `bytes` of chunks from the C library (slabs come after that).
std::vector<RkHeap*> GrowBy(unsigned long bytes, unsigned long hint, unsigned long chunk) {
  std::vector<RkHeap*> heaps;
  for (unsigned long taken = 0; taken < bytes; taken += chunk) heaps.push_back(RkHeap::Create(hint));
  return heaps;
}

void DestroyAll(std::vector<RkHeap*>& heaps) {
  for (RkHeap* h : heaps) RkHeap::Destroy(h);
  heaps.clear();
}

}  // namespace

// Slabs whose huge pages fault in slowly make the next ones small-page
// slabs for a run, then huge pages are tried again.
TEST(SlabPagesTest, SlowHugePagesSwitchToSmallForARun) {
  const long long slow = RkSlabPages::kSlowMicros + 1;
  const int run = RkSlabPages::kSmallRun;
  struct Case {
    const char* what;
    std::vector<long long> micros;  // each slab's fault-in time, in the order taken
    bool huge_next;
    int small_before;               // slabs taken with small pages
  } cases[] = {
      {"fresh", {}, true, 0},
      {"quick huge pages stay", {100, RkSlabPages::kSlowMicros, 50}, true, 0},
      {"untimed fault-in keeps huge pages", {-1, -1}, true, 0},
      {"one slow slab", {slow}, false, 0},
      {"the run ends", std::vector<long long>(1 + run, slow), true, run},
      {"slow again after the run", std::vector<long long>(2 + run, slow), false, run},
  };
  for (const Case& c : cases) {
    RkSlabPages pages;
    int small = 0;
    for (long long us : c.micros) {
      bool huge = pages.Huge();
      if (!huge) ++small;
      pages.Taken(huge, us);
    }
    EXPECT_EQ(pages.Huge(), c.huge_next) << c.what;
    EXPECT_EQ(small, c.small_before) << c.what;
  }
}

TEST_F(HeapTest, AGrownProcessTakesFreshChunksInSlabs) {
  tracing = false;  // thousands of chunks: no notes for those
  std::vector<RkHeap*> heaps = GrowBy(4UL * 1024 * 1024, 0, 696);
  EXPECT_EQ(RkHeapPoolBytes(), 0u);
  tracing = true;
  RkHeap* first = RkHeap::Create(0);
  ASSERT_EQ(notes.size(), 1u);
  void* slab = nullptr;
  int size = 0;
  ASSERT_EQ(sscanf(notes[0].c_str(), "slab(%d) -> 0x%p", &size, &slab), 2) << notes[0];
  EXPECT_EQ(Addr(first), Addr(slab));
  // A slab starts on a huge-page boundary, so that the system can back it
  // with huge pages.
  EXPECT_EQ(Addr(slab) % (2UL * 1024 * 1024), 0u);
  // The slab's other chunks wait in the pool and serve the next heaps in order.
  unsigned long per_slab = static_cast<unsigned long>(size) / 696;
  EXPECT_EQ(RkHeapPoolBytes(), (per_slab - 1) * 696);
  RkHeap* second = RkHeap::Create(0);
  EXPECT_EQ(Addr(second), Addr(slab) + 696);
  EXPECT_EQ(notes.size(), 1u);
  memset(second->Allocate(500), 7, 500);
  heaps.push_back(first);
  heaps.push_back(second);
  DestroyAll(heaps);
#if defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
  RkHeapPoolRelease();
  EXPECT_EQ(RkHeapPoolBytes(), 0u);
  // The clean-up starts the count again: the next chunk is a malloc.
  notes.clear();
  RkHeap::Destroy(RkHeap::Create(0));
  EXPECT_EQ(Chunks().size(), 1u);
}

TEST_F(HeapTest, ASlabInUseAtTheCleanUpGoesWithItsLastChunk) {
  tracing = false;
  std::vector<RkHeap*> heaps = GrowBy(4UL * 1024 * 1024, 0, 696);
  RkHeap* a = RkHeap::Create(0);  // from a slab
  RkHeap* b = RkHeap::Create(0);  // its neighbour
  DestroyAll(heaps);
  RkHeapPoolRelease();
  EXPECT_EQ(RkHeapPoolBytes(), 0u);
  // Both heaps still work; the slab goes back when the second one goes.
  char* p = static_cast<char*>(a->Allocate(300));
  memset(p, 1, 300);
  RkHeap::Destroy(a);
  EXPECT_EQ(RkHeapPoolBytes(), 0u);
  memset(b->Allocate(2000), 2, 2000);
  RkHeap::Destroy(b);
  EXPECT_EQ(RkHeapPoolBytes(), 0u);
#if defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

// An arena's pieces are bumps of its slab: only a new slab's malloc is
// timed. Its slabs count as held by the heaps (the pool's peak follows
// them) from their malloc until they go back.
TEST_F(HeapTest, ArenaSlabsAreTimedOnceAndCountAsHeld) {
  tracing = false;
  const struct {
    int heaps;
    unsigned long bytes;  // each heap's block
    int slabs;            // the arena's slabs for them
  } cases[] = {{1, 100, 1}, {200, 100, 1}, {100, 1000, 2}};
  for (const auto& c : cases) {
    unsigned long held = RkHeapHeldBytes();
    std::vector<RkHeap*> heaps;
    {
      RkHeapArena arena;
      for (int i = 0; i < c.heaps; ++i) {
        RkHeap* h = RkHeap::Create(0, &arena);
        ASSERT_NE(h, nullptr);
        memset(h->AllocateFixed(c.bytes), 1, c.bytes);
        h->Seal();
        heaps.push_back(h);
      }
      EXPECT_EQ(alloc_times, c.slabs) << c.heaps;
      EXPECT_EQ(RkHeapHeldBytes(), held + arena.Taken()) << c.heaps;
      for (size_t i = 0; i + 1 < heaps.size(); ++i) RkHeap::Destroy(heaps[i]);
      // Only the current slab still holds a piece: the earlier ones went.
      EXPECT_EQ(RkHeapHeldBytes(), held + (RkHeapArena::kFirstSlab << (c.slabs - 1))) << c.heaps;
    }
    RkHeap::Destroy(heaps.back());
    EXPECT_EQ(RkHeapHeldBytes(), held) << c.heaps;
    alloc_times = 0;
  }
}

TEST_F(HeapTest, PoolKeepsTheLastPeakAndFreeSlabsGoBackOnceItIsSmaller) {
  tracing = false;
  const unsigned long mb = 1024 * 1024;
  RkHeapPoolRelease();
  // A large period: all of its 100 MB stay pooled for the next pass.
  std::vector<RkHeap*> heaps = GrowBy(100 * mb, 11136, 11136);
  DestroyAll(heaps);
  unsigned long kept = RkHeapPoolBytes();
  EXPECT_GT(kept, 99 * mb);
  EXPECT_LT(kept, 110 * mb);
  // What is kept serves new heaps, which take no fresh memory.
  heaps = GrowBy(10 * mb, 11136, 11136);
  EXPECT_LT(RkHeapPoolBytes(), kept - 9 * mb);
  for (RkHeap* h : heaps) memset(h->Allocate(5000), 3, 5000);
  DestroyAll(heaps);
  EXPECT_EQ(RkHeapPoolBytes(), kept);
  // A smaller period that ends lowers what is kept to about the 64 MB
  // floor (looked at again a quarter later): free slabs go back.
  heaps = GrowBy(40 * mb, 11136, 11136);
  DestroyAll(heaps);
  kept = RkHeapPoolBytes();
  EXPECT_GT(kept, 60 * mb);
  EXPECT_LT(kept, 82 * mb);
  RkHeapPoolRelease();
  EXPECT_EQ(RkHeapPoolBytes(), 0u);
}
