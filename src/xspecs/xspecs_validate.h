// Validation of generated parse info against the catalogue: a top-down
// check with backtracking over the candidate definitions of each element,
// whose report pass writes its findings as messages into the elements.
// Written over the element and attribute types of a parse-info tree: the
// element type offers GetID, GetName(0), GetFirstChildElement,
// GetNextSiblingElement, GetFirstAttribute, Msg, Ctx, ClearMessages and
// ClearCtx; the attribute type GetName(0), GetValueAsString and
// GetNextAttribute.
#ifndef ZK7_XSPECS_XSPECS_VALIDATE_H
#define ZK7_XSPECS_XSPECS_VALIDATE_H

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "rusk/rk_lock.h"
#include "xspecs/xspecs_engine.h"

namespace ZK7NS {

// One kind of child a definition expects, for one choice of group members.
struct SpecMinMaxEntry {
  XSpecsItem* definition;  // null for a child the definition does not list
  String name;
  String tag;
  int minimum;
  int maximum;
  static int sort_on_local_tag_dots(void const* a, void const* b);
  static int rank(const SpecMinMaxEntry& e);
};

namespace xspecs_validate_detail {
const unsigned int kTokenId = 400244;
const unsigned int kCommentId = 400035;
}  // namespace xspecs_validate_detail

// The children a definition expands to for a child name ("*" for all), with
// the macro uses met on the way.
struct XSpecsExpansion {
  std::vector<XSpecsItemListItem> entries;
  std::vector<XSpecsBase*> uses;
};

// The expected-child entries of a definition for one combination of group
// choices, sorted, with the entries of each name and those that need a child.
struct XSpecsPlan {
  std::vector<SpecMinMaxEntry> exp;
  std::unordered_map<std::string, std::vector<std::size_t>> by_name;
  std::vector<std::size_t> required;
};

// What the validation derives from the catalogue alone for one set of
// activity settings (language, version, comparison pair): expansions, group
// sizes and plans. They do not depend on the tree, so the engine keeps them
// for the life of the catalogue and every validation with the same settings
// reuses them. Built and read under the print lock, with the settings the
// set belongs to selected.
class XSpecsValidationPlans {
 public:
  // Beyond this many stored entries in all sets together the least recently
  // used sets are dropped (a set alone past it is emptied) before the next
  // validation starts, so that no sequence of trees grows them without bound.
  static constexpr std::size_t kMaxEntries = 4000000;

  const XSpecsExpansion& Expand(XSpecsItem* def, const String& child);
  const std::vector<unsigned int>& GroupSizes(XSpecsItem* def, const XSpecsExpansion& ex);
  const XSpecsPlan& PlanOf(XSpecsItem* def, const XSpecsExpansion& ex, const std::vector<unsigned int>& sizes,
                           unsigned long k);
  // Which member of group g (from 1) combination k chooses.
  static unsigned int MemberIndex(unsigned long k, const std::vector<unsigned int>& sizes, unsigned int g);
  // The active top-level items of a name and tag (FindActiveCatalogItemList).
  const std::vector<XSpecsItem*>& ActiveItems(const XSpecsEngine& engine, const String& name, const String& tag);
  std::size_t Entries() const { return m_entries; }
  void Clear();

 private:
  std::unordered_map<std::string, std::vector<XSpecsItem*>> m_active;
  std::map<std::pair<const XSpecsItem*, std::string>, XSpecsExpansion> m_expansions;
  std::map<const XSpecsItem*, std::vector<unsigned int>> m_sizes;
  std::map<std::pair<const XSpecsItem*, unsigned long>, XSpecsPlan> m_plans;
  std::size_t m_entries = 0;
};

template <class E, class A>
class XSpecsValidation {
 public:
  // Bounds that keep hostile or huge trees from turning the search into
  // unbounded work: checks actually run (memoised repeats are free), tree
  // depth, and group-choice combinations per definition.
  static constexpr unsigned long kMaxChecks = 2000000;
  static constexpr int kMaxDepth = 400;
  static constexpr unsigned long kMaxCombinations = 4096;

  XSpecsValidation(XSpecsEngine* engine) : m_engine(engine), m_plans(nullptr), m_checks(0), m_exhausted(false) {}

