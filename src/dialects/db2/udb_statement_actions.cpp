// Value checks and tests of the DB2 LUW statement rules (SET values,
// dynamic-SQL sources, arguments).
#include "dialects/db2/udb_statement_actions.h"

#include <cstring>

#include "model/chunk.h"
#include "model/node.h"

namespace ZK7NS {
namespace udb_stmt {
namespace {

constexpr unsigned int kDeclarationChunk = 77;  // the splitter's "Declaration" type

// `text` equals one of the "|"-separated words of `list` (compared as is).
bool InList(const GLRString& text, const char* list) {
  const char* p = list;
  while (p != nullptr && *p != '\0') {
    const char* bar = std::strchr(p, '|');
    std::size_t len = bar != nullptr ? static_cast<std::size_t>(bar - p) : std::strlen(p);
    if (text.length() == len && std::strncmp(text.data(), p, len) == 0) return true;
    p = bar != nullptr ? bar + 1 : nullptr;
  }
  return false;
}

}  // namespace

bool IsVariable(const AnyParserValue& value) {
  unsigned int code = ora_act::ExprCode(value);
  return code == 0 || code == 206 || code == 222;
}

bool IsStringLiteral(const AnyParserValue& value) { return ora_act::Id(value) == RPT_StringLiteral; }

bool TextIn(const AnyParserValue& value, const char* words) {
  GLRString lower(words);
  return InList(ora_act::Text(value).InLowercase(), lower.InLowercase().data());
}

bool UnquotedLowerIn(const AnyParserValue& value, const char* texts) {
  return InList(ora_act::Text(value).Unquoted().InLowercase(), texts);
}

bool TextHasComma(const AnyParserValue& value) { return ora_act::Text(value).InLowercase().Find(',') >= 0; }

// The keyword may reach here renamed to an identifier (a name in operand
// position); a quoted "DEFAULT" keeps its quotes in the text.
bool IsDefaultWord(const AnyParserValue& value) { return ora_act::UpperIs(value, "DEFAULT"); }

bool IsDeclarationChunk(const Chunk* chunk) { return chunk != nullptr && chunk->m_type == kDeclarationChunk; }

}  // namespace udb_stmt
}  // namespace ZK7NS
