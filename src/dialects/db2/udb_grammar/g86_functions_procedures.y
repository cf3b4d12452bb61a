/* CREATE [OR REPLACE] FUNCTION (SQL, external, sourced and template
   functions, the wrapped form), the PREDICATES clause of user-defined
   predicates, CREATE FUNCTION MAPPING, and CREATE [OR REPLACE] PROCEDURE
   (SQL, external and sourced procedures, the wrapped form). The options of
   a definition are a list spliced into its RPN_FunctionBody or
   RPN_ProcedureBody; each registers its duplicate-clause id in the domain
   of its statement. The definitions are also those of ALTER MODULE (g88). */

statement
    : create_function_statement
    | create_function_mapping_statement
    | create_procedure_statement
    ;

/* ---- CREATE FUNCTION ---- */

/* OR REPLACE written out here, so that CREATE FUNCTION MAPPING is told
   apart without a conflict. */
create_function_statement
    : CREATE function_definition { YYGUARD; BUILD($1, RPN_CreateFunction, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | CREATE OR REPLACE function_definition
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3); SUPPORTED($2, "9.7.0", "OR REPLACE");
        BUILD($1, RPN_CreateFunction, $1, $2, $4); BUILD($$, RPN_Stmt, $1); }
    ;

function_definition
    : function_head opt_function_sql_body { YYGUARD; BUILD($$, RPN_FunctionBody, $1, $2); }
    | FUNCTION name2 function_parameters routine_wrapped_body { YYGUARD; BUILD($$, RPN_FunctionBody, $1, $2, $3, $4); }
    ;

function_head
    : FUNCTION name2 function_parameters function_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* The SQL body: RETURN, or a compound statement with its label; BEGIN
   ATOMIC and the compiled BEGIN [NOT ATOMIC] carry their own notes. */
opt_function_sql_body
    : { }
    | return_statement { YYGUARD; WRAP($1, RPN_StmtList); $$ = $1; }
    | function_compound_body
      { YYGUARD; if (UDB_ATOMIC_BODY($1)) {
          SUPPORTED($1, "7.1.0?", "SQL function body, BEGIN ATOMIC...END");
          DEPRECATED($1, "9.7.4", "ATOMIC", "ATOMIC is not recommended for new functions");
        } else {
          SUPPORTED($1, "9.7.0", "Compiled compound as a SQL function body, BEGIN [NOT ATOMIC]...END");
        } }
    ;

function_compound_body
    : compound_statement { YYGUARD; WRAP($1, RPN_StmtList); $$ = $1; }
    | statement_label compound_statement { YYGUARD; BUILD($$, RPN_StmtList, $1, $2); }
    ;

function_options
    : function_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | function_options function_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

