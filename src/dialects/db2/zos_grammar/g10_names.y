/* Names: the identifier with its error recovery (a keyword or another token
   standing where a name belongs becomes an identifier), object names of one
   to three parts, routine names, column names and column lists, aliases and
   correlation clauses, tablespace names with their checks. */

identifier
    : Identifier
    | error [ ZOS_ID_RECOVERY($$, $1); ]
    ;

/* Object names (tables, views): one to three parts. */
qualified_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | identifier '.' identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    ;

/* Routine, type and sequence names: one or two parts. */
routine_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;

/* A single name (owners, cursors, statements). */
simple_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); $$ = $1; }
    ;

/* The SQL descriptor of DESCRIBE, PREPARE INTO and USING or INTO
   DESCRIPTOR: a name, or a host variable as the host variables are built. */
descriptor_name
    : identifier
    | host_variable
    ;

/* A one-part column of a column list, and a column of one to three parts. */
column_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); WRAP($1, RPN_Column); $$ = $1; }
    ;

qualified_column_name
    : qualified_name { YYGUARD; WRAP($1, RPN_Column); $$ = $1; }
    ;

column_names
    : column_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | column_names ',' column_name { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

/* ( column, ... ): the parentheses and the column list. */
column_name_list
    : '(' column_names ')' { YYGUARD; WRAP($2, RPN_ColumnList); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_column_name_list
    : { }
    | column_name_list
    ;

/* A select-item alias. */
alias_name
    : identifier { YYGUARD; WRAP($1, RPN_QName); WRAP($1, RPN_Alias); $$ = $1; }
    | AS identifier { YYGUARD; WRAP($2, RPN_QName); BUILD($$, RPN_Alias, $1, $2); }
    ;

/* The correlation clause of a table reference. */
correlation_clause
    : identifier opt_column_name_list { YYGUARD; WRAP($1, RPN_QName); BUILD($$, RPN_Alias, $1, $2); }
    | AS identifier opt_column_name_list { YYGUARD; WRAP($2, RPN_QName); BUILD($$, RPN_Alias, $1, $2, $3); }
    ;

opt_correlation_clause
    : { }
    | correlation_clause
    ;

/* Tablespace names: database.tablespace unchecked; an unqualified name is
   checked for its length and for quotes inside its delimiters on every
   reduction. */
tablespace_name
    : identifier [ ZOS_TABLESPACE_CHECK($1); YYGUARD; WRAP($1, RPN_QName); $$ = $1; ]
    | identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;

tablespace_names
    : tablespace_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | tablespace_names ',' tablespace_name { YYGUARD; APPEND($1, $2, $3); }
    ;