  // Checks the tree under root for a language and version; marks the used
  // definitions. True when the root fits (or there is no root).
  bool Validate(E* root, unsigned int language, unsigned int version) {
    if (root == nullptr) return true;
    m_plans = &m_engine->ValidationPlans();
    std::vector<XSpecsBase*> used;
    int depth = 0;
    bool ok = check(root, nullptr, false, depth, used, 0);
    if (m_exhausted) msg(root, "Validation stopped after %lu checks: the tree is too large to validate", m_checks);
    for (XSpecsBase* b : used)
      if (b->m_props != nullptr) b->m_props->SetUsed_1(language, version);
    // Context lines show only with an element's messages.
    for (auto& w : m_written)
      if (w.second.messages != 0)
        for (const String& line : w.second.context) w.first->Ctx("%s", line.data());
    return ok;
  }

 private:
  typedef std::vector<XSpecsBase*> Used;
  struct Memo {
    bool ok;
    int depth;
    Used used;
  };

  // What the validation wrote into an element since its last check began:
  // the number of messages, and the context lines, which go into the element
  // at the end only when it has messages (the only place they show).
  struct Written {
    unsigned int messages = 0;
    std::vector<String> context;
  };

  template <class... Args>
  void msg(E* e, const char* fmt, Args... args) {
    e->Msg(fmt, args...);
    ++m_written[e].messages;
  }
  template <class... Args>
  void ctx(E* e, const char* fmt, Args... args) {
    String line;
    line.printf(fmt, args...);
    m_written[e].context.push_back(line);
  }
  const std::vector<XSpecsItem*>& active_items(const String& name, const String& tag) {
    return m_plans->ActiveItems(*m_engine, name, tag);
  }
  static bool same_name(const A* a, const String& name) {
    const char* n = a->GetName(0);
    const char* d = name.data();
    return std::strcmp(n != nullptr ? n : "", d != nullptr ? d : "") == 0;
  }

  typedef XSpecsExpansion Expansion;
  typedef XSpecsPlan Plan;
  const Expansion& expand(XSpecsItem* def, const String& child) { return m_plans->Expand(def, child); }

  static bool skipped(const E* e) {
    return e->GetID() == xspecs_validate_detail::kTokenId || e->GetID() == xspecs_validate_detail::kCommentId;
  }
  static String name_of(const E* e) { return String(e->GetName(0)); }
  static String name_of_attr(const A* a) { return String(a->GetName(0)); }

  static bool is_variant(const XSpecsBase* b) {
    if (b->HasDots()) return true;
    return b->IsOfClass(XS_ELEMENT) && static_cast<const XSpecsElement*>(b)->m_tag != nullptr;
  }
  static String tag_of(const XSpecsBase* b) {
    if (!b->IsOfClass(XS_ELEMENT)) return String();
    return static_cast<const XSpecsElement*>(b)->TagName();
  }

  bool check(E* e, XSpecsItem* parent, bool report, int& err_depth, Used& used, int level) {
    if (skipped(e)) return true;
    std::pair<E*, XSpecsItem*> key(e, parent);
    if (!report) {
      auto hit = m_memo.find(key);
      if (hit != m_memo.end()) {
        err_depth = hit->second.depth;
        used.insert(used.end(), hit->second.used.begin(), hit->second.used.end());
        return hit->second.ok;
      }
    }
    Used mine;
    int depth = err_depth;
    bool ok = check_once(e, parent, report, depth, mine, level);
    if (!report) m_memo[key] = Memo{ok, depth, mine};
    err_depth = depth;
    used.insert(used.end(), mine.begin(), mine.end());
    return ok;
  }

