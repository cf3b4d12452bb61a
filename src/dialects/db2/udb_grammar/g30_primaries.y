/* Expression primaries: constants, columns and the keywords accepted as
   column names, cursor attributes, TRUE, FALSE and NULL, array elements and
   ARRAY constructors, parenthesised expressions and fullselects, bind and
   host variables, special registers, CASE, CAST, sequence references and
   ROW CHANGE expressions. Function calls are in g31_functions.y. */

expression_primary
    : numeric_constant
    | hex_constant
    | unicode_string_constant
    | string_constant
    | qualified_name { YYGUARD; UDB_EXPR($1, UDB_COLUMN_OR_REGISTER); $$ = $1; }
    | keyword_like_word { YYGUARD; UDB_KEYWORD_NOTE($1); RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName);
                          UDB_EXPR($1, UDB_COLUMN_OR_REGISTER); $$ = $1; }
    | name_word { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); UDB_EXPR($1, UDB_COLUMN_OR_REGISTER); $$ = $1; }
    | cursor_attribute
    | TRUE_ { YYGUARD; UDB_EXPR($1, UDB_BOOLEAN_LITERAL); $$ = $1; }
    | FALSE_ { YYGUARD; UDB_EXPR($1, UDB_BOOLEAN_LITERAL); $$ = $1; }
    | NULL_ { YYGUARD; UDB_EXPR($1, UDB_BOOLEAN_LITERAL); $$ = $1; }
    | array_element { YYGUARD; UDB_EXPR($1, UDB_QNAME); $$ = $1; }
    | array_element '.' identifier
      { YYGUARD; APPEND($1, $2, $3); SUPPORTED($1, "9.7.0", "Array field reference"); UDB_EXPR($1, UDB_QNAME); $$ = $1; }
    | array_constructor
    | '(' expression ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, UDB_WITHIN_PARENS); }
    | '(' fullselect ')'
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, UDB_WITHIN_PARENS); ]
    | bind_variable { YYGUARD; UDB_EXPR($1, UDB_BIND_VAR); $$ = $1; }
    | host_variable { YYGUARD; UDB_EXPR($1, UDB_BIND_VAR); $$ = $1; }
    | special_register { YYGUARD; UDB_EXPR($1, UDB_REGISTER); $$ = $1; }
    | function_call
    | case_expression
    | cast_specification { YYGUARD; UDB_EXPR($1, UDB_FUNCTION_CALL); $$ = $1; }
    | cast_specification '[' expression ']'
      { YYGUARD; WRAP($3, RPN_Index); APPEND($1, $2, $3, $4); SUPPORTED($1, "9.5.0", "Array element specification");
        UDB_EXPR($1, UDB_FUNCTION_CALL); $$ = $1; }
    | sequence_reference
    | ROW CHANGE TOKEN FOR name2
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); EXPR_CAT($$, UDB_ROWCHANGE);
        SUPPORTED($$, "9.5.0", "ROW CHANGE expression"); }
    | ROW CHANGE TIMESTAMP FOR name2
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); EXPR_CAT($$, UDB_ROWCHANGE);
        SUPPORTED($$, "9.5.0", "ROW CHANGE expression"); }
    ;

string_constant
    : StringLiteral { YYGUARD; UDB_EXPR($1, UDB_STRING_LITERAL); $$ = $1; }
    ;

/* Words that are keywords elsewhere but stand as column names (with an
   information note), and the name words (without one). */
keyword_like_word
    : INPUT | UNION | EXCEPT | INTERSECT | ORDER | WITH | FETCH | FROM | AS | EXISTS | XMLEXISTS | ANY | SOME
    | CONCAT | HAVING | WHERE | SELECT | VALUES
    | YEAR | YEARS | MONTH | MONTHS | DAY | DAYS | HOUR | HOURS | MINUTE | MINUTES | SECOND | SECONDS
    | MICROSECOND | MICROSECONDS
    ;

name_word
    : NEXT | NEXTVAL | PREVVAL | PREVIOUS | CURRENT | CLIENT | ROW
    ;

/* DB2 PL/SQL cursor attributes: name%FOUND and the like. */
cursor_attribute
    : identifier '%' cursor_attribute_word
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, UDB_CURSOR_ATTRIBUTE); UDB_PLSQL_CHECK($$); }
    | name_word '%' cursor_attribute_word
      { YYGUARD; WRAP($1, RPN_QName); BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, UDB_CURSOR_ATTRIBUTE);
        UDB_PLSQL_CHECK($$); }
    ;

