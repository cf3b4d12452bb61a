/* Rules 1601..1720 of the Sybase grammar: the end of the key and index
   column lists (a column with ASC or DESC), the PRIMARY KEY and UNIQUE words
   with their constraint category, CREATE VIEW, and GRANT and REVOKE with their
   privilege, object and grantee lists. Every GRANT and REVOKE form takes FROM
   and TO alike. The privilege, object and grantee parts become
   RPN_GrantPrivilegeList, RPN_GrantOnObjects and RPN_GranteeList nodes; the
   bodies are transparent lists spliced into RPN_Grant and RPN_Revoke. */

indexed_column
    : /*#1601*/ simple_name opt_sort_order { YYGUARD; BUILD($$, RPN_Column, $1, $2); }
    ;

opt_sort_order
    : /*#1602*/
    | /*#1603*/ sort_order
    ;

sort_order
    : /*#1604*/ ASC
    | /*#1605*/ DESC
    ;

/* The category goes on the value handed on, which the constraint absorbs. */
key_constraint_kind
    : /*#1606*/ PRIMARY KEY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); CONSTRAINT_CAT($$, 37); }
    | /*#1607*/ UNIQUE { YYGUARD; CONSTRAINT_CAT($$, 36); }
    ;

/* Every reduction right after CREATE takes a new conflict ticket, also on
   trial threads: readings that part here merge without an ambiguity. */
create_view_ticket
    : /*#1608*/ [ CONFLICT_TICKET(); ]
    ;

create_view_statement
    : /*#1609*/ CREATE create_view_ticket create_view_body
      { YYGUARD; BUILD($$, RPN_CreateView, $1, $3); WRAP($$, RPN_Stmt); }
    ;

/* AS and the query form the RPN_CreateAs node, whose deferred check compares
   the view's column list with the select list. */
create_view_body
    : /*#1610*/ VIEW object_name opt_view_column_list AS select_query opt_with_check_option
      { YYGUARD; BUILD($4, RPN_CreateAs, $4, $5); CHECK_EVENT($4, 116); BUILD($$, TMP_LIST, $1, $2, $3, $4, $6); }
    ;

opt_with_check_option
    : /*#1611*/
    | /*#1612*/ WITH CHECK OPTION { YYGUARD; BUILD($$, RPN_WithCheckOption, $1, $2, $3); }
    ;

/* An empty marker after REVOKE; it builds nothing. */
revoke_marker
    : /*#1613*/
    ;

revoke_statement
    : /*#1614*/ REVOKE revoke_marker revoke_body { YYGUARD; BUILD($$, RPN_Revoke, $1, $3); WRAP($$, RPN_Stmt); }
    ;

revoke_body
    : /*#1615*/ revoke_object_privileges
    | /*#1616*/ revoke_builtin_select
    | /*#1617*/ revoke_command_privileges
    | /*#1618*/ revoke_default_permissions
    | /*#1619*/ revoke_role
    | /*#1620*/ revoke_dbcc_privileges
    ;

revoke_dbcc_privileges
    : /*#1621*/ dbcc_privilege_list from_or_to user_grantee_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

revoke_role
    : /*#1622*/ ROLE role_grantee_list from_or_to user_grantee_list
      { YYGUARD; WRAP($1, RPN_GrantPrivilege); WRAP($1, RPN_GrantPrivilegeList); WRAP($2, RPN_GranteeList);
        BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "15.0.0", "REVOKE ROLE"); }
    ;

revoke_default_permissions
    : /*#1623*/ DEFAULT PERMISSIONS ON SYSTEM TABLES
      { YYGUARD; BUILD($1, RPN_GrantPrivilege, $1, $2); WRAP($1, RPN_GrantPrivilegeList);
        BUILD($4, RPN_GrantObjectType, $4, $5); WRAP($4, RPN_GrantOnObjects);
        BUILD($$, TMP_LIST, $1, $3, $4); SUPPORTED($$, "15.0.0", "REVOKE DEFAULT PERMISSIONS ON SYSTEM TABLES"); }
    ;

