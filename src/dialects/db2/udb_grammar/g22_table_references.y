/* FROM and table references: table names with correlation and TABLESAMPLE
   clauses, joins, TABLE functions, XMLTABLE, nested table expressions,
   data-change table references and UNNEST collection-derived tables. */

from_clause
    : FROM table_reference_list { YYGUARD; BUILD($$, RPN_From, $1, $2); }
    ;

table_reference_list
    : table_reference { YYGUARD; WRAP($1, RPN_TableRefList); $$ = $1; }
    | table_reference_list ',' table_reference { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* Every reference is wrapped once; parentheses around a join or a
   reference dissolve into that one node. */
table_reference
    : single_table_reference { YYGUARD; WRAP($1, RPN_TableRef); $$ = $1; }
    | joined_table { YYGUARD; WRAP($1, RPN_TableRef); $$ = $1; }
    | parenthesized_reference { YYGUARD; WRAP($1, RPN_TableRef); $$ = $1; }
    ;

parenthesized_reference
    : '(' joined_table ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | '(' single_table_reference ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | '(' parenthesized_reference ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

joined_table
    : table_reference join_operator table_reference ON search_condition
      { YYGUARD; BUILD($4, RPN_JoinOnUsing, $4, $5); BUILD($$, RPN_JoinClause, $1, $2, $3, $4); }
    | table_reference CROSS JOIN_operator table_reference
      { YYGUARD; BUILD($2, RPN_JoinOperator, $2, $3); BUILD($$, RPN_JoinClause, $1, $2, $4); }
    | table_reference CROSS JOIN table_reference
      { YYGUARD; BUILD($2, RPN_JoinOperator, $2, $3); BUILD($$, RPN_JoinClause, $1, $2, $4); }
    ;

/* JOIN after INNER, LEFT, RIGHT or FULL reaches the grammar as
   JOIN_operator. */
join_operator
    : JOIN { YYGUARD; WRAP($1, RPN_JoinOperator); $$ = $1; }
    | join_kind join_word { YYGUARD; BUILD($$, RPN_JoinOperator, $1, $2); }
    | outer_join_kind OUTER join_word { YYGUARD; BUILD($1, TMP_LIST, $1, $2); BUILD($$, RPN_JoinOperator, $1, $3); }
    ;

join_word
    : JOIN
    | JOIN_operator
    ;

join_kind
    : INNER
    | outer_join_kind
    ;

outer_join_kind
    : LEFT
    | RIGHT
    | FULL
    ;

single_table_reference
    : table_name_expression opt_correlation_clause opt_tablesample_clause
      { YYGUARD; SUPPORTED($3, "8.1.2", "TABLESAMPLE  BERNOULLI|SYSTEM ..."); BUILD($$, TMP_LIST, $1, $2, $3); }
    | keyword_table_name opt_correlation_clause opt_tablesample_clause
      { YYGUARD; UDB_KEYWORD_NOTE($1); SUPPORTED($3, "8.1.2", "TABLESAMPLE  BERNOULLI|SYSTEM ...");
        BUILD($$, TMP_LIST, $1, $2, $3); }
    | only_or_outer '(' qualified_name ')' opt_correlation_clause opt_tablesample_clause
      { YYGUARD; SUPPORTED($6, "8.1.2", "TABLESAMPLE BERNOULLI|SYSTEM ...");
        UNDOCUMENTED($6, "0", "ONLY|OUTER (table_name|nickname) ... TABLESAMPLE BERNOULLI|SYSTEM ...");
        WRAP($3, RPN_Expr); EXPR_CAT($3, UDB_QNAME); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | TABLE '(' function_call ')' opt_correlation_clause
      { YYGUARD; WRAP($3, RPN_Param); WRAP($3, RPN_ParamList); RENAME($1, RPT_KeywordIdentifier);
        BUILD($1, RPN_QName, $1, $2, $3, $4); WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_FUNCTION_CALL);
        BUILD($$, TMP_LIST, $1, $5);
        if (IS_EMPTY($5)) SUPPORTED($$, "9.5.0", "Optional correlation_clause for TABLE function"); }
    | xmltable_function opt_correlation_clause
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "SELECT FROM XMLTABLE");
        if (IS_EMPTY($2)) SUPPORTED($$, "9.5.0", "Optional correlation_clause for xmltable function"); }
    | table_or_lateral '(' fullselect ')' opt_correlation_clause
      { YYGUARD; CHECK_EVENT($5, 103); WRAP($3, RPN_Param); WRAP($3, RPN_ParamList);
        RENAME($1, RPT_KeywordIdentifier); BUILD($1, RPN_QName, $1, $2, $3, $4); WRAP($1, RPN_Expr);
        EXPR_CAT($1, UDB_FUNCTION_CALL); BUILD($$, TMP_LIST, $1, $5);
        if (IS_EMPTY($5)) SUPPORTED($$, "9.5.0", "Optional correlation_clause for nested_table_expression"); }
    | table_or_lateral continue_handler WITHIN '(' fullselect ')' opt_correlation_clause
      { YYGUARD; CHECK_EVENT($7, 104); BUILD($2, RPN_Todo, $2, $3); BUILD($$, TMP_LIST, $1, $2, $4, $5, $6, $7);
        if (IS_EMPTY($7)) SUPPORTED($$, "9.5.0", "Optional correlation_clause for nested_table_expression"); }
    | '(' fullselect ')' opt_correlation_clause
      { YYGUARD; CHECK_EVENT($4, 104); BUILD($$, TMP_LIST, $1, $2, $3, $4);
        if (IS_EMPTY($4)) SUPPORTED($$, "9.5.0", "Optional correlation_clause for nested_table_expression"); }
    | data_change_table_reference opt_correlation_clause
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.1.4", "FINAL|NEW|OLD TABLE ..."); }
    | identifier unnest_marker '(' expression_list ')' opt_with_ordinality opt_correlation_clause
      { YYGUARD; BUILD($1, RPN_QName, $1, $3, $4, $5); WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_FUNCTION_CALL);
        BUILD($$, TMP_LIST, $1, $6, $7); SUPPORTED($$, "9.5.0", "Collection derived table"); }
    ;

