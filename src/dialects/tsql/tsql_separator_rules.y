/* T-SQL batch splitter grammar, rules: the shape of a cut, the statement
   heads with their chunk types, the DBCC subtypes and the chunk names. */
chunk : start_mark cut ;
start_mark : { if (!yytrial) StartStatement(); } ;

cut
  : { ZT(2); }
  | BATCH_CHUNK_TYPE_IS_BATCH t1030 batch_body
  | lead_statement
  | semis lead_statement
  | TerminatorToken { ZT(2); return GLR_ACCEPT; }
  | semis TerminatorToken { ZT(2); return GLR_ACCEPT; }
  | UserBatch_ { ZT(294); return GLR_ACCEPT; }
  | Block_Comment t3 rest
  | Dash_Comment t4 rest
  ;
semis : ';' | semis ';' ;
batch_body : | TerminatorToken { return GLR_ACCEPT; } | x rest ;

/* The free text: the rest of the batch, then its terminator. */
rest
  : mode1 FreeTextToken
  | mode1 FreeTextToken TerminatorToken { return GLR_ACCEPT; }
  ;
mode1 : { SetFreeTextMode(1); } ;
/* Any one token; the terminator met here ends the cut. */
x : error { if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; } ;

lead_statement
  : statement
  | '(' paren_head
  ;
/* After a leading "(": a query in parentheses, or a batch parameter list. */
paren_head
  : SELECT t140 rest
  | parens SELECT t140 rest
  | parens x1 rest
  | ')' after_params
  | param_items ')' after_params
  ;
parens : '(' | parens '(' ;
param_items : param_item | param_items param_item ;
param_item : x | x '(' param_inner ')' ;
param_inner : | param_inner x ;
after_params
  : statement_head
  | call_statement
  | x660 rest
  | TerminatorToken { ZT(660); return GLR_ACCEPT; }
  | '(' params_paren
  ;
params_paren : SELECT t140 rest | parens SELECT t140 rest ;

statement
  : statement_head
  | call_statement
  | x1 rest
  ;
/* A procedure called without EXEC, or an ODBC call in braces. */
call_statement
  : call_word t38 x rest
  | '{' t38 rest
  ;

statement_head
  : SELECT t140 select_tail
  | INSERT t117 rest
  | MERGE t123 rest
  | DELETE_ t78 rest
  | UPDATE update_tail
  | WITH with_tail
  | Label_ t216 rest
  | EXECUTE exec_tail
  | DECLARE t77 rest
  | CHECKPOINT t173 rest
  | GRANT t116 rest
  | DENY t174 rest
  | REVOKE t137 rest
  | RECONFIGURE t691 rest
  | ROLLBACK t138 rest
  | SAVE t139 rest
  | COMMIT t40 rest
  | SET set_tail
  | SETUSER t141 rest
  | SHUTDOWN t175 rest
  | USE t148 rest
  | FETCH t213 rest
  | OPEN open_tail
  | CLOSE close_tail
  | DEALLOCATE t75 rest
  | PRINT t786 rest
  | READTEXT t404 rest
  | UPDATETEXT t405 rest
  | WRITETEXT t406 rest
  | TRUNCATE t145 rest
  | RAISERROR t402 rest
  | GOTO t196 rest
  | RETURN t210 rest
  | IF t197 rest
  | WHILE t206 rest
  | WAITFOR t149 rest
  | BEGIN begin_tail
  | END end_tail
  | BACKUP backup_tail
  | DUMP dump_tail
  | RESTORE restore_tail
  | LOAD restore_tail
  | BULK bulk_tail
  | DBCC t74 dbcc_tail
  | DISK INIT t719 rest
  | DISABLE disable_tail
  | ENABLE enable_tail
  | ADD x299 rest
  | DROP drop_tail
  | RECEIVE t38 receive_body
  | GET t316 rest
  | KILL kill_tail
  | MOVE move_tail
  | REVERT t322 rest
  | SEND t323 rest
  | ZK7PRAGMA t295 pragma_tail
  | CREATE create_tail
  | ALTER alter_tail
  ;

/* ---- queries and data statements ---- */
select_tail
  : select_pre AtIdentifier Equal t695 rest
  | select_pre AtIdentifier x rest
  | select_pre x rest
  ;
select_pre : | ALL | DISTINCT | select_top | ALL select_top | DISTINCT select_top ;
select_top : TOP x | TOP x PERCENT ;
update_tail : STATISTICS t147 rest | x146 rest ;
with_tail
  : XMLNAMESPACES x391 rest
  | cte_list cte_statement
  | change_tracking_head cte_statement
  | cte_name cte_columns AS x1 mode1 FreeTextToken
  | cte_name AS x1 mode1 FreeTextToken
  | cte_name cte_columns AS x1 mode1 FreeTextToken TerminatorToken { return GLR_ACCEPT; }
  | cte_name AS x1 mode1 FreeTextToken TerminatorToken { return GLR_ACCEPT; }
  ;
cte_list : cte | cte_list ',' cte ;
cte
  : cte_name cte_columns AS '(' cte_body ')'
  | cte_name AS '(' cte_body ')'
  | change_tracking_head AS '(' cte_body ')'
  | CHANGE_TRACKING_CONTEXT AS '(' cte_body ')'
  ;
