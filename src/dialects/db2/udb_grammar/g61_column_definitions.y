/* Column definitions of CREATE TABLE: the column name, its type or
   generation clause, the column options (NOT NULL, large-object and
   DATALINK options, SCOPE, inline constraints, identity and generated
   columns, INLINE LENGTH, COMPRESS SYSTEM DEFAULT, SECURED WITH) and the
   DEFAULT clause with its value forms (constants, NULL, special registers,
   calls of one argument or with empty parentheses, a cursor value
   constructor). Duplicate options are recorded per column; identity
   attributes per identity clause. */

column_definition
    : table_column_ident column_type_of_definition opt_column_options
      { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3); }
    | table_column_ident generated_column_clause opt_generated_options
      { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3); }
    ;

/* A column name: a name, or one of the keywords FOREIGN, PRIMARY, CHECK
   and UNIQUE with the keyword note. */
table_column_ident
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | column_keyword_name { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

column_keyword_name
    : FOREIGN | PRIMARY | CHECK | UNIQUE
    ;

column_type_of_definition
    : column_data_type
    | LONG { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); WRAP($1, RPN_DataType); $$ = $1; }
    | GENERATED { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); WRAP($1, RPN_DataType); $$ = $1; }
    ;

opt_column_options
    : { }
    | column_option_list
    ;

/* The options in any order. A lone LINKTYPE URL is never followed by a
   file-link control of its own: the two together are one DATALINK option,
   so the list remembers whether it ends with a lone LINKTYPE URL. */
column_option_list
    : column_options_plain
    | column_options_url
    ;

column_options_plain
    : column_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | file_link_datalink { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | column_option_list column_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    | column_options_plain file_link_datalink { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

column_options_url
    : link_url_datalink { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | column_options_plain link_url_datalink { YYGUARD; APPEND($1, $2); $$ = $1; }
    | column_options_url link_url_datalink { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

column_option
    : not_null_option
    | lob_option
    | LINKTYPE URL file_link_control
      { YYGUARD; BUILD($1, RPN_LinkUrlClause, $1, $2); BUILD($$, TMP_LIST, $1, $3); USEQ($$, 1004, RPN_ColumnSpec); }
    | SCOPE qualified_name { YYGUARD; BUILD($$, RPN_ScopeOfRefClause, $1, $2); }
    | column_constraint
    | default_clause
    | identity_clause
    | generated_column_clause
    | INLINE LENGTH IntegerLiteral
      { YYGUARD; WRAP($3, RPN_Size); BUILD($$, RPN_InlineLenghtClause, $1, $2, $3); }
    | compress_system_default
    | secured_with_option
    ;

link_url_datalink
    : LINKTYPE URL { YYGUARD; BUILD($$, RPN_LinkUrlClause, $1, $2); USEQ($$, 1004, RPN_ColumnSpec); }
    ;

file_link_datalink
    : file_link_control { YYGUARD; SUPPORTED($1, "8.1.0", "Optional LINKTYPE URL"); USEQ($1, 1004, RPN_ColumnSpec); }
    ;

/* After a generation clause. */
opt_generated_options
    : { }
    | generated_option_list
    ;

generated_option_list
    : generated_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | generated_option_list generated_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

generated_option
    : not_null_option
    | column_constraint
    | compress_system_default
    | secured_with_option
    ;

not_null_option
    : NOT_ NULL_ { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); CONSTRAINT_CAT($$, UDB_CONSTRAINT_NULL | NOT_BIT); }
    | CONSTRAINT identifier NOT_ NULL_
      { YYGUARD; WRAP($2, RPN_QName); BUILD($$, RPN_Constraint, $1, $2, $3, $4);
        CONSTRAINT_CAT($$, UDB_CONSTRAINT_NULL | NOT_BIT); }
    ;

lob_option
    : LOGGED { YYGUARD; WRAP($1, RPN_LobOption); USEQ($1, 1002, RPN_ColumnSpec); $$ = $1; }
    | NOT_ LOGGED { YYGUARD; BUILD($$, RPN_LobOption, $1, $2); USEQ($$, 1002, RPN_ColumnSpec); }
    | COMPACT { YYGUARD; WRAP($1, RPN_LobOption); USEQ($1, 1003, RPN_ColumnSpec); $$ = $1; }
    | NOT_ COMPACT { YYGUARD; BUILD($$, RPN_LobOption, $1, $2); USEQ($$, 1003, RPN_ColumnSpec); }
    ;

compress_system_default
    : COMPRESS SYSTEM DEFAULT
      { YYGUARD; BUILD($$, RPN_CompressSystemDefaultClause, $1, $2, $3);
        SUPPORTED($$, "8.1.0", "COMPRESS SYSTEM DEFAULT"); }
    ;

secured_with_option
    : SECURED WITH identifier
      { YYGUARD; WRAP($3, RPN_QName); BUILD($$, RPN_ColumnSecured, $1, $2, $3); SUPPORTED($$, "9.1.0", "[COLUMN] SECURED WITH"); }
    ;

/* ---- DATALINK options ---- */
file_link_control
    : NO LINK CONTROL { YYGUARD; BUILD($$, RPN_FileLinkControlClause, $1, $2, $3); }
    | FILE LINK CONTROL file_link_option_list { YYGUARD; BUILD($$, RPN_FileLinkControlClause, $1, $2, $3, $4); }
    | FILE LINK CONTROL MODE DB2OPTIONS { YYGUARD; BUILD($$, RPN_FileLinkControlClause, $1, $2, $3, $4, $5); }
    ;

file_link_option_list
    : file_link_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | file_link_option_list file_link_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

file_link_option
    : INTEGRITY ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | READ PERMISSION read_permission_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | WRITE PERMISSION write_permission_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | RECOVERY recovery_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ON UNLINK unlink_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

read_permission_value
    : FS | DB
    ;

write_permission_value
    : FS
    | BLOCKED
    | ADMIN REQUIRING TOKEN FOR UPDATE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "8.1.0", "ADMIN [NOT] REQUIRING TOKEN FOR UPDATE"); }
    | ADMIN NOT_ REQUIRING TOKEN FOR UPDATE
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6);
        SUPPORTED($$, "8.1.0", "ADMIN [NOT] REQUIRING TOKEN FOR UPDATE"); }
    ;

