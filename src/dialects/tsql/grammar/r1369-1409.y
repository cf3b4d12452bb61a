/* Rules 1369..1409: ALTER DATABASE: the current syntax with one action
   (files, log files, filegroups, SET options, a new name, a collation, the
   SQL Azure size), the old device syntax with FOR LOAD, and the phrases
   CREATE DATABASE shares with it: the SQL Azure size clause and CONTAINS
   FILESTREAM. */

definition_statement
    : /*#1369*/ alter_database
    ;

alter_database
    : /*#1370*/ ALTER DATABASE database_or_encryption alter_database_action
      { YYGUARD; BUILD($1, RPN_AlterDatabase, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | /*#1371*/ ALTER DATABASE database_or_encryption ON sized_device_list
      { YYGUARD; BUILD($4, TMP_LIST, $4, $5); BUILD($1, RPN_AlterDatabase, $1, $2, $3, $4);
        DEPRECATED($1, "7.0.0", "Use new syntax", "Old version of ALTER DATABASE"); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); }
    | /*#1372*/ ALTER DATABASE database_or_encryption ON sized_device_list FOR LOAD
      { YYGUARD; BUILD($4, TMP_LIST, $4, $5); BUILD($6, RPN_ForLoad, $6, $7); BUILD($1, RPN_AlterDatabase, $1, $2, $3, $4, $6);
        DEPRECATED($1, "7.0.0", "Use new syntax", "Old version of ALTER DATABASE"); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); }
    | /*#1373*/ ALTER DATABASE database_or_encryption FOR LOAD
      { YYGUARD; BUILD($4, RPN_ForLoad, $4, $5); BUILD($1, RPN_AlterDatabase, $1, $2, $3, $4);
        DEPRECATED($1, "7.0.0", "Use new syntax", "Old version of ALTER DATABASE"); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); }
    ;

sized_device_list
    : /*#1374*/ sized_device { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1375*/ sized_device_list ',' sized_device { YYGUARD; APPEND($1, $2, $3); }
    ;

sized_device
    : /*#1376*/ simple_name Equal IntegerLiteral
      { YYGUARD; WRAP($3, RPN_Size); BUILD($$, RPN_Device, $1, $2, $3); }
    ;

alter_database_action
    : /*#1377*/ ADD FILE alter_filespec_list
      { YYGUARD; BUILD($$, RPN_AddFile, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#1378*/ ADD FILE alter_filespec_list TO FILEGROUP string_literal_or_name
      { YYGUARD; BUILD($4, RPN_FileGroup, $4, $5, $6); BUILD($$, RPN_AddFile, $1, $2, $3, $4); NOT_SQL_AZURE($$); }
    | /*#1379*/ ADD LOG FILE file_list
      { YYGUARD; BUILD($$, RPN_AddLogFile, $1, $2, $3, $4); NOT_SQL_AZURE($$); }
    | /*#1380*/ REMOVE FILE logical_file_name
      { YYGUARD; BUILD($$, RPN_DropFile, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#1381*/ MODIFY FILE alter_filespec_list
      { YYGUARD; BUILD($$, RPN_ModifyFile, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#1382*/ ADD FILEGROUP string_literal_or_name opt_contains_filestream
      { YYGUARD; BUILD($$, RPN_AddFilegroup, $1, $2, $3, $4); NOT_SQL_AZURE($$); }
    | /*#1383*/ REMOVE FILEGROUP string_literal_or_name
      { YYGUARD; BUILD($$, RPN_DropFilegroup, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#1384*/ MODIFY FILEGROUP string_literal_or_name filegroup_change opt_termination
      { YYGUARD; if (!IS_EMPTY($5)) { UNDOCUMENTED($5, "0", "WITH in MODIFY FILEGROUP"); }
        BUILD($1, RPN_ModifyFilegroup, $1, $2, $3, $4); BUILD($$, TMP_LIST, $1, $5); NOT_SQL_AZURE($$); }
    | /*#1385*/ SET database_set_option_list opt_termination
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "8.0.0", "SET database options"); NOT_SQL_AZURE($$); }
    | /*#1386*/ MODIFY NAME Equal simple_name
      { YYGUARD; BUILD($$, RPN_NewName, $1, $2, $3, $4); SUPPORTED($$, "8.0.0", "MODIFY NAME"); }
    | /*#1387*/ collate_clause
      { YYGUARD; SUPPORTED($$, "8.0.0", "COLLATE collation_name"); NOT_SQL_AZURE($$); }
    | /*#1388*/ MODIFY database_size_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* The SQL Azure database size, ( MAXSIZE = n GB ). */
database_size_clause
    : /*#1389*/ '(' MAXSIZE Equal IntegerLiteral GB ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); SQL_AZURE_ONLY($$); }
    ;

opt_contains_filestream
    : /*#1390*/
    | /*#1391*/ CONTAINS FILESTREAM
      { YYGUARD; BUILD($$, RPN_ContainsFilestream, $1, $2); SUPPORTED($$, "10.0.0", "CONTAINS FILESTREAM"); }
    ;

database_set_option_list
    : /*#1392*/ database_set_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1393*/ database_set_option_list ',' database_set_option { YYGUARD; APPEND($1, $2, $3); }
    ;

filegroup_change
    : /*#1394*/ READONLY { YYGUARD; WRAP($$, RPN_UpdateOption); }
    | /*#1395*/ READWRITE { YYGUARD; WRAP($$, RPN_UpdateOption); }
    | /*#1396*/ READ_ONLY { YYGUARD; WRAP($$, RPN_UpdateOption); }
    | /*#1397*/ READ_WRITE { YYGUARD; WRAP($$, RPN_UpdateOption); }
    | /*#1398*/ NAME Equal string_literal_or_name
      { YYGUARD; BUILD($$, RPN_NewName, $1, $2, $3);
        SUPPORTED($$, "8.0.0", "MODIFY FILEGROUP filegroup_name NAME = new_filegroup_name"); }
    | /*#1399*/ DEFAULT { YYGUARD; WRAP($$, RPN_FilegroupDefault); }
    ;

alter_filespec_list
    : /*#1400*/ alter_filespec { YYGUARD; WRAP($$, RPN_FilespecList); }
    | /*#1401*/ alter_filespec_list ',' alter_filespec { YYGUARD; APPEND($1, $2, $3); }
    ;

alter_filespec
    : /*#1402*/ '(' NAME Equal logical_file_name opt_file_options ')'
      { YYGUARD; BUILD($$, RPN_Filespec, $1, $2, $3, $4, $5, $6); }
    | /*#1403*/ '(' NAME Equal logical_file_name ',' FILENAME Equal logical_file_name opt_file_options ')'
      { YYGUARD; BUILD($6, RPN_PhysicalName, $6, $7, $8); BUILD($$, RPN_Filespec, $1, $2, $3, $4, $5, $6, $9, $10); }
    ;

opt_file_options
    : /*#1404*/
    | /*#1405*/ file_options
    ;

/* Each file option brings its own leading comma. */
file_options
    : /*#1406*/ file_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1407*/ file_options file_option { YYGUARD; APPEND($1, $2); }
    ;

file_option
    : /*#1408*/ size_option
    | /*#1409*/ ',' NEWNAME Equal logical_file_name
      { YYGUARD; BUILD($2, RPN_NewName, $2, $3, $4);
        SUPPORTED($2, "8.0.0", "NEWNAME = new_logical_name in ALTER DATABASE <filespec>"); BUILD($$, TMP_LIST, $1, $2); }
    ;
