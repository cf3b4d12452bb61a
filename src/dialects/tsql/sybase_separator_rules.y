/* Sybase batch splitter grammar, rules: the shape of a cut, the statement
   heads with their chunk types, the DBCC subtypes and the chunk names. */
chunk : start_mark cut ;
start_mark : { if (!yytrial) StartStatement(); } ;

cut
  : { ZT(2); }
  | BATCH_CHUNK_TYPE_IS_BATCH t1030 batch_body
  | statement
  | '(' paren_head
  | TerminatorToken { ZT(2); return GLR_ACCEPT; }
  | UserBatch_ { ZT(294); return GLR_ACCEPT; }
  | Block_Comment t3 rest
  | Dash_Comment t4 rest
  ;
batch_body : | TerminatorToken { return GLR_ACCEPT; } | x rest ;

/* The free text: the rest of the batch, then its terminator. */
rest
  : mode1 FreeTextToken
  | mode1 FreeTextToken TerminatorToken { return GLR_ACCEPT; }
  ;
mode1 : { SetFreeTextMode(1); } ;
/* Any one token; the terminator met here ends the cut. */
x : error { if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; } ;

paren_head : SELECT t140 rest | parens SELECT t140 rest | parens x1 rest ;
parens : '(' | parens '(' ;

statement
  : statement_head
  | call_word t38 rest
  | x1 rest
  ;
call_word : Identifier | AtIdentifier | FILELISTONLY | LOG ;

statement_head
  : SELECT t140 select_tail
  | INSERT t117 rest
  | DELETE_ delete_tail
  | UPDATE update_tail
  | Label_ t216 rest
  | EXECUTE exec_tail
  | DECLARE t77 rest
  | CHECKPOINT t173 rest
  | GRANT t116 rest
  | REVOKE t137 rest
  | ROLLBACK t138 rest
  | SET set_tail
  | SETUSER t141 rest
  | SHUTDOWN t175 rest
  | USE t148 rest
  | SAVE t139 rest
  | COMMIT t40 rest
  | FETCH t213 rest
  | OPEN t199 rest
  | CLOSE t211 rest
  | DEALLOCATE t75 rest
  | PREPARE t750 rest
  | PRINT t786 rest
  | READTEXT t404 rest
  | WRITETEXT t406 rest
  | TRUNCATE t145 rest
  | LOCK t121 rest
  | TRANSFER t1169 rest
  | GOTO t196 rest
  | RETURN t210 rest
  | IF t197 rest
  | RAISERROR t402 rest
  | WHILE t206 rest
  | WAITFOR t149 rest
  | CLEAR t753 rest
  | CONFIGURE t754 rest
  | EXIT t755 rest
  | INPUT t756 rest
  | OUTPUT t757 rest
  | PARAMETERS t758 rest
  | READ t759 rest
  | START t762 rest
  | STOP t763 rest
  | SYSTEM t764 rest
  | CONNECT t223 rest
  | DISC t224 rest
  | DISCONNECT t224 rest
  | BEGIN begin_tail
  | DUMP dump_tail
  | LOAD load_tail
  | MOUNT t746 rest
  | UNMOUNT t747 rest
  | ONLINE t748 rest
  | QUIESCE t749 rest
  | DISK disk_tail
  | KILL t164 rest
  | RECONFIGURE t691 rest
  | REORG t502 rest
  | REMOVE t91 rest
  | DBCC t74 dbcc_tail
  | ZK7PRAGMA t295 pragma_tail
  | CREATE create_tail
  | DROP drop_tail
  | ALTER alter_tail
  ;

select_tail
  : select_pre AtIdentifier assign_operator t695 rest
  | select_pre AtIdentifier x rest
  | select_pre x rest
  ;
select_pre : | ALL | DISTINCT | TOP x ;
assign_operator : Equal | GreaterThanGreaterThan ;
dots : '.' | dots '.' ;
delete_tail
  : Identifier t78 rest
  | dots Identifier t78 rest
  | TOP t78 rest
  | STATISTICS t105 rest
  | SHARED STATISTICS t105 rest
  | SHARED x105 rest
  | x1 rest
  ;
update_tail
  : Identifier t146 rest
  | dots Identifier t146 rest
  | TOP t146 rest
  | dots TOP t146 rest
  | STATISTICS statistics_tail
  | PARTITION statistics_tail
  | ALL statistics_tail
  | INDEX statistics_tail
  | TABLE statistics_tail
  | x1 rest
  ;
statistics_tail : STATISTICS t147 rest | x147 rest ;
exec_tail : '(' t203 rest | x38 rest ;
set_tail
  : AtIdentifier t192 rest
  | TRANSACTION t202 rest
  | CONNECTION t760 rest
  | TEMPORARY t761 rest
  | PERMANENT t761 rest
  | x141 rest
  ;
