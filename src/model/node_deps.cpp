// Node version dependencies, presence checks of uniqueness keys, the
// structure dump and the keyword lines of a subtree.
#include <cstdio>
#include <new>

#include "analysis/shape_check.h"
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
  NodeSide* s = side(nullptr);
  if (s != nullptr) s->deps.AddTail(dep);
}

namespace {
// The span of a mark on the node itself: a temporary list node spans its
// first to its last child.
void own_span(Node* self, Node*& first, Node*& last) {
  first = last = self;
  if (IsTempListKind(self->m_id) && self->GetFirstChildNode() != nullptr) {
    first = self->GetFirstChildNode();
    last = self->GetLastChildNode();
  }
}
}  // namespace

void Node::AddDependency(int undoc, int supported, int deprecated, const char* action,
                         const char* text) {
  if (m_chunk == nullptr) return;
  Node *first, *last;
  own_span(this, first, last);
  add_dependency(new (m_chunk) VersionDependency(m_chunk, undoc, supported, deprecated, action,
                                                 first, last, text, GetLanguage()));
}

void Node::AddDependency(int undoc, int supported, int deprecated, const char* action,
                         Node* node, const char* text) {
  if (node == nullptr || m_chunk == nullptr) return;
  add_dependency(new (m_chunk) VersionDependency(m_chunk, undoc, supported, deprecated, action,
                                                 node, text, GetLanguage()));
}

void Node::AddDependency(int undoc, int supported, int deprecated, const char* action,
                         Node* first, Node* last, const char* text) {
  if ((first == nullptr && last == nullptr) || m_chunk == nullptr) return;
  // A null first node with a last one gives a record without nodes.
  if (first == nullptr) last = nullptr;
  add_dependency(new (m_chunk) VersionDependency(m_chunk, undoc, supported, deprecated, action,
                                                 first, last, text, GetLanguage()));
}

void Node::AddDependency(const char* undoc, const char* supported, const char* deprecated,
                         const char* action, Node* first, Node* last, const char* text) {
  if ((first == nullptr && last == nullptr) || m_chunk == nullptr) return;
  if (first == nullptr) last = nullptr;
  add_dependency(new (m_chunk) VersionDependency(m_chunk, undoc, supported, deprecated, action,
                                                 first, last, text, GetLanguage()));
}

void Node::AddDependency(const char* undoc, const char* supported, const char* deprecated,
                         const char* action, const char* text) {
  if (m_chunk == nullptr) return;
  Node* first = this;
  Node* last = nullptr;
  if (IsTempListKind(m_id) && GetFirstChildNode() != nullptr) {
    first = GetFirstChildNode();
    last = GetLastChildNode();
  }
  add_dependency(new (m_chunk) VersionDependency(m_chunk, undoc, supported, deprecated, action,
                                                 first, last, text, GetLanguage()));
}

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
      if (d->m_supported.IsEmpty() || d->m_first == nullptr) continue;
      const Token* from = d->m_first->m_first;
      const Token* to = d->m_last != nullptr ? d->m_last->m_last : d->m_first->m_last;
      for (const Token* t = from; t != nullptr; t = t->GetNextToken()) {
        t->MarkWithSqlVersion(d->m_supported);
        if (t == to) break;
      }
    }
  }
}

// ---- Presence checks ----

