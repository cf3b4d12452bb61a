/* Format clauses */
format_literal_mark
    : /*#712*/ { FORMAT_PENDING(); }
    ;
format_clause
    : /*#713*/ format_literal_mark format_spec { YYGUARD; $$ = $2; }
    ;
format_spec
    : /*#714*/ FORMAT FORMAT_LITERAL { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    ;
printspec_format_mark
    : /*#715*/ { FORMAT_PENDING(); }
    ;
printspec_format_clause
    : /*#716*/ printspec_format_mark sql_plus_print_spec_option_name { YYGUARD; $$ = $2; }
    ;
sql_plus_print_spec_option_name
    : /*#717*/ FORMAT FORMAT_LITERAL { YYGUARD; BUILD($$, RPN_SqlPlusPrintSpecOptionName, $1, $2); }
    ;
alias_clause
    : /*#718*/ ALIAS text_value { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOptionTextValue, $1, $2); }
    ;
/* One-character values */
one_char_or_word
    : /*#719*/ identifier { if (TEXT($1).length() > 1) ONE_CHAR_CHECK($1); }
    | /*#720*/ one_char_value
    ;
/* Free values */
text_value
    : /*#721*/ identifier
    | /*#722*/ StringLiteral
    | /*#723*/ IntegerLiteral
    | /*#724*/ DecimalLiteral
    | /*#725*/ special_character
    | /*#726*/ ':' identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
one_char_value
    : /*#727*/ special_character
    | /*#728*/ StringLiteral { if (TEXT($1).Unquoted().length() > 1) ONE_CHAR_CHECK($1); }
    ;
special_character
    : /*#729*/ '!'
    | /*#730*/ '$'
    | /*#731*/ '/'
    | /*#732*/ '('
    | /*#733*/ ')'
    | /*#734*/ ','
    | /*#735*/ '='
    | /*#736*/ '.'
    | /*#737*/ '-'
    | /*#738*/ '@'
    | /*#739*/ OTHER_CHARACTER
    ;
/* Identifiers: a token taken by error recovery stands as the name; one that
   does not begin with a letter gets a message. */
identifier
    : /*#740*/ Identifier
    | /*#741*/ error
      { { ::ZK7NS::GLRString t = TEXT($1);
          int c0 = t.length() > 0 ? static_cast<unsigned char>(t.data()[0]) : 0;
          if (!((c0 >= 'a' && c0 <= 'z') || (c0 >= 'A' && c0 <= 'Z')))
            MESSAGE($1, SEV_ERROR, ::ZK7NS::GLRString("Invalid identifier: ") + t); }
        CLEAR_IN(); }
    ;
file_name
    : /*#742*/ free_text_name { YYGUARD; BUILD($$, RPN_SqlPlusName, $1); }
    ;
free_text_name
    : /*#743*/ name_text_mark EOFT { YYGUARD; $$ = $2; }
    ;
opt_on_off
    : /*#744*/
    | /*#745*/ on_off { YYGUARD; BUILD($$, RPN_SqlPlusTokenTextOption, $1); }
    ;
on_off
    : /*#746*/ ON
    | /*#747*/ OFF
    ;

/* Rule numbers 748..748: kept free, never reduced. */
sqlplus_free_rules_0748
    : /*#748*/ Mu
    ;
