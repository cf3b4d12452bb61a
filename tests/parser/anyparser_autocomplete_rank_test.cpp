// Ranking of expected tokens for autocompletion.
#include <gtest/gtest.h>

#include <vector>

#include "parser/autocomplete.h"

using namespace ZK7NS;

namespace {

// Feeds small lists of expected tokens to the autocompletion ranking and pins the number each
// token gets. The lowest number wins; a token that no special rule catches gets 200 minus its
// reductions, and numbers from 777 up push a token to the back. R() builds a new ranking over the
// current list and context at each call, so a test may change either one between two checks. A
// ranking should not be kept across a push_back, which can move the vector's storage.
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
  // SELECT would get 200 - 3 = 197, but end-of-file (1) and END (2) lie far below it, whatever
  // number of reductions the other token has.
  List eof{{{"SELECT", 3}, {"end-of-file", 0}, {"END", 0}}};
  EXPECT_EQ(eof.Best(), 1);
}

TEST(AutoCompletionRank, NoLabelAfterEndLoop) {
  List l{{{"Identifier", 0}, {"';'", 0}}};
  // The context holds the last token first and the one before it second, so this pair stands for
  // the input "END LOOP".
  l.ctx = {kRankKindLoop, kRankKindEnd};
  EXPECT_EQ(l.R().Rank(0, false), 999);
  EXPECT_EQ(l.Best(), 1);
  l.ctx = {kRankKindLoop, kRankKindIdentifier};
  EXPECT_EQ(l.R().Rank(0, false), 15);
  // An identifier directly after an identifier is pushed back too, whatever came before.
  l.ctx = {kRankKindIdentifier, 0};
  EXPECT_EQ(l.R().Rank(0, false), 999);
}

TEST(AutoCompletionRank, QueryOpeningParenthesisIsLast) {
  List l{{{"'('", 0}, {"SELECT", 2}, {"WITH", 1}}};
  EXPECT_EQ(l.R().Rank(0, false), 777);
  EXPECT_EQ(l.Best(), 1);  // 198 against 199
}

TEST(AutoCompletionRank, HeuristicsSingleOutContinuations) {
  // AND beside four arithmetic operators is taken for the middle of a BETWEEN and gets 50. Once OR
  // is expected as well, the place is an ordinary condition and AND falls back to 200 - 0.
  List between{{{"AND", 0}, {"'+'", 0}, {"'-'", 0}, {"'*'", 0}, {"'/'", 0}}};
  EXPECT_EQ(between.R().Rank(0, false), 50);
  List with_or = between;
  with_or.toks.push_back({"OR", 0});
  EXPECT_EQ(with_or.R().Rank(0, false), 200);
  EXPECT_EQ(with_or.R().Rank(5, false), 999);

  // ON gets 50 while the join words stand beside it; without JOIN the set is incomplete and the
  // plain 200 - 1 = 199 is left.
  List join{{{"ON", 1}, {"CROSS", 0}, {"FULL", 0}, {"INNER", 0}, {"JOIN", 0}}};
  EXPECT_EQ(join.R().Rank(0, false), 50);
  join.toks.pop_back();
  EXPECT_EQ(join.R().Rank(0, false), 199);

  List decl{{{"Identifier", 0}, {"CURSOR", 0}, {"FUNCTION", 0}, {"PRAGMA", 0}, {"TYPE", 0}}};
  EXPECT_EQ(decl.R().Rank(0, false), 999);

  List expr{{{"StringLiteral", 0}, {"'+'", 0}, {"'-'", 0}, {"'*'", 0}, {"'/'", 0}, {"'||'", 0}}};
  // The operators show that an expression could go on here, so after an identifier a string
  // literal is held back; with no previous token it keeps its usual 16.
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
  // The flags run parallel to the token list, so index 0 marks FROM as tried. Its rank turns from
  // 199 into 888 and WHERE wins with 199.
  bool tried[] = {true, false};
  EXPECT_EQ(l.R().Rank(0, true), 888);
  EXPECT_EQ(l.R().BestIndex(tried), 1);
  List empty;
  EXPECT_EQ(empty.Best(), -1);
}

