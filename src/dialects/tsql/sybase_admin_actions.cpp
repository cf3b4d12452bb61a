// Action helpers of the Sybase administration rules (see sybase_admin_actions.h).
#include "dialects/tsql/sybase_admin_actions.h"

#include <cstring>

namespace ZK7NS {
namespace sybase_adm {

namespace {
bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

bool UnquotedLowerIs(const AnyParserValue& value, std::initializer_list<const char*> words) {
  GLRString text = ora_act::Text(value);
  const char* s = text.data();
  unsigned long n = text.length();
  while (n > 0 && Blank(s[0])) ++s, --n;
  while (n > 0 && Blank(s[n - 1])) --n;
  // The n >= 2 test keeps a lone quote from counting as its own pair; blanks inside the quotes
  // stay and prevent a match.
  if (n >= 2 && (s[0] == '\'' || s[0] == '"') && s[n - 1] == s[0]) ++s, n -= 2;
  for (const char* w : words) {
    // Equal length is required first, so w[i] stays inside the word and a mere prefix cannot
    // match.
    if (w == nullptr || std::strlen(w) != n) continue;
    bool same = true;
    for (unsigned long i = 0; i < n && same; ++i) {
      char c = s[i];
      // Only the text is folded, so a word passed with a capital letter never matches.
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      same = c == w[i];
    }
    if (same) return true;
  }
  return false;
}

bool TextLonger(const AnyParserValue& value, unsigned long limit) { return ora_act::Text(value).length() > limit; }

bool DensityAllowed(const AnyParserValue& value) {
  GLRString text = ora_act::Text(value);
  const char* s = text.data();
  unsigned long n = text.length(), i = 0;
  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  // Leading digits, saturating: a huge number is simply no density.
  long number = 0;
  const long cap = 1000000;
  // The cap is tested before multiplying, so number never exceeds 9999999 and fits a 32-bit long;
  // 12345678 reaches 1234567, then becomes 1000000.
  for (; i < n && s[i] >= '0' && s[i] <= '9'; ++i) number = number >= cap ? cap : number * 10 + (s[i] - '0');
  if (negative) return false;
  // Text without leading digits leaves number at 0, which is not listed.
  for (long allowed : {800L, 1600L, 6250L, 6666L, 10000L, 38000L})
    if (number == allowed) return true;
  return false;
}

bool ZeroOrOne(const AnyParserValue& value) {
  GLRString text = ora_act::Text(value);
  // The length test comes first, so empty text is never indexed; 01 fails.
  return text.length() == 1 && (text.data()[0] == '0' || text.data()[0] == '1');
}

}  // namespace sybase_adm
}  // namespace ZK7NS
