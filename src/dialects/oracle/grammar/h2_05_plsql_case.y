/* The PL/SQL CASE statement, simple (a selector and WHEN values) or searched
   (WHEN conditions), with an optional ELSE branch, END CASE and a label. */

case_statement
    : CASE pcase_marker pcase_branches pcase_opt_else END CASE end_label ';'
      { YYGUARD; BUILD($1, RPN_CaseStmt, $1, $3, $4, $5, $6, $7); WRAP($1, RPN_Stmt);
        SUPPORTED($1, "9.0.1", "Case Statement"); BUILD($$, TMP_LIST, $1, $8); }
    ;

pcase_marker
    : /* empty */
    ;

pcase_branches
    : pcase_when_list
    | expr_or_condition pcase_when_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

pcase_when_list
    : pcase_when { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | pcase_when_list pcase_when { YYGUARD; APPEND($1, $2); }
    ;

pcase_when
    : WHEN condition THEN plsql_statement_list { YYGUARD; BUILD($$, RPN_CaseStmtWhen, $1, $2, $3, $4); }
    ;

pcase_opt_else
    : /* empty */
    | ELSE plsql_statement_list { YYGUARD; BUILD($$, RPN_CaseStmtElse, $1, $2); }
    ;
