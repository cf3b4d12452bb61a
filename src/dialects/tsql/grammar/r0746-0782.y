/* CREATE PROCEDURE (or PROC) with a statement body or implemented in an
   assembly: the parameter list with cursor parameters, output markers and
   defaults, the procedure options, FOR REPLICATION and EXTERNAL NAME. */

create_procedure_statement
    : /*#746*/ CREATE procedure_head
      { YYGUARD; WRAP($2, RPN_ProcedureBody); BUILD($$, RPN_CreateProcedure, $1, $2); WRAP($$, RPN_Stmt); }
    | /*#747*/ CREATE procedure_head_external opt_semicolons
      { YYGUARD; WRAP($2, RPN_ProcedureBody); BUILD($1, RPN_CreateProcedure, $1, $2); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $3); }
    ;

procedure_head
    : /*#748*/ procedure_keyword procedure_name_decl opt_procedure_params opt_procedure_options opt_for_replication AS procedure_statements
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    ;

procedure_head_external
    : /*#749*/ procedure_keyword procedure_name_decl opt_procedure_params opt_with_execute_as AS external_name_clause
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); $$.IsNotSqlAzure(); }
    ;

procedure_keyword
    : /*#750*/ PROCEDURE
    | /*#751*/ PROC
    ;

procedure_name_decl
    : /*#752*/ object_name
    | /*#753*/ object_name ';' IntegerLiteral
      { YYGUARD; APPEND($1, $2, $3); }
    ;

opt_procedure_params
    : /*#754*/ { }
    | /*#755*/ procedure_param_list
    | /*#756*/ '(' procedure_param_list ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

procedure_param_list
    : /*#757*/ procedure_param
      { YYGUARD; WRAP($$, RPN_ParamDeclList); }
    | /*#758*/ procedure_param_list ',' procedure_param
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

procedure_param
    : /*#759*/ local_variable opt_as data_type procedure_param_tail
      { YYGUARD; BUILD($$, RPN_ParamDeclItem, $1, $2, $3, $4); }
    | /*#760*/ local_variable opt_as CURSOR VARYING output_keyword
      { YYGUARD; BUILD($3, RPN_DataType, $3, $4); DATATYPE_CAT($3, 39); BUILD($$, RPN_ParamDeclItem, $1, $2, $3, $5); }
    ;

procedure_param_tail
    : /*#761*/ opt_readonly
    | /*#762*/ parameter_default
    | /*#763*/ parameter_default output_keyword
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#764*/ output_keyword
    ;

parameter_default
    : /*#765*/ Equal signed_literal
      { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    | /*#766*/ Equal identifier
      { YYGUARD; RENAME($2, RPT_StringLiteral); UNDOCUMENTED($2, "", "string constant without quotes"); RT_EXPR($2, 209);
        BUILD($$, RPN_Default, $1, $2); }
    | /*#767*/ Equal local_variable
      { YYGUARD; RT_EXPR($2, 220); UNDOCUMENTED($2, "", "Local variable setting the default value"); BUILD($$, RPN_Default, $1, $2); }
    | /*#768*/ Equal global_variable
      { YYGUARD; RT_EXPR($2, 221); UNDOCUMENTED($2, "", "Global variable setting the default value"); BUILD($$, RPN_Default, $1, $2); }
    ;

opt_procedure_options
    : /*#769*/ { }
    | /*#770*/ WITH procedure_option_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

procedure_option_list
    : /*#771*/ procedure_option
      { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#772*/ procedure_option_list ',' procedure_option
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

procedure_option
    : /*#773*/ ENCRYPTION
      { YYGUARD; WRAP($$, RPN_EncryptSource); $$.IsNotSqlAzure(); }
    | /*#774*/ RECOMPILE
      { YYGUARD; WRAP($$, RPN_Recompile); }
    | /*#775*/ execute_as_clause
    ;

opt_for_replication
    : /*#776*/ { }
    | /*#777*/ FOR REPLICATION
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2); $$.IsNotSqlAzure(); }
    ;

opt_with_execute_as
    : /*#778*/ { }
    | /*#779*/ WITH execute_as_clause
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

external_name_clause
    : /*#780*/ EXTERNAL NAME external_name
      { YYGUARD; BUILD($$, RPN_ExternalName, $1, $2, $3); SUPPORTED($$, "9.0.0", "EXTERNAL NAME <method specifier>"); }
    ;

procedure_statements
    : /*#781*/ { }
    | /*#782*/ block_stmt_list
    ;
