/* DB2 PL/SQL blocks: DECLARE ... BEGIN ... [EXCEPTION ...] END and
   BEGIN ... END as a statement (with an optional ";") and nested in other
   blocks, the item list with its <<label>> prefixes and PRAGMA items, the
   exception section, CREATE [OR REPLACE] TYPE ... VARRAY, the anchored types
   name%TYPE and name%ROWTYPE, the PL/SQL data types, and the constant and
   exception declarations.

   A block holds the PL/SQL entry on the language stack while it is read:
   the empty marker after DECLARE or BEGIN pushes it (and sets the
   labels-off flag), the block's own rule pops it. Both run under the
   tree-building guard, so they act once the readings of the block's first
   tokens are settled. A BEGIN block that also reads as the SQL PL compound
   statement gives way to it (the marker after END). */

statement
    : plsql_block_statement
    | plsql_create_varray_type
    ;

/* ---- Blocks ---- */

plsql_block_statement
    : plsql_block
    | plsql_block ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

plsql_block
    : declare_keyword plsql_declare_marker opt_plsql_declarations BEGIN plsql_items opt_plsql_exception_section END
      opt_end_label
      { YYGUARD; BUILD($1, RPN_DeclSet, $1, $3); WRAP($1, RPN_Stmt); WRAP($1, RPN_StmtList); WRAP($5, RPN_StmtList);
        BUILD($$, RPN_Block, $1, $4, $5, $6, $7, $8); WRAP($$, RPN_Stmt); UDB_PLSQL_CHECK($$);
        UDB_PLSQL_LEAVE("plsql_block w/ DECLARE"); }
    | BEGIN plsql_begin_marker plsql_items opt_plsql_exception_section END plsql_sqlpl_decision opt_end_label
      { YYGUARD; WRAP($3, RPN_StmtList); BUILD($$, RPN_Block, $1, $3, $4, $5, $7); WRAP($$, RPN_Stmt);
        UDB_PLSQL_CHECK($$); UDB_PLSQL_LEAVE("plsql_block w/ BEGIN"); }
    ;

plsql_declare_marker
    : { YYGUARD; UDB_PLSQL_ENTER("plsql_block w/ DECLARE"); }
    ;

plsql_begin_marker
    : { YYGUARD; UDB_PLSQL_ENTER("plsql_block w/ BEGIN"); }
    ;

/* BEGIN ... END read both as a PL/SQL block and as an SQL PL compound
   statement (COMMIT; or an UPDATE alone in the body): the PL/SQL reading
   ends its thread while the other lives. */
plsql_sqlpl_decision
    : [ if (EXPLORING) DIE_IF_OTHERS; ]
    ;

opt_plsql_declarations
    : { }
    | plsql_block_declarations
    ;

/* ---- Items ---- */

