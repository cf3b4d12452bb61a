/* Index-organized table clauses of ALTER TABLE: COALESCE, PCTTHRESHOLD, key
   compression, the INCLUDING column, the overflow segment (OVERFLOW, ADD
   OVERFLOW) and the mapping table; the same overflow and mapping clauses in
   MODIFY DEFAULT ATTRIBUTES and MODIFY PARTITION; MAPPING TABLE alone and the
   INCLUDING keyword in both of its lexer forms.
   An overflow attribute may also be a property of the list that follows the
   overflow clause, so the readings are told apart by conflict tickets: both
   build one tree for the same text, and the thread that keeps every attribute
   inside the overflow clause stays. */

including_keyword
    : INCLUDING_u
    | INCLUDING
    ;

mapping_clause
    : MAPPING TABLE
      { YYGUARD; BUILD($$, RPN_IotMappingTable, $1, $2); CHECK_EVENT($$, 12); SUPPORTED($$, "9.0.1", "MAPPING TABLE"); }
    ;

iot_alter_property
    : COALESCE
      { YYGUARD; SUPPORTED($1, "9.0.1", "COALESCE"); WRAP($1, RPN_Coalesce); CHECK_EVENT($1, 12); $$ = $1; }
    | pctthreshold_clause
    | MAPPING TABLE
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_IotMappingTable, $1, $2); CHECK_EVENT($$, 12);
        SUPPORTED($$, "9.0.1", "MAPPING TABLE Clause"); ]
    | NOMAPPING
      { YYGUARD; WRAP($1, RPN_IotMappingTable); CHECK_EVENT($1, 12); SUPPORTED($1, "9.0.1", "NOMAPPING TABLE Clause"); $$ = $1; }
    | compression_clause_item
    | INCLUDING_u DATA
      [ MESSAGE($1, SEV_ERROR, "DATA was not expected as a name of a column here"); ]
    | including_keyword object_name { YYGUARD; BUILD($$, RPN_IotIncludedColumn, $1, $2); }
    | OVERFLOW_ [ CONFLICT_TICKET(); YYGUARD; WRAP($1, RPN_IotOverflow); CHECK_EVENT($1, 12); $$ = $1; ]
    | OVERFLOW_ shrink_clause
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_IotOverflow, $1, $2); CHECK_EVENT($$, 12); ]
    | OVERFLOW_ iot_overflow_attributes
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_IotOverflow, $1, $2); CHECK_EVENT($$, 12); ]
    | iot_add_overflow
    | MAPPING TABLE UPDATE BLOCK REFERENCES
      { YYGUARD; BUILD($3, RPN_UpdateBlockReferences, $3, $4, $5); BUILD($$, RPN_IotMappingTable, $1, $2, $3);
        CHECK_EVENT($$, 12); VERSION($$, "9.0.1", "10.1.0", "", "", "MAPPING TABLE UPDATE BLOCK REFERENCES"); }
    | MAPPING TABLE allocate_extent
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_IotMappingTable, $1, $2, $3); CHECK_EVENT($$, 12);
        SUPPORTED($$, "9.0.1", "MAPPING TABLE Clause"); ]
    | MAPPING TABLE deallocate_unused
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_IotMappingTable, $1, $2, $3); CHECK_EVENT($$, 12);
        SUPPORTED($$, "9.0.1", "MAPPING TABLE Clause"); ]
    ;

iot_overflow_attributes
    : iot_overflow_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | iot_overflow_attributes iot_overflow_attribute { YYGUARD; APPEND($1, $2); }
    ;

iot_overflow_attribute
    : physical_property
    | allocate_extent
    | deallocate_unused
    ;

iot_add_overflow
    : ADD OVERFLOW_ [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_AddIotOverflow, $1, $2); CHECK_EVENT($$, 12); ]
    | ADD OVERFLOW_ physical_property_list
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_AddIotOverflow, $1, $2, $3); CHECK_EVENT($$, 12); ]
    | ADD OVERFLOW_ '(' amv_overflow_partition_list ')'
      { YYGUARD; BUILD($$, RPN_AddIotOverflow, $1, $2, $3, $4, $5); CHECK_EVENT($$, 12); }
    | ADD OVERFLOW_ physical_property_list '(' amv_overflow_partition_list ')'
      { YYGUARD; BUILD($$, RPN_AddIotOverflow, $1, $2, $3, $4, $5, $6); CHECK_EVENT($$, 12); }
    ;

default_overflow_clause
    : OVERFLOW_ partition_overflow_attributes
      [ CONFLICT_TICKET(); YYGUARD; BUILD($$, RPN_IotOverflow, $1, $2); CHECK_EVENT($$, 12); ]
    | iot_add_overflow
    ;

partition_overflow_attributes
    : iot_partition_overflow_attribute { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | partition_overflow_attributes iot_partition_overflow_attribute { YYGUARD; APPEND($1, $2); }
    ;

iot_partition_overflow_attribute
    : physical_attribute
    | logging_clause { YYGUARD; SUPPORTED($1, "9.0.1", "[NO]LOGGING"); }
    | deallocate_unused { YYGUARD; SUPPORTED($1, "9.0.1", "DEALLOCATE UNUSED Clause"); }
    | allocate_extent { YYGUARD; SUPPORTED($1, "9.0.1", "ALLOCATE EXTENT Clause"); }
    ;

partition_mapping_clause
    : MAPPING TABLE UPDATE BLOCK REFERENCES
      { YYGUARD; BUILD($3, RPN_UpdateBlockReferences, $3, $4, $5);
        DEPRECATED($3, "10.1.0", "Removed from the manual", "UPDATE BLOCK REFERENCES");
        BUILD($$, RPN_IotMappingTable, $1, $2, $3); CHECK_EVENT($$, 12); SUPPORTED($$, "9.0.1", "MAPPING TABLE Clause"); }
    | MAPPING TABLE allocate_extent
      { YYGUARD; BUILD($$, RPN_IotMappingTable, $1, $2, $3); CHECK_EVENT($$, 12); SUPPORTED($$, "9.0.1", "MAPPING TABLE Clause"); }
    | MAPPING TABLE deallocate_unused
      { YYGUARD; BUILD($$, RPN_IotMappingTable, $1, $2, $3); CHECK_EVENT($$, 12); SUPPORTED($$, "9.0.1", "MAPPING TABLE Clause"); }
    ;
