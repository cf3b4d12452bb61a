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

// Bytes of the UTF-8 character whose first byte is at index i of v, as the
// framework counts characters: the lead byte's count (2 for 0xC0-0xDF, 3 for
// 0xE0-0xEF, 4 from 0xF0), 1 for an ASCII byte or a byte that leads nothing
// (0x80-0xBF). A sequence cut short, by the end of the input or a byte that
// continues nothing, ends there: its lead and the continuation bytes read so
// far are one malformed character. Reads nothing past the view's end.
inline unsigned int Utf8CharBytes(const ScanView& v, std::uint64_t i) {
  const unsigned char lead = v.At(i);
  const unsigned int want = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  unsigned int n = 1;
  while (n < want && i + n < v.size && (v.At(i + n) & 0xC0) == 0x80) ++n;
  return n;
}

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
