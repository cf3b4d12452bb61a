// XSpecsEngine: building the catalogue once per process, the consistency
// checks after the parse, lookups by name and the definition-usage reports.
#include "xspecs/xspecs_engine.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/app_services.h"
#include "base/file_util.h"
#include "rusk/rk_lock.h"
#include "xspecs/xspecs_parser.h"
#include "xspecs/xspecs_validate.h"

namespace ZK7NS {

// Holds the shared catalogue engine and everything that fills, checks and queries it. Text lines
// are joined into one numbered input string and parsed, then two passes over the item tree settle
// the property sets and report inconsistencies as messages. A thread-local pointer set by Scope
// tells the model which engine the running parse, check or report belongs to, which need not be
// the shared one. Instance publishes a new engine only after both passes are done, and Release
// takes the same lock before deleting it. Items handed out by the lookups belong to the engine's
// arena and end with it.
XSpecsEngine* XSpecsEngine::m_instance = nullptr;

namespace {
// Null outside any Scope. Each thread has its own value, so making an engine active here changes
// nothing for other threads.
thread_local XSpecsEngine* t_active = nullptr;
// The engine Instance is building (only while the lock is held).
XSpecsEngine* s_building = nullptr;
}  // namespace

// Sets the settings only. The catalogue stays empty until a parse runs, because Instance must
// first mark the engine as being built.
XSpecsEngine::XSpecsEngine() { Reset(); }

// The arena owns the items, so the list is told not to delete them and is emptied first.
// Everything that may point into the arena goes before the arena itself.
XSpecsEngine::~XSpecsEngine() {
  m_catalog.SetDestroyObjects(false);
  m_catalog.ClearNoDestroy();
  m_xrefs.clear();
  m_index.clear();
  m_plan_sets.clear();
  m_arena.Clear();
}

// Remembers the previous engine, so scopes can nest if they end in reverse order on the thread
// that opened them. The engine is not owned and must outlive the scope.
XSpecsEngine::Scope::Scope(XSpecsEngine* e) : m_prev(t_active) { t_active = e; }
XSpecsEngine::Scope::~Scope() { t_active = m_prev; }

XSpecsEngine* XSpecsEngine::Instance() {
  // Lets the parse and the checks call back into Instance while this thread already holds the lock
  // below. A scope on any other engine does not match, so such a caller still gets the shared one.
  if (t_active != nullptr && t_active == __atomic_load_n(&s_building, __ATOMIC_ACQUIRE)) return t_active;
  // The acquire pairs with the release store at the end of the build: a thread that sees the
  // pointer also sees the finished catalogue, without taking the lock.
  XSpecsEngine* e = __atomic_load_n(&m_instance, __ATOMIC_ACQUIRE);
  if (e != nullptr) return e;
  ZK7NSRK::pispecs_inst_lock_inst.lock();
  // Looked at again under the lock, since another thread may have completed the build while this
  // one waited.
  e = m_instance;
  if (e == nullptr) {
    e = new XSpecsEngine();
    __atomic_store_n(&s_building, e, __ATOMIC_RELEASE);
    {
      // The building thread's own calls see the engine under construction;
      // other threads wait on the lock until the catalogue is complete.
      Scope scope(e);
      e->Parse();
      e->AfterParse();
    }
    __atomic_store_n(&s_building, static_cast<XSpecsEngine*>(nullptr), __ATOMIC_RELEASE);
    // Published last. Storing the pointer earlier would let the lock-free path above return a
    // half-parsed catalogue.
    __atomic_store_n(&m_instance, e, __ATOMIC_RELEASE);
  }
  ZK7NSRK::pispecs_inst_lock_inst.unlock();
  return e;
}

// Unlike Instance, this honours a scope on any engine, for example a separate one filled through
// ParseText.
XSpecsEngine* XSpecsEngine::Active() {
  if (t_active != nullptr) return t_active;
  return Instance();
}

// Never starts a build, and stays false while one is running because the pointer is stored only at
// its end.
bool XSpecsEngine::Exists() { return __atomic_load_n(&m_instance, __ATOMIC_ACQUIRE) != nullptr; }

// Takes the instance lock first and the print lock second; code that needs both must keep this
// order or two threads can block each other. An engine pointer fetched earlier must not be used
// after this call. With no engine built, the delete does nothing.
void XSpecsEngine::Release() {
  ZK7NSRK::pispecs_inst_lock_inst.lock();
  ZK7NSRK::pispecs_prt_lock_print.lock();
  XSpecsEngine* e = m_instance;
  __atomic_store_n(&m_instance, static_cast<XSpecsEngine*>(nullptr), __ATOMIC_RELEASE);
  delete e;
  // The used pairs are static data of the property sets, so deleting the engine does not clear
  // them.
  XSpecsPropertySet::ResetUsedPairs();
  ZK7NSRK::pispecs_prt_lock_print.unlock();
  ZK7NSRK::pispecs_inst_lock_inst.unlock();
}

// Puts the print and comparison settings back to zero or false; the catalogue, its messages and
// the plan sets are kept.
void XSpecsEngine::Reset() {
  m_language = 0;
  m_version = 0;
  m_colors = 0;
  m_info = m_info2 = m_examples = m_examples_data_tokens = m_examples_language_tokens = false;
  m_examples_comment_tokens = m_fluor = false;
  m_compare = false;
  m_cmp_language = 0;
  m_cmp_version = 0;
}

void XSpecsEngine::Report(const char* caption, const String& text) {
  // The unwrapped text is recorded before it is shown, so Messages holds no line breaks added for
  // display.
  m_messages.push_back(text.data());
  String shown = text.WordwrappedBetween(0, 60);
  if (AppServices::Current() != nullptr)
    AppServices::Current()->SystemMessage(shown, caption, 48);
  else
    SystemMessageNoApp(shown, caption);
}

XSpecsValidationPlans& XSpecsEngine::ValidationPlans() {
  // Only the comparison pair's presence matters while no comparison is set.
  unsigned int cmp_language = m_compare ? m_cmp_language : 0;
  int cmp_version = m_compare ? m_cmp_version : 0;
  bool found = false;
  for (std::size_t i = 0; i < m_plan_sets.size(); ++i) {
    PlanSet& p = m_plan_sets[i];
    if (p.language != m_language || p.version != m_version || p.compare != m_compare ||
        p.cmp_language != cmp_language || p.cmp_version != cmp_version)
      continue;
    // Keeps the sets ordered from least to most recently used: with A, B, C and a hit on B the
    // order becomes A, C, B. The erase invalidates p, hence the move beforehand and the break
    // afterwards.
    if (i + 1 != m_plan_sets.size()) {
      PlanSet moved = std::move(p);
      m_plan_sets.erase(m_plan_sets.begin() + static_cast<std::ptrdiff_t>(i));
      m_plan_sets.push_back(std::move(moved));
    }
    found = true;
    break;
  }
  if (!found) {
    // Makes room before adding, so the vector never holds more than kPlanSets sets.
    if (m_plan_sets.size() >= kPlanSets) m_plan_sets.erase(m_plan_sets.begin());
    m_plan_sets.push_back(PlanSet{m_language, m_version, m_compare, cmp_language, cmp_version,
                                  std::unique_ptr<XSpecsValidationPlans>(new XSpecsValidationPlans())});
  }
  // The bound holds for all sets together: the least recently used go first,
  // and the current set alone past it starts again empty.
  std::size_t total = 0;
  for (const PlanSet& p : m_plan_sets) total += p.plans->Entries();
  // Drops whole sets from the front and stops at the last one, which is the set about to be
  // returned.
  while (total > XSpecsValidationPlans::kMaxEntries && m_plan_sets.size() > 1) {
    total -= m_plan_sets.front().plans->Entries();
    m_plan_sets.erase(m_plan_sets.begin());
  }
  // The sets are held by pointer, so moving them inside the vector leaves this reference valid. It
  // ends when a later call evicts the set.
  XSpecsValidationPlans& plans = *m_plan_sets.back().plans;
  // The size is tested only on entry, so a set may grow past the limit while in use and is emptied
  // at the next call that selects it.
  if (plans.Entries() > XSpecsValidationPlans::kMaxEntries) plans.Clear();
  return plans;
}

// ---- parsing ------------------------------------------------------------------------

String XSpecsEngine::GetSpecificationText(const XSpecsTextLine* table) {
  String r;
  r.ReserveMemory(100000);
  for (const XSpecsTextLine* l = table; l != nullptr && l->line > 0; ++l)
    r.printf("|%d|%s\n", static_cast<int>(l->line), l->text != nullptr ? l->text : "");
  return r;
}

bool XSpecsEngine::Parse() { return ParseTable(xmlspecs_text); }

namespace {
bool run_parse(XSpecsEngine* engine, const String& input) {
  // Makes this engine the active one while the parser runs, even when it is not the shared engine.
  XSpecsEngine::Scope scope(engine);
  XSpecsParser parser(engine);
  // An empty input still goes through the grammar, which needs one entry:
  // the parse ends with the expected-token message.
  parser.SetInputStream(input.IsEmpty() ? " " : input.data(), 2147483647ull);
  parser.SetStartLineno(1);
  parser.SetStartByteCol(0);
  YYPiSpecsToken start;
  std::memset(static_cast<void*>(&start), 0, sizeof start);
  parser.Init();
  return parser.Parse(&start, 0);
}
}  // namespace

bool XSpecsEngine::ParseTable(const XSpecsTextLine* table) {
  // The parser is given a pointer into this string, so it has to live until run_parse returns.
  String input = GetSpecificationText(table);
  return run_parse(this, input);
}

bool XSpecsEngine::ParseText(const char* text) {
  // Every line of the text with its number, as a table would give it.
  String input;
  // A null text is treated like an empty one: no lines are produced and run_parse substitutes a
  // blank.
  const char* p = text != nullptr ? text : "";
  int line = 1;
  // For "a", an empty line and "b" the result is "|1|a", "|2|" and "|3|b", each ended by a
  // newline. A newline at the very end of the text adds no further line, because the loop stops at
  // the terminator after skipping it.
  while (*p != 0) {
    const char* e = std::strchr(p, '\n');
    unsigned long n = e != nullptr ? static_cast<unsigned long>(e - p) : static_cast<unsigned long>(std::strlen(p));
    input.printf("|%d|", line);
    input.add_string(p, n);
    input += "\n";
    ++line;
    p += n;
    if (*p == '\n') ++p;
  }
  return run_parse(this, input);
}

// ---- consistency checks -----------------------------------------------------------

void XSpecsEngine::AfterParseError(const char* fmt, ...) {
  // vsnprintf cuts a longer message to 7999 characters and still terminates it.
  char buf[8000];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  Report("XmlSpecs Consistency Check", String(buf));
}

// The first pass must finish for the whole catalogue before the second starts: the second compares
// a child's property set with those of top-level definitions that may stand later in the list.
void XSpecsEngine::AfterParse() {
  Scope scope(this);
  XSpecsIter it(&m_catalog);
  for (XSpecsItem* i = it.GetFirst(); i != nullptr; i = it.GetNext()) AfterParseItem1(nullptr, i);
  for (XSpecsItem* i = it.GetFirst(); i != nullptr; i = it.GetNext()) AfterParseItem2(nullptr, i);
}

namespace {
// Guards the casts to XSpecsItem in the walks. It relies on the item classes being numbered
// without foreign values between XS_ATTRIBUTE and XS_TITLE.
bool is_item_class(const XSpecsBase* b) {
  unsigned int c = b->GetClass();
  return c >= XS_ATTRIBUTE && c <= XS_TITLE;
}

// One step of the checks' walks: an item and the definition it stands in.
struct WalkStep {
  // Null for a top-level item of the catalogue.
  const XSpecsBase* parent;
  XSpecsBase* item;
};

// Pushes the items of a child list so that the first is taken next; the
// walk stops at an entry without an item.
void push_children(std::vector<WalkStep>& stack, XSpecsBase* parent, const XSpecsItemList* list) {
  std::size_t n = 0;
  while (n < list->m_entries.size() && list->m_entries[n]->item != nullptr) ++n;
  // Pushed backwards because the stack is taken from its end. For the items a, b, none, c the
  // count n is 2, so b and then a are pushed, and c is not visited.
  for (std::size_t k = n; k > 0; --k) stack.push_back(WalkStep{parent, list->m_entries[k - 1]->item});
}
}  // namespace

void XSpecsEngine::AfterParseItem1(const XSpecsBase* parent, XSpecsBase* item) {
  // The walk follows the child lists down to their leaves with an explicit
  // stack: the catalogue's depth is bounded by its five child levels, but a
  // list that names an item twice must not turn into deep recursion.
  std::vector<WalkStep> stack{{parent, item}};
  while (!stack.empty()) {
    WalkStep s = stack.back();
    stack.pop_back();
    // A parent is popped before its children are pushed, so its own effective set is already
    // settled when a child derives from it.
    s.item->SetEffectivePropertySet(s.parent);
    if (!is_item_class(s.item)) continue;
    XSpecsItem* it = static_cast<XSpecsItem*>(s.item);
    if (it->m_children == nullptr) {
      AfterParseItem1_Check(s.parent, s.item, nullptr);
      continue;
    }
    AfterParseItem1_Check(s.parent, s.item, it->m_children->FirstItem());
    push_children(stack, s.item, it->m_children);
  }
}

// A nested reference element may have neither children nor attributes or values, since its content
// stands elsewhere; a top-level one is exempt from that rule. An element that is no reference
// needs at least one child, attribute or value, and a group needs a child.
void XSpecsEngine::AfterParseItem1_Check(const XSpecsBase* parent, XSpecsBase* item, XSpecsItem* first_child) {
  if (item->m_props != nullptr && item->m_props->GetMostActiveColor() == 2) return;
  const char* pn = parent != nullptr ? parent->m_name.data() : "";
  int pl = parent != nullptr ? static_cast<int>(parent->m_line) : 0;
  const char* in = item->m_name.data();
  int il = static_cast<int>(item->m_line);
  if (item->IsOfClass(XS_ELEMENT)) {
    XSpecsElement* e = static_cast<XSpecsElement*>(item);
    bool ref = e->IsReference();
    bool attrs = e->m_attrs != nullptr && !e->m_attrs->m_attributes.empty();
    bool values = e->m_values != nullptr && !e->m_values->m_values.empty();
    if (first_child != nullptr) {
      if (parent != nullptr && ref)
        AfterParseError("Element %s(%d)/%s(%d) has both dots (or name tag) and children/attributes", pn, pl, in, il);
    } else {
      if (ref && parent != nullptr && (attrs || values))
        AfterParseError("Element %s(%d)/%s(%d) has both dots (or name tag) and attributes/values", pn, pl, in, il);
      else if (!ref && !attrs && !values)
        AfterParseError("Element %s(%d)/%s(%d) has no children or attributes", pn, pl, in, il);
    }
  } else if (item->IsOfClass(XS_GROUP) && first_child == nullptr) {
    AfterParseError("Group %s(%d)/%s(%d) has no children", pn, pl, in, il);
  }
}

// Checks that each nested reference or macro has a catalogue definition, and that those
// definitions together cover every language and version the child is valid for. An inactive item,
// or one that fails either test, is not descended into.
void XSpecsEngine::AfterParseItem2(const XSpecsBase* parent, XSpecsBase* item) {
  std::vector<WalkStep> stack{{parent, item}};
  while (!stack.empty()) {
    WalkStep s = stack.back();
    stack.pop_back();
    XSpecsBase* b = s.item;
    if (!b->IsActiveAny()) continue;
    bool stop = false;
    if (s.parent != nullptr) {
      bool check = false;
      String tag;
      String shown = b->m_name;
      // An element that is no reference is defined where it stands, so it needs no catalogue entry
      // and goes straight on to its children.
      if (b->IsOfClass(XS_ELEMENT) && static_cast<XSpecsElement*>(b)->IsReference()) {
        tag = static_cast<XSpecsElement*>(b)->TagName();
        shown += "(";
        shown += tag;
        shown += ")";
        check = true;
      } else if (b->IsOfClass(XS_MACRO)) {
        XSpecsItem* m = FindAnyCatalogItem(b->m_name, String());
        if (m == nullptr || !m->IsOfClass(XS_MACRO))
          AfterParseError("Macro %s(%d) referred to in item %s(%d) not found in catalog", b->m_name.data(),
                          static_cast<int>(b->m_line), s.parent->m_name.data(), static_cast<int>(s.parent->m_line));
        check = true;
      }
      if (check) {
        // The list is newly allocated for this call and is freed at the end of the block on both
        // outcomes.
        DLList<XSpecsItem>* d = FindAnyCatalogItemList(b->m_name, tag);
        if (d->IsEmpty()) {
          AfterParseError("%s referred to in item %s(%d) not found in catalog", shown.data(),
                          s.parent->m_name.data(), static_cast<int>(s.parent->m_line));
          stop = true;
        } else {
          static const unsigned int kL = XSpecsPropertySet::kLanguages;
          // One row per language slot, one column per version from 0 to 99.
          bool marks[kL][100];
          std::memset(marks, 0, sizeof marks);
          auto mark = [&marks](const XSpecsPropertySet* ps, bool value) {
            if (ps == nullptr) return;
            for (unsigned int i = 0; i < kL; ++i) {
              const XSpecsPropertySet::Slot& sl = ps->m_slots[i];
              for (unsigned int v = sl.from; v <= sl.to && v < 100; ++v) marks[i][v] = value;
            }
          };
          // The child's versions are set first and each definition then clears its own. A child
          // valid for 3 to 7 with definitions for 3 to 5 and 6 to 9 leaves nothing; with 3 to 5
          // alone, 6 and 7 remain and are reported. A null set changes no mark.
          mark(b->m_props, true);
          XSpecsIter di(d);
          for (XSpecsItem* x = di.GetFirst(); x != nullptr; x = di.GetNext()) mark(x->m_props, false);
          bool left = false;
          for (unsigned int i = 0; i < kL; ++i) {
            // Version 0 does not count, so a slot running from 0 to 0 asks for no coverage.
            marks[i][0] = false;
            for (unsigned int v = 1; v < 100; ++v) left = left || marks[i][v];
          }
          if (left) {
            AfterParseError("Properties of child %s in %s(%d) are not a subset of any catalog definition",
                            shown.data(), s.parent->m_name.data(), static_cast<int>(s.parent->m_line));
            stop = true;
          }
        }
        // The list only refers to items of the arena, so it is emptied without destroying them
        // before it is deleted.
        d->ClearNoDestroy();
        delete d;
      }
    }
    if (stop || !is_item_class(b)) continue;
    XSpecsItem* it = static_cast<XSpecsItem*>(b);
    if (it->m_children != nullptr) push_children(stack, b, it->m_children);
  }
}

// ---- lookups -------------------------------------------------------------------------

namespace {
// An empty tag accepts any class of item; a given tag accepts only elements whose TagName equals
// it.
bool matches(const XSpecsItem* i, const String& name, const String& tag) {
  if (i->m_name != name) return false;
  if (tag.IsEmpty()) return true;
  if (!i->IsOfClass(XS_ELEMENT)) return false;
  return static_cast<const XSpecsElement*>(i)->TagName() == tag;
}
}  // namespace

// Returns null when no top-level item has the name. The index is filled in Catalog alone, so an
// item appended directly to the list, or renamed after being added, is not found here.
const std::vector<XSpecsItem*>* XSpecsEngine::named(const String& name) const {
  auto it = m_index.find(std::string(name.data(), name.length()));
  return it == m_index.end() ? nullptr : &it->second;
}

// Never returns null: without a match the list is empty. The caller deletes the list, and the
// items survive because destroying is switched off.
DLList<XSpecsItem>* XSpecsEngine::FindAnyCatalogItemList(const String& name, const String& tag) const {
  DLList<XSpecsItem>* r = new DLList<XSpecsItem>();
  r->SetDestroyObjects(false);
  if (const std::vector<XSpecsItem*>* v = named(name))
    for (XSpecsItem* i : *v)
      if (matches(i, name, tag)) r->AddTail(i);
  return r;
}

// Has the same ownership rule as the search over any item, but the result also depends on the
// settings the activity test reads.
DLList<XSpecsItem>* XSpecsEngine::FindActiveCatalogItemList(const String& name, const String& tag) const {
  DLList<XSpecsItem>* r = new DLList<XSpecsItem>();
  r->SetDestroyObjects(false);
  if (const std::vector<XSpecsItem*>* v = named(name))
    for (XSpecsItem* i : *v)
      if (matches(i, name, tag) && i->IsActiveAny()) r->AddTail(i);
  return r;
}

// With several matches the first in catalogue order wins, and no list is allocated.
XSpecsItem* XSpecsEngine::FindActiveCatalogItem(const String& name, const String& tag) const {
  if (const std::vector<XSpecsItem*>* v = named(name))
    for (XSpecsItem* i : *v)
      if (matches(i, name, tag) && i->IsActiveAny()) return i;
  return nullptr;
}

XSpecsItem* XSpecsEngine::FindAnyCatalogItem(const String& name, const String& tag) const {
  if (const std::vector<XSpecsItem*>* v = named(name))
    for (XSpecsItem* i : *v)
      if (matches(i, name, tag)) return i;
  return nullptr;
}

// Looks past items of other classes with the same name, where FindAnyCatalogItem would return the
// first of whatever class.
bool XSpecsEngine::ExistsMacroName(const String& name) const {
  if (const std::vector<XSpecsItem*>* v = named(name))
    for (XSpecsItem* i : *v)
      if (i->IsOfClass(XS_MACRO)) return true;
  return false;
}

String XSpecsEngine::GetCatalogDump() const {
  String r;
  XSpecsIter it(&m_catalog);
  for (XSpecsItem* i = it.GetFirst(); i != nullptr; i = it.GetNext()) {
    i->Dump(r, 0);
    r += "\n";
  }
  return r;
}

// ---- usage reports -------------------------------------------------------------------

String XSpecsEngine::GetDefinitionUsage(bool used, unsigned int language, unsigned int version) {
  // The activity test on child items reads the settings of the active engine, so this engine is
  // made active for the walk.
  Scope scope(this);
  String r(used ? "USED SPECS" : "UNUSED SPECS");
  r.printf("   %s %d    (+ is used, - is unused)\n", XSpecsProperty::FormatLanguage(language).data(),
           static_cast<int>(version));
  XSpecsIter it(&m_catalog);
  for (XSpecsItem* i = it.GetFirst(); i != nullptr; i = it.GetNext())
    GetItemDefinitionUsage(r, i, String(), used, language, version);
  return r;
}

void XSpecsEngine::GetItemDefinitionUsage(String& report, XSpecsBase* item, String path, bool used,
                                          unsigned int language, unsigned int version) {
  struct Step {
    XSpecsBase* item;
    String path;
  };
  std::vector<Step> stack;
  stack.push_back(Step{item, path});
  // An item without a property set counts as active here.
  auto active = [language, version](const XSpecsBase* b) {
    return b->m_props == nullptr || b->m_props->IsActive(language, version);
  };
  // Without a property set an item counts as unused, so it can appear only in the unused report.
  auto listed = [used, language, version](const XSpecsBase* b) {
    bool u = b->m_props != nullptr && b->m_props->IsUsed_1(language, version);
    return used ? u : !u;
  };
  while (!stack.empty()) {
    Step s = stack.back();
    stack.pop_back();
    XSpecsBase* b = s.item;
    // Skips the whole subtree, as the children are pushed only further down.
    if (!active(b)) continue;
    String p = s.path;
    p += "/";
    p += b->m_name;
    String prefix(static_cast<int>(version));
    prefix += used ? "+" : "-";
    if (b->IsOfClass(XS_ELEMENT)) {
      // Elements with these three names are left out together with their attributes and everything
      // below them.
      if (b->m_name == "TOKEN" || b->m_name == "COMMENT" || b->m_name == "PARSEINFO") continue;
      XSpecsElement* e = static_cast<XSpecsElement*>(b);
      if (listed(e)) {
        report += "\n";
        report += prefix;
        report += " ";
        report += p;
        if (e->m_tag != nullptr && !e->m_tag->m_name.IsEmpty()) {
          report += " $";
          report += e->m_tag->m_name;
        }
        report.printf(" (%d)", static_cast<int>(e->m_line));
      }
      if (e->m_attrs != nullptr) {
        for (XSpecsAttribute* a : e->m_attrs->m_attributes) {
          if (!active(a)) continue;
          // Decides only about the attribute's own line. Its values are examined either way, since
          // a used attribute can have unused values.
          if (listed(a)) {
            report += "\n";
            report += prefix;
            report += " ";
            report += p;
            report += "/";
            report += a->m_name;
            report.printf(" (%d)", static_cast<int>(a->m_line));
          }
          if (a->m_values == nullptr) continue;
          for (XSpecsValue* v : a->m_values->m_values) {
            if (!active(v) || !listed(v)) continue;
            report += "\n";
            report += prefix;
            report += " ";
            report += p;
            report += "/";
            report += a->m_name;
            report += "/";
            report += v->m_name;
            report.printf(" (%d)", static_cast<int>(v->m_line));
          }
        }
      }
    }
    if (!is_item_class(b)) continue;
    XSpecsItem* it = static_cast<XSpecsItem*>(b);
    if (it->m_children == nullptr) continue;
    // Entries without an item are skipped here, whereas push_children stops at the first one. A
    // child must pass the engine's current settings now and the requested language and version
    // when it is popped.
    std::vector<Step> kids;
    for (XSpecsItemListItem* e : it->m_children->m_entries)
      if (e->item != nullptr && e->item->IsActiveAny()) kids.push_back(Step{e->item, p});
    for (std::size_t k = kids.size(); k > 0; --k) stack.push_back(kids[k - 1]);
  }
}

}  // namespace ZK7NS
