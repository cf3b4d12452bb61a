chunk : start_mark opt_statement ;
start_mark : { if (!yytrial) StartStatement(); } ;
opt_statement
  : { if (!yytrial) SetType(2); }
  | statement
  ;

statement
  : query_statement rest
  | explain_kw rest
  | CREATE create_head rest
  | ALTER alter_head rest
  | DROP drop_head rest
  | RENAME rename_head rest
  | transaction_statement rest
  | maintenance_statement rest
  | session_statement rest
  | prepared_command rest
  | declaration_or_reindex rest
  | rule_definition
  | directive rest
  | call_kw rest
  | delimiter_kw delimiter_text
  | Block_Comment { if (!yytrial) SetType(3); return GLR_ACCEPT; }
  | Dash_Comment { if (!yytrial) SetType(4); return GLR_ACCEPT; }
  | unknown_token rest
  | TerminatorToken { if (!yytrial) SetType(2); return GLR_ACCEPT; }
  ;

rest
  : mode1 FreeTextToken
  | mode1 FreeTextToken TerminatorToken { return GLR_ACCEPT; }
  | mode1 FreeTextWithTerminatorToken { return GLR_ACCEPT; }
  ;
mode1 : { SetFreeTextMode(1); } ;
delimiter_text : mode4 PgsqlDelimiterTextWithOptTerminator { return GLR_ACCEPT; } ;
mode4 : { SetFreeTextMode(4); } ;
any_token : error { if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; } ;
unknown_token : error { if ($1.tokennum == TerminatorToken) { if (!yytrial) if (!yytrial) SetType(1); return GLR_ACCEPT; } if (!yytrial) SetType(1); } ;
explain_kw : EXPLAIN { if (!yytrial) SetType(154); } ;
call_kw : CALL { if (!yytrial) SetType(38); } ;
delimiter_kw : DELIMITER { if (!yytrial) SetType(179); } ;

/* ---- names ---- */
qualified_name : lead_dots name_part | name_part | qualified_name name_dots name_part ;
lead_dots : name_dot | lead_dots name_dot ;
name_dots : name_dot | name_dots name_dot ;
name_dot : '.' { if (!yytrial) AppendName("."); } ;
name_part : error { if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; if (!yytrial) AppendName($1); } ;
object_name : qualified_name any_token ;
name_list : qualified_names any_token ;
qualified_names : qualified_name | qualified_names name_comma qualified_name ;
name_comma : ',' { if (!yytrial) AppendName("\n"); } ;

/* ---- queries and data statements ---- */
query_statement
  : SELECT { if (!yytrial) SetType(140); }
  | VALUES { if (!yytrial) SetType(140); }
  | WITH { if (!yytrial) SetType(140); }
  | table_select Identifier
  | parens table_select Identifier
  | parens SELECT { if (!yytrial) SetType(140); }
  | parens any_token { if (!yytrial) SetType(1); }
  | UPDATE { if (!yytrial) SetType(146); }
  | INSERT { if (!yytrial) SetType(117); }
  | delete_kw any_token
  | delete_kw FROM object_name
  | delete_kw FROM ONLY object_name
  | DO { if (!yytrial) SetType(150); }
  | HANDLER { if (!yytrial) SetType(151); }
  | LOAD { if (!yytrial) SetType(765); }
  | REPLACE { if (!yytrial) SetType(153); }
  | truncate_kw table_word name_list
  | copy_kw object_name
  | copy_kw '('
  | FETCH { if (!yytrial) SetType(213); }
  | MOVE { if (!yytrial) SetType(213); }
  | close_kw object_name
  ;
table_select : TABLE { if (!yytrial) SetType(140); } ;
parens : '(' | parens '(' ;
delete_kw : DELETE_ { if (!yytrial) SetType(78); } ;
truncate_kw : TRUNCATE { if (!yytrial) SetType(145); } ;
copy_kw : COPY { if (!yytrial) SetType(752); } ;
close_kw : CLOSE { if (!yytrial) SetType(211); } ;
table_word : | TABLE | TABLE ONLY | ONLY ;

