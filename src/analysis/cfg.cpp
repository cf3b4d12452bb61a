// Control-flow graph: node kinds and their links, the builder (one step per
// parse node, run on an explicit stack so that deep trees cost no machine
// stack), labels and danglers, the successor walk and the text dump with
// its consistency lines, and the "DumpCFG" diagnostics file.
#include "analysis/cfg.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>

#include "analysis/advice.h"
#include "base/app_services.h"
#include "base/diag.h"
#include "base/file_util.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/kind_names.h"
#include "model/kind_names_enum.h"
#include "model/model_services.h"
#include "model/node.h"

namespace ZK7NS {

namespace {

// Ids start at 1, so the dump can print 0 for "no successor" without meaning a real node. One
// counter serves the whole process, so ids keep rising from chunk to chunk.
std::atomic<unsigned int> g_next_element_id{1};
// Set once the first dump of the process has replaced the dump file.
std::atomic<bool> g_dump_file_started{false};
// The THEN successor of the last node dumped in the process; only compared.
std::atomic<const CFN*> g_prev_successor{nullptr};

}  // namespace

// ---- nodes

CFN::CFN(Node* node, Class cls)
    : m_id(g_next_element_id.fetch_add(1)), m_class(cls), m_node(node), m_then_pred(nullptr), m_else_pred(nullptr),
      m_then_succ(nullptr) {}

// The result tells the caller which side was used: false for THEN, true for ELSE. A plain node has
// one way out, so a second call replaces the first successor.
bool CFN::SetSuccessor(CFN* next) {
  m_then_succ = next;
  return false;
}

// This is the kind of the parse node (an RPN_ or RPT_ value), not the element number that GetId()
// gives; -1 stands for a node without a parse node.
int CFN::GetASTNodeID() const { return m_node != nullptr ? static_cast<int>(m_node->GetID()) : -1; }

Node* CFN::GetASTParentNode() const { return m_node != nullptr ? m_node->GetParent() : nullptr; }

int CFN::GetASTParentNodeID() const {
  Node* p = GetASTParentNode();
  return p != nullptr ? static_cast<int>(p->GetID()) : -1;
}

// The first four characters of the kind name are dropped, so "RPN_Block" would give "Block"; a
// name of four characters or fewer gives an empty string.
String CFN::GetASTNodeName() const {
  if (m_node == nullptr) return String("n/a");
  const char* name = RpNameOfKind(m_node->GetID());
  if (name == nullptr) return String();
  return String(strlen(name) > 4 ? name + 4 : "");
}

Chunk* CFN::GetChunk() const { return m_node != nullptr ? m_node->GetChunk() : nullptr; }

// The ZK7NS:: qualifier is needed: inside the class the plain name finds this one-argument member
// and hides the namespace function.
void CFN::Recommend(unsigned int rule) const {
  Chunk* chunk = GetChunk();
  if (chunk != nullptr) ZK7NS::Recommend(chunk, rule, m_node, nullptr);
}

const char* CFN::MakeHashKey(const CFN* node, char* buffer, unsigned int size) {
  snprintf(buffer, size, "%p", static_cast<const void*>(node));
  return buffer;
}

// The order of calls decides the branch: the first successor becomes THEN, and any later one
// becomes or replaces ELSE. The builder must therefore hang the body on a splitter before it links
// the way round it. With an empty body the same collector is linked twice and ends up on both
// sides.
bool CFN_Splitter::SetSuccessor(CFN* next) {
  if (m_then_succ == nullptr) {
    m_then_succ = next;
    m_else_succ = nullptr;
    return false;
  }
  m_else_succ = next;
  return true;
}

// SetSuccessor runs first because its result picks the list. A node is held by at most one THEN
// list and one ELSE list, so it leaves its former owner's list before it joins this one; that also
// covers being linked to the same collector again on the same side.
void CFN_Collector::LinkPredecessor(CFN* p) {
  if (p == nullptr) return;
  if (p->SetSuccessor(this)) {
    if (p->m_else_list_owner != nullptr) p->m_else_list_owner->m_else_preds.Remove(p);
    m_else_preds.AddTail(p);
    p->m_else_list_owner = this;
  } else {
    if (p->m_then_list_owner != nullptr) p->m_then_list_owner->m_then_preds.Remove(p);
    m_then_preds.AddTail(p);
    p->m_then_list_owner = this;
  }
}

// Nodes are freed from the flat list and not by following links, so a node that no path reaches is
// freed too, and loops in the graph do no harm.
ControlFlowGraph::~ControlFlowGraph() {
  for (CFN* n : nodes) delete n;
}

// ---- chunk state

namespace {

// Makes the graph on first use. GraphOf() is the read-only counterpart and returns null when there
// is none.
ControlFlowGraph& graph(Chunk* chunk) {
  CodeAnalysisState& state = CodeAnalysisOf(chunk);
  if (state.cfg == nullptr) state.cfg = new ControlFlowGraph;
  return *state.cfg;
}

// Registers each new node with the chunk's graph, which owns it from then on; builder code must
// not delete nodes itself.
template <class T>
T* make(Chunk* chunk, Node* n) {
  T* node = new T(n);
  graph(chunk).nodes.push_back(node);
  return node;
}

// X attached after P: P's successor, and X's predecessor of that kind.
void attach(CFN* p, CFN* x) {
  // A null on either side makes no link, so a rule may be started without a node that control
  // comes from.
  if (p == nullptr || x == nullptr) return;
  if (p->SetSuccessor(x))
    x->SetElsePredecessor(p);
  else
    x->SetThenPredecessor(p);
}

// The arguments run opposite to attach(): target first, then the node that leads to it. The cast
// is unchecked, so `c` must have been made as a CFN_Collector.
void link(CFN* c, CFN* x) { static_cast<CFN_Collector*>(c)->LinkPredecessor(x); }

// Zero-based, and keyword tokens count as children: in an IF statement index 0 is the keyword and
// index 1 the condition. A null parent or too large an index gives null, so calls can be nested
// without checks.
Node* child(const Node* n, unsigned int index) {
  Node* c = n != nullptr ? n->GetFirstChildNode() : nullptr;
  for (; c != nullptr && index > 0; --index) c = c->GetNextSibling();
  return c;
}

Node* next(const Node* n) { return n != nullptr ? n->GetNextSibling() : nullptr; }

bool is(const Node* n, unsigned int kind) { return n != nullptr && n->GetID() == kind; }

// The search begins after `n`, so `n` itself is not a candidate even when it has the wanted kind.
Node* later_sibling(const Node* n, unsigned int kind) {
  for (Node* s = next(n); s != nullptr; s = s->GetNextSibling())
    if (s->GetID() == kind) return s;
  return nullptr;
}

// A declaration part: a DeclSet, or the statement list that wraps one.
bool is_decl_part(const Node* n) {
  if (is(n, RPN_DeclSet)) return true;
  return is(n, RPN_StmtList) && is(child(n, 0), RPN_Stmt) && is(child(child(n, 0), 0), RPN_DeclSet);
}

// The statement list that a block runs: its first statement list that is
// not the declaration part.
Node* block_body(const Node* block) {
  for (Node* c = child(block, 0); c != nullptr; c = c->GetNextSibling())
    if (is(c, RPN_StmtList) && !is_decl_part(c)) return c;
  return nullptr;
}

// The exception block of a body: the body's next sibling, or the last
// statement of the body; `stop` is the statement that holds it (threading
// of the body ends before it).
Node* exception_block(const Node* body, Node*& stop) {
  // `stop` stays null when the exception block is a sibling of the body, because threading the
  // body's children does not meet it then.
  stop = nullptr;
  if (body == nullptr) return nullptr;
  if (is(next(body), RPN_ExceptionBlock)) return next(body);
  for (Node* c = body->GetLastChildNode(); c != nullptr; c = c->GetPrevSibling()) {
    if (c->IsTokenNode()) continue;  // the closing ";"
    if (is(c, RPN_Stmt) && is(child(c, 0), RPN_ExceptionBlock)) {
      stop = c;
      return child(c, 0);
    }
    if (is(c, RPN_ExceptionBlock)) {
      stop = c;
      return c;
    }
    // Only the last child that is not a token can hold the exception block; an earlier one is not
    // searched for.
    break;
  }
  return nullptr;
}

// Drops the label brackets and colons wherever they stand: "<<outer>>" becomes "outer". Other
// characters, blanks included, are kept.
String label_name(const Node* n) {
  String text = n->GetRebuildedText();
  String out;
  for (unsigned long i = 0; i < text.length(); ++i) {
    char ch = text.data()[i];
    if (ch == '<' || ch == '>' || ch == ':') continue;
    char one[2] = {ch, 0};
    out += one;
  }
  return out;
}

// ---- the builder

// One pending step: CFG over a node, or the threading of a node's children
// (up to `stop`). `state` says where the rule resumes after a call.
struct Frame {
  Frame(bool t, Node* node, CFN* pred) : thread(t), n(node), p(pred) {}
  bool thread;
  Node* n;
  // Where control comes from. In a threading frame it moves forward: after each child it becomes
  // that child's end node.
  CFN* p;
  int state = 0;
  Node* stop = nullptr;
  // `c` is the collector where the ways through the construct meet, `s` the current splitter, and
  // `cur` the node on which the next test or alternative is hung. `a`, `b` and `e` are places in
  // the parse tree whose meaning depends on the rule and its state. All of them live here because
  // a step function returns at each nested call and loses its locals.
  CFN* c = nullptr;
  CFN* s = nullptr;
  CFN* cur = nullptr;
  Node* a = nullptr;
  Node* b = nullptr;
  Node* e = nullptr;
  String label;
};

// Each step_ function is a routine that can be resumed. It returns a request to build a child and
// is entered again with `ret`, the node where control stands after that child. State 0 is the
// first entry, where `f.p` and not `ret` is the way in.
class Builder {
 public:
  explicit Builder(Chunk* chunk) : m_chunk(chunk) {}
  CFN* Run(Node* n, CFN* p);

