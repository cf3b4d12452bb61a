// Reserved-word tables: building and lookup.
#include "parser/reserved_words.h"

#include <atomic>
#include <cstring>

#include "rusk/rk_lock.h"

namespace ZK7NS {

ResWord::ResWord(const GLRNAMES& row)
    : token(row.token), kind(row.type_id), reserved(row.flags), reserved2(row.extra) {
  std::size_t n = 0;
  // Stopping at 63 bytes leaves room for the NUL in the 64-byte buffer; a null word becomes an
  // empty one.
  if (row.word != nullptr)
    for (; n < kWordSize - 1 && row.word[n] != 0; ++n) word[n] = row.word[n];
  word[n] = 0;
}

bool ResWord::Fits(char const* w) {
  return w != nullptr && std::strlen(w) < kWordSize;
}

char* ResWord::MakeHashKey(char const* src, char* dst, unsigned int len) {
  // Without room for even the NUL, nothing is written.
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

using reswords::kCaseBits;
using reswords::WordEnds;
using reswords::ends_hash;
using reswords::word_ends;

// Bit 5 of each of a lower-cased key's bytes "a".."z", where either case
// matches: a text's bytes with these bits set equal the key's just then.
inline std::uint64_t case_bits(std::uint64_t key) {
  // For the key "a1b", whose head bytes are 'a', '1', 'b' from the lowest up, the result is
  // 0x200020: the digit gets no bit, so it must match exactly.
  std::uint64_t bits = 0;
  for (int i = 0; i < 64; i += 8) {
    unsigned int c = static_cast<unsigned int>(key >> i) & 0xFFu;
    if (c >= 'a' && c <= 'z') bits |= std::uint64_t(0x20) << i;
  }
  return bits;
}

}  // namespace

// With m_max_len 0, FindInline turns down every length, so the null m_slots is never read and no
// hash is shifted by 64.
ResWordTable::ResWordTable()
    : m_entries(nullptr),
      m_count(0),
      m_capacity(0),
      m_slots(nullptr),
      m_mask(0),
      m_shift(64),
      m_max_len(0),
      m_keys(nullptr) {}

ResWordTable::~ResWordTable() {
  for (unsigned int i = 0; i < m_count; ++i) delete m_entries[i];
  delete[] m_entries;
  delete[] m_slots;
  delete[] m_keys;
}

void ResWordTable::init_list(GLRNAMES const* rows) {
  if (rows == nullptr) return;
  // An empty word ends the rows, so no entry has length 0, which the index keeps for free slots.
  for (; rows->word != nullptr && rows->word[0] != 0; ++rows) {
    // A word that does not fit the entry would be found under a cut key.
    if (!ResWord::Fits(rows->word)) continue;
    if (m_count == m_capacity) {
      unsigned int capacity = m_capacity < 64 ? 64 : m_capacity * 2;
      ResWord** entries = new ResWord*[capacity];
      // Only the pointers move; the entries keep their addresses when the array grows.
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
  m_shift = 64;
  m_max_len = 0;
  if (m_count == 0) return;
  // At most a quarter of the slots taken, so that most misses end at the
  // first slot probed.
  std::uint32_t slots = 16;
  std::uint32_t bits = 4;
  // For 100 words the count doubles from 16 to 512, with bits 9 and m_shift 55. The free slots
  // also end every probe loop, which has no other stop on a miss.
  while (slots < 4u * m_count) {
    slots *= 2;
    ++bits;
  }
  m_slots = new Slot[slots];
  // Zeroing must come before the first Find below, which takes len 0 as a free slot.
  std::memset(static_cast<void*>(m_slots), 0, slots * sizeof(Slot));
  m_mask = slots - 1;
  m_shift = 64 - bits;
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
      WordEnds ends = word_ends(key, n);
      // The hash, shift and step to the next slot must stay the same as in probe, or stored words
      // would be missed.
      std::uint32_t s = static_cast<std::uint32_t>(ends_hash(ends.head, ends.tail, n) >> m_shift);
      while (m_slots[s].len != 0) s = (s + 1) & m_mask;
      Slot& slot = m_slots[s];
      slot.head = ends.head;
      slot.tail = ends.tail;
      slot.head_case = case_bits(ends.head);
      slot.tail_case = case_bits(ends.tail);
      slot.key = key;
      slot.entry = e;
      slot.len = static_cast<std::uint32_t>(n);
      // Find rejects words longer than this, so it has to grow with each stored key for later
      // duplicates to be seen.
      if (n > m_max_len) m_max_len = static_cast<std::uint32_t>(n);
    }
    key += n + 1;
  }
}

__attribute__((noinline)) bool ResWordTable::middle_equal(char const* word, char const* key, std::size_t len) {
  // Head covers bytes 0 to 7 and tail the last eight, so only whole blocks between are compared.
  // For len 20, bytes 8 to 15 are checked and i ends at 16; tail covers 12 to 19. A mismatch
  // leaves i + 8 below len, which gives false.
  std::size_t i = 8;
  while (i + 8 < len && reswords::fold8(reswords::load64(word + i)) == reswords::load64(key + i)) i += 8;
  return i + 8 >= len;
}

__attribute__((noinline)) ResWord* ResWordTable::find_long(char const* word, std::size_t len) const {
  return probe<true>(word, len);
}

ResWord* ResWordTable::Find(char const* word, std::size_t len) const { return FindInline(word, len); }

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
  // Another thread may have built the tables between the first test and taking the lock.
  if (!g_tables_built.load()) {
    for (std::size_t i = 0; setups != nullptr && i < count; ++i)
      if (setups[i] != nullptr) setups[i]();
    // Set only after the setups have run, so a caller that reads true without the lock finds their
    // work done. A null setups array also sets it.
    g_tables_built.store(true);
    built = true;
  }
  ZK7NSRK::init_lock.unlock();
  return built;
}

bool ReservedWordTablesBuilt() { return g_tables_built.load(); }

}  // namespace ZK7NS
