// State and value stacks of one parse thread.
#include <gtest/gtest.h>

#include "parser/parse_state.h"

namespace ZK7NS {
namespace {

struct Val {
  int a;
  long b;
};

TEST(ParseStateStack, DoublesWhenTheTopReachesDepth126AndKeepsContents) {
  YYparsestate<Val> ps(128, true);
  ps.Reset();
  for (int i = 1; i <= 126; ++i) ps.Push(i, Val{i, i * 2L});
  EXPECT_EQ(128u, ps.Capacity());
  ps.Push(127, Val{127, 254});  // the top stands at depth 126
  EXPECT_EQ(256u, ps.Capacity());
  for (int i = 128; i <= 400; ++i) ps.Push(i, Val{i, i * 2L});
  EXPECT_EQ(401u, ps.GetCurrentStackSize());
  EXPECT_EQ(512u, ps.Capacity());
  for (unsigned int i = 1; i <= 400; ++i) {
    EXPECT_EQ(static_cast<int>(i), ps.StateAt(i));
    EXPECT_EQ(static_cast<int>(i), (ps.ValueTop() - (400 - i))->a);
  }
}

TEST(ParseStateStack, StateOnlyCopyOfADeepStackGrowsToDepthPlus17) {
  YYparsestate<Val> deep(128, true);
  deep.Reset();
  for (int i = 1; i <= 300; ++i) deep.Push(i, Val{i, 0});
  YYparsestate<Val> copy(128, false);
  copy.CopyStateStackOf(deep);
  EXPECT_EQ(317u, copy.Capacity());
  EXPECT_TRUE(copy.SameStateStack(deep));
  EXPECT_FALSE(copy.HasValues());
}

// A copy refreshed again and again from the same stack (a thread's death
// record) equals a full copy after every step of pushes and pops.
TEST(ParseStateStack, RefreshedCopyFollowsItsSourceThroughPushesAndPops) {
  YYparsestate<Val> src(128, true);
  src.Reset();
  YYparsestate<Val> copy(128, false);
  unsigned int seed = 12345;
  for (int step = 0; step < 3000; ++step) {
    seed = seed * 1103515245u + 12345u;
    unsigned int r = (seed >> 16) % 10;
    if (r < 6)
      src.Push(static_cast<int>(seed % 1000), Val{step, 0});
    else
      src.Pop(r - 5);
    if (step % 250 == 0) {
      YYparsestate<Val> other(src, 0);  // a full copy into another stack
      other.Push(1, Val{});
    }
    copy.RefreshStateStackOf(src);
    ASSERT_TRUE(copy.SameStateStack(src)) << step;
  }
  // A stack reset or overwritten since the last refresh is copied whole.
  YYparsestate<Val> third(128, true);
  third.Reset();
  third.Push(77, Val{});
  src = third;
  copy.RefreshStateStackOf(src);
  EXPECT_TRUE(copy.SameStateStack(third));
  src.Reset();
  copy.RefreshStateStackOf(src);
  EXPECT_TRUE(copy.SameStateStack(src));
}

TEST(ParseStateStack, EqualityLooksAtStatesOnly) {
  YYparsestate<Val> x(128, true), y(128, true);
  x.Reset();
  y.Reset();
  x.Push(5, Val{1, 1});
  y.Push(5, Val{2, 2});
  EXPECT_TRUE(x.SameStateStack(y));
  y.Push(7, Val{0, 0});
  EXPECT_FALSE(x.SameStateStack(y));
  x.Push(8, Val{0, 0});
  EXPECT_FALSE(x.SameStateStack(y));
}

TEST(ParseStateStack, HashIsTheSumOfStates) {
  YYparsestate<Val> x(128, false);
  x.Reset();
  x.Push(5, Val{});
  x.Push(7, Val{});
  EXPECT_EQ(12u, x.GetCurrentStackHash());
  EXPECT_EQ(3u, x.GetCurrentStackSize());
}

TEST(ParseStateStack, CopiesKeepSavedStateAndAssignmentKeepsExploringFlag) {
  YYparsestate<Val> x(128, true);
  x.Reset();
  x.Push(3, Val{9, 9});
  YYparsestate<Val> saved(x, 3);
  EXPECT_EQ(3, saved.m_saved_state);
  EXPECT_FALSE(saved.m_exploring);
  EXPECT_EQ(9, saved.ValueTop()->a);
  YYparsestate<Val> y(128, true);
  y.m_exploring = true;
  y = saved;
  EXPECT_TRUE(y.m_exploring);
  EXPECT_EQ(3, y.m_saved_state);
  EXPECT_TRUE(y.SameStateStack(x));
  EXPECT_EQ(9, y.ValueTop()->a);
}

}  // namespace
}  // namespace ZK7NS
