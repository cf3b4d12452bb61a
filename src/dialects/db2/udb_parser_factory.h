// DB2 LUW's parsers for the per-language parser factory.
#ifndef ZK7_DIALECTS_DB2_UDB_PARSER_FACTORY_H
#define ZK7_DIALECTS_DB2_UDB_PARSER_FACTORY_H

#include "model/parser_factory.h"

namespace ZK7NS {

// DB2 LUW (40): the statement splitter and the deep parser UdbParser.
AnyParser* CreateUdbParser(ParserRole role, unsigned int language);

}  // namespace ZK7NS

#endif
