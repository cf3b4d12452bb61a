/* CREATE [OR REPLACE | FEDERATED] VIEW: the column list or the typed-view
   part (root view with REF IS, subview with UNDER), AS fullselect (with the
   alias-list check event), WITH CHECK OPTION and WITH [NO] ROW MOVEMENT
   each at most once in either order; and the wrapped form. */

statement
    : create_view_statement
    ;

create_view_statement
    : CREATE view_replace_or_federated VIEW view_name view_columns_or_type view_as view_trailing_options
      { YYGUARD; BUILD($1, RPN_CreateView, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1); }
    | CREATE view_replace_or_federated VIEW view_name view_wrapped_body
      { YYGUARD; BUILD($1, RPN_CreateView, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    ;

view_replace_or_federated
    : { }
    | OR REPLACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.7.0", "OR REPLACE"); }
    | FEDERATED { YYGUARD; DEPRECATED($1, "8.1.4", "", "FEDERATED"); }
    ;

view_wrapped_body
    : WRAPPED identifier StringLiteral { YYGUARD; BUILD($$, RPN_Wrapped, $1, $2, $3); }
    ;

view_as
    : AS fullselect { YYGUARD; BUILD($$, RPN_CreateAs, $1, $2); CHECK_EVENT($$, 108); }
    ;

view_columns_or_type
    : { }
    | '(' view_column_list ')' { YYGUARD; WRAP($2, RPN_RelationalProperties); BUILD($$, TMP_LIST, $1, $2, $3); }
    | OF view_type_name view_typed_part { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

view_column_list
    : view_column_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | view_column_list ',' view_column_name { YYGUARD; APPEND($1, $2, $3); }
    ;

view_column_name
    : identifier { YYGUARD; WRAP($1, RPN_ColumnSpec); $$ = $1; }
    ;

view_type_name
    : name2 { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    ;

view_typed_part
    : MODE DB2SQL '(' view_ref_is view_root_elements ')'
      { YYGUARD; BUILD($4, RPN_RelationalProperties, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $4, $6); }
    | MODE DB2SQL view_under view_subview_elements view_extend
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

view_ref_is
    : REF IS identifier USER GENERATED { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3, $4, $5); }
    | REF IS identifier USER GENERATED UNCHECKED { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3, $4, $5, $6); }
    ;

view_root_elements
    : { }
    | ',' view_element_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

view_under
    : UNDER view_name INHERIT SELECT PRIVILEGES { YYGUARD; BUILD($$, RPN_BaseTable, $1, $2, $3, $4, $5); }
    ;

view_subview_elements
    : { }
    | '(' view_element_list ')' { YYGUARD; WRAP($2, RPN_RelationalProperties); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

view_extend
    : { }
    | EXTEND
    ;

view_element_list
    : view_element { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | view_element_list ',' view_element { YYGUARD; APPEND($1, $2, $3); }
    ;

/* column WITH OPTIONS option...: WITH, OPTIONS and the options join the
   column's own node. */
view_element
    : identifier WITH OPTIONS view_options_marker view_column_options
      { YYGUARD; WRAP($1, RPN_ColumnSpec); BUILD($2, TMP_LIST, $2, $3, $4, $5); APPEND($1, $2); $$ = $1; }
    ;

view_options_marker
    : { }
    ;

view_column_options
    : view_column_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | view_column_options view_column_option { YYGUARD; APPEND($1, $2); }
    ;

view_column_option
    : SCOPE qualified_name { YYGUARD; BUILD($$, RPN_ScopeOfRefClause, $1, $2); }
    | READ ONLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

view_trailing_options
    : { }
    | view_check_option
    | view_row_movement
    | view_check_option view_row_movement { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | view_row_movement view_check_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

view_check_option
    : WITH CHECK OPTION { YYGUARD; BUILD($$, RPN_WithCheckOption, $1, $2, $3); }
    | WITH CASCADED CHECK OPTION { YYGUARD; BUILD($$, RPN_WithCheckOption, $1, $2, $3, $4); }
    | WITH LOCAL CHECK OPTION { YYGUARD; BUILD($$, RPN_WithCheckOption, $1, $2, $3, $4); }
    ;

view_row_movement
    : WITH ROW MOVEMENT { YYGUARD; BUILD($$, RPN_RowMovement, $1, $2, $3); SUPPORTED($$, "8.1.4", "WITH [NO] ROW MOVEMENT"); }
    | WITH NO ROW MOVEMENT
      { YYGUARD; BUILD($$, RPN_RowMovement, $1, $2, $3, $4); SUPPORTED($$, "8.1.4", "WITH [NO] ROW MOVEMENT"); }
    ;
