/* Host variables and parameter markers, and the special registers with
   their version notes. Register words become keyword identifiers. */

host_variable
    : BindIdentifier { YYGUARD; WRAP($1, RPN_BindVariable); WRAP($1, RPN_QName); $$ = $1; }
    | BindIdentifier BindIdentifier { YYGUARD; BUILD($$, RPN_BindVariable, $1, $2); WRAP($$, RPN_QName); }
    | BindIdentifier INDICATOR BindIdentifier { YYGUARD; BUILD($$, RPN_BindVariable, $1, $2, $3); WRAP($$, RPN_QName); }
    | HostIdentifier { YYGUARD; WRAP($1, RPN_HostVariable); WRAP($1, RPN_QName); $$ = $1; }
    | ':' identifier { YYGUARD; BUILD($$, RPN_HostVariable, $1, $2); WRAP($$, RPN_QName); }
    | ':' identifier ':' identifier { YYGUARD; BUILD($$, RPN_HostVariable, $1, $2, $3, $4); WRAP($$, RPN_QName); }
    | ':' Label ':' identifier
      { YYGUARD; RENAME($2, RPT_Identifier_); BUILD($$, RPN_HostVariable, $1, $2, $3, $4); WRAP($$, RPN_QName); }
    | ':' identifier INDICATOR ':' identifier
      { YYGUARD; BUILD($$, RPN_HostVariable, $1, $2, $3, $4, $5); WRAP($$, RPN_QName); }
    | ':' identifier indicator_label ':' identifier
      { YYGUARD; BUILD($$, RPN_HostVariable, $1, $2, $3, $4, $5); WRAP($$, RPN_QName); }
    | '?' { YYGUARD; RENAME($1, RPT_HostIdentifier); WRAP($1, RPN_HostVariable); WRAP($1, RPN_QName); $$ = $1; }
    | '?' '?'
      { YYGUARD; RENAME($1, RPT_HostIdentifier); RENAME($2, RPT_HostIdentifier); BUILD($$, RPN_HostVariable, $1, $2);
        WRAP($$, RPN_QName); }
    ;

/* INDICATOR read as a label (a word directly before a colon). The spelling
   is checked once the reading is chosen: a statement label may follow a
   host variable at the end of a routine's options, and that reading must
   not outlive this one only because this one was dropped while exploring. */
indicator_label
    : Label { YYGUARD; ZOS_CHECK(UPPER_IS($1, "INDICATOR"), $1, "INDICATOR"); RENAME($1, RPT_INDICATOR); }
    ;

special_register
    : CURRENT register_name
      { YYGUARD; BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); WRAP($1, RPN_QName); $$ = $1; }
    | SESSION TIME ZONE
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3); SUPPORTED($2, "10.0.0", "SESSION TIME ZONE");
        BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); WRAP($1, RPN_QName); $$ = $1; }
    | SESSION TIMEZONE
      { YYGUARD; UNDOCUMENTED($2, "10.0.0", "TIMEZONE"); SUPPORTED($2, "10.0.0", "SESSION TIME ZONE");
        BUILD($1, RPN_Identifier, $1, $2); RENAME_KEYWORDS($1); WRAP($1, RPN_QName); $$ = $1; }
    | single_token_register { YYGUARD; RENAME_KEYWORDS($1); WRAP($1, RPN_QName); $$ = $1; }
    ;

single_token_register
    : CURRENT_DATE
    | CURRENT_LC_CTYPE
    | CURRENT_PATH
    | CURRENT_SCHEMA
    | CURRENT_TIME
    | CURRENT_TIMESTAMP opt_timestamp_precision opt_with_time_zone { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | USER
    | SESSION_USER { YYGUARD; SUPPORTED($1, "9.1.0", "SESSION_USER"); }
    ;

opt_timestamp_precision
    : { }
    | '(' IntegerLiteral ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "10.0.0", "Size modifier for TIMESTAMP"); }
    ;

opt_with_time_zone
    : { }
    | WITH TIME ZONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | WITHOUT TIME ZONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* The names after CURRENT; a name of several words is one group. */
register_name
    : APPLICATION ENCODING SCHEME { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | CLIENT_ACCTNG
    | CLIENT_APPLNAME
    | CLIENT_USERID
    | CLIENT_WRKSTNNAME
    | DATE
    | DEBUG MODE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "DEBUG MODE"); }
    | DECFLOAT ROUNDING MODE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.1.0", "DECFLOAT ROUNDING MODE"); }
    | DEGREE
    | EXPLAIN MODE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "10.0.0", "EXPLAIN MODE"); }
    | LOCALE LC_CTYPE_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | LC_CTYPE_
    | MAINTAINED opt_table_word TYPES opt_for_optimization { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | MEMBER
    | OPTIMIZATION HINT { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PACKAGE PATH { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | PACKAGESET
    | PATH
    | PRECISION
    | FUNCTION PATH
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); DEPRECATED($$, "9.1.0", "Removed from the doc", "FUNCTION PATH"); }
    | REFRESH AGE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | ROUTINE VERSION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.1.0", "ROUTINE VERSION"); }
    | RULES
    | SCHEMA
    | SERVER
    | SQLID
    | TIME
    | TIMESTAMP opt_timestamp_precision opt_with_time_zone { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | TIMEZONE
    | TIME ZONE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "10.0.0", "TIME ZONE instead of TIMEZONE"); }
    | USER
    ;

opt_table_word
    : { }
    | TABLE
    ;

opt_for_optimization
    : { }
    | FOR OPTIMIZATION { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
