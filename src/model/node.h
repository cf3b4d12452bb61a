// Parse-tree nodes: kind, parent and ordered children, the first and last
// token spanned, category, uniqueness set and version dependencies. Tree
// building (with the splicing of temporary list nodes), search and
// navigation, text and locations, version marks, presence checks and dumps.
#ifndef ZK7_MODEL_NODE_H
#define ZK7_MODEL_NODE_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

#include "model/chunk_heap.h"
#include "model/token.h"
#include "model/yytoken.h"
#include "rusk/rk_dllinks.h"
#include "rusk/rk_string.h"
#include "rusk/rk_window.h"

namespace ZK7NSRK {
class CChannel;
template <class T>
class DLList;
}

namespace ZK7NS {

using ZK7NSRK::String;

class Chunk;
class Message;
class NodeCat;
class USeq;
class VersionDependency;
struct YYToken;

// The temporary list kinds: they only collect children for a parent.
constexpr unsigned int NODE_TEMP = 99999;  // RPN_temp_node
constexpr unsigned int NODE_LIST = 99988;  // RPN_list_node

inline bool IsTempListKind(unsigned int kind) { return kind == NODE_TEMP || kind == NODE_LIST; }
inline bool IsTokenKind(unsigned int kind) { return kind >= 10001 && kind <= 39999; }
inline bool IsKeywordKind(unsigned int kind) { return kind >= 20001 && kind <= 39999; }

// Structure-dump flags.
constexpr unsigned long DUMP_NO_USEQ = 0x02;
constexpr unsigned long DUMP_NO_INNER_VERSIONDEPS = 0x04;
constexpr unsigned long DUMP_NO_CONSTRAINTS = 0x08;
constexpr unsigned long DUMP_NO_CATEGORIES = 0x10;
constexpr unsigned long DUMP_ADDRESSES = 0x20;
// Deepest indentation level the structure dump writes.
constexpr unsigned int kMaxDumpIndentLevel = 50;

// Per-node working state of the formatting engine. The document model only
// clears it and prints the two counters at its end.
struct NodeZkfScratch {
  unsigned long words[4];
  unsigned char counter1;  // minimum token count of macro signatures
  unsigned char counter2;  // maximum node count of macro signatures
};

// What few nodes use, kept beside the node on its chunk's heap and made on
// first use: the formatting engine's scratch, the version dependencies, the
// uniqueness set and the declaration id of scope analysis; with them the
// node's category and, for a node whose chunk its tokens do not give, the
// chunk. A node without it reads as one with zero scratch, no dependencies,
// no set and id 0.
struct NodeSide {
  NodeZkfScratch zkf;
  ZK7NSRK::DLLHeader<VersionDependency, 0> deps;
  USeq* useq;
  long long decl;
  NodeCat* cat;
  Chunk* chunk;
};

// The children of a node: the first child and the count. The siblings are
// linked both ways, and the first child's backward link points to the last
// child (the forward link of the last is null), so that the head needs no
// pointer to the last child. Packed to 4-byte alignment, so that the node's
// kind shares the head's last word.
#pragma pack(push, 4)
class NodeChildList {
 public:
  NodeChildList() { Reset(); }
  // Forgets the children; their links are left as they are.
  void Reset() {
    m_first = nullptr;
    m_count = 0;
  }
  Node* GetFirst() const { return m_first; }
  inline Node* GetLast() const;
  unsigned int GetCount() const { return m_count; }
  bool IsEmpty() const { return m_first == nullptr; }
  inline void AddTail(Node* p);
  inline void AddTop(Node* p);
  // Unlinks a child of this list and clears its links; a node that plainly
  // is not linked here is left alone, so that the list cannot be corrupted.
  inline void Remove(Node* p);
  // Moves every child of the other list to the end (front) of this one, in
  // order.
  inline void AbsorbAtTail(NodeChildList* other);
  inline void AbsorbAtTop(NodeChildList* other);

 private:
  friend class Node;
  // Links the run first..last (linked forwards, the last's forward link
  // null) after the last child.
  inline void append_run(Node* first, Node* last, unsigned int count);

