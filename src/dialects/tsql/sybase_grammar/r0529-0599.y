/* Rules 529..599: CREATE FUNCTION in its Transact-SQL form (parameters,
   RETURNS, AS and a statement body) and its Java form (characteristics and
   an external Java name), CREATE SERVICE, and the statement level of CREATE
   PROCEDURE with the Java procedure form. */

create_function_stmt
    : /*#529*/ CREATE sql_function_def
      { YYGUARD; WRAP($2, RPN_FunctionBody); BUILD($1, RPN_CreateFunction, $1, $2);
        SUPPORTED($1, "15.5.0", "Create Transact-SQL function"); BUILD($$, RPN_Stmt, $1); }
    | /*#530*/ CREATE java_function_def
      { YYGUARD; WRAP($2, RPN_FunctionBody); BUILD($1, RPN_CreateFunction, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

sql_function_def
    : /*#531*/ function_keyword routine_name opt_procedure_parameters RETURNS data_type opt_with_recompile AS
               stmt_block_body
      { YYGUARD; BUILD($4, RPN_Returns, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $4, $6, $7, $8); }
    ;

java_function_def
    : /*#532*/ FUNCTION routine_name function_params RETURNS data_type opt_function_characteristics external_java_name
      { YYGUARD; BUILD($4, RPN_Returns, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $4, $6, $7); }
    ;

external_java_name
    : /*#533*/ LANGUAGE JAVA PARAMETER STYLE JAVA EXTERNAL NAME string_value
      { YYGUARD; BUILD($1, RPN_Todo, $1, $2); BUILD($3, RPN_ExternalCallingConvention, $3, $4, $5);
        BUILD($6, RPN_ExternalName, $6, $7, $8); BUILD($$, TMP_LIST, $1, $3, $6); }
    ;

routine_name
    : /*#534*/ identifier { YYGUARD; BUILD($$, RPN_QName, $1); }
    | /*#535*/ identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | /*#536*/ dotted_routine_name
    ;

dotted_routine_name
    : /*#537*/ '.' identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4); }
    | /*#538*/ '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2); }
    | /*#539*/ '.' '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;

function_params
    : /*#540*/ '(' ')' { YYGUARD; BUILD($$, RPN_ParamDeclListEmpty, $1, $2); }
    | /*#541*/ '(' function_param_decl_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

