// TEMPORARY comparison used by the formatter's verification until the SQL
// comparison of code analysis lands: the output is cut again with the
// chunk's settings and must be one chunk with the same terminator whose
// tokens have the same kinds and texts as the chunk's (keywords compared
// without case, layout ignored).
#ifndef ZK7_FORMATTER_SQL_COMPARE_STANDIN_H
#define ZK7_FORMATTER_SQL_COMPARE_STANDIN_H

#include "rusk/rk_string.h"

namespace ZK7NS {

class Chunk;

// The first differing token of each side; a side without one has no token.
struct SqlCompareDifference {
  bool has_source = false;
  bool has_other = false;
  int source_line = 0, source_column = 0, source_id = 0;
  int other_line = 0, other_column = 0, other_id = 0;
  ZK7NSRK::String source_text;
  ZK7NSRK::String other_text;
};

// True when `text` is the chunk's statement again (terminator included).
bool CompareWithSQLAndTerminator_standin(Chunk* chunk, const ZK7NSRK::String& text, SqlCompareDifference* diff);

}  // namespace ZK7NS

#endif
