/* Rules 2898..3029: data types as declarations, CAST, CONVERT and CREATE
   TYPE write them: system types with length, precision and scale, ( MAX ),
   the multi-word spellings, user-defined and schema-qualified types, XML with
   its content kind and schema collection, and the TABLE type. Every type is
   one RPN_DataType whose first child is the type's RPN_QName (the TABLE
   definition for the TABLE type); keywords of a type name read as names. */

table_data_type
    : /*#2898*/ table_type_definition
      { YYGUARD; BUILD($$, RPN_DataType, $1); DATATYPE_CAT($$, ::ZK7NS::tsql_expr::TABLE_TYPE);
        SUPPORTED($$, "8.0.0", "Datatype: TABLE ({column_definition | table_constraint} [ ,...n ])"); }
    ;

data_type : /*#2899*/ data_type_choice ;

data_type_choice
    : /*#2900*/ system_data_type
    | /*#2901*/ named_data_type
    ;

/* After a sized or exact numeric type name a '(' opens its length or
   precision: the shorter form is not reduced before a '('. */
system_data_type
    : /*#2902*/ plain_type_name { YYGUARD; BUILD($$, RPN_DataType, $1); }
    | /*#2903*/ sized_type_name %prec LOW_PRECEDENCE { YYGUARD; BUILD($$, RPN_DataType, $1); }
    | /*#2904*/ sized_type_name '(' IntegerLiteral ')'
      { YYGUARD; WRAP($3, RPN_Size); BUILD($$, RPN_DataType, $1, $2, $3, $4); }
    | /*#2905*/ exact_numeric_type_name %prec LOW_PRECEDENCE { YYGUARD; BUILD($$, RPN_DataType, $1); }
    | /*#2906*/ exact_numeric_type_name '(' IntegerLiteral ')'
      { YYGUARD; WRAP($3, RPN_Size); BUILD($$, RPN_DataType, $1, $2, $3, $4); }
    | /*#2907*/ exact_numeric_type_name '(' IntegerLiteral ',' IntegerLiteral ')'
      { YYGUARD; WRAP($3, RPN_Size); WRAP($5, RPN_Scale); BUILD($$, RPN_DataType, $1, $2, $3, $4, $5, $6); }
    | /*#2908*/ max_length_type
    ;

named_data_type
    : /*#2909*/ identifier { YYGUARD; WRAP($1, RPN_QName); BUILD($$, RPN_DataType, $1); }
    | /*#2910*/ type_schema_qualifier '.' identifier
      { YYGUARD; BUILD($1, RPN_QName, $1, $2, $3); BUILD($$, RPN_DataType, $1); }
    | /*#2911*/ identifier '(' IntegerLiteral ')'
      { YYGUARD; WRAP($1, RPN_QName); WRAP($3, RPN_Size); BUILD($$, RPN_DataType, $1, $2, $3, $4); }
    | /*#2912*/ identifier '(' MAX_ ')'
      { YYGUARD; SUPPORTED($3, "9.0.0", "'MAX' as data length"); WRAP($1, RPN_QName); WRAP($3, RPN_Size);
        BUILD($$, RPN_DataType, $1, $2, $3, $4); }
    | /*#2913*/ schema_ident '.' identifier '(' MAX_ ')'
      { YYGUARD; SUPPORTED($5, "9.0.0", "'MAX' as data length"); BUILD($1, RPN_QName, $1, $2, $3);
        WRAP($5, RPN_Size); BUILD($$, RPN_DataType, $1, $4, $5, $6); }
    | /*#2914*/ schema_ident '.' identifier '(' IntegerLiteral ')'
      { YYGUARD; BUILD($1, RPN_QName, $1, $2, $3); WRAP($5, RPN_Size); BUILD($$, RPN_DataType, $1, $4, $5, $6); }
    | /*#2915*/ identifier '(' IntegerLiteral ',' IntegerLiteral ')'
      { YYGUARD; WRAP($1, RPN_QName); WRAP($3, RPN_Size); WRAP($5, RPN_Scale);
        BUILD($$, RPN_DataType, $1, $2, $3, $4, $5, $6); }
    | /*#2916*/ schema_ident '.' identifier '(' IntegerLiteral ',' IntegerLiteral ')'
      { YYGUARD; BUILD($1, RPN_QName, $1, $2, $3); WRAP($5, RPN_Size); WRAP($7, RPN_Scale);
        BUILD($$, RPN_DataType, $1, $4, $5, $6, $7, $8); }
    | /*#2917*/ xml_type_keyword '(' opt_xml_content_kind full_object_name ')'
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); WRAP($4, RPN_XmlSchemaCollection);
        BUILD($$, RPN_DataType, $1, $2, $3, $4, $5); $$.IsNotSqlAzure(); SUPPORTED($$, "9.0.0", "XML data type"); }
    | /*#2918*/ schema_ident '.' xml_type_keyword '(' opt_xml_content_kind full_object_name ')'
      { YYGUARD; RENAME($3, RPT_KeywordIdentifier); BUILD($1, RPN_QName, $1, $2, $3);
        WRAP($6, RPN_XmlSchemaCollection); BUILD($$, RPN_DataType, $1, $4, $5, $6, $7); $$.IsNotSqlAzure();
        SUPPORTED($$, "9.0.0", "XML data type"); }
    | /*#2919*/ XML
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); BUILD($$, RPN_DataType, $1);
        SUPPORTED($$, "9.0.0", "XML data type"); $$.IsNotSqlAzure(); }
    ;

