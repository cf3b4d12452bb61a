/* RENAME, ALTER STOGROUP, ALTER INDEX with its attributes and partitions,
   ALTER MASK, ALTER PERMISSION and ALTER DATABASE. */

statement
    : alter_storage_statement
    ;

alter_storage_statement
    : RENAME qualified_name TO identifier { YYGUARD; ZOS_STMT($$, RPN_RenameTable, $1, $2, $3, $4); }
    | RENAME TABLE qualified_name TO identifier { YYGUARD; ZOS_STMT($$, RPN_RenameTable, $1, $2, $3, $4, $5); }
    | RENAME INDEX qualified_name TO identifier
      { YYGUARD; ZOS_STMT($$, RPN_RenameIndex, $1, $2, $3, $4, $5); SUPPORTED($$, "9.1.0", "RENAME INDEX"); }
    | ALTER STOGROUP simple_name opt_volume_changes opt_sms_clauses
      { YYGUARD; ZOS_STMT($$, RPN_AlterStogroup, $1, $2, $3, $4, $5); }
    | ALTER INDEX qualified_name index_attributes opt_index_partitions
      { YYGUARD; ZOS_STMT($$, RPN_AlterIndex, $1, $2, $3, $4, $5); }
    | ALTER INDEX qualified_name index_partitions { YYGUARD; ZOS_STMT($$, RPN_AlterIndex, $1, $2, $3, $4); }
    | ALTER INDEX qualified_name REGENERATE
      { YYGUARD; SUPPORTED($4, "9.1.0", "REGENERATE"); ZOS_STMT($$, RPN_AlterIndex, $1, $2, $3, $4); }
    | ALTER MASK qualified_name enable_action
      { YYGUARD; BUILD($$, RPN_AlterMask, $1, $2, $3, $4); SUPPORTED($$, "10.0.0", "ALTER MASK"); WRAP($$, RPN_Stmt); }
    | ALTER PERMISSION qualified_name enable_action
      { YYGUARD; BUILD($$, RPN_AlterPermission, $1, $2, $3, $4); SUPPORTED($$, "10.0.0", "ALTER PERMISSION");
        WRAP($$, RPN_Stmt); }
    | ALTER DATABASE simple_name database_options { YYGUARD; ZOS_STMT($$, RPN_AlterDatabase, $1, $2, $3, $4); }
    ;

enable_action
    : ENABLE
    | DISABLE
    | REGENERATE
    ;

/* ---- ALTER STOGROUP ---- */
opt_volume_changes
    : { }
    | volume_changes
    ;

volume_changes
    : volume_change { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | volume_changes volume_change { YYGUARD; APPEND($1, $2); }
    ;

volume_change
    : add_remove_word VOLUMES '(' volume_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

add_remove_word
    : ADD
    | REMOVE
    ;

volume_list
    : volume_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | volume_list ',' volume_name { YYGUARD; APPEND($1, $2, $3); }
    ;

volume_name
    : StringLiteral
    | identifier
    | '*'
    ;

opt_sms_clauses
    : { }
    | sms_clauses
    ;

sms_clauses
    : sms_clause { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | sms_clauses sms_clause { YYGUARD; APPEND($1, $2); }
    ;

sms_clause
    : DATACLAS sms_class_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1001, RPN_AlterStogroup); }
    | MGMTCLAS sms_class_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1002, RPN_AlterStogroup); }
    | STORCLAS sms_class_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1003, RPN_AlterStogroup); }
    | PASSWORD identifier
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2); UNDOCUMENTED($$, "0", "PASSWORD identifier"); }
    ;

sms_class_name
    : identifier { YYGUARD; if (TEXT($1).length() > 8) MESSAGE($1, SEV_WARNING, "Name is too long"); }
    ;

/* ---- ALTER INDEX ---- */
index_attributes
    : index_attribute { YYGUARD; WRAP($1, RPN_IndexAttribute); BUILD($$, TMP_LIST2, $1); }
    | index_attributes index_attribute { YYGUARD; WRAP($2, RPN_IndexAttribute); APPEND($1, $2); }
    ;

index_attribute
    : BUFFERPOOL identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CLOSE yes_no_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | COPY yes_no_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PIECESIZE IntegerLiteral lob_size_unit { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | index_space_option
    | CLUSTER
    | NOT_ CLUSTER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | COMPRESS yes_no_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "COMPRESS {NO|YES}"); }
    | ADD COLUMN '(' identifier opt_index_ordering ')' { YYGUARD; BUILD($$, RPN_AddColumn, $1, $2, $3, $4, $5, $6); }
    | ADD INCLUDE COLUMN '(' identifier ')'
      { YYGUARD; BUILD($$, RPN_AddColumn, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "10.0.0", "ADD INCLUDE COLUMN"); }
    | PADDED
    | NOT_ PADDED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* The space options an index partition takes as well. */
index_space_option
    : USING VCAT identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | USING STOGROUP identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | PRIQTY integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SECQTY integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ERASE yes_no_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FREEPAGE IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PCTFREE IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | GBPCACHE gbpcache_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_index_ordering
    : { }
    | ASC
    | DESC
    | RANDOM { YYGUARD; SUPPORTED($1, "9.1.0", "RANDOM"); }
    ;

opt_index_partitions
    : { }
    | index_partitions
    ;

index_partitions
    : index_partition { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | index_partitions index_partition { YYGUARD; APPEND($1, $2); }
    | index_partitions ',' index_partition
      { YYGUARD; DEPRECATED($2, "0", "Remove the comma", "The comma as delimiter"); APPEND($1, $2, $3); }
    ;

index_partition
    : ALTER index_partition_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | index_partition_body
      { YYGUARD; BUILD($1, TMP_LIST, $1); DEPRECATED($1, "0", "Specify ALTER keyword", "Non-specified ALTER keyword");
        $$ = $1; }
    ;

index_partition_body
    : index_partition_number opt_index_boundary opt_index_partition_options
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

index_partition_number
    : PARTITION IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PART IntegerLiteral
      { YYGUARD; DEPRECATED($1, "0", "PART instead of PARTITION", "PART"); BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_index_boundary
    : { }
    | ENDING '(' boundary_values ')' opt_inclusive_word { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4, $5); }
    | ENDING AT '(' boundary_values ')' opt_inclusive_word
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2); BUILD($$, RPN_Todo, $1, $3, $4, $5, $6); }
    | VALUES '(' boundary_values ')' opt_inclusive_word
      { YYGUARD; DEPRECATED($1, "0", "Use: ENDING AT", "VALUES synonym for ENDING AT");
        BUILD($$, RPN_Todo, $1, $2, $3, $4, $5); }
    ;

boundary_values
    : boundary_value { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | boundary_values ',' boundary_value { YYGUARD; APPEND($1, $2, $3); }
    ;

boundary_value
    : signed_constant
    | MAXVALUE
    | MINVALUE { YYGUARD; SUPPORTED($1, "9.1.0", "MINVALUE"); }
    ;

opt_index_partition_options
    : { }
    | index_partition_options
    ;

index_partition_options
    : index_space_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | index_partition_options index_space_option { YYGUARD; APPEND($1, $2); }
    ;

/* ---- ALTER DATABASE ---- */
database_options
    : database_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | database_options database_option { YYGUARD; APPEND($1, $2); }
    ;

database_option
    : BUFFERPOOL identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | INDEXBP identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | STOGROUP identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CCSID ASCII { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CCSID EBCDIC { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CCSID UNICODE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
