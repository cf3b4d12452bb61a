/* AUDIT and NOAUDIT. Every part is a group or a keyword that becomes a
   direct child of the statement node; ON MINING MODEL builds its own node. */

audit_clause
    : AUDIT aud_items aud_opt_target_or_session aud_opt_by_session aud_opt_whenever
      { YYGUARD; BUILD($$, RPN_Audit, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

noaudit_clause
    : NOAUDIT aud_items aud_opt_target aud_opt_by_session aud_opt_whenever
      { YYGUARD; BUILD($$, RPN_Noaudit, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

aud_items
    : ALL
    | ALL PRIVILEGES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ALL STATEMENTS { YYGUARD; SUPPORTED($2, "11.2.0", "STATEMENTS"); BUILD($$, TMP_LIST, $1, $2); }
    | aud_item_list
    ;

aud_item_list
    : aud_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | aud_item_list ',' aud_item { YYGUARD; APPEND($1, $2, $3); }
    ;

aud_item
    : aud_statement_option
    | system_privilege
    | aud_object_option
    ;

aud_opt_target_or_session
    : aud_opt_target
    | IN_ SESSION CURRENT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "11.2.0", "IN SESSION CURRENT"); }
    ;

aud_opt_target
    : /* empty */
    | ON qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ON DEFAULT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ON DIRECTORY name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ON MINING MODEL qualified_name
      { YYGUARD; BUILD($2, RPN_MiningModel, $2, $3, $4); SUPPORTED($2, "11.1.0", "MINING MODEL");
        BUILD($$, TMP_LIST, $1, $2); }
    | BY aud_user_list aud_opt_behalf { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

aud_user_list
    : aud_user { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | aud_user_list ',' aud_user { YYGUARD; APPEND($1, $2, $3); }
    ;

/* BY SESSION and BY ACCESS are the session part, not a list of users: the
   reading that takes the word as a user ends while the threads explore. */
aud_user
    : ident
      [ if (EXPLORING && (HAS_VALUE_CI($1, "ACCESS") || HAS_VALUE_CI($1, "SESSION"))) DIE_IF_OTHERS; ]
    ;

aud_opt_behalf
    : /* empty */
    | ON BEHALF OF ANY
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); DEPRECATED($$, "10.1.0", "", "ON BEHALF OF ..."); }
    | ON BEHALF OF aud_user_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); DEPRECATED($$, "10.1.0", "", "ON BEHALF OF ..."); }
    ;

aud_opt_by_session
    : /* empty */
    | BY SESSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | BY ACCESS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

aud_opt_whenever
    : /* empty */
    | WHENEVER opt_not_ SUCCESSFUL { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

aud_statement_option
    : CLUSTER
    | CONTEXT
    | DATABASE LINK { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DIMENSION
    | DIRECTORY
    | INDEX
    | MATERIALIZED VIEW { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NOT_ EXISTS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PROCEDURE
    | PROFILE
    | PUBLIC DATABASE LINK { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | PUBLIC SYNONYM { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ROLE
    | ROLLBACK SEGMENT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SEQUENCE
    | SESSION
    | SYNONYM
    | SYSTEM AUDIT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SYSTEM GRANT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TABLE
    | TABLESPACE
    | TRIGGER
    | TYPE
    | USER
    | VIEW
    | ALTER SEQUENCE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ALTER TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | COMMENT TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DELETE_ TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | EXECUTE ASSEMBLY
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, TMP_LIST, $1, $2); UNDOCUMENTED($$, "11.2.0", "EXECUTE ASSEMBLY"); ]
    | EXECUTE PROCEDURE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | GRANT DIRECTORY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | GRANT PROCEDURE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | GRANT SEQUENCE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | GRANT TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | GRANT TYPE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | INSERT TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | LOCK TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SELECT SEQUENCE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SELECT TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | UPDATE TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

aud_object_option
    : ALTER
    | AUDIT
    | COMMENT
    | DELETE_
    | EXECUTE
    | FLASHBACK
    | GRANT
    | INSERT
    | LOCK
    | NETWORK
    | READ
    | RENAME
    | SELECT
    | UPDATE
    ;
