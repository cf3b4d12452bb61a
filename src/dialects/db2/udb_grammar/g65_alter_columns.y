/* The column clauses of ALTER TABLE (alternatives of alter_table_alteration
   of g64): ADD [COLUMN] with a column definition, ALTER [COLUMN] with its
   alteration (SET DATA TYPE and the types it takes, defaults and generated
   expressions, identity alterations, INLINE LENGTH, NOT NULL, compression,
   column security), DROP [COLUMN] and RENAME [COLUMN]. Keywords may stand
   as column and type names (with the keyword note). The identity options,
   the DATALINK options and SCOPE record their ids in the RPN_AlterTable
   domain, so they count across all column clauses of one statement. */

alter_table_alteration
    : alter_column_clause
    ;

alter_column_clause
    : ADD alter_column_definition { YYGUARD; BUILD($$, RPN_AddColumnOrConstraint, $1, $2); }
    | ADD COLUMN alter_column_definition
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3); BUILD($$, RPN_AddColumnOrConstraint, $1, $2); }
    | ALTER alter_column_target alter_column_alteration
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3); BUILD($$, RPN_AlterColumn, $1, $2); }
    | ALTER COLUMN alter_column_target alter_column_alteration
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4); BUILD($$, RPN_AlterColumn, $1, $2, $3); }
    | DROP dropped_column_name opt_alter_drop_behaviour
      { YYGUARD; BUILD($$, RPN_DropColumn, $1, $2, $3); SUPPORTED($$, "9.1.0", "DROP COLUMN"); }
    | DROP COLUMN dropped_column_name opt_alter_drop_behaviour
      { YYGUARD; BUILD($$, RPN_DropColumn, $1, $2, $3, $4); SUPPORTED($$, "9.1.0", "DROP COLUMN"); }
    | DROP dropped_clause_word alter_drop_behaviour
      { YYGUARD; KEYWORD_NAME($2); WRAP($2, RPN_QName); BUILD($$, RPN_DropColumn, $1, $2, $3);
        SUPPORTED($$, "9.1.0", "DROP COLUMN"); }
    | RENAME identifier TO identifier
      { YYGUARD; WRAP($2, RPN_QName); WRAP($4, RPN_QName); WRAP($4, RPN_NewName);
        BUILD($$, RPN_RenameColumn, $1, $2, $3, $4); SUPPORTED($$, "9.7.0", "RENAME COLUMN"); }
    | RENAME COLUMN identifier TO identifier
      { YYGUARD; WRAP($3, RPN_QName); WRAP($5, RPN_QName); WRAP($5, RPN_NewName);
        BUILD($$, RPN_RenameColumn, $1, $2, $3, $4, $5); SUPPORTED($$, "9.7.0", "RENAME COLUMN"); }
    ;

/* ---- ADD [COLUMN] ---- */
alter_column_definition
    : alter_column_name alter_column_type opt_alter_column_options
      [ UDB_ALTER_COLUMN_CHECK($1, $2); YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3); ]
    | alter_column_name alter_policy_type opt_alter_column_options
      [ UDB_ALTER_COLUMN_CHECK($1, $2); YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3); ]
    | alter_column_name alter_with_type opt_alter_column_options
      [ UDB_ALTER_WITH_TYPE_CHECK($3); YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3); ]
    | alter_column_name alter_column_generation opt_alter_column_options
      { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3); }
    ;

alter_column_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | alter_column_keyword { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

alter_column_keyword
    : UNIQUE | SECURITY | RESTRICT | PRIMARY | PARTITIONING | MATERIALIZED | FOREIGN | DISTRIBUTE | QUERY | CHECK
    ;

alter_column_type
    : column_data_type
    | alter_type_keyword { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); WRAP($1, RPN_DataType); $$ = $1; }
    ;

/* WITH as a type name; its own rule, since WITH DEFAULT also reads as a
   default clause. */
alter_with_type
    : WITH { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); WRAP($1, RPN_DataType); $$ = $1; }
    ;

/* POLICY as a type name, so that SECURITY POLICY without a policy name
   reads as the column definition that the check refuses. */
alter_policy_type
    : POLICY { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); WRAP($1, RPN_DataType); $$ = $1; }
    ;

alter_type_keyword
    : GENERATED | SYSPROC | LONG | REF
    ;

alter_column_generation
    : default_clause
    | identity_clause
    | generated_column_clause
    ;

opt_alter_column_options
    : { }
    | alter_column_options
    ;

/* The options in any order; as in CREATE TABLE, a lone LINKTYPE URL is
   never followed by a file-link control of its own. */
alter_column_options
    : alter_column_options_plain
    | alter_column_options_url
    ;

