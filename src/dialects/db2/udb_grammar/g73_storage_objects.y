/* CREATE BUFFERPOOL (timing, partition groups, SIZE, and the options
   EXCEPT ON, NUMBLOCKPAGES, PAGESIZE and [NOT] EXTENDED STORAGE, each
   recorded once per statement), CREATE DATABASE PARTITION GROUP or
   NODEGROUP, and CREATE [DISTINCT] TYPE of a distinct type (WITH
   COMPARISONS only after the comparable source types). */

statement
    : create_bufferpool_statement
    | create_partition_group_statement
    | create_distinct_type_statement
    ;

create_bufferpool_statement
    : CREATE BUFFERPOOL name1 bufferpool_timing opt_bufferpool_partition_groups bufferpool_size bufferpool_options
      { YYGUARD; BUILD($1, RPN_CreateBufferpool, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1); }
    ;

bufferpool_timing
    : { }
    | IMMEDIATE { YYGUARD; SUPPORTED($1, "8.1.0", "IMMEDIATE | DEFERRED"); }
    | DEFERRED { YYGUARD; SUPPORTED($1, "8.1.0", "IMMEDIATE | DEFERRED"); }
    ;

bufferpool_size
    : SIZE signed_integer { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SIZE signed_integer AUTOMATIC { YYGUARD; SUPPORTED($3, "9.1.0", "AUTOMATIC"); BUILD($$, TMP_LIST, $1, $2, $3); }
    | SIZE AUTOMATIC { YYGUARD; SUPPORTED($2, "9.1.0", "AUTOMATIC"); BUILD($$, TMP_LIST, $1, $2); }
    ;

bufferpool_options
    : { }
    | bufferpool_options bufferpool_option
      { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

bufferpool_option
    : EXCEPT ON partition_keyword_any '(' bufferpool_except_items ')'
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4, $5, $6); USEQ($$, 1001, RPN_CreateBufferpool); }
    | NUMBLOCKPAGES IntegerLiteral
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2); SUPPORTED($$, "8.1.1", "NUMBLOCKPAGES in CREATE BUFFERPOOL");
        USEQ($$, 1002, RPN_CreateBufferpool); }
    | NUMBLOCKPAGES IntegerLiteral BLOCKSIZE_ IntegerLiteral
      { YYGUARD; BUILD($3, RPN_BlockSize, $3, $4); BUILD($$, RPN_Todo, $1, $2, $3);
        SUPPORTED($$, "8.1.1", "NUMBLOCKPAGES in CREATE BUFFERPOOL"); USEQ($$, 1002, RPN_CreateBufferpool); }
    | pagesize_clause { YYGUARD; USEQ($1, 1003, RPN_CreateBufferpool); }
    | NOT_ EXTENDED STORAGE
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3);
        DEPRECATED($$, "9.1.0", "The syntax is tolerated and ignored", "NOT EXTENDED STORAGE");
        USEQ($$, 1004, RPN_CreateBufferpool); }
    | EXTENDED STORAGE
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2);
        DEPRECATED($$, "9.1.0", "The syntax is tolerated and ignored", "EXTENDED STORAGE");
        USEQ($$, 1004, RPN_CreateBufferpool); }
    ;

bufferpool_except_items
    : bufferpool_except_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | bufferpool_except_items ',' bufferpool_except_item { YYGUARD; APPEND($1, $2, $3); }
    ;

bufferpool_except_item
    : partition_number_item bufferpool_except_size { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

bufferpool_except_size
    : SIZE IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SIZE IntegerLiteral AUTOMATIC { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SIZE AUTOMATIC { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

create_partition_group_statement
    : CREATE partition_group_keyword name1 opt_partition_group_partitions
      { YYGUARD; BUILD($1, RPN_CreateDatabasePartitionGroup, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

create_distinct_type_statement
    : CREATE distinct_type_spec
      { YYGUARD; SUPPORTED($1, "9.5.0", "CREATE TYPE"); BUILD($1, RPN_CreateType, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | CREATE DISTINCT distinct_type_spec
      { YYGUARD; ADD_BEFORE($3, $2); BUILD($1, RPN_CreateType, $1, $3); BUILD($$, RPN_Stmt, $1); }
    ;

distinct_type_spec
    : TYPE udt_name AS distinct_source_type { YYGUARD; BUILD($$, RPN_TypeSpec, $1, $2, $3, $4); }
    ;

/* The source type (RPN_DataType with the subtype category). */
distinct_source_type
    : distinct_comparable_type { YYGUARD; DATATYPE_CAT($1, 35); }
    | distinct_comparable_type WITH COMPARISONS { YYGUARD; DATATYPE_CAT($1, 35); BUILD($$, TMP_LIST, $1, $2, $3); }
    | noncomparable_data_type { YYGUARD; DATATYPE_CAT($1, 35); }
    ;

distinct_comparable_type
    : comparable_data_type
    | anchored_type
    ;
