/* CREATE EVENT MONITOR in its four forms: the classic event types (with the
   WHERE event condition of CONNECTIONS, STATEMENTS and TRANSACTIONS), FOR
   ACTIVITIES, FOR THRESHOLD VIOLATIONS or STATISTICS, and FOR LOCKING or
   UNIT OF WORK into an unformatted event table. Every clause is a temporary
   or list node, so its words become children of RPN_CreateEventMonitor;
   options that may be given once register their duplicate id in the
   statement's domain. Pipe names and file paths are text of the tree only. */

statement
    : create_event_monitor_statement
    ;

create_event_monitor_statement
    : CREATE EVENT MONITOR name1 FOR evm_event_types evm_monitor_options
      { YYGUARD; BUILD($1, RPN_CreateEventMonitor, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1); }
    | CREATE EVENT MONITOR name1 FOR ACTIVITIES evm_activities_target opt_evm_short_options
      { YYGUARD; BUILD($1, RPN_CreateEventMonitor, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($1, "9.5.0", "CREATE EVENT MONITOR FOR ACTIVITIES"); }
    | CREATE EVENT MONITOR name1 FOR evm_threshold_type evm_threshold_target opt_evm_short_options
      { YYGUARD; GLRString udb_text = UDB_EVM_FORM_TEXT($6);
        BUILD($1, RPN_CreateEventMonitor, $1, $2, $3, $4, $5, $6, $7, $8); SUPPORTED($1, "9.5.0", udb_text.data());
        BUILD($$, RPN_Stmt, $1); }
    | CREATE EVENT MONITOR name1 FOR evm_unit_type WRITE TO UNFORMATTED EVENT TABLE opt_evm_unformatted_options
      opt_evm_unformatted_start
      { YYGUARD; GLRString udb_text = UDB_EVM_FORM_TEXT($6);
        BUILD($1, RPN_CreateEventMonitor, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13);
        SUPPORTED($1, "9.7.0", udb_text.data());
        BUILD($$, RPN_Stmt, $1); }
    ;

/* ---- Classic event types ---- */

evm_event_types
    : evm_event_type { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | evm_event_types ',' evm_event_type { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

evm_event_type
    : DATABASE { YYGUARD; UDB_EVM_ONCE($$, 28, $1); }
    | TABLES { YYGUARD; UDB_EVM_ONCE($$, 29, $1); }
    | DEADLOCKS { YYGUARD; UDB_EVM_ONCE($$, 30, $1); }
    | DEADLOCKS WITH DETAILS opt_evm_history
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3); SUPPORTED($2, "8.1.0", "WITH DETAILS"); UDB_EVM_ONCE($$, 30, $1, $2, $4); }
    | TABLESPACES { YYGUARD; UDB_EVM_ONCE($$, 31, $1); }
    | BUFFERPOOLS { YYGUARD; UDB_EVM_ONCE($$, 32, $1); }
    | CONNECTIONS opt_evm_where { YYGUARD; UDB_EVM_ONCE($$, 33, $1, $2); }
    | STATEMENTS opt_evm_where { YYGUARD; UDB_EVM_ONCE($$, 34, $1, $2); }
    | TRANSACTIONS opt_evm_where { YYGUARD; UDB_EVM_ONCE($$, 35, $1, $2); }
    ;

opt_evm_history
    : { }
    | HISTORY { YYGUARD; SUPPORTED($1, "8.2.2", "HISTORY [VALUES]"); }
    | HISTORY VALUES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.2.2", "HISTORY [VALUES]"); }
    ;

/* ---- Event condition: OR over AND over [NOT] primaries ---- */

opt_evm_where
    : { }
    | WHERE evm_condition { YYGUARD; EXPR_CAT($2, UDB_CONDITION); BUILD($$, RPN_Where, $1, $2); }
    ;

evm_condition
    : evm_condition_term
    | evm_condition OR evm_condition_term { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, UDB_LOGICAL_OR); }
    ;

evm_condition_term
    : evm_condition_factor
    | evm_condition_term AND evm_condition_factor
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, UDB_LOGICAL_AND); }
    ;

evm_condition_factor
    : evm_condition_primary
    | NOT_ evm_condition_primary { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, UDB_LOGICAL_NOT); }
    ;

