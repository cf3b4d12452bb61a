// RkWindow implementation: the reservation (mmap without access), a bump
// pointer that makes the window readable and writable 64 MB at a time, and
// one list of given-back blocks per block length; large given-back blocks
// keep their pages up to the window's budget.
#include "rusk/rk_window.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <pthread.h>
#if defined(__unix__)
#include <sys/mman.h>
#include <sys/resource.h>
#endif

#include "rusk/rk_asan.h"

#if defined(RK_ASAN)
// The blocks a window gave back are unaddressable until taken again; the
// leak checker reads the window as it reads the C library's blocks (it skips
// what is poisoned), so that what the heaps' records point to is reached.
extern "C" void __lsan_register_root_region(const void* p, size_t size);
#endif

namespace ZK7NSRK {

namespace {
const unsigned long kPage = 4096;
const unsigned long long kCommitStep = 64ULL << 20;
// From this length on a given-back block's pages past its first go back to
// the system (the first keeps the list's link) once the window keeps more
// such pages than its budget.
const unsigned long long kReturnPages = 64ULL << 10;

inline pthread_mutex_t* mutex_of(void* lock) { return static_cast<pthread_mutex_t*>(lock); }

// Returns a large block's whole pages after the one that holds its link to
// the system (the block is page aligned from 64 KB on only by chance).
void return_pages(char* block, unsigned long long length) {
#if defined(__unix__)
  std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(block) + sizeof(void*) + kPage - 1) & ~(kPage - 1);
  std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(block) + length) & ~(kPage - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
#else
  (void)block;
  (void)length;
#endif
}
}  // namespace

unsigned int RkWindow::ClassOf(unsigned long size) {
  if (size == 0) size = 1;
  if (size <= 4096) return static_cast<unsigned int>((size + 15) / 16 - 1);
  if (size <= 65536) return static_cast<unsigned int>(256 + (size - 4096 + 511) / 512 - 1);
  return 376 + RkQuarterClass(size, 17);
}

unsigned long long RkWindow::LengthOf(unsigned int cls) {
  if (cls < 256) return 16ULL * (cls + 1);
  if (cls < 376) return 4096ULL + 512ULL * (cls - 255);
  unsigned int j = cls - 376;
  unsigned long long base = 1ULL << (16 + j / 4);
  return base + (j % 4 + 1) * (base / 4);
}

RkWindow::RkWindow(unsigned long long bytes, bool low, unsigned long long keep) : m_keep_most(keep) {
  if (bytes > kMaxBytes) bytes = kMaxBytes;
  // What one mapping of this process can hold (a 32-bit build's size_t).
  const unsigned long long most = static_cast<unsigned long long>(static_cast<size_t>(-1) / 2 + 1);
  if (bytes > most) bytes = most;
#if defined(__unix__)
  // A reservation counts against the process's address-space limit: take at
  // most a quarter of it, so that the rest of the process keeps its room.
  struct rlimit limit;
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      bytes > static_cast<unsigned long long>(limit.rlim_cur) / 4)
    bytes = static_cast<unsigned long long>(limit.rlim_cur) / 4;
#endif
  bytes = (bytes + kPage - 1) & ~static_cast<unsigned long long>(kPage - 1);
  pthread_mutex_t* mutex = static_cast<pthread_mutex_t*>(std::malloc(sizeof(pthread_mutex_t)));
  if (mutex == nullptr) return;
  pthread_mutex_init(mutex, nullptr);
  m_lock = mutex;
#if defined(__linux__)
  // The low ranges lie past what a 32-bit address reaches.
  if (low && sizeof(void*) == 8) {
    // From 4 GB to 32 GB (what a 64-bit process leaves free there), else
    // from 256 MB to 2 GB (below the address checker's shadow): the largest
    // size, halved down to kMinBytes, that is free at some multiple of
    // itself from the range's start. The range must lie where it
    // was asked for: a system that takes the address as a hint only may
    // place it elsewhere.
    const int kNoReplace = 0x100000;  // MAP_FIXED_NOREPLACE, Linux 4.17 and later
    struct Range {
      unsigned long long start, size;
    } const ranges[] = {{4ULL << 30, kMaxBytes - (4ULL << 30)}, {256ULL << 20, (2ULL << 30) - (256ULL << 20) - (1ULL << 20)}};
    for (const Range& r : ranges) {
      for (unsigned long long size = r.size < bytes ? r.size : bytes; size >= kMinBytes;
           size = (size / 2) & ~static_cast<unsigned long long>(kPage - 1)) {
        // Each place of this size in the range, from its start.
        for (unsigned long long at = 0; at + size <= r.size; at += size) {
          void* want = reinterpret_cast<void*>(static_cast<std::uintptr_t>(r.start + at));
          void* p = mmap(want, static_cast<size_t>(size), PROT_NONE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | kNoReplace, -1, 0);
          if (p == MAP_FAILED) continue;
          if (p != want) {
            munmap(p, static_cast<size_t>(size));
            continue;
          }
          m_begin = static_cast<char*>(p);
          m_size = size;
          return;
        }
      }
    }
    return;
  }
