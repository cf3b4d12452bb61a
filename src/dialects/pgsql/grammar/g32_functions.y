/* Function calls: plain and aggregate calls, EXTRACT, window calls with
   OVER, the argument forms, and the special forms of TRIM, POSITION,
   OVERLAY, SUBSTRING and the XML functions, each tied to its name by a
   check before the opening parenthesis. */

function_call_expression
    : function_call { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::FUNCTION_CALL); $$ = $1; }
    ;

function_call
    : procedure_call
    | aggregate_call
    | extract_call
    | window_function_call
    | special_call
    ;

/* A query as the argument, as in ARRAY(SELECT ...), fills the parentheses
   alone: after a comma it could not tell its own select items from further
   arguments. A query in parentheses of its own reads both as this and as an
   expression argument; both readings hold tickets, so one is kept. */
procedure_call
    : qualified_name '(' argument_list ')' { YYGUARD; APPEND($1, $2, $3, $4); $$ = $1; }
    | qualified_name '(' select_statement_query ')'
      { YYGUARD; WRAP($3, RPN_Param); WRAP($3, RPN_ParamList); APPEND($1, $2, $3, $4); $$ = $1; }
    | qualified_name '(' ')' { YYGUARD; BUILD($2, RPN_ParamListEmpty, $2, $3); APPEND($1, $2); $$ = $1; }
    ;
aggregate_call
    : qualified_name '(' all_or_distinct argument_list ')'
      { YYGUARD; WRAP($3, RPN_Todo); APPEND($1, $2, $3, $4, $5); $$ = $1; }
    | qualified_name '(' '*' ')'
      { YYGUARD; STAR_ARGUMENT($3); APPEND($1, $2, $3, $4); $$ = $1; }
    ;
all_or_distinct : ALL | DISTINCT ;
extract_call
    : identifier '(' value_expression FROM value_expression ')'
      [ NAME_CHECK($1, "EXTRACT", "EXTRACT"); YYGUARD; BUILD($3, RPN_ParamMode, $3, $4); BUILD($3, RPN_Param, $3, $5); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $6); ]
    ;
window_function_call
    : identifier '(' ')' over_clause
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4); SUPPORTED($$, "8.4", "Window Function"); }
    | identifier '(' argument_list ')' over_clause
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); SUPPORTED($$, "8.4", "Window Function"); }
    | identifier '(' '*' ')' over_clause
      { YYGUARD; STAR_ARGUMENT($3); BUILD($$, RPN_QName, $1, $2, $3, $4, $5); SUPPORTED($$, "8.4", "Window Function"); }
    ;
over_clause
    : OVER '(' window_specification ')' { YYGUARD; BUILD($$, RPN_AnalyticFunctionClause, $1, $2, $3, $4); }
    | OVER simple_name { YYGUARD; BUILD($$, RPN_AnalyticFunctionClause, $1, $2); }
    ;

argument_list
    : arguments
      { YYGUARD; if (HAS_VALUE_CI($-1, "XMLROOT")) PG_REJECT($-1, "XMLROOT not expected here");
        WRAP($1, RPN_ParamList); $$ = $1; }
    ;
