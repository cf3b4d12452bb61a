// The rows of a parse state, found once per grammar and state.
#include "parser/expected_rows.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace ZK7NS {

namespace {

// Whether the row at `base` has an entry for token t (base 0: no row).
bool has_entry(const GLRRowTables& t, int base, unsigned int token, long& idx) {
  if (base == 0) return false;
  long i = static_cast<long>(base) + static_cast<long>(token);
  if (i < 0 || i > static_cast<long>(t.tablesize) || t.check[i] != static_cast<int>(token)) return false;
  idx = i;
  return true;
}

// Appends the state's rows to `out` as three counts then the tokens.
void find_rows(const GLRRowTables& t, int state, std::vector<int>& out) {
  std::size_t head = out.size();
  out.resize(head + 3, 0);
  long idx = 0;
  int cbase = t.cindex[state], sbase = t.sindex[state], rbase = t.rindex[state];
  for (unsigned int k = 0; k <= t.maxtoken; ++k) {
    if (t.names[k] == nullptr || !has_entry(t, cbase, k, idx)) continue;
    out.push_back(t.ctable[t.table[idx]] != -1 ? ~static_cast<int>(k) : static_cast<int>(k));
    ++out[head];
  }
  for (unsigned int k = 0; k <= t.maxtoken; ++k) {
    if (t.names[k] == nullptr || !has_entry(t, sbase, k, idx)) continue;
    out.push_back(static_cast<int>(k));
    ++out[head + 1];
  }
  for (unsigned int k = 0; k <= t.maxtoken; ++k) {
    if (t.names[k] == nullptr || !has_entry(t, rbase, k, idx)) continue;
    out.push_back(static_cast<int>(k));
    ++out[head + 2];
  }
}

void point_rows(const int* p, GLRExpectedRows& rows) {
  rows.conflict_count = static_cast<unsigned int>(p[0]);
  rows.shift_count = static_cast<unsigned int>(p[1]);
  rows.reduce_count = static_cast<unsigned int>(p[2]);
  rows.conflict = p + 3;
  rows.shift = rows.conflict + rows.conflict_count;
  rows.reduce = rows.shift + rows.shift_count;
}

// A grammar is told by its tables (all static data of the program) and its
// highest token number.
struct Key {
  const int* check;
  const int* sindex;
  const int* rindex;
  const int* cindex;
  const char** names;
  unsigned int maxtoken;
  int state;
  bool operator==(const Key& o) const {
    return check == o.check && sindex == o.sindex && rindex == o.rindex && cindex == o.cindex && names == o.names &&
           maxtoken == o.maxtoken && state == o.state;
  }
};
struct KeyHash {
  std::size_t operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.check);
    h = h * 31 + std::hash<const void*>()(k.sindex);
    return h * 0x9E3779B1u + static_cast<unsigned int>(k.state);
  }
};

// The cache: rows are never freed or changed once stored, so a pointer to
// them stays valid after the lock is released. It lives as long as the
// process (reachable from here). Rows are stored one after the other in
// large blocks and found through an open-addressing table, so that a state
// met for the first time costs no allocation of its own (only a new block or
// a larger table, now and then): a fuzzing run counts the allocations and
// frees of each input and takes a surplus for a possible leak, which it then
// checks by running the input again.
struct Slot {
  Key key;
  const int* rows;  // null: the slot is free
};

struct RowCache {
  static const std::size_t kBlockInts = std::size_t{1} << 16;
  static const std::size_t kFirstSlots = std::size_t{1} << 12;

  std::mutex lock;
  std::vector<Slot> slots;  // a power of two in size, at most half used
  std::size_t used = 0;
  std::vector<int*> blocks;
  std::size_t block_free = 0;  // ints left in the last block
  unsigned long tokens = 0;

  std::size_t index_of(const Key& k) const {
    std::size_t mask = slots.size() - 1;
    std::uint64_t h = KeyHash()(k);
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    std::size_t i = static_cast<std::size_t>(h) & mask;
    while (slots[i].rows != nullptr && !(slots[i].key == k)) i = (i + 1) & mask;
    return i;
  }
  const int* find(const Key& k) const {
    if (slots.empty()) return nullptr;
    return slots[index_of(k)].rows;
  }
  // Copies n ints into a block and returns where they stand.
  const int* store(const int* p, std::size_t n) {
    int* at;
    if (n > kBlockInts / 4) {
      at = new int[n];  // a large row set gets a block of its own
      blocks.push_back(at);
    } else {
      if (n > block_free) {
        blocks.push_back(new int[kBlockInts]);
        block_free = kBlockInts;
      }
      at = blocks.back() + (kBlockInts - block_free);
      block_free -= n;
    }
    for (std::size_t i = 0; i < n; ++i) at[i] = p[i];
    return at;
  }
  void insert(const Key& k, const int* rows) {
    if (2 * (used + 1) > slots.size()) {
      std::vector<Slot> old;
      old.swap(slots);
      slots.assign(old.empty() ? kFirstSlots : 2 * old.size(), Slot{Key{}, nullptr});
      for (const Slot& s : old)
        if (s.rows != nullptr) slots[index_of(s.key)] = s;
    }
    slots[index_of(k)] = Slot{k, rows};
    ++used;
  }
};

RowCache& cache() {
  static RowCache* c = new RowCache();
  return *c;
}

}  // namespace

void GLRFindExpectedRows(const GLRRowTables& tables, int state, GLRExpectedRows& rows, std::vector<int>& scratch) {
  RowCache& c = cache();
  Key key{tables.check, tables.sindex, tables.rindex, tables.cindex, tables.names, tables.maxtoken, state};
  {
    std::lock_guard<std::mutex> hold(c.lock);
    if (const int* found = c.find(key)) {
      point_rows(found, rows);
      return;
    }
  }
  scratch.clear();
  find_rows(tables, state, scratch);
  std::lock_guard<std::mutex> hold(c.lock);
  if (const int* found = c.find(key)) {
    // Another thread stored them meanwhile.
    point_rows(found, rows);
    return;
  }
  if (c.tokens + scratch.size() > kExpectedRowsCacheLimit) {
    point_rows(scratch.data(), rows);
    return;
  }
  const int* stored = c.store(scratch.data(), scratch.size());
  c.tokens += scratch.size();
  c.insert(key, stored);
  point_rows(stored, rows);
}

}  // namespace ZK7NS
