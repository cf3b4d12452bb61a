/* Rules 1842..1931: CREATE and ALTER SERVER AUDIT, SERVER AUDIT
   SPECIFICATION and DATABASE AUDIT SPECIFICATION. A file option or an audit
   option given twice within its list is reported through the
   duplicate-clause entries the list takes over when its clause is reduced.
   Every statement is outside the SQL Azure subset. */

definition_statement
    : /*#1842*/ create_server_audit
    | /*#1843*/ alter_server_audit
    | /*#1844*/ create_server_audit_specification
    | /*#1845*/ alter_server_audit_specification
    | /*#1846*/ create_database_audit_specification
    | /*#1847*/ alter_database_audit_specification
    ;

create_server_audit
    : /*#1848*/ CREATE SERVER AUDIT simple_name TO audit_target opt_create_audit_options
      { YYGUARD; BUILD($1, RPN_CreateServerAudit, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "CREATE SERVER AUDIT"); }
    ;

alter_server_audit
    : /*#1849*/ ALTER SERVER AUDIT simple_name opt_audit_to_target opt_alter_audit_options
      { YYGUARD; BUILD($1, RPN_AlterServerAudit, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "ALTER SERVER AUDIT"); }
    | /*#1850*/ ALTER SERVER AUDIT simple_name MODIFY NAME Equal simple_name
      { YYGUARD; BUILD($1, RPN_AlterServerAudit, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "ALTER SERVER AUDIT"); }
    ;

opt_audit_to_target
    : /*#1851*/
    | /*#1852*/ TO audit_target { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

audit_target
    : /*#1853*/ APPLICATION_LOG
    | /*#1854*/ SECURITY_LOG
    | /*#1855*/ FILE '(' audit_file_option_list ')' { YYGUARD; USEQ_DOMAIN($3, 289008); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

audit_file_option_list
    : /*#1856*/ audit_file_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1857*/ audit_file_option_list ',' audit_file_option { YYGUARD; APPEND($1, $2, $3); }
    ;

audit_file_option
    : /*#1858*/ FILEPATH Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1001, 289008); }
    | /*#1859*/ MAXSIZE Equal IntegerLiteral audit_size_unit
      { YYGUARD; BUILD($3, RPN_Size, $3, $4); BUILD($$, RPN_MaxSize, $1, $2, $3); USEQ($$, 1002, 289008); }
    | /*#1860*/ MAXSIZE Equal UNLIMITED
      { YYGUARD; WRAP($3, RPN_Size); BUILD($$, RPN_MaxSize, $1, $2, $3); USEQ($$, 1002, 289008); }
    | /*#1861*/ MAX_ROLLOVER_FILES Equal IntegerLiteral
      { YYGUARD; WRAP($3, RPN_Size); BUILD($$, RPN_Todo, $1, $2, $3); USEQ($$, 1003, 289008); }
    | /*#1862*/ RESERVE_DISK_SPACE Equal on_off { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); USEQ($$, 1004, 289008); }
    ;

audit_size_unit
    : /*#1863*/ MB
    | /*#1864*/ GB
    | /*#1865*/ TB
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_create_audit_options
    : /*#1866*/ %prec LOW_PRECEDENCE
    | /*#1867*/ WITH '(' create_audit_option_list ')' { YYGUARD; USEQ_DOMAIN($3, 289009); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

create_audit_option_list
    : /*#1868*/ create_audit_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1869*/ create_audit_option_list ',' create_audit_option { YYGUARD; APPEND($1, $2, $3); }
    ;

create_audit_option
    : /*#1870*/ audit_option
    | /*#1871*/ AUDIT_GUID Equal string_literal_expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1005, 289009); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_alter_audit_options
    : /*#1872*/ %prec LOW_PRECEDENCE
    | /*#1873*/ WITH '(' alter_audit_option_list ')' { YYGUARD; USEQ_DOMAIN($3, 289009); BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

alter_audit_option_list
    : /*#1874*/ alter_audit_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1875*/ alter_audit_option_list ',' alter_audit_option { YYGUARD; APPEND($1, $2, $3); }
    ;

alter_audit_option
    : /*#1876*/ audit_option
    | /*#1877*/ STATE Equal on_off { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1008, 289009); }
    ;

audit_option
    : /*#1878*/ QUEUE_DELAY Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1006, 289009); }
    | /*#1879*/ ON_FAILURE Equal CONTINUE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1007, 289009); }
    | /*#1880*/ ON_FAILURE Equal SHUTDOWN { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1007, 289009); }
    ;

create_server_audit_specification
    : /*#1881*/ CREATE SERVER AUDIT SPECIFICATION simple_name FOR SERVER AUDIT simple_name opt_audit_group_entries opt_audit_state
      { YYGUARD; BUILD($1, RPN_CreateServerAuditSpecification, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11);
        BUILD($$, RPN_Stmt, $1); NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "CREATE SERVER AUDIT SPECIFICATION"); }
    ;

