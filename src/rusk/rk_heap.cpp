// RkHeap implementation: bump allocation in chunks that double in size from
// 696 bytes (or a larger first size from the owner's hint) to 1,392 bytes,
// blocks of the size classes 16, 24, 32, 40, 48, 56, 64, 80, ... with an
// 8-byte header holding the requested size, header-less blocks for objects
// that go with the heap, LIFO free lists per size class, heaps housed in
// their own first chunk, and the process-level pool of chunks shared by all
// heaps.
#include "rusk/rk_heap.h"

#include "rusk/rk_lock.h"
#include "rusk/rk_memory.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <time.h>

#if defined(__SANITIZE_ADDRESS__)
#define RK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)  // clang's way of saying it
#define RK_ASAN 1
#endif
#endif

#if defined(RK_ASAN)
// Under AddressSanitizer the parts of a chunk that no caller owns (uncarved
// space, free blocks, the rest of a block past the size asked for) are marked
// unaddressable, so that overruns and uses after Free are caught.
extern "C" void __asan_poison_memory_region(void const volatile* addr, size_t size);
extern "C" void __asan_unpoison_memory_region(void const volatile* addr, size_t size);
#define RK_POISON(addr, size) __asan_poison_memory_region((addr), (size))
#define RK_UNPOISON(addr, size) __asan_unpoison_memory_region((addr), (size))
#else
#define RK_POISON(addr, size) ((void)(addr), (void)(size))
#define RK_UNPOISON(addr, size) ((void)(addr), (void)(size))
#endif

namespace ZK7NSRK {

namespace {

const unsigned long kMaxNeed = 0x80000000UL;  // block lengths are 32-bit

// Chunk sizes (header included): the smallest chunk holds exactly what a
// lone `;` parses into with the heap housed in it (the chunk header, the
// 48-byte heap record, a 104-byte token and six nodes, which took 88 bytes
// each when the size was set: 696 bytes),
// so that a script of many tiny statements carries no unused reservation per
// statement. A heap's first
// chunk is the smallest standard size that holds the size hint its owner
// gives (chunks give none: sizing by text length left more unused); each
// further one is twice as large as the one before, up to kLargestChunk,
// which is small because the unused end of a heap's last chunk weighs more
// than the number of chunks. A block that does not fit the next size gets
// a chunk of its own size.
const unsigned long kFirstChunk = 696;
const int kPoolClasses = 5;    // 696 bytes to 11.1 KB
const int kGrowthClasses = 2;  // growth by doubling stops at 1,392 bytes
const unsigned long kLargestChunk = kFirstChunk << (kGrowthClasses - 1);

// The standard chunk size for a size hint.
unsigned long first_chunk_for(unsigned long sizehint) {
  unsigned long size = kFirstChunk;
  for (int k = 1; k < kPoolClasses && size < sizehint; ++k) size *= 2;
  return size;
}

// The process-level pool: chunks of the standard sizes that heaps gave back,
// kept (up to kPoolLimit bytes) for the next heaps instead of being returned
// to the C library and faulted in again.
const unsigned long kPoolLimit = 64UL * 1024 * 1024;
RkCriticalSection g_pool_lock("zk7_heap_pool");
char* g_pool[kPoolClasses];
unsigned long g_pool_bytes = 0;

// The pool class of a chunk size, -1 for a size the pool does not keep.
int pool_class(unsigned long chunksize) {
  for (int k = 0; k < kPoolClasses; ++k)
    if (chunksize == (kFirstChunk << k)) return k;
  return -1;
}

char* pool_take(unsigned long chunksize) {
  int k = pool_class(chunksize);
  if (k < 0) return nullptr;
  g_pool_lock.lock();
  char* chunk = g_pool[k];
  if (chunk != nullptr) {
    RK_UNPOISON(chunk, sizeof(char*));
    memcpy(&g_pool[k], chunk, sizeof(char*));
    g_pool_bytes -= chunksize;
  }
  g_pool_lock.unlock();
  return chunk;
}

// Keeps the chunk in the pool, whose lock the caller holds; false when the
// pool does not take it.
bool pool_keep_locked(char* chunk, unsigned long chunksize) {
  int k = pool_class(chunksize);
  if (k < 0) return false;
  bool kept = g_pool_bytes + chunksize <= kPoolLimit;
  if (kept) {
    RK_UNPOISON(chunk, sizeof(char*));
    memcpy(chunk, &g_pool[k], sizeof(char*));
    g_pool[k] = chunk;
    g_pool_bytes += chunksize;
    // The link stays addressable, like a live chunk's header: the leak
    // checker does not read poisoned memory, so a poisoned link would hide
    // every chunk behind the first from it and report them as leaked.
    RK_POISON(chunk + sizeof(char*), chunksize - sizeof(char*));
  }
  return kept;
}

// Keeps the chunk in the pool; false when the pool does not take it.
bool pool_give(char* chunk, unsigned long chunksize) {
  if (pool_class(chunksize) < 0) return false;
  g_pool_lock.lock();
  bool kept = pool_keep_locked(chunk, chunksize);
  g_pool_lock.unlock();
  return kept;
}

// Microseconds of a monotonic clock, as the performance counter gives them.
long long now_us() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000LL + ts.tv_nsec / 1000;
}

// Trace notes of chunk traffic are written when tracing is on and ZK7TRACEVM
// is set to any value.
bool trace_vm(const RkHeapHooks* h) {
  if (h == nullptr || h->tracing_on == nullptr || h->note == nullptr) return false;
  if (!h->tracing_on()) return false;
  return getenv("ZK7TRACEVM") != nullptr;
}

}  // namespace

