// YYparsestate<T>: the pair of stacks of one GLR thread (LR states and the
// semantic values parallel to them) plus the result of the rule being
// reduced. State-only copies (without values) serve as death records and as
// the stacks handed to the expected-token simulation. Stacks grow
// geometrically, and a copy that is refreshed from the same stack again and
// again (a thread's death record) copies only what changed since the last
// refresh, so that deep nesting costs time linear in its length.
#ifndef ZK7_PARSER_PARSE_STATE_H
#define ZK7_PARSER_PARSE_STATE_H

#include <cstring>

namespace ZK7NS {

template <class T>
class YYparsestate {
 public:
  YYparsestate(unsigned int capacity, bool has_values)
      : m_exploring(false), m_saved_state(-1), m_state_top(nullptr), m_value_top(nullptr),
        m_rule_result(), m_state_base(nullptr), m_value_base(nullptr), m_capacity(0),
        m_has_values(has_values), m_unchanged(0) {
    std::memset(static_cast<void*>(&m_rule_result), 0, sizeof(T));
    morestack(capacity, false);
  }

  YYparsestate(const YYparsestate& src, int state)
      : m_exploring(false), m_saved_state(state), m_state_top(nullptr), m_value_top(nullptr),
        m_rule_result(src.m_rule_result), m_state_base(nullptr), m_value_base(nullptr),
        m_capacity(0), m_has_values(src.m_has_values), m_unchanged(0) {
    CopyStacksOf(src);
  }

  // Takes the saved state number, the stacks and the has-values flag; the
  // exploring flag and the rule result stay.
  YYparsestate& operator=(const YYparsestate& src) {
    if (this == &src) return *this;
    m_saved_state = src.m_saved_state;
    if (m_has_values != src.m_has_values) {
      // A copy switching between state-only and full stacks starts afresh.
      release();
      m_has_values = src.m_has_values;
    }
    CopyStacksOf(src);
    return *this;
  }

  ~YYparsestate() { release(); }

  // Pushes a state and a copy of its value (the value is ignored by a
  // state-only stack).
  void Push(int state, const T& value) {
    if (Depth() + 2 >= m_capacity) grow();
    *++m_state_top = state;
    if (m_has_values) *++m_value_top = value;
  }

  // Pushes a state only (simulations on state-only copies).
  void PushState(int state) {
    if (Depth() + 2 >= m_capacity) grow();
    *++m_state_top = state;
    if (m_has_values) {
      ++m_value_top;
      std::memset(static_cast<void*>(m_value_top), 0, sizeof(T));
    }
  }

  // Pops n entries of both stacks (never below the bottom entry).
  void Pop(unsigned int n) {
    unsigned int d = Depth();
    if (n > d) n = d;
    m_state_top -= n;
    if (m_has_values) m_value_top -= n;
    if (d - n + 1 < m_unchanged) m_unchanged = d - n + 1;
  }

  void CopyStateStackOf(const YYparsestate& src) {
    unsigned int n = src.Depth() + 1;
    reserve_for_copy(n, false);
    m_unchanged = 0;
    std::memcpy(m_state_base, src.m_state_base, n * sizeof(int));
    m_state_top = m_state_base + (n - 1);
    if (m_has_values) m_value_top = m_value_base + (n - 1);
  }

  // CopyStateStackOf for a copy that was last refreshed from the same source
  // by this call and not changed since: only the source's entries above
  // those it kept unchanged since then are copied.
  void RefreshStateStackOf(YYparsestate& src) {
    unsigned int n = src.Depth() + 1;
    unsigned int from = src.m_unchanged;
    if (m_state_base == nullptr || from > Depth() + 1) from = 0;
    reserve_for_copy(n, from > 0);
    m_unchanged = 0;
    if (n > from) std::memcpy(m_state_base + from, src.m_state_base + from, (n - from) * sizeof(int));
    m_state_top = m_state_base + (n - 1);
    if (m_has_values) m_value_top = m_value_base + (n - 1);
    src.m_unchanged = n;
  }

  void CopyStacksOf(const YYparsestate& src) {
    unsigned int n = src.Depth() + 1;
    reserve_for_copy(n, false);
    m_unchanged = 0;
    std::memcpy(m_state_base, src.m_state_base, n * sizeof(int));
    m_state_top = m_state_base + (n - 1);
    if (m_has_values) {
      if (src.m_has_values)
        YYscopy(m_value_base, src.m_value_base, n);
      else
        std::memset(static_cast<void*>(m_value_base), 0, n * sizeof(T));
      m_value_top = m_value_base + (n - 1);
    }
  }

