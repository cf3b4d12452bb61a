/* Rules 2600..2653: the FOR XML directives (RAW/AUTO, EXPLICIT and PATH
   items and their common directives), the OPTION clause with its query hints
   and the join-hint methods. Hints and directives are transparent lists, so
   their tokens become children of the clause node that takes them. */

path_option_list
    : /*#2600*/ path_option_list ',' for_xml_path_directive
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

for_xml_path_directive
    : /*#2601*/ for_xml_common_directive
    | /*#2602*/ ELEMENTS opt_for_xml_null_mode
      { YYGUARD; SUPPORTED($2, "9.0.0", "XSINIL | ABSENT"); BUILD($$, TMP_LIST, $1, $2); }
    ;

for_xml_explicit_directive
    : /*#2603*/ for_xml_common_directive
    | /*#2604*/ XMLDATA
    ;

for_xml_raw_auto_directive
    : /*#2605*/ for_xml_common_directive
    | /*#2606*/ ELEMENTS opt_for_xml_null_mode
      { YYGUARD; SUPPORTED($2, "9.0.0", "XSINIL | ABSENT"); BUILD($$, TMP_LIST, $1, $2); }
    | /*#2607*/ XMLDATA
    | /*#2608*/ XMLSCHEMA opt_for_xml_name
      { YYGUARD; SUPPORTED($2, "9.0.0", "XMLSCHEMA ('TargetNameSpaceURI')"); BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_for_xml_null_mode
    : /*#2609*/
    | /*#2610*/ XSINIL
    | /*#2611*/ ABSENT
    ;

for_xml_common_directive
    : /*#2612*/ TYPE
    | /*#2613*/ ROOT opt_for_xml_name
      { YYGUARD; SUPPORTED($2, "9.0.0", "ROOT ('RootName')"); BUILD($$, TMP_LIST, $1, $2); }
    | /*#2614*/ BINARY BASE64
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_for_xml_name
    : /*#2615*/
    | /*#2616*/ '(' string_constant ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_query_option_clause
    : /*#2617*/
    | /*#2618*/ OPTION '(' query_hint_list ')'
      { YYGUARD; BUILD($$, RPN_QueryOptionHints, $1, $2, $3, $4); }
    ;

query_hint_list
    : /*#2619*/ query_hint
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2620*/ query_hint_list ',' query_hint
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

query_hint
    : /*#2621*/ group_hint_method GROUP
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2622*/ union_hint_method UNION
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2623*/ join_hint_method JOIN
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2624*/ FAST IntegerLiteral
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2625*/ FORCE ORDER
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2626*/ MAXDOP IntegerLiteral
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2627*/ OPTIMIZE FOR '(' optimize_for_list ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "9.0.0", "OPTIMIZE FOR (@variable_name = literal_constant [, n])"); }
    | /*#2628*/ OPTIMIZE FOR UNKNOWN
      { YYGUARD; MESSAGE($3, SEV_WARNING, "IS NOT SUPPORTED BY THE TEST SERVER!");
        BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.0.0", "OPTIMIZE FOR UNKNOWN"); }
    | /*#2629*/ PARAMETERIZATION parameterization_mode
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.0", "PARAMETERIZATION {SIMPLE|FORCED}"); }
    | /*#2630*/ RECOMPILE
      { YYGUARD; SUPPORTED($$, "9.0.0", "RECOMPILE"); }
    | /*#2631*/ ROBUST PLAN
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2632*/ KEEP PLAN
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2633*/ KEEPFIXED PLAN
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2634*/ EXPAND VIEWS
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2635*/ MAXRECURSION IntegerLiteral
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.0", "MAXRECURSION number"); }
    | /*#2636*/ USE PLAN string_constant
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.0.0", "USE PLAN N'xml_plan'"); }
    | /*#2637*/ BYPASS OPTIMIZER_QUEUE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); MESSAGE($$, SEV_WARNING, TSQL_INTERNAL_SYNTAX_TEXT);
        UNDOCUMENTED($$, "", "BYPASS OPTIMIZER_QUEUE"); }
    | /*#2638*/ TABLE HINT '(' full_object_name opt_more_table_hints ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "10.0.0", "TABLE HINT"); }
    ;

optimize_for_list
    : /*#2639*/ optimize_for_item
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2640*/ optimize_for_list ',' optimize_for_item
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

optimize_for_item
    : /*#2641*/ AtIdentifier Equal constant_literal
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#2642*/ AtIdentifier UNKNOWN
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

parameterization_mode
    : /*#2643*/ SIMPLE
    | /*#2644*/ FORCED
    ;

group_hint_method
    : /*#2645*/ HASH
    | /*#2646*/ ORDER
    ;

union_hint_method
    : /*#2647*/ CONCAT
    | /*#2648*/ HASH
    | /*#2649*/ MERGE
    ;

join_hint_method
    : /*#2650*/ LOOP
    | /*#2651*/ MERGE
    | /*#2652*/ HASH
    | /*#2653*/ REMOTE
    ;
