// Node categories: what a parse-tree node is beyond its kind (which operator
// an expression applies, which kind of data type or constraint, ...), a
// 12-bit name code plus flag bits, with display names per category kind.
#ifndef ZK7_MODEL_CATEGORIES_H
#define ZK7_MODEL_CATEGORIES_H

#include <cstddef>
#include <cstdint>
#include <utility>

#include "model/chunk_heap.h"
#include "rusk/rk_string.h"

namespace ZK7NS {

using ZK7NSRK::String;

// Name code 32 stands for "the category's own value" / "any category".
constexpr unsigned int CAT_ANY = 32;
constexpr unsigned int CAT_NAME_MASK = 0xFFF;
constexpr unsigned int CAT_FLAG_MASK = 0xFFFFF000;
constexpr unsigned int CAT_NOT_BIT = 0x80000000;

enum NodeCatKind : unsigned int {
  NODECAT_ASSIGNLIST = 1,
  NODECAT_CONSTRAINT = 2,
  NODECAT_DATATYPE = 3,
  NODECAT_EXPR = 4,
  NODECAT_REFERENCESACTION = 5
};

// Expression name codes the engine tests by number.
enum ExprCatName : unsigned int {
  EXPRCAT_WITHIN_PARENS = 35,
};

class NodeCat : public ChunkHeap {
 public:
  constexpr NodeCat(unsigned int value, unsigned int kind) : m_value(value), m_kind(kind) {}
  virtual ~NodeCat();
  virtual NodeCat& operator=(const NodeCat& other) {
    m_value = other.m_value;
    return *this;
  }
  // Merges the other's value (or a value of the same kind) into this one.
  unsigned int Add(const NodeCat& other) { return Add(other.m_value); }
  unsigned int Add(unsigned int value) {
    m_value |= value;
    return m_value;
  }
  virtual NodeCat* Clone() const { return nullptr; }
  virtual unsigned int GetName() const { return 0; }
  virtual unsigned int GetBits() const { return 0; }
  virtual String GetDisplayName(unsigned long bits) const { return String(); }

  unsigned int GetValue() const { return m_value; }
  unsigned int GetKind() const { return m_kind; }

  unsigned int m_value;
  unsigned int m_kind;

 protected:
  NodeCat(const NodeCat&) = delete;
  // The display text of a value through a name table and a flag table.
  static String display(unsigned int value, const char* const* names, unsigned int first,
                        unsigned int count, const char* const* flagnames);
};

// The five category kinds differ only in their name and flag tables.
class NodeCatNamed : public NodeCat {
 public:
  constexpr NodeCatNamed(unsigned int value, unsigned int kind) : NodeCat(value, kind) {}
  ~NodeCatNamed() override;
  unsigned int GetName() const override { return m_value & CAT_NAME_MASK; }
  unsigned int GetBits() const override { return m_value & CAT_FLAG_MASK; }
  String GetDisplayName(unsigned long bits) const override;
};

class AssignListCat : public NodeCatNamed {
 public:
  explicit AssignListCat(unsigned int value) : NodeCatNamed(value, NODECAT_ASSIGNLIST) {}
  ~AssignListCat() override;
};
class ConstraintCat : public NodeCatNamed {
 public:
  explicit ConstraintCat(unsigned int value) : NodeCatNamed(value, NODECAT_CONSTRAINT) {}
  ~ConstraintCat() override;
};
class DataTypeCat : public NodeCatNamed {
 public:
  explicit DataTypeCat(unsigned int value) : NodeCatNamed(value, NODECAT_DATATYPE) {}
  ~DataTypeCat() override;
};
class ExprCat : public NodeCatNamed {
 public:
  explicit ExprCat(unsigned int value) : NodeCatNamed(value, NODECAT_EXPR) {}
  ~ExprCat() override;