  // Resets to a single entry holding state 0.
  void Reset() {
    m_unchanged = 0;
    m_state_top = m_state_base;
    *m_state_top = 0;
    if (m_has_values) {
      m_value_top = m_value_base;
      std::memset(static_cast<void*>(m_value_top), 0, sizeof(T));
    }
  }

  bool SameStateStack(const YYparsestate& other) const {
    unsigned int d = Depth();
    if (d != other.Depth()) return false;
    return std::memcmp(m_state_base, other.m_state_base, (d + 1) * sizeof(int)) == 0;
  }

  unsigned int GetCurrentStackSize() const { return Depth() + 1; }

  unsigned int GetCurrentStackHash() const {
    unsigned int h = 0;
    for (const int* p = m_state_base; p <= m_state_top; ++p) h += static_cast<unsigned int>(*p);
    return h;
  }

  // Grows both stacks by the increment, keeping the contents when asked.
  // Entries above the top are always written (Push, PushState, Reset, the
  // copies) before they are read, so only the live entries are copied and
  // the rest is left as it comes: clearing a new thread's 128 values cost
  // more than the rest of its set-up.
  void morestack(unsigned int increment, bool keep) {
    unsigned int depth = m_state_base != nullptr ? Depth() : 0;
    unsigned int newcap = m_capacity + increment;
    unsigned int live = keep && m_state_base != nullptr ? depth + 1 : 0;
    if (m_has_values) {
      T* nv = new T[newcap];
      if (live > 0 && m_value_base != nullptr) YYscopy(nv, m_value_base, live);
      delete[] m_value_base;
      m_value_base = nv;
      m_value_top = nv + depth;
    }
    int* ns = new int[newcap];
    if (live > 0) std::memcpy(ns, m_state_base, live * sizeof(int));
    delete[] m_state_base;
    m_state_base = ns;
    m_state_top = ns + depth;
    m_capacity = newcap;
  }

  // Doubles the capacity (at least 64 more slots), keeping the contents.
  void grow() { morestack(m_capacity < 64 ? 64 : m_capacity, true); }

  // Room for a copy of n entries: when the capacity is below n, grows to at
  // least n + 16 and to half as much again as before, keeping the contents
  // when asked.
  void reserve_for_copy(unsigned int n, bool keep) {
    if (m_state_base != nullptr && m_capacity >= n) return;
    unsigned int want = n + 16;
    unsigned int geometric = m_capacity + m_capacity / 2;
    if (geometric > want) want = geometric;
    morestack(want - m_capacity, keep);
  }

  static void YYscopy(T* dst, const T* src, unsigned int count) {
    while (count > 0) {
      --count;
      dst[count] = src[count];
    }
  }

  // Accessors used by the engine and the generated actions.
  unsigned int Depth() const { return static_cast<unsigned int>(m_state_top - m_state_base); }
  int TopState() const { return *m_state_top; }
  int StateAt(unsigned int i) const { return m_state_base[i]; }
  T* ValueTop() { return m_value_top; }
  const T* ValueTop() const { return m_value_top; }
  T& RuleResult() { return m_rule_result; }
  unsigned int Capacity() const { return m_capacity; }
  bool HasValues() const { return m_has_values; }
  bool IsExploring() const { return m_exploring; }
  void SetExploring(bool on) { m_exploring = on; }
  int SavedState() const { return m_saved_state; }
  void SetSavedState(int s) { m_saved_state = s; }

  bool m_exploring;
  int m_saved_state;
  int* m_state_top;
  T* m_value_top;
  T m_rule_result;

 private:
  YYparsestate(const YYparsestate&) = delete;

  void release() {
    delete[] m_state_base;
    delete[] m_value_base;
    m_state_base = nullptr;
    m_value_base = nullptr;
    m_state_top = nullptr;
    m_value_top = nullptr;
    m_capacity = 0;
  }

  int* m_state_base;
  T* m_value_base;
  unsigned int m_capacity;
  bool m_has_values;
  // Bottom entries unchanged since the last RefreshStateStackOf from this
  // stack (0: none known).
  unsigned int m_unchanged;
};

}  // namespace ZK7NS

#endif
