/* Temporary stand-ins for the statements of the DDL and PL/pgSQL grammar
   that is not written yet: each reads its leading keyword and then any
   tokens, routine bodies included, up to the end of the statement, and
   builds a statement over an RPN_Todo node. */

create_other_standin
    : CREATE create_kind_standin ddl_tail_standin { YYGUARD; BUILD($1, RPN_Todo, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    | CREATE OR REPLACE create_kind_standin ddl_tail_standin
      { YYGUARD; BUILD($1, RPN_Todo, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    ;

/* The leading words of the CREATE statements not written yet. */
create_kind_standin
    : FUNCTION
    ;

alter_statement
    : ALTER ddl_tail_standin { YYGUARD; BUILD($1, RPN_Todo, $1, $2); BUILD($$, RPN_Stmt, $1); }
    ;

block_body_standin
    : body_items_standin { YYGUARD; WRAP($1, RPN_Todo); $$ = $1; }
    ;

ddl_tail_standin
    : { }
    | ddl_tail_standin ddl_item_standin { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

ddl_item_standin
    : error
    | PlBeginLabel body_items_standin PlEndLabel { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | '(' body_items_standin ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

body_items_standin
    : { }
    | body_items_standin body_item_standin { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

body_item_standin
    : error
    | ';'
    | PlBeginLabel body_items_standin PlEndLabel { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | '(' body_items_standin ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
