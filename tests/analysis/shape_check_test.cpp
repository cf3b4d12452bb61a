// Parse-tree shape checker: the rule operators on hand-built nodes, the form
// of the report over alternatives, the built-in table (grammar-built kinds by
// language plus the hand-kept rules), and the checker coming back after the
// library's clean-up.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "analysis/shape_check.h"
#include "base/app_services.h"
#include "dialects/clean_tree_shapes.h"
#include "dialects/tsql/sybase_fixture.h"
#include "dialects/tsql/tsql_fixture.h"
#include "model/categories.h"
#include "model/doc_fixture.h"
#include "model/kind_names_enum.h"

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

// The application object of the load tests: keeps the system messages.
struct RecordingApp : AppServices {
  std::vector<std::string> messages;
  unsigned int SystemMessage(const char* text, const char* caption, unsigned int) override {
    messages.push_back(std::string(caption) + ": " + text);
    return 1;
  }
};

// Faults of a table are reported once while it loads, and loading goes on.
TEST_F(ShapeCheck, LoadingReportsTheFaultsOfATable) {
  Script("where x");
  Node* where = Inner(RPN_Where, {Leaf(RPT_WHERE, "where"), Inner(RPN_Expr, {Leaf(RPT_Identifier_, "x")})});
  struct Case {
    const char* name;
    std::vector<int> table;
    std::vector<std::string> messages;
    const char* report;  // the test of the WHERE node
  };
  const Case cases[] = {
      {"a sound table", {2, RPN_Todo, 0, RPN_Where, 4, RPT_WHERE, 10, RPN_Expr, 0, 47825103, 0, 0}, {}, ""},
      {"a stray 0 inside a rule",
       {2, RPN_Todo, 0, RPN_Where, 4, RPT_WHERE, 10, RPN_Expr, 0, 6, RPT_WHERE, 0, 47825103, 0, 0},
       {"rpconstants: RULE ERROR: A rule is prematurely terminated by a 0:\n\nWhere, operator, WHERE, operator, Expr, "},
       ""},
      {"a rule after the end of the rules",
       {2, RPN_Todo, 0, 47825103, RPN_Where, 10, RPN_Select, 0, 0},
       {"rpconstants: Have rules after LAST_AST_RULE"},
       "\n==> Where: child Select missing\n==> Where: invalid child WHERE\n==> Where: invalid child Expr"},
      {"no end marker",
       {2, RPN_Todo, 0, RPN_Where, 4, RPT_WHERE, 10, RPN_Expr, 0, 0, 0},
       {"rpconstants: AST rules prematurely terminated by a 0, 0"},
       ""},
      {"cut by 0, 0 before the end marker",
       {2, RPN_Todo, 0, RPN_Where, 10, RPN_Select, 0, 0, RPN_Where, 10, RPN_Expr, 0, 47825103, 0, 0},
       {"rpconstants: AST rules prematurely terminated by a 0, 0"},
       "\n==> Where: child Select missing\n==> Where: invalid child WHERE\n==> Where: invalid child Expr"},
  };
  AppServices* before = AppServices::Current();
  for (const Case& c : cases) {
    RecordingApp app;
    AppServices::SetCurrent(&app);
    RPN_SanityCheck checker(c.table);
    AppServices::SetCurrent(before);
    EXPECT_EQ(app.messages, c.messages) << c.name;
    EXPECT_EQ(T(checker, where), c.report) << c.name;
  }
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
      {"PostgreSQL query over a chunk", 60, RPN_Select, RPN_Chunk, "Select: invalid child node Chunk"},
      {"PostgreSQL WHERE over a statement list", 60, RPN_Where, RPN_StmtList, "Where: invalid child node StmtList"},
      // A value wrapped and then copied (`WRAP($1, K); $$ = $1;`) reaches
      // its parent as the wrapped node.
      {"PostgreSQL FROM list", 60, RPN_From, RPN_TableRefList, ""},
      {"Netezza FROM list", 70, RPN_From, RPN_TableRefList, ""},
      {"Oracle cursor FOR loop index", 10, RPN_CursorForStmt, RPN_LoopIndexDecl, ""},
      {"Oracle sequence ORDER", 10, RPN_Sequence, RPN_Order, ""},
      {"Oracle database link password", 10, RPN_DblinkConnection, RPN_DBLinkPassword, ""},
      {"Oracle user authentication", 10, RPN_CreateUser, RPN_UserAuthentication, ""},
      {"PostgreSQL column type", 60, RPN_ColumnSpec, RPN_DataType, ""},
      // RMAN's grammar builds trees of its own language.
      {"RMAN statement", 11, RPN_Stmt, RPN_BackupDatabase, ""},
      {"RMAN statement over a WHERE", 11, RPN_Stmt, RPN_Where, "Stmt: invalid child node Where"},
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

// Transact-SQL builds an assignment as the left side, its operator and the
// right side, or as the double assignment of an UPDATE; other shapes report
// every alternative, the later ones behind their violation counts.
TEST_F(ShapeCheck, TransactSqlAssignmentsHaveTheirOwnRules) {
  Script("set a = 1 += 1 = 1 1");
  auto assign = [&](std::vector<Node*> children) {
    Node* a = Inner(RPN_Assign, children);
    Inner(RPN_AssignStmt, {Leaf(RPT_SET, "set"), a});
    return a;
  };
  auto lhs = [&]() { return Inner(RPN_Lhs, {Inner(RPN_QName, {Leaf(RPT_Identifier_, "a")})}); };
  auto rhs = [&]() { return Inner(RPN_Rhs, {Inner(RPN_Expr, {Leaf(RPT_IntegerLiteral, "1")})}); };
  Node* single = assign({lhs(), Leaf(RPT_Equal, "="), rhs()});
  Node* compound = assign({lhs(), Leaf(RPT_PlusAndAssign, "+="), rhs()});
  Node* two_right = assign({lhs(), Leaf(RPT_Equal, "="), rhs(), rhs()});
  RPN_SanityCheck* checker = RPN_SanityCheck::Instance();
  for (unsigned int language : {20u, 21u}) {
    Use(language, 0, true);
    EXPECT_EQ(T(*checker, single), "") << language;
    EXPECT_EQ(T(*checker, compound), "") << language;
    std::string r = T(*checker, two_right);
    EXPECT_NE(r.find("\n==> expecting count of child Rhs == 1"), std::string::npos) << r;
    EXPECT_NE(r.find("\n==> (1) OR:\n==> this rule not for TSQL but only for Oracle\n"), std::string::npos) << r;
  }
}

// A dialect fixture used as a parser inside another test.
template <class F>
struct Parsing : F {
  void TestBody() override {}
};

// The first node of a kind in a chunk's tree, or null.
Node* first_of(Chunk* chunk, unsigned int kind) {
  Node* root = ap_chunk_Root(chunk);
  for (Node* n = root; n != nullptr; n = root->NextInSubtree(n, true))
    if (n->GetID() == kind) return n;
  return nullptr;
}

// Type names of several words are one RPN_Identifier over their keywords
// (the Transact-SQL family's joining macro, a variadic one): the table knows
// the kind in T-SQL, Azure and Sybase, so their clean trees hold no report;
// the same node given a kind these grammars never build still reports.
template <class F>
void ExpectMultiWordTypesPass(const char* language, const std::vector<const char*>& statements) {
  Parsing<F> f;
  for (const char* text : statements) {
    ASSERT_TRUE(f.Parse(text)) << language << ": " << text << " " << f.Messages();
    ASSERT_EQ(f.Messages(), "") << language << ": " << text;
    Node* words = first_of(f.chunk, RPN_Identifier);
    ASSERT_NE(words, nullptr) << language << ": " << text << " " << f.Tree();
    EXPECT_EQ(zk7test::ShapeReports(f.chunk), "") << language << ": " << text;
    words->SetID(RPN_DblinkConnection);
    std::string r = zk7test::ShapeReports(f.chunk);
    EXPECT_NE(r.find(std::string("==> this rule not for ") + language + " but only for Oracle\n"), std::string::npos)
        << text << ": " << r;
  }
}

TEST_F(ShapeCheck, MultiWordTypeNamesPassInTheTransactSqlFamily) {
  const std::vector<const char*> statements = {
      "create table t (a double precision, b char varying(10), c national character varying(20))",
      "select convert(double precision, 1.5)",
      "DECLARE @a national character varying(20), @b varbinary(max), @c sys.varchar(3)",
  };
  ExpectMultiWordTypesPass<zk7test::TSqlFixture>("TSQL", statements);
  ExpectMultiWordTypesPass<zk7test::AzureFixture>("TSQL", statements);
  // Sybase has neither the MAX length nor the sys qualifier of a type.
  ExpectMultiWordTypesPass<zk7test::SybaseFixture>(
      "Sybase", {statements[0], statements[1],
                 "DECLARE @a national character varying(20), @b varbinary(30), @c varchar(3)",
                 "declare @v unsigned smallint"});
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
