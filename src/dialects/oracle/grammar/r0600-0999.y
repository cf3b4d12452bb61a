/* Rules 600..999: the inner clauses of CREATE TRIGGER (timings, events, ON,
   FOR EACH ROW, REFERENCING, WHEN and the trigger action), CREATE VIEW,
   CREATE LIBRARY, CONTEXT, DIRECTORY, DISKGROUP, OUTLINE, OPERATOR and JAVA,
   and the clauses shared by the table, index and storage statements: sizes,
   PARALLEL, extents, constraints with their states and USING INDEX, the
   XMLINDEX name, REF constraints and the physical attributes. */

trigger_timing
    : /*#600*/ AFTER { YYGUARD; BUILD($$, RPN_TriggerTiming, $1); }
    | /*#601*/ INSTEAD OF { YYGUARD; BUILD($$, RPN_TriggerTiming, $1, $2); SUPPORTED($$, "8.0.5", "INSTEAD OF"); }
    ;

/* Every form hands up RPN_TriggerEvents followed by RPN_TriggerOn. */
trigger_on
    : /*#602*/ dml_event_list ON trigger_table_name
      { YYGUARD; BUILD($2, RPN_TriggerOn, $2, $3); WRAP($1, RPN_TriggerEvents); BUILD($$, TMP_LIST, $1, $2); }
    | /*#603*/ dml_event_list ON NESTED TABLE object_name OF qualified_name
      { YYGUARD; WRAP($5, RPN_Column); BUILD($2, RPN_TriggerOn, $2, $3, $4, $5, $6, $7); WRAP($1, RPN_TriggerEvents);
        SUPPORTED_RANGE($1, "8.0.5", $2, $7, "ON NESTED TABLE ..."); BUILD($$, TMP_LIST, $1, $2); }
    | /*#604*/ ddl_event_list trigger_on_database_or_schema
      { YYGUARD; WRAP($1, RPN_TriggerEvents); BUILD($$, TMP_LIST, $1, $2); }
    | /*#605*/ database_event_list trigger_on_database_or_schema
      { YYGUARD; WRAP($1, RPN_TriggerEvents); BUILD($$, TMP_LIST, $1, $2); }
    ;

trigger_table_name
    : /*#606*/ qualified_name
    | /*#607*/ NESTED { YYGUARD; KEYWORD_NAME($1); BUILD($$, RPN_QName, $1); }
    ;

/* A column list is valid after UPDATE only; INSERT OF and DELETE OF after an
   earlier UPDATE event are accepted as undocumented. */
dml_event_list
    : /*#608*/ DELETE_ opt_of_column_list
      { YYGUARD; if (!IS_EMPTY($2)) MESSAGE($2, SEV_ERROR, "Column list not valid for this trigger type");
        BUILD($1, RPN_TriggerEvent, $1, $2); BUILD($$, TMP_LIST2, $1); }
    | /*#609*/ INSERT opt_of_column_list
      { YYGUARD; if (!IS_EMPTY($2)) MESSAGE($2, SEV_ERROR, "Column list not valid for this trigger type");
        BUILD($1, RPN_TriggerEvent, $1, $2); BUILD($$, TMP_LIST2, $1); }
    | /*#610*/ UPDATE opt_of_column_list
      { YYGUARD; BUILD($1, RPN_TriggerEvent, $1, $2); BUILD($$, TMP_LIST2, $1); }
    | /*#611*/ dml_event_list OR UPDATE opt_of_column_list
      { YYGUARD; BUILD($3, RPN_TriggerEvent, $3, $4); APPEND($1, $2, $3); }
    | /*#612*/ dml_event_list OR INSERT opt_of_column_list
      { YYGUARD;
        if (!IS_EMPTY($4)) {
          if (HAS_SUBCHILD($1, RPT_UPDATE)) UNDOCUMENTED($4, "", "INSERT OF Column list");
          else MESSAGE($4, SEV_ERROR, "Column list not valid for this trigger type");
        }
        BUILD($3, RPN_TriggerEvent, $3, $4); APPEND($1, $2, $3); }
    | /*#613*/ dml_event_list OR DELETE_ opt_of_column_list
      { YYGUARD;
        if (!IS_EMPTY($4)) {
          if (HAS_SUBCHILD($1, RPT_UPDATE)) UNDOCUMENTED($4, "", "DELETE OF Column list");
          else MESSAGE($4, SEV_ERROR, "Column list not valid for this trigger type");
        }
        BUILD($3, RPN_TriggerEvent, $3, $4); APPEND($1, $2, $3); }
    ;

opt_of_column_list
    : /*#614*/
    | /*#615*/ OF column_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

