/* CREATE [OR REPLACE] TRIGGER (the SQL form with its timing, events,
   REFERENCING, FOR EACH, MODE DB2SQL, WHEN and action, the PL/SQL form
   with a DECLARE or BEGIN block as its action, and the wrapped form), CREATE [SPECIFIC] METHOD (external and SQL method bodies) and
   CREATE [OR REPLACE] NICKNAME (for a remote object, or with its own
   columns for a server). Remote names, option values and external names
   are text of the tree only. */

statement
    : create_trigger_statement
    | create_method_statement
    | create_nickname_statement
    ;

/* ---- CREATE TRIGGER ---- */

create_trigger_statement
    : CREATE routine_or_replace TRIGGER trigger_name trigger_timing trigger_events trigger_on
      opt_trigger_referencing opt_trigger_for_each opt_trigger_mode trigger_action
      { YYGUARD;
        if (UDB_TIMING_IS($5, "before")) {
          UNDOCUMENTED($5, "0", "BEFORE instead of NO CASCADE BEFORE");
          SUPPORTED($5, "9.1.0", "BEFORE instead of NO CASCADE BEFORE");
        }
        if (UDB_TIMING_STARTS($5, "instead")) SUPPORTED($5, "8.1.0", "INSTEAD OF");
        bool for_each = !IS_EMPTY($9); bool mode = !IS_EMPTY($10);
        WRAP($6, RPN_TriggerEvents);
        BUILD($3, RPN_TriggerBody, $3, $4, $5, $6, $7, $8, $9, $10, $11);
        BUILD($1, RPN_CreateTrigger, $1, $2, $3);
        if (!for_each) UDB_TRIGGER_CHECK($1);
        BUILD($$, RPN_Stmt, $1);
        if (!mode) SUPPORTED($$, "8.2.0", "Usage not of MODE DB2SQL in CREATE TRIGGER"); }
    | CREATE routine_or_replace TRIGGER trigger_name trigger_timing trigger_events trigger_on
      opt_trigger_referencing opt_trigger_for_each plsql_trigger_marker plsql_trigger_body
      { YYGUARD;
        if (UDB_TIMING_STARTS($5, "instead")) SUPPORTED($1, "9.7.4", "INSTEAD OF");
        bool for_each = !IS_EMPTY($9);
        if (HAS_CHILD($9, RPT_STATEMENT)) SUPPORTED($9, "9.7.4", "FOR EACH STATEMENT");
        WRAP($6, RPN_TriggerEvents); WRAP($11, RPN_StmtList);
        BUILD($3, RPN_TriggerBody, $3, $4, $5, $6, $7, $8, $9, $11);
        BUILD($1, RPN_CreateTrigger, $1, $2, $3);
        if (!for_each) UDB_TRIGGER_CHECK($1);
        BUILD($$, RPN_Stmt, $1); UDB_PLSQL_CHECK($$); UDB_PLSQL_LEAVE("trigger text"); }
    | CREATE routine_or_replace TRIGGER trigger_name routine_wrapped_body
      { YYGUARD; BUILD($3, RPN_TriggerBody, $3, $4, $5); BUILD($1, RPN_CreateTrigger, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

/* The PL/SQL form's body is read with the PL/SQL entry on the language
   stack and labels off. */
plsql_trigger_marker
    : { YYGUARD; UDB_PLSQL_ENTER("trigger text"); }
    ;

trigger_timing
    : NO CASCADE BEFORE { YYGUARD; BUILD($$, RPN_TriggerTiming, $1, $2, $3); }
    | BEFORE { YYGUARD; WRAP($1, RPN_TriggerTiming); $$ = $1; }
    | AFTER { YYGUARD; WRAP($1, RPN_TriggerTiming); $$ = $1; }
    | INSTEAD OF { YYGUARD; BUILD($$, RPN_TriggerTiming, $1, $2); }
    ;

/* event [OR event]...: one RPN_TriggerEvent; two or more get their note. */
trigger_events
    : trigger_event_list { YYGUARD; WRAP($1, RPN_TriggerEvent); if (HAS_CHILD($1, RPT_OR)) SUPPORTED($1, "9.7.4", "Multiple trigger events"); $$ = $1; }
    ;

trigger_event_list
    : trigger_event { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | trigger_event_list OR trigger_event { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

trigger_event
    : INSERT
    | DELETE_
    | UPDATE
    | UPDATE OF column_name_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

trigger_on
    : ON name2 { YYGUARD; BUILD($$, RPN_TriggerOn, $1, $2); }
    ;

opt_trigger_referencing
    : { }
    | REFERENCING trigger_referencing_items opt_defaults_null
      { YYGUARD; BUILD($$, RPN_TriggerReferencing, $1, $2, $3); }
    ;

trigger_referencing_items
    : trigger_referencing_item { YYGUARD; WRAP($1, TMP_LIST); $$ = $1; }
    | trigger_referencing_items trigger_referencing_item { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

trigger_referencing_item
    : trigger_transition_kind trigger_correlation { YYGUARD; BUILD($$, RPN_TriggerReferencingItem, $1, $2); }
    ;

trigger_transition_kind
    : OLD
    | NEW_
    | OLD_TABLE
    | NEW_TABLE
    | OLD TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NEW_ TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

trigger_correlation
    : identifier { YYGUARD; WRAP($1, RPN_QName); WRAP($1, RPN_Alias); $$ = $1; }
    | AS identifier { YYGUARD; WRAP($2, RPN_QName); BUILD($$, RPN_Alias, $1, $2); }
    ;

opt_defaults_null
    : { }
    | DEFAULTS NULL_
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); VERSION($$, "", "8.1.0", "8.2.0", "Support removed", "DEFAULTS NULL");
        DEPRECATED($$, "8.1.0", "", "Compatibility with DB2 for OS/390"); }
    ;

opt_trigger_for_each
    : { }
    | FOR EACH ROW { YYGUARD; BUILD($$, RPN_TriggerType, $1, $2, $3); }
    | FOR EACH STATEMENT { YYGUARD; BUILD($$, RPN_TriggerType, $1, $2, $3); }
    ;

opt_trigger_mode
    : { }
    | MODE DB2SQL { YYGUARD; BUILD($$, RPN_ModeDb2sql, $1, $2); DEPRECATED($$, "8.2.0", "Undocumented", "MODE DB2SQL"); }
    ;

/* The triggered action: [WHEN (condition)] and one statement of the
   trigger-body set. */
trigger_action
    : trigger_statement
    | WHEN '(' search_condition ')' trigger_statement
      { YYGUARD; BUILD($2, RPN_Expr, $2, $3, $4); EXPR_CAT($2, UDB_WITHIN_PARENS); BUILD($1, RPN_TriggerWhen, $1, $2);
        BUILD($$, TMP_LIST, $1, $5); }
    ;

trigger_statement
    : trigger_body_statement { YYGUARD; WRAP($1, RPN_StmtList); $$ = $1; }
    ;

/* The statements a trigger body may be: the inline IF, FOR and WHILE, the
   data-change statements, SET and SIGNAL in both forms, BEGIN ATOMIC
   (giving way to the compound statement where both read) and the
   compound statement, loops and blocks with their label. */
trigger_body_statement
    : call_statement
    | inline_loop_statement
    | statement_label inline_loop_statement { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | inline_if_statement
    | insert_statement
    | select_statement
    | merge_statement
    | delete_statement
    | update_statement
    | inline_assignment_statement
    | signal_statement
    | inline_signal_statement
    | inline_dynamic_compound
    | statement_label inline_dynamic_compound { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | compound_statement
    | statement_label compound_statement { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- CREATE METHOD ---- */

create_method_statement
    : CREATE method_definition_clause { YYGUARD; BUILD($1, RPN_CreateMethod, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

method_definition_clause
    : METHOD name2 method_for_type method_body_clause { YYGUARD; BUILD($$, RPN_MethodBody, $1, $2, $3, $4); }
    | METHOD name2 method_parameters opt_method_returns method_for_type method_body_clause
      { YYGUARD; BUILD($$, RPN_MethodBody, $1, $2, $3, $4, $5, $6); }
    | SPECIFIC METHOD name2 method_body_clause { YYGUARD; BUILD($$, RPN_MethodBody, $1, $2, $3, $4); }
    ;

method_for_type
    : FOR name2 { YYGUARD; BUILD($$, RPN_AssociatedType, $1, $2); }
    ;

opt_method_returns
    : { }
    | returns_clause
    ;

/* External name and transform group in either order, or the SQL body with
   the optional isolation clause. */
method_body_clause
    : routine_external_name
    | routine_external_name routine_transform_group { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | routine_transform_group routine_external_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | method_sql_body
    | routine_inherit_isolation method_sql_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

method_sql_body
    : return_statement { YYGUARD; WRAP($1, RPN_StmtList); $$ = $1; }
    | compound_statement
      { YYGUARD; WRAP($1, TMP_LIST); SUPPORTED($1, "7.2.0", "Dynamic compound statement as method body");
        WRAP($1, RPN_StmtList); $$ = $1; }
    | statement_label compound_statement
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "7.2.0", "Dynamic compound statement as method body");
        WRAP($$, RPN_StmtList); }
    ;

/* ---- CREATE NICKNAME ---- */

create_nickname_statement
    : CREATE routine_or_replace NICKNAME name2 FOR qualified_name opt_nickname_options
      { YYGUARD; BUILD($1, RPN_CreateNickname, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1); }
    | CREATE routine_or_replace NICKNAME name2 nickname_data_definition opt_nickname_options
      { YYGUARD; BUILD($1, RPN_CreateNickname, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    ;

nickname_data_definition
    : '(' nickname_elements ')' FOR SERVER name1
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "7.2.0", "CREATE NICKNAME with data definition"); }
    ;

nickname_elements
    : nickname_element { YYGUARD; WRAP($1, RPN_RelationalProperties); $$ = $1; }
    | nickname_elements ',' nickname_element { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

nickname_element
    : nickname_column
    | table_constraint { YYGUARD; SUPPORTED($1, "8.2.0", "ADD CONSTRAINT"); }
    ;

nickname_column
    : nickname_column_name nickname_column_type opt_nickname_column_options
      { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3); }
    ;

nickname_column_name
    : name1
    | nickname_column_keyword { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

nickname_column_keyword
    : CHECK | FOREIGN | PRIMARY | UNIQUE
    ;

/* The type with the note of its class; LONG alone comes as a type name
   from data_type. */
nickname_column_type
    : data_type { YYGUARD; UDB_NICKNAME_TYPE_NOTE($1); }
    ;

opt_nickname_column_options
    : { }
    | nickname_column_options
    ;

nickname_column_options
    : nickname_column_option_clause { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | nickname_column_options nickname_column_option_clause { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

nickname_column_option_clause
    : not_null_option
    | nickname_column_constraint { YYGUARD; SUPPORTED($1, "8.2.0", "CONSTRAINT"); }
    | OPTIONS '(' nickname_column_option_items ')'
      { YYGUARD; BUILD($$, RPN_FederatedColumnOptions, $1, $2, $3, $4); SUPPORTED($$, "8.1.0", "column OPTIONS clause"); }
    ;

/* [CONSTRAINT name] UNIQUE, PRIMARY KEY, REFERENCES or CHECK with the
   constraint attributes; the body's category goes to RPN_Constraint. */
nickname_column_constraint
    : nickname_constraint_body { YYGUARD; WRAP($1, RPN_Constraint); $$ = $1; }
    | CONSTRAINT constraint_name nickname_constraint_body { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3); }
    ;

nickname_constraint_body
    : unique_key_words opt_constraint_attributes { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | REFERENCES qualified_name opt_references_columns opt_constraint_attributes
      { YYGUARD; BUILD($1, RPN_References, $1, $2, $3); BUILD($$, TMP_LIST, $1, $4);
        CONSTRAINT_CAT($$, UDB_CONSTRAINT_FOREIGN_KEY); }
    | CHECK check_condition opt_constraint_attributes
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); CONSTRAINT_CAT($$, UDB_CONSTRAINT_CHECK); }
    ;

nickname_column_option_items
    : nickname_column_option_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | nickname_column_option_items ',' nickname_column_option_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

nickname_column_option_item
    : nickname_column_option nickname_option_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ADD nickname_column_option nickname_option_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_nickname_options
    : { }
    | OPTIONS '(' nickname_option_items ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "7.2.0", "Nickname OPTIONS clause"); }
    ;

nickname_option_items
    : nickname_option_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | nickname_option_items ',' nickname_option_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

nickname_option_item
    : nickname_option_name nickname_option_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ADD nickname_option_name nickname_option_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

nickname_option_name
    : nickname_option
    | REMOTE_SERVER
    ;

/* A string, or an integer (kept, with its note). */
nickname_option_value
    : string_constant
    | IntegerLiteral
      { YYGUARD; UNDOCUMENTED($1, "0", "Integer instead of String"); UDB_EXPR($1, UDB_NUM_LITERAL | UDB_NONBOOLEAN); $$ = $1; }
    ;