 private:
  // What a step asks for: a call (push) or its result (pop).
  struct Step {
    // When false, only `result` counts; when true, the other fields describe the frame to push.
    bool call;
    bool thread;
    Node* n;
    CFN* p;
    Node* stop;
    CFN* result;
  };
  // Builds `n` by its own kind, after `p`. The resume state is stored before the push, so the rule
  // must have saved all it still needs in the frame by now.
  static Step call(Frame& f, int resume, Node* n, CFN* p) {
    f.state = resume;
    return Step{true, false, n, p, nullptr, nullptr};
  }
  // Builds the children of `n` one after another but not `n` itself, so `n` gets no graph node
  // from this.
  static Step thread(Frame& f, int resume, Node* n, CFN* p, Node* stop = nullptr) {
    f.state = resume;
    return Step{true, true, n, p, stop, nullptr};
  }
  static Step done(CFN* result) { return Step{false, false, nullptr, nullptr, nullptr, result}; }

  Step step(Frame& f, CFN* ret);
  Step step_thread(Frame& f, CFN* ret);
  Step step_chunk(Frame& f, CFN* ret);
  Step finish_body(Frame& f, CFN* ret);
  Step step_block(Frame& f, CFN* ret);
  Step step_routine(Frame& f, CFN* ret);
  Step step_init_routine(Frame& f, CFN* ret);
  Step step_if(Frame& f, CFN* ret);
  Step step_case(Frame& f, CFN* ret);
  Step step_loop(Frame& f, CFN* ret);
  Step step_exceptions(Frame& f, CFN* ret);
  Step step_return(Frame& f, CFN* ret, bool raise);
  Step step_trigger(Frame& f, CFN* ret);
  Step step_var_decl(Frame& f, CFN* ret);
  Step step_loop_index(Frame& f, CFN* ret);
  void chunk_end();

