// Control-flow graph of a chunk's parse tree: plain nodes, two-way splitters
// and collectors (joins) bound to parse nodes, the builder over the
// procedural trees, the labels and open jumps (danglers) it records, the
// successor walk and its text dump.
#ifndef ZK7_ANALYSIS_CFG_H
#define ZK7_ANALYSIS_CFG_H

#include <vector>

#include "base/guard.h"
#include "rusk/rk_dllinks.h"
#include "rusk/rk_hash.h"
#include "rusk/rk_list.h"
#include "rusk/rk_string.h"

namespace ZK7NS {

using ZK7NSRK::String;

class Chunk;
class ChunkList;
class Diag;
class Node;
class CFN_Collector;

// A control-flow node. Link pair 1 threads it into one collector's THEN
// predecessors, pair 2 into one collector's ELSE predecessors; pair 0 is
// not used.
class CFN : public ZK7NSRK::DerivedDLLinks<CFN, 3, ZK7NSRK::CRoot> {
 public:
  // The node's class: plain, splitter or collector.
  enum Class { PLAIN, SPLITTER, COLLECTOR };
  explicit CFN(Node* node, Class cls = PLAIN);
  virtual ~CFN() {}
  Class GetClass() const { return m_class; }
  CFN(const CFN&) = delete;
  CFN& operator=(const CFN&) = delete;

  // Stores the successor; true when it became an ELSE successor.
  virtual bool SetSuccessor(CFN* next);
  virtual CFN* GetELSESuccessor() const { return nullptr; }
  virtual CFN* GetNextNode() const { return GetNext(0); }
  virtual CFN* GetPrevNode() const { return GetPrev(0); }
  virtual CFN* GetFirstPredecessor() const { return m_then_pred; }
  virtual CFN* GetNextPredecessor() const { return GetNext(1); }
  virtual CFN* GetPrevPredecessor() const { return GetPrev(1); }
  virtual unsigned int GetPredecessorCount() const { return m_then_pred != nullptr ? 1 : 0; }
  virtual CFN* GetFirstELSEPredecessor() const { return m_else_pred; }
  virtual CFN* GetNextELSEPredecessor() const { return GetNext(2); }
  virtual CFN* GetPrevELSEPredecessor() const { return GetPrev(2); }
  virtual unsigned int GetELSEPredecessorCount() const { return m_else_pred != nullptr ? 1 : 0; }

  unsigned int GetId() const { return m_id; }
  Node* GetASTNode() const { return m_node; }
  CFN* GetSuccessor() const { return m_then_succ; }
  int GetASTNodeID() const;
  Node* GetASTParentNode() const;
  int GetASTParentNodeID() const;
  // The kind's name without its "RPN_"/"RPT_" prefix; "n/a" without node.
  String GetASTNodeName() const;
  Chunk* GetChunk() const;
  // Records a code-analysis finding of the rule on the bound node.
  void Recommend(unsigned int rule) const;
  static const char* MakeHashKey(const CFN* node, char* buffer, unsigned int size);

  void SetThenPredecessor(CFN* p) { m_then_pred = p; }
  void SetElsePredecessor(CFN* p) { m_else_pred = p; }

 private:
  friend class CFN_Collector;
  unsigned int m_id;
  Class m_class;
  Node* m_node;
  CFN* m_then_pred;
  CFN* m_else_pred;

 protected:
  CFN* m_then_succ;

 private:
  // The collectors whose THEN and ELSE lists hold this node (pairs 1, 2).
  CFN_Collector* m_then_list_owner = nullptr;
  CFN_Collector* m_else_list_owner = nullptr;
};

// A two-way branch: the first successor set is THEN, the next ones ELSE.
class CFN_Splitter : public CFN {
 public:
  explicit CFN_Splitter(Node* node) : CFN(node, SPLITTER), m_else_succ(nullptr) {}
  bool SetSuccessor(CFN* next) override;
  CFN* GetELSESuccessor() const override { return m_else_succ; }

