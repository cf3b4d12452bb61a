/* TEMPORARY stand-in rules for the nonterminals that rules 200..599 use but
   whose own ranges are not written yet (each group drops out by itself once a
   fragment defines its nonterminal). Groups with a small real-looking form
   give the tests input that reaches rules 200..599: a SELECT with an INTO
   list and calls in its select list, qualified names, built-in type names,
   LOCK TABLE, NULL; statements, simple declarations and DML trigger events.
   The rest use ZZ_STANDIN_NEVER and never match. */

analyze_clause
    : ZZ_STANDIN_NEVER
    ;

associate_clause
    : ZZ_STANDIN_NEVER
    ;

audit_clause
    : ZZ_STANDIN_NEVER
    ;

call_clause
    : ZZ_STANDIN_NEVER
    ;

comment_clause
    : ZZ_STANDIN_NEVER
    ;

commit_clause
    : ZZ_STANDIN_NEVER
    ;

create_clause
    : ZZ_STANDIN_NEVER
    ;

create_clause_2
    : ZZ_STANDIN_NEVER
    ;

create_clause_3
    : ZZ_STANDIN_NEVER
    ;

create_clause_4
    : ZZ_STANDIN_NEVER
    ;

create_clause_5
    : ZZ_STANDIN_NEVER
    ;

create_clause_6
    : ZZ_STANDIN_NEVER
    ;

