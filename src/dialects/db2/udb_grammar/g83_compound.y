/* The SQL PL compound statement [label:] BEGIN [[NOT] ATOMIC] ... END
   [label]: the body holds the declarations (g84), then the procedure
   statements, each with its ";". It is a procedure statement and the body
   of routines and triggers (g86, g87). */

sql_procedure_statement
    : compound_statement
    ;

compound_statement
    : BEGIN opt_atomic compound_body END opt_end_label
      { YYGUARD; bool empty = IS_EMPTY($3); BUILD($$, RPN_Block, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt);
        if (empty) { UNDOCUMENTED($$, "0", "Empty statement-list"); SUPPORTED($$, "9.1.0", "Empty statement-list"); } }
    ;

opt_atomic
    : { }
    | ATOMIC
    | NOT_ ATOMIC { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* The declaration section, an RPN_Stmt over its RPN_DeclSet, comes first
   in the body's RPN_StmtList. */
compound_body
    : { }
    | compound_declarations { YYGUARD; WRAP($1, RPN_DeclSet); WRAP($1, RPN_Stmt); WRAP($1, RPN_StmtList); $$ = $1; }
    | procedure_statement_list { YYGUARD; WRAP($1, RPN_StmtList); $$ = $1; }
    | compound_declarations procedure_statement_list
      { YYGUARD; WRAP($1, RPN_DeclSet); WRAP($1, RPN_Stmt); BUILD($$, RPN_StmtList, $1, $2); }
    ;
