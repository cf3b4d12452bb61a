// Building blocks of the T-SQL query and data-modification rules: joining a
// WITH clause and a trailer to a query, the tests on nested data-modification
// statements, and the named parameters of OPENROWSET(BULK ...).
#ifndef ZK7_DIALECTS_TSQL_TSQL_QUERY_ACTIONS_H
#define ZK7_DIALECTS_TSQL_TSQL_QUERY_ACTIONS_H

#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace tsql_act {

// Expression category codes of queries.
enum : unsigned int { QCAT_QUERY = 232, QCAT_UNION = 244, QCAT_INTERSECT = 245, QCAT_EXCEPT = 247 };

// The category is that of a set operation (UNION, EXCEPT, INTERSECT).
bool IsSetOperation(const AnyParserValue& value);
// A WITH (or change-tracking context) clause before a query: a query node
// takes the clause as its first child, any other node is wrapped with the
// clause in a new query expression. The result goes to `result`.
void PrefixQuery(Chunk* chunk, AnyParserValue& result, AnyParserValue& with, AnyParserValue& query);
// A set expression and its trailer (ORDER BY, COMPUTE/FOR, OPTION) as one
// query: a set operation or a non-query node is wrapped, a query takes the
// trailer as its last children, a query without trailer stays as it is.
void FinishQuery(Chunk* chunk, AnyParserValue& result, AnyParserValue& set, AnyParserValue& trailer);
// The node has an INSERT, UPDATE, DELETE or MERGE statement as a direct child.
bool HasDmlChild(const AnyParserValue& value);
// A nested data-modification statement lacks a usable OUTPUT clause: none
// within two levels, or one whose INTO part lies within three levels.
bool LacksOutputClause(const AnyParserValue& value);
// keyword = value as a named parameter: the keyword as a name in
// RPN_ParamName with the '=' sign, the value as an expression of `code`.
void NamedParam(Chunk* chunk, AnyParserValue& result, AnyParserValue& keyword, AnyParserValue& equal,
                AnyParserValue& value, unsigned int code);

}  // namespace tsql_act
}  // namespace ZK7NS

#define TSQL_PREFIX_QUERY(result, with, query) \
  ::ZK7NS::tsql_act::PrefixQuery(this->GetCurrentChunk(), (result), (with), (query))
#define TSQL_FINISH_QUERY(result, set, trailer) \
  ::ZK7NS::tsql_act::FinishQuery(this->GetCurrentChunk(), (result), (set), (trailer))
#define TSQL_NAMED_PARAM(result, keyword, equal, value, code) \
  ::ZK7NS::tsql_act::NamedParam(this->GetCurrentChunk(), (result), (keyword), (equal), (value), (code))
#define TSQL_SET_OPERATION(v) ::ZK7NS::tsql_act::IsSetOperation(v)
#define TSQL_HAS_DML_CHILD(v) ::ZK7NS::tsql_act::HasDmlChild(v)
#define TSQL_LACKS_OUTPUT(v) ::ZK7NS::tsql_act::LacksOutputClause(v)
// Messages of the query rules.
#define TSQL_NESTED_DML_TEXT \
  "A nested INSERT, UPDATE, DELETE, or MERGE statement is not allowed in a SELECT statement that is not an immediate source of rows for an INSERT statement"
#define TSQL_NESTED_DML_SOURCE_TEXT \
  "A nested INSERT, UPDATE, DELETE, or MERGE statement is not allowed in a SELECT statement that is not the immediate source of rows for an INSERT statement"
#define TSQL_INTERNAL_SYNTAX_TEXT "Does not work in scripts (Internal database syntax)"

#endif
