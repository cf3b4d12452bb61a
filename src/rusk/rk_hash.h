// Chained hash tables with a fixed number of buckets: Hashtab<T, N> files
// element pointers under a text key that the element supplies, IntHashtab<T, N>
// under an integer key given when adding, AssocArray<N> maps signed 64-bit
// keys to untyped pointers. Repeated keys are stored again; chains keep the
// order of insertion and walks go bucket by bucket.
#ifndef ZK7_RUSK_RK_HASH_H
#define ZK7_RUSK_RK_HASH_H

#include <cstring>
#include <type_traits>
#include <utility>

namespace ZK7NSRK {

// Size of the buffer an element writes its key into (255 bytes and a NUL).
const unsigned int kHashKeySize = 256;

// The key text of an element of Hashtab<T, N>. By default it is taken from
// the element's member GetHashKey(char* buffer, size) (whose result is the
// key: the buffer or a text of the element's own), or else from a class-wide
// MakeHashKey(T const*, char* buffer, size). Element classes whose key maker
// takes something else (the word, a number) specialise this template.
template <class T, class Enable = void>
struct HashtabKey {
  template <class U>
  static auto Member(const U* e, char* buf, int) -> decltype(e->GetHashKey(buf, kHashKeySize), (const char*)nullptr) {
    return e->GetHashKey(buf, kHashKeySize);
  }
  template <class U>
  static const char* Member(const U* e, char* buf, long) {
    U::MakeHashKey(e, buf, kHashKeySize);
    return buf;
  }
  static const char* Get(const T* e, char* buf) { return Member<T>(e, buf, 0); }
};

namespace rk_hash_detail {

// ELF symbol hash of the System V ABI, every byte taken as a signed 8-bit value.
inline unsigned int ElfHash(const char* key) {
  unsigned int h = 0;
  for (const signed char* p = reinterpret_cast<const signed char*>(key); *p != 0; ++p) {
    h = (h << 4) + static_cast<unsigned int>(static_cast<int>(*p));
    unsigned int g = h & 0xF0000000u;
    if (g != 0) {
      h ^= g >> 24;
      h ^= g;
    }
  }
  return h;
}

// Chain walking shared by the tables: nodes have m_next; heads[N].
template <class Node, unsigned int N>
Node* FirstFrom(Node* const* heads, unsigned int& bucket) {
  for (; bucket < N; ++bucket)
    if (heads[bucket] != nullptr) return heads[bucket];
  return nullptr;
}

template <class Node, unsigned int N>
Node* NextNode(Node* const* heads, unsigned int& bucket, Node* current) {
  if (current == nullptr) return nullptr;
  if (current->m_next != nullptr) return current->m_next;
  ++bucket;
  return FirstFrom<Node, N>(heads, bucket);
}

// Appends a node of a singly linked chain to bucket b.
template <class Node>
void Append(Node** heads, Node** tails, unsigned int b, Node* node) {
  if (heads[b] == nullptr)
    heads[b] = node;
  else
    tails[b]->m_next = node;
  tails[b] = node;
}

}  // namespace rk_hash_detail

template <class T, unsigned int N>
class Hashtab {
 public:
  class HTNode {
   public:
    explicit HTNode(T* element) : m_next(nullptr), m_element(element) {}
    virtual ~HTNode() {}  // never deletes the element
    HTNode* m_next;
    T* m_element;
  };

  class Iter {
   public:
    Iter() : m_table(nullptr), m_bucket(0), m_current(nullptr) { m_key[0] = 0; }
    explicit Iter(const Hashtab* table) : Iter() { m_table = table; }
    ~Iter() {}

    void AttachToCollection(const Hashtab* table) {
      m_table = table;
      m_bucket = 0;
      m_current = nullptr;
    }

    T* GetFirst() const {
      m_bucket = 0;
      m_current = m_table != nullptr ? rk_hash_detail::FirstFrom<HTNode, N>(m_table->m_heads, m_bucket) : nullptr;
      return m_current != nullptr ? m_current->m_element : nullptr;
    }

    T* GetNext() const {
      if (m_current == nullptr) return nullptr;
      m_current = rk_hash_detail::NextNode<HTNode, N>(m_table->m_heads, m_bucket, m_current);
      return m_current != nullptr ? m_current->m_element : nullptr;
    }

