// TplMatcher: matches a compiled template body (a TPL_ tree) against the
// children of a parse-tree node: sequences, alternatives, optional parts,
// loops with their bounds, wildcards, keyword values, literals, child
// templates and aliases, built-ins and conditions on template constants.
// Results are memoised per pattern node and position, and a deterministic
// step budget ends a run with the budget result instead of running on.
#ifndef ZK7_FORMATTER_TPL_MATCHER_H
#define ZK7_FORMATTER_TPL_MATCHER_H

#include <cstddef>
#include <map>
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

 private:
  typedef std::vector<std::size_t> Ends;
  // End positions of the pattern's matches from position `at`.
  Ends match(const Node* pattern, std::size_t at, unsigned int depth);
  Ends match_sequence(const Node* first, std::size_t at, unsigned int depth);
  Ends match_loop(const Node* loop, const Node* bounds_min, const Node* bounds_max, std::size_t at, unsigned int depth);
  bool match_leaf(const Node* pattern, const Node* item);
  bool step();

  Formatter* m_formatter;
  unsigned long m_budget;
  unsigned long m_steps;
  bool m_out_of_budget;
  std::vector<const Node*> m_items;
  std::map<std::pair<const Node*, std::size_t>, Ends> m_memo;
};

}  // namespace ZK7NS

#endif
