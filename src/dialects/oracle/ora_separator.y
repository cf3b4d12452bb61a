/* Oracle statement splitter grammar: statement heads, SQL*Plus commands,
   directives and PL/SQL units and blocks. The lexer reads the head token by
   token and the rest of a statement as one free text; actions set the chunk
   type and name and switch the lexer's free-text mode. The error token
   stands for any one token the grammar does not expect (catch_all_token).
   Empty rules with an action run where they stand, before the next token
   is read. */
%{
#include "dialects/oracle/ora_separator_parser.h"
%}
%token LANGUAGE_after_is_and_followed_by_java_or_c 257
%token EXTERNAL_after_is_and_followed_by_name_or_semicolon 258
%token AtAtSign 259
%token StringLiteral 260
%token IntegerLiteral 261
%token Identifier 264
%token Label 266
%token FreeTextToken 268
%token TerminatorToken 269
%token PRE_BlockComment 272
%token PRE_DashComment 273
%token PLOMBA 274
%token DLR_IF 275
%token DLR_ELSE 276
%token DLR_ELSIF 277
%token DLR_ERROR 278
%token APPEND 279
%token ACCEPT 280
%token ALL 281
%token ALTER 282
%token ANALYZE 283
%token AND 284
%token ARCHIVE 285
%token AS 286
%token ASSOCIATE 287
%token ATTRIBUTE 288
%token AUDIT 289
%token AUTHORIZATION 290
%token BEGIN 291
%token BIGFILE 292
%token BITMAP 293
%token BLOCKTERMINATOR 294
%token BLOCK 295
%token BODY 296
%token BREAK 297
%token BTITLE 298
%token BY 299
%token C_ 300
%token CASE 301
%token CALL 302
%token CHANGE 303
%token CLEAR 304
%token CLASS 305
%token CLUSTER 306
%token CMDSEP 307
%token COLUMN 308
%token COMMENT 309
%token COMMIT 310
%token COMPUTE 311
%token COMPILE 312
%token CONNECT 313
%token CONSTRAINT 314
%token CONSTRAINTS 315
%token CONTEXT 316
%token CONTROLFILE 317
%token COPY 318
%token CREATE 319
%token DATABASE 320
%token DBA_RECYCLEBIN 321
%token DECLARE 322
%token DEFAULT 323
%token DEFINE 324
%token DEGREE 325
%token DEL 326
%token DELETE_ 327
%token DESCRIBE 328
%token DIMENSION 329
%token DIRECTORY 330
%token DISASSOCIATE 331
%token DISKGROUP 332
%token DISCONNECT 333
%token DOCUMENT 334
%token DROP 335
%token EDIT 336
%token EDITION 337
%token EDITIONING 338
%token ELSE 339
%token ELSIF 340
%token END 341
%token ENDCASE 342
%token ENDIF 343
%token ENDLOOP 344
%token ERRORS 345
%token ESCAPE 346
%token EXECUTE 347
%token EXIT 348
%token EXPLAIN 349
%token EXTERNAL 350
%token FLASHBACK 351
%token FOR 352
%token FORCE 353
%token FORCEDIFFERENCE 354
%token FROM 355
%token FUNCTION 356
%token GET 357
%token GLOBAL 358
%token GRANT 359
%token HASH 360
%token HASHKEYS 361
%token HELP 362
%token HOST 363
%token INPUT 364
%token IF 365
%token IN_ 366
%token INDEX 367
%token INDEXTYPE 368
%token INSERT 369
%token INSTANCES 370
%token IS 371
%token JAVA 372
%token LIST 373
%token LANGUAGE 374
%token LIBRARY 375
%token LINK 376
%token LOCK 377
%token LOG 378
%token LOOP 379
%token MATERIALIZED 380
%token MERGE 381
%token MONITOR 382
%token NAME 383
%token NEWPAGE 384
%token NOAUDIT 385
%token NOFORCE 386
%token NOPARALLEL 387
%token NO 388
%token NOT 389
%token OFF 390
%token ON 391
%token OPERATOR 392
%token OR 393
%token ORDER 394
%token OUTLINE 395
%token PACKAGE 396
%token PASSWORD 397
%token PAUSE 398
%token PFILE 399
%token POINT 400
%token PRINT 401
%token PRIVATE 402
%token PROMPT 403
%token PROCEDURE 404
%token PROFILE 405
%token PUBLIC 406
%token PURGE 407
%token QUIT 408
%token RUN 409
%token RECOVER 410
%token RECOVERABLE 411
%token RECYCLEBIN 412
%token REMARK 413
%token RENAME 414
%token REPFOOTER 415
%token REPHEADER 416
%token REPLACE 417
%token RESOLVE 418
%token RESOURCE 419
%token RESTORE 420
%token RESULT 421
%token REUSE 422
%token REVOKE 423
%token ROLE 424
%token ROLLBACK 425
%token RUNFORM 426
%token SAVE 427
%token SAVEPOINT 428
%token SCHEMA 429
%token SEGMENT 430
%token SELECT 431
%token SEQUENCE 432
%token SESSION 433
%token SET 434
%token SHARED 435
%token SHOW 436
%token SHUTDOWN 437
%token SMALLFILE 438
%token SNAPSHOT 439
%token SOURCE 440
%token SPFILE 441
%token SPOOL 442
%token SQLBLANKLINES 443
%token SQLPLUS_ 444
%token SQLPLUSCOMPATIBILITY 445
%token SQLTERMINATOR 446
%token START 447
%token STANDBY 448
%token STARTUP 449
%token STORE 450
%token SYNONYM 451
%token SYSTEM 452
%token TABLE 453
%token TABLESPACE 454
%token TEMPORARY 455
%token TRACE 456
%token THEN 457
%token TIMING 458
%token TRANSACTION 459
%token TRIGGER 460
%token TRUNCATE 461
%token TTITLE 462
%token TYPE 463
%token UNDEFINE 464
%token UNIQUE 465
%token UNRECOVERABLE 466
%token UPDATE 467
%token UNDO 468
%token USER 469
%token VARIABLE 470
%token XQUERY 471
%token VIEW 472
%token WHEN 473
%token WHENEVER 474
%token BEGIN2 475
%token DECLARE2 476
%token END2 477
%token IF2 478
%token CASE2 479
%token FOR2 480
%token LOOP2 481
%token ENDIF2 482
%token ENDCASE2 483
%token ENDLOOP2 484
%token WHILE2 485
%token WHERE 486
%token WHILE 487
%token WITH 488
%token WRAPPED 489
%token PARSE_PLSQL 490
%token BLANKLINE_TERMINATION 491
%token PROCESS_COMMENT_AFTER_CREATE 492
%token SLASH_TERMINATES_ALWAYS 493
%token MIDDLE_OF_LINE_TERMINATOR 494
%token ZK7PRAGMA 495
%token OtherToken 496
%token HostIdentifier 497
%token UnknownToken 510
%start split_unit
%%
split_unit : start_action opt_statement ;
start_action : { StartStatement(); } ;
opt_statement : { SetType(1); }
  | any_statement ;

