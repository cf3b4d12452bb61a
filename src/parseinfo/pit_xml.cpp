// Parse-info XML: the writer that turns a tree into XML through CXmlDoc and
// the reader that builds a tree from the writer's form. Both are loops over
// the tree and the text: neither depth of the tree nor length of the text
// reaches the call stack, and the reader never reads past its text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/chunk.h"
#include "model/token.h"
#include "parseinfo/pi_names_data.h"
#include "parseinfo/pit.h"
#include "rusk/rk_xml.h"

namespace ZK7NS {

namespace {

// The names of the element and attribute ids with their lengths (a
// constant table made at compile time). The writer's own room for a
// name it copies past the tags and heads below: kPadded bytes.
constexpr size_t kPadded = 48;
constexpr unsigned int kNameCount = PIE_LAST - PIE_BASE + 1 + PIA_LAST - PIA_BASE + 1;

// Each attribute name is also kept as the whole ` name="` that starts the
// attribute, in a block of kHead bytes (its length 0 when it does not fit).
constexpr size_t kHead = 32;
constexpr unsigned int kAttributeIds = PIA_LAST - PIA_BASE + 1;
// Each element name is also kept as its start `<NAME` and its end
// `</NAME>` and line end, in blocks of kTag bytes (length 0: not kept).
constexpr size_t kTag = 32;
constexpr unsigned int kElementIds = PIE_LAST - PIE_BASE + 1;

// Made at compile time from the name tables (what PieXmlName and
// PiaXmlName give; "ID" for the first slot of each, which names no id), so
// that neither a first use nor a process pays for counting and copying the
// names. A block or length that is not set stays zero.
struct NameTable {
  const char* names[kNameCount];
  unsigned char lengths[kNameCount];
  char heads[kAttributeIds][kHead];
  unsigned char head_lengths[kAttributeIds];
  char starts[kElementIds][kTag];
  unsigned char start_lengths[kElementIds];
  char ends[kElementIds][kTag];
  unsigned char end_lengths[kElementIds];

  constexpr NameTable()
      : names(), lengths(), heads(), head_lengths(), starts(), start_lengths(), ends(), end_lengths() {
    for (unsigned int k = 0; k < kElementIds; ++k) {
      const unsigned int id = PIE_BASE + k;
      const char* name = IsPieId(id) ? pie_name[k] + 4 : "ID";
      const size_t length = set(k, name);
      if (id < PIE_FIRST || length + 4 > kTag) continue;
      starts[k][0] = '<';
      for (size_t i = 0; i < length; ++i) starts[k][1 + i] = name[i];
      start_lengths[k] = static_cast<unsigned char>(length + 1);
      ends[k][0] = '<';
      ends[k][1] = '/';
      for (size_t i = 0; i < length; ++i) ends[k][2 + i] = name[i];
      ends[k][length + 2] = '>';
      ends[k][length + 3] = '\n';
      end_lengths[k] = static_cast<unsigned char>(length + 4);
    }
    for (unsigned int k = 0; k < kAttributeIds; ++k) {
      const unsigned int id = PIA_BASE + k;
      const char* name = IsPiaId(id) ? pia_name[k] + 4 : "ID";
      const size_t length = set(kElementIds + k, name);
      if (id < PIA_FIRST || length + 3 > kHead) continue;
      heads[k][0] = ' ';
      for (size_t i = 0; i < length; ++i) heads[k][1 + i] = name[i];
      heads[k][length + 1] = '=';
      heads[k][length + 2] = '"';
      head_lengths[k] = static_cast<unsigned char>(length + 3);
    }
  }
  // Names are far shorter than 255 bytes; a longer one is counted on each
  // use.
  constexpr size_t set(unsigned int n, const char* name) {
    const size_t length = std::char_traits<char>::length(name);
    names[n] = name;
    lengths[n] = length < 255 ? static_cast<unsigned char>(length) : 255;
    return length;
  }
};

constexpr NameTable kNameTable;

inline const NameTable& name_table() { return kNameTable; }

// A name to write: its text, its length and whether kPadded bytes may be
// read from the text.
struct XmlName {
  const char* text;
  size_t length;
  bool padded;
};

inline XmlName table_name(const NameTable& t, unsigned int n) {
  return XmlName{t.names[n], t.lengths[n] < 255 ? t.lengths[n] : std::strlen(t.names[n]), false};
}

inline XmlName element_name(const NameTable& t, unsigned int id) {
  if (!IsPieId(id)) {
    const char* name = PieXmlName(id);
    return XmlName{name, std::strlen(name), false};
  }
  return table_name(t, id - PIE_BASE);
}

inline XmlName attribute_name(const NameTable& t, unsigned int id) {
  if (!IsPiaId(id)) {
    const char* name = PiaXmlName(id);
    return XmlName{name, std::strlen(name), false};
  }
  return table_name(t, PIE_LAST - PIE_BASE + 1 + id - PIA_BASE);
}

// Copies a name to p (which has kPadded bytes of room past the name);
// returns the end of the copy.
inline char* put_name(char* p, const XmlName& name) {
  if (name.padded)
    std::memcpy(p, name.text, kPadded);
  else
    std::memcpy(p, name.text, name.length);
  return p + name.length;
}

// ` name="` at p (which has kPadded bytes of room past the name).
inline char* put_attribute_head(char* p, const XmlName& name) {
  *p++ = ' ';
  p = put_name(p, name);
  *p++ = '=';
  *p++ = '"';
  return p;
}

// Up to four decimal digits of v (v < 10000) without leading zeros, two at
// a time.
__attribute__((always_inline)) inline char* put_small(char* p, unsigned int v) {
  if (v < 10) {
    *p = static_cast<char>('0' + v);
    return p + 1;
  }
  if (v < 100) {
    std::memcpy(p, kDigitPairs + v * 2, 2);
    return p + 2;
  }
  unsigned int high = v / 100, low = v % 100;
  if (high < 10) {
    *p++ = static_cast<char>('0' + high);
  } else {
    std::memcpy(p, kDigitPairs + high * 2, 2);
    p += 2;
  }
  std::memcpy(p, kDigitPairs + low * 2, 2);
  return p + 2;
}

// Exactly four decimal digits of v (v < 10000).
__attribute__((always_inline)) inline char* put_four(char* p, unsigned int v) {
  std::memcpy(p, kDigitPairs + (v / 100) * 2, 2);
  std::memcpy(p + 2, kDigitPairs + (v % 100) * 2, 2);
  return p + 4;
}

// An integer in signed decimal at p (at most 11 bytes): groups of four
// digits, each by pairs.
__attribute__((always_inline)) inline char* put_integer(char* p, int value) {
  unsigned int v = value < 0 ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
  if (value < 0) *p++ = '-';
  // Most lines, columns, sizes and offsets.
  if (v < 10000) return put_small(p, v);
  if (v < 100000000) return put_four(put_small(p, v / 10000), v % 10000);
  unsigned int rest = v % 100000000;
  return put_four(put_four(put_small(p, v / 100000000), rest / 10000), rest % 10000);
}

// What the escaping does with each byte: 0 copies it, 1 is special (an
// entity, a line end, a replaced control byte), 2 hands the rest of the
// text to the document's own escaping (bytes of a UTF-8 sequence, written
// as character references).
struct ByteClasses {
  unsigned char classes[2][256];
  constexpr ByteClasses() : classes() {
    for (int utf8 = 0; utf8 < 2; ++utf8)
      for (int b = 0; b < 256; ++b) {
        unsigned char c = 0;
        if (b < 0x20 || b == '&' || b == '<' || b == '>' || b == '"' || b == '\'') c = 1;
        if (b >= 0x80 && utf8 != 0) c = 2;
        classes[utf8][b] = c;
      }
  }
};

constexpr ByteClasses kByteClasses;

const unsigned char* byte_classes(bool utf8) { return kByteClasses.classes[utf8 ? 1 : 0]; }

// Sixteen bytes of a text at a time: copied to out, with a mask of those the
// escaping treats specially (bit i for p[i]); the first special byte is at
// the lowest set bit, and none of the sixteen is when the mask is 0. The
// text ends at its NUL (special), so the bytes past it are not the text's:
// the vector form reads them only where the sixteen bytes stay in one page
// (which the allocation of the NUL also covers), outside the sanitizers'
// view, and writes at most sixteen bytes to out whatever the mask; the
// plain form stops at the first special byte.
struct TextScan {
  const unsigned char* classes;
#if defined(__SSE2__)
  bool utf8;
#endif
};

// An element's text (kText) keeps its quotes, tabs and line feeds as they
// are: there they are not special.
#if defined(__SSE2__)
template <bool kText>
__attribute__((no_sanitize("address", "thread"))) inline unsigned int copy16_vector(char* out,
                                                                                    const unsigned char* p,
                                                                                    bool utf8) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
  // Control bytes (the NUL included); "&" (0x26) and "'" (0x27) are the
  // bytes that read 0x27 with bit 0 set, "<" (0x3C) and ">" (0x3E) those
  // that read 0x3E with bit 1 set.
  __m128i m = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(0x1F)), v);
  m = _mm_or_si128(m, _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(0x02)), _mm_set1_epi8(0x3E)));
  if (kText) {
    m = _mm_andnot_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\t')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))),
                         m);
    m = _mm_or_si128(m, _mm_cmpeq_epi8(v, _mm_set1_epi8('&')));
  } else {
    m = _mm_or_si128(m, _mm_cmpeq_epi8(v, _mm_set1_epi8('"')));
    m = _mm_or_si128(m, _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(0x01)), _mm_set1_epi8(0x27)));
  }
  // Bytes of 0x80 and above in UTF-8 text: their high bit.
  if (utf8) m = _mm_or_si128(m, v);
  return static_cast<unsigned int>(_mm_movemask_epi8(m));
}
#endif

