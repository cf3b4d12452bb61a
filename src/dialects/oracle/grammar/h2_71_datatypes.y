/* Data types: built-in types with length, precision, scale and byte or
   character semantics, interval and timestamp types, user-defined and
   remote type names, %TYPE and %ROWTYPE anchors, REF and REF CURSOR, and
   the character-set clause of character types. One RPN_DataType per type;
   a character-set clause travels beside the type node as a group, so that
   both become adjacent children of whatever takes the type. */

type_spec
    : dotted_name '(' integer_value ',' dt_scale ')'
      { YYGUARD; WRAP($3, RPN_Size); WRAP($5, RPN_Scale); BUILD($$, RPN_DataType, $1, $2, $3, $4, $5, $6);
        SUPPORTED($$, "7.1.0", "User Defined Subtype"); }
    | dotted_name '(' dt_size_number ')'
      { YYGUARD; WRAP($3, RPN_Size); BUILD($$, RPN_DataType, $1, $2, $3, $4);
        SUPPORTED($$, "7.1.0", "User Defined Subtype"); }
    | nchar_or_raw_type_name '(' dt_size_number dt_char_semantics ')'
      { YYGUARD; BUILD($3, RPN_Size, $3, $4); BUILD($$, RPN_DataType, $1, $2, $3, $5); }
    | char_type_name '(' dt_size_number dt_char_semantics ')' dt_character_set_clause
      { YYGUARD; if (!IS_EMPTY($4)) SUPPORTED($4, "9.0.1", "BYTE|CHAR");
        BUILD($3, RPN_Size, $3, $4); BUILD($1, RPN_DataType, $1, $2, $3, $5); BUILD($$, TMP_LIST, $1, $6); }
    | numeric_type_name '(' dt_size_number ')'
      { YYGUARD; WRAP($3, RPN_Size); BUILD($$, RPN_DataType, $1, $2, $3, $4); }
    | numeric_type_name '(' dt_size_number ',' dt_scale ')'
      { YYGUARD; WRAP($3, RPN_Size); WRAP($5, RPN_Scale); BUILD($$, RPN_DataType, $1, $2, $3, $4, $5, $6); }
    | number_type_name '(' '*' ',' dt_scale ')'
      { YYGUARD; RENAME($3, RPT_Asterisk); WRAP($3, RPN_Size); WRAP($5, RPN_Scale);
        BUILD($$, RPN_DataType, $1, $2, $3, $4, $5, $6); }
    | number_type_name '(' '*' ')'
      { YYGUARD; RENAME($3, RPT_Asterisk); WRAP($3, RPN_Size); BUILD($$, RPN_DataType, $1, $2, $3, $4); }
    | INTERVAL YEAR '(' integer_value ')' TO MONTH
      { YYGUARD; BUILD($2, RPN_IntervalAttrHigh, $2, $3, $4, $5); WRAP($7, RPN_IntervalAttrLow);
        BUILD($2, RPN_IntervalAttributes, $2, $6, $7); BUILD($$, RPN_DataType, $1, $2);
        SUPPORTED($$, "9.0.1", "INTERVAL YEAR TO MONTH"); }
    | INTERVAL DAY TO SECOND '(' integer_value ')'
      { YYGUARD; WRAP($2, RPN_IntervalAttrHigh); BUILD($4, RPN_IntervalAttrLow, $4, $5, $6, $7);
        BUILD($2, RPN_IntervalAttributes, $2, $3, $4); BUILD($$, RPN_DataType, $1, $2);
        SUPPORTED($$, "9.0.1", "INTERVAL DAY TO SECOND"); }
    | INTERVAL DAY '(' integer_value ')' TO SECOND dt_seconds_precision
      { YYGUARD; BUILD($2, RPN_IntervalAttrHigh, $2, $3, $4, $5); BUILD($7, RPN_IntervalAttrLow, $7, $8);
        BUILD($2, RPN_IntervalAttributes, $2, $6, $7); BUILD($$, RPN_DataType, $1, $2);
        SUPPORTED($$, "9.0.1", "INTERVAL DAY TO SECOND"); }
    | TIMESTAMP '(' integer_value ')' dt_time_zone_clause
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); WRAP($3, RPN_Size);
        BUILD($$, RPN_DataType, $1, $2, $3, $4, $5); SUPPORTED($$, "9.0.1", "TIMESTAMP"); }
    | TIME '(' integer_value ')' dt_time_zone_clause
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); WRAP($3, RPN_Size);
        BUILD($$, RPN_DataType, $1, $2, $3, $4, $5); SUPPORTED($$, "9.0.1", "TIME"); }
    | NUMBER '(' DecimalLiteral ')'
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); WRAP($3, RPN_Size);
        BUILD($$, RPN_DataType, $1, $2, $3, $4); UNDOCUMENTED($$, "", "NUMBER (DD.D)"); }
    | type_reference
    ;

