// The identifier recovery and the reserved-identifier test of the Netezza
// grammar.
#include "dialects/netezza/netezza_expr_actions.h"

#include "model/chunk.h"
#include "model/kind_names_enum.h"

namespace ZK7NS {

bool NetezzaParser::ForbiddenIdentifier(const char* text, unsigned long len) {
  if (m_current_chunk == nullptr || m_current_chunk->OwnTargetSqlVersion() == 0 || text == nullptr) return false;
  // The key is cut to 255 characters, as the lexer cuts it.
  const ResWord* w = LookupResWord(m_res_word_iter, text, len > 255 ? 255 : len);
  return w != nullptr && (w->reserved & 0x20000u) != 0;
}

namespace nz_act {

int IdentifierRecovery(NetezzaParser& p, AnyParserValue& result, AnyParserValue& offending, bool trial) {
  const char* text = offending.text;
  unsigned long len = text != nullptr ? static_cast<unsigned long>(offending.len) : 0;
  unsigned int kind = offending.GetID();
  unsigned char first = len > 0 ? static_cast<unsigned char>(text[0]) : 0;
  bool letter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
  if (p.ForbiddenIdentifier(text, len)) {
    if (!ora_act::Exploring(p)) {
      GLRString m("Invalid identifier (it's in reserved words list): ");
      m.add_string(text, len);
      p.GenerateMessage(m, 1, SEV_WARNING, GLRString("yacc"), offending);
    }
  } else if (letter && kind != RPT_Label) {
    if (kind == RPT_Zk7StopParsingHere) {
      p.CreateExpectedTokenListMessage(offending);
      return GLR_HARD_ABORT;
    }
  } else {
    int rc = 0;
    if (ora_act::Exploring(p)) {
      rc = p.GetThreadCount() > 1 ? GLR_KILL_THREAD : 0;
    } else {
      // The token's text is the message's argument, never its format; a
      // long literal is quoted up to its first characters only.
      GLRString m("Invalid identifier: ");
      if (text != nullptr) m.add_string(text, len > kMaxQuotedText ? kMaxQuotedText : len);
      p.GenerateMessage(m, 1, SEV_ERROR, GLRString("yacc"), offending);
    }
    if (rc != 0) return rc;
  }
  p.YYClearIn();
  if (!trial) result.Rename(RPT_Identifier_);
  return 0;
}

}  // namespace nz_act
}  // namespace ZK7NS