/* A system type keyword before the dot is a schema's name. */
type_schema_qualifier
    : /*#2920*/ schema_ident
    | /*#2921*/ type_keyword { YYGUARD; RENAME($1, RPT_Identifier_); }
    ;

type_keyword
    : /*#2922*/ BIGINT | /*#2923*/ BINARY | /*#2924*/ BIT | /*#2925*/ CHAR | /*#2926*/ CHARACTER
    | /*#2927*/ DATE | /*#2928*/ DATETIME | /*#2929*/ DATETIME2 | /*#2930*/ DATETIMEOFFSET | /*#2931*/ DEC
    | /*#2932*/ DECIMAL | /*#2933*/ FLOAT | /*#2934*/ HIERARCHYID | /*#2935*/ IMAGE | /*#2936*/ INT
    | /*#2937*/ INTEGER | /*#2938*/ MONEY | /*#2939*/ NCHAR | /*#2940*/ NCHARACTER | /*#2941*/ NTEXT
    | /*#2942*/ NUMERIC | /*#2943*/ NVARCHAR | /*#2944*/ REAL | /*#2945*/ ROWVERSION | /*#2946*/ SMALLDATETIME
    | /*#2947*/ SMALLINT | /*#2948*/ SMALLMONEY | /*#2949*/ SQL_VARIANT | /*#2950*/ TEXT_ | /*#2951*/ TIME
    | /*#2952*/ TIMESTAMP | /*#2953*/ TINYINT | /*#2954*/ UNIQUEIDENTIFIER | /*#2955*/ VARBINARY
    | /*#2956*/ VARCHAR | /*#2957*/ XML
    ;

/* The XML type may be written as the quoted name [xml] or "xml"; any other
   name there drops the reading (or is reported when no other is left). */
xml_type_keyword
    : /*#2958*/ XML
    | /*#2959*/ identifier [ TSQL_XML_CHECK($1); ]
    ;

opt_xml_content_kind
    : /*#2960*/
    | /*#2961*/ DOCUMENT { YYGUARD; BUILD($$, RPN_XmlStructure, $1); }
    | /*#2962*/ CONTENT { YYGUARD; BUILD($$, RPN_XmlStructure, $1); }
    ;

