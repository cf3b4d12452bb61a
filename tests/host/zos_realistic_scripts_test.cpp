// Realistic DB2 for z/OS scripts cut through the shipped library: every
// script under tests/scripts/udb_zos/valid and bench/scripts/udb_zos must
// split into exactly the statements it holds, each with a known chunk type
// (SQL, utility, operator, DSN, IMS and shell commands, directives), and a
// parse of any of its chunks must give no error and no warning (the library
// has no z/OS deep parser yet, so it must not report false syntax errors).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_api.h"
#include "host/realistic_scripts.h"

namespace {

enum : long { kZos = 41, kUnknownType = 1 };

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
  using namespace zk7fuzz;
  const std::string script = zk7host::file_text(GetParam());
  ASSERT_FALSE(script.empty()) << GetParam();
  const int expected = statements_in(script);
  int failures = 0;
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        e.p8(5046, nullptr, reinterpret_cast<long>(&zk7host::quiet_messages), 0);
        void* shell = zk7host::result_handle(e.p8, kCreateShell, nullptr, kZos);
        ASSERT_NE(shell, nullptr);
        void* list = zk7host::result_handle(e.p8, kShellInitChunker, shell, reinterpret_cast<long>(script.c_str()));
        long chunks = 0;
        for (void* c = list ? zk7host::result_handle(e.p8, kListFirstChunk, list) : nullptr; c;
             c = zk7host::result_handle(e.p8, kChunkNext, c)) {
          ++chunks;
          if (e.p8(kChunkType, c, 0, 0) == kUnknownType) {
            fprintf(stderr, "%s: untyped statement: %s\n", GetParam().c_str(),
                    zk7host::result_text(e.p8, kChunkText, c).c_str());
            ++failures;
          }
          e.p8(kChunkParse, c, 0, 0);
          for (void* m = zk7host::result_handle(e.p8, kChunkFirstMessage, c); m;
               m = zk7host::result_handle(e.p8, kMsgNext, m)) {
            if (e.p8(kMsgSeverity, m, 0, 0) >= 3) continue;  // information and test notes
            fprintf(stderr, "%s: %s [in: %s]\n", GetParam().c_str(),
                    zk7host::result_text(e.p8, kMsgTextOneLine, m).c_str(),
                    zk7host::result_text(e.p8, kChunkText, c).c_str());
            ++failures;
          }
        }
        if (chunks != expected) {
          fprintf(stderr, "%s: %ld chunks cut, %d statements written\n", GetParam().c_str(), chunks, expected);
          ++failures;
        }
        if (list) e.p8(kListDelete, list, 0, 0);
        e.p8(kShellDelete, shell, 0, 0);
      },
      &failures);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ZosRealisticScript,
                         ::testing::ValuesIn(zk7host::sql_files({"tests/scripts/udb_zos/valid", "bench/scripts/udb_zos"})),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return zk7host::script_test_name(info.param);
                         });

}  // namespace
