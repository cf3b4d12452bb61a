/* The declarations of the SQL PL compound statement: variables (with
   DEFAULT), constants, result-set locators, conditions (their FOR part in
   g88), statement names, cursors and condition handlers with their
   condition values. Each declaration is a
   group of DECLARE and its node, followed by its ";". */

compound_declarations
    : compound_declaration ';' { YYGUARD; BUILD($$, TMP_LIST2, $1, $2); }
    | compound_declarations compound_declaration ';' { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

compound_declaration
    : DECLARE declared_names data_type opt_declared_default
      { YYGUARD; BUILD($2, RPN_VariableDecl, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    | DECLARE declared_names data_type CONSTANT parameter_default_value
      { YYGUARD; SUPPORTED($4, "9.7.0", "CONSTANT"); BUILD($4, RPN_Default, $4, $5);
        BUILD($2, RPN_ConstantDecl, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    | DECLARE declared_names RESULT_SET_LOCATOR VARYING
      { YYGUARD; BUILD($3, RPN_Identifier, $3, $4); RENAME_KEYWORDS($3); WRAP($3, RPN_QName); WRAP($3, RPN_DataType);
        BUILD($2, RPN_VariableDecl, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    | DECLARE identifier STATEMENT { YYGUARD; BUILD($2, RPN_StatementDecl, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    | DECLARE declared_name CONDITION opt_condition_for
      { YYGUARD; WRAP($2, RPN_QName); BUILD($2, RPN_ExceptionConditionDecl, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    | cursor_declaration
    | DECLARE handler_kind HANDLER FOR handler_conditions sql_procedure_statement
      { YYGUARD; BUILD($2, RPN_ExceptionHandlerDecl, $2, $3, $4, $5, $6); BUILD($$, TMP_LIST, $1, $2); }
    ;

/* Names of one declaration, with their commas; SQLSTATE may be one. */
declared_names
    : declared_name { YYGUARD; WRAP($1, TMP_LIST); $$ = $1; }
    | declared_names ',' declared_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

declared_name
    : identifier
    | SQLSTATE { YYGUARD; RENAME($1, RPT_Identifier_); }
    ;

/* The default of a variable: the values a parameter default takes, or a
   string constant. */
opt_declared_default
    : { }
    | DEFAULT parameter_default_value { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    | default_before_paren parameter_default_value { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    | DEFAULT string_constant { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    ;

handler_kind
    : CONTINUE
    | EXIT
    | UNDO
    ;

/* Specific conditions (the first may be FEDERATED taken as a name), or
   general ones; two or more general conditions get their notes. */
handler_conditions
    : specific_condition_values
    | general_condition_values
      { YYGUARD; if (CHILD_COUNT($1) > 1) {
          UNDOCUMENTED($1, "0", "More than one of (SQLEXCEPTION, SQLWARNING, NOT FOUND) in HANDLER declaration");
          SUPPORTED($1, "9.1.0", "More than one of (SQLEXCEPTION, SQLWARNING, NOT FOUND) in HANDLER declaration"); } }
    ;

specific_condition_values
    : specific_condition_value { YYGUARD; WRAP($1, TMP_LIST); $$ = $1; }
    | FEDERATED { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); WRAP($1, RPN_ConditionValue); WRAP($1, TMP_LIST); $$ = $1; }
    | specific_condition_values ',' specific_condition_value { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

specific_condition_value
    : SQLSTATE opt_value_keyword string_constant { YYGUARD; BUILD($$, RPN_ConditionValue, $1, $2, $3); }
    | identifier { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_QNAME); WRAP($1, RPN_ConditionValue); $$ = $1; }
    | SQLSTATE
      { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_QNAME);
        WRAP($1, RPN_ConditionValue); $$ = $1; }
    ;

general_condition_values
    : general_condition_value { YYGUARD; WRAP($1, TMP_LIST); $$ = $1; }
    | general_condition_values ',' general_condition_value { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

general_condition_value
    : SQLEXCEPTION { YYGUARD; WRAP($1, RPN_ConditionValue); $$ = $1; }
    | SQLWARNING { YYGUARD; WRAP($1, RPN_ConditionValue); $$ = $1; }
    | NOT_ FOUND { YYGUARD; BUILD($$, RPN_ConditionValue, $1, $2); }
    ;
