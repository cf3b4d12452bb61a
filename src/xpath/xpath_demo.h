// The code-analysis XPath demonstration: rules written as XPath
// expressions run over every chunk of a list, their hits listed as text.
#ifndef ZK7_XPATH_XPATH_DEMO_H
#define ZK7_XPATH_XPATH_DEMO_H

#include "rusk/rk_string.h"

namespace ZK7NS {

class ChunkList;

// Rule blocks (number line, title line, expression lines, blank line) over
// the list's chunks: one line "rule|title|line,col,offset,size" per hit.
ZK7NSRK::String XPathCodeAnalysisDemo(ChunkList* list, const char* rules);

}  // namespace ZK7NS

#endif
