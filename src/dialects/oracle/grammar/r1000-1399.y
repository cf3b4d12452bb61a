/* Rules 1000..1399: column and partition storage properties (index-organized
   options, VARRAY, LOB, nested table and XMLType column properties, XML
   schemas, partition storage lists, subpartitions, tablespace lists), the
   column list of CREATE TABLE with generated columns, SORT and column
   encryption, the table organization and table properties that follow it,
   and external tables with their loader access parameters.
   Actions in [ ] run also while a thread explores a conflict (conflict
   tickets and the checks that may drop a thread); they take the guard
   themselves before building anything. */

/* ---- Column storage, LOB, nested table and XMLType properties ---------- */

/* OVERFLOW followed by segment attributes also reads as a bare OVERFLOW with
   the attributes as sibling options; both readings carry conflict tickets so
   that the one read first (the attributes belong to OVERFLOW) stays and the
   other drops quietly instead of stopping the parse as ambiguous. The same
   holds for the OVERFLOW forms of partition storage lists and index-organized
   options below. */
iot_property
    : /*#1000*/ NOMAPPING
      { YYGUARD; BUILD($$, RPN_IotMappingTable, $1); SUPPORTED($$, "9.0.1", "NOMAPPING"); CHECK_EVENT($$, 12); }
    | /*#1001*/ including_keyword name { YYGUARD; BUILD($$, RPN_IotIncludedColumn, $1, $2); CHECK_EVENT($$, 9); }
    | /*#1002*/ OVERFLOW_
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_IotOverflow, $1); CHECK_EVENT($$, 12); ]
    | /*#1003*/ OVERFLOW_ physical_property_list
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_IotOverflow, $1, $2); CHECK_EVENT($$, 12); ]
    ;

compression_clause_item
    : /*#1004*/ compression_clause
    ;

recoverable_clause
    : /*#1005*/ RECOVERABLE
      { YYGUARD; DEPRECATED($1, "8.0.5", "Use LOGGING", "RECOVERABLE");
        BUILD($$, RPN_LoggingClause, $1); CHECK_EVENT($$, 12); }
    | /*#1006*/ UNRECOVERABLE
      { YYGUARD; DEPRECATED($1, "8.0.5", "Use NOLOGGING", "UNRECOVERABLE");
        BUILD($$, RPN_LoggingClause, $1); CHECK_EVENT($$, 12); }
    ;

varray_column_properties
    : /*#1007*/ VARRAY dotted_name opt_substitution_clause STORE AS opt_lob_storage_type LOB lob_segment_clause
      { YYGUARD; BUILD($$, RPN_VarrayColumnProperties, $1, $2, $3, $4, $5, $6, $7, $8); }
    | /*#1008*/ VARRAY dotted_name substitution_clause
      { YYGUARD; BUILD($$, RPN_VarrayColumnProperties, $1, $2, $3); }
    | /*#1009*/ VARRAY dotted_name opt_substitution_clause STORE AS TABLE object_name opt_varray_storage_table return_locator_or_value
      { YYGUARD; BUILD($4, RPN_TableStorage, $4, $5, $6, $7, $8); UNDOCUMENTED($4, "9.2.0", "STORE AS TABLE");
        BUILD($$, RPN_VarrayColumnProperties, $1, $2, $3, $4, $9); }
    ;

opt_varray_storage_table
    : /*#1010*/
    | /*#1011*/ '(' varray_storage_table_properties ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

varray_storage_table_properties
    : /*#1012*/ '(' relational_properties_3 ')' opt_storage_table_organization
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_storage_table_organization
    : /*#1013*/
    | /*#1014*/ table_organization_clause
    ;

/* Neither a storage type nor a segment clause after STORE AS: an error (a
   thread exploring among others dies instead). */
lob_columns_storage
    : /*#1015*/ LOB '(' lob_item_list ')' STORE AS opt_lob_storage_type opt_lob_segment_clause
      [ if (IS_EMPTY($7) && IS_EMPTY($8) && (EXPLORING || !yytrial)) MESSAGE($6, SEV_ERROR, "Missing option");
        YYGUARD; BUILD($$, RPN_LobColumnsStorage, $1, $2, $3, $4, $5, $6, $7, $8); ]
    ;

lob_item_list
    : /*#1016*/ lob_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1017*/ lob_item_list ',' lob_item { YYGUARD; APPEND($1, $2, $3); }
    ;

lob_item
    : /*#1018*/ object_name
    ;

opt_lob_segment_clause
    : /*#1019*/
    | /*#1020*/ lob_segment_clause
    ;

lob_segment_clause
    : /*#1021*/ lob_segment_name '(' lob_storage_parameters ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1022*/ lob_segment_name
    | /*#1023*/ '(' lob_storage_parameters ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

nested_table_storage
    : /*#1024*/ nested_column_properties return_locator_or_value { YYGUARD; APPEND($1, $2); }
    ;

nested_column_properties
    : /*#1025*/ NESTED TABLE column_value opt_substitution_clause nested_table_column_partitioning STORE AS object_name opt_nested_storage_table
      { YYGUARD; BUILD($6, RPN_TableStorage, $6, $7, $8, $9);
        BUILD($$, RPN_NestedColumnProperties, $1, $2, $3, $4, $5, $6); }
    ;

nested_table_column_partitioning
    : /*#1026*/
    | /*#1027*/ LOCAL { YYGUARD; BUILD($$, RPN_NestedTableColumnPartitioning, $1); }
    | /*#1028*/ GLOBAL
      { YYGUARD; BUILD($$, RPN_NestedTableColumnPartitioning, $1);
        SUPPORTED($$, "11.2.0", "GLOBAL keyword for Column properties"); }
    ;

