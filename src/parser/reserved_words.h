// Reserved-word tables: every grammar's keyword rows (GLRNAMES) turned once
// into a table of ResWord entries, and the case-insensitive lookup the lexers
// do on the raw bytes of a word (no key is built or copied).
#ifndef ZK7_PARSER_RESERVED_WORDS_H
#define ZK7_PARSER_RESERVED_WORDS_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "parser/glrnames.h"

namespace ZK7NS {

// One entry of a reserved-word table: the row's word in a fixed buffer and
// its four numbers.
class ResWord {
 public:
  static const unsigned int kWordSize = 64;  // words of up to 63 bytes

  // A row whose word does not fit (64 bytes or more) is not representable;
  // init_list leaves such rows out so they can never be found.
  explicit ResWord(const GLRNAMES& row);
  virtual ~ResWord() {}

  // Copies at most len - 1 bytes of src into dst, terminates dst at len - 1
  // at the latest, and lowers ASCII "A".."Z"; other bytes stay. Returns dst.
  static char* MakeHashKey(char const* src, char* dst, unsigned int len);

  static bool Fits(char const* word);

  char word[kWordSize];
  int token;
  int kind;
  unsigned int reserved;
  unsigned int reserved2;
};

// The word arithmetic of the lookup, inline so that a lexer's lookup may
// need no call.
namespace reswords {

inline std::uint64_t load64(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline std::uint64_t load32(const char* p) {
  std::uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Every byte "A".."Z" of v lowered, every other byte (also those above 0x7F)
// as it is: per byte, bit 7 of b + 0x3F is set from "A" up and bit 7 of
// b + 0x25 from "[" up, on the low seven bits so that no sum carries into the
// next byte; the upper-case bytes' mark, moved to bit 5, is the 0x20 that
// lowers them.
inline std::uint64_t fold8(std::uint64_t v) {
  const std::uint64_t low7 = v & 0x7F7F7F7F7F7F7F7Full;
  const std::uint64_t from_a = low7 + 0x3F3F3F3F3F3F3F3Full;
  const std::uint64_t past_z = low7 + 0x2525252525252525ull;
  const std::uint64_t upper = from_a & ~past_z & ~v & 0x8080808080808080ull;
  return v | upper >> 2;
}

// Bit 5 of every byte set: a word in any case gives the same value (and so
// the same hash), as do some other bytes, which the comparison tells apart.
const std::uint64_t kCaseBits = 0x2020202020202020ull;

// A word of n bytes (1 <= n) as two 64-bit words that together hold each of
// its bytes, read without going past its end: up to 3 bytes the first, middle
// and last byte; up to 8 the first and last four bytes; longer, the first and
// last eight (the bytes between are compared apart). For a given n the pair
// tells the bytes apart, so equal pairs mean equal words of that length.
struct WordEnds {
  std::uint64_t head;
  std::uint64_t tail;
};
inline WordEnds word_ends(const char* p, std::size_t n) {
  WordEnds e;
  if (n >= 8) {
    e.head = load64(p);
    e.tail = load64(p + n - 8);
  } else if (n >= 4) {
    e.head = load32(p) | load32(p + n - 4) << 32;
    e.tail = e.head;
  } else {
    e.head = static_cast<unsigned char>(p[0]) | static_cast<std::uint64_t>(static_cast<unsigned char>(p[n >> 1])) << 8 |
             static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16;
    e.tail = e.head;
  }
  return e;
}

// Its top bits pick the slot.
inline std::uint64_t ends_hash(std::uint64_t head, std::uint64_t tail, std::size_t n) {
  head |= kCaseBits;
  tail |= kCaseBits;
  return (head ^ (tail >> 7 | tail << 57) ^ n) * 0x9E3779B97F4A7C15ull;
}

}  // namespace reswords

// The words of one keyword table, found by their text with ASCII letters
// of either case: an open-addressed index over the words lower-cased once.
// A lookup reads the word looked up as at most two 64-bit words (its first
// and last bytes), hashes those with bit 5 of each byte set (the same for
// either case) and the length, and compares length and both words with bit
// 5 set on the key's letters (so that only those may differ in case), before
// the middle of a longer word.
class ResWordTable {
 public:
  ResWordTable();
  ~ResWordTable();
  ResWordTable(const ResWordTable&) = delete;
  ResWordTable& operator=(const ResWordTable&) = delete;

  // Adds one entry per row, in array order, up to the row with an empty
  // word; a word listed again is found as its first row.
  void init_list(GLRNAMES const* rows);
  // The entry of the word (len bytes), or null.
  ResWord* Find(char const* word, std::size_t len) const;
  // Find, inline, for a lexer that looks up nearly every word it reads. A
  // word of up to 16 bytes is whole in the two words compared, so its probe
  // loop calls nothing (and needs no saved registers); longer words, which
  // are rare, are looked up out of line with their middle compared too.
  ResWord* FindInline(char const* word, std::size_t len) const {
    // Table words are shorter than an entry's buffer and hold no NUL byte
    // (a NUL byte in the word looked up never equals a key's byte).
    // len - 1 wraps for len 0, so one test rejects both 0 and too long.
    if (word == nullptr || len - 1 >= m_max_len) return nullptr;
    if (len > 16) return find_long(word, len);
    return probe<false>(word, len);
  }
  unsigned int GetCount() const { return m_count; }

  // The cursor a parser keeps on its class's table.
  class Iter {
   public:
    Iter() : m_table(nullptr) {}
    explicit Iter(const ResWordTable* table) : m_table(table) {}
    void AttachToCollection(const ResWordTable* table) { m_table = table; }
    const ResWordTable* Table() const { return m_table; }

   private:
    const ResWordTable* m_table;
  };

 private:
  struct Slot {
    std::uint64_t head;       // the lower-cased word's first bytes (see Find)
    std::uint64_t tail;       // its last bytes
    // Bit 5 of each of head's bytes "a".."z": a text's first bytes with these
    // bits set equal head when they are the key's in either case.
    std::uint64_t head_case;
    std::uint64_t tail_case;  // the same for tail
    const char* key;          // the word lower-cased (in m_keys)
    ResWord* entry;
    std::uint32_t len;        // 0 when free
    // Up to 64 bytes, so that a slot's address is its index shifted.
    char unused[64 - 4 * sizeof(std::uint64_t) - sizeof(const char*) - sizeof(ResWord*) - sizeof(std::uint32_t)];
  };
  static_assert(sizeof(Slot) == 64, "a slot fills 64 bytes");
  // Whether the bytes 8 .. len - 9 of a word of more than 16 bytes equal the
  // lower-cased key's, in either case.
  static bool middle_equal(char const* word, char const* key, std::size_t len);
  // The lookup of a word of more than 16 bytes (and at most m_max_len).
  ResWord* find_long(char const* word, std::size_t len) const;
  // The probe loop over the slots from the word's hash; with kMiddle the
  // bytes between the two words compared are compared too (a word of more
  // than 16 bytes).
  template <bool kMiddle>
  __attribute__((always_inline)) inline ResWord* probe(char const* word, std::size_t len) const {
    const reswords::WordEnds ends = reswords::word_ends(word, len);
    for (std::uint32_t s = static_cast<std::uint32_t>(reswords::ends_hash(ends.head, ends.tail, len) >> m_shift);;
         s = (s + 1) & m_mask) {
      const Slot& slot = m_slots[s];
      if (slot.len == len && (ends.head | slot.head_case) == slot.head &&
          (ends.tail | slot.tail_case) == slot.tail && (!kMiddle || middle_equal(word, slot.key, len)))
        return slot.entry;
      if (slot.len == 0) return nullptr;
    }
  }
  void rebuild_index();

  ResWord** m_entries;  // in row order, owned
  unsigned int m_count;
  unsigned int m_capacity;
  Slot* m_slots;
  std::uint32_t m_mask;     // slot count - 1 (a power of two)
  std::uint32_t m_shift;    // 64 - log2(slot count): a hash's top bits pick the slot
  std::uint32_t m_max_len;  // the longest word in the index
  char* m_keys;             // every entry's lower-cased word, NUL-separated
};

// What each parser class's static Setup() does: a new table filled from the
// rows, owning its entries, stored in the class's slot. Returns the slot.
ResWordTable** SetupResWordList(ResWordTable*& slot, GLRNAMES const* rows);

// Lookup as the lexers do it: the word (len bytes) with ASCII letters of
// either case, through the parser's own cursor. Null for a miss (also for a
// word with a NUL byte or longer than any table word).
inline ResWord* LookupResWord(const ResWordTable::Iter& iter, char const* word, std::size_t len) {
  const ResWordTable* t = iter.Table();
  return t != nullptr ? t->Find(word, len) : nullptr;
}

// LookupResWord with the lookup inline (see ResWordTable::FindInline).
inline ResWord* LookupResWordInline(const ResWordTable::Iter& iter, char const* word, std::size_t len) {
  const ResWordTable* t = iter.Table();
  return t != nullptr ? t->FindInline(word, len) : nullptr;
}

// Builds every reserved-word table once per process, under the init lock,
// by calling the given Setup functions in order; later calls do nothing.
// Returns whether this call built them.
typedef void (*ResWordSetupFn)();
bool BuildReservedWordTablesOnce(const ResWordSetupFn* setups, std::size_t count);
// Whether the one-time building has run.
bool ReservedWordTablesBuilt();

}  // namespace ZK7NS

// The declarations of a parser class's keyword table members: the table,
// Setup, which fills it, and SetupOnce, which builds it unless it exists,
// once per process and safe against concurrent callers (true when this call
// built it). ZK7_RESWORD_TABLE (table_once.h) defines them.
#define ZK7_RESWORD_TABLE_MEMBERS     \
  static ResWordTable* m_ResWordList; \
  static void Setup();                \
  static bool SetupOnce();

#endif
