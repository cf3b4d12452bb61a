/* CREATE TABLESPACE: the kind, the partition group, the page size, the
   three management forms with their containers (paths are text only) and
   size attributes, and the table-space options, each recorded once per
   statement. */

statement
    : create_tablespace_statement
    ;

create_tablespace_statement
    : CREATE tablespace_kind TABLESPACE tablespace_name tablespace_partition_group tablespace_page_size
      tablespace_management
      { YYGUARD; BUILD($5, RPN_Todo, $5, $6, $7); BUILD($1, RPN_CreateTablespace, $1, $2, $3, $4, $5);
        BUILD($$, RPN_Stmt, $1); }
    ;

tablespace_kind
    : { }
    | REGULAR
    | LARGE { YYGUARD; SUPPORTED($1, "8.1.0", "LARGE"); }
    | LONG { YYGUARD; DEPRECATED($1, "8.1.0", "Use: LARGE", "LONG"); }
    | SYSTEM TEMPORARY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TEMPORARY
    | USER TEMPORARY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

tablespace_partition_group
    : { }
    | IN_ DATABASE PARTITION GROUP name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | IN_ NODEGROUP name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | IN_ name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | IN_ tablespace_group_keyword
      { YYGUARD; UDB_KEYWORD_NOTE($2); RENAME($2, RPT_Identifier_); WRAP($2, RPN_QName); BUILD($$, TMP_LIST, $1, $2); }
    ;

tablespace_group_keyword
    : DATABASE | NODEGROUP
    ;

tablespace_page_size
    : { }
    | pagesize_clause
    ;

tablespace_management
    : MANAGED BY SYSTEM system_container_groups tablespace_options
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | MANAGED BY DATABASE database_container_groups tablespace_size_attributes
      { YYGUARD; if (!IS_EMPTY($5)) SUPPORTED($5, "8.2.2", "MANAGED BY DATABASE with size-attributes");
        BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | MANAGED BY AUTOMATIC STORAGE tablespace_size_attributes
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "8.2.2", "MANAGED BY AUTOMATIC STORAGE"); }
    ;

system_container_groups
    : system_container_group { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | system_container_groups system_container_group { YYGUARD; APPEND($1, $2); }
    ;

system_container_group
    : USING '(' tablespace_path_list ')' tablespace_container_partitions
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2, $5); }
    ;

tablespace_path_list
    : StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | tablespace_path_list ',' StringLiteral { YYGUARD; APPEND($1, $2, $3); }
    ;

tablespace_container_partitions
    : { }
    | container_partitions
    ;

database_container_groups
    : database_container_group { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | database_container_groups database_container_group { YYGUARD; APPEND($1, $2); }
    ;

database_container_group
    : USING '(' database_container_list ')' tablespace_container_partitions
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2, $5); }
    ;

database_container_list
    : database_container { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | database_container_list ',' database_container { YYGUARD; APPEND($1, $2, $3); }
    ;

database_container
    : database_container_kind StringLiteral tablespace_size { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

database_container_kind
    : FILE | DEVICE
    ;

tablespace_size
    : IntegerLiteral
    | IntegerLiteral lob_multiplier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

tablespace_size_attributes
    : { }
    | tablespace_size_attribute_list
    ;

tablespace_size_attribute_list
    : tablespace_size_attribute { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | tablespace_size_attribute_list tablespace_size_attribute { YYGUARD; APPEND($1, $2); }
    ;

tablespace_size_attribute
    : AUTORESIZE YES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | AUTORESIZE NO { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | INITIALSIZE IntegerLiteral lob_multiplier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | INCREASESIZE IntegerLiteral lob_multiplier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | INCREASESIZE IntegerLiteral PERCENT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | MAXSIZE IntegerLiteral lob_multiplier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | MAXSIZE NONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | tablespace_option
    ;

tablespace_options
    : { }
    | tablespace_option_list
    ;

tablespace_option_list
    : tablespace_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | tablespace_option_list tablespace_option { YYGUARD; APPEND($1, $2); }
    ;

tablespace_option
    : EXTENTSIZE IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1001, RPN_CreateTablespace); }
    | EXTENTSIZE IntegerLiteral lob_multiplier
      { YYGUARD; if (UPPER_IS($3, "G")) DEPRECATED($3, "8.2.0", "Value in 'G' is not allowed", "EXTENTSIZE xG");
        BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1001, RPN_CreateTablespace); }
    | PREFETCHSIZE tablespace_size { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1002, RPN_CreateTablespace); }
    | PREFETCHSIZE AUTOMATIC
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "PREFETCHSIZE AUTOMATIC");
        USEQ($$, 1002, RPN_CreateTablespace); }
    | BUFFERPOOL name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1003, RPN_CreateTablespace); }
    | OVERHEAD tablespace_number { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1004, RPN_CreateTablespace); }
    | TRANSFERRATE tablespace_number { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1006, RPN_CreateTablespace); }
    | NO FILE SYSTEM CACHING
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "8.2.0", "[NO] FILE SYSTEM CACHING");
        USEQ($$, 1005, RPN_CreateTablespace); }
    | FILE SYSTEM CACHING
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "8.2.0", "[NO] FILE SYSTEM CACHING");
        USEQ($$, 1005, RPN_CreateTablespace); }
    | DROPPED TABLE RECOVERY ON { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); USEQ($$, 1007, RPN_CreateTablespace); }
    | DROPPED TABLE RECOVERY OFF { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); USEQ($$, 1007, RPN_CreateTablespace); }
    ;

tablespace_number
    : IntegerLiteral
    | DecimalLiteral
    ;
