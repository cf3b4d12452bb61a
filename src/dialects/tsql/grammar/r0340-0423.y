/* EXECUTE: procedure calls with their arguments, dynamic execution of a
   string (its arguments, context and linked server), the context switch
   EXEC AS, the ODBC call escape and calls of %% names. */

execute_statement
    : /*#340*/ execute_call
      { YYGUARD; WRAP($$, RPN_Stmt); }
    | /*#341*/ exec_keyword exec_as_context
      { YYGUARD; BUILD($$, RPN_ExecuteAs, $1, $2); SUPPORTED($$, "9.0.0", "{EXEC|EXECUTE} AS"); WRAP($$, RPN_Stmt); }
    ;

/* A procedure call without EXEC, opening a batch. */
call_without_exec
    : /*#342*/ procedure_call
      { YYGUARD; WRAP($$, RPN_Call); WRAP($$, RPN_Stmt); }
    ;

exec_keyword
    : /*#343*/ EXEC
    | /*#344*/ EXECUTE
    ;

execute_call
    : /*#345*/ exec_keyword procedure_call
      { YYGUARD; BUILD($$, RPN_Call, $1, $2); }
    | /*#346*/ exec_keyword '(' exec_string ')' opt_exec_context opt_exec_at
      { YYGUARD; BUILD($$, RPN_ExecuteStmt, $1, $2, $3, $4, $5, $6); }
    | /*#347*/ exec_keyword '(' exec_string ',' exec_string_args ')' opt_exec_context opt_exec_at
      { YYGUARD; BUILD($4, TMP_LIST, $4, $5); SUPPORTED($4, "9.0.0", "EXEC ... {, { value | @variable [ OUTPUT ] }");
        BUILD($$, RPN_ExecuteStmt, $1, $2, $3, $4, $6, $7, $8); }
    ;

/* The call parts: a group of the procedure name (holding its arguments)
   and the WITH RECOMPILE part. */
procedure_call
    : /*#348*/ procedure_name opt_proc_args opt_with_recompile
      { YYGUARD; RT_ADD_ARGS($1, $2); BUILD($$, TMP_LIST, $1, $3); }
    | /*#349*/ local_variable Equal procedure_name opt_proc_args opt_with_recompile
      { YYGUARD; RT_ADD_ARGS($3, $4); RT_RETURN_ASSIGN($1, $2, $3); BUILD($$, TMP_LIST, $1, $5); }
    | /*#350*/ odbc_call
    | /*#351*/ percent_call
    ;

procedure_name
    : /*#352*/ full_object_name
    | /*#353*/ full_object_name ';' IntegerLiteral
      { YYGUARD; $3.IsNotSqlAzure(); APPEND($1, $2, $3); }
    | /*#354*/ local_variable
    | /*#355*/ keyword_procedure_name
    | /*#356*/ keyword_procedure_name ';' IntegerLiteral
      { YYGUARD; $3.IsNotSqlAzure(); APPEND($1, $2, $3); }
    ;

/* Names whose first part is a statement keyword. */
keyword_procedure_name
    : /*#357*/ procedure_name_keyword
      { YYGUARD; WRAP($$, RPN_QName); }
    | /*#358*/ procedure_name_keyword '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | /*#359*/ procedure_name_keyword '.' identifier '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    | /*#360*/ procedure_name_keyword '.' '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4); }
    | /*#361*/ procedure_name_keyword '.' '.' identifier '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5, $6); $$.IsNotSqlAzure(); }
    | /*#362*/ procedure_name_keyword '.' '.' '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); $$.IsNotSqlAzure(); }
    | /*#363*/ procedure_name_keyword '.' identifier '.' identifier '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5, $6, $7); $$.IsNotSqlAzure(); }
    ;

procedure_name_keyword
    : /*#364*/ DISK { YYGUARD; RENAME($1, RPT_Identifier_); }
    | /*#365*/ DUMP { YYGUARD; RENAME($1, RPT_Identifier_); }
    | /*#366*/ LOAD { YYGUARD; RENAME($1, RPT_Identifier_); }
    | /*#367*/ MOVE { YYGUARD; RENAME($1, RPT_Identifier_); }
    | /*#368*/ RECEIVE { YYGUARD; RENAME($1, RPT_Identifier_); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_with_recompile
    : /*#369*/ %prec LOW_PRECEDENCE { }
    | /*#370*/ WITH RECOMPILE
      { YYGUARD; WRAP($2, RPN_Recompile); BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_proc_args
    : /*#371*/ { }
    | /*#372*/ proc_args
    ;

proc_args
    : /*#373*/ proc_arg
      { YYGUARD; WRAP($$, RPN_ParamList); }
    | /*#374*/ proc_args ',' proc_arg
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

proc_arg
    : /*#375*/ proc_arg_value
      { YYGUARD; WRAP($$, RPN_Param); }
    | /*#376*/ local_variable Equal proc_arg_value
      { YYGUARD; BUILD($1, RPN_ParamName, $1, $2); BUILD($$, RPN_Param, $1, $3); }
    ;

proc_arg_value
    : /*#377*/ signed_number_expression
    | /*#378*/ string_literal_expr
    | /*#379*/ local_variable opt_output_keyword
      { YYGUARD; RT_EXPR($1, 220); BUILD($$, TMP_LIST, $1, $2); }
    | /*#380*/ DEFAULT
      { YYGUARD; WRAP($$, RPN_Default); RT_EXPR($$, 218); }
    | /*#381*/ identifier
      { YYGUARD; WRAP($$, RPN_QName); RT_EXPR($$, 203); }
    | /*#382*/ global_variable
      { YYGUARD; RT_EXPR($$, 221); }
    | /*#383*/ NULL_
      { YYGUARD; RT_EXPR($$, 211); }
    ;

/* The output marker that procedure parameters share. */
opt_output_keyword
    : /*#384*/ { }
    | /*#385*/ output_keyword
    ;

output_keyword
    : /*#386*/ OUTPUT
    | /*#387*/ OUT_
      { YYGUARD; UNDOCUMENTED($$, "", "OUT instead of OUTPUT"); }
    ;

/* Dynamic execution: the string to run, its arguments, context and server. */
exec_string
    : /*#388*/ exec_string_operand
    | /*#389*/ exec_string '+' exec_string_operand
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 164); }
    ;