// Each name is told apart by its whole unquoted text: a quoted form ranks
// as its bare name, and a name that only starts or ends like one does not.
TEST(AutoCompletionRank, NamesAreMatchedWhole) {
  // "Dlr_END" and "HostIdentifier" are known names of their own and share the ranks 2 and 15,
  // while "ENDS" and "Host" are unknown and get 200 - 0.
  struct Row {
    const char* name;
    int rank;
  } rows[] = {
      {"end-of-file", 1},     {"'END'", 2},          {"Dlr_END", 2},         {"ENDS", 200},
      {" END", 200},          {"\"]\"", 3},           {"'}'", 5},             {"Identifier", 15},
      {"IdentifierX", 200},   {"HostIdentifier", 15}, {"Host", 200},          {"IntegerLiteral", 16},
      {"HexLiteral", 16},     {"Hex", 200},           {"CONSTRUCTOR", 18},    {"'OR'", 999},
      {"ORDER", 200},         {"SubstitutionVariable", 998},                  {"''", 200},
      {"", 200},              {"'.'", 999},           {"'..'", 200},          {"DotDot", 200},
  };
  for (const Row& r : rows) {
    // A second token with more reductions, so that "." is not the one that
    // needs the most.
    List l{{{r.name, 0}, {"FROM", 1}}};
    EXPECT_EQ(l.R().Rank(0, false), r.rank) << "[" << r.name << "]";
  }
}

// The heuristics count quoted names as their bare forms, each token once.
TEST(AutoCompletionRank, HeuristicCountsOverQuotedNames) {
  List within{{{"DotDot", 0}, {"'+'", 0}, {"\"-\"", 0}, {"'*'", 0}, {"MOD", 0}, {"'||'", 0}}};
  EXPECT_EQ(within.R().Rank(0, false), 50);
  EXPECT_TRUE(within.R().looks_like_within_expr());
  // Four of the five needed operator entries are present, so the range rule does not apply yet.
  List four{{{"DotDot", 0}, {"'+'", 0}, {"'+'", 0}, {"'*'", 0}, {"'**'", 0}}};
  EXPECT_EQ(four.R().Rank(0, false), 200);
  four.toks.push_back({"'%'", 0});
  EXPECT_EQ(four.R().Rank(0, false), 50);  // a repeated name counts twice
  List tsql{{{"'('", 0}, {"CHECKPOINT", 0}, {"DEALLOCATE", 0}, {"DENY", 0}, {"DISK", 0}, {"DUMP", 0},
             {"EXECUTE", 0}, {"READTEXT", 0}, {"RECEIVE", 0}, {"SETUSER", 0}, {"RETURN", 0}}};
  EXPECT_EQ(tsql.R().Rank(0, false), 200);  // nine names of the set
  tsql.toks.push_back({"WAITFOR", 0});
  EXPECT_EQ(tsql.R().Rank(0, false), 777);
  // Index 10 is RETURN: it gains from the complete set just as the parenthesis at index 0 loses.
  EXPECT_EQ(tsql.R().Rank(10, false), 50);
  List paren{{{"'('", 0}, {"WITH_sc", 0}}};
  EXPECT_TRUE(paren.R().is_query_opening_with_left_paren());
  paren.toks.push_back({"FROM", 0});
  EXPECT_FALSE(paren.R().is_query_opening_with_left_paren());
}

TEST(AutoCompletionRank, MostReductionsMustBeAlone) {
  List l{{{"','", 2}, {"'.'", 3}, {"'['", 3}}};
  EXPECT_EQ(l.R().Rank(0, false), 999);
  EXPECT_EQ(l.R().Rank(1, false), 999);  // tied with "["
  l.toks[2].reductions = 1;
  EXPECT_EQ(l.R().Rank(1, false), 197);
  EXPECT_TRUE(l.R().is_the_only_one_with_the_most_reductions(1));
  // Index 3 lies behind the last of the three tokens and is answered with false.
  EXPECT_FALSE(l.R().is_the_only_one_with_the_most_reductions(3));
  // A token without rivals needs the most reductions even with 0 of them, hence 200 - 0 and not
  // 999.
  List one{{{"'.'", 0}}};
  EXPECT_EQ(one.R().Rank(0, false), 200);
}

TEST(AutoCompletionRank, UnquotingRemovesOnePair) {
  NameView v = UnquotedName("'('");
  EXPECT_TRUE(v.Is("("));
  EXPECT_TRUE(UnquotedName("\"x\"").Is("x"));
  // A single quote character cannot be both ends of a pair, and the next name has two different
  // ends, so both stay as they are.
  EXPECT_TRUE(UnquotedName("'").Is("'"));
  EXPECT_TRUE(UnquotedName("'a\"").Is("'a\""));
}

}  // namespace
