/* Declarations of the Sybase deep grammar (language 50). The build puts this
   file first, then the terminal declarations of ../sybase_tokens.inc (fixed
   numbers), then "%%", the numbered rule fragments r<first>-<last>.y of this
   folder in rule order, padding the ranges not written yet (see
   ../grammars.cmake).

   Actions use the building blocks of ../sybase_actions.h, which also pulls in
   the helper header of each concern when it exists:
   sybase_stmt_actions.h (frame and statements), sybase_dml_actions.h,
   sybase_ddl_actions.h, sybase_expr_actions.h and sybase_admin_actions.h. */
%{
#include "dialects/tsql/sybase_actions.h"
%}

%start chunk

/* Terminals the lexer never returns: the padding rules of unwritten rule
   ranges and the temporary stand-ins of nonterminals not written yet use
   them, so such alternatives never match. LOW_PRECEDENCE and
   HIGH_PRECEDENCE only rank rules. */
%token ZZ_PAD_NEVER 935
%token ZZ_STANDIN_NEVER 936
%token LOW_PRECEDENCE 937
%token HIGH_PRECEDENCE 938

/* Shift over reduce where a rule asks for it: a rule marked
   %prec LOW_PRECEDENCE yields to an ELSE (ELSE binds to the nearest IF),
   a '(' (after a sized type name it opens the length; after the INSERT
   target it opens the column list) or a GRANT or REVOKE (after CREATE
   SCHEMA it is one more schema element) or a ';' (the semicolons after a
   statement belong to it) instead of forking. */
%nonassoc LOW_PRECEDENCE
%right ELSE '(' GRANT REVOKE ';'
%nonassoc HIGH_PRECEDENCE
