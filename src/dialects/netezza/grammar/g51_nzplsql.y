/* The procedure language (NZPLSQL) between BEGIN_PROC and END_PROC: one
   block with its declarations, statements and WHEN OTHERS handler. Every
   list is left-recursive and every action builds one level, so deep nesting
   costs parser stack only. */

procedure_body
    : plsql_block ';' { YYGUARD; BUILD($$, RPN_Stmt, $1, $2); WRAP($$, RPN_StmtList); }
    ;

/* RPN_Block (declarations, BEGIN, statements, handler, END). */
plsql_block
    : BEGIN plsql_opt_statements plsql_opt_handler END
      { YYGUARD; BUILD($$, RPN_Block, $1, $2, $3, $4); }
    | plsql_declare_section BEGIN plsql_opt_statements plsql_opt_handler END
      { YYGUARD; BUILD($$, RPN_Block, $1, $2, $3, $4, $5); }
    ;

plsql_declare_section
    : DECLARE { YYGUARD; WRAP($1, RPN_DeclSet); WRAP($1, RPN_Stmt); WRAP($1, RPN_StmtList); $$ = $1; }
    | DECLARE plsql_declarations
      { YYGUARD; BUILD($$, RPN_DeclSet, $1, $2); WRAP($$, RPN_Stmt); WRAP($$, RPN_StmtList); }
    ;

plsql_declarations
    : plsql_declaration_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | plsql_declarations plsql_declaration_item { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

/* A further DECLARE stays a leaf among the declarations. */
plsql_declaration_item
    : plsql_declaration ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DECLARE
    ;

plsql_declaration
    : name1 data_type_variable plsql_opt_not_null plsql_opt_default
      { YYGUARD; BUILD($$, RPN_VariableDecl, $1, $2, $3, $4);
        if (!IS_EMPTY($3) && IS_EMPTY($4))
          MESSAGE($3, SEV_ERROR, "variable declared NOT NULL cannot default to NULL"); }
    | name1 CONSTANT data_type_variable plsql_opt_not_null plsql_opt_default
      { YYGUARD; BUILD($$, RPN_ConstantDecl, $1, $2, $3, $4, $5);
        if (!IS_EMPTY($4) && IS_EMPTY($5))
          MESSAGE($4, SEV_ERROR, "variable declared NOT NULL cannot default to NULL"); }
    | name1 ALIAS FOR DollarSignIdentifier
      { YYGUARD; RENAME($4, RPT_Identifier_); WRAP($4, RPN_QName); BUILD($2, RPN_Alias, $2, $3, $4);
        BUILD($$, RPN_AliasDecl, $1, $2); }
    | name1 VARRAY '(' IntegerLiteral ')' OF data_type_element
      { YYGUARD; WRAP($4, RPN_Size); BUILD($2, RPN_DataType, $2, $3, $4, $5, $6, $7); DATATYPE_CAT($2, 41);
        BUILD($$, RPN_VariableDecl, $1, $2); }
    ;

plsql_opt_not_null
    : { }
    | NOT_ NULL_ { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); CONSTRAINT_CAT($$, 35 | NOT_BIT); }
    ;

