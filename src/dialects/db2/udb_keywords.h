// Reserved-word table of the DB2 LUW lexer.
#ifndef ZK7_DIALECTS_DB2_UDB_KEYWORDS_H
#define ZK7_DIALECTS_DB2_UDB_KEYWORDS_H

#include "parser/glrnames.h"

namespace ZK7NS {

// 1151 words and the closing row with an empty word.
constexpr unsigned int UDB_KEYWORD_COUNT = 1151;
constexpr unsigned int UDB_KEYWORD_ROWS = UDB_KEYWORD_COUNT + 1;

extern const GLRNAMES udb_keyword_rows[UDB_KEYWORD_ROWS];

}  // namespace ZK7NS

#endif
