/* Names and literals: identifiers (with the recovery that lets a reserved
   word stand as a name), qualified names, variables, user names, strings
   with character-set introducers, and the small lists many statements
   share. */

identifier
  : Identifier
  | error [ return IdentifierRecovery($$, $1, yytrial); ]
  ;
simple_name : identifier { YYGUARD; BUILD($$, RPN_QName, $1); } ;
qualified_name
  : identifier { YYGUARD; BUILD($$, RPN_QName, $1); }
  | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
  ;
routine_name : qualified_name ;
column_name
  : identifier { YYGUARD; BUILD($$, RPN_QName, $1); }
  | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
  | identifier '.' identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
  ;
user_variable : AtIdentifier { YYGUARD; BUILD($$, RPN_QName, $1); } ;
system_variable
  : AtAtIdentifier { YYGUARD; BUILD($$, RPN_QName, $1); }
  | AtAtIdentifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
  | AtAtIdentifier '.' identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
  ;
user_name : user { YYGUARD; BUILD($$, RPN_QName, $1); } ;
user
  : identifier
  | StringLiteral { YYGUARD; RENAME($$, RPT_Identifier_); }
  | identifier AtIdentifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  | StringLiteral AtIdentifier { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, TMP_LIST, $1, $2); }
  ;

/* ---- literals ---- */
string_literal : StringLiteral { YYGUARD; BUILD($$, RPN_String, $1); } ;
string_expression : string_literal { YYGUARD; BUILD($$, RPN_Expr, $1); EXPR_CAT($$, 209); } ;
charset_string
  : string_pieces %prec LOW_STRING { YYGUARD; BUILD($$, RPN_String, $1); }
  | charset_introducer string_pieces %prec LOW_STRING
      { YYGUARD; BUILD($1, RPN_CharSetIntroducer, $1); BUILD($1, TMP_LIST, $1, $2); BUILD($$, RPN_String, $1); }
  ;
string_pieces
  : StringLiteral { YYGUARD; WRAP($$, TMP_LIST2); }
  | string_pieces StringLiteral { YYGUARD; APPEND($$, $2); }
  ;
charset_introducer
  : _ARMSCII8 | _ASCII | _BIG5 | _BINARY | _CP1250 | _CP1251 | _CP1256 | _CP1257 | _CP850 | _CP852 | _CP866
  | _CP932 { YYGUARD; SUPPORTED($$, "5.0.3", "_CP932"); }
  | _DEC8
  | _EUCJPMS { YYGUARD; SUPPORTED($$, "5.0.3", "_EUCJPMS"); }
  | _EUCKR | _GB2312 | _GBK | _GEOSTD8 | _GREEK | _HEBREW | _HP8 | _KEYBCS2 | _KOI8R | _KOI8U | _LATIN1
  | _LATIN2 | _LATIN5 | _LATIN7 | _MACCE | _MACROMAN | _SJIS | _SWE7 | _TIS620 | _UCS2 | _UJIS | _UTF8
  ;
integer_literal : IntegerLiteral ;
string_or_hex
  : string_literal
  | HexLiteral { YYGUARD; BUILD($$, RPN_Hex, $1); }
  | HexDigitLiteral { YYGUARD; BUILD($$, RPN_Hex, $1); }
  ;

/* ---- lists ---- */
column_list : column_items { YYGUARD; BUILD($$, RPN_ColumnList, $1); } ;
column_items
  : column { YYGUARD; WRAP($$, TMP_LIST2); }
  | column_items ',' column { YYGUARD; APPEND($$, $2, $3); }
  ;
column : column_name { YYGUARD; BUILD($$, RPN_Column, $1); } ;
parenthesized_column_list : '(' column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); } ;
optional_column_list
  :
  | parenthesized_column_list
  | '(' ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
length : '(' integer_literal ')' { YYGUARD; BUILD($2, RPN_Size, $2); BUILD($$, TMP_LIST, $1, $2, $3); } ;
optional_length : | length ;
sort_direction : | ASC | DESC ;
index_column_list : '(' index_column_items ')' { YYGUARD; BUILD($2, RPN_ColumnList, $2); BUILD($$, TMP_LIST, $1, $2, $3); } ;
index_column_items
  : index_column { YYGUARD; WRAP($$, TMP_LIST2); }
  | index_column_items ',' index_column { YYGUARD; APPEND($$, $2, $3); }
  ;
index_column : identifier optional_length sort_direction { YYGUARD; BUILD($1, RPN_QName, $1); BUILD($$, RPN_Column, $1, $2, $3); } ;

table_keyword : TABLES | TABLE ;
assignment_operator : Assign | Equal ;
optional_as : | AS ;
