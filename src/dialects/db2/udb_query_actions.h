// Building blocks of the DB2 LUW grammar rules for queries, table
// references, data-change statements, search conditions and operators: the
// expression category codes those rules attach and the few decisions that
// are more than one macro of parser/grammar_actions.h.
#ifndef ZK7_DIALECTS_DB2_UDB_QUERY_ACTIONS_H
#define ZK7_DIALECTS_DB2_UDB_QUERY_ACTIONS_H

#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace udb_query {

// Expression category codes (low 12 bits) and flag bits.
enum : unsigned int {
  WITHIN_PARENS = 35, VALUES_CLAUSE = 36, EQUAL = 40, NOT_EQUAL = 43, LESS_THAN = 44, LESS_THAN_OR_EQUAL = 45,
  GREATER_THAN = 46, GREATER_THAN_OR_EQUAL = 47, BETWEEN_ = 100, EXISTS_ = 101, IN_CAT = 102, LIKE_ = 103,
  IS_NULL = 110, IS_OF_TYPE = 116, LOGICAL_OR = 151, LOGICAL_AND = 153, LOGICAL_NOT = 154, MUL = 161, DIV = 162,
  PLUS = 164, MINUS = 165, STRING_CONCAT = 167, CONNECT_BY_ROOT_ = 170, UNARY_MINUS = 171, UNARY_PLUS = 172,
  PRIOR_ = 179, INTERVAL_ = 182, OUTER_JOIN = 185, FUNCTION_CALL = 201, QNAME = 203, COLUMN_OR_REGISTER = 206,
  REGISTER_ = 208, STRING_LITERAL = 209, HEX_LITERAL = 210, NUM_LITERAL = 212, BIND_VAR = 222, LIST = 225,
  ROWLIST = 226, EMPTY_LIST = 228, QUERY = 232, Q_UNION = 244, Q_INTERSECT = 245, Q_EXCEPT = 247,
  IS_XML_VALIDATED = 256,
  // "sql_attr_dotdotpars_function_or_table" with "explicit_cursor_attr_bit".
  CURSOR_ATTRIBUTE = 0x8000C8,
  NONBOOLEAN = 0x1000000, CONDITION = 0x2000000, CAN_BE_EQUAL = 0x4000000, ALL_BIT = 0x10000000,
  ANY_BIT = 0x20000000, SOME_BIT = 0x40000000, NOT_FLAG = 0x80000000u
};

// The text of a string literal (quotes included) holds exactly one
// character between its quotes: a doubled quote counts as one, and a
// multi-byte UTF-8 character counts as one.
bool OneCharacterString(const AnyParserValue& value);
// The value's text, lower-cased, equals `lower`.
bool LowerIs(const AnyParserValue& value, const char* lower);
// The value's node is a query whose first child is the RPN_Expr of a VALUES
// clause: it becomes a temporary list without category, so that the VALUES
// expression joins the node that adopts it. Other sources stay as they are.
void DissolveValuesSource(AnyParserValue& source);
// Alternate information of an INSERT: a plain SELECT source gives no text,
// any other source's text is grouped as the column values.
void InsertAlternateText(AnyParserValue& result, const AnyParserValue& source);
// Information note that a keyword stands as a name (the value keeps its kind).
void KeywordNote(AnyParser& p, const AnyParserValue& value);

}  // namespace udb_query
}  // namespace ZK7NS

