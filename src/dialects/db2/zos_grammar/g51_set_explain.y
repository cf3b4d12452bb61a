/* Special-register SET statements and EXPLAIN. A SET statement's node holds
   every value of the statement: SET, the register words, the optional "="
   and the value or value list. */

statement
    : set_register_statement
    | explain_statement
    ;

procedure_simple_statement
    : set_register_statement
    ;

set_register_statement
    : SET SESSION TIME ZONE opt_equal_sign register_value
      { YYGUARD; ZOS_STMT($$, RPN_Set, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "10.0.0", "SET SESSION TIME ZONE statement"); }
    | SET CURRENT EXPLAIN MODE opt_equal_sign explain_mode_value
      { YYGUARD; ZOS_STMT($$, RPN_Set, $1, $2, $3, $4, $5, $6);
        SUPPORTED($$, "10.0.0", "SET CURRENT EXPLAIN MODE statement"); }
    | SET CURRENT ROUTINE VERSION opt_equal_sign register_value
      { YYGUARD; ZOS_STMT($$, RPN_Set, $1, $2, $3, $4, $5, $6);
        SUPPORTED($$, "9.1.0", "SET CURRENT ROUTINE VERSION statement"); }
    | SET CURRENT DECFLOAT ROUNDING MODE opt_equal_sign rounding_mode_value
      { YYGUARD; ZOS_STMT($$, RPN_Set, $1, $2, $3, $4, $5, $6, $7);
        SUPPORTED($$, "9.1.0", "SET CURRENT DECFLOAT ROUNDING MODE statement"); }
    | SET CURRENT DEBUG MODE opt_equal_sign debug_mode_value
      { YYGUARD; ZOS_STMT($$, RPN_Set, $1, $2, $3, $4, $5, $6);
        SUPPORTED($$, "9.1.0", "SET CURRENT DEBUG MODE statement"); }
    | SET CURRENT OPTIMIZATION HINT opt_equal_sign register_value
      { YYGUARD; ZOS_STMT($$, RPN_Set, $1, $2, $3, $4, $5, $6); }
    | SET CURRENT simple_register_word opt_equal_sign register_value
      { YYGUARD; ZOS_STMT($$, RPN_Set, $1, $2, $3, $4, $5); }
    | SET CONNECTION connect_server { YYGUARD; ZOS_STMT($$, RPN_Set, $1, $2, $3); }
    | SET CURRENT PACKAGESET opt_equal_sign user_register_value
      { YYGUARD; ZOS_STMT($$, RPN_Set, $1, $2, $3, $4, $5); }
    | SET CURRENT SQLID opt_equal_sign user_register_value { YYGUARD; ZOS_STMT($$, RPN_Set, $1, $2, $3, $4, $5); }
    | SET schema_register opt_equal_sign schema_value { YYGUARD; ZOS_STMT($$, RPN_Set, $1, $2, $3, $4); }
    | SET path_register opt_equal_sign path_items { YYGUARD; ZOS_STMT($$, RPN_Set, $1, $2, $3, $4); }
    | SET ENCRYPTION PASSWORD opt_equal_sign register_value
      { YYGUARD; ZOS_STMT($$, RPN_Set, $1, $2, $3, $4, $5); }
    | SET ENCRYPTION PASSWORD opt_equal_sign register_value WITH HINT opt_equal_sign register_value
      { YYGUARD; BUILD($6, TMP_LIST, $6, $7, $8, $9); ZOS_STMT($$, RPN_Set, $1, $2, $3, $4, $5, $6); }
    | SET CURRENT REFRESH AGE opt_equal_sign refresh_age_value
      { YYGUARD; ZOS_STMT($$, RPN_Set, $1, $2, $3, $4, $5, $6); }
    ;

opt_equal_sign
    : { }
    | Equal
    ;

register_value
    : StringLiteral
    | IntegerLiteral
    | identifier
    | host_variable
    ;

simple_register_word
    : RULES
    | PRECISION
    | DEGREE
    ;

explain_mode_value
    : register_value
    | NO
    | YES
    | EXPLAIN
    ;

rounding_mode_value
    : register_value
    | ROUND_CEILING
    | ROUND_DOWN
    | ROUND_FLOOR
    | ROUND_HALF_DOWN
    | ROUND_HALF_EVEN
    | ROUND_HALF_UP
    | ROUND_UP
    ;

debug_mode_value
    : ALLOW
    | DISALLOW
    | DISABLE
    | host_variable
    ;

user_register_value
    : register_value
    | USER
    | SESSION_USER { YYGUARD; SUPPORTED($1, "9.1.0", "SESSION_USER"); }
    ;

refresh_age_value
    : register_value
    | ANY
    ;

schema_register
    : SCHEMA
    | CURRENT_SCHEMA
    | CURRENT SCHEMA { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

schema_value
    : register_value
    | USER
    | SESSION_USER { YYGUARD; SUPPORTED($1, "9.1.0", "SESSION_USER"); }
    | DEFAULT
    ;

path_register
    : PATH
    | CURRENT PATH { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CURRENT FUNCTION PATH
      { YYGUARD; DEPRECATED($2, "0", "Use: CURRENT PATH", "FUNCTION"); BUILD($$, TMP_LIST, $1, $2, $3); }
    | CURRENT_PATH { YYGUARD; DEPRECATED($1, "0", "Use: CURRENT PATH", "CURRENT_PATH"); }
    ;

path_items
    : path_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | path_items ',' path_item { YYGUARD; APPEND($1, $2, $3); }
    ;

path_item
    : register_value
    | SYSTEM PATH { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | USER
    | SESSION_USER { YYGUARD; SUPPORTED($1, "9.1.0", "SESSION_USER"); }
    | path_register
    | CURRENT PACKAGE PATH { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* ---- EXPLAIN ---- */
explain_statement
    : EXPLAIN explain_all_word opt_explain_queryno FOR statement
      { YYGUARD; ZOS_STMT($$, RPN_Explain, $1, $2, $3, $4, $5); }
    | EXPLAIN STMTCACHE ALL { YYGUARD; ZOS_STMT($$, RPN_Explain, $1, $2, $3); }
    | EXPLAIN STMTCACHE STMTID explain_operand
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4); ZOS_STMT($$, RPN_Explain, $1, $2, $3); }
    | EXPLAIN STMTCACHE STMTTOKEN explain_operand
      { YYGUARD; BUILD($3, TMP_LIST, $3, $4); ZOS_STMT($$, RPN_Explain, $1, $2, $3); }
    ;

explain_all_word
    : ALL
    | PLAN
    ;

opt_explain_queryno
    : { }
    | SET QUERYNO Equal IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

explain_operand
    : StringLiteral
    | IntegerLiteral
    | host_variable { YYGUARD; ZOS_EXPR($$, 222, $1); }
    ;
