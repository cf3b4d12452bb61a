// The RMAN parsers by role.
#include "dialects/oracle/ora_rman_parser_factory.h"

#include "dialects/oracle/ora_rman_parser.h"
#include "dialects/oracle/ora_rman_separator_parser.h"

namespace ZK7NS {

// Allocates a new parser for the requested role and hands it to the caller; the alternate deep
// role and any unlisted value give nullptr, whatever the language.
AnyParser* CreateOraRManParser(ParserRole role, unsigned int language) {
  (void)language;
  switch (role) {
    case PARSER_SEPARATOR: return new OraRManSeparatorParser();
    case PARSER_STANDARD_DEEP: return new OraRManParser();
    case PARSER_ALTERNATE_DEEP: return nullptr;
  }
  return nullptr;
}

}  // namespace ZK7NS
