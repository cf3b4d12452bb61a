// A message as a MESSAGE element of a parse-info tree.
#include <algorithm>
#include <cstring>
#include <vector>

#include "model/composed_text.h"
#include "model/message.h"
#include "parseinfo/pit.h"

namespace ZK7NS {

namespace {

// The place holder of the expected-token text in a message's texts, as the
// message's own text accessors replace it.
const char* const kExpectedTokensPlaceHolder = "{etl}";
const unsigned long kPlaceHolderLength = 5;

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
  pit.AddAttribute(id, p, static_cast<unsigned long>(digits + sizeof digits - 1 - p));
}

}  // namespace

// The expected tokens are ordered once for the one-line text, the text and
// the EXPECTED_TOKENS element; the texts are those of GetMsgOneLine and
// GetMsg (each place holder replaced by the expected-token text, made once
// for both, and the one-line text's line feeds made blanks), put together in
// one pass each.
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
  ExpectedTokenOrder ordered(m_expected);
  String expected_text;
  bool expected_text_made = false;
  // The text with each place holder replaced, as a C text (the element's
  // text ends at its first NUL byte either way).
  auto with_expected_tokens = [&](const char* text, bool one_line, ComposedText<512>& out) {
    const char* from = text;
    for (const char* hit = std::strstr(from, kExpectedTokensPlaceHolder); hit != nullptr;
         hit = std::strstr(from, kExpectedTokensPlaceHolder)) {
      if (!expected_text_made) {
        if (ordered.HasList()) expected_text = FormatExpectedTokenText(ordered);
        expected_text_made = true;
      }
      const char* expected = expected_text;
      unsigned long expected_length = std::strlen(expected);
      if (one_line) {
        out.AppendOneLine(from, static_cast<unsigned long>(hit - from));
        out.AppendOneLine(expected, expected_length);
      } else {
        out.Append(from, static_cast<unsigned long>(hit - from));
        out.Append(expected, expected_length);
      }
      from = hit + kPlaceHolderLength;
    }
    if (one_line)
      out.AppendOneLine(from, std::strlen(from));
    else
      out.Append(from, std::strlen(from));
    return out.Text();
  };
  {
    ComposedText<512> one_line;
    pit.AddTextElement(PIE_TEXT_ONELINE, with_expected_tokens(m_onelinetext, true, one_line));
  }
  {
    const char* text = m_text.IsEmpty() ? m_onelinetext : m_text;
    if (std::strstr(text, kExpectedTokensPlaceHolder) == nullptr) {
      pit.AddTextElement(PIE_TEXT, text);
    } else {
      ComposedText<512> full;
      pit.AddTextElement(PIE_TEXT, with_expected_tokens(text, false, full));
    }
  }
  if (!m_errortoken.IsEmpty()) pit.AddTextElement(PIE_ERROR_TOKEN, m_errortoken);
  if (ordered.HasList()) {
    pit.NewElement(PIE_EXPECTED_TOKENS, nullptr);
    for (unsigned int i = 0; i < ordered.Count(); ++i) {
      if (ordered.Length(i) == 0) {
        pit.NewElement(PIE_SEPARATOR, nullptr);
        pit.EndElement();
        continue;
      }
      pit.AddLeafElement(PIE_EXPECTED_TOKEN, PIA_value, ordered.Entry(i), ordered.Length(i));
    }
    pit.EndElement();
  }
  pit.EndElement();
}

}  // namespace ZK7NS
