// Parse-info flags (the low 32 bits of a 64-bit set) and the version
// thresholds the writer tests.
#ifndef ZK7_PARSEINFO_PI_FLAGS_H
#define ZK7_PARSEINFO_PI_FLAGS_H

namespace ZK7NS {

constexpr unsigned long WITHOUT_NODES = 0x20;
constexpr unsigned long WITHOUT_TOKEN_LOCATION = 0x40;
constexpr unsigned long WITH_UNDELIMITED_VALUES = 0x80;
constexpr unsigned long PI_NO_MESSAGES = 0x100;
constexpr unsigned long PI_UNIMPLEMENTED_STATISTICS = 0x200;
constexpr unsigned long TOKEN_CAT = 0x00800000;
constexpr unsigned long DATA_TOKENS = 0x01000000;
constexpr unsigned long LANGUAGE_TOKENS = 0x02000000;
constexpr unsigned long COMMENTS = 0x04000000;
constexpr unsigned long EMBEDDED_SQL_INFO = 0x08000000;
constexpr unsigned long PI_UNIMPLEMENTED_ELEMENTS = 0x10000000;
constexpr unsigned long NODE_LOCATION = 0x20000000;
constexpr unsigned long DEFLINKS = 0x40000000;
constexpr unsigned long TOKEN_CAT_deprecated_use_0x00800000_instead = 0x80000000;

// DATA_TOKENS, LANGUAGE_TOKENS and COMMENTS: token output is on when one is set.
constexpr unsigned long PI_TOKEN_OUTPUT = DATA_TOKENS | LANGUAGE_TOKENS | COMMENTS;
// The flags of the trees made for XPath.
constexpr unsigned long PI_XPATH_FLAGS = COMMENTS | EMBEDDED_SQL_INFO | NODE_LOCATION;

inline bool TokenOutputOn(unsigned long flags) { return (flags & PI_TOKEN_OUTPUT) != 0; }
inline bool TokenCatOn(unsigned long flags) {
  return (flags & (TOKEN_CAT | TOKEN_CAT_deprecated_use_0x00800000_instead)) != 0;
}

}  // namespace ZK7NS

#endif
