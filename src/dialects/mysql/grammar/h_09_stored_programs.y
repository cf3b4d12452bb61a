/* Stored programs: CREATE PROCEDURE, FUNCTION (stored and loadable) and
   TRIGGER, ALTER PROCEDURE and FUNCTION, and the statements of their
   bodies: BEGIN ... END with its declarations, the cursor statements, IF,
   CASE, the loops, LEAVE, ITERATE, RETURN, LABEL and GOTO. */

/* ---- statements inside stored programs ---- */
routine_statement : compound_statement | simple_routine_statement ;
compound_statement
  : begin_end_block | goto_statement | if_statement | case_statement | label_statement | loop_statement
  | leave_statement | iterate_statement | repeat_statement | return_statement | while_statement
  | open_statement | fetch_statement | close_statement
  ;
simple_routine_statement
  : dml_statement | replace_statement | set_statement | do_statement | truncate_statement
  | transaction_control_statement | call_statement | prepared_statement_command | explain_statement
  | show_statement | create_table_statement | alter_table_statement | create_index_statement
  | drop_statement | rename_table_statement | analyze_table_statement | repair_table_statement
  | checksum_table_statement
  | check_table_statement { YYGUARD; DEPRECATED($$, "5.0.12", "CHECK TABLE is disallowed in stored procedures", "CHECK TABLE in stored procedure"); }
  | optimize_table_statement
      { YYGUARD; DEPRECATED($$, "5.0.12", "OPTIMIZE TABLE is disallowed in stored procedures", "OPTIMIZE TABLE in stored procedure"); }
  | grant_statement { YYGUARD; DEPRECATED($$, "5.1.23", "", "GRANT and REVOKE are prohibited within stored functions and triggers"); }
  | revoke_statement { YYGUARD; DEPRECATED($$, "5.1.23", "", "GRANT and REVOKE are prohibited within stored functions and triggers"); }
  | load_master_statement { YYGUARD; RoutineLoadNote($$); }
  | handler_statement | flush_statement | cache_index_statement | load_index_statement | load_data_statement
  | kill_statement | purge_statement | reset_statement | change_master_statement | slave_statement
  | create_user_statement | rename_user_statement | backup_table_statement | restore_table_statement
  | create_database_statement | alter_database_statement | create_view_statement | alter_view_statement
  ;
routine_statement_list : routine_statements { YYGUARD; WRAP($$, RPN_StmtList); } ;
routine_statements
  : routine_statement ';' { YYGUARD; BUILD($$, TMP_LIST2, $1, $2); }
  | routine_statements routine_statement ';' { YYGUARD; APPEND($$, $2, $3); }
  ;

/* ---- blocks ---- */
begin_end_block
  : BEGIN block_contents END end_label_option
      { YYGUARD; BUILD($$, RPN_Block, $1, $2, $3, $4); STATEMENT_NOTE($$, "BEGIN ... END compound statement"); }
  | begin_label BEGIN block_contents END end_label_option
      { YYGUARD; BUILD($2, RPN_Block, $2, $3, $4, $5); STATEMENT_NOTE($2, "BEGIN ... END compound statement");
        BUILD($$, TMP_LIST, $1, $2); }
  ;
block_contents
  :
  | declarations { YYGUARD; WRAP($$, RPN_StmtList); }
  | routine_statements { YYGUARD; WRAP($$, RPN_StmtList); }
  | declarations routine_statements { YYGUARD; BUILD($$, RPN_StmtList, $1, $2); }
  ;
begin_label : Label ':' { YYGUARD; BUILD($$, RPN_Label, $1, $2); } ;
end_label_option : | identifier { YYGUARD; WRAP($$, RPN_EndLabel); } ;
label_reference : identifier { YYGUARD; WRAP($$, RPN_EndLabel); } ;
declarations : declaration_items { YYGUARD; WRAP($$, RPN_DeclSet); WRAP($$, RPN_Stmt); } ;
declaration_items
  : declaration { YYGUARD; WRAP($$, TMP_LIST2); }
  | declaration_items declaration { YYGUARD; APPEND($$, $2); }
  ;