exec_string_operand
    : /*#390*/ string_constant
    | /*#391*/ local_variable
      { YYGUARD; RT_EXPR($$, 220); }
    | /*#392*/ global_variable
      { YYGUARD; RT_EXPR($$, 221); }
    ;

exec_string_args
    : /*#393*/ exec_string_arg
      { YYGUARD; WRAP($$, RPN_Param); WRAP($$, RPN_ParamList); }
    | /*#394*/ exec_string_args ',' exec_string_arg
      { YYGUARD; WRAP($3, RPN_Param); APPEND($1, $2, $3); $$ = $1; }
    ;

exec_string_arg
    : /*#395*/ string_literal_expr
    | /*#396*/ HexDigitLiteral
      { YYGUARD; RT_EXPR($$, 210); }
    | /*#397*/ identifier
      { YYGUARD; WRAP($$, RPN_QName); RT_EXPR($$, 203); }
    | /*#398*/ NULL_
      { YYGUARD; RT_EXPR($$, 211); }
    | /*#399*/ local_variable
      { YYGUARD; RT_EXPR($$, 220); }
    | /*#400*/ local_variable OUTPUT
      { YYGUARD; RT_EXPR($1, 220); BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_exec_context
    : /*#401*/ { }
    | /*#402*/ AS LOGIN Equal string_constant
      { YYGUARD; BUILD($$, RPN_ContextClause, $1, $2, $3, $4); $$.IsNotSqlAzure(); SUPPORTED($$, "9.0.0", "AS {USER|LOGIN}"); }
    | /*#403*/ AS USER Equal string_constant
      { YYGUARD; BUILD($$, RPN_ContextClause, $1, $2, $3, $4); SUPPORTED($$, "9.0.0", "AS {USER|LOGIN}"); }
    ;

opt_exec_at
    : /*#404*/ { }
    | /*#405*/ AT linked_server_name
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2); $$.IsNotSqlAzure(); SUPPORTED($$, "9.0.0", "AT linked_server_name"); }
    ;

/* EXEC AS: the context to switch to. */
exec_as_context
    : /*#406*/ AS LOGIN Equal string_constant opt_exec_as_with
      { YYGUARD; BUILD($$, RPN_ContextClause, $1, $2, $3, $4, $5); $$.IsNotSqlAzure(); }
    | /*#407*/ AS USER Equal string_constant opt_exec_as_with
      { YYGUARD; BUILD($$, RPN_ContextClause, $1, $2, $3, $4, $5); }
    | /*#408*/ AS CALLER
      { YYGUARD; BUILD($$, RPN_ContextClause, $1, $2); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_exec_as_with
    : /*#409*/ %prec LOW_PRECEDENCE { }
    | /*#410*/ WITH NO REVERT
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#411*/ WITH COOKIE INTO local_variable
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* The ODBC call escape { [? =] CALL procedure [( arguments )] }. */
odbc_call
    : /*#412*/ '{' opt_odbc_return CALL procedure_name opt_call_params '}'
      { YYGUARD; RT_ADD_ARGS($4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $4, $6); $$.IsODBC(); }
    ;

opt_odbc_return
    : /*#413*/ { }
    | /*#414*/ '?' Equal
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); MESSAGE($1, SEV_WARNING, "'?=' is wrong for MS SQL ODBC"); }
    ;

opt_call_params
    : /*#415*/ { }
    | /*#416*/ parenthesized_param_list
    ;

parenthesized_param_list
    : /*#417*/ '(' ')'
      { YYGUARD; BUILD($$, RPN_ParamListEmpty, $1, $2); }
    | /*#418*/ '(' proc_args ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* A call of a %% name with its members: database internal syntax. */
percent_call
    : /*#419*/ PercentPercentIdentifier opt_call_params opt_percent_members
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); $$.IsDbInternal(); }
    ;

opt_percent_members
    : /*#420*/ { }
    | /*#421*/ percent_members
    ;

percent_members
    : /*#422*/ '.' identifier opt_call_params
      { YYGUARD; BUILD($$, TMP_LIST2, $1, $2, $3); }
    | /*#423*/ percent_members '.' identifier opt_call_params
      { YYGUARD; APPEND($1, $2, $3, $4); $$ = $1; }
    ;
