/* Search conditions (OR, AND, NOT, parentheses, SELECTIVITY) in their two
   forms, the SQL search condition and the SQL PL condition that also
   takes boolean operands, and the predicates. Categories: condition
   0x2000000, logical_or 151, logical_and 153, logical_not 154, the
   comparison codes 40 to 47 with can_be_equal_bit 0x4000000, between 100,
   exists 101, in 102, like 103, is_null 110, is_of_type 116,
   is_xml_validated 256, not_bit 0x80000000. */

search_condition
    : search_or { YYGUARD; EXPR_CAT($1, UDB_CONDITION); $$ = $1; }
    ;

search_or
    : search_and
    | search_or OR search_and { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, UDB_LOGICAL_OR); }
    ;

search_and
    : search_not
    | search_and AND search_not { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, UDB_LOGICAL_AND); }
    ;

search_not
    : search_factor
    | NOT_ search_not { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, UDB_LOGICAL_NOT); }
    ;

search_factor
    : predicate
    | predicate selectivity_clause { YYGUARD; APPEND($1, $2); $$ = $1; }
    | '(' search_condition ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, UDB_WITHIN_PARENS); }
    ;

selectivity_clause
    : SELECTIVITY numeric_literal_token { YYGUARD; BUILD($1, RPN_ConditionSelectivity, $1, $2); BUILD($$, RPN_Todo, $1); }
    ;

numeric_literal_token
    : IntegerLiteral
    | DecimalLiteral
    | FloatLiteral
    ;

/* ---- The SQL PL condition (IF, ELSEIF, CASE WHEN, EXIT WHEN) ---- */

sqlpl_condition
    : sqlpl_or { YYGUARD; EXPR_CAT($1, UDB_CONDITION); $$ = $1; }
    ;

sqlpl_or
    : sqlpl_and
    | sqlpl_or OR sqlpl_and { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, UDB_LOGICAL_OR); }
    ;

sqlpl_and
    : sqlpl_not
    | sqlpl_and AND sqlpl_not { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, UDB_LOGICAL_AND); }
    ;

sqlpl_not
    : sqlpl_factor
    | NOT_ sqlpl_not { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, UDB_LOGICAL_NOT); }
    ;

sqlpl_factor
    : predicate
    | predicate selectivity_clause { YYGUARD; APPEND($1, $2); $$ = $1; }
    | '(' sqlpl_condition ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, UDB_WITHIN_PARENS); }
    | boolean_operand
    ;

/* A boolean operand standing alone as a condition. */
boolean_operand
    : host_variable { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_BIND_VAR); $$ = $1; }
    | qualified_name { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_COLUMN_OR_REGISTER); $$ = $1; }
    | sequence_word { YYGUARD; WRAP($1, RPN_QName); WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_COLUMN_OR_REGISTER); $$ = $1; }
    | function_call
    | TRUE_
    | FALSE_
    | cursor_attribute
    ;

sequence_word
    : NEXT | NEXTVAL | PREVVAL | PREVIOUS
    ;

/* ---- Predicates ---- */

