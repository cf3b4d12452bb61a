/* Rules 1088..1155: CREATE and ALTER LOGIN with their sources and options,
   RESTORE (or LOAD) MASTER KEY and SERVICE MASTER KEY, CREATE and ALTER
   MASTER KEY and REVERT, each handed up as its RPN_Stmt node. The password
   value (a string or a hexadecimal literal) and FORCE serve other
   statements too. */

definition_statement
    : /*#1088*/ create_login
    | /*#1089*/ alter_login
    | /*#1090*/ restore_master_key
    | /*#1091*/ create_master_key
    | /*#1092*/ alter_master_key
    | /*#1093*/ revert_statement
    ;

create_login
    : /*#1094*/ CREATE LOGIN login_name FROM login_source
      { YYGUARD; BUILD($1, RPN_CreateLogin, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "CREATE LOGIN"); }
    | /*#1095*/ CREATE LOGIN login_name WITH create_login_password
      { YYGUARD; BUILD($1, RPN_CreateLogin, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "CREATE LOGIN"); }
    ;

login_source
    : /*#1096*/ WINDOWS opt_windows_login_options
      { YYGUARD; WRAP($1, RPN_WindowsLogin); WRAP($1, RPN_LoginSource); BUILD($$, TMP_LIST, $1, $2); }
    | /*#1097*/ CERTIFICATE certificate_name { YYGUARD; BUILD($$, RPN_Certificate, $1, $2); WRAP($$, RPN_LoginSource); }
    | /*#1098*/ ASYMMETRIC KEY key_name { YYGUARD; BUILD($$, RPN_AsymmetricKey, $1, $2, $3); WRAP($$, RPN_LoginSource); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_windows_login_options
    : /*#1099*/ %prec LOW_PRECEDENCE
    | /*#1100*/ WITH default_database_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1101*/ WITH default_language_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1102*/ WITH default_database_option ',' default_language_option
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    | /*#1103*/ WITH default_language_option ',' default_database_option
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    ;

default_database_option
    : /*#1104*/ DEFAULT_DATABASE Equal database_name
      { YYGUARD; BUILD($$, RPN_DefaultDatabase, $1, $2, $3); NOT_SQL_AZURE($$); }
    ;

default_language_option
    : /*#1105*/ DEFAULT_LANGUAGE Equal simple_name
      { YYGUARD; BUILD($$, RPN_DefaultLanguage, $1, $2, $3); NOT_SQL_AZURE($$); }
    ;

/* Only the plain password is inside the SQL Azure subset. */
create_login_password
    : /*#1106*/ PASSWORD Equal password_value opt_hashed opt_must_change opt_create_login_option_tail
      { YYGUARD; if (!IS_EMPTY($4) || !IS_EMPTY($5) || !IS_EMPTY($6)) NOT_SQL_AZURE($1);
        BUILD($1, RPN_Password, $1, $2, $3, $4, $5); BUILD($$, TMP_LIST, $1, $6); }
    ;

opt_hashed
    : /*#1107*/
    | /*#1108*/ HASHED
    ;

opt_must_change
    : /*#1109*/
    | /*#1110*/ MUST_CHANGE
    ;

opt_create_login_option_tail
    : /*#1111*/
    | /*#1112*/ ',' create_login_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

create_login_option_list
    : /*#1113*/ create_login_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1114*/ create_login_option_list ',' create_login_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

create_login_option
    : /*#1115*/ login_option
    | /*#1116*/ SID Equal HexDigitLiteral
      { YYGUARD; WRAP($3, RPN_Expr); TSQL_CAT($3, HEX_LITERAL); BUILD($$, RPN_Sid, $1, $2, $3); }
    ;

/* The options CREATE and ALTER LOGIN share. */
login_option
    : /*#1117*/ default_database_option
    | /*#1118*/ default_language_option
    | /*#1119*/ CHECK_POLICY Equal on_off { YYGUARD; BUILD($$, RPN_CheckPolicy, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#1120*/ CHECK_EXPIRATION Equal on_off { YYGUARD; BUILD($$, RPN_CheckExpiration, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#1121*/ CREDENTIAL Equal credential_name { YYGUARD; BUILD($$, RPN_Credential, $1, $2, $3); NOT_SQL_AZURE($$); }
    ;

password_value
    : /*#1122*/ string_literal_expr
    | /*#1123*/ HexDigitLiteral { YYGUARD; NOT_SQL_AZURE($$); }
    ;

alter_login
    : /*#1124*/ ALTER LOGIN login_name login_change
      { YYGUARD; BUILD($1, RPN_AlterLogin, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "ALTER LOGIN"); }
    ;

login_change
    : /*#1125*/ ENABLE { YYGUARD; WRAP($$, RPN_Enable); }
    | /*#1126*/ DISABLE { YYGUARD; WRAP($$, RPN_Enable); }
    | /*#1127*/ WITH alter_login_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1128*/ ADD CREDENTIAL credential_name
      { YYGUARD; BUILD($$, RPN_AddCredential, $1, $2, $3); NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "ADD CREDENTIAL"); }
    | /*#1129*/ DROP CREDENTIAL credential_name
      { YYGUARD; BUILD($$, RPN_DropCredential, $1, $2, $3); SUPPORTED($$, "10.0.0", "DROP CREDENTIAL"); }
    ;

alter_login_option_list
    : /*#1130*/ alter_login_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1131*/ alter_login_option_list ',' alter_login_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

alter_login_option
    : /*#1132*/ login_option
    | /*#1133*/ NO CREDENTIAL { YYGUARD; BUILD($$, RPN_Credential, $1, $2); NOT_SQL_AZURE($$); }
    | /*#1134*/ NAME Equal login_name { YYGUARD; BUILD($$, RPN_NewName, $1, $2, $3); }
    | /*#1135*/ PASSWORD Equal password_value opt_hashed opt_password_tail
      { YYGUARD; NOT_SQL_AZURE($4); BUILD($$, RPN_Password, $1, $2, $3, $4, $5); }
    ;

opt_password_tail
    : /*#1136*/
    | /*#1137*/ OLD_PASSWORD Equal string_literal_expr { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    | /*#1138*/ MUST_CHANGE { YYGUARD; NOT_SQL_AZURE($$); }
    | /*#1139*/ UNLOCK { YYGUARD; NOT_SQL_AZURE($$); }
    | /*#1140*/ MUST_CHANGE UNLOCK { YYGUARD; BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); }
    | /*#1141*/ UNLOCK MUST_CHANGE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); }
    ;