any_statement
  : PRE_BlockComment { SetType(3); return GLR_ACCEPT; }
  | PRE_DashComment { SetType(4); return GLR_ACCEPT; }
  | sql_head sql_body
  | CREATE create_after
  | ALTER alter_head sql_body
  | DROP drop_head sql_body
  | SET set_after
  | plsql_unit
  | anonymous_block opt_terminator
  | xquery_head catch_all_token slash2_body
  | sqlplus_command_head sqlplus_body
  | directive_statement
  | TerminatorToken { SetType(292); ClearTerminator(); return GLR_ACCEPT; }
  | host_head free_text_body
  | identifier_head free_text_body
  | unknown_head newline_body opt_terminator
  | free_head sql_body
  ;
free_head : FreeTextToken { SetType(1); } ;
host_head : '$' { SetFreeTextMode(5); SetType(291); AppendName("$"); } ;
/* Runs outside the guard: the lexer's mode must follow in every thread. */
identifier_head : Identifier [ SetFreeTextMode(5); if (!yytrial) IdentifierHead($1); ] ;
unknown_head : catch_all_token { SetType(1); } ;
xquery_head : XQUERY { SetType(291); AppendName("XQUERY"); } ;

/* ---- free-text tails ---- */
sql_body : mode3 FreeTextToken opt_terminator ;
sqlplus_body : mode6 FreeTextToken opt_terminator ;
newline_body : mode5 FreeTextToken ;
slash_body : mode1 FreeTextToken statement_terminator ;
slash2_body : mode2 FreeTextToken statement_terminator ;
java_body : mode7 FreeTextToken opt_terminator ;
free_text_body : FreeTextToken opt_terminator ;
opt_free_text : | FreeTextToken ;
opt_terminator : | statement_terminator ;
mode1 : { SetFreeTextMode(1); } ;
mode2 : { SetFreeTextMode(2); } ;
mode3 : { SetFreeTextMode(3); } ;
mode5 : { SetFreeTextMode(5); } ;
mode6 : { SetFreeTextMode(6); } ;
mode7 : { SetFreeTextMode(7); } ;
statement_terminator : TerminatorToken { return StatementTerminator(); } ;
catch_all_token : error { if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; } ;

