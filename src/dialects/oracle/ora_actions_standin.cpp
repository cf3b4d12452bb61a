// The grammar-action kit over the common parser's stand-in value: nodes are
// the stand-in nodes, and version notes, categories, deferred checks and
// duplicate-clause records are kept per chunk in a side store until the
// document model's parser value takes them over.
#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#include "dialects/oracle/ora_actions.h"
#include "dialects/oracle/ora_actions_standin.h"

namespace ZK7NS {

namespace {

// Grammar actions call the ora_act functions to build and query parse nodes, while facts about
// those nodes sit in process-wide maps keyed by chunk, guarded by this one mutex. Build and Add
// pass each value to take_in, which attaches the node and then has move_records hand the child's
// records up to the parent, reporting duplicate clauses on the way. The mutex is not recursive:
// records and move_records expect it to be held, while take_in locks it itself and must be called
// without it.
std::mutex& store_lock() {
  static std::mutex m;
  return m;
}
std::map<const Chunk*, OraActionRecords_standin>& store() {
  static std::map<const Chunk*, OraActionRecords_standin> s;
  return s;
}

bool is_list_kind(unsigned int k) { return k == ora_act::LIST_KIND || k == ora_act::LIST2_KIND; }
// Kinds from 40001 up are grammar nodes and anything lower counts as a token node; take_in and
// move_records treat the two differently.
bool is_grammar_kind(unsigned int k) { return k >= 40001; }

// The text a node or value spans in the input (first token to last token).
GLRString span_text(const Node* n) {
  // The result is one slice of the input, so blanks and comments between the tokens are part of
  // it. With the first token at offset 10 and a last token of 4 bytes at offset 20, it is 14 bytes
  // long. Both tokens must point into the same buffer.
  Token* first = ap_node_FirstToken_standin(n);
  Token* last = ap_node_LastToken_standin(n);
  if (first == nullptr || last == nullptr) return GLRString();
  const char* b = ap_token_Text_standin(first);
  const char* e = ap_token_Text_standin(last) + ap_token_TextLength_standin(last);
  if (b == nullptr || e < b) return GLRString();
  return GLRString(b, static_cast<std::size_t>(e - b));
}

void duplicate_message(Chunk* chunk, Node* at) {
  Message* m = ap_message_New_standin();
  ap_message_SetTypeAndSeverity_standin(m, 1, 1);
  ap_message_SetSource_standin(m, "USeq");
  const char* text = "Duplicate clause";
  ap_message_SetTexts_standin(m, text, text);
  Token* t = ap_node_FirstToken_standin(at);
  if (t != nullptr) {
    ap_message_SetStart_standin(m, ap_token_Line_standin(t), ap_token_Column_standin(t),
                                ap_token_ByteOffset_standin(t));
    Token* l = ap_node_LastToken_standin(at);
    // The end lies just after the last token: a token at column 10 with length 5 ends at column
    // 15.
    ap_message_SetEnding_standin(m, ap_token_Line_standin(l),
                                 ap_token_Column_standin(l) + ap_token_TextLength_standin(l),
                                 ap_token_ByteOffset_standin(l) + ap_token_TextLength_standin(l));
  }
  ap_chunk_AddSyntaxMessage_standin(chunk, m);
}

// Moves the records of `child` that go up into `parent` (store locked).
// A list node gives all of its records; another node gives its categories
// only when it is a token node, and its duplicate-clause records whose
// domain is not its own kind.
void move_records(Chunk* chunk, OraActionRecords_standin& r, Node* parent, Node* child, bool list) {
  // Only the node the note hangs on changes; its from and to ends keep pointing at the nodes they
  // were given.
  for (auto& note : r.notes)
    if (list && note.node == child) note.node = parent;
  unsigned int child_kind = ap_node_Kind_standin(child);
  bool token_node = !is_grammar_kind(child_kind);
  if (list || token_node) {
    for (auto it = r.cats.begin(); it != r.cats.end();) {
      if (it->node != child) {
        ++it;
        continue;
      }
      // A parent keeps at most one category record. The first one to arrive is re-pointed to it; a
      // later one is merged by OR, so values 1 and 4 become 5, and then erased.
      auto own = std::find_if(r.cats.begin(), r.cats.end(), [&](const OraCat_standin& c) { return c.node == parent; });
      if (own == r.cats.end()) {
        it->node = parent;
        ++it;
      } else {
        // The value is merged before the erase, because erasing may invalidate own.
        own->value |= it->value;
        it = r.cats.erase(it);
      }
    }
  }
  // Swaps have to move before the loop below, so that a swap inherited from a list already applies
  // to the records that come up with it.
  for (auto& swap : r.swaps)
    if (list && swap.node == child) swap.node = parent;
  unsigned int parent_kind = ap_node_Kind_standin(parent);
  for (auto& u : r.useqs) {
    // A record whose domain is the child's own kind has reached the node within which it must be
    // unique, so it stops there. Lists are passed through, since they do not become part of the
    // tree.
    if (u.node != child || (!list && u.domain == child_kind)) continue;
    // The parent may have claimed this group through SetUSeqDomainFor; the record then takes the
    // parent's kind as its domain and goes no higher than the parent.
    for (const auto& s : r.swaps)
      if (s.node == parent && s.group == u.domain) u.domain = parent_kind;
    bool dup = false;
    // Members from 2000 up may repeat. Below that, a second record with the same member and domain
    // on the parent is a duplicate. Records move one at a time, so two equal ones on the same
    // child also meet here: the first is on the parent when the second is tested.
    if (u.member < 2000) {
      for (const auto& o : r.useqs)
        if (o.node == parent && o.member == u.member && o.domain == u.domain) dup = true;
    }
    if (dup) {
      // This runs with the store locked, so adding a message must not call back into the functions
      // here that lock it.
      duplicate_message(chunk, child);
      continue;  // the record stays behind
    }
    u.node = parent;
  }
}

void take_in(Chunk* chunk, Node* parent, Node* child, bool front) {
  // Empty values and a node added to itself are ignored, so callers need not test for optional
  // parts.
  if (parent == nullptr || child == nullptr || child == parent) return;
  unsigned int k = ap_node_Kind_standin(child);
  // A list node is only a carrier: its children are attached directly to the parent and the list
  // itself is left out.
  if (is_list_kind(k)) {
    unsigned int n = ap_node_ChildCount_standin(child);
    if (front) {
      // Going backwards keeps the order: putting A B C before X adds C, then B, then A, which
      // gives A B C X.
      for (unsigned int i = n; i > 0; --i) ap_node_AddFront_standin(parent, ap_node_ChildAt_standin(child, i - 1));
    } else {
      for (unsigned int i = 0; i < n; ++i) ap_node_Add_standin(parent, ap_node_ChildAt_standin(child, i));
    }
  } else {
    // A grammar node without children is dropped, and its records are not handed up.
    if (is_grammar_kind(k) && ap_node_ChildCount_standin(child) == 0) return;
    if (front)
      ap_node_AddFront_standin(parent, child);
    else
      ap_node_Add_standin(parent, child);
  }
  std::lock_guard<std::mutex> g(store_lock());
  auto it = store().find(chunk);
  // An empty list still gets here, so its records reach the parent even though it adds no
  // children.
  if (it != store().end()) move_records(chunk, it->second, parent, child, is_list_kind(k));
}

// Creates an empty entry when the chunk has none, so pure queries use find instead. The store must
// be locked for as long as the reference is used.
OraActionRecords_standin& records(Chunk* chunk) { return store()[chunk]; }

}  // namespace

// Returns a copy, which stays valid after the lock is released while other threads go on changing
// the store.
OraActionRecords_standin ora_action_records_standin(const Chunk* chunk) {
  std::lock_guard<std::mutex> g(store_lock());
  auto it = store().find(chunk);
  return it != store().end() ? it->second : OraActionRecords_standin();
}

void ora_action_records_clear_standin(const Chunk* chunk) {
  std::lock_guard<std::mutex> g(store_lock());
  store().erase(chunk);
}


namespace {
std::map<const Chunk*, bool>& embedded_start_settings() {
  static std::map<const Chunk*, bool> s;
  return s;
}
}  // namespace

// The setting is the mere presence of the chunk in the map: switching it off erases the entry, and
// the reader only counts.
void ora_chunk_SetEmbeddedStartAsComment_standin(const Chunk* chunk, bool on) {
  std::lock_guard<std::mutex> g(store_lock());
  if (on)
    embedded_start_settings()[chunk] = true;
  else
    embedded_start_settings().erase(chunk);
}

bool ora_chunk_EmbeddedStartAsComment_standin(const Chunk* chunk) {
  std::lock_guard<std::mutex> g(store_lock());
  return embedded_start_settings().count(chunk) != 0;
}

namespace {
std::map<const Chunk*, int>& chunk_types() {
  static std::map<const Chunk*, int> s;
  return s;
}
std::map<const Chunk*, unsigned int>& chunk_versions() {
  static std::map<const Chunk*, unsigned int> s;
  return s;
}
}  // namespace

void ora_chunk_SetType_standin(const Chunk* chunk, int type) {
  std::lock_guard<std::mutex> g(store_lock());
  chunk_types()[chunk] = type;
}
// A chunk whose type was not set reads as type 1; an unset target version below reads as 0.
int ora_chunk_Type_standin(const Chunk* chunk) {
  std::lock_guard<std::mutex> g(store_lock());
  auto it = chunk_types().find(chunk);
  return it != chunk_types().end() ? it->second : 1;
}
void ora_chunk_SetOwnTargetVersion_standin(const Chunk* chunk, unsigned int version) {
  std::lock_guard<std::mutex> g(store_lock());
  chunk_versions()[chunk] = version;
}
unsigned int ora_chunk_OwnTargetVersion_standin(const Chunk* chunk) {
  std::lock_guard<std::mutex> g(store_lock());
  auto it = chunk_versions().find(chunk);
  return it != chunk_versions().end() ? it->second : 0;
}

namespace ora_act {

void SetRoot(Chunk* chunk, AnyParserValue& value) { ap_chunk_SetRoot_standin(chunk, value.m_node); }

bool UpperIs(const AnyParserValue& value, const char* word) { return HasValueCI(value, word) && word != nullptr; }

// The words are separated by blanks, and runs of blanks are skipped. For "ON OFF" the value is
// compared with ON and then with OFF, ignoring case.
bool UpperIn(const AnyParserValue& value, const char* words) {
  if (words == nullptr) return false;
  const char* p = words;
  while (*p != 0) {
    while (*p == ' ') ++p;
    const char* e = p;
    while (*e != 0 && *e != ' ') ++e;
    if (e > p) {
      // HasValueCI measures its text with strlen, so each word needs a string of its own that ends
      // after it.
      GLRString w(p, static_cast<std::size_t>(e - p));
      if (HasValueCI(value, w.data())) return true;
    }
    p = e;
  }
  return false;
}

GLRString TextPlus(const AnyParserValue& value, const char* tail) {
  GLRString t = Text(value);
  t += tail;
  return t;
}

// If no node can be created, the target stays untouched and false is returned. Null pointers and
// values without a node are skipped.
bool Build(Chunk* chunk, AnyParserValue& target, unsigned int kind, std::initializer_list<AnyParserValue*> values) {
  Node* n = ap_node_Create_standin(kind, chunk);
  if (n == nullptr) return false;
  for (AnyParserValue* v : values)
    if (v != nullptr) take_in(chunk, n, v->m_node, false);
  // The target is written only after all children are taken in, so it may itself be one of the
  // values and still give its old node as a child.
  target.m_node = n;
  target.m_tok = nullptr;
  target.m_chunk = chunk;
  return true;
}

// A target without a node is not given one here: the call does nothing and the values are not
// attached.
void Add(Chunk* chunk, AnyParserValue& target, std::initializer_list<AnyParserValue*> values) {
  if (target.m_node == nullptr) return;
  for (AnyParserValue* v : values)
    if (v != nullptr) take_in(chunk, target.m_node, v->m_node, false);
}

void AddBefore(Chunk* chunk, AnyParserValue& target, AnyParserValue& value) {
  if (target.m_node == nullptr) return;
  take_in(chunk, target.m_node, value.m_node, true);
}

// Changes the node and its first token together; further tokens of a longer node keep their kinds.
void Rename(AnyParserValue& value, unsigned int kind) {
  if (value.m_node != nullptr) {
    ap_node_SetKind_standin(value.m_node, kind);
    ap_token_SetKind_standin(ap_node_FirstToken_standin(value.m_node), kind);
  }
  if (value.m_tok != nullptr) ap_token_SetKind_standin(value.m_tok, kind);
}

namespace {
// Descends to the leaves and renames those of kind 20001 to 39999 along with their first token;
// inner nodes keep their kind.
void rename_keywords(Node* n) {
  if (n == nullptr) return;
  unsigned int count = ap_node_ChildCount_standin(n);
  if (count == 0) {
    unsigned int k = ap_node_Kind_standin(n);
    if (k >= 20001 && k <= 39999) {
      ap_node_SetKind_standin(n, RPT_KeywordIdentifier);
      ap_token_SetKind_standin(ap_node_FirstToken_standin(n), RPT_KeywordIdentifier);
    }
    return;
  }
  for (unsigned int i = 0; i < count; ++i) rename_keywords(ap_node_ChildAt_standin(n, i));
}
}  // namespace

void RenameKeywordsToKeywordIdentifier(AnyParserValue& value) {
  if (value.m_tok != nullptr) {
    unsigned int k = ap_token_Kind_standin(value.m_tok);
    if (k >= 20001 && k <= 39999) ap_token_SetKind_standin(value.m_tok, RPT_KeywordIdentifier);
  }
  rename_keywords(value.m_node);
}

// EMPTY_KIND stands for a missing node, so an action can compare kinds without a null test.
unsigned int Id(const AnyParserValue& value) {
  return value.m_node != nullptr ? ap_node_Kind_standin(value.m_node) : EMPTY_KIND;
}

unsigned int ChildCount(const AnyParserValue& value) { return ap_node_ChildCount_standin(value.m_node); }

bool HasChild(const AnyParserValue& value, unsigned int kind) {
  unsigned int n = ap_node_ChildCount_standin(value.m_node);
  for (unsigned int i = 0; i < n; ++i)
    if (ap_node_Kind_standin(ap_node_ChildAt_standin(value.m_node, i)) == kind) return true;
  return false;
}

namespace {
// Searches depth first at any level below n; n itself is not tested, and HasChild looks at direct
// children only.
bool has_sub(const Node* n, unsigned int kind) {
  unsigned int c = ap_node_ChildCount_standin(n);
  for (unsigned int i = 0; i < c; ++i) {
    Node* ch = ap_node_ChildAt_standin(n, i);
    if (ap_node_Kind_standin(ch) == kind || has_sub(ch, kind)) return true;
  }
  return false;
}
}  // namespace

bool HasSubChild(const AnyParserValue& value, unsigned int kind) { return has_sub(value.m_node, kind); }

bool HasChildAt(const AnyParserValue& value, unsigned int position, unsigned int kind) {
  Node* c = ap_node_ChildAt_standin(value.m_node, position);
  return c != nullptr && ap_node_Kind_standin(c) == kind;
}

// The node wins over the raw text, so after Build the result is the whole span of the new node.
GLRString Text(const AnyParserValue& value) {
  if (value.m_node != nullptr) return span_text(value.m_node);
  if (value.m_text != nullptr) return GLRString(value.m_text, static_cast<std::size_t>(value.m_textlen));
  return GLRString();
}

bool HasValueCI(const AnyParserValue& value, const char* text) {
  GLRString t = Text(value);
  if (text == nullptr) return false;
  std::size_t n = std::strlen(text);
  // Comparing lengths first rules out a prefix match and keeps the loop within both texts.
  if (t.length() != n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (ScanLower(static_cast<unsigned char>(t.data()[i])) != ScanLower(static_cast<unsigned char>(text[i])))
      return false;
  return true;
}

void AddVersion(Chunk* chunk, AnyParserValue& value, const char* undocumented, const char* supported,
                const char* deprecated, const char* hint, const char* text, AnyParserValue* from,
                AnyParserValue* to) {
  Node* n = value.m_node;
  if (n == nullptr) return;
  OraVersionNote_standin note{n, nullptr, nullptr, undocumented, supported, deprecated, hint, text};
  if (from != nullptr || to != nullptr) {
    note.from = from != nullptr ? from->m_node : nullptr;
    note.to = to != nullptr ? to->m_node : nullptr;
    // A range whose two ends are both empty covers nothing. An undocumented note is then dropped,
    // while another one is still recorded on the node with both ends null.
    if (note.from == nullptr && note.to == nullptr) {
      // Neither end holds a node: an undocumented range note is dropped.
      if (undocumented != nullptr && *undocumented != 0) return;
    }
  } else if (is_list_kind(ap_node_Kind_standin(n))) {
    // The list node disappears when take_in moves its children to a parent, so the first and last
    // child are saved now as the ends of the range.
    unsigned int c = ap_node_ChildCount_standin(n);
    if (c > 0) {
      note.from = ap_node_ChildAt_standin(n, 0);
      note.to = ap_node_ChildAt_standin(n, c - 1);
    }
  }
  std::lock_guard<std::mutex> g(store_lock());
  records(chunk).notes.push_back(note);
}

void AddCat(Chunk* chunk, AnyParserValue& value, unsigned int cat_kind, unsigned int cat_value) {
  if (value.m_node == nullptr) return;
  std::lock_guard<std::mutex> g(store_lock());
  auto& cats = records(chunk).cats;
  // One record per node: a further category is merged into the value by OR, and the kind given
  // first stays.
  for (auto& c : cats) {
    if (c.node == value.m_node) {
      c.value |= cat_value;
      return;
    }
  }
  cats.push_back(OraCat_standin{value.m_node, cat_kind, cat_value});
}

bool HasCat(Chunk* chunk, const AnyParserValue& value, unsigned int cat_kind, unsigned int name_code) {
  if (value.m_node == nullptr) return false;
  std::lock_guard<std::mutex> g(store_lock());
  auto it = store().find(chunk);
  if (it == store().end()) return false;
  for (const auto& c : it->second.cats)
    if (c.node == value.m_node && c.kind == cat_kind && (c.value & 0xFFFu) == name_code) return true;
  return false;
}

void AddCheckEvent(Chunk* chunk, AnyParserValue& value, int event) {
  // Events are not handed up by move_records, so one put on a list would stay with a node that
  // never enters the tree.
  if (value.m_node == nullptr || is_list_kind(ap_node_Kind_standin(value.m_node))) return;
  std::lock_guard<std::mutex> g(store_lock());
  records(chunk).events.push_back(OraCheckEvent_standin{value.m_node, event});
}

// Nothing is compared at this point; duplicates show up when the record moves to a parent that
// already has its equal.
void AddUSeq(Chunk* chunk, AnyParserValue& value, unsigned int member, unsigned int domain) {
  if (value.m_node == nullptr) return;
  std::lock_guard<std::mutex> g(store_lock());
  records(chunk).useqs.push_back(OraUSeq_standin{value.m_node, member, domain});
}

// Makes this node the place where the group's clauses must be unique. On a node of kind 40100, a
// record with domain 7 gets domain 40100 for group 7, and so goes no further up unless the node is
// a list.
bool SetUSeqDomainFor(Chunk* chunk, AnyParserValue& value, unsigned int group) {
  if (value.m_node == nullptr) return false;
  std::lock_guard<std::mutex> g(store_lock());
  auto& r = records(chunk);
  unsigned int kind = ap_node_Kind_standin(value.m_node);
  bool changed = false;
  bool any = false;
  for (auto& u : r.useqs) {
    if (u.node != value.m_node) continue;
    any = true;
    if (u.domain == group) {
      u.domain = kind;
      changed = true;
    }
  }
  // The swap is kept if the node has any record, even when none was changed, so that records of
  // the group arriving later are converted too. The return value tells only whether one was
  // changed now.
  if (any) r.swaps.push_back(OraActionRecords_standin::GroupSwap{value.m_node, group});
  return changed;
}

int Message(AnyParser& p, const AnyParserValue& at, int severity, const GLRString& text, const char* source) {
  // While the parser explores, no message is issued. An error ends this thread if others are
  // running; a lone thread goes on, as does one with a lesser severity. The caller has to pass the
  // returned code on for this to work.
  if (Exploring(p)) {
    if (severity == SEV_ERROR && p.GetThreadCount() > 1) return GLR_KILL_THREAD;
    return 0;
  }
  p.GenerateMessage(text, 1, severity, GLRString(source != nullptr ? source : "yacc"), at);
  return 0;
}

GLRString ExpectingText(const char* names) {
  GLRString t(GLRMessageText_standin(28));
  t += names;
  return t;
}

void KeywordName(AnyParser& p, AnyParserValue& value, unsigned int kind) {
  if (!Exploring(p))
    p.GenerateMessage(GLRString("The name of the identifier might conflict with a keyword"), 1, SEV_INFO,
                      GLRString("yacc"), value);
  // The rename happens while exploring too; only the message is held back.
  Rename(value, kind);
}

}  // namespace ora_act
}  // namespace ZK7NS
