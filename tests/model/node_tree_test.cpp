// Tree building: adding children, splicing temporary list nodes, categories
// moving up, dissolving and re-parenting nodes, renames and kind names.
#include "doc_fixture.h"
#include "model/categories.h"
#include "model/useq.h"
#include "model/version_dep.h"

namespace zk7test {

// Exercises the write side of a node tree: how children, tokens, categories and dependencies move
// when nodes are added, spliced, dissolved or renamed. Three kinds of node behave differently on
// adding: a token node hands its category up, a temporary list dissolves into its parent, and an
// inner node goes in whole if it has children. Several tests look at storage as well, such as
// shared category records, the record a spliced list gives back and the backward link of the first
// child. The last tests cover walks over a whole subtree, including one far deeper than a call
// stack could follow.
class NodeTree : public DocFixture {};

// Collects the children by following the forward links only, so a comparison with the result
// checks order and count but not the backward links.
std::vector<Node*> Children(const Node* n) {
  std::vector<Node*> v;
  for (Node* c = n->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) v.push_back(c);
  return v;
}

TEST_F(NodeTree, AddingChildrenSetsParentAndSpannedTokens) {
  Script("a b c");
  Node* a = Leaf(10068, "a");
  Node* b = Leaf(10068, "b");
  Node* c = Leaf(10068, "c");
  Node* n = Inner(40368, {a, b});
  EXPECT_EQ(n->m_first, a->m_first);
  EXPECT_EQ(n->m_last, b->m_last);
  // c comes last in the script, yet after this it supplies the first token. The span follows the
  // order of adding, not text positions, so callers must add children on the side where they
  // belong.
  n->Add(c, true);  // prepend
  EXPECT_EQ(Children(n), (std::vector<Node*>{c, a, b}));
  EXPECT_EQ(n->m_first, c->m_first) << "prepending always moves the first token";
  EXPECT_EQ(n->m_last, b->m_last) << "and keeps a last token already set";
  for (Node* k : Children(n)) EXPECT_EQ(k->m_parent, n);
  // The link runs both ways: the leaf points at its token and the token back at the leaf.
  EXPECT_EQ(a->m_first->GetNode(), a) << "a leaf is the node of its token";
}

TEST_F(NodeTree, ChildlessInnerNodeIsNotAddedNorItsTuplesAbsorbed) {
  Script("x");
  Node* parent = Inner(40368, {Leaf(10068, "x")});
  Node* empty = new (chunk()) Node(40470u, chunk());
  // The tuple makes a partial add visible: if the parent took over the set before noticing that
  // the node has no children, its own set would no longer be null.
  empty->GetOrCreateUSeq()->Add(5, 40001, empty);
  parent->Add(empty, false);
  EXPECT_EQ(parent->GetChildCount(), 1u);
  EXPECT_EQ(parent->GetUSeq(), nullptr);
  EXPECT_EQ(empty->m_parent, nullptr);
}

TEST_F(NodeTree, TemporaryListIsSplicedAtTheEnd) {
  Script("p a b c");
  Node* p = Leaf(10068, "p");
  Node* a = Leaf(10068, "a");
  Node* b = Leaf(10068, "b");
  Node* c = Leaf(10068, "c");
  Node* parent = Inner(40368, {p});
  Node* list = Inner(NODE_TEMP, {a, b, c});
  // The list's own tokens are ignored: give it misleading ones.
  list->m_first = c->m_first;
  list->m_last = a->m_first;
  parent->Add(list, false);
  // The list is dissolved: its children take its place in order, and each must get the new parent,
  // since their old one is going away.
  EXPECT_EQ(Children(parent), (std::vector<Node*>{p, a, b, c}));
  for (Node* k : Children(parent)) EXPECT_EQ(k->m_parent, parent);
  EXPECT_EQ(parent->m_first, p->m_first);
  // The end comes from the last spliced child. Had the list's own last token been used, the parent
  // would end at a.
  EXPECT_EQ(parent->m_last, c->m_last);
  EXPECT_EQ(list->GetChildCount(), 0u);
  EXPECT_EQ(list->m_parent, nullptr);
}

TEST_F(NodeTree, PrependedTemporaryListMovesFirstTokenKeepsLast) {
  Script("z a b");
  Node* z = Leaf(10068, "z");
  Node* a = Leaf(10068, "a");
  Node* b = Leaf(10068, "b");
  Node* parent = Inner(40368, {z});
  // The group goes in front as a whole and keeps its inner order, a before b; adding one by one at
  // the top would reverse it.
  parent->Add(Inner(NODE_LIST, {a, b}), true);
  EXPECT_EQ(Children(parent), (std::vector<Node*>{a, b, z}));
  EXPECT_EQ(parent->m_first, a->m_first);
  // The parent already had a last token, and prepending leaves it alone.
  EXPECT_EQ(parent->m_last, z->m_last);
}

TEST_F(NodeTree, TemporaryListPassesDependenciesAndCategoryToParent) {
  Script("p a b");
  Node* parent = Inner(40368, {Leaf(10068, "p")});
  Node* list = Inner(NODE_TEMP, {Leaf(10068, "a"), Leaf(10068, "b")});
  list->AddDependency("", "9.0.1", "", "", "from the list");
  list->AddCat(new (chunk()) ExprCat(164));
  parent->AddDependency("", "8.1.5", "", "", "own");
  parent->AddCat(new (chunk()) ExprCat(0x80000000u));
  // Prepending affects the children only; the dependencies and the category of the list move as
  // they do when appending.
  parent->Add(list, true);
  ASSERT_EQ(parent->GetDependencyCount(), 2u);
  EXPECT_EQ(S(parent->GetFirstDependency()->m_text), "own") << "always appended, also when prepending";
  ASSERT_NE(parent->GetCat(), nullptr);
  // 164 is 0xA4, and joined bit by bit with the parent's flag 0x80000000 it gives 0x800000A4.
  EXPECT_EQ(parent->GetCat()->m_value, 0x800000A4u);
  // The category is moved, not copied, so a later use of the list cannot apply it a second time.
  EXPECT_EQ(list->GetCat(), nullptr);
}

TEST_F(NodeTree, TokenNodeCategoryMovesToParentAndMerges) {
  Script("p x");
  Node* parent = Inner(40368, {Leaf(10068, "p")});
  // This is a record of the parent's own, not a shared one, so the merge may write into it:
  // 0x01000000 and 0x02000000 give 0x03000000.
  NodeCat* own = new (chunk()) ExprCat(0x01000000u);
  parent->AddCat(own);
  Node* x = Leaf(10068, "x");
  x->AddCat(new (chunk()) ExprCat(0x02000000u));
  parent->Add(x, false);
  EXPECT_EQ(parent->GetCat(), own) << "the parent keeps its own object";
  EXPECT_EQ(own->m_value, 0x03000000u);
  EXPECT_EQ(x->GetCat(), nullptr);
}

// A category moving up into a parent whose category is a shared record:
// the parent takes a record of its own (or the shared one of the merged
// value) and the shared records stay as they were; without a chunk the
// handed-over record of its own takes the merged value.
TEST_F(NodeTree, CategoryMergedIntoASharedOneLeavesItUnchanged) {
  // expect_shared tells whether the merged value itself has a shared record. 0x40 and 0x80 give
  // 0xC0, which has one, while 164 with the flag 0x80000000 has none and needs a record of its
  // own.
  struct Row {
    const char* name;
    unsigned int parent_value, child_value;
    bool child_shared, expect_shared;
  } rows[] = {
      {"own into shared, a flag with no shared record", 164, 0x80000000u, false, false},
      {"shared into shared, name", 0x40, 0x80, true, true},
      {"own into shared, a shared flag", 164, 0x01000000u, false, true},
      {"own into shared, two flags", 164, 0x03000000u, false, false},
  };
  for (const Row& r : rows) {
    Script("p a b");
    Node* parent = Inner(40368, {Leaf(10068, "p")});
    Node* list = Inner(NODE_TEMP, {Leaf(10068, "a"), Leaf(10068, "b")});
    NodeCat* shared = SharedNodeCat(NODECAT_EXPR, r.parent_value);
    // The row is meaningless if the parent's value has no shared record, so the test stops here.
    ASSERT_NE(shared, nullptr) << r.name;
    parent->AddCat(shared);
    list->AddCat(r.child_shared ? SharedNodeCat(NODECAT_EXPR, r.child_value) : new (chunk()) ExprCat(r.child_value));
    parent->Add(list, false);
    ASSERT_NE(parent->GetCat(), nullptr) << r.name;
    EXPECT_EQ(parent->GetCat()->GetValue(), r.parent_value | r.child_value) << r.name;
    EXPECT_EQ(IsSharedNodeCat(parent->GetCat()), r.expect_shared) << r.name;
    // Other nodes may hold the same shared record, so a merge written into it would change their
    // category too.
    EXPECT_EQ(shared->GetValue(), r.parent_value) << r.name;
    EXPECT_EQ(list->GetCat(), nullptr) << r.name;
    // The child's record is looked up again by value, which shows that the merge did not write
    // into that one either.
    if (r.child_shared) EXPECT_EQ(SharedNodeCat(NODECAT_EXPR, r.child_value)->GetValue(), r.child_value);
  }
  // A node without chunk: the handed-over record takes the merged value.
  Node lone(40368u, nullptr);
  lone.AddCat(SharedNodeCat(NODECAT_CONSTRAINT, 35));
  NodeCat* own = new (chunk()) ExprCat(0x80000000u);
  lone.AddCat(own);
  EXPECT_EQ(lone.GetCat(), own);
  EXPECT_EQ(own->GetValue(), 35u | 0x80000000u);
  // The record came in as an expression category and leaves as a constraint: the kind already on
  // the node wins and only the values are joined.
  EXPECT_EQ(own->GetKind(), static_cast<unsigned int>(NODECAT_CONSTRAINT)) << "the node's kind stays";
  EXPECT_EQ(SharedNodeCat(NODECAT_CONSTRAINT, 35)->GetValue(), 35u);
}

TEST_F(NodeTree, InnerNodeKeepsItsCategory) {
  Script("a");
  Node* inner = Inner(40470, {Leaf(10068, "a")});
  NodeCat* cat = new (chunk()) ExprCat(203);
  inner->AddCat(cat);
  Node* parent = Inner(40368, {inner});
  // Unlike a token node or a temporary list, an inner node stays in the tree as itself, so its
  // category stays with it.
  EXPECT_EQ(inner->GetCat(), cat);
  EXPECT_EQ(parent->GetCat(), nullptr);
}

// A node's chunk, category and rarely used state share one word: each stays
// readable whatever the others do, with or without tokens.
TEST_F(NodeTree, ChunkCategoryAndSideStateStayReadableTogether) {
  struct Case {
    const char* name;
    bool tokens;         // the node spans a token
    bool side_first;     // side state is made before the category comes
    bool delete_cat;     // the category is deleted at the end
  };
  const Case cases[] = {
      {"tokenless, category then side", false, false, false},
      {"tokenless, side then category", false, true, false},
      {"tokenless, category deleted", false, false, true},
      {"with token, category then side", true, false, false},
      {"with token, side then category", true, true, false},
      {"with token, category deleted", true, false, true},
  };
  for (const Case& c : cases) {
    Script("a");
    // Without tokens the node has no other way to its chunk, so these rows show whether the shared
    // word still leads there after the category or side state moves in.
    Node* n = c.tokens ? Inner(40470, {Leaf(10068, "a")}) : new (chunk()) Node(40470u, chunk());
    NodeCat* cat = new (chunk()) ExprCat(203);
    // The two orders cover both ways the word can change: a category arriving when side state
    // exists, and side state arriving when a category is held.
    if (c.side_first) n->SetDecl(7);
    n->AddCat(cat);
    if (!c.side_first) n->SetDecl(7);
    // Deleting the category must clear that part alone; the chunk and the value 7 are checked
    // right after.
    if (c.delete_cat) n->DeleteCat();
    EXPECT_EQ(n->GetChunk(), chunk()) << c.name;
    EXPECT_EQ(n->GetCat(), c.delete_cat ? nullptr : cat) << c.name;
    EXPECT_EQ(n->GetDecl(), 7) << c.name;
    unsigned int events = chunk()->GetAstCheckEventCount();
    // The event goes through the node to its chunk, so the count shows that the link is usable for
    // work and not only right in the getter.
    n->AddAstCheckEvent(3);
    EXPECT_EQ(chunk()->GetAstCheckEventCount(), events + 1) << c.name << ": the event reaches the chunk";
    Node* parent = Inner(40368, {Leaf(10068, "a")});
    Node* leaf = Leaf(10068, "a");
    leaf->AddCat(new (chunk()) ExprCat(0x01000000u));
    // The leaf now holds both a category and side state. Moving the category up must take only
    // that and leave the 9 behind.
    leaf->SetDecl(9);
    parent->Add(leaf, false);
    ASSERT_NE(parent->GetCat(), nullptr) << c.name << ": a token node's category moves up";
    EXPECT_EQ(parent->GetCat()->m_value, 0x01000000u) << c.name;
    EXPECT_EQ(leaf->GetCat(), nullptr) << c.name;
    EXPECT_EQ(leaf->GetDecl(), 9) << c.name;
  }
}

// A node made for no chunk takes the chunk of its first value, also when it
// holds a category before.
TEST_F(NodeTree, NodeWithoutChunkTakesItsFirstValuesChunk) {
  Script("a");
  Node* inner = new (chunk()) Node(40470u, chunk());  // no tokens: only the chunk tells
  Node& n = *new (chunk()) Node();  // made for no chunk, on the heap its links reach
  // The category comes before the chunk is known, so storing the chunk later must not overwrite
  // it.
  n.AddCat(new (chunk()) ExprCat(203));
  YYToken v = Value(inner);
  n.Add(v, false);
  EXPECT_EQ(n.GetChunk(), chunk());
  ASSERT_NE(n.GetCat(), nullptr);
  EXPECT_EQ(n.GetCat()->m_value, 203u);
}

// The children read the same forwards and backwards after every kind of
// change: the first child's backward link is the last child, which must never
// show as a previous sibling.
TEST_F(NodeTree, ChildListReadsTheSameBothWaysAfterEveryChange) {
  struct Case {
    const char* name;
    const char* ops;       // a/t: add x at the tail/top; r: remove x; T/P: splice a list of d, e at tail/top
    const char* expected;  // the children's texts in order
  };
  const Case cases[] = {
      {"tail adds", "a0 a1 a2", "abc"},
      {"top adds", "t0 t1 t2", "cba"},
      {"mixed adds", "a1 t0 a2", "abc"},
      {"remove first", "a0 a1 a2 r0", "bc"},
      {"remove middle", "a0 a1 a2 r1", "ac"},
      {"remove last", "a0 a1 a2 r2", "ab"},
      {"remove only", "a0 r0", ""},
      {"remove a node not linked here", "a0 a1 r2", "ab"},
      {"remove twice", "a0 a1 r1 r1", "a"},
      {"remove last then add", "a0 a1 r1 a2", "ac"},
      {"splice at tail", "a0 T", "ade"},
      {"splice at top", "a0 P", "dea"},
      {"splice into empty", "T", "de"},
      {"splice then remove last", "a0 T r4", "ad"},
  };
  for (const Case& c : cases) {
    Script("a b c d e");
    Node* leaves[5];
    const char* names[] = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < 5; ++i) leaves[i] = Leaf(10068, names[i]);
    // The parent is made empty and the child list is driven directly, because some rows begin with
    // a splice into an empty list or remove the only child.
    Node* parent = new (chunk()) Node(40368u, chunk());
    for (const char* op = c.ops; *op != 0; ++op) {
      if (*op == ' ') continue;
      // T and P are single characters without a leaf number, so they are handled first and leave
      // through continue, before the extra step at the end of the loop.
      if (*op == 'T' || *op == 'P') {
        Node* list = Inner(NODE_TEMP, {leaves[3], leaves[4]});
        if (*op == 'T')
          parent->m_children.AbsorbAtTail(&list->m_children);
        else
          parent->m_children.AbsorbAtTop(&list->m_children);
        EXPECT_EQ(list->GetChildCount(), 0u) << c.name;
        continue;
      }
      // The digit picks the leaf: t0 puts a at the top, r4 removes e.
      Node* x = leaves[op[1] - '0'];
      if (*op == 'a') parent->m_children.AddTail(x);
      if (*op == 't') parent->m_children.AddTop(x);
      // Removing a leaf that is not in the list, or removing it twice, must change neither the
      // links nor the count.
      if (*op == 'r') parent->m_children.Remove(x);
      // Steps over the digit; the loop's own increment then moves past the operation.
      ++op;
    }
    std::string forward, backward;
    for (Node* k = parent->GetFirstChildNode(); k != nullptr; k = k->GetNextSibling())
      forward += std::string(k->m_first->m_text, k->m_first->m_textlen);
    // This walk ends only if the first child reports no previous sibling. If its backward link to
    // the last child showed through, the walk would go round without end.
    for (Node* k = parent->GetLastChildNode(); k != nullptr; k = k->GetPrevSibling())
      backward.insert(0, std::string(k->m_first->m_text, k->m_first->m_textlen));
    EXPECT_EQ(forward, c.expected) << c.name;
    EXPECT_EQ(backward, c.expected) << c.name;
    // Each child has a one-letter text, so the length of the expected string is the number of
    // children.
    EXPECT_EQ(parent->GetChildCount(), std::string(c.expected).size()) << c.name;
    if (Node* first = parent->GetFirstChildNode()) EXPECT_EQ(first->GetPrevSibling(), nullptr) << c.name;
    if (Node* last = parent->GetLastChildNode()) EXPECT_EQ(last->GetNextSibling(), nullptr) << c.name;
  }
}

