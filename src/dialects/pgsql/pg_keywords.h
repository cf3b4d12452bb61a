// Reserved-word table of the PostgreSQL deep parser.
#ifndef ZK7_DIALECTS_PGSQL_PG_KEYWORDS_H
#define ZK7_DIALECTS_PGSQL_PG_KEYWORDS_H

#include "dialects/pgsql/pg_tokens.h"
#include "parser/glrnames.h"
#include "parser/scan_kit.h"

namespace ZK7NS {

// 476 reserved words and the closing row with an empty word.
constexpr unsigned int PG_KEYWORD_COUNT = 476;
constexpr unsigned int PG_KEYWORD_ROWS = PG_KEYWORD_COUNT + 1;

extern const GLRNAMES pg_keyword_rows[PG_KEYWORD_ROWS];

// The type keywords that start a typed literal or a type with arguments.
inline constexpr int kPgCastTypeKeywords[] = {
    PGTOK_ABSTIME, PGTOK_BIGINT, PGTOK_BIT,      PGTOK_BOOL,    PGTOK_BOOLEAN, PGTOK_BOX,       PGTOK_CHAR,
    PGTOK_CHARACTER, PGTOK_CIDR, PGTOK_CIRCLE,   PGTOK_DATE,    PGTOK_FLOAT4,  PGTOK_FLOAT8,    PGTOK_INET,
    PGTOK_INT,     PGTOK_INT2,   PGTOK_INT4,     PGTOK_INT8,    PGTOK_INTEGER, PGTOK_LINE,      PGTOK_LSEG,
    PGTOK_MACADDR, PGTOK_MONEY,  PGTOK_NAME,     PGTOK_NUMERIC, PGTOK_PATH,    PGTOK_POINT,     PGTOK_POLYGON,
    PGTOK_REAL,    PGTOK_RELTIME, PGTOK_SERIAL,  PGTOK_SERIAL4, PGTOK_SERIAL8, PGTOK_SMALLINT,  PGTOK_TEXT_,
    PGTOK_TINTERVAL, PGTOK_VARBIT, PGTOK_VARCHAR};
constexpr bool PgIsCastTypeKeyword(int terminal) {
  for (int t : kPgCastTypeKeywords)
    if (t == terminal) return true;
  return false;
}
// Whether the deep lexer does more for a keyword than set its kind: a type
// keyword that may start a cast, or a word that steers the routine-body
// look-ahead.
constexpr bool PgKeywordHasWork(int terminal) {
  return PgIsCastTypeKeyword(terminal) || terminal == PGTOK_FUNCTION || terminal == PGTOK_AS ||
         terminal == PGTOK_LANGUAGE || terminal == PGTOK_DO;
}

// The deep lexer's index of the rows, its entries marked by PgKeywordHasWork.
using PgKeywordIndex = scan_kit::KeywordIndex<PG_KEYWORD_ROWS, 2048>;
extern const PgKeywordIndex pg_keyword_index;

}  // namespace ZK7NS

#endif
