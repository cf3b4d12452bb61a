/* Anonymous PL/SQL blocks and declare sections. Each block form pushes the
   PL/SQL language entry right after its opening keyword (empty marker rule)
   and pops it when the whole block is reduced. The DECLARE and BEGIN forms
   share their marker rules with the trigger blocks. */

declare_clause
    : DECLARE declare_block_start opt_plsql_declarations declare_section_end BEGIN block_statements END end_label ';'
      { YYGUARD; BUILD($1, RPN_DeclSet, $1, $3); WRAP($1, RPN_Stmt); WRAP($1, RPN_StmtList);
        BUILD($1, RPN_Block, $1, $5, $6, $7, $8); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $9);
        POP_LANG("plsql_block w/ DECLARE"); }
    | declare2_clause
    ;

declare2_block_start
    : { YYGUARD; PUSH_LANG(0x140000, "DECLARE2/END2 code snippet"); }
    ;

declare2_clause
    : DECLARE2 declare2_block_start opt_plsql_declarations END2
      { YYGUARD; BUILD($1, RPN_DeclSet, $1, $3); WRAP($1, RPN_Stmt); WRAP($1, RPN_StmtList);
        BUILD($1, RPN_Block, $1, $4); WRAP($1, RPN_Stmt); $$ = $1;
        POP_LANG("DECLARE2/END2 code snippet"); }
    ;

begin_clause
    : BEGIN begin_block_start block_statements END end_label ';'
      { YYGUARD; BUILD($1, RPN_Block, $1, $3, $4, $5); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $6);
        POP_LANG("plsql_block w/ BEGIN"); }
    | begin2_clause
    ;

begin2_block_start
    : { YYGUARD; PUSH_LANG(0x140000, "BEGIN2/END2 code snippet"); }
    ;

begin2_clause
    : BEGIN2 begin2_block_start block_statements END2
      { YYGUARD; BUILD($1, RPN_Block, $1, $3, $4); WRAP($1, RPN_Stmt); $$ = $1;
        POP_LANG("BEGIN2/END2 code snippet"); }
    ;

/* The general declare section: declarations and subprogram definitions in
   any order, one list head without separators. */
opt_plsql_declarations
    :
    | plsql_declaration_list
    ;

