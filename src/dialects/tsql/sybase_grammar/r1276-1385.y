/* Rules 1276..1385: the expression from the search condition down to its
   primaries. Loosest to tightest: OR, AND, NOT, the predicates (and, in a
   WHERE condition only, the outer-join comparisons *= and =*), the additive
   level with the bitwise operators and ||, the multiplicative level, the
   prefix operators, the primaries. Every node is an RPN_Expr whose kind of
   expression lies in its category; operator, quantifier and NOT categories
   sit on the operator's token (or the list of a two-token operator) and pass
   into the expression node that takes it. */

expression_or_list
    : /*#1276*/ expression
    | /*#1277*/ expression_list
    ;

expression_list
    : /*#1278*/ expression ',' expression { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, LIST, $1, $2, $3); }
    | /*#1279*/ expression_list ',' expression { YYGUARD; APPEND($1, $2, $3); }
    ;

value_or_list
    : /*#1280*/ value_expression
    | /*#1281*/ value_expression_list
    ;

value_expression_list
    : /*#1282*/ value_expression ',' value_expression { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, LIST, $1, $2, $3); }
    | /*#1283*/ value_expression_list ',' value_expression { YYGUARD; APPEND($1, $2, $3); }
    ;

value_expression : /*#1284*/ additive_expression { YYGUARD; SYB_CAT($$, NONBOOLEAN); } ;
search_condition : /*#1285*/ or_condition { YYGUARD; SYB_CAT($$, CONDITION); } ;
where_condition : /*#1286*/ where_or_condition { YYGUARD; SYB_CAT($$, CONDITION); } ;
any_expression : /*#1287*/ expression ;
expression : /*#1288*/ or_condition ;

or_condition
    : /*#1289*/ and_condition
    | /*#1290*/ or_condition OR and_condition { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, LOGICAL_OR, $1, $2, $3); }
    ;

where_or_condition
    : /*#1291*/ where_and_condition
    | /*#1292*/ where_or_condition OR where_and_condition
      { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, LOGICAL_OR, $1, $2, $3); }
    ;

and_condition
    : /*#1293*/ not_condition
    | /*#1294*/ and_condition AND not_condition { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, LOGICAL_AND, $1, $2, $3); }
    ;

where_and_condition
    : /*#1295*/ where_not_condition
    | /*#1296*/ where_and_condition AND where_not_condition
      { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, LOGICAL_AND, $1, $2, $3); }
    ;

not_condition
    : /*#1297*/ predicate
    | /*#1298*/ NOT_ predicate { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, LOGICAL_NOT, $1, $2); }
    ;

where_not_condition
    : /*#1299*/ where_predicate
    | /*#1300*/ NOT_ where_predicate { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, LOGICAL_NOT, $1, $2); }
    ;

where_predicate
    : /*#1301*/ predicate
    | /*#1302*/ outer_join_comparison
    ;

/* Both directions carry the one outer_join category. */
outer_join_comparison
    : /*#1303*/ additive_expression outer_join_operator additive_expression
      { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, OUTER_JOIN, $1, $2, $3); }
    | /*#1304*/ '(' outer_join_comparison ')' { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, WITHIN_PARENS, $1, $2, $3); }
    ;

outer_join_operator
    : /*#1305*/ RightJoin
    | /*#1306*/ LeftJoin
    ;

/* A comparison takes its category from its operator (and quantifier). */
predicate
    : /*#1307*/ additive_expression
    | /*#1308*/ EXISTS '(' query_term ')' { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, EXISTS_, $1, $2, $3, $4); }
    | /*#1309*/ additive_expression IS opt_predicate_not NULL_
      { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, IS_NULL, $1, $2, $3, $4); }
    | /*#1310*/ additive_expression comparison_operator additive_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    | /*#1311*/ additive_expression quantified_comparison_operator '(' query_term ')'
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3, $4, $5); }
    | /*#1312*/ additive_expression opt_predicate_not LIKE additive_expression opt_escape
      { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, LIKE_, $1, $2, $3, $4, $5); }
    | /*#1313*/ additive_expression opt_predicate_not BETWEEN additive_expression AND additive_expression
      { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, BETWEEN_, $1, $2, $3, $4, $5, $6); }
    | /*#1314*/ additive_expression opt_predicate_not IN_ '(' expression_or_list ')'
      { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, IN_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#1315*/ additive_expression opt_predicate_not IN_ '(' select_query ')'
      { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, IN_LIST, $1, $2, $3, $4, $5, $6); }
    ;

