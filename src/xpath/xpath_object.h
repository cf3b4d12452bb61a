// XPath objects (compiled expressions, each in a chunk of the object's
// compiler list), the compiler list itself, and XPathIter, the run of an
// object over one chunk's parse info that hands out items one at a time
// and owns everything its evaluation makes.
#ifndef ZK7_XPATH_XPATH_OBJECT_H
#define ZK7_XPATH_XPATH_OBJECT_H

#include <memory>
#include <vector>

#include "base/guard.h"
#include "model/chunklist.h"
#include "rusk/rk_dllinks.h"
#include "rusk/rk_hash.h"
#include "rusk/rk_list.h"
#include "rusk/rk_string.h"
#include "xpath/xpath_items.h"

namespace ZK7NS {

class XPathParser;
class XPathTopIter;
class XPathObjectManager;
class Message;
class Node;

struct XPATH_EXPR_INFO {
  Chunk* chunk;
  long value;
};

class XPathChunkList : public ChunkList {
 public:
  XPathChunkList();
  ~XPathChunkList() override;
  bool Parse(Chunk* chunk, const String& text, XPathObject* object, long value);
  XPathParser* m_parser;
};

class XPathObject : public CGuard<ZK7NSRK::CRoot> {
 public:
  XPathObject();
  // An empty object for the compiler of another one; it keeps its own
  // compiler list (made at its first compilation).
  explicit XPathObject(const XPathObject* other);
  ~XPathObject() override;
  void Delete();

  bool ParseAndAddXPathExpression(const String& text, long value);
  void AddXPathChunk(Chunk* chunk, long value);
  void AddXPathIter(XPathIter* iter);
  void RemoveXPathIter(XPathIter* iter);
  Message* GetFirstMessage() const;
  Message* GetFirstError() const;
  unsigned int GetMessageCount() const;
  String GetASTDump(unsigned int indent, bool flag, unsigned long options) const;
  const std::vector<XPATH_EXPR_INFO>& Expressions() const { return m_exprs; }
  Chunk* GetLastCompiledChunk() const { return m_last; }

 private:
  friend class XPathObjectManager;
  // The shell list that holds the object, if any: the object leaves it when
  // it is deleted, so the list never deletes it a second time.
  XPathObjectManager* m_manager;
  XPathChunkList* m_compiler;
  Chunk* m_last;
  std::vector<XPATH_EXPR_INFO> m_exprs;
  std::vector<XPathIter*> m_iters;
};

// A shell's list of XPath objects: it does not own them until the shell is
// destroyed, when DestroyAll deletes every object still on it.
class XPathObjectManager {
 public:
  XPathObjectManager() { m_objects.SetDestroyObjects(false); }
  ~XPathObjectManager() { DestroyAll(); }
  XPathObjectManager(const XPathObjectManager&) = delete;
  XPathObjectManager& operator=(const XPathObjectManager&) = delete;
  void Link(XPathObject* object);
  void Unlink(XPathObject* object);
  void DestroyAll();
  unsigned int GetCount() const { return m_objects.GetCount(); }

 private:
  ZK7NSRK::DLList<XPathObject> m_objects;
};

class XPathIter : public CGuard<ZK7NSRK::CRoot> {
 public:
  XPathIter(XPathObject* object, Chunk* chunk, PiItem* item);
  XPathIter(const char* text, Chunk* chunk, PiItem* item);
  ~XPathIter() override;
  void Delete();

  PiItem* GetFirstPiItem();
  PiItem* GetNextPiItem();
  void AddSyntaxMessage(Message* message);
  // True the first time since the messages were last cleared that `node`
  // reports `prefix` and `code`: an evaluation meets the same error again
  // for every item it tries, and the list keeps it once.
  bool FirstReport(const Node* node, const char* prefix, const char* code);
  Message* GetFirstMessage() const;
  Message* GetFirstError() const;
  unsigned int GetMessageCount() const;
  void RemoveAllMessages();
  void NullifyXPathObject() { m_object = nullptr; }
  XPathObject* GetObject() const { return m_object; }
  Chunk* GetChunk() const { return m_chunk; }
  PiItem* GetDocumentItem() const { return m_document; }

