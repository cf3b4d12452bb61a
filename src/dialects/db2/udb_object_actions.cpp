// Helpers of the DB2 LUW object-definition rules.
#include "dialects/db2/udb_object_actions.h"

#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace udb_obj {

void IndexColumn(Chunk* chunk, AnyParserValue& column) {
  ora_act::Build(chunk, column, RPN_QName, {&column});
  ora_act::Build(chunk, column, RPN_Expr, {&column});
  ora_act::AddCat(chunk, column, ora_act::CAT_EXPR, COLUMN_CAT);
}

}  // namespace udb_obj
}  // namespace ZK7NS
