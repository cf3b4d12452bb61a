split : start_mark | start_mark statement ;
start_mark : { if (!yytrial) StartStatement(); } ;

statement
  : head body
  | line_head line
  | run_kw block
  | create_script_kw block
  | create_script_kw block TerminatorToken
  | replace_script_kw block
  | replace_script_kw block TerminatorToken
  | broken_head body
  | zk7pragma_kw directive body
  | Hash_Comment { if (!yytrial) SetType(5); }
  | UnknownToken { if (!yytrial) SetType(1); }
  | TerminatorToken { if (!yytrial) SetType(2); }
  | unknown_head body { if (!yytrial) SetType(1); }
  ;
unknown_head : error { if ($1.tokennum == TerminatorToken) { if (!yytrial) SetType(1); return GLR_ACCEPT; } } ;

body : body_mark FreeTextToken | body_mark FreeTextToken TerminatorToken ;
body_mark : { SetFreeTextMode(1); } ;
line : line_mark FreeTextToken TerminatorToken | line_mark RManCommandText ;
line_mark : { SetFreeTextMode(4); } ;
block : block_mark FreeTextToken ;
block_mark : { SetFreeTextMode(3); } ;

/* One token after a one-word head; a terminator there ends the command. */
any_token : error { if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; } ;

directive : CHUNK_TERMINATOR any_token | any_token any_token ;
zk7pragma_kw : ZK7PRAGMA { if (!yytrial) SetType(295); } ;

run_kw : RUN { if (!yytrial) SetType(851); } ;
create_script_kw
  : CREATE SCRIPT { if (!yytrial) SetType(830); }
  | create_global SCRIPT { if (!yytrial) SetType(830); }
  ;
replace_script_kw
  : replace_kw SCRIPT
  | replace_kw GLOBAL SCRIPT
  ;
replace_kw : REPLACE { if (!yytrial) SetType(846); } ;

/* Two-word heads whose second word is missing: the command reads on to its
   terminator with the type set so far. */
broken_head
  : import_kw any_token
  | resync_kw any_token
  | create_virtual any_token
  | create_global any_token
  | delete_global any_token
  | replace_kw any_token
  | replace_kw GLOBAL any_token
  ;
create_virtual : CREATE VIRTUAL { if (!yytrial) SetType(1); } ;
create_global : CREATE GLOBAL { if (!yytrial) SetType(1); } ;
import_kw : IMPORT { if (!yytrial) SetType(839); } ;
resync_kw : RESYNC { if (!yytrial) SetType(849); } ;
delete_global : DELETE_ GLOBAL { if (!yytrial) SetType(832); } ;

head
  : ADVISE { if (!yytrial) SetType(826); }
  | CATALOG { if (!yytrial) SetType(827); }
  | COPY { if (!yytrial) SetType(864); }
  | FLASHBACK { if (!yytrial) SetType(114); }
  | REPLICATE { if (!yytrial) SetType(865); }
  | RESET { if (!yytrial) SetType(847); }
  | TRANSPORT { if (!yytrial) SetType(857); }
  | UNREGISTER { if (!yytrial) SetType(858); }
  | DROP CATALOG { if (!yytrial) SetType(833); }
  | CREATE CATALOG { if (!yytrial) SetType(829); }
  | create_virtual CATALOG { if (!yytrial) SetType(829); }
  | IMPORT CATALOG { if (!yytrial) SetType(839); }
  | RESYNC CATALOG { if (!yytrial) SetType(849); }
  | DELETE_ SCRIPT { if (!yytrial) SetType(832); }
  | delete_global SCRIPT
  | DROP DATABASE { if (!yytrial) SetType(82); }
  | EXECUTE SCRIPT { if (!yytrial) SetType(835); }
  | one_token_head any_token
  ;

one_token_head
  : ALLOCATE { if (!yytrial) SetType(825); }
  | ALTER { if (!yytrial) SetType(6); }
  | BACKUP { if (!yytrial) SetType(33); }
  | BLOCKRECOVER { if (!yytrial) SetType(842); }
  | CHANGE { if (!yytrial) SetType(169); }
  | CONFIGURE { if (!yytrial) SetType(838); }
  | CONVERT { if (!yytrial) SetType(828); }
  | CROSSCHECK { if (!yytrial) SetType(831); }
  | DUPLICATE_ { if (!yytrial) SetType(861); }
  | GRANT { if (!yytrial) SetType(116); }
  | HOST { if (!yytrial) SetType(837); }
  | LIST { if (!yytrial) SetType(863); }
  | PRINT { if (!yytrial) SetType(841); }
  | RECOVER { if (!yytrial) SetType(842); }
  | REGISTER { if (!yytrial) SetType(843); }
  | RELEASE { if (!yytrial) SetType(844); }
  | REPAIR { if (!yytrial) SetType(845); }
  | REPORT { if (!yytrial) SetType(505); }
  | RESTORE { if (!yytrial) SetType(848); }
  | REVOKE { if (!yytrial) SetType(137); }
  | RMAN { if (!yytrial) SetType(850); }
  | SEND { if (!yytrial) SetType(852); }
  | SET { if (!yytrial) SetType(141); }
  | SETLIMIT { if (!yytrial) SetType(866); }
  | SHOW { if (!yytrial) SetType(167); }
  | SQL_ { if (!yytrial) SetType(854); }
  | SWITCH { if (!yytrial) SetType(856); }
  | VALIDATE { if (!yytrial) SetType(860); }
  | CREATE { if (!yytrial) SetType(1); }
  | DELETE_ { if (!yytrial) SetType(78); }
  | DROP { if (!yytrial) SetType(1); }
  | EXECUTE { if (!yytrial) SetType(835); }
  ;

line_head
  : CONNECT { if (!yytrial) SetType(223); }
  | EXIT { if (!yytrial) SetType(836); }
  | QUIT { if (!yytrial) SetType(836); }
  | SHUTDOWN { if (!yytrial) SetType(175); }
  | STARTUP { if (!yytrial) SetType(855); }
  | SPOOL { if (!yytrial) SetType(853); }
  | UPGRADE { if (!yytrial) SetType(859); }
  | DEBUG { if (!yytrial) SetType(867); }
  | '@' { if (!yytrial) SetType(862); }
  | AtAtSign { if (!yytrial) SetType(862); }
  ;