  // Ownership of evaluation objects and items.
  // Every object and item made counts towards the work bound (a caller
  // that checks the bound next stops the evaluation).
  void AddDisposable(DisposableObj* obj) {
    m_disposables.AddTail(obj);
    Charge(kObjectWork);
  }
  DisposableObj* LastDisposable() const { return m_disposables.GetLast(); }
  // Releases, newest first, every disposable added after `mark` (all for null).
  void ReleaseAfter(DisposableObj* mark);
  void AddProduced(PiItem* item) {
    m_produced.AddTail(item);
    Charge(1);
  }
  // The newest disposable and produced item: what a scratch computation
  // (a count, a predicate, one pass of a comparison) makes after the mark is
  // garbage once its answer is known, and ReleaseScratch gives it back.
  struct Mark {
    DisposableObj* disposable;
    PiItem* produced;
  };
  Mark GetMark() const { return Mark{m_disposables.GetLast(), m_produced.GetLast()}; }
  void ReleaseScratch(const Mark& mark);

  // The work bound of one expression's evaluation: every expression node
  // evaluated, range item made and pair of a general comparison is one
  // unit; a path candidate visited (name test, predicates, a new level), an
  // item a path step offers from an expression, a predicate evaluated over
  // a filtered item, an evaluation object made and an error met count more,
  // as their costs compare. Past the bound the evaluation reports one error
  // and yields nothing more, instead of running for minutes or exhausting
  // memory on a short expression such as count(1 to 999999999). The bound
  // grows with the chunk (a large one's parse info takes that much more to
  // walk): kMaxEvaluationWork and kWorkPerToken for each of its tokens.
  static const unsigned long kMaxEvaluationWork = 5000000;
  static const unsigned long kWorkPerToken = 400;
  static const unsigned long kPathStepWork = 6;
  static const unsigned long kPathExprItemWork = 3;
  static const unsigned long kPredicateWork = 3;
  static const unsigned long kObjectWork = 2;
  static const unsigned long kErrorWork = 4;
  // Units of work; false (for good) once the bound would be passed.
  bool Charge(unsigned long units) {
    if (units > m_work_limit - m_work) m_over_budget = true;
    if (m_over_budget) return false;
    m_work += units;
    return true;
  }
  bool OverBudget() const { return m_over_budget; }
  unsigned long WorkLimit() const { return m_work_limit; }
  // True once per evaluation, for the first caller that finds the bound passed.
  bool TakeOverBudgetReport() {
    if (!m_over_budget || m_over_budget_reported) return false;
    m_over_budget_reported = true;
    return true;
  }

  // Result texts of the item readers.
  String m_text, m_wtext, m_xml, m_wxml;

 private:
  void build_document();
  PiItem* take_next();
  void release_produced();
  void reset_budget() {
    m_work = 0;
    m_over_budget = false;
    m_over_budget_reported = false;
  }

  XPathObject* m_object;
  bool m_owns_object;
  Chunk* m_chunk;
  PiElem* m_pseudo;
  PiItem* m_document;
  XPathTopIter* m_top;
  size_t m_expr_index;
  bool m_running;
  unsigned long m_work;
  unsigned long m_work_limit;
  bool m_over_budget;
  bool m_over_budget_reported;
  std::vector<Message*> m_messages;
  struct Report {
    const Node* node;
    const char* prefix;
    String code;
  };
  std::vector<Report> m_reported;
  ZK7NSRK::DLLHeader<DisposableObj, 0> m_disposables;
  ZK7NSRK::DLLHeader<PiItem, 0> m_produced;
  ZK7NSRK::DLLHeader<PiItem, 0> m_handed_out;
  // The items handed out since the last GetFirstPiItem, by MakeHashKey; the
  // table refers to them and owns none.
  ZK7NSRK::Hashtab<PiItem, 97> m_duplicates;
};

// Creation over a chunk: null when the chunk has no parse-info version or
// tree for the XPath flags.
XPathIter* CreateXPathIteratorFromObject(Chunk* chunk, XPathObject* object);
XPathIter* CreateXPathIteratorFromExpr(Chunk* chunk, const char* text);

}  // namespace ZK7NS

#endif
