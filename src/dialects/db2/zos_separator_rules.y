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
  | head rest
  | CREATE create_head rest
  | CREATE create_routine
  | ALTER alter_head rest
  | ALTER alter_routine
  | DROP drop_head rest
  | RecognitionCharacter db2_command rest
  | directive
  | unknown_token rest
  ;

/* ---- the rest of a statement ---- */
rest : mode1 free_text ;
mode1 : { SetFreeTextMode(1); } ;
free_text
  :
  | FreeTextToken
  | FreeTextToken TerminatorToken { return GLR_ACCEPT; }
  ;
statement_end
  :
  | TerminatorToken { return GLR_ACCEPT; }
  ;
any_token : error { if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; } ;
unknown_token : error { SetType(1); if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; } ;

/* ---- object names: leading dots, then parts joined by dots ---- */
object_name : name any_token ;
name : lead_dots name_part | name_part | name name_dots name_part ;
lead_dots : name_dot | lead_dots name_dot ;
name_dots : name_dot | name_dots name_dot ;
name_dot
  : '.' { AppendName("."); }
  | DotDot { AppendName(".."); }
  ;
name_part : error { if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; AppendName($1); } ;

/* ---- SQL statements, utilities, DSN, DSNC and IRLM commands, IMS
   commands, shell commands and the DB2 script directives ---- */
head
  : SELECT { SetType(140); }
  | WITH { SetType(140); }
  | parens SELECT { SetType(140); }
  | parens any_token { SetType(1); }
  | UPDATE { SetType(146); }
  | INSERT { SetType(117); }
  | DELETE_ { SetType(78); }
  | MERGE { SetType(123); }
  | COMMIT { SetType(40); }
  | ROLLBACK { SetType(138); }
  | SAVEPOINT { SetType(139); }
  | LOCK { SetType(121); }
  | RELEASE TO { SetType(229); }
  | RELEASE SAVEPOINT { SetType(229); }
  | RELEASE any_token { SetType(228); }
  | GRANT { SetType(116); }
  | REVOKE { SetType(137); }
  | CALL { SetType(38); }
  | SET { SetType(141); }
  | BEGIN { SetType(412); }
  | END DECLARE { SetType(413); }
  | END any_token { SetType(477); }
  | COMMENT { SetType(39); }
  | DECLARE { SetType(77); }
  | DESCRIBE { SetType(168); }
  | EXCHANGE { SetType(1020); }
  | EXPLAIN { SetType(154); }
  | FREE LOCATOR { SetType(226); }
  | FREE PLAN { SetType(460); }
  | FREE PACKAGE { SetType(459); }
  | FREE any_token { SetType(1); }
  | GET { SetType(414); }
  | HOLD { SetType(415); }
  | LABEL { SetType(416); }
  | REFRESH { SetType(227); }
  | WHENEVER { SetType(417); }
  | truncate_kw TABLE object_name
  | truncate_kw object_name
  | CONNECT { SetType(223); }
  | DISCONNECT { SetType(224); }
  | FETCH { SetType(213); }
  | OPEN { SetType(199); }
  | CLOSE { SetType(211); }
  | INCLUDE { SetType(225); }
  | rename_kw TABLE object_name
  | rename_kw INDEX t_rename_index object_name
  | rename_kw object_name
  | BACKUP { SetType(483); }
  | CATENFM { SetType(484); }
  | CATMAINT { SetType(485); }
  | CHECK DATA { SetType(486); }
  | CHECK INDEX { SetType(487); }
  | CHECK LOB { SetType(488); }
  | CHECK any_token { SetType(1); }
  | COPY { SetType(489); }
  | COPYTOCOPY { SetType(490); }
  | DIAGNOSE { SetType(491); }
  | EXEC { SetType(492); }
  | LISTDEF { SetType(493); }
  | LOAD { SetType(494); }
  | MERGECOPY_ { SetType(495); }
  | MODIFY RECOVERY { SetType(496); }
  | MODIFY STATISTICS { SetType(497); }
  | MODIFY any_token { SetType(461); }
  | F { SetType(461); }
  | OPTIONS { SetType(498); }
  | QUIESCE { SetType(499); }
  | REBUILD { SetType(500); }
  | RECOVER { SetType(501); }
  | REORG TABLESPACE { SetType(503); }
  | REORG any_token { SetType(502); }
  | REPAIR { SetType(504); }
  | REPORT { SetType(505); }
  | RESTORE { SetType(506); }
  | RUNSTATS INDEX { SetType(507); }
  | RUNSTATS TABLESPACE { SetType(508); }
  | RUNSTATS any_token { SetType(1); }
  | STOSPACE { SetType(509); }
  | TEMPLATE { SetType(510); }
  | UNLOAD { SetType(511); }
  | BIND { SetType(472); }
  | DCLGEN { SetType(474); }
  | DSN { SetType(475); }
  | DSNH { SetType(476); }
  | RUN { SetType(478); }
  | SPUFI { SetType(479); }
  | SUBSYS { SetType(480); }
  | TRACE { SetType(482); }
  | DSNC '-' { SetType(452); }
  | DSNC any_token '-' { SetType(452); }
  | DSNC any_token any_token { SetType(1); }
  | DSNC DISCONNECT { SetType(453); }
  | DSNC DISPLAY { SetType(454); }
  | DSNC MODIFY { SetType(455); }
  | DSNC MODI { SetType(455); }
  | DSNC STOP { SetType(456); }
  | DSNC STO { SetType(456); }
  | DSNC STRT { SetType(457); }
  | REBIND PACKAGE { SetType(463); }
  | REBIND PLAN { SetType(464); }
  | REBIND TRIGGER { SetType(465); }
  | REBIND any_token { SetType(1); }
  | START any_token { SetType(434); }
  | STOP PROFILE { SetType(815); }
  | STOP any_token { SetType(442); }
  | P { SetType(442); }
  | Slash_CHANGE { SetType(512); }
  | Slash_DISPLAY { SetType(513); }
  | Slash_SSR { SetType(514); }
  | Slash_START { SetType(515); }
  | Slash_STOP { SetType(516); }
  | Slash_TRACE { SetType(517); }
  | '!' { SetType(220); }
  | QD_SYNC { SetType(890); }
  | QD_FENKDB2 { SetType(1139); }
  ;