plain_type_name
    : /*#2963*/ BIGINT
      { YYGUARD; TSQL_TYPE_WORD($$, $1); SUPPORTED($$, "8.0.0", "BIGINT datatype"); }
    | /*#2964*/ INT { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#2965*/ SMALLINT { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#2966*/ TINYINT { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#2967*/ BIT { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#2968*/ MONEY { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#2969*/ SMALLMONEY { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#2970*/ REAL { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#2971*/ DATETIME { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#2972*/ SMALLDATETIME { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#2973*/ SQL_VARIANT
      { YYGUARD; TSQL_TYPE_WORD($$, $1);
        SUPPORTED($$, "8.0.0", "SQL_VARIANT datatype"); }
    | /*#2974*/ TIMESTAMP { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#2975*/ UNIQUEIDENTIFIER { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#2976*/ TEXT_ { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#2977*/ NTEXT { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#2978*/ IMAGE { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#2979*/ INTEGER { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#2980*/ NATIONAL TEXT_ { YYGUARD; TSQL_JOIN($1, $1, $2); BUILD($$, RPN_QName, $1); }
    | /*#2981*/ ROWVERSION { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#2982*/ DATE
      { YYGUARD; TSQL_TYPE_WORD($$, $1); SUPPORTED($$, "10.0.0", "DATE datatype"); }
    | /*#2983*/ HIERARCHYID
      { YYGUARD; TSQL_TYPE_WORD($$, $1); $$.IsNotSqlAzure();
        SUPPORTED($$, "10.0.0", "HIERARCHYID datatype"); }
    ;

/* ( MAX ) lengths: the size node carries the version mark. */
max_length_type
    : /*#2984*/ VARCHAR '(' MAX_ ')'
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); TSQL_MAX_TYPE($$, $1, $2, $3, $4); }
    | /*#2985*/ CHAR VARYING '(' MAX_ ')'
      { YYGUARD; TSQL_JOIN($1, $1, $2); WRAP($1, RPN_QName); TSQL_MAX_TYPE($$, $1, $3, $4, $5); }
    | /*#2986*/ sys_schema_qualifier '.' CHAR VARYING '(' MAX_ ')'
      { YYGUARD; TSQL_JOIN($3, $3, $4); BUILD($1, RPN_QName, $1, $2, $3); TSQL_MAX_TYPE($$, $1, $5, $6, $7); }
    | /*#2987*/ CHARACTER VARYING '(' MAX_ ')'
      { YYGUARD; TSQL_JOIN($1, $1, $2); WRAP($1, RPN_QName); TSQL_MAX_TYPE($$, $1, $3, $4, $5); }
    | /*#2988*/ sys_schema_qualifier '.' CHARACTER VARYING '(' MAX_ ')'
      { YYGUARD; TSQL_JOIN($3, $3, $4); BUILD($1, RPN_QName, $1, $2, $3); TSQL_MAX_TYPE($$, $1, $5, $6, $7); }
    | /*#2989*/ VARBINARY '(' MAX_ ')'
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); TSQL_MAX_TYPE($$, $1, $2, $3, $4); }
    | /*#2990*/ BINARY VARYING '(' MAX_ ')'
      { YYGUARD; TSQL_JOIN($1, $1, $2); WRAP($1, RPN_QName); TSQL_MAX_TYPE($$, $1, $3, $4, $5); }
    | /*#2991*/ sys_schema_qualifier '.' BINARY VARYING '(' MAX_ ')'
      { YYGUARD; TSQL_JOIN($3, $3, $4); BUILD($1, RPN_QName, $1, $2, $3); TSQL_MAX_TYPE($$, $1, $5, $6, $7); }
    | /*#2992*/ NVARCHAR '(' MAX_ ')'
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); WRAP($1, RPN_QName); TSQL_MAX_TYPE($$, $1, $2, $3, $4); }
    | /*#2993*/ NCHARACTER VARYING '(' MAX_ ')'
      { YYGUARD; TSQL_JOIN($1, $1, $2); WRAP($1, RPN_QName); TSQL_MAX_TYPE($$, $1, $3, $4, $5); }
    | /*#2994*/ sys_schema_qualifier '.' NCHARACTER VARYING '(' MAX_ ')'
      { YYGUARD; TSQL_JOIN($3, $3, $4); BUILD($1, RPN_QName, $1, $2, $3);
        TSQL_MAX_TYPE_AS($$, $1, $5, $6, $7, "'MAX_' as data length"); }
    | /*#2995*/ NCHAR VARYING '(' MAX_ ')'
      { YYGUARD; TSQL_JOIN($1, $1, $2); WRAP($1, RPN_QName); TSQL_MAX_TYPE($$, $1, $3, $4, $5); }
    | /*#2996*/ sys_schema_qualifier '.' NCHAR VARYING '(' MAX_ ')'
      { YYGUARD; TSQL_JOIN($3, $3, $4); BUILD($1, RPN_QName, $1, $2, $3);
        TSQL_MAX_TYPE_AS($$, $1, $5, $6, $7, "'MAX_' as data length"); }
    | /*#2997*/ NATIONAL CHAR VARYING '(' MAX_ ')'
      { YYGUARD; TSQL_JOIN($1, $1, $2, $3); WRAP($1, RPN_QName); TSQL_MAX_TYPE($$, $1, $4, $5, $6); }
    | /*#2998*/ NATIONAL CHARACTER VARYING '(' MAX_ ')'
      { YYGUARD; TSQL_JOIN($1, $1, $2, $3); WRAP($1, RPN_QName); TSQL_MAX_TYPE($$, $1, $4, $5, $6); }
    ;

