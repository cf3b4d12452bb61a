/* CREATE [SUMMARY] TABLE and its table kinds: the column list, typed tables
   (OF type, UNDER, HIERARCHY), tables defined by a query (WITH NO DATA,
   DEFINITION ONLY, materialized-query tables), staging tables (FOR ...
   PROPAGATE IMMEDIATE), LIKE with its copy options and the remote OPTIONS
   list. Column definitions are in g61, constraints in g62, the table
   attributes in g63. */

statement
    : create_table_statement
    ;

create_table_statement
    : CREATE TABLE qualified_name table_definition table_definition_end opt_table_attributes
      { YYGUARD; BUILD($1, RPN_CreateTable, $1, $2, $3, $4, $6); BUILD($$, RPN_Stmt, $1); }
    | CREATE SUMMARY TABLE qualified_name table_definition table_definition_end opt_table_attributes
      { YYGUARD; DEPRECATED($2, "8.1.0", "", "SUMMARY"); BUILD($1, RPN_CreateTable, $1, $2, $3, $4, $5, $7);
        BUILD($$, RPN_Stmt, $1); }
    | CREATE TABLE qualified_name table_definition table_definition_end remote_table_options
      { YYGUARD; BUILD($1, RPN_CreateTable, $1, $2, $3, $4, $6); BUILD($$, RPN_Stmt, $1); }
    ;

/* The empty marker between the definition and what follows it. */
table_definition_end
    : { }
    ;

table_definition
    : '(' table_element_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | OF udt_name typed_table_tail { YYGUARD; WRAP($2, RPN_DataType); BUILD($$, TMP_LIST, $1, $2, $3); }
    | OF udt_name typed_table_under opt_typed_elements
      { YYGUARD; BUILD($2, RPN_DataType, $2, $3); BUILD($$, TMP_LIST, $1, $2, $4); }
    | query_table_definition
    | '(' table_column_names ')' query_table_definition
      { YYGUARD; WRAP($2, RPN_RelationalProperties); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | staging_table_for
      { YYGUARD; SUPPORTED($1, "8.1.0", "Staging Table Definition"); }
    | '(' staging_column_list ')' staging_table_for
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "8.1.0", "Staging Table Definition"); }
    | LIKE qualified_name opt_copy_options { YYGUARD; BUILD($$, RPN_CreateLike, $1, $2, $3); }
    ;

