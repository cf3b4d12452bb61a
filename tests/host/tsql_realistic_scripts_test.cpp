// Realistic T-SQL, Azure and Sybase scripts cut through the shipped library:
// every script under tests/scripts/{tsql,azure,sybase}/valid and
// bench/scripts/{tsql,azure,sybase} must cut into exactly its GO batches,
// each typed by its first statement (no "Unknown" batch), with the GO line
// as its terminator, and no chunk of its deep parse may report an error or
// a warning.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_api.h"
#include "host/realistic_scripts.h"

namespace {

// Compares the number of batches the library cuts from each realistic script with the number of GO
// lines counted straight from its text. It then checks the type and terminator of every batch and
// the problems the deep parse reports. scripts() pairs each file found with its family's language
// number, and that list is the test's parameter. The library is used inside the body handed to
// in_fresh_library, so mismatches there are printed to stderr and counted in failures, not raised
// as gtest assertions.
struct Family {
  const char* folder;
  long language;
};
const Family kFamilies[] = {{"tsql", 20}, {"azure", 21}, {"sybase", 50}};

// A batch terminator line: GO in any case, alone, optionally with a count.
bool is_go_line(std::string line) {
  while (!line.empty() && isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  std::size_t i = 0;
  while (i < line.size() && isspace(static_cast<unsigned char>(line[i]))) ++i;
  // The size is tested first, so line[i] and line[i + 1] exist when they are read. A blank line,
  // where i has reached the end, stops here.
  if (line.size() < i + 2 || tolower(line[i]) != 'g' || tolower(line[i + 1]) != 'o') return false;
  for (std::size_t k = i + 2; k < line.size(); ++k)
    if (!isspace(static_cast<unsigned char>(line[k])) && !isdigit(static_cast<unsigned char>(line[k]))) return false;
  // The loop left only digits and white space after GO, so the character right behind it decides:
  // "GO 5" passes and "GO5" does not. A bare "GO" passes on the size test, before line[i + 2]
  // would be read.
  return line.size() == i + 2 || isspace(static_cast<unsigned char>(line[i + 2]));
}

struct Batch {
  long type;
  std::string terminator;
};

// Type and terminator are copied out while the list still exists. Without a shell the result is
// empty, which the caller reports as a wrong count whenever the script has GO lines.
std::vector<Batch> cut(zk7host::ProcFn p, long language, const std::string& script) {
  using namespace zk7fuzz;
  std::vector<Batch> out;
  void* shell = zk7host::result_handle(p, kCreateShell, nullptr, language);
  if (shell == nullptr) return out;
  void* list = zk7host::result_handle(p, kShellInitChunker, shell, reinterpret_cast<long>(script.c_str()));
  for (void* c = list ? zk7host::result_handle(p, kListFirstChunk, list) : nullptr; c;
       c = zk7host::result_handle(p, kChunkNext, c))
    out.push_back(Batch{p(kChunkType, c, 0, 0), zk7host::result_text(p, kChunkTerminator, c)});
  if (list) p(kListDelete, list, 0, 0);
  p(kShellDelete, shell, 0, 0);
  return out;
}

struct ScriptCase {
  std::string path;
  long language;
};

std::vector<ScriptCase> scripts() {
  std::vector<ScriptCase> out;
  for (const Family& f : kFamilies) {
    std::string valid = std::string("tests/scripts/") + f.folder + "/valid";
    std::string bench = std::string("bench/scripts/") + f.folder;
    for (const std::string& s : zk7host::sql_files({valid.c_str(), bench.c_str()})) out.push_back({s, f.language});
  }
  return out;
}

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.path; }

class TSqlFamilyRealisticScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(TSqlFamilyRealisticScript, CutsIntoItsGoBatches) {
  const std::string script = zk7host::file_text(GetParam().path);
  ASSERT_FALSE(script.empty()) << GetParam().path;
  int expected = 0;
  std::istringstream in(script);
  // getline also yields a last line without a line end, so a closing GO at the very end of the
  // file counts.
  for (std::string line; std::getline(in, line);) expected += is_go_line(line) ? 1 : 0;
  int failures = 0;
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        e.p8(5046, nullptr, reinterpret_cast<long>(&zk7host::quiet_messages), 0);
        std::vector<Batch> batches = cut(e.p8, GetParam().language, script);
        if (static_cast<int>(batches.size()) != expected) {
          fprintf(stderr, "%s: %zu batches cut, %d GO lines\n", GetParam().path.c_str(), batches.size(), expected);
          ++failures;
        }
        for (std::size_t i = 0; i < batches.size(); ++i) {
          // The terminator goes through the same is_go_line as the count, so "go" and "GO 5" are
          // accepted and an empty one, from text after the last GO, is not.
          if (batches[i].type == 1 || !is_go_line(batches[i].terminator)) {
            fprintf(stderr, "%s: batch %zu has type %ld and terminator '%s'\n", GetParam().path.c_str(), i + 1,
                    batches[i].type, batches[i].terminator.c_str());
            ++failures;
          }
        }
        for (const std::string& problem : zk7host::script_problems(e.p8, GetParam().language, script)) {
          fprintf(stderr, "%s: %s\n", GetParam().path.c_str(), problem.c_str());
          ++failures;
        }
      },
      &failures);
}

INSTANTIATE_TEST_SUITE_P(Scripts, TSqlFamilyRealisticScript, ::testing::ValuesIn(scripts()),
                         [](const ::testing::TestParamInfo<ScriptCase>& info) {
                           return zk7host::script_test_name(info.param.path);
                         });

}  // namespace
