// Building blocks of the Sybase query and data-manipulation rules (see
// sybase_dml_actions.h).
#include "dialects/tsql/sybase_dml_actions.h"

#include "model/kind_names_enum.h"
#include "model/node.h"

namespace ZK7NS {
namespace syb_dml {

using ora_act::ExprCode;

bool IsSetOperation(const AnyParserValue& value) {
  unsigned int code = ExprCode(value);
  return code == QCAT_UNION || code == QCAT_INTERSECT || code == QCAT_MINUS;
}

void FinishQuery(Chunk* chunk, AnyParserValue& result, AnyParserValue& query, AnyParserValue& tail) {
  if (!IsSetOperation(query)) {
    if (tail.GetID() == ora_act::EMPTY_KIND) {
      // Without clauses the test looks through parentheses, so a parenthesized query is returned
      // unwrapped; with clauses, the next branch asks for the value's own category instead.
      if (query.node != nullptr && query.node->IsExprWithinOptionalMultipleParensHaving(QCAT_QUERY)) {
        result = query;
        return;
      }
    } else if (ExprCode(query) == QCAT_QUERY) {
      // The tail is added before the assignment, so result takes the query with its clauses
      // already in it.
      query.Add(tail);
      result = query;
      return;
    }
  }
  // Set operations come here even with an empty tail.
  ora_act::Build(chunk, result, RPN_Expr, {&query, &tail});
  ora_act::AddCat(chunk, result, ora_act::CAT_EXPR, QCAT_QUERY);
}

bool IsolationInRange(const AnyParserValue& level) {
  GLRString t = ora_act::Text(level);
  // This also turns away empty text before its first byte is read; "01" has length 2 and fails
  // here, while "4" fails the range test below.
  if (t.length() != 1) return false;
  char c = *t.data();
  return c >= '0' && c <= '3';
}

GLRString IsolationText(const AnyParserValue& level) {
  GLRString m("The isolation value ");
  GLRString t = ora_act::Text(level);
  m += t;
  m += " is out of range!";
  return m;
}

bool SingleQuoted(const AnyParserValue& literal) {
  GLRString t = ora_act::Text(literal);
  // The length test must stay first, so that empty text answers false without a read.
  return t.length() > 0 && *t.data() == '\'';
}

}  // namespace syb_dml
}  // namespace ZK7NS
