// DB2 for z/OS's parsers for the per-language parser factory.
#ifndef ZK7_DIALECTS_DB2_ZOS_PARSER_FACTORY_H
#define ZK7_DIALECTS_DB2_ZOS_PARSER_FACTORY_H

#include "model/parser_factory.h"

namespace ZK7NS {

// DB2 for z/OS (41): the statement splitter and the deep parser zOSParser.
AnyParser* CreatezOSParser(ParserRole role, unsigned int language);

}  // namespace ZK7NS

#endif
