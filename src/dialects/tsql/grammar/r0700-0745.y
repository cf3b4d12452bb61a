/* CREATE FUNCTION in its five forms (scalar, inline table-valued,
   multi-statement table-valued, and the two assembly-implemented forms),
   and the phrases routines share: the routine name, [AS], the execute-as
   clause and the external name. */

create_function_statement
    : /*#700*/ CREATE function_definition
      { YYGUARD; WRAP($2, RPN_FunctionBody); BUILD($$, RPN_CreateFunction, $1, $2); WRAP($$, RPN_Stmt); }
    ;

function_definition
    : /*#701*/ FUNCTION object_name function_params RETURNS data_type opt_function_options opt_as BEGIN function_statements END
      { YYGUARD; RT_SCALAR_BODY($8, $9, $10); BUILD($5, RPN_Returns, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $5, $6, $7, $8); }
    | /*#702*/ FUNCTION object_name function_params RETURNS TABLE opt_function_options opt_as inline_return_part
      { YYGUARD; WRAP($5, RPN_DataType); DATATYPE_CAT($5, 45); BUILD($5, RPN_Returns, $4, $5); WRAP($8, RPN_StmtList);
        BUILD($$, TMP_LIST, $1, $2, $3, $5, $6, $7, $8); }
    | /*#703*/ FUNCTION object_name function_params RETURNS local_variable table_data_type opt_function_options opt_as BEGIN function_body_list END
      { YYGUARD; BUILD($5, RPN_VariableDecl, $5, $6); BUILD($5, RPN_Returns, $4, $5); RT_BLOCK($9, $10, $11);
        BUILD($$, TMP_LIST, $1, $2, $3, $5, $7, $8, $9); }
    | /*#704*/ FUNCTION object_name function_params RETURNS data_type opt_function_options opt_as EXTERNAL NAME external_name
      { YYGUARD; BUILD($5, RPN_Returns, $4, $5); BUILD($8, RPN_ExternalName, $8, $9, $10);
        BUILD($$, TMP_LIST, $1, $2, $3, $5, $6, $7, $8); $$.IsNotSqlAzure(); SUPPORTED($$, "9.0.0", "CLR function"); }
    | /*#705*/ FUNCTION object_name function_params RETURNS table_type_definition opt_function_options opt_clr_order opt_as EXTERNAL NAME external_name
      { YYGUARD; WRAP($5, RPN_DataType); DATATYPE_CAT($5, 45); BUILD($5, RPN_Returns, $4, $5); BUILD($9, RPN_ExternalName, $9, $10, $11);
        BUILD($$, TMP_LIST, $1, $2, $3, $5, $6, $7, $8, $9); $$.IsNotSqlAzure(); SUPPORTED($$, "9.0.0", "CLR function"); }
    ;

inline_return_part
    : /*#706*/ RETURN query_body
      { YYGUARD; BUILD($$, RPN_ReturnStmt, $1, $2); WRAP($$, RPN_Stmt); }
    | /*#707*/ RETURN cte_query
      { YYGUARD; BUILD($$, RPN_ReturnStmt, $1, $2); WRAP($$, RPN_Stmt); }
    | /*#708*/ RETURN '(' cte_query ')'
      { YYGUARD; BUILD($2, RPN_Expr, $2, $3, $4); EXPR_CAT($2, 35); BUILD($$, RPN_ReturnStmt, $1, $2); WRAP($$, RPN_Stmt); }
    ;

/* The body of a multi-statement function ends in RETURN [;]. */
function_body_list
    : /*#709*/ RETURN opt_function_semicolon
      { YYGUARD; WRAP($1, RPN_ReturnStmt); WRAP($1, RPN_Stmt); BUILD($$, RPN_StmtList, $1, $2); }
    | /*#710*/ function_statements RETURN opt_function_semicolon
      { YYGUARD; WRAP($2, RPN_ReturnStmt); WRAP($2, RPN_Stmt); APPEND($1, $2, $3); $$ = $1; }
    ;

opt_function_semicolon
    : /*#711*/ { }
    | /*#712*/ ';'
    ;

opt_clr_order
    : /*#713*/ { }
    | /*#714*/ ORDER '(' order_by_list ')'
      { YYGUARD; BUILD($$, RPN_OrderByClause, $1, $2, $3, $4); SUPPORTED($$, "10.0.0", "ORDER (order_clause)"); }
    ;

/* The routine name, with its leading-dot forms. */
object_name
    : /*#715*/ identifier
      { YYGUARD; WRAP($$, RPN_QName); }
    | /*#716*/ identifier '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | /*#717*/ '.' identifier '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4); UNDOCUMENTED($$, "0", "Leading dot in object name"); }
    | /*#718*/ '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2); }
    | /*#719*/ '.' '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;

function_params
    : /*#720*/ '(' ')'
      { YYGUARD; BUILD($$, RPN_ParamDeclListEmpty, $1, $2); }
    | /*#721*/ '(' function_param_list ')'
      { YYGUARD; WRAP($2, RPN_ParamDeclList); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

function_param_list
    : /*#722*/ function_param
      { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#723*/ function_param_list ',' function_param
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

function_param
    : /*#724*/ local_variable opt_as data_type opt_readonly
      { YYGUARD; BUILD($$, RPN_ParamDeclItem, $1, $2, $3, $4); }
    | /*#725*/ local_variable opt_as data_type Equal default_value_expression
      { YYGUARD; BUILD($4, RPN_Default, $4, $5); BUILD($$, RPN_ParamDeclItem, $1, $2, $3, $4); }
    ;

opt_readonly
    : /*#726*/ { }
    | /*#727*/ READONLY
      { YYGUARD; SUPPORTED($$, "10.0.0", "READONLY"); }
    ;

default_value_expression
    : /*#728*/ signed_literal
    | /*#729*/ simple_name
      { YYGUARD; RT_EXPR($$, 203); }
    ;

opt_function_options
    : /*#730*/ { }
    | /*#731*/ WITH function_option_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

function_option_list
    : /*#732*/ function_option
      { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#733*/ function_option_list ',' function_option
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

function_option
    : /*#734*/ ENCRYPTION
      { YYGUARD; WRAP($$, RPN_EncryptSource); }
    | /*#735*/ SCHEMABINDING
      { YYGUARD; WRAP($$, RPN_Schemabinding); }
    | /*#736*/ RETURNS NULL_ ON NULL_ INPUT
      { YYGUARD; BUILD($$, RPN_OnNullInput, $1, $2, $3, $4, $5); SUPPORTED($$, "9.0.0", "RETURNS NULL ON NULL INPUT"); }
    | /*#737*/ CALLED ON NULL_ INPUT
      { YYGUARD; BUILD($$, RPN_OnNullInput, $1, $2, $3, $4); SUPPORTED($$, "9.0.0", "CALLED ON NULL INPUT"); }
    | /*#738*/ execute_as_clause
    ;

execute_as_clause
    : /*#739*/ exec_keyword AS execute_as_principal
      { YYGUARD; BUILD($$, RPN_Authid, $1, $2, $3); SUPPORTED($$, "9.0.0", "{EXEC|EXECUTE} AS {CALLER|SELF|OWNER|'user_name'}"); }
    ;

execute_as_principal
    : /*#740*/ CALLER
    | /*#741*/ SELF
    | /*#742*/ OWNER
    | /*#743*/ string_constant
    ;

/* assembly . class . method */
external_name
    : /*#744*/ identifier '.' identifier '.' identifier
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    ;

/* The statement bodies of routines: statement lists without the root. */
function_statements
    : /*#745*/ block_stmt_list
    ;
