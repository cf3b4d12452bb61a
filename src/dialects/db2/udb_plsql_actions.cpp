// Building blocks of the DB2 PL/SQL grammar rules (see udb_plsql_actions.h).
#include "dialects/db2/udb_plsql_actions.h"

#include "model/node.h"

namespace ZK7NS {
namespace udb_plsql {

void AppendToStatement(AnyParserValue& stmt, AnyParserValue& clause) {
  if (stmt.node == nullptr || clause.node == nullptr) return;
  Node* inner = stmt.node->GetFirstChildNode();
  if (inner == nullptr) return;
  inner->Add(clause.node, false);
}

}  // namespace udb_plsql
}  // namespace ZK7NS
