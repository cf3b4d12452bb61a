// zkmalloc/zkfree and the library's replacements of the global allocation
// operators. Without a heap everything goes to malloc/free, so memory stays
// interchangeable with code outside the library that uses the C library or
// the default operators.
#include "rusk/rk_memory.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "rusk/rk_heap.h"

// The replaced operators keep default visibility in the object files: the
// shared library's version script makes them local there, so they never leave
// it. A program that links the engine statically (the unit tests) exports
// them, so the C++ runtime's own allocations use them as well and every block
// goes through malloc/free alike.

namespace ZK7NSRK {

void* zkmalloc(unsigned long size, RkHeap* heap) {
  if (heap != nullptr) return heap->Allocate(size);
  return malloc(size);
}

void zkfree(void* p, RkHeap* heap) {
  if (heap != nullptr) {
    heap->Free(p);
    return;
  }
  free(p);
}

}  // namespace ZK7NSRK

namespace {

// Size 0 counts as 1; every request becomes a multiple of 8 bytes.
void* allocate_rounded(std::size_t size) {
  if (size == 0) size = 1;
  if (size > static_cast<std::size_t>(-1) - 7) return nullptr;
  size = (size + 7) & ~static_cast<std::size_t>(7);
  return ZK7NSRK::zkmalloc(size, nullptr);
}

// A plain new-expression must not receive null: the object would be built at
// address 0. End the process with a clear message instead.
void* allocate_or_die(std::size_t size) {
  void* p = allocate_rounded(size);
  if (p == nullptr) {
    fprintf(stderr, "ZK7: out of memory allocating %zu bytes\n", size);
    abort();
  }
  return p;
}

}  // namespace

void* operator new(std::size_t size) { return allocate_or_die(size); }
void* operator new[](std::size_t size) { return allocate_or_die(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return allocate_rounded(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return allocate_rounded(size);
}

void* operator new(std::size_t, char* place) noexcept { return place; }
void* operator new[](std::size_t, char* place) noexcept { return place; }

void operator delete(void* p) noexcept {
  if (p != nullptr) ZK7NSRK::zkfree(p, nullptr);
}
void operator delete[](void* p) noexcept {
  if (p != nullptr) ZK7NSRK::zkfree(p, nullptr);
}
void operator delete(void* p, std::size_t) noexcept {
  if (p != nullptr) ZK7NSRK::zkfree(p, nullptr);
}
void operator delete[](void* p, std::size_t) noexcept {
  if (p != nullptr) ZK7NSRK::zkfree(p, nullptr);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  if (p != nullptr) ZK7NSRK::zkfree(p, nullptr);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  if (p != nullptr) ZK7NSRK::zkfree(p, nullptr);
}
