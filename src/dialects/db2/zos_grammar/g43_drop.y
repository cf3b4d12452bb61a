/* DROP: the statement node holds DROP, the object-kind words, the name and,
   where the statement has them, the parameter types, version or RESTRICT. */

statement
    : drop_statement
    ;

procedure_sql_statement
    : drop_statement
    ;

drop_statement
    : DROP drop_alias_word qualified_name { YYGUARD; ZOS_STMT($$, RPN_DropAlias, $1, $2, $3); }
    | DROP DATABASE simple_name { YYGUARD; ZOS_STMT($$, RPN_DropDatabase, $1, $2, $3); }
    | DROP FUNCTION routine_name opt_drop_parameter_types opt_restrict_word
      { YYGUARD; ZOS_STMT($$, RPN_DropFunction, $1, $2, $3, $4, $5); }
    | DROP SPECIFIC FUNCTION routine_name opt_restrict_word
      { YYGUARD; BUILD($2, TMP_LIST, $2, $3); ZOS_STMT($$, RPN_DropFunction, $1, $2, $4, $5); }
    | DROP INDEX qualified_name { YYGUARD; ZOS_STMT($$, RPN_DropIndex, $1, $2, $3); }
    | DROP MASK qualified_name
      { YYGUARD; BUILD($$, RPN_DropMask, $1, $2, $3); SUPPORTED($$, "10.0.0", "DROP MASK"); WRAP($$, RPN_Stmt); }
    | DROP PERMISSION qualified_name
      { YYGUARD; BUILD($$, RPN_DropPermission, $1, $2, $3); SUPPORTED($$, "10.0.0", "DROP PERMISSION");
        WRAP($$, RPN_Stmt); }
    | DROP drop_package_word qualified_name opt_drop_package_version
      { YYGUARD; ZOS_STMT($$, RPN_DropPackage, $1, $2, $3, $4); }
    | DROP PROCEDURE routine_name opt_drop_parameter_types opt_restrict_word
      { YYGUARD; ZOS_STMT($$, RPN_DropProcedure, $1, $2, $3, $4, $5); }
    | DROP ROLE simple_name opt_restrict_word
      { YYGUARD; ZOS_STMT($$, RPN_DropRole, $1, $2, $3, $4); SUPPORTED($$, "9.1.0", "DROP ROLE"); }
    | DROP SEQUENCE routine_name opt_restrict_word { YYGUARD; ZOS_STMT($$, RPN_DropSequence, $1, $2, $3, $4); }
    | DROP STOGROUP simple_name { YYGUARD; ZOS_STMT($$, RPN_DropStogroup, $1, $2, $3); }
    | DROP TABLE qualified_name { YYGUARD; ZOS_STMT($$, RPN_DropTable, $1, $2, $3); }
    | DROP TABLESPACE tablespace_name { YYGUARD; ZOS_STMT($$, RPN_DropTablespace, $1, $2, $3); }
    | DROP TRUSTED CONTEXT simple_name
      { YYGUARD; ZOS_STMT($$, RPN_DropTrustedContext, $1, $2, $3, $4); SUPPORTED($$, "9.1.0", "DROP TRUSTED CONTEXT"); }
    | DROP TRIGGER qualified_name { YYGUARD; ZOS_STMT($$, RPN_DropTrigger, $1, $2, $3); }
    | DROP opt_drop_type_word TYPE routine_name opt_restrict_word
      { YYGUARD; ZOS_STMT($$, RPN_DropType, $1, $2, $3, $4, $5); }
    | DROP VIEW qualified_name { YYGUARD; ZOS_STMT($$, RPN_DropView, $1, $2, $3); }
    ;

drop_alias_word
    : ALIAS
    | SYNONYM
    ;

drop_package_word
    : PACKAGE
    | PROGRAM
    ;

opt_drop_package_version
    : { }
    | drop_package_version
    | VERSION drop_package_version { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

drop_package_version
    : identifier
    | StringLiteral
    ;

opt_drop_type_word
    : { }
    | DISTINCT { YYGUARD; DEPRECATED($1, "9.1.0", "Compatibility only syntax", "DISTINCT"); }
    | DATA { YYGUARD; DEPRECATED($1, "9.1.0", "Compatibility only syntax", "DISTINCT"); }
    ;

opt_restrict_word
    : { }
    | RESTRICT
    ;

opt_drop_parameter_types
    : { }
    | '(' ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | '(' drop_parameter_type_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

drop_parameter_type_list
    : parameter_data_type { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | drop_parameter_type_list ',' parameter_data_type { YYGUARD; APPEND($1, $2, $3); }
    ;