/* Column definitions and table constraints. */
table_element_list
    : table_element { YYGUARD; WRAP($1, RPN_RelationalProperties); $$ = $1; }
    | table_element_list ',' table_element { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

table_element
    : column_definition
    | table_constraint
    ;

/* ---- Typed tables ---- */
typed_table_tail
    : { }
    | HIERARCHY qualified_name opt_typed_elements
      { YYGUARD; BUILD($1, RPN_TableHierarchy, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    | typed_elements
    ;

typed_table_under
    : UNDER qualified_name INHERIT SELECT PRIVILEGES { YYGUARD; BUILD($$, RPN_BaseTable, $1, $2, $3, $4, $5); }
    ;

opt_typed_elements
    : { }
    | typed_elements
    ;

typed_elements
    : '(' typed_element_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

typed_element_list
    : typed_element { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | typed_element_list ',' typed_element { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

typed_element
    : REF IS identifier USER GENERATED
      { YYGUARD; WRAP($3, RPN_QName); BUILD($$, RPN_ColumnSpec, $1, $2, $3, $4, $5); }
    | identifier WITH OPTIONS column_option_list
      { YYGUARD; WRAP($1, RPN_QName); BUILD($$, RPN_ColumnSpec, $1, $2, $3, $4); }
    | UNIQUE WITH OPTIONS column_option_list
      { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); BUILD($$, RPN_ColumnSpec, $1, $2, $3, $4); }
    | unique_constraint
    | check_constraint
    ;

/* ---- Tables defined by a query ---- */
table_column_names
    : table_column_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | table_column_names ',' table_column_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

table_column_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); WRAP($1, RPN_ColumnSpec); $$ = $1; }
    ;

query_table_definition
    : create_as query_table_trailer { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* AS ( fullselect ), also read by ALTER TABLE. */
create_as
    : AS '(' fullselect ')' { YYGUARD; BUILD($$, RPN_CreateAs, $1, $2, $3, $4); }
    ;

query_table_trailer
    : WITH NO DATA opt_copy_options
      { YYGUARD; BUILD($1, RPN_WithNoData, $1, $2, $3); BUILD($$, TMP_LIST, $1, $4);
        SUPPORTED($$, "8.1.1", "WITH NO DATA"); }
    | DEFINITION ONLY opt_copy_options
      { YYGUARD; BUILD($1, RPN_DefinitionOnly, $1, $2);
        DEPRECATED($1, "", "Use: WITH NO DATA", "Compatibility with previous versions of DB2: DEFINITION ONLY");
        BUILD($$, TMP_LIST, $1, $3); SUPPORTED($$, "8.1.1", "WITH NO DATA"); }
    | DATA INITIALLY DEFERRED REFRESH refresh_timing opt_mqt_options
      { YYGUARD; BUILD($1, RPN_Initially, $1, $2, $3); BUILD($4, RPN_TableRefresh, $4, $5);
        BUILD($$, TMP_LIST, $1, $4, $6); }
    ;

refresh_timing
    : IMMEDIATE
    | DEFERRED
    ;

opt_mqt_options
    : { }
    | mqt_option_list
    ;

mqt_option_list
    : mqt_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | mqt_option_list mqt_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

mqt_option
    : ENABLE QUERY OPTIMIZATION { YYGUARD; BUILD($$, RPN_EnableQueryOptimization, $1, $2, $3); }
    | DISABLE QUERY OPTIMIZATION { YYGUARD; BUILD($$, RPN_EnableQueryOptimization, $1, $2, $3); }
    | MAINTAINED BY SYSTEM
      { YYGUARD; BUILD($$, RPN_TableMaintaining, $1, $2, $3); SUPPORTED($$, "8.1.1", "MAINTAINED BY SYSTEM|USER"); }
    | MAINTAINED BY USER
      { YYGUARD; BUILD($$, RPN_TableMaintaining, $1, $2, $3); SUPPORTED($$, "8.1.1", "MAINTAINED BY SYSTEM|USER"); }
    | MAINTAINED BY FEDERATED_TOOL
      { YYGUARD; BUILD($$, RPN_TableMaintaining, $1, $2, $3);
        SUPPORTED($$, "8.2.0", "MAINTAINED BY FEDERATED_TOOL"); }
    ;

/* ---- Copy options of LIKE and of the query tables: each kind once. ---- */
opt_copy_options
    : { }
    | copy_defaults_option
    | copy_identity_option
    | copy_defaults_option copy_identity_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | copy_identity_option copy_defaults_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

copy_defaults_option
    : including_or_excluding DEFAULTS { YYGUARD; BUILD($$, RPN_ColumnCopyOption, $1, $2); }
    | including_or_excluding COLUMN DEFAULTS { YYGUARD; BUILD($$, RPN_ColumnCopyOption, $1, $2, $3); }
    ;

copy_identity_option
    : including_or_excluding IDENTITY { YYGUARD; BUILD($$, RPN_ColumnCopyOption, $1, $2); }
    | including_or_excluding IDENTITY COLUMN ATTRIBUTES
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4); BUILD($$, RPN_ColumnCopyOption, $1, $2, $3); }
    ;

including_or_excluding
    : INCLUDING
    | EXCLUDING
    ;

/* ---- Staging tables ---- */
staging_column_list
    : staging_column { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | staging_column_list ',' staging_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

staging_column
    : identifier { YYGUARD; WRAP($1, RPN_QName); WRAP($1, RPN_ColumnSpec); $$ = $1; }
    | UNIQUE { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); WRAP($1, RPN_ColumnSpec); $$ = $1; }
    ;

staging_table_for
    : FOR qualified_name PROPAGATE IMMEDIATE { YYGUARD; BUILD($$, RPN_CreateFor, $1, $2, $3, $4); }
    ;

/* ---- OPTIONS of a remote table ---- */
remote_table_options
    : OPTIONS '(' remote_table_option_list ')'
      { YYGUARD; BUILD($$, RPN_TableOptions, $1, $2, $3, $4); SUPPORTED($$, "8.1.0", "OPTIONS clause"); }
    ;

remote_table_option_list
    : remote_table_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | remote_table_option_list ',' remote_table_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

remote_table_option
    : remote_table_option_name string_constant { YYGUARD; BUILD($$, RPN_TableOption, $1, $2); }
    | ADD remote_table_option_name string_constant { YYGUARD; BUILD($$, RPN_TableOption, $1, $2, $3); }
    ;

remote_table_option_name
    : REMOTE_SERVER
    | REMOTE_TABNAME
    | REMOTE_SCHEMA
    ;