plsql_opt_default
    : { }
    | Assign expr { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    | DEFAULT expr { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    ;

plsql_opt_handler
    : { }
    | EXCEPTION WHEN OTHERS THEN plsql_opt_statements
      { YYGUARD; BUILD($2, RPN_Exception, $2, $3, $4, $5); BUILD($$, RPN_ExceptionBlock, $1, $2); WRAP($$, RPN_Stmt); }
    ;

/* Statements, each followed by its ";" leaf; an empty list adds nothing. */
plsql_opt_statements
    : { }
    | plsql_statements { YYGUARD; WRAP($1, RPN_StmtList); $$ = $1; }
    ;

plsql_statements
    : plsql_statement ';' { YYGUARD; BUILD($$, TMP_LIST2, $1, $2); }
    | plsql_statements plsql_statement ';' { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

plsql_statement
    : plsql_block_statement
    | plsql_label plsql_block_statement { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | plsql_loop_statement
    | plsql_label plsql_loop_statement { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | plsql_assignment
    | plsql_execute_immediate
    | plsql_if_statement
    | plsql_exit_statement
    | plsql_iterate_statement
    | plsql_raise_statement
    | plsql_return_statement
    | comment_on_statement
    | body_call_statement
    | explain_statement
    | grant_statement
    | revoke_statement
    | reset_statement
    | plsql_set_statement
    | plsql_show_statement
    | lock_statement
    | select_statement
    | insert_statement
    | update_statement
    | delete_statement
    ;

plsql_block_statement
    : plsql_block { YYGUARD; WRAP($1, RPN_Stmt); WRAP($1, RPN_StmtList); $$ = $1; }
    ;

plsql_label
    : LessThanLessThan identifier GreaterThanGreaterThan
      { YYGUARD; RENAME($2, RPT_Label); BUILD($$, RPN_Label, $1, $2, $3); }
    ;

/* target (= | :=) value; the value is an expression or a query value. */
plsql_assignment
    : plsql_assign_target plsql_assign_operator plsql_value
      { YYGUARD; WRAP($1, RPN_Lhs); WRAP($3, RPN_Rhs); BUILD($$, RPN_Assign, $1, $2, $3); WRAP($$, RPN_AssignList);
        NODE_CAT($$, 35); WRAP($$, RPN_AssignStmt); WRAP($$, RPN_Stmt); }
    ;

plsql_assign_target
    : name3
    | indexed_target
    ;

plsql_assign_operator
    : Equal
    | Assign
    ;

plsql_value
    : expr
    | plsql_query_value
    ;

/* A query without the word SELECT; its select list must hold one item
   (checked after the parse). */
plsql_query_value
    : select_list from_clause opt_where_clause opt_group_by opt_having query_trailer
      { YYGUARD; CHECK_EVENT($1, 43); WRAP($1, RPN_SelectListClause); BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6);
        EXPR_CAT($$, 232); }
    ;

plsql_execute_immediate
    : EXECUTE IMMEDIATE arith_expr { YYGUARD; BUILD($$, RPN_ExecuteStmt, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

plsql_if_statement
    : IF condition THEN plsql_opt_statements plsql_opt_elsifs plsql_opt_else END IF
      { YYGUARD; BUILD($$, RPN_IfStmt, $1, $2, $3, $4, $5, $6, $7, $8); WRAP($$, RPN_Stmt); }
    ;

plsql_opt_elsifs
    : { }
    | plsql_elsifs
    ;

plsql_elsifs
    : plsql_elsif { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | plsql_elsifs plsql_elsif { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

plsql_elsif
    : ELSIF condition THEN plsql_opt_statements { YYGUARD; BUILD($$, RPN_Elsif, $1, $2, $3, $4); }
    | ELSEIF condition THEN plsql_opt_statements { YYGUARD; BUILD($$, RPN_Elsif, $1, $2, $3, $4); }
    ;

plsql_opt_else
    : { }
    | ELSE plsql_opt_statements { YYGUARD; BUILD($$, RPN_Else, $1, $2); }
    ;

plsql_loop_statement
    : LOOP plsql_opt_statements END LOOP
      { YYGUARD; BUILD($$, RPN_LoopStmt, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | WHILE condition LOOP plsql_opt_statements END LOOP
      { YYGUARD; BUILD($$, RPN_WhileStmt, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    | FOR plsql_loop_index IN_ plsql_range plsql_opt_reverse LOOP plsql_opt_statements END LOOP
      { YYGUARD; BUILD($$, RPN_ForStmt, $1, $2, $3, $4, $5, $6, $7, $8, $9); WRAP($$, RPN_Stmt); }
    | FOR plsql_loop_index IN_ plsql_reverse plsql_range plsql_opt_reverse LOOP plsql_opt_statements END LOOP
      { YYGUARD; BUILD($$, RPN_ForStmt, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); WRAP($$, RPN_Stmt); }
    | FOR plsql_loop_index IN_ plsql_cursor LOOP plsql_opt_statements END LOOP
      { YYGUARD; BUILD($$, RPN_CursorForStmt, $1, $2, $3, $4, $5, $6, $7, $8); WRAP($$, RPN_Stmt); }
    ;

plsql_loop_index
    : name1 { YYGUARD; WRAP($1, RPN_LoopIndexDecl); $$ = $1; }
    ;

plsql_range
    : arith_expr DotDot arith_expr
      { YYGUARD; WRAP($1, RPN_RangeLow); WRAP($3, RPN_RangeHigh); BUILD($$, RPN_ForLoopRange, $1, $2, $3);
        WRAP($$, RPN_Boundary); }
    ;

plsql_opt_reverse
    : { }
    | plsql_reverse
    ;

plsql_reverse
    : REVERSE { YYGUARD; WRAP($1, RPN_Reverse); $$ = $1; }
    ;

plsql_cursor
    : query_expr { YYGUARD; WRAP($1, RPN_ForLoopCursor); $$ = $1; }
    | EXECUTE arith_expr { YYGUARD; BUILD($$, RPN_ForLoopCursor, $1, $2); EXPR_CAT($$, 203); }
    ;

plsql_exit_statement
    : EXIT { YYGUARD; WRAP($1, RPN_ExitStmt); WRAP($1, RPN_Stmt); $$ = $1; }
    | EXIT identifier { YYGUARD; BUILD($$, RPN_ExitStmt, $1, $2); WRAP($$, RPN_Stmt); }
    | EXIT plsql_exit_when { YYGUARD; BUILD($$, RPN_ExitStmt, $1, $2); WRAP($$, RPN_Stmt); }
    | EXIT identifier plsql_exit_when { YYGUARD; BUILD($$, RPN_ExitStmt, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

plsql_exit_when
    : WHEN condition { YYGUARD; BUILD($$, RPN_ExitWhen, $1, $2); }
    ;

plsql_iterate_statement
    : ITERATE identifier
      { YYGUARD; BUILD($$, RPN_IterateStmt, $1, $2); WRAP($$, RPN_Stmt); UNDOCUMENTED($$, "5.0.8", "ITERATE"); }
    ;

plsql_raise_statement
    : RAISE plsql_raise_level string_value { YYGUARD; BUILD($$, RPN_RaiseStmt, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | RAISE plsql_raise_level string_value ',' expr_list
      { YYGUARD; BUILD($$, RPN_RaiseStmt, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

plsql_raise_level
    : DEBUG
    | NOTICE
    | EXCEPTION
    ;

plsql_return_statement
    : RETURN { YYGUARD; WRAP($1, RPN_ReturnStmt); WRAP($1, RPN_Stmt); $$ = $1; }
    | RETURN plsql_value { YYGUARD; BUILD($$, RPN_ReturnStmt, $1, $2); WRAP($$, RPN_Stmt); }
    ;

/* The SET and SHOW forms a body accepts. */
plsql_set_statement
    : SET session_variable set_to set_value { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | SET TIME ZONE time_zone_value { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | SET SYSTEM DEFAULT system_default_pair { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;

plsql_show_statement
    : SHOW identifier { YYGUARD; BUILD($$, RPN_Show, $1, $2); WRAP($$, RPN_Stmt); }
    | SHOW SYSTEM DEFAULT show_default { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;
