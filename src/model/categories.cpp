// Node categories: display names through per-kind name and flag tables, and
// the operator groups the formatter's expression flattening uses.
#include "model/categories.h"

#include <new>

namespace ZK7NS {

namespace {

// Name tables start at code 34; a null entry is a code without name.
const char* const kExprNames[] = {
    "error", "within_parens", "values_clause", nullptr, nullptr, nullptr, "equal", "evaluate",
    "null_safe_equal", "not_equal", "less_than", "less_than_or_equal", "greater_than",
    "greater_than_or_equal", "multiset_except", "multiset_intersect", "multiset_union", nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "path",
    "empty_sequence", "equal_set", "not_equal_set", "less_than_set", "less_than_or_equal_set",
    "greater_than_set", "greater_than_or_equal_set", "filter", nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "between", "exists",
    "in", "like", "likec", "likei", "like2", "like4", "regexp_like", "sounds_like", "is_null",
    "is_document", "is_unbounded", "is_true", "is_false", "is_dangling", "is_of_type",
    "is_member_of", "is_submultiset_of", "is_nan", "is_infinite", "is_a_set", "is_any",
    "is_present", "match", "functional_dependency", "is_distinct_from", nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, "assign", "logical_or", "logical_xor", "logical_and", "logical_not", "bit_or",
    "bit_and", "bit_xor", "bit_invert", "bit_leftshift", "bit_rightshift", "mul", "div",
    "integer_div", "plus", "minus", "abs", "string_concat", "modulus", "remainder",
    "connect_by_root", "unary_minus", "unary_plus", "binary_cast", "cast",
    "pgsql_unary_operator", "pgsql_comparision_operator", "pgsql_additive_operator",
    "collation", "prior", "expon", "timezone", "interval", "range", "operator_", "outer_join",
    "left_outer_join", "right_outer_join", "type_constructor", nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    "sql_attr_dotdotpars_function_or_table", "function_call", "odbc_function_call", "qname",
    "function_or_table_call", "table", "column_or_register", "column", "register_",
    "string_literal", "hex_literal", "boolean_literal", "num_literal", "money_literal",
    "bitfield_literal", "time_literal", "integer_literal", "double_literal", "default_",
    "variable", "local_var", "global_var", "bind_var", "condcomp_var", "data_type", "list",
    "rowlist", "rowchange", "empty_list", "sql_bulk_rowcount", "sql_attr", "case_", "query",
    "special_function", "sequence_ref", "sql_bulk_exceptions_error_index",
    "sql_bulk_exceptions_error_code", "sql_bulk_exceptions_count", "date_literal",
    "timestamp_literal", "guid_literal", "model", "deref", "method", "q_union", "q_intersect",
    "q_minus", "q_except", "row_value_constructor", "cursor_constructor", "array_constructor",
    "array_field_ref", "factorial", "square_root", "cube_root", "overlaps", "is_xml_validated",
    "cursor", "irowset", "bounds", "array", "is_empty", "undefined_yet",
};
// An entry's index plus 34 is its code, so "record" is 34 and "cursor_variable" is 53. A name
// inserted in the middle would shift the codes of all names after it.
const char* const kDataTypeNames[] = {
    "record", "subtype", "systype", "weak_ref_cursor", "strong_ref_cursor", "ref_cursor", "ref",
    "varray", "nested_table", "index_by_table", "associative_array", "table", "row", "enum_",
    "set", "object", "exception", "array", "distinct", "cursor_variable",
};
// Codes run from 34 for "unknown" to 46 for "history_table". "null" is the name of a constraint
// here, not a missing entry.
const char* const kConstraintNames[] = {
    "unknown", "null", "unique", "primary_key", "partitioning_key", "foreign_key", "check",
    "scope", "ref_with_rowid", "range", "ref_with_primary_key", "exclusion", "history_table",
};
// Codes 34 to 38, in this order.
const char* const kReferencesActionNames[] = {
    "restrict", "cascade", "set_null", "no_action", "set_default",
};
const char* const kAssignListNames[] = {
    "serial", "parallel",
};

// Flag names by bit 12..31 (index = bit - 12); null: no name.
const char* const kExprFlags[20] = {
    nullptr,          nullptr,       nullptr,         nullptr,
    nullptr,          nullptr,       nullptr,         nullptr,
    nullptr,          "default_values", "null_values", "explicit_cursor_attr_bit",
    "nonboolean",     "condition",   "can_be_equal_bit", "distinct_bit",
    "all_bit",        "any_bit",     "some_bit",      "not_bit"};
// Just the last entry is named, index 19, which stands for bit 31. Other flag bits on a constraint
// leave no trace in the display name.
const char* const kConstraintFlags[20] = {nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, "not_bit"};
// Every entry is null, so display() skips all flag bits. It has to be a real table of 20 entries
// because display() indexes it without testing the pointer itself.
const char* const kNoFlags[20] = {};

// Takes the array by reference, so its size comes from the type and follows the table when names
// are added. A plain pointer would not compile here, which prevents a wrong count.
template <unsigned long N>
constexpr unsigned int count_of(const char* const (&)[N]) {
  return static_cast<unsigned int>(N);
}

}  // namespace

NodeCat::~NodeCat() {}
NodeCatNamed::~NodeCatNamed() {}
AssignListCat::~AssignListCat() {}
ConstraintCat::~ConstraintCat() {}
DataTypeCat::~DataTypeCat() {}
ExprCat::~ExprCat() {}
ReferencesActionCat::~ReferencesActionCat() {}

// Splits a value into a name code and flag bits and renders both. A constraint with code 37 and
// bit 31 set gives "primary_key (not_bit)"; code 0 with that bit gives "not_bit" alone; code 0
// without named flags gives an empty string. The names table must hold count entries, and
// flagnames 20.
String NodeCat::display(unsigned int value, const char* const* names, unsigned int first,
                        unsigned int count, const char* const* flagnames) {
  unsigned int code = value & CAT_NAME_MASK;
  String name;
  if (code != 0) {
    // The range test comes first so that code - first neither wraps below zero nor passes the end
    // of the table. A code in range whose entry is null is shown as "?" as well.
    if (code >= first && code < first + count && names[code - first] != nullptr)
      name = names[code - first];
    else
      name = "?";
  }
  String flags;
  for (unsigned int bit = 12; bit < 32; ++bit) {
    // Set bits without a name are left out, unlike unknown codes, which show up as "?".
    if ((value & (1u << bit)) == 0 || flagnames[bit - 12] == nullptr) continue;
    // The separator is added just between names: an expression with bits 28 and 31 yields "all_bit
    // + not_bit".
    if (!flags.IsEmpty()) flags += " + ";
    flags += flagnames[bit - 12];
  }
  if (flags.IsEmpty()) return name;
  if (name.IsEmpty()) return flags;
  name += " (";
  name += flags;
  name += ")";
  return name;
}

String NodeCatNamed::GetDisplayName(unsigned long bits) const {
  // CAT_ANY means the record's own value. Other bits are displayed in its place, but still through
  // the tables of this record's kind, so they must be a value of the same kind.
  unsigned int value = bits == CAT_ANY ? m_value : static_cast<unsigned int>(bits);
  switch (m_kind) {
    case NODECAT_EXPR:
      return display(value, kExprNames, 34, count_of(kExprNames), kExprFlags);
    case NODECAT_DATATYPE:
      return display(value, kDataTypeNames, 34, count_of(kDataTypeNames), kNoFlags);
    case NODECAT_CONSTRAINT:
      return display(value, kConstraintNames, 34, count_of(kConstraintNames), kConstraintFlags);
    case NODECAT_REFERENCESACTION:
      return display(value, kReferencesActionNames, 34, count_of(kReferencesActionNames),
                     kNoFlags);
    case NODECAT_ASSIGNLIST:
      return display(value, kAssignListNames, 34, count_of(kAssignListNames), kNoFlags);
    default:
      // A kind without tables has an empty display name.
      return String();
  }
}

namespace cat_detail {
// Built by the compiler (constant initialization): no start-up step runs,
// so every thread sees the finished table.
#if defined(__clang__)
[[clang::require_constant_initialization]]
#else
__constinit
#endif
const SharedCats g_shared_cats{};
}  // namespace cat_detail

// Returns the shared record for a value that has one, otherwise a new record on the chunk's heap.
// Unshared records are not looked up again: two calls with the same value give two objects, so
// compare values, not pointers. The result is null for an unknown kind or when the heap has no
// memory.
NodeCat* NodeCatFor(Chunk* chunk, unsigned int kind, unsigned int value) {
  // The subtraction is unsigned, so kind 0 wraps to the largest value and is refused by the same
  // test as a kind that is too high.
  if (kind - 1 >= kSharedCatKinds) return nullptr;
  if (NodeCat* shared = SharedNodeCat(kind, value)) return shared;
  // A record lives as long as the chunk's heap and is never freed on its
  // own: a block without header.
  void* mem = chunk_heap_allocate_fixed(chunk, sizeof(NodeCatNamed));
  if (mem == nullptr) return nullptr;
  // The block has the size of NodeCatNamed, whichever class is built in it. A subclass that gained
  // fields of its own would write past the end, so such a change needs a new size above. The
  // global placement new builds in the given memory and allocates nothing itself.
  switch (kind) {
    case NODECAT_ASSIGNLIST: return ::new (mem) AssignListCat(value);
    case NODECAT_CONSTRAINT: return ::new (mem) ConstraintCat(value);
    case NODECAT_DATATYPE: return ::new (mem) DataTypeCat(value);
    case NODECAT_EXPR: return ::new (mem) ExprCat(value);
    case NODECAT_REFERENCESACTION: return ::new (mem) ReferencesActionCat(value);
    default: return nullptr;
  }
}

// Indexed by operator code. All entries are 0, meaning no group, until Setup() has run, so Setup()
// must come before the first use of the groups.
unsigned int ExprCat::m_transformed_operator_group[ExprCat::m_group_count];

void ExprCat::Setup() {
  // Clearing first makes a repeated Setup() give the same table. It also means the entries read 0
  // for a moment, so no other thread should be reading them meanwhile.
  for (unsigned int i = 0; i < m_group_count; ++i) m_transformed_operator_group[i] = 0;
  // Each pair is an operator code and its group, with codes matching kExprNames: 164 "plus" and
  // 165 "minus" share group 8, while 161 "mul" and 168 "modulus" share group 7. Codes without a
  // pair, such as 154 "logical_not", stay in group 0.
  static const unsigned int pairs[][2] = {
      {151, 1},  {152, 1},  {153, 2},  {155, 3},  {156, 4},  {157, 5},  {159, 6},
      {160, 6},  {161, 7},  {162, 7},  {163, 7},  {168, 7},  {169, 7},  {164, 8},
      {165, 8},  {170, 9},  {171, 9},  {172, 9},  {179, 9},  {167, 10}, {178, 11},
      {180, 12}};
  // The code is used as an index without a check, so m_group_count must be above the highest code
  // listed, now 180.
  for (const auto& p : pairs) m_transformed_operator_group[p[0]] = p[1];
}

}  // namespace ZK7NS