evm_condition_primary
    : evm_element evm_comparison expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | '(' evm_condition ')' { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); EXPR_CAT($$, UDB_WITHIN_PARENS); }
    ;

evm_element
    : evm_element_word { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); UDB_EXPR($1, UDB_QNAME); $$ = $1; }
    ;

evm_element_word
    : APPL_ID | AUTH_ID | APPL_NAME
    ;

evm_comparison
    : comparison_operator { YYGUARD; EXPR_CAT($1, UDB_CONDITION); }
    | LIKE { YYGUARD; EXPR_CAT($1, UDB_LIKE | UDB_CONDITION); }
    | NOT_ LIKE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); EXPR_CAT($$, UDB_LIKE | UDB_CONDITION | NOT_BIT); }
    ;

/* ---- Monitor options of the classic form (at least one) ---- */

evm_monitor_options
    : evm_monitor_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | evm_monitor_options evm_monitor_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

evm_monitor_option
    : evm_classic_target { YYGUARD; USEQ($1, 1001, RPN_CreateEventMonitor); }
    | MANUALSTART { YYGUARD; UDB_EVM_ONCE($$, 1002, $1); }
    | AUTOSTART { YYGUARD; UDB_EVM_ONCE($$, 1003, $1); }
    | ON partition_keyword_singular IntegerLiteral { YYGUARD; UDB_EVM_ONCE($$, 1004, $1, $2, $3); }
    | LOCAL { YYGUARD; UDB_EVM_ONCE($$, 1005, $1); }
    | GLOBAL { YYGUARD; UDB_EVM_ONCE($$, 1006, $1); }
    ;

evm_classic_target
    : WRITE TO TABLE opt_evm_classic_table_options
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "8.1.0", "WRITE TO TABLE"); }
    | WRITE TO PIPE string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | WRITE TO FILE string_constant opt_evm_file_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

