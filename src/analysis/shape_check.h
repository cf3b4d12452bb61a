// Parse-tree shape checker: the expected shape of every grammar node kind
// (children, tokens, parents, categories, counts, languages) as a table of
// rules, and the test of one node against the rules of its kind. The AST
// dump prints its findings under each node; it adds no chunk messages.
#ifndef ZK7_ANALYSIS_SHAPE_CHECK_H
#define ZK7_ANALYSIS_SHAPE_CHECK_H

#include <vector>

#include "rusk/rk_string.h"

namespace ZK7NS {

class Node;

class RPN_SanityCheck {
 public:
  // The process-wide checker, built on first use (again after Release).
  static RPN_SanityCheck* Instance();
  // Drops the checker and its table (library clean-up); the next use builds
  // them again.
  static void Release();

  // Empty when the node passes (or its kind has no rule), else the report
  // of every failing alternative, each line beginning with "==> ".
  ZK7NSRK::String Test(const Node* node) const;
  bool is_ignored(unsigned int kind) const;

  // Builds a checker over a table in the rule format (records ended by 0,
  // the end marker, then 0, 0); used by Instance and by tests.
  explicit RPN_SanityCheck(const std::vector<int>& table);

 private:
  struct Rule {
    unsigned int kind;
    unsigned int position;  // index of the rule's kind in the table
  };
  ZK7NSRK::String test_compound_rule(const Node* node, unsigned int position, unsigned int& violations) const;
  ZK7NSRK::String test_single_rule(const Node* node, unsigned int op, const int* operands, unsigned int count,
                                   unsigned int& violations, std::vector<unsigned int>& allowed) const;

  std::vector<int> m_table;
  std::vector<Rule> m_rules;  // sorted by kind, table order within a kind
  std::vector<unsigned int> m_ignored;
};

// The built-in table: the hand-kept rules, then, for every other node kind
// each language's grammars build, its language and, where the grammars fully
// determine them, the child node kinds it can receive.
std::vector<int> BuiltinShapeTable();

}  // namespace ZK7NS

#endif
