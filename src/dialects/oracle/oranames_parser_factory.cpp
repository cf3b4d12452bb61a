/*
 * Hands out a newly allocated network-names parser for the requested role, ignoring the language;
 * the alternate deep role and unlisted values get null.
 */
#include "dialects/oracle/oranames_parser_factory.h"

#include "dialects/oracle/oranames_parser.h"
#include "dialects/oracle/oranames_separator_parser.h"

namespace ZK7NS {

AnyParser* CreateOranamesParser(ParserRole role, unsigned int language) {
  (void)language;
  switch (role) {
    case PARSER_SEPARATOR: return new OranamesSeparatorParser();
    case PARSER_STANDARD_DEEP: return new OranamesParser();
    case PARSER_ALTERNATE_DEEP: return nullptr;
  }
  return nullptr;
}

}  // namespace ZK7NS
