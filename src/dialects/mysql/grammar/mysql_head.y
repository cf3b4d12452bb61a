/* MySQL deep grammar, declarations: the prologue and the start symbol. The
   build appends mysql_tokens.inc, "%%" and the rule fragments (h_*.y in
   name order). */
%{
#include "dialects/mysql/mysql_parser.h"
#include "dialects/mysql/mysql_actions.h"
%}
%start chunk
/* Static choices between a shift and a reduction: adjacent string literals
   are one string (not a string followed by an alias). */
%nonassoc LOW_STRING
%left StringLiteral
/* A join without a condition does not take an ON or USING that follows. */
%nonassoc LOW_JOIN
%nonassoc ON USING
/* UNIQUE KEY as a column attribute is one attribute, not UNIQUE and KEY. */
%nonassoc LOW_KEY
%nonassoc KEY
