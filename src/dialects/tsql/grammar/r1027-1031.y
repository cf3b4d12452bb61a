/* The value of an index option that names a language (the LANGUAGE of
   full-text columns and predicates): a hexadecimal or integer literal, a
   string, a name or a variable, each an expression of its own category. */

index_option_value
    : /*#1027*/ HexDigitLiteral { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, HEX_LITERAL, $1); }
    | /*#1028*/ IntegerLiteral { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, NUM_LITERAL, $1); }
    | /*#1029*/ string_constant
    | /*#1030*/ simple_name { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, QNAME, $1); }
    | /*#1031*/ local_variable { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, LOCAL_VAR, $1); }
    ;
