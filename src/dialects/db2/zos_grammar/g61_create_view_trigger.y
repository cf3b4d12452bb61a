/* CREATE VIEW and CREATE TRIGGER. A view's AS query carries the deferred
   check that its column list and select list have the same number of items.
   A trigger's action is one SQL statement or a BEGIN ATOMIC block. */

statement
    : create_view_statement
    | create_trigger_statement
    ;

create_view_statement
    : CREATE VIEW qualified_name opt_view_columns view_query opt_check_option
      { YYGUARD; CHECK_EVENT($5, 108); ZOS_STMT($$, RPN_CreateView, $1, $2, $3, $4, $5, $6); }
    ;

opt_view_columns
    : { }
    | '(' view_column_names ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

view_query
    : AS fullselect { YYGUARD; BUILD($$, RPN_CreateAs, $1, $2); }
    ;

opt_check_option
    : { }
    | WITH CHECK OPTION { YYGUARD; BUILD($$, RPN_WithCheckOption, $1, $2, $3); }
    | WITH CASCADED CHECK OPTION { YYGUARD; BUILD($$, RPN_WithCheckOption, $1, $2, $3, $4); }
    | WITH LOCAL CHECK OPTION { YYGUARD; BUILD($$, RPN_WithCheckOption, $1, $2, $3, $4); }
    ;

/* ---- CREATE TRIGGER ---- */
create_trigger_statement
    : CREATE TRIGGER qualified_name trigger_timing trigger_event trigger_on opt_trigger_referencing
      opt_trigger_granularity opt_mode_db2sql opt_trigger_secured trigger_action
      { YYGUARD; WRAP($5, RPN_TriggerEvents);
        BUILD($2, RPN_TriggerBody, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11);
        ZOS_STMT($$, RPN_CreateTrigger, $1, $2); }
    ;

trigger_timing
    : NO CASCADE BEFORE { YYGUARD; BUILD($$, RPN_TriggerTiming, $1, $2, $3); }
    | BEFORE { YYGUARD; WRAP($1, RPN_TriggerTiming); $$ = $1; }
    | AFTER { YYGUARD; WRAP($1, RPN_TriggerTiming); $$ = $1; }
    | INSTEAD OF { YYGUARD; BUILD($$, RPN_TriggerTiming, $1, $2); SUPPORTED($$, "9.1.0", "INSTEAD OF"); }
    ;

trigger_event
    : INSERT { YYGUARD; WRAP($1, RPN_TriggerEvent); $$ = $1; }
    | DELETE_ { YYGUARD; WRAP($1, RPN_TriggerEvent); $$ = $1; }
    | UPDATE { YYGUARD; WRAP($1, RPN_TriggerEvent); $$ = $1; }
    | UPDATE OF key_column_names { YYGUARD; BUILD($2, TMP_LIST, $2, $3); BUILD($$, RPN_TriggerEvent, $1, $2); }
    ;

trigger_on
    : ON qualified_name { YYGUARD; BUILD($$, RPN_TriggerOn, $1, $2); }
    ;

opt_trigger_referencing
    : { }
    | REFERENCING trigger_referencing_items { YYGUARD; BUILD($$, RPN_TriggerReferencing, $1, $2); }
    ;

trigger_referencing_items
    : trigger_referencing_item { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | trigger_referencing_items trigger_referencing_item { YYGUARD; APPEND($1, $2); }
    ;

trigger_referencing_item
    : trigger_transition_words trigger_correlation { YYGUARD; BUILD($$, RPN_TriggerReferencingItem, $1, $2); }
    ;

trigger_transition_words
    : OLD
    | NEW_
    | OLD ROW { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NEW_ ROW { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | OLD_TABLE
    | NEW_TABLE
    | OLD TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NEW_ TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

trigger_correlation
    : identifier { YYGUARD; WRAP($1, RPN_QName); WRAP($1, RPN_Alias); $$ = $1; }
    | AS identifier { YYGUARD; WRAP($2, RPN_QName); BUILD($$, RPN_Alias, $1, $2); }
    ;

opt_trigger_granularity
    : { }
    | FOR EACH ROW { YYGUARD; BUILD($$, RPN_TriggerType, $1, $2, $3); }
    | FOR EACH STATEMENT { YYGUARD; BUILD($$, RPN_TriggerType, $1, $2, $3); }
    ;

opt_mode_db2sql
    : { }
    | MODE DB2SQL { YYGUARD; BUILD($$, RPN_ModeDb2sql, $1, $2); }
    ;

opt_trigger_secured
    : { }
    | secured_clause
    ;

trigger_action
    : triggered_statement { YYGUARD; WRAP($1, RPN_StmtList); $$ = $1; }
    | WHEN '(' search_condition ')' triggered_statement
      { YYGUARD; BUILD($1, RPN_TriggerWhen, $1, $2, $3, $4); WRAP($5, RPN_StmtList); BUILD($$, TMP_LIST, $1, $5); }
    ;

triggered_statement
    : procedure_simple_statement
    | BEGIN ATOMIC atomic_statement_list END { YYGUARD; ZOS_STMT($$, RPN_Block, $1, $2, $3, $4); }
    ;

/* The statements of BEGIN ATOMIC, each with its ";". */
atomic_statement_list
    : atomic_statement ';' { YYGUARD; WRAP($1, RPN_StmtList); APPEND($1, $2); $$ = $1; }
    | atomic_statement_list atomic_statement ';' { YYGUARD; APPEND($1, $2, $3); }
    ;

atomic_statement
    : procedure_simple_statement
    | fullselect { YYGUARD; WRAP($1, RPN_Select); WRAP($1, RPN_Stmt); $$ = $1; }
    ;
