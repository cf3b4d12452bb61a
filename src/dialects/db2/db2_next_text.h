// The text after a DB2 word, as the lexers and splitters of the DB2 family
// look at it: GetNextNoncommentString from the current character, with the
// common case (blanks, then a byte that opens no comment) read inline.
#ifndef ZK7_DIALECTS_DB2_DB2_NEXT_TEXT_H
#define ZK7_DIALECTS_DB2_DB2_NEXT_TEXT_H

#include <cstdint>

#include "parser/anyparser.h"

namespace ZK7NS {
namespace db2_split {

// What NextTextIndex reads past (1) or stops at (2) at once: the blanks of
// GetNextNoncommentString (space, tab, line feed, carriage return), and the
// bytes that open no comment (every byte but NUL, '-' and '/').
struct NextTextBytes {
  unsigned char of[256];
};
constexpr NextTextBytes MakeNextTextBytes() {
  NextTextBytes t{};
  for (int c = 1; c < 256; ++c) t.of[c] = 2;
  t.of[static_cast<unsigned char>('-')] = t.of[static_cast<unsigned char>('/')] = 0;
  t.of[static_cast<unsigned char>(' ')] = t.of[static_cast<unsigned char>('\t')] = 1;
  t.of[static_cast<unsigned char>('\n')] = t.of[static_cast<unsigned char>('\r')] = 1;
  return t;
}
inline constexpr NextTextBytes kNextTextBytes = MakeNextTextBytes();

// The index in the view of the first byte after the blanks and comments that
// follow the current character; the view's size where that is the end of the
// input (or outside it). Blanks here are what GetNextNoncommentString skips:
// space, tab, line feed and carriage return.
inline std::uint64_t NextTextIndex(const AnyParser& p, const ScanView& v) {
  if (v.input != nullptr) {
    const unsigned char* in = reinterpret_cast<const unsigned char*>(v.input);
    std::uint64_t i = v.CurIndex();
    while (i < v.size && kNextTextBytes.of[in[i]] == 1) ++i;
    if (i >= v.size) return v.size;
    if (kNextTextBytes.of[in[i]] == 2) return i;
    return v.IndexOf(p.GetNextNoncommentStringFromPointer(v.input + i));
  }
  return v.IndexOf(p.GetNextNoncommentString());
}

}  // namespace db2_split
}  // namespace ZK7NS

#endif  // ZK7_DIALECTS_DB2_DB2_NEXT_TEXT_H
