/* Data-change statements: TRUNCATE, INSERT, UPDATE and DELETE (searched
   and positioned), MERGE, and the isolation clauses of statements and
   queries. */

statement
    : truncate_statement
    | insert_statement
    | update_statement
    | delete_statement
    | merge_statement
    ;

sql_procedure_statement
    : truncate_statement
    | insert_statement
    | update_statement
    | delete_statement
    | merge_statement
    ;

/* ---- TRUNCATE ---- */

truncate_statement
    : TRUNCATE opt_table_keyword qualified_name opt_truncate_storage opt_truncate_triggers opt_continue_identity
      opt_immediate
      { YYGUARD; BUILD($1, RPN_TruncateTable, $1, $2, $3, $4, $5, $6, $7);
        if (IS_EMPTY($7)) SUPPORTED($1, "9.7.0", "Oracle-compatible form: see DB2_COMPATIBILITY_VECTOR 0x80");
        SUPPORTED($1, "9.7.0", "TRUNCATE"); BUILD($$, RPN_Stmt, $1); }
    ;

opt_truncate_storage
    : { }
    | DROP STORAGE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | REUSE STORAGE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_truncate_triggers
    : { }
    | IGNORE_ DELETE_ TRIGGERS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | RESTRICT WHEN DELETE_ TRIGGERS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_continue_identity
    : { }
    | CONTINUE IDENTITY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_immediate
    : { }
    | IMMEDIATE
    ;

/* ---- INSERT ---- */

insert_statement
    : INSERT INTO insert_target insert_source
      [ UDB_INSERT_ALT($$, $4); YYGUARD; BUILD($2, RPN_InsertInto, $2, $3); CHECK_EVENT($2, 105); UDB_INSERT_SOURCE($4);
        BUILD($1, RPN_Insert, $1, $2, $4); BUILD($$, RPN_Stmt, $1); ]
    | INSERT INTO insert_target parenthesized_column_list insert_source
      [ UDB_INSERT_ALT($$, $5); YYGUARD; BUILD($2, RPN_InsertInto, $2, $3, $4); CHECK_EVENT($2, 105); UDB_INSERT_SOURCE($5);
        BUILD($1, RPN_Insert, $1, $2, $5); BUILD($$, RPN_Stmt, $1); ]
    | INSERT INTO insert_target include_clause insert_source
      [ UDB_INSERT_ALT($$, $5); YYGUARD; BUILD($2, RPN_InsertInto, $2, $3); CHECK_EVENT($2, 106); UDB_INSERT_SOURCE($5);
        BUILD($1, RPN_Insert, $1, $2, $4, $5); BUILD($$, RPN_Stmt, $1); ]
    | INSERT INTO insert_target parenthesized_column_list include_clause insert_source
      [ UDB_INSERT_ALT($$, $6); YYGUARD; BUILD($2, RPN_InsertInto, $2, $3, $4); CHECK_EVENT($2, 106); UDB_INSERT_SOURCE($6);
        BUILD($1, RPN_Insert, $1, $2, $5, $6); BUILD($$, RPN_Stmt, $1); ]
    ;

insert_source
    : fullselect
    ;

insert_target
    : table_name_expression { YYGUARD; WRAP($1, RPN_TableRef); WRAP($1, RPN_TableRefList); $$ = $1; }
    | '(' fullselect ')'
      { YYGUARD; BUILD($1, RPN_TableRef, $1, $2, $3); SUPPORTED($1, "8.1.4", "INTO (fullselect)");
        BUILD($$, RPN_TableRefList, $1); }
    ;

include_clause
    : INCLUDE '(' include_columns ')'
      { YYGUARD; BUILD($$, RPN_IncludeColumns, $1, $2, $3, $4); SUPPORTED($$, "8.1.4", "INCLUDE (column_list)"); }
    ;

include_columns
    : include_column { YYGUARD; WRAP($1, RPN_RelationalProperties); $$ = $1; }
    | include_columns ',' include_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

include_column
    : identifier data_type { YYGUARD; WRAP($1, RPN_QName); BUILD($$, RPN_ColumnSpec, $1, $2); }
    ;

/* ---- UPDATE and DELETE targets ---- */

