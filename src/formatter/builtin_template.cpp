// The built-in template: how the engine lays out each kind of parse-tree
// node when the host gives no template of its own. In template bodies a
// blank is a blank that stays on the line, "^" a place where the line may
// end, [nl] a line end, [cbl] the source's blank lines (limited); [r] puts a
// keyword right-aligned in the keyword column of the enclosing <dml> scope,
// [lm] aligns what follows at the current column; <i> indents, <o> outdents,
// <a> aligns, <g> and <f> group (all or none of the breaks / one by one),
// <fc> fills with indented continuation lines; <table_K>, <tabs_K>/<tab_K>
// and <parens_K> lay a list of option kind K out as a table, line its items
// up and place its parentheses, as the kind's options say.
// Node kinds without a template, or whose templates do not match, get the
// generic layout: their children filled to the margin.
#include "formatter/layout.h"

namespace ZK7NS {

// Takes no arguments and returns the same text on each call: dialect and option choices stay
// inside it as %if tests on _lang_, V45_ and V5_ names, to be decided by whoever reads the
// templates. The pointer refers to a string literal that lives for the whole run, so a caller must
// neither free it nor write to it. Some bodies depend on aliases headed in the list part:
// CreateTable names TableColumns, CreateView names ViewColumns, and ValuesClause names ValuesList
// and ValuesRows. Renaming one of these means changing both texts together.
const char* BuiltinTemplateText() {
  // Everything up to the closing delimiter is data, line breaks included, so a C++ comment written
  // in there would become template text. Expr has two headings, one with queries, conditions and
  // set operators, the other with arithmetic and concatenation; look at both before changing that
  // kind. In IfStmt, V45_position_THEN_on_same_line chooses [sp] before THEN, and without it [nl]
  // starts a new line there. In SelectList, V5_select_into_stacked puts the comma before [nl], so
  // the items a, b, c come out as three lines: "a,", then "b,", then "c".
  return R"TPL(#StmtList
<tabs_assign>{%if _lang_mysql {{ColonLabel }?} else {{Label[nl]}*} endif%SpacedStmt{ EndLabel}?;?[bl ^]|JumpStmt;?%if V45_blank_line_after_goto {[bl ^]} endif%|%if V45_blank_line_around_label {{Label[nl]}+%if V5_blank_line_associate_label {} else {[bl]} endif%~{ EndLabel}?;?} else nomatch endif%|%if _lang_mysql {{ColonLabel }?} endif%~{ EndLabel}?;?}{[nl][cbl]{[bl]%if _lang_mysql {{ColonLabel }?} else {{Label[nl]}*} endif%SpacedStmt{ EndLabel}?;?[bl ^]|JumpStmt;?%if V45_blank_line_after_goto {[bl ^]} endif%|%if V45_blank_line_around_label {[bl]{Label[nl]}+%if V5_blank_line_associate_label {} else {[bl]} endif%~{ EndLabel}?;?} else nomatch endif%|%if _lang_mysql {{ColonLabel }?} endif%~{ EndLabel}?;?}}*</tabs_assign>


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


#Assign
%if V45_assign_rather_wrap_right_side {%if V45_assign_align_assign_operator_left {<fc>~^~<tab_assign>~</fc>} else {<fc>~<tab_assign>~^~</fc>} endif%} else {%if V45_assign_align_assign_operator_left {<fi>~<i>^~<tab_assign>~</i></fi>} else {<fi>~<tab_assign>~<i>^~</i></fi>} endif%} endif%


#ParamName
%if V45_param_left_align_operator {~ ~<tab_param>} else {~<tab_param>~} endif%


#ParamDeclItem
%if V45_paramdecl_align_type_offset {%if _lang_oracle {<fc>~<tab_paramdecl>{{IN|OUT|NOCOPY}^}*<tab_paramtype>~{^~}*</fc>} endif%} endif%
|<fc>~<tab_paramdecl>~{^~}*</fc>


#Block
%if _lang_pgsql {{StmtList[nl]}?BEGIN<i>{[nl]StmtList}?{[nl]ExceptionBlock}?</i>[nl]END{ ~}*} endif%
|%if _lang_pgsql {StmtList} endif%
|{StmtList[nl]}?BEGIN<i>[nl]StmtList</i>[nl]END{ ~}*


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
|%if _lang_mysql {<g>PROCEDURE ~<i>{^~}*?</i></g>[nl]StmtList} endif%
|%if _lang_pgsql {<f>PROCEDURE ~<i>{^~}*?^AS ~</i></f>[nl]StmtList;?[nl]~{ ~}*} endif%


#FunctionBody
<f>FUNCTION ~{^~}*?</f>%if V45_position_IS_AS_on_same_line {[sp]} else {[nl]} endif%{IS|AS}[nl]StmtList
|%if _lang_mysql {<g>FUNCTION ~<i>{^~}*?</i></g>[nl]StmtList} endif%
|%if _lang_pgsql {<f>FUNCTION ~<i>{^~}*?^AS ~</i></f>[nl]{~[nl]}*?StmtList;?[nl]<f>~{^~}*</f>} endif%


#TriggerBody
%if _lang_mysql {<f>TRIGGER ~<i>{^~}*?</i></f>[nl]StmtList} endif%
|%if _lang_pgsql {<g>TRIGGER ~<i>^TriggerTiming TriggerEvents TriggerOn{^~}*?^StmtList</i></g>} endif%


#CreateEventStmt
%if _lang_mysql {<f>CREATE {~ }*?EVENT ~<i>{^~}*?</i></f>[nl]DO{[nl]BlockStmt|<i>[nl]Stmt</i>}} endif%


#ExceptionHandlerDecl
%if _lang_mysql {<f>{~ }*?HANDLER FOR {~^}*?~</f>{[nl]BlockStmt|<i>^Stmt</i>}} endif%


#AssignStmt
%if _lang_mysql {SET [lm]AssignList} endif%


#ForUpdate
[r]FOR <a><f>{~^}*?~</f></a>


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


#ForallStmt
<f>FORALL ~{^~}*?</f><i>[nl]StmtList</i>


#Case
%if V5_case_allow_flat {<a>CASE{ Expr}?<i>{^CaseWhen}+{^CaseElse}?</i>^END</a>} else {<a>CASE{ Expr}?<i>{[nl]CaseWhen}+{[nl]CaseElse}?</i>[nl]END</a>} endif%


#CaseWhen
%if V5_case_allow_half_expanded {WHEN <a>~</a> THEN ~} else {%if V5_case_allow_flat {WHEN <a>~</a>^THEN ~} else {WHEN <a>~</a>[nl]THEN ~} endif%} endif%


#CaseElse
ELSE ~


#CaseStmt
CASE{ Expr}?<i>{[nl]CaseStmtWhen}+{[nl]CaseStmtElse}?</i>[nl]END CASE{ ~}*


#CaseStmtWhen
WHEN <a>~</a>%if V45_position_THEN_on_same_line {[sp]} else {[nl]} endif%THEN<i>[nl]StmtList</i>


#CaseStmtElse
ELSE<i>[nl]StmtList</i>


#Expr
%if _lang_pgsql {<dml>{SelectClause|CommonTableClause}{[nl]~}*?[nl]Todo AS (<a>~{ ~}*</a>){[nl]~}*</dml>} endif%
|<dml>{SelectClause|CommonTableClause}{[nl]~}*</dml>
|<dml>Expr{[nl]{OrderByClause|LimitRows|OffsetClause}}+</dml>
|%if V45_andor_operators_right {~ {AND|OR}%if V45_andor_stacked {[nl]} else {^} endif%~} elsif V45_andor_operators_left {~ %if V45_andor_stacked {[nl]{AND|OR}} elsif V45_andor_stack_OR_always_AND_on_overflow {{[nl]OR}|{^AND}} else {^{AND|OR}} endif% ~} elsif V45_andor_operators_left_conditions_keyword_aligned {~ %if V45_andor_stacked {[nl]<kw_left>{AND|OR}} elsif V45_andor_stack_OR_always_AND_on_overflow {{[nl]<kw_left>OR}|{^<kw_left>AND}} elsif V45_andor_wrapped {^{AND|OR}} else {^<kw_left>{AND|OR}} endif% ~} else {~ %if V45_andor_stacked {[nl]<kw_right>{AND|OR}} elsif V45_andor_stack_OR_always_AND_on_overflow {{[nl]<kw_right>OR}|{^<kw_right>AND}} elsif V45_andor_wrapped {^{AND|OR}} else {^<kw_right>{AND|OR}} endif% ~} endif%
|~[nl]{UNION ALL?|UNION|MINUS|INTERSECT|EXCEPT}[nl]~
|%if V45_select_allow_flat nomatch else {{(<i>[nl]NestedQuery</i>)}|{{NOT }?EXISTS (<i>[nl]NestedQuery</i>)}|{~ {NOT }?IN (<i>[nl]NestedQuery</i>)}} endif%
|(<a>~</a>)
|%if V5_between_allow_flat {<flat>~ {NOT }?BETWEEN^~^AND ~</flat>} else {~ {NOT }?BETWEEN ~^AND ~} endif%


#Expr
%if V45_addmul_stacked {%if V45_addmul_operators_right {<a>~ {"+"|"-"}[nl]~</a>} elsif V45_addmul_operators_left {<a>~[nl]{"+"|"-"} ~</a>} else {<a>~[nl]<op_hang>{"+"|"-"} ~</a>} endif%} elsif V45_addmul_wrapped {<f>%if V45_addmul_operators_right {<a>~ {"+"|"-"}^~</a>} elsif V45_addmul_operators_left {<a>~^{"+"|"-"} ~</a>} else {<a>~^<op_hang>{"+"|"-"} ~</a>} endif%</f>} else {%if V45_addmul_operators_right {<a>~ {"+"|"-"}^~</a>} elsif V45_addmul_operators_left {<a>~^{"+"|"-"} ~</a>} else {<a>~^<op_hang>{"+"|"-"} ~</a>} endif%} endif%
|%if V45_addmul_stacked {%if V45_addmul_operators_right {<a>~ {"*"|"/"}[nl]~</a>} elsif V45_addmul_operators_left {<a>~[nl]{"*"|"/"} ~</a>} else {<a>~[nl]<op_hang>{"*"|"/"} ~</a>} endif%} elsif V45_addmul_always_stack_ADD_and_MUL_on_overflow {%if V45_addmul_operators_right {<a>~ {"*"|"/"}^~</a>} elsif V45_addmul_operators_left {<a>~^{"*"|"/"} ~</a>} else {<a>~^<op_hang>{"*"|"/"} ~</a>} endif%} else {<f>%if V45_addmul_operators_right {<a>~ {"*"|"/"}^~</a>} elsif V45_addmul_operators_left {<a>~^{"*"|"/"} ~</a>} else {<a>~^<op_hang>{"*"|"/"} ~</a>} endif%</f>} endif%
|%if V45_concat_stacked {%if V45_concat_operators_right {<a>~ "||"[nl]~</a>} elsif V45_concat_operators_left {<a>~[nl]"||" ~</a>} else {<a>~[nl]<op_hang>"||" ~</a>} endif%} elsif V45_concat_wrapped {<f>%if V45_concat_operators_right {<a>~ "||"^~</a>} elsif V45_concat_operators_left {<a>~^"||" ~</a>} else {<a>~^<op_hang>"||" ~</a>} endif%</f>} else {%if V45_concat_operators_right {<a>~ "||"^~</a>} elsif V45_concat_operators_left {<a>~^"||" ~</a>} else {<a>~^<op_hang>"||" ~</a>} endif%} endif%


#NestedQuery #Expr
%if _lang_pgsql {<dml>{SelectClause|CommonTableClause}{[nl]~}*?[nl]Todo AS (<a>~{ ~}*</a>){[nl]~}*</dml>} endif%
|<dml>{SelectClause|CommonTableClause}{[nl]~}*</dml>
|<dml>Expr{[nl]{OrderByClause|LimitRows|OffsetClause}}+</dml>
|~[nl]{UNION ALL?|UNION|MINUS|INTERSECT|EXCEPT}[nl]~
|NestedQuery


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


#AnalyticFunctionClause
OVER (<a><g>AnalyticFunctionQueryPartition{^NestedOrderBy}?{^~}*</g></a>)
|OVER (<a><g>NestedOrderBy{^~}*</g></a>)


#AnalyticFunctionQueryPartition
PARTITION BY [lm]{~}


#NestedOrderBy #OrderByClause
ORDER {SIBLINGS }?BY [lm]{~}


#ModelClause
[r]MODEL [lm]{{~ }*?ReferenceModel{[nl]ReferenceModel}*[nl]MainModel}
|[r]MODEL [lm]{{~ }*?MainModel}


#ReferenceModel
REFERENCE ~ ON (<a>~</a>)<i>[nl]ModelColumnClauses{ ~}*</i>


#MainModel
<g>{MAIN ~^}?ModelColumnClauses^{~ }*?ModelRulesClause</g>


#ModelColumnClauses
<g>{PartitionByClause^}?DIMENSION BY (<a><f>~{ Alias}?{,^~{ Alias}?}*</f></a>)^MEASURES (<a><f>~{ Alias}?{,^~{ Alias}?}*</f></a>)</g>


#ModelRulesClause
{RULES {{UPSERT|UPDATE} }?{{AUTOMATIC|SEQUENTIAL} ORDER }?}?{ITERATE (~) {UNTIL ~ }?}?(<a><fc>{{UPSERT|UPDATE} }?CellAssignment{ NestedOrderBy}? "="^~</fc>{,[nl]<fc>{{UPSERT|UPDATE} }?CellAssignment{ NestedOrderBy}? "="^~</fc>}*</a>)


#TableRef
%if V45_select_allow_flat nomatch else {{LATERAL }?(<i>[nl]NestedQuery</i>){ ~}*} endif%


#TableRefPivot
~^<g>PIVOT {XML }?PivotClause</g>
|~^<g>UNPIVOT {{INCLUDE|EXCLUDE} NULLS }?UnPivotClause</g>


#PivotClause
(<a><g><f>~{ Alias}?{,^~{ Alias}?}*</f>^PivotForClause^PivotInClause</g></a>)


#UnPivotClause
(<a><g>{(ColumnList)|ColumnList}^PivotForClause^UnPivotInClause</g></a>)


#PivotInClause
IN (<a><f>~{ Alias}?{,^~{ Alias}?}*</f></a>)
|IN (<a>~</a>)


#UnPivotInClause
IN (<a><f>{(ColumnList)|ColumnList}{ AS ~}?{,^{(ColumnList)|ColumnList}{ AS ~}?}*</f></a>)


#Having
[r]HAVING [lm]{~}


#Insert
%if _lang_oracle {<dml>[r]INSERT ALL<i>{[nl]<g><dml>InsertInto{^InsertValues}?</dml></g>}+</i>[nl]~</dml>} endif%
|%if _lang_oracle {<dml>[r]INSERT {ALL |FIRST }?<i>{[nl]InsertWhen}+{[nl]InsertElse}?</i>[nl]~</dml>} endif%
|<dml>[r]INSERT {~ }*?[lm]InsertInto[nl][r]SET [lm]AssignList{[nl]~}*</dml>
|<dml>[r]INSERT {~ }*?[lm]InsertInto{[nl]~}*</dml>


#InsertWhen
<f>WHEN <a>~</a>^THEN</f><i>{[nl]<g><dml>InsertInto{^InsertValues}?</dml></g>}+</i>


#InsertElse
ELSE<i>{[nl]<g><dml>InsertInto{^InsertValues}?</dml></g>}+</i>


#InsertValues #Expr
ValuesClause


#Replace
<dml>[r]REPLACE {~ }*?[lm]InsertInto[nl][r]SET [lm]AssignList{[nl]~}*</dml>
|<dml>[r]REPLACE {~ }*?[lm]InsertInto{[nl]~}*</dml>


#OnDuplicateKey
[r]ON DUPLICATE KEY UPDATE [lm]AssignList


#LimitRows
[r]LIMIT {~ }*~


#ValuesClause
[r]VALUES <a>(<parens_values><a>ValuesList</a></parens_values>)</a>
|[r]VALUES <a>ValuesRows</a>
|[r]VALUES <a>~*</a>


#Update
<dml>[r]UPDATE {ONLY }?[lm]{~}[nl][r]SET [lm]AssignList{[nl]~}*</dml>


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
%if V5_select_into_stacked {~{,[nl]~}*} elsif V5_select_into_item_wrapped {<f>~{,^~}*</f>} elsif V5_select_into_item_wrapped_flat_only {<fi>~{,^~}*</fi>} else {<table_select_into>~{,^~}*</table_select_into>} endif%


#TableRefList
%if V5_tableref_stacked {~{,[nl]~}*} elsif V5_tableref_item_wrapped {<f>~{,^~}*</f>} elsif V5_tableref_item_wrapped_flat_only {<fi>~{,^~}*</fi>} else {<table_tableref>~{,^~}*</table_tableref>} endif%


#GroupByItemList
%if V5_groupby_stacked {~{,[nl]~}*} elsif V5_groupby_item_wrapped {<f>~{,^~}*</f>} elsif V5_groupby_item_wrapped_flat_only {<fi>~{,^~}*</fi>} else {<table_groupby>~{,^~}*</table_groupby>} endif%


#GroupingSetsItemList
<parens_grouping_sets><a>%if V5_grouping_sets_stacked {~{,[nl]~}*} elsif V5_grouping_sets_item_wrapped {<f>~{,^~}*</f>} elsif V5_grouping_sets_item_wrapped_flat_only {<fi>~{,^~}*</fi>} else {<table_grouping_sets>~{,^~}*</table_grouping_sets>} endif%</a></parens_grouping_sets>


#OrderByList
%if V5_orderby_stacked {~{,[nl]~}*} elsif V5_orderby_item_wrapped {<f>~{,^~}*</f>} elsif V5_orderby_item_wrapped_flat_only {<fi>~{,^~}*</fi>} else {<table_orderby>~{,^~}*</table_orderby>} endif%


#AssignList
%if V5_assign_stacked {<tabs_assign>~{,[nl]~}*</tabs_assign>} elsif V5_assign_item_wrapped {<f><tabs_assign>~{,^~}*</tabs_assign></f>} elsif V5_assign_item_wrapped_flat_only {<fi><tabs_assign>~{,^~}*</tabs_assign></fi>} else {<table_assign><tabs_assign>~{,^~}*</tabs_assign></table_assign>} endif%


#ParamList
<parens_param><a>%if V5_param_stacked {<tabs_param>~{,[nl]~}*</tabs_param>} elsif V5_param_item_wrapped {<f><tabs_param>~{,^~}*</tabs_param></f>} elsif V5_param_item_wrapped_flat_only {<fi><tabs_param>~{,^~}*</tabs_param></fi>} else {<table_param><tabs_param>~{,^~}*</tabs_param></table_param>} endif%</a></parens_param>


#ParamDeclList
<parens_paramdecl><a>%if V5_paramdecl_stacked {<tabs_paramdecl>~{,[nl]~}*</tabs_paramdecl>} elsif V5_paramdecl_item_wrapped {<f><tabs_paramdecl>~{,^~}*</tabs_paramdecl></f>} elsif V5_paramdecl_item_wrapped_flat_only {<fi><tabs_paramdecl>~{,^~}*</tabs_paramdecl></fi>} else {<table_paramdecl><tabs_paramdecl>~{,^~}*</tabs_paramdecl></table_paramdecl>} endif%</a></parens_paramdecl>


#ColumnList
<parens_column><a>%if V5_column_stacked {~{,[nl]~}*} elsif V5_column_item_wrapped {<f>~{,^~}*</f>} elsif V5_column_item_wrapped_flat_only {<fi>~{,^~}*</fi>} else {<table_column>~{,^~}*</table_column>} endif%</a></parens_column>


#JoinClause
%if V45_stack_nested_joins_vertically {<a>~[nl]<g>JoinOperator ~{^~}*</g></a>} else {<a>~^JoinOperator ~{^~}*</a>} endif%


#CreateView
%if _lang_mysql {<f>CREATE {~ }*?VIEW ~</f>} else {<f>CREATE {~ }*?VIEW<i>^~</i></f>} endif% (<parens_create_view><a>ViewColumns</a></parens_create_view>){^~}*? CreateAs<f>{^~}*</f>
|%if _lang_mysql {<f>CREATE {~ }*?VIEW ~{^~}*?</f>} else {<f>CREATE {~ }*?VIEW<i>^~</i>{^~}*?</f>} endif% CreateAs<f>{^~}*</f>


#DataType
{OBJECT }?(<parens_create_type><a>%if V5_create_type_stacked {<tabs>~{,[nl]~}*</tabs>} elsif V5_create_type_item_wrapped {<f><tabs>~{,^~}*</tabs></f>} elsif V5_create_type_item_wrapped_flat_only {<fi><tabs>~{,^~}*</tabs></fi>} else {<table_create_type><tabs>~{,^~}*</tabs></table_create_type>} endif%</a></parens_create_type>)
|RECORD (<parens_record_type><a>%if V5_record_type_stacked {<tabs>~{,[nl]~}*</tabs>} elsif V5_record_type_item_wrapped {<f><tabs>~{,^~}*</tabs></f>} elsif V5_record_type_item_wrapped_flat_only {<fi><tabs>~{,^~}*</tabs></fi>} else {<table_record_type><tabs>~{,^~}*</tabs></table_record_type>} endif%</a></parens_record_type>)


#ColumnSpec
<fc>~<tab>~{^~}*</fc>


#CreateAs
AS[nl]~


#CreateAsQuery #CreateAs
~


#RelationalProperties
~{,[nl]~}*


#CreateTable
%if _lang_mysql {CREATE {~ }*?TABLE <f>~{^~}*?</f>[nl]CreateAsQuery} endif%
|<f>CREATE {~ }*?TABLE<i>^~</i></f> (<parens_create_table><a>TableColumns</a></parens_create_table>){^~}*


#AlterTable
%if _lang_pgsql {%if V45_comma_leading {<g>ALTER TABLE {~ }*?QName<i>^~{^,[sp]~}*</i></g>} elsif V45_comma_leading_with_space {<g>ALTER TABLE {~ }*?QName<i>^~{^,[sp]~}*</i></g>} elsif V45_comma_leading_CDM {<g>ALTER TABLE {~ }*?QName<i>^~{^,[sp]~}*</i></g>} else {<g>ALTER TABLE {~ }*?QName<i>^~{,^~}*</i></g>} endif%} endif%
|%if _lang_pgsql {<g>ALTER TABLE {~ }*?QName<i>^<f>~{^~}*</f></i></g>} endif%
|%if _lang_mysql {%if V45_comma_leading {<g>ALTER {~ }*?TABLE {~ }*?QName<i>^~{^,[sp]~}*</i></g>} elsif V45_comma_leading_with_space {<g>ALTER {~ }*?TABLE {~ }*?QName<i>^~{^,[sp]~}*</i></g>} elsif V45_comma_leading_CDM {<g>ALTER {~ }*?TABLE {~ }*?QName<i>^~{^,[sp]~}*</i></g>} else {<g>ALTER {~ }*?TABLE {~ }*?QName<i>^~{,^~}*</i></g>} endif%} endif%
|%if _lang_mysql {<g>ALTER {~ }*?TABLE {~ }*?QName<i>^<f>~{^~}*</f></i></g>} endif%


#Todo
%if _lang_mysql {{LANGUAGE SQL|{NOT }?DETERMINISTIC|CONTAINS SQL|NO SQL|READS SQL DATA|MODIFIES SQL DATA|SQL SECURITY ~|COMMENT ~}{[nl]{LANGUAGE SQL|{NOT }?DETERMINISTIC|CONTAINS SQL|NO SQL|READS SQL DATA|MODIFIES SQL DATA|SQL SECURITY ~|COMMENT ~}}*} endif%
|%if _lang_mysql {[r]INTO {OUTFILE|DUMPFILE} [lm]{~{ CHARACTER SET ~}?<g>{^<f>{FIELDS|COLUMNS}{^{{TERMINATED|ENCLOSED|ESCAPED} BY ~|OPTIONALLY ENCLOSED BY ~}}+</f>}?{^<f>LINES{^{{STARTING|TERMINATED} BY ~}}+</f>}?</g>}} endif%


#AlterProcedure
<g>ALTER PROCEDURE ~<i>{^~}+</i></g>


#LoadDataInfile
<g>LOAD DATA {~ }*?INFILE ~<i>^{{REPLACE|IGNORE} }?INTO TABLE ~{ PARTITION (<a>~</a>)}?{^CHARACTER SET ~}?{^<f>{FIELDS|COLUMNS}{^{{TERMINATED|ENCLOSED|ESCAPED} BY ~|OPTIONALLY ENCLOSED BY ~}}+</f>}?{^<f>LINES{^{{STARTING|TERMINATED} BY ~}}+</f>}?{^IGNORE ~ {LINES|ROWS}}?{^(<a>~</a>)}?{^SET [lm]{~}}?</i></g>
)TPL";
}

}  // namespace ZK7NS
