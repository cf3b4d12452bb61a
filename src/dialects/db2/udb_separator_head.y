/* DB2 LUW statement splitter grammar, declarations: the prologue and the
   start symbol. The build appends udb_separator_tokens.inc (the terminals
   with their fixed numbers) and then udb_separator_rules.y.

   The head of each statement sets the chunk's type and name; the rest of an
   ordinary statement is one free text up to the terminator. Routine bodies,
   compound statements, anonymous blocks and packages are read token by token
   so that their semicolons stay inside. The error token stands for any one
   token the grammar does not expect (any); a terminator met as such a token
   ends the statement at once. */
%{
#include "dialects/db2/udb_separator_parser.h"
%}
%start chunk
