// The PostgreSQL language's parsers for the per-language parser factory.
#ifndef ZK7_DIALECTS_PGSQL_PG_PARSER_FACTORY_H
#define ZK7_DIALECTS_PGSQL_PG_PARSER_FACTORY_H

#include "model/parser_factory.h"

namespace ZK7NS {

// The statement splitter and the deep parser; PostgreSQL has no alternate
// deep parser.
AnyParser* CreatePgSqlParser(ParserRole role, unsigned int language);

}  // namespace ZK7NS

#endif
