/* Declarations of the Oracle SQL and PL/SQL grammar. The build puts this
   file first, then the terminal declarations of ../ora_tokens.inc (fixed
   numbers), then "%%" and the rule fragments r<first>-<last>.y in rule
   order, then zz_standin.y (see ../grammars.cmake). */
%{
#include "dialects/oracle/ora_actions.h"
%}

%start chunk

/* Temporary: the terminal of the stand-in rules in zz_standin.y. The lexer
   never returns it, so a stand-in alternative never matches. Goes away with
   the last stand-in. */
%token ZZ_STANDIN_NEVER 1344
