// RkHeap implementation: bump allocation in chunks that double in size from
// 696 bytes (or a larger first size from the owner's hint) to 1,392 bytes,
// blocks of the size classes 16, 24, 32, 40, 48, 56, 64, 80, ... with an
// 8-byte header holding the requested size, header-less blocks for objects
// that go with the heap, LIFO free lists per size class, heaps housed in
// their own first chunk, the process-level pool of chunks shared by all
// heaps, which takes fresh memory in prefaulted slabs once the process grows,
// and the arenas whose pieces one owner's heaps take while they are filled.
// Every chunk and slab is a block of the process's window (rk_window.h), so
// that the records on the heaps link each other by 32-bit addresses; where
// the comments below say a block goes to or comes from the C library, it is
// the window's.
#include "rusk/rk_heap.h"

#include "rusk/rk_memory.h"
#include "rusk/rk_window.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <pthread.h>
#include <time.h>
#if defined(__linux__)
#include <sys/mman.h>
#endif

// Under AddressSanitizer the parts of a chunk that no caller owns (uncarved
// space, free blocks, the rest of a block past the size asked for) are marked
// unaddressable, so that overruns and uses after Free are caught.
#include "rusk/rk_asan.h"

namespace ZK7NSRK {

namespace {

const unsigned long kMaxNeed = 0x80000000UL;  // block lengths are 32-bit

// Chunk sizes (header included): the smallest chunk holds what a lone `;`
// parses into with the heap housed in it (the heap record, a token and six
// nodes, which took 48, 104 and 88 bytes when the size was set, and the
// chunk header a home chunk had then: 696 bytes),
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
static_assert((kFirstChunk << (kPoolClasses - 1)) == RkHeap::kLargestFirstChunk,
              "the largest first chunk is the largest pooled size");
static_assert(RkHeap::kLargestFirstChunk < (1UL << 15), "a heap's first chunk size fits its 15-bit field");
static_assert(sizeof(void*) < 8 || sizeof(RkHeap) == 40, "a heap record of 40 bytes on 64-bit builds");
static_assert(RkHeapArena::kMaxPiece < (1UL << 15) && 2 * RkHeap::kLargestFirstChunk < (1UL << 15),
              "the next chunk's size fits its 15-bit field");

// The standard chunk size for a size hint.
unsigned long first_chunk_for(unsigned long sizehint) {
  unsigned long size = kFirstChunk;
  for (int k = 1; k < kPoolClasses && size < sizehint; ++k) size *= 2;
  return size;
}

// The process-level pool: chunks of the standard sizes that heaps gave back,
// kept for the next heaps instead of being returned to the C library and
// faulted in again. The pool keeps at least kPoolLimit bytes, and up to the
// most that heaps held at once in the current or the previous period of the
// process (a period ends when the heaps give back all but an eighth of
// their peak, as when a large chunk list goes), at most kRetainLimit: a
// second pass over a large script finds its memory pooled, and a process
// whose scripts become small gives the memory back after two periods.
const unsigned long kPoolLimit = 64UL * 1024 * 1024;
const unsigned long kRetainLimit = sizeof(void*) >= 8 ? 1024UL * 1024 * 1024 : 256UL * 1024 * 1024;
// The pool lock: a plain mutex, ready before any constructor runs and after
// every destructor (heaps of static objects), and never taken twice by one
// thread, so it needs none of the named lock's owner bookkeeping.
class PoolLock {
 public:
  void lock() { pthread_mutex_lock(&m_mutex); }
  void unlock() { pthread_mutex_unlock(&m_mutex); }
  pthread_mutex_t m_mutex = PTHREAD_MUTEX_INITIALIZER;
};
PoolLock g_pool_lock;
char* g_pool[kPoolClasses];
unsigned long g_pool_bytes = 0;
unsigned long g_out_bytes = 0;   // bytes the heaps hold now: their standard chunks and the arenas' slabs
unsigned long g_peak_now = 0;    // the most they held in this period
unsigned long g_peak_prev = 0;   // and in the period before
unsigned long g_period_start = 0;  // what they held when this period began

// The bytes the pool keeps now; the pool lock is held.
unsigned long pool_limit_locked() {
  unsigned long peak = g_peak_now > g_peak_prev ? g_peak_now : g_peak_prev;
  if (peak > kRetainLimit) peak = kRetainLimit;
  return peak > kPoolLimit ? peak : kPoolLimit;
}

// Microseconds of a monotonic clock, as the performance counter gives them.
long long now_us() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000LL + ts.tv_nsec / 1000;
}

// Slabs. Once the process has taken kSlabAfter bytes of standard chunks from
// the C library, a pool that runs dry takes a slab of kSlabBytes at once,
// aligned to a huge page within a block of the C library, asks the system
// for huge pages there (or small pages, see RkSlabPages) and has it fault
// in all its pages in one call: a large first parse then pays for its
// fresh memory in a few calls instead of one page fault per page. The
// slab's chunks serve heaps like any pooled chunk; a slab goes
// back to the C library when all its chunks are in the pool and the pool is
// over its limit, or at the clean-up. The table keeps slab addresses
// inverted, so that no stale pointer of its own keeps a slab's memory
// reached.
const unsigned long kSlabAfter = 4UL * 1024 * 1024;
const unsigned long kSlabBytes = 2UL * 1024 * 1024;
const unsigned long kHugePage = 2UL * 1024 * 1024;
std::atomic<unsigned long> g_fresh_bytes{0};

struct Slab {
  uintptr_t hidden;     // ~address of the slab
  unsigned int lead;    // bytes of the C library's block before the slab
  unsigned int cls;     // pool class of its chunks
  unsigned int count;   // chunks in it (those still out, once draining)
  unsigned int free;    // chunks of it in the pool, when counted
  bool draining;        // its pooled chunks were dropped at the clean-up
  bool doomed;          // all its chunks are in the pool: it goes back now
  char* base() const { return reinterpret_cast<char*>(~hidden); }
};
Slab* g_slabs = nullptr;  // sorted by address
unsigned long g_slab_count = 0;
unsigned long g_slab_cap = 0;
unsigned long g_trim_at = kPoolLimit;  // pool bytes at which fully free slabs go
unsigned long g_slab_bytes = 0;        // slab memory held now
std::atomic<bool> g_populate_works{true};  // read outside the pool lock
RkSlabPages g_slab_pages;  // under the pool lock

unsigned long class_size(int k) { return kFirstChunk << k; }

// Per pool class, where the last search for a chunk of that class ended: a
// slab holds chunks of one class, and chunks of a class come and go in runs.
unsigned long g_last_slab[kPoolClasses];

// The slab that holds the chunk at `a` of pool class k, or null; the pool
// lock is held and there are slabs.
Slab* slab_search_locked(uintptr_t a, int k) {
  unsigned long& last = g_last_slab[k];
  if (last < g_slab_count) {
    uintptr_t base = ~g_slabs[last].hidden;
    if (a >= base && a < base + kSlabBytes) return &g_slabs[last];
  }
  unsigned long lo = 0, hi = g_slab_count;
  while (lo < hi) {
    unsigned long mid = (lo + hi) / 2;
    uintptr_t base = ~g_slabs[mid].hidden;
    if (a < base) {
      hi = mid;
    } else if (a >= base + kSlabBytes) {
      lo = mid + 1;
    } else {
      last = mid;
      return &g_slabs[mid];
    }
  }
  return nullptr;
}

// The slab that holds the chunk of pool class k, or null; the pool lock is
// held. Slabs are sorted by address, so a chunk outside the span of all of
// them (one the C library gave on its own) needs no search.
inline Slab* slab_of_locked(const char* chunk, int k) {
  if (g_slab_count == 0) return nullptr;
  uintptr_t a = reinterpret_cast<uintptr_t>(chunk);
  if (a < ~g_slabs[0].hidden || a >= ~g_slabs[g_slab_count - 1].hidden + kSlabBytes) return nullptr;
  return slab_search_locked(a, k);
}

// Counts each slab's chunks in the pool.
void count_free_locked() {
  for (unsigned long i = 0; i < g_slab_count; ++i) g_slabs[i].free = 0;
  for (int k = 0; k < kPoolClasses; ++k)
    for (char* chunk = g_pool[k]; chunk != nullptr;) {
      Slab* s = slab_of_locked(chunk, k);
      if (s != nullptr) ++s->free;
      memcpy(&chunk, chunk, sizeof(char*));
    }
}

void free_slab_locked(unsigned long index) {
  char* base = g_slabs[index].base();
  RK_UNPOISON(base, kSlabBytes);
  RkWindowGive(base - g_slabs[index].lead, kSlabBytes + kHugePage);
  g_slab_bytes -= kSlabBytes;
  memmove(&g_slabs[index], &g_slabs[index + 1], (g_slab_count - index - 1) * sizeof(Slab));
  --g_slab_count;
}

// Asks the system for huge pages in [p, p + n) (where it gives them on
// request), or for small ones, and to fault in its whole pages at once;
// pages already there cost a look each. Returns the microseconds the
// faulting in took, -1 where the system does not fault in on request.
long long populate(char* p, unsigned long n, bool huge) {
#if defined(__linux__)
  const int kPopulateWrite = 23;  // MADV_POPULATE_WRITE, Linux 5.14 and later
  const int kHugePages = 14;      // MADV_HUGEPAGE
  const int kSmallPages = 15;     // MADV_NOHUGEPAGE
  if (!g_populate_works.load(std::memory_order_relaxed)) return -1;
  uintptr_t page = 4096;
  uintptr_t a = (reinterpret_cast<uintptr_t>(p) + page - 1) & ~(page - 1);
  uintptr_t b = (reinterpret_cast<uintptr_t>(p) + n) & ~(page - 1);
  if (b <= a) return -1;
  // Refused where huge pages are off: no matter.
  madvise(reinterpret_cast<void*>(a), b - a, huge ? kHugePages : kSmallPages);
  long long start = now_us();
  if (madvise(reinterpret_cast<void*>(a), b - a, kPopulateWrite) != 0 && errno == EINVAL) {
    g_populate_works.store(false, std::memory_order_relaxed);  // an older system: pages fault in as used
    return -1;
  }
  return now_us() - start;
#else
  (void)p;
  (void)n;
  (void)huge;
  return -1;
#endif
}

void push_locked(int k, char* chunk) {
  RK_UNPOISON(chunk, sizeof(char*));
  memcpy(chunk, &g_pool[k], sizeof(char*));
  g_pool[k] = chunk;
  g_pool_bytes += class_size(k);
  // The link stays addressable, like a live chunk's header: the leak
  // checker does not read poisoned memory, so a poisoned link would hide
  // every chunk behind the first from it and report them as leaked.
  RK_POISON(chunk + sizeof(char*), class_size(k) - sizeof(char*));
}

// Drops from the pool the chunks of slabs that `drop` picks, in list order.
template <class Pick>
void drop_slab_chunks_locked(Pick drop) {
  for (int k = 0; k < kPoolClasses; ++k) {
    char** link = &g_pool[k];
    while (*link != nullptr) {
      char* chunk = *link;
      Slab* s = slab_of_locked(chunk, k);
      if (s != nullptr && drop(static_cast<const Slab&>(*s))) {
        memcpy(link, chunk, sizeof(char*));
        g_pool_bytes -= class_size(k);
      } else {
        link = reinterpret_cast<char**>(chunk);
      }
    }
  }
}

// Gives slabs whose chunks are all in the pool back to the C library until
// the pool is within its limit.
void trim_locked() {
  count_free_locked();
  bool any = false;
  unsigned long limit = pool_limit_locked();
  unsigned long over = g_pool_bytes > limit ? g_pool_bytes - limit : 0;
  for (unsigned long i = 0; i < g_slab_count; ++i) {
    Slab& s = g_slabs[i];
    s.doomed = over > 0 && !s.draining && s.free == s.count;
    if (!s.doomed) continue;
    any = true;
    unsigned long bytes = s.count * class_size(static_cast<int>(s.cls));
    over = over > bytes ? over - bytes : 0;
  }
  if (any) {
    drop_slab_chunks_locked([](const Slab& s) { return s.doomed; });
    for (unsigned long i = g_slab_count; i-- > 0;)
      if (g_slabs[i].doomed) free_slab_locked(i);
  }
  // Slabs with chunks in use stay; the next look waits for a quarter more.
  g_trim_at = g_pool_bytes + limit / 4;
  if (g_trim_at < limit) g_trim_at = limit;
}

// A new slab of class k: its first chunk for the caller, the rest pooled.
char* slab_take(int k) {
  unsigned long size = class_size(k);
  unsigned long n = kSlabBytes / size;
  char* raw = static_cast<char*>(RkWindowTake(kSlabBytes + kHugePage));
  if (raw == nullptr) return nullptr;
  char* base = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(raw) + kHugePage - 1) & ~(kHugePage - 1));
  g_pool_lock.lock();
  bool huge = g_slab_pages.Huge();
  g_pool_lock.unlock();
  long long micros = populate(base, kSlabBytes, huge);
  g_pool_lock.lock();
  g_slab_pages.Taken(huge, micros);
  if (g_slab_count == g_slab_cap) {
    unsigned long cap = g_slab_cap != 0 ? g_slab_cap * 2 : 64;
    void* grown = realloc(g_slabs, cap * sizeof(Slab));
    if (grown == nullptr) {
      g_pool_lock.unlock();
      RkWindowGive(raw, kSlabBytes + kHugePage);
      return nullptr;
    }
    g_slabs = static_cast<Slab*>(grown);
    g_slab_cap = cap;
  }
  g_slab_bytes += kSlabBytes;
  unsigned long at = 0;
  while (at < g_slab_count && ~g_slabs[at].hidden < reinterpret_cast<uintptr_t>(base)) ++at;
  memmove(&g_slabs[at + 1], &g_slabs[at], (g_slab_count - at) * sizeof(Slab));
  g_slabs[at] = Slab{~reinterpret_cast<uintptr_t>(base), static_cast<unsigned int>(base - raw),
                     static_cast<unsigned int>(k), static_cast<unsigned int>(n), 0, false, false};
  ++g_slab_count;
  for (unsigned long i = n; i-- > 1;) push_locked(k, base + i * size);
  g_pool_lock.unlock();
  return base;
}

