// Realistic DB2 for z/OS scripts cut through the shipped library: every
// script under tests/scripts/udb_zos/valid and bench/scripts/udb_zos must
// split into exactly the statements it holds, each with a known chunk type
// (SQL, utility, operator, DSN, IMS and shell commands, directives), and the
// deep parse of any of its chunks must give no error and no warning.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "host/realistic_scripts.h"

namespace {

enum : long { kZos = 41 };

// The chunks a script holds. The scripts are written so that a statement
// ends exactly where a line ends with ';' and the next line that is not
// blank starts in the first column (or none follows): continuation lines and
// routine and trigger bodies, their closing END included, are indented. A
// comment between statements is a line of its own starting with "--".
int statements_in(const std::string& script) {
  std::vector<std::string> lines;
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    while (!line.empty() && isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  int n = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].compare(0, 2, "--") == 0) {
      ++n;
    } else if (lines[i].back() == ';') {
      bool last = i + 1 == lines.size() || !isspace(static_cast<unsigned char>(lines[i + 1][0]));
      if (last) ++n;
    }
  }
  return n;
}

class ZosRealisticScript : public ::testing::TestWithParam<std::string> {};

TEST_P(ZosRealisticScript, SplitsExactlyIntoTypedStatements) {
  zk7host::check_cuts_exactly_and_parses(GetParam(), kZos, statements_in, true);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ZosRealisticScript,
                         ::testing::ValuesIn(zk7host::sql_files({"tests/scripts/udb_zos/valid", "bench/scripts/udb_zos"})),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return zk7host::script_test_name(info.param);
                         });

}  // namespace
