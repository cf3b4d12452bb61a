// The T-SQL family's parsers by role.
#include "dialects/tsql/tsql_parser_factory.h"

#include "dialects/tsql/sybase_parser.h"
#include "dialects/tsql/sybase_separator_parser.h"
#include "dialects/tsql/tsql_parser.h"
#include "dialects/tsql/tsql_separator_parser.h"

namespace ZK7NS {

// One grammar serves T-SQL and Azure (20 and 21); the parser reads the
// language from the chunk it parses.
AnyParser* CreateTSqlParser(ParserRole role, unsigned int language) {
  (void)language;
  switch (role) {
    case PARSER_SEPARATOR: return new TSqlSeparatorParser();
    case PARSER_STANDARD_DEEP: return new TSqlParser();
    case PARSER_ALTERNATE_DEEP: return nullptr;
  }
  return nullptr;
}

AnyParser* CreateSybaseParser(ParserRole role, unsigned int language) {
  (void)language;
  switch (role) {
    case PARSER_SEPARATOR: return new SybaseSeparatorParser();
    case PARSER_STANDARD_DEEP: return new SybaseParser();
    case PARSER_ALTERNATE_DEEP: return nullptr;
  }
  return nullptr;
}

}  // namespace ZK7NS
