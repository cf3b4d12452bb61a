// Equal-list-count checks: the table of list pairs per event type (where
// each list is found from the event node, which nodes count as its items,
// the warning) and the one routine that compares the two counts.
#include "analysis/ast_check_event.h"

#include <cstddef>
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

constexpr ListPairRecord EL_chk_tbl[20] = {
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

// The test of a list's node: one of the two kinds, with its category (0
// for any). The kinds are compared first; the category is read only for a
// node of a kind asked for, and once where the two kinds and categories are
// the same.
class ListTest {
 public:
  explicit ListTest(const ListLocator& l)
      : m_kind1(l.kind1), m_cat1(l.cat1), m_kind2(l.kind2), m_cat2(l.cat2),
        m_one(l.kind1 == l.kind2 && l.cat1 == l.cat2), m_stop(l.stop) {}
  bool Hit(const Node* n) const {
    const unsigned int id = n->GetID();
    if (id == m_kind1 && n->CheckNodeCatByName(m_cat1)) return true;
    return !m_one && id == m_kind2 && n->CheckNodeCatByName(m_cat2);
  }
  bool Stop(const Node* n) const { return n->GetID() == m_stop; }

 private:
  unsigned int m_kind1, m_cat1, m_kind2, m_cat2;
  bool m_one;
  unsigned int m_stop;
};

// A level of the search kept as its runs: the nodes of the level above
// whose children it holds, and for a run with many such nodes (the rows of
// a long VALUES clause) the run's own parent once, marked, so that a long
// flat list is read where it is and never copied. The first runs are kept
// in place; a level with more goes on in a vector.
struct Run {
  const Node* parent;
  bool grand;  // the children of parent's children (that have any)
};
class RunLevel {
 public:
  RunLevel() : m_size(0) {}
  std::size_t Size() const { return m_size; }
  const Run& At(std::size_t i) const { return i < kInPlace ? m_first[i] : m_more[i - kInPlace]; }
  void Push(const Run& r) {
    if (m_size < kInPlace) m_first[m_size] = r;
    else m_more.push_back(r);
    ++m_size;
  }
  // Drops the runs from index mark on.
  void Cut(std::size_t mark) {
    if (mark < kInPlace) m_more.clear();
    else m_more.resize(mark - kInPlace);
    m_size = mark;
  }

 private:
  static constexpr std::size_t kInPlace = 16;
  Run m_first[kInPlace];
  std::vector<Run> m_more;
  std::size_t m_size;
};

// Whether a node below start passes the test. The search below tests no
// node outside start's subtree, so without one it finds nothing: a walk in
// pre-order on the parent links, which keeps no levels, tells that once the
// first level holds no match (a select without an INTO clause is searched
// for one whole). The walk gives
// up after kWalkBudget nodes: in document order it may go down the whole
// chain a set operation's left operand holds, which the level search below
// does not, and a long chain would make the checks quadratic.
enum class Below { kNone, kSome, kUnknown };
constexpr unsigned int kWalkBudget = 512;
Below any_below(const Node* start, const ListTest& t) {
  unsigned int budget = kWalkBudget;
  const Node* n = start->GetFirstChildNode();
  while (n != nullptr) {
    if (t.Hit(n)) return Below::kSome;
    if (--budget == 0) return Below::kUnknown;
    if (const Node* f = n->GetFirstChildNode()) {
      n = f;
      continue;
    }
    while (n != start && n != nullptr && n->GetNextSibling() == nullptr) n = n->GetParent();
    if (n == start || n == nullptr) return Below::kNone;
    n = n->GetNextSibling();
  }
  return Below::kNone;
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
const Node* find_list_below(const Node* start, const ListTest& t);
const Node* find_list(const Node* start, const ListLocator& l) {
  const ListTest t(l);
  if (t.Hit(start)) return start;
  // The first level (the start's children and their first children) is
  // read without the levels below kept: most lists are found there. The
  // level search follows only where a level below it holds a match.
  bool deeper = false;
  for (const Node* c = start->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
    if (t.Hit(c)) return c;
    if (t.Stop(c)) break;
    const Node* f = c->GetFirstChildNode();
    if (f == nullptr) continue;
    if (t.Hit(f)) return f;
    deeper = true;
  }
  if (!deeper || any_below(start, t) == Below::kNone) return nullptr;
  return find_list_below(start, t);
}

// find_list past its first level, which holds no match: the level search
// from the start (the first level read again, its runs kept).
__attribute__((noinline)) const Node* find_list_below(const Node* start, const ListTest& t) {
  constexpr unsigned int kWideRun = 8;
  // The level being read and the one below it, which read_run fills.
  RunLevel levels[2];
  RunLevel* below = &levels[0];
  // Reads the children of p: the match, or null after noting the runs of
  // the level below.
  auto read_run = [&](const Node* p) -> const Node* {
    const std::size_t mark = below->Size();
    unsigned int parents = 0;
    for (const Node* c = p->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
      if (t.Hit(c)) return c;
      if (t.Stop(c)) break;
      const Node* f = c->GetFirstChildNode();
      if (f == nullptr) continue;
      if (t.Hit(f)) return f;
      if (++parents <= kWideRun) {
        below->Push(Run{c, false});
      } else if (parents == kWideRun + 1) {
        below->Cut(mark);
        below->Push(Run{p, true});
      }
    }
    return nullptr;
  };
  // The first level again (no match there), its runs noted.
  if (const Node* m = read_run(start)) return m;
  while (below->Size() != 0) {
    RunLevel& level = *below;
    below = below == &levels[0] ? &levels[1] : &levels[0];
    below->Cut(0);
    for (std::size_t i = 0; i < level.Size(); ++i) {
      const Run& r = level.At(i);
      if (!r.grand) {
        if (const Node* m = read_run(r.parent)) return m;
        continue;
      }
      for (const Node* c = r.parent->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
        if (t.Stop(c)) break;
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

namespace {

// The last list a run's checks counted: the operand searched (null before
// any) and the search, and what it found.
struct ListCountMemo {
  const Node* start;
  const void* locator;
  bool found;
  bool star;
  unsigned int count;
};
thread_local ListCountMemo t_memo = {nullptr, nullptr, false, false, 0};

// Whether two locators search and count alike (their offsets aside).
constexpr bool same_search(const ListLocator& x, const ListLocator& y) {
  return x.kind1 == y.kind1 && x.cat1 == y.cat1 && x.item1 == y.item1 && x.opt1 == y.opt1 && x.kind2 == y.kind2 &&
         x.cat2 == y.cat2 && x.item2 == y.item2 && x.opt2 == y.opt2 && x.stop == y.stop;
}

// A type whose first operand stands before its second and is searched alike:
// its checks come in chains (rows, set operations), each check's first list
// the one before's second. Only these keep the run's last list.
constexpr bool chained(const ListPairRecord& r) {
  return r.a.offset < 0 && r.b.offset == 0 && same_search(r.a, r.b);
}
struct ChainedTypes {
  bool of[20];
  constexpr ChainedTypes() : of() {
    for (int i = 0; i < 20; ++i) of[i] = chained(EL_chk_tbl[i]);
  }
};
constexpr ChainedTypes kChained;

Node::LeafCount count_list(const Node* list, const ListLocator& l) {
  return list->CountLeafs(list->GetID() == l.kind1 ? l.item1 : l.item2, l.opt1);
}

}  // namespace

void BeginEqualListCountRun() { t_memo.start = nullptr; }

bool AstCheckEvent::CheckEqualListCount() const {
  if (m_node == nullptr || m_type < 101 || m_type > 120) return true;
  const ListPairRecord& r = EL_chk_tbl[m_type - 101];
  const Node* sa = start_node(m_node, r.a.offset);
  const Node* sb = start_node(m_node, r.b.offset);
  if (sa == nullptr || sb == nullptr || sa->GetID() == kEmptyValueKind || sb->GetID() == kEmptyValueKind) return true;
  // Without the first list there is nothing to compare: the second is not
  // looked for. The first is the run's last second list where the operand
  // and the search are the same.
  ListCountMemo* run = kChained.of[m_type - 101] ? &t_memo : nullptr;
  Node::LeafCount ca{false, 0};
  const Node* la = nullptr;  // counted only where the second list is found
  if (run != nullptr && run->start == sa && same_search(*static_cast<const ListLocator*>(run->locator), r.a)) {
    if (!run->found) return true;
    ca = Node::LeafCount{run->star, run->count};
  } else {
    la = find_list(sa, r.a);
    if (la == nullptr) return true;
  }
  const Node* lb = find_list(sb, r.b);
  if (lb != nullptr && la != nullptr) ca = count_list(la, r.a);
  Node::LeafCount cb{false, 0};
  if (lb != nullptr) cb = count_list(lb, r.b);
  if (run != nullptr) {
    run->start = sb;
    run->locator = &r.b;
    run->found = lb != nullptr;
    run->star = cb.star;
    run->count = cb.count;
  }
  if (lb == nullptr) return true;
  if (ca.star && cb.star) return true;
  if (ca.star) return ca.count <= cb.count;
  if (cb.star) return ca.count >= cb.count;
  return ca.count == cb.count;
}

}  // namespace ZK7NS
