/* DB2 PL/SQL routines and packages: CREATE [OR REPLACE] FUNCTION and
   PROCEDURE with a PL/SQL body or a WRAPPED body, CREATE [OR REPLACE]
   PACKAGE and PACKAGE BODY (plain or WRAPPED), DROP PACKAGE BODY, the
   routine headers, specifications and nested definitions, the routine
   options, and the DECLARE and BEGIN blocks of PL/SQL trigger bodies
   (`plsql_trigger_body`, for CREATE TRIGGER).

   Each routine, package and package body holds the PL/SQL entry on the
   language stack while it is read: a routine from its marker after the
   name (and TIMESTAMP) to the end of its body or declaration, a package
   from the marker after PACKAGE to its END, a package body from the
   marker after PACKAGE BODY to its end, once, so that its initialisation
   part is read in PL/SQL mode too. After WRAPPED and the version word the
   lexer gives the rest of the chunk as one text. */

statement
    : plsql_create_routine
    | plsql_create_package
    | plsql_drop_package_body
    ;

/* ---- CREATE FUNCTION and PROCEDURE ---- */

plsql_create_routine
    : CREATE plsql_function_definition opt_plsql_semicolon
      { YYGUARD; bool wrapped = HAS_CHILD($2, RPN_Wrapped); BUILD($1, RPN_CreateFunction, $1, $2); WRAP($1, RPN_Stmt);
        if (!wrapped) UDB_PLSQL_CHECK($1); BUILD($$, TMP_LIST, $1, $3); }
    | CREATE OR REPLACE plsql_function_definition opt_plsql_semicolon
      { YYGUARD; bool wrapped = HAS_CHILD($4, RPN_Wrapped); BUILD($1, RPN_CreateFunction, $1, $2, $3, $4);
        WRAP($1, RPN_Stmt); if (!wrapped) UDB_PLSQL_CHECK($1); BUILD($$, TMP_LIST, $1, $5); }
    | CREATE plsql_procedure_definition opt_plsql_semicolon
      { YYGUARD; bool wrapped = HAS_CHILD($2, RPN_Wrapped); BUILD($1, RPN_CreateProcedure, $1, $2); WRAP($1, RPN_Stmt);
        if (!wrapped) UDB_PLSQL_CHECK($1); BUILD($$, TMP_LIST, $1, $3); }
    | CREATE OR REPLACE plsql_procedure_definition opt_plsql_semicolon
      { YYGUARD; bool wrapped = HAS_CHILD($4, RPN_Wrapped); BUILD($1, RPN_CreateProcedure, $1, $2, $3, $4);
        WRAP($1, RPN_Stmt); if (!wrapped) UDB_PLSQL_CHECK($1); BUILD($$, TMP_LIST, $1, $5); }
    ;

opt_plsql_semicolon
    : { }
    | ';'
    ;

plsql_function_definition
    : plsql_function_header plsql_is_or_as plsql_routine_body
      { YYGUARD; BUILD($$, RPN_FunctionBody, $1, $2, $3); UDB_PLSQL_LEAVE("function"); }
    | FUNCTION name2 opt_plsql_routine_parameters plsql_wrapped { YYGUARD; BUILD($$, RPN_FunctionBody, $1, $2, $3, $4); }
    ;

plsql_procedure_definition
    : plsql_procedure_header plsql_is_or_as plsql_routine_body
      { YYGUARD; BUILD($$, RPN_ProcedureBody, $1, $2, $3); UDB_PLSQL_LEAVE("procedure"); }
    | PROCEDURE name2 opt_plsql_routine_parameters plsql_wrapped { YYGUARD; BUILD($$, RPN_ProcedureBody, $1, $2, $3, $4); }
    ;

/* [declarations] BEGIN statements [EXCEPTION handlers] END [label]. */
plsql_routine_body
    : opt_plsql_declarations BEGIN plsql_items opt_plsql_exception_section END opt_end_label
      { YYGUARD; if (!IS_EMPTY($1)) { WRAP($1, RPN_DeclSet); WRAP($1, RPN_Stmt); WRAP($1, RPN_StmtList); }
        WRAP($3, RPN_StmtList); BUILD($$, RPN_Block, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); WRAP($$, RPN_StmtList); }
    ;

/* ---- Headers and options ---- */

plsql_function_header
    : FUNCTION name2 opt_plsql_routine_version plsql_function_marker opt_plsql_routine_parameters RETURN
      plsql_parameter_type opt_plsql_function_options
      { YYGUARD; BUILD($6, RPN_Returns, $6, $7); BUILD($$, TMP_LIST, $1, $2, $3, $5, $6, $8); }
    ;

plsql_procedure_header
    : PROCEDURE name2 opt_plsql_routine_version plsql_procedure_marker opt_plsql_routine_parameters
      opt_plsql_procedure_options
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $5, $6); }
    ;

plsql_function_marker
    : { YYGUARD; UDB_PLSQL_ENTER("function"); }
    ;

plsql_procedure_marker
    : { YYGUARD; UDB_PLSQL_ENTER("procedure"); }
    ;

