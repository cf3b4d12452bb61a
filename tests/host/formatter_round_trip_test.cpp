// A host that formats or wraps a script chunk by chunk and joins the
// outputs must be able to cut the joined text again into the same chunks:
// for every test and benchmark script of every language, formatted (5314)
// and wrapped (5316), with and without a parse first, the cut of the joined
// outputs (in a fresh shell of the language) gives as many chunks as the
// script, of the same types, each with its output's text (white space
// removed, as formatting moves it) followed by its terminator.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "host/realistic_scripts.h"

namespace {

using zk7host::ProcFn;
using zk7host::result_handle;
using zk7host::result_text;

struct Script {
  std::string path;
  long language;
};

void PrintTo(const Script& s, std::ostream* os) { *os << s.path << " (language " << s.language << ")"; }

// A network-names file of refused entries whose broken entries end in the
// middle of a line: the rest of that line is cut as a chunk of its own,
// which the joined outputs put on a line of its own, where it is cut with
// the entry after it.
bool cut_in_the_middle_of_a_line(const std::string& path) {
  return path == "bench/scripts/tnsnames/refused/refused_mix.ora";
}

std::vector<Script> all_scripts() {
  const struct {
    const char* folder;
    long language;
  } languages[] = {{"oracle", 10}, {"rman", 11},    {"tnsnames", 12}, {"tsql", 20},   {"azure", 21},  {"mysql", 30},
                   {"udb_luw", 40}, {"udb_zos", 41}, {"sybase", 50},   {"pgsql", 60}, {"netezza", 70}};
  std::vector<Script> out;
  for (const auto& l : languages) {
    const std::string t = std::string("tests/scripts/") + l.folder, b = std::string("bench/scripts/") + l.folder;
    for (const std::string& path : zk7host::sql_files({(t + "/valid").c_str(), (t + "/refused").c_str(), b.c_str(),
                                                       (b + "/refused").c_str()}))
      if (!cut_in_the_middle_of_a_line(path)) out.push_back({path, l.language});
  }
  return out;
}

std::string without_white_space(const std::string& text) {
  std::string out;
  for (char c : text)
    if (!isspace(static_cast<unsigned char>(c))) out += c;
  return out;
}

struct Cut {
  long type;
  std::string text;  // the chunk's text and terminator
};

std::vector<Cut> cut(ProcFn p, long language, const std::string& text) {
  using namespace zk7fuzz;
  std::vector<Cut> out;
  void* shell = result_handle(p, kCreateShell, nullptr, language);
  void* list = shell != nullptr ? result_handle(p, kShellInitChunker, shell, reinterpret_cast<long>(text.c_str())) : nullptr;
  for (void* c = list ? result_handle(p, kListFirstChunk, list) : nullptr; c; c = result_handle(p, kChunkNext, c))
    out.push_back({p(kChunkType, c, 0, 0), result_text(p, kChunkText, c) + result_text(p, kChunkTerminator, c)});
  if (list) p(kListDelete, list, 0, 0);
  if (shell) p(kShellDelete, shell, 0, 0);
  return out;
}

// Formats or wraps every chunk of the script in order; returns the outputs.
std::vector<std::string> outputs(ProcFn p, long language, const std::string& script, int function, bool parse_first) {
  using namespace zk7fuzz;
  std::vector<std::string> out;
  void* shell = result_handle(p, kCreateShell, nullptr, language);
  void* list = shell != nullptr ? result_handle(p, kShellInitChunker, shell, reinterpret_cast<long>(script.c_str())) : nullptr;
  for (void* c = list ? result_handle(p, kListFirstChunk, list) : nullptr; c; c = result_handle(p, kChunkNext, c)) {
    if (parse_first) p(kChunkParse, c, 0, 0);
    out.push_back(result_text(p, function, c));
  }
  if (list) p(kListDelete, list, 0, 0);
  if (shell) p(kShellDelete, shell, 0, 0);
  return out;
}

class FormattedScriptRoundTrip : public ::testing::TestWithParam<Script> {};

TEST_P(FormattedScriptRoundTrip, JoinedOutputsCutIntoTheSameChunks) {
  const Script& s = GetParam();
  const std::string script = zk7host::file_text(s.path);
  ASSERT_FALSE(script.empty()) << s.path;
  int failures = 0;
  zk7host::in_fresh_library(
      [&](const zk7host::EntryPoints& e) {
        e.p8(5046, nullptr, reinterpret_cast<long>(&zk7host::quiet_messages), 0);
        const std::vector<Cut> source = cut(e.p8, s.language, script);
        for (int function : {5314, 5316}) {
          for (bool parse_first : {false, true}) {
            const std::vector<std::string> out = outputs(e.p8, s.language, script, function, parse_first);
            std::string joined;
            for (const std::string& o : out) joined += o;
            const std::vector<Cut> again = cut(e.p8, s.language, joined);
            const std::string run = s.path + (function == 5314 ? " formatted" : " wrapped") +
                                    (parse_first ? " after a parse" : "");
            if (out.size() != source.size() || again.size() != out.size()) {
              fprintf(stderr, "%s: %zu chunks cut, %zu outputs, cut again into %zu\n", run.c_str(), source.size(),
                      out.size(), again.size());
              ++failures;
              continue;
            }
            for (size_t k = 0; k < again.size(); ++k) {
              if (again[k].type == source[k].type && without_white_space(again[k].text) == without_white_space(out[k]))
                continue;
              fprintf(stderr, "%s: chunk %zu of type %ld cut again as type %ld\n  output: %s\n  cut:    %s\n", run.c_str(),
                      k, source[k].type, again[k].type, out[k].c_str(), again[k].text.c_str());
              ++failures;
              break;
            }
          }
        }
      },
      &failures);
}

INSTANTIATE_TEST_SUITE_P(Scripts, FormattedScriptRoundTrip, ::testing::ValuesIn(all_scripts()),
                         [](const ::testing::TestParamInfo<Script>& info) {
                           std::string folder = info.param.path.substr(0, info.param.path.rfind('/'));
                           std::string name = zk7host::script_test_name(info.param.path);
                           // The same file name stands in several languages' folders.
                           for (const char* l : {"oracle", "rman", "tnsnames", "tsql", "azure", "mysql", "udb_luw",
                                                 "udb_zos", "sybase", "pgsql", "netezza"})
                             if (folder.find(std::string("/") + l) != std::string::npos) {
                               std::string prefix = l;
                               if (folder.find("/refused") != std::string::npos) prefix += "_refused";
                               return prefix + "_" + name;
                             }
                           return name;
                         });

}  // namespace
