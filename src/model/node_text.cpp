// Node text and locations: the chunk text a node covers, its text rebuilt
// from its tokens, SQL*Plus free text, and positions in bytes and characters.
#include <cstdint>
#include <cstring>

#include "base/language_names.h"
#include "model/doc_chunk_access.h"
#include "model/node.h"

namespace ZK7NS {

namespace {

constexpr bool word_char_of(unsigned int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' ||
         c == '$' || c == '@' || c == '#' || c == '_' || c >= 128;
}

// The word characters as a table, one entry per byte value.
struct WordChars {
  bool is[256];
  constexpr WordChars() : is() {
    for (unsigned int c = 0; c < 256; ++c) is[c] = word_char_of(c);
  }
};
constexpr WordChars kWordChars;

inline bool word_char(unsigned char c) { return kWordChars.is[c]; }

// Copies k bytes (k > 0): up to 16 as one or two words (overlapping, read
// and written within the k bytes), longer ones by the library.
inline void copy_piece(char* to, const char* from, unsigned long k) {
  if (k >= 8 && k <= 16) {
    uint64_t head, tail;
    std::memcpy(&head, from, 8);
    std::memcpy(&tail, from + k - 8, 8);
    std::memcpy(to, &head, 8);
    std::memcpy(to + k - 8, &tail, 8);
  } else if (k >= 4 && k < 8) {
    uint32_t head, tail;
    std::memcpy(&head, from, 4);
    std::memcpy(&tail, from + k - 4, 4);
    std::memcpy(to, &head, 4);
    std::memcpy(to + k - 4, &tail, 4);
  } else if (k < 4) {
    to[0] = from[0];
    to[k / 2] = from[k / 2];
    to[k - 1] = from[k - 1];
  } else {
    std::memcpy(to, from, k);
  }
}

// The node's language and whether it has batches, read when a pair of
// characters first asks for them (most texts never do).
struct LazyLanguage {
  const Node& node;
  int language = -1;
  bool batches = false;
  void read() {
    if (language >= 0) return;
    language = static_cast<int>(node.GetLanguage());
    batches = (LanguageProperties(static_cast<unsigned int>(language)) & LANGUAGE_PROPERTY_BATCHES) != 0;
  }
};

// Whether a blank goes between a token whose text starts with p and the
// next one, whose text (k bytes) starts with c, so that the two do not run
// together.
inline bool blank_between(unsigned char p, unsigned char c, const char* text, unsigned long k, LazyLanguage& lang) {
  const bool pw = word_char(p), cw = word_char(c);
  if (pw && cw) {
    if (p != '@' && c != '@') return true;
    lang.read();
    return lang.language != 10;
  }
  if (pw) {
    if (c != ':') return false;
    lang.read();
    return lang.batches && !(k > 1 && text[1] == ':');
  }
  if (p == ',') return c != ',';
  if (p == ';') {
    if (c < '0' || c > '9') return true;
    lang.read();
    return !lang.batches;
  }
  return (p == '"' && c == '"') || (p == '\'' && c == '\'') || (p == '`' && c == '`');
}

}  // namespace

const char* Node::GetChunkTextRef(unsigned long* length) const {
  if (m_first == nullptr || m_last == nullptr || m_first->m_text == nullptr) {
    if (length != nullptr) *length = 0;
    return nullptr;
  }
  if (length != nullptr)
    *length = static_cast<unsigned long>(m_last->m_text - m_first->m_text) + m_last->m_textlen;
  return m_first->m_text;
}

String Node::GetNodeText() const {
  unsigned long length = 0;
  const char* text = GetChunkTextRef(&length);
  return String(text, length);
}

String Node::GetRebuildedText() const { return GetRebuildedText(~0ul); }

namespace {

// The text of a node rebuilt from its tokens: each token's text, a blank
// between tokens where the two would otherwise run together, a line end
// after a line comment. `add` takes the pieces; `full` stops the walk.
template <class Add, class Full>
void rebuild_tokens(const Node& node, Add&& add, Full&& full) {
  LazyLanguage lang{node};
  unsigned char prevc = 0;
  for (const Token* t = node.m_first; t != nullptr; t = t->GetNextToken()) {
    const char* const text = t->m_text;
    const unsigned long k = text != nullptr ? t->m_textlen : 0;
    const unsigned char c = k != 0 ? static_cast<unsigned char>(text[0]) : 0;
    if (blank_between(prevc, c, text, k, lang)) add(" ", 1);
    if (k != 0) add(text, k);
    unsigned int kind = t->m_id;
    if (kind == 10016 || kind == 10017 || kind == 10025 || kind == 10026) add("\n", 1);
    prevc = c;
    if (t == node.m_last || full()) break;
  }
}

}  // namespace

namespace {

// The rebuilt text of a node of several tokens, the walk stopped once the
// text is longer than `limit`: the bytes are put together in a buffer on
// the stack and appended to the string a buffer at a time.
String rebuilt_text(const Node& node, unsigned long limit) {
  String out;
  char buffer[512];
  unsigned long n = 0;
  auto add = [&](const char* p, unsigned long length) {
    if (n + length > sizeof buffer) {
      out.add_string(buffer, n);
      n = 0;
      if (length > sizeof buffer) {
        out.add_string(p, length);
        return;
      }
    }
    std::memcpy(buffer + n, p, length);
    n += length;
  };
  rebuild_tokens(node, add, [&]() { return out.length() + n > limit; });
  out.add_string(buffer, n);
  return out;
}

}  // namespace

String Node::GetRebuildedText(unsigned long limit) const {
  if (m_first == nullptr) return String();
  if (IsTokenNode()) return String(m_first->m_text, m_first->m_textlen);
  // The whole text (most are short) written into a buffer on the stack and
  // made a string at once; a longer one, or one cut at a limit, by the walk.
  if (limit == ~0ul) {
    char buffer[512];
    unsigned long n = 0;
    if (RebuildTextInto(buffer, sizeof buffer, &n)) return String(buffer, n);
  }
  return rebuilt_text(*this, limit);
}

bool Node::RebuildTextInto(char* buffer, unsigned long room, unsigned long* length) const {
  unsigned long n = 0;
  bool fits = true;
  if (m_first != nullptr) {
    if (IsTokenNode()) {
      n = m_first->m_textlen;
      fits = n <= room;
      if (fits && n != 0) std::memcpy(buffer, m_first->m_text, n);
    } else if (m_first == m_last) {
      // One token (the usual case): its text, and a line end after a line
      // comment, as the walk below writes them.
      const Token* t = m_first;
      n = t->m_text != nullptr ? t->m_textlen : 0;
      unsigned int k = t->m_id;
      bool line_end = k == 10016 || k == 10017 || k == 10025 || k == 10026;
      fits = n + (line_end ? 1 : 0) <= room;
      if (fits) {
        if (n != 0) std::memcpy(buffer, t->m_text, n);
        if (line_end) buffer[n++] = '\n';
      }
    } else {
      // The walk of rebuild_tokens, written into the buffer at once (it
      // stops at the first piece that does not fit: the text is then not
      // given). Each token's fields are read before the buffer is written
      // (a byte written could be any of them).
      const Token* const last = m_last;
      LazyLanguage lang{*this};
      unsigned char prevc = 0;
      for (const Token* t = m_first; t != nullptr;) {
        const char* const text = t->m_text;
        const unsigned long k = text != nullptr ? t->m_textlen : 0;
        const unsigned char c = k != 0 ? static_cast<unsigned char>(text[0]) : 0;
        const unsigned int kind = t->m_id;
        const Token* const next = t->GetNextToken();
        const bool blank = blank_between(prevc, c, text, k, lang);
        if (blank) {
          if (n + 1 > room) return false;
          buffer[n++] = ' ';
        }
        if (k != 0) {
          if (n + k > room) return false;
          copy_piece(buffer + n, text, k);
          n += k;
        }
        if (kind == 10016 || kind == 10017 || kind == 10025 || kind == 10026) {
          if (n + 1 > room) return false;
          buffer[n++] = '\n';
        }
        prevc = c;
        if (t == last) break;
        t = next;
      }
    }
  }
  if (fits) *length = n;
  return fits;
}

String Node::GetAnalysisName() const {
  String name;
  if (m_first != nullptr) name = String(m_first->m_text, m_first->m_textlen);
  if (name.IsQuoted())
    name.Unquote();
  else
    name.ToUpper();
  String result("\"");
  result += name;
  result += "\"";
  return result;
}

void Node::GetSqlPlusFreeTexts(String& free, String& unquoted) const {
  free = GetNodeText();
  if (!free.IsEmpty()) free = free.LTrimmed(" \n\t\r").RTrimmed(" \n\t\r");
  if (free.IsEmpty()) {
    unquoted = free;
    return;
  }
  bool quoted = free.data()[0] == '\'' || free.data()[0] == '"';
  free = WithoutContinuation(free, quoted);
  unquoted = quoted ? free.UnquotedUndoubled() : free.Unquoted();
}

String Node::GetSqlPlusFreeText(bool unquote) const {
  String free, unquoted;
  GetSqlPlusFreeTexts(free, unquoted);
  return unquote ? unquoted : free;
}

String Node::WithoutContinuation(const String& text, bool keepspace) const {
  const char* t = text.data();
  unsigned long n = text.length();
  // A text without a dash holds no continuation mark.
  if (n == 0 || std::memchr(t, '-', n) == nullptr) return text;
  String out;
  unsigned long i = 0;
  while (i < n) {
    if (t[i] != '-') {
      out.add_char(t[i++]);
      continue;
    }
    unsigned long j = i + 1;
    while (j < n && (t[j] == ' ' || t[j] == '\t')) ++j;
    if (j < n && (t[j] == '\n' || t[j] == '\r')) {
      ++j;
      if (j < n && t[j] == '\r') ++j;  // one more carriage return, never a line feed
      if (keepspace) {
        out.add_char(' ');
        while (j < n && (t[j] == ' ' || t[j] == '\t')) ++j;
      }
      i = j;
      continue;
    }
    // Not a mark: the dash, the blanks and the character after them.
    unsigned long end = j < n ? j + 1 : n;
    out.add_string(t + i, end - i);
    i = end;
  }
  return out;
}

unsigned int Node::GetBeginLine() const { return m_first != nullptr ? m_first->m_line : 0; }
unsigned long Node::GetBeginByteCol() const { return m_first != nullptr ? m_first->m_bytecol : 0; }
unsigned long Node::GetBeginChunkByteOffset() const {
  return m_first != nullptr ? m_first->ByteOffset() : 0;
}
unsigned long Node::GetBeginByteSize() const { return m_first != nullptr ? m_first->m_textlen : 0; }
unsigned int Node::GetEndLine() const { return m_last != nullptr ? m_last->m_line : 0; }
unsigned long Node::GetEndByteCol() const {
  return m_last != nullptr ? m_last->m_textlen + m_last->m_bytecol - 1 : 0;
}
unsigned long Node::GetEndChunkByteOffset() const {
  return m_last != nullptr ? m_last->m_textlen + m_last->ByteOffset() - 1 : 0;
}
unsigned long Node::GetEndByteSize() const { return m_last != nullptr ? m_last->m_textlen : 0; }

unsigned long Node::GetCharSize() const {
  if (m_first == nullptr || m_last == nullptr) return 0;
  if (m_id >= 10001 && m_id <= 10060) return m_first->CharSize();
  return m_last->CharOffset() - m_first->CharOffset() + m_last->CharSize();
}

unsigned long Node::GetCharSizeWithTrailingComments() const {
  if (m_first == nullptr || m_last == nullptr) return 0;
  if (m_id >= 10001 && m_id <= 10060) return m_first->CharSize();
  const Token* end = m_last;
  for (const Token* t = end->GetNextToken(); t != nullptr && t->m_id >= 10024 && t->m_id <= 10030;
       t = t->GetNextToken())
    end = t;
  return end->CharOffset() - m_first->CharOffset() + end->CharSize();
}

Location Node::GetCharLoc() const {
  return m_first != nullptr ? m_first->GetCharLoc() : Location();
}

Location Node::GetEndingCharLoc() const {
  if (m_last == nullptr) return GetCharLoc();
  Chunk* chunk = GetChunk();
  bool utf8 = chunk != nullptr && chunk->EightBitIsUTF8();
  return m_last->GetEndingCharLoc(utf8);
}

}  // namespace ZK7NS
