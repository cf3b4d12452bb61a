// Ranking of expected tokens for autocompletion.
#include <gtest/gtest.h>

#include <vector>

#include "parser/autocomplete.h"

using namespace ZK7NS;

namespace {

struct List {
  std::vector<RankToken> toks;
  RankContext ctx{0, 0};
  AutoCompletionRanking R() const { return AutoCompletionRanking(toks.data(), static_cast<int>(toks.size()), ctx); }
  int Best() const { return R().BestIndex(nullptr); }
};

TEST(AutoCompletionRank, ClosingTokensBeatIdentifiers) {
  List l{{{"Identifier", 0}, {"')'", 0}}};
  EXPECT_EQ(l.R().Rank(1, false), 4);
  EXPECT_EQ(l.R().Rank(0, false), 15);
  EXPECT_EQ(l.Best(), 1);
  List eof{{{"SELECT", 3}, {"end-of-file", 0}, {"END", 0}}};
  EXPECT_EQ(eof.Best(), 1);
}

TEST(AutoCompletionRank, NoLabelAfterEndLoop) {
  List l{{{"Identifier", 0}, {"';'", 0}}};
  l.ctx = {kRankKindLoop, kRankKindEnd};
  EXPECT_EQ(l.R().Rank(0, false), 999);
  EXPECT_EQ(l.Best(), 1);
  l.ctx = {kRankKindLoop, kRankKindIdentifier};
  EXPECT_EQ(l.R().Rank(0, false), 15);
  l.ctx = {kRankKindIdentifier, 0};
  EXPECT_EQ(l.R().Rank(0, false), 999);
}

TEST(AutoCompletionRank, QueryOpeningParenthesisIsLast) {
  List l{{{"'('", 0}, {"SELECT", 2}, {"WITH", 1}}};
  EXPECT_EQ(l.R().Rank(0, false), 777);
  EXPECT_EQ(l.Best(), 1);  // 198 against 199
}

TEST(AutoCompletionRank, HeuristicsSingleOutContinuations) {
  List between{{{"AND", 0}, {"'+'", 0}, {"'-'", 0}, {"'*'", 0}, {"'/'", 0}}};
  EXPECT_EQ(between.R().Rank(0, false), 50);
  List with_or = between;
  with_or.toks.push_back({"OR", 0});
  EXPECT_EQ(with_or.R().Rank(0, false), 200);
  EXPECT_EQ(with_or.R().Rank(5, false), 999);

  List join{{{"ON", 1}, {"CROSS", 0}, {"FULL", 0}, {"INNER", 0}, {"JOIN", 0}}};
  EXPECT_EQ(join.R().Rank(0, false), 50);
  join.toks.pop_back();
  EXPECT_EQ(join.R().Rank(0, false), 199);

  List decl{{{"Identifier", 0}, {"CURSOR", 0}, {"FUNCTION", 0}, {"PRAGMA", 0}, {"TYPE", 0}}};
  EXPECT_EQ(decl.R().Rank(0, false), 999);

  List expr{{{"StringLiteral", 0}, {"'+'", 0}, {"'-'", 0}, {"'*'", 0}, {"'/'", 0}, {"'||'", 0}}};
  expr.ctx = {kRankKindIdentifier, 0};
  EXPECT_EQ(expr.R().Rank(0, false), 999);
  expr.ctx = {0, 0};
  EXPECT_EQ(expr.R().Rank(0, false), 16);
}

TEST(AutoCompletionRank, CommaOnlyWhenItNeedsMostReductions) {
  List l{{{"','", 3}, {"FROM", 1}}};
  EXPECT_EQ(l.R().Rank(0, false), 197);
  l.toks[1].reductions = 3;
  EXPECT_EQ(l.R().Rank(0, false), 999);
}

TEST(AutoCompletionRank, TriedTokensAndTies) {
  List l{{{"FROM", 1}, {"WHERE", 1}}};
  EXPECT_EQ(l.Best(), 0);  // equal ranks: the earlier one
  bool tried[] = {true, false};
  EXPECT_EQ(l.R().Rank(0, true), 888);
  EXPECT_EQ(l.R().BestIndex(tried), 1);
  List empty;
  EXPECT_EQ(empty.Best(), -1);
}

TEST(AutoCompletionRank, UnquotingRemovesOnePair) {
  NameView v = UnquotedName("'('");
  EXPECT_TRUE(v.Is("("));
  EXPECT_TRUE(UnquotedName("\"x\"").Is("x"));
  EXPECT_TRUE(UnquotedName("'").Is("'"));
  EXPECT_TRUE(UnquotedName("'a\"").Is("'a\""));
}

}  // namespace
