// Names of the parse-info vocabulary: the element and attribute name tables
// (ids 400000..400993 and 500000..500176, both ends sentinels) and the
// lookups between ids and names.
#ifndef ZK7_PARSEINFO_PI_NAMES_H
#define ZK7_PARSEINFO_PI_NAMES_H

#include "parseinfo/pi_ids.h"

namespace ZK7NS {

constexpr unsigned int PIE_BASE = 400000;
constexpr unsigned int PIE_FIRST = 400001;
constexpr unsigned int PIE_LAST = 400992;
constexpr unsigned int PIE_NAME_SLOTS = 994;
constexpr unsigned int PIA_BASE = 500000;
constexpr unsigned int PIA_FIRST = 500001;
constexpr unsigned int PIA_LAST = 500175;
constexpr unsigned int PIA_NAME_SLOTS = 177;

constexpr bool IsPieId(unsigned int id) { return id >= PIE_FIRST && id <= PIE_LAST; }
constexpr bool IsPiaId(unsigned int id) { return id >= PIA_FIRST && id <= PIA_LAST; }

// Full name of an element or attribute id (with its prefix); "bad_ID" for
// any id outside the named range.
const char* PieNameOfId(unsigned int id);
const char* PiaNameOfId(unsigned int id);
// The name as written in the XML: the full name without its four-character
// prefix ("ID" for an id without a name).
inline const char* PieXmlName(unsigned int id) { return PieNameOfId(id) + 4; }
inline const char* PiaXmlName(unsigned int id) { return PiaNameOfId(id) + 4; }
// Id of a full name, the sentinels at the start of the ranges included
// (PIE_START_VALUE is 400000, PIA_START_VALUE 500000); -1 (as unsigned) for
// "bad_ID", a null pointer and any name not in the table.
unsigned int PieIdOfName(const char* name);
unsigned int PiaIdOfName(const char* name);

}  // namespace ZK7NS

#endif
