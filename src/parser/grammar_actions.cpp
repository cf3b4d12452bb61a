// The grammar-action kit over the document model's parser value: nodes and
// categories on the chunk's heap, notes, checks and clause records through
// YYToken, messages through the parser.
#include "parser/grammar_actions.h"

#include <cstring>
#include <new>

#include "model/categories.h"
#include "model/chunk.h"
#include "model/node.h"
#include "model/token.h"
#include "parser/deep_exploring.h"
#include "rusk/rk_ctype.h"
#include "rusk/rk_heap.h"

namespace ZK7NS {
namespace ora_act {

namespace {
bool empty_text(const char* s) { return s == nullptr || *s == 0; }
}  // namespace

namespace {
// A node of `kind` for the chunk (null without memory).
inline Node* new_node(Chunk* chunk, unsigned int kind) {
  void* mem = chunk_heap_allocate_fixed(chunk, sizeof(Node));
  return mem != nullptr ? ::new (mem) Node(kind, chunk) : nullptr;
}

inline void add_value(Node* n, const AnyParserValue& v) {
  if (v.node != nullptr) n->Add(v.node, false);
}

inline void set_target(AnyParserValue& target, Node* n) {
  target.node = n;
  target.token = nullptr;
}
}  // namespace

namespace {
// A node from the chunk heap's bump pointer when that is the common case (a
// heap with room in its chunk), else null: the caller then takes the
// general way, so that the common case keeps no frame.
inline void* quick_block(Chunk* chunk) {
  if (chunk == nullptr || chunk->m_heap == nullptr) return nullptr;
  return chunk->m_heap->TryAllocateFixed(sizeof(Node));
}

inline Node* quick_node(Chunk* chunk, unsigned int kind) {
  void* mem = quick_block(chunk);
  return mem != nullptr ? ::new (mem) Node(kind, chunk) : nullptr;
}

// The general ways of Build1 to Build3, out of line: a node made without
// the bump pointer, or a child that needs Add's general steps. Values
// given as null were added already.
__attribute__((noinline)) bool build_rest(Node* n, AnyParserValue& target, AnyParserValue* a, AnyParserValue* b,
                                          AnyParserValue* c) {
  if (a != nullptr) add_value(n, *a);
  if (b != nullptr) add_value(n, *b);
  if (c != nullptr) add_value(n, *c);
  set_target(target, n);
  return true;
}

// The same for a fresh node whose first value's node AddPlain refused: its
// general steps at once, without Add's second plain test. Not build_rest
// with the value: that path costs the actions more than this copy does.
__attribute__((noinline)) bool build_general(Node* n, AnyParserValue& target, AnyParserValue& a, AnyParserValue* b,
                                             AnyParserValue* c) {
  n->AddGeneral(a.node);
  return build_rest(n, target, nullptr, b, c);
}

__attribute__((noinline)) bool build_new(Chunk* chunk, AnyParserValue& target, unsigned int kind, AnyParserValue* a,
                                         AnyParserValue* b, AnyParserValue* c) {
  if (chunk == nullptr) return false;
  Node* n = new_node(chunk, kind);
  if (n == nullptr) return false;
  return build_rest(n, target, a, b, c);
}

// Node::TakeOverList of the value's node for a new node of `kind`, its
// tests inline (null when the node is no list to take over).
inline Node* take_over_list(Chunk* chunk, Node* list, unsigned int kind) {
  if (chunk == nullptr || !Node::IsListToTakeOver(list, chunk) || chunk->m_heap == nullptr ||
      DeepParserExploring(chunk))
    return nullptr;
  return Node::TakeOver(list, kind);
}

// Build1 to Build3 for a first value whose node is no plain child nor a
// list to take over, out of line: a fresh node given the child by the
// general steps, the other values added after it.
__attribute__((noinline)) bool build_fresh_general(Chunk* chunk, AnyParserValue& target, unsigned int kind,
                                                   AnyParserValue& a, AnyParserValue* b, AnyParserValue* c) {
  void* mem = quick_block(chunk);
  if (mem == nullptr) return build_new(chunk, target, kind, &a, b, c);
  return build_general(::new (mem) Node(kind, chunk), target, a, b, c);
}

// Build2 and Build3 for a first value whose node is no plain child, out of
// line: a temporary list's record taken over as the new node (see
// Node::TakeOverList), the other values added after it; else the fresh
// node's general way.
__attribute__((noinline)) bool build_first_general(Chunk* chunk, AnyParserValue& target, unsigned int kind,
                                                   AnyParserValue& a, AnyParserValue* b, AnyParserValue* c) {
  if (Node* n = take_over_list(chunk, a.node, kind)) return build_rest(n, target, nullptr, b, c);
  return build_fresh_general(chunk, target, kind, a, b, c);
}

// Build1's way for a value whose node is no plain child: the list taken
// over in place (nothing else to add), else the fresh node's general way.
__attribute__((noinline)) bool build1_first_general(Chunk* chunk, AnyParserValue& target, unsigned int kind,
                                                    AnyParserValue& a) {
  if (Node* n = take_over_list(chunk, a.node, kind)) {
    set_target(target, n);
    return true;
  }
  return build_fresh_general(chunk, target, kind, a, nullptr, nullptr);
}

// A node from the bump pointer whose first child is the value's node, a
// plain child (written at once), or that holds nothing when the value has
// no node; null when the bump pointer has no room.
inline Node* quick_node_with(Chunk* chunk, unsigned int kind, Node* child) {
  void* mem = quick_block(chunk);
  if (mem == nullptr) return nullptr;
  if (child == nullptr) return ::new (mem) Node(kind, chunk);
  return Node::MakeWithChild(mem, kind, chunk, child);
}

// Adds the value's node when it is a plain child (or there is none); false
// when it needs the general way.
inline bool add_plain(Node* n, const AnyParserValue& v) { return v.node == nullptr || n->AddPlain(v.node); }
}  // namespace

// The children are read before target changes: target may be one of them.
bool Build(Chunk* chunk, AnyParserValue& target, unsigned int kind, std::initializer_list<AnyParserValue*> values) {
  Node* n = quick_node(chunk, kind);
  if (n == nullptr) {
    if (chunk == nullptr) return false;
    n = new_node(chunk, kind);
    if (n == nullptr) return false;
  }
  for (AnyParserValue* v : values)
    if (v != nullptr) add_value(n, *v);
  set_target(target, n);
  return true;
}

bool Build1(Chunk* chunk, AnyParserValue& target, unsigned int kind, AnyParserValue& a) {
  Node* child = a.node;
  if (child != nullptr && !Node::IsPlainChild(child)) return build1_first_general(chunk, target, kind, a);
  Node* n = quick_node_with(chunk, kind, child);
  if (n == nullptr) return build_new(chunk, target, kind, &a, nullptr, nullptr);
  set_target(target, n);
  return true;
}

bool Build2(Chunk* chunk, AnyParserValue& target, unsigned int kind, AnyParserValue& a, AnyParserValue& b) {
  Node* child = a.node;
  if (child != nullptr && !Node::IsPlainChild(child)) return build_first_general(chunk, target, kind, a, &b, nullptr);
  Node* n = quick_node_with(chunk, kind, child);
  if (n == nullptr) return build_new(chunk, target, kind, &a, &b, nullptr);
  if (!add_plain(n, b)) return build_rest(n, target, nullptr, &b, nullptr);
  set_target(target, n);
  return true;
}

bool Build3(Chunk* chunk, AnyParserValue& target, unsigned int kind, AnyParserValue& a, AnyParserValue& b,
            AnyParserValue& c) {
  Node* child = a.node;
  if (child != nullptr && !Node::IsPlainChild(child)) return build_first_general(chunk, target, kind, a, &b, &c);
  Node* n = quick_node_with(chunk, kind, child);
  if (n == nullptr) return build_new(chunk, target, kind, &a, &b, &c);
  if (!add_plain(n, b)) return build_rest(n, target, nullptr, &b, &c);
  if (!add_plain(n, c)) return build_rest(n, target, nullptr, nullptr, &c);
  set_target(target, n);
  return true;
}

// Adding never changes target's own fields: its node is read once.
void Add(Chunk*, AnyParserValue& target, std::initializer_list<AnyParserValue*> values) {
  Node* n = target.node;
  if (n == nullptr) return;
  for (AnyParserValue* v : values)
    if (v != nullptr) n->Add(*v, false);
}

void Append1(Chunk*, AnyParserValue& target, AnyParserValue& a) {
  if (Node* n = target.node) n->Add(a, false);
}

namespace {
// Append2's general way, out of line: the pair's path keeps no frame.
__attribute__((noinline)) void append_each(Node* n, AnyParserValue& a, AnyParserValue& b) {
  n->Add(a, false);
  n->Add(b, false);
}
}  // namespace

void Append2(Chunk*, AnyParserValue& target, AnyParserValue& a, AnyParserValue& b) {
  Node* n = target.node;
  if (n == nullptr) return;
  if (a.node != nullptr && b.node != nullptr && n->AddPlainPair(a.node, b.node)) return;
  append_each(n, a, b);
}

void Append3(Chunk*, AnyParserValue& target, AnyParserValue& a, AnyParserValue& b, AnyParserValue& c) {
  Node* n = target.node;
  if (n == nullptr) return;
  n->Add(a, false);
  n->Add(b, false);
  n->Add(c, false);
}

void AddBefore(Chunk*, AnyParserValue& target, AnyParserValue& value) { target.AddBefore(value); }

void Rename(AnyParserValue& value, unsigned int kind) { value.Rename(kind); }

void RenameKeywordsToKeywordIdentifier(AnyParserValue& value) { value.RenameKeywordsToKeywordIdentifier(); }

unsigned int Id(const AnyParserValue& value) { return value.GetID(); }
unsigned int ChildCount(const AnyParserValue& value) { return value.GetChildCount(); }
bool HasChild(const AnyParserValue& value, unsigned int kind) { return value.FindChildWithID(kind) != nullptr; }
bool HasSubChild(const AnyParserValue& value, unsigned int kind) { return value.FindSubChildWithID(kind) != nullptr; }
bool HasChildAt(const AnyParserValue& value, unsigned int position, unsigned int kind) {
  return value.HasChildAtPositionWithID(position, kind);
}
bool HasValueCI(const AnyParserValue& value, const char* text) { return text != nullptr && value.HasValueCI(text); }

GLRString Text(const AnyParserValue& value) {
  String t = value.GetText();
  return GLRString(t.data(), t.length());
}

bool DollarName(const AnyParserValue& value) {
  const char* t = value.text;
  unsigned long n = value.len;
  if (value.node != nullptr) {
    // A token's node has the token's text; a larger node's text is rebuilt.
    const Token* first = value.node->GetFirstToken();
    if (first == nullptr) return false;
    if (!value.node->IsTokenNode()) {
      GLRString whole = Text(value);
      return whole.length() > 1 && whole.data()[0] == '$' && whole.data()[1] != '$';
    }
    t = first->GetTextPtr();
    n = first->GetTextLength();
  }
  return n > 1 && t != nullptr && t[0] == '$' && t[1] != '$';
}

void AddVersion(Chunk*, AnyParserValue& value, const char* undocumented, const char* supported,
                const char* deprecated, const char* hint, const char* text, AnyParserValue* from,
                AnyParserValue* to) {
  bool range = from != nullptr && to != nullptr;
  bool only_supported = !empty_text(supported) && empty_text(undocumented) && empty_text(deprecated) && empty_text(hint);
  bool only_undocumented = empty_text(supported) && empty_text(deprecated) && empty_text(hint);
  bool deprecation = !empty_text(deprecated) && std::strcmp(supported, "0") == 0 && empty_text(undocumented);
  if (only_supported) {
    if (range)
      value.AddSupported(supported, *from, *to, text);
    else
      value.AddSupported(supported, text);
  } else if (only_undocumented) {
    if (range)
      value.AddUndocumented(undocumented, *from, *to, text);
    else
      value.AddUndocumented(undocumented, text);
  } else if (deprecation) {
    if (range)
      value.AddDeprecated(deprecated, hint, *from, *to, text);
    else
      value.AddDeprecated(deprecated, hint, text);
  } else if (range) {
    value.AddVersion(undocumented, supported, deprecated, hint, *from, *to, text);
  } else {
    value.AddVersion(undocumented, supported, deprecated, hint, text);
  }
}

constexpr bool same_kind(unsigned int a, unsigned int b) { return a == b; }
static_assert(same_kind(CAT_ASSIGN_LIST, NODECAT_ASSIGNLIST) && same_kind(CAT_CONSTRAINT, NODECAT_CONSTRAINT) &&
                  same_kind(CAT_DATATYPE, NODECAT_DATATYPE) && same_kind(CAT_EXPR, NODECAT_EXPR) &&
                  same_kind(CAT_REFACTION, NODECAT_REFERENCESACTION),
              "the grammar's category kinds are the records' kinds");

template <unsigned int CatKindV>
void AddCatOf(Chunk* chunk, AnyParserValue& value, unsigned int cat_value) {
  Node* node = value.node;
  if (chunk == nullptr || node == nullptr) return;
  if (NodeCat* mine = node->GetCat()) {
    // The node has its category: the value merges into it, into another
    // record when it is shared.
    if (!IsSharedNodeCat(mine)) {
      mine->Add(cat_value);
      return;
    }
    unsigned int merged = mine->GetValue() | cat_value;
    if (merged == mine->GetValue()) return;
    NodeCat* other = SharedNodeCat(mine->GetKind(), merged);
    if (other == nullptr) other = NodeCatFor(chunk, mine->GetKind(), merged);
    if (other != nullptr) node->ReplaceCat(other);
    return;
  }
  // Nearly every value has a shared record: no record of the node's own.
  NodeCat* cat = cat_value < kSharedCatNames ? SharedNodeCat(CatKindV, cat_value)
                                             : NodeCatFor(chunk, CatKindV, cat_value);
  node->AddCat(cat);
}
template void AddCatOf<CAT_ASSIGN_LIST>(Chunk*, AnyParserValue&, unsigned int);
template void AddCatOf<CAT_CONSTRAINT>(Chunk*, AnyParserValue&, unsigned int);
template void AddCatOf<CAT_DATATYPE>(Chunk*, AnyParserValue&, unsigned int);
template void AddCatOf<CAT_EXPR>(Chunk*, AnyParserValue&, unsigned int);
template void AddCatOf<CAT_REFACTION>(Chunk*, AnyParserValue&, unsigned int);

void AddCat(Chunk* chunk, AnyParserValue& value, unsigned int cat_kind, unsigned int cat_value) {
  switch (cat_kind) {
    case CAT_ASSIGN_LIST:
      return AddCatOf<CAT_ASSIGN_LIST>(chunk, value, cat_value);
    case CAT_CONSTRAINT:
      return AddCatOf<CAT_CONSTRAINT>(chunk, value, cat_value);
    case CAT_DATATYPE:
      return AddCatOf<CAT_DATATYPE>(chunk, value, cat_value);
    case CAT_EXPR:
      return AddCatOf<CAT_EXPR>(chunk, value, cat_value);
    case CAT_REFACTION:
      return AddCatOf<CAT_REFACTION>(chunk, value, cat_value);
    default:
      return;
  }
}

bool HasCat(Chunk*, const AnyParserValue& value, unsigned int cat_kind, unsigned int name_code) {
  NodeCat* cat = value.GetCat();
  return cat != nullptr && cat->GetKind() == cat_kind && cat->GetName() == name_code;
}

void AddCheckEvent(Chunk*, AnyParserValue& value, int event) { value.AddAstCheckEvent(event); }

void AddUSeq(Chunk*, AnyParserValue& value, unsigned int member, unsigned int domain) { value.AddUSeq(member, domain); }

bool SetUSeqDomainFor(Chunk*, AnyParserValue& value, unsigned int group) { return value.SetUSeqDomainFor(group); }

void SetRoot(Chunk* chunk, AnyParserValue& value) {
  if (chunk != nullptr) chunk->SetRootNode(value);
}

bool UpperIs(const AnyParserValue& value, const char* word) { return HasValueCI(value, word); }

// One pass over the list: each word is compared with the text as it is read
// (as HasValueCI compares, ASCII letters in either case), no search for its end first.
bool UpperIn(const AnyParserValue& value, const char* words) {
  const char* t = value.text;
  std::size_t n = value.len;
  if (words == nullptr || t == nullptr || n == 0) return false;
  const char* p = words;
  for (;;) {
    while (*p == ' ') ++p;
    if (*p == 0) return false;
    std::size_t k = 0;
    while (k < n && *p != ' ' && *p != 0 &&
           ZK7NSRK::rk_toupper(static_cast<unsigned char>(*p)) == ZK7NSRK::rk_toupper(static_cast<unsigned char>(t[k]))) {
      ++p;
      ++k;
    }
    if (k == n && (*p == ' ' || *p == 0)) return true;
    while (*p != ' ' && *p != 0) ++p;
  }
}

GLRString TextPlus(const AnyParserValue& value, const char* tail) {
  GLRString t = Text(value);
  t += tail;
  return t;
}

namespace {
// The message issued, out of line: while exploring, Message answers
// without a frame.
__attribute__((noinline)) int issue_message(AnyParser& p, const AnyParserValue& at, int severity,
                                            const GLRString& text, const char* source) {
  p.GenerateMessage(text, 1, severity, GLRString(source != nullptr ? source : "yacc"), at);
  return 0;
}
}  // namespace

int Message(AnyParser& p, const AnyParserValue& at, int severity, const GLRString& text, const char* source) {
  if (Exploring(p)) return ExploringMessage(p, severity);
  return issue_message(p, at, severity, text, source);
}

int NameMessage(AnyParser& p, const AnyParserValue& at, int severity, const AnyParserValue& name, const char* tail) {
  // While exploring, Message decides without the text: it is not built then.
  if (Exploring(p)) return Message(p, at, severity, GLRString());
  GLRString f = Text(name), m;
  for (std::size_t i = 0; i < f.length(); ++i) {
    char c = *(f.data() + i);
    m.add_char(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  m += tail;
  return Message(p, at, severity, m);
}

GLRString ExpectingText(const char* names) {
  GLRString t(GLRMessageText(MSGTXT_EXPECTING));
  t += names;
  return t;
}

void KeywordName(AnyParser& p, AnyParserValue& value, unsigned int kind) {
  if (!Exploring(p))
    p.GenerateMessage(GLRString("The name of the identifier might conflict with a keyword"), 1, SEV_INFO,
                      GLRString("yacc"), value);
  Rename(value, kind);
}

// ALTER SYSTEM SCOPE option: the feature text is built anew for each use.
GLRString ScopeFeatureText(const AnyParserValue& word) {
  GLRString t("SCOPE = ");
  t += Text(word).InUppercase();
  return t;
}

}  // namespace ora_act
}  // namespace ZK7NS

// ---- Expression helpers ---------------------------------------------------
namespace ZK7NS {
namespace ora_act {

unsigned int ExprCode(const AnyParserValue& value) {
  NodeCat* cat = value.GetCat();
  if (cat == nullptr || cat->GetKind() != CAT_EXPR) return 32;
  return cat->GetName();
}

bool FirstTokenIs(const AnyParserValue& value, unsigned int kind) {
  Token* t = value.node != nullptr ? value.node->GetFirstToken() : value.token;
  return t != nullptr && t->GetID() == kind;
}

GLRString PrefixText(const char* prefix, const AnyParserValue& value) {
  GLRString t(prefix != nullptr ? prefix : "");
  GLRString v = Text(value);
  t += v;
  return t;
}

}  // namespace ora_act
}  // namespace ZK7NS

// ---- PL/SQL declarations, pragmas and index-by types ----------------------
namespace ZK7NS {
namespace ora_act {

GLRString UpperText(const AnyParserValue& value) {
  GLRString t = Text(value);
  t.ToUpper();
  return t;
}

bool UnquotedLowerIn(const AnyParserValue& value, const char* words) {
  if (words == nullptr) return false;
  GLRString t = Text(value);
  const char* s = t.data();
  unsigned long n = t.length();
  if (n >= 2 && (s[0] == '\'' || s[0] == '"') && s[n - 1] == s[0]) {
    ++s;
    n -= 2;
  }
  GLRString bare(s, n);
  bare.ToLower();
  const char* p = words;
  while (*p != 0) {
    while (*p == ' ') ++p;
    const char* e = std::strchr(p, ' ');
    if (e == nullptr) e = p + std::strlen(p);
    if (e > p && bare == GLRString(p, static_cast<std::size_t>(e - p))) return true;
    p = e;
  }
  return false;
}

bool EndsWithInitClause(const AnyParserValue& value) {
  if (value.node == nullptr) return false;
  Node* last = nullptr;
  unsigned int count = 0;
  for (Node* c = value.node->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
    last = c;
    ++count;
  }
  if (last == nullptr || count < 3) return false;
  if (last->GetID() == RPN_Default) return true;
  return last->GetID() == RPN_Constraint && last->GetChildCount() == 1;
}

unsigned int CountChildren(const AnyParserValue& value, unsigned int kind) {
  unsigned int n = 0;
  if (value.node == nullptr) return 0;
  for (Node* c = value.node->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
    if (c->GetID() == kind) ++n;
  return n;
}

}  // namespace ora_act
}  // namespace ZK7NS