  template <class T>
  T* mk(Node* n) {
    return make<T>(m_chunk, n);
  }

  Chunk* m_chunk;
};

CFN* Builder::Run(Node* n, CFN* p) {
  std::vector<Frame> stack;
  stack.push_back(Frame(false, n, p));
  CFN* ret = p;
  while (!stack.empty()) {
    // The step is taken by value, because the frame reference passed here dies as soon as the
    // stack is popped or grows.
    Step s = stack.back().thread ? step_thread(stack.back(), ret) : step(stack.back(), ret);
    if (!s.call) {
      ret = s.result;
      stack.pop_back();
    } else if (s.n == nullptr) {
      // No frame is pushed, and the same rule is entered again at its resume state with `p` as the
      // result. This lets rules pass optional parts, such as a missing DEFAULT or declaration
      // part, without testing for them.
      ret = s.p;  // nothing to build: control stays where it was
    } else {
      Frame f(s.thread, s.n, s.p);
      f.stop = s.stop;
      stack.push_back(f);
    }
  }
  return ret;
}

// For children A, B, C, A is built after `f.p`, B after A's end and C after B's end; C's end is
// the result. With no children the result is `f.p` unchanged.
Builder::Step Builder::step_thread(Frame& f, CFN* ret) {
  if (f.state == 0) {
    f.a = child(f.n, 0);
  } else {
    f.p = ret;
    f.a = next(f.a);
  }
  if (f.a == nullptr || f.a == f.stop) return done(f.p);
  return call(f, 1, f.a, f.p);
}

Builder::Step Builder::step(Frame& f, CFN* ret) {
  switch (f.n->GetID()) {
    case RPN_Chunk:
      return step_chunk(f, ret);
    // The walk does not go below these kinds; control passes by them without a node.
    case RPN_PackageSpec: case RPN_PackageBody: case RPN_TypeSpec: case RPN_TypeBody: case RPN_QName:
      return done(f.p);
    case RPN_Expr: case RPN_Select: case RPN_Insert: case RPN_MultiInsert: case RPN_Merge: case RPN_Update:
    case RPN_Delete: case RPN_CursorDecl: case RPN_Commit: case RPN_CloseStmt: case RPN_AssignStmt: {
      CFN* x = mk<CFN>(f.n);
      attach(f.p, x);
      // Turns this frame into a threading frame, so that later entries go straight to step_thread.
      // `f.state` is still 0, which makes it start at the first child, and `f.p` must be the new
      // node so that nested parts follow it.
      f.thread = true;
      f.p = x;
      return step_thread(f, ret);
    }
    // Gets its own node, but unlike the statements above its children are not visited.
    case RPN_OpenStmt: {
      CFN* x = mk<CFN>(f.n);
      attach(f.p, x);
      return done(x);
    }
    case RPN_Assign:
      // The right-hand side comes before the target, in the order of evaluation and not of the
      // text. Both are threaded, so it is their children that may get nodes.
      if (f.state == 0) return thread(f, 1, child(f.n, 2), f.p);
      if (f.state == 1) return thread(f, 2, child(f.n, 0), ret);
      return done(ret);
    case RPN_VariableDecl:
      return step_var_decl(f, ret);
    case RPN_LoopIndexDecl:
      return step_loop_index(f, ret);
    case RPN_Label:
      // A label makes no node. It is bound to `f.p`, the node control stands on when the label is
      // reached.
      AddCFGLabel(m_chunk, label_name(f.n), f.p, f.n);
      return done(f.p);
    case RPN_Block:
      return step_block(f, ret);
    case RPN_ProcedureBody: case RPN_FunctionBody:
      return step_routine(f, ret);
    case RPN_PackageInitRoutine:
      return step_init_routine(f, ret);
    case RPN_IfStmt:
      return step_if(f, ret);
    case RPN_Case: case RPN_CaseStmt:
      return step_case(f, ret);
    case RPN_ForStmt: case RPN_CursorForStmt: case RPN_LoopStmt: case RPN_WhileStmt:
      return step_loop(f, ret);
    case RPN_ExceptionBlock:
      return step_exceptions(f, ret);
    case RPN_ExitStmt: {
      if (f.state == 0) {
        Node* e = child(f.n, 1);
        if (is(e, RPN_EndLabel)) {
          f.label = e->GetRebuildedText();
          e = next(e);
        }
        // The WHEN condition: inside an ExitWhen node, or after the WHEN.
        Node* cond = is(e, RPN_ExitWhen) ? child(e, 1) : next(e);
        // A null `cond` is fine here: the rule resumes in state 1 with `ret` equal to `f.p`, just
        // as the plain EXIT below does.
        if (e != nullptr) return call(f, 1, cond, f.p);
        ret = f.p;
      }
      CFN_Collector* c = mk<CFN_Collector>(f.n);
      CFN* s = mk<CFN_Splitter>(child(f.n, 0));
      // THEN leads to the jump node `x`, which keeps no successor and is queued as a dangler; ELSE
      // leads to the collector, where the following statements continue. `x` must be attached
      // before the collector is linked, or the two sides swap. A plain EXIT gets the same shape,
      // so the code after it stays connected.
      attach(ret, s);
      CFN* x = mk<CFN>(child(f.n, 0));
      attach(s, x);
      QueueDangler(m_chunk, "exit", x, f.label);
      link(c, s);
      return done(c);
    }
    case RPN_GotoStmt: {
      CFN* s = mk<CFN_Splitter>(child(f.n, 0));
      attach(f.p, s);
      Node* target = child(f.n, 1);
      String label = target != nullptr ? target->GetRebuildedText() : String();
      CFN_Collector* c = mk<CFN_Collector>(f.n);
      CFN* x = mk<CFN>(child(f.n, 0));
      // Same shape as EXIT: the open jump on THEN, the way on to the next statement on ELSE.
      attach(s, x);
      QueueDangler(m_chunk, "goto", x, label);
      link(c, s);
      return done(c);
    }
    case RPN_ReturnStmt:
      return step_return(f, ret, false);
    case RPN_RaiseStmt:
      return step_return(f, ret, true);
    case RPN_TriggerBody:
      return step_trigger(f, ret);
    default:  // RPN_StmtList, RPN_CreateTrigger, RPN_ProcOrTableOp, RPN_CommonTableClause and the rest
      f.thread = true;
      return step_thread(f, ret);
  }
}

// chunk_end() runs only after all statements have been threaded, when every label and dangler of
// the chunk is known.
Builder::Step Builder::step_chunk(Frame& f, CFN* ret) {
  if (f.state == 0) {
    CFN* x = mk<CFN>(f.n);
    attach(f.p, x);
    return thread(f, 1, f.n, x);
  }
  chunk_end();
  return done(ret);
}

// After the chunk's statements: the dangler names are matched against the
// labels (for a later fix-up), and the graph is dumped when asked for.
void Builder::chunk_end() {
  ControlFlowGraph& g = graph(m_chunk);
  ZK7NSRK::DLList<CFG_label_item>::Iter it(&g.danglers);
  for (CFG_label_item* d = it.GetFirst(); d != nullptr; d = it.GetNext()) {
    long dot = d->name.ReverseFind('.');
    if (dot < 0) continue;
    String last = d->name.Mid(dot + 1, d->name.length());
    String prefix = d->name.Left(dot);
    while (!prefix.IsEmpty()) {
      String candidate = prefix;
      candidate += ".";
      candidate += last;
      if (FindLabel(m_chunk, candidate) != nullptr) break;
      long cut = prefix.ReverseFind('.');
      if (cut < 0) break;
      prefix = prefix.Left(cut);
    }
  }
  const Diag& diag = *Diag::Instance();
  if (diag.GetValue("DumpCFG") == nullptr) return;
  String text;
  text.printf("\n\n\n%s\n", "(anonymous)");
  DumpCFG(m_chunk, text);
  WriteCFGDumpFile(diag, text);
}

// The default value is built first, then the first two children in order, then the constraint.
// Parts that are absent leave control where it was.
Builder::Step Builder::step_var_decl(Frame& f, CFN* ret) {
  Node* first = child(f.n, 0);
  switch (f.state) {
    case 0:
      return call(f, 1, later_sibling(first, RPN_Default), f.p);
    case 1:
      return call(f, 2, first, ret);
    case 2:
      return call(f, 3, child(f.n, 1), ret);
    case 3:
      return call(f, 4, later_sibling(first, RPN_Constraint), ret);
    default:
      return done(ret);
  }
}

// For children such as i, IN, REVERSE, 1, "..", 10 this builds i, then 1, then 10: the node after
// the first child is skipped, then REVERSE if present, then the one between the bounds. A
// declaration with a single child ends after it.
Builder::Step Builder::step_loop_index(Frame& f, CFN* ret) {
  Node* first = child(f.n, 0);
  switch (f.state) {
    case 0:
      return call(f, 1, first, f.p);
    case 1: {
      if (next(first) == nullptr) return done(ret);
      Node* r = next(next(first));
      if (r != nullptr && (r->GetID() == RPT_REVERSE || r->GetID() == RPN_Reverse)) r = next(r);
      f.a = r;
      return call(f, 2, r, ret);
    }
    case 2:
      return call(f, 3, next(next(f.a)), ret);
    default:
      return done(ret);
  }
}

// After a body (state 2): its end joins the collector, then the exception
// handlers, or the splitter itself when there are none (state 3: after the
// handlers).
Builder::Step Builder::finish_body(Frame& f, CFN* ret) {
  // The body's end is linked before the splitter's other side is used. If the body built nothing,
  // `ret` is the splitter itself, and this link takes its THEN side, leaving ELSE for the handlers
  // or the collector.
  link(f.c, ret);
  // The handlers start from the splitter and not from the body's end, so they form its ELSE
  // branch.
  if (f.state == 2 && f.e != nullptr) return call(f, 3, f.e, f.s);
  if (f.state == 2) link(f.c, f.s);
  return done(f.c);
}

Builder::Step Builder::step_block(Frame& f, CFN* ret) {
  switch (f.state) {
    case 0: {
      f.c = mk<CFN_Collector>(f.n);
      f.s = mk<CFN_Splitter>(f.n);
      // The splitter comes before the declaration part, so declarations and body both lie on its
      // THEN side.
      attach(f.p, f.s);
      Node* first = child(f.n, 0);
      return call(f, 1, is_decl_part(first) ? first : nullptr, f.s);
    }
    case 1:
      f.a = block_body(f.n);
      f.e = exception_block(f.a, f.b);
      // Threading stops at `f.b`, the statement that holds the exception block; otherwise the
      // handlers would be built once as part of the body and again by finish_body().
      return thread(f, 2, f.a, ret, f.b);
    default:
      return finish_body(f, ret);
  }
}

// Procedure and function bodies: the routine's name part, then a splitter
// for its block, the block's statements and its exception handlers. The
// declarations of the routine get no nodes.
Builder::Step Builder::step_routine(Frame& f, CFN* ret) {
  switch (f.state) {
    case 0:
      f.c = mk<CFN_Collector>(f.n);
      return call(f, 1, child(f.n, 1), f.p);
    case 1: {
      // The routine's block is the first child of the first statement in the list after the name
      // part. When there is none, the way in goes straight to the collector.
      Node* list = later_sibling(child(f.n, 1), RPN_StmtList);
      Node* x = child(child(list, 0), 0);
      if (x == nullptr) {
        link(f.c, ret);
        return done(f.c);
      }
      f.s = mk<CFN_Splitter>(x);
      attach(ret, f.s);
      // The block is opened here and not sent through step_block(), so it gets one splitter and
      // its declarations are passed over. If `x` is not a block there is no body, and both sides
      // of the splitter lead to the collector.
      f.a = is(x, RPN_Block) ? block_body(x) : nullptr;
      f.e = exception_block(f.a, f.b);
      return thread(f, 2, f.a, f.s, f.b);
    }
    default:
      return finish_body(f, ret);
  }
}

Builder::Step Builder::step_init_routine(Frame& f, CFN* ret) {
  switch (f.state) {
    case 0: {
      f.c = mk<CFN_Collector>(f.n);
      f.a = child(f.n, 0);
      if (is_decl_part(f.a)) return call(f, 1, f.a, f.p);
      ret = f.p;
      f.state = 1;
      // Without a declaration part `f.a` is cleared and `f.b` keeps the first child; the next
      // state tells the two cases apart by `f.a`.
      f.b = f.a;
      f.a = nullptr;
    }
      // fall through
    case 1: {
      Node* first = f.a != nullptr ? next(f.a) : f.b;
      if (first == nullptr) {
        link(f.c, ret);
        return done(f.c);
      }
      f.s = mk<CFN_Splitter>(first);
      attach(ret, f.s);
      // The splitter stands on `first`, and the body is the sibling after it. Here the exception
      // block is looked for only as the body's next sibling.
      f.a = next(first);
      f.e = is(next(f.a), RPN_ExceptionBlock) ? next(f.a) : nullptr;
      return call(f, 2, f.a, f.s);
    }
    default:
      return finish_body(f, ret);
  }
}

// For IF a THEN x ELSIF b THEN y ELSE z: the first splitter has x on THEN and the test of b on
// ELSE; the second has y on THEN and z on ELSE; x, y and z all end in the collector. `f.cur` is
// the splitter whose ELSE side is still open.
Builder::Step Builder::step_if(Frame& f, CFN* ret) {
  switch (f.state) {
    case 0:
      f.c = mk<CFN_Collector>(f.n);
      f.a = child(f.n, 1);
      return call(f, 1, f.a, f.p);
    case 1:
      f.s = mk<CFN_Splitter>(f.n);
      attach(ret, f.s);
      // Steps over the one node between the condition and its statements.
      f.b = next(next(f.a));  // the THEN statements
      return call(f, 2, f.b, f.s);
    case 2:
      link(f.c, ret);
      f.cur = f.s;
      f.a = next(f.b);
      break;
    case 3:  // after an ELSIF condition
      f.s = mk<CFN_Splitter>(f.a);
      attach(ret, f.s);
      return call(f, 4, next(next(child(f.a, 1))), f.s);
    case 4:
      link(f.c, ret);
      f.cur = f.s;
      f.a = next(f.a);
      break;
    default:  // after the ELSE statements
      link(f.c, ret);
      return done(f.c);
  }
  if (is(f.a, RPN_Elsif)) return call(f, 3, child(f.a, 1), f.cur);
  if (is(f.a, RPN_Else)) return call(f, 5, child(f.a, 1), f.cur);
  // Without an ELSE part, the open side of the last splitter goes to the collector: the way on
  // when no condition holds.
  link(f.c, f.cur);
  return done(f.c);
}

// CASE expressions and statements: the selector (when there is one), then
// per WHEN its condition and a splitter for its result, then the ELSE.
Builder::Step Builder::step_case(Frame& f, CFN* ret) {
  // Worked out again at each entry, since only the frame survives a nested call.
  bool stmt = f.n->GetID() == RPN_CaseStmt;
  unsigned int when_kind = stmt ? RPN_CaseStmtWhen : RPN_CaseWhen;
  unsigned int else_kind = stmt ? RPN_CaseStmtElse : RPN_CaseElse;
  switch (f.state) {
    case 0:
      f.a = child(f.n, 1);
      // The second child is the selector unless it is already a WHEN or ELSE, as in a searched
      // CASE.
      if (f.a != nullptr && !is(f.a, when_kind) && !is(f.a, else_kind)) return call(f, 1, f.a, f.p);
      f.c = mk<CFN_Collector>(f.n);
      f.cur = f.p;
      break;
    case 1:
      f.c = mk<CFN_Collector>(f.n);
      f.cur = ret;
      f.a = next(f.a);
      break;
    case 2:  // after a WHEN condition
      f.s = mk<CFN_Splitter>(f.a);
      attach(ret, f.s);
      return call(f, 3, next(next(child(f.a, 1))), f.s);
    case 3:
      link(f.c, ret);
      f.cur = f.s;
      f.a = next(f.a);
      break;
    default:  // after the ELSE
      link(f.c, ret);
      return done(f.c);
  }
  if (is(f.a, when_kind)) return call(f, 2, child(f.a, 1), f.cur);
  if (is(f.a, else_kind)) return call(f, 4, child(f.a, 1), f.cur);
  // With no ELSE, the last WHEN's splitter leads on to the collector; with no WHEN either, the
  // selector or the way in does.
  link(f.c, f.cur);
  return done(f.c);
}

// Loops: a collector at the loop head joins the way in and the end of the
// body; the splitter's ELSE successor is the loop's exit node.
Builder::Step Builder::step_loop(Frame& f, CFN* ret) {
  switch (f.state) {
    case 0:
      f.c = mk<CFN_Collector>(f.n);
      link(f.c, f.p);
      f.a = child(f.n, 0);
      if (is(f.a, RPT_FOR)) {
        f.b = next(f.a);
        // The index, range or condition is built after the collector, so the link back from the
        // body's end passes through those nodes again on each round.
        return call(f, 1, f.b, f.c);
      }
      if (is(f.a, RPT_WHILE)) {
        f.b = next(f.a);
        return call(f, 3, f.b, f.c);
      }
      ret = f.c;
      break;
    case 1: {  // after the loop index: the range or cursor
      // Skips the node between the index and the range, then REVERSE if present.
      Node* r = next(next(f.b));
      if (r != nullptr && (r->GetID() == RPN_Reverse || r->GetID() == RPT_REVERSE)) r = next(r);
      f.b = r;
      return call(f, 2, r, ret);
    }
    case 2:
    case 3:
      f.a = next(f.b);
      break;
    case 4:
      // Closes the loop. This must come before the exit node is attached: with an empty body `ret`
      // is the splitter, and its THEN side has to go back to the head before ELSE takes the exit.
      link(f.c, ret);
      {
        CFN* x = mk<CFN>(f.n);
        attach(f.s, x);
        return done(x);
      }
  }
  // `f.a` is the node just before the loop's statements; the splitter stands on it and the body is
  // its next sibling.
  f.s = mk<CFN_Splitter>(f.a);
  attach(ret, f.s);
  return call(f, 4, next(f.a), f.s);
}

// With two handlers, the first splitter has its statements on THEN and the second splitter on
// ELSE; the second's ELSE goes to the collector, for an exception that neither names. Each
// handler's end joins the same collector.
Builder::Step Builder::step_exceptions(Frame& f, CFN* ret) {
  if (f.state == 0) {
    f.c = mk<CFN_Collector>(f.n);
    f.cur = f.p;
    f.a = child(f.n, 1);
  } else {
    link(f.c, ret);
    f.cur = f.s;
    f.a = next(f.a);
  }
  if (f.a == nullptr) {
    link(f.c, f.cur);
    return done(f.c);
  }
  // The handler's exception names build nothing; its statements follow THEN.
  Node* then = f.a->FindChildWithID(RPT_THEN);
  f.s = mk<CFN_Splitter>(f.a);
  attach(f.cur, f.s);
  // If there is no THEN or nothing after it, no statements are built and the handler's splitter
  // leads to the collector directly.
  return call(f, 1, next(then), f.s);
}

// RETURN and RAISE: a splitter whose ways both end in the statement's
// collector, which is left as an open jump. The expression is built once.
Builder::Step Builder::step_return(Frame& f, CFN* ret, bool raise) {
  if (f.state == 0) {
    f.c = mk<CFN_Collector>(f.n);
    f.s = mk<CFN_Splitter>(f.n);
    attach(f.p, f.s);
    f.a = child(f.n, 1);
    if (f.a != nullptr) return call(f, 1, f.a, f.s);
    link(f.c, f.s);
    // The repeat is needed: the first link takes the splitter's THEN side, this one its ELSE side.
    // With an expression, the expression's nodes hang on THEN instead, and its end is linked
    // below.
    link(f.c, f.s);
  } else {
    link(f.c, ret);
    link(f.c, f.s);
  }
  String name;
  // Only a RAISE of a named exception records a name; a bare RAISE and a RETURN are queued with an
  // empty one.
  if (raise && (is(f.a, RPN_Exception) || is(f.a, RPN_QName))) name = f.a->GetRebuildedText();
  QueueDangler(m_chunk, raise ? "raise" : "return", f.c, name);
  return done(f.a != nullptr ? ret : f.p);
}

Builder::Step Builder::step_trigger(Frame& f, CFN* ret) {
  Node* first = child(f.n, 0);
  switch (f.state) {
    case 0: {
      f.c = mk<CFN_Collector>(f.n);
      f.s = mk<CFN_Splitter>(f.n);
      attach(f.p, f.s);
      Node* when = later_sibling(first, RPN_TriggerWhen);
      if (when != nullptr) return call(f, 1, child(when, 1), f.s);
      // Without a WHEN condition `ret` is the splitter, so the two links below put the collector
      // on both of its sides.
      ret = f.s;
    }
      // fall through
    case 1:
      link(f.c, ret);
      link(f.c, f.s);
      return thread(f, 2, later_sibling(first, RPN_StmtList), f.c);
    default:
      if (ret != f.c) link(f.c, ret);  // a collector is never its own predecessor
      return done(f.c);
  }
}

}  // namespace

// ---- chunk operations

ControlFlowGraph* GraphOf(const Chunk* chunk) {
  // Does not create anything: a chunk without side data, analysis state or graph gives null.
  const ChunkSide* side = chunk != nullptr ? chunk->SideIfMade() : nullptr;
  return side != nullptr && side->m_code_analysis != nullptr ? side->m_code_analysis->cfg : nullptr;
}

// Returns the node where control stands after `n`, which is `p` itself when `n` builds nothing.
CFN* BuildCFG(Chunk* chunk, Node* n, CFN* p) {
  if (chunk == nullptr || n == nullptr) return p;
  return Builder(chunk).Run(n, p);
}

void CreateCFG(Chunk* chunk) {
  if (chunk == nullptr || chunk->m_root == nullptr) return;
  long long t0 = timing_Ticks();
  ControlFlowGraph& g = graph(chunk);
  // The start must be set before the build, because a requested dump runs inside BuildCFG() and
  // begins at `g.start`. `g.end` is not yet set at that point. When the root is an RPN_Chunk,
  // step_chunk() adds a second node for the same parse node after this one.
  g.start = make<CFN>(chunk, chunk->m_root);
  g.end = BuildCFG(chunk, chunk->m_root, g.start);
  // The time includes writing the dump when one was asked for.
  timing_Add(TIMING_CFG, timing_Ticks() - t0, chunk->m_text.length);
}

void CreateCFG(ChunkList* list) {
  if (list == nullptr) return;
  for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = list->GetNextChunk(c)) {
    // Parsing comes first, since a chunk without a root gets no graph.
    c->ParseChunk(false);
    CreateCFG(c);
  }
}

