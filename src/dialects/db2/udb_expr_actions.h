// Building blocks of the DB2 LUW name, type, expression and function-call
// rules: the identifier error recovery, the function-name checks, the
// type-name shapes and the category codes those rules add to the ones of
// udb_query_actions.h.
#ifndef ZK7_DIALECTS_DB2_UDB_EXPR_ACTIONS_H
#define ZK7_DIALECTS_DB2_UDB_EXPR_ACTIONS_H

#include "dialects/db2/udb_parser.h"
#include "dialects/db2/udb_query_actions.h"
#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace udb_expr {

// Expression category codes of the primaries and calls.
enum : unsigned int {
  BOOLEAN_LITERAL = 211, ROWCHANGE = 227, CASE_ = 231, SEQUENCE_REF = 234, ARRAY_CONSTRUCTOR = 250
};

// Characters of a token's text that an "Invalid identifier" message quotes.
constexpr unsigned long kMaxQuotedText = 1000;

// Identifier recovery: `offending` is the token that stood where a name
// belongs. 0 to go on (the token becomes an identifier), -93 to drop the
// thread, -94 to stop the parse (the code-completion stop word). Runs on
// every thread, building or not.
int IdentifierRecovery(UdbParser& p, AnyParserValue& result, AnyParserValue& offending, bool trial);
// The generic call's name must not be one of the functions with a syntax of
// their own.
int GenericNameCheck(UdbParser& p, const AnyParserValue& name);
// The name of a plain call before OVER (`call` a generic call's group):
// one of the aggregate, COUNT and FIRST_VALUE names, or LAG and LEAD with
// ORDER BY and no window (these and the FIRST_VALUE names get their notes);
// otherwise the "Expecting: " message at the name. Runs on the winning path.
void OverNameCheck(UdbParser& p, AnyParserValue& call, bool order_by, bool window);
// VARCHAR2: an undocumented type, noted on the type group, or on its word
// when SYSIBM qualifies it. Other types get nothing.
void Varchar2Note(Chunk* chunk, AnyParserValue& group, bool qualified);
// SYSIBM "." in front of a type group: both become the first children of
// the group's RPN_QName (SYSIBM of kind RPT_KeywordIdentifier).
void QualifyType(Chunk* chunk, AnyParserValue& group, AnyParserValue& sysibm, AnyParserValue& dot);

}  // namespace udb_expr
}  // namespace ZK7NS

#define UDB_BOOLEAN_LITERAL ::ZK7NS::udb_expr::BOOLEAN_LITERAL
#define UDB_ROWCHANGE ::ZK7NS::udb_expr::ROWCHANGE
#define UDB_CASE ::ZK7NS::udb_expr::CASE_
#define UDB_SEQUENCE_REF_CAT ::ZK7NS::udb_expr::SEQUENCE_REF
#define UDB_ARRAY_CONSTRUCTOR ::ZK7NS::udb_expr::ARRAY_CONSTRUCTOR

// The value becomes RPN_Expr over it with a category.
#define UDB_EXPR(v, code)  \
  do {                     \
    WRAP((v), RPN_Expr);   \
    EXPR_CAT((v), (code)); \
  } while (0)
#define UDB_ID_RECOVERY(result, offending)                                                        \
  do {                                                                                            \
    int udb_rc_ = ::ZK7NS::udb_expr::IdentifierRecovery(*this, (result), (offending), yytrial); \
    if (udb_rc_ != 0) return udb_rc_;                                                            \
  } while (0)
// Function-name check: nothing when the name is one of the blank-separated
// `words` (a literal; ASCII letters in either case); otherwise
// the message `text` at the name (or -93 while other readings are alive and
// messages are off), the text built only when the message is issued.
#define UDB_NAME_CHECK(name, words, text)                                                         \
  do {                                                                                            \
    if (!UPPER_IN((name), words)) {                                                              \
      int udb_rc_ = ::ZK7NS::ora_act::Message(                                                   \
          *this, (name), SEV_ERROR,                                                               \
          ::ZK7NS::ora_act::Exploring(*this) ? ::ZK7NS::GLRString() : ::ZK7NS::GLRString(text));  \
      if (udb_rc_ != 0) return udb_rc_;                                                          \
    }                                                                                             \
  } while (0)
