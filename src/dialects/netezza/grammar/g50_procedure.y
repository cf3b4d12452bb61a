/* CREATE [OR REPLACE] PROCEDURE with its options, and the pieces every
   routine statement shares: the parameter type list and RETURNS. Each option
   kind may stand once (duplicate-clause records, domain the statement). */

/* OR REPLACE is the CREATE statements' shared opt_or_replace. */
create_procedure_statement
    : CREATE opt_or_replace procedure_head
      { YYGUARD; BUILD($$, RPN_CreateProcedure, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

procedure_head
    : PROCEDURE name1 param_type_list procedure_options
      { YYGUARD; BUILD($$, RPN_ProcedureBody, $1, $2, $3, $4); }
    ;

procedure_options
    : procedure_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | procedure_options procedure_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

procedure_option
    : LANGUAGE NZPLSQL { YYGUARD; BUILD($$, RPN_RoutineLanguage, $1, $2); USEQ($$, 1001, RPN_CreateProcedure); }
    | returns_clause { YYGUARD; USEQ($$, 1002, RPN_CreateProcedure); }
    | execute_as_clause { YYGUARD; USEQ($$, 1003, RPN_CreateProcedure); }
    | procedure_as_clause { YYGUARD; USEQ($$, 1004, RPN_CreateProcedure); }
    ;

execute_as_clause
    : EXECUTE AS CALLER { YYGUARD; BUILD($$, RPN_Authid, $1, $2, $3); }
    | EXECUTE AS OWNER { YYGUARD; BUILD($$, RPN_Authid, $1, $2, $3); }
    ;

/* The body between BEGIN_PROC and END_PROC, or a string left unparsed. */
procedure_as_clause
    : AS BEGIN_PROC procedure_body END_PROC { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | AS StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* Parameters have types only. */
param_type_list
    : '(' ')' { YYGUARD; BUILD($$, RPN_ParamDeclListEmpty, $1, $2); }
    | '(' param_type_items ')' { YYGUARD; WRAP($2, RPN_ParamDeclList); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

param_type_items
    : data_type_param { YYGUARD; WRAP($1, RPN_ParamDeclItem); BUILD($$, TMP_LIST2, $1); }
    | param_type_items ',' data_type_param { YYGUARD; WRAP($3, RPN_ParamDeclItem); APPEND($1, $2, $3); $$ = $1; }
    ;

returns_clause
    : RETURNS data_type_return { YYGUARD; BUILD($$, RPN_Returns, $1, $2); }
    ;
