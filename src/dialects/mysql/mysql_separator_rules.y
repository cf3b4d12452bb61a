/* MySQL statement splitter grammar: statement heads, client and backslash
   commands, DELIMITER, directives and the nesting of routine bodies. The
   lexer reads the head token by token and the rest of a unit as one free
   text; actions set the chunk's type and name and switch the lexer's
   free-text mode. The error token stands for any one token that the other
   alternatives at its place do not take (any_token). Empty rules with an
   action (markers) run where they stand, before the next token is read;
   { } actions run only outside exploration, [ ] actions always. */

unit : beep_mark unit_body ;
beep_mark : { Diag::Instance()->BeepBegin(Diag::BEEP_C); } ;
unit_body : { SetType(2); }
  | statement
  ;

statement
  : data_head statement_rest
  | explain_head statement_rest
  | CREATE create_target statement_rest
  | ALTER alter_target statement_rest
  | DROP drop_target statement_rest
  | RENAME rename_target statement_rest
  | transaction_head statement_rest
  | administration_head statement_rest
  | call_head statement_rest
  | set_or_show_head statement_rest
  | describe_head statement_rest
  | client_command client_command_rest
  | editor_command client_command_rest
  | replication_head statement_rest
  | prepared_statement_head statement_rest
  | backslash_command backslash_command_rest
  | backslash_delimiter delimiter_rest
  | delimiter_command delimiter_rest
  | directive_head statement_rest
  | Block_Comment { SetType(3); }
  | Dash_Comment { SetType(4); }
  | Hash_Comment { SetType(5); }
  | other_statement
  | empty_statement
  ;
other_statement
  : any_token statement_rest { SetType(1); }
  | SET TerminatorToken { SetType(1); }
  ;
empty_statement : TerminatorToken { SetType(2); } ;

/* ---- the rest of a unit ---- */
statement_rest : mode1 FreeTextToken terminator_option ;
terminator_option : | terminator ;
terminator : TerminatorToken ;
client_command_rest : mode5 client_command_text ;
client_command_text : FreeTextToken | MysqlCommandText ;
backslash_command_rest : mode2 MysqlCommandText ;
delimiter_rest : mode3 MysqlCommandText ;
mode1 : { SetFreeTextMode(1); } ;
mode2 : { SetFreeTextMode(2); } ;
mode3 : { SetFreeTextMode(3); } ;
mode5 : { SetFreeTextMode(5); } ;

/* ---- common pieces ---- */
any_token : error { if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; } ;
open_parentheses : | open_parentheses '(' ;
table_word : TABLE | TABLES ;
database_word : DATABASE | SCHEMA ;
online_option : | online_word ;
online_word : ONLINE | OFFLINE ;
temporary_option : | TEMPORARY ;

/* ---- statement heads ---- */
data_head
  : SELECT { SetType(140); }
  | '(' open_parentheses SELECT { SetType(140); }
  | '(' open_parentheses any_token { SetType(1); }
  | UPDATE { SetType(146); }
  | INSERT { SetType(117); }
  | DELETE_ { SetType(78); }
  | DO { SetType(150); }
  | HANDLER { SetType(151); }
  | LOAD DATA { SetType(152); }
  | LOAD any_token { SetType(1); }
  | REPLACE { SetType(153); }
  | TRUNCATE { SetType(145); }
  ;
explain_head : EXPLAIN { SetType(154); } ;
transaction_head
  : START TRANSACTION { SetType(35); }
  | BEGIN { SetType(35); }
  | COMMIT { SetType(40); }
  | ROLLBACK { SetType(138); }
  | SAVEPOINT { SetType(139); }
  | RELEASE { SetType(229); }
  | LOCK table_word { SetType(121); }
  | LOCK any_token { SetType(1); }
  | UNLOCK table_word { SetType(122); }
  | UNLOCK any_token { SetType(1); }
  | XA { SetType(654); }
  ;
