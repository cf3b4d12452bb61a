/* INSERT, UPDATE and DELETE. The target is an object name of up to three
   parts (no three-part warning) as RPN_Expr (qname) in a table reference.
   Categories: values_clause 36, empty_list 228, default_values flag
   0x200000; the assignment list is parallel (35). */

insert_statement
    : INSERT INTO dml_table insert_source
      { YYGUARD; WRAP($3, RPN_TableRef); WRAP($3, RPN_TableRefList); BUILD($2, RPN_InsertInto, $2, $3);
        BUILD($$, RPN_Insert, $1, $2, $4); WRAP($$, RPN_Stmt); }
    | INSERT INTO dml_table column_list insert_source
      { YYGUARD; WRAP($3, RPN_TableRef); WRAP($3, RPN_TableRefList); BUILD($2, RPN_InsertInto, $2, $3, $4);
        BUILD($$, RPN_Insert, $1, $2, $5); WRAP($$, RPN_Stmt); }
    ;

dml_table
    : name3 { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, 203); $$ = $1; }
    ;

insert_source
    : DEFAULT VALUES
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 0x200000u); EXPR_CAT($$, 228); WRAP($$, RPN_ValuesClause);
        WRAP($$, RPN_Expr); EXPR_CAT($$, 36); }
    | VALUES '(' expr_list ')'
      { YYGUARD; BUILD($$, RPN_ValuesClause, $1, $2, $3, $4); WRAP($$, RPN_Expr); EXPR_CAT($$, 36); }
    | query_expr
    ;

update_statement
    : UPDATE update_table SET assignments opt_update_from opt_where_clause
      { YYGUARD; BUILD($$, RPN_Update, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    | UPDATE ONLY update_table SET assignments opt_update_from opt_where_clause
      { YYGUARD; BUILD($$, RPN_Update, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
    ;

/* The table and its alias (a bare identifier) in a one-item table list. */
update_table
    : dml_table { YYGUARD; WRAP($1, RPN_TableRef); WRAP($1, RPN_TableRefList); $$ = $1; }
    | dml_table dml_alias { YYGUARD; BUILD($$, RPN_TableRef, $1, $2); WRAP($$, RPN_TableRefList); }
    ;

dml_alias
    : identifier { YYGUARD; WRAP($1, RPN_QName); WRAP($1, RPN_Alias); $$ = $1; }
    ;

assignments
    : assignment { YYGUARD; WRAP($1, RPN_AssignList); NODE_CAT($1, 35); $$ = $1; }
    | assignments ',' assignment { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

assignment
    : name3 Equal expr { YYGUARD; WRAP($1, RPN_Lhs); WRAP($3, RPN_Rhs); BUILD($$, RPN_Assign, $1, $2, $3); }
    ;

opt_update_from
    : { }
    | FROM table_refs { YYGUARD; BUILD($$, RPN_UsingTables, $1, $2); }
    ;

delete_statement
    : DELETE_ FROM delete_table opt_where_clause
      { YYGUARD; BUILD($$, RPN_Delete, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;

/* ONLY stands inside the table reference here. */
delete_table
    : delete_target { YYGUARD; WRAP($1, RPN_TableRef); WRAP($1, RPN_TableRefList); $$ = $1; }
    | delete_target dml_alias { YYGUARD; BUILD($$, RPN_TableRef, $1, $2); WRAP($$, RPN_TableRefList); }
    ;

delete_target
    : dml_table
    | ONLY dml_table { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
