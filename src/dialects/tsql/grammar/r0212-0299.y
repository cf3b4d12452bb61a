/* Rules 212..299: the cursor statements OPEN, CLOSE, DEALLOCATE and FETCH,
   DECLARE of variables, table variables and cursors, and the TABLE ( ... )
   definition of a table variable (reused by table-valued functions and
   table types). */

cursor_statement
    : /*#212*/ OPEN cursor_ref { YYGUARD; BUILD($1, RPN_OpenStmt, $1, $2); WRAP($1, RPN_Stmt); $$ = $1; }
    | /*#213*/ OPEN keyword_cursor_name { YYGUARD; BUILD($1, RPN_OpenStmt, $1, $2); WRAP($1, RPN_Stmt); $$ = $1; }
    | /*#214*/ CLOSE cursor_ref { YYGUARD; BUILD($1, RPN_CloseStmt, $1, $2); WRAP($1, RPN_Stmt); $$ = $1; }
    | /*#215*/ CLOSE keyword_cursor_name { YYGUARD; BUILD($1, RPN_CloseStmt, $1, $2); WRAP($1, RPN_Stmt); $$ = $1; }
    | /*#216*/ DEALLOCATE cursor_ref
      { YYGUARD; BUILD($1, RPN_DeallocateCursorStmt, $1, $2); WRAP($1, RPN_Stmt); $$ = $1; }
    | /*#217*/ FETCH fetch_cursor opt_fetch_into
      { YYGUARD; BUILD($1, RPN_FetchStmt, $1, $2, $3); WRAP($1, RPN_Stmt); $$ = $1; }
    | /*#218*/ FETCH fetch_orientation FROM fetch_cursor opt_fetch_into
      { YYGUARD; BUILD($1, RPN_FetchStmt, $1, $2, $3, $4, $5); WRAP($1, RPN_Stmt); $$ = $1; }
    ;

/* [GLOBAL] name (a group: GLOBAL and the name are children of the
   statement), GLOBAL itself as the name, or a cursor variable. */
cursor_ref
    : /*#219*/ simple_name
    | /*#220*/ GLOBAL simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#221*/ GLOBAL { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    | /*#222*/ local_variable
    ;