#endif
#if defined(__unix__)
  while (bytes >= kPage) {
    void* p = mmap(nullptr, static_cast<size_t>(bytes), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p != MAP_FAILED) {
      m_begin = static_cast<char*>(p);
      m_size = bytes;
      break;
    }
    if (bytes <= kMinBytes) break;
    bytes /= 2;
  }
#endif
}

RkWindow::~RkWindow() {
#if defined(__unix__)
  if (m_begin != nullptr) munmap(m_begin, static_cast<size_t>(m_size));
#endif
  if (m_lock != nullptr) {
    pthread_mutex_destroy(mutex_of(m_lock));
    std::free(m_lock);
  }
}

void* RkWindow::Take(unsigned long size) {
  if (size == 0 || m_begin == nullptr || size > m_size) return nullptr;
  unsigned int cls = ClassOf(size);
  unsigned long long length = LengthOf(cls);
  pthread_mutex_lock(mutex_of(m_lock));
  // A large block that kept its pages first: the next take of its length
  // uses them without faulting them in again.
  void** list = &m_free[cls];
  if (length >= kReturnPages && m_kept_free[cls] != nullptr) {
    list = &m_kept_free[cls];
    m_kept -= length;
  }
  char* block = static_cast<char*>(*list);
  if (block != nullptr) {
    RK_UNPOISON(block, sizeof(void*));
    std::memcpy(list, block, sizeof(void*));
  } else if (length <= m_size - m_bump) {
    if (m_bump + length > m_committed) {
      unsigned long long end = m_bump + length;
      unsigned long long grown = m_committed + kCommitStep;
      if (grown < end) grown = (end + kPage - 1) & ~static_cast<unsigned long long>(kPage - 1);
      if (grown > m_size) grown = m_size;
#if defined(__unix__)
      if (mprotect(m_begin + m_committed, static_cast<size_t>(grown - m_committed), PROT_READ | PROT_WRITE) != 0) {
        pthread_mutex_unlock(mutex_of(m_lock));
        return nullptr;
      }
#endif
#if defined(RK_ASAN)
      __lsan_register_root_region(m_begin + m_committed, static_cast<size_t>(grown - m_committed));
#endif
      m_committed = grown;
    }
    block = m_begin + m_bump;
    m_bump += length;
  }
  pthread_mutex_unlock(mutex_of(m_lock));
  if (block != nullptr) RK_UNPOISON(block, static_cast<size_t>(length));
  return block;
}

void RkWindow::Give(void* p, unsigned long size) {
  if (p == nullptr) return;
  unsigned int cls = ClassOf(size);
  unsigned long long length = LengthOf(cls);
  char* block = static_cast<char*>(p);
  // Poisoned before the block is listed: another thread may take it at once.
  RK_POISON(block + sizeof(void*), static_cast<size_t>(length - sizeof(void*)));
  RK_UNPOISON(block, sizeof(void*));
  pthread_mutex_lock(mutex_of(m_lock));
  void** list = &m_free[cls];
  if (length >= kReturnPages) {
    if (m_kept + length <= m_keep_most) {
      // A large block keeps its pages while the budget allows, so that a
      // process that parses again and again does not fault the same pages
      // in for every parse (the system zeroes each page it maps).
      m_kept += length;
      list = &m_kept_free[cls];
    } else {
      // Past the budget its pages go back to the system, outside the lock.
      pthread_mutex_unlock(mutex_of(m_lock));
      return_pages(block, length);
      pthread_mutex_lock(mutex_of(m_lock));
    }
  }
  std::memcpy(block, list, sizeof(void*));
  *list = block;
  pthread_mutex_unlock(mutex_of(m_lock));
}

#if RK_WINDOW_LINKS
namespace {
pthread_once_t g_window_once = PTHREAD_ONCE_INIT;
alignas(RkWindow) unsigned char g_window_room[sizeof(RkWindow)];
RkWindow* g_window = nullptr;

// Never destroyed: heaps of static objects may give their chunks back after
// every destructor ran.
void make_window() {
  g_window = ::new (g_window_room) RkWindow(RkWindow::kMaxBytes, true);
}
}  // namespace

void* RkWindowTake(unsigned long size) {
  pthread_once(&g_window_once, make_window);
  return g_window->Take(size);
}

void RkWindowGive(void* p, unsigned long size) {
  if (p != nullptr) g_window->Give(p, size);
}

bool RkWindowHolds(const void* p) { return g_window != nullptr && g_window->Contains(p); }

#if defined(RK_WINDOW_CHECK_LINKS)
void RkWindowLinkOutside(const void* p) {
  std::fprintf(stderr, "ZK7: a record at %p outside the heaps' window was linked\n", p);
  std::abort();
}
#endif
#else
void* RkWindowTake(unsigned long size) { return size != 0 ? std::malloc(size) : nullptr; }
void RkWindowGive(void* p, unsigned long) { std::free(p); }
bool RkWindowHolds(const void*) { return true; }
#endif

}  // namespace ZK7NSRK
