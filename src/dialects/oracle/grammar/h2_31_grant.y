/* System privileges and predefined role words, and the GRANT and REVOKE
   statements. A privilege entry of several words is a group of its keyword
   leaves (dissolved into the node that takes it); some entries carry the
   version they appeared in. */

system_privilege
    : ADMINISTER ANY SQL_ TUNING SET { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | ADMINISTER DATABASE TRIGGER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ADMINISTER SQL_ MANAGEMENT OBJECT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "ADMINISTER SQL MANAGEMENT OBJECT"); }
    | ADMINISTER SQL_ TUNING SET { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | ADVISOR
    | ALTER ANY ASSEMBLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); UNDOCUMENTED($$, "11.2.0", "ALTER ANY ASSEMBLY"); }
    | ALTER ANY CLUSTER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ALTER ANY CUBE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.2.0", "ALTER ANY CUBE"); }
    | ALTER ANY CUBE DIMENSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "ALTER ANY CUBE DIMENSION"); }
    | ALTER ANY DIMENSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ALTER ANY EDITION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); UNDOCUMENTED($$, "11.2.0", "ALTER ANY EDITION"); }
    | ALTER ANY INDEX { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ALTER ANY INDEXTYPE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ALTER ANY LIBRARY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "11.1.0", "ALTER ANY LIBRARY"); }
    | ALTER ANY MATERIALIZED VIEW { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | ALTER ANY MINING MODEL { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "ALTER ANY MINING MODEL"); }
    | ALTER ANY SNAPSHOT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ALTER ANY OPERATOR { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ALTER ANY OUTLINE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ALTER ANY PROCEDURE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ALTER ANY ROLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ALTER ANY SEQUENCE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ALTER ANY SQL_ PROFILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | ALTER ANY TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ALTER ANY TRIGGER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ALTER ANY TYPE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ALTER DATABASE LINK { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.2.0", "ALTER DATABASE LINK"); }
    | ALTER DATABASE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ALTER PUBLIC DATABASE LINK { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "ALTER PUBLIC DATABASE LINK"); }
    | ALTER PROFILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ALTER RESOURCE COST { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ALTER ROLLBACK SEGMENT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ALTER SESSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ALTER SYSTEM { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ALTER TABLESPACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ALTER USER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ANALYZE ANY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ANALYZE ANY DICTIONARY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "11.1.0", "ANALYZE ANY DICTIONARY"); }
    | AQ_ADMINISTRATOR_ROLE
    | AQ_USER_ROLE
    | AUDIT ANY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | AUDIT SYSTEM { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | BACKUP ANY TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | BECOME USER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CHANGE NOTIFICATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | COMMENT ANY MINING MODEL { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "COMMENT ANY MINING MODEL"); }
    | COMMENT ANY TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CONNECT
    | RESOURCE
    | DBA
    | CREATE ANY ASSEMBLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); UNDOCUMENTED($$, "11.2.0", "CREATE [ANY] ASSEMBLY"); }
    | CREATE ASSEMBLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); UNDOCUMENTED($$, "11.2.0", "CREATE [ANY] ASSEMBLY"); }
    | CREATE ANY CLUSTER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE ANY CONTEXT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE ANY CUBE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.2.0", "CREATE ANY CUBE"); }
    | CREATE ANY CUBE BUILD PROCESS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "10.2.0", "CREATE ANY CUBE BUILD PROCESS"); }
    | CREATE ANY CUBE DIMENSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "CREATE ANY CUBE DIMENSION"); }
    | CREATE ANY DIMENSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE ANY DIRECTORY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE ANY EDITION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "11.2.0", "CREATE ANY EDITION"); }
    | CREATE ANY INDEX { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE ANY INDEXTYPE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE ANY MINING MODEL { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "CREATE ANY MINING MODEL"); }
    | CREATE ANY JOB { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE ANY LIBRARY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE ANY MATERIALIZED VIEW { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | CREATE ANY MEASURE FOLDER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "CREATE ANY MEASURE FOLDER"); }
    | CREATE ANY SNAPSHOT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE ANY OPERATOR { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE ANY OUTLINE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE ANY PROCEDURE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE ANY SEQUENCE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE ANY SQL_ PROFILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | CREATE ANY SYNONYM { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE ANY TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE ANY TRIGGER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE ANY TYPE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE ANY VIEW { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE CLUSTER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CREATE CUBE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "10.2.0", "CREATE CUBE"); }
    | CREATE CUBE BUILD PROCESS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "CREATE CUBE BUILD PROCESS"); }
    | CREATE CUBE DIMENSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.2.0", "CREATE CUBE DIMENSION"); }
    | CREATE DATABASE LINK { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE DIMENSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CREATE EXTERNAL JOB { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE INDEXTYPE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CREATE MINING MODEL { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.2.0", "CREATE MINING MODEL"); }
    | CREATE JOB { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CREATE LIBRARY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CREATE MATERIALIZED VIEW { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE MEASURE FOLDER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.2.0", "CREATE MEASURE FOLDER"); }
    | CREATE OPERATOR { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CREATE PROCEDURE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CREATE PROFILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CREATE PUBLIC DATABASE LINK { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | CREATE PUBLIC SYNONYM { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE ROLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CREATE ROLLBACK SEGMENT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CREATE SEQUENCE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CREATE SESSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CREATE SYNONYM { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CREATE TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CREATE TABLESPACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CREATE TRIGGER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CREATE TYPE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CREATE USER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CREATE VIEW { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DEBUG ANY PROCEDURE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DEBUG CONNECT SESSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DELETE_ ANY CUBE DIMENSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "DELETE ANY CUBE DIMENSION"); }
    | DELETE_ ANY MEASURE FOLDER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "DELETE ANY MEASURE FOLDER"); }
    | DELETE_ ANY TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DELETE_CATALOG_ROLE
    | DROP ANY ASSEMBLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); UNDOCUMENTED($$, "11.2.0", "DROP ANY ASSEMBLY"); }
    | DROP ASSEMBLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); UNDOCUMENTED($$, "11.2.0", "DROP ANY ASSEMBLY"); }
    | DROP ANY CLUSTER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP ANY CONTEXT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP ANY CUBE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.2.0", "DROP ANY CUBE"); }
    | DROP ANY CUBE BUILD PROCESS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "10.2.0", "DROP ANY CUBE BUILD PROCESS"); }
    | DROP ANY CUBE DIMENSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "DROP ANY CUBE DIMENSION"); }
    | DROP ANY DIMENSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP ANY DIRECTORY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP ANY EDITION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "11.2.0", "DROP ANY EDITION"); }
    | DROP ANY INDEX { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP ANY INDEXTYPE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP ANY LIBRARY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP ANY MATERIALIZED VIEW { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DROP ANY MEASURE FOLDER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "DROP ANY MEASURE FOLDER"); }
    | DROP ANY MINING MODEL { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "DROP ANY MINING MODEL"); }
    | DROP ANY SNAPSHOT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP ANY OPERATOR { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP ANY OUTLINE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP ANY PROCEDURE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP ANY ROLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP ANY SEQUENCE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP ANY SQL_ PROFILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DROP ANY SYNONYM { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP ANY TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP ANY TRIGGER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP ANY TYPE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP ANY VIEW { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP PROFILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DROP PUBLIC DATABASE LINK { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | DROP PUBLIC SYNONYM { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP ROLLBACK SEGMENT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP TABLESPACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DROP USER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | EXECUTE ANY ASSEMBLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); UNDOCUMENTED($$, "11.2.0", "EXECUTE ANY ASSEMBLY"); }
    | EXECUTE ASSEMBLY
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, TMP_LIST, $1, $2); UNDOCUMENTED($$, "11.2.0", "EXECUTE ANY ASSEMBLY"); ]
    | EXECUTE ANY CLASS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | EXECUTE ANY INDEXTYPE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | EXECUTE ANY LIBRARY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "11.1.0", "EXECUTE ANY LIBRARY"); }
    | EXECUTE ANY OPERATOR { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | EXECUTE ANY PROCEDURE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | EXECUTE ANY PROGRAM { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | EXECUTE ANY TYPE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | EXECUTE_CATALOG_ROLE
    | EXEMPT ACCESS POLICY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); UNDOCUMENTED($$, "11.1.0", "EXEMPT ACCESS POLICY"); }
    | EXEMPT IDENTITY POLICY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | EXP_FULL_DATABASE
    | EXPORT FULL DATABASE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | FLASHBACK ANY TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | FLASHBACK ARCHIVE ADMINISTER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.2.0", "FLASHBACK ARCHIVE ADMINISTER"); }
    | FORCE ANY TRANSACTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | FORCE TRANSACTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | GLOBAL QUERY REWRITE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | GRANT ANY OBJECT PRIVILEGE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | GRANT ANY PRIVILEGE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | GRANT ANY ROLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | IMP_FULL_DATABASE
    | IMPORT FULL DATABASE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | INSERT ANY CUBE DIMENSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "INSERT ANY CUBE DIMENSION"); }
    | INSERT ANY TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | INSERT ANY MEASURE FOLDER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "INSERT ANY MEASURE FOLDER"); }
    | LOCK ANY TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | MANAGE ANY FILE_ GROUP { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); UNDOCUMENTED($$, "", "MANAGE [ANY] FILE GROUP"); }
    | MANAGE FILE_ GROUP { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); UNDOCUMENTED($$, "", "MANAGE [ANY] FILE GROUP"); }
    | MANAGE SCHEDULER { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | MANAGE TABLESPACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | MERGE ANY VIEW { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | ON COMMIT REFRESH { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | QUERY REWRITE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | RECOVERY_CATALOG_OWNER
    | RESTRICTED SESSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | RESUMABLE
    | SELECT ANY CUBE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.2.0", "SELECT ANY CUBE"); }
    | SELECT ANY CUBE DIMENSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "SELECT ANY CUBE DIMENSION"); }
    | SELECT ANY DICTIONARY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SELECT ANY MINING MODEL { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "SELECT ANY MINING MODEL"); }
    | SELECT ANY SEQUENCE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SELECT ANY TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SELECT ANY TRANSACTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SELECT_CATALOG_ROLE
    | SNMPAGENT
    | SYSDBA
    | SYSOPER
    | UNDER ANY TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); UNDOCUMENTED($$, "", "UNDER ANY TABLE"); }
    | UNDER ANY TYPE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | UNDER ANY VIEW { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | UNLIMITED TABLESPACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | UPDATE ANY CUBE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.2.0", "UPDATE ANY CUBE"); }
    | UPDATE ANY CUBE BUILD PROCESS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); SUPPORTED($$, "10.2.0", "UPDATE ANY CUBE BUILD PROCESS"); }
    | UPDATE ANY CUBE DIMENSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "10.2.0", "UPDATE ANY CUBE DIMENSION"); }
    | UPDATE ANY TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

