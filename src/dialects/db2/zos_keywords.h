// Reserved-word table of the DB2 for z/OS deep lexer.
#ifndef ZK7_DIALECTS_DB2_ZOS_KEYWORDS_H
#define ZK7_DIALECTS_DB2_ZOS_KEYWORDS_H

#include "parser/glrnames.h"

namespace ZK7NS {

// 1146 words and the closing row with an empty word.
constexpr unsigned int ZOS_KEYWORD_COUNT = 1146;
constexpr unsigned int ZOS_KEYWORD_ROWS = ZOS_KEYWORD_COUNT + 1;

// The reserved flag: a chunk with a target version of its own may not use
// the word as a name.
constexpr unsigned int ZOS_RESERVED_FLAG = 0x20000u;

extern const GLRNAMES zos_keyword_rows[ZOS_KEYWORD_ROWS];

}  // namespace ZK7NS

#endif
