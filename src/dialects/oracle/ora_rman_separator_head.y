/* RMAN splitter grammar: the first one or two words of a command set the
   chunk's type; the rest is read by the lexer as free text up to the
   terminator (body), up to the end of the line (line) or over a block in
   braces (block). The error token stands for exactly one token the grammar
   does not expect there; a terminator met as such a token ends the command
   at once. Empty rules with an action are reduced before the next token is
   read. The build appends ora_rman_separator_tokens.inc and
   ora_rman_separator_rules.y to this file. */
%{
#include "dialects/oracle/ora_rman_separator_parser.h"
%}
%start split
