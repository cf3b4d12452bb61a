// Reserved-word tables: every grammar's keyword rows (GLRNAMES) turned once
// into a hash table of ResWord entries keyed by the lower-cased word, and the
// case-insensitive lookup the lexers do through their own iterator.
#ifndef ZK7_PARSER_RESERVED_WORDS_H
#define ZK7_PARSER_RESERVED_WORDS_H

#include <cstddef>

#include "dialects/oracle/glrnames.h"
#include "rusk/rk_hash.h"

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

typedef ZK7NSRK::Hashtab<ResWord, 997> ResWordTable;

// The table type the parser classes build their m_ResWordList from.
class ResWordHashtab : public ResWordTable {
 public:
  ResWordHashtab() {}
  // Adds one entry per row, in array order, up to the row with an empty word.
  void init_list(GLRNAMES const* rows);
};

// What each parser class's static Setup() does: a new table filled from the
// rows, owning its entries, stored in the class's slot. Returns the slot.
ResWordTable** SetupResWordList(ResWordTable*& slot, GLRNAMES const* rows);

// Lookup as the lexers do it: the word (len bytes, cut to 255) lower-cased
// into a 256-byte key and searched through the parser's own iterator.
// Null for a miss.
ResWord* LookupResWord(const ResWordTable::Iter& iter, char const* word, std::size_t len);

// Builds every reserved-word table once per process, under the init lock,
// by calling the given Setup functions in order; later calls do nothing.
// Returns whether this call built them.
typedef void (*ResWordSetupFn)();
bool BuildReservedWordTablesOnce(const ResWordSetupFn* setups, std::size_t count);
// Whether the one-time building has run.
bool ReservedWordTablesBuilt();

}  // namespace ZK7NS

namespace ZK7NSRK {
// Entries are keyed by MakeHashKey of their word.
template <>
struct HashtabKey<ZK7NS::ResWord> {
  static const char* Get(const ZK7NS::ResWord* e, char* buf) {
    return ZK7NS::ResWord::MakeHashKey(e->word, buf, kHashKeySize);
  }
};
}  // namespace ZK7NSRK

#endif