  bool check_once(E* e, XSpecsItem* parent, bool report, int& err_depth, Used& used, int level) {
    e->ClearMessages();
    e->ClearCtx();
    m_written[e] = Written();
    if (m_exhausted || ++m_checks > kMaxChecks) {
      m_exhausted = true;
      return false;
    }
    if (level > kMaxDepth) {
      if (report) msg(e, "Element nested too deeply to validate (more than %d levels)", kMaxDepth);
      return false;
    }
    String name = name_of(e);
    std::vector<XSpecsItem*> cands;
    if (parent == nullptr) {
      const std::vector<XSpecsItem*>& l = active_items(name, String());
      if (!l.empty()) ctx(e, "%d candidate elements in catalog", static_cast<int>(l.size()));
      cands = l;
    } else {
      const Expansion& ex = expand(parent, name);
      used.insert(used.end(), ex.uses.begin(), ex.uses.end());
      std::vector<const XSpecsItemListItem*> entries;
      for (const XSpecsItemListItem& x : ex.entries) entries.push_back(&x);
      if (entries.size() >= 2) {
        std::vector<std::string> seen;
        std::vector<const XSpecsItemListItem*> kept;
        for (const XSpecsItemListItem* x : entries) {
          if (is_variant(x->item)) {
            std::string k = std::string(" ") + x->item->m_name.data() + (x->item->HasDots() ? "..." : "") + "|" +
                            tag_of(x->item).data() + " ";
            if (std::find(seen.begin(), seen.end(), k) != seen.end()) continue;
            seen.push_back(k);
          }
          kept.push_back(x);
        }
        entries.swap(kept);
      }
      if (entries.empty()) {
        if (report) msg(e, "%s", "Not a valid or active child for this element and attributes, cannot be expanded");
      } else {
        ctx(e, "%d candidate child elements", static_cast<int>(entries.size()));
        for (const XSpecsItemListItem* x : entries) {
          if (!is_variant(x->item)) {
            cands.push_back(static_cast<XSpecsItem*>(x->item));
            continue;
          }
          String tag = tag_of(x->item);
          const std::vector<XSpecsItem*>& l = active_items(name, tag);
          if (tag.IsEmpty())
            ctx(e, "%s ... (dots) was expanded to %d elements", name.data(), static_cast<int>(l.size()));
          else
            ctx(e, "%s $%s was expanded to %d elements)", name.data(), tag.data(), static_cast<int>(l.size()));
          if (l.empty()) {
            String m("'");
            m += name;
            if (!tag.IsEmpty()) {
              m += " $";
              m += tag;
            }
            m += "'";
            XSpecsItem* any = m_engine->FindAnyCatalogItem(name, tag);
            if (any != nullptr) {
              unsigned int c = any->m_props != nullptr ? any->m_props->GetMostActiveColor() : 1;
              m += c == 4 || c == 2 ? " is blue or grey in the catalog, cannot be expanded"
                                    : " has no matching version in the catalog, cannot be expanded";
            } else {
              m += "  not found in catalog, cannot be expanded";
            }
            msg(e, "%s", m.data());
          } else {
            cands.insert(cands.end(), l.begin(), l.end());
          }
        }
      }
    }
    if (cands.empty()) return false;

    const int entry_depth = err_depth;
    XSpecsItem* deepest = nullptr;
    int deepest_depth = entry_depth;
    bool any_valid = false, dup_written = false;
    unsigned int first_line = 0;
    String first_text;
    for (std::size_t k = 0; k < cands.size(); ++k) {
      XSpecsItem* cand = cands[k];
      Used cu;
      if (children_check(e, cand, false, cu) != 0) {
        if (deepest == nullptr) deepest = cand;
        continue;
      }
      bool fail = false;
      int cand_depth = entry_depth;
      for (E* c = e->GetFirstChildElement(); c != nullptr; c = c->GetNextSiblingElement()) {
        if (skipped(c)) continue;
        int d = entry_depth + 1;
        Used u;
        if (check(c, cand, false, d, u, level + 1)) {
          cu.insert(cu.end(), u.begin(), u.end());
        } else {
          fail = true;
          if (d > cand_depth) cand_depth = d;
        }
      }
      if (!fail) {
        used.insert(used.end(), cu.begin(), cu.end());
        if (!any_valid) {
          any_valid = true;
          first_line = cand->m_line;
          first_text.printf("First valid definition #%d, line %d", static_cast<int>(k + 1), static_cast<int>(cand->m_line));
        } else if (cand->m_line != first_line) {
          msg(e, "Duplicate valid definition #%d, line %d", static_cast<int>(k + 1), static_cast<int>(cand->m_line));
          if (!dup_written) {
            msg(e, "%s", first_text.data());
            dup_written = true;
          }
        }
      } else if (cand_depth > deepest_depth) {
        deepest = cand;
        deepest_depth = cand_depth;
      }
    }
    if (any_valid) return true;
    if (parent == nullptr) report = true;
    if (report && deepest != nullptr) {
      Used ru;
      children_check(e, deepest, true, ru);
      used.insert(used.end(), ru.begin(), ru.end());
      if (deepest_depth > entry_depth) {
        for (E* c = e->GetFirstChildElement(); c != nullptr; c = c->GetNextSiblingElement()) {
          if (skipped(c)) continue;
          int d = 0;
          Used u;
          check(c, deepest, true, d, u, level + 1);
          used.insert(used.end(), u.begin(), u.end());
        }
      }
    }
    err_depth = deepest_depth;
    return false;
  }