cursor_attribute_word
    : FOUND | NOTFOUND | ISOPEN | ROWCOUNT
    ;

/* name[subscript] */
array_element
    : qualified_name '[' expression ']'
      { YYGUARD; WRAP($3, RPN_Index); APPEND($1, $2, $3, $4); SUPPORTED($1, "9.5.0", "Array element specification");
        $$ = $1; }
    ;

/* ARRAY[...]: the word before "[" must spell ARRAY. */
array_constructor
    : array_word '[' ']'
      [ UDB_ARRAY_CHECK($1); YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, UDB_ARRAY_CONSTRUCTOR);
        SUPPORTED($$, "9.5.0", "Array element specification"); ]
    | array_word '[' array_elements ']'
      [ UDB_ARRAY_CHECK($1); YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, UDB_ARRAY_CONSTRUCTOR);
        SUPPORTED($$, "9.5.0", "Array element specification"); ]
    | array_word '[' fullselect ']'
      [ UDB_ARRAY_CHECK($1); YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, UDB_ARRAY_CONSTRUCTOR);
        SUPPORTED($$, "9.5.0", "Array element specification"); ]
    ;

/* The word before "[" of a constructor must spell ARRAY: checked once the
   constructor is read, when a rival reading (an element of a name) has
   ended. */
array_word
    : identifier
    ;

array_elements
    : expression
    | array_elements ',' expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* ---- Special registers ---- */

special_register
    : CLIENT client_register_word
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); WRAP($1, RPN_QName);
        SUPPORTED($1, "7.1.0?", "CLIENT ACCTNG|APPLNAME|USERID|WRKSTNNAME"); $$ = $1; }
    | CURRENT current_register_name
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); WRAP($1, RPN_QName); $$ = $1; }
    | register_word { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    ;

client_register_word
    : ACCTNG | APPLNAME | USERID | WRKSTNNAME
    ;

register_word
    : CURRENT_DATE | CURRENT_PATH | CURRENT_SCHEMA | CURRENT_TIME | CURRENT_TIMESTAMP | CURRENT_TIMEZONE
    | CURRENT_SERVER | USER
    | CURRENT_SQLID { YYGUARD; DEPRECATED($1, "8.1.0", "Use: CURRENT SCHEMA", "Compatibility with DB2 for OS/390: CURRENT_SQLID"); }
    | CURRENT_USER { YYGUARD; SUPPORTED($1, "8.1.4", "CURRENT_USER"); }
    | SESSION_USER { YYGUARD; SUPPORTED($1, "8.1.4", "SESSION_USER"); }
    | SYSTEM_USER { YYGUARD; SUPPORTED($1, "8.1.4", "SYSTEM_USER"); }
    ;

current_register_name
    : CLIENT_ACCTNG { YYGUARD; SUPPORTED($1, "8.2.0", "CURRENT CLIENT_ACCTNG"); }
    | CLIENT_APPLNAME { YYGUARD; SUPPORTED($1, "8.2.0", "CURRENT CLIENT_APPLNAME"); }
    | CLIENT_USERID { YYGUARD; SUPPORTED($1, "8.2.0", "CURRENT CLIENT_USERID"); }
    | CLIENT_WRKSTNNAME { YYGUARD; SUPPORTED($1, "8.2.0", "CURRENT CLIENT_WRKSTNNAME"); }
    | DATE | DBPARTITIONNUM | NODE | DEGREE | PATH | SCHEMA | SERVER | TIME | TIMESTAMP | TIMEZONE | USER
    | SQLID { YYGUARD; DEPRECATED($1, "8.1.0", "Use: CURRENT SCHEMA", "Compatibility with DB2 for OS/390: SQLID"); }
    | ISOLATION { YYGUARD; SUPPORTED($1, "8.1.2", "CURRENT ISOLATION"); }
    | DECFLOAT ROUNDING MODE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.5.0", "DECFLOAT ROUNDING MODE"); }
    | DEFAULT TRANSFORM GROUP { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | EXPLAIN MODE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | EXPLAIN SNAPSHOT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FEDERATED ASYNCHRONY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "FEDERATED ASYNCHRONY"); }
    | IMPLICIT XMLPARSE OPTION
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.1.0", "IMPLICIT XMLPARSE OPTION"); }
    | LOCALE LC_TIME_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.7.0", "CURRENT LOCALE LC_TIME"); }
    | LOCK TIMEOUT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.2.0", "CURRENT LOCK TIMEOUT"); }
    | MAINTAINED opt_table_word TYPES opt_for_optimization_words
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4);
        SUPPORTED($$, "8.1.0", "CURRENT MAINTAINED TABLE TYPES FOR OPTIMIZATION"); }
    | MDC ROLLOUT MODE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.5.0", "MDC ROLLOUT MODE"); }
    | OPTIMIZATION PROFILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.5.0", "OPTIMIZATION PROFILE"); }
    | PACKAGE PATH { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.2.0", "CURRENT PACKAGE PATH"); }
    | FUNCTION PATH
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); DEPRECATED($$, "8.1.0", "Use: CURRENT PATH", "CURRENT FUNCTION PATH"); }
    | QUERY OPTIMIZATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | REFRESH AGE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_table_word
    : { }
    | TABLE
    ;

