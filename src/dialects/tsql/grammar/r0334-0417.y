/* EXECUTE: procedure calls with their arguments, dynamic execution of a
   string (its arguments, context and linked server), the context switch
   EXEC AS, the ODBC call escape and calls of %% names. */

execute_statement
    : /*#334*/ execute_call
      { YYGUARD; WRAP($$, RPN_Stmt); }
    | /*#335*/ exec_keyword exec_as_context
      { YYGUARD; BUILD($$, RPN_ExecuteAs, $1, $2); SUPPORTED($$, "9.0.0", "{EXEC|EXECUTE} AS"); WRAP($$, RPN_Stmt); }
    ;

/* A procedure call without EXEC, opening a batch. */
call_without_exec
    : /*#336*/ procedure_call
      { YYGUARD; WRAP($$, RPN_Call); WRAP($$, RPN_Stmt); }
    ;

exec_keyword
    : /*#337*/ EXEC
    | /*#338*/ EXECUTE
    ;

execute_call
    : /*#339*/ exec_keyword procedure_call
      { YYGUARD; BUILD($$, RPN_Call, $1, $2); }
    | /*#340*/ exec_keyword '(' exec_string ')' opt_exec_context opt_exec_at
      { YYGUARD; BUILD($$, RPN_ExecuteStmt, $1, $2, $3, $4, $5, $6); }
    | /*#341*/ exec_keyword '(' exec_string ',' exec_string_args ')' opt_exec_context opt_exec_at
      { YYGUARD; BUILD($4, TMP_LIST, $4, $5); SUPPORTED($4, "9.0.0", "EXEC ... {, { value | @variable [ OUTPUT ] }");
        BUILD($$, RPN_ExecuteStmt, $1, $2, $3, $4, $6, $7, $8); }
    ;

/* The call parts: a group of the procedure name (holding its arguments)
   and the WITH RECOMPILE part. */
procedure_call
    : /*#342*/ procedure_name opt_proc_args opt_with_recompile
      { YYGUARD; RT_ADD_ARGS($1, $2); BUILD($$, TMP_LIST, $1, $3); }
    | /*#343*/ local_variable Equal procedure_name opt_proc_args opt_with_recompile
      { YYGUARD; RT_ADD_ARGS($3, $4); RT_RETURN_ASSIGN($1, $2, $3); BUILD($$, TMP_LIST, $1, $5); }
    | /*#344*/ odbc_call
    | /*#345*/ percent_call
    ;

procedure_name
    : /*#346*/ full_object_name
    | /*#347*/ full_object_name ';' IntegerLiteral
      { YYGUARD; $3.IsNotSqlAzure(); APPEND($1, $2, $3); }
    | /*#348*/ local_variable
    | /*#349*/ keyword_procedure_name
    | /*#350*/ keyword_procedure_name ';' IntegerLiteral
      { YYGUARD; $3.IsNotSqlAzure(); APPEND($1, $2, $3); }
    ;

/* Names whose first part is a statement keyword. */
keyword_procedure_name
    : /*#351*/ procedure_name_keyword
      { YYGUARD; WRAP($$, RPN_QName); }
    | /*#352*/ procedure_name_keyword '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | /*#353*/ procedure_name_keyword '.' identifier '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    | /*#354*/ procedure_name_keyword '.' '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4); }
    | /*#355*/ procedure_name_keyword '.' '.' identifier '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5, $6); $$.IsNotSqlAzure(); }
    | /*#356*/ procedure_name_keyword '.' '.' '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); $$.IsNotSqlAzure(); }
    | /*#357*/ procedure_name_keyword '.' identifier '.' identifier '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5, $6, $7); $$.IsNotSqlAzure(); }
    ;

procedure_name_keyword
    : /*#358*/ DISK { YYGUARD; RENAME($1, RPT_Identifier_); }
    | /*#359*/ DUMP { YYGUARD; RENAME($1, RPT_Identifier_); }
    | /*#360*/ LOAD { YYGUARD; RENAME($1, RPT_Identifier_); }
    | /*#361*/ MOVE { YYGUARD; RENAME($1, RPT_Identifier_); }
    | /*#362*/ RECEIVE { YYGUARD; RENAME($1, RPT_Identifier_); }
    ;