revoke_builtin_select
    : /*#1624*/ SELECT ON BUILTIN object_name from_or_to user_grantee_list
      { YYGUARD; WRAP($1, RPN_GrantPrivilege); WRAP($1, RPN_GrantPrivilegeList); WRAP($3, RPN_GrantObjectType);
        WRAP($4, RPN_GrantOnObject); BUILD($3, RPN_GrantOnObjects, $3, $4); BUILD($$, TMP_LIST, $1, $2, $3, $5, $6); }
    ;

revoke_object_privileges
    : /*#1625*/ opt_grant_option_for object_privileges ON privilege_object from_or_to grantees opt_cascade
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    ;

opt_cascade
    : /*#1626*/
    | /*#1627*/ CASCADE { YYGUARD; WRAP($$, RPN_CascadeGrants); }
    ;

opt_grant_option_for
    : /*#1628*/
    | /*#1629*/ GRANT OPTION FOR { YYGUARD; BUILD($1, RPN_GrantOption, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    ;

revoke_command_privileges
    : /*#1630*/ command_privileges from_or_to grantees { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

grant_statement
    : /*#1631*/ grant_body { YYGUARD; WRAP($$, RPN_Stmt); }
    ;

grant_body
    : /*#1632*/ grant_object_privileges
    | /*#1633*/ grant_builtin_select
    | /*#1634*/ grant_command_privileges
    | /*#1635*/ grant_default_permissions
    | /*#1636*/ grant_role
    | /*#1637*/ grant_set_privilege
    | /*#1638*/ grant_dbcc_privileges
    ;

grant_dbcc_privileges
    : /*#1639*/ GRANT dbcc_privilege_list from_or_to user_grantee_list { YYGUARD; BUILD($$, RPN_Grant, $1, $2, $3, $4); }
    ;

dbcc_privilege_list
    : /*#1640*/ dbcc_privilege { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1641*/ dbcc_privilege_list ',' dbcc_privilege { YYGUARD; APPEND($1, $2, $3); }
    ;

dbcc_privilege
    : /*#1642*/ DBCC dbcc_grantable_command opt_dbcc_privilege_scope
      { YYGUARD; BUILD($1, RPN_GrantPrivilege, $1, $2); WRAP($1, RPN_GrantPrivilegeList); BUILD($$, TMP_LIST, $1, $3); }
    ;

dbcc_grantable_command
    : /*#1643*/ CHECKALLOC
    | /*#1644*/ CHECKCATALOG
    | /*#1645*/ CHECKDB
    | /*#1646*/ CHECKINDEX
    | /*#1647*/ CHECKSTORAGE
    | /*#1648*/ CHECKTABLE
    | /*#1649*/ CHECKVERIFY
    | /*#1650*/ FIX_TEXT
    | /*#1651*/ INDEXALLOC
    | /*#1652*/ REINDEX
    | /*#1653*/ TABLEALLOC
    | /*#1654*/ TUNE
    ;

opt_dbcc_privilege_scope
    : /*#1655*/
    | /*#1656*/ ON ALL
      { YYGUARD; WRAP($2, RPN_GrantOnObject); WRAP($2, RPN_GrantOnObjects); BUILD($$, TMP_LIST, $1, $2); }
    | /*#1657*/ ON database_name
      { YYGUARD; WRAP($2, RPN_GrantOnObject); WRAP($2, RPN_GrantOnObjects); BUILD($$, TMP_LIST, $1, $2); }
    ;

grant_set_privilege
    : /*#1658*/ GRANT SET PROXY from_or_to role_grantee_list restrict_role_clause
      { YYGUARD; BUILD($2, RPN_GrantPrivilege, $2, $3); WRAP($2, RPN_GrantPrivilegeList); WRAP($5, RPN_GranteeList);
        BUILD($$, RPN_Grant, $1, $2, $4, $5, $6); SUPPORTED($$, "15.0.0", "GRANT SET PROXY TO"); }
    | /*#1659*/ GRANT SET TRACING from_or_to role_grantee_list restrict_role_clause
      { YYGUARD; BUILD($2, RPN_GrantPrivilege, $2, $3); WRAP($2, RPN_GrantPrivilegeList); WRAP($5, RPN_GranteeList);
        BUILD($$, RPN_Grant, $1, $2, $4, $5, $6); SUPPORTED($$, "15.5.0", "GRANT SET TRACING TO"); }
    ;

restrict_role_clause
    : /*#1660*/ RESTRICT ROLE restricted_roles { YYGUARD; BUILD($$, RPN_RestrictRole, $1, $2, $3); }
    ;

restricted_roles
    : /*#1661*/ role_grantee_list
    | /*#1662*/ ALL { YYGUARD; WRAP($1, RPN_Grantee); BUILD($$, RPN_GranteeList, $1); }
    | /*#1663*/ SYSTEM { YYGUARD; WRAP($1, RPN_Grantee); BUILD($$, RPN_GranteeList, $1); }
    ;

grant_role
    : /*#1664*/ GRANT ROLE role_grantee_list from_or_to user_grantee_list
      { YYGUARD; WRAP($2, RPN_GrantPrivilege); WRAP($2, RPN_GrantPrivilegeList); WRAP($3, RPN_GranteeList);
        BUILD($$, RPN_Grant, $1, $2, $3, $4, $5); SUPPORTED($$, "15.0.0", "GRANT ROLE"); }
    ;

role_grantee_list
    : /*#1665*/ role_grantee { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1666*/ role_grantee_list ',' role_grantee { YYGUARD; APPEND($1, $2, $3); }
    ;

role_grantee
    : /*#1667*/ role_name { YYGUARD; WRAP($$, RPN_Grantee); }
    | /*#1668*/ local_variable { YYGUARD; WRAP($$, RPN_Grantee); }
    ;

grant_default_permissions
    : /*#1669*/ GRANT DEFAULT PERMISSIONS ON SYSTEM TABLES
      { YYGUARD; BUILD($2, RPN_GrantPrivilege, $2, $3); WRAP($2, RPN_GrantPrivilegeList);
        BUILD($5, RPN_GrantObjectType, $5, $6); WRAP($5, RPN_GrantOnObjects);
        BUILD($$, RPN_Grant, $1, $2, $4, $5); SUPPORTED($$, "15.0.0", "GRANT DEFAULT PERMISSIONS ON SYSTEM TABLES"); }
    ;

grant_builtin_select
    : /*#1670*/ GRANT SELECT ON BUILTIN object_name from_or_to user_grantee_list
      { YYGUARD; WRAP($2, RPN_GrantPrivilege); WRAP($2, RPN_GrantPrivilegeList); WRAP($4, RPN_GrantObjectType);
        WRAP($5, RPN_GrantOnObject); BUILD($4, RPN_GrantOnObjects, $4, $5); BUILD($$, RPN_Grant, $1, $2, $3, $4, $6, $7); }
    ;

grant_command_privileges
    : /*#1671*/ GRANT command_privileges from_or_to grantees { YYGUARD; BUILD($$, RPN_Grant, $1, $2, $3, $4); }
    ;

command_privileges
    : /*#1672*/ ALL opt_privileges_keyword
      { YYGUARD; BUILD($1, RPN_GrantPrivilege, $1, $2); BUILD($$, RPN_GrantPrivilegeList, $1); }
    | /*#1673*/ command_privilege_list
    ;

command_privilege_list
    : /*#1674*/ command_privilege { YYGUARD; WRAP($$, RPN_GrantPrivilegeList); }
    | /*#1675*/ command_privilege_list ',' command_privilege { YYGUARD; APPEND($1, $2, $3); }
    ;

command_privilege
    : /*#1676*/ grantable_command { YYGUARD; WRAP($$, RPN_GrantPrivilege); }
    ;

grantable_command
    : /*#1677*/ CREATE DATABASE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1678*/ CREATE DEFAULT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1679*/ CREATE PROCEDURE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1680*/ CREATE RULE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1681*/ CREATE TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1682*/ CREATE VIEW { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1683*/ SET PROXY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1684*/ SET TRACING { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "15.5.0", "SET TRACING"); }
    | /*#1685*/ SET SESSION AUTHORIZATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1686*/ CREATE ENCRYPTION KEY
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "15.5.0", "CREATE ENCRYPTION KEY"); }
    ;

grant_object_privileges
    : /*#1687*/ GRANT object_privileges ON privilege_object from_or_to grantees opt_with_grant_option
      { YYGUARD; BUILD($$, RPN_Grant, $1, $2, $3, $4, $5, $6, $7); }
    ;

object_privileges
    : /*#1688*/ ALL opt_privileges_keyword
      { YYGUARD; BUILD($1, RPN_GrantPrivilege, $1, $2); BUILD($$, RPN_GrantPrivilegeList, $1); }
    | /*#1689*/ object_privilege_list
    ;

privilege_object
    : /*#1690*/ object_name opt_privilege_columns
      { YYGUARD; BUILD($1, RPN_GrantOnObject, $1, $2); BUILD($$, RPN_GrantOnObjects, $1); }
    ;

object_privilege_list
    : /*#1691*/ object_privilege { YYGUARD; WRAP($$, RPN_GrantPrivilegeList); }
    | /*#1692*/ object_privilege_list ',' object_privilege { YYGUARD; APPEND($1, $2, $3); }
    ;

object_privilege
    : /*#1693*/ SELECT opt_privilege_columns { YYGUARD; BUILD($$, RPN_GrantPrivilege, $1, $2); }
    | /*#1694*/ UPDATE opt_privilege_columns { YYGUARD; BUILD($$, RPN_GrantPrivilege, $1, $2); }
    | /*#1695*/ INSERT { YYGUARD; WRAP($$, RPN_GrantPrivilege); }
    | /*#1696*/ DELETE_ { YYGUARD; WRAP($$, RPN_GrantPrivilege); }
    | /*#1697*/ REFERENCES opt_privilege_columns { YYGUARD; BUILD($$, RPN_GrantPrivilege, $1, $2); }
    | /*#1698*/ UPDATE STATISTICS { YYGUARD; BUILD($$, RPN_GrantPrivilege, $1, $2); }
    | /*#1699*/ DELETE_ STATISTICS { YYGUARD; BUILD($$, RPN_GrantPrivilege, $1, $2); }
    | /*#1700*/ TRUNCATE TABLE { YYGUARD; BUILD($$, RPN_GrantPrivilege, $1, $2); }
    | /*#1701*/ exec_keyword { YYGUARD; WRAP($$, RPN_GrantPrivilege); }
    | /*#1702*/ DECRYPT { YYGUARD; SUPPORTED($1, "15.5.0", "DECRYPT"); BUILD($$, RPN_GrantPrivilege, $1); }
    ;

grantees
    : /*#1703*/ PUBLIC { YYGUARD; WRAP($1, RPN_Grantee); BUILD($$, RPN_GranteeList, $1); }
    | /*#1704*/ user_grantee_list
    ;

user_grantee_list
    : /*#1705*/ user_grantee { YYGUARD; WRAP($$, RPN_GranteeList); }
    | /*#1706*/ user_grantee_list ',' user_grantee { YYGUARD; APPEND($1, $2, $3); }
    ;

user_grantee
    : /*#1707*/ user_name { YYGUARD; WRAP($$, RPN_Grantee); }
    | /*#1708*/ local_variable { YYGUARD; WRAP($$, RPN_Grantee); }
    ;

opt_with_grant_option
    : /*#1709*/
    | /*#1710*/ WITH GRANT OPTION { YYGUARD; BUILD($2, RPN_GrantOption, $2, $3); BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_privileges_keyword
    : /*#1711*/
    | /*#1712*/ PRIVILEGES
    ;

opt_privilege_columns
    : /*#1713*/
    | /*#1714*/ privilege_columns
    ;

privilege_columns
    : /*#1715*/ '(' privilege_column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

privilege_column_list
    : /*#1716*/ privilege_column { YYGUARD; WRAP($$, RPN_ColumnList); }
    | /*#1717*/ privilege_column_list ',' privilege_column { YYGUARD; APPEND($1, $2, $3); }
    ;

privilege_column
    : /*#1718*/ simple_name { YYGUARD; WRAP($$, RPN_Column); }
    ;

from_or_to
    : /*#1719*/ FROM
    | /*#1720*/ TO
    ;