TEST_F(NodeTree, ConstructorFromValuesTakesChunkFromFirstValueWithNode) {
  Script("a");
  Node* a = Leaf(10068, "a");
  YYToken none = Value(nullptr);
  YYToken va = Value(a);
  // The first value carries no node: it must add no child and must not stop the search for a
  // chunk, which the second value supplies.
  Node* n = new (chunk()) Node(40368u, none, va);
  EXPECT_EQ(n->GetChunk(), chunk());
  EXPECT_EQ(Children(n), (std::vector<Node*>{a}));
}

// A temporary list spliced into its parent is gone from the tree: once the
// next token is made (the grammar action that spliced it may still read it
// as an empty list until then), its record serves the chunk's next node.
// A list with a side record (its
// dependencies move, its set may be kept), a node dissolved by
// MoveChildrenToParentAndDisappear (its caller may still read it) and an
// inner node added whole keep theirs.
TEST_F(NodeTree, SplicedTemporaryListGivesItsRecordToTheNextNode) {
  enum How { kAdd, kPrepend, kWithDependency, kDissolved, kInner };
  const struct {
    const char* what;
    unsigned int kind;
    How how;
    bool reused;
  } cases[] = {
      {"temporary list appended", NODE_TEMP, kAdd, true},
      {"list node prepended", NODE_LIST, kPrepend, true},
      {"list with a dependency", NODE_TEMP, kWithDependency, false},
      {"dissolved inner node", 40470, kDissolved, false},
      {"inner node", 40470, kAdd, false},
  };
  for (const auto& c : cases) {
    Script("p a b z");
    Node* p = Leaf(10068, "p");
    Node* a = Leaf(10068, "a");
    Node* b = Leaf(10068, "b");
    Node* parent = Inner(40368, {p});
    Node* list = Inner(c.kind, {a, b});
    if (c.how == kWithDependency) list->AddDependency("", "9.0.1", "", "", "from the list");
    if (c.how == kDissolved) {
      // The node is first added whole and then dissolved, so its children end up in the parent
      // just as with a temporary list, but its record must not be handed out again.
      parent->Add(list, false);
      list->MoveChildrenToParentAndDisappear(false);
    } else {
      parent->Add(list, c.how == kPrepend);
    }
    // No token has been made since the splice, so this node must get a different record; the list
    // is still readable at this point.
    Node* early = new (chunk()) Node(40472u, chunk());
    EXPECT_NE(early, list) << c.what;
    if (c.how != kInner && c.kind != 40470u) {
      // The spliced list must still read as an empty list of its old kind, even though another
      // node has been made meanwhile.
      EXPECT_EQ(list->GetChildCount(), 0u) << c.what;
      EXPECT_EQ(list->GetID(), c.kind) << c.what;
    }
    // Making a token is what releases the record, so the next node is the first that can receive
    // it.
    Tok(10068, "z");
    Node* next = new (chunk()) Node(40471u, chunk());
    EXPECT_EQ(next == list, c.reused) << c.what;
    // A reused record must look like a new one, with no kind, child or parent left over from the
    // list.
    EXPECT_EQ(next->GetID(), 40471u) << c.what;
    EXPECT_EQ(next->GetChildCount(), 0u) << c.what;
    EXPECT_EQ(next->m_parent, nullptr) << c.what;
    // The parent's children are untouched by the record's new life.
    std::vector<Node*> expected = c.how == kPrepend                    ? std::vector<Node*>{a, b, p}
                                  : c.kind == 40470u && c.how == kAdd ? std::vector<Node*>{p, list}
                                                                      : std::vector<Node*>{p, a, b};
    EXPECT_EQ(Children(parent), expected) << c.what;
    for (Node* k : Children(parent)) EXPECT_EQ(k->m_parent, parent) << c.what;
    // With a prepended list p stays last; in the other rows the span ends at b, also where the
    // inner node was added whole.
    EXPECT_EQ(parent->GetLastToken(), c.how == kPrepend ? p->m_first : b->m_first) << c.what;
    EXPECT_EQ(parent->GetFirstToken(), c.how == kPrepend ? a->m_first : p->m_first) << c.what;
    // Work on the new node must not reach the old parent through links left over in the reused
    // record.
    next->Add(new (chunk()) Node(40473u, chunk()), false);
    EXPECT_EQ(Children(parent), expected) << c.what;
  }
}

