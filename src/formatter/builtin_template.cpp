// The built-in template: how the engine lays out each kind of parse-tree
// node when the host gives no template of its own. In template bodies a
// blank is a blank that stays on the line, "^" a place where the line may
// end, [nl] a line end, [cbl] the source's blank lines (limited); [r] puts a
// keyword right-aligned in the keyword column of the enclosing <dml> scope,
// [lm] aligns what follows at the current column; <i> indents, <o> outdents,
// <a> aligns, <g> and <f> group (all or none of the breaks / one by one).
// Node kinds without a template, or whose templates do not match, get the
// generic layout: their children filled to the margin.
#include "formatter/layout.h"

namespace ZK7NS {

const char* BuiltinTemplateText() {
  return R"TPL(#StmtList
{%if _lang_mysql {{ColonLabel }?} else {{Label[nl]}*} endif%SpacedStmt;?[bl ^]|JumpStmt;?%if V45_blank_line_after_goto {[bl ^]} endif%|%if V45_blank_line_around_label {{Label[nl]}+%if V5_blank_line_associate_label {} else {[bl]} endif%~;?} else nomatch endif%|%if _lang_mysql {{ColonLabel }?} endif%~;?}{[nl][cbl]{[bl]%if _lang_mysql {{ColonLabel }?} else {{Label[nl]}*} endif%SpacedStmt;?[bl ^]|JumpStmt;?%if V45_blank_line_after_goto {[bl ^]} endif%|%if V45_blank_line_around_label {[bl]{Label[nl]}+%if V5_blank_line_associate_label {} else {[bl]} endif%~;?} else nomatch endif%|%if _lang_mysql {{ColonLabel }?} endif%~;?}}*


#SpacedStmt #Stmt
%if V45_blank_line_around_DML {Insert|Update|Delete|Merge|Select|Replace} endif%
|%if V45_blank_line_around_if_or_case {IfStmt|CaseStmt} endif%
|%if V45_blank_line_around_loop {LoopStmt|WhileStmt|ForStmt|CursorForStmt|ForallStmt|RepeatUntilStmt} endif%
|%if V45_blank_line_around_block {Block} endif%


#JumpStmt #Stmt
GotoStmt


#ColonLabel #Label
~":"


#BlockStmt #Stmt
Block


#Block
{StmtList[nl]}?BEGIN<i>[nl]StmtList</i>[nl]END{ ~}*


#DeclSet
%if _lang_mysql {<tabs>DECLARE ~;?{[nl]DECLARE ~;?}*</tabs>} endif%
|DECLARE ~;{[nl]DECLARE ~;?}+
|{DECLARE}?<i><tabs>{%if V45_blank_line_around_program_unit_body {[nl][bl]{ProcedureBody|FunctionBody};?[bl]} else {[nl]{ProcedureBody|FunctionBody};?} endif%|%if V45_blank_line_around_TYPE {[nl][bl]TypeSpec;?[bl ^]} else nomatch endif%|%if V45_blank_line_around_cursor_decl {[nl][bl]CursorSpec;?[bl ^]} else nomatch endif%|%if V45_blank_line_around_program_unit {[nl][bl]{ProcedureSpec|FunctionSpec};?[bl ^]} else nomatch endif%|[nl][cbl]~;?}*</tabs></i>


#VariableDecl
~{,~}+ ~{ ~}*
|~<tab>~{ ~}*


#ExceptionBlock
<o>EXCEPTION</o>{[nl]Exception}+


#Exception
<f>WHEN ~{^~}* THEN</f><i>[nl]StmtList</i>


#ProcedureBody
<f>PROCEDURE ~{^~}*?</f>%if V45_position_IS_AS_on_same_line {[sp]} else {[nl]} endif%{IS|AS}[nl]StmtList
|%if _lang_mysql {<f>PROCEDURE ~<i>{^~}*?</i></f>[nl]StmtList} endif%
|%if _lang_pgsql {<f>PROCEDURE ~<i>{^~}*?^AS ~</i></f>[nl]StmtList;?[nl]~{ ~}*} endif%


#FunctionBody
<f>FUNCTION ~{^~}*?</f>%if V45_position_IS_AS_on_same_line {[sp]} else {[nl]} endif%{IS|AS}[nl]StmtList
|%if _lang_mysql {<f>FUNCTION ~<i>{^~}*?</i></f>[nl]StmtList} endif%
|%if _lang_pgsql {<f>FUNCTION ~<i>{^~}*?^AS ~</i></f>[nl]StmtList;?[nl]~{ ~}*} endif%


#TriggerBody
%if _lang_mysql {<f>TRIGGER ~<i>{^~}*?</i></f>[nl]StmtList} endif%


#CreateEventStmt
%if _lang_mysql {<f>CREATE {~ }*?EVENT ~<i>{^~}*?</i></f>[nl]DO{[nl]BlockStmt|<i>[nl]Stmt</i>}} endif%


#ExceptionHandlerDecl
%if _lang_mysql {<f>{~ }*?HANDLER FOR {~^}*?~</f>{[nl]BlockStmt|<i>^Stmt</i>}} endif%


#AssignStmt
%if _lang_mysql {SET [lm]AssignList} endif%


#ForUpdate
[r]FOR {~ }*?~


#PackageSpec
<f>PACKAGE ~{^~}*? {IS|AS}</f>[nl]StmtList[nl]END{ ~}*


#PackageBody
<f>PACKAGE BODY ~{^~}*? {IS|AS}</f>[nl]StmtList[nl]END{ ~}*


#IfStmt
IF <a>~</a>%if V45_position_THEN_on_same_line {[sp]} else {[nl]} endif%THEN<i>[nl]StmtList</i>{[nl]Elsif}*{[nl]Else}?[nl]END IF


#Elsif
{ELSIF|ELSEIF} <a>~</a>%if V45_position_THEN_on_same_line {[sp]} else {[nl]} endif%THEN<i>[nl]StmtList</i>


#Else
ELSE<i>[nl]StmtList</i>


#LoopStmt
LOOP<i>[nl]StmtList</i>[nl]END LOOP{ ~}*


#WhileStmt
WHILE <a>~</a>%if V45_position_LOOP_on_same_line {[sp]} else {[nl]} endif%LOOP<i>[nl]StmtList</i>[nl]END LOOP{ ~}*
|WHILE <a>~</a> DO<i>[nl]StmtList</i>[nl]END WHILE{ ~}*


#RepeatUntilStmt
REPEAT<i>[nl]StmtList</i>[nl]UNTIL <a>~</a>[nl]END REPEAT{ ~}*


#ForStmt
<f>FOR ~{^~}*?</f>%if V45_position_LOOP_on_same_line {[sp]} else {[nl]} endif%LOOP<i>[nl]StmtList</i>[nl]END LOOP{ ~}*


#CursorForStmt
<f>FOR ~{^~}*?</f>%if V45_position_LOOP_on_same_line {[sp]} else {[nl]} endif%LOOP<i>[nl]StmtList</i>[nl]END LOOP{ ~}*


#Case
%if V5_case_allow_flat {<a>CASE{ Expr}?<i>{^CaseWhen}+{^CaseElse}?</i>^END</a>} else {<a>CASE{ Expr}?<i>{[nl]CaseWhen}+{[nl]CaseElse}?</i>[nl]END</a>} endif%


#CaseWhen
WHEN ~ THEN ~


#CaseElse
ELSE ~


#CaseStmt
CASE{ Expr}?<i>{[nl]CaseStmtWhen}+{[nl]CaseStmtElse}?</i>[nl]END CASE{ ~}*


#CaseStmtWhen
WHEN <a>~</a>%if V45_position_THEN_on_same_line {[sp]} else {[nl]} endif%THEN<i>[nl]StmtList</i>


#CaseStmtElse
ELSE<i>[nl]StmtList</i>


#Expr
<dml>{SelectClause|CommonTableClause}{[nl]~}*</dml>
|%if V45_andor_operators_right {~ {AND|OR}%if V45_andor_stacked {[nl]} else {^} endif%~} else {~ %if V45_andor_stacked {[nl][r]{AND|OR}} elsif V45_andor_stack_OR_always_AND_on_overflow {{[nl][r]OR}|{^[r]AND}} elsif V45_andor_wrapped {^{AND|OR}} else {^[r]{AND|OR}} endif% ~} endif%
|~[nl]{UNION ALL?|UNION|MINUS|INTERSECT|EXCEPT}[nl]~
|(<a>~</a>)
|%if V5_between_allow_flat {<flat>~ {NOT }?BETWEEN ~ AND ~</flat>} else {~ {NOT }?BETWEEN ~^AND ~} endif%


#SelectClause
[r]SELECT {DISTINCT |UNIQUE |ALL }?[lm]SelectListClause


#CommonTableClause
[r]WITH [lm]{~}


#CommonTableList
~{,[nl]~}*


#IntoListClause
[r]INTO [lm]{~{ ~}*}


#From
[r]FROM [lm]{~}


#Where
[r]WHERE [lm]{~}


#GroupBy
[r]GROUP BY [lm]{~}{ ~}*


#OrderByClause
[r]ORDER {SIBLINGS }?BY [lm]{~}


#Having
[r]HAVING [lm]{~}


#Insert
<dml>[r]INSERT {~ }*?[lm]InsertInto[nl][r]SET [lm]AssignList{[nl]~}*</dml>
|<dml>[r]INSERT {~ }*?[lm]InsertInto{[nl]~}*</dml>


#Replace
<dml>[r]REPLACE {~ }*?[lm]InsertInto[nl][r]SET [lm]AssignList{[nl]~}*</dml>
|<dml>[r]REPLACE {~ }*?[lm]InsertInto{[nl]~}*</dml>


#OnDuplicateKey
[r]ON DUPLICATE KEY UPDATE [lm]AssignList


#LimitRows
[r]LIMIT {~ }*~


#ValuesClause
[r]VALUES <a>~*</a>


#Update
<dml>[r]UPDATE [lm]{~}[nl][r]SET [lm]AssignList{[nl]~}*</dml>


#Delete
%if _lang_mysql {<dml>[r]DELETE {~ }*?{FROM }?[lm]TableRefList{[nl]~}*</dml>} endif%
|<dml>[r]DELETE {FROM }?[lm]{~}{[nl]~}*</dml>


#UsingTables
[r]{FROM|USING} [lm]{~}


#Merge
<dml>[r]MERGE [lm]MergeInto{[nl]~}*</dml>


#MergeUsing
[r]USING [lm]{~{ ~}*}


#MergeOn
[r]ON [lm]{~}


#MergeMatched
[r]WHEN {~ }*?THEN<i>[nl]~</i>


#MergeNotMatched
[r]WHEN {~ }*?THEN<i>[nl]~</i>


#SelectList
%if V5_select_into_stacked {%if V45_comma_leading {~{[nl],[sp]~}*} else {~{,[nl]~}*} endif%} elsif V5_select_into_item_wrapped {<f>~{,^~}*</f>} else {~{,^~}*} endif%


#TableRefList
%if V5_tableref_stacked {~{,[nl]~}*} elsif V5_tableref_item_wrapped {<f>~{,^~}*</f>} elsif V5_tableref_item_wrapped_flat_only {<f>~{,^~}*</f>} else {~{,^~}*} endif%


#GroupByItemList
%if V5_groupby_stacked {~{,[nl]~}*} elsif V5_groupby_item_wrapped {<f>~{,^~}*</f>} elsif V5_groupby_item_wrapped_flat_only {<f>~{,^~}*</f>} else {~{,^~}*} endif%


#OrderByList
%if V5_orderby_stacked {~{,[nl]~}*} elsif V5_orderby_item_wrapped {<f>~{,^~}*</f>} elsif V5_orderby_item_wrapped_flat_only {<f>~{,^~}*</f>} else {~{,^~}*} endif%


#AssignList
%if V5_assign_stacked {~{,[nl]~}*} elsif V5_assign_item_wrapped {<f>~{,^~}*</f>} elsif V5_assign_item_wrapped_flat_only {<f>~{,^~}*</f>} else {~{,^~}*} endif%


#ParamList
<a>%if V5_param_stacked {~{,[nl]~}*} elsif V5_param_item_wrapped {<f>~{,^~}*</f>} elsif V5_param_item_wrapped_flat_only {<f>~{,^~}*</f>} else {~{,^~}*} endif%</a>


#ParamDeclList
<a>%if V5_paramdecl_stacked {~{,[nl]~}*} elsif V5_paramdecl_item_wrapped {<f>~{,^~}*</f>} elsif V5_paramdecl_item_wrapped_flat_only {<f>~{,^~}*</f>} else {~{,^~}*} endif%</a>


#ColumnList
<a>%if V5_column_stacked {~{,[nl]~}*} elsif V5_column_item_wrapped {<f>~{,^~}*</f>} elsif V5_column_item_wrapped_flat_only {<f>~{,^~}*</f>} else {~{,^~}*} endif%</a>


#JoinClause
<a>~^JoinOperator ~{^~}*</a>


#CreateView
<f>CREATE {~ }*?VIEW ~{^~}*?</f> CreateAs


#CreateAs
AS[nl]~


#CreateAsQuery #CreateAs
~


#RelationalProperties
~{,[nl]~}*


#CreateTable
%if _lang_mysql {CREATE {~ }*?TABLE <f>~{^~}*?</f>[nl]CreateAsQuery} endif%
|CREATE {~ }*?TABLE ~%if V5_create_table_list_parens_option_6 {[nl](<i>[nl]RelationalProperties</i>[nl])} else {(<a>RelationalProperties</a>)} endif%{^~}*
)TPL";
}

}  // namespace ZK7NS
