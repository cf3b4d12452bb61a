// Building blocks of the DB2 for z/OS grammar actions: the expression
// category codes, the expression node shorthands, the identifier error
// recovery and the tablespace-name checks.
#ifndef ZK7_DIALECTS_DB2_ZOS_ACTIONS_H
#define ZK7_DIALECTS_DB2_ZOS_ACTIONS_H

#include "dialects/db2/zos_parser.h"
#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace zos_act {

// Expression category codes and flag bits.
enum : unsigned int {
  WITHIN_PARENS = 35, VALUES_CLAUSE = 36, UNARY_MINUS = 171, UNARY_PLUS = 172, RANGE = 183, FUNCTION_CALL = 201,
  QNAME = 203, STRING_LITERAL = 209, HEX_LITERAL = 210, NUM_LITERAL = 212, DEFAULT_ = 218, LIST = 225,
  ROWLIST = 226, ROWCHANGE = 227, QUERY = 232, SEQUENCE_REF = 234, Q_UNION = 244,
  EQUAL = 40, NOT_EQUAL = 43, LESS_THAN = 44, LESS_THAN_OR_EQUAL = 45, GREATER_THAN = 46, GREATER_THAN_OR_EQUAL = 47,
  BETWEEN_ = 100, EXISTS_ = 101, IN_CAT = 102, LIKE_ = 103, IS_NULL = 110, IS_OF_TYPE = 116, IS_DISTINCT_FROM = 126,
  LOGICAL_OR = 151, LOGICAL_AND = 153, LOGICAL_NOT = 154,
  ERROR_CAT = 34, MUL = 161, DIV = 162, PLUS = 164, MINUS = 165, STRING_CONCAT = 167, TIMEZONE_CAT = 181,
  INTERVAL_ = 182, ODBC_FUNCTION_CALL = 202, COLUMN_OR_REGISTER = 206, REGISTER_ = 208, BOOLEAN_LITERAL = 211,
  TIME_LITERAL = 215, BIND_VAR = 222, CASE_ = 231, DATE_LITERAL = 238, TIMESTAMP_LITERAL = 239,
  NONBOOLEAN = 0x1000000, CONDITION = 0x2000000, CAN_BE_EQUAL = 0x4000000, ALL_BIT = 0x10000000,
  ANY_BIT = 0x20000000, SOME_BIT = 0x40000000, NOT_FLAG = 0x80000000u
};

// The message of an ordinary call named like an XML function.
constexpr char kXmlFunctionGuardText[] =
    "Not expecting a normal function when reading  XMLPARSE, XMLAGG, XMLELEMENT, XML2CLOB, XMLATTRIBUTES or XMLFOREST";

// Characters of a token's text that an "Invalid identifier" message quotes.
constexpr unsigned long kMaxQuotedText = 1000;
// Bytes of an unqualified tablespace name, its delimiting quotes not counted.
constexpr unsigned long kMaxTablespaceName = 8;

// Identifier recovery: `offending` is the token that stood where a name
// belongs. 0 to go on (the token becomes an identifier), -93 to drop the
// thread, -94 to stop the parse. Runs on every thread, building or not.
int IdentifierRecovery(zOSParser& p, AnyParserValue& result, AnyParserValue& offending, bool trial);
// The value's node becomes a temporary list without a category, so that
// the node it is added to takes over its children.
void ToTempList(AnyParserValue& value);
// The value's text is a quoted string (its first character a single quote).
bool QuotedString(const AnyParserValue& value);
// The name of an ordinary call is one of the XML functions' names.
bool XmlFunctionName(const AnyParserValue& name);
// An aggregate function's name other than COUNT and COUNT_BIG.
bool AggregateName(const AnyParserValue& name);
// The version note of the aggregates added in later versions, on the name.
void AggregateNote(AnyParser& p, AnyParserValue& name);
// The checks of an unqualified tablespace name (length and quotes inside
// its delimiters): 0 to go on, -93 to drop the thread.
int TablespaceNameCheck(zOSParser& p, const AnyParserValue& name);

}  // namespace zos_act
}  // namespace ZK7NS

// An expression node of category `code` over the values, into target.
#define ZOS_E(target, code, ...)                  \
  do {                                            \
    BUILD((target), ::ZK7NS::RPN_Expr, __VA_ARGS__); \
    EXPR_CAT((target), (code));                   \
  } while (0)
// The value wrapped in place in an expression node of category `code`.
#define ZOS_WRAP_E(v, code) ZOS_E((v), (code), (v))

#define ZOS_ID_RECOVERY(result, offending)                                                       \
  do {                                                                                          \
    int zos_rc_ = ::ZK7NS::zos_act::IdentifierRecovery(*this, (result), (offending), yytrial);  \
    if (zos_rc_ != 0) return zos_rc_;                                                           \
  } while (0)

#define ZOS_TABLESPACE_CHECK(name)                                              \
  do {                                                                          \
    int zos_rc_ = ::ZK7NS::zos_act::TablespaceNameCheck(*this, (name));         \
    if (zos_rc_ != 0) return zos_rc_;                                           \
  } while (0)