template <bool kText = false>
__attribute__((always_inline)) inline unsigned int copy16(char* out, const unsigned char* p, const TextScan& s) {
#if defined(__SSE2__)
  if ((reinterpret_cast<std::uintptr_t>(p) & 4095u) <= 4096u - 16u) return copy16_vector<kText>(out, p, s.utf8);
#endif
  for (unsigned int i = 0; i < 16; ++i) {
    unsigned char b = p[i];
    if (s.classes[b] != 0) return 1u << i;
    out[i] = static_cast<char>(b);
  }
  return 0;
}

// Copies to out the bytes of text before its first special byte, but at most
// 32 (out has room for 32 bytes); returns how many.
template <bool kText = false>
__attribute__((always_inline)) inline size_t copy_clean32(char* out, const unsigned char* text, const TextScan& s) {
  unsigned int m = copy16<kText>(out, text, s);
  if (m != 0) return static_cast<size_t>(__builtin_ctz(m));
  m = copy16<kText>(out + 16, text + 16, s);
  return m != 0 ? 16 + static_cast<size_t>(__builtin_ctz(m)) : 32;
}

const int kMaxIndentLevels = 100;
// The length up to which a text is copied while it is scanned.
constexpr size_t kQuickText = 32;
// The most that one attribute of a kept head and its value written in the
// run takes: the head's block, then sign and ten digits or a text of up to
// kQuickText bytes, and the quote.
constexpr size_t kAttributeRoom = kHead + kQuickText + 1;
// Attributes written after one reservation of room.
constexpr unsigned int kAttributeRun = 64;
// The most that a kept start tag takes with the line end of the open tag
// before it and its indentation.
constexpr size_t kStartRoom = 2 + 2 * kMaxIndentLevels + kTag;
// The slots of an element written with its start tag and its end in one
// reservation of kQuickRoom bytes.
constexpr unsigned int kQuickSlots = 8;
constexpr size_t kQuickRoom = kStartRoom + kQuickSlots * kAttributeRoom + 4;
const char kReplacement[] = "&#65533;";
// How the writer's fast steps know the indentation (see
// MarkupWriter::indents).
enum IndentMode : int { kIndentRead, kIndentOn, kIndentOff };

// Writes whole elements as the document's own calls would (same
// indentation, closing of tags, escaping), straight into the document's
// text where it allows that, else into a buffer that goes to the document
// in large pieces: the parse info of a chunk in one pass, without a call
// per tag and attribute.
class MarkupWriter {
 public:
  explicit MarkupWriter(ZK7NSRK::CXmlDoc& doc)
      : m_doc(doc),
        m_classes(byte_classes(doc.is_utf8)),
        m_scan(make_scan(m_classes, doc.is_utf8)),
        m_indent(!ZK7NSRK::CXmlDoc::IndentationSuppressed()),
        m_depth(doc.GetDepth()),
        m_open(false),
        m_inline(false),
        m_in_place(true),
        m_buffer(nullptr),
        m_p(nullptr),
        m_end(nullptr) {
    make_room(2);
    // What the document's AppendMarkup would write before the first
    // markup (the writer always writes at least one element).
    if (m_in_place && m_doc.StartTagOpen()) {
      m_p[0] = '>';
      m_p[1] = '\n';
      m_p += 2;
    }
  }
  ~MarkupWriter() { Flush(); }
  MarkupWriter(const MarkupWriter&) = delete;
  MarkupWriter& operator=(const MarkupWriter&) = delete;

  // A new element: its start tag stays open for attributes.
  void Start(const XmlName& name) {
    room(2 + 2 * kMaxIndentLevels + 1 + name.length + kPadded);
    char* p = m_p;
    if (m_open) {
      *p++ = '>';
      *p++ = '\n';
    }
    p = blanks(p, m_depth);
    *p++ = '<';
    p = put_name(p, name);
    m_p = p;
    ++m_depth;
    m_open = true;
    m_inline = false;
  }

  // ` name="value"` for a value that needs no escaping (booleans).
  void RawAttribute(const XmlName& name, const char* value, size_t v) {
    room(name.length + v + 4 + kPadded);
    char* p = m_p;
    *p++ = ' ';
    p = put_name(p, name);
    *p++ = '=';
    *p++ = '"';
    std::memcpy(p, value, v);
    p += v;
    *p++ = '"';
    m_p = p;
  }

  // ` name="value"` for an integer, in signed decimal.
  void IntegerAttribute(const XmlName& name, int value) {
    room(name.length + 16 + 4 + kPadded);
    char* p = put_integer(put_attribute_head(m_p, name), value);
    *p++ = '"';
    m_p = p;
  }

  // Room for n more bytes; returns where they start. Commit tells where
  // the writing through that pointer ended.
  __attribute__((always_inline)) char* Reserve(size_t n) {
    room(n);
    return m_p;
  }
  __attribute__((always_inline)) void Commit(char* p) { m_p = p; }

  // The escaped text of an attribute and its closing quote.
  void AttributeText(const char* value) {
    Escaped(value, true);
    put('"');
  }

  void TextAttribute(const XmlName& name, const char* value) {
    room(name.length + 3 + kPadded);
    char* p = m_p;
    *p++ = ' ';
    p = put_name(p, name);
    *p++ = '=';
    *p++ = '"';
    m_p = p;
    Escaped(value, true);
    put('"');
  }

  // The element's text, right after its start tag.
  void Text(const char* text) {
    if (m_open) {
      put('>');
      m_open = false;
    }
    Escaped(text, false);
    m_inline = true;
  }

  bool StartOpen() const { return m_open; }
  bool Indents() const { return m_indent; }
  // Whether the fast steps below indent: kIndentRead reads the writer's
  // switch, kIndentOn and kIndentOff know it. Without indentation the
  // depth is never read, and the fast steps that know so leave it.
  template <int M>
  __attribute__((always_inline)) bool indents() const {
    return M == kIndentRead ? m_indent : M == kIndentOn;
  }
  // What the escaping does with each byte (0: copied as it is).
  const unsigned char* Classes() const { return m_classes; }
  const TextScan& Scan() const { return m_scan; }
  // Whether the document is UTF-8 (its bytes of 0x80 and above go to the
  // document's escaping).
  bool Utf8() const { return m_classes[0x80] == 2; }

