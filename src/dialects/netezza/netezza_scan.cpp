// Terminator test of the Netezza splitter and lexer.
#include "dialects/netezza/netezza_scan.h"

#include <cstring>

namespace ZK7NS {
namespace nz_scan {

bool TerminatorAt(const ScanView& v, std::uint64_t i, const char* terminator, std::uint64_t* after) {
  if (terminator == nullptr || terminator[0] == 0 || i >= v.size) return false;
  unsigned char first = static_cast<unsigned char>(terminator[0]);
  if (v.At(i) != first) return false;
  std::size_t n = std::strlen(terminator);
  if (n == 1 || first == '\n') {
    if (first == '/' && v.At(i + 1) == '*') return false;
    *after = i + 1;
    return true;
  }
  std::uint64_t k = 0;
  for (; k < n; ++k) {
    if (i + k >= v.size || v.At(i + k) == 0) break;  // a prefix at the end of the text counts
    if (v.At(i + k) != static_cast<unsigned char>(terminator[k])) return false;
  }
  if (IsWordChar(first) && i > 0 && IsWordChar(v.At(i - 1))) return false;
  if (k == n && IsWordChar(static_cast<unsigned char>(terminator[n - 1])) && IsWordChar(v.At(i + n))) return false;
  *after = i + k;
  return true;
}

}  // namespace nz_scan
}  // namespace ZK7NS
