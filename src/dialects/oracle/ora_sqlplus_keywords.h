// Keyword table of the SQL*Plus command parser.
#ifndef ZK7_DIALECTS_ORACLE_ORA_SQLPLUS_KEYWORDS_H
#define ZK7_DIALECTS_ORACLE_ORA_SQLPLUS_KEYWORDS_H

#include "parser/glrnames.h"

namespace ZK7NS {

// 736 keyword rows and the closing row with an empty word. The parser reads
// only word, terminal and kind; the two 32-bit fields are 0.
constexpr unsigned int ORA_SQLPLUS_KEYWORD_COUNT = 736;
constexpr unsigned int ORA_SQLPLUS_KEYWORD_ROWS = ORA_SQLPLUS_KEYWORD_COUNT + 1;

extern const GLRNAMES ora_sqlplus_keyword_rows[ORA_SQLPLUS_KEYWORD_ROWS];

}  // namespace ZK7NS

#endif
