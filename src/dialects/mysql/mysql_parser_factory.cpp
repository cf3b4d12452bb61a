/*
 * Maps a parser role to a newly allocated MySQL parser, the splitter or the deep one, and returns
 * null for other roles.
 */
#include "dialects/mysql/mysql_parser_factory.h"

#include "dialects/mysql/mysql_parser.h"
#include "dialects/mysql/mysql_separator_parser.h"

namespace ZK7NS {

AnyParser* CreateMySqlParser(ParserRole role, unsigned int language) {
  (void)language;
  switch (role) {
    case PARSER_SEPARATOR: return new MySqlSeparatorParser();
    case PARSER_STANDARD_DEEP: return new MySqlParser();
    case PARSER_ALTERNATE_DEEP: return nullptr;
  }
  return nullptr;
}

}  // namespace ZK7NS
