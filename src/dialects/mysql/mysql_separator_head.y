/* MySQL statement splitter grammar, declarations: the prologue and the
   start symbol. The build appends mysql_separator_tokens.inc (the terminals
   with their fixed numbers) and then mysql_separator_rules.y. */
%{
#include "base/diag.h"
#include "dialects/mysql/mysql_separator_parser.h"
%}
%start unit
