/* Stored functions and procedures: CREATE FUNCTION and CREATE PROCEDURE,
   headings with their options, definitions (a block or an external
   call clause), the wrapped forms, RETURN clauses, constructors of object
   types and the parts of a package body that are no declarations. A heading
   pushes the PL/SQL entry after its routine version; the implementation (or
   the declaring rule of a package header) pops it. */

create_clause
    : CREATE function_body ';'
      { YYGUARD; BUILD($1, RPN_CreateFunction, $1, $2); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $3); }
    | CREATE OR REPLACE function_body ';'
      { YYGUARD; BUILD($1, RPN_CreateFunction, $1, $2, $3, $4); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $5); }
    | CREATE function_clause { YYGUARD; BUILD($1, RPN_CreateFunction, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | CREATE OR REPLACE function_clause
      { YYGUARD; BUILD($1, RPN_CreateFunction, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

create_clause_2
    : CREATE procedure_body ';'
      { YYGUARD; BUILD($1, RPN_CreateProcedure, $1, $2); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $3); }
    | CREATE OR REPLACE procedure_body ';'
      { YYGUARD; BUILD($1, RPN_CreateProcedure, $1, $2, $3, $4); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $5); }
    | CREATE procedure_clause { YYGUARD; BUILD($1, RPN_CreateProcedure, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | CREATE OR REPLACE procedure_clause
      { YYGUARD; BUILD($1, RPN_CreateProcedure, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

function_body
    : function_definition { YYGUARD; WRAP($1, RPN_FunctionBody); $$ = $1; }
    ;

/* The wrapped text runs to the end of the chunk: no ';'. */
function_clause
    : FUNCTION routine_name routine_version pkg_wrapped_keyword opt_stringliteral
      { YYGUARD; BUILD($4, RPN_Wrapped, $4, $5); BUILD($$, RPN_FunctionBody, $1, $2, $3, $4);
        SUPPORTED($$, "7.2.0", "WRAPPED"); }
    ;

procedure_body
    : procedure_definition { YYGUARD; WRAP($1, RPN_ProcedureBody); $$ = $1; }
    ;

procedure_clause
    : PROCEDURE qualified_name routine_version pkg_wrapped_keyword opt_stringliteral
      { YYGUARD; SUPPORTED($4, "7.2.0", "WRAPPED"); BUILD($4, RPN_Wrapped, $4, $5);
        BUILD($$, RPN_ProcedureBody, $1, $2, $3, $4); }
    ;

routine_name
    : qualified_name
    | StringLiteral { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    ;

/* The heading shares its first symbols with the forward declarations of
   declare sections, so that the two part only at ';' or IS/AS. */
function_heading
    : FUNCTION routine_name routine_version function_declaration_start opt_param_decl_list return_clause
      opt_function_option_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $5, $6, $7); }
    ;

procedure_heading
    : PROCEDURE qualified_name routine_version procedure_declaration_start opt_param_decl_list
      opt_procedure_option_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $5, $6); }
    ;

function_definition
    : function_heading is_or_as routine_implementation { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | function_heading AGGREGATE USING qualified_name
      [ YYGUARD; WRAP($2, RPN_Aggregate); BUILD($3, RPN_OdciType, $3, $4);
        { AnyParserValue keyword = $2; BUILD($2, TMP_LIST, $2, $3); SUPPORTED_RANGE($2, "9.0.1", keyword, keyword, "AGGREGATE USING"); }
        BUILD($$, TMP_LIST, $1, $2); POP_LANG("function"); ]
    | function_heading PIPELINED USING qualified_name
      [ YYGUARD; WRAP($2, RPN_Pipelined); BUILD($3, RPN_OdciType, $3, $4);
        { AnyParserValue keyword = $2; BUILD($2, TMP_LIST, $2, $3); SUPPORTED_RANGE($2, "9.0.1", keyword, keyword, "PIPELINED USING"); }
        BUILD($$, TMP_LIST, $1, $2); POP_LANG("function"); ]
    ;

procedure_definition
    : procedure_heading is_or_as routine_implementation { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* A block, or an external call clause. Both pop the heading's entry. */
routine_implementation
    : opt_plsql_declarations BEGIN block_statements END end_label
      { YYGUARD;
        if (!IS_EMPTY($1)) { WRAP($1, RPN_DeclSet); WRAP($1, RPN_Stmt); WRAP($1, RPN_StmtList); }
        if (!IS_EMPTY($5)) CHECK_EVENT($5, 17);
        BUILD($2, RPN_Block, $1, $2, $3, $4, $5); WRAP($2, RPN_Stmt); BUILD($$, RPN_StmtList, $2);
        POP_LANG("routine"); }
    | call_spec { YYGUARD; POP_LANG("routine"); }
    ;

return_clause
    : RETURN type_reference { YYGUARD; BUILD($$, RPN_Returns, $1, $2); }
    | RETURN cc_data_type { YYGUARD; BUILD($$, RPN_Returns, $1, $2); }
    | RETURN type_spec EXTERNAL NAME string_value
      { YYGUARD; BUILD($3, RPN_ExternalSQLJ, $3, $4, $5); SUPPORTED($3, "9.0.1", "EXTERNAL NAME string");
        BUILD($$, RPN_Returns, $1, $2, $3); }
    | RETURN type_spec EXTERNAL VARIABLE_ NAME string_value
      { YYGUARD; BUILD($3, RPN_ExternalSQLJ, $3, $4, $5, $6); SUPPORTED($3, "9.0.1", "EXTERNAL VARIABLE NAME string");
        BUILD($$, RPN_Returns, $1, $2, $3); }
    | RETURN rtn_self_as_result EXTERNAL NAME string_value
      { YYGUARD; BUILD($3, RPN_ExternalSQLJ, $3, $4, $5); BUILD($2, TMP_LIST, $2, $3);
        SUPPORTED($2, "9.0.1", "SELF AS RESULT EXTERNAL NAME string"); BUILD($$, RPN_Returns, $1, $2); }
    | RETURN rtn_self_as_result EXTERNAL VARIABLE_ NAME string_value
      { YYGUARD; BUILD($3, RPN_ExternalSQLJ, $3, $4, $5, $6); BUILD($2, TMP_LIST, $2, $3);
        SUPPORTED($2, "9.0.1", "SELF AS RESULT EXTERNAL VARIABLE NAME string"); BUILD($$, RPN_Returns, $1, $2); }
    ;

rtn_self_as_result
    : SELF AS RESULT { YYGUARD; BUILD($$, RPN_SelfDataType, $1, $2, $3); WRAP($$, RPN_DataType); DATATYPE_CAT($$, 49); }
    ;

/* Function options added to those of forward declarations. Where a heading
   may also be followed by a definition, AGGREGATE USING and PIPELINED USING
   read as the definition: the option reading gives way to it while both are
   explored. */
function_option
    : authid { YYGUARD; SUPPORTED($1, "8.1.5", "Authid clause"); }
    | AGGREGATE USING qualified_name
      [ if (EXPLORING && THREADS > 1) DIE_IF_OTHERS; YYGUARD; WRAP($1, RPN_Aggregate); BUILD($2, RPN_OdciType, $2, $3); BUILD($$, TMP_LIST, $1, $2);
        SUPPORTED($$, "9.0.1", "AGGREGATE USING"); ]
    | PIPELINED USING qualified_name
      [ if (EXPLORING && THREADS > 1) DIE_IF_OTHERS; YYGUARD; WRAP($1, RPN_Pipelined); BUILD($2, RPN_OdciType, $2, $3); BUILD($$, TMP_LIST, $1, $2);
        SUPPORTED($$, "9.0.1", "PIPELINED USING"); ]
    | Dlr_IF condition Dlr_THEN result_cache_clause Dlr_END
      { YYGUARD; WRAP($4, RPN_CondCompItem); BUILD($$, RPN_CondCompIf, $1, $2, $3, $4, $5); }
    ;

result_cache_clause
    : RESULT_CACHE { YYGUARD; SUPPORTED($1, "11.1.0", "RESULT_CACHE"); WRAP($1, RPN_ResultCache); $$ = $1; }
    | RESULT_CACHE RELIES_ON '(' rtn_relies_on_list ')'
      { YYGUARD; BUILD($2, RPN_ReliesOn, $2, $3, $4, $5); DEPRECATED($2, "11.2.0", "Has no effect", "RELIES_ON");
        BUILD($$, RPN_ResultCache, $1, $2); SUPPORTED($$, "11.1.0", "RESULT_CACHE clause"); }
    ;

rtn_relies_on_list
    : name_or_call { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | rtn_relies_on_list ',' name_or_call { YYGUARD; APPEND($1, $2, $3); }
    ;

parallel_enable_clause
    : PARALLEL_ENABLE
      { YYGUARD; WRAP($1, RPN_ParallelEnableClause); SUPPORTED($1, "9.0.1", "Parallel-Enable clause"); $$ = $1; }
    | PARALLEL_ENABLE '(' PARTITION name BY rtn_partition_kind ')'
      { YYGUARD; BUILD($3, RPN_ParallelEnablePartitioning, $3, $4, $5, $6);
        BUILD($$, RPN_ParallelEnableClause, $1, $2, $3, $7); SUPPORTED($$, "9.0.1", "Parallel-Enable clause"); }
    ;

rtn_partition_kind
    : ANY
    | HASH paren_column_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | RANGE paren_column_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

streaming_clause
    : ORDER name BY '(' rtn_order_by_list ')'
      { YYGUARD; BUILD($1, RPN_OrderByClause, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_ParallelEnableStreamingClause, $1); }
    | CLUSTER name BY '(' rtn_cluster_by_list ')'
      { YYGUARD; BUILD($1, RPN_ClusterByClause, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_ParallelEnableStreamingClause, $1); }
    ;

rtn_order_by_list
    : object_name { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 203); WRAP($1, RPN_OrderByItem); WRAP($1, RPN_OrderByList); $$ = $1; }
    | rtn_order_by_list ',' object_name
      { YYGUARD; WRAP($3, RPN_Expr); EXPR_CAT($3, 203); WRAP($3, RPN_OrderByItem); APPEND($1, $2, $3); }
    ;

rtn_cluster_by_list
    : object_name
      { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 203); WRAP($1, RPN_ClusterByItem); WRAP($1, RPN_ClusterByList); $$ = $1; }
    | rtn_cluster_by_list ',' object_name
      { YYGUARD; WRAP($3, RPN_Expr); EXPR_CAT($3, 203); WRAP($3, RPN_ClusterByItem); APPEND($1, $2, $3); }
    ;

/* Constructors of object types. The constructor heading pushes the PL/SQL entry
   at its end; its users pop it. */
constructor_spec
    : FUNCTION qualified_name opt_param_decl_list RETURN rtn_self_as_result rtn_constructor_deterministic
      rtn_constructor_start
      { YYGUARD; BUILD($4, RPN_Returns, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $4, $6);
        SUPPORTED($$, "9.2.0", "CONSTRUCTOR FUNCTION"); }
    ;

rtn_constructor_deterministic
    :
    | DETERMINISTIC
      { YYGUARD; MESSAGE($1, SEV_INFO, "Used in standard Oracle routines"); WRAP($1, RPN_Deterministic); $$ = $1; }
    ;

deterministic_option
    :
    | DETERMINISTIC { YYGUARD; WRAP($1, RPN_Deterministic); $$ = $1; }
    ;

rtn_constructor_start
    : { YYGUARD; PUSH_LANG(0x140000, "function"); }
    ;

constructor_definition
    : rtn_constructor_heading is_or_as routine_implementation { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

rtn_constructor_heading
    : FUNCTION qualified_name opt_param_decl_list RETURN rtn_self_as_result rtn_constructor_start
      { YYGUARD; BUILD($4, RPN_Returns, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $4);
        SUPPORTED($$, "9.2.0", "CONSTRUCTOR FUNCTION"); }
    ;

/* Call specifications of routines written outside PL/SQL. */
call_spec
    : LANGUAGE JAVA NAME string_value
      { YYGUARD; BUILD($1, RPN_ExternalLanguage, $1, $2); SUPPORTED($1, "8.1.5", "LANGUAGE JAVA");
        BUILD($3, RPN_ExternalName, $3, $4); BUILD($$, TMP_LIST, $1, $3); }
    | LANGUAGE C cspec_c_clause_list { YYGUARD; BUILD($1, RPN_ExternalLanguage, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    | EXTERNAL cspec_external_clause_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); VERSION($$, "0", "8.0.5", "8.1.5", "Migrate to LANGUAGE ...", "EXTERNAL ..."); }
    | EXTERNAL
      { YYGUARD; MESSAGE($1, SEV_WARNING, "Documented but does not work on the database");
        WRAP($1, RPN_ExternalLanguage); SUPPORTED($1, "11.1.0", "EXTERNAL"); $$ = $1; }
    ;

cspec_c_clause_list
    : cspec_c_clause { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | cspec_c_clause_list cspec_c_clause { YYGUARD; APPEND($1, $2); }
    ;

cspec_c_clause
    : cspec_common_clause
    | AGENT IN_ '(' cspec_agent_name_list ')'
      { YYGUARD; BUILD($$, RPN_ExternalAgent, $1, $2, $3, $4, $5); SUPPORTED($$, "9.0.1", "AGENT IN (...)"); }
    | PARAMETERS '(' cspec_parameter_list ')'
      { YYGUARD; BUILD($$, RPN_ExternalParameters, $1, $2, $3, $4); SUPPORTED($$, "8.1.5", "LANGUAGE C"); }
    ;

cspec_external_clause_list
    : cspec_external_clause { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | cspec_external_clause_list cspec_external_clause { YYGUARD; APPEND($1, $2); }
    ;

cspec_external_clause
    : cspec_common_clause
    | LANGUAGE C { YYGUARD; BUILD($$, RPN_ExternalLanguage, $1, $2); }
    | PARAMETERS '(' cspec_parameter_list ')' { YYGUARD; BUILD($$, RPN_ExternalParameters, $1, $2, $3, $4); }
    ;

cspec_common_clause
    : NAME StringLiteral { YYGUARD; BUILD($$, RPN_ExternalName, $1, $2); }
    | NAME ident { YYGUARD; WRAP($2, RPN_QName); BUILD($$, RPN_ExternalName, $1, $2); }
    | cspec_library_clause
    | CALLING STANDARD C { YYGUARD; BUILD($$, RPN_ExternalCallingConvention, $1, $2, $3); }
    | CALLING STANDARD PASCAL_ { YYGUARD; BUILD($$, RPN_ExternalCallingConvention, $1, $2, $3); }
    | WITH CONTEXT { YYGUARD; BUILD($$, RPN_ExternalWithContext, $1, $2); }
    ;

cspec_library_clause
    : LIBRARY StringLiteral { YYGUARD; BUILD($$, RPN_ExternalLibrary, $1, $2); }
    | LIBRARY qualified_name { YYGUARD; BUILD($$, RPN_ExternalLibrary, $1, $2); }
    ;

/* The names of AGENT IN; two or more names are a later form of the list.
   (The plain name_list of the grammar is another, older list.) */
cspec_agent_name_list
    : cspec_name_list { YYGUARD; if (::ZK7NS::ora_act::CountChildren($1, RPN_QName) > 1) SUPPORTED($1, "10.1.0", "List of identifiers"); }
    ;

cspec_name_list
    : name { YYGUARD; if (ID($1) != RPN_QName) WRAP($1, RPN_QName); BUILD($$, TMP_LIST2, $1); }
    | cspec_name_list ',' name { YYGUARD; if (ID($3) != RPN_QName) WRAP($3, RPN_QName); APPEND($1, $2, $3); }
    ;

cspec_parameter_list
    : cspec_parameter { YYGUARD; WRAP($1, RPN_ExternalLibParamList); $$ = $1; }
    | cspec_parameter_list ',' cspec_parameter { YYGUARD; APPEND($1, $2, $3); }
    ;

cspec_parameter
    : CONTEXT { YYGUARD; WRAP($1, RPN_ExternalLibParam); $$ = $1; }
    | cspec_parameter_name cspec_opt_property cspec_opt_by cspec_opt_type
      { YYGUARD; BUILD($$, RPN_ExternalLibParam, $1, $2, $3, $4); }
    ;

cspec_parameter_name
    : ident
    | RETURN
    ;

cspec_opt_property
    :
    | INDICATOR
    | LENGTH
    | MAXLEN
    | CHARSETID
    | CHARSETFORM
    | DURATION
    ;

cspec_opt_by
    :
    | BY REF { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | BY REFERENCE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | BY VALUE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

cspec_opt_type
    :
    | ident
    ;