administration_head
  : GRANT { SetType(116); }
  | REVOKE { SetType(137); }
  | SET PASSWORD { SetType(141); }
  | ANALYZE table_word { SetType(30); }
  | ANALYZE any_token table_word { SetType(30); }
  | ANALYZE any_token { SetType(1); }
  | ANALYZE any_token any_token { SetType(1); }
  | BACKUP table_word { SetType(156); }
  | BACKUP any_token { SetType(1); }
  | CHECK table_word { SetType(157); }
  | CHECK any_token { SetType(1); }
  | CHECKSUM table_word { SetType(158); }
  | CHECKSUM any_token { SetType(1); }
  | OPTIMIZE table_word { SetType(159); }
  | OPTIMIZE any_token table_word { SetType(159); }
  | OPTIMIZE any_token { SetType(1); }
  | OPTIMIZE any_token any_token { SetType(1); }
  | REPAIR table_word { SetType(160); }
  | REPAIR any_token table_word { SetType(160); }
  | REPAIR any_token { SetType(1); }
  | REPAIR any_token any_token { SetType(1); }
  | RESTORE table_word { SetType(161); }
  | RESTORE any_token { SetType(1); }
  | CACHE INDEX { SetType(162); }
  | CACHE any_token { SetType(1); }
  | FLUSH { SetType(163); }
  | KILL { SetType(164); }
  | LOAD INDEX { SetType(165); }
  | RESET { SetType(166); }
  | INSTALL { SetType(650); }
  | UNINSTALL { SetType(651); }
  ;
call_head : CALL { SetType(38); } ;
set_or_show_head
  : SET type_assign_stmt set_rest
  | SHOW { SetType(167); }
  ;
type_assign_stmt : { SetType(192); } ;
set_rest
  : any_token any_token any_token
  | TRANSACTION { SetType(202); }
  | any_token TRANSACTION type_set_transaction any_token
  ;
type_set_transaction : { SetType(202); } ;
describe_head
  : DESCRIBE { SetType(168); }
  | DESC { SetType(168); }
  ;
editor_command
  : EDIT { SetType(188); }
  | PAGER { SetType(189); }
  | NOPAGER { SetType(190); }
  | SYSTEM { SetType(191); }
  ;
client_command
  : USE { SetType(148); }
  | HELP { SetType(176); }
  | CLEAR { SetType(177); }
  | CONNECT { SetType(178); }
  | EXIT { SetType(180); }
  | QUIT { SetType(180); }
  | PRINT { SetType(181); }
  | PROMPT { SetType(182); }
  | SOURCE { SetType(183); }
  | STATUS { SetType(184); }
  | REHASH { SetType(185); }
  | NOTEE { SetType(186); }
  | TEE { SetType(187); }
  ;
replication_head
  : PURGE { SetType(132); }
  | CHANGE { SetType(169); }
  | LOAD TABLE { SetType(170); }
  | START SLAVE { SetType(171); }
  | START any_token { SetType(1); }
  | STOP SLAVE { SetType(172); }
  | STOP any_token { SetType(1); }
  | SLAVE STOP { SetType(172); }
  | SLAVE START { SetType(171); }
  | SLAVE any_token { SetType(1); }
  ;
prepared_statement_head
  : PREPARE { SetType(131); }
  | EXECUTE { SetType(203); }
  | DEALLOCATE PREPARE { SetType(76); }
  | DEALLOCATE any_token { SetType(1); }
  | DROP PREPARE { SetType(96); }
  ;
backslash_command
  : BackSlash_u { SetType(148); }
  | '?' { SetType(176); }
  | BackSlash_QuestionMark { SetType(176); }
  | BackSlash_h { SetType(176); }
  | BackSlash_c { SetType(177); }
  | BackSlash_r { SetType(178); }
  | BackSlash_q { SetType(180); }
  | BackSlash_p { SetType(181); }
  | BackSlash_R { SetType(182); }
  | BackSlash_Dot { SetType(183); }
  | BackSlash_s { SetType(184); }
  | BackSlash_HashSign { SetType(185); }
  | BackSlash_t { SetType(186); }
  | BackSlash_T { SetType(187); }
  | BackSlash_e { SetType(188); }
  | BackSlash_P { SetType(189); }
  | BackSlash_n { SetType(190); }
  | BackSlash_ExclamationMark { SetType(191); }
  ;
