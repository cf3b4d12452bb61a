// ShortString: inline text up to 14 bytes, a String of its own beyond.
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

}  // namespace ZK7NSRK