  // The start tag of an element written whole at p, in room already
  // reserved (kQuickRoom bytes), while no start tag is open: its
  // indentation and `<NAME`; returns the end of the tag. The element's end
  // follows with PutEmptyEnd, or its start tag is closed with PutClose
  // (children) or PutText (a text).
  template <int M = kIndentRead>
  __attribute__((always_inline)) char* PutStartTag(char* p, const char* block, size_t length) const {
    if (indents<M>() && m_depth > 0) {
      size_t n = 2 * static_cast<size_t>(m_depth > kMaxIndentLevels ? kMaxIndentLevels : m_depth);
      std::memset(p, ' ', n);
      p += n;
    }
    std::memcpy(p, block, kTag);
    return p + length;
  }
  // ` />` and the line end at p, in room already reserved (4 bytes).
  template <int M = kIndentRead>
  __attribute__((always_inline)) void PutEmptyEnd(char* p) {
    std::memcpy(p, " />\n", 4);
    m_p = p + 4;
    if (M != kIndentOff) m_inline = false;
  }
  // `>` and the line end at p, in room already reserved (2 bytes): the
  // element's children follow.
  template <int M = kIndentRead>
  __attribute__((always_inline)) void PutClose(char* p) {
    std::memcpy(p, ">\n", 2);
    m_p = p + 2;
    if (M != kIndentOff) {
      ++m_depth;
      m_inline = false;
    }
  }
  // `>` at p, in room already reserved (1 byte), then the element's text.
  template <int M = kIndentRead>
  __attribute__((always_inline)) void PutText(char* p, const char* text) {
    *p = '>';
    m_p = p + 1;
    if (M != kIndentOff) ++m_depth;
    Escaped(text, false);
    if (M != kIndentOff) m_inline = true;
  }
  // Closes an open start tag before the element's children.
  void CloseStart() {
    if (!m_open) return;
    room(2);
    std::memcpy(m_p, ">\n", 2);
    m_p += 2;
    m_open = false;
  }

  // Start and End with the tag from a kept block of kTag bytes.
  __attribute__((always_inline)) void StartTag(const char* block, size_t length) {
    room(kStartRoom);
    char* p = m_p;
    if (m_open) {
      *p++ = '>';
      *p++ = '\n';
    }
    p = blanks(p, m_depth);
    std::memcpy(p, block, kTag);
    m_p = p + length;
    ++m_depth;
    m_open = true;
    m_inline = false;
  }
  template <int M = kIndentRead>
  __attribute__((always_inline)) void EndTag(const char* block, size_t length) {
    room(2 * kMaxIndentLevels + kTag);
    char* p = m_p;
    if (indents<M>() && !m_inline) p = blanks(p, m_depth - 1);
    std::memcpy(p, block, kTag);
    m_p = p + length;
    // No start tag is open here (see write_close): the
    // modes that know the indentation leave m_open as it is.
    if (M == kIndentRead) m_open = false;
    if (M != kIndentOff) {
      --m_depth;
      m_inline = false;
    }
  }

  // An element written whole in the buffer, without children: OpenInline
  // closes an open start tag, indents and returns where the element goes,
  // with room for n bytes past the indentation; CloseInline tells where it
  // ended.
  template <int M = kIndentRead>
  char* OpenInline(size_t n) {
    room(2 + 2 * kMaxIndentLevels + n);
    char* p = m_p;
    if (m_open) {
      *p++ = '>';
      *p++ = '\n';
    }
    return indents<M>() ? blanks(p, m_depth) : p;
  }
  template <int M = kIndentRead>
  void CloseInline(char* p) {
    m_p = p;
    m_open = false;
    if (M != kIndentOff) m_inline = false;
  }
  // An escaped text of an attribute, without the closing quote.
  void EscapedText(const char* value) { Escaped(value, true); }

  // The end of an element whose start tag is still open: ` />`.
  __attribute__((always_inline)) void EndEmpty() {
    room(4);
    std::memcpy(m_p, " />\n", 4);
    m_p += 4;
    --m_depth;
    m_open = false;
    m_inline = false;
  }

  // Out of line: the kept end tags (EndTag) are the usual way.
  __attribute__((noinline)) void End(const XmlName& name) {
    if (m_open) {
      room(4);
      std::memcpy(m_p, " />\n", 4);
      m_p += 4;
    } else {
      room(2 * kMaxIndentLevels + name.length + 4 + kPadded);
      char* p = m_p;
      if (!m_inline) p = blanks(p, m_depth - 1);
      *p++ = '<';
      *p++ = '/';
      p = put_name(p, name);
      *p++ = '>';
      *p++ = '\n';
      m_p = p;
    }
    --m_depth;
    m_open = false;
    m_inline = false;
  }

  // Hands what was written to the document; the next piece finds room
  // anew.
  void Flush() {
    if (m_in_place) {
      m_doc.CloseTail(static_cast<size_t>(m_p - m_buffer));
      m_buffer = m_p = m_end = nullptr;
    } else {
      if (m_p != m_buffer) m_doc.AppendMarkup(m_buffer, static_cast<size_t>(m_p - m_buffer));
      m_p = m_buffer;
    }
  }

 private:
  __attribute__((always_inline)) void room(size_t n) {
    if (static_cast<size_t>(m_end - m_p) < n) make_room(n);
  }
  // Room for n more bytes (n at most the size of the own buffer): in the
  // room reserved in the document's text, then in the own buffer once that
  // is used up (the document's text then grows by what it takes).
  __attribute__((noinline)) void make_room(size_t n) {
    Flush();
    if (m_in_place) {
      size_t room = 0;
      char* buffer = m_doc.OpenTail(n, &room);
      if (buffer != nullptr) {
        m_buffer = m_p = buffer;
        m_end = buffer + room;
        return;
      }
      m_in_place = false;
    }
    m_buffer = m_p = m_own;
    m_end = m_own + sizeof m_own;
  }
  void put(char c) {
    room(1);
    *m_p++ = c;
  }
  void put(const char* text, size_t n) {
    while (n > 0) {
      if (m_p == m_end) make_room(n < sizeof m_own ? n : sizeof m_own);
      size_t k = static_cast<size_t>(m_end - m_p) < n ? static_cast<size_t>(m_end - m_p) : n;
      std::memcpy(m_p, text, k);
      m_p += k;
      text += k;
      n -= k;
    }
  }
  // An entity from a block of 8 bytes, copied whole.
  void put_entity(const char (&block)[8], size_t n) {
    room(8);
    std::memcpy(m_p, block, 8);
    m_p += n;
  }
  static constexpr char kAmp[8] = "&amp;";
  static constexpr char kLt[8] = "&lt;";
  static constexpr char kGt[8] = "&gt;";
  static constexpr char kQuot[8] = "&quot;";
  static constexpr char kApos[8] = "&apos;";

  char* blanks(char* p, int depth) const {
    if (!m_indent || depth <= 0) return p;
    size_t n = 2 * static_cast<size_t>(depth > kMaxIndentLevels ? kMaxIndentLevels : depth);
    std::memset(p, ' ', n);
    return p + n;
  }

  // The escaping of the document's writer: "&", "<" and ">" always, quotes
  // in attributes, CR LF and a lone CR as a line end, other control bytes
  // as the replacement character; UTF-8 text goes to the document.
  void Escaped(const char* text, bool attribute) {
    if (text == nullptr) return;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    // Most texts are short and need no escaping: copied while they are
    // scanned, without a call.
    if (static_cast<size_t>(m_end - m_p) >= kQuickText) {
      size_t i = attribute ? copy_clean32(m_p, p, m_scan) : copy_clean32<true>(m_p, p, m_scan);
      m_p += i;
      p += i;
      if (*p == 0) return;
    }
    escaped_rest(p, attribute);
  }

  // The escaping from p on.
  __attribute__((noinline)) void escaped_rest(const unsigned char* p, bool attribute) {
    for (;;) {
      // The run up to the next special byte (the zero byte that ends the
      // text is one, a control byte), sixteen bytes a step while the
      // buffer has room for them, else a byte a step.
      // The write position kept in a local while the run is copied (the
      // bytes written could be the writer's own to the compiler).
      char* out = m_p;
      char* const end = m_end;
      for (;;) {
        if (static_cast<size_t>(end - out) < 16) {
          m_p = out;
          const unsigned char* run = p;
          while (m_classes[*p] == 0) ++p;
          if (p != run) put(reinterpret_cast<const char*>(run), static_cast<size_t>(p - run));
          out = m_p;
          break;
        }
        unsigned int m = attribute ? copy16(out, p, m_scan) : copy16<true>(out, p, m_scan);
        if (m != 0) {
          size_t k = static_cast<size_t>(__builtin_ctz(m));
          out += k;
          p += k;
          break;
        }
        out += 16;
        p += 16;
      }
      m_p = out;
      unsigned char b = *p;
      if (b == 0) return;
      if (m_classes[b] == 2) {
        Flush();
        m_doc.AppendEscapedText(reinterpret_cast<const char*>(p), attribute);
        return;
      }
      ++p;
      switch (b) {
        case '&': put_entity(kAmp, 5); break;
        case '<': put_entity(kLt, 4); break;
        case '>': put_entity(kGt, 4); break;
        case '"':
          if (attribute)
            put_entity(kQuot, 6);
          else
            put('"');
          break;
        case '\'':
          if (attribute)
            put_entity(kApos, 6);
          else
            put('\'');
          break;
        case '\t':
        case '\n': put(static_cast<char>(b)); break;
        case '\r':
          // CR LF as one line end.
          put('\n');
          if (*p == '\n') ++p;
          break;
        default: put(kReplacement, sizeof kReplacement - 1); break;
      }
    }
  }

