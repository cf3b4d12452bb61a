chunk : start_mark opt_statement ;
start_mark : { StartStatement(); } ;
opt_statement
  : { SetType(2); }
  | statement
  ;

statement
  : TerminatorToken { SetType(2); return GLR_ACCEPT; }
  | Block_Comment { SetType(3); return GLR_ACCEPT; }
  | Dash_Comment { SetType(4); return GLR_ACCEPT; }
  | nzsql_kw mode2 NetezzaCommandText { return GLR_ACCEPT; }
  | shell_kw mode2 NetezzaCommandText { return GLR_ACCEPT; }
  | pragma_kw CHUNK_TERMINATOR any_token rest
  | pragma_kw any_token any_token rest
  | simple_statement rest
  | CREATE create_head rest
  | CREATE create_or_head rest
  | ALTER alter_head rest
  | DROP drop_head rest
  | create_procedure
  | alter_procedure
  | unknown_token rest
  ;

rest
  : mode1 FreeTextToken
  | mode1 FreeTextToken TerminatorToken { return GLR_ACCEPT; }
  ;
mode1 : { SetFreeTextMode(1); } ;
mode2 : { SetFreeTextMode(2); } ;
any_token : error { if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; } ;
unknown_token : error { SetType(1); if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; } ;
nzsql_kw : Slash_CMD { SetType(1148); } ;
shell_kw : Slash_ExclamationMark { SetType(220); } ;
pragma_kw : ZK7PRAGMA { SetType(295); } ;

/* ---- names: leading dots, then parts joined by one or more dots ---- */
name : lead_dots name_part | name_part | name name_dots name_part ;
lead_dots : name_dot | lead_dots name_dot ;
name_dots : name_dot | name_dots name_dot ;
name_dot
  : '.' { AppendName("."); }
  | DotDot { AppendName(".."); }
  ;
name_part : error { if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; AppendName($1); } ;
object_name : name any_token ;
name_list : names any_token ;
names : name | names name_comma name ;
name_comma : ',' { AppendName("\n"); } ;

/* ---- queries, data changes, transactions, privileges and utilities ---- */
simple_statement
  : WITH { SetType(140); }
  | SELECT { SetType(140); }
  | parens SELECT { SetType(140); }
  | parens WITH { SetType(140); }
  | parens any_token { SetType(1); }
  | UPDATE { SetType(146); }
  | INSERT { SetType(117); }
  | DELETE_ { SetType(78); }
  | BEGIN { SetType(35); }
  | COMMIT { SetType(40); }
  | ROLLBACK { SetType(138); }
  | LOCK { SetType(121); }
  | GRANT { SetType(116); }
  | REVOKE { SetType(137); }
  | CALL { SetType(38); }
  | EXECUTE { SetType(38); }
  | EXEC { SetType(38); }
  | set_kw any_token
  | COMMENT { SetType(39); }
  | DECLARE { SetType(77); }
  | EXPLAIN { SetType(154); }
  | truncate_kw object_name
  | truncate_kw TABLE object_name
  | groom_kw TABLE object_name
  | groom_kw any_token
  | COPY { SetType(752); }
  | GENERATE { SetType(1147); }
  | VACUUM { SetType(1147); }
  | RESET { SetType(1149); }
  | REVERT { SetType(322); }
  | EXTRACT { SetType(1150); }
  | SHOW { SetType(167); }
  ;
parens : '(' | parens '(' ;
set_kw : SET { SetType(141); } ;
truncate_kw : TRUNCATE { SetType(145); } ;
groom_kw : GROOM { SetType(1171); } ;

/* ---- CREATE ---- */
create_head
  : aggregate_kw object_name
  | category_kw object_name
  | cohort_kw object_name
  | crypto_kw KEY object_name
  | crypto_kw any_token
  | database_kw object_name
  | external_kw TABLE object_name
  | external_kw any_token
  | function_kw object_name
  | group_kw object_name
  | history_kw CONFIGURATION object_name
  | history_kw any_token
  | keystore_kw object_name
  | library_kw object_name
  | materialized_kw VIEW object_name
  | materialized_kw any_token
  | security_kw LEVEL object_name
  | security_kw any_token
  | sequence_kw object_name
  | synonym_kw object_name
  | table_kw object_name
  | temp_kind table_kw object_name
  | temp_kind any_token
  | trigger_kw object_name
  | user_kw object_name
  | view_kw object_name
  | any_token { SetType(1); }
  ;
create_or_head
  : OR REPLACE aggregate_kw object_name
  | OR REPLACE function_kw object_name
  | OR REPLACE view_kw object_name
  | OR any_token { SetType(1); }
  | OR REPLACE any_token { SetType(1); }
  ;
aggregate_kw : AGGREGATE { SetType(346); } ;
category_kw : CATEGORY { SetType(1151); } ;
cohort_kw : COHORT { SetType(1152); } ;
crypto_kw : CRYPTO { SetType(1153); } ;
database_kw : DATABASE { SetType(44); } ;
external_kw : EXTERNAL { SetType(69); } ;
function_kw : FUNCTION { SetType(50); } ;
group_kw : GROUP { SetType(723); } ;
history_kw : HISTORY { SetType(1143); } ;
keystore_kw : KEYSTORE { SetType(1154); } ;
library_kw : LIBRARY { SetType(269); } ;
materialized_kw : MATERIALIZED { SetType(73); } ;
security_kw : SECURITY { SetType(1155); } ;
sequence_kw : SEQUENCE { SetType(63); } ;
synonym_kw : SYNONYM { SetType(68); } ;
table_kw : TABLE { SetType(69); } ;
trigger_kw : TRIGGER { SetType(71); } ;
user_kw : USER { SetType(72); } ;
view_kw : VIEW { SetType(73); } ;
temp_kind
  : GLOBAL { SetType(69); }
  | LOCAL { SetType(69); }
  | GLOBAL temp_word
  | LOCAL temp_word
  | temp_word
  ;
