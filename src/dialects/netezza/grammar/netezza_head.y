/* Declarations of the Netezza grammar. The build puts this file first, then
   the terminal declarations of ../netezza_tokens.inc, then "%%" and the
   fragments g<nn>_<topic>.y in name order (see ../grammars.cmake). Actions
   use the building blocks of parser/grammar_actions.h and the directive
   effects of parser/directive_actions.h. */
%{
#include "dialects/netezza/netezza_parser.h"
#include "dialects/netezza/netezza_expr_actions.h"
#include "parser/directive_actions.h"
#include "parser/grammar_actions.h"
%}

%start chunk