change_tracking_head : CHANGE_TRACKING_CONTEXT '(' cte_body ')' ;
cte_name : x | cte_name x ;
cte_columns : '(' cte_body ')' ;
cte_body : | cte_body cte_item ;
cte_item : x | '(' cte_body ')' ;
cte_statement
  : DELETE_ t78 rest
  | INSERT t117 rest
  | MERGE t123 rest
  | UPDATE t146 rest
  | SELECT t140 rest
  | '(' t140 rest
  | x1 rest
  ;
receive_body : receive_items FROM t300 x rest ;
receive_items : | receive_items x ;

/* ---- procedures, variables, cursors ---- */
exec_tail : '(' t203 rest | AS t298 rest | x38 rest ;
set_tail
  : AtIdentifier t192 set_variable_tail
  | TRAN t202 rest
  | TRANSACTION t202 rest
  | x141 rest
  ;
set_variable_tail : '.' x '(' t38 rest | '.' x x rest | x rest ;
open_tail : GLOBAL x199 rest | MASTER x320 rest | SYMMETRIC x321 rest | x199 rest ;
close_tail
  : x211 rest
  | GLOBAL x211 rest
  | MASTER KEY t311 rest
  | MASTER x211 rest
  | SYMMETRIC KEY t312 rest
  | SYMMETRIC x211 rest
  | ALL SYMMETRIC t312 rest
  | ALL x211 rest
  ;
begin_tail
  : DISTRIBUTED t35 rest
  | TRAN t35 rest
  | TRANSACTION t35 rest
  | DIALOG x390 rest
  | CONVERSATION x309 rest
  | x36 rest
  ;
end_tail : CONVERSATION t313 rest | x1 rest ;

/* ---- backups and server commands ---- */
backup_tail
  : DATABASE t33 rest
  | LOG t34 rest
  | TRAN t34 rest
  | TRANSACTION t34 rest
  | CERTIFICATE t302 rest
  | MASTER x303 rest
  | SERVICE x304 rest
  | x38 rest
  ;
dump_tail
  : DATABASE t33 rest
  | LOG t34 rest
  | TRAN t34 rest
  | TRANSACTION t34 rest
  | CERTIFICATE t302 rest
  | x38 rest
  ;
restore_tail
  : DATABASE t134 rest
  | LOG t136 rest
  | TRAN t136 rest
  | TRANSACTION t136 rest
  | FILELISTONLY t135 rest
  | HEADERONLY t217 rest
  | LABELONLY t218 rest
  | VERIFYONLY t219 rest
  | REWINDONLY t307 rest
  | MASTER x306 rest
  | SERVICE x308 rest
  | x38 rest
  ;
bulk_tail : INSERT t37 rest | x1 rest ;
disable_tail : TRIGGER t296 rest | x1 rest ;
enable_tail : TRIGGER t297 rest | x1 rest ;
kill_tail : QUERY x317 rest | STATS t318 rest | x164 rest ;
move_tail : CONVERSATION x319 rest | x38 rest ;
pragma_tail : CHUNK_TERMINATOR x rest | x x rest ;
dbcc_tail
  : dbcc_command x rest
  | x '(' free_dll rest
  | x '(' x rest
  | x x rest
  ;

/* ---- names ---- */
qualified_name : name_part | lead_dots name_part | qualified_name name_seps name_part ;
lead_dots : name_dot | lead_dots name_dot ;
name_seps : name_sep | name_seps name_sep ;
name_sep : name_dot | ColonColon { ZNAME("::"); } ;
name_dot : '.' { ZNAME("."); } ;
name_part : error { if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; ZNAME($1); } ;
object_name : qualified_name x ;
name_list : qualified_names x ;
qualified_names : qualified_name | qualified_names name_comma qualified_name ;
name_comma : ',' { ZNAME("\n"); } ;
procedure_name : qualified_name x | qualified_name procedure_semicolon procedure_number x ;
free_dll : FREE { ZSUB(910); } ;
procedure_semicolon : ';' { ZNAME(";"); } ;
procedure_number : IntegerLiteral { ZNAME($1); } | x ;
/* DROP INDEX: entries separated by ","; an entry without ON takes every
   token after its name, the comma included, so it ends the list. */
drop_index : qualified_name index_rest | index_list ;
index_list : index_on | index_list name_comma index_entry ;
index_entry : qualified_name index_rest | index_on ;
index_on : name_part ON index_targets ;
index_rest : x | index_rest x ;
index_targets : index_target | index_targets index_target ;
index_target : x | '(' cte_body ')' ;
encryption_name : ENCRYPTION { ZNAME($1); } ;
master_name : MASTER { ZNAME($1); } ;

