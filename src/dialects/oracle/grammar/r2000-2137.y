/* Rules 2000..2137: the ELEMENT, TYPE and substitution clauses of object-type
   columns, CREATE DATABASE with its options, CREATE and ALTER DATABASE LINK,
   and CREATE CONTROLFILE. Options of CREATE DATABASE are marked in the
   duplicate-clause group 289016, closed at the option list. */

opt_element
    : /*#2000*/
    | /*#2001*/ ELEMENT
    ;

opt_type
    : /*#2002*/
    | /*#2003*/ TYPE
    ;

column_substitution_clause
    : /*#2004*/ opt_not_ SUBSTITUTABLE AT ALL LEVELS
      { YYGUARD; BUILD($$, RPN_ColumnSubstitutionClause, $1, $2, $3, $4, $5);
        SUPPORTED($$, "9.0.1", "[NOT] SUBSTITUTABLE AT ALL LEVELS"); }
    ;

create_database
    : /*#2005*/ CREATE DATABASE database_name database_option_list
      { YYGUARD; USEQ_DOMAIN($4, 289016); BUILD($$, RPN_CreateDatabase, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | /*#2006*/ CREATE DATABASE opt_name
      { YYGUARD; BUILD($$, RPN_CreateDatabase, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

database_name
    : /*#2007*/ opt_name
    | /*#2008*/ database_name_keyword
      { YYGUARD; MESSAGE($1, SEV_INFO, "The name of the identifier might conflict with a keyword");
        RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    ;

database_name_keyword
    : /*#2009*/ UNDO
    | /*#2010*/ CHARACTER
    | /*#2011*/ CONTROLFILE
    | /*#2012*/ DATAFILE
    | /*#2013*/ DEFAULT
    | /*#2014*/ EXTENT
    | /*#2015*/ FORCE
    | /*#2016*/ LOGFILE
    | /*#2017*/ MAXDATAFILES
    | /*#2018*/ MAXINSTANCES
    | /*#2019*/ MAXLOGFILES
    | /*#2020*/ MAXLOGHISTORY
    | /*#2021*/ MAXLOGMEMBERS
    | /*#2022*/ NATIONAL
    | /*#2023*/ SMALLFILE
    | /*#2024*/ USER
    ;

opt_name
    : /*#2025*/
    | /*#2026*/ name
    ;

database_option_list
    : /*#2027*/ database_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2028*/ database_option_list database_option { YYGUARD; APPEND($1, $2); }
    ;

database_option
    : /*#2029*/ USER sys_or_system IDENTIFIED BY ident
      { YYGUARD; RENAME($2, RPT_KeywordIdentifier); WRAP($2, RPN_QName);
        /* USER SYS and USER SYSTEM set two different passwords: each may be
           given once, so SYSTEM takes its own member. */
        BUILD($$, RPN_DbUser, $1, $2, $3, $4, $5); USEQ($$, UPPER_IS($2, "SYSTEM") ? 1008 : 1001, 289016);
        SUPPORTED($$, "9.2.0", "USER SYS|SYSTEM IDENTIFIED BY"); }
    | /*#2030*/ CONTROLFILE REUSE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1002, 289016); }
    | /*#2031*/ MAXDATAFILES integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1003, 289016); }
    | /*#2032*/ MAXINSTANCES integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1004, 289016); }
    | /*#2033*/ CHARACTER SET ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1005, 289016); }
    | /*#2034*/ NATIONAL CHARACTER SET ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); USEQ($$, 1006, 289016); }
    | /*#2035*/ SET DEFAULT bigfile_or_smallfile TABLESPACE
      { YYGUARD; BUILD($$, RPN_DefaultTablespace, $1, $2, $3, $4); USEQ($$, 1007, 289016);
        SUPPORTED($$, "10.1.0", "SET DEFAULT BIGFILE|SMALLFILE TABLESPACE"); }
    | /*#2036*/ db_logging
    | /*#2037*/ database_space_option
    | /*#2038*/ set_time_zone_clause { YYGUARD; USEQ($1, 1009, 289016); }
    | /*#2039*/ SET STANDBY DATABASE protected_or_unprotected
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); USEQ($$, 1010, 289016);
        VERSION($$, "", "9.0.1", "9.2.0", "", "SET STANDBY DATABASE [UN]PROTECTED"); }
    | /*#2040*/ EXCLUSIVE { YYGUARD; USEQ($1, 1011, 289016); }
    ;