opt_plsql_routine_version
    : { }
    | TIMESTAMP StringLiteral { YYGUARD; BUILD($$, RPN_RoutineVersion, $1, $2); }
    ;

opt_plsql_routine_parameters
    : { }
    | '(' plsql_parameters ')' { YYGUARD; WRAP($2, RPN_ParamDeclList); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_plsql_function_options
    : { }
    | plsql_function_options
    ;

plsql_function_options
    : plsql_function_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | plsql_function_options plsql_function_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

plsql_function_option
    : DETERMINISTIC { YYGUARD; WRAP($1, RPN_Deterministic); $$ = $1; }
    | MODIFIES SQL_ DATA
      { YYGUARD; BUILD($$, RPN_ProcedureSqlState, $1, $2, $3); MESSAGE($$, SEV_INFO, "This clause is a DB2 extension of PL/SQL"); }
    | AUTHID DEFINER { YYGUARD; BUILD($$, RPN_Authid, $1, $2); }
    ;

/* Each option once: DETERMINISTIC and AUTHID DEFINER register their ids,
   which the finished list keeps to itself. */
opt_plsql_procedure_options
    : { }
    | plsql_procedure_options { YYGUARD; UDB_PLSQL_OPTIONS_DONE($1); }
    ;

plsql_procedure_options
    : plsql_procedure_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | plsql_procedure_options plsql_procedure_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

plsql_procedure_option
    : DETERMINISTIC
      { YYGUARD; UNDOCUMENTED($1, "", "DETERMINISTIC"); UDB_PLSQL_OPTION($1, ::ZK7NS::udb_plsql::OPTION_DETERMINISTIC); }
    | AUTHID DEFINER
      { YYGUARD; BUILD($$, RPN_Authid, $1, $2); UNDOCUMENTED($$, "9.7.0", "Authid clause");
        UDB_PLSQL_OPTION($$, ::ZK7NS::udb_plsql::OPTION_AUTHID); }
    ;

/* WRAPPED version-word text: the version word's action settles the
   reading (the others give way while threads explore) and switches the
   lexer to the free text that ends the chunk. */
plsql_wrapped
    : plsql_wrapped_head StringLiteral
      { YYGUARD; RENAME($2, RPT_Text_); BUILD($$, RPN_Wrapped, $1, $2); SUPPORTED($$, "9.7.2", "WRAPPED ..."); }
    ;

plsql_wrapped_head
    : WRAPPED identifier
      [ if (EXPLORING && THREADS > 1) DIE_IF_OTHERS; FREE_TEXT(3); YYGUARD; RENAME($2, RPT_VersionLiteral);
        WRAP($2, RPN_ServerVersion); BUILD($$, TMP_LIST, $1, $2); ]
    ;

/* ---- CREATE PACKAGE ---- */

plsql_create_package
    : CREATE plsql_package_spec opt_plsql_semicolon
      { YYGUARD; BUILD($1, RPN_CreatePackage, $1, $2); WRAP($1, RPN_Stmt); UDB_PLSQL_CHECK($1); BUILD($$, TMP_LIST, $1, $3); }
    | CREATE OR REPLACE plsql_package_spec opt_plsql_semicolon
      { YYGUARD; BUILD($1, RPN_CreatePackage, $1, $2, $3, $4); WRAP($1, RPN_Stmt); UDB_PLSQL_CHECK($1);
        BUILD($$, TMP_LIST, $1, $5); }
    | CREATE plsql_package_body opt_plsql_semicolon
      { YYGUARD; BUILD($1, RPN_CreatePackageBody, $1, $2); WRAP($1, RPN_Stmt); UDB_PLSQL_CHECK($1);
        BUILD($$, TMP_LIST, $1, $3); }
    | CREATE OR REPLACE plsql_package_body opt_plsql_semicolon
      { YYGUARD; BUILD($1, RPN_CreatePackageBody, $1, $2, $3, $4); WRAP($1, RPN_Stmt); UDB_PLSQL_CHECK($1);
        BUILD($$, TMP_LIST, $1, $5); }
    ;

plsql_package_spec
    : PACKAGE plsql_package_marker name2 opt_plsql_routine_version opt_plsql_authid plsql_is_or_as
      opt_plsql_spec_declarations END opt_end_label
      { YYGUARD; UDB_PLSQL_END_LABEL_CHECK($9);
        if (!IS_EMPTY($7)) { WRAP($7, RPN_DeclSet); WRAP($7, RPN_Stmt); WRAP($7, RPN_StmtList); }
        BUILD($$, RPN_PackageSpec, $1, $3, $4, $5, $6, $7, $8, $9); UDB_PLSQL_LEAVE("package"); }
    | PACKAGE plsql_package_marker name2 plsql_wrapped
      { YYGUARD; BUILD($$, RPN_PackageSpec, $1, $3, $4); UDB_PLSQL_LEAVE("package"); }
    ;

plsql_package_marker
    : { YYGUARD; UDB_PLSQL_ENTER("package"); }
    ;

opt_plsql_authid
    : { }
    | AUTHID DEFINER { YYGUARD; BUILD($$, RPN_Authid, $1, $2); }
    ;

opt_plsql_spec_declarations
    : { }
    | plsql_spec_declarations
    ;

plsql_spec_declarations
    : plsql_spec_declaration { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | plsql_spec_declarations plsql_spec_declaration { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

plsql_spec_declaration
    : plsql_declaration
    | plsql_pragma ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | plsql_routine_declaration
    ;

/* A function or procedure header ending with its ";": an item of a
   package's declaration part, or a routine declared ahead in a package body. */
plsql_routine_declaration
    : plsql_function_header ';'
      { YYGUARD; WRAP($1, RPN_FunctionSpec); BUILD($$, TMP_LIST, $1, $2); UDB_PLSQL_LEAVE("function"); }
    | plsql_procedure_header ';'
      { YYGUARD; WRAP($1, RPN_ProcedureSpec); BUILD($$, TMP_LIST, $1, $2); UDB_PLSQL_LEAVE("procedure"); }
    ;

/* ---- CREATE PACKAGE BODY ---- */

plsql_package_body
    : PACKAGE BODY plsql_package_body_marker name2 plsql_is_or_as opt_plsql_body_declarations BEGIN plsql_items
      opt_plsql_exception_section END opt_end_label
      { YYGUARD; UDB_PLSQL_END_LABEL_CHECK($11);
        if (!IS_EMPTY($6)) { WRAP($6, RPN_DeclSet); WRAP($6, RPN_Stmt); }
        WRAP($8, RPN_StmtList); BUILD($7, RPN_Block, $7, $8, $9, $10, $11); WRAP($7, RPN_Stmt);
        BUILD($6, RPN_StmtList, $6, $7); BUILD($$, RPN_PackageBody, $1, $2, $4, $5, $6);
        UDB_PLSQL_LEAVE("package body"); }
    | PACKAGE BODY plsql_package_body_marker name2 plsql_is_or_as opt_plsql_body_declarations END opt_end_label
      { YYGUARD; UDB_PLSQL_END_LABEL_CHECK($8);
        if (!IS_EMPTY($6)) { WRAP($6, RPN_DeclSet); WRAP($6, RPN_Stmt); WRAP($6, RPN_StmtList); }
        BUILD($$, RPN_PackageBody, $1, $2, $4, $5, $6, $7, $8); UDB_PLSQL_LEAVE("package body"); }
    | PACKAGE BODY plsql_package_body_marker name2 plsql_wrapped
      { YYGUARD; BUILD($$, RPN_PackageBody, $1, $2, $4, $5); UDB_PLSQL_LEAVE("package body"); }
    ;

plsql_package_body_marker
    : { YYGUARD; UDB_PLSQL_ENTER("package body"); }
    ;

opt_plsql_body_declarations
    : { }
    | plsql_body_declarations
    ;

plsql_body_declarations
    : plsql_body_declaration { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | plsql_body_declarations plsql_body_declaration { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

plsql_body_declaration
    : plsql_block_declaration
    | plsql_routine_declaration
    | plsql_function_definition ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | plsql_procedure_definition ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- DROP PACKAGE BODY ---- */

plsql_drop_package_body
    : DROP PACKAGE BODY name2
      { YYGUARD; BUILD($$, RPN_DropPackageBody, $1, $2, $3, $4); WRAP($$, RPN_Stmt); UDB_PLSQL_CHECK($$); }
    ;

/* ---- Trigger bodies ---- */

/* The PL/SQL body of a trigger: the END label is checked against the
   trigger name; a BEGIN body that also reads as another body gives way,
   unless a ";" after it ends that other reading. */
plsql_trigger_body
    : DECLARE plsql_declare_marker opt_plsql_declarations BEGIN plsql_items opt_plsql_exception_section END
      opt_end_label opt_plsql_semicolon
      { YYGUARD; UDB_PLSQL_END_LABEL_CHECK($8); BUILD($1, RPN_DeclSet, $1, $3); WRAP($1, RPN_Stmt); WRAP($1, RPN_StmtList);
        WRAP($5, RPN_StmtList); BUILD($$, RPN_Block, $1, $4, $5, $6, $7, $8); WRAP($$, RPN_Stmt);
        BUILD($$, TMP_LIST, $$, $9); UDB_PLSQL_LEAVE("plsql_block w/ DECLARE"); }
    | BEGIN plsql_begin_marker plsql_items opt_plsql_exception_section END opt_end_label plsql_trigger_tail
      { YYGUARD; UDB_PLSQL_END_LABEL_CHECK($6); WRAP($3, RPN_StmtList); BUILD($$, RPN_Block, $1, $3, $4, $5, $6);
        WRAP($$, RPN_Stmt); BUILD($$, TMP_LIST, $$, $7); UDB_PLSQL_LEAVE("plsql_block w/ BEGIN"); }
    ;

plsql_trigger_tail
    : plsql_sqlpl_decision
    | ';'
    ;
