// Building blocks of the T-SQL security and server-object rules (logins,
// users, roles, master keys, CLR objects and types): the test whether an
// optional phrase was written.
#ifndef ZK7_DIALECTS_TSQL_TSQL_SECURITY_ACTIONS_H
#define ZK7_DIALECTS_TSQL_TSQL_SECURITY_ACTIONS_H

#include "parser/anyparser.h"
#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace tsql_sec {

// Whether the value of an optional phrase holds something (an absent phrase
// leaves the empty kind).
bool Present(const AnyParserValue& v);

}  // namespace tsql_sec
}  // namespace ZK7NS

#define TSQL_PRESENT(v) ::ZK7NS::tsql_sec::Present(v)

#endif
