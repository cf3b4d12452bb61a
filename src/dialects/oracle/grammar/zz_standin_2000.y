/* TEMPORARY stand-in rules for nonterminals that rules 2000..2599 use but
   whose own ranges are not written yet on this branch. Each group drops out
   by itself once a fragment defines its nonterminal. */

object_name
    : dotted_name
    ;

tablespace_attribute
    : TABLESPACE name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

storage_clause
    : ZZ_STANDIN_NEVER
    ;

opt_k_or_m
    :
    | ZZ_STANDIN_NEVER
    ;

qualified_name
    : dotted_name
    ;

opt_db_link
    :
    | '@' dotted_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

integer_value
    : IntegerLiteral
    ;

opt_not_
    :
    | NOT_
    ;

bigfile_or_smallfile
    : BIGFILE
    | SMALLFILE
    ;

file_specification
    : StringLiteral
    ;

opt_autoextend_clause
    :
    | ZZ_STANDIN_NEVER
    ;

size_clause
    : IntegerLiteral
    ;

string_operand
    : StringLiteral
    ;

db_link_name
    : dotted_name
    ;

create_or_replace
    : CREATE
    | CREATE OR REPLACE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

create_table
    : ZZ_STANDIN_NEVER
    ;

view_clause
    : ZZ_STANDIN_NEVER
    ;

grant_clause
    : ZZ_STANDIN_NEVER
    ;

opt_k
    :
    | ZZ_STANDIN_NEVER
    ;

flashback_clause_4
    : FLASHBACK on_or_off { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

logging_clause
    : LOGGING
    | NOLOGGING
    ;

encryption_algorithm_list
    : ZZ_STANDIN_NEVER
    ;

compression_clause_item
    : COMPRESS
    | COMPRESS IntegerLiteral { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | NOCOMPRESS
    ;

with_or_without
    : WITH
    | WITHOUT
    ;

immediate_or_deferred
    : IMMEDIATE
    | DEFERRED
    ;

column_property
    : ZZ_STANDIN_NEVER
    ;

xmlschema_spec
    : ZZ_STANDIN_NEVER
    ;

table_partitioning_clause
    : ZZ_STANDIN_NEVER
    ;

cache
    : ZZ_STANDIN_NEVER
    ;

parallel_clause
    : ZZ_STANDIN_NEVER
    ;

physical_property
    : ZZ_STANDIN_NEVER
    ;

mapping_clause
    : ZZ_STANDIN_NEVER
    ;

physical_property_list
    : ZZ_STANDIN_NEVER
    ;

physical_attribute
    : ZZ_STANDIN_NEVER
    ;

row_movement
    : ZZ_STANDIN_NEVER
    ;

type_spec
    : ZZ_STANDIN_NEVER
    ;

rowdependencies
    : ZZ_STANDIN_NEVER
    ;

opt_deferred_segment_creation
    :
    | ZZ_STANDIN_NEVER
    ;

opt_table_partitioning
    :
    | ZZ_STANDIN_NEVER
    ;

opt_paren_column_list
    :
    | paren_column_list
    ;

opt_sort
    :
    | SORT
    ;

recoverable_clause
    : RECOVERABLE
    | UNRECOVERABLE
    ;

sort_or_nosort
    : SORT
    | NOSORT
    ;

visible
    : VISIBLE
    | INVISIBLE
    ;

opt_asc_desc
    :
    | ASC
    | DESC
    ;

column_name_list
    : ZZ_STANDIN_NEVER
    ;

expr_or_expr_list
    : ZZ_STANDIN_NEVER
    ;

index_hash_partition_descriptions
    : ZZ_STANDIN_NEVER
    ;

index_hash_partitions_by_quantity
    : ZZ_STANDIN_NEVER
    ;

tablespace_list
    : name
    | tablespace_list ',' name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

xmlindex_clause
    : ZZ_STANDIN_NEVER
    ;

type_spec_list
    : type_spec
    | type_spec_list ',' type_spec { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_physical_properties
    :
    | ZZ_STANDIN_NEVER
    ;

opt_compression_clause
    :
    | ZZ_STANDIN_NEVER
    ;

opt_indextype_local_clause
    :
    | ZZ_STANDIN_NEVER
    ;

opt_parallel_clause
    :
    | ZZ_STANDIN_NEVER
    ;
