/* UNMOUNT, MOUNT, QUIESCE and ONLINE DATABASE, and ALTER DATABASE with its
   device lists, SET options and trailing WITH OVERRIDE and FOR clauses. */

unmount_database
    : /*#740*/ UNMOUNT DATABASE database_name_list TO name_or_string_expr
      { YYGUARD; BUILD($$, RPN_UnmountDatabase, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    ;

mount_database
    : /*#741*/ MOUNT DATABASE mount_database_names FROM name_or_string_expr opt_with_listonly
      { YYGUARD; BUILD($$, RPN_MountDatabase, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    | /*#742*/ MOUNT DATABASE mount_database_names FROM name_or_string_expr USING database_mapping_list
      { YYGUARD; BUILD($$, RPN_MountDatabase, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
    ;

mount_database_names
    : /*#743*/ ALL
    | /*#744*/ database_mapping_list
      { YYGUARD; SUPPORTED($$, "15.5.0", "Database mappings"); }
    ;

database_mapping_list
    : /*#745*/ database_mapping
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#746*/ database_mapping_list ',' database_mapping
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

database_mapping
    : /*#747*/ java_name
    | /*#748*/ java_name Equal name_or_string_expr
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#749*/ java_name AS name_or_string_expr
      { YYGUARD; SUPPORTED($2, "15.5.0", "AS"); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_with_listonly
    : /*#750*/ { }
    | /*#751*/ WITH LISTONLY
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* The tag of the HOLD form is a bare identifier, that of RELEASE a name. */
quiesce_database
    : /*#752*/ QUIESCE DATABASE identifier HOLD database_name_list opt_for_external_dump opt_quiesce_manifest
      { YYGUARD; BUILD($$, RPN_QuiesceDatabase, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
    | /*#753*/ QUIESCE DATABASE simple_name RELEASE
      { YYGUARD; BUILD($$, RPN_QuiesceDatabase, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;

opt_quiesce_manifest
    : /*#754*/ { }
    | /*#755*/ TO string_value opt_with_override
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_for_external_dump
    : /*#756*/ { }
    | /*#757*/ FOR EXTERNAL DUMP
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

online_database
    : /*#758*/ ONLINE DATABASE database_name opt_for_standby_access
      { YYGUARD; BUILD($$, RPN_OnlineDatabase, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;

opt_for_standby_access
    : /*#759*/ { }
    | /*#760*/ FOR STANDBY_ACCESS
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

alter_database
    : /*#761*/ ALTER DATABASE database_name opt_on_devices opt_log_on opt_alter_database_set opt_with_override opt_for_load_or_proxy_update
      { YYGUARD; BUILD($$, RPN_AlterDatabase, $1, $2, $3, $4, $5, $6, $7, $8); WRAP($$, RPN_Stmt); }
    ;

opt_alter_database_set
    : /*#762*/ { }
    | /*#763*/ SET database_setting_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "15.5.0", "SET <options>"); }
    ;

database_setting_list
    : /*#764*/ database_setting
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#765*/ database_setting_list ',' database_setting
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

database_setting
    : /*#766*/ durability_option
    | /*#767*/ dml_logging_setting
    | /*#768*/ TEMPLATE Equal database_name
      { YYGUARD; WRAP($3, RPN_Expr); EXPR_CAT($3, 203); BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#769*/ TEMPLATE Equal null_literal
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

dml_logging_value
    : /*#770*/ FULL
    | /*#771*/ MINIMAL
    | /*#772*/ DEFAULT
    ;

opt_with_override
    : /*#773*/ { }
    | /*#774*/ WITH OVERRIDE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_for_load_or_proxy_update
    : /*#775*/ { }
    | /*#776*/ FOR LOAD
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#777*/ FOR PROXY_UPDATE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_log_on
    : /*#778*/ { }
    | /*#779*/ LOG ON device_size_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_on_devices
    : /*#780*/ { }
    | /*#781*/ ON device_size_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

device_size_list
    : /*#782*/ device_size
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#783*/ device_size_list ',' device_size
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

device_size
    : /*#784*/ simple_name Equal device_size_value
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#785*/ simple_name
    ;

/* A size given as text must end in a unit: G, M or K. */
device_size_value
    : /*#786*/ integer_literal_expression
    | /*#787*/ local_variable_expression
    | /*#788*/ string_literal_expression
      { YYGUARD; if (!SYB_SIZE_UNIT_OK($1)) MESSAGE($1, SEV_ERROR, "Invalid size"); }
    ;
