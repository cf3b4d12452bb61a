// String storage: inline texts, shared heap buffers with copy on write,
// construction, assignment, appending and the binary accessors.
#include "rusk/rk_string.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <utility>

#include "rusk/rk_ctype.h"
#include "rusk/rk_memory.h"

namespace ZK7NSRK {

namespace {

const unsigned long kInlineSize = 32;
const unsigned long kLinearGrowth = 200100100;
// A buffer of the general heap held alone grows in place from this capacity
// on (see grow_in_place).
const unsigned long kInPlaceGrowth = 16UL * 1024 * 1024;
// Holders beyond this get a copy instead of a share (16-bit counts).
const short kMaxShares = 32767;

}  // namespace

locale_t rk_c_locale() {
  static locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c_locale;
}

int rk_strcasecmp(const char* a, const char* b) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(a);
  const unsigned char* q = reinterpret_cast<const unsigned char*>(b);
  for (;; ++p, ++q) {
    int d = rk_tolower(*p) - rk_tolower(*q);
    if (d != 0 || *p == 0) return d;
  }
}

int rk_strncasecmp(const char* a, const char* b, unsigned long n) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(a);
  const unsigned char* q = reinterpret_cast<const unsigned char*>(b);
  for (; n > 0; ++p, ++q, --n) {
    int d = rk_tolower(*p) - rk_tolower(*q);
    if (d != 0 || *p == 0) return d;
  }
  return 0;
}

// ---- buffers ----------------------------------------------------------------

unsigned long String::capacity_for(unsigned long n) {
  unsigned long need = n + 1;
  if (need <= kInlineSize) return 0;
  if (need <= kLinearGrowth) {
    unsigned long c = 64;
    while (c <= need) c <<= 1;
    return c;
  }
  return need + kLinearGrowth;
}

char* String::INew__(unsigned long size, RkHeap* heap) {
  char* block = static_cast<char*>(zkmalloc(size + 4, heap));
  if (block == nullptr) return nullptr;
  short* c = reinterpret_cast<short*>(block);
  c[0] = 1;
  c[1] = 1;
  return block + 4;
}

char* String::alloc_buffer(unsigned long capacity) const {
  char* p = INew__(capacity, m_heap);
  if (p == nullptr) {
    fprintf(stderr, "String: out of memory for %lu bytes\n", capacity);
    abort();
  }
  return p;
}

// A large buffer held alone on the general heap grows through realloc, by an
// eighth (in 64 KiB steps) rather than to the next power of two: the C
// library moves a mapped block's pages instead of copying them, so the old
// and the new buffer are never both held, and the unused end stays small.
// False (nothing done) for a pool heap's buffer, a shared one or a small one,
// which take a new buffer by the capacity rule.
bool String::grow_in_place(unsigned long n) {
  if (m_heap != nullptr || m_capacity < kInPlaceGrowth || counts(m_storage.heap)[1] > 1) return false;
  // The largest capacity whose block size (with the counts) and 64 KiB
  // rounding still fit the address range.
  const unsigned long limit = ~0UL - 4 - 0xFFFF;
  unsigned long need = n + 1;
  if (n >= limit) {
    fprintf(stderr, "String: out of memory for %lu bytes\n", n);
    abort();
  }
  unsigned long slack = need / 8 < limit - need ? need / 8 : limit - need;
  unsigned long cap = (need + slack + 0xFFFF) & ~0xFFFFUL;
  char* block = static_cast<char*>(realloc(m_storage.heap - 4, cap + 4));
  if (block == nullptr) {
    fprintf(stderr, "String: out of memory for %lu bytes\n", cap);
    abort();
  }
  m_storage.heap = block + 4;
  m_capacity = cap;
  return true;
}

// grow_in_place for an append of p, which may lie in the buffer that moves:
// p then points to the same bytes afterwards.
bool String::grow_in_place_keeping(const char*& p, unsigned long n) {
  const char* old = m_storage.heap;
  bool inside = p != nullptr && p >= old && p < old + m_capacity;
  unsigned long offset = inside ? static_cast<unsigned long>(p - old) : 0;
  if (!grow_in_place(n)) return false;
  if (inside) p = m_storage.heap + offset;
  return true;
}

int String::ShareCount() const { return m_capacity != 0 ? counts(m_storage.heap)[1] : 1; }

void String::release() {
  if (m_capacity == 0) return;
  short* c = counts(m_storage.heap);
  if (c[1] > 1) {
    --c[0];
    --c[1];
  } else {
    zkfree(m_storage.heap - 4, m_heap);
  }
}

