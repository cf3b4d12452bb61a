/* Statements of SQL procedure bodies: statement lists with their labels, the
   assignment statement, CASE, FOR, GET DIAGNOSTICS, GOTO, IF, ITERATE, LEAVE,
   LOOP, REPEAT, RESIGNAL, SIGNAL, RETURN and WHILE. OPEN, FETCH and CLOSE
   of procedure bodies are in g41_cursor_statements.y. */

/* The procedure statements other than the compound statement (which
   g50_compound_statement.y adds to sql_procedure_statement): also the
   triggered statements of a trigger. */
sql_procedure_statement
    : procedure_simple_statement
    ;

procedure_simple_statement
    : assignment_statement
    | case_statement
    | for_statement
    | get_diagnostics_statement
    | goto_statement
    | if_statement
    | iterate_statement
    | leave_statement
    | loop_statement
    | repeat_statement
    | resignal_statement
    | signal_statement
    | return_statement
    | while_statement
    | procedure_sql_statement
    ;

/* ---- statement lists ---- */
procedure_body
    : procedure_statement_list { YYGUARD; WRAP($1, RPN_StmtList); $$ = $1; }
    ;

procedure_statement_list
    : labelled_procedure_statement ';' { YYGUARD; BUILD($$, TMP_LIST2, $1, $2); }
    | procedure_statement_list labelled_procedure_statement ';' { YYGUARD; APPEND($1, $2, $3); }
    ;

