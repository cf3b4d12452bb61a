// Alternate text: the buffer and the Alt vocabulary of the parser value.
#include "model/doc_chunk_access.h"
#include "model/altstring.h"

#include <cstring>
#include <new>

#include "model/yytoken.h"

namespace ZK7NS {

Altstring::~Altstring() {}

// Callers pass the text length plus one for the NUL. For example 20 gives 32, 33 gives 64, and 64
// gives 128, because the loop goes on while c equals n.
unsigned long Altstring::alloc(unsigned long n) {
  if (n <= 32) return 32;
  unsigned long c = 64;
  while (c <= n) c *= 2;
  return c;
}

// The capacity must exceed m_length, since the text and its NUL are written into the new buffer.
// On failure nothing changes and the old text stays usable.
bool Altstring::grow(unsigned long capacity) {
  char* buffer = static_cast<char*>(chunk_heap_allocate(m_chunk, capacity));
  if (buffer == nullptr) return false;
  if (m_length > 0) std::memcpy(buffer, m_buffer, m_length);
  buffer[m_length] = 0;
  m_buffer = buffer;  // the old buffer stays on the heap
  m_capacity = capacity;
  return true;
}

Altstring& Altstring::operator+=(char c) {
  // Room is needed for the character and its NUL. With capacity 32 the last character that fits
  // goes to index 30 and the NUL to index 31; the next one takes the growing path in add_char().
  if (m_length + 1 < m_capacity) {
    m_buffer[m_length++] = c;
    m_buffer[m_length] = 0;
  } else {
    add_char(c);
  }
  return *this;
}

void Altstring::add_char(char c) {
  // If the heap gives no memory the character is dropped without a signal, and the text stays as
  // it was.
  if (m_length + 1 >= m_capacity && !grow(alloc(m_length + 2))) return;
  m_buffer[m_length++] = c;
  m_buffer[m_length] = 0;
}

void Altstring::add_string(const char* text, unsigned long n) {
  if (text == nullptr) return;
  if (m_length + n >= m_capacity && !grow(alloc(m_length + n + 1))) return;
  // The text may lie in this object's own buffer: memmove allows overlap, and after a grow the old
  // buffer still exists to be read.
  if (n > 0) std::memmove(m_buffer + m_length, text, n);
  m_length += n;
  m_buffer[m_length] = 0;
}

void Altstring::add_string(const char* text) {
  if (text != nullptr) add_string(text, std::strlen(text));
}

void Altstring::set(const char* text, unsigned long n) {
  if (n >= m_capacity) {
    // With the length at 0, grow() copies none of the text that is about to be replaced.
    m_length = 0;
    if (!grow(alloc(n + 1))) return;
  }
  if (n > 0) std::memmove(m_buffer, text, n);
  m_length = n;
  m_buffer[n] = 0;
}

// Keeps the buffer and its capacity, so later text reuses the memory.
void Altstring::clear() {
  m_length = 0;
  if (m_buffer != nullptr) m_buffer[0] = 0;
}

// ---- The parser value's Alt vocabulary ----

namespace {

// The quoted form: double quotes around, a backslash before each backslash
// and double quote inside.
void add_quoted(Altstring* a, const char* s) {
  // A null string is written as an empty pair of quotes. The text a"b becomes "a\"b".
  a->add_char('"');
  for (const char* p = s != nullptr ? s : ""; *p != 0; ++p) {
    if (*p == '\\' || *p == '"') a->add_char('\\');
    a->add_char(*p);
  }
  a->add_char('"');
}

bool has_text(const YYToken& v) { return v.alt != nullptr && !v.alt->empty(); }

// True right after a group was opened, when the next item is the first one and takes no comma
// before it.
bool ends_with_brace(const Altstring* a) {
  return a->length() > 0 && a->text()[a->length() - 1] == '{';
}

Altstring* new_altstring(Chunk* chunk) {
  if (chunk == nullptr) return nullptr;
  return new (chunk) Altstring(chunk);
}

}  // namespace

// Creates the buffer on first use. Without a chunk there is no heap to put it on and the result is
// null, so each caller checks before writing.
Altstring* YYToken::alt_string() {
  if (alt == nullptr) alt = new_altstring(chunk);
  return alt;
}

YYToken& YYToken::AltSetString(const char* s, bool quote) {
  Altstring* a = alt_string();
  if (a == nullptr) return *this;
  if (!quote) {
    if (s == nullptr || s[0] == 0)
      a->clear();
    else
      a->set(s, std::strlen(s));
    return *this;
  }
  // The buffer is emptied before s is read, so a quoted s must not point into this value's own
  // text. A null or empty s leaves a pair of quotes here, while the unquoted branch leaves no
  // text.
  a->clear();
  add_quoted(a, s);
  return *this;
}

YYToken& YYToken::AltAddString(const char* s, bool quote) {
  // An empty string adds nothing even when quoting is asked for, unlike AltSetString().
  if (s == nullptr || s[0] == 0) return *this;
  Altstring* a = alt_string();
  if (a == nullptr) return *this;
  if (quote)
    add_quoted(a, s);
  else
    a->add_string(s);
  return *this;
}

bool YYToken::AltHaveString() const { return has_text(*this); }

String YYToken::AltGetString() const {
  return alt != nullptr ? String(alt->text(), alt->length()) : String();
}

// Empties the buffer but keeps the object, so another token holding the same alt pointer sees the
// text vanish too.
YYToken& YYToken::AltDelete() {
  if (alt != nullptr) alt->clear();
  return *this;
}

YYToken& YYToken::AltAbsorb(YYToken& a) {
  // Two tokens can hold the same buffer. Without the second test the text would be appended to
  // itself and then cleared, losing everything.
  if (!has_text(a) || a.alt == alt) return *this;
  Altstring* mine = alt_string();
  if (mine == nullptr) return *this;
  mine->add_string(a.alt->text(), a.alt->length());
  // The source is emptied because its text has moved; absorbing it again adds nothing.
  a.alt->clear();
  return *this;
}

YYToken& YYToken::AltAbsorb(YYToken& a, YYToken& b) { return AltAbsorb(a).AltAbsorb(b); }
YYToken& YYToken::AltAbsorb(YYToken& a, YYToken& b, YYToken& c) {
  return AltAbsorb(a).AltAbsorb(b).AltAbsorb(c);
}
YYToken& YYToken::AltAbsorb(YYToken& a, YYToken& b, YYToken& c, YYToken& d) {
  return AltAbsorb(a).AltAbsorb(b).AltAbsorb(c).AltAbsorb(d);
}

YYToken& YYToken::AltAbsorbAlias(YYToken& a) {
  if (!has_text(a) || a.alt == alt) return *this;
  Altstring* mine = alt_string();
  if (mine == nullptr) return *this;
  mine->add_char(' ');
  mine->add_string(a.alt->text(), a.alt->length());
  a.alt->clear();
  return *this;
}

// The dot is added even when a has no text. The sharing test comes after alt_string(), since that
// call may have just created the buffer.
YYToken& YYToken::AltAbsorbAfterDot(YYToken& a) {
  Altstring* mine = alt_string();
  if (mine == nullptr) return *this;
  mine->add_char('.');
  if (has_text(a) && a.alt != mine) {
    mine->add_string(a.alt->text(), a.alt->length());
    a.alt->clear();
  }
  return *this;
}

YYToken& YYToken::AltAbsorbToList(YYToken& a) {
  if (!has_text(a) || a.alt == alt) return *this;
  Altstring* mine = alt_string();
  if (mine == nullptr) return *this;
  // "[g]{x" absorbing y becomes "[g]{x,y", and "[g]{" absorbing y becomes "[g]{y".
  if (!mine->empty() && !ends_with_brace(mine)) mine->add_char(',');
  mine->add_string(a.alt->text(), a.alt->length());
  a.alt->clear();
  return *this;
}

// Adds the item inside a group that is already closed. With "[g]{x}" and y, the last brace is at p
// = 5, the part before it gets ",y", and the tail "}" follows, giving "[g]{x,y}".
YYToken& YYToken::AltAbsorbToUpperLevelList(YYToken& a) {
  if (!has_text(a) || a.alt == alt) return *this;
  Altstring* mine = alt_string();
  if (mine == nullptr) return *this;
  const char* t = mine->text();
  unsigned long len = mine->length();
  // Insertion point: the last "}"; without one (left open) the end.
  unsigned long p = len;
  for (unsigned long i = len; i > 0; --i) {
    if (t[i - 1] == '}') {
      p = i - 1;
      break;
    }
  }
  if (len == 0) p = 0;
  // The result is assembled in a separate String because t points into the buffer that set()
  // overwrites.
  String n(t, p);
  if (n.IsEmpty() || n.data()[n.length() - 1] != '{') n += ",";
  n.add_string(a.alt->text(), a.alt->length());
  n.add_string(t + p, len - p);
  mine->set(n.data(), n.length());
  a.alt->clear();
  return *this;
}

// An unnamed group replaces the present text with a bare brace, while a named one is appended to
// it. Either stays open until AltEndGroup() adds the closing brace.
YYToken& YYToken::AltBeginGroup(const String& name) {
  Altstring* mine = alt_string();
  if (mine == nullptr) return *this;
  if (name.IsEmpty()) {
    mine->set("{", 1);
    return *this;
  }
  mine->add_char('[');
  mine->add_string(name.data(), name.length());
  mine->add_string("]{");
  return *this;
}

YYToken& YYToken::AltEndGroup() {
  Altstring* mine = alt_string();
  if (mine != nullptr) mine->add_char('}');
  return *this;
}

// Wraps the absorbed text as one complete group. With "[p]{" here, the name q and the text x, the
// result is "[p]{[q]{x}", the outer group still being open.
YYToken& YYToken::AltAbsorbAsGroup(const char* name, YYToken& a) {
  if (!has_text(a) || a.alt == alt) return *this;
  Altstring* mine = alt_string();
  if (mine == nullptr) return *this;
  if (!mine->empty() && !ends_with_brace(mine)) mine->add_char(',');
  mine->add_char('[');
  mine->add_string(name);
  mine->add_string("]{");
  mine->add_string(a.alt->text(), a.alt->length());
  mine->add_char('}');
  a.alt->clear();
  return *this;
}

YYToken& YYToken::AltPutInGroup(const char* name) {
  if (!has_text(*this)) return *this;
  // The wrapped text goes into a new object, so other tokens that share the old one keep the
  // unwrapped text.
  Altstring* fresh = new_altstring(chunk);
  if (fresh == nullptr) return *this;
  fresh->add_char('[');
  fresh->add_string(name);
  fresh->add_string("]{");
  fresh->add_string(alt->text(), alt->length());
  fresh->add_char('}');
  alt = fresh;
  return *this;
}

// Keeps just the outermost SELECT groups, joined by commas, and drops the text around them.
// "[a]{[op-r-SELECT]{x}},[op-r-SELECT]{y}" becomes "[op-r-SELECT]{x},[op-r-SELECT]{y}". If no such
// group is found the text ends up empty.
YYToken& YYToken::AltExtractInlineSelects() {
  if (!has_text(*this)) return *this;
  Altstring* fresh = new_altstring(chunk);
  if (fresh == nullptr) return *this;
  static const char opener[] = "[op-r-SELECT]{";
  const unsigned long olen = sizeof(opener) - 1;
  const char* t = alt->text();
  unsigned long len = alt->length();
  long depth = 0;
  long groupdepth = 0;
  bool inside = false;
  bool first = true;
  unsigned long start = 0;
  unsigned long i = 0;
  while (i < len) {
    if (!inside && i + olen <= len && std::memcmp(t + i, opener, olen) == 0) {
      start = i;
      // The depth outside the group is remembered before its brace is counted. The group ends when
      // depth falls back to this value, so a SELECT nested inside is copied as part of the outer
      // one.
      groupdepth = depth;
      ++depth;
      inside = true;
      i += olen;
      continue;
    }
    char c = t[i];
    if (c == '"') {
      unsigned long j = i + 1;
      while (j < len && !(t[j] == '"' && t[j - 1] != '\\')) ++j;
      i = j + 1;
      continue;
    }
    if (c == '{') {
      ++depth;
    } else if (c == '}') {
      --depth;
      if (inside && depth == groupdepth) {
        if (!first) fresh->add_char(',');
        // Copies from the opener's bracket through the closing brace at i, hence the + 1.
        fresh->add_string(t + start, i - start + 1);
        first = false;
        inside = false;
      }
    }
    ++i;
  }
  alt = fresh;
  return *this;
}

}  // namespace ZK7NS
