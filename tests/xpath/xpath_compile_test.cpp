// XPath compilation inside the engine: the tokens the lexer gives and the
// expression trees the grammar builds, written compactly as kind names with
// their children ("Expr[path](...)"), plus the compile-time limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/categories.h"
#include "model/chunk.h"
#include "model/kind_names.h"
#include "model/message.h"
#include "model/node.h"
#include "model/token.h"
#include "xpath/xpath_object.h"

using namespace ZK7NS;

namespace {

std::string kind(unsigned int id) {
  std::string n = RpNameOfKind(id);
  // Both prefixes are four characters long, as the fixed 4 in compare and substr requires; a
  // prefix of another length would need both changed.
  for (const char* prefix : {"RPN_", "RPT_"})
    if (n.compare(0, 4, prefix) == 0) return n.substr(4);
  return n;
}

// The tree below a node: inner nodes as Kind[category](children), tokens as their text.
std::string shape(const Node* n) {
  // A node without children counts as a token and is printed as its text, which also ends the
  // recursion.
  if (n->GetFirstChildNode() == nullptr) return n->GetNodeText().data();
  std::string out = kind(n->GetID());
  if (n->GetCat() != nullptr) out += "[" + std::string(n->GetCat()->GetDisplayName(32).data()) + "]";
  out += "(";
  for (const Node* c = n->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
    out += (c == n->GetFirstChildNode() ? "" : " ") + shape(c);
  return out + ")";
}

// Keeps the object alive for as long as its tree is looked at. The order of the members matters:
// object has to be declared before ok, because the initializer of ok parses into it.
struct Compiled {
  XPathObject object;
  bool ok;
  explicit Compiled(const char* text) : ok(object.ParseAndAddXPathExpression(String(text), 1)) {}
  // Null when no expression was added or its chunk has no root. shape reads its argument
  // unchecked, so callers test for null first.
  const Node* expr() const {
    if (object.Expressions().empty()) return nullptr;
    const Node* root = object.Expressions()[0].chunk->m_root;
    return root != nullptr ? root->GetFirstChildNode() : nullptr;
  }
  Chunk* chunk() const { return object.Expressions().empty() ? nullptr : object.Expressions()[0].chunk; }
};

TEST(XPathGrammar, TreesOfExpressions) {
  // The rows pin nesting as well as names: in 1 + 2 * 3 the product is a child of the sum, and
  // parentheses add a within_parens level. A leading minus gets a node of its own, while a leading
  // plus leaves only the literal.
  struct Case {
    const char* text;
    const char* tree;
  } cases[] = {
      {"//x", "Expr[path](XP_Path(XP_RootNodeContext(/) XP_Step(/) XP_Step(XP_NodeTest(XP_NameTest(x)))))"},
      {"a/b", "Expr[path](XP_Path(XP_Step(XP_NodeTest(XP_NameTest(a))) XP_Step(/ XP_NodeTest(XP_NameTest(b)))))"},
      {"a//b", "Expr[path](XP_Path(XP_Step(XP_NodeTest(XP_NameTest(a))) XP_Step(/ /) "
               "XP_Step(XP_NodeTest(XP_NameTest(b)))))"},
      {"/", "Expr[path](XP_Path(XP_RootNodeContext(/)))"},
      {"(1, 2)", "Expr[within_parens](( Expr[list](Expr[integer_literal](1) , Expr[integer_literal](2)) ))"},
      {"$x[1]", "Expr[filter]($x XP_PredicateList([ XP_Predicate(Expr[integer_literal](1)) ]))"},
      {"a = b", "Expr[equal_set](Expr[path](XP_Path(XP_Step(XP_NodeTest(XP_NameTest(a))))) = "
                "Expr[path](XP_Path(XP_Step(XP_NodeTest(XP_NameTest(b))))))"},
      {"1 to 3", "Expr[range](Expr[integer_literal](1) to Expr[integer_literal](3))"},
      {"a[1][2]", "Expr[path](XP_Path(XP_Step(XP_NodeTest(XP_NameTest(a)) XP_PredicateList([ "
                  "XP_Predicate(Expr[integer_literal](1)) ] [ XP_Predicate(Expr[integer_literal](2)) ]))))"},
      {"fn:count(a)", "Expr[function_call](XP_FunctionCall(XP_NotSupported(fn : count) ( "
                      "XP_Param(Expr[path](XP_Path(XP_Step(XP_NodeTest(XP_NameTest(a)))))) )))"},
      {"-1", "Expr[unary_minus](- Expr[integer_literal](1))"},
      {"+1", "Expr[integer_literal](1)"},
      {"1 + 2 * 3", "Expr[plus](Expr[integer_literal](1) + Expr[mul](Expr[integer_literal](2) * "
                    "Expr[integer_literal](3)))"},
      {"@*", "Expr[path](XP_Path(XP_Step(XP_Axis(@) XP_NodeTest(XP_NameTest(*)))))"},
      {"child::text()", "Expr[path](XP_Path(XP_Step(XP_Axis(child) XP_NodeTest(XP_NodeType(text) ( )))))"},
      {"..", "Expr[path](XP_Path(XP_Step(XP_Axis(..))))"},
      {"a/$x", "Expr[path](XP_Path(XP_Step(XP_NodeTest(XP_NameTest(a))) XP_Step(/ $x)))"},
  };
  for (const Case& c : cases) {
    Compiled x(c.text);
    ASSERT_TRUE(x.ok) << c.text;
    ASSERT_NE(x.expr(), nullptr) << c.text;
    EXPECT_EQ(shape(x.expr()), c.tree) << c.text;
  }
}

TEST(XPathLexer, TokensOfTexts) {
  // The rows pin where tokens end: 1..3 is two integers around DotDot and not the decimals 1. and
  // .3, and a-b is one name unless blanks surround the minus. Comments, nested ones included, give
  // no token, and AND in capitals is a plain name.
  struct Case {
    const char* text;
    const char* tokens;  // kind:text, blank-separated
  } cases[] = {
      {"1..3", "IntegerLiteral:1 DotDot:.. IntegerLiteral:3"},
      {"5.", "DecimalLiteral:5."},
      {".5", "DecimalLiteral:.5"},
      {"1e3 + 2E-1", "FloatLiteral:1e3 PlusSign:+ FloatLiteral:2E-1"},
      {"a-b", "Identifier_:a-b"},
      {"a - b", "Identifier_:a MinusSign:- Identifier_:b"},
      {"AND", "Identifier_:AND"},
      {"'it''s'", "StringLiteral:'it''s'"},
      {"<!-- c -->//x", "Slash:/ SlashSlash__second_slash:/ Identifier_:x"},
      {"(: a (: b :) c :) //x", "Slash:/ SlashSlash__second_slash:/ Identifier_:x"},
      {"a instance of x* = 1", "Identifier_:a INSTANCE:instance OF:of Identifier_:x Asterisk:* Equal:= IntegerLiteral:1"},
  };
  for (const Case& c : cases) {
    XPathObject o;
    // The result is not looked at, since a text such as 1..3 is here for its tokens and not as an
    // expression.
    o.ParseAndAddXPathExpression(String(c.text), 0);
    ASSERT_NE(o.GetLastCompiledChunk(), nullptr) << c.text;
    std::string got;
    for (Token* t = o.GetLastCompiledChunk()->m_tokens.GetFirst(); t != nullptr; t = t->GetNext(0)) {
      if (!got.empty()) got += " ";
      got += kind(t->GetID()) + ":" + std::string(t->GetTextPtr(), t->GetTextLength());
    }
    EXPECT_EQ(got, c.tokens) << c.text;
  }
}

TEST(XPathGrammar, LimitsRefusedAtCompileTime) {
  // The limits are bracketed from both sides where a passing row exists: 80 parentheses pass and
  // 300 fail, a path of 18 steps passes and one of 20 fails. Ten predicates fail on a name and on
  // a parenthesized expression alike.
  struct Case {
    std::string text;
    bool ok;
    const char* message;
  } cases[] = {
      {std::string(300, '(') + "1" + std::string(300, ')'), false, "Expression nested too deeply"},
      {std::string(80, '(') + "1" + std::string(80, ')'), true, ""},
      {"x[1][2][3][4][5][6][7][8][9][10]", false, "No more than 9 predicates are supported."},
      {"(1 to 9)[1][2][3][4][5][6][7][8][9][10]", false, "No more than 9 predicates are supported."},
      {"/a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p/q/r/s/t", false, "Path too long"},
      {"/a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p/q/r", true, ""},
  };
  for (const Case& c : cases) {
    XPathObject o;
    EXPECT_EQ(o.ParseAndAddXPathExpression(String(c.text.c_str()), 0), c.ok) << c.text;
    // Rows that compile have no message to compare.
    if (c.ok) continue;
    ASSERT_NE(o.GetFirstError(), nullptr) << c.text;
    EXPECT_NE(std::string(o.GetFirstError()->m_text.data()).find(c.message), std::string::npos) << c.text;
  }
}

TEST(XPathMessages, SyntaxErrorTextAndEndingLocation) {
  XPathObject o;
  EXPECT_FALSE(o.ParseAndAddXPathExpression(String("a = = b"), 0));
  Message* m = o.GetFirstError();
  ASSERT_NE(m, nullptr);
  std::string text = m->m_text.data();
  // The second equals sign is the fifth character, so its column, counted from 1, is 5 and its
  // offset, counted from 0, is 4. The 29 is the length of the compared text.
  EXPECT_EQ(text.compare(0, 29, "ERROR line 1, col 5, offset 4"), 0) << text;
  EXPECT_NE(text.find("Found:  '='"), std::string::npos) << text;
  EXPECT_EQ(std::string(m->m_source.data()), "XPath");
  // The ending location is the start plus the token's size.
  EXPECT_EQ(m->m_ending.offset, m->m_start.offset);
  XPathObject o2;
  EXPECT_FALSE(o2.ParseAndAddXPathExpression(String("1 234"), 0));
  Message* m2 = o2.GetFirstError();
  ASSERT_NE(m2, nullptr);
  // 234 starts at offset 2 and has three characters, so its ending offset is 4, that of its last
  // character. The single equals sign above therefore ends where it starts.
  EXPECT_EQ(m2->m_ending.offset, m2->m_start.offset + 2);
}

TEST(XPathObjects, CopyStartsWithItsOwnCompiler) {
  XPathObject a;
  ASSERT_TRUE(a.ParseAndAddXPathExpression(String("//a"), 1));
  XPathObject b(&a);
  EXPECT_EQ(b.GetMessageCount(), 0u);
  EXPECT_TRUE(b.Expressions().empty());
  ASSERT_TRUE(b.ParseAndAddXPathExpression(String("//b"), 2));
  // Compiling in the copy must not add an expression to the object it was made from; the separate
  // chunk lists below show the same for the compilers.
  EXPECT_EQ(a.Expressions().size(), 1u);
  EXPECT_EQ(b.Expressions().size(), 1u);
  EXPECT_NE(a.Expressions()[0].chunk->m_chunklist, b.Expressions()[0].chunk->m_chunklist);
}

}  // namespace
