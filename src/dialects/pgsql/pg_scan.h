// Character-level scanning shared by the PostgreSQL splitter and lexer:
// character classes, terminator tests, bounded look-ahead over blanks and
// comments, quoted texts, nested comments and dollar-quoted bodies. Every
// look-ahead stops at the end of the view, never at a NUL byte inside it.
#ifndef ZK7_DIALECTS_PGSQL_PG_SCAN_H
#define ZK7_DIALECTS_PGSQL_PG_SCAN_H

#include <cstdint>

#include "parser/scan_kit.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ZK7NS {
namespace pg_scan {

constexpr bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
constexpr bool IsLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsDigit(int c) { return c >= '0' && c <= '9'; }
// A word starts with a letter, '_' or a byte of 0x80 or above, and goes on
// with these, digits and '$'.
constexpr bool IsWordStart(int c) { return IsLetter(c) || c == '_' || c >= 0x80; }
constexpr bool IsWordChar(int c) { return IsWordStart(c) || IsDigit(c) || c == '$'; }

// Whether the terminator text (or a backslash and 'g' or 'G', as in psql)
// starts at index i; *after is the index just after it. The terminator
// matches in either case, and a prefix of it that reaches the end of the
// text counts; with an empty terminator a lone backslash is a terminator of
// length 0.
bool TerminatorAt(const ScanView& v, std::uint64_t i, const char* terminator, std::uint64_t* after);

// The index of the first character from i on that is not white space or
// inside a "--" or (nested) "/* */" comment; v.size at the end.
std::uint64_t SkipBlanksAndComments(const ScanView& v, std::uint64_t i);

// The word (lower case) stands at i as a whole word, case ignored.
bool WordAt(const ScanView& v, std::uint64_t i, const char* word);

// Between from and to, outside quotes and comments, the word first is
// followed (after blanks and comments) by the word second.
bool WordsFollow(const ScanView& v, std::uint64_t from, std::uint64_t to, const char* first, const char* second);

// The length of the dollar tag at index i ('$' there): "$$", '$' name '$'
// (complete, *complete true) or '$' name without its closing '$' (the name
// stops at a character that is no letter, digit or '_'); at most max_len
// characters are looked at. 0 when the input ends inside the tag.
std::uint64_t DollarTagAt(const ScanView& v, std::uint64_t i, std::uint64_t max_len, bool* complete);

// Finds the first occurrence of tag[0..len) at or after index i: true with
// *end just after it, or false with *end at v.size. A mismatch restarts the
// comparison at the character that broke it, so a partial match never hides
// the closing tag.
bool FindTagEnd(const ScanView& v, std::uint64_t i, const char* tag, std::uint64_t len, std::uint64_t* end);

// The line feeds among the bytes [i, end) of v: their number in *lines and
// the index of the last in *last_lf (left as it is when there is none);
// false, with neither set, when a carriage return or a NUL is among them.
bool CountLineFeeds(const ScanView& v, std::uint64_t i, std::uint64_t end, std::uint32_t* lines,
                    std::uint64_t* last_lf);

// Reader steps (R is AnyParser::Reader or a like class; see
// parser/scan_kit.h). The byte tables, bulk searches, line comments, quoted
// texts and block comments are the scanning kit's, with PostgreSQL's rules:
// a backslash escapes inside quotes, block comments nest.
using scan_kit::ByteSet;
using scan_kit::NextRunStop;
using scan_kit::NextStop;
using scan_kit::RunEnd;
using scan_kit::RunStops;
using scan_kit::SetRunStopLanes;
using scan_kit::SkipToLineEnd;
using scan_kit::StopsAt;
inline constexpr ByteSet kApostropheStops = StopsAt("'\\");
// The first byte from index i on that may change a statement's free text
// or that a plain step cannot take, or v.size: the quotes, '$', '-', '/',
// the backslash, the terminator's first byte in either case (first,
// other) and, tested as one range, the control bytes up to the carriage
// return (NUL and the line ends among them), sixteen bytes at a time where
// the machine allows; the bytes after the last whole block by the table on
// (the same stops with NUL and the line ends). So the search may stop early
// at another control byte (a tab): the caller steps over it and searches on.
inline std::uint64_t NextFreeTextStop(const ScanView& v, std::uint64_t i, unsigned char first, unsigned char other,
                                      const bool* on) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(v.input);
  if (p == nullptr) return v.size;
#if defined(__SSE2__)
  if (i + 16 <= v.size) {
    const __m128i control = _mm_set1_epi8('\r');
    const __m128i apostrophe = _mm_set1_epi8('\'');
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backquote = _mm_set1_epi8('`');
    const __m128i dollar = _mm_set1_epi8('$');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i two = _mm_set1_epi8(2);
    const __m128i slash = _mm_set1_epi8('/');  // '-' and '/' differ only in bit 1
    const __m128i t0 = _mm_set1_epi8(static_cast<char>(first));
    const __m128i t1 = _mm_set1_epi8(static_cast<char>(other));
    do {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      __m128i m = _mm_cmpeq_epi8(_mm_min_epu8(x, control), x);
      m = _mm_or_si128(m, _mm_or_si128(_mm_cmpeq_epi8(x, apostrophe), _mm_cmpeq_epi8(x, quote)));
      m = _mm_or_si128(m, _mm_or_si128(_mm_cmpeq_epi8(x, backquote), _mm_cmpeq_epi8(x, dollar)));
      m = _mm_or_si128(m, _mm_or_si128(_mm_cmpeq_epi8(x, backslash), _mm_cmpeq_epi8(_mm_or_si128(x, two), slash)));
      m = _mm_or_si128(m, _mm_or_si128(_mm_cmpeq_epi8(x, t0), _mm_cmpeq_epi8(x, t1)));
      const unsigned int mask = static_cast<unsigned int>(_mm_movemask_epi8(m));
      if (mask != 0) return i + static_cast<std::uint64_t>(__builtin_ctz(mask));
      i += 16;
    } while (i + 16 <= v.size);
  }
#else
  (void)first;
  (void)other;
#endif
  while (i < v.size && !on[p[i]]) ++i;
  return i;
}

