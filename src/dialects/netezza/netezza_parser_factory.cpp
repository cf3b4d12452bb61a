// The Netezza parsers by role.
#include "dialects/netezza/netezza_parser_factory.h"

#include "dialects/netezza/netezza_separator_parser.h"

namespace ZK7NS {

AnyParser* CreateNetezzaParser(ParserRole role, unsigned int language) {
  (void)language;
  switch (role) {
    case PARSER_SEPARATOR: return new NetezzaSeparatorParser();
    // The deep grammar (NetezzaParser) holds only the frame, the directives
    // and the utility statements so far: until queries, DML and DDL are in,
    // a deep parse through the library would refuse valid statements, so the
    // library cuts Netezza scripts but deep-parses none of their chunks.
    case PARSER_STANDARD_DEEP: return nullptr;
    case PARSER_ALTERNATE_DEEP: return nullptr;
  }
  return nullptr;
}

}  // namespace ZK7NS
