// String cleaning and shaping: trimming, comment removal, ASCII case,
// character classes, quoting, newlines, word wrapping, printf-style
// formatting and reading numbers and truth values. Locale independent.
#include <errno.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "rusk/rk_ctype.h"
#include "rusk/rk_string.h"
#include "rusk/rk_textref.h"

namespace ZK7NSRK {

namespace {

inline bool in_set(const char* set, char c) { return c != 0 && set != nullptr && strchr(set, c) != nullptr; }

// Largest buffer printf tries when the C library keeps reporting failure.
const unsigned long kPrintfLastTry = 16ul << 20;

}  // namespace

// ---- trimming ------------------------------------------------------------------------------

void String::LTrim(char c) {
  const char* d = data();
  unsigned long i = 0;
  while (i < m_length && d[i] == c) ++i;
  if (i == 0) return;
  if (i == m_length) {
    release();
    set_inline_empty();
    return;
  }
  make_private();
  char* w = data();
  memmove(w, w + i, m_length - i);
  set_length(m_length - i);
}

void String::LTrim(const char* set) {
  const char* d = data();
  unsigned long i = 0;
  while (i < m_length && in_set(set, d[i])) ++i;
  if (i == 0) return;
  if (i == m_length) {
    release();
    set_inline_empty();
    return;
  }
  make_private();
  char* w = data();
  memmove(w, w + i, m_length - i);
  set_length(m_length - i);
}

void String::RTrim(char c) {
  if (m_length == 0) return;
  const char* d = data();
  unsigned long n = m_length;
  while (n > 0 && d[n - 1] == c) --n;
  if (n == m_length) return;
  if (n == 0) {
    release();
    set_inline_empty();
    return;
  }
  make_private();
  set_length(n);
}

void String::RTrim(const char* set) {
  if (m_length == 0) return;
  const char* d = data();
  unsigned long n = m_length;
  while (n > 0 && in_set(set, d[n - 1])) --n;
  if (n == m_length) return;
  if (n == 0) {
    release();
    set_inline_empty();
    return;
  }
  make_private();
  set_length(n);
}

String String::LTrimmed(char c) const {
  String r(*this);
  r.LTrim(c);
  return r;
}

String String::LTrimmed(const char* set) const {
  String r(*this);
  r.LTrim(set);
  return r;
}

String String::RTrimmed(char c) const {
  String r(*this);
  r.RTrim(c);
  return r;
}

String String::RTrimmed(const char* set) const {
  String r(*this);
  r.RTrim(set);
  return r;
}

unsigned long String::StrippedSize() const {
  const char* d = data();
  unsigned long n = m_length;
  while (n > 0 && rk_isspace(static_cast<unsigned char>(d[n - 1]))) --n;
  return n;
}

void String::StripTrailingWhitespace() {
  unsigned long n = StrippedSize();
  if (n == m_length) return;
  make_private();
  set_length(n);
}

String String::WithoutTrailingWhitespace() const {
  String r(*this);
  r.StripTrailingWhitespace();
  return r;
}

void String::StripEmbeddedTrailingWhitespace() {
  if (m_length == 0) return;
  make_private();
  char* d = data();
  unsigned long w = 0, held = 0, heldstart = 0;
  for (unsigned long r = 0; r < m_length; ++r) {
    char c = d[r];
    if (c == ' ' || c == '\t') {
      if (held == 0) heldstart = r;
      ++held;
      continue;
    }
    if (c != '\n' && c != '\r' && held > 0) {
      memmove(d + w, d + heldstart, held);
      w += held;
    }
    held = 0;
    d[w++] = c;
  }
  set_length(w);
}

String String::WithoutEmbeddedTrailingWhitespace() const {
  String r(*this);
  r.StripEmbeddedTrailingWhitespace();
  return r;
}

// ---- comments ---------------------------------------------------------------------------------

void String::LTrimCComments() {
  if (m_length < 4) return;
  TextRef ref = TextRef(m_length, data()).LTrimmedCComments();
  unsigned long skip = m_length - ref.length;
  if (skip == 0) return;
  make_private();
  char* d = data();
  memmove(d, d + skip, ref.length);
  set_length(ref.length);
}

String String::LTrimmedCComments() const {
  String r(*this);
  r.LTrimCComments();
  return r;
}

namespace {

// Copies the text without its comments. Line comments start with lc ("//" or
// "--"); comments whose body begins with prefix are kept. With lf_at_end a
// line comment that ends the text is followed by a LF.
String without_comments(const char* d, unsigned long n, char lc, const char* prefix, bool lf_at_end,
                        RkHeap* heap) {
  String out;
  out.PreferHeap(heap);
  out.ReserveMemory(n + 1);
  unsigned long plen = prefix != nullptr ? strlen(prefix) : 0;
  auto keeps = [&](unsigned long body, unsigned long end) {
    return prefix != nullptr && end - body >= plen && strncmp(d + body, prefix, plen) == 0;
  };
  unsigned long i = 0;
  while (i < n) {
    char c = d[i];
    if (c == '"' || c == '\'') {
      unsigned long j = i + 1;
      while (j < n && d[j] != c) j += (d[j] == '\\' && j + 1 < n) ? 2 : 1;
      if (j < n) ++j;
      out.add_string(d + i, j - i);
      i = j;
    } else if (c == '/' && i + 1 < n && d[i + 1] == '*') {
      unsigned long body = i + 2;
      unsigned long j = body;
      while (j + 1 < n && !(d[j] == '*' && d[j + 1] == '/')) ++j;
      unsigned long bodyend = j + 1 < n ? j : n;
      unsigned long end = j + 1 < n ? j + 2 : n;
      if (keeps(body, bodyend)) out.add_string(d + i, end - i);
      i = end;
    } else if (c == lc && i + 1 < n && d[i + 1] == lc) {
      unsigned long body = i + 2;
      const void* lf = memchr(d + body, '\n', n - body);
      unsigned long end = lf != nullptr ? static_cast<const char*>(lf) - d : n;
      if (keeps(body, end)) out.add_string(d + i, end - i);
      if (end < n) {
        out.add_char('\n');
        i = end + 1;
      } else {
        if (lf_at_end) out.add_char('\n');
        i = n;
      }
    } else if (c == lc && i + 1 < n) {
      out.add_string(d + i, 2);
      i += 2;
    } else {
      out.add_char(c);
      ++i;
    }
  }
  return out;
}

}  // namespace

void String::RemoveCppComments(const char* prefix) {
  if (m_length < 4) return;
  *this = without_comments(data(), m_length, '/', prefix, false, m_heap);
}

String String::CppCommentsRemoved() const {
  String r(*this);
  r.RemoveCppComments(nullptr);
  return r;
}

void String::RemoveSqlComments(const char* prefix) {
  if (m_length < 4) return;
  *this = without_comments(data(), m_length, '-', prefix, true, m_heap);
}

String String::SqlCommentsRemoved() const {
  String r(*this);
  r.RemoveSqlComments(nullptr);
  return r;
}

// ---- case and character classes -------------------------------------------------------------

void String::ToLower() {
  if (m_length == 0) return;
  make_private();
  char* d = data();
  for (unsigned long i = 0; i < m_length; ++i) d[i] = static_cast<char>(rk_tolower(static_cast<unsigned char>(d[i])));
}

String String::InLowercase() const {
  String r(*this);
  r.ToLower();
  return r;
}

void String::ToUpper() {
  if (m_length == 0) return;
  make_private();
  char* d = data();
  for (unsigned long i = 0; i < m_length; ++i) d[i] = static_cast<char>(rk_toupper(static_cast<unsigned char>(d[i])));
}

String String::InUppercase() const {
  String r(*this);
  r.ToUpper();
  return r;
}

namespace {

template <class P>
bool every_byte(const char* d, unsigned long n, P pred) {
  for (unsigned long i = 0; i < n; ++i)
    if (!pred(static_cast<unsigned char>(d[i]))) return false;
  return true;
}

}  // namespace

bool String::IsAlpha() const { return every_byte(data(), m_length, rk_isalpha); }
bool String::IsNumeric() const { return every_byte(data(), m_length, rk_isdigit); }
bool String::IsAlphaNumeric() const { return every_byte(data(), m_length, rk_isalnum); }
bool String::IsNumericDot() const {
  return every_byte(data(), m_length, [](unsigned char c) { return rk_isdigit(c) || c == '.'; });
}
bool String::IsAlphaNumericUnderline() const {
  return every_byte(data(), m_length, [](unsigned char c) { return rk_isalnum(c) || c == '_'; });
}

// ---- quoting ------------------------------------------------------------------------------------

void String::Quote() {
  if (m_length == 0) return;
  String r;
  r.PreferHeap(m_heap);
  r.ReserveMemory(m_length + 2 + Tally('"') + Tally('\\'));
  r.add_char('"');
  const char* d = data();
  for (unsigned long i = 0; i < m_length; ++i) {
    if (d[i] == '"' || d[i] == '\\') r.add_char('\\');
    r.add_char(d[i]);
  }
  r.add_char('"');
  *this = r;
}

String String::Quoted() const {
  String r(*this);
  r.Quote();
  return r;
}

// Removes an enclosing pair (opens[i], closes[i]) around the text, outer
// white space ignored; with undouble, doubled closing quotes become one.
bool String::unquote_worker(const char* opens, const char* closes, bool undouble) {
  if (m_length <= 1) return false;
  const char* d = data();
  unsigned long first = 0;
  while (first < m_length && rk_isspace(static_cast<unsigned char>(d[first]))) ++first;
  if (first == m_length) return false;
  unsigned long last = m_length - 1;
  while (rk_isspace(static_cast<unsigned char>(d[last]))) --last;
  const char* o = strchr(opens, d[first]);
  if (o == nullptr) return false;
  char close = closes[o - opens];
  if (d[last] != close) return false;
  if (first == last) {
    // A lone quote byte: only the undoubling form makes it empty.
    if (!undouble) return false;
    make_private();
    set_length(0);
    return true;
  }
  make_private();
  char* w = data();
  unsigned long n = 0;
  for (unsigned long r = first + 1; r < last; ++r) {
    w[n++] = w[r];
    if (undouble && w[r] == close && r + 1 < last && w[r + 1] == close) ++r;
  }
  set_length(n);
  return true;
}

void String::Unquote() { unquote_worker("'\"", "'\"", false); }

String String::Unquoted() const {
  String r(*this);
  r.Unquote();
  return r;
}

void String::UnquoteUndouble() { unquote_worker("'\"", "'\"", true); }

String String::UnquotedUndoubled() const {
  String r(*this);
  r.UnquoteUndouble();
  return r;
}

bool String::IsQuoted() const {
  if (m_length == 0) return false;
  const char* d = data();
  char c = d[0];
  return (c == '\'' || c == '"' || c == '`') && d[m_length - 1] == c;
}

void String::Unbracket() { unquote_worker("(<[{", ")>]}", false); }

String String::Unbracketed() const {
  String r(*this);
  r.Unbracket();
  return r;
}

void String::Undelimit() { unquote_worker("\"'(<[{", "\"')>]}", false); }

String String::Undelimited() const {
  String r(*this);
  r.Undelimit();
  return r;
}

// ---- lines and layout -------------------------------------------------------------------------------

void String::NormalizeNewlines() {
  if (Find('\r') < 0) return;
  make_private();
  char* d = data();
  unsigned long w = 0;
  for (unsigned long r = 0; r < m_length; ++r) {
    if (d[r] == '\r') {
      d[w++] = '\n';
      if (r + 1 < m_length && d[r + 1] == '\n') ++r;
    } else {
      d[w++] = d[r];
    }
  }
  set_length(w);
}

String String::WithNormalizedNewlines() const {
  String r(*this);
  r.NormalizeNewlines();
  return r;
}

unsigned long String::BlockWidth(unsigned int extra) const {
  const char* d = data();
  unsigned long widest = 0, i = 0;
  while (i < m_length) {
    unsigned long start = i;
    while (i < m_length && d[i] != '\n') ++i;
    if (i - start > widest) widest = i - start;
    if (i < m_length) {
      ++i;  // the LF
      unsigned long skip = extra < m_length - i ? extra : m_length - i;
      i += skip;
    }
  }
  return widest;
}

String String::WordwrappedBetween(int left, int right) const {
  String out;
  out.PreferHeap(m_heap);
  out.ReserveMemory(m_length);
  long l = left;
  bool indent_first = true;
  if (l < 0) {
    l = -l;
    indent_first = false;
  }
  long r = right > l ? right : l;
  unsigned long width = static_cast<unsigned long>(r - l);
  if (indent_first) out.AddFill(' ', l);
  unsigned long line = 0, pending = 0;
  String word;
  auto newline = [&]() {
    out.add_char('\n');
    out.AddFill(' ', l);
  };
  const char* d = data();
  for (unsigned long i = 0; i < m_length; ++i) {
    char c = d[i];
    if (c != ' ' && c != '\n') {
      word.add_char(c);
    } else if (c == ' ') {
      if (line + word.length() <= width) {
        if (word.length() == 0) {
          ++pending;
          ++line;
        } else {
          out.AddFill(' ', pending);
          out += word;
          pending = 1;
          line += word.length() + 1;
          word = "";
        }
      } else {
        newline();
        out += word;
        pending = 1;
        line = word.length() + 1;
        word = "";
      }
    } else {  // LF
      if (line + word.length() > width) {
        newline();
        out += word;
        newline();
      } else {
        if (word.length() != 0) {
          out.AddFill(' ', pending);
          out += word;
        }
        newline();
      }
      word = "";
      line = 0;
      pending = 0;
    }
  }
  if (line + word.length() > width) {
    newline();
    out += word;
  } else if (word.length() != 0) {
    out.AddFill(' ', pending);
    out += word;
  }
  return out;
}

void String::WordwrapBetween(int left, int right) {
  if (m_length == 0) return;
  *this = WordwrappedBetween(left, right);
}

// ---- formatting and reading values ---------------------------------------------------------------------

int String::printf(const char* format, ...) {
  if (format == nullptr) return 0;
  locale_t old = uselocale(rk_c_locale());
  char fixed[15359];
  va_list ap;
  va_start(ap, format);
  va_list again;
  va_copy(again, ap);
  int n = vsnprintf(fixed, sizeof fixed, format, ap);
  va_end(ap);
  if (n >= 0 && static_cast<unsigned long>(n) < sizeof fixed) {
    add_string(fixed, strnlen(fixed, n));
  } else if (n >= 0) {
    char* big = static_cast<char*>(malloc(static_cast<unsigned long>(n) + 1));
    if (big != nullptr) {
      vsnprintf(big, static_cast<unsigned long>(n) + 1, format, again);
      add_string(big, strnlen(big, n));
      free(big);
    }
  } else {
    // The C library reports a failure: retry with growing buffers, up to a limit.
    for (unsigned long size = 1ul << 20; size <= kPrintfLastTry && n < 0; size <<= 1) {
      char* big = static_cast<char*>(malloc(size));
      if (big == nullptr) break;
      va_list retry;
      va_copy(retry, again);
      n = vsnprintf(big, size, format, retry);
      va_end(retry);
      if (n >= 0) add_string(big, strnlen(big, size - 1));
      free(big);
    }
  }
  va_end(again);
  uselocale(old);
  return n;
}

namespace {

// Reads a leading decimal number as strtol with base 10 does (saturating),
// without the locale; *end is the offset after the number (0 when none).
long read_long(const char* d, unsigned long n, unsigned long* end) {
  unsigned long i = 0;
  while (i < n && rk_isspace(static_cast<unsigned char>(d[i]))) ++i;
  bool neg = false;
  if (i < n && (d[i] == '+' || d[i] == '-')) neg = d[i++] == '-';
  unsigned long digits_start = i;
  unsigned long long v = 0;
  bool overflow = false;
  const unsigned long long limit = neg ? 9223372036854775808ULL : 9223372036854775807ULL;
  while (i < n && rk_isdigit(static_cast<unsigned char>(d[i]))) {
    unsigned long long digit = d[i] - '0';
    if (!overflow && (v > (limit - digit) / 10)) overflow = true;
    if (!overflow) v = v * 10 + digit;
    ++i;
  }
  if (i == digits_start) {
    *end = 0;
    return 0;
  }
  *end = i;
  if (overflow) return neg ? LONG_MIN : LONG_MAX;
  if (neg) return v == 9223372036854775808ULL ? LONG_MIN : -static_cast<long>(v);
  return static_cast<long>(v);
}

}  // namespace

int String::AsInt() const {
  unsigned long end;
  return static_cast<int>(read_long(data(), m_length, &end));
}

long String::AsLong() const {
  unsigned long end;
  return read_long(data(), m_length, &end);
}

unsigned long String::AsSize() const { return static_cast<unsigned long>(static_cast<long>(AsInt())); }

long String::AsLong(bool& ok) const {
  unsigned long end;
  long v = read_long(data(), m_length, &end);
  ok = end == m_length;
  return v;
}

double String::AsFloat() const {
  if (m_length == 0) return 0;
  return strtod_l(data(), nullptr, rk_c_locale());
}

double String::AsFloat(bool& ok) const {
  if (m_length == 0) {
    ok = true;
    return 0;
  }
  char* end = nullptr;
  double v = strtod_l(data(), &end, rk_c_locale());
  ok = end == data() + m_length;
  return v;
}

bool String::AsBool(bool& ok) const {
  if (m_length == 0) return false;
  if (*this == "true" || *this == "1") return true;
  if (*this == "false" || *this == "0") return false;
  ok = false;
  return false;
}

bool String::IsTrue() const {
  if (m_length == 1) return data()[0] == '1' || data()[0] == 'y';
  return IsCIEqual("yes") || IsCIEqual("true") || IsCIEqual("ok") || IsCIEqual("on");
}

bool String::IsFalse() const {
  if (m_length == 1) return data()[0] == '0' || data()[0] == 'n';
  return IsCIEqual("false") || IsCIEqual("no") || IsCIEqual("nok") || IsCIEqual("off");
}

}  // namespace ZK7NSRK
