// YYparsestate<T>: the pair of stacks of one GLR thread (LR states and the
// semantic values parallel to them) plus the result of the rule being
// reduced. State-only copies (without values) serve as death records and as
// the stacks handed to the expected-token simulation. Stacks grow
// geometrically, and a copy that is refreshed from the same stack again and
// again (a thread's death record) copies only what changed since the last
// refresh, so that deep nesting costs time linear in its length.
//
// The threads of a conflict, the snapshot taken before it and the replay
// that follows share the bottom of their stacks: a stack keeps its upper
// entries in its own arrays and the entries below a floor in a chain of
// frozen, reference-counted segments that the stacks shared from it read
// too. Sharing a deep stack thus copies a bounded number of entries; popping
// below the floor brings the new top entry back into the own arrays, and a
// reduction first brings the entries its action may read. A live stack of
// plain values that outgrows kSpillFrom entries spills the same way: its
// full block becomes a segment as it is, and the stack goes on in a fresh
// block of the same size, so that a deep nest is neither copied nor held
// twice while its stack grows.
#ifndef ZK7_PARSER_PARSE_STATE_H
#define ZK7_PARSER_PARSE_STATE_H

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "rusk/rk_blockcache.h"

namespace ZK7NS {

template <class T>
class YYparsestate {
  // Values that are plain records live in raw blocks of the block store.
  static constexpr bool kPlainValues = std::is_trivial<T>::value;

 public:
  // Own entries a stack keeps when it freezes the rest, and the own entries
  // from which a share freezes instead of copying them all.
  static const unsigned int kKeepOnFreeze = 32;
  static const unsigned int kFreezeFrom = 64;
  // Capacity from which a full live stack of plain values spills its block
  // into a segment instead of doubling (about 1 MB of entries).
  static const unsigned int kSpillFrom = 16384;

  YYparsestate(unsigned int capacity, bool has_values)
      : m_exploring(false), m_saved_state(-1), m_state_top(nullptr), m_value_top(nullptr),
        m_rule_result(), m_rule_target(&m_rule_result), m_state_base(nullptr), m_value_base(nullptr), m_state_room_end(nullptr), m_block(nullptr), m_block_size(0),
        m_capacity(0), m_has_values(has_values), m_mark(0), m_seg(nullptr), m_floor(0) {
    std::memset(static_cast<void*>(&m_rule_result), 0, sizeof(T));
    morestack(capacity, false);
  }

  YYparsestate(const YYparsestate& src, int state)
      : m_exploring(false), m_saved_state(state), m_state_top(nullptr), m_value_top(nullptr),
        m_rule_result(src.m_rule_result), m_rule_target(&m_rule_result), m_state_base(nullptr), m_value_base(nullptr),
        m_state_room_end(nullptr), m_block(nullptr), m_block_size(0), m_capacity(0), m_has_values(src.m_has_values), m_mark(0), m_seg(nullptr), m_floor(0) {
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
    if (m_state_top >= m_state_room_end) grow();
    *++m_state_top = state;
    if (m_has_values) *++m_value_top = value;
  }

  // Push and Pop of a stack known to have values: a thread's live stack,
  // which the engine's steps use.
  inline __attribute__((always_inline)) void PushLive(int state, const T& value) {
    if (m_state_top >= m_state_room_end) grow();
    *++m_state_top = state;
    *++m_value_top = value;
  }
  inline __attribute__((always_inline)) void PopLive(unsigned int n) {
    unsigned int own = OwnTop();
    if (n > own) {
      Pop(n);
      return;
    }
    m_state_top -= n;
    m_value_top -= n;
    lower_mark(m_state_top + 1);
  }

  // Entries in the own arrays (the top ones; at least 1).
  unsigned int OwnEntries() const { return OwnTop() + 1; }
  // More than n own entries (OwnEntries() > n), by one pointer comparison.
  bool OwnMoreThan(unsigned int n) const { return m_state_top >= m_state_base + n; }

  // Replaces the top n (1 or more, fewer than the own entries) entries of a
  // stack with values by one entry holding the state and the value of the
  // lowest of them: the reduction of a rule without action.
  inline __attribute__((always_inline)) void ReduceInPlace(unsigned int n, int state) {
    m_state_top -= n - 1;
    m_value_top -= n - 1;
    *m_state_top = state;
    lower_mark(m_state_top);
  }