sized_type_name
    : /*#2999*/ FLOAT { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#3000*/ CHAR { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#3001*/ VARCHAR { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#3002*/ NCHAR { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#3003*/ NCHARACTER { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#3004*/ NVARCHAR { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#3005*/ BINARY { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#3006*/ VARBINARY { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#3007*/ BINARY VARYING { YYGUARD; TSQL_JOIN($1, $1, $2); BUILD($$, RPN_QName, $1); }
    | /*#3008*/ sys_schema_qualifier '.' BINARY VARYING
      { YYGUARD; TSQL_JOIN($3, $3, $4); BUILD($$, RPN_QName, $1, $2, $3); }
    | /*#3009*/ CHAR VARYING { YYGUARD; TSQL_JOIN($1, $1, $2); BUILD($$, RPN_QName, $1); }
    | /*#3010*/ sys_schema_qualifier '.' CHAR VARYING
      { YYGUARD; TSQL_JOIN($3, $3, $4); BUILD($$, RPN_QName, $1, $2, $3); }
    | /*#3011*/ CHARACTER { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#3012*/ CHARACTER VARYING { YYGUARD; TSQL_JOIN($1, $1, $2); BUILD($$, RPN_QName, $1); }
    | /*#3013*/ sys_schema_qualifier '.' CHARACTER VARYING
      { YYGUARD; TSQL_JOIN($3, $3, $4); BUILD($$, RPN_QName, $1, $2, $3); }
    | /*#3014*/ NCHARACTER VARYING { YYGUARD; TSQL_JOIN($1, $1, $2); BUILD($$, RPN_QName, $1); }
    | /*#3015*/ sys_schema_qualifier '.' NCHARACTER VARYING
      { YYGUARD; TSQL_JOIN($3, $3, $4); BUILD($$, RPN_QName, $1, $2, $3); }
    | /*#3016*/ NCHAR VARYING { YYGUARD; TSQL_JOIN($1, $1, $2); BUILD($$, RPN_QName, $1); }
    | /*#3017*/ sys_schema_qualifier '.' NCHAR VARYING
      { YYGUARD; TSQL_JOIN($3, $3, $4); BUILD($$, RPN_QName, $1, $2, $3); }
    | /*#3018*/ DOUBLE PRECISION { YYGUARD; TSQL_JOIN($1, $1, $2); BUILD($$, RPN_QName, $1); }
    | /*#3019*/ NATIONAL CHARACTER { YYGUARD; TSQL_JOIN($1, $1, $2); BUILD($$, RPN_QName, $1); }
    | /*#3020*/ NATIONAL CHAR { YYGUARD; TSQL_JOIN($1, $1, $2); BUILD($$, RPN_QName, $1); }
    | /*#3021*/ NATIONAL CHARACTER VARYING { YYGUARD; TSQL_JOIN($1, $1, $2, $3); BUILD($$, RPN_QName, $1); }
    | /*#3022*/ NATIONAL CHAR VARYING { YYGUARD; TSQL_JOIN($1, $1, $2, $3); BUILD($$, RPN_QName, $1); }
    | /*#3023*/ DATETIMEOFFSET
      { YYGUARD; TSQL_TYPE_WORD($$, $1);
        SUPPORTED($$, "10.0.0", "DATETIMEOFFSET datatype"); }
    | /*#3024*/ DATETIME2
      { YYGUARD; TSQL_TYPE_WORD($$, $1);
        SUPPORTED($$, "10.0.0", "DATETIME2 datatype"); }
    | /*#3025*/ TIME
      { YYGUARD; TSQL_TYPE_WORD($$, $1); SUPPORTED($$, "10.0.0", "TIME datatype"); }
    ;

/* Only "sys" qualifies the multi-word spellings. */
sys_schema_qualifier
    : /*#3026*/ identifier [ TSQL_SYS_CHECK($1); ]
    ;

exact_numeric_type_name
    : /*#3027*/ DECIMAL { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#3028*/ NUMERIC { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    | /*#3029*/ DEC { YYGUARD; TSQL_TYPE_WORD($$, $1); }
    ;
