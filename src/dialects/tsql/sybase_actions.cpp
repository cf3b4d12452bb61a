// The Sybase frame helpers of the grammar actions: the generated message of
// the GENERATE_MESSAGE directive.
#include "dialects/tsql/sybase_actions.h"

#include "model/chunk.h"

namespace ZK7NS {
namespace syb_act {

void GeneratedMessage(SybaseParser& p, const AnyParserValue& at, const AnyParserValue& level) {
  p.GenerateMessage(directive_act::GeneratedText(level), 1, directive_act::GeneratedSeverity(level),
                    GLRString("zk7pragma"), at);
}

}  // namespace syb_act
}  // namespace ZK7NS