begin_tail : TRAN t35 rest | TRANSACTION t35 rest | x36 rest ;
dump_tail : DATABASE t33 rest | TRAN t34 rest | TRANSACTION t34 rest | x1 rest ;
load_tail : DATABASE t134 rest | TRAN t136 rest | TRANSACTION t136 rest | x1 rest ;
disk_tail
  : INIT t719 rest
  | MIRROR t740 rest
  | REFIT t741 rest
  | REINIT t742 rest
  | REMIRROR t743 rest
  | RESIZE t744 rest
  | UNMIRROR t745 rest
  | x1 rest
  ;
pragma_tail : CHUNK_TERMINATOR x rest | x x rest ;
dbcc_tail : dbcc_command x rest | x x rest ;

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
procedure_semicolon : ';' { ZNAME(";"); } ;
procedure_number : IntegerLiteral { ZNAME($1); } | x ;

/* ---- CREATE, DROP and ALTER ---- */
create_tail
  : DATABASE t44 object_name rest
  | database_prefix t44 database_after
  | DEFAULT t46 object_name rest
  | FUNC t50 object_name rest
  | FUNCTION t50 object_name rest
  | PROC t57 procedure_name rest
  | PROCEDURE t57 procedure_name rest
  | RULE t61 object_name rest
  | ACCESS t61 access_tail
  | OR t61 or_tail
  | AND t61 or_tail
  | ENCRYPTION t1167 key_tail
  | SCHEMA t62 schema_tail
  | TABLE t69 object_name rest
  | PROXY_TABLE t69 object_name rest
  | EXISTING t69 existing_tail
  | PLAN t739 rest
  | SERVICE t365 object_name rest
  | TRIGGER t71 object_name rest
  | VIEW t73 object_name rest
  | ROLE t59 object_name rest
  | INDEX t51 object_name rest
  | UNIQUE t51 unique_tail
  | CLUSTERED t51 clustered_tail
  | NONCLUSTERED t51 clustered_tail
  | x1 rest
  ;
database_prefix
  : INMEMORY | TEMPORARY | ARCHIVE | GLOBAL | SYSTEM
  | GLOBAL TEMPORARY | SYSTEM TEMPORARY | INMEMORY TEMPORARY
  ;
database_after : DATABASE object_name rest | x rest ;
or_tail : ACCESS access_tail | x rest ;
access_tail : RULE object_name rest | x rest ;
key_tail : KEY object_name rest | x rest ;
schema_tail : AUTHORIZATION rest | object_name rest ;
existing_tail : TABLE object_name rest | x rest ;
clustered_tail : INDEX object_name rest | x rest ;
unique_tail : INDEX object_name rest | CLUSTERED clustered_tail | NONCLUSTERED clustered_tail | x rest ;

drop_tail
  : DATABASE t82 name_list rest
  | DEFAULT t84 name_list rest
  | FUNC t88 name_list rest
  | FUNCTION t88 name_list rest
  | INDEX t89 name_list rest
  | PROC t97 name_list rest
  | PROCEDURE t97 name_list rest
  | RULE t101 name_list rest
  | TABLE t107 name_list rest
  | TRIGGER t109 name_list rest
  | VIEW t112 name_list rest
  | ROLE t99 object_name rest
  | SERVICE t387 object_name rest
  | ENCRYPTION t1168 key_tail
  | x1 rest
  ;
alter_tail
  : DATABASE t6 object_name rest
  | ROLE t16 object_name rest
  | TABLE t22 object_name rest
  | ENCRYPTION t1166 key_tail
  | x1 rest
  ;

/* ---- DBCC commands and their subtypes ---- */
dbcc_command
  : CHECKALLOC { ZSUB(911); }
  | CHECKCATALOG { ZSUB(912); }
  | CHECKDB { ZSUB(965); }
  | DBREPAIR { ZSUB(971); }
  | MEMUSAGE { ZSUB(981); }
  | TEXTALLOC { ZSUB(995); }
  | TRACEOFF { ZSUB(996); }
  | TRACEON { ZSUB(997); }
  | CHECKTABLE { ZSUB(1012); }
  | PAGE { ZSUB(1018); }
  | PGLINKAGE { ZSUB(1082); }
  | LOG { ZSUB(1111); }
  | UPGRADE_OBJECT { ZSUB(1178); }
  | NODETRACEON { ZSUB(1179); }
  | NODETRACEOFF { ZSUB(1180); }
  | SET_SCOPE_IN_CLUSTER { ZSUB(1181); }
  | QUORUM { ZSUB(1182); }
  | SQLTEXT { ZSUB(1183); }
  | PRINTOLOG { ZSUB(1184); }
  | FLUSHSTATS { ZSUB(1185); }
  | TRACEFLAGS { ZSUB(1186); }
  | COMPLETE_XACT { ZSUB(1187); }
  | INDEXALLOC { ZSUB(1188); }
  | MONITOR { ZSUB(1189); }
  | REBUILD_TEXT { ZSUB(1190); }
  | SERVERLIMITS { ZSUB(1191); }
  | STACKUSED { ZSUB(1192); }
  | TABLEALLOC { ZSUB(1193); }
  | ADDTEMPDB { ZSUB(1194); }
  | CHECKSTORAGE { ZSUB(1195); }
  | CHECKVERIFY { ZSUB(1196); }
  | FORGET_XACT { ZSUB(1197); }
  | ENGINE { ZSUB(1198); }
  | FIX_TEXT { ZSUB(1199); }
  | PRAVAILABLETEMPDBS { ZSUB(1200); }
  | REINDEX { ZSUB(1201); }
  | TUNE { ZSUB(1202); }
  | CHECKINDEX { ZSUB(1203); }
  ;

