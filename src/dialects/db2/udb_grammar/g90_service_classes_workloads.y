/* Workload management, where work runs: CREATE and ALTER SERVICE CLASS,
   CREATE and ALTER WORKLOAD, CREATE and ALTER HISTOGRAM TEMPLATE, with the
   clauses thresholds and work action sets share (the COLLECT clauses, the
   histogram-template lists, POSITION). Keyword clauses and lists are
   temporary nodes, so their tokens become direct children of the statement
   node; RPN_CollectData, RPN_HistogramTemplateList and names stay whole.
   Each workload attribute of CREATE WORKLOAD records its duplicate-clause
   id in the statement's domain; the alterations record none. */

statement
    : workload_statement
    ;

workload_statement
    : CREATE SERVICE CLASS name1 UNDER name1 opt_service_class_attributes opt_histogram_template_list
      { YYGUARD; BUILD($1, RPN_CreateServiceClass, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "CREATE SERVICE CLASS"); }
    | CREATE SERVICE CLASS name1 opt_service_class_attributes
      { YYGUARD; BUILD($1, RPN_CreateServiceClass, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "CREATE SERVICE CLASS"); }
    | ALTER SERVICE CLASS name1 UNDER name1 service_subclass_alterations
      { YYGUARD; BUILD($1, RPN_AlterServiceClass, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "ALTER SERVICE CLASS"); }
    | ALTER SERVICE CLASS name1 service_class_alterations
      { YYGUARD; BUILD($1, RPN_AlterServiceClass, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "ALTER SERVICE CLASS"); }
    | CREATE WORKLOAD name1 connection_attributes opt_workload_attributes opt_activity_histograms
      { YYGUARD; BUILD($1, RPN_CreateWorkload, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "CREATE WORKLOAD"); }
    | ALTER WORKLOAD name1 workload_alterations
      { YYGUARD; BUILD($1, RPN_AlterWorkload, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "ALTER WORKLOAD"); }
    | CREATE HISTOGRAM TEMPLATE name1 HIGH BIN VALUE sequence_signed_integer
      { YYGUARD; BUILD($1, RPN_CreateHistogramTemplate, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "CREATE HISTOGRAM TEMPLATE"); }
    | ALTER HISTOGRAM TEMPLATE name1 HIGH BIN VALUE sequence_signed_integer
      { YYGUARD; BUILD($1, RPN_AlterHistogramTemplate, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.5.0", "ALTER HISTOGRAM TEMPLATE"); }
    ;

enable_or_disable
    : ENABLE
    | DISABLE
    ;

opt_enable_or_disable
    : { }
    | enable_or_disable
    ;

/* ---- Service classes ---- */
opt_service_class_attributes
    : { }
    | service_class_attributes
    ;

service_class_attributes
    : service_class_attribute { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | service_class_attributes service_class_attribute { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

service_class_attribute
    : service_class_priority
    | activity_data_clause
    | aggregate_activity_clause
    | aggregate_request_clause
    ;

/* The settings every form of ALTER SERVICE CLASS may change. */
service_class_priority
    : AGENT PRIORITY DEFAULT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | AGENT PRIORITY sequence_signed_integer { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | PREFETCH PRIORITY priority_level { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | BUFFERPOOL PRIORITY priority_level
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.7.0", "BUFFERPOOL PRIORITY"); }
    | OUTBOUND CORRELATOR NONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | OUTBOUND CORRELATOR string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | COLLECT REQUEST METRICS opt_metrics_level
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.7.0", "COLLECT REQUEST METRICS"); }
    ;

priority_level
    : DEFAULT
    | HIGH
    | MEDIUM
    | LOW
    ;

opt_metrics_level
    : { }
    | BASE
    | EXTENDED
    | NONE
    ;

service_class_alterations
    : service_class_alteration { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | service_class_alterations service_class_alteration { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

service_class_alteration
    : service_class_priority
    | enable_or_disable
    ;

service_subclass_alterations
    : service_subclass_alteration { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | service_subclass_alterations service_subclass_alteration { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

service_subclass_alteration
    : service_class_priority
    | enable_or_disable
    | altered_activity_data
    | aggregate_activity_clause
    | aggregate_request_clause
    | activity_histogram_alteration
    ;

/* ACTIVITY measure HISTOGRAM TEMPLATE name as an alteration. */
activity_histogram_alteration
    : ACTIVITY histogram_measure HISTOGRAM TEMPLATE identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "9.7.0", "ACTIVITY {option} HISTOGRAM TEMPLATE"); }
    ;

/* ---- Activity and aggregate data collection ---- */
activity_data_none
    : COLLECT ACTIVITY DATA NONE { YYGUARD; BUILD($$, RPN_CollectData, $1, $2, $3, $4); }
    ;

activity_data_clause
    : activity_data_none
    | COLLECT ACTIVITY DATA opt_activity_place opt_activity_details
      { YYGUARD; BUILD($$, RPN_CollectData, $1, $2, $3, $4, $5); }
    ;

/* The form of the ALTER statements: NONE, or both the place and the details. */
altered_activity_data
    : activity_data_none
    | full_activity_data
    ;

full_activity_data
    : COLLECT ACTIVITY DATA activity_place_and_details { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

activity_place_and_details
    : activity_place activity_details { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_activity_place
    : { }
    | activity_place
    ;

activity_place
    : ON COORDINATOR { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ON ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ON COORDINATOR DATABASE PARTITION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | ON ALL DATABASE PARTITIONS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_activity_details
    : { }
    | activity_details
    ;

activity_details
    : WITHOUT DETAILS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | WITH DETAILS opt_details_section opt_and_values { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_details_section
    : { }
    | ',' SECTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.7.0", "SECTION"); }
    ;

opt_and_values
    : { }
    | AND VALUES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

collect_aggregate_activity
    : COLLECT AGGREGATE ACTIVITY DATA { YYGUARD; BUILD($$, RPN_CollectData, $1, $2, $3, $4); }
    | COLLECT AGGREGATE ACTIVITY DATA BASE { YYGUARD; BUILD($$, RPN_CollectData, $1, $2, $3, $4, $5); }
    | COLLECT AGGREGATE ACTIVITY DATA EXTENDED { YYGUARD; BUILD($$, RPN_CollectData, $1, $2, $3, $4, $5); }
    ;

aggregate_activity_clause
    : collect_aggregate_activity
    | COLLECT AGGREGATE ACTIVITY DATA NONE { YYGUARD; BUILD($$, RPN_CollectData, $1, $2, $3, $4, $5); }
    ;

aggregate_request_clause
    : COLLECT AGGREGATE REQUEST DATA { YYGUARD; BUILD($$, RPN_CollectData, $1, $2, $3, $4); }
    | COLLECT AGGREGATE REQUEST DATA NONE { YYGUARD; BUILD($$, RPN_CollectData, $1, $2, $3, $4, $5); }
    | COLLECT AGGREGATE REQUEST DATA BASE { YYGUARD; BUILD($$, RPN_CollectData, $1, $2, $3, $4, $5); }
    ;

/* ---- Histogram templates ---- */
opt_histogram_template_list
    : { }
    | histogram_templates { YYGUARD; WRAP($1, RPN_HistogramTemplateList); $$ = $1; }
    | histogram_templates enable_or_disable { YYGUARD; BUILD($$, RPN_HistogramTemplateList, $1, $2); }
    ;

/* The list of a work action, whose own ENABLE or DISABLE follows it. */
opt_work_action_histograms
    : { }
    | histogram_templates { YYGUARD; WRAP($1, RPN_HistogramTemplateList); $$ = $1; }
    ;

histogram_templates
    : histogram_template { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | histogram_templates histogram_template { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

histogram_template
    : ACTIVITY histogram_measure HISTOGRAM TEMPLATE histogram_template_name
      { YYGUARD; BUILD($$, RPN_HistogramTemplate, $1, $2, $3, $4, $5); }
    | REQUEST EXECUTETIME HISTOGRAM TEMPLATE histogram_template_name
      { YYGUARD; BUILD($$, RPN_HistogramTemplate, $1, $2, $3, $4, $5); }
    ;

histogram_measure
    : LIFETIME
    | QUEUETIME
    | ESTIMATEDCOST
    | EXECUTETIME
    | INTERARRIVALTIME
    ;

histogram_template_name
    : SYSDEFAULTHISTOGRAM
    | identifier
    ;

/* ---- Workloads ---- */
connection_attributes
    : connection_attribute { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | connection_attributes connection_attribute { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

connection_attribute
    : ADDRESS '(' connection_values ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.7.0", "ADDRESS"); }
    | APPLNAME '(' connection_values ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | SYSTEM_USER '(' connection_values ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | SESSION_USER '(' connection_values ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | SESSION_USER GROUP '(' connection_values ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | SESSION_USER ROLE '(' connection_values ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | CURRENT client_register '(' connection_values ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

client_register
    : CLIENT_USERID
    | CLIENT_APPLNAME
    | CLIENT_WRKSTNNAME
    | CLIENT_ACCTNG
    ;

connection_values
    : string_constant { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | connection_values ',' string_constant { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

opt_workload_attributes
    : { }
    | workload_attributes
    ;

workload_attributes
    : workload_attribute { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | workload_attributes workload_attribute { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

workload_attribute
    : enable_or_disable { YYGUARD; USEQ($1, 1001, RPN_CreateWorkload); }
    | database_access { YYGUARD; USEQ($1, 1002, RPN_CreateWorkload); }
    | SERVICE CLASS SYSDEFAULTUSERCLASS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1003, RPN_CreateWorkload); }
    | SERVICE CLASS name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1004, RPN_CreateWorkload); }
    | SERVICE CLASS name1 UNDER name1
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); USEQ($$, 1005, RPN_CreateWorkload); }
    | activity_data_clause { YYGUARD; USEQ($1, 1006, RPN_CreateWorkload); }
    | position_clause { YYGUARD; USEQ($1, 1007, RPN_CreateWorkload); }
    | collect_activity_metrics { YYGUARD; USEQ($1, 1008, RPN_CreateWorkload); }
    | aggregate_activity_clause
      { YYGUARD; SUPPORTED($1, "9.7.0", "COLLECT AGGREGATE ACTIVITY"); USEQ($1, 1009, RPN_CreateWorkload); }
    | collect_lock_timeout { YYGUARD; USEQ($1, 1010, RPN_CreateWorkload); }
    | collect_deadlock { YYGUARD; USEQ($1, 1011, RPN_CreateWorkload); }
    | collect_lock_wait { YYGUARD; USEQ($1, 1012, RPN_CreateWorkload); }
    | collect_unit_of_work { YYGUARD; USEQ($1, 1013, RPN_CreateWorkload); }
    ;

database_access
    : ALLOW DB ACCESS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DISALLOW DB ACCESS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

position_clause
    : POSITION LAST { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | POSITION BEFORE name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | POSITION AFTER name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | POSITION AT IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

collect_activity_metrics
    : COLLECT ACTIVITY METRICS opt_metrics_level
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.7.0", "COLLECT ACTIVITY METRICS"); }
    ;

collect_lock_timeout
    : COLLECT LOCK TIMEOUT DATA NONE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "9.7.0", "COLLECT LOCK TIMEOUT DATA"); }
    | COLLECT LOCK TIMEOUT DATA lock_history
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "9.7.0", "COLLECT LOCK TIMEOUT DATA"); }
    ;

collect_deadlock
    : COLLECT DEADLOCK DATA lock_history
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.7.0", "COLLECT DEADLOCK DATA"); }
    ;

collect_lock_wait
    : COLLECT LOCK WAIT DATA NONE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "9.7.0", "COLLECT LOCK WAIT DATA"); }
    | COLLECT LOCK WAIT DATA lock_wait_options
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "9.7.0", "COLLECT LOCK WAIT DATA"); }
    ;

collect_unit_of_work
    : COLLECT UNIT OF WORK DATA opt_unit_of_work_level
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "9.7.0", "COLLECT UNIT OF WORK DATA"); }
    ;

opt_unit_of_work_level
    : { }
    | NONE
    | BASE
    ;

lock_history
    : WITHOUT HISTORY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | WITH HISTORY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | WITH HISTORY AND VALUES { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* A wait limit, a history, or both in either order. */
lock_wait_options
    : lock_wait_limit
    | lock_history
    | lock_wait_limit lock_history { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | lock_history lock_wait_limit { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

lock_wait_limit
    : FOR LOCKS WAITING MORE THAN IntegerLiteral lock_wait_unit
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    ;

lock_wait_unit
    : SECOND
    | SECONDS
    | MICROSECONDS
    ;

opt_activity_histograms
    : { }
    | activity_histograms { YYGUARD; SUPPORTED($1, "9.7.0", "HISTOGRAM TEMPLATE"); }
    ;

activity_histograms
    : activity_histogram { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | activity_histograms activity_histogram { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

activity_histogram
    : ACTIVITY histogram_measure HISTOGRAM TEMPLATE histogram_template_name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

/* ---- ALTER WORKLOAD ---- */
workload_alterations
    : workload_alteration { YYGUARD; WRAP($1, TMP_LIST2); $$ = $1; }
    | workload_alterations workload_alteration { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

workload_alteration
    : ADD connection_attribute { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DROP connection_attribute { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | database_access
    | enable_or_disable
    | position_clause
    | collect_activity_metrics
    | collect_lock_timeout
    | COLLECT LOCK TIMEOUT DATA
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.7.0", "COLLECT LOCK TIMEOUT DATA"); }
    | collect_deadlock
    | COLLECT DEADLOCK DATA { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.7.0", "COLLECT DEADLOCK DATA"); }
    | collect_lock_wait
    | collect_unit_of_work
    | SERVICE CLASS name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SERVICE CLASS name1 UNDER name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | activity_data_clause { YYGUARD; SUPPORTED($1, "9.7.0", "COLLECT  ACTIVITY  DATA"); }
    | aggregate_activity_clause { YYGUARD; SUPPORTED($1, "9.7.0", "COLLECT AGGREGATE ACTIVITY"); }
    | activity_histogram_alteration
    ;