// The pool class of a chunk size, -1 for a size the pool does not keep.
int pool_class(unsigned long chunksize) {
  for (int k = 0; k < kPoolClasses; ++k)
    if (chunksize == class_size(k)) return k;
  return -1;
}

// A standard chunk (or an arena's slab) goes to a heap; the pool lock is held.
void note_out_locked(unsigned long chunksize) {
  g_out_bytes += chunksize;
  if (g_out_bytes > g_peak_now) g_peak_now = g_out_bytes;
}

// A standard chunk (or an arena's slab) comes back from a heap; the pool
// lock is held. When the heaps, having at least doubled what they held at
// the start of this period, hold no more than an eighth of its peak, the
// period ends; a limit that drops lets the next chunk kept trim the pool.
void note_back_locked(unsigned long chunksize) {
  g_out_bytes = g_out_bytes > chunksize ? g_out_bytes - chunksize : 0;
  if (g_out_bytes <= g_peak_now / 8 && g_peak_now >= 2 * g_period_start &&
      (g_peak_now > kPoolLimit || g_peak_prev > kPoolLimit)) {
    g_peak_prev = g_peak_now;
    g_peak_now = g_out_bytes;
    g_period_start = g_out_bytes;
    unsigned long limit = pool_limit_locked();
    if (g_trim_at > limit) g_trim_at = limit;
  }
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
    note_out_locked(chunksize);
  }
  g_pool_lock.unlock();
  return chunk;
}

