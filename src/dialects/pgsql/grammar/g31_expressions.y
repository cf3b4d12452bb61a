/* Expressions: the boolean levels, predicates, the additive and
   multiplicative operators with OPERATOR(...), prefix and postfix
   operators, casts, and the primaries. Operator categories go on the
   operator's leaf and reach the expression node that adopts it. */

expression : or_expression ;
condition : or_expression { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::CONDITION); $$ = $1; } ;
value_expression : additive_expression { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::NONBOOLEAN); $$ = $1; } ;

or_expression
    : and_expression
    | or_expression OR and_expression
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); PG_CAT($$, ::ZK7NS::pg_act::LOGICAL_OR); }
    ;
and_expression
    : not_expression
    | and_expression AND not_expression
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); PG_CAT($$, ::ZK7NS::pg_act::LOGICAL_AND); }
    ;
not_expression
    : predicate
    | NOT_ not_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2); PG_CAT($$, ::ZK7NS::pg_act::LOGICAL_NOT); }
    ;

predicate
    : additive_expression
    | additive_expression comparison_operator additive_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | additive_expression comparison_operator quantifier '(' select_statement_query ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); }
    | additive_expression comparison_operator quantifier '(' additive_expression ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); }
    | EXISTS '(' select_statement_query ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); PG_CAT($$, ::ZK7NS::pg_act::EXISTS_); }
    | additive_expression ISNULL { YYGUARD; BUILD($$, RPN_Expr, $1, $2); PG_CAT($$, ::ZK7NS::pg_act::IS_NULL); }
    | additive_expression NOTNULL
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2); PG_CAT($$, ::ZK7NS::pg_act::IS_NULL | ::ZK7NS::pg_act::NOT_FLAG); }
    | additive_expression IS opt_not NULL_
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); PG_CAT($$, ::ZK7NS::pg_act::IS_NULL); }
    | additive_expression IS opt_not UNKNOWN
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); PG_CAT($$, ::ZK7NS::pg_act::IS_NULL); }
    | additive_expression IS opt_not TRUE_
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); PG_CAT($$, ::ZK7NS::pg_act::IS_TRUE); }
    | additive_expression IS opt_not FALSE_
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); PG_CAT($$, ::ZK7NS::pg_act::IS_FALSE); }
    | additive_expression IS DOCUMENT
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); PG_CAT($$, ::ZK7NS::pg_act::IS_DOCUMENT); }
    | additive_expression IS OF '(' data_type ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); PG_CAT($$, ::ZK7NS::pg_act::IS_OF_TYPE); }
    | additive_expression IS opt_not DISTINCT FROM additive_expression
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); PG_CAT($$, ::ZK7NS::pg_act::IS_DISTINCT_FROM); }
    | additive_expression opt_not like_word additive_expression opt_escape
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); PG_CAT($$, ::ZK7NS::pg_act::LIKE_); }
    | additive_expression opt_not SIMILAR TO additive_expression opt_escape
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); PG_CAT($$, ::ZK7NS::pg_act::REGEXP_LIKE); }
    | additive_expression opt_not BETWEEN additive_expression AND additive_expression
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); PG_CAT($$, ::ZK7NS::pg_act::BETWEEN_); }
    | additive_expression opt_not IN_ '(' expression_list ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); PG_CAT($$, ::ZK7NS::pg_act::IN_CAT); }
    | additive_expression opt_not IN_ '(' select_statement_query ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); PG_CAT($$, ::ZK7NS::pg_act::IN_CAT); }
    | additive_expression OVERLAPS additive_expression
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); PG_CAT($$, ::ZK7NS::pg_act::OVERLAPS_); }
    ;
opt_not
    : { }
    | NOT_ { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::NOT_FLAG); $$ = $1; }
    ;
like_word : LIKE | ILIKE ;
opt_escape
    : { }
    | ESCAPE StringLiteral
      { YYGUARD; WRAP($2, RPN_Expr); PG_CAT($2, ::ZK7NS::pg_act::STRING_LITERAL); BUILD($$, RPN_Escape, $1, $2); }
    ;
comparison_operator
    : Equal { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::EQUAL | ::ZK7NS::pg_act::CAN_BE_EQUAL); $$ = $1; }
    | NotEqual { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::NOT_EQUAL); $$ = $1; }
    | LessThanGreaterThan { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::NOT_EQUAL); $$ = $1; }
    | LessThan { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::LESS_THAN); $$ = $1; }
    | GreaterThan { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::GREATER_THAN); $$ = $1; }
    | LessThanOrEqual { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::LESS_THAN_OR_EQUAL | ::ZK7NS::pg_act::CAN_BE_EQUAL); $$ = $1; }
    | GreaterThanOrEqual { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::GREATER_THAN_OR_EQUAL | ::ZK7NS::pg_act::CAN_BE_EQUAL); $$ = $1; }
    | PgSqlComparisionOperator { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::PG_COMPARISION_OPERATOR); $$ = $1; }
    | AtAbs
      { YYGUARD; RENAME($1, RPT_PgSqlComparisionOperator); PG_CAT($1, ::ZK7NS::pg_act::PG_COMPARISION_OPERATOR); $$ = $1; }
    ;
