/* The PL/pgSQL block of a routine body: variable-conflict directive, label,
   declare section, statement list, exception handlers and end label; nested
   blocks as statements of the enclosing list; the declarations of the
   declare section. */

plpgsql_block
    : PlBeginLabel opt_variable_conflict opt_label opt_declare_section BEGIN opt_block_statements
      opt_exception_section END opt_end_label opt_semicolon PlEndLabel
      { YYGUARD; BUILD($5, RPN_Block, $4, $5, $6, $7, $8, $9); WRAP($5, RPN_Stmt); WRAP($5, RPN_StmtList);
        BUILD($$, TMP_LIST, $1, $2, $3, $5, $10, $11); }
    ;
opt_variable_conflict
    : { }
    | '#' VARIABLE_CONFLICT simple_name { YYGUARD; BUILD($$, RPN_VariableConflict, $1, $2, $3); }
    ;
opt_label : { } | label ;
label
    : LessThanLessThan identifier GreaterThanGreaterThan
      { YYGUARD; RENAME($2, RPT_Label); BUILD($$, RPN_Label, $1, $2, $3); }
    ;
opt_end_label
    : { }
    | identifier { YYGUARD; WRAP($1, RPN_EndLabel); $$ = $1; }
    ;
opt_semicolon : { } | ';' ;

/* ---- statement lists ---- */
opt_block_statements
    : { }
    | block_statements
    ;
block_statements
    : block_statement { YYGUARD; WRAP($1, RPN_StmtList); $$ = $1; }
    | block_statements block_statement { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
block_statement
    : pl_statement ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | nested_block opt_end_label ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | label nested_block opt_end_label ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
nested_block
    : declare_section BEGIN opt_block_statements opt_exception_section END
      { YYGUARD; BUILD($$, RPN_Block, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    | BEGIN opt_block_statements opt_exception_section END
      { YYGUARD; BUILD($$, RPN_Block, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;
pl_statement
    : assignment_statement
    | perform_statement
    | pl_ddl_statement
    | dml_statement
    | select_into_statement
    | return_statement
    | dynamic_execute_statement
    | get_diagnostics_statement
    | null_statement
    | if_statement
    | case_statement
    | loop_statement
    | exit_statement
    | continue_statement
    | raise_statement
    | open_statement
    | pl_fetch_statement
    | pl_move_statement
    | set_constraints_statement
    ;
/* The DDL group. A DECLARE ... CURSOR statement followed by a nested block
   reads also as the declare section of that block: that reading wins. */
pl_ddl_statement
    : create_statement
    | alter_statement
    | drop_statement
    | comment_statement
    | grant_statement
    | revoke_statement
    | declare_cursor_statement [ if (yytrial && THREADS > 1) DIE_IF_OTHERS; ]
    ;

/* ---- exception handlers ---- */
opt_exception_section
    : { }
    | EXCEPTION exception_handlers { YYGUARD; BUILD($$, RPN_ExceptionBlock, $1, $2); }
    ;
exception_handlers
    : exception_handler { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | exception_handlers exception_handler { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
exception_handler
    : WHEN condition_names THEN opt_block_statements { YYGUARD; BUILD($$, RPN_Exception, $1, $2, $3, $4); }
    ;
condition_names
    : condition_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | condition_names OR condition_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
condition_name
    : simple_name
    | SQLSTATE StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | OTHERS
    ;

/* ---- declare section ---- */
opt_declare_section : { } | declare_section ;
declare_section
    : DECLARE { YYGUARD; WRAP($1, RPN_EmptyDeclSet); WRAP($1, RPN_Stmt); WRAP($1, RPN_StmtList); $$ = $1; }
    | DECLARE declarations
      { YYGUARD; BUILD($1, RPN_DeclSet, $1, $2); WRAP($1, RPN_Stmt); WRAP($1, RPN_StmtList); $$ = $1; }
    ;
declarations
    : declaration { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | declarations declaration { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
declaration
    : simple_name variable_type ';' { YYGUARD; BUILD($1, RPN_VariableDecl, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    | simple_name CONSTANT variable_type ';'
      { YYGUARD; BUILD($1, RPN_ConstantDecl, $1, $2, $3); BUILD($$, TMP_LIST, $1, $4); }
    | cursor_declaration ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DECLARE { YYGUARD; WRAP($1, RPN_EmptyDeclSet); $$ = $1; }
    | simple_name ALIAS FOR simple_name ';'
      { YYGUARD; BUILD($2, RPN_Alias, $2, $3, $4); BUILD($1, RPN_AliasDecl, $1, $2); BUILD($$, TMP_LIST, $1, $5); }
    | RENAME simple_name TO simple_name ';'
      { YYGUARD; WRAP($4, RPN_NewName); BUILD($1, RPN_RenameAlias, $1, $2, $3, $4); BUILD($$, TMP_LIST, $1, $5); }
    ;
variable_type
    : data_type
    | data_type variable_constraint { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | anchored_type
    | RECORD { YYGUARD; TYPE_NAME($1); WRAP($1, RPN_DataType); $$ = $1; }
    ;
anchored_type
    : qualified_name '%' TYPE { YYGUARD; BUILD($$, RPN_DataTypeAnchor, $1, $2, $3); WRAP($$, RPN_DataType); }
    | qualified_name '%' ROWTYPE { YYGUARD; BUILD($$, RPN_DataTypeAnchor, $1, $2, $3); WRAP($$, RPN_DataType); }
    ;
variable_constraint
    : default_clause
    | variable_not_null default_clause { YYGUARD; WRAP($1, RPN_Constraint); BUILD($$, TMP_LIST, $1, $2); }
    | variable_not_null { YYGUARD; WRAP($1, RPN_Constraint); $$ = $1; }
    ;
variable_not_null
    : NOT_ NULL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); CONSTRAINT_CAT($$, 35); CONSTRAINT_CAT($$, NOT_BIT); }
    ;
default_clause
    : DEFAULT expression { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    | assignment_operator expression { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    | assignment_operator T { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    | assignment_operator F { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    ;
assignment_operator : Assign | Equal ;

/* ---- cursors ---- */
cursor_declaration
    : simple_name opt_scroll_option CURSOR opt_cursor_parameters for_or_is select_statement_query
      { YYGUARD; BUILD($$, RPN_CursorSpec, $1, $2, $3, $4, $5, $6); }
    ;
for_or_is : FOR | IS ;
opt_cursor_parameters
    : { }
    | '(' cursor_parameters ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
cursor_parameters
    : cursor_parameter { YYGUARD; WRAP($1, RPN_ParamDeclList); $$ = $1; }
    | cursor_parameters ',' cursor_parameter { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
cursor_parameter
    : simple_name data_type { YYGUARD; BUILD($$, RPN_ParamDeclItem, $1, $2); }
    ;
opt_scroll_option : { } | scroll_option ;
scroll_option
    : SCROLL { YYGUARD; WRAP($1, RPN_CursorScroll); $$ = $1; }
    | NO SCROLL { YYGUARD; BUILD($$, RPN_CursorScroll, $1, $2); }
    ;
