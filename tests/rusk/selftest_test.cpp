// The built-in self test: report layout, failing checks, the combined run
// with the groups of other subsystems, and the once-per-process UTF pass.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "rusk/rk_selftest.h"

using namespace ZK7NSRK;

namespace {

std::string Title(const char* t) { return std::string("\n\n************** ") + t + " **************\n"; }
std::string Sub(const char* t) { return std::string("\n--------------- ") + t + " ---------------\n"; }

std::string ExpectedRuskReport() {
  std::string r = "===== Begin RUSK test =====";
  r += Title("Testing class String");
  const char* string_parts[] = {"Breakup",     "BreakupLines", "BreakupIncludingDelimiters",
                                "Fill",        "String copy ctor", "String operator=",
                                "Replace",     "Truncate",     "BlockWidth",
                                "Tally",       "Delete",       "UTF",
                                "DecodeXML",   "Squeeze(d)",   "IsNumeric",
                                "IsNumericDot"};
  for (const char* s : string_parts) r += Sub(s);
  r += Title("Testing class XmlDoc");
  const char* xml_parts[] = {"operator=", "const char*", "Read", "ReadXml", "RemoveLine", "AddXmlText",
                             "AddXmlDoc"};
  for (const char* s : xml_parts) r += Sub(s);
  r += Title("Testing class Date");
  r += Sub("DayInYear");
  r += "\n===== End RUSK test =====\n\n";
  return r;
}

// Each test runs in a directory of its own, so that the conversion pass's
// log of one test program never meets another's.
class SelfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/zk7selftestXXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    m_dir = name;
    ASSERT_NE(getcwd(m_old, sizeof m_old), nullptr);
    ASSERT_EQ(chdir(name), 0);
  }
  void TearDown() override {
    EXPECT_EQ(chdir(m_old), 0);
    unlink((m_dir + "/testutf.out").c_str());
    rmdir(m_dir.c_str());
  }
  std::string m_dir;
  char m_old[4096];
};

long LogSize() {
  struct stat st;
  return stat("testutf.out", &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

// The test program is built with type information and the library without,
// so the groups used here are the library's own.
InternalTest* MakeGroup(const char* name) { return new TestRusk(name); }

TEST_F(SelfTest, UtilityGroupPassesWithTitlesInOrder) {
  String report;
  TestRusk rusk;
  EXPECT_TRUE(rusk.Test(report));
  EXPECT_EQ(std::string(report), ExpectedRuskReport());
}

TEST_F(SelfTest, FailingCheckReportsFileAndLine) {
  String report;
  TestRusk group;
  EXPECT_TRUE(group.Test(report));
  report = "x";
  group.Assert_("here.cpp", 7, true);
  EXPECT_FALSE(group.Failed());
  group.Assert_("here.cpp", 12, false);
  group.Subtitle("after");
  EXPECT_TRUE(group.Failed());
  EXPECT_STREQ(report, "x\nASSERT in here.cpp on line 12\n\n--------------- after ---------------\n");
  EXPECT_TRUE(group.Test(report));  // a new run starts unfailed
}

TEST_F(SelfTest, CombinedRunNeedsEveryGroup) {
  String report("stale");
  EXPECT_FALSE(RunInternalTest(report));
  std::string text = static_cast<const char*>(report);
  EXPECT_EQ(text.rfind(ExpectedRuskReport(), 0), 0u);
  EXPECT_NE(text.find("===== SHELL test missing =====\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 26), "\n\nInternal ZK7 test FAILED");

  RegisterInternalTestGroup(kTestGroupSqlCompare, [] { return MakeGroup("SQL COMPARE"); });
  RegisterInternalTestGroup(kTestGroupShell, [] { return MakeGroup("SHELL"); });
  RegisterInternalTestGroup(kTestGroupRuntimeChecker, [] { return MakeGroup("RUNTIME_CHECKER"); });
  EXPECT_TRUE(RunInternalTest(report));
  text = static_cast<const char*>(report);
  std::string body = ExpectedRuskReport().substr(strlen("===== Begin RUSK test ====="));
  body = body.substr(0, body.size() - strlen("\n===== End RUSK test =====\n\n"));
  std::string all = ExpectedRuskReport();
  const char* others[] = {"SQL COMPARE", "SHELL", "RUNTIME_CHECKER"};
  for (const char* name : others)
    all += std::string("===== Begin ") + name + " test =====" + body + "\n===== End " + name + " test =====\n\n";
  EXPECT_EQ(text, all + "\n\nInternal ZK7 test PASSED");
  for (int g = 0; g < kTestGroupCount; g++) RegisterInternalTestGroup(static_cast<InternalTestGroup>(g), nullptr);
}

TEST_F(SelfTest, ConversionPassRunsOncePerProcess) {
  String report;
  TestRusk first;
  EXPECT_TRUE(first.Test(report));
  long size = LogSize();
  // Either this run made the pass and wrote its log, or an earlier test of
  // this process did and this run wrote nothing.
  if (size >= 0) EXPECT_GT(size, 4000000);
  TestRusk second;
  EXPECT_TRUE(second.Test(report));
  EXPECT_EQ(LogSize(), size);
}

TEST_F(SelfTest, TestDataCoversEveryScalarValue) {
  unsigned long n = GenUTF16TestData(nullptr);
  EXPECT_EQ(n, 0xD7FFul + 0x2000ul + 2ul * 0x100000ul + 1ul);
  std::basic_string<unsigned short> data(n, 0xFFFF);
  EXPECT_EQ(GenUTF16TestData(&data[0]), n);
  EXPECT_EQ(data[0], 1);
  EXPECT_EQ(data[0xD7FE], 0xD7FF);
  EXPECT_EQ(data[0xD7FF], 0xE000);
  EXPECT_EQ(data[n - 3], 0xDBFF);
  EXPECT_EQ(data[n - 2], 0xDFFF);
  EXPECT_EQ(data[n - 1], 0);
}

}  // namespace