#define UDB_WITHIN_PARENS ::ZK7NS::udb_query::WITHIN_PARENS
#define UDB_VALUES_CLAUSE ::ZK7NS::udb_query::VALUES_CLAUSE
#define UDB_EQUAL ::ZK7NS::udb_query::EQUAL
#define UDB_NOT_EQUAL ::ZK7NS::udb_query::NOT_EQUAL
#define UDB_LESS_THAN ::ZK7NS::udb_query::LESS_THAN
#define UDB_LESS_THAN_OR_EQUAL ::ZK7NS::udb_query::LESS_THAN_OR_EQUAL
#define UDB_GREATER_THAN ::ZK7NS::udb_query::GREATER_THAN
#define UDB_GREATER_THAN_OR_EQUAL ::ZK7NS::udb_query::GREATER_THAN_OR_EQUAL
#define UDB_BETWEEN ::ZK7NS::udb_query::BETWEEN_
#define UDB_EXISTS ::ZK7NS::udb_query::EXISTS_
#define UDB_IN ::ZK7NS::udb_query::IN_CAT
#define UDB_LIKE ::ZK7NS::udb_query::LIKE_
#define UDB_IS_NULL ::ZK7NS::udb_query::IS_NULL
#define UDB_IS_OF_TYPE ::ZK7NS::udb_query::IS_OF_TYPE
#define UDB_LOGICAL_OR ::ZK7NS::udb_query::LOGICAL_OR
#define UDB_LOGICAL_AND ::ZK7NS::udb_query::LOGICAL_AND
#define UDB_LOGICAL_NOT ::ZK7NS::udb_query::LOGICAL_NOT
#define UDB_MUL ::ZK7NS::udb_query::MUL
#define UDB_DIV ::ZK7NS::udb_query::DIV
#define UDB_PLUS ::ZK7NS::udb_query::PLUS
#define UDB_MINUS ::ZK7NS::udb_query::MINUS
#define UDB_STRING_CONCAT ::ZK7NS::udb_query::STRING_CONCAT
#define UDB_CONNECT_BY_ROOT ::ZK7NS::udb_query::CONNECT_BY_ROOT_
#define UDB_UNARY_MINUS ::ZK7NS::udb_query::UNARY_MINUS
#define UDB_UNARY_PLUS ::ZK7NS::udb_query::UNARY_PLUS
#define UDB_PRIOR ::ZK7NS::udb_query::PRIOR_
#define UDB_INTERVAL ::ZK7NS::udb_query::INTERVAL_
#define UDB_OUTER_JOIN ::ZK7NS::udb_query::OUTER_JOIN
#define UDB_FUNCTION_CALL ::ZK7NS::udb_query::FUNCTION_CALL
#define UDB_QNAME ::ZK7NS::udb_query::QNAME
#define UDB_COLUMN_OR_REGISTER ::ZK7NS::udb_query::COLUMN_OR_REGISTER
#define UDB_REGISTER ::ZK7NS::udb_query::REGISTER_
#define UDB_STRING_LITERAL ::ZK7NS::udb_query::STRING_LITERAL
#define UDB_HEX_LITERAL ::ZK7NS::udb_query::HEX_LITERAL
#define UDB_NUM_LITERAL ::ZK7NS::udb_query::NUM_LITERAL
#define UDB_BIND_VAR ::ZK7NS::udb_query::BIND_VAR
#define UDB_LIST ::ZK7NS::udb_query::LIST
#define UDB_ROWLIST ::ZK7NS::udb_query::ROWLIST
#define UDB_EMPTY_LIST ::ZK7NS::udb_query::EMPTY_LIST
#define UDB_QUERY ::ZK7NS::udb_query::QUERY
#define UDB_Q_UNION ::ZK7NS::udb_query::Q_UNION
#define UDB_Q_INTERSECT ::ZK7NS::udb_query::Q_INTERSECT
#define UDB_Q_EXCEPT ::ZK7NS::udb_query::Q_EXCEPT
#define UDB_IS_XML_VALIDATED ::ZK7NS::udb_query::IS_XML_VALIDATED
#define UDB_CURSOR_ATTRIBUTE ::ZK7NS::udb_query::CURSOR_ATTRIBUTE
#define UDB_NONBOOLEAN ::ZK7NS::udb_query::NONBOOLEAN
#define UDB_CONDITION ::ZK7NS::udb_query::CONDITION
#define UDB_CAN_BE_EQUAL ::ZK7NS::udb_query::CAN_BE_EQUAL
#define UDB_ALL_BIT ::ZK7NS::udb_query::ALL_BIT
#define UDB_ANY_BIT ::ZK7NS::udb_query::ANY_BIT
#define UDB_SOME_BIT ::ZK7NS::udb_query::SOME_BIT

#define UDB_ONE_CHARACTER_STRING(v) ::ZK7NS::udb_query::OneCharacterString(v)
#define UDB_LOWER_IS(v, lower) ::ZK7NS::udb_query::LowerIs((v), (lower))
#define UDB_INSERT_SOURCE(v) ::ZK7NS::udb_query::DissolveValuesSource(v)
#define UDB_INSERT_ALT(result, source) \
  do {                                 \
    if (yyalt) ::ZK7NS::udb_query::InsertAlternateText((result), (source)); \
  } while (0)
// The columns of a parenthesised list in one RPN_ColumnList (once).
#define UDB_COLUMN_LIST(v)                                  \
  do {                                                      \
    if (ID(v) != ::ZK7NS::RPN_ColumnList) WRAP((v), RPN_ColumnList); \
  } while (0)
#define UDB_KEYWORD_NOTE(v) ::ZK7NS::udb_query::KeywordNote(*this, (v))
// The DB2 PL/SQL language-extension check on a value.
#define UDB_PLSQL_CHECK(v) (v).IsDB2PlSql()
// NOT of a predicate: its leaf carries the negation flag into the node.
#define UDB_NOT_FLAG(v)                            \
  do {                                             \
    if (!IS_EMPTY(v)) EXPR_CAT((v), ::ZK7NS::udb_query::NOT_FLAG); \
  } while (0)
#define UDB_NOT_FLAG_ON(target, v)                 \
  do {                                             \
    if (!IS_EMPTY(v)) EXPR_CAT((target), ::ZK7NS::udb_query::NOT_FLAG); \
  } while (0)
// The VALUES clause node v becomes the values_clause RPN_Expr under a
// query RPN_Expr in target.
#define UDB_VALUES_QUERY(target, v)  \
  do {                               \
    WRAP((v), RPN_Expr);             \
    EXPR_CAT((v), UDB_VALUES_CLAUSE); \
    BUILD((target), RPN_Expr, (v));  \
    EXPR_CAT((target), UDB_QUERY);   \
  } while (0)
// Trailing clauses join a query node; any other body gets one.
#define UDB_QUERY_WITH_TRAILER(q, trailer)                                   \
  do {                                                                       \
    if (!IS_EMPTY(trailer)) {                                                \
      if (EXPR_CODE(q) == UDB_QUERY) APPEND((q), (trailer));                 \
      else { BUILD((q), RPN_Expr, (q), (trailer)); EXPR_CAT((q), UDB_QUERY); } \
    }                                                                        \
  } while (0)
// WITH in front and the trailing clauses behind a query.
#define UDB_QUERY_WITH_CTE(q, with, trailer)                                          \
  do {                                                                                \
    if (EXPR_CODE(q) == UDB_QUERY) { ADD_BEFORE((q), (with)); APPEND((q), (trailer)); } \
    else { BUILD((q), RPN_Expr, (with), (q), (trailer)); EXPR_CAT((q), UDB_QUERY); }  \
  } while (0)

#endif
