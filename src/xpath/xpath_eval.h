// The evaluation iterators of an XPath run: BaseIter (expression
// evaluation, functions, comparisons, errors), PathIter (location paths,
// one stack entry per level), FilterIter (predicates over a sequence),
// RangeIter ("to" ranges) and XPathTopIter (one whole expression). All live
// on the queried chunk's heap and belong to their XPathIter.
#ifndef ZK7_XPATH_XPATH_EVAL_H
#define ZK7_XPATH_XPATH_EVAL_H

#include "xpath/xpath_items.h"

namespace ZK7NS {

class Node;

class BaseIter : public DisposableObj {
 public:
  BaseIter(Chunk* chunk, const BaseIter* context, const Node* node, XPathIter* xpi);
  BaseIter(const BaseIter& other);
  ~BaseIter() override {}

  virtual PiItem* GetNext() = 0;
  virtual BaseIter* GetClone() const = 0;
  virtual PiItem* GetContextPiItem() const;
  virtual int GetPosition() const;
  virtual int GetLastPosition() const;

  PiItemSeq eval_expr_tree(const Node* node);
  PiItemSeq eval_function_call(const Node* call);
  int eval_integer_function(int code, const PiItemSeq& seq);
  bool eval_boolean_function(int code, const PiItemSeq& seq, const Node* node);
  PiItemSeq eval_relational_operator(int op, const PiItemSeq& left, const PiItemSeq& right, const Node* node);
  bool eval_value_comparison(int op, const PiItem* left, const PiItem* right, const Node* node);
  bool eval_set_comparison(int op, const PiItem* left, const PiItem* right, const Node* node);
  bool eval_compare_strings(int op, const String& left, const String& right, const Node* node);
  bool eval_compare_ints(int op, int left, int right, const Node* node);
  bool eval_compare_doubles(int op, double left, double right, const Node* node);
  void SetError(const char* code, const Node* node);
  void SetUnimplemented(const char* text, const Node* node);
  PiItem* GetDocumentPiItem() const;
  // One unit of the evaluation's work bound; false once it is used up (the
  // first caller to find it so reports the error).
  bool charge(unsigned long units = 1);

  Chunk* m_chunk;
  const BaseIter* m_context;
  const Node* m_node;
  XPathIter* m_xpi;

 protected:
  PiItemSeq eval_arithmetic(unsigned int cat, const Node* node);
  void add_message(const char* prefix, const char* code, const Node* node);
};

class PathAndFilterIter : public BaseIter {
 public:
  using BaseIter::BaseIter;
  PathAndFilterIter(const PathAndFilterIter& other) : BaseIter(other) {}
  bool EvaluatePredicate(const Node* predicate);
};

class PathIterStackItem : public DisposableObj {
 public:
  static const int kCounters = 15;
  PathIterStackItem() : m_item(0) { Reset(); }
  ~PathIterStackItem() override {}
  void Reset();
  void Assign(const PathIterStackItem& other, Chunk* chunk, XPathIter* xpi);

  const Node* m_node;
  PiItem m_item;  // type, value and expression value of the entry's item
  PiItemSeqIter* m_expr_iter;
  int m_counters[kCounters];
  int m_pred_index;
  // last() of this level per predicate index, -1 until counted: asked by a
  // predicate (0) or by the path's own context (1). The candidates of a level
  // do not change while its entry lives, so each count is made once instead
  // of once per candidate.
  int m_last[2][kCounters];
};

class PathIter : public PathAndFilterIter {
 public:
  static const int kMaxDepth = 20;
  PathIter(Chunk* chunk, const BaseIter* context, const Node* path, XPathIter* xpi);
  PathIter(const PathIter& other);
  ~PathIter() override {}

  PiItem* GetNext() override;
  BaseIter* GetClone() const override;
  PiItem* GetContextPiItem() const override;
  int GetPosition() const override;
  int GetLastPosition() const override;

  PathIterStackItem* AllocStackItem();
  PathIterStackItem* Stack() const { return static_cast<PathIterStackItem*>(m_stack.GetFirst()); }
  void CloneStack(const PathIter& other);
  unsigned int Depth() const { return m_stack.GetCount(); }

  ZK7NSRK::DLLHeader<DisposableObj, 1> m_stack;
  int m_positions[kMaxDepth];
  bool m_in_predicate_test;
  int m_predicate_limit;
  bool m_done;
  int m_depth_limit;
  int m_result_kind;

 private:
  PiItem* step(const Node*& node);
  PiItem* step_common(const Node*& node, int axis);
  PiItem* Step_Expression(const Node*& node);
  PiItem* Step_Expression_offer(const Node*& node, PiItem* item);
  bool NodeAndPredicateListTest_(const Node* step, const String& name, bool wildcard);
  bool NodeTest(const Node* test, const String& name, bool wildcard);
  bool push_next_level(const Node*& node);
  void pop_level(const Node*& node);
  PathIterStackItem* below_top() const;
  int count_last(const PathIterStackItem* ref) const;
  PiItem* make_result(const PiItem& item);
};

class FilterIter : public PathAndFilterIter {
 public:
  static const int kCounters = 15;
  FilterIter(Chunk* chunk, const PiItemSeq& seq, const BaseIter* context, const Node* filter, XPathIter* xpi);
  FilterIter(const FilterIter& other);
  ~FilterIter() override {}

  PiItem* GetNext() override;
  BaseIter* GetClone() const override;
  PiItem* GetContextPiItem() const override;
  int GetPosition() const override;
  int GetLastPosition() const override;
  bool PredicateListTest();

  PiItemSeq m_seq;
  PiItemSeqIter* m_seq_iter;
  PiItem* m_current;
  int m_counters[kCounters];
  int m_pred_index;
  int m_predicate_limit;
  // last() per predicate index for the current pass over the sequence, -1
  // until counted (counting clones the filter and runs it to the end).
  mutable int m_last[kCounters];
};

class RangeIter : public BaseIter {
 public:
  RangeIter(Chunk* chunk, const PiItemSeq& lower, const PiItemSeq& upper, const BaseIter* context,
            const Node* range, XPathIter* xpi);
  RangeIter(const RangeIter& other);
  ~RangeIter() override {}
  PiItem* GetNext() override;
  BaseIter* GetClone() const override;

  PiItemSeq m_lower_seq, m_upper_seq;
  bool m_started, m_done;
  int m_current, m_lower, m_upper;
  // The item handed out for every value: its readers take the value before
  // they ask for the next one, so a long range makes no item per value.
  PiItem m_item;
};

class XPathTopIter : public BaseIter {
 public:
  XPathTopIter(Chunk* chunk, PiItem* context_item, const Node* root, XPathIter* xpi);
  ~XPathTopIter() override {}
  void Reset(PiItem* context_item, const Node* root);
  PiItem* GetNext() override;
  BaseIter* GetClone() const override;
  PiItem* GetContextPiItem() const override { return m_context_item; }
  int GetPosition() const override { return 1; }
  int GetLastPosition() const override { return 1; }

  PiItemSeqIter* m_seq_iter;
  PiItem* m_context_item;
};

}  // namespace ZK7NS

#endif