ddl_event_list
    : /*#616*/ ddl_event { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#617*/ ddl_event_list OR ddl_event { YYGUARD; APPEND($1, $2, $3); }
    ;

ddl_event
    : /*#618*/ ALTER { YYGUARD; SUPPORTED($1, "8.1.5", "ALTER"); BUILD($$, RPN_TriggerEvent, $1); }
    | /*#619*/ ANALYZE { YYGUARD; SUPPORTED($1, "8.1.7", "ANALYZE"); BUILD($$, RPN_TriggerEvent, $1); }
    | /*#620*/ ASSOCIATE STATISTICS
      { YYGUARD; BUILD($$, RPN_TriggerEvent, $1, $2); SUPPORTED($$, "8.1.7", "ASSOCIATE STATISTICS"); }
    | /*#621*/ AUDIT { YYGUARD; SUPPORTED($1, "8.1.7", "AUDIT"); BUILD($$, RPN_TriggerEvent, $1); }
    | /*#622*/ COMMENT { YYGUARD; SUPPORTED($1, "8.1.7", "COMMENT"); BUILD($$, RPN_TriggerEvent, $1); }
    | /*#623*/ CREATE { YYGUARD; SUPPORTED($1, "8.1.7", "CREATE"); BUILD($$, RPN_TriggerEvent, $1); }
    | /*#624*/ DDL { YYGUARD; SUPPORTED($1, "8.1.7", "DDL"); BUILD($$, RPN_TriggerEvent, $1); }
    | /*#625*/ DISASSOCIATE STATISTICS
      { YYGUARD; BUILD($$, RPN_TriggerEvent, $1, $2); SUPPORTED($$, "8.1.7", "DISASSOCIATE STATISTICS"); }
    | /*#626*/ DROP { YYGUARD; SUPPORTED($1, "8.1.5", "DROP"); BUILD($$, RPN_TriggerEvent, $1); }
    | /*#627*/ GRANT { YYGUARD; SUPPORTED($1, "8.1.7", "GRANT"); BUILD($$, RPN_TriggerEvent, $1); }
    | /*#628*/ NOAUDIT { YYGUARD; SUPPORTED($1, "8.1.7", "NOAUDIT"); BUILD($$, RPN_TriggerEvent, $1); }
    | /*#629*/ RENAME { YYGUARD; SUPPORTED($1, "8.1.7", "RENAME"); BUILD($$, RPN_TriggerEvent, $1); }
    | /*#630*/ REVOKE { YYGUARD; SUPPORTED($1, "8.1.7", "REVOKE"); BUILD($$, RPN_TriggerEvent, $1); }
    | /*#631*/ TRUNCATE { YYGUARD; SUPPORTED($1, "8.1.7", "TRUNCATE"); BUILD($$, RPN_TriggerEvent, $1); }
    ;

database_event_list
    : /*#632*/ database_event { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#633*/ database_event_list OR database_event { YYGUARD; APPEND($1, $2, $3); }
    ;

database_event
    : /*#634*/ database_event_word { YYGUARD; BUILD($$, RPN_TriggerEvent, $1); }
    ;

database_event_word
    : /*#635*/ LOGON { YYGUARD; SUPPORTED($1, "8.1.5", "LOGON"); }
    | /*#636*/ LOGOFF { YYGUARD; SUPPORTED($1, "8.1.5", "LOGOFF"); }
    | /*#637*/ SERVERERROR { YYGUARD; SUPPORTED($1, "8.1.5", "SERVERERROR"); }
    | /*#638*/ SHUTDOWN { YYGUARD; SUPPORTED($1, "8.1.5", "SHUTDOWN"); }
    | /*#639*/ STARTUP { YYGUARD; SUPPORTED($1, "8.1.5", "STARTUP"); }
    | /*#640*/ SUSPEND { YYGUARD; SUPPORTED($1, "9.0.1", "SUSPEND"); }
    | /*#641*/ DB_ROLE_CHANGE { YYGUARD; SUPPORTED($1, "10.2.0", "DB_ROLE_CHANGE"); }
    ;

trigger_on_database_or_schema
    : /*#642*/ ON DATABASE { YYGUARD; BUILD($$, RPN_TriggerOn, $1, $2); }
    | /*#643*/ ON SCHEMA { YYGUARD; BUILD($$, RPN_TriggerOn, $1, $2); }
    | /*#644*/ ON ident '.' SCHEMA { YYGUARD; WRAP($2, RPN_QName); BUILD($$, RPN_TriggerOn, $1, $2, $3, $4); }
    ;

trigger_type
    : /*#645*/
    | /*#646*/ FOR EACH ROW { YYGUARD; BUILD($$, RPN_TriggerType, $1, $2, $3); }
    ;

trigger_referencing
    : /*#647*/
    | /*#648*/ REFERENCING referencing_item_list { YYGUARD; BUILD($$, RPN_TriggerReferencing, $1, $2); }
    | /*#649*/ REFERENCES referencing_item_list
      { YYGUARD; UNDOCUMENTED($1, "", "REFERENCES instead of REFERENCING"); BUILD($$, RPN_TriggerReferencing, $1, $2); }
    ;

referencing_item_list
    : /*#650*/ referencing_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#651*/ referencing_item_list referencing_item { YYGUARD; APPEND($1, $2); }
    ;

referencing_item
    : /*#652*/ OLD opt_as ident
      { YYGUARD; WRAP($3, RPN_QName); BUILD($2, RPN_Alias, $2, $3); BUILD($$, RPN_TriggerReferencingItem, $1, $2); }
    | /*#653*/ new_keyword opt_as ident
      { YYGUARD; WRAP($3, RPN_QName); BUILD($2, RPN_Alias, $2, $3); BUILD($$, RPN_TriggerReferencingItem, $1, $2); }
    | /*#654*/ PARENT_ opt_as ident
      { YYGUARD; WRAP($3, RPN_QName); BUILD($2, RPN_Alias, $2, $3); SUPPORTED($1, "8.1.5", "PARENT");
        BUILD($$, RPN_TriggerReferencingItem, $1, $2); }
    ;

trigger_when
    : /*#655*/
    | /*#656*/ when_condition { YYGUARD; BUILD($$, RPN_TriggerWhen, $1); }
    ;

when_condition
    : /*#657*/ WHEN '(' condition ')'
      { YYGUARD; BUILD($2, RPN_Expr, $2, $3, $4); EXPR_CAT($2, 35); BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_when_clause
    : /*#658*/
    | /*#659*/ when_clause
    ;

when_clause
    : /*#660*/ WHEN condition { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

trigger_action_stmt_list
    : /*#661*/ trigger_action { YYGUARD; BUILD($$, RPN_StmtList, $1); }
    ;

trigger_action
    : /*#662*/ trigger_declare_block
    | /*#663*/ trigger_begin_block
    | /*#664*/ CALL routine_call opt_call_semicolon
      { YYGUARD; BUILD($1, RPN_Call, $1, $2); WRAP($1, RPN_Stmt); SUPPORTED($1, "8.1.5", "CALL procedure");
        BUILD($$, TMP_LIST, $1, $3); }
    ;

opt_call_semicolon
    : /*#665*/
    | /*#666*/ ';'
    ;

/* The block's language is pushed before the lexer reads the first token of
   the declarations (the only action of the state after DECLARE). */
declare_block_start
    : /*#667*/ { YYGUARD; PUSH_LANG(0x140000, "plsql_block w/ DECLARE"); }
    ;

declare_section_end
    : /*#668*/
    ;

trigger_declare_block
    : /*#669*/ DECLARE declare_block_start opt_plsql_declarations declare_section_end BEGIN block_statements END end_label ';'
      { YYGUARD; BUILD($1, RPN_DeclSet, $1, $3); WRAP($1, RPN_Stmt); WRAP($1, RPN_StmtList);
        if (!IS_EMPTY($8)) CHECK_EVENT($8, 17);
        BUILD($1, RPN_Block, $1, $5, $6, $7, $8); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $9);
        POP_LANG("plsql_block w/ DECLARE"); }
    | /*#670*/ declare2_clause
    ;

begin_block_start
    : /*#671*/ { YYGUARD; PUSH_LANG(0x140000, "plsql_block w/ BEGIN"); }
    ;

trigger_begin_block
    : /*#672*/ BEGIN begin_block_start block_statements END end_label ';'
      { YYGUARD; if (!IS_EMPTY($5)) CHECK_EVENT($5, 17);
        BUILD($1, RPN_Block, $1, $3, $4, $5); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $6);
        POP_LANG("plsql_block w/ BEGIN"); }
    | /*#673*/ begin2_clause
    ;

create_or_replace
    : /*#674*/ CREATE
    | /*#675*/ CREATE OR REPLACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* A view with an OF clause takes the first form (no EDITIONING). */
create_view
    : /*#676*/ create_or_replace force_create_view VIEW object_view_definition
      { YYGUARD; BUILD($1, RPN_CreateView, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    | /*#677*/ create_or_replace force_create_view editioning VIEW view_definition
      { YYGUARD; if (!IS_EMPTY($3)) CHECK_EVENT($3, 21);
        BUILD($1, RPN_CreateView, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    ;

force_create_view
    : /*#678*/
    | /*#679*/ FORCE { YYGUARD; BUILD($$, RPN_ForceCreateView, $1); }
    | /*#680*/ NOFORCE { YYGUARD; BUILD($$, RPN_ForceCreateView, $1); }
    ;

editioning
    : /*#681*/
    | /*#682*/ EDITIONING { YYGUARD; BUILD($$, RPN_Editioning, $1); SUPPORTED($$, "11.2.0", "EDITIONING"); }
    ;

view_clause
    : /*#683*/ VIEW object_view_definition { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#684*/ VIEW view_definition { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

view_definition
    : /*#685*/ qualified_name opt_view_alias_list AS query opt_view_restriction
      { YYGUARD; BUILD($3, RPN_CreateAs, $3, $4); CHECK_EVENT($3, 116); BUILD($$, TMP_LIST, $1, $2, $3, $5); }
    ;

object_view_definition
    : /*#686*/ qualified_name object_view_of_clause AS query opt_view_restriction
      { YYGUARD; BUILD($3, RPN_CreateAs, $3, $4); BUILD($$, TMP_LIST, $1, $2, $3, $5); }
    ;

opt_view_alias_list
    : /*#687*/
    | /*#688*/ '(' view_alias_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

object_view_of_clause
    : /*#689*/ object_view_type_clause
      { YYGUARD; VERSION($1, "", "8.0.5", "9.0.1", "", "Object without constraint list"); }
    | /*#690*/ object_view_type_clause '(' object_view_properties ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); SUPPORTED($$, "9.0.1", "Object with constraint list"); }
    | /*#691*/ xml_view { YYGUARD; SUPPORTED($1, "9.2.0", "CREATE VIEW ... OF XMLTYPE"); }
    ;

/* OF "XMLTYPE" (or "SYS"."XMLTYPE") written as quoted identifiers is the
   XMLType view: the object-view reading gives way while other readings live
   (a trial action, so that the test runs while the thread explores). */
object_view_type_clause
    : /*#692*/ OF qualified_name opt_object_view_identifier
      [ if (EXPLORING && (UPPER_IS($2, "\"XMLTYPE\"") || UPPER_IS($2, "\"SYS\".\"XMLTYPE\""))) DIE_IF_OTHERS;
        YYGUARD; WRAP($2, RPN_DataType); BUILD($$, TMP_LIST, $1, $2, $3); ]
    ;

object_view_properties
    : /*#693*/ object_view_property { YYGUARD; BUILD($$, RPN_RelationalProperties, $1); }
    | /*#694*/ object_view_properties ',' object_view_property { YYGUARD; APPEND($1, $2, $3); }
    ;

object_view_property
    : /*#695*/ view_out_of_line_constraint { YYGUARD; SUPPORTED($$, "9.0.1", "View constraint"); }
    | /*#696*/ name view_inline_constraint
      { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2); SUPPORTED($$, "9.0.1", "Column constraint"); }
    ;

/* The object identifier clause follows RPN_XmlView as its sibling. */
xml_view
    : /*#697*/ OF xmltype_name_item opt_xmlschema_specs_and_varrays opt_xml_view_identifier
      { YYGUARD; BUILD($1, RPN_XmlView, $1, $2, $3); BUILD($$, TMP_LIST, $1, $4); }
    ;

xmltype_name_item
    : /*#698*/ xmltype_name
    ;

view_alias_list
    : /*#699*/ view_alias_item { YYGUARD; BUILD($$, RPN_RelationalProperties, $1); }
    | /*#700*/ view_alias_list ',' view_alias_item { YYGUARD; APPEND($1, $2, $3); }
    ;

view_alias_item
    : /*#701*/ view_out_of_line_constraint { YYGUARD; SUPPORTED($$, "9.0.1", "View constraint"); }
    | /*#702*/ view_alias_name { YYGUARD; BUILD($$, RPN_ColumnSpec, $1); }
    | /*#703*/ view_alias_name view_inline_constraint
      { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2); SUPPORTED($$, "9.0.1", "Column constraint"); }
    ;

view_out_of_line_constraint
    : /*#704*/ opt_constraint_name out_of_line_key_constraint view_constraint_state
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3); }
    ;

view_inline_constraint
    : /*#705*/ opt_constraint_name inline_key_constraint view_constraint_state
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3); }
    ;

