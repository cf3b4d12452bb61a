// The document model's self-test group "SHELL", run by the combined self
// test of the application core.
#ifndef ZK7_MODEL_SHELL_SELFTEST_H
#define ZK7_MODEL_SHELL_SELFTEST_H

#include "rusk/rk_selftest.h"

namespace ZK7NS {

class TestShell : public ZK7NSRK::InternalTest {
 public:
  explicit TestShell(const char* name = "SHELL") : InternalTest(name) {}
  void TestAll() override;

 private:
  // The node-name table's layout: ranges, group markers and slot count.
  void TestNodeNamesDotH();
};

// A new "SHELL" group for the combined run (which deletes it).
ZK7NSRK::InternalTest* CreateTestShell();

}  // namespace ZK7NS

#endif
