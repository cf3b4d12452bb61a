/* DB2 PL/SQL statements that reach the database: EXECUTE IMMEDIATE with
   INTO, USING and RETURNING INTO, OPEN, FETCH and CLOSE of cursors, INSERT,
   UPDATE and DELETE with RETURNING INTO, MERGE, SELECT INTO, COMMIT,
   ROLLBACK, SAVEPOINT, LOCK TABLE, the procedure call, and the variable
   references that stand as assignment targets and OUT arguments. */

plsql_statement
    : plsql_execute_immediate_statement ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | plsql_cursor_statement ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | plsql_insert_statement ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | plsql_update_statement ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | plsql_delete_statement ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | merge_statement ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | select_into_statement ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | plsql_transaction_statement
    | plsql_call_statement ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- EXECUTE IMMEDIATE ---- */

plsql_execute_immediate_statement
    : EXECUTE IMMEDIATE expression opt_plsql_into opt_plsql_using opt_plsql_returning
      { YYGUARD; BUILD($$, RPN_ExecuteStmt, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    ;

opt_plsql_into
    : { }
    | into_clause
    ;

opt_plsql_using
    : { }
    | USING plsql_using_arguments { YYGUARD; WRAP($2, RPN_ParamList); BUILD($$, TMP_LIST, $1, $2); }
    ;

plsql_using_arguments
    : plsql_using_argument { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | plsql_using_arguments ',' plsql_using_argument { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

plsql_using_argument
    : expression { YYGUARD; WRAP($1, RPN_Param); $$ = $1; }
    | IN_ expression { YYGUARD; BUILD($$, RPN_Param, $1, $2); }
    | OUT_ plsql_variable_reference
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, UDB_QNAME); BUILD($$, RPN_Param, $1, $2); }
    | IN_ OUT_ plsql_variable_reference
      { YYGUARD; WRAP($3, RPN_Expr); EXPR_CAT($3, UDB_QNAME); BUILD($$, RPN_Param, $1, $2, $3); }
    ;

opt_plsql_returning
    : { }
    | plsql_returning_clause { YYGUARD; UNDOCUMENTED($1, "9.7.0", "RETURING clause"); }
    ;

/* RETURNING [names] INTO targets. */
plsql_returning_clause
    : RETURNING into_clause { YYGUARD; BUILD($$, RPN_ReturningIntoClause, $1, $2); }
    | RETURNING plsql_returned_names into_clause { YYGUARD; BUILD($$, RPN_ReturningIntoClause, $1, $2, $3); }
    ;

plsql_returned_names
    : plsql_dotted_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | plsql_returned_names ',' plsql_dotted_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* ---- OPEN, FETCH, CLOSE ---- */

plsql_cursor_statement
    : OPEN plsql_cursor_reference { YYGUARD; BUILD($$, RPN_OpenStmt, $1, $2); WRAP($$, RPN_Stmt); }
    | OPEN plsql_cursor_reference plsql_call_arguments
      { YYGUARD; BUILD($$, RPN_OpenStmt, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | OPEN plsql_cursor_reference FOR plsql_open_source
      { YYGUARD; BUILD($$, RPN_OpenStmt, $1, $2, $3, $4); WRAP($$, RPN_Stmt); UNDOCUMENTED($3, "9.7.0", "FOR"); }
    | FETCH plsql_cursor_reference into_clause { YYGUARD; BUILD($$, RPN_FetchStmt, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | CLOSE plsql_cursor_reference { YYGUARD; BUILD($$, RPN_CloseStmt, $1, $2); WRAP($$, RPN_Stmt); }
    ;

plsql_cursor_reference
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | host_variable
    ;

/* A query, or the text of one. */
plsql_open_source
    : cursor_query
    | expression
    ;

/* ( ) or ( arguments ) of a cursor or a call. */
plsql_call_arguments
    : '(' ')' { YYGUARD; BUILD($$, RPN_ParamListEmpty, $1, $2); }
    | '(' plsql_arguments ')' { YYGUARD; WRAP($2, RPN_ParamList); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

plsql_arguments
    : plsql_argument { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | plsql_arguments ',' plsql_argument { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

plsql_argument
    : expression { YYGUARD; WRAP($1, RPN_Param); $$ = $1; }
    | identifier Assoc expression { YYGUARD; BUILD($1, RPN_ParamName, $1, $2); BUILD($$, RPN_Param, $1, $3); }
    ;

/* ---- INSERT, UPDATE, DELETE with RETURNING ---- */

plsql_insert_statement
    : insert_statement
    | insert_statement plsql_returning_clause { YYGUARD; UDB_PLSQL_APPEND_TO_STATEMENT($1, $2); $$ = $1; }
    ;

plsql_update_statement
    : update_statement
    | update_statement plsql_returning_clause { YYGUARD; UDB_PLSQL_APPEND_TO_STATEMENT($1, $2); $$ = $1; }
    ;

plsql_delete_statement
    : delete_statement
    | delete_statement plsql_returning_clause { YYGUARD; UDB_PLSQL_APPEND_TO_STATEMENT($1, $2); $$ = $1; }
    ;

/* ---- Transactions ---- */

plsql_transaction_statement
    : COMMIT ';'
      { YYGUARD; WRAP($1, RPN_Commit); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $2); UNDOCUMENTED($$, "9.7.0", "COMMIT"); }
    | COMMIT WORK ';'
      { YYGUARD; BUILD($1, RPN_Commit, $1, $2); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $3);
        UNDOCUMENTED($$, "9.7.0", "COMMIT"); }
    | ROLLBACK opt_work ';' { YYGUARD; BUILD($1, RPN_Rollback, $1, $2); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $3); }
    | ROLLBACK opt_work TO SAVEPOINT savepoint_name ';'
      { YYGUARD; BUILD($3, RPN_TransactionSavepointName, $3, $4, $5); BUILD($1, RPN_Rollback, $1, $2, $3);
        WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $6); }
    | SAVEPOINT savepoint_name opt_unique retain_clauses ';'
      { YYGUARD; BUILD($1, RPN_Savepoint, $1, $2, $3, $4); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $5); }
    | LOCK TABLE qualified_name IN_ lock_mode MODE ';'
      { YYGUARD; WRAP($3, RPN_Expr); EXPR_CAT($3, UDB_QNAME); WRAP($3, RPN_TableRef); WRAP($3, RPN_TableRefList);
        BUILD($3, RPN_LockTableItem, $3, $4, $5, $6); BUILD($1, RPN_LockTable, $1, $2, $3); WRAP($1, RPN_Stmt);
        UNDOCUMENTED($1, "9.7.0", "LOCK TABLE statement (using SQL PL version)"); BUILD($$, TMP_LIST, $1, $7); }
    ;

/* ---- Procedure call ---- */

plsql_call_statement
    : plsql_call_name
      [ UDB_PLSQL_CONTINUE_NAME_CHECK($1); YYGUARD; WRAP($1, RPN_Call); WRAP($1, RPN_Stmt); $$ = $1; ]
    | plsql_call_name plsql_call_arguments
      [ UDB_PLSQL_CONTINUE_NAME_CHECK($1); YYGUARD; APPEND($1, $2); WRAP($1, RPN_Call); WRAP($1, RPN_Stmt); $$ = $1; ]
    ;

plsql_call_name
    : plsql_dotted_name
    | plsql_keyword_name { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

/* Keywords that may stand as variable and procedure names. */
plsql_keyword_name
    : CASE | INPUT | UNION | EXCEPT | INTERSECT | ORDER | WITH | FETCH | FROM | AS | EXISTS | XMLEXISTS | ANY | SOME
    | CONCAT | HAVING | WHERE | SELECT | VALUES
    | YEAR | YEARS | MONTH | MONTHS | DAY | DAYS | HOUR | HOURS | MINUTE | MINUTES | SECOND | SECONDS
    | MICROSECOND | MICROSECONDS
    ;

/* ---- Variable references ---- */

/* An assignment target or OUT argument: a name, a host variable, a
   collection element a(i) (with a field), an array element a[i] (with a
   field). A name written directly before ":=" is a label to the lexer
   until labels are off: it is taken as the name. */
plsql_variable_reference
    : plsql_dotted_name
    | host_variable
    | Label { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    | plsql_keyword_name { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    | plsql_dotted_name plsql_call_arguments
      { YYGUARD; APPEND($1, $2); UDB_PLSQL_INDEX_CHECK($1); UDB_PLSQL_CHECK($1); $$ = $1; }
    | plsql_dotted_name plsql_call_arguments '.' identifier
      { YYGUARD; APPEND($1, $2); UDB_PLSQL_INDEX_CHECK($1); UDB_PLSQL_CHECK($1); APPEND($1, $3, $4);
        UDB_PLSQL_CHECK($1); $$ = $1; }
    | plsql_array_name '[' expression ']' { YYGUARD; WRAP($3, RPN_Index); APPEND($1, $2, $3, $4); $$ = $1; }
    | plsql_array_name '[' expression ']' '.' identifier
      { YYGUARD; WRAP($3, RPN_Index); APPEND($1, $2, $3, $4, $5, $6); $$ = $1; }
    ;

plsql_array_name
    : plsql_dotted_name [ UDB_PLSQL_ARRAY_NAME_CHECK($1); ]
    ;
