// Node categories: display names with flags per category kind, merging and
// the operator groups.
#include <gtest/gtest.h>

#include <string>

#include "model/categories.h"

namespace zk7test {

using namespace ZK7NS;

// Copies by pointer and length, so the expectations compare and print an ordinary std::string;
// with the default argument the record's own value is displayed.
static std::string D(const NodeCat& c, unsigned long bits = CAT_ANY) {
  String s = c.GetDisplayName(bits);
  return std::string(s.data(), s.length());
}

TEST(NodeCategories, DisplayNames) {
  EXPECT_EQ(D(ExprCat(40)), "equal");
  // The low part of a value is the code and the high bits are flags: a flag follows the code's
  // name in parentheses, and with code 0 the flags stand alone, joined by " + ".
  EXPECT_EQ(D(ExprCat(40 | 0x80000000u)), "equal (not_bit)");
  EXPECT_EQ(D(ExprCat(0x01000000u | 0x02000000u)), "nonboolean + condition");
  EXPECT_EQ(D(ExprCat(33)), "?");
  EXPECT_EQ(D(ExprCat(263)), "?");
  EXPECT_EQ(D(ExprCat(37)), "?") << "a gap in the numbering";
  EXPECT_EQ(D(ExprCat(35)), "within_parens");
  EXPECT_EQ(D(ExprCat(151)), "logical_or");
  EXPECT_EQ(D(ExprCat(212)), "num_literal");
  EXPECT_EQ(D(ExprCat(262)), "undefined_yet");
  EXPECT_EQ(D(ExprCat(0)), "");
  EXPECT_EQ(D(DataTypeCat(54)), "?");
  // The top bit leaves no trace in a data type's display, while a constraint shows it.
  EXPECT_EQ(D(DataTypeCat(53 | 0x80000000u)), "cursor_variable");
  EXPECT_EQ(D(ConstraintCat(46 | 0x80000000u)), "history_table (not_bit)");
  EXPECT_EQ(D(ReferencesActionCat(36)), "set_null");
  EXPECT_EQ(D(AssignListCat(35)), "parallel");
  // Any argument other than 32 is displayed instead of the own value.
  EXPECT_EQ(D(ExprCat(40), 164), "plus");
  // Kind 0 gives an empty text, not "?", and its name reads 0 although the record was made with
  // 40.
  NodeCat plain(40, 0);
  EXPECT_EQ(D(plain), "");
  EXPECT_EQ(plain.GetName(), 0u);
}

TEST(NodeCategories, MergingOrsTheValues) {
  ExprCat a(164);
  ExprCat b(0x80000000u);
  // 164 is 0xA4, so the OR with 0x80000000 gives 0x800000A4; GetName and GetBits then split that
  // one value into code and flag again.
  EXPECT_EQ(a.Add(b), 0x800000A4u);
  EXPECT_EQ(D(a), "plus (not_bit)");
  EXPECT_EQ(a.GetName(), 164u);
  EXPECT_EQ(a.GetBits(), 0x80000000u);
  DataTypeCat c(34);
  // The cast selects the base class's assignment, which lets an expression's value go into a data
  // type record.
  static_cast<NodeCat&>(c) = a;
  EXPECT_EQ(c.m_value, a.m_value);
  EXPECT_EQ(c.m_kind, static_cast<unsigned int>(NODECAT_DATATYPE)) << "the kind is not copied";
  EXPECT_EQ(a.Clone(), nullptr);
}

// The shared records: one per kind and flagless value below the table's
// end (and for expressions with one of the three common flags), each reading
// as a record of its own would; none for other flags, large codes or an
// unknown kind; a record of a chunk's heap is not shared.
TEST(NodeCategories, SharedRecordsPerKindAndValue) {
  // Rows sit on both sides of each limit: kSharedCatNames - 1 is shared and kSharedCatNames is
  // not; 0x01000000 alone is shared, but 0x03000000, two flags at once, is not.
  struct {
    unsigned int kind, value;
    bool shared;
  } cases[] = {{NODECAT_EXPR, 0, true},          {NODECAT_EXPR, 35, true},
               {NODECAT_EXPR, 262, true},        {NODECAT_EXPR, kSharedCatNames - 1, true},
               {NODECAT_EXPR, kSharedCatNames, false}, {NODECAT_EXPR, 40 | CAT_NOT_BIT, false},
               {NODECAT_ASSIGNLIST, 35, true},   {NODECAT_REFERENCESACTION, 36, true},
               {NODECAT_DATATYPE, 53, true},     {NODECAT_CONSTRAINT, 46, true},
               {0, 35, false},                   {6, 35, false},
               {NODECAT_EXPR, 206 | 0x01000000u, true}, {NODECAT_EXPR, 46 | 0x02000000u, true},
               {NODECAT_EXPR, 40 | 0x04000000u, true},  {NODECAT_EXPR, 0x01000000u, true},
               {NODECAT_EXPR, 40 | 0x03000000u, false}, {NODECAT_EXPR, 300 | 0x01000000u, false},
               {NODECAT_CONSTRAINT, 35 | 0x01000000u, false}, {NODECAT_EXPR, 40 | 0x08000000u, false}};
  for (auto& c : cases) {
    NodeCat* s = SharedNodeCat(c.kind, c.value);
    EXPECT_EQ(s != nullptr, c.shared) << c.kind << " " << c.value;
    if (s == nullptr) continue;
    EXPECT_TRUE(IsSharedNodeCat(s));
    EXPECT_EQ(s, SharedNodeCat(c.kind, c.value)) << "one record per kind and value";
    EXPECT_EQ(s->GetKind(), c.kind);
    EXPECT_EQ(s->GetValue(), c.value);
    // The constructor takes the value before the kind, the reverse of SharedNodeCat.
    NodeCatNamed own(c.value, c.kind);
    EXPECT_EQ(D(*s), D(own));
    EXPECT_EQ(s->GetName(), own.GetName());
    EXPECT_EQ(s->GetBits(), own.GetBits());
  }
  ExprCat own(35);
  // Value 35 has a shared record as well, so the answer depends on which record is passed, not on
  // its value.
  EXPECT_FALSE(IsSharedNodeCat(&own));
  EXPECT_FALSE(IsSharedNodeCat(nullptr));
  EXPECT_EQ(NodeCatFor(nullptr, NODECAT_EXPR, 35), SharedNodeCat(NODECAT_EXPR, 35));
  EXPECT_EQ(NodeCatFor(nullptr, NODECAT_EXPR, 40 | CAT_NOT_BIT), nullptr) << "no chunk for a record of its own";
  EXPECT_EQ(NodeCatFor(nullptr, 9, 35), nullptr);
}

TEST(NodeCategories, OperatorGroups) {
  ExprCat::Setup();
  struct {
    // Group 0 means none, also for codes far outside the range such as 5000. Groups do not follow
    // the code order: 171 and 179 are both in 9, with 178 in 11 between them.
    unsigned int code, group;
  } cases[] = {{151, 1}, {152, 1}, {153, 2},  {154, 0}, {155, 3},  {158, 0}, {160, 6},
               {163, 7}, {165, 8}, {166, 0},  {167, 10}, {171, 9}, {178, 11}, {179, 9},
               {180, 12}, {0, 0}, {262, 0}, {5000, 0}};
  for (auto& c : cases) EXPECT_EQ(ExprCat::OperatorGroup(c.code), c.group) << c.code;
}

}  // namespace zk7test