declaration
  : DECLARE variable_names data_type charset_or_binary_option ';'
      { YYGUARD; BUILD($2, RPN_VariableDecl, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2, $5); }
  | DECLARE variable_names data_type charset_or_binary_option DEFAULT expression ';'
      { YYGUARD; BUILD($5, RPN_Default, $5, $6); BUILD($2, RPN_VariableDecl, $2, $3, $4, $5); BUILD($$, TMP_LIST, $1, $2, $7); }
  | DECLARE simple_name CONDITION FOR condition_value ';'
      { YYGUARD; BUILD($2, RPN_ExceptionConditionDecl, $2, $3, $4, $5); BUILD($$, TMP_LIST, $1, $2, $6); }
  | DECLARE simple_name CURSOR FOR query ';'
      { YYGUARD; IntoCheckText($5, "INTO clause of SELECT statement in DECLARE CURSOR"); BUILD($2, RPN_CursorSpec, $2, $3, $4, $5);
        BUILD($$, TMP_LIST, $1, $2, $6); }
  | DECLARE simple_name CURSOR FOR show_command ';'
      { YYGUARD; UNDOCUMENTED($5, "0", "Cursor for a SHOW statement");
        DEPRECATED($5, "5.1.23", "USE: SELECT", "Cursor for a SHOW statement"); BUILD($2, RPN_CursorSpec, $2, $3, $4, $5);
        BUILD($$, TMP_LIST, $1, $2, $6); }
  | DECLARE handler_type HANDLER FOR handler_conditions routine_statement ';'
      { YYGUARD; BUILD($2, RPN_ExceptionHandlerDecl, $2, $3, $4, $5, $6); BUILD($$, TMP_LIST, $1, $2, $7); }
  ;
variable_names
  : simple_name { YYGUARD; WRAP($$, TMP_LIST2); }
  | variable_names ',' simple_name { YYGUARD; APPEND($$, $2, $3); }
  ;
condition_value
  : SQLSTATE string_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | SQLSTATE VALUE string_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  | IntegerLiteral { YYGUARD; LIMIT_NUMBER($$); }
  ;
handler_type : CONTINUE | EXIT | UNDO ;
handler_conditions
  : handler_condition { YYGUARD; WRAP($$, TMP_LIST2); }
  | handler_conditions ',' handler_condition { YYGUARD; APPEND($$, $2, $3); }
  ;
