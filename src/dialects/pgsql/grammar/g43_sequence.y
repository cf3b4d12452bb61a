/* CREATE SEQUENCE and the sequence options; the options may come in any
   order and repeat. */

create_sequence_statement
    : CREATE SEQUENCE qualified_name opt_sequence_options
      { YYGUARD; BUILD($1, RPN_CreateSequence, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | CREATE temporary SEQUENCE qualified_name opt_sequence_options
      { YYGUARD; BUILD($1, RPN_CreateSequence, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    ;
opt_sequence_options
    : { }
    | sequence_options
    ;
sequence_options
    : sequence_option { YYGUARD; WRAP($1, RPN_Sequence); $$ = $1; }
    | sequence_options sequence_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
sequence_option
    : START sequence_integer { YYGUARD; BUILD($$, RPN_StartWith, $1, $2); }
    | START WITH sequence_integer { YYGUARD; BUILD($$, RPN_StartWith, $1, $2, $3); }
    | sequence_setting
    | OWNED BY column_name { YYGUARD; BUILD($$, RPN_OwnedBy, $1, $2, $3); }
    | OWNED BY NONE { YYGUARD; BUILD($$, RPN_OwnedBy, $1, $2, $3); }
    ;
sequence_setting
    : INCREMENT sequence_integer { YYGUARD; BUILD($$, RPN_IncrementBy, $1, $2); }
    | INCREMENT BY sequence_integer { YYGUARD; BUILD($$, RPN_IncrementBy, $1, $2, $3); }
    | MAXVALUE sequence_integer { YYGUARD; BUILD($$, RPN_Maxvalue, $1, $2); }
    | NO MAXVALUE { YYGUARD; BUILD($$, RPN_Maxvalue, $1, $2); }
    | MINVALUE sequence_integer { YYGUARD; BUILD($$, RPN_Minvalue, $1, $2); }
    | NO MINVALUE { YYGUARD; BUILD($$, RPN_Minvalue, $1, $2); }
    | CYCLE { YYGUARD; WRAP($1, RPN_Cycle); $$ = $1; }
    | NO CYCLE { YYGUARD; BUILD($$, RPN_Cycle, $1, $2); }
    | CACHE IntegerLiteral
      { YYGUARD; WRAP($2, RPN_Expr); PG_CAT($2, ::ZK7NS::pg_act::NUM_LITERAL | ::ZK7NS::pg_act::NONBOOLEAN);
        BUILD($$, RPN_Cache, $1, $2); }
    | NO CACHE { YYGUARD; BUILD($$, RPN_Cache, $1, $2); }
    ;
sequence_integer
    : signed_integer_plain { YYGUARD; WRAP($1, RPN_Expr); $$ = $1; }
    ;