backslash_delimiter : BackSlash_d { SetType(179); } ;
delimiter_command : DELIMITER { SetType(179); } ;
directive_head : ZK7PRAGMA type_zk7pragma directive_rest ;
type_zk7pragma : { SetType(295); } ;
directive_rest
  : CHUNK_TERMINATOR any_token
  | any_token any_token
  ;
rename_target
  : table_word { SetType(155); }
  | database_word { SetType(652); }
  | USER { SetType(653); }
  | any_token { SetType(1); }
  ;

/* ---- CREATE ---- */
create_target
  : database_word t_create_database object_name
  | database_word if_not_exists t_create_database2 object_name
  | index_target
  | definer_option EVENT t_create_event object_name
  | definer_option EVENT if_not_exists t_create_event2 object_name
  | definer_option PROCEDURE plain_procedure object_name
  | definer_option PROCEDURE compound_procedure object_name loose_tokens parameter_list routine_body
  | AGGREGATE FUNCTION t_create_function object_name
  | AGGREGATE any_token { SetType(1); }
  | definer_option FUNCTION plain_function object_name
  | definer_option FUNCTION compound_function object_name loose_tokens parameter_list routine_body
  | LOGFILE { SetType(648); }
  | TABLE t_create_table object_name
  | TABLE if_not_exists t_create_table4 object_name
  | TEMPORARY TABLE t_create_table2 object_name
  | TEMPORARY TABLE if_not_exists t_create_table5 object_name
  | TEMPORARY t_create_table3 any_token
  | definer_option TRIGGER plain_trigger object_name
  | definer_option TRIGGER compound_trigger object_name trigger_timing trigger_body
  | or_replace_option algorithm_option definer_option security_option VIEW t_create_view1 object_name
  | or_replace_option algorithm_option definer_option security_clause t_create_view2 any_token
  | or_replace_option algorithm_option definer_clause SQL_ t_create_view3 security_rest
  | algorithm_clause definer_clause t_create_view4 any_token
  | or_replace definer_clause t_create_view5 any_token
  | or_replace_option algorithm_option SQL_ t_create_view6 security_rest
  | or_replace_option algorithm_clause t_create_view7 any_token
  | or_replace_option ALGORITHM t_create_view8 algorithm_rest
  | algorithm_clause DEFINER t_create_view9 definer_rest
  | or_replace DEFINER t_create_view10 definer_rest
  | or_replace t_create_view11 any_token
  | or_replace algorithm_clause DEFINER t_create_view12 definer_rest
  | OR t_create_view13 any_token
  | USER t_create_user any_token
  | TABLESPACE t_create_tablespace object_name
  | DEFINER definer_rest { SetType(1); }
  | definer_clause t_unknown any_token
  | any_token { SetType(1); }
  ;
t_create_database : { SetType(44); } ;
t_create_database2 : { SetType(44); } ;
t_create_event : { SetType(647); } ;
t_create_event2 : { SetType(647); } ;
t_create_function : { SetType(50); } ;
t_create_table : { SetType(69); } ;
t_create_table2 : { SetType(69); } ;
t_create_table3 : { SetType(69); } ;
t_create_table4 : { SetType(69); } ;
t_create_table5 : { SetType(69); } ;
t_create_view1 : { SetType(73); } ;
t_create_view2 : { SetType(73); } ;
t_create_view3 : { SetType(73); } ;
t_create_view4 : { SetType(73); } ;
t_create_view5 : { SetType(73); } ;
t_create_view6 : { SetType(73); } ;
t_create_view7 : { SetType(73); } ;
t_create_view8 : { SetType(73); } ;
t_create_view9 : { SetType(73); } ;
t_create_view10 : { SetType(73); } ;
t_create_view11 : { SetType(73); } ;
t_create_view12 : { SetType(73); } ;
t_create_view13 : { SetType(73); } ;
t_create_user : { SetType(72); } ;
t_create_tablespace : { SetType(70); } ;
t_unknown : { SetType(1); } ;
plain_procedure : [ return RoutineMarker(57, false, yytrial); ] ;
compound_procedure : [ return RoutineMarker(57, true, yytrial); ] ;
plain_function : [ return RoutineMarker(50, false, yytrial); ] ;
compound_function : [ return RoutineMarker(50, true, yytrial); ] ;
plain_trigger : [ return RoutineMarker(71, false, yytrial); ] ;
compound_trigger : [ return RoutineMarker(71, true, yytrial); ] ;