// The function-call shape of TABLE ( ... ) as a table reference: the TABLE
// keyword becomes a name, its parenthesized parameter the call's only one.
#define ZOS_TABLE_CALL(target, table, open, param, close, correlation)                   \
  do {                                                                                   \
    RENAME((table), RPT_Identifier_);                                                    \
    WRAP((param), ::ZK7NS::RPN_ParamList);                                               \
    BUILD((target), ::ZK7NS::RPN_QName, (table), (open), (param), (close));              \
    ZOS_WRAP_E((target), ::ZK7NS::zos_act::FUNCTION_CALL);                               \
    BUILD((target), ::ZK7NS::RPN_TableRef, (target), (correlation));                     \
  } while (0)

// A checked name test: when cond fails, "Expecting: " and `names` at `at`
// (or the thread drops out while others live; no text built then).
#define ZOS_CHECK(cond, at, names)                                                                  \
  do {                                                                                              \
    if (!(cond)) {                                                                                  \
      int zos_rc_ = ::ZK7NS::ora_act::Message(                                                      \
          *this, (at), SEV_ERROR, ::ZK7NS::ora_act::Exploring(*this) ? ::ZK7NS::GLRString() : EXPECTING_TEXT(names)); \
      if (zos_rc_ != 0) return zos_rc_;                                                             \
    }                                                                                               \
  } while (0)
// The name of name ( ALL / DISTINCT expression ): no XML function's, an
// aggregate's.
#define ZOS_AGGREGATE_CHECK(name)                                                                   \
  do {                                                                                              \
    ZOS_REFUSE(::ZK7NS::zos_act::XmlFunctionName(name), (name), kXmlFunctionGuard);                 \
    ZOS_CHECK(::ZK7NS::zos_act::AggregateName(name) || UPPER_IN((name), "COUNT COUNT_BIG"), (name), kAggregateNames); \
  } while (0)
// The name before () OVER (...): without ORDER BY in the window only the
// ROW_NUMBER family, with it the RANK family too.
#define ZOS_OLAP_CHECK(name, order)                                                                 \
  do {                                                                                              \
    if (IS_EMPTY(order))                                                                            \
      ZOS_CHECK(UPPER_IN((name), "ROW_NUMBER ROWNUMBER"), (name), "ROW_NUMBER, ROWNUMBER");         \
    else                                                                                            \
      ZOS_CHECK(UPPER_IN((name), "ROW_NUMBER ROWNUMBER RANK DENSE_RANK DENSERANK"), (name),         \
                "RANK, DENSE_RANK, DENSERANK");                                                     \
  } while (0)
// A checked message of its own text when cond holds.
#define ZOS_REFUSE(cond, at, text)                                                                  \
  do {                                                                                              \
    if (cond) {                                                                                     \
      int zos_rc_ = ::ZK7NS::ora_act::Message(*this, (at), SEV_ERROR, GLRString(text));             \
      if (zos_rc_ != 0) return zos_rc_;                                                             \
    }                                                                                               \
  } while (0)

// DATE 'd', TIME 't', TIMESTAMP 'ts' (any other word: the error category).
#define kXmlFunctionGuard ::ZK7NS::zos_act::kXmlFunctionGuardText
#define kXmlOptionText \
  "The OPTION clause can only be specified if at least one xmlattributes-function or element-content-expression is specified"
#define kAggregateNames "AVG, COVARIANCE, COVARIANCE_SAMP, STDDEV, STDDEV_SAMP, MAX, MIN, SUM, VAR, VARIANCE, VARIANCE_SAMP"

// The version note of an XML function, on its call node.
#define ZOS_XML_NOTE(v, text) SUPPORTED((v), "9.1.0", (text))

#define ZOS_TYPED_STRING(target, word, literal)                                                     \
  do {                                                                                              \
    if (UPPER_IS((word), "DATE")) {                                                                 \
      RENAME((word), ::ZK7NS::RPT_DATE); BUILD((word), ::ZK7NS::RPN_DateLiteral, (word), (literal)); \
      ZOS_E((target), ::ZK7NS::zos_act::DATE_LITERAL, (word)); SUPPORTED((target), "10.0.0", "DATE type modifier"); \
    } else if (UPPER_IS((word), "TIMESTAMP")) {                                                     \
      RENAME((word), ::ZK7NS::RPT_TIMESTAMP); BUILD((word), ::ZK7NS::RPN_TimestampLiteral, (word), (literal)); \
      ZOS_E((target), ::ZK7NS::zos_act::TIMESTAMP_LITERAL, (word));                                 \
      SUPPORTED((target), "10.0.0", "TIMESTAMP type modifier");                                     \
    } else if (UPPER_IS((word), "TIME")) {                                                          \
      RENAME((word), ::ZK7NS::RPT_TIME); BUILD((word), ::ZK7NS::RPN_TimeLiteral, (word), (literal)); \
      ZOS_E((target), ::ZK7NS::zos_act::TIME_LITERAL, (word)); SUPPORTED((target), "10.0.0", "TIME type modifier"); \
    } else {                                                                                        \
      ZOS_E((target), ::ZK7NS::zos_act::ERROR_CAT, (word), (literal));                              \
    }                                                                                               \
  } while (0)

#endif
