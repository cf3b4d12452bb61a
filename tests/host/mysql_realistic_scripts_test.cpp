// Realistic MySQL scripts cut and deep-parsed through the shipped library:
// every script under tests/scripts/mysql/valid and bench/scripts/mysql must
// give no error and no warning in any chunk, the test scripts must cut
// into exactly their number of chunks, and every chunk must get a known
// type, every object statement its object's name (mysqldump writes
// triggers, events, routines and views over several extension comments).
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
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
    {"routines_crm_sync.sql", 17}, {"legacy_schema.sql", 65}, {"dump_scheduler.sql", 146},
};

// Chunk types of statements that name the object they create, alter or
// drop: database, event, function, procedure, table, trigger, view, index.
const std::set<long> kNamingTypes = {6,  8,  14, 22, 27, 44, 50, 51,  57,  69,  71,
                                     73, 82, 88, 89, 97, 107, 109, 112, 646, 647, 649};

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

TEST_P(MySqlRealisticScript, TypesEveryChunkAndNamesEveryObject) {
  using namespace zk7fuzz;
  const std::string script = file_text(GetParam());
  ASSERT_FALSE(script.empty()) << GetParam();
  int failures = 0;
  in_fresh_library(
      [&](const EntryPoints& e) {
        void* shell = result_handle(e.p8, kCreateShell, nullptr, 30);
        void* list = shell ? result_handle(e.p8, kShellInitChunker, shell, reinterpret_cast<long>(script.c_str()))
                           : nullptr;
        for (void* c = list ? result_handle(e.p8, kListFirstChunk, list) : nullptr; c;
             c = result_handle(e.p8, kChunkNext, c)) {
          long type = e.p8(kChunkType, c, 0, 0);
          bool unnamed = kNamingTypes.count(type) != 0 && result_text(e.p8, kChunkName, c).empty();
          if (type != 1 && !unnamed) continue;
          std::string first = result_text(e.p8, kChunkText, c);
          fprintf(stderr, "%s: %s chunk: %s\n", GetParam().c_str(), type == 1 ? "Unknown" : "unnamed",
                  first.substr(0, first.find('\n')).c_str());
          ++failures;
        }
        if (list) e.p8(kListDelete, list, 0, 0);
        if (shell) e.p8(kShellDelete, shell, 0, 0);
      },
      &failures);
}

INSTANTIATE_TEST_SUITE_P(Scripts, MySqlRealisticScript,
                         ::testing::ValuesIn(sql_files({"tests/scripts/mysql/valid", "bench/scripts/mysql"})),
                         [](const ::testing::TestParamInfo<std::string>& info) { return script_test_name(info.param); });

}  // namespace
