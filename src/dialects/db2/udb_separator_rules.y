/* DB2 LUW statement splitter grammar, rules. One separator parse reduces
   one statement; actions set the chunk's type (T), subtype and name and keep
   the lexer's block stack, semicolon suspension and routine score. */

chunk : start_mark statement ;
start_mark : { StartStatement(); } ;

statement
  : { SetType(2); }
  | TerminatorToken { SetType(2); return GLR_ACCEPT; }
  | Block_Comment { SetType(3); return GLR_ACCEPT; }
  | Dash_Comment { SetType(4); return GLR_ACCEPT; }
  | head rest
  | directive_head any_or_id rest
  | pragma_statement
  | routine_statement
  | compound_statement
  | declare_statement
  | unknown_first rest
  ;

/* ---- shared pieces ---- */
rest : mode1 FreeTextToken TerminatorToken { return GLR_ACCEPT; } ;
mode1 : { SetFreeTextMode(1); } ;
any : error { if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; } ;
unknown_first : error { SetType(1); if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; } ;
any_or_id : any | Identifier ;
anys : | anys any_or_id ;
parens : '(' | parens '(' ;

/* NAME: optional leading dots, a token, pairs of dots and a token, then one
   more token of any kind. The name tokens and the dots between them are
   appended to the chunk name as written. */
name : name_parts any ;
name_parts
  : name_part
  | lead_dots name_part
  | name_parts name_dots name_part
  ;
lead_dots : '.' | DotDot | lead_dots '.' | lead_dots DotDot ;
name_dots : name_dot | name_dots name_dot ;
name_dot
  : '.' { AppendName("."); }
  | DotDot { AppendName(".."); }
  ;
/* An Identifier is named here, not left to the error token: after the error
   token the engine tries the token again, and the states after a name (a
   routine's options) would take it a second time. */
name_part
  : error { if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; AppendName($1); }
  | Identifier { AppendName($1); }
  ;

/* A function mapping's and a type mapping's name: the first token is no
   name when it is the FOR, or the TO or FROM, that follows an unnamed one. */
fmap_name : fmap_first name_more any ;
fmap_first : error { if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; if (!TextIs($1, "FOR")) AppendName($1); } ;
tmap_name : tmap_first name_more any ;
tmap_first
  : error {
      if ($1.tokennum == TerminatorToken) return GLR_ACCEPT;
      if (!TextIs($1, "TO") && !TextIs($1, "FROM")) AppendName($1);
    }
  ;
name_more : | name_more name_dots name_part ;

/* ---- directives ---- */
directive_head
  : QD_SYNC { SetType(890); }
  | QD_FENKDB2 { SetType(1139); }
  ;

pragma_statement
  : pragma_kw CHUNK_TERMINATOR any mode1 FreeTextToken TerminatorToken {
      ApplyTerminatorDirective($3, $5);
      return GLR_ACCEPT;
    }
  | pragma_kw pragma_option any rest
  | pragma_kw pragma_add any rest
  | pragma_kw pragma_add TEMPLATES mode5 FreeTextToken TerminatorToken { return GLR_ACCEPT; }
  ;
pragma_kw : ZK7PRAGMA { SetType(295); } ;
pragma_option : error { if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; } | Identifier ;
pragma_add : NEW_ | ADD ;
mode5 : { SetFreeTextMode(5); } ;

