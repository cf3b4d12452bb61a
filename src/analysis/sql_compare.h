// Options of the token-stream SQL comparison and search, and the stream
// comparison that locates where two texts part ways.
#ifndef ZK7_ANALYSIS_SQL_COMPARE_H
#define ZK7_ANALYSIS_SQL_COMPARE_H

namespace ZK7NS {

// Comparison options (a bit set; other bits are ignored).
constexpr unsigned int SQLCMP_IGNORE_COMMENTS = 1;       // comments are skipped
constexpr unsigned int SQLCMP_LOOSE_COMMENT_LAYOUT = 2;  // comments compare by content
constexpr unsigned int SQLCMP_LOOSE_CC_LAYOUT = 4;       // "$" texts: white-space runs count as one

}  // namespace ZK7NS

#endif
