// Helpers of the DB2 for z/OS ALTER routine, sequence and table actions:
// the value checks of the DECIMAL and DEGREE routine options and the
// function-option shorthand.
#ifndef ZK7_DIALECTS_DB2_ZOS_ALTER_ACTIONS_H
#define ZK7_DIALECTS_DB2_ZOS_ALTER_ACTIONS_H

#include "dialects/db2/zos_parser.h"
#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace zos_act {

// DECIMAL (p ...): p is 15 or 31.
bool DecimalPrecisionValid(const AnyParserValue& precision);
// DECIMAL (p, s): s is one digit other than 0.
bool DecimalScaleValid(const AnyParserValue& scale);
// DEGREE n: n is 1.
bool DegreeValid(const AnyParserValue& degree);
// ENCRYPTION 'v' of a trusted context: v, without its quotes and trailing
// white space, is NONE, LOW or HIGH in any case.
bool EncryptionValueValid(const AnyParserValue& value);

}  // namespace zos_act
}  // namespace ZK7NS

// An ALTER FUNCTION option that mirrors a bind option: its duplicate-clause
// entry and the note that ALTER FUNCTION takes it since 10.0.0.
#define ZOS_FUNCTION_OPTION(v, item, name)                      \
  do {                                                          \
    USEQ((v), (item), RPN_AlterFunction);                       \
    SUPPORTED((v), "10.0.0", name " clause in ALTER FUNCTION"); \
  } while (0)

#endif
