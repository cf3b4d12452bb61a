// Building blocks of the T-SQL query and data-modification rules (see
// tsql_query_actions.h).
#include "dialects/tsql/tsql_query_actions.h"

#include "model/kind_names_enum.h"
#include "model/node.h"

namespace ZK7NS {
namespace tsql_act {

using ora_act::ExprCode;

// Shapes query nodes and tests them by category code or by the kinds of their descendants.
// PrefixQuery and FinishQuery share one idea: a plain query node absorbs the extra clause, and
// other nodes are wrapped in a new expression of category QCAT_QUERY. The builders write to result
// and may also change the values passed in.
bool IsSetOperation(const AnyParserValue& value) {
  unsigned int code = ExprCode(value);
  return code == QCAT_UNION || code == QCAT_EXCEPT || code == QCAT_INTERSECT;
}

void PrefixQuery(Chunk* chunk, AnyParserValue& result, AnyParserValue& with, AnyParserValue& query) {
  // A UNION has code 244, not 232, so it is wrapped and the clause stands before the whole
  // operation, not inside its first operand.
  if (ExprCode(query) == QCAT_QUERY) {
    query.AddBefore(with);
    result = query;
    return;
  }
  ora_act::Build(chunk, result, RPN_Expr, {&with, &query});
  ora_act::AddCat(chunk, result, ora_act::CAT_EXPR, QCAT_QUERY);
}

void FinishQuery(Chunk* chunk, AnyParserValue& result, AnyParserValue& set, AnyParserValue& trailer) {
  unsigned int code = ExprCode(set);
  bool no_trailer = trailer.GetID() == ora_act::EMPTY_KIND;
  // A query, even in parentheses, stays as it is when no trailer follows. A UNION skips both
  // branches, with or without a trailer, and is wrapped below.
  if (!IsSetOperation(set) && no_trailer) {
    if (set.node != nullptr && set.node->IsExprWithinOptionalMultipleParensHaving(QCAT_QUERY)) {
      result = set;
      return;
    }
  } else if (!IsSetOperation(set) && code == QCAT_QUERY) {
    set.Add(trailer);
    result = set;
    return;
  }
  ora_act::Build(chunk, result, RPN_Expr, {&set, &trailer});
  ora_act::AddCat(chunk, result, ora_act::CAT_EXPR, QCAT_QUERY);
}

bool HasDmlChild(const AnyParserValue& value) {
  return value.FindChildWithID(RPN_Insert) != nullptr || value.FindChildWithID(RPN_Update) != nullptr ||
         value.FindChildWithID(RPN_Delete) != nullptr || value.FindChildWithID(RPN_Merge) != nullptr;
}

bool LacksOutputClause(const AnyParserValue& value) {
  // False needs both a returning clause within two levels and no into list within three. Both
  // searches start at value itself.
  if (value.FindSubChildWithIDAndCatMaxDept(RPN_ReturningIntoClause, 0, 2) == nullptr) return true;
  return value.FindSubChildWithIDAndCatMaxDept(RPN_IntoListClause, 0, 3) != nullptr;
}

void NamedParam(Chunk* chunk, AnyParserValue& result, AnyParserValue& keyword, AnyParserValue& equal,
                AnyParserValue& value, unsigned int code) {
  // The rename comes first, while keyword still stands for the bare word; the next two calls
  // replace it with the nodes built around it. The result is
  // RPN_Param(RPN_ParamName(RPN_QName(keyword), equal), RPN_Expr(value)).
  keyword.Rename(RPT_KeywordIdentifier);
  ora_act::Build(chunk, keyword, RPN_QName, {&keyword});
  ora_act::Build(chunk, keyword, RPN_ParamName, {&keyword, &equal});
  ora_act::Build(chunk, value, RPN_Expr, {&value});
  ora_act::AddCat(chunk, value, ora_act::CAT_EXPR, code);
  ora_act::Build(chunk, result, RPN_Param, {&keyword, &value});
}

}  // namespace tsql_act
}  // namespace ZK7NS