std::atomic<const RkHeapHooks*> g_rk_heap_hooks{nullptr};

void SetRkHeapHooks(const RkHeapHooks* hooks) { g_rk_heap_hooks.store(hooks, std::memory_order_release); }

void RkHeapPoolRelease() {
  g_pool_lock.lock();
  for (int k = 0; k < kPoolClasses; ++k) {
    while (g_pool[k] != nullptr) {
      char* chunk = g_pool[k];
      RK_UNPOISON(chunk, kFirstChunk << k);
      memcpy(&g_pool[k], chunk, sizeof(char*));
      free(chunk);
    }
  }
  g_pool_bytes = 0;
  g_pool_lock.unlock();
}

unsigned long RkHeapPoolBytes() {
  g_pool_lock.lock();
  unsigned long bytes = g_pool_bytes;
  g_pool_lock.unlock();
  return bytes;
}

RkHeap::RkHeap(unsigned long sizehint)
    : m_freelist(nullptr),
      m_chunk(nullptr),
      m_home(nullptr),
      m_total(0),
      m_sizehint(static_cast<unsigned int>(sizehint < kMaxNeed ? sizehint : kMaxNeed)),
      m_chunksize(0),
      m_remaining(0),
      m_nextchunk(static_cast<unsigned int>(first_chunk_for(sizehint))) {}

RkHeap::~RkHeap() { DeallocateAll(); }

namespace {

// Space taken by a heap record at the start of its home chunk's usable bytes.
constexpr unsigned long kHomeRecord = (sizeof(RkHeap) + 7) & ~7UL;

// A chunk from the pool or the C library, traced; null without memory.
char* take_chunk(unsigned long chunksize, const RkHeapHooks* hooks);

}  // namespace

// A home chunk holds the heap record first and then the chunk header, so
// that the owner's pointer to the heap is the pointer to the C library's
// block.
RkHeap* RkHeap::Create(unsigned long sizehint) {
  const RkHeapHooks* hooks = g_rk_heap_hooks.load(std::memory_order_acquire);
  unsigned long need = headersize + kHomeRecord;
  unsigned long chunksize = first_chunk_for(sizehint > need ? sizehint : need);
  char* chunk = take_chunk(chunksize, hooks);
  if (chunk == nullptr) return nullptr;
  RK_UNPOISON(chunk, kHomeRecord + headersize);
  char* next = nullptr;
  memcpy(chunk + kHomeRecord, &next, sizeof(next));
  memcpy(chunk + kHomeRecord + sizeof(next), &chunksize, sizeof(chunksize));
  RkHeap* heap = new (chunk) RkHeap(sizehint);
  heap->m_home = chunk;
  heap->reset();
  return heap;
}

void RkHeap::Destroy(RkHeap* heap) {
  if (heap == nullptr) return;
  char* home = heap->m_home;
  heap->~RkHeap();  // every chunk but the home one
  if (home == nullptr) return;
  unsigned long chunksize;
  memcpy(&chunksize, home + kHomeRecord + sizeof(char*), sizeof(chunksize));
  if (!pool_give(home, chunksize)) free(home);
}

