/* Declarations of the T-SQL grammar (Transact-SQL and Azure). The build puts
   this file first, then the terminal declarations of ../tsql_tokens.inc
   (fixed numbers), then "%%", the numbered rule fragments r<first>-<last>.y
   in rule order, padding the ranges not written yet (see ../grammars.cmake).
   Actions use the building blocks of ../tsql_actions.h. */
%{
#include "dialects/tsql/tsql_actions.h"
%}

%start chunk

/* Terminals the lexer never returns: the padding rules of unwritten rule
   ranges and the temporary stand-ins of nonterminals not written yet use
   them, so such alternatives never match. */
%token ZZ_PAD_NEVER 1344
%token ZZ_STANDIN_NEVER 1345

/* Shift over reduce where a rule asks for it: a rule marked
   %prec LOW_PRECEDENCE yields to an ELSE (ELSE binds to the nearest IF) or
   a '(' (after RETURN it opens the returned expression), a FILESTREAM (after a
   column's type it is the column's attribute), a GRANT (after CREATE SCHEMA
   it is one more schema element) or a WITH (right after a statement that
   takes WITH options it opens them: a common table expression that begins
   the next statement needs a ';' before it) instead of forking. */
%nonassoc LOW_PRECEDENCE
%right ELSE '(' FILESTREAM GRANT WITH
