/* TEMPORARY stand-in rules for the nonterminals that rules 1000..1399 use
   but whose own ranges are not written yet (see zz_standin.y for the forms).
   Small real-looking forms, building only temporary lists, where the tests
   of rules 1000..1399 need input to reach them; ZZ_STANDIN_NEVER elsewhere.
   A helper nonterminal of a stand-in (zz_standin_1000_...) sits in the
   same group, so it drops out together with it. */

/* A bare CREATE TABLE (relational or XMLType) added to the CREATE TABLE
   stand-in, so that the column list, organization, table properties and
   XMLType table options can be reached; it drops out once the real table
   specifications are written. */
relational_table_spec
    : TABLE qualified_name '(' relational_properties_4 ')' opt_segment_creation_and_organization
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;
xmltype_table_spec
    : TABLE qualified_name OF XMLTYPE opt_xmltype_storage opt_xmlschema_specs_and_varrays opt_xml_virtual_columns
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    ;
create_table
    : CREATE relational_table_spec { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CREATE xmltype_table_spec { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

constraint_state_item
    : DEFERRABLE
    | NOVALIDATE
    ;

expr_or_expr_list
    : expr
    | expr_or_expr_list ',' expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

immediate_or_deferred
    : IMMEDIATE
    | DEFERRED
    ;

inline_constraint
    : NOT_ NULL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | UNIQUE
    ;

mapping_clause
    : MAPPING TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

integer_value
    : IntegerLiteral
    | SubstitutionVariable
    ;

list_sub_partition_description
    : SUBPARTITION ident partition_values { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

lob_segment_name
    : ident
    ;

lob_storage_parameters
    : TABLESPACE name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

monitoring
    : MONITORING
    | NOMONITORING
    ;

object_name
    : ident
    | ident '.' ident { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_constraint_name
    : /* empty */
    | CONSTRAINT name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_no
    : /* empty */
    | NO
    ;

opt_ref_constraint
    : /* empty */
    ;

out_of_line_constraint
    : opt_constraint_name out_of_line_constraint_body { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

out_of_line_constraint_body
    : PRIMARY KEY paren_column_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | UNIQUE paren_column_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | CHECK '(' condition ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

parallel_clause
    : PARALLEL
    | NOPARALLEL
    | PARALLEL integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

pctthreshold_clause
    : PCTTHRESHOLD integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

physical_property
    : TABLESPACE name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | LOGGING
    | NOLOGGING
    | recoverable_clause
    ;

physical_property_list
    : physical_property { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | physical_property_list physical_property { YYGUARD; APPEND($1, $2); }
    ;

ref_column_constraint
    : ZZ_STANDIN_NEVER
    ;

row_movement
    : ENABLE ROW MOVEMENT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | DISABLE ROW MOVEMENT { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

rowdependencies
    : ROWDEPENDENCIES
    | NOROWDEPENDENCIES
    ;

string_literal
    : StringLiteral
    ;

string_operand
    : StringLiteral
    | SubstitutionVariable
    ;

string_or_identifier
    : StringLiteral
    | Identifier
    ;

subpartitions_by_quantity
    : ZZ_STANDIN_NEVER
    ;

substitution_clause
    : ZZ_STANDIN_NEVER
    ;

/* A LIST partitioning clause with partitions that take partition values
   and storage lists. */
table_partitioning_clauses
    : PARTITION BY LIST '(' column_list ')' '(' zz_standin_1000_partitions ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9); }
    ;
zz_standin_1000_partitions
    : PARTITION ident partition_values opt_partition_storage_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | zz_standin_1000_partitions ',' PARTITION ident partition_values opt_partition_storage_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

using_index
    : USING INDEX { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

using_index_create_index
    : USING INDEX '(' CREATE INDEX ident ON ident paren_column_list ')'
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10); }
    ;
