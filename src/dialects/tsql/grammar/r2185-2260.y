/* Rules 2185..2260: the DROP statement family. The first rules choose
   among every DROP statement of the grammar; DROP DATABASE, DEFAULT,
   FUNCTION, INDEX (old form and ON form with options), PROCEDURE, RULE,
   STATISTICS, TABLE, TRIGGER and VIEW are built here. A names list holds
   the names and the commas between them, so two names make three entries. */

drop_statement
    : /*#2185*/ drop_database
    | /*#2186*/ drop_default
    | /*#2187*/ drop_function
    | /*#2188*/ drop_index
    | /*#2189*/ drop_procedure
    | /*#2190*/ drop_rule
    | /*#2191*/ drop_statistics
    | /*#2192*/ drop_table
    | /*#2193*/ drop_trigger
    | /*#2194*/ drop_view
    | /*#2195*/ drop_assembly
    | /*#2196*/ drop_schema
    | /*#2197*/ drop_application_role
    | /*#2198*/ drop_asymmetric_key
    | /*#2199*/ drop_certificate
    | /*#2200*/ drop_credential
    | /*#2201*/ drop_endpoint
    | /*#2202*/ drop_fulltext_catalog
    | /*#2203*/ drop_fulltext_index
    | /*#2204*/ drop_login
    | /*#2205*/ drop_master_key
    | /*#2206*/ drop_message_type
    | /*#2207*/ drop_partition_function
    | /*#2208*/ drop_partition_scheme
    | /*#2209*/ drop_queue
    | /*#2210*/ drop_remote_service_binding
    | /*#2211*/ drop_role
    | /*#2212*/ drop_route
    | /*#2213*/ drop_service
    | /*#2214*/ drop_symmetric_key
    | /*#2215*/ drop_user
    | /*#2216*/ drop_xml_schema_collection
    | /*#2217*/ drop_aggregate
    | /*#2218*/ drop_contract
    | /*#2219*/ drop_event_notification
    | /*#2220*/ drop_synonym
    | /*#2221*/ drop_type
    | /*#2222*/ drop_signature
    | /*#2223*/ drop_broker_priority
    | /*#2224*/ drop_cryptographic_provider
    | /*#2225*/ drop_database_encryption_key
    | /*#2226*/ drop_event_session
    | /*#2227*/ drop_resource_pool
    | /*#2228*/ drop_workload_group
    | /*#2229*/ drop_fulltext_stoplist
    | /*#2230*/ drop_server_audit
    | /*#2231*/ drop_server_audit_specification
    | /*#2232*/ drop_database_audit_specification
    ;

/* DROP DATABASE must be alone in its batch (a deferred check); several
   databases at once are outside the SQL Azure subset. */
drop_database
    : /*#2233*/ DROP DATABASE database_name_list
      { YYGUARD; bool several = CHILD_COUNT($3) >= 3; BUILD($1, RPN_DropDatabase, $1, $2, $3); BUILD($$, RPN_Stmt, $1);
        if (several) NOT_SQL_AZURE($$); CHECK_EVENT($$, 42); }
    ;

drop_default
    : /*#2234*/ DROP DEFAULT object_name_list
      { YYGUARD; BUILD($1, RPN_DropDefault, $1, $2, $3); BUILD($$, RPN_Stmt, $1); NOT_SQL_AZURE($$); }
    ;

drop_function
    : /*#2235*/ DROP FUNCTION function_name_list
      { YYGUARD; BUILD($1, RPN_DropFunction, $1, $2, $3); BUILD($$, RPN_Stmt, $1); SUPPORTED($$, "8.0.0", "DROP FUNCTION"); }
    ;

function_name_list
    : /*#2236*/ object_name { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#2237*/ function_name_list ',' object_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

drop_index
    : /*#2238*/ DROP INDEX object_name_list
      { YYGUARD; BUILD($1, RPN_DropIndex, $1, $2, $3); BUILD($$, RPN_Stmt, $1); NOT_SQL_AZURE($$); }
    | /*#2239*/ DROP INDEX index_on_table_list
      { YYGUARD; BUILD($1, RPN_DropIndex, $1, $2, $3); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "9.0.0", "DROP xml or relational index"); }
    ;