  static TextScan make_scan(const unsigned char* classes, bool utf8) {
    TextScan scan;
    scan.classes = classes;
#if defined(__SSE2__)
    scan.utf8 = utf8;
#else
    (void)utf8;
#endif
    return scan;
  }

  ZK7NSRK::CXmlDoc& m_doc;
  const unsigned char* m_classes;
  const TextScan m_scan;
  bool m_indent;
  int m_depth;
  // A start tag of Start or StartTag waits for attributes, messages or a
  // text; it is closed before any child (CloseStart) or with the element's
  // end, so that no start tag is open where the next element begins.
  bool m_open;
  // The last markup was an element's text (its closing tag then goes
  // without indentation): read only while indenting, so that the steps
  // that know there is none leave it.
  bool m_inline;
  bool m_in_place;  // writes into the document's text
  char* m_buffer;   // where the current piece starts: in the document's text or m_own
  char* m_p;        // where the next byte goes
  char* m_end;      // the end of the room at m_buffer
  char m_own[65536];
};

template <class A>
void write_attribute(MarkupWriter& w, const NameTable& t, const A& a) {
  XmlName name = attribute_name(t, a.m_id);
  switch (a.m_type) {
    case PiAttr::VT_INTEGER: w.IntegerAttribute(name, a.m_value.integer); break;
    case PiAttr::VT_BOOLEAN:
      w.RawAttribute(name, a.m_value.boolean ? "true" : "false", a.m_value.boolean ? 4 : 5);
      break;
    default: w.TextAttribute(name, a.m_value.text != nullptr ? a.m_value.text : ""); break;
  }
}

// How one slot went in a run of attributes.
enum SlotWritten {
  kSlotDone,     // written whole
  kSlotGeneric,  // nothing written: a name without a kept head
  kSlotEscaped   // the head written: the text value goes through the escaping
};

// One attribute slot at p, which has kAttributeRoom bytes of room; p moves
// past what was written.
__attribute__((always_inline)) inline SlotWritten put_slot(char*& p, const NameTable& t, const PiAttrSlot& a,
                                                          const TextScan& scan) {
  // The slot is read whole before any byte is written (the bytes written
  // could be anything to the compiler).
  const unsigned int k = a.m_id - PIA_BASE;
  const unsigned int type = a.m_type;
  const PiAttrValue value = a.m_value;
  if (k >= kAttributeIds) return kSlotGeneric;
  const size_t head = t.head_lengths[k];
  if (head == 0) return kSlotGeneric;
  std::memcpy(p, t.heads[k], kHead);
  char* q = p + head;
  if (type == PiAttr::VT_TEXT || (type != PiAttr::VT_INTEGER && type != PiAttr::VT_BOOLEAN)) {
    // A short text that needs no escaping (most values) is copied in the
    // run; any other goes through the escaping.
    const unsigned char* text = reinterpret_cast<const unsigned char*>(value.text != nullptr ? value.text : "");
    size_t n = copy_clean32(q, text, scan);
    if (text[n] != 0) {
      p = q;
      return kSlotEscaped;
    }
    q += n;
  } else if (type == PiAttr::VT_INTEGER) {
    q = put_integer(q, value.integer);
  } else if (value.boolean) {
    std::memcpy(q, "true", 4);
    q += 4;
  } else {
    std::memcpy(q, "false", 5);
    q += 5;
  }
  *q++ = '"';
  p = q;
  return kSlotDone;
}

// Copies n bytes (n < 16) of a text that goes on past them at least up to
// its NUL: sixteen bytes at once where they stay in one page (as
// copy16_vector reads), else byte by byte.
__attribute__((no_sanitize("address", "thread"))) inline void copy_run(char* out, const unsigned char* p,
                                                                     size_t n) {
  if ((reinterpret_cast<std::uintptr_t>(p) & 4095u) <= 4096u - 16u) {
    std::memcpy(out, p, 16);
    return;
  }
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<char>(p[i]);
}

// The room a window of sixteen bytes of a value takes at most: each byte an
// entity of six bytes, and a run copied sixteen bytes at a time past the
// last.
constexpr size_t kWindowRoom = 16 * 6 + 16 + 8;

// A value from its first special byte on, as the escaping of an attribute
// writes it: sixteen bytes a window, each scanned once; the runs between the
// special bytes of a window are copied, the special bytes that have an
// entity (most quoted literals and names) become it, tabs and line feeds
// stay. From any other special byte on (a control byte, a CR, a byte of a
// UTF-8 text) the value goes through the escaping. kCut: the value is its
// first `length` bytes up to a NUL among them (the last window cut at its
// end); else it ends at its NUL, and the closing quote follows it.
void escaped_token_value(MarkupWriter& w, const char* text, size_t length);

// U: 1 when the document is UTF-8, 0 when not (known to the scans), -1
// to read the writer's switch at each window.
template <bool kCut, int U>
__attribute__((always_inline)) inline void put_escaped_windows(MarkupWriter& w, const unsigned char* s,
                                                               size_t length) {
  TextScan scan = w.Scan();
#if defined(__SSE2__)
  if (U >= 0) scan.utf8 = U != 0;
#endif
  while (!kCut || length != 0) {
    char* q = w.Reserve(kWindowRoom);
    const unsigned int limit = !kCut || length >= 16 ? 16u : static_cast<unsigned int>(length);
    unsigned int m = copy16(q, s, scan);
    if (kCut && limit < 16) m &= (1u << limit) - 1;
    if (m == 0) {
      w.Commit(q + limit);
      s += limit;
      if (kCut) length -= limit;
      continue;
    }
    // The mask tells every special byte of the window where copy16 read it
    // whole; else only the first (the bytes past it may lie past the text):
    // the scan then goes on right after that byte.
#if defined(__SSE2__)
    const bool whole = (reinterpret_cast<std::uintptr_t>(s) & 4095u) <= 4096u - 16u;
#else
    const bool whole = false;
#endif
    unsigned int j = static_cast<unsigned int>(__builtin_ctz(m));
    char* out = q + j;
    for (;;) {
      const unsigned char b = s[j];
      const char* entity;
      size_t n;
      switch (b) {
        case 0:
          if (!kCut) *out++ = '"';
          w.Commit(out);
          return;
        case '&': entity = "&amp;\0\0"; n = 5; break;
        case '<': entity = "&lt;\0\0\0"; n = 4; break;
        case '>': entity = "&gt;\0\0\0"; n = 4; break;
        case '"': entity = "&quot;\0"; n = 6; break;
        case '\'': entity = "&apos;\0"; n = 6; break;
        case '\t': entity = "\t\0\0\0\0\0\0"; n = 1; break;
        case '\n': entity = "\n\0\0\0\0\0\0"; n = 1; break;
        default:
          w.Commit(out);
          if (kCut)
            escaped_token_value(w, reinterpret_cast<const char*>(s + j), length - j);
          else
            w.AttributeText(reinterpret_cast<const char*>(s + j));
          return;
      }
      std::memcpy(out, entity, 8);
      out += n;
      if (!whole) {
        j += 1;
        break;
      }
      m &= m - 1;
      const unsigned int next = m != 0 ? static_cast<unsigned int>(__builtin_ctz(m)) : limit;
      if (next > j + 1) {
        copy_run(out, s + j + 1, next - j - 1);
        out += next - j - 1;
      }
      j = next;
      if (j == limit) break;
    }
    w.Commit(out);
    s += j;
    if (kCut) length -= j;
  }
}

// A text attribute's value from its first special byte on, and the closing
// quote (the windows of put_escaped_windows).
__attribute__((noinline)) void put_value_escaped(MarkupWriter& w, const unsigned char* s) {
  // The writer's switch read once for the value.
  if (w.Utf8())
    put_escaped_windows<false, 1>(w, s, 0);
  else
    put_escaped_windows<false, 0>(w, s, 0);
}

// Whether copy16 reads the sixteen bytes at p whole, so that its mask tells
// every special byte among them.
__attribute__((always_inline)) inline bool read_whole16(const unsigned char* p) {
#if defined(__SSE2__)
  return (reinterpret_cast<std::uintptr_t>(p) & 4095u) <= 4096u - 16u;
#else
  (void)p;
  return false;
#endif
}

