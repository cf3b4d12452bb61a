/* Rules 1747..1799: the DROP statements of server, security and Service
   Broker objects, one rule each: the node kind, the version since which the
   statement exists and whether it is outside the SQL Azure subset are all
   the rules differ in. Then the name rules of roles, schemas, logins,
   remote service bindings, message types and full-text catalogs, and the
   small clauses of DROP ASSEMBLY, DROP ... KEY and DROP EVENT NOTIFICATION. */

drop_database_audit_specification
    : /*#1747*/ DROP DATABASE AUDIT SPECIFICATION simple_name
      { YYGUARD; BUILD($1, RPN_DropDatabaseAuditSpecification, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "10.0.0", "DROP DATABASE AUDIT SPECIFICATION"); NOT_SQL_AZURE($$); }
    ;

drop_server_audit_specification
    : /*#1748*/ DROP SERVER AUDIT SPECIFICATION simple_name
      { YYGUARD; BUILD($1, RPN_DropServerAuditSpecification, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "10.0.0", "DROP SERVER AUDIT SPECIFICATION"); NOT_SQL_AZURE($$); }
    ;

drop_server_audit
    : /*#1749*/ DROP SERVER AUDIT simple_name
      { YYGUARD; BUILD($1, RPN_DropServerAudit, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "10.0.0", "DROP SERVER AUDIT"); NOT_SQL_AZURE($$); }
    ;

drop_fulltext_stoplist
    : /*#1750*/ DROP FULLTEXT STOPLIST identifier
      { YYGUARD; WRAP($4, RPN_QName); BUILD($1, RPN_DropFulltextStoplist, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "10.0.0", "DROP FULLTEXT STOPLIST"); NOT_SQL_AZURE($$); }
    ;

