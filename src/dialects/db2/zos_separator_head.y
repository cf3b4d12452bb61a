/* DB2 for z/OS statement splitter grammar: the head of each statement sets
   the chunk's type and name; the rest of the statement is one free text read
   by the lexer up to the terminator. The error token stands for any one
   token the grammar does not expect at its place (any_token); a terminator
   met as such a token ends the statement at once. Routines and triggers have
   two readings that the GLR engine follows side by side until the chunk's
   terminator drops one: with ";" the body is read word by word and its
   blocks are followed, so that its semicolons do not end the chunk. Empty
   rules with an action (markers) run where they stand, before the next token
   is read when nothing else can follow; { } actions run only outside
   exploration, [ ] actions always. The build appends
   zos_separator_tokens.inc and zos_separator_rules.y. */
%{
#include "dialects/db2/zos_separator_parser.h"
%}
%start chunk
