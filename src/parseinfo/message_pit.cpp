// A message as a MESSAGE element of a parse-info tree.
#include "model/message.h"
#include "parseinfo/pit.h"
#include "rusk/rk_list.h"

namespace ZK7NS {

namespace {

// The place holder of the expected-token text in a message's texts, as the
// message's own text accessors replace it.
const char* const kExpectedTokensPlaceHolder = "{etl}";

// A location number as a text attribute, in decimal from a buffer on the
// stack (the attribute's text is copied into the tree).
void add_number(Pit& pit, unsigned int id, unsigned long long value) {
  char digits[24];
  char* p = digits + sizeof digits;
  *--p = '\0';
  do {
    *--p = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  pit.AddAttribute(id, p);
}

}  // namespace

// The list's ordered expected tokens (ordered once, read in place) serve the
// one-line text, the text and the EXPECTED_TOKENS element; the texts are
// those of GetMsgOneLine and GetMsg, with the expected-token text formatted
// once for both.
void Message::AddPIT(Pit& pit) const {
  pit.NewElement(PIE_MESSAGE, nullptr);
  pit.AddAttribute(PIA_severity, static_cast<const char*>(GetSeverityString().InLowercase()));
  add_number(pit, PIA_line, m_start.line);
  add_number(pit, PIA_col, m_start.column);
  add_number(pit, PIA_offset, m_start.offset);
  if (m_hasending) {
    add_number(pit, PIA_ending_line, m_ending.line);
    add_number(pit, PIA_ending_col, m_ending.column);
    add_number(pit, PIA_ending_offset, m_ending.offset);
  }
  ZK7NSRK::DLList<String>* ordered = OrderedExpectedTokens();
  bool has_expected = ordered != nullptr;
  String expected_text;
  bool expected_text_made = false;
  auto with_expected_tokens = [&](String text) {
    if (text.Find(kExpectedTokensPlaceHolder) >= 0) {
      if (!expected_text_made) {
        if (has_expected) expected_text = FormatExpectedTokenText(ordered);
        expected_text_made = true;
      }
      text.ReplaceAll(kExpectedTokensPlaceHolder, expected_text);
    }
    return text;
  };
  String one_line = with_expected_tokens(m_onelinetext);
  one_line.ReplaceAll("\n", " ");
  pit.AddTextElement(PIE_TEXT_ONELINE, one_line);
  pit.AddTextElement(PIE_TEXT, with_expected_tokens(m_text.IsEmpty() ? m_onelinetext : m_text));
  if (!m_errortoken.IsEmpty()) pit.AddTextElement(PIE_ERROR_TOKEN, m_errortoken);
  if (has_expected) {
    pit.NewElement(PIE_EXPECTED_TOKENS, nullptr);
    ZK7NSRK::DLList<String>::Iter it;
    it.AttachToCollection(ordered);
    for (String* entry = it.GetFirst(); entry != nullptr; entry = it.GetNext()) {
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