/* A view constraint always ends in DISABLE NOVALIDATE. */
view_constraint_state
    : /*#706*/ rely DISABLE NOVALIDATE
      { YYGUARD; WRAP($2, RPN_Enable); WRAP($3, RPN_Validate); BUILD($$, RPN_ConstraintAttributes, $1, $2, $3); }
    ;

rely
    : /*#707*/
    | /*#708*/ RELY { YYGUARD; BUILD($$, RPN_Rely, $1); }
    | /*#709*/ NORELY { YYGUARD; BUILD($$, RPN_Rely, $1); }
    ;

view_alias_name
    : /*#710*/ name
    | /*#711*/ primary_or_foreign { YYGUARD; KEYWORD_NAME($1); BUILD($$, RPN_QName, $1); }
    ;

primary_or_foreign
    : /*#712*/ PRIMARY
    | /*#713*/ FOREIGN
    ;

opt_object_view_identifier
    : /*#714*/
    | /*#715*/ WITH OBJECT object_identifier_word DEFAULT
      { YYGUARD; WRAP($4, RPN_Default); BUILD($$, RPN_OIDClause, $1, $2, $3, $4); SUPPORTED($$, "8.0.5", "WITH OBJECT ..."); }
    | /*#716*/ WITH OBJECT object_identifier_word paren_identifier_column_list
      { YYGUARD; BUILD($$, RPN_OIDClause, $1, $2, $3, $4); SUPPORTED($$, "8.0.5", "WITH OBJECT ..."); }
    | /*#717*/ UNDER qualified_name { YYGUARD; BUILD($$, RPN_BaseView, $1, $2); SUPPORTED($$, "9.0.1", "UNDER name"); }
    ;

object_identifier_word
    : /*#718*/ OID { YYGUARD; DEPRECATED($1, "9.0.1", "use IDENTIFIER", "OID"); }
    | /*#719*/ ID { YYGUARD; DEPRECATED($1, "9.0.1", "use IDENTIFIER", "ID"); }
    | /*#720*/ IDENTIFIER { YYGUARD; SUPPORTED($1, "9.0.1", "IDENTIFIER"); }
    ;

