// CXmlDoc and CFileXmlDoc: XML writer, small reader, escaping.
#include "rusk/rk_xml.h"

#include <errno.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace ZK7NSRK {

// One flag for all documents: setting it changes the layout of every writer in the process,
// including those with elements already open.
bool CXmlDoc::m_suppress_indent = false;

namespace {

// Deeper elements are indented like level 100, that is by 200 blanks. The blank table in Indent is
// sized from this value, and the 512-byte pieces below must have room for that indentation.
const int kMaxIndentLevels = 100;
// A file document holding exactly this many bytes still waits; one byte more and write_some sends
// the whole buffer.
const unsigned long long kFlushThreshold = 65535;
const char kReplacement[] = "&#65533;";  // U+FFFD

// Characters XML 1.0 allows in a document.
bool xml_allowed(unsigned long cp) {
  // The gaps between the ranges leave out the surrogates D800 to DFFF as well as FFFE and FFFF.
  return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
         (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

// Collects output in a small buffer and appends it to a String in pieces.
class Out {
 public:
  explicit Out(String& target) : m_target(target) {}
  // The target lacks the last bytes until this runs or Flush is called. Functions that return the
  // target therefore close the scope of their Out first, and the target must outlive it.
  ~Out() { Flush(); }
  Out(const Out&) = delete;
  Out& operator=(const Out&) = delete;
  void Put(char c) {
    if (m_n == sizeof m_buffer) Flush();
    m_buffer[m_n++] = c;
  }
  void Put(const char* text) {
    while (*text != '\0') Put(*text++);
  }
  void Put(const char* text, size_t n) {
    for (size_t i = 0; i < n; i++) Put(text[i]);
  }
  void Number(unsigned long value) {
    // Fits the longest 64-bit value exactly: two bytes of "&#", 20 digits, the semicolon and the
    // terminating zero make 24.
    char digits[24];
    snprintf(digits, sizeof digits, "&#%lu;", value);
    Put(digits);
  }
  void Flush() {
    if (m_n > 0) m_target.add_string(m_buffer, m_n);
    m_n = 0;
  }

 private:
  String& m_target;
  char m_buffer[512];
  size_t m_n = 0;
};

// The escaping shared by EncodeHtmlEntities and the writer; with safe set,
// characters XML 1.0 forbids become U+FFFD.
void encode(Out& out, const char* text, bool numeric, bool attribute, bool safe) {
  if (text == nullptr) return;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  // Set after a CR, which is written as a line feed, so that the LF of a CR LF pair is dropped:
  // "a\r\nb" becomes "a\nb", and a lone CR also becomes one line feed.
  bool after_cr = false;
  while (*p != 0) {
    unsigned char b = *p;
    // Without numeric, bytes from 0x80 on skip this decoding and are copied unchanged by the
    // default case below.
    if (numeric && b >= 0x80) {
      after_cr = false;
      if (b < 0xC0) {  // stray continuation byte: dropped with its follower
        p++;
        if (*p != 0) p++;
        continue;
      }
      // The lead byte tells how many bytes follow and which of its low bits count. E2 82 AC has
      // two followers: 2, then 0x82, then 0x20AC, written as "&#8364;".
      int extra = b < 0xE0 ? 1 : (b < 0xF0 ? 2 : 3);
      unsigned long cp = b & (extra == 1 ? 0x1F : (extra == 2 ? 0x0F : 0x07));
      p++;
      bool cut = false;
      for (int i = 0; i < extra; i++) {
        // Checked before each follower is consumed, so p never moves past the terminating zero.
        if (*p == 0) {
          cut = true;  // the text ends inside the sequence
          break;
        }
        cp = (cp << 6) | (*p & 0x3F);
        p++;
      }
      if (cut) {
        // Without safe, the cut sequence leaves nothing in the output.
        if (safe) out.Put(kReplacement);
        continue;
      }
      if (safe && !xml_allowed(cp)) cp = 0xFFFD;
      out.Number(cp);
      continue;
    }
    p++;
    if (b == '\n' && after_cr) {
      after_cr = false;
      continue;
    }
    after_cr = false;
    switch (b) {
      case '&':
        out.Put("&amp;");
        break;
      case '<':
        out.Put("&lt;");
        break;
      case '>':
        out.Put("&gt;");
        break;
      case '"':
        // Quotes need escaping only inside an attribute, where they could end the value; in
        // element text they stay as they are.
        out.Put(attribute ? "&quot;" : "\"");
        break;
      case '\'':
        out.Put(attribute ? "&apos;" : "'");
        break;
      case '\t':
      case '\n':
        out.Put(static_cast<char>(b));
        break;
      case '\r':
        out.Put('\n');
        after_cr = true;
        break;
      default:
        // The remaining control bytes go one of three ways: replaced when safe, a reference such
        // as "&#1;" when only numeric is set, else copied as they are.
        if (b < 0x20) {
          if (safe)
            out.Put(kReplacement);
          else if (numeric)
            out.Number(b);
          else
            out.Put(static_cast<char>(b));
        } else {
          out.Put(static_cast<char>(b));
        }
        break;
    }
  }
}

// Writes one code point as one to four bytes, the reverse of the decoding in encode: 0x20AC gives
// E2, 82 and AC.
void put_utf8(Out& out, unsigned long cp) {
  if (cp == 0) return;  // a zero byte would end the text
  if (cp <= 0x7F) {
    out.Put(static_cast<char>(cp));
  } else if (cp <= 0x7FF) {
    out.Put(static_cast<char>(0xC0 | (cp >> 6)));
    out.Put(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp <= 0xFFFF) {
    out.Put(static_cast<char>(0xE0 | (cp >> 12)));
    out.Put(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.Put(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.Put(static_cast<char>(0xF0 | ((cp >> 18) & 0x07)));
    out.Put(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.Put(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.Put(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// One reference name (without "&" and ";") of at most nine bytes.
void decode_reference(Out& out, const char* name, size_t n, bool numeric) {
  struct Named {
    const char* name;
    char c;
  };
  // Length and bytes must both match, so names are case sensitive and "ltx" is not taken for "lt".
  static const Named kNamed[] = {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
  for (const Named& e : kNamed) {
    if (strlen(e.name) == n && memcmp(e.name, name, n) == 0) {
      out.Put(e.c);
      return;
    }
  }
  if (!numeric || n < 2 || name[0] != '#') return;  // removed without a trace
  // With at most nine bytes of name, a decimal reference has at most eight digits after "#", so
  // the sum fits even a 32-bit unsigned long.
  unsigned long cp = 0;
  if (name[1] == 'x') {
    if (n < 3) return;
    unsigned long scale = 1;
    // Works from the last digit back to the one after "#x", multiplying the scale by 16 each time.
    // For "#x41" this adds 1 and then 4 * 16, giving 65, the letter A.
    for (size_t i = n; i > 2; i--) {
      char c = name[i - 1];
      unsigned long digit = 0;
      if (is_digit(c))
        digit = static_cast<unsigned long>(c - '0');
      else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        digit = static_cast<unsigned long>((c | 0x20) - 'a' + 10);
      cp += digit * scale;
      scale *= 16;
    }
  } else {
    for (size_t i = 1; i < n; i++) {
      // One byte that is no digit drops the whole decimal reference, with nothing written for it.
      if (!is_digit(name[i])) return;
      cp = cp * 10 + static_cast<unsigned long>(name[i] - '0');
    }
  }
  put_utf8(out, cp);
}

inline bool is_trim_byte(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

inline bool is_name_byte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '_';
}

// Copies at most size - 1 bytes and a terminating zero.
void copy_cut(char* buffer, unsigned long size, const char* text, size_t n) {
  // With no buffer or no size nothing is written, not even the terminating zero; the test also
  // keeps size - 1 from wrapping.
  if (buffer == nullptr || size == 0) return;
  if (n > size - 1) n = size - 1;
  memcpy(buffer, text, n);
  buffer[n] = '\0';
}

}  // namespace

// ---------------------------------------------------------------------------
// Escaping

String CXmlDoc::EncodeHtmlEntities(const char* text, bool numeric, bool attribute) {
  String result;
  {
    // The inner scope ends before the return, so the destructor has moved the last buffered bytes
    // into result by then.
    Out out(result);
    encode(out, text, numeric, attribute, false);
  }
  return result;
}

String CXmlDoc::DecodeHtmlEntities(const char* text, bool numeric) {
  if (text == nullptr) return String();
  // Text without an ampersand has nothing to decode and is copied in one step.
  if (strchr(text, '&') == nullptr) return String(text);
  String result;
  {
    Out out(result);
    const char* p = text;
    while (*p != '\0') {
      if (*p != '&') {
        out.Put(*p++);
        continue;
      }
      const char* q = p + 1;
      size_t k = 0;
      while (k < 10 && q[k] != '\0' && q[k] != ';') k++;
      // The name must end within nine bytes. In "&lt;" the semicolon is found at k = 2, "<" is
      // written, and reading goes on after the semicolon.
      if (k < 10 && q[k] == ';') {
        decode_reference(out, q, k, numeric);
        p = q + k + 1;
      } else {
        // No reference: the "&" goes, the bytes after it stay.
        out.Put(q, k);
        p = q + k;
        if (k == 10 && *p == ';') p++;
      }
    }
  }
  return result;
}

// ---------------------------------------------------------------------------
// Construction and state

CXmlDoc::CXmlDoc(RkHeap* heap)
    : is_utf8(true),
      m_text(nullptr, heap),
      m_read_position(0),
      m_heap(heap),
      m_depth(-1),
      m_start_tag_open(false),
      m_inline_text(false) {}

// Takes the text without white space at either end, which matters to IsWellFormed, as it wants the
// closing ">" to be the last byte. The text counts up to its first zero byte.
CXmlDoc::CXmlDoc(const String& text, RkHeap* heap) : CXmlDoc(heap) {
  const char* s = text;
  size_t n = strlen(s);
  size_t a = 0;
  while (a < n && is_trim_byte(s[a])) a++;
  while (n > a && is_trim_byte(s[n - 1])) n--;
  m_text.add_string(s + a, n - a);
}

CXmlDoc::~CXmlDoc() {}

// Puts reading and writing back to the start, with no element open. The is_utf8 setting and the
// shared indentation flag keep their values.
void CXmlDoc::DoClear() {
  m_text = "";
  m_read_position = 0;
  m_depth = -1;
  m_start_tag_open = false;
  m_inline_text = false;
  m_path = "";
}

void CXmlDoc::Clear() { DoClear(); }

// Replaces the text and restarts reading, but leaves the depth and the path of open elements as
// they were. DoClear is what resets those.
CXmlDoc& CXmlDoc::operator=(const String& text) {
  m_text = text;
  m_read_position = 0;
  return *this;
}

CXmlDoc& CXmlDoc::operator=(const char* text) {
  m_text = text;
  m_read_position = 0;
  return *this;
}

unsigned long CXmlDoc::Size() const { return m_text.length(); }

// Replaces whatever the document holds, so it belongs before the first element. A null or empty
// encoding leaves the text untouched.
void CXmlDoc::AddDeclaration(const char* encoding) {
  if (encoding == nullptr || *encoding == '\0') return;
  m_text = "<?xml version=\"1.0\" encoding=\"";
  AppendRaw(encoding, strlen(encoding));
  m_text += "\"?>\n";
}

// Returns the former setting so that a caller can put it back afterwards, since the flag is shared
// by all documents.
bool CXmlDoc::SuppressIndentation(bool suppress) {
  bool previous = m_suppress_indent;
  m_suppress_indent = suppress;
  return previous;
}

bool CXmlDoc::IndentationSuppressed() { return m_suppress_indent; }

// The last "|" of the open-element path, searched from its end, so that
// closing an element costs the length of its name, not of the whole path.
static const char* last_bar(const char* path, unsigned long length) {
  // The test comes before the decrement, so index 0 is still examined and the unsigned counter
  // never wraps inside the loop.
  for (unsigned long i = length; i-- > 0;)
    if (path[i] == '|') return path + i;
  return nullptr;
}

// The path holds each open element behind a bar, so "|doc|item" gives "item". With no element open
// the result is empty.
String CXmlDoc::GetElementName() const {
  if (m_depth <= 0) return String();
  const char* path = m_path;
  const char* bar = last_bar(path, m_path.length());
  return String(bar != nullptr ? bar + 1 : path);
}

// Unlike Indent, this has no upper limit on the number of levels.
void CXmlDoc::tab(unsigned int n) {
  if (m_suppress_indent) return;
  for (unsigned int i = 0; i < n; i++) m_text.add_string("  ", 2);
}

void CXmlDoc::WriteToTestfile(const char*) {}

void CXmlDoc::Indent(int depth) {
  if (m_suppress_indent || depth <= 0) return;
  if (depth > kMaxIndentLevels) depth = kMaxIndentLevels;
  static const char kBlanks[2 * kMaxIndentLevels + 1] =
      "                                                                                "
      "                                                                                "
      "                                        ";
  // Two blanks for each level, taken from the table in one append; the cap above keeps the length
  // within its 200 blanks.
  m_text.add_string(kBlanks, static_cast<unsigned long>(2 * depth));
}

// is_utf8 decides whether characters past ASCII become numeric references or pass through as
// bytes. Forbidden characters are replaced on this path, which EncodeHtmlEntities does not do.
void CXmlDoc::AppendEscaped(const char* text, bool attribute) {
  Out out(m_text);
  encode(out, text, is_utf8, attribute, true);
}

// Escapes nothing: markup characters go out as they are, and only control bytes other than tab and
// line ends are replaced.
void CXmlDoc::AppendRaw(const char* text, size_t n) {
  // Most texts hold no control byte: one append.
  size_t i = 0;
  while (i < n) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x20 && b != '\t' && b != '\n' && b != '\r') break;
    ++i;
  }
  if (i == n) {
    m_text.add_string(text, static_cast<unsigned long>(n));
    return;
  }
  Out out(m_text);
  // Starts again from the first byte, as the scan above only looked and appended nothing.
  for (size_t i = 0; i < n; i++) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x20 && b != '\t' && b != '\n' && b != '\r')
      out.Put(kReplacement);
    else
      out.Put(static_cast<char>(b));
  }
}

// ---------------------------------------------------------------------------
// Writing

// True when the bytes hold nothing the writer replaces (a control byte
// other than tab and line ends).
static bool no_control(const char* text, size_t n) {
  for (size_t i = 0; i < n; i++) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x20 && b != '\t' && b != '\n' && b != '\r') return false;
  }
  return true;
}

bool CXmlDoc::NewElement(const char* name) { return NewElementWithAttributes(name, nullptr, 0); }

// The attributes go in exactly as given, so they must come escaped and with their leading blank.
// The start tag stays without its ">" so that AddAttribute can still extend it.
bool CXmlDoc::NewElementWithAttributes(const char* name, const char* attributes, size_t n) {
  if (name == nullptr) return false;
  // A new or cleared document stands at -1 and a closed one at -2; either way this element becomes
  // a root at level 0.
  if (m_depth < 0) m_depth = 0;
  size_t name_length = strlen(name);
  int blanks = m_suppress_indent || m_depth <= 0 ? 0 : 2 * (m_depth > kMaxIndentLevels ? kMaxIndentLevels : m_depth);
  // The usual case: ">\n" of the open start tag, the indentation, "<",
  // the name and the attributes in one piece.
  char piece[512];
  // An upper bound: the two bytes for ">\n" are counted even when no start tag is open. A name
  // with control bytes takes the slower branch, where AppendRaw replaces them.
  size_t size = 2 + static_cast<size_t>(blanks) + 1 + name_length + n;
  if (size <= sizeof piece && no_control(name, name_length)) {
    char* p = piece;
    if (m_start_tag_open) {
      *p++ = '>';
      *p++ = '\n';
    }
    memset(p, ' ', static_cast<size_t>(blanks));
    p += blanks;
    *p++ = '<';
    memcpy(p, name, name_length);
    p += name_length;
    // NewElement passes a null pointer with length 0, which memcpy must not be given.
    if (n != 0) memcpy(p, attributes, n);
    p += n;
    m_text.add_string(piece, static_cast<unsigned long>(p - piece));
  } else {
    if (m_start_tag_open) m_text.add_string(">\n", 2);
    Indent(m_depth);
    m_text.add_char('<');
    AppendRaw(name, name_length);
    if (n != 0) m_text.add_string(attributes, static_cast<unsigned long>(n));
  }
  // Depth and path grow together here and shrink together in EndElement; changing one alone would
  // close elements under wrong names or at wrong levels.
  m_depth++;
  // The piece is free for reuse, since its markup has already been appended to the text.
  if (name_length + 1 <= sizeof piece) {
    piece[0] = '|';
    memcpy(piece + 1, name, name_length);
    m_path.add_string(piece, static_cast<unsigned long>(name_length + 1));
  } else {
    m_path.add_char('|');
    m_path += name;
  }
  // The ">" is left to the next step: a child, text or markup writes it, while an immediate
  // EndElement turns the tag into " />".
  m_start_tag_open = true;
  m_inline_text = false;
  return true;
}

// Appends ` name="value"` in one step when both are short and the value
// needs nothing of the writer (no control byte; with `escaped`, also no
// character that an attribute escapes and nothing outside printable ASCII);
// false, appending nothing, otherwise.
static bool append_plain_attribute(String& text, const char* name, const char* value, bool escaped) {
  size_t n = strlen(name);
  size_t v = strlen(value);
  char piece[160];
  // The 4 stands for the blank, the equals sign and two quotes, so name and value may have up to
  // 156 bytes together. For id and 7 the piece is 2 + 1 + 4 = 7 bytes.
  if (n + v + 4 > sizeof piece) return false;
  for (size_t i = 0; i < n; i++)
    if (static_cast<unsigned char>(name[i]) < 0x20) return false;
  for (size_t i = 0; i < v; i++) {
    unsigned char b = static_cast<unsigned char>(value[i]);
    // Tabs and line ends are refused here too and left to the caller's longer path.
    if (b < 0x20) return false;
    if (escaped && (b >= 0x7f || b == '<' || b == '>' || b == '&' || b == '\'' || b == '"')) return false;
  }
  piece[0] = ' ';
  memcpy(piece + 1, name, n);
  piece[n + 1] = '=';
  piece[n + 2] = '"';
  if (v != 0) memcpy(piece + n + 3, value, v);
  piece[n + v + 3] = '"';
  text.add_string(piece, static_cast<unsigned long>(n + v + 4));
  return true;
}

// Works only until the start tag is closed by a child, text or markup. A null value is written as
// "true", whereas AddShortUntranslatedAttribute writes an empty one.
bool CXmlDoc::AddAttribute(const char* name, const char* value) {
  if (!m_start_tag_open || name == nullptr) return false;
  // A short value that needs no escaping: the whole ` name="value"` in one append.
  if (value != nullptr && append_plain_attribute(m_text, name, value, true)) return true;
  m_text.add_char(' ');
  AppendRaw(name, strlen(name));
  m_text.add_string("=\"", 2);
  AppendEscaped(value != nullptr ? value : "true", true);
  m_text.add_char('"');
  return true;
}

// The value is not escaped, so it must hold no quote or markup character; numbers and booleans
// meet that.
bool CXmlDoc::AddShortUntranslatedAttribute(const char* name, const char* value) {
  if (!m_start_tag_open || name == nullptr) return false;
  // Numbers and booleans: the whole ` name="value"` in one append.
  if (append_plain_attribute(m_text, name, value != nullptr ? value : "", false)) return true;
  m_text.add_char(' ');
  AppendRaw(name, strlen(name));
  m_text.add_string("=\"", 2);
  if (value != nullptr) AppendRaw(value, strlen(value));
  m_text.add_char('"');
  return true;
}

// Takes one or more finished attributes without the leading blank, which is added here. Nothing in
// them is escaped.
bool CXmlDoc::AddAttributeRawString(const char* text) {
  if (!m_start_tag_open) return false;
  m_text.add_char(' ');
  if (text != nullptr) AppendRaw(text, strlen(text));
  return true;
}

// Inline text stays on the line of its tags, as in <a>x</a>; other text gets an indented line of
// its own.
bool CXmlDoc::AddText(const char* text, bool inline_text) {
  if (m_start_tag_open) {
    m_text.add_char('>');
    m_start_tag_open = false;
  }
  if (!inline_text) {
    m_text.add_char('\n');
    Indent(m_depth);
  }
  AppendEscaped(text != nullptr ? text : "", false);
  if (!inline_text) m_text.add_char('\n');
  // Remembered for EndElement, which must put no blanks between inline text and the end tag, as
  // they would become part of the content.
  m_inline_text = inline_text;
  return true;
}

// An element that received no content is still inside its start tag and ends with " />"; any other
// gets a full end tag made from the path.
bool CXmlDoc::EndElement() {
  if (m_depth <= 0) return false;
  const char* path = m_path;
  const char* bar = last_bar(path, m_path.length());
  if (m_start_tag_open) {
    m_text.add_string(" />\n", 4);
  } else {
    const char* name = bar != nullptr ? bar + 1 : path;
    // The name runs to the end of the path: "|doc|item" has 9 bytes and the name starts at 5,
    // which leaves 4.
    size_t name_length = m_path.length() - static_cast<unsigned long>(name - path);
    int depth = m_depth - 1;
    // The end tag stands at the level of its start tag, one less than the current depth.
    int blanks = m_inline_text || m_suppress_indent || depth <= 0 ? 0 : 2 * (depth > kMaxIndentLevels ? kMaxIndentLevels : depth);
    // The indentation, "</", the name and ">\n" in one piece.
    char piece[512];
    // The 4 covers "</" and ">\n".
    if (static_cast<size_t>(blanks) + name_length + 4 <= sizeof piece && no_control(name, name_length)) {
      char* p = piece;
      memset(p, ' ', static_cast<size_t>(blanks));
      p += blanks;
      *p++ = '<';
      *p++ = '/';
      memcpy(p, name, name_length);
      p += name_length;
      *p++ = '>';
      *p++ = '\n';
      m_text.add_string(piece, static_cast<unsigned long>(p - piece));
    } else {
      if (!m_inline_text) Indent(depth);
      m_text.add_string("</", 2);
      AppendRaw(name, name_length);
      m_text.add_string(">\n", 2);
    }
  }
  m_depth--;
  // Cuts the path at the last bar, "|doc|item" to "|doc". This has to wait until the end tag is
  // written, because name and bar point into the path.
  m_path.Truncate(bar != nullptr ? static_cast<long long>(bar - path) : 0);
  m_start_tag_open = false;
  m_inline_text = false;
  return true;
}

// Closes elements until the depth is down to level, so 0 closes them all. A level at or above the
// current depth closes nothing and still returns true.
bool CXmlDoc::EndElement(int level) {
  if (m_depth < 1) return false;
  while (m_depth > level && m_depth > 0) EndElement();
  return true;
}

// Closes up to and including the innermost element of that name. If none is open by that name, or
// the name is null, every open element is closed.
bool CXmlDoc::EndElement(const char* name) {
  if (m_depth <= 0) return false;
  while (m_depth > 0) {
    // A copy taken before the element ends, as EndElement cuts the name off the path.
    String innermost = GetElementName();
    EndElement();
    if (name != nullptr && strcmp(innermost, name) == 0) break;
  }
  return true;
}

// The named element itself stays open, ready for more children; without a match all open elements
// are closed.
bool CXmlDoc::EndChildElementsOf(const char* name) {
  if (m_depth <= 0) return false;
  while (m_depth > 0) {
    String innermost = GetElementName();
    if (name != nullptr && strcmp(innermost, name) == 0) break;
    EndElement();
  }
  return true;
}

bool CXmlDoc::AddTextElement(const char* name, const char* text, bool inline_text) {
  if (!NewElement(name)) return false;
  // Empty or null text is skipped, so the start tag is still open and the element comes out as
  // <name />.
  if (text != nullptr && *text != '\0' && !AddText(text, inline_text)) return false;
  return EndElement();
}

bool CXmlDoc::Close() {
  while (m_depth > 0) EndElement();
  // Any negative depth makes EndElement fail.
  m_depth = -2;
  return true;
}

bool CXmlDoc::AddXmlText(const String& text) {
  const char* s = text;
  size_t n = strlen(s);
  // Returns before the start tag is touched, so an element given only empty text can still take
  // attributes or end with " />".
  if (n == 0) return true;
  if (m_start_tag_open) {
    m_text.add_char('>');
    m_start_tag_open = false;
  }
  const char* decl = strstr(s, "<?");
  if (decl != nullptr) {
    const char* end = strchr(decl, '>');
    if (end != nullptr) {
      // Drops the declaration from the inserted text, since a second one may not stand inside a
      // document: <?xml version="1.0"?><a/> adds only <a/>.
      n -= static_cast<size_t>(end + 1 - s);
      s = end + 1;
    }
  }
  AppendRaw(s, n);
  return true;
}

// For markup that is already finished: it is neither escaped nor checked for control bytes. With
// no bytes to add, an open start tag stays open.
bool CXmlDoc::AppendMarkup(const char* markup, size_t n) {
  if (n == 0) return true;
  if (m_start_tag_open) m_text.add_string(">\n", 2);
  m_text.add_string(markup, static_cast<unsigned long>(n));
  m_start_tag_open = false;
  m_inline_text = false;
  return true;
}

// Lends the spare end of the text buffer for direct writing. The caller may fill up to room bytes
// and then reports the number to CloseTail; null means it has to append another way.
char* CXmlDoc::OpenTail(size_t n, size_t* room) {
  *room = 0;
  // Four bytes past the text stay for the zero units that end it.
  unsigned long length = m_text.length();
  unsigned long capacity = m_text.capacity();
  // Testing the capacity first keeps the subtraction from wrapping. Capacity 100 with length 60
  // leaves room for 36. A shared buffer is refused, as writing to it would change the other
  // holders' text.
  if (capacity < length + 4 || capacity - length - 4 < n || m_text.ShareCount() > 1) return nullptr;
  *room = capacity - length - 4;
  return m_text.data() + length;
}

// Makes bytes written through OpenTail part of the text. Nothing else may be appended between the
// two calls, since the position is worked out again from the current length.
void CXmlDoc::CloseTail(size_t written) {
  if (written == 0) return;
  unsigned long length = m_text.length() + static_cast<unsigned long>(written);
  memset(m_text.data() + length, 0, 4);
  m_text.AdjustLengthToContent(length);
  // Only the flag changes and no ">" is added, so the bytes in the tail must have closed an open
  // start tag themselves.
  m_start_tag_open = false;
  m_inline_text = false;
}

bool CXmlDoc::AddXmlDoc(const CXmlDoc& other) {
  // Closes the start tag even if the other document turns out to be empty, unlike AddXmlText.
  if (m_start_tag_open) {
    m_text.add_string(">\n", 2);
    m_start_tag_open = false;
  }
  return AddXmlText(other.m_text);
}

// ---------------------------------------------------------------------------
// Reading

void CXmlDoc::Read(const String& name, const char* def, char* buffer, unsigned long size) {
  if (buffer == nullptr || size == 0) return;
  const char* text = m_text;
  const char* n = name;
  size_t name_length = strlen(n);
  const char* tag = nullptr;
  const char* from = text;
  if (name_length > 0) {
    for (;;) {
      const char* lt = strchr(from, '<');
      while (lt != nullptr && strncmp(lt + 1, n, name_length) != 0) lt = strchr(lt + 1, '<');
      if (lt == nullptr) break;
      // The byte after the name must be a blank or ">", so that looking for item passes over
      // <items>.
      char after = lt[1 + name_length];
      if (after == ' ' || after == '>') {
        tag = lt;
        break;
      }
      from = lt + 1 + name_length;
      if (after == '\0') break;
    }
  }
  const char* gt = tag != nullptr ? strchr(tag, '>') : nullptr;
  // A missing or self-closed element gives the default, and a null default counts as empty text.
  // An element written as <a></a> gives empty text instead.
  if (gt == nullptr || gt[-1] == '/') {
    if (def == nullptr) def = "";
    copy_cut(buffer, size, def, strlen(def));
    return;
  }
  const char* start = gt + 1;
  // The value ends at the next tag of any kind, so only the text before a first child is read.
  const char* end = strchr(start, '<');
  if (end == nullptr) end = start + strlen(start);
  String content(start, static_cast<unsigned long>(end - start));
  // Done before decoding, so only literal line feeds turn into CR; one written as "&#10;" comes
  // out as a line feed.
  for (char* c = content.data(); *c != '\0'; c++) {
    if (*c == '\n') *c = '\r';
  }
  String decoded = DecodeHtmlEntities(content, true);
  copy_cut(buffer, size, decoded, decoded.length());
}

// Returns what lies between the tags as it stands, with child markup kept and references not
// decoded. The result is empty when a tag is missing.
String CXmlDoc::ReadXml(const String& name) {
  const char* text = m_text;
  const char* n = name;
  size_t name_length = strlen(n);
  String open("<");
  open += n;
  const char* tag = strstr(text, open);
  if (tag == nullptr) return String();
  const char* gt = strchr(tag + open.length(), '>');
  if (gt == nullptr) return String();
  String close("</");
  close += n;
  const char* end = strstr(gt + 1, close);
  if (end == nullptr || name_length == 0) return String();
  return String(gt + 1, static_cast<unsigned long>(end - gt - 1));
}

bool CXmlDoc::RemoveElement(const String& name) {
  const char* text = m_text;
  String open("<");
  open += name;
  String close("</");
  close += name;
  const char* start = strstr(text, open);
  if (start == nullptr) return false;
  const char* end_tag = strstr(start + open.length(), close);
  if (end_tag == nullptr) return false;
  const char* gt = strchr(end_tag + close.length(), '>');
  if (gt == nullptr) return false;
  // Built apart from m_text, because text, start and gt all point into its buffer until the final
  // assignment.
  String rest("", m_heap);
  rest.add_string(text, static_cast<unsigned long>(start - text));
  rest += gt + 1;
  m_text = rest;
  return true;
}

// Checks the outer shape without parsing: an optional declaration, a root name, and the root's end
// tag at the very end. Child elements are not checked for matching tags.
bool CXmlDoc::IsWellFormed() const {
  const char* text = m_text;
  size_t length = strlen(text);
  if (length <= 3) return false;
  const char* root = text;
  if (strncmp(text, "<?", 2) == 0) {
    const char* gt = strchr(text, '>');
    if (gt == nullptr) return false;
    root = strchr(gt, '<');
    if (root == nullptr) return false;
  }
  if (*root != '<') return false;
  const char* name = root + 1;
  const char* after = name;
  while (is_name_byte(*after)) after++;
  size_t name_length = static_cast<size_t>(after - name);
  if (name_length == 0 || *after == '\0') return false;
  String open("<");
  open.add_string(name, name_length);
  String nested = open;
  nested += ">";
  String empty = open;
  empty += "/>";
  // A further tag with the root's name would make the first end tag found below belong to the
  // inner element, so such text is refused. The search starts after the root's name and cannot hit
  // the root itself.
  if (strstr(after, nested) != nullptr || strstr(after, empty) != nullptr) return false;
  String close("</");
  close.add_string(name, name_length);
  close += ">";
  const char* end = strstr(after, close);
  if (end == nullptr) return false;
  const char* gt = strchr(end, '>');
  // Nothing may follow the end tag, not even a line feed.
  return gt != nullptr && gt == text + length - 1;
}

void CXmlDoc::ResetNextLine() { m_read_position = 0; }

// Steps through the text one tag at a time, giving the tag without its ">" and the text up to the
// next tag. For <a>x</a> the calls give "<a" with "x", then "</a" with empty text. Both buffers
// must hold size bytes.
void CXmlDoc::ReadNextLine(char* tag, char* text_out, unsigned long size) {
  const char* text = m_text;
  size_t length = m_text.length();
  // The text may have become shorter since the last call, for instance through RemoveElement.
  if (m_read_position > length) m_read_position = length;
  const char* lt = strchr(text + m_read_position, '<');
  const char* gt = lt != nullptr ? strchr(lt, '>') : nullptr;
  if (gt == nullptr) {
    // No further tag (or one without its end): nothing more to read.
    copy_cut(tag, size, "", 0);
    // The empty tag tells the caller that reading is over; text_out is not written in this case.
    m_read_position = length;
    return;
  }
  copy_cut(tag, size, lt, static_cast<size_t>(gt - lt));
  m_read_position = static_cast<unsigned long long>(gt + 1 - text);
  const char* p = gt + 1;
  String content;
  bool only_blank = true;
  {
    Out out(content);
    while (*p != '\0' && *p != '<') {
      if (*p == '&') {
        const char* semi = strchr(p, ';');
        const char* next_lt = strchr(p, '<');
        // A semicolon counts only if it comes before the next tag. Otherwise the ampersand is
        // copied like any other byte.
        if (semi != nullptr && (next_lt == nullptr || semi < next_lt)) {
          only_blank = false;
          size_t n = static_cast<size_t>(semi - p - 1);
          if (n == 3 && strncmp(p + 1, "amp", 3) == 0) out.Put('&');
          if (n == 2 && strncmp(p + 1, "lt", 2) == 0) out.Put('<');
          if (n == 2 && strncmp(p + 1, "gt", 2) == 0) out.Put('>');
          p = semi + 1;
          continue;
        }
      }
      if (*p != ' ' && *p != '\n') only_blank = false;
      // Line feeds come out as CR, as they do in Read.
      out.Put(*p == '\n' ? '\r' : *p);
      p++;
    }
  }
  // Blanks and line feeds alone, such as the indentation between two tags, are reported as empty
  // text.
  if (only_blank)
    copy_cut(text_out, size, "", 0);
  else
    copy_cut(text_out, size, content, content.length());
}

// ---------------------------------------------------------------------------
// CFileXmlDoc

CFileXmlDoc::CFileXmlDoc(int descriptor)
    : CXmlDoc(static_cast<RkHeap*>(nullptr)), m_descriptor(descriptor), m_bytes_written(0), m_write_failed(false) {}

// Writes nothing, so text still buffered is lost unless Close ran before.
CFileXmlDoc::~CFileXmlDoc() {}

// Counts what has gone to the descriptor plus what still waits in the buffer.
unsigned long CFileXmlDoc::Size() const {
  return static_cast<unsigned long>(m_bytes_written + m_text.length());
}

// Text already sent is no longer in memory, so the reading and removing members do nothing here;
// this one leaves the caller's buffer unchanged.
void CFileXmlDoc::Read(const String&, const char*, char*, unsigned long) {}

String CFileXmlDoc::ReadXml(const String&) { return String(); }

void CFileXmlDoc::ResetNextLine() {}

bool CFileXmlDoc::RemoveElement(const String&) { return false; }

// Drops buffered text without writing it. The count of written bytes and a recorded write failure
// both stay.
void CFileXmlDoc::Clear() { DoClear(); }

void CFileXmlDoc::ReadNextLine(char*, char*, int) {}

CFileXmlDoc& CFileXmlDoc::operator=(const String&) { return *this; }

CFileXmlDoc& CFileXmlDoc::operator=(const char*) { return *this; }

// Sends the buffer once it passes the threshold, or at any size with force. The result reports on
// all writes so far, not just this one.
bool CFileXmlDoc::write_some(bool force) {
  unsigned long long buffered = m_text.length();
  if (!force && buffered <= kFlushThreshold) return !m_write_failed;
  // Descriptor 0 takes no writes: the text stays buffered.
  if (m_descriptor == 0) return false;
  const char* p = m_text;
  size_t left = static_cast<size_t>(buffered);
  bool ok = true;
  while (left > 0) {
    ssize_t n = write(m_descriptor, p, left);
    // An interrupted call wrote nothing and is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    // A write may take only part of the bytes, so the count, the pointer and the rest advance by
    // what was accepted.
    m_bytes_written += static_cast<unsigned long long>(n);
    p += n;
    left -= static_cast<size_t>(n);
  }
  // Emptying the text in the middle of a document is possible because depth, path and the open-tag
  // flags are kept outside it.
  m_text = "";
  // A failed write loses its text for good: the document stays failed, so
  // the final Close cannot report a truncated file as written.
  if (!ok) m_write_failed = true;
  return !m_write_failed;
}

// The element is closed in memory before any writing, so false can also mean that the element
// ended but its text could not be sent.
bool CFileXmlDoc::EndElement() {
  if (!CXmlDoc::EndElement()) return false;
  return m_descriptor != 0 && write_some(false);
}

bool CFileXmlDoc::EndElement(int level) {
  if (!CXmlDoc::EndElement(level)) return false;
  return m_descriptor != 0 && write_some(false);
}

bool CFileXmlDoc::EndElement(const char* name) {
  if (!CXmlDoc::EndElement(name)) return false;
  return m_descriptor != 0 && write_some(false);
}

bool CFileXmlDoc::EndChildElementsOf(const char* name) {
  if (!CXmlDoc::EndChildElementsOf(name)) return false;
  return m_descriptor != 0 && write_some(false);
}

bool CFileXmlDoc::AddTextElement(const char* name, const char* text, bool inline_text) {
  if (!CXmlDoc::AddTextElement(name, text, inline_text)) return false;
  return m_descriptor != 0 && write_some(false);
}

// Never lends the buffer, so callers fall back on AppendMarkup, which checks the threshold after
// each piece.
char* CFileXmlDoc::OpenTail(size_t, size_t* room) {
  *room = 0;
  return nullptr;
}

bool CFileXmlDoc::AppendMarkup(const char* markup, size_t n) {
  if (!CXmlDoc::AppendMarkup(markup, n)) return false;
  return m_descriptor != 0 && write_some(false);
}

// Results of the single EndElement calls can be ignored, since a failed write stays recorded and
// shows in the last one. The descriptor itself is left open.
bool CFileXmlDoc::Close() {
  while (m_depth > 0) EndElement();
  m_depth = -2;
  return write_some(true);
}

}  // namespace ZK7NSRK
