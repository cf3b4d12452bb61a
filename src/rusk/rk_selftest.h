// The library's built-in self test. Every test group derives from
// InternalTest, which writes a plain-text report into a caller's String and
// records whether a check failed. TestRusk checks String, CXmlDoc and Date
// against fixed inputs. RunInternalTest runs all groups in their fixed order;
// the groups of other subsystems join through RegisterInternalTestGroup.
#ifndef ZK7_RUSK_RK_SELFTEST_H
#define ZK7_RUSK_RK_SELFTEST_H

#include "rusk/rk_string.h"

namespace ZK7NSRK {

class InternalTest {
 public:
  explicit InternalTest(const char* name);
  // The test body; each group supplies it.
  virtual void TestAll() = 0;
  virtual ~InternalTest();
  InternalTest(const InternalTest&) = delete;
  InternalTest& operator=(const InternalTest&) = delete;

  // Runs the body into the report between its begin and end lines; true
  // when no check failed.
  bool Test(String& report);
  void Title(const char* text);
  void Subtitle(const char* text);
  // A false condition marks the group failed and reports file and line.
  void Assert_(const char* file, int line, bool condition);

  bool Failed() const { return m_failed; }
  const String& Name() const { return m_name; }

 protected:
  bool m_failed;
  String* m_report;
  String m_name;
};

// The utility library's group, "RUSK".
class TestRusk : public InternalTest {
 public:
  explicit TestRusk(const char* name = "RUSK") : InternalTest(name) {}
  void TestAll() override;

 private:
  void TestString();
  void TestString_Breakup();
  void TestString_Fill();
  void TestString_CopyCtor();
  void TestString_OperatorAsgn();
  void TestString_Replace();
  void TestString_Truncate();
  void TestString_BlockWidth();
  void TestString_Tally();
  void TestString_Delete();
  void TestString_UTF();
  void TestString_XMLEncoding();
  void TestString_Squeeze();
  void TestString_IsNumeric();
  void TestString_IsNumericDot();
  void TestXmlDoc();
  void TestXmlDoc_OperatorAssign();
  void TestXmlDoc_OperatorConstChar();
  void TestXmlDoc_WriteOnFirstWrite();
  void TestXmlDoc_Write();
  void TestXmlDoc_Read();
  void TestXmlDoc_ReadXml();
  void TestXmlDoc_ResetNextLine();
  void TestXmlDoc_ReadNextLine();
  void TestXmlDoc_RemoveLine();
  void TestXmlDoc_IsWellFormed();
  void TestXmlDoc_AddXmlText();
  void TestXmlDoc_AddXmlDoc();
  void TestDate();
  void TestDate_DayInYear();
};

// Writes the conversion pass's test data: every Unicode scalar value from
// U+0001 in ascending order in UTF-16, then a zero unit. Without a buffer it
// only counts. Returns the number of units, the zero unit included.
unsigned long GenUTF16TestData(unsigned short* buffer);

// Hook for the self-test groups of other subsystems, which register a
// factory when they are built in: "SQL COMPARE" (SQL comparison), "SHELL"
// (document model) and "RUNTIME_CHECKER" (application core). A group that
// has not registered is reported as missing and fails the combined run.
enum InternalTestGroup {
  kTestGroupSqlCompare = 0,
  kTestGroupShell = 1,
  kTestGroupRuntimeChecker = 2,
  kTestGroupCount = 3
};
typedef InternalTest* (*InternalTestFactory)();
void RegisterInternalTestGroup(InternalTestGroup group, InternalTestFactory factory);

// The combined run: empties the report, runs "RUSK" and the three other
// groups in that order, and appends "\n\nInternal ZK7 test PASSED" or
// "... FAILED". Returns whether every group passed.
bool RunInternalTest(String& report);

}  // namespace ZK7NSRK

#endif
