// Character-level scanning shared by the PostgreSQL splitter and lexer:
// character classes, terminator tests, bounded look-ahead over blanks and
// comments, quoted texts, nested comments and dollar-quoted bodies. Every
// look-ahead stops at the end of the view, never at a NUL byte inside it.
#ifndef ZK7_DIALECTS_PGSQL_PG_SCAN_H
#define ZK7_DIALECTS_PGSQL_PG_SCAN_H

#include <cstdint>

#include "parser/anyparser_scan.h"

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
// starts at index i; *after is the index just after it. A prefix of the
// terminator that reaches the end of the text counts; with an empty
// terminator a lone backslash is a terminator of length 0.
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

// Reader steps (R is AnyParser::Reader or a like class; Cur() is the
// current character, 0 at the end; GetcTo(index) reads on until the current
// character is at index, and GetcUntil(stop) until it is one of the bytes of
// a table, as single Getc steps would). Runs of bytes that change nothing
// are stepped over at once.

// A byte table: the bytes of chars, and NUL.
struct ByteSet {
  bool on[256];
};
constexpr ByteSet StopsAt(const char* chars) {
  ByteSet s{};
  s.on[0] = true;
  for (const char* p = chars; *p != 0; ++p) s.on[static_cast<unsigned char>(*p)] = true;
  return s;
}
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
inline constexpr ByteSet kLineEndStops = StopsAt("\n\r");
inline constexpr ByteSet kCommentStops = StopsAt("*/");
inline constexpr ByteSet kApostropheStops = StopsAt("'\\");
inline constexpr ByteSet kDoubleQuoteStops = StopsAt("\"\\");
inline constexpr ByteSet kBackquoteStops = StopsAt("`\\");
inline constexpr ByteSet kApostropheOnlyStops = StopsAt("'");
// The stops of a quoted text: its quote and the backslash.
inline const bool* QuoteStops(int quote) {
  return quote == '\'' ? kApostropheStops.on : quote == '"' ? kDoubleQuoteStops.on : quote == '`' ? kBackquoteStops.on : nullptr;
}

// The index of the first byte from index i on for which stop[] holds (stop
// must hold for NUL), or v.size.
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
// since the free text of every statement is read through here.
std::uint64_t NextRunStop(const ScanView& v, std::uint64_t i, const RunStops& s);

// The rest of a line comment: the line end (a carriage return and line feed
// end on the line feed) or the end becomes current.
template <class R>
void SkipToLineEnd(R& r) {
  int c = r.Cur();
  if (c == 0 || r.AtEnd() || c == '\n' || c == '\r') return;
  r.GetcUntil(kLineEndStops.on);
}

// A quoted text whose quote is the current character: up to the unescaped
// closing quote (a backslash escapes, a doubled quote stands for itself);
// the character after it becomes current.
template <class R>
void SkipQuoted(R& r) {
  int quote = r.Cur();
  const bool* stops = QuoteStops(quote);
  r.Getc();
  for (;;) {
    int c = r.Cur();
    if (c == 0 || r.AtEnd()) return;
    if (c == '\\') {
      r.Getc();
      if (r.Cur() == 0) return;
      r.Getc();
      continue;
    }
    if (c != quote) {  // up to the next quote or backslash
      if (stops != nullptr) r.GetcUntil(stops);
      else r.Getc();
      continue;
    }
    r.Getc();
    if (r.Cur() == quote) {
      r.Getc();
      continue;
    }
    return;
  }
}

// A nested block comment whose '/' is the current character; the comment's
// closing '/' becomes current (or the input ends). Nothing is read when no
// '*' follows the '/'.
template <class R>
void SkipNestedComment(R& r) {
  r.GetcU();
  if (r.Cur() != '*') {
    r.Ungetc();
    return;
  }
  int depth = 1;
  int prev = 0;
  r.Getc();
  for (;;) {
    int c = r.Cur();
    if (c == 0 || r.AtEnd()) return;
    if (prev == '*' && c == '/') {
      if (--depth == 0) return;
      prev = 0;
      r.Getc();
      continue;
    }
    if (prev == '/' && c == '*') {
      ++depth;
      prev = 0;
      r.Getc();
      continue;
    }
    if (c == '*' || c == '/') {
      prev = c;
      r.Getc();
    } else {
      // Up to the next '*' or '/': the bytes between change nothing, and
      // the one before it is as plain as c.
      prev = 0;
      r.GetcUntil(kCommentStops.on);
    }
  }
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