opt_xml_view_identifier
    : /*#721*/
    | /*#722*/ WITH OBJECT object_identifier_word DEFAULT
      { YYGUARD; WRAP($4, RPN_Default); BUILD($$, RPN_OIDClause, $1, $2, $3, $4); }
    | /*#723*/ WITH OBJECT object_identifier_word expr_or_expr_list
      { YYGUARD; BUILD($$, RPN_OIDClause, $1, $2, $3, $4); }
    ;

paren_identifier_column_list
    : /*#724*/ '(' column_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_view_restriction
    : /*#725*/
    | /*#726*/ view_restriction
    ;

view_restriction
    : /*#727*/ WITH READ ONLY { YYGUARD; BUILD($$, RPN_WithReadOnly, $1, $2, $3); }
    | /*#728*/ WITH CHECK OPTION { YYGUARD; BUILD($$, RPN_WithCheckOption, $1, $2, $3); }
    | /*#729*/ WITH CHECK OPTION CONSTRAINT name
      { YYGUARD; BUILD($4, RPN_Constraint, $4, $5); CONSTRAINT_CAT($4, 40); BUILD($$, RPN_WithCheckOption, $1, $2, $3, $4); }
    ;

create_library
    : /*#730*/ CREATE library_clause opt_semicolon
      { YYGUARD; BUILD($1, RPN_CreateLibrary, $1, $2); SUPPORTED($1, "8.1.5", "Create Library Statement");
        WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $3); }
    | /*#731*/ CREATE OR REPLACE library_clause opt_semicolon
      { YYGUARD; BUILD($1, RPN_CreateLibrary, $1, $2, $3, $4); SUPPORTED($1, "8.1.5", "Create Library Statement");
        WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $5); }
    ;

library_clause
    : /*#732*/ LIBRARY qualified_name opt_trusted is_or_as library_file_spec opt_agent_clause
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

opt_trusted
    : /*#733*/
    | /*#734*/ TRUSTED
    ;

library_file_spec
    : /*#735*/ string_value
    | /*#736*/ STATIC
    ;

opt_agent_clause
    : /*#737*/
    | /*#738*/ AGENT string_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.1", "AGENT string"); }
    ;

create_context
    : /*#739*/ create_or_replace CONTEXT name USING qualified_name opt_initialized_clause
      { YYGUARD; BUILD($4, RPN_UsingClause_Todo, $4, $5); BUILD($1, RPN_CreateContext, $1, $2, $3, $4, $6);
        BUILD($$, RPN_Stmt, $1); }
    ;

opt_initialized_clause
    : /*#740*/
    | /*#741*/ INITIALIZED externally_or_globally
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.1", "INITIALIZED EXTERNALLY|GLOBALLY"); }
    | /*#742*/ ACCESSED GLOBALLY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.1", "ACCESSED GLOBALLY"); }
    ;

externally_or_globally
    : /*#743*/ EXTERNALLY
    | /*#744*/ GLOBALLY
    ;

create_directory
    : /*#745*/ create_or_replace DIRECTORY name AS string_value
      { YYGUARD; WRAP($5, RPN_DirectoryPath); BUILD($1, RPN_CreateDirectory, $1, $2, $3, $4, $5); BUILD($$, RPN_Stmt, $1); }
    ;

create_diskgroup
    : /*#746*/ CREATE DISKGROUP diskgroup_name opt_redundancy diskgroup_disk_list opt_diskgroup_attribute_clause
      { YYGUARD; BUILD($1, RPN_CreateDiskgroup, $1, $2, $3, $4, $5, $6);
        SUPPORTED($1, "10.1.0", "Create Diskgroup Statement"); BUILD($$, RPN_Stmt, $1); }
    ;

opt_diskgroup_attribute_clause
    : /*#747*/
    | /*#748*/ ATTRIBUTE diskgroup_attribute_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "11.2.0", "ATTRIBUTE"); }
    ;

diskgroup_attribute_list
    : /*#749*/ diskgroup_attribute_item { YYGUARD; BUILD($$, RPN_DiskgroupAttributeList, $1); }
    | /*#750*/ diskgroup_attribute_list ',' diskgroup_attribute_item { YYGUARD; APPEND($1, $2, $3); }
    ;

opt_redundancy
    : /*#751*/
    | /*#752*/ redundancy_level REDUNDANCY { YYGUARD; BUILD($$, RPN_Redundancy, $1, $2); }
    ;

redundancy_level
    : /*#753*/ HIGH
    | /*#754*/ NORMAL
    | /*#755*/ EXTERNAL
    ;

