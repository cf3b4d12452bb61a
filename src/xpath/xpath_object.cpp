// XPath objects and their compiler lists, and the XPath iterator that runs
// an object's expressions over one chunk's parse info.
#include "xpath/xpath_object.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "model/chunk.h"
#include "model/kind_names_enum.h"
#include "model/message.h"
#include "model/model_services.h"
#include "model/node.h"
#include "model/shell.h"
#include "parser/anyparser_chunk.h"
#include "parseinfo/pi_flags.h"
#include "parseinfo/pi_ids.h"
#include "parseinfo/pit.h"
#include "rusk/rk_channel.h"
#include "rusk/rk_lock.h"
#include "xpath/xpath_eval.h"
#include "xpath/xpath_parser.h"

namespace ZK7NS {

namespace {

// Evaluation walks expression trees recursively: deeper trees (and longer
// paths) are refused at compile time, so no input can exhaust the stack or
// overrun the per-level tables.
const unsigned int kMaxTreeDepth = 256;
// A path keeps per-level position tables: the leading slash and the steps
// together fill at most 19 levels.
const unsigned int kMaxPathLevels = 19;

// Files one error on `chunk` whose location runs from the start to the end of `at`. The same text
// serves as the full and the one-line message. An error added here makes the compilation fail,
// because Parse asks for GetFirstError after check_tree_depth has run.
void add_error(Chunk* chunk, const Node* at, const char* text) {
  Message* m = new Message();
  m->m_severity = Message::SEV_ERROR;
  m->m_type = Message::TYPE_SYNTAX;
  m->m_source = "XPath";
  m->m_text = text;
  m->m_onelinetext = text;
  m->m_start = at->GetCharLoc();
  m->SetEndingSourceCharLoc(at->GetEndingCharLoc());
  chunk->AddSyntaxMessage(m);
}

// Walks the tree with a stack of its own instead of recursion, so a very deep tree can't exhaust
// the call stack in the very check that refuses it. The root counts as level 1: a node at level
// 256 passes, one at level 257 is reported. The first violation ends the walk, so a compilation
// gets at most one error from here.
void check_tree_depth(Chunk* chunk) {
  if (chunk->m_root == nullptr) return;
  std::vector<std::pair<Node*, unsigned int>> stack;
  stack.push_back({chunk->m_root, 1});
  while (!stack.empty()) {
    std::pair<Node*, unsigned int> top = stack.back();
    stack.pop_back();
    // A path node with 19 children passes and one with 20 is refused, however shallow it lies in
    // the tree.
    if (top.first->GetID() == RPN_XP_Path && top.first->GetChildCount() > kMaxPathLevels) {
      add_error(chunk, top.first, "Path too long: no more than 19 steps are supported");
      return;
    }
    if (top.second > kMaxTreeDepth) {
      add_error(chunk, top.first, "Expression nested too deeply (more than 256 levels)");
      return;
    }
    for (Node* c = top.first->GetFirstChildNode(); c != nullptr; c = c->GetNextSibling())
      stack.push_back({c, top.second + 1});
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Compiler list

XPathChunkList::XPathChunkList() : ChunkList(0), m_parser(nullptr) {
  // The shared lock is held just for the parser's construction; the lines after it touch nothing
  // but this list's own parser.
  ZK7NSRK::xpathcomp_chunklist_lock.lock();
  m_parser = new XPathParser();
  ZK7NSRK::xpathcomp_chunklist_lock.unlock();
  m_parser->SetOwningChunkList(this);
  m_standard_parser = m_parser;
}

XPathChunkList::~XPathChunkList() {}

// Compiles `text` into `chunk` and, on success, adds the chunk to `object` together with `value`.
// The result is true when the parser accepted the text and neither the limits nor the later checks
// left an error on the chunk.
bool XPathChunkList::Parse(Chunk* chunk, const String& text, XPathObject* object, long value) {
  m_parser->SetCurrentChunk(chunk);
  chunk->SetOwnText(text);
  chunk->m_state.m_state = 0;
  // The stream reads the chunk's m_text, so SetOwnText has to come first. Init follows once the
  // stream and the start position are in place.
  m_parser->SetInputStream(chunk->m_text.text, chunk->m_text.length);
  m_parser->SetStartLineno(1);
  m_parser->SetStartByteCol(1);
  m_parser->Init();
  bool accepted = m_parser->Parse(nullptr, 0);
  m_parser->SetCurrentChunk(nullptr);
  // The limits are checked ahead of the AST check events, and both come before the error test
  // below, so that an error from either one keeps the chunk out of the object.
  check_tree_depth(chunk);
  ap_chunk_ExecAstCheckEvents(chunk);
  chunk->m_state.m_state = 1;
  chunk->SetupChunkerAndAstMessages();
  bool ok = accepted && chunk->GetFirstError() == nullptr;
  // A text accepted without a tree still returns true but adds no expression. The iterator relies
  // on this: it passes the m_root of each listed chunk to the evaluation without testing it.
  if (ok && chunk->m_root != nullptr) object->AddXPathChunk(chunk, value);
  return ok;
}

// ---------------------------------------------------------------------------
// XPath objects

XPathObject::XPathObject() : CGuard<ZK7NSRK::CRoot>(HT_XPO), m_manager(nullptr), m_compiler(nullptr), m_last(nullptr) {
  if (runtimechecker_Active()) runtimechecker_Add(this, HT_XPO);
}

XPathObject::XPathObject(const XPathObject* other) : XPathObject() { (void)other; }

// The object first leaves its shell list, then cuts its iterators loose: with a null object their
// GetFirstPiItem and GetNextPiItem return null, and their destructors no longer call back into it.
// The compiler list goes last, since the expressions in m_exprs point to chunks made for that
// list.
XPathObject::~XPathObject() {
  if (m_manager != nullptr) m_manager->Unlink(this);
  for (XPathIter* it : m_iters) it->NullifyXPathObject();
  m_iters.clear();
  if (m_compiler != nullptr) m_compiler->Delete();
  m_compiler = nullptr;
  m_last = nullptr;
}

// When runtimechecker_Delete returns true, the destructor is run by hand and the storage is passed
// to runtimechecker_Keep with its size instead of going through `delete`.
void XPathObject::Delete() {
  if (runtimechecker_Delete(this)) {
    this->~XPathObject();
    Kill();
    runtimechecker_Keep(this, sizeof(XPathObject));
    return;
  }
  delete this;
}

// May be called repeatedly: each call compiles into a new chunk, and successful ones add up in
// m_exprs. m_last moves to the new chunk even when the compilation fails, so the message getters
// report on the latest text alone, not on earlier ones.
bool XPathObject::ParseAndAddXPathExpression(const String& text, long value) {
  if (m_compiler == nullptr) m_compiler = new XPathChunkList();
  m_last = new Chunk(m_compiler, 0);
  return m_compiler->Parse(m_last, text, this, value);
}

// The order of these calls is the order in which an iterator runs the expressions; `value` is
// stamped on the items that the expression yields.
void XPathObject::AddXPathChunk(Chunk* chunk, long value) { m_exprs.push_back(XPATH_EXPR_INFO{chunk, value}); }
void XPathObject::AddXPathIter(XPathIter* iter) { m_iters.push_back(iter); }
void XPathObject::RemoveXPathIter(XPathIter* iter) {
  m_iters.erase(std::remove(m_iters.begin(), m_iters.end(), iter), m_iters.end());
}

Message* XPathObject::GetFirstMessage() const { return m_last != nullptr ? m_last->AllMessages().GetFirst() : nullptr; }
Message* XPathObject::GetFirstError() const { return m_last != nullptr ? m_last->GetFirstError() : nullptr; }
unsigned int XPathObject::GetMessageCount() const { return m_last != nullptr ? m_last->AllMessages().GetCount() : 0; }

String XPathObject::GetASTDump(unsigned int indent, bool flag, unsigned long options) const {
  ZK7NSRK::CChannel out;
  for (const XPATH_EXPR_INFO& e : m_exprs)
    if (e.chunk->m_root != nullptr) e.chunk->m_root->Serialize_Structure_Save(out, indent, flag, options);
  return out.GetData();
}

// ---------------------------------------------------------------------------
// A shell's XPath objects

void XPathObjectManager::Link(XPathObject* object) {
  // An object is on one manager's list at most, so linking it elsewhere takes it off the old list
  // first. Linking it again to the same manager changes nothing.
  if (object == nullptr || object->m_manager == this) return;
  if (object->m_manager != nullptr) object->m_manager->Unlink(object);
  m_objects.AddTail(object);
  object->m_manager = this;
}

void XPathObjectManager::Unlink(XPathObject* object) {
  if (object == nullptr || object->m_manager != this) return;
  // DeleteCurrent acts on the list's cursor, so the object has to be reached through GetFirst and
  // GetNext. The constructor turned object destruction off, so the entry goes and the object
  // stays.
  for (XPathObject* o = m_objects.GetFirst(); o != nullptr; o = m_objects.GetNext()) {
    if (o == object) {
      m_objects.DeleteCurrent();
      break;
    }
  }
  object->m_manager = nullptr;
}

void XPathObjectManager::DestroyAll() {
  while (XPathObject* o = m_objects.GetFirst()) {
    m_objects.DeleteCurrent();
    // With m_manager cleared, the object's destructor doesn't call Unlink on a list that has
    // already dropped it.
    o->m_manager = nullptr;
    o->Delete();
  }
}

// The new object is on no list yet: until AddXPathObject links it, the shell's teardown won't
// delete it.
XPathObject* Shell::CreateEmptyXPathObject() { return new XPathObject(); }

void Shell::AddXPathObject(XPathObject* object) {
  if (object == nullptr) return;
  if (m_xpath_objects == nullptr) m_xpath_objects = new XPathObjectManager();
  m_xpath_objects->Link(object);
}

void Shell::DeleteXPathObject(XPathObject* object) {
  // No separate Unlink is needed, as the destructor takes the object off its list.
  if (object != nullptr) object->Delete();
}

void DestroyXPathObjects(Shell* shell) {
  delete shell->m_xpath_objects;
  shell->m_xpath_objects = nullptr;
}

// ---------------------------------------------------------------------------
// XPath iterators

namespace {
// Computes base plus tokens times 400: a chunk of 1000 tokens gets 5000000 + 400000 = 5400000
// units. The token count is capped at `room` beforehand, so the sum can't wrap around to a small
// limit.
unsigned long work_limit_for(const Chunk* chunk) {
  unsigned long tokens = chunk != nullptr ? chunk->GetTokenCount() : 0;
  unsigned long room = (~0UL - XPathIter::kMaxEvaluationWork) / XPathIter::kWorkPerToken;
  if (tokens > room) tokens = room;
  return XPathIter::kMaxEvaluationWork + tokens * XPathIter::kWorkPerToken;
}
}  // namespace

// Runs an object that the caller keeps. The iterator registers with both the chunk and the object,
// so whichever goes first can reach it: the chunk through DestroyXPathIterators, the object
// through NullifyXPathObject. Nothing is evaluated until GetFirstPiItem.
XPathIter::XPathIter(XPathObject* object, Chunk* chunk, PiItem*)
    : CGuard<ZK7NSRK::CRoot>(HT_XPI), m_object(object), m_owns_object(false), m_chunk(chunk), m_pseudo(nullptr),
      m_document(nullptr), m_top(nullptr), m_expr_index(0), m_running(false),
      m_work(0), m_work_limit(work_limit_for(chunk)), m_over_budget(false), m_over_budget_reported(false) {
  if (runtimechecker_Active()) runtimechecker_Add(this, HT_XPI);
  chunk->AddXPathIter(this);
  build_document();
  if (m_object != nullptr) m_object->AddXPathIter(this);
}

// Compiles `text` into a private object, which the iterator owns and deletes in its destructor. If
// the compilation fails, m_object and m_document stay null: GetFirstPiItem then returns null and
// leaves the copied messages alone, whereas GetNextPiItem clears them.
XPathIter::XPathIter(const char* text, Chunk* chunk, PiItem*)
    : CGuard<ZK7NSRK::CRoot>(HT_XPI), m_object(nullptr), m_owns_object(false), m_chunk(chunk), m_pseudo(nullptr),
      m_document(nullptr), m_top(nullptr), m_expr_index(0), m_running(false),
      m_work(0), m_work_limit(work_limit_for(chunk)), m_over_budget(false), m_over_budget_reported(false) {
  if (runtimechecker_Active()) runtimechecker_Add(this, HT_XPI);
  chunk->AddXPathIter(this);
  XPathObject* object = new XPathObject();
  if (object->ParseAndAddXPathExpression(String(text != nullptr ? text : ""), 0)) {
    m_object = object;
    m_owns_object = true;
    build_document();
    m_object->AddXPathIter(this);
  } else {
    // The compilation's messages stay readable through the iterator.
    for (Message* m = object->GetFirstMessage(); m != nullptr; m = m->GetNext(1)) {
      Message* copy = new Message();
      *copy = *m;
      m_messages.push_back(copy);
    }
    object->Delete();
  }
}

// Makes the context item from which each expression starts: a pseudo document element above the
// tree's root. Without a tree m_document stays null, and GetFirstPiItem yields nothing.
void XPathIter::build_document() {
  Pit* pit = m_chunk->GetCurrentPIT();
  if (pit == nullptr || pit->GetRoot() == nullptr) return;
  m_pseudo = new (m_chunk) PiElem(PIE_XPATH_DOCUMENT__PSEUDO, m_chunk, nullptr);
  PiElem* root = pit->GetRoot();
  // The pseudo element lists the root as its child, but the root keeps no
  // parent: the tree's own readers (and other iterators) still see it as
  // the root.
  PiElem* parent = root->m_parent;
  m_pseudo->AddChildElem(root);
  root->m_parent = parent;
  m_document = new (m_chunk) PiItem(PiItem::PII_ELEMENT);
  m_document->m_value.elem = m_pseudo;
}

// Ends the life of the handed-out items too, so callers must not use them after this. Evaluation
// objects are released before the items they produced, and an owned object goes last because its
// expression trees are what the evaluation ran on.
XPathIter::~XPathIter() {
  if (m_object != nullptr) m_object->RemoveXPathIter(this);
  if (m_chunk != nullptr) m_chunk->RemoveXPathIter(this);
  ReleaseAfter(nullptr);
  release_produced();
  while (PiItem* p = m_handed_out.GetFirst()) {
    m_handed_out.Remove(p);
    PiItem::Release(p, m_chunk);
  }
  RemoveAllMessages();
  m_duplicates.ClearNoDestroy();
  if (m_owns_object && m_object != nullptr) m_object->Delete();
  m_object = nullptr;
}

void XPathIter::Delete() {
  if (runtimechecker_Delete(this)) {
    this->~XPathIter();
    Kill();
    runtimechecker_Keep(this, sizeof(XPathIter));
    return;
  }
  delete this;
}

// `mark` must still be on the list. If it has been released already, the loop never meets it and
// empties the whole list.
void XPathIter::ReleaseAfter(DisposableObj* mark) {
  for (;;) {
    DisposableObj* last = m_disposables.GetLast();
    if (last == nullptr || last == mark) return;
    m_disposables.Remove(last);
    // These objects were allocated from the chunk's heap, so the destructor is called by hand and
    // the memory goes back through ChunkHeap's own operator delete.
    last->~DisposableObj();
    ChunkHeap::operator delete(last, m_chunk);
  }
}

// Marks must be given back in nested order, newest first, for the same reason as in ReleaseAfter:
// a mark that is no longer on its list releases everything there.
void XPathIter::ReleaseScratch(const Mark& mark) {
  ReleaseAfter(mark.disposable);
  for (;;) {
    PiItem* last = m_produced.GetLast();
    if (last == nullptr || last == mark.produced) return;
    m_produced.Remove(last);
    PiItem::Release(last, m_chunk);
  }
}

void XPathIter::release_produced() {
  while (PiItem* p = m_produced.GetFirst()) {
    m_produced.Remove(p);
    PiItem::Release(p, m_chunk);
  }
}

void XPathIter::AddSyntaxMessage(Message* message) { m_messages.push_back(message); }
Message* XPathIter::GetFirstMessage() const { return m_messages.empty() ? nullptr : m_messages.front(); }
Message* XPathIter::GetFirstError() const {
  for (Message* m : m_messages)
    if (m->m_severity == Message::SEV_ERROR) return m;
  return nullptr;
}
unsigned int XPathIter::GetMessageCount() const { return static_cast<unsigned int>(m_messages.size()); }
// Nodes are compared by address, the two strings by content. `prefix` is stored as a bare pointer,
// so it must outlive the report; `code` is copied.
bool XPathIter::FirstReport(const Node* node, const char* prefix, const char* code) {
  for (const Report& r : m_reported)
    if (r.node == node && std::strcmp(r.prefix, prefix) == 0 && std::strcmp(r.code.data(), code) == 0) return false;
  m_reported.push_back(Report{node, prefix, String(code)});
  return true;
}

// Deletes the messages, so pointers from GetFirstMessage or GetFirstError become invalid here, and
// thus at the next GetNextPiItem. Forgetting the reports as well lets the same error be reported
// again.
void XPathIter::RemoveAllMessages() {
  for (Message* m : m_messages) m->Delete();
  m_messages.clear();
  m_reported.clear();
}

// Starts over with the first expression. Items handed out by an earlier run stay valid, but the
// duplicate table is emptied, so this run may hand out the same results again.
PiItem* XPathIter::GetFirstPiItem() {
  if (m_document == nullptr || m_object == nullptr) return nullptr;
  m_expr_index = 0;
  if (m_object->Expressions().empty()) return nullptr;
  if (m_top != nullptr) {
    // A fresh run: everything of the previous one but the handed-out items goes.
    ReleaseAfter(nullptr);
    release_produced();
  }
  m_duplicates.ClearNoDestroy();
  // Reset before the top iterator is made, because AddDisposable already charges to the budget.
  reset_budget();
  m_top = new (m_chunk) XPathTopIter(m_chunk, m_document, m_object->Expressions()[0].chunk->m_root, this);
  m_running = true;
  return GetNextPiItem();
}

PiItem* XPathIter::take_next() {
  if (m_document == nullptr || m_top == nullptr) return nullptr;
  ChunkList* list = m_chunk->m_chunklist;
  if (list != nullptr && list->m_cancel) return nullptr;
  for (;;) {
    PiItem* item = m_top->GetNext();
    if (item == nullptr) return nullptr;
    // Asked again after the evaluation step, which may have taken long: an item that arrives after
    // a cancel is dropped.
    if (list != nullptr && list->m_cancel) return nullptr;
    // An item that carries an expression value is handed out once per value;
    // the evaluators' own items carry none and are always taken.
    if (item->m_expr_value == 0) return item;
    char key[ZK7NSRK::kHashKeySize];
    PiItem::MakeHashKey(item, key, sizeof key);
    if (m_duplicates.GetFirstWithHashKey(key) == nullptr) return item;
  }
}

// Drains the expressions in order. With two expressions of values 7 and 9, the first one's items
// carry 7; once it is exhausted the index becomes 1 and items carry 9; at index 2 m_running turns
// false, and further calls return null until GetFirstPiItem.
PiItem* XPathIter::GetNextPiItem() {
  RemoveAllMessages();
  if (m_object == nullptr || !m_running) return nullptr;
  for (;;) {
    const std::vector<XPATH_EXPR_INFO>& exprs = m_object->Expressions();
    if (m_expr_index >= exprs.size()) {
      m_running = false;
      return nullptr;
    }
    PiItem* item = take_next();
    if (item != nullptr) {
      // Items are copied out of the evaluation so that handed-out items stay
      // valid when the evaluation objects are released.
      PiItem* out = new (m_chunk) PiItem(item->m_type);
      out->m_value = item->m_value;
      out->m_string = item->m_string;
      out->m_expr_value = exprs[m_expr_index].value;
      out->m_iter = this;
      m_handed_out.AddTail(out);
      m_duplicates.Add(out);
      PiItem::RegisterHandle(out);
      return out;
    }
    // A cancel also makes take_next return null. Leaving here keeps it from being taken for the
    // end of the expression, and m_running and the index stay as they are.
    if (m_chunk->m_chunklist != nullptr && m_chunk->m_chunklist->m_cancel) return nullptr;
    // m_top itself is kept, since Reset reuses it for the next expression; what was made after it
    // goes.
    ReleaseAfter(m_top);
    release_produced();
    ++m_expr_index;
    if (m_expr_index >= exprs.size()) {
      m_running = false;
      return nullptr;
    }
    // Each expression gets the full budget, so one that ran past its bound doesn't starve the
    // next.
    reset_budget();
    m_top->Reset(m_document, exprs[m_expr_index].chunk->m_root);
  }
}

XPathIter* CreateXPathIteratorFromObject(Chunk* chunk, XPathObject* object) {
  if (chunk == nullptr || object == nullptr) return nullptr;
  unsigned int version = chunk->GetEffectiveParseInfoVersion();
  // The tree must exist before the constructor runs, because build_document takes whatever
  // GetCurrentPIT returns.
  if (version == 0 || !chunk->GetOrCreatePIT(version, PI_XPATH_FLAGS)) return nullptr;
  return new XPathIter(object, chunk, nullptr);
}

// A text that doesn't compile still gives a non-null iterator; callers learn of the failure
// through its GetFirstError.
XPathIter* CreateXPathIteratorFromExpr(Chunk* chunk, const char* text) {
  if (chunk == nullptr || text == nullptr) return nullptr;
  unsigned int version = chunk->GetEffectiveParseInfoVersion();
  if (version == 0 || !chunk->GetOrCreatePIT(version, PI_XPATH_FLAGS)) return nullptr;
  return new XPathIter(text, chunk, nullptr);
}

void DestroyXPathIterators(Chunk* chunk) {
  while (!chunk->Side().m_xpath_iters.empty()) {
    XPathIter* it = chunk->Side().m_xpath_iters.back();
    // Taken off before Delete, whose destructor calls RemoveXPathIter and changes this same
    // vector. That is also why the loop asks for the back element anew each time.
    chunk->Side().m_xpath_iters.pop_back();
    it->Delete();
  }
}

void Chunk::RemoveXPathIter(XPathIter* iter) {
  Side().m_xpath_iters.erase(std::remove(Side().m_xpath_iters.begin(), Side().m_xpath_iters.end(), iter), Side().m_xpath_iters.end());
}

}  // namespace ZK7NS
