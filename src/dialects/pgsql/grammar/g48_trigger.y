/* CREATE TRIGGER and CREATE CONSTRAINT TRIGGER: timing, events, table,
   level, WHEN condition and the trigger function with its arguments. */

create_trigger_statement
    : CREATE TRIGGER qualified_name trigger_timing trigger_events ON qualified_name opt_trigger_level
      opt_trigger_condition EXECUTE PROCEDURE trigger_function_call
      { YYGUARD; BUILD($6, RPN_TriggerOn, $6, $7); BUILD($10, RPN_Call, $10, $11, $12); WRAP($10, RPN_Stmt);
        WRAP($10, RPN_StmtList); BUILD($2, RPN_TriggerBody, $2, $3, $4, $5, $6, $8, $9, $10);
        BUILD($1, RPN_CreateTrigger, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | CREATE CONSTRAINT TRIGGER qualified_name AFTER trigger_events ON qualified_name opt_referenced_table
      opt_constraint_attributes FOR EACH ROW opt_trigger_condition EXECUTE PROCEDURE procedure_call
      { YYGUARD; WRAP($5, RPN_TriggerTiming); BUILD($7, RPN_TriggerOn, $7, $8, $9); BUILD($11, RPN_TriggerType, $11, $12, $13);
        BUILD($15, RPN_Call, $15, $16, $17); WRAP($15, RPN_Stmt); WRAP($15, RPN_StmtList);
        BUILD($3, RPN_TriggerBody, $3, $4, $5, $6, $7, $10, $11, $14, $15);
        BUILD($1, RPN_CreateTrigger, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;
trigger_timing
    : BEFORE { YYGUARD; WRAP($1, RPN_TriggerTiming); $$ = $1; }
    | AFTER { YYGUARD; WRAP($1, RPN_TriggerTiming); $$ = $1; }
    ;
trigger_events
    : trigger_event { YYGUARD; WRAP($1, RPN_TriggerEvents); $$ = $1; }
    | trigger_events OR trigger_event { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
trigger_event
    : INSERT { YYGUARD; WRAP($1, RPN_TriggerEvent); $$ = $1; }
    | UPDATE { YYGUARD; WRAP($1, RPN_TriggerEvent); $$ = $1; }
    | DELETE_ { YYGUARD; WRAP($1, RPN_TriggerEvent); $$ = $1; }
    ;
opt_trigger_level
    : { }
    | FOR row_or_statement
      { YYGUARD; SUPPORTED($1, "9.0", "Column-level triggers"); BUILD($$, RPN_TriggerType, $1, $2); }
    | FOR EACH row_or_statement
      { YYGUARD; SUPPORTED($1, "9.0", "Column-level triggers"); BUILD($$, RPN_TriggerType, $1, $2, $3); }
    ;
row_or_statement : ROW | STATEMENT ;
opt_trigger_condition
    : { }
    | WHEN condition { YYGUARD; SUPPORTED($1, "9.0", "WHEN condition"); BUILD($$, RPN_TriggerWhen, $1, $2); }
    ;
opt_referenced_table
    : { }
    | FROM qualified_name { YYGUARD; BUILD($$, RPN_ReferencedTable, $1, $2); }
    ;
trigger_function_call
    : qualified_name '(' trigger_arguments ')' { YYGUARD; APPEND($1, $2, $3, $4); $$ = $1; }
    | qualified_name '(' ')' { YYGUARD; BUILD($2, RPN_ParamListEmpty, $2, $3); APPEND($1, $2); $$ = $1; }
    ;
trigger_arguments
    : trigger_argument { YYGUARD; WRAP($1, RPN_ParamList); $$ = $1; }
    | trigger_arguments ',' trigger_argument { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
trigger_argument
    : value_expression { YYGUARD; WRAP($1, RPN_Param); $$ = $1; }
    | DOUBLE PRECISION
      { YYGUARD; BUILD($$, RPN_Identifier, $1, $2); RENAME_KEYWORDS($$); WRAP($$, RPN_QName); WRAP($$, RPN_Expr);
        PG_CAT($$, ::ZK7NS::pg_act::QNAME); WRAP($$, RPN_Param); }
    ;
