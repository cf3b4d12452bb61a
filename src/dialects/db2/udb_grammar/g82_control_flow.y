/* SQL PL procedure statements: the ";"-terminated statement list of
   bodies with its label prefixes, and the control statements IF, CASE,
   LOOP, WHILE, REPEAT, FOR, ITERATE, LEAVE, GOTO and RETURN, each an
   RPN_Stmt over its node. Nested bodies are left-recursive lists, so
   depth costs the parser stack only, never recursion in the actions. */

sql_procedure_statement
    : if_statement
    | case_statement
    | loop_statement
    | while_statement
    | repeat_statement
    | for_statement
    | iterate_statement
    | leave_statement
    | goto_statement
    | return_statement
    ;

/* ---- Statement lists ---- */

/* One or more statements, each with its ";" (a list node, spliced). */
procedure_statement_list
    : labeled_procedure_statement ';' { YYGUARD; BUILD($$, TMP_LIST2, $1, $2); }
    | procedure_statement_list labeled_procedure_statement ';' { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

labeled_procedure_statement
    : sql_procedure_statement
    | statement_label sql_procedure_statement { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

statement_label
    : Label ':' { YYGUARD; BUILD($$, RPN_Label, $1, $2); }
    | identifier ':' { YYGUARD; RENAME($1, RPT_Label); BUILD($$, RPN_Label, $1, $2); }
    ;

/* A body of a control statement: empty, or RPN_StmtList over its
   statements. */
procedure_body
    : { }
    | procedure_statement_list { YYGUARD; WRAP($1, RPN_StmtList); $$ = $1; }
    ;

opt_end_label
    : { }
    | identifier { YYGUARD; WRAP($1, RPN_EndLabel); $$ = $1; }
    ;

/* ---- IF ---- */

if_statement
    : IF sqlpl_condition THEN procedure_body opt_elseif_list opt_if_else END IF
      { YYGUARD; BUILD($$, RPN_IfStmt, $1, $2, $3, $4, $5, $6, $7, $8); WRAP($$, RPN_Stmt); }
    ;

opt_elseif_list
    : { }
    | elseif_list
    ;

elseif_list
    : elseif_part { YYGUARD; WRAP($1, TMP_LIST); $$ = $1; }
    | elseif_list elseif_part { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

elseif_part
    : ELSEIF sqlpl_condition THEN procedure_body { YYGUARD; BUILD($$, RPN_Elsif, $1, $2, $3, $4); }
    ;

opt_if_else
    : { }
    | ELSE procedure_body { YYGUARD; BUILD($$, RPN_Else, $1, $2); }
    ;

/* ---- CASE ---- */

case_statement
    : CASE case_statement_searched_whens opt_case_statement_else END CASE
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3); BUILD($$, RPN_CaseStmt, $1, $2, $4, $5); WRAP($$, RPN_Stmt); }
    | CASE expression case_statement_simple_whens opt_case_statement_else END CASE
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4); BUILD($$, RPN_CaseStmt, $1, $2, $5, $6); WRAP($$, RPN_Stmt); }
    ;

case_statement_searched_whens
    : WHEN sqlpl_condition THEN procedure_body
      { YYGUARD; BUILD($1, RPN_CaseStmtWhen, $1, $2, $3, $4); BUILD($$, TMP_LIST2, $1); }
    | case_statement_searched_whens WHEN sqlpl_condition THEN procedure_body
      { YYGUARD; BUILD($2, RPN_CaseStmtWhen, $2, $3, $4, $5); APPEND($1, $2); $$ = $1; }
    ;

case_statement_simple_whens
    : WHEN expression THEN procedure_body
      { YYGUARD; BUILD($1, RPN_CaseStmtWhen, $1, $2, $3, $4); BUILD($$, TMP_LIST, $1); }
    | case_statement_simple_whens WHEN expression THEN procedure_body
      { YYGUARD; BUILD($2, RPN_CaseStmtWhen, $2, $3, $4, $5); APPEND($1, $2); $$ = $1; }
    ;

opt_case_statement_else
    : { }
    | ELSE procedure_body { YYGUARD; BUILD($$, RPN_CaseStmtElse, $1, $2); }
    ;

/* ---- Loops ---- */

loop_statement
    : LOOP procedure_body END LOOP opt_end_label
      { YYGUARD; BUILD($$, RPN_LoopStmt, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

while_statement
    : WHILE sqlpl_condition DO procedure_body END WHILE opt_end_label
      { YYGUARD; BUILD($$, RPN_WhileStmt, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
    ;

repeat_statement
    : REPEAT procedure_body UNTIL sqlpl_condition END REPEAT opt_end_label
      { YYGUARD; BUILD($$, RPN_RepeatUntilStmt, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
    ;

/* FOR loop-name AS [cursor-name CURSOR [WITH HOLD] FOR] select DO ... */
for_statement
    : FOR identifier AS for_loop_cursor DO procedure_body END FOR opt_end_label
      { YYGUARD; WRAP($2, RPN_QName); WRAP($2, RPN_LoopIndexDecl);
        BUILD($$, RPN_CursorForStmt, $1, $2, $3, $4, $5, $6, $7, $8, $9); WRAP($$, RPN_Stmt); }
    ;

for_loop_cursor
    : cursor_query { YYGUARD; WRAP($1, RPN_ForLoopCursor); $$ = $1; }
    | for_cursor_clause cursor_query { YYGUARD; BUILD($$, RPN_ForLoopCursor, $1, $2); }
    ;

for_cursor_clause
    : identifier CURSOR FOR { YYGUARD; WRAP($1, RPN_QName); BUILD($$, RPN_CursorForClause, $1, $2, $3); }
    | identifier CURSOR WITH HOLD FOR
      { YYGUARD; WRAP($1, RPN_QName); BUILD($$, RPN_CursorForClause, $1, $2, $3, $4, $5);
        SUPPORTED_RANGE($$, "8.1.2", $3, $4, "WITH HOLD"); }
    ;

/* ---- Jumps and RETURN ---- */

iterate_statement
    : ITERATE identifier { YYGUARD; BUILD($$, RPN_IterateStmt, $1, $2); WRAP($$, RPN_Stmt); }
    ;

leave_statement
    : LEAVE identifier { YYGUARD; BUILD($$, RPN_LeaveStmt, $1, $2); WRAP($$, RPN_Stmt); }
    ;

goto_statement
    : GOTO identifier { YYGUARD; BUILD($$, RPN_GotoStmt, $1, $2); WRAP($$, RPN_Stmt); }
    ;

return_statement
    : RETURN { YYGUARD; WRAP($1, RPN_ReturnStmt); WRAP($1, RPN_Stmt); $$ = $1; }
    | RETURN expression { YYGUARD; BUILD($$, RPN_ReturnStmt, $1, $2); WRAP($$, RPN_Stmt); }
    | RETURN search_condition
      { YYGUARD; SUPPORTED($2, "9.7.1", "BOOLEAN expression to be returned"); BUILD($$, RPN_ReturnStmt, $1, $2);
        WRAP($$, RPN_Stmt); }
    | RETURN cursor_query { YYGUARD; BUILD($$, RPN_ReturnStmt, $1, $2); WRAP($$, RPN_Stmt); }
    ;