alter_column_options_plain
    : alter_column_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | alter_file_link { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | alter_column_options alter_column_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    | alter_column_options_plain alter_file_link { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

alter_column_options_url
    : alter_link_url { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | alter_column_options_plain alter_link_url { YYGUARD; APPEND($1, $2); $$ = $1; }
    | alter_column_options_url alter_link_url { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

alter_column_option
    : not_null_option
    | lob_option
    | LINKTYPE URL file_link_control
      { YYGUARD; BUILD($1, RPN_LinkUrlClause, $1, $2); BUILD($$, TMP_LIST, $1, $3); USEQ($$, 1012, RPN_AlterTable); }
    | SCOPE qualified_name { YYGUARD; BUILD($$, RPN_ScopeOfRefClause, $1, $2); USEQ($$, 1013, RPN_AlterTable); }
    | column_constraint
    | default_clause
    | identity_clause
    | generated_column_clause
    | compress_system_default
    | secured_with_option
    | COLUMN SECURED WITH identifier
      { YYGUARD; WRAP($4, RPN_QName); BUILD($$, RPN_ColumnSecured, $1, $2, $3, $4);
        SUPPORTED($$, "9.1.0", "[COLUMN] SECURED WITH"); }
    ;

alter_link_url
    : LINKTYPE URL { YYGUARD; BUILD($$, RPN_LinkUrlClause, $1, $2); USEQ($$, 1012, RPN_AlterTable); }
    ;

alter_file_link
    : file_link_control { YYGUARD; USEQ($1, 1012, RPN_AlterTable); }
    ;

/* ---- ALTER [COLUMN] ---- */
alter_column_target
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | FOREIGN { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

alter_column_alteration
    : SET DATA TYPE alter_data_type
      { YYGUARD; WRAP($4, RPN_DataType); BUILD($2, TMP_LIST, $2, $3, $4); SUPPORTED($2, "8.1.2", "SET DATA TYPE");
        BUILD($$, TMP_LIST, $1, $2); }
    | SET alter_column_generation
      { YYGUARD; SUPPORTED($2, "8.2.0", "generated-column-spec in column-alteration"); BUILD($$, TMP_LIST, $1, $2); }
    | SET EXPRESSION AS '(' expression ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | SET INLINE LENGTH IntegerLiteral
      { YYGUARD; WRAP($4, RPN_Size); BUILD($2, RPN_InlineLenghtClause, $2, $3, $4); SUPPORTED($2, "8.1.0", "INLINE LENGTH");
        BUILD($$, TMP_LIST, $1, $2); }
    | SET NOT_ NULL_
      { YYGUARD; BUILD($2, RPN_Constraint, $2, $3); CONSTRAINT_CAT($2, UDB_CONSTRAINT_NULL | NOT_BIT);
        SUPPORTED($2, "9.1.0", "NOT NULL"); BUILD($$, TMP_LIST, $1, $2); }
    | SET GENERATED alter_generated_kind opt_alter_identity_alteration
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "7.2.0", "SET GENERATED"); }
    | alter_identity_alteration { YYGUARD; SUPPORTED($1, "7.2.0", "IDENTITY alteration"); }
    | DROP IDENTITY
      { YYGUARD; BUILD($$, RPN_DropIdentity, $1, $2); SUPPORTED($$, "8.2.0", "DROP IDENTITY|EXPRESSION|DEFAULT"); }
    | DROP EXPRESSION
      { YYGUARD; BUILD($$, RPN_DropExpression, $1, $2); SUPPORTED($$, "8.2.0", "DROP IDENTITY|EXPRESSION|DEFAULT"); }
    | DROP DEFAULT
      { YYGUARD; BUILD($$, RPN_DropDefault, $1, $2); SUPPORTED($$, "8.2.0", "DROP IDENTITY|EXPRESSION|DEFAULT"); }
    | ADD SCOPE qualified_name { YYGUARD; BUILD($2, RPN_ScopeOfRefClause, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    | COMPRESS OFF { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.1.0", "COMPRESS OFF"); }
    | compress_system_default
    | DROP COLUMN SECURITY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.1.0", "DROP COLUMN SECURITY"); }
    | DROP NOT_ NULL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.1.0", "DROP NOT NULL"); }
    ;

alter_generated_kind
    : ALWAYS
    | BY DEFAULT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_alter_identity_alteration
    : { }
    | alter_identity_alteration
    ;

/* Identity options, blank- or (deprecated) comma-separated. */
alter_identity_alteration
    : alter_identity_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | alter_identity_alteration alter_identity_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    | alter_identity_alteration ',' alter_identity_option
      { YYGUARD; DEPRECATED($2, "7.1.0", "Use space instead of comma", "Comma as delimiter inside of IDENTITY alteration");
        APPEND($1, $2, $3); $$ = $1; }
    ;

alter_identity_option
    : RESTART { YYGUARD; USEQ($1, 1001, RPN_AlterTable); }
    | RESTART WITH identity_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1002, RPN_AlterTable); }
    | SET INCREMENT BY identity_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); USEQ($$, 1003, RPN_AlterTable); }
    | SET MINVALUE identity_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1004, RPN_AlterTable); }
    | SET NO MINVALUE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1004, RPN_AlterTable); }
    | SET NOMINVALUE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1004, RPN_AlterTable); }
    | SET MAXVALUE identity_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1005, RPN_AlterTable); }
    | SET NO MAXVALUE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1005, RPN_AlterTable); }
    | SET NOMAXVALUE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1005, RPN_AlterTable); }
    | SET CYCLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1006, RPN_AlterTable); }
    | SET NO CYCLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1006, RPN_AlterTable); }
    | SET NOCYCLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1006, RPN_AlterTable); }
    | SET CACHE IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1007, RPN_AlterTable); }
    | SET NO CACHE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1007, RPN_AlterTable); }
    | SET NOCACHE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1007, RPN_AlterTable); }
    | SET ORDER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1008, RPN_AlterTable); }
    | SET NO ORDER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1008, RPN_AlterTable); }
    | SET NOORDER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); USEQ($$, 1008, RPN_AlterTable); }
    ;

