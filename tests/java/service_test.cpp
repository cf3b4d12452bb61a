// ZK7Service in the engine's own test process, where the leak check after
// the clean-up sees every block the service leaves behind: the parse info of
// the first statement outlives the shell and chunk list made for it, which
// are freed; comparisons free both chunk lists.
#include <gtest/gtest.h>

#include <string>

#include "java/zk7_service.h"

namespace {

TEST(Service, PrintFreesWhatItMakes) {
  struct Case {
    const char* script;
    const char* starts;  // the start of the result
  } cases[] = {
      {"select a from t;\nselect b from u;", "<"},
      {"  \n", ""},
  };
  for (const auto& c : cases) {
    std::string xml = ZK7Service::execute(c.script);
    EXPECT_EQ(xml.substr(0, std::string(c.starts).size()), c.starts) << c.script;
    EXPECT_EQ(xml.find(">u<"), std::string::npos) << c.script;
  }
}

TEST(Service, EqualsFreesBothLists) {
  ZK7S_SHELL* shell = ZK7Service::createShell(10);
  EXPECT_FALSE(ZK7Service::equals(reinterpret_cast<std::intptr_t>(shell), "select 1 from dual;", "commit;"));
  EXPECT_TRUE(ZK7Service::equals(reinterpret_cast<std::intptr_t>(shell), " ", "\n"));
  ZK7Service::dispose(reinterpret_cast<std::intptr_t>(shell), ZK7Service::kShell);
}

}  // namespace