 private:
  CFN* m_else_succ;
};

// A join: lists of THEN and ELSE predecessors.
class CFN_Collector : public CFN {
 public:
  explicit CFN_Collector(Node* node) : CFN(node, COLLECTOR) {}
  CFN* GetFirstPredecessor() const override { return m_then_preds.GetFirst(); }
  unsigned int GetPredecessorCount() const override { return m_then_preds.GetCount(); }
  CFN* GetFirstELSEPredecessor() const override { return m_else_preds.GetFirst(); }
  unsigned int GetELSEPredecessorCount() const override { return m_else_preds.GetCount(); }
  // Makes this collector p's successor and lists p by the kind of link. A
  // node is in at most one THEN and one ELSE list: a node linked again
  // leaves the list it was in (its successor has moved here).
  void LinkPredecessor(CFN* p);

 private:
  ZK7NSRK::DLLHeader<CFN, 1> m_then_preds;
  ZK7NSRK::DLLHeader<CFN, 2> m_else_preds;
};

// A label or an open jump: kind ("label", "goto", "exit", "return",
// "raise"), name, the control-flow node and the parse node (labels only).
struct CFG_label_item {
  String kind;
  String name;
  CFN* node = nullptr;
  Node* ast = nullptr;
};

// What a chunk keeps of its graphs: every node made (owned), the start
// and end node of the last build, labels and danglers.
struct ControlFlowGraph {
  std::vector<CFN*> nodes;
  CFN* start = nullptr;
  CFN* end = nullptr;
  ZK7NSRK::SLList<CFG_label_item> labels;
  ZK7NSRK::DLList<CFG_label_item> danglers;
  ~ControlFlowGraph();
};

// Walk over successors, THEN before ELSE, each node once; nodes are
// examined in depth-first order. Kept on an explicit stack.
class C_CF_Iterator : public CGuard<ZK7NSRK::CRoot> {
 public:
  C_CF_Iterator();
  virtual ~C_CF_Iterator();
  virtual bool MustWalkNode(CFN* node) = 0;
  virtual void CurrentlyExaminedNode(CFN* node) { (void)node; }
  virtual void HasNoPredecessor(CFN* node) { (void)node; }
  virtual bool ClassNeedsExamination(CFN* node) = 0;
  virtual int Run(CFN* start) = 0;

 protected:
  ZK7NSRK::Hashtab<CFN, 997>* m_visited;
};

class C_CF_SuccessorIterator : public C_CF_Iterator {
 public:
  bool MustWalkNode(CFN*) override { return true; }
  bool ClassNeedsExamination(CFN*) override { return true; }
  virtual void HasNoSuccessor(CFN* node) { (void)node; }
  // Examines every node reachable from start; returns the number of nodes
  // visited besides the start node.
  int Run(CFN* start) override;
  bool already_visited(CFN* node) const;
};

class CDumperSuccessorIterator : public C_CF_SuccessorIterator {
 public:
  explicit CDumperSuccessorIterator(String* out) : m_out(out) {}
  void CurrentlyExaminedNode(CFN* node) override;
  void HasNoSuccessor(CFN* node) override;

 private:
  String* m_out;
};

// The chunk's graph state, null before a build.
ControlFlowGraph* GraphOf(const Chunk* chunk);
// Builds a graph over the chunk's tree (nothing without a tree); a new
// build adds to the labels and danglers of earlier ones.
void CreateCFG(Chunk* chunk);
// Deep-parses every chunk of the list and builds its graph.
void CreateCFG(ChunkList* list);
// The builder's step over node n from predecessor p; returns where control
// continues after n.
CFN* BuildCFG(Chunk* chunk, Node* n, CFN* p);
void AddCFGLabel(Chunk* chunk, const String& name, CFN* node, Node* ast);
CFG_label_item* FindLabel(const Chunk* chunk, const String& name);
void QueueDangler(Chunk* chunk, const char* kind, CFN* node, const String& name);
// Takes the first dangler named `name` or the number out of the list; the
// caller owns it. Null when none.
CFG_label_item* CFG_consume_fixup_id(Chunk* chunk, const String& name, unsigned int number);
// Appends the dump of the chunk's graph; nothing without a start node.
void DumpCFG(Chunk* chunk, String& out);
// Writes a dump to "DumpCFG.txt" in the diagnostics directory: the first
// dump of the process replaces the file, later ones append.
bool WriteCFGDumpFile(const Diag& diag, const String& text);
// The dumps of every chunk of the list, written to standard output.
void DumpCFG(ChunkList* list);

}  // namespace ZK7NS

#endif