plsql_declaration_list
    : declaration_or_definition { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | plsql_declaration_list declaration_or_definition { YYGUARD; APPEND($1, $2); }
    ;

declaration_or_definition
    : plsql_declaration
    | subprogram_definition
    ;

/* Every declaration is a group of its node and its ';' (a $IF directive:
   its own node). The first forms bring their ';' along. Forward
   declarations of functions and procedures are not allowed in the ordered
   declare section of compound triggers. */
plsql_declaration
    : plsql_basic_declaration
    | function_forward_declaration
    | procedure_forward_declaration
    ;

plsql_basic_declaration
    : constant_declaration
    | cursor_declaration
    | variable_declaration
    | exception_declaration
    | subtype_declaration
    | type_declaration
    | ref_cursor_type_declaration
    | record_type_declaration
    | table_type_definition ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | varray_type_definition ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | pragma ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | decl_cond_comp_if
    ;

subprogram_definition
    : function_body ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | function_clause
    | procedure_body ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | procedure_clause
    ;

/* Conditional compilation among declarations. Each $ELSIF node holds the
   chain before it as its first child. */
decl_cond_comp_if
    : Dlr_IF condition Dlr_THEN decl_cond_comp_item opt_decl_cond_comp_elsif opt_decl_cond_comp_else Dlr_END
      { YYGUARD; BUILD($$, RPN_CondCompIf, $1, $2, $3, $4, $5, $6, $7); }
    ;

opt_decl_cond_comp_elsif
    :
    | decl_cond_comp_elsif
    ;

decl_cond_comp_elsif
    : Dlr_ELSIF condition Dlr_THEN decl_cond_comp_item
      { YYGUARD; BUILD($$, RPN_CondCompElsif, $1, $2, $3, $4); }
    | decl_cond_comp_elsif Dlr_ELSIF condition Dlr_THEN decl_cond_comp_item
      { YYGUARD; BUILD($$, RPN_CondCompElsif, $1, $2, $3, $4, $5); }
    ;

opt_decl_cond_comp_else
    :
    | Dlr_ELSE decl_cond_comp_item { YYGUARD; BUILD($$, RPN_CondCompElse, $1, $2); }
    ;

decl_cond_comp_item
    : decl_branch_items opt_dlr_error_clause { YYGUARD; BUILD($$, RPN_CondCompItem, $1, $2); }
    | dlr_error_clause decl_branch_items opt_dlr_error_clause { YYGUARD; BUILD($$, RPN_CondCompItem, $1, $2, $3); }
    | dlr_error_clause { YYGUARD; BUILD($$, RPN_CondCompItem, $1); }
    ;

decl_branch_items
    : decl_branch_declarations
    | decl_branch_declarations subprogram_definition_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | subprogram_definition_list
    ;

decl_branch_declarations
    : plsql_declaration { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | decl_branch_declarations plsql_declaration { YYGUARD; APPEND($1, $2); }
    ;

subprogram_definition_list
    : subprogram_definition { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | subprogram_definition_list subprogram_definition { YYGUARD; APPEND($1, $2); }
    ;

opt_dlr_error_clause
    :
    | dlr_error_clause
    ;

dlr_error_clause
    : Dlr_ERROR expr Dlr_END { YYGUARD; BUILD($$, RPN_CondCompError, $1, $2, $3); }
    ;

/* The ordered declare section of compound triggers: all declarations come
   before all subprogram definitions. */
plsql_declarations_2
    :
    | trigger_declaration_list
    | trigger_declaration_list subprogram_definition_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | subprogram_definition_list
    ;

trigger_declaration_list
    : plsql_basic_declaration { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | trigger_declaration_list plsql_basic_declaration { YYGUARD; APPEND($1, $2); }
    ;

/* Forward declarations. The PL/SQL entry is pushed after the routine
   version and popped with the declaration's ';'. */
function_forward_declaration
    : FUNCTION routine_name routine_version function_declaration_start opt_param_decl_list return_clause
      opt_function_option_list ';'
      { YYGUARD; BUILD($1, RPN_FunctionSpec, $1, $2, $3, $5, $6, $7); BUILD($$, TMP_LIST, $1, $8);
        POP_LANG("function"); }
    ;

function_declaration_start
    : { YYGUARD; PUSH_LANG(0x140000, "function"); }
    ;

opt_function_option_list
    :
    | function_option_list
    ;

function_option_list
    : function_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | function_option_list function_option { YYGUARD; APPEND($1, $2); }
    ;

function_option
    : DETERMINISTIC { YYGUARD; BUILD($$, RPN_Deterministic, $1); }
    | PIPELINED { YYGUARD; BUILD($$, RPN_Pipelined, $1); }
    | result_cache_clause
    | parallel_enable_clause
    | streaming_clause
    ;

procedure_forward_declaration
    : PROCEDURE qualified_name routine_version procedure_declaration_start opt_param_decl_list
      opt_procedure_option_list ';'
      { YYGUARD; BUILD($1, RPN_ProcedureSpec, $1, $2, $3, $5, $6); BUILD($$, TMP_LIST, $1, $7);
        POP_LANG("procedure"); }
    ;

procedure_declaration_start
    : { YYGUARD; PUSH_LANG(0x140000, "procedure"); }
    ;

/* Each procedure option may be written once: its entries get the list's
   kind as domain when the list is complete. */
opt_procedure_option_list
    :
    | procedure_option_list { YYGUARD; USEQ_DOMAIN($1, 289020); }
    ;

procedure_option_list
    : procedure_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | procedure_option_list procedure_option { YYGUARD; APPEND($1, $2); }
    ;

procedure_option
    : DETERMINISTIC { YYGUARD; UNDOCUMENTED($1, "", "DETERMINISTIC"); USEQ($1, 1001, 289020); }
    | parallel_enable_clause { YYGUARD; UNDOCUMENTED($1, "", "PARALLEL_ENABLE"); USEQ($1, 1002, 289020); }
    | authid { YYGUARD; UNDOCUMENTED($1, "8.1.5", "Authid clause"); USEQ($1, 1003, 289020); }
    ;