/* ---- statement heads followed by free text ---- */
head
  : '!' { SetType(220); }
  | XQUERY { SetType(787); }
  | ACTIVATE { SetType(518); }
  | ADD add_what
  | ARCHIVE { SetType(519); }
  | ATTACH { SetType(520); }
  | AUTOCONFIGURE { SetType(521); }
  | BACKUP { SetType(33); }
  | BIND { SetType(472); }
  | CATALOG catalog_what
  | CHANGE change_what
  | COMPLETE { SetType(712); }
  | DB2START { SetType(537); }
  | DB2STOP { SetType(538); }
  | DEACTIVATE { SetType(539); }
  | DECOMPOSE { SetType(713); }
  | DEREGISTER { SetType(540); }
  | DESCRIBE { SetType(168); }
  | DETACH { SetType(541); }
  | E { SetType(551); }
  | EDIT { SetType(551); }
  | ECHO { SetType(552); }
  | EXPORT { SetType(553); }
  | FORCE { SetType(554); }
  | GET get_what
  | H { SetType(575); }
  | HISTORY { SetType(575); }
  | HELP { SetType(574); }
  | IMPORT { SetType(576); }
  | INITIALIZE { SetType(577); }
  | INSPECT { SetType(578); }
  | LIST list_what
  | LOAD load_what
  | MIGRATE { SetType(599); }
  | PING { SetType(600); }
  | PRECOMPILE { SetType(601); }
  | PREP { SetType(601); }
  | PRUNE prune_what
  | PUT { SetType(603); }
  | QUERY { SetType(604); }
  | QUIESCE quiesce_what
  | QUIT { SetType(607); }
  | R { SetType(478); }
  | RUNCMD { SetType(478); }
  | REBIND { SetType(608); }
  | RECONCILE { SetType(609); }
  | RECOVER { SetType(610); }
  | REDISTRIBUTE { SetType(611); }
  | REFRESH refresh_what
  | REGISTER register_what
  | REORG { SetType(714); }
  | REORGCHK { SetType(715); }
  | RESET reset_what
  | RESTART { SetType(618); }
  | RESTORE { SetType(134); }
  | REWIND { SetType(620); }
  | ROLLFORWARD { SetType(621); }
  | RUNSTATS { SetType(622); }
  | set_kw set_what
  | START start_what
  | STOP stop_what
  | TAKEOVER { SetType(625); }
  | TERMINATE { SetType(626); }
  | UNCATALOG uncatalog_what
  | UNQUIESCE { SetType(630); }
  | UPDATE update_what
  | UPGRADE { SetType(1115); }
  | SELECT { SetType(140); }
  | VALUES { SetType(140); }
  | WITH { SetType(140); }
  | parens SELECT { SetType(140); }
  | parens VALUES { SetType(140); }
  | parens any { SetType(1); }
  | INSERT { SetType(117); }
  | DELETE_ { SetType(78); }
  | MERGE { SetType(123); }
  | COMMIT { SetType(40); }
  | ROLLBACK { SetType(138); }
  | SAVEPOINT { SetType(139); }
  | LOCK { SetType(121); }
  | AUDIT { SetType(32); }
  | GRANT { SetType(116); }
  | REVOKE { SetType(137); }
  | FLUSH flush_what
  | transfer_kw any
  | CONNECT { SetType(223); }
  | DISCONNECT { SetType(224); }
  | RELEASE any { SetType(228); }
  | RELEASE TO { SetType(229); }
  | RELEASE SAVEPOINT { SetType(229); }
  | OPEN { SetType(199); }
  | CLOSE { SetType(211); }
  | FETCH { SetType(213); }
  | COMMENT { SetType(39); }
  | EXPLAIN { SetType(154); }
  | CALL { SetType(38); }
  | truncate_kw name
  | truncate_kw TABLE name
  | RENAME Identifier { SetType(155); }
  | RENAME TABLE { SetType(155); }
  | RENAME INDEX { SetType(230); }
  | RENAME TABLESPACE { SetType(231); }
  | RENAME any { SetType(1); }
  | CREATE create_head
  | CREATE OR REPLACE or_head
  | CREATE OR any { SetType(1); }
  | CREATE OR REPLACE any { SetType(1); }
  | ALTER alter_head
  | DROP drop_head
  ;
set_kw : SET { SetType(141); } ;
transfer_kw : TRANSFER { SetType(705); } ;
truncate_kw : TRUNCATE { SetType(145); } ;

cfg_word : CFG | CONFIG | CONFIGURATION ;
db_word : DATABASE | DB ;
dbm_word : DBM | db_word MANAGER ;
odbc_word : ODBC | SYSTEM | USER ;

add_what
  : CONTACT { SetType(533); }
  | CONTACTGROUP { SetType(534); }
  | DATALINKS { SetType(535); }
  | DBPARTITIONNUM { SetType(536); }
  | XMLSCHEMA { SetType(711); }
  | any { SetType(1); }
  ;

catalog_what
  : odbc_word { SetType(522); }
  | catalog_node
  | ADMIN catalog_node
  | APPN { SetType(528); }
  | db_word { SetType(529); }
  | DCS { SetType(530); }
  | LDAP db_word { SetType(531); }
  | LDAP NODE { SetType(532); }
  | ADMIN any { SetType(1); }
  | LDAP any { SetType(1); }
  | any { SetType(1); }
  ;
catalog_node
  : APPC { SetType(523); }
  | LOCAL { SetType(524); }
  | NETBIOS { SetType(525); }
  | NPIPE { SetType(526); }
  | TCPIP { SetType(527); }
  | TCPIP4 { SetType(784); }
  | TCPIP6 { SetType(785); }
  ;

change_what
  : db_word { SetType(548); }
  | ISOLATION { SetType(549); }
  | SQLISL { SetType(549); }
  | any { SetType(1); }
  ;

get_what
  : ADMIN { SetType(555); }
  | ALERT { SetType(556); }
  | AUTHORIZATIONS { SetType(557); }
  | CLI { SetType(558); }
  | CONNECTION { SetType(559); }
  | CONTACTGROUP { SetType(560); }
  | CONTACTGROUPS { SetType(561); }
  | CONTACTS { SetType(562); }
  | db_word cfg_word { SetType(563); }
  | dbm_word cfg_word { SetType(564); }
  | dbm_word MONITOR { SetType(565); }
  | DESCRIPTION { SetType(566); }
  | HEALTH NOTIFICATION { SetType(570); }
  | NOTIFICATION { SetType(570); }
  | HEALTH SNAPSHOT { SetType(567); }
  | INSTANCE { SetType(568); }
  | MONITOR { SetType(569); }
  | RECOMMENDATIONS { SetType(571); }
  | ROUTINE { SetType(572); }
  | SNAPSHOT { SetType(573); }
  | db_word any { SetType(1); }
  | dbm_word any { SetType(1); }
  | HEALTH any { SetType(1); }
  | any { SetType(1); }
  ;

