// The message texts and the ALTER NICKNAME check of the DB2 LUW storage
// ALTER, federated and COMMENT ON rules.
#include "dialects/db2/udb_federated_actions.h"

namespace ZK7NS {
namespace udb_fed {

const char kPartitionGroupComma[] = "Documented but does not work on DB2 UDB";
const char kNoNicknameAction[] = "No action given in the ALTER NICKNAME statement";

int NicknameActionCheck(AnyParser& p, const AnyParserValue& name, const AnyParserValue& options,
                        const AnyParserValue& alterations) {
  if (ora_act::Id(options) != ora_act::EMPTY_KIND || ora_act::Id(alterations) != ora_act::EMPTY_KIND) return 0;
  return ora_act::Message(p, name, SEV_ERROR, GLRString(kNoNicknameAction));
}

}  // namespace udb_fed
}  // namespace ZK7NS
