/* FROM: table references (tables, ONLY tables, derived tables, transient
   external tables) and joins. */

opt_from_clause
    : { }
    | from_clause
    ;

from_clause
    : FROM table_refs { YYGUARD; BUILD($$, RPN_From, $1, $2); }
    ;

table_refs
    : table_ref { YYGUARD; WRAP($1, RPN_TableRefList); $$ = $1; }
    | table_refs ',' table_ref { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

table_ref
    : table_primary
    | join_clause { YYGUARD; WRAP($1, RPN_TableRef); $$ = $1; }
    | paren_join
    ;

/* A parenthesised join; the parentheses may nest. */
paren_join
    : '(' join_clause ')' { YYGUARD; BUILD($$, RPN_TableRef, $1, $2, $3); }
    | '(' paren_join ')' { YYGUARD; BUILD($$, RPN_TableRef, $1, $2, $3); }
    ;

/* An object name as a table: RPN_Expr (qname) over its RPN_QName. */
table_object
    : name3 { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 203); $$ = $1; }
    ;

table_primary
    : table_object opt_table_alias { YYGUARD; BUILD($$, RPN_TableRef, $1, $2); }
    | table_object '*' opt_table_alias { YYGUARD; BUILD($$, RPN_TableRef, $1, $2, $3); }
    | ONLY table_object opt_table_alias { YYGUARD; BUILD($$, RPN_TableRef, $1, $2, $3); }
    | ONLY '(' table_object ')' opt_table_alias { YYGUARD; BUILD($$, RPN_TableRef, $1, $2, $3, $4, $5); }
    /* A derived table: the alias is required; its column list is checked
       against the subquery's select list (check event 104). */
    | '(' query_expr ')' table_alias { YYGUARD; CHECK_EVENT($4, 104); BUILD($$, RPN_TableRef, $1, $2, $3, $4); }
    | EXTERNAL external_file external_using { YYGUARD; BUILD($$, RPN_TableRef, $1, $2, $3); }
    | EXTERNAL external_file SAMEAS table_name external_using { YYGUARD; BUILD($$, RPN_TableRef, $1, $2, $3, $4, $5); }
    | EXTERNAL external_file '(' column_definitions ')' external_using
      { YYGUARD; WRAP($4, RPN_RelationalProperties); BUILD($$, RPN_TableRef, $1, $2, $3, $4, $5, $6); }
    ;

/* The data object of a transient external table, after its optional name. */
external_file
    : string_value
    | table_name string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_table_alias
    : { }
    | table_alias
    ;

table_alias
    : alias_name { YYGUARD; WRAP($1, RPN_Alias); $$ = $1; }
    | alias_name column_list { YYGUARD; BUILD($$, RPN_Alias, $1, $2); }
    | AS alias_name { YYGUARD; BUILD($$, RPN_Alias, $1, $2); }
    | AS alias_name column_list { YYGUARD; BUILD($$, RPN_Alias, $1, $2, $3); }
    ;

/* ---- joins ---- */
join_clause
    : table_ref JOIN table_ref join_condition
      { YYGUARD; WRAP($2, RPN_JoinOperator); BUILD($$, RPN_JoinClause, $1, $2, $3, $4); }
    | table_ref join_words JOIN table_ref join_condition
      { YYGUARD; BUILD($2, RPN_JoinOperator, $2, $3); BUILD($$, RPN_JoinClause, $1, $2, $4, $5); }
    | table_ref CROSS JOIN table_primary
      { YYGUARD; BUILD($2, RPN_JoinOperator, $2, $3); WRAP($4, RPN_TableRef); BUILD($$, RPN_JoinClause, $1, $2, $4); }
    | table_ref NATURAL join_words table_primary
      { YYGUARD; BUILD($2, RPN_JoinOperator, $2, $3); WRAP($4, RPN_TableRef); BUILD($$, RPN_JoinClause, $1, $2, $4); }
    ;

/* The words of a join; JOIN itself and repeated JOINs are accepted too, so
   that NATURAL JOIN and NATURAL INNER both read. */
join_words
    : INNER
    | LEFT
    | RIGHT
    | FULL
    | LEFT OUTER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | RIGHT OUTER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FULL OUTER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | JOIN
    | join_words JOIN { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

join_condition
    : ON condition { YYGUARD; BUILD($$, RPN_JoinOnUsing, $1, $2); }
    | USING using_column_list { YYGUARD; BUILD($$, RPN_JoinOnUsing, $1, $2); }
    ;