  ZK7NSRK::RkLink<Node> m_first;
  unsigned int m_count;
};
#pragma pack(pop)

class Node : public ChunkHeapFixed {
 public:
  Node();
  explicit Node(Token* token);
  inline Node(unsigned int kind, Chunk* chunk);
  inline Node(Token* token, Chunk* chunk);
  // The grammar actions' form: a kind and one to fifteen parser values,
  // each added at the end in turn.
  template <class... Rest>
  Node(unsigned int kind, YYToken& first, Rest&... rest) {
    static_assert(sizeof...(Rest) < 15, "at most fifteen parser values");
    init(kind, nullptr);
    AddValues(first, rest...);
  }
  ~Node();

  // The node after `n` in the pre-order walk of this node's subtree (into
  // n's children when `descend` is set), or null after the last. Walks
  // this way keep deep trees off the call stack.
  Node* NextInSubtree(const Node* n, bool descend) const;
  // The same, with the change of depth: +1 into a child, 0 to a sibling,
  // -k after climbing k levels.
  Node* NextInSubtree(const Node* n, bool descend, int& depthchange) const;

  // ---- Kind and names ----
  unsigned int GetID() const { return m_id; }
  void SetID(unsigned int kind) { m_id = kind; }
  String GetIDAsString() const;
  String GetTokenName(bool upper) const;
  void Rename(unsigned int kind);
  void Rename(unsigned int oldkind, unsigned int newkind);
  void RenameWithChildren(unsigned int oldkind, unsigned int newkind);
  void RenameKeywordsToKeywordIdentifier();
  void RenameWithChildrenInSubNode(unsigned int oldkind, unsigned int newkind, unsigned int scope,
                                   bool inside);
  bool IsTokenNode() const { return IsTokenKind(m_id); }
  bool IsKeywordNode() const { return IsKeywordKind(m_id); }

  // ---- Tree building ----
  inline void Add(YYToken& value, bool prepend);
  inline void Add(Node* child, bool prepend);
  // Appends a child that needs none of Add's general steps (a plain token
  // node or an inner node with children, see Add); false, with nothing
  // done, for any other, which the caller then gives to Add.
  inline bool AddPlain(Node* child);
  // Appends two children that are both plain (and not the same node) as
  // one run, to a node that spans tokens already: what AddPlain of each in
  // turn gives. False, with nothing done, otherwise.
  inline bool AddPlainPair(Node* a, Node* b);
  // Add's general steps for an appended child that AddPlain refused.
  void AddGeneral(Node* child) { add_general(child, false); }
  inline void PrependNode(Node* child);
  inline void AddNode(Node* child);
  // Plain child (see AddPlain) of a fresh node.
  static bool IsPlainChild(const Node* child) { return plain_child_of(nullptr, child); }
  // Makes the fresh record at `mem` a node of `kind` for the chunk whose one
  // child is `child`, a child IsPlainChild accepted: what the constructor
  // and AddPlain give, written once.
  static Node* MakeWithChild(void* mem, unsigned int kind, Chunk* chunk, Node* child) {
    return ::new (mem) Node(kind, chunk, child);
  }
  // A temporary list that is the first value of a new node of `kind` for
  // the chunk becomes that node in its own record: what a fresh node that
  // takes the list apart gives (the list's record would be recycled then),
  // without the walk over its children, the new record and the recycling.
  // Only a list whose record would be recycled (no side record, not a
  // token's leaf, not linked anywhere, no category, the deep parser not
  // exploring) and that has children; null, with nothing done, otherwise.
  static Node* TakeOverList(Node* list, unsigned int kind, Chunk* chunk);
  // TakeOverList in two inline steps, for a caller that tests the chunk's
  // part itself (a heap, the deep parser not exploring): the tests of the
  // list's own record, then the change of the record once every test held.
  static inline bool IsListToTakeOver(const Node* list, const Chunk* chunk);
  static inline Node* TakeOver(Node* list, unsigned int kind);
  void AdoptNode(Node* child);
  void AdoptChildren(Node* other);
  void MoveChildrenToParentAndDisappear(bool prepend);
  Node* GetFirstChildNode() const { return m_children.GetFirst(); }
  Node* GetLastChildNode() const { return m_children.GetLast(); }
  Node* GetNextSibling() const { return m_nextsibling; }
  // The first child's backward link is the last child, whose forward link
  // is null.
  Node* GetPrevSibling() const {
    return m_prevsibling != nullptr && m_prevsibling->m_nextsibling == this ? m_prevsibling : nullptr;
  }
  Node* GetParent() const { return m_parent; }
  unsigned int GetChildCount() const { return m_children.GetCount(); }
  Token* GetFirstToken() const { return m_first; }
  Token* GetLastToken() const { return m_last; }
  // Moves the node's last token to `last` (a holder whose child list grew
  // after it was built); null changes nothing.
  void ExtendLastToken(Token* last) {
    if (last != nullptr) m_last = last;
  }
  // The chunk the node was made for; for most nodes that of the first
  // token, which is not stored again.
  Chunk* GetChunk() const {
    std::uintptr_t tag = m_ext & kExtTagMask;
    if (tag == kExtChunk) return reinterpret_cast<Chunk*>(m_ext & ~kExtTagMask);
    if (tag == kExtSide) {
      Chunk* home = ext_side()->chunk;
      if (home != nullptr) return home;
    }
    return m_first != nullptr ? m_first->GetChunk() : nullptr;
  }
  void SetChunk(Chunk* chunk);

