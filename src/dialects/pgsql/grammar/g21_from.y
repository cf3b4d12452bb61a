/* The FROM clause: table references, subqueries and calls in FROM, ONLY,
   joins with their conditions and aliases; the WINDOW clause and the window
   specification shared with OVER. */

from_clause
    : FROM table_ref_list { YYGUARD; BUILD($$, RPN_From, $1, $2); }
    ;
table_ref_list
    : table_ref { YYGUARD; WRAP($1, RPN_TableRefList); $$ = $1; }
    | table_ref_list ',' table_ref { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
table_ref
    : table_primary { YYGUARD; WRAP($1, RPN_TableRef); $$ = $1; }
    | joined_table { YYGUARD; WRAP($1, RPN_TableRef); $$ = $1; }
    ;
table_primary
    : table_source opt_table_alias { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
table_source
    : qualified_name { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::QNAME); $$ = $1; }
    | qualified_name '*' { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::QNAME); BUILD($$, TMP_LIST, $1, $2); }
    | ONLY qualified_name { YYGUARD; WRAP($2, RPN_Expr); PG_CAT($2, ::ZK7NS::pg_act::QNAME); BUILD($$, TMP_LIST, $1, $2); }
    | ONLY '(' qualified_name ')'
      { YYGUARD; WRAP($3, RPN_Expr); PG_CAT($3, ::ZK7NS::pg_act::QNAME); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | '(' select_statement_query ')' [ CONFLICT_TICKET(); YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); ]
    | function_call { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::FUNCTION_CALL); $$ = $1; }
    | '(' primary_join ')' [ CONFLICT_TICKET(); YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); ]
    ;
/* The alias of a table primary: a name with an optional list of column
   definitions, or AS with such a list alone. */
opt_table_alias
    : { }
    | column_alias_clause
    ;