diskgroup_disk_list
    : /*#756*/ diskgroup_disk { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#757*/ diskgroup_disk_list diskgroup_disk { YYGUARD; APPEND($1, $2); }
    ;

diskgroup_disk
    : /*#758*/ opt_quorum_or_regular_item opt_disk_failgroup DISK disk_specification_list
      { YYGUARD; BUILD($$, RPN_DiskgroupDisk, $1, $2, $3, $4); }
    ;

opt_quorum_or_regular
    : /*#759*/
    | /*#760*/ QUORUM
    | /*#761*/ REGULAR
    ;

opt_disk_failgroup
    : /*#762*/
    | /*#763*/ FAILGROUP ident { YYGUARD; BUILD($$, RPN_DiskFailgroup, $1, $2); }
    ;

create_outline
    : /*#764*/ create_or_replace opt_public_or_private OUTLINE name opt_outline_category outline_on_statement
      { YYGUARD; if (!IS_EMPTY($2)) SUPPORTED($2, "9.0.1", "PUBLIC | PRIVATE");
        BUILD($1, RPN_CreateOutline, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    | /*#765*/ create_or_replace opt_public_or_private OUTLINE name outline_from_source opt_outline_category
      { YYGUARD; if (!IS_EMPTY($2)) SUPPORTED($2, "9.0.1", "PUBLIC | PRIVATE");
        BUILD($1, RPN_CreateOutline, $1, $2, $3, $4, $5, $6); BUILD($$, RPN_Stmt, $1); }
    ;

opt_public_or_private
    : /*#766*/
    | /*#767*/ PRIVATE
    | /*#768*/ PUBLIC
    ;

outline_on_statement
    : /*#769*/ ON select_statement { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#770*/ ON delete_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#771*/ ON insert_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#772*/ ON update_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#773*/ ON create_table { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

outline_from_source
    : /*#774*/ FROM name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.0.1", "FROM outline"); }
    | /*#775*/ FROM PUBLIC name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.0.1", "FROM PUBLIC outline"); }
    | /*#776*/ FROM PRIVATE name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); SUPPORTED($$, "9.0.1", "FROM PRIVATE outline"); }
    ;

opt_outline_category
    : /*#777*/
    | /*#778*/ FOR CATEGORY name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

create_operator
    : /*#779*/ create_or_replace OPERATOR qualified_name binding_clause
      { YYGUARD; BUILD($1, RPN_CreateOperator, $1, $2, $3, $4); BUILD($$, RPN_Stmt, $1); }
    ;

binding_clause
    : /*#780*/ BINDING binding_items { YYGUARD; BUILD($$, RPN_BindingClause, $1, $2); }
    ;

binding_items
    : /*#781*/ binding_item_list
    ;

binding_item_list
    : /*#782*/ binding_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#783*/ binding_item_list ',' binding_item { YYGUARD; APPEND($1, $2, $3); }
    ;

binding_item
    : /*#784*/ '(' type_spec_list ')' RETURN type_spec implementation_clause opt_without_column_data operator_using_function
      { YYGUARD; BUILD($$, RPN_BindingItem, $1, $2, $3, $4, $5, $6, $7, $8); }
    ;

/* Without a context clause the binding has no implementation clause. */
implementation_clause
    : /*#785*/ ANCILLARY TO ancillary_operator_list { YYGUARD; BUILD($$, RPN_ImplementationClause, $1, $2, $3); }
    | /*#786*/ operator_context { YYGUARD; if (!IS_EMPTY($1)) BUILD($$, RPN_ImplementationClause, $1); }
    ;

ancillary_operator_list
    : /*#787*/ ancillary_operator { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#788*/ ancillary_operator_list ',' ancillary_operator { YYGUARD; APPEND($1, $2, $3); }
    ;

ancillary_operator
    : /*#789*/ qualified_name '(' type_spec_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

operator_context
    : /*#790*/ WITH INDEX CONTEXT ',' SCAN CONTEXT qualified_name opt_compute_ancillary_data opt_with_column_context
      { YYGUARD; BUILD($$, RPN_OperatorContext, $1, $2, $3, $4, $5, $6, $7, $8, $9); }
    | /*#791*/ opt_with_column_context { YYGUARD; if (!IS_EMPTY($1)) BUILD($$, RPN_OperatorContext, $1); }
    ;

opt_compute_ancillary_data
    : /*#792*/
    | /*#793*/ COMPUTE ANCILLARY DATA { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_with_column_context
    : /*#794*/
    | /*#795*/ WITH COLUMN CONTEXT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_without_column_data
    : /*#796*/
    | /*#797*/ WITHOUT COLUMN DATA { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); UNDOCUMENTED($$, "", "WITHOUT COLUMN DATA"); }
    ;

operator_using_function
    : /*#798*/ USING object_name { YYGUARD; BUILD($$, RPN_UsingClause_Todo, $1, $2); }
    ;

create_java
    : /*#799*/ CREATE create_java_body trailing_semicolons
      { YYGUARD; BUILD($1, RPN_CreateJava, $1, $2); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $3); }
    | /*#800*/ CREATE OR REPLACE create_java_body trailing_semicolons
      { YYGUARD; BUILD($1, RPN_CreateJava, $1, $2, $3, $4); WRAP($1, RPN_Stmt); BUILD($$, TMP_LIST, $1, $5); }
    ;

create_java_body
    : /*#801*/ opt_noforce JAVA java_object_name opt_authid opt_java_resolver_list_clause java_source
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#802*/ and_resolve_or_compile opt_noforce JAVA java_object_name opt_authid opt_java_resolver_list_clause java_source
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    | /*#803*/ JAVA SYSTEM
      { YYGUARD; BUILD($$, RPN_JavaSystem, $1, $2); UNDOCUMENTED($$, "", "CREATE [OR REPLACE] JAVA SYSTEM"); }
    ;

and_resolve_or_compile
    : /*#804*/ AND resolve_or_compile { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

resolve_or_compile
    : /*#805*/ RESOLVE { YYGUARD; BUILD($$, RPN_Resolve, $1); }
    | /*#806*/ COMPILE { YYGUARD; BUILD($$, RPN_Compile, $1); }
    ;

opt_noforce
    : /*#807*/
    | /*#808*/ NOFORCE
    ;

java_object_name
    : /*#809*/ source_or_resource NAMED qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#810*/ CLASS
    | /*#811*/ CLASS SCHEMA ident { YYGUARD; WRAP($3, RPN_QName); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

source_or_resource
    : /*#812*/ SOURCE
    | /*#813*/ RESOURCE
    ;

opt_java_resolver_list_clause
    : /*#814*/
    | /*#815*/ java_resolver_list_clause
    ;

java_resolver_list_clause
    : /*#816*/ RESOLVER '(' java_resolver_list ')' { YYGUARD; BUILD($$, RPN_JavaResolverListClause, $1, $2, $3, $4); }
    ;

java_resolver_list
    : /*#817*/ java_resolver_item { YYGUARD; BUILD($$, RPN_JavaResolverList, $1); }
    | /*#818*/ java_resolver_list java_resolver_item { YYGUARD; APPEND($1, $2); }
    ;

java_resolver_item
    : /*#819*/ '(' java_resolver_pattern opt_resolver_comma ident ')'
      { YYGUARD; BUILD($$, RPN_JavaResolverItem, $1, $2, $3, $4, $5); }
    | /*#820*/ '(' java_resolver_pattern opt_resolver_comma '-' ')'
      { YYGUARD; RENAME($4, RPT_Identifier_); BUILD($$, RPN_JavaResolverItem, $1, $2, $3, $4, $5); }
    ;

java_resolver_pattern
    : /*#821*/ ident
    | /*#822*/ '*' { YYGUARD; RENAME($1, RPT_Identifier_); $$ = $1; }
    ;

opt_resolver_comma
    : /*#823*/
    | /*#824*/ ','
    ;

java_source
    : /*#825*/ USING BFILE '(' name ',' string_value ')'
      { YYGUARD; RENAME($6, RPT_Identifier_); WRAP($6, RPN_QName); BUILD($$, RPN_JavaSource, $1, $2, $3, $4, $5, $6, $7); }
    | /*#826*/ USING BFILE query_expr { YYGUARD; BUILD($$, RPN_JavaSource, $1, $2, $3); }
    | /*#827*/ USING clob_or_blob query_expr { YYGUARD; BUILD($$, RPN_JavaSource, $1, $2, $3); }
    | /*#828*/ USING string_literal { YYGUARD; BUILD($$, RPN_JavaSource, $1, $2); }
    ;

/* The rest of the chunk after AS is the Java source, read as one literal
   (free-text mode 3, set before the lexer reads the token after AS). */
java_source_text_start
    : /*#829*/ { YYGUARD; FREE_TEXT(3); }
    ;

java_source
    : /*#830*/ AS java_source_text_start opt_stringliteral { YYGUARD; BUILD($$, RPN_JavaSource, $1, $3); }
    ;

clob_or_blob
    : /*#831*/ CLOB
    | /*#832*/ BLOB
    ;

trailing_semicolons
    : /*#833*/
    | /*#834*/ trailing_semicolons ';'
      { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

opt_k_or_m
    : /*#835*/
    | /*#836*/ k_or_m
    ;

k_or_m
    : /*#837*/ K
    | /*#838*/ M
    ;

opt_k
    : /*#839*/
    | /*#840*/ K
    ;

size_clause
    : /*#841*/ size_value { YYGUARD; BUILD($$, RPN_SizeClause, $1); }
    ;

size_value
    : /*#842*/ semantic_integer opt_size_unit { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_size_unit
    : /*#843*/
    | /*#844*/ K
    | /*#845*/ M
    | /*#846*/ G { YYGUARD; SUPPORTED($1, "10.1.0", "GIGABYTE"); }
    | /*#847*/ T { YYGUARD; SUPPORTED($1, "10.1.0", "TERABYTE"); }
    | /*#848*/ P { YYGUARD; SUPPORTED($1, "10.2.0", "PETABYTE"); }
    | /*#849*/ E { YYGUARD; SUPPORTED($1, "10.2.0", "EXABYTE"); }
    ;

opt_size_keyword_clause
    : /*#850*/
    | /*#851*/ size_keyword_clause
    ;

size_keyword_clause
    : /*#852*/ SIZE size_value { YYGUARD; BUILD($$, RPN_SizeClause, $1, $2); }
    ;

opt_parallel_clause
    : /*#853*/
    | /*#854*/ parallel_clause
    ;

parallel_clause
    : /*#855*/ NOPARALLEL { YYGUARD; BUILD($$, RPN_ParallelClause, $1); CHECK_EVENT($$, 12); }
    | /*#856*/ PARALLEL { YYGUARD; BUILD($$, RPN_ParallelClause, $1); CHECK_EVENT($$, 12); }
    | /*#857*/ PARALLEL integer_value { YYGUARD; BUILD($$, RPN_ParallelClause, $1, $2); CHECK_EVENT($$, 12); }
    | /*#858*/ PARALLEL '(' parallel_item_list ')'
      { YYGUARD; BUILD($$, RPN_ParallelClause, $1, $2, $3, $4); CHECK_EVENT($$, 12); }
    ;

/* The items of one list are compared with each other (DEGREE and INSTANCES
   at most once each). */
parallel_item_list
    : /*#859*/ parallel_item { YYGUARD; BUILD($$, RPN_ParallelItemList, $1); USEQ_DOMAIN($$, 289002); }
    | /*#860*/ parallel_item_list parallel_item { YYGUARD; APPEND($1, $2); }
    ;

parallel_item
    : /*#861*/ DEGREE integer_value { YYGUARD; BUILD($$, RPN_ParallelItem, $1, $2); USEQ($$, 1001, 289002); }
    | /*#862*/ DEGREE DEFAULT { YYGUARD; BUILD($$, RPN_ParallelItem, $1, $2); USEQ($$, 1001, 289002); }
    | /*#863*/ INSTANCES integer_value { YYGUARD; BUILD($$, RPN_ParallelItem, $1, $2); USEQ($$, 1002, 289002); }
    | /*#864*/ INSTANCES DEFAULT { YYGUARD; BUILD($$, RPN_ParallelItem, $1, $2); USEQ($$, 1002, 289002); }
    ;

/* In managed standby recovery the degree follows the clause as its sibling. */
managed_recovery_parallel_clause
    : /*#865*/ NOPARALLEL { YYGUARD; BUILD($$, RPN_ParallelClause, $1); SUPPORTED($$, "9.2.0", "NOPARALLEL"); }
    | /*#866*/ PARALLEL { YYGUARD; BUILD($$, RPN_ParallelClause, $1); SUPPORTED($$, "9.2.0", "PARALLEL"); }
    | /*#867*/ PARALLEL integer_value
      { YYGUARD; WRAP($1, RPN_ParallelClause); BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "9.2.0", "PARALLEL"); }
    ;

allocate_extent
    : /*#868*/ ALLOCATE EXTENT opt_allocate_extent_options
      { YYGUARD; BUILD($$, RPN_AllocateExtent, $1, $2, $3); CHECK_EVENT($$, 13); }
    ;

opt_allocate_extent_options
    : /*#869*/
    | /*#870*/ '(' allocate_extent_option_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

allocate_extent_option_list
    : /*#871*/ allocate_extent_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#872*/ allocate_extent_option_list allocate_extent_option { YYGUARD; APPEND($1, $2); }
    ;

allocate_extent_option
    : /*#873*/ SIZE size_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#874*/ DATAFILE string_literal { YYGUARD; BUILD($$, RPN_Datafile, $1, $2); }
    | /*#875*/ INSTANCE integer_value
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 212); BUILD($$, RPN_Instance, $1, $2); }
    ;

deallocate_unused
    : /*#876*/ DEALLOCATE UNUSED { YYGUARD; BUILD($$, RPN_DeallocateUnused, $1, $2); CHECK_EVENT($$, 13); }
    | /*#877*/ DEALLOCATE UNUSED KEEP size_clause
      { YYGUARD; BUILD($$, RPN_DeallocateUnused, $1, $2, $3, $4); CHECK_EVENT($$, 13); }
    ;

out_of_line_constraint
    : /*#878*/ opt_constraint_name out_of_line_constraint_body opt_constraint_attributes
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3); }
    ;

/* A named constraint may read the same text as another construct (a keyword
   taken as the name): the two readings carry different tickets, so one of
   them is dropped without an ambiguity error. */
opt_constraint_name
    : /*#879*/
    | /*#880*/ CONSTRAINT constraint_name [ CONFLICT_TICKET(); YYGUARD; BUILD($$, TMP_LIST, $1, $2); ]
    | /*#881*/ CONSTRAINTS constraint_name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); UNDOCUMENTED($1, "", "CONSTRAINTS"); }
    ;

