/* Data-change statements: INSERT with its sources, UPDATE and DELETE
   (searched and positioned), the VALUES statements, MERGE; the INCLUDE
   column list and the isolation clauses. */

statement
    : insert_statement
    | update_statement { YYGUARD; WRAP($1, RPN_Stmt); $$ = $1; }
    | delete_statement { YYGUARD; WRAP($1, RPN_Stmt); $$ = $1; }
    | values_statement
    | merge_statement
    ;

/* The INSERT target list and its column list; the check of the column list
   against the source's row looks as far past RPN_InsertInto as the optional
   clauses between them reach. */
insert_statement
    : INSERT INTO insert_target opt_column_name_list opt_include_columns opt_overriding insert_source
      { YYGUARD; BUILD($2, RPN_InsertInto, $2, $3, $4);
        CHECK_EVENT($2, 105 + (IS_EMPTY($5) ? 0 : 1) + (IS_EMPTY($6) ? 0 : 1));
        BUILD($$, RPN_Insert, $1, $2, $5, $6, $7); WRAP($$, RPN_Stmt); }
    ;

insert_target
    : qualified_name
      { YYGUARD; ZOS_WRAP_E($1, ::ZK7NS::zos_act::QNAME); WRAP($1, RPN_TableRef); WRAP($1, RPN_TableRefList); $$ = $1; }
    ;

