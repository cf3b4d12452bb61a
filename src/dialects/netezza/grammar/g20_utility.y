/* GENERATE [EXPRESS] STATISTICS. */

generate_statistics_statement
    : GENERATE STATISTICS { YYGUARD; BUILD($$, RPN_Todo, $1, $2); WRAP($$, RPN_Stmt); }
    | GENERATE STATISTICS statistics_target { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | GENERATE EXPRESS STATISTICS statistics_target { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;

statistics_target
    : ON table_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ON table_name column_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
