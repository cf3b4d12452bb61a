// The scanning kit of the splitters and lexers: the steps every language
// takes over its text, written once and parameterised by what differs per
// language (comment forms, quotes and their escapes, nesting, the
// terminator's rules, the bytes of a word). A language's own rules stay in
// its own files and call these steps where its rule is the same.
//
// Byte tables and bulk searches read the buffer (a ScanView) and never move
// a reader; the reader steps move a reader R given as a template argument
// (AnyParser::Reader or a like class: int Cur() const, the current character
// and 0 at the end; Getc(); GetcUntil(stop), reading on until the current
// character is one of a table's bytes as single Getc steps would; bool
// AtEnd() const; ScanView View() const). Runs of bytes that change nothing
// are stepped over at once. Nothing reads before the start of the view or
// past its end.
#ifndef ZK7_PARSER_SCAN_KIT_H
#define ZK7_PARSER_SCAN_KIT_H

#include <cstdint>
#include <type_traits>
#include <utility>

#include "parser/anyparser_scan.h"
#include "parser/glrnames.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ZK7NS {
namespace scan_kit {

// ---------------------------------------------------------------------------
// Byte tables and bulk searches

// A table indexed by byte.
struct ByteSet {
  bool on[256];
};
// The bytes of chars, and NUL: the stops of a run (GetcUntil wants NUL).
constexpr ByteSet StopsAt(const char* chars) {
  ByteSet s{};
  s.on[0] = true;
  for (const char* p = chars; *p != 0; ++p) s.on[static_cast<unsigned char>(*p)] = true;
  return s;
}
// The bytes of a word: ASCII letters, digits, the bytes of extra and, with
// high, the bytes of 0x80 and above except, with not_signs, the two 8-bit
// NOT signs (0xAA, 0xAC) that DB2 and Oracle read as operators in 8-bit text.
constexpr ByteSet WordBytes(const char* extra, bool high, bool not_signs) {
  ByteSet s{};
  for (int c = 0; c < 256; ++c)
    s.on[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              (high && c >= 0x80 && !(not_signs && (c == 0xAA || c == 0xAC)));
  for (const char* p = extra; *p != 0; ++p) s.on[static_cast<unsigned char>(*p)] = true;
  return s;
}
// The complement of a table: the stops of a run of its bytes.
constexpr ByteSet Not(const ByteSet& in) {
  ByteSet s{};
  for (int c = 0; c < 256; ++c) s.on[c] = !in.on[c];
  return s;
}

// The word bytes of PostgreSQL, MySQL and Netezza: letters, digits, '_',
// '$' and every byte of 0x80 and above.
inline constexpr ByteSet kSqlWordBytes = WordBytes("_$", true, false);
inline constexpr ByteSet kSqlWordStops = Not(kSqlWordBytes);
// The word bytes of DB2 and RMAN ('#', '$', '@', '_'; in 8-bit text the NOT
// signs are no word bytes).
inline constexpr ByteSet kDb2WordBytesUtf8 = WordBytes("#$@_", true, false);
inline constexpr ByteSet kDb2WordBytes8Bit = WordBytes("#$@_", true, true);
// A DB2 word byte in UTF-8 (utf8) or 8-bit text, and one that starts a word
// (any but a digit; a letter, as most words start, is answered first).
inline bool Db2WordByte(int c, bool utf8) {
  return (utf8 ? kDb2WordBytesUtf8 : kDb2WordBytes8Bit).on[static_cast<unsigned char>(c)];
}
inline bool Db2WordStart(int c, bool utf8) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  return !(c >= '0' && c <= '9') && Db2WordByte(c, utf8);
}

// A table with the bytes of chars added.
constexpr ByteSet With(const ByteSet& in, const char* chars) {
  ByteSet s = in;
  for (const char* p = chars; *p != 0; ++p) s.on[static_cast<unsigned char>(*p)] = true;
  return s;
}

// White space: blank, tab, line feed, vertical tab, form feed, carriage
// return. The stops of a run of it, and of a run that ends at a line end.
inline constexpr ByteSet kSpaces = With(ByteSet{}, " \t\n\v\f\r");
inline constexpr ByteSet kSpaceStops = Not(kSpaces);
inline constexpr ByteSet kBlankStops = With(kSpaceStops, "\n\r");

// Line ends: carriage return and line feed; the line feed alone.
inline constexpr ByteSet kLineEnds = StopsAt("\n\r");
inline constexpr ByteSet kLineFeed = StopsAt("\n");

// The index of the first byte from i on that is in the set, or the size:
// four bytes a step while four are left (one table test a byte, one bound
// test per four), for the runs every word of a statement is read over.
inline std::uint64_t RunEnd(const ScanView& v, std::uint64_t i, const ByteSet& set) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(v.input);
  const std::uint64_t n = v.size;
  const bool* stop = set.on;
  for (; i + 4 <= n; i += 4) {
    if (stop[p[i]]) return i;
    if (stop[p[i + 1]]) return i + 1;
    if (stop[p[i + 2]]) return i + 2;
    if (stop[p[i + 3]]) return i + 3;
  }
  while (i < n && !stop[p[i]]) ++i;
  return i;
}

// The index of the first byte from index i on for which stop[] holds, or
// v.size.
inline std::uint64_t NextStop(const ScanView& v, std::uint64_t i, const bool* stop) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(v.input);
  while (i < v.size && !stop[p[i]]) ++i;
  return i;
}