opt_with_recompile
    : /*#363*/ { }
    | /*#364*/ WITH RECOMPILE
      { YYGUARD; WRAP($2, RPN_Recompile); BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_proc_args
    : /*#365*/ { }
    | /*#366*/ proc_args
    ;

proc_args
    : /*#367*/ proc_arg
      { YYGUARD; WRAP($$, RPN_ParamList); }
    | /*#368*/ proc_args ',' proc_arg
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

proc_arg
    : /*#369*/ proc_arg_value
      { YYGUARD; WRAP($$, RPN_Param); }
    | /*#370*/ local_variable Equal proc_arg_value
      { YYGUARD; BUILD($1, RPN_ParamName, $1, $2); BUILD($$, RPN_Param, $1, $3); }
    ;

proc_arg_value
    : /*#371*/ signed_number_expression
    | /*#372*/ string_literal_expr
    | /*#373*/ local_variable opt_output_keyword
      { YYGUARD; RT_EXPR($1, 220); BUILD($$, TMP_LIST, $1, $2); }
    | /*#374*/ DEFAULT
      { YYGUARD; WRAP($$, RPN_Default); RT_EXPR($$, 218); }
    | /*#375*/ identifier
      { YYGUARD; WRAP($$, RPN_QName); RT_EXPR($$, 203); }
    | /*#376*/ global_variable
      { YYGUARD; RT_EXPR($$, 221); }
    | /*#377*/ NULL_
      { YYGUARD; RT_EXPR($$, 211); }
    ;

/* The output marker that procedure parameters share. */
opt_output_keyword
    : /*#378*/ { }
    | /*#379*/ output_keyword
    ;

output_keyword
    : /*#380*/ OUTPUT
    | /*#381*/ OUT_
      { YYGUARD; UNDOCUMENTED($$, "", "OUT instead of OUTPUT"); }
    ;

/* Dynamic execution: the string to run, its arguments, context and server. */
exec_string
    : /*#382*/ exec_string_operand
    | /*#383*/ exec_string '+' exec_string_operand
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 164); }
    ;

exec_string_operand
    : /*#384*/ string_constant
    | /*#385*/ local_variable
      { YYGUARD; RT_EXPR($$, 220); }
    | /*#386*/ global_variable
      { YYGUARD; RT_EXPR($$, 221); }
    ;

exec_string_args
    : /*#387*/ exec_string_arg
      { YYGUARD; WRAP($$, RPN_Param); WRAP($$, RPN_ParamList); }
    | /*#388*/ exec_string_args ',' exec_string_arg
      { YYGUARD; WRAP($3, RPN_Param); APPEND($1, $2, $3); $$ = $1; }
    ;

exec_string_arg
    : /*#389*/ string_literal_expr
    | /*#390*/ HexDigitLiteral
      { YYGUARD; RT_EXPR($$, 210); }
    | /*#391*/ identifier
      { YYGUARD; WRAP($$, RPN_QName); RT_EXPR($$, 203); }
    | /*#392*/ NULL_
      { YYGUARD; RT_EXPR($$, 211); }
    | /*#393*/ local_variable
      { YYGUARD; RT_EXPR($$, 220); }
    | /*#394*/ local_variable OUTPUT
      { YYGUARD; RT_EXPR($1, 220); BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_exec_context
    : /*#395*/ { }
    | /*#396*/ AS LOGIN Equal string_constant
      { YYGUARD; BUILD($$, RPN_ContextClause, $1, $2, $3, $4); $$.IsNotSqlAzure(); SUPPORTED($$, "9.0.0", "AS {USER|LOGIN}"); }
    | /*#397*/ AS USER Equal string_constant
      { YYGUARD; BUILD($$, RPN_ContextClause, $1, $2, $3, $4); SUPPORTED($$, "9.0.0", "AS {USER|LOGIN}"); }
    ;

opt_exec_at
    : /*#398*/ { }
    | /*#399*/ AT linked_server_name
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2); $$.IsNotSqlAzure(); SUPPORTED($$, "9.0.0", "AT linked_server_name"); }
    ;

/* EXEC AS: the context to switch to. */
exec_as_context
    : /*#400*/ AS LOGIN Equal string_constant opt_exec_as_with
      { YYGUARD; BUILD($$, RPN_ContextClause, $1, $2, $3, $4, $5); $$.IsNotSqlAzure(); }
    | /*#401*/ AS USER Equal string_constant opt_exec_as_with
      { YYGUARD; BUILD($$, RPN_ContextClause, $1, $2, $3, $4, $5); }
    | /*#402*/ AS CALLER
      { YYGUARD; BUILD($$, RPN_ContextClause, $1, $2); }
    ;

opt_exec_as_with
    : /*#403*/ { }
    | /*#404*/ WITH NO REVERT
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#405*/ WITH COOKIE INTO local_variable
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* The ODBC call escape { [? =] CALL procedure [( arguments )] }. */
odbc_call
    : /*#406*/ '{' opt_odbc_return CALL procedure_name opt_call_params '}'
      { YYGUARD; RT_ADD_ARGS($4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $4, $6); $$.IsODBC(); }
    ;

opt_odbc_return
    : /*#407*/ { }
    | /*#408*/ '?' Equal
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); MESSAGE($1, SEV_WARNING, "'?=' is wrong for MS SQL ODBC"); }
    ;

opt_call_params
    : /*#409*/ { }
    | /*#410*/ parenthesized_param_list
    ;

parenthesized_param_list
    : /*#411*/ '(' ')'
      { YYGUARD; BUILD($$, RPN_ParamListEmpty, $1, $2); }
    | /*#412*/ '(' proc_args ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* A call of a %% name with its members: database internal syntax. */
percent_call
    : /*#413*/ PercentPercentIdentifier opt_call_params opt_percent_members
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); $$.IsDbInternal(); }
    ;

opt_percent_members
    : /*#414*/ { }
    | /*#415*/ percent_members
    ;

percent_members
    : /*#416*/ '.' identifier opt_call_params
      { YYGUARD; BUILD($$, TMP_LIST2, $1, $2, $3); }
    | /*#417*/ percent_members '.' identifier opt_call_params
      { YYGUARD; APPEND($1, $2, $3, $4); $$ = $1; }
    ;
