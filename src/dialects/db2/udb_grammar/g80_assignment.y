/* The SQL PL assignment statement SET target = value, ... and the list of
   assignments it shares with the SET clauses of UPDATE and MERGE
   (`assignment_clause`): targets (names with attribute references, array
   elements, ISOLATION taken as a name, DB2 PL/SQL element references),
   parenthesised multiple assignments with their deferred count check, and
   the values (expression, boolean condition, DEFAULT, TRUE, FALSE); a
   procedure's SET also assigns a cursor value constructor. */

sql_procedure_statement
    : assignment_statement
    ;

assignment_statement
    : SET assignment_clause
      { YYGUARD; if (CHILD_COUNT($2) > 1)
          SUPPORTED($2, "9.5.0", "Multiply assignments in a single SET statement in a procedure");
        BUILD($$, RPN_AssignStmt, $1, $2); WRAP($$, RPN_Stmt); }
    | SET cursor_assignment
      { YYGUARD; WRAP($2, RPN_AssignList); NODE_CAT($2, UDB_PARALLEL); BUILD($$, RPN_AssignStmt, $1, $2);
        WRAP($$, RPN_Stmt); }
    ;

/* A cursor variable given a cursor value constructor, the one assignment of
   its SET: the query runs to the end of the statement. */
cursor_assignment
    : assignment_target Equal cursor_constructor
      { YYGUARD; WRAP($1, RPN_Lhs); WRAP($3, RPN_Rhs); BUILD($$, RPN_Assign, $1, $2, $3); }
    ;

assignment_clause
    : assignment { YYGUARD; WRAP($1, RPN_AssignList); NODE_CAT($1, UDB_PARALLEL); $$ = $1; }
    | assignment_clause ',' assignment { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

assignment
    : assignment_target Equal assignment_value
      { YYGUARD; WRAP($1, RPN_Lhs); WRAP($3, RPN_Rhs); BUILD($$, RPN_Assign, $1, $2, $3); }
    | '(' assignment_target ')' Equal assignment_value
      { YYGUARD; BUILD($1, RPN_Lhs, $1, $2, $3); WRAP($5, RPN_Rhs); BUILD($$, RPN_Assign, $1, $4, $5); }
    | '(' assignment_target_list ')' Equal parenthesized_values
      { YYGUARD; BUILD($1, RPN_Lhs, $1, $2, $3); WRAP($5, RPN_Rhs); UDB_SET_COUNT_CHECK($5);
        BUILD($$, RPN_Assign, $1, $4, $5); }
    | array_element_target Equal parenthesized_values
      { YYGUARD; WRAP($1, RPN_Lhs); WRAP($3, RPN_Rhs); BUILD($$, RPN_Assign, $1, $2, $3); }
    | '(' array_element_target ')' Equal parenthesized_values
      { YYGUARD; BUILD($1, RPN_Lhs, $1, $2, $3); WRAP($5, RPN_Rhs); BUILD($$, RPN_Assign, $1, $4, $5); }
    ;

/* Two or more targets of a parenthesised multiple assignment. */
assignment_target_list
    : assignment_target ',' assignment_target { YYGUARD; BUILD($$, TMP_LIST2, $1, $2, $3); }
    | assignment_target_list ',' assignment_target { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

assignment_target
    : qualified_name
    | qualified_name attribute_references { YYGUARD; APPEND($1, $2); $$ = $1; }
    | ISOLATION { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    | array_element_target
    | qualified_name '(' expression_list ')' { YYGUARD; APPEND($1, $2, $3, $4); UDB_PLSQL_CHECK($1); $$ = $1; }
    | qualified_name '(' expression_list ')' '.' identifier
      { YYGUARD; APPEND($1, $2, $3, $4, $5, $6); UDB_PLSQL_CHECK($1); $$ = $1; }
    ;

array_element_target
    : array_element
    | array_element '.' identifier { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* ..attribute, one or more times. */
attribute_references
    : DotDot identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | attribute_references DotDot identifier { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* The right side of a parenthesised multiple assignment: two or more
   values, or a fullselect with its optional isolation clause. */
parenthesized_values
    : '(' assignment_value_list ')'
      { YYGUARD; EXPR_CAT($2, UDB_LIST); BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, UDB_WITHIN_PARENS); }
    | '(' fullselect opt_statement_isolation ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, UDB_WITHIN_PARENS); }
    ;

assignment_value_list
    : assignment_value ',' assignment_value { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | assignment_value_list ',' assignment_value { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* An ordinary expression spelled DEFAULT, TRUE or FALSE is the keyword
   value, not a name: that reading is dropped (or, alone, reported). */
assignment_value
    : expression [ UDB_RESERVED_VALUE_CHECK($1); ]
    | search_condition { YYGUARD; SUPPORTED($1, "9.7.0", "Boolean expression in an assignment statement"); }
    | DEFAULT { YYGUARD; WRAP($1, RPN_Default); WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_DEFAULT_VALUE); $$ = $1; }
    | TRUE_
    | FALSE_
    ;
