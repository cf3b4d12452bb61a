// Intrusive doubly linked lists: objects carry N link pairs (DerivedDLLinks
// on top of a base class, or DLLinks alone) and a DLLHeader<T, I> threads
// them through pair I. No list owns its objects; only a LazyDLLHeader
// allocates (its head, on the first insertion). The links of DerivedDLLinks
// are of type L: pointers, or anything that is set from and read as one
// (RkLink, for records of the heaps' window).
#ifndef ZK7_RUSK_RK_DLLINKS_H
#define ZK7_RUSK_RK_DLLINKS_H

#include "rusk/rk_root.h"

namespace ZK7NSRK {

template <class T, unsigned int I>
class DLLHeader;

template <class T, unsigned int N, class H, class L = T*>
class DerivedDLLinks : public H {
 public:
  DerivedDLLinks() : H() { ClearLinks(); }
  // For guard bases: the value is the object's handle type.
  explicit DerivedDLLinks(unsigned int handletype) : H(handletype) { ClearLinks(); }

  T* GetNext(unsigned int i) const { return i < N ? m_nextlinks[i] : nullptr; }
  T* GetPrev(unsigned int i) const { return i < N ? m_prevlinks[i] : nullptr; }

 private:
  template <class U, unsigned int J>
  friend class DLLHeader;
  void ClearLinks() {
    for (unsigned int i = 0; i < N; ++i) m_prevlinks[i] = m_nextlinks[i] = nullptr;
  }
  L m_prevlinks[N];
  L m_nextlinks[N];
};

template <class T, unsigned int N>
class DLLinks {
 public:
  DLLinks() {
    for (unsigned int i = 0; i < N; ++i) m_prevlinks[i] = m_nextlinks[i] = nullptr;
  }

  T* GetNext(unsigned int i) const { return i < N ? m_nextlinks[i] : nullptr; }
  T* GetPrev(unsigned int i) const { return i < N ? m_prevlinks[i] : nullptr; }

 private:
  template <class U, unsigned int J>
  friend class DLLHeader;
  T* m_prevlinks[N];
  T* m_nextlinks[N];
};

// A list head threading objects of class T through their link pair I.
// Packed to 4-byte alignment, so that a 32-bit field after a head shares its
// last word (a parse-tree node keeps its kind beside its child count).
#pragma pack(push, 4)
template <class T, unsigned int I>
class DLLHeader {
 public:
  DLLHeader() { Reset(); }

  // Forgets the objects; their links are left as they are.
  void Reset() {
    m_first = m_last = nullptr;
    m_count = 0;
  }

  void AddTail(T* p) {
    if (p == nullptr) return;
    Prev(p) = m_last;
    Next(p) = nullptr;
    if (m_last != nullptr)
      Next(m_last) = p;
    else
      m_first = p;
    m_last = p;
    ++m_count;
  }

  void AddTop(T* p) {
    if (p == nullptr) return;
    Next(p) = m_first;
    Prev(p) = nullptr;
    if (m_first != nullptr)
      Prev(m_first) = p;
    else
      m_last = p;
    m_first = p;
    ++m_count;
  }

  // Unlinks an object of this list; an object that plainly is not linked
  // here (no predecessor but not first, or no follower but not last) is left
  // alone so that the list cannot be corrupted.
  void Remove(T* p) {
    if (p == nullptr) return;
    T* prev = Prev(p);
    T* next = Next(p);
    if ((prev == nullptr && m_first != p) || (next == nullptr && m_last != p)) return;
    if (prev != nullptr)
      Next(prev) = next;
    else
      m_first = next;
    if (next != nullptr)
      Prev(next) = prev;
    else
      m_last = prev;
    Prev(p) = Next(p) = nullptr;
    --m_count;
  }

  T* GetFirst() const { return m_first; }
  T* GetLast() const { return m_last; }
  unsigned int GetCount() const { return m_count; }
  bool IsEmpty() const { return m_first == nullptr; }

  // Moves every object of the other list to the end of this one, in order.
  void AbsorbAtTail(DLLHeader* other) {
    if (other == nullptr || other == this) return;
    for (T* p = other->m_first; p != nullptr;) {
      T* next = Next(p);
      AddTail(p);
      p = next;
    }
    other->Reset();
  }

  // Moves every object of the other list to the front of this one, in order.
  void AbsorbAtTop(DLLHeader* other) {
    if (other == nullptr || other == this) return;
    for (T* p = other->m_last; p != nullptr;) {
      T* prev = Prev(p);
      AddTop(p);
      p = prev;
    }
    other->Reset();
  }

 private:
  static auto& Next(T* p) {
    static_assert(I < sizeof(p->m_nextlinks) / sizeof(p->m_nextlinks[0]), "link pair out of range");
    return p->m_nextlinks[I];
  }
  static auto& Prev(T* p) { return p->m_prevlinks[I]; }

  T* m_first;
  T* m_last;
  unsigned int m_count;
};
#pragma pack(pop)

// A list head made on the first insertion, for owners of which most never
// hold an object in the list: 8 bytes (one pointer) instead of a head. Reads
// of a list never made see an empty list; Remove on it does nothing.
template <class T, unsigned int I>
class LazyDLLHeader {
 public:
  LazyDLLHeader() : m_head(nullptr) {}
  ~LazyDLLHeader() { delete m_head; }
  LazyDLLHeader(const LazyDLLHeader&) = delete;
  LazyDLLHeader& operator=(const LazyDLLHeader&) = delete;

  void AddTail(T* p) {
    if (p != nullptr) Made().AddTail(p);
  }
  void AddTop(T* p) {
    if (p != nullptr) Made().AddTop(p);
  }
  void Remove(T* p) {
    if (m_head != nullptr) m_head->Remove(p);
  }
  void Reset() {
    if (m_head != nullptr) m_head->Reset();
  }
  T* GetFirst() const { return m_head != nullptr ? m_head->GetFirst() : nullptr; }
  T* GetLast() const { return m_head != nullptr ? m_head->GetLast() : nullptr; }
  unsigned int GetCount() const { return m_head != nullptr ? m_head->GetCount() : 0; }
  bool IsEmpty() const { return m_head == nullptr || m_head->IsEmpty(); }
  // The head itself, made now if needed.
  DLLHeader<T, I>& Made() {
    if (m_head == nullptr) m_head = new DLLHeader<T, I>();
    return *m_head;
  }

 private:
  DLLHeader<T, I>* m_head;
};

}  // namespace ZK7NSRK

#endif
