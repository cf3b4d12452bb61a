/* DROP statements. An IF EXISTS group dissolves into the statement node and
   gives it its note. */

drop_statement
    : DROP AGGREGATE opt_if_exists qualified_name '(' type_list ')' opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropAggregate, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1); }
    | DROP CAST opt_if_exists '(' simple_type AS simple_type ')' opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropCast, $1, $2, $3, $4, $5, $6, $7, $8, $9); BUILD($$, RPN_Stmt, $1); }
    | DROP CONVERSION opt_if_exists qualified_name opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropConversion, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | DROP DATABASE opt_if_exists simple_name
      { YYGUARD; BUILD($1, RPN_DropDatabase, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | DROP DOMAIN_ opt_if_exists name_list opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropDomain, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | DROP FOREIGN DATA WRAPPER opt_if_exists simple_name opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropForeignDataWrapper, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1); }
    | DROP FUNCTION opt_if_exists qualified_name drop_function_arguments opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropFunction, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    | DROP GROUP opt_if_exists name_list
      { YYGUARD; BUILD($1, RPN_DropGroup, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | DROP INDEX opt_if_exists name_list opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropIndex, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | DROP opt_procedural LANGUAGE opt_if_exists drop_language_name opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropLanguage, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    | DROP OPERATOR opt_if_exists operator_name_chars '(' drop_arg_type ',' drop_arg_type ')' opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropOperator, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); BUILD($$, RPN_Stmt, $1); }
    | DROP OPERATOR CLASS opt_if_exists qualified_name USING qualified_name opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropOperatorClass, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1); }
    | DROP OPERATOR FAMILY opt_if_exists qualified_name USING qualified_name opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropOperatorFamily, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1); }
    | DROP OWNED BY name_list opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropRole, $1, $2, $3, $4, $5); SUPPORTED($1, "8.2", "DROP OWNED"); BUILD($$, RPN_Stmt, $1); }
    | DROP ROLE opt_if_exists name_list
      { YYGUARD; BUILD($1, RPN_DropRole, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | DROP RULE opt_if_exists qualified_name ON qualified_name opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropRule, $1, $2, $3, $4, $5, $6, $7); BUILD($$, RPN_Stmt, $1); }
    | DROP SERVER opt_if_exists simple_name opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropServer, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | DROP TABLE opt_if_exists name_list opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropTable, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | DROP TABLESPACE opt_if_exists simple_name
      { YYGUARD; BUILD($1, RPN_DropTablespace, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | DROP TEXT_ SEARCH CONFIGURATION opt_if_exists qualified_name opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropTextSearch, $1, $2, $3, $4, $5, $6, $7);
        SUPPORTED($1, "8.3", "DROP TEXT SEARCH CONFIGURATION"); BUILD($$, RPN_Stmt, $1); }
    | DROP TEXT_ SEARCH DICTIONARY opt_if_exists qualified_name opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropTextSearch, $1, $2, $3, $4, $5, $6, $7);
        SUPPORTED($1, "8.3", "DROP TEXT SEARCH DICTIONARY"); BUILD($$, RPN_Stmt, $1); }
    | DROP TEXT_ SEARCH PARSER opt_if_exists qualified_name opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropTextSearch, $1, $2, $3, $4, $5, $6, $7);
        SUPPORTED($1, "8.3", "DROP TEXT SEARCH PARSER"); BUILD($$, RPN_Stmt, $1); }
    | DROP TEXT_ SEARCH TEMPLATE opt_if_exists qualified_name opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropTextSearch, $1, $2, $3, $4, $5, $6, $7);
        SUPPORTED($1, "8.3", "DROP TEXT SEARCH TEMPLATE"); BUILD($$, RPN_Stmt, $1); }
    | DROP SCHEMA opt_if_exists name_list opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropSchema, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | DROP SEQUENCE opt_if_exists name_list opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropSequence, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | DROP TRIGGER opt_if_exists simple_name ON qualified_name opt_drop_mode
      { YYGUARD; BUILD($5, RPN_TriggerOn, $5, $6); BUILD($1, RPN_DropTrigger, $1, $2, $3, $4, $5, $7); BUILD($$, RPN_Stmt, $1); }
    | DROP TYPE opt_if_exists name_list opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropType, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    | DROP USER opt_if_exists name_list
      { YYGUARD; BUILD($1, RPN_DropUser, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | DROP USER MAPPING opt_if_exists FOR mapped_user SERVER simple_name
      { YYGUARD; BUILD($1, RPN_DropUserMapping, $1, $2, $3, $4, $5, $6, $7, $8); BUILD($$, RPN_Stmt, $1); }
    | DROP VIEW opt_if_exists name_list opt_drop_mode
      { YYGUARD; BUILD($1, RPN_DropView, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    ;

opt_if_exists
    : { }
    | IF EXISTS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "8.2", "IF EXISTS"); }
    ;
opt_drop_mode
    : { }
    | CASCADE { YYGUARD; WRAP($1, RPN_DropMode); $$ = $1; }
    | RESTRICT { YYGUARD; WRAP($1, RPN_DropMode); $$ = $1; }
    ;
opt_procedural : { } | PROCEDURAL ;
drop_function_arguments
    : '(' ')' { YYGUARD; BUILD($$, RPN_ParamDeclListEmpty, $1, $2); }
    | '(' type_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
drop_language_name
    : qualified_name
    | StringLiteral
    ;
drop_arg_type : data_type | NONE ;
mapped_user
    : simple_name
    | USER { YYGUARD; RENAME_KEYWORDS($1); WRAP($1, RPN_QName); $$ = $1; }
    | CURRENT_USER { YYGUARD; RENAME_KEYWORDS($1); WRAP($1, RPN_QName); $$ = $1; }
    | PUBLIC { YYGUARD; RENAME_KEYWORDS($1); WRAP($1, RPN_QName); $$ = $1; }
    ;
