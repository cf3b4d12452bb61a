// Action helpers of the Sybase statement rules: control flow, calls,
// assignments, SET options, transactions, server commands and the CREATE
// statement heads (sybase_grammar/r0061-0599.y).
#ifndef ZK7_DIALECTS_TSQL_SYBASE_STMT_ACTIONS_H
#define ZK7_DIALECTS_TSQL_SYBASE_STMT_ACTIONS_H

#include "dialects/tsql/sybase_parser.h"

namespace ZK7NS {
namespace syb_act {

// SET option list ON|OFF: when the list names QUOTED_IDENTIFIER, the
// chunk's double-quoted identifier setting follows ON or OFF at once.
void QuotedIdentifierOption(SybaseParser& p, const AnyParserValue& options, const AnyParserValue& on_off);

}  // namespace syb_act
}  // namespace ZK7NS

#define SYB_QUOTED_IDENTIFIER_OPTION(options, on_off) \
  ::ZK7NS::syb_act::QuotedIdentifierOption(*this, (options), (on_off))

#endif
