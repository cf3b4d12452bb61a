// A script cuts into the same chunks whether its lines end in line feeds,
// carriage returns or both (old files, and every text a host sends through
// the XML command protocol, end them in carriage returns alone): the same
// number of chunks, each of the same type and starting on the same line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/realistic_scripts.h"

namespace {

using namespace zk7host;
using namespace zk7fuzz;

struct Language {
  long id;
  const char* name;
};
const Language kLanguages[] = {{10, "oracle"}, {11, "rman"},  {12, "tnsnames"}, {20, "tsql"},
                               {21, "azure"},  {30, "mysql"}, {40, "udb_luw"},  {41, "udb_zos"},
                               {50, "sybase"}, {60, "pgsql"}, {70, "netezza"}};

// The text with each line end (a carriage return and line feed, a carriage
// return alone, a line feed alone) written as eol.
std::string with_line_ends(const std::string& text, const char* eol) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += eol;
    } else {
      out += c;
    }
  }
  return out;
}

struct Cut {
  long type;
  long line;
  bool operator==(const Cut& o) const { return type == o.type && line == o.line; }
};

// The chunks the language cuts the text into (no deep parse).
std::vector<Cut> cut(ProcFn p, long language, const std::string& text) {
  std::vector<Cut> out;
  void* shell = result_handle(p, kCreateShell, nullptr, language);
  if (shell == nullptr) return out;
  void* list = result_handle(p, kShellInitChunker, shell, reinterpret_cast<long>(text.c_str()));
  for (void* c = list ? result_handle(p, kListFirstChunk, list) : nullptr; c; c = result_handle(p, kChunkNext, c))
    out.push_back({p(kChunkType, c, 0, 0), p(kChunkLine, c, 0, 0)});
  if (list) p(kListDelete, list, 0, 0);
  p(kShellDelete, shell, 0, 0);
  return out;
}

// Where two cuts part: the first chunk that differs, or the counts.
std::string first_difference(const std::vector<Cut>& a, const std::vector<Cut>& b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] == b[i]) continue;
    return "chunk " + std::to_string(i) + ": type " + std::to_string(a[i].type) + " line " +
           std::to_string(a[i].line) + " against type " + std::to_string(b[i].type) + " line " +
           std::to_string(b[i].line);
  }
  return std::to_string(a.size()) + " chunks against " + std::to_string(b.size());
}

// Every test and benchmark script of every language, in the three forms.
TEST(LineEndForms, EveryScriptCutsAlikeWithLineFeedsCarriageReturnsOrBoth) {
  int failures = 0;
  in_fresh_library(
      [&](const EntryPoints& e) {
        e.p8(kSetSystemMessageCallback, nullptr, reinterpret_cast<long>(&quiet_messages), 0);
        for (const Language& language : kLanguages) {
          const std::string tests = std::string("tests/scripts/") + language.name;
          const std::string bench = std::string("bench/scripts/") + language.name;
          const std::vector<std::string> folders = {tests, tests + "/valid", tests + "/refused", bench,
                                                    bench + "/refused"};
          std::vector<const char*> dirs;
          for (const std::string& f : folders) dirs.push_back(f.c_str());
          const std::vector<std::string> files = sql_files(dirs);
          if (files.empty()) {
            fprintf(stderr, "%s: no scripts\n", language.name);
            ++failures;
          }
          for (const std::string& path : files) {
            const std::string text = file_text(path);
            const std::vector<Cut> lf = cut(e.p8, language.id, with_line_ends(text, "\n"));
            if (lf.empty()) {
              fprintf(stderr, "%s: no chunks\n", path.c_str());
              ++failures;
            }
            const char* const forms[] = {"\r", "\r\n"};
            for (const char* eol : forms) {
              const std::vector<Cut> other = cut(e.p8, language.id, with_line_ends(text, eol));
              if (other == lf) continue;
              fprintf(stderr, "%s with %s: %s\n", path.c_str(), eol[1] != 0 ? "CR LF" : "CR",
                      first_difference(other, lf).c_str());
              ++failures;
            }
          }
        }
      },
      &failures);
}

}  // namespace
