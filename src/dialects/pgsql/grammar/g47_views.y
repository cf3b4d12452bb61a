/* CREATE VIEW with its column names, CREATE RULE with its event, condition
   and actions, and CREATE SCHEMA with its owner and the statements it holds. */

create_view_statement
    : CREATE OR REPLACE opt_view_temporary VIEW qualified_name opt_view_columns AS select_statement_query
      { YYGUARD; WRAP($9, RPN_Select); BUILD($8, RPN_CreateAs, $8, $9);
        BUILD($1, RPN_CreateView, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1); }
    | CREATE opt_view_temporary VIEW qualified_name opt_view_columns AS select_statement_query
      { YYGUARD; WRAP($7, RPN_Select); BUILD($6, RPN_CreateAs, $6, $7);
        BUILD($1, RPN_CreateView, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    ;
opt_view_temporary : { } | temporary ;
opt_view_columns
    : { }
    | '(' view_columns ')' { YYGUARD; WRAP($2, RPN_RelationalProperties); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
view_columns
    : simple_name { YYGUARD; WRAP($1, RPN_ColumnSpec); BUILD($$, TMP_LIST2, $1); }
    | view_columns ',' simple_name { YYGUARD; WRAP($3, RPN_ColumnSpec); APPEND($1, $2, $3); $$ = $1; }
    ;

/* ---- CREATE RULE: a parenthesised action list holds pairs of actions ---- */
create_rule_statement
    : CREATE opt_or_replace RULE qualified_name AS ON rule_event TO qualified_name opt_rule_condition
      DO opt_also_or_instead rule_actions
      { YYGUARD; BUILD($1, RPN_CreateRule, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13);
        BUILD($$, RPN_Stmt, $1); }
    ;
opt_or_replace
    : { }
    | OR REPLACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
rule_event : SELECT | UPDATE | DELETE_ | INSERT ;
/* The condition may also be written without WHERE: the bare condition. */
opt_rule_condition
    : { }
    | WHERE condition { YYGUARD; BUILD($$, RPN_Where, $1, $2); WRAP($$, RPN_IndexAttribute); }
    | condition
    ;
opt_also_or_instead : { } | ALSO | INSTEAD ;
rule_actions
    : NOTHING { YYGUARD; WRAP($1, RPN_NothingStmt); WRAP($1, RPN_Stmt); WRAP($1, RPN_StmtList); $$ = $1; }
    | rule_action { YYGUARD; WRAP($1, RPN_StmtList); $$ = $1; }
    | '(' rule_action_pairs ')' { YYGUARD; WRAP($2, RPN_StmtList); BUILD($$, TMP_LIST, $1, $2, $3); }
    | '(' rule_action_pairs ';' ')' { YYGUARD; BUILD($2, RPN_StmtList, $2, $3); BUILD($$, TMP_LIST, $1, $2, $4); }
    ;
rule_action_pairs
    : rule_action_pair
    | rule_action_pairs ';' rule_action_pair { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
rule_action_pair
    : rule_action ';' rule_action { YYGUARD; BUILD($$, TMP_LIST2, $1, $2, $3); }
    ;
rule_action : select_statement | update_statement | delete_statement | insert_statement | notify_statement ;

/* ---- CREATE SCHEMA ---- */
create_schema_statement
    : CREATE SCHEMA schema_head { YYGUARD; BUILD($1, RPN_CreateSchema, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | CREATE SCHEMA schema_head schema_elements
      { YYGUARD; WRAP($4, RPN_StmtList); BUILD($1, RPN_CreateSchema, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;
schema_head
    : simple_name
    | schema_authorization
    | simple_name schema_authorization { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
schema_authorization
    : AUTHORIZATION simple_name { YYGUARD; BUILD($$, RPN_AuthorizationOwner, $1, $2); }
    ;
schema_elements
    : schema_element { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | schema_elements schema_element { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;
schema_element
    : create_table_statement
    | create_view_statement
    | create_index_statement
    | create_sequence_statement
    | create_trigger_statement
    | grant_statement
    ;
