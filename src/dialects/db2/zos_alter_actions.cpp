// Helpers of the DB2 for z/OS ALTER routine, sequence and table actions.
#include "dialects/db2/zos_alter_actions.h"

namespace ZK7NS {
namespace zos_act {
namespace {

bool TextIs(const AnyParserValue &v, const char *word) {
  if (v.text == nullptr)
    return false;
  unsigned long n = 0;
  while (word[n] != '\0')
    ++n;
  if (static_cast<unsigned long>(v.len) != n)
    return false;
  for (unsigned long i = 0; i < n; ++i) {
    if (v.text[i] != word[i])
      return false;
  }
  return true;
}

} // namespace

bool DecimalPrecisionValid(const AnyParserValue &precision) {
  return TextIs(precision, "15") || TextIs(precision, "31");
}

bool DecimalScaleValid(const AnyParserValue &scale) {
  return scale.text != nullptr && scale.len == 1 && scale.text[0] != '0';
}

bool DegreeValid(const AnyParserValue &degree) { return TextIs(degree, "1"); }

} // namespace zos_act
} // namespace ZK7NS