// A standard chunk that did not come from the pool (or an arena's slab)
// goes to a heap.
void note_out(unsigned long chunksize) {
  g_pool_lock.lock();
  note_out_locked(chunksize);
  g_pool_lock.unlock();
}

// Keeps the chunk in the pool, whose lock the caller holds; false when the
// pool does not take it (the caller frees it). A chunk of a slab is always
// taken.
bool pool_keep_locked(char* chunk, unsigned long chunksize) {
  int k = pool_class(chunksize);
  if (k < 0) return false;
  note_back_locked(chunksize);
  Slab* s = slab_of_locked(chunk, k);
  if (s == nullptr) {
    if (g_pool_bytes + chunksize > pool_limit_locked()) {
      if (g_pool_bytes > g_trim_at) trim_locked();
      return false;
    }
    push_locked(k, chunk);
    return true;
  }
  if (s->draining) {
    // Its slab left the pool at the clean-up: the slab goes with its last chunk.
    if (--s->count == 0) free_slab_locked(static_cast<unsigned long>(s - g_slabs));
    return true;
  }
  push_locked(k, chunk);
  if (g_pool_bytes > g_trim_at) trim_locked();
  return true;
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

void RkSlabPages::Taken(bool huge, long long micros) {
  if (!huge) {
    if (m_small > 0) --m_small;
    return;
  }
  if (micros > kSlowMicros) m_small = kSmallRun;
}

void RkHeapPoolRelease() {
  g_pool_lock.lock();
  // Slab chunks leave the lists first; a slab with chunks still in use
  // drains: it goes back with the last of them.
  count_free_locked();
  for (unsigned long i = 0; i < g_slab_count; ++i) {
    Slab& s = g_slabs[i];
    if (s.draining) continue;
    s.count -= s.free;  // now the chunks still in use
    s.draining = true;
  }
  drop_slab_chunks_locked([](const Slab&) { return true; });
  for (unsigned long i = g_slab_count; i-- > 0;)
    if (g_slabs[i].count == 0) free_slab_locked(i);
  for (int k = 0; k < kPoolClasses; ++k) {
    while (g_pool[k] != nullptr) {
      char* chunk = g_pool[k];
      RK_UNPOISON(chunk, class_size(k));
      memcpy(&g_pool[k], chunk, sizeof(char*));
      RkWindowGive(chunk, class_size(k));
    }
  }
  g_pool_bytes = 0;
  g_trim_at = kPoolLimit;
  g_peak_now = g_out_bytes;
  g_peak_prev = 0;
  g_period_start = g_out_bytes;
  g_fresh_bytes.store(0, std::memory_order_relaxed);
  g_slab_pages = RkSlabPages();
  if (g_slab_count == 0) {
    free(g_slabs);
    g_slabs = nullptr;
    g_slab_cap = 0;
  }
  g_pool_lock.unlock();
}

unsigned long RkHeapHeldBytes() {
  g_pool_lock.lock();
  unsigned long bytes = g_out_bytes;
  g_pool_lock.unlock();
  return bytes;
}

unsigned long RkHeapPoolBytes() {
  g_pool_lock.lock();
  unsigned long bytes = g_pool_bytes;
  g_pool_lock.unlock();
  return bytes;
}

RkHeap::RkHeap(unsigned long sizehint) : RkHeap(sizehint, first_chunk_for(sizehint)) {}

RkHeap::RkHeap(unsigned long, unsigned long firstchunk)
    : m_chunk(nullptr),
      m_recycled(nullptr),
      m_freelist(nullptr),
      m_firstchunk(static_cast<unsigned int>(firstchunk)),
      m_homed(0),
      m_recycledlen(0),
      m_waiting(0),
      m_chunksize(0),
      m_remaining(0),
      m_nextchunk(static_cast<unsigned int>(firstchunk)),
      m_filling(0),
      m_homesize(0),
      m_homearena(0) {}

RkHeap::~RkHeap() { DeallocateAll(); }

namespace {

// Space taken by a heap record at the start of its home chunk's usable bytes.
constexpr unsigned long kHomeRecord = (sizeof(RkHeap) + 7) & ~7UL;

// A chunk from the pool or the C library, traced; null without memory.
char* take_chunk(unsigned long chunksize, const RkHeapHooks* hooks);

// A chunk's size word: its bytes, header included (a multiple of 8), with
// the low bit set for a piece of an arena.
constexpr unsigned long kArenaPieceBit = 1;
inline unsigned long size_word_bytes(unsigned long word) { return word & ~kArenaPieceBit; }
inline bool size_word_arena(unsigned long word) { return (word & kArenaPieceBit) != 0; }

// The first chunk of a heap drawn from an arena: large enough for a small
// statement's tokens and tree in one chunk, since the sealing gives back what
// it does not use; each further one twice as large up to the arena's pieces.
const unsigned long kArenaFirstChunk = 4 * kFirstChunk;

}  // namespace

// A home chunk holds the heap record first and then its blocks: it has no
// chunk header (the chain ends with it, and its size and arena bit are in
// the record), and the owner's pointer to the heap is the pointer to the
// block.
RkHeap* RkHeap::Create(unsigned long sizehint) { return Create(sizehint, nullptr); }

// The record is written field by field in its final state (the first chunk's
// size found once: the smallest standard size holds the record, so the hint
// alone decides it), since a chunk list makes one heap per chunk.
RkHeap* RkHeap::Create(unsigned long sizehint, RkHeapArena* arena) {
  static_assert(kHomeRecord <= kFirstChunk, "the smallest chunk holds the home record");
  const RkHeapHooks* hooks = g_rk_heap_hooks.load(std::memory_order_acquire);
  const unsigned long first = first_chunk_for(sizehint);
  unsigned long chunksize = first;
  char* chunk = nullptr;
  if (arena != nullptr) {
    unsigned long size = chunksize > kArenaFirstChunk ? chunksize : kArenaFirstChunk;
    chunk = take_arena_chunk(arena, size, hooks);
    if (chunk != nullptr)
      chunksize = size;
    else
      arena = nullptr;  // too large for a piece, or no memory: the pool's way
  }
  if (chunk == nullptr) chunk = take_chunk(chunksize, hooks);
  if (chunk == nullptr) return nullptr;
  RK_UNPOISON(chunk, kHomeRecord);
  RkHeap* heap = ::new (static_cast<void*>(chunk)) RkHeap(sizehint, first);
  heap->m_chunk = chunk;
  heap->m_homed = 1;
  heap->m_chunksize = static_cast<unsigned int>(chunksize);
  heap->m_remaining = static_cast<unsigned int>(chunksize - kHomeRecord);
  heap->m_homesize = static_cast<unsigned int>(chunksize);
  // What reset() gives the next chunk's size, and for a heap filled from
  // the arena the piece twice the home's, at most the largest piece.
  unsigned long next = first;
  if (arena != nullptr) {
    heap->m_homearena = 1;
    heap->m_filling = 1;
    next = chunksize * 2 <= RkHeapArena::kMaxPiece ? chunksize * 2 : RkHeapArena::kMaxPiece;
  } else if (next < kLargestChunk && next <= chunksize) {
    next = chunksize * 2;
  }
  heap->m_nextchunk = static_cast<unsigned int>(next);
  RK_POISON(chunk + kHomeRecord, chunksize - kHomeRecord);
  return heap;
}

unsigned long RkHeap::Total() const {
  unsigned long total = 0;
  for (char* chunk = m_chunk; chunk != nullptr;) {
    if (chunk == home()) return total + m_homesize;  // the chain's end
    unsigned long word;
    memcpy(&word, chunk + sizeof(char*), sizeof(word));
    total += size_word_bytes(word);
    char* next;
    memcpy(&next, chunk, sizeof(next));
    chunk = next;
  }
  return total;
}

void RkHeap::Seal() {
  RkHeapArena* arena = filling_arena();
  if (arena == nullptr) return;
  m_filling = 0;
  m_nextchunk = static_cast<unsigned int>(kLargestChunk);
  if (m_chunk == nullptr) return;
  // The size word of the current chunk: the home chunk's is in the record.
  const bool is_home = m_chunk == home();
  unsigned long word = is_home ? home_word() : 0;
  if (!is_home) memcpy(&word, m_chunk + sizeof(char*), sizeof(word));
  if (!size_word_arena(word)) return;
  unsigned long bytes = size_word_bytes(word);
  unsigned long used = bytes - m_remaining;
  if (!arena->trim(m_chunk, bytes, used)) return;
  if (is_home) {
    m_homesize = static_cast<unsigned int>(used);
  } else {
    word = used | kArenaPieceBit;
    memcpy(m_chunk + sizeof(char*), &word, sizeof(word));
  }
  m_chunksize = static_cast<unsigned int>(used);
  m_remaining = 0;
}

void RkHeap::Destroy(RkHeap* heap) {
  if (heap == nullptr) return;
  char* home = heap->home();
  if (home == nullptr) {
    heap->~RkHeap();
    return;
  }
  // A chunk's heap whose blocks all fit its home piece of the arena (most
  // statements' heaps): the piece goes back alone, with no lock taken.
  if (heap->m_chunk == home && heap->m_homearena && g_rk_heap_hooks.load(std::memory_order_acquire) == nullptr) {
    unsigned long bytes = heap->m_homesize;
    RK_POISON(home, bytes);
    RkHeapArena::give(home);
    return;
  }
  // Every chunk and then the home one, which holds this record, under one
  // take of the pool lock: the record is gone after this call.
  heap->release_chunks(home);
}

void RkHeap::reset() {
  m_freelist = nullptr;
  m_recycled = nullptr;
  m_waiting = 0;
  m_nextchunk = m_firstchunk;
  char* homechunk = home();
  if (homechunk == nullptr) {
    m_chunk = nullptr;
    m_chunksize = 0;
    m_remaining = 0;
    return;
  }
  // The home chunk stays, with what follows the record free again.
  unsigned long chunksize = m_homesize;
  m_chunk = homechunk;
  m_chunksize = static_cast<unsigned int>(chunksize);
  m_remaining = static_cast<unsigned int>(chunksize - kHomeRecord);
  if (m_homearena)
    m_nextchunk = static_cast<unsigned int>(kLargestChunk);  // growth starts again at the largest size
  else if (m_nextchunk < kLargestChunk && m_nextchunk <= chunksize)
    m_nextchunk = static_cast<unsigned int>(chunksize * 2);
  RK_POISON(homechunk + kHomeRecord, m_remaining);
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
  return 3 + RkQuarterClass(need, 6);
}

unsigned long RkHeap::BlockLength(unsigned int cls) { return block_length_of(cls); }

unsigned long RkHeap::PooledBlockSize(int k) {
  static_assert(kPooledBlockSizes == kPoolClasses, "one count of pooled sizes");
  if (k < 0) k = 0;
  if (k >= kPoolClasses) k = kPoolClasses - 1;
  return class_size(k) - headersize;
}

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
  bool timed = hooks != nullptr && hooks->allocation_time != nullptr;
  long long start = timed ? now_us() : 0;
  int k = pool_class(chunksize);
  bool slab = k >= 0 && g_fresh_bytes.load(std::memory_order_relaxed) >= kSlabAfter;
  if (slab) chunk = slab_take(k);
  if (chunk == nullptr) {
    slab = false;
    chunk = static_cast<char*>(RkWindowTake(chunksize));
    if (chunk != nullptr && k >= 0) g_fresh_bytes.fetch_add(chunksize, std::memory_order_relaxed);
  }
  if (chunk != nullptr && k >= 0) note_out(chunksize);
  if (timed) hooks->allocation_time(now_us() - start);
  if (chunk != nullptr && trace_vm(hooks)) {
    char text[64];
    if (slab)
      snprintf(text, sizeof(text), "slab(%d) -> 0x%p", static_cast<int>(kSlabBytes), static_cast<void*>(chunk));
    else
      snprintf(text, sizeof(text), "malloc(%d) -> 0x%p", static_cast<int>(chunksize), static_cast<void*>(chunk));
    hooks->note(text);
  }
  return chunk;
}

}  // namespace

