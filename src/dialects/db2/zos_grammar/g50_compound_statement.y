/* The compound statement BEGIN [[NOT] ATOMIC] ... END with its
   declarations (SQL variables, result-set locators, SQLSTATE and SQLCODE
   variables, statement names, conditions and handlers). A top-level
   compound statement is a statement of its own; inside a body it is one of
   the procedure statements. */

statement
    : compound_statement
    ;

sql_procedure_statement
    : compound_statement
    ;

compound_statement
    : BEGIN compound_body END opt_end_label { YYGUARD; ZOS_STMT($$, RPN_Block, $1, $2, $3, $4); }
    | BEGIN atomic_words compound_body END opt_end_label
      { YYGUARD; ZOS_STMT($$, RPN_Block, $1, $2, $3, $4, $5); }
    ;

atomic_words
    : ATOMIC
    | NOT_ ATOMIC { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

compound_body
    : compound_declarations { YYGUARD; BUILD($$, RPN_StmtList, $1); }
    | procedure_statement_list { YYGUARD; BUILD($$, RPN_StmtList, $1); }
    | compound_declarations procedure_statement_list { YYGUARD; BUILD($$, RPN_StmtList, $1, $2); }
    ;

compound_declarations
    : compound_declaration_list { YYGUARD; WRAP($1, RPN_DeclSet); WRAP($1, RPN_Stmt); $$ = $1; }
    ;

compound_declaration_list
    : compound_declaration ';' { YYGUARD; APPEND($1, $2); BUILD($$, TMP_LIST2, $1); }
    | compound_declaration_list compound_declaration ';' { YYGUARD; APPEND($2, $3); APPEND($1, $2); }
    ;

compound_declaration
    : DECLARE declared_names STATEMENT
      { YYGUARD; BUILD($2, RPN_StatementDecl, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    | DECLARE declared_names column_data_type opt_variable_default
      { YYGUARD; BUILD($2, RPN_VariableDecl, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    | DECLARE declared_names RESULT_SET_LOCATOR VARYING
      { YYGUARD; BUILD($3, RPN_Identifier, $3, $4); RENAME_KEYWORDS($3); WRAP($3, RPN_QName); WRAP($3, RPN_DataType);
        BUILD($2, RPN_VariableDecl, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    | DECLARE SQLSTATE sqlstate_variable_type opt_sqlstate_default
      { YYGUARD; RENAME($2, RPT_Identifier_); WRAP($2, RPN_QName); BUILD($2, TMP_LIST, $2, $3, $4);
        WRAP($2, RPN_VariableDecl); BUILD($$, TMP_LIST, $1, $2); }
    | DECLARE SQLCODE sqlcode_variable_type opt_sqlcode_default
      { YYGUARD; RENAME($2, RPT_Identifier_); WRAP($2, RPN_QName); BUILD($2, TMP_LIST, $2, $3, $4);
        WRAP($2, RPN_VariableDecl); BUILD($$, TMP_LIST, $1, $2); }
    | DECLARE handler_kind HANDLER FOR handler_conditions sql_procedure_statement
      { YYGUARD; BUILD($2, RPN_ExceptionHandlerDecl, $2, $3, $4, $5, $6); BUILD($$, TMP_LIST, $1, $2); }
    | DECLARE identifier CONDITION FOR condition_declaration_value
      { YYGUARD; BUILD($2, RPN_ExceptionConditionDecl, $2, $3, $4, $5); BUILD($$, TMP_LIST, $1, $2); }
    ;

declared_names
    : identifier { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | declared_names ',' identifier { YYGUARD; APPEND($1, $2, $3); }
    ;

opt_variable_default
    : { }
    | DEFAULT expression { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    ;

sqlstate_variable_type
    : sqlstate_char_word '(' IntegerLiteral ')'
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); WRAP($3, RPN_Size);
        BUILD($$, RPN_DataType, $1, $2, $3, $4); }
    ;

sqlstate_char_word
    : CHAR
    | CHARACTER
    ;

opt_sqlstate_default
    : { }
    | DEFAULT StringLiteral { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    ;

sqlcode_variable_type
    : INTEGER { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); WRAP($1, RPN_DataType); $$ = $1; }
    | INT { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); WRAP($1, RPN_DataType); $$ = $1; }
    ;

opt_sqlcode_default
    : { }
    | DEFAULT sqlcode_default_number { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    ;

sqlcode_default_number
    : IntegerLiteral { YYGUARD; ZOS_EXPR($$, ::ZK7NS::zos_act::NUM_LITERAL, $1); }
    | '-' IntegerLiteral { YYGUARD; ZOS_EXPR($$, ::ZK7NS::zos_act::NUM_LITERAL, $1, $2); }
    ;

handler_kind
    : CONTINUE
    | EXIT
    | UNDO
    ;

handler_conditions
    : handler_condition { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | handler_conditions ',' handler_condition { YYGUARD; APPEND($1, $2, $3); }
    ;

handler_condition
    : SQLSTATE opt_value_word StringLiteral { YYGUARD; BUILD($$, RPN_ConditionValue, $1, $2, $3); }
    | identifier { YYGUARD; ZOS_EXPR($1, ::ZK7NS::zos_act::QNAME, $1); WRAP($1, RPN_ConditionValue); $$ = $1; }
    | SQLEXCEPTION { YYGUARD; WRAP($1, RPN_ConditionValue); $$ = $1; }
    | SQLWARNING { YYGUARD; WRAP($1, RPN_ConditionValue); $$ = $1; }
    | NOT_ FOUND { YYGUARD; BUILD($1, TMP_LIST, $1, $2); WRAP($1, RPN_ConditionValue); $$ = $1; }
    ;

condition_declaration_value
    : StringLiteral { YYGUARD; WRAP($1, RPN_ConditionValue); $$ = $1; }
    | SQLSTATE opt_value_word StringLiteral { YYGUARD; BUILD($$, RPN_ConditionValue, $1, $2, $3); }
    ;