/* ---- CREATE, ALTER and DROP ---- */
create_tail
  : DATABASE t44 create_database
  | DEFAULT t46 object_name rest
  | FUNCTION t50 object_name rest
  | PROC t57 procedure_name rest
  | PROCEDURE t57 procedure_name rest
  | RULE t61 object_name rest
  | SCHEMA t62 schema_tail
  | STATISTICS t67 object_name rest
  | TABLE t69 object_name rest
  | TRIGGER t71 object_name rest
  | VIEW t73 object_name rest
  | INDEX t51 object_name rest
  | SPATIAL t51 clustered_tail
  | UNIQUE t51 unique_tail
  | CLUSTERED t51 clustered_tail
  | NONCLUSTERED t51 clustered_tail
  | PRIMARY t51 primary_tail
  | XML create_xml
  | AGGREGATE t346 object_name rest
  | APPLICATION t664 application_tail
  | ASSEMBLY t665 object_name rest
  | ASYMMETRIC t349 key_tail
  | BROKER t801 broker_tail
  | CERTIFICATE t350 object_name rest
  | CONTRACT t351 object_name rest
  | CREDENTIAL t352 object_name rest
  | CRYPTOGRAPHIC t802 cryptographic_tail
  | ENDPOINT t353 object_name rest
  | EVENT create_event
  | FULLTEXT create_fulltext
  | LOGIN t357 object_name rest
  | MASTER t358 x rest
  | MESSAGE t359 message_tail
  | PARTITION create_partition
  | QUEUE t362 object_name rest
  | REMOTE t363 remote_tail
  | RESOURCE create_resource
  | ROLE t59 object_name rest
  | ROUTE t364 object_name rest
  | SERVER create_server
  | SERVICE t365 object_name rest
  | SYMMETRIC t366 key_tail
  | SYNONYM t68 object_name rest
  | TYPE t242 object_name rest
  | USER t72 object_name rest
  | WORKLOAD t806 workload_tail
  | x1 rest
  ;
create_database
  : AUDIT t821 audit_tail
  | ENCRYPTION KEY t803 x rest
  | encryption_name x rest
  | object_name rest
  ;
audit_tail : SPECIFICATION object_name rest | x rest ;
schema_tail : AUTHORIZATION rest | object_name rest ;
clustered_tail : INDEX object_name rest | x rest ;
unique_tail : INDEX object_name rest | CLUSTERED clustered_tail | NONCLUSTERED clustered_tail | x x rest ;
primary_tail : XML INDEX object_name rest | XML x rest | x x rest ;
create_xml : INDEX t51 object_name rest | SCHEMA t367 xml_schema_tail | x1 rest ;
xml_schema_tail : COLLECTION object_name rest | x rest ;
application_tail : ROLE object_name rest | x rest ;
key_tail : KEY object_name rest | x rest ;
broker_tail : PRIORITY object_name rest | x rest ;
cryptographic_tail : PROVIDER object_name rest | x rest ;
message_tail : TYPE object_name rest | x rest ;
remote_tail : SERVICE remote_service_tail | x x rest ;
remote_service_tail : BINDING object_name rest | x rest ;
workload_tail : GROUP object_name rest | x rest ;
create_event : NOTIFICATION t354 object_name rest | SESSION t804 object_name rest | x1 rest ;
create_fulltext
  : CATALOG t355 object_name rest
  | INDEX t356 fulltext_index_tail
  | STOPLIST t1022 object_name rest
  | x1 rest
  ;
fulltext_index_tail : ON object_name rest | x rest ;
create_partition : FUNCTION t360 object_name rest | SCHEME t361 object_name rest | x1 rest ;
create_resource : POOL t824 object_name rest | x1 rest ;
create_server : AUDIT t1025 server_audit_tail | x1 rest ;
server_audit_tail : SPECIFICATION t1028 object_name rest | object_name rest ;

alter_tail
  : DATABASE t6 alter_database
  | FUNCTION t8 object_name rest
  | PROC t14 procedure_name rest
  | PROCEDURE t14 procedure_name rest
  | SCHEMA t341 object_name rest
  | TABLE t22 object_name rest
  | TRIGGER t24 object_name rest
  | VIEW t27 object_name rest
  | INDEX t9 object_name rest
  | XML alter_xml
  | APPLICATION t324 application_tail
  | ASSEMBLY t325 object_name rest
  | ASYMMETRIC t326 key_tail
  | AUTHORIZATION t327 rest
  | BROKER t795 broker_tail
  | CERTIFICATE t328 object_name rest
  | CREDENTIAL t329 object_name rest
  | CRYPTOGRAPHIC t796 cryptographic_tail
  | ENDPOINT t330 object_name rest
  | EVENT t798 alter_event
  | FULLTEXT alter_fulltext
  | LOGIN t333 object_name rest
  | MASTER t334 x rest
  | MESSAGE t335 message_tail
  | PARTITION alter_partition
  | QUEUE t338 object_name rest
  | REMOTE t658 remote_tail
  | RESOURCE alter_resource
  | ROLE t16 object_name rest
  | ROUTE t340 object_name rest
  | SERVER alter_server
  | SERVICE t342 alter_service
  | SYMMETRIC t344 key_tail
  | USER t26 object_name rest
  | WORKLOAD t800 workload_tail
  | x1 rest
  ;
alter_database
  : AUDIT t823 audit_tail
  | ENCRYPTION KEY t797 x rest
  | encryption_name x rest
  | object_name rest
  ;
alter_xml : SCHEMA t345 xml_schema_tail | x345 x rest ;
alter_event : SESSION object_name rest | x rest ;
alter_fulltext
  : CATALOG t331 object_name rest
  | INDEX t332 fulltext_index_tail
  | STOPLIST t1021 object_name rest
  | x1 rest
  ;
