/* FROM and the table references: table names with period specifications
   and correlations, nested table expressions, the function-call forms of
   TABLE ( ... ), data-change table references, XMLTABLE and joins. */

from_clause
    : FROM table_references { YYGUARD; WRAP($2, RPN_TableRefList); BUILD($$, RPN_From, $1, $2); }
    ;

table_references
    : table_reference { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | table_references ',' table_reference { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

table_reference
    : table_primary
    | joined_table { YYGUARD; WRAP($1, RPN_TableRef); $$ = $1; }
    ;

table_primary
    : table_reference_name opt_period_specification opt_correlation_clause
      { YYGUARD; ZOS_WRAP_E($1, ::ZK7NS::zos_act::QNAME); BUILD($$, RPN_TableRef, $1, $2, $3); }
    | TABLE '(' host_variable LIKE qualified_name ')' opt_correlation_clause
      { YYGUARD; BUILD($4, RPN_Todo, $4, $5); ZOS_WRAP_E($3, ::ZK7NS::zos_act::QNAME); BUILD($3, RPN_Param, $3, $4);
        ZOS_TABLE_CALL($$, $1, $2, $3, $6, $7); }
    | TABLE '(' function_call opt_cardinality_clause ')' correlation_clause
      { YYGUARD; BUILD($3, RPN_Param, $3, $4); ZOS_TABLE_CALL($$, $1, $2, $3, $5, $6); }
    | TABLE '(' fullselect ')' correlation_clause
      { YYGUARD; CHECK_EVENT($5, 103); WRAP($3, RPN_Param); ZOS_TABLE_CALL($$, $1, $2, $3, $4, $5); }
    | '(' fullselect ')' correlation_clause
      { YYGUARD; CHECK_EVENT($4, 104); BUILD($$, RPN_TableRef, $1, $2, $3, $4); }
    | data_change_table_reference opt_correlation_clause { YYGUARD; BUILD($$, RPN_TableRef, $1, $2); }
    | xmltable_function correlation_clause
      { YYGUARD; BUILD($$, RPN_TableRef, $1, $2); SUPPORTED($$, "9.1.0", "SELECT FROM XMLTABLE"); }
    | '(' joined_table ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); WRAP($$, RPN_TableRef); }
    ;

/* The keywords FINAL and OLD may name a table. */
table_reference_name
    : qualified_name
    | FINAL { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    | OLD { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    ;

opt_cardinality_clause
    : { }
    | CARDINALITY integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CARDINALITY MULTIPLIER decimal_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

data_change_table_reference
    : FINAL TABLE '(' insert_statement ')' { YYGUARD; BUILD($$, RPN_TableRefDataChangeClause, $1, $2, $3, $4, $5); }
    | FINAL TABLE '(' merge_statement ')'
      { YYGUARD; SUPPORTED($4, "9.1.0", "MERGE"); BUILD($$, RPN_TableRefDataChangeClause, $1, $2, $3, $4, $5); }
    | FINAL TABLE '(' update_statement ')'
      { YYGUARD; SUPPORTED($4, "9.1.0", "UPDATE"); WRAP($4, RPN_Stmt);
        BUILD($$, RPN_TableRefDataChangeClause, $1, $2, $3, $4, $5); }
    | OLD TABLE '(' update_statement ')'
      { YYGUARD; WRAP($4, RPN_Stmt); BUILD($$, RPN_TableRefDataChangeClause, $1, $2, $3, $4, $5); }
    | OLD TABLE '(' delete_statement ')'
      { YYGUARD; WRAP($4, RPN_Stmt); BUILD($$, RPN_TableRefDataChangeClause, $1, $2, $3, $4, $5); }
    ;

/* FOR SYSTEM_TIME / FOR BUSINESS_TIME and the range. */
opt_period_specification
    : { }
    | FOR period_name period_range
      { YYGUARD; WRAP($3, RPN_ForPeriodRange); ZOS_WRAP_E($3, ::ZK7NS::zos_act::RANGE);
        BUILD($$, RPN_PeriodLimit, $1, $2, $3); SUPPORTED($$, "10.0.0", "FOR {SYSTEM_TIME|BUSINESS_TIME}..."); }
    ;

period_name
    : SYSTEM_TIME
    | BUSINESS_TIME
    ;

period_range
    : AS OF expression { YYGUARD; WRAP($3, RPN_RangeLow); BUILD($$, TMP_LIST, $1, $2, $3); }
    | FROM expression TO expression
      { YYGUARD; WRAP($2, RPN_RangeLow); WRAP($4, RPN_RangeHigh); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | BETWEEN expression AND expression
      { YYGUARD; WRAP($2, RPN_RangeLow); WRAP($4, RPN_RangeHigh); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* left [INNER | LEFT | RIGHT | FULL [OUTER]] JOIN right ON condition, from the left. */
joined_table
    : table_reference join_operator table_primary ON search_condition
      { YYGUARD; WRAP($2, RPN_JoinOperator); BUILD($4, RPN_JoinOnUsing, $4, $5); BUILD($$, RPN_JoinClause, $1, $2, $3, $4); }
    ;

join_operator
    : JOIN
    | INNER JOIN { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | outer_join_kind JOIN { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | outer_join_kind OUTER JOIN { YYGUARD; BUILD($1, TMP_LIST, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    ;

outer_join_kind
    : LEFT
    | RIGHT
    | FULL
    ;