/* ---- object names ---- */
name_then_word : split_object_name catch_all_token ;
name_list_then_word : object_name_list catch_all_token ;
object_name_list : split_object_name
  | object_name_list name_comma split_object_name ;
name_comma : ',' { AppendName("\n"); } ;
split_object_name : name_part
  | split_object_name name_dots name_part ;
name_dots : name_dot | name_dots name_dot ;
name_dot : '.' { AppendName("."); } ;
name_part : error { if ($1.tokennum == TerminatorToken) return GLR_ACCEPT; AppendName($1); } ;

/* ---- statements without CREATE, ALTER or DROP ---- */
sql_head
  : SELECT { SetType(140); }
  | WITH { SetType(140); }
  | paren_list catch_all_token { SetType(140); }
  | INSERT { SetType(117); }
  | UPDATE { SetType(146); }
  | DELETE_ { SetType(78); }
  | MERGE { SetType(123); }
  | TRUNCATE t_table name_then_word
  | TRUNCATE t_cluster name_then_word
  | TRUNCATE catch_all_token { SetType(1); }
  | COMMIT { SetType(40); }
  | ROLLBACK { SetType(138); }
  | t_savepoint name_then_word
  | LOCK { SetType(121); }
  | ANALYZE t_an_table name_then_word
  | ANALYZE t_an_index name_then_word
  | ANALYZE t_an_cluster name_then_word
  | ANALYZE catch_all_token { SetType(1); }
  | FLASHBACK DATABASE { SetType(114); }
  | FLASHBACK STANDBY { SetType(114); }
  | FLASHBACK t_fb_table name_list_then_word
  | FLASHBACK catch_all_token { SetType(1); }
  | GRANT { SetType(116); }
  | REVOKE { SetType(137); }
  | ASSOCIATE { SetType(275); }
  | DISASSOCIATE { SetType(276); }
  | AUDIT { SetType(32); }
  | NOAUDIT { SetType(130); }
  | t_comment catch_all_token
  | PURGE t_pu_table name_then_word
  | PURGE t_pu_index name_then_word
  | PURGE t_pu_tablespace name_then_word
  | PURGE RECYCLEBIN { SetType(272); }
  | PURGE DBA_RECYCLEBIN { SetType(273); }
  | PURGE catch_all_token { SetType(1); }
  | CALL { SetType(38); }
  | EXPLAIN { SetType(154); }
  | FORCEDIFFERENCE
  | t_rename name_then_word
  ;
paren_list : '(' | paren_list '(' ;
t_table : TABLE { SetType(145); } ;
t_cluster : CLUSTER { SetType(144); } ;
t_savepoint : SAVEPOINT { SetType(139); } ;
t_an_table : TABLE { SetType(30); } ;
t_an_index : INDEX { SetType(29); } ;
t_an_cluster : CLUSTER { SetType(28); } ;
t_fb_table : TABLE { SetType(115); } ;
t_comment : COMMENT { SetType(39); } ;
t_pu_table : TABLE { SetType(270); } ;
t_pu_index : INDEX { SetType(271); } ;
t_pu_tablespace : TABLESPACE { SetType(274); } ;
t_rename : RENAME { SetType(133); } ;

/* ---- SET: SQL statements and the SQL*Plus SET command ---- */
set_after
  : set_role sql_body
  | set_constraint sql_body
  | set_transaction sql_body
  | set_option sqlplus_set_body
  ;
