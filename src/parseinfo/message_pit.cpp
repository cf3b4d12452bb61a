// A message as a MESSAGE element of a parse-info tree.
#include "model/message.h"
#include "parseinfo/pit.h"
#include "rusk/rk_list.h"

namespace ZK7NS {

void Message::AddPIT(Pit& pit) const {
  pit.NewElement(PIE_MESSAGE, nullptr);
  pit.AddAttribute(PIA_severity, static_cast<const char*>(GetSeverityString().InLowercase()));
  pit.AddAttribute(PIA_line, static_cast<const char*>(String(m_start.line)));
  pit.AddAttribute(PIA_col, static_cast<const char*>(String(m_start.column)));
  pit.AddAttribute(PIA_offset, static_cast<const char*>(String(m_start.offset)));
  if (m_hasending) {
    pit.AddAttribute(PIA_ending_line, static_cast<const char*>(String(m_ending.line)));
    pit.AddAttribute(PIA_ending_col, static_cast<const char*>(String(m_ending.column)));
    pit.AddAttribute(PIA_ending_offset, static_cast<const char*>(String(m_ending.offset)));
  }
  pit.AddTextElement(PIE_TEXT_ONELINE, *GetMsgOneLine(0));
  pit.AddTextElement(PIE_TEXT, *GetMsg(0));
  if (!m_errortoken.IsEmpty()) pit.AddTextElement(PIE_ERROR_TOKEN, m_errortoken);
  ZK7NSRK::DLList<String> ordered;
  if (GetOrderedExpectedTokens(ordered)) {
    pit.NewElement(PIE_EXPECTED_TOKENS, nullptr);
    for (String* entry = ordered.GetFirst(); entry != nullptr; entry = ordered.GetNext()) {
      if (entry->IsEmpty()) {
        pit.NewElement(PIE_SEPARATOR, nullptr);
        pit.EndElement();
        continue;
      }
      pit.NewElement(PIE_EXPECTED_TOKEN, nullptr);
      pit.AddAttribute(PIA_value, static_cast<const char*>(*entry));
      pit.EndElement();
    }
    pit.EndElement();
  }
  pit.EndElement();
}

}  // namespace ZK7NS
