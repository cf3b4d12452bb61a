/* Rules 1300..1357: CREATE DATABASE in its four forms (the SQL Azure size
   clause, data files with database options, FOR ATTACH and the database
   snapshot), CREATE DEFAULT and CREATE RULE, and the file specification
   phrases (file lists, file descriptions, size options, filegroups,
   devices) that ALTER DATABASE reuses. */

definition_statement
    : /*#1300*/ create_database
    ;

create_default_statement
    : /*#1301*/ CREATE DEFAULT full_object_name AS expression
      { YYGUARD; BUILD($1, RPN_CreateDefault, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); NOT_SQL_AZURE($$); }
    ;

create_rule_statement
    : /*#1302*/ CREATE RULE full_object_name AS search_condition
      { YYGUARD; BUILD($1, RPN_CreateRule, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); NOT_SQL_AZURE($$); }
    ;

create_database
    : /*#1303*/ CREATE DATABASE database_or_encryption database_size_clause
      { YYGUARD; BUILD($1, RPN_CreateDatabase, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | /*#1304*/ CREATE DATABASE database_or_encryption opt_data_storage opt_database_options
      { YYGUARD; BUILD($1, RPN_CreateDatabase, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); NOT_SQL_AZURE($$); }
    | /*#1305*/ CREATE DATABASE database_or_encryption ON file_list attach_clause
      { YYGUARD; BUILD($4, RPN_DataStorage, $4, $5); BUILD($1, RPN_CreateDatabase, $1, $2, $3, $4, $6);
        BUILD($$, RPN_Stmt, $1); NOT_SQL_AZURE($$); }
    | /*#1306*/ CREATE DATABASE database_or_encryption ON snapshot_file_list AS SNAPSHOT OF simple_name
      { YYGUARD; BUILD($4, RPN_DataStorage, $4, $5); BUILD($6, RPN_SnapshotSource, $6, $7, $8, $9);
        SUPPORTED($6, "9.0.0", "AS SNAPSHOT OF"); BUILD($1, RPN_CreateDatabase, $1, $2, $3, $4, $6);
        BUILD($$, RPN_Stmt, $1); NOT_SQL_AZURE($$); }
    ;

/* A database name; ENCRYPTION is taken as a name here. */
database_or_encryption
    : /*#1307*/ database_name
    | /*#1308*/ ENCRYPTION { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    ;

opt_data_storage
    : /*#1309*/
    | /*#1310*/ data_storage { YYGUARD; WRAP($$, RPN_DataStorage); }
    ;

data_storage
    : /*#1311*/ ON file_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "7.0.0", "ON filespec_list"); }
    | /*#1312*/ ON file_list ',' filegroup_list
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2); BUILD($$, TMP_LIST, $1, $3, $4);
        SUPPORTED($$, "7.0.0", "ON filespec_list , filegroup_list"); }
    | /*#1313*/ ON DEFAULT
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2);
        DEPRECATED($$, "7.0.0", "Old DISK INIT compatible syntax",
                   "see Devices (Level 3) in SQL Server Backward Compatibility Details."); }
    | /*#1314*/ ON device_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2);
        DEPRECATED($$, "7.0.0", "Old DISK INIT compatible syntax",
                   "see Devices (Level 3) in SQL Server Backward Compatibility Details."); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_database_options
    : /*#1315*/ %prec LOW_PRECEDENCE
    | /*#1316*/ database_options %prec LOW_PRECEDENCE
    ;

database_options
    : /*#1317*/ database_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1318*/ database_options database_option { YYGUARD; APPEND($1, $2); }
    ;

database_option
    : /*#1319*/ LOG ON file_list
      { YYGUARD; BUILD($$, RPN_LogStorage, $1, $2, $3); SUPPORTED($$, "7.0.0", "ON filespec_list"); }
    | /*#1320*/ LOG ON device_list
      { YYGUARD; BUILD($$, RPN_LogStorage, $1, $2, $3);
        DEPRECATED($$, "7.0.0", "Old DISK INIT compatible syntax",
                   "see Devices (Level 3) in SQL Server Backward Compatibility Details."); }
    | /*#1321*/ collate_clause { YYGUARD; SUPPORTED($$, "8.0.0", "COLLATE collation_name"); }
    | /*#1322*/ FOR LOAD
      { YYGUARD; BUILD($$, RPN_ForLoad, $1, $2);
        DEPRECATED($$, "9.0.0", "This is not required in SQL Server since version 7.0", "FOR LOAD"); }
    | /*#1323*/ WITH external_access_options
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.0", "WITH <external_access_option>"); }
    ;

