// DB2 LUW's parsers by role.
#include "dialects/db2/udb_parser_factory.h"

#include "dialects/db2/udb_parser.h"
#include "dialects/db2/udb_separator_parser.h"

namespace ZK7NS {

// Each call allocates a new parser and keeps no pointer to it; the language argument has no
// effect.
AnyParser* CreateUdbParser(ParserRole role, unsigned int language) {
  (void)language;
  switch (role) {
    case PARSER_SEPARATOR: return new UdbSeparatorParser();
    case PARSER_STANDARD_DEEP: return new UdbParser();
    // This role has no parser and yields null, as does a value outside the cases.
    case PARSER_ALTERNATE_DEEP: return nullptr;
  }
  return nullptr;
}

}  // namespace ZK7NS
