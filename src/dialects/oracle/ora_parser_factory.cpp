/*
 * Maps a parser role to a newly allocated Oracle parser, which the caller must delete; the
 * language number is ignored and an unlisted role gives null.
 */
#include "dialects/oracle/ora_parser_factory.h"

#include "dialects/oracle/ora_parser.h"
#include "dialects/oracle/ora_separator_parser.h"
#include "dialects/oracle/ora_sqlplus_parser.h"

namespace ZK7NS {

AnyParser* CreateOracleParser(ParserRole role, unsigned int language) {
  (void)language;
  switch (role) {
    case PARSER_SEPARATOR: return new OraSeparatorParser();
    case PARSER_STANDARD_DEEP: return new OraParser();
    case PARSER_ALTERNATE_DEEP: return new OraSqlPlusParser();
  }
  return nullptr;
}

}  // namespace ZK7NS
