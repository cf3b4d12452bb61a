/* DROP: the statement node holds every token and name of the statement in
   order (for routines the name and its parameter type list). */

drop_statement
    : DROP USER name1 { YYGUARD; BUILD($$, RPN_DropUser, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP GROUP table_name { YYGUARD; BUILD($$, RPN_DropGroup, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP HISTORY CONFIGURATION name1 { YYGUARD; BUILD($$, RPN_DropGroup, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | DROP SESSION IntegerLiteral { YYGUARD; BUILD($$, RPN_DropSession, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP CONNECTION IntegerLiteral { YYGUARD; BUILD($$, RPN_DropConnection, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP CRYPTO KEY identifier '.' identifier
      { YYGUARD; BUILD($$, RPN_DropCryptoKey, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    | DROP SYNONYM name2 { YYGUARD; BUILD($$, RPN_DropSynonym, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP DATABASE name1 { YYGUARD; BUILD($$, RPN_DropDatabase, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP SECURITY LEVEL name1
      { YYGUARD; BUILD($$, RPN_DropSecurityLevel, $1, $2, $3, $4);
        MESSAGE($$, SEV_ERROR, "DROP SECURITY LEVEL is currently not supported"); WRAP($$, RPN_Stmt); }
    | DROP CATEGORY name1
      { YYGUARD; BUILD($$, RPN_DropCategory, $1, $2, $3);
        MESSAGE($$, SEV_ERROR, "DROP CATEGORY is currently not supported"); WRAP($$, RPN_Stmt); }
    | DROP COHORT name1
      { YYGUARD; BUILD($$, RPN_DropCohort, $1, $2, $3);
        MESSAGE($$, SEV_ERROR, "DROP COHORT is currently not supported"); WRAP($$, RPN_Stmt); }
    | DROP KEYSTORE name1 PASSWORD string_value
      { YYGUARD; BUILD($$, RPN_DropKeystore, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    | DROP LIBRARY name1 { YYGUARD; BUILD($$, RPN_DropLibrary, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP AGGREGATE routine_signature { YYGUARD; BUILD($$, RPN_DropAggregate, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP PROCEDURE routine_signature { YYGUARD; BUILD($$, RPN_DropProcedure, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP FUNCTION routine_signature { YYGUARD; BUILD($$, RPN_DropFunction, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP SEQUENCE name2 { YYGUARD; BUILD($$, RPN_DropSequence, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP TABLE table_names { YYGUARD; BUILD($$, RPN_DropTable, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP VIEW table_names { YYGUARD; BUILD($$, RPN_DropView, $1, $2, $3); WRAP($$, RPN_Stmt); }
    ;
