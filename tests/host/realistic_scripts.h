// Helpers of the host tests that cut realistic scripts of one language and
// deep-parse every chunk: the errors and warnings of a script, the script
// files of some folders of the source tree, and a test name for a file.
#ifndef ZK7_TESTS_HOST_REALISTIC_SCRIPTS_H
#define ZK7_TESTS_HOST_REALISTIC_SCRIPTS_H

#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_api.h"
#include "host/host_harness.h"

namespace zk7host {

inline int quiet_messages(const void*, const void*, unsigned int) { return 6; }

inline std::string result_text(ProcFn p, int function, void* handle) {
  long r = p(function, handle, 0, 0);
  return r == 0 || r == -1 ? std::string() : std::string(reinterpret_cast<const char*>(r));
}

inline void* result_handle(ProcFn p, int function, void* handle, long a = 0) {
  long r = p(function, handle, a, 0);
  return r == -1 ? nullptr : reinterpret_cast<void*>(r);
}

// Cuts the script in the language, deep-parses every chunk and returns its
// errors and warnings, one line each: the message's one-line text, then the
// chunk's first line for orientation; with `typed`, also every chunk the
// splitter left of type Unknown. *chunks (when given) gets the number of
// chunks.
inline std::vector<std::string> script_problems(ProcFn p, long language, const std::string& script,
                                                long* chunks = nullptr, bool typed = false) {
  using namespace zk7fuzz;
  const long kSevInfo = 3;
  const long kUnknownType = 1;
  std::vector<std::string> out;
  if (chunks != nullptr) *chunks = 0;
  void* shell = result_handle(p, kCreateShell, nullptr, language);
  if (shell == nullptr) return {"no shell"};
  void* list = result_handle(p, kShellInitChunker, shell, reinterpret_cast<long>(script.c_str()));
  for (void* c = list ? result_handle(p, kListFirstChunk, list) : nullptr; c; c = result_handle(p, kChunkNext, c)) {
    if (chunks != nullptr) ++*chunks;
    if (typed && p(kChunkType, c, 0, 0) == kUnknownType) out.push_back("untyped statement: " + result_text(p, kChunkText, c));
    p(kChunkParse, c, 0, 0);
    for (void* m = result_handle(p, kChunkFirstMessage, c); m; m = result_handle(p, kMsgNext, m)) {
      if (p(kMsgSeverity, m, 0, 0) >= kSevInfo) continue;
      std::string first = result_text(p, kChunkText, c);
      first = first.substr(0, first.find('\n'));
      out.push_back(result_text(p, kMsgTextOneLine, m) + "   [in: " + first + "]");
    }
  }
  if (list) p(kListDelete, list, 0, 0);
  p(kShellDelete, shell, 0, 0);
  return out;
}

// The .sql and .ora (network-names) files of the folders (relative to the source tree), as relative
// paths, each folder's files in name order.
inline std::vector<std::string> sql_files(const std::vector<const char*>& dirs) {
  std::vector<std::string> names;
  for (const char* dir : dirs) {
    std::vector<std::string> in_dir;
    if (DIR* d = opendir((std::string(ZK7_SOURCE_DIR) + "/" + dir).c_str())) {
      while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        bool script = n.size() > 4 && (n.compare(n.size() - 4, 4, ".sql") == 0 || n.compare(n.size() - 4, 4, ".ora") == 0);
        if (script) in_dir.push_back(std::string(dir) + "/" + n);
      }
      closedir(d);
    }
    std::sort(in_dir.begin(), in_dir.end());
    names.insert(names.end(), in_dir.begin(), in_dir.end());
  }
  return names;
}

