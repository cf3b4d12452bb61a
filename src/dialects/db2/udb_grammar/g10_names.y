/* Names: the identifier with its error recovery (a keyword or another token
   standing where a name belongs becomes an identifier), names of one to
   three parts, column lists, host variables, bind variables and parameter
   markers. */

identifier
    : Identifier
    | error [ UDB_ID_RECOVERY($$, $1); ]
    ;

/* One to three parts. */
qualified_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | identifier '.' identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    ;

/* One or two parts. */
name2
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;

/* The entries of a column list: columns of one to three parts. */
column_name_list
    : column_name_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | column_name_list ',' column_name_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

column_name_item
    : qualified_name { YYGUARD; WRAP($1, RPN_Column); $$ = $1; }
    ;

/* Host variables and parameter markers: RPN_QName over RPN_HostVariable. */
host_variable
    : HostIdentifier { YYGUARD; WRAP($1, RPN_HostVariable); WRAP($1, RPN_QName); $$ = $1; }
    | HostIdentifier HostIdentifier { YYGUARD; BUILD($1, RPN_HostVariable, $1, $2); WRAP($1, RPN_QName); $$ = $1; }
    | HostIdentifier INDICATOR HostIdentifier
      { YYGUARD; BUILD($1, RPN_HostVariable, $1, $2, $3); WRAP($1, RPN_QName); $$ = $1; }
    | ':' identifier { YYGUARD; BUILD($1, RPN_HostVariable, $1, $2); WRAP($1, RPN_QName); $$ = $1; }
    | ':' identifier ':' identifier
      { YYGUARD; BUILD($1, RPN_HostVariable, $1, $2, $3, $4); WRAP($1, RPN_QName); $$ = $1; }
    | ':' identifier '.' identifier
      { YYGUARD; BUILD($1, RPN_HostVariable, $1, $2, $3, $4); WRAP($1, RPN_QName); $$ = $1; }
    | ':' Label ':' identifier
      { YYGUARD; RENAME($2, RPT_Identifier_); BUILD($1, RPN_HostVariable, $1, $2, $3, $4); WRAP($1, RPN_QName);
        $$ = $1; }
    | ':' identifier indicator_label ':' identifier
      { YYGUARD; BUILD($1, RPN_HostVariable, $1, $2, $3, $4, $5); WRAP($1, RPN_QName); $$ = $1; }
    | ':' identifier INDICATOR ':' identifier
      { YYGUARD; BUILD($1, RPN_HostVariable, $1, $2, $3, $4, $5); WRAP($1, RPN_QName); $$ = $1; }
    | '?' { YYGUARD; RENAME($1, RPT_HostIdentifier); WRAP($1, RPN_HostVariable); WRAP($1, RPN_QName); $$ = $1; }
    | '?' '?'
      { YYGUARD; RENAME($1, RPT_HostIdentifier); RENAME($2, RPT_HostIdentifier); BUILD($1, RPN_HostVariable, $1, $2);
        WRAP($1, RPN_QName); $$ = $1; }
    ;

/* INDICATOR read as a label (":h INDICATOR: i"). */
indicator_label
    : Label
      [ if (!UPPER_IS($1, "INDICATOR")) MESSAGE($1, SEV_ERROR, EXPECTING_TEXT("INDICATOR")); YYGUARD;
        RENAME($1, RPT_INDICATOR); ]
    ;

/* Bind variables: RPN_QName over RPN_BindVariable. */
bind_variable
    : BindIdentifier { YYGUARD; WRAP($1, RPN_BindVariable); WRAP($1, RPN_QName); $$ = $1; }
    | BindIdentifier BindIdentifier { YYGUARD; BUILD($1, RPN_BindVariable, $1, $2); WRAP($1, RPN_QName); $$ = $1; }
    | BindIdentifier INDICATOR BindIdentifier
      { YYGUARD; BUILD($1, RPN_BindVariable, $1, $2, $3); WRAP($1, RPN_QName); $$ = $1; }
    ;

/* Partition keywords with their version notes. */
partition_keyword_singular
    : DBPARTITIONNUM { YYGUARD; SUPPORTED($1, "8.1.0", "DBPARTITIONNUM"); }
    | NODE { YYGUARD; DEPRECATED($1, "8.1.0", "Use: DBPARTITIONNUM", "NODE"); }
    ;

partition_keyword_plural
    : DBPARTITIONNUMS { YYGUARD; SUPPORTED($1, "8.1.0", "DBPARTITIONNUMS"); }
    | NODES { YYGUARD; DEPRECATED($1, "8.1.0", "Use: DBPARTITIONNUMS", "NODES"); }
    ;

partition_keyword_any
    : partition_keyword_singular
    | partition_keyword_plural
    ;

/* Partition numbers: n or n TO m, comma-separated. */
partition_number_list
    : partition_number_item { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | partition_number_list ',' partition_number_item { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

partition_number_item
    : IntegerLiteral
    | IntegerLiteral TO IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