  // Whether a tagged entry takes a child: one of the active definitions of
  // that name and tag selects it through its tag's first parameter.
  bool tag_takes(const String& name, const String& tag, E* child) {
    bool takes = false;
    for (XSpecsItem* i : active_items(name, tag)) {
      if (takes) break;
      if (!i->IsOfClass(XS_ELEMENT)) continue;
      XSpecsElement* d = static_cast<XSpecsElement*>(i);
      if (d->m_tag == nullptr || d->m_tag->m_params.empty()) {
        takes = true;
        break;
      }
      const String& p = d->m_tag->m_params[0];
      XSpecsBase* ad = d->FindAttribute(p);
      if (ad == nullptr) continue;
      for (A* a = child->GetFirstAttribute(); a != nullptr; a = a->GetNextAttribute()) {
        if (!same_name(a, p)) continue;
        if (static_cast<XSpecsAttribute*>(ad)->FindValue(a->GetValueAsString()) != nullptr) takes = true;
        break;
      }
    }
    return takes;
  }

  int children_check(E* e, XSpecsItem* def, bool report, Used& used) {
    if (!def->IsOfClass(XS_ELEMENT)) return 0;
    XSpecsElement* el = static_cast<XSpecsElement*>(def);
    int line = static_cast<int>(def->m_line);
    int f = 0;
    if (el->m_attrs != nullptr) {
      for (XSpecsAttribute* ad : el->m_attrs->m_attributes) {
        if (!ad->IsActiveAny()) continue;
        bool present = false;
        for (A* a = e->GetFirstAttribute(); a != nullptr; a = a->GetNextAttribute())
          if (same_name(a, ad->m_name)) present = true;
        if (ad->GetCardinality() == 4 && !present) {
          if (report) msg(e, "attribute '%s' missing in deepest definition with errors (line %d)", ad->m_name.data(), line);
          ++f;
        }
        int count = 0;
        for (A* a = e->GetFirstAttribute(); a != nullptr; a = a->GetNextAttribute()) {
          if (!same_name(a, ad->m_name)) continue;
          used.push_back(ad);
          if (++count == 2) {
            if (report)
              msg(e, "attribute '%s' occurs more than once in deepest definition with errors (line %d)",
                     ad->m_name.data(), line);
            ++f;
            break;
          }
          if (XSpecsBase* v = ad->FindValue(a->GetValueAsString())) used.push_back(v);
        }
        for (A* a = e->GetFirstAttribute(); a != nullptr; a = a->GetNextAttribute()) {
          if (!same_name(a, ad->m_name)) continue;
          String value = a->GetValueAsString();
          if (ad->FindValue(value) == nullptr) {
            if (report)
              msg(e, "value '%s' for attribute '%s' invalid in deepest definition with errors (line %d)", value.data(),
                     ad->m_name.data(), line);
            ++f;
          }
        }
      }
      for (A* a = e->GetFirstAttribute(); a != nullptr; a = a->GetNextAttribute()) {
        XSpecsAttribute* found = nullptr;
        for (XSpecsAttribute* ad : el->m_attrs->m_attributes)
          if (same_name(a, ad->m_name)) {
            found = ad;
            break;
          }
        if (found != nullptr && !found->IsActiveAny()) {
          if (report) msg(e, "attribute '%s' invalid in deepest definition with errors (line %d)",
                         name_of_attr(a).data(), line);
          ++f;
        } else if (found == nullptr) {
          if (report) msg(e, "attribute '%s' not found in catalog", name_of_attr(a).data());
          ++f;
        }
      }
    } else {
      for (A* a = e->GetFirstAttribute(); a != nullptr; a = a->GetNextAttribute()) {
        if (report) msg(e, "attribute '%s' not found in catalog", name_of_attr(a).data());
        ++f;
      }
    }
    if (f != 0) return f;

    const Expansion& ex = expand(def, "*");
    used.insert(used.end(), ex.uses.begin(), ex.uses.end());
    const std::vector<unsigned int>& sizes = group_sizes(def, ex);
    unsigned long combinations = 1;
    for (unsigned int sz : sizes) {
      combinations *= sz;
      if (combinations > kMaxCombinations) {
        combinations = kMaxCombinations;
        break;
      }
    }
    String alternatives;
    bool added = false, fits = false;
    for (unsigned long k = 0; k < combinations && !fits; ++k) {
      const Plan& plan = plan_of(def, ex, sizes, k);
      // What the children take from the plan's entries, and the entries of
      // children it does not list (after the plan's own).
      std::map<std::size_t, int> taken_from;
      std::vector<SpecMinMaxEntry> extra;
      for (E* c = e->GetFirstChildElement(); c != nullptr; c = c->GetNextSiblingElement()) {
        if (skipped(c)) continue;
        String cn = name_of(c);
        bool taken = false;
        auto same = plan.by_name.find(cn.data());
        if (same != plan.by_name.end()) {
          for (std::size_t idx : same->second) {
            const SpecMinMaxEntry& m = plan.exp[idx];
            if (m.tag.IsEmpty() || tag_takes(cn, m.tag, c)) {
              ++taken_from[idx];
              used.push_back(m.definition);
              taken = true;
              break;
            }
          }
        }
        if (taken) continue;
        for (SpecMinMaxEntry& x : extra)
          if (x.name == cn) {
            --x.minimum;
            --x.maximum;
            taken = true;
            break;
          }
        if (!taken) extra.push_back(SpecMinMaxEntry{nullptr, cn, String(), -1, -1});
      }
      std::vector<std::size_t> look(plan.required.begin(), plan.required.end());
      for (auto& t : taken_from) look.push_back(t.first);
      std::sort(look.begin(), look.end());
      look.erase(std::unique(look.begin(), look.end()), look.end());
      String text;
      auto finding = [&text](const SpecMinMaxEntry& m, int minimum, int maximum) {
        if (minimum > 0)
          text.printf("\nelement '%s%s%s' occurs %d times too less", m.name.data(), m.tag.IsEmpty() ? "" : " $",
                      m.tag.data(), minimum);
        if (maximum < 0) text.printf("\nelement '%s' occurs %d times too often", m.name.data(), -maximum);
      };
      for (std::size_t idx : look) {
        const SpecMinMaxEntry& m = plan.exp[idx];
        auto t = taken_from.find(idx);
        int n = t != taken_from.end() ? t->second : 0;
        finding(m, m.minimum - n, m.maximum - n);
      }
      for (const SpecMinMaxEntry& m : extra) finding(m, m.minimum, m.maximum);
      if (text.IsEmpty()) {
        fits = true;
        break;
      }
      if (report && alternatives.Find(text.data()) < 0) {
        if (added) alternatives += "\n -OR-";
        alternatives += text;
        added = true;
      }
    }
    if (!fits) {
      if (report && !alternatives.IsEmpty()) msg(e, "%s", alternatives.data());
      ++f;
    }
    if (f == 0) used.push_back(def);
    return f;
  }

