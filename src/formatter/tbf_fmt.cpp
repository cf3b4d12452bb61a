// evaluate_minmax: the integer value of a sum of numbers and constant names,
// the operands of the template operators "[min" and "[max".
#include <cctype>
#include <climits>

#include "formatter/tbf.h"

namespace ZK7NS {

int evaluate_minmax(const String& text, Formatter* formatter) {
  long long result = 0;
  const char* s = text.data();
  unsigned long n = text.length();
  unsigned long i = 0;
  auto space = [&]() {
    while (i < n && isspace(static_cast<unsigned char>(s[i]))) ++i;
  };
  while (i < n) {
    space();
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    space();
    unsigned long start = i;
    while (i < n && (isalnum(static_cast<unsigned char>(s[i])) || s[i] == '$' || s[i] == '_')) ++i;
    if (i == start) {
      // No term here: skip the character so that the scan always advances.
      if (i < n && !isspace(static_cast<unsigned char>(s[i]))) ++i;
      continue;
    }
    long long value = 0;
    if (isdigit(static_cast<unsigned char>(s[start]))) {
      for (unsigned long k = start; k < i && isdigit(static_cast<unsigned char>(s[k])); ++k) {
        value = value * 10 + (s[k] - '0');
        if (value > INT_MAX) value = INT_MAX;
      }
    } else if (formatter != nullptr) {
      value = formatter->GetTplConstants()->GetV4Value(String(s + start, i - start)).AsInt();
    }
    space();
    result += negative ? -value : value;
    if (result > INT_MAX) result = INT_MAX;
    if (result < INT_MIN) result = INT_MIN;
  }
  return static_cast<int>(result);
}

}  // namespace ZK7NS
