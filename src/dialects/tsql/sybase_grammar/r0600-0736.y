/* CREATE PROCEDURE (the characteristics of the parenthesised form, the
   Transact-SQL form with its parameters, WITH RECOMPILE and its body or
   external name), CREATE TRIGGER, CREATE and ALTER ENCRYPTION KEY, CREATE,
   ALTER and DROP ROLE, TRANSFER TABLE and LOCK TABLE. */

procedure_characteristic
    : /*#600*/ determinism
    | /*#601*/ DYNAMIC RESULT SETS integer_literal_expression
      { YYGUARD; BUILD($$, RPN_DynamicResultSet, $1, $2, $3, $4); }
    | /*#602*/ modifies_sql_data
    ;

procedure_definition
    : /*#603*/ procedure_keyword numbered_procedure_name opt_procedure_parameters opt_with_recompile AS procedure_body
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

procedure_body
    : /*#604*/ stmt_block_body
    | /*#605*/ EXTERNAL NAME string_value
      { YYGUARD; BUILD($$, RPN_ExternalName, $1, $2, $3); }
    ;

procedure_keyword
    : /*#606*/ PROCEDURE
    | /*#607*/ PROC
    ;

numbered_procedure_name
    : /*#608*/ routine_name
      { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | /*#609*/ routine_name ';' IntegerLiteral
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

opt_procedure_parameters
    : /*#610*/ { }
    | /*#611*/ procedure_parameter_declarations
    | /*#612*/ '(' procedure_parameter_declarations ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

procedure_parameter_declarations
    : /*#613*/ procedure_parameter_items
      { YYGUARD; BUILD($$, RPN_ParamDeclList, $1); }
    ;

procedure_parameter_items
    : /*#614*/ procedure_parameter
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#615*/ procedure_parameter_items ',' procedure_parameter
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

procedure_parameter
    : /*#616*/ local_variable opt_as data_type opt_parameter_default_and_output
      { YYGUARD; if (!IS_EMPTY($2)) MESSAGE($2, SEV_WARNING, "AS is not supported by some servers");
        BUILD($$, RPN_ParamDeclItem, $1, $2, $3, $4); }
    ;

opt_parameter_default_and_output
    : /*#617*/ { }
    | /*#618*/ parameter_default
    | /*#619*/ parameter_default output_keyword
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#620*/ output_keyword
    ;

parameter_default
    : /*#621*/ Equal signed_literal
      { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    | /*#622*/ Equal identifier
      { YYGUARD; RENAME($2, RPT_StringLiteral); UNDOCUMENTED($2, "", "string constant without quotes");
        WRAP($2, RPN_Expr); EXPR_CAT($2, 209); BUILD($$, RPN_Default, $1, $2); }
    ;

opt_with_recompile
    : /*#623*/ { }
    | /*#624*/ WITH recompile_option
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

recompile_option
    : /*#625*/ RECOMPILE
      { YYGUARD; BUILD($$, RPN_Recompile, $1); }
    ;

create_trigger
    : /*#626*/ CREATE trigger_definition
      { YYGUARD; WRAP($2, RPN_TriggerBody); BUILD($$, RPN_CreateTrigger, $1, $2); WRAP($$, RPN_Stmt); }
    ;

trigger_definition
    : /*#627*/ TRIGGER routine_name ON object_name trigger_timing trigger_events AS trigger_statements
      { YYGUARD; BUILD($3, RPN_TriggerOn, $3, $4); BUILD($$, TMP_LIST, $1, $2, $3, $5, $6, $7, $8); }
    ;

trigger_statements
    : /*#628*/ stmt_block_body
    ;

trigger_timing
    : /*#629*/ FOR
      { YYGUARD; BUILD($$, RPN_TriggerTiming, $1); }
    | /*#630*/ INSTEAD OF
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "15.5.0", "INSTEAD OF"); }
    ;

trigger_events
    : /*#631*/ trigger_event
      { YYGUARD; BUILD($$, RPN_TriggerEvents, $1); }
    | /*#632*/ trigger_events ',' trigger_event
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

trigger_event
    : /*#633*/ trigger_event_keyword
      { YYGUARD; BUILD($$, RPN_TriggerEvent, $1); }
    ;

trigger_event_keyword
    : /*#634*/ INSERT
    | /*#635*/ UPDATE
    | /*#636*/ DELETE_
    ;

