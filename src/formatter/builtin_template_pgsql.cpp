// The built-in template's PostgreSQL part: routine bodies between dollar
// quotes, DO blocks and PL/pgSQL blocks with their exception handlers. The
// node kinds PostgreSQL shares with Oracle (queries, DML, IF, loops, CASE,
// declarations) take the templates of the main text. These templates are
// aliases of the node kinds, compiled before the main text and so tried
// first: each matches only the shapes it is written for (a labelled block's
// end label, a CASE statement without a selector, a dollar-quoted body), and
// the main text's templates take the rest.
#include "formatter/layout.h"

namespace ZK7NS {

const char* BuiltinTemplateTextPgSql() {
  return R"TPL(#PgStmtList1 #StmtList
~{ EndLabel}?;?{[nl][cbl]~{ EndLabel}?;?}*


#PgCaseStmt1 #CaseStmt
CASE<i>{[nl]CaseStmtWhen}+{[nl]CaseStmtElse}?</i>[nl]END CASE{ ~}*


#PgCreateFunction1 #CreateFunction
CREATE {OR REPLACE }?FunctionBody


#PgFunctionBody1 #FunctionBody
<f>FUNCTION ~{^~}*?^AS ~</f>[nl]{~[nl]}*?StmtList{;}?[nl]<f>~{^~}*</f>


#PgReturns1 #Returns
RETURNS ~{ ~}*


#PgDo1 #Do
DO{ RoutineLanguage}? ~[nl]{~[nl]}*?StmtList{;}?[nl]<f>~{^~}*</f>


#PgBlock1 #Block
{StmtList[nl]}?BEGIN<i>{[nl]StmtList}?{[nl]ExceptionBlock}?</i>[nl]END{ ~}*
|StmtList


#PgUsingTables1 #UsingTables
[r]{FROM|USING} [lm]{~}


#PgExpr1 #Expr
<dml>Expr{[nl]{OrderByClause|LimitRows|OffsetClause}}+</dml>
|<dml>{SelectClause|CommonTableClause}{[nl]~}*?[nl]Todo AS (<a>~{ ~}*</a>){[nl]~}*</dml>


#PgLimitRows1 #LimitRows
[r]LIMIT ~{ ~}*


#PgOffsetClause1 #OffsetClause
[r]OFFSET ~{ ~}*


#PgUpdate1 #Update
<dml>[r]UPDATE ONLY [lm]{~}[nl][r]SET [lm]AssignList{[nl]~}*</dml>


#PgCursorSpec1 #CursorSpec
<g>{~ }*?CURSOR{ ~}*? FOR<i>^~</i></g>


#PgCreateView1 #CreateView
<f>CREATE {~ }*?VIEW ~(<a>RelationalProperties</a>){^~}*?</f> CreateAs


#PgCommonTableItem1 #CommonTableItem
{RECURSIVE }?~(<a>ColumnList</a>) AS<i>[nl](<a>~</a>)</i>


#PgExplain1 #Explain
EXPLAIN{ {ANALYZE|VERBOSE}}*? ExplainFor
|<f>EXPLAIN {ANALYZE|VERBOSE|COSTS|BUFFERS|FORMAT|TIMING|SUMMARY|SETTINGS}{^~}*?</f><i>[nl]ExplainFor</i>
)TPL";
}

}  // namespace ZK7NS
