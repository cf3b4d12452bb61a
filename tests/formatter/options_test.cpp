// Formatter options, their migration and the template constants derived
// from them; terminators and unformatted output of chunks.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/app.h"
#include "formatter/tbf.h"
#include "formatter/tbf_v4options.h"
#include "model/chunk.h"

namespace {

using ZK7NS::COptions;
using ZK7NS::OptionTags;
using ZK7NS::String;
using ZK7NS::TplConstants;

// The string is built from pointer and length, so it doesn't depend on a terminating null, and
// gtest can compare and print it as text.
std::string s(const String& v) { return std::string(v.data(), v.length()); }

// Names match in any mix of cases, and two are special: false can't be inserted with or without a
// value, while true can't be removed but does take a new value.
TEST(TemplateConstants, NamesIgnoreCaseAndFalseIsNeverDefined) {
  TplConstants t;
  // A new set isn't empty: _release and true are there before anything is inserted.
  EXPECT_EQ(s(t.Dump()), "\n\nOptionTags:\n_release = 1\ntrue = 1\n");
  // Clearing the flag first makes the check below meaningful: if either insertion of false touched
  // the set, the flag would be up again.
  t.SetModified(false);
  t.InsertOrReplace("FaLsE");
  t.InsertOrReplace("false", 3);
  EXPECT_FALSE(t.IsModified());
  t.InsertOrReplace("MixedName", String("abc"));
  // The second spelling finds the entry of the first one and replaces its value. The entry keeps
  // the spelling it was created with, which is why the dump further down shows MixedName.
  t.InsertOrReplace("mixedNAME", String("xyz"));
  EXPECT_EQ(s(t.GetV4Value("MIXEDNAME")), "xyz");
  t.Remove("mixedname");
  EXPECT_FALSE(t.IsV4Defined("MixedName"));
  t.Remove("TRUE");
  EXPECT_TRUE(t.IsV4Defined("true"));
  t.InsertOrReplace("true", String("0"));
  // A removed name stays in the dump with an empty value, although IsV4Defined already reports it
  // as undefined. Code that reads the dump can't take a listed name as a defined one.
  EXPECT_EQ(s(t.Dump()), "\n\nOptionTags:\nMixedName = \n_release = 1\ntrue = 0\n");
  // Only the first 255 bytes of a name count.
  std::string longname(300, 'a');
  t.InsertOrReplace(longname.c_str());
  EXPECT_TRUE(t.IsV4Defined(std::string(255, 'A').c_str()));
}

// Operands are summed from left to right, each with the sign before it, so 5-3-1 gives 1. Two
// operands without an operator are added, as in 2 3, and the star counts as no operator either, so
// 7*3 gives 10. A name takes its value from the formatter's constants and counts as 0 when it
// isn't there, so nothing+1 gives 1. A number too large for an int stops at INT_MAX.
TEST(TemplateConstants, MinMaxOperandsAddNumbersAndConstants) {
  ZK7NS::Formatter f;
  // The cases width+2 and -width need this constant; without it they would evaluate like an
  // unknown name.
  f.GetTplConstants()->InsertOrReplace("width", 30);
  const struct {
    const char* text;
    int value;
  } cases[] = {{"", 0},          {"+5", 5},       {" + 5 ", 5},       {"-5", -5},         {"5-3-1", 1},
               {"2 3", 5},       {"width+2", 32}, {"-width", -30},    {"nothing+1", 1},   {"99999999999", INT_MAX},
               {"7*3", 10}};
  for (const auto& c : cases) EXPECT_EQ(ZK7NS::evaluate_minmax(c.text, &f), c.value) << c.text;
}

// These values are the starting point of other tests here: a key that is absent from the options
// text must leave its field at the default.
TEST(OptionsRecord, DefaultsOfANewOptionsObject) {
  OptionTags o;
  EXPECT_EQ(o.m_version, 145);
  // A new object counts as changed before anything is read, so a test that wants to see whether
  // reading raises the flag has to clear it first.
  EXPECT_TRUE(o.m_changed);
  const COptions& r = o.m_options;
  EXPECT_EQ(r.RightMargin, 78);
  EXPECT_EQ(r.IndentSize, 3);
  EXPECT_EQ(r.DependencyThreshold, 920);
  EXPECT_EQ(r.ParamDeclFixedTypeOffset, 39);
  EXPECT_STREQ(r.DefaultArrangement, "SO");
  EXPECT_EQ(r.DefaultArrangeOnCol, 3);
  EXPECT_STREQ(r.CreateTableArrangement, "S");
  EXPECT_EQ(r.CreateTableListParens, 5);
  EXPECT_EQ(r.CreateTableOverflowListParens, 3);
  EXPECT_STREQ(r.ParamDeclArrangement, "D");
  // The long texts are checked by length, so a deliberate edit to one of these defaults needs its
  // number here adjusted.
  EXPECT_EQ(strlen(r.IndentAfterProcs), 325u);
  EXPECT_EQ(strlen(r.UnindentBeforeProcs), 345u);
  EXPECT_EQ(strlen(r.VariablePatternList), 512u);
  unsigned int count = 0;
  // The number of table entries comes back through the pointer. Adding or dropping an option field
  // changes it.
  ZK7NS::OptionFieldTable(&count);
  EXPECT_EQ(count, 198u);
}

// Each case builds a default record, changes it to look like one loaded from an older file,
// migrates it from the given version and checks the outcome. A record that already has version 145
// must come through unchanged.
TEST(OptionsRecord, MigrationFromOlderVersions) {
  struct Case {
    int version;
    std::function<void(COptions&)> setup;
    std::function<void(const COptions&)> check;
  };
  const std::vector<Case> cases = {
      {145, [](COptions& o) { o.ListParens = 3; }, [](const COptions& o) { EXPECT_EQ(o.ListParens, 3); }},
      {0, [](COptions&) {},
       [](const COptions& o) {
         // From version 0 the parenthesis styles are derived from the two bracket flags: left at
         // their defaults they give DefaultListParens 1, while open 0 with close 1 gives 3 in the
         // next case.
         EXPECT_EQ(o.ListParens, 6);
         EXPECT_EQ(o.DefaultListParens, 1);
         EXPECT_EQ(o.DefaultOverflowListParens, 0);
         EXPECT_EQ(o.OverflowListParens, 4);
         EXPECT_EQ(o.DmlKeywordsLeftAligned, 1);
         EXPECT_EQ(o.DmlRhsAlignment, 1);
         EXPECT_EQ(o.InsertTabs, 0);
         for (const char* a : {o.DefaultArrangement, o.ParamDeclArrangement, o.PassedParamArrangement,
                               o.SelectListArrangement, o.TableRefArrangement, o.OrderByArrangement,
                               o.GroupByArrangement, o.ValuesArrangement})
           EXPECT_STREQ(a, "SO");
         EXPECT_EQ(o.SelectListArrangeOnCol, 99);
       }},
      {0, [](COptions& o) { o.BracketsOpenOnSameLine = 0, o.BracketsCloseOnSameLine = 1; },
       [](const COptions& o) { EXPECT_EQ(o.DefaultListParens, 3); }},
      {0, [](COptions& o) { o.SelectMidMargin = 12; },
       [](const COptions& o) {
         // A middle margin set under the old field moves to DmlMiddleMargin, and the right side
         // alignment then becomes 0 instead of the 1 that an untouched version 0 record gets.
         EXPECT_EQ(o.DmlMiddleMargin, 12);
         EXPECT_EQ(o.DmlRhsAlignment, 0);
       }},
      {100, [](COptions& o) { o.ListParens = 3, o.OverflowListParens = 2; },
       [](const COptions& o) {
         // From version 100 the old values move to the Default fields one higher, 3 to 4 and 2 to
         // 3. The old fields are then overwritten with 6 and 4, so they must be read before they
         // are reset.
         EXPECT_EQ(o.DefaultListParens, 4);
         EXPECT_EQ(o.DefaultOverflowListParens, 3);
         EXPECT_EQ(o.ListParens, 6);
         EXPECT_EQ(o.OverflowListParens, 4);
       }},
      {141, [](COptions& o) { o.DmlRhsAlignment = 2, o.DmlKeywordsLeftAligned = 0; },
       [](const COptions& o) {
         // At version 141 the alignment already has its present meaning and is kept, but the
         // keyword setting is still converted, here from 0 to 1.
         EXPECT_EQ(o.DmlRhsAlignment, 2);
         EXPECT_EQ(o.DmlKeywordsLeftAligned, 1);
       }},
      {130, [](COptions&) {}, [](const COptions& o) { EXPECT_EQ(o.DmlRhsAlignment, 0); }},
  };
  for (const Case& c : cases) {
    COptions o;
    o.Init();
    // The setup has to come after Init, which would otherwise overwrite the old values with
    // defaults.
    c.setup(o);
    o.UpdateToCurrentVersion(c.version);
    c.check(o);
  }
}

// Migration overwrites its own input, so it must run once per loaded text. The first derivation
// turns ListParens 3 into DefaultListParens 4, which yields the constant ending in option_5. A
// second migration would start from the ListParens of 6 left by the first and lose that result.
TEST(OptionsRecord, ASecondDerivationDoesNotMigrateAgain) {
  OptionTags o;
  TplConstants t;
  ASSERT_TRUE(o.ReadIniText(true, "[Zk7FormatterOptions]\nVersion=100\nListParens=3\nOverflowListParens=2\n"));
  o.UpdateConstants(&t);
  EXPECT_TRUE(t.IsV4Defined("V5_default_list_parens_option_5"));
  // The flag is raised by hand so that the second call again sees changed options.
  o.m_changed = true;
  o.UpdateConstants(&t);
  EXPECT_TRUE(t.IsV4Defined("V5_default_list_parens_option_5"));
  EXPECT_EQ(o.m_options.DefaultListParens, 4);
}

// The section is chosen by its version. A Zk7FormatterOptions section with a Version key wins over
// DvnOptionsOracle; without that key it loses to DvnOptionsOracle if both are there, and counts as
// version 145 if it stands alone. DvnOptionsOracle gives version 0. Values of the section not
// chosen are ignored, not merged.
TEST(OptionsIni, KeysSectionsAndVersions) {
  struct Case {
    const char* ini;
    bool ok;
    int version;
    const char* section;
    std::function<void(const COptions&)> check;
  };
  const std::vector<Case> cases = {
      {"[Zk7FormatterOptions]\nVersion=145\nRightMargin=100\n", true, 145, "Zk7FormatterOptions",
       [](const COptions& o) {
         EXPECT_EQ(o.RightMargin, 100);
         EXPECT_EQ(o.IndentSize, 3);
       }},
      {"[DvnOptionsOracle]\nIndentSize=4\n", true, 0, "DvnOptionsOracle",
       [](const COptions& o) { EXPECT_EQ(o.IndentSize, 4); }},
      {"[Zk7FormatterOptions]\nRightMargin=100\n[DvnOptionsOracle]\nIndentSize=4\n", true, 0, "DvnOptionsOracle",
       [](const COptions& o) {
         // The 100 from the losing section must not leak in, so the margin is still the default
         // 78.
         EXPECT_EQ(o.RightMargin, 78);
         EXPECT_EQ(o.IndentSize, 4);
       }},
      {"[Zk7FormatterOptions]\nRightMargin=100\n", true, 145, "Zk7FormatterOptions",
       [](const COptions& o) { EXPECT_EQ(o.RightMargin, 100); }},
      {"[Zk7FormatterOptions]\nVersion=120\nIndentSize=5\n[DvnOptionsOracle]\nDependencyThreshold=1\nIndentSize=6\n", true,
       120, "Zk7FormatterOptions",
       [](const COptions& o) {
         EXPECT_EQ(o.IndentSize, 5);
         EXPECT_EQ(o.DependencyThreshold, 920);
       }},
      {"[Zk7FormatterOptions]\nVersion=145\nIndentSize=5 ; five\nRightMargin=abc\nOutputTabs=\nInputTabs=\"7;x\"\n"
       "TaglineText=a;b\n",
       true, 145, "Zk7FormatterOptions",
       [](const COptions& o) {
         // A number ends at the first character that doesn't belong to it, so a trailing comment
         // does no harm and a quoted 7;x reads as 7. Text without digits gives 0, but an empty
         // value leaves the field as it was.
         EXPECT_EQ(o.IndentSize, 5);
         EXPECT_EQ(o.RightMargin, 0);
         EXPECT_EQ(o.OutputTabs, 3);
         EXPECT_EQ(o.InputTabs, 7);
       }},
      {"[Zk7FormatterOptions]\nVersion=145\nRightMargin=99999999999999\nIndentSize=-99999999999\n", true, 145,
       "Zk7FormatterOptions",
       [](const COptions& o) {
         // Numbers outside the int range stop at the nearest limit instead of wrapping round.
         EXPECT_EQ(o.RightMargin, INT_MAX);
         EXPECT_EQ(o.IndentSize, INT_MIN);
       }},
      {"[Elsewhere]\nRightMargin=1\n", false, 145, "", [](const COptions& o) { EXPECT_EQ(o.RightMargin, 78); }},
  };
  for (const Case& c : cases) {
    OptionTags o;
    // With the flag lowered, its state after the call must equal the return value: a text without
    // a known section returns false and leaves the object unmarked.
    o.m_changed = false;
    EXPECT_EQ(o.ReadIniText(true, c.ini), c.ok) << c.ini;
    EXPECT_EQ(o.m_changed, c.ok) << c.ini;
    EXPECT_EQ(o.m_version, c.version) << c.ini;
    EXPECT_EQ(s(o.m_section), c.section) << c.ini;
    c.check(o.m_options);
  }
}

// Texts too long for their field are cut, not refused: 7 of the 11 characters of the arrangement
// code remain, and 2047 of the 5000 in the tagline.
TEST(OptionsIni, TextFieldsAreBoundedAndFilesReadOnlyWhenRegular) {
  OptionTags o;
  std::string ini = "[Zk7FormatterOptions]\nVersion=145\nDefaultArrangement=TOOLONGCODE\nTaglineText=" +
                    std::string(5000, 'x') + "\n";
  ASSERT_TRUE(o.ReadIniText(true, ini.c_str()));
  EXPECT_STREQ(o.m_options.DefaultArrangement, "TOOLONG");
  EXPECT_EQ(strlen(o.m_options.TaglineText), 2047u);
  // A directory exists and may even be opened on some platforms, so the file type has to be
  // checked as well.
  EXPECT_FALSE(o.ReadIni(true, "/"));
  EXPECT_FALSE(o.ReadIni(true, "/nonexistent/options.ini"));
  // The implicit file of the current directory is not read.
  EXPECT_FALSE(o.ReadIni(true, ""));
  EXPECT_FALSE(o.ReadIni(true, nullptr));
}

// Values in elements follow the same rules as in ini text: 90;x reads as 90, and an empty element
// keeps the default 3.
TEST(OptionsXml, ElementsFillTheirFields) {
  OptionTags o;
  o.ReadXml(true, "<O><RightMargin>90;x</RightMargin><IndentSize></IndentSize>"
                  "<DefaultArrangement>T</DefaultArrangement></O>");
  EXPECT_EQ(o.m_options.RightMargin, 90);
  EXPECT_EQ(o.m_options.IndentSize, 3);
  EXPECT_STREQ(o.m_options.DefaultArrangement, "T");
}

// One derived constant set per options text; every listed line must be in
// the dump, every absent name nowhere in it.
TEST(OptionsToConstants, FamiliesOfConstants) {
  struct Case {
    const char* ini;
    bool test_mode;
    std::vector<const char*> present;
    std::vector<const char*> absent;
  };
  // Several option values are adjusted on the way to a constant. List styles are numbered one
  // higher, so 3 becomes option_4, and a middle margin of 7 becomes column 6. Column counts are
  // limited: 15 gives 10 and 0 gives 2. A ParamDeclListParens of 6 takes over the default style. A
  // value outside its known range, such as KeywordCase 7, yields no constant, and a DBG_ entry
  // naming it appears in test mode alone.
  const std::vector<Case> cases = {
      {"", false,
       {"V5 = 1", "V5_INITIAL_OPTIONS_VERSION = 145", "V5_default_stacked_on_overflow = 1", "V5_default_cols = 3",
        "V5_default_list_parens_option_1 = 1", "V5_default_overflow_list_parens_option_4 = 1",
        "V5_assign_stacked_on_overflow = 1", "V5_paramdecl_stacked_on_overflow = 1", "V5_paramdecl_cols = 3",
        "V5_paramdecl_list_parens_option_1 = 1", "V5_create_table_stacked = 1", "V5_create_table_cols = 1",
        "V5_create_table_list_parens_option_6 = 1", "V45_right_margin = 78", "V45_indent_size = 3",
        "V45_keywords_uppercase = 1", "V45_variables_nochange = 1", "V45_paramdecl_align_dynamic = 1",
        "V45_paramdecl_align_dyn_min_space = 3", "V45_assign_align_expr_offset = 0", "V45_paren_space_before = 1",
        "V45_andor_stack_on_overflow = 1", "V45_andor_operators_left_conditions_aligned = 1",
        "V5_DML_keywords_right = 1", "V5_DML_hanging_indent = 0", "V45_DML_align_dynamically = 1",
        "V45_DML_extra_space = 1", "V45_limit_blank_lines = 1", "V45_consecutive_blank_line_limit = 3",
        "V5_qname_fold = 0", "V5_todo_cols = 1", "V5_between_allow_flat = 1"},
       {"V45_stack_nested_joins_vertically", "V45_comma_", "V5_create_table_overflow", "DBG_"}},
      {"DefaultArrangement=TC\nDefaultArrangeOnCol=15\n", false, {"V5_default_adjusted_table = 1", "V5_default_cols = 10"}, {}},
      {"DefaultArrangement=T\nDefaultArrangeOnCol=0\n", false, {"V5_default_table = 1", "V5_default_cols = 2"}, {}},
      {"DefaultArrangement=TAC\n", false,
       {"V5_default_adjusted_aligned_table = 1", "V5_paramdecl_adjusted_table = 1"}, {"V5_paramdecl_adjusted_aligned"}},
      {"ParamDeclArrangement=TAC\n", false, {"V5_paramdecl_adjusted_aligned_table = 1"}, {}},
      {"ParamDeclArrangement=X\n", true,
       {"undefined_arrangement = 1", "V5_paramdecl_cols = 3", "DBG_V5_paramdecl_ARRANGEMENT_UNKNOWN = X"}, {}},
      {"ParamDeclListParens=3\n", false, {"V5_paramdecl_list_parens_option_4 = 1"}, {"V5_paramdecl_overflow"}},
      {"ParamDeclListParens=6\nDefaultListParens=2\n", false,
       {"V5_paramdecl_list_parens_option_3 = 1", "V5_paramdecl_overflow_list_parens_option_4 = 1"}, {}},
      {"AndOrOperatorPos=4\n", false, {"V45_andor_operators_right = 1"}, {}},
      {"DmlKeywordsLeftAligned=3\nDmlMiddleMargin=7\n", false,
       {"V5_DML_keywords_on_own_line = 1", "V5_DML_keywords_align_at_fixed_column = 6",
        "V45_merge_keywords_align_at_fixed_column = 6", "V45_DML_extra_space = 1"},
       {"V45_DML_align_dynamically"}},
      {"ParamDeclArrangement=W\nParamDeclAlignment=2\n", false,
       {"V45_paramdecl_align_dyn_min_space = 0", "V45_paramdecl_align_dynamic = 1"}, {}},
      {"KeywordCase=7\n", false, {}, {"V45_keywords_", "DBG_ZK7_KEYWOARD"}},
      {"KeywordCase=7\nCommaStyle=9\n", true,
       {"DBG_ZK7_KEYWOARD_CASE_UNKNOWN = 7", "DBG_ZK7_COMMA_UNKNOWN = 9"}, {"V45_keywords_"}},
      {"GroupingSetsListParens=1\nGroupingSetsOverflowListParens=7\n", true,
       {"DBG_ZK7_grouping_setsOVERFLOW_LIST_PARENS_UNKNOWN = 7"}, {}},
      {"LF_LimitLinefeeds=0\n", false, {"V45_consecutive_blank_line_limit = 0"}, {"V45_limit_blank_lines"}},
      {"RightMargin=-2147483648\nDmlRhsAlignment=0\nDmlMiddleMargin=-2147483648\n", false,
       {"V45_right_margin = 10", "V45_select_keywords_align_at_fixed_column = -2147483648"}, {}},
  };
  // Test mode cannot be left again: its cases come last.
  std::vector<const Case*> order;
  for (const Case& c : cases)
    if (!c.test_mode) order.push_back(&c);
  for (const Case& c : cases)
    if (c.test_mode) order.push_back(&c);
  for (const Case* cp : order) {
    const Case& c = *cp;
    if (c.test_mode) ZK7NS::CApp::SetInTestMode(1);
    OptionTags o;
    // Version 145 is put in front of every case so that no migration alters the values under test.
    std::string ini = std::string("[Zk7FormatterOptions]\nVersion=145\n") + c.ini;
    ASSERT_TRUE(o.ReadIniText(true, ini.c_str()));
    TplConstants t;
    o.UpdateConstants(&t);
    std::string dump = s(t.Dump());
    // The newlines on both sides force a match of the whole line, so an expected value of 1 isn't
    // satisfied by 10. Absent names are searched without them, so a prefix such as DBG_ rules out
    // a whole family.
    for (const char* p : c.present) EXPECT_NE(dump.find(std::string("\n") + p + "\n"), std::string::npos) << c.ini << p;
    for (const char* a : c.absent) EXPECT_EQ(dump.find(a), std::string::npos) << c.ini << a;
  }
}

// An empty terminator, a single semicolon and the line breaks themselves need no newline after
// them. Other terminators do, including two semicolons, and go counts in either case.
TEST(ChunkTerminators, FormattedTerminatorAndTrailingNewline) {
  const struct {
    const char* terminator;
    bool needs_newline;
  } cases[] = {{"", false}, {";", false}, {"go", true}, {"GO", true}, {"/", true}, {"$$", true}, {";;", true},
               {"\n", false}, {"\r", false}, {"\r\n", false}};
  for (const auto& c : cases)
    EXPECT_EQ(ZK7NS::Chunk::TerminatorNeedsTrailingNewline(c.terminator), c.needs_newline) << c.terminator;
}

}  // namespace
