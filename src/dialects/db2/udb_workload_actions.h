// Building blocks of the DB2 LUW workload-management rules (service classes,
// workloads, histogram templates, thresholds, work class and work action
// sets, ALTER TRUSTED CONTEXT): the threshold conditions, which become
// comparison expressions over their condition keyword, and the two warnings
// of work action sets.
#ifndef ZK7_DIALECTS_DB2_UDB_WORKLOAD_ACTIONS_H
#define ZK7_DIALECTS_DB2_UDB_WORKLOAD_ACTIONS_H

#include "dialects/db2/udb_parser.h"
#include "dialects/db2/udb_query_actions.h"
#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace udb_wlm {

// Expression category of "keyword UNBOUNDED".
constexpr unsigned int IS_UNBOUNDED = 112;

// The condition keyword as a name expression: the keyword's token becomes
// an RPT_KeywordIdentifier, wrapped in RPN_QName and RPN_Expr ("qname").
void ConditionName(Chunk* chunk, AnyParserValue& word);
// keyword > integer: the keyword as a name expression, the integer as a
// numeric literal expression, and the comparison over both into `target`.
void Comparison(Chunk* chunk, AnyParserValue& target, AnyParserValue& word, AnyParserValue& gt,
                AnyParserValue& number);
// keyword > integer unit: the integer stays a plain token.
void UnitComparison(Chunk* chunk, AnyParserValue& target, AnyParserValue& word, AnyParserValue& gt,
                    AnyParserValue& number, AnyParserValue& unit);
// keyword UNBOUNDED.
void Unbounded(Chunk* chunk, AnyParserValue& target, AnyParserValue& word, AnyParserValue& unbounded);
// first AND second: the conjunction of two conditions into `target`.
void Conjunction(Chunk* chunk, AnyParserValue& target, AnyParserValue& first, AnyParserValue& and_word,
                 AnyParserValue& second);

// The condition is the SQLTEMPSPACE one (its first token, case ignored).
bool IsTempSpaceCondition(const AnyParserValue& condition);
// FOR SERVICE CLASS name of a work action set: when the name is one of the
// default superclasses (case ignored), `message` becomes the warning's text
// with the name in lower case, and the result is true.
bool DefaultSuperclassName(const AnyParserValue& name, GLRString& message);

}  // namespace udb_wlm
}  // namespace ZK7NS

#define UDB_WLM_IS_UNBOUNDED ::ZK7NS::udb_wlm::IS_UNBOUNDED
#define UDB_WLM_NAME(word) ::ZK7NS::udb_wlm::ConditionName(this->GetCurrentChunk(), (word))
#define UDB_WLM_COMPARE(target, word, gt, number) \
  ::ZK7NS::udb_wlm::Comparison(this->GetCurrentChunk(), (target), (word), (gt), (number))
#define UDB_WLM_COMPARE_UNIT(target, word, gt, number, unit) \
  ::ZK7NS::udb_wlm::UnitComparison(this->GetCurrentChunk(), (target), (word), (gt), (number), (unit))
#define UDB_WLM_UNBOUNDED(target, word, unbounded) \
  ::ZK7NS::udb_wlm::Unbounded(this->GetCurrentChunk(), (target), (word), (unbounded))
#define UDB_WLM_AND(target, first, and_word, second) \
  ::ZK7NS::udb_wlm::Conjunction(this->GetCurrentChunk(), (target), (first), (and_word), (second))
// The warning of an SQLTEMPSPACE condition in a work action's WHEN clause.
#define UDB_WLM_TEMPSPACE_WARNING(condition)                                            \
  do {                                                                                  \
    if (::ZK7NS::udb_wlm::IsTempSpaceCondition(condition))                              \
      MESSAGE((condition), SEV_WARNING, "Does not work on  UDB LUW 9.5.1");             \
  } while (0)
// The warning of a default superclass named by FOR SERVICE CLASS.
#define UDB_WLM_SUPERCLASS_WARNING(name)                                                \
  do {                                                                                  \
    ::ZK7NS::GLRString udb_msg_;                                                        \
    if (::ZK7NS::udb_wlm::DefaultSuperclassName((name), udb_msg_))                      \
      MESSAGE((name), SEV_WARNING, udb_msg_);                                           \
  } while (0)

#endif
