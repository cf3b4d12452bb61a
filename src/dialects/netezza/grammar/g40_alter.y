/* ALTER statements, with the option vocabularies that CREATE shares: the
   routine options, the group options, the history-configuration options,
   the library options, RENAME TO and OWNER TO. Every statement node holds
   the statement's tokens and parts in order, wrapped in RPN_Stmt. */

alter_statement
    : ALTER AGGREGATE name1 param_type_list alter_aggregate_change
      { YYGUARD; BUILD($$, RPN_AlterAggregate, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    | ALTER FUNCTION name1 param_type_list alter_function_change
      { YYGUARD; BUILD($$, RPN_AlterFunction, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    | ALTER CATEGORY name1 rename_to
      { YYGUARD; BUILD($$, RPN_AlterCategory, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | ALTER COHORT name1 cohort_change
      { YYGUARD; BUILD($$, RPN_AlterCohort, $1, $2, $3, $4);
        MESSAGE($$, SEV_ERROR, "ALTER COHORT is currently not supported"); WRAP($$, RPN_Stmt); }
    | ALTER DATABASE name1 database_change
      { YYGUARD; BUILD($$, RPN_AlterDatabase, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | ALTER GROUP name1 group_change
      { YYGUARD; BUILD($$, RPN_AlterGroup, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | ALTER HISTORY CONFIGURATION name1 history_options
      { YYGUARD; BUILD($$, RPN_AlterHistoryConfiguration, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    | ALTER KEYSTORE name1 PASSWORD keystore_password keystore_password
      { YYGUARD; BUILD($$, RPN_AlterKeystore, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    | ALTER LIBRARY name1 library_change
      { YYGUARD; BUILD($$, RPN_AlterLibrary, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    /* ALTER SECURITY LEVEL has no node kind of its own: it takes the library's. */
    | ALTER SECURITY LEVEL name1 security_level_change
      { YYGUARD; BUILD($$, RPN_AlterLibrary, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    | ALTER PROCEDURE name1 param_type_list procedure_change
      { YYGUARD; BUILD($2, RPN_ProcedureBody, $2, $3, $4, $5); BUILD($$, RPN_AlterProcedure, $1, $2);
        WRAP($$, RPN_Stmt); }
    | ALTER SEQUENCE name2
      { YYGUARD; BUILD($$, RPN_AlterSequence, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | ALTER SEQUENCE name2 alter_sequence_options
      { YYGUARD; WRAP($4, RPN_Sequence); BUILD($$, RPN_AlterSequence, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | ALTER SESSION session_change
      { YYGUARD; BUILD($$, RPN_AlterSession, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | ALTER SESSION IntegerLiteral session_change
      { YYGUARD; BUILD($$, RPN_AlterSession, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | ALTER SYNONYM name1 rename_or_owner
      { YYGUARD; BUILD($$, RPN_AlterSynonym, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | ALTER TABLE table_name table_change
      { YYGUARD; BUILD($$, RPN_AlterTable, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | ALTER USER name1 user_change
      { YYGUARD; BUILD($$, RPN_AlterUser, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | ALTER VIEW name2 view_change
      { YYGUARD; BUILD($$, RPN_AlterView, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | ALTER VIEWS ON name1 MATERIALIZE refresh_or_suspend
      { YYGUARD; BUILD($$, RPN_AlterView, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    ;

/* ---- shared clauses ---- */
rename_to
    : RENAME TO name1 { YYGUARD; BUILD($$, RPN_RenameTo, $1, $2, $3); }
    ;

owner_to
    : OWNER TO name1 { YYGUARD; BUILD($$, RPN_OwnerTo, $1, $2, $3); }
    ;

rename_or_owner
    : rename_to
    | owner_to
    ;

refresh_or_suspend
    : REFRESH
    | SUSPEND
    ;

set_privileges
    : SET PRIVILEGES TO name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* ---- routine options, one production per form ---- */
opt_language_cpp
    : LANGUAGE CPP { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_dependencies
    : NO DEPENDENCIES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DEPENDENCIES name2_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_maximum_memory
    : MAXIMUM MEMORY string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_environment
    : NO ENVIRONMENT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ENVIRONMENT environment_pairs { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

environment_pairs
    : environment_pair { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | environment_pairs ',' environment_pair { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

environment_pair
    : string_value Equal string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_fenced
    : FENCED
    | NOT_ FENCED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_aggregate_type
    : TYPE ANY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TYPE ANALYTIC { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TYPE GROUPED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_api_version
    : API VERSION IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_state
    : STATE param_type_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_logmask
    : LOGMASK logmask_words { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

logmask_words
    : logmask_word { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | logmask_words ',' logmask_word { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

logmask_word
    : DEBUGL
    | NONE
    | TRACE
    ;

opt_external_class
    : EXTERNAL CLASS NAME string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_external_host
    : EXTERNAL HOST OBJECT string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_external_spu
    : EXTERNAL SPU OBJECT string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_deterministic
    : DETERMINISTIC
    | NOT_ DETERMINISTIC { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_null_input
    : RETURNS NULL_ ON NULL_ INPUT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | CALLED ON NULL_ INPUT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_table_allowed
    : TABLE ALLOWED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TABLE FINAL ALLOWED { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | TABLE ',' TABLE FINAL ALLOWED { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

opt_parallel
    : PARALLEL ALLOWED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PARALLEL NOT_ ALLOWED { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_parameter_style
    : PARAMETER STYLE NPSGENERIC { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* ALTER AGGREGATE: its routine options, or OWNER TO. */
alter_aggregate_change
    : owner_to
    | alter_aggregate_options
    ;

alter_aggregate_options
    : alter_aggregate_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | alter_aggregate_options alter_aggregate_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

alter_aggregate_option
    : opt_language_cpp { YYGUARD; MESSAGE($1, SEV_ERROR, "Can't specify LANGUAGE"); }
    | opt_dependencies
    | opt_maximum_memory
    | opt_environment
    | opt_fenced
    | opt_aggregate_type
    | opt_api_version
    | returns_clause
    | opt_state
    | opt_logmask
    | opt_external_class
    | opt_external_host
    | opt_external_spu
    ;

/* ALTER FUNCTION: its routine options, or OWNER TO. */
alter_function_change
    : owner_to
    | alter_function_options
    ;

alter_function_options
    : alter_function_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | alter_function_options alter_function_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

alter_function_option
    : function_option_common
    | opt_language_cpp { YYGUARD; MESSAGE($1, SEV_ERROR, "Can't specify LANGUAGE"); }
    | opt_parameter_style { YYGUARD; MESSAGE($1, SEV_ERROR, "Can't specify PARAMETER STYLE"); }
    ;

/* The function options that CREATE and ALTER FUNCTION share without a message. */
function_option_common
    : returns_clause
    | opt_fenced
    | opt_deterministic
    | opt_null_input
    | opt_maximum_memory
    | opt_logmask
    | opt_dependencies
    | opt_api_version
    | opt_environment
    | opt_table_allowed
    | opt_parallel
    | opt_external_class
    | opt_external_host
    | opt_external_spu
    ;

/* ---- ALTER COHORT, DATABASE, KEYSTORE, LIBRARY, SECURITY LEVEL ---- */
cohort_change
    : rename_to
    | IN_ COHORT name1 { YYGUARD; BUILD($2, TMP_LIST, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    | IN_ NONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

database_change
    : owner_to
    | rename_to
    | SET DEFAULT CHARACTER SET identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | COLLECT HISTORY on_or_off
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); MESSAGE($$, SEV_ERROR, "COLLECT HISTORY is currently not supported"); }
    | LOCK FOR UPDATE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); UNDOCUMENTED($$, "0", "LOCK"); }
    | LOCK EXCLUSIVE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); UNDOCUMENTED($$, "0", "LOCK"); }
    ;

on_or_off
    : ON
    | OFF
    ;

keystore_password
    : string_value
    | null_expr
    ;

null_expr
    : NULL_ { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 211); $$ = $1; }
    ;

library_change
    : owner_to
    | { }
    | library_options
    ;

library_options
    : library_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | library_options library_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

library_option
    : AUTOMATIC LOAD { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | MANUAL LOAD { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | opt_dependencies
    | opt_external_host
    | opt_external_spu
    ;

security_level_change
    : rename_to
    | VALUE signed_integer_expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- ALTER PROCEDURE ---- */
procedure_change
    : owner_to
    | alter_procedure_options
    ;

alter_procedure_options
    : alter_procedure_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | alter_procedure_options alter_procedure_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

alter_procedure_option
    : returns_clause { YYGUARD; USEQ($$, 1002, RPN_AlterProcedure); }
    | execute_as_clause { YYGUARD; USEQ($$, 1003, RPN_AlterProcedure); }
    | procedure_as_clause { YYGUARD; USEQ($$, 1004, RPN_AlterProcedure); }
    ;

/* ---- ALTER SEQUENCE: each option once (the uniqueness domain is the statement) ---- */
alter_sequence_options
    : alter_sequence_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | alter_sequence_options alter_sequence_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

alter_sequence_option
    : RESTART WITH sequence_value
      { YYGUARD; BUILD($$, RPN_Restart, $1, $2, $3); USEQ($$, 1001, RPN_AlterSequence); }
    | sequence_increment { YYGUARD; USEQ($$, 1002, RPN_AlterSequence); }
    | sequence_minvalue { YYGUARD; USEQ($$, 1003, RPN_AlterSequence); }
    | sequence_maxvalue { YYGUARD; USEQ($$, 1004, RPN_AlterSequence); }
    | sequence_cycle { YYGUARD; USEQ($$, 1005, RPN_AlterSequence); }
    | rename_to { YYGUARD; USEQ($$, 1006, RPN_AlterSequence); }
    | owner_to { YYGUARD; USEQ($$, 1007, RPN_AlterSequence); }
    ;

/* ---- ALTER SESSION ---- */
session_change
    : ROLLBACK TRANSACTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SET PRIORITY TO priority_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* ---- ALTER TABLE ---- */
table_change
    : ALTER opt_column name1 SET DEFAULT expr
      { YYGUARD; BUILD($5, RPN_Default, $5, $6); BUILD($4, RPN_SetDefault, $4, $5); BUILD($3, RPN_ColumnSpec, $3, $4);
        BUILD($$, RPN_ModifyColumn, $1, $2, $3); }
    | ALTER opt_column name1 DROP DEFAULT
      { YYGUARD; BUILD($4, RPN_DropDefault, $4, $5); WRAP($3, RPN_ColumnSpec); BUILD($$, RPN_ModifyColumn, $1, $2, $3, $4); }
    | MODIFY opt_column name1 data_type_modify
      { YYGUARD; BUILD($2, RPN_ModifyColumn, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    | MODIFY opt_column '(' name1 data_type_modify ')'
      { YYGUARD; BUILD($2, RPN_ModifyColumn, $2, $3, $4, $5, $6); BUILD($$, TMP_LIST, $1, $2); }
    | RENAME opt_column name1 TO name1
      { YYGUARD; WRAP($5, RPN_NewName); BUILD($$, RPN_RenameColumn, $1, $2, $3, $4, $5); }
    | organize_on
    | ADD opt_column column_definitions
      { YYGUARD; WRAP($3, RPN_RelationalProperties); BUILD($$, RPN_AddColumnOrConstraint, $1, $2, $3); }
    | ADD table_constraint { YYGUARD; BUILD($$, RPN_AddColumnOrConstraint, $1, $2); }
    | DROP opt_column name_list cascade_or_restrict
      { YYGUARD; BUILD($2, RPN_DropColumn, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    | DROP CONSTRAINT name1 cascade_or_restrict { YYGUARD; BUILD($$, RPN_DropConstraint, $1, $2, $3, $4); }
    | rename_to
    | owner_to
    | set_privileges
    ;

opt_column
    : { }
    | COLUMN
    ;

column_definitions
    : column_definition { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | column_definitions ',' column_definition { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

cascade_or_restrict
    : CASCADE
    | RESTRICT
    ;

/* ---- ALTER USER and ALTER VIEW ---- */
user_change
    : user_options_given
    | rename_to
    | owner_to
    | RESET ACCOUNT { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    ;

view_change
    : owner_to
    | rename_to
    | set_privileges
    | MATERIALIZE refresh_or_suspend { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- group options ---- */
group_change
    : group_options_clause
    | ADD USER name_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP USER name_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | rename_to
    | owner_to
    ;

/* [WITH] [group-option ...]: both parts may be absent. */
group_options_clause
    : { }
    | WITH { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | group_options
    | WITH group_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

group_options
    : group_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | group_options group_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

group_option
    : user_limit_option
    | JOB MAXIMUM OFF { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | JOB MAXIMUM AUTOMATIC { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | JOB MAXIMUM signed_integer { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | RESOURCE MINIMUM positive_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | RESOURCE MAXIMUM positive_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | USER name_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* The limits that groups and users share. */
user_limit_option
    : ROWSETLIMIT limit_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SESSIONTIMEOUT limit_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | QUERYTIMEOUT limit_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DEFPRIORITY group_priority { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | MAXPRIORITY group_priority { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SYSID positive_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

limit_value
    : positive_value
    | UNLIMITED
    ;

/* A signed integer that must not be negative (read as a number). */
positive_value
    : signed_integer
      { YYGUARD; if (TEXT($1).AsFloat() < 0) MESSAGE($1, SEV_ERROR, "The value should be positive"); }
    ;

group_priority
    : priority_value
    | NONE
    ;

/* ---- history-configuration options ---- */
history_options
    : history_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | history_options history_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

history_option
    : HISTTYPE QUERY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | HISTTYPE NONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NPS LOCAL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DATABASE name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | USER name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PASSWORD string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | COLLECT collect_items { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | LOADINTERVAL IntegerLiteral { YYGUARD; if (TEXT($2).AsLong() > 60) MESSAGE($2, SEV_WARNING, "Value is probably out of range"); BUILD($$, TMP_LIST, $1, $2); }
    | LOADMINTHRESHOLD IntegerLiteral { YYGUARD; if (TEXT($2).AsLong() > 102400) MESSAGE($2, SEV_WARNING, "Value is probably out of range"); BUILD($$, TMP_LIST, $1, $2); }
    | LOADMAXTHRESHOLD IntegerLiteral { YYGUARD; if (TEXT($2).AsLong() > 102400) MESSAGE($2, SEV_WARNING, "Value is probably out of range"); BUILD($$, TMP_LIST, $1, $2); }
    | DISKFULLTHRESHOLD IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | STORAGELIMIT IntegerLiteral { YYGUARD; if (TEXT($2).AsLong() > 102400) MESSAGE($2, SEV_WARNING, "Value is probably out of range"); BUILD($$, TMP_LIST, $1, $2); }
    | LOADRETRY IntegerLiteral { YYGUARD; if (TEXT($2).AsLong() > 2) MESSAGE($2, SEV_WARNING, "Value is probably out of range"); BUILD($$, TMP_LIST, $1, $2); }
    | ENABLEHIST boolean_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ENABLESYSTEM boolean_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | VERSION IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

collect_items
    : collect_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | collect_items ',' collect_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

collect_item
    : QUERY
    | PLAN
    | TABLE
    | COLUMN
    | SERVICE
    | STATE
    ;

/* A boolean value: a keyword literal, or a string holding one of the
   boolean words (checked without the guard: a reading whose words do not
   match dies while the engine explores, else the text is reported). */
boolean_value
    : boolean_word
    | string_value
      [ RESERVED_USE(!::ZK7NS::ora_act::UnquotedLowerIn($1, "on off true false 0 1"), $1, SEV_ERROR,
                     "Bad boolean external representation"); ]
    ;

boolean_word
    : TRUE_ { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 211); $$ = $1; }
    | FALSE_ { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 211); $$ = $1; }
    | ON { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 211); $$ = $1; }
    | OFF { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 211); $$ = $1; }
    ;
