// The T-SQL family's parsers for the per-language parser factory.
#ifndef ZK7_DIALECTS_TSQL_TSQL_PARSER_FACTORY_H
#define ZK7_DIALECTS_TSQL_TSQL_PARSER_FACTORY_H

#include "model/parser_factory.h"

namespace ZK7NS {

// T-SQL and Azure (20, 21): the batch splitter and TSqlParser.
AnyParser* CreateTSqlParser(ParserRole role, unsigned int language);
// Sybase (50): the batch splitter and SybaseParser.
AnyParser* CreateSybaseParser(ParserRole role, unsigned int language);

}  // namespace ZK7NS

#endif
