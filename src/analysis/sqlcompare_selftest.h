// The "SQL COMPARE" group of the built-in self test: fixed pairs of comment
// texts compared under the comparison options against their expected outcome.
#ifndef ZK7_ANALYSIS_SQLCOMPARE_SELFTEST_H
#define ZK7_ANALYSIS_SQLCOMPARE_SELFTEST_H

#include "rusk/rk_selftest.h"

namespace ZK7NS {

class TestSqlCompare : public ZK7NSRK::InternalTest {
 public:
  explicit TestSqlCompare(const char* name = "SQL COMPARE") : InternalTest(name) {}
  void TestAll() override;

 private:
  void TestCommentCompare();
};

ZK7NSRK::InternalTest* CreateTestSqlCompare();

}  // namespace ZK7NS

#endif
