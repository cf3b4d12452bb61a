/* FLUSH EVENT MONITOR, FLUSH PACKAGE CACHE DYNAMIC, FREE LOCATOR and
   CREATE [OR REPLACE] VARIABLE with the default of a global variable. */

statement
    : FLUSH EVENT MONITOR identifier
      { YYGUARD; BUILD($1, RPN_FlushEventMonitorStmt, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | FLUSH EVENT MONITOR identifier BUFFER
      { YYGUARD; BUILD($1, RPN_FlushEventMonitorStmt, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | FLUSH PACKAGE CACHE DYNAMIC
      { YYGUARD; BUILD($1, RPN_FlashPackageStmt, $1, $2, $3, $4); SUPPORTED($1, "8.1.0", "FLUSH PACKAGE CACHE");
        BUILD($$, RPN_Stmt, $1); }
    | FREE LOCATOR locator_variables
      { YYGUARD; BUILD($1, RPN_FreeLocatorStmt, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | CREATE opt_or_replace VARIABLE name2 variable_data_type opt_variable_default
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5, $6); BUILD($1, RPN_CreateVariable, $1, $2, $3); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "CREATE VARIABLE"); }
    ;

locator_variables
    : locator_variable { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | locator_variables ',' locator_variable { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

locator_variable
    : name1
    | host_variable
    ;

opt_or_replace
    : { }
    | OR REPLACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_variable_default
    : { }
    | DEFAULT variable_default_value { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    | default_before_paren variable_default_value { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    | CONSTANT variable_default_value { YYGUARD; SUPPORTED($1, "9.7.0", "CONSTANT"); BUILD($$, RPN_Default, $1, $2); }
    ;

/* NULL, TRUE, FALSE, a name, a constant or special register, an
   expression in parentheses or a cursor value constructor. */
variable_default_value
    : NULL_
    | TRUE_
    | FALSE_
    | name2 { YYGUARD; UDB_EXPR($1, UDB_QNAME); $$ = $1; }
    | unsigned_constant
    | signed_constant
    | special_register
    | '(' expression ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | '(' CURSOR opt_cursor_hold_option FOR cursor_source ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "9.7.0", "Cursor value constructor"); }
    ;

opt_cursor_hold_option
    : { }
    | cursor_hold
    ;
