// The Oracle language's parsers for the per-language parser factory.
#ifndef ZK7_DIALECTS_ORACLE_ORA_PARSER_FACTORY_H
#define ZK7_DIALECTS_ORACLE_ORA_PARSER_FACTORY_H

#include "model/parser_factory.h"

namespace ZK7NS {

// The statement splitter and the SQL and PL/SQL deep parser; no alternate
// deep parser (the SQL*Plus command parser is not in the library yet).
AnyParser* CreateOracleParser(ParserRole role, unsigned int language);

}  // namespace ZK7NS

#endif
