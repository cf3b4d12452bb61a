/* Rule 1990: the administration statements among the definition statements
   of the frame's statement lists. Each hands up its RPN_Stmt node. */

definition_statement
    : /*#1990*/ dbcc_statement
    ;
