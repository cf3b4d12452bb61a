// String encodings: lenient conversions between UTF-8, UTF-16 and UTF-32,
// byte-order marks, UTF-8 measuring and the 16/32-bit text helpers.
#include <string.h>
#include <time.h>

#include "rusk/rk_string.h"

namespace ZK7NSRK {

bool String::m_include_BOM = false;

namespace {

StringUtfTimingHook g_utf_timing_hook = nullptr;


inline unsigned short swap16(unsigned short u) { return static_cast<unsigned short>((u >> 8) | (u << 8)); }
inline unsigned int swap32(unsigned int u) {
  return (u >> 24) | ((u >> 8) & 0xFF00u) | ((u << 8) & 0xFF0000u) | (u << 24);
}

long long counter_now() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000LL + ts.tv_nsec / 1000;
}

// Writes code point cp as k UTF-8 bytes (k from 1 to 4) without checks.
inline void put_utf8(char* out, unsigned int cp, int k) {
  unsigned char* o = reinterpret_cast<unsigned char*>(out);
  switch (k) {
    case 1:
      o[0] = static_cast<unsigned char>(cp);
      break;
    case 2:
      o[0] = static_cast<unsigned char>(0xC0 | (cp >> 6));
      o[1] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
      break;
    case 3:
      o[0] = static_cast<unsigned char>(0xE0 | (cp >> 12));
      o[1] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
      o[2] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
      break;
    default:
      o[0] = static_cast<unsigned char>(0xF0 | (cp >> 18));
      o[1] = static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3F));
      o[2] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
      o[3] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
      break;
  }
}

// One step of a wide-to-UTF-8 walk: the unit at i (0 when it is the zero
// unit), how many input units it takes, its code point and UTF-8 size.
struct WideStep {
  unsigned int cp;
  unsigned long units;
  int bytes;
};

template <class U>
inline U read_unit(const U* in, unsigned long i, bool swap);
template <>
inline unsigned short read_unit(const unsigned short* in, unsigned long i, bool swap) {
  return swap ? swap16(in[i]) : in[i];
}
template <>
inline unsigned int read_unit(const unsigned int* in, unsigned long i, bool swap) {
  return swap ? swap32(in[i]) : in[i];
}

template <class U>
inline WideStep wide_step(const U* in, unsigned long i, unsigned long incount, bool swap) {
  WideStep s;
  unsigned int u = read_unit(in, i, swap);
  s.cp = u;
  s.units = 1;
  if (u < 0x80) {
    s.bytes = 1;
  } else if (u < 0x800) {
    s.bytes = 2;
  } else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < incount && read_unit(in, i + 1, swap) != 0) {
    unsigned int next = read_unit(in, i + 1, swap);
    s.cp = 0x10000 + ((u - 0xD800) << 10) + (next & 0x3FF);
    s.units = 2;
    s.bytes = 4;
  } else if (u < 0x10000) {
    s.bytes = 3;
  } else {
    s.bytes = 4;
  }
  return s;
}

// Skips a leading byte-order mark; tells whether the text is byte-swapped.
inline unsigned long skip_mark(const unsigned short* in, bool* swap) {
  *swap = false;
  if (in[0] == 0xFEFF) return 1;
  if (in[0] == 0xFFFE) {
    *swap = true;
    return 1;
  }
  return 0;
}

inline unsigned long skip_mark(const unsigned int* in, bool* swap) {
  *swap = false;
  if ((in[0] & 0xFFFF) == 0xFEFF) return 1;
  if ((in[0] >> 16) == 0xFFFE) {
    *swap = true;
    return 1;
  }
  return 0;
}

template <class U>
unsigned long wide_to_utf8(const U* in, unsigned long incount, char* out, unsigned long outsize, bool* error) {
  bool unused_error;
  if (error == nullptr) error = &unused_error;
  *error = false;
  if (in == nullptr) {
    *error = true;
    return 0;
  }
  if (incount == 0) return 0;
  if (out == nullptr) {
    *error = true;
    return 0;
  }
  if (outsize == 0) return 0;
  bool swap;
  unsigned long i = skip_mark(in, &swap);
  unsigned long written = 0;
  while (i < incount) {
    if (read_unit(in, i, swap) == 0) {
      out[written++] = 0;
      return written;
    }
    WideStep s = wide_step(in, i, incount, swap);
    if (written + s.bytes >= outsize) {
      *error = true;
      out[written] = 0;
      return written;
    }
    put_utf8(out + written, s.cp, s.bytes);
    written += s.bytes;
    i += s.units;
  }
  return written;
}

