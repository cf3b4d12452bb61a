// The types the parser framework shares with the document model and the
// application core: its text type, the script position (the model's
// Location), the message-table texts the engine formats, and the timing
// record that takes the ticks spent exploring and replaying conflicts.
#ifndef ZK7_PARSER_PARSER_TYPES_H
#define ZK7_PARSER_PARSER_TYPES_H

#include "base/stats.h"
#include "model/message.h"
#include "model/token.h"
#include "rusk/rk_string.h"

namespace ZK7NS {

typedef ZK7NSRK::String GLRString;

// The current text of a message-table entry: the translation when one is
// loaded (it keeps the built-in text's placeholders), else the built-in text.
inline GLRString GLRMessageText(int id) { return Message::Lookup(id); }

// Adds ticks spent exploring conflicts and replaying the survivor to the
// timing record's "DP Explore/Replay:" total; parsers on several host
// threads add to it, so the addition is atomic.
inline void GLRAddExploreReplayTicks(long long ticks) {
  CTimings* t = CTimings::FindInstance();
  if (t != nullptr) t->AddExploreReplay(ticks);
}

}  // namespace ZK7NS

#endif