/* A table name as an expression (qname). */
table_name_expression
    : qualified_name { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_QNAME); $$ = $1; }
    ;

/* A keyword standing as a table name. */
keyword_table_name
    : table_name_keyword
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_QNAME); $$ = $1; }
    ;

table_name_keyword
    : TABLE | FINAL | NEW_ | OLD | ONLY | OUTER | LATERAL
    ;

only_or_outer
    : ONLY
    | OUTER
    ;

table_or_lateral
    : TABLE
    | LATERAL
    ;

/* Checks the name before a collection-derived table's "(" on every
   reduction. */
unnest_marker
    : [ if (!UDB_LOWER_IS($0, "unnest")) MESSAGE($0, SEV_ERROR, "Expecting UNNEST"); ]
    ;

opt_with_ordinality
    : { }
    | WITH ORDINALITY { YYGUARD; BUILD($$, RPN_WithOrdinality, $1, $2); }
    ;

data_change_table_reference
    : FINAL TABLE '(' insert_statement ')' { YYGUARD; BUILD($$, RPN_TableRefDataChangeClause, $1, $2, $3, $4, $5); }
    | FINAL TABLE '(' searched_update ')'
      { YYGUARD; WRAP($4, RPN_Stmt); BUILD($$, RPN_TableRefDataChangeClause, $1, $2, $3, $4, $5); }
    | NEW_ TABLE '(' insert_statement ')' { YYGUARD; BUILD($$, RPN_TableRefDataChangeClause, $1, $2, $3, $4, $5); }
    | NEW_ TABLE '(' searched_update ')'
      { YYGUARD; WRAP($4, RPN_Stmt); BUILD($$, RPN_TableRefDataChangeClause, $1, $2, $3, $4, $5); }
    | OLD TABLE '(' searched_update ')'
      { YYGUARD; WRAP($4, RPN_Stmt); BUILD($$, RPN_TableRefDataChangeClause, $1, $2, $3, $4, $5); }
    | OLD TABLE '(' searched_delete ')'
      { YYGUARD; WRAP($4, RPN_Stmt); BUILD($$, RPN_TableRefDataChangeClause, $1, $2, $3, $4, $5); }
    ;

