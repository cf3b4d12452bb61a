// RkWindow: one range of address space reserved at once, without memory
// until it is used, from which blocks are taken and given back by size. The
// process's window lies in the lowest 32 GB of the address space and holds
// every chunk of the pool heaps (RkHeap), so that the records of a parse
// tree can link each other by their addresses in 8-byte units, which 32
// bits hold (RkWindowLink), instead of pointers: a link reads with one shift
// and null stays 0. 32-bit builds keep plain pointers and take the heaps'
// chunks from the C library.
#ifndef ZK7_RUSK_RK_WINDOW_H
#define ZK7_RUSK_RK_WINDOW_H

#include <cstdint>

#if UINTPTR_MAX > 0xFFFFFFFFu
#define RK_WINDOW_LINKS 1
#else
#define RK_WINDOW_LINKS 0
#endif

namespace ZK7NSRK {

// Size classes of quarter powers of two, counted from 2^first_bits: for
// 2^(b-1) < size <= 2^b (b is the bit length of size - 1; unsigned long has
// 32 bits on i386 and 64 on x86-64), (b - first_bits) * 4 plus the quarter
// (0 to 3) of that range that holds size.
inline unsigned int RkQuarterClass(unsigned long size, unsigned int first_bits) {
  const int bits = static_cast<int>(sizeof(unsigned long) * 8);
  const unsigned int b = static_cast<unsigned int>(bits - __builtin_clzl(size - 1));
  const unsigned long base = 1UL << (b - 1);
  const unsigned long step = base / 4;
  const unsigned long q = (size - base + step - 1) / step;
  return (b - first_bits) * 4 + static_cast<unsigned int>(q - 1);
}

class RkWindow {
 public:
  // The most a window reserves: what 32-bit offsets of 8-byte units reach.
  static const unsigned long long kMaxBytes = 32ULL << 30;
  // A window the system refuses at the size asked for is asked again at
  // half the size, down to this.
  static const unsigned long kMinBytes = 64UL << 20;

  // What given-back blocks of 64 KB and more keep of their pages at most
  // by default (see Give).
  static const unsigned long long kKeepBytes = 64ULL << 20;

  // Reserves `bytes` of address space (rounded up to pages, at most
  // kMaxBytes), anywhere, or with `low` set below kMaxBytes on 64-bit
  // builds (from 4 GB, else from 256 MB: the largest size, halved down to
  // kMinBytes, free at a multiple of itself there); Size() is 0 when the
  // system gives none. `keep`: what given-back large blocks keep of their
  // pages at most.
  explicit RkWindow(unsigned long long bytes, bool low = false, unsigned long long keep = kKeepBytes);
  ~RkWindow();
  RkWindow(const RkWindow&) = delete;
  RkWindow& operator=(const RkWindow&) = delete;

  char* Begin() const { return m_begin; }
  unsigned long long Size() const { return m_size; }
  bool Contains(const void* p) const {
    return static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(p) -
                                           reinterpret_cast<std::uintptr_t>(m_begin)) < m_size;
  }
  // A block of at least `size` bytes, 16-byte aligned and addressable; null
  // for size 0 or when the window has no room left for it (as a C library
  // without memory).
  void* Take(unsigned long size);
  // Gives back a block that Take returned for `size`: it waits for the next
  // Take of its length. A block of 64 KB or more keeps its pages while the
  // given-back blocks that kept theirs hold at most the window's budget
  // (`keep`); else its pages past its first go back to the system.
  void Give(void* p, unsigned long size);
  // Bytes of the window handed out so far (given back ones included).
  unsigned long long Reached() const { return m_bump; }

  // Block lengths: 16-byte steps up to 4 KB, 512-byte steps up to 64 KB,
  // then each power of two in quarters.
  static unsigned int ClassOf(unsigned long size);
  static unsigned long long LengthOf(unsigned int cls);
  static const unsigned int kClasses = 256 + 120 + 4 * 20;

 private:
  struct Lock;
  char* m_begin = nullptr;
  unsigned long long m_size = 0;
  unsigned long long m_bump = 0;       // bytes handed out from the start
  unsigned long long m_committed = 0;  // bytes made readable and writable
  unsigned long long m_keep_most = 0;  // the budget of kept pages
  unsigned long long m_kept = 0;       // bytes of the blocks in m_kept_free
  void* m_free[kClasses] = {};
  void* m_kept_free[kClasses] = {};  // given-back large blocks that kept their pages
  void* m_lock = nullptr;  // the mutex, made with the window
};

// The process's window, reserved on the first take below 32 GB of address
// space (28 GB from 4 GB, or less where that is taken, as under the address
// checker, whose shadow lies there): blocks for the heaps' chunks; the C
// library's on 32-bit builds.
void* RkWindowTake(unsigned long size);
void RkWindowGive(void* p, unsigned long size);
// Whether p lies in the process's window (always false before the first
// take; on 32-bit builds, true).
bool RkWindowHolds(const void* p);

#if RK_WINDOW_LINKS
// A link to a record of the process's window (8-byte aligned): its address
// in 8-byte units, 0 for null.
inline std::uint32_t RkWindowLink(const void* p) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p) >> 3);
}
template <class T>
inline T* RkWindowRecord(std::uint32_t link) {
  return reinterpret_cast<T*>(static_cast<std::uintptr_t>(link) << 3);
}
#endif

// A link field to a record of the process's window: 32 bits on 64-bit
// builds (a plain pointer on 32-bit ones), set from and read as a pointer.
// Records outside the window cannot be linked: the address checker's build
// stops with a message at such a link instead of leaving a wild one.
#if defined(__SANITIZE_ADDRESS__)
#define RK_WINDOW_CHECK_LINKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RK_WINDOW_CHECK_LINKS 1
#endif
#endif
#if RK_WINDOW_LINKS && defined(RK_WINDOW_CHECK_LINKS)
[[noreturn]] void RkWindowLinkOutside(const void* p);
#define RK_WINDOW_CHECK(p) \
  do {                     \
    if ((p) != nullptr && !RkWindowHolds(p)) RkWindowLinkOutside(p); \
  } while (0)
#else
#define RK_WINDOW_CHECK(p) ((void)0)
#endif

template <class T>
class RkLink {
 public:
  RkLink() = default;
  RkLink(T* p) { set(p); }  // NOLINT: a link reads and writes as a pointer
  RkLink& operator=(T* p) {
    set(p);
    return *this;
  }
  operator T*() const { return get(); }  // NOLINT
  T* operator->() const { return get(); }
#if RK_WINDOW_LINKS
  T* get() const { return RkWindowRecord<T>(m_link); }
  bool IsNull() const { return m_link == 0; }

 private:
  void set(T* p) {
    RK_WINDOW_CHECK(p);
    m_link = RkWindowLink(p);
  }
  std::uint32_t m_link;
#else
  T* get() const { return m_ptr; }
  bool IsNull() const { return m_ptr == nullptr; }

 private:
  void set(T* p) { m_ptr = p; }
  T* m_ptr;
#endif
};

}  // namespace ZK7NSRK

#endif