  // ---- Categories ----
  // Gives the node the category (shared or one of its own: the pointer is
  // taken, the record never freed here); a node that has one merges the
  // value into it instead.
  inline void AddCat(NodeCat* cat);
  // Merges the value into the node's category, which it has: a shared one
  // is replaced by the shared one of the merged value or a record of the
  // node's own (from the given chunk's heap, without one the node's chunk's).
  void MergeCatValue(unsigned int value, Chunk* chunk);
  // Puts the record in place of the node's category, which it has.
  void ReplaceCat(NodeCat* cat) {
    if ((m_ext & kExtTagMask) == kExtCat)
      m_ext = reinterpret_cast<std::uintptr_t>(cat);
    else if (NodeSide* s = side_if_made())
      s->cat = cat;
  }
  void AbsorbCat(Node& other);
  void DeleteCat();
  NodeCat* GetCat() const {
    std::uintptr_t tag = m_ext & kExtTagMask;
    if (tag == kExtCat) return reinterpret_cast<NodeCat*>(m_ext);
    return tag == kExtSide ? ext_side()->cat : nullptr;
  }

  // ---- Messages, events, chunk properties ----
  void AddMessage(Message* message) const;
  void AddAstCheckEvent(int event);
  unsigned int GetLanguage() const;
  unsigned int GetLanguageExtensions() const;
  bool IsAutoCompletionGhostNode() const { return m_first != nullptr && m_first->m_textlen == 0; }
  void set_as_used_temp_node() {}
  void LocalInitZkf();
  // The formatting engine's scratch: null when the node has none yet
  // (all zero); Zkf makes it (on this node's chunk's heap, else on the
  // given chunk's; null without either).
  const NodeZkfScratch* GetZkf() const { return side_if_made() != nullptr ? &side_if_made()->zkf : nullptr; }
  NodeZkfScratch* Zkf(Chunk* fallback = nullptr);

