// The advice walk: reviews a chunk's tree against the code-analysis rules
// and records findings through the chunk list's rule filter; the findings'
// table and its XML items.
#include "analysis/advice.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <vector>

#include "analysis/cfg.h"
#include "analysis/scopes.h"
#include "model/categories.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/kind_names_enum.h"
#include "model/node.h"
#include "rusk/rk_xml.h"

namespace ZK7NS {

// ---- findings

const char* CRecommendation::MakeHashKey(unsigned int key, char* buffer, int size) {
  // The key is printed as a signed int, so kind 40001 gives "40001" and a value above 2147483647
  // comes out negative. snprintf cuts the text to size - 1 characters and ends it with a zero. The
  // caller's own buffer is returned, so the key lives as long as that buffer does.
  snprintf(buffer, static_cast<size_t>(size), "%i", static_cast<int>(key));
  return buffer;
}

// Order matters here: "rule" must be added before LOC is opened to land on ITEM, and the position
// attributes follow the opening of LOC. The two EndElement calls close LOC, then ITEM.
String CRecommendation::OutputXML() const {
  ZK7NSRK::CXmlDoc doc;
  char buf[64];
  doc.NewElement("ITEM");
  snprintf(buf, sizeof buf, "%u", rule);
  doc.AddAttribute("rule", buf);
  doc.NewElement("LOC");
  // The list's address travels as a decimal number; a finding recorded without a chunk list gives
  // 0.
  snprintf(buf, sizeof buf, "%lu", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(chunklist)));
  doc.AddAttribute("chunklist_handle", buf);
  snprintf(buf, sizeof buf, "%u", begin.line);
  doc.AddAttribute("line", buf);
  snprintf(buf, sizeof buf, "%lu", begin.column);
  doc.AddAttribute("col", buf);
  snprintf(buf, sizeof buf, "%lu", begin.offset);
  doc.AddAttribute("offset", buf);
  // Both offsets are inclusive, hence the + 1: begin 10 and end 14 give size 5. The cast to a
  // signed long lets an end before the begin show as a small negative number instead of a huge
  // one.
  snprintf(buf, sizeof buf, "%ld", static_cast<long>(end.offset - begin.offset + 1));
  doc.AddAttribute("size", buf);
  doc.AddAttribute("origin", "sk");
  doc.EndElement();
  doc.EndElement();
  doc.Close();
  return doc.GetText();
}

CRecommendations::CRecommendations() : m_count(0) {}

CRecommendations::~CRecommendations() { Clear(); }

// Ownership passes to the table with this call, so the caller must not delete the finding. Null is
// ignored and not counted. m_count is kept by hand beside the table, so code that changes one must
// change the other.
void CRecommendations::AddOwned(CRecommendation* finding) {
  if (finding == nullptr) return;
  m_table.Add(finding);
  ++m_count;
}

// The heap copy lets callers pass a record from their stack, as Recommend does.
void CRecommendations::Add(const CRecommendation& finding) { AddOwned(new CRecommendation(finding)); }

CRecommendations& CRecommendations::operator+=(const CRecommendations& other) {
  if (&other == this) {
    // Appending a table to itself would insert into the table that ForEach is walking. The
    // findings are therefore copied out first and added afterwards: a table of 3 ends with 6.
    std::vector<CRecommendation> copies;
    ForEach([&](const CRecommendation& r) { copies.push_back(r); });
    for (const CRecommendation& r : copies) Add(r);
    return *this;
  }
  other.ForEach([&](const CRecommendation& r) { Add(r); });
  return *this;
}

void CRecommendations::Clear() {
  m_table.Clear();
  m_count = 0;
}

String CRecommendations::OutputXML(unsigned int language) const {
  (void)language;
  String out;
  // Items follow each other in table order with no separator and no enclosing root element; a
  // caller that needs a document must wrap them.
  ForEach([&](const CRecommendation& r) { out += r.OutputXML(); });
  return out;
}

String CRecommendations::wordwrap_between(const String& text, unsigned int left, unsigned int right) {
  return text.WordwrappedBetween(left, right);
}

