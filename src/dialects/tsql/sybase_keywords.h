// Reserved words of the Sybase deep lexer (alphabetical, the directive words last).
#ifndef ZK7_DIALECTS_TSQL_SYBASE_KEYWORDS_H
#define ZK7_DIALECTS_TSQL_SYBASE_KEYWORDS_H

#include "parser/glrnames.h"

namespace ZK7NS {

constexpr unsigned int SYBASE_KEYWORD_COUNT = 614;
constexpr unsigned int SYBASE_KEYWORD_ROWS = SYBASE_KEYWORD_COUNT + 1;

extern const GLRNAMES sybase_keyword_rows[SYBASE_KEYWORD_ROWS];

}  // namespace ZK7NS

#endif