sys_or_system
    : /*#2041*/ SYS
    | /*#2042*/ SYSTEM
    ;

protected_or_unprotected
    : /*#2043*/ PROTECTED
    | /*#2044*/ UNPROTECTED
    ;

db_logging
    : /*#2045*/ database_logging_option { YYGUARD; WRAP($1, RPN_DbLogging); $$ = $1; }
    ;

database_logging_option
    : /*#2046*/ LOGFILE db_logfile { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1017, 289016); }
    | /*#2047*/ MAXLOGFILES integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1018, 289016); }
    | /*#2048*/ MAXLOGMEMBERS integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1019, 289016); }
    | /*#2049*/ MAXLOGHISTORY integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1020, 289016); }
    | /*#2050*/ ARCHIVELOG { YYGUARD; USEQ($1, 1021, 289016); }
    | /*#2051*/ NOARCHIVELOG { YYGUARD; USEQ($1, 1022, 289016); }
    | /*#2052*/ FORCE LOGGING
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1023, 289016); SUPPORTED($$, "9.2.0", "FORCE LOGGING"); }
    ;

db_logfile
    : /*#2053*/ logfile_group_spec { YYGUARD; BUILD($$, RPN_DbLogfile, $1); }
    | /*#2054*/ db_logfile ',' logfile_group_spec { YYGUARD; APPEND($1, $2, $3); }
    ;

logfile_group_spec
    : /*#2055*/ file_specification
    | /*#2056*/ GROUP integer_value file_specification { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

database_space_option
    : /*#2057*/ DATAFILE datafile_spec_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2058*/ default_tablespace_clause { YYGUARD; USEQ($1, 1012, 289016); }
    | /*#2059*/ default_temporary_tablespace_clause { YYGUARD; USEQ($1, 1013, 289016); }
    | /*#2060*/ database_undo_tablespace_clause { YYGUARD; USEQ($1, 1014, 289016); }
    | /*#2061*/ EXTENT MANAGEMENT LOCAL opt_uniform_clause
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); USEQ($$, 1015, 289016);
        SUPPORTED($$, "9.0.1", "EXTENT MANAGEMENT LOCAL"); }
    | /*#2062*/ SYSAUX DATAFILE datafile_spec_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1016, 289016);
        SUPPORTED($$, "10.1.0", "SYSAUX  DATAFILE ..."); }
    ;

datafile_spec_list
    : /*#2063*/ datafile_spec { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2064*/ datafile_spec_list ',' datafile_spec { YYGUARD; APPEND($1, $2, $3); }
    ;

datafile_spec
    : /*#2065*/ file_specification opt_autoextend_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* A DATAFILE, TEMPFILE or extent clause after a tablespace clause of CREATE
   DATABASE may also read as an option of its own: the readings take conflict
   tickets, so they meet without an ambiguity message. */
default_tablespace_clause
    : /*#2066*/ DEFAULT TABLESPACE name opt_extent_clause
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.1.0", "DEFAULT TABLESPACE Clause"); ]
    | /*#2067*/ DEFAULT TABLESPACE name DATAFILE file_specification opt_extent_clause
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "10.1.0", "DEFAULT TABLESPACE Clause"); ]
    ;

/* The first AUTOALLOCATE and DICTIONARY tokens inside the extent clause get
   notes of their own, looked up before the clause's tokens are taken over. */
default_temporary_tablespace_clause
    : /*#2068*/ DEFAULT TEMPORARY TABLESPACE name opt_tempfile_clause opt_extent_clause
      [ CONFLICT_TICKET(); YYGUARD; 
        { Node* a_ = $6.FindSubChildWithID(RPT_AUTOALLOCATE); Node* d_ = $6.FindSubChildWithID(RPT_DICTIONARY);
          if (a_ != nullptr) { AnyParserValue v_ = $6; v_ = a_; SUPPORTED(v_, "10.1.0", "AUTOALLOCATE"); }
          if (d_ != nullptr) { AnyParserValue v_ = $6; v_ = d_; SUPPORTED(v_, "10.1.0", "DICTIONARY"); } }
        BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "9.0.1", "DEFAULT TEMPORARY TABLESPACE Clause"); ]
    | /*#2069*/ bigfile_or_smallfile DEFAULT TEMPORARY TABLESPACE name opt_tempfile_clause opt_extent_clause
      [ CONFLICT_TICKET(); YYGUARD; 
        { Node* a_ = $7.FindSubChildWithID(RPT_AUTOALLOCATE); Node* d_ = $7.FindSubChildWithID(RPT_DICTIONARY);
          if (a_ != nullptr) { AnyParserValue v_ = $7; v_ = a_; SUPPORTED(v_, "10.1.0", "AUTOALLOCATE"); }
          if (d_ != nullptr) { AnyParserValue v_ = $7; v_ = d_; SUPPORTED(v_, "10.1.0", "DICTIONARY"); } }
        BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); SUPPORTED($$, "9.0.1", "DEFAULT TEMPORARY TABLESPACE Clause"); ]
    ;

