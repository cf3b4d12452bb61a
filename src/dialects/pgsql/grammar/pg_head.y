/* Declarations of the PostgreSQL grammar. The build puts this file first,
   then the terminal declarations of ../pg_tokens.inc, then "%%" and the
   fragments g<nn>_<topic>.y in name order (see ../grammars.cmake). Actions use the building blocks of
   ../pg_actions.h. */
%{
#include "dialects/pgsql/pg_actions.h"
%}

%start chunk
