// The tests behind the two warnings of the DB2 LUW work action sets: an
// SQLTEMPSPACE condition in a work action, a default superclass after FOR
// SERVICE CLASS.
#include "dialects/db2/udb_workload_actions.h"

#include <strings.h>

#include "model/node.h"
#include "model/token.h"
#include "model/yytoken.h"

namespace ZK7NS {
namespace udb_wlm {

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
    message = GLRString("Service superclass name can not have ");
    message += GLRString(lower);
    message += GLRString(" class name");
    return true;
  }
  return false;
}

}  // namespace udb_wlm
}  // namespace ZK7NS