void String::make_private() {
  if (m_capacity == 0) return;
  short* c = counts(m_storage.heap);
  if (c[1] <= 1) return;
  char* p = alloc_buffer(m_capacity);
  memcpy(p, m_storage.heap, m_length + 1);
  --c[0];
  --c[1];
  m_storage.heap = p;
}

void String::set_inline_empty() {
  m_capacity = 0;
  m_length = 0;
  m_storage.inline_text[0] = 0;
}

// Moves to a new buffer of the given capacity holding the first keeplen bytes
// of keep (which may lie in the old buffer); the old buffer is given up.
void String::take_new_buffer(unsigned long capacity, const char* keep, unsigned long keeplen) {
  char* p = alloc_buffer(capacity);
  if (keeplen > 0) memcpy(p, keep, keeplen);
  p[keeplen] = 0;
  release();
  m_capacity = capacity;
  m_storage.heap = p;
  m_length = keeplen;
}

void String::set_length(unsigned long n) {
  m_length = n;
  // A full zero unit of any width where the buffer has room, so that a
  // UTF-16 or UTF-32 text copied into this string still ends in a zero unit.
  char* d = data();
  d[n] = 0;
  unsigned long room = m_capacity != 0 ? m_capacity : sizeof m_storage.inline_text;
  for (unsigned long i = n + 1; i < n + 4 && i < room; ++i) d[i] = 0;
}

// Fresh object: stores n bytes by the capacity rule.
void String::init_bytes(const char* p, unsigned long n) {
  m_capacity = capacity_for(n);
  if (m_capacity != 0) m_storage.heap = alloc_buffer(m_capacity);
  char* d = data();
  if (n > 0) memcpy(d, p, n);
  d[n] = 0;
  m_length = n;
}

// A 16- or 32-bit text (UTF8AsUTF) ends with a whole zero unit: the bytes
// after the NUL, up to a 32-bit unit, travel along with a copy, so that a copy
// still reads as terminated in its width.
void String::copy_unit_terminator(const String& other) {
  unsigned long have = other.m_capacity != 0 ? other.m_capacity : kInlineSize;
  unsigned long room = m_capacity != 0 ? m_capacity : kInlineSize;
  const char* s = other.data();
  char* d = data();
  for (unsigned long i = m_length + 1; i < m_length + 4 && i < have && i < room; ++i) d[i] = s[i];
}

// Replaces the text by n bytes (which may lie inside this string's text).
void String::assign_bytes(const char* p, unsigned long n) {
  if (m_capacity != 0) {
    if (n < m_capacity) {
      make_private();
      memmove(m_storage.heap, p, n);
      set_length(n);
    } else {
      take_new_buffer(capacity_for(n), p, n);
    }
  } else if (n < kInlineSize) {
    memmove(m_storage.inline_text, p, n);
    set_length(n);
  } else {
    take_new_buffer(capacity_for(n), p, n);
  }
}

// Appends m bytes from p, or m copies of the byte fill when p is null.
void String::append_bytes(const char* p, unsigned long m, int fill) {
  unsigned long t = m_length + m;
  if (m_capacity != 0) {
    if (t < m_capacity) {
      make_private();
    } else if (grow_in_place_keeping(p, t)) {
      // Appended below.
    } else {
      char* np = alloc_buffer(capacity_for(t));
      memcpy(np, m_storage.heap, m_length);
      if (p != nullptr) memcpy(np + m_length, p, m); else memset(np + m_length, fill, m);
      release();
      m_capacity = capacity_for(t);
      m_storage.heap = np;
      set_length(t);
      return;
    }
  } else if (t >= kInlineSize) {
    unsigned long cap = capacity_for(t);
    char* np = alloc_buffer(cap);
    memcpy(np, m_storage.inline_text, m_length);
    if (p != nullptr) memcpy(np + m_length, p, m); else memset(np + m_length, fill, m);
    m_capacity = cap;
    m_storage.heap = np;
    set_length(t);
    return;
  }
  char* d = data();
  if (p != nullptr) memmove(d + m_length, p, m); else memset(d + m_length, fill, m);
  set_length(t);
}

// ---- construction -------------------------------------------------------------

String::String() : m_length(0), m_capacity(0), m_heap(nullptr) { m_storage.inline_text[0] = 0; }

