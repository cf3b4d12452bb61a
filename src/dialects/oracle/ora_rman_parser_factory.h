// The RMAN language's parsers for the per-language parser factory.
#ifndef ZK7_DIALECTS_ORACLE_ORA_RMAN_PARSER_FACTORY_H
#define ZK7_DIALECTS_ORACLE_ORA_RMAN_PARSER_FACTORY_H

#include "model/parser_factory.h"

namespace ZK7NS {

// The statement splitter and the deep parser; RMAN has no alternate deep
// parser.
AnyParser* CreateOraRManParser(ParserRole role, unsigned int language);

}  // namespace ZK7NS

#endif
