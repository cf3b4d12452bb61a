// Node: construction, kinds and names, tree building with the splicing of
// temporary list nodes, categories, messages and check events.
#include "model/doc_chunk_access.h"
#include "model/node.h"

#include <cstring>
#include <new>

#include "model/categories.h"
#include "model/kind_names.h"
#include "model/message.h"
#include "model/useq.h"
#include "model/version_dep.h"
#include "model/yytoken.h"
#include "rusk/rk_list.h"

namespace ZK7NS {

static_assert(alignof(NodeCat) > Node::kExtTagMask && alignof(NodeSide) > Node::kExtTagMask &&
                  alignof(Chunk) > Node::kExtTagMask,
              "the tagged word needs two free low bits");

void Node::LocalInitZkf() {
  if (NodeSide* s = side_if_made()) std::memset(&s->zkf, 0, sizeof(s->zkf));
}

NodeSide* Node::side(Chunk* fallback) {
  if (NodeSide* s = side_if_made()) return s;
  Chunk* chunk = GetChunk();
  if (chunk == nullptr) chunk = fallback;
  if (chunk == nullptr) return nullptr;
  void* mem = chunk_heap_allocate(chunk, sizeof(NodeSide));
  if (mem == nullptr) return nullptr;
  NodeSide* s = new (mem) NodeSide();
  std::memset(&s->zkf, 0, sizeof(s->zkf));
  s->useq = nullptr;
  s->decl = 0;
  s->cat = GetCat();
  s->chunk = (m_ext & kExtTagMask) == kExtChunk ? GetChunk() : nullptr;
  m_ext = reinterpret_cast<std::uintptr_t>(s) | kExtSide;
  return s;
}

void Node::SetChunk(Chunk* chunk) {
  if (NodeSide* s = side_if_made()) {
    s->chunk = chunk;
  } else if (m_ext == 0 || (m_ext & kExtTagMask) == kExtChunk) {
    m_ext = chunk != nullptr ? reinterpret_cast<std::uintptr_t>(chunk) | kExtChunk : 0;
  } else if (chunk != nullptr && (m_first == nullptr || m_first->GetChunk() != chunk)) {
    // A category is held: the chunk goes with it into the side record.
    NodeSide* s = side(chunk);
    if (s != nullptr) s->chunk = chunk;
  }
}

void Node::SetUSeq(USeq* useq, Chunk* fallback) {
  if (useq == nullptr && side_if_made() == nullptr) return;
  NodeSide* s = side(fallback);
  if (s != nullptr) s->useq = useq;
}

void Node::SetDecl(long long decl) {
  if (decl == 0 && side_if_made() == nullptr) return;
  NodeSide* s = side(nullptr);
  if (s != nullptr) s->decl = decl;
}

NodeZkfScratch* Node::Zkf(Chunk* fallback) {
  NodeSide* s = side(fallback);
  return s != nullptr ? &s->zkf : nullptr;
}

Node::Node() { init(0, nullptr); }
Node::~Node() {}

Node::Node(Token* token) {
  init(token != nullptr ? token->m_id : 0, nullptr);
  m_first = m_last = token;
}


// ---- Kind and names ----

String Node::GetIDAsString() const { return String(RpNameOfKind(m_id)); }

String Node::GetTokenName(bool upper) const {
  String name = GetIDAsString();
  if (name.length() > 3 && name.data()[3] == '_') name = name.Mid(4, name.length() - 4);
  if (upper) name.ToUpper();
  name.RTrim('_');
  return name;
}

void Node::Rename(unsigned int kind) {
  m_id = kind;
  if (m_first != nullptr) m_first->SetID(kind);
}

void Node::Rename(unsigned int oldkind, unsigned int newkind) {
  if (m_id == oldkind) Rename(newkind);
}

Node* Node::NextInSubtree(const Node* n, bool descend, int& depthchange) const {
  depthchange = 0;
  if (n == nullptr) return nullptr;
  if (descend && n->GetFirstChildNode() != nullptr) {
    depthchange = 1;
    return n->GetFirstChildNode();
  }
  while (n != this && n != nullptr) {
    if (n->GetNextSibling() != nullptr) return n->GetNextSibling();
    n = n->m_parent;
    --depthchange;
  }
  return nullptr;
}

Node* Node::NextInSubtree(const Node* n, bool descend) const {
  int ignored = 0;
  return NextInSubtree(n, descend, ignored);
}

void Node::RenameWithChildren(unsigned int oldkind, unsigned int newkind) {
  for (Node* n = this; n != nullptr; n = NextInSubtree(n, true)) n->Rename(oldkind, newkind);
}

void Node::RenameKeywordsToKeywordIdentifier() {
  // A keyword node is renamed and its children (it has none) are not visited.
  for (Node* n = this; n != nullptr;) {
    bool keyword = n->IsKeywordNode();
    if (keyword) n->Rename(10069);  // RPT_KeywordIdentifier
    n = NextInSubtree(n, !keyword);
  }
}

void Node::RenameWithChildrenInSubNode(unsigned int oldkind, unsigned int newkind,
                                       unsigned int scope, bool inside) {
  // Pre-order walk; `anchor` is the depth of the scope node whose subtree
  // the walk is in, -1 outside every scope node.
  long depth = 0;
  long anchor = -1;
  int change = 0;
  for (Node* n = this; n != nullptr; n = NextInSubtree(n, true, change)) {
    depth += change;
    if (anchor >= 0 && depth <= anchor) anchor = -1;
    bool in = inside || anchor >= 0;
    if (n->m_id == scope) {
      in = true;
      if (anchor < 0) anchor = depth;
    }
    if (in && n->m_id == oldkind) n->m_id = newkind;
  }
}

// ---- Tree building ----

void Node::add_first(Node* child, bool prepend) {
  if (GetChunk() == nullptr) SetChunk(child->GetChunk());
  Add(child, prepend);
}

// The grammar actions append (a prepend is rare): the prepend's ways are
// laid out after the append's.
void Node::add_general(Node* n, bool prepend, bool recycle) {
  if (n == nullptr || n == this) return;
  if (n->IsTokenNode()) {
    if (__builtin_expect(prepend, 0))
      PrependNode(n);
    else
      AddNode(n);
    // A token node's word mostly holds its chunk, never a category then.
    if ((n->m_ext & kExtTagMask) != kExtChunk) AbsorbCat(*n);
  } else if (n->m_children.IsEmpty()) {
    // Childless inner nodes never enter the tree.
    return;
  } else if (IsTempListKind(n->m_id)) {
    for (Node* c = n->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
      c->m_parent = this;
    if (__builtin_expect(prepend, 0))
      m_children.AbsorbAtTop(&n->m_children);
    else
      m_children.AbsorbAtTail(&n->m_children);
    NodeSide* other = n->side_if_made();
    if (other != nullptr && !other->deps.IsEmpty()) {
      NodeSide* mine = side(n->GetChunk());
      if (mine != nullptr) mine->deps.AbsorbAtTail(&other->deps);
    }
    // Most lists hold no category (their word holds the chunk).
    if (n->GetCat() != nullptr) AbsorbCat(*n);
    Node* firstchild = GetFirstChildNode();
    Node* lastchild = GetLastChildNode();
    if (__builtin_expect(prepend, 0)) {
      m_first = firstchild->m_first;
      if (m_last == nullptr) m_last = lastchild->m_last;
    } else {
      if (m_first == nullptr) m_first = firstchild->m_first;
      m_last = lastchild->m_last;
    }
    // The emptied list is gone from the tree: its record serves the chunk's
    // next nodes once the next token is read (the grammar action doing this
    // may read the list until it returns). That holds while no saved parse
    // stack holds the list: the record is kept while the deep parser
    // explores a conflict, whose saved stacks are taken up again. Only a
    // plain record: one with a side record (a set, dependencies), one without
    // tokens (a dependency may name it) or a token's own leaf node stays as
    // it is.
    if (recycle && (n->m_ext & kExtTagMask) != kExtSide && n->m_first != nullptr && n->m_first->GetNode() != n) {
      Chunk* chunk = n->GetChunk();
      if (chunk != nullptr && chunk->m_heap != nullptr && !chunk->IsDeepParserExploring())
        chunk->m_heap->RecycleFixed(n, sizeof(Node));
      return;  // no side record, so no set to absorb
    }
  } else {
    if (__builtin_expect(prepend, 0))
      PrependNode(n);
    else
      AddNode(n);
  }

  USeq* childset = n->GetUSeq();
  if (childset == nullptr) return;
  USeq* set = GetUSeq();
  if (set != nullptr && set->m_tempdomain != 0) childset->SetRpnDomainForTempDomain(m_id, set->m_tempdomain);
  ZK7NSRK::DLList<Message>* messages = nullptr;
  SetUSeq(USeq::AbsorbFromAndCreateMessages(set, n, messages), n->GetChunk());
  if (messages != nullptr) {
    ZK7NSRK::DLList<Message>::Iter it;
    it.AttachToCollection(messages);
    for (Message* m = it.GetFirst(); m != nullptr; m = it.GetNext()) AddMessage(m);
    messages->ClearNoDestroy();
    delete messages;
  }
}

Node* Node::TakeOverList(Node* n, unsigned int kind, Chunk* chunk) {
  // The caller gives a chunk.
  if (!IsListToTakeOver(n, chunk) || chunk->m_heap == nullptr || chunk->IsDeepParserExploring()) return nullptr;
  return TakeOver(n, kind);
}

void Node::AdoptNode(Node* child) {
  if (child == nullptr) return;
  m_children.AddTail(child);
  child->m_parent = this;
}

void Node::AdoptChildren(Node* other) {
  if (other == nullptr || other == this) return;
  for (Node* c = other->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
    c->m_parent = this;
  m_children.AbsorbAtTail(&other->m_children);
}

void Node::MoveChildrenToParentAndDisappear(bool prepend) {
  Node* parent = m_parent;
  if (parent == nullptr) return;
  m_id = NODE_TEMP;
  m_parent = nullptr;
  parent->m_children.Remove(this);
  // The caller may still read this node: its record is not recycled.
  parent->add_general(this, prepend, false);
}

// ---- Categories ----

void Node::add_cat(NodeCat* cat) {
  if (cat == nullptr) return;
  NodeCat* mine = GetCat();
  if (mine == nullptr) {
    if (NodeSide* s = side(nullptr)) s->cat = cat;
  } else if (mine != cat) {
    if (!IsSharedNodeCat(mine) || GetChunk() != nullptr || IsSharedNodeCat(cat)) {
      MergeCatValue(cat->GetValue(), nullptr);
    } else {
      // No chunk for a record of the node's own: the given record, handed
      // over and not shared, takes the merged value and the node's kind.
      cat->m_kind = mine->GetKind();
      cat->m_value |= mine->GetValue();
      ReplaceCat(cat);
    }
  }
}

void Node::MergeCatValue(unsigned int value, Chunk* chunk) {
  NodeCat* mine = GetCat();
  if (mine == nullptr) return;
  if (!IsSharedNodeCat(mine)) {
    mine->Add(value);
    return;
  }
  unsigned int merged = mine->GetValue() | value;
  if (merged == mine->GetValue()) return;
  NodeCat* other = NodeCatFor(chunk != nullptr ? chunk : GetChunk(), mine->GetKind(), merged);
  if (other != nullptr) ReplaceCat(other);
}

void Node::DeleteCat() {
  if ((m_ext & kExtTagMask) == kExtCat)
    m_ext = 0;
  else if (NodeSide* s = side_if_made())
    s->cat = nullptr;
}

void Node::AbsorbCat(Node& other) {
  if (other.m_ext == 0 || &other == this) return;
  NodeCat* cat = other.GetCat();
  if (cat == nullptr) return;
  AddCat(cat);
  other.DeleteCat();
}

// ---- Messages, events, chunk properties ----

void Node::AddMessage(Message* message) const {
  if (message == nullptr) return;
  doc_add_syntax_message(GetChunk(), message);
}

void Node::AddAstCheckEvent(int event) {
  Chunk* chunk = GetChunk();
  if (IsTempListKind(m_id) || chunk == nullptr) return;
  chunk->AddAstCheckEvent(event, this);
}

unsigned int Node::GetLanguage() const {
  Chunk* chunk = GetChunk();
  return chunk != nullptr ? chunk->GetLanguage() : 0;
}

unsigned int Node::GetLanguageExtensions() const {
  Chunk* chunk = GetChunk();
  return chunk != nullptr ? chunk->GetLanguageExtensions() : 0;
}

USeq* Node::GetOrCreateUSeq() {
  USeq* set = GetUSeq();
  Chunk* chunk = GetChunk();
  if (set == nullptr && chunk != nullptr) {
    set = new (chunk) USeq(chunk);
    SetUSeq(set);
    set = GetUSeq();
  }
  return set;
}

}  // namespace ZK7NS