opt_overriding
    : { }
    | OVERRIDING USER VALUE { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;

insert_source
    : fullselect opt_statement_isolation opt_queryno { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | with_clause fullselect opt_statement_isolation opt_queryno
      { YYGUARD;
        if (EXPR_CODE($2) == ::ZK7NS::zos_act::QUERY) ::ZK7NS::zos_act::ToTempList($2);
        ZOS_E($$, ::ZK7NS::zos_act::QUERY, $1, $2, $3, $4); }
    | values_clause opt_for_rows opt_atomic { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_for_rows
    : { }
    | FOR host_variable ROWS { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    | FOR IntegerLiteral ROWS { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;

opt_atomic
    : { }
    | ATOMIC
    | NOT_ ATOMIC CONTINUE ON SQLEXCEPTION { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4, $5); }
    ;

opt_queryno
    : { }
    | QUERYNO integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_include_columns
    : { }
    | include_columns
    ;

include_columns
    : INCLUDE '(' include_column_definitions ')'
      { YYGUARD; WRAP($3, RPN_RelationalProperties); BUILD($$, RPN_IncludeColumns, $1, $2, $3, $4);
        SUPPORTED($$, "9.1.0", "INCLUDE (column_list)"); }
    ;

include_column_definitions
    : include_column_definition { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | include_column_definitions ',' include_column_definition { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

include_column_definition
    : simple_name data_type { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2); }
    ;

/* WITH RR / RS / CS of a statement; the isolation clause of a query also
   takes UR and a lock request after RR or RS. */
opt_statement_isolation
    : { }
    | WITH statement_isolation_level { YYGUARD; BUILD($$, RPN_IsolationClause, $1, $2); }
    ;

statement_isolation_level
    : RR
    | RS_
    | CS
    ;

isolation_clause
    : WITH RR opt_lock_request { YYGUARD; if (!IS_EMPTY($3)) BUILD($2, TMP_LIST, $2, $3); BUILD($$, RPN_IsolationClause, $1, $2); }
    | WITH RS_ opt_lock_request { YYGUARD; if (!IS_EMPTY($3)) BUILD($2, TMP_LIST, $2, $3); BUILD($$, RPN_IsolationClause, $1, $2); }
    | WITH CS { YYGUARD; BUILD($$, RPN_IsolationClause, $1, $2); }
    | WITH UR { YYGUARD; BUILD($$, RPN_IsolationClause, $1, $2); }
    ;

opt_lock_request
    : { }
    | USE AND KEEP lock_mode LOCKS { YYGUARD; BUILD($$, RPN_LockRequestClause, $1, $2, $3, $4, $5); }
    | KEEP UPDATE LOCKS { YYGUARD; BUILD($$, RPN_LockRequestClause, $1, $2, $3); }
    ;

lock_mode
    : SHARE
    | UPDATE
    | EXCLUSIVE
    ;

/* The target of UPDATE and DELETE: the table, FOR PORTION OF BUSINESS_TIME,
   the correlation name as the table reference's last child. */
change_target
    : qualified_name opt_portion opt_change_correlation
      { YYGUARD; ZOS_WRAP_E($1, ::ZK7NS::zos_act::QNAME); BUILD($$, RPN_TableRef, $1, $2, $3); WRAP($$, RPN_TableRefList); }
    ;

opt_portion
    : { }
    | FOR PORTION OF BUSINESS_TIME FROM expression TO expression
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4, $5, $6, $7, $8);
        SUPPORTED($$, "10.0.0", "FOR PORTION OF BUSINESS_TIME..."); }
    ;

opt_change_correlation
    : { }
    | identifier { YYGUARD; WRAP($1, RPN_QName); WRAP($1, RPN_Alias); $$ = $1; }
    | AS identifier { YYGUARD; WRAP($2, RPN_QName); BUILD($$, RPN_Alias, $1, $2); }
    ;

update_statement
    : UPDATE change_target opt_include_columns SET assignment_clause opt_where_clause opt_statement_isolation opt_queryno
      { YYGUARD; BUILD($$, RPN_Update, $1, $2, $3, $4, $5, $6, $7, $8); }
    | UPDATE change_target SET assignment_clause where_current_of opt_for_row
      { YYGUARD; BUILD($$, RPN_Update, $1, $2, $3, $4, $5, $6); }
    ;

delete_statement
    : DELETE_ FROM change_target opt_include_set opt_where_clause opt_delete_tail opt_queryno
      { YYGUARD; BUILD($$, RPN_Delete, $1, $2, $3, $4, $5, $6, $7); }
    | DELETE_ FROM change_target where_current_of opt_for_row
      { YYGUARD; BUILD($$, RPN_Delete, $1, $2, $3, $4, $5); }
    ;

opt_include_set
    : { }
    | include_columns
    | include_columns SET assignment_clause
      { YYGUARD; SUPPORTED($2, "9.1.0", "Assignment clause"); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_delete_tail
    : { }
    | WITH statement_isolation_level { YYGUARD; BUILD($$, RPN_IsolationClause, $1, $2); }
    | SKIP LOCKED DATA { YYGUARD; BUILD($$, RPN_SkipLockedData, $1, $2, $3); SUPPORTED($$, "9.1.0", "SKIP LOCKED DATA"); }
    ;

where_current_of
    : WHERE CURRENT OF simple_name { YYGUARD; BUILD($2, RPN_CurrentOf, $2, $3, $4); BUILD($$, RPN_Where, $1, $2); }
    ;

opt_for_row
    : { }
    | FOR ROW host_variable OF ROWSET { YYGUARD; BUILD($$, RPN_ForRowClause, $1, $2, $3, $4, $5); }
    | FOR ROW IntegerLiteral OF ROWSET { YYGUARD; BUILD($$, RPN_ForRowClause, $1, $2, $3, $4, $5); }
    ;

/* VALUES value [INTO targets]. */
values_statement
    : VALUES values_item
      { YYGUARD; ZOS_WRAP_E($2, ::ZK7NS::zos_act::LIST); BUILD($$, RPN_ValuesClause, $1, $2);
        ZOS_WRAP_E($$, ::ZK7NS::zos_act::VALUES_CLAUSE); ZOS_WRAP_E($$, ::ZK7NS::zos_act::QUERY);
        WRAP($$, RPN_Todo); WRAP($$, RPN_Stmt); }
    | VALUES values_item INTO into_targets
      { YYGUARD; ZOS_WRAP_E($2, ::ZK7NS::zos_act::LIST); BUILD($1, RPN_ValuesClause, $1, $2);
        ZOS_WRAP_E($1, ::ZK7NS::zos_act::VALUES_CLAUSE); ZOS_WRAP_E($1, ::ZK7NS::zos_act::QUERY);
        BUILD($3, TMP_LIST, $3, $4); BUILD($$, RPN_Todo, $1, $3); WRAP($$, RPN_Stmt); }
    ;

merge_statement
    : MERGE INTO qualified_name opt_merge_alias opt_include_columns USING merge_source ON search_condition
      merge_when_clauses opt_not_atomic opt_queryno
      { YYGUARD; ZOS_WRAP_E($3, ::ZK7NS::zos_act::QNAME); BUILD($3, RPN_TableRef, $3, $4);
        BUILD($2, RPN_MergeInto, $2, $3); BUILD($6, RPN_MergeUsing, $6, $7); BUILD($8, RPN_MergeOn, $8, $9);
        BUILD($$, RPN_Merge, $1, $2, $5, $6, $8, $10, $11, $12); WRAP($$, RPN_Stmt);
        SUPPORTED($$, "9.1.0", "MERGE statement"); }
    ;

opt_merge_alias
    : { }
    | identifier { YYGUARD; WRAP($1, RPN_QName); WRAP($1, RPN_Alias); $$ = $1; }
    | AS identifier { YYGUARD; WRAP($2, RPN_QName); BUILD($$, RPN_Alias, $1, $2); }
    ;

merge_source
    : '(' values_clause opt_for_rows ')' correlation_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

merge_when_clauses
    : merge_when_clause { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | merge_when_clauses merge_when_clause { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

merge_when_clause
    : WHEN MATCHED THEN UPDATE SET assignment_clause
      { YYGUARD; BUILD($4, RPN_MergeUpdate, $4, $5, $6); BUILD($$, RPN_MergeMatched, $1, $2, $3, $4); }
    | WHEN NOT_ MATCHED THEN INSERT opt_merge_insert_columns merge_insert_values
      { YYGUARD; BUILD($5, RPN_MergeInsert, $5, $6, $7); BUILD($$, RPN_MergeNotMatched, $1, $2, $3, $4, $5); }
    ;

opt_merge_insert_columns
    : { }
    | column_name_list { YYGUARD; WRAP($1, RPN_InsertInto); $$ = $1; }
    ;

merge_insert_values
    : VALUES '(' values_items ')'
      { YYGUARD; ZOS_WRAP_E($3, ::ZK7NS::zos_act::LIST); BUILD($$, RPN_ValuesClause, $1, $2, $3, $4);
        ZOS_WRAP_E($$, ::ZK7NS::zos_act::VALUES_CLAUSE); }
    | VALUES values_item
      [ if (EXPLORING) DIE_IF_OTHERS; YYGUARD; ZOS_WRAP_E($2, ::ZK7NS::zos_act::LIST);
        BUILD($$, RPN_ValuesClause, $1, $2); ZOS_WRAP_E($$, ::ZK7NS::zos_act::VALUES_CLAUSE); ]
    ;

opt_not_atomic
    : { }
    | NOT_ ATOMIC CONTINUE ON SQLEXCEPTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;
