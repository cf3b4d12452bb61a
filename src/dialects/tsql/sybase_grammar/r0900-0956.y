/* The data-manipulation statement list and SELECT: query expressions with
   UNION, parenthesised queries, the select list, aliases and star
   references, and the head of SELECT INTO. */

dml_statement
    : /*#900*/ delete_statement
    | /*#901*/ insert_statement
    | /*#902*/ select_statement
    | /*#903*/ update_statement
    | /*#904*/ update_statistics
    | /*#905*/ update_all_statistics
    | /*#906*/ update_index_statistics
    | /*#907*/ update_table_statistics
    | /*#908*/ update_partition_statistics
    | /*#909*/ delete_statistics
    | /*#910*/ truncate_table
    | /*#911*/ text_statement
    ;

table_name_expression
    : /*#912*/ object_name
      { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 203); }
    ;

select_statement
    : /*#913*/ select_query
      { YYGUARD; BUILD($$, RPN_Select, $1); WRAP($$, RPN_Stmt); }
    ;

select_query
    : /*#914*/ union_query select_query_tail
      { YYGUARD; SYB_FINISH_QUERY($$, $1, $2); }
    ;

cursor_query
    : /*#915*/ union_query cursor_query_tail
      { YYGUARD; SYB_FINISH_QUERY($$, $1, $2); }
    ;

/* Empty when every clause is absent. */
cursor_query_tail
    : /*#916*/ opt_order_by opt_cursor_for_clause opt_at_isolation opt_plan
      { YYGUARD; if (!IS_EMPTY($1) || !IS_EMPTY($2) || !IS_EMPTY($3) || !IS_EMPTY($4)) BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

select_query_tail
    : /*#917*/ opt_order_by opt_compute_clauses opt_for_update_or_read_only opt_at_isolation opt_for_browse opt_plan
      { YYGUARD;
        if (!IS_EMPTY($1) || !IS_EMPTY($2) || !IS_EMPTY($3) || !IS_EMPTY($4) || !IS_EMPTY($5) || !IS_EMPTY($6))
          BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

opt_for_update_or_read_only
    : /*#918*/ { }
    | /*#919*/ FOR READ ONLY
      { YYGUARD; BUILD($$, RPN_WithReadOnly, $1, $2, $3); }
    | /*#920*/ FOR UPDATE
      { YYGUARD; BUILD($$, RPN_ForUpdate, $1, $2); }
    | /*#921*/ FOR UPDATE OF column_list
      { YYGUARD; BUILD($$, RPN_ForUpdate, $1, $2, $3, $4); }
    ;

union_query
    : /*#922*/ query_term
    | /*#923*/ union_query union_operator query_term
      { YYGUARD; CHECK_EVENT($3, 111); BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

union_operator
    : /*#924*/ UNION
      { YYGUARD; EXPR_CAT($1, 244); }
    | /*#925*/ UNION ALL
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); EXPR_CAT($$, 244); EXPR_CAT($$, 0x10000000u); }
    ;

/* Readings that meet with different tickets are dropped silently. */
query_term
    : /*#926*/ '(' union_query ')'
      { CONFLICT_TICKET(); YYGUARD; if (SYB_SET_OPERATION($2)) { WRAP($2, RPN_Expr); EXPR_CAT($2, 232); }
        BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 35); }
    | /*#927*/ query_specification
    ;

query_specification
    : /*#928*/ select_clause opt_select_into opt_from_clause opt_query_where opt_group_by opt_having
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); EXPR_CAT($$, 232); }
    ;

select_clause
    : /*#929*/ SELECT opt_all_or_distinct opt_top select_list
      { YYGUARD; BUILD($2, RPN_SelectListClause, $2, $3, $4); BUILD($$, RPN_SelectClause, $1, $2); }
    ;

select_list
    : /*#930*/ select_item
      { YYGUARD; BUILD($$, RPN_SelectList, $1); }
    | /*#931*/ select_list ',' select_item
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

opt_all_or_distinct
    : /*#932*/ { }
    | /*#933*/ all_or_distinct
    ;

all_or_distinct
    : /*#934*/ ALL
    | /*#935*/ DISTINCT
    ;

select_item
    : /*#936*/ column_alias Equal select_item_expression
      { YYGUARD; BUILD($1, RPN_Alias, $1, $2); BUILD($$, RPN_SelectItem, $1, $3); }
    | /*#937*/ select_item_expression
      { YYGUARD; BUILD($$, RPN_SelectItem, $1); }
    | /*#938*/ select_item_expression opt_as column_alias
      { YYGUARD; BUILD($2, RPN_Alias, $2, $3); BUILD($$, RPN_SelectItem, $1, $2); }
    ;

column_alias
    : /*#939*/ identifier
      { YYGUARD; BUILD($$, RPN_QName, $1); }
    | /*#940*/ string_constant
    ;

select_item_expression
    : /*#941*/ value_expression
    | /*#942*/ star_reference
    ;

star_reference
    : /*#943*/ identifier '.' star_as_identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); WRAP($$, RPN_Expr); EXPR_CAT($$, 203); }
    | /*#944*/ star_as_identifier
      { YYGUARD; BUILD($$, RPN_QName, $1); WRAP($$, RPN_Expr); EXPR_CAT($$, 203); }
    ;

star_as_identifier
    : /*#945*/ star
      { YYGUARD; RENAME($1, RPT_Identifier_); }
    ;

star
    : /*#946*/ '*'
    ;

opt_select_into
    : /*#947*/ { }
    | /*#948*/ INTO object_name opt_into_encrypted_columns opt_into_external opt_on_segment opt_table_partitioning opt_table_lock_scheme opt_table_with_clause
      { YYGUARD; SUPPORTED($5, "15.0.0", "ON serment_name"); BUILD($$, RPN_BulkIntoTable, $1, $2, $3, $4, $5, $6, $7, $8); }
    | /*#949*/ INTO EXISTING TABLE object_name
      { YYGUARD; BUILD($$, RPN_BulkIntoTable, $1, $2, $3, $4); }
    ;

opt_into_encrypted_columns
    : /*#950*/ { }
    | /*#951*/ '(' into_encrypted_column_list ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); WRAP($$, RPN_Todo); }
    ;

into_encrypted_column_list
    : /*#952*/ into_encrypted_column
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#953*/ into_encrypted_column_list ',' into_encrypted_column
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

into_encrypted_column
    : /*#954*/ column_list_item column_encryption
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_with_key_name
    : /*#955*/ { }
    | /*#956*/ WITH object_name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