index_target
  : online_option INDEX t_create_index object_name
  | online_option UNIQUE any_token { SetType(51); }
  | online_option FULLTEXT any_token { SetType(51); }
  | online_option SPATIAL any_token { SetType(51); }
  | online_option UNIQUE INDEX t_create_index2 object_name
  | online_option FULLTEXT INDEX t_create_index3 object_name
  | online_option SPATIAL INDEX t_create_index4 object_name
  | online_word t_create_index5 any_token
  ;
t_create_index : { SetType(51); } ;
t_create_index2 : { SetType(51); } ;
t_create_index3 : { SetType(51); } ;
t_create_index4 : { SetType(51); } ;
t_create_index5 : { SetType(51); } ;

definer_option : | definer_clause ;
definer_clause
  : DEFINER '=' Identifier '@' Identifier
  | DEFINER '=' Identifier
  | DEFINER '=' CURRENT_USER
  | DEFINER '=' CURRENT_USER '(' ')'
  ;
definer_rest
  : '=' any_token any_token any_token
  | '=' any_token any_token
  | '=' any_token
  | any_token
  ;
or_replace_option : | or_replace ;
or_replace : OR REPLACE ;
algorithm_option : | algorithm_clause ;
algorithm_clause : ALGORITHM '=' algorithm_word ;
algorithm_word : UNDEFINED | MERGE | TEMPTABLE ;
algorithm_rest : '=' any_token | any_token ;
security_option : | security_clause ;
security_clause : SQL_ SECURITY DEFINER | SQL_ SECURITY INVOKER ;
security_rest : SECURITY any_token | any_token ;

/* ---- ALTER ---- */
alter_target
  : database_word t_alter_database object_name
  | definer_option EVENT t_alter_event object_name
  | FUNCTION t_alter_function object_name
  | LOGFILE GROUP t_alter_logfile object_name
  | LOGFILE t_alter_logfile2 any_token
  | PROCEDURE t_alter_procedure object_name
  | alter_table_target
  | alter_view_target
  | TABLESPACE t_alter_tablespace object_name
  | any_token { SetType(1); }
  | DEFINER definer_rest { SetType(1); }
  | definer_clause t_unknown2 any_token
  ;
t_alter_database : { SetType(6); } ;
t_alter_event : { SetType(646); } ;
t_alter_function : { SetType(8); } ;
t_alter_logfile : { SetType(769); } ;
t_alter_logfile2 : { SetType(769); } ;
t_alter_procedure : { SetType(14); } ;
t_alter_tablespace : { SetType(23); } ;
t_unknown2 : { SetType(1); } ;
alter_view_target
  : algorithm_option definer_option security_option VIEW t_alter_view1 object_name
  | algorithm_option definer_option security_clause t_alter_view2 any_token
  | algorithm_option definer_option SQL_ t_alter_view3 security_rest
  | algorithm_clause definer_clause t_alter_view4 any_token
  | algorithm_clause DEFINER t_alter_view5 definer_rest
  | algorithm_clause t_alter_view6 any_token
  | ALGORITHM t_alter_view7 algorithm_rest
  ;
t_alter_view1 : { SetType(27); } ;
t_alter_view2 : { SetType(27); } ;
t_alter_view3 : { SetType(27); } ;
t_alter_view4 : { SetType(27); } ;
t_alter_view5 : { SetType(27); } ;
t_alter_view6 : { SetType(27); } ;
t_alter_view7 : { SetType(27); } ;
alter_table_target
  : TABLE t_alter_table object_name
  | IGNORE_ t_alter_table2 TABLE object_name
  | IGNORE_ t_alter_table3 any_token
  | alter_online_word TABLE object_name
  | alter_online_word IGNORE_ TABLE object_name
  | alter_online_word IGNORE_ any_token
  | alter_online_word any_token
  ;
