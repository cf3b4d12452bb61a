// Texts of the messages the common parser builds from the engine's message
// sequence: the head with the location, the one-line text and the full text.
// Message-table texts (which a translation file may replace) are filled in
// by a formatter that only knows %d, so a translated text can never make the
// formatting read arguments that are not there; input text (the error
// token, the message text) is appended, never used as a format.
#ifndef ZK7_PARSER_PARSER_MESSAGES_H
#define ZK7_PARSER_PARSER_MESSAGES_H

#include <string>

namespace ZK7NS {

// Message-table ids the texts use.
const int kMsgIdLineCol = 15;         // "line %d, col %d"
const int kMsgIdEndingLineCol = 19;   // "ending_line %d, ending_col %d"
const int kMsgIdFound = 26;           // "Found"
const int kMsgIdExpecting = 28;       // "Expecting: {etl}"

// Fills the first two %d conversions (flags, width and precision allowed,
// such as %2.2d) with a and b in order; "%%" gives "%"; any other
// conversion, and a %d beyond the second, is copied as it stands.
std::string FormatTwoInts(const char* format, long long a, long long b);

struct MessageTextInput {
  const char* severity;      // "ERROR", "WARNING", ...
  long long start_line, start_col;
  long long ending_line, ending_col;  // ending_line 0: no ending part
  const char* error_token;   // may be empty
  const char* text;          // the message text; may be empty
  bool has_token_list;       // the message carries expected tokens
  const char* line_col;      // message-table texts, ids 15, 19, 26, 28
  const char* ending_line_col;
  const char* found;
  const char* expecting;
};

struct MessageTexts {
  std::string one_line;
  std::string full;
};

MessageTexts BuildMessageTexts(const MessageTextInput& in);

}  // namespace ZK7NS

#endif