void RkHeap::reset() {
  m_freelist = nullptr;
  m_nextchunk = static_cast<unsigned int>(first_chunk_for(m_sizehint));
  if (m_home == nullptr) {
    m_chunk = nullptr;
    m_chunksize = 0;
    m_remaining = 0;
    m_total = 0;
    return;
  }
  // The home chunk stays, with what follows the record free again.
  unsigned long chunksize;
  memcpy(&chunksize, m_home + kHomeRecord + sizeof(char*), sizeof(chunksize));
  m_chunk = m_home;
  m_chunksize = static_cast<unsigned int>(chunksize);
  m_remaining = static_cast<unsigned int>(chunksize - headersize - kHomeRecord);
  m_total = chunksize;
  if (m_nextchunk < kLargestChunk && m_nextchunk <= chunksize) m_nextchunk = static_cast<unsigned int>(chunksize * 2);
  RK_POISON(m_home + kHomeRecord + headersize, m_remaining);
}

// Classes 0 to 2 hold blocks of 16, 24 and 32 bytes; from there on each
// power of two is split in quarters: 40, 48, 56, 64, 80, 96, 112, 128, 160, ...
// The class is that of the smallest length that holds the need. Needs up to
// kTableNeed (nearly every object) find their class in a table.
namespace {

constexpr int kClassCount = 107;
constexpr unsigned long kTableNeed = 4096;

constexpr unsigned long block_length_of(unsigned int cls) {
  if (cls < 3) return 16UL + 8UL * cls;
  unsigned int j = cls - 3;
  unsigned long base = 1UL << (5 + j / 4);
  return base + (j % 4 + 1) * (base / 4);
}

// Every block length is a multiple of 8, so a need and the need rounded up
// to a multiple of 8 fall in the same class.
struct SizeClassTable {
  unsigned char cls[kTableNeed / 8 + 1];
  constexpr SizeClassTable() : cls() {
    unsigned int c = 0;
    for (unsigned long i = 0; i <= kTableNeed / 8; ++i) {
      while (block_length_of(c) < i * 8) ++c;
      cls[i] = static_cast<unsigned char>(c);
    }
  }
};

constexpr SizeClassTable kSizeClasses;

}  // namespace

unsigned int RkHeap::SizeClass(unsigned long need) {
  static_assert(kClassCount == kClasses, "one class count");
  if (need <= kTableNeed) return kSizeClasses.cls[(need + 7) >> 3];
  // 2^(b-1) < need <= 2^b (b is the bit length of need - 1; unsigned long has
  // 32 bits on i386 and 64 on x86-64); the quarter q (1 to 4) of that range
  // that holds it.
  const int bits = static_cast<int>(sizeof(unsigned long) * 8);
  unsigned int b = static_cast<unsigned int>(bits - __builtin_clzl(need - 1));
  unsigned long base = 1UL << (b - 1);
  unsigned long step = base / 4;
  unsigned long q = (need - base + step - 1) / step;
  return 3 + (b - 6) * 4 + static_cast<unsigned int>(q - 1);
}

unsigned long RkHeap::BlockLength(unsigned int cls) { return block_length_of(cls); }

void* RkHeap::Allocate(unsigned long size) {
  if (size == 0) return nullptr;
  const RkHeapHooks* hooks = g_rk_heap_hooks.load(std::memory_order_acquire);
  if (hooks != nullptr && hooks->allocation_request != nullptr) hooks->allocation_request(size);
  return carve(size, hooks);
}

namespace {

char* take_chunk(unsigned long chunksize, const RkHeapHooks* hooks) {
  char* chunk = pool_take(chunksize);
  if (chunk != nullptr) return chunk;
  long long start = now_us();
  chunk = static_cast<char*>(malloc(chunksize));
  long long elapsed = now_us() - start;
  if (hooks != nullptr && hooks->allocation_time != nullptr) hooks->allocation_time(elapsed);
  if (chunk != nullptr && trace_vm(hooks)) {
    char text[64];
    snprintf(text, sizeof(text), "malloc(%d) -> 0x%p", static_cast<int>(chunksize), static_cast<void*>(chunk));
    hooks->note(text);
  }
  return chunk;
}

}  // namespace

