// Realistic Oracle scripts cut and deep-parsed through the shipped library:
// every script under tests/scripts/oracle/valid must give no error and no
// warning in any chunk, and each broken statement of the table below must
// give exactly its error, at its place, with its expected tokens.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/host_harness.h"

namespace {

using zk7host::ProcFn;

enum : int {
  kCreateShell = 5005,
  kShellDelete = 5101,
  kShellInitChunker = 5117,
  kListFirstChunk = 5201,
  kListDelete = 5202,
  kChunkNext = 5301,
  kChunkFirstMessage = 5308,
  kChunkText = 5321,
  kChunkParse = 5336,
  kMsgNext = 5401,
  kMsgTextOneLine = 5412,
  kMsgSeverity = 5415,
  kOracle = 10,
  kSevInfo = 3,
};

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
// warnings, one line each: the message's one-line text, then the chunk's
// first line for orientation.
std::vector<std::string> problems_of(ProcFn p, const std::string& script) {
  std::vector<std::string> out;
  void* shell = handle_of(p, kCreateShell, nullptr, kOracle);
  if (shell == nullptr) return {"no shell"};
  void* list = handle_of(p, kShellInitChunker, shell, reinterpret_cast<long>(script.c_str()));
  for (void* c = list ? handle_of(p, kListFirstChunk, list) : nullptr; c; c = handle_of(p, kChunkNext, c)) {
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

// The valid scripts: the test scripts and the benchmark's scripts, as paths
// relative to the source tree.
std::vector<std::string> valid_scripts() {
  std::vector<std::string> names;
  for (const char* dir : {"tests/scripts/oracle/valid", "bench/scripts/oracle"}) {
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

class OracleRealisticScript : public ::testing::TestWithParam<std::string> {};

TEST_P(OracleRealisticScript, ParsesWithNoFalseError) {
  std::ifstream in(std::string(ZK7_SOURCE_DIR) + "/" + GetParam(), std::ios::binary);
  ASSERT_TRUE(in.good()) << GetParam();
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string script = ss.str();
  int failures = 0;
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        e.p8(5046, nullptr, reinterpret_cast<long>(&quiet), 0);
        for (const std::string& problem : problems_of(e.p8, script)) {
          fprintf(stderr, "%s: %s\n", GetParam().c_str(), problem.c_str());
          ++failures;
        }
      },
      &failures);
}

INSTANTIATE_TEST_SUITE_P(Scripts, OracleRealisticScript, ::testing::ValuesIn(valid_scripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           const std::string& path = info.param;
                           std::string n = (path.compare(0, 5, "bench") == 0 ? "bench_" : "") +
                                           path.substr(path.rfind('/') + 1, path.size() - path.rfind('/') - 5);
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

// A broken statement and the one error it must give, as the message's
// one-line text ("ERROR line L, col C, ... Found 'X', Expecting: ...").
struct Broken {
  const char* sql;
  const char* error;
};

const Broken kBroken[] = {
    {"BEGIN IF x THEN NULL; END;\n/\n", "ERROR line 1, col 26, ending_line 1, ending_col 26, Found ';', Expecting: IF"},
};

TEST(OracleBrokenStatements, GiveTheirErrorAndExpectedTokens) {
  int failures = 0;
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        e.p8(5046, nullptr, reinterpret_cast<long>(&quiet), 0);
        for (const Broken& b : kBroken) {
          std::vector<std::string> got = problems_of(e.p8, b.sql);
          bool ok = got.size() == 1 && got[0].compare(0, strlen(b.error), b.error) == 0;
          if (!ok) {
            fprintf(stderr, "%s\n  want: %s\n", b.sql, b.error);
            for (const std::string& g : got) fprintf(stderr, "  got:  %s\n", g.c_str());
            ++failures;
          }
        }
      },
      &failures);
}

}  // namespace
