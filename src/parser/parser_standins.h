// The text type of the parser framework, and stand-ins for the document-model
// types it uses before those exist in the library: a location and the default
// texts of the few message-table entries the engine formats. Each stand-in is
// named *_standin and reached through one typedef, so that replacing it with
// the real type is a one-line change.
#ifndef ZK7_PARSER_PARSER_STANDINS_H
#define ZK7_PARSER_PARSER_STANDINS_H

#include <atomic>
#include <cstdint>
#include <cstring>

#include "rusk/rk_string.h"

namespace ZK7NS {

// Position in a script: line from 1, byte column from 1, offset from 0.
struct GLRLocation_standin {
  std::uint32_t line;
  std::uint64_t column;
  std::uint64_t offset;
};

// Default texts of the message-table entries the engine uses.
inline const char* GLRMessageText_standin(int id) {
  switch (id) {
    case 28:
      return "Expecting: {etl}";
    case 39:
      return "This statement may be ambiguous, please report it to Velko Software\nParser: %s\nOn line: %d\nContext: %s";
    default:
      return "";
  }
}

// Process-wide total of the ticks spent exploring and replaying conflicts,
// in place of the timing record's "DP Explore/Replay:" counter.
inline std::atomic<std::uint64_t>& GLRExploreReplayTicks_standin() {
  static std::atomic<std::uint64_t> ticks(0);
  return ticks;
}

typedef ZK7NSRK::String GLRString;
typedef GLRLocation_standin GLRLocation;

}  // namespace ZK7NS

#endif
