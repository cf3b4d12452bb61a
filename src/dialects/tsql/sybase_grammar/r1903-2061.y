/* Rules 1903..2061 of the Sybase grammar: the DBCC statement with each of
   its command forms written out, their arguments and the value checks on
   their string and number arguments, and the partition name and partition
   name list that other statements take. DBCC and the command's symbols form
   one RPN_Dbcc node: a command of several symbols is a transparent list, a
   one-word command passes its keyword. A string argument that must read one
   of a few words is compared without its quotes and in lower case; a
   mismatch is reported and the string stays the argument. */

dbcc_statement
    : /*#1903*/ DBCC dbcc_command { YYGUARD; BUILD($$, RPN_Dbcc, $1, $2); WRAP($$, RPN_Stmt); }
    ;

dbcc_database_name
    : /*#1904*/ string_constant
    | /*#1905*/ identifier
    ;

dbcc_object_name
    : /*#1906*/ string_constant
    | /*#1907*/ identifier
    ;

dbcc_command
    : /*#1908*/ ADDTEMPDB '(' dbcc_database ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1909*/ CHECKALLOC opt_checkalloc_arguments { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1910*/ CHECKCATALOG opt_checkalloc_arguments { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1911*/ CHECKDB opt_checkdb_arguments { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1912*/ CHECKINDEX '(' dbcc_object ',' dbcc_number opt_checkindex_bottom_up ')'
      { YYGUARD; SUPPORTED($1, "15.0.0", "CHECKINDEX"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | /*#1913*/ CHECKSTORAGE
    | /*#1914*/ CHECKSTORAGE '(' dbcc_database_name ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1915*/ CHECKTABLE '(' dbcc_object opt_checktable_option ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1916*/ CHECKVERIFY '(' dbcc_database_name opt_checkverify_table ')'
      { YYGUARD; SUPPORTED($4, "15.0.0", "Table_name in DBCC CHECKVERIFY"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1917*/ COMPLETE_XACT '(' xact_name ',' complete_xact_outcome ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#1918*/ FORGET_XACT '(' xact_name ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1919*/ DBREPAIR '(' dbcc_database_name ',' DROPDB ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#1920*/ ENGINE '(' engine_argument ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1921*/ FIX_TEXT '(' dbcc_object ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1922*/ FLUSHSTATS '(' dbcc_database ',' dbcc_object ')'
      { YYGUARD; UNDOCUMENTED($1, "", "FLUSHSTATS"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#1923*/ INDEXALLOC '(' dbcc_object ',' dbcc_number opt_alloc_options ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | /*#1924*/ LOG '(' dbcc_database ',' dbcc_number ',' log_arguments ')'
      { YYGUARD; UNDOCUMENTED($1, "", "LOG"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    | /*#1925*/ MONITOR '(' monitor_action ',' monitor_scope ')'
      { YYGUARD; SUPPORTED($1, "15.0.0", "MONITOR"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#1926*/ PAGE '(' dbcc_database ',' page_argument opt_page_arguments ')'
      { YYGUARD; UNDOCUMENTED($1, "", "PAGE"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | /*#1927*/ PGLINKAGE '(' dbcc_database ',' log_arguments ')'
      { YYGUARD; UNDOCUMENTED($1, "", "PGLINKAGE"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#1928*/ TRACEFLAGS { YYGUARD; UNDOCUMENTED($$, "", "TRACEFLAGS"); }
    | /*#1929*/ PRAVAILABLETEMPDBS
    | /*#1930*/ PRINTOLOG '(' printolog_argument ')'
      { YYGUARD; UNDOCUMENTED($1, "", "PRINTOLOG"); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1931*/ PRINTOLOG { YYGUARD; UNDOCUMENTED($$, "", "PRINTOLOG"); }
    | /*#1932*/ REBUILD_TEXT '(' dbcc_object opt_rebuild_text_arguments ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1933*/ REINDEX '(' dbcc_object ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1934*/ SERVERLIMITS { YYGUARD; SUPPORTED($$, "15.0.0", "SERVERLIMITS"); }
    | /*#1935*/ STACKUSED { YYGUARD; SUPPORTED($$, "15.0.0", "STACKUSED"); }
    | /*#1936*/ SQLTEXT { YYGUARD; UNDOCUMENTED($$, "", "SQLTEXT"); }
    | /*#1937*/ SQLTEXT '(' dbcc_number ')' { YYGUARD; UNDOCUMENTED($1, "", "SQLTEXT"); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1938*/ TABLEALLOC '(' dbcc_object opt_alloc_options ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1939*/ TEXTALLOC '(' dbcc_object opt_alloc_options ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "15.5.0", "DBCC TEXTALLOC"); }
    | /*#1940*/ trace_switch '(' trace_flag_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1941*/ TUNE '(' tune_argument ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1942*/ UPGRADE_OBJECT opt_upgrade_object_arguments
      { YYGUARD; SUPPORTED($1, "15.0.0", "UPGRADE_OBJECT"); BUILD($$, TMP_LIST, $1, $2); }
    | /*#1943*/ MEMUSAGE
    | /*#1944*/ NODETRACEON '(' trace_flag ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "15.5.0", "NODETRACEON"); SYB_CLUSTERED($$); }
    | /*#1945*/ NODETRACEOFF '(' trace_flag ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "15.5.0", "NODETRACEOFF"); SYB_CLUSTERED($$); }
    | /*#1946*/ SET_SCOPE_IN_CLUSTER '(' StringLiteral ')'
      { YYGUARD; SYB_EXPECT_WORD($3, "'CLUSTER', 'INSTANCE' or 'SCOPE'", "cluster", "instance", "scope");
        BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "15.5.0", "SET_SCOPE_IN_CLUSTER"); SYB_CLUSTERED($$); }
    | /*#1947*/ QUORUM { YYGUARD; SYB_CLUSTERED($$); SUPPORTED($$, "15.5.0", "QUORUM"); }
    ;

/* DBCC PAGE: one to five values after the page, the fifth may be a name. */
opt_page_arguments
    : /*#1948*/
    | /*#1949*/ ',' page_argument { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1950*/ ',' page_argument ',' page_argument { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1951*/ ',' page_argument ',' page_argument ',' page_argument { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#1952*/ ',' page_argument ',' page_argument ',' page_argument ',' page_argument
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    | /*#1953*/ ',' page_argument ',' page_argument ',' page_argument ',' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    ;

log_arguments
    : /*#1954*/ page_argument ',' page_argument ',' page_argument ',' page_argument ',' page_argument
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9); }
    ;

page_argument
    : /*#1955*/ signed_integer
    | /*#1956*/ local_variable
    ;

printolog_argument
    : /*#1957*/ identifier
    | /*#1958*/ AtIdentifier
    | /*#1959*/ string_constant
    ;

opt_upgrade_object_arguments
    : /*#1960*/
    | /*#1961*/ '(' upgrade_object_arguments ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

upgrade_object_arguments
    : /*#1962*/ dbcc_database
    | /*#1963*/ dbcc_database ',' upgrade_object_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1964*/ dbcc_database ',' upgrade_object_name ',' force_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

force_option
    : /*#1965*/ FORCE
    | /*#1966*/ StringLiteral { YYGUARD; SYB_EXPECT_WORD($1, "'FORCE'", "force"); }
    ;

upgrade_object_name
    : /*#1967*/ object_name
    | /*#1968*/ StringLiteral
    ;

tune_argument
    : /*#1969*/ tune_ascinserts
    | /*#1970*/ tune_cleanup
    | /*#1971*/ tune_cpuaffinity
    | /*#1972*/ tune_des
    | /*#1973*/ tune_deviochar
    | /*#1974*/ tune_doneinproc
    | /*#1975*/ tune_other
    ;

tune_ascinserts
    : /*#1976*/ ASCINSERTS ',' zero_or_one ',' dbcc_object_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

tune_cleanup
    : /*#1977*/ CLEANUP ',' zero_or_one { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

tune_cpuaffinity
    : /*#1978*/ CPUAFFINITY ',' cpuaffinity_start { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1979*/ CPUAFFINITY ',' cpuaffinity_start ',' on_off_string { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

cpuaffinity_start
    : /*#1980*/ signed_integer
    ;

tune_des
    : /*#1981*/ DES_GREEDYALLOC ',' dbcc_number ',' object_name ',' on_off_string
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | /*#1982*/ des_bind_mode ',' dbcc_number ',' object_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

des_bind_mode
    : /*#1983*/ DES_BIND
    | /*#1984*/ DES_UNBIND
    ;

on_off_string
    : /*#1985*/ string_constant { YYGUARD; SYB_EXPECT_WORD($1, "ON, OFF", "on", "off"); }
    ;

tune_deviochar
    : /*#1986*/ DEVIOCHAR ',' signed_integer ',' string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

tune_doneinproc
    : /*#1987*/ DONEINPROC ',' zero_or_one { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

tune_other
    : /*#1988*/ LOG_PREALLOC ',' dbcc_number ',' on_off_string
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); UNDOCUMENTED($$, "", "LOG_PREALLOC"); }
    | /*#1989*/ MAXWRITEDES ',' signed_integer { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1990*/ INDEXTRIPS ',' signed_integer ',' dbcc_object_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1991*/ OAMTRIPS ',' signed_integer ',' dbcc_object_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1992*/ SORTBUFSIZE ',' signed_integer ',' dbcc_object_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1993*/ DATATRIPS ',' signed_integer ',' dbcc_object_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

trace_flag_list
    : /*#1994*/ trace_flag { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1995*/ trace_flag_list ',' trace_flag { YYGUARD; APPEND($1, $2, $3); }
    ;

trace_flag
    : /*#1996*/ IntegerLiteral
    | /*#1997*/ identifier
    ;

trace_switch
    : /*#1998*/ TRACEON
    | /*#1999*/ TRACEOFF
    ;

opt_rebuild_text_arguments
    : /*#2000*/
    | /*#2001*/ ',' text_column_or_page { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2002*/ ',' text_column_or_page ',' text_column_or_page opt_partition_argument
      { YYGUARD; SUPPORTED($5, "15.0.0", "[partition_name | partition_id]"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

text_column_or_page
    : /*#2003*/ identifier
    | /*#2004*/ IntegerLiteral
    ;

monitor_scope
    : /*#2005*/ SPINLOCK_S
    | /*#2006*/ APPL
    | /*#2007*/ string_constant { YYGUARD; SYB_EXPECT_WORD($1, "ALL, SPINLOCK_S, APPL", "all"); }
    ;

monitor_action
    : /*#2008*/ INCREMENT
    | /*#2009*/ DECREMENT
    | /*#2010*/ RESET
    ;

opt_alloc_options
    : /*#2011*/
    | /*#2012*/ ',' alloc_report_type { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2013*/ ',' alloc_report_type ',' alloc_fix_option opt_partition_argument
      { YYGUARD; SUPPORTED($5, "15.0.0", "[partition_name | partition_id]"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

alloc_fix_option
    : /*#2014*/ fix_mode
    | /*#2015*/ NULL_
    ;

alloc_report_type
    : /*#2016*/ OPTIMIZED
    | /*#2017*/ FAST
    | /*#2018*/ FULL
    | /*#2019*/ NULL_
    ;

engine_argument
    : /*#2020*/ OFFLINE
    | /*#2021*/ OFFLINE ',' IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#2022*/ string_constant { YYGUARD; SYB_EXPECT_WORD($1, "ONLINE", "online"); }
    ;

/* The outcome of a distributed transaction; with two strings, a one-phase
   commit. The second check runs only when the first kept the thread. */
complete_xact_outcome
    : /*#2023*/ string_constant { YYGUARD; SYB_EXPECT_WORD($1, "COMMIT, ROLLBACK", "commit", "rollback"); }
    | /*#2024*/ string_constant ',' string_constant
      { YYGUARD; SUPPORTED($3, "15.0.0", "'1pc' in  DBCC COMPLETE_XACT"); SYB_EXPECT_WORD($1, "COMMIT", "commit");
        SYB_EXPECT_WORD($3, "1PC", "1pc"); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

xact_name
    : /*#2025*/ string_constant
    | /*#2026*/ identifier
    ;

opt_checkverify_table
    : /*#2027*/
    | /*#2028*/ ',' dbcc_object_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2029*/ ',' dbcc_object_name ',' zero_or_one { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* Compared as written: "01" or "00" is refused. */
zero_or_one
    : /*#2030*/ IntegerLiteral { YYGUARD; if (!SYB_ZERO_OR_ONE($1)) MESSAGE($1, SEV_ERROR, "The value should be 0 or 1."); }
    ;

opt_checktable_option
    : /*#2031*/
    | /*#2032*/ ',' checktable_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2033*/ ',' checktable_option partition_argument
      { YYGUARD; SUPPORTED($3, "15.0.0", "[partition_name | partition_id]"); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* The string form is checked on every reduction, trial threads included, so
   that a wrong word drops its reading while alternatives are tried; its mark
   is recorded once, on the reading that stays. */
checktable_option
    : /*#2034*/ SKIP_NCINDEX
    | /*#2035*/ FIX_SPACEBITS { YYGUARD; SUPPORTED($$, "15.0.0", "FIX_SPACEBITS"); }
    | /*#2036*/ string_constant
      [ SYB_EXPECT_WORD($1, "CHECK SPACEBITS", "check spacebits"); YYGUARD; SUPPORTED($1, "15.0.0", "Check spacebits"); ]
    | /*#2037*/ BOTTOM_UP { YYGUARD; SUPPORTED($$, "15.0.0", "BOTTOM_UP"); }
    | /*#2038*/ NULL_ { YYGUARD; SUPPORTED($$, "15.0.0", "NULL"); }
    ;

opt_checkindex_bottom_up
    : /*#2039*/
    | /*#2040*/ ',' BOTTOM_UP opt_partition_argument { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_partition_argument
    : /*#2041*/
    | /*#2042*/ partition_argument
    ;

partition_argument
    : /*#2043*/ ',' partition_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2044*/ ',' dbcc_number { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

partition_name_list
    : /*#2045*/ partition_name { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#2046*/ partition_name_list ',' partition_name { YYGUARD; APPEND($1, $2, $3); }
    ;

partition_name
    : /*#2047*/ simple_name
    ;

dbcc_object
    : /*#2048*/ dbcc_object_name
    | /*#2049*/ dbcc_number
    ;

opt_checkdb_arguments
    : /*#2050*/
    | /*#2051*/ '(' dbcc_database_name ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#2052*/ '(' dbcc_database_name ',' SKIP_NCINDEX ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

/* NOFIX is also undocumented. */
opt_checkalloc_arguments
    : /*#2053*/
    | /*#2054*/ '(' dbcc_database_name ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#2055*/ '(' dbcc_database_name ',' fix_mode ')'
      { YYGUARD; SUPPORTED($4, "15.0.0", "FIX | NOFIX"); if (SYB_WORD_IS($4, "nofix")) UNDOCUMENTED($4, "", "NOFIX");
        BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

fix_mode
    : /*#2056*/ FIX
    | /*#2057*/ NOFIX
    ;

dbcc_database
    : /*#2058*/ dbcc_database_name
    | /*#2059*/ dbcc_number
    ;

dbcc_number
    : /*#2060*/ IntegerLiteral
    | /*#2061*/ AtIdentifier
    ;
