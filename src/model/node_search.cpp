// Node search and navigation: finders by kind and category, counts, the
// select-list leaf count and document-order walking.
#include "model/categories.h"
#include "model/chunk.h"
#include "model/node.h"

namespace ZK7NS {

namespace {
const unsigned int kChunkRoot = 40275;   // RPN_Chunk
const unsigned int kExpr = 40368;        // RPN_Expr
const unsigned int kQName = 40470;       // RPN_QName
const unsigned int kSelectItem = 40497;  // RPN_SelectItem
// Stands for no practical depth limit. It lies well below the largest unsigned value, so a loop
// counting up to and including it can still end.
const unsigned int kFullDepth = 9999999;

// The kind must be equal, while a category of 0 or CAT_ANY accepts any node of that kind, even one
// without a category.
bool matches(const Node* n, unsigned int kind, unsigned int cat) {
  return n->m_id == kind && n->CheckNodeCatByName(cat);
}
unsigned int cat_name(const Node* n) { return n->GetCat() != nullptr ? n->GetCat()->GetName() : 0; }
}  // namespace

// The depth-limited pass of the sub-child finders, without recursion. Over
// the children of a level in order: a match is the result; at depth 0 or at
// a child of the stop kind the level ends (its caller goes on with its next
// child); otherwise the pass goes down into the child with one depth less.
template <class Match>
static Node* depth_limited_pass(const Node* start, unsigned int depth, unsigned int stop,
                                bool usestop, Match match) {
  // The variable level is the node whose children are being walked, c the child in hand, and d the
  // depth still allowed below it. These three and the parent links replace a call stack.
  const Node* level = start;
  Node* c = start->GetFirstChildNode();
  unsigned int d = depth;
  for (;;) {
    bool endlevel = (c == nullptr);
    if (!endlevel) {
      // The match is tested before the stop kind and the depth, so a child of the stop kind can
      // itself be the result.
      if (match(c)) return c;
      // Ending the level also skips the later siblings. With children A (holding A1 and A2) and B
      // and a depth of 1, a pass without a match tests A, A1 and B but not A2; with depth 0 it
      // tests A alone.
      if (d == 0 || (usestop && c->m_id == stop)) {
        endlevel = true;
      } else if (c->GetFirstChildNode() != nullptr) {
        level = c;
        c = c->GetFirstChildNode();
        --d;
        continue;
      } else {
        c = c->GetNextSibling();
        continue;
      }
    }
    if (level == start) return nullptr;
    // Going back up resumes at the sibling after the finished level's node and returns the depth
    // spent on the way down. If there is no such sibling, c is null and the next turn climbs
    // further, until the start node is reached.
    c = level->GetNextSibling();
    level = level->m_parent;
    ++d;
  }
}

bool Node::CheckNodeCatByName(unsigned int catname) const {
  if (catname == 0 || catname == CAT_ANY) return true;
  NodeCat* cat = GetCat();
  return cat != nullptr && cat->GetName() == catname;
}

Node* Node::FindChildWithID(unsigned int kind) const {
  for (Node* c = GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
    if (c->m_id == kind) return c;
  return nullptr;
}

Node* Node::FindSubChildWithID(unsigned int kind) const {
  // The walk begins behind this node, so the node itself is not a candidate; the first match in
  // document order is the result.
  for (Node* n = NextInSubtree(this, true); n != nullptr; n = NextInSubtree(n, true))
    if (n->m_id == kind) return n;
  return nullptr;
}

Node* Node::FindSiblingWithID(unsigned int kind) const {
  // Searches from the parent's first child, so the result can be an earlier sibling or this node
  // itself. A node without a parent gives null.
  return m_parent != nullptr ? m_parent->FindChildWithID(kind) : nullptr;
}

Node* Node::FindSiblingWithIDAndCat(unsigned int kind, unsigned int cat) const {
  // Unlike FindSiblingWithID, this starts at the node itself and looks forward, so earlier
  // siblings are not seen.
  for (const Node* n = this; n != nullptr; n = n->GetNextSibling())
    if (matches(n, kind, cat)) return const_cast<Node*>(n);
  return nullptr;
}

Node* Node::Find_1_of_2_SiblingWithIDAndCat(unsigned int k1, unsigned int g1, unsigned int k2,
                                            unsigned int g2) const {
  // The earliest sibling that fits either pair wins; the first pair has no priority over the
  // second.
  for (const Node* n = this; n != nullptr; n = n->GetNextSibling())
    if (matches(n, k1, g1) || matches(n, k2, g2)) return const_cast<Node*>(n);
  return nullptr;
}

Node* Node::i_FindSubChildWithIDAndCatMaxDept(unsigned int kind, unsigned int cat,
                                              unsigned int depth) const {
  return depth_limited_pass(this, depth, 0, false,
                            [&](const Node* c) { return matches(c, kind, cat); });
}

Node* Node::FindSubChildWithIDAndCatMaxDept(unsigned int kind, unsigned int cat,
                                            unsigned int maxdepth) const {
  // This node and its later siblings are tried before the subtree, so the result need not lie
  // below this node.
  Node* found = FindSiblingWithIDAndCat(kind, cat);
  if (found != nullptr) return found;
  // One pass at the full limit settles the case without a match, which would otherwise cost a pass
  // for every depth up to the limit.
  if (i_FindSubChildWithIDAndCatMaxDept(kind, cat, maxdepth) == nullptr) return nullptr;
  // The smallest depth limit that yields a match decides the node.
  for (unsigned int depth = 1; depth <= maxdepth; ++depth) {
    // A pass with depth 1 tests children and grandchildren together in document order, so a
    // matching first child of A is returned ahead of a matching sibling B of A.
    found = i_FindSubChildWithIDAndCatMaxDept(kind, cat, depth);
    if (found != nullptr) return found;
  }
  return nullptr;
}

Node* Node::i_Find_1_of_2_SubChildWithIDAndCat(unsigned int k1, unsigned int g1,
                                               unsigned int k2, unsigned int g2,
                                               unsigned int stop, unsigned int depth) const {
  return depth_limited_pass(this, depth, stop, true, [&](const Node* c) {
    return matches(c, k1, g1) || matches(c, k2, g2);
  });
}

Node* Node::Find_1_of_2_SubChildWithIDAndCat(unsigned int k1, unsigned int g1, unsigned int k2,
                                             unsigned int g2, unsigned int stop) const {
  if (matches(this, k1, g1) || matches(this, k2, g2)) return const_cast<Node*>(this);
  // Needed before the loop below: without this probe, a search with no match would repeat the pass
  // for millions of depth limits.
  if (i_Find_1_of_2_SubChildWithIDAndCat(k1, g1, k2, g2, stop, kFullDepth) == nullptr)
    return nullptr;
  // A match exists, so some depth limit finds it; trees are far shallower
  // than the full depth.
  for (unsigned int depth = 1; depth <= kFullDepth; ++depth) {
    Node* found = i_Find_1_of_2_SubChildWithIDAndCat(k1, g1, k2, g2, stop, depth);
    if (found != nullptr) return found;
  }
  return nullptr;
}

Node* Node::FindAncestor(unsigned int kind) const {
  for (Node* a = m_parent; a != nullptr; a = a->m_parent)
    if (a->m_id == kind) return a;
  return nullptr;
}

Node* Node::FindNearestAncestor(unsigned int k1, unsigned int k2, unsigned int k3,
                                unsigned int k4) const {
  // Starts at the parent, so the node's own kind is not considered. The nearest ancestor decides,
  // whatever the order of the kinds in the call.
  for (Node* a = m_parent; a != nullptr; a = a->m_parent)
    if (a->m_id == k1 || a->m_id == k2 || a->m_id == k3 || a->m_id == k4) return a;
  return nullptr;
}

Node* Node::FindNearestAncestor(unsigned int k1, unsigned int k2, unsigned int k3,
                                unsigned int k4, unsigned int k5, unsigned int k6,
                                unsigned int k7, unsigned int k8) const {
  for (Node* a = m_parent; a != nullptr; a = a->m_parent) {
    unsigned int k = a->m_id;
    if (k == k1 || k == k2 || k == k3 || k == k4 || k == k5 || k == k6 || k == k7 || k == k8)
      return a;
  }
  return nullptr;
}

unsigned int Node::CountChildrenWithID(unsigned int kind) const {
  unsigned int n = 0;
  for (Node* c = GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
    if (c->m_id == kind) ++n;
  return n;
}

bool Node::HasChildAtPositionWithID(unsigned int position, unsigned int kind) const {
  // Positions count from 1. Position 0 and positions past the last child give false.
  if (position == 0 || position > GetChildCount()) return false;
  Node* c = GetFirstChildNode();
  for (unsigned int i = 1; i < position && c != nullptr; ++i) c = c->GetNextSibling();
  return c != nullptr && c->m_id == kind;
}

Node::LeafCount Node::CountLeafs(unsigned int kind, unsigned int) const {
  LeafCount result{false, 0};
  // Other kinds get a plain count of direct children, with the star flag left false.
  if (kind != kSelectItem) {
    result.count = CountChildrenWithID(kind);
    return result;
  }
  for (Node* item = GetFirstChildNode(); item != nullptr; item = item->GetNextSibling()) {
    if (item->m_id != kSelectItem) continue;
    ++result.count;
    // The item is already counted here; what follows looks for a star. It is skipped once one was
    // found, and for an item that does not have exactly one child. Three items with a star in the
    // second give a count of 3 and star set.
    if (result.star || item->GetChildCount() != 1) continue;
    // The loop peels one pair of parentheses per turn by going to the inner expression, so a star
    // is found behind any number of them; n becomes null when a parenthesized node holds no
    // expression.
    const Node* n = item->GetFirstChildNode();
    while (n != nullptr && cat_name(n) == EXPRCAT_WITHIN_PARENS) n = n->FindChildWithID(kExpr);
    const Node* qname = n != nullptr ? n->FindChildWithID(kQName) : nullptr;
    if (qname == nullptr) continue;
    for (Node* c = qname->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
      if ((c->m_id == 10068 || c->m_id == 10069) && c->GetRebuildedText() == "*") {
        result.star = true;
        break;
      }
    }
  }
  return result;
}

bool Node::IsExprWithinOptionalMultipleParensHaving(unsigned long catname) const {
  const Node* n = this;
  while (n != nullptr) {
    if (n->m_id != kExpr || n->GetCat() == nullptr) return false;
    // The first expression that is not a parenthesized one decides. Asking for
    // EXPRCAT_WITHIN_PARENS itself therefore gives false, as those layers are stepped through and
    // not compared.
    if (cat_name(n) != EXPRCAT_WITHIN_PARENS) return cat_name(n) == catname;
    // The inner expression is taken from the second child. With fewer than two children n becomes
    // null and the answer is false.
    Node* first = n->GetFirstChildNode();
    n = first != nullptr ? first->GetNextSibling() : nullptr;
  }
  return false;
}

Node* Node::GetNextNode() const {
  // Steps in document order, parent before children, and is not bound to a subtree: after the last
  // descendant it goes on with whatever follows further up.
  if (GetFirstChildNode() != nullptr) return GetFirstChildNode();
  return IgnoreChildrenAndGetNextNode();
}

Node* Node::IgnoreChildrenAndGetNextNode() const {
  // Climbs until some ancestor has a next sibling; null means that nothing follows in the whole
  // tree.
  for (const Node* n = this; n != nullptr; n = n->m_parent)
    if (n->GetNextSibling() != nullptr) return n->GetNextSibling();
  return nullptr;
}

Node* Node::GetPreviousNode() const {
  Node* prev = GetPrevSibling();
  // Reverses GetNextNode: a first child is preceded by its parent, any other node by the deepest
  // last descendant of its previous sibling.
  if (prev == nullptr) return m_parent;
  while (prev->GetLastChildNode() != nullptr) prev = prev->GetLastChildNode();
  return prev;
}

unsigned int Node::GetLevel() const {
  unsigned int level = 0;
  // The chunk root is level 0 and its children level 1. In a tree without a chunk root the topmost
  // node is counted too and has level 1.
  for (const Node* n = this; n != nullptr && n->m_id != kChunkRoot; n = n->m_parent) ++level;
  return level;
}

long Node::GetIndex() const {
  // A node without a chunk passes a null root, for which the walk below does not start and the
  // index is -1.
  return GetIndex(GetChunk() != nullptr ? GetChunk()->m_root : nullptr);
}

long Node::GetIndex(const Node* root) const {
  long index = 0;
  // Counts from 0 at the root in document order, so the cost grows with the node's position.
  // GetNextNode leaves the subtree of an inner root, so a node that comes after that subtree still
  // gets an index; one before the root gives -1.
  for (const Node* n = root; n != nullptr; n = n->GetNextNode(), ++index)
    if (n == this) return index;
  return -1;
}

}  // namespace ZK7NS