alter_server_audit_specification
    : /*#1882*/ ALTER SERVER AUDIT SPECIFICATION simple_name opt_audit_part opt_audit_group_changes opt_audit_state
      { YYGUARD; BUILD($1, RPN_AlterServerAuditSpecification, $1, $2, $3, $4, $5, $6, $7, $8);
        BUILD($$, RPN_Stmt, $1); NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "ALTER SERVER AUDIT SPECIFICATION"); }
    ;

create_database_audit_specification
    : /*#1883*/ CREATE DATABASE AUDIT SPECIFICATION simple_name opt_audit_part opt_database_audit_entries opt_audit_state
      { YYGUARD; BUILD($1, RPN_CreateDatabaseAuditSpecification, $1, $2, $3, $4, $5, $6, $7, $8);
        BUILD($$, RPN_Stmt, $1); NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "CREATE DATABASE AUDIT SPECIFICATION"); }
    ;

alter_database_audit_specification
    : /*#1884*/ ALTER DATABASE AUDIT SPECIFICATION simple_name opt_audit_part opt_database_audit_changes opt_audit_state
      { YYGUARD; BUILD($1, RPN_AlterDatabaseAuditSpecification, $1, $2, $3, $4, $5, $6, $7, $8);
        BUILD($$, RPN_Stmt, $1); NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "ALTER DATABASE AUDIT SPECIFICATION"); }
    ;

opt_audit_part
    : /*#1885*/
    | /*#1886*/ FOR SERVER AUDIT simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_audit_state
    : /*#1887*/ %prec LOW_PRECEDENCE
    | /*#1888*/ WITH '(' STATE Equal on_off ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

opt_audit_group_entries
    : /*#1889*/
    | /*#1890*/ audit_group_entry_list
    ;

audit_group_entry_list
    : /*#1891*/ ADD '(' simple_name ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); WRAP($$, TMP_LIST2); }
    | /*#1892*/ audit_group_entry_list ',' ADD '(' simple_name ')' { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5, $6); APPEND($1, $2, $3); }
    ;

opt_audit_group_changes
    : /*#1893*/
    | /*#1894*/ audit_group_change_list
    ;

audit_group_change_list
    : /*#1895*/ add_or_drop '(' simple_name ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); WRAP($$, TMP_LIST2); }
    | /*#1896*/ audit_group_change_list ',' add_or_drop '(' simple_name ')'
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5, $6); APPEND($1, $2, $3); }
    ;

opt_database_audit_entries
    : /*#1897*/
    | /*#1898*/ database_audit_entry_list
    ;

database_audit_entry_list
    : /*#1899*/ ADD '(' create_database_audit_item ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); WRAP($$, TMP_LIST2); }
    | /*#1900*/ database_audit_entry_list ',' ADD '(' create_database_audit_item ')'
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5, $6); APPEND($1, $2, $3); }
    ;

create_database_audit_item
    : /*#1901*/ create_audit_action_list ON create_audit_securable BY simple_name_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1902*/ simple_name
    ;

create_audit_action_list
    : /*#1903*/ create_audit_action { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1904*/ create_audit_action_list ',' create_audit_action { YYGUARD; APPEND($1, $2, $3); }
    ;

create_audit_action
    : /*#1905*/ simple_name
    | /*#1906*/ audit_action_keyword
    ;

audit_action_keyword
    : /*#1907*/ SELECT
    | /*#1908*/ INSERT
    | /*#1909*/ UPDATE
    | /*#1910*/ DELETE_
    | /*#1911*/ EXECUTE
    | /*#1912*/ RECEIVE
    | /*#1913*/ REFERENCES
    ;

create_audit_securable
    : /*#1914*/ two_part_name
    | /*#1915*/ two_part_name ColonColon two_part_name { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;

opt_database_audit_changes
    : /*#1916*/
    | /*#1917*/ database_audit_change_list
    ;

database_audit_change_list
    : /*#1918*/ add_or_drop '(' alter_database_audit_item ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); WRAP($$, TMP_LIST2); }
    | /*#1919*/ database_audit_change_list ',' add_or_drop '(' alter_database_audit_item ')'
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4, $5, $6); APPEND($1, $2, $3); }
    ;

alter_database_audit_item
    : /*#1920*/ alter_audit_action_list ON alter_audit_securable BY simple_name_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1921*/ simple_name
    ;

alter_audit_action_list
    : /*#1922*/ alter_audit_action { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1923*/ alter_audit_action_list ',' alter_audit_action { YYGUARD; APPEND($1, $2, $3); }
    ;

alter_audit_action
    : /*#1924*/ alter_audit_action_word
    | /*#1925*/ alter_audit_action_word '(' column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

alter_audit_action_word
    : /*#1926*/ three_part_name
    | /*#1927*/ audit_action_keyword
    ;

alter_audit_securable
    : /*#1928*/ audit_securable_object
    | /*#1929*/ two_part_name ColonColon audit_securable_object { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); }
    ;

audit_securable_object
    : /*#1930*/ two_part_name
    | /*#1931*/ two_part_name '(' column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;
