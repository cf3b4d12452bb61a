/* Rules 1200..1275: plain names (one part, a one- or two-part column name,
   the aliases a one-part name takes for connections, servers and
   databases), local and global variables, and the data types. A one-word
   type keyword reads as an identifier; the words of a type name of several
   words, and the variable-length character types written alone, read as
   keyword identifiers. */

connection_name : /*#1200*/ simple_name ;
server_name : /*#1201*/ simple_name ;
database_name : /*#1202*/ simple_name ;

database_name_list
    : /*#1203*/ database_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1204*/ database_name_list ',' database_name { YYGUARD; APPEND($1, $2, $3); }
    ;

local_variable : /*#1205*/ AtIdentifier { YYGUARD; BUILD($$, RPN_QName, $1); } ;

local_variable_list
    : /*#1206*/ local_variable { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1207*/ local_variable_list ',' local_variable { YYGUARD; APPEND($1, $2, $3); }
    ;

global_variable : /*#1208*/ AtAtIdentifier { YYGUARD; BUILD($$, RPN_QName, $1); } ;

simple_name : /*#1209*/ identifier { YYGUARD; BUILD($$, RPN_QName, $1); } ;

qualified_column_name
    : /*#1210*/ identifier { YYGUARD; BUILD($$, RPN_QName, $1); }
    | /*#1211*/ identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;

data_type : /*#1212*/ data_type_choice ;

data_type_choice
    : /*#1213*/ builtin_data_type
    | /*#1214*/ user_data_type
    | /*#1215*/ user_type_name
    ;

/* After a sized or a decimal type name a '(' opens its length or precision:
   the shorter form is not reduced before a '('. */
builtin_data_type
    : /*#1216*/ fixed_type_name { YYGUARD; BUILD($$, RPN_DataType, $1); }
    | /*#1217*/ sized_type_name %prec LOW_PRECEDENCE { YYGUARD; BUILD($$, RPN_DataType, $1); }
    | /*#1218*/ sized_type_name '(' IntegerLiteral ')'
      { YYGUARD; WRAP($3, RPN_Size); BUILD($$, RPN_DataType, $1, $2, $3, $4); }
    | /*#1219*/ decimal_type_name %prec LOW_PRECEDENCE { YYGUARD; BUILD($$, RPN_DataType, $1); }
    | /*#1220*/ decimal_type_name '(' IntegerLiteral ')'
      { YYGUARD; WRAP($3, RPN_Size); BUILD($$, RPN_DataType, $1, $2, $3, $4); }
    | /*#1221*/ decimal_type_name '(' IntegerLiteral ',' IntegerLiteral ')'
      { YYGUARD; WRAP($3, RPN_Size); WRAP($5, RPN_Scale); BUILD($$, RPN_DataType, $1, $2, $3, $4, $5, $6); }
    ;

user_data_type
    : /*#1222*/ identifier { YYGUARD; WRAP($1, RPN_QName); BUILD($$, RPN_DataType, $1); }
    | /*#1223*/ identifier '(' IntegerLiteral ')'
      { YYGUARD; WRAP($1, RPN_QName); WRAP($3, RPN_Size); BUILD($$, RPN_DataType, $1, $2, $3, $4); }
    | /*#1224*/ identifier '(' IntegerLiteral ',' IntegerLiteral ')'
      { YYGUARD; WRAP($1, RPN_QName); WRAP($3, RPN_Size); WRAP($5, RPN_Scale);
        BUILD($$, RPN_DataType, $1, $2, $3, $4, $5, $6); }
    ;

/* The UNSIGNED and UNITEXT marks sit on the keyword's own node, the BIGINT
   mark on the type's name. */
fixed_type_name
    : /*#1225*/ BIGINT { YYGUARD; SYB_TYPE_WORD($$, $1); SUPPORTED($$, "15.0.0", "BIGINT datatype"); }
    | /*#1226*/ INT { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1227*/ SMALLINT { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1228*/ TINYINT { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1229*/ UNSIGNED INT { YYGUARD; SYB_UNSIGNED_TYPE($$, $1, $2); }
    | /*#1230*/ UNSIGNED SMALLINT { YYGUARD; SYB_UNSIGNED_TYPE($$, $1, $2); }
    | /*#1231*/ UNSIGNED BIGINT { YYGUARD; SYB_UNSIGNED_TYPE($$, $1, $2); }
    | /*#1232*/ UNSIGNED TINYINT { YYGUARD; SYB_UNSIGNED_TYPE($$, $1, $2); }
    | /*#1233*/ BIT { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1234*/ MONEY { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1235*/ SMALLMONEY { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1236*/ REAL { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1237*/ DOUBLE PRECISION { YYGUARD; TSQL_JOIN($1, $1, $2); BUILD($$, RPN_QName, $1); }
    | /*#1238*/ DATETIME { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1239*/ SMALLDATETIME { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1240*/ DATE { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1241*/ TIME { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1242*/ TIMESTAMP { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1243*/ TEXT_ { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1244*/ UNITEXT { YYGUARD; SUPPORTED($1, "15.0.0", "UNITEXT"); SYB_TYPE_WORD($$, $1); }
    | /*#1245*/ IMAGE { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1246*/ INTEGER { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1247*/ SYSNAME { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1248*/ LONGSYSNAME { YYGUARD; SYB_TYPE_WORD($$, $1); }
    ;

sized_type_name
    : /*#1249*/ FLOAT { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1250*/ char_keyword { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1251*/ varchar_type_name { YYGUARD; BUILD($$, RPN_QName, $1); }
    | /*#1252*/ nchar_type_name { YYGUARD; BUILD($$, RPN_QName, $1); }
    | /*#1253*/ nvarchar_type_name { YYGUARD; BUILD($$, RPN_QName, $1); }
    | /*#1254*/ unichar_type_name { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1255*/ univarchar_type_name { YYGUARD; BUILD($$, RPN_QName, $1); }
    | /*#1256*/ BINARY { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1257*/ VARBINARY { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1258*/ BINARY VARYING { YYGUARD; TSQL_JOIN($1, $1, $2); BUILD($$, RPN_QName, $1); }
    ;

decimal_type_name
    : /*#1259*/ DECIMAL { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1260*/ NUMERIC { YYGUARD; SYB_TYPE_WORD($$, $1); }
    | /*#1261*/ DEC { YYGUARD; SYB_TYPE_WORD($$, $1); }
    ;

char_keyword
    : /*#1262*/ CHAR
    | /*#1263*/ CHARACTER
    ;

nchar_keyword : /*#1264*/ NCHAR ;
unichar_keyword : /*#1265*/ UNICHAR ;

nchar_type_name
    : /*#1266*/ nchar_keyword { YYGUARD; RENAME_KEYWORDS($$); }
    | /*#1267*/ NATIONAL char_keyword { YYGUARD; TSQL_JOIN($$, $1, $2); }
    ;

unichar_type_name : /*#1268*/ unichar_keyword { YYGUARD; RENAME_KEYWORDS($$); } ;

varchar_type_name
    : /*#1269*/ VARCHAR { YYGUARD; RENAME_KEYWORDS($$); }
    | /*#1270*/ char_keyword VARYING { YYGUARD; TSQL_JOIN($$, $1, $2); }
    ;

nvarchar_type_name
    : /*#1271*/ NVARCHAR { YYGUARD; RENAME_KEYWORDS($$); }
    | /*#1272*/ nchar_keyword VARYING { YYGUARD; TSQL_JOIN($$, $1, $2); }
    | /*#1273*/ NATIONAL char_keyword VARYING { YYGUARD; TSQL_JOIN($$, $1, $2, $3); }
    ;

univarchar_type_name
    : /*#1274*/ UNIVARCHAR { YYGUARD; RENAME_KEYWORDS($$); }
    | /*#1275*/ unichar_keyword VARYING { YYGUARD; TSQL_JOIN($$, $1, $2); }
    ;
