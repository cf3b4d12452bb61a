// Helpers of the DB2 for z/OS ALTER routine, sequence and table actions.
#include "dialects/db2/zos_alter_actions.h"

namespace ZK7NS {
namespace zos_act {
namespace {

// Exact, case-sensitive match of the whole token: the lengths must agree before any character is
// compared, so "015" is not "15", and a null text matches nothing.
bool TextIs(const AnyParserValue& v, const char* word) {
  if (v.text == nullptr) return false;
  unsigned long n = 0;
  while (word[n] != '\0') ++n;
  if (static_cast<unsigned long>(v.len) != n) return false;
  for (unsigned long i = 0; i < n; ++i) {
    if (v.text[i] != word[i]) return false;
  }
  return true;
}

}  // namespace

bool DecimalPrecisionValid(const AnyParserValue& precision) {
  return TextIs(precision, "15") || TextIs(precision, "31");
}

// Length and character are both tested: 5 passes, while 0 and 12 fail.
bool DecimalScaleValid(const AnyParserValue& scale) {
  return scale.text != nullptr && scale.len == 1 && scale.text[0] != '0';
}

bool DegreeValid(const AnyParserValue& degree) { return TextIs(degree, "1"); }

bool EncryptionValueValid(const AnyParserValue& value) {
  if (value.text == nullptr || value.len <= 0) return false;
  const char* t = value.text;
  unsigned long n = static_cast<unsigned long>(value.len);
  // The quotes go first, so that blanks inside them become trailing. For 'low  ' in quotes, n
  // falls from 7 to 5 here and to 3 after the trim, which then matches LOW.
  if (n >= 2 && (t[0] == '\'' || t[0] == '"') && t[n - 1] == t[0]) {
    ++t;
    n -= 2;
  }
  while (n > 0 && (t[n - 1] == ' ' || t[n - 1] == '\t' || t[n - 1] == '\n' || t[n - 1] == '\r')) --n;
  // Compared in place against the three words: no copy of the input.
  static const char* const kWords[] = {"NONE", "LOW", "HIGH"};
  for (const char* w : kWords) {
    unsigned long i = 0;
    while (i < n && w[i] != '\0') {
      char c = t[i];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (c != w[i]) break;
      ++i;
    }
    // Both sides must end together: LO stops with W still unread and LOWER with text left over, so
    // neither passes. An empty value fails too.
    if (i == n && w[i] == '\0') return true;
  }
  return false;
}

}  // namespace zos_act
}  // namespace ZK7NS
