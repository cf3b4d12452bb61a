// Parse-info XML: the writer that turns a tree into XML through CXmlDoc and
// the reader that builds a tree from the writer's form. Both are loops over
// the tree and the text: neither depth of the tree nor length of the text
// reaches the call stack, and the reader never reads past its text.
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

void write_start(ZK7NSRK::CXmlDoc& doc, PiElem* e) {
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
  if (e->m_messages != nullptr) {
    for (String* m = e->m_messages->GetFirst(); m != nullptr; m = e->m_messages->GetNext()) {
      const char* text = *m;
      if (text[0] != '%') {
        String msg(*m);
        if (!e->m_context.IsEmpty()) {
          msg += "\n{";
          msg += e->m_context;
          msg += "}";
          e->m_context = String();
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
