// Deferred checks on trees built by hand: registration and the run in
// registration order, the message form, and the checks of languages whose
// parsers are not in the library (Transact-SQL, PostgreSQL, Netezza, DB2,
// XPath) and the equal-list-count table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/categories.h"
#include "model/kind_names.h"
#include "model/doc_fixture.h"

using namespace ZK7NS;

namespace {

struct HandBuiltChecks : zk7test::DocFixture {
  // Registers the events, makes `root` the chunk's tree and runs them.
  void Run(Node* root, std::vector<std::pair<int, Node*>> events) {
    for (auto& e : events) e.second->AddAstCheckEvent(e.first);
    chunk()->m_root = root;
    chunk()->ExecAstCheckEvents();
  }
  // Drops the messages and events of the previous case.
  void Reset() {
    chunk()->remove_messages(chunk()->SyntaxMessages());
    chunk()->ClearAstCheckEvents();
  }
  // Every message's full text, one per line.
  std::string Messages() {
    std::string out;
    for (unsigned int i = 0; i < MessageCount(); ++i) out += MessageText(i) + "\n";
    return out;
  }
  Node* Expr(unsigned int cat, std::vector<Node*> children) {
    Node* n = Inner(RPN_Expr, children);
    n->AddCat(new (chunk()) ExprCat(cat));
    return n;
  }
};

TEST_F(HandBuiltChecks, MessageCarriesSeverityStartEndAndSource) {
  Script("select\n  'x'  'y'\n");
  Use(10, 0, true);
  Node* lit = Leaf(RPT_StringLiteral, "'y'");
  Node* expr = Inner(RPN_Expr, {Leaf(RPT_StringLiteral, "'x'"), lit});
  Node* item = Inner(RPN_SelectItem, {expr});
  Run(Inner(RPN_Chunk, {item}), {{18, lit}});
  ASSERT_EQ(MessageCount(), 1u);
  Message* m = MessageAt(0);
  EXPECT_EQ(zk7test::S(m->m_text), "INFO line 2, col 8, ending_line 2, ending_col 10: You may want to use double quotes to create an alias");
  EXPECT_EQ(zk7test::S(m->m_source), "AST (ACE)");
  EXPECT_EQ(m->m_severity, Message::SEV_INFO);
  EXPECT_EQ(m->m_type, Message::TYPE_SYNTAX);
  EXPECT_EQ(m->m_ending.line, 2u);
  EXPECT_EQ(m->m_ending.column, 10u);
}

TEST_F(HandBuiltChecks, EventsRunInRegistrationOrderAndTwiceWhenRegisteredTwice) {
  Script("a b");
  Node* a = Inner(RPN_Expr, {Leaf(RPT_StringLiteral, "a")});
  Node* b = Inner(RPN_Expr, {Leaf(RPT_StringLiteral, "b")});
  Node* root = Inner(RPN_Chunk, {Inner(RPN_SelectItem, {a}), Inner(RPN_SelectItem, {b})});
  Run(root, {{18, b->GetFirstChildNode()}, {18, a->GetFirstChildNode()}, {18, b->GetFirstChildNode()}});
  EXPECT_EQ(Messages(),
            "INFO line 1, col 3, ending_line 1, ending_col 3: You may want to use double quotes to create an alias\n"
            "INFO line 1, col 1, ending_line 1, ending_col 1: You may want to use double quotes to create an alias\n"
            "INFO line 1, col 3, ending_line 1, ending_col 3: You may want to use double quotes to create an alias\n");
  // The events stay registered after the run.
  EXPECT_EQ(chunk()->GetAstCheckEventCount(), 3u);
}

TEST_F(HandBuiltChecks, NothingRunsWithoutATreeAndUnknownTypesAreIgnored) {
  Script("a");
  Node* lit = Leaf(RPT_StringLiteral, "a");
  Node* item = Inner(RPN_SelectItem, {Inner(RPN_Expr, {lit})});
  lit->AddAstCheckEvent(18);
  chunk()->m_root = nullptr;
  chunk()->ExecAstCheckEvents();
  EXPECT_EQ(MessageCount(), 0u);
  for (int type : {0, 1, 3, 4, 15, 28, 47, 100, 121, 199, -5}) lit->AddAstCheckEvent(type);
  chunk()->m_root = item;
  chunk()->ExecAstCheckEvents();
  EXPECT_EQ(MessageCount(), 1u);
}

TEST_F(HandBuiltChecks, CleaningTheTreeDropsTheEvents) {
  Script("a");
  Node* lit = Leaf(RPT_StringLiteral, "a");
  lit->AddAstCheckEvent(18);
  lit->AddAstCheckEvent(19);
  EXPECT_EQ(chunk()->GetAstCheckEventCount(), 2u);
  chunk()->CleanupAstAndTokenlistAndDependencies();
  EXPECT_EQ(chunk()->GetAstCheckEventCount(), 0u);
}

TEST_F(HandBuiltChecks, TransactSqlTableNeedsARealColumnFirst) {
  struct Case {
    const char* name;
    std::vector<unsigned int> children;  // kinds of the element list's children
    bool generated;                       // the column specs hold only generated columns
    const char* expected;
  };
  const Case cases[] = {
      {"constraint first", {RPN_Constraint, RPN_ColumnSpec}, false, "Please define a column first"},
      {"only computed columns", {RPN_ColumnSpec, RPN_ColumnSpec}, true,
       "The table must have at least one non-virtual column"},
      {"a real column", {RPN_ColumnSpec, RPN_Constraint}, false, ""},
  };
  for (const Case& c : cases) {
    Script("c c c");
    Reset();
    std::vector<Node*> kids;
    for (unsigned int k : c.children) {
      Node* inner = c.generated && k == RPN_ColumnSpec ? Inner(RPN_GeneratedColumn, {Leaf(RPT_Identifier_, "c")})
                                                        : Leaf(RPT_Identifier_, "c");
      kids.push_back(Inner(k, {inner}));
    }
    Node* list = Inner(RPN_RelationalProperties, kids);
    Use(20, 0, true);
    Run(Inner(RPN_Chunk, {list}), {{5, list}});
    std::string got = MessageCount() > 0 ? MessageText(0) : "";
    std::string want = *c.expected ? std::string("ERROR line 1, col 1, ending_line 1, ending_col ") : "";
    EXPECT_EQ(got.substr(0, want.size()), want) << c.name;
    EXPECT_NE(got.find(c.expected), std::string::npos) << c.name << ": " << got;
    EXPECT_EQ(MessageCount(), *c.expected ? 1u : 0u) << c.name;
  }
}

TEST_F(HandBuiltChecks, PostgresGrantedPrivilegesByObjectKind) {
  struct Case {
    int type;
    std::vector<unsigned int> privileges;  // keyword kinds; RPN_ColumnList adds a column list to the first
    bool columns;
    const char* expected;  // "" for no message
  };
  const Case cases[] = {
      {27, {RPT_SELECT, RPT_EXECUTE}, false, "Invalid privilege type(s): EXECUTE for table"},
      {29, {RPT_INSERT, RPT_DELETE}, false, "Invalid privilege type(s): INSERT, DELETE for sequence"},
      {29, {RPT_ALL}, false, ""},
      {29, {RPT_SELECT}, true, "Invalid privilege type(s): SELECT(a, b) for sequence"},
      {27, {RPT_SELECT}, true, ""},
      {36, {RPT_CREATE, RPT_USAGE}, false, "Invalid privilege type(s): USAGE for tablespace"},
  };
  for (const Case& c : cases) {
    Reset();
    std::string script;
    for (size_t i = 0; i < c.privileges.size(); ++i) script += std::string(RpNameOfKind(c.privileges[i])).substr(4) + " ";
    script += "(a, b) ON x";
    Script(script.c_str());
    std::vector<Node*> privs;
    for (unsigned int k : c.privileges) {
      std::string w = std::string(RpNameOfKind(k)).substr(4);
      std::vector<Node*> parts = {Leaf(k, w.c_str())};
      if (c.columns && privs.empty())
        parts.push_back(Inner(RPN_ColumnList, {Leaf(RPT_LeftParen, "("), Leaf(RPT_Identifier_, "a"),
                                               Leaf(RPT_Comma, ","), Leaf(RPT_Identifier_, "b"),
                                               Leaf(RPT_RightParen, ")")}));
      privs.push_back(Inner(RPN_GrantPrivilege, parts));
    }
    Node* list = Inner(RPN_GrantPrivilegeList, privs);
    Node* object = Inner(RPN_GrantOnObject, {Leaf(RPT_ON, "ON"), Leaf(RPT_Identifier_, "x")});
    Node* root = Inner(RPN_Chunk, {Inner(RPN_Grant, {list, object})});
    Use(60, 0, true);
    Run(root, {{c.type, object}});
    std::string got = MessageCount() > 0 ? MessageText(0) : "";
    if (*c.expected == 0)
      EXPECT_EQ(got, "") << script;
    else
      EXPECT_EQ(got.substr(got.find(": ") + 2), c.expected) << script;
  }
}

TEST_F(HandBuiltChecks, AzureBatchStatementsMustStandAlone) {
  struct Case {
    unsigned int extensions;
    int statements;
    bool reported;
  };
  const Case cases[] = {{16, 1, false}, {16, 2, true}, {0, 2, false}};
  for (const Case& c : cases) {
    Reset();
    Script("drop database d; go");
    Node* drop = Inner(RPN_DropDatabase, {Leaf(RPT_DROP, "drop"), Leaf(RPT_DATABASE, "database"), Leaf(RPT_Identifier_, "d")});
    std::vector<Node*> stmts = {Inner(RPN_Stmt, {drop})};
    if (c.statements == 2) stmts.push_back(Inner(RPN_Stmt, {Leaf(RPT_Identifier_, "go")}));
    Use(21, c.extensions, true);
    Run(Inner(RPN_Chunk, {Inner(RPN_StmtList, stmts)}), {{42, drop}});
    EXPECT_EQ(Messages(), c.reported ? "ERROR line 1, col 1, ending_line 1, ending_col 15: DROP DATABASE is not the only "
                                       "statement in the SQL batch.\n"
                                     : "")
        << c.extensions << " " << c.statements;
  }
}

TEST_F(HandBuiltChecks, XPathStepTakesAtMostNinePredicates) {
  for (int count : {9, 10}) {
    Reset();
    std::string script;
    for (int i = 0; i < count; ++i) script += "[p]";
    Script(script.c_str());
    std::vector<Node*> preds;
    for (int i = 0; i < count; ++i) preds.push_back(Inner(RPN_XP_Predicate, {Leaf(RPT_Identifier_, "p")}));
    Node* list = Inner(RPN_XP_PredicateList, preds);
    Run(Inner(RPN_Chunk, {list}), {{40, list}});
    EXPECT_EQ(MessageCount(), count > 9 ? 1u : 0u) << count;
    if (count > 9) EXPECT_NE(MessageText(0).find(": No more than 9 predicates are supported."), std::string::npos);
  }
}

TEST_F(HandBuiltChecks, NetezzaScalarQueryReturnsOneValue) {
  for (int items : {1, 2}) {
    Reset();
    Script("a , b");
    std::vector<Node*> list = {Inner(RPN_SelectItem, {Leaf(RPT_Identifier_, "a")})};
    if (items == 2) {
      list.push_back(Leaf(RPT_Comma, ","));
      list.push_back(Inner(RPN_SelectItem, {Leaf(RPT_Identifier_, "b")}));
    }
    Node* select = Inner(RPN_SelectList, list);
    Use(70, 0, true);
    Run(Inner(RPN_Chunk, {select}), {{43, select}});
    EXPECT_EQ(Messages(), items == 2 ? "ERROR line 1, col 1, ending_line 1, ending_col 5: Query does not return a single value\n" : "");
  }
}

// Two select lists two siblings apart, as a compound query holds them.
TEST_F(HandBuiltChecks, SelectListsOfAConnectedQueryCountStarsAsLowerBounds) {
  struct Case {
    std::vector<const char*> left, right;  // item texts; "*" and "t.*" are stars
    bool warned;
  };
  const Case cases[] = {
      {{"a", "b"}, {"c"}, true},
      {{"*"}, {"c", "d"}, false},
      {{"a", "b"}, {"*"}, false},
      {{"t.*", "a", "b"}, {"c"}, true},
      {{"a"}, {"b"}, false},
  };
  for (const Case& c : cases) {
    Reset();
    std::string script;
    for (const char* t : c.left) script += std::string(t) + " ";
    script += "union ";
    for (const char* t : c.right) script += std::string(t) + " ";
    Script(script.c_str());
    auto side = [&](const std::vector<const char*>& items) {
      std::vector<Node*> kids;
      for (const char* t : items) {
        std::vector<Node*> parts;
        std::string s = t;
        if (s == "t.*") parts = {Leaf(RPT_Identifier_, "t"), Leaf(10068, "*")};
        else parts = {Leaf(s == "*" ? 10068 : RPT_Identifier_, t)};
        kids.push_back(Inner(RPN_SelectItem, {Inner(RPN_Expr, {Inner(RPN_QName, parts)})}));
      }
      return Inner(RPN_SelectList, kids);
    };
    Node* left = side(c.left);
    Node* op = Leaf(RPT_UNION, "union");
    Node* right = side(c.right);
    Use(10, 0, true);
    Run(Inner(RPN_Chunk, {Inner(RPN_Expr, {left, op, right})}), {{111, right}});
    EXPECT_EQ(MessageCount(), c.warned ? 1u : 0u) << script;
    if (c.warned)
      EXPECT_EQ(MessageText(0).substr(0, 8) + MessageText(0).substr(MessageText(0).find(": ")),
                "WARNING : Number or items in all parts of CONNECTED query does not match")
          << script;
  }
}

// Which list of an operand is counted: trees of random shapes (lists at
// several depths, lists inside lists, parameter lists that end a level) give
// the verdict that the model's own finder and leaf count give for the lists
// of the same operands, for the set-operation check (operands two siblings
// apart) and for the INTO check that skips parameter lists. The second shape
// gives levels of many inner nodes side by side (as the rows of a long
// VALUES clause), which the check keeps as one run.
TEST_F(HandBuiltChecks, CountedListIsTheShallowestFirstOne) {
  struct Shape {
    unsigned int seed;
    unsigned int spread;  // inner children of a node three levels up: fewer than this
    bool plain;           // the nodes below those are no lists, so that lists lie deeper
  };
  const Shape kShapes[] = {{12345, 4, false}, {777, 30, true}};
  for (const Shape& shape : kShapes) {
    unsigned int seed = shape.seed;
    auto next = [&](unsigned int n) {
      seed = seed * 1103515245u + 12345u;
      return (seed >> 16) % n;
    };
    const unsigned int kKinds[] = {RPN_Expr, RPN_SelectList, RPN_ColumnList, RPN_ParamList, RPN_Stmt};
    // A subtree of at most `depth` levels; list kinds hold items of their own.
    std::function<Node*(int)> tree = [&](int depth) -> Node* {
      unsigned int kind = kKinds[next(5)];
      if (shape.plain && depth == 2 && (kind == RPN_SelectList || kind == RPN_ColumnList)) kind = RPN_Expr;
      std::vector<Node*> kids;
      unsigned int items = next(4);
      if (kind == RPN_SelectList)
        for (unsigned int i = 0; i < items; ++i)
          kids.push_back(Inner(RPN_SelectItem, {Inner(RPN_Expr, {Inner(RPN_QName, {Leaf(RPT_Identifier_, "x")})})}));
      if (kind == RPN_ColumnList)
        for (unsigned int i = 0; i < items; ++i) kids.push_back(Inner(RPN_Column, {Leaf(RPT_Identifier_, "x")}));
      unsigned int inner = depth > 0 ? next(depth == 3 ? shape.spread : 4) : 0;
      for (unsigned int i = 0; i < inner; ++i) kids.insert(kids.begin() + next(static_cast<unsigned int>(kids.size()) + 1), tree(depth - 1));
      if (kids.empty()) kids.push_back(Leaf(RPT_Identifier_, "x"));
      return Inner(kind, kids);
    };
    // The count of the list the model's finder picks under `n`, or -1.
    auto count = [](const Node* n, unsigned int k1, unsigned int i1, unsigned int k2, unsigned int i2,
                    unsigned int stop) -> long {
      const Node* l = n->Find_1_of_2_SubChildWithIDAndCat(k1, 0, k2, 0, stop);
      return l == nullptr ? -1 : static_cast<long>(l->CountLeafs(l->GetID() == k1 ? i1 : i2, 32).count);
    };
    int warned = 0;
    for (int round = 0; round < 300; ++round) {
      Reset();
      Script("x");
      Use(10, 0, true);
      Node* left = tree(5);
      Node* op = Leaf(RPT_UNION, "x");
      Node* right = tree(5);
      Node* into = tree(5);
      Node* source = tree(5);
      Run(Inner(RPN_Chunk, {Inner(RPN_Expr, {left, op, right}), Inner(RPN_Stmt, {into, source})}),
          {{111, right}, {120, into}});
      long l = count(left, RPN_SelectList, RPN_SelectItem, RPN_SelectList, RPN_SelectItem, 40001);
      long r = count(right, RPN_SelectList, RPN_SelectItem, RPN_SelectList, RPN_SelectItem, 40001);
      long i = count(into, RPN_ColumnList, RPN_Column, RPN_SelectList, RPN_SelectItem, RPN_ParamList);
      long s = count(source, RPN_SelectList, RPN_SelectItem, RPN_SelectList, RPN_SelectItem, 40001);
      std::string expected;
      if (l >= 0 && r >= 0 && l != r) expected += "Number or items in all parts of CONNECTED query does not match\n";
      if (i >= 0 && s >= 0 && i != s) expected += "Number of items in INTO and VALUES clauses does not match\n";
      std::string got;
      for (unsigned int m = 0; m < MessageCount(); ++m) got += MessageText(m).substr(MessageText(m).find(": ") + 2) + "\n";
      EXPECT_EQ(got, expected) << "round " << round << ", spread " << shape.spread;
      warned += MessageCount() > 0;
    }
    // The shapes reach both verdicts.
    EXPECT_GT(warned, 0);
    EXPECT_LT(warned, 300);
  }
}

// Checks walk deep trees step by step: a string initialiser nested a
// hundred thousand expressions deep is counted, and a check that climbs to
// the statement and rebuilds the text of a deep expression finishes.
TEST_F(HandBuiltChecks, DeepTreesAreWalkedWithoutRecursion) {
  const int kDepth = 100000;
  Script("v varchar2 ( 3 ) := 'abcd'");
  Node* name = Inner(RPN_QName, {Leaf(RPT_Identifier_, "v")});
  Node* type = Inner(RPN_DataType, {Inner(RPN_QName, {Leaf(RPT_Identifier_, "varchar2")}), Leaf(RPT_LeftParen, "("),
                                    Inner(RPN_Size, {Leaf(RPT_IntegerLiteral, "3")}), Leaf(RPT_RightParen, ")")});
  Node* assign = Leaf(RPT_Colon, ":=");
  Node* e = Expr(209, {Leaf(RPT_StringLiteral, "'abcd'")});
  Node* deepest = e;
  for (int i = 0; i < kDepth; ++i) e = Inner(RPN_Expr, {e});
  Node* decl = Inner(RPN_VariableDecl, {name, type, Inner(RPN_Default, {assign, e})});
  Use(10, 0, true);
  Run(Inner(RPN_Chunk, {Inner(RPN_Stmt, {decl})}), {{16, decl}, {39, deepest}});
  ASSERT_EQ(MessageCount(), 2u);
  EXPECT_NE(MessageText(0).find(": String initializer too long"), std::string::npos) << MessageText(0);
  EXPECT_NE(MessageText(1).find("can be used only in a MODEL clause"), std::string::npos);
}

}  // namespace