bool RkHeap::new_chunk(unsigned long length, const RkHeapHooks* hooks) {
  unsigned long chunksize = m_nextchunk;
  if (chunksize < length + headersize) chunksize = length + headersize;
  char* chunk = nullptr;
  unsigned long word = chunksize;
  if (RkHeapArena* arena = filling_arena()) {
    // Doubled and clamped in one store: the field is 15 bits wide.
    unsigned long doubled = 2UL * m_nextchunk;
    m_nextchunk = static_cast<unsigned int>(doubled < RkHeapArena::kMaxPiece ? doubled : RkHeapArena::kMaxPiece);
    chunk = take_arena_chunk(arena, chunksize, hooks);
    if (chunk != nullptr) word = chunksize | kArenaPieceBit;
  } else if (m_nextchunk < kLargestChunk) {
    m_nextchunk *= 2;
  }
  if (chunk == nullptr) chunk = take_chunk(chunksize, hooks);
  if (chunk == nullptr) return false;
  unsigned long usable = chunksize - headersize;
  RK_UNPOISON(chunk, headersize);
  char* before = m_chunk;
  memcpy(chunk, &before, sizeof(before));
  memcpy(chunk + sizeof(before), &word, sizeof(word));
  RK_POISON(chunk + headersize, usable);
  m_chunk = chunk;
  m_chunksize = static_cast<unsigned int>(chunksize);
  m_remaining = static_cast<unsigned int>(usable);
  return true;
}

