// The dispatcher cases of XPath objects (XPO), iterators (XPI) and items
// (PIN), with the functions that make iterators on chunks and items.
#include "core/dispatch_xpath.h"

#include <string>

#include "base/diag.h"
#include "core/app.h"
#include "core/apitrace.h"
#include "core/main.h"
#include "base/text_arg.h"
#include "model/chunk.h"
#include "model/chunklist.h"
#include "model/shell.h"
#include "parseinfo/pit.h"
#include "xpath/xpath_demo.h"
#include "xpath/xpath_object.h"

namespace ZK7NS {

namespace {

long ptr(const void* p) { return reinterpret_cast<long>(p); }

long text_in_width(const String& text, String& wide, int width) {
  if (width != 16 && width != 32) return ptr(text.data());
  wide = text.UTF8AsUTF(width, nullptr);
  return ptr(wide.data());
}

long text(const char* t) { return ptr(t != nullptr ? t : empty_string); }

// Per-thread result buffers of the item value (5523), the object dump (5320)
// and the demonstration (5042): hosts may run XPath on several threads.
thread_local String t_value, t_wvalue, t_dump, t_wdump, t_demo, t_wdemo;

long dispatch_item(int f, PiItem* p, long long a, int width) {
  switch (f) {
    case 5089: return a != 0 ? ptr(p->CreateXPathIteratorFromObject(reinterpret_cast<XPathObject*>(a))) : 0;
    case 5205: {
      // The expression comes in the call's width.
      TextArg expr(a, width);
      return expr.get() != nullptr ? ptr(p->CreateXPathIteratorFromExpr(expr.get())) : 0;
    }
    case 5223: case 5256: {
      // The attribute name is converted like every text argument.
      TextArg name(a, width);
      if (f == 5223) {
        PiItem* attr = p->GetAttribute(name.get());
        PiItem::RegisterHandle(attr);
        return ptr(attr);
      }
      return text(p->GetAttributeValue(name.get(), width));
    }
    case 5280: return static_cast<long>(p->GetLine());
    case 5281: return static_cast<long>(p->GetCharCol());
    case 5282: return static_cast<long>(p->GetSourceCharOffset());
    case 5283: return static_cast<long>(p->GetCharSize());
    case 5284: return text(p->GetText(width));
    case 5285: return text(p->GetParseInfoXml(width));
    case 5520: return static_cast<long>(static_cast<int>(p->GetValueType()));
    case 5521: return ptr(p->GetName(width));
    case 5522: return p->m_expr_value;
    case 5523:
      t_value = p->GetValueAsString();
      return text_in_width(t_value, t_wvalue, width);
    case 5904: return ptr(p->CreateEmptyXPathObject());
    default: return 0;
  }
}

long dispatch_object(int f, XPathObject* o, long long a, long long b, int width) {
  switch (f) {
    case 5193: o->Delete(); return 0;
    case 5902: return ptr(o->GetFirstMessage());
    case 5903: {
      TextArg expr(a, width);
      if (expr.get() == nullptr) return 0;
      return o->ParseAndAddXPathExpression(String(expr.get()), static_cast<long>(static_cast<int>(b))) ? 1 : 0;
    }
    case 5905: return static_cast<long>(o->GetMessageCount());
    case 5906: return o->GetFirstError() != nullptr ? 1 : 0;
    case 5320:
      t_dump = o->GetASTDump(0, a != 0, static_cast<unsigned long>(b));
      // With the dump switch the text also goes to a file (private creation).
      diag(0, "XPathDumpChunkStruct", "ZK7XPathChunkStruct.txt", t_dump.data());
      return text_in_width(t_dump, t_wdump, width);
    default: return 0;
  }
}

long dispatch_iter(int f, XPathIter* it) {
  switch (f) {
    case 5194: it->Delete(); return 0;
    case 5197: return ptr(it->GetFirstPiItem());
    case 5198: return ptr(it->GetNextPiItem());
    case 5199: return it->GetFirstError() != nullptr ? 1 : 0;
    case 5207: return ptr(it->GetFirstMessage());
    case 5907: return static_cast<long>(it->GetMessageCount());
    default: return 0;
  }
}

}  // namespace

bool IsXPathFunction(int function) {
  switch (function) {
    case 5042:
    case 5086: case 5087: case 5088: case 5196: case 5204: case 5226:
    case 5901:
    case 5089: case 5205: case 5223: case 5256: case 5280: case 5281: case 5282: case 5283: case 5284:
    case 5285: case 5520: case 5521: case 5522: case 5523: case 5904:
    case 5193: case 5902: case 5903: case 5905: case 5906: case 5320:
    case 5194: case 5197: case 5198: case 5199: case 5207: case 5907:
      return true;
    default:
      return false;
  }
}

long Dispatch_xpath(int function, void* handle, long long a, long long b, int width) {
  if (handle == nullptr) {
    switch (function) {
      case 5284: case 5285: case 5523: case 5256: case 5320: case 5042: return ptr(empty_string);
      default: return 0;
    }
  }
  switch (function) {
    case 5042: {
      TextArg rules(a, width);
      t_demo = XPathCodeAnalysisDemo(static_cast<ChunkList*>(handle), rules.get());
      return text_in_width(t_demo, t_wdemo, width);
    }
    case 5086:
      return a != 0 ? ptr(CreateXPathIteratorFromObject(static_cast<Chunk*>(handle), reinterpret_cast<XPathObject*>(a))) : 0;
    case 5196: {
      TextArg expr(a, width);
      return expr.get() != nullptr ? ptr(CreateXPathIteratorFromExpr(static_cast<Chunk*>(handle), expr.get())) : 0;
    }
    case 5088: {
      // Iterators exist only over single chunks; the list's trees are made.
      ChunkList* list = static_cast<ChunkList*>(handle);
      for (Chunk* c = list->GetFirstChunk(); c != nullptr; c = list->GetNextChunk(c)) {
        unsigned int version = c->GetEffectiveParseInfoVersion();
        if (version != 0) c->GetOrCreatePIT(version, PI_XPATH_FLAGS);
      }
      return 0;
    }
    case 5087: case 5204: case 5226: return 0;
    case 5901: return ptr(static_cast<Shell*>(handle)->CreateEmptyXPathObject());
    case 5193: case 5902: case 5903: case 5905: case 5906: case 5320:
      return dispatch_object(function, static_cast<XPathObject*>(handle), a, b, width);
    case 5194: case 5197: case 5198: case 5199: case 5207: case 5907:
      return dispatch_iter(function, static_cast<XPathIter*>(handle));
    default:
      return dispatch_item(function, static_cast<PiItem*>(handle), a, width);
  }
}

}  // namespace ZK7NS