list_what
  : ACTIVE { SetType(579); }
  | APPLICATIONS { SetType(580); }
  | COMMAND { SetType(581); }
  | ADMIN { SetType(591); }
  | NODE { SetType(591); }
  | db_word DIRECTORY { SetType(583); }
  | DATABASE PARTITION { SetType(584); }
  | DATALINKS { SetType(582); }
  | DBPARTITIONNUMS { SetType(585); }
  | DCS APPLICATIONS { SetType(586); }
  | DCS DIRECTORY { SetType(587); }
  | DRDA { SetType(588); }
  | HISTORY { SetType(589); }
  | INDOUBT { SetType(590); }
  | odbc_word { SetType(592); }
  | PACKAGES { SetType(593); }
  | TABLES { SetType(593); }
  | TABLESPACE { SetType(594); }
  | TABLESPACES { SetType(595); }
  | UTILITIES { SetType(596); }
  | db_word any { SetType(1); }
  | DCS any { SetType(1); }
  | any { SetType(1); }
  ;

/* FROM before a path that starts with "." is read as a qualifier (an
   Identifier): still the FROM of LOAD. */
load_what
  : CLIENT { SetType(597); }
  | FROM { SetType(597); }
  | Identifier { if (TextIs($1, "FROM")) SetType(597); else SetType(1); }
  | QUERY { SetType(598); }
  | any { SetType(1); }
  ;

prune_what
  : HISTORY { SetType(773); }
  | LOGFILE { SetType(774); }
  | any { SetType(1); }
  ;

quiesce_what
  : db_word { SetType(499); }
  | INSTANCE { SetType(499); }
  | TABLESPACES { SetType(606); }
  | any { SetType(1); }
  ;

refresh_what
  : LDAP { SetType(612); }
  | TABLE { SetType(227); }
  | any { SetType(1); }
  ;

register_what
  : DB2 { SetType(716); }
  | ADMIN { SetType(716); }
  | IN_ { SetType(716); }
  | LDAP { SetType(716); }
  | XMLSCHEMA { SetType(717); }
  | XSROBJECT { SetType(718); }
  | any { SetType(1); }
  ;

reset_what
  : ADMIN { SetType(613); }
  | ALERT { SetType(614); }
  | MONITOR { SetType(617); }
  | db_word cfg_word { SetType(615); }
  | dbm_word { SetType(616); }
  | db_word any { SetType(1); }
  | any { SetType(1); }
  ;

/* SET: Set (141) once SET is read; the commands and SQLCOMPAT retype it. */
set_what
  : CLIENT { SetType(776); }
  | RUNTIME { SetType(777); }
  | SERVEROUTPUT { SetType(1117); }
  | TABLESPACE { SetType(778); }
  | TAPE { SetType(779); }
  | UTIL_IMPACT_PRIORITY { SetType(780); }
  | WORKLOAD { SetType(1118); }
  | WRITE { SetType(781); }
  | integrity_kw any
  | sqlcompat_kw sqlcompat_word
  | TerminatorToken { SetType(1); return GLR_ACCEPT; }
  | any
  ;
integrity_kw
  : INTEGRITY { SetSubtype(1002); }
  | CONSTRAINTS { SetSubtype(1002); }
  ;
sqlcompat_kw : SQLCOMPAT { SetType(1122); } ;
sqlcompat_word
  : PLSQL_ { AppendName($1); SetPlSql(true); }
  | DB2 { AppendName($1); SetPlSql(false); }
  | error { if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; AppendName($1); }
  ;

start_what
  : dbm_word { SetType(537); }
  | start_db any
  | HADR { SetType(623); }
  | any { SetType(1); }
  ;
start_db : db_word { SetType(537); } ;
stop_what
  : dbm_word { SetType(538); }
  | stop_db any
  | HADR { SetType(624); }
  | any { SetType(1); }
  ;
stop_db : db_word { SetType(538); } ;

uncatalog_what
  : odbc_word { SetType(629); }
  | db_word { SetType(627); }
  | uncatalog_dcs db_word
  | uncatalog_dcs any
  | LDAP db_word { SetType(782); }
  | LDAP NODE { SetType(783); }
  | NODE { SetType(645); }
  | LDAP any { SetType(1); }
  | any { SetType(1); }
  ;
uncatalog_dcs : DCS { SetType(628); } ;

