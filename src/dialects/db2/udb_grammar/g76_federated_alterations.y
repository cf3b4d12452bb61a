/* The federated ALTER statements: ALTER USER MAPPING, ALTER NICKNAME (its
   OPTIONS clause, column options, informational constraints and caching;
   it must alter something), ALTER SERVER and ALTER WRAPPER. Option lists
   keep their commas; option values (passwords included) are text of the
   tree only. */

statement
    : alter_federated_statement
    ;

alter_federated_statement
    : ALTER USER MAPPING FOR user_mapping_authorization SERVER name1 OPTIONS '(' altered_user_options ')'
      { YYGUARD; BUILD($1, RPN_AlterUserMapping, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11);
        BUILD($$, RPN_Stmt, $1); }
    | ALTER NICKNAME name2 opt_altered_nickname_options opt_nickname_alterations
      { YYGUARD; UDB_NICKNAME_ACTION_CHECK($3, $4, $5); BUILD($1, RPN_AlterNickname, $1, $2, $3, $4, $5);
        BUILD($$, RPN_Stmt, $1); }
    | ALTER SERVER name1 opt_altered_server_version opt_altered_server_options
      { YYGUARD; BUILD($1, RPN_AlterServer, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        if (IS_EMPTY($5)) SUPPORTED($$, "8.1.4", "ALTER SERVER without OPTIONS clause"); }
    | ALTER SERVER TYPE server_type_name opt_server_version_wrapper altered_server_options
      { YYGUARD; BUILD($3, RPN_ServerType, $3, $4); BUILD($1, RPN_AlterServer, $1, $2, $3, $5, $6);
        BUILD($$, RPN_Stmt, $1); }
    | ALTER WRAPPER wrapper_name OPTIONS '(' altered_wrapper_options ')'
      { YYGUARD; BUILD($1, RPN_AlterWrapper, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "8.1.0", "ALTER WRAPPER Statement"); }
    ;

/* The local user of a user mapping (also of CREATE USER MAPPING). */
user_mapping_authorization
    : name1
    | USER
    ;

/* ---- ALTER USER MAPPING options ---- */

altered_user_options
    : altered_user_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | altered_user_options ',' altered_user_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

altered_user_option
    : user_option_name federated_option_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | federated_option_action user_option_name federated_option_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP user_option_keyword { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

federated_option_action
    : ADD | SET
    ;

/* ADD and SET stand as option names too, with a note. */
user_option_name
    : user_option_keyword
    | federated_option_action { YYGUARD; KEYWORD_NAME($1); }
    ;

user_option_keyword
    : ACCOUNTING | GUEST | REMOTE_AUTHID | REMOTE_DOMAIN | REMOTE_PASSWORD
    ;

federated_option_value
    : StringLiteral
    | IntegerLiteral
    ;

/* ---- ALTER NICKNAME ---- */

opt_altered_nickname_options
    : { }
    | OPTIONS '(' altered_nickname_options ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "8.1.5", "Nickname Options"); }
    ;

altered_nickname_options
    : altered_nickname_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | altered_nickname_options ',' altered_nickname_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

altered_nickname_option
    : nickname_option federated_option_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | federated_option_action nickname_option federated_option_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP nickname_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_nickname_alterations
    : { }
    | nickname_alterations
    ;

