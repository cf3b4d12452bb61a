/* CREATE [SUMMARY] TABLE and CREATE AUXILIARY TABLE: the element list
   (column definitions and table constraints), AS (query) with its data
   options, LIKE with its copy options, and the table options, each of which
   may be written once. */

statement
    : create_table_statement
    ;

create_table_statement
    : CREATE TABLE qualified_name table_content opt_table_options
      { YYGUARD; if (!IS_EMPTY($5)) WRAP($5, RPN_Todo); ZOS_STMT($$, RPN_CreateTable, $1, $2, $3, $4, $5); }
    | CREATE SUMMARY TABLE qualified_name table_content opt_table_options
      { YYGUARD; if (!IS_EMPTY($6)) WRAP($6, RPN_Todo); ZOS_STMT($$, RPN_CreateTable, $1, $2, $3, $4, $5, $6); }
    | CREATE auxiliary_word TABLE qualified_name IN_ tablespace_name STORES qualified_name COLUMN identifier
      opt_auxiliary_part
      { YYGUARD; BUILD($5, RPN_Todo, $5, $6, $7, $8, $9, $10, $11); ZOS_STMT($$, RPN_CreateTable, $1, $2, $3, $4, $5); }
    ;

auxiliary_word
    : AUXILIARY
    | AUX
    ;

opt_auxiliary_part
    : { }
    | PART IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

table_content
    : '(' table_elements ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | AS '(' fullselect ')' table_data_options
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4, $5); BUILD($$, RPN_CreateAs, $1, $2); }
    | '(' view_column_names ')' AS '(' fullselect ')' table_data_options
      { YYGUARD; BUILD($5, TMP_LIST, $5, $6, $7, $8); BUILD($4, RPN_CreateAs, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | LIKE qualified_name opt_copy_options { YYGUARD; BUILD($$, RPN_CreateLike, $1, $2, $3); }
    ;

table_elements
    : table_element { YYGUARD; BUILD($$, RPN_RelationalProperties, $1); }
    | table_elements ',' table_element { YYGUARD; APPEND($1, $2, $3); }
    ;

table_element
    : column_definition
    | table_constraint
    ;

/* ---- column definitions ---- */
column_definition
    : identifier opt_column_type opt_column_options
      { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3);
        if (IS_EMPTY($2) && !HAS_CHILD($$, RPN_Identity))
          MESSAGE($$, SEV_ERROR, "Data type or as-row-change-timestamp-clause is not specified "); }
    ;

opt_column_type
    : { }
    | column_data_type
    | routine_name { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    ;

opt_column_options
    : { }
    | column_options
    ;

column_options
    : column_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | column_options column_option { YYGUARD; APPEND($1, $2); }
    ;

column_option
    : NOT_ NULL_ { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); CONSTRAINT_CAT($$, 35); CONSTRAINT_CAT($$, NOT_BIT); }
    | column_constraint { YYGUARD; WRAP($1, RPN_Constraint); $$ = $1; }
    | CONSTRAINT identifier column_constraint { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3); }
    | default_clause
    | generated_clause
    | FIELDPROC qualified_name { YYGUARD; BUILD($$, RPN_Fieldproc, $1, $2); }
    | FIELDPROC qualified_name '(' fieldproc_constants ')'
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5); BUILD($$, RPN_Fieldproc, $1, $2, $3); }
    | AS SECURITY LABEL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | IMPLICITLY HIDDEN { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "IMPLICITLY HIDDEN"); }
    ;

column_constraint
    : PRIMARY KEY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); CONSTRAINT_CAT($$, 37); }
    | UNIQUE { YYGUARD; CONSTRAINT_CAT($1, 36); }
    | references_clause { YYGUARD; BUILD($$, TMP_LIST, $1); CONSTRAINT_CAT($$, 39); }
    | check_clause
    ;

check_clause
    : CHECK '(' search_condition ')'
      { YYGUARD; ZOS_EXPR($2, ::ZK7NS::zos_act::WITHIN_PARENS, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2);
        CONSTRAINT_CAT($$, 40); }
    ;