// The bytes a value's escaping writes as an entity of their own (quotes,
// "&", "<", ">") or leaves (tab, line feed), told apart by their low six
// bits: the text written, the byte with bit 8 set (0: none), the length.
struct alignas(16) ValueEntity {
  char text[8] = {};
  unsigned short key = 0;
  unsigned char length = 0;
};
struct ValueEntities {
  ValueEntity at[64];
  constexpr ValueEntities() : at() {
    set('&', "&amp;", 5);
    set('<', "&lt;", 4);
    set('>', "&gt;", 4);
    set('"', "&quot;", 6);
    set('\'', "&apos;", 6);
    set('\t', "\t", 1);
    set('\n', "\n", 1);
  }
  constexpr void set(unsigned char b, const char* text, unsigned char n) {
    ValueEntity& e = at[b & 63];
    for (unsigned int i = 0; i < n; ++i) e.text[i] = text[i];
    e.key = static_cast<unsigned short>(0x100 | b);
    e.length = n;
  }
};
constexpr ValueEntities kValueEntities;

// The room a kept token's value takes in place at most: kQuickText bytes,
// each of them an entity of six, and a run's copy of 32 bytes past them.
constexpr size_t kKeptValueRoom = 6 * kQuickText + 32;

// A value of `length` bytes (1 to kQuickText) copied at p, m the mask of
// its special bytes (bit i for the value's byte i, not 0), written there as
// the escaping writes it where each of them has an entity or stays (most
// quoted literals and names; p has kKeptValueRoom bytes of room): returns
// where it ends, else null (what it wrote left to be written over). Out
// of line: its loop keeps its values in registers there.
__attribute__((noinline)) char* put_with_entities(char* p, size_t length, unsigned int m) {
  unsigned char value[2 * kQuickText];
  std::memcpy(value, p, kQuickText);
  char* out = p;
  size_t from = 0;
  do {
    const size_t j = static_cast<size_t>(__builtin_ctz(m));
    std::memcpy(out, value + from, kQuickText);
    out += j - from;
    const unsigned char b = value[j];
    const ValueEntity& e = kValueEntities.at[b & 63];
    if (e.key != (0x100u | b)) return nullptr;
    std::memcpy(out, e.text, 8);
    out += e.length;
    from = j + 1;
    m &= m - 1;
  } while (m != 0);
  std::memcpy(out, value + from, kQuickText);
  return out + (length - from);
}

// A value of 2 to kQuickText bytes copied at p, one quote byte at each end
// and nothing to escape between, written there as the escaping writes it:
// the quote's entity, the bytes between, the entity again (p has
// kKeptValueRoom bytes of room). Returns where it ends.
__attribute__((always_inline)) inline char* put_quoted(char* p, size_t length) {
  const char* entity = p[0] == '\'' ? "&apos;\0" : "&quot;\0";
  char inner[kQuickText];
  std::memcpy(inner, p + 1, kQuickText);
  std::memcpy(p, entity, 8);
  std::memcpy(p + 6, inner, kQuickText);
  std::memcpy(p + length + 4, entity, 8);
  return p + length + 10;
}

// A text value of 2 to 31 bytes before its NUL, one quote byte at each end
// and nothing to escape between (most quoted literals), copied at q (which
// has kKeptValueRoom bytes of room) and written there as the escaping writes
// it (put_quoted): returns where it ends, else null (what it wrote left to
// be written over).
__attribute__((noinline)) char* put_quoted_value(char* q, const unsigned char* s, const TextScan& scan) {
  const unsigned char quote = s[0];
  if ((quote != '\'' && quote != '"') || !read_whole16(s)) return nullptr;
  // The special bytes after the first: the closing quote, then the NUL.
  unsigned int m = copy16(q, s, scan) & ~1u;
  unsigned int base = 0;
  if (m == 0) {
    if (!read_whole16(s + 16)) return nullptr;
    m = copy16(q + 16, s + 16, scan);
    if (m == 0) return nullptr;
    base = 16;
  }
  const unsigned int j = base + static_cast<unsigned int>(__builtin_ctz(m));
  m &= m - 1;
  if (s[j] != quote || m == 0 || base + static_cast<unsigned int>(__builtin_ctz(m)) != j + 1 || s[j + 1] != 0)
    return nullptr;
  return put_quoted(q, j + 1);
}

// The rest of a slot that did not go whole in the run, written at p.
void finish_slot(MarkupWriter& w, const NameTable& t, const PiAttrSlot& a, char* p, SlotWritten how) {
  w.Commit(p);
  if (how == kSlotGeneric) {
    write_attribute(w, t, a);
    return;
  }
  const unsigned char* text = reinterpret_cast<const unsigned char*>(a.m_value.text != nullptr ? a.m_value.text : "");
  // A short value (most quoted literals) written in place.
  char* q = w.Reserve(kKeptValueRoom + 1);
  if (char* end = put_quoted_value(q, text, w.Scan())) {
    *end = '"';
    w.Commit(end + 1);
    return;
  }
  put_value_escaped(w, text);
}

// An element's attribute slots: room for a run of them is reserved at once;
// a text value to escape (of any length) or a long name ends the run.
__attribute__((always_inline)) inline void write_slots(MarkupWriter& w, const NameTable& t, const PiAttrSlot* slots,
                                                      unsigned int count) {
  unsigned int i = 0;
  while (i < count) {
    unsigned int run = count - i < kAttributeRun ? count - i : kAttributeRun;
    unsigned int end = i + run;
    char* p = w.Reserve(run * kAttributeRoom);
    while (i < end) {
      const PiAttrSlot& a = slots[i++];
      SlotWritten how = put_slot(p, t, a, w.Scan());
      if (how != kSlotDone) {
        finish_slot(w, t, a, p, how);
        p = nullptr;
        break;
      }
    }
    if (p != nullptr) w.Commit(p);
  }
}

// write_slots out of line, for the slots after one that did not go whole in
// the element walk's run (the walk's loop keeps only the usual way).
__attribute__((noinline)) void write_later_slots(MarkupWriter& w, const NameTable& t, const PiAttrSlot* slots,
                                                 unsigned int count) {
  write_slots(w, t, slots, count);
}

// One message element: "M" for a message, "D" for a debug entry.
void write_message(MarkupWriter& w, const char* name, const String& text) {
  XmlName n{name, 1, false};
  w.Start(n);
  w.Text(text);
  w.End(n);
}

// The usual token element's fixed texts, each in a block of 16 bytes: its
// start with the head of its value, the head of each location attribute
// after the closing quote of the one before, and its end. Used only where
// the names of the tree say the same (see token_texts_hold).
const char kTokenStart[16] = "<TOKEN value=\"";
const char kTokenLine[16] = "\" line=\"";
const char kTokenCol[16] = "\" col=\"";
const char kTokenSize[16] = "\" size=\"";
const char kTokenOffset[16] = "\" offset=\"";
const char kTokenCat[16] = "\" cat=\"";
const char kTokenEnd[16] = "\" />\n";
constexpr size_t kTokenStartLength = 14, kTokenLineLength = 8, kTokenColLength = 7, kTokenSizeLength = 8,
                 kTokenOffsetLength = 10, kTokenCatLength = 7, kTokenEndLength = 5;

// Two names the same, compared at compile time.
constexpr bool same_name(const char* a, const char* b) { return std::string_view(a) == std::string_view(b); }

// Whether the element and attribute names are the ones in the fixed texts
// (known at compile time).
constexpr bool kTokenTextsHold =
    same_name(pie_name[PIE_TOKEN - PIE_BASE] + 4, "TOKEN") && same_name(pia_name[PIA_value - PIA_BASE] + 4, "value") &&
    same_name(pia_name[PIA_line - PIA_BASE] + 4, "line") && same_name(pia_name[PIA_col - PIA_BASE] + 4, "col") &&
    same_name(pia_name[PIA_size - PIA_BASE] + 4, "size") &&
    same_name(pia_name[PIA_offset - PIA_BASE] + 4, "offset") && same_name(pia_name[PIA_cat - PIA_BASE] + 4, "cat");

constexpr bool token_texts_hold() { return kTokenTextsHold; }

// A slot's id and type as one word, and the word of an id and a type
// (the same bytes whatever the byte order).
static_assert(offsetof(PiAttrSlot, m_type) == offsetof(PiAttrSlot, m_id) + sizeof(unsigned int),
              "a slot's id and type make one word");