/* ---- transactions and locks ---- */
transaction_statement
  : ABORT { if (!yytrial) SetType(138); }
  | START start_kw TRANSACTION
  | BEGIN { if (!yytrial) SetType(35); }
  | COMMIT { if (!yytrial) SetType(40); }
  | END { if (!yytrial) SetType(40); }
  | rollback_kw any_token
  | rollback_kw PREPARED object_name
  | rollback_kw TO object_name
  | rollback_kw TO SAVEPOINT object_name
  | rollback_kw WORK TO object_name
  | rollback_kw WORK TO SAVEPOINT object_name
  | rollback_kw TRANSACTION TO object_name
  | rollback_kw TRANSACTION TO SAVEPOINT object_name
  | savepoint_kw object_name
  | release_kw object_name
  | release_kw SAVEPOINT object_name
  | SET set_scope set_role object_name
  | SET set_role object_name
  | RESET ROLE { if (!yytrial) SetType(143); }
  | SET set_scope session_auth AUTHORIZATION object_name
  | SET session_auth AUTHORIZATION object_name
  | RESET reset_session AUTHORIZATION
  | SET set_constraints name_list
  | SET set_transaction any_token
  | SET session_chars AS TRANSACTION
  | PREPARE TRANSACTION { if (!yytrial) SetType(750); }
  | lock_kw table_word name_list
  | UNLOCK any_token { if (!yytrial) SetType(1); }
  ;
start_kw : { if (!yytrial) SetType(35); } ;
rollback_kw : ROLLBACK { if (!yytrial) SetType(138); } ;
savepoint_kw : SAVEPOINT { if (!yytrial) SetType(139); } ;
release_kw : RELEASE { if (!yytrial) SetType(229); } ;
set_scope : SESSION | LOCAL ;
set_role : ROLE { if (!yytrial) SetType(143); } ;
session_auth : SESSION { if (!yytrial) SetType(1138); } ;
reset_session : SESSION { if (!yytrial) SetType(1138); } ;
set_constraints : CONSTRAINTS { if (!yytrial) SetType(1137); } ;
set_transaction : TRANSACTION { if (!yytrial) SetType(202); } ;
session_chars : SESSION CHARACTERISTICS { if (!yytrial) SetType(202); } ;
lock_kw : LOCK { if (!yytrial) SetType(121); } ;

/* ---- maintenance, session and prepared statements ---- */
maintenance_statement
  : GRANT { if (!yytrial) SetType(116); }
  | REVOKE { if (!yytrial) SetType(137); }
  | analyze_kw object_name
  | analyze_kw VERBOSE object_name
  | cluster_kw object_name
  | cluster_kw VERBOSE object_name
  | CHECKPOINT { if (!yytrial) SetType(173); }
  | DISCARD { if (!yytrial) SetType(1131); }
  | LISTEN { if (!yytrial) SetType(767); }
  | NOTIFY { if (!yytrial) SetType(768); }
  | REASSIGN { if (!yytrial) SetType(1136); }
  | UNLISTEN { if (!yytrial) SetType(771); }
  | VACUUM { if (!yytrial) SetType(772); }
  ;
analyze_kw : ANALYZE { if (!yytrial) SetType(30); } ;
cluster_kw : CLUSTER { if (!yytrial) SetType(751); } ;

session_statement
  : SHOW { if (!yytrial) SetType(167); }
  | COMMENT { if (!yytrial) SetType(39); }
  | reset_kw object_name
  | set_kw object_name
  | set_kw set_scope object_name
  ;
reset_kw : RESET { if (!yytrial) SetType(166); } ;
set_kw : SET { if (!yytrial) SetType(141); } ;

prepared_command
  : prepare_kw object_name
  | execute_kw object_name
  | deallocate_kw PREPARE object_name
  | deallocate_kw object_name
  | DROP PREPARE { if (!yytrial) SetType(96); }
  ;
prepare_kw : PREPARE { if (!yytrial) SetType(131); } ;
execute_kw : EXECUTE { if (!yytrial) SetType(203); } ;
deallocate_kw : DEALLOCATE { if (!yytrial) SetType(76); } ;

declaration_or_reindex
  : declare_kw object_name
  | reindex_kw any_token object_name
  ;
