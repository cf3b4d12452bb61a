// State and value stacks of one parse thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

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

// Stacks shared from one another (forks, snapshots, replays) behave as plain
// copies: a model of every stack as a vector follows random pushes, pops,
// shares, materialisations and death-record refreshes, for mixes of
// operations that keep the stacks shallow, let them grow deep, or pop far
// below what they shared.
TEST(ParseStateStack, SharedStacksBehaveAsPlainCopies) {
  struct Mix {
    const char* name;
    unsigned int push, pop, share, take, max_pop;
    bool freezes;  // whether shares of deep stacks leave entries in shared segments
  } const mixes[] = {
      {"shallow", 5, 4, 1, 0, 3, false},
      {"deep, sharing often", 8, 2, 2, 0, 4, true},
      {"deep, popping far", 60, 1, 3, 0, 100, true},
      // Taking a stack's entries leaves it with the taker's former ones.
      {"shallow, taking", 5, 4, 1, 1, 3, false},
      {"deep, sharing and taking", 8, 2, 1, 2, 4, true},
  };
  for (const Mix& mix : mixes) {
    const unsigned int kStacks = 4;
    std::vector<std::unique_ptr<YYparsestate<Val>>> st;
    std::vector<std::unique_ptr<YYparsestate<Val>>> death;
    std::vector<std::vector<Val>> model(kStacks, std::vector<Val>{Val{0, 0}});
    for (unsigned int i = 0; i < kStacks; ++i) {
      st.emplace_back(new YYparsestate<Val>(128, true));
      st.back()->Reset();
      death.emplace_back(new YYparsestate<Val>(128, false));
    }
    unsigned int seed = 777;
    unsigned int most_shared = 0;
    unsigned int total = mix.push + mix.pop + mix.share + mix.take;
    for (int step = 0; step < 6000; ++step) {
      seed = seed * 1103515245u + 12345u;
      unsigned int i = (seed >> 8) % kStacks;
      unsigned int r = (seed >> 16) % total;
      YYparsestate<Val>& s = *st[i];
      std::vector<Val>& m = model[i];
      if (r < mix.push) {
        Val v{step, static_cast<long>(seed % 1000)};
        s.Push(static_cast<int>(seed % 997), v);
        m.push_back(v);
        m.back().a = static_cast<int>(seed % 997);
      } else if (r < mix.push + mix.pop) {
        unsigned int n = 1 + (seed >> 4) % mix.max_pop;
        s.Pop(n);
        if (n > m.size() - 1) n = static_cast<unsigned int>(m.size() - 1);
        m.resize(m.size() - n);
        // A reduction reads the top entries contiguously.
        unsigned int k = 1 + (seed >> 12) % 20;
        s.Materialize(k);
        if (k > m.size()) k = static_cast<unsigned int>(m.size());
        for (unsigned int j = 0; j < k; ++j)
          ASSERT_EQ(m[m.size() - 1 - j].b, (s.ValueTop() - j)->b) << mix.name << " " << step;
      } else if (r < mix.push + mix.pop + mix.share) {
        unsigned int from = (seed >> 20) % kStacks;
        if (from == i) continue;
        s.ShareStacksOf(*st[from]);
        m = model[from];
      } else {
        unsigned int from = (seed >> 20) % kStacks;
        if (from == i) continue;
        s.TakeStacksOf(*st[from]);
        std::swap(m, model[from]);
      }
      ASSERT_EQ(m.size(), s.GetCurrentStackSize()) << mix.name << " " << step;
      most_shared = std::max(most_shared, s.SharedDepth());
      ASSERT_EQ(m.back().a, s.TopState()) << mix.name << " " << step;
      death[i]->RefreshStateStackOf(s);
      YYparsestate<Val> plain(128, false);
      plain.CopyStateStackOf(s);
      ASSERT_TRUE(death[i]->SameStateStack(plain)) << mix.name << " " << step;
      unsigned int hash = 0;
      for (const Val& v : m) hash += static_cast<unsigned int>(v.a);
      ASSERT_EQ(hash, death[i]->GetCurrentStackHash()) << mix.name << " " << step;
      for (unsigned int j = 0; j < m.size(); j += 1 + static_cast<unsigned int>(m.size()) / 7)
        ASSERT_EQ(m[j].a, s.StateAt(j)) << mix.name << " " << step;
      for (unsigned int o = 0; o < kStacks; ++o) {
        bool same = model[o].size() == m.size();
        for (std::size_t j = 0; same && j < m.size(); ++j) same = model[o][j].a == m[j].a;
        ASSERT_EQ(same, s.SameStateStack(*st[o])) << mix.name << " " << step << " " << o;
      }
    }
    EXPECT_EQ(mix.freezes, most_shared > 0) << mix.name;
    // A full copy of a shared stack owns all its entries.
    YYparsestate<Val> full(*st[0], 0);
    EXPECT_EQ(0u, full.SharedDepth());
    EXPECT_TRUE(full.SameStateStack(*st[0])) << mix.name;
  }
}

