// String XML helpers: escaping in place or as copies, extraction of element
// texts and attribute values without a parser, and XML rendered as coloured
// HTML for the documentation output.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "rusk/rk_ctype.h"
#include "rusk/rk_string.h"
#include "rusk/rk_xml.h"

namespace ZK7NSRK {

void String::EncodeAsXMLAttr(bool numeric) {
  if (m_length == 0) return;
  *this = CXmlDoc::EncodeHtmlEntities(data(), numeric, true);
}

String String::EncodedAsXMLAttr(bool numeric) const {
  if (m_length == 0) return String();
  return CXmlDoc::EncodeHtmlEntities(data(), numeric, true);
}

void String::EncodeAsXMLElement(bool numeric) {
  if (m_length == 0) return;
  *this = CXmlDoc::EncodeHtmlEntities(data(), numeric, false);
}

String String::EncodedAsXMLElement(bool numeric) const {
  if (m_length == 0) return String();
  return CXmlDoc::EncodeHtmlEntities(data(), numeric, false);
}

void String::DecodeXML(bool numeric) {
  if (m_length == 0) return;
  *this = CXmlDoc::DecodeHtmlEntities(data(), numeric);
}

String String::DecodedXML(bool numeric) const {
  if (m_length == 0) return String();
  return CXmlDoc::DecodeHtmlEntities(data(), numeric);
}

namespace {

// Collects bytes from p up to a stop byte (or the end), replacing the
// references that the extractors know.
String collect_replacing(const char* p, const char* end, char stop, bool attribute) {
  String out;
  while (p < end && *p != stop) {
    if (*p != '&') {
      out.add_char(*p++);
      continue;
    }
    const char* name = ++p;
    while (p < end && *p != ';') ++p;
    unsigned long n = p - name;
    if (p < end) ++p;  // the ";"
    if (n == 3 && strncmp(name, "amp", 3) == 0) {
      out.add_char('&');
    } else if (n == 2 && strncmp(name, "lt", 2) == 0) {
      out.add_char('<');
    } else if (n == 2 && strncmp(name, "gt", 2) == 0) {
      out.add_char('>');
    } else if (attribute && n == 4 && strncmp(name, "quot", 4) == 0) {
      out.add_char('"');
    } else if (attribute && n == 4 && strncmp(name, "apos", 4) == 0) {
      out.add_char('\'');
    } else if (n >= 1 && name[0] == '#') {
      // Decimal digits as atoi reads them; one byte of the low 8 bits. A
      // zero byte would end the text early and is dropped.
      unsigned int v = 0;
      unsigned long i = 1;
      bool neg = false;
      if (i < n && (name[i] == '-' || name[i] == '+')) neg = name[i++] == '-';
      for (; i < n && rk_isdigit(static_cast<unsigned char>(name[i])); ++i) v = v * 10 + (name[i] - '0');
      if (neg) v = 0u - v;
      char b = static_cast<char>(v & 0xFF);
      if (b != 0) out.add_char(b);
    }
  }
  return out;
}

}  // namespace

String String::GrabXMLElement(const String& name, unsigned long start) const {
  String tag;
  tag.printf("<%s>", name.data());
  long pos = Find(tag.data(), start, static_cast<unsigned long>(-2));
  if (pos < 0) return String();
  const char* d = data();
  return collect_replacing(d + pos + tag.length(), d + m_length, '<', false);
}

String String::GrabXMLAttribute(const String& name, unsigned long start) const {
  if (m_length == 0) return String();
  String key(name);
  key.add_char('=');
  long pos = Find(key.data(), start, static_cast<unsigned long>(-2));
  if (pos < 0) return String();
  const char* d = data();
  const char* end = d + m_length;
  const char* q = d + pos;
  while (q < end && *q != '"' && *q != '\'') ++q;
  if (q >= end) return String();
  return collect_replacing(q + 1, end, *q, true);
}

void String::RemoveTopXMLElement() {
  long first = Find('>');
  if (first <= 0) return;
  long last = ReverseFind('<');
  if (last < first) {
    make_private();
    set_length(0);
    return;
  }
  make_private();
  char* d = data();
  unsigned long n = static_cast<unsigned long>(last - first - 1);
  memmove(d, d + first + 1, n);
  set_length(n);
}

namespace {

const char kNavy[] = "<font color=\"navy\">";
const char kBlue[] = "<font color=\"blue\">";
const char kRed[] = "<font color=\"red\">";
const char kBlack[] = "<font color=\"black\">";
const char kEnd[] = "</font>";

bool is_word_byte(char c) {
  return c != '<' && c != '>' && c != '/' && c != '=' && c != '"' && c != 0 &&
         !rk_isspace(static_cast<unsigned char>(c));
}

// Length of the token that starts at p (end is the end of the text).
unsigned long html_token(const char* p, const char* end) {
  if (rk_isspace(static_cast<unsigned char>(*p))) {
    const char* q = p;
    while (q < end && rk_isspace(static_cast<unsigned char>(*q))) ++q;
    return q - p;
  }
  if (p[0] == '<' && p + 1 < end && p[1] == '?') {
    const void* gt = memchr(p, '>', end - p);
    return gt != nullptr ? static_cast<const char*>(gt) - p + 1 : end - p;
  }
  if (p[0] == '<') return (p + 1 < end && p[1] == '/') ? 2 : 1;
  if (p[0] == '/') {
    const char* q = p + 1;
    while (q < end && rk_isspace(static_cast<unsigned char>(*q))) ++q;
    return (q < end && *q == '>') ? q - p + 1 : 1;
  }
  if (p[0] == '>' || p[0] == '=' || p[0] == '"') return 1;
  const char* q = p;
  while (q < end && is_word_byte(*q)) ++q;
  return q > p ? q - p : 1;
}

}  // namespace

String String::XML2ColouredHTML(bool numeric) const {
  String out;
  if (m_length == 0) return out;
  const char* d = data();
  const char* end = d + m_length;
  int state = 0;
  bool black_open = false;
  auto wrapped = [&](const char* font, const String& tok) {
    out += font;
    out += tok;
    out += kEnd;
  };
  for (const char* p = d; p < end;) {
    unsigned long n = html_token(p, end);
    String raw(p, n);
    String tok = raw.EncodedAsXMLElement(numeric);
    bool ends_gt = raw.data()[n - 1] == '>';
    p += n;
    switch (state) {
      case 0:
        if (raw.BeginsWith("<?")) {
          wrapped(kNavy, tok);
        } else if (raw == "<" || raw == "</") {
          if (black_open) {
            out += kEnd;
            black_open = false;
          }
          wrapped(kNavy, tok);
          state = 10;
        } else {
          if (!rk_isspace(static_cast<unsigned char>(raw.data()[0])) && !black_open) {
            out += kBlack;
            black_open = true;
          }
          out += tok;
        }
        break;
      case 10:
        wrapped(kBlue, tok);
        state = 11;
        break;
      case 11:
      case 12:
        if (ends_gt) {
          wrapped(kNavy, tok);
          state = 0;
        } else if (state == 11) {
          out += tok;
          state = 12;
        } else {
          wrapped(kRed, tok);
          state = 13;
        }
        break;
      case 13:
        if (raw == "=") {
          out += kNavy;
          out += tok;
          state = 14;
        } else {
          out += tok;
        }
        break;
      case 14:
        out += tok;
        if (raw == "\"") state = 15;
        break;
      case 15:
        if (raw == "\"") {
          out += tok;
          out += kEnd;
          state = 11;
        } else {
          wrapped(kBlack, tok);
        }
        break;
    }
  }
  return out;
}

}  // namespace ZK7NSRK
