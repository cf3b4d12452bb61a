/* RENAME INDEX, RENAME [TABLE] and RENAME TABLESPACE. */

statement
    : rename_statement
    ;

rename_statement
    : RENAME INDEX name2 TO name2
      { YYGUARD; BUILD($1, RPN_RenameIndex, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        SUPPORTED($$, "8.1.0", "RENAME INDEX"); }
    | RENAME TABLE name2 TO name2 { YYGUARD; BUILD($1, RPN_RenameTable, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | RENAME name2 TO name2 { YYGUARD; BUILD($1, RPN_RenameTable, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | RENAME TABLESPACE tablespace_name TO tablespace_name
      { YYGUARD; BUILD($1, RPN_RenameTablespace, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    ;
