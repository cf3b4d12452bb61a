// Tables of a long chunk's formatting (the matcher's memo, the document,
// the build's stack) run to tens of megabytes and are read all over: on
// small pages each first touch of a page faults and most reads miss the
// address cache. Such tables ask the system for huge pages where it gives
// them on request.
#ifndef ZK7_FORMATTER_BIG_TABLES_H
#define ZK7_FORMATTER_BIG_TABLES_H

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace ZK7NS {

// Asks for huge pages in the whole 2 MB pages of [p, p + bytes) (`huge`),
// or marks the range for small pages before the block is freed (a lasting
// mark, not an undo: where huge pages are always on, that heap range keeps
// small pages): the C library may hand the memory out again from its heap,
// whose other blocks (a parse's) would then take fresh huge pages, which on
// some virtual machines cost several times their small pages. Tables under
// 4 MB are left alone.
// The request is only advice: refused where huge pages are off, it costs
// nothing more.
inline void AdviseHugePages(void* p, std::size_t bytes, bool huge = true) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t kHuge = std::uintptr_t{1} << 21;
  if (p == nullptr || bytes < 2 * kHuge) return;
  const std::uintptr_t a = (reinterpret_cast<std::uintptr_t>(p) + kHuge - 1) & ~(kHuge - 1);
  const std::uintptr_t b = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(kHuge - 1);
  if (b > a) madvise(reinterpret_cast<void*>(a), b - a, huge ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
#else
  (void)p;
  (void)bytes;
  (void)huge;
#endif
}

// The allocator of a vector that may grow that large: each block it takes
// asks for huge pages, and gives the request up when it is freed.
template <class T>
struct BigTableAllocator {
  using value_type = T;
  BigTableAllocator() = default;
  template <class U>
  BigTableAllocator(const BigTableAllocator<U>&) {}
  T* allocate(std::size_t n) {
    if (n > SIZE_MAX / sizeof(T)) std::abort();
    void* p = std::malloc(n * sizeof(T));
    if (p == nullptr) std::abort();
    AdviseHugePages(p, n * sizeof(T));
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) {
    AdviseHugePages(p, n * sizeof(T), false);
    std::free(p);
  }
  template <class U>
  bool operator==(const BigTableAllocator<U>&) const { return true; }
  template <class U>
  bool operator!=(const BigTableAllocator<U>&) const { return false; }
};

template <class T>
using BigTable = std::vector<T, BigTableAllocator<T>>;

}  // namespace ZK7NS

#endif  // ZK7_FORMATTER_BIG_TABLES_H
