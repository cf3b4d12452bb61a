// String comparison, search, pieces, splitting and editing. Everything works
// on bytes; the case-insensitive forms fold only the ASCII letters.
#include <string.h>

#include "rusk/rk_ctype.h"
#include "rusk/rk_string.h"

namespace ZK7NSRK {

namespace {

// Byte set of a zero-terminated text (the NUL is never a member).
struct ByteSet {
  // One flag for each byte value, so a test costs the same however long the set is.
  bool member[256];
  explicit ByteSet(const char* set) {
    memset(member, 0, sizeof member);
    // A null set acts as an empty one.
    if (set == nullptr) return;
    // Read as unsigned, since bytes from 0x80 up could otherwise become negative indexes; has()
    // casts for the same reason.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(set); *p != 0; ++p) member[*p] = true;
  }
  bool has(char c) const { return member[static_cast<unsigned char>(c)]; }
};

// The window [start, end) of a windowed search, or false when it is empty.
bool window(unsigned long length, unsigned long start, unsigned long n, unsigned long* end) {
  // *end is written only when the result is true. The start test also keeps the subtraction below
  // from wrapping.
  if (length == 0 || start >= length || n == 0) return false;
  // n is compared with what is left rather than added to start, so a huge n cannot overflow.
  // Length 10, start 4 and the largest n give an end of 10.
  unsigned long rest = length - start;
  *end = start + (n < rest ? n : rest);
  return true;
}

}  // namespace

// ---- comparison ----------------------------------------------------------------------

int String::compstr(const String& other) const { return strcmp(data(), other.data()); }

// A null text compares as the empty string. The comparison ends at the first zero byte, whatever
// m_length says.
int String::comp(const char* text) const { return strcmp(data(), text != nullptr ? text : ""); }

int String::compistr(const String& other) const { return rk_strcasecmp(data(), other.data()); }

int String::compi(const char* text) const { return rk_strcasecmp(data(), text != nullptr ? text : ""); }

bool String::BeginsWith(const char* prefix) const {
  if (prefix == nullptr) return false;
  // No length test is needed: a shorter text differs from the prefix at its terminator. An empty
  // prefix matches any text.
  return strncmp(data(), prefix, strlen(prefix)) == 0;
}

bool String::BeginsWith(const char* text, unsigned long n) const {
  // The length test matters because strncmp stops at a shared terminator: "ab" against "ab" with n
  // = 5 would otherwise count as a match.
  if (text == nullptr || m_length < n) return false;
  return strncmp(data(), text, n) == 0;
}

bool String::CIBeginsWith(const char* prefix) const {
  if (prefix == nullptr) return false;
  return rk_strncasecmp(data(), prefix, strlen(prefix)) == 0;
}

// Takes the same length test as the case-sensitive form, for the same reason.
bool String::CIBeginsWith(const char* text, unsigned long n) const {
  if (text == nullptr || m_length < n) return false;
  return rk_strncasecmp(data(), text, n) == 0;
}

// Computes h = h * 37 + byte over the whole length, wrapping as unsigned arithmetic does. "ab"
// gives 97 * 37 + 98 = 3687, which for n = 101 returns 51. The signed char cast keeps the result
// the same whether plain char is signed or not, and n = 0 returns 0 instead of dividing by zero.
unsigned int String::HashValue(unsigned int n) const {
  unsigned int h = 0;
  const char* d = data();
  for (unsigned long i = 0; i < m_length; ++i)
    h = h * 37u + static_cast<unsigned int>(static_cast<int>(static_cast<signed char>(d[i])));
  return n != 0 ? h % n : 0;
}

// ---- search ----------------------------------------------------------------------------

long String::Find(char c) const {
  if (m_length == 0) return -1;
  // Only m_length bytes are searched, so looking for a zero byte does not find the terminator.
  const void* hit = memchr(data(), c, m_length);
  return hit != nullptr ? static_cast<const char*>(hit) - data() : -1;
}

// The result counts from the start of the text, not of the window; the other windowed searches
// that return a position do the same.
long String::Find(char c, unsigned long start, unsigned long n) const {
  unsigned long end;
  if (!window(m_length, start, n, &end)) return -1;
  const void* hit = memchr(data() + start, c, end - start);
  return hit != nullptr ? static_cast<const char*>(hit) - data() : -1;
}

long String::Find(const char* pattern) const {
  if (m_length == 0 || pattern == nullptr) return -1;
  const char* hit = strstr(data(), pattern);
  return hit != nullptr ? hit - data() : -1;
}

long String::Find(const char* pattern, unsigned long start, unsigned long n) const {
  unsigned long end;
  if (pattern == nullptr || !window(m_length, start, n, &end)) return -1;
  unsigned long plen = strlen(pattern);
  // A match must lie wholly inside the window: "cd" is not found in "abcdef" with start 0 and n 3.
  if (plen > end - start) return -1;
  const void* hit = memmem(data() + start, end - start, pattern, plen);
  return hit != nullptr ? static_cast<const char*>(hit) - data() : -1;
}

long String::ReverseFind(char c) const {
  // Zero is refused because strrchr would report the terminator as a hit.
  if (m_length == 0 || c == 0) return -1;
  const char* hit = strrchr(data(), c);
  return hit != nullptr ? hit - data() : -1;
}

long String::ReverseFind(char c, unsigned long start, unsigned long n) const {
  unsigned long end;
  if (!window(m_length, start, n, &end)) return -1;
  const void* hit = memrchr(data() + start, c, end - start);
  return hit != nullptr ? static_cast<const char*>(hit) - data() : -1;
}

long String::FindOneOf(const char* set) const {
  if (set == nullptr || m_length == 0) return -1;
  unsigned long pos = strcspn(data(), set);
  // strcspn stops at the terminator when no byte of the set occurs, so a zero at pos means not
  // found.
  return data()[pos] != 0 ? static_cast<long>(pos) : -1;
}

long String::FindOneOf(const char* set, unsigned long start, unsigned long n) const {
  unsigned long end;
  if (set == nullptr || !window(m_length, start, n, &end)) return -1;
  ByteSet bs(set);
  const char* d = data();
  for (unsigned long i = start; i < end; ++i)
    if (bs.has(d[i])) return static_cast<long>(i);
  return -1;
}

long String::LengthEntirelyOf(const char* set) const {
  if (set == nullptr || m_length == 0) return 0;
  return static_cast<long>(strspn(data(), set));
}

// Returns a count, not a position, and 0 for an empty window; breakup() adds it straight to its
// offset.
long String::LengthEntirelyOf(const char* set, unsigned long start, unsigned long n) const {
  unsigned long end;
  if (set == nullptr || !window(m_length, start, n, &end)) return 0;
  ByteSet bs(set);
  const char* d = data();
  unsigned long i = start;
  while (i < end && bs.has(d[i])) ++i;
  return static_cast<long>(i - start);
}

long String::Tally(char c) const {
  // The loop below ends at a zero byte and so could never count one.
  if (c == 0) return 0;
  long count = 0;
  for (const char* p = data(); *p != 0; ++p)
    if (*p == c) ++count;
  return count;
}

// Occurrences do not overlap, since the search resumes after each hit: "aa" is counted once in
// "aaa" and twice in "aaaa". An empty pattern is refused because it would match forever without
// moving on.
long String::Tally(const char* pattern) const {
  if (m_length == 0 || pattern == nullptr || *pattern == 0) return 0;
  unsigned long plen = strlen(pattern);
  long count = 0;
  for (const char* p = strstr(data(), pattern); p != nullptr; p = strstr(p + plen, pattern)) ++count;
  return count;
}

long String::TallyNewlines() const {
  long count = 0;
  const char* d = data();
  for (unsigned long i = 0; i < m_length; ++i) {
    if (d[i] == '\n') {
      ++count;
    } else if (d[i] == '\r') {
      ++count;
      // A CR LF pair counts as one newline, so "a\r\nb\rc\n" has three.
      if (i + 1 < m_length && d[i + 1] == '\n') ++i;
    }
  }
  return count;
}

// ---- pieces --------------------------------------------------------------------------------

String String::Left(unsigned long n) const {
  if (n == 0) return String();
  return String(data(), n < m_length ? n : m_length);
}

String String::Right(unsigned long n) const {
  if (n == 0) return String();
  unsigned long k = n < m_length ? n : m_length;
  return String(data() + (m_length - k), k);
}

// A negative start counts from the end: on "abcdef", start -2 becomes 4 and yields "ef". One still
// below zero is raised to 0, and one past the end yields an empty string.
String String::Mid(long start, unsigned long n) const {
  if (n == 0) return String();
  long s = start;
  if (s < 0) s += static_cast<long>(m_length);
  if (s < 0) s = 0;
  if (static_cast<unsigned long>(s) > m_length) s = static_cast<long>(m_length);
  unsigned long rest = m_length - static_cast<unsigned long>(s);
  return String(data() + s, n < rest ? n : rest);
}

// The result points into this string's own bytes and is not terminated at the end of the field, so
// use it with *len and only while the text stays unchanged.
const char* String::substr(int k, char sep, unsigned long* len) const {
  char seps[2] = {sep, 0};
  if (sep == 0) {
    // No separator: the whole text is field 0.
    *len = 0;
    if (k != 0 || m_length == 0) return nullptr;
    *len = m_length;
    return data();
  }
  return substr2(k, seps, len);
}

// Runs of separators count as one, and leading or trailing ones make no field, so a field is never
// empty. In ",,a,b" with ",", field 0 is "a" and field 1 is "b"; field 2 gives nullptr.
const char* String::substr2(int k, const char* seps, unsigned long* len) const {
  *len = 0;
  if (k < 0) return nullptr;
  ByteSet bs(seps);
  const char* d = data();
  unsigned long i = 0;
  int field = 0;
  for (;;) {
    while (i < m_length && bs.has(d[i])) ++i;
    if (i >= m_length) return nullptr;
    unsigned long start = i;
    while (i < m_length && !bs.has(d[i])) ++i;
    if (field == k) {
      *len = i - start;
      return d + start;
    }
    ++field;
  }
}

// A field that does not exist comes back as an empty string.
String String::Substring(int k, char sep) const {
  unsigned long len;
  const char* p = substr(k, sep, &len);
  return p != nullptr ? String(p, len) : String();
}

String String::Substring(int k, const char* seps) const {
  unsigned long len;
  const char* p = substr2(k, seps, &len);
  return p != nullptr ? String(p, len) : String();
}

String String::AfterSubstring(int k, char sep) const {
  char seps[2] = {sep, 0};
  return AfterSubstring(k, seps);
}

// Drops only the one separator right after field k and keeps the others: "a,,b" with k = 0 gives
// ",b".
String String::AfterSubstring(int k, const char* seps) const {
  unsigned long len;
  const char* p = substr2(k, seps, &len);
  if (p == nullptr) return String();
  const char* end = p + len;
  const char* stop = data() + m_length;
  // When the field reaches the end there is no separator to step over, and the length below would
  // wrap.
  if (end >= stop) return String();
  return String(end + 1, static_cast<unsigned long>(stop - end - 1));
}

// Separators between quotes do not split, and the quotes stay in the result: splitting a "b c" d
// at spaces gives "b c", quotes included, as field 1. An unclosed quote runs to the end of the
// text.
String String::QuotedSubstring(int k, char sep) const {
  if (k < 0) return String();
  const char* d = data();
  unsigned long i = 0;
  int field = 0;
  for (;;) {
    while (i < m_length && d[i] == sep) ++i;
    if (i >= m_length) return String();
    unsigned long start = i;
    while (i < m_length && d[i] != sep) {
      char q = d[i];
      if (q == '\'' || q == '"') {
        // Only the same kind of quote closes the stretch; the other kind inside it is ordinary
        // text.
        ++i;
        while (i < m_length && d[i] != q) ++i;
        if (i < m_length) ++i;  // the closing quote
      } else {
        ++i;
      }
    }
    if (field == k) return String(d + start, i - start);
    ++field;
  }
}

// Returns stretch k with its opening and closing bytes. Stretches do not nest: in "{a{b}c}"
// stretch 0 is "{a{b}".
String String::EmbracedSubstring(int k, char open, char close, char escape) const {
  if (k < 0) return String();
  const char* d = data();
  unsigned long i = 0;
  int stretch = 0;
  for (;;) {
    while (i < m_length && d[i] != open) ++i;
    if (i >= m_length) return String();
    // Stepping past the opening byte first lets open and close be the same character.
    unsigned long start = i++;
    while (i < m_length && d[i] != close) {
      // The byte after an escape is skipped, so an escaped closer does not end the stretch. The
      // bound keeps an escape in the last byte from carrying i past the end.
      if (d[i] == escape && i + 1 < m_length) ++i;
      ++i;
    }
    // Without a closer the stretch runs to the end of the text.
    unsigned long end = i < m_length ? i + 1 : m_length;
    if (stretch == k) return String(d + start, end - start);
    ++stretch;
    i = end;
  }
}

String String::GetFirstLine() const {
  if (m_length == 0) return String();
  // Only LF ends the line, so a CR before it stays in the result.
  long lf = Find('\n');
  return lf < 0 ? String(data(), m_length) : String(data(), static_cast<unsigned long>(lf));
}

// ---- splitting --------------------------------------------------------------------------------

namespace {

void add_piece(DLList<String>* list, RkHeap* heap, const char* p, unsigned long n) {
  String* s = new String();
  // The heap is set before any bytes are added, so that it can apply to the piece's storage. It is
  // null for the forms without a heap argument.
  s->PreferHeap(heap);
  s->add_string(p, n);
  list->AddTail(s);
}

}  // namespace

// Runs of delimiters make no empty pieces: ",a,,b" gives "a" and "b". With null delims a non-empty
// text comes back as one piece. The destroy flag is handed on to the list.
DLList<String>* String::breakup(RkHeap* heap, const char* delims, bool destroy) const {
  DLList<String>* list = new DLList<String>();
  list->SetDestroyObjects(destroy);
  const char* d = data();
  // Just a count larger than any text; window() cuts it down to what is left.
  const unsigned long to_end = static_cast<unsigned long>(-2);
  unsigned long p = 0;
  for (;;) {
    p += LengthEntirelyOf(delims, p, to_end);
    long q = FindOneOf(delims, p, to_end);
    if (q < 0) break;
    add_piece(list, heap, d + p, q - p);
    p = q + 1;
  }
  // The last piece has no delimiter after it; a text ending in delimiters leaves nothing to add
  // here.
  if (p < m_length) add_piece(list, heap, d + p, m_length - p);
  return list;
}

// Unlike breakup(), this keeps empty lines: "a\n\nb\n" gives "a", "" and "b". A final newline adds
// no further piece, and a CR stays with its line.
DLList<String>* String::breakup_lines(RkHeap* heap, bool destroy) const {
  DLList<String>* list = new DLList<String>();
  list->SetDestroyObjects(destroy);
  const char* d = data();
  unsigned long p = 0;
  while (p < m_length) {
    const void* lf = memchr(d + p, '\n', m_length - p);
    if (lf == nullptr) break;
    unsigned long q = static_cast<const char*>(lf) - d;
    add_piece(list, heap, d + p, q - p);
    p = q + 1;
  }
  if (p < m_length) add_piece(list, heap, d + p, m_length - p);
  return list;
}

// Each delimiter byte becomes a piece of its own, so the pieces joined in order give the text
// back: "a,,b" splits into "a", ",", "," and "b".
DLList<String>* String::breakup_including_delimiters(RkHeap* heap, const char* delims, bool destroy) const {
  DLList<String>* list = new DLList<String>();
  list->SetDestroyObjects(destroy);
  ByteSet bs(delims);
  const char* d = data();
  unsigned long p = 0;
  while (p < m_length) {
    unsigned long q = p;
    while (q < m_length && !bs.has(d[q])) ++q;
    if (q > p) add_piece(list, heap, d + p, q - p);
    while (q < m_length && bs.has(d[q])) {
      add_piece(list, heap, d + q, 1);
      ++q;
    }
    p = q;
  }
  return list;
}

DLList<String>* String::Breakup(const char* delims, bool destroy) const { return breakup(nullptr, delims, destroy); }
DLList<String>* String::Breakup(RkHeap* heap, const char* delims, bool destroy) const {
  return breakup(heap, delims, destroy);
}
DLList<String>* String::BreakupLines(bool destroy) const { return breakup_lines(nullptr, destroy); }
DLList<String>* String::BreakupLines(RkHeap* heap, bool destroy) const { return breakup_lines(heap, destroy); }
DLList<String>* String::BreakupIncludingDelimiters(const char* delims, bool destroy) const {
  return breakup_including_delimiters(nullptr, delims, destroy);
}
DLList<String>* String::BreakupIncludingDelimiters(RkHeap* heap, const char* delims, bool destroy) const {
  return breakup_including_delimiters(heap, delims, destroy);
}

// ---- editing ---------------------------------------------------------------------------------------

void String::ReplaceAll(const char* pattern, const char* replacement) {
  // An empty pattern would match everywhere without advancing, and a null replacement changes
  // nothing here, whereas ReplaceFirstOnly() takes it as a deletion.
  if (m_length == 0 || pattern == nullptr || *pattern == 0 || replacement == nullptr) return;
  const char* first = strstr(data(), pattern);
  if (first == nullptr) return;
  unsigned long plen = strlen(pattern);
  unsigned long rlen = strlen(replacement);
  // Kept as an offset because make_private() may give the string another buffer.
  unsigned long firstpos = first - data();
  make_private();
  char* d = data();
  if (rlen == plen) {
    // The search goes on after the bytes just written, so a replacement that contains the pattern
    // is not replaced again.
    for (char* p = d + firstpos; p != nullptr; p = strstr(p + plen, pattern)) memcpy(p, replacement, rlen);
    return;
  }
  if (rlen < plen) {
    // Compact in place: w writes, r reads.
    unsigned long w = firstpos, r = firstpos;
    // w never passes r, so the bytes still to be searched are intact. With "XX" replaced by "-",
    // "aXXbXX" goes through w = 2, r = 3 and ends at w = 4 as "a-b-".
    for (;;) {
      memmove(d + w, replacement, rlen);
      w += rlen;
      r += plen;
      const char* next = strstr(d + r, pattern);
      unsigned long stop = next != nullptr ? static_cast<unsigned long>(next - d) : m_length;
      // The source and target can overlap, hence memmove.
      memmove(d + w, d + r, stop - r);
      w += stop - r;
      r = stop;
      if (next == nullptr) break;
    }
    set_length(w);
    return;
  }
  String work;
  work.PreferHeap(m_heap);
  unsigned long tail = m_length - firstpos;
  // Only an estimate, assuming one match for every three pattern lengths of the tail. A tail of 30
  // with plen 2 and rlen 5 reserves 3 * 5 = 15 extra bytes.
  work.ReserveMemory(m_length + (rlen - plen) * (tail / (3 * plen)));
  unsigned long r = 0;
  // Searches the old text, never work, so replacements are not searched again.
  for (const char* p = d + firstpos; p != nullptr; p = strstr(d + r, pattern)) {
    unsigned long pos = p - d;
    work.add_string(d + r, pos - r);
    work.add_string(replacement, rlen);
    r = pos + plen;
  }
  work.add_string(d + r, m_length - r);
  *this = work;
}

// A null replacement deletes the match. An empty pattern matches at position 0, so the replacement
// goes in front.
void String::ReplaceFirstOnly(const char* pattern, const char* replacement) {
  if (m_length == 0 || pattern == nullptr) return;
  const char* hit = strstr(data(), pattern);
  if (hit == nullptr) return;
  unsigned long pos = hit - data();
  unsigned long plen = strlen(pattern);
  String work;
  work.PreferHeap(m_heap);
  work.add_string(data(), pos);
  if (replacement != nullptr) work += replacement;
  work.add_string(data() + pos + plen, m_length - pos - plen);
  *this = work;
}

// Both ends are zero-based and inclusive: on "abcdef", Replace(1, 3, "X") keeps Left(1) and
// Mid(4), giving "aXef".
void String::Replace(long first, long last, const char* text) {
  if (m_length == 0 || last < first) return;
  if (first < 0) first = 0;
  String r = Left(static_cast<unsigned long>(first)) + String(text) + Mid(last + 1, static_cast<unsigned long>(-1));
  *this = r;
}

// Positions count from 1 and are clamped to the range from 1 to m_length + 1, which appends. On
// "abc", position 2 with "X" gives "aXbc".
void String::Insert(int pos, const char* text) {
  if (text == nullptr || *text == 0) return;
  long p = pos < 1 ? 1 : pos;
  if (static_cast<unsigned long>(p) > m_length + 1) p = static_cast<long>(m_length + 1);
  String r = Left(static_cast<unsigned long>(p - 1)) + String(text) + Mid(p - 1, static_cast<unsigned long>(-1));
  *this = r;
}

void String::Delete(long pos, long count) {
  int p = static_cast<int>(pos);
  int c = static_cast<int>(count);
  if (p < 0) p = 0;
  if (c < 0) c = 0;
  if (static_cast<unsigned long>(p) >= m_length || c == 0) return;
  unsigned long rest = m_length - p;
  // A count reaching past the end is cut: on "abcdef", position 4 and count 10 remove just "ef".
  unsigned long k = static_cast<unsigned long>(c) < rest ? static_cast<unsigned long>(c) : rest;
  make_private();
  char* d = data();
  memmove(d + p, d + p + k, rest - k);
  set_length(m_length - k);
}

// Drops the first n bytes. n is clamped before the cast to long, as a huge value could turn
// negative and make Mid() count from the end.
void String::Pinch(unsigned long n) {
  if (n == 0) return;
  *this = Mid(n > m_length ? static_cast<long>(m_length) : static_cast<long>(n), static_cast<unsigned long>(-1));
}

void String::Prepend(const char* text) { *this = String(text) + *this; }

// The joined string is complete before it is assigned, so a string can be prepended to itself.
void String::Prepend(const String& text) { *this = text + *this; }

// Bytes of pairs are read as from, to, from, to; an odd last byte is ignored. Later pairs see the
// result of earlier ones, so with "abbc" an a ends up as c, and the order of pairs matters.
void String::Translate(const char* pairs) {
  if (m_length == 0 || pairs == nullptr) return;
  unsigned long np = strlen(pairs) / 2;
  if (np == 0) return;
  make_private();
  char* d = data();
  for (unsigned long i = 0; i < m_length; ++i)
    for (unsigned long j = 0; j < np; ++j)
      if (d[i] == pairs[2 * j]) d[i] = pairs[2 * j + 1];
}

// Removes every byte of the set rather than shortening runs: "a--b" with "-" becomes "ab". Writing
// in place works because w never passes r.
void String::Squeeze(const char* set) {
  if (set == nullptr || *set == 0 || m_length == 0) return;
  ByteSet bs(set);
  make_private();
  char* d = data();
  unsigned long w = 0;
  for (unsigned long r = 0; r < m_length; ++r)
    if (!bs.has(d[r])) d[w++] = d[r];
  set_length(w);
}

// Edits a copy and leaves this string unchanged; without a match the copy equals the original.
String String::ReplacedAll(const char* pattern, const char* replacement) const {
  if (m_length == 0) return String();
  String r(*this);
  r.ReplaceAll(pattern, replacement);
  return r;
}

String String::ReplacedFirstOnly(const char* pattern, const char* replacement) const {
  if (m_length == 0) return String();
  String r(*this);
  r.ReplaceFirstOnly(pattern, replacement);
  return r;
}

String String::Translated(const char* pairs) const {
  if (m_length == 0) return String();
  String r(*this);
  r.Translate(pairs);
  return r;
}

String String::Squeezed(const char* set) const {
  String r(*this);
  r.Squeeze(set);
  return r;
}

}  // namespace ZK7NSRK