// Twelve bytes that end a run (repeats allowed), with the same bytes as a
// table and each byte repeated sixteen times (made by SetRunStopLanes), so
// that a search loads them instead of building them.
struct RunStops {
  unsigned char bytes[16];
  int count;
  bool on[256];
  unsigned char lanes[12][16];
};
constexpr void SetRunStopLanes(RunStops& s) {
  for (int k = 0; k < 12; ++k)
    for (int j = 0; j < 16; ++j) s.lanes[k][j] = s.bytes[k];
}

// The index of the first byte from index i on for which s.on[] holds, or
// v.size: sixteen bytes are compared at a time where the machine allows,
// for the free text of every statement.
std::uint64_t NextRunStop(const ScanView& v, std::uint64_t i, const RunStops& s);

// ---------------------------------------------------------------------------
// Comments and quoted texts (reader steps)

// The rest of a line comment: a byte of ends (a carriage return and line
// feed count as the line feed) or the end becomes current. Every language
// ends its line comments at either line end (kLineEnds); kLineFeed ends
// them at a line feed only.
template <class R>
void SkipToLineEnd(R& r, const ByteSet& ends = kLineEnds) {
  int c = r.Cur();
  if (c == 0 || r.AtEnd() || ends.on[static_cast<unsigned char>(c)]) return;
  r.GetcUntil(ends.on);
}

// Reads on over white space from the current character up to the first of
// stops (kSpaceStops; kBlankStops to keep a line end current), which must
// hold NUL. Most runs are one blank: a single step ends them.
template <class R>
__attribute__((always_inline)) inline void SkipSpaces(R& r, const ByteSet& stops = kSpaceStops) {
  int c = r.Cur();
  if (c == 0 || r.AtEnd() || stops.on[static_cast<unsigned char>(c)]) return;
  ScanView v = r.View();
  if (stops.on[v.At(v.CurIndex() + 1)]) r.Getc();
  else r.GetcUntil(stops.on);
}

inline constexpr ByteSet kCommentStops = StopsAt("*/");
inline constexpr ByteSet kStarStops = StopsAt("*");

// A block comment whose '/' is the current character and is followed by
// '*': its closing '/' becomes current (or the input ends). Nothing is read
// when no '*' follows. With nested (PostgreSQL) a "/*" inside opens a
// comment of its own that must close first.
template <class R>
void SkipBlockComment(R& r, bool nested) {
  ScanView v = r.View();
  if (r.Cur() != '/' || v.At(v.CurIndex() + 1) != '*') return;
  r.Getc();
  r.Getc();  // the first byte inside
  int depth = 1;
  int prev = 0;
  const bool* stops = nested ? kCommentStops.on : kStarStops.on;
  for (;;) {
    int c = r.Cur();
    if (c == 0 || r.AtEnd()) return;
    if (prev == '*' && c == '/') {
      if (--depth == 0) return;
      prev = 0;
      r.Getc();
    } else if (nested && prev == '/' && c == '*') {
      ++depth;
      prev = 0;
      r.Getc();
    } else if (c == '*' || (nested && c == '/')) {
      prev = c;
      r.Getc();
    } else {
      // Up to the next byte that may close (or open) a comment: the bytes
      // between change nothing.
      prev = 0;
      r.GetcUntil(stops);
    }
  }
}

inline constexpr ByteSet kApostrophe = StopsAt("'");
inline constexpr ByteSet kDoubleQuote = StopsAt("\"");
// Either quote: the free-text quotes of the splitters that know both.
inline constexpr ByteSet kQuotes = StopsAt("'\"");
inline constexpr ByteSet kBackquote = StopsAt("`");
inline constexpr ByteSet kApostropheEscaped = StopsAt("'\\");
inline constexpr ByteSet kDoubleQuoteEscaped = StopsAt("\"\\");
inline constexpr ByteSet kBackquoteEscaped = StopsAt("`\\");

// The stops inside a quoted text: its quote and, with backslash, the
// backslash; nullptr for a quote other than ', " and `.
inline const bool* QuoteStops(int quote, bool backslash) {
  switch (quote) {
    case '\'':
      return backslash ? kApostropheEscaped.on : kApostrophe.on;
    case '"':
      return backslash ? kDoubleQuoteEscaped.on : kDoubleQuote.on;
    case '`':
      return backslash ? kBackquoteEscaped.on : kBackquote.on;
    default:
      return nullptr;
  }
}

// A quoted text whose opening quote is the current character: up to its
// closing quote, the character after it becoming current (the end when it
// is unclosed). With doubled, a doubled quote stands for itself (all but
// RMAN's unquoted-command quotes); with backslash (PostgreSQL, MySQL) a
// backslash escapes the character after it.
template <bool backslash, bool doubled = true, class R>
void SkipQuoted(R& r, int quote) {
  const bool* stops = QuoteStops(quote, backslash);
  r.Getc();
  for (;;) {
    int c = r.Cur();
    if (c == 0 || r.AtEnd()) return;
    if (backslash && c == '\\') {
      r.Getc();
      if (r.Cur() == 0 || r.AtEnd()) return;
      r.Getc();
      continue;
    }
    if (c != quote) {  // up to the next quote (or backslash)
      if (stops != nullptr) r.GetcUntil(stops);
      else r.Getc();
      continue;
    }
    r.Getc();
    if (doubled && r.Cur() == quote && !r.AtEnd()) {
      r.Getc();
      continue;
    }
    return;
  }
}

