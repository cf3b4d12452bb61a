/* ALTER SESSION: every clause is a group, so all of them end up as direct
   children of the statement node, in the order written. */

alter_session
    : ALTER SESSION asess_clause_list
      { YYGUARD; BUILD($1, RPN_AlterSession, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

asess_clause_list
    : asess_clause { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | asess_clause_list asess_clause { YYGUARD; APPEND($1, $2); }
    ;

asess_clause
    : ADVISE asess_advice { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CLOSE DATABASE LINK qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | enable_disable_keyword COMMIT IN_ PROCEDURE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | enable_disable_keyword GUARD
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "10.1.0", "ENABLE|DISABLE GUARD"); }
    | enable_disable_keyword PARALLEL asess_parallel_target asess_opt_degree
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | FORCE PARALLEL asess_parallel_target asess_opt_degree { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | ENABLE RESUMABLE asess_opt_timeout asess_opt_name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4);
        SUPPORTED($$, "9.0.1", "ENABLE RESUMABLE [TIMEOUT integer] [NAME string]"); }
    | DISABLE RESUMABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.1", "DISABLE RESUMABLE"); }
    | SET EVENTS string_operand { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SET EVENTS Equal string_operand { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | SET asess_setting_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SET asess_setting_list COMMENT Equal string_operand
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5); VERSION($3, "9.0.1", "10.1.0", "", "", "COMMENT = string");
        BUILD($$, TMP_LIST, $1, $2, $3); }
    | SYNC WITH PRIMARY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "11.2.0", "SYNC WITH PRIMARY"); }
    ;

asess_advice
    : COMMIT
    | ROLLBACK
    | NOTHING
    ;

asess_parallel_target
    : DML
    | DDL
    | QUERY
    ;

asess_opt_degree
    : /* empty */
    | PARALLEL integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

asess_opt_timeout
    : /* empty */
    | TIMEOUT integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

asess_opt_name
    : /* empty */
    | NAME string_operand { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* Settings follow one another without separators; the '=' may be left out. */
asess_setting_list
    : asess_setting { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | asess_setting_list asess_setting { YYGUARD; APPEND($1, $2); }
    ;

asess_setting
    : ident Equal asess_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ident asess_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | asess_keyword_parameter Equal asess_value { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* Session parameters whose names the lexer reads as keywords. */
asess_keyword_parameter
    : TIME_ZONE
    | CONSTRAINTS
    | EDITION
    ;

asess_value
    : string_literal
    | IntegerLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 212); }
    | name { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 203); }
    | asess_keyword_value { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); WRAP($1, RPN_Expr); EXPR_CAT($1, 203); $$ = $1; }
    | READ COMMITTED
      { YYGUARD; RENAME($1, RPT_Identifier_); RENAME($2, RPT_Identifier_); BUILD($$, RPN_QName, $1, $2); WRAP($$, RPN_Expr);
        EXPR_CAT($$, 203); }
    ;

/* Session parameter values that the lexer reads as keywords (isolation
   level, constraint mode, time zone, cursor sharing, on/off switches). */
asess_keyword_value
    : SERIALIZABLE
    | IMMEDIATE
    | DEFERRED
    | DEFAULT
    | NONE
    | LOCAL
    | DBTIMEZONE
    | FORCE
    | ON
    | OFF
    ;

/* ENABLE or DISABLE, for the whole grammar. */
enable_disable_keyword
    : ENABLE
    | DISABLE
    ;