index_on_table_list
    : /*#2240*/ index_on_table { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#2241*/ index_on_table_list ',' index_on_table { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

index_on_table
    : /*#2242*/ full_object_name ON full_object_name opt_drop_index_options
      { YYGUARD; BUILD($2, RPN_IndexOn, $2, $3); BUILD($$, TMP_LIST, $1, $2, $4); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_drop_index_options
    : /*#2243*/ %prec LOW_PRECEDENCE
    | /*#2244*/ drop_index_options
    ;

drop_index_options
    : /*#2245*/ WITH '(' drop_index_option_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); NOT_SQL_AZURE($$); }
    ;

drop_index_option_list
    : /*#2246*/ drop_index_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#2247*/ drop_index_option_list ',' drop_index_option { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

drop_index_option
    : /*#2248*/ maxdop_option { YYGUARD; WRAP($$, RPN_IndexAttribute); NOT_SQL_AZURE($$); }
    | /*#2249*/ online_option { YYGUARD; WRAP($$, RPN_IndexAttribute); }
    | /*#2250*/ MOVE TO simple_name { YYGUARD; BUILD($$, RPN_MoveDataTo, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#2251*/ MOVE TO string_constant
      { YYGUARD; WRAP($3, RPN_Expr); EXPR_CAT($3, 209); BUILD($$, RPN_MoveDataTo, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#2252*/ MOVE TO simple_name '(' column_item ')'
      { YYGUARD; BUILD($3, RPN_OnPartitionScheme, $3, $4, $5, $6); BUILD($$, RPN_MoveDataTo, $1, $2, $3); NOT_SQL_AZURE($$); }
    | /*#2253*/ filestream_on
      { YYGUARD; SUPPORTED($$, "10.0.0", "FILESTREAM_ON { partition_scheme_name | filegroup | default }"); NOT_SQL_AZURE($$); }
    ;

drop_procedure
    : /*#2254*/ DROP procedure_keyword object_name_list
      { YYGUARD; BUILD($1, RPN_DropProcedure, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

/* The action text keeps its spelling. */
drop_rule
    : /*#2255*/ DROP RULE object_name_list
      { YYGUARD; BUILD($1, RPN_DropRule, $1, $2, $3); BUILD($$, RPN_Stmt, $1); NOT_SQL_AZURE($$);
        DEPRECATED($$, "9.0.0", "Use CHECK constrains instead", "DROP RULE"); }
    ;

drop_statistics
    : /*#2256*/ DROP STATISTICS object_name_list
      { YYGUARD; BUILD($1, RPN_DropStatistics, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

drop_table
    : /*#2257*/ DROP TABLE object_name_list
      { YYGUARD; bool several = CHILD_COUNT($3) >= 3; BUILD($1, RPN_DropTable, $1, $2, $3);
        if (several) { UNDOCUMENTED($1, "8.0.0", "DROP TABLE table-list"); SUPPORTED($1, "9.0.0", "DROP TABLE table-list"); }
        BUILD($$, RPN_Stmt, $1); }
    ;

drop_trigger
    : /*#2258*/ DROP TRIGGER function_name_list
      { YYGUARD; BUILD($1, RPN_DropTrigger, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | /*#2259*/ DROP TRIGGER simple_name_list ON trigger_scope
      { YYGUARD; BUILD($4, RPN_TriggerOn, $4, $5); SUPPORTED_RANGE($4, "9.0.0", $4, $5, "ON {DATABASE|ALL SERVER}");
        BUILD($1, RPN_DropTrigger, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

drop_view
    : /*#2260*/ DROP VIEW object_name_list
      { YYGUARD; BUILD($1, RPN_DropView, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;
