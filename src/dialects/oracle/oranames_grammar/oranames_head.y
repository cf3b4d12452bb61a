/* Declarations of the network-names deep grammar. The build puts this file
   first, then the terminal declarations of ../oranames_tokens.inc, then "%%"
   and oranames_rules.y (see ../grammars.cmake). */
%{
#include "parser/grammar_actions.h"
/* One parameter ( key = value ): the key becomes a keyword identifier in an
   RPN_QName, RPN_ParamName holds it and the '=', RPN_Param the name and the
   value; the parentheses travel beside the parameter in a temporary list. */
#define PARAM(target, open, key, eq, value, close)                                    \
  RENAME_KEYWORDS(key);                                                               \
  WRAP(key, RPN_QName);                                                               \
  BUILD(key, RPN_ParamName, key, eq);                                                 \
  BUILD(value, RPN_Param, key, value);                                                \
  BUILD(target, TMP_LIST, open, value, close)
/* The checks of the parser class: each may stop the action with its code. */
#define CHECKED(call)          \
  do {                         \
    int names_rc_ = (call);    \
    if (names_rc_ != 0) return names_rc_; \
  } while (0)
%}

%start chunk