#define UDB_NAME_CHECK_NOT(name)                                             \
  do {                                                                       \
    int udb_rc_ = ::ZK7NS::udb_expr::GenericNameCheck(*this, (name));      \
    if (udb_rc_ != 0) return udb_rc_;                                       \
  } while (0)
#define UDB_OVER_NAME_CHECK(call, order_by, window) \
  ::ZK7NS::udb_expr::OverNameCheck(*this, (call), (order_by), (window))
// ARRAY[...]: the word before "[" must spell ARRAY; it takes the kind
// RPT_ARRAY on the winning path.
#define UDB_ARRAY_CHECK(word)                                                     \
  do {                                                                            \
    if (!HAS_VALUE_CI((word), "ARRAY")) MESSAGE((word), SEV_ERROR, EXPECTING_TEXT("ARRAY")); \
    if (!yytrial && HAS_VALUE_CI((word), "ARRAY")) RENAME((word), ::ZK7NS::RPT_ARRAY); \
  } while (0)
// A one-word type name: RPN_QName over the word of kind RPT_KeywordIdentifier.
#define UDB_TYPE_WORD(v)                      \
  do {                                        \
    RENAME((v), ::ZK7NS::RPT_KeywordIdentifier); \
    WRAP((v), RPN_QName);                     \
  } while (0)
// A type name of several words: RPN_QName over RPN_Identifier over them.
#define UDB_TYPE_WORDS(target, ...)                \
  do {                                             \
    BUILD((target), RPN_Identifier, __VA_ARGS__);  \
    RENAME_KEYWORDS(target);                       \
    WRAP((target), RPN_QName);                     \
  } while (0)
#define UDB_SYSIBM_TYPE(target, sysibm, dot, word)  \
  do {                                              \
    RENAME((sysibm), ::ZK7NS::RPT_KeywordIdentifier); \
    RENAME((word), ::ZK7NS::RPT_KeywordIdentifier);   \
    BUILD((target), RPN_QName, (sysibm), (dot), (word)); \
  } while (0)
#define UDB_VARCHAR2_NOTE(group, qualified) \
  ::ZK7NS::udb_expr::Varchar2Note(this->GetCurrentChunk(), (group), (qualified))
#define UDB_QUALIFY_TYPE(group, sysibm, dot) \
  ::ZK7NS::udb_expr::QualifyType(this->GetCurrentChunk(), (group), (sysibm), (dot))
// NUMBER: the Oracle type is mapped.
#define UDB_NUMBER_NOTE(v)                                                                                  \
  do {                                                                                                      \
    if (UPPER_IS((v), "NUMBER"))                                                                            \
      MESSAGE((v), SEV_INFO, "This Oracle datatype is not IBM native and will be mapped, see IBM documentation."); \
  } while (0)
// A keyword standing as a type name: note, identifier kind, RPN_QName.
#define UDB_KEYWORD_TYPE(v)                  \
  do {                                       \
    UDB_KEYWORD_NOTE(v);                     \
    RENAME((v), ::ZK7NS::RPT_Identifier_);   \
    WRAP((v), RPN_QName);                    \
  } while (0)
// A sequence reference: RPN_Expr over its parts with its notes.
#define UDB_SEQUENCE_REF(target, ...)                              \
  do {                                                             \
    BUILD((target), RPN_Expr, __VA_ARGS__);                        \
    EXPR_CAT((target), UDB_SEQUENCE_REF_CAT);                          \
    SUPPORTED((target), "7.2.0", "Sequence reference");            \
  } while (0)

#endif
