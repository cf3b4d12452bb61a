/* INSERT, UPDATE and DELETE with RETURNING, and TRUNCATE. */

insert_statement
    : insert_head opt_returning { YYGUARD; BUILD($1, RPN_Insert, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;
delete_statement
    : delete_head opt_returning { YYGUARD; BUILD($1, RPN_Delete, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;
update_statement
    : update_head opt_returning { YYGUARD; BUILD($1, RPN_Update, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;
truncate_statement
    : TRUNCATE opt_table opt_only truncate_list opt_identity opt_cascade_restrict
      { YYGUARD; BUILD($1, RPN_TruncateTable, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    ;
truncate_list
    : qualified_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | truncate_list ',' qualified_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
opt_only : { } | ONLY ;
opt_identity
    : { }
    | RESTART IDENTITY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.4", "RESTART IDENTITY "); }
    | CONTINUE IDENTITY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.4", "CONTINUE IDENTITY "); }
    ;
opt_cascade_restrict : { } | CASCADE | RESTRICT ;

target_table
    : qualified_name { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::QNAME); $$ = $1; }
    ;

insert_head
    : INSERT INTO target_table opt_column_list insert_values
      { YYGUARD; WRAP($3, RPN_TableRef); WRAP($3, RPN_TableRefList); BUILD($2, RPN_InsertInto, $2, $3, $4);
        BUILD($$, TMP_LIST, $1, $2, $5); }
    ;
insert_values
    : DEFAULT VALUES
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2); PG_CAT($$, ::ZK7NS::pg_act::EMPTY_LIST | ::ZK7NS::pg_act::DEFAULT_VALUES_BIT);
        WRAP($$, RPN_ValuesClause); WRAP($$, RPN_Expr); PG_CAT($$, ::ZK7NS::pg_act::VALUES_CLAUSE); }
    | select_statement_query
      { YYGUARD; if (VALUES_QUERY($1)) { MAKE_GROUP($1); DROP_CAT($1); } $$ = $1; }
    ;

delete_head
    : DELETE_ FROM opt_only target_table opt_dml_alias opt_using_part opt_where_part
      { YYGUARD; BUILD($3, RPN_TableRef, $3, $4, $5); WRAP($3, RPN_TableRefList);
        BUILD($$, TMP_LIST, $1, $2, $3, $6, $7); }
    ;
update_head
    : UPDATE opt_only target_table opt_dml_alias SET assignments opt_from_part opt_where_part
      { YYGUARD; BUILD($3, RPN_TableRef, $3, $4); WRAP($3, RPN_TableRefList);
        BUILD($$, TMP_LIST, $1, $2, $3, $5, $6, $7, $8); }
    ;
opt_dml_alias
    : { }
    | AS identifier { YYGUARD; WRAP($2, RPN_QName); BUILD($$, RPN_Alias, $1, $2); }
    | identifier { YYGUARD; WRAP($1, RPN_QName); WRAP($1, RPN_Alias); $$ = $1; }
    ;
opt_using_part
    : { }
    | USING table_ref_list { YYGUARD; BUILD($$, RPN_UsingTables, $1, $2); }
    ;
opt_from_part
    : { }
    | FROM table_ref_list { YYGUARD; BUILD($$, RPN_UsingTables, $1, $2); }
    ;
opt_where_part
    : { }
    | where_clause
    | WHERE CURRENT OF simple_name { YYGUARD; BUILD($2, RPN_CurrentOf, $2, $3, $4); BUILD($$, RPN_Where, $1, $2); }
    ;
opt_returning
    : { }
    | RETURNING select_list
      { YYGUARD; SUPPORTED($1, "8.2", "RETURNING clause"); BUILD($$, RPN_ReturningIntoClause, $1, $2); }
    ;

assignments
    : assignment { YYGUARD; WRAP($1, RPN_AssignList); NODE_CAT($1, ::ZK7NS::pg_act::AL_PARALLEL); $$ = $1; }
    | assignments ',' assignment { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    | '(' assign_columns ')' Equal '(' assign_values ')'
      { YYGUARD; BUILD($1, RPN_Lhs, $1, $2, $3); BUILD($5, RPN_Expr, $5, $6, $7);
        PG_CAT($5, ::ZK7NS::pg_act::WITHIN_PARENS); WRAP($5, RPN_Rhs); BUILD($$, RPN_Assign, $1, $4, $5);
        WRAP($$, RPN_AssignList); NODE_CAT($$, ::ZK7NS::pg_act::AL_PARALLEL); }
    ;
assignment
    : assign_column Equal assign_value
      { YYGUARD; WRAP($1, RPN_Lhs); WRAP($3, RPN_Rhs); BUILD($$, RPN_Assign, $1, $2, $3); }
    ;
assign_column
    : qualified_name
    | qualified_name subscripts { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
assign_columns
    : assign_column ',' assign_column { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | assign_columns ',' assign_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
assign_values
    : assign_value ',' assign_value { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); PG_CAT($$, ::ZK7NS::pg_act::LIST); }
    | assign_values ',' assign_value { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
assign_value
    : expression
    | default_value
    ;
default_value
    : DEFAULT { YYGUARD; WRAP($1, RPN_Default); WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::DEFAULT_); $$ = $1; }
    ;
