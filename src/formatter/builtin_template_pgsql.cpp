// The built-in template's PostgreSQL part: node kinds the main text has no
// template for (CREATE FUNCTION, its RETURNS, DO blocks, OFFSET, cursor
// specifications, CTE items with column lists, EXPLAIN). The kinds it shares
// with Oracle and MySQL (blocks, queries, DML, IF, loops, CASE, declarations)
// are laid out by the main text, which holds their PostgreSQL alternatives:
// the templates of one kind form one group.
#include "formatter/layout.h"

namespace ZK7NS {

const char* BuiltinTemplateTextPgSql() {
  return R"TPL(#CreateFunction
CREATE {OR REPLACE }?FunctionBody


#Returns
RETURNS ~{ ~}*


#Do
DO{ RoutineLanguage}? ~[nl]{~[nl]}*?StmtList{;}?[nl]<f>~{^~}*</f>


#OffsetClause
[r]OFFSET ~{ ~}*


#CursorSpec
<g>{~ }*?CURSOR{ ~}*? FOR<i>^~</i></g>


#CommonTableItem
{RECURSIVE }?~(<a>ColumnList</a>) AS<i>[nl](<a>~</a>)</i>


#Explain
EXPLAIN{ {ANALYZE|VERBOSE}}*? ExplainFor
|<f>EXPLAIN {ANALYZE|VERBOSE|COSTS|BUFFERS|FORMAT|TIMING|SUMMARY|SETTINGS}{^~}*?</f><i>[nl]ExplainFor</i>
)TPL";
}

}  // namespace ZK7NS
