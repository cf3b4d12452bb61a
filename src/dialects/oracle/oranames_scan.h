// Character classes and the keyword key that the network-names splitter and
// deep lexer share.
#ifndef ZK7_DIALECTS_ORACLE_ORANAMES_SCAN_H
#define ZK7_DIALECTS_ORACLE_ORANAMES_SCAN_H

#include <cstdint>

#include "parser/anyparser_scan.h"

namespace ZK7NS {
namespace oranames_scan {

// Characters of a reserved-word key.
const unsigned int kMaxKey = 255;

inline bool InSet(unsigned char c, const char* set) {
  for (const char* s = set; *s != 0; ++s)
    if (static_cast<unsigned char>(*s) == c) return true;
  return false;
}
// A word starts with a letter, a digit or one of the punctuation bytes
// below, and goes on with those, '.', '#' and every byte of 0x80 and above.
inline bool WordStart(unsigned char c) { return ScanIsAlnum(c) || InSet(c, "-@!~$%*+{}|/:;_<>?[]'\""); }
inline bool WordChar(unsigned char c) { return ScanIsAlnum(c) || c >= 128 || InSet(c, ".-@!~#$%*+{}|/:;_<>?[]'\""); }

// The keyword key of a word's len bytes of text, copied into key (kMaxKey + 1
// bytes): one pair of enclosing double quotes and the blanks inside them
// removed, at most kMaxKey characters. Answers the key's length.
inline unsigned int WordKey(const char* text, std::uint64_t len, char* key) {
  const bool enclosed = len >= 2 && text[0] == '"' && text[len - 1] == '"';
  unsigned int n = 0;
  for (std::uint64_t i = enclosed ? 1 : 0; i < (enclosed ? len - 1 : len) && n < kMaxKey; ++i) {
    if (enclosed && text[i] == ' ') continue;
    key[n++] = text[i];
  }
  return n;
}

}  // namespace oranames_scan
}  // namespace ZK7NS

#endif