column_value
    : /*#1029*/ dotted_name
    | /*#1030*/ TREAT { YYGUARD; KEYWORD_NAME($1); BUILD($$, RPN_QName, $1); }
    | /*#1031*/ COLUMN_VALUE { YYGUARD; BUILD($$, RPN_ColumnValue, $1); }
    ;

opt_nested_storage_table
    : /*#1032*/
    | /*#1033*/ '(' nested_storage_table_properties ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

nested_storage_table_properties
    : /*#1034*/ '(' relational_properties_3 ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1035*/ '(' relational_properties_3 ')' opt_deferred_segment_creation table_organization_clause
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1036*/ opt_deferred_segment_creation table_organization_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1037*/ cluster
    ;

relational_properties_3
    : /*#1038*/ column_spec_3 { YYGUARD; BUILD($$, RPN_RelationalProperties, $1); }
    | /*#1039*/ relational_properties_3 ',' column_spec_3 { YYGUARD; APPEND($1, $2, $3); }
    ;

return_locator_or_value
    : /*#1040*/
    | /*#1041*/ RETURN opt_as locator_or_value
      { YYGUARD; BUILD($$, RPN_ReturnLocatorOrValue, $1, $2, $3);
        if (IS_EMPTY($2)) UNDOCUMENTED($$, "0", "omitting AS"); }
    ;

opt_as
    : /*#1042*/
    | /*#1043*/ AS
    ;

locator_or_value
    : /*#1044*/ LOCATOR
    | /*#1045*/ VALUE
    ;

xml_type_column_properties
    : /*#1046*/ xmltype_item opt_column qualified_name opt_xmltype_storage opt_xmlschema_spec_list
      { YYGUARD; BUILD($$, RPN_XmlTypeColumnProperties, $1, $2, $3, $4, $5); }
    ;

xmltype_item
    : /*#1047*/ XMLTYPE
    ;

opt_column
    : /*#1048*/
    | /*#1049*/ COLUMN
    ;

opt_xmltype_storage
    : /*#1050*/
    | /*#1051*/ xmltype_storage
    ;

opt_xmlschema_spec_list
    : /*#1052*/
    | /*#1053*/ xmlschema_spec_list
    ;

xmltype_storage
    : /*#1054*/ xmltype_store_as { YYGUARD; BUILD($$, RPN_XmltypeStorage, $1); }
    ;

