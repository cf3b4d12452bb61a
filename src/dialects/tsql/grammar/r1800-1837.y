/* Clauses the data-manipulation statements share: common table
   expressions, WITH CHANGE_TRACKING_CONTEXT, the TOP and OUTPUT clauses of
   INSERT, UPDATE, DELETE and MERGE, and WITH XMLNAMESPACES. */

common_table_clause
    : /*#1800*/ WITH cte_list
      { YYGUARD; RT_CTE_CLAUSE($$, $1, $2); }
    ;

common_table_clause_after_semicolon
    : /*#1801*/ WITH_sc cte_list
      { YYGUARD; RT_CTE_CLAUSE($$, $1, $2); }
    ;

with_change_tracking_context
    : /*#1802*/ WITH CHANGE_TRACKING_CONTEXT '(' expression ')'
      { YYGUARD; RT_CHANGE_TRACKING_CONTEXT($$, $1, $2, $3, $4, $5); }
    ;

with_change_tracking_context_after_semicolon
    : /*#1803*/ WITH_sc CHANGE_TRACKING_CONTEXT '(' expression ')'
      { YYGUARD; RT_CHANGE_TRACKING_CONTEXT($$, $1, $2, $3, $4, $5); }
    ;

cte_list
    : /*#1804*/ cte
      { YYGUARD; WRAP($$, RPN_CommonTableList); }
    | /*#1805*/ CHANGE_TRACKING_CONTEXT opt_paren_column_list AS '(' query_body_2 ')'
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($1, RPN_CommonTableItem, $1, $2, $3, $4, $5, $6);
        WRAP($$, RPN_CommonTableList); RT_CTE_KEYWORD_NOTE($$, $1); }
    | /*#1806*/ cte_list ',' cte
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

cte
    : /*#1807*/ identifier opt_paren_column_list AS '(' query_body_2 ')'
      { YYGUARD; WRAP($1, RPN_QName); BUILD($$, RPN_CommonTableItem, $1, $2, $3, $4, $5, $6); }
    ;

/* TOP of INSERT, UPDATE, DELETE and MERGE. */
opt_top_expression_clause
    : /*#1808*/ { }
    | /*#1809*/ top_clause
      { YYGUARD; SUPPORTED($$, "9.0.0", "TOP ( expression ) [ PERCENT ] [ WITH TIES ]"); }
    ;

top_clause
    : /*#1810*/ TOP_ '(' expression ')' opt_percent opt_with_ties
      { YYGUARD; BUILD($2, RPN_Expr, $2, $3, $4); EXPR_CAT($2, 35); WRAP($2, RPN_LimitRowsCount); BUILD($$, RPN_LimitRows, $1, $2, $5, $6); }
    | /*#1811*/ TOP_ parenthesised_top_query opt_percent opt_with_ties
      { YYGUARD; WRAP($2, RPN_LimitRowsCount); BUILD($$, RPN_LimitRows, $1, $2, $3, $4); }
    ;

parenthesised_top_query
    : /*#1812*/ '(' query_body_2 ')' top_query_ticket
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 35); }
    ;

top_query_ticket
    : /*#1813*/ [ CONFLICT_TICKET(); ]
    ;

/* OUTPUT of INSERT, UPDATE, DELETE and MERGE. */
opt_into_clause
    : /*#1814*/ { }
    | /*#1815*/ output_clause
    ;

output_clause
    : /*#1816*/ OUTPUT output_items
      { YYGUARD; BUILD($$, RPN_ReturningIntoClause, $1, $2); SUPPORTED($$, "9.0.0", "OUTPUT clause"); }
    | /*#1817*/ OUTPUT output_items INTO output_target opt_paren_column_list
      { YYGUARD; BUILD($3, RPN_IntoListClause, $3, $4, $5); CHECK_EVENT($3, 110); BUILD($$, RPN_ReturningIntoClause, $1, $2, $3);
        SUPPORTED($$, "9.0.0", "OUTPUT clause"); }
    | /*#1818*/ OUTPUT output_items INTO output_target opt_paren_column_list OUTPUT output_items
      { YYGUARD; BUILD($3, RPN_IntoListClause, $3, $4, $5); CHECK_EVENT($3, 110); BUILD($1, RPN_ReturningIntoClause, $1, $2, $3);
        SUPPORTED($1, "9.0.0", "OUTPUT clause"); BUILD($6, RPN_ReturningIntoClause, $6, $7); SUPPORTED($6, "9.0.0", "OUTPUT clause");
        BUILD($$, TMP_LIST, $1, $6); }
    ;

output_target
    : /*#1819*/ local_variable
    | /*#1820*/ string_constant
      { YYGUARD; WRAP($$, RPN_QName); }
    | /*#1821*/ identifier
      { YYGUARD; WRAP($$, RPN_QName); }
    | /*#1822*/ identifier '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;

output_items
    : /*#1823*/ output_item
      { YYGUARD; WRAP($$, RPN_SelectItem); WRAP($$, RPN_SelectList); }
    | /*#1824*/ output_items ',' output_item
      { YYGUARD; WRAP($3, RPN_SelectItem); APPEND($1, $2, $3); $$ = $1; }
    ;

output_item
    : /*#1825*/ identifier '.' '*'
      { YYGUARD; RENAME($3, RPT_Identifier_); BUILD($$, RPN_QName, $1, $2, $3); RT_EXPR($$, 203); }
    | /*#1826*/ expression
    | /*#1827*/ expression opt_as output_alias
      { YYGUARD; BUILD($2, RPN_Alias, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    | /*#1828*/ DollarSign_ACTION
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($$, RPN_QName); RT_EXPR($$, 203); SUPPORTED($$, "10.0.0", "$ACTION"); }
    | /*#1829*/ DollarSign_ACTION opt_as output_alias
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); RT_EXPR($1, 203); BUILD($2, RPN_Alias, $2, $3);
        BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "10.0.0", "$ACTION"); }
    ;

output_alias
    : /*#1830*/ identifier
    | /*#1831*/ string_constant
    ;

/* WITH XMLNAMESPACES, a statement of its own. */
common_statement
    : /*#1832*/ xmlnamespaces_statement
    ;

xmlnamespaces_statement
    : /*#1833*/ WITH_sc XMLNAMESPACES '(' xml_namespace_list ')'
      { YYGUARD; BUILD($$, RPN_DeclareXmlnamespaces, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); $$.IsNotSqlAzure();
        SUPPORTED($$, "9.0.0", "WITH XMLNAMESPACES"); }
    ;

xml_namespace_list
    : /*#1834*/ xml_namespace
      { YYGUARD; WRAP($$, RPN_Todo); }
    | /*#1835*/ xml_namespace_list ',' xml_namespace
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

xml_namespace
    : /*#1836*/ string_constant AS identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1837*/ DEFAULT string_constant
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