/* UPDATE: the first form whose words match gives the type. */
update_what
  : ADMIN cfg_word { SetType(631); }
  | ALERT cfg_word { SetType(632); }
  | ALTERNATE_ SERVER FOR db_word { SetType(633); }
  | ALTERNATE_ SERVER FOR LDAP { SetType(775); }
  | ALTERNATE_ SERVER FOR any { SetType(1); }
  | CLI cfg_word { SetType(634); }
  | COMMAND OPTIONS { SetType(635); }
  | CONTACT any USING { SetType(636); }
  | CONTACTGROUP any ADD { SetType(637); }
  | CONTACTGROUP any DROP { SetType(637); }
  | db_word cfg_word { SetType(638); }
  | db_word MANAGER { SetType(639); }
  | DBM cfg_word { SetType(639); }
  | HEALTH NOTIFICATION { SetType(640); }
  | NOTIFICATION LIST { SetType(640); }
  | HISTORY FOR { SetType(641); }
  | HISTORY EID { SetType(641); }
  | LDAP NODE { SetType(642); }
  | MONITOR SWITCHES { SetType(643); }
  | xmlschema_kw
  | xmlschema_kw any WITH { SetType(1116); }
  | xmlschema_kw SET { SetType(146); }
  | xmlschema_kw any anys SET { SetType(146); }
  | update_table_word anys SET { SetType(146); }
  | CONTACT SET { SetType(146); }
  | CONTACTGROUP SET { SetType(146); }
  | CONTACT any any anys SET { SetType(146); }
  | CONTACTGROUP any any anys SET { SetType(146); }
  | '(' { SetType(146); }
  | ONLY { SetType(146); }
  | any { SetType(146); }
  ;
xmlschema_kw : XMLSCHEMA { SetType(1116); } ;
/* Command words that may also name the table of an SQL UPDATE. */
update_table_word
  : ADMIN | ALERT | ALTERNATE_ | ALTERNATE_ SERVER | CLI | COMMAND | HEALTH | HISTORY | LDAP | MONITOR
  | NOTIFICATION | db_word | DBM
  ;

flush_what
  : flush_event MONITOR
  | flush_event any
  | flush_package CACHE
  | flush_package any
  | any { SetType(1); }
  ;
flush_event : EVENT { SetType(221); } ;
flush_package : PACKAGE { SetType(222); } ;

/* ---- CREATE (Table of CREATE heads without bodies) ---- */
create_head
  : alias_kw name
  | synonym_kw name
  | public_kw alias_kw name
  | public_kw synonym_kw name
  | public_kw any
  | histogram_kw TEMPLATE name
  | histogram_kw any
  | bufferpool_kw name
  | partition_group_kw GROUP name
  | partition_group_kw any
  | nodegroup_kw name
  | event_kw MONITOR name
  | event_kw any
  | function_mapping_kw fmap_name
  | security_label_component_kw name
  | security_label_kw name
  | security_policy_kw name
  | security_kw any { SetType(1); }
  | service_kw CLASS name
  | service_kw any
  | index_kw name
  | index_kw extension_kw name
  | unique_kw INDEX name
  | unique_kw any
  | SPECIFIC any { SetType(1); }
  | role_kw name
  | trusted_kw CONTEXT name
  | trusted_kw any
  | or_head
  | schema_kw name
  | schema_kw AUTHORIZATION name
  | audit_policy_kw POLICY name
  | audit_policy_kw any
  | server_kw name
  | create_table_kw name
  | global_kw TEMPORARY create_table_kw name
  | global_kw TEMPORARY any
  | global_kw any
  | summary_kw TABLE name
  | summary_kw any
  | threshold_kw name
  | tablespace_kind tablespace_kw name
  | tablespace_kind any
  | tablespace_kw name
  | type_kw name
  | type_in_mapping name_part any
  | type_mapping_kw tmap_name
  | distinct_kw TYPE name
  | distinct_kw any
  | transform_kw FOR name
  | transform_kw any
  | user_mapping_kw FOR name
  | user_mapping_kw any
  | USER any { SetType(1); }
  | federated_kw VIEW name
  | FEDERATED any { SetType(1); }
  | workload_kw name
  | work_action_kw SET name
  | work_action_kw any
  | work_class_kw SET name
  | work_class_kw any
  | WORK any { SetType(1); }
  | wrapper_kw name
  | db_word any { SetType(44); }
  | TOOLS { SetType(547); }
  | any { SetType(1); }
  ;
/* The heads that may follow CREATE OR REPLACE. */
or_head
  : nickname_kw name
  | sequence_kw name
  | view_kw name
  | variable_kw name
  | module_kw name
  ;
