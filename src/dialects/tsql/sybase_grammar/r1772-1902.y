/* Rules 1772..1902 of the Sybase grammar: DUMP DATABASE and DUMP
   TRANSACTION (to devices with stripes and options, or WITH NO_LOG or
   TRUNCATE_ONLY), LOAD DATABASE and LOAD TRANSACTION, their device and WITH
   options, and CREATE PLAN. Devices, stripes and options are transparent
   lists spliced into the statement node; only each DUMP TRANSACTION option
   gets a node of its own. The password of PASSWD is kept as a token of the
   tree and never repeated in a message. */

dump_statement
    : /*#1772*/ dump_database_statement
    | /*#1773*/ dump_transaction_statement
    ;

dump_database_statement
    : /*#1774*/ DUMP DATABASE use_target TO dump_device opt_dump_stripes opt_dump_database_options
      { YYGUARD; BUILD($$, RPN_BackupDatabase, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
    ;

opt_dump_stripes
    : /*#1775*/
    | /*#1776*/ dump_stripe_list
    ;

dump_stripe_list
    : /*#1777*/ dump_stripe { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1778*/ dump_stripe_list dump_stripe { YYGUARD; APPEND($1, $2); }
    ;

dump_stripe
    : /*#1779*/ STRIPE ON dump_device { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* LOAD DATABASE checks the dump instead of loading it. */
opt_with_verify_only
    : /*#1780*/
    | /*#1781*/ WITH VERIFY_ ONLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1782*/ WITH VERIFY_ ONLY Equal HEADER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1783*/ WITH VERIFY_ ONLY Equal FULL { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

verify_option
    : /*#1784*/ VERIFY_ { YYGUARD; SUPPORTED($$, "15.0.0", "VERIFY"); }
    | /*#1785*/ VERIFY_ Equal HEADER { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "15.0.0", "VERIFY"); }
    | /*#1786*/ VERIFY_ Equal FULL { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "15.0.0", "VERIFY"); }
    ;

dump_device
    : /*#1787*/ device_name opt_backup_server opt_dump_device_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

load_device
    : /*#1788*/ device_name opt_backup_server opt_load_device_options { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_backup_server
    : /*#1789*/
    | /*#1790*/ AT backup_server_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

backup_server_name
    : /*#1791*/ name_or_string_expr
    ;

opt_dump_device_options
    : /*#1792*/
    | /*#1793*/ dump_device_option_list
    ;

dump_device_option_list
    : /*#1794*/ dump_device_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1795*/ dump_device_option_list ',' dump_device_option { YYGUARD; APPEND($1, $2, $3); }
    ;

opt_load_device_options
    : /*#1796*/
    | /*#1797*/ load_device_option_list
    ;

load_device_option_list
    : /*#1798*/ load_device_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1799*/ load_device_option_list ',' load_device_option { YYGUARD; APPEND($1, $2, $3); }
    ;

load_device_option
    : /*#1800*/ density_option
    | /*#1801*/ blocksize_option
    | /*#1802*/ dumpvolume_option
    | /*#1803*/ file_option
    ;

dump_device_option
    : /*#1804*/ density_option
    | /*#1805*/ blocksize_option
    | /*#1806*/ capacity_option
    | /*#1807*/ dumpvolume_option
    | /*#1808*/ file_option
    ;

compression_option
    : /*#1809*/ COMPRESSION
    | /*#1810*/ COMPRESSION Equal integer_literal_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

file_option
    : /*#1811*/ FILE Equal identifier_or_string { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

dumpvolume_option
    : /*#1812*/ DUMPVOLUME Equal volume_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

capacity_option
    : /*#1813*/ CAPACITY Equal integer_literal_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

blocksize_option
    : /*#1814*/ BLOCKSIZE_ Equal integer_literal_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

density_option
    : /*#1815*/ DENSITY Equal density_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* A tape volume name has at most six bytes. */
volume_name
    : /*#1816*/ simple_name
      { YYGUARD; if (SYB_TEXT_LONGER($1, 6)) MESSAGE($1, SEV_ERROR, "Invalid volume name size in VOLUME clause"); }
    ;

/* The tape densities a device takes. */
density_value
    : /*#1817*/ integer_literal_expression
      { YYGUARD; if (!SYB_DENSITY_OK($1)) MESSAGE($1, SEV_ERROR, "Wrong value for DENSITY"); }
    ;

opt_load_transaction_options
    : /*#1818*/
    | /*#1819*/ WITH load_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

load_option_list
    : /*#1820*/ load_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1821*/ load_option_list ',' load_option { YYGUARD; APPEND($1, $2, $3); }
    ;

opt_load_database_options
    : /*#1822*/
    | /*#1823*/ WITH load_database_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

load_database_option_list
    : /*#1824*/ load_database_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1825*/ load_database_option_list ',' load_database_option { YYGUARD; APPEND($1, $2, $3); }
    ;

load_database_option
    : /*#1826*/ load_option
    | /*#1827*/ passwd_option
    | /*#1828*/ OVERRIDE { YYGUARD; SUPPORTED($$, "15.5.0", "OVERRIDE"); }
    ;

/* Some servers cannot load a compressed dump by this option. */
load_option
    : /*#1829*/ load_device_option
    | /*#1830*/ COMPRESSION { YYGUARD; MESSAGE($1, SEV_WARNING, "COMPRESSION is not valid for some Sybase servers"); }
    | /*#1831*/ DISMOUNT
    | /*#1832*/ NODISMOUNT
    | /*#1833*/ unload_mode
    | /*#1834*/ notify_option
    | /*#1835*/ listonly_option
    | /*#1836*/ HEADERONLY
    | /*#1837*/ until_time_option
    ;

until_time_option
    : /*#1838*/ UNTIL_TIME Equal value_expression { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

listonly_option
    : /*#1839*/ LISTONLY
    | /*#1840*/ LISTONLY Equal FULL { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

device_name
    : /*#1841*/ string_constant
    | /*#1842*/ simple_name
    | /*#1843*/ local_variable
    ;

opt_dump_database_options
    : /*#1844*/
    | /*#1845*/ WITH dump_database_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

dump_database_option_list
    : /*#1846*/ dump_database_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1847*/ dump_database_option_list ',' dump_database_option { YYGUARD; APPEND($1, $2, $3); }
    ;

dump_database_option
    : /*#1848*/ dump_device_option
    | /*#1849*/ DISMOUNT
    | /*#1850*/ NODISMOUNT
    | /*#1851*/ unload_mode
    | /*#1852*/ passwd_option { YYGUARD; SUPPORTED($$, "15.0.0", "PASSWD = string"); }
    | /*#1853*/ retaindays_option
    | /*#1854*/ init_mode
    | /*#1855*/ notify_option
    | /*#1856*/ compression_option
    | /*#1857*/ verify_option
    ;

notify_option
    : /*#1858*/ NOTIFY Equal notify_target { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

notify_target
    : /*#1859*/ CLIENT
    | /*#1860*/ OPERATOR_CONSOLE
    ;

retaindays_option
    : /*#1861*/ RETAINDAYS Equal retaindays_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

retaindays_value
    : /*#1862*/ string_literal_expression { YYGUARD; UNDOCUMENTED($$, "", "String as a RETAINDAYS value"); }
    | /*#1863*/ qname_expression { YYGUARD; UNDOCUMENTED($$, "", "Identifier as a RETAINDAYS value"); }
    | /*#1864*/ integer_literal_expression
    ;

init_mode
    : /*#1865*/ INIT
    | /*#1866*/ NOINIT
    ;

unload_mode
    : /*#1867*/ UNLOAD
    | /*#1868*/ NOUNLOAD
    ;

truncate_log_mode
    : /*#1869*/ NO_LOG
    | /*#1870*/ TRUNCATE_ONLY
    ;

dump_transaction_statement
    : /*#1871*/ DUMP tran_keyword transaction_name TO dump_device opt_dump_stripes opt_dump_transaction_options
      { YYGUARD; BUILD($$, RPN_BackupLog, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
    | /*#1872*/ dump_transaction_truncate { YYGUARD; WRAP($$, RPN_Stmt); }
    ;

dump_transaction_truncate
    : /*#1873*/ DUMP tran_keyword transaction_name WITH truncate_log_mode
      { YYGUARD; BUILD($$, RPN_BackupLog, $1, $2, $3, $4, $5); }
    ;

opt_dump_transaction_options
    : /*#1874*/
    | /*#1875*/ WITH dump_transaction_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

dump_transaction_option_list
    : /*#1876*/ dump_transaction_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1877*/ dump_transaction_option_list ',' dump_transaction_option { YYGUARD; APPEND($1, $2, $3); }
    ;

dump_transaction_option
    : /*#1878*/ dump_device_option { YYGUARD; WRAP($$, RPN_BackupLogOption); }
    | /*#1879*/ DISMOUNT { YYGUARD; WRAP($$, RPN_BackupLogOption); }
    | /*#1880*/ NODISMOUNT { YYGUARD; WRAP($$, RPN_BackupLogOption); }
    | /*#1881*/ unload_mode { YYGUARD; WRAP($$, RPN_BackupLogOption); }
    | /*#1882*/ retaindays_option { YYGUARD; WRAP($$, RPN_BackupLogOption); }
    | /*#1883*/ init_mode { YYGUARD; WRAP($$, RPN_BackupLogOption); }
    | /*#1884*/ notify_option { YYGUARD; WRAP($$, RPN_BackupLogOption); }
    | /*#1885*/ NO_TRUNCATE { YYGUARD; WRAP($$, RPN_BackupLogOption); }
    | /*#1886*/ STANDBY_ACCESS { YYGUARD; WRAP($$, RPN_BackupLogOption); }
    ;

load_statement
    : /*#1887*/ load_database_statement
    | /*#1888*/ load_transaction_statement
    ;

load_database_statement
    : /*#1889*/ LOAD DATABASE transaction_name FROM load_device opt_with_verify_only opt_load_stripes opt_load_database_options
      { YYGUARD; BUILD($$, RPN_RestoreDatabase, $1, $2, $3, $4, $5, $6, $7, $8); WRAP($$, RPN_Stmt); }
    ;

opt_load_stripes
    : /*#1890*/
    | /*#1891*/ load_stripe_list
    ;

load_stripe_list
    : /*#1892*/ load_stripe { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1893*/ load_stripe_list load_stripe { YYGUARD; APPEND($1, $2); }
    ;

load_stripe
    : /*#1894*/ STRIPE ON load_device { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

passwd_option
    : /*#1895*/ PASSWD Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

load_transaction_statement
    : /*#1896*/ LOAD tran_keyword transaction_name FROM load_device opt_load_stripes opt_load_transaction_options
      { YYGUARD; BUILD($$, RPN_RestoreLog, $1, $2, $3, $4, $5, $6, $7); WRAP($$, RPN_Stmt); }
    ;

create_plan_statement
    : /*#1897*/ CREATE PLAN string_constant string_constant opt_plan_into_group opt_plan_id_variable
      { YYGUARD; BUILD($$, RPN_CreatePlan, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    ;

opt_plan_id_variable
    : /*#1898*/
    | /*#1899*/ AND SET AtIdentifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_plan_into_group
    : /*#1900*/
    | /*#1901*/ INTO plan_group_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

plan_group_name
    : /*#1902*/ simple_name
    ;
