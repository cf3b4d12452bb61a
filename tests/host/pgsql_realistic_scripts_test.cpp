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
#include "host/host_scripts.h"

namespace {

using zk7host::ProcFn;
using zk7host::handle_of;
using zk7host::quiet;
using zk7host::text_of;
using namespace zk7fuzz;  // the API function numbers

enum : int { kPgSql = 60, kSevInfo = 3 };

// The statements a script holds. The scripts are written so that a statement
// ends exactly where a line that does not start with white space ends with
// ';' (routine bodies are indented; COPY data lines end otherwise).
int statements_in(const std::string& script) {
  int n = 0;
  std::istringstream in(script);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.back() == ';' && !isspace(static_cast<unsigned char>(line[0])) &&
        line.compare(0, 2, "--") != 0)
      ++n;
  }
  return n;
}

// Cuts the script, deep-parses every chunk and returns its errors and
// warnings, one line each, and the number of statement chunks (comments
// and empty chunks left out).
std::vector<std::string> problems_of(ProcFn p, const std::string& script, int* statements) {
  std::vector<std::string> out;
  *statements = 0;
  void* shell = handle_of(p, kCreateShell, nullptr, kPgSql);
  if (shell == nullptr) return {"no shell"};
  void* list = handle_of(p, kShellInitChunker, shell, reinterpret_cast<long>(script.c_str()));
  for (void* c = list ? handle_of(p, kListFirstChunk, list) : nullptr; c; c = handle_of(p, kChunkNext, c)) {
    long type = p(kChunkType, c, 0, 0);
    if (type != 2 && type != 3 && type != 4) ++*statements;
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

std::vector<std::string> valid_scripts() { return zk7host::sql_files_in({"tests/scripts/pgsql/valid", "bench/scripts/pgsql"}); }

class PgSqlRealisticScript : public ::testing::TestWithParam<std::string> {};

TEST_P(PgSqlRealisticScript, SplitsExactlyAndParsesWithNoError) {
  std::ifstream in(std::string(ZK7_SOURCE_DIR) + "/" + GetParam(), std::ios::binary);
  ASSERT_TRUE(in.good()) << GetParam();
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string script = ss.str();
  const int expected = statements_in(script);
  int failures = 0;
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        e.p8(5046, nullptr, reinterpret_cast<long>(&quiet), 0);
        int statements = 0;
        for (const std::string& problem : problems_of(e.p8, script, &statements)) {
          fprintf(stderr, "%s: %s\n", GetParam().c_str(), problem.c_str());
          ++failures;
        }
        if (statements != expected) {
          fprintf(stderr, "%s: %d statements cut, %d written\n", GetParam().c_str(), statements, expected);
          ++failures;
        }
      },
      &failures);
}

INSTANTIATE_TEST_SUITE_P(Scripts, PgSqlRealisticScript, ::testing::ValuesIn(valid_scripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return zk7host::script_test_name(info.param); });

}  // namespace
