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
  on_every_script([](ProcFn p, long language, const std::string& path, const std::string& text, int& failures) {
    const std::vector<Cut> lf = cut(p, language, with_line_ends(text, "\n"));
    if (lf.empty()) {
      fprintf(stderr, "%s: no chunks\n", path.c_str());
      ++failures;
    }
    const char* const forms[] = {"\r", "\r\n"};
    for (const char* eol : forms) {
      const std::vector<Cut> other = cut(p, language, with_line_ends(text, eol));
      if (other == lf) continue;
      fprintf(stderr, "%s with %s: %s\n", path.c_str(), eol[1] != 0 ? "CR LF" : "CR",
              first_difference(other, lf).c_str());
      ++failures;
    }
  });
}

}  // namespace
