/* Declarations of the DB2 for z/OS deep grammar. The build puts this file
   first, then the terminal declarations of zos_tokens.inc, then "%%" and the
   fragments g<nn>_<topic>.y in name order (see ../zos_grammars.cmake).
   Actions use the building blocks
   of parser/grammar_actions.h and the directive effects of
   parser/directive_actions.h. */
%{
#include "dialects/db2/zos_actions.h"
#include "dialects/db2/zos_alter_actions.h"
#include "dialects/db2/zos_create_actions.h"
#include "dialects/db2/zos_parser.h"
#include "parser/directive_actions.h"
#include "parser/grammar_actions.h"
#include "dialects/db2/zos_statement_actions.h"
%}

%start chunk