fieldproc_constants
    : signed_constant { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | fieldproc_constants ',' signed_constant { YYGUARD; APPEND($1, $2, $3); }
    ;

/* ---- DEFAULT ---- */
default_clause
    : DEFAULT { YYGUARD; BUILD($$, RPN_Default, $1); }
    | DEFAULT default_value { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    | WITH DEFAULT { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    | WITH DEFAULT default_value { YYGUARD; BUILD($$, RPN_Default, $1, $2, $3); }
    ;

default_value
    : signed_constant
    | NULL_
    | CURRENT SQLID
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); WRAP($1, RPN_QName);
        ZOS_EXPR($$, ::ZK7NS::zos_act::QNAME, $1); }
    | USER { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); ZOS_EXPR($$, 208, $1); }
    | SESSION_USER
      { YYGUARD; RENAME($1, RPT_Identifier_); SUPPORTED($1, "9.1.0", "SESSION_USER"); WRAP($1, RPN_QName);
        ZOS_EXPR($$, 208, $1); }
    | default_function_name '(' default_argument ')'
      { YYGUARD; WRAP($3, RPN_Param); WRAP($3, RPN_ParamList); BUILD($1, RPN_QName, $1, $2, $3, $4);
        ZOS_EXPR($$, ::ZK7NS::zos_act::FUNCTION_CALL, $1); }
    ;

default_function_name
    : identifier
    | identifier '.' identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

default_argument
    : signed_constant
    | CURRENT SQLID { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | USER
    | SESSION_USER
    ;

/* ---- GENERATED ---- */
generated_clause
    : GENERATED generation
      { YYGUARD; BUILD($$, RPN_Identity, $1, $2); SUPPORTED($$, "10.0.0", "Optional ALWAYS keyword"); }
    | GENERATED ALWAYS generation { YYGUARD; BUILD($$, RPN_Identity, $1, $2, $3); }
    | GENERATED BY DEFAULT generation
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3); BUILD($$, RPN_Identity, $1, $2, $4); }
    ;