  // Operator group of each expression name code (0: none), for flattening
  // nested operands of one group; filled once by Setup.
  static const unsigned int m_group_count = 263;
  static unsigned int m_transformed_operator_group[m_group_count];
  static void Setup();
  static unsigned int OperatorGroup(unsigned int namecode) {
    return namecode < m_group_count ? m_transformed_operator_group[namecode] : 0;
  }
};
class ReferencesActionCat : public NodeCatNamed {
 public:
  explicit ReferencesActionCat(unsigned int value)
      : NodeCatNamed(value, NODECAT_REFERENCESACTION) {}
  ~ReferencesActionCat() override;
};

// Shared categories: one record per kind and value for the values without
// flag bits whose name code is below kSharedCatNames, and for expressions
// also with one of the three flags grammars set most (nonboolean, condition,
// can_be_equal_bit): nearly every category a grammar action gives, so that a
// node with one needs no record of its own. The table is built by the
// compiler (constant initialization: no start-up step, nothing to lock) and
// is never written, destroyed or given back with a chunk's heap. A node
// whose category is to change takes another record first (NodeCatFor,
// Node::MergeCatValue).
constexpr unsigned int kSharedCatKinds = 5;
constexpr unsigned int kSharedCatNames = 264;
constexpr unsigned int kSharedExprFlags[3] = {0x01000000, 0x02000000, 0x04000000};

namespace cat_detail {
// A slot keeps its record alive for the whole process: its destructor does
// not run the record's.
union SharedSlot {
  constexpr SharedSlot(unsigned int value, unsigned int kind) : cat(value, kind) {}
  ~SharedSlot() {}
  NodeCatNamed cat;
};
// Rows 0 to 4: the kinds' flagless values; rows 5 to 7: expressions with
// each flag of kSharedExprFlags.
constexpr unsigned int kSharedRows = kSharedCatKinds + 3;
template <class Seq>
struct SharedTable;
template <std::size_t... I>
struct SharedTable<std::index_sequence<I...>> {
  constexpr SharedTable()
      : rows{{SharedSlot(I, 1)...},
             {SharedSlot(I, 2)...},
             {SharedSlot(I, 3)...},
             {SharedSlot(I, 4)...},
             {SharedSlot(I, 5)...},
             {SharedSlot(I | kSharedExprFlags[0], 4)...},
             {SharedSlot(I | kSharedExprFlags[1], 4)...},
             {SharedSlot(I | kSharedExprFlags[2], 4)...}} {}
  SharedSlot rows[kSharedRows][sizeof...(I)];
};
using SharedCats = SharedTable<std::make_index_sequence<kSharedCatNames>>;
extern const SharedCats g_shared_cats;
}  // namespace cat_detail

// The shared record of the kind and value, null when there is none.
inline NodeCat* SharedNodeCat(unsigned int kind, unsigned int value) {
  unsigned int name = value & CAT_NAME_MASK;
  if (name >= kSharedCatNames || kind - 1 >= kSharedCatKinds) return nullptr;
  unsigned int row = kind - 1;
  unsigned int flags = value & CAT_FLAG_MASK;
  if (flags != 0) {
    if (kind != NODECAT_EXPR) return nullptr;
    if (flags == kSharedExprFlags[0])
      row = kSharedCatKinds;
    else if (flags == kSharedExprFlags[1])
      row = kSharedCatKinds + 1;
    else if (flags == kSharedExprFlags[2])
      row = kSharedCatKinds + 2;
    else
      return nullptr;
  }
  return const_cast<NodeCatNamed*>(&cat_detail::g_shared_cats.rows[row][name].cat);
}

// True for a record of the shared table (never changed in place).
inline bool IsSharedNodeCat(const NodeCat* cat) {
  std::uintptr_t p = reinterpret_cast<std::uintptr_t>(cat);
  std::uintptr_t first = reinterpret_cast<std::uintptr_t>(&cat_detail::g_shared_cats);
  return p - first < sizeof(cat_detail::SharedCats);
}

// The category record of the kind with the value: the shared one when there
// is one, else a record of its own from the chunk's heap (null without chunk
// or memory, or for an unknown kind).
NodeCat* NodeCatFor(Chunk* chunk, unsigned int kind, unsigned int value);

}  // namespace ZK7NS

#endif
