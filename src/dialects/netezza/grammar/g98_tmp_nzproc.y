/* Throw-away scaffold of what the DDL grammar files define: OR REPLACE of
   the CREATE statements and COMMENT ON (its TABLE form); deleted when those
   files are merged. */

opt_or_replace
    : { }
    | OR REPLACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

comment_on_statement
    : COMMENT ON TABLE name3 IS string_value
      { YYGUARD; WRAP($6, RPN_ObjectComment); BUILD($$, RPN_CommentOn, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    ;
