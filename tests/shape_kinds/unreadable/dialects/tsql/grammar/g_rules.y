%%
type : WORD WORD WORD { TWO_WORDS($1, $1, $2, $3); WRAP($1, RPN_QName); $$ = $1; }
     | WORD WORD { JOIN_WORDS($1, $1, $2); WRAP($1, RPN_QName); $$ = $1; }
     | WORD { BUILD($$, kind_of($1), $1); }
     ;