// The stops of a quoted text read in runs: its closing quote, with
// backslash the backslash, and the bytes a reader does not step plainly
// (NUL, line feed, carriage return); nullptr for a closing quote other than
// ', ", ` and ].
inline constexpr ByteSet kApostropheRun = With(kApostrophe, "\n\r");
inline constexpr ByteSet kDoubleQuoteRun = With(kDoubleQuote, "\n\r");
inline constexpr ByteSet kBackquoteRun = With(kBackquote, "\n\r");
inline constexpr ByteSet kBracketRun = StopsAt("]\n\r");
inline constexpr ByteSet kApostropheEscapedRun = With(kApostropheEscaped, "\n\r");
inline constexpr ByteSet kDoubleQuoteEscapedRun = With(kDoubleQuoteEscaped, "\n\r");
inline constexpr ByteSet kBackquoteEscapedRun = With(kBackquoteEscaped, "\n\r");
inline constexpr ByteSet kBracketEscapedRun = With(kBracketRun, "\\");
inline const ByteSet* QuoteRunStops(int quote, bool backslash) {
  switch (quote) {
    case '\'':
      return backslash ? &kApostropheEscapedRun : &kApostropheRun;
    case '"':
      return backslash ? &kDoubleQuoteEscapedRun : &kDoubleQuoteRun;
    case '`':
      return backslash ? &kBackquoteEscapedRun : &kBackquoteRun;
    case ']':
      return backslash ? &kBracketEscapedRun : &kBracketRun;
    default:
      return nullptr;
  }
}

// RunEnd for the stops of a quoted text (run, from QuoteRunStops for this
// quote and backslash): where the machine allows, sixteen bytes are compared
// at a time with the quote, the backslash and the control bytes up to the
// carriage return (NUL, line feed and carriage return among them), the rest
// of the input a byte at a time. So the run may end early, at a control
// byte that is no stop (a tab): the caller, which reads each byte at the
// run's end and goes on where it is no stop, reads on from there.
inline std::uint64_t QuoteRunEnd(const ScanView& v, std::uint64_t i, const ByteSet& run, int quote, bool backslash) {
#if defined(__SSE2__)
  if (v.input != nullptr && i + 16 <= v.size) {
    const char* p = v.input;
    const __m128i q = _mm_set1_epi8(static_cast<char>(quote));
    const __m128i b = _mm_set1_epi8(static_cast<char>(backslash ? '\\' : quote));
    const __m128i low = _mm_set1_epi8('\r');
    do {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      const __m128i m = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, q), _mm_cmpeq_epi8(x, b)),
                                     _mm_cmpeq_epi8(_mm_min_epu8(x, low), x));
      const unsigned int mask = static_cast<unsigned int>(_mm_movemask_epi8(m));
      if (mask != 0) return i + static_cast<std::uint64_t>(__builtin_ctz(mask));
      i += 16;
    } while (i + 16 <= v.size);
  }
#else
  (void)quote;
  (void)backslash;
#endif
  return RunEnd(v, i, run);
}

// A reader over a parser P (the character reader's Getc, GetcUntil, GetcTo,
// CurrentChar, AtEnd and View) that also passes a run of plain bytes in one
// step: GetcToAfterPlainRun(index) counts the bytes from the current
// character up to index, which the caller found to hold no NUL and no line
// end, and reads the byte at index; GetcToAfterScannedRun does so over line
// ends the caller counted (ScannedLines).
template <class P>
class RunReader {
 public:
  explicit RunReader(P& p) : m_p(p) {}
  int Cur() const { return m_p.CurrentChar(); }
  void Getc() { m_p.Getc(); }
  void GetcTo(std::uint64_t index) { m_p.GetcTo(index); }
  void GetcUntil(const bool* stop) { m_p.GetcUntil(stop); }
  void GetcToAfterPlainRun(std::uint64_t index) { m_p.GetcToAfterPlainRun(index); }
  void GetcToAfterScannedRun(std::uint64_t index, std::uint32_t lines, std::uint64_t last_eol) {
    m_p.GetcToAfterScannedRun(index, lines, last_eol);
  }
  bool AtEnd() const { return m_p.AtEnd(); }
  ScanView View() const { return m_p.View(); }

 private:
  P& m_p;
};

