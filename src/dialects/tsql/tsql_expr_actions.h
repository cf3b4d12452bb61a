// Building blocks of the T-SQL rules for literals, names, data types,
// conditions, expressions and function calls: the expression category codes
// and the checks these rules make (name checks of the special call forms and
// type spellings, the CAST-only argument form, a sign before a string).
// The checks answer 0 to go on, or -93 to drop a reading while other
// readings are alive (the grammar returns that code at once).
#ifndef ZK7_DIALECTS_TSQL_TSQL_EXPR_ACTIONS_H
#define ZK7_DIALECTS_TSQL_TSQL_EXPR_ACTIONS_H

#include "parser/anyparser.h"
#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace tsql_expr {

// Expression category name codes and flag bits (categories of kind 4).
enum : unsigned int {
  WITHIN_PARENS = 35, EQUAL = 40, NOT_EQUAL = 43, LESS_THAN = 44, LESS_THAN_OR_EQUAL = 45, GREATER_THAN = 46,
  GREATER_THAN_OR_EQUAL = 47, BETWEEN_ = 100, EXISTS_ = 101, IN_LIST = 102, LIKE_ = 103, IS_NULL = 110,
  LOGICAL_OR = 151, LOGICAL_AND = 153, LOGICAL_NOT = 154, BIT_OR = 155, BIT_AND = 156, BIT_XOR = 157,
  BIT_INVERT = 158, MUL = 161, DIV = 162, PLUS = 164, MINUS = 165, MODULUS = 168, UNARY_MINUS = 171,
  UNARY_PLUS = 172, COLLATION = 178, INTERVAL_ = 182, LEFT_OUTER_JOIN = 186, RIGHT_OUTER_JOIN = 187,
  FUNCTION_CALL = 201, QNAME = 203, STRING_LITERAL = 209, HEX_LITERAL = 210, BOOLEAN_LITERAL = 211,
  NUM_LITERAL = 212, MONEY_LITERAL = 213, TIME_LITERAL = 215, DEFAULT_ = 218, LOCAL_VAR = 220, GLOBAL_VAR = 221,
  BIND_VAR = 222, LIST = 225, CASE_ = 231, DATE_LITERAL = 238, TIMESTAMP_LITERAL = 239, GUID_LITERAL = 240,
  METHOD = 243,
  NONBOOLEAN = 0x1000000u, CONDITION = 0x2000000u, CAN_BE_EQUAL = 0x4000000u, ALL_BIT = 0x10000000u,
  ANY_BIT = 0x20000000u, SOME_BIT = 0x40000000u, NOT_FLAG = 0x80000000u
};
// Data type category of the TABLE type (kind 3).
constexpr unsigned int TABLE_TYPE = 45;

// The name's text is one of the blank-separated lower-case `words`, compared
// without regard to case; otherwise "Expecting: " followed by `expected` at
// the name. `rebuilt`: compare the text rebuilt from the name's tokens, else
// the value's own text.
int NameCheck(AnyParser& p, const AnyParserValue& name, bool rebuilt, const char* words, const char* expected);
// A schema qualifier of the sys-only type spellings is "sys", case kept.
int SysQualifierCheck(AnyParser& p, const AnyParserValue& name);
// A name standing for the XML type is [xml] or "xml", in any case.
int XmlKeywordCheck(AnyParser& p, const AnyParserValue& name);
// The `expression AS type` argument belongs to CAST only: `before` is the
// value in front of the '(' that opens the list (null when the stack holds
// none), `arg` the argument the message is located at.
int CastArgumentCheck(AnyParser& p, const AnyParserValue& arg, const AnyParserValue* before);
// A minus or ~ before a string literal in a signed literal.
int StringSignCheck(AnyParser& p, const AnyParserValue& op, const AnyParserValue& literal);
// "Not expecting ALL or DISTINCT as function name" at `at`.
int MisplacedQuantifier(AnyParser& p, const AnyParserValue& at);
// '(' args ')' of a method call on a typed variable, put into `open`: an
// RPN_ParamListEmpty over the parentheses when args is empty, else a
// transparent list of the three.
void ArgumentGroup(Chunk* chunk, AnyParserValue& open, AnyParserValue& args, AnyParserValue& close);

}  // namespace tsql_expr
}  // namespace ZK7NS