plsql_items
    : plsql_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | plsql_items plsql_item { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

plsql_item
    : plsql_statement
    | plsql_label plsql_statement { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | plsql_block ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | plsql_pragma ';' { YYGUARD; UNDOCUMENTED($1, "9.7.0", "PRAGMA"); BUILD($$, TMP_LIST, $1, $2); }
    | plsql_label plsql_pragma ';' { YYGUARD; UNDOCUMENTED($2, "9.7.0", "PRAGMA"); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* ---- Exception section ---- */

opt_plsql_exception_section
    : { }
    | EXCEPTION plsql_handlers { YYGUARD; BUILD($$, RPN_ExceptionBlock, $1, $2); }
    | EXCEPTION plsql_handlers plsql_others_handler { YYGUARD; BUILD($$, RPN_ExceptionBlock, $1, $2, $3); }
    | EXCEPTION plsql_others_handler { YYGUARD; BUILD($$, RPN_ExceptionBlock, $1, $2); }
    ;

plsql_handlers
    : plsql_handler { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | plsql_handlers plsql_handler { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

plsql_handler
    : WHEN plsql_exception_names THEN plsql_items
      { YYGUARD; WRAP($4, RPN_StmtList); BUILD($$, RPN_Exception, $1, $2, $3, $4); }
    ;

plsql_others_handler
    : WHEN OTHERS THEN plsql_items { YYGUARD; WRAP($4, RPN_StmtList); BUILD($$, RPN_Exception, $1, $2, $3, $4); }
    ;

plsql_exception_names
    : plsql_dotted_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | plsql_exception_names OR plsql_dotted_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* ---- CREATE TYPE ... VARRAY ---- */

plsql_create_varray_type
    : CREATE plsql_varray_type_spec
      { YYGUARD; BUILD($$, RPN_CreateType, $1, $2); MESSAGE($$, SEV_WARNING, "The does not work on a real 9.7.0 server");
        UDB_PLSQL_CHECK($1); WRAP($$, RPN_Stmt); }
    | CREATE OR REPLACE plsql_varray_type_spec
      { YYGUARD; BUILD($$, RPN_CreateType, $1, $2, $3, $4);
        MESSAGE($$, SEV_WARNING, "The does not work on a real 9.7.0 server"); UDB_PLSQL_CHECK($1); WRAP($$, RPN_Stmt); }
    ;

plsql_varray_type_spec
    : TYPE name2 plsql_is_or_as plsql_varray_type opt_plsql_not_null
      { YYGUARD; APPEND($4, $5); BUILD($3, TMP_LIST, $3, $4); BUILD($$, RPN_TypeSpec, $1, $2, $3); }
    ;

plsql_is_or_as
    : IS
    | AS
    ;

/* VARRAY ( n ) OF element-type: the element types of a stand-alone array
   type. */
plsql_varray_type
    : VARRAY '(' IntegerLiteral ')' OF plsql_data_type
      { YYGUARD; WRAP($3, RPN_Size); BUILD($$, RPN_DataType, $1, $2, $3, $4); DATATYPE_CAT($$, UDB_PLSQL_VARRAY);
        APPEND($$, $5, $6); }
    ;

opt_plsql_not_null
    : { }
    | plsql_not_null
    ;

plsql_not_null
    : NOT_ NULL_ { YYGUARD; UDB_PLSQL_NOT_NULL($$, $1, $2); }
    ;

/* ---- Data types ---- */

/* The type of a PL/SQL variable, constant or array element: DB2's own
   types, the anchored types and the PL/SQL type words. */
plsql_data_type
    : variable_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    | anchored_type
    | plsql_anchored_type
    | plsql_keyword_type
    ;

/* name%TYPE and name%ROWTYPE. */
plsql_anchored_type
    : plsql_dotted_name '%' TYPE { YYGUARD; BUILD($$, RPN_DataTypeAnchor, $1, $2, $3); WRAP($$, RPN_DataType); }
    | plsql_dotted_name '%' ROWTYPE { YYGUARD; BUILD($$, RPN_DataTypeAnchor, $1, $2, $3); WRAP($$, RPN_DataType); }
    ;

/* The PL/SQL type words; NCHAR, RAW, LONG and LONG RAW may take a length,
   NVARCHAR2 needs one (LONG VARCHAR is DB2's own type). */
plsql_keyword_type
    : plsql_plain_type_word { YYGUARD; UDB_TYPE_WORD($1); WRAP($1, RPN_DataType); $$ = $1; }
    | plsql_sized_type_word opt_length { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, RPN_DataType, $1, $2); }
    | LONG RAW opt_length { YYGUARD; UDB_TYPE_WORDS($1, $1, $2); BUILD($$, RPN_DataType, $1, $3); }
    | NVARCHAR2 length { YYGUARD; UDB_TYPE_WORD($1); BUILD($$, RPN_DataType, $1, $2); }
    ;

plsql_plain_type_word
    : SYS_REFCURSOR | BINARY_INTEGER | NATURAL | PLS_INTEGER
    ;

plsql_sized_type_word
    : NCHAR | RAW | LONG
    ;

/* ---- Constants and exceptions ---- */

plsql_constant_declaration
    : identifier CONSTANT plsql_data_type plsql_default_value ';'
      { YYGUARD; BUILD($1, RPN_ConstantDecl, $1, $2, $3, $4); BUILD($$, TMP_LIST, $1, $5); }
    | identifier CONSTANT plsql_data_type plsql_not_null plsql_default_value ';'
      { YYGUARD; BUILD($1, RPN_ConstantDecl, $1, $2, $3, $4, $5); BUILD($$, TMP_LIST, $1, $6); }
    | identifier CONSTANT plsql_data_type ';'
      { YYGUARD; BUILD($1, RPN_ConstantDecl, $1, $2, $3);
        MESSAGE($1, SEV_INFO, "Only used in Oracle standard packages declarations"); BUILD($$, TMP_LIST, $1, $4); }
    ;

plsql_exception_declaration
    : identifier EXCEPTION ';'
      { YYGUARD; RENAME($2, RPT_KeywordIdentifier); WRAP($2, RPN_QName); WRAP($2, RPN_DataType);
        DATATYPE_CAT($2, UDB_PLSQL_EXCEPTION_TYPE); BUILD($1, RPN_ExceptionDecl, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    ;

/* ---- Names ---- */

/* One or more identifiers joined by dots. */
plsql_dotted_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | plsql_dotted_name '.' identifier { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