/* DB_CHAINING and TRUSTWORTHY, each at most once, in either order. */
external_access_options
    : /*#1324*/ db_chaining_setting
    | /*#1325*/ trustworthy_setting
    | /*#1326*/ db_chaining_setting ',' trustworthy_setting { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1327*/ trustworthy_setting ',' db_chaining_setting { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

db_chaining_setting
    : /*#1328*/ DB_CHAINING on_off { YYGUARD; BUILD($$, RPN_DbChaining, $1, $2); }
    ;

trustworthy_setting
    : /*#1329*/ TRUSTWORTHY on_off { YYGUARD; BUILD($$, RPN_Trustworthy, $1, $2); }
    ;

device_list
    : /*#1330*/ device { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1331*/ device_list ',' device { YYGUARD; APPEND($1, $2, $3); }
    ;

device
    : /*#1332*/ simple_name { YYGUARD; WRAP($$, RPN_Device); }
    | /*#1333*/ simple_name Equal IntegerLiteral
      { YYGUARD; WRAP($3, RPN_Size); BUILD($$, RPN_Device, $1, $2, $3); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
attach_clause
    : /*#1334*/ FOR ATTACH %prec LOW_PRECEDENCE { YYGUARD; BUILD($$, RPN_ForAttach, $1, $2); }
    | /*#1335*/ FOR ATTACH WITH service_broker_setting
      { YYGUARD; BUILD($$, RPN_ForAttach, $1, $2, $3, $4);
        SUPPORTED_RANGE($$, "9.0.0", $2, $3, "ATTACH WITH <service_broker_option>"); }
    | /*#1336*/ FOR ATTACH_REBUILD_LOG
      { YYGUARD; SUPPORTED($1, "9.0.0", "ATTACH_REBUILD_LOG"); BUILD($$, RPN_ForAttach, $1, $2); }
    ;

file_list
    : /*#1337*/ filespec { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1338*/ file_list ',' filespec { YYGUARD; APPEND($1, $2, $3); }
    ;

filespec
    : /*#1339*/ opt_primary '(' file_description ')'
      { YYGUARD; if (!IS_EMPTY($1)) { WRAP($1, RPN_PrimaryFile); } BUILD($$, RPN_Filespec, $1, $2, $3, $4); }
    ;

opt_primary
    : /*#1340*/
    | /*#1341*/ PRIMARY
    ;

file_description
    : /*#1342*/ FILENAME Equal physical_file_name opt_size_options
      { YYGUARD; BUILD($1, RPN_PhysicalName, $1, $2, $3); BUILD($$, TMP_LIST, $1, $4); }
    | /*#1343*/ NAME Equal logical_file_name ',' FILENAME Equal physical_file_name opt_size_options
      { YYGUARD; BUILD($5, RPN_PhysicalName, $5, $6, $7); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $8); }
    ;

logical_file_name
    : /*#1344*/ simple_name
    | /*#1345*/ StringLiteral
    ;

physical_file_name
    : /*#1346*/ StringLiteral
    ;

opt_size_options
    : /*#1347*/
    | /*#1348*/ size_options
    ;

/* Each size option brings its own leading comma. */
size_options
    : /*#1349*/ size_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1350*/ size_options size_option { YYGUARD; APPEND($1, $2); }
    ;

size_option
    : /*#1351*/ ',' SIZE Equal IntegerLiteral opt_size_unit
      { YYGUARD; BUILD($4, RPN_Size, $4, $5); BUILD($2, RPN_InitialSize, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    | /*#1352*/ ',' MAXSIZE Equal IntegerLiteral opt_size_unit
      { YYGUARD; BUILD($4, RPN_Size, $4, $5); BUILD($2, RPN_MaxSize, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    | /*#1353*/ ',' MAXSIZE Equal UNLIMITED
      { YYGUARD; WRAP($4, RPN_Size); BUILD($2, RPN_MaxSize, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    | /*#1354*/ ',' FILEGROWTH Equal IntegerLiteral opt_size_unit
      { YYGUARD; BUILD($4, RPN_Size, $4, $5); BUILD($2, RPN_Growth, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    | /*#1355*/ ',' FILEGROWTH Equal IntegerLiteral '%'
      { YYGUARD; BUILD($4, RPN_Size, $4, $5); BUILD($2, RPN_Growth, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    | /*#1356*/ ',' OFFLINE
      { YYGUARD; WRAP($2, RPN_Online); SUPPORTED($2, "9.0.0", "OFFLINE"); BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_size_unit
    : /*#1357*/
    | /*#1358*/ KB_
    | /*#1359*/ MB
    | /*#1360*/ GB
    | /*#1361*/ TB
    ;

filegroup_list
    : /*#1362*/ filegroup { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1363*/ filegroup_list ',' filegroup { YYGUARD; APPEND($1, $2, $3); }
    ;

filegroup
    : /*#1364*/ FILEGROUP string_literal_or_name opt_contains_filestream file_list
      { YYGUARD; BUILD($1, RPN_FileGroup, $1, $2, $3); BUILD($$, TMP_LIST, $1, $4); }
    | /*#1365*/ FILEGROUP string_literal_or_name opt_contains_filestream DEFAULT file_list
      { YYGUARD; SUPPORTED($4, "9.0.0", "FILEGROUP filegroup_name DEFAULT"); BUILD($1, RPN_FileGroup, $1, $2, $3, $4);
        BUILD($$, TMP_LIST, $1, $5); }
    ;

/* Only the first file of a snapshot may be marked PRIMARY. */
snapshot_file_list
    : /*#1366*/ opt_primary snapshot_file
      { YYGUARD; if (!IS_EMPTY($1)) { WRAP($1, RPN_PrimaryFile); UNDOCUMENTED($1, "0", "PRIMARY"); }
        BUILD($1, RPN_Filespec, $1, $2); BUILD($$, TMP_LIST2, $1); }
    | /*#1367*/ snapshot_file_list ',' snapshot_file { YYGUARD; WRAP($3, RPN_Filespec); APPEND($1, $2, $3); }
    ;

snapshot_file
    : /*#1368*/ '(' NAME Equal logical_file_name ',' FILENAME Equal physical_file_name ')'
      { YYGUARD; BUILD($6, RPN_PhysicalName, $6, $7, $8); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $9); }
    ;
