// The Netezza parsers by role.
#include "dialects/netezza/netezza_parser_factory.h"

#include "dialects/netezza/netezza_parser.h"
#include "dialects/netezza/netezza_separator_parser.h"

namespace ZK7NS {

// Maps a parser role to a newly allocated parser that nothing here keeps hold of; a role without
// one gives nullptr, so callers must check.
AnyParser* CreateNetezzaParser(ParserRole role, unsigned int language) {
  (void)language;
  switch (role) {
    case PARSER_SEPARATOR: return new NetezzaSeparatorParser();
    case PARSER_STANDARD_DEEP: return new NetezzaParser();
    case PARSER_ALTERNATE_DEEP: return nullptr;
  }
  return nullptr;
}

}  // namespace ZK7NS
