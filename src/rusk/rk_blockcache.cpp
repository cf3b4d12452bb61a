// RkBlockCache implementation: an unsorted table of kept blocks under one
// lock; a request takes the smallest kept block that is large enough (and
// not more than four times too large), a block given back to a full store
// replaces its smallest block when it is larger.
#include "rusk/rk_blockcache.h"

#include "rusk/rk_lock.h"
#include "rusk/rk_memory.h"

namespace ZK7NSRK {

namespace {

struct Kept {
  void* block;
  unsigned long size;
};

RkCriticalSection g_cache_lock("zk7_block_cache");
Kept g_kept[kBlockCacheCount];
unsigned long g_kept_count = 0;
unsigned long g_kept_bytes = 0;

void drop_locked(unsigned long i) {
  g_kept_bytes -= g_kept[i].size;
  g_kept[i] = g_kept[--g_kept_count];
}

}  // namespace

void* RkBlockTake(unsigned long bytes, unsigned long* size) {
  if (bytes >= kBlockCacheMin) {
    void* block = nullptr;
    g_cache_lock.lock();
    unsigned long best = g_kept_count;
    for (unsigned long i = 0; i < g_kept_count; ++i) {
      unsigned long s = g_kept[i].size;
      if (s >= bytes && s / 4 <= bytes && (best == g_kept_count || s < g_kept[best].size)) best = i;
    }
    if (best < g_kept_count) {
      block = g_kept[best].block;
      *size = g_kept[best].size;
      drop_locked(best);
    }
    g_cache_lock.unlock();
    if (block != nullptr) return block;
  }
  void* block = zkmalloc(bytes, nullptr);
  *size = block != nullptr ? bytes : 0;
  return block;
}

void RkBlockGive(void* block, unsigned long size) {
  if (block == nullptr) return;
  void* freed[kBlockCacheCount + 1];
  unsigned long nfreed = 0;
  if (size >= kBlockCacheMin && size <= kBlockCacheBytes) {
    g_cache_lock.lock();
    // A full store makes room by letting its smallest blocks go, as long as
    // they are smaller than this one.
    bool kept = true;
    while (g_kept_count == kBlockCacheCount || g_kept_bytes + size > kBlockCacheBytes) {
      unsigned long smallest = 0;
      for (unsigned long i = 1; i < g_kept_count; ++i)
        if (g_kept[i].size < g_kept[smallest].size) smallest = i;
      if (g_kept[smallest].size >= size) {
        kept = false;
        break;
      }
      freed[nfreed++] = g_kept[smallest].block;
      drop_locked(smallest);
    }
    if (kept) {
      g_kept[g_kept_count++] = Kept{block, size};
      g_kept_bytes += size;
    } else {
      freed[nfreed++] = block;
    }
    g_cache_lock.unlock();
  } else {
    freed[nfreed++] = block;
  }
  for (unsigned long i = 0; i < nfreed; ++i) zkfree(freed[i], nullptr);
}

void RkBlockCacheRelease() {
  g_cache_lock.lock();
  while (g_kept_count > 0) {
    void* block = g_kept[g_kept_count - 1].block;
    drop_locked(g_kept_count - 1);
    zkfree(block, nullptr);
  }
  g_cache_lock.unlock();
}

unsigned long RkBlockCacheBytes() {
  g_cache_lock.lock();
  unsigned long bytes = g_kept_bytes;
  g_cache_lock.unlock();
  return bytes;
}

}  // namespace ZK7NSRK
