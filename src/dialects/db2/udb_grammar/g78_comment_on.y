/* COMMENT ON: one object designator IS 'text', or a table (an object-type
   keyword stands as its name, with a note) with a parenthesised list of
   column comments. Designators are temporary nodes, so their keywords and
   names become children of RPN_CommentOn; the later object kinds carry
   their version notes. COMMENT ON is a procedure statement too. */

statement
    : comment_on_statement
    ;

sql_procedure_statement
    : comment_on_statement
    ;

comment_on_statement
    : COMMENT ON comment_target { YYGUARD; BUILD($1, RPN_CommentOn, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

comment_target
    : comment_designator IS object_comment { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | comment_table_name '(' column_comment_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

object_comment
    : StringLiteral { YYGUARD; WRAP($1, RPN_ObjectComment); $$ = $1; }
    ;

comment_table_name
    : qualified_name
    | comment_table_keyword { YYGUARD; UDB_KEYWORD_QNAME($1); $$ = $1; }
    ;

comment_table_keyword
    : ALIAS | COLUMN | CONSTRAINT | FUNCTION | SPECIFIC | INDEX | NICKNAME | DATABASE | NODEGROUP | PACKAGE
    | PROCEDURE | SCHEMA | SERVER | TABLE | TABLESPACE | TRIGGER | TYPE | DATA | DISTINCT | WRAPPER | SECURITY
    | XSROBJECT
    ;

column_comment_list
    : column_comment { YYGUARD; WRAP($1, RPN_CommentOnColumnList); $$ = $1; }
    | column_comment_list ',' column_comment { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

column_comment
    : name1 IS object_comment { YYGUARD; BUILD($$, RPN_CommentOnColumn, $1, $2, $3); }
    ;

comment_designator
    : opt_public comment_alias_keyword name2 opt_comment_alias_target { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | COLUMN column_through_table_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CONSTRAINT column_through_table_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | FUNCTION name2 opt_parameter_type_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SPECIFIC FUNCTION name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | FUNCTION MAPPING name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | INDEX name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NICKNAME name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | partition_group_keyword name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PACKAGE qualified_name opt_package_version { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | PROCEDURE name2 opt_parameter_type_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SPECIFIC PROCEDURE name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SCHEMA name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SERVER name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SERVER OPTION federated_server_option FOR comment_server_designator
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | TABLE qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TABLESPACE tablespace_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TRIGGER trigger_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TYPE name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DISTINCT TYPE name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DATA TYPE name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | TYPE MAPPING type_mapping_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | WRAPPER wrapper_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SECURITY LABEL_ security_label_name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.1.0", "SECURITY LABEL"); }
    | SECURITY LABEL_ COMPONENT security_label_component_name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.1.0", "SECURITY LABEL COMPONENT"); }
    | SECURITY POLICY security_policy_name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.1.0", "SECURITY POLICY"); }
    | XSROBJECT xsr_object_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "XSROBJECT"); }
    | AUDIT POLICY name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.5.0", "AUDIT POLICY"); }
    | HISTOGRAM TEMPLATE name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.5.0", "HISTOGRAM TEMPLATE"); }
    | ROLE name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.5.0", "ROLE"); }
    | SERVICE CLASS name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.5.0", "SERVICE CLASS"); }
    | SERVICE CLASS name1 UNDER name1
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "9.5.0", "SERVICE CLASS"); }
    | THRESHOLD name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.5.0", "THRESHOLD"); }
    | TRUSTED CONTEXT name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.5.0", "TRUSTED CONTEXT"); }
    | VARIABLE qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.5.0", "VARIABLE"); }
    | WORK ACTION SET name1
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.5.0", "WORK ACTION SET"); }
    | WORK CLASS SET name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.5.0", "WORK CLASS SET"); }
    | WORKLOAD name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.5.0", "WORKLOAD"); }
    | MODULE name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.7.0", "MODULE"); }
    | SEQUENCE qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.7.0", "SEQUENCE"); }
    ;

comment_alias_keyword
    : ALIAS
    | SYNONYM { YYGUARD; SUPPORTED($1, "9.7.0", "SYNONYM"); }
    ;

opt_comment_alias_target
    : { }
    | FOR comment_alias_target_kind { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

comment_alias_target_kind
    : TABLE | MODULE | SEQUENCE
    ;

/* The server of a server option: SERVER name, or TYPE type [VERSION
   version [WRAPPER name]]. */
comment_server_designator
    : SERVER name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TYPE server_type_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TYPE server_type_name VERSION server_version { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | TYPE server_type_name VERSION server_version WRAPPER wrapper_name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;
