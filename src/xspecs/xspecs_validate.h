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

template <class E, class A>
class XSpecsValidation {
 public:
  // Bounds that keep hostile or huge trees from turning the search into
  // unbounded work: checks actually run (memoised repeats are free), tree
  // depth, and group-choice combinations per definition.
  static constexpr unsigned long kMaxChecks = 2000000;
  static constexpr int kMaxDepth = 400;
  static constexpr unsigned long kMaxCombinations = 4096;

  XSpecsValidation(XSpecsEngine* engine) : m_engine(engine), m_checks(0), m_exhausted(false) {}

  // Checks the tree under root for a language and version; marks the used
  // definitions. True when the root fits (or there is no root).
  bool Validate(E* root, unsigned int language, unsigned int version) {
    if (root == nullptr) return true;
    std::vector<XSpecsBase*> used;
    int depth = 0;
    bool ok = check(root, nullptr, false, depth, used, 0);
    if (m_exhausted) msg(root, "Validation stopped after %lu checks: the tree is too large to validate", m_checks);
    for (XSpecsBase* b : used)
      if (b->m_props != nullptr) b->m_props->SetUsed_1(language, version);
    // Context lines show only with an element's messages: the elements left
    // without any give theirs back at once.
    for (auto& w : m_written)
      if (w.second == 0) w.first->ClearCtx();
    return ok;
  }

 private:
  typedef std::vector<XSpecsBase*> Used;
  struct Memo {
    bool ok;
    int depth;
    Used used;
  };

  template <class... Args>
  void msg(E* e, const char* fmt, Args... args) {
    e->Msg(fmt, args...);
    ++m_written[e];
  }
  template <class... Args>
  void ctx(E* e, const char* fmt, Args... args) {
    e->Ctx(fmt, args...);
    m_written.emplace(e, 0);
  }

