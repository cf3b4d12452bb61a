// Texts of the 16- and 32-bit entry points in the host tests: a result of
// any width read back as 8-bit text, and an argument held in every width.
// The tests pass ASCII only, so each code unit is one character.
#ifndef ZK7_TESTS_HOST_WIDE_TEXT_H
#define ZK7_TESTS_HOST_WIDE_TEXT_H

#include <string>

namespace zk7host {

// A text result of the width as 8-bit text; "<null>" for no text.
inline std::string text_in_width(long r, int width) {
  if (r == 0 || r == -1) return "<null>";
  std::string out;
  if (width == 16) {
    for (const char16_t* p = reinterpret_cast<const char16_t*>(r); *p != 0; ++p) out += static_cast<char>(*p);
  } else if (width == 32) {
    for (const char32_t* p = reinterpret_cast<const char32_t*>(r); *p != 0; ++p) out += static_cast<char>(*p);
  } else {
    out = reinterpret_cast<const char*>(r);
  }
  return out;
}

// A text argument in a width.
struct Arg {
  std::u16string s16;
  std::u32string s32;
  std::string s8;
  int width;
  Arg(const std::string& s, int w) : s8(s), width(w) {
    for (char c : s) {
      s16 += static_cast<char16_t>(c);
      s32 += static_cast<char32_t>(c);
    }
  }
  long ptr() const {
    return width == 16 ? reinterpret_cast<long>(s16.c_str())
                       : width == 32 ? reinterpret_cast<long>(s32.c_str()) : reinterpret_cast<long>(s8.c_str());
  }
};

}  // namespace zk7host

#endif  // ZK7_TESTS_HOST_WIDE_TEXT_H
