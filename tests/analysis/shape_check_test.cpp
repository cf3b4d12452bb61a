// Parse-tree shape checker: the rule operators on hand-built nodes, the form
// of the report over alternatives, the built-in table (grammar-built kinds by
// language plus the hand-kept rules), and the checker coming back after the
// library's clean-up.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "analysis/shape_check.h"
#include "model/categories.h"
#include "model/doc_fixture.h"

using namespace ZK7NS;

namespace {

struct ShapeCheck : zk7test::DocFixture {
  static std::string T(const RPN_SanityCheck& c, const Node* n) { return c.Test(n).data(); }
};

TEST_F(ShapeCheck, OperatorsOfOneRule) {
  Script("a = b , c");
  Node* lhs = Inner(RPN_Lhs, {Leaf(RPT_Identifier_, "a")});
  Node* eq = Leaf(RPT_Equal, "=");
  Node* rhs = Inner(RPN_Rhs, {Leaf(RPT_Identifier_, "b")});
  Node* assign = Inner(RPN_Assign, {lhs, eq, rhs});
  Node* list = Inner(RPN_SelectList, {Leaf(RPT_Identifier_, "b"), Leaf(RPT_Comma, ","), Leaf(RPT_Identifier_, "c")});
  Inner(RPN_Update, {Inner(RPN_AssignList, {assign})});
  struct Case {
    const char* name;
    std::vector<int> rule;  // one rule for the node's kind, without its 0
    const Node* node;
    const char* expected;
  };
  const Case cases[] = {
      {"required children present", {RPN_Assign, 10, RPN_Lhs, RPT_Equal, RPN_Rhs}, assign, ""},
      {"a required child missing", {RPN_Assign, 10, RPN_Lhs, RPN_Expr}, assign,
       "\n==> Assign: child Expr missing\n==> Assign: invalid child Equal\n==> Assign: invalid child Rhs"},
      {"optional children", {RPN_Assign, 4, RPN_Lhs, RPN_Rhs, RPT_Equal}, assign, ""},
      {"child count", {RPN_Assign, 21, 32, 200, 1002}, assign, "\n==> expecting count of all children == 2"},
      {"count of one kind", {RPN_Assign, 21, RPN_Lhs, 201, 1001}, assign, "\n==> expecting count of child Lhs > 1"},
      {"grandparent", {RPN_Assign, 19, RPN_Update}, assign, ""},
      {"parent", {RPN_Assign, 16, RPN_Update}, assign, "\n==> Assign: invalid parent AssignList"},
      {"not this parent", {RPN_Assign, 26, RPN_AssignList}, assign, "\n==> Assign: invalid parent AssignList"},
      {"no category allowed", {RPN_Assign, 15}, assign, ""},
      {"category required", {RPN_Assign, 11, 225}, assign, "\n==> Assign: has no category"},
      {"list shape", {RPN_SelectList, 8}, list, ""},
      {"first child", {RPN_Assign, 29, RPN_Rhs}, assign, "\n==> Invalid first node, expecting Rhs"},
      {"token children", {RPN_Assign, 6, RPT_Comma}, assign, "\n==> Assign: invalid child token Equal"},
      {"child not allowed", {RPN_Assign, 7, RPN_Rhs}, assign, "\n==> Assign: child Rhs not allowed"},
  };
  for (const Case& c : cases) {
    std::vector<int> table = {2, RPN_Todo, 0};
    table.insert(table.end(), c.rule.begin(), c.rule.end());
    table.insert(table.end(), {0, 47825103, 0, 0});
    RPN_SanityCheck checker(table);
    EXPECT_EQ(T(checker, c.node), c.expected) << c.name;
  }
}

TEST_F(ShapeCheck, AlternativesReportEveryFailureWithItsViolationCount) {
  Script("x y");
  Node* chunk_node = Inner(RPN_Chunk, {Inner(RPN_Todo, {Leaf(RPT_Identifier_, "x")}), Inner(RPN_Where, {Leaf(RPT_Identifier_, "y")})});
  Node* good = Inner(RPN_Chunk, {Inner(RPN_StmtList, {})});
  std::vector<int> table = {2, RPN_Todo, 0,
                            RPN_Chunk, 4, RPN_StmtList, RPN_DanglingTokens, 0,
                            RPN_Chunk, 10, RPN_ChunkComment, 0,
                            47825103, 0, 0};
  RPN_SanityCheck checker(table);
  EXPECT_EQ(T(checker, good), "");
  // The ignored child passes; the second alternative counts two violations.
  EXPECT_EQ(T(checker, chunk_node),
            "\n==> Chunk: invalid child Where\n==> (2) OR:\n==> Chunk: child ChunkComment missing\n==> Chunk: invalid "
            "child Where");
  EXPECT_EQ(T(checker, Inner(RPN_Todo, {})), "");
  EXPECT_EQ(T(checker, Inner(RPN_Where, {})), "") << "a kind without rules";
  EXPECT_EQ(T(checker, nullptr), "");
}

TEST_F(ShapeCheck, ExpressionsReportTheirFirstFailingAlternativeOnly) {
  Script("1");
  Node* e = Inner(RPN_Expr, {Leaf(RPT_IntegerLiteral, "1")});
  e->AddCat(new (chunk()) ExprCat(216));
  std::vector<int> table = {2, RPN_Todo, 0,
                            RPN_Expr, 11, 209, 0,
                            RPN_Expr, 11, 225, 0,
                            47825103, 0, 0};
  RPN_SanityCheck checker(table);
  std::string r = T(checker, e);
  EXPECT_EQ(r.find("\n==> Expr: contains errors :Expr: invalid catname '"), 0u) << r;
  EXPECT_EQ(r.find("OR:"), std::string::npos) << r;
}

TEST_F(ShapeCheck, BuiltinTableHoldsGrammarKindsByLanguageAndTheHandKeptRules) {
  Script("a = b alter");
  Node* oracle_only = Inner(RPN_AlterDiskgroup, {Leaf(RPT_ALTER, "alter")});
  Inner(RPN_Chunk, {oracle_only});
  Node* lhs = Inner(RPN_Lhs, {Leaf(RPT_Identifier_, "a")});
  Node* assign = Inner(RPN_Assign, {lhs, Leaf(RPT_Equal, "=")});
  Inner(RPN_Update, {Inner(RPN_AssignList, {assign})});
  RPN_SanityCheck* checker = RPN_SanityCheck::Instance();
  Use(10, 0, true);
  EXPECT_EQ(T(*checker, oracle_only), "") << "Oracle grammars build it";
  EXPECT_EQ(T(*checker, assign), "") << "the Oracle form of an assignment";
  Use(20, 0, true);
  std::string r = T(*checker, oracle_only);
  EXPECT_EQ(r.find("\n==> this rule not for "), 0u) << r;
  r = T(*checker, assign);
  EXPECT_NE(r.find("Assign: child Rhs missing"), std::string::npos) << r;
  EXPECT_NE(r.find("expecting count of child Rhs == 1"), std::string::npos) << r;
  Use(21, 0, true);  // Azure counts as Transact-SQL
  EXPECT_NE(T(*checker, assign).find("Assign: child Rhs missing"), std::string::npos);
}

TEST_F(ShapeCheck, CleanUpDoesNotSilenceTheChecker) {
  Script("alter");
  Node* oracle_only = Inner(RPN_AlterDiskgroup, {Leaf(RPT_ALTER, "alter")});
  Use(20, 0, true);
  std::string before = T(*RPN_SanityCheck::Instance(), oracle_only);
  ASSERT_NE(before, "");
  RPN_SanityCheck::Release();
  EXPECT_EQ(T(*RPN_SanityCheck::Instance(), oracle_only), before);
}

TEST_F(ShapeCheck, DumpShowsTheReportUnlessAskedNotTo) {
  Script("alter");
  Node* oracle_only = Inner(RPN_AlterDiskgroup, {Leaf(RPT_ALTER, "alter")});
  Use(20, 0, true);
  ZK7NSRK::String with, without;
  oracle_only->Serialize_Structure_Save(with, 0, true, 0);
  oracle_only->Serialize_Structure_Save(without, 0, true, DUMP_NO_CONSTRAINTS);
  EXPECT_NE(std::string(with.data()).find("==> this rule not for"), std::string::npos) << with.data();
  EXPECT_EQ(std::string(without.data()).find("==>"), std::string::npos) << without.data();
}

// The built-in table gives the kinds whose children the grammars fully
// determine the child node kinds they can receive; a node of another kind
// under them is reported, tokens are not constrained.
TEST_F(ShapeCheck, BuiltinTableReportsAChildTheGrammarsNeverPutThere) {
  Script("where x");
  struct Case {
    const char* name;
    unsigned int language;
    unsigned int parent;
    unsigned int child;
    const char* expected;  // a line of the report, or nothing at all
  };
  const Case cases[] = {
      {"PostgreSQL condition", 60, RPN_Where, RPN_Expr, ""},
      {"PostgreSQL WHERE over a chunk", 60, RPN_Where, RPN_Chunk, "Where: invalid child node Chunk"},
      {"PostgreSQL query", 60, RPN_Select, RPN_Expr, ""},
      {"PostgreSQL query over a WHERE", 60, RPN_Select, RPN_Where, "Select: invalid child node Where"},
      {"PostgreSQL WHERE over a statement list", 60, RPN_Where, RPN_StmtList, "Where: invalid child node StmtList"},
  };
  for (const Case& c : cases) {
    Use(c.language, 0, true);
    Node* child = Inner(c.child, {Leaf(RPT_Identifier_, "x")});
    Node* parent = Inner(c.parent, {Leaf(RPT_WHERE, "where"), child});
    std::string r = T(*RPN_SanityCheck::Instance(), parent);
    if (*c.expected == '\0')
      EXPECT_EQ(r, "") << c.name;
    else
      EXPECT_NE(r.find(std::string("\n==> ") + c.expected + "\n"), std::string::npos) << c.name << ": " << r;
  }
}

// Threads that reach the checker first at the same time share one checker
// and get the same answer.
TEST_F(ShapeCheck, FirstUseFromManyThreadsBuildsOneChecker) {
  Script("alter");
  Node* oracle_only = Inner(RPN_AlterDiskgroup, {Leaf(RPT_ALTER, "alter")});
  Use(20, 0, true);
  RPN_SanityCheck::Release();
  std::vector<RPN_SanityCheck*> seen(8, nullptr);
  std::vector<std::string> answers(8);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < seen.size(); ++i)
    threads.emplace_back([&, i]() {
      seen[i] = RPN_SanityCheck::Instance();
      answers[i] = seen[i]->Test(oracle_only).data();
    });
  for (std::thread& t : threads) t.join();
  for (size_t i = 1; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i], seen[0]);
    EXPECT_EQ(answers[i], answers[0]);
  }
  EXPECT_NE(answers[0], "");
}

}  // namespace