  // The children a definition expands to for a child name ("*" for all),
  // once per validation: the activity settings do not change during it.
  struct Expansion {
    std::vector<XSpecsItemListItem> entries;
    Used uses;
  };
  const Expansion& expand(XSpecsItem* def, const String& child) {
    auto key = std::make_pair(static_cast<const XSpecsItem*>(def), std::string(child.data()));
    auto it = m_expansions.find(key);
    if (it != m_expansions.end()) return it->second;
    Expansion x;
    XSpecsItemList tmp;
    DLList<XSpecsBase> uses;
    uses.SetDestroyObjects(false);
    def->PopulateMacroChildItemList(child, tmp, uses);
    for (XSpecsBase* u = uses.GetFirst(); u != nullptr; u = uses.GetNext()) x.uses.push_back(u);
    uses.ClearNoDestroy();
    for (XSpecsItemListItem* e : tmp.m_entries) x.entries.push_back(*e);
    return m_expansions.emplace(key, std::move(x)).first->second;
  }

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
    m_written[e] = 0;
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
      DLList<XSpecsItem>* l = m_engine->FindActiveCatalogItemList(name, String());
      if (!l->IsEmpty()) ctx(e, "%d candidate elements in catalog", static_cast<int>(l->GetCount()));
      XSpecsIter it(l);
      for (XSpecsItem* i = it.GetFirst(); i != nullptr; i = it.GetNext()) cands.push_back(i);
      l->ClearNoDestroy();
      delete l;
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
        if (report) msg(e, "Not a valid or active child for this element and attributes, cannot be expanded");
      } else {
        ctx(e, "%d candidate child elements", static_cast<int>(entries.size()));
        for (const XSpecsItemListItem* x : entries) {
          if (!is_variant(x->item)) {
            cands.push_back(static_cast<XSpecsItem*>(x->item));
            continue;
          }
          String tag = tag_of(x->item);
          DLList<XSpecsItem>* l = m_engine->FindActiveCatalogItemList(name, tag);
          if (tag.IsEmpty())
            ctx(e, "%s ... (dots) was expanded to %d elements", name.data(), static_cast<int>(l->GetCount()));
          else
            ctx(e, "%s $%s was expanded to %d elements)", name.data(), tag.data(), static_cast<int>(l->GetCount()));
          if (l->IsEmpty()) {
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
            XSpecsIter it(l);
            for (XSpecsItem* i = it.GetFirst(); i != nullptr; i = it.GetNext()) cands.push_back(i);
          }
          l->ClearNoDestroy();
          delete l;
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
    DLList<XSpecsItem>* l = m_engine->FindActiveCatalogItemList(name, tag);
    bool takes = false;
    XSpecsIter it(l);
    for (XSpecsItem* i = it.GetFirst(); i != nullptr && !takes; i = it.GetNext()) {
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
        if (name_of_attr(a) != p) continue;
        if (static_cast<XSpecsAttribute*>(ad)->FindValue(a->GetValueAsString()) != nullptr) takes = true;
        break;
      }
    }
    l->ClearNoDestroy();
    delete l;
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
          if (name_of_attr(a) == ad->m_name) present = true;
        if (ad->GetCardinality() == 4 && !present) {
          if (report) msg(e, "attribute '%s' missing in deepest definition with errors (line %d)", ad->m_name.data(), line);
          ++f;
        }
        int count = 0;
        for (A* a = e->GetFirstAttribute(); a != nullptr; a = a->GetNextAttribute()) {
          if (name_of_attr(a) != ad->m_name) continue;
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
          if (name_of_attr(a) != ad->m_name) continue;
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
        String an = name_of_attr(a);
        XSpecsAttribute* found = nullptr;
        for (XSpecsAttribute* ad : el->m_attrs->m_attributes)
          if (ad->m_name == an) {
            found = ad;
            break;
          }
        if (found != nullptr && !found->IsActiveAny()) {
          if (report) msg(e, "attribute '%s' invalid in deepest definition with errors (line %d)", an.data(), line);
          ++f;
        } else if (found == nullptr) {
          if (report) msg(e, "attribute '%s' not found in catalog", an.data());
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

  // The expected-child entries of a definition for one combination of group
  // choices, sorted, with the entries of each name and those that need a child.
  struct Plan {
    std::vector<SpecMinMaxEntry> exp;
    std::unordered_map<std::string, std::vector<std::size_t>> by_name;
    std::vector<std::size_t> required;
  };

  const std::vector<unsigned int>& group_sizes(XSpecsItem* def, const Expansion& ex) {
    auto it = m_sizes.find(def);
    if (it != m_sizes.end()) return it->second;
    std::vector<unsigned int> sizes;
    for (const XSpecsItemListItem& x : ex.entries) {
      if (x.group_number > sizes.size())
        sizes.push_back(1);
      else if (x.group_number != 0 && !sizes.empty())
        ++sizes.back();
    }
    return m_sizes.emplace(def, std::move(sizes)).first->second;
  }

  const Plan& plan_of(XSpecsItem* def, const Expansion& ex, const std::vector<unsigned int>& sizes, unsigned long k) {
    auto key = std::make_pair(static_cast<const XSpecsItem*>(def), k);
    auto it = m_plans.find(key);
    if (it != m_plans.end()) return it->second;
    Plan p;
    std::unordered_map<std::string, std::size_t> at;  // name and tag -> entry
    unsigned int current_group = 0, occurrence = 0;
    for (const XSpecsItemListItem& xi : ex.entries) {
      const XSpecsItemListItem* x = &xi;
      if (!x->item->IsOfClass(XS_ELEMENT)) continue;
      String tag = tag_of(x->item);
      std::string key2 = std::string(x->item->m_name.data()) + '\n' + tag.data();
      auto found = at.find(key2);
      if (found == at.end()) {
        found = at.emplace(key2, p.exp.size()).first;
        p.exp.push_back(SpecMinMaxEntry{static_cast<XSpecsItem*>(x->item), x->item->m_name, tag, 0, 0});
      }
      SpecMinMaxEntry* en = &p.exp[found->second];
      unsigned int c = x->cardinality;
      bool repeatable = c == 3 || c == 5 || c == 6 || c == 7;
      if (x->group_number == 0) {
        if (!(c == 1 || c == 2 || c == 3 || c == 6)) ++en->minimum;
        if (repeatable)
          en->maximum = 900000;
        else
          ++en->maximum;
        continue;
      }
      if (x->group_number != current_group) {
        current_group = x->group_number;
        occurrence = 0;
      }
      bool chosen = occurrence == member_index(k, sizes, current_group);
      ++occurrence;
      bool raised = false;
      if (chosen) {
        if (x->group_kind == 1 || x->group_kind == 2) ++en->minimum;
        ++en->maximum;
        raised = true;
      } else if (x->group_kind == 2 || x->group_kind == 4) {
        ++en->maximum;
        raised = true;
      }
      if (raised && repeatable) en->maximum = 900000;
    }
    std::stable_sort(p.exp.begin(), p.exp.end(), [](const SpecMinMaxEntry& a, const SpecMinMaxEntry& b) {
      return SpecMinMaxEntry::sort_on_local_tag_dots(&a, &b) < 0;
    });
    for (std::size_t i = 0; i < p.exp.size(); ++i) {
      p.by_name[p.exp[i].name.data()].push_back(i);
      if (p.exp[i].minimum > 0 || p.exp[i].maximum < 0) p.required.push_back(i);
    }
    return m_plans.emplace(key, std::move(p)).first->second;
  }

  // Which member of group g (from 1) combination k chooses.
  static unsigned int member_index(unsigned long k, const std::vector<unsigned int>& sizes, unsigned int g) {
    if (g == 0 || g > sizes.size()) return 0;
    for (unsigned int i = 0; i + 1 < g; ++i) k /= sizes[i] != 0 ? sizes[i] : 1;
    return static_cast<unsigned int>(k % (sizes[g - 1] != 0 ? sizes[g - 1] : 1));
  }

  XSpecsEngine* m_engine;
  std::map<std::pair<E*, XSpecsItem*>, Memo> m_memo;
  std::unordered_map<E*, unsigned int> m_written;
  std::map<std::pair<const XSpecsItem*, std::string>, Expansion> m_expansions;
  std::map<const XSpecsItem*, std::vector<unsigned int>> m_sizes;
  std::map<std::pair<const XSpecsItem*, unsigned long>, Plan> m_plans;  // messages since the element's last clearing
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
