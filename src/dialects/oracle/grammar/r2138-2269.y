/* Rules 2138..2269: CREATE SCHEMA, CREATE TABLESPACE (permanent, temporary
   and undo, options marked in the duplicate-clause group 289015 closed at the
   statement node), CREATE USER, CREATE PFILE and SPFILE, CREATE PROFILE. */

create_schema
    : /*#2138*/ create_or_replace SCHEMA AUTHORIZATION name schema_element_list
      { YYGUARD; BUILD($$, RPN_CreateSchema, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

schema_element_list
    : /*#2139*/ schema_element_item { YYGUARD; BUILD($$, RPN_StmtList, $1); }
    | /*#2140*/ schema_element_list schema_element_item { YYGUARD; APPEND($1, $2); }
    ;

schema_element_item
    : /*#2141*/ schema_element
    ;

schema_element
    : /*#2142*/ create_table
    | /*#2143*/ CREATE view_clause { YYGUARD; BUILD($$, RPN_CreateView, $1, $2); WRAP($$, RPN_Stmt); }
    | /*#2144*/ grant_clause
    ;

create_tablespace
    : /*#2145*/ CREATE tablespace_kind_clause
      { YYGUARD; BUILD($$, RPN_CreateTablespace, $1, $2); USEQ_DOMAIN($$, 289015); WRAP($$, RPN_Stmt); }
    | /*#2146*/ CREATE bigfile_or_smallfile tablespace_kind_clause
      { YYGUARD; BUILD($$, RPN_CreateTablespace, $1, $2, $3); USEQ_DOMAIN($$, 289015); WRAP($$, RPN_Stmt); }
    ;

tablespace_kind_clause
    : /*#2147*/ permanent_tablespace_clause
    | /*#2148*/ temporary_tablespace_clause
    | /*#2149*/ undo_tablespace_clause
    ;

permanent_tablespace_clause
    : /*#2150*/ TABLESPACE name permanent_tablespace_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

temporary_tablespace_clause
    : /*#2151*/ TEMPORARY TABLESPACE name temporary_tablespace_options
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

undo_tablespace_clause
    : /*#2152*/ UNDO TABLESPACE name undo_tablespace_options
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.0.1", "UNDO TABLESPACE Clause"); }
    ;

tablespace_datafile_clause
    : /*#2153*/ DATAFILE tablespace_file_spec_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

tempfile_clause
    : /*#2154*/ TEMPFILE tablespace_file_spec_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

tablespace_file_spec_list
    : /*#2155*/ tablespace_file_spec { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2156*/ tablespace_file_spec_list ',' tablespace_file_spec { YYGUARD; APPEND($1, $2, $3); }
    ;

tablespace_file_spec
    : /*#2157*/ file_specification opt_autoextend_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

temporary_tablespace_options
    : /*#2158*/
    | /*#2159*/ temporary_tablespace_option_list { YYGUARD; WRAP($1, RPN_Todo); $$ = $1; }
    ;

temporary_tablespace_option_list
    : /*#2160*/ temporary_tablespace_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2161*/ temporary_tablespace_option_list temporary_tablespace_option { YYGUARD; APPEND($1, $2); }
    ;

temporary_tablespace_option
    : /*#2162*/ tempfile_clause
    | /*#2163*/ extent_management_clause { YYGUARD; USEQ($1, 1002, 289015); }
    | /*#2164*/ tablespace_clause_2 { YYGUARD; USEQ($1, 1003, 289015); }
    | /*#2165*/ BLOCKSIZE_ semantic_integer opt_k
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1004, 289015);
        SUPPORTED($$, "9.0.1", "BLOCKSIZE integer [K]"); UNDOCUMENTED($$, "", "BLOCKSIZE for a TEMPORARY tablespace"); }
    | /*#2166*/ flashback_clause_4
      { YYGUARD; USEQ($1, 1005, 289015);
        SUPPORTED($1, "10.1.0", "FLASHBACK ON|OFF"); UNDOCUMENTED($1, "", "FLASHBACK ON|OFF for a TEMPORARY tablespace"); }
    ;

undo_tablespace_options
    : /*#2167*/
    | /*#2168*/ undo_tablespace_option_list { YYGUARD; WRAP($1, RPN_Todo); $$ = $1; }
    ;

undo_tablespace_option_list
    : /*#2169*/ undo_tablespace_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2170*/ undo_tablespace_option_list undo_tablespace_option { YYGUARD; APPEND($1, $2); }
    ;

undo_tablespace_option
    : /*#2171*/ tablespace_datafile_clause
    | /*#2172*/ extent_management_clause { YYGUARD; USEQ($1, 1002, 289015); }
    | /*#2173*/ BLOCKSIZE_ semantic_integer opt_k
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1003, 289015);
        SUPPORTED($$, "9.0.1", "BLOCKSIZE integer [K]"); UNDOCUMENTED($$, "", "BLOCKSIZE for an UNDO tablespace"); }
    | /*#2174*/ retention_clause
      { YYGUARD; USEQ($1, 1004, 289015); SUPPORTED($1, "10.1.0", "RETENTION GUARANTEE|NOGUARANTEE"); }
    | /*#2175*/ ONLINE { YYGUARD; USEQ($1, 1005, 289015); UNDOCUMENTED($1, "", "ONLINE for an UNDO tablespace"); }
    | /*#2176*/ OFFLINE { YYGUARD; USEQ($1, 1005, 289015); UNDOCUMENTED($1, "", "OFFLINE for an UNDO tablespace"); }
    | /*#2177*/ flashback_clause_4
      { YYGUARD; USEQ($1, 1006, 289015);
        SUPPORTED($1, "10.1.0", "FLASHBACK ON|OFF"); UNDOCUMENTED($1, "", "FLASHBACK ON|OFF for an UNDO tablespace"); }
    ;

