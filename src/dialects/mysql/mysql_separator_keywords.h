// Keyword table of the MySQL splitter.
#ifndef ZK7_DIALECTS_MYSQL_MYSQL_SEPARATOR_KEYWORDS_H
#define ZK7_DIALECTS_MYSQL_MYSQL_SEPARATOR_KEYWORDS_H

#include "parser/glrnames.h"

namespace ZK7NS {

// 211 keyword rows and the closing row with an empty word; the two 32-bit
// fields are 0 in every row. "if", "case" and "do" have two equal rows.
constexpr unsigned int MYSQL_SEPARATOR_KEYWORD_COUNT = 211;
constexpr unsigned int MYSQL_SEPARATOR_KEYWORD_ROWS = MYSQL_SEPARATOR_KEYWORD_COUNT + 1;

extern const GLRNAMES mysql_separator_keyword_rows[MYSQL_SEPARATOR_KEYWORD_ROWS];

}  // namespace ZK7NS

#endif
