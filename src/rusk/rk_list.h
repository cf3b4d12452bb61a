// Owning lists DLList<T> (doubly linked) and SLList<T> (singly linked): nodes
// hold element pointers and may own (delete) their elements. Each list has a
// built-in iterator for its own navigation and changes; further iterators can
// walk and change the same list.
#ifndef ZK7_RUSK_RK_LIST_H
#define ZK7_RUSK_RK_LIST_H

#include <cstdio>
#include <cstdlib>

namespace ZK7NSRK {

namespace rk_list_detail {

// Lists longer than this are not sorted (2^28 - 1).
const unsigned int kSortLimit = 268435455;

// Sorts a list with qsort over (element, owns) pairs and rebuilds its nodes
// in the new order, each element keeping its ownership. The built-in
// iterator is left on no node with its destroy-objects setting unchanged.
template <class L>
void SortList(L& list, int (*compare)(void const*, void const*), bool singly) {
  if (list.m_first == nullptr) return;
  bool olddestroy = list.m_iter->SetDestroyObjects(false);
  if (list.m_count > kSortLimit) {
    if (singly)
      fprintf(stderr, "SLList : sort : %ld exceeds limit of %d items\n", static_cast<long>(list.m_count),
              static_cast<int>(kSortLimit));
    else
      fprintf(stderr, "DLList : sort : %d exceeds limit of %d items\n", static_cast<int>(list.m_count),
              static_cast<int>(kSortLimit));
    list.m_iter->SetDestroyObjects(olddestroy);
    return;
  }
  typedef decltype(list.m_first->m_element) ElemPtr;
  struct Pair {
    ElemPtr element;
    bool owns;
  };
  unsigned int n = list.m_count;
  Pair* pairs = new Pair[n];
  unsigned int i = 0;
  for (auto* node = list.m_first; node != nullptr && i < n; node = node->m_next, ++i) {
    pairs[i].element = node->m_element;
    pairs[i].owns = node->m_owns;
  }
  qsort(pairs, n, sizeof(Pair), compare);
  list.ClearNoDestroy();
  for (i = 0; i < n; ++i) {
    list.m_iter->SetDestroyObjects(pairs[i].owns);
    list.m_iter->AddTail(pairs[i].element);
  }
  delete[] pairs;
  list.m_iter->SetDestroyObjects(olddestroy);
}

}  // namespace rk_list_detail

template <class T>
class DLList {
 public:
  class DLLNode {
   public:
    DLLNode(T* element, bool owns) : m_prev(nullptr), m_next(nullptr), m_element(element), m_owns(owns) {}
    virtual ~DLLNode() {
      if (m_owns && m_element != nullptr) delete m_element;
    }
    DLLNode* m_prev;
    DLLNode* m_next;
    T* m_element;
    bool m_owns;
  };

  class Iter {
   public:
    Iter() : m_list(nullptr) { Reset(); }
    // Attached to the list, standing where the list's own iterator stands.
    explicit Iter(const DLList* list) : m_list(const_cast<DLList*>(list)) {
      Reset();
      if (list != nullptr) m_current = list->m_iter->m_current;
    }
    ~Iter() {}

    void AttachToCollection(DLList* list) {
      m_list = list;
      Reset();
    }

    T* GetFirst() const {
      if (m_list == nullptr || m_list->m_first == nullptr) return nullptr;
      return StandOn(m_list->m_first);
    }

    T* GetLast() const {
      if (m_list == nullptr || m_list->m_last == nullptr) return nullptr;
      return StandOn(m_list->m_last);
    }

    T* GetNext() const {
      if (m_pending) return m_follower != nullptr ? StandOn(m_follower) : nullptr;
      if (m_current == nullptr) return GetFirst();
      m_current = m_current->m_next;
      return m_current != nullptr ? m_current->m_element : nullptr;
    }

    T* GetPrev() const {
      if (m_pending) return m_predecessor != nullptr ? StandOn(m_predecessor) : nullptr;
      if (m_current == nullptr) return GetLast();
      m_current = m_current->m_prev;
      return m_current != nullptr ? m_current->m_element : nullptr;
    }

    T* GetCurrent() const { return m_current != nullptr ? m_current->m_element : nullptr; }

    void AddTail(T* element) {
      if (m_list == nullptr || element == nullptr) return;
      DLLNode* node = new DLLNode(element, m_destroy);
      node->m_prev = m_list->m_last;
      if (m_list->m_last != nullptr)
        m_list->m_last->m_next = node;
      else
        m_list->m_first = node;
      m_list->m_last = node;
      ++m_list->m_count;
    }

    void AddTop(T* element) {
      if (m_list == nullptr || element == nullptr) return;
      DLLNode* node = new DLLNode(element, m_destroy);
      node->m_next = m_list->m_first;
      if (m_list->m_first != nullptr)
        m_list->m_first->m_prev = node;
      else
        m_list->m_last = node;
      m_list->m_first = node;
      ++m_list->m_count;
    }

