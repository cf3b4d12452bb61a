// TplMatcher: matches a compiled template body (a TPL_ tree) against the
// children of a parse-tree node: sequences, alternatives, optional parts,
// loops with their bounds, wildcards, keyword values, literals, child
// templates and aliases, built-ins and conditions on template constants.
// Results are memoised per pattern node and position, and a deterministic
// step budget ends a run with the budget result instead of running on.
#ifndef ZK7_FORMATTER_TPL_MATCHER_H
#define ZK7_FORMATTER_TPL_MATCHER_H

#include <cstddef>
#include <string>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ZK7NS {

class Formatter;
class Node;
class TemplateEntry;

class TplMatcher {
 public:
  enum Result { MATCH, NO_MATCH, BUDGET };

  TplMatcher(Formatter* formatter, unsigned long step_budget);

  // Whether the entry's body matches all children of the node.
  Result MatchEntry(const TemplateEntry& entry, const Node* node);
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
  typedef std::vector<std::size_t> Ends;
  // End positions of the pattern's matches from position `at`.
  Ends match(const Node* pattern, std::size_t at, unsigned int depth);
  Ends match_sequence(const Node* first, std::size_t at, unsigned int depth);
  Ends match_loop(const Node* loop, const Node* bounds_min, const Node* bounds_max, std::size_t at, unsigned int depth);
  bool match_leaf(const Node* pattern, const Node* item);
  bool contains(const Node* pattern, std::size_t at, std::size_t end, unsigned int depth);
  bool derive(const Node* pattern, std::size_t at, std::size_t end, unsigned int depth, std::vector<Step>& out);
  bool derive_sequence(const Node* first, std::size_t at, std::size_t end, unsigned int depth,
                       std::vector<Step>& out);
  bool derive_loop(const Node* loop, const Node* bounds_min, const Node* bounds_max, std::size_t at,
                   std::size_t end, unsigned int depth, std::vector<Step>& out);
  void loop_bounds(const Node* loop, const Node* bounds_min, const Node* bounds_max, std::size_t* lo,
                   std::size_t* hi);
  bool step();

  Formatter* m_formatter;
  unsigned long m_budget;
  unsigned long m_steps;
  bool m_out_of_budget;
  std::vector<const Node*> m_items;
  const Node* m_pattern = nullptr;
  struct KeyHash {
    std::size_t operator()(const std::pair<const Node*, std::size_t>& k) const {
      return std::hash<const void*>()(k.first) ^ (k.second * 0x9E3779B97F4A7C15ull);
    }
  };
  std::unordered_map<std::pair<const Node*, std::size_t>, Ends, KeyHash> m_memo;
  // Kinds named by pattern leaves, looked up once per leaf.
  std::unordered_map<const Node*, unsigned int> m_kinds;
  std::unordered_map<const Node*, std::pair<const Node*, bool>> m_branches;
  unsigned int kind_of(const Node* pattern, const char* prefix, const std::string& name);
  // The branch of a condition its constant picks (null: none).
  const Node* chosen_branch(const Node* condition, bool* defined);
  // Whether an alias's own body matches the children of an item of its
  // base kind (alias references nest at most a few levels).
  bool alias_matches(const TemplateEntry* alias, const Node* item);
  std::vector<std::string> m_run_flags;
  unsigned int m_alias_depth = 0;
  std::map<std::pair<const TemplateEntry*, const Node*>, bool> m_alias_results;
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
  // The frame of a call in the current frame (0 when its macro is unknown).
  std::size_t call_frame(const Node* call);
  // The argument a macro variable stands for in the current frame, or null.
  const Node* macro_argument(const Node* variable) const;
  // The matcher of alias bodies one level down, kept with its caches.
  std::shared_ptr<TplMatcher> m_inner;
  // When an alias body matches items by child template names only: their
  // kinds (an item none of whose children is of one of them cannot match).
  struct AliasFilter {
    bool usable = true;
    std::vector<unsigned int> kinds;
  };
  std::map<const TemplateEntry*, AliasFilter> m_alias_filters;
  const AliasFilter& alias_filter(const TemplateEntry* alias);
};

}  // namespace ZK7NS

#endif
