// Realistic DB2 LUW scripts cut through the shipped library: every script
// under tests/scripts/udb_luw/valid and bench/scripts/udb_luw must split into
// exactly the statements it holds, each with a known statement type, and the
// deep parse of any of its chunks must give no error and no warning.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "host/realistic_scripts.h"

namespace {

enum : long { kUdbLuw = 40 };

// The chunks a script holds. The scripts are written so that a statement
// ends exactly where a line that does not start with white space ends with
// the terminator in effect (routine bodies are indented, and their closing
// END stands in column 0), and a comment between statements is a line of
// its own starting with "--" or "/*". A line "zk7pragma chunk_terminator
// 'X'" makes X the terminator of the lines after it.
int statements_in(const std::string& script) {
  int n = 0;
  std::string terminator = ";";
  std::istringstream in(script);
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    if (line.empty() || isspace(static_cast<unsigned char>(line[0]))) continue;
    if (line.compare(0, 2, "--") == 0 || line.compare(0, 2, "/*") == 0) {
      ++n;
      continue;
    }
    if (line.size() >= terminator.size() && line.compare(line.size() - terminator.size(), terminator.size(), terminator) == 0)
      ++n;
    const std::string directive = "zk7pragma chunk_terminator '";
    if (line.compare(0, directive.size(), directive) == 0) {
      std::size_t end = line.find('\'', directive.size());
      if (end != std::string::npos) terminator = line.substr(directive.size(), end - directive.size());
    }
  }
  return n;
}

class UdbLuwRealisticScript : public ::testing::TestWithParam<std::string> {};

TEST_P(UdbLuwRealisticScript, SplitsExactlyIntoTypedStatements) {
  zk7host::check_cuts_exactly_and_parses(GetParam(), kUdbLuw, statements_in, true);
}

INSTANTIATE_TEST_SUITE_P(Scripts, UdbLuwRealisticScript,
                         ::testing::ValuesIn(zk7host::sql_files({"tests/scripts/udb_luw/valid", "bench/scripts/udb_luw"})),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return zk7host::script_test_name(info.param);
                         });

}  // namespace
