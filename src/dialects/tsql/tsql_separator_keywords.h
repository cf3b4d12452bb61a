// Reserved words of the T-SQL batch splitter.
#ifndef ZK7_DIALECTS_TSQL_TSQL_SEPARATOR_KEYWORDS_H
#define ZK7_DIALECTS_TSQL_TSQL_SEPARATOR_KEYWORDS_H

#include "parser/glrnames.h"

namespace ZK7NS {

constexpr unsigned int TSQLSEP_KEYWORD_COUNT = 275;
constexpr unsigned int TSQLSEP_KEYWORD_ROWS = TSQLSEP_KEYWORD_COUNT + 1;

extern const GLRNAMES tsql_separator_keyword_rows[TSQLSEP_KEYWORD_ROWS];

}  // namespace ZK7NS

#endif
