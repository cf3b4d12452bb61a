/* TEMPORARY stand-ins for the nonterminals that the MODEL, CASE and ALTER
   TABLE fragments use but whose own rules are not written yet: the other
   ALTER statements, and the first-half table, LOB and partition clauses
   that are not in the tree yet. Each group drops out once a fragment defines
   its nonterminal. Small real-looking forms (building temporary lists only)
   where the tests need input to reach the rules; ZZ_STANDIN_NEVER with a
   distinct second token elsewhere, so the stand-ins do not conflict with
   one another. */

alter_cluster_statement
    : ZZ_STANDIN_NEVER CLUSTER
    ;

alter_dimension_statement
    : ZZ_STANDIN_NEVER DIMENSION
    ;

alter_diskgroup_statement
    : ZZ_STANDIN_NEVER DISKGROUP
    ;

alter_outline_statement
    : ZZ_STANDIN_NEVER OUTLINE
    ;

alter_resource_cost_statement
    : ZZ_STANDIN_NEVER RESOURCE
    ;

alter_java_statement
    : ZZ_STANDIN_NEVER JAVA
    ;

alter_materialized_view_statement
    : ZZ_STANDIN_NEVER MATERIALIZED
    ;

alter_materialized_view_log_statement
    : ZZ_STANDIN_NEVER SNAPSHOT
    ;

alter_operator_statement
    : ZZ_STANDIN_NEVER OPERATOR
    ;

alter_index_statement
    : ZZ_STANDIN_NEVER INDEX
    ;

alter_role_statement
    : ZZ_STANDIN_NEVER ROLE
    ;

alter_rollback_segment_statement
    : ZZ_STANDIN_NEVER ROLLBACK
    ;

alter_sequence_statement
    : ZZ_STANDIN_NEVER SEQUENCE
    ;

alter_session_statement
    : ZZ_STANDIN_NEVER SESSION
    ;

alter_tablespace_statement
    : ZZ_STANDIN_NEVER TABLESPACE
    ;

alter_trigger_statement
    : ZZ_STANDIN_NEVER TRIGGER
    ;

alter_type_statement
    : ZZ_STANDIN_NEVER TYPE
    ;

alter_view_statement
    : ZZ_STANDIN_NEVER VIEW
    ;

alter_package_statement
    : ZZ_STANDIN_NEVER PACKAGE
    ;

alter_procedure_statement
    : ZZ_STANDIN_NEVER PROCEDURE
    ;

alter_function_statement
    : ZZ_STANDIN_NEVER FUNCTION
    ;

alter_user_statement
    : ZZ_STANDIN_NEVER USER
    ;

alter_profile_statement
    : ZZ_STANDIN_NEVER PROFILE
    ;

alter_system_statement
    : ZZ_STANDIN_NEVER SYSTEM
    ;

alter_database_statement
    : ZZ_STANDIN_NEVER DATABASE
    ;

alter_indextype_statement
    : ZZ_STANDIN_NEVER INDEXTYPE
    ;

alter_flashback_archive_statement
    : ZZ_STANDIN_NEVER FLASHBACK
    ;

overflow_partition_list
    : ZZ_STANDIN_NEVER PARTITION
    ;

shrink_clause
    : SHRINK SPACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

object_name_list
    : object_name
    | object_name_list ',' object_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

add_or_drop
    : ADD
    | DROP
    ;

index_partition_description
    : PARTITION name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

including_or_excluding
    : including_keyword
    | EXCLUDING
    ;