  const std::vector<unsigned int>& group_sizes(XSpecsItem* def, const Expansion& ex) {
    return m_plans->GroupSizes(def, ex);
  }
  const Plan& plan_of(XSpecsItem* def, const Expansion& ex, const std::vector<unsigned int>& sizes, unsigned long k) {
    return m_plans->PlanOf(def, ex, sizes, k);
  }

  XSpecsEngine* m_engine;
  XSpecsValidationPlans* m_plans;  // the engine's, for the settings of this validation
  std::map<std::pair<E*, XSpecsItem*>, Memo> m_memo;
  std::unordered_map<E*, Written> m_written;
  unsigned long m_checks;
  bool m_exhausted;
};

// Validates a tree for a language (Azure as Transact-SQL) and version under
// the engine's print lock, so that a documentation print on another thread
// cannot change the selected language and version in between.
template <class E, class A>
bool XSpecsValidateTree(E* root, unsigned int language, unsigned int version) {
  if (language == 21) language = 20;
  XSpecsEngine* engine = XSpecsEngine::Instance();
  ZK7NSRK::pispecs_prt_lock_print.lock();
  engine->m_language = language;
  engine->m_version = static_cast<int>(version);
  bool ok;
  {
    XSpecsEngine::Scope scope(engine);
    XSpecsValidation<E, A> v(engine);
    ok = v.Validate(root, language, version);
  }
  ZK7NSRK::pispecs_prt_lock_print.unlock();
  return ok;
}

}  // namespace ZK7NS

#endif