alias_kw : ALIAS { SetType(232); } ;
synonym_kw : SYNONYM { SetType(232); } ;
public_kw : PUBLIC { SetType(232); } ;
histogram_kw : HISTOGRAM { SetType(871); } ;
bufferpool_kw : BUFFERPOOL { SetType(233); } ;
partition_group_kw : db_word PARTITION { SetType(234); } ;
nodegroup_kw : NODEGROUP { SetType(234); } ;
event_kw : EVENT { SetType(235); } ;
function_mapping_kw : function_kw MAPPING { SetType(236); } ;
security_kw : SECURITY ;
security_label_kw : security_kw LABEL_ { SetType(702); } ;
security_label_component_kw : security_label_kw COMPONENT { SetType(703); } ;
security_policy_kw : security_kw POLICY { SetType(704); } ;
service_kw : SERVICE { SetType(878); } ;
index_kw : INDEX { SetType(51); } ;
extension_kw : EXTENSION { SetType(667); } ;
unique_kw : UNIQUE { SetType(51); } ;
role_kw : ROLE { SetType(59); } ;
trusted_kw : TRUSTED { SetType(961); } ;
nickname_kw : NICKNAME { SetType(239); } ;
schema_kw : SCHEMA { SetType(62); } ;
audit_policy_kw : AUDIT { SetType(876); } ;
sequence_kw : SEQUENCE { SetType(63); } ;
server_kw : SERVER { SetType(240); } ;
create_table_kw : TABLE { SetType(69); } ;
global_kw : GLOBAL { SetType(69); } ;
summary_kw : SUMMARY { SetType(69); } ;
threshold_kw : THRESHOLD { SetType(881); } ;
tablespace_kind
  : REGULAR { SetType(70); }
  | LARGE { SetType(70); }
  | LONG { SetType(70); }
  | TEMPORARY { SetType(70); }
  | SYSTEM { SetType(70); }
  | SYSTEM TEMPORARY { SetType(70); }
  | USER TEMPORARY { SetType(70); }
  ;
tablespace_kw : TABLESPACE { SetType(70); } ;
type_kw : TYPE { SetType(242); } ;
type_in_mapping : type_kw MAPPING '.' { AppendName($2); AppendName("."); } ;
type_mapping_kw : type_kw MAPPING { SetType(243); } ;
distinct_kw : DISTINCT { SetType(242); } ;
transform_kw
  : TRANSFORM { SetType(241); }
  | TRANSFORMS { SetType(241); }
  ;
user_mapping_kw : USER MAPPING { SetType(244); } ;
federated_kw : FEDERATED { SetType(73); } ;
view_kw : VIEW { SetType(73); } ;
workload_kw : WORKLOAD { SetType(1009); } ;
work_action_kw : WORK ACTION { SetType(1003); } ;
work_class_kw : WORK CLASS { SetType(1006); } ;
wrapper_kw : WRAPPER { SetType(245); } ;
variable_kw : VARIABLE { SetType(1014); } ;
module_kw : MODULE { SetType(1112); } ;

/* ---- ALTER ---- */
alter_head
  : a_audit POLICY name
  | a_audit any
  | a_bufferpool name
  | a_db_partition_group name
  | a_db_partition any
  | a_nodegroup name
  | DATABASE any GROUP { SetType(247); }
  | DATABASE ADD any { SetType(6); }
  | DATABASE any ADD { SetType(6); }
  | DATABASE any any { SetType(1); }
  | a_histogram TEMPLATE name
  | a_histogram any
  | a_index name
  | a_function name
  | SPECIFIC a_function name
  | a_method name
  | SPECIFIC a_method name
  | a_procedure name
  | SPECIFIC a_procedure name
  | SPECIFIC any { SetType(1); }
  | a_trusted CONTEXT name
  | a_trusted any
  | a_nickname name
  | a_sequence name
  | a_server name
  | a_server TYPE name
  | a_security_policy name
  | a_security_label COMPONENT name
  | a_security_label any
  | a_security any
  | a_service CLASS name
  | a_service any
  | a_table name
  | a_tablespace name
  | a_threshold name
  | a_type name
  | a_user MAPPING FOR name
  | a_user MAPPING any
  | a_user any FOR
  | a_user any any { SetType(1); }
  | a_view name
  | a_xsrobject name
  | WRAPPER { SetType(252); }
  | a_workload name
  | WORK any { SetType(1); }
  | a_work_action SET name
  | a_work_action any
  | a_work_class SET name
  | a_work_class any
  | a_package name
  | any { SetType(1); }
  ;
