// Helpers of the host tests that cut and parse scripts through the entry
// points: failure counting in the child, quiet report handler, text and
// handle results, message lists, and the valid scripts of a language.
#ifndef ZK7_TESTS_HOST_HOST_SCRIPTS_H
#define ZK7_TESTS_HOST_HOST_SCRIPTS_H

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "host/host_harness.h"

namespace zk7host {

// Counts a mismatch of the child (reported on stderr); the test fails when
// the counter is not 0 at the end of the child.
#define CHILD_EQ_COUNTED(counter, got, want, what)                                                      \
  do {                                                                                                  \
    if ((got) != (want)) {                                                                              \
      fprintf(stderr, "%s:%d: %s\n  got:  %s\n  want: %s\n", __FILE__, __LINE__, std::string(what).c_str(), \
              ::zk7host::show(got).c_str(), ::zk7host::show(want).c_str());                             \
      ++(counter);                                                                                      \
    }                                                                                                   \
  } while (0)

inline std::string show(long v) { return std::to_string(v); }
inline std::string show(const std::string& s) {
  std::string out = "\"";
  for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out + "\"";
}

// A report handler that answers every report without showing it.
inline int quiet(const void*, const void*, unsigned int) { return 6; }

// Runs body in a fresh library with reports quietened.
inline void in_quiet_child(const std::function<void(ProcFn)>& body, const int* failures) {
  in_fresh_library(
      [&](const EntryPoints& e) {
        e.p8(5046, nullptr, reinterpret_cast<long>(&quiet), 0);
        body(e.p8);
      },
      failures);
}

inline std::string text_of(ProcFn p, int function, void* handle) {
  long r = p(function, handle, 0, 0);
  return r == 0 || r == -1 ? std::string() : std::string(reinterpret_cast<const char*>(r));
}

inline void* handle_of(ProcFn p, int function, void* handle, long a = 0) {
  long r = p(function, handle, a, 0);
  return r == -1 ? nullptr : reinterpret_cast<void*>(r);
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

// The .sql files of the folders, relative to the source tree, each folder's
// files in name order.
inline std::vector<std::string> sql_files_in(const std::vector<std::string>& dirs) {
  std::vector<std::string> names;
  for (const std::string& dir : dirs) {
    std::vector<std::string> in_dir;
    if (DIR* d = opendir((std::string(ZK7_SOURCE_DIR) + "/" + dir).c_str())) {
      while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n.size() > 4 && n.compare(n.size() - 4, 4, ".sql") == 0) in_dir.push_back(dir + "/" + n);
      }
      closedir(d);
    }
    std::sort(in_dir.begin(), in_dir.end());
    names.insert(names.end(), in_dir.begin(), in_dir.end());
  }
  return names;
}

// A test name for a script path: the file name without ".sql", prefixed
// "bench_" for the benchmark's scripts, other characters as '_'.
inline std::string script_test_name(const std::string& path) {
  std::string n = (path.compare(0, 5, "bench") == 0 ? "bench_" : "") +
                  path.substr(path.rfind('/') + 1, path.size() - path.rfind('/') - 5);
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
}

}  // namespace zk7host

#endif
