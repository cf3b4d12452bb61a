// Chunk analysis: the walk over a chunk's tree that opens scopes and
// registers declarations and usages, the resolution of the queued usages and
// the text of the scope tree before and after it.
#include <vector>

#include "analysis/advice.h"
#include "analysis/scopes.h"
#include "model/categories.h"
#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "model/node.h"

namespace ZK7NS {

namespace {

// Counts children from zero. A null node or too few children gives null, so calls can be nested
// without checks in between.
Node* nth(const Node* n, unsigned int i) {
  Node* c = n != nullptr ? n->GetFirstChildNode() : nullptr;
  while (c != nullptr && i-- > 0) c = c->GetNextSibling();
  return c;
}

Node* first_child_of(const Node* n, unsigned int kind) { return n != nullptr ? n->FindChildWithID(kind) : nullptr; }

// The search starts at n itself and goes on along its siblings, so a caller may pass a null result
// straight in.
Node* first_from(Node* n, unsigned int kind) {
  for (; n != nullptr; n = n->GetNextSibling())
    if (n->GetID() == kind) return n;
  return nullptr;
}

// A missing node or category yields 32, which matches no case in declare_type and is not the 232
// that opens a query scope.
unsigned int cat_code(const Node* n) { return n != nullptr && n->GetCat() != nullptr ? n->GetCat()->GetName() : 32; }

// The fallback is a string of two quote characters, not an empty string, so a scope without a
// readable name still shows something in the dump.
String name_of_first_child(const Node* n) {
  Node* c = n != nullptr ? n->GetFirstChildNode() : nullptr;
  return c != nullptr ? c->GetAnalysisName() : String("\"\"");
}

struct ScopeSpec {
  const char* type;
  const char* name;  // null: the analysis name of a routine's or package's name
  bool unnamed;
  bool sql;
};

// The scope a node opens, or false.
bool opens_scope(const Node* n, ScopeSpec& spec, String& name) {
  switch (n->GetID()) {
    case RPN_Chunk: spec = {"command", "", true, false}; break;
    case RPN_Block: spec = {"block", "<anonymous>", false, false}; break;
    case RPN_Delete: spec = {"delete", "", false, true}; break;
    case RPN_Insert: spec = {"insert", "", false, true}; break;
    case RPN_Merge: spec = {"merge", "", false, true}; break;
    case RPN_Update: spec = {"update", "", false, true}; break;
    case RPN_Expr:
      // An expression opens a scope only with category 232; other expressions are walked as part
      // of the enclosing scope.
      if (n->GetCat() == nullptr || cat_code(n) != 232) return false;
      spec = {"query", "", false, true};
      break;
    case RPN_IntoListClause: spec = {"into_list", "", false, false}; break;
    case RPN_LoopStmt: spec = {"loop", "?", false, false}; break;
    case RPN_PackageSpec:
      spec = {"package", nullptr, false, false};
      name = name_of_first_child(nth(n, 1));
      return true;
    case RPN_PackageBody:
      spec = {"package_body", nullptr, false, false};
      // A package body has its name one child further on than the other routines and packages:
      // index 2 here, index 1 elsewhere.
      name = name_of_first_child(nth(n, 2));
      return true;
    case RPN_ProcedureBody: spec = {"procedure_body", nullptr, false, false}; break;
    case RPN_ProcedureSpec: spec = {"procedure_spec", nullptr, false, false}; break;
    case RPN_FunctionBody: spec = {"function_body", nullptr, true, false}; break;
    case RPN_FunctionSpec: spec = {"function_spec", nullptr, true, false}; break;
    default: return false;
  }
  name = spec.name != nullptr ? String(spec.name) : name_of_first_child(nth(n, 1));
  return true;
}

// Registers the type only if the declaration has a name and a data type stands at or after that
// name among its siblings.
void declare_type(Scope* scope, Node* spec) {
  Node* n = first_child_of(spec, RPN_QName);
  Node* t = first_from(n, RPN_DataType);
  if (n == nullptr || t == nullptr) return;
  switch (cat_code(t)) {
    case 35: case 41: case 42: case 43: case 44: case 51: {
      Node* i = first_child_of(t, RPN_DataType);
      Node* q = first_child_of(i, RPN_QName);
      // The inner type's name is its QName, or else its Alias. Both i and q may still be null
      // here, since first_child_of passes null through.
      if (q == nullptr) q = first_child_of(i, RPN_Alias);
      scope->AddTypeDecl(spec, n, t, i, q);
      break;
    }
    case 34: case 45: case 46: {
      // The type declaration must exist before its members, because each member is given a pointer
      // to it; the finished member list is handed over after the loop.
      TypeDecl* td = scope->AddTypeDecl(spec, n, t);
      std::vector<MemberDecl*> members;
      // For the children "spec , spec" the first step lands on the comma, the second on the next
      // spec. Two foreign nodes in a row end the loop.
      for (Node* c = first_child_of(t, RPN_ColumnSpec); c != nullptr && c->GetID() == RPN_ColumnSpec;) {
        Node* mn = first_child_of(c, RPN_QName);
        Node* mt = first_from(mn, RPN_DataType);
        Node* mtn = first_child_of(mt, RPN_QName);
        MemberDecl* m = new MemberDecl(scope, c, mn, mt, mtn, td);
        scope->AddMemberDecl(m);
        members.push_back(m);
        c = c->GetNextSibling();
        if (c != nullptr && c->GetID() != RPN_ColumnSpec) c = c->GetNextSibling();  // one separator
      }
      td->SetMemberDeclList(members);
      break;
    }
    case 36:
      scope->AddTypeDecl(spec, n, t, nullptr, nullptr);
      break;
    default:
      break;
  }
}

}  // namespace

// Gathers the whole tree level by level before deleting anything, so no child list is read from a
// scope already gone, and deep nesting costs no call stack.
ScopeAnalysis::~ScopeAnalysis() {
  std::vector<Scope*> all;
  if (root != nullptr) all.push_back(root);
  for (size_t i = 0; i < all.size(); ++i)
    for (Scope* c : all[i]->m_children) all.push_back(c);
  for (Scope* s : all) delete s;
}

void ScopeAnalysis::PushScope(Node* node, const String& type, const String& name, bool unnamed, bool sql) {
  Scope* s = new Scope(this, current, node, type, name, unnamed, sql);
  if (root == nullptr) root = s;
  current = s;
}

// The root is never left: popping it keeps it current, so a second walk on the same object would
// nest its scopes under the first root.
void ScopeAnalysis::PopScope() {
  if (current != nullptr && current->m_parent != nullptr) current = current->m_parent;
}

// Meant to run once the walk is over, when the declarations it registers are in place. The queue
// is emptied, so a second call does nothing.
void ScopeAnalysis::ResolveQueuedUsages() {
  for (AnyUsage* u : queue) u->ResolveDefs();
  queue.clear();
}

void ScopeAnalysis::Analyze(Node* top) {
  // One entry per open node, kept on an explicit stack in place of recursion, so the depth of the
  // tree does not use up the call stack.
  struct Frame {
    Node* node;
    Node* next;   // next child to walk
    bool popped;  // the node opened a scope
  };
  std::vector<Frame> stack;
  // The UPDATE and column nodes among the walked node's ancestors, counted
  // on the way down: asking each node for its ancestors costs a walk up a
  // tree that long expression chains make as deep as they are long.
  if (top == nullptr) return;
  // The walk may start inside a larger tree, so the counts begin with what lies above top. That
  // share is never subtracted again.
  int updates = top->FindAncestor(RPN_Update) != nullptr ? 1 : 0;
  int columns = top->FindAncestor(RPN_Column) != nullptr ? 1 : 0;
  // Returning from visit leaves the node's children unwalked; breaking out of the switch pushes a
  // frame, so that they are walked too.
  auto visit = [&](Node* n) {
    Scope* scope = current;
    switch (n->GetID()) {
      case RPN_ConstantDecl: case RPN_VariableDecl: case RPN_ParamDeclItem: {
        if (scope == nullptr) return;
        Node* d = first_child_of(n, RPN_DataType);
        Node* t = d != nullptr ? d->GetFirstChildNode() : nullptr;
        // An alias is looked through one level, so the declaration gets the node beneath it.
        if (t != nullptr && t->GetID() == RPN_Alias) t = t->GetFirstChildNode();
        scope->AddVarDecl(n, n->GetFirstChildNode(), d, t);
        return;
      }
      case RPN_Label: {
        if (scope == nullptr) return;
        Node* first = n->GetFirstChildNode();
        scope->AddLabelDecl(n, first != nullptr ? first->GetNextNode() : nullptr);
        return;
      }
      case RPN_Lhs:
        // The left side's children are not walked, so its name is not registered a second time by
        // the QName case. Inside an UPDATE nothing is registered for it.
        if (scope != nullptr && updates == 0) scope->AddVarUsage(n->GetFirstChildNode());
        return;
      case RPN_QName:
        if (scope != nullptr && columns == 0) scope->AddVarUsage(n);
        break;
      case RPN_TypeSpec:
        if (scope != nullptr) declare_type(scope, n);
        return;
      // Subtrees of these kinds are skipped whole: no scope is opened and no usage or declaration
      // registered from inside them.
      case RPN_ForStmt: case RPN_CursorSpec: case RPN_DataType: case RPN_CursorDecl:
        return;
      default:
        break;
    }
    ScopeSpec spec;
    String name;
    bool opened = opens_scope(n, spec, name);
    if (opened) PushScope(n, String(spec.type), name, spec.unnamed, spec.sql);
    // Counted only when a frame is pushed as well, so each increment has its decrement when that
    // frame is popped.
    if (n->GetID() == RPN_Update) ++updates;
    if (n->GetID() == RPN_Column) ++columns;
    stack.push_back({n, n->GetFirstChildNode(), opened});
  };
  visit(top);
  while (!stack.empty()) {
    Frame& f = stack.back();
    if (f.next != nullptr) {
      Node* child = f.next;
      // The frame must be advanced before visit runs: visit can push onto the stack, and a
      // reallocation would leave f dangling.
      f.next = child->GetNextSibling();
      visit(child);
      continue;
    }
    // Copied out because f is gone after pop_back.
    bool opened = f.popped;
    if (f.node->GetID() == RPN_Update) --updates;
    if (f.node->GetID() == RPN_Column) --columns;
    stack.pop_back();
    if (opened) PopScope();
  }
}

void DeleteScopeAnalysis(ScopeAnalysis* analysis) { delete analysis; }

// The result points into the chunk's own text buffer and holds until the next analysis of that
// chunk. Without a tree it is an empty literal, and the earlier scopes and text stay as they were.
const char* ChunkAnalysis(Chunk* chunk) {
  if (chunk->m_root == nullptr) return "";
  CodeAnalysisState& state = CodeAnalysisOf(chunk);
  // Each analysis starts afresh: the previous scope tree goes, so the new
  // one is not nested under it.
  DeleteScopeAnalysis(state.scopes);
  state.scopes = new ScopeAnalysis;
  ScopeAnalysis& a = *state.scopes;
  a.Analyze(chunk->m_root);
  String& text = chunk->Texts().m_analysis_text;
  text = String();
  text += "\n\n********* before resolution ***********\n\n";
  if (a.root != nullptr) a.root->Dump(text, String());
  // Resolution comes between the two dumps, so the first shows the usages still queued and the
  // second shows the same tree with the outcome.
  a.ResolveQueuedUsages();
  text += "\n\n********* AFTER RESOLUTION ************\n\n";
  if (a.root != nullptr) a.root->Dump(text, String());
  return text.data();
}

}  // namespace ZK7NS
