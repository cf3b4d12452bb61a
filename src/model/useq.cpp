// Unique-clause sequences: tuples moving up the tree, duplicate-clause
// messages and the test-mode consistency check.
#include "model/doc_chunk_access.h"
#include "model/useq.h"

#include <new>
#include <strings.h>

#include "model/kind_names.h"
#include "model/message.h"
#include "model/node.h"
#include "rusk/rk_list.h"

namespace ZK7NS {

// Carries uniqueness tuples up the tree and turns a repeated clause into an error message. Add
// records a tuple in a node's set; AbsorbFromAndCreateMessages later moves a child's tuples into
// the parent set, and a unique tuple whose key and domain are already there is reported instead of
// moved. Tuples match on m_domain, so a temporary domain has to be replaced before the set is
// absorbed. Tuples and sets are placed on a chunk, while messages come from plain new.
String USeqTupple::Serialize() const {
  String s(IsUnique() ? "<uniq-" : "<non-uniq-");
  s.printf("%d, domain=%s, node=%s>", m_key, RpNameOfKind(m_domain),
           m_node != nullptr ? RpNameOfKind(m_node->m_id) : "bad_ID");
  return s;
}

void USeq::Add(unsigned int key, unsigned int domain, Node* node) {
  // Without a chunk there is no place for the tuple, so the entry is dropped silently.
  if (m_chunk == nullptr) return;
  m_tuples.AddTail(new (m_chunk) USeqTupple(key, domain, node));
}

// The node is not compared. When several tuples share key and domain, the one nearest the head
// wins, which is the one added first.
USeqTupple* USeq::Find(unsigned int key, unsigned int domain) const {
  for (USeqTupple* t = m_tuples.GetFirst(); t != nullptr; t = t->GetNext(0))
    if (t->m_key == key && t->m_domain == domain) return t;
  return nullptr;
}

USeqTupple* USeq::Find_AlsoWhenTempNode(unsigned int key, unsigned int domain) const {
  // A temporary list kind as domain works as a wildcard: only the key has to match then.
  bool any = IsTempListKind(domain);
  for (USeqTupple* t = m_tuples.GetFirst(); t != nullptr; t = t->GetNext(0))
    if (t->m_key == key && (any || t->m_domain == domain)) return t;
  return nullptr;
}

unsigned int USeq::GetCountOf(unsigned int key) const {
  unsigned int n = 0;
  for (USeqTupple* t = m_tuples.GetFirst(); t != nullptr; t = t->GetNext(0))
    if (t->m_key == key) ++n;
  return n;
}

bool USeq::IsPresent(unsigned int key) const { return GetCountOf(key) > 0; }

bool USeq::SetRpnDomainForTempDomain(unsigned int nodekind, unsigned int tempdomain) {
  // The pair stays stored, so a later ReplaceTempDomainByRpnDomain also converts tuples added
  // after this call.
  m_tempdomain = tempdomain;
  m_replacementdomain = nodekind;
  return ReplaceTempDomainByRpnDomain();
}

bool USeq::ReplaceTempDomainByRpnDomain() {
  // 0 is the constructor's value and means that no temporary domain was set.
  if (m_tempdomain == 0 || m_tuples.IsEmpty()) return false;
  bool changed = false;
  for (USeqTupple* t = m_tuples.GetFirst(); t != nullptr; t = t->GetNext(0)) {
    if (t->m_domain != m_tempdomain) continue;
    t->m_domain = m_replacementdomain;
    changed = true;
  }
  return changed;
}

namespace {

// The duplicate-clause message for an incoming tuple that meets one already
// in the parent set.
Message* duplicate_message(const USeqTupple* incoming, const USeqTupple* existing) {
  Location l1 = incoming->m_node != nullptr ? incoming->m_node->GetCharLoc() : Location();
  Location l2 = existing->m_node != nullptr ? existing->m_node->GetCharLoc() : Location();
  String text = Message::Lookup(MSGTXT_ERROR);
  text += " ";
  text += FormatMessageText(MSGTXT_LINE_COL_OFFSET, static_cast<int>(l1.line),
                            static_cast<int>(l1.column), static_cast<int>(l1.offset));
  text += ",\n";
  bool keyword = incoming->m_node != nullptr && incoming->m_node->IsKeywordNode();
  if (!keyword) {
    text += Message::Lookup(MSGTXT_DUPLICATE_CLAUSE);
    text += FormatMessageText(MSGTXT_ON_LINE_COL_OFFSET, static_cast<int>(l2.line),
                              static_cast<int>(l2.column), static_cast<int>(l2.offset));
  } else {
    const Token* a = incoming->m_node->m_first;
    const Token* b = existing->m_node != nullptr ? existing->m_node->m_first : nullptr;
    String ta = a != nullptr ? String(a->m_text, a->m_textlen) : String();
    String tb = b != nullptr ? String(b->m_text, b->m_textlen) : String();
    // Lengths are compared first, or strncasecmp over the shorter text would take ON and ONLY for
    // the same keyword. Two empty texts count as equal.
    bool same = ta.length() == tb.length() &&
                (ta.length() == 0 || strncasecmp(ta.data(), tb.data(), ta.length()) == 0);
    if (same) {
      text += FormatMessageText(MSGTXT_DUPLICATE_KEYWORD, ta.data());
      text += FormatMessageText(MSGTXT_LINE_COL_OFFSET, static_cast<int>(l2.line),
                                static_cast<int>(l2.column), static_cast<int>(l2.offset));
    } else {
      // Two different keywords can share one key and domain, so they exclude each other although
      // neither is repeated.
      text += FormatMessageText(MSGTXT_USING_TOGETHER, ta.data(), tb.data());
      text += FormatMessageText(MSGTXT_LINE_COL_OFFSET, static_cast<int>(l2.line),
                                static_cast<int>(l2.column), static_cast<int>(l2.offset));
      text += Message::Lookup(MSGTXT_NOT_ALLOWED);
    }
  }
  Message* m = new Message();
  m->m_text = text;
  m->m_onelinetext = WithLineFeedsAsBlanks(text);
  m->m_start = l1;
  m->m_severity = Message::SEV_ERROR;
  m->m_type = Message::TYPE_SYNTAX;
  m->m_source = "USeq";
  return m;
}

}  // namespace

USeq* USeq::AbsorbFromAndCreateMessages(USeq* parent, Node* child,
                                        ZK7NSRK::DLList<Message>*& messages) {
  if (child == nullptr || child->GetUSeq() == nullptr || child->GetUSeq()->IsEmpty()) return parent;
  USeq* from = child->GetUSeq();
  if (parent == nullptr) {
    Chunk* chunk = child->GetChunk();
    if (chunk == nullptr) return parent;
    parent = new (chunk) USeq(chunk);
  }
  for (USeqTupple* t = from->m_tuples.GetFirst(); t != nullptr;) {
    // The successor is read first, because AddTail relinks t and its next pointer would then
    // belong to the parent's list.
    USeqTupple* next = t->GetNext(0);
    if (t->m_domain == child->m_id) {
      // A restriction scoped to the child's own kind ends there.
    } else if (t->IsUnique() && parent->Find(t->m_key, t->m_domain) != nullptr) {
      // The duplicate stays in the child's set and the parent keeps its earlier tuple, so a third
      // occurrence is reported against the first one too.
      if (messages == nullptr) messages = new ZK7NSRK::DLList<Message>();
      messages->AddTail(duplicate_message(t, parent->Find(t->m_key, t->m_domain)));
    } else {
      // The links are part of the tuple, so it must leave one list before it enters the other.
      // Keys from 2000 up come here even when repeated, which lets GetCountOf exceed 1.
      from->m_tuples.Remove(t);
      parent->m_tuples.AddTail(t);
    }
    t = next;
  }
  return parent;
}

void USeq::CheckConsistency(unsigned int domain) {
  for (USeqTupple* t = m_tuples.GetFirst(); t != nullptr; t = t->GetNext(0)) {
    // Tuples of other domains are only reported; the set itself stays as it is.
    if (t->m_domain == domain) continue;
    Location l = t->m_node != nullptr ? t->m_node->GetCharLoc() : Location();
    String text = Message::Lookup(MSGTXT_TEST);
    text += ": ";
    text += FormatMessageText(MSGTXT_LINE_COL_OFFSET, static_cast<int>(l.line),
                              static_cast<int>(l.column), static_cast<int>(l.offset));
    text += ": ";
    String nodename = t->m_node != nullptr ? t->m_node->GetIDAsString() : String("bad_ID");
    text += FormatMessageText(MSGTXT_USEQ_CONSISTENCY, nodename.data(), RpNameOfKind(t->m_domain));
    Message* m = new Message();
    m->m_text = text;
    m->m_onelinetext = WithLineFeedsAsBlanks(text);
    m->m_severity = Message::SEV_TEST;
    m->m_type = Message::TYPE_SYNTAX;
    m->m_source = "USeq";
    doc_add_syntax_message(m_chunk, m);
  }
}

String USeq::Serialize(unsigned int level) const {
  String out;
  for (USeqTupple* t = m_tuples.GetFirst(); t != nullptr; t = t->GetNext(0)) {
    out += "\n";
    // Level 0 indents by 2 blanks, level 3 by 8.
    out.AddFill(' ', 2ul * (level + 1));
    out += t->Serialize();
  }
  return out;
}

}  // namespace ZK7NS
