// Character-level scanning shared by the Netezza splitter and lexer:
// character classes and the terminator rules, over the scanning kit.
#ifndef ZK7_DIALECTS_NETEZZA_NETEZZA_SCAN_H
#define ZK7_DIALECTS_NETEZZA_NETEZZA_SCAN_H

#include <cstdint>

#include "parser/scan_kit.h"

namespace ZK7NS {
namespace nz_scan {

inline bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
inline bool IsLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool IsDigit(int c) { return c >= '0' && c <= '9'; }
// A word starts with a letter, '_' or a byte of 0x80 or above, and goes on
// with these, digits and '$'.
inline bool IsWordStart(int c) { return IsLetter(c) || c == '_' || c >= 0x80; }
inline bool IsWordChar(int c) { return IsWordStart(c) || IsDigit(c) || c == '$'; }

// The terminator: one of one character (or one starting with a line feed)
// is that character, except that "/" directly before "*" opens a comment. A
// longer one matches exactly (case counts), and not inside a word: a word
// character at its edge must not touch another one. A prefix that reaches
// the end of the text (or a NUL byte) counts.
inline constexpr scan_kit::TerminatorRules kTerminatorRules = {false, true, true, &scan_kit::kSqlWordBytes, false,
                                                               true};

// Whether the terminator starts at index i; *after is the index just after it.
inline bool TerminatorAt(const ScanView& v, std::uint64_t i, const char* terminator, std::uint64_t* after) {
  return scan_kit::TerminatorAt(v, i, terminator, kTerminatorRules, after);
}

}  // namespace nz_scan
}  // namespace ZK7NS

#endif
