// Realistic PostgreSQL scripts cut and deep-parsed through the shipped
// library: every script under tests/scripts/pgsql/valid and bench/scripts/pgsql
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

enum : int { kPgSql = 60 };

// The chunks a script holds. The scripts are written so that a statement
// ends exactly where a line that does not start with white space ends with
// ';' (routine bodies are indented; COPY data lines end otherwise), and a
// comment between statements is a line of its own starting with "--".
int statements_in(const std::string& script) {
  int n = 0;
  std::istringstream in(script);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.compare(0, 2, "--") == 0)
      ++n;
    else if (!line.empty() && line.back() == ';' && !isspace(static_cast<unsigned char>(line[0])))
      ++n;
  }
  return n;
}

std::vector<std::string> valid_scripts() { return zk7host::sql_files({"tests/scripts/pgsql/valid", "bench/scripts/pgsql"}); }

class PgSqlRealisticScript : public ::testing::TestWithParam<std::string> {};

TEST_P(PgSqlRealisticScript, SplitsExactlyAndParsesWithNoError) {
  zk7host::check_cuts_exactly_and_parses(GetParam(), kPgSql, &statements_in);
}

INSTANTIATE_TEST_SUITE_P(Scripts, PgSqlRealisticScript, ::testing::ValuesIn(valid_scripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return zk7host::script_test_name(info.param); });

}  // namespace
