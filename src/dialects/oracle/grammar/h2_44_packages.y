/* CREATE PACKAGE and CREATE PACKAGE BODY. The package header and the body
   push the PL/SQL entry after PACKAGE (PACKAGE BODY) and pop it at their
   end, or right after WRAPPED in the wrapped forms. */

create_clause_3
    : CREATE package_spec_with_end ';'
      { YYGUARD; BUILD($1, RPN_CreatePackage, $1, $2); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $3); }
    | CREATE OR REPLACE package_spec_with_end ';'
      { YYGUARD; BUILD($1, RPN_CreatePackage, $1, $2, $3, $4); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $5); }
    | CREATE package_spec { YYGUARD; BUILD($1, RPN_CreatePackage, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | CREATE OR REPLACE package_spec
      { YYGUARD; BUILD($1, RPN_CreatePackage, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

package_spec_with_end
    : pkg_head is_or_as pkg_opt_spec_items END end_label
      { YYGUARD; if (!IS_EMPTY($3)) { WRAP($3, RPN_DeclSet); WRAP($3, RPN_Stmt); WRAP($3, RPN_StmtList); }
        if (!IS_EMPTY($5)) CHECK_EVENT($5, 17);
        BUILD($$, RPN_PackageSpec, $1, $2, $3, $4, $5); SUPPORTED($$, "7.0.0", "Package"); POP_LANG("package"); }
    ;

package_spec
    : pkg_head pkg_wrapped_keyword pkg_wrapped_pop opt_stringliteral
      { YYGUARD; BUILD($2, RPN_Wrapped, $2, $4); SUPPORTED($2, "7.2.0", "WRAPPED ...");
        BUILD($$, RPN_PackageSpec, $1, $2); SUPPORTED($$, "7.0.0", "Package"); }
    ;

pkg_head
    : PACKAGE pkg_spec_start qualified_name routine_version opt_authid
      { YYGUARD; if (!IS_EMPTY($5)) SUPPORTED($5, "8.1.5", "AUTHID"); BUILD($$, TMP_LIST, $1, $3, $4, $5); }
    ;

pkg_spec_start
    : { YYGUARD; PUSH_LANG(0x140000, "package"); }
    ;

/* WRAPPED switches the lexer so that the rest of the chunk is one string
   token; this runs while exploring too. */
pkg_wrapped_keyword
    : WRAPPED [ FREE_TEXT(3); ]
    ;

pkg_wrapped_pop
    : { YYGUARD; POP_LANG("package"); }
    ;

pkg_opt_spec_items
    :
    | pkg_spec_item_list
    ;

pkg_spec_item_list
    : pkg_spec_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | pkg_spec_item_list pkg_spec_item { YYGUARD; APPEND($1, $2); }
    ;

/* The declarations of a package header, and its subprograms declared by
   their headings (with an optional external call clause). */
pkg_spec_item
    : plsql_basic_declaration
    | function_heading pkg_opt_call_spec ';'
      { YYGUARD; BUILD($1, RPN_FunctionSpec, $1, $2); BUILD($$, TMP_LIST, $1, $3); POP_LANG("function"); }
    | procedure_heading pkg_opt_call_spec ';'
      { YYGUARD; BUILD($1, RPN_ProcedureSpec, $1, $2); BUILD($$, TMP_LIST, $1, $3); POP_LANG("procedure"); }
    ;

pkg_opt_call_spec
    :
    | is_or_as call_spec { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

create_clause_4
    : CREATE package_body ';'
      { YYGUARD; BUILD($1, RPN_CreatePackageBody, $1, $2); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $3); }
    | CREATE OR REPLACE package_body ';'
      { YYGUARD; BUILD($1, RPN_CreatePackageBody, $1, $2, $3, $4); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $5); }
    | CREATE package_body_2 { YYGUARD; BUILD($1, RPN_CreatePackageBody, $1, $2); BUILD($$, RPN_Stmt, $1); }
    | CREATE OR REPLACE package_body_2
      { YYGUARD; BUILD($1, RPN_CreatePackageBody, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

package_body
    : pkg_body_head is_or_as pkg_body_declare_section pkg_initialisation_part
      { YYGUARD; BUILD($3, RPN_StmtList, $3, $4); BUILD($$, RPN_PackageBody, $1, $2, $3);
        SUPPORTED($$, "7.0.0", "Package Body"); POP_LANG("package body"); }
    | pkg_body_head is_or_as pkg_body_declare_section END end_label
      { YYGUARD; if (!IS_EMPTY($3)) WRAP($3, RPN_StmtList); if (!IS_EMPTY($5)) CHECK_EVENT($5, 17);
        BUILD($$, RPN_PackageBody, $1, $2, $3, $4, $5); SUPPORTED($$, "7.0.0", "Package Body");
        POP_LANG("package body"); }
    ;

package_body_2
    : pkg_body_head pkg_wrapped_keyword pkg_body_wrapped_pop opt_stringliteral
      { YYGUARD; BUILD($2, RPN_Wrapped, $2, $4); SUPPORTED($2, "7.2.0", "WRAPPED ...");
        BUILD($$, RPN_PackageBody, $1, $2); SUPPORTED($$, "7.0.0", "Package Body"); }
    ;

pkg_body_head
    : PACKAGE BODY pkg_body_start qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $4); }
    ;

pkg_body_start
    : { YYGUARD; PUSH_LANG(0x140000, "package body"); }
    ;

pkg_body_wrapped_pop
    : { YYGUARD; POP_LANG("package body"); }
    ;

/* Declarations and subprogram definitions of a package body. */
pkg_body_declare_section
    : opt_plsql_declarations { YYGUARD; if (!IS_EMPTY($1)) { WRAP($1, RPN_DeclSet); WRAP($1, RPN_Stmt); } $$ = $1; }
    ;

pkg_initialisation_part
    : BEGIN block_statements END end_label
      { YYGUARD; if (!IS_EMPTY($4)) CHECK_EVENT($4, 17); BUILD($1, RPN_Block, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;