// SkipQuoted for a RunReader: the same quoted text read to the same place,
// line ends counted, but the bytes up to the next stop of QuoteRunStops are
// found in the buffer (sixteen a step with SSE2, else four) and passed at once (the bodies of a
// dump's string literals are read here). *inner (when not null) is the
// number of characters between the quotes, as single reads count them: a
// doubled quote two, a backslash and the character after it two, a carriage
// return and line feed one. True when the closing quote was found.
template <bool backslash, bool doubled, class R>
bool ReadQuotedRunRest(R& r, int quote, const ByteSet* run, std::uint64_t n, std::uint64_t* inner);
template <bool backslash, bool doubled, class R>
bool ReadQuotedRunFrom(R& r, int quote, const ByteSet& run, std::uint64_t n, std::uint64_t i, std::uint64_t* inner);
template <bool backslash, bool doubled = true, class R>
__attribute__((always_inline)) inline bool ReadQuotedRun(R& r, int quote, std::uint64_t* inner) {
  const ByteSet* run = QuoteRunStops(quote, backslash);
  std::uint64_t n = 0;
  const ScanView v0 = r.View();
  const int open = r.Cur();
  if (run != nullptr && v0.pos != 0 && open != 0 && open != '\n' && open != '\r' && !r.AtEnd()) {
    // The opening quote (a byte the reader steps plainly) and the body's
    // first run in one step.
    const std::uint64_t k = QuoteRunEnd(v0, v0.pos, *run, quote, backslash);
    n = k - v0.pos;
    if (k < v0.size && v0.input[k] == quote && !(doubled && v0.At(k + 1) == quote)) {
      // The closing quote ends the first run (most texts): it is passed
      // with the run, and the character after it becomes current.
      r.GetcToAfterPlainRun(k + 1);
      if (inner != nullptr) *inner = n;
      return true;
    }
    return ReadQuotedRunFrom<backslash, doubled>(r, quote, *run, n, k, inner);
  }
  r.Getc();
  return ReadQuotedRunRest<backslash, doubled>(r, quote, run, n, inner);
}
// The line ends a scan of the buffer passed: how many (a carriage return
// and line feed one) and the index of the last one's last byte, as
// GetcToAfterScannedRun takes them.
struct ScannedLines {
  std::uint32_t lines = 0;
  std::uint64_t last_eol = 0;
  // The line end at index k of p (size bytes) counted: the index after it.
  __attribute__((always_inline)) std::uint64_t After(const unsigned char* p, std::uint64_t size, std::uint64_t k) {
    ++lines;
    last_eol = k + 1 < size && p[k] == '\r' && p[k + 1] == '\n' ? k + 1 : k;
    return last_eol + 1;
  }
};
// Where a quoted text's body scanned in the buffer stops.
struct QuotedScan {
  std::uint64_t end;  // after the closing quote, else the NUL byte or the end
  std::uint64_t n;    // the characters passed, counted as ReadQuotedRun counts them
  bool closed;        // the closing quote was found
};
// Scans a quoted text's body from index i (a byte inside it; run from
// QuoteRunStops for this quote and backslash) in the buffer only: escapes
// (a backslash and the byte after it, a line end too), doubled quotes and
// line ends are passed, these counted into eol, up to the closing quote, a
// NUL byte (a backslash before one passed) or the end of the input.
template <bool backslash, bool doubled>
__attribute__((always_inline)) inline QuotedScan ScanQuotedBody(const ScanView& v, std::uint64_t i, const ByteSet& run, int quote,
                                                                ScannedLines& eol) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(v.input);
  std::uint64_t n = 0;
  while (i < v.size) {
    const unsigned char c = p[i];
    if (backslash && c == '\\') {
      if (i + 1 >= v.size || p[i + 1] == 0) return QuotedScan{i + 1, n + 1, false};
      n += 2;
      i = p[i + 1] == '\n' || p[i + 1] == '\r' ? eol.After(p, v.size, i + 1) : i + 2;
      continue;
    }
    if (c == static_cast<unsigned char>(quote)) {
      if (doubled && i + 1 < v.size && p[i + 1] == c) {
        i += 2;
        n += 2;
        continue;
      }
      return QuotedScan{i + 1, n, true};
    }
    if (run.on[c]) {  // NUL or a line end
      if (c == 0) return QuotedScan{i, n, false};
      ++n;
      i = eol.After(p, v.size, i);
      continue;
    }
    // A byte that is no stop (a tab) and those after it up to the next stop.
    const std::uint64_t k = QuoteRunEnd(v, i + 1, run, quote, backslash);
    n += k - i;
    i = k;
  }
  return QuotedScan{v.size, n, false};
}
// ReadQuotedRun after its first run, which ends at index i (a stop) while
// the reader is still at the opening quote: the rest of the body is scanned
// in the buffer (ScanQuotedBody) and the reader moves past the closing quote
// in one step; at a NUL byte or the end of the input it moves there and
// reads on by ReadQuotedRunRest. n counts the characters so far.
template <bool backslash, bool doubled, class R>
__attribute__((noinline)) bool ReadQuotedRunFrom(R& r, int quote, const ByteSet& run, std::uint64_t n,
                                                 std::uint64_t i, std::uint64_t* inner) {
  ScannedLines eol;
  const QuotedScan s = ScanQuotedBody<backslash, doubled>(r.View(), i, run, quote, eol);
  r.GetcToAfterScannedRun(s.end, eol.lines, eol.last_eol);
  n += s.n;
  if (s.closed) {
    if (inner != nullptr) *inner = n;
    return true;
  }
  return ReadQuotedRunRest<backslash, doubled>(r, quote, &run, n, inner);
}
// ReadQuotedRun after its first step (out of line: most texts end there).
template <bool backslash, bool doubled, class R>
__attribute__((noinline)) bool ReadQuotedRunRest(R& r, int quote, const ByteSet* run, std::uint64_t n,
                                                 std::uint64_t* inner) {
  bool closed = false;
  for (;;) {
    int c = r.Cur();
    if (c == 0 || r.AtEnd()) break;
    if (backslash && c == '\\') {
      r.Getc();
      ++n;
      if (r.Cur() == 0 || r.AtEnd()) break;
      r.Getc();
      ++n;
      continue;
    }
    if (c == quote) {
      r.Getc();
      if (!doubled || r.Cur() != quote || r.AtEnd()) {
        closed = true;
        break;
      }
      n += 2;
      r.Getc();
      continue;
    }
    if (run != nullptr && !run->on[static_cast<unsigned char>(c)]) {
      // The current byte and those after it up to the next stop.
      const ScanView v = r.View();
      const std::uint64_t i = v.CurIndex();
      const std::uint64_t k = QuoteRunEnd(v, i + 1, *run, quote, backslash);
      n += k - i;
      r.GetcToAfterPlainRun(k);
      continue;
    }
    ++n;  // a line end, or any byte where the quote has no table
    r.Getc();
  }
  if (inner != nullptr) *inner = n;
  return closed;
}

