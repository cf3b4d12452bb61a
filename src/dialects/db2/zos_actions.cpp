// The identifier error recovery and the tablespace-name checks of the DB2
// for z/OS grammar.
#include "dialects/db2/zos_actions.h"

#include "model/kind_names_enum.h"
#include "model/node.h"

namespace ZK7NS {
namespace zos_act {

int IdentifierRecovery(zOSParser& p, AnyParserValue& result, AnyParserValue& offending, bool trial) {
  const char* text = offending.text;
  unsigned long len = text != nullptr ? static_cast<unsigned long>(offending.len) : 0;
  unsigned int kind = offending.GetID();
  unsigned char first = len > 0 ? static_cast<unsigned char>(text[0]) : 0;
  bool letter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
  if (p.ForbiddenIdentifier(text, len)) {
    if (!ora_act::Exploring(p)) {
      GLRString m("Invalid identifier (it's in reserved words list): ");
      m.add_string(text, len > kMaxQuotedText ? kMaxQuotedText : len);
      p.GenerateMessage(m, 1, SEV_WARNING, GLRString("yacc"), offending);
    }
  } else if (letter && kind != RPT_Label) {
    if (kind == RPT_Zk7StopParsingHere) {
      p.CreateExpectedTokenListMessage(offending);
      return GLR_HARD_ABORT;
    }
  } else {
    if (ora_act::Exploring(p)) {
      if (p.GetThreadCount() > 1) return GLR_KILL_THREAD;
    } else {
      // The token's text is the message's argument, never its format; a
      // long literal is quoted up to its first characters only.
      GLRString m("Invalid identifier: ");
      if (text != nullptr) m.add_string(text, len > kMaxQuotedText ? kMaxQuotedText : len);
      p.GenerateMessage(m, 1, SEV_ERROR, GLRString("yacc"), offending);
    }
  }
  p.YYClearIn();
  if (!trial) result.Rename(RPT_Identifier_);
  return 0;
}

bool QuotedString(const AnyParserValue& value) {
  return value.text != nullptr && value.len > 0 && value.text[0] == '\'';
}

bool XmlFunctionName(const AnyParserValue& name) {
  return ora_act::UpperIn(name, "XMLATTRIBUTES XMLFOREST XML2CLOB XMLAGG XMLELEMENT XMLPARSE XMLPI XMLQUERY XMLTABLE XMLMODIFY");
}

bool AggregateName(const AnyParserValue& name) {
  return ora_act::UpperIn(name, "AVG STDDEV MAX MIN SUM VAR CORRELATION COVARIANCE COVARIANCE_SAMP VARIANCE VARIANCE_SAMP "
                          "STDDEV_SAMP");
}

void AggregateNote(AnyParser& p, AnyParserValue& name) {
  static const char* const kLater[] = {"STDDEV_SAMP", "CORRELATION", "COVARIANCE", "COVARIANCE_SAMP"};
  for (const char* word : kLater) {
    if (ora_act::UpperIs(name, word)) {
      ora_act::AddVersion(p.GetCurrentChunk(), name, "", "9.1.0", "", "", word);
      return;
    }
  }
}

void ToTempList(AnyParserValue& value) {
  if (value.node == nullptr) return;
  value.node->SetID(ora_act::LIST_KIND);
  value.node->DeleteCat();
}

int TablespaceNameCheck(zOSParser& p, const AnyParserValue& name) {
  const char* text = name.text;
  unsigned long len = text != nullptr ? static_cast<unsigned long>(name.len) : 0;
  // The delimiting quotes are dropped only from a text that has both.
  if (len >= 2 && text[0] == '"' && text[len - 1] == '"') {
    ++text;
    len -= 2;
  }
  bool too_long = len > kMaxTablespaceName;
  bool quote = false;
  for (unsigned long i = 0; i < len && !quote; ++i) quote = text[i] == '"';
  if (!too_long && !quote) return 0;
  // A name already reported in this parse stays silent when it is reduced
  // again; the thread still drops out while others live.
  if (!ora_act::Exploring(p) && !p.FirstTablespaceReport(name.text)) return 0;
  if (too_long) {
    int rc = ora_act::Message(p, name, SEV_ERROR, GLRString("Tablespace name is too long, it exeeds 8"));
    if (rc != 0) return rc;
  }
  if (quote) return ora_act::Message(p, name, SEV_ERROR, GLRString("Tablespace name contains a wrong symbol"));
  return 0;
}

}  // namespace zos_act
}  // namespace ZK7NS
