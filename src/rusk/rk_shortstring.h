// ShortString: a text field for records kept by the million (a chunk's name
// and terminator) that are mostly empty or a few bytes long. Up to 14 bytes
// live inside the 16-byte object; a longer text gets a String of its own,
// which the field keeps until it goes. The text is always NUL-terminated,
// and its pointer stays valid until the field next changes.
#ifndef ZK7_RUSK_RK_SHORTSTRING_H
#define ZK7_RUSK_RK_SHORTSTRING_H

#include <cstdint>

#include "rusk/rk_string.h"

namespace ZK7NSRK {

struct ShortTextSteps;

class ShortString {
 public:
  ShortString();
  ~ShortString();
  ShortString(const ShortString&) = delete;
  ShortString& operator=(const ShortString&) = delete;

  ShortString& operator=(const char* text);
  ShortString& operator=(const String& text) { return assign(text.data(), text.length()); }
  ShortString& operator+=(const char* text);
  ShortString& add_string(const char* p, unsigned long n);

  const char* data() const;
  unsigned long length() const;
  bool IsEmpty() const { return length() == 0; }
  operator const char*() const { return data(); }  // NOLINT: reads as a text
  // The text as a String (a shared copy of the held String when long).
  String Str() const;
  bool operator==(const ShortString& o) const;
  bool operator!=(const ShortString& o) const { return !(*this == o); }

 private:
  static const unsigned char kInline = 14;  // longest text held inside
  static const unsigned char kHeld = 0xFF;  // tag: the text is in a String
  friend struct ShortTextSteps;
  ShortString& assign(const char* p, unsigned long n);
  String* held() const;
  void set_inline(const char* p, unsigned long n);
  void append_inline(unsigned long have, const char* p, unsigned long n);
  void set_held(String* s);
  const char* inline_data() const { return m_bytes; }
  bool is_held() const { return static_cast<unsigned char>(m_bytes[15]) == kHeld; }

  // Inline: the text, its NUL, and its length in the last byte. Held: the
  // String's address at the start and kHeld in the last byte.
  alignas(8) char m_bytes[16];
};

static_assert(sizeof(ShortString) == 16, "a short text field is 16 bytes on every build");

// TinyString: the same text field in 8 bytes, for a field that nearly every
// record sets to a text of a few bytes (a chunk's terminator: ";", "/",
// "GO"). Up to 6 bytes live inside; a longer text gets a String of its own.
// Inline, the first byte holds twice the length (its low bit clear) and the
// text with its NUL follows; held, the word is the String's address with its
// low bit set (the String's block is aligned).
class TinyString {
 public:
  TinyString() : m_word(0) {}
  ~TinyString();
  TinyString(const TinyString&) = delete;
  TinyString& operator=(const TinyString&) = delete;

  TinyString& operator=(const char* text);
  TinyString& operator=(const String& text) { return assign(text.data(), text.length()); }
  TinyString& operator+=(const char* text);
  TinyString& add_string(const char* p, unsigned long n);

  const char* data() const { return is_held() ? held_data() : bytes() + 1; }
  unsigned long length() const { return is_held() ? held_length() : static_cast<unsigned char>(bytes()[0]) >> 1; }
  bool IsEmpty() const { return length() == 0; }
  operator const char*() const { return data(); }  // NOLINT: reads as a text
  String Str() const;
  bool operator==(const TinyString& o) const;
  bool operator!=(const TinyString& o) const { return !(*this == o); }

 private:
  static const unsigned long kInline = 6;  // longest text held inside
  friend struct ShortTextSteps;
  TinyString& assign(const char* p, unsigned long n);
  bool is_held() const { return (m_word & 1) != 0; }
  String* held() const { return reinterpret_cast<String*>(static_cast<std::uintptr_t>(m_word & ~std::uint64_t(1))); }
  const char* held_data() const;
  unsigned long held_length() const;
  const char* bytes() const { return reinterpret_cast<const char*>(&m_word); }
  char* bytes() { return reinterpret_cast<char*>(&m_word); }
  void set_inline(const char* p, unsigned long n);
  void append_inline(unsigned long have, const char* p, unsigned long n);
  void set_held(String* s);
  const char* inline_data() const { return bytes() + 1; }

  std::uint64_t m_word;
};

static_assert(sizeof(TinyString) == 8, "a tiny text field is 8 bytes on every build");
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the inline length is the word's low byte");

}  // namespace ZK7NSRK

#endif
