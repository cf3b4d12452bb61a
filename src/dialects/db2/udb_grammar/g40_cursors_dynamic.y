/* DECLARE CURSOR (statement and compound declaration), the dynamic
   statements EXECUTE IMMEDIATE, EXECUTE and PREPARE, and EXPLAIN. */

statement
    : declare_cursor_statement
    | execute_immediate_statement
    | execute_statement
    | prepare_statement
    | explain_statement
    ;

sql_procedure_statement
    : execute_immediate_statement
    | execute_statement
    | prepare_statement
    ;

/* DECLARE of a statement (a cursor, a temporary table, a PL/SQL block):
   in a declaration chunk the extended word mode is on from the next word,
   elsewhere off. The marker after FOR ends it, so the cursor's query is
   read with ordinary words. */
declare_keyword
    : DECLARE { YYGUARD; UDB_DECLARE_WORDS(); }
    ;

declare_cursor_statement
    : declare_keyword cursor_name CURSOR opt_cursor_options FOR cursor_for_marker cursor_source
      { YYGUARD; BUILD($2, RPN_CursorSpec, $2, $3, $4, $5, $7); BUILD($1, RPN_DeclSet, $1, $2);
        BUILD($$, RPN_Stmt, $1); }
    ;

cursor_for_marker
    : { YYGUARD; UDB_EXTENDED_WORDS(false); }
    ;

/* The declaration inside a compound statement. */
cursor_declaration
    : DECLARE cursor_name CURSOR opt_cursor_options FOR cursor_source
      { YYGUARD; BUILD($2, RPN_CursorSpec, $2, $3, $4, $5, $6); BUILD($$, TMP_LIST, $1, $2); }
    ;

cursor_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    ;

