/* Rules 61..125: control flow (BEGIN ... END, IF ... ELSE, WHILE, BREAK,
   CONTINUE, GOTO, labels, WAITFOR, RETURN), the cursor statements and
   DECLARE of variables and cursors. Every statement is handed up as its
   RPN_Stmt node; the body of IF, ELSE and WHILE is one statement in an
   RPN_StmtList of its own. */

flow_stmt
    : /*#61*/ block_stmt
    | /*#62*/ break_continue_stmt
    | /*#63*/ goto_stmt
    | /*#64*/ label_stmt
    | /*#65*/ waitfor_stmt
    | /*#66*/ return_stmt
    ;

conditional_stmt
    : /*#67*/ if_stmt
    | /*#68*/ while_stmt
    ;

block_stmt
    : /*#69*/ BEGIN stmt_block_body END { YYGUARD; BUILD($1, RPN_Block, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

/* An ELSE after the statement of an IF belongs to the nearest IF: the IF
   without ELSE yields to it. */
if_stmt
    : /*#70*/ IF search_condition opt_plan stmt %prec LOW_PRECEDENCE
      { YYGUARD; BUILD($4, RPN_StmtList, $4); BUILD($1, RPN_IfStmt, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | /*#71*/ IF search_condition opt_plan stmt ELSE opt_plan stmt
      { YYGUARD; BUILD($4, RPN_StmtList, $4); BUILD($7, RPN_StmtList, $7); BUILD($5, RPN_Else, $5, $6, $7);
        BUILD($1, RPN_IfStmt, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    ;

while_stmt
    : /*#72*/ WHILE search_condition opt_plan stmt
      { YYGUARD; BUILD($4, RPN_StmtList, $4); BUILD($1, RPN_WhileStmt, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

break_continue_stmt
    : /*#73*/ BREAK { YYGUARD; BUILD($1, RPN_BreakStmt, $1); BUILD($$, RPN_Stmt, $1); }
    | /*#74*/ CONTINUE { YYGUARD; BUILD($1, RPN_ContinueStmt, $1); BUILD($$, RPN_Stmt, $1); }
    ;

goto_stmt
    : /*#75*/ GOTO identifier
      { YYGUARD; WRAP($2, RPN_QName); BUILD($1, RPN_GotoStmt, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

label_stmt
    : /*#76*/ Label ':' { YYGUARD; BUILD($1, RPN_Label, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

waitfor_stmt
    : /*#77*/ WAITFOR waitfor_time_kind string_or_variable_expr
      { YYGUARD; BUILD($1, RPN_WaitforStmt, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | /*#78*/ WAITFOR waitfor_event { YYGUARD; BUILD($1, RPN_WaitforStmt, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

string_or_variable_expr
    : /*#79*/ string_constant { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, ::ZK7NS::tsql_act::STRING_LITERAL); }
    | /*#80*/ local_variable { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, ::ZK7NS::tsql_act::LOCAL_VAR); }
    ;

waitfor_event
    : /*#81*/ ERROREXIT
    | /*#82*/ PROCESSEXIT
    | /*#83*/ MIRROREXIT
    ;

waitfor_time_kind
    : /*#84*/ DELAY_
    | /*#85*/ TIME
    ;

return_stmt
    : /*#86*/ RETURN opt_plan { YYGUARD; BUILD($1, RPN_ReturnStmt, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | /*#87*/ RETURN value_expression opt_plan
      { YYGUARD; BUILD($1, RPN_ReturnStmt, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

/* ---- Cursor statements ---- */
cursor_stmt
    : /*#88*/ CLOSE cursor_ref_name { YYGUARD; BUILD($1, RPN_CloseStmt, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | /*#89*/ OPEN cursor_ref_name { YYGUARD; BUILD($1, RPN_OpenStmt, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | /*#90*/ DEALLOCATE cursor_ref_name
      { YYGUARD; BUILD($1, RPN_DeallocateCursorStmt, $1, $2); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "15.0.0", "Optional CURSOR keyword"); }
    | /*#91*/ DEALLOCATE CURSOR cursor_ref_name
      { YYGUARD; BUILD($1, RPN_DeallocateCursorStmt, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | /*#92*/ FETCH opt_fetch_orientation opt_from_keyword cursor_ref_name opt_fetch_into
      { YYGUARD; if (!IS_EMPTY($3)) SUPPORTED($3, "15.0.0", "FROM");
        BUILD($1, RPN_FetchStmt, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    ;

opt_fetch_into
    : /*#93*/
    | /*#94*/ INTO local_variable_list { YYGUARD; BUILD($$, RPN_IntoListClause, $1, $2); }
    ;

cursor_ref_name
    : /*#95*/ simple_name
    ;

opt_fetch_orientation
    : /*#96*/
    | /*#97*/ fetch_orientation { YYGUARD; SUPPORTED($$, "15.0.0", "Fetch options in FETCH statement"); }
    ;

fetch_orientation
    : /*#98*/ fetch_direction
    | /*#99*/ fetch_position_kind fetch_offset { YYGUARD; BUILD($$, RPN_FetchParam, $1, $2); }
    ;

fetch_direction
    : /*#100*/ NEXT
    | /*#101*/ PRIOR
    | /*#102*/ FIRST
    | /*#103*/ LAST
    ;

fetch_position_kind
    : /*#104*/ ABSOLUTE_
    | /*#105*/ RELATIVE_
    ;

fetch_offset
    : /*#106*/ signed_integer
    | /*#107*/ local_variable
    ;

/* ---- DECLARE ---- */
declare_stmt
    : /*#108*/ DECLARE variable_decl_list { YYGUARD; BUILD($1, RPN_DeclSet, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | /*#109*/ DECLARE cursor_decl { YYGUARD; BUILD($1, RPN_DeclSet, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

variable_decl_list
    : /*#110*/ variable_decl { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#111*/ variable_decl_list ',' variable_decl { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

variable_decl
    : /*#112*/ local_variable data_type { YYGUARD; BUILD($$, RPN_VariableDecl, $1, $2); }
    ;

cursor_decl
    : /*#113*/ cursor_name cursor_options CURSOR FOR cursor_query
      { YYGUARD; BUILD($$, RPN_CursorSpec, $1, $2, $3, $4, $5); }
    ;

/* The options node stands only when an option is written. */
cursor_options
    : /*#114*/ opt_cursor_sensitivity opt_cursor_scroll
      { YYGUARD;
        if (!IS_EMPTY($1) || !IS_EMPTY($2)) {
          if (!IS_EMPTY($1)) SUPPORTED($1, "15.0.0", "SEMI_SENSITIVE | INSENSITIVE");
          if (!IS_EMPTY($2)) SUPPORTED($2, "15.0.0", "SCROLL | NO SCROLL");
          BUILD($$, RPN_CursorOptions, $1, $2);
        } }
    ;

opt_cursor_scroll
    : /*#115*/
    | /*#116*/ SCROLL
    | /*#117*/ NO SCROLL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_cursor_sensitivity
    : /*#118*/
    | /*#119*/ SEMI_SENSITIVE
    | /*#120*/ INSENSITIVE
    ;

opt_cursor_for_clause
    : /*#121*/
    | /*#122*/ FOR READ ONLY { YYGUARD; BUILD($$, RPN_WithReadOnly, $1, $2, $3); }
    | /*#123*/ FOR UPDATE opt_update_of_columns { YYGUARD; BUILD($$, RPN_ForUpdate, $1, $2, $3); }
    ;

opt_update_of_columns
    : /*#124*/
    | /*#125*/ OF column_name_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
