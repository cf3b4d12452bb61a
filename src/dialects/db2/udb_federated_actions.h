// Building blocks of the DB2 LUW rules of the storage and federated ALTER
// statements, CREATE TYPE MAPPING, USER MAPPING and WRAPPER, and COMMENT ON:
// the message texts of their checks and the keyword-as-name shapes.
#ifndef ZK7_DIALECTS_DB2_UDB_FEDERATED_ACTIONS_H
#define ZK7_DIALECTS_DB2_UDB_FEDERATED_ACTIONS_H

#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace udb_fed {

// Constraint category of DROP CONSTRAINT name, whose kind is not known.
constexpr unsigned int CONSTRAINT_UNKNOWN = 34;

// Warning at a comma between two alterations of a database partition group.
extern const char kPartitionGroupComma[];
// Error of an ALTER NICKNAME without OPTIONS clause and alterations.
extern const char kNoNicknameAction[];

// ALTER NICKNAME must alter something: with neither an OPTIONS clause nor an
// alteration, the error at the nickname's name (the empty values have no
// text to point at). 0 to go on, -93 while rival readings are explored.
int NicknameActionCheck(AnyParser& p, const AnyParserValue& name, const AnyParserValue& options,
                        const AnyParserValue& alterations);

}  // namespace udb_fed
}  // namespace ZK7NS

#define UDB_NAMED_CONSTRAINT_UNKNOWN ::ZK7NS::udb_fed::CONSTRAINT_UNKNOWN
#define UDB_PARTITION_GROUP_COMMA_TEXT ::ZK7NS::udb_fed::kPartitionGroupComma
// A keyword standing as a name: the keyword-conflict note (not while
// exploring), the kind RPT_Identifier_, then RPN_QName over it.
#define UDB_KEYWORD_QNAME(v) \
  do {                       \
    KEYWORD_NAME(v);         \
    WRAP((v), RPN_QName);    \
  } while (0)
#define UDB_NICKNAME_ACTION_CHECK(name, options, alterations)                                         \
  do {                                                                                               \
    int udb_rc_ = ::ZK7NS::udb_fed::NicknameActionCheck(*this, (name), (options), (alterations));    \
    if (udb_rc_ != 0) return udb_rc_;                                                                \
  } while (0)

#endif