function_option
    : CARDINALITY IntegerLiteral { YYGUARD; BUILD($$, RPN_Cardinality, $1, $2); USEQ($$, 1001, RPN_CreateFunction); }
    | SOURCE function_source_designator
      { YYGUARD; BUILD($$, RPN_FunctionSource, $1, $2); USEQ($$, 1002, RPN_CreateFunction); }
    | AS TEMPLATE { YYGUARD; BUILD($$, RPN_AsTemplate, $1, $2); USEQ($$, 1003, RPN_CreateFunction); }
    | function_returns_row { YYGUARD; USEQ($1, 1004, RPN_CreateFunction); }
    | function_predicates { YYGUARD; USEQ($1, 1005, RPN_CreateFunction); }
    | function_returns_table { YYGUARD; USEQ($1, 1006, RPN_CreateFunction); }
    | routine_external_name { YYGUARD; USEQ($1, 1007, RPN_CreateFunction); }
    | function_parameter_style { YYGUARD; USEQ($1, 1008, RPN_CreateFunction); }
    | routine_fenced { YYGUARD; USEQ($1, 1009, RPN_CreateFunction); }
    | routine_threadsafe { YYGUARD; SUPPORTED($1, "8.1.0", "[NOT] THREADSAFE"); USEQ($1, 1010, RPN_CreateFunction); }
    | routine_null_input { YYGUARD; USEQ($1, 1011, RPN_CreateFunction); }
    | routine_sql_access { YYGUARD; USEQ($1, 1012, RPN_CreateFunction); }
    | STATIC DISPATCH { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1013, RPN_CreateFunction); }
    | routine_scratchpad { YYGUARD; USEQ($1, 1014, RPN_CreateFunction); }
    | routine_final_call { YYGUARD; USEQ($1, 1015, RPN_CreateFunction); }
    | routine_parallel { YYGUARD; USEQ($1, 1016, RPN_CreateFunction); }
    | routine_dbinfo { YYGUARD; USEQ($1, 1017, RPN_CreateFunction); }
    | routine_transform_group { YYGUARD; USEQ($1, 1018, RPN_CreateFunction); }
    | routine_inherit_special_registers { YYGUARD; USEQ($1, 1019, RPN_CreateFunction); }
    | routine_federated { YYGUARD; USEQ($1, 1020, RPN_CreateFunction); }
    | routine_specific_name { YYGUARD; USEQ($1, 1021, RPN_CreateFunction); }
    | routine_deterministic { YYGUARD; USEQ($1, 1022, RPN_CreateFunction); }
    | routine_external_action
      { YYGUARD; SUPPORTED($1, "7.2.0", "[NO] EXTERNAL ACTION"); USEQ($1, 1023, RPN_CreateFunction); }
    | returns_clause { YYGUARD; USEQ($1, 1024, RPN_CreateFunction); }
    | function_language { YYGUARD; USEQ($1, 1025, RPN_CreateFunction); }
    | routine_parameter_ccsid { YYGUARD; USEQ($1, 1026, RPN_CreateFunction); }
    | routine_ccsid { YYGUARD; USEQ($1, 1027, RPN_CreateFunction); }
    | routine_asutime { YYGUARD; USEQ($1, 1028, RPN_CreateFunction); }
    | routine_no_collid { YYGUARD; USEQ($1, 1029, RPN_CreateFunction); }
    | PROGRAM TYPE SUB
      { YYGUARD; BUILD($$, RPN_ProgramType, $1, $2, $3);
        DEPRECATED($$, "", "", "Compatibility with DB2 UDB for OS/390 and z/OS: PROGRAM TYPE SUB");
        USEQ($$, 1030, RPN_CreateFunction); }
    | routine_stay_resident { YYGUARD; USEQ($1, 1031, RPN_CreateFunction); }
    | routine_inherit_isolation { YYGUARD; USEQ($1, 1032, RPN_CreateFunction); }
    ;

function_language
    : LANGUAGE function_language_word { YYGUARD; BUILD($$, RPN_ExternalLanguage, $1, $2); }
    ;

function_language_word
    : SQL_ { YYGUARD; SUPPORTED($1, "7.2.0", "LANGUAGE SQL"); }
    | C
    | JAVA
    | CLR { YYGUARD; SUPPORTED($1, "8.2.0", "LANGUAGE CLR"); }
    | OLE
    | OLEDB
    ;

function_parameter_style
    : PARAMETER STYLE function_style_word { YYGUARD; BUILD($$, RPN_ExternalCallingConvention, $1, $2, $3); }
    ;

function_style_word
    : DB2GENERAL
    | JAVA
    | SQL_
    | DB2SQL { YYGUARD; DEPRECATED($1, "8.1.0", "Use: PARAMETER STYLE SQL", "PARAMETER STYLE DB2SQL"); }
    ;

/* SOURCE name [(types)], SOURCE SPECIFIC (types) (a function named
   SPECIFIC), SOURCE SPECIFIC specific-name. */
function_source_designator
    : name2 opt_parameter_type_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SPECIFIC parameter_type_list
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($$, TMP_LIST, $1, $2); }
    | SPECIFIC name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SPECIFIC source_specific_keyword
      { YYGUARD; KEYWORD_NAME($2); WRAP($2, RPN_QName); BUILD($$, TMP_LIST, $1, $2); }
    ;

/* Keywords accepted as the specific name after SOURCE SPECIFIC. */
source_specific_keyword
    : BEGIN | FINAL | ALLOW | ASUTIME | CALLED | CARDINALITY | CCSID | CONTAINS | DISALLOW | INHERIT | LANGUAGE
    | MODIFIES | NO | PARAMETER | PREDICATES | PROGRAM | READS | RETURNS | SOURCE | SPECIFIC | STATIC | STAY
    | TRANSFORM
    ;

/* ---- RETURNS TABLE and RETURNS ROW ---- */

function_returns_table
    : RETURNS TABLE '(' returns_table_columns ')'
      { YYGUARD; BUILD($2, RPN_Table, $2, $3, $4, $5); WRAP($2, RPN_DataType); DATATYPE_CAT($2, UDB_TABLE_TYPE_CAT);
        BUILD($$, RPN_Returns, $1, $2); }
    ;