TEST_F(NodeTree, DissolvedMiddleChildAppendsItsChildrenAfterTheLast) {
  Script("a m1 m2 c");
  Node* a = Leaf(10068, "a");
  Node* m1 = Leaf(10068, "m1");
  Node* m2 = Leaf(10068, "m2");
  Node* c = Leaf(10068, "c");
  Node* mid = Inner(40470, {m1, m2});
  Node* parent = Inner(40368, {a, mid, c});
  mid->MoveChildrenToParentAndDisappear(false);
  // The children of the dissolved node do not take its place but go to the end, so m1 and m2 land
  // behind c although they precede it in the script. Code that relies on text order must not
  // dissolve a middle child this way.
  EXPECT_EQ(Children(parent), (std::vector<Node*>{a, c, m1, m2}));
  EXPECT_EQ(m1->m_parent, parent);
  EXPECT_EQ(mid->m_parent, nullptr);
}

TEST_F(NodeTree, DissolvingWithoutParentDoesNothing) {
  Script("a");
  Node* n = Inner(40470, {Leaf(10068, "a")});
  // There is no parent to take the children, so the node must keep its kind and its child and not
  // lose them.
  n->MoveChildrenToParentAndDisappear(false);
  EXPECT_EQ(n->m_id, 40470u);
  EXPECT_EQ(n->GetChildCount(), 1u);
}

