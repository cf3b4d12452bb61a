// What the validation derives from the catalogue alone (expansions, group
// sizes, the expected-child plans of each group combination), and the order
// of the expected-child entries: by name, and within a name local
// definitions before tagged ones before dots references.
#include "xspecs/xspecs_validate.h"

namespace ZK7NS {

// A missing definition shares rank 0 with plain elements, and a tag is tested before dots, so a
// tagged element ranks 1 whatever HasDots says.
int SpecMinMaxEntry::rank(const SpecMinMaxEntry& e) {
  const XSpecsItem* d = e.definition;
  if (d == nullptr) return 0;
  if (d->IsOfClass(XS_ELEMENT) && !static_cast<const XSpecsElement*>(d)->TagName().IsEmpty()) return 1;
  if (d->HasDots()) return 2;
  return 0;
}

// Follows the qsort convention. Two entries with equal name and rank compare as 0, so their order
// is left to the sort that calls this.
int SpecMinMaxEntry::sort_on_local_tag_dots(void const* a, void const* b) {
  const SpecMinMaxEntry& x = *static_cast<const SpecMinMaxEntry*>(a);
  const SpecMinMaxEntry& y = *static_cast<const SpecMinMaxEntry*>(b);
  if (x.name < y.name) return -1;
  if (x.name > y.name) return 1;
  return rank(x) - rank(y);
}

namespace {
String tag_of(const XSpecsBase* b) {
  if (!b->IsOfClass(XS_ELEMENT)) return String();
  return static_cast<const XSpecsElement*>(b)->TagName();
}
}  // namespace

// The result is computed once per definition and child name. The returned reference stays valid
// while further expansions are added, since map nodes do not move, and ends with Clear.
const XSpecsExpansion& XSpecsValidationPlans::Expand(XSpecsItem* def, const String& child) {
  auto key = std::make_pair(static_cast<const XSpecsItem*>(def), std::string(child.data()));
  auto it = m_expansions.find(key);
  if (it != m_expansions.end()) return it->second;
  XSpecsExpansion x;
  XSpecsItemList tmp;
  DLList<XSpecsBase> uses;
  uses.SetDestroyObjects(false);
  def->PopulateMacroChildItemList(child, tmp, uses);
  for (XSpecsBase* u = uses.GetFirst(); u != nullptr; u = uses.GetNext()) x.uses.push_back(u);
  // The expansion keeps these same pointers, so the temporary list must let go of them without
  // destroying the objects.
  uses.ClearNoDestroy();
  for (XSpecsItemListItem* e : tmp.m_entries) x.entries.push_back(*e);
  // The extra 1 makes empty results count towards the limit too.
  m_entries += x.entries.size() + x.uses.size() + 1;
  return m_expansions.emplace(key, std::move(x)).first->second;
}

// Relies on groups being numbered upwards from 1 in entry order: a number above the groups seen so
// far opens a new one, and other nonzero numbers add to the last. Group numbers 0,1,1,0,2,2,2 give
// sizes {2,3}. The cache key is the definition alone, so ex must be its full "*" expansion.
const std::vector<unsigned int>& XSpecsValidationPlans::GroupSizes(XSpecsItem* def, const XSpecsExpansion& ex) {
  auto it = m_sizes.find(def);
  if (it != m_sizes.end()) return it->second;
  std::vector<unsigned int> sizes;
  for (const XSpecsItemListItem& x : ex.entries) {
    if (x.group_number > sizes.size())
      sizes.push_back(1);
    else if (x.group_number != 0 && !sizes.empty())
      ++sizes.back();
  }
  m_entries += sizes.size() + 1;
  return m_sizes.emplace(def, std::move(sizes)).first->second;
}

const XSpecsPlan& XSpecsValidationPlans::PlanOf(XSpecsItem* def, const XSpecsExpansion& ex,
                                                const std::vector<unsigned int>& sizes, unsigned long k) {
  auto key = std::make_pair(static_cast<const XSpecsItem*>(def), k);
  auto it = m_plans.find(key);
  if (it != m_plans.end()) return it->second;
  XSpecsPlan p;
  // Holds indexes, not pointers, because p.exp may reallocate as it grows.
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
    // Ungrouped entries of one name and tag add up: two with cardinality 4 give minimum 2 and
    // maximum 2.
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
    bool chosen = occurrence == MemberIndex(k, sizes, current_group);
    ++occurrence;
    bool raised = false;
    // For a group of two, minimum/maximum of the chosen and the other member are: kind 1, 1/1 and
    // 0/0; kind 2, 1/1 and 0/1; kind 4, 0/1 for both; any other kind, 0/1 and 0/0.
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
  // Must run before the indexes below are recorded; those in "at" no longer hold afterwards. Equal
  // entries keep their catalogue order.
  std::stable_sort(p.exp.begin(), p.exp.end(), [](const SpecMinMaxEntry& a, const SpecMinMaxEntry& b) {
    return SpecMinMaxEntry::sort_on_local_tag_dots(&a, &b) < 0;
  });
  for (std::size_t i = 0; i < p.exp.size(); ++i) {
    p.by_name[p.exp[i].name.data()].push_back(i);
    if (p.exp[i].minimum > 0 || p.exp[i].maximum < 0) p.required.push_back(i);
  }
  m_entries += p.exp.size() + 1;
  return m_plans.emplace(key, std::move(p)).first->second;
}

// Reads k as a mixed-radix number whose fastest digit is group 1. With sizes {2,3}, k = 3 picks
// member 3 % 2 = 1 of group 1 and (3 / 2) % 3 = 1 of group 2, counted from 0. A size of 0 is
// treated as 1 to avoid dividing by zero.
unsigned int XSpecsValidationPlans::MemberIndex(unsigned long k, const std::vector<unsigned int>& sizes,
                                                unsigned int g) {
  if (g == 0 || g > sizes.size()) return 0;
  for (unsigned int i = 0; i + 1 < g; ++i) k /= sizes[i] != 0 ? sizes[i] : 1;
  return static_cast<unsigned int>(k % (sizes[g - 1] != 0 ? sizes[g - 1] : 1));
}

const std::vector<XSpecsItem*>& XSpecsValidationPlans::ActiveItems(const XSpecsEngine& engine, const String& name,
                                                                   const String& tag) {
  std::string key(name.data());
  key += '\n';
  key += tag.data();
  auto it = m_active.find(key);
  if (it != m_active.end()) return it->second;
  std::vector<XSpecsItem*> items;
  DLList<XSpecsItem>* l = engine.FindActiveCatalogItemList(name, tag);
  XSpecsIter walk(l);
  for (XSpecsItem* i = walk.GetFirst(); i != nullptr; i = walk.GetNext()) items.push_back(i);
  // The list is deleted here but its items live on in the cached vector, so it is emptied first.
  l->ClearNoDestroy();
  delete l;
  m_entries += items.size() + 1;
  return m_active.emplace(key, std::move(items)).first->second;
}

// Invalidates every reference handed out, so it must not run while a validation still holds an
// expansion or plan.
void XSpecsValidationPlans::Clear() {
  m_active.clear();
  m_expansions.clear();
  m_sizes.clear();
  m_plans.clear();
  m_entries = 0;
}

}  // namespace ZK7NS
