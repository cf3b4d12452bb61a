/* Rules 2000..2101: the options of ALTER DATABASE ... SET: recovery and
   page verification, chaining and trustworthiness, database mirroring,
   supplemental logging, Service Broker, date correlation,
   parameterization, change tracking, encryption and snapshot isolation
   (the rest of database_set_option), the state, cursor, automatic and SQL
   option groups, and the termination clause WITH ROLLBACK ... | NO_WAIT. */

database_set_option
    : /*#2000*/ recovery_option
    | /*#2001*/ db_chaining_option
    | /*#2002*/ mirroring_option { YYGUARD; WRAP($$, RPN_Mirroring); }
    | /*#2003*/ supplemental_logging_option
    | /*#2004*/ service_broker_option
    | /*#2005*/ date_correlation_optimization_option
    | /*#2006*/ parameterization_option
    | /*#2007*/ change_tracking_option
    | /*#2008*/ database_encryption_option
    | /*#2009*/ snapshot_isolation_option
    ;

change_tracking_option
    : /*#2010*/ CHANGE_TRACKING Equal ON opt_change_tracking_settings
      { YYGUARD; BUILD($$, RPN_ChangeTracking, $1, $2, $3, $4); SUPPORTED($$, "10.0.0", "CHANGE_TRACKING"); }
    | /*#2011*/ CHANGE_TRACKING change_tracking_settings
      { YYGUARD; BUILD($$, RPN_ChangeTracking, $1, $2); SUPPORTED($$, "10.0.0", "CHANGE_TRACKING"); }
    | /*#2012*/ CHANGE_TRACKING Equal OFF
      { YYGUARD; BUILD($$, RPN_ChangeTracking, $1, $2, $3); SUPPORTED($$, "10.0.0", "CHANGE_TRACKING"); }
    ;

opt_change_tracking_settings
    : /*#2013*/
    | /*#2014*/ change_tracking_settings
    ;

change_tracking_settings
    : /*#2015*/ auto_cleanup_option
    | /*#2016*/ auto_cleanup_option ',' change_retention_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#2017*/ change_retention_option
    | /*#2018*/ change_retention_option ',' auto_cleanup_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

change_retention_option
    : /*#2019*/ CHANGE_RETENTION Equal retention_period retention_unit
      { YYGUARD; BUILD($$, RPN_ChangeRetention, $1, $2, $3, $4); }
    ;

retention_period
    : /*#2020*/ IntegerLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 212); }
    ;

retention_unit
    : /*#2021*/ DAYS
    | /*#2022*/ HOURS
    | /*#2023*/ MINUTES
    ;

auto_cleanup_option
    : /*#2024*/ AUTO_CLEANUP Equal on_off { YYGUARD; BUILD($$, RPN_AutoCleanup, $1, $2, $3); }
    ;

database_encryption_option
    : /*#2025*/ ENCRYPTION on_off
      { YYGUARD; BUILD($$, RPN_DatabaseEncryption, $1, $2); SUPPORTED($$, "10.0.0", "ENCRYPTION"); }
    ;

snapshot_isolation_option
    : /*#2026*/ ALLOW_SNAPSHOT_ISOLATION on_off
      { YYGUARD; BUILD($$, RPN_AllowSnapshotIsolation, $1, $2);
        SUPPORTED($$, "9.0.0", "SET ALLOW_SNAPSHOT_ISOLATION"); }
    | /*#2027*/ READ_COMMITTED_SNAPSHOT on_off
      { YYGUARD; BUILD($$, RPN_ReadCommittedSnapshot, $1, $2);
        SUPPORTED($$, "8.0.0", "SET READ_COMMITTED_SNAPSHOT"); }
    ;

parameterization_option
    : /*#2028*/ PARAMETERIZATION SIMPLE
      { YYGUARD; BUILD($$, RPN_Parameterization, $1, $2); SUPPORTED($$, "9.0.0", "PARAMETERIZATION SIMPLE"); }
    | /*#2029*/ PARAMETERIZATION FORCED
      { YYGUARD; BUILD($$, RPN_Parameterization, $1, $2); SUPPORTED($$, "9.0.0", "PARAMETERIZATION FORCED"); }
    ;

date_correlation_optimization_option
    : /*#2030*/ DATE_CORRELATION_OPTIMIZATION on_off
      { YYGUARD; BUILD($$, RPN_DateCorrelationOptimization, $1, $2);
        SUPPORTED($$, "9.0.0", "DATE_CORRELATION_OPTIMIZATION  {ON|OFF}"); }
    ;

