// Code-analysis findings: one finding (CRecommendation), a chunk's table of
// findings (CRecommendations) with its XML items, and the per-chunk state of
// code analysis that the chunk owns.
#ifndef ZK7_ANALYSIS_ADVICE_H
#define ZK7_ANALYSIS_ADVICE_H

#include "model/token.h"
#include "rusk/rk_hash.h"
#include "rusk/rk_string.h"

namespace ZK7NS {

using ZK7NSRK::String;

class Chunk;
class ChunkList;
class Node;
struct ScopeAnalysis;
struct ControlFlowGraph;

// One finding: a rule applies to the span from `begin` to `end` of `node`.
struct CRecommendation {
  unsigned int key = 0;   // kind of the node the finding is recorded on
  unsigned int rule = 0;
  String source;          // always empty here; part of the sort orders
  Node* node = nullptr;
  ChunkList* chunklist = nullptr;
  Location begin, end;
  Location reserved1, reserved2;

  const char* GetHashKey(char* buffer, int size) const { return MakeHashKey(key, buffer, size); }
  static const char* MakeHashKey(unsigned int key, char* buffer, int size);
  // The finding's ITEM element with its LOC.
  String OutputXML() const;
};

// A chunk's findings. The table owns them; `+=` adds copies, so two tables
// never delete the same finding.
class CRecommendations {
 public:
  CRecommendations();
  ~CRecommendations();
  CRecommendations(const CRecommendations&) = delete;
  CRecommendations& operator=(const CRecommendations&) = delete;

  void Add(const CRecommendation& finding);  // takes a copy
  void AddOwned(CRecommendation* finding);  // takes ownership
  CRecommendations& operator+=(const CRecommendations& other);
  void Clear();
  unsigned int GetCount() const { return m_count; }
  // Every finding in table order, without moving a shared cursor.
  template <class F>
  void ForEach(F f) const {
    ZK7NSRK::Hashtab<CRecommendation, 997>::Iter it(&m_table);
    for (CRecommendation* r = it.GetFirst(); r != nullptr; r = it.GetNext()) f(*r);
  }
  // The XML items of all findings, concatenated; empty without findings.
  String OutputXML(unsigned int language) const;
  static String wordwrap_between(const String& text, unsigned int left, unsigned int right);
  static int sort_on_rule_source_offset(const CRecommendation* const* a, const CRecommendation* const* b);
  static int sort_on_source_offset_rule(const CRecommendation* const* a, const CRecommendation* const* b);

 private:
  ZK7NSRK::Hashtab<CRecommendation, 997> m_table;
  unsigned int m_count;
};

// What code analysis keeps on a chunk; released with the chunk's tree.
struct CodeAnalysisState {
  CRecommendations* recommendations = nullptr;
  ScopeAnalysis* scopes = nullptr;
  ControlFlowGraph* cfg = nullptr;
  ~CodeAnalysisState();
};

// The chunk's state, created on first use.
CodeAnalysisState& CodeAnalysisOf(Chunk* chunk);
// Releases findings and scopes (they point into the chunk's tree).
void ReleaseCodeAnalysis(Chunk* chunk);

// Records a finding of `rule` from node's first token to the last token of
// `end` (or of node) when the list's filter lets the rule through.
void Recommend(Chunk* chunk, unsigned int rule, Node* node, Node* end);
// Starts from an empty table and walks the chunk's tree.
void CreateAdvice(Chunk* chunk);
// The chunk's findings, or null when the last walk recorded none.
const CRecommendations* RecommendationsOf(const Chunk* chunk);

// The declared name and parameter count of a declaration node.
bool GetVarInfo(const Node* node, String& name, unsigned int& params);
// The dotted name of an RPN_QName in lower case; empty for other nodes.
String GetQName(const Node* node);

}  // namespace ZK7NS

#endif