parens : '(' | parens '(' ;
truncate_kw : TRUNCATE { SetType(145); } ;
rename_kw : RENAME { SetType(155); } ;
t_rename_index : { SetType(230); } ;

/* ---- DB2 commands, after the recognition string ---- */
db2_command
  : ACCESS { SetType(813); }
  | alter_cmd BUFFERPOOL { SetType(246); }
  | alter_cmd GROUPBUFFERPOOL { SetType(246); }
  | alter_cmd UTILITY { SetType(451); }
  | alter_cmd any_token { SetType(1); }
  | ARCHIVE { SetType(471); }
  | CANCEL { SetType(473); }
  | REFRESH { SetType(814); }
  | TERM { SetType(481); }
  | DISPLAY ARCHIVE { SetType(419); }
  | DISPLAY BUFFERPOOL { SetType(420); }
  | DISPLAY DATABASE { SetType(421); }
  | DISPLAY DDF { SetType(422); }
  | DISPLAY FUNCTION { SetType(423); }
  | DISPLAY GROUP { SetType(424); }
  | DISPLAY GROUPBUFFERPOOL { SetType(425); }
  | DISPLAY LOCATION { SetType(426); }
  | DISPLAY LOG { SetType(427); }
  | DISPLAY PROCEDURE { SetType(428); }
  | DISPLAY RLIMIT { SetType(429); }
  | DISPLAY THREAD { SetType(430); }
  | DISPLAY TRACE { SetType(431); }
  | DISPLAY UTILITY { SetType(432); }
  | DISPLAY PROFILE { SetType(819); }
  | DISPLAY any_token { SetType(1); }
  | MODIFY { SetType(462); }
  | MOD { SetType(462); }
  | RECOVER BSDS { SetType(466); }
  | RECOVER INDOUBT { SetType(467); }
  | RECOVER POSTPONED { SetType(468); }
  | RECOVER any_token { SetType(1); }
  | RESET GENERICLU { SetType(469); }
  | RESET INDOUBT { SetType(470); }
  | RESET any_token { SetType(1); }
  | SET ARCHIVE { SetType(816); }
  | SET LOG { SetType(817); }
  | SET SYSPARM { SetType(818); }
  | SET any_token { SetType(1); }
  | start_cmd DATABASE { SetType(435); }
  | start_cmd DB2 { SetType(436); }
  | start_cmd DDF { SetType(437); }
  | start_cmd FUNCTION { SetType(438); }
  | start_cmd PROCEDURE { SetType(439); }
  | start_cmd RLIMIT { SetType(440); }
  | start_cmd TRACE { SetType(441); }
  | start_cmd PROFILE { SetType(820); }
  | start_cmd any_token { SetType(1); }
  | stop_cmd DATABASE { SetType(443); }
  | stop_cmd DB2 { SetType(444); }
  | stop_cmd DDF { SetType(445); }
  | stop_cmd FUNCTION { SetType(446); }
  | stop_cmd PROCEDURE { SetType(447); }
  | stop_cmd RLIMIT { SetType(448); }
  | stop_cmd TRACE { SetType(449); }
  | stop_cmd any_token { SetType(1); }
  | any_token { SetType(1); }
  ;