  // Pushes a state only (simulations on state-only copies).
  void PushState(int state) {
    if (m_state_top >= m_state_room_end) grow();
    *++m_state_top = state;
    if (m_has_values) {
      ++m_value_top;
      std::memset(static_cast<void*>(m_value_top), 0, sizeof(T));
    }
  }

  // Pops n entries of both stacks (never below the bottom entry).
  __attribute__((noinline)) void Pop(unsigned int n) {
    unsigned int d = Depth();
    if (n > d) n = d;
    if (n <= OwnTop()) {
      m_state_top -= n;
      if (m_has_values) m_value_top -= n;
    } else {
      // The new top lies in the shared segments: it becomes the only own entry.
      unsigned int top = d - n;
      const Segment* s = segment_of(top);
      m_state_base[0] = s->states[top - s->first];
      if (m_has_values) m_value_base[0] = s->values[top - s->first];
      m_state_top = m_state_base;
      if (m_has_values) m_value_top = m_value_base;
      set_floor(top);
    }
    if (d - n + 1 < unchanged()) set_unchanged(d - n + 1);
  }

  // Gives the top entry another state (its value stays).
  void ReplaceTopState(int state) {
    *m_state_top = state;
    lower_mark(m_state_top);
  }

  // Makes the top k entries (at most all) the stack's own, so that the
  // values below the top can be read through ValueTop().
  inline __attribute__((always_inline)) void Materialize(unsigned int k) {
    if (m_floor != 0 && OwnTop() + 1 < k) pull(k);
  }

  // Makes this stack equal to src (states, values, saved state number) by
  // sharing src's frozen segments: a deep src first freezes all but its top
  // entries, so that the share copies a bounded number of entries (src's
  // own entries then move: pointers into them, such as an action's values,
  // do not stay valid). Stacks without values are copied.
  void ShareStacksOf(YYparsestate& src) {
    if (this == &src) return;
    if (!m_has_values || !src.m_has_values) {
      *this = src;
      return;
    }
    if (src.OwnTop() + 1 >= kFreezeFrom) src.freeze();
    m_saved_state = src.m_saved_state;
    adopt_segments(src);
    unsigned int own = src.OwnTop() + 1;
    reserve_for_copy(own, false);
    std::memcpy(m_state_base, src.m_state_base, own * sizeof(int));
    YYscopy(m_value_base, src.m_value_base, own);
    m_state_top = m_state_base + (own - 1);
    m_value_top = m_value_base + (own - 1);
    set_unchanged(0);
  }

  // Makes this stack equal to src by exchanging their entries (own arrays
  // and shared segments) instead of copying them; src is left holding this
  // stack's former entries, for a caller that resets or drops it at once.
  // The exploring flag and the rule result of each stay.
  void TakeStacksOf(YYparsestate& src) {
    if (this == &src) return;
    if (!m_has_values || !src.m_has_values) {
      ShareStacksOf(src);
      return;
    }
    m_saved_state = src.m_saved_state;
    std::swap(m_state_top, src.m_state_top);
    std::swap(m_value_top, src.m_value_top);
    std::swap(m_state_base, src.m_state_base);
    std::swap(m_value_base, src.m_value_base);
    std::swap(m_state_room_end, src.m_state_room_end);
    std::swap(m_block, src.m_block);
    std::swap(m_block_size, src.m_block_size);
    std::swap(m_capacity, src.m_capacity);
    std::swap(m_seg, src.m_seg);
    std::swap(m_floor, src.m_floor);
    set_unchanged(0);
    src.set_unchanged(0);
  }

  void CopyStateStackOf(const YYparsestate& src) {
    unsigned int n = src.Depth() + 1;
    reserve_for_copy(n, false);
    drop_segments();
    set_unchanged(0);
    src.copy_states_to(m_state_base, 0, n);
    m_state_top = m_state_base + (n - 1);
    if (m_has_values) m_value_top = m_value_base + (n - 1);
  }