a_audit : AUDIT { SetType(870); } ;
a_bufferpool : BUFFERPOOL { SetType(246); } ;
a_db_partition : DATABASE PARTITION { SetType(6); } ;
a_db_partition_group : a_db_partition GROUP { SetType(247); } ;
a_nodegroup : NODEGROUP { SetType(6); } ;
a_histogram : HISTOGRAM { SetType(872); } ;
a_index : INDEX { SetType(9); } ;
a_function : FUNCTION { SetType(8); } ;
a_method : METHOD { SetType(248); } ;
a_procedure : PROCEDURE { SetType(14); } ;
a_trusted : TRUSTED { SetType(962); } ;
a_nickname : NICKNAME { SetType(249); } ;
a_sequence : SEQUENCE { SetType(18); } ;
a_server : SERVER { SetType(250); } ;
a_security : SECURITY { SetType(1); } ;
a_security_policy : a_security POLICY { SetType(875); } ;
a_security_label : a_security LABEL_ { SetType(874); } ;
a_service : SERVICE { SetType(879); } ;
a_table : TABLE { SetType(22); } ;
a_tablespace : TABLESPACE { SetType(23); } ;
a_threshold : THRESHOLD { SetType(882); } ;
a_type : TYPE { SetType(25); } ;
a_user : USER { SetType(251); } ;
a_view : VIEW { SetType(27); } ;
a_xsrobject : XSROBJECT { SetType(710); } ;
a_workload : WORKLOAD { SetType(1010); } ;
a_work_action : WORK ACTION { SetType(1004); } ;
a_work_class : WORK CLASS { SetType(1007); } ;
a_package : PACKAGE { SetType(13); } ;

/* ---- DROP ---- */
drop_head
  : CONTACT { SetType(542); }
  | CONTACTGROUP { SetType(543); }
  | DATALINKS { SetType(544); }
  | DBPARTITIONNUM { SetType(545); }
  | TOOLS { SetType(546); }
  | DATABASE any { SetType(82); }
  | DB { SetType(82); }
  | d_audit POLICY name
  | d_bufferpool name
  | d_db_partition GROUP name
  | d_db_partition any
  | d_nodegroup name
  | d_histogram TEMPLATE name
  | d_histogram any
  | d_index name
  | d_index_extension name
  | d_function name
  | SPECIFIC d_function name
  | d_function_mapping name
  | d_method name
  | SPECIFIC d_method name
  | d_procedure name
  | SPECIFIC d_procedure name
  | SPECIFIC any { SetType(1); }
  | d_trusted CONTEXT name
  | d_trusted any
  | d_nickname name
  | d_sequence name
  | d_server name
  | d_security_policy name
  | d_security_label_component name
  | d_security_label name
  | d_security any
  | d_service CLASS name
  | d_service any
  | d_table name
  | d_table_hierarchy name
  | d_tablespace
  | d_threshold name
  | d_type name
  | d_data TYPE name
  | d_data any
  | d_distinct TYPE name
  | d_distinct any
  | d_type_mapping name
  | d_user MAPPING any
  | d_user any FOR
  | d_user any any { SetType(1); }
  | d_view name
  | d_view_hierarchy name
  | d_xsrobject name
  | d_wrapper name
  | d_workload name
  | WORK any { SetType(1); }
  | d_work_action SET name
  | d_work_action any
  | d_work_class SET name
  | d_work_class any
  | d_module name
  | d_package name
  | d_package_body name
  | d_program name
  | d_alias name
  | PUBLIC d_alias name
  | d_synonym name
  | PUBLIC d_synonym name
  | d_role name
  | TRANSFORM { SetType(264); }
  | TRANSFORMS { SetType(264); }
  | d_variable name
  | any { SetType(1); }
  ;
d_audit : AUDIT { SetType(877); } ;
d_index_extension : d_index EXTENSION { SetType(677); } ;
d_function_mapping : d_function MAPPING { SetType(256); } ;
d_security_policy : d_security POLICY { SetType(708); } ;
d_security_label : d_security LABEL_ { SetType(707); } ;
d_security_label_component : d_security_label COMPONENT { SetType(706); } ;
d_table_hierarchy : d_table HIERARCHY { SetType(263); } ;
d_type_mapping : d_type MAPPING { SetType(265); } ;
d_view_hierarchy : d_view HIERARCHY { SetType(267); } ;
d_package_body : d_package BODY { SetType(286); } ;
d_role : ROLE { SetType(99); } ;
d_bufferpool : BUFFERPOOL { SetType(254); } ;
d_db_partition : DATABASE PARTITION { SetType(260); } ;
d_nodegroup : NODEGROUP { SetType(260); } ;
d_histogram : HISTOGRAM { SetType(873); } ;
d_index : INDEX { SetType(89); } ;
d_function : FUNCTION { SetType(88); } ;
d_method : METHOD { SetType(258); } ;
d_procedure : PROCEDURE { SetType(97); } ;
d_trusted : TRUSTED { SetType(963); } ;
d_nickname : NICKNAME { SetType(259); } ;
d_sequence : SEQUENCE { SetType(102); } ;
d_server : SERVER { SetType(262); } ;
d_security : SECURITY { SetType(1); } ;
d_service : SERVICE { SetType(880); } ;
d_table : TABLE { SetType(107); } ;
d_tablespace : TABLESPACE { SetType(108); } | TABLESPACES { SetType(108); } ;
d_threshold : THRESHOLD { SetType(883); } ;
d_type : TYPE { SetType(110); } ;
d_data : DATA { SetType(110); } ;
d_distinct : DISTINCT { SetType(110); } ;
d_user : USER { SetType(266); } ;
d_view : VIEW { SetType(112); } ;
d_xsrobject : XSROBJECT { SetType(709); } ;
d_wrapper : WRAPPER { SetType(268); } ;
d_workload : WORKLOAD { SetType(1011); } ;
d_work_action : WORK ACTION { SetType(1005); } ;
d_work_class : WORK CLASS { SetType(1008); } ;
d_module : MODULE { SetType(1113); } ;
d_package : PACKAGE { SetType(95); } ;
d_program : PROGRAM { SetType(95); } ;
d_alias : ALIAS { SetType(253); } ;
d_synonym : SYNONYM { SetType(253); } ;
d_variable : VARIABLE { SetType(1015); } ;