opt_predicate_not
    : /*#1316*/
    | /*#1317*/ NOT_ { YYGUARD; SYB_CAT($$, NOT_FLAG); }
    ;

opt_not
    : /*#1318*/
    | /*#1319*/ NOT_
    ;

quantified_comparison_operator
    : /*#1320*/ comparison_operator comparison_quantifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

comparison_quantifier
    : /*#1321*/ ALL { YYGUARD; SYB_CAT($$, ALL_BIT); }
    | /*#1322*/ ANY { YYGUARD; SYB_CAT($$, ANY_BIT); }
    | /*#1323*/ SOME { YYGUARD; SYB_CAT($$, SOME_BIT); }
    ;

/* The two-token spellings (! =, > =, < =, < >, ! <, ! >) hand their tokens
   up as one transparent list carrying the operator's category. OVERLAPS has
   no category, only its two version marks. */
comparison_operator
    : /*#1324*/ Equal { YYGUARD; SYB_CAT2($$, EQUAL, CAN_BE_EQUAL); }
    | /*#1325*/ NotEqual { YYGUARD; SYB_CAT($$, NOT_EQUAL); }
    | /*#1326*/ '!' Equal { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SYB_CAT($$, NOT_EQUAL); }
    | /*#1327*/ LessThan { YYGUARD; SYB_CAT($$, LESS_THAN); }
    | /*#1328*/ GreaterThan { YYGUARD; SYB_CAT($$, GREATER_THAN); }
    | /*#1329*/ LessThanOrEqual { YYGUARD; SYB_CAT2($$, LESS_THAN_OR_EQUAL, CAN_BE_EQUAL); }
    | /*#1330*/ GreaterThanOrEqual { YYGUARD; SYB_CAT2($$, GREATER_THAN_OR_EQUAL, CAN_BE_EQUAL); }
    | /*#1331*/ GreaterThan Equal
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SYB_CAT2($$, GREATER_THAN_OR_EQUAL, CAN_BE_EQUAL); }
    | /*#1332*/ LessThan Equal
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SYB_CAT2($$, LESS_THAN_OR_EQUAL, CAN_BE_EQUAL); }
    | /*#1333*/ LessThan GreaterThan { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SYB_CAT($$, NOT_EQUAL); }
    | /*#1334*/ '!' LessThan
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SYB_CAT2($$, GREATER_THAN_OR_EQUAL, CAN_BE_EQUAL); }
    | /*#1335*/ '!' GreaterThan
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SYB_CAT2($$, LESS_THAN_OR_EQUAL, CAN_BE_EQUAL); }
    | /*#1336*/ OVERLAPS
      { YYGUARD; SUPPORTED($$, "12.5.1", "OVERLAPS"); DEPRECATED($$, "15.0.0", "Do not use OVERLAPS", "OVERLAPS"); }
    ;

opt_escape
    : /*#1337*/
    | /*#1338*/ ESCAPE value_expression { YYGUARD; BUILD($$, RPN_Escape, $1, $2); }
    ;

additive_expression
    : /*#1339*/ multiplicative_expression
    | /*#1340*/ additive_expression additive_operator multiplicative_expression
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

additive_operator
    : /*#1341*/ '+' { YYGUARD; SYB_CAT($$, PLUS); }
    | /*#1342*/ '-' { YYGUARD; SYB_CAT($$, MINUS); }
    | /*#1343*/ '^' { YYGUARD; SYB_CAT($$, BIT_XOR); }
    | /*#1344*/ '|' { YYGUARD; SYB_CAT($$, BIT_OR); }
    | /*#1345*/ '&' { YYGUARD; SYB_CAT($$, BIT_AND); }
    | /*#1346*/ Cat { YYGUARD; SYB_CAT($$, STRING_CONCAT); }
    ;

