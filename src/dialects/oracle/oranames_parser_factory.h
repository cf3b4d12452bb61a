// The network-names language's parsers for the per-language parser factory.
#ifndef ZK7_DIALECTS_ORACLE_ORANAMES_PARSER_FACTORY_H
#define ZK7_DIALECTS_ORACLE_ORANAMES_PARSER_FACTORY_H

#include "model/parser_factory.h"

namespace ZK7NS {

// The splitter and the deep parser of network-names files; no alternate
// deep parser.
AnyParser* CreateOranamesParser(ParserRole role, unsigned int language);

}  // namespace ZK7NS

#endif