inline uint64_t slot_key(const PiAttrSlot& s) {
  uint64_t k;
  std::memcpy(&k, &s.m_id, sizeof k);
  return k;
}
inline uint64_t slot_key(unsigned int id, unsigned int type) {
  const unsigned int words[2] = {id, type};
  uint64_t k;
  std::memcpy(&k, words, sizeof k);
  return k;
}

// The value of a token element that keeps its token's values, escaped: its
// first `length` bytes up to a NUL byte among them, made NUL-terminated.
__attribute__((noinline)) void escaped_token_value(MarkupWriter& w, const char* text, size_t length) {
  const void* nul = length != 0 ? std::memchr(text, 0, length) : nullptr;
  if (nul != nullptr) length = static_cast<size_t>(static_cast<const char*>(nul) - text);
  char small[256];
  if (length < sizeof small) {
    if (length != 0) std::memcpy(small, text, length);
    small[length] = '\0';
    w.EscapedText(small);
  } else {
    w.EscapedText(String(text, length));
  }
}

// The digits of 0 to 9999 in the first four bytes of eight (the first ones
// used, the rest zero) with their count in the fifth, so that one index
// reads both, and the same four digits with leading zeros: token locations
// are written from them.
struct TokenDigits {
  char text[10000][8];
  char padded[10000][4];
  constexpr TokenDigits() : text(), padded() {
    for (unsigned int v = 0; v < 10000; ++v) {
      unsigned int n = v >= 1000 ? 4 : v >= 100 ? 3 : v >= 10 ? 2 : 1;
      unsigned int rest = v;
      for (unsigned int i = 4; i-- > 0;) {
        padded[v][i] = static_cast<char>('0' + rest % 10);
        if (i >= 4 - n) text[v][i - (4 - n)] = padded[v][i];
        rest /= 10;
      }
      text[v][4] = static_cast<char>(n);
    }
  }
};
constexpr TokenDigits kTokenDigits;

// An integer of a token's location at p as put_integer writes it (room for
// 11 bytes): below 10^8 from the tables, any other through put_integer.
// kSmall: the value is most often below 10^4 (a line, column or size; an
// offset is not), so that way is laid out first.
template <bool kSmall>
__attribute__((always_inline)) inline char* put_location(char* p, unsigned int v) {
  if (__builtin_expect(v < 10000, kSmall)) {
    const char* digits = kTokenDigits.text[v];
    std::memcpy(p, digits, 4);
    return p + static_cast<unsigned char>(digits[4]);
  }
  if (__builtin_expect(v >= 100000000, 0)) return put_integer(p, static_cast<int>(v));
  const unsigned int high = v / 10000, low = v - high * 10000;
  const char* digits = kTokenDigits.text[high];
  std::memcpy(p, digits, 4);
  p += static_cast<unsigned char>(digits[4]);
  std::memcpy(p, kTokenDigits.padded[low], 4);
  return p + 4;
}

// The room the location attributes, a category and the end of a kept token
// element take at most (each head is a block of 16 bytes, a category of up
// to kQuickText bytes is copied in place).
constexpr size_t kKeptTokenRest = 4 * (16 + 11) + kTokenCatLength + kQuickText + 16;

// A category to escape at p, out of line (no category needs it); returns
// where 16 bytes of room start after it.
__attribute__((noinline)) char* put_escaped_cat(MarkupWriter& w, char* p, const char* cat) {
  w.Commit(p);
  w.EscapedText(cat);
  return w.Reserve(16);
}

// The location attributes and the end of a kept token element at p (which
// has kKeptTokenRest bytes of room); each attribute's head holds the
// closing quote of the one before. With a category, that is written before
// the end: a short one that needs no escaping (all of them) in place.
template <int M>
__attribute__((always_inline)) inline void write_token_rest(MarkupWriter& w, char* p, const int* location,
                                                           const char* cat, const TextScan& scan) {
  std::memcpy(p, kTokenLine, 16);
  p = put_location<true>(p + kTokenLineLength, static_cast<unsigned int>(location[0]));
  std::memcpy(p, kTokenCol, 16);
  p = put_location<true>(p + kTokenColLength, static_cast<unsigned int>(location[1]));
  std::memcpy(p, kTokenSize, 16);
  p = put_location<true>(p + kTokenSizeLength, static_cast<unsigned int>(location[2]));
  std::memcpy(p, kTokenOffset, 16);
  p = put_location<false>(p + kTokenOffsetLength, static_cast<unsigned int>(location[3]));
  if (cat != nullptr) {
    std::memcpy(p, kTokenCat, 16);
    p += kTokenCatLength;
    const unsigned char* text = reinterpret_cast<const unsigned char*>(cat);
    const size_t n = copy_clean32(p, text, scan);
    if (text[n] == 0) {
      p += n;
    } else {
      p = put_escaped_cat(w, p, cat);
    }
  }
  std::memcpy(p, kTokenEnd, 16);
  w.CloseInline<M>(p + kTokenEndLength);
}

// No messages, text or children: the three pointers null at once.
__attribute__((always_inline)) inline bool bare_element(const PiElem* e) {
  return (reinterpret_cast<uintptr_t>(e->m_extra) | reinterpret_cast<uintptr_t>(e->m_text) |
          reinterpret_cast<uintptr_t>(e->m_children.GetFirst())) == 0;
}

// A kept token's value, its first `length` bytes up to a NUL byte among
// them (the windows of put_escaped_windows, the last one cut at the value's end).
__attribute__((noinline)) void put_token_value_escaped(MarkupWriter& w, const unsigned char* s, size_t length) {
  put_escaped_windows<true, -1>(w, s, length);
}

// The mask of the special bytes among a value's first `length` (1 to
// kQuickText, its windows read whole) that copy16 copied to out, m the mask
// of what it scanned: the second window is copied and scanned too when only
// the first was (m's low half not 0).
__attribute__((always_inline)) inline unsigned int whole_mask(char* out, const unsigned char* text, size_t length,
                                                              unsigned int m, const TextScan& scan) {
  if (length > 16 && (m & 0xffffu) != 0) m |= copy16(out + 16, text + 16, scan) << 16;
  return m & ((2u << (length - 1)) - 1);
}

// A token element that keeps its token's values (no slots yet) and has no
// messages, text or children: the usual token element's text, its value
// read in place (a short clean value copied sixteen bytes a step, a short
// one whose special bytes all have entities written with them in place).
template <int M>
__attribute__((always_inline)) inline void write_kept_token(MarkupWriter& w, const PiTokenValue& v,
                                                           const TextScan& scan) {
  char* p = w.OpenInline<M>(kTokenStartLength + kKeptValueRoom + kKeptTokenRest);
  std::memcpy(p, kTokenStart, 16);
  p += kTokenStartLength;
  const unsigned char* text = reinterpret_cast<const unsigned char*>(v.text);
  const size_t length = v.length();
  // The first special byte among the first `length` (at most kQuickText):
  // none, or a NUL (which ends the value), leaves the copy as it is.
  size_t clean = length;
  unsigned int m = 0;
  if (length <= kQuickText) {
    m = copy16(p, text, scan);
    if (m == 0 && length > 16) m = copy16(p + 16, text + 16, scan) << 16;
    if (m != 0) {
      size_t k = static_cast<size_t>(__builtin_ctz(m));
      if (k < length) clean = text[k] == 0 ? k : ~size_t{0};
    }
  } else {
    clean = ~size_t{0};
  }
  if (clean != ~size_t{0}) {
    p += clean;
  } else {
    char* end = nullptr;
    if (length <= kQuickText && read_whole16(text) && (length <= 16 || read_whole16(text + 16))) {
      m = whole_mask(p, text, length, m, scan);
      // The usual one: a quote at each end and nothing else to escape.
      const unsigned char q = text[0];
      if (length >= 2 && m == (1u | 1u << (length - 1)) && (q == '\'' || q == '"') && text[length - 1] == q)
        end = put_quoted(p, length);
      else
        end = put_with_entities(p, length, m);
    }
    if (end != nullptr) {
      p = end;
    } else {
      w.Commit(p);
      put_token_value_escaped(w, text, length);
      p = w.Reserve(kKeptTokenRest);
    }
  }
  write_token_rest<M>(w, p, v.location, v.cat, scan);
}

