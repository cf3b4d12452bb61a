// The threshold conditions of the DB2 LUW workload-management rules, built
// as comparison expressions, and the tests behind the warnings of work
// action sets.
#include "dialects/db2/udb_workload_actions.h"

#include <strings.h>

#include <cstring>

#include "model/node.h"
#include "model/token.h"
#include "model/yytoken.h"

namespace ZK7NS {
namespace udb_wlm {

void ConditionName(Chunk* chunk, AnyParserValue& word) {
  ora_act::Rename(word, RPT_KeywordIdentifier);
  ora_act::Build(chunk, word, RPN_QName, {&word});
  ora_act::Build(chunk, word, RPN_Expr, {&word});
  ora_act::AddCat(chunk, word, ora_act::CAT_EXPR, udb_query::QNAME);
}

void Comparison(Chunk* chunk, AnyParserValue& target, AnyParserValue& word, AnyParserValue& gt,
                AnyParserValue& number) {
  ConditionName(chunk, word);
  ora_act::Build(chunk, number, RPN_Expr, {&number});
  ora_act::AddCat(chunk, number, ora_act::CAT_EXPR, udb_query::NUM_LITERAL);
  ora_act::Build(chunk, target, RPN_Expr, {&word, &gt, &number});
  ora_act::AddCat(chunk, target, ora_act::CAT_EXPR, udb_query::GREATER_THAN);
}

void UnitComparison(Chunk* chunk, AnyParserValue& target, AnyParserValue& word, AnyParserValue& gt,
                    AnyParserValue& number, AnyParserValue& unit) {
  ConditionName(chunk, word);
  ora_act::Build(chunk, target, RPN_Expr, {&word, &gt, &number, &unit});
  ora_act::AddCat(chunk, target, ora_act::CAT_EXPR, udb_query::GREATER_THAN);
}

void Unbounded(Chunk* chunk, AnyParserValue& target, AnyParserValue& word, AnyParserValue& unbounded) {
  ConditionName(chunk, word);
  ora_act::Build(chunk, target, RPN_Expr, {&word, &unbounded});
  ora_act::AddCat(chunk, target, ora_act::CAT_EXPR, IS_UNBOUNDED);
}

void Conjunction(Chunk* chunk, AnyParserValue& target, AnyParserValue& first, AnyParserValue& and_word,
                 AnyParserValue& second) {
  ora_act::Build(chunk, target, RPN_Expr, {&first, &and_word, &second});
  ora_act::AddCat(chunk, target, ora_act::CAT_EXPR, udb_query::LOGICAL_AND);
}

bool IsTempSpaceCondition(const AnyParserValue& condition) {
  static const char kWord[] = "SQLTEMPSPACE";
  const Node* n = condition.node;
  const Token* t = n != nullptr ? n->GetFirstToken() : nullptr;
  if (t == nullptr || t->GetTextPtr() == nullptr) return false;
  return t->GetTextLength() == sizeof kWord - 1 && strncasecmp(t->GetTextPtr(), kWord, sizeof kWord - 1) == 0;
}

bool DefaultSuperclassName(const AnyParserValue& name, GLRString& message) {
  static const char* const kDefaults[] = {"sysdefaultsystemclass", "sysdefaultmaintenanceclass",
                                          "sysdefaultuserclass"};
  for (const char* lower : kDefaults) {
    if (!udb_query::LowerIs(name, lower)) continue;
    // The name in lower case is the table's word.
    message = GLRString("Service superclass name can not have ");
    message += GLRString(lower);
    message += GLRString(" class name");
    return true;
  }
  return false;
}

}  // namespace udb_wlm
}  // namespace ZK7NS
