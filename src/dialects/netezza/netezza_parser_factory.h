// The Netezza language's parsers for the per-language parser factory.
#ifndef ZK7_DIALECTS_NETEZZA_NETEZZA_PARSER_FACTORY_H
#define ZK7_DIALECTS_NETEZZA_NETEZZA_PARSER_FACTORY_H

#include "model/parser_factory.h"

namespace ZK7NS {

// The statement splitter and the deep parser; Netezza has no alternate deep
// parser.
AnyParser* CreateNetezzaParser(ParserRole role, unsigned int language);

}  // namespace ZK7NS

#endif