multiplicative_expression
    : /*#1347*/ unary_expression
    | /*#1348*/ multiplicative_expression multiplicative_operator unary_expression
      { YYGUARD; BUILD($$, RPN_Expr, $1, $2, $3); }
    ;

multiplicative_operator
    : /*#1349*/ '*' { YYGUARD; SYB_CAT($$, MUL); }
    | /*#1350*/ '/' { YYGUARD; SYB_CAT($$, DIV); }
    | /*#1351*/ '%' { YYGUARD; SYB_CAT($$, MODULUS); }
    ;

unary_expression
    : /*#1352*/ operand
    | /*#1353*/ unary_operator unary_expression { YYGUARD; BUILD($$, RPN_Expr, $1, $2); }
    ;

unary_operator
    : /*#1354*/ '+' { YYGUARD; SYB_CAT($$, UNARY_PLUS); }
    | /*#1355*/ '-' { YYGUARD; SYB_CAT($$, UNARY_MINUS); }
    | /*#1356*/ '~' { YYGUARD; SYB_CAT($$, BIT_INVERT); }
    ;

operand : /*#1357*/ primary_expression ;

/* A parenthesised subquery takes a conflict ticket, so that its readings
   as a subquery and as a parenthesised expression do not merge. */
primary_expression
    : /*#1358*/ function_call_expression
    | /*#1359*/ literal
    | /*#1360*/ local_variable { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, LOCAL_VAR, $1); }
    | /*#1361*/ global_variable { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, GLOBAL_VAR, $1); }
    | /*#1362*/ '(' expression ')' { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, WITHIN_PARENS, $1, $2, $3); }
    | /*#1363*/ '(' select_query subquery_ticket ')'
      { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, WITHIN_PARENS, $1, $2, $3, $4); }
    | /*#1364*/ object_name { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, QNAME, $1); }
    | /*#1365*/ case_expression
    | /*#1366*/ null_literal
    | /*#1367*/ static_member_access { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, FUNCTION_CALL, $1); }
    | /*#1368*/ new_instance
    | /*#1369*/ bind_variable
    | /*#1370*/ host_variable
    ;

signed_literal
    : /*#1371*/ null_literal
    | /*#1372*/ literal
    | /*#1373*/ unary_operator literal { YYGUARD; BUILD($$, RPN_Expr, $1, $2); }
    ;

null_literal : /*#1374*/ NULL_ { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, BOOLEAN_LITERAL, $1); } ;

bind_variable
    : /*#1375*/ BindIdentifier { YYGUARD; BUILD($1, RPN_BindVariable, $1); SYB_MARKER($$, $1); }
    | /*#1376*/ BindIdentifier BindIdentifier { YYGUARD; BUILD($1, RPN_BindVariable, $1, $2); SYB_MARKER($$, $1); }
    ;

host_variable
    : /*#1377*/ '?' { YYGUARD; RENAME($1, RPT_HostIdentifier); BUILD($1, RPN_HostVariable, $1); SYB_MARKER($$, $1); }
    | /*#1378*/ '?' '?'
      { YYGUARD; RENAME($1, RPT_HostIdentifier); RENAME($2, RPT_HostIdentifier); BUILD($1, RPN_HostVariable, $1, $2);
        SYB_MARKER($$, $1); }
    ;

literal
    : /*#1379*/ IntegerLiteral { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, NUM_LITERAL, $1); }
    | /*#1380*/ DecimalLiteral { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, NUM_LITERAL, $1); }
    | /*#1381*/ FloatLiteral { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, NUM_LITERAL, $1); }
    | /*#1382*/ StringLiteral { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, STRING_LITERAL, $1); }
    | /*#1383*/ HexDigitLiteral { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, HEX_LITERAL, $1); }
    | /*#1384*/ MoneyLiteral { YYGUARD; SYB_NODE_CAT($$, RPN_Expr, MONEY_LITERAL, $1); }
    ;

subquery_ticket : /*#1385*/ [ CONFLICT_TICKET(); ] ;
