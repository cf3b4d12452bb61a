// Building blocks of the PostgreSQL grammar actions: the tree-building macros
// shared with the Oracle grammars, and the checks of the PostgreSQL rules
// (identifier recovery, name checks of special call forms, string checks).
#ifndef ZK7_DIALECTS_PGSQL_PG_ACTIONS_H
#define ZK7_DIALECTS_PGSQL_PG_ACTIONS_H

#include "parser/grammar_actions.h"
#include "dialects/pgsql/pg_parser.h"

namespace ZK7NS {
namespace pg_act {

// Expression category codes and flag bits.
enum : unsigned int {
  WITHIN_PARENS = 35, VALUES_CLAUSE = 36, EQUAL = 40, NOT_EQUAL = 43, LESS_THAN = 44, LESS_THAN_OR_EQUAL = 45,
  GREATER_THAN = 46, GREATER_THAN_OR_EQUAL = 47, BETWEEN_ = 100, EXISTS_ = 101, IN_CAT = 102, LIKE_ = 103,
  LIKEC = 104, LIKEI = 105, REGEXP_LIKE = 108, IS_NULL = 110, IS_DOCUMENT = 111, IS_TRUE = 113, IS_FALSE = 114,
  IS_OF_TYPE = 116, IS_DISTINCT_FROM = 126, LOGICAL_OR = 151, LOGICAL_AND = 153, LOGICAL_NOT = 154, BIT_OR = 155,
  BIT_AND = 156, BIT_XOR = 157, BIT_INVERT = 158, BIT_LEFTSHIFT = 159, BIT_RIGHTSHIFT = 160, MUL = 161, DIV = 162,
  PLUS = 164, MINUS = 165, ABS_ = 166, STRING_CONCAT = 167, MODULUS = 168, UNARY_MINUS = 171, UNARY_PLUS = 172,
  CAST_ = 174, PG_UNARY_OPERATOR = 175, PG_COMPARISION_OPERATOR = 176, EXPON = 180, INTERVAL_ = 182,
  OPERATOR_ = 184, FUNCTION_CALL = 201, QNAME = 203, STRING_LITERAL = 209, HEX_LITERAL = 210,
  BOOLEAN_LITERAL = 211, NUM_LITERAL = 212, BITFIELD_LITERAL = 214, TIME_LITERAL = 215, DEFAULT_ = 218,
  LIST = 225, ROWLIST = 226, EMPTY_LIST = 228, CASE_ = 231, QUERY = 232, DATE_LITERAL = 238, Q_UNION = 244,
  Q_INTERSECT = 245, Q_EXCEPT = 247, FACTORIAL = 252, SQUARE_ROOT = 253, CUBE_ROOT = 254, OVERLAPS_ = 255,
  BOUNDS = 259, ARRAY_ = 260, DT_ARRAY = 51, AL_PARALLEL = 35,
  DEFAULT_VALUES_BIT = 0x200000, NONBOOLEAN = 0x1000000, CONDITION = 0x2000000, CAN_BE_EQUAL = 0x4000000,
  ALL_BIT = 0x10000000, ANY_BIT = 0x20000000, SOME_BIT = 0x40000000, NOT_FLAG = 0x80000000u
};

// The name code of the value's expression category (0 for none).
unsigned int CatCode(Chunk* chunk, const AnyParserValue& value);
// Removes the category of the value's node.
void DropCat(AnyParserValue& value);
// The first child of the value's node is an RPN_Expr whose category is
// values_clause.
bool FirstChildIsValues(Chunk* chunk, const AnyParserValue& value);
// Turns the value's node into a temporary group.
void MakeGroup(AnyParserValue& value);

// Identifier recovery for a token standing where a name belongs: 0 to go
// on, -93 or -94 to end the thread or the parse.
int IdentifierRecovery(PgSqlParser& p, AnyParserValue& token);
// A name check: when the value's text is none of the blank-separated words,
// the "Expecting: " message with the expected text (0), or -93 while other
// readings are alive.
int NameCheck(PgSqlParser& p, const AnyParserValue& name, const char* words, const char* expected);
// The message of a rejecting check: reported when the engine may report,
// else -93 with other threads alive; 0 to go on.
int Reject(PgSqlParser& p, const AnyParserValue& at, const GLRString& text);
// White space or a comment stands between the value's token and the text
// before it (false for a token without text in the input, such as a token
// the completion makes up).
bool ApartFromPrevious(const ScanView& input, const AnyParserValue& value);
// The engine may report messages: the thread builds (it explores neither a
// conflict nor the completion's look-ahead, both of which are replayed).
bool MayReport(const PgSqlParser& p);

}  // namespace pg_act
}  // namespace ZK7NS

