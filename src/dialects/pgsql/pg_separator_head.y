/* PostgreSQL statement splitter grammar: the head of each statement sets the
   chunk's type and name; the rest of the statement is one free text read by
   the lexer up to the terminator. The error token stands for any one token
   the grammar does not expect (any_token); a terminator met as such a token
   ends the statement at once. The build appends pg_separator_tokens.inc and
   pg_separator_rules.y to this file. */
%{
#include "dialects/pgsql/pg_separator_parser.h"
%}
%start chunk