returns_table_columns
    : returns_table_column { YYGUARD; WRAP($1, RPN_RelationalProperties); $$ = $1; }
    | returns_table_columns ',' returns_table_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

returns_table_column
    : name1 returns_column_type opt_as_locator { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3); }
    ;

function_returns_row
    : RETURNS ROW '(' returns_row_column ',' returns_row_columns ')'
      { YYGUARD; BUILD($2, RPN_DataType, $2, $3, $4, $5, $6, $7); DATATYPE_CAT($2, UDB_ROW_TYPE_CAT);
        BUILD($$, RPN_Returns, $1, $2); }
    ;

returns_row_columns
    : returns_row_column { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | returns_row_columns ',' returns_row_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

returns_row_column
    : name1 returns_column_type { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2); }
    ;

/* A column type; REF, LONG or SYSPROC come as type names from data_type. */
returns_column_type
    : data_type
    ;

/* ---- PREDICATES ---- */

function_predicates
    : PREDICATES '(' predicate_specification ')' { YYGUARD; BUILD($$, RPN_Predicates, $1, $2, $3, $4); }
    | PREDICATES predicate_specification
      { YYGUARD; BUILD($$, RPN_Predicates, $1, $2); UNDOCUMENTED($$, "0", "PREDICATE Specification"); }
    ;

