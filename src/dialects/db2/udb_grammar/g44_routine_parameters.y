/* Parameter declarations of procedures, functions and methods, argument
   lists of invocations, CALL and OPEN (named arguments, DEFAULT), RETURNS
   clauses, PAGESIZE, a server's version and its WRAPPER. */

/* ---- Procedure and function parameters ---- */

opt_procedure_parameters
    : { }
    | '(' ')' { YYGUARD; BUILD($$, RPN_ParamDeclListEmpty, $1, $2); }
    | '(' procedure_parameter_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

procedure_parameter_list
    : procedure_parameter { YYGUARD; WRAP($1, RPN_ParamDeclList); $$ = $1; }
    | procedure_parameter_list ',' procedure_parameter { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

procedure_parameter
    : opt_parameter_mode parameter_name data_type opt_parameter_default
      { YYGUARD; BUILD($$, RPN_ParamDeclItem, $1, $2, $3, $4); }
    | opt_parameter_mode data_type opt_parameter_default { YYGUARD; BUILD($$, RPN_ParamDeclItem, $1, $2, $3); }
    ;

function_parameters
    : '(' ')' { YYGUARD; BUILD($$, RPN_ParamDeclListEmpty, $1, $2); }
    | '(' function_parameter_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

function_parameter_list
    : function_parameter { YYGUARD; WRAP($1, RPN_ParamDeclList); $$ = $1; }
    | function_parameter_list ',' function_parameter { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

function_parameter
    : procedure_parameter opt_as_locator
      { YYGUARD; APPEND($1, $2);
        if (HAS_CHILD($1, RPT_IN) || HAS_CHILD($1, RPT_OUT) || HAS_CHILD($1, RPT_INOUT))
          SUPPORTED($1, "9.7.1", "IN|OUT|INOUT parameter types");
        $$ = $1; }
    ;

opt_as_locator
    : { }
    | AS LOCATOR { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_parameter_mode
    : { }
    | IN_
    | OUT_
    | INOUT
    ;

parameter_name
    : identifier
    | type_keyword_name { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

/* Data-type keywords a parameter may be named after. */
type_keyword_name
    : BIGINT | BINARY | BLOB | CHAR | CHARACTER | CLOB | DATALINK | DATE | DB2SECURITYLABEL | DBCLOB | DEC
    | DECIMAL | DOUBLE | FLOAT | GRAPHIC | INT | INTEGER | LONG | NUM | NUMERIC | REAL | REF | SMALLINT
    | SYSIBM | SYSPROC | TIME | TIMESTAMP | VARCHAR | VARGRAPHIC | XML
    ;

opt_parameter_default
    : { }
    | DEFAULT parameter_default_value
      { YYGUARD; BUILD($$, RPN_Default, $1, $2); SUPPORTED($$, "9.7.0", "DEFAULT clause"); }
    | default_before_paren parameter_default_value
      { YYGUARD; BUILD($$, RPN_Default, $1, $2); SUPPORTED($$, "9.7.0", "DEFAULT clause"); }
    ;

parameter_default_value
    : NULL_
    | numeric_constant
    | signed_constant
    | qualified_name { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_COLUMN_OR_REGISTER); $$ = $1; }
    | special_register { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_REGISTER); $$ = $1; }
    | '(' expression ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, UDB_WITHIN_PARENS); }
    ;

/* ---- Method parameters ---- */

method_parameters
    : '(' ')' { YYGUARD; BUILD($$, RPN_ParamDeclListEmpty, $1, $2); }
    | '(' method_parameter_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