  // CopyStateStackOf for a copy that was last refreshed from the same source
  // by this call and not changed since: only the source's entries above
  // those it kept unchanged since then are copied. The copy shares the
  // source's frozen segments, so a refresh copies at most the source's own
  // entries. The copy is a state-only stack (a death record) and no source
  // of copies itself: the common case writes neither a value top nor its
  // own mark.
  inline __attribute__((always_inline)) void RefreshStateStackOf(YYparsestate& src) {
    const unsigned int f = m_floor;
    if (m_seg == src.m_seg && f == src.m_floor) {
      // Both stacks share the same segments (or none), so their own arrays
      // start at the same entry f; counted from there: the source's own
      // entries, and the first of them changed since the last refresh.
      const unsigned int own = src.OwnTop() + 1;
      const std::intptr_t marked = src.m_mark - reinterpret_cast<std::intptr_t>(src.m_state_base);
      const unsigned int from = marked > 0 ? static_cast<unsigned int>(marked >> kEntryShift) : 0;
      // A copy without arrays has no capacity (own is at least 1).
      if (from <= OwnTop() + 1 && own <= m_capacity) {
        // The copy has room and holds the unchanged entries: those that
        // changed, usually a few, are copied in place.
        int* d = m_state_base;
        const int* s = src.m_state_base;
        if (own - from <= 2 && own >= 2) {
          // Mostly the top one or two changed: both are copied (an unchanged
          // one is written with what it holds), a step without a loop.
          d[own - 2] = s[own - 2];
          d[own - 1] = s[own - 1];
        } else {
          for (unsigned int i = from; i < own; ++i) d[i] = s[i];
        }
        m_state_top = d + (own - 1);
        src.m_mark = reinterpret_cast<std::intptr_t>(src.m_state_top + 1);
        return;
      }
    }
    refresh_state_stack(src);
  }

 private:
  __attribute__((noinline)) void refresh_state_stack(YYparsestate& src) {
    unsigned int n = src.Depth() + 1;
    unsigned int from = src.unchanged();
    if (m_state_base == nullptr || from > Depth() + 1 || m_seg != src.m_seg || m_floor != src.m_floor) from = 0;
    if (from < src.m_floor) from = src.m_floor;
    adopt_segments(src);
    unsigned int own = n - m_floor;
    reserve_for_copy(own, from > m_floor);
    set_unchanged(0);
    if (n > from)
      std::memcpy(m_state_base + (from - m_floor), src.m_state_base + (from - m_floor), (n - from) * sizeof(int));
    m_state_top = m_state_base + (own - 1);
    if (m_has_values) m_value_top = m_value_base + (own - 1);
    src.set_unchanged(n);
  }

 public:

  void CopyStacksOf(const YYparsestate& src) {
    unsigned int n = src.Depth() + 1;
    reserve_for_copy(n, false);
    drop_segments();
    set_unchanged(0);
    src.copy_states_to(m_state_base, 0, n);
    m_state_top = m_state_base + (n - 1);
    if (m_has_values) {
      if (src.m_has_values)
        src.copy_values_to(m_value_base, 0, n);
      else
        std::memset(static_cast<void*>(m_value_base), 0, n * sizeof(T));
      m_value_top = m_value_base + (n - 1);
    }
  }

  // Resets to a single entry holding state 0.
  void Reset() {
    drop_segments();
    set_unchanged(0);
    m_state_top = m_state_base;
    *m_state_top = 0;
    if (m_has_values) {
      m_value_top = m_value_base;
      std::memset(static_cast<void*>(m_value_top), 0, sizeof(T));
    }
  }

  // Compares from the top down; where both stacks reach the same shared
  // segment at the same entry, the rest is the same.
  bool SameStateStack(const YYparsestate& other) const {
    unsigned int d = Depth();
    if (d != other.Depth()) return false;
    Runs a(*this), b(other);
    for (unsigned int i = d + 1; i > 0;) {
      unsigned int la, lb;
      const int* ra = a.Before(i, la);
      const int* rb = b.Before(i, lb);
      if (a.m_s != nullptr && a.m_s == b.m_s && a.InSegment() && b.InSegment()) return true;
      unsigned int m = la < lb ? la : lb;
      if (std::memcmp(ra - m, rb - m, m * sizeof(int)) != 0) return false;
      i -= m;
    }
    return true;
  }

