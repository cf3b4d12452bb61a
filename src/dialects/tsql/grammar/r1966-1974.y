/* Rules 1966..1974: small shared phrases of the first half that other
   statements take as they are: the value of the backup and media passwords
   (an expression; a lone binary constant is outside the SQL Azure subset),
   the password clauses of RESTORE MASTER KEY, the last argument of DBCC
   INDEXDEFRAG, the source of CREATE ASSEMBLY, the integer of MAXDOP, a
   filegroup given as a string or a name, and the string of a data file. */

binary_value
    : /*#1966*/ expression { YYGUARD; if (EXPR_CODE($1) == ::ZK7NS::tsql_expr::HEX_LITERAL) NOT_SQL_AZURE($$); }
    ;

decryption_by_password
    : /*#1967*/ DECRYPTION BY PASSWORD Equal string_literal_expr { YYGUARD; BUILD($$, RPN_Password, $1, $2, $3, $4, $5); }
    ;

encryption_by_password
    : /*#1968*/ ENCRYPTION BY PASSWORD Equal string_literal_expr { YYGUARD; BUILD($$, RPN_Password, $1, $2, $3, $4, $5); }
    ;

expression_alias : /*#1969*/ expression ;

from_assembly_source : /*#1970*/ assembly_source ;

integer_literal : /*#1971*/ IntegerLiteral ;

string_literal_or_name
    : /*#1972*/ StringLiteral
    | /*#1973*/ full_object_name
    ;

string_value : /*#1974*/ string_constant ;
