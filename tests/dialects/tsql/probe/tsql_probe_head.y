/* A grammar over the terminals of a T-SQL family lexer that accepts the
   empty chunk only: the lexer tests read tokens one by one through the
   class it generates. The build appends the lexer's token file and
   lexer_probe_rules.y. */
%{
#include "tsql_lexer_probe.h"
%}
%start input
