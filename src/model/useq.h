// Unique-clause sequences: the uniqueness tuples (clause key, domain, node)
// that grammar actions record on nodes and that travel up the tree as it is
// built, reporting a clause given twice within its domain.
#ifndef ZK7_MODEL_USEQ_H
#define ZK7_MODEL_USEQ_H

#include "model/chunk_heap.h"
#include "rusk/rk_dllinks.h"
#include "rusk/rk_string.h"

namespace ZK7NSRK {
template <class T>
class DLList;
}

namespace ZK7NS {

using ZK7NSRK::String;

class Chunk;
class Message;
class Node;

// Keys below this one are unique: their repetition is reported.
constexpr unsigned int USEQ_FIRST_NONUNIQUE_KEY = 2000;

class USeqTupple : public ZK7NSRK::DerivedDLLinks<USeqTupple, 1, ChunkHeap> {
 public:
  USeqTupple(unsigned int key, unsigned int domain, Node* node)
      : m_key(key), m_domain(domain), m_node(node) {}
  bool operator==(const USeqTupple& o) const {
    return m_key == o.m_key && m_domain == o.m_domain && m_node == o.m_node;
  }
  bool operator!=(const USeqTupple& o) const { return !(*this == o); }
  String Serialize() const;
  bool IsUnique() const { return m_key < USEQ_FIRST_NONUNIQUE_KEY; }

  unsigned int m_key;
  unsigned int m_domain;
  Node* m_node;
};

class USeq : public ChunkHeap {
 public:
  explicit USeq(Chunk* chunk) : m_chunk(chunk), m_tempdomain(0), m_replacementdomain(0) {}

  void Add(unsigned int key, unsigned int domain, Node* node);
  void Add(USeqTupple* tuple) { m_tuples.AddTail(tuple); }
  USeqTupple* Find(unsigned int key, unsigned int domain) const;
  USeqTupple* Find_AlsoWhenTempNode(unsigned int key, unsigned int domain) const;
  unsigned int GetCountOf(unsigned int key) const;
  bool IsPresent(unsigned int key) const;
  bool SetRpnDomainForTempDomain(unsigned int nodekind, unsigned int tempdomain);
  bool ReplaceTempDomainByRpnDomain();
  // Moves the child node's tuples into the parent set (created when null)
  // and collects duplicate-clause messages in the list (created when null).
  static USeq* AbsorbFromAndCreateMessages(USeq* parent, Node* child,
                                           ZK7NSRK::DLList<Message>*& messages);
  void CheckConsistency(unsigned int domain);
  String Serialize(unsigned int level) const;

  USeqTupple* GetFirst() const { return m_tuples.GetFirst(); }
  unsigned int GetCount() const { return m_tuples.GetCount(); }
  bool IsEmpty() const { return m_tuples.IsEmpty(); }

  Chunk* m_chunk;
  ZK7NSRK::DLLHeader<USeqTupple, 0> m_tuples;
  unsigned int m_tempdomain;
  unsigned int m_replacementdomain;
};

}  // namespace ZK7NS

#endif
