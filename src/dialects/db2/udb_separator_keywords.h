// Reserved words of the DB2 LUW splitter.
#ifndef ZK7_DIALECTS_DB2_UDB_SEPARATOR_KEYWORDS_H
#define ZK7_DIALECTS_DB2_UDB_SEPARATOR_KEYWORDS_H

#include "parser/glrnames.h"

namespace ZK7NS {

// 301 keyword rows and the closing row with an empty word; the two 32-bit
// fields are 0 in every row.
constexpr unsigned int UDB_SEPARATOR_KEYWORD_COUNT = 301;
constexpr unsigned int UDB_SEPARATOR_KEYWORD_ROWS = UDB_SEPARATOR_KEYWORD_COUNT + 1;

extern const GLRNAMES udb_separator_keyword_rows[UDB_SEPARATOR_KEYWORD_ROWS];

}  // namespace ZK7NS

#endif
