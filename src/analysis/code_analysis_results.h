// Code-analysis results: the rule filter set from a rule-list text and the
// CODE_ANALYSIS_RESULTS documents of one chunk or of a whole chunk list.
#ifndef ZK7_ANALYSIS_CODE_ANALYSIS_RESULTS_H
#define ZK7_ANALYSIS_CODE_ANALYSIS_RESULTS_H

#include "rusk/rk_string.h"

namespace ZK7NS {

using ZK7NSRK::String;

class Chunk;
class ChunkList;

// Sets the list's rule filter from a text of rule numbers ("*" all rules,
// n one rule on, -n one rule off); numbers outside 0..9999 are ignored.
void SetCodeAnalysisRuleList(ChunkList* list, const String& text);
// The chunk's findings as XML items (parses the chunk, runs the advice walk).
String GetCodeAnalysisItems(Chunk* chunk);
// The documents, kept in the owner's buffers; the buffer for the width.
String& GetCodeAnalysisXML(Chunk* chunk, unsigned int flags, int width);
String& GetCodeAnalysisXML(ChunkList* list, unsigned int flags, int width);

}  // namespace ZK7NS

#endif
