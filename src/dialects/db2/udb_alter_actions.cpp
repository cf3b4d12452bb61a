// Helpers of the DB2 LUW ALTER TABLE rules (see the header).
#include "dialects/db2/udb_alter_actions.h"

namespace ZK7NS {
namespace udb_alter {

int DroppedConstraintNameCheck(UdbParser& p, const AnyParserValue& name) {
  if (!ora_act::UpperIn(name, "RESTRICT CASCADE")) return 0;
  return ora_act::Message(p, name, SEV_ERROR, GLRString("Not expecting CASCADE or RESTRICT as a constraint name"));
}

int ColumnDefinitionCheck(UdbParser& p, const AnyParserValue& name, const AnyParserValue& type) {
  if (!ora_act::UpperIs(name, "SECURITY") || !ora_act::UpperIs(type, "POLICY")) return 0;
  return ora_act::Message(p, name, SEV_ERROR, GLRString("Not a column definition"));
}

}  // namespace udb_alter
}  // namespace ZK7NS
