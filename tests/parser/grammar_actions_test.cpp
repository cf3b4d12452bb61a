// The grammar-action kit: node building takes temporary lists apart, empty
// values add nothing, notes on a list cover its items and move with them,
// categories merge, appends and renames work on the value's node (the fixed
// append forms as the list form), a kind's own category call as the general
// one; word lists match whole words in either case.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "parser/grammar_actions.h"
#include "model/categories.h"
#include "model/node.h"
#include "model/token.h"
#include "model/version_dep.h"
#include "parser/anyparser_chunk_fixture.h"

using namespace ZK7NS;

namespace {

struct ActionKit : ::testing::Test {
  zk7test::ParserChunk real{10};
  Chunk* chunk = real.chunk();
  std::string text = "a b c d";

  // A token value for the i-th letter of the text.
  AnyParserValue Tok(unsigned int i, unsigned int kind = RPT_Identifier_) {
    AnyParserValue v{};
    v.text = text.c_str() + 2 * i;
    v.len = 1;
    v.line = 1;
    v.bytecol = 1 + 2 * i;
    v.byteoffset = 2 * i;
    v.chunk = chunk;
    Token* t = new (chunk) Token(chunk);
    t->SetID(kind);
    t->SetText(v.text, v.len);
    chunk->AppendToken(t);
    v.token = t;
    v.node = t != nullptr ? new (chunk) Node(t, chunk) : nullptr;
    return v;
  }
  // The tree as kinds in brackets, e.g. "40001(10068,10068)".
  std::string Shape(const Node* n) {
    std::string s = std::to_string(n->GetID());
    if (n->GetChildCount() == 0) return s;
    s += "(";
    unsigned int i = 0;
    for (Node* c = n->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling(), ++i) s += (i ? "," : "") + Shape(c);
    return s + ")";
  }
};

TEST_F(ActionKit, TemporaryListsLandFlatUnderTheNodeThatTakesThem) {
  AnyParserValue a = Tok(0), b = Tok(1), c = Tok(2), empty{}, list{};
  ASSERT_TRUE(ora_act::Build(chunk, list, ora_act::LIST_KIND, {&a, &empty, &b}));
  AnyParserValue out{};
  ora_act::Build(chunk, out, RPN_Where, {&list, &c});
  EXPECT_EQ(Shape(out.node), std::to_string(RPN_Where) + "(10068,10068,10068)");
  EXPECT_EQ(ora_act::ChildCount(out), 3u);
  EXPECT_EQ(ora_act::Id(out), static_cast<unsigned int>(RPN_Where));
}

TEST_F(ActionKit, ChildlessGrammarNodeAndEmptyValueAddNothing) {
  AnyParserValue a = Tok(0), inner{}, empty{}, out{};
  ora_act::Build(chunk, inner, RPN_Alias, {&empty});
  ora_act::Build(chunk, out, RPN_Where, {&inner, &a, &empty});
  EXPECT_EQ(ora_act::ChildCount(out), 1u);
  EXPECT_EQ(ora_act::Id(empty), ora_act::EMPTY_KIND);
}

TEST_F(ActionKit, ListAppendRenameAndFrontInsertion) {
  AnyParserValue a = Tok(0), comma = Tok(1, RPT_Comma), b = Tok(2), d = Tok(3), list{};
  ora_act::Build(chunk, list, RPN_ColumnList, {&a});
  ora_act::Add(chunk, list, {&comma, &b});
  ora_act::AddBefore(chunk, list, d);
  EXPECT_EQ(ora_act::ChildCount(list), 4u);
  EXPECT_TRUE(ora_act::HasChildAt(list, 3, RPT_Comma));  // positions count from 1
  ora_act::Rename(b, RPT_KeywordIdentifier);
  EXPECT_TRUE(ora_act::HasChild(list, RPT_KeywordIdentifier));
}

TEST_F(ActionKit, NoteOnAListMovesIntoTheNodeThatTakesIt) {
  AnyParserValue a = Tok(0), b = Tok(1), list{}, out{};
  ora_act::Build(chunk, list, ora_act::LIST_KIND, {&a, &b});
  ora_act::AddVersion(chunk, list, "", "11.1.0", "", "", "PIVOT clause");
  ora_act::Build(chunk, out, RPN_TableRef, {&list});
  VersionDependency* d = out.node->GetFirstDependency();
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d->m_supported.data(), "11.1.0");
  EXPECT_STREQ(d->m_text.data(), "PIVOT clause");
  EXPECT_EQ(d->m_first, a.node);
  EXPECT_EQ(d->m_last, b.node);
}

