// Members that several deep parsers share word for word: the reserved-word
// table built once from the keyword rows, and the directive effects the
// grammar actions call (whether a directive ends the chunk, STRING_DELIMITER).
#ifndef ZK7_PARSER_DEEP_PARSER_STEPS_H
#define ZK7_PARSER_DEEP_PARSER_STEPS_H

#include <mutex>

#include "parser/anyparser.h"
#include "parser/directive_actions.h"
#include "parser/grammar_actions.h"
#include "parser/reserved_words.h"
#include "parser/table_once.h"

namespace ZK7NS {
namespace deep_parse {

// Nothing but white space and comments follows the current token.
bool DirectiveEndsChunk(const AnyParser& p);

// STRING_DELIMITER: a single or a double quote becomes the next string
// delimiter; 0 to go on, or the control code of the error message.
template <class P>
int SetStringDelimiter(P& p, const AnyParserValue& literal) {
  GLRString text = directive_act::Unquoted(literal);
  if (text.length() == 1 && (text.data()[0] == '\'' || text.data()[0] == '"')) {
    p.SetNextStringDelimiter(text.data());
    return 0;
  }
  return ora_act::Message(p, literal, SEV_ERROR, GLRString("String delimiter can only be a single or double quote"));
}

}  // namespace deep_parse
}  // namespace ZK7NS

// The definitions of a deep parser's keyword table members (m_names,
// m_ResWordList, Setup, SetupOnce) for the keyword rows given.
#define ZK7_DEEP_PARSER_RESWORD_TABLE(Class, rows)                   \
  const GLRNAMES* const Class::m_names = rows;                      \
  ResWordTable* Class::m_ResWordList = nullptr;                     \
  void Class::Setup() { SetupResWordList(m_ResWordList, m_names); } \
  bool Class::SetupOnce() {                                         \
    static std::once_flag once;                                     \
    return BuildTableOnce(once, m_ResWordList, &Setup);             \
  }

#endif
