/* Procedure calls and EXPLAIN. The arguments of a call become children of
   the procedure name's RPN_QName, after its identifier. */

call_statement
    : body_call_statement
    | EXECUTE PROCEDURE name1 opt_arg_list
      { YYGUARD; APPEND($3, $4); BUILD($$, RPN_Call, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

/* The call forms a procedure body accepts too. */
body_call_statement
    : CALL name1 opt_arg_list { YYGUARD; APPEND($2, $3); BUILD($$, RPN_Call, $1, $2); WRAP($$, RPN_Stmt); }
    | EXEC name1 opt_arg_list { YYGUARD; APPEND($2, $3); BUILD($$, RPN_Call, $1, $2); WRAP($$, RPN_Stmt); }
    ;

explain_statement
    : EXPLAIN explained_statement { YYGUARD; WRAP($2, RPN_ExplainFor); BUILD($$, RPN_Explain, $1, $2); WRAP($$, RPN_Stmt); }
    | EXPLAIN explain_option explained_statement
      { YYGUARD; WRAP($3, RPN_ExplainFor); BUILD($$, RPN_Explain, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

explain_option
    : VERBOSE
    | DISTRIBUTION
    | PLANTEXT
    | PLANGRAPH
    ;

/* The explained statement keeps its own RPN_Stmt wrapper. */
explained_statement
    : select_statement
    | insert_statement
    | update_statement
    | delete_statement
    ;
