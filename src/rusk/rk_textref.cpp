// TextRef: comparison, trimming and line counting on borrowed text.
#include "rusk/rk_textref.h"

#include <string.h>

#include "rusk/rk_ctype.h"
#include "rusk/rk_string.h"

namespace ZK7NSRK {

namespace {

// Set membership as strchr tests it: a NUL byte belongs to any non-empty set.
inline bool in_set(const char* set, char c) { return strchr(set, c) != nullptr; }

}  // namespace

// A stretch holding a zero byte never compares equal, because strncmp and strnlen both stop at the
// first zero of the other text.
int TextRef::comp(const char* other) const {
  if (text == nullptr) return (other == nullptr || *other == 0) ? 0 : 1;
  if (other == nullptr) return 1;
  if (strncmp(text, other, length) != 0) return 1;
  // The first bytes match, so what remains is whether the other text ends there too. "ab" against
  // "abc" gets 3 from strnlen, not 2, and differs. The bound of length + 1 keeps a long text from
  // being scanned whole.
  return strnlen(other, length + 1) == length ? 0 : 1;
}

bool TextRef::IsCIEqual(const String& other) const {
  if (other.length() != length) return false;
  // Tested before the pointer, so an empty String equals a reference without text.
  if (length == 0) return true;
  if (text == nullptr) return false;
  return rk_strncasecmp(text, other.data(), length) == 0;
}

bool TextRef::BeginsWith(const char* prefix) const {
  if (prefix == nullptr) return false;
  unsigned long n = strlen(prefix);
  if (n > length) return false;
  // An empty prefix matches without touching text, which may be null here. Otherwise n is at most
  // length, so the comparison stays inside the stretch.
  return n == 0 || strncmp(text, prefix, n) == 0;
}

bool TextRef::BeginsWithCI(const char* prefix) const {
  if (prefix == nullptr) return false;
  unsigned long n = strlen(prefix);
  if (n > length) return false;
  return n == 0 || rk_strncasecmp(text, prefix, n) == 0;
}

bool TextRef::EndsWith(const char* suffix) const {
  if (suffix == nullptr) return false;
  unsigned long n = strlen(suffix);
  if (n > length) return false;
  // The subtraction cannot wrap, since a suffix longer than the stretch has already returned.
  return n == 0 || memcmp(text + (length - n), suffix, n) == 0;
}

bool TextRef::EndsWithCI(const char* suffix) const {
  if (suffix == nullptr) return false;
  unsigned long n = strlen(suffix);
  if (n > length) return false;
  return n == 0 || rk_strncasecmp(text + (length - n), suffix, n) == 0;
}

void TextRef::LTrim() {
  while (length > 0 && rk_isspace(static_cast<unsigned char>(*text))) {
    // Pointer and length move together, so the end of the stretch stays where it was.
    ++text;
    --length;
  }
}

void TextRef::LTrim(const char* set) {
  // Without the test for an empty set, zero bytes would be trimmed, as strchr finds the terminator
  // of "" for them.
  if (set == nullptr || *set == 0) return;
  while (length > 0 && in_set(set, *text)) {
    ++text;
    --length;
  }
}

TextRef TextRef::LTrimmed() const {
  TextRef r(*this);
  r.LTrim();
  return r;
}

TextRef TextRef::LTrimmed(const char* set) const {
  TextRef r(*this);
  r.LTrim(set);
  return r;
}

void TextRef::RTrim() {
  while (length > 0 && rk_isspace(static_cast<unsigned char>(text[length - 1]))) --length;
}

void TextRef::RTrim(const char* set) {
  if (set == nullptr || *set == 0) return;
  while (length > 0 && in_set(set, text[length - 1])) --length;
}

TextRef TextRef::RTrimmed() const {
  TextRef r(*this);
  r.RTrim();
  return r;
}

TextRef TextRef::RTrimmed(const char* set) const {
  TextRef r(*this);
  r.RTrim(set);
  return r;
}

TextRef TextRef::LTrimmedCComments() const {
  if (text == nullptr) return *this;
  unsigned long i = 0;
  while (i < length) {
    if (rk_isspace(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    if (i + 1 < length && text[i] == '/' && text[i + 1] == '*') {
      unsigned long j = i + 2;
      while (j + 1 < length && !(text[j] == '*' && text[j + 1] == '/')) ++j;
      if (j + 1 < length) {
        i = j + 2;
        continue;
      }
      i += 2;  // an unclosed comment: the result starts after its "/*"
    }
    break;
  }
  return TextRef(length - i, text + i);
}

// CR LF counts once, as does a lone CR or LF: "a\r\nb\rc\n" gives 3.
long TextRef::TallyNewlines() const {
  long count = 0;
  for (unsigned long i = 0; i < length; ++i) {
    if (text[i] == '\n') {
      ++count;
    } else if (text[i] == '\r') {
      ++count;
      if (i + 1 < length && text[i + 1] == '\n') ++i;
    }
  }
  return count;
}

}  // namespace ZK7NSRK
