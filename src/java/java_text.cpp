// Engine text converted into the UTF-16 units of a Java string.
#include "java/java_text.h"

#include <cstring>

namespace zk7_java {

namespace {

const std::uint16_t kReplacement = 0xFFFD;

}  // namespace

std::vector<std::uint16_t> Utf16FromEngineText(const char* text) {
  std::vector<std::uint16_t> out;
  if (text == nullptr) return out;
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
  const std::size_t n = std::strlen(text);
  out.reserve(n);
  // Byte k continues a sequence within [lo, hi]; false at the text's end.
  auto continues = [&](std::size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
    return k < n && s[k] >= lo && s[k] <= hi;
  };
  std::size_t i = 0;
  while (i < n) {
    const unsigned b = s[i];
    if (b < 0x80) {
      out.push_back(static_cast<std::uint16_t>(b));
      ++i;
      continue;
    }
    // Java's NUL, and its surrogate pair: the halves are the units.
    if (b == 0xC0 && continues(i + 1, 0x80, 0x80)) {
      out.push_back(0);
      i += 2;
      continue;
    }
    if (b == 0xED && continues(i + 1, 0xA0, 0xAF) && continues(i + 2) && continues(i + 3, 0xED, 0xED) &&
        continues(i + 4, 0xB0, 0xBF) && continues(i + 5)) {
      for (std::size_t h = 0; h < 2; ++h, i += 3)
        out.push_back(static_cast<std::uint16_t>(0xD000 | (s[i + 1] & 0x3F) << 6 | (s[i + 2] & 0x3F)));
      continue;
    }
    // A well-formed sequence: the lead's continuation bytes, the second one
    // within the lead's range (no overlong forms, no lone surrogate, nothing
    // beyond U+10FFFF).
    unsigned need = 0, lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      need = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      need = 2;
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      need = 3;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    }
    std::size_t k = 1;
    if (need > 0 && continues(i + 1, lo, hi)) {
      k = 2;
      while (k <= need && continues(i + k)) ++k;
    }
    if (need == 0 || k <= need) {
      out.push_back(kReplacement);
      i += k;
      continue;
    }
    std::uint32_t cp = b & (need == 1 ? 0x1F : need == 2 ? 0x0F : 0x07);
    for (unsigned j = 1; j <= need; ++j) cp = cp << 6 | (s[i + j] & 0x3F);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<std::uint16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<std::uint16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<std::uint16_t>(cp));
    }
    i += need + 1;
  }
  return out;
}

}  // namespace zk7_java
