/* A parenthesised subquery as a table expression may end in WITH READ ONLY or
   WITH CHECK OPTION [CONSTRAINT name], optionally after its ORDER BY: the view
   restriction of an inline view and of an INSERT, UPDATE or DELETE target.
   The restriction makes the form distinct from '(' query ')' (rule 210), so
   it needs no conflict ticket; the query takes the restriction as children,
   as in a restricted WITH item. */

table_expression
    : '(' query_expr pq_restriction_part ')'
      { YYGUARD;
        if (HAS_CAT($2, 4, 232)) APPEND($2, $3);
        else { BUILD($2, RPN_Expr, $2, $3); EXPR_CAT($2, 232); }
        BUILD($$, TMP_LIST, $1, $2, $4); }
    ;

pq_restriction_part
    : restriction { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | order_clause restriction { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* A subquery may begin with a WITH clause: as the operand of EXISTS and as the
   source of MERGE. The WITH clause becomes the query's first child. */

predicate
    : EXISTS '(' with_clause subquery ')'
      { YYGUARD;
        if (HAS_CAT($4, 4, 232)) ADD_BEFORE($4, $3);
        else { BUILD($4, RPN_Expr, $3, $4); EXPR_CAT($4, 232); }
        BUILD($$, RPN_Expr, $1, $2, $4, $5); EXPR_CAT($$, 101); }
    ;

merge_source
    : '(' with_clause subquery ')'
      { YYGUARD;
        if (HAS_CAT($3, 4, 232)) ADD_BEFORE($3, $2);
        else { BUILD($3, RPN_Expr, $2, $3); EXPR_CAT($3, 232); }
        BUILD($$, TMP_LIST, $1, $3, $4); }
    ;

/* COLLECT ( expression ORDER BY ... ) orders the collection it builds. The
   argument list has the shape of XMLAGG's ordered argument; F, the function
   name, lies two values below the argument. */

special_arg_list
    : '(' pq_collect_ordered_arg ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

pq_collect_ordered_arg
    : expr_or_condition order_clause
      [ RESERVED_USE(!UPPER_IS($-2, "COLLECT"), $-2, SEV_ERROR, EXPECTING_TEXT("COLLECT, XMLAGG"));
        YYGUARD; WRAP($1, RPN_Param); WRAP($1, RPN_ParamList); BUILD($$, TMP_LIST, $1, $2); ]
    ;
