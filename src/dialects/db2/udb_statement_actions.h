// Building blocks of the DB2 LUW grammar rules for cursors, dynamic SQL,
// EXPLAIN, the SET statements, REFRESH TABLE and SET INTEGRITY, routine
// parameters and argument lists, CALL, connections and transactions: the
// value checks and tests those rules make.
#ifndef ZK7_DIALECTS_DB2_UDB_STATEMENT_ACTIONS_H
#define ZK7_DIALECTS_DB2_UDB_STATEMENT_ACTIONS_H

#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace udb_stmt {

// The value stands for a variable, not an expression: its expression
// category name code is 0, 206 (column_or_register) or 222 (bind_var); a
// value without an expression category counts as an expression.
bool IsVariable(const AnyParserValue& value);
// The value is a single string literal.
bool IsStringLiteral(const AnyParserValue& value);
// The value's text equals one of the "|"-separated words, ignoring case.
bool TextIn(const AnyParserValue& value, const char* words);
// The value's text without its quotes, lower-cased, is one of the
// "|"-separated texts.
bool UnquotedLowerIn(const AnyParserValue& value, const char* texts);
// The value's rebuilt text holds a comma.
bool TextHasComma(const AnyParserValue& value);
// The value is the word DEFAULT alone (not quoted).
bool IsDefaultWord(const AnyParserValue& value);
// The chunk is of the declaration type (a DECLARE cursor or temporary table
// statement as the splitter cut it).
bool IsDeclarationChunk(const Chunk* chunk);

}  // namespace udb_stmt
}  // namespace ZK7NS

#define UDB_IS_VARIABLE(v) ::ZK7NS::udb_stmt::IsVariable(v)
#define UDB_IS_STRING(v) ::ZK7NS::udb_stmt::IsStringLiteral(v)
#define UDB_TEXT_IN(v, words) ::ZK7NS::udb_stmt::TextIn((v), (words))
#define UDB_UNQUOTED_LOWER_IN(v, texts) ::ZK7NS::udb_stmt::UnquotedLowerIn((v), (texts))
#define UDB_TEXT_HAS_COMMA(v) ::ZK7NS::udb_stmt::TextHasComma(v)
#define UDB_IS_DEFAULT_WORD(v) ::ZK7NS::udb_stmt::IsDefaultWord(v)
// A SET statement: RPN_Set over all its symbols (UDB_SET_NODE), in an
// RPN_Stmt (UDB_SET_STMT).
#define UDB_SET_NODE(target, ...) BUILD((target), RPN_Set, __VA_ARGS__)
#define UDB_SET_STMT(target, ...)              \
  do {                                         \
    BUILD((target), RPN_Set, __VA_ARGS__);     \
    WRAP((target), RPN_Stmt);                  \
  } while (0)
// The lexer's extended word mode (words of cursor names).
#define UDB_EXTENDED_WORDS(on) this->SetExtendedWords(on)
// DECLARE turns it on in a declaration chunk and off in any other.
#define UDB_DECLARE_WORDS() this->SetExtendedWords(::ZK7NS::udb_stmt::IsDeclarationChunk(this->GetCurrentChunk()))
// Not exploring, and a tree or alternate-information action set selected.
#define UDB_ANY_ACTIONS_HERE (!ps->m_exploring && this->GetActionCodeSelection() != 0)

#endif
