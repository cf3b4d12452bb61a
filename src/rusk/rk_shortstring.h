// ShortString: a text field for records kept by the million (a chunk's name
// and terminator) that are mostly empty or a few bytes long. Up to 14 bytes
// live inside the 16-byte object; a longer text gets a String of its own,
// which the field keeps until it goes. The text is always NUL-terminated,
// and its pointer stays valid until the field next changes.
#ifndef ZK7_RUSK_RK_SHORTSTRING_H
#define ZK7_RUSK_RK_SHORTSTRING_H

#include "rusk/rk_string.h"

namespace ZK7NSRK {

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
  ShortString& assign(const char* p, unsigned long n);
  String* held() const;
  bool is_held() const { return static_cast<unsigned char>(m_bytes[15]) == kHeld; }

  // Inline: the text, its NUL, and its length in the last byte. Held: the
  // String's address at the start and kHeld in the last byte.
  alignas(8) char m_bytes[16];
};

static_assert(sizeof(ShortString) == 16, "a short text field is 16 bytes on every build");

}  // namespace ZK7NSRK

#endif
