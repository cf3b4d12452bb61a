// TplMatcher: template bodies against parse-tree children (see the header).
// The walk descends the template tree only, never the parse tree, and the
// template depth is guarded, so no input can exhaust the stack.
#include "formatter/tpl_matcher.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <cstring>
#include <string>

#include "model/kind_names.h"
#include "formatter/tbf.h"
#include "formatter/tplcomp_parser.h"
#include "model/kind_names_enum.h"
#include "model/node.h"
#include "model/token.h"

namespace ZK7NS {

namespace {

// Matches a template body against a list of parse-tree items and, on request, reads back how the
// items were split over the pattern. MatchEntry or MatchItems fills m_items and the pattern; match
// then returns, for a pattern part and a start position, the set of positions where that part can
// end, and the run succeeds if one end is the item count. Results are memoised by pattern,
// position and macro frame, and Derive walks the same pattern again over that memo to list steps.
// Plans, branch choices, kinds and finished derivations sit in m_shared, which nested alias
// matchers use too. Running out of the step budget sticks and spoils the run's partial sets.
constexpr unsigned int kMaxDepth = 256;
// Stands both for "no upper limit" in counts and for "not reached yet" in derive_loop_shortest, so
// arithmetic on such a value has to test for it first.
constexpr size_t kUnbounded = static_cast<size_t>(-1);

// Token kinds of the template language's leaves.
enum : unsigned int {
  K_Ws = 10252, K_WsEscape = 10253, K_KeywordValue = 10249, K_UnknownKeywordValue = 10250,
  K_ChildTemplateName = 10246, K_ChildTemplateAliasName = 10247, K_BI_Identifier = 10243, K_BI_Literal = 10245,
  K_BI_Keyword = 10248, K_BI_Label = 10244, K_BI_Node = 10251, K_Variable = 10242, K_MacroVariable = 10239
};

// Null for a node that has children, which is how the matcher tells composite nodes from tokens; a
// childless node gives its first token, and that can be null too.
const Token* leaf_token(const Node* n) { return n->GetFirstChildNode() == nullptr ? n->m_first : nullptr; }

std::string text_of(const Token* t) {
  // Built from pointer and length, and empty for a null token or null text, so callers can compare
  // the result without testing first.
  return t != nullptr && t->m_text != nullptr ? std::string(t->m_text, t->m_textlen) : std::string();
}

// White space, its escape and a lone "^" hold no place among the items: sequences step over them
// while matching, and derive_sequence records them as marks.
bool is_layout(const Node* n) {
  const Token* t = leaf_token(n);
  if (t == nullptr) return false;
  return t->m_id == K_Ws || t->m_id == K_WsEscape || (t->m_textlen == 1 && t->m_text[0] == '^');
}

// Whether a child of a group, branch or condition part is its body.
bool is_body(const Node* c) {
  // Kinds not listed here are skipped when a group is read, so a new kind of body has to be added
  // here or the group looks like an empty "{ }" that takes no items.
  unsigned int k = c->GetID();
  return k == tpl::TPL_Sequence || k == tpl::TPL_Alternatives || k == tpl::TPL_Branch || k == tpl::TPL_If ||
         k == tpl::TPL_EmptyBranch;
}

// The body among a group's children when it has just one; `bodies` gets
// their count (0, 1, or 2 for more).
const Node* only_body(const Node* first, size_t* bodies) {
  const Node* body = nullptr;
  *bodies = 0;
  // Stops at the second body, because callers tell apart just none, one and several. With several
  // the returned node is null, so a caller cannot take the last one seen for the body.
  for (const Node* c = first; c != nullptr && *bodies < 2; c = c->GetNextSibling())
    if (is_body(c)) {
      body = c;
      ++*bodies;
    }
  return *bodies == 1 ? body : nullptr;
}

// Whether the matcher has a rule of its own for the kind (else a node
// without children is a leaf that takes one item).
bool has_own_rule(unsigned int id) {
  // Decides the fate of childless nodes: a kind listed here goes on to the rules in match, while a
  // kind left out is compared with one item by match_leaf.
  switch (id) {
    case tpl::TPL_Sequence: case tpl::TPL_Alternatives: case tpl::TPL_Group: case tpl::TPL_Branch:
    case tpl::TPL_Then: case tpl::TPL_EmptyBranch: case tpl::TPL_SpacingOperator: case tpl::TPL_Operated:
    case tpl::TPL_Optional: case tpl::TPL_ZeroOrMore: case tpl::TPL_OneOrMore: case tpl::TPL_ZeroOrMoreLazy:
    case tpl::TPL_OneOrMoreLazy: case tpl::TPL_Loop: case tpl::TPL_If:
      return true;
    default:
      return false;
  }
}

// A token's text against a text, ASCII letters in either case.
// "$name" in a macro body: a parameter of the macro.
bool is_macro_variable(const Node* n) {
  // A lone "$" does not count, since a name has to follow it; macro_argument relies on this when
  // it cuts off the first character.
  const Token* t = leaf_token(n);
  return t != nullptr && t->m_id == K_ChildTemplateName && t->m_textlen > 1 && t->m_text[0] == '$';
}

// A text's place in Shared::text_marks: of its length and first letter
// (in capitals).
size_t text_mark(const char* s, size_t n) {
  // Works as a one-way filter: a clear mark proves that a text is not among the compared ones, a
  // set mark proves nothing. "begin" and "BEGIN" both give 5 * 37 + 66 = 251, which is bit 59 of
  // word 3.
  char c = n != 0 ? s[0] : '\0';
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return (n * 37 + static_cast<unsigned char>(c)) & 255;
}

// Folds just the letters a to z, so other bytes have to be identical. A token with null text
// equals the empty text.
bool ci_equal(const Token* t, const char* s, size_t n) {
  const size_t len = t->m_text != nullptr ? t->m_textlen : 0;
  if (len != n) return false;
  for (size_t i = 0; i < n; ++i) {
    char x = t->m_text[i], y = s[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}


}  // namespace

// A set of positions being built: a few in place, more on the heap. A large
// set (a loop over a long list matches every position of it) tells its
// members by a bit map, so that adding to it costs the same whatever its
// size.
class TplMatcher::PosSet {
 public:
  // Starts on the in-place array, and m_data == m_local is the sign that nothing is on the heap.
  // Copying is deleted because m_data may point into the object itself.
  PosSet() : m_data(m_local), m_n(0), m_cap(kLocal) {}
  ~PosSet() {
    if (m_data != m_local) delete[] m_data;
  }
  PosSet(const PosSet&) = delete;
  PosSet& operator=(const PosSet&) = delete;
  size_t size() const { return m_n; }
  bool empty() const { return m_n == 0; }
  size_t operator[](size_t i) const { return m_data[i]; }
  void clear() {
    // Unmarks the members one by one rather than wiping the map, so clearing costs by the size of
    // the set and not by the highest position. It has to run before m_n drops to 0, as the members
    // are read from m_data.
    if (!m_bits.empty())
      for (size_t i = 0; i < m_n; ++i) m_bits[m_data[i] >> 6] &= ~(std::uint64_t{1} << (m_data[i] & 63));
    m_n = 0;
  }
  // Adds x unless it is a member; true when it was added.
  bool add(size_t x) {
    // A small set is searched linearly. Once the map exists it stays in use even after clear, so a
    // set that was large once answers by bits from then on.
    if (m_bits.empty()) {
      for (size_t i = 0; i < m_n; ++i)
        if (m_data[i] == x) return false;
    } else if ((x >> 6) < m_bits.size() && (m_bits[x >> 6] >> (x & 63) & 1) != 0) {
      return false;
    }
    push(x);
    return true;
  }
  // Adds x, known not to be a member.
  void push(size_t x) {
    // The capacity doubles from 8 to 16 to 32 and so on. The old array is freed only when it is
    // not the in-place one.
    if (m_n == m_cap) {
      size_t* bigger = new size_t[2 * m_cap];
      for (size_t i = 0; i < m_n; ++i) bigger[i] = m_data[i];
      if (m_data != m_local) delete[] m_data;
      m_data = bigger;
      m_cap *= 2;
    }
    m_data[m_n++] = x;
    if (!m_bits.empty()) {
      // Below 32 members there is no map. The push that brings the count to 32 marks the members
      // so far in one go, and later pushes mark just their own position.
      mark(x);
    } else if (m_n == kMapFrom) {
      for (size_t i = 0; i < m_n; ++i) mark(m_data[i]);
    }
  }
  void assign(const PosSet& other) {
    // The members of the other set are distinct already, so after the clear they can be pushed
    // without a search, and their order is kept.
    clear();
    for (size_t i = 0; i < other.m_n; ++i) push(other.m_data[i]);
  }

 private:
  static constexpr size_t kLocal = 8;
  static constexpr size_t kMapFrom = 32;
  void mark(size_t x) {
    // Grows to at least the word that holds x and otherwise doubles, so rising positions do not
    // resize the map at each new word. For x = 200 the word is 3 and the bit 8.
    if ((x >> 6) >= m_bits.size()) m_bits.resize(std::max((x >> 6) + 1, 2 * m_bits.size()), 0);
    m_bits[x >> 6] |= std::uint64_t{1} << (x & 63);
  }
  size_t* m_data;
  size_t m_n;
  size_t m_cap;
  size_t m_local[kLocal];
  std::vector<std::uint64_t> m_bits;  // members of a large set
};

// The budget counts steps and not time. A matcher starts with a shared part of its own;
// alias_matches replaces that of a nested matcher with the outer one's, so both use the same plans
// and kinds.
TplMatcher::TplMatcher(Formatter* formatter, unsigned long step_budget)
    : m_formatter(formatter), m_budget(step_budget), m_steps(0), m_out_of_budget(false),
      m_shared(std::make_shared<Shared>()) {}

bool TplMatcher::step() {
  // A budget of N allows N steps and the next one fails. The flag stays set afterwards, so that
  // the recursion unwinds quickly and no later part goes on from an incomplete set.
  if (++m_steps > m_budget) m_out_of_budget = true;
  return !m_out_of_budget;
}

// Turns a working set into the compact form that the memo holds: one end is stored in the record
// itself, several go to m_arena. The record keeps an offset and not a pointer, so it survives
// growth of the arena, but it is void after memo_reset clears it.
TplMatcher::Ends TplMatcher::keep(const PosSet& set) {
  Ends e;
  // Offsets are 32 bits wide, so an arena that would outgrow them ends the run as out of budget
  // instead of wrapping round.
  if (set.size() > 1 && static_cast<std::uint64_t>(m_arena.size()) + set.size() > UINT32_MAX) {
    m_out_of_budget = true;  // (more than the memory could hold)
    return e;
  }
  e.n = static_cast<std::uint32_t>(set.size());
  if (e.n == 1) {
    e.one = static_cast<std::uint32_t>(set[0]);
  } else if (e.n > 1) {
    e.off = static_cast<std::uint32_t>(m_arena.size());
    for (size_t i = 0; i < set.size(); ++i) m_arena.push_back(static_cast<std::uint32_t>(set[i]));
  }
  return e;
}

void TplMatcher::unique_begin() {
  // One more slot than there are items, because the position after the last item is a valid end as
  // well.
  if (m_seen.size() < m_items.size() + 1) m_seen.resize(m_items.size() + 1, 0);
  // A new stamp empties the set without touching its slots. When the counter wraps to 0 the slots
  // are cleared and the stamp becomes 1, since 0 is the value of slots never used.
  if (++m_seen_stamp == 0) {
    std::fill(m_seen.begin(), m_seen.end(), 0u);
    m_seen_stamp = 1;
  }
}

void TplMatcher::unique_add(std::vector<size_t>& v, size_t x) {
  // There is one stamp for the whole matcher, so two such sets cannot be built at the same time.
  // The derivation calls match while it builds one, which works because match collects its
  // positions in PosSet objects.
  if (m_seen[x] == m_seen_stamp) return;
  m_seen[x] = m_seen_stamp;
  v.push_back(x);
}

size_t TplMatcher::memo_slot(const Node* pattern, std::uint64_t at) const {
  // A run of 16 slots per position (the macro frame mixed in), the high bits
  // of the pattern's multiplicative hash picking one of them.
  constexpr unsigned int kRun = 4;
  // Neighbouring positions lie next to each other in the table, which suits a loop walking a long
  // list. Position 3 in frame 0 owns slots 48 to 63, and a pattern whose hash has the top four
  // bits 5 starts at slot 53. The final mask needs a table size that is a power of two.
  std::uint64_t h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pattern)) * 0x9E3779B97F4A7C15ull;
  std::uint64_t run = (at & 0xFFFFFFFFFFull) + (at >> 40) * 0x9E3779B1ull;
  return static_cast<size_t>((run << kRun) + (h >> (64 - kRun))) & (m_memo.size() - 1);
}

void TplMatcher::prefetch_ahead(size_t at) const {
  constexpr size_t kAhead = 8, kNear = 4;
  // A node spans two cache lines; a nearer one, asked for before, is read
  // for its first child and first token.
  auto node_lines = [](const void* n) {
    __builtin_prefetch(n);
    __builtin_prefetch(static_cast<const char*>(n) + sizeof(Node) - 1);
  };
  if (at + kNear < m_items.size()) {
    // This does read the nearer node, so it pays off when an earlier call has already asked for
    // that node's cache lines. Nothing here changes a result; the method may be called at any
    // position or not at all.
    const Node* near = m_items[at + kNear];
    if (const Node* child = near->GetFirstChildNode()) node_lines(child);
    if (near->m_first != nullptr) __builtin_prefetch(near->m_first);
  }
  const size_t target = at + kAhead;
  if (target >= m_items.size() || m_memo.empty()) return;
  node_lines(m_items[target]);
  // The run of the position (its first slot: the pattern's part of the
  // slot left out; runs of 16 slots never wrap round the table), one cache
  // line at a time.
  const size_t first = memo_slot(nullptr, memo_at(target)) & ~size_t{15};
  // A table smaller than the run would put the prefetch beyond its end.
  if (first + 16 > m_memo.size()) return;
  const char* run = reinterpret_cast<const char*>(&m_memo[first]);
  for (size_t b = 0; b < 16 * sizeof(MemoEntry); b += 64) __builtin_prefetch(run + b);
}

bool TplMatcher::memo_find(const Node* pattern, std::uint64_t at, Ends* out) const {
  if (!memo_key_fits(at)) return false;
  const std::uint32_t pos = static_cast<std::uint32_t>(at);
  const std::uint16_t frame = static_cast<std::uint16_t>(at >> 40);
  // An entry of another generation counts as free and ends the probe. That holds because entries
  // are not removed within a run, and memo_put keeps a quarter of the table free, so the loop
  // always meets such a slot.
  for (size_t i = memo_slot(pattern, at);; i = (i + 1) & (m_memo.size() - 1)) {
    const MemoEntry& e = m_memo[i];
    if (e.generation != m_generation) return false;
    // The key is compared in its three parts, as entries of other patterns and positions may have
    // spilled into this run of slots.
    if (e.pattern == pattern && e.at == pos && e.frame == frame) {
      *out = memo_ends_of(e);
      return true;
    }
  }
}

void TplMatcher::memo_put(const Node* pattern, std::uint64_t at, const Ends& ends) {
  if (!memo_key_fits(at)) return;
  // With 256 slots, 192 entries fit and the 193rd doubles the table. The size therefore stays a
  // power of two, as the masks require.
  if (4 * (m_memo_used + 1) > 3 * m_memo.size()) {
    // Twice the room past three quarters full; the entries of this run move
    // over.
    MemoTable old;
    // The old table is swapped out first, because the calls below insert into m_memo. They do not
    // grow it again: the entries fill at most three eighths of the doubled table.
    old.swap(m_memo);
    MemoTable(2 * old.size()).swap(m_memo);
    m_memo_used = 0;
    for (const MemoEntry& e : old)
      if (e.generation == m_generation) memo_put(e.pattern, memo_key_of(e), memo_ends_of(e));
  }
  // Takes the first free slot without looking for an equal key. Callers put a key after memo_find
  // missed it or right after memo_reset, so equal keys do not pile up.
  size_t i = memo_slot(pattern, at);
  while (m_memo[i].generation == m_generation) i = (i + 1) & (m_memo.size() - 1);
  MemoEntry& e = m_memo[i];
  e.pattern = pattern;
  e.at = static_cast<std::uint32_t>(at);
  e.frame = static_cast<std::uint16_t>(at >> 40);
  // The entry holds 16 bits of the generation, which is why memo_reset does not let the counter
  // pass that range.
  e.generation = static_cast<std::uint16_t>(m_generation);
  e.n = ends.n;
  // Whether the value is the end itself or an offset into m_arena is told by n alone, so both have
  // to be written together.
  e.value = ends.n == 1 ? ends.one : ends.off;
  ++m_memo_used;
}

void TplMatcher::memo_reset() {
  // Sized for the items (a run of slots per position), so that a node with
  // many children does not grow its table step by step for each of its
  // templates; a table made for a large node is dropped rather than kept
  // for every small one after it.
  constexpr size_t kSmall = 256, kLargest = size_t{1} << 22;
  // For 100 items the wish is 16 * 101 = 1616, which gives 2048 slots. An existing table of 2048
  // to 32768 slots would be kept for that node. The upper limit caps the first size only, since
  // memo_put can still double the table.
  size_t want = kSmall;
  while (want < kLargest && want < 16 * (m_items.size() + 1)) want *= 2;
  if (m_memo.size() < want || m_memo.size() > 16 * want) {
    // Frees the old table before the new one is allocated, so the two do not exist together. The
    // generation goes back to 0 and becomes 1 below, which makes the new entries count as free.
    MemoTable().swap(m_memo);
    MemoTable(want).swap(m_memo);
    m_generation = 0;
  }
  // Raising the generation empties the memo in one step. Past the 16-bit range the entries are
  // cleared once, or entries from an old run would pass as current.
  if (++m_generation > UINT16_MAX) {
    for (MemoEntry& e : m_memo) e.generation = 0;
    m_generation = 1;
  }
  m_memo_used = 0;
  // Clearing alone would keep the memory, so an arena with room for more than 16384 positions is
  // given back.
  if (m_arena.capacity() > 64 * kSmall) std::vector<std::uint32_t>().swap(m_arena);
  m_arena.clear();
}

// Matches a bare pattern against given items, without a plan, length check or reuse. The empty
// m_key keeps remember from storing the outcome, and the null m_reused makes a following Derive
// work from the memo.
TplMatcher::Result TplMatcher::MatchItems(const Node* pattern, const std::vector<const Node*>& items) {
  m_items = items;
  m_pattern = pattern;
  m_key.clear();
  m_reused = nullptr;
  memo_reset();
  return run();
}

TplMatcher::Result TplMatcher::run() {
  Ends ends = match(m_pattern, 0, 0);
  // Tested before the ends are looked at, because sets built after the budget ran out may lack
  // positions, and a missing end would be misread as no match.
  if (m_out_of_budget) return BUDGET;
  // A pattern that matches just the first few items is no match. With no items at all, the pattern
  // has to be able to end at position 0.
  for (size_t i = 0; i < ends.n; ++i)
    if (end_at(ends, i) == m_items.size()) return MATCH;
  return NO_MATCH;
}

// Finds leaves of which at least one must match some item in any match of p. For "A B | C" it
// gives A and C: each alternative contributes the leaf it cannot do without. A false result means
// that no such set was found, and then `out` is as it was on entry.
bool TplMatcher::required_leaves(const Node* p, unsigned int depth, std::vector<const Node*>& out) {
  if (p == nullptr || depth > kMaxDepth) return false;
  const size_t mark = out.size();
  const Node* first = p->GetFirstChildNode();
  const unsigned int id = p->GetID();
  // Every one of the parts must hold such a leaf (the matches are theirs).
  auto all_of = [&](const Node* from, bool (*part)(const Node*)) {
    bool any = false;
    for (const Node* c = from; c != nullptr; c = c->GetNextSibling()) {
      if (!part(c)) continue;
      any = true;
      if (!required_leaves(c, depth + 1, out)) {
        // One part without a required leaf spoils the whole union, since the match might go
        // through that part. Leaves already collected from its siblings are taken back.
        out.resize(mark);
        return false;
      }
    }
    return any;
  };
  if (id == tpl::TPL_EmptyBranch || id == tpl::TPL_SpacingOperator) return false;
  if (first == nullptr) {
    // These childless nodes either take no item of their own or, for a macro parameter, stand for
    // whatever the call passes, so none of them can be demanded.
    if (has_own_rule(id) || is_macro_variable(p) || is_layout(p)) return false;
    const Token* t = leaf_token(p);
    // "~" takes any item and so demands nothing. An alias is left out because comparing it can
    // start a match of its own, too dear for a quick test.
    if (t == nullptr || t->m_id == K_ChildTemplateAliasName || (t->m_textlen == 1 && t->m_text[0] == '~')) return false;
    out.push_back(p);
    return true;
  }
  switch (id) {
    case tpl::TPL_Sequence:
      // One required element is enough for one clause; needs is what collects a clause for each
      // element of a sequence.
      for (const Node* e = first; e != nullptr; e = e->GetNextSibling())
        if (required_leaves(e, depth + 1, out)) return true;
      return false;
    case tpl::TPL_Alternatives:
      return all_of(first, [](const Node* c) { return c->GetID() == tpl::TPL_Sequence; });
    case tpl::TPL_Group:
    case tpl::TPL_Branch:
    case tpl::TPL_Then:
      return all_of(first, is_body);
    case tpl::TPL_Operated:
      return required_leaves(p->GetLastChildNode(), depth + 1, out);
    case tpl::TPL_OneOrMore:
    case tpl::TPL_OneOrMoreLazy:
      return required_leaves(first, depth + 1, out);
    case tpl::TPL_If: {
      bool defined = false;
      const Node* chosen = chosen_branch(p, &defined);
      if (chosen == nullptr) return false;
      if (chosen->GetID() == tpl::TPL_Else)
        return all_of(chosen->GetFirstChildNode(), [](const Node* c) {
          return c->GetID() == tpl::TPL_Branch || c->GetID() == tpl::TPL_EmptyBranch;
        });
      return required_leaves(chosen, depth + 1, out);
    }
    default:
      if (id == 99999 || id == 99988)
        for (const Node* e = first; e != nullptr; e = e->GetNextSibling())
          if (required_leaves(e, depth + 1, out)) return true;
      return false;  // optional parts, loops that may take nothing, macros, tags
  }
}

// Gathers conditions that must hold together, each being a list of leaves of which one has to
// match some item. "A {B|C} D" gives the three clauses A, B or C, and D. They are necessary but
// not sufficient: order and number are not tested, so "A A" is content with a single A.
void TplMatcher::needs(const Node* p, unsigned int depth, std::vector<std::vector<const Node*>>& clauses) {
  if (p == nullptr || depth > kMaxDepth) return;
  const Node* first = p->GetFirstChildNode();
  const unsigned int id = p->GetID();
  if (first != nullptr) {
    switch (id) {
      case tpl::TPL_Sequence:
      case 99999:
      case 99988:
        // Every element takes part in every match.
        for (const Node* e = first; e != nullptr; e = e->GetNextSibling()) needs(e, depth + 1, clauses);
        return;
      case tpl::TPL_Group:
      case tpl::TPL_Branch:
      case tpl::TPL_Then: {
        size_t bodies = 0;
        const Node* body = only_body(first, &bodies);
        // A lone body has to match, so its conditions count one by one. With several bodies just
        // their union can be demanded, and that is left to required_leaves below.
        if (bodies == 1) {
          needs(body, depth + 1, clauses);
          return;
        }
        break;
      }
      case tpl::TPL_Operated:
        needs(p->GetLastChildNode(), depth + 1, clauses);
        return;
      case tpl::TPL_OneOrMore:
      case tpl::TPL_OneOrMoreLazy:
        needs(first, depth + 1, clauses);
        return;
      case tpl::TPL_If: {
        bool defined = false;
        const Node* chosen = chosen_branch(p, &defined);
        // An else part may hold several branches, any of which can be the match, so it is handled
        // as one clause like a group with several bodies.
        if (chosen != nullptr && chosen->GetID() != tpl::TPL_Else) {
          needs(chosen, depth + 1, clauses);
          return;
        }
        break;
      }
      default:
        break;
    }
  }
  std::vector<const Node*> leaves;
  if (required_leaves(p, depth, leaves)) clauses.push_back(std::move(leaves));
}

// Gives the fewest and the most items that p can take. The result may be too wide but not too
// narrow, because MatchEntry rejects an option by it without trying; in doubt the answer is 0 to
// unbounded.
std::pair<size_t, size_t> TplMatcher::length_bounds(const Node* p, unsigned int depth) {
  const std::pair<size_t, size_t> unknown(0, kUnbounded);
  if (p == nullptr || depth > kMaxDepth) return unknown;
  // Unbounded plus anything stays unbounded; a plain addition would wrap round to a small number
  // and turn away valid matches.
  auto add = [](size_t a, size_t b) { return a == kUnbounded || b == kUnbounded ? kUnbounded : a + b; };
  const Node* first = p->GetFirstChildNode();
  const unsigned int id = p->GetID();
  if (id == tpl::TPL_EmptyBranch || id == tpl::TPL_SpacingOperator) return {0, 0};
  if (first == nullptr) {
    if (has_own_rule(id) || is_macro_variable(p) || is_layout(p) || leaf_token(p) == nullptr) return unknown;
    return {1, 1};
  }
  switch (id) {
    case tpl::TPL_Sequence:
    case 99999:
    case 99988: {
      // The ends of the ranges add up. A leaf (1, 1), an optional leaf (0, 1) and a one-or-more
      // loop (1, unbounded) make (2, unbounded).
      std::pair<size_t, size_t> sum(0, 0);
      for (const Node* e = first; e != nullptr; e = e->GetNextSibling()) {
        if (is_layout(e)) continue;  // passed over by the match
        std::pair<size_t, size_t> b = length_bounds(e, depth + 1);
        sum.first = add(sum.first, b.first);
        sum.second = add(sum.second, b.second);
      }
      return sum;
    }
    case tpl::TPL_Alternatives:
    case tpl::TPL_Group:
    case tpl::TPL_Branch:
    case tpl::TPL_Then: {
      bool any = false;
      // Starts inverted, with the largest minimum and the smallest maximum, so that the first part
      // sets both. Parts of (1, 1) and (3, 4) give (1, 4).
      std::pair<size_t, size_t> range(kUnbounded, 0);
      for (const Node* c = first; c != nullptr; c = c->GetNextSibling()) {
        bool part = id == tpl::TPL_Alternatives ? c->GetID() == tpl::TPL_Sequence : is_body(c);
        if (!part) continue;
        any = true;
        std::pair<size_t, size_t> b = length_bounds(c, depth + 1);
        range.first = std::min(range.first, b.first);
        range.second = std::max(range.second, b.second);
      }
      // A group without a body is "{ }" and takes nothing, whereas alternatives without a sequence
      // have no known length.
      if (!any) return id == tpl::TPL_Alternatives ? unknown : std::pair<size_t, size_t>(0, 0);
      return range;
    }
    case tpl::TPL_Operated:
      return length_bounds(p->GetLastChildNode(), depth + 1);
    case tpl::TPL_Optional: {
      const Token* t = leaf_token(first);
      if (t != nullptr && text_of(t) == "~") return {0, 1};
      return {0, length_bounds(first, depth + 1).second};
    }
    case tpl::TPL_ZeroOrMore:
    case tpl::TPL_ZeroOrMoreLazy:
      return unknown;
    case tpl::TPL_OneOrMore:
    case tpl::TPL_OneOrMoreLazy: {
      // Each repetition takes at least one item.
      std::pair<size_t, size_t> b = length_bounds(first, depth + 1);
      // The loop demands an item for each repetition even when its atom could match nothing, so
      // the minimum is raised to 1.
      return {std::max<size_t>(1, b.first), kUnbounded};
    }
    case tpl::TPL_If: {
      bool defined = false;
      const Node* chosen = chosen_branch(p, &defined);
      // Without a branch for an undefined constant the condition takes nothing. For a defined one
      // nothing can match, and the widest range simply leaves that to the run.
      if (chosen == nullptr) return defined ? unknown : std::pair<size_t, size_t>(0, 0);
      if (chosen->GetID() == tpl::TPL_Else) return unknown;
      return length_bounds(chosen, depth + 1);
    }
    default:
      return unknown;  // bounded loops, macros, tags
  }
}

// Worked out once per template entry and kept by its address, so entry and tree must stay in place
// while the shared part lives. Branch choices are baked in through chosen_branch. MatchEntry holds
// the returned reference while nested alias matches may add plans, so the container must not move
// its elements.
const TplMatcher::Plan& TplMatcher::plan_of(const TemplateEntry& entry) {
  auto known = m_shared->plans.find(&entry);
  if (known != m_shared->plans.end()) return known->second;
  Plan plan;
  const Node* body = entry.m_tree->GetLastChildNode();
  plan.alternatives = body != nullptr && body->GetID() == tpl::TPL_Alternatives;
  // Depth starts at 1 because the options lie one level below the body when it consists of
  // alternatives.
  auto add = [this, &plan](const Node* p) {
    Plan::Option o;
    o.pattern = p;
    needs(p, 1, o.clauses);
    std::pair<size_t, size_t> b = length_bounds(p, 1);
    o.min_items = b.first;
    o.max_items = b.second;
    plan.options.push_back(std::move(o));
  };
  // Each top-level alternative becomes an option of its own, so that MatchEntry can strike out
  // single ones. Any other body is one option.
  if (plan.alternatives) {
    for (const Node* c = body->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
      if (c->GetID() == tpl::TPL_Sequence) add(c);
  } else {
    add(body);
  }
  plan.reusable = reusable(body, &plan);
  return m_shared->plans.emplace(&entry, std::move(plan)).first->second;
}

// Decides whether results for this body may be carried over to other items that read the same, and
// collects what such a reading has to tell apart: the aliases with their kinds and the texts that
// leaves compare. An explicit stack replaces recursion, so a deep tree is no concern here.
bool TplMatcher::reusable(const Node* body, Plan* plan) {
  std::vector<std::string> texts;
  std::vector<const Node*> todo{body};
  while (!todo.empty()) {
    const Node* n = todo.back();
    todo.pop_back();
    if (n == nullptr) continue;
    // The body of a macro lies outside this tree, so its texts and aliases would be missing from
    // the key.
    if (n->GetID() == tpl::TPL_MacroCall) return false;
    if (n->GetFirstChildNode() != nullptr) {
      for (const Node* c = n->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) todo.push_back(c);
      continue;
    }
    const Token* t = n->m_first;
    if (t == nullptr || t->m_text == nullptr) continue;
    // Macro parameters read what a call passes.
    if (is_macro_variable(n)) return false;
    if (t->m_id == K_ChildTemplateAliasName) {
      // An alias with a base reads the children of items of that kind.
      std::string name(t->m_text, t->m_textlen);
      const TemplateEntry* alias = m_formatter != nullptr ? m_formatter->FindTemplate(name.c_str()) : nullptr;
      // An alias without a base is compared by kind alone, and the key holds the kind of each item
      // already.
      if (alias != nullptr && !alias->m_base.IsEmpty()) {
        unsigned int kind = kind_of(n, "RPN_", std::string(alias->m_base.data(), alias->m_base.length()));
        auto known = std::make_pair(alias, kind);
        if (std::find(plan->aliases.begin(), plan->aliases.end(), known) == plan->aliases.end())
          plan->aliases.push_back(known);
      }
      continue;
    }
    std::string text(t->m_text, t->m_textlen);
    texts.push_back(text);
    // match_leaf compares an escape without its backslash and a string literal without its quotes,
    // so those forms are registered too: "\[" adds "[". If a text were left out, items differing
    // in it would get the same key.
    if (text.size() == 2 && text[0] == '\\') texts.push_back(text.substr(1));
    if (t->m_id == RPT_StringLiteral && text.size() >= 2) texts.push_back(text.substr(1, text.size() - 2));
  }
  for (std::string& text : texts) {
    // Stored in capitals because items_key looks texts up in capitals. The mark is set from the
    // same text, and one left unset would make items_key skip the lookup.
    for (char& c : text)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    m_shared->texts.insert(text);
    const std::size_t mark = text_mark(text.data(), text.size());
    m_shared->text_marks[mark >> 6] |= std::uint64_t{1} << (mark & 63);
  }
  return true;
}

bool TplMatcher::reuse_key(const TemplateEntry& entry, const Plan& plan, std::string* key) {
  // Entry and tree address both belong to the key, so a template that got a new tree does not pick
  // up results of the former one.
  return items_key(&entry, entry.m_tree, 0, plan, 0, m_items.size(), key);
}

// Writes down the items from `from` up to `to` as the patterns of a plan can see them: kind, alias
// answers, token id and text. Items with equal keys match alike. False means that no key could be
// made and that the caller has to do the work itself.
bool TplMatcher::items_key(const void* a, const void* b, std::uint32_t c, const Plan& plan, size_t from, size_t to,
                           std::string* key) {
  key->clear();
  if (m_out_of_budget) return false;
  // Written into a buffer of the key's largest size, then taken over once.
  std::vector<char>& buf = m_key_buffer;
  // This bound must cover each put below, which writes through a bare pointer without checking. A
  // new part of the key needs its size added here.
  size_t most = 2 * sizeof(void*) + sizeof c;
  for (size_t i = from; i < to; ++i) {
    const Node* item = m_items[i];
    const Token* t = leaf_token(item);
    most += 2 * sizeof(unsigned int) + 2 + sizeof(std::uint32_t) + plan.aliases.size() +
            (t != nullptr && t->m_text != nullptr ? t->m_textlen : 0);
  }
  buf.resize(most);
  char* w = buf.data();
  auto put = [&w](const void* p, size_t n) {
    if (n != 0) std::memcpy(w, p, n);
    w += n;
  };
  put(&a, sizeof a);
  put(&b, sizeof b);
  put(&c, sizeof c);
  for (size_t i = from; i < to; ++i) {
    const Node* item = m_items[i];
    const unsigned int id = item->GetID();
    put(&id, sizeof id);
    // The answer goes into the key as "A" or "a" because it depends on the item's children, which
    // the key does not hold otherwise.
    for (const auto& alias : plan.aliases) {
      if (alias.second != id) continue;
      // Read as the run would, but at no cost to the run's budget.
      const unsigned long steps = m_steps;
      const AliasResult* before = alias_result_find(alias.first, item);
      // Copied out before alias_matches runs, since that call may enlarge the result table and
      // leave `before` pointing into the old one.
      const bool known = before != nullptr && before->state >= 0;
      const bool is = alias_matches(alias.first, item);
      // The steps are put back so that making a key does not shorten the run that follows.
      m_steps = steps;
      if (m_out_of_budget) {
        if (!known) {
          // Running out here is no true answer. The stored "no" is set back to unknown so that the
          // run itself asks again, and the budget flag is lifted because the run has not begun.
          if (AliasResult* r = alias_result_find(alias.first, item)) r->state = -1;
        }
        m_out_of_budget = false;
        return false;
      }
      *w++ = is ? 'A' : 'a';
    }
    const Token* t = leaf_token(item);
    if (t == nullptr) {
      *w++ = 'n';
      continue;
    }
    *w++ = 't';
    put(&t->m_id, sizeof t->m_id);
    // A text no leaf compares with reads like any other.
    const std::uint32_t len = t->m_text != nullptr ? static_cast<std::uint32_t>(t->m_textlen) : 0;
    // Most texts are told apart from every compared one by their length
    // and first letter alone.
    const std::size_t mark = text_mark(len != 0 ? t->m_text : "", len);
    // Two identifiers such as x and total, with the same token id and neither spelled in a
    // template, read alike. That is what lets a result for one statement serve many others.
    bool compared = (m_shared->text_marks[mark >> 6] >> (mark & 63) & 1) != 0;
    if (compared) {
      // A member string is reused so that no text is allocated for each token.
      m_key_upper.assign(len != 0 ? t->m_text : "", len);
      for (char& c : m_key_upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      compared = m_shared->texts.count(m_key_upper) != 0;
    }
    if (compared) {
      put(&len, sizeof len);
      // The text goes in as spelled and not in capitals, because the last comparison in match_leaf
      // minds the case. Its length stands before it, so adjoining parts of the key cannot run
      // together.
      put(t->m_text, len);
    } else {
      // Takes the place of the length and so cannot be confused with the length of a text written
      // above.
      const std::uint32_t other = 0xFFFFFFFFu;
      put(&other, sizeof other);
    }
  }
  key->assign(buf.data(), static_cast<size_t>(w - buf.data()));
  return true;
}

// Looks for one item that satisfies a clause, wherever it stands among the items. The cost is at
// most items times leaves and is not charged to the step budget.
bool TplMatcher::any_item_matches(const std::vector<const Node*>& leaves) {
  for (const Node* c : m_items)
    for (const Node* leaf : leaves)
      if (match_leaf(leaf, c)) return true;
  return false;
}

TplMatcher::Result TplMatcher::MatchEntry(const TemplateEntry& entry, const Node* node,
                                          const std::vector<const Node*>* children) {
  if (entry.m_tree == nullptr || node == nullptr) return NO_MATCH;
  // Alias answers hold for one outer node, however many templates are tried on it. Nested matchers
  // do not reset here, as their node changes with each item; the outer reset passes down to them.
  if (m_alias_depth == 0 && node != m_alias_node) {
    m_alias_node = node;
    alias_results_reset();
  }
  // A given list takes the place of the node's own children, and `node` then serves just to tell
  // when the alias answers expire.
  if (children != nullptr) {
    m_items.assign(children->begin(), children->end());
  } else {
    m_items.clear();
    for (const Node* c = node->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) m_items.push_back(c);
  }
  // The body is the definition's last child. Alternatives whose needs the
  // children do not meet cannot match them all: their matches from the
  // first child are known to be none before the run.
  const Plan& plan = plan_of(entry);
  m_key.clear();
  m_reused = nullptr;
  // (Nodes with many children seldom come again alike.)
  constexpr size_t kMaxReusedItems = 32;
  if (plan.reusable && m_items.size() <= kMaxReusedItems && reuse_key(entry, plan, &m_key)) {
    auto known = m_shared->derivations.find(m_key);
    if (known != m_shared->derivations.end()) {
      if (m_out_of_budget) return BUDGET;
      // Points into the shared derivations, so Derive has to be called before a further match adds
      // to that map or clears it. The key is emptied because there is nothing new to store.
      m_reused = &known->second;
      m_key.clear();
      return known->second.result;
    }
  }
  const size_t n = m_items.size();
  m_pattern = entry.m_tree->GetLastChildNode();
  // Has to come before the memo_put below, which would otherwise write into the previous run's
  // generation.
  memo_reset();
  bool possible = false;
  for (const Plan::Option& o : plan.options) {
    // With one item and the body "A B | C", the first option needs two items and is struck out;
    // the second is left to the run.
    bool meets = n >= o.min_items && n <= o.max_items;
    for (size_t i = 0; meets && i < o.clauses.size(); ++i) meets = any_item_matches(o.clauses[i]);
    if (meets) {
      possible = true;
    } else if (plan.alternatives) {
      // An empty set of ends at position 0 makes match answer "no" at once for this alternative.
      // Without alternatives there is nothing to prune, and the run is skipped altogether when the
      // one option fails.
      memo_put(o.pattern, memo_at(0), Ends());
    }
  }
  Result r = possible ? run() : NO_MATCH;
  // A match is kept with its derivation (Derive).
  if (r == NO_MATCH) remember(NO_MATCH, false, nullptr, 0);
  return r;
}

void TplMatcher::remember(Result result, bool derived, const Step* steps, size_t count) {
  // An empty key marks a result that is not to be kept: items not reusable, too many of them, or
  // an outcome already stored.
  if (m_key.empty()) return;
  constexpr size_t kMaxDerivations = 4096;
  // When 4096 derivations are held, the whole map is dropped. Pointers into it, such as an
  // m_reused not yet consumed, end here.
  if (m_shared->derivations.size() >= kMaxDerivations) m_shared->derivations.clear();
  Shared::Derivation& d = m_shared->derivations[m_key];
  d.result = result;
  d.derived = derived;
  d.steps.assign(steps, steps + count);
  m_key.clear();
}

// Picks the part of an %if that counts. Null together with `defined` tells two cases apart for the
// callers: a false condition without an else part takes no items, while a true one without a then
// part matches nothing. The answer is kept by node, so the run flags must be set before the first
// match.
const Node* TplMatcher::chosen_branch(const Node* condition, bool* defined) {
  // The constants do not change while the shared part lives.
  auto known = m_shared->branches.find(condition);
  if (known != m_shared->branches.end()) {
    *defined = known->second.second;
    return known->second.first;
  }
  const Node* variable = nullptr;
  const Node* then_part = nullptr;
  const Node* else_part = nullptr;
  for (const Node* c = condition->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
    const Token* t = leaf_token(c);
    if (variable == nullptr && t != nullptr && t->m_id == K_Variable) variable = c;
    if (c->GetID() == tpl::TPL_Then) then_part = c;
    // An %if nested directly after the then part acts as the else part, which gives a chain of
    // conditions. One that comes before it is not taken.
    if (c->GetID() == tpl::TPL_Else || (c->GetID() == tpl::TPL_If && then_part != nullptr)) else_part = c;
  }
  *defined = false;
  if (variable != nullptr) {
    const Token* v = leaf_token(variable);
    // The flags of the run go first; the formatter's constants are asked just when none of the
    // flags has the name.
    for (const std::string& f : m_run_flags)
      if (ci_equal(v, f.data(), f.size())) *defined = true;
    if (!*defined && m_formatter != nullptr)
      *defined = m_formatter->GetTplConstants()->IsV4Defined(text_of(v).c_str());
  }
  const Node* chosen = *defined ? then_part : else_part;
  m_shared->branches[condition] = std::make_pair(chosen, *defined);
  return chosen;
}

// Matches what the current macro call passed for this parameter. A parameter without an argument
// gives no ends, so the part fails.
TplMatcher::Ends TplMatcher::match_macro_variable(const Node* variable, size_t at, unsigned int depth) {
  // A body argument is matched where the call stands; a text argument is an
  // item of that text.
  const Node* arg = macro_argument(variable);
  Ends e;
  if (arg != nullptr && arg->GetFirstChildNode() != nullptr) {
    std::size_t inner = m_frame;
    // The argument was written at the call, so parameters inside it belong to the caller's frame.
    // The frame is put back afterwards, or the rest of the macro body would read the wrong
    // arguments and file its memo entries under the wrong frame.
    m_frame = m_frames[inner].parent;
    e = match(arg, at, depth + 1);
    m_frame = inner;
  } else if (arg != nullptr && at < m_items.size() && match_leaf(arg, m_items[at])) {
    e.n = 1;
    e.one = at + 1;
  }
  return e;
}

// Gives a macro call within a given frame a number, the same each time it is asked. Memo entries
// made while matching are therefore found again by the derivation. The callers read 0 as "no such
// macro".
std::size_t TplMatcher::call_frame(const Node* call) {
  auto key = std::make_pair(call, m_frame);
  auto known = m_frame_ids.find(key);
  if (known != m_frame_ids.end()) return known->second;
  std::size_t id = 0;
  // The call's name and arguments, then the macro of that signature.
  std::string name, kinds;
  std::vector<const Node*> args;
  for (const Node* c = call->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
    if (c->GetID() == tpl::TPL_MacroName && c->GetFirstChildNode() != nullptr)
      name = text_of(leaf_token(c->GetFirstChildNode()));
    if (c->GetID() != tpl::TPL_MacroArguments) continue;
    for (const Node* a = c->GetFirstChildNode(); a != nullptr; a = a->GetNextSibling()) {
      if (a->GetID() != tpl::TPL_MacroBodyArgument && a->GetID() != tpl::TPL_MacroTextArgument) continue;
      // Each argument adds one character to the signature: "@" for a body, "$" for a text. A call
      // with a body and then a text looks for the macro name followed by "~@$", so macros of one
      // name can differ in their arguments.
      kinds += a->GetID() == tpl::TPL_MacroBodyArgument ? '@' : '$';
      args.push_back(a->GetFirstChildNode());
    }
  }
  std::string signature = name + "~" + kinds;
  TemplateEntry* macro =
      m_formatter != nullptr ? m_formatter->FindMacro(String(signature.data(), signature.size())) : nullptr;
  // The limit on frames bounds the memory used by macros that call macros; past it a call is
  // treated like one to an unknown macro.
  if (macro != nullptr && macro->m_tree != nullptr && m_frames.size() < (static_cast<std::size_t>(1) << 20)) {
    Frame f{m_frame, macro->m_tree->GetLastChildNode(), {}};
    size_t i = 0;
    for (const Node* c = macro->m_tree->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
      if (c->GetID() != tpl::TPL_MacroParameters) continue;
      // Parameters and arguments are paired by order, and parameters beyond the last argument stay
      // unbound.
      for (const Node* q = c->GetFirstChildNode(); q != nullptr && i < args.size(); q = q->GetNextSibling(), ++i) {
        std::string param = text_of(leaf_token(q));
        // Two characters come off the parameter here and one off the variable in macro_argument,
        // so that both sides compare the bare name.
        f.args.push_back(std::make_pair(param.size() > 2 ? param.substr(2) : std::string(), args[i]));
      }
    }
    id = m_frames.size();
    // May move the frames already there, so the matcher holds frames by index and takes the body
    // pointer out before it goes deeper.
    m_frames.push_back(f);
  }
  m_frame_ids[key] = id;
  return id;
}

const Node* TplMatcher::macro_argument(const Node* variable) const {
  // Names are compared with their case here, unlike keywords and constants.
  std::string name = text_of(leaf_token(variable)).substr(1);
  for (const auto& a : m_frames[m_frame].args)
    if (a.first == name) return a.second;
  return nullptr;
}

// Collects the node kinds that an alias body can take, for a quick refusal in alias_matches. It is
// usable only while each leaf that takes an item names a child kind; a keyword, "~", another alias
// or a macro call could take something not listed.
const TplMatcher::AliasFilter& TplMatcher::alias_filter(const TemplateEntry* alias) {
  // Remembers the alias asked last, as a loop tends to ask for the same one item after item.
  if (alias == m_filter_alias && m_filter != nullptr) return *m_filter;
  auto known = m_shared->alias_filters.find(alias);
  if (known != m_shared->alias_filters.end()) {
    m_filter_alias = alias;
    m_filter = &known->second;
    return known->second;
  }
  AliasFilter& f = m_shared->alias_filters[alias];
  // The leaves that take items: elements of sequences and the atoms of
  // optional parts, loops and operated atoms.
  auto take = [this, &f](const Node* leaf) {
    const Token* t = leaf_token(leaf);
    if (t == nullptr) return;
    if (t->m_id == K_ChildTemplateName)
      f.kinds.push_back(kind_of(leaf, "RPN_", text_of(t)));
    else if (!is_layout(leaf))
      f.usable = false;
  };
  std::vector<const Node*> todo;
  if (alias->m_tree != nullptr) todo.push_back(alias->m_tree->GetLastChildNode());
  while (!todo.empty() && f.usable) {
    const Node* n = todo.back();
    todo.pop_back();
    if (n == nullptr || n->GetFirstChildNode() == nullptr) continue;
    unsigned int k = n->GetID();
    if (k == tpl::TPL_MacroCall) f.usable = false;
    bool takes = k == tpl::TPL_Sequence || k == 99999 || k == 99988;
    bool atom = k == tpl::TPL_Optional || k == tpl::TPL_ZeroOrMore || k == tpl::TPL_OneOrMore ||
                k == tpl::TPL_ZeroOrMoreLazy || k == tpl::TPL_OneOrMoreLazy;
    // Just children in a place that takes items count. The constant of an %if, for one, is a leaf
    // as well, but it must not make the filter unusable.
    for (const Node* c = n->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
      if (c->GetFirstChildNode() != nullptr)
        todo.push_back(c);
      else if (takes || (atom && c == n->GetFirstChildNode()) || (k == tpl::TPL_Operated && c == n->GetLastChildNode()))
        take(c);
    }
  }
  return f;
}

// Tells whether the alias's own body matches the children of the item. The cheap answers come
// first: the kind filter, then the stored answer; after them a nested matcher runs the whole
// template.
bool TplMatcher::alias_matches(const TemplateEntry* alias, const Node* item) {
  const AliasFilter& filter = alias_filter(alias);
  // An item without children is not refused by the filter, since a body whose parts are optional
  // can match nothing at all. With children, at least one has to be of a listed kind, as a match
  // must take them all.
  bool possible = !filter.usable || item->GetFirstChildNode() == nullptr;
  for (const Node* c = item->GetFirstChildNode(); c != nullptr && !possible; c = c->GetNextSibling())
    possible = std::find(filter.kinds.begin(), filter.kinds.end(), c->GetID()) != filter.kinds.end();
  if (!possible) return false;
  if (const AliasResult* known = alias_result_find(alias, item)) {
    if (known->state >= 0) return known->state == 1;
  }
  constexpr unsigned int kMaxAliasDepth = 8;
  bool ok = false;
  // Aliases may refer to each other in a circle. Past eight levels the answer is no, whatever the
  // item.
  if (m_alias_depth < kMaxAliasDepth && m_steps < m_budget) {
    if (m_inner == nullptr) {
      // The nested matcher has items, memo and frames of its own, so the outer run is left
      // untouched. It is kept for the next item, which gives one matcher per level.
      m_inner = std::make_shared<TplMatcher>(m_formatter, 0);
      m_inner->m_run_flags = m_run_flags;
      m_inner->m_shared = m_shared;
      m_inner->m_alias_depth = m_alias_depth + 1;
    }
    TplMatcher& inner = *m_inner;
    // The nested run gets what is left of the budget and its steps are charged back below, so
    // nesting cannot multiply the total.
    inner.m_budget = m_budget - m_steps;
    inner.m_steps = 0;
    inner.m_out_of_budget = false;
    Result r = inner.MatchEntry(*alias, item);
    m_steps += inner.m_steps;
    if (r == BUDGET) m_out_of_budget = true;
    ok = r == MATCH;
  }
  alias_result_put(alias, item, ok);
  return ok;
}

TplMatcher::AliasResult* TplMatcher::alias_result_find(const TemplateEntry* alias, const Node* item) {
  // The returned pointer lasts until the next alias_result_put, which may move the table.
  if (m_alias_results.empty()) return nullptr;
  const size_t mask = m_alias_results.size() - 1;
  const std::uint64_t h = (reinterpret_cast<std::uintptr_t>(item) * 0x9E3779B97F4A7C15ull) ^
                          (reinterpret_cast<std::uintptr_t>(alias) * 0xC2B2AE3D27D4EB4Full);
  for (size_t i = static_cast<size_t>(h >> 32) & mask;; i = (i + 1) & mask) {
    AliasResult& e = m_alias_results[i];
    // An entry of another generation is free and ends the search. The table is kept at most half
    // full, so the loop ends.
    if (e.generation != m_alias_generation) return nullptr;
    if (e.alias == alias && e.item == item) return &e;
  }
}

void TplMatcher::alias_result_put(const TemplateEntry* alias, const Node* item, bool ok) {
  if (AliasResult* known = alias_result_find(alias, item)) {
    known->state = ok ? 1 : 0;
    return;
  }
  // The first answer makes 64 slots, and the 33rd doubles them to 128. The size has to stay a
  // power of two for the mask.
  if (2 * (m_alias_used + 1) > m_alias_results.size()) {
    // Twice the room; this node's entries move over.
    std::vector<AliasResult> old;
    old.swap(m_alias_results);
    m_alias_results.assign(std::max<size_t>(64, 2 * old.size()), AliasResult{nullptr, nullptr, 0, 0});
    m_alias_used = 0;
    // Answers of earlier nodes and those set back to unknown are left behind, so growing also
    // tidies the table.
    for (const AliasResult& e : old)
      if (e.generation == m_alias_generation && e.state >= 0) alias_result_put(e.alias, e.item, e.state == 1);
  }
  const size_t mask = m_alias_results.size() - 1;
  const std::uint64_t h = (reinterpret_cast<std::uintptr_t>(item) * 0x9E3779B97F4A7C15ull) ^
                          (reinterpret_cast<std::uintptr_t>(alias) * 0xC2B2AE3D27D4EB4Full);
  // The hash and the probe order have to agree with alias_result_find, or a stored answer would
  // not be found again.
  size_t i = static_cast<size_t>(h >> 32) & mask;
  while (m_alias_results[i].generation == m_alias_generation) i = (i + 1) & mask;
  m_alias_results[i] = AliasResult{alias, item, m_alias_generation, static_cast<signed char>(ok ? 1 : 0)};
  ++m_alias_used;
}

void TplMatcher::alias_results_reset() {
  // A table grown for a node with many children is dropped.
  if (m_alias_results.size() > 4096) std::vector<AliasResult>().swap(m_alias_results);
  // A new generation forgets the answers without touching the entries. 0 is skipped because it
  // marks entries never used.
  if (++m_alias_generation == 0) {
    for (AliasResult& e : m_alias_results) e.generation = 0;
    m_alias_generation = 1;
  }
  m_alias_used = 0;
  // Nested matchers hold answers for items further down, which expire with the outer node as well.
  if (m_inner != nullptr) m_inner->alias_results_reset();
}

// True means that the name of this leaf was looked up before, whatever kind came out. Asking here
// first spares match_leaf from building a string for each item.
bool TplMatcher::known_kind(const Node* pattern, unsigned int* kind) const {
  if (m_shared->kind_slots.empty()) return false;
  const size_t mask = m_shared->kind_slots.size() - 1;
  // The low four bits of the address are dropped because alignment makes them much alike. A null
  // pattern marks a free slot, and kind_of keeps half of the slots free.
  for (size_t i = (reinterpret_cast<std::uintptr_t>(pattern) >> 4) & mask;; i = (i + 1) & mask) {
    if (m_shared->kind_slots[i].pattern == nullptr) return false;
    if (m_shared->kind_slots[i].pattern == pattern) {
      *kind = m_shared->kind_slots[i].kind;
      return true;
    }
  }
}

// Turns the name in a leaf into a kind number and keeps it by the leaf's address. Prefix and name
// are not part of the key, so callers have to pass the same ones for the same leaf: "RPN_" for
// nodes and aliases, "RPT_" for keywords.
unsigned int TplMatcher::kind_of(const Node* pattern, const char* prefix, const std::string& name) {
  unsigned int kind = 0;
  if (known_kind(pattern, &kind)) return kind;
  kind = RpKindOfName((prefix + name).c_str());
  // Makes room before remember_kind runs, because that method probes until it finds a free slot
  // and does not grow the table itself.
  if (2 * (m_shared->kind_count + 1) > m_shared->kind_slots.size()) {
    std::vector<Shared::KindSlot> old;
    old.swap(m_shared->kind_slots);
    m_shared->kind_slots.assign(old.empty() ? 64 : 2 * old.size(), Shared::KindSlot{nullptr, 0});
    m_shared->kind_count = 0;
    for (const Shared::KindSlot& k : old)
      if (k.pattern != nullptr) remember_kind(k.pattern, k.kind);
  }
  remember_kind(pattern, kind);
  return kind;
}

void TplMatcher::remember_kind(const Node* pattern, unsigned int kind) {
  const size_t mask = m_shared->kind_slots.size() - 1;
  size_t i = (reinterpret_cast<std::uintptr_t>(pattern) >> 4) & mask;
  while (m_shared->kind_slots[i].pattern != nullptr && m_shared->kind_slots[i].pattern != pattern) i = (i + 1) & mask;
  // Counts just new patterns; storing a kind again for the same leaf overwrites its slot.
  if (m_shared->kind_slots[i].pattern == nullptr) ++m_shared->kind_count;
  m_shared->kind_slots[i] = Shared::KindSlot{pattern, kind};
}

// Compares one leaf of the template with one item. With alias_body false an alias is judged by its
// kind alone, which can say yes too often but not no too often; may_start relies on that to avoid
// nested runs.
bool TplMatcher::match_leaf(const Node* pattern, const Node* item, bool alias_body) {
  const Token* p = leaf_token(pattern);
  if (p == nullptr) return false;
  const Token* it = leaf_token(item);
  const char* ptext = p->m_text != nullptr ? p->m_text : "";
  const size_t plen = p->m_text != nullptr ? p->m_textlen : 0;
  unsigned int kind = 0;
  switch (p->m_id) {
    case K_ChildTemplateName:
      if (!known_kind(pattern, &kind)) kind = kind_of(pattern, "RPN_", std::string(ptext, plen));
      return item->GetID() == kind;
    case K_KeywordValue:
    case K_UnknownKeywordValue:
      if (it == nullptr) return false;
      if (!known_kind(pattern, &kind)) kind = kind_of(pattern, "RPT_", std::string(ptext, plen));
      // Either the token id or the spelling is enough, so a word that was read as some other kind
      // of token still matches when its text agrees.
      return it->m_id == kind || ci_equal(it, ptext, plen);
    case K_ChildTemplateAliasName: {
      // The alias a leaf names, looked up once per leaf (the templates do
      // not change during a run).
      auto found = m_alias_entries.find(pattern);
      if (found == m_alias_entries.end()) {
        std::string name(ptext, plen);
        found = m_alias_entries.emplace(pattern, m_formatter != nullptr ? m_formatter->FindTemplate(name.c_str())
                                                                        : nullptr).first;
      }
      const TemplateEntry* alias = found->second;
      if (!known_kind(pattern, &kind)) {
        // The item must have the kind of the alias's base; when the template is not known, the
        // leaf's own text serves as the name of the kind.
        std::string base = alias != nullptr ? std::string(alias->m_base.data(), alias->m_base.length())
                                            : std::string(ptext, plen);
        kind = kind_of(pattern, "RPN_", base);
      }
      if (item->GetID() != kind) return false;
      // An alias with a base stands for the items of that kind whose
      // children its own body matches.
      return alias == nullptr || alias->m_base.IsEmpty() || !alias_body || alias_matches(alias, item);
    }
    case K_BI_Identifier: return it != nullptr && it->GetCat() == TOKCAT_IDENTIFIER;
    case K_BI_Literal: return it != nullptr && it->GetCat() == TOKCAT_LITERAL;
    case K_BI_Keyword: return it != nullptr && it->GetCat() == TOKCAT_KEYWORD;
    case K_BI_Label: return it != nullptr && it->GetCat() == TOKCAT_LABEL;
    // True for an item that is no single token, which is the opposite of the four tests above.
    case K_BI_Node: return it == nullptr;
    default: break;
  }
  // The quotes of the template's literal are cut off and case is ignored: 'abc' matches the token
  // ABC. A literal shorter than two characters wants the empty text.
  if (p->m_id == RPT_StringLiteral) return it != nullptr && ci_equal(it, ptext + (plen >= 2 ? 1 : 0), plen >= 2 ? plen - 2 : 0);
  if (plen == 1 && ptext[0] == '~') return true;
  // Punctuation and escapes: the same text.
  const bool escape = plen == 2 && ptext[0] == '\\';
  const char* want = escape ? ptext + 1 : ptext;
  const size_t want_len = escape ? 1 : plen;
  if (it == nullptr) return false;
  const size_t ilen = it->m_text != nullptr ? it->m_textlen : 0;
  // An exact comparison, unlike the ones for keywords and literals. The length goes first, so
  // memcmp does not read past either text or see a null pointer.
  return ilen == want_len && (ilen == 0 || std::memcmp(it->m_text, want, ilen) == 0);
}

// Collects the leaves that can take the first item of a match of p, along with whether p can match
// nothing and whether "~" may come first. For "[A] B C" it gives A and B, not nullable. False
// means unknown, and then the content of `out` has no meaning.
bool TplMatcher::first_leaves(const Node* p, unsigned int depth, std::vector<const Node*>& out, bool* nullable,
                              bool* any) {
  *nullable = false;
  if (p == nullptr || depth > kMaxDepth) return false;
  const Node* first = p->GetFirstChildNode();
  const unsigned int id = p->GetID();
  if (first == nullptr && !has_own_rule(id)) {
    if (is_macro_variable(p)) return false;
    // A wildcard sets a flag instead of joining the list, since it would make the comparison with
    // the other leaves pointless.
    const Token* t = leaf_token(p);
    if (t != nullptr && t->m_textlen == 1 && t->m_text[0] == '~')
      *any = true;
    else
      out.push_back(p);
    return true;
  }
  if (id == tpl::TPL_EmptyBranch || id == tpl::TPL_SpacingOperator) {
    *nullable = true;
    return true;
  }
  // The union over parts any one of which may be the match.
  auto any_of = [&](const Node* c) {
    bool n = false;
    if (!first_leaves(c, depth + 1, out, &n, any)) return false;
    if (n) *nullable = true;
    return true;
  };
  switch (id) {
    case tpl::TPL_Sequence:
    case 99999:
    case 99988: {
      *nullable = true;
      // Goes on just while what came before can be empty; the first element that must take an item
      // closes the list. A sequence of nothing but layout stays nullable.
      for (const Node* e = first; e != nullptr && *nullable; e = e->GetNextSibling()) {
        if (is_layout(e)) continue;
        bool n = false;
        if (!first_leaves(e, depth + 1, out, &n, any)) return false;
        *nullable = n;
      }
      return true;
    }
    case tpl::TPL_Alternatives:
      for (const Node* c = first; c != nullptr; c = c->GetNextSibling())
        if (c->GetID() == tpl::TPL_Sequence && !any_of(c)) return false;
      return true;
    case tpl::TPL_Group:
    case tpl::TPL_Branch:
    case tpl::TPL_Then: {
      bool body = false;
      for (const Node* c = first; c != nullptr; c = c->GetNextSibling())
        if (is_body(c)) {
          body = true;
          if (!any_of(c)) return false;
        }
      if (!body) *nullable = true;  // "{ }"
      return true;
    }
    case tpl::TPL_Operated:
      return first_leaves(p->GetLastChildNode(), depth + 1, out, nullable, any);
    case tpl::TPL_Optional: {
      bool n = false;
      if (!first_leaves(first, depth + 1, out, &n, any)) return false;
      *nullable = true;
      return true;
    }
    case tpl::TPL_ZeroOrMore:
    case tpl::TPL_ZeroOrMoreLazy:
    case tpl::TPL_OneOrMore:
    case tpl::TPL_OneOrMoreLazy:
    case tpl::TPL_Loop: {
      // Each repetition takes items; the bounds may allow none.
      // (the atom as match_loop takes it: a bounded loop's is the first
      // child of its last part)
      const Node* loop = id == tpl::TPL_Loop ? p->GetLastChildNode() : p;
      bool n = false;
      if (loop == nullptr || !first_leaves(loop->GetFirstChildNode(), depth + 1, out, &n, any)) return false;
      *nullable = id != tpl::TPL_OneOrMore && id != tpl::TPL_OneOrMoreLazy;
      return true;
    }
    case tpl::TPL_If: {
      bool defined = false;
      const Node* chosen = chosen_branch(p, &defined);
      if (chosen == nullptr) {
        *nullable = !defined;
        return true;
      }
      if (chosen->GetID() != tpl::TPL_Else) return first_leaves(chosen, depth + 1, out, nullable, any);
      for (const Node* c = chosen->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
        if ((c->GetID() == tpl::TPL_Branch || c->GetID() == tpl::TPL_EmptyBranch) && !any_of(c)) return false;
      return true;
    }
    case tpl::TPL_MacroCall:
      return false;  // its body depends on the call's arguments
    default:
      *nullable = true;  // tags and other directives take no items
      return true;
  }
}

// Keeps the first leaves per pattern: flags in the slot, the leaves as a stretch of first_list. An
// unknown result is stored too, with flags 0, so it is not worked out again. The reference holds
// until a later call adds a pattern and enlarges the table.
const TplMatcher::First& TplMatcher::first_of(const Node* pattern) {
  Shared& sh = *m_shared;
  if (!sh.first_slots.empty()) {
    const size_t mask = sh.first_slots.size() - 1;
    for (size_t i = (reinterpret_cast<std::uintptr_t>(pattern) >> 4) & mask;; i = (i + 1) & mask) {
      if (sh.first_slots[i].pattern == pattern) return sh.first_slots[i];
      if (sh.first_slots[i].pattern == nullptr) break;
    }
  }
  std::vector<const Node*> leaves;
  bool nullable = false, any = false;
  First f{pattern, 0, 0, 0};
  if (first_leaves(pattern, 0, leaves, &nullable, &any)) {
    f.flags = First::KNOWN | (nullable ? First::NULLABLE : 0) | (any ? First::ANY : 0);
    // Sorted by address just to drop leaves that were reached twice; the order has no meaning for
    // the test.
    std::sort(leaves.begin(), leaves.end());
    leaves.erase(std::unique(leaves.begin(), leaves.end()), leaves.end());
    f.off = static_cast<std::uint32_t>(sh.first_list.size());
    f.n = static_cast<std::uint32_t>(leaves.size());
    sh.first_list.insert(sh.first_list.end(), leaves.begin(), leaves.end());
  }
  // The table is kept at most half full, so that the searches here end at a free slot. The
  // stretches in first_list stay where they are, as the slots refer to them by offset.
  if (2 * (sh.first_count + 1) > sh.first_slots.size()) {
    std::vector<First> old;
    old.swap(sh.first_slots);
    sh.first_slots.assign(old.empty() ? 64 : 2 * old.size(), First{nullptr, 0, 0, 0});
    for (const First& o : old)
      if (o.pattern != nullptr) {
        const size_t mask = sh.first_slots.size() - 1;
        size_t i = (reinterpret_cast<std::uintptr_t>(o.pattern) >> 4) & mask;
        while (sh.first_slots[i].pattern != nullptr) i = (i + 1) & mask;
        sh.first_slots[i] = o;
      }
  }
  const size_t mask = sh.first_slots.size() - 1;
  size_t i = (reinterpret_cast<std::uintptr_t>(pattern) >> 4) & mask;
  while (sh.first_slots[i].pattern != nullptr) i = (i + 1) & mask;
  sh.first_slots[i] = f;
  ++sh.first_count;
  return sh.first_slots[i];
}

// A quick test whether a match at this position is worth trying. False is certain, true is a
// maybe. With `consuming` the match has to take an item, so being nullable does not help; at the
// end of the items the answer is then no.
bool TplMatcher::may_start(const Node* pattern, size_t at, bool consuming) {
  const First& f = first_of(pattern);
  if ((f.flags & First::KNOWN) == 0) return true;
  if (!consuming && (f.flags & First::NULLABLE) != 0) return true;
  if (at >= m_items.size()) return false;
  if ((f.flags & First::ANY) != 0) return true;
  const Node* item = m_items[at];
  const std::uint32_t off = f.off, n = f.n;
  for (std::uint32_t k = 0; k < n; ++k)
    if (match_leaf(m_shared->first_list[off + k], item, false)) return true;
  return false;
}

void TplMatcher::match_sequence(const Node* first, size_t at, unsigned int depth, PosSet& out) {
  // Carries the set of reachable positions from element to element. For a loop over A followed by
  // B on the items A A B, the set goes from {0} to {0, 1, 2} and then to {3}. When it runs empty,
  // the remaining elements are not tried.
  PosSet sets[2];
  PosSet* current = &sets[0];
  PosSet* next = &sets[1];
  current->push(at);
  for (const Node* e = first; e != nullptr && !current->empty(); e = e->GetNextSibling()) {
    if (is_layout(e)) continue;
    next->clear();
    for (size_t k = 0; k < current->size(); ++k) {
      Ends r = match(e, (*current)[k], depth + 1);
      for (size_t i = 0; i < r.n; ++i) next->add(end_at(r, i));
      // Leaves `out` empty; the caller tests the budget itself and does not memoise the result.
      if (m_out_of_budget) return;
    }
    std::swap(current, next);
  }
  out.assign(*current);
}

// The text of a bound's expression with each macro parameter replaced by
// the text argument of the current call (without its quotes); a parameter
// bound to a body argument, or to none, counts as 0.
std::string TplMatcher::bound_text(const Node* expression) const {
  bool any = false;
  for (const Node* c = expression->GetFirstChildNode(); c != nullptr && !any; c = c->GetNextSibling()) {
    const Token* t = leaf_token(c);
    any = t != nullptr && t->m_id == K_MacroVariable;
  }
  // Without parameters the expression's own text serves as it is, and nothing has to be put
  // together.
  if (!any) {
    String whole = expression->GetRebuildedText();
    return std::string(whole.data(), whole.length());
  }
  std::string text;
  for (const Node* c = expression->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
    const Token* t = leaf_token(c);
    if (t == nullptr) continue;
    std::string part = text_of(t);
    if (t->m_id == K_MacroVariable) {
      const Node* arg = macro_argument(c);
      const Token* a = arg != nullptr ? leaf_token(arg) : nullptr;
      part = a != nullptr ? text_of(a) : "0";
      // Removes one pair of quotes when both ends agree, so an argument given as '3' counts as the
      // number 3.
      if (part.size() >= 2 && (part[0] == '"' || part[0] == '\'') && part.back() == part[0])
        part = part.substr(1, part.size() - 2);
    }
    text += part;
    // The blank keeps neighbouring pieces apart: 1 and 2 in a row must not become 12.
    text += ' ';
  }
  return text;
}

// Works out how many repetitions are allowed. Matching and deriving both call it, so the two agree
// on the limits.
void TplMatcher::loop_bounds(const Node* loop, const Node* min_node, const Node* max_node, size_t* lo,
                             size_t* hi) {
  unsigned int kind = loop->GetID();
  *lo = (kind == tpl::TPL_OneOrMore || kind == tpl::TPL_OneOrMoreLazy) ? 1 : 0;
  *hi = kUnbounded;
  auto bound = [this](const Node* b) -> long {
    // [min <expression>]: the expression is the TPL_Expression child.
    for (const Node* c = b->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
      if (c->GetID() == tpl::TPL_Expression) {
        std::string text = bound_text(c);
        return evaluate_minmax(String(text.data(), text.size()), m_formatter);
      }
    // A bound without an expression counts as 0, which leaves a minimum as it is but makes a
    // maximum allow no repetition.
    return 0;
  };
  // A given minimum can raise the floor of the loop's kind but not lower it: a one-or-more loop
  // with a minimum of 0 still needs one repetition.
  if (min_node != nullptr) *lo = std::max<long>(static_cast<long>(*lo), bound(min_node));
  // A negative maximum becomes 0 before the cast, which would otherwise turn it into a huge count.
  if (max_node != nullptr) *hi = static_cast<size_t>(std::max<long>(0, bound(max_node)));
}

void TplMatcher::match_loop(const Node* loop, const Node* min_node, const Node* max_node, size_t at,
                            unsigned int depth, PosSet& result) {
  const Node* atom = loop->GetFirstChildNode();
  bool wildcard = leaf_token(atom) != nullptr && text_of(leaf_token(atom)) == "~";
  size_t lo = 0, hi = kUnbounded;
  loop_bounds(loop, min_node, max_node, &lo, &hi);
  // Adds the ends of one more repetition from pos to `to`; false when the
  // budget ran out.
  auto repeat_from = [&](size_t pos, PosSet& to) {
    // This is the member that counts the budget. The lambda of the same name is declared further
    // down and is the one meant in the loops after it.
    if (!step()) return false;
    if (wildcard) {
      if (pos < m_items.size()) to.add(pos + 1);
      return true;
    }
    // A repetition must consume items, so loops always end.
    if (!may_start(atom, pos, true)) return true;
    Ends r = match(atom, pos, depth + 1);
    // Ends that did not advance are dropped. Without this an atom that can match nothing would
    // yield its own start again, and in a bounded loop such empty rounds would count as
    // repetitions.
    for (size_t i = 0; i < r.n; ++i)
      if (end_at(r, i) > pos) to.add(end_at(r, i));
    return true;
  };
  PosSet sets[2];
  PosSet* current = &sets[0];
  PosSet* next = &sets[1];
  current->push(at);
  // One more repetition from every position of the current set; false when
  // the matcher gave up.
  auto step = [&]() {
    next->clear();
    for (size_t k = 0; k < current->size(); ++k)
      if (!repeat_from((*current)[k], *next)) return false;
    std::swap(current, next);
    return true;
  };
  if (hi == kUnbounded) {
    // The positions after exactly `lo` repetitions, then every position
    // reachable from them: each position is repeated from once, so a loop
    // over a long list costs the same per item whatever its length.
    for (size_t count = 0; count < lo && !current->empty(); ++count)
      if (!step()) {
        result.clear();
        return;
      }
    for (size_t k = 0; k < current->size(); ++k) result.add((*current)[k]);
    // The result is its own work list: new ends join at the back and are visited in turn. For
    // three matching items from 0 it grows from {0} to {0, 1, 2, 3}. Positions are handed on by
    // value, because adding can move the storage being read.
    for (size_t k = 0; k < result.size(); ++k) {
      prefetch_ahead(result[k]);
      if (!repeat_from(result[k], result)) {
        result.clear();
        return;
      }
    }
    return;
  }
  // With limits the number of repetitions matters, so each round holds the positions after exactly
  // `count` of them. Limits of 2 and 3 over five items taken one by one give the ends 2 and 3.
  for (size_t count = 0; !current->empty() && count <= m_items.size(); ++count) {
    if (count >= lo && count <= hi)
      for (size_t k = 0; k < current->size(); ++k) result.add((*current)[k]);
    if (count == hi) break;
    if (!step()) {
      result.clear();
      return;
    }
  }
}

// Returns the positions where p can end when it starts at `at`; an empty set is a failure, and
// `at` itself means that no items were taken. Each call costs one step. A part nested too deep
// gives no ends, which reads as a failure and not as a lack of budget.
TplMatcher::Ends TplMatcher::match(const Node* p, size_t at, unsigned int depth) {
  if (p == nullptr || depth > kMaxDepth || !step()) return Ends();
  const Node* first = p->GetFirstChildNode();
  unsigned int id = p->GetID();
  if (first == nullptr && is_macro_variable(p)) return match_macro_variable(p, at, depth);
  // Leaves and directives that take no items cost less than a memo entry.
  if (first == nullptr && !has_own_rule(id)) {
    Ends e;
    if (at < m_items.size() && match_leaf(p, m_items[at])) {
      e.n = 1;
      e.one = at + 1;
    }
    return e;
  }
  // The answer of parts that take no items: one end, the start itself. It differs from an empty
  // Ends, which would make the surrounding sequence fail.
  Ends none;
  none.n = 1;
  none.one = at;
  if (id == tpl::TPL_EmptyBranch || id == tpl::TPL_SpacingOperator) return none;
  // Parts that only pass on what one inner part matches, and parts that
  // take no items, cost less than a memo entry (their inner parts have one).
  switch (id) {
    case tpl::TPL_Sequence:
    case tpl::TPL_Alternatives:
    case tpl::TPL_Optional:
    case tpl::TPL_ZeroOrMore:
    case tpl::TPL_OneOrMore:
    case tpl::TPL_ZeroOrMoreLazy:
    case tpl::TPL_OneOrMoreLazy:
    case tpl::TPL_Loop:
    case tpl::TPL_MacroCall:
    case 99999:
    case 99988:
      break;
    case tpl::TPL_Group:
    case tpl::TPL_Branch:
    case tpl::TPL_Then: {
      size_t bodies = 0;
      const Node* body = only_body(first, &bodies);
      if (bodies == 0) return none;  // "{ }"
      // Passing straight through keeps wrappers out of the memo; the body has an entry of its own
      // if it needs one.
      if (bodies == 1) return match(body, at, depth + 1);
      break;
    }
    case tpl::TPL_Operated:
      return match(p->GetLastChildNode(), at, depth + 1);
    case tpl::TPL_If: {
      bool defined = false;
      const Node* chosen = chosen_branch(p, &defined);
      // A constant that is defined but has no then part fails, while an undefined one without an
      // else part is simply skipped.
      if (chosen == nullptr) return defined ? Ends() : none;
      if (chosen->GetID() != tpl::TPL_Else) return match(chosen, at, depth + 1);
      break;
    }
    default:
      if (first != nullptr) return none;  // tags and other directives
      break;
  }
  Ends known;
  // The lookup comes after the cheap cases on purpose. It also makes the derivation affordable, as
  // that asks for the same parts and positions once more.
  if (memo_find(p, memo_at(at), &known)) return known;
  return match_inner(p, first, id, at, depth);
}

// Works out a part the memo does not know and stores the result. The parts try each way open to
// them and merge the ends, so no choice is made here; choosing one way is up to derive.
TplMatcher::Ends TplMatcher::match_inner(const Node* p, const Node* first, unsigned int id, size_t at,
                                         unsigned int depth) {
  const unsigned long steps_before = m_steps;
  PosSet ends;
  switch (id) {
    case tpl::TPL_Sequence:
      match_sequence(first, at, depth, ends);
      break;
    case tpl::TPL_Alternatives:
      for (const Node* c = first; c != nullptr; c = c->GetNextSibling())
        if (c->GetID() == tpl::TPL_Sequence && may_start(c, at, false)) {
          Ends r = match(c, at, depth + 1);
          for (size_t i = 0; i < r.n; ++i) ends.add(end_at(r, i));
        }
      break;
    case tpl::TPL_Group:
    case tpl::TPL_Branch:
    case tpl::TPL_Then: {
      bool body = false;
      for (const Node* c = first; c != nullptr; c = c->GetNextSibling()) {
        if (is_body(c)) {
          body = true;
          Ends r = match(c, at, depth + 1);
          for (size_t i = 0; i < r.n; ++i) ends.add(end_at(r, i));
        }
      }
      if (!body) ends.add(at);  // "{ }"
      break;
    }
    case tpl::TPL_Operated: {
      Ends r = match(p->GetLastChildNode(), at, depth + 1);
      // The ends of a single inner match are distinct already, so they can be pushed without a
      // search.
      for (size_t i = 0; i < r.n; ++i) ends.push(end_at(r, i));
      break;
    }
    case tpl::TPL_Optional: {
      // Taking nothing is always possible. The inner ends are then added with a search, because
      // the inner part may end at `at` too.
      ends.push(at);
      const Token* t = leaf_token(first);
      if (t != nullptr && text_of(t) == "~") {
        if (at < m_items.size()) ends.add(at + 1);
      } else {
        Ends r = match(first, at, depth + 1);
        for (size_t i = 0; i < r.n; ++i) ends.add(end_at(r, i));
      }
      break;
    }
    case tpl::TPL_ZeroOrMore:
    case tpl::TPL_OneOrMore:
    case tpl::TPL_ZeroOrMoreLazy:
    case tpl::TPL_OneOrMoreLazy:
      match_loop(p, nullptr, nullptr, at, depth, ends);
      break;
    case tpl::TPL_Loop: {
      const Node* lo = nullptr;
      const Node* hi = nullptr;
      for (const Node* c = first; c != nullptr; c = c->GetNextSibling()) {
        if (c->GetID() == tpl::TPL_Min) lo = c;
        if (c->GetID() == tpl::TPL_Max) hi = c;
      }
      match_loop(p->GetLastChildNode(), lo, hi, at, depth, ends);
      break;
    }
    case tpl::TPL_MacroCall: {
      // The macro's body, its parameters bound to this call's arguments.
      std::size_t frame = call_frame(p);
      if (frame == 0) {
        ends.push(at);  // an unknown macro takes no items
        break;
      }
      std::size_t outer = m_frame;
      // Set for the body alone. It has to be back to the outer frame before memo_put below, so
      // that the result is filed under the frame in which the call stands.
      m_frame = frame;
      Ends r = match(m_frames[frame].body, at, depth + 1);
      m_frame = outer;
      for (size_t i = 0; i < r.n; ++i) ends.add(end_at(r, i));
      break;
    }
    case tpl::TPL_If: {
      // %if <constant> {then} [else ...] endif%: the branch the constant picks.
      bool defined = false;
      const Node* chosen = chosen_branch(p, &defined);
      if (chosen == nullptr) {
        if (!defined) ends.push(at);
      } else if (chosen->GetID() == tpl::TPL_Else) {
        for (const Node* c = chosen->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
          if (c->GetID() == tpl::TPL_Branch || c->GetID() == tpl::TPL_EmptyBranch) {
            Ends r = match(c, at, depth + 1);
            for (size_t i = 0; i < r.n; ++i) ends.add(end_at(r, i));
          }
      } else {
        Ends r = match(chosen, at, depth + 1);
        for (size_t i = 0; i < r.n; ++i) ends.push(end_at(r, i));
      }
      break;
    }
    default:
      if (id == 99999 || id == 99988) {
        match_sequence(first, at, depth, ends);
      } else {
        // Tags, macro calls and other directives take no items.
        ends.push(at);
      }
      break;
  }
  // Sets cut short by the budget must not reach the memo, where they would pass for complete
  // answers.
  if (m_out_of_budget) return Ends();
  // A part that matched nothing in a few steps costs less to work out again
  // than a memo entry (an alternative that fails at its first element, at
  // every position of a long list): at most those steps whenever it is
  // asked again, since what it asked is memoised or as cheap.
  constexpr unsigned long kCheapFailure = 8;
  if (ends.empty() && m_steps - steps_before <= kCheapFailure) return Ends();
  Ends kept = keep(ends);
  memo_put(p, memo_at(at), kept);
  return kept;
}

// ---- derivations: one way the matched items split over the pattern, read
// back from the memoised match results.

bool TplMatcher::contains(const Node* p, size_t at, size_t end, unsigned int depth) {
  // Asks match again, which as a rule finds the answer in the memo; cheap parts and cheap failures
  // are worked out anew.
  Ends e = match(p, at, depth);
  for (size_t i = 0; i < e.n; ++i)
    if (end_at(e, i) == end) return true;
  return false;
}

// Appends one way to split the items over the pattern, as steps in item order. It belongs right
// after a match that succeeded, since it uses that run's items, memo and remaining budget. When it
// returns false, steps of an unfinished attempt may stand at the end of `out`.
bool TplMatcher::Derive(std::vector<Step>& out) {
  if (m_reused != nullptr) {
    const Shared::Derivation* d = static_cast<const Shared::Derivation*>(m_reused);
    m_reused = nullptr;
    if (!d->derived) return false;
    // Steps name items by index and not by node, so those kept from other items with the same key
    // fit here unchanged.
    out.insert(out.end(), d->steps.begin(), d->steps.end());
    return true;
  }
  if (m_pattern == nullptr || m_out_of_budget) return false;
  m_elements.clear();
  m_positions.clear();
  m_bounds.clear();
  m_splits.clear();
  const size_t from = out.size();
  const bool ok = derive(m_pattern, 0, m_items.size(), 0, out) && !m_out_of_budget;
  // A match that could not be derived is kept too, so asking again fails at once. What broke off
  // for lack of budget is not kept.
  if (!m_out_of_budget) remember(MATCH, ok, out.data() + from, ok ? out.size() - from : 0);
  m_key.clear();
  return ok;
}

namespace {

// Gives the derivation's scratch stacks back to their height at entry.
struct ScratchMark {
  // Nested derivations share these four vectors as stacks, each working above the height it found.
  // Growth may move them, so the code addresses them by index and holds no pointers into them.
  std::vector<const Node*>& elements;
  std::vector<size_t>& positions;
  std::vector<size_t>& bounds;
  std::vector<size_t>& splits;
  size_t e, p, b, s;
  ScratchMark(std::vector<const Node*>& el, std::vector<size_t>& po, std::vector<size_t>& bo, std::vector<size_t>& sp)
      : elements(el), positions(po), bounds(bo), splits(sp), e(el.size()), p(po.size()), b(bo.size()), s(sp.size()) {}
  // Runs on each way out, early failures included, so a failed attempt leaves nothing behind for
  // its caller.
  ~ScratchMark() {
    elements.resize(e);
    positions.resize(p);
    bounds.resize(b);
    splits.resize(s);
  }
};

// Sorts positions [from, to) largest first: earlier parts take as much as
// they can.
void largest_first(std::vector<size_t>& v, size_t from, size_t to) {
  std::sort(v.begin() + static_cast<long>(from), v.begin() + static_cast<long>(to), std::greater<size_t>());
}

}  // namespace

// Works in two passes: forward to find where each element can start, backward from `end` to choose
// the starts. For two zero-or-more loops over the same two items, position 2 is tried first as the
// start of the second, so the first loop takes both items.
bool TplMatcher::derive_sequence(const Node* first, size_t at, size_t end, unsigned int depth,
                                 std::vector<Step>& out) {
  // Reachable positions after each element (list i is positions
  // [bounds[b + i], bounds[b + i + 1])), then the split points chosen
  // backwards from the end.
  ScratchMark mark(m_elements, m_positions, m_bounds, m_splits);
  const size_t e0 = m_elements.size();
  for (const Node* e = first; e != nullptr; e = e->GetNextSibling()) m_elements.push_back(e);
  const size_t count = m_elements.size() - e0;
  const size_t b0 = m_bounds.size();
  m_bounds.push_back(m_positions.size());
  m_positions.push_back(at);
  m_bounds.push_back(m_positions.size());
  for (size_t i = 0; i < count; ++i) {
    const Node* element = m_elements[e0 + i];
    const size_t from = m_bounds[b0 + i], to = m_bounds[b0 + i + 1];
    if (is_layout(element)) {
      // Layout takes no items, so the positions after it are those before it. They are copied to
      // keep one list per element.
      for (size_t k = from; k < to; ++k) {
        size_t pos = m_positions[k];
        m_positions.push_back(pos);
      }
    } else {
      unique_begin();
      for (size_t k = from; k < to; ++k) {
        Ends r = match(element, m_positions[k], depth + 1);
        for (size_t j = 0; j < r.n; ++j) unique_add(m_positions, end_at(r, j));
      }
      if (m_out_of_budget) return false;
    }
    m_bounds.push_back(m_positions.size());
  }
  const size_t s0 = m_splits.size();
  // Split i is where element i begins, and the last one is the end. An empty sequence has just
  // that one, so it succeeds only when start and end agree.
  m_splits.resize(s0 + count + 1, end);
  for (size_t i = count; i > 0; --i) {
    const Node* element = m_elements[e0 + i - 1];
    size_t target = m_splits[s0 + i];
    bool found = false;
    const size_t from = m_bounds[b0 + i - 1], to = m_bounds[b0 + i];
    // Reorders just this element's own list. The forward pass is over by then, so no one depends
    // on the former order.
    largest_first(m_positions, from, to);
    for (size_t k = from; k < to; ++k) {
      size_t pos = m_positions[k];
      bool ok = is_layout(element) ? pos == target : contains(element, pos, target, depth + 1);
      if (ok) {
        m_splits[s0 + i - 1] = pos;
        found = true;
        break;
      }
    }
    if (!found) return false;
  }
  if (m_splits[s0] != at) return false;
  for (size_t i = 0; i < count; ++i) {
    const Node* element = m_elements[e0 + i];
    if (is_layout(element)) {
      // Marks carry the position in front of which the layout stands, although no item belongs to
      // them.
      out.push_back(Step{Step::MARK, element, m_splits[s0 + i]});
      continue;
    }
    if (!derive(element, m_splits[s0 + i], m_splits[s0 + i + 1], depth + 1, out)) return false;
  }
  return true;
}

// A cut-down plan for a loop's atom: just the aliases and texts that items_key needs, without
// options. Null tells the caller to derive each repetition in full.
const TplMatcher::Plan* TplMatcher::repetition_plan(const Node* atom) {
  auto known = m_shared->repetitions.find(atom);
  if (known == m_shared->repetitions.end()) {
    Plan plan;
    plan.reusable = reusable(atom, &plan);
    known = m_shared->repetitions.emplace(atom, std::move(plan)).first;
  }
  return known->second.reusable ? &known->second : nullptr;
}

// First finds the split points of the repetitions, then derives the atom between each pair of
// neighbours. Unbounded loops try the shortest way; when that falls short of the minimum, the
// slower search by layers takes over.
bool TplMatcher::derive_loop(const Node* loop, const Node* min_node, const Node* max_node, size_t at, size_t end,
                             unsigned int depth, std::vector<Step>& out) {
  const Node* atom = loop->GetFirstChildNode();
  bool wildcard = leaf_token(atom) != nullptr && text_of(leaf_token(atom)) == "~";
  size_t lo = 0, hi = kUnbounded;
  loop_bounds(loop, min_node, max_node, &lo, &hi);
  ScratchMark mark(m_elements, m_positions, m_bounds, m_splits);
  const size_t s0 = m_splits.size();
  size_t count = 0;
  int shortest = hi == kUnbounded ? derive_loop_shortest(atom, wildcard, lo, at, end, depth, &count) : -1;
  if (shortest == 0 || m_out_of_budget) return false;
  if (shortest < 0 && !derive_loop_layers(atom, wildcard, lo, hi, at, end, depth, &count)) return false;
  // Repetitions over items alike (a long list of statements) derive alike:
  // a repetition's steps are kept by what its items read as, relative to
  // its first item.
  const bool reuse = !wildcard && count > 1 && m_frame == 0 && repetition_plan(atom) != nullptr;
  std::string key;
  for (size_t j = 0; j < count; ++j) {
    if (wildcard) {
      out.push_back(Step{Step::ITEM, atom, m_splits[s0 + j]});
      continue;
    }
    const size_t from = m_splits[s0 + j], to = m_splits[s0 + j + 1];
    prefetch_ahead(from);
    constexpr size_t kMaxRepeatedItems = 16;
    const bool keyed = reuse && to - from <= kMaxRepeatedItems &&
                       items_key(atom, nullptr, depth, *repetition_plan(atom), from, to, &key);
    if (keyed) {
      auto known = m_shared->repeated.find(key);
      if (known != m_shared->repeated.end()) {
        // Kept steps count from the first item of the repetition: a step stored as 1 becomes item
        // 101 for a repetition that starts at 100.
        for (const Step& st : known->second) out.push_back(Step{st.kind, st.pattern, st.item + from});
        continue;
      }
    }
    const size_t before = out.size();
    if (keyed && derive(atom, from, to, depth + 1, out)) {
      if (m_out_of_budget) return false;
      constexpr size_t kMaxRepeated = 4096;
      if (m_shared->repeated.size() >= kMaxRepeated) m_shared->repeated.clear();
      // Looked up after the atom was derived, because inner loops store into the same map and may
      // clear it.
      std::vector<Step>& kept = m_shared->repeated[key];
      kept.assign(out.begin() + static_cast<long>(before), out.end());
      for (Step& st : kept) st.item -= from;
      continue;
    }
    // The atom was derived just above and failed; trying once more would give the same answer.
    if (keyed) return false;
    if (!derive(atom, from, to, depth + 1, out)) {
      return false;
    }
  }
  return true;
}

// The split points of an unbounded loop from `at` to `end` (appended to
// m_splits, `count` + 1 of them): the fewest repetitions that reach the end,
// each split the largest position one repetition before the next. The
// positions are found in order of their fewest repetitions from `at`, each
// repeated from once; a position's largest predecessor on such a shortest
// way is kept. From at least the lower bound these splits are the layers'
// own (a position before a split on a shortest way is one repetition
// closer to `at`). 1: found; 0: the end is not reached (or the budget
// ran out); -1: it is reached in fewer repetitions than the lower bound.
int TplMatcher::derive_loop_shortest(const Node* atom, bool wildcard, size_t lo, size_t at, size_t end,
                                      unsigned int depth, size_t* count) {
  if (at > end) return 0;
  const size_t span = end - at + 1;
  // For the position at + i: its fewest repetitions at p0 + i, its largest
  // predecessor at p0 + span + i; the positions in that order from q0.
  const size_t p0 = m_positions.size();
  // Three lists lie in one vector: the counts, the predecessors and behind them the queue. The
  // first two are addressed relative to `at`.
  m_positions.resize(p0 + 2 * span, kUnbounded);
  const size_t q0 = m_positions.size();
  m_positions[p0] = 0;
  m_positions.push_back(at);
  for (size_t q = q0; q < m_positions.size(); ++q) {
    const size_t pos = m_positions[q];
    prefetch_ahead(pos);
    const size_t d = m_positions[p0 + (pos - at)];
    const size_t reached = m_positions[p0 + span - 1];
    // Once the end is known, positions with fewer repetitions still have to be visited, as one of
    // them may be a larger predecessor. From the end's own count onwards nothing can improve.
    if (reached != kUnbounded && d >= reached) break;
    if (!step()) return 0;
    auto reach = [&](size_t e) {
      const size_t de = m_positions[p0 + (e - at)];
      // A position reached earlier with another count does not lie on a shortest way through pos,
      // so it is left alone.
      if (de != kUnbounded && de != d + 1) return;
      const size_t pred = m_positions[p0 + span + (e - at)];
      // Take an atom of one or two items from 0 to 3. Position 1 reaches 3 first and becomes its
      // predecessor; position 2, with the same count, then replaces it. The splits come out as 0,
      // 2, 3.
      if (pred == kUnbounded || pred < pos) m_positions[p0 + span + (e - at)] = pos;
      if (de == kUnbounded) {
        m_positions[p0 + (e - at)] = d + 1;
        m_positions.push_back(e);  // (after the writes: it may move the list)
      }
    };
    if (wildcard) {
      if (pos < end) reach(pos + 1);
      continue;
    }
    Ends r = match(atom, pos, depth + 1);
    for (size_t j = 0; j < r.n; ++j) {
      size_t e = end_at(r, j);
      if (e > pos && e <= end) reach(e);
    }
  }
  const size_t c = m_positions[p0 + span - 1];
  if (c == kUnbounded || c < lo) {
    m_positions.resize(p0);
    return c == kUnbounded ? 0 : -1;
  }
  const size_t s0 = m_splits.size();
  m_splits.resize(s0 + c + 1, end);
  // Follows the predecessors back from the end; the last step arrives at `at`, which has count 0.
  for (size_t j = c; j > 0; --j) m_splits[s0 + j - 1] = m_positions[p0 + span + (m_splits[s0 + j] - at)];
  m_positions.resize(p0);
  *count = c;
  return 1;
}

// The split points of a loop from `at` to `end` (appended to m_splits):
// the positions after each count of repetitions up to the first count that
// reaches the end within the bounds, then the largest position of each
// layer from which one repetition reaches the next split.
bool TplMatcher::derive_loop_layers(const Node* atom, bool wildcard, size_t lo, size_t hi, size_t at, size_t end,
                                    unsigned int depth, size_t* count_out) {
  // Layer j is positions [bounds[b + j], bounds[b + j + 1]).
  const size_t p0 = m_positions.size();
  const size_t b0 = m_bounds.size();
  m_bounds.push_back(m_positions.size());
  m_positions.push_back(at);
  m_bounds.push_back(m_positions.size());
  size_t count = 0;
  for (;;) {
    const size_t from = m_bounds[b0 + count], to = m_bounds[b0 + count + 1];
    bool reached = false;
    for (size_t k = from; k < to && !reached; ++k) reached = m_positions[k] == end;
    // With a minimum of 3 and an atom of one or two items from 0 to 3, the end is reached after
    // two repetitions but not accepted. The third layer holds it again, and the splits become 0,
    // 1, 2, 3.
    if (count >= lo && count <= hi && reached) break;
    // Gives up when the limit is reached, when a layer is empty, or when there are more
    // repetitions than items, which cannot be since each takes one.
    if (count >= hi || count > m_items.size() || from == to) return false;
    unique_begin();
    for (size_t k = from; k < to; ++k) {
      size_t pos = m_positions[k];
      if (!step()) return false;
      if (wildcard) {
        if (pos < end) unique_add(m_positions, pos + 1);
        continue;
      }
      Ends r = match(atom, pos, depth + 1);
      for (size_t j = 0; j < r.n; ++j) {
        size_t e = end_at(r, j);
        if (e > pos && e <= end) unique_add(m_positions, e);
      }
    }
    m_bounds.push_back(m_positions.size());
    ++count;
  }
  const size_t s0 = m_splits.size();
  m_splits.resize(s0 + count + 1, end);
  m_splits[s0] = at;
  for (size_t j = count; j > 0; --j) {
    bool found = false;
    const size_t from = m_bounds[b0 + j - 1], to = m_bounds[b0 + j];
    largest_first(m_positions, from, to);
    for (size_t k = from; k < to; ++k) {
      size_t pos = m_positions[k];
      size_t target = m_splits[s0 + j];
      // A position equal to the target is refused even if the atom can match nothing, in line with
      // the rule that each repetition takes items.
      bool ok = wildcard ? pos + 1 == target : (pos < target && contains(atom, pos, target, depth + 1));
      if (ok) {
        m_splits[s0 + j - 1] = pos;
        found = true;
        break;
      }
    }
    if (!found) return false;
  }
  // Positions and bounds are given back at once, while the splits stay, as derive_loop reads them
  // next.
  m_positions.resize(p0);
  m_bounds.resize(b0);
  *count_out = count;
  return true;
}

// Emits steps for p over exactly the items from `at` to `end`. Callers have made sure through
// match that this span is possible; leaves rely on it and check just the width, not the item
// again.
bool TplMatcher::derive(const Node* p, size_t at, size_t end, unsigned int depth, std::vector<Step>& out) {
  if (p == nullptr || depth > kMaxDepth || m_out_of_budget) return false;
  const Node* first = p->GetFirstChildNode();
  switch (p->GetID()) {
    case tpl::TPL_Sequence:
      return derive_sequence(first, at, end, depth, out);
    case tpl::TPL_Alternatives:
      for (const Node* c = first; c != nullptr; c = c->GetNextSibling())
        if (c->GetID() == tpl::TPL_Sequence && may_start(c, at, at < end) && contains(c, at, end, depth + 1))
          return derive(c, at, end, depth + 1, out);
      return false;
    case tpl::TPL_Group:
    case tpl::TPL_Branch:
    case tpl::TPL_Then: {
      bool body = false;
      for (const Node* c = first; c != nullptr; c = c->GetNextSibling()) {
        if (is_body(c)) {
          body = true;
          if (contains(c, at, end, depth + 1)) return derive(c, at, end, depth + 1, out);
        }
      }
      return !body && at == end;
    }
    case tpl::TPL_EmptyBranch:
      return at == end;
    case tpl::TPL_SpacingOperator:
      // The mark is written before the test, which does no harm because a false result makes the
      // whole derivation fail.
      out.push_back(Step{Step::MARK, p, at});
      return at == end;
    case tpl::TPL_Operated:
      // OPEN and CLOSE enclose the steps of the operand, both naming the operator, so a reader of
      // the list can tell which steps it governs.
      out.push_back(Step{Step::OPEN, first, at});
      if (!derive(p->GetLastChildNode(), at, end, depth + 1, out)) return false;
      out.push_back(Step{Step::CLOSE, first, end});
      return true;
    case tpl::TPL_Optional: {
      // An optional part that takes no items leaves no steps, not even the marks that its content
      // might hold.
      if (at == end) return true;
      const Token* t = leaf_token(first);
      if (t != nullptr && text_of(t) == "~") {
        out.push_back(Step{Step::ITEM, first, at});
        return at + 1 == end;
      }
      return derive(first, at, end, depth + 1, out);
    }
    case tpl::TPL_ZeroOrMore:
    case tpl::TPL_OneOrMore:
    case tpl::TPL_ZeroOrMoreLazy:
    case tpl::TPL_OneOrMoreLazy:
      return derive_loop(p, nullptr, nullptr, at, end, depth, out);
    case tpl::TPL_Loop: {
      const Node* lo = nullptr;
      const Node* hi = nullptr;
      for (const Node* c = first; c != nullptr; c = c->GetNextSibling()) {
        if (c->GetID() == tpl::TPL_Min) lo = c;
        if (c->GetID() == tpl::TPL_Max) hi = c;
      }
      return derive_loop(p->GetLastChildNode(), lo, hi, at, end, depth, out);
    }
    case tpl::TPL_MacroCall: {
      // Returns the same number as during the match, so the contains calls inside the body find
      // the entries made then.
      std::size_t frame = call_frame(p);
      if (frame == 0) {
        out.push_back(Step{Step::MARK, p, at});
        return at == end;
      }
      std::size_t outer = m_frame;
      m_frame = frame;
      bool ok = derive(m_frames[frame].body, at, end, depth + 1, out);
      m_frame = outer;
      return ok;
    }
    case tpl::TPL_If: {
      bool defined = false;
      const Node* chosen = chosen_branch(p, &defined);
      if (chosen == nullptr) return at == end;
      if (chosen->GetID() == tpl::TPL_Else) {
        for (const Node* c = chosen->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
          if ((c->GetID() == tpl::TPL_Branch || c->GetID() == tpl::TPL_EmptyBranch) && contains(c, at, end, depth + 1))
            return derive(c, at, end, depth + 1, out);
        return false;
      }
      return derive(chosen, at, end, depth + 1, out);
    }
    default:
      if (first == nullptr && is_macro_variable(p)) {
        const Node* arg = macro_argument(p);
        if (arg != nullptr && arg->GetFirstChildNode() != nullptr) {
          std::size_t inner = m_frame;
          // As in the match, the argument is read in the caller's frame, and the frame is restored
          // before returning on success and failure alike.
          m_frame = m_frames[inner].parent;
          bool ok = derive(arg, at, end, depth + 1, out);
          m_frame = inner;
          return ok;
        }
        if (arg == nullptr || at + 1 != end) return false;
        // The step names the argument and not the parameter, so it shows the text that the call
        // passed.
        out.push_back(Step{Step::ITEM, arg, at});
        return true;
      }
      if (first == nullptr) {
        if (at + 1 != end) return false;
        out.push_back(Step{Step::ITEM, p, at});
        return true;
      }
      if (p->GetID() == 99999 || p->GetID() == 99988) return derive_sequence(first, at, end, depth, out);
      out.push_back(Step{Step::MARK, p, at});
      return at == end;
  }
}

}  // namespace ZK7NS
