// RkWindow: block lengths, reuse by length, exhaustion, and the links that
// records of the process's window keep to each other.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "rusk/rk_heap.h"
#include "rusk/rk_window.h"

using namespace ZK7NSRK;

namespace {

TEST(WindowTest, BlockLengthsHoldTheSizeAndStepAsDescribed) {
  struct Case {
    unsigned long size;
    unsigned long long length;
  } cases[] = {
      {1, 16},          {16, 16},         {17, 32},          {696, 704},        {4096, 4096},
      {4097, 4608},     {5568, 5632},     {11136, 11264},    {65536, 65536},    {65537, 81920},
      {1UL << 20, 1UL << 20},             {(1UL << 20) + 1, (1UL << 20) + (1UL << 18)},
      {4UL << 20, 4UL << 20},             {(6UL << 20) + 1, 7UL << 20},
  };
  const unsigned int classes = RkWindow::kClasses;
  for (const Case& c : cases) {
    unsigned int cls = RkWindow::ClassOf(c.size);
    EXPECT_LT(cls, classes) << c.size;
    EXPECT_EQ(RkWindow::LengthOf(cls), c.length) << c.size;
  }
  // Every class is the smallest that holds its sizes.
  for (unsigned int cls = 1; cls < classes; ++cls) {
    unsigned long long length = RkWindow::LengthOf(cls);
    EXPECT_GT(length, RkWindow::LengthOf(cls - 1)) << cls;
    if (length > (1ULL << 35)) break;
    EXPECT_EQ(RkWindow::ClassOf(static_cast<unsigned long>(length)), cls) << cls;
    EXPECT_EQ(RkWindow::ClassOf(static_cast<unsigned long>(RkWindow::LengthOf(cls - 1) + 1)), cls) << cls;
  }
}

TEST(WindowTest, GivenBlocksServeTheNextTakeOfTheirLengthOnly) {
  RkWindow window(16UL << 20);
  ASSERT_NE(window.Begin(), nullptr);
  EXPECT_EQ(window.Take(0), nullptr);
  char* a = static_cast<char*>(window.Take(100));
  char* b = static_cast<char*>(window.Take(100));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b, a + 112) << "blocks follow each other";
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % 16, 0u);
  EXPECT_TRUE(window.Contains(a));
  EXPECT_FALSE(window.Contains(window.Begin() + window.Size()));
  std::memset(a, 'x', 100);
  window.Give(a, 100);
  char* other = static_cast<char*>(window.Take(200));
  EXPECT_NE(other, a) << "another length";
  EXPECT_EQ(window.Take(97), a) << "the same length: the given block";
  EXPECT_EQ(window.Take(100), b + 112 + 208) << "none given back: the next one";
}

// Given-back blocks of 64 KB and more keep their pages up to the window's
// budget (taken again, they hold what they held), and serve a take of their
// length before those that returned theirs; past the budget their pages go
// back to the system and read as zero past the first page. A kept block
// taken again frees its share of the budget.
TEST(WindowTest, LargeBlocksKeepTheirPagesWithinTheBudget) {
  const unsigned long mb = 1UL << 20;
  RkWindow window(16 * mb, false, 2 * mb);
  ASSERT_NE(window.Begin(), nullptr);
  char* blocks[3];
  for (int i = 0; i < 3; ++i) {
    blocks[i] = static_cast<char*>(window.Take(mb));
    ASSERT_NE(blocks[i], nullptr);
    std::memset(blocks[i], 'a' + i, mb);
  }
  for (char* b : blocks) window.Give(b, mb);
  // The first two kept their pages (the last given first), the third went
  // past the budget.
  for (int i : {1, 0}) {
    char* kept = static_cast<char*>(window.Take(mb));
    ASSERT_EQ(kept, blocks[i]);
    EXPECT_EQ(kept[mb / 2], 'a' + i) << "pages kept";
    EXPECT_EQ(kept[mb - 1], 'a' + i);
  }
  char* third = static_cast<char*>(window.Take(mb));
  ASSERT_EQ(third, blocks[2]);
  EXPECT_EQ(third[mb / 2], 0) << "pages returned";
  EXPECT_EQ(third[mb - 1], 0);
  // The budget is free again: the third keeps its pages now.
  std::memset(third, 'c', mb);
  window.Give(third, mb);
  EXPECT_EQ(static_cast<char*>(window.Take(mb))[mb / 2], 'c');
  // Without a budget every large block returns its pages.
  RkWindow none(16 * mb, false, 0);
  char* big = static_cast<char*>(none.Take(mb));
  ASSERT_NE(big, nullptr);
  std::memset(big, 'y', mb);
  none.Give(big, mb);
  char* again = static_cast<char*>(none.Take(mb));
  ASSERT_EQ(again, big);
  EXPECT_EQ(again[mb / 2], 0);
  // Small blocks are never counted: a 64 KB block still keeps its pages
  // after any number of small ones went back.
  RkWindow small(16 * mb, false, 64UL << 10);
  for (int i = 0; i < 100; ++i) small.Give(small.Take(4096), 4096);
  char* edge = static_cast<char*>(small.Take(64UL << 10));
  ASSERT_NE(edge, nullptr);
  std::memset(edge, 'z', 64UL << 10);
  small.Give(edge, 64UL << 10);
  EXPECT_EQ(static_cast<char*>(small.Take(64UL << 10))[40000], 'z');
}

