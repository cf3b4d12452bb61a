/* Workload management, reactions to running work: CREATE and ALTER
   THRESHOLD, CREATE and ALTER WORK CLASS SET, CREATE and ALTER WORK ACTION
   SET. A threshold condition "keyword > number" becomes a comparison
   expression over the keyword taken as a name (../udb_workload_actions.h).
   Clauses are temporary nodes, so the statement node holds their tokens
   in source order; the threshold predicates, domains, checking periods,
   remaps and event-monitor records stay whole. */

statement
    : threshold_statement
    ;

threshold_statement
    : CREATE THRESHOLD name1 FOR threshold_domain ACTIVITIES ENFORCEMENT enforcement_scope opt_enable_or_disable
      WHEN threshold_condition threshold_action
      { YYGUARD; BUILD($10, RPN_ThresholdPredicate, $10, $11, $12);
        BUILD($1, RPN_CreateThreshold, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "CREATE THRESHOLD"); }
    | ALTER THRESHOLD name1 threshold_alterations
      { YYGUARD; BUILD($1, RPN_AlterThreshold, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "ALTER THRESHOLD"); }
    | CREATE WORK CLASS SET name1 opt_work_class_list
      { YYGUARD; BUILD($1, RPN_CreateWorkClassSet, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "CREATE WORK CLASS SET"); }
    | ALTER WORK CLASS SET name1 work_class_set_alterations
      { YYGUARD; BUILD($1, RPN_AlterWorkClassSet, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "ALTER WORK CLASS SET"); }
    | CREATE WORK ACTION SET name1 work_action_set_scope USING WORK CLASS SET name1 work_action_set_tail
      { YYGUARD; BUILD($1, RPN_CreateWorkActionSet, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12);
        BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "9.5.0", "CREATE WORK ACTION SET"); }
    | ALTER WORK ACTION SET name1 work_action_set_alterations
      { YYGUARD; BUILD($1, RPN_AlterWorkActionSet, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "ALTER WORK ACTION SET"); }
    | ALTER WORK ACTION SET name1 enable_or_disable
      { YYGUARD; BUILD($1, RPN_AlterWorkActionSet, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "ALTER WORK ACTION SET"); }
    ;

/* ---- Thresholds ---- */
threshold_domain
    : DATABASE { YYGUARD; WRAP($1, RPN_ThresholdDomain); $$ = $1; }
    | SERVICE CLASS name1 { YYGUARD; BUILD($$, RPN_ThresholdDomain, $1, $2, $3); }
    | SERVICE CLASS name1 UNDER name1 { YYGUARD; BUILD($$, RPN_ThresholdDomain, $1, $2, $3, $4, $5); }
    | WORKLOAD name1 { YYGUARD; BUILD($$, RPN_ThresholdDomain, $1, $2); }
    ;

enforcement_scope
    : DATABASE
    | DATABASE PARTITION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | WORKLOAD OCCURRENCE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