restore_master_key
    : /*#1142*/ restore_or_load_key MASTER KEY FROM FILE Equal string_literal_expr decryption_by_password encryption_by_password opt_force
      { YYGUARD; BUILD($1, RPN_RestoreMasterKey, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "RESTORE MASTER KEY"); }
    | /*#1143*/ restore_or_load_key SERVICE MASTER KEY FROM FILE Equal string_literal_expr decryption_by_password opt_force
      { YYGUARD; BUILD($1, RPN_RestoreServiceMasterKey, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "RESTORE SERVICE MASTER KEY"); }
    ;

restore_or_load_key
    : /*#1144*/ RESTORE
    | /*#1145*/ LOAD
    ;

opt_force
    : /*#1146*/
    | /*#1147*/ FORCE
    ;

create_master_key
    : /*#1148*/ CREATE MASTER KEY ENCRYPTION BY PASSWORD Equal StringLiteral
      { YYGUARD; BUILD($1, RPN_CreateMasterKeyEncryption, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "CREATE MASTER KEY"); }
    ;

alter_master_key
    : /*#1149*/ ALTER MASTER KEY master_key_change
      { YYGUARD; BUILD($1, RPN_AlterMasterKey, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "ALTER MASTER KEY"); }
    ;

master_key_change
    : /*#1150*/ opt_force REGENERATE WITH ENCRYPTION BY PASSWORD Equal StringLiteral
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    | /*#1151*/ add_or_drop ENCRYPTION BY master_key_encryptor { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

master_key_encryptor
    : /*#1152*/ SERVICE MASTER KEY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1153*/ PASSWORD Equal StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
revert_statement
    : /*#1154*/ REVERT %prec LOW_PRECEDENCE
      { YYGUARD; WRAP($1, RPN_RevertStmt); BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "9.0.0", "REVERT"); }
    | /*#1155*/ REVERT WITH COOKIE Equal AtIdentifier
      { YYGUARD; BUILD($1, RPN_RevertStmt, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "REVERT"); }
    ;