change_target
    : table_name_expression { YYGUARD; WRAP($1, RPN_TableRef); $$ = $1; }
    | ONLY
      { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_QNAME);
        WRAP($1, RPN_TableRef); $$ = $1; }
    | ONLY '(' qualified_name ')'
      { YYGUARD; WRAP($3, RPN_Expr); EXPR_CAT($3, UDB_QNAME); BUILD($$, RPN_TableRef, $1, $2, $3, $4); }
    | '(' fullselect ')'
      { YYGUARD; BUILD($$, RPN_TableRef, $1, $2, $3); SUPPORTED($$, "8.1.4", "DELETE FROM | UPDATE '(fullselect)'"); }
    ;

/* The target of a searched statement; its correlation clause is checked
   against a target fullselect (event 104). */
searched_target
    : change_target { YYGUARD; WRAP($1, RPN_TableRefList); $$ = $1; }
    | change_target target_correlation_clause
      { YYGUARD; CHECK_EVENT($2, 104); APPEND($1, $2); WRAP($1, RPN_TableRefList); $$ = $1; }
    ;

positioned_target
    : change_target { YYGUARD; WRAP($1, RPN_TableRefList); $$ = $1; }
    | change_target target_correlation_clause { YYGUARD; APPEND($1, $2); WRAP($1, RPN_TableRefList); $$ = $1; }
    ;

/* ---- UPDATE ---- */

update_statement
    : searched_update { YYGUARD; WRAP($1, RPN_Stmt); $$ = $1; }
    | positioned_update { YYGUARD; WRAP($1, RPN_Stmt); $$ = $1; }
    ;

searched_update
    : UPDATE searched_target opt_include_clause SET assignment_clause opt_where_clause opt_statement_isolation
      { YYGUARD; BUILD($$, RPN_Update, $1, $2, $3, $4, $5, $6, $7); }
    ;

positioned_update
    : UPDATE positioned_target opt_include_clause SET assignment_clause where_current_of
      { YYGUARD; BUILD($$, RPN_Update, $1, $2, $3, $4, $5, $6); }
    ;

opt_include_clause
    : { }
    | include_clause
    ;

where_current_of
    : WHERE CURRENT OF identifier
      { YYGUARD; WRAP($4, RPN_QName); BUILD($2, RPN_CurrentOf, $2, $3, $4); BUILD($$, RPN_Where, $1, $2); }
    ;

/* ---- DELETE ---- */

delete_statement
    : searched_delete { YYGUARD; WRAP($1, RPN_Stmt); $$ = $1; }
    | positioned_delete { YYGUARD; WRAP($1, RPN_Stmt); $$ = $1; }
    ;

/* FETCH FIRST n ROWS ONLY limits the rows deleted. */
searched_delete
    : DELETE_ opt_from searched_target opt_include_assignment opt_where_clause opt_fetch_first_clause
      opt_statement_isolation
      { YYGUARD; BUILD($$, RPN_Delete, $1, $2, $3, $4, $5, $6, $7);
        if (IS_EMPTY($2)) SUPPORTED($$, "9.7.0", "PL\\SQL compatibility: optional FROM keyword"); }
    ;

positioned_delete
    : DELETE_ opt_from positioned_target where_current_of
      { YYGUARD; if (HAS_CHILD($3, RPN_Alias) || HAS_SUBCHILD($3, RPN_Alias))
          SUPPORTED($4, "8.1.4", "correlation-clause in positioned DELETE");
        BUILD($$, RPN_Delete, $1, $2, $3, $4);
        if (IS_EMPTY($2)) SUPPORTED($$, "9.7.0", "PL\\SQL compatibility: optional FROM keyword"); }
    ;

opt_from
    : { }
    | FROM
    ;

opt_include_assignment
    : { }
    | include_clause
    | include_clause SET assignment_clause
      { YYGUARD; SUPPORTED($2, "8.1.4", "Assignment clause"); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* ---- Isolation clauses ---- */

opt_statement_isolation
    : { }
    | WITH isolation_level { YYGUARD; BUILD($$, RPN_IsolationClause, $1, $2); SUPPORTED($$, "7.2.0", "WITH RR|RS|CS|UR"); }
    ;

isolation_level
    : RR
    | RS_
    | CS
    | UR
    ;

query_isolation_clause
    : WITH isolation_level { YYGUARD; BUILD($$, RPN_IsolationClause, $1, $2); SUPPORTED($$, "7.2.0", "WITH RR|RS|CS|UR"); }
    | WITH RR lock_request_clause
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3); BUILD($$, RPN_IsolationClause, $1, $2);
        SUPPORTED($$, "7.2.0", "WITH RR|RS|CS|UR"); }
    | WITH RS_ lock_request_clause
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3); BUILD($$, RPN_IsolationClause, $1, $2);
        SUPPORTED($$, "7.2.0", "WITH RR|RS|CS|UR"); }
    ;

