// Reserved-word table of the Netezza lexer.
#ifndef ZK7_DIALECTS_NETEZZA_NETEZZA_KEYWORDS_H
#define ZK7_DIALECTS_NETEZZA_NETEZZA_KEYWORDS_H

#include "parser/glrnames.h"

namespace ZK7NS {

// 505 words and the closing row with an empty word.
constexpr unsigned int NETEZZA_KEYWORD_COUNT = 505;
constexpr unsigned int NETEZZA_KEYWORD_ROWS = NETEZZA_KEYWORD_COUNT + 1;

extern const GLRNAMES netezza_keyword_rows[NETEZZA_KEYWORD_ROWS];

}  // namespace ZK7NS

#endif
