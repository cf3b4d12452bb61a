/* CREATE [TYPE 2] [UNIQUE [WHERE NOT NULL]] INDEX: the key list (columns
   or key expressions, with BUSINESS_TIME WITHOUT OVERLAPS), or ON an
   auxiliary table, and the index attributes, each an RPN_IndexAttribute,
   among them the XML index specification and the partition list. */

statement
    : create_index_statement
    ;

create_index_statement
    : CREATE index_kind INDEX qualified_name index_on opt_create_index_attributes
      { YYGUARD; ZOS_STMT($$, RPN_CreateIndex, $1, $2, $3, $4, $5, $6); }
    ;

index_kind
    : { }
    | index_uniqueness
    | index_type_clause
    | index_type_clause index_uniqueness { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* TYPE n: only TYPE 2 is known, and even that is no longer supported. */
index_type_clause
    : TYPE IntegerLiteral
      { YYGUARD; ZOS_CHECK(::ZK7NS::zos_act::IndexTypeValid($2), $2, "2");
        BUILD($$, RPN_Todo, $1, $2); DEPRECATED($$, "8.1.0", "TYPE 2 is not supported", "TYPE 2"); }
    ;

index_uniqueness
    : UNIQUE
    | UNIQUE WHERE NOT_ NULL_ { YYGUARD; BUILD($2, RPN_Todo, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    ;

index_on
    : ON qualified_name '(' index_keys ')' { YYGUARD; BUILD($$, RPN_IndexOn, $1, $2, $3, $4, $5); }
    | ON qualified_name '(' index_keys ',' BUSINESS_TIME WITHOUT OVERLAPS ')'
      { YYGUARD; BUILD($5, TMP_LIST, $5, $6, $7, $8); SUPPORTED($5, "10.0.0", "BUSINESS_TIME WITHOUT OVERLAPS");
        APPEND($4, $5); BUILD($$, RPN_IndexOn, $1, $2, $3, $4, $9); }
    | ON qualified_name { YYGUARD; BUILD($$, RPN_IndexOn, $1, $2); }
    ;

index_keys
    : index_key { YYGUARD; WRAP($1, RPN_IndexItemList); $$ = $1; }
    | index_keys ',' index_key { YYGUARD; APPEND($1, $2, $3); }
    ;

/* A key is a column or a key expression. A lone column reads both ways;
   the expression reading gives way to the column one while both live. */
index_key
    : identifier opt_index_ordering { YYGUARD; BUILD($$, RPN_IndexItem, $1, $2); }
    | expression opt_index_ordering
      [ if (EXPLORING) DIE_IF_OTHERS; YYGUARD; BUILD($$, RPN_IndexItem, $1, $2); ]
    ;

/* ---- attributes ---- */
opt_create_index_attributes
    : { }
    | create_index_attributes
    ;

/* The attribute list: an RPN_Todo over the attributes, each wrapped in
   RPN_IndexAttribute. A bare CLUSTER is never followed by a partition list
   without keywords: CLUSTER (partitions) is the one reading of that text. */
create_index_attributes
    : index_attributes_open
    | index_attributes_cluster
    ;

index_attributes_open
    : create_index_attribute { YYGUARD; WRAP($1, RPN_IndexAttribute); WRAP($1, RPN_Todo); $$ = $1; }
    | bare_index_partition_list { YYGUARD; WRAP($1, RPN_IndexAttribute); WRAP($1, RPN_Todo); $$ = $1; }
    | index_attributes_open create_index_attribute { YYGUARD; WRAP($2, RPN_IndexAttribute); APPEND($1, $2); }
    | index_attributes_open bare_index_partition_list { YYGUARD; WRAP($2, RPN_IndexAttribute); APPEND($1, $2); }
    | index_attributes_cluster create_index_attribute { YYGUARD; WRAP($2, RPN_IndexAttribute); APPEND($1, $2); }
    ;

index_attributes_cluster
    : CLUSTER { YYGUARD; WRAP($1, RPN_IndexAttribute); WRAP($1, RPN_Todo); $$ = $1; }
    | index_attributes_open CLUSTER { YYGUARD; WRAP($2, RPN_IndexAttribute); APPEND($1, $2); }
    | index_attributes_cluster CLUSTER { YYGUARD; WRAP($2, RPN_IndexAttribute); APPEND($1, $2); }
    ;

create_index_attribute
    : xml_index_specification
    | INCLUDE '(' key_column_names ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.0.0", "INCLUDE (column_list)"); }
    | NOT_ CLUSTER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PARTITIONED
    | PADDED
    | NOT_ PADDED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | index_space_option
    | DEFINE yes_no_word { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | DEFER yes_no_word { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | COMPRESS yes_no_word
      { YYGUARD; BUILD($$, RPN_CompressionClause, $1, $2); SUPPORTED($$, "9.1.0", "COMPRESS {NO|YES}"); }
    | BUFFERPOOL identifier { YYGUARD; BUILD($$, RPN_Todo, $1, $2); }
    | CLOSE yes_no_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PIECESIZE IntegerLiteral lob_size_unit { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | COPY yes_no_word { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | index_partition_list
    | DSETPASS identifier
      { YYGUARD; DEPRECATED($1, "7.0.0", "Unsupported at all from v7", "DSETPASS"); BUILD($$, TMP_LIST, $1, $2); }
    | SUBPAGES IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); UNDOCUMENTED($$, "0", "SUBPAGES"); }
    ;

/* GENERATE KEY[S] USING XMLPATTERN 'pattern' AS SQL type. */
xml_index_specification
    : GENERATE key_keys_word USING XMLPATTERN StringLiteral AS SQL_ xml_index_key_type
      { YYGUARD; BUILD($6, TMP_LIST, $6, $7, $8); BUILD($$, RPN_Todo, $1, $2, $3, $4, $5, $6);
        SUPPORTED($$, "9.1.0", "xml-index-specification"); }
    ;

key_keys_word
    : KEY
    | KEYS
    ;

xml_index_key_type
    : VARCHAR '(' IntegerLiteral ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DECFLOAT
    | DECFLOAT '(' IntegerLiteral ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DATE { YYGUARD; SUPPORTED($1, "10.0.0", "DATE"); }
    | TIMESTAMP { YYGUARD; SUPPORTED($1, "10.0.0", "TIMESTAMP"); }
    | TIMESTAMP '(' IntegerLiteral ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.0.0", "TIMESTAMP"); }
    ;

/* [CLUSTER | PARTITION BY [RANGE]] (partitions): CLUSTER there gets its
   error on every reduction (a thread reading it while others live drops). */
bare_index_partition_list
    : '(' index_partition_entries ')'
      { YYGUARD; BUILD($$, RPN_IndexRefPartition, $1, $2, $3);
        DEPRECATED($$, "0", "Use: PARTITION BY [RANGE]", "Keywords 'PARTITION BY' are not specified"); }
    ;

index_partition_list
    : CLUSTER '(' index_partition_entries ')'
      [ ZOS_REFUSE(true, $1, "Use:PARTITION BY [RANGE]"); YYGUARD;
        DEPRECATED($1, "8.1.0", "Use:PARTITION BY [RANGE]", "CLUSTER"); BUILD($$, RPN_IndexRefPartition, $1, $2, $3, $4); ]
    | PARTITION BY '(' index_partition_entries ')'
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2); BUILD($$, RPN_IndexRefPartition, $1, $3, $4, $5); }
    | PARTITION BY RANGE '(' index_partition_entries ')'
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2, $3); BUILD($$, RPN_IndexRefPartition, $1, $4, $5, $6); }
    ;

index_partition_entries
    : index_partition_entry { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | index_partition_entries ',' index_partition_entry { YYGUARD; APPEND($1, $2, $3); }
    ;

index_partition_entry
    : tablespace_part_word IntegerLiteral ENDING opt_at_word '(' partition_limits ')' opt_inclusive_word
      opt_index_partition_options
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4, $5, $6, $7, $8, $9); }
    | tablespace_part_word IntegerLiteral opt_index_partition_options { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;