namespace {
// Compares instead of subtracting, so two values far apart cannot overflow into the wrong sign.
int cmp3(long a, long b) { return a < b ? -1 : a > b ? 1 : 0; }
// strcmp promises just the sign of its result, so it is reduced to -1, 0 or 1 like cmp3. With both
// sources empty the result is 0 and the other sort keys decide.
int cmp_source(const CRecommendation& a, const CRecommendation& b) {
  int c = strcmp(a.source.data(), b.source.data());
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}
}  // namespace

// Takes pointers to pointers, as a qsort-style sort over an array of finding pointers passes them.
// Each key counts only when the earlier ones tie: rule 4601 at offset 90 comes before rule 5603 at
// offset 10.
int CRecommendations::sort_on_rule_source_offset(const CRecommendation* const* a, const CRecommendation* const* b) {
  const CRecommendation& x = **a;
  const CRecommendation& y = **b;
  if (int c = cmp3(x.rule, y.rule)) return c;
  if (int c = cmp_source(x, y)) return c;
  return cmp3(static_cast<long>(x.begin.offset), static_cast<long>(y.begin.offset));
}

// Same keys with the position ahead of the rule: of the two findings, rule 5603 at offset 10 now
// comes before rule 4601 at offset 90.
int CRecommendations::sort_on_source_offset_rule(const CRecommendation* const* a, const CRecommendation* const* b) {
  const CRecommendation& x = **a;
  const CRecommendation& y = **b;
  if (int c = cmp_source(x, y)) return c;
  if (int c = cmp3(static_cast<long>(x.begin.offset), static_cast<long>(y.begin.offset))) return c;
  return cmp3(x.rule, y.rule);
}

// ---- per-chunk state

CodeAnalysisState::~CodeAnalysisState() {
  // The findings and the flow graph may never have been made; delete accepts null for both.
  delete recommendations;
  DeleteScopeAnalysis(scopes);
  delete cfg;
}

// Use this where something is about to be stored. Readers go through SideIfMade instead, so that a
// mere query does not create a state.
CodeAnalysisState& CodeAnalysisOf(Chunk* chunk) {
  if (chunk->Side().m_code_analysis == nullptr) chunk->Side().m_code_analysis = new CodeAnalysisState;
  return *chunk->Side().m_code_analysis;
}

// The findings hold raw node pointers, so this has to run before the tree is freed. Clearing the
// pointer makes a second call harmless and lets CodeAnalysisOf build a new state later.
void ReleaseCodeAnalysis(Chunk* chunk) {
  ChunkSide* side = chunk->SideIfMade();
  if (side == nullptr) return;
  delete side->m_code_analysis;
  side->m_code_analysis = nullptr;
}

// Null covers three cases that callers need not tell apart: no side record, no analysis state, or
// a state without a findings table.
const CRecommendations* RecommendationsOf(const Chunk* chunk) {
  const ChunkSide* side = chunk->SideIfMade();
  return side != nullptr && side->m_code_analysis != nullptr ? side->m_code_analysis->recommendations : nullptr;
}

// ---- recording

namespace {

// A chunk that belongs to no list has no cancel flag and runs to the end.
bool canceled(const Chunk* chunk) { return chunk->m_chunklist != nullptr && chunk->m_chunklist->m_cancel != 0; }

}  // namespace