set_role : ROLE { SetType(143); } ;
set_constraint : CONSTRAINT { SetType(142); } | CONSTRAINTS { SetType(142); } ;
set_transaction : TRANSACTION { SetType(202); } ;
set_option
  : ESCAPE { SetCommand(ESCAPE); }
  | DEFINE { SetCommand(DEFINE); }
  | CMDSEP { SetCommand(CMDSEP); }
  | SQLTERMINATOR { SetCommand(SQLTERMINATOR); }
  | BLOCKTERMINATOR { SetCommand(BLOCKTERMINATOR); }
  | SQLBLANKLINES { SetCommand(SQLBLANKLINES); }
  | SQLPLUSCOMPATIBILITY { SetCommand(SQLPLUSCOMPATIBILITY); }
  | catch_all_token { SetCommand(0); }
  ;
sqlplus_set_body : set_value opt_terminator ;
set_value : FreeTextToken { ApplySetOption($1); } ;

/* ---- CREATE ---- */
create_after
  : create_head
  | OR REPLACE create_head
  | OR or_other sql_body
  ;
or_other : catch_all_token { SetType(1); } ;
create_head
  : c_simple name_then_word sql_body
  | c_controlfile opt_reuse_set c_cf_database name_then_word sql_body
  | c_controlfile opt_reuse_set catch_all_token sql_body
  | c_parameter_file catch_all_token sql_body
  | c_database catch_all_token sql_body
  | c_database c_link name_then_word sql_body
  | c_public c_pub_database c_link name_then_word sql_body
  | c_public c_pub_database catch_all_token sql_body
  | c_public c_pub_database sql_body
  | c_public c_synonym name_then_word sql_body
  | c_public c_outline name_then_word sql_body
  | c_public c_rollback c_segment name_then_word sql_body
  | c_public c_rollback catch_all_token sql_body
  | c_public c_unknown sql_body
  | c_private c_outline name_then_word sql_body
  | c_private c_unknown sql_body
  | c_shared c_shared_rest sql_body
  | c_index_mod c_index name_then_word sql_body
  | c_index name_then_word sql_body
  | c_index_mod catch_all_token sql_body
  | c_materialized c_view name_then_word sql_body
  | c_materialized c_view c_log ON name_then_word sql_body
  | c_materialized c_view c_log catch_all_token sql_body
  | c_materialized catch_all_token sql_body
  | c_snapshot name_then_word sql_body
  | c_snapshot c_log ON name_then_word sql_body
  | c_snapshot c_log catch_all_token sql_body
  | c_restore POINT name_then_word sql_body
  | c_restore catch_all_token sql_body
  | c_rollback c_segment name_then_word sql_body
  | c_rollback catch_all_token sql_body
  | c_schema AUTHORIZATION name_then_word sql_body
  | c_schema catch_all_token sql_body
  | c_flashback ARCHIVE name_then_word sql_body
  | c_flashback ARCHIVE DEFAULT name_then_word sql_body
  | c_flashback catch_all_token sql_body
  | c_global TEMPORARY c_table name_then_word sql_body
  | c_global TEMPORARY catch_all_token sql_body
  | c_global catch_all_token sql_body
  | c_table name_then_word sql_body
  | c_tbs_size c_tbs_kind c_tablespace name_then_word sql_body
  | c_tbs_size c_tablespace name_then_word sql_body
  | c_tbs_size c_tbs_kind catch_all_token sql_body
  | c_tbs_size catch_all_token sql_body
  | c_tbs_kind c_tablespace name_then_word sql_body
  | c_tbs_kind catch_all_token sql_body
  | c_tablespace name_then_word sql_body
  | c_force EDITIONING VIEW name_then_word sql_body
  | c_force VIEW name_then_word sql_body
  | c_force EDITIONING catch_all_token sql_body
  | c_force catch_all_token sql_body
  | c_noforce c_editioning VIEW name_then_word sql_body
  | c_noforce c_view name_then_word sql_body
  | c_noforce c_editioning catch_all_token sql_body
  | c_noforce c_java java_body
  | c_noforce c_unknown sql_body
  | c_editioning VIEW name_then_word sql_body
  | c_editioning catch_all_token sql_body
  | c_view name_then_word sql_body
  | c_java java_body
  | create_plsql_unit
  | c_unknown sql_body
  ;
