/* Netezza statement splitter grammar: the head of each statement sets the
   chunk's type and name; the rest of the statement is one free text read by
   the lexer up to the terminator. The error token stands for any one token
   the grammar does not expect (any_token); a terminator met as such a token
   ends the statement at once. Procedures have two readings that the GLR
   engine follows side by side until the chunk's terminator drops one. The
   build appends netezza_separator_tokens.inc and netezza_separator_rules.y. */
%{
#include "dialects/netezza/netezza_separator_parser.h"
%}
%start chunk
