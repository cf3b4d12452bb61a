/* The other CREATE statements (AGGREGATE, CATEGORY, COHORT, CRYPTO KEY,
   DATABASE, FUNCTION, GROUP, HISTORY CONFIGURATION, KEYSTORE, LIBRARY,
   MATERIALIZED VIEW, SECURITY LEVEL, SYNONYM, USER, VIEW) and COMMENT ON.
   Every statement node holds the statement's tokens and parts in order,
   wrapped in RPN_Stmt. */

create_statement
    : create_table_statement
    | create_external_table_statement
    | create_sequence_statement
    | CREATE opt_or_replace AGGREGATE name1 param_type_list create_aggregate_options
      { YYGUARD; BUILD($$, RPN_CreateAggregate, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    | CREATE CATEGORY name1
      { YYGUARD; BUILD($$, RPN_CreateCategory, $1, $2, $3);
        MESSAGE($$, SEV_ERROR, "CREATE CATEGORY is currently not supported"); WRAP($$, RPN_Stmt); }
    | CREATE COHORT name1 IN_ cohort_parent
      { YYGUARD; BUILD($$, RPN_CreateCohort, $1, $2, $3, $4, $5);
        MESSAGE($$, SEV_ERROR, "CREATE COHORT is currently not supported"); WRAP($$, RPN_Stmt); }
    | CREATE CRYPTO KEY identifier '.' identifier crypto_key_options
      { YYGUARD; BUILD($$, RPN_CreateCryptoKey, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
    | CREATE DATABASE name1
      { YYGUARD; BUILD($$, RPN_CreateDatabase, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | CREATE DATABASE name1 database_option
      { YYGUARD; BUILD($$, RPN_CreateDatabase, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | CREATE DATABASE name1 WITH database_option
      { YYGUARD; BUILD($$, RPN_CreateDatabase, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    | CREATE opt_or_replace FUNCTION name1 param_type_list create_function_options
      { YYGUARD; BUILD($$, RPN_CreateFunction, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    | CREATE GROUP name1 group_options_clause
      { YYGUARD; BUILD($$, RPN_CreateGroup, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | CREATE HISTORY CONFIGURATION name1 history_options
      { YYGUARD; BUILD($$, RPN_CreateHistoryConfiguration, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    | CREATE KEYSTORE name1 TYPE PASSWORD string_value
      { YYGUARD; BUILD($$, RPN_CreateKeystore, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    | CREATE KEYSTORE name1 TYPE LOCAL PASSWORD string_value
      { YYGUARD; BUILD($$, RPN_CreateKeystore, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
    | CREATE opt_or_replace LIBRARY name1 library_options
      { YYGUARD; BUILD($$, RPN_CreateLibrary, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    | CREATE opt_or_replace MATERIALIZED VIEW name2 AS materialized_view_query
      { YYGUARD; BUILD($$, RPN_CreateMaterializedView, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
    | CREATE SECURITY LEVEL name1 VALUE signed_integer_expr
      { YYGUARD; BUILD($$, RPN_CreateSecurityLevel, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    | CREATE SYNONYM name2 FOR name3
      { YYGUARD; BUILD($4, RPN_ForObject, $4, $5); BUILD($$, RPN_CreateAlias, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | CREATE USER name1 user_options_clause
      { YYGUARD; BUILD($$, RPN_CreateUser, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | CREATE opt_or_replace VIEW table_name AS query_expr
      { YYGUARD; BUILD($$, RPN_CreateView, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    ;

opt_or_replace
    : { }
    | OR REPLACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- AGGREGATE and FUNCTION options (no message for LANGUAGE or PARAMETER STYLE here) ---- */
create_aggregate_options
    : create_aggregate_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | create_aggregate_options create_aggregate_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

create_aggregate_option
    : returns_clause
    | opt_fenced
    | opt_maximum_memory
    | opt_logmask
    | opt_dependencies
    | opt_api_version
    | opt_environment
    | opt_aggregate_type
    | opt_external_class
    | opt_external_host
    | opt_external_spu
    | opt_language_cpp
    | opt_parameter_style
    | opt_state
    ;

create_function_options
    : create_function_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | create_function_options create_function_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

create_function_option
    : function_option_common
    | opt_language_cpp
    | opt_parameter_style
    ;

/* ---- COHORT, CRYPTO KEY, DATABASE ---- */
cohort_parent
    : COHORT name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NONE
    ;

crypto_key_options
    : crypto_key_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | crypto_key_options crypto_key_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

crypto_key_option
    : TYPE DSA_KEYPAIR { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TYPE AES_256 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | VALUE string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | KEYGEN string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PASSWORD string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* One database option at most; charset and collation are identifiers. */
database_option
    : DEFAULT CHARACTER SET identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DEFAULT CHARACTER SET identifier COLLATION identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | CHARACTER SET database_charset
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); UNDOCUMENTED($$, "0", "CHARACTER SET"); }
    | NATIONAL CHARACTER SET
      { YYGUARD; MESSAGE($1, SEV_ERROR, "National Character Set cannot be set in Netezza"); BUILD($$, TMP_LIST, $1, $2, $3); }
    | NATIONAL CHARACTER SET arith_expr
      { YYGUARD; MESSAGE($1, SEV_ERROR, "National Character Set cannot be set in Netezza");
        BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

database_charset
    : DEFAULT
    | StringLiteral
    | IntegerLiteral
    ;

/* ---- CREATE USER (and the user options of ALTER USER) ---- */
user_options_clause
    : { }
    | user_options_given
    ;

user_options_given
    : WITH
    | user_options
    | WITH user_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

user_options
    : user_option { YYGUARD; WRAP($1, RPN_Todo); BUILD($$, TMP_LIST2, $1); }
    | user_options user_option { YYGUARD; WRAP($2, RPN_Todo); APPEND($1, $2); $$ = $1; }
    ;

user_option
    : EXPIRE PASSWORD { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | AUTH LOCAL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | AUTH DEFAULT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | IN_ GROUP name_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | IN_ RESOURCEGROUP name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | PASSWORD StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PASSWORD NULL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | VALID UNTIL StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | user_limit_option
    ;

/* ---- COMMENT ON ---- */
comment_on_statement
    : COMMENT ON comment_object IS object_comment
      { YYGUARD; BUILD($$, RPN_CommentOn, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

comment_object
    : DATABASE name3 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SEQUENCE name3 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TABLE name3 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | VIEW name3 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | COLUMN identifier '.' identifier { YYGUARD; BUILD($2, RPN_QName, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    | COLUMN identifier '.' identifier '.' identifier
      { YYGUARD; BUILD($2, RPN_QName, $2, $3, $4, $5, $6); BUILD($$, TMP_LIST, $1, $2); }
    | TRIGGER name3 ON name3 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

object_comment
    : StringLiteral { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 209); WRAP($1, RPN_ObjectComment); $$ = $1; }
    | null_expr { YYGUARD; WRAP($1, RPN_ObjectComment); $$ = $1; }
    ;
