/* DB2 PL/SQL declarations: variables, the TYPE definitions (REF CURSOR,
   RECORD, VARRAY, TABLE OF ... INDEX BY), the pragmas EXCEPTION_INIT and
   AUTONOMOUS_TRANSACTION, cursors with parameters, routine parameters with
   their modes and defaults, and the declaration sections of blocks,
   package specifications and package bodies (their routine items are in
   g97_plsql_routines.y). */

/* ---- Declaration sections ---- */

/* Of an anonymous block or a routine body. */
plsql_block_declarations
    : plsql_block_declaration { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | plsql_block_declarations plsql_block_declaration { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

plsql_block_declaration
    : plsql_declaration
    | plsql_pragma ';' { YYGUARD; UNDOCUMENTED($1, "9.7.0", "PRAGMA"); BUILD($$, TMP_LIST, $1, $2); }
    ;

/* The items every declaration section holds. */
plsql_declaration
    : plsql_variable_declaration
    | plsql_constant_declaration
    | plsql_exception_declaration
    | plsql_cursor_declaration
    | plsql_ref_cursor_type
    | plsql_record_type
    | plsql_table_type ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | plsql_varray_type_definition ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* ---- Variables ---- */

plsql_variable_declaration
    : plsql_variable_name plsql_data_type ';'
      { YYGUARD; BUILD($1, RPN_VariableDecl, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    | plsql_variable_name plsql_data_type plsql_default_value ';'
      { YYGUARD; BUILD($1, RPN_VariableDecl, $1, $2, $3); UDB_PLSQL_STRING_INIT_CHECK($1); BUILD($$, TMP_LIST, $1, $4); }
    | plsql_variable_name plsql_data_type plsql_not_null plsql_default_value ';'
      { YYGUARD; BUILD($1, RPN_VariableDecl, $1, $2, $3, $4); UDB_PLSQL_STRING_INIT_CHECK($1);
        BUILD($$, TMP_LIST, $1, $5); }
    ;

plsql_variable_name
    : identifier
    | plsql_keyword_variable_name { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

plsql_keyword_variable_name
    : EXTERNAL | LANGUAGE | CURSOR
    ;

/* := value or DEFAULT value. */
plsql_default_value
    : Assign expression { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    | DEFAULT expression { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    | default_before_paren expression { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    ;

/* ---- TYPE definitions ---- */

plsql_ref_cursor_type
    : TYPE identifier IS REF CURSOR ';'
      { YYGUARD; BUILD($4, RPN_DataType, $4, $5); DATATYPE_CAT($4, UDB_PLSQL_WEAK_REF_CURSOR);
        BUILD($1, RPN_CursorDecl, $1, $2, $3, $4); BUILD($$, TMP_LIST, $1, $6); }
    | TYPE identifier IS REF CURSOR RETURN plsql_data_type ';'
      { YYGUARD; BUILD($6, RPN_Returns, $6, $7); BUILD($4, RPN_DataType, $4, $5, $6);
        DATATYPE_CAT($4, UDB_PLSQL_STRONG_REF_CURSOR); BUILD($1, RPN_CursorDecl, $1, $2, $3, $4);
        BUILD($$, TMP_LIST, $1, $8); }
    ;

plsql_record_type
    : TYPE identifier IS RECORD '(' plsql_record_fields ')' ';'
      { YYGUARD; BUILD($4, RPN_DataType, $4, $5, $6, $7); DATATYPE_CAT($4, UDB_PLSQL_RECORD);
        BUILD($1, RPN_TypeSpec, $1, $2, $3, $4); BUILD($$, TMP_LIST, $1, $8); }
    ;

plsql_record_fields
    : plsql_record_field { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | plsql_record_fields ',' plsql_record_field { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* A field takes one of DB2's own data types. */
plsql_record_field
    : identifier variable_data_type { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2); }
    | identifier variable_data_type plsql_not_null { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3); }
    | identifier variable_data_type plsql_default_value { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3); }
    | identifier variable_data_type plsql_not_null plsql_default_value
      { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3, $4); }
    ;

/* TYPE name IS {VARRAY | VARYING ARRAY} ( n ) OF type. */
plsql_varray_type_definition
    : TYPE identifier IS plsql_varray_word '(' IntegerLiteral ')' OF plsql_data_type
      { YYGUARD; WRAP($6, RPN_Size); BUILD($4, RPN_DataType, $4, $5, $6, $7); DATATYPE_CAT($4, UDB_PLSQL_VARRAY);
        APPEND($4, $8, $9); BUILD($$, RPN_TypeSpec, $1, $2, $3, $4); }
    ;

plsql_varray_word
    : VARRAY
    | VARYING ARRAY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

/* TYPE name IS TABLE OF type INDEX BY key: an index-by table for the
   integer keys, an associative array for the others. */
plsql_table_type
    : TYPE identifier IS TABLE OF plsql_data_type INDEX BY plsql_integer_key
      { YYGUARD; BUILD($7, RPN_Index, $7, $8, $9); BUILD($4, RPN_DataType, $4, $5, $6, $7);
        DATATYPE_CAT($4, UDB_PLSQL_INDEX_BY_TABLE); BUILD($$, RPN_TypeSpec, $1, $2, $3, $4); }
    | TYPE identifier IS TABLE OF plsql_data_type INDEX BY VARCHAR2 length
      { YYGUARD; UDB_TYPE_WORD($9); BUILD($9, RPN_DataType, $9, $10); BUILD($7, RPN_Index, $7, $8, $9);
        BUILD($4, RPN_DataType, $4, $5, $6, $7); DATATYPE_CAT($4, UDB_PLSQL_ASSOCIATIVE_ARRAY);
        BUILD($$, RPN_TypeSpec, $1, $2, $3, $4); }
    ;

plsql_integer_key
    : BINARY_INTEGER { YYGUARD; UDB_TYPE_WORD($1); WRAP($1, RPN_DataType); $$ = $1; }
    | PLS_INTEGER { YYGUARD; UDB_TYPE_WORD($1); WRAP($1, RPN_DataType); $$ = $1; }
    ;

/* ---- Pragmas ---- */

plsql_pragma
    : PRAGMA EXCEPTION_INIT '(' plsql_pragma_name ',' plsql_pragma_code ')'
      { YYGUARD; BUILD($4, RPN_PragmaParamList, $4, $5, $6); BUILD($$, RPN_Pragma, $1, $2, $3, $4, $7); }
    | PRAGMA AUTONOMOUS_TRANSACTION { YYGUARD; BUILD($$, RPN_Pragma, $1, $2); }
    ;

plsql_pragma_name
    : identifier { YYGUARD; WRAP($1, RPN_PragmaParam); $$ = $1; }
    ;

plsql_pragma_code
    : IntegerLiteral { YYGUARD; WRAP($1, RPN_Integer); WRAP($1, RPN_PragmaParam); $$ = $1; }
    | '-' IntegerLiteral { YYGUARD; BUILD($1, RPN_Integer, $1, $2); WRAP($1, RPN_PragmaParam); $$ = $1; }
    | StringLiteral { YYGUARD; WRAP($1, RPN_PragmaParam); $$ = $1; }
    ;

/* ---- Cursors ---- */

plsql_cursor_declaration
    : CURSOR identifier IS cursor_query ';'
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4); BUILD($1, RPN_CursorSpec, $1, $2, $3); BUILD($$, TMP_LIST, $1, $5); }
    | CURSOR identifier '(' plsql_parameters ')' IS cursor_query ';'
      { YYGUARD; WRAP($4, RPN_ParamDeclList); BUILD($3, TMP_LIST, $3, $4, $5); BUILD($6, TMP_LIST, $6, $7);
        BUILD($1, RPN_CursorSpec, $1, $2, $3, $6); BUILD($$, TMP_LIST, $1, $8); }
    ;

/* ---- Parameters ---- */

plsql_parameters
    : plsql_parameter { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | plsql_parameters ',' plsql_parameter { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

plsql_parameter
    : identifier plsql_parameter_type { YYGUARD; BUILD($$, RPN_ParamDeclItem, $1, $2); }
    | identifier plsql_parameter_mode plsql_parameter_type { YYGUARD; BUILD($$, RPN_ParamDeclItem, $1, $2, $3); }
    | identifier plsql_parameter_type plsql_default_value { YYGUARD; BUILD($$, RPN_ParamDeclItem, $1, $2, $3); }
    | identifier plsql_parameter_mode plsql_parameter_type plsql_default_value
      { YYGUARD; BUILD($$, RPN_ParamDeclItem, $1, $2, $3, $4); }
    ;

plsql_parameter_mode
    : IN_
    | OUT_
    | OUT_ NOCOPY { YYGUARD; UNDOCUMENTED($2, "9.7.0", "NOCOPY"); BUILD($$, TMP_LIST, $1, $2); }
    | IN_ OUT_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | IN_ OUT_ NOCOPY { YYGUARD; UNDOCUMENTED($3, "9.7.0", "NOCOPY"); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* The type of a parameter or function result: DB2's own types, the
   anchored types and the PL/SQL type words without a length, VARCHAR2,
   CHAR VARYING and CHARACTER VARYING among them; NOCOPY taken as a type
   name. */
plsql_parameter_type
    : variable_type { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    | anchored_type
    | plsql_anchored_type
    | plsql_parameter_type_word { YYGUARD; UDB_TYPE_WORD($1); WRAP($1, RPN_DataType); $$ = $1; }
    | plsql_parameter_type_words { YYGUARD; WRAP($1, RPN_DataType); $$ = $1; }
    | NOCOPY { YYGUARD; KEYWORD_NAME($1); WRAP($1, RPN_QName); WRAP($1, RPN_DataType); $$ = $1; }
    ;

plsql_parameter_type_word
    : SYS_REFCURSOR | BINARY_INTEGER | NATURAL | PLS_INTEGER | NVARCHAR2 | NCHAR | RAW | LONG | VARCHAR2
    ;

plsql_parameter_type_words
    : LONG RAW { YYGUARD; UDB_TYPE_WORDS($$, $1, $2); }
    | CHAR VARYING { YYGUARD; UDB_TYPE_WORDS($$, $1, $2); }
    | CHARACTER VARYING { YYGUARD; UDB_TYPE_WORDS($$, $1, $2); }
    ;