opt_tempfile_clause
    : /*#2070*/
    | /*#2071*/ TEMPFILE file_specification { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_bigfile_or_smallfile
    : /*#2072*/
    | /*#2073*/ bigfile_or_smallfile
    ;

opt_extent_clause
    : /*#2074*/
    | /*#2075*/ extent_management_clause
    ;

extent_management_clause
    : /*#2076*/ EXTENT MANAGEMENT DICTIONARY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#2077*/ EXTENT MANAGEMENT LOCAL { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#2078*/ EXTENT MANAGEMENT LOCAL extent_allocation_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

extent_allocation_clause
    : /*#2079*/ AUTOALLOCATE
    | /*#2080*/ UNIFORM
    | /*#2081*/ UNIFORM SIZE size_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_uniform_clause
    : /*#2082*/
    | /*#2083*/ UNIFORM
    | /*#2084*/ UNIFORM SIZE size_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

database_undo_tablespace_clause
    : /*#2085*/ opt_bigfile_or_smallfile UNDO TABLESPACE ident
      [ CONFLICT_TICKET(); YYGUARD; SUPPORTED($1, "10.1.0", "BIGFILE|SMALLFILE"); BUILD($$, TMP_LIST, $1, $2, $3, $4);
        SUPPORTED($$, "9.0.1", "UNDO TABLESPACE Clause"); ]
    | /*#2086*/ opt_bigfile_or_smallfile UNDO TABLESPACE ident DATAFILE datafile_spec_list
      [ CONFLICT_TICKET(); YYGUARD; SUPPORTED($1, "10.1.0", "BIGFILE|SMALLFILE"); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6);
        SUPPORTED($$, "9.0.1", "UNDO TABLESPACE Clause"); ]
    ;

set_time_zone_clause
    : /*#2087*/ SET TIME_ZONE Equal string_operand
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.0.1", "SET TIME_ZONE = string"); }
    ;

alter_database_link
    : /*#2088*/ ALTER db_link
      { YYGUARD; BUILD($$, RPN_AlterDatabaseLink, $1, $2); SUPPORTED($$, "11.2.0", "ALTER DATABASE LINK"); WRAP($$, RPN_Stmt); }
    | /*#2089*/ ALTER PUBLIC db_link
      { YYGUARD; BUILD($$, RPN_AlterDatabaseLink, $1, $2, $3); SUPPORTED($$, "11.2.0", "ALTER DATABASE LINK"); WRAP($$, RPN_Stmt); }
    | /*#2090*/ ALTER SHARED opt_public db_link
      { YYGUARD; BUILD($$, RPN_AlterDatabaseLink, $1, $2, $3, $4); SUPPORTED($$, "11.2.0", "ALTER DATABASE LINK"); WRAP($$, RPN_Stmt); }
    ;

