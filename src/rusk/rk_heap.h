// RkHeap: pool allocator for one owner. Blocks are carved from chunks,
// rounded up to a size class, recycled through per-size free lists and given
// back all at once when the heap is destroyed. Block lengths step by a
// quarter of a power of two. A heap's first chunk is small (or as large as
// the size hint asks) and each further one twice as large, up to a limit; chunks of these sizes
// come from and go back to a bounded process-level pool, so that the heaps of
// the next chunk list reuse memory that is already mapped. A heap may live
// in its own first chunk (Create), and objects that are never freed one by
// one may take blocks without a header (AllocateFixed). The heaps of one
// owner may take their chunks from an arena while they are first filled
// (RkHeapArena), which takes back the unused end of each when it is sealed.
#ifndef ZK7_RUSK_RK_HEAP_H
#define ZK7_RUSK_RK_HEAP_H

#include <atomic>
#include <cstring>

#include "rusk/rk_window.h"

// Under AddressSanitizer every block is unpoisoned by the out-of-line path.
#if defined(__SANITIZE_ADDRESS__)
#define RK_HEAP_INLINE_FIXED 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RK_HEAP_INLINE_FIXED 0
#endif
#endif
#ifndef RK_HEAP_INLINE_FIXED
#define RK_HEAP_INLINE_FIXED 1
#endif

namespace ZK7NSRK {

// Where a heap reports its work: the timing record and the API trace live in
// the application core, which installs these once at start-up. Any member may
// be null; with no hooks installed the heap reports nothing.
struct RkHeapHooks {
  void (*allocation_request)(unsigned long size);  // every non-zero Allocate
  void (*allocation_time)(long long elapsed);      // time spent in chunk malloc
  void (*release_time)(long long elapsed);         // time spent in DeallocateAll
  bool (*tracing_on)();                            // the trace object's on/off flag
  void (*note)(const char* text);                  // a trace note
};

// Installs the hooks (null removes them). The table must outlive its use.
void SetRkHeapHooks(const RkHeapHooks* hooks);
// The installed hooks (set through SetRkHeapHooks only).
extern std::atomic<const RkHeapHooks*> g_rk_heap_hooks;

// Gives every chunk kept in the process-level chunk pool back to the C
// library (the clean-up does this); heaps still alive keep theirs.
void RkHeapPoolRelease();
// Bytes of chunks the pool keeps now.
unsigned long RkHeapPoolBytes();
// Bytes the heaps hold now: their standard chunks and the arenas' slabs,
// which the pool's peak (and so what it keeps) follows.
unsigned long RkHeapHeldBytes();

// The pages the pool asks for its next slab: huge pages, which spare a
// large first parse most of its page faults, until faulting in a slab of
// them takes longer than kSlowMicros; then small pages for the next
// kSmallRun slabs before huge pages are tried again. On a virtual machine
// whose host takes back the guest's free memory in huge-page blocks, a
// fresh huge page is such a block and costs several times its small pages
// (huge pages freed moments before cost a tenth of them).
class RkSlabPages {
 public:
  static constexpr long long kSlowMicros = 2000;  // 2 MB: twice what small pages cost there
  static constexpr int kSmallRun = 32;            // 64 MB
  bool Huge() const { return m_small == 0; }
  // A slab was faulted in with the pages Huge() gave, in `micros`
  // microseconds (-1: the system faults in as pages are used, untimed).
  void Taken(bool huge, long long micros);

 private:
  int m_small = 0;  // slabs still to take with small pages
};

class RkHeap;

// The blocks the heaps of one owner (a chunk list) draw while they are first
// filled: pieces carved one after the other from slabs, so that a heap that
// is sealed when its owner is done filling it gives the unused end of its
// last piece back to the next heap instead of leaving it unused. A slab goes
// back to the C library with its last piece (or with the arena, when it
// holds none); each piece keeps its slab's address in the word before it.
// An arena is used by one thread at a time; the pieces may go from any.
class RkHeapArena {
 public:
  RkHeapArena() = default;
  // Drops the current slab: it goes now, or with its last piece.
  ~RkHeapArena();
  RkHeapArena(const RkHeapArena&) = delete;
  RkHeapArena& operator=(const RkHeapArena&) = delete;
  // Bytes of the slabs the arena took from the C library so far.
  unsigned long Taken() const { return m_taken; }

  // Slab sizes: the first small, each further one twice as large up to the
  // largest; pieces are at most kMaxPiece bytes (larger blocks take a chunk
  // of the C library of their own).
  static const unsigned long kFirstSlab = 64UL * 1024;
  static const unsigned long kLargestSlab = 1024UL * 1024;
  static const unsigned long kMaxPiece = 16UL * 1024;