/* ---- routines: read token by token, with an optional body ---- */
routine_statement
  : CREATE create_routine
  | CREATE OR REPLACE or_routine
  | ALTER alter_module_kw name function_items routine_body
  ;
create_routine
  : or_routine
  | method_kw name_parts method_items compound_body
  | SPECIFIC method_kw name_parts method_items compound_body
  ;
or_routine
  : function_kw name_parts function_items routine_body
  | procedure_kw name_parts procedure_items procedure_body
  | trigger_kw name anys trigger_body
  | package_kw name_parts anys package_spec_body
  | package_body_kw name_parts anys package_body
  ;
function_kw : FUNCTION { SetType(50); StartRoutine(); } ;
procedure_kw : PROCEDURE { SetType(57); StartRoutine(); } ;
method_kw : METHOD { SetType(238); StartRoutine(); } ;
trigger_kw : TRIGGER { SetType(71); } ;
alter_module_kw : MODULE { SetType(1114); StartRoutine(); } ;
package_kw : PACKAGE { SetType(288); SetSemicolonSuspended(true); } ;
package_body_kw : PACKAGE BODY { SetType(289); SetSemicolonSuspended(true); } ;

/* Options of a function header; the score decides whether IS or AS opens a
   PL/SQL-style body (RETURN type IS ...) or belongs to a DB2 clause. */
function_items : | function_items function_item ;
function_item
  : any { NextRoutineItem(); }
  | Identifier { NextRoutineItem(); }
  | '(' parameters ')' { NextRoutineItem(); }
  | SPECIFIC { AddScore(-10); }
  | CASE { AddScore(-50); }
  | AS_locator { AddScore(-30); }
  | RETURN { AddScore(RoutineItemCount() == 0 ? 1000 : 100); }
  | RETURNS { AddScore(-100); }
  | IS { if (Score() > 0) SetSemicolonSuspended(true); NextRoutineItem(); }
  | AS { if (Score() > 0) SetSemicolonSuspended(true); NextRoutineItem(); }
  ;
procedure_items : | procedure_items procedure_item ;
procedure_item
  : any { NextRoutineItem(); }
  | Identifier { NextRoutineItem(); }
  | '(' parameters ')' { NextRoutineItem(); }
  | SPECIFIC { AddScore(-10); }
  | AS_locator { AddScore(-30); }
  | INOUT { AddScore(-30); }
  | IS { if (Score() >= 0) SetSemicolonSuspended(true); NextRoutineItem(); }
  | AS { if (Score() >= 0) SetSemicolonSuspended(true); NextRoutineItem(); }
  ;
method_items : | method_items method_item ;
method_item : any | Identifier | '(' parameters ')' ;
parameters : | parameters parameter ;
parameter
  : any
  | Identifier
  | INOUT { AddScore(-30); }
  | '(' parameters ')'
  ;

routine_body
  : body_open compound_body_rest
  | body_open control_statement body_close anys
  | wrapped_body
  ;
procedure_body
  : routine_body
  | body_open case_open statement_list endcase_token body_close anys
  | SOURCE mode1 FreeTextToken TerminatorToken { return GLR_ACCEPT; }
  ;
compound_body : body_open compound_body_rest ;
trigger_body
  : routine_body
  | anonymous_block
  ;
body_open : { SetSemicolonSuspended(true); } ;
body_close : { SetSemicolonSuspended(false); } ;
compound_body_rest : begin_token statement_list body_close end2_token anys block_tail ;
wrapped_body : WRAPPED mode1 FreeTextToken TerminatorToken { return GLR_ACCEPT; } ;
block_tail
  : TerminatorToken { return GLR_ACCEPT; }
  | ';' block_closed TerminatorToken { return GLR_ACCEPT; }
  ;
block_closed : { SetBlockClosed(); } ;

control_statement
  : if_open statement_list endif_token
  | loop_open statement_list endloop_token
  | repeat_open statement_list endrepeat_token
  | while_open statement_list endwhile_token
  | for_open statement_list endfor_token
  ;

/* ---- packages ---- */
package_spec_body
  : package_is anys end2_token anys block_tail
  | wrapped_body
  ;
package_body
  : package_is declaration_section package_init end2_token anys block_tail
  | wrapped_body
  ;
