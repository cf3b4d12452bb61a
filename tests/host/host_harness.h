// Runs a host-side test in a forked child that loads the shipped library
// afresh, so every test starts from a library no other test has used.
#ifndef ZK7_TESTS_HOST_HOST_HARNESS_H
#define ZK7_TESTS_HOST_HOST_HARNESS_H

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "leakcheck/leak_check.h"

namespace zk7host {

typedef long (*ProcFn)(int, void*, long, long);

// The library's entry points for byte, 16-bit and 32-bit texts.
struct EntryPoints {
  ProcFn p8 = nullptr, p16 = nullptr, p32 = nullptr;
  ProcFn by_width(int width) const { return width == 16 ? p16 : width == 32 ? p32 : p8; }
};

// The system-message callback every child registers first: a host that
// registers none gets each message on stderr with the library's dialog
// prompt appended. This one writes the message alone (without the prompt)
// as a note to stderr and answers "continue". A test that checks the
// messages registers its own.
inline int quiet_system_message(const void* text, const void* caption, unsigned int) {
  std::string t = text != nullptr ? static_cast<const char*>(text) : "";
  size_t prompt = t.find("\n\nYES = ");
  if (prompt != std::string::npos) t.erase(prompt);
  fprintf(stderr, "system message [%s]: %s\n", caption != nullptr ? static_cast<const char*>(caption) : "",
          t.c_str());
  return 1;
}

// Forks a child that runs before_load (if given), loads the library, runs
// body (after registering quiet_system_message unless register_callback is
// false) and then ends like a host: clean-up, then no block may be left. The
// test passes when the child exits normally with no failure counted in
// *failures. Exit 3: the library did not load; exit 4: an entry point is
// missing.
inline void in_fresh_library(const std::function<void(const EntryPoints&)>& body, const int* failures,
                             const std::function<void()>& before_load = nullptr,
                             bool register_callback = true) {
  fflush(stdout);
  fflush(stderr);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (before_load) before_load();
    void* h = dlopen(ZK7_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (h == nullptr) {
      fprintf(stderr, "dlopen: %s\n", dlerror());
      _exit(3);
    }
    EntryPoints e;
    e.p8 = reinterpret_cast<ProcFn>(dlsym(h, "ZK7Proc8"));
    e.p16 = reinterpret_cast<ProcFn>(dlsym(h, "ZK7Proc16"));
    e.p32 = reinterpret_cast<ProcFn>(dlsym(h, "ZK7Proc32"));
    if (!e.p8 || !e.p16 || !e.p32) _exit(4);
    if (register_callback) e.p8(5046, nullptr, reinterpret_cast<long>(&quiet_system_message), 0);
    body(e);
    int leaks = zk7leak::cleanup_and_check(e.p8);
    fflush(stderr);
    _exit(*failures == 0 && leaks == 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "child crashed";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The 8-bit text an API function returns for a handle ("" for none).
inline std::string text_of(ProcFn p, int function, void* handle, long a = 0, long b = 0) {
  long r = p(function, handle, a, b);
  return r == 0 || r == -1 ? std::string() : std::string(reinterpret_cast<const char*>(r));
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

#endif  // ZK7_TESTS_HOST_HOST_HARNESS_H
