/* ALTER SEQUENCE with its options, side by side or separated by commas,
   each option with its duplicate-clause entry. */

statement
    : alter_sequence_statement
    ;

alter_sequence_statement
    : ALTER SEQUENCE routine_name alter_sequence_options
      { YYGUARD; WRAP($4, RPN_Sequence); ZOS_STMT($$, RPN_AlterSequence, $1, $2, $3, $4);
        SUPPORTED($$, "7.2.0", "ALTER SEQUENCE"); }
    ;

alter_sequence_options
    : alter_sequence_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | alter_sequence_options alter_sequence_option { YYGUARD; APPEND($1, $2); }
    | alter_sequence_options ',' alter_sequence_option { YYGUARD; APPEND($1, $2, $3); }
    ;

alter_sequence_option
    : RESTART { YYGUARD; WRAP($1, RPN_Restart); USEQ($1, 1001, RPN_AlterSequence); $$ = $1; }
    | RESTART WITH signed_constant
      { YYGUARD; BUILD($$, RPN_Restart, $1, $2, $3); USEQ($$, 1001, RPN_AlterSequence); }
    | INCREMENT BY signed_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1002, RPN_AlterSequence); }
    | sequence_minvalue { YYGUARD; USEQ($1, 1003, RPN_AlterSequence); }
    | sequence_maxvalue { YYGUARD; USEQ($1, 1004, RPN_AlterSequence); }
    | sequence_cycle { YYGUARD; USEQ($1, 1005, RPN_AlterSequence); }
    | sequence_cache { YYGUARD; USEQ($1, 1006, RPN_AlterSequence); }
    | sequence_order { YYGUARD; USEQ($1, 1007, RPN_AlterSequence); }
    ;

/* The bound, cycle, cache and order forms, which identity alterations of
   ALTER TABLE take as well. */
sequence_minvalue
    : MINVALUE signed_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NO MINVALUE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NOMINVALUE
    ;

sequence_maxvalue
    : MAXVALUE signed_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NO MAXVALUE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NOMAXVALUE
    ;

sequence_cycle
    : CYCLE
    | NO CYCLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NOCYCLE
    ;

sequence_cache
    : CACHE IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NO CACHE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NOCACHE
    ;

sequence_order
    : ORDER
    | NO ORDER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NOORDER
    ;
