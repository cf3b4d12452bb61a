// Whether a chunk's deep parser is exploring (a conflict's threads are
// being tried), read inline: Chunk::IsDeepParserExploring for the model's
// callers and the grammar actions' own test on their hot path.
#ifndef ZK7_PARSER_DEEP_EXPLORING_H
#define ZK7_PARSER_DEEP_EXPLORING_H

#include "model/chunk.h"
#include "model/chunklist.h"
#include "parser/anyparser.h"

namespace ZK7NS {

inline bool DeepParserExploring(const Chunk* chunk) {
  const ChunkList* list = chunk->m_chunklist;
  if (list == nullptr) return false;
  const AnyParser* parser =
      chunk->m_use_alternate_deep_parser ? list->GetAlternateDeepParser() : list->GetStandardDeepParser();
  return parser != nullptr && parser->IsExploring();
}

}  // namespace ZK7NS

#endif