void Recommend(Chunk* chunk, unsigned int rule, Node* node, Node* end) {
  if (node == nullptr || chunk == nullptr) return;
  // The filter comes before any other work, so a disabled rule costs no record and creates no
  // analysis state. Without a list there is no filter and each rule passes.
  if (chunk->m_chunklist != nullptr && !chunk->m_chunklist->RuleEnabled(rule)) return;
  CRecommendation r;
  r.key = node->GetID();
  r.rule = rule;
  r.node = node;
  r.chunklist = chunk->m_chunklist;
  // A node without tokens keeps the default begin location; the finding is still recorded.
  if (node->GetFirstToken() != nullptr) r.begin = node->GetFirstToken()->GetCharLoc();
  // A null end means that the span closes with the node itself.
  const Token* last = (end != nullptr ? end : node)->GetLastToken();
  if (last != nullptr) {
    r.end.line = last->m_line;
    // The end is the last character, not the one after it: a token at column 5 with size 3 ends at
    // column 7.
    r.end.column = last->CharCol() + last->CharSize() - 1;
    r.end.offset = last->CharOffset() + last->CharSize() - 1;
  }
  NodeCat* cat = node->GetCat();
  if (node->GetID() == RPN_Expr && cat != nullptr && cat->GetKind() == NODECAT_EXPR && cat->GetValue() == 209 &&
      last != nullptr) {
    // A literal may span lines: its end is found by walking its text.
    String text = node->GetRebuildedText();
    // In UTF-8 text the column counts characters, not bytes: a letter stored in two bytes moves it
    // by one.
    bool utf8 = chunk->EightBitIsUTF8();
    unsigned int line = last->m_line;
    // col is the column of the next character to be read. A four-character literal starting in
    // column 5 leaves it at 9, so the end column is 8. After a line feed it restarts at 1. Just
    // line and column are recomputed; the end offset taken from the token stays.
    unsigned long col = r.begin.column;
    for (unsigned long i = 0; i < text.length(); ++i) {
      unsigned char c = static_cast<unsigned char>(text.data()[i]);
      if (utf8 && (c & 0xC0) == 0x80) continue;  // continuation byte: same character
      if (c == '\n') {
        ++line;
        col = 1;
      } else {
        ++col;
      }
    }
    r.end.line = line;
    r.end.column = col - 1;
  }
  // The state and the table are made here, at the first finding that passed the filter. That is
  // why RecommendationsOf gives null after a walk without findings.
  CodeAnalysisState& state = CodeAnalysisOf(chunk);
  if (state.recommendations == nullptr) state.recommendations = new CRecommendations;
  state.recommendations->Add(r);
}

// ---- names

namespace {

// Names are compared in lower case throughout the checks, so MyProc and MYPROC are the same name.
// A null node gives an empty text, which spares callers a test.
String name_text(const Node* n) { return n != nullptr ? n->GetRebuildedText().InLowercase() : String(); }

// A missing node or category gives 32, which equals none of the codes the checks here compare with
// (39, 204, 209, 232).
unsigned int cat_code(const Node* n) {
  return n != nullptr && n->GetCat() != nullptr ? n->GetCat()->GetName() : 32;
}

// Counts from 0 and lets null through, both for the node and for an index past the last child.
// Calls can therefore be nested along a path, with one null test on the final result.
Node* nth_child(const Node* n, unsigned int i) {
  if (n == nullptr) return nullptr;
  Node* c = n->GetFirstChildNode();
  while (c != nullptr && i-- > 0) c = c->GetNextSibling();
  return c;
}

// The search includes n itself; first_after begins with the sibling behind it.
Node* first_from(Node* n, unsigned int kind) {
  for (; n != nullptr; n = n->GetNextSibling())
    if (n->GetID() == kind) return n;
  return nullptr;
}

Node* first_after(const Node* n, unsigned int kind) { return n != nullptr ? first_from(n->GetNextSibling(), kind) : nullptr; }

// Takes the leading run of identifiers and dots and stops at the first child of another kind. For
// pkg.run(1) with the argument list in the same node the result is "pkg.run"; select_list relies
// on this when it compares with "count".
String dotted_name(const Node* n) {
  String name;
  for (Node* c = n != nullptr ? n->GetFirstChildNode() : nullptr; c != nullptr; c = c->GetNextSibling()) {
    if (c->GetID() != RPT_Dot && c->GetID() != RPT_Identifier_) break;
    name += name_text(c);
  }
  return name;
}

bool is_one_of(const Node* n, std::initializer_list<unsigned int> kinds) {
  if (n == nullptr) return false;
  for (unsigned int k : kinds)
    if (n->GetID() == k) return true;
  return false;
}

}  // namespace

