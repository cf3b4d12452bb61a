/* Rules 1990..1993: the administration statements among the definition
   statements of the frame's statement lists. Each hands up its RPN_Stmt
   node. */

definition_statement
    : /*#1990*/ dbcc_statement
    | /*#1991*/ backup_statement
    | /*#1992*/ restore_statement
    | /*#1993*/ disk_init
    ;