  unsigned int GetCurrentStackSize() const { return Depth() + 1; }

  unsigned int GetCurrentStackHash() const {
    unsigned int h = 0;
    Runs r(*this);
    for (unsigned int i = Depth() + 1; i > 0;) {
      unsigned int len;
      const int* end = r.Before(i, len);
      for (const int* p = end - len; p < end; ++p) h += static_cast<unsigned int>(*p);
      i -= len;
    }
    return h;
  }

  // Grows both own arrays by the increment, keeping the contents when asked.
  // Entries above the top are always written (Push, PushState, Reset, the
  // copies) before they are read, so only the live entries are copied and
  // the rest is left as it comes: clearing a new thread's 128 values cost
  // more than the rest of its set-up.
  void morestack(unsigned int increment, bool keep) {
    const unsigned int kept = unchanged();
    unsigned int top = m_state_base != nullptr ? OwnTop() : 0;
    unsigned int newcap = m_capacity + increment;
    unsigned int live = keep && m_state_base != nullptr ? top + 1 : 0;
    if constexpr (kPlainValues) {
      // Both arrays in one block, values first, taken from (and given back
      // to) the process's store of large blocks, so that the stacks of a
      // deep statement are not faulted in afresh by every parse.
      char* block;
      unsigned long got;
      T* nv;
      int* ns;
      take_block(newcap, block, got, nv, ns);
      if (live > 0) {
        if (m_has_values && m_value_base != nullptr) YYscopy(nv, m_value_base, live);
        std::memcpy(ns, m_state_base, live * sizeof(int));
      }
      ZK7NSRK::RkBlockGive(m_block, m_block_size);
      m_block = block;
      m_block_size = got;
      m_value_base = nv;
      m_state_base = ns;
    } else {
      if (m_has_values) {
        T* nv = new T[newcap];
        if (live > 0 && m_value_base != nullptr) YYscopy(nv, m_value_base, live);
        delete[] m_value_base;
        m_value_base = nv;
      }
      int* ns = new int[newcap];
      if (live > 0) std::memcpy(ns, m_state_base, live * sizeof(int));
      delete[] m_state_base;
      m_state_base = ns;
    }
    if (m_has_values) m_value_top = m_value_base + top;
    m_state_top = m_state_base + top;
    m_capacity = newcap;
    m_state_room_end = m_state_base + (newcap - 2);
    set_unchanged(kept);
  }

  // A block of the store holding both arrays of cap entries (the values
  // first, none for a state-only stack).
  void take_block(unsigned int cap, char*& block, unsigned long& got, T*& nv, int*& ns) const {
    unsigned long bytes = static_cast<unsigned long>(cap) * ((m_has_values ? sizeof(T) : 0) + sizeof(int));
    got = 0;
    block = static_cast<char*>(ZK7NSRK::RkBlockTake(bytes, &got));
    nv = m_has_values ? reinterpret_cast<T*>(block) : nullptr;
    ns = reinterpret_cast<int*>(block + (m_has_values ? static_cast<unsigned long>(cap) * sizeof(T) : 0));
  }

  // Doubles the capacity (at least 64 more slots), keeping the contents; a
  // large live stack of plain values spills instead.
  void grow() {
    if constexpr (kPlainValues) {
      if (m_has_values && m_capacity >= kSpillFrom && OwnTop() + 1 > kKeepOnFreeze) {
        spill();
        return;
      }
    }
    morestack(m_capacity < 64 ? 64 : m_capacity, true);
  }

