// Realistic MySQL scripts cut and deep-parsed through the shipped library:
// every script under tests/scripts/mysql/valid and bench/scripts/mysql must
// give no error and no warning in any chunk, and the test scripts must cut
// into exactly their number of chunks.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "host/realistic_scripts.h"

namespace {

using namespace zk7host;

// The chunks each test script cuts into (comment lines before a statement
// are chunks of their own).
const std::map<std::string, long> kChunkCounts = {
    {"admin.sql", 58},     {"app_queries.sql", 63},        {"ddl_partitioned.sql", 28},
    {"dml_batch.sql", 45}, {"dump_shop.sql", 59},          {"routines_delimiter.sql", 25},
    {"dump_crm.sql", 160}, {"routines_billing.sql", 16},   {"crm_maintenance.sql", 50},
    {"routines_crm_sync.sql", 17}, {"legacy_schema.sql", 65},
};

class MySqlRealisticScript : public ::testing::TestWithParam<std::string> {};

TEST_P(MySqlRealisticScript, CutsExactlyAndParsesWithNoError) {
  const std::string script = file_text(GetParam());
  ASSERT_FALSE(script.empty()) << GetParam();
  std::string base = GetParam().substr(GetParam().rfind('/') + 1);
  bool test_script = GetParam().compare(0, 5, "tests") == 0;
  int failures = 0;
  in_fresh_library(
      [&](const EntryPoints& e) {
        e.p8(5046, nullptr, reinterpret_cast<long>(&quiet_messages), 0);
        long chunks = 0;
        for (const std::string& problem : script_problems(e.p8, 30, script, &chunks)) {
          fprintf(stderr, "%s: %s\n", GetParam().c_str(), problem.c_str());
          ++failures;
        }
        auto want = kChunkCounts.find(base);
        if (test_script && (want == kChunkCounts.end() || want->second != chunks)) {
          fprintf(stderr, "%s: %ld chunks, expected %ld\n", GetParam().c_str(), chunks,
                  want == kChunkCounts.end() ? -1L : want->second);
          ++failures;
        }
      },
      &failures);
}

INSTANTIATE_TEST_SUITE_P(Scripts, MySqlRealisticScript,
                         ::testing::ValuesIn(sql_files({"tests/scripts/mysql/valid", "bench/scripts/mysql"})),
                         [](const ::testing::TestParamInfo<std::string>& info) { return script_test_name(info.param); });

}  // namespace