quantifier
    : ALL { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::ALL_BIT); $$ = $1; }
    | ANY { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::ANY_BIT); $$ = $1; }
    | SOME { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::SOME_BIT); $$ = $1; }
    ;

additive_expression
    : multiplicative_expression
    | additive_expression additive_operator multiplicative_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | additive_expression OPERATOR '(' bare_operator_name ')' multiplicative_expression
      { YYGUARD; WRAP($4, RPN_QName); BUILD($2, RPN_Operator, $2, $3, $4, $5); BUILD($$, RPN_Expr, $1, $2, $6);
        PG_CAT($$, ::ZK7NS::pg_act::OPERATOR_); }
    ;
additive_operator
    : '+' { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::PLUS); $$ = $1; }
    | '-' { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::MINUS); $$ = $1; }
    | '^' { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::EXPON); $$ = $1; }
    | '#' { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::BIT_XOR); $$ = $1; }
    | '|' { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::BIT_OR); $$ = $1; }
    | '&' { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::BIT_AND); $$ = $1; }
    | '~' { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::LIKEC); $$ = $1; }
    | ExclamationTilde { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::LIKEC | ::ZK7NS::pg_act::NOT_FLAG); $$ = $1; }
    | TildeAsterisk { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::LIKEI); $$ = $1; }
    | ExclamationTildeAsterisk { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::LIKEI | ::ZK7NS::pg_act::NOT_FLAG); $$ = $1; }
    | LessThanLessThan { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::BIT_LEFTSHIFT); $$ = $1; }
    | GreaterThanGreaterThan { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::BIT_RIGHTSHIFT); $$ = $1; }
    | Cat { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::STRING_CONCAT); $$ = $1; }
    | ':' { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::BOUNDS); $$ = $1; }
    ;
multiplicative_expression
    : unary_expression
    | multiplicative_expression multiplicative_operator unary_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    ;
multiplicative_operator
    : '*' { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::MUL); $$ = $1; }
    | '/' { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::DIV); $$ = $1; }
    | '%' { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::MODULUS); $$ = $1; }
    ;
unary_expression
    : prefix_operator unary_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2); }
    | postfix_expression
    | postfix_expression '!' { YYGUARD; BUILD($$, RPN_Expr, $1, $2); PG_CAT($$, ::ZK7NS::pg_act::FACTORIAL); }
    ;
prefix_operator
    : '+' { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::UNARY_PLUS); $$ = $1; }
    | '-' { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::UNARY_MINUS); $$ = $1; }
    | '~' { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::BIT_INVERT); $$ = $1; }
    | DoubleExclamationMark { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::FACTORIAL); $$ = $1; }
    | AtAbs { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::ABS_); $$ = $1; }
    | SquareRoot { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::SQUARE_ROOT); $$ = $1; }
    | CubeRoot { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::CUBE_ROOT); $$ = $1; }
    | PgSqlUnaryOperator { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::PG_UNARY_OPERATOR); $$ = $1; }
    | PgSqlComparisionOperator
      { YYGUARD; RENAME($1, RPT_PgSqlUnaryOperator); PG_CAT($1, ::ZK7NS::pg_act::PG_UNARY_OPERATOR); $$ = $1; }
    | '#' { YYGUARD; RENAME($1, RPT_PgSqlUnaryOperator); PG_CAT($1, ::ZK7NS::pg_act::PG_UNARY_OPERATOR); $$ = $1; }
    ;

postfix_expression
    : primary
    | postfix_expression ColonColon data_type
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); PG_CAT($$, ::ZK7NS::pg_act::CAST_ | ::ZK7NS::pg_act::NONBOOLEAN); }
    | typed_cast { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::CAST_ | ::ZK7NS::pg_act::NONBOOLEAN); $$ = $1; }
    ;