    // First element whose key equals the given one (hashed whole, compared
    // as cut to 255 bytes); null when there is none.
    T* GetFirstWithHashKey(char const* key) const {
      if (m_table == nullptr || key == nullptr) return nullptr;
      m_current = m_table->m_heads[m_table->hash(key)];
      if (m_current == nullptr) return nullptr;
      // The key cut to 255 bytes (copied up to its end only: strncpy would
      // also fill the rest of the buffer with zeros on every lookup).
      unsigned int n = 0;
      for (; n < kHashKeySize - 1 && key[n] != 0; ++n) m_key[n] = key[n];
      m_key[n] = 0;
      return Match(m_current);
    }

    T* GetNextWithHashKey() const {
      if (m_current == nullptr) return nullptr;
      return Match(m_current->m_next);
    }

    // The same search with the caller's test of an element against the key
    // (equal(element, key) must hold exactly when the element's key equals
    // the key), for element types whose key is costly to build.
    template <class Equal>
    T* GetFirstWithHashKey(char const* key, Equal equal) const {
      if (m_table == nullptr || key == nullptr) return nullptr;
      m_current = m_table->m_heads[m_table->hash(key)];
      if (m_current == nullptr) return nullptr;
      unsigned int n = 0;
      for (; n < kHashKeySize - 1 && key[n] != 0; ++n) m_key[n] = key[n];
      m_key[n] = 0;
      for (HTNode* node = m_current; node != nullptr; node = node->m_next) {
        if (equal(node->m_element, m_key)) {
          m_current = node;
          return node->m_element;
        }
      }
      m_current = nullptr;
      return nullptr;
    }

   private:
    T* Match(HTNode* node) const {
      char buf[kHashKeySize];
      for (; node != nullptr; node = node->m_next) {
        buf[0] = 0;
        const char* k = HashtabKey<T>::Get(node->m_element, buf);
        if (k != nullptr && strcmp(k, m_key) == 0) {
          m_current = node;
          return node->m_element;
        }
      }
      m_current = nullptr;
      return nullptr;
    }

    const Hashtab* m_table;
    mutable unsigned int m_bucket;
    mutable HTNode* m_current;
    mutable char m_key[kHashKeySize];
  };

  Hashtab() : m_destroy(false), m_iter(nullptr) {
    for (unsigned int i = 0; i < N; ++i) m_heads[i] = m_tails[i] = nullptr;
    m_iter = new Iter(this);
  }
  ~Hashtab() {
    if (m_destroy)
      Clear();
    else
      ClearNoDestroy();
    delete m_iter;
  }
  Hashtab(const Hashtab&) = delete;
  Hashtab& operator=(const Hashtab&) = delete;

  // Bucket of a key: the ELF hash modulo N.
  unsigned int hash(char const* key) const { return rk_hash_detail::ElfHash(key) % N; }

  bool SetDestroyObjects(bool destroy) {
    bool old = m_destroy;
    m_destroy = destroy;
    return old;
  }

  void Add(T* element) {
    if (element == nullptr) return;
    char buf[kHashKeySize];
    buf[0] = 0;
    const char* key = HashtabKey<T>::Get(element, buf);
    rk_hash_detail::Append(m_heads, m_tails, hash(key != nullptr ? key : ""), new HTNode(element));
  }

  // Deletes every node and every element, whatever the destroy setting.
  void Clear() { RemoveAll(true); }
  // Deletes every node; the elements are left alone.
  void ClearNoDestroy() { RemoveAll(false); }

  T* GetFirst() const { return m_iter->GetFirst(); }
  T* GetNext() const { return m_iter->GetNext(); }
  T* GetFirstWithHashKey(char const* key) const { return m_iter->GetFirstWithHashKey(key); }
  T* GetNextWithHashKey() const { return m_iter->GetNextWithHashKey(); }

  // Adds every element of the other table in its walk order; the elements
  // are shared, not copied.
  Hashtab& operator+=(const Hashtab& other) {
    if (&other == this) return *this;
    Iter it(&other);
    for (T* e = it.GetFirst(); e != nullptr; e = it.GetNext()) Add(e);
    return *this;
  }