c_simple
  : CLUSTER { SetType(41); }
  | CONTEXT { SetType(42); }
  | DIMENSION { SetType(47); }
  | DIRECTORY { SetType(48); }
  | DISKGROUP { SetType(49); }
  | EDITION { SetType(1120); }
  | INDEXTYPE { SetType(52); }
  | OPERATOR { SetType(54); }
  | OUTLINE { SetType(55); }
  | PROFILE { SetType(58); }
  | ROLE { SetType(59); }
  | SEQUENCE { SetType(63); }
  | SYNONYM { SetType(68); }
  | USER { SetType(72); }
  ;
c_controlfile : CONTROLFILE { SetType(43); } ;
opt_reuse_set : | REUSE | SET | REUSE SET ;
c_cf_database : DATABASE ;
c_parameter_file : PFILE { SetType(56); } | SPFILE { SetType(66); } ;
c_database : DATABASE { SetType(44); } ;
c_link : LINK { SetType(45); } ;
c_public : PUBLIC { SetType(1); } ;
c_private : PRIVATE { SetType(1); } ;
c_pub_database : DATABASE { SetType(45); } ;
c_synonym : SYNONYM { SetType(68); } ;
c_outline : OUTLINE { SetType(55); } ;
c_rollback : ROLLBACK { SetType(60); } ;
c_segment : SEGMENT ;
c_unknown : catch_all_token { SetType(1); } ;
c_shared : SHARED { SetType(45); } ;
c_shared_rest
  : PUBLIC DATABASE LINK name_then_word
  | DATABASE LINK name_then_word
  | PUBLIC DATABASE catch_all_token
  | PUBLIC catch_all_token
  | DATABASE catch_all_token
  | catch_all_token
  ;
c_index_mod : UNIQUE { SetType(51); } | BITMAP { SetType(51); } ;
c_index : INDEX { SetType(51); } ;
c_materialized : MATERIALIZED { SetType(64); } ;
c_view : VIEW { SetTypeView(); } ;
c_log : LOG { SetType(65); } ;
c_snapshot : SNAPSHOT { SetType(64); } ;
c_restore : RESTORE { SetType(655); } ;
c_schema : SCHEMA { SetType(62); } ;
c_flashback : FLASHBACK { SetType(792); } ;
c_global : GLOBAL { SetType(69); } ;
c_table : TABLE { SetType(69); } ;
c_tbs_size : BIGFILE { SetType(70); } | SMALLFILE { SetType(70); } ;
c_tbs_kind : TEMPORARY { SetType(70); } | UNDO { SetType(70); } ;
c_tablespace : TABLESPACE { SetType(70); } ;
c_force : FORCE { SetType(73); } ;
c_noforce : NOFORCE { SetType(1); } ;
c_editioning : EDITIONING { SetType(73); } ;
c_java : JAVA { SetType(53); } | AND { SetType(53); } ;

/* ---- ALTER ---- */
alter_head
  : a_simple name_then_word
  | a_database catch_all_token
  | a_database a_link name_then_word
  | a_public DATABASE LINK name_then_word
  | a_public DATABASE catch_all_token
  | a_public DATABASE
  | a_shared c_shared_rest
  | a_diskgroup ALL catch_all_token
  | a_diskgroup name_list_then_word
  | a_java SOURCE name_then_word
  | a_java CLASS name_then_word
  | a_java catch_all_token
  | a_materialized VIEW name_then_word
  | a_materialized VIEW a_log opt_force ON name_then_word
  | a_materialized VIEW a_log opt_force catch_all_token
  | a_materialized catch_all_token
  | a_snapshot name_then_word
  | a_snapshot a_log opt_force ON name_then_word
  | a_snapshot a_log opt_force catch_all_token
  | a_outline PUBLIC name_then_word
  | a_outline PRIVATE name_then_word
  | a_outline catch_all_token
  | a_word catch_all_token
  | a_rollback SEGMENT name_then_word
  | a_rollback catch_all_token
  | a_user name_list_then_word
  | a_flashback ARCHIVE name_then_word
  | a_flashback catch_all_token
  | catch_all_token { SetType(1); }
  ;
a_simple
  : CLUSTER { SetType(277); }
  | DIMENSION { SetType(278); }
  | FUNCTION { SetType(8); }
  | INDEX { SetType(9); }
  | INDEXTYPE { SetType(10); }
  | OPERATOR { SetType(11); }
  | PACKAGE { SetType(13); }
  | PROCEDURE { SetType(14); }
  | PROFILE { SetType(15); }
  | ROLE { SetType(16); }
  | SEQUENCE { SetType(18); }
  | TABLE { SetType(22); }
  | TABLESPACE { SetType(23); }
  | TRIGGER { SetType(24); }
  | TYPE { SetType(25); }
  | VIEW { SetType(27); }
  ;
