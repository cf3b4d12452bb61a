/* Rules 390..480: names of the built-in data types of SQL and PL/SQL. Each
   form makes the type's keywords keyword identifiers, builds the type name
   (RPN_QName; RPN_QName(RPN_Identifier(...)) for names of several words) and
   notes the version since which the type exists or is deprecated. Lengths,
   precisions and character sets are added by the data-type rules. */

builtin_type_name
    : /*#390*/ CLOB
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "8.0.5", "CLOB"); }
    | /*#391*/ CHARACTER LARGE OBJECT
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2, $3); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); SUPPORTED($$, "8.0.5", "CHARACTER LARGE OBJECT"); }
    | /*#392*/ CHAR LARGE OBJECT
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2, $3); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); SUPPORTED($$, "8.0.5", "CHAR LARGE OBJECT"); }
    | /*#393*/ NATIONAL CHARACTER LARGE OBJECT
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2, $3, $4); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); SUPPORTED($$, "8.0.5", "NATIONAL CHARACTER LARGE OBJECT"); }
    | /*#394*/ NCHAR LARGE OBJECT
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2, $3); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); SUPPORTED($$, "8.0.5", "NCHAR LARGE OBJECT"); }
    | /*#395*/ NCLOB
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "8.0.5", "NCLOB"); }
    | /*#396*/ BLOB
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "8.0.5", "BLOB"); }
    | /*#397*/ BINARY LARGE OBJECT
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2, $3); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); SUPPORTED($$, "8.0.5", "BINARY LARGE OBJECT"); }
    | /*#398*/ BFILE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "8.0.5", "BFILE"); }
    | /*#399*/ ROWID
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#400*/ LONG VARCHAR
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); DEPRECATED($1, "8.1.5", "Migrate to LOB", "LONG VARCHAR"); }
    | /*#401*/ DATE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#402*/ BOOLEAN
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#403*/ MLSLABEL
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#404*/ sys_item '.' ANYDATA
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); SUPPORTED($$, "9.0.1", "ANYDATA"); }
    | /*#405*/ ANYDATA
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "9.0.1", "ANYDATA"); }
    | /*#406*/ ANYDATA '.' ident
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); SUPPORTED($$, "9.0.1", "ANYDATA"); }
    | /*#407*/ sys_item '.' ANYTYPE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); SUPPORTED($$, "9.0.1", "ANYTYPE"); }
    | /*#408*/ ANYTYPE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "9.0.1", "ANYTYPE"); }
    | /*#409*/ ANYTYPE '.' ident
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); SUPPORTED($$, "9.0.1", "ANYTYPE"); }
    | /*#410*/ sys_item '.' ANYDATASET
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); SUPPORTED($$, "9.0.1", "ANYDATASET"); }
    | /*#411*/ ANYDATASET
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "9.0.1", "ANYDATASET"); }
    | /*#412*/ ANYDATASET '.' ident
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); SUPPORTED($$, "9.0.1", "ANYDATASET"); }
    | /*#413*/ sys_item '.' xmltype_item
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); SUPPORTED($$, "9.0.1", "XMLTYPE"); }
    | /*#414*/ xmltype_item
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "9.0.1", "XMLTYPE"); }
    | /*#415*/ Quoted_identifier_XMLTYPE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "9.0.1", "XMLTYPE"); }
    | /*#416*/ sys_item '.' Quoted_identifier_XMLTYPE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); SUPPORTED($$, "9.0.1", "XMLTYPE"); }
    | /*#417*/ ident '.' Quoted_identifier_XMLTYPE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); SUPPORTED($$, "9.0.1", "XMLTYPE"); }
    | /*#418*/ URITYPE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "9.0.1", "URITYPE"); }
    | /*#419*/ sys_item '.' URITYPE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); SUPPORTED($$, "9.0.1", "URITYPE"); }
    | /*#420*/ URITYPE '.' ident
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); SUPPORTED($$, "10.1.0", "URITYPE"); }
    | /*#421*/ sys_item '.' XDBURITYPE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); SUPPORTED($$, "9.0.1", "XDBURITYPE"); }
    | /*#422*/ XDBURITYPE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "9.0.1", "XDBURITYPE"); }
    | /*#423*/ XDBURITYPE '.' ident
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); SUPPORTED($$, "9.0.1", "XDBURITYPE"); }
    | /*#424*/ sys_item '.' DBURITYPE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); SUPPORTED($$, "9.0.1", "DBURITYPE"); }
    | /*#425*/ DBURITYPE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "9.0.1", "DBURITYPE"); }
    | /*#426*/ DBURITYPE '.' ident
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); SUPPORTED($$, "9.0.1", "DBURITYPE"); }
    | /*#427*/ sys_item '.' HTTPURITYPE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); SUPPORTED($$, "9.0.1", "HTTPURITYPE"); }
    | /*#428*/ HTTPURITYPE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "9.0.1", "HTTPURITYPE"); }
    | /*#429*/ HTTPURITYPE '.' ident
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); SUPPORTED($$, "9.0.1", "HTTPURITYPE"); }
    | /*#430*/ MDSYS '.' ident
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); SUPPORTED($$, "9.0.1", "MDSYS . identifier"); }
    | /*#431*/ sys_item '.' SDO_GEOMETRY
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); RENAME($3, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); SUPPORTED($$, "9.0.1", "SDO_GEOMETRY"); }
    | /*#432*/ SDO_GEOMETRY '.' ident
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); SUPPORTED($$, "9.0.1", "SDO_GEOMETRY"); }
    | /*#433*/ SDO_GEOMETRY
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "9.0.1", "SDO_GEOMETRY"); }
    | /*#434*/ ORDSYS '.' ident
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1, $2, $3); SUPPORTED($$, "9.0.1", "ORDSYS . identifier"); }
    | /*#435*/ BINARY_FLOAT
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "10.1.0", "BINARY_FLOAT"); }
    | /*#436*/ BINARY_DOUBLE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "10.1.0", "BINARY_DOUBLE"); }
    | /*#437*/ SYS_REFCURSOR
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "9.2.0", "SYS_REFCURSOR"); }
    ;