TEST_F(ActionKit, NotNullCategoriesMergeIntoOne) {
  AnyParserValue a = Tok(0), b = Tok(1), out{};
  ora_act::Build(chunk, out, RPN_Constraint, {&a, &b});
  ora_act::AddCat(chunk, out, ora_act::CAT_CONSTRAINT, 35);
  ora_act::AddCat(chunk, out, ora_act::CAT_CONSTRAINT, ora_act::CAT_NOT_BIT);
  ASSERT_NE(out.node->GetCat(), nullptr);
  EXPECT_EQ(out.node->GetCat()->GetValue(), 35u | ora_act::CAT_NOT_BIT);
  EXPECT_TRUE(ora_act::HasCat(chunk, out, ora_act::CAT_CONSTRAINT, 35));
}

// Two nodes given the same category share one read-only record; a value
// merged into one of them gives that node its own record (or the shared one
// of the merged value) and leaves the other node and the shared record as
// they were. Values with other flag bits or large name codes get a record
// of the node's own at once; a merge keeps the node's kind.
TEST_F(ActionKit, SharedCategoriesStayUnchangedWhenANodeMergesIntoOne) {
  struct Row {
    const char* name;
    unsigned int kind, first, merged_kind, merged;
    bool first_shared, after_shared;
  } rows[] = {
      {"flag merged into a shared name", ora_act::CAT_CONSTRAINT, 35, ora_act::CAT_CONSTRAINT, ora_act::CAT_NOT_BIT,
       true, false},
      {"name merged into a shared name", ora_act::CAT_EXPR, 0x40, ora_act::CAT_EXPR, 0x80, true, true},
      {"the same name again", ora_act::CAT_EXPR, 232, ora_act::CAT_EXPR, 232, true, true},
      {"a common expression flag", ora_act::CAT_EXPR, 206, ora_act::CAT_EXPR, 0x01000000u, true, true},
      {"a second expression flag", ora_act::CAT_EXPR, 206 | 0x01000000u, ora_act::CAT_EXPR, 0x02000000u, true,
       false},
      {"another kind's value keeps the kind", ora_act::CAT_DATATYPE, 34, ora_act::CAT_EXPR, 0x100, true, false},
      {"flag value of its own", ora_act::CAT_EXPR, 0x08000000u, ora_act::CAT_EXPR, 0x10000000u, false, false},
      {"large name of its own", ora_act::CAT_EXPR, 300, ora_act::CAT_EXPR, 1, false, false},
  };
  for (const Row& r : rows) {
    AnyParserValue a = Tok(0), b = Tok(1), one{}, two{};
    ora_act::Build1(chunk, one, RPN_Where, a);
    ora_act::Build1(chunk, two, RPN_Where, b);
    ora_act::AddCat(chunk, one, r.kind, r.first);
    ora_act::AddCat(chunk, two, r.kind, r.first);
    NodeCat* before = two.node->GetCat();
    ASSERT_NE(before, nullptr) << r.name;
    EXPECT_EQ(IsSharedNodeCat(before), r.first_shared) << r.name;
    EXPECT_EQ(one.node->GetCat() == before, r.first_shared) << r.name;
    ora_act::AddCat(chunk, one, r.merged_kind, r.merged);
    NodeCat* after = one.node->GetCat();
    ASSERT_NE(after, nullptr) << r.name;
    EXPECT_EQ(after->GetKind(), r.kind) << r.name;
    EXPECT_EQ(after->GetValue(), r.first | r.merged) << r.name;
    EXPECT_EQ(IsSharedNodeCat(after), r.after_shared) << r.name;
    EXPECT_EQ(two.node->GetCat(), before) << r.name;
    EXPECT_EQ(before->GetKind(), r.kind) << r.name;
    EXPECT_EQ(before->GetValue(), r.first) << r.name;
    if (r.first_shared) EXPECT_EQ(SharedNodeCat(r.kind, r.first)->GetValue(), r.first) << r.name;
  }
}