permanent_tablespace_options
    : /*#2178*/
    | /*#2179*/ permanent_tablespace_option_list { YYGUARD; WRAP($1, RPN_Todo); $$ = $1; }
    ;

permanent_tablespace_option_list
    : /*#2180*/ permanent_tablespace_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2181*/ permanent_tablespace_option_list permanent_tablespace_option { YYGUARD; APPEND($1, $2); }
    ;

/* DEFAULT needs a compression or a storage clause: in the final pass a
   missing one is an error; while threads explore, this reading dies. */
permanent_tablespace_option
    : /*#2182*/ tablespace_datafile_clause
    | /*#2183*/ MINIMUM EXTENT size_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1002, 289015); }
    | /*#2184*/ BLOCKSIZE_ semantic_integer opt_k
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1003, 289015); SUPPORTED($$, "9.0.1", "BLOCKSIZE integer [K]"); }
    | /*#2185*/ logging_clause { YYGUARD; USEQ($1, 1004, 289015); }
    | /*#2186*/ FORCE LOGGING
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1004, 289015); SUPPORTED($$, "9.2.0", "FORCE LOGGING"); }
    | /*#2187*/ DEFAULT opt_compression_clause_item opt_storage_clause
      { if (IS_EMPTY($2) && IS_EMPTY($3)) MESSAGE($2, SEV_ERROR, "Expected COMPRESSION or STORAGE clause after DEFAULT");
        YYGUARD;
        if (!IS_EMPTY($2)) SUPPORTED($2, "9.2.0", "[NO]COMPRESS");
        USEQ($1, 1005, 289015); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#2188*/ ONLINE { YYGUARD; USEQ($1, 1006, 289015); }
    | /*#2189*/ OFFLINE { YYGUARD; USEQ($1, 1006, 289015); }
    | /*#2190*/ extent_management_clause { YYGUARD; USEQ($1, 1007, 289015); }
    | /*#2191*/ segment_management_clause { YYGUARD; USEQ($1, 1008, 289015); }
    | /*#2192*/ flashback_clause_4 { YYGUARD; SUPPORTED($1, "10.1.0", "FLASHBACK ON|OFF"); USEQ($1, 1009, 289015); }
    | /*#2193*/ PERMANENT { YYGUARD; USEQ($1, 1010, 289015); SUPPORTED($1, "10.1.0", "PERMANENT"); }
    | /*#2194*/ TEMPORARY
      { YYGUARD; USEQ($1, 1010, 289015); DEPRECATED($1, "10.1.0", "Use temporary tablespaces containing tempfiles", "TEMPORARY"); }
    | /*#2195*/ ENCRYPTION encryption_algorithm_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1011, 289015); SUPPORTED($$, "11.1.0", "TABLESPACE ENCRYPTION"); }
    ;