char_type_name
    : /*#438*/ CHAR
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#439*/ CHARACTER
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#440*/ VARCHAR
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#441*/ STRING
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#442*/ VARCHAR2
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#443*/ CHAR VARYING
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); SUPPORTED($$, "8.0.5", "CHAR VARYING"); }
    | /*#444*/ CHARACTER VARYING
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); SUPPORTED($$, "8.0.5", "CHARACTER VARYING"); }
    | /*#445*/ UROWID
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "8.1.5", "UROWID"); }
    ;

nchar_or_raw_type_name
    : /*#446*/ NATIONAL CHARACTER VARYING
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2, $3); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); SUPPORTED($$, "8.0.5", "NATIONAL CHARACTER VARYING"); }
    | /*#447*/ NATIONAL CHAR VARYING
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2, $3); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); SUPPORTED($$, "8.0.5", "NATIONAL CHAR VARYING"); }
    | /*#448*/ NATIONAL CHARACTER
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); SUPPORTED($$, "8.0.5", "NATIONAL CHARACTER"); }
    | /*#449*/ NATIONAL CHAR
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); SUPPORTED($$, "8.0.5", "NATIONAL CHAR"); }
    | /*#450*/ NCHAR
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "8.0.5", "NCHAR"); }
    | /*#451*/ NCHAR VARYING
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); SUPPORTED($$, "8.0.5", "NCHAR VARYING"); }
    | /*#452*/ NVARCHAR2
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "8.0.5", "NVARCHAR2"); }
    | /*#453*/ RAW
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#454*/ LONG
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); VERSION($$, "", "7.0.0", "8.1.5", "Migrate to LOB", "LONG"); }
    | /*#455*/ LONG RAW
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); }
    ;

numeric_type_name
    : /*#456*/ number_type_name
    | /*#457*/ DOUBLE PRECISION
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); BUILD($$, RPN_QName, $1); }
    | /*#458*/ DOUBLE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#459*/ INT
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#460*/ INTEGER
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#461*/ REAL
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#462*/ SMALLINT
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#463*/ RNUMBER
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); MESSAGE($$, SEV_WARNING, "Only allowed in Oracle forms"); }
    | /*#464*/ RINT
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); MESSAGE($$, SEV_WARNING, "Only allowed in Oracle forms"); }
    | /*#465*/ BINARY_INTEGER
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#466*/ NATURAL
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#467*/ NATURALN
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#468*/ POSITIVE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#469*/ POSITIVEN
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#470*/ SIGNTYPE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#471*/ PLS_INTEGER
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "7.3.0", "PLS_INTEGER"); }
    | /*#472*/ PLS
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "7.3.0", "PLS_INTEGER"); }
    | /*#473*/ SIMPLE_INTEGER
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "11.1.0", "SIMPLE_INTEGER"); }
    | /*#474*/ SIMPLE_FLOAT
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "11.1.0", "SIMPLE_FLOAT"); }
    | /*#475*/ SIMPLE_DOUBLE
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); SUPPORTED($$, "11.1.0", "SIMPLE_DOUBLE"); }
    ;

number_type_name
    : /*#476*/ NUMBER
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#477*/ DEC
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#478*/ DECIMAL
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#479*/ NUMERIC
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    | /*#480*/ FLOAT
      { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, RPN_QName, $1); }
    ;