// A run of token elements kept as one (PiTokenRun): each token's element
// as write_kept_token writes a kept one, its values read from the token.
// Out of line: the walk's loop keeps its registers.
template <int M, bool U>
__attribute__((noinline)) void write_token_run(MarkupWriter& w, const PiTokenRun& run) {
  // The scan as the walk forms it, the run's values in locals: the
  // elements' stores could alias them where they are.
  TextScan scan = w.Scan();
#if defined(__SSE2__)
  scan.utf8 = U;
#endif
  const Token* const last = run.last;
  const char* const starts = run.line_starts;
  const unsigned long count = run.line_count;
  for (const Token* t = run.first; t != nullptr; t = t->GetNextToken()) {
    PiTokenValue v;
    FillKeptTokenValue(v, t, nullptr, starts, count);
    write_kept_token<M>(w, v, scan);
    if (t == last) break;
  }
}

// The usual token element: a TOKEN with the slots value, line, col, size,
// offset and perhaps cat, and no messages, text or children, written as one
// empty element with its attribute heads known. False (nothing written)
// for any other element.
// Kept token elements are written by the element walk (write_kept_token).
bool write_token(MarkupWriter& w, const PiElem* e) {
  const unsigned int n = e->m_slot_count;
  // No messages, text or children: the three pointers null at once.
  if (e->m_id != PIE_TOKEN || n - 5u > 1u ||
      (reinterpret_cast<uintptr_t>(e->m_extra) | reinterpret_cast<uintptr_t>(e->m_text) |
       reinterpret_cast<uintptr_t>(e->m_children.GetFirst())) != 0)
    return false;
  const PiAttrSlot* s = e->m_slots;
  // Each slot's id and type read and compared as one word.
  uint64_t diff = (slot_key(s[0]) ^ slot_key(PIA_value, PiAttr::VT_TEXT)) |
                  (slot_key(s[1]) ^ slot_key(PIA_line, PiAttr::VT_INTEGER)) |
                  (slot_key(s[2]) ^ slot_key(PIA_col, PiAttr::VT_INTEGER)) |
                  (slot_key(s[3]) ^ slot_key(PIA_size, PiAttr::VT_INTEGER)) |
                  (slot_key(s[4]) ^ slot_key(PIA_offset, PiAttr::VT_INTEGER));
  if (n == 6) diff |= slot_key(s[5]) ^ slot_key(PIA_cat, PiAttr::VT_TEXT);
  if (diff != 0 || !token_texts_hold()) return false;
  // Out of the checks above: the room for the whole element but a long or
  // escaped value, taken at once.
  char* p = w.OpenInline(kTokenStartLength + kQuickText + 1 + 4 * (16 + 11) + 16 + kTokenEndLength);
  std::memcpy(p, kTokenStart, 16);
  p += kTokenStartLength;
  // The value: short and clean in place, else through the escaping.
  const unsigned char* text = reinterpret_cast<const unsigned char*>(s[0].m_value.text != nullptr ? s[0].m_value.text : "");
  const unsigned char* classes = w.Classes();
  size_t i = 0;
  while (i < kQuickText) {
    unsigned char b = text[i];
    if (classes[b] != 0) break;
    p[i] = static_cast<char>(b);
    unsigned char c = text[i + 1];
    if (classes[c] != 0) {
      ++i;
      break;
    }
    p[i + 1] = static_cast<char>(c);
    i += 2;
  }
  if (text[i] == 0) {
    p += i;
  } else {
    w.Commit(p);
    w.EscapedText(reinterpret_cast<const char*>(text));
    p = w.Reserve(4 * (16 + 11) + 16 + kTokenEndLength);
  }
  // Each location attribute's head holds the closing quote of the one before.
  std::memcpy(p, kTokenLine, 16);
  p = put_integer(p + kTokenLineLength, s[1].m_value.integer);
  std::memcpy(p, kTokenCol, 16);
  p = put_integer(p + kTokenColLength, s[2].m_value.integer);
  std::memcpy(p, kTokenSize, 16);
  p = put_integer(p + kTokenSizeLength, s[3].m_value.integer);
  std::memcpy(p, kTokenOffset, 16);
  p = put_integer(p + kTokenOffsetLength, s[4].m_value.integer);
  if (n == 6) {
    std::memcpy(p, kTokenCat, 16);
    w.Commit(p + kTokenCatLength);
    w.EscapedText(s[5].m_value.text != nullptr ? s[5].m_value.text : "");
    p = w.Reserve(16);
  }
  std::memcpy(p, kTokenEnd, 16);
  w.CloseInline(p + kTokenEndLength);
  return true;
}

// An element the walk meets as a token element that keeps no values: the
// usual one with slots (write_token) or a run of token elements kept as
// one, written whole; false (nothing written) for any other.
// (Not given the walk's scan: the walk's own stays in registers.)
template <int M, bool U>
__attribute__((noinline)) bool write_token_or_run(MarkupWriter& w, const PiElem* e) {
  if (e->m_slot_count == PiElem::kTokenRunSlots && bare_element(e)) {
    write_token_run<M, U>(w, *reinterpret_cast<const PiTokenRun*>(e->m_slots));
    return true;
  }
  return write_token(w, e);
}

// The start tag with its attributes, the messages (consumed) and the text.
// Out of line: the usual element does not come here, and the writer's
// loop stays small enough for the token element's writing to be inlined.
__attribute__((noinline)) void write_start(MarkupWriter& w, const NameTable& t, PiElem* e) {
  unsigned int k = e->m_id - PIE_BASE;
  if (k < kElementIds && t.start_lengths[k] != 0)
    w.StartTag(t.starts[k], t.start_lengths[k]);
  else
    w.Start(element_name(t, e->m_id));
  if (e->HasAttributeObjects()) {
    for (PiAttr* a = e->GetFirstAttribute(); a != nullptr; a = a->GetNext(0)) write_attribute(w, t, *a);
  } else {
    write_slots(w, t, e->GetSlots(), e->GetSlotCount());
  }
  if (PiElemExtra* x = e->m_extra) {
    if (ZK7NSRK::DLList<String>* messages = x->m_messages) {
      for (String* m = messages->GetFirst(); m != nullptr; m = messages->GetNext()) {
        const char* text = *m;
        if (text[0] != '%') {
          String msg("*** ");
          msg += *m;
          if (!x->m_context.IsEmpty()) {
            msg += "\n{";
            msg += x->m_context;
            msg += "}";
            PiElem::FreeString(x->m_context);
          }
          msg += " ***";
          write_message(w, "M", msg);
        } else if (Pit::m_debug) {
          // The sequence number between "%" and "-", then all after the first blank.
          const char* dash = std::strchr(text, '-');
          const char* blank = std::strchr(text, ' ');
          String dbg = dash != nullptr ? String(text + 1, static_cast<unsigned long>(dash - text - 1)) : String();
          if (blank != nullptr) dbg += blank + 1;
          write_message(w, "D", dbg);
        }
      }
      delete messages;
      x->m_messages = nullptr;
    }
  }
  if (e->m_text != nullptr) w.Text(e->m_text);
}

// The closing tag of an element whose start tag is closed.
template <int M = kIndentRead>
__attribute__((always_inline)) inline void write_close(MarkupWriter& w, const NameTable& t, const PiElem* e) {
  unsigned int k = e->m_id - PIE_BASE;
  if (k < kElementIds && t.end_lengths[k] != 0)
    w.EndTag<M>(t.ends[k], t.end_lengths[k]);
  else
    w.End(element_name(t, e->m_id));
}

