// The core's and the document model's self-test groups, the combined self
// test through the entry point, and the one-time tables built by the first
// accepted call.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "core/api_table.h"
#include "core/handlecheck.h"
#include "core/main.h"
#include "dialects/oracle/ora_parser.h"
#include "dialects/oracle/ora_separator_parser.h"
#include "dialects/oracle/ora_sqlplus_parser.h"
#include "model/categories.h"
#include "model/parser_factory.h"
#include "model/shell_selftest.h"
#include "parser/reserved_words.h"
#include "rusk/rk_selftest.h"

namespace ZK7NS {
namespace {

// The verdict goes out through passed, which must not be null, and the text comes back as a copy
// that outlives the local report, so one run serves both checks.
std::string run(ZK7NSRK::InternalTest& group, bool* passed) {
  ZK7NSRK::String report;
  *passed = group.Test(report);
  return report.data();
}

// Comparing the whole report, not a part of it, also proves that a passing run writes nothing
// between the title and the end banner.
TEST(RuntimeCheckerSelfTest, TheFunctionTableHasNoDuplicateNumber) {
  TestRuntimeChecker group;
  bool passed = false;
  std::string report = run(group, &passed);
  EXPECT_TRUE(passed);
  EXPECT_EQ(report,
            "===== Begin RUNTIME_CHECKER test =====\n\n************** Runtime Checker Table Uniqueness "
            "**************\n\n===== End RUNTIME_CHECKER test =====\n\n");
}

TEST(RuntimeCheckerSelfTest, ADuplicateNumberFailsWithItsRow) {
  ApiFunctionRow rows[4] = {};
  rows[0].number = 5005;
  rows[0].name = "ZK7_CREATE_SHELL";
  rows[1].number = 5101;
  rows[1].name = "ZK7_SHL_DELETE";
  // Rows 0 and 2 share number 5005 under different names, so the number alone makes the duplicate.
  rows[2].number = 5005;
  rows[2].name = "ZK7_AGAIN";
  TestRuntimeChecker group("RUNTIME_CHECKER", rows);
  bool passed = true;
  std::string report = run(group, &passed);
  EXPECT_FALSE(passed);
  // The search text stops before the line number, so the assertion can move within its source
  // without breaking this test.
  EXPECT_NE(report.find("\nASSERT in handlecheck on line "), std::string::npos) << report;
  // The message names the later of the two rows, ZK7_AGAIN, not the one that held 5005 first.
  EXPECT_NE(report.find("duplicate entry 5005 ZK7_AGAIN in m_tbl[]"), std::string::npos) << report;
  EXPECT_EQ(report.find("ZK7_SHL_DELETE"), std::string::npos);
}

TEST(ShellSelfTest, TheKindNameTableIsLaidOutAsTheLookupsAssume) {
  TestShell group;
  bool passed = false;
  std::string report = run(group, &passed);
  EXPECT_TRUE(passed) << report;
  EXPECT_EQ(report, "===== Begin SHELL test =====\n\n************** Nodenames **************\n\n"
                    "===== End SHELL test =====\n\n");
}

// The combined run through the entry point: all four groups run in their
// order and pass, so the run answers PASSED. The text is 8-bit in every width.
TEST(CombinedSelfTest, RunsEveryGroupInOrder) {
  char dir[] = "/tmp/zk7selftestXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(dir), 0);  // the conversion pass writes its log here
  for (long (*proc)(int, void*, long, long) : {&ZK7Proc8, &ZK7Proc16, &ZK7Proc32}) {
    // The entry point returns a long that carries the address of the text; it is copied at once,
    // before the next width's call.
    std::string report = reinterpret_cast<const char*>(proc(5220, nullptr, 0, 0));
    size_t rusk = report.find("===== Begin RUSK test =====");
    // The search covers the section from title to end banner, so it succeeds only if this group
    // reported nothing in between.
    size_t missing = report.find("===== Begin SQL COMPARE test =====\n\n************** Comment Compare **************\n"
                                 "\n===== End SQL COMPARE test =====\n\n");
    size_t shell = report.find("===== Begin SHELL test =====");
    size_t checker = report.find("===== Begin RUNTIME_CHECKER test =====");
    EXPECT_EQ(rusk, 0u);
    // npos is the largest size_t, so a missing earlier group already breaks one of the
    // comparisons; only the last position needs its own test against npos.
    EXPECT_TRUE(rusk < missing && missing < shell && shell < checker && checker != std::string::npos) << report;
    EXPECT_EQ(report.find("ASSERT in"), std::string::npos) << report;
    // The closing text is 26 characters long, two line feeds and 24 letters and blanks, and
    // nothing may follow it.
    EXPECT_EQ(report.substr(report.size() - 26), "\n\nInternal ZK7 test PASSED");
  }
  ASSERT_EQ(chdir(cwd), 0);
  std::string log = std::string(dir) + "/testutf.out";
  // rmdir removes only an empty directory, so the log has to go first.
  unlink(log.c_str());
  rmdir(dir);
}

TEST(OneTimeTables, TheFirstAcceptedCallBuildsEveryParserTableAndTheOperatorGroups) {
  // The checks look at the state after the call, so they also hold when an earlier test in this
  // process made the first accepted call.
  ZK7Proc8(5003, nullptr, 0, 0);
  EXPECT_NE(OraSeparatorParser::m_ResWordList, nullptr);
  EXPECT_NE(OraSqlPlusParser::m_ResWordList, nullptr);
  EXPECT_NE(OraParser::m_ResWordList, nullptr);
  EXPECT_EQ(ExprCat::OperatorGroup(151), 1u);
  EXPECT_EQ(ExprCat::OperatorGroup(180), 12u);
  EXPECT_EQ(ExprCat::OperatorGroup(154), 0u);
  // Later calls build nothing again: the tables stay the same objects.
  ResWordTable* before = OraParser::m_ResWordList;
  // False means that there was nothing left to build.
  EXPECT_FALSE(BuildBuiltinReservedWordTables());
  ZK7Proc8(5003, nullptr, 0, 0);
  EXPECT_EQ(OraParser::m_ResWordList, before);
}

}  // namespace
}  // namespace ZK7NS