  // ---- Search and navigation ----
  bool CheckNodeCatByName(unsigned int catname) const;
  Node* FindChildWithID(unsigned int kind) const;
  Node* FindSubChildWithID(unsigned int kind) const;
  Node* FindSiblingWithID(unsigned int kind) const;
  Node* FindSiblingWithIDAndCat(unsigned int kind, unsigned int cat) const;
  Node* Find_1_of_2_SiblingWithIDAndCat(unsigned int k1, unsigned int g1, unsigned int k2,
                                        unsigned int g2) const;
  Node* FindSubChildWithIDAndCatMaxDept(unsigned int kind, unsigned int cat,
                                        unsigned int maxdepth) const;
  Node* i_FindSubChildWithIDAndCatMaxDept(unsigned int kind, unsigned int cat,
                                          unsigned int depth) const;
  Node* Find_1_of_2_SubChildWithIDAndCat(unsigned int k1, unsigned int g1, unsigned int k2,
                                         unsigned int g2, unsigned int stop) const;
  Node* i_Find_1_of_2_SubChildWithIDAndCat(unsigned int k1, unsigned int g1, unsigned int k2,
                                           unsigned int g2, unsigned int stop,
                                           unsigned int depth) const;
  Node* FindAncestor(unsigned int kind) const;
  Node* FindNearestAncestor(unsigned int k1, unsigned int k2, unsigned int k3,
                            unsigned int k4) const;
  Node* FindNearestAncestor(unsigned int k1, unsigned int k2, unsigned int k3, unsigned int k4,
                            unsigned int k5, unsigned int k6, unsigned int k7,
                            unsigned int k8) const;
  unsigned int CountChildrenWithID(unsigned int kind) const;
  bool HasChildAtPositionWithID(unsigned int position, unsigned int kind) const;
  struct LeafCount {
    bool star;
    unsigned int count;
  };
  LeafCount CountLeafs(unsigned int kind, unsigned int ignored) const;
  bool IsExprWithinOptionalMultipleParensHaving(unsigned long catname) const;
  Node* GetNextNode() const;
  Node* IgnoreChildrenAndGetNextNode() const;
  Node* GetPreviousNode() const;
  unsigned int GetLevel() const;
  // Steps of GetNextNode from the chunk's root (or the given root) to this
  // node; -1 when the node is not reached from it.
  long GetIndex() const;
  long GetIndex(const Node* root) const;

  // ---- Text ----
  // The chunk text from the first token's start to the last token's end;
  // a null pointer and length 0 for a node without tokens.
  const char* GetChunkTextRef(unsigned long* length) const;
  String GetNodeText() const;
  String GetRebuildedText() const;
  // The same text, built only until it is longer than `limit` bytes.
  String GetRebuildedText(unsigned long limit) const;
  // The same text written to the `room` bytes at buffer (not terminated),
  // its length in *length; false, with nothing promised, when it needs more.
  bool RebuildTextInto(char* buffer, unsigned long room, unsigned long* length) const;
  String GetAnalysisName() const;
  String GetSqlPlusFreeText(bool unquote) const;
  // Both forms of the SQL*Plus free text from one read: trimmed without
  // continuation marks, and that text unquoted.
  void GetSqlPlusFreeTexts(String& free, String& unquoted) const;
  String WithoutContinuation(const String& text, bool keepspace) const;

  // ---- Positions ----
  unsigned int GetBeginLine() const;
  unsigned long GetBeginByteCol() const;
  unsigned long GetBeginChunkByteOffset() const;
  unsigned long GetBeginByteSize() const;
  unsigned int GetEndLine() const;
  unsigned long GetEndByteCol() const;
  unsigned long GetEndChunkByteOffset() const;
  unsigned long GetEndByteSize() const;
  unsigned long GetCharSize() const;
  unsigned long GetCharSizeWithTrailingComments() const;
  Location GetCharLoc() const;
  Location GetEndingCharLoc() const;

  // ---- Version dependencies ----
  void AddDependency(int undoc, int supported, int deprecated, const char* action,
                     const char* text);
  void AddDependency(int undoc, int supported, int deprecated, const char* action, Node* node,
                     const char* text);
  void AddDependency(int undoc, int supported, int deprecated, const char* action, Node* first,
                     Node* last, const char* text);
  void AddDependency(const char* undoc, const char* supported, const char* deprecated,
                     const char* action, Node* first, Node* last, const char* text);
  void AddDependency(const char* undoc, const char* supported, const char* deprecated,
                     const char* action, const char* text);
  String SerializeVersionDependencies(unsigned int level) const;
  void MarkTokensWithSqlVersion() const;
  VersionDependency* GetFirstDependency() const {
    return side_if_made() != nullptr ? side_if_made()->deps.GetFirst() : nullptr;
  }
  VersionDependency* GetLastDependency() const {
    return side_if_made() != nullptr ? side_if_made()->deps.GetLast() : nullptr;
  }
  unsigned int GetDependencyCount() const { return side_if_made() != nullptr ? side_if_made()->deps.GetCount() : 0; }