predicate
    : expression comparison_operator expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | row_expression comparison_operator row_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | expression comparison_operator quantifier '(' fullselect ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); }
    | row_expression comparison_operator quantifier '(' fullselect ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); }
    | expression opt_not BETWEEN expression AND expression
      { YYGUARD; UDB_NOT_FLAG($2); BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); EXPR_CAT($$, UDB_BETWEEN); }
    | EXISTS '(' fullselect ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, UDB_EXISTS); }
    | expression opt_not IN_ in_operand
      { YYGUARD; UDB_NOT_FLAG($2); BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, UDB_IN); }
    | row_expression opt_not IN_ '(' fullselect ')'
      { YYGUARD; UDB_NOT_FLAG($2); BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); EXPR_CAT($$, UDB_IN); }
    | expression opt_not LIKE expression opt_escape_clause
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); EXPR_CAT($$, UDB_LIKE); UDB_NOT_FLAG_ON($$, $2); }
    | expression IS opt_not NULL_
      { YYGUARD; UDB_NOT_FLAG($3); BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, UDB_IS_NULL); }
    | expression IS opt_not OF type_list
      { YYGUARD; UDB_NOT_FLAG($3); BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); EXPR_CAT($$, UDB_IS_OF_TYPE); }
    | expression opt_not OF DYNAMIC TYPE type_list
      { YYGUARD; UDB_NOT_FLAG($2); BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6); EXPR_CAT($$, UDB_IS_OF_TYPE); }
    | expression IS opt_not OF DYNAMIC TYPE type_list
      { YYGUARD; UDB_NOT_FLAG($3); BUILD($$, RPN_Expr, $1, $2, $3, $4, $5, $6, $7); EXPR_CAT($$, UDB_IS_OF_TYPE); }
    | expression IS VALIDATED
      { YYGUARD; SUPPORTED_RANGE($2, "9.1.1", $2, $3, "IS VALIDATED predicate"); BUILD($$, RPN_Expr, $1, $2, $3);
        EXPR_CAT($$, UDB_IS_XML_VALIDATED); }
    | XMLEXISTS '(' StringLiteral opt_xml_passing ')'
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($3, RPN_Param); WRAP($3, RPN_ParamList);
        if (!IS_EMPTY($4)) WRAP($4, RPN_XmlqueryArgsClause); BUILD($1, RPN_QName, $1, $2, $3, $4, $5);
        BUILD($$, RPN_Expr, $1); EXPR_CAT($$, UDB_QNAME); SUPPORTED($$, "9.1.1", "XMLEXISTS predicate"); }
    | identifier IS opt_not cursor_state
      { YYGUARD; SUPPORTED_RANGE($2, "9.7.0", $2, $4, "IS [NOT] {OPEN|FOUND} predicate");
        BUILD($$, RPN_Expr, $1, $2, $3, $4); EXPR_CAT($$, UDB_CURSOR_ATTRIBUTE); }
    ;

comparison_operator
    : Equal { YYGUARD; EXPR_CAT($1, UDB_EQUAL | UDB_CAN_BE_EQUAL); }
    | NotEqual { YYGUARD; EXPR_CAT($1, UDB_NOT_EQUAL); }
    | LessThan { YYGUARD; EXPR_CAT($1, UDB_LESS_THAN); }
    | GreaterThan { YYGUARD; EXPR_CAT($1, UDB_GREATER_THAN); }
    | LessThanOrEqual { YYGUARD; EXPR_CAT($1, UDB_LESS_THAN_OR_EQUAL | UDB_CAN_BE_EQUAL); }
    | GreaterThanOrEqual { YYGUARD; EXPR_CAT($1, UDB_GREATER_THAN_OR_EQUAL | UDB_CAN_BE_EQUAL); }
    ;

quantifier
    : ALL { YYGUARD; EXPR_CAT($1, UDB_ALL_BIT); }
    | ANY { YYGUARD; EXPR_CAT($1, UDB_ANY_BIT); }
    | SOME { YYGUARD; EXPR_CAT($1, UDB_SOME_BIT); }
    ;

opt_not
    : { }
    | NOT_
    ;

in_operand
    : row_expression
    | expression
    ;

opt_escape_clause
    : { }
    | ESCAPE expression { YYGUARD; BUILD($$, RPN_Escape, $1, $2); }
    ;

cursor_state
    : OPEN
    | FOUND
    ;

/* The types of IS OF. */
type_list
    : '(' type_items ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

type_items
    : type_item { YYGUARD; WRAP($1, RPN_TypeItemList); $$ = $1; }
    | type_items ',' type_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

type_item
    : qualified_name { YYGUARD; WRAP($1, RPN_DataType); WRAP($1, RPN_TypeItem); $$ = $1; }
    | ONLY qualified_name { YYGUARD; WRAP($2, RPN_DataType); BUILD($$, RPN_TypeItem, $1, $2); }
    | ONLY
      { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); WRAP($1, RPN_DataType); WRAP($1, RPN_TypeItem); $$ = $1; }
    ;

/* "(" expression "," expression ... ")" */
row_expression
    : '(' expression ',' expression_tail ')'
      { YYGUARD; BUILD($2, RPN_Expr, $2, $3, $4); EXPR_CAT($2, UDB_LIST); BUILD($$, RPN_Expr, $1, $2, $5);
        EXPR_CAT($$, UDB_WITHIN_PARENS); }
    ;

expression_tail
    : expression { YYGUARD; WRAP($1, TMP_LIST); $$ = $1; }
    | expression_tail ',' expression { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

expression_list
    : expression { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_LIST); $$ = $1; }
    | expression_list ',' expression { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
