/* Declarations of the SQL*Plus command grammar. The build puts this file
   first, then the terminal declarations of ../ora_sqlplus_tokens.inc, then
   "%%" and the rule fragments r<first>-<last>.y in rule order (see
   ../grammars.cmake). */
%{
#include "parser/grammar_actions.h"
/* Lexer control of the SQL*Plus grammar: these run outside the guard, since
   the lexer must see them while a thread explores too. */
#define START_CMD(name) this->start_command(::ZK7NS::GLRString(name))
#define PARENS(on) this->SetParseParentheses(on)
#define FORMAT_PENDING() this->SetFormatLiteralPending()
#define CLEAR_IN() this->YYClearIn()
#define ONE_CHAR_CHECK(v)                                                                          \
  MESSAGE((v), SEV_ERROR,                                                                          \
          ::ZK7NS::GLRString("String ") + TEXT(v) + ::ZK7NS::GLRString(" is too long, maximum size is 1 character"))
%}

%start chunk