String::String(const char* text) : String(text, static_cast<RkHeap*>(nullptr)) {}

String::String(const char* text, RkHeap* heap) : m_length(0), m_capacity(0), m_heap(heap) {
  m_storage.inline_text[0] = 0;
  if (text != nullptr) init_bytes(text, strlen(text));
}

String::String(const char* text, unsigned long n, RkHeap* heap) : m_length(0), m_capacity(0), m_heap(heap) {
  m_storage.inline_text[0] = 0;
  if (text != nullptr && n > 0) init_bytes(text, strnlen(text, n));
}

String::String(const char* text, const char* stopbytes, RkHeap* heap)
    : m_length(0), m_capacity(0), m_heap(heap) {
  m_storage.inline_text[0] = 0;
  if (text == nullptr) return;
  unsigned long n = stopbytes != nullptr ? strcspn(text, stopbytes) : strlen(text);
  init_bytes(text, n);
}

String::String(const char* text, unsigned long n, const char* suffix, RkHeap* heap)
    : m_length(0), m_capacity(0), m_heap(heap) {
  m_storage.inline_text[0] = 0;
  if (text == nullptr || n == 0) return;
  // n + 1 would wrap for the largest n: then the whole text fits.
  unsigned long len = n == static_cast<unsigned long>(-1) ? strlen(text) : strnlen(text, n + 1);
  if (len <= n) {
    init_bytes(text, len);
    return;
  }
  unsigned long slen = suffix != nullptr ? strlen(suffix) : 0;
  init_bytes(text, n);
  if (slen > 0) append_bytes(suffix, slen, 0);
}

String::String(const String& other) : m_length(other.m_length), m_capacity(0), m_heap(other.m_heap) {
  if (other.m_capacity != 0 && other.m_length >= kInlineSize) {
    short* c = counts(other.m_storage.heap);
    if (c[1] < kMaxShares) {
      ++c[0];
      ++c[1];
      m_capacity = other.m_capacity;
      m_storage.heap = other.m_storage.heap;
    } else {
      m_capacity = other.m_capacity;
      m_storage.heap = alloc_buffer(m_capacity);
      memcpy(m_storage.heap, other.m_storage.heap, m_length + 1);
      copy_unit_terminator(other);
    }
    return;
  }
  if (other.m_capacity == 0) {
    // The whole inline buffer: bytes past the NUL travel along too.
    memcpy(m_storage.inline_text, other.m_storage.inline_text, kInlineSize);
    return;
  }
  memcpy(m_storage.inline_text, other.data(), m_length);
  m_storage.inline_text[m_length] = 0;
  copy_unit_terminator(other);
}

