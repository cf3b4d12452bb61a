/* Temporary stand-ins for nonterminals whose rules are not written yet: the
   join keeps a line only while no fragment defines its nonterminal, and its
   alternative never matches. One line each, in name order. */
binary_value  /* working stand-in: the first-half rule (an expression or a checked hex literal) is not written yet */
    : expression
    ;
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
integer_literal : IntegerLiteral ;  /* working stand-in: the option lists that own it are not written yet */
string_literal_or_name  /* working stand-in: the first-half clauses that own it are not written yet */
    : StringLiteral
    | full_object_name
    ;
string_value  /* working stand-in: a string constant until the string expressions of these operands are written */
    : string_constant
    ;