xmltype_store_as
    : /*#1055*/ STORE AS OBJECT RELATIONAL
      { YYGUARD; BUILD($3, RPN_StoreAsObjectRelational, $3, $4); BUILD($$, TMP_LIST, $1, $2, $3);
        SUPPORTED($$, "9.2.0", "STORE AS OBJECT RELATIONAL"); }
    | /*#1056*/ STORE AS opt_lob_storage_type CLOB opt_lob_segname opt_lob_parameters
      { YYGUARD; BUILD($4, RPN_StoreAsClob, $4); BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    | /*#1057*/ STORE AS opt_lob_storage_type BINARY XML opt_lob_segname opt_lob_parameters
      { YYGUARD; BUILD($4, RPN_StoreAsBinaryXml, $4, $5); BUILD($$, TMP_LIST, $1, $2, $3, $4, $6, $7);
        SUPPORTED($$, "11.1.0", "STORE AS BINARY XML"); }
    ;

opt_store_varrays_as_lobs_or_tables
    : /*#1058*/
    | /*#1059*/ store_varrays_as_lobs_or_tables
    ;

store_varrays_as_lobs_or_tables
    : /*#1060*/ STORE ALL VARRAYS AS lobs_or_tables
      { YYGUARD; BUILD($2, RPN_StoreVarraysAsLobsOrTables, $2, $3, $4, $5); BUILD($$, RPN_XmltypeStorage, $1, $2);
        SUPPORTED($$, "11.2.0", "STORE ALL VARRAYS AS LOBS|TABLES"); }
    ;

lobs_or_tables
    : /*#1061*/ LOBS
    | /*#1062*/ TABLES
    ;

opt_lob_parameters
    : /*#1063*/
    | /*#1064*/ '(' lob_storage_parameters ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_xml_virtual_columns
    : /*#1065*/
    | /*#1066*/ xml_virtual_columns
    ;

xml_virtual_columns
    : /*#1067*/ VIRTUAL COLUMNS '(' generated_column_list ')'
      { YYGUARD; BUILD($1, RPN_XmlVirtualColumns, $1, $2); BUILD($$, TMP_LIST, $1, $3, $4, $5); }
    ;

generated_column_list
    : /*#1068*/ generated_column { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1069*/ generated_column_list ',' generated_column { YYGUARD; APPEND($1, $2, $3); }
    ;

generated_column
    : /*#1070*/ qualified_name AS '(' expr ')'
      { YYGUARD; BUILD($2, RPN_GeneratedColumn, $2, $3, $4, $5); BUILD($$, RPN_ColumnSpec, $1, $2); }
    ;

opt_xmlschema_specs_and_varrays
    : /*#1071*/
    | /*#1072*/ xmlschema_spec_list opt_store_varrays_as_lobs_or_tables { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

xmlschema_spec_list
    : /*#1073*/ xmlschema_spec { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1074*/ xmlschema_spec_list xmlschema_spec { YYGUARD; APPEND($1, $2); }
    ;

xmlschema_spec
    : /*#1075*/ xmlschema
    | /*#1076*/ xmlschemas
    | /*#1077*/ allow_schema
    ;

allow_schema
    : /*#1078*/ ALLOW anyschema_or_nonschema
      { YYGUARD; BUILD($$, RPN_AllowSchema, $1, $2); CHECK_EVENT($$, 22);
        SUPPORTED($$, "11.1.0", "ALLOW ANYSCHEMA|NONSCHEMA"); }
    | /*#1079*/ DISALLOW anyschema_or_nonschema
      { YYGUARD; BUILD($$, RPN_AllowSchema, $1, $2); CHECK_EVENT($$, 22);
        SUPPORTED($$, "11.1.0", "DISALLOW ANYSCHEMA|NONSCHEMA"); }
    ;

anyschema_or_nonschema
    : /*#1080*/ ANYSCHEMA
    | /*#1081*/ NONSCHEMA
    ;

xmlschemas
    : /*#1082*/ XMLSCHEMAS '(' xmlschema_list ')'
      { YYGUARD; BUILD($$, RPN_Xmlschemas, $1, $2, $3, $4); SUPPORTED($$, "11.1.0", "Multiple XMLSCHEMAS support"); }
    ;

xmlschema_list
    : /*#1083*/ xmlschema { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1084*/ xmlschema_list ',' xmlschema { YYGUARD; APPEND($1, $2, $3); }
    ;

xmlschema
    : /*#1085*/ XMLSCHEMA name opt_xmlschema_id xml_element
      { YYGUARD; BUILD($1, RPN_Xmlschema, $1, $2, $3); BUILD($$, RPN_SingleXmlSchemaSpec, $1, $4); }
    | /*#1086*/ xml_element { YYGUARD; BUILD($$, RPN_SingleXmlSchemaSpec, $1); }
    ;

xml_element
    : /*#1087*/ ELEMENT name opt_xmlschema_id xml_schema_type { YYGUARD; BUILD($$, RPN_XmlElement, $1, $2, $3, $4); }
    ;

opt_xmlschema_id
    : /*#1088*/
    | /*#1089*/ ID IntegerLiteral
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 212); UNDOCUMENTED($1, "", "ID");
        BUILD($$, RPN_XmlSchemaId, $1, $2); }
    | /*#1090*/ ID string_operand { YYGUARD; UNDOCUMENTED($1, "", "ID"); BUILD($$, RPN_XmlSchemaId, $1, $2); }
    ;

xml_schema_type
    : /*#1091*/
    | /*#1092*/ TYPE type_spec { YYGUARD; BUILD($$, RPN_XmlSchemaType, $1, $2); UNDOCUMENTED($$, "9.0.1", "TYPE type"); }
    ;

opt_partition_storage_list
    : /*#1093*/
    | /*#1094*/ partition_storage_mark partition_storage_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

partition_storage_mark
    : /*#1095*/
    ;

partition_storage_list
    : /*#1096*/ partition_storage_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1097*/ partition_storage_list partition_storage_item { YYGUARD; APPEND($1, $2); }
    ;

partition_storage_item
    : /*#1098*/ physical_property
    | /*#1099*/ compression_clause_item
    | /*#1100*/ OVERFLOW_
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_IotOverflow, $1); CHECK_EVENT($$, 12); ]
    | /*#1101*/ OVERFLOW_ physical_property_list
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_IotOverflow, $1, $2); CHECK_EVENT($$, 12); ]
    | /*#1102*/ lob_columns_storage
    | /*#1103*/ varray_column_properties
    | /*#1104*/ subpartition_spec
    ;

partition_values
    : /*#1105*/ VALUES '(' expr_or_expr_list ')' { YYGUARD; BUILD($$, RPN_PartitionValues, $1, $2, $3, $4); }
    ;

subpartition_spec
    : /*#1106*/ SUBPARTITIONS integer_value
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 212); WRAP($2, RPN_SubpartitionQuantity);
        BUILD($$, RPN_SubPartitionsByQuantity, $1, $2); }
    | /*#1107*/ SUBPARTITIONS integer_value STORE IN_ '(' tablespace_attribute_2_list ')'
      { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 212); WRAP($2, RPN_SubpartitionQuantity);
        BUILD($3, RPN_StoreInTablespaces, $3, $4, $5, $6, $7); BUILD($$, RPN_SubPartitionsByQuantity, $1, $2, $3); }
    ;
subpartition_list_mark
    : /*#1108*/
    ;
subpartition_spec
    : /*#1109*/ '(' subpartition_description_list subpartition_list_mark ')'
      { YYGUARD; WRAP($2, RPN_SubPartitionDescriptionList); BUILD($$, TMP_LIST, $1, $2, $4); }
    ;