declare_kw : DECLARE { if (!yytrial) SetType(77); } ;
reindex_kw : REINDEX { if (!yytrial) SetType(766); } ;

/* ---- rule definitions: the parenthesised action list after DO is read
   token by token; the lexer keeps its semicolons inside the statement ---- */
rule_definition
  : CREATE rule_kw object_name AS ON rule_event TO rule_tokens rule_do rule_tokens { if (!yytrial) RuleComplete(); }
  | CREATE OR REPLACE rule_kw object_name AS ON rule_event TO rule_tokens rule_do rule_tokens { if (!yytrial) RuleComplete(); }
  ;
rule_kw : RULE { if (!yytrial) SetType(61); } ;
rule_event : SELECT | INSERT | UPDATE | DELETE_ ;
rule_do : DO | DO ALSO | DO INSTEAD ;
rule_tokens : rule_token | rule_tokens rule_token ;
rule_token : any_token | Identifier ;

/* ---- CREATE ---- */
create_head
  : c_database object_name
  | c_foreign any_token
  | c_foreign DATA WRAPPER object_name
  | c_schema object_name
  | c_schema AUTHORIZATION object_name
  | c_sequence object_name
  | temporary c_sequence object_name
  | c_server object_name
  | c_text SEARCH any_token object_name
  | c_text any_token
  | c_index object_name
  | c_index CONCURRENTLY object_name
  | UNIQUE c_index object_name
  | UNIQUE c_index CONCURRENTLY object_name
  | UNIQUE any_token { if (!yytrial) SetType(51); }
  | c_function object_name
  | OR REPLACE c_function object_name
  | c_table object_name
  | temporary c_table object_name
  | LOCAL c_table object_name
  | LOCAL temporary c_table object_name
  | GLOBAL c_table object_name
  | GLOBAL temporary c_table object_name
  | temporary any_token { if (!yytrial) SetType(1); }
  | CONSTRAINT c_trigger object_name
  | c_trigger object_name
  | c_view object_name
  | temporary c_view object_name
  | OR REPLACE c_view object_name
  | OR REPLACE temporary c_view object_name
  | c_aggregate object_name
  | CAST { if (!yytrial) SetType(720); }
  | DEFAULT c_conversion object_name
  | c_conversion object_name
  | c_domain object_name
  | c_role object_name
  | c_group object_name
  | c_user object_name
  | c_user_mapping FOR object_name
  | c_user_mapping any_token
  | language_mods c_language object_name
  | c_language object_name
  | OR REPLACE language_mods c_language object_name
  | OR REPLACE c_language object_name
  | PROCEDURAL any_token { if (!yytrial) SetType(1); }
  | OR REPLACE PROCEDURAL any_token { if (!yytrial) SetType(1); }
  | c_operator object_name
  | c_operator_class object_name
  | c_operator_family object_name
  | c_tablespace object_name
  | c_type object_name
  | any_token { if (!yytrial) SetType(1); }
  | OR REPLACE any_token { if (!yytrial) SetType(1); }
  ;
temporary : TEMPORARY | TEMP ;
language_mods : TRUSTED | PROCEDURAL | TRUSTED PROCEDURAL ;
c_database : DATABASE { if (!yytrial) SetType(44); } ;
c_foreign : FOREIGN { if (!yytrial) SetType(1128); } ;
c_schema : SCHEMA { if (!yytrial) SetType(62); } ;
c_sequence : SEQUENCE { if (!yytrial) SetType(63); } ;
c_server : SERVER { if (!yytrial) SetType(240); } ;
c_text : TEXT_ { if (!yytrial) SetType(1130); } ;
c_index : INDEX { if (!yytrial) SetType(51); } ;
c_function : FUNCTION { if (!yytrial) SetType(50); } ;
c_table : TABLE { if (!yytrial) SetType(69); } ;
c_trigger : TRIGGER { if (!yytrial) SetType(71); } ;
c_view : VIEW { if (!yytrial) SetType(73); } ;
c_aggregate : AGGREGATE { if (!yytrial) SetType(346); } ;
c_conversion : CONVERSION { if (!yytrial) SetType(721); } ;
c_domain : DOMAIN_ { if (!yytrial) SetType(722); } ;
c_role : ROLE { if (!yytrial) SetType(59); } ;
c_group : GROUP { if (!yytrial) SetType(723); } ;
c_user : USER { if (!yytrial) SetType(72); } ;
c_user_mapping : USER MAPPING { if (!yytrial) SetType(244); } ;
c_language : LANGUAGE { if (!yytrial) SetType(724); } ;
c_operator : OPERATOR { if (!yytrial) SetType(54); } ;
c_operator_class : OPERATOR CLASS { if (!yytrial) SetType(725); } ;
c_operator_family : OPERATOR FAMILY { if (!yytrial) SetType(1129); } ;
c_tablespace : TABLESPACE { if (!yytrial) SetType(70); } ;
c_type : TYPE { if (!yytrial) SetType(242); } ;

