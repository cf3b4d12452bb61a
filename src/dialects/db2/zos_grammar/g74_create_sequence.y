/* CREATE SEQUENCE with its options, side by side or separated by commas;
   each option but the ORDER forms may be written once. The numbers of the
   options are expressions of the num_literal category. */

statement
    : create_sequence_statement
    ;

create_sequence_statement
    : CREATE SEQUENCE routine_name { YYGUARD; ZOS_STMT($$, RPN_CreateSequence, $1, $2, $3); }
    | CREATE SEQUENCE routine_name create_sequence_options
      { YYGUARD; WRAP($4, RPN_Sequence); ZOS_STMT($$, RPN_CreateSequence, $1, $2, $3, $4); }
    ;

create_sequence_options
    : create_sequence_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | create_sequence_options create_sequence_option { YYGUARD; APPEND($1, $2); }
    | create_sequence_options ',' create_sequence_option { YYGUARD; APPEND($1, $2, $3); }
    ;

create_sequence_option
    : AS parameter_data_type { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1001, RPN_CreateSequence); }
    | START WITH sequence_number { YYGUARD; BUILD($$, RPN_StartWith, $1, $2, $3); USEQ($$, 1002, RPN_CreateSequence); }
    | INCREMENT BY sequence_number
      { YYGUARD; BUILD($$, RPN_IncrementBy, $1, $2, $3); USEQ($$, 1003, RPN_CreateSequence); }
    | MINVALUE sequence_number { YYGUARD; BUILD($$, RPN_Minvalue, $1, $2); USEQ($$, 1004, RPN_CreateSequence); }
    | NO MINVALUE { YYGUARD; BUILD($$, RPN_Minvalue, $1, $2); USEQ($$, 1004, RPN_CreateSequence); }
    | NOMINVALUE
      { YYGUARD; DEPRECATED($1, "", "Use: NO MINVALUE", "Compatibility with previous versions of DB2: NOMINVALUE");
        WRAP($1, RPN_Minvalue); USEQ($1, 1004, RPN_CreateSequence); $$ = $1; }
    | MAXVALUE sequence_number { YYGUARD; BUILD($$, RPN_Maxvalue, $1, $2); USEQ($$, 1005, RPN_CreateSequence); }
    | NO MAXVALUE { YYGUARD; BUILD($$, RPN_Maxvalue, $1, $2); USEQ($$, 1005, RPN_CreateSequence); }
    | NOMAXVALUE
      { YYGUARD; DEPRECATED($1, "", "Use: NO MAXVALUE", "Compatibility with previous versions of DB2: NOMAXVALUE");
        WRAP($1, RPN_Maxvalue); USEQ($1, 1005, RPN_CreateSequence); $$ = $1; }
    | CYCLE { YYGUARD; WRAP($1, RPN_Cycle); USEQ($1, 1006, RPN_CreateSequence); $$ = $1; }
    | NO CYCLE { YYGUARD; BUILD($$, RPN_Cycle, $1, $2); USEQ($$, 1006, RPN_CreateSequence); }
    | NOCYCLE
      { YYGUARD; DEPRECATED($1, "", "Use: NO CYCLE", "Compatibility with previous versions of DB2: NOCYCLE");
        WRAP($1, RPN_Cycle); USEQ($1, 1006, RPN_CreateSequence); $$ = $1; }
    | CACHE IntegerLiteral
      { YYGUARD; ZOS_SEQUENCE_NUMBER($2); BUILD($$, RPN_Cache, $1, $2); USEQ($$, 1007, RPN_CreateSequence); }
    | NO CACHE { YYGUARD; BUILD($$, RPN_Cache, $1, $2); USEQ($$, 1007, RPN_CreateSequence); }
    | NOCACHE
      { YYGUARD; DEPRECATED($1, "", "Use: NO CACHE", "Compatibility with previous versions of DB2: NOCACHE");
        WRAP($1, RPN_Cache); USEQ($1, 1007, RPN_CreateSequence); $$ = $1; }
    | ORDER { YYGUARD; WRAP($1, RPN_Order); $$ = $1; }
    | NO ORDER { YYGUARD; BUILD($$, RPN_Order, $1, $2); }
    | NOORDER
      { YYGUARD; DEPRECATED($1, "", "Use: NO ORDER", "Compatibility with previous versions of DB2: NOORDER");
        WRAP($1, RPN_Order); $$ = $1; }
    ;

/* n, +n or -n: the sign's category passes to the outer expression. */
sequence_number
    : IntegerLiteral { YYGUARD; ZOS_SEQUENCE_NUMBER($1); $$ = $1; }
    | sequence_sign IntegerLiteral { YYGUARD; ZOS_SEQUENCE_NUMBER($2); BUILD($$, RPN_Expr, $1, $2); }
    ;

sequence_sign
    : '+' { YYGUARD; EXPR_CAT($1, ::ZK7NS::zos_act::UNARY_PLUS); }
    | '-' { YYGUARD; EXPR_CAT($1, ::ZK7NS::zos_act::UNARY_MINUS); }
    ;
