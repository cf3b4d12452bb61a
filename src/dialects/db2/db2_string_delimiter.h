// The string delimiter of a DB2 LUW chunk, as its lexer and splitter read it
// once a chunk.
#ifndef ZK7_DIALECTS_DB2_DB2_STRING_DELIMITER_H
#define ZK7_DIALECTS_DB2_DB2_STRING_DELIMITER_H

namespace ZK7NS {
namespace db2_split {

// The delimiter byte of the setting (GetStringDelimiterChar), or the single
// quote when the setting is empty, so that the end of the input never
// compares equal to it.
inline int StringDelimiterOrQuote(signed char configured) {
  return configured != 0 ? static_cast<unsigned char>(configured) : '\'';
}

}  // namespace db2_split
}  // namespace ZK7NS

#endif