db_link
    : /*#2091*/ DATABASE LINK db_link_name connect_clause
      { YYGUARD; WRAP($3, RPN_DbLink); WRAP($3, RPN_QName); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

connect_clause
    : /*#2092*/ CONNECT TO db_link_connect_name IDENTIFIED BY db_link_password opt_dblink_authentication
      { YYGUARD; BUILD($1, RPN_DblinkConnection, $1, $2, $3, $4, $5, $6); BUILD($$, TMP_LIST, $1, $7); }
    | /*#2093*/ dblink_authentication
    ;

create_database_link
    : /*#2094*/ CREATE db_link_definition
      { YYGUARD; BUILD($$, RPN_CreateDatabaseLink, $1, $2); WRAP($$, RPN_Stmt); }
    | /*#2095*/ CREATE PUBLIC db_link_definition
      { YYGUARD; BUILD($$, RPN_CreateDatabaseLink, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | /*#2096*/ CREATE SHARED opt_public db_link_definition
      { YYGUARD; BUILD($$, RPN_CreateDatabaseLink, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;

db_link_definition
    : /*#2097*/ DATABASE LINK db_link_name opt_db_link_connection opt_using_clause
      { YYGUARD; WRAP($3, RPN_DbLink); WRAP($3, RPN_QName); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

opt_db_link_connection
    : /*#2098*/
    | /*#2099*/ CONNECT TO CURRENT_USER opt_dblink_authentication
      { YYGUARD; RENAME($3, RPT_KeywordIdentifier); WRAP($3, RPN_QName); WRAP($3, RPN_DBLinkConnectName);
        UNDOCUMENTED($4, "", "AUTHENTICATED BY user IDENTIFIED BY password");
        BUILD($1, RPN_DblinkConnection, $1, $2, $3); BUILD($$, TMP_LIST, $1, $4); }
    | /*#2100*/ CONNECT TO db_link_connect_name IDENTIFIED BY db_link_password opt_dblink_authentication
      { YYGUARD; BUILD($1, RPN_DblinkConnection, $1, $2, $3, $4, $5, $6); BUILD($$, TMP_LIST, $1, $7); }
    | /*#2101*/ dblink_authentication
    ;

opt_dblink_authentication
    : /*#2102*/
    | /*#2103*/ dblink_authentication
    ;

dblink_authentication
    : /*#2104*/ AUTHENTICATED BY name IDENTIFIED BY db_link_password
      { YYGUARD; BUILD($$, RPN_DblinkAuthentication, $1, $2, $3, $4, $5, $6); }
    ;

db_link_password
    : /*#2105*/ name { YYGUARD; WRAP($1, RPN_DBLinkPassword); $$ = $1; }
    ;

db_link_connect_name
    : /*#2106*/ name { YYGUARD; WRAP($1, RPN_DBLinkConnectName); $$ = $1; }
    ;

opt_using_clause
    : /*#2107*/
    | /*#2108*/ USING string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

create_controlfile
    : /*#2109*/ CREATE CONTROLFILE opt_controlfile_reuse opt_set DATABASE ident controlfile_option_list opt_character_set_clause
      { YYGUARD; BUILD($$, RPN_CreateControlfile, $1, $2, $3, $4, $5, $6, $7, $8); WRAP($$, RPN_Stmt); }
    ;

controlfile_logfile_clause
    : /*#2110*/ LOGFILE controlfile_logfile_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

controlfile_logfile_list
    : /*#2111*/ controlfile_logfile_spec { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2112*/ controlfile_logfile_list ',' controlfile_logfile_spec { YYGUARD; APPEND($1, $2, $3); }
    ;

controlfile_logfile_spec
    : /*#2113*/ file_specification
    | /*#2114*/ GROUP integer_value file_specification { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

controlfile_datafile_clause
    : /*#2115*/ DATAFILE file_spec_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

file_spec_list
    : /*#2116*/ file_specification { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2117*/ file_spec_list ',' file_specification { YYGUARD; APPEND($1, $2, $3); }
    ;

opt_controlfile_reuse
    : /*#2118*/
    | /*#2119*/ REUSE
    ;

opt_set
    : /*#2120*/
    | /*#2121*/ SET
    ;

controlfile_option_list
    : /*#2122*/
    | /*#2123*/ controlfile_option_list controlfile_option
      { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

controlfile_option
    : /*#2124*/ MAXLOGFILES integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2125*/ MAXLOGMEMBERS integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2126*/ MAXLOGHISTORY integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2127*/ MAXDATAFILES integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2128*/ MAXINSTANCES integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2129*/ ARCHIVELOG
    | /*#2130*/ NOARCHIVELOG
    | /*#2131*/ RESETLOGS
    | /*#2132*/ NORESETLOGS
    | /*#2133*/ controlfile_logfile_clause
    | /*#2134*/ controlfile_datafile_clause
    | /*#2135*/ FORCE LOGGING { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.2.0", "FORCE LOGGING"); }
    ;

opt_character_set_clause
    : /*#2136*/
    | /*#2137*/ CHARACTER SET ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
