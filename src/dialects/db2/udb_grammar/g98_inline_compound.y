/* Inline SQL PL: the dynamic compound statement BEGIN ATOMIC ... END with
   its local declarations (variables, statement names, conditions) and its
   ";"-terminated statement list of the restricted statement set, which the
   inline IF, WHILE and FOR statements take for their bodies; the
   parenthesised SIGNAL and the SET statement of that set; and the
   condition declaration DECLARE name CONDITION [FOR ...]
   (`inline_condition_declaration`).

   At chunk level BEGIN ATOMIC ... END is the dynamic compound statement;
   where it also reads as the SQL PL compound statement, it gives way to
   that reading. */

statement
    : inline_dynamic_compound
    ;

inline_dynamic_compound
    : inline_compound_statement [ if (EXPLORING) DIE_IF_OTHERS; ]
    ;

/* ---- BEGIN ATOMIC ---- */

inline_compound_statement
    : BEGIN ATOMIC inline_compound_body END opt_end_label
      { YYGUARD; bool empty = IS_EMPTY($3); BUILD($$, RPN_Block, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt);
        if (empty) { UNDOCUMENTED($$, "0", "Empty statement-list"); SUPPORTED($$, "9.1.0", "Empty statement-list"); } }
    ;

inline_compound_body
    : { }
    | inline_declarations { YYGUARD; WRAP($1, RPN_DeclSet); WRAP($1, RPN_Stmt); WRAP($1, RPN_StmtList); $$ = $1; }
    | inline_statement_list { YYGUARD; WRAP($1, RPN_StmtList); $$ = $1; }
    | inline_declarations inline_statement_list
      { YYGUARD; WRAP($1, RPN_DeclSet); WRAP($1, RPN_Stmt); BUILD($$, RPN_StmtList, $1, $2); }
    ;

/* ---- Declarations ---- */

inline_declarations
    : inline_declaration ';' { YYGUARD; BUILD($$, TMP_LIST2, $1, $2); }
    | inline_declarations inline_declaration ';' { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

inline_declaration
    : DECLARE inline_declared_names variable_data_type opt_declared_default
      { YYGUARD; BUILD($2, RPN_VariableDecl, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    | DECLARE identifier STATEMENT { YYGUARD; BUILD($2, RPN_StatementDecl, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    | inline_condition_declaration
    ;

/* The first name may be SQLSTATE. */
inline_declared_names
    : identifier { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | SQLSTATE { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($$, TMP_LIST2, $1); }
    | inline_declared_names ',' identifier { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* DECLARE name CONDITION [FOR [SQLSTATE [VALUE]] value]; the condition
   may be named SQLSTATE. */
inline_condition_declaration
    : DECLARE inline_condition_name CONDITION
      { YYGUARD; BUILD($2, RPN_ExceptionConditionDecl, $2, $3); BUILD($$, TMP_LIST, $1, $2);
        SUPPORTED($$, "9.7.0", "Optional FOR clause"); }
    | DECLARE inline_condition_name CONDITION FOR inline_condition_value
      { YYGUARD; BUILD($4, TMP_LIST, $4, $5); BUILD($2, RPN_ExceptionConditionDecl, $2, $3, $4);
        BUILD($$, TMP_LIST, $1, $2); }
    ;

inline_condition_name
    : identifier
    | SQLSTATE { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

inline_condition_value
    : expression { YYGUARD; WRAP($1, RPN_ConditionValue); $$ = $1; }
    | SQLSTATE opt_value_keyword expression { YYGUARD; BUILD($$, RPN_ConditionValue, $1, $2, $3); }
    ;

/* ---- The restricted statement set ---- */

inline_statement_list
    : inline_labeled_statement ';' { YYGUARD; BUILD($$, TMP_LIST2, $1, $2); }
    | inline_statement_list inline_labeled_statement ';' { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

inline_labeled_statement
    : inline_statement
    | statement_label inline_loop_statement { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

inline_statement
    : call_statement
    | inline_loop_statement
    | get_diagnostics_statement
    | inline_if_statement
    | insert_statement
    | iterate_statement
    | leave_statement
    | select_statement
    | merge_statement
    | delete_statement
    | update_statement
    | inline_assignment_statement
    | signal_statement
    | return_statement
    | inline_signal_statement
    ;

inline_loop_statement
    : inline_for_statement
    | inline_while_statement
    ;

/* A body of the inline IF, WHILE and FOR: empty, or RPN_StmtList over its
   statements. */
inline_body
    : { }
    | inline_statement_list { YYGUARD; WRAP($1, RPN_StmtList); $$ = $1; }
    ;

inline_if_statement
    : IF sqlpl_condition THEN inline_body opt_inline_elseifs opt_inline_else END IF
      { YYGUARD; BUILD($$, RPN_IfStmt, $1, $2, $3, $4, $5, $6, $7, $8); WRAP($$, RPN_Stmt); }
    ;

opt_inline_elseifs
    : { }
    | inline_elseifs
    ;

inline_elseifs
    : inline_elseif { YYGUARD; WRAP($1, TMP_LIST); $$ = $1; }
    | inline_elseifs inline_elseif { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

inline_elseif
    : ELSEIF sqlpl_condition THEN inline_body { YYGUARD; BUILD($$, RPN_Elsif, $1, $2, $3, $4); }
    ;

opt_inline_else
    : { }
    | ELSE inline_body { YYGUARD; BUILD($$, RPN_Else, $1, $2); }
    ;

inline_while_statement
    : WHILE sqlpl_condition DO inline_body END WHILE opt_end_label
      { YYGUARD; BUILD($$, RPN_WhileStmt, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
    ;

inline_for_statement
    : FOR identifier AS cursor_query DO inline_body END FOR opt_end_label
      { YYGUARD; WRAP($2, RPN_QName); WRAP($2, RPN_LoopIndexDecl); WRAP($4, RPN_ForLoopCursor);
        BUILD($$, RPN_CursorForStmt, $1, $2, $3, $4, $5, $6, $7, $8, $9); WRAP($$, RPN_Stmt); }
    ;

/* SET without the multiple-assignment note of procedures. */
inline_assignment_statement
    : SET assignment_clause { YYGUARD; BUILD($$, RPN_AssignStmt, $1, $2); WRAP($$, RPN_Stmt); }
    ;

/* SIGNAL SQLSTATE [VALUE] 'state' ( text ): the old trigger form. */
inline_signal_statement
    : SIGNAL SQLSTATE opt_value_keyword string_constant '(' expression ')'
      { YYGUARD; BUILD($2, RPN_SqlState, $2, $3, $4); WRAP($6, RPN_SignalMessage); BUILD($$, RPN_SignalStmt, $1, $2, $5, $6, $7);
        DEPRECATED($$, "7.1.0", "Use: SIGNAL...SET MESSAGE TEXT...",
                   "SIGNAL with 'diagnostic-string-constant' in parens, allowed in triggers only");
        WRAP($$, RPN_Stmt); }
    ;
