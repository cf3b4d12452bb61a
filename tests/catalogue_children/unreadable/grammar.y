%{
#include "dialects/demo/demo_actions.h"
#define STMT(v) WRAP((v), RPN_Stmt)
%}
%token WORD
%%
type : WORD WORD { TYPE_OF(); NAMED($$, $1, $2); STMT($1, $2); JOIN_WORDS($1, $1, $2); }
     ;
