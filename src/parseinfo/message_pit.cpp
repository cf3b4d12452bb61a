// A message as a MESSAGE element of a parse-info tree.
#include <algorithm>
#include <climits>
#include <cstdint>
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
// stack (the attribute's text is copied into the tree). In a tree that no
// reader meets (`once`) a number that an int holds is an integer attribute,
// which the writer writes in the same digits.
inline void add_number(Pit& pit, unsigned int id, unsigned long long value, bool once) {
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
  pit.AddAttributeInline(id, p, static_cast<unsigned long>(digits + sizeof digits - 1 - p));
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

// The separator between two groups of an ordering's expected-token text,
// looked up only when the ordering has an empty entry (two groups).
const char* group_separator(const ExpectedTokenOrder& ordered, unsigned long& length) {
  length = 0;
  unsigned int first_separator = 0;
  while (first_separator < ordered.Count() && ordered.Length(first_separator) != 0) ++first_separator;
  return first_separator < ordered.Count() ? Message::LookupText(MSGTXT_OR, length) : "";
}

// The expected-token text of an ordering, as FormatExpectedTokenText makes
// it: groups joined by the separator, the entries of a group by two blanks.
template <unsigned long N>
void append_expected_text(const ExpectedTokenOrder& ordered, const char* separator, unsigned long separator_length,
                          ComposedText<N>& out) {
  bool in_group = false;
  for (unsigned int i = 0; i < ordered.Count(); ++i) {
    unsigned long length = ordered.Length(i);
    if (length == 0) {
      if (!out.IsEmpty()) out.Append(separator, separator_length);
      in_group = false;
      continue;
    }
    if (in_group) out.Append("  ", 2);
    out.Append(ordered.Entry(i), length);
    in_group = true;
  }
}

// The length of append_expected_text's text.
unsigned long expected_text_length(const ExpectedTokenOrder& ordered, unsigned long separator_length) {
  unsigned long total = 0;
  bool in_group = false;
  for (unsigned int i = 0; i < ordered.Count(); ++i) {
    const unsigned long length = ordered.Length(i);
    if (length == 0) {
      if (total != 0) total += separator_length;
      in_group = false;
      continue;
    }
    total += in_group ? length + 2 : length;
    in_group = true;
  }
  return total;
}

// Copies `n` bytes; up to sixteen (a name, as a rule) without a library
// call, as two overlapping words within them.
inline void copy_bytes(char* to, const char* from, unsigned long n) {
  if (n > 16) {
    std::memcpy(to, from, n);
  } else if (n >= 8) {
    uint64_t head, tail;
    std::memcpy(&head, from, 8);
    std::memcpy(&tail, from + n - 8, 8);
    std::memcpy(to, &head, 8);
    std::memcpy(to + n - 8, &tail, 8);
  } else if (n >= 4) {
    uint32_t head, tail;
    std::memcpy(&head, from, 4);
    std::memcpy(&tail, from + n - 4, 4);
    std::memcpy(to, &head, 4);
    std::memcpy(to + n - 4, &tail, 4);
  } else if (n != 0) {
    to[0] = from[0];
    to[n / 2] = from[n / 2];
    to[n - 1] = from[n - 1];
  }
}

// append_expected_text's text written at `to`, whose room holds its
// `total` bytes (expected_text_length) and a closing zero byte.
void write_expected_text(const ExpectedTokenOrder& ordered, const char* separator, unsigned long separator_length,
                         char* to) {
  char* const start = to;
  bool in_group = false;
  for (unsigned int i = 0; i < ordered.Count(); ++i) {
    const unsigned long length = ordered.Length(i);
    if (length == 0) {
      if (to != start) {
        copy_bytes(to, separator, separator_length);
        to += separator_length;
      }
      in_group = false;
      continue;
    }
    if (in_group) {
      to[0] = ' ';
      to[1] = ' ';
      to += 2;
    }
    copy_bytes(to, ordered.Entry(i), length);
    to += length;
    in_group = true;
  }
  *to = '\0';
}

// The `length` bytes at `text` with each place holder replaced by the
// expected-token text, line feeds made blanks for a one-line text (one
// whose text or expected-token text has any); returns the bytes appended.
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
    unsigned long length;
    const char* severity = GetSeverityLowercase(length);
    pit.AddAttributeInline(PIA_severity, severity, length);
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
  // The expected-token text, made once for both texts: in place when it
  // fits (its length known first, so that no byte is checked for room).
  char expected_inline[1024];
  ComposedText<16> expected_long;
  const char* expected_text = "";
  if ((one_line_hit != nullptr || text_hit != nullptr) && ordered.HasList()) {
    unsigned long separator_length;
    const char* separator = group_separator(ordered, separator_length);
    if (expected_text_length(ordered, separator_length) < sizeof expected_inline) {
      write_expected_text(ordered, separator, separator_length, expected_inline);
      expected_text = expected_inline;
    } else {
      append_expected_text(ordered, separator, separator_length, expected_long);
      expected_text = expected_long.Text();
    }
  }
  // The expected-token text as a C text, as the texts take it.
  unsigned long expected_length = std::strlen(expected_text);
  // Line feeds to make blanks in the one-line text: looked for once, in
  // its own bytes and in the expected-token text it takes.
  const bool feed_in_one_line = std::memchr(one_line, '\n', one_line_length) != nullptr;
  const bool feed_in_expected =
      one_line_hit != nullptr && std::memchr(expected_text, '\n', expected_length) != nullptr;
  ComposedText<512> one_line_out;
  const unsigned long one_line_made =
      replace_place_holders(one_line, one_line_length, one_line_hit, expected_text, expected_length,
                            feed_in_one_line || feed_in_expected, one_line_out);
  const char* const one_line_text = one_line_out.Text();
  add_text_element(pit, PIE_TEXT_ONELINE, one_line_text, one_line_made);
  if (text == one_line && text_hit != nullptr && !feed_in_one_line && !feed_in_expected) {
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
                    ordered.Count(), ordered.TextsLast());
    pit.EndElement();
  }
  pit.EndElement();
}

}  // namespace ZK7NS