subpartition_description_list
    : /*#1110*/ subpartition_description { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1111*/ subpartition_description_list ',' subpartition_description { YYGUARD; APPEND($1, $2, $3); }
    ;

subpartition_description
    : /*#1112*/ range_sub_partition_description
    | /*#1113*/ list_sub_partition_description
    | /*#1114*/ subpartitions_by_quantity_item
    ;

subpartitions_by_quantity_item
    : /*#1115*/ subpartitions_by_quantity
    ;

tablespace_list
    : /*#1116*/ DEFAULT { YYGUARD; BUILD($$, RPN_TablespaceList, $1); }
    | /*#1117*/ tablespace_attribute_2_list { YYGUARD; BUILD($$, RPN_TablespaceList, $1); }
    ;

tablespace_attribute_2_list
    : /*#1118*/ tablespace_attribute_2 { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1119*/ tablespace_attribute_2_list ',' tablespace_attribute_2 { YYGUARD; APPEND($1, $2, $3); }
    ;

tablespace_attribute_2
    : /*#1120*/ name { YYGUARD; BUILD($$, RPN_TablespaceAttribute, $1); }
    ;

/* ---- Column definitions, encryption, organization, table properties ---- */

relational_properties_4
    : /*#1121*/ column_spec_4_list { YYGUARD; BUILD($$, RPN_RelationalProperties, $1); }
    ;

column_spec_4_list
    : /*#1122*/ column_spec_4 { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1123*/ column_spec_4_list ',' column_spec_4 { YYGUARD; APPEND($1, $2, $3); }
    ;

column_spec_4
    : /*#1124*/ column_name_or_keyword opt_column_datatype column_definition_rest
      { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3); CHECK_EVENT($$, 6); }
    | /*#1125*/ constraint_9
    | /*#1126*/ ref_column_constraint
    | /*#1127*/ supplemental_clause
    ;

/* A character or raw type needs its size here: the type's whole text, in any
   case, is one of the sizeless names. Checked on the built type only: while a
   thread explores, the value holds just the type's first token. */
opt_column_datatype
    : /*#1128*/
    | /*#1129*/ type_spec
      { YYGUARD;
        GLRString t = TEXT($1);
        static const char* const kSizeless[] = {"VARCHAR", "VARCHAR2", "NVARCHAR2", "RAW"};
        for (const char* w : kSizeless) {
          std::size_t i = 0;
          while (w[i] != 0 && i < t.length() &&
                 (t.data()[i] == w[i] || (w[i] >= 'A' && w[i] <= 'Z' && t.data()[i] == w[i] - 'A' + 'a')))
            ++i;
          if (w[i] == 0 && i == t.length()) {
            GLRString text("You must specify size for ");
            text += w;
            MESSAGE($1, SEV_ERROR, text);
            break;
          }
        } }
    ;

constraint_9
    : /*#1130*/ opt_constraint_name out_of_line_constraint_body opt_constraint_attributes_2
      { YYGUARD; BUILD($$, RPN_Constraint, $1, $2, $3); }
    ;

opt_constraint_attributes_2
    : /*#1131*/
    | /*#1132*/ constraint_attributes_2 { YYGUARD; USEQ_DOMAIN($1, 289004); }
    ;

constraint_attributes_2
    : /*#1133*/ constraint_attribute_item { YYGUARD; BUILD($$, RPN_ConstraintAttributes, $1); }
    | /*#1134*/ constraint_attributes_2 constraint_attribute_item { YYGUARD; APPEND($1, $2); }
    ;

constraint_attribute_item
    : /*#1135*/ constraint_state_or_index
    ;

constraint_state_or_index
    : /*#1136*/ constraint_state_item
    | /*#1137*/ using_index_item
    ;

using_index_item
    : /*#1138*/ using_index
    | /*#1139*/ using_index_create_index { YYGUARD; USEQ($1, 1020, 289004); }
    ;

column_definition_rest
    : /*#1140*/ opt_generated_clause AS '(' expr ')' opt_virtual opt_constraint_6_list
      { YYGUARD; BUILD($1, RPN_GeneratedColumn, $1, $2, $3, $4, $5, $6); BUILD($$, TMP_LIST, $1, $7); }
    | /*#1141*/ opt_generated_clause AS '(' expr ')' opt_virtual column_sort opt_constraint_6_list
      { YYGUARD; UNDOCUMENTED($7, "0", "SORT/ENCRYPT in a VIRTUAL column");
        BUILD($1, RPN_GeneratedColumn, $1, $2, $3, $4, $5, $6); BUILD($$, TMP_LIST, $1, $7, $8); }
    | /*#1142*/ opt_column_default_or_sort opt_ref_constraint column_constraint_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_constraint_6_list
    : /*#1143*/
    | /*#1144*/ constraint_6_list
    ;

constraint_6_list
    : /*#1145*/ inline_constraint { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1146*/ constraint_6_list inline_constraint { YYGUARD; APPEND($1, $2); }
    ;

opt_virtual
    : /*#1147*/
    | /*#1148*/ VIRTUAL
    ;

opt_generated_clause
    : /*#1149*/
    | /*#1150*/ GENERATED ALWAYS { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_sort
    : /*#1151*/
    | /*#1152*/ SORT { YYGUARD; SUPPORTED($1, "10.1.0", "SORT"); BUILD($$, RPN_ColumnSort, $1); }
    ;

/* A keyword taken as a column name competes with the constraint reading of
   the same words; the ticket lets the second thread to arrive drop quietly. */
column_name_or_keyword
    : /*#1153*/ name
    | /*#1154*/ keyword_column_name [ CONFLICT_TICKET(); YYGUARD; KEYWORD_NAME($1); BUILD($$, RPN_QName, $1); ]
    ;

keyword_column_name
    : /*#1155*/ CONSTRAINT
    | /*#1156*/ CONSTRAINTS
    | /*#1157*/ PRIMARY
    | /*#1158*/ FOREIGN
    | /*#1159*/ REF
    | /*#1160*/ SUPPLEMENTAL
    ;

opt_column_default_or_sort
    : /*#1161*/
    | /*#1162*/ DEFAULT DIRECTORY
      [ if (EXPLORING || !yytrial) MESSAGE($2, SEV_ERROR, "don't expect DIRECTORY here");
        YYGUARD; BUILD($$, RPN_Default, $1, $2); ]
    | /*#1163*/ column_sort
    ;

column_sort
    : /*#1164*/ SORT column_encrypt
      [ if (yyalt) $$ = $2;
        YYGUARD; SUPPORTED($1, "10.1.0", "SORT"); WRAP($1, RPN_ColumnSort); BUILD($$, TMP_LIST, $1, $2); ]
    | /*#1165*/ column_encrypt SORT
      { YYGUARD; SUPPORTED($2, "10.1.0", "SORT"); WRAP($2, RPN_ColumnSort); BUILD($$, TMP_LIST, $1, $2); }
    | /*#1166*/ SORT { YYGUARD; SUPPORTED($1, "10.1.0", "SORT"); BUILD($$, RPN_ColumnSort, $1); }
    | /*#1167*/ SORT SORT { YYGUARD; BUILD($$, RPN_ColumnSort, $1, $2); SUPPORTED($$, "10.1.0", "SORT"); }
    | /*#1168*/ column_encrypt
    ;

column_encrypt
    : /*#1169*/ opt_default_clause ENCRYPT opt_encryption_algorithm_list
      { YYGUARD; BUILD($2, RPN_ColumnEncrypt, $2, $3); SUPPORTED($2, "10.2.0", "ENCRYPT"); BUILD($$, TMP_LIST, $1, $2); }
    | /*#1170*/ DECRYPT { YYGUARD; BUILD($$, RPN_ColumnDecrypt, $1); SUPPORTED($$, "10.2.0", "DECRYPT"); }
    | /*#1171*/ DEFAULT expr { YYGUARD; BUILD($$, RPN_Default, $1, $2); }
    ;

opt_encryption_algorithm_list
    : /*#1172*/
    | /*#1173*/ encryption_algorithm_list
    ;

encryption_algorithm_list
    : /*#1174*/ encryption_algorithm { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1175*/ encryption_algorithm_list encryption_algorithm { YYGUARD; APPEND($1, $2); }
    ;

encryption_algorithm
    : /*#1176*/ USING string_literal { YYGUARD; BUILD($$, RPN_EncryptionAlgorithm, $1, $2); }
    | /*#1177*/ IDENTIFIED BY name { YYGUARD; BUILD($$, RPN_EncryptionPassword, $1, $2, $3); }
    | /*#1178*/ opt_no SALT { YYGUARD; BUILD($1, TMP_LIST, $1, $2); BUILD($$, RPN_EncryptionSalt, $1); }
    ;

column_spec_3
    : /*#1179*/ storage_column_name opt_column_default_or_sort opt_ref_constraint column_constraint_list
      { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3, $4); }
    | /*#1180*/ out_of_line_constraint
    | /*#1181*/ ref_column_constraint
    | /*#1182*/ supplemental_clause
    ;

storage_column_name
    : /*#1183*/ object_name { YYGUARD; BUILD($$, TMP_LIST, $1); }
    | /*#1184*/ ref_or_supplemental { YYGUARD; KEYWORD_NAME($1); BUILD($$, RPN_QName, $1); }
    ;

ref_or_supplemental
    : /*#1185*/ REF
    | /*#1186*/ SUPPLEMENTAL
    ;

column_constraint_list
    : /*#1187*/
    | /*#1188*/ column_constraint_list inline_constraint
      { YYGUARD; if (IS_EMPTY($1)) BUILD($$, TMP_LIST2, $2); else APPEND($1, $2); }
    ;

opt_segment_creation_and_organization
    : /*#1189*/ opt_deferred_segment_creation
    | /*#1190*/ opt_deferred_segment_creation table_organization_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

table_organization_clause
    : /*#1191*/ index_organization_clause
    | /*#1192*/ external_organization
    | /*#1193*/ heap_organization_clause
    | /*#1194*/ usage_clause
    ;

opt_deferred_segment_creation
    : /*#1195*/
    | /*#1196*/ deferred_segment_creation
    ;

deferred_segment_creation
    : /*#1197*/ SEGMENT CREATION immediate_or_deferred
      { YYGUARD; BUILD($$, RPN_DeferredSegmentCreation, $1, $2, $3);
        SUPPORTED($$, "11.2.0", "SEGMENT CREATION {IMMEDIATE|DEFERRED}"); }
    ;

external_organization
    : /*#1198*/ ORGANIZATION EXTERNAL external_table_clause
      { YYGUARD; BUILD($$, RPN_TableOrganization, $1, $2, $3);
        SUPPORTED($$, "9.0.1", "ORGANIZATION EXTERNAL external_table_clause"); }
    ;

index_organization_clause
    : /*#1199*/ index_organization
    | /*#1200*/ usage_clause index_organization { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

index_organization
    : /*#1201*/ ORGANIZATION INDEX { YYGUARD; BUILD($$, RPN_TableOrganization, $1, $2); }
    | /*#1202*/ ORGANIZATION INDEX index_organized_option_list
      { YYGUARD; BUILD($1, RPN_TableOrganization, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    ;

heap_organization_clause
    : /*#1203*/ heap_organization
    | /*#1204*/ usage_clause heap_organization { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

heap_organization
    : /*#1205*/ table_property_list
    | /*#1206*/ ORGANIZATION HEAP { YYGUARD; BUILD($$, RPN_TableOrganization, $1, $2); }
    | /*#1207*/ ORGANIZATION HEAP table_property_list
      { YYGUARD; BUILD($1, RPN_TableOrganization, $1, $2); BUILD($$, TMP_LIST, $1, $3); }
    ;

usage_clause
    : /*#1208*/ USAGE QUEUE { YYGUARD; BUILD($$, RPN_UsageQueue, $1, $2); UNDOCUMENTED($$, "", "USAGE QUEUE"); }
    ;

index_organized_option_list
    : /*#1209*/ index_organized_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1210*/ index_organized_option_list index_organized_option { YYGUARD; APPEND($1, $2); }
    | /*#1211*/ index_organized_option_list ',' index_organized_option { YYGUARD; APPEND($1, $2, $3); }
    ;

index_organized_option
    : /*#1212*/ table_property
    | /*#1213*/ pctthreshold_clause
    | /*#1214*/ mapping_clause
    | /*#1215*/ NOMAPPING
      { YYGUARD; BUILD($$, RPN_IotMappingTable, $1); SUPPORTED($$, "9.0.1", "NOMAPPING"); CHECK_EVENT($$, 12); }
    | /*#1216*/ including_keyword name { YYGUARD; BUILD($$, RPN_IotIncludedColumn, $1, $2); CHECK_EVENT($$, 9); }
    | /*#1217*/ OVERFLOW_
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_IotOverflow, $1); CHECK_EVENT($$, 12); ]
    | /*#1218*/ OVERFLOW_ physical_property_list
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_IotOverflow, $1, $2); CHECK_EVENT($$, 12); ]
    ;

table_property_list
    : /*#1219*/ table_property { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1220*/ table_property_list table_property { YYGUARD; APPEND($1, $2); }
    | /*#1221*/ table_property_list ',' table_property { YYGUARD; APPEND($1, $2, $3); }
    ;

/* Clauses allowed once per statement record their member of group 289001;
   the enclosing statement binds the group to its own kind. */
table_property
    : /*#1222*/ column_property
    | /*#1223*/ table_partitioning_clauses
    | /*#1224*/ parallel_clause
    | /*#1225*/ physical_property
    | /*#1226*/ compression_clause_item
    | /*#1227*/ cluster
    | /*#1228*/ result_cache_mode
    | /*#1229*/ row_movement { YYGUARD; USEQ($1, 22, 289001); }
    | /*#1230*/ cache { YYGUARD; USEQ($1, 2, 289001); USEQ($1, 1021, 289001); }
    | /*#1231*/ rowdependencies { YYGUARD; USEQ($1, 3, 289001); }
    | /*#1232*/ monitoring
      { YYGUARD; USEQ($1, 4, 289001); DEPRECATED($1, "10.1.0", "now automatically done", "[NO]MONITORING"); }
    | /*#1233*/ enable_disable_clause { YYGUARD; BUILD($$, RPN_EnableConstraint, $1); }
    | /*#1234*/ flashback_archive { YYGUARD; SUPPORTED($1, "11.1.0", "[NO] FLASHBACK ARCHIVE"); USEQ($1, 21, 289001); }
    ;

result_cache_mode
    : /*#1235*/ RESULT_CACHE '(' MODE default_or_force ')'
      { YYGUARD; BUILD($3, RPN_ResultCacheMode, $3, $4); BUILD($$, RPN_ResultCache, $1, $2, $3, $5);
        SUPPORTED($$, "11.2.0", "RESULT_CACHE"); }
    ;

default_or_force
    : /*#1236*/ DEFAULT
    | /*#1237*/ FORCE
    ;

cluster
    : /*#1238*/ CLUSTER qualified_name paren_column_list { YYGUARD; BUILD($$, RPN_Cluster, $1, $2, $3); }
    ;

/* ---- External tables and their access parameters ---------------------- */

external_table_clause
    : /*#1239*/ external_table_properties opt_external_table_option_list
      { YYGUARD; BUILD($$, RPN_ExternalTableClause, $1, $2); }
    ;

opt_external_table_option_list
    : /*#1240*/
    | /*#1241*/ external_table_option_list
    ;

external_table_option_list
    : /*#1242*/ external_table_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1243*/ external_table_option_list external_table_option { YYGUARD; APPEND($1, $2); }
    ;

external_table_option
    : /*#1244*/ table_reject_limit
    | /*#1245*/ parallel_clause { YYGUARD; USEQ($1, 5, 289001); }
    ;

external_table_properties
    : /*#1246*/ '(' TYPE ident external_data_properties ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1247*/ '(' external_data_properties ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_table_reject_limit
    : /*#1248*/
    | /*#1249*/ table_reject_limit
    ;

table_reject_limit
    : /*#1250*/ REJECT LIMIT integer_value { YYGUARD; BUILD($$, RPN_TableRejectLimit, $1, $2, $3); }
    | /*#1251*/ REJECT LIMIT UNLIMITED { YYGUARD; BUILD($$, RPN_TableRejectLimit, $1, $2, $3); }
    ;

external_data_properties
    : /*#1252*/ default_directory_clause { YYGUARD; BUILD($$, RPN_ExternalDataProperties, $1); }
    ;

directory_name_mark
    : /*#1253*/
    ;

default_directory_clause
    : /*#1254*/ DEFAULT DIRECTORY directory_name_mark ident access_parameters location_specifier
      { YYGUARD; WRAP($4, RPN_Identifier); BUILD($1, RPN_DefaultDirectory, $1, $2, $4, $5);
        BUILD($$, TMP_LIST, $1, $6); SUPPORTED($$, "9.0.1", "DEFAULT DIRECTORY ... LOCATION (...)"); }
    ;

access_parameters
    : /*#1255*/
    | /*#1256*/ ACCESS PARAMETERS '(' loader_access_parameters opt_column_transforms ')'
      { YYGUARD; BUILD($$, RPN_AccessParameters, $1, $2, $3, $4, $5, $6); }
    | /*#1257*/ ACCESS PARAMETERS USING CLOB query_term
      { YYGUARD; BUILD($$, RPN_AccessParameters, $1, $2, $3, $4, $5); }
    ;

opt_column_transforms
    : /*#1258*/
    | /*#1259*/ column_transforms
    ;

column_transforms
    : /*#1260*/ COLUMN TRANSFORMS '(' column_transform_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

column_transform_list
    : /*#1261*/ column_transform { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1262*/ column_transform_list ',' column_transform { YYGUARD; APPEND($1, $2, $3); }
    ;

column_transform
    : /*#1263*/ name FROM transform_source { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

transform_source
    : /*#1264*/ NULL_
    | /*#1265*/ string_value
    | /*#1266*/ CONCAT '(' concat_item_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1267*/ LOBFILE '(' lobfile_item_list ')' opt_lobfile_attributes { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

concat_item_list
    : /*#1268*/ concat_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1269*/ concat_item_list ',' concat_item { YYGUARD; APPEND($1, $2, $3); }
    ;

concat_item
    : /*#1270*/ name
    | /*#1271*/ IDENTIFIER
    | /*#1272*/ CONSTANT string_literal { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1273*/ CONSTANT name { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 203); BUILD($$, TMP_LIST, $1, $2); }
    | /*#1274*/ CONSTANT HexLiteral { YYGUARD; WRAP($2, RPN_Expr); EXPR_CAT($2, 210); BUILD($$, TMP_LIST, $1, $2); }
    | /*#1275*/ CONSTANT { YYGUARD; KEYWORD_NAME($1); BUILD($$, RPN_QName, $1); }
    ;

opt_lobfile_attributes
    : /*#1276*/
    | /*#1277*/ FROM '(' lobfile_directory_list ')' opt_blob_or_clob
      { YYGUARD; if (!IS_EMPTY($5)) UNDOCUMENTED($5, "0", "BLOB/CLOB field type");
        BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1278*/ CLOB
    | /*#1279*/ BLOB
    | /*#1280*/ CHARACTERSET Equal characterset_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_blob_or_clob
    : /*#1281*/
    | /*#1282*/ BLOB
    | /*#1283*/ CLOB
    ;

lobfile_directory_list
    : /*#1284*/ lobfile_directory { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1285*/ lobfile_directory_list ',' lobfile_directory { YYGUARD; APPEND($1, $2, $3); }
    ;

lobfile_directory
    : /*#1286*/ StringLiteral
    | /*#1287*/ ident
    ;

lobfile_item_list
    : /*#1288*/ lobfile_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1289*/ lobfile_item_list ',' lobfile_item { YYGUARD; APPEND($1, $2, $3); }
    ;

lobfile_item
    : /*#1290*/ concat_item
    | /*#1291*/ concat_item ':' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

location_specifier
    : /*#1292*/ LOCATION '(' location_list ')' { YYGUARD; BUILD($$, RPN_LocationSpecifier, $1, $2, $3, $4); }
    ;

/* A location is a file name, or a directory name, a colon and a file name. */
location_list
    : /*#1293*/ location_list ',' string_value { YYGUARD; APPEND($1, $2, $3); }
    | /*#1294*/ location_list ',' ident ':' string_value { YYGUARD; APPEND($1, $2, $3, $4, $5); }
    | /*#1295*/ string_value { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1296*/ ident ':' string_value { YYGUARD; BUILD($$, TMP_LIST2, $1, $2, $3); }
    ;

loader_access_parameters
    : /*#1297*/ record_format_info
    ;

/* Never reached: no rule takes this list. */
dump_file_option_list
    : /*#1298*/ dump_file_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1299*/ dump_file_option_list dump_file_option { YYGUARD; APPEND($1, $2); }
    ;

dump_file_option
    : /*#1300*/ ENCRYPTION enabled_or_disabled
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "11.1.0", "ENCRYPTION ENABLED/DISABLED"); }
    | /*#1301*/ COMPRESSION enabled_or_disabled
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "11.1.0", "COMPRESSION ENABLED/DISABLED"); }
    | /*#1302*/ VERSION version_value
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "10.1.0", "VERSION COMPATIBLE/LATEST/version number"); }
    ;

enabled_or_disabled
    : /*#1303*/ ENABLED
    | /*#1304*/ DISABLED
    ;

version_value
    : /*#1305*/ COMPATIBLE
    | /*#1306*/ LATEST
    | /*#1307*/ version_string
    ;

version_string
    : /*#1308*/ StringLiteral
    ;

record_format_info
    : /*#1309*/
    | /*#1310*/ record_format opt_record_option_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1311*/ record_option_list
    ;

/* Never reached: no rule takes this optional record format. */
opt_record_format
    : /*#1312*/
    | /*#1313*/ record_format
    ;

record_format
    : /*#1314*/ opt_records_keyword FIXED integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1315*/ opt_records_keyword VARIABLE_ integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1316*/ opt_records_keyword DELIMITED BY NEWLINE_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1317*/ opt_records_keyword DELIMITED BY string_or_identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_records_keyword
    : /*#1318*/
    | /*#1319*/ RECORD
    | /*#1320*/ RECORDS
    ;

opt_record_option_list
    : /*#1321*/
    | /*#1322*/ record_option_list
    ;

record_option_list
    : /*#1323*/ record_option { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | /*#1324*/ record_option_list record_option { YYGUARD; APPEND($1, $2); }
    ;

record_option
    : /*#1325*/ characterset_or_language characterset_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1326*/ PREPROCESSOR directory_file_name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "11.1.0", "PREPROCESSOR dir_name:file_name"); }
    | /*#1327*/ DATA IS LITTLE ENDIAN { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1328*/ DATA IS BIG ENDIAN { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1329*/ STRING SIZES ARE IN_ BYTES { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1330*/ STRING SIZES ARE IN_ CHARACTERS { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1331*/ LOAD WHEN field_condition { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1332*/ NOBADFILE
    | /*#1333*/ BADFILE directory_file_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1334*/ NODISCARDFILE
    | /*#1335*/ DISCARDFILE directory_file_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1336*/ skip_or_cache_size integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1337*/ DISABLE_DIRECTORY_LINK_CHECK { YYGUARD; SUPPORTED($1, "11.1.0", "DISABLE_DIRECTORY_LINK_CHECK"); }
    | /*#1338*/ FIELDS opt_ignore_chars_after_eor opt_field_delimiter opt_trim_spec
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | /*#1339*/ MISSING FIELD VALUES ARE NULL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    | /*#1340*/ REJECT ROWS WITH ALL NULL_ FIELDS
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); SUPPORTED($$, "9.2.0", "REJECT ROWS"); }
    | /*#1341*/ '(' relational_properties_5 ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1342*/ BYTEORDERMARK check_or_nocheck
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "10.1.0", "BYTEORDERMARK [NO]CHECK Clause"); }
    | /*#1343*/ IO_OPTIONS directio_or_nodirectio
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "11.1.0", "IO_OPTIONS {DIRECTIO | NODIRECTIO}"); }
    | /*#1344*/ NOLOGFILE { YYGUARD; SUPPORTED($1, "10.1.0", "NOLOGFILE"); }
    | /*#1345*/ LOGFILE directory_file_name
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2); SUPPORTED($$, "10.1.0", "LOGFILE filename"); }
    | /*#1346*/ dump_file_option
    ;

opt_ignore_chars_after_eor
    : /*#1347*/
    | /*#1348*/ IGNORE_CHARS_AFTER_EOR { YYGUARD; SUPPORTED($1, "11.1.0", "IGNORE_CHARS_AFTER_EOR"); }
    ;

directio_or_nodirectio
    : /*#1349*/ DIRECTIO
    | /*#1350*/ NODIRECTIO
    ;

skip_or_cache_size
    : /*#1351*/ SKIP
    | /*#1352*/ DATA_CACHE { YYGUARD; SUPPORTED($$, "10.1.0", "DATA_CACHE option"); }
    | /*#1353*/ READSIZE { YYGUARD; SUPPORTED($$, "10.1.0.", "READSIZE option"); }
    ;

check_or_nocheck
    : /*#1354*/ CHECK
    | /*#1355*/ NOCHECK
    ;

characterset_or_language
    : /*#1356*/ CHARACTERSET
    | /*#1357*/ LANGUAGE { YYGUARD; SUPPORTED($$, "10.1.0", "LANGUAGE Clause"); }
    | /*#1358*/ TERRITORY { YYGUARD; SUPPORTED($$, "10.1.0", "TERRITORY Clause"); }
    ;

characterset_value
    : /*#1359*/ integer_value
    | /*#1360*/ HexLiteral
    | /*#1361*/ string_or_identifier
    ;

opt_field_delimiter
    : /*#1362*/
    | /*#1363*/ field_delimiter { YYGUARD; BUILD($$, RPN_Todo, $1); }
    ;

field_delimiter
    : /*#1364*/ enclosed_clause
    | /*#1365*/ terminated_clause
    | /*#1366*/ terminated_clause enclosed_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1367*/ terminated_clause OPTIONALLY enclosed_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

enclosed_clause
    : /*#1368*/ ENCLOSED BY string_or_identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1369*/ ENCLOSED BY string_or_identifier AND string_or_identifier
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

terminated_clause
    : /*#1370*/ TERMINATED BY string_or_identifier { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1371*/ TERMINATED BY WHITESPACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_trim_spec
    : /*#1372*/
    | /*#1373*/ trim_spec
    ;

trim_spec
    : /*#1374*/ LRTRIM
    | /*#1375*/ NOTRIM
    | /*#1376*/ LTRIM
    | /*#1377*/ RTRIM
    | /*#1378*/ LDRTRIM
    ;

relational_properties_5
    : /*#1379*/ column_spec_5 { YYGUARD; BUILD($$, RPN_RelationalProperties, $1); }
    | /*#1380*/ relational_properties_5 ',' column_spec_5 { YYGUARD; APPEND($1, $2, $3); }
    ;

column_spec_5
    : /*#1381*/ field_name column_position opt_field_datatype opt_defaultif_clause
      { YYGUARD; BUILD($$, RPN_ColumnSpec, $1, $2, $3, $4); }
    ;

field_name
    : /*#1382*/ name
    | /*#1383*/ StringLiteral
    ;

column_position
    : /*#1384*/
    | /*#1385*/ opt_position '(' position_start position_separator position_end ')'
      { YYGUARD; BUILD($$, RPN_ColumnPosition, $1, $2, $3, $4, $5, $6); }
    | /*#1386*/ opt_position '(' position_start ')' { YYGUARD; BUILD($$, RPN_ColumnPosition, $1, $2, $3, $4); }
    ;

position_separator
    : /*#1387*/ ':'
    | /*#1388*/ '-'
    | /*#1389*/ ','
    ;

opt_position
    : /*#1390*/
    | /*#1391*/ POSITION
    ;

position_start
    : /*#1392*/ integer_value
    | /*#1393*/ '*'
    | /*#1394*/ '+' integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1395*/ '-' integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | /*#1396*/ '*' '+' integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | /*#1397*/ '*' '-' integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

position_end
    : /*#1398*/ integer_value
    | /*#1399*/ '+' integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;
