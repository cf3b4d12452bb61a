// Building blocks of the Netezza expression, type and name rules: the
// expression category codes, the identifier error recovery and the name
// checks of the special function forms (which drop a reading whose name does
// not fit while other readings live).
#ifndef ZK7_DIALECTS_NETEZZA_NETEZZA_EXPR_ACTIONS_H
#define ZK7_DIALECTS_NETEZZA_NETEZZA_EXPR_ACTIONS_H

#include "dialects/netezza/netezza_parser.h"
#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace nz_act {

// Expression category codes and flag bits.
enum : unsigned int {
  WITHIN_PARENS = 35, EQUAL = 40, NOT_EQUAL = 43, LESS_THAN = 44, LESS_THAN_OR_EQUAL = 45, GREATER_THAN = 46,
  GREATER_THAN_OR_EQUAL = 47, BETWEEN_ = 100, EXISTS_ = 101, IN_CAT = 102, LIKE_ = 103, IS_NULL = 110,
  IS_TRUE = 113, IS_FALSE = 114, LOGICAL_OR = 151, LOGICAL_AND = 153, LOGICAL_NOT = 154, BIT_OR = 155,
  BIT_AND = 156, BIT_XOR = 157, BIT_INVERT = 158, BIT_LEFTSHIFT = 159, BIT_RIGHTSHIFT = 160, MUL = 161, DIV = 162,
  PLUS = 164, MINUS = 165, STRING_CONCAT = 167, MODULUS = 168, UNARY_MINUS = 171, UNARY_PLUS = 172, CAST_ = 174,
  EXPON = 180, INTERVAL_ = 182, FUNCTION_CALL = 201, ODBC_FUNCTION_CALL = 202, QNAME = 203,
  COLUMN_OR_REGISTER = 206, REGISTER_ = 208, STRING_LITERAL = 209, HEX_LITERAL = 210, BOOLEAN_LITERAL = 211,
  NUM_LITERAL = 212, TIME_LITERAL = 215, LIST = 225, CASE_ = 231, SEQUENCE_REF = 234, DATE_LITERAL = 238,
  FACTORIAL = 252, OVERLAPS_ = 255,
  NONBOOLEAN = 0x1000000, CONDITION = 0x2000000, CAN_BE_EQUAL = 0x4000000, ALL_BIT = 0x10000000,
  ANY_BIT = 0x20000000, SOME_BIT = 0x40000000, NOT_FLAG = 0x80000000u
};

// Characters of a token's text that an "Invalid identifier" message quotes.
constexpr unsigned long kMaxQuotedText = 1000;

// Identifier recovery: `offending` is the token that stood where a name
// belongs. 0 to go on (the token becomes an identifier), -93 to drop the
// thread, -94 to stop the parse. Runs on every thread, building or not.
int IdentifierRecovery(NetezzaParser& p, AnyParserValue& result, AnyParserValue& offending, bool trial);

}  // namespace nz_act
}  // namespace ZK7NS

#define NZ_CAT(v, code) EXPR_CAT((v), (code))
#define NZ_ID_RECOVERY(result, offending)                                                        \
  do {                                                                                           \
    int nz_rc_ = ::ZK7NS::nz_act::IdentifierRecovery(*this, (result), (offending), yytrial); \
    if (nz_rc_ != 0) return nz_rc_;                                                             \
  } while (0)
// Name check of a special function form: nothing when the name's text is one
// of the blank-separated `words` (a literal, compared without regard to case,
// through a table made at compile time); otherwise the "Expecting: " message
// followed by `expected` at the name, or -93 while other readings are alive.
// The message text is built only when the message is issued.
#define NZ_NAME_CHECK(name, words, expected)                                                      \
  do {                                                                                            \
    if (!UPPER_IN((name), words)) {                                                               \
      int nz_rc_ = ::ZK7NS::ora_act::Message(                                                   \
          *this, (name), SEV_ERROR,                                                               \
          ::ZK7NS::ora_act::Exploring(*this) ? ::ZK7NS::GLRString()                               \
                                             : ::ZK7NS::ora_act::ExpectingText(expected));        \
      if (nz_rc_ != 0) return nz_rc_;                                                            \
    }                                                                                             \
  } while (0)
// The value becomes RPN_Expr over it with a category.
#define NZ_WRAP_EXPR(v, code) \
  do {                        \
    WRAP((v), RPN_Expr);      \
    NZ_CAT((v), (code));      \
  } while (0)

#endif
