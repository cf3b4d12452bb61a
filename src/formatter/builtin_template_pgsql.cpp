// The built-in template's PostgreSQL part: node kinds the main text has no
// template for (CREATE FUNCTION, its RETURNS, DO blocks, OFFSET, cursor
// declarations, CTE items with column lists, EXPLAIN, the DDL and utility
// statements: each clause on a line of its own when the statement does not
// fit). The kinds it shares with Oracle and MySQL (blocks, queries, DML, IF,
// loops, CASE, declarations, ALTER TABLE, trigger bodies) are laid out by the
// main text, which holds their PostgreSQL alternatives: the templates of one
// kind form one group.
#include "formatter/layout.h"

namespace ZK7NS {

// Returns a string literal that stays valid for the whole run and is not the caller's to free.
// Several templates here do only the head of a statement and rely on kinds headed in the main
// text: CreateFunction writes CREATE and an optional OR REPLACE, then leaves the rest to
// FunctionBody; CreateTrigger does the same with TriggerBody; Do, CreateRule and CreateSchema
// place a StmtList. A change to those main templates therefore shows in these statements too.
// Kinds such as CreateIndex, AlterSequence and CreateTrigger wrap their whole body in a
// _lang_pgsql test with no else branch, so they offer a layout for that dialect alone.
const char* BuiltinTemplateTextPgSql() {
  // Where comma style matters, as in GrantPrivilegeList, the body is written four times: the three
  // V45_comma_leading variants share one form with the break before the comma, and the else branch
  // breaks after it. If the line ends between SELECT and INSERT, the first form starts the next
  // line with ", INSERT", while the other ends the line with "SELECT,". An edit to an item must be
  // repeated in each branch. CreateOperatorClass also spells its item out twice per branch, for
  // the first item and for the repeated ones, which makes eight places to keep alike.
  return R"TPL(#CreateFunction
CREATE {OR REPLACE }?FunctionBody


#Returns
RETURNS ~{ ~}*


#Do
DO{ RoutineLanguage}? ~[nl]{~[nl]}*?StmtList{;}?[nl]<f>~{^~}*</f>


#OffsetClause
[r]OFFSET ~{ ~}*


#CursorSpec
<g>{~ }*?CURSOR{ ~}*? FOR<i>^~</i></g>


#CommonTableItem
{RECURSIVE }?~ (<a>ColumnList</a>) AS<i>[nl](<a>~</a>)</i>


#Explain
EXPLAIN{ {ANALYZE|VERBOSE}}*? ExplainFor
|<f>EXPLAIN {ANALYZE|VERBOSE|COSTS|BUFFERS|FORMAT|TIMING|SUMMARY|SETTINGS}{^~}*?</f><i>[nl]ExplainFor</i>


#Grant
<g>GRANT ~<i>{^ON ~}?^TO ~{ ~}*</i></g>


#Revoke
<g>REVOKE {~ FOR }?~<i>{^ON ~}?^FROM ~{ ~}*</i></g>


#GrantPrivilegeList
%if V45_comma_leading {<fc>~{^,[sp]~}*</fc>} elsif V45_comma_leading_with_space {<fc>~{^,[sp]~}*</fc>} elsif V45_comma_leading_CDM {<fc>~{^,[sp]~}*</fc>} else {<fc>~{,^~}*</fc>} endif%


#GrantPrivilege
~{ ~}*


#AlterDefaultPrivileges
<g><f>ALTER DEFAULT PRIVILEGES{^~}*?</f><i>^{Grant|Revoke}</i></g>


#AlterSequence
%if _lang_pgsql {<g>ALTER SEQUENCE {~ }*?QName<i>{^~}+</i></g>} endif%


#CreateSequence
%if _lang_pgsql {<f>CREATE {~ }*?SEQUENCE{^~}*?^QName</f><i>{Sequence}?</i>} endif%


#Sequence
%if _lang_pgsql {{^~}+} endif%


#CreateIndex
%if _lang_pgsql {<g><f>CREATE {~ }*?INDEX{^~}*?</f><i>^IndexOn{^~}*</i></g>} endif%


#CreateRule
<g><f>CREATE {~ }*?RULE ~^AS</f><i>^ON ~ TO ~{^~}?^DO {~ }*?{(<i>[nl]StmtList</i>[nl])|StmtList}</i></g>


#CreateTrigger
%if _lang_pgsql {CREATE {~ }*?TriggerBody} endif%


#CommentOn
<g><f>COMMENT ON{^~}+?</f><i>^IS ObjectComment</i></g>


#CopyTable
<g>COPY {(<a>~</a>)|~{(<a>~</a>)}?}<i>^{FROM|TO} ~<f>{^~}*</f></i></g>


#TypeSpec
%if _lang_pgsql {TYPE ~ AS (<parens_create_type><a>%if V5_create_type_stacked {<tabs>~{,[nl]~}*</tabs>} elsif V5_create_type_item_wrapped {<f><tabs>~{,^~}*</tabs></f>} elsif V5_create_type_item_wrapped_flat_only {<fi><tabs>~{,^~}*</tabs></fi>} else {<table_create_type><tabs>~{,^~}*</tabs></table_create_type>} endif%</a></parens_create_type>)} endif%
|%if _lang_pgsql {%if V45_comma_leading {TYPE ~ AS {ENUM|RANGE} (<a><f>~{^,[sp]~}*</f></a>)} elsif V45_comma_leading_with_space {TYPE ~ AS {ENUM|RANGE} (<a><f>~{^,[sp]~}*</f></a>)} elsif V45_comma_leading_CDM {TYPE ~ AS {ENUM|RANGE} (<a><f>~{^,[sp]~}*</f></a>)} else {TYPE ~ AS {ENUM|RANGE} (<a><f>~{,^~}*</f></a>)} endif%} endif%

|%if _lang_pgsql {%if V45_comma_leading {<g>TYPE ~(<a>{~ "=" ~|~}{^,[sp]{~ "=" ~|~}}*</a>)</g>} elsif V45_comma_leading_with_space {<g>TYPE ~(<a>{~ "=" ~|~}{^,[sp]{~ "=" ~|~}}*</a>)</g>} elsif V45_comma_leading_CDM {<g>TYPE ~(<a>{~ "=" ~|~}{^,[sp]{~ "=" ~|~}}*</a>)</g>} else {<g>TYPE ~(<a>{~ "=" ~|~}{,^{~ "=" ~|~}}*</a>)</g>} endif%} endif%


#CreateDomain
<g><f>CREATE DOMAIN ~{^AS}?^DataType</f><i>{^~}*</i></g>


#AlterDomain
<g>ALTER DOMAIN ~<i>^<f>~{^~}*</f></i></g>


#CreateSchema
%if _lang_pgsql {<g>CREATE SCHEMA {~ }*?QName{ AuthorizationOwner}?<i>{[nl]StmtList}?</i></g>} endif%


#AlterView
<g>ALTER {MATERIALIZED }?VIEW {~ }*?QName<i>^<f>~{^~}*</f></i></g>


#AlterIndex
<g>ALTER INDEX {~ }*?QName<i>^<f>~{^~}*</f></i></g>


#CreateAggregate
<g><f>CREATE {~ }*?AGGREGATE ~{(<a>~</a>)}?</f> (<a>AggregateOptionList</a>)</g>


#AggregateOptionList
%if V45_comma_leading {~{^,[sp]~}*} elsif V45_comma_leading_with_space {~{^,[sp]~}*} elsif V45_comma_leading_CDM {~{^,[sp]~}*} else {~{,^~}*} endif%


#CreateOperator
%if V45_comma_leading {<g>CREATE OPERATOR ~(<a>~{^,[sp]~}*</a>)</g>} elsif V45_comma_leading_with_space {<g>CREATE OPERATOR ~(<a>~{^,[sp]~}*</a>)</g>} elsif V45_comma_leading_CDM {<g>CREATE OPERATOR ~(<a>~{^,[sp]~}*</a>)</g>} else {<g>CREATE OPERATOR ~(<a>~{,^~}*</a>)</g>} endif%


#PrepareStmt
%if _lang_pgsql {PREPARE ~{(<a>~</a>)}? AS<i>[nl]~</i>} endif%


#CreateRole
%if _lang_pgsql {<g>CREATE {ROLE|USER|GROUP} ~{ WITH}?<i>{^~}*</i></g>} endif%


#VacuumStmt
%if _lang_pgsql {%if V45_comma_leading {VACUUM{ QName{ (<a>~</a>)}?{^,[sp]QName{ (<a>~</a>)}?}*}?} elsif V45_comma_leading_with_space {VACUUM{ QName{ (<a>~</a>)}?{^,[sp]QName{ (<a>~</a>)}?}*}?} elsif V45_comma_leading_CDM {VACUUM{ QName{ (<a>~</a>)}?{^,[sp]QName{ (<a>~</a>)}?}*}?} else {VACUUM{ QName{ (<a>~</a>)}?{,^QName{ (<a>~</a>)}?}*}?} endif%} endif%
|%if _lang_pgsql {%if V45_comma_leading {<g>VACUUM{ {FULL|FREEZE|VERBOSE|ANALYZE}}*{ (~{, ~}*)}?<i>{^QName{ (<a>~</a>)}?{^,[sp]QName{ (<a>~</a>)}?}*}?</i></g>} elsif V45_comma_leading_with_space {<g>VACUUM{ {FULL|FREEZE|VERBOSE|ANALYZE}}*{ (~{, ~}*)}?<i>{^QName{ (<a>~</a>)}?{^,[sp]QName{ (<a>~</a>)}?}*}?</i></g>} elsif V45_comma_leading_CDM {<g>VACUUM{ {FULL|FREEZE|VERBOSE|ANALYZE}}*{ (~{, ~}*)}?<i>{^QName{ (<a>~</a>)}?{^,[sp]QName{ (<a>~</a>)}?}*}?</i></g>} else {<g>VACUUM{ {FULL|FREEZE|VERBOSE|ANALYZE}}*{ (~{, ~}*)}?<i>{^QName{ (<a>~</a>)}?{,^QName{ (<a>~</a>)}?}*}?</i></g>} endif%} endif%


#AnalyzeTable
%if _lang_pgsql {%if V45_comma_leading {ANALYZE{ QName{ (<a>~</a>)}?{^,[sp]QName{ (<a>~</a>)}?}*}?} elsif V45_comma_leading_with_space {ANALYZE{ QName{ (<a>~</a>)}?{^,[sp]QName{ (<a>~</a>)}?}*}?} elsif V45_comma_leading_CDM {ANALYZE{ QName{ (<a>~</a>)}?{^,[sp]QName{ (<a>~</a>)}?}*}?} else {ANALYZE{ QName{ (<a>~</a>)}?{,^QName{ (<a>~</a>)}?}*}?} endif%} endif%
|%if _lang_pgsql {%if V45_comma_leading {<g>ANALYZE{ {FULL|FREEZE|VERBOSE|ANALYZE}}*{ (~{, ~}*)}?<i>{^QName{ (<a>~</a>)}?{^,[sp]QName{ (<a>~</a>)}?}*}?</i></g>} elsif V45_comma_leading_with_space {<g>ANALYZE{ {FULL|FREEZE|VERBOSE|ANALYZE}}*{ (~{, ~}*)}?<i>{^QName{ (<a>~</a>)}?{^,[sp]QName{ (<a>~</a>)}?}*}?</i></g>} elsif V45_comma_leading_CDM {<g>ANALYZE{ {FULL|FREEZE|VERBOSE|ANALYZE}}*{ (~{, ~}*)}?<i>{^QName{ (<a>~</a>)}?{^,[sp]QName{ (<a>~</a>)}?}*}?</i></g>} else {<g>ANALYZE{ {FULL|FREEZE|VERBOSE|ANALYZE}}*{ (~{, ~}*)}?<i>{^QName{ (<a>~</a>)}?{,^QName{ (<a>~</a>)}?}*}?</i></g>} endif%} endif%


#CreateDatabase
<g><f>CREATE DATABASE ~{^WITH}?</f><i>{^{{OWNER|TEMPLATE|ENCODING|LOCALE|LC_COLLATE|LC_CTYPE|TABLESPACE|ALLOW_CONNECTIONS|IS_TEMPLATE|STRATEGY|OID}{ "="}? ~|ConnectionLimit}}*</i></g>


#CreateLanguage
<g><f>CREATE{^~}*?^LANGUAGE^~</f><i>{^~}?</i></g>


#CreateCast
<g><f>CREATE CAST^(~^AS^~)</f><i>^{<f>WITH FUNCTION^~{ (<a>~</a>)}?</f>|WITH INOUT|WITHOUT FUNCTION}{^AS {IMPLICIT|ASSIGNMENT}}?</i></g>


#CreateConversion
<g><f>CREATE^{DEFAULT^}?CONVERSION^~</f><i>^FOR ~ TO ~^FROM ~</i></g>


#CreateOperatorClass
%if V45_comma_leading {<g>CREATE OPERATOR CLASS ~<i>^<f>{DEFAULT }?FOR TYPE ~^USING ~{^FAMILY ~}? AS</f>^{OPERATOR ~ ~{ (<a>~{, ~}*</a>)}?{ FOR {SEARCH|ORDER BY ~}}?|FUNCTION ~ ~{ (<a>~</a>)}?|STORAGE ~}{^,[sp]{OPERATOR ~ ~{ (<a>~{, ~}*</a>)}?{ FOR {SEARCH|ORDER BY ~}}?|FUNCTION ~ ~{ (<a>~</a>)}?|STORAGE ~}}*</i></g>} elsif V45_comma_leading_with_space {<g>CREATE OPERATOR CLASS ~<i>^<f>{DEFAULT }?FOR TYPE ~^USING ~{^FAMILY ~}? AS</f>^{OPERATOR ~ ~{ (<a>~{, ~}*</a>)}?{ FOR {SEARCH|ORDER BY ~}}?|FUNCTION ~ ~{ (<a>~</a>)}?|STORAGE ~}{^,[sp]{OPERATOR ~ ~{ (<a>~{, ~}*</a>)}?{ FOR {SEARCH|ORDER BY ~}}?|FUNCTION ~ ~{ (<a>~</a>)}?|STORAGE ~}}*</i></g>} elsif V45_comma_leading_CDM {<g>CREATE OPERATOR CLASS ~<i>^<f>{DEFAULT }?FOR TYPE ~^USING ~{^FAMILY ~}? AS</f>^{OPERATOR ~ ~{ (<a>~{, ~}*</a>)}?{ FOR {SEARCH|ORDER BY ~}}?|FUNCTION ~ ~{ (<a>~</a>)}?|STORAGE ~}{^,[sp]{OPERATOR ~ ~{ (<a>~{, ~}*</a>)}?{ FOR {SEARCH|ORDER BY ~}}?|FUNCTION ~ ~{ (<a>~</a>)}?|STORAGE ~}}*</i></g>} else {<g>CREATE OPERATOR CLASS ~<i>^<f>{DEFAULT }?FOR TYPE ~^USING ~{^FAMILY ~}? AS</f>^{OPERATOR ~ ~{ (<a>~{, ~}*</a>)}?{ FOR {SEARCH|ORDER BY ~}}?|FUNCTION ~ ~{ (<a>~</a>)}?|STORAGE ~}{,^{OPERATOR ~ ~{ (<a>~{, ~}*</a>)}?{ FOR {SEARCH|ORDER BY ~}}?|FUNCTION ~ ~{ (<a>~</a>)}?|STORAGE ~}}*</i></g>} endif%


#AlterOperatorFamily
%if V45_comma_leading {<g><f>ALTER^OPERATOR^FAMILY^~^USING^~</f><i>^{ADD|DROP} {OPERATOR|FUNCTION} ~{ ~}?{ (<a>~</a>)}?{^,[sp]{OPERATOR|FUNCTION} ~{ ~}?{ (<a>~</a>)}?}*</i></g>} elsif V45_comma_leading_with_space {<g><f>ALTER^OPERATOR^FAMILY^~^USING^~</f><i>^{ADD|DROP} {OPERATOR|FUNCTION} ~{ ~}?{ (<a>~</a>)}?{^,[sp]{OPERATOR|FUNCTION} ~{ ~}?{ (<a>~</a>)}?}*</i></g>} elsif V45_comma_leading_CDM {<g><f>ALTER^OPERATOR^FAMILY^~^USING^~</f><i>^{ADD|DROP} {OPERATOR|FUNCTION} ~{ ~}?{ (<a>~</a>)}?{^,[sp]{OPERATOR|FUNCTION} ~{ ~}?{ (<a>~</a>)}?}*</i></g>} else {<g><f>ALTER^OPERATOR^FAMILY^~^USING^~</f><i>^{ADD|DROP} {OPERATOR|FUNCTION} ~{ ~}?{ (<a>~</a>)}?{,^{OPERATOR|FUNCTION} ~{ ~}?{ (<a>~</a>)}?}*</i></g>} endif%


#CreateTextSearchDictionary
<g><f>CREATE TEXT^SEARCH^DICTIONARY</f><i>^~(<a>ParamList</a>)</i></g>
|%if V45_comma_leading {<g><f>CREATE TEXT^SEARCH^DICTIONARY</f><i>^~(<a><g>{~ "=" ~|~}{^,[sp]{~ "=" ~|~}}*</g></a>)</i></g>} elsif V45_comma_leading_with_space {<g><f>CREATE TEXT^SEARCH^DICTIONARY</f><i>^~(<a><g>{~ "=" ~|~}{^,[sp]{~ "=" ~|~}}*</g></a>)</i></g>} elsif V45_comma_leading_CDM {<g><f>CREATE TEXT^SEARCH^DICTIONARY</f><i>^~(<a><g>{~ "=" ~|~}{^,[sp]{~ "=" ~|~}}*</g></a>)</i></g>} else {<g><f>CREATE TEXT^SEARCH^DICTIONARY</f><i>^~(<a><g>{~ "=" ~|~}{,^{~ "=" ~|~}}*</g></a>)</i></g>} endif%


#CreateTextSearchConfiguration
<g><f>CREATE TEXT^SEARCH^CONFIGURATION</f><i>^~(<a>ParamList</a>)</i></g>
|%if V45_comma_leading {<g><f>CREATE TEXT^SEARCH^CONFIGURATION</f><i>^~(<a><g>{~ "=" ~|~}{^,[sp]{~ "=" ~|~}}*</g></a>)</i></g>} elsif V45_comma_leading_with_space {<g><f>CREATE TEXT^SEARCH^CONFIGURATION</f><i>^~(<a><g>{~ "=" ~|~}{^,[sp]{~ "=" ~|~}}*</g></a>)</i></g>} elsif V45_comma_leading_CDM {<g><f>CREATE TEXT^SEARCH^CONFIGURATION</f><i>^~(<a><g>{~ "=" ~|~}{^,[sp]{~ "=" ~|~}}*</g></a>)</i></g>} else {<g><f>CREATE TEXT^SEARCH^CONFIGURATION</f><i>^~(<a><g>{~ "=" ~|~}{,^{~ "=" ~|~}}*</g></a>)</i></g>} endif%


#CreateTextSearchTemplate
<g><f>CREATE TEXT^SEARCH^TEMPLATE</f><i>^~(<a>ParamList</a>)</i></g>
|%if V45_comma_leading {<g><f>CREATE TEXT^SEARCH^TEMPLATE</f><i>^~(<a><g>{~ "=" ~|~}{^,[sp]{~ "=" ~|~}}*</g></a>)</i></g>} elsif V45_comma_leading_with_space {<g><f>CREATE TEXT^SEARCH^TEMPLATE</f><i>^~(<a><g>{~ "=" ~|~}{^,[sp]{~ "=" ~|~}}*</g></a>)</i></g>} elsif V45_comma_leading_CDM {<g><f>CREATE TEXT^SEARCH^TEMPLATE</f><i>^~(<a><g>{~ "=" ~|~}{^,[sp]{~ "=" ~|~}}*</g></a>)</i></g>} else {<g><f>CREATE TEXT^SEARCH^TEMPLATE</f><i>^~(<a><g>{~ "=" ~|~}{,^{~ "=" ~|~}}*</g></a>)</i></g>} endif%


#CreateTextSearchParser
<g><f>CREATE TEXT^SEARCH^PARSER</f><i>^~(<a>ParamList</a>)</i></g>
|%if V45_comma_leading {<g><f>CREATE TEXT^SEARCH^PARSER</f><i>^~(<a><g>{~ "=" ~|~}{^,[sp]{~ "=" ~|~}}*</g></a>)</i></g>} elsif V45_comma_leading_with_space {<g><f>CREATE TEXT^SEARCH^PARSER</f><i>^~(<a><g>{~ "=" ~|~}{^,[sp]{~ "=" ~|~}}*</g></a>)</i></g>} elsif V45_comma_leading_CDM {<g><f>CREATE TEXT^SEARCH^PARSER</f><i>^~(<a><g>{~ "=" ~|~}{^,[sp]{~ "=" ~|~}}*</g></a>)</i></g>} else {<g><f>CREATE TEXT^SEARCH^PARSER</f><i>^~(<a><g>{~ "=" ~|~}{,^{~ "=" ~|~}}*</g></a>)</i></g>} endif%


#AlterTextSearchConfiguration
<g><f>ALTER TEXT^SEARCH^CONFIGURATION^~</f><i>^<f>~{^~}*</f></i></g>


#AlterFunction
<g>ALTER FUNCTION ~{(<a>~</a>)|ParamDeclListEmpty}?<i>^<f>~{^~}*</f></i></g>
)TPL";
}

}  // namespace ZK7NS
