// The T-SQL family's parsers by role.
#include "dialects/tsql/tsql_parser_factory.h"

#include "dialects/tsql/sybase_separator_parser.h"
#include "dialects/tsql/tsql_separator_parser.h"

namespace ZK7NS {

AnyParser* CreateTSqlParser(ParserRole role, unsigned int language) {
  (void)language;
  switch (role) {
    case PARSER_SEPARATOR: return new TSqlSeparatorParser();
    // Temporary: TSqlParser is not yet the deep role of languages 20 and 21.
    // Its grammar still lacks the definition and administration statements,
    // so realistic scripts would get false syntax errors; tests drive the
    // class directly until that grammar lands.
    case PARSER_STANDARD_DEEP: return nullptr;
    case PARSER_ALTERNATE_DEEP: return nullptr;
  }
  return nullptr;
}

AnyParser* CreateSybaseParser(ParserRole role, unsigned int language) {
  (void)language;
  switch (role) {
    case PARSER_SEPARATOR: return new SybaseSeparatorParser();
    case PARSER_STANDARD_DEEP: return nullptr;
    case PARSER_ALTERNATE_DEEP: return nullptr;
  }
  return nullptr;
}

}  // namespace ZK7NS
