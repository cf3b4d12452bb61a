// Properties, values and expansion of the catalogue's model on small
// fixture catalogues.
#include <gtest/gtest.h>

#include <string>

#include "xspecs/xspecs_engine.h"

namespace ZK7NS {
namespace {

// An engine with a fixture catalogue, resolved and current for the test.
struct Fixture {
  // Members are built in the order they stand here: the engine must exist before scope takes its
  // address, and it outlives scope on destruction.
  XSpecsEngine e;
  XSpecsEngine::Scope scope;
  explicit Fixture(const char* text) : scope(&e) {
    testing::internal::CaptureStdout();
    ok = e.ParseText(text);
    testing::internal::GetCapturedStdout();
    // Runs even after a failed parse, so a test that needs the whole text catalogued has to check
    // ok first.
    e.AfterParse();
  }
  bool ok = false;
  XSpecsElement* element(const char* name, const char* tag = "") {
    return static_cast<XSpecsElement*>(e.FindAnyCatalogItem(name, tag));
  }
};

TEST(XSpecsProperties, SlotsFollowTheClauseAndTheParent) {
  Fixture f(
      "E: X ORA 30\nA: a\nV: string\n"
      "E: W\nCE: Z ORA #1 30\nA: a\nV: string\n"
      "E: Y ORA 12-12, TSQL\nA: a\nV: string\n"
      "E: P ORA 12-29\nCE: C ORA 30\nA: a\nV: string\n"
      "E: G ORA grey\nA: a\nV: string\n");
  ASSERT_TRUE(f.ok);
  // X is given as ORA 30, which means 30 and above, so 10 at 32 is active and 20 at 32 is not.
  // Version 0 turns this round: inactive for 10, active for 20. For Y, 12-12 takes 12 but not 13,
  // and TSQL without a version takes 50.
  struct Case {
    const char* name;
    unsigned int language, version;
    bool active;
  } cases[] = {{"X", 10, 32, true}, {"X", 20, 32, false}, {"X", 10, 0, false}, {"X", 20, 0, true},
               {"X", 0, 0, true},   {"X", 99, 5, true},   {"Y", 10, 12, true}, {"Y", 10, 13, false},
               {"Y", 20, 50, true}, {"Y", 30, 50, false}, {"G", 10, 30, false}};
  for (const Case& c : cases)
    EXPECT_EQ(f.element(c.name)->m_props->IsActive(c.language, c.version), c.active)
        << c.name << " " << c.language << " " << c.version;
  XSpecsElement* z = static_cast<XSpecsElement*>(f.element("W")->m_children->FirstItem());
  const XSpecsPropertySet::Slot& s = z->m_props->m_slots[0];
  EXPECT_EQ(z->m_props->m_slots[1].to, 0u);
  EXPECT_EQ(s.from, 30u);
  // A lone 30 leaves the range open at the top, which is stored as 99.
  EXPECT_EQ(s.to, 99u);
  EXPECT_EQ(s.cardinality, 4u);
  XSpecsElement* child = static_cast<XSpecsElement*>(f.element("P")->m_children->FirstItem());
  // P covers 12 to 29 and C starts at 30; the ranges do not meet, so the child's slot becomes 0 to
  // 0.
  EXPECT_EQ(child->m_props->m_slots[0].from, 0u);
  EXPECT_EQ(child->m_props->m_slots[0].to, 0u);
  // Grey makes G inactive for 10 at 30 in the table above, yet its slot still counts as live.
  EXPECT_TRUE(f.element("G")->m_props->m_slots[0].Live());
}

TEST(XSpecsProperties, CombineOfCardinalities) {
  // The numbers are codes, not amounts: 2 with 5 gives 3, and 7 with 4 gives 5. Code 0 leaves the
  // other one unchanged on either side.
  unsigned int cases[][3] = {{2, 5, 3}, {4, 4, 4}, {7, 4, 5}, {0, 6, 6}, {1, 4, 2}, {6, 0, 6}};
  for (auto& c : cases) EXPECT_EQ(XSpecsProperty::Combine(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

TEST(XSpecsProperties, UsagePairsStopAtTwenty) {
  XSpecsPropertySet::ResetUsedPairs();
  XSpecsPropertySet s;
  for (unsigned int v = 1; v <= 20; ++v) s.SetUsed_1(10, v);
  XSpecsPropertySet t;
  // The limit is shared between sets: s has taken the twenty places, so this twenty-first pair is
  // dropped. The marks are not shared, so what s uses does not show in t.
  t.SetUsed_1(20, 32);
  EXPECT_FALSE(t.IsUsed_1(20, 32));
  EXPECT_TRUE(s.IsUsed_1(10, 20));
  EXPECT_FALSE(t.IsUsed_1(10, 20));
  XSpecsPropertySet::ResetUsedPairs();
}

TEST(XSpecsValues, ValueChecks) {
  // Kind 2 ignores case, so "ASC" takes asc where kind 1 refuses it. Kind 7 takes q'[x]' and 'x'
  // but not a bare x, and integer takes 0 and -3 but not 00.
  struct Case {
    const char* text;
    unsigned int kind;
    const char* value;
    bool ok;
  } cases[] = {
      {"\"ASC\"", 2, "asc", true},        {"\"ASC\"", 1, "asc", false},       {"string", 7, "q'[x]'", true},
      {"string", 7, "'x'", true},         {"string", 7, "x", false},          {"string", 13, "_utf8'abc'", true},
      {"string", 13, "_utf8abc", false},  {"string", 14, "$x", true},         {"string", 14, "x", false},
      {"string", 1, "anything", true},    {"string", 1, "", false},           {"string", 3, "abc", true},
      {"string", 3, "aBc", false},        {"string", 5, "a'b", false},        {"number", 1, ",5", true},
      {"number", 1, ".5", true},          {"number", 1, "-x", true},          {"number", 1, "0.0", true},
      {"number", 1, "1,5", true},         {"number", 1, "abc", false},        {"integer", 1, "0", true},
      {"integer", 1, "-3", true},         {"integer", 1, "00", false},        {"integer", 1, "abc", false},
      {"positive", 1, "abc", true},       {"positive", 1, "-1", false},       {"strict_positive", 1, "0", false},
      {"empty", 1, "''", true},           {"true", 1, "true", true},          {"other", 1, "other", false},
  };
  for (const Case& c : cases) {
    XSpecsValue v{String(c.text), c.kind};
    EXPECT_EQ(v.IsValidValue(c.value), c.ok) << c.text << " kind " << c.kind << " value " << c.value;
  }
}

TEST(XSpecsExpansion, GroupKindsThroughMacroUses) {
  Fixture f(
      "M: Choice\nCG: =1\nCCE: A ...\nCCE: B ...\n"
      "E: X\nCM: Choice #0-1\n"
      "E: Y\nCM: Choice #1-N\n"
      "E: Z\nCE: A ...\nCE: A ... #0-N\n"
      "E: A\nA: a\nV: string\nE: B\nA: a\nV: string\n");
  ASSERT_TRUE(f.ok);
  // X and Y use the same =1 group; #0-1 turns it into kind 3 and #1-N into kind 2. A child name
  // keeps only entries of that name, while * keeps both A and B. Z has no group, so its kind is 0,
  // and its two references to A stay two entries.
  struct Case {
    const char* element;
    const char* child;
    unsigned int entries;
    unsigned int kind;
  } cases[] = {{"X", "*", 2, 3}, {"Y", "A", 1, 2}, {"Z", "A", 2, 0}, {"Z", "*", 2, 0}};
  for (const Case& c : cases) {
    XSpecsItemList out;
    DLList<XSpecsBase> uses;
    // The list only borrows the objects the expansion adds; with destruction off, it does not
    // delete them when it goes away.
    uses.SetDestroyObjects(false);
    EXPECT_EQ(f.element(c.element)->PopulateMacroChildItemList(c.child, out, uses), c.entries) << c.element;
    ASSERT_EQ(out.m_entries.size(), c.entries);
    EXPECT_EQ(out.m_entries[0]->group_kind, c.kind) << c.element;
    uses.ClearNoDestroy();
  }
}

TEST(XSpecsExpansion, AMacroThatUsesItselfExpandsOnce) {
  Fixture f("M: Loop\nCE: A ...\nCM: Loop\nE: X\nCM: Loop\nE: A\nA: a\nV: string\n");
  XSpecsItemList out;
  DLList<XSpecsBase> uses;
  uses.SetDestroyObjects(false);
  // The 1 is A; the use of Loop inside Loop adds no further entry.
  EXPECT_EQ(f.element("X")->PopulateMacroChildItemList("*", out, uses), 1u);
  uses.ClearNoDestroy();
}

TEST(XSpecsEngineChecks, ConsistencyMessages) {
  struct Case {
    const char* text;
    const char* message;  // "" for none
  } cases[] = {
      {"E: X\n", "Element (0)/X(1) has no children or attributes"},
      {"E: X\nCE: Y $t\nA: a\nV: string\n", "has both dots (or name tag) and attributes/values"},
      {"E: X\nCG: =1\n", "Group X(1)/(2) has no children"},
      {"E: X\nCM: Missing\n", "Macro Missing(2) referred to in item X(1) not found in catalog"},
      {"E: X\nCE: Y ...\n", "Y() referred to in item X(1) not found in catalog"},
      {"E: X\nCE: Y ... ORA 20\nE: Y ORA 20-31\nA: a\nV: string\n",
       "Properties of child Y() in X(1) are not a subset of any catalog definition"},
      {"E: X\nCE: Y ... ORA 20-31\nE: Y ORA 20-31\nA: a\nV: string\n", ""},
      {"E: X\nCE: Y ... grey\n", ""},
      {"E: X\nCE: Y ... ORA 5-500\nE: Y ORA\nA: a\nV: string\n", ""},
  };
  for (const Case& c : cases) {
    Fixture f(c.text);
    if (*c.message == 0) {
      EXPECT_TRUE(f.e.Messages().empty()) << c.text << " -> " << f.e.Messages()[0];
    } else {
      ASSERT_FALSE(f.e.Messages().empty()) << c.text;
      EXPECT_NE(f.e.Messages()[0].find(c.message), std::string::npos) << f.e.Messages()[0];
    }
  }
}

TEST(XSpecsEngineLookups, ByNameTagAndActivity) {
  Fixture f(
      "E: LITERAL ORA\nA: a\nV: string\n"
      "E: LITERAL $boolean(type) TSQL\nA: type\nV: \"boolean\"\n"
      "M: Mac ORA\nCE: LITERAL ...\n");
  EXPECT_EQ(f.e.FindAnyCatalogItem("LITERAL", "boolean")->m_line, 4u);
  EXPECT_EQ(f.e.FindAnyCatalogItem("LITERAL", "")->m_line, 1u);
  // The lookup of active items goes by these two fields: for language 10 it no longer gives the
  // TSQL definition, which FindAnyCatalogItem still finds.
  f.e.m_language = 10;
  f.e.m_version = 32;
  EXPECT_EQ(f.e.FindActiveCatalogItem("LITERAL", "boolean"), nullptr);
  EXPECT_NE(f.e.FindAnyCatalogItem("LITERAL", "boolean"), nullptr);
  EXPECT_FALSE(f.e.ExistsMacroName("LITERAL"));
  EXPECT_TRUE(f.e.ExistsMacroName("Mac"));
}

TEST(XSpecsEngineUsage, UnusedListsActiveDefinitionsAndSkipsTopStructures) {
  Fixture f(
      "E: PARSEINFO\nA: version\nV: positive\n"
      "E: X ORA\nA: a\nV: \"1\"\nCE: TOKEN ...\n");
  String unused = f.e.GetDefinitionUsage(false, 10, 32);
  String used = f.e.GetDefinitionUsage(true, 10, 32);
  // Nothing is marked as used yet, so this list is its header alone.
  EXPECT_EQ(std::string(used.data()), "USED SPECS   ORA 32    (+ is used, - is unused)\n");
  EXPECT_NE(unused.Find("32- /X (4)"), -1) << unused.data();
  EXPECT_NE(unused.Find("32- /X/a (5)"), -1);
  EXPECT_NE(unused.Find("32- /X/a/\"1\" (6)"), -1);
  EXPECT_EQ(unused.Find("PARSEINFO"), -1);
  EXPECT_EQ(unused.Find("TOKEN"), -1);
  XSpecsPropertySet::ResetUsedPairs();
  f.element("X")->m_props->SetUsed_1(10, 32);
  used = f.e.GetDefinitionUsage(true, 10, 32);
  EXPECT_NE(used.Find("32+ /X (4)"), -1) << used.data();
  // The pair list is static and outlasts this fixture, so it is emptied for the tests that follow.
  XSpecsPropertySet::ResetUsedPairs();
}

}  // namespace
}  // namespace ZK7NS
