/* GRANT and REVOKE: the statement node over the keyword and the privilege
   clause, a list over all its values. */

statement
    : grant_statement
    ;

grant_statement
    : GRANT privilege_clause TO grantees opt_with_grant_option
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4, $5); ZOS_STMT($$, RPN_Grant, $1, $2); }
    | REVOKE privilege_clause FROM grantees opt_revoke_by opt_dependent_privileges opt_restrict_word
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4, $5, $6, $7); ZOS_STMT($$, RPN_Revoke, $1, $2); }
    ;

opt_with_grant_option
    : { }
    | WITH GRANT OPTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_revoke_by
    : { }
    | BY ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | BY grantees { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_dependent_privileges
    : { }
    | INCLUDING DEPENDENT PRIVILEGES { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | NOT_ INCLUDING DEPENDENT PRIVILEGES { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

grantees
    : grantee { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | grantees ',' grantee { YYGUARD; APPEND($1, $2, $3); }
    ;

grantee
    : identifier
    | PUBLIC
    | PUBLIC AT ALL LOCATIONS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | ROLE identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "ROLE"); }
    ;

privilege_clause
    : table_privileges ON qualified_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | table_privileges ON TABLE qualified_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | database_privileges ON DATABASE simple_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | system_privileges { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | system_privileges ON SYSTEM { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | plan_privileges ON PLAN simple_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | collection_privilege IN_ COLLECTION collection_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | collection_privilege ON COLLECTION collection_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | package_privileges ON package_word package_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | EXECUTE ON FUNCTION routine_targets { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | EXECUTE ON SPECIFIC FUNCTION routine_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | EXECUTE ON PROCEDURE routine_targets { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | schema_privileges ON SCHEMA schema_targets { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | sequence_privileges ON SEQUENCE routine_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | USAGE ON TYPE routine_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | USAGE ON DISTINCT TYPE routine_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | USAGE ON JAR routine_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | USE OF ALL BUFFERPOOLS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | USE OF BUFFERPOOL simple_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | USE OF STOGROUP simple_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | USE OF TABLESPACE tablespace_names { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* ---- table privileges ---- */
table_privileges
    : ALL
    | ALL PRIVILEGES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | table_privilege_list
    ;

table_privilege_list
    : table_privilege { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | table_privilege_list ',' table_privilege { YYGUARD; APPEND($1, $2, $3); }
    ;

table_privilege
    : ALTER
    | DELETE_
    | INDEX
    | INSERT
    | SELECT
    | TRIGGER
    | REFERENCES
    | REFERENCES '(' key_column_names ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | UPDATE
    | UPDATE '(' key_column_names ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* ---- other privilege words ---- */
database_privileges
    : database_privilege { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | database_privileges ',' database_privilege { YYGUARD; APPEND($1, $2, $3); }
    ;

database_privilege
    : DBADM | DBCTRL | DBMAINT | CREATETAB | CREATETS | DISPLAYDB | DROP | IMAGCOPY | LOAD | RECOVERDB | REORG
    | REPAIR | STARTDB | STATS | STOPDB
    ;

system_privileges
    : system_privilege { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | system_privileges ',' system_privilege { YYGUARD; APPEND($1, $2, $3); }
    ;

system_privilege
    : ACCESSCTRL | ARCHIVE | BINDADD | BINDAGENT | BSDS | CREATEALIAS | CREATEDBA | CREATEDBC | CREATESG
    | CREATETMTAB | CREATE_SECURE_OBJECT | DATAACCESS | DEBUGSESSION | DISPLAY | EXPLAIN | MONITOR1 | MONITOR2
    | RECOVER | SQLADM | STOPALL | STOSPACE | SYSADM | SYSCTRL | SYSOPR | TRACE
    | DBADM dbadm_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

dbadm_options
    : dbadm_option
    | dbadm_option dbadm_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

dbadm_option
    : WITH ACCESSCTRL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | WITHOUT ACCESSCTRL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | WITH DATAACCESS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | WITHOUT DATAACCESS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

plan_privileges
    : BIND
    | EXECUTE
    | BIND ',' EXECUTE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | EXECUTE ',' BIND { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

collection_privilege
    : CREATE
    | PACKADM
    ;

collection_names
    : '*'
    | simple_names
    ;

package_privileges
    : ALL
    | package_privilege_list
    ;

package_privilege_list
    : package_privilege { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | package_privilege_list ',' package_privilege { YYGUARD; APPEND($1, $2, $3); }
    ;

package_privilege
    : BIND
    | COPY
    | EXECUTE
    | RUN
    ;

package_word
    : PACKAGE
    | PROGRAM
    ;

package_names
    : package_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | package_names ',' package_name { YYGUARD; APPEND($1, $2, $3); }
    ;

package_name
    : identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | identifier '.' '*' { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;

routine_targets
    : '*'
    | routine_target_list
    ;

routine_target_list
    : routine_target { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | routine_target_list ',' routine_target { YYGUARD; APPEND($1, $2, $3); }
    ;

routine_target
    : routine_name
    | routine_name opt_drop_parameter_types_present { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | identifier '.' '*' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_drop_parameter_types_present
    : '(' ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | '(' drop_parameter_type_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

schema_privileges
    : schema_privilege { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | schema_privileges ',' schema_privilege { YYGUARD; APPEND($1, $2, $3); }
    ;

schema_privilege
    : ALTERIN
    | CREATEIN
    | DROPIN
    ;

schema_targets
    : '*'
    | simple_names
    ;

sequence_privileges
    : sequence_privilege { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | sequence_privileges ',' sequence_privilege { YYGUARD; APPEND($1, $2, $3); }
    ;

sequence_privilege
    : ALTER
    | USAGE
    | SELECT
    ;

/* ---- name lists ---- */
qualified_names
    : qualified_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | qualified_names ',' qualified_name { YYGUARD; APPEND($1, $2, $3); }
    ;

simple_names
    : simple_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | simple_names ',' simple_name { YYGUARD; APPEND($1, $2, $3); }
    ;

routine_names
    : routine_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | routine_names ',' routine_name { YYGUARD; APPEND($1, $2, $3); }
    ;
