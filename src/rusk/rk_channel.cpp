// CChannel: text sink over a String.
#include "rusk/rk_channel.h"

#include <locale.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ZK7NSRK {

namespace {

const size_t kFirstBuffer = 15360;        // first attempt, on the stack
const size_t kLargeBuffer = 1048576;      // first attempt on the heap
const size_t kLargestBuffer = size_t(1) << 31;  // formatting gives up beyond this

// Formats in the "C" locale whatever locale the host has set, so that
// numbers always use a dot and no digit grouping.
int format_c_locale(char* buffer, size_t size, const char* format, va_list args) {
  static locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  locale_t previous = static_cast<locale_t>(0);
  if (c_locale != static_cast<locale_t>(0)) previous = uselocale(c_locale);
  int n = vsnprintf(buffer, size, format, args);
  if (previous != static_cast<locale_t>(0)) uselocale(previous);
  return n;
}

inline bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

CChannel::CChannel() {}

CChannel::CChannel(const CChannel& other) : m_data(other.m_data) {}

CChannel& CChannel::operator=(const CChannel& other) {
  m_data = other.m_data;
  return *this;
}

CChannel::~CChannel() {}

long CChannel::prints(const char* text) {
  if (text == nullptr) return 0;
  size_t n = strlen(text);
  m_data.add_string(text, n);
  return static_cast<long>(n);
}

char CChannel::printc(char c) {
  m_data.add_char(c);
  return c;
}

void CChannel::Clear() { m_data = ""; }

bool CChannel::Close() { return true; }

long CChannel::printf(const char* format, ...) {
  if (format == nullptr) return 0;
  char small[kFirstBuffer];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  int n = format_c_locale(small, sizeof small - 1, format, args);
  va_end(args);
  if (n >= 0 && static_cast<size_t>(n) < sizeof small - 1) {
    va_end(again);
    return prints(small);
  }
  // Too long for the first buffer, or the formatting failed: once more into
  // a large buffer, doubled until the whole text fits. A formatting that keeps
  // failing writes nothing.
  long result = 0;
  size_t size = kLargeBuffer;
  while (n >= 0 && static_cast<size_t>(n) >= size && size < kLargestBuffer) size *= 2;
  if (n < 0 || static_cast<size_t>(n) < size) {
    char* large = static_cast<char*>(malloc(size));
    if (large != nullptr) {
      int m = format_c_locale(large, size, format, again);
      if (m >= 0 && static_cast<size_t>(m) < size) result = prints(large);
      free(large);
    }
  }
  va_end(again);
  return result;
}

long CChannel::printn(const char* text, unsigned long n) {
  if (text != nullptr) {
    const void* zero = memchr(text, '\0', n);
    size_t take = zero ? static_cast<size_t>(static_cast<const char*>(zero) - text) : n;
    m_data.add_string(text, take);
  }
  return static_cast<long>(n);
}

CChannel& CChannel::operator+=(const String& text) {
  m_data += text;
  return *this;
}

CChannel& CChannel::operator+=(const CChannel& other) {
  const char* text = other.m_data;
  m_data.add_string(text, strlen(text));
  return *this;
}

void CChannel::StripTrailingWhiteSpace() {
  const char* text = m_data;
  size_t n = DataSize();
  size_t keep = n;
  while (keep > 1 && is_space(text[keep - 1])) keep--;
  if (keep < n) m_data.Truncate(static_cast<long long>(keep));
}

char CChannel::GetLastChar() const {
  size_t n = DataSize();
  if (n == 0) return '\0';
  return static_cast<const char*>(m_data)[n - 1];
}

unsigned long CChannel::DataSize() const { return m_data.length(); }

}  // namespace ZK7NSRK
