/* Rules 1976..1979: the administration statements among the definition
   statements of the frame's statement lists. Each hands up its RPN_Stmt
   node. */

definition_statement
    : /*#1976*/ dbcc_statement
    | /*#1977*/ backup_statement
    | /*#1978*/ restore_statement
    | /*#1979*/ disk_init
    ;
