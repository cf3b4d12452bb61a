// Reserved-word tables: every grammar's keyword rows (GLRNAMES) turned once
// into a table of ResWord entries, and the case-insensitive lookup the lexers
// do on the raw bytes of a word (no key is built or copied).
#ifndef ZK7_PARSER_RESERVED_WORDS_H
#define ZK7_PARSER_RESERVED_WORDS_H

#include <cstddef>
#include <cstdint>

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

// The words of one keyword table, found by their text with ASCII letters
// of either case: an open-addressed index over the words lower-cased once.
// A lookup reads the word looked up as at most two 64-bit words (its first
// and last bytes), hashes those with bit 5 of each byte set (the same for
// either case) and the length, and compares length and both words under a
// mask that lets only a key's letters differ in case, before the middle of a
// longer word.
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
    std::uint64_t head_mask;  // the bits a text's first bytes must share with head
    std::uint64_t tail_mask;  // the same for tail
    const char* key;          // the word lower-cased (in m_keys)
    ResWord* entry;
    std::uint32_t len;        // 0 when free
  };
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

// Builds every reserved-word table once per process, under the init lock,
// by calling the given Setup functions in order; later calls do nothing.
// Returns whether this call built them.
typedef void (*ResWordSetupFn)();
bool BuildReservedWordTablesOnce(const ResWordSetupFn* setups, std::size_t count);
// Whether the one-time building has run.
bool ReservedWordTablesBuilt();

}  // namespace ZK7NS

#endif
