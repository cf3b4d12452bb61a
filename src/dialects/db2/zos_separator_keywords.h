// Reserved-word table of the DB2 for z/OS splitter.
#ifndef ZK7_DIALECTS_DB2_ZOS_SEPARATOR_KEYWORDS_H
#define ZK7_DIALECTS_DB2_ZOS_SEPARATOR_KEYWORDS_H

#include "parser/glrnames.h"

namespace ZK7NS {

// 232 words and the closing row with an empty word.
constexpr unsigned int ZOS_SEPARATOR_KEYWORD_COUNT = 232;
constexpr unsigned int ZOS_SEPARATOR_KEYWORD_ROWS = ZOS_SEPARATOR_KEYWORD_COUNT + 1;

extern const GLRNAMES zos_separator_keyword_rows[ZOS_SEPARATOR_KEYWORD_ROWS];

}  // namespace ZK7NS

#endif
