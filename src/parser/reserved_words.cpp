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

namespace {

// ASCII "A".."Z" lowered, every other byte as it is: a table, since every
// lookup folds the bytes it hashes and compares.
struct FoldBytes {
  unsigned char to[256];
  constexpr FoldBytes() : to() {
    for (int c = 0; c < 256; ++c) to[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 0x20 : c);
  }
};
constexpr FoldBytes kFoldBytes;
inline unsigned char fold(unsigned char c) { return kFoldBytes.to[c]; }

// The same value for a word in any case, from its length and its first
// and last two bytes folded: cheap, and distinct enough for keyword tables
// (the whole word is compared anyway).
inline std::uint32_t folded_hash(const char* p, std::size_t n) {
  std::uint32_t a = fold(static_cast<unsigned char>(p[0]));
  std::uint32_t b = fold(static_cast<unsigned char>(p[n > 1 ? 1 : 0]));
  std::uint32_t c = fold(static_cast<unsigned char>(p[n - 1]));
  std::uint32_t d = fold(static_cast<unsigned char>(p[n > 1 ? n - 2 : 0]));
  std::uint32_t h = (a | b << 8 | c << 16 | d << 24) ^ static_cast<std::uint32_t>(n) * 0x9E3779B9u;
  h *= 0x85EBCA6Bu;
  return h ^ (h >> 15);
}

}  // namespace

ResWordTable::ResWordTable()
    : m_entries(nullptr), m_count(0), m_capacity(0), m_slots(nullptr), m_mask(0), m_keys(nullptr) {}

ResWordTable::~ResWordTable() {
  for (unsigned int i = 0; i < m_count; ++i) delete m_entries[i];
  delete[] m_entries;
  delete[] m_slots;
  delete[] m_keys;
}

void ResWordTable::init_list(GLRNAMES const* rows) {
  if (rows == nullptr) return;
  for (; rows->word != nullptr && rows->word[0] != 0; ++rows) {
    // A word that does not fit the entry would be found under a cut key.
    if (!ResWord::Fits(rows->word)) continue;
    if (m_count == m_capacity) {
      unsigned int capacity = m_capacity < 64 ? 64 : m_capacity * 2;
      ResWord** entries = new ResWord*[capacity];
      for (unsigned int i = 0; i < m_count; ++i) entries[i] = m_entries[i];
      delete[] m_entries;
      m_entries = entries;
      m_capacity = capacity;
    }
    m_entries[m_count++] = new ResWord(*rows);
  }
  rebuild_index();
}

void ResWordTable::rebuild_index() {
  delete[] m_slots;
  delete[] m_keys;
  m_slots = nullptr;
  m_keys = nullptr;
  m_mask = 0;
  if (m_count == 0) return;
  // At most half the slots taken, so that a miss ends after a few probes.
  std::uint32_t slots = 16;
  while (slots < 2u * m_count) slots *= 2;
  m_slots = new Slot[slots];
  std::memset(static_cast<void*>(m_slots), 0, slots * sizeof(Slot));
  m_mask = slots - 1;
  std::size_t total = 0;
  for (unsigned int i = 0; i < m_count; ++i) total += std::strlen(m_entries[i]->word) + 1;
  m_keys = new char[total];
  char* key = m_keys;
  for (unsigned int i = 0; i < m_count; ++i) {
    ResWord* e = m_entries[i];
    std::size_t n = std::strlen(e->word);
    ResWord::MakeHashKey(e->word, key, static_cast<unsigned int>(n + 1));
    // A word listed again stays with its first row.
    if (Find(key, n) == nullptr) {
      std::uint32_t h = folded_hash(key, n);
      std::uint32_t s = h & m_mask;
      while (m_slots[s].key != nullptr) s = (s + 1) & m_mask;
      m_slots[s] = Slot{key, h, static_cast<std::uint32_t>(n), e};
    }
    key += n + 1;
  }
}

ResWord* ResWordTable::Find(char const* word, std::size_t len) const {
  // Table words are shorter than an entry's buffer and hold no NUL byte.
  if (word == nullptr || len == 0 || len >= ResWord::kWordSize || m_slots == nullptr) return nullptr;
  std::uint32_t h = folded_hash(word, len);
  for (std::uint32_t s = h & m_mask;; s = (s + 1) & m_mask) {
    const Slot& slot = m_slots[s];
    if (slot.key == nullptr) return nullptr;
    if (slot.hash != h || slot.len != len) continue;
    std::size_t i = 0;
    while (i < len && fold(static_cast<unsigned char>(word[i])) == static_cast<unsigned char>(slot.key[i])) ++i;
    if (i == len) return slot.entry;
  }
}

ResWordTable** SetupResWordList(ResWordTable*& slot, GLRNAMES const* rows) {
  ResWordTable* table = new ResWordTable();
  table->init_list(rows);
  slot = table;
  return &slot;
}

namespace {
std::atomic<bool> g_tables_built(false);
}  // namespace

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