// Whole numbers in decimal, as "%i" and "%u" write them in the "C" locale
// (no grouping, a minus sign only): digits from the end of the buffer.
namespace {

// The decimal digits of v, ending at `end`; returns where they start.
char* decimal_digits(unsigned long long v, char* end) {
  char* p = end;
  do {
    *--p = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  return p;
}

// The magnitude of a signed value, without overflow at its smallest.
unsigned long long magnitude(long long v) {
  return v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
}

}  // namespace

void String::init_unsigned(unsigned long long value, bool negative) {
  char buf[24];
  char* end = buf + sizeof buf;
  char* p = decimal_digits(value, end);
  if (negative) *--p = '-';
  init_bytes(p, static_cast<unsigned long>(end - p));
}

String::String(int value) : String() { init_unsigned(magnitude(value), value < 0); }

String::String(long value) : String() { init_unsigned(magnitude(value), value < 0); }

String::String(unsigned int value) : String() { init_unsigned(value, false); }

String::String(unsigned long value) : String() { init_unsigned(value, false); }

String::String(long long value) : String() { init_unsigned(magnitude(value), value < 0); }

String::String(unsigned long long value) : String() { init_unsigned(value, false); }

String::String(double value) : String() {
  // "%f" of a large double can need more than 300 bytes.
  char small[64];
  locale_t old = uselocale(rk_c_locale());
  int n = snprintf(small, sizeof small, "%f", value);
  if (n >= 0 && static_cast<unsigned long>(n) < sizeof small) {
    init_bytes(small, n);
  } else if (n > 0) {
    char* big = static_cast<char*>(malloc(n + 1));
    if (big != nullptr) {
      snprintf(big, n + 1, "%f", value);
      init_bytes(big, n);
      free(big);
    }
  }
  uselocale(old);
}

String::String(int width, const void* text, RkHeap* heap) : m_length(0), m_capacity(0), m_heap(heap) {
  m_storage.inline_text[0] = 0;
  bool error = false;
  SetToUTF8FromUTF(width, text, &error);
}

String::~String() { release(); }

const char* String::GetHashKey(char*, int) const { return data(); }

// ---- assignment and appending ----------------------------------------------------

String& String::operator=(const String& other) {
  if (this == &other) return *this;
  if (m_capacity != 0 && other.m_capacity != 0 && m_storage.heap == other.m_storage.heap) return *this;
  if (other.m_capacity != 0 && other.m_length >= kInlineSize && m_heap == other.m_heap) {
    short* c = counts(other.m_storage.heap);
    if (c[1] < kMaxShares) {
      ++c[0];
      ++c[1];
      release();
      m_capacity = other.m_capacity;
      m_storage.heap = other.m_storage.heap;
      m_length = other.m_length;
      return *this;
    }
  }
  assign_bytes(other.data(), other.m_length);
  copy_unit_terminator(other);
  return *this;
}

bool String::Swap(String& other) {
  if (m_heap != other.m_heap) return false;
  // The storage union is exchanged whole: an inline text and its unit
  // terminator, or a heap buffer's address.
  std::swap(m_length, other.m_length);
  std::swap(m_capacity, other.m_capacity);
  std::swap(m_storage, other.m_storage);
  return true;
}

String& String::operator=(const char* text) {
  if (text == nullptr || *text == 0) {
    if (m_capacity != 0 && counts(m_storage.heap)[1] > 1) {
      release();
      set_inline_empty();
    } else {
      set_length(0);
    }
    return *this;
  }
  const char* d = data();
  unsigned long n = strlen(text);
  if (m_capacity != 0 && text >= d && text < d + m_capacity) {
    // Part of this string's own buffer: keep a copy while the buffer changes.
    String keep(text, n);
    assign_bytes(keep.data(), n);
  } else {
    assign_bytes(text, n);
  }
  return *this;
}

String& String::operator+=(const String& other) {
  if (other.m_length == 0) return *this;
  if (&other == this) {
    String keep(other);
    append_bytes(keep.data(), keep.m_length, 0);
  } else {
    append_bytes(other.data(), other.m_length, 0);
  }
  return *this;
}

String& String::operator+=(const char* text) {
  if (text == nullptr) return *this;
  return add_string(text, strlen(text));
}

String& String::add_string(const char* p, unsigned long n) {
  if (p == nullptr || n == 0) return *this;
  const char* d = data();
  if (m_capacity != 0 && p >= d && p < d + m_capacity) {
    String keep(p, n);
    append_bytes(keep.data(), keep.m_length, 0);
  } else {
    append_bytes(p, n, 0);
  }
  return *this;
}

String& String::add_char(char c) {
  append_bytes(&c, 1, 0);
  return *this;
}

String& String::AddFill(char c, unsigned long n) {
  if (n > 0) append_bytes(nullptr, n, static_cast<unsigned char>(c));
  return *this;
}

String& String::AddBinary(const void* p, unsigned long n) {
  if (p == nullptr || n == 0) return *this;
  const char* b = static_cast<const char*>(p);
  const char* d = data();
  if (m_capacity != 0 && b >= d && b < d + m_capacity) {
    char* copy = static_cast<char*>(malloc(n));
    if (copy == nullptr) return *this;
    memcpy(copy, b, n);
    append_bytes(copy, n, 0);
    free(copy);
  } else {
    append_bytes(b, n, 0);
  }
  return *this;
}

String& String::AddPointer(const void* p) {
  char bytes[sizeof(void*)];
  memcpy(bytes, &p, sizeof(void*));
  append_bytes(bytes, sizeof(void*), 0);
  return *this;
}

String operator+(const String& a, const String& b) {
  String r;
  unsigned long t = a.m_length + b.m_length;
  r.m_capacity = String::capacity_for(t);
  if (r.m_capacity != 0) r.m_storage.heap = r.alloc_buffer(r.m_capacity);
  char* d = r.data();
  memcpy(d, a.data(), a.m_length);
  memcpy(d + a.m_length, b.data(), b.m_length);
  d[t] = 0;
  r.m_length = t;
  return r;
}

// ---- storage control ----------------------------------------------------------------

void String::ReserveMemory(unsigned long n) {
  if (m_capacity == 0) {
    if (n < kInlineSize) return;
    unsigned long cap = capacity_for(n);
    char* np = alloc_buffer(cap);
    memcpy(np, m_storage.inline_text, m_length + 1);
    m_capacity = cap;
    m_storage.heap = np;
  } else if (m_capacity < n && !grow_in_place(n)) {
    take_new_buffer(capacity_for(n), m_storage.heap, m_length);
  }
}

void String::Truncate(long long n) {
  unsigned long newlen;
  if (n >= 0) {
    if (static_cast<unsigned long long>(n) >= m_length) return;
    newlen = static_cast<unsigned long>(n);
  } else {
    unsigned long long drop = n == (-9223372036854775807LL - 1) ? 9223372036854775808ULL
                                                                 : static_cast<unsigned long long>(-n);
    newlen = drop >= m_length ? 0 : m_length - static_cast<unsigned long>(drop);
  }
  make_private();
  set_length(newlen);
}

bool String::TruncateOn(char c) {
  if (m_length == 0) return false;
  const char* d = data();
  const void* hit = memchr(d, c, m_length);
  if (hit == nullptr) return false;
  make_private();
  set_length(static_cast<const char*>(hit) - d);
  return true;
}

bool String::TruncateOn(const char* pattern) {
  if (m_length == 0 || pattern == nullptr) return false;
  const char* d = data();
  const char* hit = strstr(d, pattern);
  if (hit == nullptr) return false;
  unsigned long pos = hit - d;
  make_private();
  set_length(pos);
  return true;
}

void String::AdjustLengthToContent(unsigned long n) {
  unsigned long limit = m_capacity != 0 ? m_capacity : kInlineSize;
  char* d = data();
  if (n == static_cast<unsigned long>(-1)) n = strnlen(d, limit);
  if (n >= limit) {
    n = limit - 1;
    d[n] = 0;
  }
  m_length = n;
}

void String::Fill(char c, unsigned long n) {
  if (n >= kInlineSize) {
    if (m_capacity != 0 && n < m_capacity) {
      make_private();
    } else {
      take_new_buffer(capacity_for(n), nullptr, 0);
    }
    memset(m_storage.heap, c, n);
    set_length(n);
  } else {
    release();
    m_capacity = 0;
    memset(m_storage.inline_text, c, n);
    set_length(n);
  }
}

void String::PreferHeap(RkHeap* heap) {
  if (m_capacity == 0) m_heap = heap;
}

bool String::CheckIntegrity() const {
  const char* d = data();
  unsigned long limit = m_capacity != 0 ? m_capacity : kInlineSize;
  if (m_length >= limit) return false;
  if (strnlen(d, limit) != m_length) return false;
  if (m_capacity != 0) {
    const short* c = counts(const_cast<char*>(d));
    if (c[1] <= 0 || c[0] != c[1]) return false;
  }
  return true;
}

// ---- binary use ----------------------------------------------------------------------

namespace {

// Offset of the i-th unit of the given width, or -1 when it does not lie
// wholly inside the length.
long long unit_offset(long long i, unsigned long width, unsigned long length) {
  unsigned long count = length / width;
  if (i >= 0) {
    if (static_cast<unsigned long long>(i) >= count) return -1;
    return i * static_cast<long long>(width);
  }
  unsigned long long back = i == (-9223372036854775807LL - 1) ? 9223372036854775808ULL
                                                               : static_cast<unsigned long long>(-i);
  if (back > count) return -1;
  return static_cast<long long>(length - back * width);
}

}  // namespace

void* String::Pointer(long long i) const {
  long long off = unit_offset(i, sizeof(void*), m_length);
  if (off < 0) return nullptr;
  void* p;
  memcpy(&p, data() + off, sizeof p);
  return p;
}

unsigned short String::DoubleByte(long long i) const {
  long long off = unit_offset(i, 2, m_length);
  if (off < 0) return 0;
  unsigned short u;
  memcpy(&u, data() + off, sizeof u);
  return u;
}

unsigned int String::QuadByte(long long i) const {
  long long off = unit_offset(i, 4, m_length);
  if (off < 0) return 0;
  unsigned int u;
  memcpy(&u, data() + off, sizeof u);
  return u;
}

void String::SqueezeQuadZero() {
  if (m_length <= 4) {
    if (m_length > 0) {
      make_private();
      set_length(0);
    }
    return;
  }
  make_private();
  char* d = data();
  memmove(d, d + 4, m_length - 4);
  set_length(m_length - 4);
}

}  // namespace ZK7NSRK
