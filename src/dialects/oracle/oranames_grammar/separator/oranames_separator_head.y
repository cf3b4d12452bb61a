/* Network-names splitter grammar: one chunk is an entry, a comment line, a
   directive line or the rest of an unrecognised line. Inside an entry every
   token other than a parenthesis is taken through the error token
   (any_token); a terminator met as such a token ends the chunk at once. The
   build appends ../../oranames_separator_tokens.inc and
   oranames_separator_rules.y to this file. Actions in [ ] also run while a
   thread explores: they steer the lexer or end the cut. */
%{
#include "dialects/oracle/oranames_separator_parser.h"
%}
%start chunk