/* ---- ALTER ---- */
alter_head
  : a_aggregate object_name
  | a_conversion object_name
  | a_database object_name
  | a_domain object_name
  | DEFAULT { if (!yytrial) SetType(1123); }
  | a_function object_name
  | a_foreign any_token
  | a_foreign DATA WRAPPER object_name
  | a_group object_name
  | a_index object_name
  | a_procedural LANGUAGE object_name
  | a_language object_name
  | a_large any_token
  | a_large OBJECT object_name
  | a_operator object_name
  | a_operator_class object_name
  | a_operator_family object_name
  | a_role object_name
  | a_schema object_name
  | a_sequence object_name
  | a_table object_name
  | a_table ONLY object_name
  | a_server object_name
  | a_tablespace object_name
  | a_text any_token
  | a_text SEARCH any_token object_name
  | a_trigger object_name
  | a_type object_name
  | a_user object_name
  | a_user_mapping FOR object_name
  | a_user_mapping any_token
  | a_view object_name
  | any_token { if (!yytrial) SetType(1); }
  ;
a_aggregate : AGGREGATE { if (!yytrial) SetType(726); } ;
a_conversion : CONVERSION { if (!yytrial) SetType(727); } ;
a_database : DATABASE { if (!yytrial) SetType(6); } ;
a_domain : DOMAIN_ { if (!yytrial) SetType(728); } ;
a_function : FUNCTION { if (!yytrial) SetType(8); } ;
a_foreign : FOREIGN { if (!yytrial) SetType(1124); } ;
a_group : GROUP { if (!yytrial) SetType(731); } ;
a_index : INDEX { if (!yytrial) SetType(9); } ;
a_procedural : PROCEDURAL { if (!yytrial) SetType(729); } ;
a_language : LANGUAGE { if (!yytrial) SetType(729); } ;
a_large : LARGE { if (!yytrial) SetType(1125); } ;
a_operator : OPERATOR { if (!yytrial) SetType(11); } ;
a_operator_class : OPERATOR CLASS { if (!yytrial) SetType(730); } ;
a_operator_family : OPERATOR FAMILY { if (!yytrial) SetType(1126); } ;
a_role : ROLE { if (!yytrial) SetType(16); } ;
a_schema : SCHEMA { if (!yytrial) SetType(341); } ;
a_sequence : SEQUENCE { if (!yytrial) SetType(18); } ;
a_table : TABLE { if (!yytrial) SetType(22); } ;
a_server : SERVER { if (!yytrial) SetType(250); } ;
a_tablespace : TABLESPACE { if (!yytrial) SetType(23); } ;
a_text : TEXT_ { if (!yytrial) SetType(1127); } ;
a_trigger : TRIGGER { if (!yytrial) SetType(24); } ;
a_type : TYPE { if (!yytrial) SetType(25); } ;
a_user : USER { if (!yytrial) SetType(26); } ;
a_user_mapping : USER MAPPING { if (!yytrial) SetType(251); } ;
a_view : VIEW { if (!yytrial) SetType(27); } ;

