// Tests of Array<T> growth, subscripts and assignment, and of Bag<T>.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "rusk/rk_array.h"

using namespace ZK7NSRK;

namespace {

// Stays incomplete on purpose: the tests store small integers cast to Tok* and compare them,
// without dereferencing one.
struct Tok;

// Pointers here take 8 bytes, so 15 slots use 120 bytes and 31 use 248, the most that fit in 128
// and 256 with 4 bytes left over. Index 15 is the first beyond the 15 slots and so forces the
// second growth.
TEST(ArrayTest, SubscriptGrowsToPowerOfTwoStorage) {
  Array<Tok*> a(0);
  a[0] = reinterpret_cast<Tok*>(1);
  EXPECT_EQ(a.Capacity(), 15u);
  EXPECT_EQ(a.Size(), 1u);
  a[15] = reinterpret_cast<Tok*>(2);
  EXPECT_EQ(a.Capacity(), 31u);
  EXPECT_EQ(a.Size(), 16u);
  EXPECT_EQ(a[0], reinterpret_cast<Tok*>(1));
  EXPECT_EQ(a[7], nullptr);  // new slots hold zero; reading counts as reaching
  EXPECT_EQ(a.Size(), 16u);
}

// The same byte sizes by element: 124 bytes hold 31 ints or 124 bools, 252 bytes hold 63 or 252.
// Each index equals the first capacity, so it is the first one out of range.
TEST(ArrayTest, FirstGrowthByElementSize) {
  const struct {
    unsigned int first, index, second;
  } expect_int = {31, 31, 63}, expect_byte = {124, 124, 252};
  Array<int> i(0);
  i[0] = 1;
  EXPECT_EQ(i.Capacity(), expect_int.first);
  i[expect_int.index] = 2;
  EXPECT_EQ(i.Capacity(), expect_int.second);
  Array<bool> b(0);
  b[0] = true;
  EXPECT_EQ(b.Capacity(), expect_byte.first);
  b[expect_byte.index] = true;
  EXPECT_EQ(b.Capacity(), expect_byte.second);
  EXPECT_TRUE(b[0]);
}

TEST(ArrayTest, HugeIndexGrowsByOneMebibyteOfStorage) {
  Array<Tok*> a(0);
  // Index 2097152 times 8 bytes is 16 MiB, where growth turns from doubling to a fixed step:
  // 2097152 + 131072 = 2228224 slots, and 131072 pointers are 1 MiB.
  a[2097152] = reinterpret_cast<Tok*>(3);
  EXPECT_EQ(a.Capacity(), 2228224u);
  EXPECT_EQ(a.Size(), 2097153u);
  Array<int> small(0);
  small[4194303] = 1;  // just below the limit: doubling rule
  EXPECT_EQ(small.Capacity(), Array<int>::OptimalCountForAllocation(2 * 4194303 + 1, 4));
}

// Reading through a const array does not grow it: with three used slots, index 9 is answered from
// slot 2, which holds 12. An empty array answers 0 and stays empty.
TEST(ArrayTest, ConstSubscriptClampsToLastUsedSlot) {
  Array<int> a(4);
  EXPECT_EQ(a.Capacity(), 4u);
  a[0] = 10;
  a[1] = 11;
  a[2] = 12;
  const Array<int>& c = a;
  EXPECT_EQ(c[9], 12);
  EXPECT_EQ(c[1], 11);
  EXPECT_EQ(a.Size(), 3u);
  Array<int> empty(0);
  const Array<int>& ce = empty;
  EXPECT_EQ(ce[5], 0);
  EXPECT_EQ(empty.Size(), 0u);
}

TEST(ArrayTest, DecreaseSizeStopsAtZeroAndKeepsValue) {
  Array<int> a(0);
  EXPECT_EQ(a.DecreaseSize(), 0u);
  a[1] = 5;
  EXPECT_EQ(a.DecreaseSize(), 1u);
  // Size is 1 at this point, so the subscript reaches slot 1 again and raises the size back to 2.
  EXPECT_EQ(a[1], 5);  // the slot kept its value
}

TEST(ArrayTest, AssignmentGrowsTargetToOptimalCount) {
  Array<Tok*> src(0);
  for (unsigned int i = 0; i < 40; ++i) src[i] = reinterpret_cast<Tok*>(i + 1);
  Array<Tok*> dst(15);
  dst = src;
  // 40 pointers need 320 bytes, which leads to the 512-byte step: 63 slots.
  EXPECT_EQ(dst.Capacity(), 63u);
  EXPECT_EQ(dst.Size(), 40u);
  EXPECT_EQ(dst[39], reinterpret_cast<Tok*>(40));
  dst = dst;
  EXPECT_EQ(dst.Size(), 40u);
  Array<Tok*> big(100);
  big = src;
  EXPECT_EQ(big.Capacity(), 100u);  // big enough: no growth
}

TEST(ArrayTest, OptimalCountFillsPowerOfTwoBytes) {
  const struct {
    unsigned int count;
    unsigned long size;
    unsigned int result;
  } cases[] = {{1, 8, 15}, {15, 8, 15}, {16, 8, 31}, {40, 8, 63}, {1, 1, 124}, {125, 1, 252}, {0, 4, 31}};
  for (const auto& c : cases)
    EXPECT_EQ(Array<char>::OptimalCountForAllocation(c.count, c.size), c.result) << c.count << "x" << c.size;
}

// Storage placed elsewhere through the virtual operations, as the chunk-heap
// arrays do.
class CountingArray : public Array<int> {
 public:
  // While the base constructor runs, virtual calls reach Array<int>'s own versions, so it starts
  // with 0 slots to let later growth go through MyNew and be counted.
  CountingArray() : Array<int>(0) {}
  ~CountingArray() override {
    // Has to happen here: once the base destructor runs, this class's MyDelete is no longer the
    // one called.
    Reset();
  }
  void* MyNew(unsigned long bytes) override {
    ++news;
    return operator new[](bytes);
  }
  void MyDelete(void* p) override {
    // Null is left out of the count, so replacing an empty array's storage does not show up as a
    // release.
    if (p != nullptr) ++deletes;
    Array<int>::MyDelete(p);
  }
  int news = 0, deletes = 0;
};

TEST(ArrayTest, GrowthAndResetUseTheVirtualStorageOperations) {
  CountingArray a;
  a[0] = 1;
  a[100] = 2;
  // a[0] takes the first block and a[100] the second; the first is then released, its value
  // carried over.
  EXPECT_EQ(a.news, 2);
  EXPECT_EQ(a.deletes, 1);
  EXPECT_EQ(a[0], 1);
  a.Reset();
  EXPECT_EQ(a.deletes, 2);
  EXPECT_EQ(a.Capacity(), 0u);
  EXPECT_EQ(a.Size(), 0u);
}

TEST(BagTest, MembershipIsPointerIdentity) {
  // Two separate arrays with equal text have different addresses, which two equal literals need
  // not have.
  static const char text1[] = "abc";
  char text2[] = "abc";
  Bag<const char*> b(4);
  b.Add(text1);
  EXPECT_TRUE(b.Contains(text1));
  EXPECT_FALSE(b.Contains(text2));
  EXPECT_FALSE(b.Contains(nullptr));
}

TEST(BagTest, FifthValueDoublesCapacityAndClearKeepsIt) {
  Bag<int> b(4);
  for (int i = 1; i <= 5; ++i) b.Add(i);
  EXPECT_EQ(b.GetCapacity(), 8u);
  EXPECT_EQ(b.GetCount(), 5u);
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(b.Contains(i)) << i;
  b.Clear();
  EXPECT_EQ(b.GetCapacity(), 8u);
  EXPECT_FALSE(b.Contains(1));
}

// The second argument is where the search starts: in 0, 3, 3 a start of 2 finds index 2, and a
// start past the last item gives -1.
TEST(BagTest, FirstIndexOfSkipsZeroAndHonoursStart) {
  Bag<int> b(4);
  b.Add(0);
  b.Add(3);
  b.Add(3);
  EXPECT_EQ(b.first_index_of(0, 0), -1);  // zero items never match
  EXPECT_EQ(b.first_index_of(3, 0), 1);
  EXPECT_EQ(b.first_index_of(3, 2), 2);
  EXPECT_EQ(b.first_index_of(3, 3), -1);
  EXPECT_EQ(b.first_index_of(3, 100), -1);
}

// Doubling a capacity of 0 would stay at 0, so this start needs growth of its own.
TEST(BagTest, CapacityZeroStillGrows) {
  Bag<int> b(0);
  for (int i = 1; i <= 3; ++i) b.Add(i);
  EXPECT_TRUE(b.Contains(3));
}

}  // namespace
