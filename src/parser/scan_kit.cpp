// The scanning kit's searches and tests that are not inline.
#include "parser/scan_kit.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ZK7NS {
namespace scan_kit {

namespace {

unsigned char upper(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c; }

}  // namespace

std::uint64_t NextRunStop(const ScanView& v, std::uint64_t i, const RunStops& s) {
  if (v.input == nullptr) return v.size;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(v.input);
#if defined(__SSE2__)
  if (s.count == 12 && i + 16 <= v.size) {
    // Most lists hold eight bytes or fewer, the last four lanes repeating
    // the first: those four are then neither loaded nor compared.
    const unsigned char f = s.bytes[0];
    if (s.bytes[8] == f && s.bytes[9] == f && s.bytes[10] == f && s.bytes[11] == f) {
      const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.lanes[0]));
      const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.lanes[1]));
      const __m128i b2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.lanes[2]));
      const __m128i b3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.lanes[3]));
      const __m128i b4 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.lanes[4]));
      const __m128i b5 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.lanes[5]));
      const __m128i b6 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.lanes[6]));
      const __m128i b7 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.lanes[7]));
      for (; i + 16 <= v.size; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        __m128i m = _mm_or_si128(_mm_cmpeq_epi8(x, b0), _mm_cmpeq_epi8(x, b1));
        m = _mm_or_si128(m, _mm_or_si128(_mm_cmpeq_epi8(x, b2), _mm_cmpeq_epi8(x, b3)));
        m = _mm_or_si128(m, _mm_or_si128(_mm_cmpeq_epi8(x, b4), _mm_cmpeq_epi8(x, b5)));
        m = _mm_or_si128(m, _mm_or_si128(_mm_cmpeq_epi8(x, b6), _mm_cmpeq_epi8(x, b7)));
        const unsigned int mask = static_cast<unsigned int>(_mm_movemask_epi8(m));
        if (mask != 0) return i + static_cast<std::uint64_t>(__builtin_ctz(mask));
      }
    } else {
      const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.lanes[0]));
      const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.lanes[1]));
      const __m128i b2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.lanes[2]));
      const __m128i b3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.lanes[3]));
      const __m128i b4 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.lanes[4]));
      const __m128i b5 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.lanes[5]));
      const __m128i b6 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.lanes[6]));
      const __m128i b7 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.lanes[7]));
      const __m128i b8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.lanes[8]));
      const __m128i b9 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.lanes[9]));
      const __m128i b10 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.lanes[10]));
      const __m128i b11 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.lanes[11]));
      for (; i + 16 <= v.size; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        __m128i m = _mm_or_si128(_mm_cmpeq_epi8(x, b0), _mm_cmpeq_epi8(x, b1));
        m = _mm_or_si128(m, _mm_or_si128(_mm_cmpeq_epi8(x, b2), _mm_cmpeq_epi8(x, b3)));
        m = _mm_or_si128(m, _mm_or_si128(_mm_cmpeq_epi8(x, b4), _mm_cmpeq_epi8(x, b5)));
        m = _mm_or_si128(m, _mm_or_si128(_mm_cmpeq_epi8(x, b6), _mm_cmpeq_epi8(x, b7)));
        m = _mm_or_si128(m, _mm_or_si128(_mm_cmpeq_epi8(x, b8), _mm_cmpeq_epi8(x, b9)));
        m = _mm_or_si128(m, _mm_or_si128(_mm_cmpeq_epi8(x, b10), _mm_cmpeq_epi8(x, b11)));
        const unsigned int mask = static_cast<unsigned int>(_mm_movemask_epi8(m));
        if (mask != 0) return i + static_cast<std::uint64_t>(__builtin_ctz(mask));
      }
    }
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