type_reference
    : dotted_name opt_db_link
      { YYGUARD; if (!IS_EMPTY($2)) APPEND($1, $2); BUILD($$, RPN_DataType, $1); }
    | dotted_name opt_db_link '%' TYPE
      { YYGUARD; if (!IS_EMPTY($2)) APPEND($1, $2); BUILD($1, RPN_DataTypeAnchor, $1, $3, $4);
        BUILD($$, RPN_DataType, $1); }
    | dotted_name opt_db_link '%' ROWTYPE
      { YYGUARD; if (!IS_EMPTY($2)) APPEND($1, $2); BUILD($1, RPN_DataTypeAnchor, $1, $3, $4);
        BUILD($$, RPN_DataType, $1); }
    /* A keyword after SYS. that names a built-in type is that type, not a name. */
    | SYS '.' ident
      [ if (ID($3) != RPT_Identifier_ && ID($3) != RPT_SubstitutionVariable) DIE_IF_OTHERS;
        YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($1, RPN_QName, $1, $2, $3); BUILD($$, RPN_DataType, $1); ]
    | SYS '.' ident '%' dt_anchor_word
      [ if (ID($3) != RPT_Identifier_ && ID($3) != RPT_SubstitutionVariable) DIE_IF_OTHERS;
        YYGUARD; RENAME($1, RPT_KeywordIdentifier);
        if (ID($5) == RPT_ROWTYPE) RENAME($3, RPT_Identifier_);
        BUILD($1, RPN_QName, $1, $2, $3); BUILD($1, RPN_DataTypeAnchor, $1, $4, $5); BUILD($$, RPN_DataType, $1); ]
    | SYS '.' ident '.' ident
      [ if (ID($3) != RPT_Identifier_ && ID($3) != RPT_SubstitutionVariable) DIE_IF_OTHERS;
        YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($1, RPN_QName, $1, $2, $3, $4, $5);
        BUILD($$, RPN_DataType, $1); ]
    | SYS '.' ident '.' ident '%' dt_anchor_word
      [ if (ID($3) != RPT_Identifier_ && ID($3) != RPT_SubstitutionVariable) DIE_IF_OTHERS;
        YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($1, RPN_QName, $1, $2, $3, $4, $5);
        BUILD($1, RPN_DataTypeAnchor, $1, $6, $7); BUILD($$, RPN_DataType, $1); ]
    | MDSYS '.' ident '.' ident '%' TYPE
      [ if (ID($3) != RPT_Identifier_ && ID($3) != RPT_SubstitutionVariable) DIE_IF_OTHERS;
        YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($1, RPN_QName, $1, $2, $3, $4, $5);
        BUILD($1, RPN_DataTypeAnchor, $1, $6, $7); BUILD($$, RPN_DataType, $1); ]
    | MDSYS '.' ident '%' ROWTYPE
      [ if (ID($3) != RPT_Identifier_ && ID($3) != RPT_SubstitutionVariable) DIE_IF_OTHERS;
        YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($1, RPN_QName, $1, $2, $3);
        BUILD($1, RPN_DataTypeAnchor, $1, $4, $5); BUILD($$, RPN_DataType, $1); ]
    | builtin_type_name dt_character_set_clause
      { YYGUARD; WRAP($1, RPN_DataType); BUILD($$, TMP_LIST, $1, $2); }
    | nchar_or_raw_type_name dt_character_set_clause
      { YYGUARD; WRAP($1, RPN_DataType); BUILD($$, TMP_LIST, $1, $2); }
    | char_type_name dt_character_set_clause
      { YYGUARD; WRAP($1, RPN_DataType); BUILD($$, TMP_LIST, $1, $2); }
    | numeric_type_name dt_character_set_clause
      { YYGUARD; WRAP($1, RPN_DataType); BUILD($$, TMP_LIST, $1, $2); }
    | REF dotted_name
      { YYGUARD; BUILD($$, RPN_DataType, $1, $2); DATATYPE_CAT($$, 40); SUPPORTED($$, "8.0.5", "REF"); }
    | REF CURSOR { YYGUARD; BUILD($$, RPN_DataType, $1, $2); DATATYPE_CAT($$, 39); }
    | INTERVAL YEAR TO MONTH
      { YYGUARD; WRAP($2, RPN_IntervalAttrHigh); WRAP($4, RPN_IntervalAttrLow);
        BUILD($2, RPN_IntervalAttributes, $2, $3, $4); BUILD($$, RPN_DataType, $1, $2);
        SUPPORTED($$, "9.0.1", "INTERVAL YEAR TO MONTH"); }
    | INTERVAL DAY TO SECOND
      { YYGUARD; WRAP($2, RPN_IntervalAttrHigh); WRAP($4, RPN_IntervalAttrLow);
        BUILD($2, RPN_IntervalAttributes, $2, $3, $4); BUILD($$, RPN_DataType, $1, $2);
        SUPPORTED($$, "9.0.1", "INTERVAL DAY TO SECOND"); }
    | TIMESTAMP dt_time_zone_clause
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); BUILD($$, RPN_DataType, $1, $2);
        SUPPORTED($$, "9.0.1", "TIMESTAMP"); }
    ;