drop_aggregate
    : /*#1751*/ DROP AGGREGATE two_part_name
      { YYGUARD; BUILD($1, RPN_DropAggregate, $1, $2, $3); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP AGGREGATE"); }
    ;

drop_application_role
    : /*#1752*/ DROP APPLICATION ROLE simple_name
      { YYGUARD; BUILD($1, RPN_DropApplicationRole, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP APPLICATION ROLE"); NOT_SQL_AZURE($$); }
    ;

drop_assembly
    : /*#1753*/ DROP ASSEMBLY assembly_name_list opt_with_no_dependents
      { YYGUARD; BUILD($1, RPN_DropAssembly, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP ASSEMBLY"); NOT_SQL_AZURE($$); }
    ;

drop_asymmetric_key
    : /*#1754*/ DROP ASYMMETRIC KEY simple_name opt_remove_provider_key
      { YYGUARD; BUILD($1, RPN_DropAsymmetricKey, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP ASYMMETRIC KEY"); NOT_SQL_AZURE($$); }
    ;

drop_broker_priority
    : /*#1755*/ DROP BROKER PRIORITY simple_name
      { YYGUARD; BUILD($1, RPN_DropBrokerPriority, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "10.0.0", "DROP BROKER PRIORITY"); NOT_SQL_AZURE($$); }
    ;

drop_cryptographic_provider
    : /*#1756*/ DROP CRYPTOGRAPHIC PROVIDER simple_name
      { YYGUARD; BUILD($1, RPN_DropCryptographicProvider, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "10.0.0", "DROP CRYPTOGRAPHIC PROVIDER"); NOT_SQL_AZURE($$); }
    ;

drop_database_encryption_key
    : /*#1757*/ DROP DATABASE ENCRYPTION KEY
      { YYGUARD; BUILD($1, RPN_DropDatabaseEncryptionKey, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "10.0.0", "DROP DATABASE ENCRYPTION KEY"); NOT_SQL_AZURE($$); }
    ;

drop_event_session
    : /*#1758*/ DROP EVENT SESSION simple_name ON SERVER
      { YYGUARD; BUILD($1, RPN_DropEventSession, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "10.0.0", "DROP EVENT SESSION"); NOT_SQL_AZURE($$); }
    ;

drop_resource_pool
    : /*#1759*/ DROP RESOURCE POOL simple_name
      { YYGUARD; BUILD($1, RPN_DropResourcePool, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "10.0.0", "DROP RESOURCE POOL"); NOT_SQL_AZURE($$); }
    ;

drop_workload_group
    : /*#1760*/ DROP WORKLOAD GROUP simple_name
      { YYGUARD; BUILD($1, RPN_DropWorkloadGroup, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "10.0.0", "DROP WORKLOAD GROUP"); NOT_SQL_AZURE($$); }
    ;

drop_certificate
    : /*#1761*/ DROP CERTIFICATE simple_name
      { YYGUARD; BUILD($1, RPN_DropCertificate, $1, $2, $3); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP CERTIFICATE"); NOT_SQL_AZURE($$); }
    ;

drop_contract
    : /*#1762*/ DROP CONTRACT simple_name
      { YYGUARD; BUILD($1, RPN_DropContract, $1, $2, $3); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP CONTRACT"); NOT_SQL_AZURE($$); }
    ;

drop_endpoint
    : /*#1763*/ DROP ENDPOINT simple_name
      { YYGUARD; BUILD($1, RPN_DropEndpoint, $1, $2, $3); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP ENDPOINT"); NOT_SQL_AZURE($$); }
    ;

drop_credential
    : /*#1764*/ DROP CREDENTIAL simple_name
      { YYGUARD; BUILD($1, RPN_DropCredential, $1, $2, $3); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP CREDENTIAL"); NOT_SQL_AZURE($$); }
    ;

drop_event_notification
    : /*#1765*/ DROP EVENT NOTIFICATION event_notification_name_list ON notify_object
      { YYGUARD; BUILD($1, RPN_DropEventNotification, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP EVENT NOTIFICATION"); NOT_SQL_AZURE($$); }
    ;

drop_fulltext_catalog
    : /*#1766*/ DROP FULLTEXT CATALOG fulltext_catalog_name
      { YYGUARD; BUILD($1, RPN_DropFulltextCatalog, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP FULLTEXT CATALOG"); NOT_SQL_AZURE($$); }
    ;

drop_fulltext_index
    : /*#1767*/ DROP FULLTEXT INDEX ON full_object_name
      { YYGUARD; BUILD($4, RPN_IndexOn, $4, $5); BUILD($1, RPN_DropFulltextIndex, $1, $2, $3, $4);
        BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "9.0.0", "DROP FULLTEXT INDEX"); NOT_SQL_AZURE($$); }
    ;

drop_login
    : /*#1768*/ DROP LOGIN login_name
      { YYGUARD; BUILD($1, RPN_DropLogin, $1, $2, $3); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP LOGIN"); NOT_SQL_AZURE($$); }
    ;

drop_master_key
    : /*#1769*/ DROP MASTER KEY
      { YYGUARD; BUILD($1, RPN_DropMasterKey, $1, $2, $3); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP MASTER KEY"); NOT_SQL_AZURE($$); }
    ;

drop_message_type
    : /*#1770*/ DROP MESSAGE TYPE message_type_name
      { YYGUARD; BUILD($1, RPN_DropMessageType, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP MESSAGE TYPE"); NOT_SQL_AZURE($$); }
    ;

drop_partition_function
    : /*#1771*/ DROP PARTITION FUNCTION simple_name
      { YYGUARD; BUILD($1, RPN_DropPartitionFunction, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP PARTITION FUNCTION"); NOT_SQL_AZURE($$); }
    ;

drop_partition_scheme
    : /*#1772*/ DROP PARTITION SCHEME simple_name
      { YYGUARD; BUILD($1, RPN_DropPartitionScheme, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP PARTITION SCHEME"); NOT_SQL_AZURE($$); }
    ;

drop_queue
    : /*#1773*/ DROP QUEUE full_object_name
      { YYGUARD; BUILD($1, RPN_DropQueue, $1, $2, $3); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP QUEUE"); NOT_SQL_AZURE($$); }
    ;

drop_remote_service_binding
    : /*#1774*/ DROP REMOTE SERVICE BINDING remote_service_binding_name
      { YYGUARD; BUILD($1, RPN_DropRemoteServiceBinding, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP REMOTE SERVICE BINDING"); NOT_SQL_AZURE($$); }
    ;

drop_role
    : /*#1775*/ DROP ROLE role_name
      { YYGUARD; BUILD($1, RPN_DropRole, $1, $2, $3); BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "9.0.0", "DROP ROLE"); }
    ;

drop_route
    : /*#1776*/ DROP ROUTE simple_name
      { YYGUARD; BUILD($1, RPN_DropRoute, $1, $2, $3); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP ROUTE"); NOT_SQL_AZURE($$); }
    ;

drop_schema
    : /*#1777*/ DROP SCHEMA schema_name
      { YYGUARD; BUILD($1, RPN_DropSchema, $1, $2, $3); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP SCHEMA"); }
    ;

drop_service
    : /*#1778*/ DROP SERVICE simple_name
      { YYGUARD; BUILD($1, RPN_DropService, $1, $2, $3); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP SERVICE"); NOT_SQL_AZURE($$); }
    ;

drop_signature
    : /*#1779*/ DROP SIGNATURE FROM signature_module BY crypto_list
      { YYGUARD; BUILD($1, RPN_DropSignature, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP [ COUNTER ] SIGNATURE"); }
    | /*#1780*/ DROP COUNTER SIGNATURE FROM signature_module BY crypto_list
      { YYGUARD; BUILD($1, RPN_DropSignature, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP [ COUNTER ] SIGNATURE"); }
    ;

drop_symmetric_key
    : /*#1781*/ DROP SYMMETRIC KEY simple_name opt_remove_provider_key
      { YYGUARD; BUILD($1, RPN_DropSymmetricKey, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP SYMMETRIC KEY"); NOT_SQL_AZURE($$); }
    ;

drop_synonym
    : /*#1782*/ DROP SYNONYM full_object_name
      { YYGUARD; BUILD($1, RPN_DropSynonym, $1, $2, $3); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP SYNONYM"); }
    ;

drop_type
    : /*#1783*/ DROP TYPE full_object_name
      { YYGUARD; BUILD($1, RPN_DropType, $1, $2, $3); BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "9.0.0", "DROP TYPE"); }
    ;

drop_user
    : /*#1784*/ DROP USER simple_name
      { YYGUARD; BUILD($1, RPN_DropUser, $1, $2, $3); BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "9.0.0", "DROP USER"); }
    ;

drop_xml_schema_collection
    : /*#1785*/ DROP XML SCHEMA COLLECTION two_part_name
      { YYGUARD; BUILD($1, RPN_DropXmlSchemaCollection, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP XML SCHEMA COLLECTION"); NOT_SQL_AZURE($$); }
    ;

role_name
    : /*#1786*/ identifier { YYGUARD; WRAP($$, RPN_QName); }
    ;

schema_name
    : /*#1787*/ identifier { YYGUARD; WRAP($$, RPN_QName); }
    ;

login_name
    : /*#1788*/ identifier { YYGUARD; WRAP($$, RPN_QName); }
    ;

remote_service_binding_name
    : /*#1789*/ identifier { YYGUARD; WRAP($$, RPN_QName); }
    ;

message_type_name
    : /*#1790*/ identifier { YYGUARD; WRAP($$, RPN_QName); }
    ;

fulltext_catalog_name
    : /*#1791*/ identifier { YYGUARD; WRAP($$, RPN_QName); }
    ;

assembly_name_list
    : /*#1792*/ simple_name { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1793*/ assembly_name_list ',' simple_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_with_no_dependents
    : /*#1794*/ %prec LOW_PRECEDENCE
    | /*#1795*/ WITH NO DEPENDENTS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_remove_provider_key
    : /*#1796*/ 
    | /*#1797*/ REMOVE PROVIDER KEY { YYGUARD; BUILD($$, RPN_RemoveProviderKey, $1, $2, $3);
      SUPPORTED($$, "10.0.0", "REMOVE PROVIDER KEY"); }
    ;

event_notification_name_list
    : /*#1798*/ simple_name { YYGUARD; WRAP($$, TMP_LIST); }
    | /*#1799*/ event_notification_name_list ',' simple_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
