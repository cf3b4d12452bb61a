// Reserved-word table of the RMAN deep parser.
#ifndef ZK7_DIALECTS_ORACLE_ORA_RMAN_KEYWORDS_H
#define ZK7_DIALECTS_ORACLE_ORA_RMAN_KEYWORDS_H

#include "parser/glrnames.h"

namespace ZK7NS {

// 353 rows (352 words; "high" twice) and the closing row with an empty word.
constexpr unsigned int ORA_RMAN_KEYWORD_COUNT = 353;
constexpr unsigned int ORA_RMAN_KEYWORD_ROWS = ORA_RMAN_KEYWORD_COUNT + 1;

extern const GLRNAMES ora_rman_keyword_rows[ORA_RMAN_KEYWORD_ROWS];

}  // namespace ZK7NS

#endif