grant_clause
    : GRANT ALL PRIVILEGES TO grant_grantee_list grant_opt_admin_option
      { YYGUARD; WRAP($2, RPN_GrantPrivilege); WRAP($2, RPN_GrantPrivilegeList);
        BUILD($$, RPN_Grant, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    | GRANT grant_privilege_or_role_list TO grant_grantee_list grant_opt_admin_option
      { YYGUARD; BUILD($$, RPN_Grant, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    | GRANT grant_object_privilege_list ON grant_object TO grant_grantee_list grant_opt_object_options
      { YYGUARD; BUILD($$, RPN_Grant, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
    ;

revoke_clause
    : REVOKE grant_privilege_or_role_list FROM grant_grantee_list
      { YYGUARD; BUILD($$, RPN_Revoke, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | REVOKE ALL PRIVILEGES FROM grant_grantee_list
      { YYGUARD; BUILD($$, RPN_Revoke, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    | REVOKE grant_object_privilege_list ON qualified_name FROM grant_grantee_list cascade_constraints
      grant_opt_force_word
      { YYGUARD; BUILD($$, RPN_Revoke, $1, $2, $3, $4, $5, $6, $7, $8); WRAP($$, RPN_Stmt); }
    | REVOKE grant_object_privilege_list ON JAVA grant_java_kind qualified_name FROM grant_grantee_list
      cascade_constraints grant_opt_force_word
      { YYGUARD; BUILD($$, RPN_Revoke, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); WRAP($$, RPN_Stmt); }
    | REVOKE grant_object_privilege_list ON DIRECTORY qualified_name FROM grant_grantee_list
      cascade_constraints grant_opt_force_word
      { YYGUARD; BUILD($$, RPN_Revoke, $1, $2, $3, $4, $5, $6, $7, $8, $9); WRAP($$, RPN_Stmt); }
    ;

grant_privilege_or_role_list
    : grant_privilege_or_role { YYGUARD; BUILD($$, RPN_GrantPrivilegeList, $1); }
    | grant_privilege_or_role_list ',' grant_privilege_or_role { YYGUARD; APPEND($1, $2, $3); }
    ;

grant_privilege_or_role
    : system_privilege { YYGUARD; BUILD($$, RPN_GrantPrivilege, $1); }
    | HS_ADMIN_ROLE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); WRAP($1, RPN_GrantOnObject);
        BUILD($$, RPN_GrantOnObjects, $1); }
    | name { YYGUARD; WRAP($1, RPN_GrantOnObject); BUILD($$, RPN_GrantOnObjects, $1); }
    ;

grant_object_privilege_list
    : grant_object_privilege { YYGUARD; BUILD($$, RPN_GrantPrivilegeList, $1); }
    | grant_object_privilege_list ',' grant_object_privilege { YYGUARD; APPEND($1, $2, $3); }
    ;

grant_object_privilege
    : grant_object_privilege_word grant_opt_columns { YYGUARD; BUILD($$, RPN_GrantPrivilege, $1, $2); }
    | ALL grant_opt_columns { YYGUARD; BUILD($$, RPN_GrantPrivilege, $1, $2); }
    | ALL PRIVILEGES grant_opt_columns { YYGUARD; BUILD($$, RPN_GrantPrivilege, $1, $2, $3); }
    | dd_mview_object_privilege { YYGUARD; BUILD($$, RPN_GrantPrivilege, $1); }
    ;

/* The object privileges of a materialized view. The same words are system
   privileges too; followed by a comma both readings go on until ON or TO
   decides. */
dd_mview_object_privilege
    : QUERY REWRITE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ON COMMIT REFRESH { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

grant_opt_columns
    : /* empty */
    | '(' column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

grant_object_privilege_word
    : ALTER
    | DELETE_
    | EXECUTE
    | DEBUG
    | MERGE
    | FLASHBACK { YYGUARD; UNDOCUMENTED($1, "", "FLASHBACK"); }
    | INDEX
    | INSERT
    | READ
    | REFERENCES
    | SELECT
    | UNDER { YYGUARD; SUPPORTED($1, "9.0.1", "UNDER"); }
    | UPDATE
    | WRITE { YYGUARD; SUPPORTED($1, "9.0.1", "WRITE"); }
    | USE { YYGUARD; SUPPORTED($1, "11.2.0", "USE"); }
    ;

grant_object
    : qualified_name { YYGUARD; WRAP($1, RPN_GrantOnObject); BUILD($$, RPN_GrantOnObjects, $1); }
    | DIRECTORY qualified_name
      { YYGUARD; WRAP($1, RPN_GrantObjectType); WRAP($2, RPN_GrantOnObject); BUILD($$, RPN_GrantOnObjects, $1, $2); }
    | JAVA grant_java_kind qualified_name
      { YYGUARD; BUILD($1, RPN_GrantObjectType, $1, $2); WRAP($3, RPN_GrantOnObject);
        BUILD($$, RPN_GrantOnObjects, $1, $3); }
    | EDITION qualified_name
      { YYGUARD; SUPPORTED($1, "11.2.0", "EDITION"); WRAP($1, RPN_GrantObjectType); WRAP($2, RPN_GrantOnObject);
        BUILD($$, RPN_GrantOnObjects, $1, $2); }
    ;

grant_java_kind
    : SOURCE
    | RESOURCE
    ;

grant_grantee_list
    : grant_grantee { YYGUARD; BUILD($$, RPN_GranteeList, $1); }
    | grant_grantee_list ',' grant_grantee { YYGUARD; APPEND($1, $2, $3); }
    ;

grant_grantee
    : name { YYGUARD; BUILD($$, RPN_Grantee, $1); }
    | name IDENTIFIED BY name
      { YYGUARD; WRAP($4, RPN_UserPassword); BUILD($$, RPN_Grantee, $1, $2, $3, $4);
        SUPPORTED($$, "9.0.1", "IDENTIFIED BY password"); }
    | HS_ADMIN_ROLE
      { YYGUARD; MESSAGE($1, SEV_INFO, "The name of the identifier might conflict with a keyword");
        RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); BUILD($$, RPN_Grantee, $1); }
    | PUBLIC { YYGUARD; BUILD($$, RPN_Grantee, $1); }
    ;

grant_opt_admin_option
    : /* empty */
    | WITH ADMIN_ OPTION { YYGUARD; BUILD($2, RPN_AdminOption, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    ;

/* WITH GRANT OPTION comes before WITH HIERARCHY OPTION when both are
   written. */
grant_opt_object_options
    : /* empty */
    | grant_grant_option
    | grant_hierarchy_option
    | grant_grant_option grant_hierarchy_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

grant_grant_option
    : WITH GRANT OPTION { YYGUARD; BUILD($2, RPN_GrantOption, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    ;

grant_hierarchy_option
    : WITH HIERARCHY OPTION
      { YYGUARD; BUILD($2, RPN_HierarchyOption, $2, $3); SUPPORTED($2, "9.0.1", "WITH HIERARCHY OPTION");
        BUILD($$, TMP_LIST, $1, $2); }
    ;

grant_opt_force_word
    : /* empty */
    | FORCE
    ;
