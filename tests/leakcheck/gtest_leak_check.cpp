// Linked into every test program built on the engine: when the tests have
// run, the engine is cleaned up (ZK7_CLEANUP) and LeakSanitizer must find no
// leak, so that each test case fails on what it leaks.
#include <gtest/gtest.h>

#include "core/main.h"
#include "leakcheck/leak_check.h"

namespace {

class LeakCheckEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    EXPECT_EQ(zk7leak::cleanup_and_check(&ZK7Proc8), 0) << "LeakSanitizer found a leak after ZK7_CLEANUP";
  }
};

const ::testing::Environment* const g_leak_check =
    ::testing::AddGlobalTestEnvironment(new LeakCheckEnvironment);

}  // namespace