// A window without room fails a take as a C library without memory does,
// and blocks given back still serve.
TEST(WindowTest, AnExhaustedWindowGivesNull) {
  RkWindow window(1UL << 20);
  ASSERT_EQ(window.Size(), 1UL << 20);
  std::vector<void*> blocks;
  for (void* p; (p = window.Take(64UL << 10)) != nullptr;) blocks.push_back(p);
  EXPECT_EQ(blocks.size(), 16u);
  EXPECT_EQ(window.Take(16), nullptr);
  EXPECT_EQ(window.Take(2UL << 20), nullptr) << "larger than the window";
  window.Give(blocks.back(), 64UL << 10);
  EXPECT_EQ(window.Take(64UL << 10), blocks.back());
}

#if RK_WINDOW_LINKS && defined(__linux__)
// A window asked for low lies below 32 GB wherever it finds room (the
// process's own window may hold the largest range there already).
TEST(WindowTest, ALowWindowLiesBelowThirtyTwoGigabytes) {
  RkWindow window(RkWindow::kMinBytes, true);
  ASSERT_NE(window.Begin(), nullptr);
  EXPECT_EQ(window.Size(), +RkWindow::kMinBytes);
  EXPECT_LE(reinterpret_cast<std::uintptr_t>(window.Begin()) + window.Size(), +RkWindow::kMaxBytes);
  char* p = static_cast<char*>(window.Take(64));
  ASSERT_NE(p, nullptr);
  p[63] = 1;
  // Further low windows find room past the ones held, not only at the
  // ranges' starts.
  RkWindow second(RkWindow::kMinBytes, true);
  RkWindow third(RkWindow::kMinBytes, true);
  for (const RkWindow* w : {&second, &third}) {
    ASSERT_NE(w->Begin(), nullptr);
    EXPECT_LE(reinterpret_cast<std::uintptr_t>(w->Begin()) + w->Size(), +RkWindow::kMaxBytes);
  }
  EXPECT_NE(second.Begin(), third.Begin());
  EXPECT_NE(second.Begin(), window.Begin());
}
#endif

#if RK_WINDOW_LINKS
// Links are addresses in 8-byte units: null is 0, and every heap chunk lies
// inside the process's window, so its records link each other.
TEST(WindowTest, HeapRecordsLinkThroughTheProcessWindow) {
  RkHeap* heap = RkHeap::Create(0);
  ASSERT_NE(heap, nullptr);
  struct Rec {
    RkLink<Rec> next;
    int value;
  };
  Rec* a = static_cast<Rec*>(heap->AllocateFixed(sizeof(Rec)));
  Rec* b = static_cast<Rec*>(heap->AllocateFixed(sizeof(Rec)));
  ASSERT_TRUE(RkWindowHolds(a));
  ASSERT_TRUE(RkWindowHolds(b));
  EXPECT_FALSE(RkWindowHolds(&heap)) << "the stack is not the window";
  EXPECT_LT(reinterpret_cast<std::uintptr_t>(b) + sizeof(Rec), +RkWindow::kMaxBytes) << "32 bits hold the link";
  a->next = b;
  b->next = nullptr;
  b->value = 7;
  EXPECT_EQ(sizeof(a->next), 4u);
  EXPECT_EQ(a->next.get(), b);
  EXPECT_EQ(a->next->value, 7);
  EXPECT_TRUE(b->next.IsNull());
  EXPECT_EQ(static_cast<Rec*>(b->next), nullptr);
  RkHeap::Destroy(heap);
}
#endif

}  // namespace
