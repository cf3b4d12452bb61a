/* TEMPORARY stand-in rules for nonterminals that rules 2000..2599 use but
   whose own ranges are not written yet on this branch. Each group drops out
   by itself once a fragment defines its nonterminal. */

opt_skip_clause
    :
    | SKIP WHEN NULL_ { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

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

opt_not_clause
    :
    | NOT_ IDENTIFIED { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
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

tablespace_clause_2
    : TABLESPACE GROUP name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

opt_k
    :
    | ZZ_STANDIN_NEVER
    ;

flashback_clause_4
    : FLASHBACK on_or_off { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

retention_clause
    : RETENTION GUARANTEE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | RETENTION NOGUARANTEE { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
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
