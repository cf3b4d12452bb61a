// Building blocks of the Sybase definition rules (see sybase_ddl_actions.h).
#include "dialects/tsql/sybase_ddl_actions.h"

namespace ZK7NS {
namespace syb_ddl {

bool SizeUnitOk(const AnyParserValue& size) {
  GLRString t = ora_act::Text(size);
  if (t.length() < 2) return false;
  char unit = *(t.data() + t.length() - 2);
  if (unit >= 'a' && unit <= 'z') unit = static_cast<char>(unit - 'a' + 'A');
  return unit == 'G' || unit == 'M' || unit == 'K';
}

}  // namespace syb_ddl
}  // namespace ZK7NS
