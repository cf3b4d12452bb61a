// Keyword table of the Oracle splitter.
#ifndef ZK7_DIALECTS_ORACLE_ORA_SEPARATOR_KEYWORDS_H
#define ZK7_DIALECTS_ORACLE_ORA_SEPARATOR_KEYWORDS_H

#include "parser/glrnames.h"

namespace ZK7NS {

// 363 keyword rows and the closing row with an empty word; the two 32-bit
// fields are 0 in every row. "block" has two rows: the earlier one, with the
// terminal BLOCKTERMINATOR, is the one a lookup finds.
constexpr unsigned int ORA_SEPARATOR_KEYWORD_COUNT = 363;
constexpr unsigned int ORA_SEPARATOR_KEYWORD_ROWS = ORA_SEPARATOR_KEYWORD_COUNT + 1;

extern const GLRNAMES ora_separator_keyword_rows[ORA_SEPARATOR_KEYWORD_ROWS];

}  // namespace ZK7NS

#endif
