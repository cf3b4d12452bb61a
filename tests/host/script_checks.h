// Helpers of the host tests that cut a script through the entry points and
// read back chunks, trees and messages: the failure count and comparison of
// a forked child, chunk texts, a one-line form of a chunk's tree, and its
// message texts.
#ifndef ZK7_TESTS_HOST_SCRIPT_CHECKS_H
#define ZK7_TESTS_HOST_SCRIPT_CHECKS_H

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "host/host_harness.h"

namespace zk7host {

// Failures counted in the child; the harness fails the test when not 0.
inline int g_fail = 0;
#define CHILD_EQ(got, want, what)                                                                     \
  do {                                                                                                \
    if ((got) != (want)) {                                                                            \
      fprintf(stderr, "%s:%d: %s\n  got:  %s\n  want: %s\n", __FILE__, __LINE__, std::string(what).c_str(), \
              show(got).c_str(), show(want).c_str());                                                 \
      ++g_fail;                                                                                       \
    }                                                                                                 \
  } while (0)

inline std::string show(long v) { return std::to_string(v); }
inline std::string show(const std::string& s) {
  std::string out = "\"";
  for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out + "\"";
}

inline int quiet(const void*, const void*, unsigned int) { return 6; }

inline void in_child(const std::function<void(ProcFn)>& body) {
  in_fresh_library(
      [&](const EntryPoints& e) {
        e.p8(5046, nullptr, reinterpret_cast<long>(&quiet), 0);
        body(e.p8);
      },
      &g_fail);
}

inline std::string text_of(ProcFn p, int function, void* handle) {
  long r = p(function, handle, 0, 0);
  return r == 0 || r == -1 ? std::string() : std::string(reinterpret_cast<const char*>(r));
}

// The chunk's tree from its structure dump, one line per node indented by
// depth, as "Kind(child child ...)" with token nodes as their dump lines.
inline std::string tree_of(ProcFn p, void* chunk) {
  std::string dump = text_of(p, 5311, chunk);
  struct Line {
    size_t depth;
    std::string label;
  };
  std::vector<Line> lines;
  size_t start = 0;
  while (start < dump.size()) {
    size_t end = dump.find('\n', start);
    if (end == std::string::npos) end = dump.size();
    std::string l = dump.substr(start, end - start);
    start = end + 1;
    size_t indent = l.find_first_not_of(' ');
    if (indent == std::string::npos) continue;
    std::string label = l.substr(indent);
    // A token with text shows "[text]" (and its version notes); a keyword
    // token or an inner node its kind, without the location that follows.
    size_t text = label.find("  [");
    if (text != std::string::npos)
      label = label.substr(text + 2);
    else if (label[0] != '<')  // a version note stays whole
      label = label.substr(0, label.find(' '));
    lines.push_back({indent / 2, label});
  }
  std::string out;
  std::vector<size_t> open;
  for (size_t i = 0; i < lines.size(); ++i) {
    while (!open.empty() && open.back() >= lines[i].depth) {
      out += ")";
      open.pop_back();
    }
    if (i > 0 && out.back() != '(') out += " ";
    out += lines[i].label;
    if (i + 1 < lines.size() && lines[i + 1].depth > lines[i].depth) {
      out += "(";
      open.push_back(lines[i].depth);
    }
  }
  while (!open.empty()) {
    out += ")";
    open.pop_back();
  }
  return out;
}

// The one-line texts of the chunk's messages, separated by " | ".
inline std::string messages_of(ProcFn p, void* chunk) {
  std::string out;
  for (long m = p(5308, chunk, 0, 0); m != 0 && m != -1; m = p(5401, reinterpret_cast<void*>(m), 0, 0)) {
    if (!out.empty()) out += " | ";
    out += text_of(p, 5412, reinterpret_cast<void*>(m));
  }
  return out;
}

}  // namespace zk7host

#endif  // ZK7_TESTS_HOST_SCRIPT_CHECKS_H