/* ---- DROP ---- */
drop_head
  : d_aggregate drop_target
  | d_conversion drop_target
  | d_database drop_target
  | d_cast cast_target
  | d_domain drop_list_target
  | d_group drop_list_target
  | d_index drop_list_target
  | d_foreign any_token
  | d_foreign d_data any_token
  | d_foreign d_data d_wrapper drop_target
  | d_function drop_target
  | d_language drop_target
  | PROCEDURAL d_language drop_target
  | d_operator drop_target
  | d_operator_class drop_target
  | d_operator_family drop_target
  | d_owned any_token
  | d_owned BY name_list
  | d_role drop_list_target
  | d_rule drop_target
  | d_schema drop_list_target
  | d_server drop_target
  | d_sequence drop_list_target
  | d_table drop_list_target
  | d_tablespace drop_target
  | d_text any_token
  | d_text d_search any_token
  | d_text d_search text_search_object drop_target
  | d_trigger drop_target
  | d_type drop_list_target
  | d_user drop_list_target
  | d_view drop_list_target
  | d_user_mapping any_token
  | d_user_mapping IF EXISTS FOR object_name
  | d_user_mapping d_um_if any_token
  | d_user_mapping d_um_for object_name
  | any_token { if (!yytrial) SetType(1); }
  ;
drop_target : IF EXISTS object_name | object_name | IF any_token ;
drop_list_target : IF EXISTS name_list | name_list | IF any_token ;
cast_target : IF EXISTS | IF any_token | any_token ;
text_search_object : CONFIGURATION | DICTIONARY | PARSER | TEMPLATE ;
d_aggregate : AGGREGATE { if (!yytrial) SetType(368); } ;
d_conversion : CONVERSION { if (!yytrial) SetType(733); } ;
d_database : DATABASE { if (!yytrial) SetType(82); } ;
d_cast : CAST { if (!yytrial) SetType(732); } ;
d_domain : DOMAIN_ { if (!yytrial) SetType(734); } ;
d_group : GROUP { if (!yytrial) SetType(735); } ;
d_index : INDEX { if (!yytrial) SetType(89); } ;
d_foreign : FOREIGN { if (!yytrial) SetType(1132); } ;
d_data : DATA { if (!yytrial) SetType(1132); } ;
d_wrapper : WRAPPER { if (!yytrial) SetType(1132); } ;
d_function : FUNCTION { if (!yytrial) SetType(88); } ;
d_language : LANGUAGE { if (!yytrial) SetType(736); } ;
d_operator : OPERATOR { if (!yytrial) SetType(93); } ;
d_operator_class : OPERATOR CLASS { if (!yytrial) SetType(737); } ;
d_operator_family : OPERATOR FAMILY { if (!yytrial) SetType(1133); } ;
d_owned : OWNED { if (!yytrial) SetType(1134); } ;
d_role : ROLE { if (!yytrial) SetType(99); } ;
d_rule : RULE { if (!yytrial) SetType(101); } ;
d_schema : SCHEMA { if (!yytrial) SetType(261); } ;
d_server : SERVER { if (!yytrial) SetType(262); } ;
d_sequence : SEQUENCE { if (!yytrial) SetType(102); } ;
d_table : TABLE { if (!yytrial) SetType(107); } ;
d_tablespace : TABLESPACE { if (!yytrial) SetType(108); } ;
d_text : TEXT_ { if (!yytrial) SetType(1135); } ;
d_search : SEARCH { if (!yytrial) SetType(1135); } ;
d_trigger : TRIGGER { if (!yytrial) SetType(109); } ;
d_type : TYPE { if (!yytrial) SetType(110); } ;
d_user : USER { if (!yytrial) SetType(111); } ;
d_view : VIEW { if (!yytrial) SetType(112); } ;
d_user_mapping : USER MAPPING { if (!yytrial) SetType(266); } ;
d_um_if : IF { if (!yytrial) SetType(266); } ;
d_um_for : FOR { if (!yytrial) SetType(266); } ;

/* ---- RENAME ---- */
rename_head
  : TABLE { if (!yytrial) SetType(155); }
  | TABLES { if (!yytrial) SetType(155); }
  | DATABASE { if (!yytrial) SetType(652); }
  | USER { if (!yytrial) SetType(653); }
  | any_token { if (!yytrial) SetType(1); }
  ;

/* ---- directive ---- */
directive
  : pragma_kw CHUNK_TERMINATOR any_token
  | pragma_kw any_token any_token
  ;
pragma_kw : ZK7PRAGMA { if (!yytrial) SetType(295); } ;