predicate_specification
    : WHEN comparison_operator predicate_value predicate_filters { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

predicate_value
    : expression
    | EXPRESSION AS identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

predicate_filters
    : predicate_filter_using
    | predicate_search_by
    | predicate_filter_using predicate_search_by { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | predicate_search_by predicate_filter_using { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* A function call comes as its RPN_Expr ("function_call"), CASE as it is. */
predicate_filter_using
    : FILTER USING function_call { YYGUARD; BUILD($$, RPN_FilterUsing, $1, $2, $3); }
    | FILTER USING case_expression { YYGUARD; BUILD($$, RPN_FilterUsing, $1, $2, $3); }
    ;

predicate_search_by
    : SEARCH BY opt_search_exact INDEX EXTENSION name2 exploitation_rules
      { YYGUARD; BUILD($4, RPN_SearchIndexExtension, $4, $5, $6); BUILD($$, RPN_SearchBy, $1, $2, $3, $4, $7); }
    ;

opt_search_exact
    : { }
    | EXACT
    ;

exploitation_rules
    : exploitation_rule { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | exploitation_rules exploitation_rule { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

exploitation_rule
    : WHEN KEY '(' identifier ')' USE identifier '(' exploitation_arguments ')'
      { YYGUARD; BUILD($$, RPN_ExploitationRule, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); }
    ;

exploitation_arguments
    : identifier { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | exploitation_arguments ',' identifier { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* ---- CREATE FUNCTION MAPPING ---- */

create_function_mapping_statement
    : CREATE FUNCTION MAPPING opt_function_mapping_name FOR function_mapping_designator remote_server_clause
      opt_function_mapping_options opt_with_infix
      { YYGUARD; BUILD($1, RPN_CreateFunctionMapping, $1, $2, $3, $4, $5, $6, $7, $8, $9); BUILD($$, RPN_Stmt, $1); }
    ;

opt_function_mapping_name
    : { }
    | name1
    ;

/* name (types), SPECIFIC (types) (a function named SPECIFIC, with the
   note), SPECIFIC specific-name. */
function_mapping_designator
    : name2 parameter_type_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SPECIFIC parameter_type_list { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); BUILD($$, TMP_LIST, $1, $2); }
    | SPECIFIC name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_function_mapping_options
    : { }
    | OPTIONS '(' function_mapping_items ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

function_mapping_items
    : function_mapping_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | function_mapping_items ',' function_mapping_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* Option values are text only. */
function_mapping_item
    : function_mapping_option string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ADD function_mapping_option string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_with_infix
    : { }
    | WITH INFIX { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- CREATE PROCEDURE ---- */

create_procedure_statement
    : CREATE routine_or_replace procedure_definition
      { YYGUARD; BUILD($1, RPN_CreateProcedure, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

procedure_definition
    : PROCEDURE name2 opt_procedure_parameters opt_procedure_options opt_procedure_sql_body
      { YYGUARD; BUILD($$, RPN_ProcedureBody, $1, $2, $3, $4, $5); }
    | PROCEDURE name2 opt_procedure_parameters routine_wrapped_body
      { YYGUARD; BUILD($$, RPN_ProcedureBody, $1, $2, $3, $4); }
    ;

/* The body: one procedure statement (normally a compound statement) with
   its label. */
opt_procedure_sql_body
    : { }
    | labeled_procedure_statement { YYGUARD; WRAP($1, RPN_StmtList); $$ = $1; }
    ;

opt_procedure_options
    : { }
    | procedure_options
    ;

procedure_options
    : procedure_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | procedure_options procedure_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

procedure_option
    : routine_specific_name { YYGUARD; USEQ($1, 1001, RPN_CreateProcedure); }
    | procedure_language { YYGUARD; USEQ($1, 1002, RPN_CreateProcedure); }
    | procedure_result_sets { YYGUARD; USEQ($1, 1003, RPN_CreateProcedure); }
    | routine_sql_access { YYGUARD; USEQ($1, 1004, RPN_CreateProcedure); }
    | routine_procedure_deterministic { YYGUARD; USEQ($1, 1005, RPN_CreateProcedure); }
    | CALLED ON NULL_ INPUT { YYGUARD; BUILD($$, RPN_OnNullInput, $1, $2, $3, $4); USEQ($$, 1006, RPN_CreateProcedure); }
    | NULL_ CALL
      { YYGUARD; BUILD($$, RPN_OnNullInput, $1, $2); UDB_NULL_CALL_NOTE($$); USEQ($$, 1006, RPN_CreateProcedure); }
    | procedure_savepoint_level
      { YYGUARD; SUPPORTED($1, "8.2.0", "SAVEPOINT clause"); USEQ($1, 1007, RPN_CreateProcedure); }
    | routine_inherit_special_registers { YYGUARD; USEQ($1, 1008, RPN_CreateProcedure); }
    | routine_parameter_ccsid { YYGUARD; USEQ($1, 1009, RPN_CreateProcedure); }
    | routine_external_action
      { YYGUARD; SUPPORTED($1, "8.2.0", "[NO] EXTERNAL ACTION"); USEQ($1, 1010, RPN_CreateProcedure); }
    | routine_external_name { YYGUARD; USEQ($1, 1011, RPN_CreateProcedure); }
    | routine_fenced { YYGUARD; USEQ($1, 1012, RPN_CreateProcedure); }
    | routine_threadsafe { YYGUARD; SUPPORTED($1, "8.1.0", "[NOT] THREADSAFE"); USEQ($1, 1013, RPN_CreateProcedure); }
    | procedure_parameter_style { YYGUARD; USEQ($1, 1014, RPN_CreateProcedure); }
    | PROGRAM TYPE procedure_program_type
      { YYGUARD; BUILD($$, RPN_ProgramType, $1, $2, $3); USEQ($$, 1015, RPN_CreateProcedure); }
    | routine_dbinfo { YYGUARD; USEQ($1, 1016, RPN_CreateProcedure); }
    | routine_federated { YYGUARD; USEQ($1, 1017, RPN_CreateProcedure); }
    | routine_asutime { YYGUARD; USEQ($1, 1018, RPN_CreateProcedure); }
    | COMMIT ON RETURN NO
      { YYGUARD; BUILD($$, RPN_CommitOnReturn, $1, $2, $3, $4); SUPPORTED($$, "9.7.0", "COMMIT ON RETURN NO");
        DEPRECATED($$, "", "", "Compatibility with DB2 UDB for OS/390 and z/OS: COMMIT ON RETURN NO");
        USEQ($$, 1019, RPN_CreateProcedure); }
    | COMMIT ON RETURN YES
      { YYGUARD; BUILD($$, RPN_CommitOnReturn, $1, $2, $3, $4); SUPPORTED($$, "9.7.0", "COMMIT ON RETURN YES");
        USEQ($$, 1019, RPN_CreateProcedure); }
    | AUTONOMOUS
      { YYGUARD; WRAP($1, TMP_LIST); SUPPORTED($1, "9.7.0", "AUTONOMOUS"); USEQ($1, 1019, RPN_CreateProcedure); $$ = $1; }
    | routine_no_collid { YYGUARD; USEQ($1, 1020, RPN_CreateProcedure); }
    | routine_stay_resident { YYGUARD; USEQ($1, 1021, RPN_CreateProcedure); }
    | routine_ccsid { YYGUARD; USEQ($1, 1022, RPN_CreateProcedure); }
    | procedure_source
      { YYGUARD; SUPPORTED($1, "9.1.0", "Sourced procedure declaration"); USEQ($1, 1023, RPN_CreateProcedure); }
    | procedure_return_target { YYGUARD; USEQ($1, 1024, RPN_CreateProcedure); }
    ;

procedure_language
    : LANGUAGE procedure_language_word { YYGUARD; BUILD($$, RPN_ExternalLanguage, $1, $2); }
    ;

procedure_language_word
    : SQL_
    | C
    | JAVA
    | COBOL
    | CLR { YYGUARD; SUPPORTED($1, "8.2.0", "LANGUAGE CLR"); }
    | OLE
    ;

procedure_result_sets
    : DYNAMIC RESULT SETS IntegerLiteral { YYGUARD; BUILD($$, RPN_ResultSets, $1, $2, $3, $4); }
    | RESULT SETS IntegerLiteral
      { YYGUARD; BUILD($$, RPN_ResultSets, $1, $2, $3);
        DEPRECATED($$, "", "Use: DYNAMIC RESULT SETS nn", "Compatibility with previous versions of DB2."); }
    ;

procedure_savepoint_level
    : OLD SAVEPOINT LEVEL { YYGUARD; BUILD($$, RPN_ProcedureSavepointLevel, $1, $2, $3); }
    | NEW_ SAVEPOINT LEVEL { YYGUARD; BUILD($$, RPN_ProcedureSavepointLevel, $1, $2, $3); }
    ;

procedure_program_type
    : SUB
    | MAIN
    ;

procedure_parameter_style
    : PARAMETER STYLE procedure_style { YYGUARD; BUILD($$, RPN_ExternalCallingConvention, $1, $2, $3); }
    ;

procedure_style
    : DB2GENERAL
    | DB2GENRL
      { YYGUARD; DEPRECATED($1, "8.1.0", "Use: PARAMETER STYLE SQL DB2GENERAL",
                            "Compatibility with previous versions of DB2: PARAMETER STYLE SQL DB2GENRL"); }
    | DB2SQL
      { YYGUARD; DEPRECATED($1, "8.1.0", "Use: PARAMETER STYLE SQL",
                            "Compatibility with previous versions of DB2: PARAMETER STYLE SQL DB2SQL"); }
    | GENERAL
    | SIMPLE CALL
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); DEPRECATED($$, "8.1.0", "", "Compatibility with previous versions of DB2: 'SIMPLE  CALL"); }
    | GENERAL WITH NULLS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SIMPLE CALL WITH NULLS
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4);
        DEPRECATED($$, "8.1.0", "", "Compatibility with previous versions of DB2: 'SIMPLE  CALL  WITH  NULLS'"); }
    | JAVA
    | SQL_ { YYGUARD; SUPPORTED($1, "8.1.0", "PARAMETER STYLE SQL"); }
    | DB2DARI { YYGUARD; DEPRECATED($1, "8.1.0", "", "Compatibility with previous versions of DB2: DB2DARI"); }
    ;

/* SOURCE name [( ) | NUMBER OF PARAMETERS n] [UNIQUE ID expr] FOR SERVER s. */
procedure_source
    : SOURCE qualified_name opt_procedure_source_parameters opt_unique_id FOR SERVER name1
      { YYGUARD; BUILD($6, RPN_ServerName, $6, $7); BUILD($2, TMP_LIST, $2, $3, $4, $5, $6);
        BUILD($$, RPN_ProcedureSource, $1, $2); }
    ;

opt_procedure_source_parameters
    : { }
    | '(' ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NUMBER OF PARAMETERS IntegerLiteral
      { YYGUARD; UDB_EXPR($4, UDB_NUM_LITERAL | UDB_NONBOOLEAN); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_unique_id
    : { }
    | UNIQUE ID expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* WITH RETURN TO {CALLER | CLIENT} ALL builds RPN_ReturnTarget; the
   number list form builds no node. */
procedure_return_target
    : WITH RETURN TO procedure_return_to ALL
      { YYGUARD; BUILD($$, RPN_ReturnTarget, $1, $2, $3, $4, $5); SUPPORTED($$, "9.1.0", "WITH RETURN TO {CALLER|CLIENT} ALL"); }
    | WITH RETURN TO CLIENT '(' result_set_numbers ')'
      { YYGUARD; BUILD($6, TMP_LIST, $6, $7); SUPPORTED($6, "9.7.0", "( result-set-element-number, ... )");
        BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

procedure_return_to
    : CALLER
    | CLIENT
    ;

result_set_numbers
    : IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | result_set_numbers ',' IntegerLiteral { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
