// TplMatcher: matches a compiled template body (a TPL_ tree) against the
// children of a parse-tree node: sequences, alternatives, optional parts,
// loops with their bounds, wildcards, keyword values, literals, child
// templates and aliases, built-ins and conditions on template constants.
// Results are memoised per pattern node and position, and a deterministic
// step budget ends a run with the budget result instead of running on.
#ifndef ZK7_FORMATTER_TPL_MATCHER_H
#define ZK7_FORMATTER_TPL_MATCHER_H

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "formatter/big_tables.h"

namespace ZK7NS {

class Formatter;
class Node;
class TemplateEntry;

class TplMatcher {
 public:
  struct AliasFilter;
  enum Result { MATCH, NO_MATCH, BUDGET };

  TplMatcher(Formatter* formatter, unsigned long step_budget);

  // What runs over the same templates, constants and run flags can share:
  // the kinds pattern leaves name, the branches conditions pick and the
  // filters of aliases. A formatter keeps one across chunks; it is dropped
  // when its constants change.
  struct Shared;
  void SetShared(const std::shared_ptr<Shared>& shared) {
    m_shared = shared;
    m_inner.reset();
    m_filter_alias = nullptr;
    m_filter = nullptr;
  }
  // Whether the entry's body matches all children of the node (`children`,
  // when given, holds them: a long list's children are costly to walk).
  Result MatchEntry(const TemplateEntry& entry, const Node* node,
                    const std::vector<const Node*>* children = nullptr);
  // Whether the pattern matches the items exactly.
  Result MatchItems(const Node* pattern, const std::vector<const Node*>& items);
  unsigned long StepsUsed() const { return m_steps; }
  // Names that conditions of this run take as defined besides the
  // formatter's constants (the chunk's language, for instance).
  void SetRunFlags(const std::vector<std::string>& flags) {
    m_run_flags = flags;
    m_inner.reset();
  }

  // One step of a derivation: an item matched by a pattern leaf, or a
  // pattern node that takes no items (white space, spacing operators, tags),
  // or the start and end of an operated atom (the operators node).
  struct Step {
    enum Kind { ITEM, MARK, OPEN, CLOSE } kind;
    const Node* pattern;
    std::size_t item;
  };
  // After a MATCH of MatchEntry or MatchItems: the steps of one derivation
  // of all items, in item order.
  bool Derive(std::vector<Step>& out);

 private:
  // A set of end positions: a single one held in place, more in the arena
  // (`off`, `n`). Sets are small; their order carries no meaning.
  struct Ends {
    std::uint32_t one = 0;
    std::uint32_t off = 0;
    std::uint32_t n = 0;
  };
  class PosSet;
  // End positions of the pattern's matches from position `at`.
  Ends match(const Node* pattern, std::size_t at, unsigned int depth);
  // What match works out when the memo does not know it (kept out of line:
  // most calls end before it).
  __attribute__((noinline)) Ends match_inner(const Node* pattern, const Node* first, unsigned int id,
                                             std::size_t at, unsigned int depth);
  void match_sequence(const Node* first, std::size_t at, unsigned int depth, PosSet& out);
  void match_loop(const Node* loop, const Node* bounds_min, const Node* bounds_max, std::size_t at, unsigned int depth,
                  PosSet& out);
  // With `alias_body` false, an alias leaf with a base takes any item of
  // that kind (its own body is not matched).
  bool match_leaf(const Node* pattern, const Node* item, bool alias_body = true);
  // False when no match of the pattern from `at` can take an item (its
  // first item matches none of the leaves that can start it); with
  // `consuming` false, only when it cannot match at all. True when that
  // cannot be told.
  bool may_start(const Node* pattern, std::size_t at, bool consuming);
  struct First;
  const First& first_of(const Node* pattern);
  // Appends the leaves one of which takes the first item of every match of
  // the pattern that takes items; false when that cannot be told.
  bool first_leaves(const Node* p, unsigned int depth, std::vector<const Node*>& out, bool* nullable, bool* any);
  bool contains(const Node* pattern, std::size_t at, std::size_t end, unsigned int depth);
  bool derive(const Node* pattern, std::size_t at, std::size_t end, unsigned int depth, std::vector<Step>& out);
  bool derive_sequence(const Node* first, std::size_t at, std::size_t end, unsigned int depth,
                       std::vector<Step>& out);
  bool derive_loop(const Node* loop, const Node* bounds_min, const Node* bounds_max, std::size_t at,
                   std::size_t end, unsigned int depth, std::vector<Step>& out);
  int derive_loop_shortest(const Node* atom, bool wildcard, std::size_t lo, std::size_t at, std::size_t end,
                           unsigned int depth, std::size_t* count);
  bool derive_loop_layers(const Node* atom, bool wildcard, std::size_t lo, std::size_t hi, std::size_t at,
                          std::size_t end, unsigned int depth, std::size_t* count);
  void loop_bounds(const Node* loop, const Node* bounds_min, const Node* bounds_max, std::size_t* lo,
                   std::size_t* hi);
  std::string bound_text(const Node* expression) const;
  bool step();
  std::size_t end_at(const Ends& e, std::size_t i) const { return e.n == 1 ? e.one : m_arena[e.off + i]; }
  Ends keep(const PosSet& set);