alter_partition : FUNCTION t336 object_name rest | SCHEME t337 object_name rest | x1 rest ;
alter_resource : POOL t805 object_name rest | GOVERNOR x799 rest | x1 rest ;
alter_server : AUDIT t1024 alter_server_audit | x1 rest ;
alter_server_audit : SPECIFICATION t1027 object_name rest | object_name rest ;
alter_service : MASTER KEY t343 rest | master_name x rest | object_name rest ;

drop_tail
  : DATABASE t82 drop_database
  | DEFAULT t84 name_list rest
  | FUNCTION t88 name_list rest
  | PROC t97 name_list rest
  | PROCEDURE t97 name_list rest
  | RULE t101 name_list rest
  | SCHEMA t261 object_name rest
  | STATISTICS t105 name_list rest
  | TABLE t107 name_list rest
  | TRIGGER t109 name_list rest
  | VIEW t112 name_list rest
  | INDEX t89 drop_index
  | XML drop_xml
  | AGGREGATE t368 object_name rest
  | APPLICATION t369 application_tail
  | ASSEMBLY t370 name_list rest
  | ASYMMETRIC t371 key_tail
  | BROKER t807 broker_tail
  | CERTIFICATE t372 object_name rest
  | CONTRACT t373 object_name rest
  | CREDENTIAL t374 object_name rest
  | CRYPTOGRAPHIC t808 cryptographic_tail
  | ENDPOINT t375 object_name rest
  | EVENT drop_event
  | FULLTEXT drop_fulltext
  | LOGIN t379 object_name rest
  | MASTER t380 x rest
  | MESSAGE t381 message_tail
  | PARTITION drop_partition
  | QUEUE t384 object_name rest
  | REMOTE t385 remote_tail
  | RESOURCE drop_resource
  | ROLE t99 object_name rest
  | ROUTE t386 object_name rest
  | SERVER drop_server
  | SERVICE t387 object_name rest
  | SYMMETRIC t388 key_tail
  | SYNONYM t106 object_name rest
  | TYPE t110 object_name rest
  | USER t111 object_name rest
  | WORKLOAD t812 workload_tail
  | SIGNATURE t407 signature_tail
  | COUNTER t407 counter_tail
  | x1 rest
  ;
drop_database
  : AUDIT t822 audit_tail
  | ENCRYPTION KEY t809 x rest
  | encryption_name x rest
  | encryption_name name_comma qualified_names x rest
  | name_list rest
  ;
drop_xml : SCHEMA t389 xml_schema_tail | x389 x rest ;
drop_event : NOTIFICATION t376 name_list rest | SESSION t810 object_name rest | x1 rest ;
drop_fulltext
  : CATALOG t377 object_name rest
  | INDEX t378 fulltext_index_tail
  | STOPLIST t1023 object_name rest
  | x1 rest
  ;
drop_partition : FUNCTION t382 object_name rest | SCHEME t383 object_name rest | x1 rest ;
drop_resource : POOL t811 object_name rest | x1 rest ;
drop_server : AUDIT t1026 drop_server_audit | x1 rest ;
drop_server_audit : SPECIFICATION t1029 object_name rest | object_name rest ;
signature_tail : FROM object_name rest | x rest ;
counter_tail : SIGNATURE FROM object_name rest | x rest ;

