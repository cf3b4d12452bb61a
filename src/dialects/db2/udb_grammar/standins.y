/* Temporary rules: each is kept by the join only while no fragment defines
   its nonterminal, so that fragments written side by side build alone.
   Lines are only added, in alphabetical order. */
assignment_clause : qualified_name Equal expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); } | assignment_clause ',' qualified_name Equal expression { YYGUARD; APPEND($1, $2, $3, $4, $5); } ; /* temporary until the SQL PL assignment rules arrive */
signal_statement : ZZ_STANDIN_NEVER ; /* temporary until SIGNAL, RESIGNAL and GET DIAGNOSTICS arrive */