  // The memo: (pattern, position) to its end positions, open addressing;
  // entries of an earlier run (another generation) count as free. The
  // entries of one position lie together (a run of slots picked by the
  // position, the pattern choosing among them), so that matching along a
  // long list of items walks the table in order.
  // An entry takes 24 bytes (a long list keeps several per item): the
  // position and the macro frame of its key (memo_at) in 32 and 16 bits, a
  // 16-bit generation, and its end set as `n` and the one end or the arena
  // offset. Keys that do not fit are not kept (the memo only saves work).
  struct MemoEntry {
    const Node* pattern;
    std::uint32_t at;
    std::uint16_t frame;
    std::uint16_t generation;
    std::uint32_t value;  // the end when n is 1, else where the ends lie in the arena
    std::uint32_t n;
  };
  static_assert(sizeof(void*) != 8 || sizeof(MemoEntry) == 24, "a memo entry takes 24 bytes");
  static bool memo_key_fits(std::uint64_t at) { return (at & 0xFFFFFFFFFFull) <= UINT32_MAX && (at >> 40) <= UINT16_MAX; }
  static std::uint64_t memo_key_of(const MemoEntry& e) { return e.at | (static_cast<std::uint64_t>(e.frame) << 40); }
  static Ends memo_ends_of(const MemoEntry& e) {
    Ends r;
    r.n = e.n;
    if (e.n == 1) r.one = e.value;
    else r.off = e.value;
    return r;
  }
  // Whether the memo knows the pattern's ends from `at` (then in `out`).
  bool memo_find(const Node* pattern, std::uint64_t at, Ends* out) const;
  void memo_put(const Node* pattern, std::uint64_t at, const Ends& ends);
  void memo_reset();
  std::size_t memo_slot(const Node* pattern, std::uint64_t at) const;
  // Asks for what matching from a position a little further on reads: its
  // item and its run of memo slots (along a long list they lie far apart
  // and beyond the caches).
  void prefetch_ahead(std::size_t at) const;