template <class U>
unsigned long wide_utf8_size(const U* in, unsigned long incount, bool* error) {
  bool unused_error;
  if (error == nullptr) error = &unused_error;
  *error = false;
  if (in == nullptr) {
    *error = true;
    return 0;
  }
  if (incount == 0) return 0;
  bool swap;
  unsigned long i = skip_mark(in, &swap);
  unsigned long size = 0;
  while (i < incount && read_unit(in, i, swap) != 0) {
    WideStep s = wide_step(in, i, incount, swap);
    size += s.bytes;
    i += s.units;
  }
  return size;
}

// UTF-8 to 16- or 32-bit units; Wide16 selects surrogate pairs for the
// four-byte characters.
template <class U, bool Wide16>
unsigned long utf8_to_wide(const char* in, unsigned long incount, U* out, unsigned long outsize, bool* error) {
  bool unused_error;
  if (error == nullptr) error = &unused_error;
  *error = false;
  if (in == nullptr) {
    *error = true;
    return 0;
  }
  if (incount == 0) return 0;
  if (out == nullptr) {
    *error = true;
    return 0;
  }
  if (outsize == 0) return 0;
  const unsigned char* b = reinterpret_cast<const unsigned char*>(in);
  unsigned long written = 0;
  if (String::m_include_BOM) {
    if (outsize >= 2) {
      out[written++] = 0xFEFF;
    } else {
      *error = true;
    }
  }
  unsigned long i = 0;
  while (i < incount) {
    unsigned char lead = b[i];
    if (lead == 0) {
      out[written++] = 0;
      return written;
    }
    unsigned int hi = lead >> 4;
    if (hi < 0x8) {
      if (written + 1 >= outsize) {
        *error = true;
        ++i;
        continue;
      }
      out[written++] = lead;
      ++i;
      continue;
    }
    if (hi < 0xC) {  // continuation byte where a lead was expected
      *error = true;
      ++i;
      continue;
    }
    unsigned long need = hi == 0xE ? 2 : (hi == 0xF ? 3 : 1);
    unsigned long units = (Wide16 && need == 3) ? 2 : 1;
    if (written + units >= outsize) {
      *error = true;
      ++i;
      continue;
    }
    for (unsigned long j = 1; j <= need; ++j) {
      if (i + j >= incount || b[i + j] == 0) {
        *error = true;
        out[written++] = 0;
        return written;
      }
    }
    unsigned int c1 = b[i + 1] & 0x3F;
    if (need == 1) {
      out[written++] = static_cast<U>(((lead & 0x1F) << 6) | c1);
    } else if (need == 2) {
      unsigned int c2 = b[i + 2] & 0x3F;
      out[written++] = static_cast<U>(((lead & 0x0F) << 12) | (c1 << 6) | c2);
    } else {
      unsigned int c2 = b[i + 2] & 0x3F;
      unsigned int c3 = b[i + 3] & 0x3F;
      unsigned int d = ((lead & 0x07) << 18) | (c1 << 12) | (c2 << 6) | c3;
      if (Wide16) {
        out[written++] = static_cast<U>(static_cast<unsigned short>((d >> 10) + 0xD7C0));
        out[written++] = static_cast<U>(static_cast<unsigned short>(0xDC00 | (d & 0x3FF)));
      } else {
        out[written++] = static_cast<U>(d);
      }
    }
    i += need + 1;
  }
  return written;
}

// Times one conversion into the installed hook.
template <class F>
unsigned long timed(F convert, unsigned long incount) {
  StringUtfTimingHook hook = g_utf_timing_hook;
  if (hook == nullptr) return convert();
  long long start = counter_now();
  unsigned long r = convert();
  hook(counter_now() - start, incount);
  return r;
}

}  // namespace

void SetStringUtfTimingHook(StringUtfTimingHook hook) { g_utf_timing_hook = hook; }

unsigned long String::UTF16toUTF8(const unsigned short* in, unsigned long incount, char* out,
                                  unsigned long outsize, bool* error) {
  return wide_to_utf8(in, incount, out, outsize, error);
}

unsigned long String::UTF32toUTF8(const unsigned int* in, unsigned long incount, char* out,
                                  unsigned long outsize, bool* error) {
  return wide_to_utf8(in, incount, out, outsize, error);
}

unsigned long String::UTF8toUTF16(const char* in, unsigned long incount, unsigned short* out,
                                  unsigned long outsize, bool* error) {
  return utf8_to_wide<unsigned short, true>(in, incount, out, outsize, error);
}

unsigned long String::UTF8toUTF32(const char* in, unsigned long incount, unsigned int* out,
                                  unsigned long outsize, bool* error) {
  return utf8_to_wide<unsigned int, false>(in, incount, out, outsize, error);
}

