/* TEMPORARY stand-in rules for the nonterminals that rules 1400-1999 use and
   whose own ranges are not written yet (same conventions as zz_standin.y:
   each group drops out once a fragment defines its first nonterminal). The
   small real-looking forms let the tests reach CREATE TABLE, partitioning,
   storage and constraint-state rules; they build only temporary lists. */

create_statement_group_1
    : create_table
    ;
sql_statement
    : create_statement_group_1
    ;

constraint_keyword
    : CONSTRAINT
    | CONSTRAINTS
    ;

size_clause
    : IntegerLiteral
    ;

size_keyword_clause
    : SIZE size_clause { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_size_keyword_clause
    : /* empty */
    | size_keyword_clause
    ;

opt_reuse
    : /* empty */
    | REUSE
    ;

semantic_integer
    : IntegerLiteral
    ;

opt_k
    : /* empty */
    | K
    ;

opt_name
    : /* empty */
    | name
    ;

expr_or_expr_list
    : expr
    | MAXVALUE
    | expr_or_expr_list ',' expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | expr_or_expr_list ',' MAXVALUE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

physical_property_list
    : ZZ_STANDIN_NEVER
    ;

physical_attribute
    : PCTFREE integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | storage_clause
    ;

freepools_clause
    : FREEPOOLS integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

partition_values
    : VALUES '(' expr_or_expr_list ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_encryption_algorithm_list
    : /* empty */
    ;

tablespace_attribute
    : TABLESPACE name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_not_
    : /* empty */
    | NOT_
    ;

string_operand
    : StringLiteral
    ;

opt_segment_creation_and_organization
    : /* empty */
    | zz_standin_1400_table_properties
    ;
zz_standin_1400_table_properties
    : zz_standin_1400_table_property { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | zz_standin_1400_table_properties zz_standin_1400_table_property { YYGUARD; APPEND($1, $2); }
    ;
zz_standin_1400_table_property
    : table_partitioning_clause
    | physical_attribute_item
    | TABLESPACE name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | logging_clause
    | compression_clause
    | cache
    | row_movement
    | flashback_archive
    | rowdependencies
    | monitoring
    | enable_disable_clause
    | column_property
    ;

relational_properties_4
    : ident opt_simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | relational_properties_4 ',' ident opt_simple_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

column_name_or_keyword
    : ident
    ;

opt_column_default_or_sort
    : /* empty */
    ;

opt_ref_constraint
    : /* empty */
    ;

out_of_line_constraint
    : ZZ_STANDIN_NEVER
    ;

ref_column_constraint
    : ZZ_STANDIN_NEVER
    ;

opt_xmlschema_specs_and_varrays
    : /* empty */
    ;

opt_xml_virtual_columns
    : /* empty */
    ;

xmltype_item
    : XMLTYPE
    ;

xmltype_store_as
    : ZZ_STANDIN_NEVER
    ;

parallel_clause
    : ZZ_STANDIN_NEVER
    ;

physical_property
    : tablespace_attribute
    | logging_clause
    ;

opt_partition_list
    : /* empty */
    ;

opt_cascade
    : /* empty */
    | CASCADE
    ;

opt_keep_clause
    : /* empty */
    | KEEP INDEX { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | DROP INDEX { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

varray_column_properties
    : ZZ_STANDIN_NEVER
    ;

lob_columns_storage
    : ZZ_STANDIN_NEVER
    ;

xml_type_column_properties
    : ZZ_STANDIN_NEVER
    ;

opt_lob_segment_clause
    : /* empty */
    | name
    ;

opt_using_index_clause
    : /* empty */
    | USING INDEX zz_standin_1400_index_items { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
zz_standin_1400_index_items
    : zz_standin_1400_index_item { YYGUARD; BUILD($$, TMP_LIST2, $1); }
    | zz_standin_1400_index_items zz_standin_1400_index_item { YYGUARD; APPEND($1, $2); }
    ;
zz_standin_1400_index_item
    : compression_clause
    | REVERSE
    | ONLINE
    | TABLESPACE name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

query
    : SELECT '*' FROM qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

opt_element
    : /* empty */
    | ELEMENT
    ;

opt_type
    : /* empty */
    | TYPE
    ;

column_substitution_clause
    : ZZ_STANDIN_NEVER
    ;
