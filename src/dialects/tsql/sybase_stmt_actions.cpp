// Action helpers of the Sybase statement rules (see sybase_stmt_actions.h).
#include "dialects/tsql/sybase_stmt_actions.h"

#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace syb_act {

void QuotedIdentifierOption(SybaseParser& p, const AnyParserValue& options, const AnyParserValue& on_off) {
  GLRString names = ora_act::Text(options);
  if (names.InLowercase().Find("quoted_identifier") < 0) return;
  p.SetDoubleQuotedIdentifier(ora_act::UpperIs(on_off, "ON"));
}

}  // namespace syb_act
}  // namespace ZK7NS