  // ---- Presence checks ----
  void CheckUSeqIsPresent(unsigned int key, const String& description, Node* at,
                          unsigned int domain);
  void CheckUSeqIsNotPresent(unsigned int key, const String& description, Node* at,
                             unsigned int domain);
  bool CheckUSeqPresence(unsigned int key, unsigned int domain) const;
  USeq* GetUSeq() const { return side_if_made() != nullptr ? side_if_made()->useq : nullptr; }
  // Sets the uniqueness set (the side record made on this node's chunk's
  // heap, else on the given chunk's).
  void SetUSeq(USeq* useq, Chunk* fallback = nullptr);
  USeq* GetOrCreateUSeq();

  // ---- Scope analysis: the id of the declaration this node makes or uses
  long long GetDecl() const { return side_if_made() != nullptr ? side_if_made()->decl : 0; }
  void SetDecl(long long decl);

  // ---- Dumps ----
  void Serialize_Structure_Save(ZK7NSRK::CChannel& channel, unsigned int level, bool withtext,
                                unsigned long flags) const;
  void Serialize_Structure_Save(String& out, unsigned int level, bool withtext,
                                unsigned long flags) const;
  String GetKeywordASTInfoLines() const;
  String MakeKeywordASTInfoLinesForKeywords(const String& run) const;

  // Fields (in the order of the record); what few nodes use is in the side
  // record, the links to nodes and tokens are 32-bit offsets into the heaps'
  // window (RkLink: every node and token lives on a chunk heap), the list of
  // children needs no link to its last and one tagged word holds the
  // category, the side record or the chunk (no virtual functions, no block
  // header), so that a node takes 40 bytes of its chunk's heap.
  ZK7NSRK::RkLink<Node> m_prevsibling;
  ZK7NSRK::RkLink<Node> m_nextsibling;
  ZK7NSRK::RkLink<Token> m_first;
  ZK7NSRK::RkLink<Token> m_last;
  ZK7NSRK::RkLink<Node> m_parent;
  NodeChildList m_children;
  unsigned int m_id;
  // Null, or by its low two bits: the category (0), the side record (1) or
  // the chunk of a node whose first token does not give it (2).
  std::uintptr_t m_ext;

  static constexpr std::uintptr_t kExtTagMask = 3;
  static constexpr std::uintptr_t kExtCat = 0;
  static constexpr std::uintptr_t kExtSide = 1;
  static constexpr std::uintptr_t kExtChunk = 2;