/* ---- words that name a procedure called without EXEC ---- */
call_word
  : Identifier
  | AtIdentifier
  | ACTIVECURSORS
  | ADDEXTENDEDPROC
  | ADDINSTANCE
  | ADDUSEROBJECT
  | AGGREGATE
  | APPLICATION
  | ASSEMBLY
  | ASYMMETRIC
  | AUDIT
  | AUDITEVENT
  | AUTOPILOT
  | BALANCEFACTOR
  | BINDING
  | BROKER
  | BUFCOUNT
  | BUFFER
  | BYTES
  | CACHEPROFILE
  | CACHESTATS
  | CALLFULLTEXT
  | CATALOG
  | CERTIFICATE
  | CHANGE_TRACKING_CONTEXT
  | CHECKALLOC
  | CHECKCATALOG
  | CHECKCONSTRAINTS
  | CHECKDB
  | CHECKDBTS
  | CHECKFILEGROUP
  | CHECKIDENT
  | CHECKPRIMARYFILE
  | CHECKTABLE
  | CLEANTABLE
  | CLEARSPACECACHES
  | COLLECTION
  | COLLECTSTATS
  | CONCURRENCYVIOLATION
  | CONFIG
  | CONTRACT
  | CONVERSATION
  | COUNTER
  | CREDENTIAL
  | CRYPTOGRAPHIC
  | CURSORSTATS
  | DBINFO
  | DBRECOVER
  | DBREINDEX
  | DBREINDEXALL
  | DBREPAIR
  | DBTABLE
  | DEBUGBREAK
  | DELETEINSTANCE
  | DES
  | DETACHDB
  | DIALOG
  | DISK
  | DROPCLEANBUFFERS
  | DROPEXTENDEDPROC
  | DROPUSEROBJECT
  | DUMPTRIGGER
  | ENCRYPTION
  | ENDPOINT
  | ERRORLOG
  | EVENT
  | EXTENTINFO
  | FILEHEADER
  | FILELISTONLY
  | FIXALLOCATION
  | FLUSH
  | FLUSHPROCINDB
  | FREE
  | FREEPROCCACHE
  | FREESESSIONCACHE
  | FREESYSTEMCACHE
  | FREEZE_IO
  | FULLTEXT
  | GETVALUE
  | GLOBAL
  | GOVERNOR
  | HEADERONLY
  | HELP
  | ICECAPQUERY
  | INCREMENTINSTANCE
  | IND
  | INDEXDEFRAG
  | INIT
  | INPUTBUFFER
  | INVALIDATE_TEXTPTR
  | INVALIDATE_TEXTPTR_OBJID
  | IOTRACE
  | LABELONLY
  | LATCH
  | LOCK
  | LOCKOBJECTSCHEMA
  | LOG
  | LOGIN
  | LOGINFO
  | MASTER
  | MATVIEW
  | MEMOBJLIST
  | MEMORYMAP
  | MEMORYSTATUS
  | MEMOSPY
  | MEMUSAGE
  | MESSAGE
  | MONITOREVENTS
  | NEWALLOC
  | NO_TEXTPTR
  | NOTIFICATION
  | OPENTRAN
  | OUTPUTBUFFER
  | PAGE
  | PARTITION
  | PERFLOG
  | PERFMON
  | PGLINKAGE
  | PINTABLE
  | POOL
  | PRIORITY
  | PROCBUF
  | PROCCACHE
  | PROVIDER
  | PRTIPAGE
  | PSS
  | QUERY
  | QUEUE
  | READPAGE
  | REBUILD_LOG
  | REMOTE
  | RENAMECOLUMN
  | RESOURCE
  | REWINDONLY
  | ROLE
  | ROUTE
  | ROW_LOCK
  | RULEOFF
  | RULEON
  | SCHEME
  | SERVER
  | SERVICE
  | SESSION
  | SETCPUWEIGHT
  | SETINSTANCE
  | SETIOWEIGHT
  | SHOW_STATISTICS
  | SHOWCONTIG
  | SHOWDBAFFINITY
  | SHOWFILESTATS
  | SHOWOFFRULES
  | SHOWONRULES
  | SHOWTABLEAFFINITY
  | SHOWTEXT
  | SHOWWEIGHTS
  | SHRINKDATABASE
  | SHRINKDB
  | SHRINKFILE
  | SIGNATURE
  | SPATIAL
  | SPECIFICATION
  | SQLMGRSTATS
  | SQLPERF
  | STACKDUMP
  | STATS
  | SYMMETRIC
  | SYNONYM
  | TAPE_CONTROL
  | TEC
  | TEXTALL
  | TEXTALLOC
  | THAW_IO
  | TRACEOFF
  | TRACEON
  | TRACESTATUS
  | TYPE
  | UNPINTABLE
  | UPDATEUSAGE
  | UPGRADEDB
  | USAGEGOVERNOR
  | USEPLAN
  | USEROPTIONS
  | VERIFYONLY
  | WAKEUP
  | WORKLOAD
  | WRITEPAGE
  | XML
  | XMLNAMESPACES
  ;