    // Without a current node nothing is added and the element stays the caller's.
    void AddBeforeCurrent(T* element) {
      if (m_list == nullptr || m_current == nullptr || element == nullptr) return;
      DLLNode* node = new DLLNode(element, m_destroy);
      node->m_next = m_current;
      node->m_prev = m_current->m_prev;
      if (m_current->m_prev != nullptr)
        m_current->m_prev->m_next = node;
      else
        m_list->m_first = node;
      m_current->m_prev = node;
      ++m_list->m_count;
    }

    // Appends every element of the other list; the other list is unchanged.
    void AddTail(const DLList* other) {
      if (other == nullptr) return;
      // Count first, so that appending a list to itself ends.
      unsigned int n = other->m_count;
      DLLNode* node = other->m_first;
      for (unsigned int i = 0; i < n && node != nullptr; ++i, node = node->m_next) AddTail(node->m_element);
    }

    // 0 when the current node was removed (and its element deleted when owned),
    // -1 without a current node or with a deletion pending.
    int DeleteCurrent() {
      if (m_current == nullptr || m_pending) return -1;
      DLLNode* node = m_current;
      m_follower = node->m_next;
      m_predecessor = node->m_prev;
      if (node->m_prev != nullptr)
        node->m_prev->m_next = node->m_next;
      else
        m_list->m_first = node->m_next;
      if (node->m_next != nullptr)
        node->m_next->m_prev = node->m_prev;
      else
        m_list->m_last = node->m_prev;
      node->m_prev = node->m_next = nullptr;
      m_pending = true;
      m_current = nullptr;
      --m_list->m_count;
      delete node;
      return 0;
    }

    bool SetDestroyObjects(bool destroy) {
      bool old = m_destroy;
      m_destroy = destroy;
      return old;
    }

    bool SetDestroyThis(bool owns) const {
      if (m_current == nullptr) return false;
      bool old = m_current->m_owns;
      m_current->m_owns = owns;
      return old;
    }

   private:
    friend class DLList;
    void Reset() {
      m_current = nullptr;
      m_pending = false;
      m_follower = nullptr;
      m_predecessor = nullptr;
      m_destroy = true;
    }
    void Unposition() const {
      m_current = nullptr;
      m_pending = false;
      m_follower = nullptr;
      m_predecessor = nullptr;
    }
    T* StandOn(DLLNode* node) const {
      m_current = node;
      m_pending = false;
      return node->m_element;
    }

    DLList* m_list;
    mutable DLLNode* m_current;
    mutable bool m_pending;
    mutable DLLNode* m_follower;
    mutable DLLNode* m_predecessor;
    bool m_destroy;
  };

  DLList() : m_first(nullptr), m_last(nullptr), m_count(0), m_iter(new Iter()) { m_iter->AttachToCollection(this); }
  virtual ~DLList() {
    Clear();
    delete m_iter;
  }
  DLList(const DLList&) = delete;
  DLList& operator=(const DLList&) = delete;

  void AddTail(T* element) { m_iter->AddTail(element); }
  void AddTop(T* element) { m_iter->AddTop(element); }
  void AddBeforeCurrent(T* element) { m_iter->AddBeforeCurrent(element); }
  void AddTail(const DLList* other) { m_iter->AddTail(other); }
  int DeleteCurrent() { return m_iter->DeleteCurrent(); }
  T* GetFirst() const { return m_iter->GetFirst(); }
  T* GetNext() const { return m_iter->GetNext(); }
  T* GetLast() const { return m_iter->GetLast(); }
  T* GetPrev() const { return m_iter->GetPrev(); }
  T* GetCurrent() const { return m_iter->GetCurrent(); }
  bool SetDestroyObjects(bool destroy) { return m_iter->SetDestroyObjects(destroy); }
  bool SetDestroyThis(bool owns) const { return m_iter->SetDestroyThis(owns); }

  bool IsEmpty() const { return m_first == nullptr; }
  unsigned int GetCount() const { return m_count; }

  // Removes every node, deleting the elements their nodes own. The built-in
  // iterator is left on no node (it would otherwise point at freed nodes).
  void Clear() { RemoveAll(false); }
  // Removes every node and deletes no element.
  void ClearNoDestroy() { RemoveAll(true); }

  void Sort(int (*compare)(void const*, void const*)) { rk_list_detail::SortList(*this, compare, false); }

  // Sorts, then removes every element that compares equal to the one kept before it.
  void SortUnique(int (*compare)(void const*, void const*)) {
    Sort(compare);
    T* kept = GetFirst();
    if (kept == nullptr) return;
    for (T* e = GetNext(); e != nullptr; e = GetNext()) {
      if (compare(&kept, &e) != 0)
        kept = e;
      else
        DeleteCurrent();
    }
  }

 private:
  template <class L>
  friend void rk_list_detail::SortList(L&, int (*)(void const*, void const*), bool);
  void RemoveAll(bool keepelements) {
    DLLNode* node = m_first;
    while (node != nullptr) {
      DLLNode* next = node->m_next;
      if (keepelements) node->m_owns = false;
      node->m_prev = node->m_next = nullptr;
      delete node;
      node = next;
    }
    m_first = m_last = nullptr;
    m_count = 0;
    m_iter->Unposition();
  }

