// Keyword table of the Oracle SQL and PL/SQL parser and the layout of its
// reserved-word fields.
#ifndef ZK7_DIALECTS_ORACLE_ORA_KEYWORDS_H
#define ZK7_DIALECTS_ORACLE_ORA_KEYWORDS_H

#include "parser/glrnames.h"

namespace ZK7NS {

// 1050 keyword rows and the closing row with an empty word.
constexpr unsigned int ORA_KEYWORD_COUNT = 1050;
constexpr unsigned int ORA_KEYWORD_ROWS = ORA_KEYWORD_COUNT + 1;

// The two reserved fields of a row (flags: SQL, extra: PL/SQL) hold in their
// low 16 bits the version number from which the word is reserved (0: not
// reserved) and in their high 16 bits kind bits.
constexpr unsigned int ORA_RESERVED_NUMBER_MASK = 0xFFFFu;
constexpr unsigned int ORA_RESERVED_KIND_SHIFT = 16;
// Kind bit: the word is in the reserved words list of that language.
constexpr unsigned int ORA_RESERVED_LISTED = 2;

// The rows in table order: "plomba", the six conditional-compilation words,
// the keywords, mostly alphabetical, and last the words added later.
extern const GLRNAMES ora_keyword_rows[ORA_KEYWORD_ROWS];

}  // namespace ZK7NS

#endif
