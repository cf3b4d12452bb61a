// The few chunk services tokens, nodes, uniqueness sets and messages use,
// in the forms that tolerate a missing chunk.
#ifndef ZK7_MODEL_DOC_CHUNK_ACCESS_H
#define ZK7_MODEL_DOC_CHUNK_ACCESS_H

#include "model/chunk.h"
#include "model/chunk_heap.h"
#include "model/message.h"

namespace ZK7NS {

class Node;

// The chunk's heap, created on first use; null without chunk.
inline ZK7NSRK::RkHeap* doc_chunk_heap(Chunk* chunk) {
  return chunk != nullptr ? chunk->GetHeap(true) : nullptr;
}

// Hands a message to the chunk's syntax messages; without chunk nobody
// would own it, so it is deleted.
inline void doc_add_syntax_message(Chunk* chunk, Message* message) {
  if (message == nullptr) return;
  if (chunk != nullptr)
    chunk->AddSyntaxMessage(message);
  else
    message->Delete();
}

}  // namespace ZK7NS

#endif
