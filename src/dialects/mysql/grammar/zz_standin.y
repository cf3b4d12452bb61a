/* Temporary stand-ins for the statements whose grammar is not written yet:
   each takes its statement as a run of tokens under RPN_Stmt, from head
   words that no written statement begins with. A group drops out by itself
   once a fragment defines its nonterminal. */

restricted_statement_standin
  : statement_head_standin tokens_standin { YYGUARD; BUILD($$, RPN_Stmt, $1, $2); }
  | CREATE definer_clause_option EVENT body_tokens_standin %prec LOW_SEMICOLON
      { YYGUARD; BUILD($$, RPN_Stmt, $1, $2, $3, $4); }
  ;

statement_head_standin
  : ALTER alter_object_standin { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | ALTER definer_clause EVENT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
  | CREATE TABLESPACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | CREATE LOGFILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | DROP EVENT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | DROP TABLESPACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | DROP LOGFILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;

alter_object_standin : EVENT | LOGFILE | TABLESPACE ;

tokens_standin
  :
  | tokens_standin token_standin { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($$, $2); }
  ;

token_standin : error | Identifier ;

/* The body of an event holds ';' of its own statements. */
body_tokens_standin
  :
  | body_tokens_standin body_token_standin { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($$, $2); }
  ;

body_token_standin : error | Identifier | ';' ;
