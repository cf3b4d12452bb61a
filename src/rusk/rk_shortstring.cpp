// ShortString and TinyString: inline text up to 14 (6) bytes, a String of
// its own beyond.
#include "rusk/rk_shortstring.h"

#include <cstring>

namespace ZK7NSRK {

ShortString::ShortString() { std::memset(m_bytes, 0, sizeof(m_bytes)); }

ShortString::~ShortString() {
  if (is_held()) delete held();
}

String* ShortString::held() const {
  String* s;
  std::memcpy(&s, m_bytes, sizeof(s));
  return s;
}

const char* ShortString::data() const { return is_held() ? held()->data() : m_bytes; }

unsigned long ShortString::length() const {
  return is_held() ? held()->length() : static_cast<unsigned char>(m_bytes[15]);
}

String ShortString::Str() const { return is_held() ? *held() : String(m_bytes, length()); }

bool ShortString::operator==(const ShortString& o) const {
  unsigned long n = length();
  return n == o.length() && std::memcmp(data(), o.data(), n) == 0;
}

ShortString& ShortString::operator=(const char* text) {
  return assign(text, text != nullptr ? std::strlen(text) : 0);
}

ShortString& ShortString::operator+=(const char* text) {
  return text != nullptr ? add_string(text, std::strlen(text)) : *this;
}

ShortString& ShortString::assign(const char* p, unsigned long n) {
  if (p == nullptr) {
    p = "";
    n = 0;
  }
  if (is_held()) {
    // Through a copy first: p may point into the held text.
    String copy(p, n);
    *held() = copy;
    return *this;
  }
  if (n <= kInline) {
    if (n > 0) std::memmove(m_bytes, p, n);
    m_bytes[n] = '\0';
    m_bytes[15] = static_cast<char>(n);
    return *this;
  }
  String* s = new String(p, n);
  std::memcpy(m_bytes, &s, sizeof(s));
  m_bytes[15] = static_cast<char>(kHeld);
  return *this;
}

ShortString& ShortString::add_string(const char* p, unsigned long n) {
  if (p == nullptr || n == 0) return *this;
  if (is_held()) {
    String copy(p, n);
    held()->add_string(copy.data(), copy.length());
    return *this;
  }
  unsigned long have = length();
  if (have + n <= kInline) {
    std::memmove(m_bytes + have, p, n);
    m_bytes[have + n] = '\0';
    m_bytes[15] = static_cast<char>(have + n);
    return *this;
  }
  String* s = new String(m_bytes, have);
  s->add_string(p, n);
  std::memcpy(m_bytes, &s, sizeof(s));
  m_bytes[15] = static_cast<char>(kHeld);
  return *this;
}

TinyString::~TinyString() {
  if (is_held()) delete held();
}

const char* TinyString::held_data() const { return held()->data(); }

unsigned long TinyString::held_length() const { return held()->length(); }

String TinyString::Str() const { return is_held() ? *held() : String(bytes() + 1, length()); }

bool TinyString::operator==(const TinyString& o) const {
  unsigned long n = length();
  return n == o.length() && std::memcmp(data(), o.data(), n) == 0;
}

TinyString& TinyString::operator=(const char* text) {
  return assign(text, text != nullptr ? std::strlen(text) : 0);
}

TinyString& TinyString::operator+=(const char* text) {
  return text != nullptr ? add_string(text, std::strlen(text)) : *this;
}

// The word of an inline text: built in a register (p may lie in the field
// itself), the bytes after the text zero, so its NUL among them.
static std::uint64_t tiny_word(std::uint64_t word, unsigned long have, const char* p, unsigned long n) {
  for (unsigned long i = 0; i < n; ++i)
    word |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * (have + 1 + i));
  return word | ((have + n) << 1);
}

void TinyString::set_inline(const char* p, unsigned long n) { m_word = tiny_word(0, 0, p, n); }

TinyString& TinyString::assign(const char* p, unsigned long n) {
  if (p == nullptr) {
    p = "";
    n = 0;
  }
  if (is_held()) {
    // Through a copy first: p may point into the held text.
    String copy(p, n);
    *held() = copy;
    return *this;
  }
  if (n <= kInline) {
    set_inline(p, n);
    return *this;
  }
  String* s = new String(p, n);
  m_word = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(s)) | 1;
  return *this;
}

TinyString& TinyString::add_string(const char* p, unsigned long n) {
  if (p == nullptr || n == 0) return *this;
  if (is_held()) {
    String copy(p, n);
    held()->add_string(copy.data(), copy.length());
    return *this;
  }
  unsigned long have = length();
  if (have + n <= kInline) {
    // The text kept, its length byte cleared.
    m_word = tiny_word(m_word & ~static_cast<std::uint64_t>(0xFF), have, p, n);
    return *this;
  }
  String* s = new String(bytes() + 1, have);
  s->add_string(p, n);
  m_word = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(s)) | 1;
  return *this;
}

}  // namespace ZK7NSRK