// A hexadecimal text x'...' (with upper_x X'...' too) at the current
// character: read to just after its closing apostrophe (no doubled quotes
// inside), or the end; true. False, nothing read, for anything else.
// Inline up to the test: every head word starts here.
template <class R>
__attribute__((always_inline)) inline bool SkipHexText(R& r, bool upper_x) {
  const int c = r.Cur();
  if (c != 'x' && !(upper_x && c == 'X')) return false;
  const ScanView v = r.View();
  if (v.At(v.CurIndex() + 1) != '\'') return false;
  r.Getc();
  SkipQuoted<false, false>(r, '\'');
  return true;
}

// ---------------------------------------------------------------------------
// The chunk terminator

// How a language matches its chunk terminator at a position.
struct TerminatorRules {
  // Letters match in either case (PostgreSQL); otherwise case counts.
  bool ignore_case;
  // A terminator cut short by the end of the text (or, with nul_ends, a NUL
  // byte) still counts.
  bool prefix_at_end;
  bool nul_ends;
  // A terminator that starts (ends) with a word byte stands only at a word
  // start (end), by these word bytes; nullptr for no word rule.
  const ByteSet* word;
  // The word rule holds for a one-character terminator too (RMAN).
  bool word_rule_single;
  // Netezza: a terminator of one character, or one that starts with a line
  // feed, is its first character alone, except that a "/" before '*' opens
  // a comment.
  bool lone_first_char;
};

// TerminatorAt past its first byte, which matches.
bool TerminatorAtAfterFirst(const ScanView& v, std::uint64_t i, const char* terminator, const TerminatorRules& rules,
                            std::uint64_t* after);

// Whether the terminator starts at index i; *after is the index just after
// it (or after the part of it that the end of the text cut short). Inline
// up to the first byte and for a terminator of one byte without a word
// rule: every byte of free text that may start one is tested here.
inline bool TerminatorAt(const ScanView& v, std::uint64_t i, const char* terminator, const TerminatorRules& rules,
                         std::uint64_t* after) {
  if (terminator == nullptr || v.input == nullptr || i >= v.size) return false;
  const unsigned char t0 = static_cast<unsigned char>(terminator[0]);
  const unsigned char c = static_cast<unsigned char>(v.input[i]);
  if (t0 == 0) return false;
  if (c != t0 && !(rules.ignore_case && ScanLower(c) == ScanLower(t0))) return false;
  if (terminator[1] == 0 && !rules.lone_first_char && (rules.word == nullptr || !rules.word_rule_single)) {
    *after = i + 1;
    return true;
  }
  return TerminatorAtAfterFirst(v, i, terminator, rules, after);
}

// The stops of a statement's free text: the bytes that may start a quoted
// text or a comment, the terminator's first byte (in both cases where the
// case is ignored) and NUL. Built again only when the terminator's first
// byte changes.
class FreeTextStops {
 public:
  // base: the fixed stops (quotes, comment starts); none of them changes.
  explicit FreeTextStops(const ByteSet& base, bool ignore_case = false)
      : m_base(base), m_ignore_case(ignore_case), m_first(-1), m_stops(), m_run() {}
  const bool* For(const char* terminator) {
    int first = terminator != nullptr ? static_cast<unsigned char>(terminator[0]) : 0;
    if (first != m_first) build(first);
    return m_stops.on;
  }
  // The same stops with the line ends added: the bytes at which a run read
  // by ReadUntil pauses.
  const ByteSet& RunFor(const char* terminator) {
    int first = terminator != nullptr ? static_cast<unsigned char>(terminator[0]) : 0;
    if (first != m_first) build(first);
    return m_run;
  }

 private:
  void build(int first);
  ByteSet m_base;
  bool m_ignore_case;
  int m_first;
  ByteSet m_stops;
  ByteSet m_run;
};

// GetcUntil(stops) for a RunReader: reads on to the same place, line ends
// counted, where run holds the bytes of stops and the line ends; the bytes
// before the next of run are found four a step and passed at once, and a
// line end that is no stop is read and the run goes on after it.
template <class R>
void ReadUntil(R& r, const bool* stops, const ByteSet& run) {
  ScanView v = r.View();
  if (v.input == nullptr || v.pos == 0 || r.AtEnd()) {
    r.GetcUntil(stops);
    return;
  }
  for (;;) {
    r.GetcToAfterPlainRun(RunEnd(v, v.pos, run));
    if (r.AtEnd() || stops[static_cast<unsigned char>(r.Cur())]) return;
    v = r.View();
  }
}

// ---------------------------------------------------------------------------
// Free text and head words

