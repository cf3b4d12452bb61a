// ShortString and TinyString: inline text up to 14 (6) bytes, a String of
// its own beyond.
#include "rusk/rk_shortstring.h"

#include <cstring>

namespace ZK7NSRK {

// The steps both text fields share; each field gives its own inline layout
// (set_inline, append_inline, inline_data) and its held String (is_held,
// held, set_held).
struct ShortTextSteps {
  template <class Field>
  static Field& assign(Field& f, const char* p, unsigned long n) {
    if (p == nullptr) {
      p = "";
      n = 0;
    }
    if (f.is_held()) {
      // Through a copy first: p may point into the held text.
      String copy(p, n);
      *f.held() = copy;
    } else if (n <= Field::kInline) {
      f.set_inline(p, n);
    } else {
      f.set_held(new String(p, n));
    }
    return f;
  }
  template <class Field>
  static Field& add(Field& f, const char* p, unsigned long n) {
    if (p == nullptr || n == 0) return f;
    if (f.is_held()) {
      String copy(p, n);
      f.held()->add_string(copy.data(), copy.length());
      return f;
    }
    unsigned long have = f.length();
    if (have + n <= Field::kInline) {
      f.append_inline(have, p, n);
      return f;
    }
    String* s = new String(f.inline_data(), have);
    s->add_string(p, n);
    f.set_held(s);
    return f;
  }
};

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

ShortString& ShortString::assign(const char* p, unsigned long n) { return ShortTextSteps::assign(*this, p, n); }

ShortString& ShortString::add_string(const char* p, unsigned long n) {
  return ShortTextSteps::add(*this, p, n);
}

void ShortString::set_inline(const char* p, unsigned long n) { append_inline(0, p, n); }

void ShortString::append_inline(unsigned long have, const char* p, unsigned long n) {
  if (n > 0) std::memmove(m_bytes + have, p, n);
  m_bytes[have + n] = '\0';
  m_bytes[15] = static_cast<char>(have + n);
}

void ShortString::set_held(String* s) {
  std::memcpy(m_bytes, &s, sizeof(s));
  m_bytes[15] = static_cast<char>(kHeld);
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

TinyString& TinyString::assign(const char* p, unsigned long n) { return ShortTextSteps::assign(*this, p, n); }

TinyString& TinyString::add_string(const char* p, unsigned long n) { return ShortTextSteps::add(*this, p, n); }

void TinyString::append_inline(unsigned long have, const char* p, unsigned long n) {
  // The text kept, its length byte cleared.
  m_word = tiny_word(m_word & ~static_cast<std::uint64_t>(0xFF), have, p, n);
}

void TinyString::set_held(String* s) { m_word = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(s)) | 1; }

}  // namespace ZK7NSRK