a_database : DATABASE { SetType(6); } ;
a_link : LINK { SetType(1119); } ;
a_public : PUBLIC { SetType(1119); } ;
a_shared : SHARED { SetType(1119); } ;
a_diskgroup : DISKGROUP { SetType(7); } ;
a_java : JAVA { SetType(279); } ;
a_materialized : MATERIALIZED { SetType(280); } ;
a_snapshot : SNAPSHOT { SetType(280); } ;
a_log : LOG { SetType(281); } ;
opt_force : | FORCE ;
a_outline : OUTLINE { SetType(12); } ;
a_word : RESOURCE { SetType(282); } | SESSION { SetType(19); } | SYSTEM { SetType(21); } ;
a_rollback : ROLLBACK { SetType(17); } ;
a_user : USER { SetType(26); } ;
a_flashback : FLASHBACK { SetType(791); } ;

/* ---- DROP ---- */
drop_head
  : d_simple name_then_word
  | d_database catch_all_token
  | d_database d_link name_then_word
  | d_public d_pub_database d_link name_then_word
  | d_public d_pub_database catch_all_token
  | d_public d_synonym name_then_word
  | d_public catch_all_token { SetType(1); }
  | d_java CLASS name_then_word
  | d_java SOURCE name_then_word
  | d_java RESOURCE name_then_word
  | d_java catch_all_token
  | d_materialized VIEW name_then_word
  | d_materialized VIEW d_log ON name_then_word
  | d_materialized VIEW d_log catch_all_token
  | d_materialized catch_all_token
  | d_snapshot name_then_word
  | d_snapshot d_log ON name_then_word
  | d_snapshot d_log catch_all_token
  | d_package name_then_word
  | d_package d_body name_then_word
  | d_restore POINT name_then_word
  | d_restore catch_all_token
  | d_rollback SEGMENT name_then_word
  | d_rollback catch_all_token
  | d_type name_then_word
  | d_type d_type_body name_then_word
  | d_flashback ARCHIVE name_then_word
  | d_flashback catch_all_token
  | d_synonym name_then_word
  | catch_all_token { SetType(1); }
  ;
d_simple
  : CLUSTER { SetType(80); }
  | CONTEXT { SetType(81); }
  | DIMENSION { SetType(85); }
  | DIRECTORY { SetType(86); }
  | DISKGROUP { SetType(87); }
  | EDITION { SetType(1121); }
  | FUNCTION { SetType(88); }
  | INDEX { SetType(89); }
  | INDEXTYPE { SetType(90); }
  | LIBRARY { SetType(92); }
  | OPERATOR { SetType(93); }
  | OUTLINE { SetType(94); }
  | PROCEDURE { SetType(97); }
  | PROFILE { SetType(98); }
  | ROLE { SetType(99); }
  | SEQUENCE { SetType(102); }
  | TABLE { SetType(107); }
  | TABLESPACE { SetType(108); }
  | TRIGGER { SetType(109); }
  | USER { SetType(111); }
  | VIEW { SetType(112); }
  ;
d_database : DATABASE { SetType(82); } ;
d_link : LINK { SetType(283); } ;
d_public : PUBLIC { SetType(1); } ;
d_pub_database : DATABASE { SetType(283); } ;
d_synonym : SYNONYM { SetType(106); } ;
d_java : JAVA { SetType(91); } ;
d_materialized : MATERIALIZED { SetType(284); } ;
d_snapshot : SNAPSHOT { SetType(284); } ;
d_log : LOG { SetType(285); } ;
d_package : PACKAGE { SetType(95); } ;
d_body : BODY { SetType(286); } ;
d_restore : RESTORE { SetType(656); } ;
d_rollback : ROLLBACK { SetType(100); } ;
d_type : TYPE { SetType(110); } ;
d_type_body : BODY { SetType(287); } ;
d_flashback : FLASHBACK { SetType(793); } ;

