// Reserved-word tables: building and lookup.
#include "parser/reserved_words.h"

#include <atomic>
#include <cstring>

#include "rusk/rk_lock.h"

namespace ZK7NS {

ResWord::ResWord(const GLRNAMES& row)
    : token(row.token), kind(row.type_id), reserved(row.flags), reserved2(row.extra) {
  std::size_t n = 0;
  if (row.word != nullptr)
    for (; n < kWordSize - 1 && row.word[n] != 0; ++n) word[n] = row.word[n];
  word[n] = 0;
}

bool ResWord::Fits(char const* w) {
  return w != nullptr && std::strlen(w) < kWordSize;
}

char* ResWord::MakeHashKey(char const* src, char* dst, unsigned int len) {
  if (dst == nullptr || len == 0) return dst;
  unsigned int i = 0;
  if (src != nullptr)
    for (; i + 1 < len && src[i] != 0; ++i) {
      char c = src[i];
      dst[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
  dst[i] = 0;
  return dst;
}

void ResWordHashtab::init_list(GLRNAMES const* rows) {
  if (rows == nullptr) return;
  for (; rows->word != nullptr && rows->word[0] != 0; ++rows) {
    // A word that does not fit the entry would be found under a cut key.
    if (!ResWord::Fits(rows->word)) continue;
    Add(new ResWord(*rows));
  }
}

ResWordTable** SetupResWordList(ResWordTable*& slot, GLRNAMES const* rows) {
  ResWordHashtab* table = new ResWordHashtab();
  table->init_list(rows);
  table->SetDestroyObjects(true);
  slot = table;
  return &slot;
}

namespace {

char lower_ascii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether the entry's key (its word lower-cased, as MakeHashKey makes it)
// equals the key, without building the entry's key.
bool entry_has_key(const ResWord* entry, const char* key) {
  const char* w = entry->word;
  unsigned int i = 0;
  for (; i < ZK7NSRK::kHashKeySize - 1 && w[i] != 0; ++i)
    if (lower_ascii(w[i]) != key[i]) return false;
  return key[i] == 0;
}

}  // namespace

ResWord* LookupResWord(const ResWordTable::Iter& iter, char const* word, std::size_t len) {
  char key[ZK7NSRK::kHashKeySize];
  std::size_t n = 0;
  if (word != nullptr)
    for (; n < len && n < ZK7NSRK::kHashKeySize - 1; ++n) {
      // A word with an inner NUL byte never matches a table word.
      if (word[n] == 0) return nullptr;
      key[n] = lower_ascii(word[n]);
    }
  key[n] = 0;
  return iter.GetFirstWithHashKey(key, entry_has_key);
}

namespace {
std::atomic<bool> g_tables_built(false);
}

bool BuildReservedWordTablesOnce(const ResWordSetupFn* setups, std::size_t count) {
  if (g_tables_built.load()) return false;
  bool built = false;
  ZK7NSRK::init_lock.lock();
  if (!g_tables_built.load()) {
    for (std::size_t i = 0; setups != nullptr && i < count; ++i)
      if (setups[i] != nullptr) setups[i]();
    g_tables_built.store(true);
    built = true;
  }
  ZK7NSRK::init_lock.unlock();
  return built;
}

bool ReservedWordTablesBuilt() { return g_tables_built.load(); }

}  // namespace ZK7NS