// How a statement's free text reads its quoted texts and comments.
struct FreeTextRules {
  const ByteSet* quotes;    // the opening quotes
  bool backslash;           // a backslash escapes inside them
  bool dash_comment;        // "--" to the line end
  bool hash_comment;        // "#" to the line end
  const ByteSet* line_ends;  // what ends a line comment
  bool nested;              // block comments nest
};

// Whether a reader R passes runs of plain bytes in one step (RunReader).
template <class R, class = void>
struct ReadsPlainRuns : std::false_type {};
template <class R>
struct ReadsPlainRuns<R, std::void_t<decltype(std::declval<R&>().GetcToAfterPlainRun(std::uint64_t{0}))>>
    : std::true_type {};

// Reads free text from the current character until at_terminator() holds
// there or the input ends; quoted texts and comments are passed over whole,
// and the bytes between are read up to the next of stops (see
// FreeTextStops) at once. With run (FreeTextStops::RunFor, for a reader
// that passes plain runs) the same bytes are read to the same places, but
// the quoted texts' bodies and the bytes between are found in the buffer
// (ReadQuotedRun, ReadUntil); null keeps the single steps.
template <class R, class AtTerminator>
void SkipFreeText(R& r, const FreeTextRules& rules, const bool* stops, AtTerminator at_terminator,
                  const ByteSet* run = nullptr) {
  for (;;) {
    int c = r.Cur();
    if (c == 0 || r.AtEnd() || at_terminator()) return;
    ScanView v = r.View();
    unsigned char next = v.At(v.CurIndex() + 1);
    if (rules.quotes->on[static_cast<unsigned char>(c)] && c != 0) {
      if constexpr (ReadsPlainRuns<R>::value) {
        if (run != nullptr) {
          if (rules.backslash) ReadQuotedRun<true>(r, c, nullptr);
          else ReadQuotedRun<false>(r, c, nullptr);
          continue;
        }
      }
      if (rules.backslash) SkipQuoted<true>(r, c);
      else SkipQuoted<false>(r, c);
    } else if ((rules.dash_comment && c == '-' && next == '-') || (rules.hash_comment && c == '#')) {
      SkipToLineEnd(r, *rules.line_ends);
    } else if (c == '/' && next == '*') {
      SkipBlockComment(r, rules.nested);
      if (r.Cur() != 0 && !r.AtEnd()) r.Getc();
    } else {
      if constexpr (ReadsPlainRuns<R>::value) {
        if (run != nullptr) {
          ReadUntil(r, stops, *run);
          continue;
        }
      }
      r.GetcUntil(stops);
    }
  }
}

// The end of the head word that starts at index start: the first byte from
// there that is no word byte; a word cut by a terminator (term_at(index),
// tested from the word's second byte on at the bytes that may start one)
// ends before it; a word longer than max_word ends one byte past its
// max_word-th (that byte is read and dropped, the rest starts the next
// token). *kept is the number of the word's bytes (at most max_word).
template <class TermAt>
std::uint64_t HeadWordEnd(const ScanView& v, std::uint64_t start, const ByteSet& word_stops, std::uint64_t max_word,
                          const bool* term_starts, TermAt term_at, std::uint64_t* kept) {
  std::uint64_t end = RunEnd(v, start, word_stops);
  if (end == start) {
    *kept = 0;
    return end;
  }
  // The last byte at which a terminator is looked for.
  std::uint64_t last = end - start > max_word ? start + max_word : end - 1;
  if (term_starts != nullptr) {
    for (std::uint64_t k = start + 1; k <= last; ++k) {
      if (term_starts[static_cast<unsigned char>(v.input[k])] && term_at(k)) {
        *kept = k - start;
        return k;
      }
    }
  }
  if (end - start > max_word) {
    *kept = max_word;
    return start + max_word + 1;
  }
  *kept = end - start;
  return end;
}

// ---------------------------------------------------------------------------
// Keyword index

// The keywords of a fixed list of rows (GLRNAMES up to the row with an empty
// word), found by a word's bytes with ASCII letters in either case, built at
// compile time: the same rows that ResWordTable::Find finds (the first of a
// word listed again, none of 64 bytes or more), each entry holding its
// token, its kind and a mark of the lexer's own (mark(token), for the
// keywords that need more than their kind set), so that a hit needs no
// further record. kSlots (a power of two, at least twice the rows) slots of
// two bytes hold 0 or an entry's key length and number (the length above
// kNumberBits bits), probed from the top bits of a hash of the word's first
// and last bytes and its length: a slot of another length is passed without
// reading its entry. An entry (one cache line, its key words first) is
// compared by the same two 64-bit words (bit 5 of the key's letters set in
// both, so that only letters may differ in case), then the bytes between
// for a word of more than 16 bytes.
template <unsigned kRows, unsigned kSlots>
class KeywordIndex {
  static constexpr unsigned kNumberBits = 10;  // of a slot: the entry's number below, its key length above
  static_assert((kSlots & (kSlots - 1)) == 0 && kSlots >= 2 * kRows && kRows <= (1u << kNumberBits),
                "slots for the rows");
#if defined(__BYTE_ORDER__)
  static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the words are read in little-endian order");
#endif

 public:
  struct alignas(64) Entry {
    std::uint64_t head = 0;       // the lower-cased key's first bytes (as read from a word)
    std::uint64_t head_case = 0;  // bit 5 of head's letters
    std::uint64_t tail = 0;       // its last bytes
    std::uint64_t tail_case = 0;
    std::uint32_t row = 0;        // the row's number
    int token = 0;
    int kind = 0;
    std::uint32_t len = 0;
    bool mark = false;
  };

