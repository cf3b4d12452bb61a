// Tests of RkBlockCache, the bounded store of large blocks kept for reuse.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "rusk/rk_blockcache.h"

using namespace ZK7NSRK;

namespace {

class BlockCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { RkBlockCacheRelease(); }
  void TearDown() override { RkBlockCacheRelease(); }
};

TEST_F(BlockCacheTest, GivenBlockServesTheNextRequestItFits) {
  unsigned long size = 0;
  void* a = RkBlockTake(64 * 1024, &size);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(size, 64u * 1024);
  std::memset(a, 1, size);
  RkBlockGive(a, size);
  EXPECT_EQ(RkBlockCacheBytes(), 64u * 1024);
  // A smaller request within a quarter takes the kept block with its size.
  unsigned long got = 0;
  void* b = RkBlockTake(20 * 1024, &got);
  EXPECT_EQ(b, a);
  EXPECT_EQ(got, 64u * 1024);
  EXPECT_EQ(RkBlockCacheBytes(), 0u);
  RkBlockGive(b, got);
}

TEST_F(BlockCacheTest, KeptBlockIsNotHandedOutTooSmallOrFourTimesTooLarge) {
  unsigned long size = 0;
  void* a = RkBlockTake(128 * 1024, &size);
  RkBlockGive(a, size);
  unsigned long got = 0;
  void* larger = RkBlockTake(256 * 1024, &got);  // too small: a new block
  EXPECT_EQ(got, 256u * 1024);
  void* tiny = RkBlockTake(16 * 1024, &got);  // eight times smaller: a new block
  EXPECT_EQ(got, 16u * 1024);
  EXPECT_EQ(RkBlockCacheBytes(), 128u * 1024);
  RkBlockGive(larger, 256 * 1024);
  RkBlockGive(tiny, 16 * 1024);
  EXPECT_EQ(RkBlockCacheBytes(), (128u + 256 + 16) * 1024);
}

TEST_F(BlockCacheTest, SmallBlocksAndNullAreNotKept) {
  unsigned long size = 0;
  void* a = RkBlockTake(kBlockCacheMin - 8, &size);
  ASSERT_NE(a, nullptr);
  RkBlockGive(a, size);
  RkBlockGive(nullptr, 1 << 20);
  EXPECT_EQ(RkBlockCacheBytes(), 0u);
}

TEST_F(BlockCacheTest, StoreStaysWithinItsBoundsKeepingTheLargestBlocks) {
  // More blocks than the store keeps, growing in size: the smallest go.
  std::vector<void*> blocks;
  for (unsigned long i = 0; i < kBlockCacheCount + 8; ++i) {
    unsigned long size = 0;
    blocks.push_back(RkBlockTake(kBlockCacheMin + i * 1024, &size));
  }
  for (unsigned long i = 0; i < blocks.size(); ++i) RkBlockGive(blocks[i], kBlockCacheMin + i * 1024);
  unsigned long expect = 0;
  for (unsigned long i = 8; i < kBlockCacheCount + 8; ++i) expect += kBlockCacheMin + i * 1024;
  EXPECT_EQ(RkBlockCacheBytes(), expect);
  // Bytes: blocks of a quarter of the limit fill it after four; a fifth of
  // the same size is not kept, a larger one replaces as many smaller ones
  // as it needs room for.
  RkBlockCacheRelease();
  unsigned long quarter = kBlockCacheBytes / 4, size = 0;
  std::vector<void*> quarters;
  for (int i = 0; i < 5; ++i) quarters.push_back(RkBlockTake(quarter, &size));
  for (void* q : quarters) RkBlockGive(q, quarter);
  EXPECT_EQ(RkBlockCacheBytes(), kBlockCacheBytes);
  RkBlockGive(RkBlockTake(quarter + 4096, &size), quarter + 4096);
  EXPECT_EQ(RkBlockCacheBytes(), 3 * quarter + 4096);
  // A block over the byte limit is never kept.
  void* huge = RkBlockTake(kBlockCacheBytes + 4096, &size);
  RkBlockGive(huge, size);
  EXPECT_LE(RkBlockCacheBytes(), kBlockCacheBytes);
}

}  // namespace