alter_cmd : ALTER | ALT ;
start_cmd : START | STA ;
stop_cmd : STOP | STO ;

/* ---- CREATE ---- */
create_head
  : ALIAS t_create_alias object_name
  | SYNONYM t_create_alias object_name
  | aux_word TABLE t_create_aux object_name
  | aux_word any_token { SetType(408); }
  | DATABASE t_create_database object_name
  | DISTINCT TYPE t_create_type object_name
  | DISTINCT any_token { SetType(242); }
  | TYPE t_create_type object_name
  | TYPE IntegerLiteral INDEX t_create_index object_name
  | TYPE IntegerLiteral any_token { SetType(51); }
  | TABLE t_create_table object_name
  | GLOBAL TEMPORARY TABLE t_create_table object_name
  | GLOBAL TEMPORARY any_token { SetType(69); }
  | GLOBAL any_token TABLE { SetType(69); }
  | GLOBAL any_token any_token { SetType(1); }
  | SUMMARY TABLE t_create_table object_name
  | SUMMARY any_token { SetType(69); }
  | INDEX t_create_index object_name
  | UNIQUE INDEX t_create_index object_name
  | UNIQUE WHERE NOT_ NULL_ INDEX t_create_index object_name
  | UNIQUE any_token { SetType(51); }
  | UNIQUE WHERE any_token { SetType(51); }
  | UNIQUE WHERE NOT_ any_token { SetType(51); }
  | UNIQUE WHERE NOT_ NULL_ any_token { SetType(51); }
  | MASK t_create_mask object_name
  | PERMISSION t_create_permission object_name
  | TABLESPACE t_create_tablespace object_name
  | LARGE TABLESPACE t_create_tablespace object_name
  | LOB TABLESPACE t_create_tablespace object_name
  | LARGE any_token { SetType(70); }
  | LOB any_token { SetType(70); }
  | SEQUENCE t_create_sequence object_name
  | STOGROUP t_create_stogroup object_name
  | VIEW t_create_view object_name
  | ROLE t_create_role object_name
  | TRUSTED CONTEXT t_create_trusted object_name
  | TRUSTED any_token { SetType(961); }
  | any_token { SetType(1); }
  ;
aux_word : AUX | AUXILIARY ;
t_create_alias : { SetType(232); } ;
t_create_aux : { SetType(408); } ;
t_create_database : { SetType(44); } ;
t_create_type : { SetType(242); } ;
t_create_index : { SetType(51); } ;
t_create_table : { SetType(69); } ;
t_create_mask : { SetType(1174); } ;
t_create_permission : { SetType(1175); } ;
t_create_tablespace : { SetType(70); } ;
t_create_sequence : { SetType(63); } ;
t_create_stogroup : { SetType(409); } ;
t_create_view : { SetType(73); } ;
t_create_role : { SetType(59); } ;
t_create_trusted : { SetType(961); } ;

/* ---- ALTER ---- */
alter_head
  : DATABASE t_alter_database object_name
  | STOGROUP t_alter_database object_name
  | SPECIFIC FUNCTION t_alter_function object_name
  | SPECIFIC any_token { SetType(1); }
  | INDEX t_alter_index object_name
  | MASK t_alter_mask object_name
  | PERMISSION t_alter_permission object_name
  | SEQUENCE t_alter_sequence object_name
  | TABLE t_alter_table object_name
  | TABLESPACE t_alter_tablespace object_name
  | TRIGGER t_alter_trigger object_name
  | VIEW t_alter_view object_name
  | TRUSTED CONTEXT t_alter_trusted object_name
  | TRUSTED any_token { SetType(962); }
  | any_token { SetType(1); }
  ;
t_alter_database : { SetType(6); } ;
t_alter_function : { SetType(8); } ;
t_alter_index : { SetType(9); } ;
t_alter_mask : { SetType(1172); } ;
t_alter_permission : { SetType(1173); } ;
t_alter_sequence : { SetType(18); } ;
t_alter_table : { SetType(22); } ;
t_alter_tablespace : { SetType(23); } ;
t_alter_trigger : { SetType(24); } ;
t_alter_view : { SetType(27); } ;
t_alter_trusted : { SetType(962); } ;

