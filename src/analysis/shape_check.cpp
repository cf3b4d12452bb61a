// Parse-tree shape checker: loading the rule table, finding the rules of a
// node kind and testing a node against them, operator by operator.
#include "analysis/shape_check.h"

#include <algorithm>
#include <atomic>

#include "base/app_services.h"
#include "model/kind_names.h"
#include "model/categories.h"
#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "model/node.h"
#include "rusk/rk_lock.h"

namespace ZK7NS {

namespace {

using ZK7NSRK::String;

// Closes the rule list: the loader reports a fault when it stops at a 0 without having met this
// value, and also when rules follow it.
constexpr int kEndOfRules = 47825103;
// An operator with more operands than this makes test_compound_rule return an error text without
// running the rest of the rule.
constexpr unsigned int kMaxOperands = 500;
constexpr unsigned int kMaxAllowed = 500;
constexpr unsigned int kMaxIgnored = 100;
// One above the highest operator, so it can stand as an operand of operator 21 without ending that
// operator's list.
constexpr unsigned int kAllChildren = 32;

// Table values carry no tag, so anything from 3 to 31 ends the operand list before it. Operands
// that could fall in that range or be 0 are stored with an offset: languages plus 100, counts plus
// 1000. A count of 2 is written 1002.
bool is_operator(int v) { return v >= 3 && v <= 31; }
bool is_token_kind(unsigned int k) { return k >= 10001 && k <= 39999; }

// A kind's identifier-table name without its four-character prefix.
String kind_name(unsigned int kind) {
  // An unknown kind gives an empty name, and a name of four characters or fewer is kept whole.
  const char* name = RpNameOfKind(kind);
  String s(name != nullptr ? name : "");
  return s.length() > 4 ? s.Mid(4, -1) : s;
}

// An empty list matches nothing: operator 5 without operands rejects each node child, while
// operator 7 without operands rejects none.
bool in_operands(unsigned int v, const int* operands, unsigned int count) {
  for (unsigned int i = 0; i < count; ++i)
    if (static_cast<unsigned int>(operands[i]) == v) return true;
  return false;
}

// The 0 for a missing category can't match an operand, because a 0 in the table ends the record.
unsigned int cat_name(const Node* n) { return n->GetCat() != nullptr ? n->GetCat()->GetName() : 0; }

String cat_display(const Node* n) {
  return n->GetCat() != nullptr ? n->GetCat()->GetDisplayName(CAT_ANY) : String();
}

String mask_display(const Node* n, unsigned int mask) {
  if (n->GetCat() != nullptr) return n->GetCat()->GetDisplayName(mask);
  String s;
  s.printf("0x%x", mask);
  return s;
}

// Level 1 is the parent, 2 the grandparent. The result is null as soon as the tree ends.
const Node* ancestor(const Node* n, int levels) {
  for (int i = 0; i < levels && n != nullptr; ++i) n = n->GetParent();
  return n;
}

// Gives the language in the form operator 18 lists it, so 20 becomes 120. Without the offset, 20
// would be read as an operator in the table.
unsigned int language_code(const Node* n) {
  unsigned int language = n->GetLanguage();
  if (language == 21) language = 20;  // Azure is tested as Transact-SQL
  return language + 100;
}

// The lock and the instance pointer of the process-wide checker.
ZK7NSRK::RkCriticalSection g_lock("zk7sanitycheck");
// Read without the lock on the fast path of Instance, but written only while g_lock is held.
std::atomic<RPN_SanityCheck*> g_instance{nullptr};

// The hand-kept rules, in the table's format (each ended by 0). Where they
// speak for a kind in a language they describe every form the grammars build
// there, and take the place of the rule derived from the grammars.
const int kOverlay[] = {
    // Oracle: XMLQUERY text.
    RPN_Xquery, 18, 110, 4, RPT_StringLiteral, 10, RPT_StringLiteral, 0,
    // DB2 LUW: the XQUERY keyword and its text.
    RPN_Xquery, 18, 140, 10, RPT_XQUERY, RPT_StringLiteral, 0,
    // Transact-SQL: a multiple assignment under an UPDATE.
    RPN_Assign, 18, 120, 10, RPN_Lhs, RPT_Equal, RPN_Rhs, 21, RPN_Lhs, 200, 1002, 21, RPT_Equal, 200, 1002, 21,
    RPN_Rhs, 200, 1001, 19, RPN_Update, 0,
    // Transact-SQL: a single assignment, the left side, its operator (= or
    // one of the compound ones) and the right side.
    RPN_Assign, 18, 120, 21, 32, 200, 1003, 21, RPN_Lhs, 200, 1001, 21, RPN_Rhs, 200, 1001, 0,
};

}  // namespace

// Builds the table as records that each end in 0: first the ignored kinds, then the hand-kept
// rules, then the rules derived from the generated lists, and last the end marker. The result
// depends only on compiled-in data.
std::vector<int> BuiltinShapeTable() {
  // The leading 2 tells the loader that this record lists ignored kinds and is not a rule.
  std::vector<int> t = {2, RPN_Todo, RPN_Unknown, RPN_NoCode, 0};
  t.insert(t.end(), std::begin(kOverlay), std::end(kOverlay));
  // The languages the hand-kept rules of a kind speak for (-1: all of them);
  // the grammar-built kind keeps a language rule for the others only.
  struct Covered {
    unsigned int kind;
    int language;
  };
  std::vector<Covered> covered;
  // Each round reads one record. It takes the first value as the only kind and looks for a
  // language operator only directly after it, so hand-kept records must be laid out that way.
  for (size_t i = 0; i < sizeof(kOverlay) / sizeof(kOverlay[0]);) {
    unsigned int kind = static_cast<unsigned int>(kOverlay[i++]);
    // A record that doesn't start with operator 18 holds in each language, which suppresses the
    // derived rules of that kind completely.
    if (kOverlay[i] != 18) covered.push_back(Covered{kind, -1});
    // Stops at the next operator or the closing 0: RPN_Assign, 18, 120, 21, ... covers RPN_Assign
    // for 120 only.
    for (size_t k = i + 1; kOverlay[i] == 18 && kOverlay[k] != 0 && !is_operator(kOverlay[k]); ++k)
      covered.push_back(Covered{kind, kOverlay[k]});
    while (kOverlay[i] != 0) ++i;
    ++i;
  }
  auto is_covered = [&](unsigned int kind, int language) {
    for (const Covered& c : covered)
      if (c.kind == kind && (c.language == -1 || c.language == language)) return true;
    return false;
  };
  struct KindLanguage {
    unsigned int kind;
    // Already in the offset form of operator 18, since it is compared with overlay operands and
    // copied into the table unchanged.
    int language;
  };
  // The include file is expanded twice. Here the child macro is empty, so only the kind and
  // language pairs remain; the second expansion keeps only the children.
  static const KindLanguage generated[] = {
#define ZK7_SHAPE_KIND(kind, language) {kind, language},
#define ZK7_SHAPE_CHILD(kind, language, child)
#include "shape_kinds.inc"
#undef ZK7_SHAPE_CHILD
#undef ZK7_SHAPE_KIND
  };
  // The child node kinds a kind can receive in a language (a 0 opens the
  // list of a constrained kind, which may have no node child at all).
  struct KindChild {
    unsigned int kind;
    int language;
    unsigned int child;
  };
  // The closing {0, 0, 0} keeps the array from being empty if the include file has no child
  // entries; nc leaves it out.
  static const KindChild children[] = {
#define ZK7_SHAPE_KIND(kind, language)
#define ZK7_SHAPE_CHILD(kind, language, child) {kind, language, child},
#include "shape_kinds.inc"
#undef ZK7_SHAPE_CHILD
#undef ZK7_SHAPE_KIND
      {0, 0, 0},
  };
  const size_t n = sizeof(generated) / sizeof(generated[0]);
  const size_t nc = sizeof(children) / sizeof(children[0]) - 1;
  // This index only moves forward, alongside i. An entry out of order would be passed over, and
  // its kind would then be taken as unconstrained in that language.
  size_t c = 0;  // both lists are sorted by kind, then language
  for (size_t i = 0; i < n;) {
    unsigned int kind = generated[i].kind;
    // Collects the languages in which this kind has no child list; they share one record after the
    // inner loop.
    std::vector<int> open;
    for (; i < n && generated[i].kind == kind; ++i) {
      int language = generated[i].language;
      // The child entries of a covered pair stay unread here; the catch-up loop below passes them
      // on a later round.
      if (is_covered(kind, language)) continue;
      while (c < nc && (children[c].kind < kind || (children[c].kind == kind && children[c].language < language))) ++c;
      if (c == nc || children[c].kind != kind || children[c].language != language) {
        open.push_back(language);
        continue;
      }
      // A constrained kind: its language, then every child node kind it
      // can receive (tokens are not constrained).
      t.push_back(static_cast<int>(kind));
      // The record reads kind, 18, language, 5, children, 0. Each constrained language gets its
      // own record, and Test accepts a node as soon as one record of its kind holds.
      t.push_back(18);
      t.push_back(language);
      t.push_back(5);
      // Leaves out the 0 that opens a list, since it would end the record early. If that 0 was the
      // only entry, operator 5 gets no operands and each child that is neither a token nor ignored
      // is reported.
      for (; c < nc && children[c].kind == kind && children[c].language == language; ++c)
        if (children[c].child != 0) t.push_back(static_cast<int>(children[c].child));
      t.push_back(0);
    }
    // Without this, a kind with no open language would get an 18 with no operands, a rule that no
    // node can meet.
    if (open.empty()) continue;
    t.push_back(static_cast<int>(kind));
    t.push_back(18);
    t.insert(t.end(), open.begin(), open.end());
    t.push_back(0);
  }
  // The loader steps over the marker alone, without looking for a closing 0, so the first 0 after
  // it is what stops the loading loop.
  t.push_back(kEndOfRules);
  t.push_back(0);
  t.push_back(0);
  return t;
}

namespace {

// A fault of the table, reported once while it loads.
void report_table_fault(const char* text) {
  // Without a current AppServices the fault is dropped and loading goes on.
  if (AppServices* app = AppServices::Current()) app->SystemMessage(text, "rpconstants", 48);
}

// The values of a rule cut short, as the load report lists them.
String cut_rule_text(const std::vector<int>& table, size_t from, size_t to) {
  String values;
  for (size_t k = from; k < to; ++k) {
    int v = table[k];
    // Only values from 10001 up are looked up by name. The values 18, 120 come out as "operator,
    // cat, ", with the separator left after the last one.
    if (is_operator(v))
      values += "operator";
    else if (v < 10001)
      values += "cat";
    else
      values += kind_name(static_cast<unsigned int>(v));
    values += ", ";
  }
  return values;
}

}  // namespace

// Splits the table into the ignored kinds and an index of kind and position. The rules themselves
// stay in m_table and are read from there at each test, so the positions hold only while m_table
// is unchanged.
RPN_SanityCheck::RPN_SanityCheck(const std::vector<int>& table) : m_table(table) {
  bool past_end = false;
  size_t i = 0, n = m_table.size();
  // Starting at n makes the comparison with start fail for a stray operator in the very first
  // record, where there is no earlier record to print.
  size_t last_record = n;  // start of the record before the current one
  // A 0 where a record should start ends the table, so two zeros in a row stop the loading.
  while (i < n && m_table[i] != 0) {
    if (m_table[i] == kEndOfRules) {
      past_end = true;
      ++i;
      continue;
    }
    size_t start = i;
    if (m_table[i] == 2) {
      for (; i < n && m_table[i] != 0; ++i)
        if (m_ignored.size() < kMaxIgnored) m_ignored.push_back(static_cast<unsigned int>(m_table[i]));
    } else if (is_operator(m_table[i])) {
      // A stray 0 cut the record before this one short.
      String text("RULE ERROR: A rule is prematurely terminated by a 0:\n\n");
      // The record printed ends just before the stray 0. With K, 18, 0, 5, X, 0 the loop gets to
      // the 5 at index 3 and prints indexes 0 and 1.
      if (last_record < start) text += cut_rule_text(m_table, last_record, start - 1);
      report_table_fault(text);
    } else {
      // The rule is reported but still loaded.
      if (past_end) report_table_fault("Have rules after LAST_AST_RULE");
      // A record may open with several kinds, and each gets its own index entry. Kinds at 10 and
      // 11 with an operator at 12 give positions 10 and 11, and test_compound_rule skips forward
      // to 12 from either.
      for (size_t k = i; k < n && m_table[k] != 0 && !is_operator(m_table[k]); ++k)
        m_rules.push_back(Rule{static_cast<unsigned int>(m_table[k]), static_cast<unsigned int>(k)});
    }
    while (i < n && m_table[i] != 0) ++i;
    ++i;  // the record's 0
    last_record = start;
  }
  if (!past_end) report_table_fault("AST rules prematurely terminated by a 0, 0");
  // Test finds rules by binary search, which needs this order. The stable sort keeps rules of the
  // same kind in table order, which is the order their alternatives appear in the report.
  std::stable_sort(m_rules.begin(), m_rules.end(), [](const Rule& a, const Rule& b) { return a.kind < b.kind; });
}

// Creates the checker on first use. The acquire load pairs with the release store below, so a
// thread that sees the pointer also sees the finished tables.
RPN_SanityCheck* RPN_SanityCheck::Instance() {
  RPN_SanityCheck* c = g_instance.load(std::memory_order_acquire);
  if (c != nullptr) return c;
  g_lock.lock();
  // Another thread may have built the checker while this one waited for the lock; without this
  // second look a second one would replace it and the first would leak.
  c = g_instance.load(std::memory_order_acquire);
  if (c == nullptr) {
    c = new RPN_SanityCheck(BuiltinShapeTable());
    g_instance.store(c, std::memory_order_release);
  }
  g_lock.unlock();
  return c;
}

// Pointers obtained earlier from Instance dangle after this call, so no test may still be running.
// A later Instance call builds a new checker.
void RPN_SanityCheck::Release() {
  g_lock.lock();
  RPN_SanityCheck* c = g_instance.exchange(nullptr);
  g_lock.unlock();
  delete c;
}

bool RPN_SanityCheck::is_ignored(unsigned int kind) const {
  return std::find(m_ignored.begin(), m_ignored.end(), kind) != m_ignored.end();
}

// An empty result means no complaint: the node is null, its kind is ignored or has no rules, or at
// least one rule holds. Otherwise the texts of the failed alternatives are returned together.
String RPN_SanityCheck::Test(const Node* node) const {
  if (node == nullptr || is_ignored(node->GetID())) return String();
  // The comparison looks at the kind only, so the position 0 in the search key has no effect.
  auto range = std::equal_range(m_rules.begin(), m_rules.end(), Rule{node->GetID(), 0},
                                [](const Rule& a, const Rule& b) { return a.kind < b.kind; });
  if (range.first == range.second) return String();
  String collected;
  bool first = true;
  for (auto r = range.first; r != range.second; ++r) {
    unsigned int violations = 0;
    String text = test_compound_rule(node, r->position, violations);
    // Rules of one kind are alternatives: one that holds discards the complaints gathered from
    // those before it.
    if (text.IsEmpty()) return String();
    // Messages start with the kind's name and a colon, and this looks for that text anywhere in
    // them. Such a text is kept only when it comes from the first rule; from later rules it is
    // left out.
    bool expr = text.Find("Expr:") >= 0;
    if (first && expr) {
      collected += "Expr: contains errors :";
      collected += text;
    }
    if (!first && !expr) collected.printf("\n(%d) OR:\n", static_cast<int>(violations));
    if (!expr) collected += text;
    first = false;
  }
  String out("\n==> ");
  // Puts the arrow on each further line, so "a\nb" ends up as two marked lines after the opening
  // line break.
  collected.ReplaceAll("\n", "\n==> ");
  out += collected;
  return out;
}

// Runs the operators of one rule in order. All of them must hold, and the texts of those that
// don't are joined, so an empty result means the rule is met.
String RPN_SanityCheck::test_compound_rule(const Node* node, unsigned int position, unsigned int& violations) const {
  violations = 0;
  std::vector<unsigned int> allowed;
  String text;
  size_t i = position;
  while (i < m_table.size() && m_table[i] != 0 && !is_operator(m_table[i])) ++i;  // the rule's kinds
  while (i < m_table.size() && m_table[i] != 0) {
    unsigned int op = static_cast<unsigned int>(m_table[i++]);
    size_t start = i;
    while (i < m_table.size() && m_table[i] != 0 && !is_operator(m_table[i])) ++i;
    unsigned int count = static_cast<unsigned int>(i - start);
    if (count > kMaxOperands) return String("RULE ERROR: right hand side of operator is too long");
    String r = test_single_rule(node, op, m_table.data() + start, count, violations, allowed);
    if (r.IsEmpty()) continue;
    if (!text.IsEmpty()) text += "\n";
    text += r;
  }
  // This check waits until all operators have run because 4 and 10 add to the same list. A rule
  // with neither leaves the list empty and its children unrestricted here.
  if (!allowed.empty()) {
    String name = kind_name(node->GetID());
    for (const Node* c = node->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
      unsigned int k = c->GetID();
      if (is_ignored(k) || std::find(allowed.begin(), allowed.end(), k) != allowed.end()) continue;
      ++violations;
      if (!text.IsEmpty()) text += "\n";
      text.printf("%s: invalid child %s", static_cast<const char*>(name), static_cast<const char*>(kind_name(k)));
    }
  }
  return text;
}

String RPN_SanityCheck::test_single_rule(const Node* node, unsigned int op, const int* operands, unsigned int count,
                                         unsigned int& violations, std::vector<unsigned int>& allowed) const {
  String out;
  String name = kind_name(node->GetID());
  // Points into name, which therefore has to stay alive and unchanged while the messages are
  // built.
  const char* N = name;
  // Visits the direct children except those of ignored kinds, so placeholders neither break a rule
  // nor satisfy one.
  auto children = [&](auto visit) {
    for (const Node* c = node->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
      if (!is_ignored(c->GetID())) visit(c);
  };
  auto add_allowed = [&]() {
    for (unsigned int i = 0; i < count && allowed.size() < kMaxAllowed; ++i)
      allowed.push_back(static_cast<unsigned int>(operands[i]));
  };
  // Shared by the operators that name an allowed ancestor. An ancestor that doesn't exist fails
  // the rule just like one of the wrong kind.
  auto relative = [&](int levels, const char* invalid, const char* missing) {
    const Node* a = ancestor(node, levels);
    if (a == nullptr) {
      out.printf(missing, N);
      ++violations;
    } else if (!in_operands(a->GetID(), operands, count)) {
      out.printf(invalid, N, static_cast<const char*>(kind_name(a->GetID())));
      ++violations;
    }
  };
  switch (op) {
    // Reports nothing itself; the list is judged at the end of test_compound_rule.
    case 4:
      add_allowed();
      break;
    case 5:
      children([&](const Node* c) {
        if (!is_token_kind(c->GetID()) && !in_operands(c->GetID(), operands, count)) {
          out.printf("%s: invalid child node %s\n", N, static_cast<const char*>(kind_name(c->GetID())));
          ++violations;
        }
      });
      break;
    // One comparison serves both: 6 reports tokens that are not listed, 9 reports tokens that are.
    // Node children pass either way.
    case 6:
    case 9:
      children([&](const Node* c) {
        if (is_token_kind(c->GetID()) && in_operands(c->GetID(), operands, count) == (op == 9)) {
          out.printf("%s: invalid child token %s\n", N, static_cast<const char*>(kind_name(c->GetID())));
          ++violations;
        }
      });
      break;
    case 7:
      children([&](const Node* c) {
        if (in_operands(c->GetID(), operands, count)) {
          out.printf("%s: child %s not allowed\n", N, static_cast<const char*>(kind_name(c->GetID())));
          ++violations;
        }
      });
      break;
    // Checks an alternating list. The first two children set the pattern: children 3, 5, ... must
    // be of the first one's kind and 4, 6, ... of the second's, as in item, comma, item.
    case 8: {
      if (count > 0) {
        out.printf("%s: RULE ERROR: does not need parameters\n", N);
        break;
      }
      unsigned int position = 0, first = 0, second = 0;
      if (node->GetChildCount() % 2 == 0) out += "Expecting an odd number (1, 3, 5, ...) of children in a list\n";
      children([&](const Node* c) {
        ++position;
        if (position == 1) first = c->GetID();
        if (position == 2) second = c->GetID();
        unsigned int expected = position % 2 == 0 ? second : first;
        if (position > 2 && c->GetID() != expected)
          out.printf("%s: child number %d must be %s\n", N, static_cast<int>(position),
                     static_cast<const char*>(kind_name(expected)));
      });
      break;
    }
    // Each listed kind must occur at least once. The kinds also join the allowed list, so other
    // children are rejected unless an operator 4 or another 10 lists them.
    case 10:
      add_allowed();
      for (unsigned int i = 0; i < count; ++i) {
        bool found = false;
        children([&](const Node* c) { found = found || c->GetID() == static_cast<unsigned int>(operands[i]); });
        if (!found) {
          out.printf("%s: child %s missing\n", N, static_cast<const char*>(kind_name(operands[i])));
          ++violations;
        }
      }
      break;
    case 11:
      if (count == 0) {
        out.printf("%s: RULE ERROR: should have at least one catname value\n", N);
      } else if (node->GetCat() == nullptr) {
        out.printf("%s: has no category\n", N);
      } else if (!in_operands(cat_name(node), operands, count)) {
        out.printf("%s: invalid catname '%s'\n", N, static_cast<const char*>(cat_display(node)));
        ++violations;
      }
      break;
    // 12 wants all bits of the mask, 13 wants none. With bits 0x60, mask 0x20 meets 12 and fails
    // 13; mask 0x24 fails both, since only 0x20 is shared.
    case 12:
    case 13: {
      if (count != 1) {
        out.printf("%s: RULE ERROR: should have exactly one catbits value\n", N);
        break;
      }
      unsigned int mask = static_cast<unsigned int>(operands[0]);
      unsigned int bits = node->GetCat() != nullptr ? node->GetCat()->GetBits() : 0;
      if (op == 12 && node->GetCat() == nullptr) {
        out.printf("%s: has no category, expecting catbits '0x%x'\n", N, mask);
        ++violations;
      } else if (op == 12 && (bits & mask) != mask) {
        out.printf("%s: expecting catbits '%s', now having '%s'\n", N,
                   static_cast<const char*>(mask_display(node, mask)), static_cast<const char*>(cat_display(node)));
      } else if (op == 13 && node->GetCat() != nullptr && (bits & mask) != 0) {
        String t;
        t.printf("%s: invalid catbits '%s' within '%s'\n", N, static_cast<const char*>(mask_display(node, mask)),
                 static_cast<const char*>(cat_display(node)));
        t.ReplaceAll(" + ", "|");
        out += t;
        ++violations;
      }
      break;
    }
    case 14:
    case 29: {
      if (count != 1) {
        out.printf("%s: RULE ERROR: should have one parameters: node-id\n", N);
        break;
      }
      const Node* c = op == 14 ? node->GetLastChildNode() : node->GetFirstChildNode();
      if (c == nullptr || c->GetID() != static_cast<unsigned int>(operands[0])) {
        out.printf(op == 14 ? "Invalid last node, expecting %s\n" : "Invalid first node, expecting %s\n",
                   static_cast<const char*>(kind_name(operands[0])));
        if (op == 14) ++violations;
      }
      break;
    }
    case 15:
      if (count > 0)
        out.printf("%s: RULE ERROR: should not have any parameters\n", N);
      else if (node->GetCat() != nullptr)
        out.printf("%s: may not have a category\n", N);
      break;
    case 16:
      relative(1, "%s: invalid parent %s\n", "%s: parent missing\n");
      break;
    case 19:
      relative(2, "%s: invalid grandparent %s\n", "%s: grandparent missing\n");
      break;
    case 20:
      relative(3, "%s: invalid greatgrandparent %s\n", "%s: greatgrandparent missing\n");
      break;
    case 27:
      relative(4, "%s: invalid great-greatgrandparent %s\n", "%s: great-greatgrandparent missing\n");
      break;
    case 26: {
      const Node* p = node->GetParent();
      if (p == nullptr) {
        out.printf("%s: parent missing\n", N);
        ++violations;
      } else if (in_operands(p->GetID(), operands, count)) {
        out.printf("%s: invalid parent %s\n", N, static_cast<const char*>(kind_name(p->GetID())));
        ++violations;
      }
      break;
    }
    // The first operand is a node kind, hence at least 40000, and the rest are category names. 17
    // looks at children of that kind, 22 and 25 at the parent.
    case 17:
    case 22:
    case 25: {
      if (count < 2 || operands[0] < 40000) {
        out.printf(op == 25 ? "%s: RULE ERROR: should have a RPN_ value followed by a serie of not allowed catnames "
                              "values\n"
                            : "%s: RULE ERROR: should have a RPN_ value followed by a serie of allowed catname values\n",
                   N);
        break;
      }
      unsigned int k = static_cast<unsigned int>(operands[0]);
      String kn = kind_name(k);
      if (op == 17) {
        bool has = false, valid = false;
        children([&](const Node* c) {
          if (c->GetID() != k) return;
          has = true;
          valid = valid || in_operands(cat_name(c), operands + 1, count - 1);
        });
        // One child with a listed category is enough, and having no child of this kind is accepted
        // too.
        if (has && !valid) {
          out.printf("%s does not have child %s with valid catname\n", N, static_cast<const char*>(kn));
          ++violations;
        }
      } else {
        const Node* p = node->GetParent();
        // A missing parent or one of another kind is no violation: the rule speaks only about
        // parents of kind k.
        if (p == nullptr || p->GetID() != k) break;
        bool listed = in_operands(cat_name(p), operands + 1, count - 1);
        if (op == 22 && !(p->GetCat() != nullptr && listed)) {
          out.printf("%s does not have parent %s with valid catname\n", N, static_cast<const char*>(kn));
          ++violations;
        } else if (op == 25 && p->GetCat() != nullptr && listed) {
          out.printf("%s has a parent %s with an invalid catname\n", N, static_cast<const char*>(kn));
          ++violations;
        }
      }
      break;
    }
    case 18:
      if (!in_operands(language_code(node), operands, count)) {
        String names;
        for (unsigned int i = 0; i < count; ++i) {
          if (i > 0) names += ", ";
          // Takes the table's offset off again, because the name lookup uses the plain language
          // number.
          names += AppServices::LanguageID2String(static_cast<unsigned int>(operands[i] - 100), 0);
        }
        out.printf("this rule not for %s but only for %s\n",
                   AppServices::LanguageID2String(language_code(node) - 100, 0), static_cast<const char*>(names));
        ++violations;
      }
      break;
    // Operands are a kind (or 32 for all children), a relation and a count plus 1000. RPN_Lhs,
    // 200, 1002 asks for exactly two RPN_Lhs children; 199 means fewer and 201 more.
    case 21: {
      if (count != 3) {
        out.printf("%s: RULE ERROR: should have three parameters: node-id, rel-op, number\n", N);
        break;
      }
      if (operands[2] == 1000) {
        out.printf("%s: RULE ERROR: invalid value third parameter\n", N);
        break;
      }
      int rel = operands[1];
      if (rel < 199 || rel > 201) {
        out.printf("%s: RULE ERROR: invalid relational operator\n", N);
        break;
      }
      unsigned int k = static_cast<unsigned int>(operands[0]);
      int wanted = operands[2] - 1000;
      int n = 0;
      children([&](const Node* c) { n += (k == kAllChildren || c->GetID() == k) ? 1 : 0; });
      bool ok = rel == 199 ? n < wanted : rel == 200 ? n == wanted : n > wanted;
      if (!ok) {
        String what = k == kAllChildren ? String("all children") : String("child ") + kind_name(k);
        out.printf("expecting count of %s %s %d", static_cast<const char*>(what),
                   rel == 199 ? "<" : rel == 200 ? "==" : ">", wanted);
        ++violations;
      }
      break;
    }
    case 23: {
      if (count == 0) {
        out.printf("%s: RULE ERROR: should have a serie of allowed catname values\n", N);
        break;
      }
      bool has = false, valid = false;
      children([&](const Node* c) {
        if (c->GetID() != RPN_Expr) return;
        has = true;
        // Stopping once valid is set also keeps a match from an earlier child, which a later child
        // would otherwise overwrite.
        for (unsigned int i = 0; i < count && !valid; ++i)
          valid = c->IsExprWithinOptionalMultipleParensHaving(static_cast<unsigned long>(operands[i]));
      });
      if (has && !valid) {
        out.printf("%s does not have child RPN_Expr, optionally within parens, with valid catname\n", N);
        ++violations;
      }
      break;
    }
    // The reverse of 11, except that a node without a category passes.
    case 24:
      if (count == 0) {
        out.printf("%s: RULE ERROR: should have at least one catname value\n", N);
      } else if (node->GetCat() != nullptr && in_operands(cat_name(node), operands, count)) {
        out.printf("%s: not allowed catname '%s'\n", N, static_cast<const char*>(cat_display(node)));
        ++violations;
      }
      break;
    default:  // 3, 28, 30, 31: no test
      break;
  }
  // The caller puts its own line break between texts, so a trailing one here would leave blank
  // lines in the report.
  out.RTrim('\n');
  return out;
}

}  // namespace ZK7NS
