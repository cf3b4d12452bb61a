/* CREATE SCHEMA with its statements, CREATE SEQUENCE with its options (blanks or, deprecated, commas between
   them; each but ORDER recorded once per statement) and CREATE SERVER with
   its type, version, wrapper, authorization and OPTIONS clauses. */

statement
    : create_schema_statement
    | create_sequence_statement
    | create_server_statement
    ;

/* CREATE SCHEMA {name | AUTHORIZATION owner | name AUTHORIZATION owner}
   [statement...]: the schema statements are CREATE TABLE, CREATE VIEW,
   CREATE INDEX, COMMENT ON and GRANT. */
create_schema_statement
    : CREATE SCHEMA schema_definition_name schema_statements
      { YYGUARD; BUILD($1, RPN_CreateSchema, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | CREATE SCHEMA schema_authorization schema_statements
      { YYGUARD; BUILD($1, RPN_CreateSchema, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | CREATE SCHEMA schema_definition_name schema_authorization schema_statements
      { YYGUARD; BUILD($1, RPN_CreateSchema, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    ;

schema_definition_name
    : name1
    | AUTHORIZATION { YYGUARD; UDB_KEYWORD_NOTE($1); RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    ;

schema_authorization
    : AUTHORIZATION schema_owner { YYGUARD; BUILD($$, RPN_AuthorizationOwner, $1, $2); }
    ;

schema_owner
    : name1
    | schema_owner_keyword { YYGUARD; UDB_KEYWORD_NOTE($1); RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    ;

schema_owner_keyword
    : COMMENT | CREATE | GRANT
    ;

schema_statements
    : { }
    | schema_statement_list { YYGUARD; WRAP($1, RPN_StmtList); $$ = $1; }
    ;

schema_statement_list
    : schema_statement { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | schema_statement_list schema_statement { YYGUARD; APPEND($1, $2); }
    ;

schema_statement
    : create_table_statement
    | create_view_statement
    | create_index_statement
    | comment_on_statement
    | grant_statement
    ;

create_sequence_statement
    : CREATE sequence_or_replace SEQUENCE name2 sequence_options
      { YYGUARD; BUILD($1, RPN_CreateSequence, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "7.2.0", "CREATE SEQUENCE"); }
    ;

sequence_or_replace
    : { }
    | OR REPLACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.7.0", "OR REPLACE"); }
    ;

sequence_options
    : { }
    | sequence_option_list { YYGUARD; WRAP($1, RPN_Sequence); $$ = $1; }
    ;

sequence_option_list
    : sequence_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | sequence_option_list sequence_option { YYGUARD; APPEND($1, $2); }
    | sequence_option_list ',' sequence_option
      { YYGUARD; DEPRECATED($2, "7.1.0", "Use space instead of comma", "Comma as delimiter inside of CREATE SEQUENCE statement");
        APPEND($1, $2, $3); }
    ;

sequence_option
    : AS sequence_type
      { YYGUARD; WRAP($2, RPN_DataType); BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1001, RPN_CreateSequence); }
    | START WITH sequence_signed_integer
      { YYGUARD; BUILD($$, RPN_StartWith, $1, $2, $3); USEQ($$, 1002, RPN_CreateSequence); }
    | INCREMENT BY sequence_signed_integer
      { YYGUARD; BUILD($$, RPN_IncrementBy, $1, $2, $3); USEQ($$, 1003, RPN_CreateSequence); }
    | MINVALUE sequence_signed_integer { YYGUARD; BUILD($$, RPN_Minvalue, $1, $2); USEQ($$, 1004, RPN_CreateSequence); }
    | NO MINVALUE { YYGUARD; BUILD($$, RPN_Minvalue, $1, $2); USEQ($$, 1004, RPN_CreateSequence); }
    | NOMINVALUE
      { YYGUARD; DEPRECATED($1, "", "Use: NO MINVALUE", "Compatibility with previous versions of DB2: NOMINVALUE");
        WRAP($1, RPN_Minvalue); USEQ($1, 1004, RPN_CreateSequence); $$ = $1; }
    | MAXVALUE sequence_signed_integer { YYGUARD; BUILD($$, RPN_Maxvalue, $1, $2); USEQ($$, 1005, RPN_CreateSequence); }
    | NO MAXVALUE { YYGUARD; BUILD($$, RPN_Maxvalue, $1, $2); USEQ($$, 1005, RPN_CreateSequence); }
    | NOMAXVALUE
      { YYGUARD; DEPRECATED($1, "", "Use: NO MAXVALUE", "Compatibility with previous versions of DB2: NOMAXVALUE");
        WRAP($1, RPN_Maxvalue); USEQ($1, 1005, RPN_CreateSequence); $$ = $1; }
    | CYCLE { YYGUARD; WRAP($1, RPN_Cycle); USEQ($1, 1006, RPN_CreateSequence); $$ = $1; }
    | NO CYCLE { YYGUARD; BUILD($$, RPN_Cycle, $1, $2); USEQ($$, 1006, RPN_CreateSequence); }
    | NOCYCLE
      { YYGUARD; DEPRECATED($1, "", "Use: NO CYCLE", "Compatibility with previous versions of DB2: NOCYCLE");
        WRAP($1, RPN_Cycle); USEQ($1, 1006, RPN_CreateSequence); $$ = $1; }
    | CACHE sequence_unsigned_integer { YYGUARD; BUILD($$, RPN_Cache, $1, $2); USEQ($$, 1007, RPN_CreateSequence); }
    | NO CACHE { YYGUARD; BUILD($$, RPN_Cache, $1, $2); USEQ($$, 1007, RPN_CreateSequence); }
    | NOCACHE
      { YYGUARD; DEPRECATED($1, "", "Use: NO CACHE", "Compatibility with previous versions of DB2: NOCACHE");
        WRAP($1, RPN_Cache); USEQ($1, 1007, RPN_CreateSequence); $$ = $1; }
    | ORDER { YYGUARD; WRAP($1, RPN_Order); $$ = $1; }
    | NO ORDER { YYGUARD; BUILD($$, RPN_Order, $1, $2); }
    | NOORDER
      { YYGUARD; DEPRECATED($1, "", "Use: NO ORDER", "Compatibility with previous versions of DB2: NOORDER");
        WRAP($1, RPN_Order); $$ = $1; }
    ;

sequence_type
    : sequence_data_type
    | udt_name
    ;

/* [+|-] integer: the integer a numeric literal, the sign's expression
   over it taking the sign's category. */
sequence_signed_integer
    : sequence_unsigned_integer
    | '+' sequence_unsigned_integer { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, UDB_UNARY_PLUS); }
    | '-' sequence_unsigned_integer { YYGUARD; BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, UDB_UNARY_MINUS); }
    ;

sequence_unsigned_integer
    : IntegerLiteral { YYGUARD; WRAP($1, RPN_Expr); EXPR_CAT($1, UDB_NUM_LITERAL | UDB_NONBOOLEAN); $$ = $1; }
    ;

create_server_statement
    : CREATE SERVER name1 server_type_clause server_version_clause server_wrapper_clause server_authorization
      server_options_clause
      { YYGUARD; BUILD($1, RPN_CreateServer, $1, $2, $3);
        if (IS_EMPTY($8)) SUPPORTED($1, "8.1.4", "Empty OPTIONS clause");
        APPEND($1, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1); }
    ;

server_type_clause
    : { }
    | TYPE server_type_name { YYGUARD; BUILD($$, RPN_ServerType, $1, $2); }
    ;

server_version_clause
    : { }
    | VERSION server_version { YYGUARD; BUILD($$, RPN_ServerVersion, $1, $2); }
    ;

server_wrapper_clause
    : { }
    | server_wrapper
    ;

/* Passwords are kept as tokens of the tree only. */
server_authorization
    : { }
    | AUTHORIZATION identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); DEPRECATED($$, "8.1.4", "PASSWORD needed", "PASSWORD"); }
    | AUTHORIZATION identifier PASSWORD server_password { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

server_password
    : identifier
    | IntegerLiteral
    ;

server_options_clause
    : { }
    | OPTIONS '(' server_option_items ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

server_option_items
    : server_option_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | server_option_items ',' server_option_item { YYGUARD; APPEND($1, $2, $3); }
    ;

server_option_item
    : server_option_key StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ADD server_option_key StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

server_option_key
    : server_option_keyword
    | Identifier
    | ADD { YYGUARD; UDB_KEYWORD_NOTE($1); RENAME($1, RPT_Identifier_); }
    ;
