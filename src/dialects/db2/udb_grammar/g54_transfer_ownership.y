/* TRANSFER OWNERSHIP OF object TO owner PRESERVE PRIVILEGES: the
   designator and owner are temporary nodes, so their keywords and names
   become children of the statement node. */

statement
    : transfer_ownership_statement
    ;

transfer_ownership_statement
    : TRANSFER OWNERSHIP OF ownership_object TO new_owner PRESERVE PRIVILEGES
      { YYGUARD; BUILD($1, RPN_TransferOwnership, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.1.0", "TRANSFER OWNERSHIP"); }
    ;

new_owner
    : USER name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SESSION_USER
    | SYSTEM_USER
    ;

ownership_object
    : opt_public ALIAS name2 opt_ownership_alias_type { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | CONSTRAINT column_through_table_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DATABASE PARTITION GROUP name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | NODEGROUP name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | EVENT MONITOR name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | FUNCTION name2 opt_parameter_type_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | FUNCTION MAPPING opt_parameter_type_list
      { YYGUARD; KEYWORD_NAME($2); WRAP($2, RPN_QName); BUILD($$, TMP_LIST, $1, $2, $3); }
    | SPECIFIC FUNCTION name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | FUNCTION MAPPING name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | FUNCTION MAPPING TO { YYGUARD; KEYWORD_NAME($3); WRAP($3, RPN_QName); BUILD($$, TMP_LIST, $1, $2, $3); }
    | INDEX name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | INDEX EXTENSION name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | METHOD name2 opt_parameter_type_list FOR name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | SPECIFIC METHOD name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | NICKNAME name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PACKAGE qualified_name opt_package_version { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | PROCEDURE name2 opt_parameter_type_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SPECIFIC PROCEDURE name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SCHEMA name1 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SEQUENCE name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TABLE name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TABLE HIERARCHY name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | TABLESPACE tablespace_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TRIGGER trigger_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TYPE name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DISTINCT TYPE name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DATA TYPE name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | TYPE MAPPING type_mapping_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | VIEW view_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | VIEW HIERARCHY view_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | XSROBJECT xsr_object_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_ownership_alias_type
    : { }
    | FOR TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.7.0", "FOR TABLE|SEQUENCE"); }
    | FOR SEQUENCE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.7.0", "FOR TABLE|SEQUENCE"); }
    ;