generation
    : AS IDENTITY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | AS IDENTITY '(' identity_options ')'
      { YYGUARD; WRAP($4, RPN_Sequence); BUILD($3, TMP_LIST, $3, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3); }
    | FOR EACH ROW ON UPDATE AS ROW CHANGE TIMESTAMP
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9);
        SUPPORTED($$, "9.1.0", "FOR EACH ROW ON UPDATE AS ROW CHANGE TIMESTAMP"); }
    | AS ROW BEGIN { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.0.0", "AS ROW {BEGIN|END}"); }
    | AS ROW END { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.0.0", "AS ROW {BEGIN|END}"); }
    | AS TRANSACTION START ID
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.0.0", "AS TRANSACTION START ID"); }
    ;

/* Identity options, side by side or separated by commas. */
identity_options
    : identity_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | identity_options identity_option { YYGUARD; APPEND($1, $2); }
    | identity_options ',' identity_option { YYGUARD; APPEND($1, $2, $3); }
    ;

/* The nodes of the CREATE SEQUENCE options, without duplicate-clause
   entries; the bound, cycle and order forms note their version. */
identity_option
    : START WITH sequence_number { YYGUARD; BUILD($$, RPN_StartWith, $1, $2, $3); }
    | INCREMENT BY sequence_number { YYGUARD; BUILD($$, RPN_IncrementBy, $1, $2, $3); }
    | MINVALUE sequence_number { YYGUARD; BUILD($$, RPN_Minvalue, $1, $2); SUPPORTED($$, "8.1.0", "[NO] MINVALUE"); }
    | NO MINVALUE { YYGUARD; BUILD($$, RPN_Minvalue, $1, $2); SUPPORTED($$, "8.1.0", "[NO] MINVALUE"); }
    | NOMINVALUE
      { YYGUARD; DEPRECATED($1, "", "Use: NO MINVALUE", "Compatibility with previous versions of DB2: NOMINVALUE");
        WRAP($1, RPN_Minvalue); SUPPORTED($1, "8.1.0", "[NO] MINVALUE"); $$ = $1; }
    | MAXVALUE sequence_number { YYGUARD; BUILD($$, RPN_Maxvalue, $1, $2); SUPPORTED($$, "8.1.0", "[NO] MAXVALUE"); }
    | NO MAXVALUE { YYGUARD; BUILD($$, RPN_Maxvalue, $1, $2); SUPPORTED($$, "8.1.0", "[NO] MAXVALUE"); }
    | NOMAXVALUE
      { YYGUARD; DEPRECATED($1, "", "Use: NO MAXVALUE", "Compatibility with previous versions of DB2: NOMAXVALUE");
        WRAP($1, RPN_Maxvalue); SUPPORTED($1, "8.1.0", "[NO] MAXVALUE"); $$ = $1; }
    | CYCLE { YYGUARD; WRAP($1, RPN_Cycle); SUPPORTED($1, "8.1.0", "[NO] CYCLE"); $$ = $1; }
    | NO CYCLE { YYGUARD; BUILD($$, RPN_Cycle, $1, $2); SUPPORTED($$, "8.1.0", "[NO] CYCLE"); }
    | NOCYCLE
      { YYGUARD; DEPRECATED($1, "", "Use: NO CYCLE", "Compatibility with previous versions of DB2: NOCYCLE");
        WRAP($1, RPN_Cycle); SUPPORTED($1, "8.1.0", "[NO] CYCLE"); $$ = $1; }
    | CACHE IntegerLiteral { YYGUARD; ZOS_SEQUENCE_NUMBER($2); BUILD($$, RPN_Cache, $1, $2); }
    | NO CACHE { YYGUARD; BUILD($$, RPN_Cache, $1, $2); }
    | NOCACHE
      { YYGUARD; DEPRECATED($1, "", "Use: NO CACHE", "Compatibility with previous versions of DB2: NOCACHE");
        WRAP($1, RPN_Cache); $$ = $1; }
    | ORDER { YYGUARD; WRAP($1, RPN_Order); SUPPORTED($1, "8.1.0", "[NO] ORDER"); $$ = $1; }
    | NO ORDER { YYGUARD; BUILD($$, RPN_Order, $1, $2); SUPPORTED($$, "8.1.0", "[NO] ORDER"); }
    | NOORDER
      { YYGUARD; DEPRECATED($1, "", "Use: NO ORDER", "Compatibility with previous versions of DB2: NOORDER");
        WRAP($1, RPN_Order); SUPPORTED($1, "8.1.0", "[NO] ORDER"); $$ = $1; }
    ;

/* ---- table constraints ---- */
table_constraint
    : unique_key_words '(' key_column_names ')' { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4); BUILD($$, RPN_Constraint, $1, $2); }
    | CONSTRAINT identifier unique_key_words '(' key_column_names ')'
      { YYGUARD; BUILD($4, TMP_LIST, $4, $5, $6); BUILD($$, RPN_Constraint, $1, $2, $3, $4); }
    | FOREIGN KEY '(' key_column_names ')' references_clause
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $6); WRAP($$, RPN_Constraint);
        CONSTRAINT_CAT($$, 39); }
    | CONSTRAINT identifier FOREIGN KEY '(' key_column_names ')' references_clause
      { YYGUARD; BUILD($5, TMP_LIST, $5, $6, $7); BUILD($3, TMP_LIST, $3, $4, $5, $8);
        BUILD($$, RPN_Constraint, $1, $2, $3); CONSTRAINT_CAT($$, 39); }
    | check_clause { YYGUARD; WRAP($1, RPN_Constraint); $$ = $1; }
    | CONSTRAINT identifier check_clause { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3); }
    ;

unique_key_words
    : UNIQUE { YYGUARD; CONSTRAINT_CAT($1, 36); }
    | PRIMARY KEY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); CONSTRAINT_CAT($$, 37); }
    ;

references_clause
    : REFERENCES qualified_name opt_reference_columns opt_on_delete
      { YYGUARD; BUILD($$, RPN_References, $1, $2, $3, $4); }
    ;

opt_reference_columns
    : { }
    | '(' key_column_names ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_on_delete
    : { }
    | ON DELETE_ delete_rule { YYGUARD; BUILD($$, RPN_ReferencesAction, $1, $2, $3); }
    ;

delete_rule
    : RESTRICT { YYGUARD; REFACTION_CAT($1, 34); }
    | CASCADE { YYGUARD; REFACTION_CAT($1, 35); }
    | SET NULL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); REFACTION_CAT($$, 36); }
    | NO ACTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); REFACTION_CAT($$, 37); }
    ;

/* ---- AS (query) data options and LIKE copy options ---- */
table_data_options
    : WITH NO DATA opt_copy_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DEFINITION ONLY opt_copy_options
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3);
        DEPRECATED($$, "", "Use: WITH NO DATA", "Compatibility with previous versions of DB2: DEFINITION ONLY"); }
    | DATA INITIALLY DEFERRED REFRESH DEFERRED opt_refresh_options
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

opt_refresh_options
    : { }
    | refresh_options
    ;

refresh_options
    : refresh_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | refresh_options refresh_option { YYGUARD; APPEND($1, $2); }
    ;

