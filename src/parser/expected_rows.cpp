// The rows of a parse state, found once per grammar and state.
#include "parser/expected_rows.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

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
// process (reachable from here).
struct RowCache {
  std::mutex lock;
  std::unordered_map<Key, const int*, KeyHash> rows;
  unsigned long tokens = 0;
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
    auto it = c.rows.find(key);
    if (it != c.rows.end()) {
      point_rows(it->second, rows);
      return;
    }
  }
  scratch.clear();
  find_rows(tables, state, scratch);
  std::lock_guard<std::mutex> hold(c.lock);
  auto it = c.rows.find(key);
  if (it != c.rows.end()) {
    // Another thread stored them meanwhile.
    point_rows(it->second, rows);
    return;
  }
  if (c.tokens + scratch.size() > kExpectedRowsCacheLimit) {
    point_rows(scratch.data(), rows);
    return;
  }
  int* stored = new int[scratch.size()];
  for (std::size_t i = 0; i < scratch.size(); ++i) stored[i] = scratch[i];
  c.tokens += scratch.size();
  c.rows.emplace(key, stored);
  point_rows(stored, rows);
}

}  // namespace ZK7NS