recovery_value
    : NO | YES
    ;

unlink_value
    : RESTORE | DELETE_
    ;

/* ---- Identity and generated columns ---- */
identity_clause
    : GENERATED AS IDENTITY opt_identity_attributes { YYGUARD; BUILD($$, RPN_Identity, $1, $2, $3, $4); }
    | GENERATED ALWAYS AS IDENTITY opt_identity_attributes
      { YYGUARD; BUILD($$, RPN_Identity, $1, $2, $3, $4, $5); }
    | GENERATED BY DEFAULT AS IDENTITY opt_identity_attributes
      { YYGUARD; BUILD($$, RPN_Identity, $1, $2, $3, $4, $5, $6); }
    ;

opt_identity_attributes
    : { }
    | '(' identity_attribute_list ')'
      { YYGUARD; WRAP($2, RPN_Sequence); USEQ_DOMAIN($2, UDB_IDENTITY_DOMAIN); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

identity_attribute_list
    : identity_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | identity_attribute_list identity_attribute { YYGUARD; APPEND($1, $2); $$ = $1; }
    | identity_attribute_list ',' identity_attribute
      { YYGUARD; DEPRECATED($2, "7.1.0", "Use space instead of comma", "Comma as internal delimiter in IDENTITY attributes");
        APPEND($1, $2, $3); $$ = $1; }
    ;

identity_attribute
    : START WITH identity_value
      { YYGUARD; BUILD($$, RPN_StartWith, $1, $2, $3); USEQ($$, 1001, UDB_IDENTITY_DOMAIN); }
    | INCREMENT BY identity_value
      { YYGUARD; BUILD($$, RPN_IncrementBy, $1, $2, $3); USEQ($$, 1002, UDB_IDENTITY_DOMAIN); }
    | MINVALUE identity_value
      { YYGUARD; BUILD($$, RPN_Minvalue, $1, $2); SUPPORTED($$, "8.1.0", "[NO] MINVALUE"); USEQ($$, 1003, UDB_IDENTITY_DOMAIN); }
    | NO MINVALUE
      { YYGUARD; BUILD($$, RPN_Minvalue, $1, $2); SUPPORTED($$, "8.1.0", "[NO] MINVALUE"); USEQ($$, 1003, UDB_IDENTITY_DOMAIN); }
    | MAXVALUE identity_value
      { YYGUARD; BUILD($$, RPN_Maxvalue, $1, $2); SUPPORTED($$, "8.1.0", "[NO] MAXVALUE"); USEQ($$, 1004, UDB_IDENTITY_DOMAIN); }
    | NO MAXVALUE
      { YYGUARD; BUILD($$, RPN_Maxvalue, $1, $2); SUPPORTED($$, "8.1.0", "[NO] MAXVALUE"); USEQ($$, 1004, UDB_IDENTITY_DOMAIN); }
    | CYCLE { YYGUARD; WRAP($1, RPN_Cycle); SUPPORTED($1, "8.1.0", "[NO] CYCLE"); USEQ($1, 1005, UDB_IDENTITY_DOMAIN); $$ = $1; }
    | NO CYCLE
      { YYGUARD; BUILD($$, RPN_Cycle, $1, $2); SUPPORTED($$, "8.1.0", "[NO] CYCLE"); USEQ($$, 1005, UDB_IDENTITY_DOMAIN); }
    | CACHE IntegerLiteral
      { YYGUARD; UDB_TABLE_NUMBER($2); BUILD($$, RPN_Cache, $1, $2); USEQ($$, 1006, UDB_IDENTITY_DOMAIN); }
    | NO CACHE { YYGUARD; BUILD($$, RPN_Cache, $1, $2); USEQ($$, 1006, UDB_IDENTITY_DOMAIN); }
    | ORDER { YYGUARD; WRAP($1, RPN_Order); SUPPORTED($1, "8.1.0", "[NO] ORDER"); USEQ($1, 1007, UDB_IDENTITY_DOMAIN); $$ = $1; }
    | NO ORDER
      { YYGUARD; BUILD($$, RPN_Order, $1, $2); SUPPORTED($$, "8.1.0", "[NO] ORDER"); USEQ($$, 1007, UDB_IDENTITY_DOMAIN); }
    ;

/* A signed integer: RPN_Expr over the integer, or over the sign and it. */
identity_value
    : IntegerLiteral { YYGUARD; UDB_TABLE_NUMBER($1); $$ = $1; }
    | '+' IntegerLiteral { YYGUARD; UDB_TABLE_NUMBER($2); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, UDB_UNARY_PLUS); }
    | '-' IntegerLiteral { YYGUARD; UDB_TABLE_NUMBER($2); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, UDB_UNARY_MINUS); }
    ;