  DLLNode* m_first;
  DLLNode* m_last;
  unsigned int m_count;
  Iter* m_iter;
};

template <class T>
class SLList {
 public:
  class SLLNode {
   public:
    SLLNode(T* element, bool owns) : m_next(nullptr), m_element(element), m_owns(owns) {}
    virtual ~SLLNode() {
      if (m_owns && m_element != nullptr) delete m_element;
    }
    SLLNode* m_next;
    T* m_element;
    bool m_owns;
  };

  class Iter {
   public:
    Iter() : m_list(nullptr) { Reset(); }
    explicit Iter(const SLList* list) : m_list(const_cast<SLList*>(list)) {
      Reset();
      if (list != nullptr) m_current = list->m_iter->m_current;
    }
    ~Iter() {}

    void AttachToCollection(SLList* list) {
      m_list = list;
      Reset();
    }

    T* GetFirst() const {
      if (m_list == nullptr || m_list->m_first == nullptr) return nullptr;
      return StandOn(m_list->m_first);
    }

    T* GetNext() const {
      if (m_pending) return m_follower != nullptr ? StandOn(m_follower) : nullptr;
      if (m_current == nullptr) return GetFirst();
      m_current = m_current->m_next;
      return m_current != nullptr ? m_current->m_element : nullptr;
    }

    T* GetCurrent() const { return m_current != nullptr ? m_current->m_element : nullptr; }

    void AddTail(T* element) {
      if (m_list == nullptr || element == nullptr) return;
      SLLNode* node = new SLLNode(element, m_destroy);
      if (m_list->m_last != nullptr)
        m_list->m_last->m_next = node;
      else
        m_list->m_first = node;
      m_list->m_last = node;
      ++m_list->m_count;
    }

    // Removes the list's first node; meant for an iterator standing on it.
    int DeleteFirst() {
      if (m_current == nullptr || m_pending || m_list->m_first == nullptr) return -1;
      SLLNode* node = m_list->m_first;
      m_follower = node->m_next;
      m_list->m_first = m_follower;
      if (m_list->m_first == nullptr) m_list->m_last = nullptr;
      node->m_next = nullptr;
      m_pending = true;
      m_current = nullptr;
      --m_list->m_count;
      delete node;
      return 0;
    }

    bool SetDestroyObjects(bool destroy) {
      bool old = m_destroy;
      m_destroy = destroy;
      return old;
    }

    bool SetDestroyThis(bool owns) const {
      if (m_current == nullptr) return false;
      bool old = m_current->m_owns;
      m_current->m_owns = owns;
      return old;
    }

   private:
    friend class SLList;
    void Reset() {
      m_current = nullptr;
      m_pending = false;
      m_follower = nullptr;
      m_destroy = true;
    }
    void Unposition() const {
      m_current = nullptr;
      m_pending = false;
      m_follower = nullptr;
    }
    T* StandOn(SLLNode* node) const {
      m_current = node;
      m_pending = false;
      return node->m_element;
    }

    SLList* m_list;
    mutable SLLNode* m_current;
    mutable bool m_pending;
    mutable SLLNode* m_follower;
    bool m_destroy;
  };

  SLList() : m_first(nullptr), m_last(nullptr), m_count(0), m_iter(new Iter()) { m_iter->AttachToCollection(this); }
  virtual ~SLList() {
    Clear();
    delete m_iter;
  }
  SLList(const SLList&) = delete;
  SLList& operator=(const SLList&) = delete;

  void AddTail(T* element) { m_iter->AddTail(element); }
  int DeleteFirst() { return m_iter->DeleteFirst(); }
  T* GetFirst() const { return m_iter->GetFirst(); }
  T* GetNext() const { return m_iter->GetNext(); }
  T* GetCurrent() const { return m_iter->GetCurrent(); }
  bool SetDestroyObjects(bool destroy) { return m_iter->SetDestroyObjects(destroy); }
  bool SetDestroyThis(bool owns) const { return m_iter->SetDestroyThis(owns); }

  void Clear() { RemoveAll(false); }
  void ClearNoDestroy() { RemoveAll(true); }

  void Sort(int (*compare)(void const*, void const*)) { rk_list_detail::SortList(*this, compare, true); }

 private:
  template <class L>
  friend void rk_list_detail::SortList(L&, int (*)(void const*, void const*), bool);
  void RemoveAll(bool keepelements) {
    SLLNode* node = m_first;
    while (node != nullptr) {
      SLLNode* next = node->m_next;
      if (keepelements) node->m_owns = false;
      node->m_next = nullptr;
      delete node;
      node = next;
    }
    m_first = m_last = nullptr;
    m_count = 0;
    m_iter->Unposition();
  }

  SLLNode* m_first;
  SLLNode* m_last;
  unsigned int m_count;
  Iter* m_iter;
};

}  // namespace ZK7NSRK

#endif
