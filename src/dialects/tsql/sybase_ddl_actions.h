// Building blocks of the Sybase definition rules: procedures and triggers,
// encryption keys, roles, TRANSFER and LOCK TABLE, the database statements
// (MOUNT, QUIESCE, ALTER DATABASE), ALTER TABLE and DROP.
#ifndef ZK7_DIALECTS_TSQL_SYBASE_DDL_ACTIONS_H
#define ZK7_DIALECTS_TSQL_SYBASE_DDL_ACTIONS_H

#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace syb_ddl {

// A device size written as text ends in a unit: the last character inside
// the quotes is G, M or K in either case. A text too short to hold a
// character inside quotes has no unit.
bool SizeUnitOk(const AnyParserValue& size);

}  // namespace syb_ddl
}  // namespace ZK7NS

// A table name as the single table of a statement: RPN_TableRefList over
// RPN_TableRef over an RPN_Expr of category table (205).
#define SYB_TABLE_REF_LIST(v)   \
  do {                          \
    WRAP((v), RPN_Expr);        \
    EXPR_CAT((v), 205);         \
    WRAP((v), RPN_TableRef);    \
    WRAP((v), RPN_TableRefList); \
  } while (0)
#define SYB_SIZE_UNIT_OK(v) ::ZK7NS::syb_ddl::SizeUnitOk(v)
#define SYB_LOCK_UNLOCK_TEXT "[LOCK|UNLOCK] might be unacceptable for some Sybase servers"

#endif