#define TSQL_CHECK(call)                \
  do {                                  \
    int tsql_rc_ = (call);              \
    if (tsql_rc_ != 0) return tsql_rc_; \
  } while (0)
// Name checks of the grammar (before the guard).
#define TSQL_NAME_CHECK(name, words, expected) \
  TSQL_CHECK(::ZK7NS::tsql_expr::NameCheck(*this, (name), true, (words), (expected)))
#define TSQL_OWN_NAME_CHECK(name, words, expected) \
  TSQL_CHECK(::ZK7NS::tsql_expr::NameCheck(*this, (name), false, (words), (expected)))
#define TSQL_SYS_CHECK(name) TSQL_CHECK(::ZK7NS::tsql_expr::SysQualifierCheck(*this, (name)))
#define TSQL_XML_CHECK(name) TSQL_CHECK(::ZK7NS::tsql_expr::XmlKeywordCheck(*this, (name)))
// The CAST check of a one-symbol argument list: the value two entries below
// the list on the stack, when the stack is that deep.
#define TSQL_CAST_CHECK(arg, before) \
  TSQL_CHECK(::ZK7NS::tsql_expr::CastArgumentCheck(*this, (arg), ps->Depth() >= 2 ? &(before) : nullptr))
#define TSQL_STRING_SIGN_CHECK(op, literal) TSQL_CHECK(::ZK7NS::tsql_expr::StringSignCheck(*this, (op), (literal)))
#define TSQL_MISPLACED_QUANTIFIER(at) TSQL_CHECK(::ZK7NS::tsql_expr::MisplacedQuantifier(*this, (at)))
#define TSQL_ARG_GROUP(open, args, close) \
  ::ZK7NS::tsql_expr::ArgumentGroup(this->GetCurrentChunk(), (open), (args), (close))
// Expression categories by their codes in tsql_expr.
#define TSQL_CAT(v, code) EXPR_CAT((v), ::ZK7NS::tsql_expr::code)
#define TSQL_CAT2(v, code, bits) EXPR_CAT((v), ::ZK7NS::tsql_expr::code | ::ZK7NS::tsql_expr::bits)
// Node K over the values into target, then its expression category.
#define TSQL_NODE_CAT(target, kind, code, ...) \
  do {                                         \
    BUILD((target), (kind), __VA_ARGS__);      \
    TSQL_CAT((target), code);                  \
  } while (0)
// Two keywords of a type name as one RPN_Identifier into the first, the
// keywords read as names.
#define TSQL_JOIN(target, ...)                   \
  do {                                           \
    BUILD((target), RPN_Identifier, __VA_ARGS__); \
    RENAME_KEYWORDS(target);                     \
  } while (0)
// A ( MAX ) length: RPN_Size over MAX with its version mark, then the
// RPN_DataType of name, '(', size, ')' into target.
#define TSQL_MAX_TYPE_AS(target, name, open, max, close, text) \
  do {                                                         \
    WRAP((max), RPN_Size);                                     \
    SUPPORTED((max), "9.0.0", (text));                         \
    BUILD((target), RPN_DataType, (name), (open), (max), (close)); \
  } while (0)
#define TSQL_MAX_TYPE(target, name, open, max, close) \
  TSQL_MAX_TYPE_AS(target, name, open, max, close, "'MAX' as data length")
// A keyword standing for a type's name: a keyword identifier in an RPN_QName.
#define TSQL_TYPE_WORD(target, word)        \
  do {                                      \
    RENAME((word), RPT_KeywordIdentifier);  \
    BUILD((target), RPN_QName, (word));     \
  } while (0)

#endif