  // The own block, all but its top kKeepOnFreeze entries, becomes a frozen
  // segment without being copied; those entries start a fresh block of the
  // same capacity. The entries keep their contents, so what a death record
  // knows unchanged stays so.
  void spill() {
    const unsigned int kept = unchanged();
    unsigned int own = OwnTop() + 1;
    unsigned int move = own - kKeepOnFreeze;
    char* block;
    unsigned long got;
    T* nv;
    int* ns;
    take_block(m_capacity, block, got, nv, ns);
    Segment* s = new Segment;
    s->refs = 1;
    s->below = m_seg;  // the stack's reference passes to the new segment
    s->first = m_floor;
    s->count = move;
    s->states = m_state_base;
    s->values = m_value_base;
    s->block = m_block;
    s->block_size = m_block_size;
    std::memcpy(ns, m_state_base + move, kKeepOnFreeze * sizeof(int));
    YYscopy(nv, m_value_base + move, kKeepOnFreeze);
    m_block = block;
    m_block_size = got;
    m_state_base = ns;
    m_value_base = nv;
    m_state_room_end = ns + (m_capacity - 2);
    m_state_top = ns + (kKeepOnFreeze - 1);
    m_value_top = nv + (kKeepOnFreeze - 1);
    m_seg = s;
    m_floor += move;
    set_unchanged(kept);
  }

  // Room for n own entries: when the capacity is below n, grows to at least
  // n + 16 and to half as much again as before, keeping the contents when
  // asked.
  void reserve_for_copy(unsigned int n, bool keep) {
    if (m_state_base != nullptr && m_capacity >= n) return;
    unsigned int want = n + 16;
    unsigned int geometric = m_capacity + m_capacity / 2;
    if (geometric > want) want = geometric;
    morestack(want - m_capacity, keep);
  }

  // Copies count values (a plain record in one block move).
  static void YYscopy(T* dst, const T* src, unsigned int count) {
    if constexpr (std::is_trivially_copyable<T>::value) {
      if (count > 0) std::memmove(static_cast<void*>(dst), static_cast<const void*>(src), count * sizeof(T));
      return;
    }
    while (count > 0) {
      --count;
      dst[count] = src[count];
    }
  }

  // Accessors used by the engine and the generated actions. ValueTop() and
  // the entries below it up to the own entries are contiguous; see
  // Materialize.
  unsigned int Depth() const { return m_floor + OwnTop(); }
  int TopState() const { return *m_state_top; }
  int StateAt(unsigned int i) const {
    if (i >= m_floor) return m_state_base[i - m_floor];
    const Segment* s = segment_of(i);
    return s->states[i - s->first];
  }
  T* ValueTop() { return m_value_top; }
  const T* ValueTop() const { return m_value_top; }
  T& RuleResult() { return m_rule_result; }
  unsigned int Capacity() const { return m_capacity; }
  bool HasValues() const { return m_has_values; }
  bool IsExploring() const { return m_exploring; }
  void SetExploring(bool on) { m_exploring = on; }
  int SavedState() const { return m_saved_state; }
  void SetSavedState(int s) { m_saved_state = s; }
  // Entries kept in shared segments below the own arrays.
  unsigned int SharedDepth() const { return m_floor; }

  bool m_exploring;
  int m_saved_state;
  int* m_state_top;
  T* m_value_top;
  T m_rule_result;
  // Where the action of the rule being reduced builds $$: m_rule_result, or
  // the stack entry of $1 for a rule whose action may build it there.
  T* m_rule_target;

 private:
  YYparsestate(const YYparsestate&) = delete;

  // A frozen run of entries [first, first + count); the entries below it
  // are those of the segment below. Only the stacks holding a reference
  // read it, and none writes it.
  struct Segment {
    unsigned int refs;
    Segment* below;
    unsigned int first;
    unsigned int count;
    int* states;
    T* values;
    // The store's block holding both arrays (a spilled stack block), or
    // null when they were allocated on their own.
    char* block;
    unsigned long block_size;
  };

  // Walks a stack's entries from the top down in contiguous runs.
  struct Runs {
    explicit Runs(const YYparsestate& st) : m_st(st), m_s(st.m_seg), m_in_seg(false) {}
    // The run of entries ending before entry i (i > 0): returns its end and
    // its length.
    const int* Before(unsigned int i, unsigned int& len) {
      if (i > m_st.m_floor) {
        m_in_seg = false;
        len = i - m_st.m_floor;
        return m_st.m_state_base + len;
      }
      while (m_s->first >= i) m_s = m_s->below;
      m_in_seg = true;
      len = i - m_s->first;
      return m_s->states + len;
    }
    bool InSegment() const { return m_in_seg; }
    const YYparsestate& m_st;
    const Segment* m_s;
    bool m_in_seg;
  };

