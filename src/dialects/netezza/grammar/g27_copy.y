/* COPY: a name right after COPY begins either form (BINARY absent); the
   parser keeps both readings until FROM or TO decides. */

copy_statement
    : COPY copy_binary name1 FROM copy_end copy_delimiters copy_null
      { YYGUARD; BUILD($$, RPN_CopyTable, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
    | COPY name1 TO copy_end copy_delimiters copy_null
      { YYGUARD; BUILD($$, RPN_CopyTable, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    ;

copy_binary
    : { }
    | BINARY
    ;

/* The source or the target: a string, or a name as an expression. */
copy_end
    : StringLiteral
    | name_expression
    ;

copy_delimiters
    : { }
    | DELIMITERS StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | USING DELIMITERS StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

copy_null
    : { }
    | WITH NULL_ AS StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
