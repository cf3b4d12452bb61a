// ChunkHeap: base of the objects that live on a chunk's own pool heap. They
// are allocated from the chunk's heap and go with it in one step; deleting a
// single one runs its destructor and frees nothing. ChunkHeapFixed is the
// same without a virtual destructor and with blocks that can never be given
// back one by one (no block header): for the many small tree objects.
#ifndef ZK7_MODEL_CHUNK_HEAP_H
#define ZK7_MODEL_CHUNK_HEAP_H

#include <cstddef>

#include "model/chunk.h"
#include "rusk/rk_heap.h"

namespace ZK7NS {

class ChunkHeap {
 public:
  virtual ~ChunkHeap() {}

  static void* operator new(std::size_t size, Chunk* chunk);
  static void* operator new[](std::size_t size, Chunk* chunk);
  // Returns the block to the chunk's heap (nothing without chunk or heap).
  static void operator delete(void* p, Chunk* chunk);
  // Returns the block that begins 4 bytes before p to the chunk's heap.
  static void operator delete[](void* p, Chunk* chunk);
  // Deleting a single object gives nothing back: the heap holds the memory.
  static void operator delete(void* p) {}
  static void operator delete[](void* p) {}
};

class ChunkHeapFixed {
 public:
  // A header-less block of the chunk's heap (null without chunk or memory:
  // noexcept, so that a new-expression given null builds nothing).
  static void* operator new(std::size_t size, Chunk* chunk) noexcept;
  // Nothing is given back: the heap holds the memory.
  static void operator delete(void* p, Chunk* chunk) {}
  static void operator delete(void* p) {}
};

// The chunk's heap, created on first use; the block of the given size from it.
void* chunk_heap_allocate(Chunk* chunk, std::size_t size);
// The same as a header-less block that only goes with the heap. Every token
// and node takes one: the common case, a heap made already with room in its
// chunk, is inline; chunk_heap_allocate_first makes the heap.
void* chunk_heap_allocate_first(Chunk* chunk, std::size_t size);
inline void* chunk_heap_allocate_fixed(Chunk* chunk, std::size_t size) {
  if (chunk == nullptr) return nullptr;
  ZK7NSRK::RkHeap* heap = chunk->m_heap;
  return heap != nullptr ? heap->AllocateFixed(size) : chunk_heap_allocate_first(chunk, size);
}
inline void* ChunkHeapFixed::operator new(std::size_t size, Chunk* chunk) noexcept {
  return chunk_heap_allocate_fixed(chunk, size);
}

}  // namespace ZK7NS

// The same for types that do not derive from ChunkHeap.
void* operator new(std::size_t size, ZK7NS::Chunk* chunk);
void* operator new[](std::size_t size, ZK7NS::Chunk* chunk);

#endif
