// Array<T>: growable array of plain values that grows through its non-const
// subscript, its storage obtained and released through virtual operations so
// that subclasses can place it elsewhere. Bag<T>: unordered multiset of plain
// values compared by value identity.
#ifndef ZK7_RUSK_RK_ARRAY_H
#define ZK7_RUSK_RK_ARRAY_H

#include <cstring>

namespace ZK7NSRK {

template <class T>
class Array {
 public:
  explicit Array(unsigned int capacity) : m_capacity(capacity), m_size(0), m_storage(nullptr) {
    if (capacity > 0) {
      m_storage = static_cast<T*>(MyNew(static_cast<unsigned long>(capacity) * sizeof(T)));
      memset(static_cast<void*>(m_storage), 0, static_cast<unsigned long>(capacity) * sizeof(T));
    }
  }
  virtual void* MyNew(unsigned long bytes) { return operator new[](bytes); }
  virtual void MyDelete(void* p) {
    if (p != nullptr) operator delete[](p);
  }
  virtual ~Array() { Clear(); }
  // Releases the storage with MyDelete and empties the array.
  virtual void Reset() {
    MyDelete(m_storage);
    m_storage = nullptr;
    m_capacity = m_size = 0;
  }

  Array(const Array&) = delete;

  unsigned int Size() const { return m_size; }
  unsigned int Capacity() const { return m_capacity; }

  // The slot of the index, growing the array when the index is at or beyond
  // its capacity; the used size becomes at least index + 1.
  T& operator[](unsigned int index) {
    if (index >= m_capacity) {
      const unsigned long s = sizeof(T);
      unsigned long newcap;
      if (index >= (1UL << 24) / s)
        newcap = static_cast<unsigned long>(index) + (1UL << 20) / s;
      else
        newcap = OptimalCountForAllocation(2 * index + 1, s);
      if (newcap > 0xFFFFFFFFUL) newcap = 0xFFFFFFFFUL;
      ExtendSize(static_cast<unsigned int>(newcap));
    }
    if (m_size < index + 1) m_size = index + 1;
    return m_storage[index];
  }

  // Below the used size: that slot; at or beyond it: the last used slot.
  // An empty array gives a zero value.
  const T& operator[](unsigned int index) const {
    static const T zero = T();
    if (m_size == 0) return zero;
    return m_storage[index < m_size ? index : m_size - 1];
  }

  void ExtendSize(unsigned int count) {
    if (count <= m_capacity) return;
    T* storage = static_cast<T*>(MyNew(static_cast<unsigned long>(count) * sizeof(T)));
    memset(static_cast<void*>(storage), 0, static_cast<unsigned long>(count) * sizeof(T));
    if (m_storage != nullptr && m_size > 0) memcpy(static_cast<void*>(storage), m_storage, static_cast<unsigned long>(m_size) * sizeof(T));
    MyDelete(m_storage);
    m_storage = storage;
    m_capacity = count;
  }

  unsigned int DecreaseSize() {
    if (m_size > 0) --m_size;
    return m_size;
  }

  Array& operator=(const Array& other) {
    if (&other == this) return *this;
    if (m_capacity < other.m_size) ExtendSize(OptimalCountForAllocation(other.m_size, sizeof(T)));
    m_size = other.m_size;
    if (m_size > 0) memcpy(static_cast<void*>(m_storage), other.m_storage, static_cast<unsigned long>(m_size) * sizeof(T));
    return *this;
  }

  // Releases the storage with the global array release.
  void Clear() {
    if (m_storage != nullptr) operator delete[](m_storage);
    m_storage = nullptr;
    m_capacity = m_size = 0;
  }

  // The count whose storage plus 4 bytes fills the smallest power of two of
  // at least 128 bytes that holds count elements plus 4 bytes.
  static unsigned int OptimalCountForAllocation(unsigned int count, unsigned long elementsize) {
    unsigned long need = static_cast<unsigned long>(count) * elementsize + 4;
    unsigned long p = 128;
    while (p < need) p <<= 1;
    unsigned long result = (p - 4) / elementsize;
    if (result > 0xFFFFFFFFUL) result = 0xFFFFFFFFUL;
    return static_cast<unsigned int>(result);
  }

 protected:
  unsigned int m_capacity;
  unsigned int m_size;
  T* m_storage;
};

template <class T>
class Bag {
 public:
  // The capacity should be at least 1; 0 is taken as 1 so that the bag can grow.
  explicit Bag(unsigned int capacity) : m_items(nullptr), m_capacity(capacity > 0 ? capacity : 1), m_count(0) {
    m_items = new T[m_capacity];
  }
  ~Bag() { delete[] m_items; }
  Bag(const Bag&) = delete;
  Bag& operator=(const Bag&) = delete;

  // Stores the value at the end, also when it is already present.
  void Add(T value) {
    if (m_count >= m_capacity) make_space();
    m_items[m_count++] = value;
  }

  bool Contains(T value) const { return first_index_of(value, 0) >= 0; }

  // Index of the first item from the start index on that is not zero and
  // equals the value; -1 when there is none.
  int first_index_of(T value, unsigned int start) const {
    for (unsigned int i = start; i < m_count; ++i)
      if (m_items[i] != T() && m_items[i] == value) return static_cast<int>(i);
    return -1;
  }

  void Clear() { m_count = 0; }

  // Doubles the item array.
  void make_space() {
    unsigned int capacity = m_capacity * 2;
    T* items = new T[capacity];
    for (unsigned int i = 0; i < m_count; ++i) items[i] = m_items[i];
    delete[] m_items;
    m_items = items;
    m_capacity = capacity;
  }

  unsigned int GetCount() const { return m_count; }
  unsigned int GetCapacity() const { return m_capacity; }

 private:
  T* m_items;
  unsigned int m_capacity;
  unsigned int m_count;
};

}  // namespace ZK7NSRK

#endif