create_encryption_key
    : /*#637*/ CREATE ENCRYPTION KEY object_name opt_as_default opt_for_aes opt_encryption_key_options
      { YYGUARD; BUILD($$, RPN_CreateEncryptionKey, $1, $2, $3, $4, $5, $6, $7);
        SUPPORTED($$, "15.5.0", "CREATE ENCRYPTION KEY"); WRAP($$, RPN_Stmt); }
    ;

opt_encryption_key_options
    : /*#638*/ { }
    | /*#639*/ WITH encryption_key_option_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* The options follow each other without separators. */
encryption_key_option_list
    : /*#640*/ encryption_key_option
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#641*/ encryption_key_option_list encryption_key_option
      { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

encryption_key_option
    : /*#642*/ KEYLENGTH integer_literal_expression
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#643*/ PASSWD string_constant
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#644*/ INIT_VECTOR RANDOM
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#645*/ INIT_VECTOR NULL_
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#646*/ PAD NULL_
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#647*/ PAD RANDOM
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_for_aes
    : /*#648*/ { }
    | /*#649*/ FOR AES
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_as_default
    : /*#650*/ { }
    | /*#651*/ as_default
    ;

as_default
    : /*#652*/ AS DEFAULT
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

create_role
    : /*#653*/ CREATE ROLE role_name opt_role_password_options
      { YYGUARD; BUILD($$, RPN_CreateRole, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;

opt_role_password_options
    : /*#654*/ { }
    | /*#655*/ with_password opt_role_password_limits
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

with_password
    : /*#656*/ WITH PASSWD name_or_string_expr
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_role_password_limits
    : /*#657*/ { }
    | /*#658*/ ',' role_password_limit_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

role_password_limit_list
    : /*#659*/ role_password_limit
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#660*/ role_password_limit_list ',' role_password_limit
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

role_password_limit
    : /*#661*/ PASSWD EXPIRATION signed_integer_expression
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#662*/ MIN_ PASSWD LENGTH signed_integer_expression
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#663*/ MAX_ FAILED_LOGINS signed_integer_expression
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

transfer_table
    : /*#664*/ TRANSFER TABLE object_name from_or_to string_value opt_transfer_format opt_transfer_options
      { YYGUARD; SYB_TABLE_REF_LIST($3); BUILD($$, RPN_TransferTable, $1, $2, $3, $4, $5, $6, $7);
        SUPPORTED($$, "15.5.0", "TRANSFER TABLE"); WRAP($$, RPN_Stmt); }
    ;

opt_transfer_options
    : /*#665*/ { }
    | /*#666*/ WITH transfer_option_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

transfer_option_list
    : /*#667*/ transfer_option
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#668*/ transfer_option_list ',' transfer_option
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

transfer_option
    : /*#669*/ COLUMN_SEPARATOR Equal string_constant
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#670*/ COLUMN_ORDER Equal transfer_option_value
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#671*/ ENCRYPTION Equal true_false_string
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#672*/ ROW_SEPARATOR Equal transfer_option_value
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#673*/ RESEND Equal signed_integer
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#674*/ PROGRESS Equal transfer_option_value
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#675*/ TRACKING_ID Equal integer_literal_expression
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#676*/ SYNC Equal true_false_string
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#677*/ FIXED_LENGTH Equal true_false_string
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#678*/ NULL_BYTE Equal true_false_string
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

transfer_option_value
    : /*#679*/ string_literal_expression
    | /*#680*/ integer_literal_expression
    ;

opt_transfer_format
    : /*#681*/ { }
    | /*#682*/ FOR transfer_format
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

transfer_format
    : /*#683*/ ASE
    | /*#684*/ BCP
    | /*#685*/ IQ
    | /*#686*/ CSV
    ;

lock_table
    : /*#687*/ LOCK TABLE object_name IN_ lock_mode MODE opt_lock_wait
      { YYGUARD; SYB_TABLE_REF_LIST($3); WRAP($5, RPN_LockMode); BUILD($3, RPN_LockTableItem, $3, $4, $5, $6, $7);
        BUILD($$, RPN_LockTable, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;

lock_mode
    : /*#688*/ SHARE
    | /*#689*/ EXCLUSIVE
    ;

opt_lock_wait
    : /*#690*/ { }
    | /*#691*/ lock_wait
    ;

lock_wait
    : /*#692*/ WAIT
      { YYGUARD; BUILD($$, RPN_LockWait, $1); }
    | /*#693*/ WAIT integer_literal_expression
      { YYGUARD; BUILD($$, RPN_LockWait, $1, $2); }
    | /*#694*/ NOWAIT
      { YYGUARD; BUILD($$, RPN_LockWait, $1); }
    ;

alter_encryption_key
    : /*#695*/ ALTER ENCRYPTION KEY object_name encryption_key_alteration
      { YYGUARD; BUILD($$, RPN_AlterEncryptionKey, $1, $2, $3, $4, $5);
        SUPPORTED($$, "15.5.0", "ALTER ENCRYPTION KEY"); WRAP($$, RPN_Stmt); }
    ;

encryption_key_alteration
    : /*#696*/ as_default_or_not_default
    | /*#697*/ MODIFY OWNER user_name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#698*/ DROP ENCRYPTION drop_encryption_target
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#699*/ opt_with_key_password RECOVER ENCRYPTION with_key_password
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#700*/ opt_key_password_source MODIFY ENCRYPTION opt_key_password_source opt_for_recovery_or_login_association
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#701*/ opt_with_key_password ADD ENCRYPTION opt_with_key_password for_user opt_for_recovery_or_login_association
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

drop_encryption_target
    : /*#702*/ for_user
    | /*#703*/ for_recovery
    ;

for_user
    : /*#704*/ FOR USER user_name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_for_recovery_or_login_association
    : /*#705*/ { }
    | /*#706*/ for_recovery
    | /*#707*/ for_login_association
    ;

for_recovery
    : /*#708*/ FOR RECOVERY
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

for_login_association
    : /*#709*/ FOR LOGIN_ASSOCIATION
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_with_key_password
    : /*#710*/ { }
    | /*#711*/ with_key_password
    ;

with_key_password
    : /*#712*/ WITH PASSWD string_constant
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_key_password_source
    : /*#713*/ { }
    | /*#714*/ with_key_password
    | /*#715*/ WITH PASSWD LOGIN_PASSWORD
      { YYGUARD; MESSAGE($3, SEV_WARNING, "Documented but does not work: LOGIN_PASSWORD"); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#716*/ WITH PASSWD SYSTEM_ENCR_PASSWD
      { YYGUARD; MESSAGE($3, SEV_WARNING, "Documented but does not work: SYSTEM_ENCR_PASSWD"); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

as_default_or_not_default
    : /*#717*/ as_default
    | /*#718*/ AS NOT_ DEFAULT
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

alter_role
    : /*#719*/ ALTER ROLE role_name add_or_drop EXCLUSIVE membership_or_activation role_name
      { YYGUARD; BUILD($4, RPN_RoleSecurity, $4, $5, $6, $7); BUILD($$, RPN_AlterRole, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | /*#720*/ ALTER ROLE role_name opt_role_password_action
      { YYGUARD; if (IS_EMPTY($4)) MESSAGE($3, SEV_ERROR, EXPECTING_TEXT("ALTER ROLE option"));
        BUILD($$, RPN_AlterRole, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | /*#721*/ ALTER ROLE role_name SET role_password_limit_name signed_integer_expression
      { YYGUARD; BUILD($4, RPN_RoleSecurity, $4, $5, $6); BUILD($$, RPN_AlterRole, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;

role_password_limit_name
    : /*#722*/ PASSWD EXPIRATION
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#723*/ MIN_ PASSWD LENGTH
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#724*/ MAX_ FAILED_LOGINS
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

membership_or_activation
    : /*#725*/ MEMBERSHIP
    | /*#726*/ ACTIVATION
    ;

opt_role_password_action
    : /*#727*/ { }
    | /*#728*/ ADD PASSWD name_or_string_expr opt_lock_or_unlock
      { YYGUARD; if (!IS_EMPTY($4)) MESSAGE($4, SEV_WARNING, SYB_LOCK_UNLOCK_TEXT);
        BUILD($$, RPN_RoleSecurity, $1, $2, $3, $4); }
    | /*#729*/ DROP PASSWD opt_lock_or_unlock
      { YYGUARD; if (!IS_EMPTY($3)) MESSAGE($3, SEV_WARNING, SYB_LOCK_UNLOCK_TEXT);
        BUILD($$, RPN_RoleSecurity, $1, $2, $3); }
    | /*#730*/ lock_or_unlock
      { YYGUARD; BUILD($$, RPN_RoleSecurity, $1); }
    ;

opt_lock_or_unlock
    : /*#731*/ { }
    | /*#732*/ lock_or_unlock
    ;

lock_or_unlock
    : /*#733*/ LOCK
    | /*#734*/ UNLOCK
    ;

drop_role
    : /*#735*/ DROP ROLE role_name opt_with_override
      { YYGUARD; BUILD($$, RPN_DropRole, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;

role_name
    : /*#736*/ role_name_part
      { YYGUARD; BUILD($$, RPN_QName, $1); }
    ;