// Sharing a deep stack copies a bounded number of entries: the shared part
// stays shared, however often the stack is shared again.
TEST(ParseStateStack, SharingADeepStackLeavesMostEntriesShared) {
  YYparsestate<Val> deep(128, true);
  deep.Reset();
  for (int i = 1; i <= 5000; ++i) deep.Push(i, Val{i, i});
  YYparsestate<Val> fork(16, true);
  for (int round = 0; round < 100; ++round) {
    fork.ShareStacksOf(deep);
    deep.Push(9, Val{9, 9});
    EXPECT_GE(fork.SharedDepth() + YYparsestate<Val>::kFreezeFrom, fork.GetCurrentStackSize());
    EXPECT_LE(fork.Capacity(), 128u);
  }
  EXPECT_EQ(5101u, deep.GetCurrentStackSize());
  EXPECT_EQ(5100u, fork.GetCurrentStackSize());
  EXPECT_EQ(5000, deep.StateAt(5000));
  fork.Materialize(100);
  EXPECT_EQ(9, fork.ValueTop()->a);
  EXPECT_EQ(5000, (fork.ValueTop() - 99)->a);
}


// A live stack far deeper than its block (a deep nest) spills full blocks
// into segments instead of doubling: its capacity stays that of one block,
// and through spills, shares and the pops back down (below the floor and
// across segments) it reads as the plain stack it models, as does a death
// record refreshed after every step.
TEST(ParseStateStack, DeepLiveStackSpillsBlocksAndUnwindsAcrossThem) {
  const unsigned int kBlock = YYparsestate<Val>::kSpillFrom;
  struct Case {
    const char* name;
    unsigned int depth;
    unsigned int max_pop;  // pops of 1 to max_pop entries on the way down
    bool share_midway;     // a fork shares the stack when it is half as deep
  } const cases[] = {
      {"one block and a little", kBlock + 40, 3, false},
      {"three blocks, popping far", 3 * kBlock + 100, 70, false},
      {"three blocks, shared midway", 3 * kBlock + 100, 5, true},
  };
  for (const Case& c : cases) {
    YYparsestate<Val> live(128, true);
    live.Reset();
    YYparsestate<Val> death(128, false);
    YYparsestate<Val> fork(128, true);
    std::vector<Val> model{Val{0, 0}};
    std::vector<Val> fork_model;
    for (unsigned int i = 1; i <= c.depth; ++i) {
      Val v{static_cast<int>(i % 1000), static_cast<long>(i)};
      live.PushLive(v.a, v);
      model.push_back(v);
      death.RefreshStateStackOf(live);
      if (c.share_midway && i == c.depth / 2) {
        fork.ShareStacksOf(live);
        fork_model = model;
      }
    }
    EXPECT_EQ(kBlock, live.Capacity()) << c.name;
    EXPECT_GT(live.SharedDepth(), 0u) << c.name;
    ASSERT_EQ(model.size(), live.GetCurrentStackSize()) << c.name;
    for (unsigned int j = 0; j < model.size(); j += 97) ASSERT_EQ(model[j].a, live.StateAt(j)) << c.name;
    ASSERT_TRUE(death.SameStateStack(live)) << c.name;
    unsigned int seed = 99;
    while (model.size() > 1) {
      seed = seed * 1103515245u + 12345u;
      unsigned int n = 1 + (seed >> 8) % c.max_pop;
      live.PopLive(n);
      if (n > model.size() - 1) n = static_cast<unsigned int>(model.size() - 1);
      model.resize(model.size() - n);
      unsigned int k = std::min(1 + (seed >> 16) % 20, static_cast<unsigned int>(model.size()));
      live.Materialize(k);
      for (unsigned int j = 0; j < k; ++j)
        ASSERT_EQ(model[model.size() - 1 - j].b, (live.ValueTop() - j)->b) << c.name << " " << model.size();
      death.RefreshStateStackOf(live);
      ASSERT_EQ(model.size(), death.GetCurrentStackSize()) << c.name;
      ASSERT_EQ(model.back().a, death.TopState()) << c.name << " " << model.size();
    }
    if (c.share_midway) {
      // The fork still reads the entries the live stack has given up since.
      ASSERT_EQ(fork_model.size(), fork.GetCurrentStackSize()) << c.name;
      fork.Materialize(static_cast<unsigned int>(fork_model.size()));
      for (unsigned int j = 0; j < fork_model.size(); ++j)
        ASSERT_EQ(fork_model[fork_model.size() - 1 - j].b, (fork.ValueTop() - j)->b) << c.name << " " << j;
    }
  }
}

