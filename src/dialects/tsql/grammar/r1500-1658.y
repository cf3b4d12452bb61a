/* Rules 1500..1658: the certificate, key, signature and credential
   statements (CREATE and ALTER CERTIFICATE, ALTER ASYMMETRIC KEY, ADD
   [COUNTER] SIGNATURE, ALTER CREDENTIAL, ALTER CRYPTOGRAPHIC PROVIDER,
   ALTER DATABASE ENCRYPTION KEY) with the clauses other statements reuse
   (password clauses, private key clause, key and certificate references,
   signed module, signature list), then the key and encryption statements
   (service master key, master key, symmetric and asymmetric keys, the
   certificate and key backups). Every statement is outside the SQL Azure
   subset. Options that may be given once record duplicate-clause entries
   that the owning node takes over. */

definition_statement
    : /*#1500*/ create_certificate
    | /*#1501*/ alter_certificate
    | /*#1502*/ alter_asymmetric_key
    | /*#1503*/ add_signature
    | /*#1504*/ alter_credential
    | /*#1505*/ alter_cryptographic_provider
    | /*#1506*/ alter_database_encryption_key
    | /*#1507*/ alter_service_master_key
    | /*#1508*/ open_master_key
    | /*#1509*/ close_master_key
    | /*#1510*/ open_symmetric_key
    | /*#1511*/ close_symmetric_key
    | /*#1512*/ create_symmetric_key
    | /*#1513*/ alter_symmetric_key
    | /*#1514*/ create_asymmetric_key
    | /*#1515*/ backup_certificate
    | /*#1516*/ backup_master_key
    | /*#1517*/ backup_service_master_key
    ;

create_certificate
    : /*#1518*/ CREATE CERTIFICATE certificate_name opt_crypto_owner certificate_source opt_active_for_begin_dialog
      { YYGUARD; BUILD($1, RPN_CreateCertificate, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "CREATE CERTIFICATE"); }
    ;

opt_crypto_owner
    : /*#1519*/
    | /*#1520*/ authorization_owner
    ;

opt_active_for_begin_dialog
    : /*#1521*/
    | /*#1522*/ ACTIVE FOR BEGIN_DIALOG Equal on_off { YYGUARD; BUILD($$, RPN_ActiveForBeginDialog, $1, $2, $3, $4, $5); }
    ;

/* The subject options and the private key options may each be given once:
   their entries move into the node of the clause that holds them. */
certificate_source
    : /*#1523*/ FROM ASSEMBLY assembly_name { YYGUARD; BUILD($2, TMP_LIST, $2, $3); BUILD($$, RPN_Todo, $1, $2); }
    | /*#1524*/ FROM opt_executable FILE Equal string_constant opt_private_key_clause
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4, $5, $6); BUILD($$, RPN_Todo, $1, $2); }
    | /*#1525*/ opt_encryption_password_clause WITH subject_option_list
      { YYGUARD; BUILD($$, RPN_Todo, $1, $2, $3); USEQ_DOMAIN($$, 289011); }
    ;

opt_executable
    : /*#1526*/
    | /*#1527*/ EXECUTABLE
    ;

subject_option_list
    : /*#1528*/ subject_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1529*/ subject_option_list ',' subject_option { YYGUARD; APPEND($1, $2, $3); }
    ;

subject_option
    : /*#1530*/ START_DATE Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1005, 289011); }
    | /*#1531*/ EXPIRY_DATE Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1006, 289011); }
    | /*#1532*/ SUBJECT Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1007, 289011); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_private_key_clause
    : /*#1533*/ %prec LOW_PRECEDENCE
    | /*#1534*/ private_key_clause
    ;

private_key_clause
    : /*#1535*/ WITH PRIVATE KEY '(' private_key_option_list ')'
      { YYGUARD; BUILD($$, RPN_WithPrivateKey, $1, $2, $3, $4, $5, $6); USEQ_DOMAIN($$, 289012); }
    ;

private_key_option_list
    : /*#1536*/ private_key_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1537*/ private_key_option_list ',' private_key_option { YYGUARD; APPEND($1, $2, $3); }
    ;

private_key_option
    : /*#1538*/ FILE Equal string_constant { YYGUARD; BUILD($$, RPN_FilePath, $1, $2, $3); USEQ($$, 1001, 289012); }
    | /*#1539*/ decryption_password_clause { YYGUARD; USEQ($$, 1002, 289012); }
    | /*#1540*/ encryption_password_clause { YYGUARD; USEQ($$, 1003, 289012); }
    ;

opt_encryption_password_clause
    : /*#1541*/
    | /*#1542*/ encryption_password_clause
    ;

encryption_password_clause
    : /*#1543*/ ENCRYPTION BY PASSWORD Equal string_constant { YYGUARD; BUILD($$, RPN_Password, $1, $2, $3, $4, $5); }
    ;

