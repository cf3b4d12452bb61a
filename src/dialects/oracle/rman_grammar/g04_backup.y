/* BACKUP, VALIDATE and COPY. */

backup_command
    : BACKUP backup_items { YYGUARD; BUILD($$, RPN_BackupDatabase, $1, $2); STMT($$); }
    | BACKUP backup_items plus_archivelog { YYGUARD; BUILD($$, RPN_BackupDatabase, $1, $2, $3); STMT($$); }
    | BACKUP backup_operands backup_items { YYGUARD; BUILD($$, RPN_BackupDatabase, $1, $2, $3); STMT($$); }
    | BACKUP backup_operands backup_items plus_archivelog
      { YYGUARD; BUILD($$, RPN_BackupDatabase, $1, $2, $3, $4); STMT($$); }
    ;

plus_archivelog
    : PLUS ARCHIVELOG { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PLUS ARCHIVELOG spec_operands { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

backup_operands
    : backup_operand { YYGUARD; BUILD($$, RPN_BackupOperandList, $1); }
    | backup_operands backup_operand { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

backup_items
    : backup_item_entry { YYGUARD; BUILD($$, RPN_BackupSpecList, $1); }
    | backup_items backup_item_entry { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

backup_item_entry
    : backup_item
    | '(' backup_item ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

backup_item
    : backup_object { YYGUARD; BUILD($$, RPN_BackupSpecItem, $1); }
    | backup_object spec_operands { YYGUARD; BUILD($$, RPN_BackupSpecItem, $1, $2); }
    ;

backup_object
    : archivelog_spec
    | BACKUPSET backupset_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CONTROLFILECOPY controlfilecopy_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | COPY OF copy_of_target { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CURRENT CONTROLFILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DATABASE
    | datafilecopy_spec
    | DATAFILE opt_eq datafile_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | RECOVERY AREA { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DB_RECOVERY_FILE_DEST
    | RECOVERY FILES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | SPFILE
    | TABLESPACE tablespace_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

backupset_option
    : ALL { YYGUARD; BUILD($$, RPN_BackupsetOption, $1); }
    | completed_spec { YYGUARD; BUILD($$, RPN_BackupsetOption, $1); }
    | number_list { YYGUARD; BUILD($$, RPN_BackupsetOption, $1); }
    | FROM TAG tag_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "11.2.0", "FROM TAG tagname list"); WRAP($$, RPN_BackupsetOption); }
    ;

backup_operand
    : AS BACKUPSET { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2); }
    | AS COMPRESSED BACKUPSET { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2, $3); }
    | AS COPY { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2); }
    | CHANNEL name { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2); }
    | CHECK LOGICAL { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2); }
    | COPIES int_value { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2); }
    | CUMULATIVE { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1); }
    | DEVICE TYPE device { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2, $3); }
    | DISKRATIO int_value { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2); }
    | DURATION number ':' number duration_tail { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2, $3, $4, $5); }
    | db_file_name_convert { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1); }
    | FILESPERSET opt_eq int_value { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2, $3); }
    | FORCE { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1); }
    | AUXILIARY FORMAT opt_eq format_spec { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2, $3, $4); }
    | FORMAT opt_eq format_list { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2, $3); }
    | TO DESTINATION format_list
      { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2, $3); SUPPORTED($$, "11.2.0", "TO DESTINATION dest_spec_list"); }
    | FOR RECOVER OF COPY { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2, $3, $4); }
    | FOR RECOVER OF COPY recover_of_options { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2, $3, $4, $5); }
    | FOR RECOVER OF TAG opt_eq tag { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2, $3, $4, $5, $6); }
    | FULL { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1); }
    | INCREMENTAL LEVEL opt_eq int_value
      { YYGUARD; if (LevelValue($4) > 1) DEPRECATED($4, "10.0.1", "Only levels 0 and 1 are supported", "INCREMENTAL LEVEL");
        BUILD($$, RPN_BackupOperandItem, $1, $2, $3, $4); }
    | INCREMENTAL FROM SCN opt_eq int_value { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2, $3, $4, $5); }
    | keep_option { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1); }
    | MAXSETSIZE opt_eq size { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2, $3); }
    | SETSIZE opt_eq int_value
      { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2, $3); DEPRECATED($$, "9.0.1", "use MAXSETSIZE", "BACKUP"); }
    | not_backed_up { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1); }
    | NOCHECKSUM { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1); }
    | NOEXCLUDE { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1); }
    | REUSE { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1); }
    | VALIDATE { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1); }
    | POOL opt_eq int_value { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2, $3); }
    | PROXY { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1); }
    | PROXY ONLY { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2); }
    | SECTION SIZE opt_eq size { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2, $3, $4); }
    | skip_clause { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1); }
    | TAG opt_eq tag { YYGUARD; BUILD($$, RPN_BackupOperandItem, $1, $2, $3); }
    ;

