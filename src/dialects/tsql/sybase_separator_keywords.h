// Reserved words of the Sybase batch splitter.
#ifndef ZK7_DIALECTS_TSQL_SYBASE_SEPARATOR_KEYWORDS_H
#define ZK7_DIALECTS_TSQL_SYBASE_SEPARATOR_KEYWORDS_H

#include "parser/glrnames.h"

namespace ZK7NS {

constexpr unsigned int SYBSEP_KEYWORD_COUNT = 155;
constexpr unsigned int SYBSEP_KEYWORD_ROWS = SYBSEP_KEYWORD_COUNT + 1;

extern const GLRNAMES sybase_separator_keyword_rows[SYBSEP_KEYWORD_ROWS];

}  // namespace ZK7NS

#endif
