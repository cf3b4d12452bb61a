/* Names, identifiers, host variables, database links and literals: the
   leaves of the grammar. An identifier is the token itself; names wrap
   identifiers in RPN_QName. A keyword standing where an identifier is
   expected reaches `ident` as the error token and is checked against the
   chunk's target version. */

ident
    : Identifier
      { if (::ZK7NS::ora_act::DollarName($1)) MESSAGE($1, SEV_ERROR, PREFIX_TEXT("Invalid identifier: ", $1)); }
    | SubstitutionVariable { YYGUARD; RENAME($1, RPT_Identifier_); }
    | error
      [ if (ID($1) == RPT_Zk7StopParsingHere) {
          this->CreateExpectedTokenListMessage($1);
          STOP_PARSE;
        }
        { GLRString word = TEXT($1);
          int forbidden = this->ForbiddenIdentifier(word.data());
          if (forbidden == 1 || forbidden == 2) {
            MESSAGE($1, SEV_ERROR, PREFIX_TEXT("Invalid identifier for this Oracle version: ", $1));
          } else if (forbidden == 3) {
            MESSAGE($1, SEV_INFO, PREFIX_TEXT("The identifier is in Oracle SQL reserved words list: ", $1));
          } else if (forbidden == 4) {
            MESSAGE($1, SEV_INFO, PREFIX_TEXT("The identifier is in Oracle PL/SQL reserved words list: ", $1));
          } else if (forbidden == 5) {
            MESSAGE($1, SEV_INFO, PREFIX_TEXT("The identifier is in Oracle SQL and PL/SQL reserved words lists: ", $1));
          } else if (forbidden == 0) {
            const char* w = word.data();
            std::size_t n = word.length();
            bool letter = n > 0 && ((w[0] >= 'a' && w[0] <= 'z') || (w[0] >= 'A' && w[0] <= 'Z'));
            bool inquiry = n > 1 && w[0] == '$' && w[1] == '$';
            bool is_select = n == 6 && (w[0] | 0x20) == 's' && (w[1] | 0x20) == 'e' && (w[2] | 0x20) == 'l' &&
                             (w[3] | 0x20) == 'e' && (w[4] | 0x20) == 'c' && (w[5] | 0x20) == 't';
            if (!((letter && !is_select) || inquiry))
              MESSAGE($1, SEV_ERROR, PREFIX_TEXT("Invalid identifier: ", $1));
          }
        }
        this->YYClearIn();
        YYGUARD; RENAME($1, RPT_Identifier_); ]
    ;

name
    : ident { YYGUARD; WRAP($$, RPN_QName); }
    ;

object_name
    : ident { YYGUARD; WRAP($$, RPN_QName); }
    | ident '.' ident { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | ident '.' ident '.' ident { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    ;

dotted_name
    : ident { YYGUARD; WRAP($$, RPN_QName); }
    | dotted_name '.' ident { YYGUARD; APPEND($1, $2, $3); }
    ;

/* Host (bind) variables: RPN_QName(RPN_HostVariable(...)). */
host_variable
    : ':' host_variable_path { YYGUARD; BUILD($$, RPN_HostVariable, $1, $2); WRAP($$, RPN_QName); }
    | ':' ident ':' ident { YYGUARD; BUILD($$, RPN_HostVariable, $1, $2, $3, $4); WRAP($$, RPN_QName); }
    | ':' ident INDICATOR ':' ident { YYGUARD; BUILD($$, RPN_HostVariable, $1, $2, $3, $4, $5); WRAP($$, RPN_QName); }
    | ':' IntegerLiteral { YYGUARD; BUILD($$, RPN_HostVariable, $1, $2); WRAP($$, RPN_QName); }
    ;

column_name_or_host_variable
    : object_name
    | host_variable
    ;

host_variable_path
    : ident { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | host_variable_path '.' ident { YYGUARD; APPEND($1, $2, $3); }
    ;

/* Database links: [ @ global-name [ @ qualifier ] ]. */
opt_db_link
    : /* empty */
    | '@' db_link_name { YYGUARD; BUILD($$, RPN_DbLink, $1, $2); }
    ;

db_link_name
    : db_link_global_name { YYGUARD; WRAP($$, RPN_DbLinkGlobalName); }
    | db_link_global_name '@' db_link_parts
      { YYGUARD; WRAP($1, RPN_DbLinkGlobalName); WRAP($3, RPN_DbLinkConnectionQualifier); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

db_link_global_name
    : db_link_parts
    | '!' { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, TMP_LIST2, $1); }
    | '!' '.' db_link_parts { YYGUARD; RENAME($1, RPT_Identifier_); BUILD($$, TMP_LIST2, $1, $2, $3); }
    ;

db_link_parts
    : ident { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | db_link_parts '.' ident { YYGUARD; APPEND($1, $2, $3); }
    ;

/* Literals. */
integer_value
    : IntegerLiteral
    | SubstitutionVariable
    ;

string_value
    : StringLiteral
    | SubstitutionVariable
    ;

number
    : IntegerLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 212); }
    | DecimalLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 212); }
    | FloatLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 212); }
    | SubstitutionVariable { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 212); }
    ;

string_literal
    : StringLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 209); }
    ;

string_operand
    : StringLiteral { YYGUARD; WRAP($$, RPN_Expr); EXPR_CAT($$, 209); }
    | SubstitutionVariable { YYGUARD; WRAP($$, RPN_QName); WRAP($$, RPN_Expr); EXPR_CAT($$, 222); }
    ;

paren_expr_list
    : '(' expr_or_expr_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* Names of one or two parts, and their comma lists. */
qualified_name
    : ident { YYGUARD; WRAP($$, RPN_QName); }
    | ident '.' ident { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;

qualified_name_list
    : qualified_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | qualified_name_list ',' qualified_name { YYGUARD; APPEND($1, $2, $3); }
    ;

number_value
    : number
    ;

/* An optional string kept as free text. */
opt_stringliteral
    : /* empty */
    | StringLiteral { YYGUARD; RENAME($1, RPT_Text_); }
    ;

is_or_as
    : IS
    | AS
    ;

new_keyword
    : NEW_alpha
    | NEW_nonalpha
    ;

/* Keywords a FROM-clause table reference takes as its alias. */
sample_or_join_word
    : SAMPLE
    | JOIN
    | NATURAL
    | CROSS
    | INNER
    | LEFT
    | RIGHT
    | FULL
    | MODEL
    | USING
    | LOG
    | PARTITION
    | SUBPARTITION
    | RETURN
    | RETURNING
    | LOCATION
    | VERSIONS
    | PIVOT
    | UNPIVOT
    ;

first_or_last
    : FIRST
    | LAST
    ;