opt_for_optimization_words
    : { }
    | FOR OPTIMIZATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- CASE ---- */

case_expression
    : CASE searched_when_list opt_case_else END
      { YYGUARD; BUILD($1, RPN_Case, $1, $2, $3, $4); UDB_EXPR($1, UDB_CASE); $$ = $1; }
    | CASE expression simple_when_list opt_case_else END
      { YYGUARD; BUILD($1, RPN_Case, $1, $2, $3, $4, $5); UDB_EXPR($1, UDB_CASE); $$ = $1; }
    ;

searched_when_list
    : WHEN search_condition THEN expression { YYGUARD; BUILD($1, RPN_CaseWhen, $1, $2, $3, $4); BUILD($$, TMP_LIST, $1); }
    | searched_when_list WHEN search_condition THEN expression
      { YYGUARD; BUILD($2, RPN_CaseWhen, $2, $3, $4, $5); APPEND($1, $2); $$ = $1; }
    ;

simple_when_list
    : WHEN expression THEN expression { YYGUARD; BUILD($1, RPN_CaseWhen, $1, $2, $3, $4); BUILD($$, TMP_LIST2, $1); }
    | simple_when_list WHEN expression THEN expression
      { YYGUARD; BUILD($2, RPN_CaseWhen, $2, $3, $4, $5); APPEND($1, $2); $$ = $1; }
    ;

opt_case_else
    : { }
    | ELSE expression { YYGUARD; BUILD($$, RPN_CaseElse, $1, $2); }
    ;

/* ---- CAST ---- */

cast_specification
    : cast_name '(' expression AS cast_type ')'
      { YYGUARD; BUILD($3, RPN_Param, $3, $4, $5); WRAP($3, RPN_ParamList); BUILD($$, RPN_QName, $1, $2, $3, $6); }
    ;

cast_name
    : identifier [ UDB_NAME_CHECK($1, "cast", EXPECTING_TEXT("CAST")); ]
    ;

cast_type
    : general_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    | anchored_type
    | cast_type_word { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); WRAP($1, RPN_DataType); $$ = $1; }
    ;

/* Keywords standing alone as the target type. */
cast_type_word
    : BINARY | LONG | REF | SYSIBM | SYSPROC | VARCHAR | VARGRAPHIC
    ;

/* ---- Sequence references ---- */

sequence_reference
    : NEXT VALUE FOR name2
      { YYGUARD; SUPPORTED_RANGE($1, "8.1.1", $1, $2, "NEXT VALUE"); UDB_SEQUENCE_REF($$, $1, $2, $3, $4); }
    | PREVIOUS VALUE FOR name2
      { YYGUARD; SUPPORTED_RANGE($1, "8.1.1", $1, $2, "PREVIOUS VALUE"); UDB_SEQUENCE_REF($$, $1, $2, $3, $4); }
    | NEXTVAL FOR name2
      { YYGUARD; DEPRECATED($1, "8.1.1", "Use: NEXT VALUE", "NEXTVAL"); UDB_SEQUENCE_REF($$, $1, $2, $3); }
    | PREVVAL FOR name2
      { YYGUARD; DEPRECATED($1, "8.1.1", "Use: PREVIOUS VALUE", "PREVVAL"); UDB_SEQUENCE_REF($$, $1, $2, $3); }
    ;
