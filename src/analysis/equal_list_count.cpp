// Equal-list-count checks: the table of list pairs per event type (where
// each list is found from the event node, which nodes count as its items,
// the warning) and the one routine that compares the two counts.
#include "analysis/ast_check_event.h"

#include <vector>

#include "model/kind_names_enum.h"
#include "model/node.h"

namespace ZK7NS {

namespace {

constexpr int kParent = -999999;
constexpr unsigned int kList = 225;      // expression category of a parenthesised list
constexpr unsigned int kNoStop = 40001;  // RPN__first: no node has it
constexpr unsigned int kEmptyValueKind = 9911;

struct ListLocator {
  int offset;
  unsigned int kind1, cat1, item1, opt1;
  unsigned int kind2, cat2, item2, opt2;
  unsigned int stop;
};

struct ListPairRecord {
  ListLocator a, b;
  const char* text;
};

#define ONE(off, k, c, it) {off, k, c, it, 32, k, c, it, 32, kNoStop}
#define TWO(off, k1, c1, i1, k2, c2, i2) {off, k1, c1, i1, 32, k2, c2, i2, 32, kNoStop}
#define SELECT_OR_LIST(off) TWO(off, RPN_SelectList, 0, RPN_SelectItem, RPN_Expr, kList, RPN_Expr)
#define COLUMNS_OR_SELECT(off) TWO(off, RPN_ColumnList, 0, RPN_Column, RPN_SelectList, 0, RPN_SelectItem)

const char kConnected[] = "Number or items in all parts of CONNECTED query does not match";
const char kAliasList[] = "Number of items in alias-list and query does not match";
const char kIntoValues[] = "Number of items in INTO and VALUES clauses does not match";

const ListPairRecord EL_chk_tbl[20] = {
    /* 101 */ {SELECT_OR_LIST(-2), SELECT_OR_LIST(0), kConnected},
    /* 102 */ {ONE(-2, RPN_Expr, kList, RPN_Expr), ONE(0, RPN_Expr, kList, RPN_Expr),
               "Number or items in all rows of VALUES clause does not match"},
    /* 103 */ {ONE(-1, RPN_SelectList, 0, RPN_SelectItem), ONE(0, RPN_ColumnList, 0, RPN_Column), kAliasList},
    /* 104 */ {ONE(-2, RPN_SelectList, 0, RPN_SelectItem), ONE(0, RPN_ColumnList, 0, RPN_Column), kAliasList},
    /* 105 */ {COLUMNS_OR_SELECT(0), SELECT_OR_LIST(1), kIntoValues},
    /* 106 */ {COLUMNS_OR_SELECT(0), SELECT_OR_LIST(2), kIntoValues},
    /* 107 */ {COLUMNS_OR_SELECT(0), SELECT_OR_LIST(3), kIntoValues},
    /* 108 */ {ONE(-2, RPN_RelationalProperties, 0, RPN_ColumnSpec), ONE(0, RPN_SelectList, 0, RPN_SelectItem),
               kAliasList},
    /* 109 */ {ONE(-2, RPN_Lhs, 0, RPN_QName), TWO(0, RPN_Expr, kList, RPN_Expr, RPN_SelectList, 0, RPN_SelectItem),
               "Number of items in right and left sides of the SET statement does not match"},
    /* 110 */ {COLUMNS_OR_SELECT(0), SELECT_OR_LIST(-1), "Number or items in OUTPUT and INTO clauses does not match"},
    /* 111 */ {ONE(-2, RPN_SelectList, 0, RPN_SelectItem), ONE(0, RPN_SelectList, 0, RPN_SelectItem), kConnected},
    /* 112 */ {ONE(-2, RPN_ColumnList, 0, RPN_Column), ONE(2, RPN_Expr, kList, RPN_Expr),
               "Number of items in column_list and values_list does not match"},
    /* 113 */ {ONE(0, RPN_ColumnList, 0, RPN_Column), SELECT_OR_LIST(1), kIntoValues},
    /* 114 */ {ONE(0, RPN_ColumnList, 0, RPN_Column), SELECT_OR_LIST(2), kIntoValues},
    /* 115 */ {ONE(kParent, RPN_RelationalProperties, 0, RPN_ColumnSpec), ONE(0, RPN_SelectList, 0, RPN_SelectItem),
               kAliasList},
    /* 116 */ {ONE(-2, RPN_RelationalProperties, 0, RPN_ColumnSpec), ONE(0, RPN_SelectList, 0, RPN_SelectItem),
               kAliasList},
    /* 117 */ {ONE(0, RPN_IntoListClause, 0, RPN_QName), ONE(0, RPN_SelectList, 0, RPN_SelectItem),
               "Number or items in the select_list and INTO clause are not match"},
    /* 118 */ {COLUMNS_OR_SELECT(0), ONE(1, RPN_Expr, kList, RPN_Expr), kIntoValues},
    /* 119 */ {ONE(0, RPN_ColumnList, 0, RPN_Column), ONE(1, RPN_Expr, kList, RPN_Expr), kIntoValues},
    /* 120 */ {{0, RPN_ColumnList, 0, RPN_Column, 32, RPN_SelectList, 0, RPN_SelectItem, 32, RPN_ParamList},
               SELECT_OR_LIST(1), kIntoValues},
};

#undef ONE
#undef TWO
#undef SELECT_OR_LIST
#undef COLUMNS_OR_SELECT

const Node* start_node(const Node* n, int offset) {
  if (offset == kParent) return n->GetParent();
  for (int i = 0; i < -offset && n != nullptr; ++i) n = n->GetPrevSibling();
  for (int i = 0; i < offset && n != nullptr; ++i) n = n->GetNextSibling();
  return n;
}

bool matches(const Node* n, unsigned int kind, unsigned int cat) {
  return n->GetID() == kind && n->CheckNodeCatByName(cat);
}

// The list under an operand: the operand itself when it is one of the two
// kinds, else the shallowest match below it. The search looks at the nodes
// down to some level in document order; a parent's children after one of
// the stop kind are skipped and a node of the stop kind is not entered; on
// the level below the last one it looks only at first children. The level
// is the smallest that yields a match, and the first match in document order
// decides: on each level, the first node that matches or whose first child
// matches (the node first). Taking the levels one by one finds the same node
// in time bounded by the nodes down to the match: the left operand of a set
// operation holds the whole chain before it, while its own list lies near
// the top.
const Node* find_list(const Node* start, const ListLocator& l) {
  auto hit = [&](const Node* c) { return matches(c, l.kind1, l.cat1) || matches(c, l.kind2, l.cat2); };
  auto first_child_hit = [&](const Node* p) -> const Node* {
    const Node* c = p->GetID() != l.stop ? p->GetFirstChildNode() : nullptr;
    return c != nullptr && hit(c) ? c : nullptr;
  };
  if (hit(start)) return start;
  // A level is kept as its runs: the nodes of the level above whose
  // children it holds, and for a run with many such nodes (the rows of a
  // long VALUES clause) the run's own parent once, marked, so that a long
  // flat list is read where it is and never copied.
  struct Run {
    const Node* parent;
    bool grand;  // the children of parent's children (that have any)
  };
  constexpr unsigned int kWideRun = 8;
  std::vector<Run> below;
  // Reads the children of p: the match, or null after noting the runs of
  // the level below.
  auto read_run = [&](const Node* p) -> const Node* {
    size_t mark = below.size();
    unsigned int parents = 0;
    for (const Node* c = p->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
      if (hit(c)) return c;
      if (const Node* f = first_child_hit(c)) return f;
      if (c->GetID() == l.stop) break;
      if (c->GetFirstChildNode() == nullptr) continue;
      if (++parents <= kWideRun) {
        below.push_back(Run{c, false});
      } else if (parents == kWideRun + 1) {
        below.resize(mark);
        below.push_back(Run{p, true});
      }
    }
    return nullptr;
  };
  // The first level is the start's children; most lists are found there.
  if (const Node* m = read_run(start)) return m;
  std::vector<Run> level;
  while (!below.empty()) {
    level.swap(below);
    below.clear();
    for (const Run& r : level) {
      if (!r.grand) {
        if (const Node* m = read_run(r.parent)) return m;
        continue;
      }
      for (const Node* c = r.parent->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
        if (c->GetID() == l.stop) break;
        if (c->GetFirstChildNode() == nullptr) continue;
        if (const Node* m = read_run(c)) return m;
      }
    }
  }
  return nullptr;
}

}  // namespace

const char* EqualListCountText(int type) {
  return type >= 101 && type <= 120 ? EL_chk_tbl[type - 101].text : nullptr;
}

bool AstCheckEvent::CheckEqualListCount() const {
  if (m_node == nullptr || m_type < 101 || m_type > 120) return true;
  const ListPairRecord& r = EL_chk_tbl[m_type - 101];
  const Node* sa = start_node(m_node, r.a.offset);
  const Node* sb = start_node(m_node, r.b.offset);
  if (sa == nullptr || sb == nullptr || sa->GetID() == kEmptyValueKind || sb->GetID() == kEmptyValueKind) return true;
  const Node* la = find_list(sa, r.a);
  const Node* lb = find_list(sb, r.b);
  if (la == nullptr || lb == nullptr) return true;
  Node::LeafCount ca = la->CountLeafs(la->GetID() == r.a.kind1 ? r.a.item1 : r.a.item2, r.a.opt1);
  Node::LeafCount cb = lb->CountLeafs(lb->GetID() == r.b.kind1 ? r.b.item1 : r.b.item2, r.b.opt1);
  if (ca.star && cb.star) return true;
  if (ca.star) return ca.count <= cb.count;
  if (cb.star) return ca.count >= cb.count;
  return ca.count == cb.count;
}

}  // namespace ZK7NS
