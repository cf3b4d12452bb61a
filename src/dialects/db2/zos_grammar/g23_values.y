/* VALUES: one parenthesized row, a list of two or more rows, or a single
   value. A single-value reading gives way, while exploring, to any other
   reading of the same text. */

values_clause
    : VALUES '(' values_items ')'
      { YYGUARD; ZOS_WRAP_E($3, ::ZK7NS::zos_act::LIST); BUILD($$, RPN_ValuesClause, $1, $2, $3, $4);
        ZOS_WRAP_E($$, ::ZK7NS::zos_act::VALUES_CLAUSE); }
    | VALUES values_rows
      { YYGUARD; BUILD($$, RPN_ValuesClause, $1, $2); ZOS_WRAP_E($$, ::ZK7NS::zos_act::VALUES_CLAUSE); }
    | VALUES values_item
      [ if (EXPLORING) DIE_IF_OTHERS; YYGUARD; ZOS_WRAP_E($2, ::ZK7NS::zos_act::LIST);
        BUILD($$, RPN_ValuesClause, $1, $2); ZOS_WRAP_E($$, ::ZK7NS::zos_act::VALUES_CLAUSE); ]
    ;

values_rows
    : values_row ',' values_row
      { YYGUARD; CHECK_EVENT($3, 102); ZOS_E($$, ::ZK7NS::zos_act::ROWLIST, $1, $2, $3); }
    | values_rows ',' values_row { YYGUARD; CHECK_EVENT($3, 102); APPEND($1, $2, $3); $$ = $1; }
    ;

values_row
    : values_item [ if (EXPLORING) DIE_IF_OTHERS; YYGUARD; ZOS_WRAP_E($1, ::ZK7NS::zos_act::LIST); $$ = $1; ]
    | '(' values_items ')'
      { YYGUARD; ZOS_WRAP_E($2, ::ZK7NS::zos_act::LIST); ZOS_E($$, ::ZK7NS::zos_act::WITHIN_PARENS, $1, $2, $3); }
    ;

values_items
    : values_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | values_items ',' values_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* NULL is an expression of its own. */
values_item
    : expression
    | DEFAULT { YYGUARD; WRAP($1, RPN_Default); ZOS_WRAP_E($1, ::ZK7NS::zos_act::DEFAULT_); $$ = $1; }
    ;