TEST_F(NodeTree, AdoptChildrenReparentsEveryChild) {
  Script("a b c");
  Node* other = Inner(40470, {Leaf(10068, "a"), Leaf(10068, "b")});
  Node* n = Inner(40368, {Leaf(10068, "c")});
  Token* last = n->m_last;
  // This moves children and their parent links only. A caller that needs the span to cover the new
  // children has to set the tokens itself.
  n->AdoptChildren(other);
  EXPECT_EQ(n->GetChildCount(), 3u);
  for (Node* k : Children(n)) EXPECT_EQ(k->m_parent, n);
  EXPECT_EQ(other->GetChildCount(), 0u);
  EXPECT_EQ(n->m_last, last) << "tokens are not touched";
}

TEST_F(NodeTree, RenamesOnNodesAndTheirTokens) {
  Script("select from x");
  Node* kw = Leaf(RPT_SELECT, "select");
  Node* kw2 = Leaf(RPT_FROM, "from");
  Node* id = Leaf(10068, "x");
  Node* inner = Inner(40470, {kw2, id});
  Node* root = Inner(40368, {kw, inner});
  // Keywords are renamed at each level below the root, and both the leaf and its token change so
  // that the two stay in step. The identifier is no keyword and keeps its kind.
  root->RenameKeywordsToKeywordIdentifier();
  EXPECT_EQ(kw->m_id, 10069u);
  EXPECT_EQ(kw->m_first->m_id, 10069u);
  EXPECT_EQ(kw2->m_id, 10069u);
  EXPECT_EQ(id->m_id, 10068u);

  // The rename applies only when the node has the first kind given; root is 40368, not 40001.
  root->Rename(40001, 40002);
  EXPECT_EQ(root->m_id, 40368u) << "other kind: unchanged";
  root->RenameWithChildren(10068, 10062);
  EXPECT_EQ(id->m_id, 10062u);

  Node* outside = Leaf(10068, "x");
  Node* within = Leaf(10068, "x");
  Node* scope = Inner(40470, {Inner(40469, {within})});
  Node* after = Leaf(10068, "x");
  Node* top = Inner(40368, {outside, scope, after});
  // The third argument is the kind that opens the scope and the last tells whether the walk begins
  // inside it. within sits two levels below the scope node and is reached; its neighbours before
  // and after are not.
  top->RenameWithChildrenInSubNode(10068, 10063, 40470, false);
  EXPECT_EQ(outside->m_id, 10068u);
  EXPECT_EQ(within->m_id, 10063u);
  EXPECT_EQ(after->m_id, 10068u) << "the scope ends with its subtree";
  Node* scoped = Inner(40470, {Leaf(10068, "x")});
  scoped->RenameWithChildrenInSubNode(40470, 40471, 40470, false);
  EXPECT_EQ(scoped->m_id, 40471u) << "a scope node of the old kind is renamed itself";
  // No node has kind 1, so it is the true flag alone that puts the whole tree in scope.
  top->RenameWithChildrenInSubNode(10068, 10065, 1, true);
  EXPECT_EQ(outside->m_id, 10065u) << "started inside: everything";
}