nickname_alterations
    : nickname_alteration { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | nickname_alterations nickname_alteration { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

nickname_alteration
    : ALTER altered_nickname_column altered_nickname_column_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ALTER COLUMN altered_nickname_column altered_nickname_column_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | ADD nickname_constraint { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.2.0", "ADD CONSTRAINT"); }
    | DROP nickname_dropped_constraint
      { YYGUARD; BUILD($$, RPN_DropConstraint, $1, $2); SUPPORTED($$, "8.2.0", "DROP CONSTRAINT"); }
    | ALTER nickname_constraint_name query_optimization_phrase
      { YYGUARD; WRAP($3, RPN_EnableQueryOptimization); BUILD($$, TMP_LIST, $1, $2, $3);
        SUPPORTED($$, "8.2.0", "ALTER CONSTRAINT"); }
    | ALLOW CACHING { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "ALLOW CACHING"); }
    | DISALLOW CACHING { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "DISALLOW CACHING"); }
    ;

/* A nickname column: a name of one to three parts, or the keyword FOREIGN
   (with a note). */
altered_nickname_column
    : qualified_name { YYGUARD; WRAP($1, RPN_Column); $$ = $1; }
    | FOREIGN { YYGUARD; UDB_KEYWORD_QNAME($1); WRAP($1, RPN_Column); $$ = $1; }
    ;

altered_nickname_column_options
    : altered_nickname_column_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | altered_nickname_column_options ',' altered_nickname_column_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

altered_nickname_column_option
    : LOCAL NAME single_column { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | LOCAL TYPE data_type { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | OPTIONS '(' altered_column_options ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

altered_column_options
    : altered_column_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | altered_column_options ',' altered_column_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

altered_column_option
    : nickname_column_option StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | federated_option_action nickname_column_option StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP nickname_column_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* Informational constraints of a nickname. A unique or primary key takes
   its attributes as last child; a check constraint has them already. */
nickname_constraint
    : unique_constraint constraint_attributes { YYGUARD; APPEND($1, $2); $$ = $1; }
    | nickname_foreign_key
    | check_constraint
    ;

nickname_foreign_key
    : FOREIGN KEY '(' key_column_list ')' nickname_references constraint_attributes
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3, $4, $5, $6, $7); CONSTRAINT_CAT($$, UDB_CONSTRAINT_FOREIGN_KEY); }
    | CONSTRAINT constraint_name FOREIGN KEY '(' key_column_list ')' nickname_references constraint_attributes
      { YYGUARD; BUILD($1, TMP_LIST, $1, $2); BUILD($$, RPN_Constraint, $1, $3, $4, $5, $6, $7, $8, $9);
        CONSTRAINT_CAT($$, UDB_CONSTRAINT_FOREIGN_KEY); }
    ;

nickname_references
    : REFERENCES qualified_name opt_references_columns { YYGUARD; BUILD($$, RPN_References, $1, $2, $3); }
    ;

nickname_dropped_constraint
    : PRIMARY KEY { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); CONSTRAINT_CAT($$, UDB_CONSTRAINT_PRIMARY_KEY); }
    | FOREIGN KEY constraint_name
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3); CONSTRAINT_CAT($$, UDB_CONSTRAINT_FOREIGN_KEY); }
    | CHECK constraint_name { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); CONSTRAINT_CAT($$, UDB_CONSTRAINT_CHECK); }
    | CONSTRAINT constraint_name
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); CONSTRAINT_CAT($$, UDB_NAMED_CONSTRAINT_UNKNOWN); }
    | UNIQUE constraint_name { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); CONSTRAINT_CAT($$, UDB_CONSTRAINT_UNIQUE); }
    ;

nickname_constraint_name
    : CHECK constraint_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FOREIGN KEY constraint_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* ---- ALTER SERVER ---- */

opt_altered_server_version
    : { }
    | VERSION server_version { YYGUARD; BUILD($$, RPN_ServerVersion, $1, $2); }
    ;

opt_server_version_wrapper
    : { }
    | VERSION server_version { YYGUARD; BUILD($$, RPN_ServerVersion, $1, $2); }
    | VERSION server_version server_wrapper
      { YYGUARD; BUILD($1, RPN_ServerVersion, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    ;

opt_altered_server_options
    : { }
    | altered_server_options
    ;

altered_server_options
    : OPTIONS '(' altered_server_option_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

altered_server_option_list
    : altered_server_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | altered_server_option_list ',' altered_server_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

altered_server_option
    : federated_server_option StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | federated_option_action federated_server_option StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP federated_server_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- ALTER WRAPPER ---- */

altered_wrapper_options
    : altered_wrapper_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | altered_wrapper_options ',' altered_wrapper_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

altered_wrapper_option
    : ADD wrapper_option_name StringLiteral
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "8.2.0", "ADD wrapper option"); }
    | SET wrapper_option_name StringLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP wrapper_option_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.2.0", "DROP wrapper option"); }
    ;

wrapper_option_name
    : DB2_FENCED | EMAIL | MODULE
    ;