/* ---- SQL*Plus commands ---- */
sqlplus_command_head : sqlplus_word { SqlPlusCommand($1); } ;
sqlplus_word
  : ACCEPT | PLOMBA | APPEND | ARCHIVE | ATTRIBUTE | BREAK | BTITLE | C_ | CHANGE | CLEAR
  | COLUMN | COMPUTE | CONNECT | COPY | DEFINE | DEL | DESCRIBE | DISCONNECT | DOCUMENT | EDIT
  | EXECUTE | EXIT | GET | HELP | '?' | HOST | IN_ | INPUT | LIST | NEWPAGE | MONITOR
  | PASSWORD | PAUSE | PRINT | PROMPT | QUIT | RECOVER | REMARK | REPFOOTER | REPHEADER | RUN
  | RUNFORM | SAVE | SHOW | SHUTDOWN | SPOOL | SQLPLUS_ | START | STARTUP | STORE | TIMING
  | TTITLE | UNDEFINE | VARIABLE | WHENEVER | '@' | AtAtSign | '!' | ';' | IntegerLiteral
  ;

/* ---- directives ---- */
directive_statement : pragma_kw directive_body ;
pragma_kw : ZK7PRAGMA { SetType(295); } ;
directive_body
  : option_word on_off_value TerminatorToken { return SetOption($1, $2); }
  | TRACE on_off_value TerminatorToken { return Trace(nullptr, $2); }
  | TRACE StringLiteral on_off_value TerminatorToken { return Trace(&$2, $3); }
  | pragma_words
  ;
option_word : PARSE_PLSQL | PROCESS_COMMENT_AFTER_CREATE | SLASH_TERMINATES_ALWAYS | MIDDLE_OF_LINE_TERMINATOR ;
on_off_value : ON | OFF | catch_all_token ;
pragma_words : pragma_word | pragma_words pragma_word ;
pragma_word : catch_all_token | Identifier | FOR ;

/* ---- PL/SQL units without CREATE ---- */
plsql_unit
  : u_procedure name_then_word mode1_unless opt_words subprogram_body opt_free_text opt_terminator
  | u_function name_then_word mode1_unless opt_words subprogram_body opt_free_text opt_terminator
  | u_package name_then_word mode1_unless opt_words package_spec_body opt_free_text opt_terminator
  | u_package u_package_body name_then_word mode1_unless opt_words package_body_body opt_free_text opt_terminator
  | u_type name_then_word mode1_unless opt_words ';' complete opt_free_text opt_terminator
  | u_type u_type_body name_then_word mode1_unless opt_words type_body_body opt_free_text opt_terminator
  ;
u_procedure : PROCEDURE { UnitHead(); SetType(789); } ;
u_function : FUNCTION { UnitHead(); SetType(788); } ;
u_package : package_word { SetType(790); } ;
u_package_body : BODY { SetType(688); } ;
u_type : type_word { SetType(868); } ;
u_type_body : BODY { SetType(869); } ;
package_word : PACKAGE { UnitHead(); } ;
type_word : TYPE { UnitHead(); } ;

/* ---- PL/SQL units after CREATE ---- */
create_plsql_unit
  : cu_function name_then_word mode1_unless opt_words subprogram_body opt_free_text opt_terminator
  | cu_library opt_library_name mode1 FreeTextToken statement_terminator
  | cu_package name_then_word mode1_unless opt_words package_spec_body opt_free_text opt_terminator
  | cu_package cu_package_body name_then_word mode1_unless opt_words package_body_body opt_free_text opt_terminator
  | cu_procedure name_then_word mode1_unless opt_words subprogram_body opt_free_text opt_terminator
  | cu_trigger name_then_word mode1_unless opt_words split_trigger_body opt_free_text opt_terminator
  | cu_type name_then_word mode1_unless opt_words ';' complete opt_free_text opt_terminator
  | cu_type cu_type_body name_then_word mode1_unless opt_words type_body_body opt_free_text opt_terminator
  ;
cu_function : FUNCTION { UnitHead(); SetType(50); } ;
cu_library : LIBRARY { UnitHead(); SetType(269); } ;
opt_library_name : | name_then_word ;
cu_package : package_word { SetType(288); } ;
cu_package_body : BODY { SetType(289); } ;
cu_procedure : PROCEDURE { UnitHead(); SetType(57); } ;
cu_trigger : TRIGGER { UnitHead(); SetType(71); } ;
cu_type : type_word { SetType(242); } ;
cu_type_body : BODY { SetType(290); } ;

