/* The federated definitions: CREATE TYPE MAPPING (a local and a remote
   direction in either order; its RPN_Todo node is the statement value
   itself), the remote-server clause, CREATE USER MAPPING and CREATE
   WRAPPER (by name with OPTIONS and LIBRARY in either order, or one of the
   predefined wrapper names). Library names and option values are text of
   the tree only. */

statement
    : create_type_mapping_statement
    | create_federated_statement
    ;

create_type_mapping_statement
    : CREATE TYPE MAPPING opt_type_mapping_name type_mapping_directions
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3, $4, $5); }
    ;

create_federated_statement
    : CREATE USER MAPPING FOR user_mapping_authorization SERVER name1 user_mapping_options
      { YYGUARD; BUILD($1, RPN_CreateUserMapping, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1); }
    | CREATE WRAPPER wrapper_name wrapper_options opt_wrapper_library
      { YYGUARD; SUPPORTED($4, "8.1.0", "OPTIONS clause");
        if (!IS_EMPTY($5)) VERSION($5, "", "8.1.0", "8.1.2", "", "OPTIONS clause before LIBRARY");
        BUILD($1, RPN_CreateWrapper, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | CREATE WRAPPER wrapper_name LIBRARY StringLiteral opt_wrapper_options
      { YYGUARD; if (!IS_EMPTY($6)) SUPPORTED($6, "8.1.0", "OPTIONS clause");
        BUILD($1, RPN_CreateWrapper, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    | CREATE WRAPPER wrapper_keyword { YYGUARD; BUILD($1, RPN_CreateWrapper, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

/* ---- CREATE TYPE MAPPING ---- */

opt_type_mapping_name
    : { }
    | type_mapping_name
    | FROM { YYGUARD; UDB_KEYWORD_QNAME($1); $$ = $1; }
    | TO { YYGUARD; UDB_KEYWORD_QNAME($1); $$ = $1; }
    ;

type_mapping_directions
    : local_mapping_direction remote_mapping_direction { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | remote_mapping_direction local_mapping_direction { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* FROM or TO a local type; the TO direction carries its note. */
local_mapping_direction
    : FROM opt_local_type_words mapped_local_type { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | TO opt_local_type_words mapped_local_type
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "8.1.0", "TO local-data-type mapping"); }
    ;

opt_local_type_words
    : { }
    | LOCAL TYPE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.1.0", "LOCAL TYPE"); }
    ;

/* FROM or TO a data source's type; the FROM direction carries its note. */
remote_mapping_direction
    : FROM remote_server_clause opt_remote TYPE remote_type_name remote_type_size
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "8.1.0", "FROM data-source-data-type mapping"); }
    | TO remote_server_clause opt_remote TYPE remote_type_name remote_type_size
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

opt_remote
    : { }
    | REMOTE { YYGUARD; SUPPORTED($1, "8.1.0", "REMOTE"); }
    ;

/* SERVER name, SERVER TYPE type [VERSION ... [WRAPPER ...]], or a server
   named TYPE. */
remote_server_clause
    : SERVER name1 { YYGUARD; BUILD($$, RPN_RemoteServer, $1, $2); }
    | SERVER TYPE server_type_name opt_server_version_wrapper
      { YYGUARD; BUILD($2, RPN_ServerType, $2, $3); BUILD($$, RPN_RemoteServer, $1, $2, $4); }
    | SERVER TYPE { YYGUARD; UDB_KEYWORD_QNAME($2); BUILD($$, RPN_RemoteServer, $1, $2); }
    ;

/* The local type: a built-in type word (SYSIBM-qualified or not) with its
   size, or the type behind a schema name. */
mapped_local_type
    : local_type_group
    | SYSIBM '.' local_type_group { YYGUARD; UDB_QUALIFY_TYPE($3, $1, $2); $$ = $3; }
    | identifier '.' local_type_group { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

local_type_group
    : plain_type_word { YYGUARD; UDB_TYPE_WORD($1); $$ = $1; }
    | DOUBLE PRECISION { YYGUARD; UDB_TYPE_WORDS($$, $1, $2); }
    | sized_local_type_word opt_mapped_size { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2); }
    | character_local_type_word opt_mapped_size opt_for_bit_data
      { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2, $3); }
    | char_type_word VARYING opt_mapped_size opt_for_bit_data
      { YYGUARD; UDB_TYPE_WORDS($1, $1, $2); BUILD($$, TMP_LIST, $1, $3, $4); }
    | lob_type opt_mapped_size { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.2.0", "LOB local type"); }
    ;

sized_local_type_word
    : DEC | NUM | DECIMAL | NUMERIC | FLOAT | DECFLOAT | GRAPHIC | VARGRAPHIC | TIMESTAMP
    ;

character_local_type_word
    : CHARACTER | CHAR | VARCHAR
    ;

/* Length, precision and scale, a large-object length, or ( ) for the
   default size. */
opt_mapped_size
    : { }
    | empty_mapped_size
    | '(' IntegerLiteral ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | '(' IntegerLiteral ',' IntegerLiteral ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | '(' IntegerLiteral lob_multiplier ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

empty_mapped_size
    : '(' ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.2.0", "Default size for local-data-type"); }
    ;

remote_type_name
    : identifier { YYGUARD; WRAP($1, TMP_LIST); $$ = $1; }
    | identifier '.' identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* The remote size: lengths or ranges, the precision-scale comparison, FOR
   BIT DATA. */
remote_type_size
    : { }
    | empty_mapped_size opt_for_bit_data { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FOR BIT DATA { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | '(' remote_length ')' opt_precision_scale_comparison opt_for_bit_data
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | '(' remote_length remote_scale ')' opt_precision_scale_comparison opt_for_bit_data
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

remote_scale
    : ',' remote_length { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

remote_length
    : IntegerLiteral
    | '[' IntegerLiteral DotDot IntegerLiteral ']' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

opt_precision_scale_comparison
    : { }
    | P precision_scale_operator S { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

precision_scale_operator
    : Equal | GreaterThan | GreaterThanOrEqual | LessThan | LessThanOrEqual | NotEqual
    ;

/* ---- CREATE USER MAPPING ---- */

user_mapping_options
    : OPTIONS '(' user_mapping_option_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

user_mapping_option_list
    : user_mapping_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | user_mapping_option_list ',' user_mapping_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

user_mapping_option
    : user_option_keyword federated_option_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ADD user_option_keyword federated_option_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* ---- CREATE WRAPPER ---- */

opt_wrapper_library
    : { }
    | LIBRARY StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_wrapper_options
    : { }
    | wrapper_options
    ;

/* OPTIONS ( [ADD | SET] name 'value', ... ). */
wrapper_options
    : OPTIONS '(' wrapper_option_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

wrapper_option_list
    : wrapper_option { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | wrapper_option_list ',' wrapper_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

wrapper_option
    : wrapper_option_name StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | federated_option_action wrapper_option_name StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
