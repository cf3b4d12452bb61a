/* Rules 1659..1736: ALTER APPLICATION ROLE, ALTER ASSEMBLY and ALTER
   AUTHORIZATION. An ALTER ASSEMBLY clause kind given twice is reported
   through the duplicate-clause entries its clauses record in the domain of
   the statement node itself. ALTER AUTHORIZATION takes the securable class
   words both before :: and as the first part of a name (then as
   identifiers); only some classes are outside the SQL Azure subset. The
   assembly source and the permission set also serve CREATE ASSEMBLY. */

definition_statement
    : /*#1659*/ alter_application_role
    | /*#1660*/ alter_assembly
    | /*#1661*/ alter_authorization
    ;

alter_application_role
    : /*#1662*/ ALTER APPLICATION ROLE simple_name WITH application_role_option_list
      { YYGUARD; BUILD($1, RPN_AlterApplicationRole, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "ALTER APPLICATION ROLE"); }
    ;

application_role_option_list
    : /*#1663*/ application_role_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1664*/ application_role_option_list ',' application_role_option { YYGUARD; APPEND($1, $2, $3); }
    ;

application_role_option
    : /*#1665*/ NAME Equal simple_name { YYGUARD; BUILD($$, RPN_NewName, $1, $2, $3); }
    | /*#1666*/ PASSWORD Equal string_constant { YYGUARD; BUILD($$, RPN_Password, $1, $2, $3); }
    | /*#1667*/ DEFAULT_SCHEMA Equal schema_name { YYGUARD; BUILD($$, RPN_DefaultSchema, $1, $2, $3); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
alter_assembly
    : /*#1668*/ ALTER ASSEMBLY assembly_name alter_assembly_clause_list %prec LOW_PRECEDENCE
      { YYGUARD; BUILD($1, RPN_AlterAssembly, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "ALTER  ASSEMBLY"); }
    ;

alter_assembly_clause_list
    : /*#1669*/ alter_assembly_clause { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1670*/ alter_assembly_clause_list alter_assembly_clause { YYGUARD; APPEND($1, $2); }
    ;

alter_assembly_clause
    : /*#1671*/ assembly_source { YYGUARD; USEQ($$, 1001, RPN_AlterAssembly); }
    | /*#1672*/ WITH alter_assembly_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1673*/ DROP FILE assembly_file_name_list { YYGUARD; BUILD($$, RPN_AssemblyDropFile, $1, $2, $3); USEQ($$, 1006, RPN_AlterAssembly); }
    | /*#1674*/ DROP FILE ALL { YYGUARD; BUILD($$, RPN_AssemblyDropFile, $1, $2, $3); USEQ($$, 1006, RPN_AlterAssembly); }
    | /*#1675*/ ADD FILE FROM assembly_added_file_list { YYGUARD; BUILD($$, RPN_AssemblyAddFile, $1, $2, $3, $4); }
    ;

assembly_source
    : /*#1676*/ FROM expression { YYGUARD; BUILD($$, RPN_AssemblyPathOrBits, $1, $2); }
    | /*#1677*/ FROM expression_list { YYGUARD; BUILD($$, RPN_AssemblyPathOrBits, $1, $2); }
    ;

alter_assembly_option_list
    : /*#1678*/ alter_assembly_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1679*/ alter_assembly_option_list ',' alter_assembly_option { YYGUARD; APPEND($1, $2, $3); }
    ;

alter_assembly_option
    : /*#1680*/ PERMISSION_SET Equal permission_set_value
      { YYGUARD; BUILD($$, RPN_AssemblyPersmissionSet, $1, $2, $3); USEQ($$, 1003, RPN_AlterAssembly); }
    | /*#1681*/ VISIBILITY Equal on_off { YYGUARD; BUILD($$, RPN_AssemblyVisibility, $1, $2, $3); USEQ($$, 1004, RPN_AlterAssembly); }
    | /*#1682*/ UNCHECKED DATA { YYGUARD; BUILD($$, RPN_AssemblyUncheckedData, $1, $2); USEQ($$, 1005, RPN_AlterAssembly); }
    ;

permission_set_value
    : /*#1683*/ SAFE
    | /*#1684*/ EXTERNAL_ACCESS
    | /*#1685*/ UNSAFE
    ;

assembly_file_name_list
    : /*#1686*/ string_constant { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1687*/ assembly_file_name_list ',' string_constant { YYGUARD; APPEND($1, $2, $3); }
    ;

assembly_added_file_list
    : /*#1688*/ assembly_added_file { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1689*/ assembly_added_file_list ',' assembly_added_file { YYGUARD; APPEND($1, $2, $3); }
    ;

assembly_added_file
    : /*#1690*/ expression { YYGUARD; WRAP($$, RPN_AssemblyFile); }
    | /*#1691*/ expression AS string_constant { YYGUARD; BUILD($2, RPN_Alias, $2, $3); BUILD($$, RPN_AssemblyFile, $1, $2); }
    ;

alter_authorization
    : /*#1692*/ ALTER AUTHORIZATION ON authorization_entity TO authorization_new_owner
      { YYGUARD; BUILD($1, RPN_AlterAuthorization, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "ALTER AUTHORIZATION"); }
    ;

authorization_entity
    : /*#1693*/ full_object_name { YYGUARD; WRAP($$, RPN_AuthorizationEntity); }
    | /*#1694*/ authorization_class_name { YYGUARD; WRAP($$, RPN_AuthorizationEntity); }
    | /*#1695*/ authorization_class ColonColon object_name_parts
      { YYGUARD; WRAP($3, RPN_QName); BUILD($$, RPN_AuthorizationEntity, $1, $2, $3); }
    ;

/* A name whose first part is a class word: the word becomes an identifier. */
authorization_class_name
    : /*#1696*/ authorization_class_word { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1); }
    | /*#1697*/ authorization_class_word '.' identifier { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1, $2, $3); }
    | /*#1698*/ authorization_class_word '.' identifier '.' identifier
      { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    | /*#1699*/ authorization_class_word '.' '.' identifier { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1, $2, $3, $4); }
    | /*#1700*/ authorization_class_word '.' '.' identifier '.' identifier
      { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1, $2, $3, $4, $5, $6); }
    | /*#1701*/ authorization_class_word '.' '.' '.' identifier
      { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    | /*#1702*/ authorization_class_word '.' identifier '.' identifier '.' identifier
      { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, RPN_QName, $1, $2, $3, $4, $5, $6, $7); }
    ;

authorization_class_word
    : /*#1703*/ ASSEMBLY
    | /*#1704*/ CERTIFICATE
    | /*#1705*/ CONTRACT
    | /*#1706*/ DATABASE
    | /*#1707*/ ENDPOINT
    | /*#1708*/ FULLTEXT
    | /*#1709*/ MESSAGE
    | /*#1710*/ OBJECT
    | /*#1711*/ REMOTE
    | /*#1712*/ ROLE
    | /*#1713*/ ROUTE
    | /*#1714*/ SCHEMA
    | /*#1715*/ SERVICE
    | /*#1716*/ SYMMETRIC
    | /*#1717*/ TYPE
    | /*#1718*/ XML
    ;

authorization_class
    : /*#1719*/ ASSEMBLY { YYGUARD; NOT_SQL_AZURE($$); }
    | /*#1720*/ CERTIFICATE { YYGUARD; NOT_SQL_AZURE($$); }
    | /*#1721*/ CONTRACT { YYGUARD; NOT_SQL_AZURE($$); }
    | /*#1722*/ DATABASE { YYGUARD; NOT_SQL_AZURE($$); }
    | /*#1723*/ ENDPOINT { YYGUARD; NOT_SQL_AZURE($$); }
    | /*#1724*/ ROUTE { YYGUARD; NOT_SQL_AZURE($$); }
    | /*#1725*/ SERVICE { YYGUARD; NOT_SQL_AZURE($$); }
    | /*#1726*/ FULLTEXT CATALOG { YYGUARD; BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); }
    | /*#1727*/ MESSAGE TYPE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); }
    | /*#1728*/ SYMMETRIC KEY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); NOT_SQL_AZURE($$); }
    | /*#1729*/ REMOTE SERVICE BINDING { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#1730*/ XML SCHEMA COLLECTION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#1731*/ OBJECT
    | /*#1732*/ ROLE
    | /*#1733*/ SCHEMA
    | /*#1734*/ TYPE
    ;

authorization_new_owner
    : /*#1735*/ simple_name { YYGUARD; WRAP($$, RPN_AuthorizationOwner); }
    | /*#1736*/ SCHEMA OWNER { YYGUARD; BUILD($$, RPN_AuthorizationOwner, $1, $2); }
    ;
