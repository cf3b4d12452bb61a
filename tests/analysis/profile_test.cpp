// The code-profile catalogue (lookups by code and name, the walk, version
// texts, listings, structure documents) and code profiles (tallies, sums,
// summaries and profile documents).
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "analysis/profcat.h"
#include "analysis/profile.h"
#include "rusk/rk_xml.h"

using namespace ZK7NS;

namespace {

// Checks the catalogue of profile items and the profiles that count against its codes. The tests
// reach the catalogue through one shared instance, which also holds the position of the code walk,
// so a walk has to start with GetFirstCode. Profiles are separate objects with two kinds of
// content, tallies raised by code and individual records with positions, and the tests show how
// both are merged and written out. Summaries and documents come in a full form and a CHC form that
// leaves some items out.
CProfCat& cat() { return CProfCat::Instance(); }

// Each lookup accepts only names whose code lies in its own range and gives -1 otherwise.
// No_Data_Found has code 8075, which counts as an exception and as an SQL built-in but not as a
// function or package. "Declarations" is the title of item 1001, yet no built-in, so every lookup
// rejects it, as it does the empty name.
TEST(ProfCat, NameLookupsByRange) {
  struct Case {
    const char* name;
    int any, function, package, sql, exception;
  } cases[] = {
      {"dbms_output", 10027, -1, 10027, 10027, -1},
      {"ABORT_QUERY", 11000, -1, -1, -1, -1},
      {"No_Data_Found", 8075, -1, -1, 8075, 8075},
      {"FALSE", 9034, 9034, -1, 9034, -1},
      {"VAR_SAMP", 9180, 9180, -1, 9180, -1},
      {"Declarations", -1, -1, -1, -1, -1},
      {"", -1, -1, -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cat().FindAnyBuiltInCode(c.name), c.any);
    EXPECT_EQ(cat().FindAnyBuiltInFunction(c.name), c.function);
    EXPECT_EQ(cat().FindAnyBuiltInPackage(c.name), c.package);
    EXPECT_EQ(cat().FindSqlBuiltInCode(c.name), c.sql);
    EXPECT_EQ(cat().FindExceptionCode(c.name), c.exception);
  }
  // Names are compared on their first 255 bytes.
  std::string longname = "DBMS_OUTPUT" + std::string(250, 'x');
  // The long name has 11 + 250 = 261 characters. The other shares its first 255 and differs only
  // after them, so both must give the same result.
  std::string other = longname.substr(0, 255) + "different tail";
  EXPECT_EQ(cat().FindAnyBuiltInCode(longname.c_str()), cat().FindAnyBuiltInCode(other.c_str()));
}

TEST(ProfCat, ItemsAndCategoriesByCode) {
  // VAR_SAMP is also found under 9180 above, so a code does not stand for one name only: going
  // from name to code and back to a title can end at another name.
  EXPECT_STREQ(cat().GetTitle(9180), "REGR_SXX");
  // A code that is not in the table gives a null title, not an empty text.
  EXPECT_EQ(cat().GetTitle(1003), nullptr);
  EXPECT_EQ(cat().GetType(4005), 0x12);
  EXPECT_STREQ(cat().GetHeader(9328), "WNXMLCONCATDS");
  EXPECT_STREQ(cat().GetTitle(4004), "Implicit (SELECT INTO ) queries");
  EXPECT_STREQ(cat().GetTitle(5005), "Cursor OPEN FOR USING (cursor variable");
  EXPECT_EQ(cat().GetVersion(9059), 805700);
  EXPECT_EQ(cat().GetVersion(10364), 1120);
  // Categories are numbered from 1 to 17, so 18 is the first number past the end and has no index.
  EXPECT_EQ(cat().CategoryIndex(18), -1);
  EXPECT_EQ(cat().GetCatType(9), 0x22);
  EXPECT_STREQ(cat().GetCatHeader(6), "Loops");
  EXPECT_EQ(cat().GetCatIconX(17), 7);
  EXPECT_EQ(cat().GetItemCount(), 1035);
  EXPECT_EQ(cat().GetCategoryCount(), 17);
}

// The first code plus 1034 further ones make the 1035 items of the table. Past the last one the
// walk keeps answering -1 however often it is asked, until GetFirstCode starts it again.
TEST(ProfCat, WalkCoversTheTableAndLookupsLeaveItAlone) {
  EXPECT_EQ(cat().GetFirstCode(), 1001);
  int last = 0;
  for (int i = 0; i < 1034; ++i) {
    last = cat().GetNextCode();
    // A lookup by code in the middle of the walk must not move the walk's position, or the last
    // code reached would no longer be 17003.
    if (i == 10) EXPECT_NE(cat().GetTitle(9000), nullptr);  // a lookup inside the walk
  }
  EXPECT_EQ(last, 17003);
  EXPECT_EQ(cat().GetNextCode(), -1);
  EXPECT_EQ(cat().GetNextCode(), -1);
  EXPECT_EQ(cat().GetFirstCode(), 1001);
}

// A value such as 805700 holds two versions: the last three digits, 700, give 7.0, and the 805
// before them gives the release of deprecation, 8.0.5. 1120 is a single version even though it has
// four digits. A closing zero is dropped from 730, giving 7.3, but kept in 1120, giving 11.2.0.
TEST(ProfCat, VersionTexts) {
  struct Case {
    int version;
    const char* text;
  } cases[] = {{805700, "7.0 (deprecated in 8.0.5)"}, {1120, "11.2.0"}, {0, "0.0"}, {730, "7.3"}, {815, "8.1.5"}};
  for (const Case& c : cases) EXPECT_STREQ(CProfCat::FormattedVersion(c.version).data(), c.text) << c.version;
  EXPECT_EQ(CProfCat::TresholdDependency(22), 720);
  EXPECT_EQ(CProfCat::TresholdDependency(42), 901);
}

TEST(ProfCat, ListingsAndStructureDocuments) {
  std::string profiles = cat().ListProfiles().data();
  // rfind with position 0 can match only at the very start, so this checks that the listing begins
  // with the text.
  EXPECT_EQ(profiles.rfind("Profiler Structure (1035 items)\n\nCategory 1 : Module Analysis\n  01001 [TOTAL]  Declarations\n", 0),
            0u);
  EXPECT_NE(profiles.find("\nCategory 9 : Built-Ins Utilized\n"), std::string::npos);
  EXPECT_NE(profiles.find("  09174 [SUM]  ASC                             6.0  OK?\n"), std::string::npos);
  std::string byname = cat().ListBuiltinsByName().data();
  EXPECT_EQ(byname.rfind("List of Builtins by Name (920 items)\n\nCategory 8 : Exception Handling Analysis\n"
                         "  08009   ACCESS_INTO_NULL                6.0  \n",
                         0),
            0u);
  std::string byversion = cat().ListBuiltinsByVersion().data();
  EXPECT_NE(byversion.find("List of Builtins by Version (920 items)"), std::string::npos);
  // In the listing by version, ABORT_QUERY must come before WRITE_SOUND_FILE.
  EXPECT_LT(byversion.find("11000   ABORT_QUERY\n"), byversion.find("11305   WRITE_SOUND_FILE\n"));

  ZK7NSRK::CXmlDoc full, chc;
  cat().OutputStructureXML(full);
  cat().Output_CHC_StructureXML(chc);
  std::string f = full.GetText().data(), c = chc.GetText().data();
  EXPECT_NE(f.find("<ITEMS count=\"1035\">"), std::string::npos) << f.substr(0, 400);
  EXPECT_NE(f.find("code=\"9000\""), std::string::npos);
  // The CHC document states the full count of 1035 although it leaves items out, so the count is
  // that of the table and not of the entries written.
  EXPECT_NE(c.find("<ITEMS count=\"1035\">"), std::string::npos);
  EXPECT_NE(c.find("code=\"17\""), std::string::npos);  // all categories listed
  // Items left out of the CHC structure. Their categories are still listed, as the check for code
  // 17 shows.
  for (const char* absent : {"code=\"7001\"", "code=\"7006\"", "code=\"8009\"", "code=\"9000\"", "code=\"12001\""})
    EXPECT_EQ(c.find(absent), std::string::npos) << absent;
  EXPECT_NE(f.find("    </CATEGORY>\n  </ITEMS>\n</PROFILE_STRUCTURE>"), std::string::npos);
  // 8006 closes its category directly before the end of the item list, so nothing from a later
  // category follows it as an item.
  EXPECT_NE(c.find("<ITEM code=\"8006\" type=\"SUM\" title=\"RAISE\" heading=\"RAISE\" />\n    </CATEGORY>\n  </ITEMS>"),
            std::string::npos);
}

TEST(ProfCat, FirstUseFromManyThreadsIsSafe) {
  std::vector<std::thread> threads;
  // Sized before the threads start, so the vector never moves its elements. Each thread writes
  // only its own element, and the values are read after all joins, so the results need no lock.
  std::vector<int> found(8, 0);
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([t, &found] { found[t] = CProfCat::Instance().FindAnyBuiltInCode("DBMS_OUTPUT"); });
  for (auto& th : threads) th.join();
  for (int v : found) EXPECT_EQ(v, 10027);
}

// The code decides how amounts combine. For 3, 1, 2 the item 6006 keeps the largest, 3, while 1001
// adds them up to 6. Code 1003 is not in the catalogue, so its increments are dropped and its
// tally stays 0.
TEST(Profiles, CountersSumOrKeepTheirMaximum) {
  struct Case {
    int code;
    int amounts[3];
    int tally;
  } cases[] = {{6006, {3, 1, 2}, 3}, {1001, {3, 1, 2}, 6}, {4001, {1, 1, 1}, 3}, {1003, {5, 5, 5}, 0}};
  for (const Case& c : cases) {
    CProfiles p;
    for (int a : c.amounts) p.IncrementCounter(c.code, a);
    EXPECT_EQ(p.GetTally(c.code), c.tally) << c.code;
  }
}

TEST(Profiles, SumsCopyRecordsAndKeepMaximaMaximal) {
  CProfiles a, b;
  a.IncrementCounter(4005, 4);
  b.IncrementCounter(4005, 7);
  a.IncrementCounter(4001, 2);
  b.IncrementCounter(4001, 3);
  CProfile* r = new CProfile;
  r->key = 1;
  r->code = 4001;
  r->count = 1;
  // The profile takes over the record, which the test does not delete. Adding a record leaves the
  // tally alone: 4001 gives 2 + 3 = 5 after the merge, not 6.
  b.AddRecord(r);
  a += b;
  // 4005 is a maximum item, so merging 4 and 7 gives 7, not 11.
  EXPECT_EQ(a.GetTally(4005), 7);
  EXPECT_EQ(a.GetTally(4001), 5);
  EXPECT_EQ(a.GetRecordCount(), 1u);
  b.Clear();  // a keeps its own copy
  ZK7NSRK::CXmlDoc xml;
  a.OutputXML(xml, true);
  EXPECT_NE(std::string(xml.GetText().data()).find("<LOC count=\"1\" />"), std::string::npos) << xml.GetText().data();
  // Adding a profile to itself must double the one record to two and the tally from 5 to 10. The
  // merge therefore has to stop at the records present when it began; one that followed its own
  // growing list would not end.
  a += a;
  EXPECT_EQ(a.GetRecordCount(), 2u);
  EXPECT_EQ(a.GetTally(4001), 10);
}

TEST(Profiles, Summaries) {
  CProfiles p;
  // An empty profile still gives the heading and the column rule, with no lines under them.
  EXPECT_STREQ(p.GetSummary(String()).data(), "Code Statistics Summary\n\nCount  Statistic\n-----  --------------\n");
  p.IncrementCounter(7001, 2);
  p.IncrementCounter(7002, 1);
  p.IncrementCounter(9000, 4);
  std::string full = p.GetSummary(String()).data();
  std::string chc = p.Get_CHC_Summary(String()).data();
  EXPECT_NE(full.find("\n   *** Procedure/Function Analysis\n    2  Maximum number of RETURN statements in a function\n"),
            std::string::npos)
      << full;
  EXPECT_NE(full.find("    4  ABS\n"), std::string::npos);
  // Of the three items counted, the CHC summary drops 7001 and 9000 and keeps 7002, although 7001
  // and 7002 are close neighbours. The choice is made per item.
  EXPECT_EQ(chc.find("Maximum number of RETURN"), std::string::npos);
  EXPECT_EQ(chc.find("ABS"), std::string::npos);
  EXPECT_NE(chc.find("    1  RETURN statements in all procedures\n"), std::string::npos) << chc;
}

TEST(Profiles, Documents) {
  CProfiles empty;
  ZK7NSRK::CXmlDoc e;
  empty.OutputXML(e, true);
  std::string et = e.GetText().data();
  // Categories without any content are not written, so an empty profile gives just the outer
  // element with its attributes.
  EXPECT_EQ(et.find("<CATEGORY"), std::string::npos);
  EXPECT_NE(et.find("<PROFILE version=\"2\" compatible=\"1\" parser="), std::string::npos) << et;

  CProfiles p;
  struct Rec {
    int key, code, count, line, col;
    int version;
  } recs[] = {{1, 4001, 1, 5, 3, 0},    {2, 4001, 2, -1, -1, 0}, {3, 1002, 7, 1, 1, 0},  {4, 1002, 3, 2, 1, 0},
              {5, 9000, 1, 4, 4, 1120}, {6, 7001, 3, 9, 9, 0},   {7, 9059, 1, 6, 1, 805700}};
  for (const Rec& r : recs) {
    CProfile* c = new CProfile;
    c->key = r.key;
    c->code = r.code;
    c->count = r.count;
    c->line = r.line;
    c->col = r.col;
    c->version = r.version;
    p.AddRecord(c);
  }
  ZK7NSRK::CXmlDoc xml, chc;
  p.OutputXML(xml, true);
  p.Output_CHC_XML(chc, true);
  std::string t = xml.GetText().data(), c = chc.GetText().data();
  EXPECT_NE(t.find("    </ITEM>\n  </CATEGORY>\n</PROFILE>"), std::string::npos) << t;
  EXPECT_NE(t.find("type=\"TOTAL\" title=\"Statements\" heading=\"Stmts\" total=\"10\""), std::string::npos) << t;
  size_t item = t.find("code=\"4001\"");
  ASSERT_NE(item, std::string::npos);
  std::string rest = t.substr(item);
  // The record without a position was added second but must be written first, and without line and
  // col attributes.
  EXPECT_LT(rest.find("<LOC count=\"2\" />"), rest.find("<LOC line=\"5\" col=\"3\" count=\"1\" />")) << rest;
  EXPECT_NE(rest.find("<TOTALS count=\"3\" />"), std::string::npos);
  EXPECT_NE(t.find("<LOC line=\"4\" col=\"4\" count=\"1\" />"), std::string::npos);  // no deprecation in 1120
  // The version 805700 carries a deprecation part, which appears as desupport 805. Plain 1120 has
  // none, so its entry above ends after the count.
  EXPECT_NE(t.find("<LOC line=\"6\" col=\"1\" count=\"1\" desupport=\"805\" />"), std::string::npos);
  EXPECT_NE(c.find("</CATEGORY>\n</CHC_PROPERTIES>"), std::string::npos) << c;
  EXPECT_NE(c.find("<CHC_PROPERTIES version=\"1\" compatible=\"1\""), std::string::npos) << c;
  EXPECT_EQ(c.find("code=\"7001\""), std::string::npos);
  EXPECT_EQ(c.find("code=\"9000\""), std::string::npos);
}

}  // namespace
