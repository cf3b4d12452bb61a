// Reserved-word tables of the network-names splitter and deep parser.
#ifndef ZK7_DIALECTS_ORACLE_ORANAMES_KEYWORDS_H
#define ZK7_DIALECTS_ORACLE_ORANAMES_KEYWORDS_H

#include "parser/glrnames.h"

namespace ZK7NS {

// The splitter knows one word, the directive keyword; the deep parser 83
// parameter and value words. Each table ends with a row with an empty word;
// the flags and the extra value are 0 in every row.
constexpr unsigned int ORANAMES_SEPARATOR_KEYWORD_COUNT = 1;
constexpr unsigned int ORANAMES_SEPARATOR_KEYWORD_ROWS = ORANAMES_SEPARATOR_KEYWORD_COUNT + 1;
constexpr unsigned int ORANAMES_KEYWORD_COUNT = 83;
constexpr unsigned int ORANAMES_KEYWORD_ROWS = ORANAMES_KEYWORD_COUNT + 1;

extern const GLRNAMES oranames_separator_keyword_rows[ORANAMES_SEPARATOR_KEYWORD_ROWS];
extern const GLRNAMES oranames_keyword_rows[ORANAMES_KEYWORD_ROWS];

}  // namespace ZK7NS

#endif