lock_request_clause
    : USE AND KEEP lock_kind LOCKS
      { YYGUARD; BUILD($$, RPN_LockRequestClause, $1, $2, $3, $4, $5);
        SUPPORTED($$, "8.2.0", "USE AND KEEP SHARE|UPDATE|EXCLUSIVE LOCKS"); }
    ;

lock_kind
    : SHARE
    | UPDATE
    | EXCLUSIVE
    ;

/* ---- MERGE ---- */

merge_statement
    : MERGE INTO merge_target opt_merge_correlation USING table_reference ON search_condition merge_when_list
      opt_merge_else opt_statement_isolation
      { YYGUARD; APPEND($3, $4); BUILD($2, RPN_MergeInto, $2, $3); BUILD($5, RPN_MergeUsing, $5, $6);
        BUILD($7, RPN_MergeOn, $7, $8); BUILD($1, RPN_Merge, $1, $2, $5, $7, $9, $10, $11);
        BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "8.1.2", "MERGE statement"); }
    ;

/* The target of MERGE: that of INSERT without the list node. */
merge_target
    : table_name_expression { YYGUARD; WRAP($1, RPN_TableRef); $$ = $1; }
    | '(' fullselect ')' { YYGUARD; BUILD($$, RPN_TableRef, $1, $2, $3); SUPPORTED($$, "8.1.4", "INTO (fullselect)"); }
    ;

opt_merge_correlation
    : { }
    | correlation_clause
    ;

merge_when_list
    : merge_when { YYGUARD; WRAP($1, TMP_LIST); $$ = $1; }
    | merge_when_list merge_when { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

merge_when
    : WHEN MATCHED opt_merge_and THEN UPDATE SET assignment_clause
      { YYGUARD; BUILD($5, RPN_MergeUpdate, $5, $6, $7); BUILD($$, RPN_MergeMatched, $1, $2, $3, $4, $5); }
    | WHEN MATCHED opt_merge_and THEN DELETE_
      { YYGUARD; WRAP($5, RPN_MergeDelete); BUILD($$, RPN_MergeMatched, $1, $2, $3, $4, $5); }
    | WHEN MATCHED opt_merge_and THEN signal_statement { YYGUARD; BUILD($$, RPN_MergeMatched, $1, $2, $3, $4, $5); }
    | WHEN NOT_ MATCHED opt_merge_and THEN merge_insert
      { YYGUARD; BUILD($$, RPN_MergeNotMatched, $1, $2, $3, $4, $5, $6); }
    | WHEN NOT_ MATCHED opt_merge_and THEN signal_statement
      { YYGUARD; BUILD($$, RPN_MergeNotMatched, $1, $2, $3, $4, $5, $6); }
    ;

opt_merge_and
    : { }
    | AND search_condition { YYGUARD; BUILD($$, RPN_Where, $1, $2); }
    ;

merge_insert
    : INSERT merge_values { YYGUARD; BUILD($$, RPN_MergeInsert, $1, $2); }
    | INSERT parenthesized_column_list merge_values
      { YYGUARD; WRAP($2, RPN_InsertInto); BUILD($$, RPN_MergeInsert, $1, $2, $3); }
    ;

merge_values
    : VALUES '(' values_item_list ')'
      { YYGUARD; BUILD($1, RPN_ValuesClause, $1, $2, $3, $4); BUILD($$, RPN_Expr, $1); EXPR_CAT($$, UDB_VALUES_CLAUSE); }
    | VALUES values_item
      [ if (EXPLORING) DIE_IF_OTHERS;
        YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, UDB_LIST); BUILD($1, RPN_ValuesClause, $1, $2);
        BUILD($$, RPN_Expr, $1); EXPR_CAT($$, UDB_VALUES_CLAUSE); ]
    ;

opt_merge_else
    : { }
    | ELSE IGNORE_ { YYGUARD; BUILD($$, RPN_MergeElse, $1, $2); }
    ;