// A true result means that the node is a declaration of a known kind, not that a name was found: a
// subprogram lacking one of its first two children gives true with an empty name. For a null node
// the outputs are left untouched; otherwise they are reset first.
bool GetVarInfo(const Node* node, String& name, unsigned int& params) {
  if (node == nullptr) return false;
  name = String();
  params = 0;
  switch (node->GetID()) {
    case RPN_VariableDecl: {
      Node* g = nth_child(nth_child(node, 0), 0);
      if (g == nullptr) return false;
      name = name_text(g);
      return true;
    }
    case RPN_FunctionBody: case RPN_FunctionSpec: case RPN_ProcedureBody: case RPN_ProcedureSpec: {
      Node* f = nth_child(node, 0);
      Node* s = nth_child(node, 1);
      if (f == nullptr || s == nullptr) return true;
      name = dotted_name(s);
      // Just the parameter items are counted, not other children of the list such as commas: (a
      // int, b int) gives 2. Without a list the count stays 0.
      if (Node* list = first_after(f, RPN_ParamDeclList)) params = list->CountChildrenWithID(RPN_ParamDeclItem);
      return true;
    }
    default:
      return false;
  }
}

String GetQName(const Node* node) {
  if (node == nullptr || node->GetID() != RPN_QName) return String();
  return dotted_name(node);
}

// ---- the checks

namespace {

// One walk over one chunk. Run enters the nodes, before starts the checks that belong to the way
// down, and after starts the expression check once a node's children are done. The checks may look
// at parents, siblings and later nodes, so the tree must not change during the walk.
class AdviceWalk {
 public:
  explicit AdviceWalk(Chunk* chunk) : m_chunk(chunk) {}

  void Run(Node* root);

 private:
  void before(Node* n);
  void after(Node* n);
  void decl_set(Node* n);
  void for_stmt(Node* n);
  void expr(Node* n);
  void label(Node* n);
  void param_decl(Node* n);
  void raise(Node* n);
  void select_list(Node* n);
  void param_list(Node* n);
  void rec(unsigned int rule, Node* n, Node* end = nullptr) { Recommend(m_chunk, rule, n, end); }

