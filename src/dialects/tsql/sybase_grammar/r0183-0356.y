/* Rules 183..356: the SET options (ON/OFF option lists, date settings, plan
   and parallelism settings, client names, proxies, isolation level, tracing,
   SET SWITCH and the rest) and their keyword lists. Every form builds one
   RPN_Set node over all its symbols (lists spliced), SET TRANSACTION
   ISOLATION LEVEL an RPN_SetTransaction. SET QUOTED_IDENTIFIER switches the
   chunk's double-quoted identifier setting at once. */

set_option
    : /*#183*/ SET onoff_option_list on_or_off
      { YYGUARD; SYB_QUOTED_IDENTIFIER_OPTION($2, $3); BUILD($$, RPN_Set, $1, $2, $3); }
    | /*#184*/ SET set_option_with_object on_or_off
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3); }
    | /*#185*/ SET BULK ARRAY SIZE numeric_literal_expression
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3, $4, $5); }
    | /*#186*/ SET BULK BATCH SIZE numeric_literal_expression
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3, $4, $5); }
    | /*#187*/ SET CHAR_CONVERT OFF
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3); }
    | /*#188*/ SET CHAR_CONVERT ON opt_char_convert_error_mode
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3, $4); }
    | /*#189*/ SET CHAR_CONVERT name_or_string_expr opt_char_convert_error_mode
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3, $4); }
    | /*#190*/ SET CLIENTNAME client_name
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3); }
    | /*#191*/ SET CLIENTHOSTNAME server_or_host_name
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3); }
    | /*#192*/ SET CLIENTAPPLNAME client_application_name
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3); }
    | /*#193*/ SET CURSOR ROWS numeric_literal_expression FOR cursor_name
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3, $4, $5, $6); }
    | /*#194*/ SET date_option_list
      { YYGUARD; BUILD($$, RPN_Set, $1, $2); }
    | /*#195*/ SET DELAYED_COMMIT on_or_off
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3); }
    | /*#196*/ SET DELAYED_COMMIT DEFAULT
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3); }
    | /*#197*/ SET LOCK lock_wait
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3); }
    | /*#198*/ SET OPTION show_option show_level
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3, $4); SUPPORTED($$, "15.0.1", "SET OPTION show"); }
    | /*#199*/ SET PARALLEL_DEGREE numeric_literal_expression
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3); }
    | /*#200*/ SET PLAN FOR plan_identifier_list OFF
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3, $4, $5); }
    | /*#201*/ SET PLAN FOR plan_identifier_list TO plan_destination ON
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3, $4, $5, $6, $7); }
    | /*#202*/ SET PLAN OPTGOAL ALLROWS_MIX
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3, $4); }
    | /*#203*/ SET PLAN OPTGOAL ALLROWS_DSS
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3, $4); }
    | /*#204*/ SET PLAN OPTTIMEOUTLIMIT numeric_literal_expression
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3, $4); }
    | /*#205*/ SET PROCESS_LIMIT_ACTION process_limit_action
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3); }
    | /*#206*/ SET PROXY proxy_name
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3); }
    | /*#207*/ SET REPARTITION_DEGREE numeric_literal_expression
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3); }
    | /*#208*/ SET RESOURCE_GRANULARITY numeric_literal_expression
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3); }
    | /*#209*/ SET TABLE COUNT numeric_literal_expression
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3, $4); }
    | /*#210*/ SET ROWCOUNT integer_literal_expression
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3); }
    | /*#211*/ SET TEXTSIZE integer_literal_expression
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3); }
    | /*#212*/ SET SCAN_PARALLEL_DEGREE numeric_literal_expression
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3); }
    | /*#213*/ SET SESSION AUTHORIZATION proxy_name
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3, $4); }
    | /*#214*/ SET tran_keyword ISOLATION LEVEL isolation_level
      { YYGUARD; BUILD($$, RPN_SetTransaction, $1, $2, $3, $4, $5); }
    | /*#215*/ SET BUILTIN_DATE_STRINGS numeric_literal_expression
      { YYGUARD; SUPPORTED($2, "15.5.0", "BUILTIN_DATE_STRINGS");
        MESSAGE($3, SEV_WARNING, "{ON|OFF} are legal for Sybase 15.5.0"); BUILD($$, RPN_Set, $1, $2, $3); }
    | /*#216*/ SET BUILTIN_DATE_STRINGS on_or_off
      { YYGUARD; SUPPORTED($2, "15.5.0", "BUILTIN_DATE_STRINGS"); BUILD($$, RPN_Set, $1, $2, $3); }
    | /*#217*/ SET DML_LOGGING dml_logging_mode
      { YYGUARD; SUPPORTED($2, "15.5.0", "DML_LOGGING"); BUILD($$, RPN_Set, $1, $2, $3); }
    | /*#218*/ SET ENCRYPTION PASSWD string_constant FOR key_or_column object_name
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3, $4, $5, $6, $7); SUPPORTED($$, "15.5.0", "SET ENCRYPTION"); }
    | /*#219*/ SET OPTTIMEOUTLIMIT
      { YYGUARD; BUILD($$, RPN_Set, $1, $2); SUPPORTED($$, "15.5.0", "OPTTIMEOUTLIMIT");
        MESSAGE($2, SEV_WARNING, "Probably an error in the doc. Does not work on a real 15.5 server."); }
    | /*#220*/ SET PRINT_MINLOGGED_MODE_OVERRIDE
      { YYGUARD; BUILD($$, RPN_Set, $1, $2); SUPPORTED($$, "15.5.0", "PRINT_MINLOGGED_MODE_OVERRIDE");
        MESSAGE($2, SEV_WARNING, "Probably an error in the doc. Does not work on a real 15.5 server."); }
    | /*#221*/ SET REPTHRESHOLD numeric_literal_expression
      { YYGUARD; SUPPORTED($2, "15.5.0", "REPTHRESHOLD"); BUILD($$, RPN_Set, $1, $2, $3); }
    | /*#222*/ SET SWITCH opt_serverwide on_or_off trace_flag_list opt_switch_with_options
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "15.5.0", "SET SWITCH"); }
    | /*#223*/ SET SYSTEM_VIEW system_view_scope
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3); SUPPORTED($$, "15.5.0", "SET SYSTEM_VIEW"); }
    | /*#224*/ SET TRACEFILE name_or_string_expr opt_off opt_for_number
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3, $4, $5); SUPPORTED($$, "15.5.0", "SET TRACEFILE");
        if (!IS_EMPTY($4)) MESSAGE($4, SEV_WARNING, "OFF might be wrong for a real Sybase server."); }
    | /*#225*/ SET TRACEFILE OFF opt_for_number
      { YYGUARD; BUILD($$, RPN_Set, $1, $2, $3, $4); SUPPORTED($$, "15.5.0", "SET TRACEFILE"); }
    ;