void AddCFGLabel(Chunk* chunk, const String& name, CFN* node, Node* ast) {
  CFG_label_item* item = new CFG_label_item;
  item->kind = "label";
  item->name = name;
  item->node = node;
  item->ast = ast;
  graph(chunk).labels.AddTail(item);
}

// Ignores case and returns the first label added when several share a name.
CFG_label_item* FindLabel(const Chunk* chunk, const String& name) {
  ControlFlowGraph* g = GraphOf(chunk);
  if (g == nullptr) return nullptr;
  ZK7NSRK::SLList<CFG_label_item>::Iter it(&g->labels);
  for (CFG_label_item* l = it.GetFirst(); l != nullptr; l = it.GetNext())
    if (l->name.IsCIEqual(name)) return l;
  return nullptr;
}

void QueueDangler(Chunk* chunk, const char* kind, CFN* node, const String& name) {
  CFG_label_item* item = new CFG_label_item;
  item->kind = kind;
  item->name = name;
  item->node = node;
  graph(chunk).danglers.AddTail(item);
}

CFG_label_item* CFG_consume_fixup_id(Chunk* chunk, const String& name, unsigned int number) {
  ControlFlowGraph* g = GraphOf(chunk);
  if (g == nullptr) return nullptr;
  // Room enough: a 32-bit value has at most ten digits, as in 4294967295, plus the closing zero.
  char digits[16];
  snprintf(digits, sizeof digits, "%u", number);
  for (CFG_label_item* d = g->danglers.GetFirst(); d != nullptr; d = g->danglers.GetNext()) {
    if (d->name == name || d->name == digits) {
      // The item is handed to the caller after it leaves the list, so the list is told not to
      // destroy it first. The loop uses the list's own cursor because DeleteCurrent() works on
      // that position.
      g->danglers.SetDestroyThis(false);
      g->danglers.DeleteCurrent();
      return d;
    }
  }
  return nullptr;
}

