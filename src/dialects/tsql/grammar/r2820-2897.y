/* Rules 2820..2897: literal operands (strings, signed integers, numbers with
   their expression categories), local and global variables, object names of
   one to four parts with empty parts, one- and two-part names, name lists,
   and the names under which statements take their objects. */

constant_literal
    : /*#2820*/ string_constant
    | /*#2821*/ number_literal
    ;

signed_integer
    : /*#2822*/ IntegerLiteral { YYGUARD; BUILD($$, RPN_Integer, $1); }
    | /*#2823*/ '+' IntegerLiteral { YYGUARD; BUILD($$, RPN_Integer, $1, $2); }
    | /*#2824*/ '-' IntegerLiteral { YYGUARD; BUILD($$, RPN_Integer, $1, $2); }
    ;

negative_integer
    : /*#2825*/ '-' IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

string_constant
    : /*#2826*/ StringLiteral
    ;

signed_number_expression
    : /*#2827*/ number_constant { YYGUARD; BUILD($$, RPN_Expr, $1); }
    | /*#2828*/ '-' number_constant
      { YYGUARD; WRAP($2, RPN_Expr); BUILD($$, RPN_Expr, $1, $2); TSQL_CAT($$, UNARY_MINUS); }
    ;

number_constant
    : /*#2829*/ unsigned_number { YYGUARD; TSQL_CAT($$, NUM_LITERAL); }
    | /*#2830*/ HexDigitLiteral { YYGUARD; TSQL_CAT($$, HEX_LITERAL); }
    | /*#2831*/ MoneyLiteral { YYGUARD; TSQL_CAT($$, MONEY_LITERAL); }
    ;

/* Two rules no state reduces and no rule uses (kept for the numbering). */
unreduced_signed_number
    : /*#2832*/ ZZ_PAD_NEVER
    | /*#2833*/ '-' ZZ_PAD_NEVER { YYGUARD; BUILD($$, RPN_Expr, $1, $2); TSQL_CAT($$, UNARY_MINUS); }
    ;

number_literal
    : /*#2834*/ unsigned_number
    | /*#2835*/ HexDigitLiteral
    | /*#2836*/ MoneyLiteral
    ;

unsigned_number
    : /*#2837*/ IntegerLiteral
    | /*#2838*/ DecimalLiteral
    | /*#2839*/ FloatLiteral
    ;

certificate_name : /*#2840*/ simple_name ;
snapshot_name_literal : /*#2841*/ string_constant ;
endpoint_name : /*#2842*/ simple_name ;
method_ident : /*#2843*/ identifier ;
fulltext_catalog_ident : /*#2844*/ identifier ;

full_object_name
    : /*#2845*/ object_name_parts { YYGUARD; BUILD($$, RPN_QName, $1); }
    ;

/* Four-part names (server.database.schema.object, parts may be empty) are
   outside the SQL Azure subset. */
object_name_parts
    : /*#2846*/ dotted_identifier
    | /*#2847*/ identifier '.' '.' identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#2848*/ identifier '.' '.' identifier '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); $$.IsNotSqlAzure(); }
    | /*#2849*/ identifier '.' '.' '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); $$.IsNotSqlAzure(); }
    | /*#2850*/ identifier '.' identifier '.' '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); $$.IsNotSqlAzure(); }
    | /*#2851*/ identifier '.' identifier '.' identifier '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); $$.IsNotSqlAzure(); }
    | /*#2852*/ '.' '.' identifier '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); $$.IsNotSqlAzure(); }
    | /*#2853*/ '.' '.' '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); $$.IsNotSqlAzure(); }
    | /*#2854*/ '.' identifier '.' '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); $$.IsNotSqlAzure(); }
    | /*#2855*/ '.' identifier '.' identifier '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); $$.IsNotSqlAzure(); }
    | /*#2856*/ '.' identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#2857*/ '.' '.' identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

dotted_identifier
    : /*#2858*/ identifier
    | /*#2859*/ identifier '.' identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#2860*/ identifier '.' identifier '.' identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

column_name_list
    : /*#2861*/ full_object_name { YYGUARD; WRAP($1, RPN_Column); BUILD($$, RPN_ColumnList, $1); }
    | /*#2862*/ column_name_list ',' full_object_name { YYGUARD; WRAP($3, RPN_Column); APPEND($1, $2, $3); }
    ;

object_name_list
    : /*#2863*/ full_object_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2864*/ object_name_list ',' full_object_name { YYGUARD; APPEND($1, $2, $3); }
    ;

application_role_name : /*#2865*/ identifier { YYGUARD; BUILD($$, RPN_QName, $1); } ;
assembly_name : /*#2866*/ assembly_ident { YYGUARD; BUILD($$, RPN_QName, $1); } ;
assembly_ident : /*#2867*/ identifier ;
contract_name : /*#2868*/ simple_name ;
credential_name : /*#2869*/ simple_name ;
event_notification_name : /*#2870*/ simple_name ;
key_name : /*#2871*/ simple_name ;
login_ident : /*#2872*/ identifier ;
type_name : /*#2873*/ two_part_name ;
user_name : /*#2874*/ simple_name ;
role_ident : /*#2875*/ identifier ;
route_name : /*#2876*/ simple_name ;
service_name : /*#2877*/ simple_name ;
linked_server_name : /*#2878*/ simple_name ;
binding_ident : /*#2879*/ identifier ;
database_name : /*#2880*/ simple_name ;
message_type_ident : /*#2881*/ identifier ;
partition_function_name : /*#2882*/ simple_name ;
partition_scheme_name : /*#2883*/ simple_name ;
xml_schema_collection_name : /*#2884*/ full_object_name ;

database_name_list
    : /*#2885*/ database_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2886*/ ENCRYPTION
      { YYGUARD; RENAME($1, RPT_Identifier_); WRAP($1, RPN_QName); BUILD($$, TMP_LIST2, $1); }
    | /*#2887*/ database_name_list ',' database_name { YYGUARD; APPEND($1, $2, $3); }
    ;

local_variable : /*#2888*/ AtIdentifier { YYGUARD; BUILD($$, RPN_QName, $1); } ;

local_variable_list
    : /*#2889*/ local_variable { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2890*/ local_variable_list ',' local_variable { YYGUARD; APPEND($1, $2, $3); }
    ;

global_variable : /*#2891*/ AtAtIdentifier { YYGUARD; BUILD($$, RPN_QName, $1); } ;

simple_name : /*#2892*/ identifier { YYGUARD; BUILD($$, RPN_QName, $1); } ;

simple_name_list
    : /*#2893*/ simple_name { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#2894*/ simple_name_list ',' simple_name { YYGUARD; APPEND($1, $2, $3); }
    ;

two_part_name
    : /*#2895*/ identifier { YYGUARD; BUILD($$, RPN_QName, $1); }
    | /*#2896*/ identifier '.' identifier { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;

schema_ident : /*#2897*/ identifier ;