generated_column_clause
    : GENERATED ALWAYS AS '(' expression ')' { YYGUARD; BUILD($$, RPN_GeneratedColumn, $1, $2, $3, $4, $5, $6); }
    | GENERATED AS '(' expression ')'
      { YYGUARD; BUILD($$, RPN_GeneratedColumn, $1, $2, $3, $4, $5);
        UNDOCUMENTED($$, "8.1.0", "without keyword ALWAYS"); SUPPORTED($$, "9.1.0", "without keyword ALWAYS"); }
    ;

/* ---- DEFAULT and its values ---- */
default_clause
    : DEFAULT { YYGUARD; WRAP($1, RPN_Default); $$ = $1; }
    | WITH DEFAULT { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    | DEFAULT default_value { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    | WITH DEFAULT default_value { YYGUARD; BUILD($$, RPN_Default, $1, $2, $3); }
    | default_before_paren cursor_constructor_value { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    | WITH default_before_paren cursor_constructor_value { YYGUARD; BUILD($$, RPN_Default, $1, $2, $3); }
    ;

/* The lexer reads DEFAULT before "(" as a name: taken back as the keyword
   here (also by the DEFAULT clauses of variables, parameters, declarations
   and XMLTABLE columns); any other name drops the reading. */
default_before_paren
    : Identifier [ if (!UPPER_IS($1, "DEFAULT")) DIE; YYGUARD; RENAME($1, RPT_DEFAULT); ]
    ;

cursor_constructor_value
    : '(' cursor_constructor ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.7.0", "Cursor value constructor"); }
    ;

default_value
    : numeric_constant
    | signed_constant
    | string_constant
    | hex_constant
    | NULL_ { YYGUARD; UDB_EXPR($1, UDB_BOOLEAN_LITERAL); $$ = $1; }
    | cast_specification { YYGUARD; UDB_EXPR($1, UDB_FUNCTION_CALL); $$ = $1; }
    | default_register { YYGUARD; if (ID($1) != RPN_Expr) UDB_EXPR($1, UDB_REGISTER); $$ = $1; }
    | default_function_name '(' expression ')'
      { YYGUARD; WRAP($3, RPN_Param); WRAP($3, RPN_ParamList); BUILD($1, RPN_QName, $1, $2, $3, $4);
        UDB_EXPR($1, UDB_FUNCTION_CALL); $$ = $1; }
    | default_function_name '(' empty_lob_check ')'
      { YYGUARD; BUILD($2, RPN_ParamListEmpty, $2, $4); BUILD($1, RPN_QName, $1, $2);
        UDB_EXPR($1, UDB_FUNCTION_CALL); $$ = $1; }
    ;

/* A call with empty parentheses is one of the empty large-object
   functions; checked on every thread. The marker stands after "(", where
   ")" alone selects it, so the check never drops the one-argument reading. */
empty_lob_check
    : [ UDB_EMPTY_LOB_CHECK($-1); ]
    ;

default_function_name
    : identifier
    | identifier '.' identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | default_function_keyword { YYGUARD; KEYWORD_NAME($1); $$ = $1; }
    ;

default_function_keyword
    : ACTIVATE | ADD | ALTER | APPEND | ATTACH | DATA | DEACTIVATE | DETACH | DROP | FOREIGN | LOCKSIZE | LOG
    | PCTFREE | SET | VOLATILE | SECURED | COMPRESS | FILE | GENERATED | LINKTYPE | LOGGED | NO | PRIMARY
    | REFERENCES | SCOPE | WITH | COMPACT
    ;

default_register
    : USER { YYGUARD; UDB_TYPE_WORD($1); $$ = $1; }
    | SESSION_USER { YYGUARD; UDB_TYPE_WORD($1); SUPPORTED($1, "8.2.0", "SESSION_USER register"); $$ = $1; }
    | SYSTEM_USER { YYGUARD; UDB_TYPE_WORD($1); SUPPORTED($1, "8.2.0", "SYSTEM_USER register"); $$ = $1; }
    | CURRENT_USER { YYGUARD; UDB_TYPE_WORD($1); SUPPORTED($1, "8.2.0", "CURRENT_USER register"); $$ = $1; }
    | CURRENT_DATE { YYGUARD; UDB_TYPE_WORD($1); $$ = $1; }
    | CURRENT_TIME { YYGUARD; UDB_TYPE_WORD($1); $$ = $1; }
    | CURRENT_TIMESTAMP { YYGUARD; UDB_TYPE_WORD($1); $$ = $1; }
    | CURRENT SCHEMA
      { YYGUARD; UDB_TYPE_WORDS($$, $1, $2); UDB_EXPR($$, UDB_REGISTER); SUPPORTED($$, "8.1.0", "CURRENT SCHEMA register"); }
    | CURRENT SQLID
      { YYGUARD; DEPRECATED($2, "8.1.0", "Use: CURRENT SCHEMA", "Compatibility with DB2 for OS/390: SQLID");
        UDB_TYPE_WORDS($$, $1, $2); UDB_EXPR($$, UDB_REGISTER); SUPPORTED($$, "8.1.0", "CURRENT SQLID register"); }
    | CURRENT USER { YYGUARD; UDB_TYPE_WORDS($$, $1, $2); SUPPORTED($$, "8.2.0", "CURRENT USER register"); }
    | CURRENT DATE { YYGUARD; UDB_TYPE_WORDS($$, $1, $2); }
    | CURRENT TIME { YYGUARD; UDB_TYPE_WORDS($$, $1, $2); }
    | CURRENT TIMESTAMP { YYGUARD; UDB_TYPE_WORDS($$, $1, $2); }
    ;

/* CURSOR [( parameters )] [WITH HOLD | WITHOUT HOLD] FOR query-or-name. */
cursor_constructor
    : CURSOR opt_procedure_parameters opt_constructor_hold FOR cursor_source
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); EXPR_CAT($$, UDB_CURSOR_CONSTRUCTOR);
        SUPPORTED($$, "9.7.0", "CURSOR"); }
    ;

opt_constructor_hold
    : { }
    | cursor_hold
    ;
