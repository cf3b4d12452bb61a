// The order of the expected-child entries of the validation: by name, and
// within a name local definitions before tagged ones before dots references.
#include "xspecs/xspecs_validate.h"

namespace ZK7NS {

int SpecMinMaxEntry::rank(const SpecMinMaxEntry& e) {
  const XSpecsItem* d = e.definition;
  if (d == nullptr) return 0;
  if (d->IsOfClass(XS_ELEMENT) && !static_cast<const XSpecsElement*>(d)->TagName().IsEmpty()) return 1;
  if (d->HasDots()) return 2;
  return 0;
}

int SpecMinMaxEntry::sort_on_local_tag_dots(void const* a, void const* b) {
  const SpecMinMaxEntry& x = *static_cast<const SpecMinMaxEntry*>(a);
  const SpecMinMaxEntry& y = *static_cast<const SpecMinMaxEntry*>(b);
  if (x.name < y.name) return -1;
  if (x.name > y.name) return 1;
  return rank(x) - rank(y);
}

}  // namespace ZK7NS