t_alter_table : { SetType(22); } ;
t_alter_table2 : { SetType(22); } ;
t_alter_table3 : { SetType(22); } ;
alter_online_word : online_word { SetType(22); } ;

/* ---- DROP ---- */
drop_target
  : database_word t_drop_database object_name
  | database_word IF EXISTS t_drop_database2 object_name
  | database_word IF t_drop_database3 any_token
  | EVENT t_drop_event object_name
  | EVENT IF EXISTS t_drop_event2 object_name
  | EVENT IF t_drop_event3 any_token
  | FUNCTION t_drop_function object_name
  | FUNCTION IF EXISTS t_drop_function2 object_name
  | FUNCTION IF t_drop_function3 any_token
  | INDEX t_drop_index object_name
  | online_word INDEX t_drop_index2 object_name
  | online_word t_drop_index3 any_token
  | LOGFILE GROUP t_drop_logfile object_name
  | LOGFILE t_drop_logfile2 any_token
  | PROCEDURE t_drop_procedure object_name
  | PROCEDURE IF EXISTS t_drop_procedure2 object_name
  | PROCEDURE IF t_drop_procedure3 any_token
  | temporary_option table_word t_drop_table object_name_list
  | temporary_option table_word IF EXISTS t_drop_table2 object_name_list
  | temporary_option table_word IF t_drop_table3 any_token
  | TEMPORARY t_drop_table4 any_token
  | TRIGGER t_drop_trigger object_name
  | TRIGGER if_exists t_drop_trigger2 object_name
  | VIEW t_drop_view object_name_list
  | VIEW IF EXISTS t_drop_view2 object_name_list
  | VIEW IF t_drop_view3 any_token
  | USER t_drop_user any_token
  | TABLESPACE t_drop_tablespace object_name
  | any_token { SetType(1); }
  ;
t_drop_database : { SetType(82); } ;
t_drop_database2 : { SetType(82); } ;
t_drop_database3 : { SetType(82); } ;
t_drop_event : { SetType(649); } ;
t_drop_event2 : { SetType(649); } ;
t_drop_event3 : { SetType(649); } ;
t_drop_function : { SetType(88); } ;
t_drop_function2 : { SetType(88); } ;
t_drop_function3 : { SetType(88); } ;
t_drop_index : { SetType(89); } ;
t_drop_index2 : { SetType(89); } ;
t_drop_index3 : { SetType(89); } ;
t_drop_logfile : { SetType(770); } ;
t_drop_logfile2 : { SetType(770); } ;
t_drop_procedure : { SetType(97); } ;
t_drop_procedure2 : { SetType(97); } ;
t_drop_procedure3 : { SetType(97); } ;
t_drop_table : { SetType(107); } ;
t_drop_table2 : { SetType(107); } ;
t_drop_table3 : { SetType(107); } ;
t_drop_table4 : { SetType(107); } ;
t_drop_trigger : { SetType(109); } ;
t_drop_trigger2 : { SetType(109); } ;
t_drop_view : { SetType(112); } ;
t_drop_view2 : { SetType(112); } ;
t_drop_view3 : { SetType(112); } ;
t_drop_user : { SetType(111); } ;
t_drop_tablespace : { SetType(108); } ;

/* ---- IF [NOT] EXISTS before an object name ----
   Skipped so that the object, not the word IF, names the chunk. mysqldump
   writes the words inside an extension comment, whose contents the lexer
   reads as ordinary tokens and whose closing star-slash it passes over. */
if_not_exists : IF NOT EXISTS ;
if_exists : IF EXISTS ;

/* ---- object names: collected into the chunk's name ---- */
object_name : name any_token ;
object_name_list : name_list any_token ;
name_list : name | name_list ',' list_mark name ;
list_mark : { AppendName("\n"); } ;
name : leading_dots name_part qualifiers ;
name_part : error { if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; AppendName($1); } ;
leading_dots : | dots ;
dots : dot | dots dot ;
dot : '.' { AppendName("."); } ;
qualifiers : | qualifier_list ;
qualifier_list : qualifier | qualifier_list qualifier ;
qualifier : dots name_part ;

