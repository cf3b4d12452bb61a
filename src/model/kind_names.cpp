// Lookups between token, keyword and node kind numbers and their names.
#include "model/kind_names.h"

#include <algorithm>
#include <cstring>

namespace ZK7NS {

unsigned int RpKindOfSlot(unsigned int slot) {
  if (slot < RP_KEYWORD_FIRST_SLOT)
    return RP_TOKEN_MARKER + slot;
  if (slot < RP_NODE_FIRST_SLOT)
    return RP_KEYWORD_MARKER + (slot - RP_KEYWORD_FIRST_SLOT);
  return RP_NODE_MARKER + (slot - RP_NODE_FIRST_SLOT);
}

int RpSlotOfKind(unsigned int kind) {
  if (kind >= RP_TOKEN_MARKER && kind <= RP_TOKEN_LAST)
    return static_cast<int>(kind - RP_TOKEN_MARKER);
  if (kind >= RP_KEYWORD_MARKER && kind <= RP_KEYWORD_LAST)
    return static_cast<int>(RP_KEYWORD_FIRST_SLOT + (kind - RP_KEYWORD_MARKER));
  if (kind >= RP_NODE_MARKER && kind <= RP_NODE_LAST)
    return static_cast<int>(RP_NODE_FIRST_SLOT + (kind - RP_NODE_MARKER));
  return -1;
}

const char* RpNameOfKind(unsigned int kind) {
  if (kind == RP_TEMP_NODE)
    return "RPN_temp_node";
  if (kind == RP_LIST_NODE)
    return "RPN_list_node";
  // The group markers have slots but are no kinds.
  if (kind == RP_TOKEN_MARKER || kind == RP_KEYWORD_MARKER || kind == RP_NODE_MARKER)
    return "bad_ID";
  int slot = RpSlotOfKind(kind);
  return slot < 0 ? "bad_ID" : rp_name[slot];
}

unsigned int RpKindOfName(const char* name) {
  if (name == nullptr)
    return static_cast<unsigned int>(-1);
  const unsigned short* first = rp_name_order;
  const unsigned short* last = rp_name_order + RP_NAME_SLOTS;
  // The order index sorts by unsigned byte comparison, which strcmp uses.
  const unsigned short* it = std::lower_bound(
      first, last, name,
      [](unsigned short slot, const char* key) { return std::strcmp(rp_name[slot], key) < 0; });
  if (it == last || std::strcmp(rp_name[*it], name) != 0)
    return static_cast<unsigned int>(-1);
  return RpKindOfSlot(*it);
}

}  // namespace ZK7NS
