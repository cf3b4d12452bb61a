// Node categories: display names with flags per category kind, merging and
// the operator groups.
#include <gtest/gtest.h>

#include <string>

#include "model/categories.h"

namespace zk7test {

using namespace ZK7NS;

static std::string D(const NodeCat& c, unsigned long bits = CAT_ANY) {
  String s = c.GetDisplayName(bits);
  return std::string(s.data(), s.length());
}

TEST(NodeCategories, DisplayNames) {
  EXPECT_EQ(D(ExprCat(40)), "equal");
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
  EXPECT_EQ(D(DataTypeCat(53 | 0x80000000u)), "cursor_variable");
  EXPECT_EQ(D(ConstraintCat(46 | 0x80000000u)), "history_table (not_bit)");
  EXPECT_EQ(D(ReferencesActionCat(36)), "set_null");
  EXPECT_EQ(D(AssignListCat(35)), "parallel");
  // Any argument other than 32 is displayed instead of the own value.
  EXPECT_EQ(D(ExprCat(40), 164), "plus");
  NodeCat plain(40, 0);
  EXPECT_EQ(D(plain), "");
  EXPECT_EQ(plain.GetName(), 0u);
}

TEST(NodeCategories, MergingOrsTheValues) {
  ExprCat a(164);
  ExprCat b(0x80000000u);
  EXPECT_EQ(a.Add(b), 0x800000A4u);
  EXPECT_EQ(D(a), "plus (not_bit)");
  EXPECT_EQ(a.GetName(), 164u);
  EXPECT_EQ(a.GetBits(), 0x80000000u);
  DataTypeCat c(34);
  static_cast<NodeCat&>(c) = a;
  EXPECT_EQ(c.m_value, a.m_value);
  EXPECT_EQ(c.m_kind, static_cast<unsigned int>(NODECAT_DATATYPE)) << "the kind is not copied";
  EXPECT_EQ(a.Clone(), nullptr);
}

TEST(NodeCategories, OperatorGroups) {
  ExprCat::Setup();
  struct {
    unsigned int code, group;
  } cases[] = {{151, 1}, {152, 1}, {153, 2},  {154, 0}, {155, 3},  {158, 0}, {160, 6},
               {163, 7}, {165, 8}, {166, 0},  {167, 10}, {171, 9}, {178, 11}, {179, 9},
               {180, 12}, {0, 0}, {262, 0}, {5000, 0}};
  for (auto& c : cases) EXPECT_EQ(ExprCat::OperatorGroup(c.code), c.group) << c.code;
}

}  // namespace zk7test