duration_tail
    : { }
    | PARTIAL
    | MINIMIZE minimize_what { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PARTIAL MINIMIZE minimize_what { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | MINIMIZE minimize_what PARTIAL { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

minimize_what
    : LOAD
    | TIME
    ;

not_backed_up
    : NOT_ BACKED UP { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | NOT_ BACKED UP number TIMES { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | NOT_ BACKED UP SINCE TIME string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

recover_of_options
    : recover_of_option
    | recover_of_options recover_of_option { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

recover_of_option
    : DATAFILECOPY FORMAT opt_eq string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | WITH TAG opt_eq tag { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

spec_operands
    : spec_operand { YYGUARD; BUILD($$, RPN_BackupSpecOperandList, $1); }
    | spec_operands spec_operand { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

spec_operand
    : CHANNEL name { YYGUARD; BUILD($$, RPN_BackupSpecOperandItem, $1, $2); }
    | DELETE_ INPUT { YYGUARD; BUILD($$, RPN_BackupSpecOperandItem, $1, $2); }
    | DELETE_ ALL INPUT { YYGUARD; BUILD($$, RPN_BackupSpecOperandItem, $1, $2, $3); }
    | DISKRATIO int_value { YYGUARD; BUILD($$, RPN_BackupSpecOperandItem, $1, $2); }
    | FILESPERSET opt_eq int_value { YYGUARD; BUILD($$, RPN_BackupSpecOperandItem, $1, $2, $3); }
    | FORCE { YYGUARD; BUILD($$, RPN_BackupSpecOperandItem, $1); }
    | AUXILIARY FORMAT opt_eq format_spec { YYGUARD; BUILD($$, RPN_BackupSpecOperandItem, $1, $2, $3, $4); }
    | FORMAT opt_eq format_list { YYGUARD; BUILD($$, RPN_BackupSpecOperandItem, $1, $2, $3); }
    | FROM TAG opt_eq tag { YYGUARD; BUILD($$, RPN_BackupSpecOperandItem, $1, $2, $3, $4); }
    | INCLUDE CURRENT CONTROLFILE { YYGUARD; BUILD($$, RPN_BackupSpecOperandItem, $1, $2, $3); }
    | keep_option { YYGUARD; BUILD($$, RPN_BackupSpecOperandItem, $1); }
    | MAXSETSIZE opt_eq size { YYGUARD; BUILD($$, RPN_BackupSpecOperandItem, $1, $2, $3); }
    | not_backed_up { YYGUARD; BUILD($$, RPN_BackupSpecOperandItem, $1); }
    | NOEXCLUDE { YYGUARD; BUILD($$, RPN_BackupSpecOperandItem, $1); }
    | POOL int_value { YYGUARD; BUILD($$, RPN_BackupSpecOperandItem, $1, $2); }
    | REUSE { YYGUARD; BUILD($$, RPN_BackupSpecOperandItem, $1); }
    | SECTION SIZE opt_eq size { YYGUARD; BUILD($$, RPN_BackupSpecOperandItem, $1, $2, $3, $4); }
    | skip_clause { YYGUARD; BUILD($$, RPN_BackupSpecOperandItem, $1); }
    | TAG opt_eq tag { YYGUARD; BUILD($$, RPN_BackupSpecOperandItem, $1, $2, $3); }
    ;

/* VALIDATE: at most one operand after the object; operands after PLUS
   ARCHIVELOG that its part can take go to it. */
validate_command
    : VALIDATE validate_tail { YYGUARD; BUILD($$, RPN_Validate, $1, $2); STMT($$); }
    | VALIDATE validate_operands validated_object { YYGUARD; BUILD($$, RPN_Validate, $1, $2, $3); STMT($$); }
    | VALIDATE validate_operands validated_object include_controlfile
      { YYGUARD; BUILD($$, RPN_Validate, $1, $2, $3, $4); STMT($$); }
    | VALIDATE validate_operands validated_object plus_archivelog
      { YYGUARD; BUILD($$, RPN_Validate, $1, $2, $3, $4); STMT($$); }
    | VALIDATE validate_operands validated_object include_controlfile plus_archivelog
      { YYGUARD; BUILD($$, RPN_Validate, $1, $2, $3, $4, $5); STMT($$); }
    ;

validate_tail
    : validated_object
    | validated_object validate_operand { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | validated_object include_controlfile { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | validated_object include_controlfile validate_operand { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | validated_object plus_archivelog { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | validated_object plus_archivelog validate_operand_after_plus { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | validated_object include_controlfile plus_archivelog { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | validated_object include_controlfile plus_archivelog validate_operand_after_plus
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

include_controlfile
    : INCLUDE CURRENT CONTROLFILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

validate_operands
    : validate_operand
    | validate_operands validate_operand { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

validated_object
    : archivelog_spec { YYGUARD; BUILD($$, RPN_ValidatedObject, $1); }
    | BACKUPSET key_list { YYGUARD; BUILD($$, RPN_ValidatedObject, $1, $2); }
    | CONTROLFILECOPY controlfilecopy_option { YYGUARD; BUILD($$, RPN_ValidatedObject, $1, $2); }
    | COPY OF copy_of_target { YYGUARD; BUILD($$, RPN_ValidatedObject, $1, $2, $3); }
    | CURRENT CONTROLFILE { YYGUARD; BUILD($$, RPN_ValidatedObject, $1, $2); }
    | DATABASE { YYGUARD; BUILD($$, RPN_ValidatedObject, $1); }
    | datafilecopy_spec { YYGUARD; BUILD($$, RPN_ValidatedObject, $1); }
    | DATAFILE datafile_list { YYGUARD; BUILD($$, RPN_ValidatedObject, $1, $2); }
    | RECOVERY AREA { YYGUARD; BUILD($$, RPN_ValidatedObject, $1, $2); }
    | DB_RECOVERY_FILE_DEST { YYGUARD; BUILD($$, RPN_ValidatedObject, $1); }
    | RECOVERY FILES { YYGUARD; BUILD($$, RPN_ValidatedObject, $1, $2); }
    | SPFILE { YYGUARD; BUILD($$, RPN_ValidatedObject, $1); }
    | TABLESPACE tablespace_list { YYGUARD; BUILD($$, RPN_ValidatedObject, $1, $2); }
    ;

key_list
    : key
    | key_list ',' key { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

validate_operand
    : validate_operand_after_plus
    | NOEXCLUDE { YYGUARD; BUILD($$, RPN_ValidatedOperand, $1); }
    | SECTION SIZE opt_eq size { YYGUARD; BUILD($$, RPN_ValidatedOperand, $1, $2, $3, $4); }
    | skip_clause { YYGUARD; BUILD($$, RPN_ValidatedOperand, $1); }
    ;

validate_operand_after_plus
    : CHECK LOGICAL { YYGUARD; BUILD($$, RPN_ValidatedOperand, $1, $2); }
    | device_clause { YYGUARD; BUILD($$, RPN_ValidatedOperand, $1); }
    ;

copy_command
    : COPY copy_inputs { YYGUARD; BUILD($$, RPN_Copy, $1, $2); DEPRECATED($$, "10.0.1", "use BACKUP AS COPY", "COPY"); STMT($$); }
    | COPY copy_options copy_inputs
      { YYGUARD; BUILD($$, RPN_Copy, $1, $2, $3); DEPRECATED($$, "10.0.1", "use BACKUP AS COPY", "COPY"); STMT($$); }
    ;

copy_inputs
    : input_list
    | '(' input_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

input_list
    : input_item { YYGUARD; BUILD($$, RPN_InputfileOptionList, $1); }
    | input_list ',' input_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

input_item
    : copy_source TO AUXNAME { YYGUARD; BUILD($$, RPN_InputfileOptionItem, $1, $2, $3); }
    | copy_source TO file_item { YYGUARD; BUILD($$, RPN_InputfileOptionItem, $1, $2, $3); }
    | copy_source TO file_item copy_options { YYGUARD; BUILD($$, RPN_InputfileOptionItem, $1, $2, $3, $4); }
    ;

copy_source
    : DATAFILE datafile_item { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DATAFILECOPY file_item { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DATAFILECOPY TAG opt_eq tag { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | ARCHIVELOG file_item { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CURRENT CONTROLFILE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CURRENT CONTROLFILE FOR STANDBY { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | CONTROLFILECOPY file_item { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CONTROLFILECOPY TAG opt_eq tag { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

copy_options
    : copy_option { YYGUARD; BUILD($$, RPN_CopyOptionList, $1); }
    | copy_options copy_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

copy_option
    : TAG opt_eq tag { YYGUARD; BUILD($$, RPN_CopyOptionItem, $1, $2, $3); }
    | LEVEL opt_eq int_value { YYGUARD; BUILD($$, RPN_CopyOptionItem, $1, $2, $3); }
    | NOCHECKSUM { YYGUARD; BUILD($$, RPN_CopyOptionItem, $1); }
    | CHECK LOGICAL { YYGUARD; BUILD($$, RPN_CopyOptionItem, $1, $2); }
    | keep_option { YYGUARD; BUILD($$, RPN_CopyOptionItem, $1); }
    ;