inline constexpr ByteSet kApostropheOnlyStops = StopsAt("'");

// A quoted text whose quote is the current character: up to the unescaped
// closing quote (a backslash escapes, a doubled quote stands for itself);
// the character after it becomes current.
template <class R>
void SkipQuoted(R& r) {
  scan_kit::SkipQuoted<true>(r, r.Cur());
}

// SkipQuoted for a parser (P is a class of AnyParser) at a quoted text that
// holds no backslash, no line end and no doubled quote, the most common
// one: the reader moves at once past the closing quote, the byte after it
// read as SkipQuoted's last step would read it; true. False, unmoved, for
// every other text.
template <class P>
bool SkipPlainQuoted(P& p) {
  const int quote = p.CurrentChar();
  const ByteSet* run = scan_kit::QuoteRunStops(quote, true);
  if (run == nullptr || p.ReadPosition() == 0 || p.AtEnd()) return false;
  const ScanView v = p.View();
  // Sixteen bytes a step; a run cut short at another control byte (a tab)
  // is left to SkipQuoted.
  const std::uint64_t q = scan_kit::QuoteRunEnd(v, v.pos, *run, quote, true);
  if (q >= v.size || v.At(q) != quote || v.At(q + 1) == quote) return false;
  p.GetcToAfterPlainRun(q + 1);
  return true;
}

// A nested block comment whose '/' is the current character; the comment's
// closing '/' becomes current (or the input ends). Nothing is read when no
// '*' follows the '/'.
template <class R>
void SkipNestedComment(R& r) {
  scan_kit::SkipBlockComment(r, true);
}

// A dollar-quoted body whose opening '$' is the current character, or a
// positional parameter ($1); the character after the body becomes current.
template <class R>
void SkipDollarBody(R& r) {
  ScanView v = r.View();
  std::uint64_t i = v.CurIndex();
  if (IsDigit(v.At(i + 1))) {
    r.Getc();
    while (IsLetter(r.Cur()) || IsDigit(r.Cur())) r.Getc();
    return;
  }
  bool complete = false;
  std::uint64_t len = DollarTagAt(v, i, 65535, &complete);
  if (len == 0) {  // the input ends inside the tag
    if (r.Cur() != 0 && !r.AtEnd()) r.GetcTo(v.size);
    return;
  }
  // The body starts after the character that ended the tag.
  std::uint64_t body = complete ? i + len : i + len + 1;
  std::uint64_t end = v.size;
  FindTagEnd(v, body, v.input + i, len, &end);
  if (r.Cur() != 0 && !r.AtEnd()) r.GetcTo(end);
}

}  // namespace pg_scan
}  // namespace ZK7NS

#endif