package_is : IS { PushBlock('B'); } | AS { PushBlock('B'); } ;
package_init : | begin_token_plain statement_list ;
begin_token_plain : BEGIN | BEGIN2 ;

/* ---- compound statements, anonymous blocks and DECLARE ---- */
compound_statement : block_open begin_token statement_list body_close end2_token anys block_tail ;
block_open : { SetType(36); SetSemicolonSuspended(true); } ;

declare_statement
  : temporary_declaration rest
  | cursor_declaration rest
  | anonymous_block
  ;
temporary_declaration : declare_temporary any { EndDeclaration(); } ;
declare_kw : DECLARE { SetExtendedWords(true); SetSemicolonSuspended(true); } ;
declare_temporary : declare_kw GLOBAL TEMPORARY { SetExtendedWords(false); } ;
/* DECLARE name CURSOR at the start of a statement is a cursor declaration,
   never the start of an anonymous block. */
cursor_head
  : declare_kw declared_name CURSOR [
      if (ExploringConflict()) return GLR_KEEP_ONLY_THREAD;
      if (!yytrial) SetExtendedWords(false);
    ]
  ;
declared_name : any | Identifier ;
cursor_declaration : cursor_head cursor_word any { EndDeclaration(); } ;
cursor_word : WITH | WITHOUT | FOR ;

anonymous_block : declare_kw declaration_section anonymous_begin statement_list anonymous_end anys block_tail ;
anonymous_begin
  : BEGIN { PushBlock('B'); SetExtendedWords(false); if (Type() != 71) SetType(36); }
  | BEGIN2 { PushBlock('B'); SetExtendedWords(false); if (Type() != 71) SetType(36); }
  ;
anonymous_end : END2 { PopBlock(); SetSemicolonSuspended(false); } ;

declaration_section : | declaration_section declaration_item ;
declaration_item
  : nested_routine
  | CURSOR { SetExtendedWords(false); }
  | any
  | Identifier
  | OtherToken
  | Label
  | HostIdentifier
  ;
nested_routine : routine_word anys nested_routine_tail ;
routine_word : PROCEDURE | FUNCTION ;
nested_routine_tail
  : ';'
  | routine_is declaration_section begin_token statement_list end2_token anys ';'
  | routine_is external_word anys ';'
  ;
routine_is : IS | AS ;
external_word : EXTERNAL_after_is_and_followed_by_name_or_semicolon | LANGUAGE_after_is_and_followed_by_java_or_c ;

/* ---- statement lists inside bodies ---- */
statement_list : | statement_list body_statement ;
body_statement
  : if2_open statement_list endif_token anys ';'
  | case_open statement_list endcase_token
  | for2_open statement_list endfor_token anys ';'
  | loop2_open statement_list endloop_token anys ';'
  | repeat2_open statement_list endrepeat_token anys ';'
  | while2_open statement_list endwhile_token anys ';'
  | begin2_open statement_list end2_token anys ';'
  | DECLARE anys ';'
  | DECLARE anys HANDLER FOR anys handler_body ';'
  | Identifier
  | OtherToken
  | Label
  | HostIdentifier
  | any
  ;
handler_body
  :
  | begin_token statement_list end2_token anys
  | if_open statement_list endif_token anys
  | case_open statement_list endcase_token anys
  | for_open statement_list endfor_token anys
  | loop_open statement_list endloop_token anys
  | repeat_open statement_list endrepeat_token anys
  | while_open statement_list endwhile_token anys
  ;

begin_token : BEGIN { PushBlock('B'); } | BEGIN2 { PushBlock('B'); } ;
begin2_open : BEGIN2 { PushBlock('B'); } ;
if_open : IF { PushBlock('I'); } | IF2 { PushBlock('I'); } ;
if2_open : IF2 { PushBlock('I'); } ;
case_open : CASE { PushBlock('C'); } | CASE2 { PushBlock('C'); } ;
for_open : FOR2 { PushBlock('F'); } ;
for2_open : FOR2 { PushBlock('F'); } ;
loop_open : LOOP { PushBlock('L'); } | LOOP2 { PushBlock('L'); } ;
loop2_open : LOOP2 { PushBlock('L'); } ;
repeat_open : REPEAT { PushBlock('R'); } | REPEAT2 { PushBlock('R'); } ;
repeat2_open : REPEAT2 { PushBlock('R'); } ;
while_open : WHILE { PushBlock('W'); } | WHILE2 { PushBlock('W'); } ;
while2_open : WHILE2 { PushBlock('W'); } ;

end2_token : END2 { PopBlock(); } ;
endif_token : ENDIF2 { PopBlock(); } ;
endcase_token : ENDCASE2 { PopBlock(); } ;
endfor_token : ENDFOR2 { PopBlock(); } ;
endloop_token : ENDLOOP2 { PopBlock(); } ;
endrepeat_token : ENDREPEAT2 { PopBlock(); } ;
endwhile_token : ENDWHILE2 { PopBlock(); } ;