  template <class Mark>
  constexpr KeywordIndex(const GLRNAMES* rows, Mark mark) : m_rows(rows), m_slots(), m_entries(), m_count(0) {
    for (unsigned r = 0; r < kRows && rows[r].word != nullptr && rows[r].word[0] != 0; ++r) {
      const char* word = rows[r].word;
      std::uint32_t n = 0;
      while (word[n] != 0) ++n;
      if (n >= 64) continue;  // what ResWordTable leaves out
      char low[64] = {};
      for (std::uint32_t k = 0; k < n; ++k) low[k] = lower(word[k]);
      const Ends e = ends(low, n);
      std::uint32_t s = slot_of(e, n);
      bool listed = false;
      for (; m_slots[s] != 0; s = (s + 1) & (kSlots - 1)) {
        const Entry& o = m_entries[m_slots[s] & ((1u << kNumberBits) - 1)];
        if (o.len == n && same_key(rows[o.row].word, low, n)) listed = true;
      }
      if (listed) continue;
      Entry& x = m_entries[m_count];
      x.head = e.head;
      x.tail = e.tail;
      x.head_case = case_bits(e.head);
      x.tail_case = case_bits(e.tail);
      x.row = r;
      x.token = rows[r].token;
      x.kind = rows[r].type_id;
      x.len = n;
      x.mark = mark(rows[r].token);
      // A key of 1 to 63 bytes: a slot in use is never 0.
      m_slots[s] = static_cast<std::uint16_t>(n << kNumberBits | m_count);
      ++m_count;
    }
  }

  // The entry of the word of len bytes, or null (also for len 0).
  __attribute__((always_inline)) inline const Entry* Find(const char* word, std::size_t len) const {
    if (len - 1 >= 16) return len == 0 ? nullptr : find_long(word, len);
    return FindShort(word, len);
  }
  // Find for a word of 1 to 16 bytes, with no call (so that a lexer whose
  // common path looks up only such words saves no registers for one).
  __attribute__((always_inline)) inline const Entry* FindShort(const char* word, std::size_t len) const {
    const Ends e = read_ends(word, len);
    const unsigned want = static_cast<unsigned>(len) << kNumberBits;
    for (std::uint32_t s = slot_of(e, len);; s = (s + 1) & (kSlots - 1)) {
      const unsigned k = m_slots[s];
      if (k == 0) return nullptr;
      // The entry's number when the slot's key is of len bytes.
      const unsigned number = k ^ want;
      if (number >= (1u << kNumberBits)) continue;
      const Entry& x = m_entries[number];
      if ((e.head | x.head_case) == x.head && (e.tail | x.tail_case) == x.tail) return &x;
    }
  }

 private:
  struct Ends {
    std::uint64_t head;
    std::uint64_t tail;
  };
  // The bytes [i, i + n) of p as a little-endian word.
  static constexpr std::uint64_t bytes(const char* p, std::size_t i, std::size_t n) {
    std::uint64_t v = 0;
    for (std::size_t k = 0; k < n; ++k) v |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i + k])) << (8 * k);
    return v;
  }
  // Up to 3 bytes the first, middle and last byte; up to 8 the first and
  // last four; longer, the first and last eight.
  static constexpr Ends ends(const char* p, std::size_t n) {
    if (n >= 8) return Ends{bytes(p, 0, 8), bytes(p, n - 8, 8)};
    if (n >= 4) {
      const std::uint64_t v = bytes(p, 0, 4) | bytes(p, n - 4, 4) << 32;
      return Ends{v, v};
    }
    const std::uint64_t v = bytes(p, 0, 1) | bytes(p, n >> 1, 1) << 8 | bytes(p, n - 1, 1) << 16;
    return Ends{v, v};
  }
  // ends() by word loads, for a word of 1 to 16 bytes.
  static Ends read_ends(const char* p, std::size_t n) {
    if (n >= 8) return Ends{load(p, 8), load(p + n - 8, 8)};
    if (n >= 4) {
      const std::uint64_t v = load(p, 4) | load(p + n - 4, 4) << 32;
      return Ends{v, v};
    }
    const std::uint64_t v = bytes(p, 0, 1) | bytes(p, n >> 1, 1) << 8 | bytes(p, n - 1, 1) << 16;
    return Ends{v, v};
  }
  static std::uint64_t load(const char* p, std::size_t n) {
    if (n == 8) {
      std::uint64_t v;
      __builtin_memcpy(&v, p, 8);
      return v;
    }
    std::uint32_t v;
    __builtin_memcpy(&v, p, 4);
    return v;
  }
  static constexpr std::uint64_t case_bits(std::uint64_t key) {
    std::uint64_t bits = 0;
    for (int i = 0; i < 64; i += 8) {
      const unsigned c = static_cast<unsigned>(key >> i) & 0xFFu;
      if (c >= 'a' && c <= 'z') bits |= std::uint64_t(0x20) << i;
    }
    return bits;
  }
  static constexpr std::uint32_t slot_of(const Ends& e, std::size_t n) {
    constexpr std::uint64_t kCase = 0x2020202020202020ull;
    const std::uint64_t head = e.head | kCase, tail = e.tail | kCase;
    std::uint32_t bits = 0;
    for (unsigned s = kSlots; s > 1; s >>= 1) ++bits;
    return static_cast<std::uint32_t>(((head ^ (tail >> 7 | tail << 57) ^ n) * 0x9E3779B97F4A7C15ull) >> (64 - bits));
  }
  static constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
  // Whether the row word a, lower-cased, is the lower-case b.
  static constexpr bool same_key(const char* a, const char* b, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k)
      if (lower(a[k]) != b[k]) return false;
    return true;
  }
  // A word of more than 16 bytes: the probe with every byte compared, a key
  // letter matching in either case.
  __attribute__((noinline)) const Entry* find_long(const char* word, std::size_t len) const {
    if (len >= 64) return nullptr;
    const Ends e = read_ends(word, 8);
    const Ends t = read_ends(word + len - 8, 8);
    const unsigned want = static_cast<unsigned>(len) << kNumberBits;
    for (std::uint32_t s = slot_of(Ends{e.head, t.head}, len);; s = (s + 1) & (kSlots - 1)) {
      const unsigned k = m_slots[s];
      if (k == 0) return nullptr;
      const unsigned number = k ^ want;
      if (number >= (1u << kNumberBits)) continue;
      const Entry& x = m_entries[number];
      std::size_t i = 0;
      for (; i < len; ++i) {
        const unsigned char key = static_cast<unsigned char>(lower(m_rows[x.row].word[i]));
        const unsigned char c = static_cast<unsigned char>(word[i]);
        if (c != key && !(key >= 'a' && key <= 'z' && (c | 0x20) == key)) break;
      }
      if (i == len) return &x;
    }
  }

  const GLRNAMES* m_rows;
  std::uint16_t m_slots[kSlots];
  Entry m_entries[kRows];
  unsigned m_count;
};

