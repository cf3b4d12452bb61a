// Effects of the in-script directives that every dialect grammar shares:
// the next terminator, the parameter-marker settings and the generated
// messages. A grammar calls these from its directive rules (when the
// directive ends its chunk); the texts are the directive's literals.
#ifndef ZK7_PARSER_DIRECTIVE_ACTIONS_H
#define ZK7_PARSER_DIRECTIVE_ACTIONS_H

#include "parser/anyparser.h"

namespace ZK7NS {
namespace directive_act {

// The bytes of a terminator that a directive sets (the host's setter keeps as many).
constexpr unsigned long kMaxTerminator = 100;

// The literal's text without one pair of surrounding quotes.
GLRString Unquoted(const AnyParserValue& literal);
// The current chunk's next terminator becomes the unquoted text; an empty
// text gives a line feed when empty_as_line_feed is set; a longer text is
// cut to kMaxTerminator bytes.
void SetNextTerminator(AnyParser& p, const AnyParserValue& literal, bool empty_as_line_feed);
// 0 prefix, 1 suffix, 2 escape: the setting becomes the whole unquoted text,
// after a warning when it is longer than one byte. 0 to go on, or the
// control code of that message.
int SetParameterMarker(AnyParser& p, int which, const AnyParserValue& literal);
// GENERATE_MESSAGE SEVERITY = word: the severity the word names (ERROR,
// WARNING, INFO, else TEST) and the generated text.
int GeneratedSeverity(const AnyParserValue& word);
GLRString GeneratedText(const AnyParserValue& word);

}  // namespace directive_act
}  // namespace ZK7NS

#endif