function_param_decl_list
    : /*#542*/ function_param_decl { YYGUARD; BUILD($$, RPN_ParamDeclList, $1); }
    | /*#543*/ function_param_decl_list ',' function_param_decl { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

function_param_decl
    : /*#544*/ simple_name opt_as data_type { YYGUARD; BUILD($$, RPN_ParamDeclItem, $1, $2, $3); }
    | /*#545*/ simple_name opt_as data_type Equal signed_literal
      { YYGUARD; BUILD($4, RPN_Default, $4, $5); BUILD($$, RPN_ParamDeclItem, $1, $2, $3, $4); }
    ;

opt_as
    : /*#546*/
    | /*#547*/ AS
    ;

opt_function_characteristics
    : /*#548*/
    | /*#549*/ function_characteristic_list
    ;

function_characteristic_list
    : /*#550*/ function_characteristic { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#551*/ function_characteristic_list function_characteristic { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

function_characteristic
    : /*#552*/ returns_null_on_null_input
    | /*#553*/ called_on_null_input
    | /*#554*/ determinism
    | /*#555*/ EXPORTABLE { YYGUARD; WRAP($$, RPN_Todo); }
    | /*#556*/ modifies_sql_data
    ;

modifies_sql_data
    : /*#557*/ MODIFIES SQL_ DATA { YYGUARD; BUILD($$, RPN_ProcedureSqlState, $1, $2, $3); }
    ;

determinism
    : /*#558*/ DETERMINISTIC { YYGUARD; WRAP($$, RPN_Todo); }
    | /*#559*/ NOT_ DETERMINISTIC { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    ;

called_on_null_input
    : /*#560*/ CALLED ON NULL_ INPUT
      { YYGUARD; BUILD($$, RPN_OnNullInput, $1, $2, $3, $4); SUPPORTED($$, "9.0.0", "CALLED ON NULL INPUT"); }
    ;

returns_null_on_null_input
    : /*#561*/ RETURNS NULL_ ON NULL_ INPUT
      { YYGUARD; BUILD($$, RPN_OnNullInput, $1, $2, $3, $4, $5); SUPPORTED($$, "9.0.0", "RETURNS NULL ON NULL INPUT"); }
    ;

/* ---- CREATE SERVICE ---- */
create_service_stmt
    : /*#562*/ CREATE service_def
      { YYGUARD; BUILD($1, RPN_CreateService, $1, $2); SUPPORTED($1, "15.5.0", "CREATE SERVICE");
        BUILD($$, RPN_Stmt, $1); }
    ;

service_def
    : /*#563*/ SERVICE numbered_procedure_name opt_service_options service_type_clause opt_procedure_parameters AS
               stmt_block_body
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    ;

opt_service_options
    : /*#564*/
    | /*#565*/ service_option_list
    ;

service_option_list
    : /*#566*/ service_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#567*/ service_option_list ',' service_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

service_option
    : /*#568*/ service_secure_option
    | /*#569*/ service_userpath_option
    | /*#570*/ service_alias_option
    ;

service_secure_option
    : /*#571*/ SECURE secure_mode { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

secure_mode
    : /*#572*/ CLEAR
    | /*#573*/ SSL
    ;

service_userpath_option
    : /*#574*/ USERPATH name_or_string_expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

service_alias_option
    : /*#575*/ ALIAS identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

service_type_clause
    : /*#576*/ TYPE service_type { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

service_type
    : /*#577*/ XML
    | /*#578*/ RAW
    | /*#579*/ SOAP
    ;

/* ---- CREATE PROCEDURE ---- */
create_procedure_stmt
    : /*#580*/ CREATE procedure_definition
      { YYGUARD; WRAP($2, RPN_ProcedureBody); BUILD($1, RPN_CreateProcedure, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | /*#581*/ CREATE java_procedure_def
      { YYGUARD; WRAP($2, RPN_ProcedureBody); BUILD($1, RPN_CreateProcedure, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

java_procedure_def
    : /*#582*/ procedure_keyword routine_name java_procedure_params opt_java_procedure_characteristics external_java_name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

java_procedure_params
    : /*#583*/ '(' opt_java_param_decl_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_java_param_decl_list
    : /*#584*/
    | /*#585*/ java_param_decl_list
    ;

java_param_decl_list
    : /*#586*/ java_param_decl { YYGUARD; BUILD($$, RPN_ParamDeclList, $1); }
    | /*#587*/ java_param_decl_list ',' java_param_decl { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

java_param_decl
    : /*#588*/ opt_param_mode simple_name data_type opt_param_default
      { YYGUARD; BUILD($$, RPN_ParamDeclItem, $1, $2, $3, $4); }
    ;

opt_param_default
    : /*#589*/
    | /*#590*/ Equal DEFAULT
      { YYGUARD; WRAP($2, RPN_Default); WRAP($2, RPN_Expr); EXPR_CAT($2, ::ZK7NS::tsql_act::DEFAULT_);
        BUILD($$, RPN_Default, $1, $2); }
    | /*#591*/ Equal literal { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    ;

opt_param_mode
    : /*#592*/
    | /*#593*/ IN_
    | /*#594*/ OUT_
    | /*#595*/ INOUT
    ;

opt_java_procedure_characteristics
    : /*#596*/
    | /*#597*/ java_procedure_characteristic_list
    ;

java_procedure_characteristic_list
    : /*#598*/ procedure_characteristic { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#599*/ java_procedure_characteristic_list procedure_characteristic { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
