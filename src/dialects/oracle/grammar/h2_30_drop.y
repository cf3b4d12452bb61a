/* DROP statements. Each statement node holds its keywords, the object's name
   and the optional clauses in source order, and is wrapped in RPN_Stmt; the
   version notes stay on the statement node. */

drop_statement
    : DROP VIEW qualified_name cascade_constraints
      { YYGUARD; BUILD($$, RPN_DropView, $1, $2, $3, $4);
        if (IS_EMPTY($4)) SUPPORTED_RANGE($$, "9.0.1", $1, $1, "DROP VIEW");
        else SUPPORTED_RANGE($$, "9.0.1", $1, $4, "DROP VIEW");
        WRAP($$, RPN_Stmt); }
    | DROP SEQUENCE qualified_name
      { YYGUARD; BUILD($$, RPN_DropSequence, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP materialized_clause qualified_name drop_opt_preserve_table
      { YYGUARD; BUILD($$, RPN_DropMaterializedView, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | DROP materialized_clause LOG ON qualified_name
      { YYGUARD; BUILD($$, RPN_DropMaterializedViewLog, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    | DROP ROLE name
      { YYGUARD; BUILD($$, RPN_DropRole, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP ROLES name
      { YYGUARD; BUILD($$, RPN_DropRole, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP ROLLBACK SEGMENT name
      { YYGUARD; BUILD($$, RPN_DropRollbackSegment, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | DROP PROFILE name drop_opt_cascade_word
      { YYGUARD; BUILD($$, RPN_DropProfile, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | DROP PROCEDURE qualified_name
      { YYGUARD; BUILD($$, RPN_DropProcedure, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP FUNCTION qualified_name
      { YYGUARD; BUILD($$, RPN_DropFunction, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP PACKAGE qualified_name
      { YYGUARD; BUILD($$, RPN_DropPackage, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP PACKAGE BODY qualified_name
      { YYGUARD; BUILD($$, RPN_DropPackageBody, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | DROP TYPE qualified_name drop_opt_force
      { YYGUARD; BUILD($$, RPN_DropType, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | DROP TYPE qualified_name VALIDATE
      { YYGUARD; WRAP($4, RPN_Validate); SUPPORTED($4, "9.0.1", "VALIDATE");
        BUILD($$, RPN_DropType, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | DROP TYPE BODY qualified_name
      { YYGUARD; BUILD($$, RPN_DropTypeBody, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | DROP INDEX qualified_name drop_opt_force
      { YYGUARD; BUILD($$, RPN_DropIndex, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | DROP INDEXTYPE qualified_name drop_opt_force
      { YYGUARD; BUILD($$, RPN_DropIndextype, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | DROP OPERATOR qualified_name drop_opt_force
      { YYGUARD; BUILD($$, RPN_DropOperator, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | DROP OUTLINE name
      { YYGUARD; BUILD($$, RPN_DropOutline, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP DATABASE LINK db_link_name
      { YYGUARD; WRAP($4, RPN_DbLink); WRAP($4, RPN_QName);
        BUILD($$, RPN_DropDblink, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | DROP PUBLIC DATABASE LINK db_link_name
      { YYGUARD; WRAP($5, RPN_DbLink); WRAP($5, RPN_QName);
        BUILD($$, RPN_DropDblink, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    | DROP JAVA drop_java_kind qualified_name
      { YYGUARD; BUILD($$, RPN_DropJava, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | DROP USER name drop_opt_cascade_word
      { YYGUARD; BUILD($$, RPN_DropUser, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | DROP TRIGGER qualified_name
      { YYGUARD; BUILD($$, RPN_DropTrigger, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP RESTORE POINT ident
      { YYGUARD; WRAP($4, RPN_QName); BUILD($$, RPN_DropRestorePoint, $1, $2, $3, $4);
        SUPPORTED($$, "10.2.0", "DROP RESTORE POINT statement"); WRAP($$, RPN_Stmt); }
    | DROP TABLE qualified_name cascade_constraints drop_opt_purge drop_opt_table_force
      { YYGUARD; BUILD($$, RPN_DropTable, $1, $2, $3, $4, $5, $6); WRAP($$, RPN_Stmt); }
    | DROP TABLESPACE name
      { YYGUARD; BUILD($$, RPN_DropTablespace, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP TABLESPACE name including_keyword CONTENTS drop_opt_datafiles cascade_constraints
      { YYGUARD; BUILD($4, RPN_IncludingContents, $4, $5, $6, $7);
        BUILD($$, RPN_DropTablespace, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | DROP CLUSTER qualified_name
      { YYGUARD; BUILD($$, RPN_DropCluster, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP CLUSTER qualified_name including_keyword TABLES cascade_constraints
      { YYGUARD; BUILD($4, RPN_IncludingTables, $4, $5); if (!IS_EMPTY($6)) APPEND($4, $6);
        BUILD($$, RPN_DropCluster, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | DROP CONTEXT name
      { YYGUARD; BUILD($$, RPN_DropContext, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP DIMENSION qualified_name
      { YYGUARD; BUILD($$, RPN_DropDimension, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP EDITION name opt_cascade
      { YYGUARD; BUILD($$, RPN_DropEdition, $1, $2, $3, $4); SUPPORTED($$, "11.2.0", "DROP EDITION");
        WRAP($$, RPN_Stmt); }
    | DROP DIRECTORY qualified_name
      { YYGUARD; BUILD($$, RPN_DropDirectory, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP SYNONYM qualified_name drop_opt_synonym_force
      { YYGUARD; BUILD($$, RPN_DropSynonym, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    | DROP PUBLIC SYNONYM qualified_name drop_opt_synonym_force
      { YYGUARD; BUILD($$, RPN_DropSynonym, $1, $2, $3, $4, $5); WRAP($$, RPN_Stmt); }
    | DROP LIBRARY qualified_name
      { YYGUARD; BUILD($$, RPN_DropLibrary, $1, $2, $3); WRAP($$, RPN_Stmt); }
    | DROP DISKGROUP name drop_opt_diskgroup_contents
      { YYGUARD; BUILD($$, RPN_DropDiskgroup, $1, $2, $3, $4); SUPPORTED($$, "10.1.0", "Drop Diskgroup Statement");
        WRAP($$, RPN_Stmt); }
    | DROP DATABASE
      { YYGUARD; BUILD($$, RPN_DropDatabase, $1, $2); WRAP($$, RPN_Stmt); }
    | DROP FLASHBACK ARCHIVE name
      { YYGUARD; BUILD($$, RPN_DropFlashbackArchive, $1, $2, $3, $4); WRAP($$, RPN_Stmt); }
    ;

drop_opt_preserve_table
    : /* empty */
    | PRESERVE TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "10.1.0", "PRESERVE TABLE"); }
    ;

drop_opt_cascade_word
    : /* empty */
    | CASCADE
    ;

drop_opt_force
    : /* empty */
    | FORCE { YYGUARD; BUILD($$, RPN_Force, $1); }
    ;

drop_opt_table_force
    : /* empty */
    | FORCE { YYGUARD; BUILD($$, RPN_Force, $1); UNDOCUMENTED($$, "", "FORCE option"); }
    ;

drop_opt_synonym_force
    : /* empty */
    | FORCE { YYGUARD; BUILD($$, RPN_Force, $1); SUPPORTED($$, "9.2.0", "FORCE"); }
    ;

drop_opt_purge
    : /* empty */
    | PURGE { YYGUARD; SUPPORTED($1, "10.1.0", "PURGE"); }
    ;

drop_java_kind
    : SOURCE
    | CLASS
    | RESOURCE
    ;

drop_opt_datafiles
    : /* empty */
    | AND DATAFILES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.1", "AND DATAFILES"); }
    | KEEP DATAFILES { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "10.2.0", "KEEP DATAFILES"); }
    ;

drop_opt_diskgroup_contents
    : /* empty */
    | FORCE including_keyword CONTENTS
      { YYGUARD; WRAP($1, RPN_Force); SUPPORTED($1, "11.1.0", "FORCE"); BUILD($2, RPN_IncludingContents, $2, $3);
        BUILD($$, TMP_LIST, $1, $2); }
    | including_or_excluding CONTENTS { YYGUARD; BUILD($$, RPN_IncludingContents, $1, $2); }
    ;
