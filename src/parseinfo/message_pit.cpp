// A message as a MESSAGE element of a parse-info tree.
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "model/composed_text.h"
#include "model/message.h"
#include "parseinfo/pit.h"
#include "rusk/rk_ctype.h"

namespace ZK7NS {

namespace {

// The place holder of the expected-token text in a message's texts, as the
// message's own text accessors replace it.
const char* const kExpectedTokensPlaceHolder = "{etl}";
const unsigned long kPlaceHolderLength = 5;

// A location number as a text attribute, in decimal from a buffer on the
// stack (the attribute's text is copied into the tree). In a tree that no
// reader meets (`once`) a number that an int holds is an integer attribute,
// which the writer writes in the same digits.
void add_number(Pit& pit, unsigned int id, unsigned long long value, bool once) {
  if (once && value <= static_cast<unsigned long long>(INT_MAX)) {
    pit.AddAttribute(id, static_cast<int>(value));
    return;
  }
  char digits[24];
  char* p = digits + sizeof digits;
  *--p = '\0';
  // Two digits a step, the last one alone.
  while (value >= 100) {
    const unsigned int pair = static_cast<unsigned int>(value % 100);
    value /= 100;
    p -= 2;
    std::memcpy(p, kDigitPairs + 2 * pair, 2);
  }
  if (value >= 10) {
    p -= 2;
    std::memcpy(p, kDigitPairs + 2 * value, 2);
  } else {
    *--p = static_cast<char>('0' + value);
  }
  pit.AddAttribute(id, p, static_cast<unsigned long>(digits + sizeof digits - 1 - p));
}

// The first place holder in the `length` bytes at `text`, or null.
const char* find_place_holder(const char* text, unsigned long length) {
  const char* end = text + length;
  for (const char* p = text; end - p >= static_cast<long>(kPlaceHolderLength); ++p) {
    p = static_cast<const char*>(std::memchr(p, '{', static_cast<unsigned long>(end - p)));
    if (p == nullptr || end - p < static_cast<long>(kPlaceHolderLength)) return nullptr;
    if (std::memcmp(p, kExpectedTokensPlaceHolder, kPlaceHolderLength) == 0) return p;
  }
  return nullptr;
}

// The expected-token text of an ordering, as FormatExpectedTokenText makes
// it: groups joined by the separator, the entries of a group by two blanks.
template <unsigned long N>
void append_expected_text(const ExpectedTokenOrder& ordered, ComposedText<N>& out) {
  // The separator, looked up once when two groups need it.
  unsigned int first_separator = 0;
  while (first_separator < ordered.Count() && ordered.Length(first_separator) != 0) ++first_separator;
  const String separator = first_separator < ordered.Count() ? Message::Lookup(MSGTXT_OR) : String();
  bool in_group = false;
  for (unsigned int i = 0; i < ordered.Count(); ++i) {
    unsigned long length = ordered.Length(i);
    if (length == 0) {
      if (!out.IsEmpty()) out.Append(separator.data(), separator.length());
      in_group = false;
      continue;
    }
    if (in_group) out.Append("  ", 2);
    out.Append(ordered.Entry(i), length);
    in_group = true;
  }
}

// The `length` bytes at `text` with each place holder replaced by the
// expected-token text, line feeds made blanks for a one-line text; returns
// the bytes appended.
template <unsigned long N>
unsigned long replace_place_holders(const char* text, unsigned long length, const char* hit, const char* expected,
                                    unsigned long expected_length, bool one_line, ComposedText<N>& out) {
  const char* from = text;
  const char* end = text + length;
  const unsigned long at_start = out.Length();
  for (; hit != nullptr; hit = find_place_holder(from, static_cast<unsigned long>(end - from))) {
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
    out.AppendOneLine(from, static_cast<unsigned long>(end - from));
  else
    out.Append(from, static_cast<unsigned long>(end - from));
  return out.Length() - at_start;
}

void add_text_element(Pit& pit, unsigned int id, const char* text, unsigned long length) {
  pit.NewElementInline(id, nullptr);
  pit.AddText(text, length);
  pit.EndElement();
}

}  // namespace

// The expected tokens are ordered once for the one-line text, the text and
// the EXPECTED_TOKENS element, and their text is joined once for both
// texts; the texts are those of GetMsgOneLine and GetMsg (each place holder
// replaced by the expected-token text, and the one-line text's line feeds
// made blanks), put together in one pass each. Each text ends at its first
// NUL byte, as a C text.
void Message::AddPIT(Pit& pit) const {
  pit.NewElementInline(PIE_MESSAGE, nullptr);
  {
    String severity = GetSeverityString();
    const char* s = severity.data();
    unsigned long n = std::strlen(s);
    char lower[64];
    if (n < sizeof lower) {
      for (unsigned long i = 0; i < n; ++i) lower[i] = static_cast<char>(ZK7NSRK::rk_tolower(static_cast<unsigned char>(s[i])));
      pit.AddAttribute(PIA_severity, lower, n);
    } else {
      pit.AddAttribute(PIA_severity, static_cast<const char*>(severity.InLowercase()));
    }
  }
  const bool once = pit.WrittenOnce();
  add_number(pit, PIA_line, m_start.line, once);
  add_number(pit, PIA_col, m_start.column, once);
  add_number(pit, PIA_offset, m_start.offset, once);
  if (m_hasending) {
    add_number(pit, PIA_ending_line, m_ending.line, once);
    add_number(pit, PIA_ending_col, m_ending.column, once);
    add_number(pit, PIA_ending_offset, m_ending.offset, once);
  }
  ExpectedTokenOrder ordered(m_expected);
  const char* one_line = m_onelinetext;
  unsigned long one_line_length = std::strlen(one_line);
  const char* text = m_text.IsEmpty() ? one_line : static_cast<const char*>(m_text);
  unsigned long text_length = text == one_line ? one_line_length : std::strlen(text);
  const char* one_line_hit = find_place_holder(one_line, one_line_length);
  const char* text_hit = text == one_line ? one_line_hit : find_place_holder(text, text_length);
  ComposedText<1024> expected;
  if ((one_line_hit != nullptr || text_hit != nullptr) && ordered.HasList()) append_expected_text(ordered, expected);
  const char* expected_text = expected.Text();
  // The expected-token text as a C text, as the texts take it.
  unsigned long expected_length = std::strlen(expected_text);
  ComposedText<512> one_line_out;
  const unsigned long one_line_made = replace_place_holders(one_line, one_line_length, one_line_hit, expected_text,
                                                            expected_length, true, one_line_out);
  const char* const one_line_text = one_line_out.Text();
  add_text_element(pit, PIE_TEXT_ONELINE, one_line_text, one_line_made);
  if (text == one_line && text_hit != nullptr && std::memchr(one_line, '\n', one_line_length) == nullptr &&
      std::memchr(expected_text, '\n', expected_length) == nullptr) {
    // The message's text is its one-line text and neither part has a line
    // feed: the text is the one made above.
    add_text_element(pit, PIE_TEXT, one_line_text, one_line_made);
  } else if (text_hit == nullptr) {
    add_text_element(pit, PIE_TEXT, text, text_length);
  } else {
    ComposedText<512> out;
    const unsigned long made_length =
        replace_place_holders(text, text_length, text_hit, expected_text, expected_length, false, out);
    add_text_element(pit, PIE_TEXT, out.Text(), made_length);
  }
  if (!m_errortoken.IsEmpty()) add_text_element(pit, PIE_ERROR_TOKEN, m_errortoken, m_errortoken.length());
  if (ordered.HasList()) {
    pit.NewElementInline(PIE_EXPECTED_TOKENS, nullptr);
    pit.AddLeafList(PIE_EXPECTED_TOKEN, PIA_value, PIE_SEPARATOR, ordered.Entries(), ordered.Lengths(),
                    ordered.Count());
    pit.EndElement();
  }
  pit.EndElement();
}

}  // namespace ZK7NS
