// Small null-safe tree helpers shared by the handler routine files
// (pit_routines*.cpp): kind tests, sibling and parent steps, lowered text.
#ifndef ZK7_PARSEINFO_PIT_NODES_H
#define ZK7_PARSEINFO_PIT_NODES_H

#include "model/chunk.h"

namespace ZK7NS {
namespace pit_nodes {

inline bool is(const Node* n, unsigned int kind) { return n != nullptr && n->m_id == kind; }
inline const Node* next(const Node* n) { return n != nullptr ? n->GetNextSibling() : nullptr; }
inline const Node* prev(const Node* n) { return n != nullptr ? n->GetPrevSibling() : nullptr; }
inline const Node* parent_of(const Node* n) { return n != nullptr ? n->GetParent() : nullptr; }
inline bool parent_is(const Node* n, unsigned int kind) { return is(parent_of(n), kind); }
inline String lower_text(const Node* n) {
  return n != nullptr ? n->GetRebuildedText().InLowercase() : String();
}

// The first sibling from `from` on with the kind, or null.
inline const Node* find_from(const Node* from, unsigned int kind) {
  for (const Node* c = from; c != nullptr; c = next(c))
    if (c->m_id == kind)
      return c;
  return nullptr;
}

}  // namespace pit_nodes
}  // namespace ZK7NS

#endif  // ZK7_PARSEINFO_PIT_NODES_H
