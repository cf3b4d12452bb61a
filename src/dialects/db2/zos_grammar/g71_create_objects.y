/* CREATE ROLE, CREATE ALIAS and SYNONYM, CREATE STOGROUP, CREATE DATABASE,
   CREATE [DISTINCT] TYPE, CREATE MASK and CREATE PERMISSION. Options that
   may be written once record their duplicate-clause entries. */

statement
    : create_object_statement
    ;

create_object_statement
    : CREATE ROLE simple_name
      { YYGUARD; ZOS_STMT($$, RPN_CreateRole, $1, $2, $3); SUPPORTED($$, "9.1.0", "CREATE ROLE"); }
    | CREATE alias_synonym_word qualified_name FOR qualified_name
      { YYGUARD; BUILD($4, RPN_ForObject, $4, $5); ZOS_STMT($$, RPN_CreateAlias, $1, $2, $3, $4); }
    | CREATE STOGROUP simple_name opt_stogroup_volumes VCAT identifier opt_stogroup_options
      { YYGUARD; ZOS_STMT($$, RPN_CreateStogroup, $1, $2, $3, $4, $5, $6, $7); }
    | CREATE DATABASE simple_name opt_create_database_options
      { YYGUARD; ZOS_STMT($$, RPN_CreateDatabase, $1, $2, $3, $4); }
    | CREATE TYPE routine_name AS distinct_type_source
      { YYGUARD; BUILD($2, RPN_TypeSpec, $2, $3, $4, $5); ZOS_STMT($$, RPN_CreateType, $1, $2); }
    | CREATE DISTINCT TYPE routine_name AS distinct_type_source
      { YYGUARD; DEPRECATED($2, "9.1.0", "Compatibility only syntax", "DISTINCT");
        BUILD($2, RPN_TypeSpec, $2, $3, $4, $5, $6); ZOS_STMT($$, RPN_CreateType, $1, $2); }
    | CREATE MASK qualified_name ON qualified_name opt_control_correlation FOR COLUMN identifier RETURN
      case_expression opt_enable_disable
      { YYGUARD; BUILD($$, RPN_CreateMask, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12);
        SUPPORTED($$, "10.0.0", "CREATE MASK"); WRAP($$, RPN_Stmt); }
    | CREATE PERMISSION qualified_name ON qualified_name opt_control_correlation FOR ROWS WHERE search_condition
      ENFORCED FOR ALL ACCESS opt_enable_disable
      { YYGUARD; BUILD($$, RPN_CreatePermission, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15);
        SUPPORTED($$, "10.0.0", "CREATE PERMISSION"); WRAP($$, RPN_Stmt); }
    ;

alias_synonym_word
    : ALIAS
    | SYNONYM
    ;

/* ---- CREATE STOGROUP ---- */
opt_stogroup_volumes
    : { }
    | VOLUMES '(' volume_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_stogroup_options
    : { }
    | stogroup_options
    ;

stogroup_options
    : stogroup_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | stogroup_options stogroup_option { YYGUARD; APPEND($1, $2); }
    ;

stogroup_option
    : DATACLAS sms_class_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1001, RPN_CreateStogroup); }
    | MGMTCLAS sms_class_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1002, RPN_CreateStogroup); }
    | STORCLAS sms_class_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1003, RPN_CreateStogroup); }
    | PASSWORD identifier { YYGUARD; BUILD($$, RPN_Todo, $1, $2); UNDOCUMENTED($$, "0", "PASSWORD identifier"); }
    ;

/* ---- CREATE DATABASE ---- */
opt_create_database_options
    : { }
    | create_database_options
    ;

create_database_options
    : create_database_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | create_database_options create_database_option { YYGUARD; APPEND($1, $2); }
    ;

create_database_option
    : BUFFERPOOL identifier { YYGUARD; BUILD($$, RPN_Todo, $1, $2); USEQ($$, 1001, RPN_CreateDatabase); }
    | INDEXBP identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1002, RPN_CreateDatabase); }
    | AS temp_workfile_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1003, RPN_CreateDatabase); }
    | AS temp_workfile_word FOR identifier
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4); BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1003, RPN_CreateDatabase); }
    | STOGROUP SYSDEFLT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1004, RPN_CreateDatabase); }
    | STOGROUP identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1005, RPN_CreateDatabase); }
    | CCSID IntegerLiteral { YYGUARD; BUILD($$, RPN_Todo, $1, $2); USEQ($$, 1006, RPN_CreateDatabase); }
    | CCSID encoding_scheme { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1006, RPN_CreateDatabase); }
    ;

temp_workfile_word
    : TEMP
    | WORKFILE
    ;

/* ---- CREATE [DISTINCT] TYPE ---- */
/* The source type, WITH COMPARISONS (wrong for a large-object source) and
   INLINE LENGTH, as one group. */
distinct_type_source
    : source_data_type opt_with_comparisons opt_type_inline_length
      { YYGUARD;
        if (!IS_EMPTY($2) && ::ZK7NS::zos_act::LargeObjectSourceType($1))
          MESSAGE($2, SEV_WARNING, "Wrong data type for WITH COMPARISONS clause");
        BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_with_comparisons
    : { }
    | WITH COMPARISONS
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); DEPRECATED($$, "9.1.0", "Compatibility only syntax", "WITH COMPARISONS"); }
    ;

opt_type_inline_length
    : { }
    | inline_length_clause
    ;

inline_length_clause
    : INLINE LENGTH IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.0.0", "INLINE LENGTH"); }
    ;

/* ---- CREATE MASK and CREATE PERMISSION ---- */
opt_control_correlation
    : { }
    | identifier { YYGUARD; WRAP($1, RPN_Alias); $$ = $1; }
    | AS identifier { YYGUARD; BUILD($$, RPN_Alias, $1, $2); }
    ;

opt_enable_disable
    : { }
    | ENABLE
    | DISABLE
    ;