  unsigned int OwnTop() const { return static_cast<unsigned int>(m_state_top - m_state_base); }

  static constexpr int kEntryShift = 2;
  static_assert(sizeof(int) == 1 << kEntryShift, "state entries are 4 bytes");
  // The count of unchanged bottom entries the mark stands for, and the mark
  // for a count, on the current own array and floor.
  unsigned int unchanged() const {
    // An exact multiple of the entry size: a shift divides it (arithmetic for a mark below the array).
    const std::intptr_t own = (m_mark - reinterpret_cast<std::intptr_t>(m_state_base)) >> kEntryShift;
    return static_cast<unsigned int>(static_cast<std::intptr_t>(m_floor) + own);
  }
  void set_unchanged(unsigned int n) {
    // A product, not a shift: the count may lie below the floor.
    m_mark = reinterpret_cast<std::intptr_t>(m_state_base) +
             (static_cast<std::intptr_t>(n) - static_cast<std::intptr_t>(m_floor)) * (std::intptr_t{1} << kEntryShift);
  }
  // The entry at p (own, or just above the top) changed, and those above it.
  inline __attribute__((always_inline)) void lower_mark(const int* p) {
    const std::intptr_t a = reinterpret_cast<std::intptr_t>(p);
    if (a < m_mark) m_mark = a;
  }

  // The segment holding entry i (below the floor).
  const Segment* segment_of(unsigned int i) const {
    const Segment* s = m_seg;
    while (s->first > i) s = s->below;
    return s;
  }

  // The test inline, the release out of line: most stacks reset or dropped
  // hold no segment.
  static void unref(Segment* s) {
    if (s != nullptr) unref_chain(s);
  }
  __attribute__((noinline)) static void unref_chain(Segment* s) {
    while (s != nullptr && --s->refs == 0) {
      Segment* below = s->below;
      if (s->block != nullptr) {
        if constexpr (kPlainValues) ZK7NSRK::RkBlockGive(s->block, s->block_size);
      } else {
        delete[] s->states;
        delete[] s->values;
      }
      delete s;
      s = below;
    }
  }

  // Its callers mark nothing unchanged afterwards (or let the stack go).
  void drop_segments() {
    unref(m_seg);
    m_seg = nullptr;
    m_floor = 0;
  }

  // Lowers the floor to f, letting go of the segments wholly above it.
  void set_floor(unsigned int f) {
    set_unchanged_floor(f);
    while (m_seg != nullptr && (f == 0 || m_seg->first >= f)) {
      Segment* below = m_seg->below;
      if (below != nullptr) ++below->refs;
      unref(m_seg);
      m_seg = below;
    }
  }

  void adopt_segments(const YYparsestate& src) {
    if (src.m_seg != nullptr) ++src.m_seg->refs;
    unref(m_seg);
    m_seg = src.m_seg;
    // Both callers (a share and a refresh) mark nothing unchanged once their copy is made.
    m_floor = src.m_floor;
  }
  // A new floor, the count of unchanged entries kept.
  void set_unchanged_floor(unsigned int f) {
    const unsigned int kept = unchanged();
    m_floor = f;
    set_unchanged(kept);
  }

  // Entries [from, to) into dst.
  void copy_states_to(int* dst, unsigned int from, unsigned int to) const {
    if (to > m_floor) {
      unsigned int a = from > m_floor ? from : m_floor;
      std::memcpy(dst + (a - from), m_state_base + (a - m_floor), (to - a) * sizeof(int));
    }
    unsigned int upper = m_floor < to ? m_floor : to;
    for (const Segment* s = m_seg; s != nullptr && upper > from; s = s->below) {
      if (s->first >= upper) continue;
      unsigned int a = s->first > from ? s->first : from;
      std::memcpy(dst + (a - from), s->states + (a - s->first), (upper - a) * sizeof(int));
      upper = s->first;
    }
  }

