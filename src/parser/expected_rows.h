// The tokens a parse state's rows of the grammar tables list (its conflict,
// shift and reduce rows), which the expected-token lists are filled from.
// They depend on the tables and the state only, so they are found once per
// grammar and state and kept for the process (bounded), instead of testing
// every token of the grammar against each row at every syntax error.
#ifndef ZK7_PARSER_EXPECTED_ROWS_H
#define ZK7_PARSER_EXPECTED_ROWS_H

#include <vector>

namespace ZK7NS {

// The grammar tables a state's rows are read from.
struct GLRRowTables {
  const int* sindex;
  const int* rindex;
  const int* cindex;
  const int* table;
  const int* check;
  const int* ctable;
  const char** names;
  unsigned int maxtoken;
  unsigned int tablesize;
};

// One state's rows, each by rising token number, tokens without a name left
// out. A conflict-row entry is the token number, or its complement (~t,
// negative) when the conflict has a shift alternative.
struct GLRExpectedRows {
  const int* conflict = nullptr;
  unsigned int conflict_count = 0;
  const int* shift = nullptr;
  unsigned int shift_count = 0;
  const int* reduce = nullptr;
  unsigned int reduce_count = 0;
};

// The rows of `state`: from the process-wide cache, or found now (and
// cached unless the cache is full, in which case they live in `scratch`
// until its next use). Safe to call from several threads.
void GLRFindExpectedRows(const GLRRowTables& tables, int state, GLRExpectedRows& rows, std::vector<int>& scratch);

// Tokens the cache holds at most, over all grammars and states.
const unsigned long kExpectedRowsCacheLimit = 4000000;

}  // namespace ZK7NS

#endif
