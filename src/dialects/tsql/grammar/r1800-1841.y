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
    | /*#1805*/ CHANGE_TRACKING_CONTEXT AS '(' query_body_2 ')'
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($1, RPN_CommonTableItem, $1, $2, $3, $4, $5);
        BUILD($$, RPN_CommonTableList, $1); RT_CTE_KEYWORD_NOTE($$, $1); }
    | /*#1806*/ CHANGE_TRACKING_CONTEXT paren_column_list AS '(' query_body_2 ')'
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($1, RPN_CommonTableItem, $1, $2, $3, $4, $5, $6);
        BUILD($$, RPN_CommonTableList, $1); RT_CTE_KEYWORD_NOTE($$, $1); }
    | /*#1807*/ cte_list ',' cte
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* identifier [( column list )] AS ( query ) */
cte
    : /*#1808*/ identifier AS '(' query_body_2 ')'
      { YYGUARD; WRAP($1, RPN_QName); BUILD($$, RPN_CommonTableItem, $1, $2, $3, $4, $5); }
    | /*#1809*/ identifier paren_column_list AS '(' query_body_2 ')'
      { YYGUARD; WRAP($1, RPN_QName); BUILD($$, RPN_CommonTableItem, $1, $2, $3, $4, $5, $6); }
    ;

/* TOP of INSERT, UPDATE, DELETE and MERGE. */
opt_top_expression_clause
    : /*#1810*/ { }
    | /*#1811*/ top_clause
      { YYGUARD; SUPPORTED($$, "9.0.0", "TOP ( expression ) [ PERCENT ] [ WITH TIES ]"); }
    ;

top_clause
    : /*#1812*/ TOP_ '(' expression ')' opt_percent opt_with_ties
      { YYGUARD; BUILD($2, RPN_Expr, $2, $3, $4); EXPR_CAT($2, 35); WRAP($2, RPN_LimitRowsCount); BUILD($$, RPN_LimitRows, $1, $2, $5, $6); }
    | /*#1813*/ TOP_ parenthesised_top_query opt_percent opt_with_ties
      { YYGUARD; WRAP($2, RPN_LimitRowsCount); BUILD($$, RPN_LimitRows, $1, $2, $3, $4); }
    ;

parenthesised_top_query
    : /*#1814*/ '(' query_body_2 ')' top_query_ticket
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, 35); }
    ;

top_query_ticket
    : /*#1815*/ [ CONFLICT_TICKET(); ]
    ;

/* OUTPUT of INSERT, UPDATE, DELETE and MERGE. */
opt_into_clause
    : /*#1816*/ { }
    | /*#1817*/ output_clause
    ;

output_clause
    : /*#1818*/ OUTPUT output_items
      { YYGUARD; BUILD($$, RPN_ReturningIntoClause, $1, $2); SUPPORTED($$, "9.0.0", "OUTPUT clause"); }
    | /*#1819*/ OUTPUT output_items output_into
      { YYGUARD; BUILD($$, RPN_ReturningIntoClause, $1, $2, $3); SUPPORTED($$, "9.0.0", "OUTPUT clause"); }
    | /*#1820*/ OUTPUT output_items output_into OUTPUT output_items
      { YYGUARD; BUILD($1, RPN_ReturningIntoClause, $1, $2, $3); SUPPORTED($1, "9.0.0", "OUTPUT clause");
        BUILD($4, RPN_ReturningIntoClause, $4, $5); SUPPORTED($4, "9.0.0", "OUTPUT clause"); BUILD($$, TMP_LIST, $1, $4); }
    ;

/* INTO target [( column list )]: the item counts are compared after the parse. */
output_into
    : /*#1821*/ INTO output_target
      { YYGUARD; BUILD($$, RPN_IntoListClause, $1, $2); CHECK_EVENT($$, 110); }
    | /*#1822*/ INTO output_target paren_column_list
      { YYGUARD; BUILD($$, RPN_IntoListClause, $1, $2, $3); CHECK_EVENT($$, 110); }
    ;

output_target
    : /*#1823*/ local_variable
    | /*#1824*/ string_constant
      { YYGUARD; WRAP($$, RPN_QName); }
    | /*#1825*/ identifier
      { YYGUARD; WRAP($$, RPN_QName); }
    | /*#1826*/ identifier '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;

output_items
    : /*#1827*/ output_item
      { YYGUARD; WRAP($$, RPN_SelectItem); WRAP($$, RPN_SelectList); }
    | /*#1828*/ output_items ',' output_item
      { YYGUARD; WRAP($3, RPN_SelectItem); APPEND($1, $2, $3); $$ = $1; }
    ;

output_item
    : /*#1829*/ identifier '.' '*'
      { YYGUARD; RENAME($3, RPT_Identifier_); BUILD($$, RPN_QName, $1, $2, $3); RT_EXPR($$, 203); }
    | /*#1830*/ expression
    | /*#1831*/ expression opt_as output_alias
      { YYGUARD; BUILD($2, RPN_Alias, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    | /*#1832*/ DollarSign_ACTION
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($$, RPN_QName); RT_EXPR($$, 203); SUPPORTED($$, "10.0.0", "$ACTION"); }
    | /*#1833*/ DollarSign_ACTION opt_as output_alias
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); RT_EXPR($1, 203); BUILD($2, RPN_Alias, $2, $3);
        BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "10.0.0", "$ACTION"); }
    ;

output_alias
    : /*#1834*/ identifier
    | /*#1835*/ string_constant
    ;

/* WITH XMLNAMESPACES, a statement of its own. */
common_statement
    : /*#1836*/ xmlnamespaces_statement
    ;

xmlnamespaces_statement
    : /*#1837*/ WITH_sc XMLNAMESPACES '(' xml_namespace_list ')'
      { YYGUARD; BUILD($$, RPN_DeclareXmlnamespaces, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); $$.IsNotSqlAzure();
        SUPPORTED($$, "9.0.0", "WITH XMLNAMESPACES"); }
    ;

xml_namespace_list
    : /*#1838*/ xml_namespace
      { YYGUARD; WRAP($$, RPN_Todo); }
    | /*#1839*/ xml_namespace_list ',' xml_namespace
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

xml_namespace
    : /*#1840*/ string_constant AS identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1841*/ DEFAULT string_constant
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
