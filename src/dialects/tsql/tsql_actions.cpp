// The T-SQL frame helpers of the grammar actions: identifier recovery and
// the directive effects on the chunk settings.
#include "dialects/tsql/tsql_actions.h"

#include "model/chunk.h"
#include "model/kind_names_enum.h"

namespace ZK7NS {
namespace tsql_act {

namespace {
// Messages quote at most this many bytes of the offending token.
constexpr unsigned long kMaxQuoted = 1000;

int Reject(AnyParser& p, const AnyParserValue& token, const char* prefix) {
  // The token's text is the message's argument, never its format.
  GLRString text(prefix);
  if (ora_act::Exploring(p)) return ora_act::Message(p, token, SEV_ERROR, text);
  unsigned long len = token.text != nullptr ? static_cast<unsigned long>(token.len) : 0;
  if (len > 0) text.add_string(token.text, len > kMaxQuoted ? kMaxQuoted : len);
  return ora_act::Message(p, token, SEV_ERROR, text);
}
}  // namespace

int InvalidIdentifier(AnyParser& p, const AnyParserValue& token) { return Reject(p, token, "Invalid identifier: "); }

int RecoverIdentifier(AnyParser& p, AnyParserValue& offending, bool forbidden) {
  const char* text = offending.text;
  unsigned long len = text != nullptr ? static_cast<unsigned long>(offending.len) : 0;
  unsigned char first = len > 0 ? static_cast<unsigned char>(text[0]) : 0;
  bool letter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
  bool star = len == 1 && first == '*';
  unsigned int kind = offending.token != nullptr ? offending.token->GetID() : offending.GetID();
  if (forbidden) {
    int rc = Reject(p, offending, "Invalid identifier in this Sql Server version: ");
    if (rc != 0) return rc;
  } else if (!letter && !star) {
    int rc = Reject(p, offending, "Invalid identifier: ");
    if (rc != 0) return rc;
  } else if (kind == RPT_Zk7StopParsingHere) {
    p.CreateExpectedTokenListMessage(offending);
    return GLR_HARD_ABORT;
  }
  p.YYClearIn();
  return 0;
}

int IdentifierRecovery(TSqlParser& p, AnyParserValue& offending) {
  unsigned long len = offending.text != nullptr ? static_cast<unsigned long>(offending.len) : 0;
  return RecoverIdentifier(p, offending, p.ForbiddenIdentifier(offending.text, len));
}

void SetSqlAzure(TSqlParser& p, bool on) {
  Chunk* chunk = p.GetCurrentChunk();
  if (chunk == nullptr) return;
  unsigned int bits = chunk->GetLanguageExtensions();
  chunk->SetLanguageExtensions(on ? (bits | 16u) : (bits & ~16u));
}

}  // namespace tsql_act
}  // namespace ZK7NS