// An element whose leaf children are kept as one list, and the leaves:
// written as the element walk below writes such an element with its leaves
// (the usual element's way for each), without the leaves' records.
// U: the document is UTF-8 (the writer's switch, known to the scans).
template <bool U>
__attribute__((noinline)) void write_leaf_list(MarkupWriter& w, const NameTable& t, const PiElem* e) {
  TextScan scan = w.Scan();
#if defined(__SSE2__)
  scan.utf8 = U;
#endif
  const PiLeafList& list = *reinterpret_cast<const PiLeafList*>(e->m_slots);
  const unsigned int k = e->m_id - PIE_BASE;
  // A list has a leaf at least (AddLeafList).
  w.PutClose(w.PutStartTag(w.Reserve(kQuickRoom), t.starts[k], t.start_lengths[k]));
  const unsigned int leaf = list.id - PIE_BASE;
  const unsigned int empty = list.empty_id - PIE_BASE;
  const unsigned int head = list.attr - PIA_BASE;
  if (!w.Indents() && head < kAttributeIds && t.head_lengths[head] != 0) {
    // Without indentation each leaf is its start tag with the head of its
    // attribute, its text and its end, and each empty leaf is a fixed
    // text: both blocks made once for the list.
    char start[2 * kTag];
    const size_t start_length = t.start_lengths[leaf];
    std::memcpy(start, t.starts[leaf], kTag);
    std::memcpy(start + start_length, t.heads[head], kHead);
    const size_t head_end = start_length + t.head_lengths[head];
    char bare[kTag + 16];
    const size_t bare_length = t.start_lengths[empty];
    std::memcpy(bare, t.starts[empty], kTag);
    std::memcpy(bare + bare_length, " />\n", 4);
    for (unsigned int i = 0; i < list.count; ++i) {
      const char* const text = list.texts[i];
      if (text == nullptr) {
        char* p = w.Reserve(sizeof bare);
        std::memcpy(p, bare, sizeof bare);
        w.Commit(p + bare_length + 4);
        continue;
      }
      char* p = w.Reserve(sizeof start + kQuickText + 8);
      std::memcpy(p, start, sizeof start);
      p += head_end;
      const unsigned char* value = reinterpret_cast<const unsigned char*>(text);
      const size_t n = copy_clean32(p, value, scan);
      if (value[n] == 0) {
        static constexpr char kEnd[8] = "\" />\n";
        std::memcpy(p + n, kEnd, 8);
        w.Commit(p + n + 5);
        continue;
      }
      PiAttrSlot slot;
      slot.m_id = list.attr;
      slot.m_type = PiAttr::VT_TEXT;
      slot.m_value.text = text;
      finish_slot(w, t, slot, p, kSlotEscaped);
      w.PutEmptyEnd(w.Reserve(4));
    }
    write_close(w, t, e);
    return;
  }
  for (unsigned int i = 0; i < list.count; ++i) {
    const char* const text = list.texts[i];
    if (text == nullptr) {
      w.PutEmptyEnd(w.PutStartTag(w.Reserve(kQuickRoom), t.starts[empty], t.start_lengths[empty]));
      continue;
    }
    PiAttrSlot slot;
    slot.m_id = list.attr;
    slot.m_type = PiAttr::VT_TEXT;
    slot.m_value.text = text;
    char* p = w.PutStartTag(w.Reserve(kQuickRoom), t.starts[leaf], t.start_lengths[leaf]);
    SlotWritten how = put_slot(p, t, slot, scan);
    if (how != kSlotDone) {
      finish_slot(w, t, slot, p, how);
      p = w.Reserve(4);
    }
    w.PutEmptyEnd(p);
  }
  write_close(w, t, e);
}

}  // namespace

bool PiTokenRunsWritable() { return token_texts_hold(); }

bool PiLeafListWritable(unsigned int parent, unsigned int id, unsigned int empty_id) {
  const NameTable& t = name_table();
  for (unsigned int x : {parent, id, empty_id}) {
    const unsigned int k = x - PIE_BASE;
    if (k >= kElementIds || t.start_lengths[k] == 0) return false;
  }
  return true;
}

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

namespace {

// The element walk of PiElem::GenerateXML, made for each way of indenting
// (M: kIndentOn or kIndentOff, the writer's switch) and each form of 8-bit
// text (U: UTF-8, the document's), so that the scans in the walk's own
// steps know it.
template <int M, bool U>
void write_subtree(MarkupWriter& w, PiElem* const top) {
  const NameTable& t = name_table();
  TextScan scan = w.Scan();
#if defined(__SSE2__)
  scan.utf8 = U;
#endif
  PiElem* e = top;
  const bool token_texts = token_texts_hold();
  // The slot count of a kept token element that is written whole here; a
  // count no element has when none is.
  const unsigned int kept_mark = token_texts ? PiElem::kKeptSlots : ~0u;
  while (e != nullptr) {
    if (e->m_id == PIE_TOKEN) {
      // A kept token element without messages, text or children, or the
      // usual one with slots, is written whole.
      const PiTokenValue* kept = e->KeptToken();
      bool whole = false;
      if (e != top && kept != nullptr && token_texts &&
          (reinterpret_cast<uintptr_t>(e->m_extra) | reinterpret_cast<uintptr_t>(e->m_text) |
           reinterpret_cast<uintptr_t>(e->m_children.GetFirst())) == 0) {
        write_kept_token<M>(w, *kept, scan);
        whole = true;
      } else if (e != top && kept == nullptr) {
        whole = write_token_or_run<M, U>(w, e);
      }
      if (whole) {
        // Written whole: on to its next sibling or up.
        for (;;) {
          if (e->GetNextSiblingElement() != nullptr) {
            e = e->GetNextSiblingElement();
            break;
          }
          // No start tag is open after an element written whole.
          e = e->m_parent;
          write_close<M>(w, t, e);
          if (e == top) return;
        }
        continue;
      }
      // Any other token element is written from its slots.
      e->ReadySlots();
    }
    bool closed = false;
    const unsigned int k = e->m_id - PIE_BASE;
    const unsigned int count = e->m_slot_count;
    if (e->m_extra == nullptr && count <= kQuickSlots && k < kElementIds && t.start_lengths[k] != 0) {
      // The usual element: no messages or attribute objects, a few slots.
      // Its start tag, slots and its end, or the close of its start tag,
      // in one reservation (no start tag is open here).
      const char* const text = e->m_text;
      PiElem* const child = e->m_children.GetFirst();
      const PiAttrSlot* const slots = e->m_slots;
      char* p = w.PutStartTag<M>(w.Reserve(kQuickRoom), t.starts[k], t.start_lengths[k]);
      for (const PiAttrSlot *a = slots, *end = slots + count; a != end; ++a) {
        SlotWritten how = put_slot(p, t, *a, scan);
        if (how != kSlotDone) {
          finish_slot(w, t, *a, p, how);
          if (a + 1 != end) write_later_slots(w, t, a + 1, static_cast<unsigned int>(end - a - 1));
          p = w.Reserve(4);
          break;
        }
      }
      if (text == nullptr && child == nullptr) {
        w.PutEmptyEnd<M>(p);
        closed = true;
      } else if (text == nullptr) {
        w.PutClose<M>(p);
        if (child->m_slot_count != kept_mark || !bare_element(child)) {
          e = child;
          continue;
        }
        // A first child that is a kept token element (a keyword's, a
        // name's, a literal's) written here, without the walk's step down;
        // when it is alone, this element's closing tag too, without the
        // step up.
        write_kept_token<M>(w, *reinterpret_cast<const PiTokenValue*>(child->m_slots), scan);
        if (PiElem* next = child->GetNextSiblingElement()) {
          e = next;
          continue;
        }
        write_close<M>(w, t, e);
        closed = true;
      } else {
        w.PutText<M>(p, text);
        if (child != nullptr) {
          e = child;
          continue;
        }
      }
    } else if (count == PiElem::kLeafListSlots) {
      write_leaf_list<U>(w, t, e);
      closed = true;
    } else {
      write_start(w, t, e);
      if (PiElem* child = e->m_children.GetFirst()) {
        // The children's markup starts after the closed start tag.
        w.CloseStart();
        e = child;
        continue;
      }
      if (w.StartOpen()) {
        w.EndEmpty();
        closed = true;
      }
    }
    // Close this element and every ancestor up to the first with a next
    // sibling, never leaving this element's subtree (no start tag is open
    // here).
    for (;;) {
      if (!closed) write_close<M>(w, t, e);
      closed = false;
      if (e == top) return;
      if (e->GetNextSiblingElement() != nullptr) {
        e = e->GetNextSiblingElement();
        break;
      }
      e = e->m_parent;
    }
  }
}

}  // namespace

void PiElem::GenerateXML(ZK7NSRK::CXmlDoc& doc) {
  MarkupWriter w(doc);
  // The writer's scan reads the same switch.
  const bool utf8 = doc.is_utf8;
  if (w.Indents())
    utf8 ? write_subtree<kIndentOn, true>(w, this) : write_subtree<kIndentOn, false>(w, this);
  else
    utf8 ? write_subtree<kIndentOff, true>(w, this) : write_subtree<kIndentOff, false>(w, this);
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
    for (String* h = m_dbg_history != nullptr ? m_dbg_history->GetFirst() : nullptr; h != nullptr;
         h = m_dbg_history->GetNext()) {
      const char* text = *h;
      if (text[0] != '%')
        _msg(doc, *h);
      else
        _dbg(doc, String(text + 1));
    }
    doc.EndElement();
  }
  if (m_dbg_history != nullptr) m_dbg_history->ClearNoDestroy();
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
