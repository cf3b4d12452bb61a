/* Rules 126..182: PRINT, EXEC/EXECUTE (a procedure call or a string to
   execute), the call without EXEC at the start of a chunk, call parameters,
   RAISERROR, the assignments (SET and SELECT) and the statement wrapper of
   the SET options. A call keeps its parameter list as the last child of
   the procedure name's node. */

print_stmt
    : /*#126*/ PRINT value_or_list { YYGUARD; BUILD($1, RPN_PrintStmt, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

exec_stmt
    : /*#127*/ exec_call { YYGUARD; WRAP($$, RPN_Stmt); }
    ;

exec_call
    : /*#128*/ exec_keyword procedure_call { YYGUARD; BUILD($$, RPN_Call, $1, $2); }
    | /*#129*/ exec_keyword exec_string { YYGUARD; BUILD($$, RPN_ExecuteStmt, $1, $2); }
    ;

exec_keyword
    : /*#130*/ EXEC
    | /*#131*/ EXECUTE
    ;

implicit_call_stmt
    : /*#132*/ procedure_call { YYGUARD; BUILD($1, RPN_Call, $1); BUILD($$, RPN_Stmt, $1); }
    ;

/* [@status =] name [parameters] [WITH RECOMPILE] */
procedure_call
    : /*#133*/ called_procedure_name opt_param_list opt_exec_with_recompile
      { YYGUARD; if (!IS_EMPTY($2)) APPEND($1, $2); BUILD($$, TMP_LIST, $1, $3); }
    | /*#134*/ local_variable Equal called_procedure_name opt_param_list opt_exec_with_recompile
      { YYGUARD; APPEND($3, $4); WRAP($1, RPN_Lhs); WRAP($3, RPN_Expr); EXPR_CAT($3, ::ZK7NS::tsql_act::QNAME);
        WRAP($3, RPN_Rhs); BUILD($1, RPN_Assign, $1, $2, $3); BUILD($$, TMP_LIST, $1, $5); }
    ;

exec_string
    : /*#135*/ '(' exec_string_expr ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

exec_string_expr
    : /*#136*/ exec_string_operand
    | /*#137*/ exec_string_expr '+' exec_string_operand
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, ::ZK7NS::syb_act::PLUS); }
    | /*#138*/ exec_string_expr Cat exec_string_operand
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, ::ZK7NS::syb_act::STRING_CONCAT); }
    ;

exec_string_operand
    : /*#139*/ string_or_variable_expr
    ;

/* A procedure name with its group number keeps ';' and the number. */
called_procedure_name
    : /*#140*/ object_name
    | /*#141*/ object_name ';' IntegerLiteral { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    | /*#142*/ local_variable
    ;

opt_param_list
    : /*#143*/
    | /*#144*/ param_list
    ;

param_list
    : /*#145*/ param { YYGUARD; BUILD($$, RPN_ParamList, $1); }
    | /*#146*/ param_list ',' param { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

param
    : /*#147*/ param_value { YYGUARD; BUILD($$, RPN_Param, $1); }
    | /*#148*/ AtIdentifier Equal param_value
      { YYGUARD; WRAP($1, RPN_QName); BUILD($1, RPN_ParamName, $1, $2); BUILD($$, RPN_Param, $1, $3); }
    ;

param_value
    : /*#149*/ numeric_literal { YYGUARD; BUILD($$, RPN_Expr, $1); }
    | /*#150*/ '-' numeric_literal
      { YYGUARD; WRAP($2, RPN_Expr); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, ::ZK7NS::tsql_act::UNARY_MINUS); }
    | /*#151*/ StringLiteral { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, ::ZK7NS::tsql_act::STRING_LITERAL); }
    | /*#152*/ local_variable opt_output_keyword
      { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, ::ZK7NS::tsql_act::LOCAL_VAR); BUILD($$, TMP_LIST, $1, $2); }
    | /*#153*/ DEFAULT
      { YYGUARD; WRAP($1, RPN_Default); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, ::ZK7NS::tsql_act::DEFAULT_); }
    | /*#154*/ identifier
      { YYGUARD; WRAP($1, RPN_QName); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, ::ZK7NS::tsql_act::QNAME); }
    | /*#155*/ global_variable { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, ::ZK7NS::tsql_act::GLOBAL_VAR); }
    ;

opt_output_keyword
    : /*#156*/
    | /*#157*/ output_keyword
    ;

output_keyword
    : /*#158*/ OUTPUT
    | /*#159*/ OUT_ { YYGUARD; UNDOCUMENTED($$, "", "OUT instead of OUTPUT"); }
    ;

opt_exec_with_recompile
    : /*#160*/
    | /*#161*/ WITH RECOMPILE { YYGUARD; WRAP($2, RPN_Recompile); BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- RAISERROR ---- */
raiserror_stmt
    : /*#162*/ RAISERROR integer_literal_expression opt_raiserror_message opt_raiserror_args opt_with_errordata
      { YYGUARD; BUILD($1, RPN_RaiseStmt, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    ;

opt_raiserror_message
    : /*#163*/
    | /*#164*/ string_literal_expression
    | /*#165*/ local_variable_expression
    ;

opt_with_errordata
    : /*#166*/
    | /*#167*/ WITH ERRORDATA select_list
      { YYGUARD; WRAP($3, RPN_SelectListClause); BUILD($$, RPN_ErrorData, $1, $2, $3); }
    | /*#168*/ WITH ERRORDATA assign_list { YYGUARD; BUILD($$, RPN_ErrorData, $1, $2, $3); }
    ;

opt_raiserror_args
    : /*#169*/
    | /*#170*/ ',' expression_or_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- Assignments and the SET options' statement ---- */
set_or_select_stmt
    : /*#171*/ set_assign_stmt
    | /*#172*/ set_option_stmt
    | /*#173*/ select_assign_stmt
    ;

select_assign_stmt
    : /*#174*/ select_assign { YYGUARD; BUILD($1, RPN_SelectAssign, $1); BUILD($$, RPN_Stmt, $1); }
    ;

select_assign
    : /*#175*/ SELECT opt_all_or_distinct opt_top assign_list opt_from_clause opt_where opt_group_by opt_having
               opt_order_by
      { YYGUARD; WRAP($4, RPN_SelectList); BUILD($2, RPN_SelectListClause, $2, $3, $4);
        BUILD($1, RPN_SelectClause, $1, $2); BUILD($$, TMP_LIST, $1, $5, $6, $7, $8, $9); }
    ;

assign_list
    : /*#176*/ assignments { YYGUARD; BUILD($$, RPN_AssignList, $1); NODE_CAT($$, 34); }
    ;

assignments
    : /*#177*/ variable_assignment { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#178*/ assignments ',' variable_assignment { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

variable_assignment
    : /*#179*/ local_variable Equal value_expression
      { YYGUARD; WRAP($1, RPN_Lhs); WRAP($3, RPN_Rhs); BUILD($$, RPN_Assign, $1, $2, $3); }
    | /*#180*/ static_member_reference Equal value_expression
      { YYGUARD; WRAP($1, RPN_Lhs); WRAP($3, RPN_Rhs); BUILD($$, RPN_Assign, $1, $2, $3); }
    ;

set_assign_stmt
    : /*#181*/ SET assignments { YYGUARD; BUILD($1, RPN_AssignStmt, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

set_option_stmt
    : /*#182*/ set_option { YYGUARD; WRAP($$, RPN_Stmt); }
    ;