bool WriteCFGDumpFile(const Diag& diag, const String& text) {
  // The dump directory and the diagnostics directory come from the process
  // environment only; the file is created private, never through a link.
  std::string dir = diag.GetPath();
  // An empty or relative diagnostics path is placed under the application's dump path, or under
  // the current directory when there are no application services.
  if (dir.empty() || dir[0] != '/') dir = PathConcat(AppServices::Current() != nullptr ? AppServices::Current()->GetDumpPath() : std::string("."), dir);
  std::string path = PathConcat(dir, "DumpCFG.txt");
  // exchange() returns the old value: false on the first call in the process, which replaces the
  // file, and true later, which appends. The flag is set before the file is opened, so it counts
  // attempts and not successes.
  bool append = g_dump_file_started.exchange(true);
  int fd = OpenPrivateFile(path.c_str(), append);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, std::string(text.data(), text.length()));
  close(fd);
  return ok;
}

// ---- walking and dumping

C_CF_Iterator::C_CF_Iterator() : CGuard<ZK7NSRK::CRoot>(HT_CFI), m_visited(nullptr) {}

C_CF_Iterator::~C_CF_Iterator() {
  // The table only refers to nodes owned by the graph, so it must be emptied without destroying
  // them before it is deleted.
  if (m_visited != nullptr) m_visited->ClearNoDestroy();
  delete m_visited;
}