// The file's text ("" when it cannot be read).
inline std::string file_text(const std::string& relative_path) {
  std::ifstream in(std::string(ZK7_SOURCE_DIR) + "/" + relative_path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Cuts and deep-parses a realistic script (a path below the source tree)
// through a fresh library: every error or warning fails the test, and so does
// a chunk count other than what count_statements finds in the script's text;
// with `typed`, so does a chunk of type Unknown.
inline void check_cuts_exactly_and_parses(const std::string& path, long language,
                                          int (*count_statements)(const std::string&), bool typed = false) {
  const std::string script = file_text(path);
  ASSERT_FALSE(script.empty()) << path;
  const int expected = count_statements(script);
  int failures = 0;
  in_fresh_library(
      [&](const EntryPoints& e) {
        e.p8(5046, nullptr, reinterpret_cast<long>(&quiet_messages), 0);
        long chunks = 0;
        for (const std::string& problem : script_problems(e.p8, language, script, &chunks, typed)) {
          fprintf(stderr, "%s: %s\n", path.c_str(), problem.c_str());
          ++failures;
        }
        if (chunks != expected) {
          fprintf(stderr, "%s: %ld chunks cut, %d statements written\n", path.c_str(), chunks, expected);
          ++failures;
        }
      },
      &failures);
}

// Whether the library deep-parses chunks of the language: a fresh library
// parses a chunk that no SQL grammar accepts, which gives a message only
// when a deep parser runs. Tests of what the deep parser reports skip
// themselves while a language is only cut.
inline bool library_deep_parses(long language) {
  fflush(stdout);
  fflush(stderr);
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    void* h = dlopen(ZK7_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ProcFn p = h != nullptr ? reinterpret_cast<ProcFn>(dlsym(h, "ZK7Proc8")) : nullptr;
    if (p == nullptr) _exit(3);
    p(5046, nullptr, reinterpret_cast<long>(&quiet_messages), 0);
    const char* text = "SELECT FROM WHERE ;";
    void* shell = result_handle(p, zk7fuzz::kCreateShell, nullptr, language);
    void* list = shell ? result_handle(p, zk7fuzz::kShellInitChunker, shell, reinterpret_cast<long>(text)) : nullptr;
    void* chunk = list ? result_handle(p, zk7fuzz::kListFirstChunk, list) : nullptr;
    if (chunk != nullptr) p(zk7fuzz::kChunkParse, chunk, 0, 0);
    bool messages = chunk != nullptr && result_handle(p, zk7fuzz::kChunkFirstMessage, chunk) != nullptr;
    _exit(messages ? 0 : 2);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A test name for a script path: its base name, "bench_" before the
// benchmark's scripts, other characters than letters and digits as '_'.
inline std::string script_test_name(const std::string& path) {
  std::string n = (path.compare(0, 5, "bench") == 0 ? "bench_" : "") +
                  path.substr(path.rfind('/') + 1, path.size() - path.rfind('/') - 5);
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
}

// The eleven languages with the folder name of their test and benchmark
// scripts.
struct ScriptLanguage {
  long id;
  const char* name;
};
inline constexpr ScriptLanguage kScriptLanguages[] = {
    {10, "oracle"}, {11, "rman"},  {12, "tnsnames"}, {20, "tsql"},   {21, "azure"},  {30, "mysql"},
    {40, "udb_luw"}, {41, "udb_zos"}, {50, "sybase"}, {60, "pgsql"}, {70, "netezza"}};

// Runs the body, in a fresh library, on every test and benchmark script of
// each language; a language without one fails.
inline void on_every_script(const std::function<void(ProcFn p, long language, const std::string& path,
                                                     const std::string& script, int& failures)>& body) {
  int failures = 0;
  in_fresh_library(
      [&](const EntryPoints& e) {
        e.p8(5046, nullptr, reinterpret_cast<long>(&quiet_messages), 0);
        for (const ScriptLanguage& language : kScriptLanguages) {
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
          for (const std::string& path : files) body(e.p8, language.id, path, file_text(path), failures);
        }
      },
      &failures);
}

}  // namespace zk7host

#endif  // ZK7_TESTS_HOST_REALISTIC_SCRIPTS_H
