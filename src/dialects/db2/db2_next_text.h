// The text after a DB2 word, as the lexers and splitters of the DB2 family
// look at it: GetNextNoncommentString from the current character, with the
// common case (blanks, then a byte that opens no comment) read inline.
#ifndef ZK7_DIALECTS_DB2_DB2_NEXT_TEXT_H
#define ZK7_DIALECTS_DB2_DB2_NEXT_TEXT_H

#include <cstdint>

#include "parser/anyparser.h"

namespace ZK7NS {
namespace db2_split {

// The index in the view of the first byte after the blanks and comments that
// follow the current character; the view's size where that is the end of the
// input (or outside it). Blanks here are what GetNextNoncommentString skips:
// space, tab, line feed and carriage return.
inline std::uint64_t NextTextIndex(const AnyParser& p, const ScanView& v) {
  if (v.input != nullptr) {
    std::uint64_t i = v.CurIndex();
    while (i < v.size && (v.input[i] == ' ' || v.input[i] == '\t' || v.input[i] == '\n' || v.input[i] == '\r')) ++i;
    if (i < v.size) {
      const char c = v.input[i];
      if (c != 0 && c != '-' && c != '/') return i;
    }
    if (i >= v.size) return v.size;
    return v.IndexOf(p.GetNextNoncommentStringFromPointer(v.input + i));
  }
  return v.IndexOf(p.GetNextNoncommentString());
}

}  // namespace db2_split
}  // namespace ZK7NS

#endif  // ZK7_DIALECTS_DB2_DB2_NEXT_TEXT_H
