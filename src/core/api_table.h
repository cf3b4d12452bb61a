// The numbered API functions: one row per function with its name, value
// types, category and call threshold, and two indexes over the numbers
// 5000..9999 (the row of each function and the handle type it expects).
#ifndef ZK7_CORE_API_TABLE_H
#define ZK7_CORE_API_TABLE_H

namespace ZK7NS {

// Value types of results and arguments.
enum ApiValueType : int {
  API_VT_VOID = 0,
  API_VT_VOIDP = 1,          // an opaque pointer of the host's
  API_VT_BOOL = 2,
  API_VT_INT = 3,
  API_VT_INT_RESULT = 4,     // an integer, only as the result of ZK7_GET_TIME
  API_VT_TEXT = 5,
  API_VT_TEXT_OR_NULL = 6,
  API_VT_BINARY = 7,         // a callback address
  API_VT_XML = 8,
  API_VT_CHUNK_TYPE = 9,
  API_VT_LANGUAGE = 10,
  API_VT_PI_VERSION = 11,    // parse-info version
  API_VT_PI_FLAGS = 12,      // parse-info flags
  API_VT_HWND = 13,          // a window handle of the host
  // Handles, by handle type.
  API_VT_NULL = 101,         // no handle
  API_VT_SHL = 102,
  API_VT_CLS = 103,
  API_VT_CHK = 104,
  API_VT_PCE = 105,
  API_VT_SNI = 106,
  API_VT_MSG = 107,
  API_VT_PIE = 108,
  API_VT_PIA = 109,
  API_VT_TOK = 110,
  API_VT_NOD = 111,
  API_VT_FMT = 112,
  API_VT_CFI = 113,
  API_VT_TKZ = 114,
  API_VT_GUI = 115,
  API_VT_XPC = 116,
  API_VT_XPO = 117,
  API_VT_XPI = 118,
  API_VT_PIN = 119
};

// Category bits of a row.
enum ApiCategory : int {
  API_CAT_OBSOLETE = 0x001,            // implementation removed
  API_CAT_DEPRECATED = 0x002,
  API_CAT_NOT_IMPLEMENTED = 0x400,
  API_CAT_PI_VERSION_ABOVE_32 = 0x800  // warns when argument a is above 32
};

// One API function. The end row has number 0, the three types -1 and
// every other field 0.
struct ApiFunctionRow {
  int number;
  const char* name;
  int result_type;
  int arg_a_type;
  int arg_b_type;
  int category;
  int invocation_count;  // calls counted since load or the last reset
  int threshold;         // fewer calls than this are a statistics violation
};

constexpr int API_FIRST_NUMBER = 5000;
constexpr int API_LAST_NUMBER = 9999;
constexpr int API_NUMBER_SLOTS = API_LAST_NUMBER - API_FIRST_NUMBER + 1;
constexpr int API_ROW_COUNT = 349;

// The rows in their fixed order (the order of the statistics report), then
// the end row. Not const: the invocation counts change at run time.
extern ApiFunctionRow g_api_rows[API_ROW_COUNT + 1];

// Entry n - 5000: index of function n's row in g_api_rows, 0 when there is
// none (and so also for the first row, function 5000).
extern const int hcindex_base5000[API_NUMBER_SLOTS];

// Entry n - 5000: the handle type function n expects (101 for no handle),
// 0 when n is no function the entry point accepts.
extern const int APItype_base5000[API_NUMBER_SLOTS];

// Row of function `number` through the index; null outside 5000..9999 and
// for an index below 1. Inline: every entry-point call reads it.
inline ApiFunctionRow* ApiRowOf(int number) {
  if (number < API_FIRST_NUMBER || number > API_LAST_NUMBER) return nullptr;
  int index = hcindex_base5000[number - API_FIRST_NUMBER];
  return index < 1 ? nullptr : &g_api_rows[index];
}

// Name of function `number`, "(unknown function)" when ApiRowOf has no row.
const char* ApiFunctionName(int number);

// Handle type that function `number` expects; 0 outside 5000..9999 and for
// numbers the entry point refuses. Inline like ApiRowOf.
inline int ApiExpectedHandleType(int number) {
  if (number < API_FIRST_NUMBER || number > API_LAST_NUMBER) return 0;
  return APItype_base5000[number - API_FIRST_NUMBER];
}

}  // namespace ZK7NS

#endif
