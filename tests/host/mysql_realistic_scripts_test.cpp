// Realistic MySQL scripts cut and deep-parsed through the shipped library:
// every script under tests/scripts/mysql/valid and bench/scripts/mysql must
// give no error and no warning in any chunk, and the test scripts must cut
// into exactly their number of chunks.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_api.h"
#include "host/host_harness.h"

namespace {

using zk7host::ProcFn;

using namespace zk7fuzz;  // the API function numbers

enum : int { kMySql = 30, kSevInfo = 3 };

int quiet(const void*, const void*, unsigned int) { return 6; }

std::string text_of(ProcFn p, int function, void* handle) {
  long r = p(function, handle, 0, 0);
  return r == 0 || r == -1 ? std::string() : std::string(reinterpret_cast<const char*>(r));
}

void* handle_of(ProcFn p, int function, void* handle, long a = 0) {
  long r = p(function, handle, a, 0);
  return r == -1 ? nullptr : reinterpret_cast<void*>(r);
}

// Cuts the script, deep-parses every chunk and returns its errors and
// warnings, one line each, and the number of chunks.
std::vector<std::string> problems_of(ProcFn p, const std::string& script, long* chunks) {
  std::vector<std::string> out;
  *chunks = 0;
  void* shell = handle_of(p, kCreateShell, nullptr, kMySql);
  if (shell == nullptr) return {"no shell"};
  void* list = handle_of(p, kShellInitChunker, shell, reinterpret_cast<long>(script.c_str()));
  for (void* c = list ? handle_of(p, kListFirstChunk, list) : nullptr; c; c = handle_of(p, kChunkNext, c)) {
    ++*chunks;
    p(kChunkParse, c, 0, 0);
    for (void* m = handle_of(p, kChunkFirstMessage, c); m; m = handle_of(p, kMsgNext, m)) {
      if (p(kMsgSeverity, m, 0, 0) >= kSevInfo) continue;
      std::string first = text_of(p, kChunkText, c);
      first = first.substr(0, first.find('\n'));
      out.push_back(text_of(p, kMsgTextOneLine, m) + "   [in: " + first + "]");
    }
  }
  if (list) p(kListDelete, list, 0, 0);
  p(kShellDelete, shell, 0, 0);
  return out;
}

// The chunks each test script cuts into (comment lines before a statement
// are chunks of their own).
const std::map<std::string, long> kChunkCounts = {
    {"admin.sql", 58},           {"app_queries.sql", 63}, {"ddl_partitioned.sql", 28},
    {"dml_batch.sql", 45},       {"dump_shop.sql", 59},   {"routines_delimiter.sql", 25},
};

std::vector<std::string> valid_scripts() {
  std::vector<std::string> names;
  for (const char* dir : {"tests/scripts/mysql/valid", "bench/scripts/mysql"}) {
    std::vector<std::string> in_dir;
    if (DIR* d = opendir((std::string(ZK7_SOURCE_DIR) + "/" + dir).c_str())) {
      while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n.size() > 4 && n.compare(n.size() - 4, 4, ".sql") == 0) in_dir.push_back(std::string(dir) + "/" + n);
      }
      closedir(d);
    }
    std::sort(in_dir.begin(), in_dir.end());
    names.insert(names.end(), in_dir.begin(), in_dir.end());
  }
  return names;
}

class MySqlRealisticScript : public ::testing::TestWithParam<std::string> {};

TEST_P(MySqlRealisticScript, CutsExactlyAndParsesWithNoError) {
  std::ifstream in(std::string(ZK7_SOURCE_DIR) + "/" + GetParam(), std::ios::binary);
  ASSERT_TRUE(in.good()) << GetParam();
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string script = ss.str();
  std::string base = GetParam().substr(GetParam().rfind('/') + 1);
  bool test_script = GetParam().compare(0, 5, "tests") == 0;
  int failures = 0;
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        e.p8(5046, nullptr, reinterpret_cast<long>(&quiet), 0);
        long chunks = 0;
        for (const std::string& problem : problems_of(e.p8, script, &chunks)) {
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

INSTANTIATE_TEST_SUITE_P(Scripts, MySqlRealisticScript, ::testing::ValuesIn(valid_scripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           const std::string& path = info.param;
                           std::string n = (path.compare(0, 5, "bench") == 0 ? "bench_" : "") +
                                           path.substr(path.rfind('/') + 1, path.size() - path.rfind('/') - 5);
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

}  // namespace