/* ---- DROP ---- */
drop_head
  : ALIAS t_drop_alias object_name
  | SYNONYM t_drop_alias object_name
  | DATABASE t_drop_database object_name
  | DISTINCT TYPE t_drop_type object_name
  | DISTINCT any_token { SetType(110); }
  | TYPE t_drop_type object_name
  | DATA TYPE t_drop_type object_name
  | DATA any_token { SetType(110); }
  | FUNCTION t_drop_function object_name
  | SPECIFIC FUNCTION t_drop_function object_name
  | SPECIFIC any_token { SetType(1); }
  | INDEX t_drop_index object_name
  | MASK t_drop_mask object_name
  | PERMISSION t_drop_permission object_name
  | PROCEDURE t_drop_procedure object_name
  | ROLE t_drop_role object_name
  | SEQUENCE t_drop_sequence object_name
  | STOGROUP t_drop_stogroup object_name
  | TABLE t_drop_table object_name
  | TABLESPACE t_drop_tablespace object_name
  | TRIGGER t_drop_trigger object_name
  | VIEW t_drop_view object_name
  | PACKAGE t_drop_package object_name
  | PROGRAM t_drop_package object_name
  | TRUSTED CONTEXT t_drop_trusted object_name
  | TRUSTED any_token { SetType(963); }
  | any_token { SetType(1); }
  ;
t_drop_alias : { SetType(253); } ;
t_drop_database : { SetType(82); } ;
t_drop_type : { SetType(110); } ;
t_drop_function : { SetType(88); } ;
t_drop_index : { SetType(89); } ;
t_drop_mask : { SetType(1176); } ;
t_drop_permission : { SetType(1177); } ;
t_drop_procedure : { SetType(97); } ;
t_drop_role : { SetType(99); } ;
t_drop_sequence : { SetType(102); } ;
t_drop_stogroup : { SetType(410); } ;
t_drop_table : { SetType(107); } ;
t_drop_tablespace : { SetType(108); } ;
t_drop_trigger : { SetType(109); } ;
t_drop_view : { SetType(112); } ;
t_drop_package : { SetType(95); } ;
t_drop_trusted : { SetType(963); } ;

/* ---- directives ---- */
directive : pragma_kw directive_body ;
pragma_kw : ZK7PRAGMA { SetType(295); } ;
directive_body
  : CHUNK_TERMINATOR any_token rest
  | SET_RECOGNITION_CHARACTER any_token TerminatorToken { SetRecognitionString($2); return GLR_ACCEPT; }
  | SET_RECOGNITION_CHARACTER any_token { SetRecognitionString($2); }
  | SET_RECOGNITION_CHARACTER any_token any_token rest
  | any_token any_token rest
  ;

/* ---- routines and triggers: the short reading (head, name, free text)
   and the body reading (terminator ";" only) ---- */
create_routine
  : procedure_kw short_reading object_name rest
  | procedure_kw body_reading name routine_params routine_options routine_tail
  | function_kw short_reading object_name rest
  | function_kw body_reading name routine_params routine_options routine_tail
  | trigger_kw short_reading object_name rest
  | trigger_kw body_reading name trigger_clause triggered_action
  ;
alter_routine
  : alter_procedure_kw short_reading object_name rest
  | alter_procedure_kw body_reading name routine_params routine_options routine_tail
  | alter_function_kw short_reading object_name rest
  | alter_function_kw body_reading name routine_params routine_options routine_tail
  ;
procedure_kw : PROCEDURE { SetType(57); } ;
function_kw : FUNCTION { SetType(50); } ;
trigger_kw : TRIGGER { SetType(71); } ;
alter_procedure_kw : PROCEDURE { SetType(14); } ;
alter_function_kw : FUNCTION { SetType(8); } ;
short_reading : [ return ShortReading(); ] ;
body_reading : [ return BodyReading(); ] ;

routine_params
  :
  | '(' ')'
  | '(' paren_items ')'
  ;
paren_items : paren_item | paren_items paren_item ;
paren_item : any_token | '(' ')' | '(' paren_items ')' ;
/* Options: any tokens; the data and mode phrases with FOR are options, not
   a FOR loop. */
routine_options : | routine_options routine_option ;
routine_option
  : any_token
  | FOR DEBUG any_token
  | FOR UPDATE any_token
  | FOR BIT any_token
  | FOR SBCS any_token
  | FOR MIXED any_token
  | WAIT any_token
  | WAIT FOR any_token
  ;