TEST_F(NodeTree, TokenNamesDropPrefixAndTrailingUnderscores) {
  // The first four characters are cut from whatever name the kind has, and underscores only at the
  // end: FreeText_ loses one, while temp_node keeps the one in the middle.
  struct Case {
    unsigned int kind;
    bool upper;
    const char* expected;
  } cases[] = {
      {10004, true, "FREETEXT"},   // RPT_FreeText_
      {10004, false, "FreeText"},
      {40368, true, "EXPR"},       // RPN_Expr
      {99999, false, "temp_node"},
      {5, false, "ID"},            // "bad_ID" loses its first four characters too
  };
  for (const Case& c : cases) {
    // A node without a chunk is enough, since the name follows from the kind alone.
    Node n(c.kind, nullptr);
    EXPECT_EQ(S(n.GetTokenName(c.upper)), c.expected) << c.kind;
  }
}

TEST_F(NodeTree, CheckEventsAreNotRecordedForTemporaryNodes) {
  Script("a");
  Node* list = Inner(NODE_TEMP, {Leaf(10068, "a")});
  unsigned int before = chunk()->GetAstCheckEventCount();
  // The call on a temporary list is accepted but leaves the chunk's count as it was; the same call
  // on an ordinary node below raises it by one.
  list->AddAstCheckEvent(3);
  EXPECT_EQ(chunk()->GetAstCheckEventCount(), before);
  Node* real = Inner(40368, {Leaf(10068, "a")});
  real->AddAstCheckEvent(3);
  EXPECT_EQ(chunk()->GetAstCheckEventCount(), before + 1);
}

