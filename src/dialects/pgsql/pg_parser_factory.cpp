// The PostgreSQL parsers by role.
#include "dialects/pgsql/pg_parser_factory.h"

#include "dialects/pgsql/pg_parser.h"
#include "dialects/pgsql/pg_separator_parser.h"

namespace ZK7NS {

// Creates a new splitter or deep parser according to the role, and returns null for the alternate
// deep role; the language has no effect.
AnyParser* CreatePgSqlParser(ParserRole role, unsigned int language) {
  (void)language;
  switch (role) {
    case PARSER_SEPARATOR: return new PgSqlSeparatorParser();
    case PARSER_STANDARD_DEEP: return new PgSqlParser();
    case PARSER_ALTERNATE_DEEP: return nullptr;
  }
  return nullptr;
}

}  // namespace ZK7NS