routine_tail
  : statement_end
  | routine_body after_body
  ;
after_body : body_trail statement_end ;
body_trail : | body_trail any_token ;

/* The body: a compound statement (";" is no terminator from BEGIN to its
   END) or a single control statement (none until its closing END). */
routine_body
  : begin_word body_open opt_block_items body_off END2 block_close
  | if_word control_open_if block_items ENDIF2 control_close
  | for_word control_open_for block_items ENDFOR2 control_close
  | loop_word control_open_loop opt_block_items ENDLOOP2 control_close
  | repeat_word control_open_repeat block_items ENDREPEAT2 control_close
  | while_word control_open_while block_items ENDWHILE2 control_close
  | case_word control_open_case block_items ENDCASE2 control_close
  ;
begin_word : BEGIN | BEGIN2 ;
if_word : IF | IF2 ;
for_word : FOR | FOR2 ;
loop_word : LOOP | LOOP2 ;
repeat_word : REPEAT | REPEAT2 ;
while_word : WHILE | WHILE2 ;
case_word : CASE | CASE2 ;
body_open : { SetCompound(true); OpenBlock('B'); } ;
body_off : { SetCompound(false); } ;
control_open_if : { SetCompound(true); OpenBlock('I'); } ;
control_open_for : { SetCompound(true); OpenBlock('F'); } ;
control_open_loop : { SetCompound(true); OpenBlock('L'); } ;
control_open_repeat : { SetCompound(true); OpenBlock('R'); } ;
control_open_while : { SetCompound(true); OpenBlock('W'); } ;
control_open_case : { SetCompound(true); OpenBlock('C'); } ;
control_close : { SetCompound(false); CloseBlock(); } ;
open_begin : { OpenBlock('B'); } ;
open_if : { OpenBlock('I'); } ;
open_for : { OpenBlock('F'); } ;
open_loop : { OpenBlock('L'); } ;
open_repeat : { OpenBlock('R'); } ;
open_while : { OpenBlock('W'); } ;
open_case : { OpenBlock('C'); } ;
block_close : { CloseBlock(); } ;

/* Statements inside a body: nested blocks (their letters tell the lexer
   which END closes what), declarations with handlers, any other token. */
opt_block_items : | block_items ;
block_items : block_item | block_items block_item ;
block_item
  : IF2 open_if block_items ENDIF2 block_close item_tail
  | FOR2 open_for block_items ENDFOR2 block_close item_tail
  | LOOP2 open_loop opt_block_items ENDLOOP2 block_close item_tail
  | REPEAT2 open_repeat block_items ENDREPEAT2 block_close item_tail
  | WHILE2 open_while block_items ENDWHILE2 block_close item_tail
  | BEGIN2 open_begin opt_block_items END2 block_close item_tail
  | case_word open_case block_items ENDCASE2 block_close
  | DECLARE item_tokens ';'
  | DECLARE item_tokens HANDLER FOR item_tokens ';'
  | DECLARE item_tokens HANDLER FOR item_tokens handler_body item_tokens ';'
  | any_token
  ;
item_tail : item_tokens ';' ;
item_tokens : | item_tokens any_token ;
handler_body
  : begin_word open_begin opt_block_items END2 block_close
  | if_word open_if block_items ENDIF2 block_close
  | case_word open_case block_items ENDCASE2 block_close
  | for_word open_for block_items ENDFOR2 block_close
  | loop_word open_loop opt_block_items ENDLOOP2 block_close
  | repeat_word open_repeat block_items ENDREPEAT2 block_close
  | while_word open_while block_items ENDWHILE2 block_close
  ;

/* Triggers: the clause up to FOR EACH ..., then the triggered action. */
trigger_clause
  : clause_tokens for_word EACH ROW
  | clause_tokens for_word EACH STATEMENT
  | clause_tokens for_word EACH any_token
  | clause_tokens for_word any_token any_token
  ;
clause_tokens : | clause_tokens any_token ;
triggered_action : trigger_mode trigger_when trigger_label trigger_action ;
trigger_mode : | MODE DB2SQL | MODE | DB2SQL ;
trigger_when : | WHEN '(' ')' | WHEN '(' paren_items ')' | WHEN ;
trigger_label : | Label ':' ;
trigger_action
  : statement_end
  | routine_body after_body
  | action_tokens statement_end
  ;
action_tokens : any_token | action_tokens any_token ;