TEST_F(NodeTree, GhostNodeHasFirstTokenWithEmptyText) {
  Script("a");
  Node* n = Leaf(10068, "a");
  EXPECT_FALSE(n->IsAutoCompletionGhostNode());
  // Only the length is cleared; the token stays linked, and that combination is what makes a
  // ghost.
  n->m_first->m_textlen = 0;
  EXPECT_TRUE(n->IsAutoCompletionGhostNode());
  // A node without a first token has no text length to look at and must answer false.
  Node bare;
  EXPECT_FALSE(bare.IsAutoCompletionGhostNode());
}

}  // namespace zk7test

namespace zk7test {

// Deeply nested input (thousands of parentheses) gives deep trees; the
// walks over a whole subtree must not depend on the call stack.
TEST_F(NodeTree, WalksOverVeryDeepTrees) {
  Script("x");
  Node* leaf = Leaf(10068, "x");
  Node* deepest = Inner(40368, {leaf});
  // The dependency sits at the bottom, so marking the tokens works only if the walk gets through
  // all the levels above it.
  deepest->AddDependency("", "9.0.1", "", "", "deep");
  Node* top = deepest;
  const int depth = 200000;
  // Each round wraps the tree in one more node. The tokens are set by hand so that each level
  // spans the x.
  for (int i = 0; i < depth; ++i) {
    Node* up = new (chunk()) Node(40368u, chunk());
    up->AdoptNode(top);
    up->m_first = up->m_last = leaf->m_first;
    top = up;
  }
  // The version on the deepest node must reach the token below it when the walk begins at the top.
  top->MarkTokensWithSqlVersion();
  EXPECT_EQ(S(leaf->m_first->GetSqlVersion()), "9.0.1");
  EXPECT_EQ(top->FindSubChildWithID(10068), leaf);
  top->RenameWithChildren(10068, 10062);
  EXPECT_EQ(leaf->m_id, 10062u);
  EXPECT_EQ(top->i_Find_1_of_2_SubChildWithIDAndCat(10062, 0, 10062, 0, 1, 9999999), leaf);
  // The limit has to exceed the nesting for the leaf to be reached; with 50 the search below gives
  // up and returns null.
  EXPECT_EQ(top->i_FindSubChildWithIDAndCatMaxDept(10062, 0, depth + 5), leaf);
  EXPECT_EQ(top->FindSubChildWithIDAndCatMaxDept(10062, 0, 50), nullptr);
  top->RenameKeywordsToKeywordIdentifier();
  // The only token is an identifier, so the whole tree is walked and no line comes out.
  EXPECT_EQ(S(top->GetKeywordASTInfoLines()), "");
  EXPECT_EQ(leaf->GetLevel(), static_cast<unsigned int>(depth + 2));
}

TEST_F(NodeTree, SubtreeWalkStaysInsideTheSubtree) {
  Script("a b c");
  Node* a = Leaf(10068, "a");
  Node* b = Leaf(10068, "b");
  Node* c = Leaf(10068, "c");
  Node* inner = Inner(40470, {a, b});
  Node* root = Inner(40368, {inner, c});
  std::vector<Node*> seen;
  // In document order c follows b, but it lies outside inner, so the walk has to end after b.
  for (Node* n = inner; n != nullptr; n = inner->NextInSubtree(n, true)) seen.push_back(n);
  EXPECT_EQ(seen, (std::vector<Node*>{inner, a, b}));
  int change = 0;
  // The extra argument receives the change of level: from b, two levels below root, to c, one
  // level below it, gives -1.
  EXPECT_EQ(root->NextInSubtree(b, true, change), c);
  EXPECT_EQ(change, -1);
  // c is the last node of the subtree, so the climb ends at root and gives null.
  EXPECT_EQ(root->NextInSubtree(c, true, change), nullptr);
}

}  // namespace zk7test