refresh_option
    : MAINTAINED BY SYSTEM { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | MAINTAINED BY USER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ENABLE QUERY OPTIMIZATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DISABLE QUERY OPTIMIZATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_copy_options
    : { }
    | copy_options
    ;

copy_options
    : copy_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | copy_options copy_option { YYGUARD; APPEND($1, $2); }
    ;

copy_option
    : including_word IDENTITY { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | including_word IDENTITY COLUMN ATTRIBUTES
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4); BUILD($$, RPN_Todo, $1, $2, $3); }
    | including_word DEFAULTS { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | including_word COLUMN DEFAULTS { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    | USING TYPE DEFAULTS { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;

including_word
    : INCLUDING
    | EXCLUDING
    ;

/* ---- table options ---- */
opt_table_options
    : { }
    | table_options
    ;

table_options
    : table_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | table_options table_option { YYGUARD; APPEND($1, $2); }
    ;

table_option
    : IN_ tablespace_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1001, RPN_CreateTable); }
    | IN_ DATABASE identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1001, RPN_CreateTable); }
    | PARTITION BY '(' partitioning_columns ')' '(' table_partitions ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); USEQ($$, 1002, RPN_CreateTable); }
    | PARTITION BY RANGE '(' partitioning_columns ')' '(' table_partitions ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9); USEQ($$, 1002, RPN_CreateTable); }
    | PARTITION BY SIZE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.1.0", "PARTITION BY SIZE [EVERY n G]");
        USEQ($$, 1002, RPN_CreateTable); }
    | PARTITION BY SIZE EVERY IntegerLiteral G
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "9.1.0", "PARTITION BY SIZE [EVERY n G]");
        USEQ($$, 1002, RPN_CreateTable); }
    | VALIDPROC qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1003, RPN_CreateTable); }
    | EDITPROC qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1004, RPN_CreateTable); }
    | AUDIT audit_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1005, RPN_CreateTable); }
    | OBID IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1006, RPN_CreateTable); }
    | DATA CAPTURE capture_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1007, RPN_CreateTable); }
    | WITH RESTRICT ON DROP { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); USEQ($$, 1008, RPN_CreateTable); }
    | type_ccsid_clause { YYGUARD; USEQ($$, 1009, RPN_CreateTable); }
    | VOLATILE { YYGUARD; USEQ($$, 1010, RPN_CreateTable); }
    | VOLATILE CARDINALITY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1010, RPN_CreateTable); }
    | NOT_ VOLATILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1010, RPN_CreateTable); }
    | NOT_ VOLATILE CARDINALITY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1010, RPN_CreateTable); }
    | APPEND YES
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "APPEND {NO|YES}"); USEQ($$, 1011, RPN_CreateTable); }
    | APPEND NO
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "APPEND {NO|YES}"); USEQ($$, 1011, RPN_CreateTable); }
    ;

audit_word
    : NONE
    | CHANGES
    | ALL
    ;

capture_word
    : NONE
    | CHANGES
    ;

partitioning_columns
    : partitioning_column { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | partitioning_columns ',' partitioning_column { YYGUARD; APPEND($1, $2, $3); }
    ;

partitioning_column
    : identifier
    | identifier NULLS LAST { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | identifier ASC { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | identifier DESC { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

table_partitions
    : table_partition { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | table_partitions ',' table_partition { YYGUARD; APPEND($1, $2, $3); }
    ;

table_partition
    : PARTITION IntegerLiteral ENDING opt_at_word '(' partition_limits ')' opt_inclusive_word
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    ;

opt_at_word
    : { }
    | AT
    ;

opt_inclusive_word
    : { }
    | INCLUSIVE
    ;

partition_limits
    : partition_limit { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | partition_limits ',' partition_limit { YYGUARD; APPEND($1, $2, $3); }
    ;

partition_limit
    : signed_constant
    | MINVALUE
    | MAXVALUE
    ;

/* A column-name list: each name an RPN_ColumnSpec (views, CREATE TABLE AS). */
view_column_names
    : identifier { YYGUARD; WRAP($1, RPN_ColumnSpec); BUILD($$, RPN_RelationalProperties, $1); }
    | view_column_names ',' identifier { YYGUARD; WRAP($3, RPN_ColumnSpec); APPEND($1, $2, $3); }
    ;

/* A plain column-name list of keys. */
key_column_names
    : identifier { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | key_column_names ',' identifier { YYGUARD; APPEND($1, $2, $3); }
    ;