  void copy_values_to(T* dst, unsigned int from, unsigned int to) const {
    if (to > m_floor) {
      unsigned int a = from > m_floor ? from : m_floor;
      YYscopy(dst + (a - from), m_value_base + (a - m_floor), to - a);
    }
    unsigned int upper = m_floor < to ? m_floor : to;
    for (const Segment* s = m_seg; s != nullptr && upper > from; s = s->below) {
      if (s->first >= upper) continue;
      unsigned int a = s->first > from ? s->first : from;
      YYscopy(dst + (a - from), s->values + (a - s->first), upper - a);
      upper = s->first;
    }
  }

  // Brings entries from the segments into the own arrays until the top k
  // (at most all) are own. A stack unwinding out of its segments takes more
  // than asked, up to one entry below the size from which a share freezes,
  // so that it pulls once every few reductions instead of at every one.
  void pull(unsigned int k) {
    unsigned int total = Depth() + 1;
    if (k > total) k = total;
    unsigned int own = OwnTop() + 1;
    if (own >= k) return;
    if (k < kFreezeFrom - 1 && kFreezeFrom + 1 < m_capacity) k = kFreezeFrom - 1 < total ? kFreezeFrom - 1 : total;
    unsigned int need = k - own;
    if (k + 2 >= m_capacity) reserve_for_copy(k + k / 2 + 2, true);
    std::memmove(m_state_base + need, m_state_base, own * sizeof(int));
    copy_states_to(m_state_base, m_floor - need, m_floor);
    m_state_top = m_state_base + (k - 1);
    if (m_has_values) {
      YYscopy(m_value_base + need, m_value_base, own);  // moves up, from the top down
      copy_values_to(m_value_base, m_floor - need, m_floor);
      m_value_top = m_value_base + (k - 1);
    }
    set_floor(m_floor - need);
  }

  // Moves all own entries but the top ones into a new segment.
  void freeze() {
    unsigned int own = OwnTop() + 1;
    if (own <= kKeepOnFreeze) return;
    unsigned int move = own - kKeepOnFreeze;
    Segment* s = new Segment;
    s->refs = 1;
    s->below = m_seg;  // the stack's reference passes to the new segment
    s->first = m_floor;
    s->count = move;
    s->states = new int[move];
    s->values = new T[move];
    s->block = nullptr;
    s->block_size = 0;
    std::memcpy(s->states, m_state_base, move * sizeof(int));
    YYscopy(s->values, m_value_base, move);
    std::memmove(m_state_base, m_state_base + move, kKeepOnFreeze * sizeof(int));
    for (unsigned int i = 0; i < kKeepOnFreeze; ++i) m_value_base[i] = m_value_base[i + move];
    m_state_top = m_state_base + (kKeepOnFreeze - 1);
    m_value_top = m_value_base + (kKeepOnFreeze - 1);
    m_seg = s;
    set_unchanged_floor(m_floor + move);
  }

  void release() {
    drop_segments();
    if constexpr (kPlainValues) {
      ZK7NSRK::RkBlockGive(m_block, m_block_size);
      m_block = nullptr;
      m_block_size = 0;
    } else {
      delete[] m_state_base;
      delete[] m_value_base;
    }
    m_state_base = nullptr;
    m_value_base = nullptr;
    m_state_room_end = nullptr;
    m_state_top = nullptr;
    m_value_top = nullptr;
    m_capacity = 0;
    set_unchanged(0);
  }

  int* m_state_base;
  T* m_value_base;
  // m_state_base + m_capacity - 2 (null without arrays): a push with the
  // top at or above it grows the arrays first, the capacity check of
  // OwnTop() + 2 >= m_capacity as one pointer comparison.
  int* m_state_room_end;
  // The block holding both arrays when the values are plain records, and
  // its size (it may be larger than the arrays).
  char* m_block;
  unsigned long m_block_size;
  unsigned int m_capacity;
  bool m_has_values;
  // The bottom entries unchanged since the last RefreshStateStackOf from
  // this stack (0: none known), kept as the address their count would have
  // in the own state array (below it when the count is below the floor):
  // the steps that change an entry lower it by comparing with the top, and
  // whatever moves the arrays or the floor keeps the count (unchanged,
  // set_unchanged).
  std::intptr_t m_mark;
  // The shared segments below the own arrays (null: none) and the number of
  // entries they hold for this stack.
  Segment* m_seg;
  unsigned int m_floor;
};

}  // namespace ZK7NS

#endif