typed_cast
    : PgDataType StringLiteral { YYGUARD; TYPE_NAME($1); WRAP($1, RPN_DataType); BUILD($$, RPN_Expr, $1, $2); }
    | two_word_type StringLiteral { YYGUARD; WRAP($1, RPN_DataType); BUILD($$, RPN_Expr, $1, $2); }
    | two_word_varying '(' IntegerLiteral ')' StringLiteral
      { YYGUARD; WRAP($3, RPN_Size); BUILD($1, RPN_DataType, $1, $2, $3, $4); BUILD($$, RPN_Expr, $1, $5); }
    | PgDataType '(' IntegerLiteral ')' StringLiteral
      { YYGUARD; TYPE_NAME($1); WRAP($3, RPN_Size); BUILD($1, RPN_DataType, $1, $2, $3, $4); BUILD($$, RPN_Expr, $1, $5); }
    | PgDataType '(' IntegerLiteral ',' IntegerLiteral ')' StringLiteral
      { YYGUARD; if (!HAS_VALUE_CI($1, "NUMERIC")) PG_REJECT($1, EXPECTING_TEXT("NUMERIC"));
        TYPE_NAME($1); WRAP($3, RPN_Size); WRAP($5, RPN_Scale);
        BUILD($1, RPN_DataType, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Expr, $1, $7); }
    | PgDataType '(' expression_list ')'
      { YYGUARD; TYPE_NAME($1); WRAP($1, RPN_DataType); BUILD($$, RPN_Expr, $1, $2, $3, $4); }
    ;
two_word_type
    : DOUBLE PRECISION { YYGUARD; BUILD($$, RPN_Identifier, $1, $2); RENAME_KEYWORDS($$); WRAP($$, RPN_QName); }
    | two_word_varying
    ;
two_word_varying
    : BIT VARYING { YYGUARD; BUILD($$, RPN_Identifier, $1, $2); RENAME_KEYWORDS($$); WRAP($$, RPN_QName); }
    | CHARACTER VARYING { YYGUARD; BUILD($$, RPN_Identifier, $1, $2); RENAME_KEYWORDS($$); WRAP($$, RPN_QName); }
    ;

/* A parenthesised expression and a parenthesised list are separate rules, so
   that the ')' after one expression is shifted at once and only the token
   after it decides on a field selection: nested parentheses then parse
   without a parse fork per level. */
primary
    : '(' expression ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); PG_CAT($$, ::ZK7NS::pg_act::WITHIN_PARENS); }
    | '(' expressions ')'
      { YYGUARD; PG_CAT($2, ::ZK7NS::pg_act::LIST); BUILD($$, RPN_Expr, $1, $2, $3);
        PG_CAT($$, ::ZK7NS::pg_act::WITHIN_PARENS); }
    | '(' select_statement_query ')'
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); PG_CAT($$, ::ZK7NS::pg_act::WITHIN_PARENS); ]
    | literal
    | case_expression
    | function_call_expression
    | column_name { YYGUARD; WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::QNAME); $$ = $1; }
    | column_name subscripts
      { YYGUARD; WRAP($2, RPN_Todo); APPEND($1, $2); WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::ARRAY_); $$ = $1; }
    | type_keyword_name
      { YYGUARD; TYPE_NAME($1); WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::QNAME); $$ = $1; }
    | '(' function_call ')' subscripts
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); PG_CAT($$, ::ZK7NS::pg_act::WITHIN_PARENS); WRAP($$, RPN_QName);
        WRAP($$, RPN_Expr); PG_CAT($$, ::ZK7NS::pg_act::FUNCTION_CALL); }
    | '(' expression ')' field_selection
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); PG_CAT($$, ::ZK7NS::pg_act::WITHIN_PARENS); WRAP($$, RPN_QName);
        WRAP($$, RPN_Expr); PG_CAT($$, ::ZK7NS::pg_act::QNAME); }
    | BindIdentifier { YYGUARD; WRAP($1, RPN_QName); WRAP($1, RPN_Expr); PG_CAT($1, ::ZK7NS::pg_act::QNAME); $$ = $1; }
    ;
field_selection
    : '.' identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | field_selection '.' identifier { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
type_keyword_name
    : BIGSERIAL | ABSTIME | BOOL | BOX | CIDR | CIRCLE | DATE | FLOAT4 | FLOAT8 | INET | INT | INT2 | INT4 | INT8
    | INTEGER | INTERVAL | LINE | LSEG | MACADDR | MONEY | NAME | PATH | POINT | POLYGON | RELTIME | SERIAL
    | SERIAL4 | SERIAL8 | TEXT_ | VARBIT
    ;

subscripts
    : subscript_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | subscripts subscript_item { YYGUARD; APPEND($1, $2); $$ = $1; }
    | subscripts ',' subscript_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
subscript_item
    : '[' value_expression_list ']' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | '[' subscripts ']' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | '[' ']' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

expression_list
    : expression
    | expressions { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::LIST); $$ = $1; }
    ;
expressions
    : expression ',' expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | expressions ',' expression { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
value_expression_list
    : value_expression
    | value_expressions { YYGUARD; PG_CAT($1, ::ZK7NS::pg_act::LIST); $$ = $1; }
    ;
value_expressions
    : value_expression ',' value_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | value_expressions ',' value_expression { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
