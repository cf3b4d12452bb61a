/* ALTER FUNCTION, ALTER METHOD, ALTER PROCEDURE (with their duplicate-clause
   ids), ALTER SEQUENCE (its options gathered in one RPN_Sequence, commas
   between them deprecated), ALTER TYPE, ALTER VIEW and ALTER XSROBJECT. The
   designators and keyword groups are temporary nodes, so their words become
   children of the statement node. */

statement
    : alter_function_statement
    | alter_method_statement
    | alter_procedure_statement
    | alter_sequence_statement
    | alter_type_statement
    | alter_view_statement
    | alter_xsrobject_statement
    ;

/* ---- ALTER FUNCTION, METHOD and PROCEDURE ---- */

alter_function_statement
    : ALTER alter_function_designator function_alterations
      { YYGUARD; BUILD($1, RPN_AlterFunction, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

alter_function_designator
    : FUNCTION name2 opt_parameter_type_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SPECIFIC FUNCTION name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

function_alterations
    : function_alteration { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | function_alterations function_alteration { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

function_alteration
    : routine_fenced { YYGUARD; USEQ($1, 1001, RPN_AlterFunction); }
    | routine_threadsafe { YYGUARD; USEQ($1, 1002, RPN_AlterFunction); }
    | alter_external_name { YYGUARD; USEQ($1, 1003, RPN_AlterFunction); }
    ;

alter_external_name
    : EXTERNAL NAME routine_external_name_value { YYGUARD; BUILD($$, RPN_ExternalName, $1, $2, $3); }
    ;

alter_method_statement
    : ALTER alter_method_designator alter_external_name
      { YYGUARD; BUILD($1, RPN_AlterMethod, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

alter_method_designator
    : METHOD name2 opt_parameter_type_list FOR name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | SPECIFIC METHOD name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

alter_procedure_statement
    : ALTER alter_procedure_designator procedure_alterations
      { YYGUARD; BUILD($1, RPN_AlterProcedure, $1, $2, $3); BUILD($$, RPN_Stmt, $1); }
    ;

alter_procedure_designator
    : PROCEDURE name2 opt_parameter_type_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SPECIFIC PROCEDURE name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

procedure_alterations
    : procedure_alteration { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | procedure_alterations procedure_alteration { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

procedure_alteration
    : routine_fenced { YYGUARD; USEQ($1, 1001, RPN_AlterProcedure); }
    | routine_threadsafe { YYGUARD; USEQ($1, 1002, RPN_AlterProcedure); }
    | alter_external_name { YYGUARD; USEQ($1, 1003, RPN_AlterProcedure); }
    | routine_external_action
      { YYGUARD; SUPPORTED($1, "8.2.0", "[NO] EXTERNAL ACTION"); USEQ($1, 1004, RPN_AlterProcedure); }
    | NEW_ SAVEPOINT LEVEL
      { YYGUARD; BUILD($$, RPN_SavepointLevel, $1, $2, $3); SUPPORTED($$, "8.2.0", "NEW SAVEPOINT LEVEL");
        USEQ($$, 1005, RPN_AlterProcedure); }
    ;

/* ---- ALTER SEQUENCE ---- */

alter_sequence_statement
    : ALTER SEQUENCE name2 alter_sequence_options
      { YYGUARD; WRAP($4, RPN_Sequence); BUILD($1, RPN_AlterSequence, $1, $2, $3, $4);
        SUPPORTED($1, "7.2.0", "ALTER SEQUENCE"); BUILD($$, RPN_Stmt, $1); }
    ;

alter_sequence_options
    : alter_sequence_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | alter_sequence_options alter_sequence_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    | alter_sequence_options ',' alter_sequence_option
      { YYGUARD; DEPRECATED($2, "7.1.0", "Use space instead of comma", "Comma in ALTER SEQUENCE options");
        APPEND($1, $2, $3); $$ = $1; }
    ;

alter_sequence_option
    : RESTART { YYGUARD; WRAP($1, RPN_Restart); USEQ($1, 1001, RPN_AlterSequence); $$ = $1; }
    | RESTART WITH sequence_signed_integer { YYGUARD; BUILD($$, RPN_Restart, $1, $2, $3); USEQ($$, 1001, RPN_AlterSequence); }
    | INCREMENT BY sequence_signed_integer
      { YYGUARD; BUILD($$, RPN_IncrementBy, $1, $2, $3); USEQ($$, 1002, RPN_AlterSequence); }
    | MINVALUE sequence_signed_integer { YYGUARD; BUILD($$, RPN_Minvalue, $1, $2); USEQ($$, 1003, RPN_AlterSequence); }
    | NO MINVALUE { YYGUARD; BUILD($$, RPN_Minvalue, $1, $2); USEQ($$, 1003, RPN_AlterSequence); }
    | NOMINVALUE { YYGUARD; WRAP($1, RPN_Minvalue); USEQ($1, 1003, RPN_AlterSequence); $$ = $1; }
    | MAXVALUE sequence_signed_integer { YYGUARD; BUILD($$, RPN_Maxvalue, $1, $2); USEQ($$, 1004, RPN_AlterSequence); }
    | NO MAXVALUE { YYGUARD; BUILD($$, RPN_Maxvalue, $1, $2); USEQ($$, 1004, RPN_AlterSequence); }
    | NOMAXVALUE { YYGUARD; WRAP($1, RPN_Maxvalue); USEQ($1, 1004, RPN_AlterSequence); $$ = $1; }
    | CYCLE { YYGUARD; WRAP($1, RPN_Cycle); USEQ($1, 1005, RPN_AlterSequence); $$ = $1; }
    | NO CYCLE { YYGUARD; BUILD($$, RPN_Cycle, $1, $2); USEQ($$, 1005, RPN_AlterSequence); }
    | NOCYCLE { YYGUARD; WRAP($1, RPN_Cycle); USEQ($1, 1005, RPN_AlterSequence); $$ = $1; }
    | CACHE sequence_unsigned_integer { YYGUARD; BUILD($$, RPN_Cache, $1, $2); USEQ($$, 1006, RPN_AlterSequence); }
    | NO CACHE { YYGUARD; BUILD($$, RPN_Cache, $1, $2); USEQ($$, 1006, RPN_AlterSequence); }
    | NOCACHE { YYGUARD; WRAP($1, RPN_Cache); USEQ($1, 1006, RPN_AlterSequence); $$ = $1; }
    | ORDER { YYGUARD; WRAP($1, RPN_Order); USEQ($1, 1007, RPN_AlterSequence); $$ = $1; }
    | NO ORDER { YYGUARD; BUILD($$, RPN_Order, $1, $2); USEQ($$, 1007, RPN_AlterSequence); }
    | NOORDER { YYGUARD; WRAP($1, RPN_Order); USEQ($1, 1007, RPN_AlterSequence); $$ = $1; }
    ;

/* ---- ALTER TYPE ---- */

alter_type_statement
    : ALTER TYPE name2 type_alterations { YYGUARD; BUILD($1, RPN_AlterType, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

type_alterations
    : type_alteration { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | type_alterations type_alteration { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

type_alteration
    : ADD ATTRIBUTE type_attribute_definition { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DROP ATTRIBUTE name1 opt_restrict { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | ADD type_method_specification { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ALTER type_method_designator type_method_options
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "8.1.0", "ALTER METHOD"); }
    | DROP type_method_designator opt_restrict { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

type_method_designator
    : METHOD name2 opt_parameter_type_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SPECIFIC METHOD name2 { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

type_method_options
    : routine_fenced
    | routine_threadsafe
    | routine_fenced routine_threadsafe { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | routine_threadsafe routine_fenced { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- ALTER VIEW ---- */

alter_view_statement
    : ALTER VIEW name2 view_alterations { YYGUARD; BUILD($1, RPN_AlterView, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

view_alterations
    : view_alteration { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | view_alterations view_alteration { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

view_alteration
    : ALTER opt_view_column_keyword name1 ADD SCOPE qualified_name
      { YYGUARD; BUILD($5, RPN_ScopeOfRefClause, $5, $6); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | query_optimization_phrase
      { YYGUARD; WRAP($1, RPN_EnableQueryOptimization); SUPPORTED($1, "9.1.0", "{ENABLE|DISABLE} QUERY OPTIMIZATION"); $$ = $1; }
    ;

opt_view_column_keyword
    : { }
    | COLUMN
    ;

/* ---- ALTER XSROBJECT ---- */

alter_xsrobject_statement
    : ALTER XSROBJECT xsr_object_name xsr_enable_or_disable xsr_composition
      { YYGUARD; BUILD($1, RPN_AlterXsrobject, $1, $2, $3, $4, $5); SUPPORTED($1, "9.1.0", "ALTER XSROBJECT");
        BUILD($$, RPN_Stmt, $1); }
    ;

xsr_enable_or_disable
    : ENABLE
    | DISABLE
    ;

xsr_composition
    : COMPOSITION { YYGUARD; VERSION($1, "", "9.1.0", "9.1.2", "", "COMPOSITION"); }
    | DECOMPOSITION
    ;