unsigned long String::UTF16toUTF8_timed(const unsigned short* in, unsigned long incount, char* out,
                                        unsigned long outsize, bool* error) {
  return timed([&] { return UTF16toUTF8(in, incount, out, outsize, error); }, incount);
}

unsigned long String::UTF32toUTF8_timed(const unsigned int* in, unsigned long incount, char* out,
                                        unsigned long outsize, bool* error) {
  return timed([&] { return UTF32toUTF8(in, incount, out, outsize, error); }, incount);
}

unsigned long String::UTF8toUTF16_timed(const char* in, unsigned long incount, unsigned short* out,
                                        unsigned long outsize, bool* error) {
  return timed([&] { return UTF8toUTF16(in, incount, out, outsize, error); }, incount);
}

unsigned long String::UTF8toUTF32_timed(const char* in, unsigned long incount, unsigned int* out,
                                        unsigned long outsize, bool* error) {
  return timed([&] { return UTF8toUTF32(in, incount, out, outsize, error); }, incount);
}

unsigned long String::GetUTF8ByteSizeFromUTF16(const unsigned short* in, unsigned long incount, bool* error) {
  return wide_utf8_size(in, incount, error);
}

unsigned long String::GetUTF8ByteSizeFromUTF32(const unsigned int* in, unsigned long incount, bool* error) {
  return wide_utf8_size(in, incount, error);
}

char* String::UTF16ToUTF8(const unsigned short* text, bool* error) {
  bool unused_error;
  if (error == nullptr) error = &unused_error;
  if (text == nullptr) {
    *error = true;
    return nullptr;
  }
  unsigned long n = strlen16(text);
  char* out = new char[3 * n + 5];
  unsigned long r = UTF16toUTF8_timed(text, static_cast<unsigned long>(-1), out, 3 * n + 4, error);
  if (*error || r == 0) {
    delete[] out;
    return nullptr;
  }
  return out;
}

char* String::UTF32ToUTF8(const unsigned int* text, bool* error) {
  bool unused_error;
  if (error == nullptr) error = &unused_error;
  if (text == nullptr) {
    *error = true;
    return nullptr;
  }
  unsigned long n = strlen32(text);
  char* out = new char[6 * n + 9];
  unsigned long r = UTF32toUTF8_timed(text, static_cast<unsigned long>(-1), out, 6 * n + 8, error);
  if (*error || r == 0) {
    delete[] out;
    return nullptr;
  }
  return out;
}

char* String::UTF16To8Bit(const unsigned short* text, unsigned int, bool* error) {
  return UTF16ToUTF8(text, error);
}

String String::UTF8AsUTF(int width, bool* error) const {
  bool unused_error;
  if (error == nullptr) error = &unused_error;
  *error = false;
  if (m_length == 0) {
    // Empty, but its buffer still reads as a zero unit of any width.
    String empty;
    memset(empty.m_storage.inline_text, 0, 4);
    return empty;
  }
  if (width == 8) return *this;
  if (width != 16 && width != 32) {
    *error = true;
    return *this;
  }
  unsigned long u = width / 8;
  String work;
  work.m_heap = m_heap;
  work.ReserveMemory((m_length + 2) * u);
  unsigned long room = work.m_capacity != 0 ? work.m_capacity : 32;
  unsigned long outsize = (room - 1) / u;
  unsigned long units;
  char* d = work.data();
  if (width == 16) {
    unsigned short* out = reinterpret_cast<unsigned short*>(d);
    units = UTF8toUTF16_timed(data(), m_length + 1, out, outsize, error);
  } else {
    unsigned int* out = reinterpret_cast<unsigned int*>(d);
    units = UTF8toUTF32_timed(data(), m_length + 1, out, outsize, error);
  }
  work.m_length = units * u;
  d[work.m_length] = 0;
  return work;
}

String String::AsUTF16(unsigned int, bool* error) const {
  if (error != nullptr) *error = false;
  return UTF8AsUTF(16, error);
}

String String::AsUTF8(unsigned int, bool* error) const {
  if (error != nullptr) *error = false;
  return *this;
}