 private:
  friend class NodeChildList;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  inline void init(unsigned int kind, Chunk* chunk);
  // MakeWithChild's record.
  inline Node(unsigned int kind, Chunk* chunk, Node* child);
  void AddValues() {}
  template <class... Rest>
  void AddValues(YYToken& v, Rest&... rest) {
    Add(v, false);
    AddValues(rest...);
  }
  inline bool plain_child(const Node* n) const { return plain_child_of(this, n); }
  static inline bool plain_child_of(const void* parent, const Node* n);
  // Add of a parser value's node to a node without tokens yet.
  void add_first(Node* child, bool prepend);
  // Add's general steps; an emptied temporary list's record is recycled on
  // its chunk's heap unless `recycle` is false.
  void add_general(Node* child, bool prepend, bool recycle = true);
  // AddCat's steps for a node with a category or one whose word holds the
  // side record or a chunk of its own.
  void add_cat(NodeCat* cat);
  void add_dependency(VersionDependency* dep);
  NodeSide* side(Chunk* fallback);
  NodeSide* ext_side() const { return reinterpret_cast<NodeSide*>(m_ext & ~kExtTagMask); }
  NodeSide* side_if_made() const { return (m_ext & kExtTagMask) == kExtSide ? ext_side() : nullptr; }
  void presence_message(const String& description, Node* at, int phrase);
};

// A node is the most numerous object of a parse: five words.
static_assert(sizeof(Node) == 40 || sizeof(void*) != 8, "a node takes 40 bytes on 64-bit builds");
static_assert(sizeof(Node) == 36 || sizeof(void*) != 4, "a node takes 36 bytes on 32-bit builds");

// The grammar actions and the token wrapper make most nodes: inline.
void Node::init(unsigned int kind, Chunk* chunk) {
  // The five links and the child list are null in one run of zero bytes
  // (null links are zero bytes on both widths).
  static_assert(offsetof(Node, m_children) == 5 * sizeof(m_prevsibling) &&
                    offsetof(Node, m_id) == 5 * sizeof(m_prevsibling) + sizeof(NodeChildList),
                "the links and the child list lie first in the record, one after the other");
  std::memset(static_cast<void*>(this), 0, offsetof(Node, m_id));
  m_id = kind;
  m_ext = chunk != nullptr ? reinterpret_cast<std::uintptr_t>(chunk) | kExtChunk : 0;
}

Node::Node(unsigned int kind, Chunk* chunk) { init(kind, chunk); }

Node::Node(Token* token, Chunk* chunk) {
  init(token != nullptr ? token->m_id : 0, chunk);
  m_first = m_last = token;
  if (token != nullptr) token->SetNode(this);
}

void Node::PrependNode(Node* child) {
  m_children.AddTop(child);
  m_first = child->m_first;
  if (m_last == nullptr) m_last = child->m_last;
  child->m_parent = this;
}

void Node::AddNode(Node* child) {
  m_children.AddTail(child);
  if (m_first == nullptr) m_first = child->m_first;
  m_last = child->m_last;
  child->m_parent = this;
}

// The common cases inline: a node without side record (so without a set
// of its own) that is a token node without category, or an inner node with
// children that is no temporary list, is linked and that is all.
bool Node::plain_child_of(const void* parent, const Node* n) {
  if (n == nullptr || n == parent || (n->m_ext & kExtTagMask) == kExtSide) return false;
  return IsTokenKind(n->m_id) ? (n->m_ext == 0 || (n->m_ext & kExtTagMask) != kExtCat)
                              : !n->m_children.IsEmpty() && !IsTempListKind(n->m_id);
}

// What init and AddNode give, written out (a field added to the node is
// set here too): through them the stores do not fold into these (AddNode
// reads back the child list's first link, an offset), and this is the
// grammar actions' most frequent node.
Node::Node(unsigned int kind, Chunk* chunk, Node* child) {
  m_prevsibling = nullptr;
  m_nextsibling = nullptr;
  m_first = child->m_first;
  m_last = child->m_last;
  m_parent = nullptr;
  m_children.m_first = child;
  m_children.m_count = 1;
  m_id = kind;
  m_ext = chunk != nullptr ? reinterpret_cast<std::uintptr_t>(chunk) | kExtChunk : 0;
  // The one child's backward link is itself (the last child).
  child->m_prevsibling = child;
  child->m_nextsibling = nullptr;
  child->m_parent = this;
}

// The grammar actions' case inline: a node without category whose word is
// empty or holds the chunk its first token gives, which the category then
// takes.
void Node::AddCat(NodeCat* cat) {
  if (cat != nullptr && (m_ext == 0 || ((m_ext & kExtTagMask) == kExtChunk && m_first != nullptr &&
                                        reinterpret_cast<std::uintptr_t>(m_first->GetChunk()) ==
                                            (m_ext & ~kExtTagMask)))) {
    m_ext = reinterpret_cast<std::uintptr_t>(cat);
    return;
  }
  add_cat(cat);
}

void Node::Add(Node* n, bool prepend) {
  if (plain_child(n)) {
    if (prepend)
      PrependNode(n);
    else
      AddNode(n);
    return;
  }
  add_general(n, prepend);
}

// A node without tokens takes the child's chunk when it has none (that
// case, add_first, out of line: the actions' nodes mostly span tokens
// already).
void Node::Add(YYToken& value, bool prepend) {
  Node* n = value.node;
  if (n == nullptr) return;
  if (m_first == nullptr) return add_first(n, prepend);
  Add(n, prepend);
}

// The conditions of add_general's recycling, and a record that holds
// nothing a fresh node would not: its word the chunk (so no category and no
// side record), no links of its own, children, a first token whose leaf
// it is not.
bool Node::IsListToTakeOver(const Node* n, const Chunk* chunk) {
  if (n->m_ext != (reinterpret_cast<std::uintptr_t>(chunk) | kExtChunk) || !IsTempListKind(n->m_id) ||
      n->m_children.IsEmpty() || !n->m_parent.IsNull() || !n->m_prevsibling.IsNull() || !n->m_nextsibling.IsNull())
    return false;
  const Token* first = n->m_first;
  return first != nullptr && first->GetNode() != n;
}

// The children's parent is the list's record already.
Node* Node::TakeOver(Node* n, unsigned int kind) {
  Node* firstchild = n->m_children.GetFirst();
  n->m_id = kind;
  n->m_first = firstchild->m_first;
  n->m_last = firstchild->m_prevsibling->m_last;
  return n;
}

bool Node::AddPlain(Node* n) {
  if (!plain_child(n)) return false;
  AddNode(n);
  return true;
}

bool Node::AddPlainPair(Node* a, Node* b) {
  if (m_first == nullptr || a == b || !plain_child(a) || !plain_child(b)) return false;
  a->m_nextsibling = b;
  b->m_prevsibling = a;
  b->m_nextsibling = nullptr;
  m_children.append_run(a, b, 2);
  m_last = b->m_last;
  a->m_parent = this;
  b->m_parent = this;
  return true;
}

Node* NodeChildList::GetLast() const { return m_first != nullptr ? m_first->m_prevsibling : nullptr; }

// Most appends go to a list that has children already (the actions' nodes
// get their first child when they are made): that way is laid out first.
void NodeChildList::append_run(Node* first, Node* last, unsigned int count) {
  if (__builtin_expect(m_first == nullptr, 0)) {
    m_first = first;
  } else {
    Node* tail = m_first->m_prevsibling;
    tail->m_nextsibling = first;
    first->m_prevsibling = tail;
  }
  m_first->m_prevsibling = last;
  m_count += count;
}

void NodeChildList::AddTail(Node* p) {
  if (p == nullptr) return;
  p->m_nextsibling = nullptr;
  append_run(p, p, 1);
}

void NodeChildList::AddTop(Node* p) {
  if (p == nullptr) return;
  if (m_first == nullptr) {
    p->m_prevsibling = p;
    p->m_nextsibling = nullptr;
  } else {
    p->m_prevsibling = m_first->m_prevsibling;
    p->m_nextsibling = m_first;
    m_first->m_prevsibling = p;
  }
  m_first = p;
  ++m_count;
}

void NodeChildList::Remove(Node* p) {
  if (p == nullptr || m_first == nullptr) return;
  Node* prev = p->m_prevsibling;
  Node* next = p->m_nextsibling;
  Node* last = m_first->m_prevsibling;
  if (prev == nullptr || (p != m_first && prev->m_nextsibling != p) || (next == nullptr && p != last)) return;
  if (p == m_first) {
    m_first = next;
    if (next != nullptr) next->m_prevsibling = last;
  } else {
    prev->m_nextsibling = next;
    if (next != nullptr)
      next->m_prevsibling = prev;
    else
      m_first->m_prevsibling = prev;
  }
  p->m_prevsibling = p->m_nextsibling = nullptr;
  --m_count;
}

void NodeChildList::AbsorbAtTail(NodeChildList* other) {
  if (other == nullptr || other == this || other->m_first == nullptr) return;
  append_run(other->m_first, other->m_first->m_prevsibling, other->m_count);
  other->Reset();
}

void NodeChildList::AbsorbAtTop(NodeChildList* other) {
  if (other == nullptr || other == this || other->m_first == nullptr) return;
  Node* otherfirst = other->m_first;
  Node* otherlast = otherfirst->m_prevsibling;
  if (m_first != nullptr) {
    Node* last = m_first->m_prevsibling;
    otherlast->m_nextsibling = m_first;
    m_first->m_prevsibling = otherlast;
    otherfirst->m_prevsibling = last;
  }
  m_first = otherfirst;
  m_count += other->m_count;
  other->Reset();
}

}  // namespace ZK7NS

#endif
