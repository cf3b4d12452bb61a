// Building blocks of the T-SQL security and server-object rules.
#include "dialects/tsql/tsql_security_actions.h"

namespace ZK7NS {
namespace tsql_sec {

bool Present(const AnyParserValue& v) { return v.GetID() != ora_act::EMPTY_KIND; }

}  // namespace tsql_sec
}  // namespace ZK7NS
