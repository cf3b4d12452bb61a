// Building blocks of the z/OS statement rules: the checks behind the
// statement fragments of zos_grammar/.
#include "dialects/db2/zos_statement_actions.h"

#include <strings.h>

namespace ZK7NS {
namespace zos_act {

bool DiagnosticsItemName(const AnyParserValue& name) {
  return name.text != nullptr && name.len >= 4 && strncasecmp(name.text, "db2_", 4) == 0;
}

int LabelWordCheck(zOSParser& p, const AnyParserValue& label, const char* word) {
  if (ora_act::UpperIs(label, word)) return 0;
  return ora_act::Message(p, label, SEV_ERROR, ora_act::ExpectingText(word));
}

}  // namespace zos_act
}  // namespace ZK7NS
