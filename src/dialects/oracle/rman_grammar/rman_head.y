/* Declarations of the RMAN grammar. The build puts this file first, then
   the terminal declarations of ../ora_rman_tokens.inc, then "%%" and the
   fragments g<nn>_<topic>.y in name order (see ../grammars.cmake). Actions
   use the building blocks of parser/grammar_actions.h. */
%{
#include "dialects/oracle/ora_rman_parser.h"
#include "parser/grammar_actions.h"
/* A command node wrapped in its statement. */
#define STMT(v) WRAP((v), RPN_Stmt)
/* Expression categories of the value clauses. */
#define RMAN_NUM 212
#define RMAN_STRING 209
#define RMAN_QNAME 203
%}

%start chunk