threshold_action
    : stop_or_remap
    | activity_data_clause stop_or_remap { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

stop_or_remap
    : stop_or_continue
    | REMAP ACTIVITY TO name1 opt_event_monitor_record
      { YYGUARD; BUILD($$, RPN_RemapActivity, $1, $2, $3, $4, $5); SUPPORTED($$, "9.7.0", "REMAP ACTIVITY TO"); }
    ;

stop_or_continue
    : STOP EXECUTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CONTINUE
    ;

opt_event_monitor_record
    : { }
    | NO EVENT MONITOR RECORD { YYGUARD; BUILD($$, RPN_EventMonitorRecord, $1, $2, $3, $4); }
    | LOG EVENT MONITOR RECORD { YYGUARD; BUILD($$, RPN_EventMonitorRecord, $1, $2, $3, $4); }
    ;

threshold_alterations
    : threshold_alteration { YYGUARD; WRAP($1, RPN_ThresholdPredicateList); $$ = $1; }
    | threshold_alterations threshold_alteration { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

threshold_alteration
    : WHEN threshold_condition altered_threshold_action { YYGUARD; BUILD($$, RPN_ThresholdPredicate, $1, $2, $3); }
    | WHEN threshold_condition PERFORM ACTION
      { YYGUARD; SUPPORTED($3, "9.7.0", "PERFORM ACTION"); BUILD($$, RPN_ThresholdPredicate, $1, $2, $3, $4); }
    | WHEN EXCEEDED altered_threshold_action
      { YYGUARD; SUPPORTED($2, "9.7.0", "EXCEEDED"); BUILD($$, RPN_ThresholdPredicate, $1, $2, $3); }
    | enable_or_disable { YYGUARD; WRAP($1, RPN_ThresholdPredicate); $$ = $1; }
    ;

altered_threshold_action
    : stop_or_remap
    | altered_activity_data
    | altered_activity_data stop_or_remap { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | stop_or_remap altered_activity_data { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- Threshold conditions ---- */
threshold_condition
    : work_condition
    | threshold_comparison_word GreaterThan IntegerLiteral { YYGUARD; UDB_WLM_COMPARE($$, $1, $2, $3); }
    | TOTALSCPARTITIONCONNECTIONS GreaterThan IntegerLiteral { YYGUARD; UDB_WLM_COMPARE($$, $1, $2, $3); }
    | TOTALSCPARTITIONCONNECTIONS GreaterThan IntegerLiteral AND queued_connections
      { YYGUARD; UDB_WLM_COMPARE($1, $1, $2, $3); UDB_WLM_AND($$, $1, $4, $5); }
    | CONNECTIONIDLETIME GreaterThan IntegerLiteral idle_time_unit { YYGUARD; UDB_WLM_COMPARE_UNIT($$, $1, $2, $3, $4); }
    | AGGSQLTEMPSPACE GreaterThan IntegerLiteral size_unit
      { YYGUARD; SUPPORTED($1, "9.7.0", "AGGSQLTEMPSPACE"); UDB_WLM_COMPARE_UNIT($$, $1, $2, $3, $4); }
    | SQLROWSREADINSC GreaterThan IntegerLiteral opt_checking_period
      { YYGUARD; SUPPORTED($1, "9.7.0", "SQLROWSREADINSC"); UDB_WLM_COMPARE($1, $1, $2, $3);
        BUILD($$, TMP_LIST, $1, $4); }
    | CPUTIMEINSC GreaterThan IntegerLiteral cpu_time_unit opt_checking_period
      { YYGUARD; SUPPORTED($1, "9.7.0", "CPUTIMEINSC"); UDB_WLM_COMPARE($1, $1, $2, $3);
        BUILD($$, TMP_LIST, $1, $4, $5); }
    ;

threshold_comparison_word
    : TOTALDBPARTITIONCONNECTIONS
    | CONCURRENTWORKLOADOCCURRENCES
    | CONCURRENTWORKLOADACTIVITIES
    ;

/* The conditions a work action's WHEN clause takes (thresholds take them too). */
work_condition
    : work_comparison_word GreaterThan IntegerLiteral { YYGUARD; UDB_WLM_COMPARE($$, $1, $2, $3); }
    | CONCURRENTDBCOORDACTIVITIES GreaterThan IntegerLiteral { YYGUARD; UDB_WLM_COMPARE($$, $1, $2, $3); }
    | CONCURRENTDBCOORDACTIVITIES GreaterThan IntegerLiteral AND queued_activities
      { YYGUARD; UDB_WLM_COMPARE($1, $1, $2, $3); UDB_WLM_AND($$, $1, $4, $5); }
    | SQLTEMPSPACE GreaterThan IntegerLiteral size_unit { YYGUARD; UDB_WLM_COMPARE_UNIT($$, $1, $2, $3, $4); }
    | ACTIVITYTOTALTIME GreaterThan IntegerLiteral idle_time_unit
      { YYGUARD; UDB_WLM_COMPARE($1, $1, $2, $3); BUILD($$, TMP_LIST, $1, $4); }
    | CPUTIME GreaterThan IntegerLiteral cpu_time_unit opt_checking_period
      { YYGUARD; SUPPORTED($1, "9.7.0", "CPUTIME"); UDB_WLM_COMPARE($1, $1, $2, $3); BUILD($$, TMP_LIST, $1, $4, $5); }
    | SQLROWSREAD GreaterThan IntegerLiteral opt_checking_period
      { YYGUARD; SUPPORTED($1, "9.7.0", "SQLROWSREAD"); UDB_WLM_COMPARE($1, $1, $2, $3); BUILD($$, TMP_LIST, $1, $4); }
    ;

work_comparison_word
    : ESTIMATEDSQLCOST
    | SQLROWSRETURNED
    ;

queued_connections
    : QUEUEDCONNECTIONS GreaterThan IntegerLiteral { YYGUARD; UDB_WLM_COMPARE($$, $1, $2, $3); }
    | QUEUEDCONNECTIONS UNBOUNDED { YYGUARD; UDB_WLM_UNBOUNDED($$, $1, $2); }
    ;

queued_activities
    : QUEUEDACTIVITIES GreaterThan IntegerLiteral { YYGUARD; UDB_WLM_COMPARE($$, $1, $2, $3); }
    | QUEUEDACTIVITIES UNBOUNDED { YYGUARD; UDB_WLM_UNBOUNDED($$, $1, $2); }
    ;

idle_time_unit
    : DAY
    | DAYS
    | HOUR
    | HOURS
    | MINUTE
    | MINUTES
    ;

cpu_time_unit
    : HOUR
    | HOURS
    | MINUTE
    | MINUTES
    | SECOND
    | SECONDS
    ;

size_unit
    : K
    | M
    | G
    ;

opt_checking_period
    : { }
    | CHECKING EVERY IntegerLiteral checking_unit { YYGUARD; BUILD($$, RPN_CheckingPeriod, $1, $2, $3, $4); }
    ;

checking_unit
    : SECOND
    | SECONDS
    ;

/* ---- Work class sets ---- */
opt_work_class_list
    : { }
    | '(' work_class_definitions ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

work_class_definitions
    : work_class_definition { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | work_class_definitions ',' work_class_definition { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

work_class_definition
    : opt_work_class_words name1 work_type opt_position_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_work_class_words
    : { }
    | WORK CLASS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_position_clause
    : { }
    | position_clause
    ;

work_type
    : WORK TYPE work_kind { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

work_kind
    : READ opt_work_range { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | WRITE opt_work_range { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CALL opt_work_routines { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DML opt_work_range { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DDL
    | LOAD
    | ALL opt_work_range opt_work_routines { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_work_range
    : { }
    | work_range
    ;

work_range
    : FOR range_measure FROM IntegerLiteral TO range_limit { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

range_measure
    : TIMERONCOST
    | CARDINALITY
    ;

range_limit
    : UNBOUNDED
    | IntegerLiteral
    ;

opt_work_routines
    : { }
    | work_routines
    ;

work_routines
    : ROUTINES IN_ SCHEMA name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

work_class_set_alterations
    : work_class_set_alteration { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | work_class_set_alterations work_class_set_alteration { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

work_class_set_alteration
    : ADD work_class_definitions { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ALTER opt_work_class_words name1 work_class_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DROP opt_work_class_words name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

work_class_options
    : work_class_option { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | work_class_options work_class_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

work_class_option
    : work_range
    | ALL UNITS UNBOUNDED { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | work_routines
    | ALL
    | position_clause
    ;

/* ---- Work action sets ---- */
work_action_set_scope
    : FOR DATABASE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FOR SERVICE CLASS identifier { YYGUARD; UDB_WLM_SUPERCLASS_WARNING($4); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* [( work-action, ... )] [ENABLE | DISABLE] [( work-action, ... )], each
   shape written once so that a single list has one reading. */
work_action_set_tail
    : { }
    | work_action_list
    | enable_or_disable
    | work_action_list enable_or_disable { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | enable_or_disable work_action_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | work_action_list enable_or_disable work_action_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

work_action_list
    : '(' work_actions ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

work_actions
    : work_action { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | work_actions ',' work_action { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

work_action
    : WORK ACTION name1 ON WORK CLASS name1 work_action_type opt_work_action_histograms opt_enable_or_disable
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); }
    ;

work_action_type
    : map_action
    | WHEN work_condition work_reaction { YYGUARD; UDB_WLM_TEMPSPACE_WARNING($2); BUILD($$, TMP_LIST, $1, $2, $3); }
    | PREVENT EXECUTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | COUNT ACTIVITY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | COLLECT ACTIVITY DATA opt_activity_place opt_activity_details
      { YYGUARD; BUILD($$, RPN_CollectData, $1, $2, $3, $4, $5); }
    | collect_aggregate_activity
    ;

map_action
    : MAP ACTIVITY opt_nesting TO name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | MAP opt_nesting TO name1
      { YYGUARD; DEPRECATED($1, "9.7.0", "Insert ACTIVITY after MAP", "MAP without ACTIVITY following");
        BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_nesting
    : { }
    | with_or_without NESTED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

work_reaction
    : stop_or_continue
    | activity_data_clause stop_or_continue { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

work_action_set_alterations
    : work_action_set_alteration { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | work_action_set_alterations work_action_set_alteration { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

work_action_set_alteration
    : ADD added_work_action { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ALTER opt_work_action_words name1 work_action_changes { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DROP opt_work_action_words name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

added_work_action
    : WORK ACTION name1 ON WORK CLASS name1 altered_work_action opt_work_action_histograms opt_enable_or_disable
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); }
    | name1 ON WORK CLASS name1 altered_work_action opt_work_action_histograms opt_enable_or_disable
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    ;

opt_work_action_words
    : { }
    | WORK ACTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

work_action_changes
    : work_action_change { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | work_action_changes work_action_change { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

work_action_change
    : SET WORK CLASS name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | altered_work_action
    | ACTIVITY histogram_measure HISTOGRAM TEMPLATE histogram_template_name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | enable_or_disable
    ;

/* The actions of the ALTER statement. */
altered_work_action
    : map_action
    | WHEN threshold_condition altered_work_reaction
      { YYGUARD; UDB_WLM_TEMPSPACE_WARNING($2); BUILD($$, TMP_LIST, $1, $2, $3); }
    | WHEN threshold_condition PERFORM ACTION
      { YYGUARD; UDB_WLM_TEMPSPACE_WARNING($2); SUPPORTED($3, "9.7.0", "PERFORM ACTION");
        BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | WHEN EXCEEDED altered_work_reaction
      { YYGUARD; SUPPORTED($2, "9.7.0", "EXCEEDED"); BUILD($$, TMP_LIST, $1, $2, $3); }
    | PREVENT EXECUTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | COUNT ACTIVITY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | aggregate_activity_clause
    ;

altered_work_reaction
    : stop_or_continue
    | full_activity_data
    | full_activity_data stop_or_continue { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | stop_or_continue full_activity_data { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