/* ---- unit bodies ---- */
subprogram_body
  :
  | is_or_as opt_declarations begin_word open_b block_items END2 close opt_words ';' complete
  | is_or_as external_or_language opt_words ';' complete
  | ';' complete
  | WRAPPED slash_body
  ;
package_spec_body
  :
  | unit_is_as opt_words END2 close opt_words ';' complete
  | WRAPPED slash_body
  ;
package_body_body
  :
  | unit_is_as opt_declarations END2 close opt_words ';' complete
  | unit_is_as opt_declarations BEGIN2 block_items END2 close opt_words ';' complete
  | WRAPPED slash_body
  ;
type_body_body
  :
  | unit_is_as opt_declarations END2 close opt_words ';' complete
  | unit_is_as BEGIN2 opt_declarations END2 close opt_words ';' complete
  | is_or_as external_or_language opt_words ';' complete
  | WRAPPED slash_body
  ;
split_trigger_body
  :
  | declare_word opt_declarations begin_word open_b block_items END2 close opt_words ';' complete
  | begin_word open_b block_items END2 close opt_words ';' complete
  | FOR dml_event_word open_b block_items END2 close opt_words ';' complete
  | ';' complete
  ;
unit_is_as : is_or_as open_b ;
is_or_as : IS | AS ;
begin_word : BEGIN | BEGIN2 ;
declare_word : DECLARE | DECLARE2 ;
dml_event_word : INSERT | DELETE_ | UPDATE ;
external_or_language : EXTERNAL_after_is_and_followed_by_name_or_semicolon | LANGUAGE_after_is_and_followed_by_java_or_c ;
mode1_unless : { if (!parse_plsql) SetFreeTextMode(1); } ;
open_b : { Push('B'); in_plsql_block = true; } ;
close : { Pop(); } ;
complete : { if (parse_plsql) plsql_block_complete = true; } ;

/* ---- anonymous blocks ---- */
anonymous_block
  : block_opening block_items END2 close opt_words ';' complete_always
  | block_label begin_word push_b block_items END2 close opt_words ';' complete_always
  | block_label declare_word opt_declarations begin_word push_b block_items END2 close opt_words ';' complete_always
  ;
block_opening
  : begin_word block_head push_b
  | declare_word block_head opt_declarations begin_word push_b
  ;
block_label : Label block_head opt_words ;
block_head : { if (!parse_plsql) SetFreeTextMode(1); UnitHead(); in_plsql_block = true; SetType(36); } ;
push_b : { Push('B'); } ;
complete_always : { plsql_block_complete = true; } ;

/* ---- block contents ---- */
block_items : block_item | block_items block_item ;
block_item
  : IF2 push_i block_items ENDIF2 close opt_words ';'
  | case_word push_c block_items ENDCASE2 close
  | LOOP2 push_l block_items ENDLOOP2 close opt_words ';'
  | FOR2 push_l block_items ENDLOOP2 close opt_words ';'
  | WHILE2 push_l block_items ENDLOOP2 close opt_words ';'
  | begin_word push_b block_items END2 close opt_words ';'
  | DECLARE2 opt_declarations begin_word push_b block_items END2 close opt_words ';'
  | Identifier | Label | FreeTextToken | catch_all_token | OtherToken | HostIdentifier
  ;
case_word : CASE | CASE2 ;
push_i : { Push('I'); } ;
push_c : { Push('C'); } ;
push_l : { Push('L'); } ;

/* ---- declarations ---- */
opt_declarations : | declarations ;
declarations
  : declaration_item
  | declarations ';'
  | declarations declaration_item
  ;
declaration_item
  : procedure_or_function opt_words subprogram_is_as opt_declarations begin_word open_b block_items END2 close opt_words ';'
  | procedure_or_function opt_words ';'
  | procedure_or_function opt_words subprogram_is_as external_or_language opt_words ';'
  | Identifier | Label | catch_all_token | OtherToken | HostIdentifier
  ;
procedure_or_function : PROCEDURE | FUNCTION ;
subprogram_is_as : AS RESULT is_or_as | AS RESULT | is_or_as ;

/* ---- words ---- */
opt_words : | opt_words word_item ;
word_item : catch_all_token | Identifier | FOR ;
