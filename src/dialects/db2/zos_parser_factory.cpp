// DB2 for z/OS's parsers by role.
#include "dialects/db2/zos_parser_factory.h"

#include "dialects/db2/zos_parser.h"
#include "dialects/db2/zos_separator_parser.h"

namespace ZK7NS {

// Allocates a fresh parser per call and keeps no pointer to it; the alternate deep role yields
// null.
AnyParser* CreatezOSParser(ParserRole role, unsigned int language) {
  (void)language;
  switch (role) {
    case PARSER_SEPARATOR: return new zOSSeparatorParser();
    case PARSER_STANDARD_DEEP: return new zOSParser();
    case PARSER_ALTERNATE_DEEP: return nullptr;
  }
  // Reached only when role holds a value outside the three cases.
  return nullptr;
}

}  // namespace ZK7NS
