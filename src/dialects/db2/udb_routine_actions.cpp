// Tests of the DB2 LUW SQL PL rules: the reserved words read as assigned
// expressions.
#include "dialects/db2/udb_routine_actions.h"

#include <cstring>

#include "model/yytoken.h"

namespace ZK7NS {
namespace udb_routine {

bool ReservedWordValue(const AnyParserValue& value, GLRString& message) {
  static const char* const kWords[] = {"DEFAULT", "TRUE", "FALSE"};
  static const char* const kQuoted[] = {"\"DEFAULT\"", "\"TRUE\"", "\"FALSE\""};
  String alt = value.AltGetString();
  bool plain = alt.length() == 0;
  GLRString upper = plain ? ora_act::Text(value).InUppercase() : GLRString(alt).InUppercase();
  const char* const* words = plain ? kWords : kQuoted;
  for (int i = 0; i < 3; ++i) {
    if (upper.length() == std::strlen(words[i]) && std::strncmp(upper.data(), words[i], upper.length()) == 0) {
      message = GLRString("Not expecting ");
      message += upper;
      return true;
    }
  }
  return false;
}

}  // namespace udb_routine
}  // namespace ZK7NS
