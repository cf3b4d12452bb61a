// Texts of the 16- and 32-bit entry points in the host tests: a result of
// any width read back as UTF-8, and a UTF-8 argument held in every width
// (UTF-16 with surrogate pairs, UTF-32). An ASCII text is one code unit a
// character in every width.
#ifndef ZK7_TESTS_HOST_WIDE_TEXT_H
#define ZK7_TESTS_HOST_WIDE_TEXT_H

#include <string>

namespace zk7host {

// Appends the character's UTF-8 bytes.
inline void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// A text result of the width as UTF-8 (8-bit text as it is); "<null>" for
// no text.
inline std::string text_in_width(long r, int width) {
  if (r == 0 || r == -1) return "<null>";
  std::string out;
  auto put = [&out](char32_t c) { append_utf8(out, c); };
  if (width == 16) {
    for (const char16_t* p = reinterpret_cast<const char16_t*>(r); *p != 0; ++p) {
      char32_t c = *p;
      if (c >= 0xD800 && c < 0xDC00 && p[1] >= 0xDC00 && p[1] < 0xE000)
        c = 0x10000 + ((c - 0xD800) << 10) + (*++p - 0xDC00);
      put(c);
    }
  } else if (width == 32) {
    for (const char32_t* p = reinterpret_cast<const char32_t*>(r); *p != 0; ++p) put(*p);
  } else {
    out = reinterpret_cast<const char*>(r);
  }
  return out;
}

// A text argument in a width, from UTF-8 (8-bit: the bytes as they are).
struct Arg {
  std::u16string s16;
  std::u32string s32;
  std::string s8;
  int width;
  Arg(const std::string& s, int w) : s8(s), width(w) {
    for (size_t i = 0; i < s.size();) {
      const unsigned char lead = static_cast<unsigned char>(s[i]);
      const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
      char32_t c = more == 0 ? lead : lead & (0x3F >> more);
      for (int k = 1; k <= more && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      i += 1 + more;
      s32 += c;
      if (c >= 0x10000) {
        s16 += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        s16 += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
      } else {
        s16 += static_cast<char16_t>(c);
      }
    }
  }
  long ptr() const {
    return width == 16 ? reinterpret_cast<long>(s16.c_str())
                       : width == 32 ? reinterpret_cast<long>(s32.c_str()) : reinterpret_cast<long>(s8.c_str());
  }
};

}  // namespace zk7host

#endif  // ZK7_TESTS_HOST_WIDE_TEXT_H