// ---------------------------------------------------------------------------
// UTF-8 characters in 8-bit text
//
// A byte reader At answers the byte at an index, or -1 past the text's end,
// so that nothing is read beyond it.

// The reader of a view: its bytes, -1 past its end.
struct ViewBytes {
  const ScanView& v;
  int operator()(std::uint64_t i) const { return v.input != nullptr && i < v.size ? v.At(i) : -1; }
};

inline bool Utf8Continues(int b, int low = 0x80, int high = 0xBF) { return b >= low && b <= high; }

// The bytes of the character that starts at index i when its bytes form
// UTF-8: a well-formed sequence of one to four bytes, or a form of the
// modified UTF-8 that Java hands over (C0 80 for NUL; a surrogate half
// ED A0..BF xx, three bytes). 0 when they form none (a byte that continues
// nothing, a sequence cut short or with a wrong byte).
template <class At>
unsigned int Utf8CharLength(const At& at, std::uint64_t i) {
  const int b = at(i);
  if (b < 0) return 0;
  if (b < 0x80) return 1;
  const int c1 = at(i + 1);
  if (b == 0xC0) return c1 == 0x80 ? 2 : 0;
  if (b >= 0xC2 && b <= 0xDF) return Utf8Continues(c1) ? 2 : 0;
  if (b >= 0xE0 && b <= 0xEF) {
    if (!Utf8Continues(c1, b == 0xE0 ? 0xA0 : 0x80)) return 0;
    return Utf8Continues(at(i + 2)) ? 3 : 0;
  }
  if (b >= 0xF0 && b <= 0xF4) {
    if (!Utf8Continues(c1, b == 0xF0 ? 0x90 : 0x80, b == 0xF4 ? 0x8F : 0xBF)) return 0;
    return Utf8Continues(at(i + 2)) && Utf8Continues(at(i + 3)) ? 4 : 0;
  }
  return 0;
}

// A character beyond U+FFFF in modified UTF-8 at index i: a high surrogate
// half (ED A0..AF xx) followed by a low one (ED B0..BF xx).
template <class At>
bool Utf8SurrogatePairAt(const At& at, std::uint64_t i) {
  return at(i) == 0xED && Utf8Continues(at(i + 1), 0xA0, 0xAF) && Utf8Continues(at(i + 2)) && at(i + 3) == 0xED &&
         Utf8Continues(at(i + 4), 0xB0, 0xBF) && Utf8Continues(at(i + 5));
}

// The bytes of the character at index i as Utf8CharLength answers them, a
// surrogate pair of modified UTF-8 counted as one character of six bytes.
template <class At>
unsigned int Utf8CharOrPairLength(const At& at, std::uint64_t i) {
  return Utf8SurrogatePairAt(at, i) ? 6 : Utf8CharLength(at, i);
}

// Where a cut after the first n bytes of a text moves so that it does not
// fall inside a character whose bytes form UTF-8, nor between the two halves
// of a surrogate pair: before that character or pair. At reads the text and
// the bytes after it; a cut that splits nothing stays at n.
template <class At>
std::uint64_t Utf8CutBefore(const At& at, std::uint64_t n) {
  std::uint64_t m = n;
  for (std::uint64_t d = 1; d <= 3 && d <= n; ++d) {
    const std::uint64_t k = n - d;
    if (Utf8Continues(at(k))) continue;
    if (Utf8CharLength(at, k) > d) m = k;
    break;
  }
  if (m >= 3 && Utf8SurrogatePairAt(at, m - 3)) m -= 3;
  return m;
}

}  // namespace scan_kit
}  // namespace ZK7NS

#endif
