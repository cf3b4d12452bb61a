// Effects of the in-script directives shared by the dialect grammars.
#include "parser/directive_actions.h"

#include "model/chunk.h"
#include "parser/grammar_actions.h"

namespace ZK7NS {
namespace directive_act {

// Turns directive literals into chunk settings and message parts. The two setters strip quotes
// through Unquoted, then write through the current chunk's EditSettings; without a chunk they
// change nothing. GeneratedText takes its case from GeneratedSeverity, so a word's text and
// severity agree.
GLRString Unquoted(const AnyParserValue& literal) {
  if (literal.text == nullptr) return GLRString();
  const char* t = literal.text;
  std::uint64_t n = literal.len;
  // The length test keeps a lone quote, which is both first and last byte, from making n - 2 wrap
  // around. 'ab' with its quotes has n = 4 and gives the 2 bytes ab.
  if (n >= 2 && (t[0] == '\'' || t[0] == '"') && t[n - 1] == t[0])
    return GLRString(t + 1, static_cast<unsigned long>(n - 2));
  return GLRString(t, static_cast<unsigned long>(n));
}

void SetNextTerminator(AnyParser& p, const AnyParserValue& literal, bool empty_as_line_feed) {
  Chunk* chunk = p.GetCurrentChunk();
  if (chunk == nullptr) return;
  GLRString text = Unquoted(literal);
  // Tested after unquoting, so a pair of quotes with nothing between them counts as empty too.
  if (text.length() == 0 && empty_as_line_feed) text = GLRString("\n");
  // Kept to the host setter's bound, so that a script cannot make the
  // terminator test compare a text of any length at every character.
  if (text.length() > kMaxTerminator) text = GLRString(text.data(), static_cast<unsigned long>(kMaxTerminator));
  chunk->EditSettings().next_terminator = text;
}

int SetParameterMarker(AnyParser& p, int which, const AnyParserValue& literal) {
  Chunk* chunk = p.GetCurrentChunk();
  if (chunk == nullptr) return 0;
  // Indexed by which, so callers must pass 0, 1 or 2.
  static const char* const warnings[] = {"Parameter marker prefix: only the first character is used",
                                         "Parameter marker suffix: only the first character is used",
                                         "Parameter marker escape: only the first character is used"};
  GLRString text = Unquoted(literal);
  if (text.length() > 1) {
    int rc = ora_act::Message(p, literal, SEV_WARNING, GLRString(warnings[which]));
    // Leaving here keeps the old setting; only a message code of 0 lets the new text be stored.
    if (rc != 0) return rc;
  }
  ChunkSettingTexts& own = chunk->EditSettings();
  String& setting = which == 0 ? own.param_marker_prefix : which == 1 ? own.param_marker_suffix : own.param_marker_escape;
  setting = text;
  return 0;
}

int GeneratedSeverity(const AnyParserValue& word) {
  if (ora_act::UpperIs(word, "ERROR")) return SEV_ERROR;
  if (ora_act::UpperIs(word, "WARNING")) return SEV_WARNING;
  if (ora_act::UpperIs(word, "INFO")) return SEV_INFO;
  return SEV_TEST;
}

GLRString GeneratedText(const AnyParserValue& word) {
  // The default case serves SEV_TEST, the result for every unrecognized word.
  switch (GeneratedSeverity(word)) {
    case SEV_ERROR: return GLRString("ZK7PRAGMA generated syntax message with severity ERROR");
    case SEV_WARNING: return GLRString("ZK7PRAGMA generated syntax message with severity WARNING");
    case SEV_INFO: return GLRString("ZK7PRAGMA generated syntax message with severity INFO");
    default: return GLRString("ZK7PRAGMA generated syntax message with severity TEST");
  }
}

}  // namespace directive_act
}  // namespace ZK7NS