 private:
  friend class RkHeap;
  // A piece of `size` bytes (a multiple of 8, at most kMaxPiece), null
  // without memory; a new slab's malloc is timed through the hooks.
  char* take(unsigned long size, const RkHeapHooks* hooks);
  // Shortens the piece last taken from `size` to `used` bytes; false (and
  // nothing done) for any other piece.
  bool trim(char* piece, unsigned long size, unsigned long used);
  // Gives a piece back; its slab goes with the last one.
  static void give(char* piece);
  static void drop(char* slab);

  char* m_slab = nullptr;  // the slab pieces are carved from now
  unsigned long m_size = 0;  // its bytes
  unsigned long m_used = 0;  // its bytes carved (its header included)
  unsigned long m_next = kFirstSlab;
  unsigned long m_taken = 0;
};

class RkHeap {
 public:
  // Chunk header (the link to the chunk before and the size word); a home
  // chunk has none.
  static const unsigned long headersize = 16;
  // Block header (the size asked for); keeps blocks 8-byte aligned, which is
  // all that the objects kept on a heap need, and lets a 248-byte object
  // (a token) fit a 256-byte block.
  static const unsigned long blockheader = 8;

  // The pool keeps chunks of its standard sizes only: a header-less block
  // of PooledBlockSize(k) bytes (k from 0 to kPooledBlockSizes - 1, growing)
  // that needs a chunk of its own gets one of them, which goes back to the
  // pool with the heap instead of to the C library.
  static const int kPooledBlockSizes = 5;
  static unsigned long PooledBlockSize(int k);
  // The largest first chunk a size hint gets (header included): a larger
  // hint gets this one too.
  static const unsigned long kLargestFirstChunk = 11136;

  explicit RkHeap(unsigned long sizehint);
  ~RkHeap();
  // A heap whose record lives at the start of its own first chunk, so that
  // a small owner pays for one block of the C library; null without memory.
  // Such a heap goes with Destroy, never with delete.
  static RkHeap* Create(unsigned long sizehint);
  // The same with the chunks drawn from the arena until Seal; null without
  // memory. The arena must outlive the heap's filling (until Seal).
  static RkHeap* Create(unsigned long sizehint, RkHeapArena* arena);
  static void Destroy(RkHeap* heap);
  // Ends the drawing from the arena: the unused end of the last chunk goes
  // back to the arena when nothing was carved after it; later chunks come
  // from the pool. Nothing for a heap without arena.
  void Seal();
  RkHeap(const RkHeap&) = delete;
  RkHeap& operator=(const RkHeap&) = delete;

  // Usable bytes of at least the given size, or null (size 0, size too large
  // for a size class, or no memory for a new chunk).
  void* Allocate(unsigned long size);
  // Bytes for an object that is never freed on its own (it goes with the
  // heap): no block header, the size rounded up to 8; null as Allocate.
  // Free must not be given such a block. Every token and node comes from
  // here: the common case (room in the current chunk, no hooks) is inline.
  void* AllocateFixed(unsigned long size) {
    void* block = TryAllocateFixed(size);
    return block != nullptr ? block : allocate_fixed(size);
  }
  // AllocateFixed's common case alone: the block when the current chunk has
  // room and no hooks are installed, else null (and nothing done), so that
  // a caller can keep its own general way out of line.
  void* TryAllocateFixed(unsigned long size) {
#if RK_HEAP_INLINE_FIXED
    unsigned long length = (size + 7) & ~7UL;
    if (size != 0 && size <= kMaxFixed && g_rk_heap_hooks.load(std::memory_order_acquire) == nullptr) {
      if (m_recycled != nullptr && !m_waiting && length == m_recycledlen) {
        char* block = m_recycled;
        char* next;
        std::memcpy(&next, block, sizeof(next));
        m_recycled = next;
        return block;
      }
      if (m_chunk != nullptr && m_remaining >= length) {
        char* block = m_chunk + (m_chunksize - m_remaining);
        m_remaining -= static_cast<unsigned int>(length);
        return block;
      }
    }
#else
    (void)size;
#endif
    return nullptr;
  }
  // Keeps a header-less block of this heap that its owner is done with for
  // an AllocateFixed of the same length (rounded up to 8, below 32 KB) once
  // EndRecycledWait is called: until then the block keeps what it holds
  // but its first word, since its owner may still read it. The recycled
  // blocks are of one length, the first one's, and a block of another
  // length is not kept. DeallocateAll forgets them.
  void RecycleFixed(void* p, unsigned long size);
  // The recycled blocks may serve AllocateFixed from now on.
  void EndRecycledWait() {
    if (m_waiting) end_recycled_wait();
  }
  // Puts a block of this heap on its free list; returns the size asked for
  // when it was allocated, 0 for a null pointer.
  unsigned long Free(void* p);
  // Gives every chunk back to the C library.
  void DeallocateAll();
  // Bytes of the heap's chunks (with their headers), counted along them.
  unsigned long Total() const;

