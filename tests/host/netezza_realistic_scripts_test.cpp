// Realistic Netezza scripts cut and deep-parsed through the shipped library:
// every script under tests/scripts/netezza/valid and bench/scripts/netezza
// must split into exactly the statements it holds, each with a known
// statement type, and give no error and no warning in any chunk.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_api.h"
#include "host/realistic_scripts.h"

namespace {

enum : long { kNetezza = 70, kUnknownType = 1 };

// The chunks a script holds. The scripts are written so that a statement
// ends exactly where a line that does not start with white space ends with
// ';' (procedure bodies are indented), and a comment or a backslash command
// between statements is a line of its own starting with "--", "/*" or "\".
int statements_in(const std::string& script) {
  int n = 0;
  std::istringstream in(script);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.compare(0, 2, "--") == 0 || line.compare(0, 2, "/*") == 0 || line.compare(0, 1, "\\") == 0)
      ++n;
    else if (!line.empty() && line.back() == ';' && !isspace(static_cast<unsigned char>(line[0])))
      ++n;
  }
  return n;
}

class NetezzaRealisticScript : public ::testing::TestWithParam<std::string> {};

TEST_P(NetezzaRealisticScript, SplitsExactlyAndParsesWithNoError) {
  zk7host::check_cuts_exactly_and_parses(GetParam(), kNetezza, &statements_in);
}

// Every statement the scripts hold has a head the splitter knows.
TEST_P(NetezzaRealisticScript, EveryStatementHasAType) {
  using namespace zk7fuzz;
  const std::string script = zk7host::file_text(GetParam());
  ASSERT_FALSE(script.empty()) << GetParam();
  int failures = 0;
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        void* shell = zk7host::result_handle(e.p8, kCreateShell, nullptr, kNetezza);
        ASSERT_NE(shell, nullptr);
        void* list = zk7host::result_handle(e.p8, kShellInitChunker, shell, reinterpret_cast<long>(script.c_str()));
        for (void* c = list ? zk7host::result_handle(e.p8, kListFirstChunk, list) : nullptr; c;
             c = zk7host::result_handle(e.p8, kChunkNext, c)) {
          if (e.p8(kChunkType, c, 0, 0) != kUnknownType) continue;
          fprintf(stderr, "%s: untyped statement: %s\n", GetParam().c_str(),
                  zk7host::result_text(e.p8, kChunkText, c).c_str());
          ++failures;
        }
        if (list) e.p8(kListDelete, list, 0, 0);
        e.p8(kShellDelete, shell, 0, 0);
      },
      &failures);
}

INSTANTIATE_TEST_SUITE_P(Scripts, NetezzaRealisticScript,
                         ::testing::ValuesIn(zk7host::sql_files({"tests/scripts/netezza/valid", "bench/scripts/netezza"})),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return zk7host::script_test_name(info.param);
                         });

}  // namespace