  Formatter* m_formatter;
  unsigned long m_budget;
  unsigned long m_steps;
  bool m_out_of_budget;
  std::vector<const Node*> m_items;
  const Node* m_pattern = nullptr;
  // The memo's slots come zeroed from the system (a free slot is all zeros,
  // generation 0): a large table is not written over before its use; it
  // asks for huge pages and gives them back as every big table does
  // (big_tables.h).
  template <class T>
  struct ZeroedAllocator : BigTableAllocator<T> {
    using value_type = T;
    ZeroedAllocator() = default;
    template <class U>
    ZeroedAllocator(const ZeroedAllocator<U>&) {}
    T* allocate(std::size_t n) {
      void* p = std::calloc(n, sizeof(T));
      if (p == nullptr) std::abort();
      AdviseHugePages(p, n * sizeof(T));
      return static_cast<T*>(p);
    }
    // Value-initialising a slot leaves the zeros calloc gave it.
    template <class U>
    void construct(U*) {}
    template <class U, class... A>
    void construct(U* p, A&&... a) {
      ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
  };
  using MemoTable = std::vector<MemoEntry, ZeroedAllocator<MemoEntry>>;
  MemoTable m_memo;
  std::size_t m_memo_used = 0;
  unsigned int m_generation = 0;  // (at most 0xFFFF: MemoEntry::generation)
  std::vector<std::uint32_t> m_arena;  // end sets of more than one position
  // Scratch stacks of the derivation: sequence elements, position lists
  // with their bounds, split points. Each call takes what it needs above
  // the current top and gives it back when it returns.
  std::vector<const Node*> m_elements;
  std::vector<std::size_t> m_positions;
  std::vector<std::size_t> m_bounds;
  std::vector<std::size_t> m_splits;
  // Which positions a list of the derivation holds: those marked with the
  // current stamp (unique_begin starts a list, unique_add appends to it).
  std::vector<unsigned int> m_seen;
  unsigned int m_seen_stamp = 0;
  void unique_begin();
  void unique_add(std::vector<std::size_t>& v, std::size_t x);
  bool known_kind(const Node* pattern, unsigned int* kind) const;
  void remember_kind(const Node* pattern, unsigned int kind);
  unsigned int kind_of(const Node* pattern, const char* prefix, const std::string& name);
  // The branch of a condition its constant picks (null: none).
  const Node* chosen_branch(const Node* condition, bool* defined);
  // Whether an alias's own body matches the children of an item of its
  // base kind (alias references nest at most a few levels).
  bool alias_matches(const TemplateEntry* alias, const Node* item);
  std::vector<std::string> m_run_flags;
  unsigned int m_alias_depth = 0;
  // Whether an alias's body matched an item, by alias and item: open
  // addressing (a long list asks it for each of its items), entries of an
  // earlier node (another generation) counting as free. The results are
  // dropped when the outermost matcher moves to another node (at every
  // level of nested alias matchers), so the tables stay as small as one
  // node's children need; a child laid out through an alias the parent's
  // match already checked on it works its children's results out again
  // (at most once per nesting level).
  struct AliasResult {
    const TemplateEntry* alias;
    const Node* item;
    unsigned int generation;
    signed char state;  // 1 matched, 0 did not, -1 unknown again
  };
  std::vector<AliasResult> m_alias_results;
  std::size_t m_alias_used = 0;
  unsigned int m_alias_generation = 1;
  const Node* m_alias_node = nullptr;  // the node the outermost matcher's results are of
  AliasResult* alias_result_find(const TemplateEntry* alias, const Node* item);
  void alias_result_put(const TemplateEntry* alias, const Node* item, bool ok);
  void alias_results_reset();
  // The alias each alias leaf names (by leaf), for this matcher's runs.
  std::unordered_map<const Node*, const TemplateEntry*> m_alias_entries;
  // The last alias filter asked for (a long list asks for one alias again
  // and again).
  const TemplateEntry* m_filter_alias = nullptr;
  const AliasFilter* m_filter = nullptr;
  // Macro calls: each call (within the call that holds it) is one frame
  // binding the macro's parameters to the call's arguments; memo entries are
  // kept per frame.
  struct Frame {
    std::size_t parent;
    const Node* body;
    std::vector<std::pair<std::string, const Node*>> args;
  };
  std::vector<Frame> m_frames{Frame{0, nullptr, {}}};
  std::map<std::pair<const Node*, std::size_t>, std::size_t> m_frame_ids;
  std::size_t m_frame = 0;
  // The memo position of `at` in the current frame.
  std::uint64_t memo_at(std::size_t at) const { return at | (static_cast<std::uint64_t>(m_frame) << 40); }
  // The frame of a call in the current frame (0 when its macro is unknown).
  std::size_t call_frame(const Node* call);
  // The argument a macro variable stands for in the current frame, or null.
  const Node* macro_argument(const Node* variable) const;
  Ends match_macro_variable(const Node* variable, std::size_t at, unsigned int depth);
  // The matcher of alias bodies one level down, kept with its caches.
  std::shared_ptr<TplMatcher> m_inner;
  const AliasFilter& alias_filter(const TemplateEntry* alias);
  // Appends leaves one of which takes an item in every match of the
  // pattern; false (and nothing kept) when that cannot be told.
  bool required_leaves(const Node* p, unsigned int depth, std::vector<const Node*>& out);
  struct Plan;
  // What every match of a template body needs, per top-level alternative.
  const Plan& plan_of(const TemplateEntry& entry);
  // Appends sets of leaves each of which must take an item in every match.
  void needs(const Node* p, unsigned int depth, std::vector<std::vector<const Node*>>& clauses);
  // The fewest and most items a match of the pattern can take (the most
  // unbounded where it cannot be told).
  std::pair<std::size_t, std::size_t> length_bounds(const Node* p, unsigned int depth);
  // Whether some child of the entry items matches one of the leaves.
  bool any_item_matches(const std::vector<const Node*>& leaves);
  Result run();
  // Whether a body's result depends only on what `reuse_key` records of the
  // children; adds the texts its leaves compare items with and keeps the
  // aliases it names.
  bool reusable(const Node* body, Plan* plan);
  // The key of the entry and the current items in Shared::derivations;
  // false when it cannot be told (the budget ran out reading an alias).
  bool reuse_key(const TemplateEntry& entry, const Plan& plan, std::string* key);
  // The key of items [from, to) as a body of `plan` reads them, after the
  // header values a, b and c.
  bool items_key(const void* a, const void* b, std::uint32_t c, const Plan& plan, std::size_t from, std::size_t to,
                 std::string* key);
  // What a loop's repetitions read of their items (null when they read
  // more, as macro parameters do), worked out once per loop body.
  const Plan* repetition_plan(const Node* atom);
  // Keeps the current entry run's result (and derivation) under its key.
  void remember(Result result, bool derived, const Step* steps, std::size_t count);
  std::string m_key;               // of the current entry run, empty when not reusable
  std::vector<char> m_key_buffer;  // scratch of reuse_key
  std::string m_key_upper;
  const void* m_reused = nullptr;  // the derivation the current entry run reuses
  std::shared_ptr<Shared> m_shared;
};

// When an alias body matches items by child template names only: their
// kinds (an item none of whose children is of one of them cannot match).
struct TplMatcher::AliasFilter {
  bool usable = true;
  std::vector<unsigned int> kinds;
};

// A template body's alternatives (the body itself when it has none at its
// top), each with what a match of all the node's children needs: sets of
// leaves each of which must take some child, and the fewest and most
// children it can take. An alternative whose needs a node does not meet is
// passed over without matching.
struct TplMatcher::Plan {
  struct Option {
    const Node* pattern;  // the alternative (the body when it has none)
    std::vector<std::vector<const Node*>> clauses;
    std::size_t min_items = 0;
    std::size_t max_items = static_cast<std::size_t>(-1);
  };
  bool alternatives = false;  // the options are the body's alternatives
  std::vector<Option> options;
  // Whether what the body makes of children depends on nothing but their
  // kinds, token kinds and the texts of `Shared::texts` (no alias names, no
  // macros): then a derivation found once serves every node alike.
  bool reusable = false;
  // The aliases with a base kind the body names, with that kind: whether an
  // item of the kind is one of the alias is part of what it reads.
  std::vector<std::pair<const TemplateEntry*, unsigned int>> aliases;
};

// The leaves that can start a match of a pattern, worked out once per
// pattern: `off` and `n` in Shared::first_list.
struct TplMatcher::First {
  enum : unsigned char { KNOWN = 1, NULLABLE = 2, ANY = 4 };
  const Node* pattern;
  std::uint32_t off;
  std::uint32_t n;
  unsigned char flags;  // KNOWN: the leaves are all; NULLABLE: it may take no item; ANY: any item may start it
};

struct TplMatcher::Shared {
  // Kinds named by pattern leaves, looked up once per leaf (open addressing).
  struct KindSlot {
    const Node* pattern;
    unsigned int kind;
  };
  std::vector<KindSlot> kind_slots;
  std::size_t kind_count = 0;
  // What may start a match of each sequence and loop body asked about
  // (open addressing by pattern; the leaves in `first_list`).
  std::vector<First> first_slots;
  std::size_t first_count = 0;
  std::vector<const Node*> first_list;
  // The branch of a condition its constant picks, and whether it is defined.
  std::unordered_map<const Node*, std::pair<const Node*, bool>> branches;
  std::map<const TemplateEntry*, AliasFilter> alias_filters;
  std::unordered_map<const TemplateEntry*, Plan> plans;
  // Texts, in capitals, that leaves of reusable bodies compare items with.
  std::unordered_set<std::string> texts;
  // Which lengths and first letters those texts have (a bit each, by
  // text_mark): a text without its bit is none of them.
  std::uint64_t text_marks[4] = {0, 0, 0, 0};
  // The result and derivation of a reusable body for children alike, keyed
  // by the entry and what of the children its leaves read (bounded).
  struct Derivation {
    Result result;
    bool derived;
    std::vector<Step> steps;
  };
  std::unordered_map<std::string, Derivation> derivations;
  // What the repetitions of each loop body asked about read of their items
  // (repetition_plan), and the steps of a repetition's derivation by the
  // key of its items (positions relative to its first item; bounded).
  std::unordered_map<const Node*, Plan> repetitions;
  std::unordered_map<std::string, std::vector<Step>> repeated;
};

}  // namespace ZK7NS

#endif
