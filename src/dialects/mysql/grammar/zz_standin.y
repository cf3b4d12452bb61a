/* Temporary stand-ins for the statements whose grammar is not written yet:
   each takes its statement as a run of tokens under RPN_Stmt, from head
   words that no written statement begins with. A group drops out by itself
   once a fragment defines its nonterminal. */

restricted_statement_standin
  : statement_head_standin tokens_standin { YYGUARD; BUILD($$, RPN_Stmt, $1, $2); }
  | CREATE create_object_standin body_tokens_standin %prec LOW_SEMICOLON
      { YYGUARD; BUILD($$, RPN_Stmt, $1, $2, $3); }
  ;

statement_head_standin
  : ALTER | ANALYZE | BACKUP | CACHE | CALL | CHANGE | CHECK | CHECKSUM | DEALLOCATE | DESC | DESCRIBE
  | EXECUTE | EXPLAIN | FLUSH | GRANT | HANDLER | INSTALL | KILL | LOAD | OPTIMIZE | PREPARE | PURGE | RENAME
  | REPAIR | RESET | RESTORE | REVOKE | SHOW | SLAVE | STOP | UNINSTALL
  | DROP EVENT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | DROP TABLESPACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | DROP LOGFILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | DROP PREPARE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | START SLAVE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;

create_object_standin
  : DATABASE | SCHEMA | INDEX | UNIQUE | FULLTEXT | SPATIAL | ONLINE | OFFLINE | EVENT | PROCEDURE | FUNCTION
  | AGGREGATE | TRIGGER | VIEW | OR | ALGORITHM | DEFINER | SQL_ | USER | TABLESPACE | LOGFILE
  ;

tokens_standin
  :
  | tokens_standin token_standin { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($$, $2); }
  ;

token_standin : error | Identifier ;

/* The body of a stored program holds ';' of its own statements. */
body_tokens_standin
  :
  | body_tokens_standin body_token_standin { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($$, $2); }
  ;

body_token_standin : error | Identifier | ';' ;