 private:
  // Block lengths: 16, 24, 32, then each power of two in quarters (40, 48,
  // 56, 64, 80, ...), so that an object wastes at most a fifth of its block.
  static const int kClasses = 107;
  static unsigned int SizeClass(unsigned long need);
  static unsigned long BlockLength(unsigned int cls);
  static const unsigned long kMaxFixed = 0x80000000UL;  // block lengths are 32-bit
  // The record with the first chunk's size found by the caller.
  RkHeap(unsigned long sizehint, unsigned long firstchunk);
  // AllocateFixed for every case.
  void* allocate_fixed(unsigned long size);
  void end_recycled_wait();
  // Allocate without the report of the request.
  void* carve(unsigned long size, const RkHeapHooks* hooks);
  // Room for `length` more bytes at the bump pointer (a new chunk when the
  // current one has too little); false without memory. The common case, room
  // left in the current chunk, is tested inline; new_chunk does the rest.
  bool make_room(unsigned long length, const RkHeapHooks* hooks) {
    if (m_chunk != nullptr && m_remaining >= length) return true;
    return new_chunk(length, hooks);
  }
  bool new_chunk(unsigned long length, const RkHeapHooks* hooks);
  // A chunk of `chunksize` bytes from the arena, or null when the arena
  // takes no piece that large or has no memory.
  static char* take_arena_chunk(RkHeapArena* arena, unsigned long chunksize, const RkHeapHooks* hooks);
  // Gives every chunk but the home one back (to the pool or the C
  // library), and then the home chunk `home` when it is given (Destroy),
  // all under one take of the pool lock; leaves the fields as they are.
  void release_chunks(char* home);
  // The empty state: no chunk but the home chunk, no free lists.
  void reset();

  // The current chunk and the recycled blocks are pointers, read by every
  // allocation (as 32-bit links their shifts cost the allocation's callers
  // registers); the free-list heads, read only by Allocate and Free, are a
  // 32-bit link (RkLink: a heap's blocks lie in the process's window), so
  // that the record takes 40 bytes.
  char* m_chunk;
  // Header-less blocks given back by RecycleFixed (each holds the next),
  // taken first by AllocateFixed, all of m_recycledlen bytes.
  char* m_recycled;
  // The free-list heads, carved from the heap itself on the first Free, so
  // that a heap that never frees (most do not) keeps none.
  RkLink<void*> m_freelist;
  // Chunk sizes are below 4 GB: a block is at most 2 GB. The first chunk's
  // size (that of the size hint, at most kLargestFirstChunk, which 15 bits
  // hold: see rk_heap.cpp); a heap made by Create lives at the start of its
  // home chunk, kept until Destroy.
  unsigned int m_firstchunk : 15;
  unsigned int m_homed : 1;
  unsigned int m_recycledlen : 15;
  unsigned int m_waiting : 1;  // the recycled blocks wait for EndRecycledWait
  char* home() const { return m_homed ? reinterpret_cast<char*>(const_cast<RkHeap*>(this)) : nullptr; }
  // The arena the heap is filled from, null once sealed or without one.
  RkHeapArena* filling_arena() const;
  // The home chunk's size word (bytes, the low bit for an arena's piece).
  unsigned long home_word() const { return m_homesize | (m_homearena ? 1UL : 0UL); }
  unsigned int m_chunksize;
  unsigned int m_remaining;
  // The size of the next chunk, header included (below 32 KB: see
  // rk_heap.cpp); the home chunk's bytes (0 for a heap without one), which are
  // its record and blocks without a chunk header, since it has no chunk
  // before it in the chain; and whether it is a piece of an arena.
  // While the heap is filled from an arena (its home a piece of it, until
  // Seal), m_filling is set and the arena is that of the home piece's slab
  // (filling_arena).
  unsigned int m_nextchunk : 15;
  unsigned int m_filling : 1;
  unsigned int m_homesize : 15;
  unsigned int m_homearena : 1;
};

}  // namespace ZK7NSRK

#endif
