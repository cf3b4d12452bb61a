// The scanning kit's searches and tests that are not inline.
#include "parser/scan_kit.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ZK7NS {
namespace scan_kit {

namespace {

unsigned char upper(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c; }

#if defined(__SSE2__)
// The 16-byte search over the stop list's first kLanes lanes, from i while a
// whole block is left: true with i at the first stop, else false with i at
// the first byte no block covered.
template <int kLanes>
bool search_blocks(const unsigned char* p, std::uint64_t& i, std::uint64_t size, const RunStops& s) {
  auto lane = [&s](int k) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.lanes[k])); };
  const __m128i b0 = lane(0), b1 = lane(1), b2 = lane(2), b3 = lane(3);
  const __m128i b4 = lane(4), b5 = lane(5), b6 = lane(6), b7 = lane(7);
  __m128i b8 = b0, b9 = b0, b10 = b0, b11 = b0;
  if constexpr (kLanes == 12) {
    b8 = lane(8);
    b9 = lane(9);
    b10 = lane(10);
    b11 = lane(11);
  }
  for (; i + 16 <= size; i += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    __m128i m = _mm_or_si128(_mm_cmpeq_epi8(x, b0), _mm_cmpeq_epi8(x, b1));
    m = _mm_or_si128(m, _mm_or_si128(_mm_cmpeq_epi8(x, b2), _mm_cmpeq_epi8(x, b3)));
    m = _mm_or_si128(m, _mm_or_si128(_mm_cmpeq_epi8(x, b4), _mm_cmpeq_epi8(x, b5)));
    m = _mm_or_si128(m, _mm_or_si128(_mm_cmpeq_epi8(x, b6), _mm_cmpeq_epi8(x, b7)));
    if constexpr (kLanes == 12) {
      m = _mm_or_si128(m, _mm_or_si128(_mm_cmpeq_epi8(x, b8), _mm_cmpeq_epi8(x, b9)));
      m = _mm_or_si128(m, _mm_or_si128(_mm_cmpeq_epi8(x, b10), _mm_cmpeq_epi8(x, b11)));
    }
    const unsigned int mask = static_cast<unsigned int>(_mm_movemask_epi8(m));
    if (mask != 0) {
      i += static_cast<std::uint64_t>(__builtin_ctz(mask));
      return true;
    }
  }
  return false;
}
#endif

}  // namespace

std::uint64_t NextRunStop(const ScanView& v, std::uint64_t i, const RunStops& s) {
  if (v.input == nullptr) return v.size;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(v.input);
#if defined(__SSE2__)
  if (s.count == 12 && i + 16 <= v.size) {
    // Most lists hold eight bytes or fewer, the last four lanes repeating
    // the first: those four are then neither loaded nor compared.
    const unsigned char f = s.bytes[0];
    const bool found = s.bytes[8] == f && s.bytes[9] == f && s.bytes[10] == f && s.bytes[11] == f
                           ? search_blocks<8>(p, i, v.size, s)
                           : search_blocks<12>(p, i, v.size, s);
    if (found) return i;
  }
#endif
  while (i < v.size && !s.on[p[i]]) ++i;
  return i;
}

bool TerminatorAtAfterFirst(const ScanView& v, std::uint64_t i, const char* terminator, const TerminatorRules& rules,
                            std::uint64_t* after) {
  const unsigned char* t = reinterpret_cast<const unsigned char*>(terminator);
  if (rules.lone_first_char && (t[1] == 0 || t[0] == '\n')) {
    if (t[0] == '/' && v.At(i + 1) == '*') return false;
    *after = i + 1;
    return true;
  }
  std::size_t k = 1;
  for (; t[k] != 0; ++k) {
    if (i + k >= v.size || (rules.nul_ends && v.At(i + k) == 0)) {
      if (!rules.prefix_at_end) return false;
      break;
    }
    unsigned char c = v.At(i + k);
    if (c != t[k] && !(rules.ignore_case && upper(c) == upper(t[k]))) return false;
  }
  if (rules.word != nullptr) {
    std::size_t n = k;
    while (t[n] != 0) ++n;
    if (n > 1 || rules.word_rule_single) {
      const bool* w = rules.word->on;
      if (w[t[0]] && i > 0 && w[v.At(i - 1)]) return false;
      if (k == n && w[t[n - 1]] && w[v.At(i + n)]) return false;
    }
  }
  *after = i + k;
  return true;
}

void FreeTextStops::build(int first) {
  m_stops = m_base;
  m_stops.on[0] = true;
  m_stops.on[first] = true;
  if (m_ignore_case) m_stops.on[upper(static_cast<unsigned char>(first))] = true;
  if (m_ignore_case && first >= 'A' && first <= 'Z') m_stops.on[first - 'A' + 'a'] = true;
  m_run = With(m_stops, "\n\r");
  m_first = first;
}

}  // namespace scan_kit
}  // namespace ZK7NS