// APPEND of one to three values takes the fixed forms, more the list: each
// fixed form leaves the tree as the list form does, whatever the values
// are (plain tokens and nodes, temporary lists taken apart, childless nodes
// and empty values left out, a token's category moved to the list, a list
// without tokens given its first child's tokens and chunk).
struct AppendRow {
  const char* name;
  // Makes the target and up to three values in the fixture's chunk.
  void (*make)(ActionKit& kit, AnyParserValue& target, AnyParserValue* values);
  unsigned int count;
  // The target's tree afterwards with L for the list's kind, i for an
  // identifier and c for a comma; null: the target has no node.
  const char* shape;
};

// The shape pattern of a row in the kinds Shape writes.
std::string ShapeOf(const char* pattern) {
  std::string s;
  for (const char* p = pattern; *p != 0; ++p) {
    if (*p == 'L')
      s += std::to_string(RPN_ColumnList);
    else if (*p == 'i')
      s += std::to_string(RPT_Identifier_);
    else if (*p == 'c')
      s += std::to_string(RPT_Comma);
    else if (*p == 'A')
      s += std::to_string(RPN_Alias);
    else
      s += *p;
  }
  return s;
}

void AppendFixed(Chunk* chunk, AnyParserValue& target, AnyParserValue* v, unsigned int count) {
  if (count == 1) ora_act::Append1(chunk, target, v[0]);
  if (count == 2) ora_act::Append2(chunk, target, v[0], v[1]);
  if (count == 3) ora_act::Append3(chunk, target, v[0], v[1], v[2]);
}

void AppendList(Chunk* chunk, AnyParserValue& target, AnyParserValue* v, unsigned int count) {
  if (count == 1) ora_act::Add(chunk, target, {&v[0]});
  if (count == 2) ora_act::Add(chunk, target, {&v[0], &v[1]});
  if (count == 3) ora_act::Add(chunk, target, {&v[0], &v[1], &v[2]});
}

