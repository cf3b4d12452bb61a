// Token, keyword and node kind names: the table, its lookups and the constants.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "model/kind_names.h"
#include "model/kind_names_enum.h"

namespace ZK7NS {
namespace {

// Checks the table that names token, keyword and node kinds, in both directions. Kinds lie in
// three number ranges that begin at 10000, 20000 and 40000, and these are packed one after another
// into the slots of rp_name. The tests walk the slots, turn each into its kind and back, and
// compare names with numbers. A number outside the ranges reads bad_ID, a reserved number reads an
// empty name, and a name that is not found gives kNone.
const unsigned int kNone = static_cast<unsigned int>(-1);

// These fail the build, not just the test run, when an entry put into or taken out of the
// enumeration shifts the numbers behind it.
static_assert(RPT_Identifier_ == 10068, "token kind number");
static_assert(RPT_FROM == 20806, "keyword kind number");
static_assert(RPN_SelectItem == 40497, "node kind number");
static_assert(RPN__last == 42033 && RPT__last_kw == 23709 && RPT__last == 10156,
              "range ends");
// Kinds 40000 to 42107 make 2108 slots, counting the group marker at the start and the reserved
// numbers at the end.
static_assert(RP_NODE_SLOTS == 2108, "node-kind slots");

TEST(KindNames, AnchorsReadTheirNames) {
  struct Case { unsigned int kind; const char* name; };
  // 99999 and 99988 lie far beyond the last slot, kind 42107, so the lookup has to name them
  // without the table.
  const Case cases[] = {
    {10001, "RPT__first"}, {10002, "RPT_Garbage"}, {10068, "RPT_Identifier_"},
    {10092, "RPT_Comma"}, {10156, "RPT__last"},
    {10006, "RPT__begin_any_comment_values"}, {10033, "RPT__end_any_comment_values"},
    {10010, "RPT__begin_parser_comment_values"}, {10032, "RPT__end_parser_comment_values"},
    {10014, "RPT__begin_parser_leading_comment_values"},
    {10022, "RPT__end_parser_leading_comment_values"},
    {10023, "RPT__begin_parser_trailing_comment_values"},
    {10031, "RPT__end_parser_trailing_comment_values"},
    {10049, "RPT__begin_literals"}, {10050, "RPT_DecimalLiteral"}, {10060, "RPT__end_literals"},
    {10061, "RPT__begin_identifiers"}, {10074, "RPT__end_identifiers"},
    {10075, "RPT__punctuations"},
    {20001, "RPT__first_kw"}, {20003, "RPT__ARMSCII8"}, {20038, "RPT__UTF8"},
    {20806, "RPT_FROM"}, {21783, "RPT_SELECT"}, {23709, "RPT__last_kw"},
    {40001, "RPN__first"}, {40004, "RPN_DanglingTokens"}, {40470, "RPN_QName"},
    {40497, "RPN_SelectItem"}, {40505, "RPN__split1"}, {41003, "RPN__split2"},
    {41507, "RPN__split3"}, {42033, "RPN__last"},
    {99999, "RPN_temp_node"}, {99988, "RPN_list_node"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(RpNameOfKind(c.kind), c.name) << c.kind;
}

TEST(KindNames, GroupMarkersAndNumbersOutsideTheRangesReadBadId) {
  // 10000, 20000 and 40000 do own slots with names, yet this lookup hides them. 10265, 23710 and
  // 42108 are the first numbers past each range; 99990 and 99998 lie between the two in-memory ids
  // and must not be taken for either.
  for (unsigned int kind : {0u, 9999u, 10000u, 10265u, 19999u, 20000u, 23710u, 39999u,
                            40000u, 42108u, 99990u, 99998u, 100000u}) {
    EXPECT_STREQ(RpNameOfKind(kind), "bad_ID") << kind;
  }
}

TEST(KindNames, ReservedNumbersReadEmptyNames) {
  for (unsigned int kind : {10157u, 10200u, 10264u, 42034u, 42107u})
    EXPECT_STREQ(RpNameOfKind(kind), "") << kind;
}

TEST(KindNames, EverySlotOutsideTheReservedRunsIsNamedWithItsPrefix) {
  int named = 0;
  for (unsigned int slot = 0; slot < RP_NAME_SLOTS; ++slot) {
    unsigned int kind = RpKindOfSlot(slot);
    // Slot to kind and back must be the identity; the loop stops at the first slot where the two
    // conversions disagree.
    ASSERT_EQ(RpSlotOfKind(kind), static_cast<int>(slot));
    // No upper bound is needed for the second run, because the slots end at kind 42107.
    bool reserved = (kind >= 10157 && kind <= 10264) || kind >= 42034;
    const char* name = rp_name[slot];
    if (reserved) {
      EXPECT_STREQ(name, "") << kind;
      continue;
    }
    const char* prefix = kind >= RP_NODE_MARKER ? "RPN_" : "RPT_";
    EXPECT_EQ(std::strncmp(name, prefix, 4), 0) << kind << " " << name;
    EXPECT_GT(std::strlen(name), 4u) << kind;
    ++named;
  }
  // 108 reserved token kinds (10157 to 10264) and 74 reserved node kinds (42034 to 42107) leave
  // 5901 named slots.
  EXPECT_EQ(named, 6083 - 108 - 74);
  EXPECT_EQ(RpKindOfSlot(0), 10000u);
  // The token range fills slots 0 to 264, so keywords begin at 265; their 3710 slots put the first
  // node slot at 3975.
  EXPECT_EQ(RpKindOfSlot(265), 20000u);
  EXPECT_EQ(RpKindOfSlot(3975), 40000u);
  EXPECT_EQ(RpKindOfSlot(6082), 42107u);
}

TEST(KindNames, NamesAreUniqueAndFindTheirKind) {
  std::set<std::string> seen;
  for (unsigned int slot = 0; slot < RP_NAME_SLOTS; ++slot) {
    const char* name = rp_name[slot];
    // Reserved slots share the empty text, so they can neither be unique nor lead back to their
    // own number.
    if (name[0] == '\0')
      continue;
    EXPECT_TRUE(seen.insert(name).second) << name;
    EXPECT_EQ(RpKindOfName(name), RpKindOfSlot(slot)) << name;
  }
}

TEST(KindNames, ByNameHandlesMarkersEmptyAndUnknownTexts) {
  struct Case { const char* name; unsigned int kind; };
  // Group markers are found by name although the number lookup hides them, so the two directions
  // are not exact mirrors.
  const Case cases[] = {
    {"RPT_non_keyword_tokens", 10000}, {"RPT_keyword_tokens", 20000}, {"RPN_nodes", 40000},
    {"RPT_SELECT", 21783},
    {"", 10157},              // the first reserved number
    {"bad_ID", kNone},
    {"RPT_select", kNone},    // names are compared exactly
    {"RPT_SELECT ", kNone},
    {"RPN_temp_node", kNone}, // in-memory ids have no slot
    {"\xFF", kNone},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RpKindOfName(c.name), c.kind) << '"' << c.name << '"';
  EXPECT_EQ(RpKindOfName(nullptr), kNone);
}

TEST(KindNames, ConstantsCarryTheNumbersOfTheirNames) {
// Number and text come from the same identifier, so a row cannot pair a constant with the wrong
// name.
#define KIND(name) {name, #name}
  struct Case { unsigned int kind; const char* name; };
  const Case cases[] = {
    KIND(RPT_non_keyword_tokens), KIND(RPT_Garbage), KIND(RPT_StringLiteral),
    KIND(RPT_Semicolon), KIND(RPT__last), KIND(RPT_keyword_tokens), KIND(RPT__UTF8),
    KIND(RPT_SELECT), KIND(RPT_12HOUR), KIND(RPT__last_kw), KIND(RPN_nodes),
    KIND(RPN_Unknown), KIND(RPN_QName), KIND(RPN__split2), KIND(RPN_UsageQueue),
    KIND(RPN__last),
  };
#undef KIND
  for (const Case& c : cases)
    EXPECT_EQ(RpKindOfName(c.name), c.kind) << c.name;
  // The in-memory ids have no slot and cannot be found by name, so they are compared with their
  // RP_ counterparts instead.
  EXPECT_EQ(RPN_temp_node, RP_TEMP_NODE);
  EXPECT_EQ(RPN_list_node, RP_LIST_NODE);
}

}  // namespace
}  // namespace ZK7NS