bool RkHeap::new_chunk(unsigned long length, const RkHeapHooks* hooks) {
  unsigned long chunksize = m_nextchunk;
  if (chunksize < length + headersize) chunksize = length + headersize;
  if (m_nextchunk < kLargestChunk) m_nextchunk *= 2;
  unsigned long usable = chunksize - headersize;
  char* chunk = take_chunk(chunksize, hooks);
  if (chunk == nullptr) return false;
  RK_UNPOISON(chunk, headersize);
  memcpy(chunk, &m_chunk, sizeof(m_chunk));
  memcpy(chunk + sizeof(m_chunk), &chunksize, sizeof(chunksize));
  RK_POISON(chunk + headersize, usable);
  m_chunk = chunk;
  m_chunksize = static_cast<unsigned int>(chunksize);
  m_remaining = static_cast<unsigned int>(usable);
  m_total += chunksize;
  return true;
}

void* RkHeap::allocate_fixed(unsigned long size) {
  if (size == 0) return nullptr;
  const RkHeapHooks* hooks = g_rk_heap_hooks.load(std::memory_order_acquire);
  if (hooks != nullptr && hooks->allocation_request != nullptr) hooks->allocation_request(size);
  if (size > kMaxNeed) return nullptr;
  unsigned long length = (size + 7) & ~7UL;
  if (!make_room(length, hooks)) return nullptr;
  char* block = m_chunk + (m_chunksize - m_remaining);
  m_remaining -= static_cast<unsigned int>(length);
  RK_UNPOISON(block, size);
  return block;
}

void* RkHeap::carve(unsigned long size, const RkHeapHooks* hooks) {
  if (size > kMaxNeed - blockheader) return nullptr;

  unsigned long need = size + blockheader;
  unsigned int cls = SizeClass(need);
  char* block = nullptr;
  if (m_freelist != nullptr && m_freelist[cls] != nullptr) {
    block = static_cast<char*>(m_freelist[cls]);
    RK_UNPOISON(block, blockheader);
    void* next;
    memcpy(&next, block, sizeof(next));
    m_freelist[cls] = next;
  }
  unsigned long blocklen = BlockLength(cls);

  if (block == nullptr) {
    if (!make_room(blocklen, hooks)) return nullptr;
    block = m_chunk + (m_chunksize - m_remaining);
    m_remaining -= static_cast<unsigned int>(blocklen);
  }
  RK_UNPOISON(block, need);
  memcpy(block, &size, sizeof(size));
  return block + blockheader;
}

unsigned long RkHeap::Free(void* p) {
  if (p == nullptr) return 0;
  char* block = static_cast<char*>(p) - blockheader;
  unsigned long size;
  memcpy(&size, block, sizeof(size));
  if (m_freelist == nullptr) {
    void* heads = carve(kClasses * sizeof(void*), g_rk_heap_hooks.load(std::memory_order_acquire));
    if (heads == nullptr) return size;  // the block is lost to reuse, not to the heap
    memset(heads, 0, kClasses * sizeof(void*));
    m_freelist = static_cast<void**>(heads);
  }
  unsigned int cls = SizeClass(size + blockheader);
  memcpy(block, &m_freelist[cls], sizeof(void*));
  m_freelist[cls] = block;
  RK_POISON(block, BlockLength(cls));
  return size;
}

void RkHeap::DeallocateAll() {
  const RkHeapHooks* hooks = g_rk_heap_hooks.load(std::memory_order_acquire);
  long long start = now_us();
  bool trace = m_chunk != nullptr && trace_vm(hooks);
  // The chunks go to the pool under one take of its lock (a heap has many);
  // those it does not keep are chained, in their order, and freed after.
  char* rest = nullptr;
  char** rest_end = &rest;
  if (m_chunk != nullptr && m_chunk != m_home) {
    g_pool_lock.lock();
    while (m_chunk != nullptr && m_chunk != m_home) {
      char* chunk = m_chunk;
      unsigned long chunksize;
      memcpy(&m_chunk, chunk, sizeof(m_chunk));
      memcpy(&chunksize, chunk + sizeof(m_chunk), sizeof(chunksize));
      if (pool_keep_locked(chunk, chunksize)) continue;
      *rest_end = chunk;
      rest_end = reinterpret_cast<char**>(chunk);
    }
    *rest_end = nullptr;
    g_pool_lock.unlock();
  }
  while (rest != nullptr) {
    char* chunk = rest;
    memcpy(&rest, chunk, sizeof(rest));
    char text[64];
    if (trace) snprintf(text, sizeof(text), "free(0x%p)", static_cast<void*>(chunk));
    free(chunk);
    if (trace) hooks->note(text);
  }
  if (hooks != nullptr && hooks->release_time != nullptr) hooks->release_time(now_us() - start);
  // The free lists lived in the released chunks: forget them too.
  reset();
}

}  // namespace ZK7NSRK
