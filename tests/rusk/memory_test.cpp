// Tests of zkmalloc/zkfree and the library's global allocation operators.
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "rusk/rk_heap.h"
#include "rusk/rk_memory.h"

#if defined(__SANITIZE_ADDRESS__)
// Declared by hand to ask the sanitizer which size the operators really passed down to the
// allocator.
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* p);
#endif

using namespace ZK7NSRK;

namespace {

struct Empty {};

TEST(MemoryTest, NewOfZeroSizedObjectGivesDistinctBlocks) {
  void* a = operator new(0);
  void* b = operator new(0);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  memset(a, 0xAB, 8);  // the block holds 8 usable bytes
  operator delete(a);
  operator delete(b);
  Empty* e = new Empty;
  EXPECT_NE(e, nullptr);
  delete e;
}

#if defined(__SANITIZE_ADDRESS__)
TEST(MemoryTest, OperatorsRoundRequestsToMultiplesOfEight) {
  const struct {
    // Pairs of requested and expected size: 9 goes up to 16 and 17 to 24, while 8 and 64 stay.
    // Zero is already a multiple of eight, so it needs separate treatment to become 8.
    std::size_t asked, reached;
  } cases[] = {{0, 8}, {1, 8}, {8, 8}, {9, 16}, {17, 24}, {64, 64}};
  for (const auto& c : cases) {
    void* p = operator new(c.asked);
    EXPECT_EQ(__sanitizer_get_allocated_size(p), c.reached) << c.asked;
    operator delete(p);
    void* q = operator new[](c.asked);
    EXPECT_EQ(__sanitizer_get_allocated_size(q), c.reached) << c.asked;
    operator delete[](q);
  }
}
#endif

TEST(MemoryTest, ReleasingNullDoesNothing) {
  operator delete(nullptr);
  operator delete[](nullptr);
  operator delete(nullptr, std::size_t{8});
  zkfree(nullptr, nullptr);
  RkHeap heap(0);
  // A null pointer must be ignored with a heap given as well, not put on one of its free lists.
  zkfree(nullptr, &heap);
  int* p = nullptr;
  delete p;
  delete[] p;
}

TEST(MemoryTest, PlacementWithCharPointerBuildsInPlace) {
  alignas(8) char place[16];
  // The array decays to char*, so this checks placement with that pointer type. No delete follows,
  // because no storage was allocated.
  int* p = new (place) int(42);
  EXPECT_EQ(static_cast<void*>(p), static_cast<void*>(place));
  EXPECT_EQ(*p, 42);
  int* a = new (place) int[2]{1, 2};
  EXPECT_EQ(static_cast<void*>(a), static_cast<void*>(place));
}

// With a null heap the block comes from the C allocator, so either side may release what the other
// obtained.
TEST(MemoryTest, WithoutHeapMemoryIsInterchangeableWithMalloc) {
  void* p = zkmalloc(100, nullptr);
  ASSERT_NE(p, nullptr);
  free(p);
  void* q = malloc(32);
  zkfree(q, nullptr);
  // Standard-library containers allocate through the replaced operators.
  std::vector<std::string> v(50, std::string(40, 'x'));
  // Too long for a string's internal buffer, so it takes heap memory. The full vector may also
  // grow, which releases its old block through the replaced delete.
  v.emplace_back(1000, 'y');
  EXPECT_EQ(v.back().size(), 1000u);
}

TEST(MemoryTest, HeapBlockReturnsToItsFreeListAndIsReused) {
  RkHeap heap(0);
  void* p = zkmalloc(40, &heap);
  ASSERT_NE(p, nullptr);
  zkfree(p, &heap);
  // Getting the same address back shows that the freed block was kept on a list and handed out
  // again.
  EXPECT_EQ(zkmalloc(40, &heap), p);
  zkfree(p, &heap);
  // 33 rounded up to a multiple of eight is 40, so this request can take the block freed as 40
  // bytes.
  EXPECT_EQ(zkmalloc(33, &heap), p);  // same size class
}

}  // namespace
