// Character-level scanning shared by the PostgreSQL splitter and lexer.
#include "dialects/pgsql/pg_scan.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "parser/deep_lexer_steps.h"

namespace ZK7NS {
namespace pg_scan {

namespace {
// Answers questions about the text at an index of a view without moving a reader: whether a
// terminator or word stands there, where blanks and comments end, how far a dollar tag reaches.
// The functions keep no state and hand back indexes, lengths or counts, and the caller does the
// moving. For a dollar body, DollarTagAt measures the opening tag and FindTagEnd then looks for
// the same bytes again.
unsigned char upper(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c; }
// Either case; a prefix cut by the end of the text counts; no word rule.
constexpr scan_kit::TerminatorRules kTerminatorRules = {true, true, false, nullptr, false, false};
}  // namespace

bool TerminatorAt(const ScanView& v, std::uint64_t i, const char* terminator, std::uint64_t* after) {
  unsigned char p = v.At(i);
  if (i >= v.size) return false;
  const unsigned char* t = reinterpret_cast<const unsigned char*>(terminator != nullptr ? terminator : "");
  // Tested before the empty terminator, which would otherwise take the backslash alone as a match
  // of length 0 and leave the g behind.
  if (p == '\\' && (v.At(i + 1) == 'g' || v.At(i + 1) == 'G')) {
    *after = i + 2;
    return true;
  }
  if (t[0] == 0) {
    if (p != '\\') return false;
    *after = i;
    return true;
  }
  return scan_kit::TerminatorAt(v, i, terminator, kTerminatorRules, after);
}

bool CountLineFeeds(const ScanView& v, std::uint64_t i, std::uint64_t end, std::uint32_t* lines,
                    std::uint64_t* last_lf) {
  if (v.input == nullptr || end > v.size) return false;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(v.input);
  std::uint32_t n = 0;
  std::uint64_t last = 0;
  bool any = false;
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i nul = _mm_setzero_si128();
  for (; i + 16 <= end; i += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    // The outputs are still unwritten here, so the caller can fall back to stepping from one line
    // end to the next.
    if (_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(x, cr), _mm_cmpeq_epi8(x, nul))) != 0) return false;
    unsigned int feeds = static_cast<unsigned int>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, lf)));
    if (feeds == 0) continue;
    any = true;
    // Bit k of the mask is byte i + k, so the highest set bit is the last feed: feeds at bytes 2
    // and 9 give 0x204, clz 22 and last = i + 9.
    last = i + static_cast<std::uint64_t>(31 - __builtin_clz(feeds));
    for (; feeds != 0; feeds &= feeds - 1) ++n;
  }
#endif
  // Takes the last bytes that fill no block of sixteen, or the whole range without SSE2.
  for (; i < end; ++i) {
    const unsigned char c = p[i];
    if (c == '\r' || c == 0) return false;
    if (c == '\n') {
      ++n;
      last = i;
      any = true;
    }
  }
  *lines = n;
  if (any) *last_lf = last;
  return true;
}

std::uint64_t SkipBlanksAndComments(const ScanView& v, std::uint64_t i) {
  return deep_lex::NextText(v, i, true, scan_kit::kLineEnds, false);
}

bool WordAt(const ScanView& v, std::uint64_t i, const char* word) {
  if (i >= v.size) return false;
  // Keeps "do" from matching inside "undo".
  if (i > 0 && IsWordChar(v.At(i - 1))) return false;
  std::uint64_t k = 0;
  for (; word[k] != 0; ++k) {
    if (i + k >= v.size) return false;
    if (upper(v.At(i + k)) != upper(static_cast<unsigned char>(word[k]))) return false;
  }
  return i + k >= v.size || !IsWordChar(v.At(i + k));
}

