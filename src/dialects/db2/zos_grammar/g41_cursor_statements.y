/* OPEN, FETCH and CLOSE. The embedded forms (statements of a host program)
   carry an empty marker after the keyword that switches the lexer's
   host-name mode on, so that a host-language cursor name reads as one word;
   the statement's own reduction switches it off again. The forms of
   procedure bodies have no marker and leave the mode alone. */

statement
    : embedded_open_statement
    | embedded_fetch_statement
    | embedded_close_statement
    ;

procedure_sql_statement
    : OPEN cursor_reference opt_open_using { YYGUARD; ZOS_STMT($$, RPN_OpenStmt, $1, $2, $3); }
    | FETCH fetch_clauses { YYGUARD; ZOS_STMT($$, RPN_FetchStmt, $1, $2); }
    | CLOSE cursor_reference { YYGUARD; ZOS_STMT($$, RPN_CloseStmt, $1, $2); }
    ;

embedded_open_statement
    : OPEN host_names_on cursor_reference opt_open_using
      { YYGUARD; ZOS_HOST_NAMES(false); ZOS_STMT($$, RPN_OpenStmt, $1, $3, $4); }
    ;

embedded_fetch_statement
    : FETCH host_names_on fetch_clauses
      { YYGUARD; ZOS_HOST_NAMES(false); ZOS_STMT($$, RPN_FetchStmt, $1, $3); }
    ;

embedded_close_statement
    : CLOSE host_names_on cursor_reference { YYGUARD; ZOS_HOST_NAMES(false); ZOS_STMT($$, RPN_CloseStmt, $1, $3); }
    ;

host_names_on
    : { YYGUARD; ZOS_HOST_NAMES(true); }
    ;

cursor_reference
    : identifier
    | host_variable
    ;

opt_open_using
    : { }
    | USING host_variable_targets { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | USING DESCRIPTOR descriptor_name { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;

host_variable_targets
    : variable_target { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | host_variable_targets ',' variable_target { YYGUARD; APPEND($1, $2, $3); }
    ;

variable_target
    : host_variable
    | identifier
    ;

/* [INSENSITIVE | SENSITIVE] [WITH CONTINUE] [orientation] [FROM] cursor [target]:
   the six parts in order, absent ones empty. */
fetch_clauses
    : opt_fetch_sensitivity opt_fetch_continue opt_fetch_orientation opt_from_word cursor_reference opt_fetch_target
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

opt_fetch_sensitivity
    : { }
    | INSENSITIVE
    | SENSITIVE
    ;

opt_fetch_continue
    : { }
    | WITH CONTINUE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "WITH CONTINUE"); }
    ;

opt_from_word
    : { }
    | FROM
    ;

opt_fetch_orientation
    : { }
    | BEFORE
    | AFTER
    | NEXT
    | PRIOR
    | FIRST
    | LAST
    | CURRENT
    | CURRENT CONTINUE { YYGUARD; SUPPORTED($2, "9.1.0", "CONTINUE"); BUILD($$, TMP_LIST, $1, $2); }
    | ABSOLUTE_ fetch_position { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | RELATIVE_ fetch_position { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NEXT ROWSET { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PRIOR ROWSET { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FIRST ROWSET { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | LAST ROWSET { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CURRENT ROWSET { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ROWSET STARTING AT ABSOLUTE_ fetch_position { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | ROWSET STARTING AT RELATIVE_ fetch_position { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

fetch_position
    : IntegerLiteral
    | '-' IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | host_variable
    ;

opt_fetch_target
    : { }
    | fetch_target
    | FOR fetch_position ROWS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | FOR fetch_position ROWS fetch_target { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

fetch_target
    : INTO host_variable_targets { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | INTO DESCRIPTOR descriptor_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | USING DESCRIPTOR descriptor_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
