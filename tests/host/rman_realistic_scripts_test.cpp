// Realistic RMAN scripts cut and deep-parsed through the shipped
// library: every script under tests/scripts/rman/valid and bench/scripts/rman
// must split into exactly the statements it holds and give no error and no
// warning in any chunk.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_api.h"
#include "host/realistic_scripts.h"

namespace {

using zk7host::ProcFn;

enum : int { kRMan = 11 };

// The chunks a script holds. The scripts are written so that a command
// ends exactly where a line that does not start with white space ends with
// ';', a RUN block or stored script ends with a line that is only "}", and a
// comment between commands is a line of its own starting with "#".
int statements_in(const std::string& script) {
  int n = 0;
  std::istringstream in(script);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.compare(0, 1, "#") == 0 || line == "}")
      ++n;
    else if (!line.empty() && line.back() == ';' && !isspace(static_cast<unsigned char>(line[0])))
      ++n;
  }
  return n;
}

std::vector<std::string> valid_scripts() { return zk7host::sql_files({"tests/scripts/rman/valid", "bench/scripts/rman"}); }

class RManRealisticScript : public ::testing::TestWithParam<std::string> {};

TEST_P(RManRealisticScript, SplitsExactlyAndParsesWithNoError) {
  std::ifstream in(std::string(ZK7_SOURCE_DIR) + "/" + GetParam(), std::ios::binary);
  ASSERT_TRUE(in.good()) << GetParam();
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string script = ss.str();
  const int expected = statements_in(script);
  int failures = 0;
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        e.p8(5046, nullptr, reinterpret_cast<long>(&zk7host::quiet_messages), 0);
        long chunks = 0;
        for (const std::string& problem : zk7host::script_problems(e.p8, kRMan, script, &chunks)) {
          fprintf(stderr, "%s: %s\n", GetParam().c_str(), problem.c_str());
          ++failures;
        }
        if (chunks != expected) {
          fprintf(stderr, "%s: %ld chunks cut, %d statements written\n", GetParam().c_str(), chunks, expected);
          ++failures;
        }
      },
      &failures);
}

INSTANTIATE_TEST_SUITE_P(Scripts, RManRealisticScript, ::testing::ValuesIn(valid_scripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return zk7host::script_test_name(info.param); });

}  // namespace
