/* Sort keys, the OLAP specifications (ROW_NUMBER, RANK, DENSE_RANK with
   their windows), the name checks of aggregate calls, ROW CHANGE and the
   sequence references, and the character CAST types. */

sort_key
    : expression { YYGUARD; WRAP($1, RPN_OrderByItem); $$ = $1; }
    | expression ASC { YYGUARD; BUILD($$, RPN_OrderByItem, $1, $2); }
    | expression DESC { YYGUARD; BUILD($$, RPN_OrderByItem, $1, $2); }
    ;

primary
    : olap_specification { YYGUARD; ZOS_WRAP_E($1, ::ZK7NS::zos_act::FUNCTION_CALL); $$ = $1; }
    | row_change_expression
    | sequence_reference
    ;

/* The name is an ordinary one, checked against the family the window allows:
   ROW_NUMBER without ORDER BY, RANK and DENSE_RANK only with it. With
   SYSIBM in front the check reads the name after the dot. */
olap_specification
    : plain_function_name '(' ')' OVER '(' opt_window_partition opt_window_order ')'
      [ ZOS_OLAP_CHECK($1, $7); YYGUARD; BUILD($2, RPN_ParamListEmpty, $2, $3);
        BUILD($4, RPN_AnalyticFunctionClause, $4, $5, $6, $7, $8); BUILD($$, RPN_QName, $1, $2, $4);
        SUPPORTED($$, "9.1.0", "OLAP-specification"); ]
    | SYSIBM '.' identifier '(' ')' OVER '(' opt_window_partition opt_window_order ')'
      [ ZOS_OLAP_CHECK($3, $9); YYGUARD; RENAME_KEYWORDS($1); BUILD($4, RPN_ParamListEmpty, $4, $5);
        BUILD($6, RPN_AnalyticFunctionClause, $6, $7, $8, $9, $10); BUILD($$, RPN_QName, $1, $2, $3, $4, $6);
        SUPPORTED($$, "9.1.0", "OLAP-specification"); ]
    ;

opt_window_partition
    : { }
    | PARTITION BY expression { YYGUARD; BUILD($$, RPN_AnalyticFunctionQueryPartition, $1, $2, $3); }
    | PARTITION BY expression ',' row_items
      { YYGUARD; ADD_BEFORE($5, $4); ADD_BEFORE($5, $3); ZOS_WRAP_E($5, ::ZK7NS::zos_act::LIST);
        BUILD($$, RPN_AnalyticFunctionQueryPartition, $1, $2, $5); }
    ;

opt_window_order
    : { }
    | ORDER BY window_order_items { YYGUARD; WRAP($3, RPN_OrderByList); BUILD($$, RPN_OrderByClause, $1, $2, $3); }
    ;

window_order_items
    : window_order_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | window_order_items ',' window_order_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

window_order_item
    : expression { YYGUARD; WRAP($1, RPN_OrderByItem); $$ = $1; }
    | expression asc_or_desc { YYGUARD; BUILD($$, RPN_OrderByItem, $1, $2); }
    | expression asc_or_desc NULLS first_or_last { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4); BUILD($$, RPN_OrderByItem, $1, $2); }
    ;

asc_or_desc
    : ASC
    | DESC
    ;

first_or_last
    : FIRST
    | LAST
    ;

/* ROW CHANGE TOKEN / TIMESTAMP FOR table. */
row_change_expression
    : ROW CHANGE row_change_kind FOR identifier
      { YYGUARD; WRAP($5, RPN_QName); ZOS_WRAP_E($5, ::ZK7NS::zos_act::QNAME);
        ZOS_E($$, ::ZK7NS::zos_act::ROWCHANGE, $1, $2, $3, $4, $5); SUPPORTED($$, "9.1.0", "ROW CHANGE expression"); }
    ;

row_change_kind
    : TOKEN
    | TIMESTAMP
    ;

sequence_reference
    : NEXTVAL FOR routine_name { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::SEQUENCE_REF, $1, $2, $3); }
    | PREVVAL FOR routine_name { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::SEQUENCE_REF, $1, $2, $3); }
    | NEXT VALUE FOR routine_name { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::SEQUENCE_REF, $1, $2, $3, $4); }
    | PREVIOUS VALUE FOR routine_name { YYGUARD; ZOS_E($$, ::ZK7NS::zos_act::SEQUENCE_REF, $1, $2, $3, $4); }
    ;

/* CHAR, VARCHAR, CHAR VARYING and SYSIBM.CHAR LARGE OBJECT as CAST types:
   the name, the length, the clauses. */
cast_data_type
    : char_cast_type
    ;

char_cast_type
    : char_type_name opt_char_length opt_char_clauses { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | varchar_type_name char_length opt_char_clauses { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | SYSIBM '.' char_word LARGE OBJECT opt_large_char_length opt_char_clauses
      { YYGUARD; BUILD($3, RPN_Identifier, $3, $4, $5); RENAME_KEYWORDS($3); RENAME($1, RPT_Identifier_);
        BUILD($1, RPN_QName, $1, $2, $3); BUILD($$, TMP_LIST, $1, $6, $7); }
    ;

char_type_name
    : char_word { YYGUARD; RENAME_KEYWORDS($1); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' char_word { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); RENAME_KEYWORDS($$); }
    ;

varchar_type_name
    : VARCHAR { YYGUARD; RENAME_KEYWORDS($1); WRAP($1, RPN_QName); $$ = $1; }
    | SYSIBM '.' VARCHAR { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); RENAME_KEYWORDS($$); }
    | char_word VARYING { YYGUARD; BUILD($$, RPN_Identifier, $1, $2); RENAME_KEYWORDS($$); WRAP($$, RPN_QName); }
    | SYSIBM '.' char_word VARYING
      { YYGUARD; BUILD($3, RPN_Identifier, $3, $4); RENAME_KEYWORDS($3); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1, $2, $3); }
    ;

char_word
    : CHAR
    | CHARACTER
    ;

opt_char_length
    : { }
    | char_length
    ;

char_length
    : '(' integer_value opt_string_units ')' { YYGUARD; BUILD($2, RPN_Size, $2, $3); BUILD($$, TMP_LIST, $1, $2, $4); }
    ;

/* A large object's length: the multiplier K, M or G with the number. */
opt_large_char_length
    : { }
    | '(' integer_value opt_lob_multiplier opt_string_units ')'
      { YYGUARD; BUILD($2, RPN_Size, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2, $5); }
    ;

opt_string_units
    : { }
    | CODEUNITS16 { YYGUARD; SUPPORTED($1, "9.1.0", "CODEUNITS16"); }
    | CODEUNITS32 { YYGUARD; SUPPORTED($1, "9.1.0", "CODEUNITS32"); }
    | OCTETS { YYGUARD; SUPPORTED($1, "9.1.0", "OCTETS"); }
    ;

opt_char_clauses
    : { }
    | FOR data_subtype DATA { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CCSID encoding_scheme { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CCSID encoding_scheme FOR data_subtype DATA { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | CCSID IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

data_subtype
    : SBCS
    | MIXED
    | BIT
    ;