labelled_procedure_statement
    : sql_procedure_statement
    | statement_label sql_procedure_statement { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

statement_label
    : Label ':' { YYGUARD; BUILD($$, RPN_Label, $1, $2); }
    ;

opt_end_label
    : { }
    | identifier { YYGUARD; WRAP($1, RPN_EndLabel); $$ = $1; }
    ;

/* ---- SET target = value ---- */
assignment_statement
    : SET assignment_list { YYGUARD; ZOS_STMT($$, RPN_AssignStmt, $1, $2); }
    ;

assignment_list
    : assignment { YYGUARD; BUILD($$, RPN_AssignList, $1); NODE_CAT($$, ::ZK7NS::zos_act::PARALLEL); }
    | assignment_list ',' assignment { YYGUARD; APPEND($1, $2, $3); }
    ;

assignment
    : assignment_target Equal assignment_value
      { YYGUARD; WRAP($1, RPN_Lhs); WRAP($3, RPN_Rhs); BUILD($$, RPN_Assign, $1, $2, $3); }
    | '(' assignment_target ')' Equal assignment_value
      { YYGUARD; BUILD($1, RPN_Lhs, $1, $2, $3); WRAP($5, RPN_Rhs); BUILD($$, RPN_Assign, $1, $4, $5); }
    | '(' assignment_targets ')' Equal '(' assignment_values ')'
      { YYGUARD; BUILD($1, RPN_Lhs, $1, $2, $3); ZOS_EXPR($5, ::ZK7NS::zos_act::WITHIN_PARENS, $5, $6, $7);
        WRAP($5, RPN_Rhs); CHECK_EVENT($5, 109); BUILD($$, RPN_Assign, $1, $4, $5); }
    /* No item-count check here: the count check sees a fullselect as one
       item and would warn about every matching SET (A, B) = (SELECT X, Y ...). */
    | '(' assignment_targets ')' Equal '(' fullselect ')'
      { CONFLICT_TICKET(); YYGUARD; BUILD($1, RPN_Lhs, $1, $2, $3);
        ZOS_EXPR($5, ::ZK7NS::zos_act::WITHIN_PARENS, $5, $6, $7); WRAP($5, RPN_Rhs);
        BUILD($$, RPN_Assign, $1, $4, $5); }
    | '(' assignment_target ')' Equal '(' VALUES assignment_value ')'
      { YYGUARD; BUILD($1, RPN_Lhs, $1, $2, $3); ZOS_EXPR($7, ::ZK7NS::zos_act::LIST, $7);
        BUILD($6, RPN_ValuesClause, $6, $7); ZOS_EXPR($6, ::ZK7NS::zos_act::VALUES_CLAUSE, $6);
        ZOS_EXPR($5, ::ZK7NS::zos_act::WITHIN_PARENS, $5, $6, $8); WRAP($5, RPN_Rhs);
        BUILD($$, RPN_Assign, $1, $4, $5); }
    | '(' assignment_targets ')' Equal '(' VALUES '(' assignment_values ')' ')'
      { YYGUARD; BUILD($1, RPN_Lhs, $1, $2, $3); BUILD($6, RPN_ValuesClause, $6, $7, $8, $9);
        ZOS_EXPR($6, ::ZK7NS::zos_act::VALUES_CLAUSE, $6); ZOS_EXPR($5, ::ZK7NS::zos_act::WITHIN_PARENS, $5, $6, $10);
        WRAP($5, RPN_Rhs); CHECK_EVENT($5, 109); BUILD($$, RPN_Assign, $1, $4, $5); }
    ;

assignment_target
    : qualified_name
    | host_variable
    ;

assignment_targets
    : assignment_target ',' assignment_target { YYGUARD; BUILD($$, TMP_LIST2, $1, $2, $3); }
    | assignment_targets ',' assignment_target { YYGUARD; APPEND($1, $2, $3); }
    ;

assignment_value
    : expression
    | DEFAULT { YYGUARD; WRAP($1, RPN_Default); ZOS_EXPR($$, ::ZK7NS::zos_act::DEFAULT_, $1); }
    ;

assignment_values
    : assignment_value ',' assignment_value { YYGUARD; ZOS_EXPR($$, ::ZK7NS::zos_act::LIST, $1, $2, $3); }
    | assignment_values ',' assignment_value { YYGUARD; APPEND($1, $2, $3); }
    ;

/* ---- CASE ---- */
case_statement
    : CASE case_statement_branches END CASE { YYGUARD; ZOS_STMT($$, RPN_CaseStmt, $1, $2, $3, $4); }
    ;

case_statement_branches
    : searched_case_branches opt_case_statement_else { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | expression simple_case_branches opt_case_statement_else { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

searched_case_branches
    : WHEN search_condition THEN procedure_body
      { YYGUARD; BUILD($1, RPN_CaseStmtWhen, $1, $2, $3, $4); BUILD($$, TMP_LIST2, $1); }
    | searched_case_branches WHEN search_condition THEN procedure_body
      { YYGUARD; BUILD($2, RPN_CaseStmtWhen, $2, $3, $4, $5); APPEND($1, $2); }
    ;

simple_case_branches
    : WHEN expression THEN procedure_body
      { YYGUARD; BUILD($1, RPN_CaseStmtWhen, $1, $2, $3, $4); BUILD($$, TMP_LIST, $1); }
    | simple_case_branches WHEN expression THEN procedure_body
      { YYGUARD; BUILD($2, RPN_CaseStmtWhen, $2, $3, $4, $5); APPEND($1, $2); }
    ;

opt_case_statement_else
    : { }
    | ELSE procedure_body { YYGUARD; BUILD($$, RPN_CaseStmtElse, $1, $2); }
    ;

/* ---- FOR ---- */
for_statement
    : FOR for_loop_cursor DO procedure_body END FOR opt_end_label
      { YYGUARD; ZOS_STMT($$, RPN_CursorForStmt, $1, $2, $3, $4, $5, $6, $7); }
    | FOR identifier AS for_loop_cursor DO procedure_body END FOR opt_end_label
      { YYGUARD; WRAP($2, RPN_LoopIndexDecl); BUILD($2, TMP_LIST, $2, $3);
        ZOS_STMT($$, RPN_CursorForStmt, $1, $2, $4, $5, $6, $7, $8, $9); }
    ;

for_loop_cursor
    : for_cursor_clause select_statement { YYGUARD; BUILD($$, RPN_ForLoopCursor, $1, $2); }
    | select_statement { YYGUARD; WRAP($1, RPN_ForLoopCursor); $$ = $1; }
    ;

for_cursor_clause
    : identifier CURSOR opt_cursor_hold FOR { YYGUARD; BUILD($$, RPN_CursorForClause, $1, $2, $3, $4); }
    ;

opt_cursor_hold
    : { }
    | WITH HOLD { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | WITHOUT HOLD { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- GET DIAGNOSTICS ---- */
get_diagnostics_statement
    : GET DIAGNOSTICS diagnostics_request { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;

diagnostics_request
    : statement_diagnostics_items
    | diagnostics_target Equal DB2_GET_DIAGNOSTICS_DIAGNOSTICS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | diagnostics_target Equal DB2_SQL_NESTING_LEVEL
      { YYGUARD; SUPPORTED($3, "10.0.0", "DB2_SQL_NESTING_LEVEL");
        MESSAGE($3, SEV_WARNING, "DB2_SQL_NESTING_LEVEL is not supported by some DB2 servers");
        BUILD($$, TMP_LIST, $1, $2, $3); }
    | diagnostics_target Equal ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | diagnostics_target Equal ALL all_diagnostics_parts { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | diagnostics_condition diagnostics_condition_ref condition_diagnostics_items
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

diagnostics_target
    : host_variable
    | identifier
    ;

statement_diagnostics_items
    : statement_diagnostics_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | statement_diagnostics_items ',' statement_diagnostics_item { YYGUARD; APPEND($1, $2, $3); }
    ;

statement_diagnostics_item
    : diagnostics_target Equal statement_item_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

statement_item_name
    : MORE
    | NUMBER
    | ROW_COUNT
    | RETURN_STATUS { YYGUARD; DEPRECATED($1, "9.1.0", "Use: DB2_RETURN_STATUS", "RETURN_STATUS"); }
    | diagnostics_item_name
    ;

diagnostics_item_name
    : Identifier
      { YYGUARD; if (!::ZK7NS::zos_act::DiagnosticsItemName($1)) MESSAGE($1, SEV_ERROR, "Item name must begin with 'DB2_'");
        else WRAP($1, RPN_QName); $$ = $1; }
    ;

all_diagnostics_parts
    : all_diagnostics_part { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | all_diagnostics_parts ',' all_diagnostics_part { YYGUARD; APPEND($1, $2, $3); }
    ;

all_diagnostics_part
    : STATEMENT
    | CONNECTION
    | CONNECTION diagnostics_number { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CONDITION
    | CONDITION diagnostics_number { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

diagnostics_number
    : IntegerLiteral
    | host_variable
    ;

diagnostics_condition
    : CONDITION
    | EXCEPTION { YYGUARD; DEPRECATED($1, "9.1.0", "Use: CONDITION", "EXCEPTION"); }
    ;

diagnostics_condition_ref
    : host_variable
    | IntegerLiteral
    | identifier
    ;

condition_diagnostics_items
    : condition_diagnostics_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | condition_diagnostics_items ',' condition_diagnostics_item { YYGUARD; APPEND($1, $2, $3); }
    ;

condition_diagnostics_item
    : diagnostics_target Equal condition_item_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

condition_item_name
    : CATALOG_NAME
    | CONDITION_NUMBER
    | CURSOR_NAME
    | MESSAGE_TEXT
    | RETURNED_SQLSTATE
    | SERVER_NAME
    | diagnostics_item_name
    ;

/* ---- GOTO, IF, ITERATE, LEAVE, LOOP, REPEAT, WHILE ---- */
goto_statement
    : GOTO identifier { YYGUARD; ZOS_STMT($$, RPN_GotoStmt, $1, $2); }
    ;

if_statement
    : IF search_condition THEN procedure_body opt_elseif_branches opt_if_else END IF
      { YYGUARD; ZOS_STMT($$, RPN_IfStmt, $1, $2, $3, $4, $5, $6, $7, $8); }
    ;

opt_elseif_branches
    : { }
    | elseif_branches
    ;

elseif_branches
    : ELSEIF search_condition THEN procedure_body
      { YYGUARD; BUILD($1, RPN_Elsif, $1, $2, $3, $4); BUILD($$, TMP_LIST, $1); }
    | elseif_branches ELSEIF search_condition THEN procedure_body
      { YYGUARD; BUILD($2, RPN_Elsif, $2, $3, $4, $5); APPEND($1, $2); }
    ;

opt_if_else
    : { }
    | ELSE procedure_body { YYGUARD; BUILD($$, RPN_Else, $1, $2); }
    ;

iterate_statement
    : ITERATE identifier { YYGUARD; ZOS_STMT($$, RPN_IterateStmt, $1, $2); }
    ;

leave_statement
    : LEAVE identifier { YYGUARD; ZOS_STMT($$, RPN_LeaveStmt, $1, $2); }
    ;

loop_statement
    : LOOP procedure_body END LOOP opt_end_label { YYGUARD; ZOS_STMT($$, RPN_LoopStmt, $1, $2, $3, $4, $5); }
    ;

repeat_statement
    : REPEAT procedure_body UNTIL search_condition END REPEAT opt_end_label
      { YYGUARD; ZOS_STMT($$, RPN_RepeatUntilStmt, $1, $2, $3, $4, $5, $6, $7); }
    ;

while_statement
    : WHILE search_condition DO procedure_body END WHILE opt_end_label
      { YYGUARD; ZOS_STMT($$, RPN_WhileStmt, $1, $2, $3, $4, $5, $6, $7); }
    ;

/* ---- RESIGNAL, SIGNAL, RETURN ---- */
resignal_statement
    : RESIGNAL { YYGUARD; ZOS_STMT($$, RPN_ResignalStmt, $1); }
    | RESIGNAL SQLSTATE opt_value_word sqlstate_value opt_signal_message_text
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4, $5); ZOS_STMT($$, RPN_ResignalStmt, $1, $2); }
    | RESIGNAL condition_name_ref opt_signal_message_text
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3); ZOS_STMT($$, RPN_ResignalStmt, $1, $2); }
    ;

signal_statement
    : SIGNAL SQLSTATE opt_value_word sqlstate_value opt_signal_message_text
      { YYGUARD; BUILD($2, RPN_SqlState, $2, $3, $4); BUILD($2, TMP_LIST, $2, $5);
        ZOS_STMT($$, RPN_SignalStmt, $1, $2); }
    | SIGNAL condition_name_ref opt_signal_message_text
      { YYGUARD; WRAP($2, RPN_SqlState); BUILD($2, TMP_LIST, $2, $3); ZOS_STMT($$, RPN_SignalStmt, $1, $2); }
    | SIGNAL SQLSTATE opt_value_word sqlstate_value '(' expression ')'
      { YYGUARD; BUILD($2, RPN_SqlState, $2, $3, $4); WRAP($6, RPN_SignalMessage);
        ZOS_STMT($$, RPN_SignalStmt, $1, $2, $5, $6, $7); }
    ;

opt_value_word
    : { }
    | VALUE
    ;

sqlstate_value
    : StringLiteral
    | host_variable { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, ::ZK7NS::zos_act::QNAME); $$ = $1; }
    | identifier { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, ::ZK7NS::zos_act::QNAME); $$ = $1; }
    ;

condition_name_ref
    : identifier { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, ::ZK7NS::zos_act::QNAME); $$ = $1; }
    ;

opt_signal_message_text
    : { }
    | SET MESSAGE_TEXT Equal expression { YYGUARD; BUILD($$, RPN_SignalMessage, $1, $2, $3, $4); }
    ;

return_statement
    : RETURN { YYGUARD; ZOS_STMT($$, RPN_ReturnStmt, $1); }
    | RETURN expression { CONFLICT_TICKET(); YYGUARD; ZOS_STMT($$, RPN_ReturnStmt, $1, $2); }
    | RETURN fullselect
      { CONFLICT_TICKET(); YYGUARD; SUPPORTED($2, "10.0.0", "Fullselect as return value");
        ZOS_STMT($$, RPN_ReturnStmt, $1, $2); }
    ;

/* The data-change and query statements of procedure bodies, wrapped as at
   the top level. */
procedure_sql_statement
    : insert_statement
    | update_statement { YYGUARD; WRAP($1, RPN_Stmt); $$ = $1; }
    | delete_statement { YYGUARD; WRAP($1, RPN_Stmt); $$ = $1; }
    | merge_statement
    | select_into_statement
    | values_statement
    ;