void Node::presence_message(const String& description, Node* at, int phrase) {
  Location start;
  Location ending;
  const Token* first = at != nullptr ? at->m_first : nullptr;
  const Token* last = at != nullptr ? at->m_last : nullptr;
  if (first != nullptr) start = first->GetCharLoc();
  if (last != nullptr) {
    // The ending counts characters: the last character of the last token.
    unsigned long size = last->CharSize() > 0 ? last->CharSize() : 1;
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
  USeq* set = GetUSeq();
  return set != nullptr && set->Find_AlsoWhenTempNode(key, domain) != nullptr;
}

// ---- Dumps ----

namespace {

String escaped(const Token* t) {
  if (t == nullptr) return String("{null}");
  String s(t->m_text, t->m_textlen);
  s.ReplaceAll("\n", "\\n");
  s.ReplaceAll("\t", "\\t");
  return s;
}


}  // namespace

namespace {
// The line of one node in the structure dump.
void dump_line(const Node* self, String& out, unsigned int level, bool withtext,
               unsigned long flags) {
  if (!out.IsEmpty()) out += "\n";
  out.AddFill(' ', 2ul * level);
  String name = self->GetIDAsString();
  out += name.length() > 4 ? name.Mid(4, name.length() - 4) : String();
  bool ghost = self->IsAutoCompletionGhostNode();
  if (ghost) out += " +";
  const NodeZkfScratch* zkf = self->GetZkf();
  bool counters = zkf != nullptr && zkf->counter1 != 0 && zkf->counter2 != 0;

  if (self->IsTokenNode()) {
    if ((withtext || !self->IsKeywordNode()) && !ghost) {
      out += "  [";
      out += escaped(self->m_first);
      out += "]";
    }
    if ((flags & DUMP_ADDRESSES) != 0)
      out.printf("   0x%p [0x%p]", static_cast<const void*>(self),
                 static_cast<const void*>(self->m_first));
    if (self->m_first != nullptr && self->m_first->FLine() != 0)
      out.printf("    (F %d, %dB, %dB, %dC)", static_cast<int>(self->m_first->FLine()),
                 static_cast<int>(self->m_first->FByteCol()), static_cast<int>(self->m_first->FByteOffset()),
                 static_cast<int>(self->m_first->FCharOffset()));
    if (counters) out.printf("    %d~~%d", zkf->counter1, zkf->counter2);
    out += self->SerializeVersionDependencies(level);
    return;
  }

  if (withtext) {
    out += "  [";
    out += escaped(self->m_first);
    out += "...";
    out += escaped(self->m_last);
    out += "]";
  }
  if ((flags & DUMP_ADDRESSES) != 0)
    out.printf("   0x%p [0x%p...0x%p]", static_cast<const void*>(self),
               static_cast<const void*>(self->m_first), static_cast<const void*>(self->m_last));
  if ((flags & DUMP_NO_CATEGORIES) == 0 && self->m_cat != nullptr) {
    out += "      cat ";
    out += self->m_cat->GetDisplayName(CAT_ANY);
  }
  out.printf("     (%d,%dB)", static_cast<int>(self->GetBeginLine()), static_cast<int>(self->GetBeginByteCol()));
  if (counters) out.printf("    %d~~%d", zkf->counter1, zkf->counter2);
  if ((flags & DUMP_NO_CONSTRAINTS) == 0) out += RPN_SanityCheck::Instance()->Test(self);
  if ((flags & DUMP_NO_USEQ) == 0 && self->GetUSeq() != nullptr) out += self->GetUSeq()->Serialize(level);
  if ((flags & DUMP_NO_INNER_VERSIONDEPS) == 0) out += self->SerializeVersionDependencies(level);
}
}  // namespace

void Node::Serialize_Structure_Save(String& out, unsigned int level, bool withtext,
                                    unsigned long flags) const {
  // Lines deeper than the cap are indented as at the cap, so that the dump of
  // a deeply nested tree stays linear in its size; one line says so.
  long depth = level;
  int change = 0;
  bool noted = false;
  for (const Node* n = this; n != nullptr; n = NextInSubtree(n, !n->IsTokenNode(), change)) {
    depth += change;
    unsigned int shown = static_cast<unsigned int>(depth);
    if (depth > static_cast<long>(kMaxDumpIndentLevel)) {
      shown = kMaxDumpIndentLevel;
      if (!noted) {
        noted = true;
        if (!out.IsEmpty()) out += "\n";
        out.AddFill(' ', 2ul * shown);
        out.printf("(levels deeper than %u are indented as level %u)", kMaxDumpIndentLevel, kMaxDumpIndentLevel);
      }
    }
    dump_line(n, out, shown, withtext, flags);
  }
}

void Node::Serialize_Structure_Save(ZK7NSRK::CChannel& channel, unsigned int level,
                                    bool withtext, unsigned long flags) const {
  String& out = channel.GetWritableData();
  Serialize_Structure_Save(out, level, withtext, flags);
}

String Node::MakeKeywordASTInfoLinesForKeywords(const String& run) const {
  String out;
  String name = GetIDAsString();
  String kind = name.length() > 4 ? name.Mid(4, name.length() - 4) : String();
  for (int i = 0;; ++i) {
    String word = run.Substring(i, " ");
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
      if (c->IsKeywordNode()) {
        if (!run.IsEmpty()) run += " ";
        run += c->GetRebuildedText().InUppercase();
      } else if (c->IsTokenNode()) {
        continue;
      } else if (!run.IsEmpty()) {
        out += n->MakeKeywordASTInfoLinesForKeywords(run);
        run = "";
      }
    }
    if (!run.IsEmpty()) out += n->MakeKeywordASTInfoLinesForKeywords(run);
  }
  return out;
}

}  // namespace ZK7NS