bool WordsFollow(const ScanView& v, std::uint64_t from, std::uint64_t to, const char* first, const char* second) {
  if (to > v.size) to = v.size;
  // The view is cut at to, so that neither a comment nor a word test can read past the range.
  ScanView part{v.input, to, v.pos};
  std::uint64_t i = from;
  while (i < to) {
    unsigned char c = part.At(i);
    if (c == '\'' || c == '"') {
      ++i;
      while (i < to && part.At(i) != c) i += part.At(i) == '\\' ? 2 : 1;
      ++i;
    } else if ((c == '-' && part.At(i + 1) == '-') || (c == '/' && part.At(i + 1) == '*')) {
      i = SkipBlanksAndComments(part, i);
    } else if ((c | 0x20) == static_cast<unsigned char>(first[0] | 0x20) && WordAt(part, i, first)) {
      std::uint64_t j = SkipBlanksAndComments(part, i + 1);
      while (j < to && IsWordChar(part.At(j))) ++j;  // rest of the first word
      j = SkipBlanksAndComments(part, j);
      if (WordAt(part, j, second)) return true;
      // The word at j may itself be the first word, so it is tried again: in "from from stdin" the
      // second "from" makes the match.
      i = j;
    } else if (IsWordChar(c)) {
      while (i < to && IsWordChar(part.At(i))) ++i;
    } else {
      ++i;
    }
  }
  return false;
}

std::uint64_t DollarTagAt(const ScanView& v, std::uint64_t i, std::uint64_t max_len, bool* complete) {
  *complete = false;
  if (v.At(i + 1) == '$' && i + 1 < v.size) {
    *complete = true;
    return 2;
  }
  std::uint64_t k = i + 1;
  while (k < v.size && k - i < max_len) {
    unsigned char c = v.At(k);
    if (c == '$') {
      *complete = true;
      // Both dollar signs count: $fn$ gives 4.
      return k - i + 1;
    }
    // The breaking character is left out: "$ab c" gives 3, with *complete still false.
    if (!(IsLetter(c) || IsDigit(c) || c == '_')) return k - i;
    ++k;
  }
  // Tells a tag cut by the end of the input, 0, from a name that has only reached max_len.
  if (k >= v.size) return 0;
  return k - i;
}

bool FindTagEnd(const ScanView& v, std::uint64_t i, const char* tag, std::uint64_t len, std::uint64_t* end) {
  *end = v.size;
  if (len == 0 || v.input == nullptr) return false;
  // The tag's first character occurs nowhere else in it (a dollar tag is '$',
  // a name without '$' and '$'), so a broken match can only restart at the
  // breaking character: the first place where the whole tag stands is found
  // by looking at each occurrence of its first character in turn.
  const unsigned char first = static_cast<unsigned char>(tag[0]);
  bool plain = true;
  for (std::uint64_t k = 1; k < len; ++k)
    if (static_cast<unsigned char>(tag[k]) == first && k + 1 < len) plain = false;
  if (plain) {
    while (i < v.size && v.size - i >= len) {
      const void* hit = std::memchr(v.input + i, first, static_cast<std::size_t>(v.size - i));
      if (hit == nullptr) return false;
      std::uint64_t at = static_cast<std::uint64_t>(static_cast<const char*>(hit) - v.input);
      // The comparison reads len bytes, so a hit this near the end cannot match, and later hits
      // lie nearer still.
      if (v.size - at < len) return false;
      if (std::memcmp(v.input + at, tag, static_cast<std::size_t>(len)) == 0) {
        *end = at + len;
        return true;
      }
      // Moves on by one byte only, as the next '$' may open the real tag: for $a$ in "$b$a$" the
      // hit at 0 fails, the one at 2 matches and *end is 5.
      i = at + 1;
    }
    return false;
  }
  std::uint64_t matched = 0;
  for (; i < v.size; ++i) {
    unsigned char c = v.At(i);
    if (c == static_cast<unsigned char>(tag[matched])) {
      ++matched;
    } else {
      // The breaking character is not lost: it counts as the first matched byte when it equals the
      // tag's first.
      matched = c == first ? 1 : 0;
    }
    if (matched == len) {
      *end = i + 1;
      return true;
    }
  }
  return false;
}

}  // namespace pg_scan
}  // namespace ZK7NS