/* ---- DBCC commands and their subtypes ---- */
dbcc_command
  : CHECKALLOC { ZSUB(911); }
  | CHECKCATALOG { ZSUB(912); }
  | CHECKCONSTRAINTS { ZSUB(964); }
  | CHECKDB { ZSUB(965); }
  | CHECKFILEGROUP { ZSUB(966); }
  | CHECKIDENT { ZSUB(967); }
  | CLEANTABLE { ZSUB(968); }
  | CONCURRENCYVIOLATION { ZSUB(969); }
  | DBREINDEX { ZSUB(970); }
  | DBREPAIR { ZSUB(971); }
  | DROPCLEANBUFFERS { ZSUB(972); }
  | FLUSHPROCINDB { ZSUB(973); }
  | FREEPROCCACHE { ZSUB(974); }
  | FREESESSIONCACHE { ZSUB(975); }
  | FREESYSTEMCACHE { ZSUB(976); }
  | INDEXDEFRAG { ZSUB(977); }
  | INPUTBUFFER { ZSUB(978); }
  | LOGINFO { ZSUB(979); }
  | MEMORYSTATUS { ZSUB(980); }
  | MEMUSAGE { ZSUB(981); }
  | NEWALLOC { ZSUB(982); }
  | OPENTRAN { ZSUB(983); }
  | OUTPUTBUFFER { ZSUB(984); }
  | PERFMON { ZSUB(985); }
  | PINTABLE { ZSUB(986); }
  | PROCCACHE { ZSUB(987); }
  | SHOW_STATISTICS { ZSUB(988); }
  | SHOWCONTIG { ZSUB(989); }
  | SHOWFILESTATS { ZSUB(990); }
  | SHRINKDATABASE { ZSUB(991); }
  | SHRINKFILE { ZSUB(992); }
  | SQLPERF { ZSUB(993); }
  | TEXTALL { ZSUB(994); }
  | TEXTALLOC { ZSUB(995); }
  | TRACEOFF { ZSUB(996); }
  | TRACEON { ZSUB(997); }
  | UNPINTABLE { ZSUB(998); }
  | UPDATEUSAGE { ZSUB(999); }
  | USEROPTIONS { ZSUB(1000); }
  | TRACESTATUS { ZSUB(1001); }
  | CHECKTABLE { ZSUB(1012); }
  | HELP { ZSUB(1013); }
  | CACHESTATS { ZSUB(1016); }
  | ERRORLOG { ZSUB(1017); }
  | PAGE { ZSUB(1018); }
  | SQLMGRSTATS { ZSUB(1019); }
  | ADDINSTANCE { ZSUB(1031); }
  | SETINSTANCE { ZSUB(1032); }
  | INCREMENTINSTANCE { ZSUB(1033); }
  | DELETEINSTANCE { ZSUB(1034); }
  | ACTIVECURSORS { ZSUB(1035); }
  | ADDEXTENDEDPROC { ZSUB(1036); }
  | ADDUSEROBJECT { ZSUB(1037); }
  | AUDITEVENT { ZSUB(1038); }
  | AUTOPILOT { ZSUB(1039); }
  | BALANCEFACTOR { ZSUB(1040); }
  | BUFCOUNT { ZSUB(1041); }
  | BUFFER { ZSUB(1042); }
  | BYTES { ZSUB(1043); }
  | CACHEPROFILE { ZSUB(1044); }
  | CALLFULLTEXT { ZSUB(1045); }
  | CHECKDBTS { ZSUB(1046); }
  | CHECKPRIMARYFILE { ZSUB(1047); }
  | CLEARSPACECACHES { ZSUB(1048); }
  | COLLECTSTATS { ZSUB(1049); }
  | CONFIG { ZSUB(1050); }
  | CURSORSTATS { ZSUB(1051); }
  | DBINFO { ZSUB(1052); }
  | DBRECOVER { ZSUB(1053); }
  | DBREINDEXALL { ZSUB(1054); }
  | DBTABLE { ZSUB(1055); }
  | DEBUGBREAK { ZSUB(1056); }
  | DETACHDB { ZSUB(1057); }
  | DROPEXTENDEDPROC { ZSUB(1058); }
  | DROPUSEROBJECT { ZSUB(1059); }
  | DUMPTRIGGER { ZSUB(1060); }
  | EXTENTINFO { ZSUB(1061); }
  | FILEHEADER { ZSUB(1062); }
  | FIXALLOCATION { ZSUB(1063); }
  | FLUSH { ZSUB(1064); }
  | FREEZE_IO { ZSUB(1065); }
  | GETVALUE { ZSUB(1066); }
  | ICECAPQUERY { ZSUB(1067); }
  | IND { ZSUB(1068); }
  | INVALIDATE_TEXTPTR { ZSUB(1069); }
  | INVALIDATE_TEXTPTR_OBJID { ZSUB(1070); }
  | IOTRACE { ZSUB(1071); }
  | LATCH { ZSUB(1072); }
  | LOCK { ZSUB(1073); }
  | LOCKOBJECTSCHEMA { ZSUB(1074); }
  | MATVIEW { ZSUB(1075); }
  | MEMOBJLIST { ZSUB(1076); }
  | MEMORYMAP { ZSUB(1077); }
  | MEMOSPY { ZSUB(1078); }
  | MONITOREVENTS { ZSUB(1079); }
  | NO_TEXTPTR { ZSUB(1080); }
  | PERFLOG { ZSUB(1081); }
  | PGLINKAGE { ZSUB(1082); }
  | PROCBUF { ZSUB(1083); }
  | PRTIPAGE { ZSUB(1084); }
  | PSS { ZSUB(1085); }
  | READPAGE { ZSUB(1086); }
  | REBUILD_LOG { ZSUB(1087); }
  | RENAMECOLUMN { ZSUB(1088); }
  | RESOURCE { ZSUB(1089); }
  | ROW_LOCK { ZSUB(1090); }
  | RULEOFF { ZSUB(1091); }
  | RULEON { ZSUB(1092); }
  | SETCPUWEIGHT { ZSUB(1093); }
  | SETIOWEIGHT { ZSUB(1094); }
  | SHOWDBAFFINITY { ZSUB(1095); }
  | SHOWOFFRULES { ZSUB(1096); }
  | SHOWONRULES { ZSUB(1097); }
  | SHOWTABLEAFFINITY { ZSUB(1098); }
  | SHOWTEXT { ZSUB(1099); }
  | SHOWWEIGHTS { ZSUB(1100); }
  | STACKDUMP { ZSUB(1101); }
  | TAPE_CONTROL { ZSUB(1102); }
  | TEC { ZSUB(1103); }
  | THAW_IO { ZSUB(1104); }
  | UPGRADEDB { ZSUB(1105); }
  | USAGEGOVERNOR { ZSUB(1106); }
  | USEPLAN { ZSUB(1107); }
  | WAKEUP { ZSUB(1108); }
  | WRITEPAGE { ZSUB(1109); }
  | DES { ZSUB(1110); }
  | LOG { ZSUB(1111); }
  ;

