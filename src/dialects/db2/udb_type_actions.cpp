// Building blocks of the DB2 LUW event-monitor, type-definition and
// temporary-table rules (see the header).
#include "dialects/db2/udb_type_actions.h"

namespace ZK7NS {
namespace udb_type {

GLRString EventMonitorFormText(const AnyParserValue& type) {
  // The rebuilt text separates the words by single blanks whatever the spacing of the source.
  return GLRString("CREATE EVENT MONITOR FOR ") + ora_act::UpperText(type);
}

}  // namespace udb_type
}  // namespace ZK7NS
