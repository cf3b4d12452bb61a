// The Sybase action helpers of names and expressions: the identifier
// recovery of the error alternative and the ALL/DISTINCT aggregate check.
// The T-SQL kit comes first: its parser class declares the terminal names
// that some of the kit's macros share.
#include "dialects/tsql/tsql_actions.h"

#include "dialects/tsql/sybase_expr_actions.h"
#include "model/kind_names_enum.h"

namespace ZK7NS {
namespace sybase_expr {

int IdentifierRecovery(AnyParser& p, AnyParserValue& offending) {
  const char* text = offending.text;
  unsigned long len = text != nullptr ? static_cast<unsigned long>(offending.len) : 0;
  unsigned char first = len > 0 ? static_cast<unsigned char>(text[0]) : 0;
  bool letter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
  bool star = len == 1 && first == '*';
  unsigned int kind = offending.token != nullptr ? offending.token->GetID() : offending.GetID();
  if (!letter && !star) {
    int rc = tsql_act::InvalidIdentifier(p, offending);
    if (rc != 0) return rc;
  } else if (kind == RPT_Zk7StopParsingHere) {
    p.CreateExpectedTokenListMessage(offending);
    return GLR_HARD_ABORT;
  }
  p.YYClearIn();
  return 0;
}

int AggregateNameCheck(AnyParser& p, const AnyParserValue& name) {
  static const char* const kAggregates[] = {"AVG", "COUNT", "COUNT_BIG", "MAX", "MIN", "SUM"};
  for (const char* word : kAggregates)
    if (name.HasValueCI(word)) return 0;
  return ora_act::Message(p, name, SEV_ERROR,
                          GLRString("Only AVG,COUNT,COUNT_BIG,MAX,MIN or SUM can be used with ALL/DISTINCT"));
}

}  // namespace sybase_expr
}  // namespace ZK7NS
