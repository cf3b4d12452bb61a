// The parser value's vocabulary: identity, children, version marks, renames,
// categories, checks, uniqueness entries, counts and list comparison.
#include "model/doc_chunk_access.h"
#include "model/yytoken.h"

#include <cstring>
#include <strings.h>

#include "model/categories.h"
#include "model/node.h"
#include "model/useq.h"

namespace ZK7NS {

// Passes the work of grammar actions from a parser value on to the tree node it carries. A value
// may have no node and hold just a text; modifying calls then leave the tree alone, and queries
// give a neutral result such as 0, false or null. Modifiers return the value itself so that
// actions can be chained. Uniqueness entries and checks use the node's current kind as their
// domain or scope, so the order of renames and these calls matters.
unsigned int YYToken::GetID() const { return node != nullptr ? node->m_id : YY_NO_NODE; }

String YYToken::GetText() const {
  // A node takes precedence over the value's own text, which is used only when there is no node.
  if (node != nullptr) return node->GetRebuildedText();
  return String(text, len);
}

bool YYToken::HasValueCI(const char* s) const {
  // A null argument matches only a value whose text is null as well.
  if (s == nullptr) return text == nullptr;
  unsigned long n = std::strlen(s);
  // The length test keeps a prefix from matching: "IN" is not equal to "INT".
  return text != nullptr && n == len && strncasecmp(text, s, n) == 0;
}

bool YYToken::BeginsWithCI(const char* s) const {
  if (s == nullptr) return false;
  unsigned long n = std::strlen(s);
  // An empty prefix fits every value, even one with a null text. For "sel" against "SELECT", 3 is
  // within 6 and only the first 3 characters are compared.
  return n <= len && (n == 0 || (text != nullptr && strncasecmp(text, s, n) == 0));
}

unsigned int YYToken::GetChildCount() const { return node != nullptr ? node->GetChildCount() : 0; }

// ---- Children ----

YYToken& YYToken::Add(YYToken& a) {
  // The flag is the only difference from AddBefore, which passes true.
  if (node != nullptr) node->Add(a, false);
  return *this;
}
// The chain runs from left to right, so the children are added in argument order.
YYToken& YYToken::Add(YYToken& a, YYToken& b) { return Add(a).Add(b); }
YYToken& YYToken::Add(YYToken& a, YYToken& b, YYToken& c) { return Add(a).Add(b).Add(c); }
YYToken& YYToken::Add(YYToken& a, YYToken& b, YYToken& c, YYToken& d) {
  return Add(a).Add(b).Add(c).Add(d);
}
YYToken& YYToken::AddBefore(YYToken& a) {
  if (node != nullptr) node->Add(a, true);
  return *this;
}

// ---- Version marks ----

YYToken& YYToken::AddVersion(const char* u, const char* s, const char* d, const char* action,
                             const char* t) {
  if (node != nullptr) node->AddDependency(u, s, d, action, t);
  return *this;
}
YYToken& YYToken::AddVersion(const char* u, const char* s, const char* d, const char* action,
                             YYToken& a, const char* t) {
  // Without a node in a nothing is recorded, so a mark meant for one part does not end up on the
  // whole construct.
  if (node != nullptr && a.node != nullptr) node->AddDependency(u, s, d, action, a.node, a.node, t);
  return *this;
}
YYToken& YYToken::AddVersion(const char* u, const char* s, const char* d, const char* action,
                             YYToken& a, YYToken& b, const char* t) {
  // Unlike the form for one value, this one passes both nodes on even if they are null.
  if (node != nullptr) node->AddDependency(u, s, d, action, a.node, b.node, t);
  return *this;
}
YYToken& YYToken::AddUndocumented(const char* v, const char* t) {
  // The version's position selects the mark: first undocumented, second supported, third
  // deprecated. The remaining ones are passed as empty texts.
  return AddVersion(v, "", "", "", t);
}
YYToken& YYToken::AddUndocumented(const char* v, YYToken& a, const char* t) {
  return AddVersion(v, "", "", "", a, t);
}
YYToken& YYToken::AddUndocumented(const char* v, YYToken& a, YYToken& b, const char* t) {
  return AddVersion(v, "", "", "", a, b, t);
}
YYToken& YYToken::AddSupported(const char* v, const char* t) {
  return AddVersion("", v, "", "", t);
}
YYToken& YYToken::AddSupported(const char* v, YYToken& a, const char* t) {
  return AddVersion("", v, "", "", a, t);
}
YYToken& YYToken::AddSupported(const char* v, YYToken& a, YYToken& b, const char* t) {
  return AddVersion("", v, "", "", a, b, t);
}
YYToken& YYToken::AddDeprecated(const char* v, const char* action, const char* t) {
  // A deprecated construct is also marked as supported, with "0", the text that convert_to_string
  // has for 0 in its tables.
  return AddVersion("", "0", v, action, t);
}
YYToken& YYToken::AddDeprecated(const char* v, const char* action, YYToken& a, const char* t) {
  return AddVersion("", "0", v, action, a, t);
}
YYToken& YYToken::AddDeprecated(const char* v, const char* action, YYToken& a, YYToken& b,
                                const char* t) {
  return AddVersion("", "0", v, action, a, b, t);
}
YYToken& YYToken::AddDependency(int u, int s, int d, const char* action, const char* t) {
  if (node != nullptr) node->AddDependency(u, s, d, action, t);
  return *this;
}
YYToken& YYToken::AddDependency(int u, int s, int d, const char* action, YYToken& a,
                                const char* t) {
  // The node of a is passed on unchecked, while the text form AddVersion skips the mark when it is
  // null.
  if (node != nullptr) node->AddDependency(u, s, d, action, a.node, t);
  return *this;
}
YYToken& YYToken::AddDependency(int u, int s, int d, const char* action, YYToken& a, YYToken& b,
                                const char* t) {
  if (node != nullptr) node->AddDependency(u, s, d, action, a.node, b.node, t);
  return *this;
}

// ---- Renaming ----

YYToken& YYToken::Rename(unsigned int id) {
  // Without a node the token keeps its kind too.
  if (node == nullptr) return *this;
  node->Rename(id);
  // The token follows its node, so that both show the same kind afterwards.
  if (token != nullptr) token->Rename(id);
  return *this;
}

YYToken& YYToken::Rename(unsigned int oldid, unsigned int newid) {
  // Going through the one-argument Rename takes the token along.
  if (node != nullptr && node->m_id == oldid) Rename(newid);
  return *this;
}

YYToken& YYToken::RenameWithChildren(unsigned int oldid, unsigned int newid) {
  if (node == nullptr) return *this;
  // The value's own node is handled here first because only Rename also reaches the token. The
  // node's method is called whether or not this test matched.
  if (node->m_id == oldid) Rename(newid);
  node->RenameWithChildren(oldid, newid);
  return *this;
}

YYToken& YYToken::RenameWithChildrenInSubNode(unsigned int oldid, unsigned int newid,
                                              unsigned int scope) {
  if (node == nullptr) return *this;
  // The value's own node changes only when its kind is both oldid and scope. With oldid 5 and a
  // node of kind 5 it is renamed for scope 5 and left alone for scope 7.
  if (node->m_id == oldid && node->m_id == scope) Rename(newid);
  node->RenameWithChildrenInSubNode(oldid, newid, scope, false);
  return *this;
}

YYToken& YYToken::RenameKeywordsToKeywordIdentifier() {
  if (node == nullptr) return *this;
  // Only a token of a keyword kind changes here; other tokens keep their kind. The node is then
  // asked to do the same for its part.
  if (token != nullptr && IsKeywordKind(token->m_id)) token->Rename(10069);
  node->RenameKeywordsToKeywordIdentifier();
  return *this;
}

// ---- Categories ----

YYToken& YYToken::YYAddCat(unsigned int, NodeCat* cat) {
  // The first argument has no effect; only the category object is handed over.
  if (node != nullptr) node->AddCat(cat);
  return *this;
}

NodeCat* YYToken::GetCat() const { return node != nullptr ? node->GetCat() : nullptr; }

// ---- Deferred checks and search ----

YYToken& YYToken::AddAstCheckEvent(int kind) {
  if (node != nullptr) node->AddAstCheckEvent(kind);
  return *this;
}
Node* YYToken::FindChildWithID(unsigned int kind) const {
  return node != nullptr ? node->FindChildWithID(kind) : nullptr;
}
Node* YYToken::FindSubChildWithID(unsigned int kind) const {
  return node != nullptr ? node->FindSubChildWithID(kind) : nullptr;
}
Node* YYToken::FindSiblingWithID(unsigned int kind) const {
  return node != nullptr ? node->FindSiblingWithID(kind) : nullptr;
}
Node* YYToken::FindSubChildWithIDAndCatMaxDept(unsigned int kind, unsigned int cat,
                                               unsigned int maxdepth) const {
  return node != nullptr ? node->FindSubChildWithIDAndCatMaxDept(kind, cat, maxdepth) : nullptr;
}
unsigned int YYToken::CountChildrenWithID(unsigned int kind) const {
  return node != nullptr ? node->CountChildrenWithID(kind) : 0;
}
bool YYToken::HasChildAtPositionWithID(unsigned int position, unsigned int kind) const {
  return node != nullptr && node->HasChildAtPositionWithID(position, kind);
}
bool YYToken::IsDeepParserInExploringMode() const {
  // The chunk is taken from the node and not from the value's own chunk member, so a value without
  // a node answers false.
  Chunk* home = node != nullptr ? node->GetChunk() : nullptr;
  return home != nullptr && home->IsDeepParserExploring();
}

// ---- Uniqueness entries ----

YYToken& YYToken::AddUSeq(unsigned int item, unsigned int domain) {
  if (node == nullptr) return *this;
  // The set is made on first use. If none can be had, the entry is dropped without a message.
  USeq* set = node->GetOrCreateUSeq();
  // The tuple keeps this node, from which a duplicate message later reads its position.
  if (set != nullptr) set->Add(item, domain, node);
  return *this;
}

void YYToken::CheckUSeqIsPresent(unsigned int item, const char* t, YYToken& at) {
  if (node == nullptr) return;
  // The node's own kind is read at the time of the call, so a Rename before it changes what is
  // passed. The node of at goes along as a separate argument.
  node->CheckUSeqIsPresent(item, String(t), at.node, node->m_id);
}

void YYToken::CheckUSeqIsNotPresent(unsigned int item, const char* t, YYToken& at) {
  if (node == nullptr) return;
  node->CheckUSeqIsNotPresent(item, String(t), at.node, node->m_id);
}

bool YYToken::CheckUSeqPresence(unsigned int item) const {
  return node != nullptr && node->CheckUSeqPresence(item, node->m_id);
}

bool YYToken::SetUSeqDomainFor(unsigned int tempdomain) {
  if (node == nullptr || node->GetUSeq() == nullptr) return false;
  // Call this once the node has its final kind, and before its set is absorbed. With temporary
  // domain 900 and node kind 300, tuple (12, 900) becomes (12, 300), and absorbing then leaves it
  // behind because its domain is the child's kind. The result is false when no tuple changed.
  return node->GetUSeq()->SetRpnDomainForTempDomain(node->m_id, tempdomain);
}

// ---- Counts ----

YYToken& YYToken::SetMinTokenCount(unsigned int n) {
  // Clamped to 127 before the narrowing cast, so 300 is stored as 127 and does not wrap to 44. A
  // stored 127 therefore means 127 or more.
  unsigned char v = static_cast<unsigned char>(n < 127 ? n : 127);
  mintokencount = v;
  NodeZkfScratch* zkf = node != nullptr ? node->Zkf(chunk) : nullptr;
  // The count goes to the node's scratch data as well if there is any; the value's own copy is set
  // in either case.
  if (zkf != nullptr) zkf->counter1 = v;
  return *this;
}

YYToken& YYToken::SetMaxNodeCount(unsigned int n) {
  // Same limit as in SetMinTokenCount, but stored in counter2.
  unsigned char v = static_cast<unsigned char>(n < 127 ? n : 127);
  maxnodecount = v;
  NodeZkfScratch* zkf = node != nullptr ? node->Zkf(chunk) : nullptr;
  if (zkf != nullptr) zkf->counter2 = v;
  return *this;
}

// ---- List-length comparison ----

YYToken::LeafCount YYToken::CountLeafs(const Node* n, unsigned int id, unsigned int ignored) {
  LeafCount result{false, 0};
  // A null node counts as an empty list without a star.
  if (n == nullptr) return result;
  Node::LeafCount c = n->CountLeafs(id, ignored);
  result.star = c.star;
  result.count = c.count;
  return result;
}

int YYToken::CheckEqualListCount(YYToken& a, unsigned int ida, unsigned int cata,
                                 unsigned int deptha, unsigned int leafa, unsigned int,
                                 YYToken& b, unsigned int idb, unsigned int catb,
                                 unsigned int depthb, unsigned int leafb, unsigned int) {
  // The result is 0 when a list is not found, 1 when the lengths agree or cannot be judged, and 2
  // when they differ. A value without a node counts as not judged, so it gives 1 and not 0.
  if (a.node == nullptr || b.node == nullptr) return 1;
  Node* na = a.node->FindSubChildWithIDAndCatMaxDept(ida, cata, deptha);
  Node* nb = b.node->FindSubChildWithIDAndCatMaxDept(idb, catb, depthb);
  if (na == nullptr || nb == nullptr) return 0;
  LeafCount ca = CountLeafs(na, leafa, 0);
  LeafCount cb = CountLeafs(nb, leafb, 0);
  // A star in the first list leaves its length open, so any second list is accepted.
  if (ca.star) return 1;
  // A star in the second list can stand for further entries, so only too few in the first are an
  // error: 2 against a count of 3 gives 2, while 5 against 3 gives 1.
  if (cb.star) return ca.count < cb.count ? 2 : 1;
  return ca.count != cb.count ? 2 : 1;
}

}  // namespace ZK7NS