opt_evm_classic_table_options
    : { }
    | opt_evm_classic_table_options evm_classic_table_option
      { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

evm_classic_table_option
    : evm_groups { YYGUARD; USEQ($1, 1010, RPN_CreateEventMonitor); }
    | evm_table_buffer_option
    ;

/* The table options that the classic and threshold forms share. */
evm_table_buffer_option
    : BUFFERSIZE IntegerLiteral { YYGUARD; UDB_EVM_ONCE($$, 1011, $1, $2); }
    | BLOCKED { YYGUARD; UDB_EVM_ONCE($$, 1012, $1); }
    | NONBLOCKED { YYGUARD; UDB_EVM_ONCE($$, 1012, $1); }
    ;

/* ---- Logical data groups and their target options ---- */

evm_groups
    : evm_group { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | evm_groups ',' evm_group { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

evm_group
    : evm_group_name
    | evm_group_name '(' evm_target_options ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

evm_group_name
    : ACTIVITY | ACTIVITYSTMT | ACTIVITYVALS | BUFFERPOOL | CONMEMUSE | CONN | CONNHEADER | CONTROL | DB
    | DBMEMUSE | DEADLOCK | DLCONN | DLLOCK | HISTOGRAMBIN | QSTATS | SCSTATS | STMT | STMTHIST | STMTVALS
    | SUBSECTION | TABLE | TABLESPACE | THRESHOLDVIOLATIONS | WCSTATS | WLSTATS | XACT
    ;

/* Target options separated by blanks or commas. */
evm_target_options
    : evm_target_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | evm_target_options evm_target_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    | evm_target_options ',' evm_target_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

evm_target_option
    : evm_basic_target_option
    | TRUNC
    | INCLUDES '(' evm_elements ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | EXCLUDES '(' evm_elements ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* The target options of the activities, threshold and unformatted forms. */
evm_basic_target_option
    : TABLE name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | IN_ tablespace_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PCTDEACTIVATE IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

evm_basic_target_options
    : evm_basic_target_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | evm_basic_target_options evm_basic_target_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    | evm_basic_target_options ',' evm_basic_target_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

evm_elements
    : name1 { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | evm_elements ',' name1 { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* ---- File options ---- */

opt_evm_file_options
    : { }
    | opt_evm_file_options evm_file_option { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

evm_file_option
    : evm_file_limit
    | BUFFERSIZE IntegerLiteral { YYGUARD; UDB_EVM_ONCE($$, 1015, $1, $2); }
    | BLOCKED { YYGUARD; UDB_EVM_ONCE($$, 1016, $1); }
    | NONBLOCKED { YYGUARD; UDB_EVM_ONCE($$, 1016, $1); }
    | UNBLOCKED { YYGUARD; DEPRECATED($1, "?", "Use: NONBLOCKED", "UNBLOCKED"); UDB_EVM_ONCE($$, 1017, $1); }
    | evm_file_mode
    ;

/* The file options that the activities form shares. */
evm_file_limit
    : MAXFILES evm_file_limit_value { YYGUARD; UDB_EVM_ONCE($$, 1013, $1, $2); }
    | MAXFILESIZE evm_file_limit_value { YYGUARD; UDB_EVM_ONCE($$, 1014, $1, $2); }
    ;

evm_file_limit_value
    : NONE
    | IntegerLiteral
    ;

evm_file_mode
    : APPEND { YYGUARD; UDB_EVM_ONCE($$, 1018, $1); }
    | REPLACE { YYGUARD; UDB_EVM_ONCE($$, 1018, $1); }
    ;

/* ---- FOR ACTIVITIES ---- */

evm_activities_target
    : WRITE TO TABLE opt_evm_activities_table_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | WRITE TO PIPE string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | WRITE TO FILE string_constant opt_evm_activities_file_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

opt_evm_activities_table_options
    : { }
    | opt_evm_activities_table_options evm_activities_table_option
      { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

evm_activities_table_option
    : evm_basic_groups
    | BLOCKED { YYGUARD; MESSAGE($1, SEV_WARNING, "Documented but wrong for a real server"); }
    ;

/* Groups whose target options are TABLE, IN and PCTDEACTIVATE. */
evm_basic_groups
    : evm_basic_group { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | evm_basic_groups ',' evm_basic_group { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

evm_basic_group
    : evm_group_name
    | evm_group_name '(' evm_basic_target_options ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_evm_activities_file_options
    : { }
    | opt_evm_activities_file_options evm_activities_file_option
      { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

evm_activities_file_option
    : evm_file_limit
    | BLOCKED
      { YYGUARD; MESSAGE($1, SEV_WARNING, "BLOCKED - documented but causes a syntax error for 9.5 and 9.7");
        UDB_EVM_ONCE($$, 1016, $1); }
    | evm_file_mode
    ;

/* MANUALSTART, AUTOSTART, ON partition and LOCAL of the activities and
   threshold forms (MANUALSTART and AUTOSTART exclude each other there). */
opt_evm_short_options
    : { }
    | opt_evm_short_options evm_short_option { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

evm_short_option
    : MANUALSTART { YYGUARD; UDB_EVM_ONCE($$, 1002, $1); }
    | AUTOSTART { YYGUARD; UDB_EVM_ONCE($$, 1002, $1); }
    | ON partition_keyword_singular IntegerLiteral { YYGUARD; UDB_EVM_ONCE($$, 1004, $1, $2, $3); }
    | LOCAL { YYGUARD; UDB_EVM_ONCE($$, 1005, $1); }
    ;

/* ---- FOR THRESHOLD VIOLATIONS, FOR STATISTICS ---- */

evm_threshold_type
    : THRESHOLD VIOLATIONS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | STATISTICS
    ;

evm_threshold_target
    : WRITE TO TABLE opt_evm_threshold_table_options
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "8.1.0", "WRITE TO TABLE"); }
    | WRITE TO PIPE string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | WRITE TO FILE string_constant opt_evm_file_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

opt_evm_threshold_table_options
    : { }
    | opt_evm_threshold_table_options evm_threshold_table_option
      { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

evm_threshold_table_option
    : evm_basic_groups
    | evm_table_buffer_option
    ;

/* ---- FOR LOCKING, FOR UNIT OF WORK ---- */

evm_unit_type
    : LOCKING
    | UNIT OF WORK { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_evm_unformatted_options
    : { }
    | '(' evm_basic_target_options ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_evm_unformatted_start
    : { }
    | AUTOSTART
    | MANUALSTART
    ;
