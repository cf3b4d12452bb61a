%{
#include "dialects/demo/demo_actions.h"
// A building macro of the grammar's own prologue.
#define STMT(v) WRAP((v), RPN_Stmt)
%}
%token WORD
%%
chunk : type { STMT($1); BUILD($$, RPN_Chunk, $1); }
      ;
type : WORD WORD WORD { JOIN_WORDS($1, $1, $2, $3); WRAP($1, RPN_QName); TYPE_OF($$, $1); }
     | WORD { WRAP($1, RPN_QName); $$ = $1; TYPE_OF($$, $1); SUPPORTED($$, "9.0?", "one word"); }
     ;
