// Reserved words of the T-SQL deep parser (alphabetical, the directive words last).
#ifndef ZK7_DIALECTS_TSQL_TSQL_KEYWORDS_H
#define ZK7_DIALECTS_TSQL_TSQL_KEYWORDS_H

#include "parser/glrnames.h"

namespace ZK7NS {

constexpr unsigned int TSQL_KEYWORD_COUNT = 1001;
constexpr unsigned int TSQL_KEYWORD_ROWS = TSQL_KEYWORD_COUNT + 1;

extern const GLRNAMES tsql_keyword_rows[TSQL_KEYWORD_ROWS];

}  // namespace ZK7NS

#endif