TEST_F(ActionKit, FixedAppendFormsLeaveTheTreeAsTheListFormDoes) {
  const AppendRow rows[] = {
      {"separator and item",
       [](ActionKit& k, AnyParserValue& t, AnyParserValue* v) {
         AnyParserValue a = k.Tok(0);
         ora_act::Build1(k.chunk, t, RPN_ColumnList, a);
         v[0] = k.Tok(1, RPT_Comma);
         v[1] = k.Tok(2);
       },
       2, "L(i,c,i)"},
      {"a temporary list taken apart",
       [](ActionKit& k, AnyParserValue& t, AnyParserValue* v) {
         AnyParserValue a = k.Tok(0), b = k.Tok(1), c = k.Tok(2);
         ora_act::Build1(k.chunk, t, RPN_ColumnList, a);
         ora_act::Build2(k.chunk, v[0], ora_act::LIST_KIND, b, c);
       },
       1, "L(i,i,i)"},
      {"an empty value, a token and a childless node",
       [](ActionKit& k, AnyParserValue& t, AnyParserValue* v) {
         AnyParserValue a = k.Tok(0), empty{};
         ora_act::Build1(k.chunk, t, RPN_ColumnList, a);
         v[0] = AnyParserValue{};
         v[1] = k.Tok(3);
         ora_act::Build1(k.chunk, v[2], RPN_Alias, empty);
       },
       3, "L(i,i)"},
      {"a token with a category",
       [](ActionKit& k, AnyParserValue& t, AnyParserValue* v) {
         AnyParserValue a = k.Tok(0);
         ora_act::Build1(k.chunk, t, RPN_ColumnList, a);
         v[0] = k.Tok(1);
         ora_act::AddCat(k.chunk, v[0], ora_act::CAT_EXPR, 232);
       },
       1, "L(i,i)"},
      {"a list without tokens or chunk",
       [](ActionKit& k, AnyParserValue& t, AnyParserValue* v) {
         t = AnyParserValue{};
         t.node = new (k.chunk) Node(RPN_ColumnList, nullptr);
         v[0] = k.Tok(0);
         v[1] = k.Tok(1, RPT_Comma);
       },
       2, "L(i,c)"},
      {"the list's own node",
       [](ActionKit& k, AnyParserValue& t, AnyParserValue* v) {
         AnyParserValue a = k.Tok(0);
         ora_act::Build1(k.chunk, t, RPN_ColumnList, a);
         v[0] = t;
       },
       1, "L(i)"},
      {"separator and a node as item",
       [](ActionKit& k, AnyParserValue& t, AnyParserValue* v) {
         AnyParserValue a = k.Tok(0), b = k.Tok(2);
         ora_act::Build1(k.chunk, t, RPN_ColumnList, a);
         v[0] = k.Tok(1, RPT_Comma);
         ora_act::Build1(k.chunk, v[1], RPN_Alias, b);
       },
       2, "L(i,c,A(i))"},
      {"separator and a token with a category",
       [](ActionKit& k, AnyParserValue& t, AnyParserValue* v) {
         AnyParserValue a = k.Tok(0);
         ora_act::Build1(k.chunk, t, RPN_ColumnList, a);
         v[0] = k.Tok(1, RPT_Comma);
         v[1] = k.Tok(2);
         ora_act::AddCat(k.chunk, v[1], ora_act::CAT_EXPR, 232);
       },
       2, "L(i,c,i)"},
      {"separator and a temporary list",
       [](ActionKit& k, AnyParserValue& t, AnyParserValue* v) {
         AnyParserValue a = k.Tok(0), b = k.Tok(2), c = k.Tok(3);
         ora_act::Build1(k.chunk, t, RPN_ColumnList, a);
         v[0] = k.Tok(1, RPT_Comma);
         ora_act::Build2(k.chunk, v[1], ora_act::LIST_KIND, b, c);
       },
       2, "L(i,c,i,i)"},
      {"a value without node as the list",
       [](ActionKit& k, AnyParserValue& t, AnyParserValue* v) {
         t = AnyParserValue{};
         v[0] = k.Tok(0);
       },
       1, nullptr},
  };
  for (const AppendRow& row : rows) {
    AnyParserValue fixed{}, listed{}, fv[3], lv[3];
    row.make(*this, fixed, fv);
    row.make(*this, listed, lv);
    AppendFixed(chunk, fixed, fv, row.count);
    AppendList(chunk, listed, lv, row.count);
    if (row.shape == nullptr) {
      EXPECT_EQ(fixed.node, nullptr) << row.name;
      EXPECT_EQ(fv[0].node->GetParent(), nullptr) << row.name;
      continue;
    }
    ASSERT_NE(fixed.node, nullptr) << row.name;
    EXPECT_EQ(Shape(fixed.node), ShapeOf(row.shape)) << row.name;
    EXPECT_EQ(Shape(listed.node), ShapeOf(row.shape)) << row.name;
    EXPECT_EQ(fixed.node->GetChildCount(), listed.node->GetChildCount()) << row.name;
    EXPECT_EQ(fixed.node->GetChunk(), chunk) << row.name;
    EXPECT_EQ(listed.node->GetChunk(), chunk) << row.name;
    // The first and last tokens: the same letters of the text.
    ASSERT_NE(fixed.node->GetFirstToken(), nullptr) << row.name;
    EXPECT_EQ(fixed.node->GetFirstToken()->GetTextPtr(), listed.node->GetFirstToken()->GetTextPtr()) << row.name;
    EXPECT_EQ(fixed.node->GetLastToken()->GetTextPtr(), listed.node->GetLastToken()->GetTextPtr()) << row.name;
    for (Node* c = fixed.node->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
      EXPECT_EQ(c->GetParent(), fixed.node) << row.name;
    NodeCat* fc = fixed.node->GetCat();
    NodeCat* lc = listed.node->GetCat();
    ASSERT_EQ(fc != nullptr, lc != nullptr) << row.name;
    if (fc != nullptr) {
      EXPECT_EQ(fc->GetKind(), lc->GetKind()) << row.name;
      EXPECT_EQ(fc->GetValue(), lc->GetValue()) << row.name;
    }
  }
}

// BUILD of one to three values takes the fixed forms (the first child
// written with the node when it is plain): each leaves the tree as the list
// form does, whatever the values are, with the first child's backward link
// on the last child and every child's parent the new node.
struct BuildRow {
  const char* name;
  // Makes up to three values in the fixture's chunk.
  void (*make)(ActionKit& kit, AnyParserValue* values);
  unsigned int count;
  // The new node's tree (see AppendRow, L the built kind).
  const char* shape;
};

TEST_F(ActionKit, FixedBuildFormsLeaveTheTreeAsTheListFormDoes) {
  const BuildRow rows[] = {
      {"one token", [](ActionKit& k, AnyParserValue* v) { v[0] = k.Tok(0); }, 1, "L(i)"},
      {"a node, a separator and a token",
       [](ActionKit& k, AnyParserValue* v) {
         AnyParserValue a = k.Tok(0);
         ora_act::Build1(k.chunk, v[0], RPN_Alias, a);
         v[1] = k.Tok(1, RPT_Comma);
         v[2] = k.Tok(2);
       },
       3, "L(A(i),c,i)"},
      {"a temporary list first",
       [](ActionKit& k, AnyParserValue* v) {
         AnyParserValue a = k.Tok(0), b = k.Tok(1);
         ora_act::Build2(k.chunk, v[0], ora_act::LIST_KIND, a, b);
         v[1] = k.Tok(2);
       },
       2, "L(i,i,i)"},
      {"a temporary list alone",
       [](ActionKit& k, AnyParserValue* v) {
         AnyParserValue a = k.Tok(0), b = k.Tok(1);
         ora_act::Build2(k.chunk, v[0], ora_act::LIST_KIND, a, b);
       },
       1, "L(i,i)"},
      {"a temporary list of a temporary list and a node, then a token",
       [](ActionKit& k, AnyParserValue* v) {
         AnyParserValue a = k.Tok(0), b = k.Tok(1), inner{};
         ora_act::Build1(k.chunk, inner, ora_act::LIST2_KIND, a);
         ora_act::Build1(k.chunk, b, RPN_Alias, b);
         ora_act::Build2(k.chunk, v[0], ora_act::LIST_KIND, inner, b);
         v[1] = k.Tok(2);
       },
       2, "L(i,A(i),i)"},
      {"a temporary list with a category first",
       [](ActionKit& k, AnyParserValue* v) {
         AnyParserValue a = k.Tok(0), b = k.Tok(1);
         ora_act::Build2(k.chunk, v[0], ora_act::LIST_KIND, a, b);
         ora_act::AddCat(k.chunk, v[0], ora_act::CAT_EXPR, 232);
         v[1] = k.Tok(2);
       },
       2, "L(i,i,i)"},
      {"a temporary list with a note first",
       [](ActionKit& k, AnyParserValue* v) {
         AnyParserValue a = k.Tok(0), b = k.Tok(1);
         ora_act::Build2(k.chunk, v[0], ora_act::LIST_KIND, a, b);
         ora_act::AddVersion(k.chunk, v[0], "", "11.1.0", "", "", "PIVOT clause");
         v[1] = k.Tok(2);
         v[2] = k.Tok(3);
       },
       3, "L(i,i,i,i)"},
      {"a token with a category first",
       [](ActionKit& k, AnyParserValue* v) {
         v[0] = k.Tok(0);
         ora_act::AddCat(k.chunk, v[0], ora_act::CAT_EXPR, 232);
         v[1] = k.Tok(1);
       },
       2, "L(i,i)"},
      {"an empty value and a childless node first",
       [](ActionKit& k, AnyParserValue* v) {
         AnyParserValue empty{};
         v[0] = AnyParserValue{};
         ora_act::Build1(k.chunk, v[1], RPN_Alias, empty);
         v[2] = k.Tok(2);
       },
       3, "L(i)"},
  };
  for (const BuildRow& row : rows) {
    AnyParserValue fixed{}, listed{}, fv[3], lv[3];
    row.make(*this, fv);
    row.make(*this, lv);
    if (row.count == 1) {
      ora_act::Build1(chunk, fixed, RPN_ColumnList, fv[0]);
      ora_act::Build(chunk, listed, RPN_ColumnList, {&lv[0]});
    } else if (row.count == 2) {
      ora_act::Build2(chunk, fixed, RPN_ColumnList, fv[0], fv[1]);
      ora_act::Build(chunk, listed, RPN_ColumnList, {&lv[0], &lv[1]});
    } else {
      ora_act::Build3(chunk, fixed, RPN_ColumnList, fv[0], fv[1], fv[2]);
      ora_act::Build(chunk, listed, RPN_ColumnList, {&lv[0], &lv[1], &lv[2]});
    }
    ASSERT_NE(fixed.node, nullptr) << row.name;
    EXPECT_EQ(Shape(fixed.node), ShapeOf(row.shape)) << row.name;
    EXPECT_EQ(Shape(listed.node), ShapeOf(row.shape)) << row.name;
    EXPECT_EQ(fixed.node->GetChildCount(), listed.node->GetChildCount()) << row.name;
    EXPECT_EQ(fixed.node->GetChunk(), chunk) << row.name;
    EXPECT_EQ(fixed.node->GetParent(), nullptr) << row.name;
    EXPECT_EQ(fixed.node->GetNextSibling(), nullptr) << row.name;
    EXPECT_EQ(fixed.token, nullptr) << row.name;
    ASSERT_NE(fixed.node->GetFirstToken(), nullptr) << row.name;
    EXPECT_EQ(fixed.node->GetFirstToken()->GetTextPtr(), listed.node->GetFirstToken()->GetTextPtr()) << row.name;
    EXPECT_EQ(fixed.node->GetLastToken()->GetTextPtr(), listed.node->GetLastToken()->GetTextPtr()) << row.name;
    Node* first = fixed.node->GetFirstChildNode();
    ASSERT_NE(first, nullptr) << row.name;
    EXPECT_EQ(first->GetPrevSibling(), nullptr) << row.name;
    Node* last = first;
    for (Node* c = first; c != nullptr; c = c->GetNextSibling()) {
      EXPECT_EQ(c->GetParent(), fixed.node) << row.name;
      last = c;
    }
    EXPECT_EQ(fixed.node->GetLastChildNode(), last) << row.name;
    NodeCat* fc = fixed.node->GetCat();
    NodeCat* lc = listed.node->GetCat();
    ASSERT_EQ(fc != nullptr, lc != nullptr) << row.name;
    if (fc != nullptr) EXPECT_EQ(fc->GetValue(), lc->GetValue()) << row.name;
  }
  // WRAP: the value is its own target, read before it changes.
  AnyParserValue v = Tok(0);
  Node* leaf = v.node;
  ora_act::Build1(chunk, v, RPN_Alias, v);
  ASSERT_NE(v.node, leaf);
  EXPECT_EQ(v.node->GetFirstChildNode(), leaf);
  EXPECT_EQ(leaf->GetParent(), v.node);
}

// A temporary list that is the first value of a new node becomes that node
// in its own record (its children keep their parent link); a list whose
// record holds more than a fresh node's would (a category, a note) is taken
// apart into a fresh node as before, which takes what it holds.
TEST_F(ActionKit, ATemporaryListFirstBecomesTheNewNodeInItsRecord) {
  struct Row {
    const char* name;
    void (*mark)(Chunk* chunk, AnyParserValue& list);
    bool taken_over;
  };
  const Row rows[] = {
      {"a plain list", [](Chunk*, AnyParserValue&) {}, true},
      {"a list with a category",
       [](Chunk* c, AnyParserValue& l) { ora_act::AddCat(c, l, ora_act::CAT_EXPR, 232); }, false},
      {"a list with a note",
       [](Chunk* c, AnyParserValue& l) { ora_act::AddVersion(c, l, "", "11.1.0", "", "", "PIVOT clause"); }, false},
  };
  for (const Row& row : rows) {
    AnyParserValue a = Tok(0), b = Tok(1), c = Tok(2), list{};
    ora_act::Build2(chunk, list, ora_act::LIST_KIND, a, b);
    row.mark(chunk, list);
    Node* record = list.node;
    AnyParserValue out{};
    ASSERT_TRUE(ora_act::Build2(chunk, out, RPN_Where, list, c)) << row.name;
    EXPECT_EQ(out.node == record, row.taken_over) << row.name;
    EXPECT_EQ(out.node->GetID(), static_cast<unsigned int>(RPN_Where)) << row.name;
    EXPECT_EQ(out.node->GetChildCount(), 3u) << row.name;
    EXPECT_EQ(out.node->GetFirstToken(), a.token) << row.name;
    EXPECT_EQ(out.node->GetLastToken(), c.token) << row.name;
    EXPECT_EQ(out.node->GetChunk(), chunk) << row.name;
    EXPECT_EQ(out.node->GetParent(), nullptr) << row.name;
    for (Node* n = out.node->GetFirstChildNode(); n != nullptr; n = n->GetNextSibling())
      EXPECT_EQ(n->GetParent(), out.node) << row.name;
    EXPECT_EQ(a.node->GetPrevSibling(), nullptr) << row.name;
    EXPECT_EQ(out.node->GetLastChildNode(), c.node) << row.name;
  }
  // A list taken apart into a fresh node gives it its category.
  AnyParserValue a = Tok(0), b = Tok(1), list{}, out{};
  ora_act::Build2(chunk, list, ora_act::LIST_KIND, a, b);
  ora_act::AddCat(chunk, list, ora_act::CAT_EXPR, 232);
  Node* record = list.node;
  ora_act::Build1(chunk, out, RPN_Where, list);
  ASSERT_NE(out.node, record);
  ASSERT_NE(out.node->GetCat(), nullptr);
  EXPECT_EQ(out.node->GetCat()->GetValue(), 232u);
}

// A category kind's own macro (AddCatOf) gives what the kind passed as a
// value gives: a new category of the kind, a second value merged into it,
// nothing for a value without node or a missing chunk.
TEST_F(ActionKit, CategoryOfANamedKindAsOfAGivenKind) {
  struct Row {
    unsigned int kind;
    void (*named)(Chunk*, AnyParserValue&, unsigned int);
  } rows[] = {
      {ora_act::CAT_ASSIGN_LIST, &ora_act::AddCatOf<ora_act::CAT_ASSIGN_LIST>},
      {ora_act::CAT_CONSTRAINT, &ora_act::AddCatOf<ora_act::CAT_CONSTRAINT>},
      {ora_act::CAT_DATATYPE, &ora_act::AddCatOf<ora_act::CAT_DATATYPE>},
      {ora_act::CAT_EXPR, &ora_act::AddCatOf<ora_act::CAT_EXPR>},
      {ora_act::CAT_REFACTION, &ora_act::AddCatOf<ora_act::CAT_REFACTION>},
  };
  for (const Row& row : rows) {
    AnyParserValue a = Tok(0), b = Tok(1), named{}, given{}, empty{};
    ora_act::Build1(chunk, named, RPN_Where, a);
    ora_act::Build1(chunk, given, RPN_Where, b);
    row.named(chunk, named, 35);
    ora_act::AddCat(chunk, given, row.kind, 35);
    row.named(chunk, named, ora_act::CAT_NOT_BIT);
    ora_act::AddCat(chunk, given, row.kind, ora_act::CAT_NOT_BIT);
    ASSERT_NE(named.node->GetCat(), nullptr) << row.kind;
    ASSERT_NE(given.node->GetCat(), nullptr) << row.kind;
    EXPECT_EQ(named.node->GetCat()->GetKind(), row.kind);
    EXPECT_EQ(given.node->GetCat()->GetKind(), row.kind);
    EXPECT_EQ(named.node->GetCat()->GetValue(), 35u | ora_act::CAT_NOT_BIT) << row.kind;
    EXPECT_EQ(given.node->GetCat()->GetValue(), 35u | ora_act::CAT_NOT_BIT) << row.kind;
    EXPECT_TRUE(ora_act::HasCat(chunk, named, row.kind, 35)) << row.kind;
    row.named(chunk, empty, 35);
    EXPECT_EQ(empty.node, nullptr);
    AnyParserValue c = Tok(2);
    row.named(nullptr, c, 35);
    EXPECT_EQ(c.node->GetCat(), nullptr) << row.kind;
  }
}

// The word-list tests of the actions: the list read at each call (UpperIn)
// and the table UPPER_IN makes of a literal answer alike.
struct WordListRow {
  const char* text;  // null: a value without text
  std::size_t len;
  const char* words;
  bool (*table)(const AnyParserValue&);
  bool expected;
};
#define WORD_ROW(text, words, expected) \
  { (text), sizeof(text) - 1, (words), [](const AnyParserValue& v) { return UPPER_IN(v, words); }, (expected) }
#define LONG_WORD "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQR"  // 70 letters

TEST(ActionWordLists, UpperInAndItsTableAgree) {
  const WordListRow rows[] = {
      WORD_ROW("count", "MAX MIN COUNT", true),          // either case
      WORD_ROW("COUN", "COUNT", false),                  // a prefix of a word
      WORD_ROW("COUNTS", "COUNT", false),                // a word is a prefix of the text
      WORD_ROW("AX", "MAX", false),                      // a suffix
      WORD_ROW("MIN", "  MAX   MIN  ", true),            // blanks before, between and after
      WORD_ROW("", "MAX", false),                        // empty text
      WORD_ROW("MAX", "", false),                        // empty list
      WORD_ROW("MAX", "   ", false),                     // blanks only
      WORD_ROW("MAX MIN", "MAX MIN", false),             // the text is never split
      WORD_ROW("q_1", "P_1 Q_1", true),                  // digits and '_' as they are
      WORD_ROW("Q_1", "p_1 q_1", true),                  // a list in small letters
      WORD_ROW("H", "H M", true),                        // one letter
      WORD_ROW("N", "H M", false),                       // same length, other first letter
      WORD_ROW("LAG", "LEAD LAG", true),                 // same first letter, other length first
      WORD_ROW("LAF", "LAG LAH", false),                 // same length and first letter, last differs
      WORD_ROW("\xe4X", "\xc4X", false),                 // only ASCII letters fold
      WORD_ROW("A\tB", "A\tB", true),                    // only blanks separate words
      WORD_ROW("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqr", "MAX " LONG_WORD, true),
      WORD_ROW("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqs", LONG_WORD, false),
      WORD_ROW("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKL", LONG_WORD, false),  // 64: same bit
  };
  for (const WordListRow& row : rows) {
    AnyParserValue v{};
    v.text = row.text;
    v.len = row.len;
    EXPECT_EQ(ora_act::UpperIn(v, row.words), row.expected) << row.text << " in " << row.words;
    EXPECT_EQ(row.table(v), row.expected) << row.text << " in the table of " << row.words;
  }
  AnyParserValue none{};
  EXPECT_FALSE(ora_act::UpperIn(none, "MAX"));
  EXPECT_FALSE(UPPER_IN(none, "MAX"));
  EXPECT_FALSE(ora_act::UpperIn(none, nullptr));
}

}  // namespace
