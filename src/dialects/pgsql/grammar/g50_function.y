/* CREATE FUNCTION: the parameter declarations, the return type and the
   routine attributes in any order (a kind given twice is a duplicate
   clause), and the routine bodies: strings for other languages, a SQL
   statement list or a PL/pgSQL block for bodies the lexer hands over as
   code. */

/* One more alternative of the CREATE group. */
create_statement
    : create_function_statement
    ;

create_function_statement
    : CREATE opt_or_replace FUNCTION qualified_name parameter_declaration_list routine_attributes
      { YYGUARD; USEQ_DOMAIN($6, 289018); BUILD($3, RPN_FunctionBody, $3, $4, $5, $6);
        BUILD($1, RPN_CreateFunction, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | CREATE opt_or_replace FUNCTION qualified_name parameter_declaration_list RETURNS return_type routine_attributes
      { YYGUARD; USEQ_DOMAIN($8, 289018); BUILD($6, RPN_Returns, $6, $7);
        BUILD($3, RPN_FunctionBody, $3, $4, $5, $6, $8);
        BUILD($1, RPN_CreateFunction, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

/* ---- return type ---- */
return_type
    : data_type { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | TABLE '(' result_columns ')'
      { YYGUARD; BUILD($$, RPN_Table, $1, $2, $3, $4); WRAP($$, RPN_DataType); DATATYPE_CAT($$, 45); }
    | SETOF data_type { YYGUARD; BUILD($$, RPN_DataType, $1, $2); DATATYPE_CAT($$, 48); }
    | RECORD { YYGUARD; TYPE_NAME($1); WRAP($1, RPN_DataType); $$ = $1; }
    | SETOF RECORD
      { YYGUARD; TYPE_NAME($2); WRAP($2, RPN_DataType); BUILD($$, RPN_DataType, $1, $2); DATATYPE_CAT($$, 48); }
    | qualified_name '%' TYPE { YYGUARD; BUILD($$, RPN_DataTypeAnchor, $1, $2, $3); WRAP($$, RPN_DataType); }
    ;
result_columns
    : result_column { YYGUARD; WRAP($1, RPN_RelationalProperties); $$ = $1; }
    | result_columns ',' result_column { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
result_column
    : qualified_name simple_type { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2); }
    ;

/* ---- parameters ---- */
parameter_declaration_list
    : '(' ')' { YYGUARD; BUILD($$, RPN_ParamDeclListEmpty, $1, $2); }
    | '(' parameter_declarations ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
parameter_declarations
    : parameter_declaration { YYGUARD; WRAP($1, RPN_ParamDeclList); $$ = $1; }
    | parameter_declarations ',' parameter_declaration { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
parameter_declaration
    : parameter_head { YYGUARD; WRAP($1, RPN_ParamDeclItem); $$ = $1; }
    | parameter_head parameter_default { YYGUARD; BUILD($$, RPN_ParamDeclItem, $1, $2); }
    ;
parameter_head
    : mode_and_name declared_parameter_type { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | declared_parameter_type
    ;
mode_and_name
    : parameter_mode
    | parameter_mode qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | qualified_name
    | qualified_name parameter_mode { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
parameter_mode : IN_ | OUT_ | INOUT_ | VARIADIC ;
declared_parameter_type
    : data_type
    | anchored_type
    ;
parameter_default
    : DEFAULT expression { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    | Equal expression { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    ;

/* ---- routine attributes: each records its kind in the attribute list's
   domain, so that a kind given twice is reported once ---- */
routine_attributes
    : routine_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | routine_attributes routine_attribute { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
routine_attribute
    : LANGUAGE language_name { YYGUARD; BUILD($$, RPN_RoutineLanguage, $1, $2); USEQ($$, 1001, 289018); }
    | routine_body { YYGUARD; USEQ($$, 1002, 289018); }
    | WITH '(' with_attribute_list ')' { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4); USEQ($$, 1003, 289018); }
    | IMMUTABLE { YYGUARD; USEQ($$, 1004, 289018); }
    | STABLE { YYGUARD; USEQ($$, 1004, 289018); }
    | VOLATILE { YYGUARD; USEQ($$, 1004, 289018); }
    | CALLED ON NULL_ INPUT { YYGUARD; BUILD($$, RPN_OnNullInput, $1, $2, $3, $4); USEQ($$, 1005, 289018); }
    | RETURNS NULL_ ON NULL_ INPUT { YYGUARD; BUILD($$, RPN_OnNullInput, $1, $2, $3, $4, $5); USEQ($$, 1005, 289018); }
    | STRICT_ { YYGUARD; USEQ($$, 1005, 289018); }
    | SECURITY security_kind { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1006, 289018); }
    | EXTERNAL SECURITY security_kind { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1006, 289018); }
    | COST IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1007, 289018); }
    | ROWS IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1008, 289018); }
    | WINDOW { YYGUARD; USEQ($$, 1009, 289018); }
    | SET function_setting { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
with_attribute_list
    : ISSTRICT
    | ISCACHABLE
    | ISSTRICT ',' ISCACHABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ISCACHABLE ',' ISSTRICT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
language_name : Identifier | StringLiteral ;

/* ---- routine bodies ---- */
routine_body
    : AS sql_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | AS plpgsql_block { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | AS StringLiteral ',' StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | AS StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
sql_body
    : PlBeginLabel sql_statement_list PlEndLabel
      { YYGUARD; WRAP($2, RPN_Block); WRAP($2, RPN_Stmt); WRAP($2, RPN_StmtList); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
/* A SQL body: one statement without ';', or statements each closed by ';'. */
sql_statement_list
    : sql_body_statement { YYGUARD; WRAP($1, RPN_StmtList); $$ = $1; }
    | terminated_sql_statements
    ;
terminated_sql_statements
    : sql_body_statement ';' { YYGUARD; BUILD($$, RPN_StmtList, $1, $2); }
    | terminated_sql_statements sql_body_statement ';' { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
sql_body_statement : ddl_statement | data_statement ;
