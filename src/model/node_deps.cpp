// Node version dependencies, presence checks of uniqueness keys and the
// keyword lines of a subtree (the structure dump is in analysis/node_dump.cpp).
#include <cstdio>
#include <new>

#include "model/categories.h"
#include "model/message.h"
#include "model/node.h"
#include "model/useq.h"
#include "model/version_dep.h"
#include "rusk/rk_channel.h"

namespace ZK7NS {

// ---- Version dependencies ----

void Node::add_dependency(VersionDependency* dep) {
  if (dep == nullptr) return;
  // A node with no side record has no list to hold the dependency, so the record is dropped
  // without a message. Records go on at the tail, and the serializer and the token marking below
  // walk that same list.
  NodeSide* s = side(nullptr);
  if (s != nullptr) s->deps.AddTail(dep);
}

namespace {
// The span of a mark on the node itself: a temporary list node spans its
// first to its last child.
void own_span(Node* self, Node*& first, Node*& last) {
  // Both ends start as the node itself, so an ordinary node, and a temporary list without
  // children, give a span of one node.
  first = last = self;
  if (IsTempListKind(self->m_id) && self->GetFirstChildNode() != nullptr) {
    first = self->GetFirstChildNode();
    last = self->GetLastChildNode();
  }
}
}  // namespace

void Node::AddDependency(int undoc, int supported, int deprecated, const char* action,
                         const char* text) {
  // The record is created through the node's chunk by placement new, so a node that belongs to no
  // chunk records nothing.
  Chunk* chunk = GetChunk();
  if (chunk == nullptr) return;
  Node *first, *last;
  own_span(this, first, last);
  add_dependency(new (chunk) VersionDependency(chunk, undoc, supported, deprecated, action,
                                              first, last, text, GetLanguage()));
}

// The record hangs on this node's list but covers the given node; the chunk and the language are
// also taken from this node, not from the one marked.
void Node::AddDependency(int undoc, int supported, int deprecated, const char* action,
                         Node* node, const char* text) {
  if (node == nullptr || GetChunk() == nullptr) return;
  Chunk* home = GetChunk();
  add_dependency(new (home) VersionDependency(home, undoc, supported, deprecated, action,
                                              node, text, GetLanguage()));
}

// Marks a range of nodes. With (A, null) the record covers A alone, with (null, B) it is still
// added but holds no nodes, and with (null, null) nothing is added.
void Node::AddDependency(int undoc, int supported, int deprecated, const char* action,
                         Node* first, Node* last, const char* text) {
  if ((first == nullptr && last == nullptr) || GetChunk() == nullptr) return;
  // A null first node with a last one gives a record without nodes.
  if (first == nullptr) last = nullptr;
  Chunk* home = GetChunk();
  add_dependency(new (home) VersionDependency(home, undoc, supported, deprecated, action,
                                              first, last, text, GetLanguage()));
}

void Node::AddDependency(const char* undoc, const char* supported, const char* deprecated,
                         const char* action, Node* first, Node* last, const char* text) {
  if ((first == nullptr && last == nullptr) || GetChunk() == nullptr) return;
  // A last node without a first one is no usable range; both become null, and
  // MarkTokensWithSqlVersion passes over such a record.
  if (first == nullptr) last = nullptr;
  Chunk* home = GetChunk();
  add_dependency(new (home) VersionDependency(home, undoc, supported, deprecated, action,
                                              first, last, text, GetLanguage()));
}

void Node::AddDependency(const char* undoc, const char* supported, const char* deprecated,
                         const char* action, const char* text) {
  Chunk* chunk = GetChunk();
  if (chunk == nullptr) return;
  Node* first = this;
  // An ordinary node leaves the last node null here, where own_span would repeat the node. The
  // token marking treats both alike, since it falls back to the last token of the first node.
  Node* last = nullptr;
  if (IsTempListKind(m_id) && GetFirstChildNode() != nullptr) {
    first = GetFirstChildNode();
    last = GetLastChildNode();
  }
  add_dependency(new (chunk) VersionDependency(chunk, undoc, supported, deprecated, action,
                                              first, last, text, GetLanguage()));
}

// Every record starts with its own line feed, so the result can be appended straight to a finished
// line and is empty for a node without dependencies. The indent is two blanks per level plus two:
// level 0 gives 2 blanks, level 2 gives 6.
String Node::SerializeVersionDependencies(unsigned int level) const {
  String out;
  for (VersionDependency* d = GetFirstDependency(); d != nullptr; d = d->GetNext(0)) {
    out += "\n";
    out.AddFill(' ', 2ul * (level + 1));
    out += "<";
    out += d->Serialize();
    out += ">";
  }
  return out;
}

void Node::MarkTokensWithSqlVersion() const {
  for (const Node* n = this; n != nullptr; n = NextInSubtree(n, true)) {
    for (VersionDependency* d = n->GetFirstDependency(); d != nullptr; d = d->GetNext(0)) {
      // A record without a supported version has nothing to put on the tokens, and one without a
      // first node has no tokens to start from.
      if (d->m_supported.IsEmpty() || d->m_first == nullptr) continue;
      const String supported = d->m_supported;  // made once, not once per token
      const Token* from = d->m_first->m_first;
      const Token* to = d->m_last != nullptr ? d->m_last->m_last : d->m_first->m_last;
      // The walk follows the token chain, not the tree, so tokens lying between the first and the
      // last node are marked as well. The end is tested after marking, which keeps the last token
      // in the range.
      for (const Token* t = from; t != nullptr; t = t->GetNextToken()) {
        t->MarkWithSqlVersion(supported);
        if (t == to) break;
      }
    }
  }
}

// ---- Presence checks ----

void Node::presence_message(const String& description, Node* at, int phrase) {
  // Both locations keep their default values when there is no node or the node has no tokens; the
  // message is still issued then.
  Location start;
  Location ending;
  const Token* first = at != nullptr ? at->m_first : nullptr;
  const Token* last = at != nullptr ? at->m_last : nullptr;
  if (first != nullptr) start = first->GetCharLoc();
  if (last != nullptr) {
    // The ending counts characters: the last character of the last token.
    unsigned long size = last->CharSize() > 0 ? last->CharSize() : 1;
    // A token of 3 characters at column 10 and offset 50 ends at column 12 and offset 52. A size
    // of 0 was raised to 1 above, because the unsigned subtraction would otherwise take the ending
    // before the token's start.
    ending = Location(last->m_line, last->CharCol() + size - 1, last->CharOffset() + size - 1);
  } else {
    ending = start;
  }
  String text = Message::Lookup(MSGTXT_ERROR);
  text += FormatMessageText(MSGTXT_ON_LINE_COL_OFFSET, static_cast<int>(start.line),
                            static_cast<int>(start.column), static_cast<int>(start.offset));
  text += ":\n";
  text += description;
  text += Message::Lookup(phrase);
  Message* m = new Message();
  m->m_text = text;
  // The full text has a line feed after the position, and the description may bring more, so the
  // one-line form needs its own copy.
  m->m_onelinetext = WithLineFeedsAsBlanks(text);
  m->m_start = start;
  m->SetEndingSourceCharLoc(ending);
  m->m_severity = Message::SEV_ERROR;
  m->m_type = Message::TYPE_SYNTAX;
  m->m_source = "USeq";
  AddMessage(m);
}

void Node::CheckUSeqIsPresent(unsigned int key, const String& description, Node* at,
                              unsigned int domain) {
  USeq* set = GetOrCreateUSeq();
  // If no key set can be had, the key counts as missing and the message is issued; the opposite
  // check below stays silent in that case.
  if (set != nullptr && set->Find_AlsoWhenTempNode(key, domain) != nullptr) return;
  presence_message(description, at, MSGTXT_MISSING);
}

void Node::CheckUSeqIsNotPresent(unsigned int key, const String& description, Node* at,
                                 unsigned int domain) {
  USeq* set = GetOrCreateUSeq();
  if (set == nullptr || set->Find_AlsoWhenTempNode(key, domain) == nullptr) return;
  presence_message(description, at, MSGTXT_NOT_ALLOWED);
}

bool Node::CheckUSeqPresence(unsigned int key, unsigned int domain) const {
  // Asks with GetUSeq rather than GetOrCreateUSeq, so this const query reports false for a node
  // without a set instead of making one, and it issues no message.
  USeq* set = GetUSeq();
  return set != nullptr && set->Find_AlsoWhenTempNode(key, domain) != nullptr;
}

// Gives one line per word of the run, each with the word, the whole run and the node kind. The run
// "GROUP BY" gives a line for GROUP and one for BY, both repeating "GROUP BY".
String Node::MakeKeywordASTInfoLinesForKeywords(const String& run) const {
  String out;
  String name = GetIDAsString();
  // Drops the four-character prefix of the kind name, so "RPN_Expr" becomes "Expr"; a name of four
  // characters or fewer leaves the kind empty.
  String kind = name.length() > 4 ? name.Mid(4, name.length() - 4) : String();
  for (int i = 0;; ++i) {
    String word = run.Substring(i, " ");
    // The first empty word ends the loop, which relies on the caller joining the words with single
    // blanks.
    if (word.IsEmpty()) break;
    out += word;
    out += " | ";
    out += run;
    out += " | ";
    out += kind;
    out += "\n";
  }
  return out;
}

String Node::GetKeywordASTInfoLines() const {
  // Each inner node of the subtree, in pre-order, adds the lines of its runs.
  String out;
  if (IsTokenNode()) return out;
  for (const Node* n = this; n != nullptr; n = NextInSubtree(n, true)) {
    if (n->IsTokenNode()) continue;
    String run;
    for (Node* c = n->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
      // Tested before the general token case, so that a keyword extends the run while other tokens
      // are skipped without breaking it. A child that is an inner node closes the run: GROUP, BY,
      // an inner node, HAVING gives the runs "GROUP BY" and "HAVING".
      if (c->IsKeywordNode()) {
        if (!run.IsEmpty()) run += " ";
        run += c->GetRebuildedText().InUppercase();
      } else if (c->IsTokenNode()) {
        continue;
      } else if (!run.IsEmpty()) {
        // The lines carry the kind of the parent n, not of the child that ended the run; that
        // child adds its own lines when the outer walk reaches it.
        out += n->MakeKeywordASTInfoLinesForKeywords(run);
        run = "";
      }
    }
    // A run that reaches the last child has no inner node after it to close it, so it is written
    // out here.
    if (!run.IsEmpty()) out += n->MakeKeywordASTInfoLinesForKeywords(run);
  }
  return out;
}

}  // namespace ZK7NS
