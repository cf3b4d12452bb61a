// Heap accounting for the benchmarks: every allocation of the process goes
// through these wrappers of the C library's malloc family.
#include "heap_meter.h"

#include <malloc.h>
#include <sys/resource.h>

#include <atomic>
#include <cstddef>

extern "C" {
// glibc's own entry points; the wrappers below call these, since calling malloc there would
// recurse.
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
}

namespace {

std::atomic<long long> g_heap_in_use{0};
std::atomic<long long> g_heap_peak{0};
std::atomic<long long> g_heap_base{0};

inline void heap_add(void* p) {
  if (p == nullptr) return;
  // The usable size can exceed the request; heap_sub reads the same figure, so adds and subtracts
  // cancel.
  long long size = static_cast<long long>(malloc_usable_size(p));
  long long now = g_heap_in_use.fetch_add(size) + size;
  long long peak = g_heap_peak.load(std::memory_order_relaxed);
  // A failed exchange reloads peak, so the loop ends once another thread has stored a level at
  // least as high.
  while (now > peak && !g_heap_peak.compare_exchange_weak(peak, now)) {
  }
}

inline void heap_sub(void* p) {
  if (p != nullptr) g_heap_in_use.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
}

}  // namespace

extern "C" {
void* malloc(size_t n) {
  void* p = __libc_malloc(n);
  heap_add(p);
  return p;
}
void* calloc(size_t n, size_t m) {
  void* p = __libc_calloc(n, m);
  heap_add(p);
  return p;
}
void* realloc(void* old, size_t n) {
  // Subtracted first because the old block's size can't be read once realloc has freed it.
  heap_sub(old);
  void* p = __libc_realloc(old, n);
  // A failed realloc leaves the old block live, so it is counted again; with n == 0 a null result
  // means it was freed.
  heap_add(p != nullptr ? p : (n == 0 ? nullptr : old));
  return p;
}
void free(void* p) {
  heap_sub(p);
  __libc_free(p);
}
void* memalign(size_t a, size_t n) {
  void* p = __libc_memalign(a, n);
  heap_add(p);
  return p;
}
// Counted inside memalign, so not again here.
void* aligned_alloc(size_t a, size_t n) { return memalign(a, n); }
int posix_memalign(void** out, size_t a, size_t n) {
  void* p = memalign(a, n);
  if (p == nullptr) return 12;  // ENOMEM
  *out = p;
  return 0;
}
}

namespace zk7bench {

long long HeapInUse() { return g_heap_in_use.load(); }

void HeapPeakReset() {
  long long now = g_heap_in_use.load();
  g_heap_base.store(now);
  g_heap_peak.store(now);
}

// Reset at 100 bytes, then +50, -30, +20: the peak is 150, the result 50.
long long HeapPeakSinceReset() { return g_heap_peak.load() - g_heap_base.load(); }

double MaxRssMB() {
  rusage ru;
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_maxrss) / 1024.0;  // kB on Linux
}

}  // namespace zk7bench