decryption_password_clause
    : /*#1544*/ DECRYPTION BY PASSWORD Equal string_constant { YYGUARD; BUILD($$, RPN_Password, $1, $2, $3, $4, $5); }
    ;

alter_certificate
    : /*#1545*/ ALTER CERTIFICATE certificate_name certificate_change
      { YYGUARD; BUILD($1, RPN_AlterCertificate, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "ALTER CERTIFICATE"); }
    ;

certificate_change
    : /*#1546*/ private_key_clause
    | /*#1547*/ WITH ACTIVE FOR BEGIN_DIALOG Equal on_off
      { YYGUARD; BUILD($$, RPN_WithActiveForBeginDialog, $1, $2, $3, $4, $5, $6); }
    | /*#1548*/ remove_private_key
    ;

remove_private_key
    : /*#1549*/ REMOVE PRIVATE KEY { YYGUARD; BUILD($$, RPN_RemovePrivateKey, $1, $2, $3); }
    ;

alter_asymmetric_key
    : /*#1550*/ ALTER asymmetric_key_reference asymmetric_key_change
      { YYGUARD; BUILD($1, RPN_AlterAsymmetricKey, $1, $2, $3); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "ALTER ASYMMETRIC KEY"); }
    ;

/* ATTESTED BY is gone from the documentation; the '=' the old text showed
   never worked on a server, so it is warned about where written. */
asymmetric_key_change
    : /*#1551*/ remove_private_key
    | /*#1552*/ WITH PRIVATE KEY '(' key_password_pair ')' { YYGUARD; BUILD($$, RPN_WithPrivateKey, $1, $2, $3, $4, $5, $6); }
    | /*#1553*/ ATTESTED BY string_constant
      { YYGUARD; BUILD($$, RPN_AttestedOption, $1, $2, $3); DEPRECATED($$, "10.0.0", "ATTESTED BY", "Removed from the BOL"); }
    | /*#1554*/ ATTESTED BY Equal string_constant
      { YYGUARD; BUILD($$, RPN_AttestedOption, $1, $2, $3, $4); DEPRECATED($$, "10.0.0", "ATTESTED BY", "Removed from the BOL");
        if (!EXPLORING) MESSAGE($3, SEV_WARNING, "'=' was documented but does not work on a real server"); }
    | /*#1555*/ REMOVE ATTESTED OPTION
      { YYGUARD; BUILD($$, RPN_RemoveAttestedOption, $1, $2, $3);
        DEPRECATED($$, "10.0.0", "REMOVE ATTESTED OPTION", "Removed from the BOL"); }
    ;

key_password_pair
    : /*#1556*/ encryption_password_clause
    | /*#1557*/ decryption_password_clause
    | /*#1558*/ encryption_password_clause ',' decryption_password_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1559*/ decryption_password_clause ',' encryption_password_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

asymmetric_key_reference
    : /*#1560*/ ASYMMETRIC KEY key_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

certificate_reference
    : /*#1561*/ CERTIFICATE certificate_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

add_signature
    : /*#1562*/ ADD opt_counter SIGNATURE TO signature_module BY crypto_list
      { YYGUARD; BUILD($1, RPN_AddSignature, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "ADD [COUNTER] SIGNATURE"); }
    ;

opt_counter
    : /*#1563*/
    | /*#1564*/ COUNTER
    ;