// The engine's own steps on a live stack (push, pop, the in-place reduction
// of a rule without action) leave the stack and a death record refreshed
// after every step exactly as the general steps do, whether the stack keeps
// all entries itself or shares the bottom of a deep stack.
TEST(ParseStateStack, LiveStepsMatchTheGeneralOnes) {
  struct Case {
    const char* name;
    unsigned int depth;  // entries of the stack shared at the start (0: none)
    unsigned int max_pop;
    // Steps between two refreshes of the death records (the engine's: the
    // steps of one token), over which the stacks grow, pull entries back from
    // the shared bottom and move their floor.
    int steps_per_refresh;
  } const cases[] = {
      {"own entries only", 0, 4, 1},
      {"shared bottom, shallow pops", 300, 3, 1},
      {"shared bottom, pops below the floor", 300, 70, 1},
      {"own entries only, a refresh every 7 steps", 0, 4, 7},
      {"shared bottom, pops below the floor, a refresh every 5 steps", 300, 70, 5},
      {"shared bottom, shallow pops, a refresh every 13 steps", 300, 3, 13},
  };
  for (const Case& c : cases) {
    YYparsestate<Val> deep(128, true);
    deep.Reset();
    for (unsigned int i = 1; i <= c.depth; ++i) deep.Push(static_cast<int>(i), Val{static_cast<int>(i), 0});
    YYparsestate<Val> general(128, true), live(128, true);
    general.Reset();
    live.Reset();
    if (c.depth > 0) {
      general.ShareStacksOf(deep);
      live.ShareStacksOf(deep);
    }
    YYparsestate<Val> general_death(128, false), live_death(128, false);
    unsigned int seed = 4242;
    for (int step = 0; step < 4000; ++step) {
      seed = seed * 1103515245u + 12345u;
      unsigned int r = (seed >> 16) % 10;
      int state = static_cast<int>(seed % 991);
      if (r < 5) {
        Val v{step, static_cast<long>(seed % 1000)};
        general.Push(state, v);
        live.PushLive(state, v);
      } else if (r < 8) {
        unsigned int n = 1 + (seed >> 4) % c.max_pop;
        general.Pop(n);
        live.PopLive(n);
      } else {
        // A rule of n symbols without action, where the live stack holds
        // them itself (as the engine checks before taking this step).
        unsigned int n = 1 + (seed >> 4) % 3;
        if (live.OwnEntries() <= n) continue;
        general.Pop(n - 1);
        general.ReplaceTopState(state);
        live.ReduceInPlace(n, state);
      }
      ASSERT_TRUE(live.SameStateStack(general)) << c.name << " " << step;
      if (step % c.steps_per_refresh == 0) {
        general_death.RefreshStateStackOf(general);
        live_death.RefreshStateStackOf(live);
        ASSERT_TRUE(live_death.SameStateStack(general_death)) << c.name << " " << step;
        ASSERT_TRUE(live_death.SameStateStack(live)) << c.name << " " << step;
      }
      unsigned int k = std::min(5u, live.GetCurrentStackSize());
      live.Materialize(k);
      general.Materialize(k);
      for (unsigned int j = 0; j < k; ++j)
        ASSERT_EQ((general.ValueTop() - j)->b, (live.ValueTop() - j)->b) << c.name << " " << step;
    }
  }
}

}  // namespace
}  // namespace ZK7NS
