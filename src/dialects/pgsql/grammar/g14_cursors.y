/* Cursor statements and prepared statements. */

close_statement
    : CLOSE simple_name { YYGUARD; BUILD($1, RPN_CloseStmt, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | CLOSE ALL { YYGUARD; BUILD($1, RPN_CloseStmt, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;
fetch_statement
    : fetch_or_move fetch_position simple_name
      { YYGUARD; BUILD($1, RPN_FetchStmt, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;
fetch_or_move : FETCH | MOVE ;
fetch_position
    : fetch_direction from_or_in { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
from_or_in : { } | FROM | IN_ ;
fetch_direction
    : { }
    | signed_integer_plain
    | ALL
    | NEXT
    | PRIOR
    | FIRST
    | LAST
    | ABSOLUTE_ signed_integer_plain { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | RELATIVE_ signed_integer_plain { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FORWARD
    | FORWARD signed_integer_plain { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FORWARD ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | BACKWARD
    | BACKWARD signed_integer_plain { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | BACKWARD ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

declare_cursor_statement
    : DECLARE simple_name opt_cursor_options CURSOR opt_hold FOR select_statement_query
      { YYGUARD; BUILD($2, RPN_CursorSpec, $2, $3, $4, $5, $6, $7); BUILD($1, RPN_DeclSet, $1, $2);
        BUILD($$, RPN_Stmt, $1); }
    ;
opt_cursor_options
    : { }
    | cursor_options { YYGUARD; USEQ_DOMAIN($1, 289024); $$ = $1; }
    ;
cursor_options
    : cursor_option { YYGUARD; WRAP($1, RPN_CursorOptions); $$ = $1; }
    | cursor_options cursor_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
cursor_option
    : INSENSITIVE { YYGUARD; USEQ($$, 1001, 289024); }
    | SCROLL { YYGUARD; WRAP($1, RPN_CursorScroll); $$ = $1; USEQ($$, 1002, 289024); }
    | NO SCROLL { YYGUARD; BUILD($$, RPN_CursorScroll, $1, $2); USEQ($$, 1002, 289024); }
    | BINARY { YYGUARD; USEQ($$, 1003, 289024); }
    ;
opt_hold
    : { }
    | WITH HOLD { YYGUARD; BUILD($$, RPN_CursorWithHold, $1, $2); }
    | WITHOUT HOLD { YYGUARD; BUILD($$, RPN_CursorWithHold, $1, $2); }
    ;

deallocate_statement
    : DEALLOCATE opt_prepare simple_name
      { YYGUARD; BUILD($1, RPN_DeallocatePrepareStmt, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | DEALLOCATE opt_prepare ALL
      { YYGUARD; BUILD($1, RPN_DeallocatePrepareStmt, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;
opt_prepare : { } | PREPARE ;
prepare_statement
    : PREPARE simple_name opt_prepare_types AS preparable_statement
      { YYGUARD; BUILD($1, RPN_PrepareStmt, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    ;
opt_prepare_types
    : { }
    | '(' param_decl_list ')' { YYGUARD; WRAP($2, RPN_ParamDeclList); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
param_decl_list
    : data_type { YYGUARD; WRAP($1, RPN_ParamDeclItem); BUILD($$, TMP_LIST2, $1); }
    | param_decl_list ',' data_type { YYGUARD; WRAP($3, RPN_ParamDeclItem); APPEND($1, $2, $3); $$ = $1; }
    ;
preparable_statement
    : select_statement_query
    | update_statement
    | delete_statement
    | insert_statement
    ;
execute_statement
    : execute_call { YYGUARD; WRAP($1, RPN_Stmt); $$ = $1; }
    ;
execute_call
    : EXECUTE simple_name { YYGUARD; BUILD($$, RPN_ExecuteStmt, $1, $2); }
    | EXECUTE simple_name '(' execute_args ')'
      { YYGUARD; WRAP($4, RPN_ParamList); BUILD($3, TMP_LIST, $3, $4, $5); BUILD($$, RPN_ExecuteStmt, $1, $2, $3); }
    ;
execute_args
    : expression { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | execute_args ',' expression { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