void String::SetToUTF8FromUTF(int width, const void* text, bool* error) {
  bool unused_error;
  if (error == nullptr) error = &unused_error;
  *error = false;
  if (width == 8 || width == 0) {
    *this = static_cast<const char*>(text);
    return;
  }
  if (width != 16 && width != 32) {
    *error = true;
    return;
  }
  if (text == nullptr) {
    *this = "";
    *error = true;
    return;
  }
  const unsigned long all = static_cast<unsigned long>(-1);
  unsigned long s = width == 16 ? GetUTF8ByteSizeFromUTF16(static_cast<const unsigned short*>(text), all, error)
                                : GetUTF8ByteSizeFromUTF32(static_cast<const unsigned int*>(text), all, error);
  if (m_capacity != 0 && m_capacity > s + 1) {
    make_private();
  } else {
    release();
    m_capacity = capacity_for(s);
    if (m_capacity != 0) m_storage.heap = alloc_buffer(m_capacity);
  }
  unsigned long room = m_capacity != 0 ? m_capacity : 32;
  char* d = data();
  if (width == 16)
    UTF16toUTF8_timed(static_cast<const unsigned short*>(text), all, d, room, error);
  else
    UTF32toUTF8_timed(static_cast<const unsigned int*>(text), all, d, room, error);
  set_length(s);
}

unsigned long String::UTF8CharSize(bool* error) const {
  if (error != nullptr) *error = false;
  if (m_length == 0) return 0;
  return UTF8CharSize(data(), m_length, error);
}

namespace {

// Bytes of the UTF-8 character at p (1 to 4), or 0 when it is malformed;
// *bad is then the offset of the failing byte. Reads at most n bytes.
unsigned long utf8_char_length(const unsigned char* p, unsigned long n, unsigned long* bad) {
  unsigned char lead = p[0];
  if (lead < 0x80) return 1;
  unsigned long need;
  if ((lead & 0xE0) == 0xC0)
    need = 1;
  else if ((lead & 0xF0) == 0xE0)
    need = 2;
  else if (lead >= 0xF0)
    need = 3;
  else {
    *bad = 0;
    return 0;
  }
  for (unsigned long j = 1; j <= need; ++j) {
    if (j >= n || p[j] == 0 || (p[j] & 0xC0) != 0x80) {
      *bad = j;
      return 0;
    }
  }
  return need + 1;
}

}  // namespace

unsigned long String::UTF8CharSize(const char* text, unsigned long n, bool* error) {
  bool unused_error;
  if (error == nullptr) error = &unused_error;
  *error = false;
  if (text == nullptr) return 0;
  const unsigned char* b = reinterpret_cast<const unsigned char*>(text);
  unsigned long i = 0, chars = 0;
  while (i < n && b[i] != 0) {
    unsigned long bad = 0;
    unsigned long k = utf8_char_length(b + i, n - i, &bad);
    if (k == 0) {
      *error = true;
      return i + bad;
    }
    i += k;
    ++chars;
  }
  return chars;
}

unsigned long String::UTF8ByteSizeOfCharacters(unsigned long count, bool* error) const {
  if (error != nullptr) *error = false;
  if (m_length == 0) return 0;
  return UTF8ByteSizeOfCharacters(data(), count, error);
}

unsigned long String::UTF8ByteSizeOfCharacters(const char* text, unsigned long count, bool* error) {
  bool unused_error;
  if (error == nullptr) error = &unused_error;
  *error = false;
  if (text == nullptr) return 0;
  const unsigned char* b = reinterpret_cast<const unsigned char*>(text);
  unsigned long i = 0, chars = 0;
  while (b[i] != 0 && chars <= count) {
    unsigned long bad = 0;
    unsigned long k = utf8_char_length(b + i, static_cast<unsigned long>(-1), &bad);
    if (k == 0) {
      *error = true;
      return i + bad;
    }
    i += k;
    ++chars;
  }
  return i;
}

unsigned long String::strlen16(const unsigned short* text) {
  if (text == nullptr) return 0;
  unsigned long n = 0;
  while (text[n] != 0) ++n;
  return n;
}

unsigned long String::strlen32(const unsigned int* text) {
  if (text == nullptr) return 0;
  unsigned long n = 0;
  while (text[n] != 0) ++n;
  return n;
}

namespace {

template <class U>
int wide_compare(const U* a, const U* b) {
  for (;; ++a, ++b) {
    if (*a != *b) return *a > *b ? 1 : -1;
    if (*a == 0) return 0;
  }
}

}  // namespace

int String::strcmp16(const unsigned short* a, const unsigned short* b) { return wide_compare(a, b); }

int String::strcmp32(const unsigned int* a, const unsigned int* b) { return wide_compare(a, b); }

void String::Swab16(const unsigned short* src, unsigned short* dst, unsigned long n) {
  for (unsigned long i = 0; i < n; ++i) dst[i] = swap16(src[i]);
}

void String::Swab32(const unsigned int* src, unsigned int* dst, unsigned long n) {
  for (unsigned long i = 0; i < n; ++i) dst[i] = swap32(src[i]);
}

}  // namespace ZK7NSRK
