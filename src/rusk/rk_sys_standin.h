// Temporary stand-ins for the String cleaning, case, quoting and number
// members that paths, dates and INI files use, until String carries them.
// Byte based and locale free, with the same results as those members.
#ifndef ZK7_RUSK_RK_SYS_STANDIN_H
#define ZK7_RUSK_RK_SYS_STANDIN_H

#include "rusk/rk_string.h"

namespace ZK7NSRK {
namespace sys_standin {

inline bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// String::StripTrailingWhitespace
inline void strip_trailing_whitespace_standin(String& s) {
  unsigned long n = s.length();
  while (n > 0 && is_space(s.data()[n - 1])) --n;
  if (n != s.length()) s.Truncate(static_cast<long long>(n));
}

// String::InLowercase / InUppercase: ASCII letters only.
inline String in_lowercase_standin(const String& s) {
  String out;
  for (unsigned long i = 0; i < s.length(); ++i) {
    char c = s.data()[i];
    out.add_char(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
  }
  return out;
}
inline String in_uppercase_standin(const String& s) {
  String out;
  for (unsigned long i = 0; i < s.length(); ++i) {
    char c = s.data()[i];
    out.add_char(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c);
  }
  return out;
}

// String::Unquoted: a text that, ignoring outer white space, begins and ends
// with the same quote becomes what lies between them.
inline String unquoted_standin(const String& s) {
  if (s.length() <= 1) return s;
  const char* p = s.data();
  unsigned long b = 0, e = s.length();
  while (b < e && is_space(p[b])) ++b;
  while (e > b && is_space(p[e - 1])) --e;
  if (e - b >= 2 && (p[b] == '"' || p[b] == '\'') && p[e - 1] == p[b]) return String(p + b + 1, e - b - 2);
  return s;
}

// String::AsInt: the leading decimal number (optional white space and sign).
inline int as_int_standin(const String& s) {
  const char* p = s.data();
  while (is_space(*p)) ++p;
  bool neg = false;
  if (*p == '+' || *p == '-') neg = *p++ == '-';
  long long v = 0;
  while (*p >= '0' && *p <= '9') {
    if (v < 10000000000LL) v = v * 10 + (*p - '0');
    ++p;
  }
  if (neg) v = -v;
  if (v > 2147483647LL) v = 2147483647LL;
  if (v < -2147483648LL) v = -2147483648LL;
  return static_cast<int>(v);
}

}  // namespace sys_standin
}  // namespace ZK7NSRK

#endif