service_broker_option
    : /*#2031*/ service_broker_setting
    | /*#2032*/ DISABLE_BROKER
      { YYGUARD; WRAP($$, RPN_ServiceBroker); SUPPORTED($$, "9.0.0", "DISABLE_BROKER"); }
    ;

service_broker_setting
    : /*#2033*/ ENABLE_BROKER
      { YYGUARD; WRAP($$, RPN_ServiceBroker); SUPPORTED($$, "9.0.0", "ENABLE_BROKER"); }
    | /*#2034*/ NEW_BROKER
      { YYGUARD; WRAP($$, RPN_ServiceBroker); SUPPORTED($$, "9.0.0", "NEW_BROKER"); }
    | /*#2035*/ ERROR_BROKER_CONVERSATIONS
      { YYGUARD; WRAP($$, RPN_ServiceBroker); SUPPORTED($$, "9.0.0", "ERROR_BROKER_CONVERSATIONS"); }
    | /*#2036*/ HONOR_BROKER_PRIORITY on_off
      { YYGUARD; BUILD($$, RPN_ServiceBroker, $1, $2); SUPPORTED($$, "10.0.0", "HONOR_BROKER_PRIORITY"); }
    ;

/* No node of its own: the keyword and its value join the option list. */
supplemental_logging_option
    : /*#2037*/ SUPPLEMENTAL_LOGGING on_off
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.0", "SUPPLEMENTAL_LOGGING  {ON|OFF}"); }
    ;

mirroring_option
    : /*#2038*/ PARTNER partner_setting
      { YYGUARD; BUILD($$, RPN_Partner, $1, $2); SUPPORTED($$, "9.0.0", "PARTNER  <partner_option>"); }
    | /*#2039*/ WITNESS witness_setting
      { YYGUARD; BUILD($$, RPN_Witness, $1, $2); SUPPORTED($$, "9.0.0", "WITNESS  <witness_option>"); }
    | /*#2040*/ SAFETY safety_level
      { YYGUARD; BUILD($$, RPN_Partner, $1, $2); SUPPORTED($$, "9.0.0", "SAFETY FULL|OFF"); }
    ;

