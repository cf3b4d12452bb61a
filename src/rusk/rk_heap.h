// RkHeap: pool allocator for one owner. Blocks are carved from large chunks,
// rounded to powers of two, recycled through per-size free lists and given
// back all at once when the heap is destroyed.
#ifndef ZK7_RUSK_RK_HEAP_H
#define ZK7_RUSK_RK_HEAP_H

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

class RkHeap {
 public:
  static const unsigned long headersize = 16;  // chunk header
  // Block header (the size asked for); keeps blocks 8-byte aligned, which is
  // all that the objects kept on a heap need, and lets a 248-byte object
  // (a token) fit a 256-byte block.
  static const unsigned long blockheader = 8;

  explicit RkHeap(unsigned long sizehint);
  ~RkHeap();
  RkHeap(const RkHeap&) = delete;
  RkHeap& operator=(const RkHeap&) = delete;

  // Usable bytes of at least the given size, or null (size 0, size too large
  // for a size class, or no memory for a new chunk).
  void* Allocate(unsigned long size);
  // Puts a block of this heap on its free list; returns the size asked for
  // when it was allocated, 0 for a null pointer.
  unsigned long Free(void* p);
  // Gives every chunk back to the C library.
  void DeallocateAll();
  // Bytes taken from the C library so far (chunks with their headers).
  unsigned long Total() const { return m_total; }

 private:
  static const int kClasses = 30;
  static unsigned int SizeClass(unsigned long need);

  unsigned long m_sizehint;
  void* m_freelist[kClasses];
  bool m_freelistready;
  char* m_chunk;
  unsigned long m_chunksize;
  unsigned long m_remaining;
  unsigned long m_total;
};

}  // namespace ZK7NSRK

#endif
