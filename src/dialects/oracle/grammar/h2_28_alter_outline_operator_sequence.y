/* ALTER OUTLINE, ALTER OPERATOR and ALTER SEQUENCE. */

alter_outline
    : ALTER OUTLINE aout_outline_name aout_change_list
      { YYGUARD; BUILD($1, RPN_AlterOutline, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | ALTER OUTLINE aout_public_or_private name aout_change_list
      { YYGUARD; BUILD($1, RPN_AlterOutline, $1, $2, $3, $4, $5);
        SUPPORTED($3, "9.0.1", UPPER_IS($3, "PUBLIC") ? "PUBLIC" : "PRIVATE"); BUILD($$, RPN_Stmt, $1); }
    ;

/* PUBLIC or PRIVATE directly followed by the changes is the outline's name. */
aout_outline_name
    : name
    | PUBLIC { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    | PRIVATE { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

aout_public_or_private
    : PUBLIC
    | PRIVATE
    ;

aout_change_list
    : aout_change { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | aout_change_list aout_change { YYGUARD; APPEND($1, $2); }
    ;

aout_change
    : REBUILD
    | RENAME TO ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CHANGE CATEGORY TO ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | ENABLE { YYGUARD; SUPPORTED($1, "10.1.0", "ENABLE"); }
    | DISABLE { YYGUARD; SUPPORTED($1, "10.1.0", "DISABLE"); }
    ;

alter_operator
    : ALTER OPERATOR qualified_name aop_change
      { YYGUARD; BUILD($1, RPN_AlterOperator, $1, $2, $3, $4); SUPPORTED($1, "9.2.0", "Alter Operator Statement");
        BUILD($$, RPN_Stmt, $1); }
    ;

aop_change
    : COMPILE
    | ADD BINDING binding_item
      { YYGUARD; BUILD($$, RPN_AddBindingClause, $1, $2, $3); SUPPORTED($$, "10.1.0", "Add Binding Clause"); }
    | DROP BINDING '(' type_spec_list ')' opt_force
      { YYGUARD; BUILD($$, RPN_DropBindingClause, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "10.1.0", "Drop Binding Clause"); }
    ;

alter_sequence
    : ALTER SEQUENCE qualified_name sequence_option_list
      { YYGUARD; WRAP($4, RPN_Sequence); BUILD($1, RPN_AlterSequence, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;
