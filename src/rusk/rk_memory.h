// Engine-wide dynamic memory: zkmalloc/zkfree over an optional pool heap, and
// the character-pointer placement forms of the allocation operators.
#ifndef ZK7_RUSK_RK_MEMORY_H
#define ZK7_RUSK_RK_MEMORY_H

#include <cstddef>

namespace ZK7NSRK {

class RkHeap;

// With a heap: that heap's Allocate; without one: the C library's malloc.
// Returns null when the source is exhausted; the size is not rounded here.
void* zkmalloc(unsigned long size, RkHeap* heap);

// With a heap: that heap's Free; without one: the C library's free.
// A null pointer is accepted.
void zkfree(void* p, RkHeap* heap);

}  // namespace ZK7NSRK

// Build an object at the given place; nothing is allocated.
void* operator new(std::size_t size, char* place) noexcept;
void* operator new[](std::size_t size, char* place) noexcept;

#endif
