/* The clauses of a subselect and a fullselect: WHERE, GROUP BY, HAVING and
   ORDER BY with ORDER OF and INPUT SEQUENCE. */

opt_where_clause
    : { }
    | where_clause
    ;

where_clause
    : WHERE search_condition { YYGUARD; BUILD($$, RPN_Where, $1, $2); }
    ;

opt_group_by_clause
    : { }
    | GROUP BY group_by_items { YYGUARD; WRAP($3, RPN_GroupByItemList); BUILD($$, RPN_GroupBy, $1, $2, $3); }
    ;

group_by_items
    : group_by_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | group_by_items ',' group_by_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

group_by_item
    : expression { YYGUARD; WRAP($1, RPN_GroupByItem); $$ = $1; }
    | row_value { YYGUARD; WRAP($1, RPN_GroupByItem); $$ = $1; }
    ;

opt_having_clause
    : { }
    | HAVING search_condition { YYGUARD; BUILD($$, RPN_Having, $1, $2); }
    ;

opt_order_by_clause
    : { }
    | order_by_clause
    ;

order_by_clause
    : ORDER BY order_by_items { YYGUARD; WRAP($3, RPN_OrderByList); BUILD($$, RPN_OrderByClause, $1, $2, $3); }
    ;

order_by_items
    : order_by_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | order_by_items ',' order_by_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

order_by_item
    : sort_key
    | ORDER OF identifier
      { YYGUARD; WRAP($3, RPN_QName); ZOS_WRAP_E($3, ::ZK7NS::zos_act::QNAME); WRAP($3, RPN_TableRef);
        BUILD($$, RPN_OrderByItem, $1, $2, $3); SUPPORTED($$, "9.1.0", "ORDER OF table-designator"); }
    | INPUT SEQUENCE { YYGUARD; BUILD($$, RPN_OrderByItem, $1, $2); }
    ;
