/* EXPLAIN and DESCRIBE, table maintenance (ANALYZE, OPTIMIZE, REPAIR,
   BACKUP, RESTORE, CHECK, CHECKSUM) and RENAME TABLE. */

explain_statement
  : explain_keyword table_name { YYGUARD; WRAP($2, RPN_ExplainTable); BUILD($$, RPN_Explain, $1, $2); WRAP($$, RPN_Stmt); }
  | explain_keyword table_name explain_column
      { YYGUARD; BUILD($2, RPN_ExplainTable, $2, $3); BUILD($$, RPN_Explain, $1, $2); WRAP($$, RPN_Stmt); }
  | explain_keyword select_statement
      { YYGUARD; WRAP($2, RPN_ExplainFor); BUILD($$, RPN_Explain, $1, $2); WRAP($$, RPN_Stmt); }
  | explain_keyword EXTENDED select_statement
      { YYGUARD; BUILD($2, RPN_ExplainFor, $2, $3); BUILD($$, RPN_Explain, $1, $2); WRAP($$, RPN_Stmt); }
  | explain_keyword PARTITIONS select_statement
      { YYGUARD; SUPPORTED($2, "5.1.5", "PARTITIONS"); BUILD($2, RPN_ExplainFor, $2, $3); BUILD($$, RPN_Explain, $1, $2);
        WRAP($$, RPN_Stmt); }
  ;
explain_keyword : DESCRIBE | DESC | EXPLAIN ;
explain_column
  : column_name { YYGUARD; WRAP($$, RPN_Column); }
  | StringLiteral { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($$, RPN_QName); WRAP($$, RPN_Column); }
  ;

analyze_table_statement
  : ANALYZE binlog_option table_keyword table_name_list
      { YYGUARD; BUILD($$, RPN_AnalyzeTable, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
  ;
optimize_table_statement
  : OPTIMIZE binlog_option table_keyword table_name_list
      { YYGUARD; BUILD($$, RPN_OptimizeTable, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
  | OPTIMIZE binlog_option table_keyword table_name_list EXTENDED
      { YYGUARD; UNDOCUMENTED($5, "0", "EXTENDED"); BUILD($$, RPN_OptimizeTable, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
  ;
repair_table_statement
  : REPAIR binlog_option table_keyword table_name_list repair_options_option
      { YYGUARD; BUILD($$, RPN_RepairTable, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
  ;
backup_table_statement
  : BACKUP table_keyword table_name_list TO string_expression
      { YYGUARD; WRAP($5, RPN_Directory); BUILD($$, RPN_BackupTable, $1, $2, $3, $4, $5);
        SUPPORTED($$, "3.23.25", "BACKUP TABLE|TABLES"); WRAP($$, RPN_Stmt); }
  ;
restore_table_statement
  : RESTORE table_keyword table_name_list FROM string_expression
      { YYGUARD; WRAP($5, RPN_Directory); BUILD($$, RPN_RestoreTable, $1, $2, $3, $4, $5);
        SUPPORTED($$, "3.23.25", "RESTORE TABLE|TABLES"); WRAP($$, RPN_Stmt); }
  ;
check_table_statement
  : CHECK table_keyword table_name_list check_options_option
      { YYGUARD; BUILD($$, RPN_CheckTable, $1, $2, $3, $4); SUPPORTED($$, "3.23.25", "CHECK  TABLE|TABLES"); WRAP($$, RPN_Stmt); }
  ;
checksum_table_statement
  : CHECKSUM table_keyword table_name_list checksum_option
      { YYGUARD; BUILD($$, RPN_ChecksumTable, $1, $2, $3, $4); SUPPORTED($$, "4.1.1", "CHECKSUM TABLE|TABLES"); WRAP($$, RPN_Stmt); }
  ;
checksum_option : | QUICK | EXTENDED ;
binlog_option
  :
  | LOCAL { YYGUARD; SUPPORTED($$, "4.1.1", "LOCAL"); }
  | NO_WRITE_TO_BINLOG { YYGUARD; SUPPORTED($$, "4.1.1", "NO_WRITE_TO_BINLOG"); }
  ;
repair_options_option : | repair_options ;
repair_options
  : repair_option
  | repair_options repair_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
repair_option
  : EXTENDED { YYGUARD; WRAP($$, RPN_RepairOption); }
  | QUICK { YYGUARD; WRAP($$, RPN_RepairOption); }
  | USE_FRM { YYGUARD; SUPPORTED($1, "4.0.2", "USE_FRM"); WRAP($$, RPN_RepairOption); }
  ;
check_options_option : | check_options ;
check_options
  : check_table_option
  | check_options check_table_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | TYPE Equal check_table_option
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); VERSION($$, "", "3.23.15", "3.23.25", "Remove 'TYPE ='", "TYPE = value"); }
  ;
check_table_option : check_option_word { YYGUARD; WRAP($$, RPN_CheckTableOption); } ;
check_option_word
  : CHANGED | EXTENDED
  | FAST { YYGUARD; SUPPORTED($$, "3.23.23", "FAST"); }
  | MEDIUM { YYGUARD; SUPPORTED($$, "3.23.31", "MEDIUM"); }
  | QUICK { YYGUARD; SUPPORTED($$, "3.23.16", "QUICK"); }
  | FOR UPGRADE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "5.1.7", "FOR UPGRADE"); }
  ;

rename_table_statement
  : RENAME table_keyword table_renames
      { YYGUARD; BUILD($$, RPN_RenameTable, $1, $2, $3); SUPPORTED($$, "3.23.23", "RENAME TABLE|TABLES"); WRAP($$, RPN_Stmt); }
  ;
table_renames
  : table_rename { YYGUARD; WRAP($$, TMP_LIST2); }
  | table_renames ',' table_rename { YYGUARD; APPEND($$, $2, $3); }
  ;
table_rename : table_name TO table_name { YYGUARD; WRAP($3, RPN_NewName); BUILD($$, RPN_TableName, $1, $2, $3); } ;
