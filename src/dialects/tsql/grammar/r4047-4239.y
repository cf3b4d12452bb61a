/* Rules 4047..4239: the DBCC statement. DBCC and the command's symbols form
   one RPN_Dbcc node (a command of several symbols is a transparent list, a
   one-word command passes its keyword). The documented commands carry their
   version marks and SQL Azure checks; every undocumented command marks its
   word, as written, in capitals. */

dbcc_statement
    : /*#4047*/ DBCC dbcc_command { YYGUARD; BUILD($$, RPN_Dbcc, $1, $2); WRAP($$, RPN_Stmt); }
    ;

opt_dbcc_database
    : /*#4048*/
    | /*#4049*/ dbcc_database
    ;

/* The database of CHECKALLOC, CHECKCATALOG and DBREPAIR: an integer must be 0. */
dbcc_database
    : /*#4050*/ IntegerLiteral
      { YYGUARD; DBCC_ZERO_DATABASE($1); SUPPORTED($1, "9.0.0", "'0' as default database name"); $$ = $1; }
    | /*#4051*/ string_constant
    | /*#4052*/ AtIdentifier
    | /*#4053*/ identifier
    ;

string_or_identifier
    : /*#4054*/ string_constant
    | /*#4055*/ identifier
    ;

/* The command forms: documented ones first, then the undocumented ones. */
dbcc_command
    : /*#4056*/ CHECKALLOC opt_checkalloc_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); }
    | /*#4057*/ CHECKALLOC '(' opt_dbcc_database ')' opt_checkalloc_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$); }
    | /*#4058*/ CHECKALLOC '(' opt_dbcc_database ',' repair_option_list ')' opt_checkalloc_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); NOT_SQL_AZURE($$); }
    | /*#4059*/ CHECKCATALOG '(' opt_dbcc_database ')' opt_with_no_infomsgs { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$); }
    | /*#4060*/ CHECKCONSTRAINTS opt_checkconstraints_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); SUPPORTED($$, "8.0.0", "DBCC CHECKCONSTRAINTS"); }
    | /*#4061*/ CHECKCONSTRAINTS '(' opt_dbcc_value ')' opt_checkconstraints_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$); SUPPORTED($$, "8.0.0", "DBCC CHECKCONSTRAINTS"); }
    | /*#4062*/ CHECKDB opt_checkdb_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); }
    | /*#4063*/ CHECKDB '(' opt_dbcc_value ')' opt_checkdb_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$); }
    | /*#4064*/ CHECKDB '(' opt_dbcc_value ',' checkdb_repair_options ')' opt_checkdb_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); NOT_SQL_AZURE($$); }
    | /*#4065*/ CHECKFILEGROUP opt_checkfilegroup_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); }
    | /*#4066*/ CHECKFILEGROUP '(' opt_dbcc_value ')' opt_checkfilegroup_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$); }
    | /*#4067*/ CHECKFILEGROUP '(' opt_dbcc_value ',' NOINDEX ')' opt_checkfilegroup_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); NOT_SQL_AZURE($$); }
    | /*#4068*/ CHECKIDENT '(' dbcc_object_name ')' opt_with_no_infomsgs { YYGUARD; SUPPORTED($5, "9.0.0", "WITH  NO_INFOMSGS"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$); }
    | /*#4069*/ CHECKIDENT '(' dbcc_object_name ',' checkident_reseed_option ')' opt_with_no_infomsgs { YYGUARD; SUPPORTED($7, "9.0.0", "WITH  NO_INFOMSGS"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); NOT_SQL_AZURE($$); }
    | /*#4070*/ CHECKTABLE '(' dbcc_object_name ')' opt_checktable_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$); }
    | /*#4071*/ CHECKTABLE '(' dbcc_object_name ',' checktable_index_or_repair ')' opt_checktable_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); NOT_SQL_AZURE($$); }
    | /*#4072*/ CLEANTABLE '(' opt_dbcc_value ',' opt_dbcc_value ')' opt_with_no_infomsgs { YYGUARD; SUPPORTED($7, "9.0.0", "WITH  NO_INFOMSGS"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); NOT_SQL_AZURE($$); SUPPORTED($$, "8.0.0", "DBCC CLEANTABLE"); }
    | /*#4073*/ CLEANTABLE '(' opt_dbcc_value ',' opt_dbcc_value ',' signed_integer_or_variable ')' opt_with_no_infomsgs { YYGUARD; SUPPORTED($9, "9.0.0", "WITH  NO_INFOMSGS"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9); NOT_SQL_AZURE($$); SUPPORTED($$, "8.0.0", "DBCC CLEANTABLE"); }
    | /*#4074*/ CONCURRENCYVIOLATION '(' concurrencyviolation_option ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "8.0.0", "DBCC CONCURRENCYVIOLATION"); DEPRECATED($$, "10.0.0", "DBCC CONCURRENCYVIOLATION", "Removed from the doc"); }
    | /*#4075*/ DBREINDEX '(' dbcc_object_name ')' opt_with_no_infomsgs { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$); }
    | /*#4076*/ DBREINDEX '(' dbcc_object_name ',' dbreindex_index_spec ')' opt_with_no_infomsgs { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); NOT_SQL_AZURE($$); }
    | /*#4077*/ DBREPAIR '(' dbcc_database ',' DROPDB ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); DEPRECATED($$, "8.0", "Use DROP DATABASE", "DBREPAIR (...)"); }
    | /*#4078*/ DBREPAIR '(' dbcc_database ',' DROPDB ',' NOINIT ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); DEPRECATED($$, "8.0", "Use DROP DATABASE", "DBREPAIR (...)"); }
    | /*#4079*/ DROPCLEANBUFFERS opt_empty_parens opt_with_no_infomsgs { YYGUARD; SUPPORTED($3, "9.0.0", "WITH  NO_INFOMSGS"); BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$); SUPPORTED($$, "8.0.0", "DBCC DROPCLEANBUFFERS"); }
    | /*#4080*/ identifier '(' FREE ')' opt_with_no_infomsgs { YYGUARD; SUPPORTED($5, "9.0.0", "WITH  NO_INFOMSGS"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$); }
    | /*#4081*/ FLUSHPROCINDB '(' signed_integer_or_variable ')' opt_with_no_infomsgs { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#4082*/ FREEPROCCACHE opt_empty_parens opt_with_no_infomsgs { YYGUARD; SUPPORTED($3, "9.0.0", "WITH  NO_INFOMSGS"); BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$); SUPPORTED($$, "8.0.0", "DBCC FREEPROCCACHE"); }
    | /*#4083*/ FREEPROCCACHE '(' dbcc_value ')' opt_with_no_infomsgs { YYGUARD; SUPPORTED($5, "9.0.0", "WITH  NO_INFOMSGS"); SUPPORTED_RANGE($3, "10.0.0", $3, $5, "({ plan_handle | sql_handle | pool_name })"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$); SUPPORTED($$, "8.0.0", "DBCC FREEPROCCACHE"); }
    | /*#4084*/ FREESESSIONCACHE opt_empty_parens opt_with_no_infomsgs { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "FREESESSIONCACHE  [WITH  NO_INFOMSGS]"); }
    | /*#4085*/ FREESYSTEMCACHE '(' string_constant ')' opt_freesystemcache_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "FREESYSTEMCACHE "); }
    | /*#4086*/ FREESYSTEMCACHE '(' string_constant ',' dbcc_value ')' opt_freesystemcache_with_options { YYGUARD; SUPPORTED_RANGE($4, "10.0.0", $4, $5, "[, pool_name]"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "FREESYSTEMCACHE "); }
    | /*#4087*/ HELP '(' opt_dbcc_value ')' opt_with_no_infomsgs { YYGUARD; SUPPORTED($5, "9.0.0", "WITH  NO_INFOMSGS"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$); }
    | /*#4088*/ INDEXDEFRAG '(' dbcc_value ',' dbcc_value ',' dbcc_value ')' opt_with_no_infomsgs { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9); NOT_SQL_AZURE($$); SUPPORTED($$, "8.0.0", "DBCC INDEXDEFRAG"); }
    | /*#4089*/ INDEXDEFRAG '(' dbcc_value ',' dbcc_value ',' dbcc_value ',' expression_alias ')' opt_with_no_infomsgs { YYGUARD; SUPPORTED_RANGE($8, "9.0.0", $8, $9, "DBCC INDEXDEFRAG with partition number"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11); NOT_SQL_AZURE($$); SUPPORTED($$, "8.0.0", "DBCC INDEXDEFRAG"); }
    | /*#4090*/ INPUTBUFFER '(' signed_integer_or_variable ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); NOT_SQL_AZURE($$); }
    | /*#4091*/ LOGINFO opt_empty_parens opt_with_no_infomsgs { YYGUARD; SUPPORTED($3, "9.0.0", "WITH  NO_INFOMSGS"); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#4092*/ MEMUSAGE { YYGUARD; UNDOCUMENTED($$, "0", "MEMUSAGE"); }
    | /*#4093*/ NEWALLOC { YYGUARD; DEPRECATED($$, "7.0.0", "Use DBCC CHECKALLOC", "NEWALLOC"); NOT_SQL_AZURE($$); }
    | /*#4094*/ SHOWFILESTATS opt_with_no_infomsgs { YYGUARD; UNDOCUMENTED($1, "0", "SHOWFILESTATS"); BUILD($$, TMP_LIST, $1, $2); }
    | /*#4095*/ SHOWFILESTATS '(' opt_dbcc_value ')' opt_with_no_infomsgs { YYGUARD; UNDOCUMENTED($1, "0", "SHOWFILESTATS"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#4096*/ MEMORYSTATUS opt_empty_parens opt_with_no_infomsgs { YYGUARD; UNDOCUMENTED($1, "0", "MEMORYSTATUS"); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#4097*/ OPENTRAN opt_empty_parens opt_opentran_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#4098*/ OPENTRAN '(' dbcc_value ')' opt_opentran_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$); }
    | /*#4099*/ OUTPUTBUFFER '(' signed_integer_or_variable ')' opt_with_no_infomsgs { YYGUARD; SUPPORTED($5, "9.0.0", "WITH  NO_INFOMSGS"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$); }
    | /*#4100*/ OUTPUTBUFFER '(' signed_integer_or_variable ',' signed_integer_or_variable ')' opt_with_no_infomsgs { YYGUARD; SUPPORTED($7, "9.0.0", "WITH  NO_INFOMSGS"); SUPPORTED_RANGE($4, "9.0.0", $4, $5, "DBCC OUTPUTBUFFER ( session_id, request_id)"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); NOT_SQL_AZURE($$); }
    | /*#4101*/ PERFMON opt_empty_parens opt_with_no_infomsgs { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#4102*/ PINTABLE '(' signed_integer_or_variable ',' signed_integer_or_variable ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); DEPRECATED($$, "9.0.0", "Syntax does not affect the server", "DBCC PINTABLE"); }
    | /*#4103*/ PROCCACHE opt_empty_parens opt_with_no_infomsgs { YYGUARD; SUPPORTED($3, "9.0.0", "WITH  NO_INFOMSGS"); BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#4104*/ SHOW_STATISTICS '(' dbcc_object_name ',' dbcc_object_name ')' opt_show_statistics_with_options { YYGUARD; SUPPORTED($7, "9.0.0", "SHOW_STATISTICS ... WITH  [NO_INFOMSGS] <option> [,n ]"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | /*#4105*/ SHOWCONTIG opt_empty_parens opt_showcontig_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#4106*/ SHOWCONTIG '(' dbcc_value ')' opt_showcontig_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$); }
    | /*#4107*/ SHOWCONTIG '(' dbcc_value ',' dbcc_value ')' opt_showcontig_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); NOT_SQL_AZURE($$); }
    | /*#4108*/ SHRINKDATABASE '(' opt_dbcc_value ')' opt_with_no_infomsgs { YYGUARD; SUPPORTED($5, "9.0.0", "WITH  NO_INFOMSGS"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$); }
    | /*#4109*/ SHRINKDATABASE '(' dbcc_value ',' shrinkdatabase_argument ')' opt_with_no_infomsgs { YYGUARD; SUPPORTED($7, "9.0.0", "WITH  NO_INFOMSGS"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); NOT_SQL_AZURE($$); }
    | /*#4110*/ SHRINKFILE '(' opt_dbcc_value ')' opt_with_no_infomsgs { YYGUARD; SUPPORTED($5, "9.0.0", "WITH  NO_INFOMSGS"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$); }
    | /*#4111*/ SHRINKFILE '(' opt_dbcc_value ',' shrinkfile_argument_list ')' opt_with_no_infomsgs { YYGUARD; SUPPORTED($7, "9.0.0", "WITH  NO_INFOMSGS"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); NOT_SQL_AZURE($$); }
    | /*#4112*/ SQLPERF '(' sqlperf_option ')' opt_with_no_infomsgs { YYGUARD; SUPPORTED($5, "9.0.0", "WITH  NO_INFOMSGS"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$); }
    | /*#4113*/ SQLPERF '(' string_constant ',' CLEAR ')' opt_with_no_infomsgs { YYGUARD; SUPPORTED_RANGE($3, "9.0.0", $3, $5, "'sys.dm_os_latch_stats' , CLEAR | 'sys.dm_os_wait_stats' , CLEAR"); SUPPORTED($7, "9.0.0", "WITH  NO_INFOMSGS"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); NOT_SQL_AZURE($$); }
    | /*#4114*/ TEXTALL opt_checkdb_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); DEPRECATED($$, "8.0", "Use DBCC CHECKDB", "TEXTALL (...)"); }
    | /*#4115*/ TEXTALL '(' opt_dbcc_value ')' opt_checkdb_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$); DEPRECATED($$, "8.0", "Use DBCC CHECKDB", "TEXTALL (...)"); }
    | /*#4116*/ TEXTALL '(' opt_dbcc_value ',' checkdb_repair_options ')' opt_checkdb_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); NOT_SQL_AZURE($$); DEPRECATED($$, "8.0", "Use DBCC CHECKDB", "TEXTALL (...)"); }
    | /*#4117*/ TEXTALLOC '(' dbcc_object_name ')' opt_checktable_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#4118*/ TEXTALLOC '(' dbcc_object_name ',' checktable_index_or_repair ')' opt_checktable_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | /*#4119*/ trace_command opt_empty_parens opt_with_no_infomsgs { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#4120*/ trace_command '(' integer_or_variable_expr_list ')' opt_with_no_infomsgs { YYGUARD; SUPPORTED($5, "9.0.0", "WITH  NO_INFOMSGS"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$); }
    | /*#4121*/ UNPINTABLE '(' signed_integer_or_variable ',' signed_integer_or_variable ')' opt_with_no_infomsgs { YYGUARD; SUPPORTED($7, "9.0.0", "WITH  NO_INFOMSGS"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | /*#4122*/ UPDATEUSAGE '(' dbcc_value ')' opt_updateusage_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); NOT_SQL_AZURE($$); }
    | /*#4123*/ UPDATEUSAGE '(' dbcc_value ',' updateusage_object_spec ')' opt_updateusage_with_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); NOT_SQL_AZURE($$); }
    | /*#4124*/ USEROPTIONS opt_empty_parens opt_with_no_infomsgs { YYGUARD; SUPPORTED($3, "9.0.0", "WITH  NO_INFOMSGS"); BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#4125*/ CACHESTATS opt_empty_parens opt_with_no_infomsgs { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#4126*/ ERRORLOG opt_empty_parens opt_with_no_infomsgs { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#4127*/ PAGE '(' dbcc_value ',' signed_integer_or_variable opt_page_print_options ')' opt_showcontig_with_options { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    | /*#4128*/ SQLMGRSTATS opt_empty_parens opt_with_no_infomsgs { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#4129*/ ADDINSTANCE '(' dbcc_value ',' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#4130*/ SETINSTANCE '(' dbcc_value ',' dbcc_value ',' dbcc_value ',' signed_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); }
    | /*#4131*/ INCREMENTINSTANCE '(' dbcc_value ',' dbcc_value ',' dbcc_value ',' signed_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); }
    | /*#4132*/ DELETEINSTANCE '(' dbcc_value ',' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#4133*/ ACTIVECURSORS { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4134*/ ACTIVECURSORS '(' signed_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4135*/ ADDEXTENDEDPROC '(' dbcc_value ',' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#4136*/ ADDUSEROBJECT '(' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4137*/ AUDITEVENT '(' signed_integer_or_variable ',' signed_integer_or_variable ',' signed_integer_or_variable ',' dbcc_value ',' dbcc_value ',' dbcc_value ',' integer_variable_or_null ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16); }
    | /*#4138*/ AUTOPILOT '(' integer_or_variable_expr_list ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4139*/ BALANCEFACTOR '(' signed_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4140*/ BUFCOUNT { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4141*/ BUFCOUNT '(' signed_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4142*/ BUFFER '(' dbcc_value opt_comma_dbcc_value opt_comma_integer_or_variable_expr_list ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#4143*/ BYTES '(' signed_integer_or_variable ',' signed_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#4144*/ CACHEPROFILE { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4145*/ CACHEPROFILE '(' signed_integer_or_variable opt_comma_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#4146*/ CALLFULLTEXT '(' signed_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4147*/ CALLFULLTEXT '(' signed_integer_or_variable ',' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#4148*/ CALLFULLTEXT '(' signed_integer_or_variable ',' dbcc_value ',' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    | /*#4149*/ CALLFULLTEXT '(' signed_integer_or_variable ',' dbcc_value ',' dbcc_value ',' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); }
    | /*#4150*/ CHECKDBTS { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4151*/ CHECKDBTS '(' signed_integer_or_variable opt_comma_dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#4152*/ CHECKPRIMARYFILE '(' dbcc_value opt_comma_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#4153*/ CLEARSPACECACHES '(' dbcc_value ',' dbcc_value ',' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    | /*#4154*/ COLLECTSTATS '(' on_off ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4155*/ CONFIG { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4156*/ CURSORSTATS '(' ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#4157*/ CURSORSTATS '(' signed_integer_or_variable opt_comma_dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#4158*/ DBINFO { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4159*/ DBINFO '(' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4160*/ DBRECOVER '(' dbcc_value opt_comma_dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#4161*/ DBREINDEXALL '(' dbcc_value ')' opt_with_no_infomsgs { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#4162*/ DBREINDEXALL '(' dbcc_value ',' dbcc_value ')' opt_with_no_infomsgs { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | /*#4163*/ DBTABLE '(' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4164*/ DEBUGBREAK { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4165*/ DES { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4166*/ DES '(' dbcc_value opt_comma_dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#4167*/ DETACHDB { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4168*/ DETACHDB '(' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4169*/ DROPEXTENDEDPROC '(' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4170*/ DROPUSEROBJECT '(' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4171*/ DUMPTRIGGER '(' dbcc_value opt_comma_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#4172*/ EXTENTINFO { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4173*/ EXTENTINFO '(' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4174*/ EXTENTINFO '(' dbcc_value ',' dbcc_value opt_comma_dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | /*#4175*/ FILEHEADER '(' dbcc_value opt_comma_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#4176*/ FIXALLOCATION { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4177*/ FIXALLOCATION '(' dbcc_value ',' dbcc_value ',' signed_integer_or_variable ',' signed_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); }
    | /*#4178*/ FIXALLOCATION '(' dbcc_value ',' dbcc_value ',' signed_integer_or_variable ',' signed_integer_or_variable ',' signed_integer_or_variable ',' signed_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14); }
    | /*#4179*/ FLUSH '(' dbcc_value ',' signed_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#4180*/ FREEZE_IO '(' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4181*/ GETVALUE '(' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4182*/ ICECAPQUERY '(' dbcc_value ',' dbcc_value opt_comma_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | /*#4183*/ IND '(' dbcc_value ',' dbcc_value ',' signed_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    | /*#4184*/ INVALIDATE_TEXTPTR '(' local_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4185*/ INVALIDATE_TEXTPTR '(' NULL_ ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4186*/ INVALIDATE_TEXTPTR_OBJID '(' signed_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4187*/ IOTRACE '(' iotrace_argument_list ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4188*/ LATCH '(' signed_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4189*/ LATCH '(' signed_integer_or_variable ',' dbcc_value opt_comma_dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | /*#4190*/ LOCK { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4191*/ LOCK '(' dbcc_value opt_comma_dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#4192*/ LOCKOBJECTSCHEMA '(' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4193*/ LOG '(' dbcc_value opt_comma_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#4194*/ MATVIEW '(' string_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4195*/ MEMOBJLIST { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4196*/ MEMOBJLIST '(' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4197*/ MEMORYMAP { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4198*/ MEMOSPY { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4199*/ MONITOREVENTS '(' dbcc_value opt_comma_dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#4200*/ NO_TEXTPTR '(' signed_integer_or_variable ',' signed_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#4201*/ PERFLOG { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4202*/ PGLINKAGE '(' integer_or_variable_expr_list ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4203*/ PROCBUF { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4204*/ PROCBUF '(' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4205*/ PROCBUF '(' dbcc_value ',' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#4206*/ PROCBUF '(' dbcc_value ',' dbcc_value ',' signed_integer_or_variable opt_comma_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9); }
    | /*#4207*/ PRTIPAGE '(' integer_or_variable_expr_list ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4208*/ PSS { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4209*/ PSS '(' signed_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4210*/ PSS '(' signed_integer_or_variable ',' signed_integer_or_variable opt_comma_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | /*#4211*/ READPAGE '(' dbcc_value ',' integer_or_variable_expr_list ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#4212*/ REBUILD_LOG '(' dbcc_value ',' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#4213*/ RENAMECOLUMN '(' dbcc_value ',' dbcc_value ',' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    | /*#4214*/ RESOURCE { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4215*/ ROW_LOCK '(' signed_integer_or_variable ',' signed_integer_or_variable ',' signed_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    | /*#4216*/ RULEOFF '(' dbcc_value_list ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4217*/ RULEON '(' dbcc_value_list ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4218*/ SETCPUWEIGHT '(' signed_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4219*/ SETIOWEIGHT '(' signed_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4220*/ SHOWDBAFFINITY { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4221*/ SHOWOFFRULES { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4222*/ SHOWONRULES { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4223*/ SHOWTABLEAFFINITY '(' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4224*/ SHOWTEXT '(' dbcc_value opt_comma_integer_or_variable_expr_list ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#4225*/ SHOWWEIGHTS { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4226*/ STACKDUMP { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4227*/ STACKDUMP '(' integer_or_variable_expr_list ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4228*/ TAPE_CONTROL string_or_variable { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2); }
    | /*#4229*/ TAPE_CONTROL string_or_variable '(' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#4230*/ TEC { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4231*/ TEC '(' signed_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4232*/ TEC '(' signed_integer_or_variable ',' signed_integer_or_variable opt_comma_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | /*#4233*/ THAW_IO '(' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4234*/ UPGRADEDB '(' dbcc_value ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4235*/ USAGEGOVERNOR '(' dbcc_value ',' signed_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#4236*/ USEPLAN { YYGUARD; DBCC_UNDOCUMENTED($1); }
    | /*#4237*/ USEPLAN '(' signed_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4238*/ WAKEUP '(' signed_integer_or_variable ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#4239*/ WRITEPAGE '(' dbcc_value ',' integer_or_variable_expr_list ')' { YYGUARD; DBCC_UNDOCUMENTED($1); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;
