/* TOP of SELECT, DELETE and UPDATE. */

opt_top
    : /*#737*/ { }
    | /*#738*/ top_rows
      { YYGUARD; SUPPORTED($$, "15.0.0", "TOP unsigned_integer"); }
    ;

top_rows
    : /*#739*/ TOP_ integer_literal_expression
      { YYGUARD; WRAP($2, RPN_LimitRowsCount); BUILD($$, RPN_LimitRows, $1, $2); }
    ;