/* ---- routine bodies (compound forms, terminator ";") ---- */
loose_tokens : | loose_tokens loose_token ;
token_run : loose_token | token_run loose_token ;
loose_token : any_token | Identifier ;
parameter_list
  :
  | '(' balanced_tokens ')' loose_tokens
  | '(' ')' loose_tokens
  ;
balanced_tokens : balanced_token | balanced_tokens balanced_token ;
balanced_token : any_token | '(' ')' | '(' balanced_tokens ')' ;
routine_body : | block ;
trigger_timing
  : trigger_words for_word EACH ROW
  | trigger_words for_word EACH any_token
  | trigger_words for_word any_token any_token
  ;
trigger_words : | trigger_words trigger_word ;
trigger_word : Identifier | any_token | '.' any_token ;
for_word : FOR | FOR2 ;
trigger_body : | block | token_run ;
block : labels_on begin_block | labels_on loop_block ;
labels_on : { m_labels_allowed = true; } ;
body_on : { m_in_compound_body = true; } ;
body_off : { m_in_compound_body = false; } ;
begin_block : body_on begin_word block_statements body_off END2 loose_tokens ;
begin_word : BEGIN | BEGIN2 ;
loop_block : body_on single_block body_off loose_tokens ;
single_block
  : FOR block_statements END2 FOR
  | FOR block_statements ENDFOR2
  | FOR2 block_statements END2 FOR
  | FOR2 block_statements ENDFOR2
  | LOOP block_statements END2 LOOP
  | LOOP block_statements ENDLOOP2
  | LOOP2 block_statements END2 LOOP
  | LOOP2 block_statements ENDLOOP2
  | REPEAT block_statements UNTIL2
  | REPEAT2 block_statements UNTIL2
  | WHILE block_statements END2 WHILE
  | WHILE block_statements ENDWHILE2
  | WHILE2 block_statements END2 WHILE
  | WHILE2 block_statements ENDWHILE2
  | IF block_statements END2 IF
  | IF block_statements ENDIF2
  | IF2 block_statements END2 IF
  | IF2 block_statements ENDIF2
  | CASE block_statements END2 CASE
  | CASE block_statements ENDCASE2
  | CASE2 block_statements END2 CASE
  | CASE2 block_statements ENDCASE2
  ;
block_statements : block_statement | block_statements block_statement ;
statement_end : ';' | terminator ;
block_statement
  : IF2 block_statements END2 IF loose_tokens statement_end
  | IF2 block_statements ENDIF2 loose_tokens statement_end
  | IF2 block_statements END2 any_token
  | CASE2 block_statements END2 CASE loose_tokens statement_end
  | CASE2 block_statements ENDCASE2 loose_tokens statement_end
  | CASE2 block_statements END2 any_token
  | FOR2 block_statements END2 FOR loose_tokens statement_end
  | FOR2 block_statements ENDFOR2 loose_tokens statement_end
  | FOR2 block_statements END2 any_token
  | LOOP2 block_statements END2 LOOP loose_tokens statement_end
  | LOOP2 block_statements ENDLOOP2 loose_tokens statement_end
  | LOOP2 block_statements END2 any_token
  | REPEAT2 block_statements UNTIL2 loose_tokens statement_end
  | WHILE2 block_statements END2 WHILE loose_tokens statement_end
  | WHILE2 block_statements ENDWHILE2 loose_tokens statement_end
  | WHILE2 block_statements END2 any_token
  | nested_block
  | declaration
  | any_token
  ;
nested_block : BEGIN2 block_statements END2 loose_tokens statement_end ;
declaration
  : DECLARE loose_tokens statement_end
  | DECLARE loose_tokens HANDLER FOR loose_tokens statement_end
  | DECLARE loose_tokens HANDLER FOR loose_tokens handler_block statement_end
  ;
handler_block
  : BEGIN block_statements END2 loose_tokens
  | BEGIN2 block_statements END2 loose_tokens
  ;