void* RkHeap::allocate_fixed(unsigned long size) {
  if (size == 0) return nullptr;
  const RkHeapHooks* hooks = g_rk_heap_hooks.load(std::memory_order_acquire);
  if (hooks != nullptr && hooks->allocation_request != nullptr) hooks->allocation_request(size);
  if (size > kMaxNeed) return nullptr;
  unsigned long length = (size + 7) & ~7UL;
  if (m_recycled != nullptr && !m_waiting && length == m_recycledlen) {
    char* block = m_recycled;
    RK_UNPOISON(block, sizeof(char*));
    char* next;
    memcpy(&next, block, sizeof(next));
    m_recycled = next;
    RK_UNPOISON(block, size);
    return block;
  }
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
  void** freelist = m_freelist;
  if (freelist != nullptr && freelist[cls] != nullptr) {
    block = static_cast<char*>(freelist[cls]);
    RK_UNPOISON(block, blockheader);
    void* next;
    memcpy(&next, block, sizeof(next));
    freelist[cls] = next;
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

void RkHeap::RecycleFixed(void* p, unsigned long size) {
  unsigned long length = (size + 7) & ~7UL;
  if (p == nullptr || length < sizeof(char*) || length > 0x7FF8UL) return;
  // One length only: a block of another is lost to reuse, not to the heap.
  if (m_recycled != nullptr && length != m_recycledlen) return;
  char* block = static_cast<char*>(p);
  char* next = m_recycled;
  memcpy(block, &next, sizeof(next));
  m_recycled = block;
  m_recycledlen = static_cast<unsigned int>(length);
  m_waiting = 1;
}

void RkHeap::end_recycled_wait() {
  m_waiting = 0;
#if defined(RK_ASAN)
  // From now on no one may read them: the checker sees any late reader.
  for (char* block = m_recycled; block != nullptr;) {
    RK_UNPOISON(block, sizeof(char*));
    char* next;
    memcpy(&next, block, sizeof(next));
    RK_POISON(block, m_recycledlen);
    block = next;
  }
#endif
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
  void** freelist = m_freelist;
  memcpy(block, &freelist[cls], sizeof(void*));
  freelist[cls] = block;
  RK_POISON(block, BlockLength(cls));
  return size;
}

void RkHeap::DeallocateAll() {
  // A heap whose blocks all fit its home chunk (a scratch heap, mostly)
  // gives nothing back: only its state starts over. With hooks installed the
  // release is timed and traced as always.
  if (m_chunk == home() && g_rk_heap_hooks.load(std::memory_order_acquire) == nullptr) {
    reset();
    return;
  }
  release_chunks(nullptr);
  // The free lists lived in the released chunks: forget them too.
  reset();
}

void RkHeap::release_chunks(char* home) {
  const RkHeapHooks* hooks = g_rk_heap_hooks.load(std::memory_order_acquire);
  // The clock is read only for a hook that wants the time (two reads a heap).
  bool timed = hooks != nullptr && hooks->release_time != nullptr;
  long long start = timed ? now_us() : 0;
  bool trace = m_chunk != nullptr && trace_vm(hooks);
  unsigned long homeword = 0;
  if (home != nullptr) homeword = home_word();
  bool home_in_arena = home != nullptr && size_word_arena(homeword);
  // Pieces of an arena go back to it at once (their slab counts are
  // atomic); the other chunks go to the pool under one take of its lock (a
  // heap has many), and those it does not keep are chained, in their order,
  // and freed after.
  char* pooled = nullptr;
  char** pooled_end = &pooled;
  char* homechunk = this->home();
  while (m_chunk != nullptr && m_chunk != homechunk) {
    char* chunk = m_chunk;
    unsigned long word;
    char* before;
    memcpy(&before, chunk, sizeof(before));
    m_chunk = before;
    memcpy(&word, chunk + sizeof(before), sizeof(word));
    if (size_word_arena(word)) {
      RK_POISON(chunk, size_word_bytes(word));
      RkHeapArena::give(chunk);
      continue;
    }
    *pooled_end = chunk;
    pooled_end = reinterpret_cast<char**>(chunk);
  }
  *pooled_end = nullptr;
  char* rest = nullptr;
  char** rest_end = &rest;
  if (pooled != nullptr || (home != nullptr && !home_in_arena)) {
    g_pool_lock.lock();
    while (pooled != nullptr) {
      char* chunk = pooled;
      unsigned long word;
      memcpy(&pooled, chunk, sizeof(pooled));
      memcpy(&word, chunk + sizeof(pooled), sizeof(word));
      if (pool_keep_locked(chunk, word)) continue;
      *rest_end = chunk;
      rest_end = reinterpret_cast<char**>(chunk);
    }
    // The home chunk last: from here on this record may be another heap's.
    if (home != nullptr && !home_in_arena && !pool_keep_locked(home, homeword)) {
      *rest_end = home;
      rest_end = reinterpret_cast<char**>(home);
    }
    *rest_end = nullptr;
    g_pool_lock.unlock();
  }
  while (rest != nullptr) {
    char* chunk = rest;
    memcpy(&rest, chunk, sizeof(rest));
    // The size word: the home chunk's from the heap record, else after the link.
    unsigned long word = homeword;
    if (chunk != home) memcpy(&word, chunk + sizeof(rest), sizeof(word));
    // The trace notes the chunks it saw come, not the home chunk.
    bool note = trace && chunk != home;
    char text[64];
    if (note) snprintf(text, sizeof(text), "free(0x%p)", static_cast<void*>(chunk));
    RkWindowGive(chunk, size_word_bytes(word));
    if (note) hooks->note(text);
  }
  // The record goes with the home piece.
  if (home_in_arena) {
    RK_POISON(home, size_word_bytes(homeword));
    RkHeapArena::give(home);
  }
  if (timed) hooks->release_time(now_us() - start);
}

// ---- RkHeapArena
//
// A slab: its hold count (one per piece out and one for the arena while the
// slab is its current one) and its bytes, then the pieces, each after the
// word that holds the slab's address.
namespace {

struct ArenaSlab {
  std::atomic<unsigned long> holds;
  unsigned long bytes;
  RkHeapArena* arena;  // for the heaps filled from its pieces (filling_arena)
};
constexpr unsigned long kSlabHead = (sizeof(ArenaSlab) + 7) & ~7UL;
constexpr unsigned long kPieceLink = sizeof(char*) > 8 ? sizeof(char*) : 8;

}  // namespace

RkHeapArena* RkHeap::filling_arena() const {
  if (!m_filling) return nullptr;
  char* slab;
  memcpy(&slab, home() - kPieceLink, sizeof(slab));
  return reinterpret_cast<const ArenaSlab*>(slab)->arena;
}

char* RkHeap::take_arena_chunk(RkHeapArena* arena, unsigned long chunksize, const RkHeapHooks* hooks) {
  if (arena == nullptr || chunksize > RkHeapArena::kMaxPiece) return nullptr;
  return arena->take(chunksize, hooks);
}

RkHeapArena::~RkHeapArena() {
  if (m_slab != nullptr) drop(m_slab);
  m_slab = nullptr;
}

char* RkHeapArena::take(unsigned long size, const RkHeapHooks* hooks) {
  if (size == 0 || size > kMaxPiece || (size & 7) != 0) return nullptr;
  unsigned long need = kPieceLink + size;
  // A new slab (once in many pieces), out of line: the bump's way stays
  // short. False without memory.
  auto new_slab = [this, need, hooks]() __attribute__((cold, noinline)) -> bool {
    unsigned long bytes = m_next;
    while (bytes < kSlabHead + need) bytes *= 2;
    // Only a new slab is timed: a piece of the current one is a bump.
    bool timed = hooks != nullptr && hooks->allocation_time != nullptr;
    long long start = timed ? now_us() : 0;
    char* slab = static_cast<char*>(RkWindowTake(bytes));
    if (timed) hooks->allocation_time(now_us() - start);
    if (slab == nullptr) return false;
    note_out(bytes);
    if (m_next < kLargestSlab) m_next *= 2;
    m_taken += bytes;
    ArenaSlab* head = new (slab) ArenaSlab;
    head->holds.store(1, std::memory_order_relaxed);
    head->bytes = bytes;
    head->arena = this;
    RK_POISON(slab + kSlabHead, bytes - kSlabHead);
    if (m_slab != nullptr) drop(m_slab);
    m_slab = slab;
    m_size = bytes;
    m_used = kSlabHead;
    return true;
  };
  if ((m_slab == nullptr || m_size - m_used < need) && !new_slab()) return nullptr;
  char* link = m_slab + m_used;
  m_used += need;
  RK_UNPOISON(link, kPieceLink);
  memcpy(link, &m_slab, sizeof(m_slab));
  reinterpret_cast<ArenaSlab*>(m_slab)->holds.fetch_add(1, std::memory_order_relaxed);
  return link + kPieceLink;
}

bool RkHeapArena::trim(char* piece, unsigned long size, unsigned long used) {
  if (m_slab == nullptr || used > size || piece + size != m_slab + m_used) return false;
  m_used -= size - used;
  RK_POISON(m_slab + m_used, size - used);
  return true;
}

void RkHeapArena::give(char* piece) {
  char* slab;
  memcpy(&slab, piece - kPieceLink, sizeof(slab));
  drop(slab);
}

void RkHeapArena::drop(char* slab) {
  ArenaSlab* head = reinterpret_cast<ArenaSlab*>(slab);
  if (head->holds.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  RK_UNPOISON(slab, head->bytes);
  unsigned long bytes = head->bytes;
  head->~ArenaSlab();
  RkWindowGive(slab, bytes);
  g_pool_lock.lock();
  note_back_locked(bytes);
  g_pool_lock.unlock();
}

}  // namespace ZK7NSRK