/* ---- type markers (t<type>) and typed wildcards (x<type>) ---- */
t3 : { ZT(3); } ;
t4 : { ZT(4); } ;
t6 : { ZT(6); } ;
t8 : { ZT(8); } ;
t9 : { ZT(9); } ;
t14 : { ZT(14); } ;
t16 : { ZT(16); } ;
t22 : { ZT(22); } ;
t24 : { ZT(24); } ;
t26 : { ZT(26); } ;
t27 : { ZT(27); } ;
t33 : { ZT(33); } ;
t34 : { ZT(34); } ;
t35 : { ZT(35); } ;
t37 : { ZT(37); } ;
t38 : { ZT(38); } ;
t40 : { ZT(40); } ;
t44 : { ZT(44); } ;
t46 : { ZT(46); } ;
t50 : { ZT(50); } ;
t51 : { ZT(51); } ;
t57 : { ZT(57); } ;
t59 : { ZT(59); } ;
t61 : { ZT(61); } ;
t62 : { ZT(62); } ;
t67 : { ZT(67); } ;
t68 : { ZT(68); } ;
t69 : { ZT(69); } ;
t71 : { ZT(71); } ;
t72 : { ZT(72); } ;
t73 : { ZT(73); } ;
t74 : { ZT(74); } ;
t75 : { ZT(75); } ;
t77 : { ZT(77); } ;
t78 : { ZT(78); } ;
t82 : { ZT(82); } ;
t84 : { ZT(84); } ;
t88 : { ZT(88); } ;
t89 : { ZT(89); } ;
t97 : { ZT(97); } ;
t99 : { ZT(99); } ;
t101 : { ZT(101); } ;
t105 : { ZT(105); } ;
t106 : { ZT(106); } ;
t107 : { ZT(107); } ;
t109 : { ZT(109); } ;
t110 : { ZT(110); } ;
t111 : { ZT(111); } ;
t112 : { ZT(112); } ;
t116 : { ZT(116); } ;
t117 : { ZT(117); } ;
t123 : { ZT(123); } ;
t134 : { ZT(134); } ;
t135 : { ZT(135); } ;
t136 : { ZT(136); } ;
t137 : { ZT(137); } ;
t138 : { ZT(138); } ;
t139 : { ZT(139); } ;
t140 : { ZT(140); } ;
t141 : { ZT(141); } ;
t145 : { ZT(145); } ;
t146 : { ZT(146); } ;
t147 : { ZT(147); } ;
t148 : { ZT(148); } ;
t149 : { ZT(149); } ;
t173 : { ZT(173); } ;
t174 : { ZT(174); } ;
t175 : { ZT(175); } ;
t192 : { ZT(192); } ;
t196 : { ZT(196); } ;
t197 : { ZT(197); } ;
t202 : { ZT(202); } ;
t203 : { ZT(203); } ;
t206 : { ZT(206); } ;
t210 : { ZT(210); } ;
t213 : { ZT(213); } ;
t216 : { ZT(216); } ;
t217 : { ZT(217); } ;
t218 : { ZT(218); } ;
t219 : { ZT(219); } ;
t242 : { ZT(242); } ;
t261 : { ZT(261); } ;
t295 : { ZT(295); } ;
t296 : { ZT(296); } ;
t297 : { ZT(297); } ;
t298 : { ZT(298); } ;
t300 : { ZT(300); } ;
t302 : { ZT(302); } ;
t307 : { ZT(307); } ;
t311 : { ZT(311); } ;
t312 : { ZT(312); } ;
t313 : { ZT(313); } ;
t316 : { ZT(316); } ;
t318 : { ZT(318); } ;
t322 : { ZT(322); } ;
t323 : { ZT(323); } ;
t324 : { ZT(324); } ;
t325 : { ZT(325); } ;
t326 : { ZT(326); } ;
t327 : { ZT(327); } ;
t328 : { ZT(328); } ;
t329 : { ZT(329); } ;
t330 : { ZT(330); } ;
t331 : { ZT(331); } ;
t332 : { ZT(332); } ;
t333 : { ZT(333); } ;
t334 : { ZT(334); } ;
t335 : { ZT(335); } ;
t336 : { ZT(336); } ;
t337 : { ZT(337); } ;
t338 : { ZT(338); } ;
t340 : { ZT(340); } ;
t341 : { ZT(341); } ;
t342 : { ZT(342); } ;
t343 : { ZT(343); } ;
t344 : { ZT(344); } ;
t345 : { ZT(345); } ;
t346 : { ZT(346); } ;
t349 : { ZT(349); } ;
t350 : { ZT(350); } ;
t351 : { ZT(351); } ;
t352 : { ZT(352); } ;
t353 : { ZT(353); } ;
t354 : { ZT(354); } ;
t355 : { ZT(355); } ;
t356 : { ZT(356); } ;
t357 : { ZT(357); } ;
t358 : { ZT(358); } ;
t359 : { ZT(359); } ;
t360 : { ZT(360); } ;
t361 : { ZT(361); } ;
t362 : { ZT(362); } ;
t363 : { ZT(363); } ;
t364 : { ZT(364); } ;
t365 : { ZT(365); } ;
t366 : { ZT(366); } ;
t367 : { ZT(367); } ;
t368 : { ZT(368); } ;
t369 : { ZT(369); } ;
t370 : { ZT(370); } ;
t371 : { ZT(371); } ;
t372 : { ZT(372); } ;
t373 : { ZT(373); } ;
t374 : { ZT(374); } ;
t375 : { ZT(375); } ;
t376 : { ZT(376); } ;
t377 : { ZT(377); } ;
t378 : { ZT(378); } ;
t379 : { ZT(379); } ;
t380 : { ZT(380); } ;
t381 : { ZT(381); } ;
t382 : { ZT(382); } ;
t383 : { ZT(383); } ;
t384 : { ZT(384); } ;
t385 : { ZT(385); } ;
t386 : { ZT(386); } ;
t387 : { ZT(387); } ;
t388 : { ZT(388); } ;
t389 : { ZT(389); } ;
t402 : { ZT(402); } ;
t404 : { ZT(404); } ;
t405 : { ZT(405); } ;
t406 : { ZT(406); } ;
t407 : { ZT(407); } ;
t658 : { ZT(658); } ;
t664 : { ZT(664); } ;
t665 : { ZT(665); } ;
t691 : { ZT(691); } ;
t695 : { ZT(695); } ;
t719 : { ZT(719); } ;
t786 : { ZT(786); } ;
t795 : { ZT(795); } ;
t796 : { ZT(796); } ;
t797 : { ZT(797); } ;
t798 : { ZT(798); } ;
t800 : { ZT(800); } ;
t801 : { ZT(801); } ;
t802 : { ZT(802); } ;
t803 : { ZT(803); } ;
t804 : { ZT(804); } ;
t805 : { ZT(805); } ;
t806 : { ZT(806); } ;
t807 : { ZT(807); } ;
t808 : { ZT(808); } ;
t809 : { ZT(809); } ;
t810 : { ZT(810); } ;
t811 : { ZT(811); } ;
t812 : { ZT(812); } ;
t821 : { ZT(821); } ;
t822 : { ZT(822); } ;
t823 : { ZT(823); } ;
t824 : { ZT(824); } ;
t1021 : { ZT(1021); } ;
t1022 : { ZT(1022); } ;
t1023 : { ZT(1023); } ;
t1024 : { ZT(1024); } ;
t1025 : { ZT(1025); } ;
t1026 : { ZT(1026); } ;
t1027 : { ZT(1027); } ;
t1028 : { ZT(1028); } ;
t1029 : { ZT(1029); } ;
t1030 : { ZT(1030); } ;
x1 : error { if ($1.tokennum == TerminatorToken) { ZT(1); return GLR_ACCEPT; } ZT(1); } ;
x36 : error { if ($1.tokennum == TerminatorToken) { ZT(36); return GLR_ACCEPT; } ZT(36); } ;
x38 : error { if ($1.tokennum == TerminatorToken) { ZT(38); return GLR_ACCEPT; } ZT(38); } ;
x141 : error { if ($1.tokennum == TerminatorToken) { ZT(141); return GLR_ACCEPT; } ZT(141); } ;
x146 : error { if ($1.tokennum == TerminatorToken) { ZT(146); return GLR_ACCEPT; } ZT(146); } ;
x164 : error { if ($1.tokennum == TerminatorToken) { ZT(164); return GLR_ACCEPT; } ZT(164); } ;
x199 : error { if ($1.tokennum == TerminatorToken) { ZT(199); return GLR_ACCEPT; } ZT(199); } ;
x211 : error { if ($1.tokennum == TerminatorToken) { ZT(211); return GLR_ACCEPT; } ZT(211); } ;
x299 : error { if ($1.tokennum == TerminatorToken) { ZT(299); return GLR_ACCEPT; } ZT(299); } ;
x303 : error { if ($1.tokennum == TerminatorToken) { ZT(303); return GLR_ACCEPT; } ZT(303); } ;
x304 : error { if ($1.tokennum == TerminatorToken) { ZT(304); return GLR_ACCEPT; } ZT(304); } ;
x306 : error { if ($1.tokennum == TerminatorToken) { ZT(306); return GLR_ACCEPT; } ZT(306); } ;
x308 : error { if ($1.tokennum == TerminatorToken) { ZT(308); return GLR_ACCEPT; } ZT(308); } ;
x309 : error { if ($1.tokennum == TerminatorToken) { ZT(309); return GLR_ACCEPT; } ZT(309); } ;
x317 : error { if ($1.tokennum == TerminatorToken) { ZT(317); return GLR_ACCEPT; } ZT(317); } ;
x319 : error { if ($1.tokennum == TerminatorToken) { ZT(319); return GLR_ACCEPT; } ZT(319); } ;
x320 : error { if ($1.tokennum == TerminatorToken) { ZT(320); return GLR_ACCEPT; } ZT(320); } ;
x321 : error { if ($1.tokennum == TerminatorToken) { ZT(321); return GLR_ACCEPT; } ZT(321); } ;
x345 : error { if ($1.tokennum == TerminatorToken) { ZT(345); return GLR_ACCEPT; } ZT(345); } ;
x389 : error { if ($1.tokennum == TerminatorToken) { ZT(389); return GLR_ACCEPT; } ZT(389); } ;
x390 : error { if ($1.tokennum == TerminatorToken) { ZT(390); return GLR_ACCEPT; } ZT(390); } ;
x391 : error { if ($1.tokennum == TerminatorToken) { ZT(391); return GLR_ACCEPT; } ZT(391); } ;
x660 : error { if ($1.tokennum == TerminatorToken) { ZT(660); return GLR_ACCEPT; } ZT(660); } ;
x799 : error { if ($1.tokennum == TerminatorToken) { ZT(799); return GLR_ACCEPT; } ZT(799); } ;
