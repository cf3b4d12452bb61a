// Allocation on a chunk's own pool heap.
#include "model/chunk_heap.h"

#include "model/chunk.h"
#include "rusk/rk_heap.h"

namespace ZK7NS {

// Takes blocks from the heap a chunk owns, making that heap on the first request, and gives back
// null when there is no chunk or no heap. The operators here are thin wrappers that pass the chunk
// from new (chunk) T on to it.
void* chunk_heap_allocate(Chunk* chunk, std::size_t size) {
  if (chunk == nullptr) return nullptr;
  ZK7NSRK::RkHeap* heap = chunk->GetHeap(true);
  if (heap == nullptr) return nullptr;
  return heap->Allocate(size);
}

void* chunk_heap_allocate_first(Chunk* chunk, std::size_t size) {
  if (chunk == nullptr) return nullptr;
  ZK7NSRK::RkHeap* heap = chunk->GetHeap(true);
  if (heap == nullptr) return nullptr;
  // A block from here has no header, so it must never be passed to the heap's Free.
  return heap->AllocateFixed(size);
}

void* ChunkHeap::operator new(std::size_t size, Chunk* chunk) { return chunk_heap_allocate(chunk, size); }

void* ChunkHeap::operator new[](std::size_t size, Chunk* chunk) { return chunk_heap_allocate(chunk, size); }

void ChunkHeap::operator delete(void* p, Chunk* chunk) {
  if (chunk == nullptr || p == nullptr) return;
  // Passes false, where allocation passes true: giving a block back is no reason to make a heap.
  ZK7NSRK::RkHeap* heap = chunk->GetHeap(false);
  if (heap != nullptr) heap->Free(p);
}

void ChunkHeap::operator delete[](void* p, Chunk* chunk) {
  if (chunk == nullptr || p == nullptr) return;
  ZK7NSRK::RkHeap* heap = chunk->GetHeap(false);
  if (heap != nullptr) heap->Free(static_cast<char*>(p) - 4);
}

}  // namespace ZK7NS

void* operator new(std::size_t size, ZK7NS::Chunk* chunk) { return ZK7NS::chunk_heap_allocate(chunk, size); }

void* operator new[](std::size_t size, ZK7NS::Chunk* chunk) { return ZK7NS::chunk_heap_allocate(chunk, size); }
