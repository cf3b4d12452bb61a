%%
type : WORD WORD WORD { JOIN_WORDS($1, $1, $2, $3); WRAP($1, RPN_QName); TYPE_OF($$, $1); }
     | WORD { WRAP($1, RPN_QName); TYPE_OF($$, $1); }
     ;
