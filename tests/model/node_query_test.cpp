// Node search, navigation, rebuilt text, SQL*Plus free text, positions and
// the text dumps of a subtree.
#include "doc_fixture.h"
#include "model/categories.h"
#include "model/useq.h"

namespace zk7test {

// Exercises the read side of a node tree: finding relatives by kind and category, moving in
// document order, rebuilding text, computing positions and dumping a subtree. Apart from the test
// of continuation marks, the tests set a script, wrap its words in leaves and nest these by hand.
// Node kinds are therefore chosen freely and need not form valid SQL. The expected texts and
// offsets are derived from the script string, so a change to a script shifts them.
class NodeQuery : public DocFixture {};

TEST_F(NodeQuery, SiblingAndChildFinders) {
  Script("a b c d");
  Node* a = Leaf(10068, "a");
  Node* b = Leaf(10056, "b");
  Node* c = Leaf(10068, "c");
  Node* d = Leaf(10056, "d");
  Node* parent = Inner(40368, {a, b, c, d});
  EXPECT_EQ(a->FindSiblingWithID(10068), a) << "may return the node itself";
  // This finder begins at the first sibling whatever node it is called on, so c gives a. The
  // variant with a category below begins at the node itself and goes forward only.
  EXPECT_EQ(c->FindSiblingWithID(10068), a);
  EXPECT_EQ(c->FindSiblingWithIDAndCat(10056, 0), d) << "never looks back";
  EXPECT_EQ(d->FindSiblingWithIDAndCat(10068, 0), nullptr);
  // The node it is called on is a candidate too, and b matches the second of the two kind and
  // category pairs.
  EXPECT_EQ(b->Find_1_of_2_SiblingWithIDAndCat(10068, 0, 10056, 0), b);
  EXPECT_EQ(parent->CountChildrenWithID(10068), 2u);
  // Positions count from 1, so position 2 is b. Zero and a position past the four children give
  // false.
  EXPECT_TRUE(parent->HasChildAtPositionWithID(2, 10056));
  EXPECT_FALSE(parent->HasChildAtPositionWithID(0, 10068));
  EXPECT_FALSE(parent->HasChildAtPositionWithID(5, 10056));
}

TEST_F(NodeQuery, CategoryFilter) {
  Script("a");
  Node* n = Leaf(10068, "a");
  // On a node without a category the values 32 and 0 pass, while a value such as 35 needs a
  // category that holds it.
  EXPECT_TRUE(n->CheckNodeCatByName(32));
  EXPECT_TRUE(n->CheckNodeCatByName(0));
  EXPECT_FALSE(n->CheckNodeCatByName(35));
  // The top bit is a flag beside the value, and the comparison with 35 must ignore it.
  n->AddCat(new (chunk()) ExprCat(35 | 0x80000000u));
  EXPECT_TRUE(n->CheckNodeCatByName(35));
  EXPECT_FALSE(n->CheckNodeCatByName(36));
}

TEST_F(NodeQuery, DepthLimitedSearchLooksOnlyAtFirstChildAtDepthZero) {
  Script("a b c");
  Node* deep = Leaf(10056, "c");
  Node* first = Inner(40470, {Leaf(10068, "a")});
  Node* second = Leaf(10056, "b");
  Node* parent = Inner(40368, {first, second, Inner(40469, {deep})});
  // At depth 0 only the first child is compared, so the direct child b is missed although it
  // matches. Depth 1 reaches it.
  EXPECT_EQ(parent->i_FindSubChildWithIDAndCatMaxDept(10056, 0, 0), nullptr);
  EXPECT_EQ(parent->i_FindSubChildWithIDAndCatMaxDept(10056, 0, 1), second);
  // The shallowest match wins over an earlier deeper one.
  Node* shallow = Leaf(10056, "b");
  (void)shallow;
}

TEST_F(NodeQuery, IterativeDeepeningPrefersShallowerMatch) {
  Script("x y");
  Node* deepmatch = Leaf(10056, "x");
  Node* shallowmatch = Leaf(10056, "y");
  Node* first = Inner(40470, {Inner(40469, {deepmatch})});
  Node* root = Inner(40368, {first, Inner(40469, {shallowmatch})});
  // The full-depth pass meets the deep match first; the deepening then
  // returns the shallower one.
  EXPECT_EQ(root->FindSubChildWithIDAndCatMaxDept(10056, 0, 5), shallowmatch);
  (void)deepmatch;
  // Here the match in the first branch lies four levels below the root and the one in the second
  // branch two, so y must win although x comes first in document order.
  Node* r2first = Inner(40470, {Inner(40469, {Inner(40471, {Leaf(10056, "x")})})});
  Node* r2second = Inner(40469, {Leaf(10056, "y")});
  Node* root2 = Inner(40368, {r2first, r2second});
  EXPECT_EQ(root2->FindSubChildWithIDAndCatMaxDept(10056, 0, 5), r2second->GetFirstChildNode());
}

TEST_F(NodeQuery, StopKindHidesSubtreeButMatchesItself) {
  Script("a b");
  Node* hidden = Leaf(10056, "a");
  Node* stop = Inner(40470, {hidden});
  Node* root = Inner(40368, {stop});
  // The last argument is the stop kind: such a node is compared itself, but its children are not
  // visited. The leaf a is therefore hidden, while the stop node can still be the result.
  EXPECT_EQ(root->Find_1_of_2_SubChildWithIDAndCat(10056, 0, 10056, 0, 40470), nullptr);
  EXPECT_EQ(root->Find_1_of_2_SubChildWithIDAndCat(40470, 0, 10056, 0, 40470), stop);
  // The search begins with the node it is called on.
  EXPECT_EQ(root->Find_1_of_2_SubChildWithIDAndCat(40368, 0, 10056, 0, 40470), root);
}

TEST_F(NodeQuery, DocumentOrderNavigation) {
  Script("a b c d");
  Node* a = Leaf(10068, "a");
  Node* b = Leaf(10068, "b");
  Node* x = Inner(40470, {a, b});
  Node* c = Leaf(10068, "c");
  Node* root = Inner(40275, {x, c});
  EXPECT_EQ(root->GetNextNode(), x);
  EXPECT_EQ(x->GetNextNode(), a);
  // b is the last child of x, so the step climbs to x and takes its next sibling.
  EXPECT_EQ(b->GetNextNode(), c);
  EXPECT_EQ(c->GetNextNode(), nullptr);
  // Skipping the children of x passes over a and b, which plain stepping would visit first.
  EXPECT_EQ(x->IgnoreChildrenAndGetNextNode(), c);
  EXPECT_EQ(a->GetPreviousNode(), x) << "a first child's previous node is its parent";
  EXPECT_EQ(c->GetPreviousNode(), b) << "the deepest last descendant of the sibling";
  EXPECT_EQ(root->GetLevel(), 0u);
  EXPECT_EQ(x->GetLevel(), 1u);
  EXPECT_EQ(a->GetLevel(), 2u);
  // The index is the place in document order counted from the given node: root 0, x 1, a 2, b 3, c
  // 4.
  EXPECT_EQ(c->GetIndex(root), 4);
  // Without an argument the index counts from the chunk's root node, which therefore has to be set
  // first.
  chunk()->SetRootNode(root);
  EXPECT_EQ(root->GetIndex(), 0);
  EXPECT_EQ(b->GetIndex(), 3);
  EXPECT_EQ(Leaf(10068, "d")->GetIndex(), -1) << "outside the tree";
  EXPECT_EQ(a->FindAncestor(40275), root);
  // Both kinds occur above a; the direct parent x is nearer than root.
  EXPECT_EQ(a->FindNearestAncestor(1, 2, 40275, 40470), x);
}

TEST_F(NodeQuery, SelectListLeafCountSeesStarThroughParentheses) {
  Script("* a b");
  Node* star = Leaf(10068, "*");
  Node* qname = Inner(40470, {star});
  Node* innerexpr = Inner(40368, {qname});
  Node* parenexpr = Inner(40368, {innerexpr});
  // Category 35 marks the outer expression as the parenthesised one, as in the next test. The star
  // lies four levels below its item and must still be reported.
  parenexpr->AddCat(new (chunk()) ExprCat(35));
  Node* item1 = Inner(40497, {parenexpr});
  Node* item2 = Inner(40497, {Leaf(10068, "a")});
  Node* item3 = Inner(40497, {Leaf(10068, "b")});
  Node* list = Inner(40496, {item1, item2, item3});
  Node::LeafCount count = list->CountLeafs(40497, 0);
  EXPECT_EQ(count.count, 3u);
  EXPECT_TRUE(count.star);
  // An item holds no child of the item kind, so the count is zero and no star is reported.
  Node::LeafCount none = item2->CountLeafs(40497, 0);
  EXPECT_EQ(none.count, 0u);
  EXPECT_FALSE(none.star);
}

TEST_F(NodeQuery, ExpressionCategoryThroughParentheses) {
  Script("a");
  Node* inner = Inner(40368, {Leaf(10068, "a")});
  inner->AddCat(new (chunk()) ExprCat(212));
  Script("( a )");
  Node* open = Leaf(10108, "(");
  Node* mid = inner;
  Node* close = Leaf(10122, ")");
  Node* paren = new (chunk()) Node(40368u, chunk());
  paren->AdoptNode(open);
  paren->AdoptNode(mid);
  paren->AdoptNode(close);
  paren->AddCat(new (chunk()) ExprCat(35));
  // paren itself carries 35, so 212 can only come from the middle child between the two
  // parentheses.
  EXPECT_TRUE(paren->IsExprWithinOptionalMultipleParensHaving(212));
  EXPECT_FALSE(paren->IsExprWithinOptionalMultipleParensHaving(213));
  // A token leaf is not an expression node and fails without any category being compared.
  EXPECT_FALSE(Leaf(10068, "a")->IsExprWithinOptionalMultipleParensHaving(212));
}

// One row of the spacing test: the language in force, the tokens in order as kind and text, and
// the exact text the rebuild must give.
struct RebuildCase {
  unsigned int language;
  std::vector<std::pair<unsigned int, const char*>> tokens;
  const char* expected;
};

TEST_F(NodeQuery, RebuiltTextSpacing) {
  // Some spacing depends on the language: @db joins the name before it in 10 but not in 20, and a
  // single colon gets a space before it only in 20. A line comment is followed by a line break,
  // since the next token would otherwise become part of the comment. The last row uses names of 9,
  // 16 and 32 bytes, on both sides of sixteen.
  const RebuildCase cases[] = {
      {10, {{RPT_SELECT, "SELECT"}, {10068, "a"}, {10092, ","}, {10068, "b"}, {RPT_FROM, "FROM"}, {10068, "t"}},
       "SELECT a, b FROM t"},
      {10, {{10068, "a"}, {10108, "("}, {10068, "b"}, {10122, ")"}}, "a(b)"},
      {10, {{10068, "x"}, {10098, "="}, {10054, "1"}}, "x=1"},
      {10, {{10068, "COUNT"}, {10108, "("}, {10087, "*"}, {10122, ")"}, {RPT_FROM, "FROM"}}, "COUNT(*)FROM"},
      {10, {{RPT_SELECT, "SELECT"}, {10087, "*"}, {RPT_FROM, "FROM"}}, "SELECT * FROM"},
      {10, {{10056, "'a'"}, {10056, "'b'"}}, "'a' 'b'"},
      {10, {{10068, "x"}, {10068, "@db"}}, "x@db"},
      {20, {{10068, "x"}, {10068, "@db"}}, "x @db"},
      {20, {{10068, "a"}, {10090, ":"}, {10068, "b"}}, "a :b"},
      {10, {{10068, "a"}, {10090, ":"}, {10068, "b"}}, "a:b"},
      {20, {{10068, "a"}, {10090, "::"}, {10068, "b"}}, "a::b"},
      {20, {{10068, "a"}, {10123, ";"}, {10054, "1"}}, "a;1"},
      {10, {{10068, "a"}, {10123, ";"}, {10054, "1"}}, "a; 1"},
      {20, {{10068, "a"}, {10123, ";"}, {10068, "b"}}, "a; b"},
      {10, {{10068, "a"}, {10016, "-- c"}, {10068, "b"}}, "a-- c\nb"},
      {10, {{10068, "long_name"}, {10092, ","}, {10068, "sixteen_bytes_xy"}, {10092, ","},
            {10068, "a_name_longer_than_sixteen_bytes"}},
       "long_name, sixteen_bytes_xy, a_name_longer_than_sixteen_bytes"},
  };
  for (const RebuildCase& c : cases) {
    Use(c.language, 0, true);
    std::string script;
    // The script puts a space after each token, so a text such as x=1 shows that the spacing is
    // worked out from the tokens and not copied from the script.
    for (auto& t : c.tokens) script += std::string(t.second) + " ";
    Script(script.c_str());
    std::vector<Node*> leaves;
    for (auto& t : c.tokens) leaves.push_back(Leaf(t.first, t.second));
    Node* n = Inner(40368, leaves);
    EXPECT_EQ(S(n->GetRebuildedText()), c.expected);
    // The same text into a buffer of exactly its size; one byte less fails.
    std::string expected = c.expected;
    // There is no room for a terminating zero: x=1 must fit in 3 bytes and fail in 2. Readers of
    // the buffer have to use the returned length.
    std::vector<char> buffer(expected.size());
    unsigned long length = 0;
    ASSERT_TRUE(n->RebuildTextInto(buffer.data(), buffer.size(), &length)) << c.expected;
    EXPECT_EQ(std::string(buffer.data(), length), expected);
    EXPECT_FALSE(n->RebuildTextInto(buffer.data(), buffer.size() - 1, &length)) << c.expected;
  }
}

TEST_F(NodeQuery, TokenNodeRebuildsItsTextUnchanged) {
  Script("'a  b'");
  EXPECT_EQ(S(Leaf(10056, "'a  b'")->GetRebuildedText()), "'a  b'");
  Node* leaf = Leaf(10056, "'a  b'");
  char buffer[8];
  unsigned long length = 0;
  // The literal is 6 bytes long with its quotes, and the two inner spaces must survive.
  ASSERT_TRUE(leaf->RebuildTextInto(buffer, 6, &length));
  EXPECT_EQ(std::string(buffer, length), "'a  b'");
  EXPECT_FALSE(leaf->RebuildTextInto(buffer, 5, &length));
}

TEST_F(NodeQuery, ContinuationMarks) {
  // The function works on the text it is given, so a node without tokens or chunk will do.
  Node n;
  // The hyphen and the line break go, which leaves the space before them and the two after: three
  // in all. With true one space fewer remains.
  EXPECT_EQ(S(n.WithoutContinuation("PROMPT a -\n  b", false)), "PROMPT a   b");
  EXPECT_EQ(S(n.WithoutContinuation("PROMPT a -\n  b", true)), "PROMPT a  b");
  EXPECT_EQ(S(n.WithoutContinuation("a -\r\rb", false)), "a b") << "one more CR is dropped";
  EXPECT_EQ(S(n.WithoutContinuation("a -\r\nb", false)), "a \nb") << "a LF after the CR stays";
  // A hyphen counts as a mark only directly before a line break, so hyphens within a line or at
  // the very end of the text stay.
  EXPECT_EQ(S(n.WithoutContinuation("x - - y", false)), "x - - y");
  EXPECT_EQ(S(n.WithoutContinuation("x -", false)), "x -");
  EXPECT_EQ(S(n.WithoutContinuation("", true)), "");
}

TEST_F(NodeQuery, SqlPlusFreeTextUnquotes) {
  Script("  'it''s -\n  here'  ");
  Node* n = Leaf(10035, "'it''s -\n  here'");
  // With true the outer quotes go and the doubled quote becomes one; with false both stay. The
  // continuation is joined either way and leaves two spaces.
  EXPECT_EQ(S(n->GetSqlPlusFreeText(true)), "it's  here");
  EXPECT_EQ(S(n->GetSqlPlusFreeText(false)), "'it''s  here'");
}

TEST_F(NodeQuery, AnalysisName) {
  Script("abc \"Mixed\"");
  // An unquoted name is folded to upper case and quoted, so it can be compared with a quoted name,
  // which keeps its case.
  EXPECT_EQ(S(Leaf(10068, "abc")->GetAnalysisName()), "\"ABC\"");
  EXPECT_EQ(S(Leaf(10068, "\"Mixed\"")->GetAnalysisName()), "\"Mixed\"");
}

TEST_F(NodeQuery, BytePositionsAndCharacterSizes) {
  // Multi-byte characters before and inside the tokens.
  Script("x\xC3\xA9 = 'caf\xC3\xA9'\r\nabc");
  Node* a = Leaf(10068, "x\xC3\xA9");
  Node* eq = Leaf(10098, "=");
  Node* lit = Leaf(10056, "'caf\xC3\xA9'");
  Node* last = Leaf(10068, "abc");
  Node* n = Inner(40368, {a, eq, lit, last});
  EXPECT_EQ(n->GetBeginByteSize(), 3u);
  // Each accented letter takes two bytes, so the literal covers bytes 6 to 12. Columns count from
  // 1 and offsets from 0, which makes the end column 13 and the end offset 12.
  EXPECT_EQ(lit->GetEndByteCol(), 13u);
  EXPECT_EQ(lit->GetEndChunkByteOffset(), 12u);
  EXPECT_EQ(a->GetCharSize(), 2u);
  EXPECT_EQ(n->GetEndLine(), 2u);
  EXPECT_EQ(n->GetCharSize(), 16u) << "offsets 0..15 in characters";
  Location end = lit->GetEndingCharLoc();
  EXPECT_EQ(end, Location(1, 11, 10));
  unsigned long len = 0;
  const char* text = n->GetChunkTextRef(&len);
  // The reference points at the text from the first to the last token, line break included, and
  // its end is given only by the length.
  EXPECT_EQ(std::string(text, len), "x\xC3\xA9 = 'caf\xC3\xA9'\r\nabc");
  EXPECT_EQ(S(eq->GetNodeText()), "=");
}

TEST_F(NodeQuery, TrailingCommentsExtendTheSize) {
  Script("a b -- c\n/* d */ e");
  Node* n = Inner(40368, {Leaf(10068, "a"), Leaf(10068, "b")});
  // The comment tokens are made after the node and simply follow its last token. The following e
  // ends the run.
  Tok(10025, "-- c");
  Tok(10024, "/* d */");
  Tok(10068, "e");
  EXPECT_EQ(n->GetCharSize(), 3u);
  // a b covers offsets 0 to 2, and the block comment ends at offset 15; the line break between the
  // comments is counted as well.
  EXPECT_EQ(n->GetCharSizeWithTrailingComments(), 16u);
}

TEST_F(NodeQuery, StructureDump) {
  Script("select x\tq\ny");
  Node* kw = Leaf(RPT_SELECT, "select");
  Node* id = Leaf(10068, "x\tq\ny");
  Node* root = Inner(40275, {kw, id});
  String out;
  root->Serialize_Structure_Save(out, 0, false, DUMP_NO_CONSTRAINTS);
  // Names appear without their prefix and two spaces indent each level. Without the text option
  // only the identifier shows its text, with tab and line break escaped so that a node stays on
  // one line.
  EXPECT_EQ(S(out), "Chunk     (1,1B)\n  SELECT\n  Identifier_  [x\\tq\\ny]");
  String withtext;
  root->Serialize_Structure_Save(withtext, 0, true, DUMP_NO_CONSTRAINTS);
  EXPECT_EQ(S(withtext),
            "Chunk  [select...x\\tq\\ny]     (1,1B)\n  SELECT  [select]\n  Identifier_  [x\\tq\\ny]");
  // An empty token text turns the leaf into a ghost node, which the dump marks with a plus sign in
  // place of the text, even when text is asked for.
  id->m_first->m_textlen = 0;
  String ghost;
  id->Serialize_Structure_Save(ghost, 1, true, 0);
  EXPECT_EQ(S(ghost), "  Identifier_ +");
}

TEST_F(NodeQuery, StructureDumpShowsCategoryUniquenessAndDependencies) {
  Script("a");
  Node* n = Inner(40368, {Leaf(10068, "a")});
  n->AddCat(new (chunk()) ExprCat(164));
  n->GetOrCreateUSeq()->Add(1004, 40294, n);
  n->AddDependency("", "9.0.1", "", "", "T");
  String out;
  n->Serialize_Structure_Save(out, 0, false, 0);
  // The category and position stand on the node's own line; uniqueness entries and then
  // dependencies follow on lines of their own, before the children.
  EXPECT_EQ(S(out),
            "Expr      cat plus     (1,1B)\n  <uniq-1004, domain=RPN_AttributeSpec, node=RPN_Expr>\n"
            "  <support=\"9.0.1\", txt=\"T\", RPN_Expr>\n  Identifier_  [a]");
  String bare;
  // Each of the three flags drops one of these parts, and the children are still listed.
  n->Serialize_Structure_Save(bare, 0, false, DUMP_NO_USEQ | DUMP_NO_INNER_VERSIONDEPS | DUMP_NO_CATEGORIES);
  EXPECT_EQ(S(bare), "Expr     (1,1B)\n  Identifier_  [a]");
}

TEST_F(NodeQuery, KeywordLines) {
  Script("order x by y");
  Node* n = Inner(40470, {Leaf(RPT_ORDER, "order"), Leaf(10068, "x"), Leaf(RPT_BY, "by")});
  // Each keyword gives a line with its own text, the phrase it belongs to and the kind of its
  // parent. The plain token x between them does not break the phrase ORDER BY.
  EXPECT_EQ(S(n->GetKeywordASTInfoLines()), "ORDER | ORDER BY | QName\nBY | ORDER BY | QName\n");
  Script("order y by");
  Node* inner = Inner(40368, {Leaf(10068, "y")});
  Node* m = Inner(40470, {Leaf(RPT_ORDER, "order"), inner, Leaf(RPT_BY, "by")});
  // An inner node between the two keywords does break the phrase, so each keyword stands alone.
  EXPECT_EQ(S(m->GetKeywordASTInfoLines()), "ORDER | ORDER | QName\nBY | BY | QName\n");
  EXPECT_EQ(S(Leaf(RPT_ORDER, "order")->GetKeywordASTInfoLines()), "");
}

}  // namespace zk7test
