/* EXPLAIN MONITORED STMTS and EXPLAIN PACKAGE with their scopes, SET
   CURRENT MAINTAINED [TABLE] TYPES [FOR OPTIMIZATION], SET CURRENT PACKAGE
   PATH, the SET forms of the LC_CTYPE register and SET CURRENT [APPLICATION]
   ENCODING SCHEME. Operands given as host variables or parameter markers are
   bind_var expressions (explain_operand). */

statement
    : explain_scope_statement
    | set_path_register_statement
    | set_locale_statement
    ;

procedure_simple_statement
    : set_path_register_statement
    ;

explain_scope_statement
    : EXPLAIN MONITORED STMTS explain_monitored_scope
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3); SUPPORTED($2, "9.1.0", "MONITORED STMTS");
        DEPRECATED($2, "10.0.0", "MONITORED STMTS", "Removed from the doc");
        ZOS_STMT($$, RPN_Explain, $1, $2, $4); }
    | EXPLAIN PACKAGE explain_package_scope
      { YYGUARD; SUPPORTED($2, "10.0.0", "PACKAGE"); ZOS_STMT($$, RPN_Explain, $1, $2, $3); }
    ;

explain_monitored_scope
    : SCOPE AUTHID explain_operand IPADDR explain_operand { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | SCOPE PLAN explain_operand { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SCOPE PLAN explain_operand COLLECTION explain_operand PACKAGE explain_operand
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    ;

/* COLLECTION c PACKAGE p [VERSION v] [COPY c], the last two in either order. */
explain_package_scope
    : COLLECTION explain_operand PACKAGE explain_operand { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | COLLECTION explain_operand PACKAGE explain_operand explain_version_copy
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

explain_version_copy
    : explain_version_part
    | explain_copy_part
    | explain_version_part explain_copy_part { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | explain_copy_part explain_version_part { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

explain_version_part
    : VERSION explain_operand { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

explain_copy_part
    : COPY explain_operand { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- SET CURRENT MAINTAINED TYPES, SET CURRENT PACKAGE PATH ---- */
set_path_register_statement
    : SET CURRENT MAINTAINED maintained_types_words opt_equal_sign maintained_types_value
      { YYGUARD; ZOS_STMT($$, RPN_Set, $1, $2, $3, $4, $5, $6); }
    | SET CURRENT PACKAGE PATH opt_equal_sign package_path_items
      { YYGUARD; ZOS_STMT($$, RPN_Set, $1, $2, $3, $4, $5, $6); }
    ;

maintained_types_words
    : TYPES
    | TABLE TYPES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | TYPES FOR OPTIMIZATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | TABLE TYPES FOR OPTIMIZATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

maintained_types_value
    : register_value
    | ALL
    | NONE
    | SYSTEM
    | USER
    | SESSION_USER { YYGUARD; SUPPORTED($1, "9.1.0", "SESSION_USER"); }
    ;

package_path_items
    : package_path_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | package_path_items ',' package_path_item { YYGUARD; APPEND($1, $2, $3); }
    ;

package_path_item
    : register_value
    | CURRENT PACKAGE PATH { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CURRENT PATH { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CURRENT_PATH
    | CURRENT_USER
    | SYSTEM_USER
    | SESSION_USER
    | USER
    ;

/* ---- LC_CTYPE and the encoding scheme ---- */
/* LC_CTYPE is no keyword: the name is checked on every thread, so that a
   wrong name drops this reading early. */
set_locale_statement
    : SET CURRENT_LC_CTYPE opt_equal_sign register_value { YYGUARD; ZOS_STMT($$, RPN_Set, $1, $2, $3, $4); }
    | SET identifier opt_equal_sign register_value
      [ ZOS_CHECK(UPPER_IS($2, "LC_CTYPE"), $2, "LC_CTYPE"); YYGUARD; ZOS_STMT($$, RPN_Set, $1, $2, $3, $4); ]
    | SET CURRENT identifier opt_equal_sign register_value
      [ ZOS_CHECK(UPPER_IS($3, "LC_CTYPE"), $3, "LC_CTYPE"); YYGUARD; BUILD($2, TMP_LIST, $2, $3);
        ZOS_STMT($$, RPN_Set, $1, $2, $4, $5); ]
    | SET CURRENT LOCALE identifier opt_equal_sign register_value
      [ ZOS_CHECK(UPPER_IS($4, "LC_CTYPE"), $4, "LC_CTYPE"); YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4);
        ZOS_STMT($$, RPN_Set, $1, $2, $5, $6); ]
    | SET CURRENT ENCODING SCHEME opt_equal_sign register_value
      { YYGUARD; ZOS_STMT($$, RPN_Set, $1, $2, $3, $4, $5, $6); }
    | SET CURRENT APPLICATION ENCODING SCHEME opt_equal_sign register_value
      { YYGUARD; ZOS_STMT($$, RPN_Set, $1, $2, $3, $4, $5, $6, $7); }
    ;
