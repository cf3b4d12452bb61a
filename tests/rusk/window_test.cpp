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
  // A large block's pages went back to the system: it reads as zero past
  // its first page when taken again.
  char* big = static_cast<char*>(window.Take(1UL << 20));
  ASSERT_NE(big, nullptr);
  std::memset(big, 'y', 1UL << 20);
  window.Give(big, 1UL << 20);
  char* again = static_cast<char*>(window.Take(1UL << 20));
  ASSERT_EQ(again, big);
  EXPECT_EQ(again[1UL << 19], 0);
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