temp_word : TEMPORARY { SetType(69); } | TEMP { SetType(69); } ;

/* ---- procedures: the free-text reading and the token reading ---- */
create_procedure
  : create_proc_kw proc_free_form object_name rest
  | create_proc_kw proc_token_form name proc_tokens proc_tail opt_terminator rest
  ;
alter_procedure
  : alter_proc_kw proc_free_form object_name rest
  | alter_proc_kw proc_token_form name proc_tokens proc_tail rest
  ;
create_proc_kw
  : CREATE PROCEDURE { SetType(57); }
  | CREATE OR REPLACE PROCEDURE { SetType(57); }
  ;
alter_proc_kw : ALTER PROCEDURE { SetType(14); } ;
/* Only one reading survives: the free text when the terminator is not ";",
   the tokens (with a bracketed body that keeps its semicolons) when it is. */
proc_free_form : [ if (ExploringConflict() && TerminatorIsSemicolon()) return GLR_KILL_THREAD_IF_OTHERS; ] ;
proc_token_form : [ if (ExploringConflict() && !TerminatorIsSemicolon()) return GLR_KILL_THREAD_IF_OTHERS; ] ;
proc_tokens : | proc_tokens proc_token ;
proc_token : any_token | Identifier ;
proc_tail
  : opt_proc_body
  | proc_parens proc_tokens opt_proc_body
  ;
proc_parens : '(' proc_groups ')' ;
proc_groups : | proc_groups proc_group ;
proc_group : any_token | Identifier | proc_parens ;
opt_proc_body
  :
  | body_open BEGIN_PROC proc_tokens END_PROC body_close proc_tokens
  | StringLiteral proc_tokens
  ;
body_open : [ SetProcedureBody(true); ] ;
body_close : [ SetProcedureBody(false); ] ;
opt_terminator : | TerminatorToken ;

/* ---- ALTER ---- */
alter_head
  : alter_aggregate object_name
  | alter_category object_name
  | alter_cohort object_name
  | alter_database object_name
  | alter_function object_name
  | alter_group object_name
  | alter_keystore object_name
  | alter_library object_name
  | alter_sequence object_name
  | alter_synonym object_name
  | alter_table object_name
  | alter_user object_name
  | alter_view object_name
  | alter_history CONFIGURATION object_name
  | alter_history any_token
  | alter_security LEVEL object_name
  | alter_security any_token
  | alter_session object_name
  | alter_session SET
  | alter_session PRIORITY
  | alter_views ON object_name
  | alter_views any_token
  | any_token { SetType(1); }
  ;
alter_aggregate : AGGREGATE { SetType(726); } ;
alter_category : CATEGORY { SetType(1156); } ;
alter_cohort : COHORT { SetType(1157); } ;
alter_database : DATABASE { SetType(6); } ;
alter_function : FUNCTION { SetType(8); } ;
alter_group : GROUP { SetType(731); } ;
alter_keystore : KEYSTORE { SetType(1158); } ;
alter_library : LIBRARY { SetType(1159); } ;
alter_sequence : SEQUENCE { SetType(18); } ;
alter_synonym : SYNONYM { SetType(1141); } ;
alter_table : TABLE { SetType(22); } ;
alter_user : USER { SetType(26); } ;
alter_view : VIEW { SetType(27); } ;
alter_history : HISTORY { SetType(1140); } ;
alter_security : SECURITY { SetType(1160); } ;
alter_session : SESSION { SetType(19); } ;
alter_views : VIEWS { SetType(1142); } ;

/* ---- DROP: a table or view list puts a line feed between the names ---- */
drop_head
  : drop_aggregate object_name
  | drop_category object_name
  | drop_cohort object_name
  | drop_connection object_name
  | drop_database object_name
  | drop_function object_name
  | drop_group object_name
  | drop_keystore object_name
  | drop_library object_name
  | drop_procedure object_name
  | drop_sequence object_name
  | drop_session object_name
  | drop_synonym object_name
  | drop_trigger object_name
  | drop_user object_name
  | drop_crypto KEY object_name
  | drop_crypto any_token
  | drop_history CONFIGURATION object_name
  | drop_history any_token
  | drop_security LEVEL object_name
  | drop_security any_token
  | drop_table name_list
  | drop_view name_list
  | any_token { SetType(1); }
  ;
drop_aggregate : AGGREGATE { SetType(368); } ;
drop_category : CATEGORY { SetType(1161); } ;
drop_cohort : COHORT { SetType(1162); } ;
drop_connection : CONNECTION { SetType(1144); } ;
drop_database : DATABASE { SetType(82); } ;
drop_function : FUNCTION { SetType(88); } ;
drop_group : GROUP { SetType(735); } ;
drop_keystore : KEYSTORE { SetType(1164); } ;
drop_library : LIBRARY { SetType(92); } ;
drop_procedure : PROCEDURE { SetType(97); } ;
drop_sequence : SEQUENCE { SetType(102); } ;
drop_session : SESSION { SetType(1146); } ;
drop_synonym : SYNONYM { SetType(106); } ;
drop_trigger : TRIGGER { SetType(109); } ;
drop_user : USER { SetType(111); } ;
drop_crypto : CRYPTO { SetType(1163); } ;
drop_history : HISTORY { SetType(1145); } ;
drop_security : SECURITY { SetType(1165); } ;
drop_table : TABLE { SetType(107); } ;
drop_view : VIEW { SetType(112); } ;
