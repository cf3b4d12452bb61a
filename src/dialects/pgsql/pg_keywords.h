// Reserved-word table of the PostgreSQL deep parser.
#ifndef ZK7_DIALECTS_PGSQL_PG_KEYWORDS_H
#define ZK7_DIALECTS_PGSQL_PG_KEYWORDS_H

#include "parser/glrnames.h"

namespace ZK7NS {

// 476 reserved words and the closing row with an empty word.
constexpr unsigned int PG_KEYWORD_COUNT = 476;
constexpr unsigned int PG_KEYWORD_ROWS = PG_KEYWORD_COUNT + 1;

extern const GLRNAMES pg_keyword_rows[PG_KEYWORD_ROWS];

}  // namespace ZK7NS

#endif