bool C_CF_SuccessorIterator::already_visited(CFN* node) const {
  if (m_visited == nullptr) return false;
  char key[ZK7NSRK::kHashKeySize];
  CFN::MakeHashKey(node, key, sizeof key);
  ZK7NSRK::Hashtab<CFN, 997>::Iter it(m_visited);
  // The key only narrows the search; the pointer comparison decides.
  for (CFN* n = it.GetFirstWithHashKey(key); n != nullptr; n = it.GetNextWithHashKey())
    if (n == node) return true;
  return false;
}

// Walks depth first, THEN before ELSE, and returns how many distinct nodes were reached through a
// link. The start is not marked as visited, so it is counted only if some link leads back to it.
int C_CF_SuccessorIterator::Run(CFN* start) {
  if (start == nullptr) return 0;
  if (m_visited != nullptr) m_visited->ClearNoDestroy();
  delete m_visited;
  m_visited = new ZK7NSRK::Hashtab<CFN, 997>;
  // Each entry: a node being examined and which successor comes next
  // (0 THEN, 1 ELSE, 2 done).
  struct Entry {
    CFN* node;
    int phase;
  };
  std::vector<Entry> stack;
  int count = 0;
  auto enter = [&](CFN* n) {
    // Slides along a run of single-successor nodes as long as the next one's class needs no
    // examination, so only the last node of the run is reported. The nodes skipped inside it are
    // neither marked nor counted.
    while (n->GetSuccessor() != nullptr && n->GetELSESuccessor() == nullptr &&
           !ClassNeedsExamination(n->GetSuccessor()))
      n = n->GetSuccessor();
    CurrentlyExaminedNode(n);
    if (n->GetSuccessor() == nullptr) HasNoSuccessor(n);
    stack.push_back(Entry{n, 0});
  };
  enter(start);
  while (!stack.empty()) {
    Entry& top = stack.back();
    CFN* succ = nullptr;
    if (top.phase == 0) {
      succ = top.node->GetSuccessor();
    } else if (top.phase == 1) {
      succ = top.node->GetELSESuccessor();
    } else {
      stack.pop_back();
      continue;
    }
    // The phase must advance before enter() is called: enter() pushes onto the vector, which may
    // move its entries and leave `top` dangling.
    ++top.phase;
    if (succ == nullptr || already_visited(succ)) continue;
    // Marked when found, before its own successors are looked at, so a loop in the graph does not
    // enter the same successor again. A node that MustWalkNode() refuses is still marked and
    // counted.
    m_visited->Add(succ);
    ++count;
    if (MustWalkNode(succ)) enter(succ);
  }
  m_visited->ClearNoDestroy();
  delete m_visited;
  m_visited = nullptr;
  return count;
}

