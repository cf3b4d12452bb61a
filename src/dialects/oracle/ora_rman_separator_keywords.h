// Reserved-word table of the RMAN splitter.
#ifndef ZK7_DIALECTS_ORACLE_ORA_RMAN_SEPARATOR_KEYWORDS_H
#define ZK7_DIALECTS_ORACLE_ORA_RMAN_SEPARATOR_KEYWORDS_H

#include "parser/glrnames.h"

namespace ZK7NS {

// 68 rows and the closing row with an empty word.
constexpr unsigned int ORA_RMAN_SEPARATOR_KEYWORD_COUNT = 68;
constexpr unsigned int ORA_RMAN_SEPARATOR_KEYWORD_ROWS = ORA_RMAN_SEPARATOR_KEYWORD_COUNT + 1;

extern const GLRNAMES ora_rman_separator_keyword_rows[ORA_RMAN_SEPARATOR_KEYWORD_ROWS];

}  // namespace ZK7NS

#endif
