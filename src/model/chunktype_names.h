// Chunk type numbers: their names and display names, the lookups between
// numbers and names, and the map from grammar node kinds to chunk types.
#ifndef ZK7_MODEL_CHUNKTYPE_NAMES_H
#define ZK7_MODEL_CHUNKTYPE_NAMES_H

namespace ZK7NS {

// Valid chunk types are 1..CHUNKTYPE_LAST; slot 0 holds "bad_ID".
constexpr unsigned int CHUNKTYPE_LAST = 1203;
constexpr unsigned int CHUNKTYPE_SLOTS = CHUNKTYPE_LAST + 1;

// Chunk types the document model itself relies on.
constexpr unsigned int CHUNKTYPE_UNKNOWN = 1;       // "Unknown"
constexpr unsigned int CHUNKTYPE_DBCC = 74;         // "Dbcc"
constexpr unsigned int CHUNKTYPE_SQLPLUS = 291;     // "SqlPlus"
constexpr unsigned int CHUNKTYPE_ZK7PRAGMA = 295;   // "ZK7Pragma"
constexpr unsigned int CHUNKTYPE_UNDEFINED = 900;   // "Undefined"

// Names and display names by chunk type; unassigned numbers hold empty texts.
extern const char* const chunktype_name[CHUNKTYPE_SLOTS];
extern const char* const friendly_chunktype_name[CHUNKTYPE_SLOTS];

// Name of a chunk type: "bad_ID" for 0 and numbers above CHUNKTYPE_LAST,
// an empty text for an unassigned number.
const char* ChunktypeName(unsigned int id);

// Display name of a chunk type, with the same rules.
const char* FriendlyChunktypeName(unsigned int id);

// The first slot 0..CHUNKTYPE_LAST whose name equals `name` ignoring ASCII
// case (so "BAD_ID" gives 0 and the empty text the first unassigned number);
// -1 as unsigned for exactly "bad_ID", a null pointer or a name without a slot.
unsigned int ChunktypeByName(const char* name);

// Map from grammar node kinds to chunk types (for pieces of batch chunks).
class RPN_To_ChunkType {
 public:
  // Chunk type of the first pair with this node kind; CHUNKTYPE_UNKNOWN
  // when no pair has it.
  static unsigned int Map(unsigned int node_kind);

  // Pairs (node kind, chunk type), ended by a pair whose node kind is 0.
  static const unsigned int mapping[][2];

  // The single object, made once under the sanity-check lock; Map needs none.
  static RPN_To_ChunkType* Instance();

 private:
  static RPN_To_ChunkType* m_instance;
};

}  // namespace ZK7NS

#endif
