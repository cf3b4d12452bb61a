// Building blocks of the DB2 LUW CREATE TABLE rules (see the header).
#include "dialects/db2/udb_table_actions.h"

#include "dialects/db2/udb_statement_actions.h"

namespace ZK7NS {
namespace udb_table {

int EmptyLobCheck(UdbParser& p, const AnyParserValue& name) {
  if (udb_stmt::TextIn(name, "EMPTY_CLOB|EMPTY_BLOB|EMPTY_DBLOB")) return 0;
  return ora_act::Message(p, name, SEV_ERROR, ora_act::ExpectingText("EMPTY_CLOB, EMPTY_BLOB or EMPTY_DBLOB"));
}

}  // namespace udb_table
}  // namespace ZK7NS
