/* TEMPORARY stand-in rules for the nonterminals that the written rule
   ranges use but whose own ranges are not written yet. Each stand-in goes
   when the fragment holding the real rules lands (remove its lines here in
   the same commit). Forms:
   - a small real-looking form (names, literals, a bare SELECT ... FROM ...
     WHERE ...) where the tests of the written ranges need input to reach
     them; these build only temporary lists (TMP_LIST), never a real node kind;
   - ZZ_STANDIN_NEVER, a terminal the lexer never returns, elsewhere.
   These rules come after every written range, so they never shift the rule
   numbers of written rules. */

on_or_off
    : ON
    | OFF
    ;

opt_alias_or_keyword
    : /* empty */
    | alias
    ;

opt_labels
    : /* empty */
    ;

opt_plain_alias
    : /* empty */
    | name_alias
    ;

opt_semicolon
    : /* empty */
    | ';'
    ;

opt_stringliteral
    : /* empty */
    | StringLiteral
    ;

order_clause
    : ORDER BY expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

outer_join
    : OuterJoin
    ;

param_list_empty
    : '(' ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2); }
    | '(' expr ')' { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

sql_statement
    : SELECT zz_standin_select_list FROM table_ref_list opt_where opt_semicolon { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3, $4, $5, $6); }
    ;

table_expression
    : dotted_name
    ;

zz_standin_select_list
    : '*'
    | expr
    | zz_standin_select_list ',' expr { YYGUARD; BUILD($$, TMP_LIST, $1, $2, $3); }
    ;

begin_clause
    : ZZ_STANDIN_NEVER
    ;

declare_clause
    : ZZ_STANDIN_NEVER
    ;

dlr_error_clause
    : ZZ_STANDIN_NEVER
    ;

function_body
    : ZZ_STANDIN_NEVER
    ;

function_clause
    : ZZ_STANDIN_NEVER
    ;

package_body
    : ZZ_STANDIN_NEVER
    ;

package_body_2
    : ZZ_STANDIN_NEVER
    ;

package_spec
    : ZZ_STANDIN_NEVER
    ;

opt_columns_clause
    : ZZ_STANDIN_NEVER
    ;

opt_passing_clause
    : ZZ_STANDIN_NEVER
    ;

opt_xmlnamespaces_clause
    : ZZ_STANDIN_NEVER
    ;

plsql_statement
    : ZZ_STANDIN_NEVER
    ;

query_term
    : ZZ_STANDIN_NEVER
    ;

set_quantifier
    : ZZ_STANDIN_NEVER
    ;

subquery
    : ZZ_STANDIN_NEVER
    ;

with_clause
    : ZZ_STANDIN_NEVER
    ;

with_query
    : ZZ_STANDIN_NEVER
    ;
