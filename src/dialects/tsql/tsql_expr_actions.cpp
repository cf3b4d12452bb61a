// The checks of the T-SQL rules for names, data types, expressions and
// function calls (see tsql_expr_actions.h).
#include "dialects/tsql/tsql_expr_actions.h"

#include <strings.h>

#include <cstring>

#include "model/kind_names_enum.h"
#include "model/node.h"
#include "model/token.h"

namespace ZK7NS {
namespace tsql_expr {

namespace {

// The text equals one of the blank-separated words, ignoring ASCII case.
bool TextIn(const char* text, std::size_t len, const char* words) {
  if (text == nullptr) return false;
  const char* w = words;
  while (*w != 0) {
    while (*w == ' ') ++w;
    const char* e = w;
    while (*e != 0 && *e != ' ') ++e;
    std::size_t n = static_cast<std::size_t>(e - w);
    if (n > 0 && n == len && strncasecmp(text, w, n) == 0) return true;
    w = e;
  }
  return false;
}

int Expecting(AnyParser& p, const AnyParserValue& at, const char* expected) {
  return ora_act::Message(p, at, SEV_ERROR, ora_act::ExpectingText(expected));
}

}  // namespace

int NameCheck(AnyParser& p, const AnyParserValue& name, bool rebuilt, const char* words, const char* expected) {
  if (rebuilt) {
    // A token's node is its token's text; a larger node's text is rebuilt on
    // the stack (built as a string only when longer).
    char buffer[64];
    unsigned long n = 0;
    if (name.node == nullptr) {
      if (TextIn(name.text, static_cast<std::size_t>(name.len), words)) return 0;
    } else if (name.node->RebuildTextInto(buffer, sizeof buffer, &n)) {
      if (TextIn(buffer, n, words)) return 0;
    } else {
      GLRString t = ora_act::Text(name);
      if (TextIn(t.data(), t.length(), words)) return 0;
    }
  } else if (name.text != nullptr && TextIn(name.text, static_cast<std::size_t>(name.len), words)) {
    return 0;
  }
  return Expecting(p, name, expected);
}

int SysQualifierCheck(AnyParser& p, const AnyParserValue& name) {
  GLRString t = ora_act::Text(name);
  if (t.length() == 3 && std::memcmp(t.data(), "sys", 3) == 0) return 0;
  return Expecting(p, name, "SYS");
}

int XmlKeywordCheck(AnyParser& p, const AnyParserValue& name) {
  GLRString t = ora_act::Text(name);
  if (TextIn(t.data(), t.length(), "\"xml\" [xml]")) return 0;
  return Expecting(p, name, "XML");
}

int CastArgumentCheck(AnyParser& p, const AnyParserValue& arg, const AnyParserValue* before) {
  if (before != nullptr && before->HasValueCI("CAST")) return 0;
  return ora_act::Message(p, arg, SEV_ERROR, GLRString("Only CAST has 'AS data type' parameter"));
}

int StringSignCheck(AnyParser& p, const AnyParserValue& op, const AnyParserValue& literal) {
  if (ora_act::ExprCode(literal) != STRING_LITERAL || ora_act::ExprCode(op) == UNARY_PLUS) return 0;
  return ora_act::Message(p, op, SEV_ERROR, GLRString("Wrong unary operation for a string"));
}

int MisplacedQuantifier(AnyParser& p, const AnyParserValue& at) {
  return ora_act::Message(p, at, SEV_ERROR, GLRString("Not expecting ALL or DISTINCT as function name"));
}

void ArgumentGroup(Chunk* chunk, AnyParserValue& open, AnyParserValue& args, AnyParserValue& close) {
  // An empty argument list adds no child: the group holds the parentheses only.
  bool empty = ora_act::Id(args) == ora_act::EMPTY_KIND;
  ora_act::Build(chunk, open, empty ? static_cast<unsigned int>(RPN_ParamListEmpty) : ora_act::LIST_KIND,
                 {&open, &args, &close});
}

}  // namespace tsql_expr
}  // namespace ZK7NS
