// Reserved-word table of the Netezza splitter.
#ifndef ZK7_DIALECTS_NETEZZA_NETEZZA_SEPARATOR_KEYWORDS_H
#define ZK7_DIALECTS_NETEZZA_NETEZZA_SEPARATOR_KEYWORDS_H

#include "parser/glrnames.h"

namespace ZK7NS {

// 86 words and the closing row with an empty word.
constexpr unsigned int NETEZZA_SEPARATOR_KEYWORD_COUNT = 86;
constexpr unsigned int NETEZZA_SEPARATOR_KEYWORD_ROWS = NETEZZA_SEPARATOR_KEYWORD_COUNT + 1;

extern const GLRNAMES netezza_separator_keyword_rows[NETEZZA_SEPARATOR_KEYWORD_ROWS];

}  // namespace ZK7NS

#endif
