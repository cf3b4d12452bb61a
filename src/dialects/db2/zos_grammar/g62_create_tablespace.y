/* CREATE [LARGE | LOB] TABLESPACE with its option list and NUMPARTS
   partitions. */

statement
    : create_tablespace_statement
    ;

create_tablespace_statement
    : CREATE opt_tablespace_kind TABLESPACE tablespace_name opt_tablespace_database opt_tablespace_options
      { YYGUARD; ZOS_STMT($$, RPN_CreateTablespace, $1, $2, $3, $4, $5, $6); }
    ;

opt_tablespace_kind
    : { }
    | LARGE { YYGUARD; DEPRECATED($1, "10.0.0", "LARGE", "Removed from the doc"); }
    | LOB
    ;

opt_tablespace_database
    : { }
    | IN_ identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | IN_ DSNDB04 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_tablespace_options
    : { }
    | tablespace_options
    ;

tablespace_options
    : tablespace_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | tablespace_options tablespace_option { YYGUARD; APPEND($1, $2); }
    ;

tablespace_option
    : tablespace_space_option
    | NUMPARTS IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | dssize_clause
    | ts_shared_option
    | NUMPARTS IntegerLiteral '(' tablespace_partitions ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | MEMBER CLUSTER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | BUFFERPOOL identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CCSID ASCII { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CCSID EBCDIC { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CCSID UNICODE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CLOSE yes_no_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SEGSIZE_ IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DEFINE yes_no_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DSETPASS identifier
      { YYGUARD; DEPRECATED($1, "7.0.0", "Unsupported at all from v7", "DSETPASS"); BUILD($$, TMP_LIST, $1, $2); }
    ;

/* The options a partition of NUMPARTS takes as well. */
tablespace_space_option
    : USING STOGROUP identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | USING VCAT identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | PRIQTY integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SECQTY integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ERASE yes_no_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FREEPAGE IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PCTFREE IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | GBPCACHE gbpcache_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | COMPRESS yes_no_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TRACKMOD yes_no_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

tablespace_partitions
    : tablespace_partition { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | tablespace_partitions ',' tablespace_partition { YYGUARD; APPEND($1, $2, $3); }
    ;

tablespace_partition
    : tablespace_part_word IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | tablespace_part_word IntegerLiteral partition_space_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

tablespace_part_word
    : PARTITION
    | PART
    ;

partition_space_options
    : tablespace_space_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | partition_space_options tablespace_space_option { YYGUARD; APPEND($1, $2); }
    ;

yes_no_word
    : YES
    | NO
    ;

locksize_word
    : ANY
    | TABLESPACE
    | TABLE
    | PAGE
    | ROW
    | LOB
    ;

gbpcache_word
    : CHANGED
    | ALL
    | NONE
    | SYSTEM
    ;
