/* The storage ALTER statements: ALTER DATABASE (storage paths; ADD and
   PARTITION accepted as the database name with a note), ALTER DATABASE
   PARTITION GROUP or NODEGROUP (a comma between alterations is warned
   about), ALTER BUFFERPOOL (one alteration) and ALTER TABLESPACE (its
   alterations one after another). Keyword clauses are temporary nodes, so
   their tokens become children of the statement node; paths and container
   names are text of the tree only. */

statement
    : alter_storage_statement
    ;

alter_storage_statement
    : ALTER DATABASE alter_database_name database_storage_clauses
      { YYGUARD; BUILD($1, RPN_AlterDatabase, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "8.2.2", "ALTER DATABASE"); }
    | ALTER partition_group_keyword name1 partition_group_alterations
      { YYGUARD; BUILD($1, RPN_AlterDatabase, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | ALTER BUFFERPOOL name1 bufferpool_alteration
      { YYGUARD; BUILD($1, RPN_AlterBufferpool, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | ALTER TABLESPACE tablespace_name tablespace_alterations
      { YYGUARD; BUILD($1, RPN_AlterTablespace, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

/* ---- ALTER DATABASE ---- */

alter_database_name
    : { }
    | name1
    | database_name_keyword { YYGUARD; UDB_KEYWORD_QNAME($1); $$ = $1; }
    ;

database_name_keyword
    : ADD | PARTITION
    ;

database_storage_clauses
    : database_storage_clause { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | database_storage_clauses database_storage_clause { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

database_storage_clause
    : ADD STORAGE ON tablespace_path_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DROP STORAGE ON tablespace_path_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.7.0", "DROP STORAGE clause"); }
    ;

/* ---- ALTER DATABASE PARTITION GROUP / NODEGROUP ---- */

partition_group_alterations
    : partition_group_alteration { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | partition_group_alterations partition_group_alteration { YYGUARD; APPEND($1, $2); $$ = $1; }
    | partition_group_alterations ',' partition_group_alteration
      { YYGUARD; MESSAGE($2, SEV_WARNING, UDB_PARTITION_GROUP_COMMA_TEXT); APPEND($1, $2, $3); $$ = $1; }
    ;

partition_group_alteration
    : ADD partition_keyword_any '(' partition_number_list ')' opt_added_partition_source
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | DROP partition_keyword_any '(' partition_number_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

opt_added_partition_source
    : { }
    | LIKE partition_keyword_singular IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | WITHOUT TABLESPACES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- ALTER BUFFERPOOL ---- */

bufferpool_alteration
    : bufferpool_timing opt_bufferpool_partition bufferpool_size { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    | NOT_ EXTENDED STORAGE
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3);
        DEPRECATED($$, "9.1.0", "The syntax is tolerated and ignored", "NOT EXTENDED STORAGE"); }
    | EXTENDED STORAGE
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2);
        DEPRECATED($$, "9.1.0", "The syntax is tolerated and ignored", "EXTENDED STORAGE"); }
    | ADD partition_group_keyword partition_group_names { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    | NUMBLOCKPAGES IntegerLiteral { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | NUMBLOCKPAGES IntegerLiteral BLOCKSIZE_ IntegerLiteral
      { YYGUARD; BUILD($3, RPN_BlockSize, $3, $4); BUILD($$, RPN_Todo, $1, $2, $3); }
    | BLOCKSIZE_ IntegerLiteral { YYGUARD; BUILD($$, RPN_BlockSize, $1, $2); }
    ;

opt_bufferpool_partition
    : { }
    | partition_keyword_singular IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- ALTER TABLESPACE ---- */

tablespace_alterations
    : tablespace_alteration { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | tablespace_alterations tablespace_alteration { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

tablespace_alteration
    : ADD TO STRIPE SET IntegerLiteral tablespace_containers tablespace_container_partitions
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4, $5, $6, $7); SUPPORTED($2, "8.1.0", "TO STRIPE SET");
        BUILD($$, TMP_LIST, $1, $2); }
    | ADD tablespace_containers tablespace_container_partitions { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ADD '(' tablespace_path_list ')' container_partitions { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | BEGIN NEW_ STRIPE SET tablespace_containers tablespace_container_partitions
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "8.1.0", "BEGIN NEW STRIPE SET"); }
    | DROP '(' dropped_container_list ')' tablespace_container_partitions
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "8.1.0", "DROP"); }
    | REDUCE reduce_amount tablespace_container_partitions
      { YYGUARD; SUPPORTED($1, "8.1.0", "REDUCE"); BUILD($$, TMP_LIST, $1, $2, $3); }
    | REDUCE tablespace_containers tablespace_container_partitions
      { YYGUARD; SUPPORTED($1, "8.1.0", "REDUCE"); BUILD($$, TMP_LIST, $1, $2, $3); }
    | REDUCE all_containers_amount tablespace_container_partitions
      { YYGUARD; SUPPORTED($1, "8.1.0", "REDUCE"); BUILD($$, TMP_LIST, $1, $2, $3); }
    | tablespace_extend_or_resize tablespace_containers tablespace_container_partitions { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | tablespace_extend_or_resize all_containers_amount tablespace_container_partitions { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | AUTORESIZE NO { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.2.2", "AUTORESIZE NO|YES"); }
    | AUTORESIZE YES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.2.2", "AUTORESIZE NO|YES"); }
    | INCREASESIZE IntegerLiteral PERCENT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "8.2.2", "INCREASESIZE"); }
    | INCREASESIZE IntegerLiteral lob_multiplier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "8.2.2", "INCREASESIZE"); }
    | MAXSIZE IntegerLiteral lob_multiplier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "8.2.2", "MAXSIZE"); }
    | MAXSIZE NONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.2.2", "MAXSIZE"); }
    | PREFETCHSIZE AUTOMATIC { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.2.0", "PREFETCHSIZE AUTOMATIC"); }
    | PREFETCHSIZE tablespace_size { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | BUFFERPOOL name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | OVERHEAD tablespace_number { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TRANSFERRATE tablespace_number { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NO FILE SYSTEM CACHING
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "8.2.0", "[NO] FILE SYSTEM CACHING"); }
    | FILE SYSTEM CACHING { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "8.2.0", "[NO] FILE SYSTEM CACHING"); }
    | DROPPED TABLE RECOVERY ON { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DROPPED TABLE RECOVERY OFF { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | SWITCH ONLINE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CONVERT TO LARGE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.1.0", "CONVERT TO LARGE"); }
    | REBALANCE { YYGUARD; SUPPORTED($1, "9.7.0", "REBALANCE"); }
    | LOWER HIGH WATER MARK
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.7.0", "LOWER HIGH WATER MARK [STOP]"); }
    | LOWER HIGH WATER MARK STOP
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "9.7.0", "LOWER HIGH WATER MARK [STOP]"); }
    | MANAGED BY AUTOMATIC STORAGE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.7.0", "MANAGED BY AUTOMATIC STORAGE"); }
    ;

/* The parenthesised container list of CREATE TABLESPACE. */
tablespace_containers
    : '(' database_container_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

dropped_container_list
    : dropped_container { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | dropped_container_list ',' dropped_container { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

dropped_container
    : database_container_kind StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

reduce_amount
    : reduce_amount_words { YYGUARD; SUPPORTED($1, "9.7.0", "MAX|STOP|n [K|G|M|PERCENT]"); }
    ;

reduce_amount_words
    : MAX
    | STOP
    | IntegerLiteral lob_multiplier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | IntegerLiteral PERCENT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

all_containers_amount
    : '(' ALL tablespace_size ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | '(' ALL CONTAINERS tablespace_size ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

tablespace_extend_or_resize
    : EXTEND | RESIZE
    ;