cost_clause
    : COST MODEL { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

create_cluster
    : ZZ_STANDIN_NEVER
    ;

create_context
    : ZZ_STANDIN_NEVER
    ;

create_controlfile
    : ZZ_STANDIN_NEVER
    ;

create_database
    : ZZ_STANDIN_NEVER
    ;

create_database_link
    : ZZ_STANDIN_NEVER
    ;

create_dimension
    : ZZ_STANDIN_NEVER
    ;

create_directory
    : ZZ_STANDIN_NEVER
    ;

create_diskgroup
    : ZZ_STANDIN_NEVER
    ;

create_edition
    : ZZ_STANDIN_NEVER
    ;

create_flashback_archive
    : ZZ_STANDIN_NEVER
    ;

create_index_stmt
    : ZZ_STANDIN_NEVER
    ;

create_indextype
    : ZZ_STANDIN_NEVER
    ;

create_java
    : ZZ_STANDIN_NEVER
    ;

create_library
    : ZZ_STANDIN_NEVER
    ;

create_materialized_view
    : ZZ_STANDIN_NEVER
    ;

create_materialized_view_log
    : ZZ_STANDIN_NEVER
    ;

create_operator
    : ZZ_STANDIN_NEVER
    ;

create_outline
    : ZZ_STANDIN_NEVER
    ;

create_pfile
    : ZZ_STANDIN_NEVER
    ;

create_profile
    : ZZ_STANDIN_NEVER
    ;

create_role
    : ZZ_STANDIN_NEVER
    ;

create_rollback_segment
    : ZZ_STANDIN_NEVER
    ;

create_schema
    : ZZ_STANDIN_NEVER
    ;

create_sequence
    : ZZ_STANDIN_NEVER
    ;

create_spfile
    : ZZ_STANDIN_NEVER
    ;

create_synonym
    : ZZ_STANDIN_NEVER
    ;

create_tablespace
    : ZZ_STANDIN_NEVER
    ;

create_user
    : ZZ_STANDIN_NEVER
    ;

create_view
    : ZZ_STANDIN_NEVER
    ;

delete_clause
    : ZZ_STANDIN_NEVER
    ;

disassociate_clause
    : ZZ_STANDIN_NEVER
    ;

dml_event_list
    : zz_standin_0200_dml_event
    | dml_event_list OR zz_standin_0200_dml_event { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

drop_statement
    : ZZ_STANDIN_NEVER
    ;

enable_disable_keyword
    : ENABLE
    | DISABLE
    ;

evalname_argument
    : ZZ_STANDIN_NEVER
    ;

explain_clause
    : ZZ_STANDIN_NEVER
    ;

expr_or_expr_list
    : expr
    | MAXVALUE
    | expr_or_expr_list ',' expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | expr_or_expr_list ',' MAXVALUE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

flashback_clause_2
    : ZZ_STANDIN_NEVER
    ;

flashback_clause_3
    : ZZ_STANDIN_NEVER
    ;

grant_clause
    : ZZ_STANDIN_NEVER
    ;

insert_clause
    : ZZ_STANDIN_NEVER
    ;

lock_clause
    : LOCK TABLE lock_table_ref_list IN_ EXCLUSIVE MODE { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

merge_clause
    : ZZ_STANDIN_NEVER
    ;

noaudit_clause
    : ZZ_STANDIN_NEVER
    ;

opt_dlr_error_clause
    : /* empty */
    | dlr_error_clause
    ;

partition_or_subpartition
    : PARTITION
    | SUBPARTITION
    ;

partition_p_or_subpartition_p
    : PARTITION_p
    | SUBPARTITION_p
    ;

opt_wellformed
    : /* empty */
    | WELLFORMED
    ;

param_list_empty_list
    : param_list_empty
    | param_list_empty_list param_list_empty { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

plsql_declarations_2
    : /* empty */
    | zz_standin_0200_decls
    ;

plsql_statement_list
    : zz_standin_0200_plsql_stmt { YYGUARD; BUILD($$, RPN_StmtList, $1); }
    | plsql_statement_list zz_standin_0200_plsql_stmt { YYGUARD; APPEND($1, $2); }
    ;

purge_clause
    : ZZ_STANDIN_NEVER
    ;

query_expr
    : SELECT zz_standin_0200_select_list FROM table_ref_list opt_where { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

query_with_tail
    : SELECT zz_standin_0200_select_list FROM table_ref_list opt_where { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5); }
    ;

rename_clause
    : ZZ_STANDIN_NEVER
    ;

return_or_returning
    : RETURN
    | RETURNING
    ;

revoke_clause
    : ZZ_STANDIN_NEVER
    ;

rollback_clause
    : ZZ_STANDIN_NEVER
    ;

savepoint_clause
    : ZZ_STANDIN_NEVER
    ;

select_statement
    : SELECT zz_standin_0200_select_list opt_into_list_clause FROM table_ref_list opt_where opt_semicolon
      { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6, $7); }
    ;

set_clause
    : ZZ_STANDIN_NEVER
    ;

set_clause_2
    : ZZ_STANDIN_NEVER
    ;

set_clause_3
    : ZZ_STANDIN_NEVER
    ;

trigger_action_stmt_list
    : block ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

trigger_on
    : dml_event_list ON qualified_name { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

trigger_referencing
    : /* empty */
    ;

trigger_type
    : /* empty */
    ;

trigger_when
    : /* empty */
    ;

truncate_clause
    : ZZ_STANDIN_NEVER
    ;

type_spec_or_cc_if
    : type_spec
    ;

type_spec
    : builtin_type_name
    | char_type_name
    | nchar_or_raw_type_name
    | numeric_type_name
    | qualified_name
    ;

update_clause
    : ZZ_STANDIN_NEVER
    ;

zz_standin_0200_call
    : function_name_word opt_db_link special_arg_list { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

zz_standin_0200_decls
    : ident type_spec ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    | zz_standin_0200_decls ident type_spec ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4); }
    ;

zz_standin_0200_dml_event
    : INSERT
    | UPDATE
    | DELETE_
    ;

zz_standin_0200_plsql_stmt
    : NULL_ ';' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    ;

zz_standin_0200_select_item
    : '*'
    | expr
    | zz_standin_0200_call
    ;

zz_standin_0200_select_list
    : zz_standin_0200_select_item
    | zz_standin_0200_select_list ',' zz_standin_0200_select_item { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;
