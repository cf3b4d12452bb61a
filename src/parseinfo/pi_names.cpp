// Lookups between parse-info ids and names. The name-to-id direction binary
// searches an index sorted by name, built once (thread-safe static).
#include "parseinfo/pi_names.h"
#include "parseinfo/pi_names_data.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace ZK7NS {

namespace {

// Id to name is a direct table read, while name to id searches slot numbers ordered by strcmp,
// leaving the tables untouched. The index doesn't keep the table pointer, so find must get the
// table it was sorted from.
struct NameIndex {
  std::vector<unsigned int> order;  // slots sorted by name
  NameIndex(const char* const* names, unsigned int first, unsigned int last) {
    for (unsigned int slot = first; slot <= last; ++slot) order.push_back(slot);
    std::sort(order.begin(), order.end(),
              [names](unsigned int a, unsigned int b) { return std::strcmp(names[a], names[b]) < 0; });
  }
  int find(const char* const* names, const char* name) const {
    auto it = std::lower_bound(order.begin(), order.end(), name,
                               [names](unsigned int slot, const char* n) { return std::strcmp(names[slot], n) < 0; });
    // The search stops at the first name not less than the wanted one, possibly a different name
    // or the end, so the end test precedes the dereference.
    if (it == order.end() || std::strcmp(names[*it], name) != 0) return -1;
    return static_cast<int>(*it);
  }
};

}  // namespace

// 400001 reads slot 1; 400000 fails the range test although PieIdOfName can return it.
const char* PieNameOfId(unsigned int id) { return IsPieId(id) ? pie_name[id - PIE_BASE] : "bad_ID"; }

const char* PiaNameOfId(unsigned int id) { return IsPiaId(id) ? pia_name[id - PIA_BASE] : "bad_ID"; }

unsigned int PieIdOfName(const char* name) {
  if (name == nullptr) return static_cast<unsigned int>(-1);
  // Both bounds are inclusive: slots 0 to 992 are indexed, the closing sentinel in 993 is not.
  static const NameIndex index(pie_name, 0, PIE_LAST - PIE_BASE);
  int slot = index.find(pie_name, name);
  return slot < 0 ? static_cast<unsigned int>(-1) : PIE_BASE + static_cast<unsigned int>(slot);
}

unsigned int PiaIdOfName(const char* name) {
  // strcmp can't take null, so it is answered before the search.
  if (name == nullptr) return static_cast<unsigned int>(-1);
  static const NameIndex index(pia_name, 0, PIA_LAST - PIA_BASE);
  int slot = index.find(pia_name, name);
  // Slot 3 gives 500003.
  return slot < 0 ? static_cast<unsigned int>(-1) : PIA_BASE + static_cast<unsigned int>(slot);
}

}  // namespace ZK7NS