type_spec_list
    : type_spec { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | type_spec_list ',' type_spec { YYGUARD; APPEND($1, $2, $3); }
    ;

dt_anchor_word
    : TYPE
    | ROWTYPE
    ;

dt_size_number
    : IntegerLiteral
    | FloatLiteral
    | SubstitutionVariable
    ;

dt_scale
    : dt_size_number { YYGUARD; WRAP($$, RPN_SemanticInteger); }
    | sign dt_size_number { YYGUARD; BUILD($$, RPN_SemanticInteger, $1, $2); }
    ;

dt_char_semantics
    : /* empty */
    | BYTE
    | CHAR
    ;

dt_time_zone_clause
    : /* empty */
    | WITH TIME ZONE { YYGUARD; BUILD($$, RPN_TimeZoneAttributes, $1, $2, $3); }
    | WITH LOCAL TIME ZONE { YYGUARD; BUILD($$, RPN_TimeZoneAttributes, $1, $2, $3, $4); }
    ;

dt_seconds_precision
    : /* empty */
    | '(' integer_value ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

dt_character_set_clause
    : /* empty */
    | CHARACTER SET ANY_CS
      { YYGUARD; RENAME($3, RPT_KeywordIdentifier); WRAP($3, RPN_QName); BUILD($$, RPN_CharacterSet, $1, $2, $3); }
    | CHARACTER SET NCHAR_CS
      { YYGUARD; RENAME($3, RPT_KeywordIdentifier); WRAP($3, RPN_QName); BUILD($$, RPN_CharacterSet, $1, $2, $3); }
    | CHARACTER SET host_variable
      { YYGUARD; WRAP($3, RPN_Expr); EXPR_CAT($3, 222); BUILD($$, RPN_CharacterSet, $1, $2, $3); }
    | CHARACTER SET object_name '%' CHARSET
      { YYGUARD; BUILD($3, RPN_Expr, $3, $4, $5); EXPR_CAT($3, 230); BUILD($$, RPN_CharacterSet, $1, $2, $3); }
    ;