constraint_name
    : /*#882*/ name
    | /*#883*/ keyword_constraint_name { YYGUARD; KEYWORD_NAME($1); BUILD($$, RPN_QName, $1); }
    ;

keyword_constraint_name
    : /*#884*/ references_word
    | /*#885*/ SORT
    | /*#886*/ ENCRYPT
    | /*#887*/ DECRYPT
    | /*#888*/ GENERATED
    | /*#889*/ constraint_keyword
    ;

out_of_line_constraint_body
    : /*#890*/ out_of_line_key_constraint
    | /*#891*/ CHECK '(' condition ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); CONSTRAINT_CAT($$, 40); }
    ;

out_of_line_key_constraint
    : /*#892*/ UNIQUE paren_column_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); CONSTRAINT_CAT($$, 36); }
    | /*#893*/ PRIMARY KEY paren_column_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); CONSTRAINT_CAT($$, 37); }
    | /*#894*/ FOREIGN KEY paren_column_list references_word qualified_name opt_paren_column_list references_action
      { YYGUARD; BUILD($4, RPN_References, $4, $5, $6, $7); BUILD($$, TMP_LIST, $1, $2, $3, $4);
        CONSTRAINT_CAT($$, 39); }
    ;

references_word
    : /*#895*/ REFERENCING { YYGUARD; UNDOCUMENTED($1, "", "REFERENCING instead of REFERENCES"); }
    | /*#896*/ REFERENCES
    ;

