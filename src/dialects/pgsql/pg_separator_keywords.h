// Reserved-word table of the PostgreSQL splitter.
#ifndef ZK7_DIALECTS_PGSQL_PG_SEPARATOR_KEYWORDS_H
#define ZK7_DIALECTS_PGSQL_PG_SEPARATOR_KEYWORDS_H

#include "parser/glrnames.h"
#include "parser/scan_kit.h"

namespace ZK7NS {

// 260 rows (255 words; aggregate, case, constraints, do and if twice) and the
// closing row with an empty word.
constexpr unsigned int PG_SEPARATOR_KEYWORD_COUNT = 260;
constexpr unsigned int PG_SEPARATOR_KEYWORD_ROWS = PG_SEPARATOR_KEYWORD_COUNT + 1;

extern const GLRNAMES pg_separator_keyword_rows[PG_SEPARATOR_KEYWORD_ROWS];

// The splitter's index of the rows (no entry marked).
using PgSeparatorKeywordIndex = scan_kit::KeywordIndex<PG_SEPARATOR_KEYWORD_ROWS, 1024>;
extern const PgSeparatorKeywordIndex pg_separator_keyword_index;

}  // namespace ZK7NS

#endif
