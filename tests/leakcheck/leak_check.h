// Leak check at the end of a test process: the engine's clean-up call
// (ZK7_CLEANUP) releases everything the library holds for the session, then
// LeakSanitizer looks for blocks nothing points to any more. Without
// LeakSanitizer (plain or ThreadSanitizer builds) only the clean-up runs.
#ifndef ZK7_TESTS_LEAKCHECK_LEAK_CHECK_H
#define ZK7_TESTS_LEAKCHECK_LEAK_CHECK_H

#if defined(__SANITIZE_ADDRESS__)
#define ZK7_HAS_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZK7_HAS_LSAN 1
#endif
#endif

#ifdef ZK7_HAS_LSAN
#include <sanitizer/lsan_interface.h>
#endif

namespace zk7leak {

typedef long (*Proc8)(int, void*, long, long);

// Calls ZK7_CLEANUP through the entry point and returns the number of leak
// reports (0 or 1); reports are printed to stderr.
inline int cleanup_and_check(Proc8 proc8) {
  if (proc8 != nullptr) proc8(5099, nullptr, 0, 0);
#ifdef ZK7_HAS_LSAN
  return __lsan_do_recoverable_leak_check() != 0 ? 1 : 0;
#else
  return 0;
#endif
}

}  // namespace zk7leak

#endif
