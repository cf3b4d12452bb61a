// Message: locations, texts with the expected-token placeholder, width
// conversions and the XML forms of a message.
#include "model/message.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "model/composed_text.h"
#include "model/model_services.h"
#include "rusk/rk_list.h"
#include "rusk/rk_xml.h"

namespace ZK7NS {

using ZK7NSRK::DLList;

namespace {
const char* const kEtl = "{etl}";
const unsigned long kFormatBuffer = 32777;

// The severity name in lower case, as the XML forms write it.
String lower_severity(const Message& m) { return m.GetSeverityString().InLowercase(); }
}  // namespace

String WithLineFeedsAsBlanks(const String& text) { return text.ReplacedAll("\n", " "); }

String QuotedText(const char* text, unsigned long length, unsigned long max) {
  if (text == nullptr || length == 0) return String();
  if (length <= max) return String(text, length);
  unsigned long cut = max;
  // Back to the start of a UTF-8 character (continuation bytes are 10xxxxxx).
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  // Nor between the two surrogate halves (ED A0..AF xx, ED B0..BF xx) by
  // which Java's modified UTF-8 writes a character beyond U+FFFF.
  auto byte = [text](unsigned long i) { return static_cast<unsigned char>(text[i]); };
  if (cut >= 3 && cut + 1 < length && byte(cut - 3) == 0xED && byte(cut - 2) >= 0xA0 && byte(cut - 2) <= 0xAF &&
      byte(cut) == 0xED && byte(cut + 1) >= 0xB0 && byte(cut + 1) <= 0xBF)
    cut -= 3;
  String out(text, cut);
  out += "...";
  return out;
}

String FormatMessageText(int id, ...) {
  String format = Message::Lookup(id);
  char* buffer = new char[kFormatBuffer];
  va_list args;
  va_start(args, id);
  vsnprintf(buffer, kFormatBuffer, format, args);
  va_end(args);
  String result(buffer);
  delete[] buffer;
  return result;
}

Message::Message()
    : DerivedDLLinks(HT_MSG),
      m_hasending(false),
      m_severity(0),
      m_type(0),
      m_expected(nullptr),
      m_results(nullptr) {
  if (runtimechecker_Active()) runtimechecker_Add(this, HT_MSG);
}

Message::~Message() {
  SetExpectedTokens(nullptr);
  delete m_results;
}

Message::Results& Message::results() const {
  if (m_results == nullptr) m_results = new Results();
  return *m_results;
}

void Message::Delete() {
  // With the runtime checker the memory stays, so that a stale handle
  // still shows the deleted cookie.
  if (runtimechecker_Delete(this)) {
    this->~Message();
    Kill();
    runtimechecker_Keep(this, sizeof(Message));
    return;
  }
  delete this;
}

bool Message::operator==(const Message& o) const {
  return m_hasending == o.m_hasending && m_start == o.m_start && m_ending == o.m_ending &&
         m_source == o.m_source && m_text == o.m_text && m_onelinetext == o.m_onelinetext &&
         m_severity == o.m_severity && m_expected == o.m_expected;
}

Message& Message::operator=(const Message& o) {
  if (this == &o) return *this;
  m_hasending = o.m_hasending;
  m_start = o.m_start;
  m_ending = o.m_ending;
  m_source = o.m_source;
  m_text = o.m_text;
  m_onelinetext = o.m_onelinetext;
  m_severity = o.m_severity;
  // Each message deletes its own list, so a copy cannot hold the other's.
  SetExpectedTokens(nullptr);
  return *this;
}

void Message::Clear() {
  m_hasending = false;
  m_start = Location();
  m_ending = Location();
  m_source = "";
  m_text = "";
  m_onelinetext = "";
  m_severity = 0;
  // The message owns its list: dropping it means deleting it.
  SetExpectedTokens(nullptr);
}

String Message::GetSeverityString() const {
  switch (m_severity) {
    case SEV_ERROR:
      return Lookup(MSGTXT_ERROR);
    case SEV_WARNING:
      return Lookup(MSGTXT_WARNING);
    case SEV_INFO:
      return Lookup(MSGTXT_INFO);
    case SEV_TEST:
      return String("TEST");
    default:
      return String();
  }
}

String Message::GetTypeString() const {
  switch (m_type) {
    case TYPE_SYNTAX:
      return Lookup(MSGTXT_SYNTAX);
    case TYPE_FORMATTER:
      return Lookup(MSGTXT_FORMATTER);
    case TYPE_CANNOT_BE_PARSED:
      return Lookup(MSGTXT_CANNOT_BE_PARSED);
    case TYPE_OTHER:
      return Lookup(MSGTXT_OTHER);
    case TYPE_VERSION_DEPENDENCY:
      return Lookup(MSGTXT_VERSION_DEPENDENCY);
    default:
      return String();
  }
}

void Message::SetEndingSourceCharLoc(const Location& ending) {
  m_ending = ending.offset < m_start.offset ? m_start : ending;
  m_hasending = true;
}

void Message::SetMsgOneLine(const char* format, ...) {
  char* buffer = new char[kFormatBuffer];
  va_list args;
  va_start(args, format);
  if (format != nullptr)
    vsnprintf(buffer, kFormatBuffer, format, args);
  else
    buffer[0] = '\0';
  va_end(args);
  m_onelinetext = WithLineFeedsAsBlanks(String(buffer));
  delete[] buffer;
}

String* Message::result_for_width(const String& text, String& narrow, String& wide,
                                  int width) const {
  narrow = text;
  if (width != 16 && width != 32) return &narrow;
  bool error = false;
  wide = narrow.UTF8AsUTF(width, &error);
  return &wide;
}

String* Message::GetMsg(int width) const {
  String text = m_text.IsEmpty() ? m_onelinetext : m_text;
  if (text.Find(kEtl) >= 0) text.ReplaceAll(kEtl, MakeExpectedTokenListText());
  Results& r = results();
  return result_for_width(text, r.text, r.wtext, width);
}

String* Message::GetMsgOneLine(int width) const {
  String text = m_onelinetext;
  if (text.Find(kEtl) >= 0) text.ReplaceAll(kEtl, MakeExpectedTokenListText());
  text.ReplaceAll("\n", " ");
  Results& r = results();
  return result_for_width(text, r.oneline, r.woneline, width);
}

String* Message::GetExpectedTokenListText(int width) const {
  Results& r = results();
  return result_for_width(MakeExpectedTokenListText(), r.etltext, r.wetltext, width);
}

String* Message::GetExpectedTokenListXML(int width) const {
  Results& r = results();
  return result_for_width(MakeExpectedTokenListXml(), r.etlxml, r.wetlxml, width);
}

String* Message::GetErrorTokenAsString(int width) const {
  if (width != 16 && width != 32) return const_cast<String*>(&m_errortoken);
  bool error = false;
  String& wide = results().werrortoken;
  wide = m_errortoken.UTF8AsUTF(width, &error);
  return &wide;
}

String Message::MakeExpectedTokenListText() const { return FormatExpectedTokenText(ExpectedTokenOrder(m_expected)); }

String Message::MakeExpectedTokenListXml() const { return FormatExpectedTokenXml(ExpectedTokenOrder(m_expected)); }

namespace {

// Ordered entries read one by one from a list of strings.
class ListEntries {
 public:
  explicit ListEntries(DLList<String>* list) { m_it.AttachToCollection(list); m_entry = m_it.GetFirst(); }
  bool Get(const char*& text, unsigned long& length) {
    if (m_entry == nullptr) return false;
    text = m_entry->data();
    length = m_entry->length();
    m_entry = m_it.GetNext();
    return true;
  }

