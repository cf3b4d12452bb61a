// The Sybase action helpers of names and expressions: the identifier
// recovery of the error alternative and the ALL/DISTINCT aggregate check.
// The T-SQL kit comes first: its parser class declares the terminal names
// that some of the kit's macros share.
#include "dialects/tsql/tsql_actions.h"

#include "dialects/tsql/sybase_expr_actions.h"
#include "model/kind_names_enum.h"

namespace ZK7NS {
namespace sybase_expr {

// Sybase refuses no name by target version.
int IdentifierRecovery(AnyParser& p, AnyParserValue& offending) { return tsql_act::RecoverIdentifier(p, offending, false); }

int AggregateNameCheck(AnyParser& p, const AnyParserValue& name) {
  static const char* const kAggregates[] = {"AVG", "COUNT", "COUNT_BIG", "MAX", "MIN", "SUM"};
  for (const char* word : kAggregates)
    if (name.HasValueCI(word)) return 0;
  return ora_act::Message(p, name, SEV_ERROR,
                          GLRString("Only AVG,COUNT,COUNT_BIG,MAX,MIN or SUM can be used with ALL/DISTINCT"));
}

}  // namespace sybase_expr
}  // namespace ZK7NS