/* RETURN DATA UNTIL FEDERATED SQLSTATE ... SQLCODE ... */
continue_handler
    : RETURN DATA UNTIL specific_condition_list
      { YYGUARD; BUILD($$, RPN_ContinueHandler, $1, $2, $3, $4); SUPPORTED($$, "9.1.0", "RETURN DATA UNTIL ... WITHIN"); }
    ;

specific_condition_list
    : specific_condition { YYGUARD; WRAP($1, RPN_SpecificConditionList); $$ = $1; }
    | specific_condition_list ',' specific_condition { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

specific_condition
    : FEDERATED SQLSTATE opt_table_keyword StringLiteral SQLCODE sqlcode_list
      { YYGUARD; BUILD($5, RPN_Sqlcode, $5, $6); BUILD($$, RPN_SpecificConditionItem, $1, $2, $3, $4, $5); }
    ;

sqlcode_list
    : signed_integer { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | sqlcode_list ',' signed_integer { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* An optionally signed integer in option positions: a group. */
signed_integer
    : IntegerLiteral
    | '+' IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | '-' IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_table_keyword
    : { }
    | TABLE
    ;

/* ---- TABLESAMPLE ---- */

opt_tablesample_clause
    : { }
    | TABLESAMPLE sample_method { YYGUARD; BUILD($$, RPN_TableRefSampleClause, $1, $2); }
    | TABLESAMPLE sample_method REPEATABLE '(' expression ')'
      { YYGUARD; BUILD($3, RPN_TableRefSampleSeed, $3, $4, $5, $6); BUILD($$, RPN_TableRefSampleClause, $1, $2, $3); }
    ;

sample_method
    : BERNOULLI '(' expression ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | SYSTEM '(' expression ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* ---- Correlation clauses ---- */

opt_correlation_clause
    : { }
    | correlation_clause
    ;

correlation_clause
    : AS correlation_name { YYGUARD; BUILD($$, RPN_Alias, $1, $2); }
    | AS correlation_name parenthesized_column_list { YYGUARD; BUILD($$, RPN_Alias, $1, $2, $3); }
    | correlation_name { YYGUARD; WRAP($1, RPN_Alias); $$ = $1; }
    | correlation_name parenthesized_column_list { YYGUARD; BUILD($$, RPN_Alias, $1, $2); }
    ;

correlation_name
    : identifier
    | join_name_keyword { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    | correlation_keyword
    ;

join_name_keyword
    : LEFT | RIGHT | INNER | FULL
    ;

/* The correlation clause of an UPDATE, DELETE or MERGE target: its column
   list carries a note. */
target_correlation_clause
    : AS correlation_name { YYGUARD; BUILD($$, RPN_Alias, $1, $2); }
    | AS correlation_name parenthesized_column_list
      { YYGUARD; SUPPORTED($3, "8.1.4", "column-list in corelation-clause"); BUILD($$, RPN_Alias, $1, $2, $3); }
    | correlation_name { YYGUARD; WRAP($1, RPN_Alias); $$ = $1; }
    | correlation_name parenthesized_column_list
      { YYGUARD; SUPPORTED($2, "8.1.4", "column-list in corelation-clause"); BUILD($$, RPN_Alias, $1, $2); }
    ;

/* "(" columns ")": the columns in one RPN_ColumnList, which the list-count
   checks count. */
parenthesized_column_list
    : '(' column_name_list ')' { YYGUARD; UDB_COLUMN_LIST($2); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
