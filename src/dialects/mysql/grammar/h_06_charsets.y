/* Character sets and collations of data types, columns and options. */

character_set_clause
  : ASCII { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($$, RPN_CharacterSet, $1); }
  | UNICODE { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($$, RPN_CharacterSet, $1); }
  | character_set_keyword charset_name { YYGUARD; BUILD($$, RPN_CharacterSet, $1, $2); }
  ;
binary_collation : BINARY { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($$, RPN_Collation, $1); } ;
charset_option
  :
  | BYTE { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($$, RPN_Collation, $1); }
  | character_set_clause
  | binary_collation character_set_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
  ;
charset_or_binary_option : charset_option | binary_collation ;