/* ---- type markers (t<type>) and typed wildcards (x<type>) ---- */
t3 : { ZT(3); } ;
t4 : { ZT(4); } ;
t6 : { ZT(6); } ;
t16 : { ZT(16); } ;
t22 : { ZT(22); } ;
t33 : { ZT(33); } ;
t34 : { ZT(34); } ;
t35 : { ZT(35); } ;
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
t69 : { ZT(69); } ;
t71 : { ZT(71); } ;
t73 : { ZT(73); } ;
t74 : { ZT(74); } ;
t75 : { ZT(75); } ;
t77 : { ZT(77); } ;
t78 : { ZT(78); } ;
t82 : { ZT(82); } ;
t84 : { ZT(84); } ;
t88 : { ZT(88); } ;
t89 : { ZT(89); } ;
t91 : { ZT(91); } ;
t97 : { ZT(97); } ;
t99 : { ZT(99); } ;
t101 : { ZT(101); } ;
t105 : { ZT(105); } ;
t107 : { ZT(107); } ;
t109 : { ZT(109); } ;
t112 : { ZT(112); } ;
t116 : { ZT(116); } ;
t117 : { ZT(117); } ;
t121 : { ZT(121); } ;
t134 : { ZT(134); } ;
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
t164 : { ZT(164); } ;
t173 : { ZT(173); } ;
t175 : { ZT(175); } ;
t192 : { ZT(192); } ;
t196 : { ZT(196); } ;
t197 : { ZT(197); } ;
t199 : { ZT(199); } ;
t202 : { ZT(202); } ;
t203 : { ZT(203); } ;
t206 : { ZT(206); } ;
t210 : { ZT(210); } ;
t211 : { ZT(211); } ;
t213 : { ZT(213); } ;
t216 : { ZT(216); } ;
t223 : { ZT(223); } ;
t224 : { ZT(224); } ;
t295 : { ZT(295); } ;
t365 : { ZT(365); } ;
t387 : { ZT(387); } ;
t402 : { ZT(402); } ;
t404 : { ZT(404); } ;
t406 : { ZT(406); } ;
t502 : { ZT(502); } ;
t691 : { ZT(691); } ;
t695 : { ZT(695); } ;
t719 : { ZT(719); } ;
t739 : { ZT(739); } ;
t740 : { ZT(740); } ;
t741 : { ZT(741); } ;
t742 : { ZT(742); } ;
t743 : { ZT(743); } ;
t744 : { ZT(744); } ;
t745 : { ZT(745); } ;
t746 : { ZT(746); } ;
t747 : { ZT(747); } ;
t748 : { ZT(748); } ;
t749 : { ZT(749); } ;
t750 : { ZT(750); } ;
t753 : { ZT(753); } ;
t754 : { ZT(754); } ;
t755 : { ZT(755); } ;
t756 : { ZT(756); } ;
t757 : { ZT(757); } ;
t758 : { ZT(758); } ;
t759 : { ZT(759); } ;
t760 : { ZT(760); } ;
t761 : { ZT(761); } ;
t762 : { ZT(762); } ;
t763 : { ZT(763); } ;
t764 : { ZT(764); } ;
t786 : { ZT(786); } ;
t1030 : { ZT(1030); } ;
t1166 : { ZT(1166); } ;
t1167 : { ZT(1167); } ;
t1168 : { ZT(1168); } ;
t1169 : { ZT(1169); } ;
x1 : error { if ($1.tokennum == TerminatorToken) { ZT(1); return GLR_ACCEPT; } ZT(1); } ;
x36 : error { if ($1.tokennum == TerminatorToken) { ZT(36); return GLR_ACCEPT; } ZT(36); } ;
x38 : error { if ($1.tokennum == TerminatorToken) { ZT(38); return GLR_ACCEPT; } ZT(38); } ;
x105 : error { if ($1.tokennum == TerminatorToken) { ZT(105); return GLR_ACCEPT; } ZT(105); } ;
x141 : error { if ($1.tokennum == TerminatorToken) { ZT(141); return GLR_ACCEPT; } ZT(141); } ;
x147 : error { if ($1.tokennum == TerminatorToken) { ZT(147); return GLR_ACCEPT; } ZT(147); } ;
