/* TEMPORARY stand-in rules for the nonterminals that rules 600..999 use but
   whose own ranges are not written yet (same conventions as zz_standin.y:
   a group drops out by itself once a fragment defines its nonterminal).
   The create_statement block below also stands in for the statement
   alternatives and gives the tests a way into rules 600..999; it drops out
   as a whole, with its helper rules, when the statement alternatives land. */

create_statement
    : create_view
    | create_library
    | create_context
    | create_directory
    | create_diskgroup
    | create_outline
    | create_operator
    | create_java
    | CREATE TRIGGER qualified_name trigger_timing trigger_on trigger_referencing trigger_type trigger_when trigger_action_stmt_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9); }
    | CREATE TABLE qualified_name '(' zz_standin_0600_table_items ')' opt_physical_properties opt_parallel_clause
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8); }
    | CREATE INDEX qualified_name ON qualified_name paren_column_list INDEXTYPE IS xmlindex_clause
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7, $8, $9); }
    | ALTER TABLE qualified_name zz_standin_0600_alter_item { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    | ALTER DATABASE RECOVER MANAGED STANDBY DATABASE managed_recovery_parallel_clause
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    ;
sql_statement
    : create_statement
    ;
zz_standin_0600_alter_item
    : allocate_extent
    | deallocate_unused
    | tablespace_default
    | size_keyword_clause
    ;
zz_standin_0600_table_items
    : zz_standin_0600_table_item
    | zz_standin_0600_table_items ',' zz_standin_0600_table_item { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
zz_standin_0600_table_item
    : ident type_spec zz_standin_0600_column_constraints { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | out_of_line_constraint
    | ref_column_constraint
    ;
zz_standin_0600_column_constraints
    : opt_ref_constraint
    | zz_standin_0600_column_constraints inline_constraint { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

begin2_clause
    : ZZ_STANDIN_NEVER
    ;

block_statements
    : NULL_ ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

constraint_keyword
    : CONSTRAINT
    | CONSTRAINTS
    ;

create_index
    : CREATE INDEX qualified_name ON qualified_name paren_column_list
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

declare2_clause
    : ZZ_STANDIN_NEVER
    ;

delete_clause
    : ZZ_STANDIN_NEVER
    ;

expr_or_expr_list
    : expr
    ;

global_partitioning
    : ZZ_STANDIN_NEVER
    ;

insert_clause
    : ZZ_STANDIN_NEVER
    ;

local_partition_index_clause
    : ZZ_STANDIN_NEVER
    ;

mapping_clause
    : MAPPING TABLE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

new_keyword
    : NEW_alpha
    ;

object_name
    : ident { YYGUARD; BUILD($$, RPN_QName, $1); }
    | ident '.' ident { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3); }
    | ident '.' ident '.' ident { YYGUARD; BUILD($$, RPN_QName, $1, $2, $3, $4, $5); }
    ;

opt_as
    : /* empty */
    | AS
    ;

opt_parameters
    : /* empty */
    ;

opt_plsql_declarations
    : /* empty */
    ;

opt_paren_column_list
    : /* empty */
    | paren_column_list
    ;

opt_quorum_or_regular_item
    : opt_quorum_or_regular
    ;

pctthreshold_clause
    : PCTTHRESHOLD integer_value { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

opt_xmlschema_specs_and_varrays
    : /* empty */
    ;

qualified_name
    : dotted_name
    | Quoted_identifier_XMLTYPE
    | ident '.' Quoted_identifier_XMLTYPE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

query
    : SELECT zz_standin_0600_select_list FROM table_ref_list opt_where { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

zz_standin_0600_select_list
    : '*'
    | expr
    | zz_standin_0600_select_list ',' expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

query_expr
    : query
    ;

select_statement
    : query
    ;

semantic_integer
    : IntegerLiteral
    | SubstitutionVariable
    ;

update_clause
    : ZZ_STANDIN_NEVER
    ;