references_action
    : /*#897*/
    | /*#898*/ ON DELETE_ CASCADE { YYGUARD; BUILD($$, RPN_ReferencesAction, $1, $2, $3); REFACTION_CAT($$, 35); }
    | /*#899*/ ON DELETE_ SET NULL_
      { YYGUARD; BUILD($$, RPN_ReferencesAction, $1, $2, $3, $4); REFACTION_CAT($$, 36); }
    ;

inline_constraint
    : /*#900*/ opt_constraint_name inline_constraint_body opt_constraint_attributes
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3); }
    ;

inline_constraint_body
    : /*#901*/ inline_key_constraint
    | /*#902*/ NOT_ NULL_
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); CONSTRAINT_CAT($$, 35); CONSTRAINT_CAT($$, NOT_BIT); }
    | /*#903*/ NULL_ { YYGUARD; CONSTRAINT_CAT($1, 35); $$ = $1; }
    | /*#904*/ CHECK '(' condition ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); CONSTRAINT_CAT($$, 40); }
    ;

inline_key_constraint
    : /*#905*/ UNIQUE { YYGUARD; CONSTRAINT_CAT($1, 36); $$ = $1; }
    | /*#906*/ PRIMARY KEY { YYGUARD; BUILD($$, TMP_LIST, $1, $2); CONSTRAINT_CAT($$, 37); }
    | /*#907*/ references_word qualified_name opt_referenced_column references_action
      { YYGUARD; BUILD($1, RPN_References, $1, $2, $3, $4); BUILD($$, TMP_LIST, $1); CONSTRAINT_CAT($$, 39); }
    ;

/* An inline REFERENCES names at most one column. */
opt_referenced_column
    : /*#908*/
    | /*#909*/ '(' qualified_name ')'
      { YYGUARD; WRAP($2, RPN_Column); WRAP($2, RPN_ColumnList); BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

/* The state items are compared with each other; their records stay with
   this RPN_ConstraintAttributes node. */
opt_constraint_attributes
    : /*#910*/
    | /*#911*/ constraint_attributes { YYGUARD; USEQ_DOMAIN($1, 289004); }
    ;

constraint_attributes
    : /*#912*/ constraint_attribute { YYGUARD; BUILD($$, RPN_ConstraintAttributes, $1); }
    | /*#913*/ constraint_attributes constraint_attribute { YYGUARD; APPEND($1, $2); }
    ;

constraint_attribute
    : /*#914*/ constraint_attribute_kind
    ;

constraint_attribute_kind
    : /*#915*/ constraint_state_item
    | /*#916*/ using_index_clause
    ;

constraint_state_item
    : /*#917*/ DEFERRABLE { YYGUARD; BUILD($$, RPN_Deferrable, $1); USEQ($$, 1001, 289004); }
    | /*#918*/ NOT_ DEFERRABLE { YYGUARD; BUILD($$, RPN_Deferrable, $1, $2); USEQ($$, 1002, 289004); }
    | /*#919*/ INITIALLY IMMEDIATE { YYGUARD; BUILD($$, RPN_Initially, $1, $2); USEQ($$, 1003, 289004); }
    | /*#920*/ INITIALLY DEFERRED { YYGUARD; BUILD($$, RPN_Initially, $1, $2); USEQ($$, 1003, 289004); }
    | /*#921*/ ENABLE { YYGUARD; BUILD($$, RPN_Enable, $1); USEQ($$, 1004, 289004); }
    | /*#922*/ DISABLE { YYGUARD; BUILD($$, RPN_Enable, $1); USEQ($$, 1004, 289004); }
    | /*#923*/ DISABLE CASCADE { YYGUARD; BUILD($$, RPN_Enable, $1, $2); USEQ($$, 1004, 289004); }
    | /*#924*/ VALIDATE { YYGUARD; BUILD($$, RPN_Validate, $1); USEQ($$, 1005, 289004); }
    | /*#925*/ NOVALIDATE { YYGUARD; BUILD($$, RPN_Validate, $1); USEQ($$, 1005, 289004); }
    | /*#926*/ RELY { YYGUARD; BUILD($$, RPN_Rely, $1); USEQ($$, 1006, 289004); }
    | /*#927*/ NORELY { YYGUARD; BUILD($$, RPN_Rely, $1); USEQ($$, 1006, 289004); }
    | /*#928*/ EXCEPTIONS INTO qualified_name
      { YYGUARD; BUILD($2, RPN_IntoTable, $2, $3); BUILD($$, RPN_ExceptionsInto, $1, $2); USEQ($$, 1007, 289004); }
    ;

opt_using_index_clause
    : /*#929*/
    | /*#930*/ using_index_clause
    ;

using_index_clause
    : /*#931*/ using_index
    | /*#932*/ using_index_create_index
    ;

/* Index properties after USING INDEX may also read as properties of the
   enclosing statement: both readings take a conflict ticket, so they meet
   without an ambiguity message. */
using_index
    : /*#933*/ USING INDEX
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_UsingIndex, $1, $2);
        UNDOCUMENTED($$, "", "USING INDEX (without name, index properties or create index)"); ]
    | /*#934*/ USING INDEX using_index_property_list
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_UsingIndex, $1, $2, $3); ]
    | /*#935*/ USING INDEX using_index_name
      { YYGUARD; BUILD($$, RPN_UsingIndex, $1, $2, $3); SUPPORTED($$, "9.0.1", "USING INDEX [schema.]index"); }
    ;

using_index_create_index
    : /*#936*/ USING INDEX '(' create_index ')'
      { YYGUARD; BUILD($$, RPN_UsingIndex, $1, $2, $3, $4, $5);
        SUPPORTED($$, "9.0.1", "USING INDEX ( Create Index Statement )"); }
    ;

using_index_name
    : /*#937*/ qualified_name
    | /*#938*/ GLOBAL { YYGUARD; KEYWORD_NAME($1); BUILD($$, RPN_QName, $1); }
    ;

xmlindex_clause
    : /*#939*/ opt_xdb_prefix XMLINDEX opt_indextype_local_clause opt_parallel_clause opt_parameters
      { YYGUARD; RENAME($2, RPT_KeywordIdentifier); BUILD($2, RPN_QName, $1, $2); BUILD($$, TMP_LIST, $2, $3, $4, $5); }
    ;

