/* COMMENT ON: one object with IS and its text, or a table with a list of
   column comments. */

statement
    : comment_on_statement
    ;

comment_on_statement
    : COMMENT ON comment_target { YYGUARD; ZOS_STMT($$, RPN_CommentOn, $1, $2, $3); }
    ;

comment_target
    : comment_designator IS StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | qualified_name '(' column_comments ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

column_comments
    : column_comment { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | column_comments ',' column_comment { YYGUARD; APPEND($1, $2, $3); }
    ;

column_comment
    : identifier IS StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

comment_designator
    : ALIAS qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | COLUMN qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TYPE routine_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "Optional DISTINCT"); }
    | DISTINCT TYPE routine_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DATA TYPE routine_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | FUNCTION routine_name opt_drop_parameter_types opt_function_comment_version
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | SPECIFIC FUNCTION routine_name opt_function_comment_version { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | INDEX qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PACKAGE qualified_name opt_comment_package_version { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | PLAN simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PROCEDURE routine_name opt_comment_routine_version
      { YYGUARD; SUPPORTED($3, "9.1.0", "VERSION"); BUILD($$, TMP_LIST, $1, $2, $3); }
    | ROLE simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "ROLE"); }
    | SEQUENCE routine_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TABLE qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TRIGGER qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TRUSTED CONTEXT simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.1.0", "TRUSTED CONTEXT"); }
    ;

opt_function_comment_version
    : opt_comment_routine_version { YYGUARD; SUPPORTED($1, "10.0.0", "VERSION"); }
    ;

opt_comment_routine_version
    : { }
    | ACTIVE VERSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | VERSION identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_comment_package_version
    : { }
    | drop_package_version { YYGUARD; WRAP($1, RPN_RoutineVersion); $$ = $1; }
    | VERSION drop_package_version { YYGUARD; BUILD($$, RPN_RoutineVersion, $1, $2); }
    ;