/* Words of other OPEN and CLOSE statements taken as cursor names. */
keyword_cursor_name
    : /*#223*/ MASTER { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    | /*#224*/ SYMMETRIC { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    ;

/* The cursor of FETCH: the orientation words may name it too. */
fetch_cursor
    : /*#225*/ cursor_ref
    | /*#226*/ ABSOLUTE_ { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    | /*#227*/ FIRST { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    | /*#228*/ LAST { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    | /*#229*/ PRIOR { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    | /*#230*/ NEXT { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    | /*#231*/ RELATIVE_ { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); $$ = $1; }
    ;

fetch_orientation
    : /*#232*/ NEXT
    | /*#233*/ PRIOR
    | /*#234*/ FIRST
    | /*#235*/ LAST
    | /*#236*/ ABSOLUTE_ fetch_offset { YYGUARD; BUILD($$, RPN_FetchParam, $1, $2); }
    | /*#237*/ RELATIVE_ fetch_offset { YYGUARD; BUILD($$, RPN_FetchParam, $1, $2); }
    ;

fetch_offset
    : /*#238*/ IntegerLiteral
    | /*#239*/ '-' IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#240*/ local_variable
    ;

opt_fetch_into
    : /*#241*/
    | /*#242*/ INTO local_variable_list { YYGUARD; BUILD($$, RPN_IntoListClause, $1, $2); }
    ;

/* DECLARE of variables (with their commas), of one table variable, or of a
   cursor. */
declare_statement
    : /*#243*/ DECLARE declaration_list { YYGUARD; BUILD($1, RPN_DeclSet, $1, $2); WRAP($1, RPN_Stmt); $$ = $1; }
    | /*#244*/ DECLARE local_variable opt_as table_type_definition
      { YYGUARD; BUILD($2, RPN_VariableDecl, $2, $3, $4); BUILD($1, RPN_DeclSet, $1, $2); WRAP($1, RPN_Stmt); $$ = $1; }
    | /*#245*/ DECLARE cursor_declaration
      { YYGUARD; BUILD($1, RPN_DeclSet, $1, $2); WRAP($1, RPN_Stmt); $$ = $1; }
    ;

declaration_list
    : /*#246*/ variable_declaration { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#247*/ declaration_list ',' variable_declaration { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

variable_declaration
    : /*#248*/ local_variable opt_as data_type
      { YYGUARD; SUPPORTED($2, "8.0.0", "AS"); BUILD($$, RPN_VariableDecl, $1, $2, $3); }
    | /*#249*/ local_variable opt_as data_type Equal expression
      { YYGUARD; SUPPORTED($2, "8.0.0", "AS"); BUILD($4, RPN_Default, $4, $5);
        SUPPORTED($4, "10.0.0", "Default value in a declaration"); BUILD($$, RPN_VariableDecl, $1, $2, $3, $4); }
    | /*#250*/ local_variable opt_as CURSOR
      { YYGUARD; SUPPORTED($2, "8.0.0", "AS"); RENAME($3, RPT_KeywordIdentifier); WRAP($3, RPN_QName);
        WRAP($3, RPN_DataType); BUILD($$, RPN_VariableDecl, $1, $2, $3); }
    ;

/* name [INSENSITIVE] [SCROLL] CURSOR [options] FOR select [FOR clause]. */
cursor_declaration
    : /*#251*/ simple_name opt_cursor_sensitivity CURSOR opt_cursor_options FOR cursor_select
      { YYGUARD; BUILD($$, RPN_CursorSpec, $1, $2, $3, $4, $5, $6); }
    ;

opt_cursor_sensitivity
    : /*#252*/
    | /*#253*/ INSENSITIVE
    | /*#254*/ SCROLL
    | /*#255*/ INSENSITIVE SCROLL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_cursor_options
    : /*#256*/
    | /*#257*/ cursor_option_list { YYGUARD; WRAP($1, RPN_CursorOptions); $$ = $1; }
    ;

cursor_option_list
    : /*#258*/ cursor_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#259*/ cursor_option_list cursor_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

cursor_option
    : /*#260*/ LOCAL
    | /*#261*/ GLOBAL
    | /*#262*/ FORWARD_ONLY
    | /*#263*/ SCROLL
    | /*#264*/ STATIC
    | /*#265*/ KEYSET
    | /*#266*/ DYNAMIC
    | /*#267*/ FAST_FORWARD
    | /*#268*/ READ_ONLY
    | /*#269*/ SCROLL_LOCKS
    | /*#270*/ OPTIMISTIC
    | /*#271*/ TYPE_WARNING
    ;

/* The query of a cursor; its FOR clause becomes the last child of the
   select statement's node. Also the cursor value of SET @cursor = CURSOR. */
cursor_select
    : /*#272*/ select_statement_2
    | /*#273*/ select_statement_2 FOR READ ONLY
      { YYGUARD; BUILD($2, RPN_WithReadOnly, $2, $3, $4); APPEND($1, $2); $$ = $1; }
    | /*#274*/ select_statement_2 FOR UPDATE
      { YYGUARD; BUILD($2, RPN_ForUpdate, $2, $3); APPEND($1, $2); $$ = $1; }
    | /*#275*/ select_statement_2 FOR UPDATE OF column_name_list
      { YYGUARD; BUILD($2, RPN_ForUpdate, $2, $3, $4, $5); APPEND($1, $2); $$ = $1; }
    ;

/* TABLE ( elements ) [ON ...] [TEXTIMAGE_ON ...]: the storage clauses are
   accepted and kept in no node. */
table_type_definition
    : /*#276*/ TABLE '(' table_variable_element_list ')' opt_table_storage
      { YYGUARD; WRAP($3, RPN_RelationalProperties); BUILD($$, RPN_Table, $1, $2, $3, $4); }
    ;

table_variable_element_list
    : /*#277*/ table_variable_element { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#278*/ table_variable_element_list ',' table_variable_element { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

table_variable_element
    : /*#279*/ simple_name data_type { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2); }
    | /*#280*/ simple_name data_type collate_clause
      { YYGUARD; SUPPORTED($3, "8.0.0", "COLLATE  collation_name"); BUILD($$, RPN_ColumnSpec, $1, $2, $3); }
    | /*#281*/ simple_name data_type table_column_option_list { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3); }
    | /*#282*/ simple_name data_type collate_clause table_column_option_list
      { YYGUARD; SUPPORTED($3, "8.0.0", "COLLATE  collation_name"); BUILD($$, RPN_ColumnSpec, $1, $2, $3, $4); }
    | /*#283*/ simple_name AS expression table_variable_persisted
      { YYGUARD; BUILD($2, RPN_GeneratedColumn, $2, $3); BUILD($$, RPN_ColumnSpec, $1, $2, $4); }
    | /*#284*/ simple_name AS expression table_variable_persisted table_column_option_list
      { YYGUARD; BUILD($2, RPN_GeneratedColumn, $2, $3); BUILD($$, RPN_ColumnSpec, $1, $2, $4, $5); }
    | /*#285*/ key_or_check_constraint
    ;

table_variable_persisted
    : /*#286*/
    | /*#287*/ PERSISTED
    ;

/* Column properties and constraints dissolve into the column; a DEFAULT
   clause among them is wrapped in RPN_Default. */
table_column_option_list
    : /*#288*/ table_column_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#289*/ table_column_option_list table_column_option { YYGUARD; APPEND($1, $2); $$ = $1; }
    ;

table_column_option
    : /*#290*/ column_property
    | /*#291*/ default_definition { YYGUARD; WRAP($1, RPN_Default); $$ = $1; }
    | /*#292*/ key_or_check_constraint
    ;

opt_table_storage
    : /*#293*/
    | /*#294*/ opt_table_storage ON storage_target
    | /*#295*/ opt_table_storage TEXTIMAGE_ON storage_target
    ;

/* ON filegroup | ON scheme ( column ) | ON "default" | TEXTIMAGE_ON ...:
   their tokens belong to no node; a '(' after the name opens the column. */
storage_target
    : /*#296*/ identifier %prec LOW_PRECEDENCE
    | /*#297*/ identifier '(' identifier ')'
    | /*#298*/ StringLiteral
    | /*#299*/ DEFAULT
    ;