signature_module
    : /*#1565*/ full_object_name
    | /*#1566*/ OBJECT ColonColon object_name_parts { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

crypto_list
    : /*#1567*/ crypto_list_item { YYGUARD; WRAP($$, RPN_CryptoList); }
    | /*#1568*/ crypto_list ',' crypto_list_item { YYGUARD; APPEND($1, $2, $3); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
crypto_list_item
    : /*#1569*/ crypto_reference %prec LOW_PRECEDENCE { YYGUARD; WRAP($$, RPN_CryptoListItem); }
    | /*#1570*/ crypto_reference WITH PASSWORD Equal string_constant
      { YYGUARD; BUILD($2, RPN_CryptoPassword, $2, $3, $4, $5); BUILD($$, RPN_CryptoListItem, $1, $2); }
    | /*#1571*/ crypto_reference WITH SIGNATURE Equal local_variable_expression
      { YYGUARD; BUILD($2, RPN_CryptoSignature, $2, $3, $4, $5); BUILD($$, RPN_CryptoListItem, $1, $2); }
    ;

crypto_reference
    : /*#1572*/ certificate_reference
    | /*#1573*/ asymmetric_key_reference
    ;

alter_credential
    : /*#1574*/ ALTER CREDENTIAL credential_name WITH IDENTITY Equal string_constant opt_credential_secret
      { YYGUARD; BUILD($5, RPN_CredentialIdentity, $5, $6, $7); BUILD($1, RPN_AlterCredential, $1, $2, $3, $4, $5, $8);
        BUILD($$, RPN_Stmt, $1); NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "ALTER CREDENTIAL"); }
    ;

opt_credential_secret
    : /*#1575*/
    | /*#1576*/ ',' SECRET Equal string_constant { YYGUARD; BUILD($2, RPN_CredentialSecret, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    ;

alter_cryptographic_provider
    : /*#1577*/ ALTER CRYPTOGRAPHIC PROVIDER simple_name opt_provider_file opt_provider_switch
      { YYGUARD; BUILD($1, RPN_AlterCryptographicProvider, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "ALTER CRYPTOGRAPHIC PROVIDER"); }
    ;

opt_provider_file
    : /*#1578*/
    | /*#1579*/ FROM FILE Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_provider_switch
    : /*#1580*/
    | /*#1581*/ ENABLE
    | /*#1582*/ DISABLE
    ;

alter_database_encryption_key
    : /*#1583*/ ALTER DATABASE ENCRYPTION KEY database_key_regeneration
      { YYGUARD; BUILD($1, RPN_AlterDatabaseEncryptionKey, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "ALTER DATABASE ENCRYPTION KEY"); }
    ;

database_key_regeneration
    : /*#1584*/ REGENERATE WITH ALGORITHM Equal database_key_algorithm { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1585*/ ENCRYPTION BY SERVER CERTIFICATE certificate_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

database_key_algorithm
    : /*#1586*/ AES_128
    | /*#1587*/ AES_192
    | /*#1588*/ AES_256
    | /*#1589*/ TRIPLE_DES_3KEY
    ;

alter_service_master_key
    : /*#1590*/ ALTER SERVICE MASTER KEY service_master_key_option
      { YYGUARD; BUILD($1, RPN_AlterServiceMasterKey, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "ALTER SERVICE MASTER KEY"); }
    ;

service_master_key_option
    : /*#1591*/ REGENERATE { YYGUARD; WRAP($$, TMP_LIST); }
    | /*#1592*/ FORCE REGENERATE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1593*/ WITH OLD_ACCOUNT Equal string_constant ',' OLD_PASSWORD Equal string_constant
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    | /*#1594*/ WITH NEW_ACCOUNT Equal string_constant ',' NEW_PASSWORD Equal string_constant
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    ;

open_master_key
    : /*#1595*/ OPEN MASTER KEY DECRYPTION BY PASSWORD Equal string_constant
      { YYGUARD; BUILD($1, RPN_OpenMasterKeyDecryption, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "OPEN MASTER KEY"); }
    ;

close_master_key
    : /*#1596*/ CLOSE MASTER KEY
      { YYGUARD; BUILD($1, RPN_CloseMasterKey, $1, $2, $3); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "CLOSE MASTER KEY"); }
    ;

open_symmetric_key
    : /*#1597*/ OPEN SYMMETRIC KEY key_name DECRYPTION BY key_decryptor
      { YYGUARD; BUILD($1, RPN_OpenSymmetricKey, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "OPEN SYMMETRIC KEY"); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
key_decryptor
    : /*#1598*/ certificate_reference %prec LOW_PRECEDENCE
    | /*#1599*/ certificate_reference WITH password_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1600*/ asymmetric_key_reference %prec LOW_PRECEDENCE
    | /*#1601*/ asymmetric_key_reference WITH password_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1602*/ symmetric_key_reference
    | /*#1603*/ password_option
    ;

symmetric_key_reference
    : /*#1604*/ SYMMETRIC KEY key_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

close_symmetric_key
    : /*#1605*/ CLOSE SYMMETRIC KEY key_name
      { YYGUARD; BUILD($1, RPN_CloseSymmetricKey, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "CLOSE SYMMETRIC KEY"); }
    | /*#1606*/ CLOSE ALL SYMMETRIC KEYS
      { YYGUARD; BUILD($1, RPN_CloseSymmetricKey, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "CLOSE ALL SYMMETRIC KEYS"); }
    ;

create_symmetric_key
    : /*#1607*/ CREATE SYMMETRIC KEY key_name opt_crypto_owner opt_from_provider WITH symmetric_key_option_list ENCRYPTION BY key_encryptor_list
      { YYGUARD; BUILD($1, RPN_CreateSymmetricKey, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "CREATE SYMMETRIC KEY"); }
    ;

opt_from_provider
    : /*#1608*/
    | /*#1609*/ FROM PROVIDER simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.0.0", "FROM PROVIDER"); }
    ;

symmetric_key_option_list
    : /*#1610*/ symmetric_key_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1611*/ symmetric_key_option_list ',' symmetric_key_option { YYGUARD; APPEND($1, $2, $3); }
    ;

symmetric_key_option
    : /*#1612*/ KEY_SOURCE Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1613*/ IDENTITY_VALUE Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1614*/ ALGORITHM Equal symmetric_key_algorithm { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1615*/ provider_key_name_option
    | /*#1616*/ creation_disposition_option
    ;

symmetric_key_algorithm
    : /*#1617*/ DES
    | /*#1618*/ TRIPLE_DES
    | /*#1619*/ RC2
    | /*#1620*/ RC4
    | /*#1621*/ DESX
    | /*#1622*/ AES_128
    | /*#1623*/ AES_192
    | /*#1624*/ AES_256
    ;

provider_key_name_option
    : /*#1625*/ PROVIDER_KEY_NAME Equal string_constant
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.0.0", "PROVIDER_KEY_NAME"); }
    ;

creation_disposition_option
    : /*#1626*/ CREATION_DISPOSITION Equal CREATE_NEW_
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.0.0", "CREATION_DISPOSITION"); }
    | /*#1627*/ CREATION_DISPOSITION Equal OPEN_EXISTING_
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.0.0", "CREATION_DISPOSITION"); }
    ;

key_encryptor_list
    : /*#1628*/ key_encryptor { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1629*/ key_encryptor_list ',' key_encryptor { YYGUARD; APPEND($1, $2, $3); }
    ;

key_encryptor
    : /*#1630*/ certificate_reference
    | /*#1631*/ password_option
    | /*#1632*/ symmetric_key_reference
    | /*#1633*/ asymmetric_key_reference
    ;

alter_symmetric_key
    : /*#1634*/ ALTER SYMMETRIC KEY key_name add_or_drop ENCRYPTION BY key_encryptor_list
      { YYGUARD; BUILD($1, RPN_AlterSymmetricKey, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "ALTER SYMMETRIC KEY"); }
    ;

/* An ALGORITHM, PROVIDER_KEY_NAME or CREATION_DISPOSITION given twice is
   reported once the statement node has taken the entries over. */
create_asymmetric_key
    : /*#1635*/ CREATE asymmetric_key_reference opt_crypto_owner opt_asymmetric_key_source opt_asymmetric_key_options opt_encryption_password_clause
      { YYGUARD; BUILD($1, RPN_CreateAsymmetricKey, $1, $2, $3, $4, $5, $6); USEQ_DOMAIN($1, 289003);
        BUILD($$, RPN_Stmt, $1); NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "CREATE ASYMMETRIC KEY"); }
    ;

opt_asymmetric_key_source
    : /*#1636*/
    | /*#1637*/ FROM asymmetric_key_source { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

asymmetric_key_source
    : /*#1638*/ opt_executable FILE Equal string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1639*/ ASSEMBLY assembly_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1640*/ PROVIDER simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "10.0.0", "PROVIDER"); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_asymmetric_key_options
    : /*#1641*/ %prec LOW_PRECEDENCE
    | /*#1642*/ WITH asymmetric_key_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

asymmetric_key_option_list
    : /*#1643*/ asymmetric_key_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1644*/ asymmetric_key_option_list asymmetric_key_option { YYGUARD; APPEND($1, $2); }
    | /*#1645*/ asymmetric_key_option_list ',' asymmetric_key_option { YYGUARD; APPEND($1, $2, $3); }
    ;

asymmetric_key_option
    : /*#1646*/ ALGORITHM Equal asymmetric_key_algorithm { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); USEQ($$, 1001, 289003); }
    | /*#1647*/ provider_key_name_option { YYGUARD; USEQ($$, 1002, 289003); }
    | /*#1648*/ creation_disposition_option { YYGUARD; USEQ($$, 1003, 289003); }
    ;

asymmetric_key_algorithm
    : /*#1649*/ RSA_512
    | /*#1650*/ RSA_1024
    | /*#1651*/ RSA_2048
    ;

backup_certificate
    : /*#1652*/ backup_or_dump CERTIFICATE certificate_name TO FILE Equal key_file opt_private_key_clause
      { YYGUARD; BUILD($1, RPN_BackupCertificate, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "BACKUP CERTIFICATE"); }
    ;

backup_or_dump
    : /*#1653*/ BACKUP
    | /*#1654*/ DUMP
    ;

key_file
    : /*#1655*/ local_variable
    | /*#1656*/ string_constant
    ;

backup_master_key
    : /*#1657*/ BACKUP MASTER KEY TO FILE Equal key_file encryption_password_clause
      { YYGUARD; BUILD($1, RPN_BackupMasterKey, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "BACKUP MASTER KEY"); }
    ;

backup_service_master_key
    : /*#1658*/ BACKUP SERVICE MASTER KEY TO FILE Equal key_file encryption_password_clause
      { YYGUARD; BUILD($1, RPN_BackupServiceMasterKey, $1, $2, $3, $4, $5, $6, $7, $8, $9); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "BACKUP SERVICE MASTER KEY"); }
    ;