 private:
  void RemoveAll(bool elements) {
    for (unsigned int b = 0; b < N; ++b) {
      HTNode* node = m_heads[b];
      while (node != nullptr) {
        HTNode* next = node->m_next;
        if (elements) delete node->m_element;
        delete node;
        node = next;
      }
      m_heads[b] = m_tails[b] = nullptr;
    }
    m_iter->AttachToCollection(this);
  }

  HTNode* m_heads[N];
  HTNode* m_tails[N];
  bool m_destroy;
  Iter* m_iter;
};

// Elements filed under an integer key given when they are added; the key is
// taken as an unsigned 64-bit number modulo N.
template <class T, unsigned int N>
class IntHashtab {
 public:
  class HTNode {
   public:
    HTNode(T* element, long long key) : m_next(nullptr), m_element(element), m_key(key) {}
    virtual ~HTNode() {}  // never deletes the element
    HTNode* m_next;
    T* m_element;
    long long m_key;
  };

  class Iter {
   public:
    Iter() : m_table(nullptr), m_bucket(0), m_current(nullptr), m_key(0) {}
    explicit Iter(const IntHashtab* table) : Iter() { m_table = table; }
    ~Iter() {}

    void AttachToCollection(const IntHashtab* table) {
      m_table = table;
      m_bucket = 0;
      m_current = nullptr;
    }

    T* GetFirst() const {
      m_bucket = 0;
      m_current = m_table != nullptr ? rk_hash_detail::FirstFrom<HTNode, N>(m_table->m_heads, m_bucket) : nullptr;
      return m_current != nullptr ? m_current->m_element : nullptr;
    }

    T* GetNext() const {
      if (m_current == nullptr) return nullptr;
      m_current = rk_hash_detail::NextNode<HTNode, N>(m_table->m_heads, m_bucket, m_current);
      return m_current != nullptr ? m_current->m_element : nullptr;
    }

    T* GetFirstWithKey(long long key) const {
      if (m_table == nullptr) return nullptr;
      m_key = key;
      return Match(m_table->m_heads[IntHashtab::hash(key)]);
    }

    T* GetNextWithKey() const {
      if (m_current == nullptr) return nullptr;
      return Match(m_current->m_next);
    }

   private:
    T* Match(HTNode* node) const {
      while (node != nullptr && node->m_key != m_key) node = node->m_next;
      m_current = node;
      return node != nullptr ? node->m_element : nullptr;
    }

    const IntHashtab* m_table;
    mutable unsigned int m_bucket;
    mutable HTNode* m_current;
    mutable long long m_key;
  };

  IntHashtab() : m_destroy(false), m_iter(nullptr) {
    for (unsigned int i = 0; i < N; ++i) m_heads[i] = m_tails[i] = nullptr;
    m_iter = new Iter(this);
  }
  ~IntHashtab() {
    if (m_destroy)
      Clear();
    else
      ClearNoDestroy();
    delete m_iter;
  }
  IntHashtab(const IntHashtab&) = delete;
  IntHashtab& operator=(const IntHashtab&) = delete;

  static unsigned int hash(long long key) { return static_cast<unsigned int>(static_cast<unsigned long long>(key) % N); }

  bool SetDestroyObjects(bool destroy) {
    bool old = m_destroy;
    m_destroy = destroy;
    return old;
  }

  void Add(T* element, long long key) {
    if (element == nullptr) return;
    rk_hash_detail::Append(m_heads, m_tails, hash(key), new HTNode(element, key));
  }

  void Clear() { RemoveAll(true); }
  void ClearNoDestroy() { RemoveAll(false); }

  T* GetFirst() const { return m_iter->GetFirst(); }
  T* GetNext() const { return m_iter->GetNext(); }
  T* GetFirstWithKey(long long key) const { return m_iter->GetFirstWithKey(key); }
  T* GetNextWithKey() const { return m_iter->GetNextWithKey(); }

 private:
  void RemoveAll(bool elements) {
    for (unsigned int b = 0; b < N; ++b) {
      HTNode* node = m_heads[b];
      while (node != nullptr) {
        HTNode* next = node->m_next;
        if (elements) delete node->m_element;
        delete node;
        node = next;
      }
      m_heads[b] = m_tails[b] = nullptr;
    }
    m_iter->AttachToCollection(this);
  }