method_parameter_list
    : method_parameter { YYGUARD; WRAP($1, RPN_ParamDeclList); $$ = $1; }
    | method_parameter_list ',' method_parameter { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

method_parameter
    : method_parameter_name data_type opt_as_locator { YYGUARD; BUILD($$, RPN_ParamDeclItem, $1, $2, $3); }
    | data_type opt_as_locator { YYGUARD; BUILD($$, RPN_ParamDeclItem, $1, $2); }
    ;

method_parameter_name
    : identifier
    | type_keyword_name { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    | AS { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    | NUMBER { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

/* ---- Index-extension and cursor-constructor parameters: name and type ---- */

opt_name_type_parameters
    : { }
    | name_type_parameters
    ;

/* Also the range-producer form. */
name_type_parameters
    : '(' ')' { YYGUARD; BUILD($$, RPN_ParamDeclListEmpty, $1, $2); }
    | '(' name_type_parameter_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

name_type_parameter_list
    : name_type_parameter { YYGUARD; WRAP($1, RPN_ParamDeclList); $$ = $1; }
    | name_type_parameter_list ',' name_type_parameter { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

name_type_parameter
    : identifier data_type { YYGUARD; BUILD($$, RPN_ParamDeclItem, $1, $2); }
    ;

source_key_parameter
    : FROM SOURCE KEY '(' name_type_parameter ')'
      { YYGUARD; WRAP($5, RPN_ParamDeclList); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

/* ---- Argument lists ---- */

/* Of a function or method invocation and of OPEN. */
argument_list
    : '(' ')' { YYGUARD; BUILD($$, RPN_ParamListEmpty, $1, $2); }
    | '(' function_arguments ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_argument_list
    : { }
    | argument_list
    ;

function_arguments
    : function_argument { YYGUARD; WRAP($1, RPN_ParamList); $$ = $1; }
    | function_arguments ',' function_argument { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

function_argument
    : argument
      { YYGUARD; if (HAS_CHILD($1, RPN_ParamName)) SUPPORTED($1, "9.7.2", "Named parameter for functions"); }
    ;

/* Of CALL and of a procedure call. */
opt_call_arguments
    : { }
    | '(' ')' { YYGUARD; BUILD($$, RPN_ParamListEmpty, $1, $2); }
    | '(' call_arguments ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

call_arguments
    : call_argument { YYGUARD; WRAP($1, RPN_ParamList); $$ = $1; }
    | call_arguments ',' call_argument { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

call_argument
    : argument
      { YYGUARD; if (HAS_CHILD($1, RPN_ParamName)) SUPPORTED($1, "9.7.0", "Named parameter for procedures"); }
    ;

/* An expression (TRUE, FALSE, NULL and DEFAULT among them), or
   name => value. */
argument
    : expression
      { YYGUARD; WRAP($1, RPN_Param);
        if (UDB_IS_DEFAULT_WORD($1)) SUPPORTED($1, "9.7.0", "Default value for a parameter"); $$ = $1; }
    | identifier Assoc expression
      { YYGUARD; BUILD($1, RPN_ParamName, $1, $2);
        if (UDB_IS_DEFAULT_WORD($3)) SUPPORTED($3, "9.7.0", "Default value for a parameter");
        BUILD($$, RPN_Param, $1, $3); }
    ;

/* ---- RETURNS ---- */

returns_clause
    : RETURNS data_type opt_as_locator { YYGUARD; BUILD($$, RPN_Returns, $1, $2, $3); }
    | RETURNS data_type CAST FROM data_type opt_as_locator
      { YYGUARD; BUILD($3, RPN_DatatypeCast, $3, $4, $5, $6); BUILD($1, RPN_Returns, $1, $2, $3); WRAP($1, TMP_LIST);
        $$ = $1; }
    ;

/* ---- Small clauses of table-space, buffer-pool and server definitions ---- */

pagesize_clause
    : PAGESIZE_ IntegerLiteral { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | PAGESIZE_ IntegerLiteral K { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;

server_version
    : IntegerLiteral { YYGUARD; RENAME($1, RPT_VersionLiteral); }
    | DecimalLiteral { YYGUARD; RENAME($1, RPT_VersionLiteral); }
    | VersionLiteral
    | StringLiteral
    ;

server_wrapper
    : WRAPPER wrapper_name { YYGUARD; BUILD($$, RPN_ServerWrapper, $1, $2); }
    ;