/* The types of SET DATA TYPE: each keyword becomes a type name, with the
   version note of the type. */
alter_data_type
    : VARCHAR length opt_for_bit_data { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2, $3); }
    | char_type_word VARYING length opt_for_bit_data
      { YYGUARD; UDB_TYPE_WORDS($1, $1, $2); BUILD($$, TMP_LIST, $1, $3, $4); }
    | VARGRAPHIC length opt_for_bit_data { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2, $3); }
    | char_type_word opt_length opt_for_bit_data
      { YYGUARD; UDB_TYPE_WORD($1); SUPPORTED($1, "9.1.0", "{CHAR|CHARACTER}"); BUILD($$, TMP_LIST, $1, $2, $3); }
    | FLOAT opt_length { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "FLOAT"); }
    | GRAPHIC opt_length { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "GRAPHIC"); }
    | INT { YYGUARD; UDB_TYPE_WORD($1); SUPPORTED($1, "9.1.0", "{INT|INTEGER}"); $$ = $1; }
    | INTEGER { YYGUARD; UDB_TYPE_WORD($1); SUPPORTED($1, "9.1.0", "{INT|INTEGER}"); $$ = $1; }
    | BIGINT { YYGUARD; UDB_TYPE_WORD($1); SUPPORTED($1, "9.1.0", "BIGINT"); $$ = $1; }
    | REAL { YYGUARD; UDB_TYPE_WORD($1); SUPPORTED($1, "9.1.0", "REAL"); $$ = $1; }
    | DOUBLE PRECISION { YYGUARD; UDB_TYPE_WORDS($$, $1, $2); SUPPORTED($$, "9.1.0", "DOUBLE  [PRECISION]"); }
    | DOUBLE { YYGUARD; UDB_TYPE_WORD($1); SUPPORTED($1, "9.1.0", "DOUBLE  [PRECISION]"); $$ = $1; }
    | decimal_type_word opt_precision
      { YYGUARD; UDB_TYPE_WORD($1); SUPPORTED($1, "9.1.0", "{DEC|DECIMAL|NUM|NUMERIC}"); BUILD($$, TMP_LIST, $1, $2); }
    | BLOB opt_lob_length { YYGUARD; UDB_TYPE_WORD($1); SUPPORTED($1, "9.1.0", "BLOB"); BUILD($$, TMP_LIST, $1, $2); }
    | CLOB opt_lob_length { YYGUARD; UDB_TYPE_WORD($1); SUPPORTED($1, "9.1.0", "CLOB"); BUILD($$, TMP_LIST, $1, $2); }
    | DBCLOB opt_lob_length
      { YYGUARD; UDB_TYPE_WORD($1); SUPPORTED($1, "9.1.0", "DBCLOB"); BUILD($$, TMP_LIST, $1, $2); }
    | BINARY LARGE OBJECT opt_lob_length
      { YYGUARD; UDB_TYPE_WORDS($1, $1, $2, $3); SUPPORTED($1, "9.1.0", "BINARY LARGE OBJECT");
        BUILD($$, TMP_LIST, $1, $4); }
    | char_type_word LARGE OBJECT opt_lob_length
      { YYGUARD; UDB_TYPE_WORDS($1, $1, $2, $3); SUPPORTED($1, "9.1.0", "{CHAR|CHARACTER} LARGE OBJECT");
        BUILD($$, TMP_LIST, $1, $4); }
    ;

/* ---- DROP [COLUMN] ---- */
dropped_column_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | dropped_column_keyword { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

dropped_column_keyword
    : CHECK | FOREIGN | MATERIALIZED | PRIMARY | PARTITIONING | RESTRICT | SECURITY | UNIQUE
    ;

/* DROP QUERY and DROP DISTRIBUTION drop a column of that name only with
   CASCADE or RESTRICT. */
dropped_clause_word
    : QUERY | DISTRIBUTION
    ;

opt_alter_drop_behaviour
    : { }
    | alter_drop_behaviour
    ;

alter_drop_behaviour
    : CASCADE | RESTRICT
    ;