cursor_source
    : cursor_query
    | cursor_name
    | statement_name_keyword { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

statement_name_keyword
    : SELECT
    | VALUES
    | WITH
    ;

opt_cursor_options
    : { }
    | cursor_hold
    | cursor_return
    | cursor_hold WITH RETURN TO return_target
      { YYGUARD; BUILD($2, RPN_CursorWithReturn, $2, $3, $4, $5); BUILD($$, TMP_LIST, $1, $2); }
    ;

cursor_hold
    : WITH HOLD { YYGUARD; BUILD($$, RPN_CursorWithHold, $1, $2); }
    | WITHOUT HOLD { YYGUARD; BUILD($$, RPN_CursorWithHold, $1, $2); }
    ;

cursor_return
    : WITHOUT RETURN { YYGUARD; BUILD($$, RPN_CursorWithReturn, $1, $2); }
    | WITH RETURN { YYGUARD; BUILD($$, RPN_CursorWithReturn, $1, $2); }
    | WITH RETURN TO return_target { YYGUARD; BUILD($3, TMP_LIST, $3, $4); BUILD($$, RPN_CursorWithReturn, $1, $2, $3); }
    ;

return_target
    : CALLER
    | CLIENT
    ;

/* ---- EXECUTE IMMEDIATE, EXECUTE, PREPARE ---- */

execute_immediate_statement
    : EXECUTE IMMEDIATE dynamic_source
      { YYGUARD; BUILD($1, RPN_ExecuteStmt, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

dynamic_source
    : expression
      { YYGUARD; if (!UDB_IS_VARIABLE($1)) SUPPORTED($1, "9.7.0", "An expression as an EXECUTE IMMEDIATE source"); }
    | INTO { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    | USING { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

execute_statement
    : EXECUTE execute_statement_name opt_execute_into opt_execute_using
      { YYGUARD; BUILD($1, RPN_ExecuteStmt, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

execute_statement_name
    : cursor_name
    | IMMEDIATE { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

opt_execute_into
    : { }
    | INTO into_target_list { YYGUARD; BUILD($$, RPN_IntoListClause, $1, $2); SUPPORTED($$, "8.1.0", "INTO clause"); }
    | INTO DESCRIPTOR cursor_name
      { YYGUARD; BUILD($$, RPN_IntoListClause, $1, $2, $3); SUPPORTED($$, "8.1.0", "INTO clause"); }
    | INTO DESCRIPTOR
      { YYGUARD; KEYWORD_NAME($2); WRAP($2, RPN_QName); WRAP($2, TMP_LIST2); BUILD($$, RPN_IntoListClause, $1, $2);
        SUPPORTED($$, "8.1.0", "INTO clause"); }
    | INTO DESCRIPTOR ',' into_target_list
      { YYGUARD; KEYWORD_NAME($2); WRAP($2, RPN_QName); ADD_BEFORE($4, $3); ADD_BEFORE($4, $2);
        BUILD($$, RPN_IntoListClause, $1, $4); SUPPORTED($$, "8.1.0", "INTO clause"); }
    ;

opt_execute_using
    : { }
    | USING using_values { YYGUARD; BUILD($$, RPN_ExecuteUsingClause, $1, $2); }
    | USING DESCRIPTOR cursor_name { YYGUARD; BUILD($$, RPN_ExecuteUsingClause, $1, $2, $3); }
    ;

/* Values given to a dynamic statement: one that is an expression rather
   than a variable carries a note. */
using_values
    : expression
      { YYGUARD; if (!UDB_IS_VARIABLE($1)) SUPPORTED($1, "9.7.0", "Expression in place of a variable");
        WRAP($1, TMP_LIST2); $$ = $1; }
    | using_values ',' expression
      { YYGUARD; if (!UDB_IS_VARIABLE($3)) SUPPORTED($3, "9.7.0", "Expression in place of a variable");
        APPEND($1, $2, $3); $$ = $1; }
    ;

prepare_statement
    : PREPARE cursor_name opt_prepare_output opt_prepare_input FROM expression
      { YYGUARD; if (!UDB_IS_VARIABLE($6)) SUPPORTED($6, "9.7.0", "Expression in place of a variable");
        BUILD($1, RPN_PrepareStmt, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    ;

opt_prepare_output
    : { }
    | OUTPUT INTO cursor_name { YYGUARD; SUPPORTED($1, "8.1.0", "OUTPUT"); BUILD($$, TMP_LIST, $1, $2, $3); }
    | INTO cursor_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_prepare_input
    : { }
    | INPUT INTO cursor_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "8.1.0", "INPUT INTO"); }
    ;

/* ---- EXPLAIN ---- */

explain_statement
    : EXPLAIN explain_mode opt_explain_snapshot opt_explain_reopt opt_explain_queryno opt_explain_querytag FOR
      explainable_statement
      { YYGUARD; BUILD($1, RPN_Explain, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1); }
    ;

explain_mode
    : ALL
    | PLAN
    | PLAN SELECTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_explain_snapshot
    : { }
    | FOR SNAPSHOT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | WITH SNAPSHOT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_explain_reopt
    : { }
    | WITH REOPT ONCE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "8.2.0", "WITH REOPT ONCE"); }
    ;

opt_explain_queryno
    : { }
    | SET QUERYNO Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_explain_querytag
    : { }
    | SET QUERYTAG Equal StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

explainable_statement
    : select_statement { YYGUARD; WRAP($1, RPN_ExplainFor); $$ = $1; }
    | insert_statement { YYGUARD; WRAP($1, RPN_ExplainFor); $$ = $1; }
    | update_statement { YYGUARD; WRAP($1, RPN_ExplainFor); $$ = $1; }
    | delete_statement { YYGUARD; WRAP($1, RPN_ExplainFor); $$ = $1; }
    | values_into_statement { YYGUARD; WRAP($1, RPN_ExplainFor); $$ = $1; }
    | XQUERY StringLiteral
      { YYGUARD; BUILD($$, RPN_Xquery, $1, $2); SUPPORTED($$, "9.1.0", "XQUERY 'explainable-xquery-statement'"); }
    ;
