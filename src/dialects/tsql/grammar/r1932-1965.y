/* Rules 1932..1965: CREATE and ALTER FULLTEXT STOPLIST and FULLTEXT CATALOG,
   and the language term of a full-text column (also the LANGUAGE argument
   of the full-text predicates). Every statement is outside the SQL Azure
   subset. */

definition_statement
    : /*#1932*/ create_fulltext_stoplist
    | /*#1933*/ alter_fulltext_stoplist
    | /*#1934*/ create_fulltext_catalog
    | /*#1935*/ alter_fulltext_catalog
    ;

create_fulltext_stoplist
    : /*#1936*/ CREATE FULLTEXT STOPLIST identifier opt_stoplist_source opt_crypto_owner
      { YYGUARD; WRAP($4, RPN_QName); BUILD($1, RPN_CreateFulltextStoplist, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "CREATE FULLTEXT STOPLIST"); }
    ;

opt_stoplist_source
    : /*#1937*/
    | /*#1938*/ FROM two_part_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1939*/ FROM SYSTEM STOPLIST { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

alter_fulltext_stoplist
    : /*#1940*/ ALTER FULLTEXT STOPLIST identifier stoplist_change
      { YYGUARD; WRAP($4, RPN_QName); BUILD($1, RPN_AlterFulltextStoplist, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "ALTER FULLTEXT STOPLIST"); }
    ;

stoplist_change
    : /*#1941*/ ADD string_constant LANGUAGE string_constant { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1942*/ DROP string_constant LANGUAGE string_constant
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    | /*#1943*/ DROP ALL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1944*/ DROP ALL LANGUAGE string_constant { YYGUARD; BUILD($2, TMP_LIST, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    ;

create_fulltext_catalog
    : /*#1945*/ CREATE FULLTEXT CATALOG fulltext_catalog_name opt_fulltext_catalog_options
      { YYGUARD; BUILD($1, RPN_CreateFulltextCatalog, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "CREATE FULLTEXT CATALOG"); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
opt_fulltext_catalog_options
    : /*#1946*/ %prec LOW_PRECEDENCE
    | /*#1947*/ fulltext_catalog_option_list %prec LOW_PRECEDENCE
    ;

fulltext_catalog_option_list
    : /*#1948*/ fulltext_catalog_option { YYGUARD; WRAP($$, TMP_LIST2); }
    | /*#1949*/ fulltext_catalog_option_list fulltext_catalog_option { YYGUARD; APPEND($1, $2); }
    ;

fulltext_catalog_option
    : /*#1950*/ ON FILEGROUP string_literal_or_name { YYGUARD; BUILD($$, RPN_FileGroup, $1, $2, $3); }
    | /*#1951*/ IN_ PATH string_literal_expr { YYGUARD; BUILD($$, RPN_CatalogPath, $1, $2, $3); }
    | /*#1952*/ WITH accent_sensitivity { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1953*/ AS DEFAULT { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    | /*#1954*/ authorization_owner
    ;

accent_sensitivity
    : /*#1955*/ ACCENT_SENSITIVITY Equal on_off { YYGUARD; BUILD($$, RPN_AccentSensitivity, $1, $2, $3); }
    ;

alter_fulltext_catalog
    : /*#1956*/ ALTER FULLTEXT CATALOG fulltext_catalog_name fulltext_catalog_change
      { YYGUARD; BUILD($1, RPN_AlterFulltextCatalog, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1);
        NOT_SQL_AZURE($$); SUPPORTED($$, "9.0.0", "ALTER FULLTEXT CATALOG"); }
    ;

/* A WITH right after this opens its own WITH clause, never a following statement. */
fulltext_catalog_change
    : /*#1957*/ REBUILD %prec LOW_PRECEDENCE { YYGUARD; WRAP($$, RPN_RebuildFulltextCatalog); }
    | /*#1958*/ REBUILD WITH accent_sensitivity { YYGUARD; BUILD($2, TMP_LIST, $2, $3); BUILD($$, RPN_RebuildFulltextCatalog, $1, $2); }
    | /*#1959*/ REORGANIZE { YYGUARD; WRAP($$, RPN_ReorganizeFulltextCatalog); }
    | /*#1960*/ AS DEFAULT { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    ;

index_option_value
    : /*#1961*/ HexDigitLiteral { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, HEX_LITERAL, $1); }
    | /*#1962*/ IntegerLiteral { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, NUM_LITERAL, $1); }
    | /*#1963*/ string_literal_expr
    | /*#1964*/ simple_name { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, QNAME, $1); }
    | /*#1965*/ local_variable { YYGUARD; TSQL_NODE_CAT($$, RPN_Expr, LOCAL_VAR, $1); }
    ;