opt_indextype_local_clause
    : /*#940*/
    | /*#941*/ indextype_local_item
    ;

indextype_local_item
    : /*#942*/ indextype_local_clause
    ;

indextype_local_clause
    : /*#943*/ LOCAL
    | /*#944*/ LOCAL '(' local_partitioning ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

local_partitioning
    : /*#945*/ indextype_local_partition { YYGUARD; BUILD($$, RPN_LocalPartitioning, $1); }
    | /*#946*/ local_partitioning ',' indextype_local_partition { YYGUARD; APPEND($1, $2, $3); }
    ;

indextype_local_partition
    : /*#947*/ PARTITION name opt_parameters { YYGUARD; BUILD($$, RPN_IndextypeLocalPartition, $1, $2, $3); }
    ;

opt_xdb_prefix
    : /*#948*/
    | /*#949*/ XDB '.' { YYGUARD; RENAME($1, RPT_KeywordIdentifier); BUILD($$, TMP_LIST, $1, $2); }
    ;

using_index_property_list
    : /*#950*/ using_index_property { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#951*/ using_index_property_list using_index_property { YYGUARD; APPEND($1, $2); }
    ;

using_index_property
    : /*#952*/ global_partitioning { YYGUARD; BUILD($$, RPN_Todo, $1); }
    | /*#953*/ local_partition_index_clause { YYGUARD; BUILD($$, RPN_Todo, $1); }
    | /*#954*/ using_index_attribute
    ;

using_index_attribute
    : /*#955*/ using_index_physical_property
    | /*#956*/ ONLINE { YYGUARD; BUILD($$, RPN_Online, $1); }
    | /*#957*/ compute_clause
    | /*#958*/ compression_clause_item
    | /*#959*/ sort_or_nosort
      { YYGUARD; if (ID($1) == RPT_SORT) SUPPORTED($1, "10.1.0", "SORT"); BUILD($$, RPN_Sort, $1); }
    | /*#960*/ visible
    | /*#961*/ REVERSE { YYGUARD; BUILD($$, RPN_Reverse, $1); }
    | /*#962*/ parallel_clause
    ;

visible
    : /*#963*/ VISIBLE { YYGUARD; BUILD($$, RPN_Visible, $1); SUPPORTED($$, "11.1.0", "VISIBLE"); }
    | /*#964*/ INVISIBLE { YYGUARD; BUILD($$, RPN_Visible, $1); SUPPORTED($$, "11.1.0", "INVISIBLE"); }
    ;

sort_or_nosort
    : /*#965*/ SORT
    | /*#966*/ NOSORT
    ;

/* One attribute per property: the property list already repeats it, and a
   nested attribute list would read PCTFREE 5 INITRANS 2 two ways with the
   same tree (an ambiguity error on a valid statement). */
using_index_physical_property
    : /*#967*/ physical_attribute
    | /*#968*/ tablespace_attribute
    | /*#969*/ logging_clause
    | /*#970*/ recoverable_clause
    ;

ref_column_constraint
    : /*#971*/ SCOPE FOR '(' qualified_name ')' IS qualified_name
      { YYGUARD; WRAP($4, RPN_Column); BUILD($$, RPN_Constraint, $1, $2, $3, $4, $5, $6, $7); CONSTRAINT_CAT($$, 41); }
    | /*#972*/ REF '(' qualified_name ')' WITH ROWID
      { YYGUARD; WRAP($3, RPN_Column); BUILD($$, RPN_Constraint, $1, $2, $3, $4, $5, $6); CONSTRAINT_CAT($$, 42); }
    | /*#973*/ REF '(' qualified_name ')' ALLOW PRIMARY KEY
      { YYGUARD; WRAP($3, RPN_Column); BUILD($$, RPN_Constraint, $1, $2, $3, $4, $5, $6, $7); CONSTRAINT_CAT($$, 44); }
    ;

opt_ref_constraint
    : /*#974*/
    | /*#975*/ ref_constraint
    ;

ref_constraint
    : /*#976*/ SCOPE IS qualified_name { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3); CONSTRAINT_CAT($$, 41); }
    | /*#977*/ WITH ROWID { YYGUARD; BUILD($$, RPN_Constraint, $1, $2); CONSTRAINT_CAT($$, 42); }
    ;

opt_physical_properties
    : /*#978*/
    | /*#979*/ physical_property_list
    ;

physical_property_list
    : /*#980*/ physical_property { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#981*/ physical_property_list physical_property { YYGUARD; APPEND($1, $2); }
    ;

physical_property
    : /*#982*/ physical_attribute
    | /*#983*/ tablespace_attribute
    | /*#984*/ logging_clause
    | /*#985*/ recoverable_clause
    ;

tablespace_attribute
    : /*#986*/ TABLESPACE name { YYGUARD; BUILD($$, RPN_TablespaceAttribute, $1, $2); CHECK_EVENT($$, 12); }
    ;

tablespace_default
    : /*#987*/ TABLESPACE DEFAULT
      { YYGUARD; WRAP($2, RPN_Default); BUILD($$, RPN_TablespaceAttribute, $1, $2); CHECK_EVENT($$, 12); }
    ;

physical_attribute_list
    : /*#988*/ physical_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#989*/ physical_attribute_list physical_attribute { YYGUARD; APPEND($1, $2); }
    ;

physical_attribute
    : /*#990*/ PCTUSED integer_value { YYGUARD; BUILD($$, RPN_PhysicalAttribute, $1, $2); CHECK_EVENT($$, 12); }
    | /*#991*/ PCTFREE integer_value { YYGUARD; BUILD($$, RPN_PhysicalAttribute, $1, $2); CHECK_EVENT($$, 12); }
    | /*#992*/ INITRANS integer_value { YYGUARD; BUILD($$, RPN_PhysicalAttribute, $1, $2); CHECK_EVENT($$, 12); }
    | /*#993*/ MAXTRANS integer_value
      { YYGUARD; BUILD($$, RPN_PhysicalAttribute, $1, $2); CHECK_EVENT($$, 12);
        DEPRECATED($1, "10.1.0", "Unused, the value is always 255", "MAXTRANS"); }
    | /*#994*/ storage_clause { YYGUARD; BUILD($$, RPN_PhysicalAttribute, $1); CHECK_EVENT($$, 12); }
    | /*#995*/ PCTFREE Equal integer_value
      { YYGUARD; UNDOCUMENTED($2, "", "'=' after PCTFREE"); BUILD($$, RPN_PhysicalAttribute, $1, $2, $3);
        CHECK_EVENT($$, 12); }
    ;

iot_property
    : /*#996*/ physical_property
    | /*#997*/ pctthreshold_clause
    | /*#998*/ compression_clause_item
    | /*#999*/ mapping_clause
    ;
