/* Signed integers, string and numeric literals, object names of one to four
   parts (also with parts left out), name lists, dotted user type names,
   member references and method calls with '.', >> and NEW, and the single
   names of cursors, users, roles, clients and servers. */

signed_integer
    : /*#1132*/ IntegerLiteral
      { YYGUARD; BUILD($$, RPN_Integer, $1); }
    | /*#1133*/ '+' IntegerLiteral
      { YYGUARD; BUILD($$, RPN_Integer, $1, $2); }
    | /*#1134*/ '-' IntegerLiteral
      { YYGUARD; BUILD($$, RPN_Integer, $1, $2); }
    ;

string_constant
    : /*#1135*/ StringLiteral
    ;

/* The category sits on the token; the node that takes it merges it. */
numeric_literal
    : /*#1136*/ number_literal
      { YYGUARD; EXPR_CAT($$, 212); }
    | /*#1137*/ HexDigitLiteral
      { YYGUARD; EXPR_CAT($$, 210); }
    | /*#1138*/ MoneyLiteral
      { YYGUARD; EXPR_CAT($$, 213); }
    ;

/* Never reduced: kept so that the rule numbers after it stay in place. */
never_reduced_triple
    : /*#1139*/ ZZ_PAD_NEVER
    | /*#1140*/ ZZ_PAD_NEVER ZZ_PAD_NEVER
    | /*#1141*/ ZZ_PAD_NEVER ZZ_PAD_NEVER ZZ_PAD_NEVER
    ;

number_literal
    : /*#1142*/ IntegerLiteral
    | /*#1143*/ DecimalLiteral
    | /*#1144*/ FloatLiteral
    ;

cursor_name
    : /*#1145*/ simple_name
    ;

/* A name part in single quotes is taken as a name after the error. */
name_part
    : /*#1146*/ identifier
    | /*#1147*/ string_constant
      { YYGUARD; if (SYB_SINGLE_QUOTED($1)) MESSAGE($1, SEV_ERROR, "Not expecting a string"); RENAME($1, RPT_Identifier_); }
    ;

user_type_name
    : /*#1148*/ dotted_name
      { YYGUARD; WRAP($1, RPN_QName); BUILD($$, RPN_DataType, $1); }
    ;

dotted_name
    : /*#1149*/ identifier '.' name_part
      { YYGUARD; BUILD($$, TMP_LIST2, $1, $2, $3); }
    | /*#1150*/ dotted_name '.' name_part
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

dotted_name_prefix
    : /*#1151*/ identifier
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1152*/ dotted_name_prefix '.' name_part
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

member_call_or_reference
    : /*#1153*/ qualified_method_call
    | /*#1154*/ static_member_access
    ;

qualified_method_call
    : /*#1155*/ dotted_name_prefix '.' method_invocation
      { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    ;

static_member_access
    : /*#1156*/ static_member_reference
    | /*#1157*/ static_method_call
    ;

/* owner >> member joins the owner's own node; NEW type >> member builds a
   type constructor over the call with the member appended. */
static_member_reference
    : /*#1158*/ member_owner GreaterThanGreaterThan member_name
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    | /*#1159*/ NEW_ named_function_call GreaterThanGreaterThan member_name
      { YYGUARD; SYB_NEW_MEMBER($$, $1, $2, $3, $4); }
    ;

static_method_call
    : /*#1160*/ member_owner GreaterThanGreaterThan method_invocation
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    | /*#1161*/ NEW_ named_function_call GreaterThanGreaterThan method_invocation
      { YYGUARD; SYB_NEW_MEMBER($$, $1, $2, $3, $4); }
    ;

member_name
    : /*#1162*/ name_part
    ;

method_invocation
    : /*#1163*/ name_part '(' ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1164*/ name_part '(' function_arguments ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1165*/ identifier dangling_set_quantifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

member_owner
    : /*#1166*/ object_name
    | /*#1167*/ local_variable
    | /*#1168*/ convert_call
    | /*#1169*/ member_call_or_reference
    ;

new_instance
    : /*#1170*/ NEW_ named_function_call
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 201); BUILD($$, RPN_Expr, $1, $2); EXPR_CAT($$, 188); }
    ;

object_name
    : /*#1171*/ object_name_parts
      { YYGUARD; BUILD($$, RPN_QName, $1); }
    ;

object_name_parts
    : /*#1172*/ identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | /*#1173*/ identifier '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1174*/ identifier '.' identifier '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1175*/ object_name_parts_with_gaps
      { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | /*#1176*/ identifier '.' identifier '.' identifier '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    ;

/* Parts left out by consecutive or leading dots leave only their dot. */
object_name_parts_with_gaps
    : /*#1177*/ identifier '.' '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1178*/ identifier '.' '.' identifier '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#1179*/ identifier '.' '.' '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1180*/ identifier '.' identifier '.' '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#1181*/ '.' '.' identifier '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1182*/ '.' '.' '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1183*/ '.' identifier '.' '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1184*/ '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1185*/ '.' '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1186*/ '.' identifier '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1187*/ '.' identifier '.' identifier '.' identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

column_name_list
    : /*#1188*/ object_name
      { YYGUARD; WRAP($1, RPN_Column); BUILD($$, RPN_ColumnList, $1); }
    | /*#1189*/ column_name_list ',' object_name
      { YYGUARD; WRAP($3, RPN_Column); APPEND($1, $2, $3); $$ = $1; }
    ;

object_name_list
    : /*#1190*/ object_name
      { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1191*/ object_name_list ',' object_name
      { YYGUARD; APPEND($1, $2, $3); $$ = $1; }
    ;

name_identifier
    : /*#1192*/ identifier
    ;

user_name
    : /*#1193*/ simple_name
    | /*#1194*/ string_constant
      { YYGUARD; RENAME($1, RPT_Identifier_); }
    ;

role_name_part
    : /*#1195*/ identifier
    | /*#1196*/ string_constant
      { YYGUARD; RENAME($1, RPT_Identifier_); }
    ;

client_application_name
    : /*#1197*/ simple_name
    ;

client_name
    : /*#1198*/ simple_name
    ;

server_or_host_name
    : /*#1199*/ simple_name
    ;