column_alias_clause
    : AS alias_column_definitions { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | qualified_name { YYGUARD; WRAP($1, RPN_Todo); $$ = $1; }
    | AS qualified_name { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | qualified_name alias_column_definitions { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | AS qualified_name alias_column_definitions { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;
alias_column_definitions
    : '(' alias_column_list ')' { YYGUARD; WRAP($2, RPN_RelationalProperties); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
alias_column_list
    : alias_column_definition { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | alias_column_list ',' alias_column_definition { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
alias_column_definition
    : simple_name { YYGUARD; WRAP($1, RPN_ColumnSpec); $$ = $1; }
    | simple_name data_type { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2); }
    ;
/* The alias of a parenthesised join. */
alias_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); WRAP($1, RPN_Alias); $$ = $1; }
    | AS identifier { YYGUARD; WRAP($2, RPN_QName); BUILD($$, RPN_Alias, $1, $2); }
    ;

/* A parenthesised join also reads as the right side of a join ('(' join ')')
   and, for CROSS and NATURAL joins, as a table primary; every such reading
   holds a ticket, so one is kept and they build the same tree. */
joined_table
    : join
    | '(' joined_table ')' [ CONFLICT_TICKET(); YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); ]
    ;
join
    : table_ref join_operator join_right ON condition
      { YYGUARD; BUILD($4, RPN_JoinOnUsing, $4, $5); BUILD($$, RPN_JoinClause, $1, $2, $3, $4); }
    | table_ref join_operator join_right USING column_list
      { YYGUARD; BUILD($4, RPN_JoinOnUsing, $4, $5); BUILD($$, RPN_JoinClause, $1, $2, $3, $4); }
    | table_ref CROSS JOIN join_right_primary
      { YYGUARD; BUILD($2, RPN_JoinOperator, $2, $3); BUILD($$, RPN_JoinClause, $1, $2, $4); }
    | table_ref NATURAL natural_join_type join_right_primary
      { YYGUARD; BUILD($2, RPN_JoinOperator, $2, $3); BUILD($$, RPN_JoinClause, $1, $2, $4); }
    ;
/* A parenthesised CROSS or NATURAL join on the right reads both as a table
   primary and as a join: the two readings hold tickets, so one is kept. */
join_right
    : table_ref
    | '(' join ')' opt_join_alias [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_TableRef, $1, $2, $3, $4); ]
    ;
join_right_primary
    : table_primary { YYGUARD; WRAP($1, RPN_TableRef); $$ = $1; }
    | '(' join ')' opt_join_alias [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_TableRef, $1, $2, $3, $4); ]
    ;
primary_join
    : table_ref CROSS JOIN table_primary
      { YYGUARD; BUILD($2, RPN_JoinOperator, $2, $3); WRAP($4, RPN_TableRef); BUILD($$, RPN_JoinClause, $1, $2, $4); }
    | table_ref NATURAL natural_join_type table_primary
      { YYGUARD; BUILD($2, RPN_JoinOperator, $2, $3); WRAP($4, RPN_TableRef); BUILD($$, RPN_JoinClause, $1, $2, $4); }
    ;
opt_join_alias
    : { }
    | alias_name
    | alias_name column_list { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
join_operator
    : JOIN { YYGUARD; WRAP($1, RPN_JoinOperator); $$ = $1; }
    | join_type JOIN { YYGUARD; BUILD($$, RPN_JoinOperator, $1, $2); }
    ;
natural_join_type
    : JOIN
    | join_type JOIN { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
join_type
    : INNER
    | LEFT
    | RIGHT
    | FULL
    | LEFT OUTER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | RIGHT OUTER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FULL OUTER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- WINDOW clause and window specification ---- */
opt_window_clause
    : { }
    | window_definitions
    ;
window_definitions
    : window_definition { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | window_definitions ',' window_definition { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
window_definition
    : WINDOW simple_name AS '(' window_specification ')'
      { YYGUARD; BUILD($1, RPN_Todo, $1, $2); BUILD($$, TMP_LIST, $1, $3, $4, $5, $6); }
    ;
window_specification
    : window_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | window_specification window_item { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
window_item
    : simple_name
    | PARTITION BY partition_list { YYGUARD; BUILD($$, RPN_AnalyticFunctionQueryPartition, $1, $2, $3); }
    | order_by_clause
    | window_frame
    ;
partition_list
    : value_expression
    | partition_values { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::LIST); $$ = $1; }
    ;
partition_values
    : value_expression ',' value_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | partition_values ',' value_expression { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
window_frame
    : ROWS frame_extent { YYGUARD; BUILD($$, RPN_OlapRows, $1, $2); WRAP($$, RPN_OlapWindow); }
    | RANGE frame_extent { YYGUARD; BUILD($$, RPN_OlapRange, $1, $2); WRAP($$, RPN_OlapWindow); }
    | frame_extent { YYGUARD; WRAP($1, RPN_Todo); $$ = $1; }
    ;
frame_extent
    : BETWEEN frame_start AND frame_end { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | UNBOUNDED PRECEDING { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    | CURRENT ROW { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    | value_expression PRECEDING { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    ;
frame_start
    : UNBOUNDED PRECEDING { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    | value_expression PRECEDING { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    | value_expression FOLLOWING { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    | CURRENT ROW { YYGUARD; BUILD($$, RPN_OlapWindowStart, $1, $2); }
    ;
frame_end
    : UNBOUNDED FOLLOWING { YYGUARD; BUILD($$, RPN_OlapWindowEnd, $1, $2); }
    | value_expression PRECEDING { YYGUARD; BUILD($$, RPN_OlapWindowEnd, $1, $2); }
    | value_expression FOLLOWING { YYGUARD; BUILD($$, RPN_OlapWindowEnd, $1, $2); }
    | CURRENT ROW { YYGUARD; BUILD($$, RPN_OlapWindowEnd, $1, $2); }
    ;

/* ---- EXPLAIN ---- */
explain_statement
    : EXPLAIN ANALYZE VERBOSE explained
      { YYGUARD; WRAP($4, RPN_ExplainFor); BUILD($1, RPN_Explain, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | EXPLAIN opt_explain_options explained
      { YYGUARD; WRAP($3, RPN_ExplainFor); BUILD($1, RPN_Explain, $1, $2, $3);
        SUPPORTED($1, "9.0", "EXPLAIN explain_option [,...]"); BUILD($$, RPN_Stmt, $1); }
    ;
opt_explain_options
    : { }
    | explain_options { YYGUARD; USEQ_DOMAIN($1, 289025); $$ = $1; }
    ;
explain_options
    : explain_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | explain_options ',' explain_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
explain_option
    : ANALYZE opt_boolean { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1001, 289025); }
    | VERBOSE opt_boolean { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1002, 289025); }
    | COSTS opt_boolean { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1003, 289025); }
    | BUFFERS opt_boolean { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1004, 289025); }
    | FORMAT explain_format { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1005, 289025); }
    ;
explain_format : TEXT_ | XML | JSON | YAML ;
explained
    : select_statement
    | insert_statement
    | update_statement
    | delete_statement
    | execute_statement
    | declare_cursor_statement
    | create_table_as_statement
    ;
