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
  zk7host::check_cuts_exactly_and_parses(GetParam(), kRMan, &statements_in);
}

INSTANTIATE_TEST_SUITE_P(Scripts, RManRealisticScript, ::testing::ValuesIn(valid_scripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return zk7host::script_test_name(info.param); });

}  // namespace