 private:
  DLList<String>::Iter m_it;
  String* m_entry;
};

// Ordered entries read one by one from an ordering.
class OrderEntries {
 public:
  explicit OrderEntries(const ExpectedTokenOrder& order) : m_order(order), m_next(0) {}
  bool Get(const char*& text, unsigned long& length) {
    if (m_next >= m_order.Count()) return false;
    text = m_order.Entry(m_next);
    length = m_order.Length(m_next++);
    return true;
  }

 private:
  const ExpectedTokenOrder& m_order;
  unsigned int m_next;
};

// Groups joined by the separator, the entries of a group by two blanks; put
// together in one buffer, made a string once.
template <class Entries>
String joined_entries(Entries entries) {
  String separator = Message::Lookup(MSGTXT_OR);
  ComposedText<1024> result;
  const char* text = nullptr;
  unsigned long length = 0;
  bool more = entries.Get(text, length);
  while (more) {
    if (length == 0) {
      if (!result.IsEmpty()) result.Append(separator.data(), separator.length());
      more = entries.Get(text, length);
      continue;
    }
    result.Append(text, length);
    for (more = entries.Get(text, length); more && length != 0; more = entries.Get(text, length)) {
      result.Append("  ", 2);
      result.Append(text, length);
    }
  }
  return result.Made();
}

// An EXPECTED_TOKENS element with a TOKEN per entry and a SEPARATOR between
// two groups.
template <class Entries>
String entries_xml(Entries entries) {
  ZK7NSRK::CXmlDoc doc;
  doc.NewElement("EXPECTED_TOKENS");
  const char* text = nullptr;
  unsigned long length = 0;
  while (entries.Get(text, length)) {
    if (length == 0) {
      doc.NewElement("SEPARATOR");
      doc.EndElement();
      continue;
    }
    doc.NewElement("TOKEN");
    doc.AddAttribute("value", String(text, length).LTrimmed(" \t").RTrimmed(" \t"));
    doc.EndElement();
  }
  doc.EndElement();
  doc.Close();
  return doc.GetText();
}

}  // namespace

String Message::FormatExpectedTokenText(DLList<String>* ordered) {
  if (ordered == nullptr) return String();
  return joined_entries(ListEntries(ordered));
}

String Message::FormatExpectedTokenText(const ExpectedTokenOrder& ordered) {
  if (!ordered.HasList()) return String();
  return joined_entries(OrderEntries(ordered));
}

String Message::FormatExpectedTokenXml(DLList<String>* ordered) {
  if (ordered == nullptr) return String();
  return entries_xml(ListEntries(ordered));
}

String Message::FormatExpectedTokenXml(const ExpectedTokenOrder& ordered) {
  if (!ordered.HasList()) return String();
  return entries_xml(OrderEntries(ordered));
}

void Message::PrintToCXmlDoc(ZK7NSRK::CXmlDoc& doc) {
  doc.NewElement("MESSAGE");
  doc.AddAttribute("severity", lower_severity(*this));
  doc.AddAttribute("line", String(m_start.line));
  doc.AddAttribute("col", String(m_start.column));
  doc.AddAttribute("offset", String(m_start.offset));
  if (m_hasending) {
    doc.AddAttribute("ending_line", String(m_ending.line));
    doc.AddAttribute("ending_col", String(m_ending.column));
    doc.AddAttribute("ending_offset", String(m_ending.offset));
  }
  doc.AddTextElement("TEXT_ONELINE", *GetMsgOneLine(0), true);
  doc.AddTextElement("TEXT", *GetMsg(0), true);
  if (!m_errortoken.IsEmpty()) doc.AddTextElement("ERROR_TOKEN", m_errortoken, true);
  String etl = *GetExpectedTokenListText(0);
  if (!etl.IsEmpty()) {
    doc.NewElement("EXPECTED_TOKENS");
    for (int i = 0;; ++i) {
      unsigned long len = 0;
      const char* line = etl.substr(i, '\n', &len);
      if (line == nullptr) break;
      doc.NewElement("EXPECTED_TOKEN");
      doc.AddAttribute("value", String(line, len));
      doc.EndElement();
    }
    doc.EndElement();
  }
  doc.EndElement();
}

}  // namespace ZK7NS
