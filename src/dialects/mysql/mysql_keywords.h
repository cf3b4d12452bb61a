// Keyword table of the MySQL deep parser.
#ifndef ZK7_DIALECTS_MYSQL_MYSQL_KEYWORDS_H
#define ZK7_DIALECTS_MYSQL_MYSQL_KEYWORDS_H

#include "parser/glrnames.h"

namespace ZK7NS {

// 713 keyword rows and the closing row with an empty word; the two 32-bit
// fields are 0 in every row. "pack_keys" has two equal rows; "plomba", the
// first, has a terminal no rule uses.
constexpr unsigned int MYSQL_KEYWORD_COUNT = 713;
constexpr unsigned int MYSQL_KEYWORD_ROWS = MYSQL_KEYWORD_COUNT + 1;

extern const GLRNAMES mysql_keyword_rows[MYSQL_KEYWORD_ROWS];

}  // namespace ZK7NS

#endif