namespace {

// Whether `node` is among the THEN (else: ELSE) predecessors of `of`;
// a list element that links to itself ends the search with a note.
bool listed_as_predecessor(const CFN* of, const CFN* node, bool then, String& out) {
  CFN* q = then ? of->GetFirstPredecessor() : of->GetFirstELSEPredecessor();
  while (q != nullptr) {
    if (q == node) return true;
    CFN* n = then ? q->GetNextPredecessor() : q->GetNextELSEPredecessor();
    if (n == q) {
      if (then)
        out.printf("!!!! THEN predecessor %d links to self\n", static_cast<int>(q->GetId()));
      else
        out.printf("!!!! ELSE predecessor of %d links to self\n", static_cast<int>(node->GetId()));
      return false;
    }
    q = n;
  }
  return false;
}

}  // namespace

void CDumperSuccessorIterator::CurrentlyExaminedNode(CFN* node) {
  String& out = *m_out;
  const CFN* prev = g_prev_successor.load();
  // "--" marks a break in the listing: this node is not the THEN successor of the one printed
  // before it. The stored pointer outlives the dump and may refer to a freed node, so it must not
  // be followed.
  if (prev != nullptr && prev != node) out += "--\n";
  g_prev_successor.store(node->GetSuccessor());
  String preds;
  for (CFN* q = node->GetFirstPredecessor(); q != nullptr;) {
    preds.printf("%4d ", static_cast<int>(q->GetId()));
    CFN* n = q->GetNextPredecessor();
    // A node that links to itself would loop forever here; the list is cut short, and the checks
    // below report it.
    q = n != q ? n : nullptr;
  }
  for (CFN* q = node->GetFirstELSEPredecessor(); q != nullptr;) {
    preds.printf("%4d* ", static_cast<int>(q->GetId()));
    CFN* n = q->GetNextELSEPredecessor();
    q = n != q ? n : nullptr;
  }
  String data;
  if (node->GetASTNode() != nullptr) {
    data = node->GetASTNode()->GetRebuildedText(100);
    // The rebuilt text can be longer than the length asked for, so it is cut here; the column
    // holds at most 103 characters with the dots.
    if (data.length() > 100) {
      data = data.Left(100);
      data += "...";
    }
  }
  CFN* succ = node->GetSuccessor();
  CFN* succ2 = node->GetELSESuccessor();
  out.printf("%5d %-15.15s%5d %5d  %-1.1d  %s  \"%s\"\n", static_cast<int>(node->GetId()),
             node->GetASTNodeName().data(), succ != nullptr ? static_cast<int>(succ->GetId()) : 0,
             succ2 != nullptr ? static_cast<int>(succ2->GetId()) : 0, static_cast<int>(node->GetPredecessorCount()),
             preds.data(), data.data());
  // Each link out must have its matching link back: this node has to be listed among the THEN
  // predecessors of its THEN successor, and likewise for ELSE.
  if (succ != nullptr && !listed_as_predecessor(succ, node, true, out)) out += "!!!! no matching THEN backpointer\n";
  if (succ2 != nullptr && !listed_as_predecessor(succ2, node, false, out))
    out += "!!!! no matching ELSE backpointer\n";
  // The reverse check: a node listed as a predecessor must have a successor on that side, and one
  // other than itself.
  for (CFN* q = node->GetFirstPredecessor(); q != nullptr;) {
    if (q->GetSuccessor() == nullptr)
      out.printf("!!!! THEN predecessor %d has no THEN successor\n", static_cast<int>(q->GetId()));
    else if (q->GetSuccessor() == q)
      out.printf("!!!! THEN predecessor %d has wrong THEN successor\n", static_cast<int>(q->GetId()));
    CFN* n = q->GetNextPredecessor();
    if (n == q) {
      out.printf("!!!! THEN predecessor %d links to self\n", static_cast<int>(q->GetId()));
      break;
    }
    q = n;
  }
  for (CFN* q = node->GetFirstELSEPredecessor(); q != nullptr;) {
    if (q->GetELSESuccessor() == nullptr)
      out.printf("!!!! ELSE predecessor %d has no ELSE successor\n", static_cast<int>(q->GetId()));
    else if (q->GetELSESuccessor() == q)
      out.printf("!!!! ELSE predecessor %d has wrong ELSE successor\n", static_cast<int>(q->GetId()));
    CFN* n = q->GetNextELSEPredecessor();
    if (n == q) {
      out.printf("!!!! ELSE predecessor %d links to self\n", static_cast<int>(q->GetId()));
      break;
    }
    q = n;
  }
}

void CDumperSuccessorIterator::HasNoSuccessor(CFN* node) {
  (void)node;
  *m_out += "END\n";
}

// Adds nothing for a chunk without a graph or start node. Only nodes that successor links reach
// from the start can appear.
void DumpCFG(Chunk* chunk, String& out) {
  ControlFlowGraph* g = GraphOf(chunk);
  if (g == nullptr || g->start == nullptr) return;
  out += "\nC F G\n";
  out += " Node ASTnode         Succ Succ2  #   Predecessors (* = else)     Data\n";
  CDumperSuccessorIterator dumper(&out);
  dumper.Run(g->start);
}

void DumpCFG(ChunkList* list) {
  if (list == nullptr) return;
  String text;
  // Chunks without a graph add no text; the closing newline is written even when all of them are
  // skipped.
  for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = list->GetNextChunk(c)) DumpCFG(c, text);
  fwrite(text.data(), 1, text.length(), stdout);
  fputc('\n', stdout);
}

}  // namespace ZK7NS
