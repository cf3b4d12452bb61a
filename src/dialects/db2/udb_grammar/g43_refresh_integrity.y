/* REFRESH TABLE and SET INTEGRITY (also written SET CONSTRAINTS). */

statement
    : refresh_table_statement
    | set_integrity_statement
    ;

refresh_table_statement
    : REFRESH TABLE refresh_table_list
      { YYGUARD; BUILD($1, RPN_RefreshTableStmt, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | REFRESH TABLE refresh_table_list refresh_incremental
      { YYGUARD; SUPPORTED($4, "8.1.0", "[NOT] INCREMENTAL"); BUILD($1, RPN_RefreshTableStmt, $1, $2, $3, $4);
        BUILD($$, RPN_Stmt, $1); }
    ;

refresh_table_list
    : refresh_table_item { YYGUARD; WRAP($1, RPN_RefreshTableList); $$ = $1; }
    | refresh_table_list ',' refresh_table_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

refresh_table_item
    : integrity_table_name { YYGUARD; WRAP($1, RPN_RefreshTableItem); $$ = $1; }
    | integrity_table_name refresh_online_options { YYGUARD; BUILD($$, RPN_RefreshTableItem, $1, $2); }
    | integrity_table_name refresh_query_optimization { YYGUARD; BUILD($$, RPN_RefreshTableItem, $1, $2); }
    | integrity_table_name refresh_online_options refresh_query_optimization
      { YYGUARD; BUILD($$, RPN_RefreshTableItem, $1, $2, $3); }
    ;

integrity_table_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;

refresh_online_options
    : ALLOW access_kind ACCESS
      { YYGUARD; BUILD($$, RPN_RefreshOnlineOptions, $1, $2, $3); SUPPORTED($$, "9.1.0", "ALLOW {NO|READ|WRITE} ACCESS"); }
    ;

access_kind
    : NO
    | READ
    | WRITE
    ;

refresh_query_optimization
    : query_optimization_words
      { YYGUARD; WRAP($1, RPN_RefreshQueryOptimization); SUPPORTED($1, "9.1.0", "Query optimisation options"); $$ = $1; }
    ;

query_optimization_words
    : USING REFRESH DEFERRED TABLES { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | USING REFRESH DEFERRED TABLES WITH REFRESH AGE ANY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    | ALLOW QUERY OPTIMIZATION USING REFRESH DEFERRED TABLES
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | ALLOW QUERY OPTIMIZATION USING REFRESH DEFERRED TABLES WITH REFRESH AGE ANY
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11); }
    ;

refresh_incremental
    : INCREMENTAL { YYGUARD; WRAP($1, RPN_RefreshIncremental); SUPPORTED($1, "8.1.0", "[NOT] INCREMENTAL"); $$ = $1; }
    | NOT_ INCREMENTAL
      { YYGUARD; BUILD($$, RPN_RefreshIncremental, $1, $2); SUPPORTED($$, "8.1.0", "[NOT] INCREMENTAL"); }
    ;

/* ---- SET INTEGRITY ---- */

set_integrity_statement
    : SET integrity_word FOR integrity_table_list integrity_off_action
      { YYGUARD; UDB_SET_STMT($$, $1, $2, $3, $4, $5); }
    | SET integrity_word FOR unchecked_item_list IMMEDIATE UNCHECKED
      { YYGUARD; UDB_SET_STMT($$, $1, $2, $3, $4, $5, $6); }
    | SET integrity_word FOR checked_item_list IMMEDIATE CHECKED opt_check_options
      { YYGUARD; UDB_SET_STMT($$, $1, $2, $3, $4, $5, $6, $7); }
    ;

integrity_word
    : INTEGRITY
    | CONSTRAINTS
      { YYGUARD; DEPRECATED($1, "", "Use: INTEGRITY", "Compatibility with previous versions of DB2: CONSTRAINTS"); }
    ;

integrity_table_list
    : integrity_table_name { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | integrity_table_list ',' integrity_table_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

integrity_off_action
    : OFF opt_integrity_access opt_integrity_cascade { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | TO DATALINK RECONCILE PENDING
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4);
        DEPRECATED($$, "9.1.0", "Removed from doc", "DATALINK RECONCILE PENDING"); }
    | FULL ACCESS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.1.0", "FULL ACCESS"); }
    | PRUNE { YYGUARD; SUPPORTED($1, "8.1.0", "PRUNE"); }
    ;

opt_integrity_access
    : { }
    | READ ACCESS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.1.0", "NO|READ ACCESS"); }
    | NO ACCESS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.1.0", "NO|READ ACCESS"); }
    ;

opt_integrity_cascade
    : { }
    | CASCADE DEFERRED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.1.0", "CASCADE IMMEDIATE|DEFERRED"); }
    | CASCADE IMMEDIATE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.1.0", "CASCADE IMMEDIATE|DEFERRED"); }
    | CASCADE IMMEDIATE TO ALL TABLES
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "8.1.0", "CASCADE IMMEDIATE|DEFERRED"); }
    | CASCADE IMMEDIATE TO table_type_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "8.1.0", "CASCADE IMMEDIATE|DEFERRED"); }
    ;

table_type_list
    : table_type { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | table_type_list ',' table_type { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

table_type
    : MATERIALIZED QUERY TABLES { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SUMMARY TABLES
      { YYGUARD; DEPRECATED($1, "8.1.0", "Use: MATERIALIZED QUERY", "SUMMARY"); BUILD($$, TMP_LIST, $1, $2); }
    | FOREIGN KEY TABLES { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | STAGING TABLES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

unchecked_item_list
    : unchecked_item { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | unchecked_item_list ',' unchecked_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

unchecked_item
    : integrity_table_name integrity_types { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | integrity_table_name integrity_types FULL ACCESS
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4); SUPPORTED($3, "8.1.0", "FULL ACCESS"); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

integrity_types
    : ALL
    | integrity_type_list
    ;

integrity_type_list
    : integrity_type { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | integrity_type_list ',' integrity_type { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

integrity_type
    : FOREIGN KEY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CHECK
    | DATALINK RECONCILE PENDING
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); DEPRECATED($$, "9.1.0", "Removed from doc", "DATALINK RECONCILE PENDING"); }
    | MATERIALIZED QUERY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.1.0", "MATERIALIZED QUERY"); }
    | SUMMARY
    | GENERATED COLUMN { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | STAGING { YYGUARD; SUPPORTED($1, "8.1.0", "STAGING"); }
    ;

checked_item_list
    : checked_item { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | checked_item_list ',' checked_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

checked_item
    : integrity_table_name
    | integrity_table_name GENERATE IDENTITY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | integrity_table_name refresh_online_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | integrity_table_name refresh_query_optimization { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_check_options
    : { }
    | check_option_list
    ;

check_option_list
    : check_option { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | check_option_list check_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

check_option
    : INCREMENTAL
    | NOT_ INCREMENTAL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.1.0", "NOT INCREMENTAL"); }
    | FORCE GENERATED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PRUNE { YYGUARD; SUPPORTED($1, "8.1.0", "PRUNE"); }
    | FULL ACCESS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.1.0", "FULL ACCESS"); }
    | FOR EXCEPTION exception_pairs { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

exception_pairs
    : exception_pair { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | exception_pairs ',' exception_pair { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

exception_pair
    : IN_ integrity_table_name USE integrity_table_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