  HTNode* m_heads[N];
  HTNode* m_tails[N];
  bool m_destroy;
  Iter* m_iter;
};

template <unsigned int N>
class AssocArray {
 public:
  class HTNode {
   public:
    HTNode(void* value, long long key) : m_prev(nullptr), m_next(nullptr), m_value(value), m_key(key) {}
    virtual ~HTNode() {}  // never touches the value
    HTNode* m_prev;
    HTNode* m_next;
    void* m_value;
    long long m_key;
  };

  class Iter {
   public:
    Iter() : m_table(nullptr), m_bucket(0), m_current(nullptr), m_key(0) {}
    ~Iter() {}

    void AttachToCollection(AssocArray* table) {
      m_table = table;
      m_bucket = 0;
      m_current = nullptr;
    }

    long long GetFirstKey() const {
      m_bucket = 0;
      m_current = m_table != nullptr ? rk_hash_detail::FirstFrom<HTNode, N>(m_table->m_heads, m_bucket) : nullptr;
      return m_current != nullptr ? m_current->m_key : 0;
    }

    long long GetNextKey() const {
      if (m_current == nullptr) return 0;
      m_current = rk_hash_detail::NextNode<HTNode, N>(m_table->m_heads, m_bucket, m_current);
      return m_current != nullptr ? m_current->m_key : 0;
    }

    void* GetFirstWithKey(long long key) const {
      if (m_table == nullptr) return nullptr;
      m_key = key;
      HTNode* node = m_table->m_heads[AssocArray::hash(key)];
      while (node != nullptr && node->m_key != key) node = node->m_next;
      m_current = node;
      return node != nullptr ? node->m_value : nullptr;
    }

    // Unlinks and deletes the first entry with the key; the value is not touched.
    bool DeleteFirstWithKey(long long key) const {
      if (m_table == nullptr) return false;
      m_key = key;
      unsigned int b = AssocArray::hash(key);
      HTNode* node = m_table->m_heads[b];
      while (node != nullptr && node->m_key != key) node = node->m_next;
      if (node == nullptr) return false;
      if (node->m_prev != nullptr)
        node->m_prev->m_next = node->m_next;
      else
        m_table->m_heads[b] = node->m_next;
      if (node->m_next != nullptr)
        node->m_next->m_prev = node->m_prev;
      else
        m_table->m_tails[b] = node->m_prev;
      delete node;
      m_current = nullptr;
      return true;
    }

   private:
    AssocArray* m_table;
    mutable unsigned int m_bucket;
    mutable HTNode* m_current;
    mutable long long m_key;
  };

  AssocArray() : m_iter(nullptr) {
    for (unsigned int i = 0; i < N; ++i) m_heads[i] = m_tails[i] = nullptr;
    m_iter = new Iter();
    m_iter->AttachToCollection(this);
  }
  ~AssocArray() {
    Clear();
    delete m_iter;
  }
  AssocArray(const AssocArray&) = delete;
  AssocArray& operator=(const AssocArray&) = delete;

  // Bucket of a key: the key as an unsigned 64-bit number modulo N.
  static unsigned int hash(long long key) { return static_cast<unsigned int>(static_cast<unsigned long long>(key) % N); }

  void Add(void* value, long long key) {
    unsigned int b = hash(key);
    HTNode* node = new HTNode(value, key);
    node->m_prev = m_heads[b] != nullptr ? m_tails[b] : nullptr;
    rk_hash_detail::Append(m_heads, m_tails, b, node);
  }

  void* GetFirstWithKey(long long key) const { return m_iter->GetFirstWithKey(key); }
  bool DeleteFirstWithKey(long long key) const { return m_iter->DeleteFirstWithKey(key); }
  long long GetFirstKey() const { return m_iter->GetFirstKey(); }
  long long GetNextKey() const { return m_iter->GetNextKey(); }

  // Deletes every entry; the values are not touched.
  void Clear() {
    for (unsigned int b = 0; b < N; ++b) {
      HTNode* node = m_heads[b];
      while (node != nullptr) {
        HTNode* next = node->m_next;
        delete node;
        node = next;
      }
      m_heads[b] = m_tails[b] = nullptr;
    }
    m_iter->AttachToCollection(this);
  }

 private:
  HTNode* m_heads[N];
  HTNode* m_tails[N];
  Iter* m_iter;
};

}  // namespace ZK7NSRK

#endif
