/* Temporary stand-ins for nonterminals whose rules are not written yet: the
   join keeps a line only while no fragment defines its nonterminal, and its
   alternative never matches. One line each, in name order. */
binary_value  /* working stand-in: the first-half rule (an expression or a checked hex literal) is not written yet */
    : expression
    ;
create_default_statement : ZZ_STANDIN_NEVER ;
create_rule_statement : ZZ_STANDIN_NEVER ;
crypto_list : ZZ_STANDIN_NEVER ;
decryption_by_password  /* working stand-in: the key and certificate password clauses are not written yet */
    : DECRYPTION BY PASSWORD Equal string_literal_expr { YYGUARD; BUILD($$, RPN_Password, $1, $2, $3, $4, $5); }
    ;
encryption_by_password  /* working stand-in: the key and certificate password clauses are not written yet */
    : ENCRYPTION BY PASSWORD Equal string_literal_expr { YYGUARD; BUILD($$, RPN_Password, $1, $2, $3, $4, $5); }
    ;
expression_alias  /* working stand-in: the expression rule of the first half is not written yet */
    : expression
    ;
from_assembly_source  /* working stand-in: the assembly clauses of ALTER ASSEMBLY are not written yet */
    : FROM StringLiteral { YYGUARD; WRAP($2, RPN_AssemblyPathOrBits); BUILD($$, TMP_LIST, $1, $2); }
    | FROM HexDigitLiteral { YYGUARD; WRAP($2, RPN_AssemblyPathOrBits); BUILD($$, TMP_LIST, $1, $2); }
    ;
index_attribute  /* working stand-in: the index option lists of ALTER INDEX are not written yet */
    : PAD_INDEX Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); NOT_SQL_AZURE($$); }
    | FILLFACTOR Equal IntegerLiteral { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); NOT_SQL_AZURE($$); }
    | SORT_IN_TEMPDB Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); NOT_SQL_AZURE($$); }
    | IGNORE_DUP_KEY Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    | STATISTICS_NORECOMPUTE Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); }
    | online_option { YYGUARD; WRAP($$, RPN_IndexAttribute); }
    | ALLOW_ROW_LOCKS Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); NOT_SQL_AZURE($$); }
    | ALLOW_PAGE_LOCKS Equal on_off { YYGUARD; BUILD($$, RPN_IndexAttribute, $1, $2, $3); NOT_SQL_AZURE($$); }
    | maxdop_option { YYGUARD; WRAP($$, RPN_IndexAttribute); NOT_SQL_AZURE($$); }
    | data_compression_option
      { YYGUARD; NOT_SQL_AZURE($$); SUPPORTED($$, "10.0.0", "DATA_COMPRESSION = { NONE | ROW | PAGE } [ON PARTITIONS...]"); }
    ;
index_attribute_list  /* working stand-in: the index option lists of ALTER INDEX are not written yet */
    : index_attribute { YYGUARD; WRAP($$, TMP_LIST2); }
    | index_attribute_list ',' index_attribute { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;
index_option_value : ZZ_STANDIN_NEVER ;
integer_literal : IntegerLiteral ;  /* working stand-in: the option lists that own it are not written yet */
notify_object : ZZ_STANDIN_NEVER ;
online_option  /* working stand-in: the index option lists of ALTER INDEX are not written yet */
    : ONLINE Equal on_off { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
opt_credential_secret  /* working stand-in: the credential clauses are not written yet */
    :
    | ',' SECRET Equal StringLiteral { YYGUARD; BUILD($2, RPN_CredentialSecret, $2, $3, $4); BUILD($$, TMP_LIST, $1, $2); }
    ;
opt_primary  /* working stand-in: the first-half statements that own it are not written yet */
    :
    | PRIMARY
    ;
permission_set_value  /* working stand-in: the assembly clauses of ALTER ASSEMBLY are not written yet */
    : SAFE
    | EXTERNAL_ACCESS
    | UNSAFE
    ;
rebuild_index_clause : ZZ_STANDIN_NEVER ;
receive_body : ZZ_STANDIN_NEVER ;
signature_module : ZZ_STANDIN_NEVER ;
string_literal_or_name  /* working stand-in: the first-half clauses that own it are not written yet */
    : StringLiteral
    | full_object_name
    ;
string_value  /* working stand-in: a string constant until the string expressions of these operands are written */
    : string_constant
    ;
