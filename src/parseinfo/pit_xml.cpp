// Parse-info XML: the writer that turns a tree into XML through CXmlDoc and
// the reader that builds a tree from the writer's form. Both are loops over
// the tree and the text: neither depth of the tree nor length of the text
// reaches the call stack, and the reader never reads past its text.
#include <atomic>
#include <cstring>

#include "model/chunk.h"
#include "parseinfo/pit.h"
#include "rusk/rk_xml.h"

namespace ZK7NS {

namespace {

// The signed decimal of a 32-bit value (the writer's most frequent text).
const char* decimal(int value, char (&buffer)[16]) {
  char* p = buffer + sizeof buffer - 1;
  *p = 0;
  unsigned int v = value < 0 ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
  do {
    *--p = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  if (value < 0) *--p = '-';
  return p;
}

// The length of an attribute's name, counted once per id (0 in the table:
// not counted yet; names are far shorter than 255 bytes).
size_t attribute_name_length(unsigned int id, const char* name) {
  static std::atomic<unsigned char> lengths[PIA_LAST - PIA_BASE + 1];
  if (!IsPiaId(id)) return std::strlen(name);
  std::atomic<unsigned char>& slot = lengths[id - PIA_BASE];
  unsigned char n = slot.load(std::memory_order_relaxed);
  if (n != 0) return n;
  size_t counted = std::strlen(name);
  if (counted == 0 || counted > 255) return counted;
  slot.store(static_cast<unsigned char>(counted), std::memory_order_relaxed);
  return counted;
}

// True when the text goes into an attribute unchanged: printable ASCII
// without the characters an attribute escapes; its length in `length`.
bool plain_value(const char* text, size_t& length) {
  const char* p = text;
  for (;; ++p) {
    unsigned char b = static_cast<unsigned char>(*p);
    if (b == 0) break;
    if (b < 0x20 || b >= 0x7f || b == '<' || b == '>' || b == '&' || b == '\'' || b == '"') return false;
  }
  length = static_cast<size_t>(p - text);
  return true;
}

// The element's attributes in their written form (` a="1" b="x"`) when every
// value goes in unchanged and all fit the buffer; false otherwise.
bool plain_attributes(const PiElem* e, char (&buffer)[1024], size_t& used) {
  used = 0;
  for (PiAttr* a = e->m_attrs.GetFirst(); a != nullptr; a = a->GetNext(0)) {
    const char* name = PiaXmlName(a->m_id);
    size_t n = attribute_name_length(a->m_id, name);
    char number[16];
    const char* text;
    size_t v = 0;
    switch (a->m_type) {
      case PiAttr::VT_INTEGER:
        text = decimal(a->m_value.integer, number);
        v = static_cast<size_t>(number + sizeof number - 1 - text);
        break;
      case PiAttr::VT_BOOLEAN:
        text = a->m_value.boolean ? "true" : "false";
        v = a->m_value.boolean ? 4 : 5;
        break;
      default:
        text = a->m_value.text != nullptr ? a->m_value.text : "";
        if (!plain_value(text, v)) return false;
        break;
    }
    if (used + n + v + 4 > sizeof buffer) return false;
    char* p = buffer + used;
    *p++ = ' ';
    std::memcpy(p, name, n);
    p += n;
    *p++ = '=';
    *p++ = '"';
    std::memcpy(p, text, v);
    p += v;
    *p++ = '"';
    used = static_cast<size_t>(p - buffer);
  }
  return true;
}

void write_start(ZK7NSRK::CXmlDoc& doc, PiElem* e) {
  char attributes[1024];
  size_t used = 0;
  if (plain_attributes(e, attributes, used)) {
    // The whole start tag in one append.
    doc.NewElementWithAttributes(PieXmlName(e->m_id), attributes, used);
  } else {
    doc.NewElement(PieXmlName(e->m_id));
    for (PiAttr* a = e->m_attrs.GetFirst(); a != nullptr; a = a->GetNext(0)) {
      const char* name = PiaXmlName(a->m_id);
      switch (a->m_type) {
        case PiAttr::VT_INTEGER: {
          char number[16];
          doc.AddShortUntranslatedAttribute(name, decimal(a->m_value.integer, number));
          break;
        }
        case PiAttr::VT_BOOLEAN:
          doc.AddShortUntranslatedAttribute(name, a->m_value.boolean ? "true" : "false");
          break;
        default:
          doc.AddAttribute(name, a->m_value.text != nullptr ? a->m_value.text : "");
          break;
      }
    }
  }
  if (e->m_messages != nullptr) {
    for (String* m = e->m_messages->GetFirst(); m != nullptr; m = e->m_messages->GetNext()) {
      const char* text = *m;
      if (text[0] != '%') {
        String msg(*m);
        if (!e->m_context.IsEmpty()) {
          msg += "\n{";
          msg += e->m_context;
          msg += "}";
          PiElem::FreeString(e->m_context);
        }
        Pit::_msg(doc, msg);
      } else if (Pit::m_debug) {
        // The sequence number between "%" and "-", then all after the first blank.
        const char* dash = std::strchr(text, '-');
        const char* blank = std::strchr(text, ' ');
        String dbg = dash != nullptr ? String(text + 1, static_cast<unsigned long>(dash - text - 1)) : String();
        if (blank != nullptr) dbg += blank + 1;
        Pit::_dbg(doc, dbg);
      }
    }
    delete e->m_messages;
    e->m_messages = nullptr;
  }
  if (e->m_text != nullptr) doc.AddText(e->m_text, true);
}

}  // namespace

void Pit::_msg(ZK7NSRK::CXmlDoc& doc, const String& text) {
  doc.NewElement("M");
  String line("*** ");
  line += text;
  line += " ***";
  doc.AddText(line, true);
  doc.EndElement();
}

void Pit::_dbg(ZK7NSRK::CXmlDoc& doc, const String& text) {
  doc.NewElement("D");
  doc.AddText(text, true);
  doc.EndElement();
}

void PiElem::GenerateXML(ZK7NSRK::CXmlDoc& doc) {
  PiElem* e = this;
  while (e != nullptr) {
    write_start(doc, e);
    if (PiElem* child = e->m_children.GetFirst()) {
      e = child;
      continue;
    }
    // Close this element and every ancestor up to the first with a next
    // sibling, never leaving this element's subtree.
    for (;;) {
      doc.EndElement();
      if (e == this) return;
      if (e->m_next_sibling != nullptr) {
        e = e->m_next_sibling;
        break;
      }
      e = e->m_parent;
    }
  }
}

String PiElem::GetParseInfoXml() {
  ZK7NSRK::CXmlDoc doc;
  doc.is_utf8 = m_chunk != nullptr && m_chunk->EightBitIsUTF8();
  GenerateXML(doc);
  return doc.GetText();
}

void Pit::GenerateGlobalInfo(ZK7NSRK::CXmlDoc& doc) {
  if (m_debug) {
    doc.NewElement("DEBUG_HISTORY");
    for (String* h = m_dbg_history.GetFirst(); h != nullptr; h = m_dbg_history.GetNext()) {
      const char* text = *h;
      if (text[0] != '%')
        _msg(doc, *h);
      else
        _dbg(doc, String(text + 1));
    }
    doc.EndElement();
  }
  m_dbg_history.ClearNoDestroy();
}

void Pit::GenerateXML(ZK7NSRK::CXmlDoc& doc) {
  GenerateGlobalInfo(doc);
  if (m_root != nullptr) m_root->GenerateXML(doc);
}

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Replaces each entity in turn, one after the other, as the writer's form asks.
String decode(const char* p, size_t n, bool attribute) {
  String text(p, static_cast<unsigned long>(n));
  static const char* const kFrom[] = {"&lt;", "&gt;", "&amp;", "&apos;", "&quot;"};
  static const char kTo[] = {'<', '>', '&', '\'', '"'};
  int count = attribute ? 5 : 3;
  for (int i = 0; i < count; ++i) {
    if (std::strstr(text, kFrom[i]) == nullptr) continue;
    String out;
    const char* s = text;
    size_t flen = std::strlen(kFrom[i]);
    while (const char* hit = std::strstr(s, kFrom[i])) {
      out.add_string(s, static_cast<unsigned long>(hit - s));
      out.add_char(kTo[i]);
      s = hit + flen;
    }
    out += s;
    text = out;
  }
  return text;
}

}  // namespace

// Elements whose name has no id are skipped with everything inside them, and
// attributes without an id are left out: no unnamed id reaches the tree.
void Pit::ReadXmlOfString(const String& source) {
  const char* text = source;
  const size_t n = source.length();
  size_t i = 0;
  bool in_tag = false;
  unsigned long skipping = 0;  // depth inside an element without an id
  auto skip_past = [&](char c) {
    while (i < n && text[i] != c) ++i;
    if (i < n) ++i;
  };
  auto close = [&]() {
    if (skipping > 0)
      --skipping;
    else
      EndElement();
  };
  while (i < n) {
    char c = text[i];
    if (in_tag) {
      if (is_space(c)) {
        ++i;
      } else if (c == '/') {
        close();
        skip_past('>');
        in_tag = false;
      } else if (c == '>') {
        ++i;
        in_tag = false;
      } else {
        size_t name_start = i;
        while (i < n && text[i] != '=') ++i;
        if (i >= n) break;
        String name(text + name_start, static_cast<unsigned long>(i - name_start));
        i += 2;  // "=" and the opening quote
        if (i > n) break;
        size_t value_start = i;
        while (i < n && text[i] != '"') ++i;
        String value = decode(text + value_start, i - value_start, true);
        if (i < n) ++i;
        if (skipping == 0) {
          String full("PIA_");
          full += name;
          unsigned int id = PiaIdOfName(full);
          if (IsPiaId(id)) AddAttribute(id, static_cast<const char*>(value));
        }
        if (i < n && text[i] == '>') {
          ++i;
          in_tag = false;
        }
      }
    } else if (is_space(c)) {
      ++i;
    } else if (c == '<') {
      ++i;
      in_tag = true;
      if (i < n && text[i] == '/') {
        close();
        skip_past('>');
        in_tag = false;
        continue;
      }
      size_t name_start = i;
      while (i < n && text[i] != '>' && !is_space(text[i])) ++i;
      String name(text + name_start, static_cast<unsigned long>(i - name_start));
      String full("PIE_");
      full += name;
      unsigned int id = PieIdOfName(full);
      if (skipping > 0 || !IsPieId(id))
        ++skipping;
      else
        NewElement(id, nullptr);
      if (i < n && text[i] == '>') {
        ++i;
        in_tag = false;
      }
    } else {
      size_t start = i;
      while (i < n && text[i] != '<') ++i;
      size_t b = start, e = i;
      while (b < e && is_space(text[b])) ++b;
      while (e > b && is_space(text[e - 1])) --e;
      if (b < e && skipping == 0) AddText(decode(text + start, i - start, false));
    }
  }
}

}  // namespace ZK7NS
