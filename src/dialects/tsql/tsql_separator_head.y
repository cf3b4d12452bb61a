/* T-SQL batch splitter grammar, declarations. The grammar reads the head of
   the batch's first statement and sets the chunk's type, subtype and name;
   the rest of the batch is one free text read by the lexer up to the
   terminator. The error token stands for any one token the grammar does not
   expect (x below); a terminator met as such a token ends the cut at once.
   The build appends tsql_separator_tokens.inc and tsql_separator_rules.y. */
%{
#include "dialects/tsql/tsql_separator_parser.h"
#define ZT(n) do { if (!yytrial) SetType(n); } while (0)
#define ZSUB(n) do { if (!yytrial) SetSubtype(n); } while (0)
#define ZNAME(v) do { if (!yytrial) AppendName(v); } while (0)
%}
%start chunk
