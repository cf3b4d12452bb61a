/* SHOW statements: one RPN_Show node over every symbol of the command,
   told apart by the keywords and their version notes. */

show_statement : show_command { YYGUARD; WRAP($$, RPN_Stmt); } ;
show_command
  : SHOW AUTHORS { YYGUARD; BUILD($$, RPN_Show, $1, $2); SUPPORTED($$, "5.1.3", "AUTORS"); }
  | SHOW BINLOG EVENTS show_binlog_in show_binlog_from limit_clause
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "4.0.0", "BINLOG EVENTS"); }
  | SHOW character_set_keyword like_or_where
      { YYGUARD; SUPPORTED_RANGE($1, "4.1.0", $2, $3, "CHARACTER SET"); BUILD($$, RPN_Show, $1, $2, $3); }
  | SHOW COLLATION like_or_where { YYGUARD; SUPPORTED($2, "4.1.0", "COLLATION"); BUILD($$, RPN_Show, $1, $2, $3); }
  | SHOW COLUMN TYPES { YYGUARD; UNDOCUMENTED($2, "0", "SHOW COLUMN TYPES"); BUILD($$, RPN_Show, $1, $2, $3); }
  | SHOW optional_full COLUMNS from_or_in table_name in_database like_or_where
      { YYGUARD; if (!IS_EMPTY($2)) { SUPPORTED($2, "3.23.32", "FULL"); } if ($4.tokennum == IN_) { UNDOCUMENTED($4, "0", "IN"); }
        BUILD($$, RPN_Show, $1, $2, $3, $4, $5, $6, $7); }
  | SHOW optional_full FIELDS from_or_in table_name in_database like_or_where
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4, $5, $6, $7); SUPPORTED($$, "4.0.0", "SHOW FIELDS statement"); }
  | SHOW optional_full EVENTS in_database like_or_where
      { YYGUARD; if (!IS_EMPTY($2)) { DEPRECATED($2, "5.1.12", "SHOW FULL EVENTS was removed in MySQL 5.1.12.", "FULL"); }
        BUILD($$, RPN_Show, $1, $2, $3, $4, $5); SUPPORTED($$, "5.1.6", "SHOW EVENTS statement"); }
  | SHOW CREATE database_word simple_name
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4); SUPPORTED($$, "4.1.0", "SHOW CREATE DATABASE"); }
  | SHOW CREATE EVENT qualified_name
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4); SUPPORTED($$, "5.1.6", "SHOW CREATE EVENT statement"); }
  | SHOW CREATE TABLE table_name
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4); SUPPORTED($$, "3.23.20", "SHOW CREATE TABLE statement"); }
  | SHOW CREATE VIEW view_name
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4); SUPPORTED($$, "5.0.1", "SHOW CREATE VIEW"); }
  | SHOW CREATE routine_kind routine_name
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4); SUPPORTED($$, "5.0.0", "SHOW CREATE PROCEDURE/FUNCTION"); }
  | SHOW CREATE TRIGGER trigger_name
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4); SUPPORTED($$, "5.1.21", "SHOW CREATE TRIGGER"); }
  | SHOW databases_keyword like_or_where { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3); }
  | SHOW databases_keyword select_list where_clause
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4);
        UNDOCUMENTED($$, "5.0.0", "SHOW DATABASES|SCHEMAS select-list [WHERE condition]"); }
  | SHOW STORAGE ENGINES { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3); SUPPORTED($$, "4.1.2", "STORAGE ENGINES"); }
  | SHOW ENGINES { YYGUARD; BUILD($$, RPN_Show, $1, $2); SUPPORTED($$, "4.1.2", "ENGINES"); }
  | SHOW TABLE TYPES { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3); DEPRECATED($$, "4.0.0", "", "TABLE TYPES"); }
  | SHOW ERRORS limit_clause { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3); SUPPORTED($$, "4.1.0", "SHOW ERRORS"); }
  | SHOW COUNT '(' '*' ')' ERRORS
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "4.1.0", "SHOW COUNT of errors"); }
  | SHOW WARNINGS limit_clause { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3); SUPPORTED($$, "4.1.0", "SHOW WARNINGS Statement"); }
  | SHOW COUNT '(' '*' ')' WARNINGS
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "4.1.0", "SHOW COUNT WARNINGS Statement"); }
  | SHOW GRANTS { YYGUARD; BUILD($$, RPN_Show, $1, $2); }
  | SHOW GRANTS FOR user_name { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4); SUPPORTED($$, "3.23.4", "SHOW GRANTS"); }
  | SHOW GRANTS FOR CURRENT_USER { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4); }
  | SHOW GRANTS FOR CURRENT_USER '(' ')'
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "4.0.6", "CURRENT_USER() function"); }
  | SHOW index_keyword_show from_or_in table_name in_database { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4, $5); }
  | SHOW KEYS from_or_in table_name in_database where_clause
      { YYGUARD; if (!IS_EMPTY($6)) { SUPPORTED($6, "5.0.2", "WHERE condition"); } BUILD($$, RPN_Show, $1, $2, $3, $4, $5, $6);
        SUPPORTED($$, "4.0.0", "synonym for SHOW INDEX"); }
  | SHOW KEYS select_list where_clause { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4); }
  | SHOW ENGINE INNODB STATUS { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4); SUPPORTED($$, "5.0.0", "SHOW ENGINE INNODB STATUS"); }
  | SHOW ENGINE INNODB MUTEX { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4); SUPPORTED($$, "5.0.0", "SHOW ENGINE INNODB MUTEX"); }
  | SHOW INNODB STATUS
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3); DEPRECATED($$, "5.0.0", "Use: SHOW ENGINE INNODB STATUS", "SHOW INNODB STATUS"); }
  | SHOW MUTEX STATUS
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3); DEPRECATED($$, "5.0.0", "Use: SHOW ENGINE INNODB MUTEX", "SHOW MUTEX STATUS"); }
  | SHOW OPEN TABLES in_database like_or_where { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4, $5); }
  | SHOW optional_full TABLES in_database like_or_where { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4, $5); }
  | SHOW PRIVILEGES { YYGUARD; BUILD($$, RPN_Show, $1, $2); SUPPORTED($$, "4.1.0", "SHOW PRIVILEGES"); }
  | SHOW optional_full PROCESSLIST { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3); }
  | SHOW TABLE STATUS in_database like_or_where
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4, $5); SUPPORTED($$, "3.23.0", "SHOW TABLE STATUS Statement"); }
  | SHOW scope VARIABLES like_or_where { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4); }
  | SHOW scope STATUS like_or_where { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4); }
  | SHOW MASTER LOGS { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3); }
  | SHOW LOGS
      { YYGUARD; BUILD($$, RPN_Show, $1, $2); DEPRECATED($$, "5.1.12", "BDB engine is no longer supported", "SHOW LOGS");
        VERSION($$, "", "3.23.29", "5.0.0", "Use: SHOW ENGINE BDB LOGS", "SHOW [BINARY] LOGS"); }
  | SHOW BINARY LOGS
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3); DEPRECATED($$, "5.1.12", "BDB engine is no longer supported", "SHOW LOGS");
        VERSION($$, "", "3.23.29", "5.0.0", "Use: SHOW ENGINE BDB LOGS", "SHOW [BINARY] LOGS"); }
  | SHOW PLUGIN
      { YYGUARD; BUILD($$, RPN_Show, $1, $2); SUPPORTED($$, "5.1.5", "SHOW PLUGIN Statement");
        DEPRECATED($$, "5.1.9", "Use: SHOW PLUGINS", "SHOW PLUGIN"); }
  | SHOW SCHEDULER STATUS
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3);
        VERSION($$, "", "5.1.11", "5.1.12", "It is supported only in -debug builds of MySQL 5.1.11, and was removed in 5.1.12 and subsequent releases. ", "SHOW SCHEDULER STATUS"); }
  | SHOW ENGINE MUTEX STATUS
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4); SUPPORTED($$, "5.0.0", "SHOW ENGINE MUTEX STATUS");
        DEPRECATED($$, "5.1.0", "Use:SHOW ENGINE INNODB MUTEX", "SHOW ENGINE MUTEX STATUS"); }
  | SHOW ENGINE ndb_word STATUS
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4); SUPPORTED($$, "5.0.0", "SHOW ENGINE NDB|NDBCLUSTER"); }
  | SHOW ENGINE BDB LOGS
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4); SUPPORTED($$, "5.0.0", "SHOW ENGINE BDB");
        DEPRECATED($$, "5.1.12", "BDB engine is no longer supported", "SHOW ENGINE BDB"); }
  | SHOW BDB LOGS
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3); VERSION($$, "", "4.1.1", "5.0.0", "Use: SHOW ENGINE BDB LOGS", "SHOW BDB LOGS");
        DEPRECATED($$, "5.1.12", "BDB engine is no longer supported", "SHOW ENGINE BDB"); }
  | SHOW MASTER STATUS { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3); }
  | SHOW SLAVE HOSTS { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3); }
  | SHOW SLAVE STATUS { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3); }
  | SHOW PLUGINS { YYGUARD; BUILD($$, RPN_Show, $1, $2); SUPPORTED($$, "5.1.9", "SHOW PLUGINS Statement"); }
  | SHOW routine_kind STATUS like_or_where { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4); }
  | SHOW TRIGGERS in_database like_or_where
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4); SUPPORTED($$, "5.0.10", "SHOW TRIGGERS Statement"); }
  | SHOW routine_kind CODE routine_name
      { YYGUARD; BUILD($$, RPN_Show, $1, $2, $3, $4); SUPPORTED($$, "5.1.21", "SHOW PROCEDURE CODE"); }
  | SHOW CONTRIBUTORS { YYGUARD; BUILD($$, RPN_Show, $1, $2); SUPPORTED($$, "5.1.12", "SHOW CONTRIBUTORS"); }
  ;
show_binlog_in : | IN_ string_literal { YYGUARD; BUILD($$, TMP_LIST, $1, $2); } ;
show_binlog_from : | FROM IntegerLiteral { YYGUARD; LIMIT_NUMBER($2); BUILD($$, TMP_LIST, $1, $2); } ;
optional_full : | FULL ;
from_or_in : IN_ | FROM ;
in_database : | from_or_in simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); } ;
routine_kind : PROCEDURE | FUNCTION ;
ndb_word : NDB | NDBCLUSTER ;
index_keyword_show : INDEX | INDEXES ;
databases_keyword
  : DATABASES
  | SCHEMAS { YYGUARD; SUPPORTED($$, "5.0.2", "SCHEMAS synonym for DATABESES keyword"); }
  ;
like_or_where
  :
  | LIKE charset_string { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 209); BUILD($$, TMP_LIST, $1, $2); }
  | WHERE condition
      { YYGUARD; BUILD($$, RPN_Where, $1, $2); SUPPORTED($$, "5.0.2", "SHOW...WHERE");
        UNDOCUMENTED($$, "0", "WHERE 'condition' instead of LIKE 'pattern'"); }
  ;
