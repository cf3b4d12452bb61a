/* Declarations of the Oracle SQL and PL/SQL grammar. The build puts this
   file first, then the terminal declarations of ../ora_tokens.inc (fixed
   numbers), then "%%" and the rule fragments r<first>-<last>.y in rule
   order, then the h2_*.y fragments (see ../grammars.cmake). */
%{
#include "parser/grammar_actions.h"
%}

%start chunk

/* The terminal of the padding rules the joiner writes for a rule range that
   is not written. The lexer never returns it, so such an alternative never
   matches. The grammar has no padding at present. */
%token ZZ_PAD_NEVER 1344