partner_setting
    : /*#2041*/ Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2042*/ FAILOVER
    | /*#2043*/ FORCE_SERVICE_ALLOW_DATA_LOSS
    | /*#2044*/ OFF
    | /*#2045*/ RESUME
    | /*#2046*/ SAFETY safety_level { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2047*/ SUSPEND
    | /*#2048*/ TIMEOUT IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

safety_level
    : /*#2049*/ FULL
    | /*#2050*/ OFF
    ;

witness_setting
    : /*#2051*/ Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2052*/ OFF
    ;

db_chaining_option
    : /*#2053*/ DB_CHAINING on_off
      { YYGUARD; BUILD($$, RPN_DbChaining, $1, $2); SUPPORTED($$, "9.0.0", "DB_CHAINING  {ON|OFF}"); }
    | /*#2054*/ TRUSTWORTHY on_off
      { YYGUARD; BUILD($$, RPN_Trustworthy, $1, $2); SUPPORTED($$, "9.0.0", "TRUSTWORTHY  {ON|OFF}"); }
    ;

database_state_option
    : /*#2055*/ user_access_mode { YYGUARD; WRAP($$, RPN_UserAccess); }
    | /*#2056*/ database_availability { YYGUARD; WRAP($$, RPN_State); }
    | /*#2057*/ read_write_mode { YYGUARD; WRAP($$, RPN_UpdateOption); }
    ;

user_access_mode
    : /*#2058*/ SINGLE_USER
    | /*#2059*/ RESTRICTED_USER
    | /*#2060*/ MULTI_USER
    ;

database_availability
    : /*#2061*/ OFFLINE
    | /*#2062*/ ONLINE
    | /*#2063*/ EMERGENCY { YYGUARD; SUPPORTED($$, "9.0.0", "EMERGENCY"); }
    ;

read_write_mode
    : /*#2064*/ READ_ONLY
    | /*#2065*/ READ_WRITE
    ;

database_cursor_option
    : /*#2066*/ cursor_close_on_commit_option
    | /*#2067*/ cursor_default_option
    ;

cursor_close_on_commit_option
    : /*#2068*/ CURSOR_CLOSE_ON_COMMIT on_off { YYGUARD; BUILD($$, RPN_CursorCloseOnCommit, $1, $2); }
    ;

cursor_default_option
    : /*#2069*/ CURSOR_DEFAULT local_or_global { YYGUARD; BUILD($$, RPN_CursorDefault, $1, $2); }
    ;

local_or_global
    : /*#2070*/ LOCAL
    | /*#2071*/ GLOBAL
    ;

recovery_option
    : /*#2072*/ RECOVERY recovery_model { YYGUARD; BUILD($$, RPN_Recovery, $1, $2); }
    | /*#2073*/ TORN_PAGE_DETECTION on_off
      { YYGUARD; BUILD($$, RPN_TornPageDetection, $1, $2);
        DEPRECATED($$, "9.0.0", "use PAGE_VERIFY instead", "TORN_PAGE_DETECTION ON|OFF"); }
    | /*#2074*/ PAGE_VERIFY page_verify_setting
      { YYGUARD; BUILD($$, RPN_PageVerify, $1, $2);
        SUPPORTED($$, "9.0.0", "PAGE_VERIFY {CHECKSUM | TORN_PAGE_DETECTION | NONE}"); }
    ;

page_verify_setting
    : /*#2075*/ CHECKSUM
    | /*#2076*/ TORN_PAGE_DETECTION
    | /*#2077*/ NONE
    ;

recovery_model
    : /*#2078*/ FULL
    | /*#2079*/ BULK_LOGGED
    | /*#2080*/ SIMPLE
    ;

auto_option
    : /*#2081*/ AUTO_CLOSE on_off { YYGUARD; BUILD($$, RPN_AutoClose, $1, $2); }
    | /*#2082*/ AUTO_CREATE_STATISTICS on_off { YYGUARD; BUILD($$, RPN_AutoCreateStatistics, $1, $2); }
    | /*#2083*/ AUTO_SHRINK on_off { YYGUARD; BUILD($$, RPN_AutoShrink, $1, $2); }
    | /*#2084*/ AUTO_UPDATE_STATISTICS on_off { YYGUARD; BUILD($$, RPN_AutoUpdateStatistics, $1, $2); }
    | /*#2085*/ AUTO_UPDATE_STATISTICS_ASYNC on_off
      { YYGUARD; SUPPORTED($1, "9.0.0", "AUTO_UPDATE_STATISTICS_ASYNC"); BUILD($$, RPN_AutoUpdateStatisticsAsync, $1, $2); }
    ;

sql_option
    : /*#2086*/ ANSI_NULL_DEFAULT on_off { YYGUARD; BUILD($$, RPN_AnsiNullDefault, $1, $2); }
    | /*#2087*/ ANSI_NULLS on_off { YYGUARD; BUILD($$, RPN_AnsiNulls, $1, $2); }
    | /*#2088*/ ANSI_PADDING on_off { YYGUARD; BUILD($$, RPN_AnsiPadding, $1, $2); }
    | /*#2089*/ ANSI_WARNINGS on_off { YYGUARD; BUILD($$, RPN_AnsiWarnings, $1, $2); }
    | /*#2090*/ ARITHABORT on_off { YYGUARD; BUILD($$, RPN_Arithabort, $1, $2); }
    | /*#2091*/ CONCAT_NULL_YIELDS_NULL on_off { YYGUARD; BUILD($$, RPN_ConcatNullYieldsNull, $1, $2); }
    | /*#2092*/ NUMERIC_ROUNDABORT on_off { YYGUARD; BUILD($$, RPN_NumericRoundabort, $1, $2); }
    | /*#2093*/ QUOTED_IDENTIFIER on_off { YYGUARD; BUILD($$, RPN_QuotedIdentifier, $1, $2); }
    | /*#2094*/ RECURSIVE_TRIGGERS on_off { YYGUARD; BUILD($$, RPN_RecursiveTriggers, $1, $2); }
    | /*#2095*/ COMPATIBILITY_LEVEL Equal IntegerLiteral { YYGUARD; BUILD($$, RPN_CompatibilityLevel, $1, $2, $3); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_termination
    : /*#2096*/ %prec LOW_PRECEDENCE
    | /*#2097*/ WITH termination { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

termination
    : /*#2098*/ ROLLBACK AFTER IntegerLiteral { YYGUARD; BUILD($$, RPN_Termination, $1, $2, $3); }
    | /*#2099*/ ROLLBACK AFTER IntegerLiteral SECONDS { YYGUARD; BUILD($$, RPN_Termination, $1, $2, $3, $4); }
    | /*#2100*/ ROLLBACK IMMEDIATE { YYGUARD; BUILD($$, RPN_Termination, $1, $2); }
    | /*#2101*/ NO_WAIT { YYGUARD; WRAP($$, RPN_Termination); }
    ;