#define PG_CAT(v, code) EXPR_CAT((v), (code))
#define CAT_CODE(v) ::ZK7NS::pg_act::CatCode(this->GetCurrentChunk(), (v))
#define DROP_CAT(v) ::ZK7NS::pg_act::DropCat(v)
#define MAKE_GROUP(v) ::ZK7NS::pg_act::MakeGroup(v)
// A grant target of one object kind: the kind's words and the objects in
// their groups, and the check of the privileges that kind accepts.
#define GRANT_KIND(target, kind, objects, event)               \
  do {                                                         \
    WRAP((kind), RPN_GrantObjectType);                         \
    WRAP((objects), RPN_GrantObjectNameList);                  \
    BUILD((target), RPN_GrantOnObjects, (kind), (objects));    \
    CHECK_EVENT((target), (event));                            \
  } while (0)
#define PG_REJECT(at, text)                                                   \
  do {                                                                        \
    int pg_rc_ = ::ZK7NS::pg_act::Reject(*this, (at), ::ZK7NS::GLRString(text)); \
    if (pg_rc_ != 0) return pg_rc_;                                           \
  } while (0)
#define NAME_CHECK(name, words, expected)                                       \
  do {                                                                          \
    int pg_rc_ = ::ZK7NS::pg_act::NameCheck(*this, (name), (words), (expected)); \
    if (pg_rc_ != 0) return pg_rc_;                                             \
  } while (0)
#define ID_RECOVERY(v)                                                  \
  do {                                                                  \
    int pg_rc_ = ::ZK7NS::pg_act::IdentifierRecovery(*this, (v));       \
    if (pg_rc_ != 0) return pg_rc_;                                     \
  } while (0)
// A type keyword as a name: the token becomes an identifier inside RPN_QName.
#define TYPE_NAME(v)            \
  do {                          \
    RENAME((v), RPT_Identifier_); \
    WRAP((v), RPN_QName);       \
  } while (0)
// The query's node is a bare VALUES list (its first child a values clause).
#define VALUES_QUERY(v) ::ZK7NS::pg_act::FirstChildIsValues(this->GetCurrentChunk(), (v))
// The '*' argument: RPN_ParamList(RPN_Param(RPN_Expr(RPN_QName('*')))).
#define STAR_ARGUMENT(v)                                 \
  do {                                                   \
    RENAME((v), RPT_Identifier_);                        \
    WRAP((v), RPN_QName);                                \
    WRAP((v), RPN_Expr);                                 \
    PG_CAT((v), ::ZK7NS::pg_act::QNAME);                 \
    WRAP((v), RPN_Param);                                \
    WRAP((v), RPN_ParamList);                            \
  } while (0)
// name.*: RPN_Expr(RPN_QName(name, '.', '*')) + qname, into target.
#define STAR_NAME(target, name, dot, star)               \
  do {                                                   \
    RENAME((star), RPT_Identifier_);                     \
    BUILD((target), RPN_QName, (name), (dot), (star));   \
    WRAP((target), RPN_Expr);                            \
    PG_CAT((target), ::ZK7NS::pg_act::QNAME);            \
  } while (0)
// What VACUUM with a column list but without ANALYZE lacks.
#define VACUUM_COLUMNS_TEXT "The ANALYZE option for (column [, ...] )"
// Query shapes.
#define QUERY_WRAP(v)                                                          \
  do {                                                                         \
    unsigned int qc_ = CAT_CODE(v);                                            \
    if (qc_ != ::ZK7NS::pg_act::QUERY && qc_ != ::ZK7NS::pg_act::WITHIN_PARENS) { \
      WRAP((v), RPN_Expr);                                                     \
      PG_CAT((v), ::ZK7NS::pg_act::QUERY);                                     \
    }                                                                          \
  } while (0)
#define QUERY_TAIL(v, tail)                                 \
  do {                                                      \
    if (!IS_EMPTY(tail)) {                                  \
      if (CAT_CODE(v) == ::ZK7NS::pg_act::QUERY) {          \
        APPEND((v), (tail));                                \
      } else {                                              \
        BUILD((v), RPN_Expr, (v), (tail));                  \
        PG_CAT((v), ::ZK7NS::pg_act::QUERY);                \
      }                                                     \
    }                                                       \
  } while (0)

// An expression followed by a query tail, as PL/pgSQL reads it: the
// expression becomes the select clause of a query over the tail.
#define PL_QUERY_FORM(v, tail)                  \
  do {                                          \
    WRAP((v), RPN_SelectItem);                  \
    WRAP((v), RPN_SelectList);                  \
    WRAP((v), RPN_SelectListClause);            \
    WRAP((v), RPN_SelectClause);                \
    BUILD((v), RPN_Expr, (v), (tail));          \
    PG_CAT((v), ::ZK7NS::pg_act::QUERY);        \
  } while (0)

#endif