arguments
    : argument { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | arguments ',' argument { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
argument
    : expression { YYGUARD; WRAP($1, RPN_Param); $$ = $1; }
    | simple_name Assign expression
      { YYGUARD; SUPPORTED($1, "9.0", "Using named notation"); BUILD($1, RPN_ParamName, $1, $2); BUILD($$, RPN_Param, $1, $3); }
    | additive_expression AS additive_expression
      [ if (HAS_VALUE_CI($-1, "CAST")) PG_REJECT($-1, "CAST is not expected here");
        if (!HAS_VALUE_CI($-3, "XMLATTRIBUTES") && !HAS_VALUE_CI($-3, "XMLFOREST") &&
            !HAS_VALUE_CI($-1, "XMLATTRIBUTES") && !HAS_VALUE_CI($-1, "XMLFOREST"))
          PG_REJECT($-3, EXPECTING_TEXT("XMLATTRIBUTES or XMLFOREST"));
        YYGUARD; BUILD($2, RPN_Alias, $2, $3); BUILD($$, RPN_Param, $1, $2); ]
    | expression AS data_type
      [ if (!HAS_VALUE_CI($-1, "CAST")) PG_REJECT($-1, EXPECTING_TEXT("CAST"));
        YYGUARD; BUILD($$, RPN_Param, $1, $2, $3); ]
    | identifier '.' '*'
      { YYGUARD; STAR_NAME($$, $1, $2, $3); WRAP($$, RPN_Param); }
    | expression USING identifier
      [ if (!HAS_VALUE_CI($-1, "CONVERT")) PG_REJECT($-1, EXPECTING_TEXT("CONVERT"));
        YYGUARD; WRAP($3, RPN_QName); BUILD($2, RPN_CharacterSet, $2, $3); BUILD($$, RPN_Param, $1, $2); ]
    | VARIADIC column_name subscripts
      { YYGUARD; WRAP($1, RPN_Todo); WRAP($3, RPN_Todo); APPEND($2, $3); WRAP($2, RPN_Expr);
        PG_CAT($2, ::ZK7NS::pg_act::ARRAY_); BUILD($$, RPN_Param, $1, $2); }
    | VARIADIC column_name
      { YYGUARD; WRAP($1, RPN_Todo); WRAP($2, RPN_Expr); PG_CAT($2, ::ZK7NS::pg_act::QNAME); BUILD($$, RPN_Param, $1, $2); }
    ;

/* ---- special forms ---- */
special_call
    : identifier '(' value_expression order_by_clause ')'
      [ NAME_CHECK($1, "XMLAGG", "XMLAGG"); YYGUARD; WRAP($3, RPN_Param); WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $4, $5); ]
    | identifier '(' value_expression ',' VERSION StringLiteral opt_standalone ')'
      [ NAME_CHECK($1, "XMLROOT", "XMLROOT"); YYGUARD; WRAP($3, RPN_Param); BUILD($4, RPN_Todo, $4, $5, $6, $7); BUILD($3, RPN_ParamList, $3, $4);
        BUILD($$, RPN_QName, $1, $2, $3, $8); ]
    | identifier '(' NAME identifier xml_element_args ')'
      [ NAME_CHECK($1, "XMLELEMENT XMLPI", "XMLELEMENT or XMLPI"); YYGUARD; WRAP($3, RPN_ParamMode); WRAP($4, RPN_QName); WRAP($4, RPN_Expr); PG_CAT($4, ::ZK7NS::pg_act::QNAME);
        BUILD($3, RPN_Param, $3, $4); BUILD($3, RPN_ParamList, $3, $5); BUILD($$, RPN_QName, $1, $2, $3, $6); ]
    | identifier '(' document_or_content expression ')'
      [ NAME_CHECK($1, "XMLPARSE", "XMLPARSE"); YYGUARD; WRAP($3, RPN_ParamMode); BUILD($3, RPN_Param, $3, $4); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $5); ]
    | identifier '(' document_or_content expression AS simple_type ')'
      [ NAME_CHECK($1, "XMLSERIALIZE", "XMLSERIALIZE"); YYGUARD; WRAP($3, RPN_ParamMode); BUILD($3, RPN_Param, $3, $4, $5, $6); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $7); ]
    | identifier '(' trim_part value_expression ')'
      [ NAME_CHECK($1, "TRIM", "TRIM"); YYGUARD; BUILD($3, RPN_Param, $3, $4); WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $5); ]
    | identifier '(' value_expression IN_ value_expression ')'
      [ NAME_CHECK($1, "POSITION", "POSITION"); YYGUARD; BUILD($3, RPN_ParamMode, $3, $4); BUILD($3, RPN_Param, $3, $5); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $6); ]
    | identifier '(' value_expression PLACING value_expression FROM value_expression opt_for_part ')'
      [ NAME_CHECK($1, "OVERLAY", "OVERLAY"); YYGUARD; BUILD($4, RPN_ParamMode, $4, $5); BUILD($6, RPN_ParamMode, $6, $7);
        BUILD($3, RPN_Param, $3, $4, $6, $8); WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $9); ]
    | identifier '(' value_expression FROM value_expression opt_for_part ')'
      [ NAME_CHECK($1, "SUBSTRING", "SUBSTRING"); YYGUARD; BUILD($4, RPN_ParamMode, $4, $5); BUILD($3, RPN_Param, $3, $4, $6); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $7); ]
    | identifier '(' value_expression FOR value_expression ')'
      [ NAME_CHECK($1, "SUBSTRING", "SUBSTRING"); YYGUARD; BUILD($4, RPN_ParamMode, $4, $5); BUILD($3, RPN_Param, $3, $4); WRAP($3, RPN_ParamList);
        BUILD($$, RPN_QName, $1, $2, $3, $6); ]
    ;

opt_standalone
    : { }
    | ',' STANDALONE YES { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ',' STANDALONE NO { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ',' STANDALONE NO VALUE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
xml_element_args
    : { }
    | xml_element_args ',' value_expression { YYGUARD; WRAP($3, RPN_Param); if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2, $3); else APPEND($1, $2, $3); }
    ;
document_or_content : DOCUMENT | CONTENT ;
trim_part
    : FROM { YYGUARD; WRAP($1, RPN_ParamMode); $$ = $1; }
    | trim_side FROM { YYGUARD; BUILD($$, RPN_ParamMode, $1, $2); }
    | trim_side value_expression FROM { YYGUARD; BUILD($$, RPN_ParamMode, $1, $2, $3); }
    | value_expression FROM { YYGUARD; BUILD($$, RPN_ParamMode, $1, $2); }
    ;
trim_side : LEADING | TRAILING | BOTH ;
opt_for_part
    : { }
    | FOR value_expression { YYGUARD; BUILD($$, RPN_ParamMode, $1, $2); }
    ;
