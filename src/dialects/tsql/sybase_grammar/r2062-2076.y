/* Rules 2062..2076, the last of the Sybase grammar: the small literal
   expressions that option values and arguments use, and `identifier`, the
   one nonterminal every name passes through. Its error alternative lets a
   token that cannot go on where a name may stand be that name: a reserved
   word silently, anything not starting with a letter with a message; the
   code-completion stop word ends the parse with the expected tokens. */

qname_expression
    : /*#2062*/ simple_name { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, QNAME, $1); }
    ;

string_literal_expression
    : /*#2063*/ StringLiteral { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, STRING_LITERAL, $1); }
    ;

integer_literal_expression
    : /*#2064*/ IntegerLiteral { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, NUM_LITERAL, $1); }
    ;

/* A sign is an operator over the literal's own expression node. */
signed_integer_expression
    : /*#2065*/ IntegerLiteral { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, NUM_LITERAL, $1); }
    | /*#2066*/ '+' IntegerLiteral
      { YYGUARD; SYB_NODE_CAT($2, RPN_Expr, NUM_LITERAL, $2); SYB_NODE_CAT($$, RPN_Expr, UNARY_PLUS, $1, $2); }
    | /*#2067*/ '-' IntegerLiteral
      { YYGUARD; SYB_NODE_CAT($2, RPN_Expr, NUM_LITERAL, $2); SYB_NODE_CAT($$, RPN_Expr, UNARY_MINUS, $1, $2); }
    ;

local_variable_expression
    : /*#2068*/ AtIdentifier { YYGUARD; WRAP($1, RPN_QName); SYB_NODE_CAT($$, RPN_Expr, LOCAL_VAR, $1); }
    ;

numeric_literal_expression
    : /*#2069*/ number_token { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, NUM_LITERAL, $1); }
    ;

number_token
    : /*#2070*/ IntegerLiteral
    | /*#2071*/ DecimalLiteral
    | /*#2072*/ FloatLiteral
    ;

/* The recovery runs before the guard, on trial threads too: it may drop the
   reading or end the parse; only the renaming waits for the guard. */
identifier
    : /*#2073*/ Identifier
    | /*#2074*/ CrossIdentifier
    | /*#2075*/ CrossCrossIdentifier
    | /*#2076*/ error [ SYB_ID_RECOVERY($1); YYGUARD; RENAME($$, RPT_Identifier_); ]
    ;
