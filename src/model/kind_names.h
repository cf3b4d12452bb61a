// Names of the token, keyword and node kinds: the table with one slot per
// kind number (prefixes RPT_ and RPN_) and the lookups between numbers and names.
#ifndef ZK7_MODEL_KIND_NAMES_H
#define ZK7_MODEL_KIND_NAMES_H

namespace ZK7NS {

// Kind number ranges. Each range starts with its group marker, whose slot
// holds a name but which reads as "bad_ID" by number.
constexpr unsigned int RP_TOKEN_MARKER = 10000;    // RPT_non_keyword_tokens
constexpr unsigned int RP_TOKEN_LAST = 10264;      // 10157..10264 reserved, unnamed
constexpr unsigned int RP_KEYWORD_MARKER = 20000;  // RPT_keyword_tokens
constexpr unsigned int RP_KEYWORD_LAST = 23709;
constexpr unsigned int RP_NODE_MARKER = 40000;     // RPN_nodes
constexpr unsigned int RP_NODE_LAST = 42107;       // 42034..42107 reserved, unnamed

// Temporary node ids that exist only in memory.
constexpr unsigned int RP_TEMP_NODE = 99999;       // RPN_temp_node
constexpr unsigned int RP_LIST_NODE = 99988;       // RPN_list_node

// Slots of the name table: tokens 0..264, keywords 265..3974, nodes 3975..6082.
constexpr unsigned int RP_KEYWORD_FIRST_SLOT = 265;
constexpr unsigned int RP_NODE_FIRST_SLOT = 3975;
constexpr unsigned int RP_NAME_SLOTS = 6083;
// Number of node-kind slots (40000..42107).
constexpr unsigned int RP_NODE_SLOTS = RP_NAME_SLOTS - RP_NODE_FIRST_SLOT;

// The name of every slot; reserved numbers hold an empty text.
extern const char* const rp_name[RP_NAME_SLOTS];
// The slots sorted by name (byte order), equal names in slot order.
extern const unsigned short rp_name_order[RP_NAME_SLOTS];

// Kind number of a slot (slot below RP_NAME_SLOTS).
unsigned int RpKindOfSlot(unsigned int slot);

// Slot of a kind number of the three ranges, group markers included;
// -1 for any other number.
int RpSlotOfKind(unsigned int kind);

// Name of a kind: the slot's name for 10001..10264, 20001..23709 and
// 40001..42107 (an empty text for reserved numbers), "RPN_temp_node" for
// 99999, "RPN_list_node" for 99988, "bad_ID" for anything else, the group
// markers included.
const char* RpNameOfKind(unsigned int kind);

// Kind number of the first slot whose name is exactly `name` (the group
// markers and, for the empty text, the first reserved number included);
// -1 as unsigned for a name without a slot, "bad_ID" and a null pointer.
unsigned int RpKindOfName(const char* name);

}  // namespace ZK7NS

#endif