handler_condition
  : condition_value
  | simple_name
  | SQLEXCEPTION
  | SQLWARNING
  | NOT_ FOUND { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;

/* ---- cursors ---- */
open_statement
  : OPEN simple_name { YYGUARD; SUPPORTED($1, "5.0.0", "OPEN Cursor"); BUILD($$, RPN_OpenStmt, $1, $2); WRAP($$, RPN_Stmt); }
  ;
fetch_statement
  : FETCH fetch_direction simple_name INTO variable_names
      { YYGUARD; BUILD($4, RPN_IntoListClause, $4, $5); ++m_into_lists; BUILD($$, RPN_FetchStmt, $1, $2, $3, $4); STATEMENT_NOTE($$, "FETCH Cursor"); }
  ;
fetch_direction : | FROM | NEXT FROM { YYGUARD; BUILD($$, TMP_LIST, $1, $2); } ;
close_statement : CLOSE simple_name { YYGUARD; BUILD($$, RPN_CloseStmt, $1, $2); STATEMENT_NOTE($$, "CLOSE Cursor"); } ;

/* ---- conditionals ---- */
if_statement
  : IF condition THEN routine_statement_list elseif_parts_option else_part_option END IF
      { YYGUARD; BUILD($$, RPN_IfStmt, $1, $2, $3, $4, $5, $6, $7, $8); STATEMENT_NOTE($$, "IF Statement"); }
  ;
elseif_parts_option : | elseif_parts ;
elseif_parts
  : elseif_part
  | elseif_parts elseif_part { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
elseif_part : ELSEIF condition THEN routine_statement_list { YYGUARD; BUILD($$, RPN_Elsif, $1, $2, $3, $4); } ;
else_part_option : | ELSE routine_statement_list { YYGUARD; BUILD($$, RPN_Else, $1, $2); } ;
case_statement
  : CASE expression case_branches case_else_option END CASE
      { YYGUARD; BUILD($$, RPN_CaseStmt, $1, $2, $3, $4, $5, $6); STATEMENT_NOTE($$, "CASE statement"); }
  | CASE case_branches case_else_option END CASE
      { YYGUARD; BUILD($$, RPN_CaseStmt, $1, $2, $3, $4, $5); STATEMENT_NOTE($$, "CASE statement"); }
  ;
case_branches
  : case_branch
  | case_branches case_branch { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
case_branch : WHEN expression THEN routine_statement_list { YYGUARD; BUILD($$, RPN_CaseStmtWhen, $1, $2, $3, $4); } ;
case_else_option : | ELSE routine_statement_list { YYGUARD; BUILD($$, RPN_CaseStmtElse, $1, $2); } ;

/* ---- loops and jumps ---- */
loop_statement
  : LOOP routine_statement_list END LOOP end_label_option
      { YYGUARD; BUILD($$, RPN_LoopStmt, $1, $2, $3, $4, $5); STATEMENT_NOTE($$, "LOOP Statement"); }
  | begin_label LOOP routine_statement_list END LOOP end_label_option
      { YYGUARD; BUILD($2, RPN_LoopStmt, $2, $3, $4, $5, $6); STATEMENT_NOTE($2, "LOOP Statement"); BUILD($$, TMP_LIST, $1, $2); }
  ;
while_statement
  : WHILE condition DO routine_statement_list END WHILE end_label_option
      { YYGUARD; BUILD($$, RPN_WhileStmt, $1, $2, $3, $4, $5, $6, $7); STATEMENT_NOTE($$, "WHILE"); }
  | begin_label WHILE condition DO routine_statement_list END WHILE end_label_option
      { YYGUARD; BUILD($2, RPN_WhileStmt, $2, $3, $4, $5, $6, $7, $8); STATEMENT_NOTE($2, "WHILE"); BUILD($$, TMP_LIST, $1, $2); }
  ;
repeat_statement
  : REPEAT routine_statement_list UNTIL condition END REPEAT end_label_option
      { YYGUARD; BUILD($$, RPN_RepeatUntilStmt, $1, $2, $3, $4, $5, $6, $7); STATEMENT_NOTE($$, "REPEAT Statement"); }
  | begin_label REPEAT routine_statement_list UNTIL condition END REPEAT end_label_option
      { YYGUARD; BUILD($2, RPN_RepeatUntilStmt, $2, $3, $4, $5, $6, $7, $8); STATEMENT_NOTE($2, "REPEAT Statement");
        BUILD($$, TMP_LIST, $1, $2); }
  ;
leave_statement : LEAVE label_reference { YYGUARD; BUILD($$, RPN_ExitStmt, $1, $2); STATEMENT_NOTE($$, "LEAVE Statement"); } ;
iterate_statement
  : ITERATE label_reference { YYGUARD; BUILD($$, RPN_ContinueStmt, $1, $2); STATEMENT_NOTE($$, "ITERATE Statement"); }
  ;
return_statement : RETURN expression { YYGUARD; BUILD($$, RPN_ReturnStmt, $1, $2); STATEMENT_NOTE($$, "RETURN"); } ;
label_statement
  : LABEL identifier { YYGUARD; RENAME($2, RPT_Label); BUILD($$, RPN_Label, $1, $2); SUPPORTED($$, "5.0.0", "LABEL Statement"); }
  ;
goto_statement : GOTO identifier { YYGUARD; BUILD($$, RPN_GotoStmt, $1, $2); STATEMENT_NOTE($$, "GOTO Statement"); } ;

/* ---- routines and triggers ---- */
create_procedure_statement
  : CREATE definer_clause_option PROCEDURE routine_name '(' procedure_parameters_option ')' routine_characteristics_option routine_statement
      { YYGUARD; if (!IS_EMPTY($2)) { SUPPORTED($2, "5.1.8", "DEFINER = user | CURRENT_USER"); }
        WRAP($9, RPN_StmtList); BUILD($3, RPN_ProcedureBody, $3, $4, $5, $6, $7, $8, $9);
        BUILD($$, RPN_CreateProcedure, $1, $2, $3); SUPPORTED($$, "5.0.0", "CREATE PROCEDURE Statement"); WRAP($$, RPN_Stmt); }
  ;
create_function_statement
  : CREATE definer_clause_option FUNCTION routine_name '(' function_parameters_option ')' RETURNS data_type charset_or_binary_option routine_characteristics_option routine_statement
      { YYGUARD; if (!IS_EMPTY($2)) { SUPPORTED($2, "5.1.8", "DEFINER = user | CURRENT_USER"); }
        BUILD($8, RPN_Returns, $8, $9, $10); WRAP($12, RPN_StmtList); BUILD($3, RPN_FunctionBody, $3, $4, $5, $6, $7, $8, $11, $12);
        BUILD($$, RPN_CreateFunction, $1, $2, $3); SUPPORTED($$, "5.0.0", "CREATE FUNCTION Statement"); WRAP($$, RPN_Stmt); }
  | CREATE FUNCTION qualified_name RETURNS udf_type SONAME string_expression
      { YYGUARD; RENAME($5, RPT_Identifier_); WRAP($5, RPN_QName); WRAP($5, RPN_DataType); BUILD($4, RPN_Returns, $4, $5);
        BUILD($6, RPN_Soname, $6, $7); BUILD($2, RPN_FunctionBody, $2, $3, $4, $6); BUILD($$, RPN_CreateFunction, $1, $2); WRAP($$, RPN_Stmt); }
  | CREATE AGGREGATE FUNCTION qualified_name RETURNS udf_type SONAME string_expression
      { YYGUARD; SUPPORTED($2, "3.23.0", "AGGREGATE"); RENAME($6, RPT_Identifier_); WRAP($6, RPN_QName); WRAP($6, RPN_DataType);
        BUILD($5, RPN_Returns, $5, $6); BUILD($7, RPN_Soname, $7, $8); BUILD($2, RPN_FunctionBody, $2, $3, $4, $5, $7);
        BUILD($$, RPN_CreateFunction, $1, $2); WRAP($$, RPN_Stmt); }
  ;
udf_type : INTEGER | REAL | STRING ;
create_trigger_statement
  : CREATE definer_clause_option TRIGGER qualified_name trigger_timing trigger_event ON table_name FOR EACH ROW routine_statement
      { YYGUARD; if (!IS_EMPTY($2)) { SUPPORTED($2, "5.0.13", "DEFINER = user | CURRENT_USER"); }
        WRAP($6, RPN_TriggerEvents); BUILD($7, RPN_TriggerOn, $7, $8); BUILD($9, RPN_TriggerType, $9, $10, $11);
        WRAP($12, RPN_StmtList); BUILD($3, RPN_TriggerBody, $3, $4, $5, $6, $7, $9, $12);
        BUILD($$, RPN_CreateTrigger, $1, $2, $3); SUPPORTED($$, "5.0.2", "CREATE TRIGGER Statement"); WRAP($$, RPN_Stmt); }
  ;
trigger_timing : AFTER { YYGUARD; WRAP($$, RPN_TriggerTiming); } | BEFORE { YYGUARD; WRAP($$, RPN_TriggerTiming); } ;
trigger_event
  : INSERT { YYGUARD; WRAP($$, RPN_TriggerEvent); }
  | UPDATE { YYGUARD; WRAP($$, RPN_TriggerEvent); }
  | DELETE_ { YYGUARD; WRAP($$, RPN_TriggerEvent); }
  ;
function_parameters_option : | function_parameter_items { YYGUARD; WRAP($$, RPN_ParamDeclList); } ;
function_parameter_items
  : function_parameter { YYGUARD; WRAP($$, TMP_LIST2); }
  | function_parameter_items ',' function_parameter { YYGUARD; APPEND($$, $2, $3); }
  ;
function_parameter : simple_name data_type charset_or_binary_option { YYGUARD; BUILD($$, RPN_ParamDeclItem, $1, $2, $3); } ;
procedure_parameters_option : | procedure_parameter_items { YYGUARD; WRAP($$, RPN_ParamDeclList); } ;
procedure_parameter_items
  : procedure_parameter { YYGUARD; WRAP($$, TMP_LIST2); }
  | procedure_parameter_items ',' procedure_parameter { YYGUARD; APPEND($$, $2, $3); }
  ;
procedure_parameter
  : parameter_mode simple_name data_type charset_option { YYGUARD; BUILD($$, RPN_ParamDeclItem, $1, $2, $3, $4); }
  ;
parameter_mode : | IN_ | OUT_ | INOUT ;
routine_characteristics_option : | routine_characteristics { YYGUARD; WRAP($$, RPN_Todo); } ;
routine_characteristics
  : routine_characteristic { YYGUARD; WRAP($$, TMP_LIST2); }
  | routine_characteristics routine_characteristic { YYGUARD; APPEND($$, $2); }
  ;
routine_characteristic
  : LANGUAGE SQL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | COMMENT string_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | DETERMINISTIC
  | NOT_ DETERMINISTIC { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | CONTAINS SQL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | NO SQL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | SQL_ SECURITY DEFINER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  | SQL_ SECURITY INVOKER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  | READS SQL_ DATA { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  | MODIFIES SQL_ DATA { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  ;
alter_routine_statement
  : ALTER FUNCTION routine_name alter_characteristics_option
      { YYGUARD; BUILD($$, RPN_AlterFunction, $1, $2, $3, $4); SUPPORTED($$, "5.0.0", "ALTER FUNCTION"); WRAP($$, RPN_Stmt); }
  | ALTER PROCEDURE routine_name alter_characteristics_option
      { YYGUARD; BUILD($$, RPN_AlterProcedure, $1, $2, $3, $4); SUPPORTED($$, "5.0.0", "ALTER PROCEDURE"); WRAP($$, RPN_Stmt); }
  ;
alter_characteristics_option : | alter_characteristics ;
alter_characteristics
  : alter_characteristic
  | alter_characteristics alter_characteristic { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
alter_characteristic
  : LANGUAGE SQL_ { YYGUARD; BUILD($$, RPN_LanguageSQL, $1, $2); UNDOCUMENTED($$, "0", "LANGUAGE SQL option in Alter Procedure"); }
  | sql_security
  | COMMENT string_expression { YYGUARD; BUILD($$, RPN_CommentClause, $1, $2); }
  | DETERMINISTIC { YYGUARD; UNDOCUMENTED($1, "5.0.0", "DETERMINISTIC option"); WRAP($$, RPN_Deterministic); }
  | NOT_ DETERMINISTIC { YYGUARD; UNDOCUMENTED($2, "5.0.0", "DETERMINISTIC option"); BUILD($$, RPN_Deterministic, $1, $2); }
  | CONTAINS SQL_ { YYGUARD; BUILD($$, RPN_ContainsSql, $1, $2); }
  | NO SQL_ { YYGUARD; BUILD($$, RPN_ContainsSql, $1, $2); }
  | READS SQL_ DATA { YYGUARD; BUILD($$, RPN_SqlData, $1, $2, $3); }
  | MODIFIES SQL_ DATA { YYGUARD; BUILD($$, RPN_SqlData, $1, $2, $3); }
  ;
