// RkHeap implementation: bump allocation in chunks of at least 8000 bytes,
// power-of-two blocks with an 8-byte header holding the requested size, and
// LIFO free lists per size class.
#include "rusk/rk_heap.h"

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

std::atomic<const RkHeapHooks*> g_hooks{nullptr};

const unsigned long kMinChunk = 8000;
const unsigned long kMaxNeed = 0x80000000UL;  // block lengths are 32-bit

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

void SetRkHeapHooks(const RkHeapHooks* hooks) { g_hooks.store(hooks, std::memory_order_release); }

RkHeap::RkHeap(unsigned long sizehint)
    : m_sizehint(sizehint),
      m_freelistready(false),
      m_chunk(nullptr),
      m_chunksize(0),
      m_remaining(0),
      m_total(0) {
  memset(m_freelist, 0, sizeof(m_freelist));
}

RkHeap::~RkHeap() { DeallocateAll(); }

// Class k holds blocks of 2^(k+3) bytes: 2^(k+2) < need <= 2^(k+3); 0 for need <= 8.
unsigned int RkHeap::SizeClass(unsigned long need) {
  if (need <= 8) return 0;
  // The bit length of need - 1 is the exponent of the smallest power of two
  // that holds need; unsigned long has 32 bits on i386 and 64 on x86-64.
  const int bits = static_cast<int>(sizeof(unsigned long) * 8);
  return static_cast<unsigned int>(bits - __builtin_clzl(need - 1)) - 3;
}

void* RkHeap::Allocate(unsigned long size) {
  if (size == 0) return nullptr;
  const RkHeapHooks* hooks = g_hooks.load(std::memory_order_acquire);
  if (hooks != nullptr && hooks->allocation_request != nullptr) hooks->allocation_request(size);
  if (size > kMaxNeed - blockheader) return nullptr;

  unsigned long need = size + blockheader;
  unsigned int cls = SizeClass(need);
  char* block = nullptr;
  if (m_freelistready && m_freelist[cls] != nullptr) {
    block = static_cast<char*>(m_freelist[cls]);
    RK_UNPOISON(block, blockheader);
    void* next;
    memcpy(&next, block, sizeof(next));
    m_freelist[cls] = next;
  }
  unsigned long blocklen = 8UL << cls;

  if (block == nullptr) {
    if (m_chunk == nullptr || m_remaining < blocklen) {
      unsigned long usable = blocklen > kMinChunk ? blocklen : kMinChunk;
      unsigned long chunksize = usable + headersize;
      long long start = now_us();
      char* chunk = static_cast<char*>(malloc(chunksize));
      long long elapsed = now_us() - start;
      if (hooks != nullptr && hooks->allocation_time != nullptr) hooks->allocation_time(elapsed);
      if (chunk == nullptr) return nullptr;
      if (trace_vm(hooks)) {
        char text[64];
        snprintf(text, sizeof(text), "malloc(%d) -> 0x%p", static_cast<int>(chunksize),
                 static_cast<void*>(chunk));
        hooks->note(text);
      }
      memcpy(chunk, &m_chunk, sizeof(m_chunk));
      RK_POISON(chunk + headersize, usable);
      m_chunk = chunk;
      m_chunksize = chunksize;
      m_remaining = usable;
      m_total += chunksize;
    }
    block = m_chunk + (m_chunksize - m_remaining);
    m_remaining -= blocklen;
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
  if (!m_freelistready) {
    memset(m_freelist, 0, sizeof(m_freelist));
    m_freelistready = true;
  }
  unsigned int cls = SizeClass(size + blockheader);
  memcpy(block, &m_freelist[cls], sizeof(void*));
  m_freelist[cls] = block;
  RK_POISON(block, static_cast<unsigned long>(8) << cls);
  return size;
}

void RkHeap::DeallocateAll() {
  const RkHeapHooks* hooks = g_hooks.load(std::memory_order_acquire);
  long long start = now_us();
  bool trace = m_chunk != nullptr && trace_vm(hooks);
  while (m_chunk != nullptr) {
    char* chunk = m_chunk;
    memcpy(&m_chunk, chunk, sizeof(m_chunk));
    char text[64];
    if (trace) snprintf(text, sizeof(text), "free(0x%p)", static_cast<void*>(chunk));
    free(chunk);
    if (trace) hooks->note(text);
  }
  if (hooks != nullptr && hooks->release_time != nullptr) hooks->release_time(now_us() - start);
  m_chunksize = 0;
  m_remaining = 0;
  m_total = 0;
  // The free lists point into the released chunks: forget them too.
  memset(m_freelist, 0, sizeof(m_freelist));
  m_freelistready = false;
}

}  // namespace ZK7NSRK