  Chunk* m_chunk;
};

bool in_walk_set(unsigned int kind);
Node* block_statements(Node* ds);

// A stack of frames takes the place of recursion, so a deeply nested statement cannot exhaust the
// call stack.
void AdviceWalk::Run(Node* root) {
  // A node being walked, with the child to enter next; a null next means its children are done.
  struct Frame {
    Node* node;
    Node* next;
  };
  std::vector<Frame> stack;
  auto enter = [&](Node* n) {
    // A kind outside the walk set is dropped with its whole subtree: neither before nor after sees
    // it.
    if (!in_walk_set(n->GetID())) return;
    before(n);
    stack.push_back({n, n->GetFirstChildNode()});
  };
  if (root == nullptr || canceled(m_chunk)) return;
  enter(root);
  while (!stack.empty()) {
    // The flag is read again at each step, so a long walk can be stopped midway. Findings recorded
    // up to then stay in the table.
    if (canceled(m_chunk)) return;
    Frame& top = stack.back();
    if (top.next != nullptr) {
      Node* child = top.next;
      // The frame must be advanced before enter is called: enter pushes onto the vector, which may
      // move its storage and leave the reference top dangling.
      top.next = child->GetNextSibling();
      enter(child);
      continue;
    }
    // The node is copied out because pop_back destroys the frame that top refers to.
    Node* done = top.node;
    stack.pop_back();
    after(done);
  }
}

void AdviceWalk::before(Node* n) {
  switch (n->GetID()) {
    case RPN_DeclSet: decl_set(n); break;
    case RPN_ForStmt: for_stmt(n); break;
    case RPN_Label: label(n); break;
    case RPN_ParamDeclItem: param_decl(n); break;
    case RPN_RaiseStmt: raise(n); break;
    case RPN_SelectList: select_list(n); break;
    case RPN_ParamList: param_list(n); break;
    default: break;
  }
}

// Expressions are checked on the way up, so findings on an inner expression are recorded before
// those on the one around it.
void AdviceWalk::after(Node* n) {
  if (n->GetID() == RPN_Expr) expr(n);
}

// 5603: a subprogram of a declaration section called nowhere; 6401: a
// declaration repeating an earlier one of the section.
void AdviceWalk::decl_set(Node* ds) {
  // First pass, for rule 5603: each subprogram is searched for in the statements of its sibling
  // bodies, then in the statements of the block itself. The first use found ends both searches.
  for (Node* c = ds->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling()) {
    if (!is_one_of(c, {RPN_ProcedureBody, RPN_FunctionBody, RPN_ProcedureSpec})) continue;
    String name;
    unsigned int count = 0;
    GetVarInfo(c, name, count);
    Node* n = nth_child(c, 1);
    if (n == nullptr) continue;
    // The finding runs from the name to the closing parenthesis of the parameters, or covers just
    // the name when there is none.
    Node* e = first_from(n, RPT_RightParen);
    if (e == nullptr) e = n;
    bool used = false;
    Node* first = ds->GetFirstChildNode();
    for (Node* d = first != nullptr ? first->GetNextSibling() : nullptr; d != nullptr && !used; d = d->GetNextSibling()) {
      // The subprogram's own body is left out, so a recursive call alone does not make it used.
      if (d == c || !is_one_of(d, {RPN_ProcedureBody, RPN_FunctionBody})) continue;
      Node* list = first_from(nth_child(d, 1), RPN_StmtList);
      for (Node* q = list; q != nullptr && !used; q = q->GetNextNode()) {
        if (q->GetID() != RPN_QName || q->GetFirstChildNode() == nullptr) continue;
        if (name_text(q->GetFirstChildNode()) != name || q->GetParent() == nullptr) continue;
        // A name directly below one of these parents belongs to a declaration and is no call.
        if (!is_one_of(q->GetParent(), {RPN_ParamDeclItem, RPN_ProcedureBody, RPN_ProcedureSpec, RPN_FunctionSpec,
                                        RPN_FunctionBody}))
          used = true;
      }
    }
    if (!used) {
      for (Node* q = block_statements(ds); q != nullptr && !used; q = q->GetNextNode())
        if (q->GetID() == RPN_QName && GetQName(q) == name && q->GetParent() != nullptr &&
            q->GetParent()->GetID() != RPN_ParamDeclItem)
          used = true;
    }
    if (!used) rec(5603, n, e);
  }
  // Second pass, for rule 6401: each declaration is compared with those after it, and the later
  // one is reported. Name and parameter count must both agree, so run(a) beside run(a, b) passes
  // as an overload. Variables have count 0.
  for (Node* m = ds->GetFirstChildNode(); m != nullptr; m = m->GetNextSibling()) {
    String name;
    unsigned int count = 0;
    if (!is_one_of(m, {RPN_VariableDecl, RPN_ProcedureSpec, RPN_FunctionSpec}) || !GetVarInfo(m, name, count))
      continue;
    for (Node* o = m->GetNextSibling(); o != nullptr; o = o->GetNextSibling()) {
      String oname;
      unsigned int ocount = 0;
      if (!is_one_of(o, {RPN_VariableDecl, RPN_ProcedureSpec, RPN_FunctionSpec}) || !GetVarInfo(o, oname, ocount))
        continue;
      if (oname == name && ocount == count) rec(6401, o);
    }
  }
}

// 4806: the loop index is not used in the loop.
void AdviceWalk::for_stmt(Node* f) {
  // The index name and the loop body are found by their fixed places among the children. If either
  // is missing, the loop is left without a finding.
  Node* index = nth_child(nth_child(nth_child(f, 1), 0), 0);
  Node* body = nth_child(f, 5);
  if (index == nullptr || body == nullptr) return;
  // Stepping with GetNextNode would run on past the body, so the sibling behind the body marks
  // where to stop.
  Node* stop = body->GetNextSibling();
  String name = name_text(index);
  for (Node* q = body; q != nullptr && q != stop; q = q->GetNextNode())
    if (q->GetID() == RPT_Identifier_ && name_text(q) == name) return;
  rec(4806, index, index);
}

// 4601: a string literal holding a control character; 5809: a bare name
// selected from several tables.
void AdviceWalk::expr(Node* e) {
  // Two unrelated checks share this method, chosen by the category code: 209 for literals, 232 for
  // queries.
  unsigned int code = cat_code(e);
  if (code == 209) {
    Node* lit = e->GetFirstChildNode();
    if (lit == nullptr) return;
    String text = lit->GetRebuildedText();
    text.Unquote();
    for (unsigned long i = 0; i < text.length(); ++i) {
      unsigned char c = static_cast<unsigned char>(text.data()[i]);
      // Codes 1 to 31 count except the tab (9), so a line feed (10) inside the literal is
      // reported. The first hit returns, which keeps it to one finding per literal.
      if (c >= 1 && c <= 31 && c != 9) {
        rec(4601, e);
        return;
      }
    }
    return;
  }
  if (code != 232) return;
  Node* head = e->GetFirstChildNode();
  Node* from = first_after(head, RPN_From);
  Node* tables = nth_child(from, 1);
  // With a single table a bare name cannot be ambiguous, so the check needs at least two table
  // references directly in the FROM list.
  if (tables == nullptr || tables->CountChildrenWithID(RPN_TableRef) < 2) return;
  Node* list = nth_child(nth_child(head, 1), 0);
  if (list == nullptr || list->GetID() != RPN_SelectList) return;
  for (Node* t = list->GetFirstChildNode(); t != nullptr; t = t->GetNextSibling()) {
    if (t->GetID() != RPN_SelectItem) continue;
    Node* p = t->GetFirstChildNode();
    Node* r = nth_child(p, 0);
    Node* x = nth_child(r, 0);
    // Only items that are a name or a call (204) are examined. Calling cat_code before the null
    // test is fine, since it accepts null.
    if (cat_code(p) != 204 || p == nullptr || x == nullptr) continue;
    bool qualified = false;
    // A dot or a parameter list after the first part clears the item: t.id and now() pass, a plain
    // id is reported.
    for (Node* s = x->GetNextSibling(); s != nullptr; s = s->GetNextSibling())
      if (is_one_of(s, {RPT_Dot, RPN_ParamListEmpty, RPN_ParamList})) qualified = true;
    if (!qualified) rec(5809, t);
  }
}

// 6401: a name used in an assignment or expression equals a label.
void AdviceWalk::label(Node* l) {
  // The label's second child is its name. The search starts at the label and follows GetNextNode
  // from there, so names that stand before the label are not compared.
  Node* first = l->GetFirstChildNode();
  Node* second = nth_child(l, 1);
  if (first == nullptr || second == nullptr) return;
  String name = name_text(second);
  for (Node* q = first; q != nullptr; q = q->GetNextNode()) {
    // Names outside assignments and expressions are passed over, for example those in
    // declarations.
    if (q->GetID() != RPN_QName || !is_one_of(q->GetParent(), {RPN_Lhs, RPN_Expr})) continue;
    Node* c = q->GetFirstChildNode();
    if (c != nullptr && name_text(c) == name) rec(6401, c);
  }
}

// 5406, 5401, 5402: parameters never read or never written.
void AdviceWalk::param_decl(Node* p) {
  Node* g = p->GetFirstChildNode();
  Node* gname = nth_child(g, 0);
  if (gname == nullptr) return;
  String name = name_text(gname);
  Node* type = first_after(g, RPN_DataType);
  // Category 39 marks the types for which any mention counts as both read and written, see the
  // loop below.
  bool refcursor = type != nullptr && cat_code(type) == 39;
  bool in = first_after(g, RPT_IN) != nullptr;
  bool out = first_after(g, RPT_OUT) != nullptr;
  // A parameter without a mode is an IN parameter, the SQL default.
  if (!in && !out) in = true;
  Node* plist = p->GetParent();
  Node* sub = plist != nullptr ? plist->GetParent() : nullptr;
  // A procedure specification has no body in which the parameter could be used.
  if (sub != nullptr && sub->GetID() == RPN_ProcedureSpec) return;
  // Where the statements hang depends on the subprogram: for a constructor they follow the
  // specification node, otherwise they are a later sibling of the parameter list.
  Node* stmts = nullptr;
  if (sub != nullptr && sub->GetID() == RPN_ConstructorSpec)
    stmts = first_after(sub, RPN_StmtList);
  else if (plist != nullptr)
    stmts = first_after(plist, RPN_StmtList);
  bool read = false, written = false;
  for (Node* q = stmts; q != nullptr; q = q->GetNextNode()) {
    if (q->GetID() != RPN_QName || name_text(q->GetFirstChildNode()) != name || q->GetFirstChildNode() == nullptr)
      continue;
    if (refcursor) {
      read = written = true;
      break;
    }
    Node* parent = q->GetParent();
    // Three places count as a write: an INTO list, the left side of an assignment, and a bare name
    // passed as an argument, since the called routine may assign to it.
    if (out && !written) {
      if (is_one_of(parent, {RPN_IntoListClause, RPN_Lhs}) ||
          (is_one_of(parent, {RPN_Expr}) && cat_code(parent) == 204 && is_one_of(parent->GetParent(), {RPN_Param})))
        written = true;
    }
    // Any place but the left side of an assignment is a read. For an IN OUT parameter x the call
    // p(x) therefore sets both flags. The read flag stays false for a pure OUT parameter and the
    // write flag for a pure IN one.
    if (in && !read && !is_one_of(parent, {RPN_Lhs})) read = true;
    // Stops once the flags that the mode can set are set; further uses cannot change the outcome.
    if ((in && out && read && written) || (out && !in && written) || (in && !out && read)) break;
  }
  // Neither read nor written gives 5406 for any mode. The other two rules need IN OUT: 5401 when
  // it is read but not written, 5402 when it is written but not read.
  if (!read && !written)
    rec(5406, p);
  else if (in && out && read && !written)
    rec(5401, p);
  else if (in && out && written && !read)
    rec(5402, p);
}

// The statements of the block a declaration section belongs to: the first
// statement list after the section, or, where the grammar wraps the section
// in a statement of its own, after the nearest wrapper that has one.
Node* block_statements(Node* ds) {
  for (Node* a = ds; a != nullptr; a = a->GetParent()) {
    if (Node* list = first_after(a, RPN_StmtList)) return list;
    // The climb ends at the nearest block, so the statements of an outer block are not taken for
    // those of this section.
    if (a->GetID() == RPN_Block) break;
  }
  return nullptr;
}

// The first exception block among n and its following siblings, also where
// the grammar wraps it in a statement of a statement list.
Node* exception_block_from(Node* n) {
  for (; n != nullptr; n = n->GetNextSibling()) {
    if (n->GetID() == RPN_ExceptionBlock) return n;
    Node* inner = n->GetFirstChildNode();
    if (n->GetID() == RPN_Stmt && inner != nullptr && inner->GetID() == RPN_ExceptionBlock) return inner;
    // Just the direct statements of the list are examined. The exception block of a nested block
    // lies deeper and is not mistaken for this one.
    if (n->GetID() == RPN_StmtList)
      for (Node* st = inner; st != nullptr; st = st->GetNextSibling())
        if (st->GetID() == RPN_Stmt && st->GetFirstChildNode() != nullptr &&
            st->GetFirstChildNode()->GetID() == RPN_ExceptionBlock)
          return st->GetFirstChildNode();
  }
  return nullptr;
}

// The second child of a handler is the exception it names; of a qualified name the first part is
// compared.
bool handler_names(const Node* handler, const String& name) {
  Node* x = nth_child(handler, 1);
  if (x != nullptr && x->GetID() == RPN_QName) x = x->GetFirstChildNode();
  return x != nullptr && name_text(x) == name;
}

// The block's first child is skipped and the handlers are sought behind it. A null block names
// nothing, so callers can pass on a failed search directly.
bool block_names(const Node* exceptions, const String& name) {
  if (exceptions == nullptr) return false;
  Node* first = exceptions->GetFirstChildNode();
  for (Node* h = first != nullptr ? first->GetNextSibling() : nullptr; h != nullptr; h = h->GetNextSibling())
    if (handler_names(h, name)) return true;
  return false;
}

// 3007: the raised exception is handled right after the statement list;
// 3005: no enclosing block handles it.
void AdviceWalk::raise(Node* r) {
  Node* n = nth_child(r, 1);
  // A RAISE without a name passes the current exception on and has nothing to look up.
  if (n == nullptr || n->GetID() != RPN_QName) return;
  String name = GetQName(n);
  Node* parent = r->GetParent();
  Node* gp = parent != nullptr ? parent->GetParent() : nullptr;
  // Looks for the exception block behind the grandparent first, then behind the parent, because
  // the grammar can place it at either level.
  Node* own = first_after(gp, RPN_ExceptionBlock);
  if (own == nullptr && parent != nullptr) own = exception_block_from(parent->GetNextSibling());
  if (block_names(own, name)) rec(3007, r);
  // Climbs through all enclosing blocks and stops at the first that names the exception. With a
  // matching handler in the raise's own block the result is 3007 alone; with no match up to the
  // root it is 3005.
  for (Node* a = parent; a != nullptr; a = a->GetParent()) {
    if (a->GetID() != RPN_Block || a->GetFirstChildNode() == nullptr) continue;
    if (block_names(exception_block_from(a->GetFirstChildNode()->GetNextSibling()), name)) return;
  }
  rec(3005, r->GetFirstChildNode(), n);
}

// 5804: the select list is one COUNT call with arguments.
void AdviceWalk::select_list(Node* s) {
  // A comma means several columns, and the rule concerns a list of exactly one.
  for (Node* c = s->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
    if (c->GetID() == RPT_Comma) return;
  Node* e = nth_child(nth_child(s, 0), 0);
  if (e == nullptr || e->GetID() != RPN_Expr || cat_code(e) != 204) return;
  Node* u = e->GetFirstChildNode();
  if (u == nullptr || GetQName(u) != "count") return;
  // The arguments are a child of the name node itself. A COUNT whose name node holds no parameter
  // list gives no finding.
  for (Node* c = u->GetFirstChildNode() != nullptr ? u->GetFirstChildNode()->GetNextSibling() : nullptr; c != nullptr;
       c = c->GetNextSibling())
    if (c->GetID() == RPN_ParamList) {
      rec(5804, s);
      return;
    }
}

// 5808: a call in a WHERE clause without a name among its arguments.
void AdviceWalk::param_list(Node* pl) {
  // The search stops at whichever comes first, a WHERE or another parameter list. In WHERE f(g(1))
  // = x the list of g meets that of f first and is skipped, so just the outermost call is judged.
  Node* near = pl->FindNearestAncestor(RPN_Where, RPN_ParamList, RPN_Where, RPN_Where);
  if (near == nullptr || near->GetID() != RPN_Where) return;
  Node* parent = pl->GetParent();
  Node* last = parent->GetLastChildNode();
  for (Node* p = pl->GetFirstChildNode(); p != nullptr; p = p->GetNextSibling()) {
    if (p->GetID() != RPN_Param) continue;
    // One name anywhere in the arguments settles it: f(id) passes, f(1) is reported.
    for (Node* q = p->GetFirstChildNode(); q != nullptr && q != last; q = q->GetNextNode())
      if (q->GetID() == RPN_QName) return;
  }
  rec(5808, pl);
}

// Kinds whose subtrees the walk reviews; every other kind ends the descent.
const unsigned int kWalkSet[] = {
#include "analysis/advice_walk_set.inc"
};

// The table is copied and sorted at the first call because binary_search needs ascending order, so
// entries of the included list may stand in any order. A static local is initialised once, even
// with several threads.
bool in_walk_set(unsigned int kind) {
  static const std::vector<unsigned int> sorted = [] {
    std::vector<unsigned int> v(std::begin(kWalkSet), std::end(kWalkSet));
    std::sort(v.begin(), v.end());
    return v;
  }();
  return std::binary_search(sorted.begin(), sorted.end(), kind);
}

}  // namespace

void CreateAdvice(Chunk* chunk) {
  if (chunk == nullptr) return;
  // Drops just the findings; scopes and flow graph of the same state stay. The pointer is set to
  // null because Recommend makes a new table only when it finds none, and a walk without findings
  // must read as null.
  if (chunk->SideIfMade() != nullptr && chunk->SideIfMade()->m_code_analysis != nullptr) {
    delete chunk->SideIfMade()->m_code_analysis->recommendations;
    chunk->SideIfMade()->m_code_analysis->recommendations = nullptr;
  }
  AdviceWalk(chunk).Run(chunk->m_root);
}

}  // namespace ZK7NS