segment_management_clause
    : /*#2196*/ SEGMENT SPACE MANAGEMENT manual_or_auto
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.0.1", "SEGMENT SPACE MANAGEMENT MANUAL|AUTO"); }
    ;

manual_or_auto
    : /*#2197*/ MANUAL
    | /*#2198*/ AUTO
    ;

opt_storage_clause
    : /*#2199*/
    | /*#2200*/ storage_clause
    ;

opt_compression_clause_item
    : /*#2201*/
    | /*#2202*/ compression_clause_item
    ;

create_user
    : /*#2203*/ create_or_replace USER name user_authentication user_option_list
      { YYGUARD; BUILD($$, RPN_CreateUser, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

user_authentication
    : /*#2204*/ user_identification { YYGUARD; WRAP($1, RPN_UserAuthentication); $$ = $1; }
    ;

user_identification
    : /*#2205*/ IDENTIFIED BY name
      { YYGUARD; WRAP($3, RPN_UserPassword); BUILD($$, RPN_IdentifiedLocally, $1, $2, $3); }
    | /*#2206*/ IDENTIFIED EXTERNALLY { YYGUARD; BUILD($$, RPN_IdentifiedExternally, $1, $2); }
    | /*#2207*/ IDENTIFIED EXTERNALLY AS string_operand { YYGUARD; BUILD($$, RPN_IdentifiedExternally, $1, $2, $3, $4); }
    | /*#2208*/ IDENTIFIED GLOBALLY { YYGUARD; BUILD($$, RPN_IdentifiedGlobally, $1, $2); }
    | /*#2209*/ IDENTIFIED GLOBALLY AS string_operand { YYGUARD; BUILD($$, RPN_IdentifiedGlobally, $1, $2, $3, $4); }
    | /*#2210*/ IDENTIFIED BY VALUES string_operand
      { YYGUARD; WRAP($4, RPN_HashValues); BUILD($$, RPN_IdentifiedLocally, $1, $2, $3, $4);
        UNDOCUMENTED_RANGE($$, "", $3, $4, "VALUES string"); }
    ;

user_option_list
    : /*#2211*/
    | /*#2212*/ user_option_list user_option
      { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

user_option
    : /*#2213*/ DEFAULT TABLESPACE name { YYGUARD; BUILD($$, RPN_UserTablespace, $1, $2, $3); }
    | /*#2214*/ TEMPORARY TABLESPACE name { YYGUARD; BUILD($$, RPN_UserTablespace, $1, $2, $3); }
    | /*#2215*/ QUOTA quota_size ON name { YYGUARD; BUILD($$, RPN_UsertablespaceQuota, $1, $2, $3, $4); }
    | /*#2216*/ PROFILE name { YYGUARD; BUILD($$, RPN_UserProfile, $1, $2); }
    | /*#2217*/ DEFAULT ROLE default_role_spec { YYGUARD; BUILD($$, RPN_UserRole, $1, $2, $3); }
    | /*#2218*/ PASSWORD EXPIRE { YYGUARD; BUILD($$, RPN_UserPasswordExpiration, $1, $2); }
    | /*#2219*/ ACCOUNT LOCK { YYGUARD; BUILD($$, RPN_UserAccount, $1, $2); }
    | /*#2220*/ ACCOUNT UNLOCK { YYGUARD; BUILD($$, RPN_UserAccount, $1, $2); }
    ;

quota_size
    : /*#2221*/ size_clause
    | /*#2222*/ UNLIMITED { YYGUARD; WRAP($1, RPN_Size); $$ = $1; }
    ;

default_role_spec
    : /*#2223*/ role_name_list
    | /*#2224*/ none_or_all { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); $$ = $1; }
    | /*#2225*/ ALL EXCEPT role_name_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

none_or_all
    : /*#2226*/ NONE
    | /*#2227*/ ALL
    ;

role_name_list
    : /*#2228*/ role_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2229*/ role_name_list ',' role_name { YYGUARD; APPEND($1, $2, $3); }
    ;

role_name
    : /*#2230*/ name
    ;

create_pfile
    : /*#2231*/ CREATE PFILE opt_file_name_clause FROM SPFILE opt_file_name_clause
      { YYGUARD; BUILD($$, RPN_CreatePfile, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "9.0.1", "CREATE PFILE"); WRAP($$, RPN_Stmt); }
    | /*#2232*/ CREATE PFILE opt_file_name_clause FROM MEMORY
      { YYGUARD; SUPPORTED($5, "11.1.0", "MEMORY"); BUILD($$, RPN_CreatePfile, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

opt_file_name_clause
    : /*#2233*/
    | /*#2234*/ Equal string_operand { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

create_spfile
    : /*#2235*/ CREATE SPFILE opt_file_name_clause FROM PFILE opt_file_name_clause
      { YYGUARD; BUILD($$, RPN_CreateSpfile, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "9.0.1", "CREATE SPFILE Statement");
        WRAP($$, RPN_Stmt); }
    | /*#2236*/ CREATE SPFILE opt_file_name_clause FROM MEMORY
      { YYGUARD; SUPPORTED($5, "11.1.0", "MEMORY"); BUILD($$, RPN_CreateSpfile, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

create_profile
    : /*#2237*/ CREATE PROFILE name LIMIT profile_limit_list
      { YYGUARD; BUILD($$, RPN_CreateProfile, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

profile_limit_list
    : /*#2238*/ profile_limit { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2239*/ profile_limit_list profile_limit { YYGUARD; APPEND($1, $2); }
    ;

profile_limit
    : /*#2240*/ resource_limit
    | /*#2241*/ password_limit
    ;

resource_limit
    : /*#2242*/ SESSIONS_PER_USER resource_limit_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2243*/ CPU_PER_SESSION resource_limit_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2244*/ CPU_PER_CALL resource_limit_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2245*/ CONNECT_TIME resource_limit_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2246*/ IDLE_TIME resource_limit_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2247*/ LOGICAL_READS_PER_SESSION resource_limit_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2248*/ LOGICAL_READS_PER_CALL resource_limit_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2249*/ COMPOSITE_LIMIT resource_limit_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2250*/ PRIVATE_SGA private_sga_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

resource_limit_value
    : /*#2251*/ integer_value
    | /*#2252*/ UNLIMITED
    | /*#2253*/ DEFAULT
    ;

private_sga_value
    : /*#2254*/ semantic_integer opt_k_or_m { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2255*/ UNLIMITED
    | /*#2256*/ DEFAULT
    ;

password_limit
    : /*#2257*/ FAILED_LOGIN_ATTEMPTS password_limit_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2258*/ PASSWORD_LIFE_TIME password_limit_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2259*/ PASSWORD_REUSE_TIME password_limit_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2260*/ PASSWORD_REUSE_MAX password_limit_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2261*/ PASSWORD_LOCK_TIME password_limit_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2262*/ PASSWORD_GRACE_TIME password_limit_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2263*/ PASSWORD_VERIFY_FUNCTION password_verify_function_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

password_limit_value
    : /*#2264*/ expr_or_condition
    | /*#2265*/ UNLIMITED
    | /*#2266*/ DEFAULT
    ;

password_verify_function_value
    : /*#2267*/ qualified_name
    | /*#2268*/ NULL_
    | /*#2269*/ DEFAULT
    ;