opt_for_number
    : /*#226*/
    | /*#227*/ FOR numeric_literal_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_off
    : /*#228*/
    | /*#229*/ OFF
    ;

system_view_scope
    : /*#230*/ INSTANCE
    | /*#231*/ CLUSTER
    | /*#232*/ CLEAR
    ;

opt_switch_with_options
    : /*#233*/
    | /*#234*/ WITH switch_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

switch_option_list
    : /*#235*/ switch_option { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | /*#236*/ switch_option_list ',' switch_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

switch_option
    : /*#237*/ OVERRIDE
    | /*#238*/ NO_INFO
    ;

opt_serverwide
    : /*#239*/
    | /*#240*/ SERVERWIDE
    ;

key_or_column
    : /*#241*/ KEY
    | /*#242*/ COLUMN
    ;

dml_logging_mode
    : /*#243*/ MINIMAL
    | /*#244*/ DEFAULT
    ;

show_level
    : /*#245*/ NORMAL
    | /*#246*/ BRIEF
    | /*#247*/ LONG
    | /*#248*/ ON
    | /*#249*/ OFF
    ;

plan_identifier_list
    : /*#250*/ identifier { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#251*/ plan_identifier_list ',' identifier { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

plan_destination
    : /*#252*/ CLIENT
    | /*#253*/ MESSAGE
    ;

show_option
    : /*#254*/ SHOW
    | /*#255*/ SHOW_LOP
    | /*#256*/ SHOW_MANAGERS
    | /*#257*/ SHOW_LOG_PROPS
    | /*#258*/ SHOW_PARALLEL
    | /*#259*/ SHOW_HISTOGRAMS
    | /*#260*/ SHOW_ABSTRACT_PLAN
    | /*#261*/ SHOW_SEARCH_ENGINE
    | /*#262*/ SHOW_COUNTERS
    | /*#263*/ SHOW_BEST_PLAN
    | /*#264*/ SHOW_PIO_COSTING
    | /*#265*/ SHOW_LIO_COSTING
    | /*#266*/ SHOW_ELIMINATION
    | /*#267*/ SHOW_MISSING_STATS
    ;

proxy_name
    : /*#268*/ name_identifier { YYGUARD; WRAP($$, RPN_QName); }
    | /*#269*/ string_constant
    ;

process_limit_action
    : /*#270*/ ABORT
    | /*#271*/ QUIET
    | /*#272*/ WARNING
    ;

date_option_list
    : /*#273*/ date_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#274*/ date_option_list ',' date_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

date_option
    : /*#275*/ DATEFIRST numeric_literal_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#276*/ DATEFORMAT name_or_string_expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#277*/ LANGUAGE name_or_string_expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_char_convert_error_mode
    : /*#278*/
    | /*#279*/ WITH ERROR_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#280*/ WITH NO_ERROR_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

onoff_option_list
    : /*#281*/ onoff_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#282*/ onoff_option_list ',' onoff_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

set_option_with_object
    : /*#283*/ ARITHABORT ARITH_OVERFLOW { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#284*/ ARITHABORT NUMERIC_TRUNCATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#285*/ ARITHIGNORE ARITH_OVERFLOW { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#286*/ CLOSE ON ENDTRAN { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#287*/ IDENTITY_INSERT identity_table_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#288*/ IDENTITY_UPDATE identity_table_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#289*/ OFFSETS offsets_keyword_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#290*/ PLAN dump_or_load { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#291*/ PLAN dump_or_load plan_group_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#292*/ PLAN EXISTS CHECK { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#293*/ PLAN REPLACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#294*/ ROLE role_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#295*/ ROLE role_name with_password { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#296*/ STATISTICS statistics_kind { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

onoff_option
    : /*#297*/ ANSINULL
    | /*#298*/ ANSI_PERMISSIONS
    | /*#299*/ ARITHABORT
    | /*#300*/ ARITHIGNORE
    | /*#301*/ BACKGROUND
    | /*#302*/ CHAINED
    | /*#303*/ NOCOUNT
    | /*#304*/ NOEXEC
    | /*#305*/ PARSEONLY
    | /*#306*/ PROCID
    | /*#307*/ SELF_RECURSION
    | /*#308*/ SHOWPLAN
    | /*#309*/ SORT_RESOURCES
    | /*#310*/ CIS_RPC_HANDLING
    | /*#311*/ FIPSFLAGGER
    | /*#312*/ FLUSHMESSAGE
    | /*#313*/ FORCEPLAN
    | /*#314*/ METRICS_CAPTURE
    | /*#315*/ PREFETCH
    | /*#316*/ PROC_OUTPUT_PARAMS
    | /*#317*/ PROC_RETURN_STATUS
    | /*#318*/ QUOTED_IDENTIFIER
    | /*#319*/ SORT_MERGE { YYGUARD; DEPRECATED($$, "15.0.0", "Removed from the documentation", "SORT_MERGE"); }
    | /*#320*/ STRICT_DTM_ENFORCEMENT
    | /*#321*/ STRING_RTRUNCATION
    | /*#322*/ TRANSACTIONAL_RPC
    | /*#323*/ JTC
    | /*#324*/ DEFERRED_NAME_RESOLUTION { YYGUARD; SUPPORTED($$, "15.5.0", "DEFERRED_NAME_RESOLUTION"); }
    | /*#325*/ EXPORT_OPTIONS { YYGUARD; SUPPORTED($$, "15.5.0", "EXPORT_OPTIONS"); }
    | /*#326*/ FMTONLY { YYGUARD; SUPPORTED($$, "15.5.0", "FMTONLY"); }
    | /*#327*/ INDEX_UNION { YYGUARD; SUPPORTED($$, "15.5.0", "INDEX_UNION"); }
    | /*#328*/ LITERAL_AUTOPARAM { YYGUARD; SUPPORTED($$, "15.5.0", "LITERAL_AUTOPARAM"); }
    | /*#329*/ SHOW_EXEC_INFO { YYGUARD; SUPPORTED($$, "15.5.0", "SHOW_EXEC_INFO"); }
    | /*#330*/ SHOW_SQLTEXT { YYGUARD; SUPPORTED($$, "15.5.0", "SHOW_SQLTEXT"); }
    | /*#331*/ ADVANCED_AGGREGATION { YYGUARD; SUPPORTED($$, "15.5.0", "ADVANCED_AGGREGATION"); }
    | /*#332*/ PRINT_MINLOGGED_MODE_OVERRIDE { YYGUARD; SUPPORTED($$, "15.5.0", "PRINT_MINLOGGED_MODE_OVERRIDE");
      MESSAGE($1, SEV_WARNING, "Probably errors in the doc. Does not work on a real 15.5 server."); }
    ;

dump_or_load
    : /*#333*/ DUMP
    | /*#334*/ LOAD
    ;

offsets_keyword_list
    : /*#335*/ offsets_keyword { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#336*/ offsets_keyword_list ',' offsets_keyword { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

offsets_keyword
    : /*#337*/ SELECT
    | /*#338*/ FROM
    | /*#339*/ ORDER
    | /*#340*/ COMPUTE
    | /*#341*/ TABLE
    | /*#342*/ PROCEDURE
    | /*#343*/ STATEMENT
    | /*#344*/ PARAM
    | /*#345*/ EXECUTE
    ;

statistics_kind
    : /*#346*/ IO
    | /*#347*/ PROFILE
    | /*#348*/ TIME
    | /*#349*/ PLANCOST
    | /*#350*/ SIMULATE
    | /*#351*/ SUBQUERYCACHE
    ;

committed_or_uncommitted
    : /*#352*/ COMMITTED
    | /*#353*/ UNCOMMITTED
    ;

on_or_off
    : /*#354*/ ON
    | /*#355*/ OFF
    ;

identity_table_name
    : /*#356*/ object_name
    ;
